#pragma once

#include <functional>
#include <string>

#include "frame/manager.h"
#include "platform/assets/scene_loading.h"
#include "platform/scene/routine.h"

namespace tactics {

class Image;
class Text;

/// The target of the scene switch, kept after use: loading "Clear" again goes there again.
struct Globe {
    using Callback = std::function<void(bool)>;

    static inline std::string nextSceneName;
    /// Called with true as the new scene is let in. A target that cannot be had never calls it:
    /// the loading screen stays where it is.
    static inline Callback callback;
    /// Whether the target comes from a scene bundle.
    static inline bool isABScene = false;
};

/// Changes scenes by way of the small loading scene "Clear", never directly.
class CMgrScene : public MgrBase<CMgrScene> {
public:
    std::string GetName() const override { return "CMgrScene"; }

    /// A scene of the package.
    void Load(const std::string& sceneName, Globe::Callback callback);
    /// A scene in a scene bundle: "Scenes/Battle/{name}.plavo" in the manifest.
    void LoadABScene(const std::string& sceneName, Globe::Callback callback);
    /// Calls back with true once the engine has unloaded it.
    void UnLoad(const std::string& sceneName, Globe::Callback callback);

private:
    Routine IeUnLoad(Ref<SceneOperation> operation, Globe::Callback callback);
};

/// The loading screen of "Clear": loads the target of the switch, with a percentage and a bar that
/// rise by one a frame, and lets it in when both are done.
class AsyncLoadScene : public Component {
public:
    Handle<Text> loadingText;
    /// Its fill amount shows the progress.
    Handle<Image> progressBar;
    /// The percentage shown.
    int curProgressValue = 0;
    int targetProgressValue = 0;
    Ref<SceneOperation> operation;

    void OnStart() override;

private:
    Routine IeLoading();
    Routine IeProgress();
};

/// A loading screen that counts to 100 on its own, one a frame, and then lets its load in.
class CKQSceneMgr : public Component {
public:
    Handle<Text> loadingText;
    Handle<Image> progressBar;
    int curProgressValue = 0;
    std::string SceneName;
    Ref<SceneOperation> operation;

    void OnWake() override { Owner().KeepAcrossScenes(); }
    void OnStep() override;

    /// Starts loading `SceneName`, held until the count reaches 100.
    Routine AsyncLoading();
};

}  // namespace tactics
