/*
 * Registers the unit's rule methods, the shield and the two damage immunities with the registry,
 * each under a name given as text. The unit is extended, while the other three types are described
 * whole, fields included. The setters of counted flags come from a table and the rest are listed
 * by hand, so a new method has to be added here before it can be reached by name.
 */
#include "battle_rules/bindings.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/shows/show.h"
#include "battle_rules/unit/flags.h"
#include "battle_rules/unit/shield.h"

namespace tactics {
namespace {

// Folds over the row numbers and registers one setter for each row of kCountedFlags. The row
// number is a template argument, so every name is bound to its own instance of SetCountedFlag, and
// the row is fixed at compile time instead of being passed by the caller.
template <size_t... Rows>
void DescribeFlagSetters(Registry& registry, std::index_sequence<Rows...>) {
    (registry.Extend<Unit>().StaticMethod(kCountedFlags[Rows].setter, &SetCountedFlag<Rows>), ...);
}

}  // namespace

// Expects a registry that can already extend Unit, as only methods are added to it here, and none
// of its fields.
void DescribeUnitRules(Registry& registry) {
    // The sequence takes its length from the table itself, so a row added there gets its setter
    // without a change here.
    DescribeFlagSetters(registry, std::make_index_sequence<std::size(kCountedFlags)>());
    // The text is what callers look up, and the compiler doesn't check it against the member. If a
    // C++ method is renamed, its text must stay as it is, odd spellings such as TrunStart
    // included. StaticMethod entries that act on a unit take it as an argument, while Method
    // entries are called on the unit itself. An overload of any of these would make its address
    // ambiguous here. Members that unit.h sets apart for the client's own code, such as
    // FightsForLeft, are left out.
    registry.Extend<Unit>()
        .StaticMethod("AddAtk", &Unit::AddAtk)
        .StaticMethod("SetAtk", &Unit::SetAtk)
        .StaticMethod("AddDef", &Unit::AddDef)
        .StaticMethod("SetDef", &Unit::SetDef)
        .StaticMethod("SetClock_Def", &Unit::SetClock_Def)
        .StaticMethod("AddCrit", &Unit::AddCrit)
        .StaticMethod("SetCrit", &Unit::SetCrit)
        .StaticMethod("SetClock_Crit", &Unit::SetClock_Crit)
        .StaticMethod("AddAgile", &Unit::AddAgile)
        .StaticMethod("SetAgile", &Unit::SetAgile)
        .StaticMethod("SetClock_Agi", &Unit::SetClock_Agi)
        .StaticMethod("AddCritDMG", &Unit::AddCritDMG)
        .StaticMethod("SetCritDMG", &Unit::SetCritDMG)
        .StaticMethod("AddSuppart", &Unit::AddSuppart)
        .StaticMethod("SetSuppart", &Unit::SetSuppart)
        .StaticMethod("AddSup", &Unit::AddSup)
        .StaticMethod("SetSup", &Unit::SetSup)
        .StaticMethod("SetSkillDef", &Unit::SetSkillDef)
        .StaticMethod("SetSkillAtk", &Unit::SetSkillAtk)
        .StaticMethod("SetDodgeDmg", &Unit::SetDodgeDmg)
        .StaticMethod("SetHPmax", &Unit::SetHPmax)
        .StaticMethod("RemoveSkillDef", &Unit::RemoveSkillDef)
        .StaticMethod("RemoveSkillAtk", &Unit::RemoveSkillAtk)
        .StaticMethod("SetAttacktarget", &Unit::SetAttacktarget)
        .StaticMethod("RemoveAttackmode", &Unit::RemoveAttackmode)
        .Method("Creat_Generalattack_Base", &Unit::Creat_Generalattack_Base)
        .Method("GameStart", &Unit::GameStart)
        .Method("TrunStart", &Unit::TrunStart)
        .Method("TrunEnd", &Unit::TrunEnd)
        .Method("ShowHp", &Unit::ShowHp)
        .Method("UIheadMask", &Unit::UIheadMask)
        .Method("Xulilens", &Unit::Xulilens)
        .Method("SetIsChargedFalse", &Unit::SetIsChargedFalse)
        .Method("SetIsChargedTrue", &Unit::SetIsChargedTrue)
        .Method("SetChargedOver", &Unit::SetChargedOver)
        .Method("SetChargedRelieve", &Unit::SetChargedRelieve)
        .StaticMethod("AtkEndSetDead", &Unit::AtkEndSetDead)
        .StaticMethod("RemovAllOnDead", &Unit::RemovAllOnDead)
        .StaticMethod("SetDeadPos", &Unit::SetDeadPos)
        .Method("SetDead", &Unit::SetDead)
        .StaticMethod("SetShield", &Unit::SetShield)
        .StaticMethod("CanDevote", &Unit::CanDevote)
        .Method("ClearList_Oneself_Devote", &Unit::ClearList_Oneself_Devote)
        .StaticMethod("RemoveOneself_Devote", &Unit::RemoveOneself_Devote)
        .StaticMethod("RemoveShare", &Unit::RemoveShare)
        .StaticMethod("RemoveReflex_Dmg", &Unit::RemoveReflex_Dmg)
        .StaticMethod("RemoveReflex_DeBuff", &Unit::RemoveReflex_DeBuff)
        .StaticMethod("RemoveFortress", &Unit::RemoveFortress)
        .Method("Fortress_OnMove", &Unit::Fortress_OnMove)
        .Method("Fortress_Remove", &Unit::Fortress_Remove)
        .Method("Fortress_SetNew", &Unit::Fortress_SetNew)
        .Method("Fortress_RemoveBuffTab", &Unit::Fortress_RemoveBuffTab)
        .StaticMethod("AddAndUseSkill", &Unit::AddAndUseSkill)
        .StaticMethod("AddSkill_ListSle", &Unit::AddSkill_ListSle)
        .StaticMethod("SubSkill_AndUseEffect", &Unit::SubSkill_AndUseEffect)
        .StaticMethod("SubSkill", &Unit::SubSkill)
        .StaticMethod("ExceptionAndState", &Unit::ExceptionAndState)
        .StaticMethod("ExceptionAndState_2", &Unit::ExceptionAndState_2)
        .StaticMethod("Add_ThisTrun_SKillType_3", &Unit::Add_ThisTrun_SKillType_3)
        .StaticMethod("SleHitRole_SkillEffect", &Unit::SleHitRole_SkillEffect)
        .StaticMethod("SleHitRole2", &Unit::SleHitRole2)
        .StaticMethod("SleRandom", &Unit::SleRandom)
        .StaticMethod("ReMoveBuff", &Unit::ReMoveBuff);
    // The unit's state only forward-declares this type and the two below, so shield.h has to be
    // included for their members to be named here. kLastingType isn't registered, so whoever makes
    // a shield by name has to pass the plain number 2.
    registry.Record<Shield>("Shield")
        .Field("Type", &Shield::Type)
        .Field("Value", &Shield::Value)
        .Field("Value_Max", &Shield::Value_Max)
        .Field("BuffTab", &Shield::BuffTab)
        .StaticMethod("UseShield", &Shield::UseShield)
        .StaticMethod("SetShield_Value_Add", &Shield::SetShield_Value_Add)
        .StaticMethod("ReMoveShield_TimeOutOrRemove", &Shield::ReMoveShield_TimeOutOrRemove)
        .StaticMethod("ReMoveShield_ValueRemove", &Shield::ReMoveShield_ValueRemove);
    // The field is buffTab here and in the next record, but BuffTab in Shield; each text follows
    // its member's spelling.
    registry.Record<ImmuneDmg_NAtkCout>("ImmuneDmg_NAtkCout")
        .Field("NormalAttack_Cout", &ImmuneDmg_NAtkCout::NormalAttack_Cout)
        .Field("buffTab", &ImmuneDmg_NAtkCout::buffTab);
    // One type serves two lists of the unit, m_List_ImmuneDmg_Times and
    // m_List_ImmuneDmg_OneHp_Times, so an entry doesn't tell by its type which of them it belongs
    // to.
    registry.Record<ImmuneDmg_AtkLateCout>("ImmuneDmg_AtkLateCout")
        .Field("NormalAttackLate_Cout", &ImmuneDmg_AtkLateCout::NormalAttackLate_Cout)
        .Field("buffTab", &ImmuneDmg_AtkLateCout::buffTab)
        .Field("SkillId", &ImmuneDmg_AtkLateCout::SkillId);
}

}  // namespace tactics
