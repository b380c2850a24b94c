/*
 * Publishes the battle's enums, tuning values and a few operations in a Registry, each under a
 * text name paired with the C++ enumerator or member it stands for. Nothing is computed here: the
 * function hands names, enumerators and member addresses to the registry and keeps no state. Enums
 * are given as complete name and value lists, while the two component types are described by
 * chained calls that separate static members from those that belong to an object. The compiler
 * checks the C++ half of each pair but not the text, so a changed string still builds and simply
 * becomes a different name.
 */
#include "battle_rules/bindings.h"
#include "battle_rules/constants.h"
#include "battle_rules/unit/unit.h"

namespace tactics {

// Works only on the registry it is given, so the names exist there once this has run and not
// before. A new enumerator or member of these types does not appear by itself: it needs its own
// entry here. When one is renamed in C++, the right half of its entry must follow or the build
// fails, while the string may stay as it is, which keeps the name stable for whoever looks it up
// by text.
void DescribeBattleConstants(Registry& registry) {
    // The template argument fixes the C++ type and the string gives the name it is registered
    // under, so the two can differ, though here they agree. Each string repeats its enumerator
    // letter for letter, including OnShiedlConsume; a lookup by text has to use exactly that
    // spelling. OnDead and OnDying are separate entries and cannot stand in for each other.
    registry.Enum<TriggerTime>("TriggerTime", {{"OnAdd", TriggerTime::OnAdd},
                                               {"OnEveryRound", TriggerTime::OnEveryRound},
                                               {"OnRemove", TriggerTime::OnRemove},
                                               {"OnTimeOut", TriggerTime::OnTimeOut},
                                               {"OnDead", TriggerTime::OnDead},
                                               {"OnDying", TriggerTime::OnDying},
                                               {"OnShiedlConsume", TriggerTime::OnShiedlConsume}});
    // Some of these names also occur in other enums: BefAtk and AftAtk are in AtkShowType too, and
    // NorAtk is in AtkNumberType. They are different types whose numeric values need not agree, so
    // a value must be looked up under the enum that the receiving code expects, not by its short
    // name alone.
    registry.Enum<AddShowType>("AddShowType", {{"BefAtk", AddShowType::BefAtk},
                                               {"NorAtk", AddShowType::NorAtk},
                                               {"AftAtk", AddShowType::AftAtk},
                                               {"BefEx", AddShowType::BefEx},
                                               {"AftEx", AddShowType::AftEx},
                                               {"DeadEx", AddShowType::DeadEx},
                                               {"TurnEnd", AddShowType::TurnEnd},
                                               {"GameStart", AddShowType::GameStart},
                                               {"OnSup", AddShowType::OnSup}});
    // The combined case has an entry of its own, NotBackAndShare, so it can be named directly
    // instead of being built from NotBack and NotShare.
    registry.Enum<DmgTransfer>("DmgTransfer", {{"OriginalDmg", DmgTransfer::OriginalDmg},
                                               {"NotBack", DmgTransfer::NotBack},
                                               {"NotShare", DmgTransfer::NotShare},
                                               {"NotBackAndShare", DmgTransfer::NotBackAndShare}});
    // Registered apart from AddShowType although both have BefAtk and AftAtk. Immediately,
    // Synchronization and OnDead exist only in this one, and AddShowType's nearest name to the
    // last is DeadEx, so the two lists are not interchangeable.
    registry.Enum<AtkShowType>("AtkShowType", {{"BefAtk", AtkShowType::BefAtk},
                                               {"Immediately", AtkShowType::Immediately},
                                               {"AftAtk", AtkShowType::AftAtk},
                                               {"Synchronization", AtkShowType::Synchronization},
                                               {"OnDead", AtkShowType::OnDead}});
    // Entries are matched by name and enumerator, not by their place in the list, so their order
    // here need not follow the declaration. Case matters as well: EX is written in capitals here,
    // whereas AddShowType has BefEx and AftEx.
    registry.Enum<AtkNumberType>("AtkNumberType", {{"NorAtk", AtkNumberType::NorAtk},
                                                   {"Skill", AtkNumberType::Skill},
                                                   {"AddHp", AtkNumberType::AddHp},
                                                   {"Shield", AtkNumberType::Shield},
                                                   {"EX", AtkNumberType::EX}});
    // StaticField receives the address of one shared variable, Field a pointer to member that
    // means nothing without a CBattleData object; the two have different C++ types. Prefixes do
    // not tell them apart: m_MaxAtkUp is static but m_TiQian belongs to an object, as do the
    // members beginning with S_. Some texts drop the member's m_, such as Shake_Ex_time. Doing
    // that to m_TiQian, m_Fly_Speed or m_Back_Speed would collide with the statics TiQian,
    // Fly_Speed and Back_Speed. m_Battle_TurnTime and Battle_TurnTime share one address, as do the
    // two RoundTime names, so such a pair cannot drift apart.
    registry.Component<CBattleData>("CBattleData")
        .StaticField("TenThousand", &CBattleData::TenThousand)
        .StaticField("HPMax", &CBattleData::HPMax)
        .StaticField("HPMin", &CBattleData::HPMin)
        .StaticField("m_MaxAtkUp", &CBattleData::m_MaxAtkUp)
        .StaticField("m_MinAtkUp", &CBattleData::m_MinAtkUp)
        .StaticField("m_MinSkillHPMax", &CBattleData::m_MinSkillHPMax)
        .StaticField("m_MaxSkillDef", &CBattleData::m_MaxSkillDef)
        .StaticField("m_MinSkillDef", &CBattleData::m_MinSkillDef)
        .StaticField("m_Skilldef_k", &CBattleData::m_Skilldef_k)
        .StaticField("m_MaxDef", &CBattleData::m_MaxDef)
        .StaticField("m_MinDef", &CBattleData::m_MinDef)
        .StaticField("m_MaxAgi", &CBattleData::m_MaxAgi)
        .StaticField("m_MinAgi", &CBattleData::m_MinAgi)
        .StaticField("m_MaxCrit", &CBattleData::m_MaxCrit)
        .StaticField("m_MinCrit", &CBattleData::m_MinCrit)
        .StaticField("m_MinCritDMG", &CBattleData::m_MinCritDMG)
        .StaticField("m_AgileDebuff", &CBattleData::m_AgileDebuff)
        .StaticField("SkillGameIdCout", &CBattleData::m_SkillGameIdCout)
        .StaticField("ALLScal", &CBattleData::ALLScal)
        .StaticField("Fly_Speed", &CBattleData::Fly_Speed)
        .StaticField("UseLuaDataFlyIn", &CBattleData::UseLuaDataFlyIn)
        .StaticField("flyintime", &CBattleData::flyintime)
        .StaticField("fly_X_Right", &CBattleData::fly_X_Right)
        .StaticField("fly_X_left", &CBattleData::fly_X_left)
        .StaticField("fly_Y", &CBattleData::fly_Y)
        .StaticField("fly_Line", &CBattleData::fly_Line)
        .StaticField("UpShowNumber", &CBattleData::UpShowNumber)
        .StaticField("IntSpineMode", &CBattleData::IntSpineMode)
        .StaticField("m_Battle_TurnTime", &CBattleData::m_Battle_TurnTime)
        .StaticField("Battle_TurnTime", &CBattleData::m_Battle_TurnTime)
        .StaticField("Videoe_Grab_Time", &CBattleData::m_Videoe_Grab_Time)
        .StaticField("LookAt_AtkTime", &CBattleData::LookAt_AtkTime)
        .StaticField("LookAt_BothTime", &CBattleData::LookAt_BothTime)
        .StaticField("LookAt_HidTime", &CBattleData::LookAt_HidTime)
        .StaticField("LookAt_ExAtk_delay", &CBattleData::LookAt_ExAtk_delay)
        .StaticField("LookAt_ExAtk", &CBattleData::LookAt_ExAtk)
        .StaticField("Bef_Stata", &CBattleData::Bef_Stata)
        .StaticField("Aft_Stata", &CBattleData::Aft_Stata)
        .StaticField("Round_SceneSKill", &CBattleData::Round_SceneSKill)
        .StaticField("Round_Back", &CBattleData::Round_Back)
        .StaticField("Round_Sub", &CBattleData::Round_Sub)
        .StaticField("m_AgileDMG", &CBattleData::m_AgileDMG)
        .StaticField("HitNumberShow_Base", &CBattleData::HitNumberShow_Base)
        .StaticField("HitNumberShow_Quke", &CBattleData::HitNumberShow_Quke)
        .StaticField("TiQian", &CBattleData::TiQian)
        .StaticField("Back_Speed", &CBattleData::Back_Speed)
        .StaticField("BulletFlyTime", &CBattleData::BulletFlyTime)
        .StaticField("BulletFly_Leave", &CBattleData::BulletFly_Leave)
        .StaticField("Camera_Larger_NeedTime", &CBattleData::Camera_Larger_NeedTime)
        .StaticField("Camera_Larger_WaitTime", &CBattleData::Camera_Larger_WaitTime)
        .StaticField("Camera_Larger_Size", &CBattleData::Camera_Larger_Size)
        .StaticField("Camera_Normal_NeedTime", &CBattleData::Camera_Normal_NeedTime)
        .StaticField("AtkEnd_CamerNormal", &CBattleData::AtkEnd_CamerNormal)
        .StaticField("AtkEnd_CamerNormal_wait", &CBattleData::AtkEnd_CamerNormal_wait)
        .StaticField("LookAt_Grey", &CBattleData::LookAt_Grey)
        .StaticField("Videoe_Recovery_Time", &CBattleData::m_Videoe_Recovery_Time)
        .StaticField("Videoe_Grab_EaseType", &CBattleData::m_Videoe_Grab_EaseType)
        .StaticField("Videoe_Recovery_EaseType", &CBattleData::m_Videoe_Recovery_EaseType)
        .StaticField("m_Battle_RoundTime", &CBattleData::m_Battle_RoundTime)
        .StaticField("Battle_RoundTime", &CBattleData::m_Battle_RoundTime)
        .StaticField("Battle_TurnTime_Fast", &CBattleData::m_Battle_TurnTime_Fast)
        .StaticField("Battle_RoundTime_Fast", &CBattleData::m_Battle_RoundTime_Fast)
        .StaticField("Shake_Ex_delaytime", &CBattleData::m_Shake_Ex_delaytime)
        .StaticField("Shake_Ex_time", &CBattleData::m_Shake_Ex_time)
        .StaticField("Shake_Ex_strength", &CBattleData::m_Shake_Ex_strength)
        .StaticField("Shake_Ex_nmuber", &CBattleData::m_Shake_Ex_nmuber)
        .StaticField("Shake_Ex_range", &CBattleData::m_Shake_Ex_range)
        .StaticField("Red_Ex_Time", &CBattleData::m_Red_Ex_Time)
        .StaticField("Red_Ex_Strength", &CBattleData::m_Red_Ex_Strength)
        .StaticField("Shake_Normal_time", &CBattleData::m_Shake_Normal_time)
        .StaticField("Shake_Normal_strength", &CBattleData::m_Shake_Normal_strength)
        .StaticField("Shake_Normal_nmuber", &CBattleData::m_Shake_Normal_nmuber)
        .StaticField("Shake_Normal_range", &CBattleData::m_Shake_Normal_range)
        .StaticField("Red_Normal_Time", &CBattleData::m_Red_Normal_Time)
        .StaticField("Red_Normal_Strength", &CBattleData::m_Red_Normal_Strength)
        .StaticField("List_Atk_Show", &CBattleData::List_Atk_Show)
        .StaticField("List_Atk_Show_OwnBef", &CBattleData::List_Atk_Show_OwnBef)
        .StaticField("List_Atk_Show_HitBef", &CBattleData::List_Atk_Show_HitBef)
        .StaticField("List_Atk_Show_HitAft", &CBattleData::List_Atk_Show_HitAft)
        .StaticField("List_Atk_Show_OwnAft", &CBattleData::List_Atk_Show_OwnAft)
        .StaticField("List_Bef_action", &CBattleData::List_Bef_action)
        .StaticField("List_Bef_action_2", &CBattleData::List_Bef_action_2)
        .StaticField("List_Aft_action", &CBattleData::List_Aft_action)
        .StaticField("List_Aft_action_2", &CBattleData::List_Aft_action_2)
        .StaticField("List_Dead_action", &CBattleData::List_Dead_action)
        .Field("S_flyintime", &CBattleData::S_flyintime)
        .Field("S_fly_X_left", &CBattleData::S_fly_X_left)
        .Field("S_fly_Y", &CBattleData::S_fly_Y)
        .Field("S_fly_Line", &CBattleData::S_fly_Line)
        .Field("S_ShuZi_Line", &CBattleData::S_ShuZi_Line)
        .Field("S_Battle_TurnTime", &CBattleData::S_Battle_TurnTime)
        .Field("S_Battle_RoundTime", &CBattleData::S_Battle_RoundTime)
        .Field("S_Camera_Larger_NeedTime", &CBattleData::S_Camera_Larger_NeedTime)
        .Field("S_Camera_Larger_WaitTime", &CBattleData::S_Camera_Larger_WaitTime)
        .Field("S_Camera_Normal_NeedTime", &CBattleData::S_Camera_Normal_NeedTime)
        .Field("S_Camera_Larger_Size", &CBattleData::S_Camera_Larger_Size)
        .Field("m_TiQian", &CBattleData::m_TiQian)
        .Field("m_Fly_Speed", &CBattleData::m_Fly_Speed)
        .Field("m_Back_Speed", &CBattleData::m_Back_Speed)
        .StaticMethod("GetSkillGameId", &CBattleData::GetSkillGameId)
        .StaticMethod("CalcByDataTable", &CBattleData::CalcByDataTable)
        .StaticMethod("ClearAllList", &CBattleData::ClearAllList)
        .StaticMethod("AddList", &CBattleData::AddList)
        .StaticMethod("GetCout_Dead_action", &CBattleData::GetCout_Dead_action)
        .StaticMethod("Clear_Dead_action", &CBattleData::Clear_Dead_action)
        .StaticMethod("Play_Dead_action", &CBattleData::Play_Dead_action);
    // The enum is nested in CBattleData, and the dot in its registered name mirrors that where C++
    // writes a double colon. The dot is plain text in the string, so a lookup must include the
    // whole name. Null is an ordinary enumerator here, a value like One or Two, not an absent one.
    registry.Enum<CBattleData::Action_Launch>("CBattleData.Action_Launch",
                                              {{"Null", CBattleData::Action_Launch::Null},
                                               {"One", CBattleData::Action_Launch::One},
                                               {"Two", CBattleData::Action_Launch::Two},
                                               {"All", CBattleData::Action_Launch::All}});
    // These are bound with Method rather than StaticMethod, so a call needs a CKQFightLoop object,
    // unlike CBattleData's functions above. The spellings Can_AtkBefor and NextTrun are the
    // registered names as well as the C++ ones.
    registry.Component<CKQFightLoop>("CKQFightLoop")
        .Method("Can_EX", &CKQFightLoop::Can_EX)
        .Method("Can_AtkBefor", &CKQFightLoop::Can_AtkBefor)
        .Method("NextTrun", &CKQFightLoop::NextTrun)
        .Method("NextRound", &CKQFightLoop::NextRound);
}

}  // namespace tactics
