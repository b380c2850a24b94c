/*
 * Draws cameras and keeps the list of enabled ones that Main and All search. Render picks one
 * target, draws the camera into it and then, for a base camera, the overlays of its stack.
 * RenderInto fixes the order: hooks before drawing, clear, view, hook after drawing, image
 * effects, command buffers. While it runs, drawingInto_ holds the target, which both blocks a
 * nested draw and makes PixelSize report the texture really drawn into.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

/// The running components of an object that are a T.
template <class T>
std::vector<Handle<Component>> RunningAs(const SceneObject& object) {
    // Handles are gathered before anything is called, so a callback may change the object's
    // components without upsetting the caller's loop. Callers test each handle again before use.
    std::vector<Handle<Component>> found;
    for (const auto& component : object.ComponentsInPlace()) {
        if (component->IsActiveAndEnabled() && ComponentKinds::Cast<T>(*component)) {
            found.emplace_back(component.get());
        }
    }
    return found;
}

}  // namespace

void Camera::OnEnable() {
    Service<StepList<Camera>>().Add(*this, place_);
}

void Camera::OnDisable() {
    Service<StepList<Camera>>().Remove(place_);
}

Handle<Camera> Camera::Main() {
    Handle<Camera> main;
    Service<StepList<Camera>>().ForEach([&main](Camera& camera) {
        if (!main && camera.Owner().Tag() == "MainCamera") {
            main = camera;
        }
    });
    return main;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> all;
    Service<StepList<Camera>>().ForEach([&all](Camera& camera) { all.emplace_back(camera); });
    // A weak order gives even a NaN depth a fixed place, which sorting needs. Being stable, the
    // sort leaves cameras of equal depth in list order.
    std::ranges::stable_sort(all, [](const Handle<Camera>& a, const Handle<Camera>& b) {
        return std::is_lt(std::weak_order(a->depth, b->depth));
    });
    return all;
}

void Camera::Render() {
    const Ref<RenderTexture> target =
        targetTexture ? targetTexture : Service<Graphics>().ScreenTexture();
    RenderInto(target);
    // An overlay drawn by itself ends here, so its own stack is ignored.
    if (renderType == CameraRenderType::Overlay) {
        return;
    }
    for (const Handle<Camera>& overlay : cameraStack.OrEmpty()) {
        if (overlay && overlay->IsActiveAndEnabled() &&
            overlay->renderType == CameraRenderType::Overlay) {
            overlay->RenderInto(target);
        }
    }
}

void Camera::RenderInto(const Ref<RenderTexture>& target) {
    if (drawingInto_) {
        throw Error("a camera cannot draw while it is drawing");
    }
    drawingInto_ = target;
    Guarded([&] {
        Graphics& graphics = Service<Graphics>();
        RunHooks(&CameraHooks::OnPreCull);
        RunHooks(&CameraHooks::OnPreRender);
        if (clearFlags != CameraClear::Nothing) {
            // An overlay set to SolidColor still clears, but passes no colour, so the picture
            // beneath it stays.
            const bool paints =
                clearFlags == CameraClear::SolidColor && renderType == CameraRenderType::Base;
            graphics.Clear(*target, paints ? std::optional(backgroundColor) : std::nullopt);
        }
        // The view is read only now, so that what the hooks above change on the camera still
        // counts.
        graphics.DrawView(GetView(), *target);
        RunHooks(&CameraHooks::OnPostRender);
        RunImageEffects(target);
        for (const Ref<CommandBuffer>& buffer : commandBuffers_.Copy()) {
            Guarded([&] { buffer->Run(target); });
        }
    });
    // Left set, this would make the next draw throw and keep PixelSize on the old target.
    drawingInto_ = nullptr;
}

void Camera::RunHooks(void (CameraHooks::*hook)()) {
    for (const Handle<Component>& component : RunningAs<CameraHooks>(Owner())) {
        if (component) {
            Guarded([&] { (dynamic_cast<CameraHooks&>(*component).*hook)(); });
        }
    }
}

void Camera::RunImageEffects(const Ref<RenderTexture>& target) {
    constexpr std::string_view kDepthTexture = "_CameraDepthTexture";
    const std::vector<Handle<Component>> effects = RunningAs<ImageEffect>(Owner());
    if (effects.empty()) {
        return;
    }
    Graphics& graphics = Service<Graphics>();
    if (makesDepthTexture) {
        const Ref<RenderTexture> copy = RenderTexture::Temporary(target->Width(), target->Height());
        if (Gpu* gpu = graphics.GetGpu()) {
            gpu->CopyDepth(*target, *copy);
        }
        graphics.globals.SetTexture(kDepthTexture, copy);
        // Near, far, then 1 for orthographic: the default camera gives (0.3, 1000, 0, 0).
        graphics.globals.SetVector("_CameraPlanes",
                                   {nearClipPlane, farClipPlane, orthographic ? 1 : 0, 0});
    }
    // Each effect draws over the target, so one that draws nothing leaves the picture as it was.
    const Ref<RenderTexture> source = RenderTexture::Temporary(target->Width(), target->Height());
    for (const Handle<Component>& effect : effects) {
        if (effect) {
            // Copied anew for each effect, so the second one reads what the first one drew.
            graphics.Blit(target, source);
            Guarded([&] { dynamic_cast<ImageEffect&>(*effect).OnRenderImage(source, target); });
        }
    }
    graphics.globals.SetTexture(kDepthTexture, nullptr);
}

}  // namespace tactics
