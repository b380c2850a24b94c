/*
 * Turns anchors, pivot, size delta and anchored position into an object's local position and its
 * rectangle. Most setters end in Place or PlaceAt; PlaceAt stores the result and, when the
 * rectangle has changed, AnnounceNewRect passes the change on to children, layout and listeners.
 * The stored rectangle is relative to the pivot, which is the object's local origin. Hit tests
 * cast a ray from the screen into that local space.
 */
#include "platform/ui/rect_transform.h"

#include <glm/common.hpp>

#include "platform/render/camera.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_component.h"

namespace tactics {
namespace {

/// Far enough in front of the overlay to see whatever is turned or moved along z.
constexpr float kOverlayEyeDistance = 10000;

// Fractions of the parent's rectangle, with y counted from the bottom.
struct AnchorPair {
    Vector2 min, max;
};

AnchorPair PairOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill:
            return {{0, 0}, {1, 1}};
        case Anchor::FillTop:
            return {{0, 1}, {1, 1}};
        case Anchor::FillMiddle:
            return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::FillBottom:
            return {{0, 0}, {1, 0}};
        case Anchor::FillLeft:
            return {{0, 0}, {0, 1}};
        case Anchor::FillCenter:
            return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::FillRight:
            return {{1, 0}, {1, 1}};
        default:
            // The other anchors are single points and must keep the same numbers as Alignment for
            // this cast to hold.
            const Vector2 point = FractionOf(static_cast<Alignment>(anchor));
            return {point, point};
    }
}

}  // namespace

Vector2 FractionOf(Alignment alignment) {
    // Places run row by row from the top left: 5 gives (2, 1) / 2 = (1, 0.5), the middle of the
    // right side. Values out of range go to the nearest end.
    const int place = Clamp(static_cast<int>(alignment), 0, 8);
    return Vector2(place % 3, 2 - place / 3) / 2.0f;
}

void RectTransform::OnEnable() {
    // Showing or hiding an object changes which members a group above it has, and the call climbs
    // to that group.
    MarkLayoutDirty(Owner());
}

void RectTransform::OnDisable() {
    MarkLayoutDirty(Owner());
}

void RectTransform::OnParentChanged() {
    if (Owner().KeptWorldPlacement() || WasMovedDirectly()) {
        // Here the local position is what counts, and the anchored position is worked out from it.
        // The anchor point has to be computed afresh, since anchorPoint_ still belongs to the
        // former parent.
        const Rect parent = ParentRect();
        const Vector2 point =
            parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
        PlaceAt(Vector2(Owner().LocalPosition()) - point);
    } else {
        Place();
    }
}

Vector2 RectTransform::AnchoredPosition() const {
    // After a direct move the stored anchored position is out of date, so it is derived from where
    // the object is now.
    return WasMovedDirectly() ? Vector2(Owner().LocalPosition()) - anchorPoint_ : anchoredPosition_;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta_ = size;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    PlaceAt(position);
}

std::optional<Anchor> RectTransform::GetAnchor() const {
    // Needs the Anchor values to run without gaps from 0 to FillRight. Comparing floats exactly
    // works because SetAnchor stores these same constants; other anchors give no result.
    for (int i = 0; i <= static_cast<int>(Anchor::FillRight); ++i) {
        const AnchorPair pair = PairOf(static_cast<Anchor>(i));
        if (pair.min == anchorMin_ && pair.max == anchorMax_) {
            return static_cast<Anchor>(i);
        }
    }
    return std::nullopt;
}

void RectTransform::SetAnchor(std::optional<Anchor> anchor) {
    if (anchor) {
        const auto [min, max] = PairOf(*anchor);
        pivot_ = (min + max) / 2.0f;
        // Clears the size delta along a stretched axis and keeps it along the other. FillTop spans
        // (1, 0), so the width delta becomes 0 and the height stays.
        sizeDelta_ *= 1.0f - (max - min);
        SetAnchors(min, max);
    }
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The offsets count from the lower and upper anchors. For (10, 20) and (-10, -20) the size
    // delta is (-20, -40), and with a centred pivot the anchored position is (0, 0).
    sizeDelta_ = max - min;
    PlaceAt(min + sizeDelta_ * pivot_);
}

void RectTransform::SetSize(Vector2 size) {
    // The anchors already supply part of the size: a width of 300 in a parent of 400, anchored
    // from 0 to 1, needs a delta of -100.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

void RectTransform::SetSizeAlong(int axis, float size) {
    sizeDelta_[axis] = size - (ParentRect().Size() * (anchorMax_ - anchorMin_))[axis];
    Place();
}

Rect RectTransform::ParentRect() const {
    const Handle<SceneObject> parent = Owner().Parent();
    const RectTransform* rectangle = parent ? parent->FindComponent<RectTransform>() : nullptr;
    return rectangle ? rectangle->rect_ : Rect();
}

void RectTransform::PlaceAt(Vector2 anchoredPosition) {
    const Rect parent = ParentRect();
    anchoredPosition_ = anchoredPosition;
    // Between the anchors, the pivot picks the point that the anchored position counts from.
    anchorPoint_ = parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
    placedAt_ = anchorPoint_ + anchoredPosition;
    Owner().SetLocalPosition({placedAt_, Owner().LocalPosition().z});

    const Vector2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // A size of 200 by 100 with a pivot of (0.5, 0) gives a rectangle from (-100, 0). A mere move
    // leaves it unchanged and announces nothing, as children are placed relative to this object.
    if (Update(rect_, {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y})) {
        AnnounceNewRect();
    }
}

void RectTransform::AnnounceNewRect() {
    // Children read the new rectangle through ParentRect, so it must be stored before this runs.
    // The descent ends at children whose own rectangle stays the same. Inactive objects pass the
    // change on too, but skip layout and listeners.
    for (const auto& child : Owner().ChildrenInPlace()) {
        if (RectTransform* rectangle = child->FindComponent<RectTransform>()) {
            rectangle->Place();
        }
    }
    if (Owner().IsActiveInHierarchy()) {
        MarkLayoutDirty(Owner());
        for (const auto& component : Owner().ComponentsInPlace()) {
            if (auto* listener = ComponentKinds::Cast<UiComponent>(*component)) {
                listener->OnRectChanged();
            }
        }
    }
}

Rect RectTransform::BoundsIn(const SceneObject& space) const {
    const Matrix toSpace = space.WorldToLocal() * Owner().LocalToWorld();
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    // Once turned, any of the corners may be the outermost, so all four are measured.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = MultiplyPoint(toSpace, {rect_.Min() + rect_.Size() * corner, 0});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Solves origin + t * direction = position + x * right + y * up, which needs no inverse matrix and
// so holds for a z scale of 0 too.
std::optional<Vector2> RectTransform::RayToLocal(const Ray& ray) const {
    const Matrix& toWorld = Owner().LocalToWorld();
    const Vector3 right = toWorld[0];
    const Vector3 up = toWorld[1];
    // Cramer's rule written with cross products. For an unturned object at the origin and a ray
    // from (3, 4, -10) along +z, the determinant is -1, t is 10 and the result is (3, 4).
    const Vector3 across = glm::cross(ray.direction, up);
    const float determinant = glm::dot(right, across);
    // Refuses a ray that runs along the plane or an object scaled to nothing. Written as a
    // negation so that NaN is refused too.
    if (!(std::abs(determinant) > 1e-20f)) {
        return std::nullopt;
    }
    const Vector3 offset = ray.origin - Vector3(toWorld[3]);
    const Vector3 turned = glm::cross(offset, right);
    // This quotient is t; a negative one means that the plane lies behind the ray's origin.
    if (!(glm::dot(up, turned) / determinant >= 0)) {
        return std::nullopt;
    }
    return Vector2(glm::dot(offset, across), glm::dot(ray.direction, turned)) / determinant;
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen,
                                                    const Handle<Camera>& camera) const {
    return RayToLocal(ScreenRay(screen, camera));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const Handle<Camera>& camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screen, camera);
    return local && rect_.Contains(*local);
}

Ray ScreenRay(Vector2 screen, const Handle<Camera>& camera) {
    // Without a camera, screen coordinates serve directly as world x and y.
    return camera ? camera->ScreenPointToRay(screen) : Ray{{screen, -kOverlayEyeDistance}};
}

}  // namespace tactics
