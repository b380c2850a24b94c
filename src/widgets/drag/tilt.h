#pragma once

#include "platform/core/math.h"
#include "platform/core/record.h"
#include "platform/scene/component.h"

namespace tactics {

/// How a tilt parallax follows the device.
struct OrientationData : Record {
    /// How fast the target follows its goal: a share of the way each second.
    float sensitivity = 15;
    /// Degrees of turn for a full sideways tilt.
    float maxturnSpeed = 35;
    /// Degrees of tilt for a full forward tilt.
    float maxTilt = 35;
    /// Local units of movement a degree.
    float posRate = 1.5f;
};

/// Turns or moves a form's background with the tilt of the device.
class MobileScreenOrientation : public Component {
public:
    enum class MotionAxial { All = 1, None, x, y, z };
    enum class MotionMode { Postion = 1, Rotation, All };

    MotionAxial motionAxial1 = MotionAxial::y;
    MotionAxial motionAxial2 = MotionAxial::None;
    MotionMode motionMode = MotionMode::Rotation;
    Ref<OrientationData> Data = New<OrientationData>();
    Handle<SceneObject> Target;
    /// A sign or factor for each axis.
    Vector3 ReversePosition{1, 1, 1};
    bool _Inited = false;
    bool _Stop = false;
    /// The target's local Euler angles when it was taken.
    Vector3 _OldTargetRotation{0};
    /// The last reading of the accelerometer, in g.
    Vector3 m_MobileOrientation{0};
    /// Euler degrees that the target turns toward, and the offset it moves toward.
    Vector3 m_tagerTransform{0};
    Vector3 m_tagerPos{0};

    void OnWake() override;
    void OnStart() override { Init(); }
    void OnLateStep() override;

    /// Takes the target's angles as those to return to.
    void Init();
    void SetTarget(Handle<SceneObject> pGo);
    void ResetAngles();
    void Stop(bool pStop) { _Stop = pStop; }
    void StopAndReset();

private:
    /// Moves the goals that the pair of axes names; false when the pair stops everything.
    bool MoveGoals(Vector3 acceleration);
};

}  // namespace tactics
