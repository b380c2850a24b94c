/*
 * Builds the fixture that cut-scene tests run on. Child grows a tree of named nodes from a slash
 * path, and the other helpers use it to shape templates, which go to GorvandelShowManager under
 * prefab paths. MakeCutsceneScene defines the Lua callbacks first, then the map scene, then the
 * templates, and calls Ready last, because that call needs the callbacks to exist. ShowSpec::Text
 * writes the matching show string, whose default names are those of the cached templates.
 */
#include "support/cutscene_scene.h"

#include "platform/render/basic_renderers.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_animation.h"
#include "presentation/cutscene/show_manager.h"

namespace tactics {
namespace {

constexpr const char* kRole = "ABOriginal/Battle/Role/";

Handle<SceneObject> Kept(const std::string& name) {
    const Handle<SceneObject> go = SceneObject::Create(name);
    go->KeepAcrossScenes();
    return go;
}

// Walks the path one name at a time, going into a child that exists and creating one that doesn't,
// so calls with a common prefix share its nodes. For "a/b" the passes take [0,1) and [2,3), then
// begin is 4, past the size of 3, and the loop ends. The last name has no slash after it, so the
// npos from find is cut down to the path's size.
Handle<SceneObject> Child(Handle<SceneObject> parent, const std::string& path) {
    Handle<SceneObject> at = parent;
    size_t begin = 0;
    while (begin <= path.size()) {
        const size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        Handle<SceneObject> next = at->Find(name);
        at = next ? next : SceneObject::Create(name, *at);
        begin = end + 1;
    }
    return at;
}

template <class T>
Handle<T> AddUi(Handle<SceneObject> root, const std::string& name) {
    return Child(root, name)->AddComponent<T>();
}

Handle<SceneObject> CameraTemplate(const std::string& name) {
    const Handle<SceneObject> go = Kept(name);
    go->AddComponent<Camera>();
    SceneObject::Create("Light", *go)->AddComponent<Light>();
    return go;
}

}  // namespace

// Fields are told apart by position alone: 29 of them, 16 from the spec and the rest fixed. With
// the defaults the text starts "Atk|Pilot|Def|1|100|200|3000|1000|AtkName". Nothing is escaped, so
// a value containing '|' would shift each field after it.
std::string ShowSpec::Text() const {
    return fmt::format(
        "{}|{}|{}|{}|{}|{}|{}|{}|AtkName|PilotName|DefName|DefPilot|{}|{}|{}|{}|RA|PA|RD|PD|"
        "Stage|DefStage|{}|0|{}|{}|{}|false|false",
        robotAtkPath, pilotAtkPath, robotDefPath, atkIndex, atkdmg, defdmg, atkMaxHp, defMaxHp,
        isPlayer, atkcurMaxHp, defcurMaxHp, lhStage, atkWay, IsCapitulate, atkCamera, defCamera);
}

CutsceneScene MakeCutsceneScene(Sandbox& sandbox) {
    CutsceneScene made;
    // Running this again sets the counters back to zero. A finish followed by a skip leaves "fs"
    // in `order`; Event.Go counts every id alike, not just OnSkipCutsceneEvent.
    sandbox.Lua(R"(
        finished, skipped, skipEvents = 0, 0, 0
        order = ""
        EID = {OnSkipCutsceneEvent = 7}
        Event = {Go = function(id) skipEvents = skipEvents + 1 end}
        function OnFinish() finished = finished + 1; order = order .. "f" end
        function OnSkip() skipped = skipped + 1; order = order .. "s" end
    )");
    const Ref<Scene> map = New<Scene>("Scenes/Map.scene", false);
    made.map = SceneObject::Create("MapGround", *map);
    made.story = SceneObject::Create("Mgr_Story", *map);
    made.uiRoot = Child(SceneObject::Create("Mgr_UI", *map), "UI_Root");
    Service<Scenes>().Bring(map, false);
    Service<Scenes>().SetActive(*map);

    GorvandelShowManager& manager = GorvandelShowManager::Instance();
    // This is the template for the cut-scene's own UI, a separate object from the map's
    // "Mgr_UI/UI_Root" that the result returns as uiRoot.
    const Handle<SceneObject> ui = Kept("UI_Root");
    const auto named = [&ui](const char* name) { return Child(ui, name); };
    AddUi<Text>(ui, "Form[BattleShow]/text_digital_hp2");
    for (const char* name :
         {"image_hp2", "image_reduceHp", "image_hp", "image_reduceHp2", "image_portrait_driver2",
          "image_portrait_mecha2", "image_portrait_driver", "image_portrait_mecha",
          "image_directionR", "image_directionL"}) {
        AddUi<Image>(ui, std::string("Form[BattleShow]/") + name);
    }
    AddUi<Text>(ui, "Form[BattleShow]/text_digital_hp");
    for (const char* name : {"Jin", "Out"}) {
        const Handle<SceneObject> fade = Child(ui, std::string("Form[BattleShow]/") + name);
        fade->AddComponent<Image>();
        // The tween works on the color of the Image added just before it, fading to transparent
        // white in 0.3 seconds once something plays it.
        fade->AddComponent<TweenAnimation>([](TweenAnimation& tween) {
            tween.component = "Image";
            tween.field = "color";
            tween.to = Vector4(1, 1, 1, 0);
            tween.duration = 0.3f;
            tween.playsOnWake = false;
        });
    }
    named("Form[BattleShow]")->AddComponent<Animator>();
    for (const char* name : {"text_lsot1", "text_lsot2", "own", "enemy"}) {
        Child(ui, std::string("Form[BattleShow]/") + name);
    }
    AddUi<Button>(ui, "Form[BattleShow]/Button");
    AddUi<Button>(ui, "Form[BattleShow]/SkipBox/btnRight");
    AddUi<Button>(ui, "Form[BattleShow]/SkipBox/btnLeft");
    manager.AddCachePrefab("ABOriginal/Battle/Scene/UI_Root.prefab", ui);

    made.stage = Kept("s_bat_ay_0001");
    Child(made.stage, "scene_1/roleLH_point3");
    Child(made.stage, "scene_1/role_point1")->SetLocalPosition(Vector3(5, 0, 2));
    manager.AddCachePrefab("ABOriginal/Battle/Scene/s_bat_ay_0001.prefab", made.stage);

    made.attacker = Kept("Atk");
    // The path starts below the root, so the machine gets an inner node also called "Atk", and the
    // full path is Atk/Atk/role_point2.
    Child(made.attacker, "Atk/role_point2");
    Child(made.attacker, "Atk/Camera001/Dummy002/Dummy002_Camera/Dummy002_Camera (1)");
    // The file name has to agree with ShowSpec's robotAtkPath, here "Atk". A test that puts
    // another machine, pilot or camera in the spec must cache a template for it too.
    manager.AddCachePrefab(std::string(kRole) + "Atk.prefab", made.attacker);
    made.defender = Kept("Def");
    made.defender->AddComponent<Animator>();
    manager.AddCachePrefab(std::string(kRole) + "Def.prefab", made.defender);
    made.portrait = Kept("Pilot");
    manager.AddCachePrefab(std::string(kRole) + "Pilot.prefab", made.portrait);
    manager.AddCachePrefab(std::string(kRole) + "0000_Miscellaneous_soldiers.prefab",
                           Kept("Soldiers"));
    manager.AddCachePrefab(std::string(kRole) + "camlight/AtkCam.prefab", CameraTemplate("AtkCam"));
    manager.AddCachePrefab(std::string(kRole) + "camlight/DefCam.prefab", CameraTemplate("DefCam"));
    // Lua passes the two functions by value, so assigning a new function to OnFinish or OnSkip
    // later doesn't change what was handed over here.
    sandbox.Lua(R"(Game.GorvandelShowManager.Instance:Ready(OnFinish, "Map", nil, OnSkip))");
    return made;
}

}  // namespace tactics
