/*
 * Calls CreatRoleData's building functions, mostly as Lua text, and checks what they leave on the
 * current unit, the current skill and the battle loop. The functions share static state: unit and
 * skill calls work on whichever was made last, so the order of calls inside a test matters. Packed
 * texts are parsed during the call, and a bad one surfaces as a Lua error naming the parameter and
 * the text. Whatever a failing call had stored before its fault stays.
 */
#include "battle/battle_fixture.h"
#include "battle_rules/shows/screen.h"
#include "platform/scene/scene_object.h"

namespace tactics {
namespace {

using testing::FloatEq;
using testing::Pointwise;

/// A skill with every text at "0", as the scripts pass it; `texts` replaces some of them.
struct SkillTexts {
    // Designated initialisers must follow the order of declaration, so moving these members breaks
    // calls such as Skill({.level = 5, .transfer = ...}).
    int id = 201, level = 1, moment = 2;
    const char* action = "0";
    const char* delays = "0";
    const char* transfer = "0";
};

// The level is filled in before the id, unlike the struct's order. Texts land between single
// quotes, so one containing a quote would end the Lua string early.
std::string SkillCall(const SkillTexts& s) {
    return fmt::format(
        "Game.CreatRoleData.CCreatSkill(false, 1, true, 1, true, 0, {}, false, {}, 0, '0', '', 0, "
        "0, 0, false, 1, 1, 'skill', 'icon', {}, 1, 2, '0', '0', '', '{}', '{}', '{}')",
        s.level, s.id, s.moment, s.action, s.delays, s.transfer);
}

class Builder : public Battle {
protected:
    Builder() {
        unit_ = AddUnit({});
        SetGlobal("unit", unit_);
        Lua("B = Game.CreatRoleData");
    }

    // The result is read from the static nearCKQSkill, which is null when the id is banned; tests
    // that expect a skill dereference it unchecked.
    Ref<CKQSkill> Skill(const SkillTexts& texts) {
        Lua(SkillCall(texts));
        return CreatRoleData::nearCKQSkill;
    }

    Handle<Unit> unit_;
};

TEST_F(Builder, HitTimesBecomeIntervals) {
    Lua("B.SetGeneralattack({0.2, 0.5, 0.9}, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')");
    // Times from the start of the attack become gaps: 0.2 stays, 0.5 - 0.2 = 0.3 and 0.9 - 0.5 =
    // 0.4. The subtraction rounds, hence FloatEq.
    EXPECT_THAT(unit_->Generalattack.View(), Pointwise(FloatEq(), {0.2f, 0.3f, 0.4f}));
    EXPECT_THAT(unit_->m_Generalattack_Base.View(), Pointwise(FloatEq(), {0.2f, 0.3f, 0.4f}));
    Lua("hits = {0.7} B.SetGeneralattack(hits, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')");
    EXPECT_THAT(unit_->Generalattack.View(), ElementsAre(0.7f));
}

TEST_F(Builder, EffectChainsParseIntoEntries) {
    // A semicolon separates chains, a comma the entries of a chain and an underscore the numbers
    // of an entry. The first text gives one chain of {301, 0} and {302, 12} and a second of {305,
    // 0}; '7_3' goes to the hit effects.
    Lua("B.SetGeneralattack({0.5}, '301_0,302_12;305_0', '0', '0', '0', '7_3', '0', '0', '0', '0', "
        "'0')");
    EXPECT_EQ(unit_->AtkEffectId, "301_0,302_12;305_0");
    // Parsing appends to what the unit had: here the "0" of its first set-up.
    ASSERT_EQ(unit_->m_List_AtkEffectId.Count(), 3);
    EXPECT_THAT(unit_->m_List_AtkEffectId.At(0).At(0).View(), ElementsAre(0));
    EXPECT_THAT(unit_->m_List_AtkEffectId.At(1).At(1).View(), ElementsAre(302, 12));
    EXPECT_EQ(unit_->m_List_AtkEffectId.At(2).Count(), 1);
    EXPECT_THAT(unit_->m_List_HitEffectId.At(1).At(0).View(), ElementsAre(7, 3));
    EXPECT_EQ(unit_->m_List_DebutEffectId.Count(), 2);
}

// The ten "0" chains that the unit was set up with start out alike; each is still its own.
TEST_F(Builder, NothingChainsAreEachTheUnitsOwn) {
    // The script edits the chain in place. C++ must then see the 5 and the second entry, which
    // fails if indexing from Lua hands out a copy.
    Lua("local chain = unit.m_List_AtkEffectId[0] chain[0][0] = 5 chain:Add(chain[0])");
    EXPECT_EQ(unit_->m_List_AtkEffectId.At(0).Count(), 2);
    EXPECT_THAT(unit_->m_List_AtkEffectId.At(0).At(0).View(), ElementsAre(5));
    unit_->m_List_DeathEffectId.At(0).Add(List<int>{6});
    for (const auto* chains : {&unit_->m_List_DeathEffectId, &unit_->m_List_Hc2EffectId}) {
        ASSERT_EQ(chains->Count(), 1);
        EXPECT_THAT(chains->At(0).At(0).View(), ElementsAre(0));
    }
    EXPECT_EQ(unit_->m_List_DeathEffectId.At(0).Count(), 2);
    EXPECT_EQ(unit_->m_List_Hc2EffectId.At(0).Count(), 1);
    EXPECT_EQ(Eval<int>("unit.m_List_HitEffectId[0][0][0]"), 0);
}

TEST_F(Builder, ShakesAndShowDelaysCountFrames) {
    Lua("B.SetGeneralattack({0.5}, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')");
    // Frames become seconds at 30 a second: 15 gives 0.5. The third field of a shake is its
    // strength and the seventh its Z, hence 5 and 2, then 0 and 6. The show delays {0, 30} leave
    // Show_Delay absent.
    Lua("B.SetWpen(2.5, '0.1,0.4,0.2', '15_0.3_5_10_1_1_0,15.5_1_2_3_4_5_6', {0, 30}, {1, 2})");
    EXPECT_FLOAT_EQ(unit_->BulleFlyTime, 0.4f);
    EXPECT_THAT(unit_->Shake_Dlay.View(), ElementsAre(0.5f, 15.5f / 30));
    EXPECT_THAT(unit_->Shake_Stg.View(), ElementsAre(5, 2));
    EXPECT_THAT(unit_->Shake_Z.View(), ElementsAre(0, 6));
    EXPECT_FALSE(unit_->Show_Delay);
    // The first delay counts from the first hit at 0.5, so 45 / 30 - 0.5 = 1.0; the second is not
    // reduced, and 60 / 30 = 2.0.
    Lua("B.SetWpen(2.5, '0', '0', {45, 60}, {1, 2})");
    EXPECT_THAT(unit_->Show_Delay.View(), ElementsAre(1.0f, 2.0f));
    EXPECT_EQ(unit_->Shake_Dlay.Count(), 2);  // "0" leaves them

    // Before the semicolon stand the clip's name and the flight speed, after it a shake. Each
    // delay pair is frames and a number: 6_0.5 gives 6 / 30 = 0.2 seconds and 0.5.
    const auto skill = Skill({.action = "zj_20;15_0.3_5_10_1_1_0", .delays = "6_0.5,12_1.5"});
    EXPECT_EQ(skill->Action, "zj");
    EXPECT_EQ(skill->Action_Delay_FlySpeed, 20);
    EXPECT_THAT(skill->Shake_Dlay.View(), ElementsAre(0.5f));
    EXPECT_THAT(skill->Show_Delay.View(), ElementsAre(0.2f, 0.4f));
    EXPECT_THAT(skill->Show_Number.View(), ElementsAre(0.5f, 1.5f));
}

/// A camera that only answers whether it is in test mode.
class TestModeCamera : public Component, public BattleCamera {
public:
    void CameraShake_C(float, float, int, int, float, float, float, Views) override {}
};

TEST_F(Builder, ACameraInTestModeReadsThreeFieldsOfEachShakeAlsoWithoutViews) {
    ASSERT_TRUE(CKQBattleLoop::OnlyFightData);
    const auto camera = SceneObject::Create("Camera")->AddComponent<TestModeCamera>();
    camera->IsTestModl = true;
    BattleCamera::Current = camera;
    // In test mode three fields are enough, and those after the third are dropped: the second
    // shake's 3, 4 and 6 end up as 0 in Shake_Random, Shake_X and Shake_Z.
    Lua("B.SetWpen(1, '0', '15_0.3_5,30_1_2_3_4_5_6', {0}, {1})");
    BattleCamera::Current = nullptr;
    EXPECT_THAT(unit_->Shake_Dlay.View(), ElementsAre(0.5f, 1.0f));
    EXPECT_THAT(unit_->Shake_Stg.View(), ElementsAre(5, 2));
    EXPECT_THAT(unit_->Shake_Random.View(), ElementsAre(0, 0));
    EXPECT_THAT(unit_->Shake_X.View(), ElementsAre(0, 0));
    EXPECT_THAT(unit_->Shake_Z.View(), ElementsAre(0, 0));
}

TEST_F(Builder, ValuesByLevelTakeTheLastEntryForHigherLevels) {
    // Levels count from 1, so level 2 of [10&20&30] is 20, while 3 and 7 both give 30. A plain
    // number such as 15.5 ignores the level.
    const struct {
        const char* text;
        int level;
        float value;
    } cases[] = {
        {"[10&20&30]", 2, 20}, {"[10&20&30]", 3, 30}, {"[10&20&30]", 7, 30},
        {"15.5", 1, 15.5f},    {"15.5", 9, 15.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", c.text, c.level));
        EXPECT_EQ(CreatRoleData::RealLv_Trgger_Number(c.text, c.level), c.value);
    }
    const auto skill = Skill({.level = 5, .transfer = "[1&2&3]_701"});
    EXPECT_TRUE(skill->BeHitTrans);
    EXPECT_EQ(skill->BeHit_Cout, 3);
    EXPECT_EQ(skill->BeHit_SkillId, 701);
}

TEST_F(Builder, ABannedSkillTakesItsEffectsAlong) {
    Lua("B.SetBanSkill('201;202')");
    EXPECT_EQ(Skill({.id = 201}), nullptr);
    // The current skill is null here, so the effect calls have nothing to attach to and must pass
    // without an error. AddScienceSkill still files an entry, a null one, which readers of
    // ScienceSkill have to allow for.
    Lua("B.CreatSkillEffect('0', 1, {12}, 1, '0') B.CreatSkillEffect_AddFml({'1'}) "
        "B.AddScienceSkill()");
    EXPECT_TRUE(unit_->m_Skills.IsEmpty());
    EXPECT_EQ(CreatRoleData::ScienceSkill.Count(), 1);
    EXPECT_EQ(CreatRoleData::ScienceSkill.At(0), nullptr);

    const auto skill = Skill({.id = 203});
    Lua("B.CreatSkillEffect('0', 1, {74, 80}, 1, '1#2') B.CreatSkillEffect_AddFml({'A', '+', "
        "'1'})");
    EXPECT_FALSE(skill->Transmit);
    EXPECT_THAT(CreatRoleData::nearSkillEffect->MaxTimes.View(), ElementsAre(1, 2));
    EXPECT_EQ(CreatRoleData::nearSkillEffect->m_EffectExactFml.At(0).Count(), 3);
    // Types 74 and 80 left Transmit off; the pair 12 and 77 turns it on. The new effect joins the
    // earlier one on the same skill.
    Lua("B.CreatSkillEffect('0', 1, {12, 77}, 1, '0')");
    EXPECT_TRUE(skill->Transmit);
    EXPECT_EQ(skill->m_ThisSkillEffect.Count(), 2);

    Lua("B.SetBanSkill('0')");
    EXPECT_NE(Skill({.id = 201}), nullptr);
    CreatRoleData::ClearData();
    EXPECT_TRUE(CreatRoleData::ScienceSkill.IsEmpty());
    Lua("B.SetBanSkill('201')");
    CreatRoleData::ClearData();
    EXPECT_EQ(CreatRoleData::BanSkill.Count(), 1);  // outlasts the reset
    // ClearData does not lift a ban, so ending this one takes another SetBanSkill call.
    Lua("B.SetBanSkill(nil)");
}

TEST_F(Builder, SkillsAreFiledByTheirMoment) {
    for (const int moment : {1, 2, 3, 6, 7, 10, 11, 19, 20, 22, 23, 104, 0}) {
        Skill({.id = moment, .moment = moment});
    }
    CreatRoleData::Classification();
    EXPECT_EQ(unit_->m_Skills.Count(), 13);
    const struct {
        const Skills& list;
        int moment;
    } filed[] = {
        {unit_->m_OwnGameStartSkills, 1}, {unit_->m_OwnBefAtkSkills, 2},
        {unit_->m_OwnAftAtkSkills, 3},    {unit_->m_OwnOnDeathSkills, 6},
        {unit_->m_OwnOnSupportSkills, 7}, {unit_->m_OwnRoundStart, 11},
        {unit_->OwnEXTurnEnd_Dead, 20},   {unit_->OwnAftAtkSkills_Once, 22},
    };
    for (const auto& f : filed) {
        SCOPED_TRACE(f.moment);
        ASSERT_EQ(f.list.Count(), 1);
        EXPECT_EQ(f.list.At(0)->m_Opportunity, f.moment);
    }
    EXPECT_TRUE(unit_->m_GotBefHitSkills.IsEmpty());
    // Classification appends without emptying the lists first, so a second run puts the moment 2
    // skill into its list twice.
    CreatRoleData::Classification();
    EXPECT_EQ(unit_->m_OwnBefAtkSkills.Count(), 2);  // filed again
}

TEST_F(Builder, BadInputIsTheScriptsErrorAndHarmsNothing) {
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"B.SetGeneralattack({0.5}, '301_x', '0', '0', '0', '0', '0', '0', '0', '0', '0')",
         "m_AtkEffectId \"301_x\""},
        {"B.SetGeneralattack({0.5}, '0', '0', '0', '0', '0', '0', '0', '0', '0', nil)",
         "m_Hc2EffectId: the text is absent"},
        {"B.SetGeneralattack(nil, '0', '0', '0', '0', '0', '0', '0', '0', '0', '0')",
         "m_Generalattack: the array is absent"},
        {"B.SetWpen(1, '0.1,0.2', '0', {0}, {1})", "Bulletvelocity \"0.1,0.2\": field 3"},
        {"B.SetWpen(1, '0', '15_0.3', {0}, {1})", "Shake \"15_0.3\": field 3"},
        {"unit.m_Generalattack_Base = nil B.SetWpen(1, '0', '0', {3}, {1})",
         "Show_Delay: it counts from the first hit"},
        {"B.SetForwardType(0, 0, 0, '', 0, 0, true, 7, 1, 1, 1, 50, 1, 1, 1)",
         "m_PosX 7, m_PosY 1: the cell is off the board"},
        {"B.SetForwardType(0, 0, 0, '', 0, 0, true, 1, -1, 1, 1, 51, 1, 1, 1)",
         "m_PosX 1, m_PosY -1"},
        {"B.SetForwardType(0, 0, 0, '', 0, 0, false, 1, 1, 1, 1, 1, 1, 1, 1)",
         "m_GameID 1: the battle has such a unit already"},
        {"B.SetBanSkill('201;x')", "AllSkills \"201;x\""},
        {"B.SetBanSkill('201;201')", "AllSkills \"201;201\""},
        {"B.RealLv_Trgger_Number('[1&2]', 0)", "_Trgger \"[1&2]\": there is no level 0"},
        {"B.RealLv_Trgger_Number('1.5x', 1)", "_Trgger \"1.5x\""},
        {"B.RealLv_Trgger_Number(nil, 1)", "_Trgger: the text is absent"},
        {"B.CreatSkillEffect('0', 1, nil, 1, '0')", "m_EffectType: the array is absent"},
        {"B.CreatSkillEffect('0', 1, {1}, 1, '1#y')", "m_MaxTimes \"1#y\""},
    };
    Skill({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_THAT(LuaError(c.call), HasSubstr(c.message));
    }
    // A shake that starts at 15.5 frames fails here although SetWpen takes one. "[1&2]" has no
    // underscore part, so the skill id is read from an empty text.
    const struct {
        SkillTexts texts;
        const char* message;
    } skills[] = {
        {{.action = "zj_x"}, "Action \"zj_x\""},
        {{.action = "15.5_0.3_5;15.5_0.3_5_10_1_1_0"}, "Action \"15.5_0.3_5;"},
        {{.action = "zj_20;15.5_0.3_5_10_1_1_0"}, "15.5"},
        {{.delays = "6"}, "Delay_str \"6\": field 2"},
        {{.transfer = "[1&2]"}, "_BeHitTrans \"[1&2]\": \"\" is not a 32-bit whole number"},
        {{.level = 0, .transfer = "[1&2]_7"}, "there is no level 0"},
    };
    // The failed SetBanSkill calls may have left 201 in the list, and the cases below make skill
    // 201. "0" bans nothing, so their texts do get parsed.
    Lua("B.SetBanSkill('0')");
    for (const auto& s : skills) {
        SCOPED_TRACE(s.message);
        EXPECT_THAT(LuaError(SkillCall(s.texts)), HasSubstr(s.message));
    }
    // What went in before each fault stays, and the battle goes on with it.
    EXPECT_EQ(Loop().m_ChessboardRight[1][1], 1);
    EXPECT_EQ(Loop().m_RightTeam.Count(), 1);
    // The 3 are the unit's first entry and the two off-board calls, which joined the team before
    // failing. The call with the duplicate id accounts for the 1 on the right.
    EXPECT_EQ(Loop().m_LeftTeam.Count(), 3);
    Lua(R"(
        local loop = Game.CKQBattleLoop.Instance
        loop:Rank()
        for i = 0, loop.AtkOrderRank.Count - 1 do
            local unit = loop.AtkOrderRank[i]
            unit:TrunStart()
            pcall(Game.CAddSkill.SleTarget, unit)  -- an off-board unit may fail, but safely
            unit:TrunEnd(0)
        end
        B.Classification()
    )");
    EXPECT_EQ(Loop().AtkOrderRank.Count(), 4);

    CreatRoleData::nearRoleData = nullptr;
    EXPECT_THAT(LuaError("B.SetAbt(0, 1, 1, 0, 0, 0, 0, 1, {0}, {0}, 1, 0)"),
                HasSubstr("there is no current unit"));
}

}  // namespace
}  // namespace tactics
