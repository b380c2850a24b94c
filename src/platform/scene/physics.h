#pragma once

#include <limits>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace tactics {

/// A shape that rays can hit while it is active and enabled.
class Collider : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Where `origin + direction * t` enters the shape, for t from 0 on, all in the object's own
    /// space. None for a miss, and for a ray that starts inside.
    virtual std::optional<float> Intersect(Vector3 origin, Vector3 direction) const = 0;

private:
    ListPlace place_;
};

class BoxCollider : public Collider {
public:
    Vector3 center{0};
    Vector3 size{1};

    std::optional<float> Intersect(Vector3 origin, Vector3 direction) const override;
};

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    float distance = 0;
};

constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

/// The nearest hit on the layers of the mask.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimitedDistance,
                                  int layerMask = kAllLayers);
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, int layerMask = kAllLayers);

}  // namespace tactics
