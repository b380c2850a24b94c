/*
 * Checks scene changes that pass through an intermediate scene named Clear, where a loader counts
 * to 100 before the target named in Game.Globe.nextSceneName takes over. The fixture packs both
 * scenes and gives Lua a `note` callback that logs its argument with the scene active at that
 * moment, so the log shows when a callback ran as well as whether it did. Failed loads, unloading
 * and a screen that counts by itself are covered too.
 */
#include "frame/scenes/scene_switch.h"

#include "platform/scene/scene.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class SceneSwitch : public GameTest {
protected:
    SceneSwitch() {
        // The loader's loadingText "." refers to its own object, so the Text beside it shows the
        // progress.
        AddToPackage("Scenes/Clear.scene", R"({"objects": [{"name": "Loading", "components": [
            {"type": "Text"}, {"type": "AsyncLoadScene", "loadingText": "."}]}]})");
        AddToPackage("Scenes/Target.scene", R"({"objects": [{"name": "Arrived"}]})");
        Lua("log = ''  function note(ok) log = log .. tostring(ok) .. "
            "' in ' .. Engine.Scene.active.name .. ';' end");
    }

    static std::string ActiveScene() { return Service<Scenes>().Active().Name(); }
};

TEST_F(SceneSwitch, GoesThroughClearCountingOneAFrame) {
    Lua("Game.CMgrScene.Instance:Load('Target', function(ok) "
        "log = Engine.Find('Loading'):GetComponent(Engine.Text).text .. ' ' note(ok) end)");
    // One frame is enough to reach Clear, and the Text can only be looked up once that scene is
    // there.
    RunFrames(1);
    ASSERT_EQ(ActiveScene(), "Clear");
    const Handle<Text> percent = FindObject("Loading")->GetComponent<Text>();
    std::vector<int> shown;
    // The limit of 200 frames keeps a stuck count from hanging the test. A percentage is recorded
    // only when it differs from the last one.
    for (int frame = 0; frame < 200 && ActiveScene() == "Clear"; ++frame) {
        RunFrames(1);
        // The frame just run may have left Clear and taken the Text with it, so the scene is
        // checked before `percent` is used.
        if (ActiveScene() == "Clear" && !percent->text.empty() &&
            (shown.empty() || fmt::format("{}%", shown.back()) != percent->text)) {
            shown.push_back(ParseInt(percent->text.substr(0, percent->text.size() - 1)));
        }
    }
    ASSERT_EQ(shown.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(shown[i], i + 1);
    }
    EXPECT_EQ(ActiveScene(), "Target");
    // The callback runs at 100% while Clear is still active, before the target replaces it.
    EXPECT_EQ(Eval<std::string>("log"), "100% true in Clear;");
    EXPECT_EQ(Eval<std::string>("Game.Globe.nextSceneName"), "Target");
}

TEST_F(SceneSwitch, ATargetThatCannotBeHadNeverCallsBack) {
    AddContent("Scenes/Battle/Field.plavo", R"({"objects": [{"name": "Arrived"}]})");
    PackContent();
    // Deletes the packed file from the cache but leaves its manifest entry, which sets up the
    // second case: a scene that is listed but cannot be opened.
    Lua("local res = Game.CMgrRes.Instance res:GetDep() Game.Files.DeleteFile(res:GetResPath("
        "res.depInfo:GetDataByFullName('Scenes/Battle/Field.plavo').lowName))");
    const struct {
        const char *name, *call, *logged;
    } cases[] = {
        {"not in the manifest", "LoadABScene('Nowhere', note)", ""},
        {"its bundle not in the cache", "LoadABScene('Field', note)", "\"Field\" is neither"},
        {"not in the package", "Load('Nowhere', note)", "neither in the package"},
    };
    // Every failure ends alike: Clear stays active, progress stays at 0 and the callback is not
    // run. They differ in the log, where a name absent from the manifest leaves nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lua(fmt::format("Game.CMgrScene.Instance:{}", c.call));
        RunFrames(20);
        EXPECT_EQ(Eval<std::string>("log"), "");
        EXPECT_EQ(ActiveScene(), "Clear");
        EXPECT_EQ(FindComponentInScenes<AsyncLoadScene>()->curProgressValue, 0);
        const std::string logged = TakeLog();
        if (*c.logged) {
            EXPECT_THAT(logged, HasSubstr(c.logged));
        } else {
            EXPECT_EQ(logged, "");
        }
    }
}

TEST_F(SceneSwitch, OutsideClearOrWithoutATargetNothingLoads) {
    Lua("Game.Globe.nextSceneName = 'Target'");
    // A loader placed in a scene other than Clear must stay idle, even with a target set.
    SceneObject::Create("Screen")->AddComponent<AsyncLoadScene>();
    RunFrames(10);
    EXPECT_NE(ActiveScene(), "Target");
    Lua("Game.Globe.nextSceneName = '' Engine.LoadScene('Clear')");
    RunFrames(10);
    EXPECT_EQ(ActiveScene(), "Clear");
    EXPECT_FALSE(FindComponentInScenes<AsyncLoadScene>()->operation);
}

TEST_F(SceneSwitch, UnloadingCallsBackOnceDone) {
    // Added beside the current scene, so that unloading it leaves another one active.
    Lua("Engine.LoadScene('Target', Engine.SceneLoadMode.Add)");
    RunFrames(1);
    Lua("Game.CMgrScene.Instance:UnLoad('Target', note)");
    // Unloading is not immediate: nothing is logged on return from the call, only within the next
    // two frames.
    EXPECT_EQ(Eval<std::string>("log"), "");
    RunFrames(2);
    EXPECT_THAT(Eval<std::string>("log"), testing::StartsWith("true"));
    EXPECT_FALSE(FindObject("Arrived"));
}

TEST_F(SceneSwitch, TheStandAloneScreenCountsToOneHundred) {
    const Handle<SceneObject> screen = SceneObject::Create("Screen");
    const Handle<Text> text = screen->AddComponent<Text>();
    const Handle<CKQSceneMgr> counter = screen->AddComponent<CKQSceneMgr>();
    counter->loadingText = text;
    RunFrames(50);
    EXPECT_EQ(text->text, "50%");
    // 50 + 60 = 110 frames take the count past 100, where the text turns to "OK". No scene name is
    // set yet, so nothing loads.
    RunFrames(60);
    EXPECT_EQ(text->text, "OK");
    counter->SceneName = "Target";
    // The count has to go back to 0 before the routine is started again, now with a scene to load
    // at its end.
    counter->curProgressValue = 0;
    counter->StartRoutine(counter->AsyncLoading());
    RunFrames(10);
    EXPECT_NE(ActiveScene(), "Target");
    RunFrames(100);
    EXPECT_EQ(ActiveScene(), "Target");
    // The screen's object must outlive the change of scene.
    EXPECT_TRUE(screen);
}

}  // namespace
}  // namespace tactics
