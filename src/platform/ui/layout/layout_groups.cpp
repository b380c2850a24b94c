/*
 * Works out the sizes and places of a group's members, in a line or in a grid, and fits an object
 * to its own wishes. A group reports its total through Measure, so that groups can be nested, and
 * divides its real size in Arrange. Both start from the same Members list and handle one axis per
 * call. Widths must be settled before heights, as a grid's row count can depend on its width.
 */
#include "platform/ui/layout/layout_groups.h"

namespace tactics {

void ContentSizeFitter::Arrange(int axis) {
    const FitMode fit = axis == kHorizontal ? horizontalFit : verticalFit;
    if (fit != FitMode::Unconstrained) {
        // This includes the wish of a group on the same object, so a fitter can wrap its object
        // around the members.
        const LayoutSizes sizes = MeasureLayout(Owner(), axis);
        Rectangle().SetSizeAlong(axis, fit == FitMode::MinSize ? sizes.min : sizes.preferred);
    }
}

void LayoutGroup::OnChildrenChanged() {
    if (IsActiveAndEnabled()) {
        MarkLayoutDirty(Owner());
    }
}

// Inactive children, those without a rectangle and those that ignore layout are left out, and take
// up no room or spacing.
std::vector<Handle<RectTransform>> LayoutGroup::Members() const {
    std::vector<Handle<RectTransform>> members;
    for (const auto& child : Owner().ChildrenInPlace()) {
        RectTransform* rectangle =
            child->IsActiveSelf() ? child->FindComponent<RectTransform>() : nullptr;
        const auto* element = FindRunning<LayoutElement>(*child);
        if (rectangle && !(element && element->ignoreLayout)) {
            members.emplace_back(rectangle);
        }
    }
    return members;
}

float LayoutGroup::LeadingShare(int axis) const {
    const Vector2 fraction = FractionOf(childAlignment);
    // FractionOf counts y from the bottom, while members are placed from the top, so y is turned
    // round: TopLeft has y = 1 and a leading share of 0.
    return axis == kHorizontal ? fraction.x : 1 - fraction.y;
}

void LayoutGroup::PlaceMember(RectTransform& member, int axis, float offset, float size) const {
    constexpr Vector2 kTopLeft(0, 1);
    // With both anchors on one point the parent's size no longer adds to the member's, and the
    // position counts from the parent's top left corner.
    member.SetAnchors(kTopLeft, kTopLeft);
    member.SetSizeAlong(axis, size);
    Vector2 position = member.AnchoredPosition();
    // The position is that of the pivot, and y grows upwards. With a top padding of 10, an offset
    // of 20, a size of 40 and a pivot of 0.5, y is -10 - 20 - 20 = -50.
    position[axis] = axis == kHorizontal ? padding.x + offset + size * member.Pivot().x
                                         : -padding.w - offset - size * (1 - member.Pivot().y);
    member.SetAnchoredPosition(position);
}

std::vector<LayoutSizes> LineLayoutGroup::Wishes(const std::vector<Handle<RectTransform>>& members,
                                                 int axis) const {
    std::vector<LayoutSizes> wishes;
    for (const Handle<RectTransform>& member : members) {
        const float own = member->SizeDelta()[axis];
        // A member that is not controlled asks for exactly the size it has, so it neither shrinks
        // nor grows.
        LayoutSizes wish =
            Controls(axis) ? MeasureLayout(member->Owner(), axis) : LayoutSizes{own, own, 0};
        if (axis == kHorizontal ? childForceExpandWidth : childForceExpandHeight) {
            wish.flexible = std::max(wish.flexible, 1.0f);
        }
        wishes.push_back(wish);
    }
    return wishes;
}

LayoutSizes LineLayoutGroup::Total(const std::vector<LayoutSizes>& wishes, int axis) const {
    const bool isAlong = axis == lineAxis_;
    // Without the check for an empty list, the unsigned size minus 1 would wrap round to a huge
    // number.
    const float gaps =
        isAlong && !wishes.empty() ? spacing * static_cast<float>(wishes.size() - 1) : 0;
    // Along the line sizes add up; across it the largest one counts. Three members of 100 with a
    // spacing of 10 ask for 320 along the line and 100 across.
    const auto join = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    LayoutSizes total{gaps, gaps, 0};
    for (const LayoutSizes& wish : wishes) {
        total = {join(total.min, wish.min), join(total.preferred, wish.preferred),
                 join(total.flexible, wish.flexible)};
    }
    return total;
}

LayoutSizes LineLayoutGroup::Measure(int axis) {
    const LayoutSizes total = Total(Wishes(Members(), axis), axis);
    return {total.min + Padding(axis), total.preferred + Padding(axis), total.flexible};
}

void LineLayoutGroup::Arrange(int axis) {
    const std::vector<Handle<RectTransform>> members = Members();
    const std::vector<LayoutSizes> wishes = Wishes(members, axis);
    const LayoutSizes total = Total(wishes, axis);
    const float room = Room(axis);
    const float spare = std::max(room - total.preferred, 0.0f);
    // How far the members get from their minimum to their preferred sizes: totals of 100 and 200
    // in a room of 150 give 0.5.
    const float granted = InverseLerp(total.min, total.preferred, room);
    // Flexible members use up all the spare room, which leaves none to put before the first one.
    float offset = total.flexible > 0 ? 0 : spare * LeadingShare(axis);
    for (size_t i = 0; i < members.size(); ++i) {
        const LayoutSizes& wish = wishes[i];
        if (axis != lineAxis_) {
            // Across the line a flexible member may fill the room, while any other stops at its
            // preferred size.
            const float fitted = Clamp(room, wish.min, wish.flexible > 0 ? room : wish.preferred);
            const float size = Controls(axis) ? fitted : wish.preferred;
            PlaceMember(*members[i], axis, (room - size) * LeadingShare(axis), size);
            continue;
        }
        // A spare 100 with weights of 1 and 3 is split into 25 and 75.
        const float share = total.flexible > 0 ? spare * wish.flexible / total.flexible : 0;
        const float cell = Lerp(wish.min, wish.preferred, granted) + share;
        // A member that is not controlled keeps its size and is aligned within its cell: 100 in a
        // cell of 125, centred, starts 12.5 in.
        const float size = Controls(axis) ? cell : wish.preferred;
        PlaceMember(*members[i], axis, offset + (cell - size) * LeadingShare(axis), size);
        offset += cell + spacing;
    }
}

glm::ivec2 GridLayoutGroup::Shape(int count) const {
    count = std::max(count, 1);
    // Rounds up: 7 members in lines of 3 need 6 / 3 + 1 = 3 lines. This relies on a count of at
    // least 1.
    const auto linesOf = [count](int length) { return (count - 1) / length + 1; };
    if (rows > 0) {
        return {linesOf(rows), std::min(rows, count)};
    }
    // The last column has no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3 columns. The small extra keeps rounding from
    // losing a column that just fits.
    const float fitting = (Room(kHorizontal) + spacing.x + 1e-3f) / (cellSize.x + spacing.x);
    // The cap keeps a huge or infinite quotient within the range of an int.
    const int across = columns > 0    ? columns
                       : fitting >= 1 ? static_cast<int>(std::min(fitting, 1e6f))
                                      : 1;
    return {std::min(across, count), linesOf(across)};
}

float GridLayoutGroup::Span(int cells, int axis) const {
    return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

LayoutSizes GridLayoutGroup::Measure(int axis) {
    const int count = static_cast<int>(Members().size());
    // An empty grid is only its padding, as Span of 0 cells would be minus one spacing.
    const float size = Padding(axis) + (count > 0 ? Span(Shape(count)[axis], axis) : 0);
    // With a free column count the grid can shrink to a single column, so that is its minimum
    // width.
    const bool canNarrow = axis == kHorizontal && columns <= 0 && rows <= 0;
    return {canNarrow ? Padding(axis) + cellSize.x : size, size};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<Handle<RectTransform>> members = Members();
    const int count = static_cast<int>(members.size());
    const glm::ivec2 shape = Shape(count);
    const float start = (Room(axis) - Span(shape[axis], axis)) * LeadingShare(axis);
    for (int i = 0; i < count; ++i) {
        // With 2 rows, member 3 lands in column 1, row 1; with 3 columns instead, it starts row 1.
        const Vector2 cell =
            rows > 0 ? Vector2(i / shape.y, i % shape.y) : Vector2(i % shape.x, i / shape.x);
        PlaceMember(*members[i], axis, start + (cell * (cellSize + spacing))[axis], cellSize[axis]);
    }
}

}  // namespace tactics
