/*
 * Builds skills in stages, through state shared between calls. SetBanSkill comes first, since
 * CCreatSkill consults the ban list as it makes a skill and files it with the current unit.
 * CreatSkillEffect then adds an effect to that skill, and CreatSkillEffect_AddFml adds formulas to
 * that effect. The compact texts go through ReadArgument to the readers in texts.cpp.
 */
#include "battle_rules/buffs/buff_undo.h"
#include "battle_rules/builder/builder.h"
#include "battle_rules/builder/texts.h"
#include "platform/core/number.h"

namespace tactics {

// Replaces the former list. "12;30" bans the ids 12 and 30, while an absent text or "0" leaves
// nothing banned.
void CreatRoleData::SetBanSkill(const OptionalText& ids) {
    BanSkill.Clear();
    if (IsGiven(ids)) {
        ReadArgument("AllSkills", ids, [](std::string_view text) {
            for (const std::string& id : Split(text, ';')) {
                BanSkill.Add(ParseInt(id), 1);
            }
        });
    }
}

void CreatRoleData::CCreatSkill(bool isLocked, int casterId, bool casterIsLeft, int holderId,
                                bool holderIsLeft, int existTime, int level, bool isSLv, int id,
                                int relatedSkill, const OptionalText& effects,
                                std::string explanation, int cooldown, int, int exSkill,
                                bool isAwakening, int firstClass, SkillKind kind, std::string name,
                                std::string icon, int moment, SkillReach reach, int turns,
                                OptionalText exceptions, OptionalText conditions,
                                std::string subtitle, const OptionalText& action,
                                const OptionalText& showDelays, const OptionalText& hitTransfer) {
    // With no current skill, the effect and formula calls that follow return at once, so a script
    // can make the same calls for a banned skill.
    if (BanSkill.ValueOr(id, 0) == 1) {
        nearCKQSkill = nullptr;
        return;
    }
    nearCKQSkill = New<CKQSkill>();
    // The skill is filed before its texts are read, so it stays in the unit's list even if one of
    // them fails.
    if (nearRoleData) {
        nearRoleData->m_Skills.Add(nearCKQSkill);
    }
    CKQSkill& skill = *nearCKQSkill;
    skill.m_IsLock = isLocked;
    skill.m_AtkRoleId = casterId;
    skill.m_AtkRoleIsleft = casterIsLeft;
    skill.m_HitRoleId = holderId;
    skill.m_HitRoleIsleft = holderIsLeft;
    skill.ExistTime = existTime;
    // Must be set before ReadHitTransfer runs below, which picks its entry by this level.
    skill.m_RealLV = level;
    skill.m_IsSLv = isSLv;
    skill.m_Id = id;
    skill.m_RelationSkill = relatedSkill;
    skill.m_ShowEffects = effects;
    ReadArgument("m_ShowEffects", effects, [&](std::string_view text) {
        SetEffectIdList(skill.m_List_ShowEffects, text, true);
    });
    skill.m_Explain = std::move(explanation);
    skill.m_CdRound = cooldown;
    // The count starts at minus the cooldown, so 3 gives -3; the count that the caller passes is
    // ignored.
    skill.m_CdRound_cout = WrapSub(0, cooldown);
    skill.m_Exskill = exSkill;
    skill.m_Awaken = isAwakening;
    skill.Skilltype1 = firstClass;
    skill.Skilltype2 = kind;
    skill.m_SkillName = std::move(name);
    skill.m_Icon = std::move(icon);
    skill.m_Opportunity = moment;
    skill.Object = reach;
    skill.m_Time = turns;
    skill.m_Exception = std::move(exceptions);
    skill.Analysis_Exception();
    skill.m_Trgger_condition = std::move(conditions);
    skill.m_Subtitle = std::move(subtitle);

    ReadArgument("Action", action, [&](std::string_view text) { ReadAction(text, skill); });
    skill.Action_Delay = showDelays;
    // ReadShowDelays has no case of its own for "0", which would fail there for want of a second
    // field.
    if (IsGiven(showDelays)) {
        ReadArgument("Delay_str", showDelays,
                     [&](std::string_view text) { ReadShowDelays(text, skill); });
    }
    ReadArgument("_BeHitTrans", hitTransfer,
                 [&](std::string_view text) { ReadHitTransfer(text, skill); });
}

float CreatRoleData::RealLv_Trgger_Number(const OptionalText& values, int level) {
    return ReadArgument("_Trgger", values,
                        [=](std::string_view text) { return ReadLevelValue(text, level); });
}

void CreatRoleData::CreatSkillEffect(OptionalText conditions, EffectReach reach, Array<int> codes,
                                     int turns, const OptionalText& maxTimes) {
    if (!nearCKQSkill) {
        return;
    }
    nearSkillEffect = New<SkillEffect>();
    nearCKQSkill->m_ThisSkillEffect.Add(nearSkillEffect);
    SkillEffect& effect = *nearSkillEffect;
    effect.m_Trgger_condition = std::move(conditions);
    effect.EffectObj = reach;
    effect.m_EffectType = codes;
    effect.TrunTimes = turns;
    // Checked before the codes are searched; by now the effect already belongs to the skill.
    if (!codes) {
        throw Error("m_EffectType: the array is absent");
    }
    // One transmissible code in any effect marks the whole skill, and later effects cannot unmark
    // it.
    nearCKQSkill->Transmit |= std::ranges::any_of(codes.View(), IsTransmissibleCode);
    if (IsGiven(maxTimes)) {
        effect.MaxTimes = ReadArgument(
            "m_MaxTimes", maxTimes, [](std::string_view text) { return Pieces(text, '#').Ints(); });
    }
}

// CCreatSkill does not change nearSkillEffect, so each new skill needs its CreatSkillEffect call
// before its first formula.
void CreatRoleData::CreatSkillEffect_AddFml(Formula formula) {
    if (!nearCKQSkill) {
        return;
    }
    if (!nearSkillEffect) {
        throw Error("there is no current effect: call CreatSkillEffect first");
    }
    nearSkillEffect->m_EffectExactFml.Add(std::move(formula));
}

}  // namespace tactics
