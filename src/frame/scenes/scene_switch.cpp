/*
 * Switches scenes by parking the target in Globe and loading a small scene in between, whose
 * AsyncLoadScene picks the target up. That component counts a percentage towards the real progress
 * and lets the new scene in at 100. CKQSceneMgr is a separate loading screen that takes its scene
 * from its own field and counts without looking at the progress. Globe is static, so one switch at
 * a time can be described, and it must be filled before the loading scene starts.
 */
#include "frame/scenes/scene_switch.h"

#include "frame/content/resources.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

constexpr const char* kLoadingScene = "Clear";

// Either handle may be empty. A value of 37 shows "37%" and fills 0.37 of the bar; without the
// cast the integer division would give 0.
void ShowProgress(const Handle<Text>& text, const Handle<Image>& bar, int value) {
    if (text) {
        text->text = fmt::format("{}%", value);
    }
    if (bar) {
        bar->SetFillAmount(static_cast<float>(value) / 100);
    }
}

}  // namespace

void CMgrScene::Load(const std::string& sceneName, Globe::Callback callback) {
    Globe::nextSceneName = sceneName;
    Globe::callback = std::move(callback);
    Globe::isABScene = false;
    LoadScene(kLoadingScene);
}

void CMgrScene::LoadABScene(const std::string& sceneName, Globe::Callback callback) {
    Load(sceneName, std::move(callback));
    // Set after Load, because Load resets the flag to false. This relies on the loading screen's
    // OnStart running later than this line, as that is where the flag is read.
    Globe::isABScene = true;
}

void CMgrScene::UnLoad(const std::string& sceneName, Globe::Callback callback) {
    // Without an operation no routine starts, and the callback is not called.
    if (const Ref<SceneOperation> operation = UnloadSceneAsync(sceneName)) {
        StartRoutine(IeUnLoad(operation, std::move(callback)));
    }
}

Routine CMgrScene::IeUnLoad(Ref<SceneOperation> operation, Globe::Callback callback) {
    while (!operation->IsDone()) {
        co_await EndOfFrame();
    }
    if (callback) {
        callback(true);
    }
}

void AsyncLoadScene::OnStart() {
    curProgressValue = targetProgressValue = 0;
    // The component stays idle in a scene other than the loading one, or when no target has been
    // set.
    if (Service<Scenes>().Active().Name() != kLoadingScene || Globe::nextSceneName.empty()) {
        return;
    }
    if (!Globe::isABScene) {
        StartRoutine(IeLoading());
        return;
    }
    // Without a manifest or an entry for the scene nothing calls back, and the screen stays at 0.
    CMgrRes::Instance().LoadSceneAssets(fmt::format("Scenes/Battle/{}.plavo", Globe::nextSceneName),
                                        [self = Handle<AsyncLoadScene>(this)] {
                                            if (self) {
                                                self->StartRoutine(self->IeLoading());
                                            }
                                        });
}

Routine AsyncLoadScene::IeLoading() {
    co_await Seconds(0.1f);
    operation = LoadSceneAsync(Globe::nextSceneName);
    // A load that yields no operation ends the routine before the callback is reached.
    if (!operation) {
        co_return;  // the load has said why; the screen stays where it is
    }
    operation->allowActivation = false;
    for (;;) {
        const float progress = operation->Progress();
        // From 0.9 on the load counts as finished, and the target jumps to 100. Below that the
        // target is at most 89, so 100 cannot be reached early: 0.5 gives 50, and the count climbs
        // there one frame at a time.
        targetProgressValue = progress < 0.9f ? static_cast<int>(progress * 100) : 100;
        // Returns without waiting when the count has already caught up; the wait at the end of the
        // loop then keeps it from spinning within one frame.
        co_await IeProgress();
        if (targetProgressValue == 100) {
            break;
        }
        // At the same moment as the count, so that it rises by one a frame from the first.
        co_await EndOfFrame();
    }
    operation->allowActivation = true;
    // Copied first, since the callback may start another switch and so replace Globe::callback
    // while it runs.
    if (const Globe::Callback callback = Globe::callback) {
        callback(true);
    }
}

Routine AsyncLoadScene::IeProgress() {
    while (curProgressValue < targetProgressValue) {
        ++curProgressValue;
        ShowProgress(loadingText, progressBar, curProgressValue);
        co_await EndOfFrame();
    }
}

void CKQSceneMgr::OnStep() {
    if (curProgressValue < 100) {
        ++curProgressValue;
    }
    ShowProgress(loadingText, progressBar, curProgressValue);
    // This repeats every frame once the count is full, so a load that starts late, with its
    // activation held, is still let in on the next step. "OK" replaces the "100%" written just
    // above.
    if (curProgressValue == 100) {
        if (operation) {
            operation->allowActivation = true;
        }
        if (loadingText) {
            loadingText->text = "OK";
        }
    }
}

Routine CKQSceneMgr::AsyncLoading() {
    // SceneName has to be set before this routine is started.
    operation = LoadSceneAsync(SceneName);
    if (!operation) {
        co_return;
    }
    operation->allowActivation = false;
    co_await Until([operation = operation] { return operation->IsDone(); });
}

}  // namespace tactics
