/*
 * Checks how the battle rules read a skill's coded text: exception codes, trigger conditions and
 * damage formulas. The exception tests parse a string on a bare skill and read back its flags. The
 * condition tests build a small battle, wrap one code in a condition record and ask whether it
 * holds, then join several records under a mode number. The formula tests pass tokens through a
 * helper and compare the resulting string. Some tests change limits shared by the whole program
 * and must put them back, or later tests would run under other rules.
 */
#include "battle/battle_fixture.h"
#include "battle/skill_records.h"
#include "battle_rules/constants.h"

namespace tactics {
namespace {

using enum TriggerTime;

// The test walks this table in order, so the flags it collects come out in this order too. A flag
// that no row expects, such as ContResurrection, is still read, so a code that raised it by
// mistake would fail its row.
constexpr std::pair<const char*, bool CKQSkill::*> kExceptionFlags[] = {
    {"ContRemove", &CKQSkill::m_ContRemove},
    {"CanSuperposition", &CKQSkill::m_CanSuperposition},
    {"ContImmune", &CKQSkill::m_ContImmune},
    {"IgnoreBan", &CKQSkill::m_IgnoreBan},
    {"ContCirt", &CKQSkill::m_ContCirt},
    {"BeSureCirt", &CKQSkill::m_BeSureCirt},
    {"ContResurrection", &CKQSkill::m_ContResurrection},
    {"IgnoreImmDeBuff", &CKQSkill::m_IgnoreImmDeBuff},
    {"ContBeCopy", &CKQSkill::m_ContBeCopy},
    {"IgnoreSilence", &CKQSkill::m_IgnoreSilence},
    {"ContResetTime", &CKQSkill::m_ContResetTime},
};

struct ExceptionRow {
    const char* name;
    const char* codes;
    // These must be listed in the order of kExceptionFlags, because the comparison is between
    // vectors and not between sets.
    std::vector<std::string> flags;
};

const ExceptionRow kExceptionRows[] = {
    {"three codes", "1@2@17", {"ContRemove", "CanSuperposition", "ContResetTime"}},
    {"the rest of the codes with flags",
     "3@4@5@6@14@15@16",
     {"ContImmune", "IgnoreBan", "ContCirt", "BeSureCirt", "IgnoreImmDeBuff", "ContBeCopy",
      "IgnoreSilence"}},
    {"zero", "0", {}},
    {"empty", "", {}},
    {"codes without flags", "7@18", {}},
    {"a leading zero", "01", {}},
    {"empty pieces around one code", "@@15@", {"ContBeCopy"}},
};

TEST(SkillExceptions, CodesSetTheirFlags) {
    for (const ExceptionRow& row : kExceptionRows) {
        // A new skill for each row is needed because parsing leaves earlier flags standing.
        CKQSkill skill;
        skill.m_Exception = row.codes;
        skill.Analysis_Exception();
        std::vector<std::string> set;
        for (const auto& [name, flag] : kExceptionFlags) {
            if (skill.*flag) {
                set.emplace_back(name);
            }
        }
        EXPECT_EQ(set, row.flags) << row.name;
    }
}

TEST(SkillExceptions, AreOnlyEverSet) {
    CKQSkill skill;
    skill.m_Exception = "2";
    skill.Analysis_Exception();
    // The second text replaces the first, yet the flag from code 2 must survive the second parse
    // along with the new one from code 3.
    skill.m_Exception = "3";
    skill.Analysis_Exception();
    EXPECT_TRUE(skill.m_CanSuperposition);
    EXPECT_TRUE(skill.m_ContImmune);
}

/// A left actor at 300 of 1000 HP against a right target at 500 of 1000 whose occupation is 2.
class Conditions : public Battle {
protected:
    // Health is compared in parts of ten thousand, so the actor stands at 300 * 10000 / 1000 =
    // 3000 and the target at 5000. The thresholds in the table sit on or just beside these values.
    Conditions() {
        actor = AddUnit({.isLeft = true, .gameId = 1, .hp = 300, .hpMax = 1000});
        target = AddUnit({.isLeft = false, .gameId = 2, .hp = 500, .hpMax = 1000});
        target->Occupation = 2;
    }

    // The defaults describe a plain addition on a secondary target, so a caller names just what
    // its code depends on.
    bool Holds(int code, float number = 0, char16_t sign = u'<', TriggerTime trigger = OnAdd,
               bool isMain = false) {
        Trgger_TypeAndValu condition;
        condition.Type = code;
        condition.Size = sign;
        condition.Number = number;
        return CKQSkill::SkillTrgger_condition(actor, target, condition, nullptr, trigger, isMain);
    }

    Handle<Unit> actor, target;
};

struct ConditionRow {
    const char* name;
    int code;
    float number = 0;
    char16_t sign = u'<';
    TriggerTime trigger = OnAdd;
    bool isMain = false;
    // Left out, this expects the condition to fail, so a row with nothing but a name and a code is
    // a negative case.
    bool holds = false;
};

// The health rows pin the edge: 3000 is not above 3000, but it does pass the '<' sign, which
// therefore includes equality. The full-width sign acts as "above", since 3000 exceeds 2999. The
// moment codes hold just when the trigger passed in is their own, and codes 13 and 26 both answer
// to a death.
const ConditionRow kPlainConditions[] = {
    {"a target that is not stunned", 1},
    {"no critical hit", 2},
    {"the actor's health at the threshold, above", 3, 3000, u'>'},
    {"the actor's health at the threshold, at most", 3, 3000, u'<', OnAdd, false, true},
    {"the actor's health under the full-width sign", 3, 2999, u'》', OnAdd, false, true},
    {"the target's health above", 4, 4999, u'>', OnAdd, false, true},
    {"the target's health at most", 5, 4999, u'=', OnAdd, false, false},
    {"a removal at one", 11, 0, u'<', OnRemove, false, true},
    {"a removal at another", 11, 0, u'<', OnAdd},
    {"a time-out", 12, 0, u'<', OnTimeOut, false, true},
    {"a death by its first code", 13, 0, u'<', OnDead, false, true},
    {"a death by its second code", 26, 0, u'<', OnDead, false, true},
    {"a dying", 27, 0, u'<', OnDying, false, true},
    {"each round", 30, 0, u'<', OnEveryRound, false, true},
    {"an addition", 31, 0, u'<', OnAdd, false, true},
    {"an addition at a death", 31, 0, u'<', OnDead},
    {"occupation 1 by its first code", 14},
    {"occupation 2 by its first code", 15, 0, u'<', OnAdd, false, true},
    {"occupation 2 by its second code", 22, 0, u'<', OnAdd, false, true},
    {"occupation 3 by its second code", 23},
    {"no kill", 20},
    {"always", 25, 0, u'<', OnAdd, false, true},
    {"the main target", 29, 0, u'<', OnAdd, true, true},
    {"a secondary target", 29},
    {"zero", 0},
    {"a negative code", -1},
    {"a code without a meaning", 18},
    {"the first of the unused high codes", 32},
    {"the ten thousandth", 10000},
    {"a unit not killed", 10001},
};

TEST_F(Conditions, OneConditionAgainstTheBattle) {
    for (const ConditionRow& row : kPlainConditions) {
        EXPECT_EQ(Holds(row.code, row.number, row.sign, row.trigger, row.isMain), row.holds)
            << row.name;
    }
}

TEST_F(Conditions, StunCritKillsAndHeldKinds) {
    RaiseFlag(*target, &Unit::m_Vertigo);
    EXPECT_TRUE(Holds(1));

    actor->ThisTurnCrit_N = true;
    EXPECT_TRUE(Holds(2));

    actor->ThisTurnKill_N = true;
    EXPECT_TRUE(Holds(20));
    // The flag is lowered again so that the next check of code 20 rests on the list of killed ids
    // alone. Code 10001 is then looked up in that list as an id, while 10002 is absent from it.
    actor->ThisTurnKill_N = false;
    actor->ThisTurnKill_S.Add(10001);
    EXPECT_TRUE(Holds(20));
    EXPECT_TRUE(Holds(10001));
    EXPECT_FALSE(Holds(10002));

    EXPECT_FALSE(Holds(28, 8));
    auto taunt = New<BuffTab>();
    taunt->Skill = MakeSkill({.kind = SkillKind::Taunt});
    target->m_AftTurnAbtChangeSkills.Add(taunt);
    EXPECT_TRUE(Holds(28, 8));
    // Adding 0.1 before cutting off the fraction turns 7.9 into 8, the kind of the taunt, while
    // 7.8 gives 7.9 and is cut to 7.
    EXPECT_TRUE(Holds(28, 7.9f));  // the integer part of the number plus 0.1
    EXPECT_FALSE(Holds(28, 7.8f));
}

TEST_F(Conditions, TheTenThousandIsTheBattlesVariable) {
    actor->ThisTurnKill_S.Add(9000);
    // With the limit lowered to 8000, code 9000 lies above it and is treated as the id of a killed
    // unit. The answer is stored first so that the shared limit is restored before it is checked.
    CBattleData::TenThousand = 8000;
    const bool holds = Holds(9000);
    CBattleData::TenThousand = 10000;
    EXPECT_TRUE(holds);
}

TEST_F(Conditions, ListsJoinByTheirMode) {
    const auto condition = [](int code) {
        auto one = New<Trgger_TypeAndValu>();
        one->Type = code;
        return one;
    };
    // Mode 1 needs every condition and holds for an empty list; mode 2 needs one and fails for an
    // empty list. Modes 0 and 7 hold even though code 0 itself fails. Code 29 passes because both
    // calls below name the target as the main one.
    struct {
        int mode;
        std::vector<int> codes;
        bool holds;
    } rows[] = {
        {0, {0}, true},     {1, {}, true},       {2, {}, false},
        {3, {}, false},     {1, {25, 0}, false}, {1, {25, 29}, true},
        {2, {0, 25}, true}, {3, {0, 0}, false},  {7, {0}, true},
    };
    for (const auto& row : rows) {
        CKQSkill skill;
        SkillEffect effect;
        skill.m_Trgger_conditionIsAnd = effect.m_Trgger_conditionIsAnd = row.mode;
        for (const int code : row.codes) {
            skill.m_Trgger_condition_Type.Add(condition(code));
            // The skill and the effect get separate records with equal content, so both functions
            // are held to the same answer.
            effect.m_Trgger_condition_Type.Add(condition(code));
        }
        const std::string name =
            fmt::format("mode {} with {} conditions", row.mode, row.codes.size());
        EXPECT_EQ(CKQSkill::Subcondition(actor, target, skill, OnAdd, true), row.holds) << name;
        EXPECT_EQ(CKQSkill::Subcondition_SkillEffect(actor, target, effect, nullptr, OnAdd, nullptr,
                                                     true),
                  row.holds)
            << name;
    }
}

// Here a list of codes is matched against the moment alone, and one match is enough: 31 carries
// {5, 31} at an addition. Code 13 does not count for a death, although it holds as a condition at
// that same moment.
TEST(ConditionMoments, OnlyTheSecondDeathCodeCounts) {
    EXPECT_TRUE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{26}, OnDead));
    EXPECT_FALSE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{13}, OnDead));
    EXPECT_TRUE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{5, 31}, OnAdd));
    EXPECT_TRUE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{30}, OnEveryRound));
    EXPECT_TRUE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{11}, OnRemove));
    EXPECT_TRUE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{12}, OnTimeOut));
    EXPECT_TRUE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{27}, OnDying));
    EXPECT_FALSE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{31}, OnDying));
    EXPECT_FALSE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>{6, 31}, OnShiedlConsume));
    EXPECT_FALSE(CKQSkill::Subcondition_SkillEffect_Time(Array<int>(), OnAdd));
}

/// Two front-column units in row 1, facing each other.
class Formulas : public Battle {
protected:
    Formulas() {
        actor = AddUnit({.isLeft = true, .gameId = 1, .hp = 300, .hpMax = 1000});
        target = AddUnit({.isLeft = false, .gameId = 2, .hp = 300, .hpMax = 1000});
    }

    std::string Substitute(std::initializer_list<const char*> tokens, Ref<BuffTab> buff = nullptr) {
        Formula formula = Formula::OfLength(0);
        for (const char* token : tokens) {
            // A null token becomes an absent text, which lets a test put a gap in the formula.
            formula.Add(token ? OptionalText(token) : std::nullopt);
        }
        return CKQSkill::SubSkillFormula(actor, target, formula, buff);
    }

    Handle<Unit> actor, target;
};

TEST_F(Formulas, PutTheBattlesValuesInPlace) {
    actor->m_RealAtk = 1200;
    // The 700 is the lost health, 1000 - 300. With the shared ceiling lowered to 500 the same
    // token yields 500.
    EXPECT_EQ(Substitute({"wfgj", "*", "0.5", "+", "dfsshp"}), "1200*0.5+700");
    const int highest = CBattleData::HPMax;
    CBattleData::HPMax = 500;
    const std::string clamped = Substitute({"wfgj", "*", "0.5", "+", "dfsshp"});
    CBattleData::HPMax = highest;
    EXPECT_EQ(clamped, "1200*0.5+500");
}

TEST_F(Formulas, WriteFloatsWithSevenDigits) {
    actor->m_Def = 3500;
    actor->m_RealDef = 1.0f / 3;
    target->m_RealAgile = 0.00001f;
    target->CritDmg = 15000;
    // Values held in parts of ten thousand are divided first: 3500 becomes 0.35 and 15000 becomes
    // 1.5. A very small float is written with an exponent, so the text may contain "1E-05".
    EXPECT_EQ(Substitute({"mwffy", "+", "wffy", "+", "dfsb", "+", "mdfbs"}),
              "0.35+0.3333333+1E-05+1.5");
}

TEST_F(Formulas, CopyWhatIsNoVariable) {
    // An empty formula gives "0", not an empty string. Matching is by the whole token and by case,
    // so near misses pass through unchanged, and an absent token adds nothing.
    EXPECT_EQ(Substitute({}), "0");
    EXPECT_EQ(Substitute({"WFGJ", "+", "xwfgj", "+", "dfbs", "+", "mwfbs"}),
              "WFGJ+xwfgj+dfbs+mwfbs");
    EXPECT_EQ(Substitute({"(", nullptr, "2", ")"}), "(2)");
}

TEST_F(Formulas, CountAndMeasure) {
    actor->m_AtkRange = Array<int>{0, 1};
    target->m_AtkRange = Array<int>{0, 1};
    EXPECT_EQ(Substitute({"jl", ",", "wfzdgjfw", ",", "dfzdgjfw", ",", "n", ",", "wfgjmzsl"}),
              "1,2,3,1,1");

    const auto mate = AddUnit({.isLeft = true, .row = 2, .gameId = 3});
    // The list that keeps the dead takes both left units before the mate is marked as removed.
    // That leaves one standing and one fallen on the left, against one and none on the right.
    Loop().m_LeftTeam_IncludeDeadRole = Loop().m_LeftTeam.Copy();
    mate->Remove = true;
    EXPECT_EQ(Substitute({"wfdychsl", ",", "wfdyzwsl", ",", "dfdychsl", ",", "dfdyzwsl"}),
              "1,1,1,0");

    const auto stack = New<BuffTab>();
    stack->Skill = MakeSkill({.id = 220905});
    stack->Transmit_Cout = 4;
    actor->m_AftTurnAbtChangeSkills.Add(stack);
    // The same buff object is held twice and counts twice. The last value, 4, is the Transmit_Cout
    // of the buff handed to the formula.
    actor->m_AftTurnAbtChangeSkills.Add(stack);
    const auto taunt = New<BuffTab>();
    taunt->Skill = MakeSkill({.firstClass = CKQSkill::kDebuff, .kind = SkillKind::Taunt});
    target->m_AftTurnAbtChangeSkills.Add(taunt);
    EXPECT_EQ(
        Substitute({"hsznbuff", ",", "dftxbuff", ",", "wfzybuff", ",", "dfjybuff", ",", "wfxgcdcs"},
                   stack),
        "2,1,2,1,4");
}

TEST_F(Formulas, AbsentSubjectsAreErrors) {
    // A token that reads the buff or the target throws when that subject is null, but the actor's
    // own token still works without a target.
    EXPECT_THROW(Substitute({"wfxgcdcs"}), Error);
    target = nullptr;
    EXPECT_THROW(Substitute({"dfgj"}), Error);
    EXPECT_EQ(Substitute({"wfgj"}), "100");
}

}  // namespace
}  // namespace tactics
