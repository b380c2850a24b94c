/*
 * Plays the entrance effects of UI objects: fades, moves, scales and colour changes started from
 * the wake and enable hooks. UIDoTweenVisible first forces its start state with a zero-length
 * tween, whose completion starts the main one; the simpler components set their start directly or
 * leave it as it is. UIHidToShow gathers the images of its subtree once and replays their colours
 * from two parallel lists. Delayed callbacks go through handles, so a component or graphic
 * destroyed meanwhile is skipped.
 */
#include <fmt/format.h>

#include <optional>

#include "frame/timers/timer_manager.h"
#include "platform/ui/graphics/image.h"
#include "widgets/tweened/fades.h"
#include "widgets/tweened/tweened.h"

namespace tactics {
namespace {

/// What a move or scale kind of UIDoTweenVisible drives: all three axes, or one.
struct Placement {
    bool scales = false;
    std::optional<Axis> axis;
};

std::optional<Placement> PlacementOf(DoTweenVisible type) {
    const int kind = static_cast<int>(type);
    if (kind < static_cast<int>(DoTweenVisible::LocalMove) ||
        kind > static_cast<int>(DoTweenVisible::LocalScaleZ)) {
        return std::nullopt;
    }
    constexpr std::optional<Axis> kAxes[] = {std::nullopt, Axis::X, Axis::Y, Axis::Z};
    // Relies on the kinds lying in groups of four, in the order all axes, X, Y, Z, each group
    // starting one above a multiple of four. A kind of value 6 gives (6 - 1) % 4 = 1, so Axis::X.
    return Placement{kind >= static_cast<int>(DoTweenVisible::LocalScale), kAxes[(kind - 1) % 4]};
}

Tween TweenPlacement(SceneObject& object, Placement placement, Vector3 end, float seconds) {
    if (placement.axis) {
        const float value = end[static_cast<int>(*placement.axis)];
        return placement.scales ? TweenScale(object, *placement.axis, value, seconds)
                                : TweenLocalMove(object, *placement.axis, value, seconds);
    }
    return placement.scales ? TweenScale(object, end, seconds)
                            : TweenLocalMove(object, end, seconds);
}

/// Depth first, each object before its children.
template <class Visit>
void WalkTree(SceneObject& object, const Visit& visit) {
    visit(object);
    for (const Handle<SceneObject>& child : object.Children()) {
        if (child) {
            WalkTree(*child, visit);
        }
    }
}

}  // namespace

void UIDoTweenVisible::OnEnable() {
    SceneObject& object = Owner();
    Tween start;
    if (CurDoTweenType == DoTweenVisible::DoFade) {
        start = TweenFade(*object.GetOrAddComponent<CanvasGroup>(), StartAlpha, 0);
    } else if (const std::optional<Placement> placement = PlacementOf(CurDoTweenType)) {
        // No axis is passed, so even a one-axis kind is put at its start on all three; StartMain
        // then drives the chosen axis and leaves the other two at the start values.
        start = TweenPlacement(object, {placement->scales, std::nullopt},
                               placement->scales ? StartScale : StartPos, 0);
    } else {
        return;
    }
    // The zero-length tween acts as a delayed assignment: after Delay the start state is applied
    // and StartMain follows.
    start.SetDelay(Delay).OnComplete(WhileAlive(this, &UIDoTweenVisible::StartMain));
}

void UIDoTweenVisible::StartMain() {
    Tween main;
    if (CurDoTweenType == DoTweenVisible::DoFade) {
        main = TweenFade(*Owner().GetOrAddComponent<CanvasGroup>(), EndAlpha, Duration);
    } else if (const std::optional<Placement> placement = PlacementOf(CurDoTweenType)) {
        main = TweenPlacement(Owner(), *placement, placement->scales ? EndScale : EndPos, Duration);
    } else {
        return;
    }
    if (EaseType != Ease::Unset) {
        main.SetEase(EaseType);
    } else {
        main.SetCurve(EaseCurve);
    }
    if (LoopTimes != 0) {
        main.SetLoops(LoopTimes, CurLoopType);
    }
    if (AutoKill) {
        main.SetAutoKill(true);
    }
    CurTween = main;
}

void UIDoTweenVisible::OnDisable() {
    if (KillAtDisable) {
        CurTween.Kill();
    }
}

void UIDoTweenVisable::OnDisable() {
    if (AutoKill) {
        KillTweens(Owner());
    }
}

void UIDoTweenLocal::OnWake() {
    if (CurMoveForward == DotweenLocalMoveForward::None) {
        return;
    }
    const auto axis = static_cast<Axis>(static_cast<int>(CurMoveForward) - 1);
    Vector3 position = Owner().LocalPosition();
    // The current position is the target, so it is read before StarPos overwrites it. With x at
    // 200 and StarPos at -500, the object jumps to -500 and slides back to 200.
    const float end = position[static_cast<int>(axis)];
    position[static_cast<int>(axis)] = StarPos;
    Owner().SetLocalPosition(position);
    TweenLocalMove(Owner(), axis, end, Duration).SetEase(Ease::OutExpo);
}

void UIDofade::OnEnable() {
    Tempcanvas = Owner().GetOrAddComponent<CanvasGroup>();
    TweenFade(*Tempcanvas, EndAlpha, Duration).SetDelay(DelayTime);
}

void UIDofade::OnDisable() {
    Tempcanvas = Owner().GetOrAddComponent<CanvasGroup>();
    KillTweens(*Tempcanvas);
}

void TwEnable::OnWake() {
    image = Owner().GetComponent<Graphic>();
}

void TwEnable::OnEnable() {
    if (!image) {
        return;
    }
    image->color.a = 0;
    const Handle<Graphic> graphic = image;
    // Copied, so that the delayed callback needs only the graphic and does not touch this
    // component.
    const float alpha = alhpa;
    CMgrTimer::Instance().AddDelay(
        fmt::format("delay_Auto_Alpha{}", InstanceId()), 0.12f,
        [graphic, alpha] {
            if (graphic) {
                TweenFade(*graphic, alpha, 0.35f);
            }
        },
        &Owner());
}

void FadeIn::OnWake() {
    graphic = Owner().GetComponent<Graphic>();
    if (graphic) {
        oldColor = graphic->color;
    }
}

void FadeIn::OnEnable() {
    if (!graphic) {
        return;
    }
    graphic->color.a = 0;
    CMgrTimer::Instance().AddNextFrame(
        [shown = Handle<FadeIn>(this)] {
            // Restores the whole colour one frame later, without a tween; oldColor was taken on
            // waking, before OnEnable zeroed the alpha.
            if (shown && shown->graphic) {
                shown->graphic->color = shown->oldColor;
            }
        },
        &Owner());
}

void UIHidToShow::OnWake() {
    // With MgtContrle set, both hooks stay idle and another caller has to start the effect through
    // PlayTween.
    if (!MgtContrle) {
        MyInit();
    }
}

void UIHidToShow::OnEnable() {
    if (!MgtContrle) {
        PlayTween();
    }
}

void UIHidToShow::MyInit() {
    if (initOnce) {
        return;
    }
    initOnce = true;
    // Fixed at the first call: a later change of IsPlayForworld no longer alters the direction.
    realplayForWorld = IsPlayForworld;
    WalkTree(Owner(), [this](SceneObject& object) {
        const Handle<Image> image = object.GetComponent<Image>();
        if (!image) {
            return;
        }
        // The colour is stored before Play, which may overwrite it with FromColor. Both lists grow
        // together, so an index names the same image in each.
        colors.Add(image->color);
        Play(*image, image->color);
        Images.Add(image);
    });
}

void UIHidToShow::PlayTween() {
    MyInit();
    for (int i = 0; i < Images.Count() && i < colors.Count(); ++i) {
        if (const Handle<Image> image = Images[i]) {
            Play(*image, colors[i]);
        }
    }
}

void UIHidToShow::PlayTweenBack() {
    for (int i = 0; i < Images.Count() && i < colors.Count(); ++i) {
        if (const Handle<Image> image = Images[i]) {
            image->color = colors[i];
        }
    }
}

// With realplayForWorld the colour runs from FromColor to the image's own, otherwise from its own
// to FromColor; each direction has its own auto-kill flag.
void UIHidToShow::Play(Image& image, Color own) const {
    Tween tween;
    if (realplayForWorld) {
        image.color = FromColor;
        tween = TweenColor(image, own, duration).SetAutoKill(AoutPlay);
    } else {
        image.color = own;
        tween = TweenColor(image, FromColor, duration).SetAutoKill(autoKill);
    }
    tween.SetDelay(Delay).SetEase(EaseType).PlayForward();
}

}  // namespace tactics
