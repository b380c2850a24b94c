/*
 * Holds small camera components and the capture helpers. Camera3DFill and Camera3DFix fit a camera
 * to the screen's shape when enabled, while CameraDrag and CameraFollow move theirs step by step.
 * CameraHelp renders cameras into textures, either new for one picture or kept by key in
 * renderTextureDict until DestroyCameraRT. Vibration shakes a camera after a delay, and CKQInput
 * leaves its ray's result in a static field for others to read.
 */
#include "battle_stage/camera/camera_utilities.h"

#include <fmt/format.h>

#include "frame/host/lua_host.h"
#include "platform/core/file.h"
#include "platform/core/number.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/layers.h"
#include "platform/scene/time.h"
#include "platform/script/lua_state.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

/// Height over width.
float ScreenAspect() {
    const Vector2 screen = Service<Screen>().Size();
    return screen.y / screen.x;
}

// The clamp keeps the result between the two presets: a t below 0 gives `from` and one above 1
// gives `to`.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Taller than 16:9: between the 16:9 and 4:3 presets.
template <class Fit>
void FitTaller(Fit& fit, Camera* camera, float aspect) {
    // Runs from 0 at 16:9 to 1 at 4:3. A 16:10 screen has aspect 0.625, so t is 1 - 0.125 /
    // 0.1875, about 0.33: a third of the way to the 4:3 values.
    const float t = 1 - (fit.Per4_3 - aspect) / (fit.Per4_3 - fit.Per16_9);
    if (fit.LerpFov && camera) {
        camera->fieldOfView = Mix(fit.FOV_16_9, fit.FOV_4_3, t);
    }
    if (fit.LerpPostion) {
        fit.Owner().SetLocalPosition(Mix(fit.Postion_16_9, fit.Postion_4_3, t));
    }
}

Vector2 ScreenSize() {
    return Service<Screen>().Size();
}

}  // namespace

void Camera3DFill::OnEnable() {
    const float aspect = ScreenAspect();
    Camera* camera = Owner().FindComponent<Camera>();
    if (aspect > Per16_9) {
        FitTaller(*this, camera, aspect);
        return;
    }
    // Runs from 0 at 21:9 to 1 at 16:9; a 2:1 screen has aspect 0.5 and gets about 0.53. At
    // exactly 16:9 t is 1, which yields the same values FitTaller starts from, so there is no jump
    // between the branches.
    const float t = (aspect - Per21_9) / (Per16_9 - Per21_9);
    if (LerpFov && camera) {
        camera->fieldOfView = Mix(FOV_21_9, FOV_16_9, t);
    }
    if (LerpPostion) {
        Owner().SetLocalPosition(Mix(Postion_21_9, Postion_16_9, t));
    }
}

// On a screen wider than 16:9 t turns negative and Mix clamps it to 0, which is how the 16:9
// values come to hold there.
void Camera3DFix::OnEnable() {
    FitTaller(*this, Owner().FindComponent<Camera>(), ScreenAspect());
}

void CameraDrag::OnWake() {
    cam = Owner().GetComponent<Camera>();
}

void CameraDrag::OnStep() {
    if (!cam) {
        throw Error("CameraDrag needs a camera on its object");
    }
    const Input& input = Service<Input>();
    const Vector3 pointer{input.MousePosition(), 0};
    // A press only records where the pan starts; movement begins with the following held steps.
    // panActive makes sure that a hold counts only after a press seen here.
    if (input.WentDown()) {
        panActive = true;
        lastPanPosition = pointer;
    } else if (input.WentUp()) {
        panActive = false;
    } else if (input.IsHeld() && panActive) {
        // Last position minus current one, so the object moves against the pointer. With moved.y
        // at -0.1 and the default DragSpeed of 20 it goes down by 2 units.
        const Vector3 moved = cam->ScreenToViewportPoint(lastPanPosition - pointer);
        Owner().SetPosition(Owner().Position() + Vector3(0, moved.y * DragSpeed, 0));
        // Moved on every step, so that each step adds just its own part of the drag.
        lastPanPosition = pointer;
    }
    const float scroll = input.ScrollAxis();
    zoomActive = true;
    if (scroll != 0) {
        // Scrolling forward narrows the view: an axis value of 0.1 takes 3.5 off the angle at the
        // default ZoomSpeed.
        cam->fieldOfView -= ZoomSpeed * scroll;
    }
    if (input.WentDown() && RayCast) {
        const std::optional<RaycastHit> tapped = Raycast(
            cam->ScreenPointToRay(input.MousePosition()), 5000, LayerBit(LayerByName("Hud")));
        const Text* text = tapped ? tapped->collider->Owner().FindComponent<Text>() : nullptr;
        if (text) {
            // As a literal, so that no tapped text can change what the chunk does.
            CMgrLua::Instance().luaEvn->DoString(
                fmt::format("Event.Go(EID.Click_SelectSkin,{})", LuaLiteral(text->text)), "chunk");
        }
    }
}

// The target has to be set before this runs, because the offset is measured once, from the
// positions at the start.
void CameraFollow::OnStart() {
    offset = Owner().Position() - target->Position();
}

void CameraFollow::OnLateStep() {
    const Vector3 goal = target->Position() + offset;
    SceneObject& self = Owner();
    if (damping > 0) {
        // Covers a share of the remaining way in each step: 0.02 s at damping 5 covers a tenth.
        // The clamp stops a long step, over 0.2 s at that damping, from overshooting the goal.
        self.SetPosition(self.Position() +
                         (goal - self.Position()) * Clamp01(Time::Delta() * damping));
        self.LookAt(target->Position());
    } else {
        self.SetPosition(goal);
    }
}

Ref<Texture> CameraHelp::CaptureCamera(const Array<Handle<Camera>>& pCameras) {
    if (pCameras.IsNoneOrEmpty()) {
        return nullptr;
    }
    const Vector2 size = ScreenSize();
    const Ref<RenderTexture> picture =
        New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    // The cameras share one texture and render in list order, so a later camera draws on top of
    // what the earlier ones left.
    for (const Handle<Camera>& camera : pCameras) {
        camera->targetTexture = picture;
        camera->Render();
    }
    // The pixels must be read before Release gives up the texture they come from.
    const Ref<Texture> captured = picture->ReadPixels(TextureFormat::Rgb);
    // A capture leaves every camera drawing to the screen, whatever target it had before.
    for (const Handle<Camera>& camera : pCameras) {
        camera->targetTexture = nullptr;
    }
    picture->Release();
    return captured;
}

void CameraHelp::SaveCaptureCamera(const Array<Handle<Camera>>& pCameras,
                                   const std::string& pSavePath) {
    // No cameras means no picture, and the throw comes before the file at the path is touched.
    const Ref<Texture> picture = CaptureCamera(pCameras);
    if (!picture) {
        throw Error("there is no camera to capture");
    }
    ReplaceFile(pSavePath, picture->EncodeToPng());
}

Ref<RenderTexture> CameraHelp::GetCameraRT(const std::string& key, Handle<Camera> pCamera,
                                           float scale, int width, int height) {
    // A key that is already known returns its texture unchanged: scale, width and height count
    // only on the first call. For another size, call DestroyCameraRT first.
    Ref<RenderTexture> texture = renderTextureDict.ValueOr(key, nullptr);
    if (!texture) {
        const Vector2 screen = ScreenSize();
        // On a screen 1920 wide, a width of 0 with scale 0.5 gives 960; the floor of 1 below keeps
        // a tiny scale from asking for an empty texture.
        const float w = (width > 0 ? static_cast<float>(width) : screen.x) * scale;
        const float h = (height > 0 ? static_cast<float>(height) : screen.y) * scale;
        texture = New<RenderTexture>(std::max(ToInt(w), 1), std::max(ToInt(h), 1));
        renderTextureDict.Items()[key] = texture;
    }
    pCamera->targetTexture = texture;
    return texture;
}

// An unknown key does nothing. After the removal, the next GetCameraRT with this key makes a new
// texture.
void CameraHelp::DestroyCameraRT(const std::string& key) {
    if (const Ref<RenderTexture> texture = renderTextureDict.ValueOr(key, nullptr)) {
        texture->Release();
        renderTextureDict.Remove(key);
    }
}

Ref<RenderTexture> CameraHelp::RenderCameras(const Array<Handle<Camera>>& pCameras) {
    if (pCameras.IsNoneOrEmpty()) {
        return nullptr;
    }
    const Vector2 size = ScreenSize();
    const Ref<RenderTexture> picture =
        New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
    std::vector<std::pair<Handle<Camera>, Ref<RenderTexture>>> earlier;
    for (const Handle<Camera>& camera : pCameras) {
        // Empty handles are skipped here, and tested once more when the targets are put back.
        if (camera) {
            earlier.emplace_back(camera, camera->targetTexture);
            camera->targetTexture = picture;
            camera->Render();
        }
    }
    // Each camera gets its own target back.
    for (const auto& [camera, target] : earlier) {
        if (camera) {
            camera->targetTexture = target;
        }
    }
    return picture;
}

void CameraHelp::GetScreenSize(int& x, int& y) {
    const Vector2 screen = ScreenSize();
    x = static_cast<int>(screen.x);
    y = static_cast<int>(screen.y);
}

void Vibration::OnEnable() {
    // The flag is set on the first enabling and not cleared here, so enabling the component again
    // starts no second shake by itself.
    if (!std::exchange(hasPlayed_, true)) {
        StartRoutine(IeShake());
    }
}

void Vibration::OnStep() {
    // Reading the flag also clears it, so setting ISpaly once starts one shake, not one per step.
    if (std::exchange(ISpaly, false)) {
        StartRoutine(IeShake());
    }
}

Routine Vibration::IeShake() {
    co_await Seconds(Yanchi);
    // Tested after the wait, since the camera may be gone by then. Qiangdu becomes the strength on
    // all three axes.
    if (mycamera) {
        TweenShakePosition(mycamera->Owner(), ShiChang, {Vector3(Qiangdu), CiShu, FanWei, Arg5});
    }
}

Array<int> CKQInput::RayGetCAnimation(float pointX, float pointY) {
    if (const Handle<Camera> camera = Camera::Main()) {
        // A ray that meets nothing clears `hit`, while a missing main camera leaves the earlier
        // result in place.
        hit = Raycast(camera->ScreenPointToRay({pointX, pointY}), 2048);
    }
    return nullptr;
}

}  // namespace tactics
