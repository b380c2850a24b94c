#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene.h"

namespace tactics {

/// Scenes are ".scene" files below "Scenes/" in the package, or ".scene" or ".plavo" files in a
/// loaded bundle, and go by their file's name.
bool IsSceneFile(std::string_view path);

enum class SceneLoadMode { Replace, Add };

/// A scene on its way in or out. Either happens at the end of a frame.
class SceneOperation : public SharedRecord {
public:
    /// While false, a load holds at a progress of 0.9.
    bool allowActivation = true;

    float Progress() const { return progress_; }
    bool IsDone() const { return progress_ == 1; }

private:
    friend class SceneLoader;

    Ref<Scene> scene_;  // asleep until activated
    SceneLoadMode mode_ = SceneLoadMode::Replace;
    bool isUnload_ = false;
    float progress_ = 0;
};

/// Takes effect at the end of the frame. An unknown or bad scene is logged and gives false.
bool LoadScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Replace);

/// Is ready at the end of this frame and can be activated from the next on. An unknown or bad scene
/// is logged and gives none.
Ref<SceneOperation> LoadSceneAsync(const std::string& name,
                                   SceneLoadMode mode = SceneLoadMode::Replace);

/// None, with an error in the log, when the scene is not loaded or is the only one.
Ref<SceneOperation> UnloadSceneAsync(const std::string& name);

}  // namespace tactics
