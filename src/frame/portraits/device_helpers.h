#pragma once

#include "platform/animation/animator.h"
#include "platform/render/camera.h"

namespace tactics {

/// The device's facts as the scripts read them, taken when it is made.
struct PhoneInfo : Record {
    std::string CPU;        // the device model, not a processor
    int CPUMemorySize = 0;  // megabytes
    std::string Name;
    std::string Platform;
    std::string PlatformDetail;
    std::string UID;
    std::string GPU;
    std::string GPUType;
    std::string GPUVer;
    int GPUMemorySize = 0;  // megabytes

    PhoneInfo();
};

/// Ratios of the screen and of a design size, for the scripts; nothing here reads them.
class ScreenUnit : public Component {
public:
    float FieldOfView = 60;
    float Width = 1280;
    float Height = 720;
    bool KeepWidth = true;
    float _RateBase = -1;  // until computed
    float RateUnit = 0;
    Handle<Camera> _Camera;

    void OnWake() override;
    void OnStart() override;
    /// Height over width, computed once.
    float RateBase();
};

/// Turns its object to face another every frame, with the world's up as its up.
class LookAt : public Component {
public:
    Handle<SceneObject> mub;

    void OnStep() override;
};

/// Gives an animator one of several controllers; UI and animation events call Play by name.
class GetAnimatorController : public Component {
public:
    Handle<Animator> m_Animator;
    List<Ref<AnimatorController>> Controllers;

    /// Nothing for an index outside Controllers.
    void Play(int name);
};

}  // namespace tactics
