/*
 * Registers the records that describe what a battle shows, and the interfaces of the things that
 * show it, for use by name. The records form a tree that a script can walk from a unit's staged
 * action through its clips to the shows, their floating numbers and their snapshots of unit
 * values. For the interfaces only data is listed, so their virtual methods cannot be reached
 * through these entries.
 */
#include "battle_rules/bindings.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/shows/show.h"
#include "battle_rules/shows/snapshot.h"
#include "battle_rules/unit/unit.h"

namespace tactics {

void DescribeShows(Registry& registry) {
    // tempCirt is an int and not a bool, so a reader has to compare it with 1.
    registry.Record<AtkNumber>("AtkNumber")
        .Field("Role", &AtkNumber::Role)
        .Field("intDmg", &AtkNumber::intDmg)
        .Field("tempSkillType", &AtkNumber::tempSkillType)
        .Field("tempCirt", &AtkNumber::tempCirt);
    // All data fields of the show are listed, but of its methods only Show_Ani and SubTime.
    // SetIcon has no entry; a script that wants the same result sets _tempRole, _Truns,
    // _ShowToDel, _IconName and _BuffName itself.
    registry.Record<Atk_Show>("Atk_Show")
        .Field("AtkTime", &Atk_Show::AtkTime)
        .Field("IsBinding_Action", &Atk_Show::IsBinding_Action)
        .Field("uidata", &Atk_Show::uidata)
        .Field("List_AtkNumber", &Atk_Show::List_AtkNumber)
        .Field("_TabNextEffectId", &Atk_Show::_TabNextEffectId)
        .Field("_AktRoleId", &Atk_Show::_AktRoleId)
        .Field("_HitRoleId", &Atk_Show::_HitRoleId)
        .Field("_IsMianTar", &Atk_Show::_IsMianTar)
        .Field("_prefixIsComma", &Atk_Show::_prefixIsComma)
        .Field("_Delay", &Atk_Show::_Delay)
        .Field("Action_Delay_Basics", &Atk_Show::Action_Delay_Basics)
        .Field("Action_Delay_FlySpeed", &Atk_Show::Action_Delay_FlySpeed)
        .Field("_AtkRole", &Atk_Show::_AtkRole)
        .Field("_tempRole", &Atk_Show::_tempRole)
        .Field("BuffTab", &Atk_Show::BuffTab)
        .Field("_IconName", &Atk_Show::_IconName)
        .Field("_BuffName", &Atk_Show::_BuffName)
        .Field("_Truns", &Atk_Show::_Truns)
        .Field("_ShowToDel", &Atk_Show::_ShowToDel)
        .Method("Show_Ani", &Atk_Show::Show_Ani)
        .Method("SubTime", &Atk_Show::SubTime);
    // The middle level of a staged action: one clip with its length and skill, and the shows that
    // go with it. The same Atk_Show may also stand in one of the lists of CBattleData, because
    // StageShow passes one reference to both.
    registry.Record<AniName_Atk_Show>("AniName_Atk_Show")
        .Field("AniName", &AniName_Atk_Show::AniName)
        .Field("AniTime", &AniName_Atk_Show::AniTime)
        .Field("AniSkill", &AniName_Atk_Show::AniSkill)
        .Field("List_Atk_Show", &AniName_Atk_Show::List_Atk_Show);
    // The top level: one unit with its clips in a list.
    registry.Record<Akt_Show_action>("Akt_Show_action")
        .Field("Role", &Akt_Show_action::Role)
        .Field("AniAndShow", &Akt_Show_action::AniAndShow);
    // The hit points are plain numbers copied in, so they do not follow the two units when these
    // change later. The handles beside them still lead to the live units.
    registry.Record<ShowStage>("ShowStage")
        .Field("m_AtkRole", &ShowStage::m_AtkRole)
        .Field("m_HitRole", &ShowStage::m_HitRole)
        .Field("AtkRole_Hp", &ShowStage::AtkRole_Hp)
        .Field("AtkRole_HpMax", &ShowStage::AtkRole_HpMax)
        .Field("HitRole_Hp", &ShowStage::HitRole_Hp)
        .Field("HitRole_HpMax", &ShowStage::HitRole_HpMax);
    // Show copies the Atk_ and Hit_ values from here to the displays, so a script that changes one
    // before Show runs changes what the player sees. With ShowHp off, Show writes nothing.
    // InitOnTrunEnd takes its values straight from the unit and stores only the display and the
    // shield here.
    registry.Record<UI_Data>("UI_Data")
        .Field("Atk_RoleUI", &UI_Data::Atk_RoleUI)
        .Field("Atk_HP", &UI_Data::Atk_HP)
        .Field("Atk_HPMAX", &UI_Data::Atk_HPMAX)
        .Field("Atk_AtkOrSup", &UI_Data::Atk_AtkOrSup)
        .Field("Atk_Shield", &UI_Data::Atk_Shield)
        .Field("Atk_Def", &UI_Data::Atk_Def)
        .Field("Atk_Cirt", &UI_Data::Atk_Cirt)
        .Field("Atk_CirtDmg", &UI_Data::Atk_CirtDmg)
        .Field("Atk_Agi", &UI_Data::Atk_Agi)
        .Field("Hit_RoleUI", &UI_Data::Hit_RoleUI)
        .Field("Hit_HP", &UI_Data::Hit_HP)
        .Field("Hit_HPMAX", &UI_Data::Hit_HPMAX)
        .Field("Hit_AtkOrSup", &UI_Data::Hit_AtkOrSup)
        .Field("Hit_Shield", &UI_Data::Hit_Shield)
        .Field("Hit_Def", &UI_Data::Hit_Def)
        .Field("Hit_Cirt", &UI_Data::Hit_Cirt)
        .Field("Hit_CirtDmg", &UI_Data::Hit_CirtDmg)
        .Field("Hit_Agi", &UI_Data::Hit_Agi)
        .Field("ShowHp", &UI_Data::ShowHp)
        .Field("Show_Stata", &UI_Data::Show_Stata)
        .Field("Show_Delay", &UI_Data::Show_Delay)
        .Field("Show_Number", &UI_Data::Show_Number)
        .Method("Init", &UI_Data::Init)
        .Method("Show", &UI_Data::Show)
        .Method("InitOnTrunEnd", &UI_Data::InitOnTrunEnd);

    // The data of the interfaces. The real classes name these as their bases, and add the rest.
    registry.Record<BuffIconEntry>("BuffIconEntry");
    // Two parallel sets of nine values. UI_Data::Show writes the Uidata_ set and
    // UI_Data::InitOnTrunEnd the End_ set, but neither writes the AtkOrSup_Base member of its set.
    // Writing a number here does not redraw anything by itself; the strip methods are separate
    // calls.
    registry.Component<UnitDisplay>("UnitDisplay")
        .Property("Uidata_Hp", &UnitDisplay::Uidata_Hp)
        .Property("Uidata_HpMax", &UnitDisplay::Uidata_HpMax)
        .Property("Uidata_Shield", &UnitDisplay::Uidata_Shield)
        .Property("Uidata_AtkOrSup", &UnitDisplay::Uidata_AtkOrSup)
        .Property("Uidata_AtkOrSup_Base", &UnitDisplay::Uidata_AtkOrSup_Base)
        .Property("Uidata_Def", &UnitDisplay::Uidata_Def)
        .Property("Uidata_Cirt", &UnitDisplay::Uidata_Cirt)
        .Property("Uidata_CirtDmg", &UnitDisplay::Uidata_CirtDmg)
        .Property("Uidata_Agi", &UnitDisplay::Uidata_Agi)
        .Property("End_Hp", &UnitDisplay::End_Hp)
        .Property("End_HpMax", &UnitDisplay::End_HpMax)
        .Property("End_Shield", &UnitDisplay::End_Shield)
        .Property("End_AtkOrSup", &UnitDisplay::End_AtkOrSup)
        .Property("End_AtkOrSup_Base", &UnitDisplay::End_AtkOrSup_Base)
        .Property("End_Def", &UnitDisplay::End_Def)
        .Property("End_Cirt", &UnitDisplay::End_Cirt)
        .Property("End_CirtDmg", &UnitDisplay::End_CirtDmg)
        .Property("End_Agi", &UnitDisplay::End_Agi);
    // The name Lengt_ω has a letter outside ASCII. Its bytes depend on the encoding in which this
    // file is compiled, and a lookup must use the same bytes.
    registry.Component<UnitView>("UnitView")
        .Property("roleData", &UnitView::roleData)
        .Property("GameID", &UnitView::GameID)
        .Property("Fly_Speed", &UnitView::Fly_Speed)
        .Property("Back_Speed", &UnitView::Back_Speed)
        .Property("Lengt_ω", &UnitView::Lengt_ω)
        .Property("MoveBefType", &UnitView::MoveBefType)
        .Property("MoveAftType", &UnitView::MoveAftType)
        .Property("Have_AtkMove", &UnitView::Have_AtkMove)
        .Property("Dead", &UnitView::Dead)
        .Property("deadPos", &UnitView::deadPos);
    // Only the type name is registered, which lets a handle to an effect be typed without exposing
    // OnEnd.
    registry.Component<EffectInstance>("EffectInstance");
    // gameSpeed is static, so there is one value for the whole program, starting at 1. Find is not
    // listed.
    registry.Component<BattleStage>("BattleStage")
        .StaticField("gameSpeed", &BattleStage::gameSpeed);
    registry.Component<TurnStrip>("TurnStrip");
    // Only the list of effects to load is exposed; the static Current has no entry.
    registry.Component<EffectTable>("EffectTable")
        .Property("List_EffectId", &EffectTable::List_EffectId);
    // The methods that queue and play chains are not listed, so a script needs the entry of the
    // derived class for them.
    registry.Component<TurnEffects>("TurnEffects");
    registry.Component<ExMoviePlayer>("ExMoviePlayer");
}

}  // namespace tactics
