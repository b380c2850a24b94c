/*
 * Moves a content rectangle inside a view by drag, wheel, inertia and scroll bars. Input handlers
 * set the position or velocity; OnLateStep then applies elasticity or inertia, syncs the bars and
 * reports a changed position. OffsetToFit supplies the correction that brings the content back
 * within its limits, and the movement type decides how much of it is used. Code that moves the
 * content for its own bookkeeping must go through ShiftContent, so that a drag in progress stays
 * in step.
 */
#include "platform/ui/controls/scroll_rect.h"

#include "platform/scene/time.h"

namespace tactics {
namespace {

/// How far an elastic content goes for a pull of `overStretch` in a view of `viewSize`.
float RubberDelta(float overStretch, float viewSize) {
    if (!(viewSize > 0)) {
        return 0;
    }
    // Grows with the pull but stays below the view's size: in a view of 400, a pull of 400 gives
    // (1 - 1 / 1.55) * 400, about 142.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::OnDisable() {
    UiComponent::OnDisable();
    isDragging_ = false;
    velocity = Vector2(0);
}

Rect ScrollRect::ContentBounds() const {
    return content ? content->BoundsIn(View().Owner()) : View().GetRect();
}

Vector2 ScrollRect::OffsetToFit(Vector2 delta) const {
    const Rect view = View().GetRect();
    const Rect bounds = ContentBounds();
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    for (int axis : {kHorizontal, kVertical}) {
        if (!MovesAlong(axis)) {
            continue;
        }
        // `delta` is a move not yet made; the result is what must be added to it. In a view from 0
        // to 400, content that would span 10 to 810 gets -10.
        const float low = bounds.Min()[axis] + delta[axis];
        const float high = bounds.Max()[axis] + delta[axis];
        const float spare = view.Size()[axis] - bounds.Size()[axis];
        // A content smaller than the view keeps to the view's start: the top, or the left.
        if (spare > 0) {
            offset[axis] = axis == kVertical ? view.Max()[axis] - high : view.Min()[axis] - low;
        } else if (low > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - low;
        } else if (high < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - high;
        }
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    for (int axis : {kHorizontal, kVertical}) {
        // A locked axis, or a value that is not finite, keeps the content's present coordinate, so
        // bad arithmetic does not reach the transform.
        if (!MovesAlong(axis) || !std::isfinite(anchoredPosition[axis])) {
            anchoredPosition[axis] = content->AnchoredPosition()[axis];
        }
    }
    if (anchoredPosition != content->AnchoredPosition()) {
        content->SetAnchoredPosition(anchoredPosition);
    }
}

void ScrollRect::ShiftContent(Vector2 delta) {
    if (!content) {
        return;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    // The drag origin moves along, or the next OnDrag would undo the shift. The last position does
    // too, or OnLateStep would take the shift for drag speed.
    contentStart_ += delta;
    lastContentPosition_ += delta;
}

float ScrollRect::InertialMove(int /*axis*/, float /*position*/, float& velocity, float step) {
    // Decay alone would not bring the velocity to 0, so it is cut off below one unit a second. The
    // caller's value is changed through the reference.
    if (std::abs(velocity) < 1) {
        velocity = 0;
    }
    return velocity * step;
}

float ScrollRect::ViewShare(int axis) const {
    const float contentSize = ContentBounds().Size()[axis];
    return contentSize > 0 ? View().GetRect().Size()[axis] / contentSize : 1;
}

void ScrollRect::OnPotentialDrag(const PointerEvent& /*event*/) {
    velocity = Vector2(0);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // Measured from where the pointer was pressed, so the distance it covered before the drag was
    // recognised counts as well.
    const std::optional<Vector2> local = View().ScreenToLocal(event.pressPosition, event.camera);
    if (!event.IsPrimary() || !content || !local || !IsActiveAndEnabled()) {
        return;
    }
    isDragging_ = true;
    pointerStart_ = *local;
    contentStart_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> local = View().ScreenToLocal(event.position, event.camera);
    if (!isDragging_ || !content || !local) {
        return;
    }
    // Worked out from the drag's start rather than step by step, so corrections made on one event
    // do not pile up over the next.
    Vector2 position = contentStart_ + (*local - pointerStart_);
    const Vector2 offset = OffsetToFit(position - content->AnchoredPosition());
    // The full correction puts the content at its limit; Elastic then gives part of it back.
    // Pulled 400 past the edge of a view of 400, the content ends about 142 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = View().GetRect().Size();
        for (int axis : {kHorizontal, kVertical}) {
            // Pulled past the edge, it follows less and less.
            position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (event.IsPrimary()) {
        isDragging_ = false;
    }
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) {
        return;
    }
    Vector2 delta = event.scrollDelta * scrollSensitivity;
    // The wheel scrolls the one axis there is; away from the player shows what lies above.
    if (!vertical && horizontal && delta.x == 0) {
        // Copied before y is negated below, so the horizontal axis takes the wheel's own sign.
        delta.x = delta.y;
    }
    delta.y = -delta.y;
    velocity = Vector2(0);
    Vector2 position = content->AnchoredPosition() + delta;
    // Elastic content may pass its limit here; OnLateStep draws it back.
    if (movementType == MovementType::Clamped) {
        position += OffsetToFit(position - content->AnchoredPosition());
    }
    MoveContentTo(position);
}

void ScrollRect::OnLateStep() {
    if (!content) {
        return;
    }
    const float step = Time::UnscaledDelta();
    Vector2 position = content->AnchoredPosition();
    if (!isDragging_ && step > 0) {
        const Vector2 offset = OffsetToFit(Vector2(0));
        for (int axis : {kHorizontal, kVertical}) {
            // Outside its limits an elastic axis is sprung back and inertia is left out, as both
            // would drive the same velocity.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                const float target = ElasticTarget(axis, position[axis] + offset[axis]);
                position[axis] =
                    SmoothDamp(position[axis], target, velocity[axis], elasticity, step);
                if (std::abs(velocity[axis]) < 1) {
                    velocity[axis] = 0;
                }
            } else if (inertia) {
                // Raising the rate to the step's length makes the decay independent of the frame
                // rate: at 0.25, two steps of half a second halve the velocity twice, the same as
                // one step of a second.
                velocity[axis] *= std::pow(Clamp01(decelerationRate), step);
                position[axis] += InertialMove(axis, position[axis], velocity[axis], step);
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += OffsetToFit(position - content->AnchoredPosition());
        }
        MoveContentTo(position);
    } else if (isDragging_ && inertia && step > 0) {
        // The speed of the dragged content is kept for the inertia after release. Blending smooths
        // uneven frames: a step of 0.02 s takes over 20% of the new speed.
        const Vector2 speed = (position - lastContentPosition_) / step;
        velocity = Lerp(velocity, speed, std::min(1.0f, step * 10));
    }
    lastContentPosition_ = content->AnchoredPosition();
    SyncScrollbars();
    // Read again after the bars are synced, since a bar moved by the player changes the position
    // in this same frame.
    if (Update(reported_, {NormalizedPosition()})) {
        Raise(onValueChanged, *reported_);
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = View().GetRect();
    const Rect bounds = ContentBounds();
    Vector2 position(0);
    for (int axis : {kHorizontal, kVertical}) {
        const float room = bounds.Size()[axis] - view.Size()[axis];
        // Content from -150 to 850 in a view from 0 to 400 has 600 of room and gives 150 / 600 =
        // 0.25. Without room the result is 0 or 1, which avoids a division by 0.
        position[axis] = room > 0 ? (view.Min()[axis] - bounds.Min()[axis]) / room
                         : view.Min()[axis] > bounds.Min()[axis] ? 1.0f
                                                                 : 0.0f;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(kHorizontal, position.x);
    SetNormalizedAlong(kVertical, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float fraction) {
    const Rect view = View().GetRect();
    const Rect bounds = ContentBounds();
    const float room = bounds.Size()[axis] - view.Size()[axis];
    if (!content || !std::isfinite(fraction) || !(room > 0)) {
        return;
    }
    // The inverse of NormalizedPosition: for 0.25 and 600 of room, the content's low edge belongs
    // 150 below the view's.
    const float wanted = view.Min()[axis] - fraction * room;
    Vector2 position = content->AnchoredPosition();
    position[axis] += wanted - bounds.Min()[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollRect::SyncScrollbars() {
    const Vector2 position = NormalizedPosition();
    for (int axis : {kHorizontal, kVertical}) {
        const Handle<Scrollbar>& bar =
            axis == kHorizontal ? horizontalScrollbar : verticalScrollbar;
        if (!bar) {
            continue;
        }
        // A bar that has moved since it was last told is the player's doing.
        if (barValues_[axis] && bar->Value() != *barValues_[axis]) {
            SetNormalizedAlong(axis, bar->Value());
        } else {
            bar->SetSize(ViewShare(axis));
            bar->SetValueWithoutNotify(position[axis]);
        }
        // Read back from the bar, so that a value it may have adjusted does not look like a move
        // by the player next time.
        barValues_[axis] = bar->Value();
    }
}

}  // namespace tactics
