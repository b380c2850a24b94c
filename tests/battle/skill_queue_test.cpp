/*
 * Checks how skills are queued as firings, each a caster, a target and a show time, and how the
 * queue is then applied to leave buffs on units. Most tests fill a unit's skill lists, call one of
 * the CAddSkill entry points and compare the queue as short strings. The queue and the waiting
 * skills of dead units are static, so what one step leaves behind is seen by the next. Tests
 * therefore clear them between steps, and the fixture does so around each test.
 */
#include "battle_rules/skills/skill_queue.h"

#include "battle/battle_fixture.h"
#include "battle/skill_records.h"
#include "battle_rules/skills/moments.h"

namespace tactics {
namespace {

using enum AtkShowType;

/// A left actor with a mate, against three enemies in the front column of rows 1 to 3.
class SkillQueue : public Battle {
protected:
    // The static lists are emptied before any unit is added, so firings left by other code cannot
    // mix with those of this test. Enemy ids are 10 plus the row, which makes 11, 12 and 13
    // readable in the expected strings.
    SkillQueue() {
        CAddSkill::ListSkill_Clear();
        CAddSkill::ClearEXDeadSkill();
        actor = AddUnit({.isLeft = true, .column = 6, .row = 1, .gameId = 1});
        mate = AddUnit({.isLeft = true, .column = 5, .row = 1, .gameId = 2, .order = 2});
        for (int row = 1; row <= 3; ++row) {
            enemies.push_back(
                AddUnit({.isLeft = false, .row = row, .gameId = 10 + row, .order = row}));
        }
        // Together the two ranges reach rows 1 and 2, so a plain skill hits 11 as the main target
        // and 12 as a further one, but not 13.
        actor->m_AtkRange = Array<int>{0, 0};
        actor->m_AtkRange_2 = Array<int>{0, -1};  // and the one in the next row
    }

    // Queued firings refer to this battle's units, so they are dropped before the static lists can
    // carry them into another test.
    ~SkillQueue() override {
        CAddSkill::ListSkill_Clear();
        CAddSkill::ClearEXDeadSkill();
    }

    /// Each queued firing as "caster>target" with "*" for the main target and its show time.
    static std::vector<std::string> Firings() {
        std::vector<std::string> firings;
        for (const auto firing : CAddSkill::List_TurnSkill) {
            // For example, "1>11* 0" is unit 1 firing at main target 11 with show time 0. A firing
            // without a target prints 0 as the target's id.
            firings.push_back(fmt::format("{}>{}{} {}", firing->m_AtkRole->m_GameID,
                                          firing->m_HitRole ? firing->m_HitRole->m_GameID : 0,
                                          firing->m_IsMianTar ? "*" : "",
                                          static_cast<int>(firing->showType)));
        }
        return firings;
    }

    using Strings = std::vector<std::string>;

    Handle<Unit> actor, mate;
    std::vector<Handle<Unit>> enemies;
};

TEST_F(SkillQueue, EachMomentFiresItsLists) {
    // A null granted list means that the moment is tried with the unit's own list alone. Where
    // both lists are filled, each skill gives two firings, so moments 2 and 3 expect four. Moments
    // 4, 5, 6 and 12 must queue nothing here even though their lists are filled.
    struct {
        int moment;
        SkillList own, granted;
        Strings firings;
    } rows[] = {
        {1, &Unit::m_OwnGameStartSkills, nullptr, {"1>11* 1", "1>12 1"}},
        {2,
         &Unit::m_OwnBefAtkSkills,
         &Unit::m_GotBefAtkSkills,
         {"1>11* 0", "1>12 0", "1>11* 0", "1>12 0"}},
        {3,
         &Unit::m_OwnAftAtkSkills,
         &Unit::m_GotAftAtkSkills,
         {"1>11* 2", "1>12 2", "1>11* 2", "1>12 2"}},
        {7, &Unit::m_OwnOnSupportSkills, nullptr, {"1>11* 1", "1>12 1"}},
        {8, &Unit::m_OwnEXTurnStart, nullptr, {"1>11* 1", "1>12 1"}},
        {9, &Unit::m_OwnEXTurnEnd, nullptr, {"1>11* 1", "1>12 1"}},
        {10, &Unit::OwnEXTurnEnd_Dead, nullptr, {"1>11* 1", "1>12 1"}},
        {11, &Unit::OwnEXTurnEnd_TwoRound, nullptr, {"1>11* 1", "1>12 1"}},
        {4, &Unit::m_OwnBefHitSkills, &Unit::m_GotBefHitSkills, {}},
        {5, &Unit::m_OwnAftHitSkills, &Unit::m_GotAftHitSkills, {}},
        {6, &Unit::m_OwnOnDeathSkills, &Unit::m_GotOnDeathSkills, {}},
        {12, &Unit::m_OwnHitTurnStart, &Unit::m_GotHitTurnStart, {}},
    };
    for (const auto& row : rows) {
        (*actor.*row.own).Add(MakeSkill({}));
        if (row.granted) {
            (*actor.*row.granted).Add(MakeSkill({}));
        }
        // A chosen target would be kept for the next firing, so it is cleared to make each row
        // pick by range again.
        actor->m_SleRole = nullptr;
        CAddSkill::AddSkill_Type(*actor, row.moment);
        EXPECT_EQ(Firings(), row.firings) << "moment " << row.moment;
        // Firings pile up until cleared, and the skill lists are emptied as well, so each row sees
        // just its own.
        CAddSkill::ListSkill_Clear();
        (*actor.*row.own).Clear();
        if (row.granted) {
            (*actor.*row.granted).Clear();
        }
    }
}

TEST_F(SkillQueue, AWholeSideIsTheLivingTeamUnlessTheMomentKeepsTargets) {
    enemies[1]->Remove = true;
    // The teams are ranked again after the removal, before the skills that reach a whole side are
    // queued.
    Loop().RankLeftAndRight();
    actor->m_OwnBefAtkSkills.Add(MakeSkill({.reach = SkillReach::AllEnemy}));
    actor->m_OwnBefAtkSkills.Add(MakeSkill({.reach = SkillReach::AllWe}));
    actor->m_OwnBefAtkSkills.Add(MakeSkill({.reach = SkillReach::Self}));
    CAddSkill::AddSkill_Type(*actor, 2);
    // At moment 2 a whole side is its living members, none marked as main, while a skill on
    // oneself does mark its target.
    EXPECT_EQ(Firings(), (Strings{"1>11 0", "1>13 0", "1>1 0", "1>2 0", "1>1* 0"}));

    CAddSkill::ListSkill_Clear();
    actor->m_OwnEXTurnStart.Add(MakeSkill({.reach = SkillReach::AllEnemy}));
    actor->m_OwnEXTurnStart.Add(MakeSkill({.reach = SkillReach::Self}));
    CAddSkill::AddSkill_Type(*actor, 8);
    // At moment 8 the same reach falls back to the targets in range, so 13 is not hit although it
    // is alive.
    EXPECT_EQ(Firings(), (Strings{"1>11* 1", "1>1* 1"}));  // row 2 is dead
}

TEST_F(SkillQueue, CharmSwapsTheSides) {
    RaiseFlag(*actor, &Unit::IsCharm);
    CAddSkill::AddSkill_List(*actor, Skills{MakeSkill({.reach = SkillReach::AllEnemy})},
                             Immediately, false);
    // The charmed actor's skill against all enemies lands on its own side, itself included.
    EXPECT_EQ(Firings(), (Strings{"1>1 1", "1>2 1"}));
}

TEST_F(SkillQueue, AChosenTargetStays) {
    actor->m_SleRole = enemies[2];
    CAddSkill::AddSkill_List(*actor, Skills{MakeSkill({}), nullptr}, AftAtk, false);
    // The chosen unit 13 lies outside both ranges and is still the one target. The null entry in
    // the list is passed over.
    EXPECT_EQ(Firings(), Strings{"1>13* 2"});
}

TEST_F(SkillQueue, AnAbsentSkillIsNeverQueued) {
    CAddSkill::AddSkill_MainSle(enemies[0], nullptr, actor, BefAtk);
    CAddSkill::AddSkill_ListSle(Units{enemies[0]}, nullptr, actor, BefAtk);
    CAddSkill::AddSkill_Counterattack(*actor, nullptr, enemies[0], true, BefAtk);
    EXPECT_THAT(Firings(), IsEmpty());
    CAddSkill::AddSkill_ListSle(Units{enemies[0], enemies[2]}, MakeSkill({}), actor, OnDead);
    EXPECT_EQ(Firings(), (Strings{"1>11 4", "1>13 4"}));
}

TEST_F(SkillQueue, AroundAHitEachSideFiresItsLists) {
    // Each skill carries its own id, so the order of ids in the queue shows which lists were read
    // and in what sequence.
    const auto skillOf = [](int id) { return MakeSkill({.id = id}); };
    const Handle<Unit> target = enemies[0];
    actor->m_OwnBefAtkSkills.Add(skillOf(1));
    actor->OwnBefAtkSkills_Once.Add(skillOf(2));
    actor->m_GotBefAtkSkills.Add(skillOf(3));
    actor->GotBefAtkSkills_Once.Add(skillOf(4));
    target->m_OwnBefHitSkills.Add(skillOf(5));
    target->OwnBefHitSkills_Once.Add(skillOf(6));
    target->m_GotBefHitSkills.Add(skillOf(7));
    target->GotBefHitSkills_Once.Add(skillOf(8));
    target->m_OwnAftHitSkills.Add(skillOf(9));
    target->GotAftHitSkills_Once.Add(skillOf(10));
    actor->m_OwnAftAtkSkills.Add(skillOf(11));
    actor->OwnAftAtkSkills_Once.Add(skillOf(12));

    const auto ids = [] {
        std::vector<int> ids;
        for (const auto firing : CAddSkill::List_TurnSkill) {
            ids.push_back(firing->m_KqSkill->m_Id);
        }
        // Reading the ids also empties the queue, so Firings() has to be called before ids() for
        // the same step.
        CAddSkill::ListSkill_Clear();
        return ids;
    };
    CAddSkill::AddSkill_Single_Bef_Atk(actor, target, true, true);
    EXPECT_EQ(Firings(), (Strings{"1>11* 0", "1>11* 0", "1>11* 0", "1>11* 0"}));
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    CAddSkill::AddSkill_Single_Bef_Atk(actor, target, false, false);
    EXPECT_EQ(Firings(), (Strings{"1>11 0", "1>11 0"}));
    // With both flags off, the lists ending in Once are left out, and so is the mark of the main
    // target.
    EXPECT_EQ(ids(), (std::vector<int>{1, 3}));
    CAddSkill::AddSkill_Single_Bef_Hit(actor, target, true, true);
    // Around the hit the struck unit is the caster and the attacker its target, so the pair is
    // reversed from the steps above.
    EXPECT_EQ(Firings(), (Strings{"11>1* 0", "11>1* 0", "11>1* 0", "11>1* 0"}));
    EXPECT_EQ(ids(), (std::vector<int>{5, 6, 7, 8}));
    CAddSkill::AddSkill_Single_Aft_1(actor, target, true, true);
    EXPECT_EQ(Firings(), (Strings{"11>1* 2", "11>1* 2"}));
    EXPECT_EQ(ids(), (std::vector<int>{9, 10}));
    CAddSkill::AddSkill_Single_Aft_2(actor, target, true, false);
    // The last argument alone shuts out the Once list: skill 12 stays behind although the argument
    // before it is true.
    EXPECT_EQ(ids(), std::vector<int>{11});

    // A removed target fires nothing before a hit, but its own skill for after the hit is still
    // queued.
    target->Remove = true;
    CAddSkill::AddSkill_Single_Bef_Hit(actor, target, true, true);
    EXPECT_THAT(ids(), IsEmpty());
    CAddSkill::AddSkill_Single_Aft_1(actor, target, true, false);
    EXPECT_EQ(ids(), std::vector<int>{9});
}

TEST_F(SkillQueue, SilenceStopsAllButSkillsThatIgnoreIt) {
    RaiseFlag(*actor, &Unit::IsSilence);
    actor->m_OwnBefAtkSkills.Add(MakeSkill({.id = 1}));
    actor->m_OwnBefAtkSkills.Add(MakeSkill({.id = 2, .exceptions = "16"}));
    CAddSkill::AddSkill_Single_Bef_Atk(actor, enemies[0], true, false);
    // The count is asserted, not just expected, because the next line reads the first entry and
    // needs it to exist.
    ASSERT_EQ(CAddSkill::List_TurnSkill.Count(), 1);
    EXPECT_EQ(CAddSkill::List_TurnSkill.At(0)->m_KqSkill->m_Id, 2);
}

TEST_F(SkillQueue, SilenceIsHeededAroundHitsOnly) {
    RaiseFlag(*actor, &Unit::IsSilence);
    actor->m_OwnBefAtkSkills.Add(MakeSkill({}));
    // The same silent unit does fire when its list is queued by moment, so silence must not be
    // assumed to hold on this path.
    CAddSkill::AddSkill_Type(*actor, 2);
    EXPECT_EQ(Firings(), (Strings{"1>11* 0", "1>12 0"}));
}

TEST_F(SkillQueue, FiringsAroundAHitReachSidesAndSelves) {
    const Handle<Unit> target = enemies[0];
    RaiseFlag(*target, &Unit::IsCharm);
    target->m_OwnBefHitSkills.Add(MakeSkill({.reach = SkillReach::AllWe}));
    target->m_OwnBefHitSkills.Add(MakeSkill({.reach = SkillReach::AllEnemy}));
    target->m_OwnBefHitSkills.Add(MakeSkill({.reach = SkillReach::Self}));
    CAddSkill::AddSkill_Single_Bef_Hit(actor, target, false, false);
    // The caster is the charmed target 11, so its own side becomes 1 and 2 and its enemies become
    // 11, 12 and 13. A skill on itself is not affected by the swap.
    EXPECT_EQ(Firings(), (Strings{"11>1 0", "11>2 0", "11>11 0", "11>12 0", "11>13 0", "11>11 0"}));
}

TEST_F(SkillQueue, ApplyingEmptiesTheQueue) {
    // Applying an empty queue is allowed and leaves it empty.
    CAddSkill::SubSkill(LuaValue(), AddShowType::BefAtk, false);
    EXPECT_THAT(Firings(), IsEmpty());

    const auto refused = MakeSkill({.id = 2});
    refused->m_Trgger_conditionIsAnd = 2;  // of no conditions, none holds
    CAddSkill::AddSkill_MainSle(enemies[0], MakeSkill({.id = 1, .turns = 3}), actor, BefAtk);
    // A firing aimed at nobody must not make the application throw.
    CAddSkill::AddSkill_MainSle(nullptr, MakeSkill({.id = 3}), actor, BefAtk);
    CAddSkill::AddSkill_ListSle(Units{enemies[1], enemies[2]}, refused, actor, BefAtk);
    CAddSkill::SubSkill(LuaValue(), AddShowType::BefAtk, false);
    EXPECT_THAT(Firings(), IsEmpty());
    ASSERT_EQ(enemies[0]->m_AftTurnAbtChangeSkills.Count(), 1);
    const auto buff = enemies[0]->m_AftTurnAbtChangeSkills.At(0);
    // The buff names the caster both as attacker and as owner of the skill, and takes its
    // remaining time from the skill's three turns.
    EXPECT_EQ(buff->AtkRole, actor);
    EXPECT_EQ(buff->SkillRole, actor);
    EXPECT_EQ(buff->SkillTime, 3);
    EXPECT_TRUE(buff->IsMianTar);
    EXPECT_THAT(enemies[1]->m_AftTurnAbtChangeSkills.View(), IsEmpty());

    CAddSkill::AddSkill_ListSle(Units{enemies[1]}, refused, actor, BefAtk);
    // The last argument set to true skips the skill's conditions: the skill refused above now
    // leaves its buff on the same unit.
    CAddSkill::SubSkill(LuaValue(), AddShowType::BefAtk, true);
    EXPECT_EQ(enemies[1]->m_AftTurnAbtChangeSkills.Count(), 1);
}

TEST_F(SkillQueue, AFiringThatFailsEmptiesTheQueueToo) {
    CAddSkill::AddSkill_MainSle(enemies[0], MakeSkill({.id = 1}), actor, BefAtk);
    auto broken = New<TurnSkill>();
    broken->m_AtkRole = actor;
    broken->m_HitRole = enemies[1];
    CAddSkill::List_TurnSkill.Add(broken);  // as a script may, with no skill
    CAddSkill::AddSkill_MainSle(enemies[2], MakeSkill({.id = 3}), actor, BefAtk);
    // The firings are applied in order, so the first has already left its buff when the second
    // throws, and the third is never reached. The queue must be empty even then, or a later call
    // would apply the first one again.
    EXPECT_THROW(CAddSkill::SubSkill(LuaValue(), AddShowType::BefAtk, false), Error);
    EXPECT_THAT(Firings(), IsEmpty());
    EXPECT_EQ(enemies[0]->m_AftTurnAbtChangeSkills.Count(), 1);
    EXPECT_THAT(enemies[2]->m_AftTurnAbtChangeSkills.View(), IsEmpty());

    CAddSkill::SubSkill(LuaValue(), AddShowType::BefAtk, false);  // nothing twice
    EXPECT_EQ(enemies[0]->m_AftTurnAbtChangeSkills.Count(), 1);
}

TEST_F(SkillQueue, DeadUnitsLeaveTheirFirstExSkill) {
    const auto first = MakeSkill({.id = 1});
    actor->OwnEXTurnEnd_Dead.Add(first);
    actor->OwnEXTurnEnd_Dead.Add(MakeSkill({.id = 2}));
    enemies[0]->OwnEXTurnEnd_Dead.Add(MakeSkill({.id = 3}));
    enemies[1]->OwnEXTurnEnd_Dead.Add(MakeSkill({.id = 4}));
    RaiseFlag(*enemies[1], &Unit::IsSilence);
    // Nothing has been collected yet, so there is no skill to fire.
    EXPECT_FALSE(CAddSkill::CanEx_Dead());
    for (const auto& dead : {actor, mate, enemies[0], enemies[1]}) {
        CAddSkill::AddEXDeadSkill(*dead);
    }
    // Of four units two contribute: the mate has no such skill and the silent enemy is passed
    // over. The actor gives just the first of its two.
    EXPECT_EQ(CAddSkill::ExSkills.Count(), 2);
    EXPECT_EQ(CAddSkill::ExSkills.Peek(), first);
    EXPECT_EQ(CAddSkill::ExSkills_Role.Peek(), actor);
    // The skill queue and the unit queue run in parallel, so the entry at an index in one belongs
    // to the same index in the other.
    EXPECT_EQ(CAddSkill::ExSkills_Role.At(1), enemies[0]);
    EXPECT_EQ(CAddSkill::Cout_Left, 1);
    EXPECT_EQ(CAddSkill::Cout_Right, 1);
    EXPECT_TRUE(CAddSkill::CanEx_Dead());
    // Both skills are still waiting, so the end of the fight alone is what turns the answer to
    // false.
    Loop().FightEnd = true;
    EXPECT_FALSE(CAddSkill::CanEx_Dead());

    // Clearing must reset both queues and both side counts together, or the counts would no longer
    // match the waiting skills.
    CAddSkill::ClearAll();
    EXPECT_EQ(CAddSkill::ExSkills.Count(), 0);
    EXPECT_EQ(CAddSkill::ExSkills_Role.Count(), 0);
    EXPECT_EQ(CAddSkill::Cout_Left, 0);
    EXPECT_EQ(CAddSkill::Cout_Right, 0);
}

}  // namespace
}  // namespace tactics
