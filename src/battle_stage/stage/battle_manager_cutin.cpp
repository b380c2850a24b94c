/*
 * Stages the EX cut-in and the screen effects around it: what is hidden, where the grabbed unit
 * goes and how it all comes back. Most unit requests come in two steps: Grab, DelayShow and
 * Clear_delayRecovery with AdddelayRecovery only store values on the stage, and RealGrab,
 * RealDelayShow and RealRecovery start a routine from them. The stored lists are shared, so a
 * routine reads what they hold after its wait, and it checks its handles again because units can
 * go in the meantime. The white flash and the darkened background are routines of their own,
 * independent of those steps.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/hud/head_up_display.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/animation/followers.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

constexpr std::string_view kNoEffect = "0";

// Throws rather than returning null, so callers can use the result directly; hiding or showing
// units outside a battle ends in this error.
const CKQBattleLoop& Battle() {
    if (!CKQBattleLoop::Instance) {
        throw Error("there is no battle state");
    }
    return *CKQBattleLoop::Instance;
}

/// The views of every unit of the battle, in the order of their ids.
std::vector<Handle<StageUnitView>> AllViews() {
    std::vector<Handle<StageUnitView>> views;
    for (const auto& [id, unit] : Battle().AllRole.View()) {
        // An empty entry and a unit without a stage view are both left out, so callers dereference
        // the handles without a check.
        if (StageUnitView* view = unit ? StageViewOf(unit->MyAni) : nullptr) {
            views.emplace_back(view);
        }
    }
    return views;
}

StageMovie& Movie() {
    StageMovie* movie = StageMovie::Current();
    if (!movie) {
        throw Error("there is no EX movie player");
    }
    return *movie;
}

/// The view of the right team's first unit when that is a world boss.
StageUnitView* RightWorldBoss() {
    const Units& right = Battle().Team(false);
    if (right.Count() == 0 || !right[0]) {
        return nullptr;
    }
    StageUnitView* view = StageViewOf(right[0]->MyAni);
    return view && view->IsWorldBoss ? view : nullptr;
}

void SetDisplayBars(bool shown) {
    for (const Handle<StageUnitView>& view : AllViews()) {
        // Only a display that is a CRoleUI has this bar; units with another display, or none, are
        // passed over.
        if (const Handle<CRoleUI> display = view->Display().As<CRoleUI>()) {
            shown ? display->SetShowHpBar() : display->SetHideHpBar();
        }
    }
}

// The billboard sits on the animation's object, not on the view's own. IeGrab switches it off
// before it resets that object's rotation, and IeRecovery switches it on again.
void SetBillboard(const StageUnitView& view, bool enabled) {
    if (view.MyAnimation) {
        if (const Handle<Billboard> billboard =
                view.MyAnimation->Owner().GetComponent<Billboard>()) {
            billboard->SetEnabled(enabled);
        }
    }
}

// Deactivates the display's whole object, where SetDisplayBars changes the HP bar alone.
void HideDisplayObject(const StageUnitView& view) {
    if (const Handle<UnitDisplay> display = view.Display()) {
        display->Owner().SetActive(false);
    }
}

// Touches alpha only, so the colour set before the tween stays. The two lambdas hold the sprite by
// reference, not by handle.
Tween TweenSpriteAlpha(SpriteRenderer& sprite, float end, float seconds) {
    return TweenValue(
        sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; },
        end, seconds);
}

}  // namespace

void CKQBattleMgr::SetExHideUI() {
    SetDisplayBars(false);
}

void CKQBattleMgr::SetExShowUI() {
    SetDisplayBars(true);
}

// Leaves the background and the units alone; New_SetBGHid and New_SetRoleUI hide those. ShowAll
// reverses the steps here except SetAllFloorHid.
void CKQBattleMgr::HidAll(const std::string& EffectName) {
    if (EffectName == kNoEffect) {
        return;
    }
    SetExHideUI();
    SetAllFloorHid();
    if (M_UIRoot) {
        M_UIRoot->SetActive(false);
    }
    if (StageUnitView* boss = RightWorldBoss()) {
        // The flag works as "shown": false on the way into the cut-in, true in ShowAll.
        boss->SetBossUIHid(false);
    }
}

void CKQBattleMgr::SetBGHid() {
    New_SetBGHid(Movie().CurrentEffectName());
}

void CKQBattleMgr::New_SetBGHid(const std::string& EffectName) {
    if (EffectName != kNoEffect && BGRoot) {
        BGRoot->SetActive(false);
    }
}

void CKQBattleMgr::SetRoleHid(Handle<StageUnitView> _go) {
    if (Movie().CurrentEffectName() == kNoEffect) {
        return;
    }
    // Every view is hidden first, `_go` included, and `_go` is then taken out again. With a null
    // `_go` all of them stay hidden.
    for (const Handle<StageUnitView>& view : AllViews()) {
        view->SetFadeNoTime(true);
        view->SetHid(true);
        view->SetFade(true, 0.1f, 1);
    }
    if (_go) {
        _go->SetHid(false);
        _go->SetFadeNoTime(false);
    }
}

// Does the work of SetRoleHid, but takes the effect name from the caller and so needs no movie
// player. It also switches off the display of `_go`.
void CKQBattleMgr::New_SetRoleUI(Handle<StageUnitView> _go, const std::string& EffectName) {
    if (EffectName == kNoEffect) {
        return;
    }
    for (const Handle<StageUnitView>& view : AllViews()) {
        view->SetFadeNoTime(true);
        view->SetHid(true);
        view->SetFade(true, 0.1f, 1);
    }
    if (_go) {
        _go->SetHid(false);
        _go->SetFadeNoTime(false);
        HideDisplayObject(*_go);
    }
}

// Takes no effect name, so it restores everything even after a cut-in that hid nothing. Without a
// battle state it throws at the first step, before anything is shown again.
void CKQBattleMgr::ShowAll() {
    SetExShowUI();
    if (MyCBG) {
        MyCBG->SetHidWG();
        MyCBG->SetColor(kWhite, 0.2f);
        MyCBG->SetShowWG();
    }
    if (M_UIRoot) {
        M_UIRoot->SetActive(true);
    }
    if (StageUnitView* boss = RightWorldBoss()) {
        boss->SetBossUIHid(true);
    }
    if (BGRoot) {
        BGRoot->SetActive(true);
    }
    for (const Handle<StageUnitView>& view : AllViews()) {
        view->SetFadeNoTime(false);
        view->SetHid(false);
        view->SetFade(false, 0.1f, 1);
    }
}

Routine CKQBattleMgr::IeShowAll(float _delay, Handle<SceneObject> /*_go*/) {
    co_await Seconds(_delay);
}

// Opens a new list and sets the one delay that all its views share; the overload below appends to
// that list. DelayShow(0.5, a), DelayShow(b) and then RealDelayShow show both a and b after 0.5 s.
void CKQBattleMgr::DelayShow(float _delay, Handle<StageUnitView> _go) {
    List_delayShow.Clear();
    DelayShow_delay = _delay;
    DelayShow(_go);
}

void CKQBattleMgr::DelayShow(Handle<StageUnitView> _go) {
    if (_go) {
        List_delayShow.Add(_go);
    }
}

void CKQBattleMgr::RealDelayShow() {
    // The first entry decides for the whole list: if it is a world boss or already gone, none of
    // the views is shown.
    if (List_delayShow.Count() > 0 && List_delayShow[0] && !List_delayShow[0]->IsWorldBoss) {
        StartRoutine(IeDelayShow(DelayShow_delay));
    }
}

Routine CKQBattleMgr::IeDelayShow(float delay) {
    co_await Seconds(delay);
    // The list is read after the wait, so a DelayShow made meanwhile changes who is shown. Walking
    // a copy keeps the loop independent of changes to the list.
    for (const Handle<StageUnitView>& view : List_delayShow.Copy()) {
        if (view) {
            view->Owner().SetActive(true);
            view->SetFadeNoTime(false);
            view->SetHid(false);
        }
    }
}

void CKQBattleMgr::Clear_delayRecovery(float _delayRecoveryTime) {
    List_delayRecovery.Clear();
    delayRecoveryTime = _delayRecoveryTime;
}

void CKQBattleMgr::AdddelayRecovery(Handle<UnitView> _go) {
    if (StageUnitView* view = StageViewOf(_go)) {
        List_delayRecovery.Add(view);
    }
}

// Does not empty the list: the views stay in it until the next Clear_delayRecovery, and IeGrab
// reads it as well.
void CKQBattleMgr::RealRecovery() {
    StartRoutine(IeRecovery(delayRecoveryTime));
}

Routine CKQBattleMgr::IeRecovery(float delay) {
    co_await Seconds(delay);
    for (const Handle<StageUnitView>& view : List_delayRecovery.OrEmpty().Copy()) {
        if (view) {
            view->SetHid(true);
            SetBillboard(*view, true);
            view->Recovery(0.1f, 1);
        }
    }
}

void CKQBattleMgr::Grab(float _delay, Handle<StageUnitView> _go, float _pos_x_, float _pos_y_,
                        float _time_) {
    // There is one slot for a request, so a second Grab before RealGrab replaces the first.
    Grab_delay = _delay;
    Grab_Go = _go;
    _pos_x = _pos_x_;
    _pos_y = _pos_y_;
    _time = _time_;
}

void CKQBattleMgr::RealGrab() {
    if (Grab_Go && !Grab_Go->IsWorldBoss) {
        // The values go in as arguments, so a later Grab does not disturb a routine that is
        // already waiting.
        StartRoutine(IeGrab(Grab_Go, Grab_delay, _pos_x, _pos_y));
    }
}

Routine CKQBattleMgr::IeGrab(Handle<StageUnitView> view, float delay, float x, float y) {
    // These two steps come before the wait, so the figure already stands unrotated while the delay
    // runs.
    SetBillboard(*view, false);
    if (view->MyAnimation) {
        view->MyAnimation->Owner().SetLocalRotation(Quaternion());
    }
    co_await Seconds(delay);
    // The unit may be torn down while the grab waits on the stage: there is nobody left to grab,
    // and failing here would raise an error out of the stage's routine that no one can catch.
    if (!view) {
        co_return;
    }
    SceneObject& object = view->Owner();
    // With a hit anchor the unit becomes its child, takes its place exactly, and the screen point
    // is ignored. Only without one does the code further down place the unit by percent.
    if (const Handle<SceneObject> anchor = Q3dEffHitPos) {
        object.SetParent(anchor, false);
        if (object.ChildCount() > 0) {
            const Handle<SceneObject> first = object.Child(0);
            if (first && first->Name() == "Watch_3D(Clone)") {
                first->SetActive(true);
                view->SetFadeNoTime(false);
            }
        }
        // Sets the mirror outright, whatever way the unit faced before; the branch without an
        // anchor turns it relative to its current side instead.
        object.SetLocalScale({Movie().NeedFlip() ? 1.0f : -1.0f, 1, 1});
        object.SetLocalRotation(Quaternion());
        object.SetLocalPosition(Vector3(0));
        // The views waiting for recovery are made visible for the cut-in; IeRecovery deals with
        // them afterwards.
        for (const Handle<StageUnitView>& recovered : List_delayRecovery.OrEmpty().Copy()) {
            if (recovered) {
                recovered->SetHid(false);
            }
        }
        if (view->BuffRoot) {
            view->BuffRoot->SetActive(false);
        }
        HideDisplayObject(*view);
        co_return;
    }
    // Both values near zero mean that no point was given, and the unit stays where it is. A point
    // such as (0, 50) still counts.
    if (x < 0.01f && y < 0.01f) {
        co_return;
    }
    if (Movie().NeedFlip()) {
        // Only the sign of the old scale survives: an x scale of -2 becomes 1, and 2 becomes -1.
        // The point is mirrored too, so 30 percent becomes 70.
        const float sign = object.LocalScale().x < 0 ? -1.0f : 1.0f;
        object.SetLocalScale({-sign, 1, 1});
        x = 100 - x;
    }
    const Vector2 screen = Service<Screen>().Size();
    screen_W = screen.x;
    screen_H = screen.y;
    const Handle<Camera> camera = CMgrCamera::Instance().FightCamera;
    if (!camera) {
        throw Error("there is no fight camera to place the grabbed unit by");
    }
    // On a 1920 by 1080 screen, 50 and 40 percent give the pixel (960, 432), taken at depth 100
    // from the camera. The unit then sits 235 units below that world point and keeps its own z.
    const Vector3 point = camera->ScreenToWorldPoint({screen_W * x / 100, screen_H * y / 100, 100});
    object.SetPosition({point.x, point.y - 235, object.Position().z});
}

void CKQBattleMgr::BlackScreen(float _DelayTime, float _InTime, float _ContinuedTime,
                               float _OutTime, int _EaseType) {
    StartRoutine(IeBlackScreen(_DelayTime, _InTime, _ContinuedTime, _OutTime, _EaseType));
}

// With delay 0, in 0.2, hold 0.5 and out 0.3, the white is full at 0.2 s, starts to fade at 0.7 s
// and is switched off at 1.0 s.
Routine CKQBattleMgr::IeBlackScreen(float delay, float in, float hold, float out, int ease) {
    co_await Seconds(delay);
    const Handle<SpriteRenderer> white = M_WhiteScene;
    if (!white) {
        throw Error("the stage has no white flash: init finds \"WhiteScene\"");
    }
    white->Owner().SetActive(true);
    // Starts from clear white, whatever alpha an earlier flash left behind.
    white->color = {1, 1, 1, 0};
    TweenSpriteAlpha(*white, 1, in);
    co_await Seconds(in + hold);
    if (!white) {
        co_return;
    }
    // The ease number shapes the fade-out alone.
    TweenSpriteAlpha(*white, 0, out).SetEase(static_cast<Ease>(ease));
    co_await Seconds(out);
    if (white) {
        white->Owner().SetActive(false);
    }
}

void CKQBattleMgr::SetBgColor(float _delayTime, float _BlackTime, float _ContinuedTime,
                              float _RecoveryTime) {
    StartRoutine(IeBgColor(_delayTime, _BlackTime, _ContinuedTime, _RecoveryTime));
}

// The hold counts from the start of the darkening, not from its end as in IeBlackScreen: darken
// 0.3 and hold 1 leave 0.7 s of full dark. The background is looked up again after each wait, as
// it may have been replaced or removed.
Routine CKQBattleMgr::IeBgColor(float delay, float darken, float hold, float recover) {
    co_await Seconds(delay);
    if (MyCBG) {
        MyCBG->SetColor(BlackColor, darken);
    }
    co_await Seconds(hold);
    if (MyCBG) {
        MyCBG->SetColor(kWhite, recover);
        MyCBG->SetShowWG();
    }
}

}  // namespace tactics
