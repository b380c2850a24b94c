/*
 * Stands in for a unit's figure in effect tests, with no display behind it. Calls that tests look
 * at are appended to three lists, while the remaining overrides do nothing or return fixed
 * answers. Shows, hides and clips share one list, so their order relative to each other can be
 * checked; tints and follow effects have lists of their own, and order between lists isn't kept.
 * The class never clears them, so entries pile up over a test.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "presentation/effects/effect_instance.h"

namespace tactics {

/// A unit's figure that notes its tints, the follow effects handed to it, and its shows, hides
/// and clips.
class NotedFigure : public EffectUnitView {
public:
    float face = 1;
    std::vector<std::string> tints;                                    // "r g b a"
    std::vector<std::pair<int, Handle<CKQEffectShow>>> followEffects;  // slot 1..9
    std::vector<std::string> asked;  // "show", "hide", "<clip> <delay> loop|once"
    float exClipSeconds = 1.5f;      // the length of "ex"; other clips are 0

    // There is no display object, so code under test that asks for one gets null.
    Handle<UnitDisplay> Display() const override { return nullptr; }
    void LuaPlayAniName(std::string, bool, float) override {}
    // The arguments come in as delay then clip but are written clip first: a delay of 0.5 for "ex"
    // without looping gives "ex 0.5 once". LuaPlayAniName, in contrast, leaves no trace.
    void LuaSetAni(float delay, std::string clip, bool loop) override {
        asked.push_back(fmt::format("{} {} {}", clip, delay, loop ? "loop" : "once"));
    }
    float GetAniTime(std::string clip) override { return clip == "ex" ? exClipSeconds : 0; }
    void SetHid(bool hidden) override { asked.emplace_back(hidden ? "hide" : "show"); }
    void Clreat_DZ_Eff(Unit&) override {}
    void RemoveSkillIcon(Ref<BuffIconEntry>) override {}
    float InXL(bool) override { return 0; }
    void OutXL() override {}
    void EndStroke() override {}
    void HitNew() override {}
    void HitNew2() override {}
    float AtkBackTime() override { return 0; }
    bool AtkBack() override { return false; }
    // The position is read from the owner on each call, so the figure follows its unit, and an
    // owner must be set before this is used.
    Vector3 FigurePosition() const override { return Owner().Position(); }
    void SetFade(bool, float, float) override {}
    void SetFadeNoTime(bool) override {}
    void EndGrey() override {}
    void SetStroke() override {}
    void SetBossUIHid(bool) override {}
    void Recovery(float, int) override {}

    float GetFaceto() override { return face; }
    void SetColor(float r, float g, float b, float a) override {
        tints.push_back(fmt::format("{} {} {} {}", r, g, b, a));
    }
    // The nine Add_ methods differ just in the slot number they store. Entries stay in call order
    // and repeats are kept: Add_XY_eff(a) then Add_DC_eff(b) gives {3, a}, {1, b}.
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

}  // namespace tactics
