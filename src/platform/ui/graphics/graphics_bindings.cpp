/*
 * Registers the graphics, masks and mesh effects of the UI, with the enums and the font asset they
 * use. DescribeUiGraphics is the way in: it describes Graphic first, then the images and texts
 * derived from it, then the masks and the effects. Among the classes described here a base comes
 * before what derives from it, and a new class should keep to that.
 */
#include "platform/reflect/registry.h"
#include "platform/ui/bindings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/masks.h"
#include "platform/ui/graphics/outline.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

void DescribeImages(Registry& registry) {
    // The names are written out as strings, so renaming an enumerator in C++ leaves its registered
    // name as it was. A new enumerator has no name until it is added to its table.
    registry.Enum<ImageMode>("ImageMode", {{"Simple", ImageMode::Simple},
                                           {"Sliced", ImageMode::Sliced},
                                           {"Filled", ImageMode::Filled}});
    registry.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                             {"Vertical", FillMethod::Vertical},
                                             {"Radial", FillMethod::Radial}});
    registry.Enum<FillOrigin>("FillOrigin", {{"Left", FillOrigin::Left},
                                             {"Right", FillOrigin::Right},
                                             {"Bottom", FillOrigin::Bottom},
                                             {"Top", FillOrigin::Top}});
    // The fill amount is read straight from the member but written through SetFillAmount, so that
    // a write by name takes the same path as a call from C++.
    registry.Component<Image, Graphic>("Image")
        .Field("sprite", &Image::sprite)
        .Field("mode", &Image::mode)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field(
            "fillAmount", [](Image& self) { return self.fillAmount; }, &Image::SetFillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillCenter", &Image::fillCenter)
        .Field("preserveAspect", &Image::preserveAspect)
        .Property("overrideSprite", &Image::overrideSprite);
    registry.Component<RawImage, Graphic>("RawImage")
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
}

void DescribeTexts(Registry& registry) {
    registry.Class<Font, Asset>("Font").StaticProperty("default", &Font::Default);
    // The three extensions share one loader, so telling the formats apart is left to Font::Load
    // and what it uses.
    for (const char* extension : {".ttf", ".otf", ".ttc"}) {
        AddAssetType(extension, ClassOf<Font>(), &Font::Load);
    }
    // Hands over the function, not a font, so nothing is made at this point.
    SetAssetStandIn(ClassOf<Font>(), &Font::StandIn);
    // The text is exchanged as an optional: setting none stores an empty string, so the member
    // itself is always a string.
    registry.Component<Text, Graphic>("Text")
        .Field(
            "text", [](Text& self) { return OptionalText(self.text); },
            [](Text& self, OptionalText text) { self.text = std::move(text).value_or(""); })
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Field("richText", &Text::richText)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("wrap", &Text::wrap)
        .Field("truncate", &Text::truncate)
        .Property("preferredWidth", &Text::PreferredWidth)
        .Property("preferredHeight", &Text::PreferredHeight)
        .Property("lineCount", &Text::LineCount);
}

}  // namespace

void DescribeUiGraphics(Registry& registry) {
    // The tint is a property beside the color field because controls show their state with it; the
    // two are separate values that Draw multiplies. SetNativeSize is virtual, so a call by this
    // name reaches the version of the derived graphic.
    registry.Component<Graphic, UiComponent>("Graphic")
        .Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Property("tint", &Graphic::tint)
        .Property("canvas", &Graphic::GetCanvas)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty);
    DescribeImages(registry);
    DescribeTexts(registry);
    registry.Component<Mask, UiComponent>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    registry.Component<RectMask, UiComponent>("RectMask");
    // ModifyMesh is pure, so no object of this class can exist by itself. It is described for the
    // sake of Shadow and Outline, which get "graphic" from it.
    registry.Class<MeshEffect, UiComponent>("MeshEffect")
        .Property("graphic", &MeshEffect::GetGraphic);
    registry.Component<Shadow, MeshEffect>("Shadow")
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
    // Adds no fields of its own to those described for Shadow.
    registry.Component<Outline, Shadow>("Outline");
}

}  // namespace tactics
