#include "frame/tools/tools.h"
#include "platform/core/error.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"

namespace tactics {

namespace {

constexpr int kPlotSide = 2048;
constexpr int kPlotBoxWidth = 1920;
constexpr int kPlotBoxHeight = 1080;

Camera& CameraOnOrBelow(SceneObject& object) {
    return *object.GetComponentInChildren<Camera>();
}

}  // namespace

void Tools::SetPlotRT(Handle<SceneObject> obj, Handle<RawImage> view, int layer) {
    Camera& camera = CameraOnOrBelow(*obj);
    RawImage& shown = *view;
    // Held only by the camera and the view, so it goes with them.
    const Ref<RenderTexture> texture = New<RenderTexture>(kPlotSide, kPlotSide);
    camera.targetTexture = texture;
    camera.cullingMask = LayerBit(layer & (kLayerCount - 1));
    shown.texture = texture;
    shown.SetNativeSize();
}

void Tools::SetPlotBoxRT(Handle<SceneObject> obj, Handle<RawImage> view, int /*layer*/) {
    Camera& camera = CameraOnOrBelow(*obj);
    RawImage& shown = *view;
    if (!plotBox) {
        plotBox = New<RenderTexture>(kPlotBoxWidth, kPlotBoxHeight);
        plotBox->filter = TextureFilter::Bilinear;
        plotBox->wrap = TextureWrap::Clamp;
    }
    camera.targetTexture = plotBox;
    shown.texture = plotBox;
}

void Tools::SetPlotAnchor(Handle<SceneObject> dramaObj, Handle<Text> text_Content, int textAnchor) {
    if (textAnchor < 0 || textAnchor > static_cast<int>(Alignment::BottomRight)) {
        throw Error("{} is no text alignment; they run from 0 to 8", textAnchor);
    }
    RectTransform& drama = *dramaObj->GetComponent<RectTransform>();
    drama.SetAnchors(Vector2(0), Vector2(1));
    drama.SetOffsets(Vector2(0), Vector2(0));

    // Inset 60 with size -120 from the left, and 40 with size -80 from the top; then the
    // anchors stretch, leaving those margins all round.
    Text& text = *text_Content;
    RectTransform& area = *text.Owner().GetComponent<RectTransform>();
    const Vector2 pivot = area.Pivot();
    area.SetAnchors(Vector2(0), Vector2(1));
    area.SetSizeDelta(Vector2(-120, -80));
    area.SetAnchoredPosition(Vector2(60 - 120 * pivot.x, -(40 - 80 * (1 - pivot.y))));
    text.alignment = static_cast<Alignment>(textAnchor);
}

}  // namespace tactics
