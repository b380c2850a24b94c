#pragma once

#include "platform/ui/controls/selectable.h"

namespace tactics {

/// Where the value grows towards.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What a slider and a scroll bar share: a handle that the pointer moves along one axis.
class SlidingControl : public Selectable, public DragHandler {
public:
    Handle<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;

    int Axis() const;
    bool IsReversed() const;
    bool DragsAtOnce() const override { return true; }

protected:
    /// From 0 to 1 along the rectangle, the direction heeded; none if the point misses its plane.
    std::optional<float> FractionAt(const RectTransform& area, Vector2 screen,
                                    const Handle<Camera>& camera) const;
    /// The parent's rectangle, within which it moves; empty if it has none.
    static Handle<RectTransform> TrackOf(const Handle<RectTransform>& moved);
    /// Sets the handle's anchors on the axis to span that part of its parent.
    void PlaceAlong(RectTransform& rectangle, float from, float to) const;
};

/// Picks a number between two limits.
class Slider : public SlidingControl {
public:
    /// Grows from the start with the value: by its anchors, or by its fill if it is a filled image.
    Handle<RectTransform> fillRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Stored state; scripts set it through SetValue, which tells the listeners.
    float m_Value = 0;
    SignalRef<float> onValueChanged = New<Signal<float>>();

    void OnRefresh() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return Limited(m_Value); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// From 0 at the minimum to 1 at the maximum; 0 when the two are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

private:
    float Limited(float value) const;
    void Set(float value, bool notify);
    void Follow(const PointerEvent& event);
    void ShowValue();

    std::optional<float> shown_;
};

/// Shows and moves the part of a longer content that is in view.
class Scrollbar : public SlidingControl {
public:
    /// Stored state, from 0 to 1; scripts set it through SetValue, which tells the listeners.
    float m_Value = 0;
    /// The handle's share of the bar, from 0 to 1.
    float size = 0.2f;
    /// Above 1 the value snaps to that many places.
    int numberOfSteps = 0;
    SignalRef<float> onValueChanged = New<Signal<float>>();

    void OnRefresh() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    float Value() const { return Limited(m_Value); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return std::isfinite(size) ? Clamp01(size) : 0; }
    void SetSize(float share) { size = share; }

private:
    float Limited(float value) const;
    void Set(float value, bool notify);
    void ShowValue();

    float grip_ = 0;  // where on the handle the drag took it, as a fraction of the bar
    std::optional<Vector2> shown_;
};

}  // namespace tactics
