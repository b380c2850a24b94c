#pragma once

#include "platform/ui/controls/slider.h"

namespace tactics {

/// What happens when the content is pulled past its edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Lets the pointer drag a content larger than its viewport, which should cut it off with a mask.
/// The content's parent is the viewport.
class ScrollRect : public UiComponent, public DragHandler, public ScrollHandler {
public:
    Handle<RectTransform> content;
    /// None means the scroll view's own rectangle.
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds, roughly, that an elastic content takes to come back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that a flung content keeps after a second.
    float decelerationRate = 0.135f;
    /// Units a notch of the wheel.
    float scrollSensitivity = 1;
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    /// Of the content, in units a second.
    Vector2 velocity{0};
    SignalRef<Vector2> onValueChanged = New<Signal<Vector2>>();

    void OnDisable() override;
    void OnLateStep() override;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// (0, 0) shows the bottom left of the content, (1, 1) its top right.
    virtual Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAlong(kHorizontal, x); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAlong(kVertical, y); }
    void StopMovement() { velocity = Vector2(0); }
    bool IsDragging() const { return isDragging_; }

protected:
    RectTransform& View() const { return viewport ? *viewport : Rectangle(); }
    /// The content's box in the viewport's space.
    Rect ContentBounds() const;
    /// How far the content must move to fill the view, were it moved by `delta` first.
    Vector2 OffsetToFit(Vector2 delta) const;
    void MoveContentTo(Vector2 anchoredPosition);
    /// Moves the content and everything that remembers where it was, as if it had always been
    /// there: for a content that changes what it holds while it moves.
    void ShiftContent(Vector2 delta);
    bool MovesAlong(int axis) const { return axis == kHorizontal ? horizontal : vertical; }

    virtual void SetNormalizedAlong(int axis, float fraction);
    /// The share of the content that the view shows, for the scroll bar's handle.
    virtual float ViewShare(int axis) const;
    /// Where an elastic content that went past its edge comes back to: `target` fits the view.
    virtual float ElasticTarget(int /*axis*/, float target) { return target; }
    /// How far a flung content moves in this step, its `velocity` already slowed down.
    virtual float InertialMove(int axis, float position, float& velocity, float step);

private:
    void SyncScrollbars();

    bool isDragging_ = false;
    Vector2 pointerStart_{0};  // in the viewport's space
    Vector2 contentStart_{0};
    Vector2 lastContentPosition_{0};
    std::optional<Vector2> reported_;
    std::optional<float> barValues_[2];  // as last given to the scroll bars
};

}  // namespace tactics
