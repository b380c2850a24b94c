#pragma once

#include "platform/render/texture.h"

namespace tactics {

/// A rectangle of a texture. A picture file is one too, shaped by its ".meta" file.
class Sprite : public Asset {
public:
    /// From (0, 0), the bottom left corner of the rectangle, to (1, 1).
    Vector2 pivot{0.5f};
    /// Left, bottom, right and top, in pixels: the part that a sliced image does not stretch.
    Vector4 border{0};

    /// Of the whole texture.
    explicit Sprite(Ref<Texture> texture);
    /// `area` is in pixels and is clipped to the texture.
    Sprite(Ref<Texture> texture, Rect area, Vector2 pivot = Vector2(0.5f),
           float pixelsPerUnit = 100);
    static Ref<Asset> Load(const AssetFile& file);

    /// Never none.
    const Ref<Texture>& GetTexture() const { return texture_; }
    /// In pixels.
    Rect Area() const { return area_; }
    /// The area in texture coordinates.
    Rect Uv() const;
    /// Always above 0.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// In units, around the pivot.
    Rect Bounds() const;

private:
    Ref<Texture> texture_;
    Rect area_;
    float pixelsPerUnit_;
};

}  // namespace tactics
