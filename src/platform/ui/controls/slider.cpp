/*
 * Maps pointer positions to values, and values to anchors, for sliders and scroll bars. FractionAt
 * turns a press or drag into a fraction of the track, from which the control works out a value.
 * Set limits and stores that value, shows it through the handle or fill, and raises the signal
 * last, if the value changed. OnRefresh shows it again, which picks up limits, sizes and stored
 * values that were changed directly.
 */
#include "platform/ui/controls/slider.h"

#include "platform/ui/graphics/image.h"

namespace tactics {

int SlidingControl::Axis() const {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft
               ? kHorizontal
               : kVertical;
}

bool SlidingControl::IsReversed() const {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

std::optional<float> SlidingControl::FractionAt(const RectTransform& area, Vector2 screen,
                                                const Handle<Camera>& camera) const {
    const std::optional<Vector2> local = area.ScreenToLocal(screen, camera);
    const Rect rect = area.GetRect();
    // The negated test turns away a NaN size as well as an empty track, which would divide by zero
    // below.
    if (!local || !(rect.Size()[Axis()] > 0)) {
        return std::nullopt;
    }
    const float fraction = Clamp01(((*local)[Axis()] - rect.Min()[Axis()]) / rect.Size()[Axis()]);
    return IsReversed() ? 1 - fraction : fraction;
}

Handle<RectTransform> SlidingControl::TrackOf(const Handle<RectTransform>& moved) {
    const Handle<SceneObject> track = moved ? moved->Owner().Parent() : nullptr;
    return track ? track->GetComponent<RectTransform>() : nullptr;
}

void SlidingControl::PlaceAlong(RectTransform& rectangle, float from, float to) const {
    Vector2 min = rectangle.AnchorMin();
    Vector2 max = rectangle.AnchorMax();
    // Reversed, the span is mirrored and its ends swap: 0 to 0.25 becomes 0.75 to 1, so the
    // minimum anchor stays the smaller one.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    rectangle.SetAnchors(min, max);
}

float Slider::Limited(float value) const {
    // minValue may be the larger of the two, and std::clamp needs its limits in order. It would
    // also let a NaN through, so that becomes the lower limit.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::isnan(value) ? low : std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::NormalizedValue() const {
    // Equal limits give 0 / 0, a NaN that ends up as 0. Limits the other way round still work:
    // from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    const float fraction = (Value() - minValue) / (maxValue - minValue);
    return std::isfinite(fraction) ? Clamp01(fraction) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(fraction));
}

void Slider::Set(float value, bool notify) {
    const float before = Value();
    m_Value = Limited(value);
    ShowValue();
    if (notify && m_Value != before) {
        Raise(onValueChanged, m_Value);
    }
}

void Slider::OnRefresh() {
    Selectable::OnRefresh();
    ShowValue();
}

void Slider::ShowValue() {
    const float fraction = NormalizedValue();
    if (!Update(shown_, {fraction})) {
        return;
    }
    if (fillRect) {
        const Handle<Image> fill = fillRect->Owner().GetComponent<Image>();
        if (fill && fill->mode == ImageMode::Filled) {
            fill->SetFillAmount(fraction);
        } else {
            PlaceAlong(*fillRect, 0, fraction);
        }
    }
    if (handleRect) {
        PlaceAlong(*handleRect, fraction, fraction);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Accepts(event)) {
        Follow(event);
    }
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Accepts(event)) {
        Follow(event);
    }
}

void Slider::Follow(const PointerEvent& event) {
    // The parent of the handle is the track; without a handle it is the parent of the fill, and
    // failing that the slider's own rectangle.
    const Handle<RectTransform> area = TrackOf(handleRect ? handleRect : fillRect);
    if (const std::optional<float> fraction =
            FractionAt(area ? *area : Rectangle(), event.position, event.camera)) {
        SetNormalizedValue(*fraction);
    }
}

float Scrollbar::Limited(float value) const {
    value = std::isnan(value) ? 0 : Clamp01(value);
    if (numberOfSteps > 1) {
        const auto steps = static_cast<float>(numberOfSteps - 1);
        // With 5 steps the places lie 0.25 apart: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5.
        value = std::round(value * steps) / steps;
    }
    return value;
}

void Scrollbar::Set(float value, bool notify) {
    const float before = Value();
    m_Value = Limited(value);
    ShowValue();
    if (notify && m_Value != before) {
        Raise(onValueChanged, m_Value);
    }
}

void Scrollbar::OnRefresh() {
    Selectable::OnRefresh();
    ShowValue();
}

void Scrollbar::ShowValue() {
    // The handle travels only the part of the bar that it does not cover: with size 0.2 and value
    // 0.5 it spans 0.4 to 0.6.
    const float from = Value() * (1 - Size());
    if (handleRect && Update(shown_, {Vector2(from, Size())})) {
        PlaceAlong(*handleRect, from, from + Size());
    }
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const Handle<RectTransform> area = TrackOf(handleRect);
    if (!Accepts(event) || !area || handleRect->ContainsScreenPoint(event.position, event.camera)) {
        return;
    }
    // A press beside the handle moves it a page towards the pointer.
    if (const std::optional<float> fraction = FractionAt(*area, event.position, event.camera)) {
        const float from = Value() * (1 - Size());
        // A page is the change of value that moves the handle by its own length: size 0.2 gives
        // 0.2 / 0.8 = 0.25, and 0.25 * 0.8 is 0.2 of the bar. A handle that fills the bar would
        // divide by zero, hence the 1.
        const float page = Size() < 1 ? Size() / (1 - Size()) : 1;
        SetValue(Value() + (*fraction < from ? -page : page));
    }
}

void Scrollbar::OnBeginDrag(const PointerEvent& event) {
    const Handle<RectTransform> area = TrackOf(handleRect);
    const std::optional<float> fraction =
        area ? FractionAt(*area, event.pressPosition, event.camera) : std::nullopt;
    // Taken at the press, since the pointer has moved by now: with the handle starting at 0.4, a
    // press at 0.45 gives 0.05. After a press beside the handle the grip may lie outside it, and
    // the drag still keeps that distance.
    grip_ = fraction ? *fraction - Value() * (1 - Size()) : Size() / 2;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const Handle<RectTransform> area = TrackOf(handleRect);
    if (!Accepts(event) || !area || !(Size() < 1)) {
        return;
    }
    if (const std::optional<float> fraction = FractionAt(*area, event.position, event.camera)) {
        // Solves the sum in ShowValue for the value: pointer at 0.65, grip 0.05 and size 0.2 give
        // 0.6 / 0.8 = 0.75.
        SetValue((*fraction - grip_) / (1 - Size()));
    }
}

}  // namespace tactics
