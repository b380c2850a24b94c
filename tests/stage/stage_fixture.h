#pragma once

#include <fmt/format.h>

#include <string>

#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/stage/battle_manager.h"
#include "support/game_test.h"

namespace tactics {

/// A unit's figure that notes what the stage and the camera ask of it.
class NotedStageView : public StageUnitView {
public:
    std::string calls;

    Handle<UnitDisplay> Display() const override { return nullptr; }
    void LuaPlayAniName(std::string, bool, float) override {}
    void LuaSetAni(float, std::string, bool) override {}
    float GetAniTime(std::string) override { return 0; }
    void SetHid(bool hidden) override { calls += fmt::format("SetHid({});", hidden); }
    void Clreat_DZ_Eff(Unit&) override {}
    void RemoveSkillIcon(Ref<BuffIconEntry>) override {}
    float InXL(bool) override { return 0; }
    void OutXL() override {}
    void EndStroke() override { calls += "EndStroke;"; }
    void HitNew() override { calls += "HitNew;"; }
    void HitNew2() override {}
    float AtkBackTime() override { return 0; }
    bool AtkBack() override { return false; }
    Vector3 FigurePosition() const override { return Owner().Position(); }
    void SetFade(bool hidden, float seconds, float endAlpha) override {
        calls += fmt::format("SetFade({}, {}, {});", hidden, seconds, endAlpha);
    }
    void SetFadeNoTime(bool hidden) override {
        calls += fmt::format("SetFadeNoTime({});", hidden);
    }
    void EndGrey() override { calls += "EndGrey;"; }
    void SetStroke() override { calls += "SetStroke;"; }
};

/// A battle scene with its stage on "KQMgr", a fight camera with the children that the camera
/// manager expects, eleven box templates in the content, and even node texts for both grids: the
/// left grid's cells 30 apart from x -200, the right grid's from x 50, rows 30 apart in y.
class StageTest : public GameTest {
protected:
    explicit StageTest(int width = 1280, int height = 720);

    /// The node text of one side: column c, row r at (x0 + 30 (c - 1), 30 (r - 1), 0).
    static std::string NodeText(float x0);
    /// Node texts handed over and both grids built.
    void BuildGrids();
    /// The screen point under a cell's centre.
    Vector2 ScreenPointOf(bool isLeft, int column, int row) const;
    /// Moves the pointer there by the real input path; it counts from the next frame.
    void PointAt(Vector2 screenPoint);
    /// A unit view under the left or right unit root, with its badge.
    Handle<NotedStageView> AddView(bool isLeft, int gameId);

    Handle<CKQBattleMgr> stage;
    CMgrCamera& camera = CMgrCamera::Instance();
};

}  // namespace tactics
