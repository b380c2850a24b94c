/*
 * Plays the visible side of an attack: hit effects, the attacker's return, camera shakes and the
 * list of views to restore. The plain methods hand their work to the stage or the effect manager
 * at once, while the routines spread theirs over game time by waiting between steps.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace tactics {

Routine ReusableWait::Run() {
    co_await Begin();
}

void CKQBattleLoop::IeRecovery(float delaySeconds, Handle<Unit> mainTarget,
                               Units secondaryTargets) {
    const Handle<BattleStage> stage = BattleStage::Find();
    stage->Clear_delayRecovery(delaySeconds);
    // A copy, because adding the main target would otherwise grow the caller's own list.
    const Units targets = secondaryTargets.OrEmpty().Copy();
    targets.Add(mainTarget);
    for (const auto target : targets) {
        if (target && target->MyAni) {
            stage->AdddelayRecovery(target->MyAni);
        }
    }
}

// Clears the turn's normal effects, queues one per target and chain, then plays them together. Two
// chains on a main and two secondary targets make six entries. Throws when there is no effect
// manager.
void CKQBattleLoop::AddNorAtkEffect(Handle<Unit> tempAtkRole, float _realSpeed) {
    const Handle<TurnEffects> effects = TurnEffects::Current;
    if (!effects) {
        throw Error("there is no turn-effect manager to show the attack");
    }
    const Unit& attacker = *tempAtkRole;
    effects->ClearThisTurn_Normal();
    const EffectChains chains = attacker.m_List_AtkEffectId.OrEmpty().Copy();
    if (attacker.m_SleRole) {
        for (const EffectChainList& chain : chains) {
            effects->AddThisTurn_NolAtk(0, false, attacker.m_GameID, attacker.m_SleRole->m_GameID,
                                        true, chain, 0, 0, _realSpeed);
        }
    }
    for (const Handle<Unit>& target : attacker.m_SleSecondary.OrEmpty().Copy()) {
        for (const EffectChainList& chain : chains) {
            if (target) {
                effects->AddThisTurn_NolAtk(0, false, attacker.m_GameID, target->m_GameID, false,
                                            chain, 0, 0, _realSpeed);
            }
        }
    }
    effects->PlayThisTurn_Normal();
}

Routine CKQBattleLoop::IeAtkBack(Handle<Unit> unit) {
    const float seconds = unit->MyAni->AtkBackTime();
    unit->MyAni->AtkBack();
    // Holds the stun effects until the return has had its full time.
    co_await Seconds(seconds);
    TurnEffects::Current->PlayThisTurnEffectS_Vertigo();
}

void CKQBattleLoop::StartIeSHowShake_C(float, Array<float> delays, Array<float> durations,
                                       Array<int> strengths, Array<int> randomness, Array<float> x,
                                       Array<float> y, Array<float> z, Views hitViews, bool) {
    StartShakes({delays, durations, strengths, randomness, x, y, z}, hitViews);
}

void CKQBattleLoop::StartShakes(const ShakeSeries& shakes, Views hitViews) {
    StartRoutine(PlayShakes(shakes, hitViews));
}

// Takes its arguments by value because the routine outlives the call that starts it; references to
// a caller's temporary series would dangle after the first wait.
Routine CKQBattleLoop::PlayShakes(ShakeSeries shakes, Views hitViews) {
    if (BattleCamera::IsInTestMode()) {
        LogInfo("CMgrCamera.Instance.IsTestModl");
        BattleCamera::Get().CameraShake_C(0, 0, 0, 0, 0, 0, 0, hitViews);
        co_return;
    }
    const int steps = shakes.CommonSteps();
    const auto& [delays, durations, strengths, randomness, x, y, z] = shakes;
    for (int i = 0; i < steps; ++i) {
        // Each delay counts from the previous step: 0.5 and 0.2 shake at 0.5 and 0.7 seconds.
        co_await Seconds(delays.At(i));
        // No views are passed here, since the loop below makes them flinch itself.
        BattleCamera::Get().CameraShake_C(delays.At(i), durations.At(i), strengths.At(i),
                                          randomness.At(i), x.At(i), y.At(i), z.At(i), nullptr);
        for (const auto view : hitViews.OrEmpty()) {
            if (i == steps - 1) {
                view->HitNew();
            } else {
                view->HitNew2();
            }
        }
    }
}

}  // namespace tactics
