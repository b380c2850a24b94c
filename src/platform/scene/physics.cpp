/*
 * Casts rays against the colliders that are enabled at the moment. Each collider enters a shared
 * list in OnEnable and leaves it in OnDisable, and Raycast goes through the whole list, testing
 * each shape in its object's own space.
 */
#include "platform/scene/physics.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace tactics {

void Collider::OnEnable() {
    Service<StepList<Collider>>().Add(*this, place_);
}

void Collider::OnDisable() {
    Service<StepList<Collider>>().Remove(place_);
}

// Cuts the ray with the box's three pairs of faces and keeps the latest entry and the earliest
// exit. For a unit box at 0 and a ray from z = -5 along +z, offset is 5 and reach 0.5, so entry is
// 4.5 and exit 5.5.
std::optional<float> BoxCollider::Intersect(Vector3 origin, Vector3 direction) const {
    float entry = -kUnlimitedDistance;
    float exit = kUnlimitedDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - origin[axis];
        const float half = std::abs(size[axis]) / 2;
        if (direction[axis] != 0) {
            // Taking the direction's sign makes the first quotient the near face, whichever way
            // the ray runs.
            const float reach = std::copysign(half, direction[axis]);
            entry = std::max(entry, (offset - reach) / direction[axis]);
            // A ray parallel to these faces can't cross them, so it must already run between them.
            exit = std::min(exit, (offset + reach) / direction[axis]);
        } else if (std::abs(offset) > half) {
            return std::nullopt;
        }
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
    const Vector3 direction = Normalized(ray.direction);
    std::optional<RaycastHit> nearest;
    Service<StepList<Collider>>().ForEach([&](Collider& collider) {
        if ((LayerBit(collider.Owner().Layer()) & layerMask) == 0) {
            return;
        }
        // The direction is not normalised again, so that t stays a distance in the world.
        const Matrix toLocal = collider.Owner().WorldToLocal();
        const std::optional<float> distance =
            collider.Intersect(MultiplyPoint(toLocal, ray.origin), toLocal * Vector4(direction, 0));
        // The limit itself still counts as a hit, and of two equal distances the first in the list
        // stays.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = {collider, ray.origin + direction * *distance, *distance};
        }
    });
    return nearest;
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, int layerMask) {
    return Raycast({from, to - from}, glm::distance(from, to), layerMask);
}

}  // namespace tactics
