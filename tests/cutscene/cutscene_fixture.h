#pragma once

#include <string>

#include "presentation/cutscene/show_manager.h"
#include "support/cutscene_scene.h"
#include "support/game_test.h"

namespace tactics {

/// The cut-scene's scene, with its objects at hand.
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
