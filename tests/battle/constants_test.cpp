/*
 * Checks the formula evaluator and the static show data of CBattleData, partly from C++ and partly
 * through Lua. Formulas go in as text and come back as a float or as a Lua error. Show records
 * nest, from numbers in shows and shows in clips up to clips in actions, and wait in static lists
 * until they are played or cleared. Those lists, the id counter and the entrance values belong to
 * no single battle.
 */
#include "battle_rules/constants.h"

#include "battle/battle_fixture.h"

namespace tactics {
namespace {

TEST_F(Battle, FormulasComputeWholeNumbersExactlyAndNarrowOnce) {
    // Whole numbers are computed exactly: 9007199254740993 is 2^53 + 1, which a double would round
    // down, making the difference 0 instead of 1. The result is narrowed to float at the end, so
    // 16777217, which is 2^24 + 1, comes back as 16777216.
    const struct {
        const char* expression;
        float value;
    } cases[] = {
        {"7/2", 3.5f},          {"1+2*3", 7},
        {"(1+2)*3", 9},         {"5--3", 8},
        {"-(2-5)*+2", 6},       {" 2 *\t3 ", 6},
        {"1E-05*100000", 1},    {"0.1+0.2", 0.3f},
        {"16777217", 16777216}, {"9007199254740993-9007199254740992", 1},
        {"1/3", 1.0f / 3},      {"2*1e30*1e8", 2e38f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Eval<float>(fmt::format("Game.CBattleData.CalcByDataTable('{}')", c.expression)),
                  c.value);
    }
}

TEST_F(Battle, ABadFormulaIsTheScriptsError) {
    // Each limit has its own message. 1e200*1e200 exceeds a double, while 1e30*1e30 = 1e60 fits a
    // double but not the float result. 9223372036854775807 is the largest signed 64-bit number, so
    // adding 1 overflows.
    const struct {
        const char* expression;
        const char* problem;
    } cases[] = {
        {"", "a number is missing"},
        {"1+", "a number is missing"},
        {"2 3", "an operator is missing"},
        {"2)", "an operator is missing"},
        {"(2", "a \")\" is missing"},
        {"x", "a number is missing"},
        {"inf", "a number is missing"},
        {"9223372036854775807+1", "a whole number overflows"},
        {"99999999999999999999", "a number is out of range"},
        {"1/0", "it divides by zero"},
        {"1e200*1e200", "a real number overflows"},
        {"1e30*1e30", "the result is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_THAT(LuaError(fmt::format("Game.CBattleData.CalcByDataTable('{}')", c.expression)),
                    HasSubstr(fmt::format("\"{}\" fails", c.expression)));
        EXPECT_THAT(LuaError(fmt::format("Game.CBattleData.CalcByDataTable('{}')", c.expression)),
                    HasSubstr(c.problem));
    }
    // The parentheses balance, so the depth of 300 is the sole reason to refuse this formula.
    const std::string deep = std::string(300, '(') + "1" + std::string(300, ')');
    EXPECT_THAT(LuaError(fmt::format("Game.CBattleData.CalcByDataTable('{}')", deep)),
                HasSubstr("nested too deeply"));
}

TEST_F(Battle, SkillShowIdsCountOnAcrossBattles) {
    Lua("Game.CBattleData.SkillGameIdCout = 0");
    EXPECT_EQ(Eval<int>("Game.CBattleData.GetSkillGameId()"), 1);
    // ClearData must leave the counter alone: the next id is 2, not 1 again.
    CreatRoleData::ClearData();
    EXPECT_EQ(CBattleData::GetSkillGameId(), 2);
    EXPECT_EQ(CBattleData::GetSkillGameId(), 3);
}

TEST_F(Battle, AShowWaitsForItsWindUp) {
    // With speed 0 there is no flight, so the wait is frames / 30: 15 gives 0.5. A total below
    // zero is raised to 0, as -15 shows.
    const struct {
        const char* name;
        int frames, speed;
        float seconds;
    } cases[] = {
        {"15 frames", 15, 0, 0.5f},
        {"none", 0, 0, 0},
        {"a negative wind-up", -15, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Atk_Show show;
        show.Action_Delay_Basics = c.frames;
        show.Action_Delay_FlySpeed = c.speed;
        EXPECT_FLOAT_EQ(show.SubTime(), c.seconds);
    }
}

TEST_F(Battle, HeadlessNothingIsStagedOrPlayed) {
    const auto unit = AddUnit({});
    CBattleData::AddList(unit, CBattleData::List_Bef_action, "gj", 1, New<Atk_Show>(), nullptr);
    EXPECT_TRUE(CBattleData::List_Bef_action.IsEmpty());
    EXPECT_EQ(CBattleData::Play_Dead_action(), -1);
    EXPECT_EQ(CBattleData::GetCout_Dead_action(), 0);
}

TEST_F(Battle, ScriptsMakeTheShowRecords) {
    // Scripts add to List_Dead_action directly instead of through AddList, so the record is kept
    // even in a headless battle. `stage` is a global because a later chunk reads it.
    Lua(R"(
        local show = Game.Atk_Show()
        show.AtkTime = Game.AtkShowType.OnDead
        show.Action_Delay_Basics = 6
        local number = Game.AtkNumber()
        number.intDmg, number.tempSkillType = -40, Game.AtkNumberType.Shield
        show.List_AtkNumber:Add(number)
        local clip = Game.AniName_Atk_Show()
        clip.AniName, clip.AniTime = "sw", 0.8
        clip.List_Atk_Show:Add(show)
        local action = Game.Akt_Show_action()
        action.AniAndShow:Add(clip)
        Game.CBattleData.List_Dead_action:Add(action)
        stage = Game.ShowStage()
        stage.HitRole_Hp = 12
    )");
    EXPECT_EQ(CBattleData::GetCout_Dead_action(), 1);
    const auto clip = CBattleData::List_Dead_action.At(0)->AniAndShow.At(0);
    EXPECT_EQ(clip->AniTime, 0.8f);
    EXPECT_FLOAT_EQ(clip->List_Atk_Show.At(0)->SubTime(), 0.2f);
    EXPECT_EQ(clip->List_Atk_Show.At(0)->List_AtkNumber.At(0)->intDmg, -40);
    EXPECT_EQ(Eval<int>("stage.HitRole_Hp"), 12);
    Lua("Game.CBattleData.ClearAllList()");
    EXPECT_EQ(CBattleData::GetCout_Dead_action(), 0);
}

TEST_F(Battle, TheSceneValuesOfTheEntranceWinEveryFrame) {
    const auto data = SceneObject::Create("Data")->AddComponent<CBattleData>();
    RunFrames(1);
    EXPECT_FALSE(CBattleData::UseLuaDataFlyIn);
    // While UseLuaDataFlyIn is false the component writes its own values again in the next frame,
    // so the script's 5 and 6 give way to -200 and 200.
    Lua("Game.CBattleData.fly_X_left = 5 Game.CBattleData.fly_X_Right = 6");
    RunFrames(1);
    EXPECT_EQ(CBattleData::fly_X_left, -200);
    EXPECT_EQ(CBattleData::fly_X_Right, 200);
    EXPECT_EQ(data->S_ShuZi_Line, 1);
    // The flag is static and outlives the component, so it is put back by hand.
    CBattleData::UseLuaDataFlyIn = true;
}

}  // namespace
}  // namespace tactics
