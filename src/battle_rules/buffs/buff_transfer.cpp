#include "battle_rules/arithmetic.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_use.h"
#include "battle_rules/unit/unit.h"

namespace tactics {
namespace {

enum class Taking { Steal, Copy };

// m_ContRemove bars a buff from being copied as well as stolen, since both ways choose through
// here.
Buffs Takeable(const Buffs& buffs) {
    return AllWhere(buffs, Removable([](const Ref<BuffTab>& buff) {
                        return OfClass(CKQSkill::kBuff)(buff) && !buff->Skill->m_ContBeCopy;
                    }));
}

void TakeBuffs(Unit& taker, Unit& source, Taking taking, AddShowType phase) {
    const bool steals = taking == Taking::Steal;
    const Buffs buffs = Takeable(source.m_AftTurnAbtChangeSkills);
    Raise(taker.ThisTurnPlunder, buffs.Count());
    if (steals) {
        BuffTab::RealReMoveBuff(source, buffs, TriggerTime::OnRemove, phase);
    }
    for (const auto buff : buffs) {
        // The skill's conditions see a copy as made at a death.
        ApplySkill({.skill = buff->Skill,
                    .applier = taker,
                    .holder = taker,
                    .owner = buff->SkillRole,
                    .phase = phase,
                    .trigger = steals ? TriggerTime::OnAdd : TriggerTime::OnDead});
    }

    const Buffs grants = Takeable(source.m_GotAllSkill);
    if (steals) {
        BuffTab::RealRemoveGotSkill(source, grants, TriggerTime::OnRemove, phase);
    }
    for (const auto grant : grants) {
        // The skill is looked up in its owner's m_Skills, so that unit is passed as the granter.
        // Being forced, the grant skips the taker's refusals and leaves an earlier one in place;
        // it gets its full turns and not those left.
        BuffTab::SwithGotSkill(phase, *grant->SkillRole, taker, grant->SkillTimeMax,
                               grant->Skill->m_Id, true);
    }
}

}  // namespace

void BuffTab::Plunder(Unit& taker, Unit& source, Ref<Atk_Show>, AddShowType phase) {
    TakeBuffs(taker, source, Taking::Steal, phase);
}

void BuffTab::CopyBuff(Unit& taker, Unit& source, Ref<Atk_Show>, AddShowType phase) {
    TakeBuffs(taker, source, Taking::Copy, phase);
}

void BuffTab::Oneself_Devote(Unit& protectedUnit, Unit& standIn) {
    std::swap(protectedUnit.PosX, standIn.PosX);
    std::swap(protectedUnit.PosY, standIn.PosY);
    CKQBattleLoop::Instance->EnterOnBoard(standIn.IsLeft, protectedUnit);
    CKQBattleLoop::Instance->EnterOnBoard(standIn.IsLeft, standIn);

    for (const auto debuff :
         AllWhere(protectedUnit.m_AftTurnAbtChangeSkills, Removable(OfClass(CKQSkill::kDebuff)))) {
        // Passes on the turns left: a debuff with 2 of its 5 turns to go is applied with 2.
        ApplySkill({.skill = debuff->Skill,
                    .applier = debuff->AtkRole,
                    .holder = standIn,
                    .owner = debuff->SkillRole,
                    .turns = debuff->SkillTime});
    }
    RemoveDebuff(protectedUnit, AddShowType::TurnEnd);
}

void CKQSkill::TransmitToNext(BuffTab& buff, AddShowType phase) {
    if (!Transmit) {
        return;
    }
    // Raised before it is copied into `use`, so the next holder's buff counts this death too.
    Raise(buff.Transmit_Cout, 1);
    const Unit& holder = *buff.HitRole;
    const Units team = CKQBattleLoop::Instance->Team(holder.IsLeft);
    const int place = IndexWhere(
        team, [&](const Handle<Unit>& mate) { return mate->AtkOrder >= holder.AtkOrder; });
    SkillUse use{.skill = this,
                 .owner = buff.SkillRole,
                 .phase = phase,
                 .showTime = AtkShowType::OnDead,
                 .transfer = DmgTransfer::NotBack,
                 .passOnCount = buff.Transmit_Cout};
    // Only the last of the team hands it to the first; otherwise the search does not wrap round.
    for (int i = place + 1 < team.Count() ? place + 1 : 0; i < team.Count(); ++i) {
        // In a team of four, a holder at index 1 tries 2 and then 3; a holder at index 3 starts
        // again at 0. The first unit that is not marked Remove and on which ApplySkill succeeds
        // ends the search.
        use.applier = use.holder = team.At(i);
        if (!use.holder->Remove && ApplySkill(use)) {
            return;
        }
    }
}

}  // namespace tactics
