/*
 * Runs a show from its delayed start to its end. LoadPrefab opens it, the phase handlers switch
 * between the machines and the portrait, and the HP methods apply the damage and show who fell.
 * With lhStage 1 the portrait comes before the attacker appears; otherwise the attacker strikes,
 * the portrait cuts in and the attack follows. The normal end, a skip and EndAfterFailure all go
 * through AttackAnimation_OnLeavePhase3, which tears the show down before it calls the scripts.
 */
#include <exception>

#include "frame/host/lua_host.h"
#include "frame/timers/timer_manager.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/tween/tweens.h"
#include "presentation/cutscene/show_drivers.h"
#include "presentation/cutscene/show_manager.h"

namespace tactics {
namespace {

constexpr float kDrainWidth = 286;
constexpr float kBarWidth = 292;
constexpr float kDrainHeight = 20;
constexpr float kDrainDelay = 0.2f;     // seconds before the drain bar turns red
constexpr float kDrainSeconds = 0.5f;   // of its fill running out
// The sum of the two times above, 0.2 + 0.5, so the bar leaves just as its fill runs out; change
// them together.
constexpr float kDrainLifetime = 0.7f;  // seconds after the hit until it leaves the screen

void SetActive(const Handle<SceneObject>& go, bool active) {
    if (go) {
        go->SetActive(active);
    }
}

/// A share of a bar's width, truncated; none of an empty maximum.
int Share(float part, float maximum, float width) {
    // The test avoids dividing by zero. Share(30, 100, 286) is 85.8, truncated to 85.
    return maximum > 0 ? ToInt(part / maximum * width) : 0;
}

}  // namespace

// Takes away both triggers, the signal's listeners and the timer, before it starts anything;
// HasInit then turns away a second call during the same show.
void GorvandelShowManager::LoadPrefab() {
    Delay_load->RemoveAllListeners();
    CMgrTimer::Instance().Cancel("DealyLoad");
    if (HasInit) {
        return;
    }
    HasInit = true;
    // The attacker stays hidden behind a portrait that plays first, and
    // AttackAnimation_OnLeavePhase2 switches it on.
    if (lhStage == 1) {
        SetActive(lhPos, true);
        SetActive(battleShow_uiRoot, false);
    } else {
        SetActive(m_GorvandelAttacker, true);
    }
}

void GorvandelShowManager::AttackAnimation_OnLeavePhase1() {
    if (fadeinAni) {
        fadeinAni->Restart();
    }
    if (UIAni) {
        UIAni->Play("root_startR");
    }
    // With the portrait already over, the defender comes in now. Otherwise the portrait plays
    // next, and the defender waits for AttackAnimation_OnLeavePhase2.
    if (lhStage == 1) {
        const bool lifts = IsDefFly && strikeType == StrikeType::PuTong;
        Owner().SetLocalPosition(lifts ? Vector3(0, 10, 0) : Vector3(0));
        if (gorvandelRival && rolePos2) {
            gorvandelRival->SetParent(rolePos2, false);
            // Zeroed after the change of parent, so the defender stands exactly on the anchor.
            gorvandelRival->SetLocalPosition(Vector3(0));
            gorvandelRival->SetActive(true);
        }
    } else {
        SetActive(lhPos, true);
        SetActive(battleShow_uiRoot, false);
    }
}

void GorvandelShowManager::AttackAnimation_OnLeavePhase2() {
    if (fadeinAni) {
        fadeinAni->Restart();
    }
    if (lhStage == 1) {
        SetActive(lhPos, false);
        SetActive(battleShow_uiRoot, true);
        SetActive(m_GorvandelAttacker, true);
        if (AttackAnimation && AttackAnimation->Animator) {
            AttackAnimation->Animator->Update(0);
        }
        return;
    }
    // Only when both machines fly is the whole show raised by 10; otherwise it goes back to zero.
    if (IsDefFly && IsAtkFly) {
        Owner().SetLocalPosition(Vector3(0, 10, 0));
        if (m_GorvandelAttacker) {
            m_GorvandelAttacker->SetLocalPosition(Vector3(0));
        }
    } else {
        Owner().SetLocalPosition(Vector3(0));
    }
    SetActive(lhPos, false);
    SetActive(battleShow_uiRoot, true);
    if (gorvandelRival && rolePos2) {
        gorvandelRival->SetParent(rolePos2, false);
        gorvandelRival->SetLocalPosition(Vector3(0));
        gorvandelRival->SetActive(true);
    }
    // The strike take ran before the portrait, so the attack take has to be started from here.
    if (AttackAnimation) {
        AttackAnimation->OnLeavePhase2AnimationEvent();
    }
}

void GorvandelShowManager::ReduceHpAnimation() {
    const Handle<Image> bar = isPlayer ? own_ReduceHp : enemy_ReduceHp;
    // Copied before ShowEndHp lowers it; the width and position below need the HP from before the
    // hit.
    const float cur = defcurMaxHp;
    const float dmg = static_cast<float>(defdmg);
    const float max = defMaxHp;
    // Capped at the HP that was left, so an overkill drains no more than the bar held: 50 damage
    // against 30 of 100 HP gives 85, not 143.
    const int width = Share(std::min(dmg, static_cast<float>(ToInt(cur))), max, kDrainWidth);
    if (bar) {
        bar->Rectangle().SetSizeDelta(Vector2(static_cast<float>(width), kDrainHeight));
        bar->color = kWhite;
        bar->SetFillAmount(1);
        bar->SetVerticesDirty();
    }
    // Runs even without a bar, because the damage is subtracted in here.
    ShowEndHp();
    if (!bar) {
        return;
    }
    const int rest = Share(std::max(cur - dmg, 0.0f), max, kBarWidth);
    const int half = width / 2;
    // 146 is half of kBarWidth, so x counts from the bar's centre. With 80 of 100 HP and 30
    // damage, width is 85, half 42 and rest 146, which puts x at 42 for isPlayer and at -42
    // otherwise.
    const int x = isPlayer ? rest + half - 146 : 146 - rest - half;
    bar->Owner().SetLocalPosition(Vector3(static_cast<float>(x), 0, 0));
    const Handle<SceneObject> owner = &bar->Owner();
    const int id = Owner().InstanceId();
    CMgrTimer::Instance().AddDelay(
        fmt::format("ReduceHpAnimCol{}", id), kDrainDelay,
        [bar] {
            // The bar may have been destroyed during the delay, hence the test here and in the
            // tween's two functions.
            if (!bar) {
                return;
            }
            bar->color = Color(1, 0, 0, 1);
            bar->SetVerticesDirty();
            TweenValue(
                *bar, [bar] { return bar ? bar->fillAmount : 0.0f; },
                [bar](float amount) {
                    if (bar) {
                        bar->SetFillAmount(amount);
                        bar->SetVerticesDirty();
                    }
                },
                0.0f, kDrainSeconds);
        },
        owner);
    CMgrTimer::Instance().AddDelay(
        fmt::format("ReduceHpAnimOff{}", id), kDrainLifetime,
        [owner] {
            if (owner) {
                // Moved far away and not switched off, so the next hit only has to set the
                // position again.
                owner->SetLocalPosition(Vector3(10000, 0, 0));
            }
        },
        owner);
}

// Each call subtracts the damage of both sides again, so it may run only once a hit. Clamping at 0
// lets BloodChange recognise a fallen side.
void GorvandelShowManager::ShowEndHp() {
    atkcurMaxHp = std::max(atkcurMaxHp - static_cast<float>(atkdmg), 0.0f);
    defcurMaxHp = std::max(defcurMaxHp - static_cast<float>(defdmg), 0.0f);
    RefreshHp();
}

void GorvandelShowManager::BloodChange() {
    // The defender's side is told last, so its label stays when both sides fall.
    if (atkcurMaxHp <= 0) {
        atkcurMaxHp = 0;
        isPlayer ? PlayerDead() : EnemyDead();
    }
    if (defcurMaxHp <= 0) {
        defcurMaxHp = 0;
        isPlayer ? EnemyDead() : PlayerDead();
    }
}

// Switches the other side's label off as well, so of two calls in a row the later one decides what
// is seen.
void GorvandelShowManager::PlayerDead() {
    SetActive(own_dead1s, true);
    SetActive(enemy_dead1s, false);
    if (UIAni) {
        UIAni->Play("R_lost");
    }
}

void GorvandelShowManager::EnemyDead() {
    SetActive(enemy_dead1s, true);
    SetActive(own_dead1s, false);
    if (UIAni) {
        UIAni->Play("L_lost");
    }
}

// Can run twice, since the handles of what it destroys are nulled and tested.
void GorvandelShowManager::Dispose() {
    HasInit = false;
    IsEnd = true;
    // A show torn down before its start must not start afterwards: its delayed start would play
    // a show whose UI and cameras are gone, and mark it as playing, so that no later show starts.
    CMgrTimer::Instance().Cancel("DealyLoad");
    Delay_load->RemoveAllListeners();
    if (battleShow_uiRoot) {
        battleShow_uiRoot->SetActive(false);
        battleShow_uiRoot->Destroy();
    }
    for (const Handle<SceneObject>& camera : {atk_camera, def_camera}) {
        if (camera) {
            camera->Destroy();
        }
    }
    battleShow_uiRoot = nullptr;
    own_TextHp = nullptr;
    atk_camera = nullptr;
    def_camera = nullptr;
    // These are the cached templates themselves, so they are hidden and not destroyed; a later
    // show can use them again.
    SetActive(m_GorvandelAttacker, false);
    SetActive(gorvandelRival, false);
    SetActive(lhGo, false);
    if (!IsCapitulate) {
        if (phase1Driver_) {
            phase1Driver_->OnLeavePhase1->RemoveListener(phase1Listener_);
            phase1Driver_->OnLeavePhase3->RemoveListener(phase3Listener_);
        }
        if (phase2Driver_) {
            phase2Driver_->OnLeavePhase2->RemoveListener(phase2Listener_);
        }
    }
}

void GorvandelShowManager::AttackAnimation_OnLeavePhase3() {
    Dispose();
    // Undoes the raise by 10 that a flying machine may have caused.
    Owner().SetLocalPosition(Vector3(0));
    // The scripts may start the next show from here; what follows restores this one's scene.
    const int endingIndex = atkIndex;
    const Ref<Scene> endingScene = curScene;
    const Handle<SceneObject> story = m_h1;
    const Handle<SceneObject> uiRoot = m_h2;
    CallFinish();
    // Uses the copies, because a show started inside CallFinish may already have overwritten
    // atkIndex.
    if (endingIndex == 1) {
        if (endingScene) {
            SetActiveScene(endingScene->Name(), true);
        }
        SetActive(story, true);
        SetActive(uiRoot, true);
    }
}

void GorvandelShowManager::SkipCutscene() {
    if (!HasInit) {
        return;
    }
    // Cleared before any script runs, so a second skip from inside a callback returns at once.
    HasInit = false;
    IsEnd = true;
    // Makes the end show the hidden scene and UI again, whatever the show string said.
    atkIndex = 1;
    // The end runs even when the skip event or the scripts' handler fails, so that the hidden
    // scene and UI come back and _OnFinish is called; the error still reaches the caller.
    std::exception_ptr failure;
    // An error in the skip event also passes over _OnSkip.
    try {
        RunSkipEvent();
        if (_OnSkip) {
            _OnSkip();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    AttackAnimation_OnLeavePhase3();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void GorvandelShowManager::RunSkipEvent() {
    if (const Ref<LuaState> lua = CMgrLua::Instance().luaEvn) {
        lua->DoString(skipEvent, "chunk");
    } else {
        LogWarning("剧情演出: 没有 Lua 环境, 跳过事件未发出");
    }
}

// Unlike SkipCutscene it doesn't test HasInit, so it also ends a show that fails before its
// delayed start, and it leaves _OnSkip uncalled.
void GorvandelShowManager::EndAfterFailure() {
    HasInit = false;
    IsEnd = true;
    atkIndex = 1;
    RunSkipEvent();
    AttackAnimation_OnLeavePhase3();
}

}  // namespace tactics
