#pragma once

#include <optional>

#include "platform/core/dictionary.h"
#include "platform/render/camera.h"
#include "platform/scene/physics.h"

namespace tactics {

/// Fits a 3D camera's field of view and local position to the screen, between presets for 4:3,
/// 16:9 and 21:9, each time it is enabled.
class Camera3DFill : public Component {
public:
    bool LerpFov = false;
    float FOV_4_3 = 1, FOV_16_9 = 1, FOV_21_9 = 1;
    bool LerpPostion = false;
    Vector3 Postion_4_3{0}, Postion_16_9{0}, Postion_21_9{0};
    float Per4_3 = 0.75f, Per16_9 = 0.5625f, Per21_9 = 0.42857143f;  // height / width

    void OnEnable() override;
};

/// The same between 4:3 and 16:9 only; wider screens take the 16:9 values.
class Camera3DFix : public Component {
public:
    bool LerpFov = false;
    float FOV_4_3 = 1, FOV_16_9 = 1;
    bool LerpPostion = false;
    Vector3 Postion_4_3{0}, Postion_16_9{0};
    float Per4_3 = 0.75f, Per16_9 = 0.5625f;

    void OnEnable() override;
};

/// Pans its camera up and down with the pointer and zooms with the wheel; with RayCast set, a tap
/// on a text on the layer "Hud" raises the scripts' event Click_SelectSkin with that text.
class CameraDrag : public Component {
public:
    bool RayCast = false;
    float DragSpeed = 20;
    float ZoomSpeed = 35;

    void OnWake() override;
    void OnStep() override;

private:
    Handle<Camera> cam;
    Vector3 lastPanPosition{0};
    bool panActive = false;
    bool zoomActive = false;
};

/// Keeps its object at the offset from the target that it had when it started.
class CameraFollow : public Component {
public:
    Handle<SceneObject> target;
    float damping = 5;  // 0 snaps and never turns

    void OnStart() override;
    void OnLateStep() override;

private:
    Vector3 offset{0};
};

/// Captures what cameras see, and hands out render textures for cameras by key.
class CameraHelp {
public:
    static inline Dictionary<std::string, Ref<RenderTexture>> renderTextureDict;

    /// One screen-sized RGB picture of all the cameras in order; none for none. Every camera is
    /// left without a target texture.
    static Ref<Texture> CaptureCamera(const Array<Handle<Camera>>& pCameras);
    static void SaveCaptureCamera(const Array<Handle<Camera>>& pCameras,
                                  const std::string& pSavePath);
    /// The one kept under `key`, or a new one of the size given (the screen's for 0 or less)
    /// times `scale`; either way it becomes the camera's target.
    static Ref<RenderTexture> GetCameraRT(const std::string& key, Handle<Camera> pCamera,
                                          float scale, int width, int height);
    static void DestroyCameraRT(const std::string& key);
    /// A new screen-sized picture of all the cameras, for the caller to keep; each camera gets
    /// its own target back.
    static Ref<RenderTexture> RenderCameras(const Array<Handle<Camera>>& pCameras);
    static void GetScreenSize(int& x, int& y);
};

/// Shakes the position of a camera whenever `ISpaly` is set, and when it first becomes active.
class Vibration : public Component {
public:
    float Yanchi = 0;  // seconds of delay
    float ShiChang = 1;
    float Qiangdu = 3;
    int CiShu = 10;
    float FanWei = 50;
    bool Arg5 = true;  // fades out
    bool ISpaly = false;
    Handle<Camera> mycamera;

    void OnEnable() override;
    void OnStep() override;

private:
    Routine IeShake();

    bool hasPlayed_ = false;
};

/// Casts a ray from the main camera and keeps what it hits; answers nothing.
class CKQInput : public Component {
public:
    static inline std::optional<RaycastHit> hit;

    static Array<int> RayGetCAnimation(float pointX, float pointY);
};

}  // namespace tactics
