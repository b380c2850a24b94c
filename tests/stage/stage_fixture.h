#pragma once

#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "support/game_test.h"
#include "support/stage_scene.h"

namespace tactics {

/// The battle scene of MakeStageScene, with even node texts for both grids: the left grid's cells
/// 30 apart from x -200, the right grid's from x 50, rows 30 apart in y.
class StageTest : public GameTest {
protected:
    explicit StageTest(int width = 1280, int height = 720);

    static std::string NodeText(float x0) { return StageNodeText(x0); }
    /// Node texts handed over and both grids built.
    void BuildGrids();
    /// The screen point under a cell's centre.
    Vector2 ScreenPointOf(bool isLeft, int column, int row) const;
    /// Moves the pointer there by the real input path; it counts from the next frame.
    void PointAt(Vector2 screenPoint);
    Handle<NotedStageView> AddView(bool isLeft, int gameId) { return AddStageView(isLeft, gameId); }

    Handle<CKQBattleMgr> stage;
    CMgrCamera& camera = CMgrCamera::Instance();
};

}  // namespace tactics
