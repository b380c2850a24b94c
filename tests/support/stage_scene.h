#pragma once

#include <fmt/format.h>

#include <string>

#include "battle_stage/links.h"
#include "support/sandbox.h"

namespace tactics {

/// A unit's figure that notes what the stage and the camera ask of it.
class NotedStageView : public StageUnitView {
public:
    std::string calls;

    Handle<UnitDisplay> Display() const override { return display; }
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
    void SetFadeNoTime(bool hidden) override { calls += fmt::format("SetFadeNoTime({});", hidden); }
    void EndGrey() override { calls += "EndGrey;"; }
    void SetStroke() override { calls += "SetStroke;"; }
    void SetBossUIHid(bool shown) override { calls += fmt::format("SetBossUIHid({});", shown); }
    void Recovery(float seconds, int easeType) override {
        calls += fmt::format("Recovery({}, {});", seconds, easeType);
    }

    Handle<UnitDisplay> display;
};

/// Makes a battle scene in the sandbox: its stage on "KQMgr", a fight camera with the children
/// that the camera manager expects, virtual cameras, and the eleven box templates in the content.
/// The camera and sound managers are set up and the stage has run its init.
void MakeStageScene(Sandbox& sandbox);

/// The node text of one side: column c, row r at (x0 + 30 (c - 1), 30 (r - 1), 0).
std::string StageNodeText(float x0);

/// The sample's battle screen templates (head-up display, turn strip, team panel and their
/// materials), in the package under "Battle/UI/".
void AddBattleScreenTemplates(Sandbox& sandbox);

/// A unit view under the left or right unit root, with its attack-order badge.
Handle<NotedStageView> AddStageView(bool isLeft, int gameId);

}  // namespace tactics
