/*
 * Packs glyph bitmaps into one square texture and remembers where each went. Find rasterizes a
 * glyph on its first request and later answers from the map; once it returns null, the caller
 * turns the page and asks again for all its glyphs.
 */
#include "platform/ui/text/glyph_atlas.h"

namespace tactics {

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, uint32_t glyph, int pixelSize,
                                          bool isBold) {
    // The size takes bits 1 to 8, so it must not exceed 255. Glyph 5 at size 24 in bold gives 2560
    // + 48 + 1 = 2609 below the font's id.
    const uint64_t key =
        uint64_t{font.Id()} << 32 | glyph << 9 | static_cast<uint32_t>(pixelSize) << 1 | isBold;
    if (const auto known = entries_.find(key); known != entries_.end()) {
        return &known->second;
    }
    const Font::Bitmap bitmap = font.Rasterize(glyph, pixelSize, isBold);
    if (bitmap.coverage.empty()) {
        return &entries_[key];
    }
    // A clear pixel all round lets the edges be filtered.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    const int side = page_->Width();
    if (shelfX_ + width > side) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (width > side || shelfY_ + height > side) {
        return nullptr;
    }
    // Coverage has its top row first, so this starts at the last row and steps backwards.
    page_->WritePixels(shelfX_ + 1, shelfY_ + 1, bitmap.width, bitmap.height,
                       &bitmap.coverage[bitmap.coverage.size() - bitmap.width], -bitmap.width);
    const Vector2 size(width, height);
    const Vector4 uv = Vector4(shelfX_, shelfY_, width, height) / static_cast<float>(side);
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return &(entries_[key] = {{bitmap.bearing.x - 1, bitmap.bearing.y - 1, size.x, size.y},
                              {uv.x, uv.y, uv.z, uv.w}});
}

void GlyphAtlas::TurnPage(bool larger) {
    const int side = page_->Width() * (larger && CanGrow() ? 2 : 1);
    page_ = New<Texture>(side, side, TextureFormat::Alpha);
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace tactics
