/*
 * Puts buffs and granted skills on units, and counts or renews those that are there. A lasting
 * skill becomes a BuffTab in the holder's m_AftTurnAbtChangeSkills; a grant becomes one in
 * m_GotAllSkill, and its skill may also join the list that GrantedListFor picks. Both ways build
 * the record with NewBuff, and end an older one that must give way before the new one is listed.
 */
#include "battle_rules/buffs/buff.h"

#include "battle_rules/constants.h"
#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/moments.h"
#include "platform/core/number.h"

namespace tactics {
namespace {

Ref<BuffTab> NewBuff(const Ref<CKQSkill>& skill, Handle<Unit> applier, Unit& holder,
                     Handle<Unit> owner, int turns) {
    // Buffs come and go by the dozen a battle: their memory is kept for the next ones as
    // collections' stores are.
    Ref<BuffTab> buff(std::allocate_shared<BuffTab>(StoreAllocator<BuffTab>()));
    buff->Skill = skill;
    buff->AtkRole = std::move(applier);
    buff->HitRole = holder;
    buff->SkillRole = std::move(owner);
    buff->SkillTime = turns;
    buff->SkillTimeMax = turns;
    buff->BeHitTrans = skill->BeHitTrans;
    buff->BeHit_Cout = skill->BeHit_Cout;
    buff->BeHit_SkillId = skill->BeHit_SkillId;
    return buff;
}

// Only a positive duration is shortened, so 0 (no lasting buff) and negative ones (no end) pass
// through. Rounding up keeps at least one turn for a positive factor: with a factor of 0.5, 3
// turns become 2 and 1 stays 1.
int OwnDuration(const CKQSkill& skill, bool isShortened) {
    return isShortened && skill.m_Time > 0
               ? CeilToInt(CBattleData::m_AgileDebuff * static_cast<float>(skill.m_Time))
               : skill.m_Time;
}

// The full time is what this buff was given, perhaps already shortened, and not the skill's
// m_Time.
template <class Test>
void ResetDurations(const Unit& unit, const Test& test) {
    for (const auto buff : unit.m_AftTurnAbtChangeSkills) {
        if (test(buff) && !buff->Skill->m_ContResetTime) {
            buff->SkillTime = buff->SkillTimeMax;
        }
    }
}

}  // namespace

void CKQSkill::SkillTrunStartOrEnd(AddShowType phase, int turns, Handle<Unit> applier, Handle<Unit>,
                                   Unit& holder, Handle<Unit> owner, Ref<CKQSkill> skill,
                                   DmgTransfer, bool isMainTarget, bool, bool dodgeShortens,
                                   Ref<Atk_Show> show, TriggerTime, int passOnCount) {
    // Zero asks for the skill's own duration. A count given by the caller is taken as it is, so a
    // dodge does not shorten it.
    if (turns == 0) {
        turns = OwnDuration(*skill, dodgeShortens && holder.ThisTurnDoge);
    }
    if (show) {
        show->SetIcon(holder, *skill, turns, skill->m_Time == 0);
    }
    // The skill's own time decides here, not `turns`: such a skill leaves no BuffTab, even if the
    // caller passed a count.
    if (skill->m_Time == 0) {
        Unit::Add_ThisTrun_SKillType_3(holder, skill);
        return;
    }
    // The older buff is matched by skill id alone, so it gives way even if another unit applied
    // it.
    if (!skill->m_CanSuperposition) {
        if (const auto older = FirstWhere(holder.m_AftTurnAbtChangeSkills, OfSkill(skill->m_Id))) {
            BuffTab::RealReMoveBuff_One(holder, older, TriggerTime::OnRemove, phase);
        }
    }
    const Ref<BuffTab> buff = NewBuff(skill, std::move(applier), holder, std::move(owner), turns);
    buff->IsMianTar = isMainTarget;
    buff->Transmit_Cout = passOnCount;
    if (show) {
        show->BuffTab = buff;
    }
    holder.m_AftTurnAbtChangeSkills.Add(buff);
    // ReMoveBuff takes a reflex out of this second list again, so the two conditions must stay
    // alike.
    if (skill->Skilltype2 == SkillKind::Reflex) {
        holder.m_AftTurnBackSkills.Add(buff);
    }
}

// Merging lets the ending undo the sum in one step: 5 and then 3 under code 41 leave one entry of
// 8.
void BuffTab::Addbuff_Type(Ref<Buff_Type_Number> entry) {
    const int code = entry->m_Type;
    const auto known = FirstWhere(List_buff_Type_Number,
                                  [code](const auto& other) { return other->m_Type == code; });
    if (known) {
        known->m_Number += entry->m_Number;
    } else {
        List_buff_Type_Number.Add(std::move(entry));
    }
}

void BuffTab::GetSkill(AddShowType phase, Unit& granter, Unit& holder, int turns, int skillId,
                       bool isForced) {
    SwithGotSkill(phase, granter, holder, turns, skillId, isForced);
}

void BuffTab::SwithGotSkill(AddShowType phase, Unit& granter, Unit& holder, int turns, int skillId,
                            bool isForced) {
    const Ref<CKQSkill> skill = FindSillById(skillId, granter);
    // A grant is refused as a debuff would be.
    if (!skill || !(isForced || Unit::ExceptionAndState(false, holder, *skill, granter))) {
        return;
    }
    // Unlike a buff, a grant gives way only to one from the same granter; grants of one skill from
    // two units stand together.
    if (!isForced && !skill->m_CanSuperposition) {
        const auto older = FirstWhere(holder.m_GotAllSkill, [&](const Ref<BuffTab>& grant) {
            return grant->Skill->m_Id == skillId && grant->AtkRole.Get() == &granter;
        });
        if (older) {
            RemoveGotSkill(holder, older, TriggerTime::OnRemove, phase);
        }
    }
    // The granter is stored as the skill's owner too, because TakeBuffs passes that owner back
    // here and the skill is looked up among its m_Skills.
    const Ref<BuffTab> grant = NewBuff(skill, granter, holder, granter, turns);
    holder.m_GotAllSkill.Add(grant);
    if (!CKQBattleLoop::OnlyFightData) {
        const auto show = New<Atk_Show>();
        show->AtkTime = AtkShowType::Immediately;
        show->BuffTab = grant;
        show->SetIcon(holder, *skill, turns, false);
        CBattleData::List_Atk_Show.Add(show);
    }
    if (const Skills* list = GrantedListFor(holder, *skill)) {
        list->Add(skill);
    }
}

Ref<CKQSkill> BuffTab::FindSillById(int skillId, Unit& unit) {
    return FirstWhere(unit.m_Skills, [=](const auto& skill) { return skill->m_Id == skillId; });
}

int BuffTab::UpBuffNumber(Unit& unit) {
    return unit.m_GotAllSkill.Count() +
           CountWhere(unit.m_AftTurnAbtChangeSkills, OfClass(CKQSkill::kBuff));
}

int BuffTab::DeBuffNumber(Unit& unit) {
    return CountWhere(unit.m_AftTurnAbtChangeSkills, OfClass(CKQSkill::kDebuff));
}

void BuffTab::ResetDownSkillTime(Unit& unit) {
    ResetDurations(unit, OfClass(CKQSkill::kDebuff));
}

void BuffTab::ResetUpSkillTime(Unit& unit) {
    ResetDurations(unit, OfClass(CKQSkill::kBuff));
}

void BuffTab::ResetContinuedHitSkillTime(Unit& unit) {
    ResetDurations(unit, OfKind(SkillKind::ContinuousDamage));
}

}  // namespace tactics
