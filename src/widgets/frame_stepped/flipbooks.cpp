/*
 * Drives greying, material values and picture sequences from the callbacks of their components.
 * The two list players share one stepping helper and keep a float index between frames, while the
 * sprite sheet and the numbered textures keep time by themselves. The sheet player waits for
 * reStart, which sizes its cells and starts its delay, before timed playing begins; the numbered
 * player idles until it has a material.
 */
#include <cmath>
#include <string>

#include "frame/content/resources.h"
#include "frame/tools/tools.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/reflect/class_info.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"
#include "widgets/frame_stepped/stepped.h"

namespace tactics {
namespace {

/// Steps the index of a flip-book of `count` pictures by `speed` a second and returns the picture
/// to show. It turns back to 0 on reaching the last, which therefore never shows.
std::optional<int> StepFlipbook(float& index, int count, float speed) {
    if (count == 0) {
        return std::nullopt;
    }
    // With 4 pictures this is 3, so at a speed of 2 pictures 0, 1 and 2 each show for half a
    // second and the round takes 1.5 seconds. A single picture gives 0, and the index then stays
    // at 0.
    const auto last = static_cast<float>(count - 1);
    if (index < last) {
        index += Time::Delta() * speed;
    }
    if (index >= last) {
        index = 0;
    }
    // A negative speed drives the index below 0, where the floor would be no valid place in the
    // list; the clamp holds picture 0.
    return std::clamp(FloorToInt(index), 0, count - 1);
}

/// The grey effect's class, which the UI shader effects describe.
const ClassInfo* GreyEffect() {
    // The result is null when the class is unknown, so callers must test it. Grey does its own
    // lookup without logging, which keeps the error to the wake.
    const ClassInfo* grey = FindClass("UIFX_Gray");
    if (!grey) {
        LogError("没有灰色效果组件 UIFX_Gray");
    }
    return grey;
}

}  // namespace

void UIDissovle2::Begin() {
    lerpNUM = StartNum;
    Show();
    islerp = true;
}

void UIDissovle2::OnStep() {
    if (islerp) {
        // The step is a share of what is left, not of the whole way, so the value slows as it
        // nears the end. From 0 to 1 with `time` 2 and frames of 0.1 s, it goes 0.2, then 0.36.
        lerpNUM = Lerp(lerpNUM, EndNum, time * Time::Delta());
        Show();
    }
}

void UIDissovle2::Show() const {
    // An image without a material of its own draws with the built-in one, which is left alone:
    // every plain graphic draws with it, and a value set there would reach them all.
    if (img && img->material) {
        img->material->SetFloat(RootName, lerpNUM);
    }
}

// Attaches the effect that Grey later switches. An object put in the list after this gets none
// here, and Grey passes over it unless it already carries one.
void CollectGray::OnWake() {
    if (const ClassInfo* grey = GreyEffect()) {
        for (const Handle<SceneObject>& object : grayObj) {
            if (object) {
                object->AddComponentOfClass(*grey);
            }
        }
    }
}

void CollectGray::Grey(bool on) const {
    const ClassInfo* grey = FindClass("UIFX_Gray");
    for (const Handle<SceneObject>& object : grayObj) {
        if (const Handle<Component> effect =
                object && grey ? object->GetComponentOfClass(*grey) : nullptr) {
            effect->SetEnabled(on);
        }
    }
}

void CollectGray::OnEnable() {
    Grey(true);
    // Appended at every enable, so a disable gives the texts their colours of the first one.
    const Color grey = ExtensionColor::SetColorHexToRGBA(kWhite, "d0d0d0FF");
    for (const Handle<Text>& text : grayText) {
        // An empty slot still adds a colour, because OnDisable pairs colours and texts by index.
        colors.Add(text ? text->color : kWhite);
        if (text) {
            text->color = grey;
        }
    }
}

void CollectGray::OnDisable() {
    Grey(false);
    for (int i = 0; i < grayText.Count() && i < colors.Count(); ++i) {
        if (const Handle<Text> text = grayText[i]) {
            text->color = colors[i];
        }
    }
}

// Looks for a canvas on the direct parent alone. Switching it to the main camera changes how the
// whole canvas is drawn, not just this image.
void FlashImg::OnStart() {
    const Handle<SceneObject> parent = Owner().Parent();
    parentCanvas = parent ? parent->GetComponent<Canvas>() : nullptr;
    if (parentCanvas) {
        parentCanvas->renderMode = RenderMode::Camera;
        parentCanvas->worldCamera = Tools::GetMainCamera();
    }
    img = Owner().GetComponent<Image>();
    temp_Index = 0;
}

void FlashImg::OnStep() {
    // The index is stepped before the image is tested, so time runs on even without an image. An
    // empty list gives no picture and leaves the sprite as it is.
    if (const std::optional<int> shown = StepFlipbook(temp_Index, SprList.Count(), Ani_Speed);
        shown && img) {
        img->sprite = SprList[*shown];
    }
}

void ImgListPlay::OnStart() {
    render = Owner().GetComponent<MeshRenderer>();
    temp_Index = 0;
}

void ImgListPlay::OnStep() {
    if (const std::optional<int> shown = StepFlipbook(temp_Index, TextureList.Count(), Ani_Speed);
        shown && render) {
        render->GetMaterial()->SetTexture(Root_Name, TextureList[*shown]);
    }
}

Handle<Renderer> AnimPic::render() {
    // A flag of its own, rather than a test for null, keeps an object without a renderer from
    // being searched at every call. A renderer added after the first call is not noticed.
    if (!hasLookedUp_) {
        hasLookedUp_ = true;
        _render = Owner().GetComponent<Renderer>();
    }
    return _render;
}

void AnimPic::Show(bool shown) {
    if (const Handle<Renderer> renderer = render()) {
        renderer->SetEnabled(shown);
    }
}

// Texture offsets count from the bottom, so the top row starts at 1 - deltaY. A sheet of 4 by 2
// has cells of 0.25 by 0.5, starts at (0, 0.5) and counts 8 cells.
void AnimPic::SetSheet() {
    deltaX = 1.0f / static_cast<float>(Columns());
    deltaY = 1.0f / static_cast<float>(Rows());
    countMax = WrapMul(Columns(), Rows());
    if (const Handle<Renderer> renderer = render()) {
        const Ref<Material> material = renderer->GetMaterial();
        material->SetTextureScale(kMainTexture, {deltaX, deltaY});
        material->SetTextureOffset(kMainTexture, {0, 1 - deltaY});
    }
}

void AnimPic::ShowCell(int cell) {
    if (const Handle<Renderer> renderer = render()) {
        // On a sheet of 4 by 2, cell 5 is column 1 of row 1, which gives the offset (0.25, 0).
        const int column = cell % Columns();
        const int row = cell / Columns();
        renderer->GetMaterial()->SetTextureOffset(
            kMainTexture,
            {deltaX * static_cast<float>(column), 1 - deltaY * static_cast<float>(row) - deltaY});
    }
}

void AnimPic::reStart() {
    isStarted = true;
    IntervalTime = std::max(IntervalTime, 0.0f);
    DelayTime = std::max(DelayTime, 0.0f);
    Show(false);
    SetSheet();
    // Both the delay and the first interval run from this moment. With a delay of 0.5 and an
    // interval of 0.033, the step that shows the renderer also makes the first timed advance.
    lastUpdateTime = Time::Now();
    isDelayed = false;
}

void AnimPic::ApplyCount() {
    // Only a change of the integer part counts, so that the timed advance is not undone.
    const int whole = ToInt(std::trunc(Count));
    // Before any value has been seen, Count is compared with the current cell; afterwards, with
    // its own last value. If Count stays at 3 while timing moves the cell on to 5, nothing changes
    // here.
    const bool changed = seenCount_ ? whole != *seenCount_ : whole != _count;
    seenCount_ = whole;
    if (!changed) {
        return;
    }
    _count = whole;
    // This has to precede ShowCell, which multiplies by the cell sizes worked out here.
    SetSheet();
    ShowCell(_count);
}

void AnimPic::OnStep() {
    ApplyCount();
    if (!isStarted) {
        return;
    }
    const float now = Time::Now();
    if (!isDelayed) {
        if (now < lastUpdateTime + DelayTime) {
            return;
        }
        Show(true);
        isDelayed = true;
    }
    if (now < lastUpdateTime + IntervalTime) {
        return;
    }
    // With 8 cells a loop plays 0 to 6, since the count turns back to 0 on reaching 7, before
    // drawing. Without a loop the renderer is hidden at that point and playing ends.
    if (_count == WrapSub(countMax, 1)) {
        if (isLoop) {
            _count = 0;
        } else {
            Show(false);
            isStarted = false;
        }
    }
    ShowCell(_count);
    _count = WrapAdd(_count, 1);
    // Time beyond the interval is dropped, so a slow frame delays the sequence instead of skipping
    // cells.
    lastUpdateTime = now;
}

void TextureAnimation::SetMaterialAnimation(Ref<Material> _mat, const std::string& texturePath,
                                            float speed) {
    animSpeed = speed;
    mat = std::move(_mat);
    List<Ref<Texture>> delivered;
    for (int n = 1; n <= 15; ++n) {
        CMgrRes::Instance().LoadTexture(
            texturePath + std::to_string(n) + ".png",
            [&delivered](Ref<Texture> texture) { delivered.Add(std::move(texture)); });
    }
    textureArray = delivered;
    // A speed of 0 makes the interval infinite; the timer then never passes it and the picture
    // stays.
    animTimeInterval = 1 / animSpeed;
    animLength = textureArray.Count();
}

void TextureAnimation::OnStep() {
    if (!mat) {
        return;
    }
    animTimer += Time::Delta();
    if (animTimer <= animTimeInterval) {
        return;
    }
    // The excess is carried over, unlike in AnimPic: an interval of 0.1 and a timer of 0.13 leave
    // 0.03 for the next picture.
    animTimer -= animTimeInterval;
    // Guards the index below, as the length and the list are separate public members.
    if (animLength <= 0 || animLength > textureArray.Count()) {
        return;
    }
    // The index moves before drawing, so a fresh animation begins with the second texture; of 15,
    // index 14 is followed by 0.
    frameIndex = Remainder(WrapAdd(frameIndex, 1), animLength);
    if (const Ref<Texture>& texture = textureArray[frameIndex]) {
        mat->SetTexture(kMainTexture, texture);
    }
}

}  // namespace tactics
