/*
 * Keeps the loaded scenes and wakes or destroys their contents as a whole. Bring collects the
 * components of a finished scene and synchronizes them together, while Empty turns scenes off and
 * destroys roots until none are left. Hooks run in between and can change the lists, so the code
 * works on copies and handles. The searches by path and tag share FindActive.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/file.h"

namespace tactics {
namespace {

// Matches from the end of the path upwards. "Mgr_UI/UI_Root" on UI_Root leaves "Mgr_UI/", then
// "Mgr_UI" for the parent. "BigRoot" on an object "Root" leaves "Big" with no slash, so it fails.
bool PathLeadsTo(std::string_view path, const SceneObject& object) {
    if (!path.ends_with(object.Name())) {
        return false;
    }
    path.remove_suffix(object.Name().size());
    if (path.empty()) {
        return true;
    }
    if (!path.ends_with('/')) {
        return false;
    }
    path.remove_suffix(1);
    const Handle<SceneObject> parent = object.Parent();
    // Nothing before the slash means the path began with "/", which only an object without a
    // parent meets.
    return path.empty() ? !parent : parent && PathLeadsTo(path, *parent);
}

}  // namespace

std::string Scene::Name() const {
    return std::string(WithoutExtension(FileName(path_)));
}

std::vector<Handle<SceneObject>> Scene::Roots() const {
    std::vector<Handle<SceneObject>> roots;
    for (const auto& root : roots_.All()) {
        roots.emplace_back(*root);
    }
    return roots;
}

void Scenes::SetActive(Scene& scene) {
    if (std::find(loaded_.begin(), loaded_.end(), Ref<Scene>(&scene)) == loaded_.end()) {
        throw Error("the scene \"{}\" is not loaded", scene.Name());
    }
    active_ = &scene;
}

void Scenes::Bring(Ref<Scene> scene, bool replaceOthers) {
    if (replaceOthers) {
        // What the old scenes' last hooks create lands in the new one, and wakes with it.
        active_ = scene;
        // A copy, as hooks may change loaded_ during the loop. They may also choose another active
        // scene, so active_ is set again below.
        Empty(std::vector(loaded_));
        loaded_.clear();
        active_ = scene;
    }
    loaded_.push_back(scene);
    // Must come before the collecting, since nothing wakes in a scene that isn't live.
    scene->isLive_ = true;
    std::vector<Component*> affected;
    for (const auto& root : scene->roots_.All()) {
        root->CollectActivityChanges(affected);
    }
    SceneObject::Synchronize(affected);
}

bool Scenes::Unload(Ref<Scene> scene) {
    // The size is tested first, so the last scene isn't erased and loaded_ keeps at least one
    // entry for active_ to fall back on.
    if (loaded_.size() == 1 || std::erase(loaded_, scene) == 0) {
        return false;
    }
    if (active_ == scene) {
        active_ = loaded_.front();
    }
    // The scene has left loaded_ and is no longer active by now, so new objects made by its last
    // hooks land elsewhere by default.
    Empty({scene});
    return true;
}

void Scenes::Empty(const std::vector<Ref<Scene>>& scenes) {
    // What the last hooks put into these scenes stays asleep, so this comes to an end.
    for (;;) {
        std::vector<Handle<SceneObject>> roots;
        for (const Ref<Scene>& scene : scenes) {
            scene->isLive_ = false;
            for (const auto& root : scene->roots_.All()) {
                roots.emplace_back(*root);
            }
        }
        if (roots.empty()) {
            return;
        }
        SceneObject::DestroyTogether(roots);
    }
}

void Scenes::DestroyEverything() {
    // Copied, so that the kept and dormant scenes can join without entering loaded_.
    std::vector<Ref<Scene>> all = loaded_;
    all.insert(all.end(), {kept_, dormant_});
    Empty(all);
}

Handle<SceneObject> FindObject(std::string_view path) {
    return Service<Scenes>().FindActive(
        [path](const SceneObject& object) { return PathLeadsTo(path, object); });
}

std::vector<Handle<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Handle<SceneObject>> found;
    Service<Scenes>().FindActive([&](SceneObject& object) {
        if (object.Tag() == tag) {
            found.emplace_back(object);
        }
        // Refusing every object makes FindActive walk through them all.
        return false;
    });
    return found;
}

}  // namespace tactics
