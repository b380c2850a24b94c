/*
 * Prepares the show of an applied skill and files it where the playback will look for it.
 * StageShow fills the record, asks ClipSeconds whether the applier plays a clip, and if so lets
 * ListsFor choose the list of shows and the list of actions. The lists are static members of
 * CBattleData, shared by the whole battle.
 */
#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/snapshot.h"
#include "battle_rules/skills/moments.h"
#include "battle_rules/skills/skill_use.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

constexpr float kShortestClip = 0.0001f;

std::string NameOf(AtkShowType time) {
    constexpr const char* kNames[] = {"BefAtk", "Immediately", "AftAtk", "Synchronization",
                                      "OnDead"};
    const int code = static_cast<int>(time);
    // A code outside the table comes out as its number, so 7 gives "7".
    return code >= 0 && code < std::ssize(kNames) ? kNames[code] : std::to_string(code);
}

/// The length of the clip that the applier is to play with the skill; none if it plays none.
std::optional<float> ClipSeconds(const SkillUse& use) {
    const CKQSkill& skill = *use.skill;
    if (skill.Action.empty() || skill.Action == "0") {
        return std::nullopt;
    }
    LogWarning("{}没有11111找到动作时间{}", skill.m_Opportunity, NameOf(use.showTime));
    const float seconds = use.applier->MyAni->GetAniTime(skill.Action);
    // GetAniTime gives 0 for a clip that the figure lacks, so a length this small means there is
    // no clip to play.
    if (seconds < kShortestClip) {
        LogWarning("没有找到动作时间");
        return std::nullopt;
    }
    // A skill that answers a hit gets no clip when the unit held in m_SleCBattleRoleData is of the
    // Shooting type. Its show is still staged, only without an action.
    if (FiresAt(skill, kBeforeHit) || FiresAt(skill, kAfterHit)) {
        const Handle<Unit> attacker = CKQBattleLoop::Instance->m_SleCBattleRoleData;
        if (attacker && attacker->Casteranimation == Unit::CameraMoveType::Shooting) {
            LogWarning("如果是反击,并且攻击者是射击类型,不添加动作");
            return std::nullopt;
        }
    }
    return seconds;
}

/// Where a show with a clip goes, and where that clip goes.
std::pair<Shows, ShowActions> ListsFor(const CKQSkill& skill, AtkShowType time) {
    using Data = CBattleData;
    // The order of the tests matters. A support skill lands here whatever its time, and an AftAtk
    // skill that fires after a hit must be caught before the general AftAtk case below.
    if (skill.m_Opportunity == kOnSupport ||
        (time == AtkShowType::AftAtk && FiresAt(skill, kAfterHit))) {
        return {Data::List_Atk_Show_HitAft, Data::List_Aft_action};
    }
    if (time == AtkShowType::AftAtk) {
        return {Data::List_Atk_Show_OwnAft, Data::List_Aft_action_2};
    }
    // The same pattern before the attack: skills that fire before an attack are split off first,
    // and the remaining BefAtk shows go to the Hit list.
    if (time == AtkShowType::BefAtk && FiresAt(skill, kBeforeAttack)) {
        return {Data::List_Atk_Show_OwnBef, Data::List_Bef_action};
    }
    if (time == AtkShowType::BefAtk) {
        return {Data::List_Atk_Show_HitBef, Data::List_Bef_action_2};
    }
    // Reached by the remaining times, such as OnDead; the show joins the same list as those
    // without a clip.
    return {Data::List_Atk_Show, Data::List_Dead_action};
}

}  // namespace

// Needs an applier and a holder that both have a view, because the snapshot reads their displays.
// _AtkRole and _tempRole are left as the caller set them.
void StageShow(const SkillUse& use, const Ref<Atk_Show>& show) {
    show->_Delay = use.delay;
    show->_AktRoleId = use.applier->m_GameID;
    show->_HitRoleId = use.holder->m_GameID;
    show->_IsMianTar = use.isMainTarget;
    show->_TabNextEffectId = use.skill->m_List_ShowEffects;
    show->uidata = New<UI_Data>();
    // Takes the values at the moment of application. ShowHp is false here, so UI_Data::Show does
    // nothing until something turns it on.
    show->uidata->Init(*use.applier, *use.holder, false);

    const std::optional<float> seconds = ClipSeconds(use);
    if (!seconds) {
        // Without a clip the time of the show plays no part in the choice of list, and no action
        // is recorded.
        CBattleData::List_Atk_Show.Add(show);
        return;
    }
    if (use.skill->m_Opportunity == kOnSupport) {
        LogWarning("支援型追击添加到攻后");
    } else {
        // A support show still gets its clip through AddList below, but is not marked as bound to
        // it.
        show->IsBinding_Action = true;
    }
    const auto [shows, actions] = ListsFor(*use.skill, use.showTime);
    shows.Add(show);
    CBattleData::AddList(use.applier, actions, use.skill->Action, *seconds, show, use.skill);
}

}  // namespace tactics
