/*
 * Starts the tweens that scripts ask for: moves, scales, fades, colours, shakes, a material value,
 * sound volume and sliders. Most of it is one pattern: a tween is made on its target, then delay,
 * ease and loops are chained on, and a script callback may be hung on its end. The ease helpers
 * differ in which codes leave the tween's ease alone, so swapping them changes what callers get.
 * DoCameraUIMove alone keeps its tween, in cameraTween, and stops the previous one; the other
 * methods leave running tweens be.
 */
#include "frame/tools/tools.h"
#include "platform/audio/audio_source.h"
#include "platform/core/number.h"
#include "platform/render/material.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"

namespace tactics {

namespace {

// The ways the helpers treat an ease code; each is part of some helper's contract.

Tween EaseAlways(const Tween& tween, int code) {
    // The code is cast without a range check, so callers must pass a number that Ease knows.
    return tween.SetEase(static_cast<Ease>(code));
}

// Here -1 means "leave the ease as it is"; any other code is cast, other negative ones included.
Tween EaseUnlessMinusOne(const Tween& tween, int code) {
    return code == -1 ? tween : EaseAlways(tween, code);
}

// Wider than the one above: every negative code leaves the ease alone, so -2 is ignored here but
// cast there.
Tween EaseUnlessNegative(const Tween& tween, int code) {
    return code < 0 ? tween : EaseAlways(tween, code);
}

// Without isLoop both the count and the kind are ignored and the tween runs once.
Tween LoopedWhenAsked(const Tween& tween, bool isLoop, int loopCount, int loopType) {
    return isLoop ? tween.SetLoops(loopCount, static_cast<LoopKind>(loopType)) : tween;
}

/// The alpha of a graphic's colour.
Tween TweenFade(Graphic& graphic, float end, float seconds) {
    // Touches the alpha alone, so a colour change made meanwhile to red, green or blue survives.
    // The graphic is handed over as the tween's owner because both functions keep a reference to
    // it.
    return TweenValue(
        graphic, [&graphic] { return graphic.color.a; },
        [&graphic](float alpha) { graphic.color.a = alpha; }, end, seconds);
}

Tween TweenGroupFade(CanvasGroup& group, float end, float seconds) {
    return TweenValue(
        group, [&group] { return group.alpha; }, [&group](float alpha) { group.alpha = alpha; },
        end, seconds);
}

constexpr float kFadeLoopDelay = 1.5f;
constexpr float kSliderSeconds = 0.3f;

}  // namespace

// Despite its name, pSpeed is the duration of the move: a larger value makes it slower. The object
// jumps to pPosStart first, whatever its place was.
void Tools::DoMove(Handle<SceneObject> pGo, Vector3 pPosStart, Vector3 pPosEnd, float pSpeed,
                   bool pFinishReset, const LuaFunction& pFun) {
    SceneObject& object = *pGo;
    object.SetLocalPosition(pPosStart);
    TweenLocalMove(object, pPosEnd, pSpeed).OnComplete([&object, pPosStart, pFinishReset, pFun] {
        // The reset comes before the callback, so pFun already finds the object back at its start
        // and may move it again without being overruled.
        if (pFinishReset) {
            object.SetLocalPosition(pPosStart);
        }
        if (pFun) {
            pFun();
        }
    });
}

void Tools::DoImageAlpha(Handle<Image> image, float pFrom, float pTo, float pDuration) {
    // The tween starts from the alpha it finds, so pFrom has to be written before it.
    image->color.a = pFrom;
    TweenFade(*image, pTo, pDuration);
}

void Tools::DoImageAlphaCall(Handle<Image> image, float pFrom, float pTo, float pDuration,
                             const LuaFunction& pCallBack) {
    Image& shown = *image;
    shown.color.a = pFrom;
    TweenFade(shown, pTo, pDuration).OnComplete([&shown, pTo, pCallBack] {
        // Sets the exact end value before the script is told, so the callback does not see a
        // remainder of the fade.
        shown.color.a = pTo;
        pCallBack();
    });
}

void Tools::TweenDoLocalMoveX(Handle<SceneObject> obj, float targetPosX, float Duration,
                              int EaseType) {
    EaseUnlessMinusOne(TweenLocalMove(*obj, Axis::X, targetPosX, Duration), EaseType);
}

void Tools::TweenDoLocalMoveY(Handle<SceneObject> obj, float targetPosY, float Duration,
                              int EaseType) const {
    EaseUnlessMinusOne(TweenLocalMove(*obj, Axis::Y, targetPosY, Duration), EaseType);
}

// ScaleType picks the axis: 1, 2 and 3 scale x, y or z alone, each with its own target. Any other
// number than 1 to 4 does nothing. The ease code is always applied, so -1 has no special meaning
// here.
void Tools::UIDoLocalScale(Handle<SceneObject> obj, int ScaleType, float ScaleX, float ScaleY,
                           float ScaleZ, float /*Scale*/, float Duration, int EaseType) {
    SceneObject& object = *obj;
    switch (ScaleType) {
        case 1:
            EaseAlways(TweenScale(object, Axis::X, ScaleX, Duration), EaseType);
            break;
        case 2:
            EaseAlways(TweenScale(object, Axis::Y, ScaleY, Duration), EaseType);
            break;
        case 3:
            EaseAlways(TweenScale(object, Axis::Z, ScaleZ, Duration), EaseType);
            break;
        case 4:
            // All three axes go to ScaleX; ScaleY and ScaleZ are not read.
            EaseAlways(TweenScale(object, Vector3(ScaleX), Duration), EaseType);
            break;
        default:
            break;
    }
}

// Fades the group to 0 and back without end, after a first wait. No handle to the tween is kept or
// returned, so the caller gets no direct means to stop it.
void Tools::SetVoiceFadeLoop(Handle<SceneObject> _DebrisObj, float _Duration) {
    if (!_DebrisObj) {
        return;
    }
    TweenGroupFade(*_DebrisObj->GetComponent<CanvasGroup>(), 0, _Duration)
        .SetLoops(kEndlessLoops, LoopKind::Yoyo)
        .SetDelay(kFadeLoopDelay)
        .SetEase(Ease::InSine);
}

// Two endless fades with the same duration and delay run against each other: while the group goes
// to 0, the image goes to 1, and then both turn back. If the image starts at alpha 0, the one
// replaces the other. Changing the time of just one would let them drift apart.
void Tools::SetImageFadeLoop(Handle<SceneObject> _Group, Handle<SceneObject> _DebrisObj,
                             float _Duration, int _EaseType1, int _EaseType2) {
    if (!_Group || !_DebrisObj) {
        return;
    }
    CanvasGroup& group = *_Group->GetComponent<CanvasGroup>();
    Image& image = *_DebrisObj->GetComponent<Image>();
    EaseAlways(TweenGroupFade(group, 0, _Duration), _EaseType1)
        .SetLoops(kEndlessLoops, LoopKind::Yoyo)
        .SetDelay(kFadeLoopDelay);
    EaseAlways(TweenFade(image, 1, _Duration), _EaseType2)
        .SetLoops(kEndlessLoops, LoopKind::Yoyo)
        .SetDelay(kFadeLoopDelay);
}

void Tools::ScrollTweenY(Handle<SceneObject> Root, Handle<SceneObject> Scroll, float targetPosY,
                         float Duration, int EaseType) {
    const Handle<ScrollRect> scroll = Scroll->GetComponent<ScrollRect>();
    // Left on, the glide from an earlier drag would go on moving the content against the tween.
    scroll->inertia = false;
    EaseUnlessMinusOne(TweenLocalMove(*Root, Axis::Y, targetPosY, Duration), EaseType)
        .OnComplete([scroll] {
            // Vertical scrolling is on after the move even if it was off before; this method
            // itself does not switch it off.
            scroll->vertical = true;
            scroll->inertia = true;
        });
}

void Tools::ChapterMapTween(Handle<SceneObject> _MapObj, float _PosX, float _PosY, float _Duration,
                            int _EaseType, const LuaFunction& _LuaCallFunc) {
    if (!_MapObj) {
        return;
    }
    // The map keeps its own depth; only x and y are led to the given place. DoPosMove, in
    // contrast, takes z to 0.
    const Vector3 end(_PosX, _PosY, _MapObj->LocalPosition().z);
    EaseAlways(TweenLocalMove(*_MapObj, end, _Duration), _EaseType).OnComplete([_LuaCallFunc] {
        if (_LuaCallFunc) {
            _LuaCallFunc();
        }
    });
}

void Tools::DoCameraUIMove(Handle<SceneObject> transform, Vector3 end, float moveTime, float delay,
                           int ease, bool isLoop, int loopCount, int loopType) {
    // One move at a time: a second tween on the same object would fight the first over its
    // position. The slot is shared by all objects, so a call for another object stops the earlier
    // move as well, wherever it has got to.
    cameraTween.Kill();
    cameraTween =
        LoopedWhenAsked(EaseAlways(TweenLocalMove(*transform, end, moveTime).SetDelay(delay), ease),
                        isLoop, loopCount, loopType);
}

// Fades from the group's present alpha. Another fade still running on the group is not stopped
// first.
void Tools::DoGroupFade(Handle<CanvasGroup> group, float end, float time, float delay, int ease,
                        bool isLoop, int loopCount, int loopType) {
    LoopedWhenAsked(EaseAlways(TweenGroupFade(*group, end, time).SetDelay(delay), ease), isLoop,
                    loopCount, loopType);
}

// The whole colour is tweened, alpha included. A string that cannot be read leads to white,
// through GetPColor.
void Tools::DoPColor(Handle<Image> image, std::string_view col, float pTime, int ease) {
    Image& shown = *image;
    EaseUnlessNegative(TweenValue(
                           shown, [&shown] { return shown.color; },
                           [&shown](Color color) { shown.color = color; }, GetPColor(col), pTime),
                       ease);
}

// The target is a local position with z at 0, so an object with another depth slides to 0 along
// the way.
void Tools::DoPosMove(Handle<SceneObject> transform, float endX, float endY, float moveTime,
                      float delay, int ease, bool isLoop, int loopCount, int loopType) {
    LoopedWhenAsked(
        EaseAlways(TweenLocalMove(*transform, Vector3(endX, endY, 0), moveTime).SetDelay(delay),
                   ease),
        isLoop, loopCount, loopType);
}

// The z scale is led to 1 whatever it was; endX and endY are the targets for the other two axes.
void Tools::DoPScale(Handle<SceneObject> transform, float endX, float endY, float time, float delay,
                     int ease, bool isLoop, int loopCount, int loopType) {
    LoopedWhenAsked(
        EaseAlways(TweenScale(*transform, Vector3(endX, endY, 1), time).SetDelay(delay), ease),
        isLoop, loopCount, loopType);
}

void Tools::DoPFade(Handle<Image> image, float end, float time, float delay, int ease, bool isLoop,
                    int loopCount, int loopType, const LuaFunction& cell) {
    // The callback waits for the whole tween, all loops included. With endless loops there is no
    // completion, and `cell` is not called.
    LoopedWhenAsked(EaseAlways(TweenFade(*image, end, time).SetDelay(delay), ease), isLoop,
                    loopCount, loopType)
        .OnComplete([cell] {
            if (cell) {
                cell();
            }
        });
}

void Tools::DoPRFade(Handle<RawImage> image, float end, float time, float delay, int ease,
                     bool isLoop, int loopCount, int loopType) {
    LoopedWhenAsked(EaseAlways(TweenFade(*image, end, time).SetDelay(delay), ease), isLoop,
                    loopCount, loopType);
}

// Runs from `start`, not from the value the material holds. The name is copied into the function,
// as the argument may be gone by the time the later frames use it.
void Tools::DoPMaterial(Ref<Material> material, const std::string& name, float start, float end,
                        float time, float delay, int ease, bool isLoop, int loopCount,
                        int loopType) {
    Material& changed = *material;
    const Tween tween = TweenNumber(changed, start, end, time, [&changed, name](float value) {
        changed.SetFloat(name, value);
    });
    LoopedWhenAsked(EaseAlways(tween.SetDelay(delay), ease), isLoop, loopCount, loopType);
}

// An anchored position has two axes, so the third coordinate is ignored.
void Tools::DoPAnchorPos(Handle<RectTransform> rt, float x, float y, float /*z*/, float pTime,
                         int ease) {
    RectTransform& moved = *rt;
    EaseUnlessNegative(TweenProperty(moved, &RectTransform::AnchoredPosition,
                                     &RectTransform::SetAnchoredPosition, Vector2(x, y), pTime),
                       ease);
}

void Tools::DoPAudioFade(Handle<AudioSource> auds, float fade, float fadeTime, float delay,
                         const LuaFunction& callBack) {
    AudioSource& source = *auds;
    // The callback hangs on the kill and not on completion, so a fade that is stopped early
    // reports too. It gets the source, which lets one script function serve several.
    TweenProperty(source, &AudioSource::Volume, &AudioSource::SetVolume, fade, fadeTime)
        .SetDelay(delay)
        .OnKill([auds, callBack] { callBack(auds); });
}

// Shakes x and y by up to `range` and leaves z alone. With time 0.5, range 10 and rate 20 it lasts
// half a second and dies away towards the end. A time of exactly -1 asks for a shake without end;
// other negative times are passed on as they are.
void Tools::DoPShakePos(Handle<SceneObject> transform, float time, float range, float rate,
                        float delay) {
    constexpr float kEndlessShakeSeconds = 3600;
    const bool isEndless = time == -1;
    // The endless shake is a long one that repeats. It must not fade out, or it would weaken over
    // the hour and jump back to full strength at each repeat.
    const Shake shake{
        .strength = Vector3(range, range, 0),
        .vibrato = ToInt(rate),
        .randomness = 90,
        .fadesOut = !isEndless,
    };
    const Tween tween =
        TweenShakePosition(*transform, isEndless ? kEndlessShakeSeconds : time, shake)
            .SetDelay(delay)
            .SetEase(Ease::Linear);
    if (isEndless) {
        tween.SetLoops(kEndlessLoops);
    }
}

// The rate is held to 0 to 1 first, so 1.3 runs to 1. A slider already at the goal is set directly
// and gets no tween.
void Tools::SetSliderValue(Handle<SceneObject> Img, float Rate) {
    Slider& slider = *Img->GetComponent<Slider>();
    const float goal = Clamp01(Rate);
    if (goal == slider.Value()) {
        slider.SetValue(goal);
        return;
    }
    TweenProperty(slider, &Slider::Value, &Slider::SetValue, goal, kSliderSeconds);
}

}  // namespace tactics
