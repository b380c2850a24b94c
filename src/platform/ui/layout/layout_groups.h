#pragma once

#include <vector>

#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_component.h"

namespace tactics {

/// A UiComponent whose fields are those of `Settings`; a change to them has the layout rebuilt.
template <class Settings, class Base = UiComponent>
class LayoutComponent : public Base, public Settings {
public:
    void OnRefresh() override {
        Base::OnRefresh();
        if (Update<Settings>(seen_, *this)) {
            MarkLayoutDirty(this->Owner());
        }
    }

private:
    Settings seen_;
};

struct ElementSettings {
    // Width and height; a negative one leaves it to the object's other components.
    Vector2 minSize{-1};
    Vector2 preferredSize{-1};
    Vector2 flexibleSize{-1};
    /// The parent's group leaves the object alone.
    bool ignoreLayout = false;

    bool operator==(const ElementSettings&) const = default;
};

/// Says outright how large its object wants to be.
class LayoutElement : public LayoutComponent<ElementSettings> {};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

struct FitterSettings {
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    bool operator==(const FitterSettings&) const = default;
};

/// Gives its object the size that it asks for.
class ContentSizeFitter : public LayoutComponent<FitterSettings>, public LayoutController {
public:
    void Arrange(int axis) override;
    bool ArrangesChildren() const override { return false; }
};

struct GroupSettings {
    /// Left, bottom, right and top.
    Vector4 padding{0};
    Alignment childAlignment = Alignment::TopLeft;

    bool operator==(const GroupSettings&) const = default;
};

/// Places the active children of its object that have a rectangle.
class LayoutGroup : public LayoutComponent<GroupSettings>,
                    public LayoutSource,
                    public LayoutController {
public:
    void OnChildrenChanged() override;
    bool ArrangesChildren() const override { return true; }

protected:
    std::vector<Handle<RectTransform>> Members() const;
    float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// The size within the padding.
    float Room(int axis) const { return Rectangle().Size()[axis] - Padding(axis); }
    /// How much of the spare room goes before the members: to their left, or above them.
    float LeadingShare(int axis) const;
    /// `offset` counts from the left or top padding.
    void PlaceMember(RectTransform& member, int axis, float offset, float size) const;
};

struct LineSettings {
    float spacing = 0;
    /// Whether the members get the size that they ask for, or keep their own.
    bool childControlWidth = false;
    bool childControlHeight = false;
    /// Whether every member takes a share of the spare room.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    bool operator==(const LineSettings&) const = default;
};

/// A row or a column.
class LineLayoutGroup : public LayoutComponent<LineSettings, LayoutGroup> {
public:
    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LineLayoutGroup(int axis) : lineAxis_(axis) {}

private:
    bool Controls(int axis) const {
        return axis == kHorizontal ? childControlWidth : childControlHeight;
    }
    std::vector<LayoutSizes> Wishes(const std::vector<Handle<RectTransform>>& members,
                                    int axis) const;
    LayoutSizes Total(const std::vector<LayoutSizes>& wishes, int axis) const;

    int lineAxis_;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(kHorizontal) {}
};

class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(kVertical) {}
};

struct GridSettings {
    Vector2 cellSize{100};
    Vector2 spacing{0};
    /// Above 0, fixes the number of columns; otherwise there are as many as fit.
    int columns = 0;
    /// Above 0, fixes the number of rows instead, and the grid fills column by column.
    int rows = 0;

    bool operator==(const GridSettings&) const = default;
};

/// Cells of one size, from the top left.
class GridLayoutGroup : public LayoutComponent<GridSettings, LayoutGroup> {
public:
    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

private:
    /// Columns and rows, at least one of each.
    glm::ivec2 Shape(int count) const;
    float Span(int cells, int axis) const;
};

}  // namespace tactics
