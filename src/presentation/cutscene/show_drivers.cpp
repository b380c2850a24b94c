/*
 * Turns events from the attacker's animation clips into further clips and into calls on the show
 * manager: a hit drains HP, damage checks for deaths, a fade-out restarts a tween. Each driver
 * looks up its animator on waking, and the attacker's handlers that play a clip on it test it
 * first.
 */
#include "presentation/cutscene/show_drivers.h"

#include "presentation/cutscene/show_manager.h"

namespace tactics {

void AttackAnimation::OnWake() {
    Animator = Owner().GetComponent<tactics::Animator>();
}

void AttackAnimation::OnStart() {
    if (Int_ShowPhase != 1 || !Animator) {
        return;
    }
    Animator->SetInteger("strike", Int_Strike);
    Animator->SetInteger("cut", Int_Cut);
    Animator->SetInteger("attack", Int_Attack);
    if (Int_Strike == 1) {
        Animator->Play("Take_Strike1");
    } else if (Int_Strike == 2) {
        Animator->Play("Take_Strike2");
    }
}

// Besides the clips, the manager's AttackAnimation_OnLeavePhase2 calls this when the portrait came
// between strike and attack.
void AttackAnimation::OnLeavePhase2AnimationEvent() {
    if (!Animator) {
        return;
    }
    if (Int_Attack == 1) {
        Animator->Play("Take_Attack1");
    } else if (Int_Attack == 2) {
        Animator->Play("Take_Attack2");
    }
}

void AttackAnimation::OnHitAnimationEvent() {
    if (!RivalGo) {
        return;
    }
    const Handle<tactics::Animator> rival = RivalGo->GetComponent<tactics::Animator>();
    GorvandelShowManager& manager = GorvandelShowManager::Instance();
    // ReduceHpAnimation also subtracts the damage, so with defdmg 0 this event changes no HP.
    if (rival && manager.defdmg > 0) {
        rival->Play("Take_Hit");
        manager.ReduceHpAnimation();
    }
}

void AttackAnimation::OnDamageAnimationEvent() {
    GorvandelShowManager::Instance().BloodChange();
}

void AttackAnimation::OnFadeOut() {
    if (const Handle<TweenAnimation> fade = GorvandelShowManager::Instance().fadeoutAni) {
        fade->Restart();
    }
}

void LiHuiAnimation::OnWake() {
    Animator = Owner().GetComponent<tactics::Animator>();
}

}  // namespace tactics
