/*
 * Hands out skill ids, copies a scene's entrance values to the class level, and manages the staged
 * shows. AddList wraps a clip, its show and its skill into one action, and Play_Dead_action later
 * unwraps the staged deaths, starts them and empties their list.
 */
#include "battle_rules/constants.h"

#include "battle_rules/arithmetic.h"
#include "battle_rules/expression.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/unit/unit.h"

namespace tactics {

// While a scene has this component, a value written to these class-level fields from elsewhere
// lasts only until the next step.
void CBattleData::OnStep() {
    flyintime = S_flyintime;
    fly_X_Right = S_fly_X_Right;
    fly_X_left = S_fly_X_left;
    fly_Y = S_fly_Y;
    fly_Line = S_fly_Line;
    S_ShuZi_Line = static_cast<int>(S_fly_Line);
}

int CBattleData::GetSkillGameId() {
    // Raised before it is returned, so a counter at 0 gives 1 as the first id.
    Raise(m_SkillGameIdCout, 1);
    return m_SkillGameIdCout;
}

float CBattleData::CalcByDataTable(std::string_view expression) {
    return EvaluateExpression(expression);
}

void CBattleData::ClearAllList() {
    for (const Shows* shows : {&List_Atk_Show, &List_Atk_Show_OwnBef, &List_Atk_Show_HitBef,
                               &List_Atk_Show_HitAft, &List_Atk_Show_OwnAft}) {
        shows->Clear();
    }
    for (const ShowActions* actions : {&List_Bef_action, &List_Bef_action_2, &List_Aft_action,
                                       &List_Aft_action_2, &List_Dead_action}) {
        actions->Clear();
    }
}

void CBattleData::AddList(Handle<Unit> unit, ShowActions actions, std::string clip, float seconds,
                          Ref<Atk_Show> show, Ref<CKQSkill> skill) {
    if (CKQBattleLoop::OnlyFightData) {
        return;
    }
    const auto staged = New<AniName_Atk_Show>();
    staged->AniName = std::move(clip);
    staged->AniTime = seconds;
    staged->AniSkill = std::move(skill);
    staged->List_Atk_Show.Add(std::move(show));
    const auto action = New<Akt_Show_action>();
    action->Role = std::move(unit);
    action->AniAndShow.Add(staged);
    actions.Add(action);
}

float CBattleData::Play_Dead_action() {
    if (List_Dead_action.IsEmpty()) {
        return -1;
    }
    // Starts at 0, so actions without clips return 0, which stays distinct from the -1 for an
    // empty list. The clips start together, so lengths of 1.2 and 0.8 give 1.2, not their sum.
    float longest = 0;
    for (const auto action : List_Dead_action) {
        for (const auto clip : action->AniAndShow.OrEmpty()) {
            action->Role->MyAni->LuaSetAni(0, clip->AniName, false);
            action->Role->BefDeadAniTime = clip->AniTime;
            longest = std::max(longest, clip->AniTime);
            for (const auto show : clip->List_Atk_Show) {
                show->Show_Ani(clip->AniSkill);
            }
        }
    }
    // Emptied so that a second call returns -1 instead of playing the deaths again.
    List_Dead_action.Clear();
    TurnEffects::Current->PlayThisTurn();
    TurnEffects::Current->ClearThisTurn();
    return longest;
}

}  // namespace tactics
