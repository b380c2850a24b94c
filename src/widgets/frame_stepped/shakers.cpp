/*
 * Moves and turns objects a little at a time: shakes in a routine resumed each frame, sliders and
 * rotators at fixed steps, followers and bobbing at frame steps. Each way of starting a shake
 * fills the `actual` settings and ends in Begin, and the routine reads them once at its start. A
 * follower stays idle until `Init` is true, which Set sees to, and it then places itself again at
 * every frame.
 */
#include <cmath>

#include "platform/core/number.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/rect_transform.h"
#include "widgets/frame_stepped/stepped.h"

namespace tactics {

void UIFX_Shake::OnWake() {
    // The pose must be recorded before a shake starts, because Begin first puts the recorded pose
    // back. Otherwise the object would jump to the default pose.
    originalPosition = Owner().LocalPosition();
    originalRotation = Owner().LocalRotation();
    if (vibrateOnAwake) {
        StartShaking();
    }
}

void UIFX_Shake::StartShaking() {
    StartShaking(startingShakeDistance, startingRotationAmount, shakeSpeed, decreaseMultiplier,
                 numberOfShakes);
}

void UIFX_Shake::StartShaking(Vector3 shakeDistance, Vector4 rotationAmount, float speed,
                              float diminish, int numOfShakes) {
    actualStartingShakeDistance = shakeDistance;
    actualStartingRotationAmount = rotationAmount;
    actualShakeSpeed = speed;
    actualDecreaseMultiplier = diminish;
    actualNumberOfShakes = numOfShakes;
    Begin();
}

void UIFX_Shake::StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                                    float maxRotationAmount) {
    RandomSource& random = LooksRandom();
    // Drawn in this order, one after another.
    for (int axis = 0; axis < 3; ++axis) {
        actualStartingShakeDistance[axis] = random.Range(minDistance, maxDistance);
    }
    for (int axis = 0; axis < 3; ++axis) {
        actualStartingRotationAmount[axis] = random.Range(minRotationAmount, maxRotationAmount);
    }
    actualStartingRotationAmount.w = 1;
    actualShakeSpeed = shakeSpeed * random.Range(0.8f, 1.2f);
    actualDecreaseMultiplier = decreaseMultiplier * random.Range(0.8f, 1.2f);
    // A result of 0 or less gives no swing at all, unless the shake is continuous.
    actualNumberOfShakes = WrapAdd(numberOfShakes, random.Range(-2, 2));
    Begin();
}

void UIFX_Shake::Begin() {
    // Stopping first brings a swinging object back to rest, so that the new routine records the
    // rest pose and not a point in mid-swing. Repeated starts therefore do not let the object
    // drift.
    StopShaking();
    shake_ = StartRoutine(Shake());
}

// The pose is written even when no shake is running, so an object moved since the last recording
// goes back to the recorded place.
void UIFX_Shake::StopShaking() {
    shake_.Stop();
    Owner().SetLocalPosition(originalPosition);
    Owner().SetLocalRotation(originalRotation);
}

Routine UIFX_Shake::Shake() {
    SceneObject& object = Owner();
    originalPosition = object.LocalPosition();
    originalRotation = object.LocalRotation();
    float hitTime = Time::Now();
    auto remaining = static_cast<float>(actualNumberOfShakes);
    Vector3 swing = actualStartingShakeDistance;
    Vector3 turn = actualStartingRotationAmount;
    while (remaining > 0 || shakeContinuous) {
        // The angle is measured from the start of the current swing. At a speed of 60 a full sine
        // takes about 0.105 s, so 8 swings last somewhat over 0.84 s.
        const float angle = (Time::Now() - hitTime) * actualShakeSpeed;
        const float sine = std::sin(angle);
        object.SetLocalPosition(originalPosition + sine * swing);
        const Quaternion now = object.LocalRotation();
        // The turn is added to quaternion components, not to angles in degrees, so small amounts
        // already show.
        object.SetLocalRotation(Quaternion(now.w, originalRotation.x + sine * turn.x,
                                           originalRotation.y + sine * turn.y,
                                           originalRotation.z + sine * turn.z));
        // Past a full sine the next swing starts from angle 0 with a smaller reach: a distance of
        // 10 and a multiplier of 0.5 give 10, 5, 2.5. A continuous shake shrinks in the same way,
        // and its count may go below 0.
        if (angle > 6.2831855f) {
            hitTime = Time::Now();
            swing *= actualDecreaseMultiplier;
            turn *= actualDecreaseMultiplier;
            remaining -= 1;
        }
        co_await NextFrame();
    }
    // The last swing ends a little beyond the full sine, at 6.5 for example, where the sine is
    // about 0.22 and not 0. The exact pose has to be written back.
    object.SetLocalPosition(originalPosition);
    object.SetLocalRotation(originalRotation);
}

void SliderMove::OnStart() {
    mSlider = Owner().GetComponent<Slider>();
}

void SliderMove::OnFixedStep() {
    if (mSpeed == 0 || isStop || !mSlider) {
        return;
    }
    const float step = Time::kFixedStep * static_cast<float>(mSpeed);
    if (isLeft) {
        mSlider->SetValue(mSlider->Value() - step);
        // The limit is tested after the move and with `<=`, so landing on it or beyond it turns
        // the direction for the next step.
        if (mSlider->Value() <= mSlider->minValue) {
            isLeft = false;
        }
    } else {
        mSlider->SetValue(mSlider->Value() + step);
        if (mSlider->Value() >= mSlider->maxValue) {
            isLeft = true;
        }
    }
}

void UIDoRotateEndless::OnFixedStep() {
    if (CanRotate) {
        // A RotateValue.z of 50 and a velocity of 2 turn the object 100 degrees a second. The
        // velocity starts at 0, which holds the object still whatever RotateValue is.
        Owner().SetLocalEulerAngles(Owner().LocalEulerAngles() +
                                    RotateValue * Time::kFixedStep * _RotateVelocity);
    }
}

// Changes add up without a limit: from -100, two calls of SetSpeedUp lead to -200. An object
// listed twice gets the change twice.
void UIDoRotateMGR::Spin(float change) const {
    for (const Handle<SceneObject>& object : UIRotateObjList) {
        if (UIDoRotateEndless* rotator =
                object ? object->FindComponent<UIDoRotateEndless>() : nullptr) {
            rotator->RotateValue.z += change;
        }
    }
}

void UILoolat::OnStep() {
    if (LookV3) {
        Owner().LookAt(LookV3->Position());
    }
}

void UIFollow::OnWake() {
    rectTransform = Owner().GetComponent<RectTransform>();
}

void UIFollow::Set(Handle<SceneObject> pTarget, Handle<Camera> pTargetCamera,
                   Handle<Camera> pToCamera) {
    Target = std::move(pTarget);
    TargetCamera = std::move(pTargetCamera);
    ToCamera = std::move(pToCamera);
    Init = true;
    const Handle<SceneObject> parent = Owner().Parent();
    _RectParent = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Out of sight until the first placement succeeds.
    Owner().SetLocalPosition(Vector3(20000, 20000, 0));
    Place();
}

void UIFollow::Place() {
    if (!Init || !Target || !TargetCamera) {
        return;
    }
    // Tried again at each placement while there is none, so an element given its parent after Set
    // still starts to follow.
    if (!_RectParent) {
        const Handle<SceneObject> parent = Owner().Parent();
        _RectParent = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    if (!_RectParent || !rectTransform) {
        return;
    }
    const Vector3 screen = TargetCamera->WorldToScreenPoint(Target->Position());
    // The target goes from world to screen through its own camera, then into the parent's
    // rectangle through the UI camera. When that fails, the element keeps its last place.
    if (const std::optional<Vector2> local = _RectParent->ScreenToLocal(screen, ToCamera)) {
        rectTransform->SetAnchoredPosition(*local);
        // Read after the anchored position is set, since that has just changed x and y; only z is
        // flattened.
        const Vector3 placed = Owner().LocalPosition();
        Owner().SetLocalPosition(Vector3(placed.x, placed.y, 0));
    }
}

void WobblePath::OnStep() {
    // The position is computed afresh from `offset`, so other moves of the object are overwritten.
    // With a speed of 2 and an amplitude of 3, a full bob takes about 3.14 s and reaches 3 times
    // the up vector either way.
    Owner().SetLocalPosition(offset + Owner().Up() * (std::sin(Time::Now() * speed) * amplitude));
}

}  // namespace tactics
