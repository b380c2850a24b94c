/*
 * Brings scenes in and out in two stages. A load builds the whole scene asleep during the call and
 * queues an operation; an unload only queues one. SceneLoader::Step then works through the queue
 * in the SceneLoad phase of the frame. For a load, progress_ is also its state: below 0.9 it is
 * new, at 0.9 it is ready, and at 1 it is done.
 */
#include "platform/assets/scene_loading.h"

#include "platform/assets/bundle.h"
#include "platform/assets/object_reader.h"
#include "platform/assets/package.h"
#include "platform/core/file.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

constexpr float kReadyProgress = 0.9f;

/// The scene's objects, asleep; none when it cannot be had.
Ref<Scene> BuildScene(const std::string& name) {
    const LoadedBundles& bundles = Service<LoadedBundles>();
    const OptionalText bundled = bundles.ScenePath(name);
    // A scene in a bundle goes before one in the package. If no bundle has "Intro", the path is
    // "Scenes/Intro.scene".
    const std::string path = bundled.value_or("Scenes/" + name + ".scene");
    // Holding cannot be null here, as ScenePath took the path from the same table.
    AssetSource& source =
        bundled ? static_cast<AssetSource&>(*bundles.Holding(path)) : Service<Package>();
    const std::optional<Bytes> bytes = source.ReadBytes(path);
    if (!bytes) {
        LogError("the scene \"{}\" is neither in the package nor in a loaded bundle", name);
        return nullptr;
    }
    try {
        Ref<Scene> scene = New<Scene>(path, false);
        const AssetFile file{source, path, *bytes};
        // The parsed JSON is a temporary that lasts to the end of this statement, and so for all
        // of Build, which keeps pointers into it. The returned roots are not needed, as the
        // objects are already in the scene.
        ObjectReader(file).Build(Json::Parse(*bytes)["objects"].Items(), *scene);
        return scene;
    } catch (const Error& error) {
        LogError("{}: {}", path, error.what());
        return nullptr;
    }
}

}  // namespace

/// Carries out scene operations in the order asked for. A service.
class SceneLoader {
public:
    SceneLoader() {
        // The callback holds `this`, so the loader must stay where it is; hence no copies.
        World::Current().AddToFrame(Phase::SceneLoad, [this] { Step(); });
    }
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    Ref<SceneOperation> Load(const std::string& name, SceneLoadMode mode, float progress) {
        Ref<SceneOperation> operation = New<SceneOperation>();
        operation->scene_ = BuildScene(name);
        operation->mode_ = mode;
        operation->progress_ = progress;
        // A scene that could not be built never enters the queue, and the caller gets null.
        return operation->scene_ ? pending_.emplace_back(std::move(operation)) : nullptr;
    }

    Ref<SceneOperation> Unload(const std::string& name) {
        const std::vector<Ref<Scene>>& loaded = Service<Scenes>().Loaded();
        for (const Ref<Scene>& scene : loaded) {
            // The scene stays loaded until the next Step; here it is only noted.
            if (scene->Name() == name && loaded.size() > 1) {
                Ref<SceneOperation> operation = New<SceneOperation>();
                operation->scene_ = scene;
                operation->isUnload_ = true;
                return pending_.emplace_back(std::move(operation));
            }
        }
        LogError("the scene \"{}\" cannot be unloaded: it is not loaded, or is the only one", name);
        return nullptr;
    }

private:
    void Step() {
        // Goes through a copy, so that an operation queued during the loop cannot upset it. Such a
        // one waits for the next Step.
        for (const Ref<SceneOperation>& operation : std::vector(pending_)) {
            if (operation->isUnload_) {
                // An unload does not look at progress_ or allowActivation, and is done in its
                // first Step.
                Service<Scenes>().Unload(std::move(operation->scene_));
            } else if (operation->progress_ < kReadyProgress) {
                // A load from LoadSceneAsync starts at 0, so its first Step only makes it ready
                // and the next can activate it. LoadScene starts at 0.9 and is activated in its
                // first Step.
                operation->progress_ = kReadyProgress;
                continue;
            } else if (operation->allowActivation) {
                Service<Scenes>().Bring(std::move(operation->scene_),
                                        operation->mode_ == SceneLoadMode::Replace);
            } else {
                continue;
            }
            // Set after the scene has gone in or out, so IsDone is not true before that.
            operation->progress_ = 1;
        }
        // A held load that nobody can release any more would wait for ever.
        std::erase_if(pending_, [](const Ref<SceneOperation>& operation) {
            // The loop's copy is gone by now. It held a second reference to each operation, with
            // which IsOnlyOwner could not be true.
            return operation->IsDone() || (!operation->allowActivation && operation.IsOnlyOwner());
        });
    }

    std::vector<Ref<SceneOperation>> pending_;
};

bool IsSceneFile(std::string_view path) {
    return Extension(path) == ".scene" || Extension(path) == ".plavo";
}

bool LoadScene(const std::string& name, SceneLoadMode mode) {
    // The operation is dropped here but stays queued: its allowActivation is still true, so Step
    // does not take it for abandoned.
    return Service<SceneLoader>().Load(name, mode, kReadyProgress) != nullptr;
}

Ref<SceneOperation> LoadSceneAsync(const std::string& name, SceneLoadMode mode) {
    return Service<SceneLoader>().Load(name, mode, 0);
}

Ref<SceneOperation> UnloadSceneAsync(const std::string& name) {
    return Service<SceneLoader>().Unload(name);
}

}  // namespace tactics
