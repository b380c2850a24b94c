#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"

namespace tactics {

/// A ".ttf", ".otf" or ".ttc" file. Its measures are in ems.
class Font : public Asset {
public:
    struct ShapedGlyph {
        uint32_t id;
        /// The first of the characters that it stands for.
        int character;
        float advance;
        Vector2 offset;
    };

    struct Bitmap {
        int width = 0, height = 0;
        /// Of its bottom left corner from the pen, in pixels.
        Vector2 bearing{0};
        std::vector<uint8_t> coverage;  // the top row first
    };

    /// Bytes that are no scalable font are an error.
    explicit Font(Bytes bytes);
    ~Font() override;
    static Ref<Asset> Load(const AssetFile& file);
    /// The package's resource "Fonts/Default", or else the system's font. None, with an error in
    /// the log, when there is neither.
    static const Ref<Font>& Default();
    /// Has no glyphs: what a text gets whose font is missing or broken, so that it shows nothing.
    static Ref<Asset> StandIn();
    bool IsStandIn() const { return !face_; }

    /// Never reused.
    uint32_t Id() const { return id_; }
    float Ascent() const;
    /// Below the baseline, as a positive number.
    float Descent() const;
    bool Has(char32_t character) const;

    /// Left to right, with kerning and ligatures.
    std::vector<ShapedGlyph> Shape(std::span<const uint32_t> characters) const;
    /// Empty for a blank or damaged glyph.
    Bitmap Rasterize(uint32_t glyph, int pixelSize, bool isBold) const;

private:
    struct Face;

    Font();

    std::unique_ptr<Face> face_;
    uint32_t id_;
};

}  // namespace tactics
