/*
 * Turns pointer state into the look of a control, and clicks or submits into a button's signal.
 * The pointer handlers only set flags; OnRefresh reads them together with IsInteractable and hands
 * the chosen colour or sprite to FadeTo or ShowSprite. Both compare it with what they last set, so
 * a refresh without a change neither restarts a fade nor writes the sprite again.
 */
#include "platform/ui/controls/selectable.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/graphics/image.h"

namespace tactics {

void Selectable::OnWake() {
    if (!targetGraphic) {
        targetGraphic = Owner().GetComponent<Graphic>();
    }
}

void Selectable::OnDisable() {
    UiComponent::OnDisable();
    isPointedAt_ = isPressed_ = false;
    ShowSprite(nullptr);
    // The tint goes back to white only if a fade goal was set; one that FadeTo never touched stays
    // as it is.
    if (std::exchange(fadeGoal_, std::nullopt) && targetGraphic) {
        targetGraphic->tint = kWhite;
    }
}

void Selectable::OnRefresh() {
    if (transition == Transition::None || !targetGraphic) {
        return;
    }
    // Disabled outranks pressed, and pressed outranks highlighted.
    const auto byState = [this](const auto& normal, const auto& highlighted, const auto& pressed,
                                const auto& disabled) {
        return !IsInteractable() ? disabled
               : isPressed_      ? pressed
               : isPointedAt_    ? highlighted
                                 : normal;
    };
    if (transition == Transition::SpriteSwap) {
        ShowSprite(byState(Ref<Sprite>(), highlightedSprite, pressedSprite, disabledSprite));
    } else {
        FadeTo(byState(normalColor, highlightedColor, pressedColor, disabledColor));
    }
}

void Selectable::FadeTo(Color color) {
    if (fadeGoal_ != color) {
        // The first goal is its own start, so that colour shows at once. A goal changed in
        // mid-fade starts from the tint reached so far, without a jump.
        fadeStart_ = fadeGoal_ ? targetGraphic->tint : color;
        fadeGoal_ = color;
        fadeStartTime_ = Time::Real();
    }
    const float elapsed = Time::Real() - fadeStartTime_;
    targetGraphic->tint =
        elapsed < fadeDuration ? Lerp(fadeStart_, color, elapsed / fadeDuration) : color;
}

void Selectable::ShowSprite(const Ref<Sprite>& sprite) {
    const Handle<Image> image = targetGraphic.As<Image>();
    if (image && Update(shownSprite_, sprite)) {
        image->overrideSprite = sprite;
    }
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(&Owner()).interactable;
}

void Selectable::Select() {
    if (const Handle<EventSystem> events = EventSystem::Current()) {
        events->SetSelected(Owner());
    }
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        Raise(onClick);
    }
}

void Button::OnSubmit() {
    if (IsInteractable()) {
        Raise(onClick);
    }
}

}  // namespace tactics
