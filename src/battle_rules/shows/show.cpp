/*
 * Plays the look of one applied skill: it times the landing, starts the hit clip and the shakes,
 * and queues the effect chains for the turn. Show_Ani works from the fields of the record, so
 * these must be filled before it runs.
 */
#include "battle_rules/shows/show.h"

#include "battle_rules/buffs/buff.h"
#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/unit/unit.h"
#include "platform/scene/scene_object.h"

namespace tactics {

void Atk_Show::Show_Ani(Ref<CKQSkill> skill) {
    // Replaces any delay stored earlier, such as the one from StageShow; the chains below are
    // queued with the new value.
    _Delay = SubTime();
    Views hitViews;
    // A unit that applies a skill to itself plays no hit clip, and the shakes then get an empty
    // list of views.
    if (_tempRole && _AtkRole && _tempRole->m_GameID != _AtkRole->m_GameID) {
        hitViews.Add(_tempRole->MyAni);
        _tempRole->MyAni->LuaPlayAniName("dj", true, 0);
    }
    if (skill->Action != "0") {
        CKQBattleLoop::Instance->StartShakes(*skill, hitViews);
    }
    for (const EffectChainList chain : _TabNextEffectId) {
        const auto lasting = TurnEffects::Current->AddThisTurn_Type(
            false, _Delay, false, _AktRoleId, _HitRoleId, _IsMianTar, chain, 0, 0);
        // The show of an instant skill has no buff, and no lasting effects either.
        for (const auto effect : lasting) {
            BuffTab->EffectShow.Add(effect);
        }
    }
}

float Atk_Show::SubTime() const {
    const float windUp = static_cast<float>(Action_Delay_Basics) / kFramesPerSecond;
    // Without a flight speed the distance does not matter and neither unit is read; a negative
    // wind-up counts as 0.
    if (Action_Delay_FlySpeed <= 0) {
        return std::max(windUp, 0.0f);
    }
    const float distance =
        glm::distance(_tempRole->MyAni->Owner().Position(), _AtkRole->MyAni->Owner().Position());
    const float speed = CBattleData::ALLScal * static_cast<float>(Action_Delay_FlySpeed);
    // A flight over 6 units at speed 3 after a wind-up of 0.5 seconds lands after 2.5 seconds.
    return std::abs(distance / speed) + windUp;
}

// Fills only the landing unit and the icon's fields; the applier, the effects and the delay stay
// as they are.
void Atk_Show::SetIcon(Unit& holder, const CKQSkill& skill, int turns, bool leavesAtOnce) {
    _tempRole = holder;
    _Truns = turns;
    _ShowToDel = leavesAtOnce;
    _IconName = skill.m_Icon;
    _BuffName = skill.m_Subtitle;
}

}  // namespace tactics
