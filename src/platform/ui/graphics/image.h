#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace tactics {

/// Sliced stretches only what lies within the sprite's border; Filled shows a part.
enum class ImageMode { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };
/// The side that a fill starts from. One that does not suit the method counts as left or bottom.
enum class FillOrigin { Left, Right, Bottom, Top };

struct ImageLook {
    /// Without one the image is a plain rectangle.
    Ref<Sprite> sprite;
    /// Shown in its place while set.
    Ref<Sprite> overrideSprite;
    ImageMode mode = ImageMode::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// From 0 to 1.
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Whether a sliced image has its middle.
    bool fillCenter = true;
    bool preserveAspect = false;

    bool operator==(const ImageLook&) const = default;
};

/// Shows a sprite.
class Image : public Graphic, public ImageLook, public LayoutSource {
public:
    void OnRefresh() override;
    void OnPopulateMesh(Geometry& mesh) override;
    const Texture* MainTexture() const override { return texture_.Get(); }
    void SetNativeSize() override;
    LayoutSizes Measure(int axis) override;

    const Ref<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

private:
    float UnitsPerPixel() const;
    Rect ShownArea() const;
    void AddSlices(Geometry& mesh, const Sprite& shown) const;
    void AddBar(Geometry& mesh, Rect area, Rect uv) const;
    void AddFan(Geometry& mesh, Rect area, Rect uv) const;

    ImageLook seen_;
    Ref<Texture> texture_;  // the one that the mesh was built for
};

/// Shows a texture, or a part of one.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;
    Rect uvRect = kWholeTexture;

    void OnRefresh() override;
    void OnPopulateMesh(Geometry& mesh) override;
    const Texture* MainTexture() const override { return texture.Get(); }
    void SetNativeSize() override;

private:
    Rect seenUv_ = kWholeTexture;
};

}  // namespace tactics
