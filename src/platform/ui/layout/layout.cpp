/*
 * Measures objects and runs their layout controllers, either at once or by queueing a root for
 * later. MarkLayoutDirty climbs to the topmost group that can be affected and puts it in the
 * UiSystem's stale list. RebuildLayout arranges a tree, all widths before any height, since a
 * height may depend on a settled width.
 */
#include "platform/ui/layout/layout.h"

#include "platform/core/log.h"
#include "platform/ui/layout/layout_groups.h"
#include "platform/ui/ui_system.h"

namespace tactics {
namespace {

void ArrangeTree(const SceneObject& object, int axis) {
    // Controllers that size their own object go first, because a group then divides the size it
    // finds.
    for (const bool children : {false, true}) {
        ForEachRunning<LayoutController>(object, [&](LayoutController& controller) {
            if (controller.ArrangesChildren() == children) {
                controller.Arrange(axis);
            }
        });
    }
    for (const Handle<SceneObject>& child : object.Children()) {
        if (child && child->IsActiveSelf()) {
            ArrangeTree(*child, axis);
        }
    }
}

}  // namespace

LayoutSizes MeasureLayout(const SceneObject& object, int axis) {
    // Starting from 0 lets a source's negative "no opinion" lose every comparison.
    LayoutSizes sizes{0, 0, 0};
    ForEachRunning<LayoutSource>(object, [&](LayoutSource& source) {
        const LayoutSizes wish = source.Measure(axis);
        sizes = {std::max(sizes.min, wish.min), std::max(sizes.preferred, wish.preferred),
                 std::max(sizes.flexible, wish.flexible)};
    });
    if (const auto* element = FindRunning<LayoutElement>(object)) {
        const auto overrule = [axis](float& size, Vector2 wish) {
            size = wish[axis] >= 0 ? wish[axis] : size;
        };
        overrule(sizes.min, element->minSize);
        overrule(sizes.preferred, element->preferredSize);
        overrule(sizes.flexible, element->flexibleSize);
    }
    // A minimum of 50 with a preferred size of 30 gives a preferred size of 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void MarkLayoutDirty(SceneObject& object) {
    UiSystem& system = Service<UiSystem>();
    // Arranging resizes rectangles, which calls back here; without this check each pass would
    // queue the next.
    if (system.isLayingOut_) {
        return;
    }
    Handle<SceneObject> root = object;
    if (!root) {
        return;
    }
    while (root->Parent() && FindRunning<LayoutGroup>(*root->Parent())) {
        root = root->Parent();
    }
    std::vector<Handle<SceneObject>>& stale = system.staleLayouts_;
    // Compares with the last entry only, so a root can still be queued twice when others come
    // between.
    if (FindRunning<LayoutController>(*root) && (stale.empty() || stale.back() != root)) {
        stale.push_back(std::move(root));
    }
}

void RebuildLayout(SceneObject& object) {
    UiSystem& system = Service<UiSystem>();
    // The former value is put back afterwards, so a nested rebuild does not end the outer one's
    // pass.
    const bool wasLayingOut = std::exchange(system.isLayingOut_, true);
    ++system.counts.layouts;
    Guarded([&] {
        ArrangeTree(object, kHorizontal);
        ArrangeTree(object, kVertical);
    });
    system.isLayingOut_ = wasLayingOut;
    // Its new size may matter to a group above, which was not part of this.
    if (object.Parent() && FindRunning<LayoutGroup>(*object.Parent())) {
        MarkLayoutDirty(object);
    }
}

}  // namespace tactics
