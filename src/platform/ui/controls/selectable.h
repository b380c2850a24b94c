#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/events/pointer.h"
#include "platform/ui/events/signal.h"
#include "platform/ui/graphics/graphic.h"

namespace tactics {

enum class Transition { None, ColorTint, SpriteSwap };

/// A control: shows on its target graphic whether it is pointed at, pressed or switched off.
class Selectable : public UiComponent,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectionHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    /// The object's own graphic, unless one is set by the time it wakes.
    Handle<Graphic> targetGraphic;

    Color normalColor = kWhite;
    Color highlightedColor{0.94f, 0.94f, 0.94f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// In real seconds.
    float fadeDuration = 0.1f;

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;

    void OnWake() override;
    void OnDisable() override;
    void OnRefresh() override;

    void OnPointerEnter(const PointerEvent& /*event*/) override { isPointedAt_ = true; }
    void OnPointerExit(const PointerEvent& /*event*/) override { isPointedAt_ = false; }
    void OnPointerDown(const PointerEvent& event) override { isPressed_ |= event.IsPrimary(); }
    void OnPointerUp(const PointerEvent& event) override { isPressed_ &= !event.IsPrimary(); }

    /// It is running, and neither it nor a canvas group says no.
    bool IsInteractable() const;
    /// Gives it the keyboard.
    void Select();

protected:
    bool Accepts(const PointerEvent& event) const { return event.IsPrimary() && IsInteractable(); }

private:
    void FadeTo(Color color);
    void ShowSprite(const Ref<Sprite>& sprite);

    bool isPointedAt_ = false;
    bool isPressed_ = false;
    Ref<Sprite> shownSprite_;
    std::optional<Color> fadeGoal_;  // none while the tint is not this control's doing
    Color fadeStart_;
    float fadeStartTime_ = 0;
};

class Button : public Selectable, public PointerClickHandler {
public:
    SignalRef<> onClick = New<Signal<>>();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
};

}  // namespace tactics
