/*
 * Registers the layout components, their settings and RebuildLayout under the names by which the
 * registry knows them. Each type is registered with its base, and the bases come before the types
 * derived from them.
 */
#include "platform/reflect/registry.h"
#include "platform/ui/bindings.h"
#include "platform/ui/layout/layout_groups.h"

namespace tactics {

void DescribeUiLayout(Registry& registry) {
    registry.Statics("").StaticMethod("RebuildLayout", &RebuildLayout);
    // The fields are bound as plain members with no setter. A new value takes effect when
    // OnRefresh finds that the settings differ from those it saw last.
    registry.Component<LayoutElement, UiComponent>("LayoutElement")
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
    registry.Enum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                       {"MinSize", FitMode::MinSize},
                                       {"PreferredSize", FitMode::PreferredSize}});
    registry.Component<ContentSizeFitter, UiComponent>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    // Registered as a class and not as a component, because it leaves Measure and Arrange to the
    // groups derived from it and cannot be created itself.
    registry.Class<LayoutGroup, UiComponent>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    registry.Class<LineLayoutGroup, LayoutGroup>("LineLayoutGroup")
        .Field("spacing", &LineLayoutGroup::spacing)
        .Field("childControlWidth", &LineLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LineLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LineLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LineLayoutGroup::childForceExpandHeight);
    registry.Component<HorizontalLayoutGroup, LineLayoutGroup>("HorizontalLayoutGroup");
    registry.Component<VerticalLayoutGroup, LineLayoutGroup>("VerticalLayoutGroup");
    // When both columns and rows are above 0, rows decides the shape and columns is ignored.
    registry.Component<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns)
        .Field("rows", &GridLayoutGroup::rows);
}

}  // namespace tactics
