/*
 * Describes the display's types to a Registry, pairing each exposed member with a string name.
 * DescribeHeadUpDisplay is the entry point and runs three helpers: floating numbers, then buff
 * icons with the attribute panel, then the display itself. The strings are separate from the C++
 * names, so renaming a member in code does not rename it for whoever looks it up by string. The
 * helpers keep no state of their own; what they add goes into the registry passed in.
 */
#include "battle_rules/unit/unit.h"
#include "battle_stage/bindings.h"
#include "battle_stage/hud/buff_icons.h"
#include "battle_stage/hud/head_up_display.h"
#include "battle_stage/hud/unit_panel.h"

namespace tactics {
namespace {

// Covers both stages of a floating number: the waiting record that SetHpDown fills and the motion
// record of a number on screen.
void DescribeNumbers(Registry& registry) {
    // Members are given as pointers to members, so a removed or renamed one stops the build here,
    // while a changed type is picked up without an edit.
    registry.Record<HpMove>("HpMove")
        .Field("MyGo", &HpMove::MyGo)
        .Field("LifeTime", &HpMove::LifeTime)
        .Field("speedx", &HpMove::speedx)
        .Field("speedy", &HpMove::speedy)
        .Field("speedz", &HpMove::speedz)
        .Field("speedy_add", &HpMove::speedy_add)
        .Field("speedx_add1", &HpMove::speedx_add1)
        .Field("speedx_add2", &HpMove::speedx_add2)
        .Field("speedy_chushi", &HpMove::speedy_chushi)
        .Field("Mod2time", &HpMove::Mod2time)
        .Field("Mod2Wait", &HpMove::Mod2Wait)
        .Field("Mod1time", &HpMove::Mod1time)
        .Field("addNumber", &HpMove::addNumber)
        .Field("timeSpeed", &HpMove::timeSpeed)
        .Method("Init", &HpMove::Init)
        .Method("SetSpeed", &HpMove::SetSpeed)
        .Method("MoveUpdate", &HpMove::MoveUpdate);
    // Data only, with no methods to list. The name "_dealy" is spelled as in the record; changing
    // the string alone would break lookups by that name.
    registry.Record<HpMove_delay>("HpMove_delay")
        .Field("_Dmg", &HpMove_delay::_Dmg)
        .Field("_Skilltype", &HpMove_delay::_Skilltype)
        .Field("_Crit", &HpMove_delay::_Crit)
        .Field("_thisisleft", &HpMove_delay::_thisisleft)
        .Field("_dealy", &HpMove_delay::_dealy)
        .Field("IsGray", &HpMove_delay::IsGray)
        .Field("_blockedDamage", &HpMove_delay::_blockedDamage);
}

// Groups the queue entry, the widget that shows it and the panel, which together carry a buff from
// the queue to the screen.
void DescribeIcons(Registry& registry) {
    // BuffIconEntry is given as a second type, in the way that CRoleUI is registered together with
    // its base UnitDisplay. The leading underscore of "_BuffName" is part of the registered name.
    registry.Record<UI_IconShow, BuffIconEntry>("UI_IconShow")
        .Field("id", &UI_IconShow::id)
        .Field("ShowOnce", &UI_IconShow::ShowOnce)
        .Field("ShowToDead", &UI_IconShow::ShowToDead)
        .Field("OnlyShowIcon", &UI_IconShow::OnlyShowIcon)
        .Field("Data", &UI_IconShow::Data)
        .Field("Text", &UI_IconShow::Text)
        .Field("TopIconIndex", &UI_IconShow::TopIconIndex)
        .Field("IconName", &UI_IconShow::IconName)
        .Field("BuffTurn", &UI_IconShow::BuffTurn)
        .Field("_BuffName", &UI_IconShow::_BuffName)
        .Field("List_AtkNumber", &UI_IconShow::List_AtkNumber)
        .Method("Add_List_AtkNumber", &UI_IconShow::Add_List_AtkNumber);
    // Names belong to their type, so "ShowToDel" here and the one on CRoleUI are two separate
    // members, as are the two called "TopIconIndex".
    registry.Component<UIBuffIconShow>("UIBuffIconShow")
        .Field("BuffIcon", &UIBuffIconShow::BuffIcon)
        .Field("Text_BuffName", &UIBuffIconShow::Text_BuffName)
        .Field("Buff_BG", &UIBuffIconShow::Buff_BG)
        .Field("Buff_Skill", &UIBuffIconShow::Buff_Skill)
        .Field("Text_TurnNumber", &UIBuffIconShow::Text_TurnNumber)
        .Field("Img_WuXian", &UIBuffIconShow::Img_WuXian)
        .Field("ShowToDel", &UIBuffIconShow::ShowToDel)
        .Method("InitShow", &UIBuffIconShow::InitShow)
        .Method("SetTurnNumber", &UIBuffIconShow::SetTurnNumber)
        .Method("SetRight", &UIBuffIconShow::SetRight);
    // The static fields are the function slots and the static methods are the calls that go
    // through them. A slot has to be filled before its method is called, because the method throws
    // on an empty one. The names do not pair exactly: UpdataTopValue_AtkOrSup_Base uses the slot
    // ending in UpdataTopValue_Base.
    registry.Class<UnitPanel>("UnitPanel")
        .StaticField("m_LuaFunction_UpdataTopValue", &UnitPanel::m_LuaFunction_UpdataTopValue)
        .StaticField("m_LuaFunction_UpdataTopValue_Base",
                     &UnitPanel::m_LuaFunction_UpdataTopValue_Base)
        .StaticField("m_LuaFunction_TopIconAdd", &UnitPanel::m_LuaFunction_TopIconAdd)
        .StaticField("m_LuaFunction_TopIconDel", &UnitPanel::m_LuaFunction_TopIconDel)
        .StaticField("m_LuaFunction_IconTime", &UnitPanel::m_LuaFunction_IconTime)
        .StaticMethod("UpdataTopValue", &UnitPanel::UpdataTopValue)
        .StaticMethod("UpdataTopValue_AtkOrSup_Base", &UnitPanel::UpdataTopValue_AtkOrSup_Base)
        .StaticMethod("TopIconAdd", &UnitPanel::TopIconAdd)
        .StaticMethod("TopIconDel", &UnitPanel::TopIconDel)
        .StaticMethod("IconTime", &UnitPanel::IconTime);
}

// The private helpers and lists of CRoleUI, such as ApplyHit, DrawBars and inPanel_, stay out of
// the list; their addresses cannot be taken from here. OnEnable and OnStep are public but not
// listed either.
void DescribeDisplay(Registry& registry) {
    // The colours are constants and are exposed through getters with no setter, while the offsets
    // are plain statics that can change. Field lists the template's handles, MyAni and tuning
    // numbers such as offsetZ and ShowEndTime; Property lists state that init and the running
    // display write, such as Mat_Hpbar, HP and ShowTimer. Inherited members such as Uidata_Hp are
    // not repeated. SetHpStrip, InitUIdata and UpdataTop_Time are virtual, so a call through their
    // pointers reaches the override. Overloading a listed method would make its address ambiguous
    // here.
    registry.Component<CRoleUI, UnitDisplay>("CRoleUI")
        .StaticField("Atk_Offset_X", &CRoleUI::Atk_Offset_X)
        .StaticField("Atk_Offset_Y", &CRoleUI::Atk_Offset_Y)
        .StaticField("Skill_Offset_X", &CRoleUI::Skill_Offset_X)
        .StaticField("Skill_Offset_Y", &CRoleUI::Skill_Offset_Y)
        .StaticProperty("Color32_HpW", [] { return CRoleUI::Color32_HpW; })
        .StaticProperty("Color32_HpGary", [] { return CRoleUI::Color32_HpGary; })
        .StaticProperty("Color32_HpGreen", [] { return CRoleUI::Color32_HpGreen; })
        .StaticProperty("Color32_HpSh", [] { return CRoleUI::Color32_HpSh; })
        .Field("AllRoot", &CRoleUI::AllRoot)
        .Field("HpbarRoot", &CRoleUI::HpbarRoot)
        .Field("IsWorldBoss", &CRoleUI::IsWorldBoss)
        .Field("BuffIcon", &CRoleUI::BuffIcon)
        .Field("BuffText_Left", &CRoleUI::BuffText_Left)
        .Field("BuffText_Right", &CRoleUI::BuffText_Right)
        .Field("Right_HpbarBG", &CRoleUI::Right_HpbarBG)
        .Field("Hpbar", &CRoleUI::Hpbar)
        .Field("Hpbar2", &CRoleUI::Hpbar2)
        .Field("HpBarBg", &CRoleUI::HpBarBg)
        .Field("Shield_Hpbar", &CRoleUI::Shield_Hpbar)
        .Field("Shield_HpBg", &CRoleUI::Shield_HpBg)
        .Field("Hptext", &CRoleUI::Hptext)
        .Field("HpNumber_BG_Left", &CRoleUI::HpNumber_BG_Left)
        .Field("Prefab_HitHp", &CRoleUI::Prefab_HitHp)
        .Field("Prefab_Root", &CRoleUI::Prefab_Root)
        .Field("HitNumber_Root", &CRoleUI::HitNumber_Root)
        .Field("MyAni", &CRoleUI::MyAni)
        .Field("offsetZ", &CRoleUI::offsetZ)
        .Field("YCout", &CRoleUI::YCout)
        .Field("XCout", &CRoleUI::XCout)
        .Field("ShowEndTime", &CRoleUI::ShowEndTime)
        .Property("Mat_Hpbar", &CRoleUI::Mat_Hpbar)
        .Property("Mat_HpBarBg", &CRoleUI::Mat_HpBarBg)
        .Property("Mat_Shield", &CRoleUI::Mat_Shield)
        .Property("original_Mat_Hpbar_Color", &CRoleUI::original_Mat_Hpbar_Color)
        .Property("Isleft", &CRoleUI::Isleft)
        .Property("HP", &CRoleUI::HP)
        .Property("Hpmax", &CRoleUI::Hpmax)
        .Property("List_Hp_Up", &CRoleUI::List_Hp_Up)
        .Property("List_Delay", &CRoleUI::List_Delay)
        .Property("Pos", &CRoleUI::Pos)
        .Property("Cout_Skill", &CRoleUI::Cout_Skill)
        .Property("Cout_Atk", &CRoleUI::Cout_Atk)
        .Property("Bufftexts", &CRoleUI::Bufftexts)
        .Property("WaitShowIcons", &CRoleUI::WaitShowIcons)
        .Property("IsShowIcon", &CRoleUI::IsShowIcon)
        .Property("ShowTimer", &CRoleUI::ShowTimer)
        .Property("Speed", &CRoleUI::Speed)
        .Property("ShowIconGo", &CRoleUI::ShowIconGo)
        .Property("ShowToDel", &CRoleUI::ShowToDel)
        .Property("Near_UI_IconShow", &CRoleUI::Near_UI_IconShow)
        .Property("buffText", &CRoleUI::buffText)
        .Property("TopIconIndex", &CRoleUI::TopIconIndex)
        .Property("ShowNumber", &CRoleUI::ShowNumber)
        .Property("IsSleUp", &CRoleUI::IsSleUp)
        .Method("init", &CRoleUI::init)
        .Method("SetHpDown", &CRoleUI::SetHpDown)
        .Method("SetHPNew", &CRoleUI::SetHPNew)
        .Method("SetHPWithoutNumber", &CRoleUI::SetHPWithoutNumber)
        .Method("SetHPMax", &CRoleUI::SetHPMax)
        .Method("SetHpStrip", &CRoleUI::SetHpStrip)
        .Method("InitUIdata", &CRoleUI::InitUIdata)
        .Method("ShowEndHp", &CRoleUI::ShowEndHp)
        .Method("SetEndHpStrip", &CRoleUI::SetEndHpStrip)
        .Method("SetHideHpBar", &CRoleUI::SetHideHpBar)
        .Method("SetShowHpBar", &CRoleUI::SetShowHpBar)
        .Method("InitBossHPStrip", &CRoleUI::InitBossHPStrip)
        .Method("UpData_HpMove", &CRoleUI::UpData_HpMove)
        .Method("AddHpDown", &CRoleUI::AddHpDown)
        .Method("NewShowSkillIcon", &CRoleUI::NewShowSkillIcon)
        .Method("NewShowRemoveSkillIcon", &CRoleUI::NewShowRemoveSkillIcon)
        .Method("ShowRemoveSkillIcon", &CRoleUI::ShowRemoveSkillIcon)
        .Method("ShowSkillTurn", &CRoleUI::ShowSkillTurn)
        .Method("Add_WaitShowIcons", &CRoleUI::Add_WaitShowIcons)
        .Method("Remove_WaitShowIcons", &CRoleUI::Remove_WaitShowIcons)
        .Method("RealShowSkillIcon", &CRoleUI::RealShowSkillIcon)
        .Method("UpdataTop", &CRoleUI::UpdataTop)
        .Method("UpdataTop_First", &CRoleUI::UpdataTop_First)
        .Method("UpdataTop_Add", &CRoleUI::UpdataTop_Add)
        .Method("UpdataTop_Del", &CRoleUI::UpdataTop_Del)
        .Method("UpdataTop_Time", &CRoleUI::UpdataTop_Time);
}

}  // namespace

// A new type of this display needs its own description in one of the three helpers, or a further
// call here.
void DescribeHeadUpDisplay(Registry& registry) {
    DescribeNumbers(registry);
    DescribeIcons(registry);
    // Comes after the other two, whose records are the element types of this class's lists, such
    // as List_Hp_Up, List_Delay and Bufftexts.
    DescribeDisplay(registry);
}

}  // namespace tactics
