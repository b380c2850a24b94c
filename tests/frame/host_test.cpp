/*
 * Checks how the game starts and how its long-lived managers are reached. Scenes and a Launcher
 * script are packed and loaded, frames are run, and the outcome is read from the exit status, the
 * log filter or Lua globals. The later tests call managers directly or by class and method name,
 * as Lua and animation keyframes do, and separate the calls that are ignored from those that raise
 * an error.
 */
#include "frame/host/event_router.h"
#include "frame/host/small_components.h"
#include "frame/timers/delays.h"
#include "platform/assets/scene_loading.h"
#include "platform/device/device.h"
#include "support/game_test.h"

namespace tactics {
namespace {

using Host = GameTest;

TEST_F(Host, TheFirstSceneLeadsToTheStartModule) {
    AddContent("ABOriginal/Lua/Launcher.lua.txt",
               "Game.CMgrTimer.Instance:AddNextFrame(function() "
               "Engine.Quit(Game.CMgrLua.Instance.ip_Idx) end)");
    PackContent();
    AddToPackage("Scenes/start.scene",
                 R"({"objects": [{"components": [{"type": "StartScene"}]}]})");
    AddToPackage(
        "Scenes/main.scene",
        R"({"objects": [{"components": [{"type": "GUIFps"}, {"type": "CMgrLua", "ip_Idx": 9}]}]})");
    // The existing Lua host is removed so that the one placed in main.scene becomes the instance.
    // The exit status of 9 is that component's ip_Idx, read by the script one frame later.
    CMgrLua::Instance().Owner().DestroyNow();
    LoadScene("start");
    RunFrames(3);
    const Device& device = Service<Device>();
    EXPECT_EQ(device.exitStatus, 9);
    EXPECT_TRUE(device.targetFrameRate == 120 && device.sleepTimeout == Device::kNeverSleep);
    EXPECT_EQ(LogFilter(), LogLevel::Warning);
}

TEST_F(Host, TheStartScriptCanLeaveMainAtOnce) {
    // The script leaves main while it is still starting, yet its 0.1 s timer must fire in the next
    // scene. It quits with starts, so a status of 1 shows that the launcher ran once and its Lua
    // state survived.
    AddContent("ABOriginal/Lua/Launcher.lua.txt",
               "starts = (starts or 0) + 1 Engine.LoadScene('empty') "
               "Game.CMgrTimer.Instance:AddDelay('go', 0.1, function() Engine.Quit(starts) end)");
    PackContent();
    AddToPackage("Scenes/empty.scene", R"({"objects": []})");
    AddToPackage("Scenes/main.scene", R"({"objects": [{"components": [{"type": "CMgrLua"}]}]})");
    CMgrLua::Instance().Owner().DestroyNow();
    LoadScene("main");
    RunSeconds(0.5);
    EXPECT_EQ(Service<Device>().exitStatus, 1) << "one host, whose state lives on";
    EXPECT_EQ(Eval<int>("starts"), 1);
}

TEST_F(Host, TheLogFilterFollowsTheKindOfBuild) {
    for (const bool debug : {true, false}) {
        // The configuration is set before the spawn because the new GUIFps takes the log level
        // from it. Running debug first shows that the level is also raised again to Warning.
        Service<Device>().configuration = Json::Parse(debug ? R"({"debug": true})" : "{}");
        Spawn(R"({"components": [{"type": "GUIFps"}]})");
        RunFrames(1);
        EXPECT_EQ(LogFilter(), debug ? LogLevel::Information : LogLevel::Warning);
    }
}

TEST_F(Host, AManagerIsFoundOrMadeAndKept) {
    const Handle<SceneObject> placed =
        Spawn(R"({"name": "Mgr_Story", "components": [{"type": "CMgrStory"}]})");
    EXPECT_EQ(placed, &CMgrStory::Instance().GetRoot());
    AddToPackage("Scenes/empty.scene", R"({"objects": []})");
    LoadScene("empty");
    RunFrames(1);
    // The placed manager must outlive the scene change to be used here. Once it is gone, the next
    // access makes one named after the class, which tells it apart from "Mgr_Story".
    placed->DestroyNow();
    EXPECT_EQ(Eval<std::string>("Game.CMgrStory.Instance:GetRoot().name"), "CMgrStory");
}

TEST_F(Host, LoadStringGivesTheFirstResult) {
    EXPECT_EQ(Eval<int>("Game.CMgrLua.Instance:LoadString('return {4}, 5')[1]"), 4);
    EXPECT_THAT(LuaError("Game.CMgrLua.Instance:LoadString('ran = true')"),
                HasSubstr("returned nothing"));
    EXPECT_TRUE(Eval<bool>("ran"));
    // DoString returns an array that counts from 0, so [2] is the third result, 3. The [1] above
    // indexes a Lua table, which counts from 1.
    EXPECT_EQ(Eval<int>("Game.CMgrLua.Instance.luaEvn:DoString('return 1, 2, 3')[2]"), 3);
    EXPECT_THAT(
        LuaError(R"lua(Game.CMgrLua.Instance:GetMainState():DoString("error('x')", "mine"))lua"),
        HasSubstr("DoString: mine:1: x"));
}

TEST_F(Host, KeyframesAndScriptsReachThingsByName) {
    const Handle<SceneObject> root =
        Spawn(R"({"name": "Root", "components": [{"type": "UIComponentRegister"},
        {"type": "EventRouter", "particleArray": ["a", null, "b"], "scriptArray": ["."]}],
        "children": [{"name": "a", "active": false}, {"name": "b", "active": false}]})");
    RunFrames(1);
    // In "b||x" the empty part and the unknown x are skipped, and b is shown. The text with quotes
    // must arrive as plain data, not run as Lua. An empty class, an unknown one, or one that Root
    // does not carry is ignored, whereas a missing method on a component it has raises an error.
    Lua(R"(EID, Event = {OnAnimationEvent = 1}, {Go = function(id, text) heard = id .. text end}
           function call(class, method, ...)
               Game.UIComponentRegister.Instance:RegistComponentEvent(Engine.Find("Root"), class, method, {...})
           end
           call("EventRouter", "AnimationKeyframeShowParticle", "b||x")
           call("EventRouter", "AnomationKeyframeOffScript", "UIComponentRegister")
           call("EventRouter", "AnimationKeyframeToLuaEvent", '") error("')
           call("", "Nothing") call("Unknown", "Nothing") call("Delay", "Nothing"))");
    EXPECT_TRUE(!root->Find("a")->IsActiveSelf() && root->Find("b")->IsActiveSelf());
    EXPECT_FALSE(UIComponentRegister::Instance->IsEnabled());
    EXPECT_EQ(Eval<std::string>("heard"), "1\") error(\"");
    EXPECT_THAT(LuaError("call('EventRouter', 'Nothing')"),
                HasSubstr("EventRouter has no method Nothing"));
    root->GetComponent<EventRouter>()->SetEnabled(false);
    EXPECT_FALSE(root->Find("b")->IsActiveSelf());

    const Handle<SceneObject> twice =
        Spawn(R"({"components": [{"type": "EventRouter", "particleArray": ["a", "a", "b"]}],
        "children": [{"name": "a"}, {"name": "a"}, {"name": "b"}]})");
    RunFrames(1);
    // The second "a" throws and ends the filling, so "b" is not entered and ht keeps one key.
    EXPECT_EQ(TakeUncaughtCount(), 1);
    EXPECT_THAT(TakeLog(), HasSubstr("\"a\" is already"));
    const Dictionary<std::string, Handle<SceneObject>>& ht = twice->GetComponent<EventRouter>()->ht;
    EXPECT_TRUE(ht.Count() == 1 && ht.ContainsKey("a"));
}

}  // namespace
}  // namespace tactics
