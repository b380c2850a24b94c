/*
 * Checks what is queued for display when a skill is used with views present: a show in one of five
 * static lists and, if a usable clip is named, an action in one of five others. Units are built
 * headless and then given noted views; once the headless flag is off, Apply files its shows, and
 * Filled and OnlyShow read them back. Because the lists and the log outlast a single use, they are
 * emptied before anything is checked. The last tests follow the calls that reach the view and the
 * stage, such as removed icons and floor marks.
 */
#include "battle/battle_fixture.h"
#include "battle/skill_records.h"
#include "battle/stand_ins.h"
#include "battle_rules/constants.h"
#include "battle_rules/shows/show.h"
#include "battle_rules/shows/snapshot.h"
#include "platform/scene/scene_object.h"

namespace tactics {
namespace {

using Data = CBattleData;
using Lists = std::pair<std::string, std::string>;  // of shows, of actions

/// The battle as the headless fixture builds it, then shown through noted views and stage.
class Staging : public Battle {
protected:
    // The flag goes off only after the units and the stage exist. The lists and the log are
    // emptied last, so that nothing from the setup is taken for a result.
    Staging() {
        caster = Shown({.isLeft = true, .column = 6, .row = 1, .gameId = 1});
        holder = Shown({.isLeft = false, .column = 6, .row = 1, .gameId = 11});
        neighbour = Shown({.isLeft = false, .column = 5, .row = 1, .gameId = 12, .order = 2});
        stage = SceneObject::Create("KQMgr")->AddComponent<NotedStage>();
        CKQBattleLoop::OnlyFightData = false;
        Data::ClearAllList();
        TakeLog();
    }

    // The lists are static and would otherwise keep this test's shows, and the units they refer
    // to, into the next test.
    ~Staging() override { Data::ClearAllList(); }

    /// Built headless, as the fixture's builder has no views to give.
    Handle<Unit> Shown(const UnitSpec& spec) {
        // The old value is put back afterwards, not simply set to false. That lets the constructor
        // call this before staging is on and a test call it later.
        const bool wasHeadless = std::exchange(CKQBattleLoop::OnlyFightData, true);
        const auto unit = AddUnit(spec);
        CKQBattleLoop::OnlyFightData = wasHeadless;
        const auto view = SceneObject::Create("view")->AddComponent<NotedView>();
        // Three cases for the clip lookup: "gj" has a usable length, "short" is so brief that it
        // counts as missing, and a name not entered here, such as "sj", is not found at all.
        view->clipSeconds["gj"] = 0.8f;
        view->clipSeconds["short"] = 0.00005f;
        unit->MyAni = view;
        return unit;
    }

    // Works only for a unit made by Shown, whose view is a NotedView.
    NotedView& ViewOf(const Handle<Unit>& unit) { return *unit->MyAni.As<NotedView>(); }

    // The skill goes from caster to holder as the main target with its own turns; only the time of
    // showing and the delay vary.
    bool Apply(const Ref<CKQSkill>& skill, AtkShowType showTime, float delay = 0) {
        return Unit::SubSkill_AndUseEffect(AddShowType::BefAtk, 0, caster, holder, caster, skill,
                                           DmgTransfer::OriginalDmg, true, false, delay, showTime,
                                           TriggerTime::OnAdd, false, 0);
    }

    /// The show list and the action list that hold something, by name.
    static Lists Filled() {
        const std::pair<const char*, Shows> shows[] = {
            {"List_Atk_Show", Data::List_Atk_Show},
            {"List_Atk_Show_OwnBef", Data::List_Atk_Show_OwnBef},
            {"List_Atk_Show_HitBef", Data::List_Atk_Show_HitBef},
            {"List_Atk_Show_HitAft", Data::List_Atk_Show_HitAft},
            {"List_Atk_Show_OwnAft", Data::List_Atk_Show_OwnAft},
        };
        const std::pair<const char*, ShowActions> actions[] = {
            {"List_Bef_action", Data::List_Bef_action},
            {"List_Bef_action_2", Data::List_Bef_action_2},
            {"List_Aft_action", Data::List_Aft_action},
            {"List_Aft_action_2", Data::List_Aft_action_2},
            {"List_Dead_action", Data::List_Dead_action},
        };
        // Names are joined without a separator. One filled list gives its own name, none gives an
        // empty string, and two give a run-together name that equals no expected value, so a show
        // filed twice is caught.
        Lists filled;
        for (const auto& [name, list] : shows) {
            filled.first += list.IsEmpty() ? "" : name;
        }
        for (const auto& [name, list] : actions) {
            filled.second += list.IsEmpty() ? "" : name;
        }
        return filled;
    }

    // Takes the first entry of the first list that holds something, or null if all are empty, so
    // callers test the result before reading it. It does not count the entries.
    static Ref<Atk_Show> OnlyShow() {
        for (const Shows& list :
             {Data::List_Atk_Show, Data::List_Atk_Show_OwnBef, Data::List_Atk_Show_HitBef,
              Data::List_Atk_Show_HitAft, Data::List_Atk_Show_OwnAft}) {
            if (!list.IsEmpty()) {
                return list.At(0);
            }
        }
        return nullptr;
    }

    Handle<Unit> caster, holder, neighbour;
    Handle<NotedStage> stage;
};

// One way of filing a show. The name labels failures, and an empty string for the actions or the
// warning means that none is expected.
struct FilingRow {
    const char* name;
    int moment;
    AtkShowType showTime;
    // Both an empty string and "0" mean that the skill has no clip.
    const char* clip;
    const char* shows;
    const char* actions;
    // Expected IsBinding_Action of the show, which is not the same as having an action: the
    // support chase of moment 7 gets one and stays unbound.
    bool isBound;
    const char* warning;
};

// The time of showing and the moment choose the lists together. Moment 2 before an attack goes to
// List_Atk_Show_OwnBef with an action in List_Bef_action, but without a usable clip the same skill
// falls back to List_Atk_Show with no action. Granted moments are 100 higher and file like the
// plain ones in the pairs 5 and 105, 2 and 102.
const FilingRow kFilings[] = {
    {"a support chase", 7, AtkShowType::BefAtk, "gj", "List_Atk_Show_HitAft", "List_Aft_action",
     false, "支援型追击添加到攻后"},
    {"after a hit", 5, AtkShowType::AftAtk, "gj", "List_Atk_Show_HitAft", "List_Aft_action", true,
     ""},
    {"after a hit, granted", 105, AtkShowType::AftAtk, "gj", "List_Atk_Show_HitAft",
     "List_Aft_action", true, ""},
    {"after attacking", 3, AtkShowType::AftAtk, "gj", "List_Atk_Show_OwnAft", "List_Aft_action_2",
     true, ""},
    {"a granted support chase afterwards", 107, AtkShowType::AftAtk, "gj", "List_Atk_Show_OwnAft",
     "List_Aft_action_2", true, ""},
    {"before attacking", 2, AtkShowType::BefAtk, "gj", "List_Atk_Show_OwnBef", "List_Bef_action",
     true, ""},
    {"before attacking, granted", 102, AtkShowType::BefAtk, "gj", "List_Atk_Show_OwnBef",
     "List_Bef_action", true, ""},
    {"before a hit", 4, AtkShowType::BefAtk, "gj", "List_Atk_Show_HitBef", "List_Bef_action_2",
     true, ""},
    {"at once", 2, AtkShowType::Immediately, "gj", "List_Atk_Show", "List_Dead_action", true, ""},
    {"at a death", 6, AtkShowType::OnDead, "gj", "List_Atk_Show", "List_Dead_action", true, ""},
    {"without a clip", 2, AtkShowType::BefAtk, "0", "List_Atk_Show", "", false, ""},
    {"with no clip named", 2, AtkShowType::BefAtk, "", "List_Atk_Show", "", false, ""},
    {"with a clip that the view lacks", 2, AtkShowType::BefAtk, "sj", "List_Atk_Show", "", false,
     "没有找到动作时间"},
    {"with a clip too short", 2, AtkShowType::BefAtk, "short", "List_Atk_Show", "", false,
     "没有找到动作时间"},
};

TEST_F(Staging, ShowsAreFiledByTimeAndMoment) {
    for (const FilingRow& row : kFilings) {
        // Left in place, the previous row's show would add its list name to this row's result.
        Data::ClearAllList();
        const auto skill = MakeSkill({.moment = row.moment});
        skill->Action = row.clip;
        EXPECT_TRUE(Apply(skill, row.showTime)) << row.name;
        EXPECT_EQ(Filled(), Lists(row.shows, row.actions)) << row.name;
        const auto show = OnlyShow();
        ASSERT_TRUE(show) << row.name;
        EXPECT_EQ(show->IsBinding_Action, row.isBound) << row.name;
        // Reading the log also empties it, so each row sees only its own messages.
        const std::string log = TakeLog();
        if (*row.warning) {
            EXPECT_THAT(log, HasSubstr(row.warning)) << row.name;
        }
        // This line is logged for each named clip, even one that was found, with the skill's
        // moment in front. Without a clip the log has to stay empty.
        if (*row.clip && std::string_view(row.clip) != "0") {
            EXPECT_THAT(log, HasSubstr(fmt::format("{}没有11111找到动作时间", row.moment)))
                << row.name;
        } else {
            EXPECT_EQ(log, "") << row.name;
        }
    }
}

// The action says who plays, and its clip entry ties together the name, the 0.8 seconds taken from
// the view, the skill and the show. That show is the one filed in List_Atk_Show_OwnBef, so it can
// be reached from both places.
TEST_F(Staging, AnActionRecordsTheClip) {
    const auto skill = MakeSkill({.moment = 2});
    skill->Action = "gj";
    Apply(skill, AtkShowType::BefAtk);
    ASSERT_EQ(Data::List_Bef_action.Count(), 1);
    const auto action = Data::List_Bef_action.At(0);
    EXPECT_EQ(action->Role, caster);
    ASSERT_EQ(action->AniAndShow.Count(), 1);
    const auto clip = action->AniAndShow.At(0);
    EXPECT_EQ(clip->AniName, "gj");
    EXPECT_EQ(clip->AniTime, 0.8f);
    EXPECT_EQ(clip->AniSkill, skill);
    EXPECT_EQ(clip->List_Atk_Show.View(),
              ListStore<Ref<Atk_Show>>{Data::List_Atk_Show_OwnBef.At(0)});
    EXPECT_THAT(TakeLog(), HasSubstr("2没有11111找到动作时间BefAtk"));
}

// What matters is the unit selected in the loop, not the skill's caster. If it is a shooter, the
// moments 4 and 5 and their granted forms lose the action although "gj" exists, and the show falls
// back to List_Atk_Show.
TEST_F(Staging, AShooterHasNoClipForAHitsSkills) {
    const auto shooter = Shown({.isLeft = true, .column = 4, .row = 2, .gameId = 3, .order = 3});
    shooter->Casteranimation = Unit::CameraMoveType::Shooting;
    Loop().m_SleCBattleRoleData = shooter;
    for (const int moment : {4, 5, 104, 105}) {
        Data::ClearAllList();
        const auto skill = MakeSkill({.moment = moment});
        skill->Action = "gj";
        Apply(skill, AtkShowType::AftAtk);
        EXPECT_EQ(Filled(), Lists("List_Atk_Show", ""));
        EXPECT_THAT(TakeLog(), HasSubstr("如果是反击,并且攻击者是射击类型,不添加动作"));
    }
    // Moment 3 is not tied to a hit, so the same shooter leaves its filing unchanged.
    Data::ClearAllList();
    const auto skill = MakeSkill({.moment = 3});
    skill->Action = "gj";
    Apply(skill, AtkShowType::AftAtk);
    EXPECT_EQ(Filled().first, "List_Atk_Show_OwnAft");
}

// A skill with turns leaves a buff, and the show points to it, carries its 3 turns and is not
// marked for deletion. The ids 1 and 11 are those of caster and holder.
TEST_F(Staging, ABuffsShowNamesItAndItsPlace) {
    const auto skill = MakeSkill({.turns = 3});
    skill->m_Icon = "icon_a";
    skill->m_Subtitle = "Guard";
    skill->m_List_ShowEffects = EffectChains{EffectChainList{List<int>{7, 2}}};
    Apply(skill, AtkShowType::Synchronization, 0.25f);
    const auto show = OnlyShow();
    ASSERT_TRUE(show);
    EXPECT_EQ(show->AtkTime, AtkShowType::Synchronization);
    EXPECT_EQ(show->_AktRoleId, 1);
    EXPECT_EQ(show->_HitRoleId, 11);
    EXPECT_TRUE(show->_IsMianTar);
    EXPECT_EQ(show->_Delay, 0.25f);
    EXPECT_FALSE(show->_prefixIsComma);
    EXPECT_TRUE(show->_TabNextEffectId == skill->m_List_ShowEffects);
    ASSERT_TRUE(show->uidata);
    EXPECT_FALSE(show->uidata->ShowHp);
    EXPECT_EQ(show->BuffTab, holder->m_AftTurnAbtChangeSkills.At(0));
    EXPECT_EQ(show->_tempRole, holder);
    EXPECT_EQ(show->_Truns, 3);
    EXPECT_FALSE(show->_ShowToDel);
    EXPECT_EQ(show->_IconName, "icon_a");
    EXPECT_EQ(show->_BuffName, "Guard");
}

// There is no buff to point to, so BuffTab stays empty and the show is marked for deletion. It
// counts 1 turn although the skill has 0.
TEST_F(Staging, AnInstantSkillsShowLeavesAtOnce) {
    const auto skill = MakeSkill({.firstClass = CKQSkill::kInstant, .turns = 0});
    skill->Action_Delay_Basics = 6;
    skill->Action_Delay_FlySpeed = 40;
    skill->m_Icon = "icon_b";
    Apply(skill, AtkShowType::Immediately);
    const auto show = OnlyShow();
    ASSERT_TRUE(show);
    EXPECT_FALSE(show->BuffTab);
    EXPECT_EQ(show->_tempRole, holder);
    EXPECT_EQ(show->_AtkRole, caster);
    EXPECT_EQ(show->_Truns, 1);
    EXPECT_TRUE(show->_ShowToDel);
    EXPECT_EQ(show->_IconName, "icon_b");
    EXPECT_EQ(show->Action_Delay_Basics, 6);
    EXPECT_EQ(show->Action_Delay_FlySpeed, 40);
}

TEST_F(Staging, ARefusedSkillShowsNothing) {
    RaiseFlag(*holder, &Unit::m_IsImmBuff);
    EXPECT_FALSE(Apply(MakeSkill({}), AtkShowType::Immediately));
    // Two empty names: neither a show nor an action was filed.
    EXPECT_EQ(Filled(), Lists());
}

// A grant is staged without passing through Apply. Its show points to the entry in m_GotAllSkill
// and takes the 2 turns given to GetSkill, not a length from the skill.
TEST_F(Staging, AGrantIsShownAtOnce) {
    const auto skill = MakeSkill({.id = 40, .moment = 102});
    skill->m_Icon = "icon_c";
    caster->m_Skills.Add(skill);
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 2, 40, false);
    ASSERT_EQ(Data::List_Atk_Show.Count(), 1);
    const auto show = Data::List_Atk_Show.At(0);
    EXPECT_EQ(show->AtkTime, AtkShowType::Immediately);
    EXPECT_EQ(show->BuffTab, holder->m_GotAllSkill.At(0));
    EXPECT_EQ(show->_tempRole, holder);
    EXPECT_EQ(show->_Truns, 2);
    EXPECT_FALSE(show->_ShowToDel);
    EXPECT_EQ(show->_IconName, "icon_c");
}

// Icon and effects are attached by hand, then the buff is removed directly. The null entry has to
// be skipped, and the remaining effect must be ended exactly once.
TEST_F(Staging, AnEndingBuffTakesItsIconAndEffects) {
    Apply(MakeSkill({}), AtkShowType::Immediately);
    const auto buff = holder->m_AftTurnAbtChangeSkills.At(0);
    buff->SkillIcon = New<NotedIcon>();
    const auto effect = SceneObject::Create("effect")->AddComponent<NotedEffect>();
    buff->EffectShow.Add(effect);
    buff->EffectShow.Add(nullptr);  // one that has gone already
    BuffTab::RealReMoveBuff_One(*holder, buff, TriggerTime::OnRemove, AddShowType::TurnEnd);
    EXPECT_EQ(ViewOf(holder).removedIcons, std::vector{buff->SkillIcon});
    EXPECT_EQ(effect->ends, 1);
}

// Each cell in range gets its own mark, in the order of the offsets: the target at 6,1 first, then
// 5,1 behind it.
TEST_F(Staging, ARangedCounterattackMarksTheFloor) {
    caster->m_AtkRange = Array<int>{0, 1};
    caster->m_AtkRange_2 = Array<int>{0, 0};
    const auto counter = MakeSkill({.kind = SkillKind::Counterattack_Range});
    Unit::AddAndUseSkill(0, *caster, Skills{counter}, AtkShowType::Immediately, TriggerTime::OnAdd,
                         holder, nullptr);
    EXPECT_EQ(stage->floorMarks, (std::vector<std::string>{"right 6,1 1 1.5", "right 5,1 1 1.5"}));

    // Marks pile up over uses, so they are cleared before each new check.
    stage->floorMarks.clear();
    // This occupation doubles the last number of each mark, from 1.5 to 3, and leaves the cells as
    // they were.
    caster->Occupation = Unit::kChargeOccupation;
    Unit::AddAndUseSkill(0, *caster, Skills{counter}, AtkShowType::Immediately, TriggerTime::OnAdd,
                         holder, nullptr);
    EXPECT_EQ(stage->floorMarks, (std::vector<std::string>{"right 6,1 1 3", "right 5,1 1 3"}));

    // A main target that stops the spread gets its own cell marked, for the usual time.
    stage->floorMarks.clear();
    RaiseFlag(*holder, &Unit::m_Absorption);
    Unit::AddAndUseSkill(0, *caster, Skills{counter}, AtkShowType::Immediately, TriggerTime::OnAdd,
                         holder, nullptr);
    // The caster still has the charge occupation here, yet the mark is back at 1.5, and the cell
    // behind the target gets none.
    EXPECT_EQ(stage->floorMarks, std::vector<std::string>{"right 6,1 1 1.5"});
}

}  // namespace
}  // namespace tactics
