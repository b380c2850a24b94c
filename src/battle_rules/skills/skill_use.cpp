/*
 * Applies skills to units at once, one holder at a time. AddAndUseSkill chooses the holders from
 * each skill's Object and passes them to ApplySkill, which may turn a debuff back on its applier.
 * ApplySkill then calls SubSkill, which tests whether the skill takes hold and starts it or
 * records it on the holder. A show travels along only when the battle has views; with
 * OnlyFightData it stays null, and the same tests and effects run without it.
 */
#include "battle_rules/skills/skill_use.h"

#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/number.h"

namespace tactics {
namespace {

constexpr int kRedFloor = 1;
constexpr float kFloorSeconds = 1.5f;
constexpr float kSlowFloorSeconds = 3;

// A use marked NotBack or NotBackAndShare never bounces. A null holder counts as not reflecting,
// which leaves the refusal to SubSkill.
bool IsReflected(const SkillUse& use) {
    const bool mayBounce =
        use.transfer == DmgTransfer::OriginalDmg || use.transfer == DmgTransfer::NotShare;
    return mayBounce && use.skill->Skilltype1 == CKQSkill::kDebuff && use.holder &&
           !use.holder->List_Reflex_DeBuff.IsEmpty();
}

/// Marks the cells that a ranged counterattack reaches around `centre`.
void MarkFloor(const Unit& applier, const Unit& centre, bool spreads) {
    const Handle<BattleStage> stage = BattleStage::Find();
    if (!spreads || !applier.m_AtkRange || applier.m_AtkRange.Length() < 2) {
        stage->SetFloorStata(centre.IsLeft, centre.PosX, centre.PosY, kRedFloor, kFloorSeconds);
        return;
    }
    const bool isSlow = applier.IsSupport() || applier.Occupation == Unit::kChargeOccupation;
    // The two range arrays are read in parallel as column and row offsets, and are subtracted from
    // the centre: an offset of 1 and 0 around column 5, row 2 marks column 4, row 2.
    for (int i = 0; i < applier.m_AtkRange.Length(); ++i) {
        stage->SetFloorStata(centre.IsLeft, WrapSub(centre.PosX, applier.m_AtkRange.At(i)),
                             WrapSub(centre.PosY, applier.m_AtkRange_2.At(i)), kRedFloor,
                             isSlow ? kSlowFloorSeconds : kFloorSeconds);
    }
}

void ApplyToEach(SkillUse use, const Units& holders) {
    for (const auto holder : holders) {
        use.holder = holder;
        ApplySkill(use);
    }
}

void ApplyRangedCounter(SkillUse use, const Units& holders, const Handle<Unit>& centre) {
    for (const auto holder : holders) {
        use.holder = holder;
        ApplySkill(use);
        // Aims the applier anew at this holder, which replaces its m_SleSecondary with the units
        // around that holder; the loop below then applies the skill to those. The board comes from
        // the centre's side, so `centre` must be set even when the holders came as a list.
        CAddSkill::SleScendTarget(*use.applier, holder,
                                  CKQBattleLoop::Instance->BoardOf(centre->IsLeft));
        if (!CKQBattleLoop::OnlyFightData) {
            MarkFloor(*use.applier, *centre, holder->CanShowScened);
        }
        ApplyToEach(use, use.applier->m_SleSecondary);
    }
}

}  // namespace

bool ApplySkill(SkillUse use) {
    // Settled before the reflection test, so that the test looks at the unit that will really hold
    // the skill.
    if (use.skill->Object == SkillReach::Self) {
        use.holder = use.applier;
    }
    if (IsReflected(use)) {
        // When unit 1 debuffs unit 2 and is reflected, unit 2 becomes the applier and unit 1 the
        // holder. The owner is set after the swap, so it is unit 1 as well. NotBack keeps the
        // debuff from bouncing again if unit 1 reflects too.
        std::swap(use.applier, use.holder);
        use.owner = use.holder;
        use.transfer = DmgTransfer::NotBack;
    }
    Ref<Atk_Show> show;
    if (!CKQBattleLoop::OnlyFightData) {
        show = New<Atk_Show>();
        show->AtkTime = use.showTime;
    }
    const bool isApplied = Unit::SubSkill(use.phase, use.turns, use.applier, use.holder, use.owner,
                                          use.skill, use.transfer, use.isMainTarget, false,
                                          use.holder, CBattleData::GetSkillGameId(), show,
                                          use.trigger, use.skipsConditions, use.passOnCount);
    // Staged only after SubSkill, which fills in the show; a refused skill's show is simply
    // dropped.
    if (isApplied && show) {
        StageShow(use, show);
    }
    return isApplied;
}

void CBattleRoleData::AddAndUseSkill(int turns, Unit& applier, Skills skills, AtkShowType showTime,
                                     TriggerTime trigger, Handle<Unit> target, Units targets) {
    // Without a list the single target is the only holder. If that is null, the list holds one
    // null entry, which SubSkill refuses.
    const Units holders = targets ? targets : Units{target};
    // Over a copy, for the list may be one that applying a skill adds to.
    for (const auto skill : skills.Copy()) {
        const SkillUse use{.skill = skill,
                           .applier = applier,
                           .owner = applier,
                           .turns = turns,
                           .showTime = showTime,
                           .trigger = trigger};
        if (skill->Object == SkillReach::AllEnemy || skill->Object == SkillReach::AllWe) {
            // Here charm turns only skills for the enemy round.
            const bool isLeft =
                skill->Object == SkillReach::AllWe ? applier.IsLeft : !applier.FightsForLeft();
            // Units reached this way count as secondary, since AddSkill_ListSle sets isMainTarget
            // to false; the other branches keep the default of true.
            AddSkill_ListSle(use.phase, turns, CKQBattleLoop::Instance->Team(isLeft), skill,
                             applier, showTime, trigger);
        } else if (skill->Object == SkillReach::Self) {
            // The holder is still null here, and ApplySkill puts the applier in its place. Going
            // through the holders instead would apply the skill to the applier once for each of
            // them.
            ApplySkill(use);
        } else if (skill->Skilltype2 != SkillKind::Counterattack_Range) {
            ApplyToEach(use, holders);
        } else if (!applier.m_Vertigo) {
            // The copy matters because SleScendTarget rewrites the applier's m_SleSecondary during
            // the walk, and the caller may have passed that very list.
            ApplyRangedCounter(use, holders.Copy(), target);
        }
    }
}

void CBattleRoleData::AddSkill_ListSle(AddShowType phase, int turns, Units targets,
                                       Ref<CKQSkill> skill, Handle<Unit> applier,
                                       AtkShowType showTime, TriggerTime trigger) {
    if (skill) {
        ApplyToEach({.skill = skill,
                     .applier = applier,
                     .owner = applier,
                     .phase = phase,
                     .turns = turns,
                     .showTime = showTime,
                     .trigger = trigger,
                     .isMainTarget = false},
                    targets);
    }
}

bool CBattleRoleData::SubSkill_AndUseEffect(AddShowType phase, int turns, Handle<Unit> applier,
                                            Handle<Unit> target, Handle<Unit> owner,
                                            Ref<CKQSkill> skill, DmgTransfer transfer,
                                            bool isMainTarget, bool, float delay,
                                            AtkShowType showTime, TriggerTime trigger,
                                            bool skipsConditions, int passOnCount) {
    // Filled by position, so this must follow the field order of SkillUse; neighbours of one type,
    // such as the three units, would swap without a compile error.
    return ApplySkill({skill, applier, target, owner, phase, turns, showTime, trigger, transfer,
                       isMainTarget, skipsConditions, delay, passOnCount});
}

bool CBattleRoleData::SubSkill(AddShowType phase, int turns, Handle<Unit> applier,
                               Handle<Unit> target, Handle<Unit> owner, Ref<CKQSkill> skill,
                               DmgTransfer transfer, bool isMainTarget, bool isDodged,
                               Handle<Unit> holder, int, Ref<Atk_Show> show, TriggerTime trigger,
                               bool skipsConditions, int passOnCount) {
    if (!holder || !(skipsConditions ||
                     CKQSkill::Subcondition(applier, target, *skill, trigger, isMainTarget))) {
        return false;
    }
    const bool isBuff = skill->Skilltype1 == CKQSkill::kBuff;
    const bool isBuffOrDebuff = isBuff || skill->Skilltype1 == CKQSkill::kDebuff;
    // skipsConditions spares a skill only Subcondition; buffs and debuffs must still pass this
    // test.
    if (isBuffOrDebuff && !ExceptionAndState(isBuff, *target, *skill, applier)) {
        return false;
    }
    // A skill of another type takes this path too if it has a duration. An instant skill with
    // m_Time 2 is started here, while one with 0 is only added to the holder's
    // m_ThisTrun_SKillType_3.
    if (isBuffOrDebuff || skill->m_Time != 0) {
        // Among buffs and debuffs it is the kind, not the class, that lets a dodge shorten one.
        const bool dodgeShortens = !isBuffOrDebuff || skill->Skilltype2 == SkillKind::Reset;
        CKQSkill::SkillTrunStartOrEnd(phase, turns, applier, target, *holder, owner, skill,
                                      transfer, isMainTarget, isDodged, dodgeShortens, show,
                                      trigger, passOnCount);
    } else if (skill->Skilltype1 == CKQSkill::kInstant) {
        Add_ThisTrun_SKillType_3(*holder, skill);
        if (show) {
            show->SetIcon(*holder, *skill, 1, true);
            show->_AtkRole = applier;
            show->Action_Delay_Basics = skill->Action_Delay_Basics;
            show->Action_Delay_FlySpeed = skill->Action_Delay_FlySpeed;
        }
    }
    return true;
}

void CBattleRoleData::Add_ThisTrun_SKillType_3(Unit& unit, Ref<CKQSkill> skill) {
    unit.m_ThisTrun_SKillType_3.Add(std::move(skill));
}

// Null means that the effect hits nobody in this application. For a skill applied to a main and a
// secondary target, MainSle gives the first and then null, and ScendSle gives null and then the
// second.
Handle<Unit> CBattleRoleData::SleHitRole_SkillEffect(Handle<Unit> applier, Handle<Unit> target,
                                                     EffectReach reach, bool isMainTarget) {
    switch (reach) {
        case EffectReach::Self:
            return applier;
        case EffectReach::AkkWe:
        case EffectReach::SkillSle:
            return target;
        case EffectReach::MainSle:
        case EffectReach::En_MainSle:
            return isMainTarget ? target : nullptr;
        case EffectReach::ScendSle:
        case EffectReach::En_ScendSle:
            return isMainTarget ? nullptr : target;
        default:
            return nullptr;
    }
}

// Ignores whether the target is the main one, so reaches for which SleHitRole_SkillEffect may give
// null yield the target here.
Handle<Unit> CBattleRoleData::SleHitRole2(Handle<Unit> applier, Handle<Unit> target,
                                          EffectReach reach) {
    return reach == EffectReach::Self ? applier : target;
}

Handle<Unit> CBattleRoleData::SleRandom(int, Handle<Unit> applier) {
    return applier;
}

}  // namespace tactics
