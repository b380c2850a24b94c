/*
 * Lends out temporary render textures from a pool and copies a render texture's pixels into an
 * ordinary texture. A pooled texture is free again once the pool holds the sole reference, so a
 * caller gives it back by dropping its own. Reading pixels does not touch the pool.
 */
#include <algorithm>

#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

class TexturePool {
public:
    TexturePool() {
        World::Current().AddToFrame(Phase::Drawing, [this] { FreeIdle(); });
    }

    Ref<RenderTexture> Take(int width, int height) {
        for (Entry& entry : entries_) {
            // The size must match exactly. Nothing here clears the pixels, so a reused texture may
            // still hold those of its last use.
            if (entry.texture.IsOnlyOwner() && entry.texture->Size() == Vector2(width, height)) {
                entry.idleFrames = 0;
                return entry.texture;
            }
        }
        ++madeCount_;
        return entries_.emplace_back(Entry{New<RenderTexture>(width, height)}).texture;
    }

    int64_t MadeCount() const { return madeCount_; }

private:
    static constexpr int kFramesKept = 8;

    struct Entry {
        Ref<RenderTexture> texture;
        int idleFrames = 0;
    };

    void FreeIdle() {
        for (Entry& entry : entries_) {
            entry.idleFrames = entry.texture.IsOnlyOwner() ? entry.idleFrames + 1 : 0;
        }
        // Eight idle passes in a row are tolerated; on the ninth the count is 9, above
        // kFramesKept, and the texture goes.
        std::erase_if(entries_, [](const Entry& entry) { return entry.idleFrames > kFramesKept; });
    }

    std::vector<Entry> entries_;
    int64_t madeCount_ = 0;
};

}  // namespace

Ref<RenderTexture> RenderTexture::Temporary(int width, int height) {
    Ref<RenderTexture> texture = Service<TexturePool>().Take(width, height);
    // A reused texture may carry the settings of its last borrower, so both are set on each loan.
    texture->filter = TextureFilter::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

int64_t RenderTexture::TemporaryMadeCount() {
    return Service<TexturePool>().MadeCount();
}

Ref<Texture> RenderTexture::ReadPixels(TextureFormat format) const {
    Ref<Texture> whole = New<Texture>(Width(), Height());
    if (Gpu* gpu = Service<Graphics>().GetGpu()) {
        gpu->ReadPixels(*this, whole->EditRows(0, Height()));
    }
    if (format == TextureFormat::Rgba) {
        return whole;
    }
    Ref<Texture> narrow = New<Texture>(Width(), Height(), format);
    const int step = narrow->BytesPerPixel();
    // An alpha copy starts at the fourth channel and so reads bytes 3, 7, 11; other formats start
    // at byte 0 of each pixel.
    const size_t firstChannel = format == TextureFormat::Alpha ? 3 : 0;
    const std::span<const uint8_t> from = whole->Pixels();
    uint8_t* to = narrow->EditRows(0, Height()).data();
    for (size_t i = firstChannel; i < from.size(); i += 4) {
        to = std::copy_n(&from[i], step, to);
    }
    return narrow;
}

}  // namespace tactics
