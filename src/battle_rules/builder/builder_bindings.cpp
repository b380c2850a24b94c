/*
 * Registers the builder's class-level fields and functions with the registry, each under its C++
 * name. The fields are bound by address, so what a script reads between two calls is the same
 * unit, skill or effect that the builder's next call will fill.
 */
#include "battle_rules/bindings.h"
#include "battle_rules/builder/builder.h"

namespace tactics {

void DescribeBuilder(Registry& registry) {
    // The strings are independent of the C++ names: renaming a member here does not rename it for
    // scripts. SetEffectIdList is not registered, since it serves the client's own code.
    registry.Component<CreatRoleData>("CreatRoleData")
        .StaticField("nearRoleData", &CreatRoleData::nearRoleData)
        .StaticField("nearCKQSkill", &CreatRoleData::nearCKQSkill)
        .StaticField("nearSkillEffect", &CreatRoleData::nearSkillEffect)
        .StaticField("BanSkill", &CreatRoleData::BanSkill)
        .StaticField("ScienceSkill", &CreatRoleData::ScienceSkill)
        .StaticMethod("ClearData", &CreatRoleData::ClearData)
        .StaticMethod("CreatLeft", &CreatRoleData::CreatLeft)
        .StaticMethod("SetGeneralattack", &CreatRoleData::SetGeneralattack)
        .StaticMethod("SetWpen", &CreatRoleData::SetWpen)
        .StaticMethod("SetForwardType", &CreatRoleData::SetForwardType)
        .StaticMethod("SetAbt", &CreatRoleData::SetAbt)
        .StaticMethod("SetBanSkill", &CreatRoleData::SetBanSkill)
        .StaticMethod("CCreatSkill", &CreatRoleData::CCreatSkill)
        .StaticMethod("AddScienceSkill", &CreatRoleData::AddScienceSkill)
        .StaticMethod("RealLv_Trgger_Number", &CreatRoleData::RealLv_Trgger_Number)
        .StaticMethod("CreatSkillEffect", &CreatRoleData::CreatSkillEffect)
        .StaticMethod("CreatSkillEffect_AddFml", &CreatRoleData::CreatSkillEffect_AddFml)
        .StaticMethod("Classification", &CreatRoleData::Classification);
}

}  // namespace tactics
