/*
 * Registers Buff_Type_Number and BuffTab, with their fields and functions, under the names that
 * scripts use. DescribeBattleRules calls it along with the other descriptions. No rule runs here:
 * each line only ties a name to a member of the C++ class.
 */
#include "battle_rules/bindings.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/shows/show.h"
#include "battle_rules/unit/unit.h"

namespace tactics {

void DescribeBuffs(Registry& registry) {
    // The code and the amount each have two names, a field and a property, which lead to the same
    // member. If a script changes either one later, the undo follows the change, since ReMoveBuff
    // reads the entry's values when the buff ends.
    registry.Record<Buff_Type_Number>("Buff_Type_Number")
        .Field("m_Type", &Buff_Type_Number::m_Type)
        .Property("Type", &Buff_Type_Number::m_Type)
        .Field("m_Number", &Buff_Type_Number::m_Number)
        .Property("Number", &Buff_Type_Number::m_Number)
        .Field("LuaData", &Buff_Type_Number::LuaData);
    // The strings stand apart from the C++ names: renaming a member does not change what scripts
    // see, while changing a string breaks the scripts that use it. The names at the end that begin
    // with Remov are RemoveKind for one kind each, so they spare buffs that may not be removed. To
    // end those too, a script has RemoveBuffType_SkillType2 with its last argument true.
    registry.Record<BuffTab>("BuffTab")
        .Field("ListNewData", &BuffTab::ListNewData)
        .Field("Remove", &BuffTab::Remove)
        .Field("AtkRole", &BuffTab::AtkRole)
        .Field("HitRole", &BuffTab::HitRole)
        .Field("SkillRole", &BuffTab::SkillRole)
        .Field("Skill", &BuffTab::Skill)
        .Field("SkillTime", &BuffTab::SkillTime)
        .Field("SkillTimeMax", &BuffTab::SkillTimeMax)
        .Field("List_buff_Type_Number", &BuffTab::List_buff_Type_Number)
        .Field("IsMianTar", &BuffTab::IsMianTar)
        .Field("SkillIcon", &BuffTab::SkillIcon)
        .Field("GameId", &BuffTab::GameId)
        .Field("EffectShow", &BuffTab::EffectShow)
        .Field("BeHitTrans", &BuffTab::BeHitTrans)
        .Field("BeHit_Cout", &BuffTab::BeHit_Cout)
        .Field("BeHit_SkillId", &BuffTab::BeHit_SkillId)
        .Field("Transmit_Cout", &BuffTab::Transmit_Cout)
        .Method("Addbuff_Type", &BuffTab::Addbuff_Type)
        .Method("NewData", &BuffTab::NewData)
        .StaticMethod("GetSkill", &BuffTab::GetSkill)
        .StaticMethod("SwithGotSkill", &BuffTab::SwithGotSkill)
        .StaticMethod("FindSillById", &BuffTab::FindSillById)
        .StaticMethod("RealReMoveBuff_One", &BuffTab::RealReMoveBuff_One)
        .StaticMethod("RealReMoveBuff", &BuffTab::RealReMoveBuff)
        .StaticMethod("RemoveGotSkill", &BuffTab::RemoveGotSkill)
        .StaticMethod("RealRemoveGotSkill", &BuffTab::RealRemoveGotSkill)
        .StaticMethod("RemoveBuffType_SkillType2", &BuffTab::RemoveBuffType_SkillType2)
        .StaticMethod("RemoveBuffType_SillType1", &BuffTab::RemoveBuffType_SillType1)
        .StaticMethod("RemoveGotSkill_Type2", &BuffTab::RemoveGotSkill_Type2)
        .StaticMethod("RemoveGotSkill_UpBuff", &BuffTab::RemoveGotSkill_UpBuff)
        .StaticMethod("RemoveGoodBuff", &BuffTab::RemoveGoodBuff)
        .StaticMethod("RemoveDebuff", &BuffTab::RemoveDebuff)
        .StaticMethod("UpBuffNumber", &BuffTab::UpBuffNumber)
        .StaticMethod("DeBuffNumber", &BuffTab::DeBuffNumber)
        .StaticMethod("ResetDownSkillTime", &BuffTab::ResetDownSkillTime)
        .StaticMethod("ResetUpSkillTime", &BuffTab::ResetUpSkillTime)
        .StaticMethod("ResetContinuedHitSkillTime", &BuffTab::ResetContinuedHitSkillTime)
        .StaticMethod("Plunder", &BuffTab::Plunder)
        .StaticMethod("CopyBuff", &BuffTab::CopyBuff)
        .StaticMethod("Oneself_Devote", &BuffTab::Oneself_Devote)
        .StaticMethod("RemovAbtDebuff", &BuffTab::RemoveKind<SkillKind::AbtWeaken>)
        .StaticMethod("RemovVertigo", &BuffTab::RemoveKind<SkillKind::Vertigo>)
        .StaticMethod("RemovBan", &BuffTab::RemoveKind<SkillKind::Prohibit>)
        .StaticMethod("RemovHpUp", &BuffTab::RemoveKind<SkillKind::Recovery>)
        .StaticMethod("RemovDot", &BuffTab::RemoveKind<SkillKind::ContinuousDamage>)
        .StaticMethod("RemovAbtUp", &BuffTab::RemoveKind<SkillKind::AbtEnhance>);
}

}  // namespace tactics
