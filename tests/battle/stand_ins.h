#pragma once

#include <fmt/format.h>

#include <map>

#include "battle_rules/shows/screen.h"

// What a battle with views shows, noted instead of drawn: the rules see nothing else of it.

namespace tactics {

class NotedView : public UnitView {
public:
    std::map<std::string, float> clipSeconds;
    std::vector<Ref<BuffIconEntry>> removedIcons;

    Handle<UnitDisplay> Display() const override { return nullptr; }
    void LuaPlayAniName(std::string, bool, float) override {}
    void LuaSetAni(float, std::string, bool) override {}
    float GetAniTime(std::string clip) override {
        const auto found = clipSeconds.find(clip);
        return found == clipSeconds.end() ? 0 : found->second;
    }
    void SetHid(bool) override {}
    void Clreat_DZ_Eff(Unit&) override {}
    void RemoveSkillIcon(Ref<BuffIconEntry> icon) override { removedIcons.push_back(icon); }
    float InXL(bool) override { return 0; }
    void OutXL() override {}
    void EndStroke() override {}
    void HitNew() override {}
    void HitNew2() override {}
    float AtkBackTime() override { return 0; }
    bool AtkBack() override { return false; }
};

class NotedIcon : public BuffIconEntry {};

class NotedEffect : public EffectInstance {
public:
    int ends = 0;
    void OnEnd() override { ++ends; }
};

/// Notes each floor mark as "side column,row kind seconds".
class NotedStage : public BattleStage {
public:
    std::vector<std::string> floorMarks;

    void ClearBef() override {}
    void SetFloorStata(bool isLeft, int column, int row, int floorKind, float seconds) override {
        floorMarks.push_back(fmt::format("{} {},{} {} {}", isLeft ? "left" : "right", column, row,
                                         floorKind, seconds));
    }
    void Clear_delayRecovery(float) override {}
    void AdddelayRecovery(Handle<UnitView>) override {}
};

}  // namespace tactics
