/*
 * Shakes the battle cameras, flashes the screen red and runs the zoom of the EX camera. Shakes
 * come in through the two _C methods or Lua_CameraShake and end in ShakeFight, which turns the
 * fight camera itself, or ShakeVirtual, which turns a virtual camera. While IsTestModl is set,
 * both _C methods play the test lists instead of their arguments. Tw_CameraShake holds the last
 * stored shake so that the next one can end it. Delays are waited out in routines, so the caller
 * is not held up.
 */
#include <fmt/format.h>

#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr float kExZoomFieldOfView = 20;
constexpr float kExRestFieldOfView = 35;

// The closing true makes the shake fade out, the same setting as Vibration::Arg5.
Shake ShakeOf(int vibrato, int randomness, Vector3 strength) {
    return {strength, vibrato, static_cast<float>(randomness), true};
}

}  // namespace

Tween CMgrCamera::ShakeFight(float seconds, int vibrato, int randomness, Vector3 strength) {
    // The stored shake has to end before its handle is overwritten, or it would run on beside the
    // new one with nothing left to stop it.
    Tw_CameraShake.Kill();
    Tw_CameraShake =
        TweenShakeRotation(Fight().Owner(), seconds, ShakeOf(vibrato, randomness, strength));
    return Tw_CameraShake;
}

void CMgrCamera::ShakeVirtual(float seconds, int vibrato, int randomness, Vector3 strength) {
    Tw_CameraShake.Kill();
    // The brain is required even where TargetCamera could serve as the fallback, so VirCamerasInit
    // has to come before a shake of this kind.
    const CameraBrain* brain = Fight().Owner().FindComponent<CameraBrain>();
    if (!brain) {
        throw Error("the fight camera has no virtual-camera brain: VirCamerasInit adds one");
    }
    const Handle<VirtualCamera> live = brain->ActiveVirtualCamera();
    if (live && live->IsLive()) {
        Tw_CameraShake =
            TweenShakeRotation(live->Owner(), seconds, ShakeOf(vibrato, randomness, strength));
        return;
    }
    // With no live virtual camera the last one switched to shakes, and the next shake lets it be.
    if (!TargetCamera) {
        throw Error("there is no virtual camera to shake: VirCamerasInit prepares them");
    }
    TweenShakeRotation(*TargetCamera, seconds, ShakeOf(vibrato, randomness, strength));
}

void CMgrCamera::CameraShake_C(float /*Shake_Dlay*/, float Shake_Dur, int Shake_Stg,
                               int Shake_Random, float Shake_X, float Shake_Y, float Shake_Z,
                               Views _ListAni) {
    if (IsTestModl) {
        Coroutine_Shake_C.Stop();
        // The routine gets its own copy of the views, because it goes through them again after
        // every wait.
        Coroutine_Shake_C = StartRoutine(IeShakeTest(true, _ListAni.OrEmpty().Copy()));
        return;
    }
    ShakeFight(Shake_Dur, Shake_Stg, Shake_Random, {Shake_X, Shake_Y, Shake_Z});
}

// Shake_Dlay is not waited for here: IeLuaShake has already let that time pass when it calls. In
// test mode the other numbers go unused too, which is why IeLuaShake can pass zeros.
void CMgrCamera::VirtualCameraShake_C(float /*Shake_Dlay*/, float Shake_Dur, int Shake_Stg,
                                      int Shake_Random, float Shake_X, float Shake_Y,
                                      float Shake_Z) {
    if (IsTestModl) {
        Coroutine_Shake_C.Stop();
        Coroutine_Shake_C = StartRoutine(IeShakeTest(false, Views()));
        return;
    }
    ShakeVirtual(Shake_Dur, Shake_Stg, Shake_Random, {Shake_X, Shake_Y, Shake_Z});
}

void CMgrCamera::Lua_CameraShake(Handle<StageUnitView> beAtkRole) {
    StartRoutine(IeLuaShake(beAtkRole));
}

// Plays the unit's series of shakes on the virtual camera, one after another. A view without a
// unit, or a unit without delays, plays nothing.
Routine CMgrCamera::IeLuaShake(Handle<StageUnitView> view) {
    if (IsTestModl) {
        VirtualCameraShake_C(0, 0, 0, 0, 0, 0, 0);
        co_return;
    }
    const Handle<Unit> unit = view->roleData;
    if (!unit || unit->Shake_Dlay.IsNoneOrEmpty()) {
        co_return;
    }
    // The unit's own arrays, held here since the unit may be gone by the next shake.
    const ShakeSeries shakes = static_cast<const ShakeSeries&>(*unit);
    // The waits add up: delays of 0.2 and 0.3 start shakes 0.2 s and 0.5 s in. Shake_Dlay alone
    // sets the count, so the other six arrays need an entry for each delay.
    for (int i = 0; i < shakes.Shake_Dlay.Count(); ++i) {
        co_await Seconds(shakes.Shake_Dlay.At(i));
        VirtualCameraShake_C(shakes.Shake_Dlay.At(i), shakes.Shake_Dur.At(i),
                             shakes.Shake_Stg.At(i), shakes.Shake_Random.At(i),
                             shakes.Shake_X.At(i), shakes.Shake_Y.At(i), shakes.Shake_Z.At(i));
    }
}

// Plays the test lists, with yanchi setting the count and the other lists read at the same index.
// string_Shake grows by one entry per shake, so it is complete only once the last wait has begun.
Routine CMgrCamera::IeShakeTest(bool onFightCamera, Views views) {
    string_Shake.clear();
    const int count = yanchi.Count();
    for (int i = 0; i < count; ++i) {
        const Vector3 strength = DOShakeRoV3.At(i);
        // A delay of 15, a duration of 0.5, then 10, 90 and a strength of (1, 2, 0) give
        // "15_0.5_10_90_1_2_0".
        string_Shake +=
            fmt::format("{}_{:.7g}_{}_{}_{:.7g}_{:.7g}_{:.7g}", yanchi.At(i), shijian.At(i),
                        cishu.At(i), fanwei.At(i), strength.x, strength.y, strength.z);
        if (i + 1 < count) {
            string_Shake += ",";
        }
        // The test delays count thirtieths of a second, so 15 waits 0.5 s; the cast keeps the
        // fraction that an integer division would drop.
        co_await Seconds(static_cast<float>(yanchi.At(i)) / 30);
        if (onFightCamera) {
            ShakeFight(shijian.At(i), cishu.At(i), fanwei.At(i), strength);
            for (const Handle<UnitView>& view : views) {
                // A view may have gone during the wait, so each handle is tested again at every
                // shake.
                if (view) {
                    view->HitNew();
                }
            }
        } else {
            ShakeVirtual(shijian.At(i), cishu.At(i), fanwei.At(i), strength);
        }
    }
}

void CMgrCamera::CameraRed(float _delay, float _strength, float _time) {
    if (_delay > 0) {
        StartRoutine(IeCameraRed(_delay, _strength, _time));
    } else {
        FlashRed(_strength, _time);
    }
}

Routine CMgrCamera::IeCameraRed(float delay, float strength, float seconds) {
    co_await Seconds(delay);
    FlashRed(strength, seconds);
}

// Sets the image's alpha to the strength at once and lets it fall to 0 over the given seconds.
// Red, green and blue stay as they are, and the object stays active after the fade.
void CMgrCamera::FlashRed(float strength, float seconds) {
    if (!IMG_BeHitRed) {
        throw Error("the camera manager has no hit flash image: Init finds it");
    }
    Image& image = *IMG_BeHitRed;
    image.Owner().SetActive(true);
    image.color.a = strength;
    TweenValue(
        image, [&image] { return image.color.a; }, [&image](float a) { image.color.a = a; }, 0.0f,
        seconds);
}

void CMgrCamera::OpenExCamera(float closeTime) {
    StartRoutine(IeOpenExCamera(closeTime));
}

// Turns the EX camera on, narrows its view to 20 within 0.3 s, and turns it off again once
// closeTime has passed.
Routine CMgrCamera::IeOpenExCamera(float closeTime) {
    SceneObject& flash = FightChild(5);
    flash.SetActive(false);
    if (!ExAnimationCamera) {
        throw Error("the camera manager has no EX camera: Init finds \"EXCamera\"");
    }
    Camera& ex = *ExAnimationCamera;
    ex.Owner().SetActive(true);
    TweenValue(
        ex, [&ex] { return ex.fieldOfView; }, [&ex](float fov) { ex.fieldOfView = fov; },
        kExZoomFieldOfView, 0.3f);
    co_await Seconds(closeTime);
    // The white flash is made ready and hidden within one step: it is never seen.
    const Handle<MeshRenderer> renderer = FightChild(5).GetComponent<MeshRenderer>();
    if (renderer) {
        const Ref<Material> material = renderer->GetMaterial();
        material->SetColor("_Color", kWhite);
        FightChild(5).SetActive(true);
        // The getter and setter hold the material by reference count, so it stays alive for as
        // long as the tween keeps them.
        TweenValue(
            *material, [material] { return material->GetColor("_Color").a; },
            [material](float a) {
                material->SetColor("_Color", {1, 1, 1, a});
            },
            0.0f, 1.0f);
    }
    ExAnimationCamera->Owner().SetActive(false);
    // Back to the resting angle, so that the next opening zooms in from 35 again and not from 20.
    ExAnimationCamera->fieldOfView = kExRestFieldOfView;
    FightChild(5).SetActive(false);
}

}  // namespace tactics
