/*
 * Finds the graphics under a screen pixel and sorts them from the topmost down. Each canvas that
 * its event camera can show gathers its graphics along a ray, and these must then pass the reach
 * test and the filters above them. What is left goes into a map keyed by drawing order, from which
 * the result is read.
 */
#include "platform/ui/events/raycast.h"

#include <algorithm>
#include <tuple>

#include "platform/ui/canvas.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/masks.h"
#include "platform/ui/ui_system.h"

namespace tactics {
namespace {

// Asks the filters from the hit object up to and including the canvas's own object. After one
// refusal no further filter is called.
bool PassesFilters(const SceneObject& hit, const Canvas& canvas, Vector2 screen,
                   const Handle<Camera>& camera) {
    bool passes = CanvasGroup::EffectOn(&hit).blocksRaycasts;
    for (const SceneObject* object = &hit; object && passes; object = object->Parent().Get()) {
        ForEachRunning<RaycastFilter>(*object, [&](RaycastFilter& filter) {
            passes = passes && filter.IsRaycastLocationValid(screen, camera);
        });
        if (object == &canvas.Owner()) {
            break;
        }
    }
    return passes;
}

bool IsWithinReach(const SceneObject& hit, const Ray& ray) {
    const Handle<GraphicRaycaster> raycaster = hit.GetComponentInParent<GraphicRaycaster>();
    // A disabled raycaster that is the nearest still decides, and puts the graphic out of reach. A
    // graphic seen edge-on gives 0 and is passed through like one that faces away.
    return raycaster && raycaster->IsActiveAndEnabled() &&
           (!raycaster->ignoreReversedGraphics || glm::dot(hit.Forward(), ray.direction) > 0);
}

/// Greater is drawn later. An overlay camera draws with the base camera whose stack holds it.
std::pair<float, int> RankOf(const Handle<Camera>& camera) {
    if (!camera) {
        // Infinity puts a canvas without a camera above those of any camera with a finite depth.
        return {INFINITY, 0};
    }
    if (camera->renderType == CameraRenderType::Overlay) {
        for (const Handle<Camera>& base : Camera::All()) {
            if (const int place = base->cameraStack.OrEmpty().IndexOf(camera); place >= 0) {
                // The base camera itself has place 0, so the second camera in the stack of a base
                // with depth 5 ranks as {5, 2}.
                return {base->depth, place + 1};
            }
        }
    }
    return {camera->depth, 0};
}

}  // namespace

std::vector<UiHit> RaycastUi(Vector2 screen) {
    using Rank = std::tuple<std::pair<float, int>, int, int, float, size_t>;
    // The greatest rank comes first. Its last part is the count so far, so of two otherwise equal
    // graphics the one collected later lies on top.
    std::multimap<Rank, UiHit, std::greater<>> ranked;
    std::vector<Handle<Graphic>> graphics;
    Service<UiSystem>().Canvases().ForEach([&](Canvas& canvas) {
        const Handle<Camera> camera = canvas.EventCamera();
        if (!canvas.IsSeenBy(camera.Get()) || (camera && !camera->IsActiveAndEnabled())) {
            return;
        }
        const Ray ray = ScreenRay(screen, camera);
        const DrawOrder order = canvas.Order();
        // Negated so that nearer is greater: along the camera's forward axis, 10 becomes -10 and
        // beats 20, which becomes -20.
        const float nearness = camera ? -glm::dot(order.position, camera->Owner().Forward()) : 0;
        graphics.clear();
        canvas.CollectGraphicsOn(ray, graphics);
        for (const Handle<Graphic>& graphic : graphics) {
            if (graphic && IsWithinReach(graphic->Owner(), ray) &&
                PassesFilters(graphic->Owner(), canvas, screen, camera)) {
                ranked.emplace(Rank(RankOf(camera), order.sortingLayer, order.sortingOrder,
                                    nearness, ranked.size()),
                               UiHit{graphic->Owner(), camera});
            }
        }
    });
    std::vector<UiHit> hits;
    for (const auto& [rank, hit] : ranked) {
        hits.push_back(hit);
    }
    return hits;
}

}  // namespace tactics
