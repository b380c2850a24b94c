#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/sibling_list.h"
#include "platform/scene/world.h"

namespace tactics {

/// A set of object trees that come and go together.
class Scene : public SharedRecord {
public:
    Scene(std::string path, bool isLive) : path_(std::move(path)), isLive_(isLive) {}

    /// Of the file that it was loaded from.
    const std::string& Path() const { return path_; }
    /// The file's name without its extension.
    std::string Name() const;
    /// Nothing wakes in a scene that is not: one being built or unloaded, or the dormant one.
    bool IsLive() const { return isLive_; }
    /// A copy, so the loop over it may change anything.
    std::vector<Handle<SceneObject>> Roots() const;

private:
    friend class SceneObject;
    friend class Scenes;

    std::string path_;
    bool isLive_;
    SiblingList roots_;
};

/// The world's scenes, and searches through them. A service.
class Scenes {
public:
    /// In the order of their loading; never empty.
    const std::vector<Ref<Scene>>& Loaded() const { return loaded_; }
    /// Where new objects land.
    Scene& Active() { return *active_; }
    /// A scene that is not loaded is an error.
    void SetActive(Scene& scene);
    /// What survives scene loads.
    Scene& Kept() { return *kept_; }
    /// Templates, and objects still being put together.
    Scene& Dormant() { return *dormant_; }

    /// Brings a scene that was built asleep to life; all its objects are there before the first
    /// wakes. With `replaceOthers` the loaded scenes are destroyed first and it becomes active.
    void Bring(Ref<Scene> scene, bool replaceOthers);
    /// Destroys its objects. False for a scene that is not loaded, or is the only one.
    bool Unload(Ref<Scene> scene);
    /// Destroys what the scenes hold and puts them to sleep for good.
    static void Empty(const std::vector<Ref<Scene>>& scenes);
    void DestroyEverything();

    /// The first active object that passes `test`, which must run no hook and no script.
    template <class Test>
    SceneObject* FindActive(const Test& test) const {
        for (size_t i = 0; i <= loaded_.size(); ++i) {
            for (const auto& root : (i < loaded_.size() ? loaded_[i] : kept_)->roots_.All()) {
                if (root->IsActiveInHierarchy()) {
                    if (SceneObject* found = root->FindInTree(Search::ActiveOnly, test)) {
                        return found;
                    }
                }
            }
        }
        return nullptr;
    }

private:
    Ref<Scene> active_ = New<Scene>("", true);
    Ref<Scene> kept_ = New<Scene>("Kept", true);
    Ref<Scene> dormant_ = New<Scene>("Dormant", false);
    std::vector<Ref<Scene>> loaded_{active_};
};

/// An active object by its name or by the end of its path ("Mgr_UI/UI_Root"); a leading "/" ties
/// the path to the top of a scene.
Handle<SceneObject> FindObject(std::string_view path);
std::vector<Handle<SceneObject>> FindObjectsWithTag(std::string_view tag);

/// On an active object, whether or not the component is enabled.
template <class T>
Handle<T> FindComponentInScenes() {
    const SceneObject* holder = Service<Scenes>().FindActive(
        [](const SceneObject& object) { return object.FindComponent<T>(); });
    return holder ? holder->FindComponent<T>() : nullptr;
}

template <class T>
std::vector<Handle<T>> FindComponentsInScenes() {
    std::vector<Handle<T>> found;
    Service<Scenes>().FindActive([&found](const SceneObject& object) {
        for (Handle<T>& component : object.GetComponents<T>()) {
            found.push_back(std::move(component));
        }
        return false;
    });
    return found;
}

}  // namespace tactics
