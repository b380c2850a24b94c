/*
 * Ends buffs and grants. A removal by class or kind collects the matching records, takes them all
 * out of the holder's list and only then ends them one after another, so that what an ending sets
 * off no longer finds them there. Ending a buff removes its icon, ends its effects and undoes its
 * entries; ending a grant takes its skill from the holder's list. Either may be passed on if the
 * trigger is a death.
 */
#include "battle_rules/buffs/buff.h"
#include "battle_rules/buffs/buff_undo.h"
#include "battle_rules/lists.h"
#include "battle_rules/skills/moments.h"

namespace tactics {
namespace {

void PassOnAtDeath(BuffTab& buff, TriggerTime trigger, AddShowType phase) {
    if (trigger == TriggerTime::OnDead || trigger == TriggerTime::OnDying) {
        buff.Skill->TransmitToNext(buff, phase);
    }
}

/// Takes all of `leaving` out of `list`, which may be the same list, and returns them.
Buffs TakeOut(const Buffs& list, const Buffs& leaving) {
    // When both are the same list, removing from it would disturb a walk over it, so the walk goes
    // over a copy.
    const Buffs taken = leaving.Copy();
    for (const auto buff : taken) {
        list.Remove(buff);
    }
    return taken;
}

template <class Test>
void RemoveBuffs(Unit& unit, const Test& test, AddShowType phase) {
    BuffTab::RealReMoveBuff(unit, AllWhere(unit.m_AftTurnAbtChangeSkills, test),
                            TriggerTime::OnRemove, phase);
}

// Grants are always filtered by Removable, whereas RemoveBuffs leaves that choice to its caller.
template <class Test>
void RemoveGrants(Unit& unit, const Test& test, AddShowType phase) {
    BuffTab::RealRemoveGotSkill(unit, AllWhere(unit.m_GotAllSkill, Removable(test)),
                                TriggerTime::OnRemove, phase);
}

}  // namespace

// Does not touch m_AftTurnAbtChangeSkills: the callers here take the buff out first. The entries
// are undone before the passing on, so the holder is rid of the effect when a teammate receives
// it.
void CBattleRoleData::ReMoveBuff(Ref<BuffTab> buff, TriggerTime trigger, AddShowType phase) {
    Unit& holder = *buff->HitRole;
    if (UnitView* view = holder.ShownView(); view && buff->SkillIcon) {
        view->RemoveSkillIcon(buff->SkillIcon);
    }
    for (const auto effect : buff->EffectShow) {
        if (effect) {
            effect->OnEnd();
        }
    }
    if (buff->Skill->Skilltype2 == SkillKind::Reflex) {
        holder.m_AftTurnBackSkills.Remove(buff);
    }
    for (const auto entry : buff->List_buff_Type_Number) {
        UndoBuffEntry(holder, buff, entry->m_Type, entry->m_Number);
    }
    PassOnAtDeath(*buff, trigger, phase);
}

void BuffTab::RealReMoveBuff_One(Unit& holder, Ref<BuffTab> buff, TriggerTime trigger,
                                 AddShowType phase) {
    holder.m_AftTurnAbtChangeSkills.Remove(buff);
    Unit::ReMoveBuff(buff, trigger, phase);
    // A buff ended by RealReMoveBuff does not get this mark.
    buff->Remove = true;
}

void BuffTab::RealReMoveBuff(Unit& holder, Buffs buffs, TriggerTime trigger, AddShowType phase) {
    for (const auto buff : TakeOut(holder.m_AftTurnAbtChangeSkills, buffs)) {
        Unit::ReMoveBuff(buff, trigger, phase);
    }
}

void BuffTab::RemoveGotSkill(Unit& holder, Ref<BuffTab> grant, TriggerTime trigger,
                             AddShowType phase) {
    if (const Skills* list = GrantedListFor(holder, *grant->Skill)) {
        list->Remove(grant->Skill);
    }
    holder.m_GotAllSkill.Remove(grant);
    PassOnAtDeath(*grant, trigger, phase);
}

void BuffTab::RealRemoveGotSkill(Unit& holder, Buffs grants, TriggerTime trigger,
                                 AddShowType phase) {
    // RemoveGotSkill takes the grant out of m_GotAllSkill once more, which by now finds nothing.
    for (const auto grant : TakeOut(holder.m_GotAllSkill, grants)) {
        RemoveGotSkill(holder, grant, trigger, phase);
    }
}

void BuffTab::RemoveBuffType_SkillType2(Unit& unit, SkillKind kind, AddShowType phase,
                                        bool sparesNothing) {
    // Reflexes may be granted too, so those grants go as well. `sparesNothing` does not reach
    // them: grants that may not be removed stay.
    if (kind == SkillKind::Reflex) {
        RemoveGotSkill_Type2(unit, kind, phase);
    }
    if (sparesNothing) {
        RemoveBuffs(unit, OfKind(kind), phase);
    } else {
        RemoveBuffs(unit, Removable(OfKind(kind)), phase);
    }
}

void BuffTab::RemoveBuffType_SillType1(Unit& unit, int firstClass, AddShowType phase) {
    RemoveBuffs(unit, Removable(OfClass(firstClass)), phase);
}

void BuffTab::RemoveGotSkill_Type2(Unit& unit, SkillKind kind, AddShowType phase) {
    RemoveGrants(unit, OfKind(kind), phase);
}

void BuffTab::RemoveGotSkill_UpBuff(Unit& unit, AddShowType phase) {
    // Grants count as buffs whatever their skill's class, so only Removable filters them here.
    const auto any = [](const Ref<BuffTab>&) { return true; };
    RemoveGrants(unit, any, phase);
}

void BuffTab::RemoveGoodBuff(Unit& unit, AddShowType phase) {
    RemoveBuffType_SillType1(unit, CKQSkill::kBuff, phase);
    RemoveGotSkill_UpBuff(unit, phase);
}

void BuffTab::RemoveDebuff(Unit& unit, AddShowType phase) {
    RemoveBuffType_SillType1(unit, CKQSkill::kDebuff, phase);
}

}  // namespace tactics
