#pragma once

#include <memory>
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/renderer.h"

namespace tactics {

/// Draws every frame: the cameras by depth, then the overlay. A service.
class Graphics {
public:
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// For every shader whose material does not set them.
    ShaderValues globals;
    /// Swaps front and back faces, for a camera that draws mirrored.
    bool invertCulling = false;

    Graphics();

    /// Until then everything happens except the drawing itself.
    void SetGpu(std::unique_ptr<Gpu> gpu) { gpu_ = std::move(gpu); }
    /// Null in a headless run.
    Gpu* GetGpu() const { return gpu_.get(); }

    /// The picture on the screen; another texture after a change of size.
    const Ref<RenderTexture>& ScreenTexture();
    /// The screen as a PNG file. Without a device that is an error.
    void SaveScreenshot(const std::string& path);
    /// Of the last whole frame, counted with or without a device.
    Counts LastFrame() const { return lastFrame_; }

    /// Covers `destination` with `source`, through a pass of the material if one is given. The
    /// source is the shader's "_MainTex"; it cannot be the destination.
    void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
              const Ref<Material>& material = nullptr, int pass = Paint::kEveryPass);
    void Clear(const RenderTexture& target, std::optional<Color> color);

    /// Sorts and gathers what the view sees. The list is good until the next build or blit.
    const DrawList& BuildDrawList(const View& view);
    void DrawView(const View& view, const RenderTexture& target);
    View OverlayView() const;

private:
    friend class Drawable;

    struct Sorted {
        Drawable* drawable = nullptr;
        DrawOrder order;
        float distance = 0;
        int arrival = 0;
    };

    void DrawFrame();
    void Submit(const RenderTexture& target, bool withDepth);

    std::unique_ptr<Gpu> gpu_;
    Ref<RenderTexture> screen_;
    StepList<Drawable> drawables_;
    std::vector<Sorted> sorted_;
    DrawList list_;
    Counts thisFrame_;
    Counts lastFrame_;
};

}  // namespace tactics
