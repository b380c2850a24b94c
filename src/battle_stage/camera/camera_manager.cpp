/*
 * Moves the fight camera between its normal and lowered places, fades units around an action and
 * computes framing positions. Init has to run first: it takes the main camera, finds the parts
 * beneath it and fixes the normal place that later moves return to. Fades work on the views of the
 * units in the running battle, where AtkHid marks a view that an action keeps from fading. Delayed
 * work runs in the manager's routines, while the moves themselves are tweens.
 */
#include "battle_stage/camera/camera_manager.h"

#include "battle_rules/constants.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/part_stroke.h"
#include "platform/assets/package.h"
#include "platform/core/number.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace tactics {
namespace {

const CKQBattleLoop& Battle() {
    if (!CKQBattleLoop::Instance) {
        throw Error("there is no battle state");
    }
    return *CKQBattleLoop::Instance;
}

/// The units of the battle in the order of their ids, with their views as the camera sees them.
std::vector<std::pair<Handle<Unit>, Handle<StageUnitView>>> ShownUnits() {
    // Handles are copied out, so callers change views while walking their own list and not the
    // battle's. Null units are dropped, but a unit without a stage view stays in with a null view,
    // which callers must test.
    std::vector<std::pair<Handle<Unit>, Handle<StageUnitView>>> shown;
    for (const auto& [id, unit] : Battle().AllRole.View()) {
        if (unit) {
            shown.emplace_back(unit, StageViewOf(unit->MyAni));
        }
    }
    return shown;
}

/// Index `number` - 1 of a table; anything outside it is an error.
float TableEntry(const Array<float>& table, int number) {
    // Numbers count from 1: in a table of three, 1 to 3 are valid, while 0 becomes -1 and fails.
    // WrapSub keeps the subtraction defined even for the smallest int.
    return table.At(WrapSub(number, 1));
}

}  // namespace

Ref<CameraParas> CameraParas::Instance() {
    // A reference to the shared slot, so the assignment below keeps the asset for later calls. A
    // failed load leaves the slot empty, and the next call tries again.
    Ref<CameraParas>& kept = Service<Ref<CameraParas>>();
    if (!kept) {
        kept = LoadResource<CameraParas>("CameraParas");
        if (!kept) {
            throw Error("there is no built-in settings asset \"CameraParas\"");
        }
    }
    return kept;
}

void CMgrCamera::OnWake() {
    BattleCamera::Current = this;
}

void CMgrCamera::OnDestroy() {
    // Another manager may have woken since and taken the slot; its registration must survive the
    // end of this one.
    if (BattleCamera::Current == this) {
        BattleCamera::Current = nullptr;
    }
}

Camera& CMgrCamera::Fight() const {
    if (!FightCamera) {
        throw Error("the camera manager has no fight camera: Init takes the scene's main camera");
    }
    return *FightCamera;
}

SceneObject& CMgrCamera::FightChild(int index) const {
    SceneObject& camera = Fight().Owner();
    if (index >= camera.ChildCount()) {
        throw Error("the fight camera has no child {}", index);
    }
    return *camera.Child(index);
}

void CMgrCamera::Init() {
    const Ref<CameraParas> paras = CameraParas::Instance();
    timeToEnemy = paras->timeToEnemy;
    timeToCharacter = paras->timeToCharacter;
    timeToDefault = paras->timeToDefault;
    timeStayOnCharacter = paras->timeStayOnCharacter;
    // Has to come before the first use of Fight or FightChild, which throw while no fight camera
    // is set.
    FightCamera = Camera::Main();
    Fight().Owner().KeepAcrossScenes();
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->Owner().Name() == "ExCamera") {
            ExCamera = camera;
            camera->Owner().KeepAcrossScenes();
            break;
        }
    }
    // This name differs from the one above only in case, and the two are separate cameras. When
    // either is absent its handle is left as it was, without an error.
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera->Owner().Name() == "EXCamera") {
            ExAnimationCamera = camera;
            camera->Owner().SetActive(false);
            camera->Owner().KeepAcrossScenes();
            break;
        }
    }
    BloomCamera = FightChild(2).GetComponent<Camera>();
    M_PartStroke = Fight().Owner().GetComponent<PartStroke>();
    SceneObject& flashHolder = FightChild(3);
    if (flashHolder.ChildCount() < 2) {
        throw Error("the fight camera's child 3 has no child 1 for the hit flash");
    }
    IMG_BeHitRed = flashHolder.Child(1)->GetComponent<Image>();
    Screen& screen = Service<Screen>();
    screen.orientation = ScreenOrientation::LandscapeLeft;
    screen.orientation = ScreenOrientation::AutoRotation;
    screen.autorotateToLandscape = true;
    screen.autorotateToPortrait = false;
    InitScene();
}

void CMgrCamera::InitScene() {
    // Builds the normal place from where the camera stands now, so this has to run before any pan
    // moves it. At 2400 by 1080 the ratio is about 2.2, and a camera at z -300 gets a normal z of
    // -400.
    const Vector2 screen = Service<Screen>().Size();
    const float ratio = screen.x / screen.y;
    SceneObject& camera = Fight().Owner();
    // Twenty-one, not 2.1: every phone takes the nearer place.
    CameraNomalPos = camera.Position();
    if (!(ratio > 21.0f)) {
        CameraNomalPos.z -= 100;
    }
    CameraDownPos = CameraNomalPos - Vector3(0, 10, 0);
    RightPos_x = Array<float>(List<float>{485, 393, 301, 209, 117, 25});
    camera.SetPosition(CameraNomalPos);
}

void CMgrCamera::SetDown() {
    TweenMove(Fight().Owner(), CameraDownPos, 0.4f);
}

void CMgrCamera::SetNomal() {
    TweenMove(Fight().Owner(), CameraNomalPos, 0.6f);
}

// The shake and the earlier move are killed first, as they would go on writing the same position.
// The target is absolute, so no leftover shake offset remains.
void CMgrCamera::ReCameraScale(float _BackTime) {
    Tw_CameraShake.Kill();
    Camera_Pos_Tween.Kill();
    Camera_Pos_Tween = TweenMove(Fight().Owner(), CameraNomalPos, _BackTime);
}

// Keeps the offset for EndPvpR to add back: (30, 5) takes local (0, 0, -400) to (-30, -5, -400)
// and back. EndPvpR counts from the camera's place at that moment, so this pan must be finished by
// then.
void CMgrCamera::StartPvpR(float _pos_x, float _pos_y, float _duration) {
    pos_x = _pos_x;
    pos_y = _pos_y;
    SceneObject& camera = Fight().Owner();
    TweenLocalMove(camera, camera.LocalPosition() - Vector3(_pos_x, _pos_y, 0), _duration);
}

void CMgrCamera::EndPvpR(float _duration) {
    SceneObject& camera = Fight().Owner();
    TweenLocalMove(camera, camera.LocalPosition() + Vector3(pos_x, pos_y, 0), _duration);
}

// Hiding marks the attacker and the listed enemies, then fades every view without a mark: with
// MyId 3 and enemyId {7}, unit 5 fades. A null enemyId marks MyId alone. Showing again reads the
// marks before clearing them.
void CMgrCamera::SetFade2(int MyId, Array<int> enemyId, bool hide) {
    const auto shown = ShownUnits();
    if (hide) {
        for (const auto& [unit, view] : shown) {
            if (view && (view->GameID == MyId || (enemyId && enemyId.Contains(view->GameID)))) {
                view->AtkHid = true;
            }
        }
        for (const auto& [unit, view] : shown) {
            if (view && !view->AtkHid) {
                view->SetFade(true, CBattleData::LookAt_HidTime, 1.0f);
            }
        }
        return;
    }
    for (const auto& [unit, view] : shown) {
        if (view && !view->IsWorldBoss && !view->AtkHid) {
            view->SetFade(false, CBattleData::LookAt_HidTime, 1.0f);
        }
    }
    for (const auto& [unit, view] : shown) {
        if (view) {
            view->AtkHid = false;
        }
    }
}

// Does in one walk what SetFade2 does with hide false.
void CMgrCamera::EndFades() {
    for (const auto& [unit, view] : ShownUnits()) {
        if (!view) {
            continue;
        }
        if (view->AtkHid) {
            view->AtkHid = false;
        } else if (!view->IsWorldBoss) {
            view->SetFade(false, CBattleData::LookAt_HidTime, 1.0f);
        }
    }
}

void CMgrCamera::BeHitSHow(Handle<Unit> role) {
    if (CKQBattleLoop::OnlyFightData) {
        return;
    }
    StageUnitView* view = StageViewOf(role->MyAni);
    if (!view) {
        throw Error("the unit has no view on the stage");
    }
    if (view->IsWorldBoss) {
        return;
    }
    view->EndGrey();
    view->SetFadeNoTime(false);
    view->AtkHid = false;
}

void CMgrCamera::CamerNormal(float _dealyTime, float time) {
    if (_dealyTime <= 0) {
        ActCamerNormal(time);
        return;
    }
    Coroutine_CamerNormal = StartRoutine(IeCamerNormal(_dealyTime, time));
}

Routine CMgrCamera::IeCamerNormal(float delay, float time) {
    co_await Seconds(delay);
    ActCamerNormal(time);
}

void CMgrCamera::ActCamerNormal(float time) {
    EndFades();
    Camera_Pos_Tween.Kill();
    SceneObject& camera = Fight().Owner();
    P2 = CameraNomalPos;
    // P1 would be the control point of a curved return, which nothing plays: it is left alone.
    const Vector3 from = camera.Position();
    const float shortest = Time::Scale() > 1.3f ? 0.4f : 0.25f;
    if (!(time < shortest)) {
        P0 = from;
    }
    const float turnedBy = camera.EulerAngles().y;
    // Angles just below 360 are as close to zero as small ones: 359.995 gives 0.005 and starts no
    // tween, while 350 gives 10 and turns back.
    const float fromZero = std::min(std::abs(turnedBy), std::abs(360 - turnedBy));
    if (fromZero >= 0.01f) {
        TweenRotate(camera, Vector3(0), time);
    }
}

// Needs a view whose PosXY holds two entries. The view is also kept in Sle_CAnimation, which
// CameraScale tests later. The attacker is added even when null, its target only when set, and a
// null list counts as empty.
CMgrCamera::CameraScale_Parameter CMgrCamera::CreatCameraScale_Parameter(
    float _delayTime, float _Time, Handle<StageUnitView> _CAnimation, CaeraMoveType type,
    float _Mb3d_x, float _End3d_X, int _endPosy, Handle<Unit> _AtkRole, Handle<Unit> /*_SleRole*/,
    Units _ListSleRoleS) {
    _Parameter = {};
    Sle_CAnimation = _CAnimation;
    Sle_Left = _CAnimation->thisisleft;
    Units selected;
    selected.Add(_AtkRole);
    if (_AtkRole && _AtkRole->m_SleRole) {
        selected.Add(_AtkRole->m_SleRole);
    }
    for (const Handle<Unit>& unit : _ListSleRoleS.OrEmpty()) {
        selected.Add(unit);
    }
    // Filled by position, so the values must follow the order of the fields in
    // CameraScale_Parameter.
    _Parameter = {_delayTime,
                  _Time,
                  _CAnimation->PosXY.At(0),
                  _CAnimation->PosXY.At(1),
                  _CAnimation->thisisleft,
                  type,
                  _endPosy,
                  _Mb3d_x,
                  _End3d_X,
                  selected,
                  _ListSleRoleS};
    return _Parameter;
}

void CMgrCamera::CameraScale(const CameraScale_Parameter& parameter) {
    // Tests the view of the last request created, not anything in the parameter passed in.
    if (Sle_CAnimation && Sle_CAnimation->IsWorldBoss) {
        return;
    }
    if (parameter._delayTime <= 0) {
        return;
    }
    Coroutine_CameraScale.Stop();
    Coroutine_CameraScale = StartRoutine(IeCameraScale(parameter._delayTime));
}

Routine CMgrCamera::IeCameraScale(float delay) {
    co_await Seconds(delay);
}

// The left side mirrors x: (true, 2, 1) gives (-393, -2, -350). The parameter pos_x hides the
// field of the same name.
Vector3 CMgrCamera::CameraLookAt(bool Isleft, int pos_x, int _end_y) const {
    const float x = TableEntry(RightPos_x, pos_x);
    return {Isleft ? -x : x, TableEntry(Pos_Both_Y, _end_y), TableEntry(Pos_Both_Z, _end_y)};
}

// The selected units only affect the range check; z is fixed. Distance 2 with _Mbx 10 and _end_y 0
// gives (150, 25, -500), and _end_y shifts x.
Vector3 CMgrCamera::CameraLookAtBoth(int distance, float _Mbx, float /*_End3d_X*/, int _end_y,
                                     Units _ListSleRoleS) const {
    int nearest = distance;
    for (const Handle<Unit>& unit : _ListSleRoleS.OrEmpty()) {
        if (unit && unit->PosY < nearest) {
            nearest = unit->PosY;
        }
    }
    TableEntry(Pos_Both_Z, nearest);  // the walk must stay within the table
    return {(_Mbx <= 0 ? -150.0f : 150.0f) + static_cast<float>(_end_y),
            TableEntry(Pos_Both_Y, distance), -500};
}

// A world boss in second place is framed by its figure and middle offsets. Otherwise each row
// between distance and the nearest selected unit takes 200 off z: distance 3 and nearest 1 give 50
// - 400 = -350.
Vector3 CMgrCamera::CameraLookAtEnd(int distance, float _hit_x, int _end_y, Units _ListSleRoleS,
                                    Units _ListAllrOle) const {
    const Handle<Unit> second = _ListAllrOle.At(1);
    if (const StageUnitView* boss = second ? StageViewOf(second->MyAni) : nullptr;
        boss && boss->IsWorldBoss) {
        const Vector3 figure = boss->FigurePosition();
        return {figure.x + boss->Mid_X, figure.y + boss->Mid_Y, -800};
    }
    int nearest = distance;
    for (const Handle<Unit>& unit : _ListSleRoleS.OrEmpty()) {
        if (unit) {
            nearest = std::min(nearest, unit->PosY);
        }
    }
    return {(_hit_x <= 0 ? -100.0f : 100.0f) + static_cast<float>(_end_y),
            TableEntry(Pos_Both_Y, distance),
            TableEntry(Pos_Both_Z, distance) - 200.0f * static_cast<float>(distance - nearest)};
}

// A camera return still waiting in CamerNormal is dropped too.
void CMgrCamera::ClearAll() {
    StopAllRoutines();
}

}  // namespace tactics
