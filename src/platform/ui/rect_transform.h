#pragma once

#include <optional>

#include "platform/scene/scene_object.h"

namespace tactics {

class Camera;

/// The axes of a rectangle, as indexes into a Vector2.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

/// One of nine places in a rectangle.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// From (0, 0), the bottom left corner, to (1, 1).
Vector2 FractionOf(Alignment alignment);

/// The usual anchors, each with the pivot that suits it. The first nine are those of Alignment.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    FillTop,
    FillMiddle,
    FillBottom,
    FillLeft,
    FillCenter,
    FillRight,
};

/// Gives an object a rectangle around its origin, tied to its parent's rectangle by two anchors.
/// The anchored position and the object's local position are two views of one place: set either.
class RectTransform : public Component {
public:
    void OnWake() override { Place(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    /// Where the object's origin lies, as a fraction of its own rectangle.
    Vector2 Pivot() const { return pivot_; }
    /// How much larger it is than the space between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    /// Of the pivot, from the matching point between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size);
    void SetAnchoredPosition(Vector2 position);

    /// None unless the anchors are one of the usual ones.
    std::optional<Anchor> GetAnchor() const;
    /// Also sets the pivot, and the size delta to 0 along an axis that fills.
    void SetAnchor(std::optional<Anchor> anchor);

    /// Of the bottom left and top right corners from their anchors. Setting one leaves the other.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space.
    const Rect& GetRect() const { return rect_; }
    Vector2 Size() const { return rect_.Size(); }
    /// The real size, whatever the anchors.
    void SetSize(Vector2 size);
    void SetSizeAlong(int axis, float size);

    /// The upright box around the rectangle in another object's space.
    Rect BoundsIn(const SceneObject& space) const;
    /// Where a ray through the world meets the rectangle's plane; none if it does not.
    std::optional<Vector2> RayToLocal(const Ray& ray) const;
    /// No camera means the overlay, whose world is the screen's pixels.
    std::optional<Vector2> ScreenToLocal(Vector2 screen, const Handle<Camera>& camera) const;
    bool ContainsScreenPoint(Vector2 screen, const Handle<Camera>& camera) const;

private:
    Rect ParentRect() const;
    bool WasMovedDirectly() const { return Vector2(Owner().LocalPosition()) != placedAt_; }
    void Place() { PlaceAt(AnchoredPosition()); }
    void PlaceAt(Vector2 anchoredPosition);
    void AnnounceNewRect();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100};
    Rect rect_{-50, -50, 100, 100};
    // As of the last placing; the local position may have been set since.
    Vector2 anchoredPosition_{0};
    Vector2 anchorPoint_{0};
    Vector2 placedAt_{0};
};

/// Through that pixel of the camera's picture, or of the overlay when there is no camera.
Ray ScreenRay(Vector2 screen, const Handle<Camera>& camera);

}  // namespace tactics
