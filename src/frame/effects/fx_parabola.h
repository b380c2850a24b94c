#pragma once

#include <limits>

#include "platform/core/list.h"
#include "platform/core/number.h"
#include "platform/render/lines.h"
#include "platform/scene/physics.h"

namespace tactics {

/// Draws the predicted flight of a projectile from a launcher as dashes that scroll along the arc,
/// ends them where the flight first meets `HitLayer`, and puts a marker there. Set up on a
/// template; times are seconds of flight or of game time.
class FxParabola : public Component {
public:
    /// The flight starts here; its child "Arc" gets the dashes.
    Handle<SceneObject> player;
    Handle<SceneObject> target;  // not read
    /// Put 0.1 above the hit point, and shown; later tests never hide it.
    Handle<SceneObject> Bullseye;
    int HitLayer = 0;
    Ref<Material> LineMaterial;
    /// Flight time left out between two dashes.
    float segmentBreak = 0;
    /// Along the forward direction of this component's object.
    float startVelocity = 0;
    float segmentwidth = 0.1f;
    /// Flight time that the hit test covers; each dash covers this over segmentCount.
    float arcDuration = 3;
    /// Game time at which the scroll last began again.
    float arcTimeOffset = 0;
    float velocityX = 0, velocityY = 0, currentTime = 0;  // not read
    float currentTimeOffset = 0;
    /// Flight time of the first hit; the largest float when there is none.
    float hitTime = std::numeric_limits<float>::max();
    float launchAngle = 0;  // not read
    bool IsMove = false;    // not read
    /// Without it the flight is a straight line.
    bool IsUseGravity = false;
    /// At most kMaxDashes: each dash is an object, and each is tested every fixed step.
    int segmentCount = 40;
    static constexpr int kMaxDashes = 4096;
    /// Index 0 is nearest the launcher.
    List<Handle<LineRenderer>> LineRendererList;
    std::optional<RaycastHit> hitInfo;
    Handle<SceneObject> bullet;  // not read
    Vector3 arcSpeed{0};
    Vector3 currentAngle{0};  // not read
    Vector3 startpos{0};      // not read
    /// Where the launcher is aimed when the component first runs.
    Vector3 endpos{10, 0, 10};
    float _time = 0;  // not read

    void OnStart() override;
    void OnFixedStep() override;

    /// A count above kMaxDashes is an error, and changes nothing.
    void SetSegmentCount(int count) { segmentCount = CheckCount(count, kMaxDashes, "dashes"); }

    /// Where the flight is after `t` seconds.
    Vector3 PositionAt(float t) const;

private:
    float Step() const { return arcDuration / static_cast<float>(segmentCount); }
    void TestHit();
    void SetDash(int index, bool shown, float from = 0);
};

}  // namespace tactics
