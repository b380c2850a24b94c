/*
 * Builds a small battle stage from template texts, so that stage and camera code can run without
 * the real scene. MakeStageScene puts templates into the package and the content, spawns the scene
 * and then sets up the managers that work on it. AddStageView afterwards adds units under the
 * roots of that stage. StageNodeText and AddBattleScreenTemplates supply further input for tests
 * that need grids or the battle screens.
 */
#include "support/stage_scene.h"

#include <filesystem>

#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/sound/sound_manager.h"
#include "platform/core/file.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

// MakeStageScene makes a content template from each of these names, so a box that the stage is to
// load must be listed here.
constexpr const char* kBoxNames[] = {"box_xuanzhong", "line_red",   "box_red",    "dot_red",
                                     "line_yellow",   "box_yellow", "dot_yellow", "box_fangwei",
                                     "box_gongji",    "box_huoli",  "box_zhiyuan"};

// A tile: 16 units to a side of its collider's box, on the tile layer, with a ground sprite.
constexpr const char* kFloorInput = R"({"name": "FloorInput", "layer": 11, "scale": 16,
    "components": [{"type": "CFloor", "GroundSprite": "Ground"}, {"type": "BoxCollider"}],
    "children": [{"name": "Ground", "components": [{"type": "SpriteRenderer"}]}]})";

// Order matters among the main camera's children: with the two named Unused in between,
// BloomCamera is the third, Hud the fourth and ExFlash the sixth. The floor roots in the component
// on KQMgr are paths to nodes further down in this same text, so renaming one means changing both.
constexpr const char* kScene = R"({"name": "Battle", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -400],
     "components": [{"type": "Camera", "fieldOfView": 35, "farClipPlane": 3000},
                    {"type": "PartStroke"}],
     "children": [{"name": "StrokeCamera",
                   "components": [{"type": "Camera", "cullingMask": 256}]},
                  {"name": "Unused"},
                  {"name": "BloomCamera", "components": [{"type": "Camera", "cullingMask": 0}]},
                  {"name": "Hud", "children": [{"name": "A"},
                      {"name": "Red", "components": [{"type": "Image", "color": "#FF000000"}]}]},
                  {"name": "Unused"},
                  {"name": "ExFlash", "components": [{"type": "MeshRenderer"}]}]},
    {"name": "EXCamera", "components": [{"type": "Camera", "fieldOfView": 35}]},
    {"name": "WhiteScene", "components": [{"type": "SpriteRenderer"}]},
    {"name": "EffectRoot"},
    {"name": "UI_Full"},
    {"name": "VirtualCameras", "tag": "VirtualCameras", "children": [
        {"name": "CM_Start", "position": [0, 0, -400], "components": [{"type": "VirtualCamera"}]},
        {"name": "CM_RoundEnd", "position": [0, 50, -400],
         "components": [{"type": "VirtualCamera"}]},
        {"name": "CM_Default", "position": [0, 0, -500],
         "components": [{"type": "VirtualCamera"}]},
        {"name": "CM_Left[2,0,3]", "position": [-140, 30, -300],
         "components": [{"type": "VirtualCamera"}]},
        {"name": "CM_Right[1,0,6]", "position": [200, 0, -300],
         "components": [{"type": "VirtualCamera"}]}]},
    {"name": "KQMgr", "components": [{"type": "CKQBattleMgr",
        "FloorRoot_Left": "FloorRoot/Left", "FloorRoot_Right": "FloorRoot/Right"}],
     "children": [{"name": "LeftRoot"}, {"name": "RightRoot"},
                  {"name": "FloorRoot", "children": [{"name": "Left"}, {"name": "Right"}]}]}]})";

}  // namespace

// The steps depend on their order. Templates and content must be in place before anything loads
// them, and the scene must exist before the managers are set up, since CKQBattleMgr is a component
// in it and the cameras are its nodes. Call this once per sandbox, before AddStageView.
void MakeStageScene(Sandbox& sandbox) {
    sandbox.AddToPackage("Resources/PreGameObj/FloorInput.prefab", kFloorInput);
    sandbox.AddToPackage("Resources/CameraParas.asset",
                         R"({"timeToCharacter": 0.5, "timeToEnemy": 0.3, "timeToDefault": 0.4})");
    for (const char* name : kBoxNames) {
        // A line's first child is its stretching part.
        sandbox.AddContent(
            fmt::format("VFX/Prefab/UI_Prefab/{}.prefab", name),
            fmt::format(R"({{"name": "{}", "children": [{{"name": "Stretch"}}]}})", name));
    }
    sandbox.PackContent();
    // The sound lanes' configuration is served as it is, so it goes straight to the cache.
    sandbox.Scratch().Write("data/vexo/android/cn/ab/aboriginal/tavrel.acf", R"({"voices": 4})");
    sandbox.Spawn(kScene);
    CMgrCamera::Instance().Init();
    CMgrAudio::Instance().Init();
    CKQBattleMgr::Instance()->init();
}

// Lists 18 nodes row by row, with # between nodes and _ between coordinates. For x0 = 10.5 the
// text starts with 10.5_0_0#40.5_0_0, the second row starts with 10.5_30_0, and the last node is
// 160.5_60_0.
std::string StageNodeText(float x0) {
    std::string text;
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 6; ++column) {
            text += fmt::format("{}{}_{}_0", text.empty() ? "" : "#", x0 + 30 * (column - 1),
                                30 * (row - 1));
        }
    }
    return text;
}

// Reads the templates from the checkout, not from the built sample, so an edit there shows without
// building the sample again. They go to the package and need no PackContent. Each entry of the
// folder is read as a text file, so it must not hold subfolders.
void AddBattleScreenTemplates(Sandbox& sandbox) {
    const std::string folder = SourcePath("sample/content/ABOriginal/Battle/UI");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        sandbox.AddToPackage("Battle/UI/" + entry.path().filename().string(),
                             ReadTextFile(entry.path().string()));
    }
}

// Needs a stage that is already made, because the unit is hung under a root that CKQBattleMgr
// holds.
Handle<NotedStageView> AddStageView(bool isLeft, int gameId) {
    const Handle<SceneObject> root = isLeft ? CKQBattleMgr::LeftRoot : CKQBattleMgr::RightRoot;
    const Handle<SceneObject> object = SceneObject::Create(fmt::format("Unit{}", gameId), *root);
    const Handle<NotedStageView> view = object->AddComponent<NotedStageView>();
    view->GameID = gameId;
    view->thisisleft = isLeft;
    // The badge is a child of the unit and so goes with it. Its order component and its image sit
    // on one object, and the links between them are set by hand here, as no template does it.
    const Handle<SceneObject> badge = SceneObject::Create("Badge", *object);
    view->MyorderObj = badge;
    view->MyOrder = badge->AddComponent<CUIAtkOrder>();
    view->MyOrder->BgImg = badge->AddComponent<Image>();
    return view;
}

}  // namespace tactics
