/*
 * Declares doubles for the display, the view and the turn effects that append the calls they get
 * to a string. Each object has its own string, so the order is known within one object but not
 * between two. Queries get fixed answers instead.
 */
#pragma once

#include <string>

#include "battle_rules/shows/screen.h"
#include "battle_rules/shows/unit_view.h"

namespace tactics {

// Stand-ins for the stage's classes, which note the calls that the rules make of them.

class NotedDisplay : public UnitDisplay {
public:
    std::string calls;

    void InitUIdata(Unit&) override { calls += "InitUIdata;"; }
    void SetHpStrip() override { calls += "SetHpStrip;"; }
    void SetEndHpStrip() override { calls += "SetEndHpStrip;"; }
    void UpdataTop_Time() override { calls += "UpdataTop_Time;"; }
};

/// With its display on the same object.
class NotedView : public UnitView {
public:
    // GetAniTime, AtkBackTime and AtkBack leave no note here, so a test cannot tell from it
    // whether they were asked.
    std::string calls;

    Handle<UnitDisplay> Display() const override;
    void LuaPlayAniName(std::string clip, bool loop, float delay) override;
    void LuaSetAni(float delay, std::string clip, bool loop) override;
    float GetAniTime(std::string) override { return 0; }
    void SetHid(bool hidden) override;
    void Clreat_DZ_Eff(Unit&) override { calls += "Clreat_DZ_Eff;"; }
    // Notes that an icon was removed, but not which one.
    void RemoveSkillIcon(Ref<BuffIconEntry>) override { calls += "RemoveSkillIcon;"; }
    float InXL(bool showEffects) override;
    void OutXL() override { calls += "OutXL;"; }
    void EndStroke() override { calls += "EndStroke;"; }
    void HitNew() override { calls += "HitNew;"; }
    void HitNew2() override { calls += "HitNew2;"; }
    // Together with AtkBack, which answers true, this presents a view that does strike back and
    // takes half a second for it.
    float AtkBackTime() override { return 0.5f; }
    bool AtkBack() override { return true; }
};

class NotedTurnEffects : public TurnEffects {
public:
    std::string calls;

    // The comma flag, the main-target flag and the last two numbers are not part of the note.
    List<Handle<EffectInstance>> AddThisTurn_Type(bool onlyLoop, float delay, bool prefixIsComma,
                                                  int attackerId, int targetId, bool isMainTarget,
                                                  EffectChainList chain, int nextIndex,
                                                  int lastId) override;
    void PlayThisTurn() override { calls += "PlayThisTurn;"; }
    void ClearThisTurn() override { calls += "ClearThisTurn;"; }
    void PlayThisTurnEffectS_Vertigo() override { calls += "PlayThisTurnEffectS_Vertigo;"; }
};

class NotedEffectTable : public EffectTable {};

}  // namespace tactics
