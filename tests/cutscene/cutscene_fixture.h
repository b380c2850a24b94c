#pragma once

#include <string>

#include "presentation/cutscene/show_manager.h"
#include "support/game_test.h"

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

/// A map scene with "Mgr_Story" and "Mgr_UI/UI_Root", the cut-scene's templates in the manager's
/// cache, and scripts that count their callbacks in `finished`, `skipped` and `skipEvents`.
class Cutscene : public GameTest {
public:
    Cutscene();
    ~Cutscene() override;

    GorvandelShowManager& Manager() { return GorvandelShowManager::Instance(); }
    /// Shows a special strike, and lets the delayed start run.
    void Start(const ShowSpec& spec = {});
    int Count(const char* name) { return Eval<int>(name); }
    /// A child of the UI copy, by name.
    Handle<SceneObject> Ui(std::string_view name);

    Handle<SceneObject> map_;
    Handle<SceneObject> story_;
    Handle<SceneObject> uiRoot_;
    Handle<SceneObject> attacker_;
    Handle<SceneObject> defender_;
    Handle<SceneObject> portrait_;
    Handle<SceneObject> stage_;
};

}  // namespace tactics
