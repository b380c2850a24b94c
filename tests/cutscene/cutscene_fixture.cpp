/*
 * Builds the scene that the cut-scene tests play in, and shortens starting a show and finding its
 * UI.
 */
#include "cutscene/cutscene_fixture.h"

namespace tactics {

Cutscene::Cutscene() {
    const CutsceneScene made = MakeCutsceneScene(*this);
    map_ = made.map;
    story_ = made.story;
    uiRoot_ = made.uiRoot;
    attacker_ = made.attacker;
    defender_ = made.defender;
    portrait_ = made.portrait;
    stage_ = made.stage;
}

Cutscene::~Cutscene() {
    Manager().UnLoad();
}

// The text travels as a Lua global, so its characters need no quoting inside the script.
void Cutscene::Start(const ShowSpec& spec) {
    SetGlobal("showText", spec.Text());
    Lua("Game.GorvandelShowManager.Instance:Show(1, 1, 1, showText, '')");
    RunFrames(2);
}

// Null while the manager holds no UI copy, as before a show is built.
Handle<SceneObject> Cutscene::Ui(std::string_view name) {
    const Handle<SceneObject> root = Manager().battleShow_uiRoot;
    return root ? root->Find(std::string("Form[BattleShow]/") + std::string(name)) : nullptr;
}

}  // namespace tactics
