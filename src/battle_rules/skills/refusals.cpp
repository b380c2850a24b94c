/*
 * Decides whether a skill may take effect on a holder; true means that it may. The first method
 * settles general immunity and then hands over to the second, which checks the bans and immunities
 * for the skill's kind.
 */
#include "battle_rules/unit/unit.h"

namespace tactics {

bool CBattleRoleData::ExceptionAndState(bool isBuff, Unit& holder, CKQSkill& skill,
                                        Handle<Unit> applier) {
    if (skill.Skilltype2 == SkillKind::Prohibit) {
        return true;
    }
    // m_IgnoreImmDeBuff belongs to the debuff branch alone; immunity to buffs is not affected by
    // it.
    const bool isImmune =
        isBuff ? holder.m_IsImmBuff : holder.m_IsImmDebuff && !skill.m_IgnoreImmDeBuff;
    // m_ContImmune gets past general immunity but not the check by kind: a Vertigo skill with it
    // is still refused by m_IsImmVertigo.
    return (!isImmune || skill.m_ContImmune) && ExceptionAndState_2(holder, skill, applier);
}

bool CBattleRoleData::ExceptionAndState_2(Unit& holder, CKQSkill& skill, Handle<Unit> applier) {
    // For recovery and counterattack, the applier's own ban counts only when the skill is instant;
    // the holder's counts either way.
    const bool isInstant = skill.m_Time == 0;
    switch (skill.Skilltype2) {
        case SkillKind::Reflex:
            return !(skill.Object == SkillReach::Self && applier->m_IsBanReflex) &&
                   !holder.m_IsBanReflex;
        case SkillKind::Resurrection:
            return !holder.m_IsBanResurrection;
        case SkillKind::Recovery:
            return skill.m_IgnoreBan ||
                   (!(isInstant && applier->m_IsBanHpup) && !holder.m_IsBanHpup);
        case SkillKind::ContinuousDamage:
            return !holder.m_IsImmDot;
        case SkillKind::Vertigo:
            return !holder.m_IsImmVertigo;
        case SkillKind::AbtWeaken:
            return skill.m_IgnoreBan || !holder.m_IsImmAbtDown;
        case SkillKind::AbtEnhance:
            return skill.m_IgnoreBan || !holder.m_IsBanAbtUp;
        case SkillKind::Counterattack:
            return !(isInstant && applier->m_IsBanCounterattack) && !holder.m_IsBanCounterattack;
        // The holder must be another unit on the applier's side.
        case SkillKind::Oneself_Devote:
            return holder.IsLeft == applier->IsLeft && holder.m_GameID != applier->m_GameID;
        case SkillKind::Cardiotonic:
            return !holder.m_BanCardiotonic;
        default:
            return true;
    }
}

}  // namespace tactics
