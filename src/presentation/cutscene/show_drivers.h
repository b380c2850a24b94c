#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/events/signal.h"

namespace tactics {

/// Drives the attacking machine of a staged cut-scene: its clips call the handlers below by name,
/// and it passes the phases on to the show's manager through its events.
class AttackAnimation : public Component {
public:
    /// The animator on the same object, taken when the component is made.
    Handle<tactics::Animator> Animator;
    /// The defending machine.
    Handle<SceneObject> RivalGo;
    int Int_Strike = 2;
    int Int_Cut = 2;
    int Int_Attack = 1;
    /// Only 1 starts the strike take.
    int Int_ShowPhase = 1;
    SignalRef<> OnLeavePhase1 = New<Signal<>>();
    /// Never raised.
    SignalRef<> OnLeavePhase2 = New<Signal<>>();
    SignalRef<> OnLeavePhase3 = New<Signal<>>();

    void OnWake() override;
    void OnStart() override;

    void OnReadyLeavePhase1AnimationEvent() {}
    void OnLeavePhase1AnimationEvent() { Raise(OnLeavePhase1); }
    void OnLeavePhase2AnimationEvent();
    void OnHitAnimationEvent();
    void OnDamageAnimationEvent();
    void OnFadeOut();
    void OnLeavePhase3AnimationEvent() { Raise(OnLeavePhase3); }
};

/// Drives the pilot portrait of a staged cut-scene.
class LiHuiAnimation : public Component {
public:
    Handle<tactics::Animator> Animator;
    SignalRef<> OnLeavePhase2 = New<Signal<>>();

    void OnWake() override;

    void OnLeavePhase2AnimationEvent() { Raise(OnLeavePhase2); }
};

}  // namespace tactics
