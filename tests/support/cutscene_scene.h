#pragma once

#include <string>

#include "support/sandbox.h"

namespace tactics {

/// The fields of a show string; the defaults make a special strike by the player's machine
/// "Atk" on "Def", with the portrait first.
struct ShowSpec {
    std::string robotAtkPath = "Atk";
    std::string pilotAtkPath = "Pilot";
    std::string robotDefPath = "Def";
    std::string atkIndex = "1";
    std::string atkdmg = "100";
    std::string defdmg = "200";
    std::string atkMaxHp = "3000";
    std::string defMaxHp = "1000";
    std::string isPlayer = "true";
    std::string atkcurMaxHp = "1500";
    std::string defcurMaxHp = "600";
    std::string lhStage = "1";
    std::string atkWay = "1";
    std::string IsCapitulate = "false";
    std::string atkCamera = "AtkCam";
    std::string defCamera = "DefCam";

    std::string Text() const;
};

/// What MakeCutsceneScene made.
struct CutsceneScene {
    Handle<SceneObject> map;
    Handle<SceneObject> story;
    Handle<SceneObject> uiRoot;
    Handle<SceneObject> attacker;
    Handle<SceneObject> defender;
    Handle<SceneObject> portrait;
    Handle<SceneObject> stage;
};

/// A map scene "Map" with "Mgr_Story" and "Mgr_UI/UI_Root", the cut-scene's templates in the
/// manager's cache (kept across scenes), the manager made ready, and scripts that count their
/// callbacks in `finished`, `skipped` and `skipEvents` and note their order in `order`.
CutsceneScene MakeCutsceneScene(Sandbox& sandbox);

}  // namespace tactics
