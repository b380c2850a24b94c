/*
 * Replaces the display, view, stage and turn-effect classes of a battle with ones that write down
 * the calls they receive. A noted call is appended to a string or list in the order it came, so a
 * test can compare a whole sequence in one go. Nothing here empties those notes: a test that cares
 * about later calls alone has to clear them itself. Some calls leave no trace, such as ClearBef,
 * or AtkBack, which just answers false.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>

#include "battle_rules/shows/screen.h"
#include "platform/scene/scene_object.h"

// What a battle with views shows, noted instead of drawn: the rules see nothing else of it.

namespace tactics {

class NotedDisplay : public UnitDisplay {
public:
    std::string calls;

    void InitUIdata(Unit&) override { calls += "InitUIdata;"; }
    void SetHpStrip() override { calls += "SetHpStrip;"; }
    void SetEndHpStrip() override { calls += "SetEndHpStrip;"; }
    void UpdataTop_Time() override { calls += "UpdataTop_Time;"; }
};

/// Its display, if any, is on the same object. `calls` notes what shows the unit.
class NotedView : public UnitView {
public:
    // Filled by the test: the length GetAniTime reports for a clip.
    std::map<std::string, float> clipSeconds;
    // Keeps the icons in order of removal, repeats included; these removals do not appear in
    // `calls`.
    std::vector<Ref<BuffIconEntry>> removedIcons;
    std::string calls;

    Handle<UnitDisplay> Display() const override { return Owner().GetComponent<UnitDisplay>(); }
    void LuaPlayAniName(std::string clip, bool loop, float delay) override {
        calls += fmt::format("LuaPlayAniName({}, {}, {});", clip, loop, delay);
    }
    void LuaSetAni(float delay, std::string clip, bool loop) override {
        calls += fmt::format("LuaSetAni({}, {}, {});", delay, clip, loop);
    }
    float GetAniTime(std::string clip) override {
        // find, unlike operator[], adds no entry when an unknown clip is asked for; such a clip
        // lasts 0 seconds.
        const auto found = clipSeconds.find(clip);
        return found == clipSeconds.end() ? 0 : found->second;
    }
    void SetHid(bool hidden) override { calls += fmt::format("SetHid({});", hidden); }
    void Clreat_DZ_Eff(Unit&) override { calls += "Clreat_DZ_Eff;"; }
    void RemoveSkillIcon(Ref<BuffIconEntry> icon) override { removedIcons.push_back(icon); }
    float InXL(bool showEffects) override {
        calls += fmt::format("InXL({});", showEffects);
        return 0;
    }
    void OutXL() override { calls += "OutXL;"; }
    void EndStroke() override { calls += "EndStroke;"; }
    void HitNew() override { calls += "HitNew;"; }
    void HitNew2() override { calls += "HitNew2;"; }
    float AtkBackTime() override { return 0; }
    bool AtkBack() override { return false; }
};

class NotedIcon : public BuffIconEntry {};

class NotedEffect : public EffectInstance {
public:
    // A count rather than a flag, so that ending an effect twice shows.
    int ends = 0;
    void OnEnd() override { ++ends; }
};

/// Notes each floor mark as "side column,row kind seconds".
class NotedStage : public BattleStage {
public:
    std::vector<std::string> floorMarks;

    void ClearBef() override {}
    void SetFloorStata(bool isLeft, int column, int row, int floorKind, float seconds) override {
        // Kind 2 for 1.5 seconds on the left at column 6, row 1 is noted as "left 6,1 2 1.5".
        floorMarks.push_back(fmt::format("{} {},{} {} {}", isLeft ? "left" : "right", column, row,
                                         floorKind, seconds));
    }
    void Clear_delayRecovery(float) override {}
    void AdddelayRecovery(Handle<UnitView>) override {}
};

/// Notes each chain as "AddThisTurn_Type(only loop, delay, attacker, target, first effect id)".
class NotedTurnEffects : public TurnEffects {
public:
    std::string calls;

    List<Handle<EffectInstance>> AddThisTurn_Type(bool onlyLoop, float delay, bool, int attackerId,
                                                  int targetId, bool, EffectChainList chain, int,
                                                  int) override {
        // At(0).At(0) needs a chain whose first list has an id. Later ids, the two unnamed flags
        // and the last two numbers are not noted.
        calls += fmt::format("AddThisTurn_Type({}, {}, {}, {}, {});", onlyLoop, delay, attackerId,
                             targetId, chain.At(0).At(0));
        return {};
    }
    void PlayThisTurn() override { calls += "PlayThisTurn;"; }
    void ClearThisTurn() override { calls += "ClearThisTurn;"; }
    void PlayThisTurnEffectS_Vertigo() override { calls += "PlayThisTurnEffectS_Vertigo;"; }
    // The note starts with the attacker: the loop flag and the delay that come first in the call
    // are dropped, while the flight time at its end is kept.
    List<Handle<EffectInstance>> AddThisTurn_NolAtk(float, bool, int attackerId, int targetId,
                                                    bool isMainTarget, EffectChainList chain, int,
                                                    int, float flySeconds) override {
        calls += fmt::format("AddThisTurn_NolAtk({}, {}, {}, {}, {});", attackerId, targetId,
                             isMainTarget, chain.At(0).At(0), flySeconds);
        return {};
    }
    // Shares `calls` with the other methods, so the order between normal and typed effects can be
    // checked too.
    void PlayThisTurn_Normal() override { calls += "PlayThisTurn_Normal;"; }
    void ClearThisTurn_Normal() override { calls += "ClearThisTurn_Normal;"; }
};

class NotedEffectTable : public EffectTable {};

}  // namespace tactics
