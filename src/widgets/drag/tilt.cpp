/*
 * Tilts or shifts a target object with the device's acceleration. Init must find a target before
 * anything moves, because it records the angles to go back to. Each late step, MoveGoals eases the
 * goal angles toward the sensor reading on the chosen axes, and OnLateStep then eases the target's
 * position, rotation or both toward them.
 */
#include "widgets/drag/tilt.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

// Counted per frame, not per second: from 0 toward 10 the value goes 2, 3.6, 4.88.
constexpr float kFollow = 0.2f;  // of the way to the goal, each frame

void Approach(float& value, float goal) {
    value = value + (goal - value) * kFollow;
}

}  // namespace

void MobileScreenOrientation::OnWake() {
    Service<Screen>().autorotateToLandscape = true;
}

void MobileScreenOrientation::Init() {
    if (Target) {
        _OldTargetRotation = Target->LocalEulerAngles();
        _Inited = true;
    }
}

void MobileScreenOrientation::SetTarget(Handle<SceneObject> pGo) {
    Target = std::move(pGo);
    Init();
}

void MobileScreenOrientation::ResetAngles() {
    if (Target) {
        Target->SetLocalEulerAngles(_OldTargetRotation);
    }
}

// Without the stop, the next late step would turn the target away from the restored angles. The
// position is not restored.
void MobileScreenOrientation::StopAndReset() {
    Stop(true);
    ResetAngles();
}

bool MobileScreenOrientation::MoveGoals(Vector3 a) {
    const OrientationData& data = *Data;
    Vector3& goal = m_tagerTransform;
    // The axes cross: the reading's y drives the goal's x, and its x, negated, the goal's y.
    const auto x = [&] { Approach(goal.x, a.y * data.maxTilt * ReversePosition.x); };
    const auto y = [&] { Approach(goal.y, -(a.x * data.maxturnSpeed * ReversePosition.y)); };
    const auto zPlus = [&] { Approach(goal.z, a.z * data.maxTilt * ReversePosition.z); };
    const auto zMinus = [&] { Approach(goal.z, -(a.z * data.maxTilt * ReversePosition.z)); };
    using A = MotionAxial;
    const auto is = [this](A first, A second) {
        return motionAxial1 == first && motionAxial2 == second;
    };
    // Pairs of two axes match in either order, but a single axis must come first: (x, None) moves
    // x, while (None, x) matches no branch and leaves the goals as they are.
    const auto either = [&](A first, A second) { return is(first, second) || is(second, first); };
    if (is(A::None, A::None)) {
        return false;
    }
    if (is(A::All, A::All)) {
        y(), x(), zPlus();
    } else if (is(A::x, A::None)) {
        x();
    } else if (is(A::y, A::None)) {
        y();
    } else if (is(A::z, A::None)) {
        zMinus();
    } else if (either(A::x, A::y)) {
        y(), x();
    } else if (either(A::x, A::z)) {
        x(), zMinus();
    } else if (either(A::y, A::z)) {
        y(), zMinus();
    }
    return true;
}

void MobileScreenOrientation::OnLateStep() {
    if (!Target || !_Inited || _Stop || !Data) {
        return;
    }
    m_MobileOrientation = Service<Input>().Acceleration();
    if (!MoveGoals(m_MobileOrientation)) {
        return;
    }
    m_tagerPos = {m_tagerTransform.y, -m_tagerTransform.x, m_tagerTransform.z};
    // Capped at 1 so that a long frame lands on the goal instead of passing it.
    const float share = Clamp01(Time::Delta() * Data->sensitivity);
    SceneObject& target = *Target;
    if (motionMode != MotionMode::Rotation) {
        target.SetLocalPosition(Lerp(target.LocalPosition(), m_tagerPos * Data->posRate, share));
    }
    if (motionMode != MotionMode::Postion) {
        const Quaternion from = target.LocalRotation();
        Quaternion to = FromEuler(m_tagerTransform);
        // A quaternion and its negative are the same rotation. Flipping the sign when the dot
        // product is negative makes the blend take the shorter way round.
        if (glm::dot(from, to) < 0) {
            to = -to;
        }
        // The weighted sum is in general shorter than unit length, so it is normalized before use
        // as a rotation.
        target.SetLocalRotation(glm::normalize(from * (1 - share) + to * share));
    }
}

}  // namespace tactics
