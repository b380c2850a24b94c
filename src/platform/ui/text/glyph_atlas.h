#pragma once

#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/ui/text/font.h"

namespace tactics {

/// The pictures of the glyphs in use, of every font and size, on one texture. A service.
class GlyphAtlas {
public:
    /// Larger text is drawn magnified.
    static constexpr int kMaxPixelSize = 255;

    struct Entry {
        /// In pixels from the pen; empty for a blank glyph.
        Rect area;
        Rect uv;
    };

    const Ref<Texture>& Page() const { return page_; }
    /// Null when the page has no room for it.
    const Entry* Find(const Font& font, uint32_t glyph, int pixelSize, bool isBold);
    /// Starts an empty page. Meshes keep the old one for as long as they need it, so no other text
    /// has to be built again.
    void TurnPage(bool larger);
    bool CanGrow() const { return page_->Width() < kLargestSide; }

private:
    static constexpr int kFirstSide = 1024;
    static constexpr int kLargestSide = 4096;

    Ref<Texture> page_ = New<Texture>(kFirstSide, kFirstSide, TextureFormat::Alpha);
    std::unordered_map<uint64_t, Entry> entries_;
    // Glyphs stand side by side on shelves.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace tactics
