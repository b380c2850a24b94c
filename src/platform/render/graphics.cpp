/*
 * Runs the drawing of a frame and the smaller jobs around it. Views and blits fill one shared draw
 * list, which is then submitted to the device or, without one, merely counted. A frame clears the
 * screen texture, renders the base cameras, lays the overlay on top, presents the result and
 * closes the counts. Since the list is shared, each use must submit it before the next one begins.
 */
#include "platform/render/graphics.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <tuple>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {

Graphics::Graphics() {
    World::Current().AddToFrame(Phase::Drawing, [this] { DrawFrame(); });
}

const Ref<RenderTexture>& Graphics::ScreenTexture() {
    const Screen& screen = Service<Screen>();
    // A change of size makes a new texture, so a reference kept from before still points to the
    // old picture.
    if (!screen_ || screen_->Size() != screen.Size()) {
        screen_ = New<RenderTexture>(screen.Width(), screen.Height());
    }
    return screen_;
}

void Graphics::SaveScreenshot(const std::string& path) {
    if (!gpu_) {
        throw Error("a headless run has no picture to save");
    }
    // What was drawn last, even if the screen has been resized since.
    const Ref<RenderTexture> picture = screen_ ? screen_ : ScreenTexture();
    ReplaceFile(path, picture->ReadPixels(TextureFormat::Rgb)->EncodeToPng());
}

View Graphics::OverlayView() const {
    constexpr float kReach = 1e5f;
    // One unit is one pixel, with the origin at the bottom left. No camera is set, so
    // BuildDrawList gives all overlay items distance 0.
    const Vector2 size = Service<Screen>().Size();
    return {.worldToClip = glm::ortho(0.0f, size.x, 0.0f, size.y, -kReach, kReach),
            .pixelSize = size};
}

void Graphics::DrawFrame() {
    globals.SetFloat("_Time", Time::Now());
    const Ref<RenderTexture> screen = ScreenTexture();
    Clear(*screen, kBlack);
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera && camera->IsActiveAndEnabled() &&
            camera->renderType == CameraRenderType::Base) {
            Guarded([&] { camera->Render(); });
        }
    }
    BuildDrawList(OverlayView());
    if (!list_.Batches().empty()) {
        // Without a colour this clears just depth and stencil, so the overlay is not hidden by
        // what the cameras drew and their picture stays.
        Clear(*screen, std::nullopt);
        Submit(*screen, true);
    }
    if (gpu_) {
        gpu_->Present(*screen);
    }
    // The exchange also zeroes the running counts. Blits and views submitted between two frames
    // therefore count towards the later one.
    lastFrame_ = std::exchange(thisFrame_, {});
}

const DrawList& Graphics::BuildDrawList(const View& view) {
    sorted_.clear();
    drawables_.ForEach([&](Drawable& drawable) {
        if (drawable.IsSeenBy(view.camera)) {
            const DrawOrder order = drawable.Order();
            const float distance = glm::dot(order.position - view.position, view.forward);
            // A NaN would break the ordering that the sort relies on, so it becomes 0. The arrival
            // number settles ties, as this sort does not keep equal items in order.
            sorted_.push_back({&drawable, order,
                               view.camera && !std::isnan(distance) ? distance : 0,
                               static_cast<int>(sorted_.size())});
        }
    });
    std::ranges::sort(sorted_, {}, [](const Sorted& item) {
        const DrawOrder& order = item.order;
        // False sorts before true, so the opaque queues come first. Within each half the sorting
        // layer and order outrank the queue. The distance is negated to draw far items first: 10
        // and 4 become -10 and -4, and the one at 10 leads.
        return std::tuple(order.queue > kLastOpaqueQueue, order.sortingLayer, order.sortingOrder,
                          order.queue, -item.distance, item.arrival);
    });
    list_.Begin(view);
    for (const Sorted& item : sorted_) {
        Guarded([&] { item.drawable->Draw(list_); });
    }
    return list_;
}

void Graphics::DrawView(const View& view, const RenderTexture& target) {
    BuildDrawList(view);
    Submit(target, true);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                    const Ref<Material>& material, int pass) {
    if (source.Get() == &*destination) {
        throw Error("a texture cannot be drawn onto itself");
    }
    const Material& used = material ? *material : *Material::BuiltIn(kCopyShader);
    // The value kEveryPass itself is let through, and a material without a shader skips the check.
    if (used.shader && (pass < Paint::kEveryPass || pass >= std::ssize(used.shader->Passes()))) {
        throw Error("the shader \"{}\" has no pass {}", used.shader->FullName(), pass);
    }
    list_.Begin({.pixelSize = destination->Size()});
    const std::span<Vertex> quad = list_.AddQuads({&used, source.Get(), pass}, 1);
    for (size_t i = 0; i < quad.size(); ++i) {
        // Corners from 0 to 1 become positions from -1 to 1, so (1, 0) lands at (1, -1), while the
        // texture coordinates keep the 0 to 1 form.
        quad[i] = {{kQuadCorners[i] * 2.0f - 1.0f, 0}, {}, kQuadCorners[i], kQuadCorners[i]};
    }
    Submit(*destination, false);
}

void Graphics::Clear(const RenderTexture& target, std::optional<Color> color) {
    if (gpu_) {
        gpu_->Clear(target, color);
    }
}

void Graphics::Submit(const RenderTexture& target, bool withDepth) {
    int calls = 0;
    for (const DrawList::Batch& batch : list_.Batches()) {
        const bool isWhole = batch.paint.pass == Paint::kEveryPass;
        const size_t passes = isWhole ? batch.paint.material->shader->Passes().size() : 1;
        calls += static_cast<int>(passes);
        // Each pass draws the triangles again: 2 passes over 12 indices count as 2 * 12 / 3 = 8.
        thisFrame_.triangles += static_cast<int>(passes * batch.indexCount / 3);
    }
    // With a device, what it was asked to draw; without one, what it would have been.
    if (gpu_ && !list_.Batches().empty()) {
        calls = gpu_->Draw(list_, target, withDepth);
    }
    thisFrame_.drawCalls += calls;
}

}  // namespace tactics
