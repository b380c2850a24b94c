#pragma once

#include <optional>
#include <vector>

#include "platform/core/list.h"
#include "platform/render/command_buffer.h"
#include "platform/render/draw_list.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace tactics {

/// For components on a camera's object; called while they are active and enabled.
class CameraHooks {
public:
    /// Before the camera's matrices are read.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}

protected:
    ~CameraHooks() = default;
};

/// For components on a camera's object that change its finished picture, in their order.
class ImageEffect {
public:
    /// Must fill `destination`, usually with Graphics::Blit.
    virtual void OnRenderImage(const Ref<RenderTexture>& source,
                               const Ref<RenderTexture>& destination) = 0;

protected:
    ~ImageEffect() = default;
};

/// What is cleared before a camera draws; a colour clear includes the depth.
enum class CameraClear { SolidColor, Depth, Nothing };
/// An overlay camera draws only as part of a base camera's stack, and never clears the colour.
enum class CameraRenderType { Base, Overlay };

/// Draws what it sees every frame while enabled. Screen points are pixels of its target and
/// viewport points run from 0 to 1, both from the bottom left; their z is the distance in front.
class Camera : public Component {
public:
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Cameras draw from the lowest up.
    float depth = 0;
    int cullingMask = kAllLayers;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = kBlack;
    /// None means the screen.
    Ref<RenderTexture> targetTexture;
    CameraRenderType renderType = CameraRenderType::Base;
    /// Overlay cameras that draw on this one's picture, in order, after its image effects.
    List<Handle<Camera>> cameraStack;
    /// Whether image effects get the depth of its picture, through SceneDepth(uv).
    bool makesDepthTexture = false;

    /// The first enabled one on an object tagged "MainCamera"; empty when there is none.
    static Handle<Camera> Main();
    /// The enabled ones, by rising depth.
    static std::vector<Handle<Camera>> All();

    void OnEnable() override;
    void OnDisable() override;

    /// Draws now, also when disabled. From within its own hooks that is an error.
    void Render();
    /// The buffer runs after everything else that this camera draws, until it is removed.
    void AddCommandBuffer(Ref<CommandBuffer> buffer) { commandBuffers_.Add(std::move(buffer)); }
    void RemoveCommandBuffer(const Ref<CommandBuffer>& buffer) { commandBuffers_.Remove(buffer); }

    Vector2 PixelSize() const;
    int PixelWidth() const { return static_cast<int>(PixelSize().x); }
    int PixelHeight() const { return static_cast<int>(PixelSize().y); }
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    bool SeesLayer(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

    /// Ignores the object's scale.
    Matrix WorldToCamera() const;
    /// What was set, or else what the fields above give.
    Matrix ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix& projection) { customProjection_ = projection; }
    void ResetProjectionMatrix() { customProjection_.reset(); }
    View GetView() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(screen / PixelSize()); }

private:
    void RenderInto(const Ref<RenderTexture>& target);
    void RunHooks(void (CameraHooks::*hook)());
    void RunImageEffects(const Ref<RenderTexture>& target);

    std::optional<Matrix> customProjection_;
    List<Ref<CommandBuffer>> commandBuffers_;
    /// While it draws, which for an overlay camera is into its base camera's target.
    Ref<RenderTexture> drawingInto_;
    ListPlace place_;
};

}  // namespace tactics
