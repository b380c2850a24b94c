/*
 * Sets up a game of the given size with the stage scene in it, and holds the grid and pointer
 * steps that the stage tests share.
 */
#include "stage/stage_fixture.h"

#include "platform/input/input.h"

namespace tactics {

StageTest::StageTest(int width, int height)
    : GameTest([=](Options& options) {
          options.width = width;
          options.height = height;
      }) {
    MakeStageScene(*this);
    stage = CKQBattleMgr::Instance();
}

void StageTest::BuildGrids() {
    // The nodes have to be read first, because ClearData lays the tiles on them.
    CFloor::InitFloorRootNode(NodeText(-200), NodeText(50));
    stage->ClearData();
}

Vector2 StageTest::ScreenPointOf(bool isLeft, int column, int row) const {
    const Vector3 world = stage->getPos(isLeft, column, row);
    return Vector2(camera.FightCamera->WorldToScreenPoint(world));
}

void StageTest::PointAt(Vector2 screenPoint) {
    Service<Input>().Push(input::MouseMove{screenPoint});
    RunFrames(1);
}

}  // namespace tactics
