#include "frame/tools/tools.h"
#include "platform/animation/skeleton_components.h"
#include "platform/audio/audio_source.h"
#include "platform/core/error.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/tween/tweens.h"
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
    // A number outside 0 to 8 names no alignment. Stored, the text would report it and be laid
    // out at a place that nobody asked for, so it is refused before anything moves.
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

void Tools::SetPAnalysis(Handle<AudioSource> ads, Handle<SceneObject> rtObj,
                         const std::string& lowName, const std::string& highName) {
    AudioSource& source = *ads;
    Handle<Component> figure = rtObj->GetComponentInChildren<SkeletonAnimation>();
    if (!figure) {
        figure = rtObj->GetComponentInChildren<SkeletonGraphic>();
    }
    if (!figure || !dynamic_cast<SkeletonFigure&>(*figure).IsValid()) {
        throw Error("\"{}\" has no skeleton to answer its sound", rtObj->Name());
    }
    struct Watch {
        std::vector<float> bins = std::vector<float>(128);
        bool isHeard = false;
        Tween each;  // the frame step itself, which ends when the figure goes
    };
    const auto watch = std::make_shared<Watch>();
    const auto look = [ads, figure, lowName, highName, watch] {
        if (!figure) {
            watch->each.Kill();
            return;
        }
        ads->GetSpectrum(watch->bins, 1);
        float least = 0;
        float most = 0;
        for (const float bin : watch->bins) {
            least = std::min(least, bin);
            most = std::max(most, bin);
        }
        const bool isHeard = most - least > 0.001f;
        if (isHeard == watch->isHeard) {
            return;
        }
        watch->isHeard = isHeard;
        dynamic_cast<SkeletonFigure&>(*figure).GetState()->SetAnimation(
            0, isHeard ? lowName : highName, true);
    };
    // It belongs to the source, so it also ends with that.
    watch->each = TweenNothing(source, 0).SetLoops(kEndlessLoops).OnUpdate(look);
}

}  // namespace tactics
