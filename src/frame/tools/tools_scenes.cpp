/*
 * Looks up loaded scenes and tagged cameras, reads the screen size and turns world or screen
 * points into positions inside a UI rectangle. Scene lookups share SceneWith, camera lookups share
 * TaggedMainCamera, and both conversions end in FlatPoint. GetMainCamera keeps its find in
 * _mainCamera, while GetAllMainCamera searches anew on each call and stores the result in
 * _mainCameras.
 */
#include "frame/tools/tools.h"
#include "platform/core/text.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace tactics {

namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

/// The first loaded scene of which `part` names a piece, whatever the letter case.
Ref<Scene> SceneWith(std::string_view part, std::string (*of)(const Scene&)) {
    const std::string wanted = ToLower(part);
    for (const Ref<Scene>& scene : Service<Scenes>().Loaded()) {
        // A piece is enough: "battle" finds "BossBattle". An empty `part` matches the first loaded
        // scene, and with several matches the load order decides.
        if (ToLower(of(*scene)).find(wanted) != std::string::npos) {
            return scene;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> TaggedMainCamera() {
    std::vector<SceneObject*> tagged;
    Service<Scenes>().FindActive([&tagged](SceneObject& object) {
        if (object.Tag() == kMainCameraTag) {
            tagged.push_back(&object);
        }
        // Answering false keeps the search going, so that every tagged object is gathered and not
        // just the first.
        return false;
    });
    return tagged;
}

// Without a point the result is the zero vector, which a caller cannot tell from a true hit at the
// origin.
Vector3 FlatPoint(std::optional<Vector2> point) {
    return point ? Vector3(*point, 0) : Vector3(0);
}

}  // namespace

// Without a matching scene the active one stays as it is.
void Tools::SetActiveScene(std::string_view SceneName) {
    if (const Ref<Scene> scene = SceneWith(SceneName, [](const Scene& s) { return s.Name(); })) {
        Service<Scenes>().SetActive(*scene);
    }
}

Ref<Scene> Tools::GetScene(std::string_view ScenePath) {
    return SceneWith(ScenePath, [](const Scene& s) { return s.Path(); });
}

Handle<Camera> Tools::GetMainCamera() {
    // Searches again only while no camera is held, so a camera tagged later does not replace the
    // one in hand. With nothing tagged the result is an empty handle, and the next call tries
    // again.
    if (!_mainCamera) {
        const std::vector<SceneObject*> tagged = TaggedMainCamera();
        if (!tagged.empty()) {
            _mainCamera = tagged.front()->GetComponent<Camera>();
        }
    }
    return _mainCamera;
}

Array<Handle<Camera>> Tools::GetAllMainCamera() {
    List<Handle<Camera>> cameras;
    for (SceneObject* object : TaggedMainCamera()) {
        cameras.Add(object->GetComponent<Camera>());
    }
    _mainCameras = cameras;
    return cameras;
}

int Tools::GetScreenHeight() {
    return Service<Screen>().Height();
}

int Tools::GetScreenWight() {
    return Service<Screen>().Width();
}

// Goes through screen space: TargetCamera projects the target's world position, then ToCamera
// brings that pixel into the rectangle's local space. Swapping the two cameras would give a wrong
// place whenever their views differ.
Vector3 Tools::GetUIPos(Handle<SceneObject> Target, Handle<Camera> TargetCamera,
                        Handle<Camera> ToCamera, Handle<RectTransform> _RectParent) {
    const Vector3 screen = TargetCamera->WorldToScreenPoint(Target->Position());
    return FlatPoint(_RectParent->ScreenToLocal(Vector2(screen), ToCamera));
}

Vector3 Tools::GetUIPosByScreen(Handle<SceneObject> parent, Vector3 pos, Handle<Camera> ToCamera) {
    const Handle<RectTransform> rectangle = parent->GetComponent<RectTransform>();
    return FlatPoint(rectangle->ScreenToLocal(Vector2(pos), ToCamera));
}

}  // namespace tactics
