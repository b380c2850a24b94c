#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle_rules/loop/battle_loop.h"
#include "presentation/effects/effect_table.h"
#include "presentation/effects/turn_effects.h"
#include "support/game_test.h"

namespace tactics {

/// A unit's figure that notes its tints and the follow effects handed to it.
class NotedFigure : public EffectUnitView {
public:
    float face = 1;
    std::vector<std::string> tints;                                    // "r g b a"
    std::vector<std::pair<int, Handle<CKQEffectShow>>> followEffects;  // slot 1..9

    Handle<UnitDisplay> Display() const override { return nullptr; }
    void LuaPlayAniName(std::string, bool, float) override {}
    void LuaSetAni(float, std::string, bool) override {}
    float GetAniTime(std::string) override { return 0; }
    void SetHid(bool) override {}
    void Clreat_DZ_Eff(Unit&) override {}
    void RemoveSkillIcon(Ref<BuffIconEntry>) override {}
    float InXL(bool) override { return 0; }
    void OutXL() override {}
    void EndStroke() override {}
    void HitNew() override {}
    void HitNew2() override {}
    float AtkBackTime() override { return 0; }
    bool AtkBack() override { return false; }
    Vector3 FigurePosition() const override { return Owner().Position(); }
    void SetFade(bool, float, float) override {}
    void SetFadeNoTime(bool) override {}
    void EndGrey() override {}
    void SetStroke() override {}

    float GetFaceto() override { return face; }
    void SetColor(float r, float g, float b, float a) override {
        tints.push_back(fmt::format("{} {} {} {}", r, g, b, a));
    }
    void Add_DC_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(1, effect);
    }
    void Add_SW_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(2, effect);
    }
    void Add_XY_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(3, effect);
    }
    void Add_SJ_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(4, effect);
    }
    void Add_XL_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(5, effect);
    }
    void Add_PD0_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(6, effect);
    }
    void Add_PD1_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(7, effect);
    }
    void Add_HC1_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(8, effect);
    }
    void Add_HC2_eff(Handle<CKQEffectShow> effect) override {
        followEffects.emplace_back(9, effect);
    }
};

/// An effect row as the scripts hand it in; the defaults make a plain effect of 1 s on the hit
/// unit that plays once, has no sound and does not fly.
struct RowSpec {
    int id = 1;
    int kind = 1;
    float endtime = 1;
    std::string name = "0";
    std::string type = "0";
    int subtype = 0;
    std::string animation = "0";
    int soundDelay = 0;
    std::string sound = "0";
    int delay = 0;
    std::string startingPoint = "0";
    std::string startingPosition = "0,0,0";
    std::string endObject = "1";
    std::string endpoint = "3";
    std::string endPosition = "0";
    int trajectory = 0;
    int effectType = 0;
    int flyingSpeed = 0;
    std::string angle = "0";
    int speed = 0;
    std::string size = "1,1";
    int exposure = 0;
};

/// A battle scene with its stage, a battle loop, the effect table and the turn's chains, and
/// the templates "Spark" and "Aura" in the content. The battle's scale is 1 here.
class Effects : public GameTest {
protected:
    Effects();
    ~Effects() override;

    /// A figure under the side's root at `position`, entered in the battle under `gameId`; its
    /// main figure stands at the same place.
    Handle<NotedFigure> AddFigure(int gameId, bool isLeft, Vector3 position);
    /// Registers the row, and returns the ids called back.
    std::vector<int> Register(const RowSpec& row);
    /// One instance from the row, set up and made as the chains make it.
    Handle<CKQEffectShow> Made(const RowSpec& row, int attackerId, int targetId, float delay = 0);

    CKQEffectShowMgr& Table() { return *CKQEffectShowMgr::Instance; }
    CKQTurnEffectMgr& Turn() { return *CKQTurnEffectMgr::Instance; }

private:
    float savedScale_;
};

}  // namespace tactics
