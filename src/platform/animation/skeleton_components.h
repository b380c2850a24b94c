#pragma once

#include "platform/animation/skeleton_figure.h"
#include "platform/render/basic_renderers.h"
#include "platform/ui/graphics/graphic.h"

namespace tactics {

/// A skeleton in the world, drawn with its renderer's materials and the skeleton's texture; one
/// skeleton pixel is the data's `scale` in units of its object's space.
class SkeletonAnimation : public Renderer, public SkeletonFigure {
public:
    /// Tints the whole figure over the skeleton's own colour; animators may key it.
    Color color = kWhite;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    void OnWake() override;
    void OnStart() override { ReportIfEmpty(); }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

protected:
    std::string FigureName() const override;
};

/// A skeleton on a canvas: one skeleton pixel is one unit of its rectangle, whose middle is the
/// skeleton's origin. The graphic's colour tints it.
class SkeletonGraphic : public Graphic, public SkeletonFigure {
public:
    void OnWake() override;
    void OnStart() override { ReportIfEmpty(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(Geometry& mesh) override;
    const Texture* MainTexture() const override;

protected:
    void OnPosed() override { SetVerticesDirty(); }
    std::string FigureName() const override;
};

}  // namespace tactics
