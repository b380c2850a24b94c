/*
 * Runs the UI's share of a frame: canvases are fitted in the input phase, and Refresh does the
 * full pass in the layout phase or on demand.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

namespace tactics {

UiSystem::UiSystem() {
    // Input comes first, so that the frame's steps see canvases that fit a resized screen.
    Service<Input>();
    World::Current().AddToFrame(Phase::Input, [this] { FitCanvases(); });
    World::Current().AddToFrame(Phase::Layout, [this] { Refresh(); });
}

void UiSystem::Refresh() {
    // A hook that calls Refresh during a refresh returns here instead of recursing.
    if (std::exchange(isRefreshing_, true)) {
        return;
    }
    FitCanvases();
    components_.ForEach([](UiComponent& component) { Guarded([&] { component.OnRefresh(); }); });
    RebuildLayouts();
    canvases_.ForEach([](Canvas& canvas) { canvas.Gather(); });
    staleMeshes_.ForEach([](Graphic& graphic) { Guarded([&] { graphic.RebuildMesh(); }); });
    isRefreshing_ = false;
}

void UiSystem::FitCanvases() {
    canvases_.ForEach([](Canvas& canvas) { Guarded([&] { canvas.Fit(); }); });
}

void UiSystem::RebuildLayouts() {
    // Taking the list leaves an empty one, so additions made during the rebuild cannot disturb the
    // loop.
    std::vector<Handle<SceneObject>> roots = std::exchange(staleLayouts_, {});
    // unique drops only neighbours, hence the sort: 7, 3, 7 becomes 3, 7, 7, then 3, 7.
    std::ranges::sort(roots, {}, &AnyHandle::Id);
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (const Handle<SceneObject>& root : roots) {
        if (root && root->IsActiveInHierarchy()) {
            RebuildLayout(*root);
        }
    }
}

}  // namespace tactics
