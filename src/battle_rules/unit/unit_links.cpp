/*
 * Keeps the links between units that buffs create: self-sacrifice, shared or reflected damage, and
 * fortresses that cover neighbours. A link may be recorded on both units, so ending one has to
 * update the other side too. For fortresses, the owner holds its buffs and their radii, and each
 * covered unit holds the same buffs in List_Fortress.
 */
#include "battle_rules/arithmetic.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"

namespace tactics {

bool CBattleRoleData::CanDevote(Unit& target) {
    return IndexWhere(target.List_Take_Oneself_Devote, [](const Ref<BuffTab>& buff) {
               return !buff->AtkRole->List_Cast_Oneself_Devote.IsEmpty();
           }) >= 0;
}

void CBattleRoleData::ClearList_Oneself_Devote(Unit& caster) {
    // Both walks shorten the list as they go, and so skip entries.
    for (const auto buff : List_Take_Oneself_Devote) {
        BuffTab::RemoveBuffType_SkillType2(*buff->HitRole, SkillKind::Oneself_Devote,
                                           AddShowType::TurnEnd, true);
    }
    caster.List_Cast_Oneself_Devote.Clear();
    for (const auto buff : List_Take_Oneself_Devote) {
        BuffTab::RealReMoveBuff_One(*this, buff, TriggerTime::OnRemove, AddShowType::TurnEnd);
    }
    List_Take_Oneself_Devote.Clear();
}

void CBattleRoleData::RemoveOneself_Devote(Unit& unit, Ref<BuffTab> buff) {
    unit.List_Take_Oneself_Devote.Remove(buff);
}

void CBattleRoleData::RemoveShare(Unit& unit, Ref<BuffTab> buff) {
    unit.List_Share.Remove(buff);
}

void CBattleRoleData::RemoveReflex_Dmg(Unit& unit, Ref<BuffTab> buff) {
    unit.List_Reflex_Dmg.Remove(buff);
}

void CBattleRoleData::RemoveReflex_DeBuff(Unit& unit, Ref<BuffTab> buff) {
    unit.List_Reflex_DeBuff.Remove(buff);
}

void CBattleRoleData::RemoveFortress(Unit& unit, Ref<BuffTab> buff) {
    unit.Fortress_RemoveBuffTab(std::move(buff));
}

// The old cover must go first, or a unit in range before and after the move would hold the same
// fortress twice.
void CBattleRoleData::Fortress_OnMove() {
    Fortress_Remove();
    Fortress_SetNew();
}

// The owner's own lists stay, because Fortress_SetNew builds the new cover from them.
void CBattleRoleData::Fortress_Remove() {
    for (const auto fortress : List_Fortress_Mainbody) {
        for (const auto covered : List_Role_Fortress) {
            covered->List_Fortress.Remove(fortress);
        }
    }
}

void CBattleRoleData::Fortress_SetNew() {
    const Units team = CKQBattleLoop::Instance->Team(IsLeft).Copy();
    for (int i = 0; i < List_Fortress_Mainbody.Count(); ++i) {
        const int radius = List_Fortress_Mainbody_Round.At(i);
        for (const auto member : team) {
            // Each axis is tested by itself, so the area is a square: radius 1 reaches the
            // diagonal neighbours too.
            if (member.Get() != this && Gap(member->PosX, PosX) <= radius &&
                Gap(member->PosY, PosY) <= radius) {
                member->List_Fortress.Add(List_Fortress_Mainbody.At(i));
                List_Role_Fortress.Add(member);
            }
        }
    }
}

void CBattleRoleData::Fortress_RemoveBuffTab(Ref<BuffTab> buff) {
    for (const auto covered : List_Role_Fortress) {
        covered->List_Fortress.Remove(buff);
    }
    // The radius goes with its buff, as Fortress_SetNew pairs the two lists by index.
    if (const int index = List_Fortress_Mainbody.IndexOf(buff); index >= 0) {
        List_Fortress_Mainbody.RemoveAt(index);
        List_Fortress_Mainbody_Round.RemoveAt(index);
    }
}

}  // namespace tactics
