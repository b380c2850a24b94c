/*
 * Gives scripts one object, CKQUIMgr, through which they drive the chapter globe, interface
 * tweens, the floor's node lists and the unit panel. SetGlobe has to come before the other globe
 * calls, since it finds the objects and the camera they use. ClickGlobe then records the picked
 * marker, and SetLine draws toward it. Delays run as routines on the stage that Host returns, so
 * they need that stage to exist. A required object that is missing ends the call with an error
 * naming it, by way of Need.
 */
#include "battle_stage/globe/ui_bridge.h"

#include <cmath>

#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/floor/floor.h"
#include "battle_stage/hud/unit_panel.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/slider.h"

namespace tactics {
namespace {

/// The host of every timed step.
CKQBattleMgr& Host() {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        throw Error(
            "the battle screen's timed steps run on the stage on \"KQMgr\", which is missing");
    }
    return *stage;
}

// Turns a handle into a reference, or throws with `what` in the message, as in "there is no
// slider". The check holds for the moment of the call only, so a routine has to repeat it after a
// wait, as IeLine does.
template <class T>
T& Need(const Handle<T>& value, std::string_view what) {
    if (!value) {
        throw Error("there is no {}", what);
    }
    return *value;
}

// For objects the caller cannot do without; IeGlobeInit uses FindObject directly because it copes
// with a missing one.
Handle<SceneObject> NeedObject(std::string_view name) {
    const Handle<SceneObject> object = FindObject(name);
    if (!object) {
        throw Error("the scene has no object \"{}\"", name);
    }
    return object;
}

/// The anchored position with the local z.
Vector3 UIPosition(const RectTransform& rect) {
    const Vector2 anchored = rect.AnchoredPosition();
    return {anchored.x, anchored.y, rect.Owner().LocalPosition().z};
}

void SetUIPosition(RectTransform& rect, Vector3 position) {
    rect.SetAnchoredPosition({position.x, position.y});
    SceneObject& object = rect.Owner();
    // Read after the anchored position is set, so that writing it back with the new z does not
    // bring back the old x and y.
    Vector3 local = object.LocalPosition();
    local.z = position.z;
    object.SetLocalPosition(local);
}

// Both callbacks hold `rect` by reference, so it must exist whenever they are called.
Tween TweenUIPosition(RectTransform& rect, Vector3 end, float seconds) {
    return TweenValue(
        rect, [&rect] { return UIPosition(rect); },
        [&rect](Vector3 position) { SetUIPosition(rect, position); }, end, seconds);
}

// Searches depth first, without testing `parent` itself. If the children are A, which holds an X,
// and then another X, the result is the X inside A. Null when no name matches.
Handle<SceneObject> FindBelow(const SceneObject& parent, std::string_view name) {
    for (const Handle<SceneObject>& child : parent.Children()) {
        if (!child) {
            continue;
        }
        if (child->Name() == name) {
            return child;
        }
        if (const Handle<SceneObject> found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The maximum and its base drop to 1 together with the current value, so each unit stands at 1 of
// 1. Empty slots in the team are skipped.
void SetSideToOneHp(bool isLeft) {
    for (const Handle<Unit>& unit : CKQBattleLoop::Instance->Team(isLeft)) {
        if (unit) {
            unit->m_RealDef = 0;
            unit->m_Def = 0;
            unit->m_HP = 1;
            unit->m_HPmax = 1;
            unit->m_BaseHPmax = 1;
        }
    }
}

/// Activates `go` and scales it from `start` to `end`.
void StartScale(const Handle<SceneObject>& go, float seconds, int ease, Vector3 start, Vector3 end,
                bool destroys) {
    go->SetActive(true);
    go->SetLocalScale(start);
    // The number comes from the caller and is cast unchecked, so it must be the value of an Ease
    // enumerator.
    const Tween tween = TweenScale(*go, end, seconds).SetEase(static_cast<Ease>(ease));
    if (destroys) {
        // The callback keeps its own handle and tests it, because the object may have been
        // destroyed by other means before the tween ends.
        tween.OnComplete([go] {
            if (go) {
                go->Destroy();
            }
        });
    }
}

}  // namespace

// Looks the component up on first use and keeps it. A failed lookup is logged and not remembered,
// so the next call searches again; callers must expect null.
Handle<CKQUIMgr> CKQUIMgr::Instance() {
    if (!_Instance) {
        if (const Handle<SceneObject> object = FindObject("KQMgr")) {
            _Instance = object->GetComponent<CKQUIMgr>();
        }
    }
    if (!_Instance) {
        LogError("\"KQMgr\" has no CKQUIMgr: the battle screen cannot reach the scripts");
        return nullptr;
    }
    _Instance->Owner().KeepAcrossScenes();
    return _Instance;
}

// The template for CreatChapterGo comes from the stage, so a missing stage makes this throw and
// leaves ChapterPrefab unset.
void CKQUIMgr::OnStart() {
    FullScreenVideoPlayer = Owner().GetComponent<MoviePlayer>();
    ChapterPrefab = Host().GetResourecesGo("VFX/Prefab/UI_dituxuanqu");
}

void CKQUIMgr::OnStep() {
    // Outside a battle there are no teams: a switch set then waits for one, where reaching for
    // the teams would fail at every frame.
    if (!CKQBattleLoop::Instance) {
        return;
    }
    // Each switch is cleared once applied, so it works once per setting. With both set, the left
    // side is done in this frame and the right side in the next.
    if (SetLeftHpOne) {
        SetSideToOneHp(true);
        SetLeftHpOne = false;
    } else if (SetRightHpOne) {
        SetSideToOneHp(false);
        SetRightHpOne = false;
    }
}

// The outcome is not returned: CFloor::IsMapNodeInfoInit tells whether both sides were read. The
// text "1_2_3#4_5_6" gives two nodes, and both lists are emptied even if the new text is bad.
void CKQUIMgr::InitBattleMapNodePosList(const OptionalText& _str1, const OptionalText& _str2) {
    CFloor::InitFloorRootNode(_str1, _str2);
}

// The same as above for numbers already split: each inner array needs at least three, and further
// ones are ignored.
void CKQUIMgr::InitBattleMapNodePosList2(const Array<Array<float>>& _str1,
                                         const Array<Array<float>>& _str2) {
    CFloor::InitFloorRootNode2(_str1, _str2);
}

// Finds the globe's objects and shows its camera's picture in `_diQiu`. The image is checked
// first, so that a missing one changes nothing. GlobeRot_X is not found here but later, in
// IeGlobeInit.
void CKQUIMgr::SetGlobe(Handle<RawImage> _diQiu) {
    Need(_diQiu, "image to show the globe in");
    Globe = NeedObject("Terrestrial Globe (1)");
    GlobeRot = NeedObject("TerrestrialGlobeRot");
    GlobeCamera = NeedObject("Terrestrial Globe Camera")->GetComponent<Camera>();
    Need(GlobeCamera, "camera on \"Terrestrial Globe Camera\"");
    // A repeated call gives back the texture of the call before; this comes after the checks, so a
    // failed lookup leaves the old picture in place.
    if (Globe_TR) {
        Globe_TR->Release();
        Globe_TR = nullptr;
    }
    // The texture takes the screen's size as it is now and does not follow a later change of
    // resolution.
    const Vector2 screen = Service<Screen>().Size();
    Globe_TR = RenderTexture::Temporary(static_cast<int>(screen.x), static_cast<int>(screen.y));
    GlobeCamera->targetTexture = Globe_TR;
    _diQiu->texture = Globe_TR;
    globeInit_ = Host().StartRoutine(IeGlobeInit());
}

// Hangs the globe under its tilt pivot after 2.8 seconds. Until the pivot has been found,
// SetGlobe_X and SetGlobe_X_Dt throw, while SetGlobeRot_X does nothing.
Routine CKQUIMgr::IeGlobeInit() {
    co_await Seconds(2.8f);
    const Handle<SceneObject> globe = FindObject("Terrestrial Globe");
    GlobeRot_X = FindObject("GlobeRotX");
    if (!GlobeRot_X) {
        co_return;
    }
    if (globe) {
        globe->SetParent(GlobeRot_X, false);
        globe->SetLocalPosition(Vector3(0));
    }
    GlobeRot_X->SetLocalPosition({0.00208768f, 3.217212f, 0.000221946f});
}

// Stopping before the 2.8 seconds are over also means that GlobeRot_X is not looked up by that
// routine.
void CKQUIMgr::StopGlobeInit() {
    globeInit_.Stop();
}

// The marker is named `_id` because ClickGlobe reads the picked object's name back as the chapter
// number.
Handle<SceneObject> CKQUIMgr::CreatChapterGo(const std::string& _id, float _pos_x, float _pos_y,
                                             const LuaValue& /*_Chapter*/) {
    const SceneObject& prefab = Need(ChapterPrefab, "chapter marker template");
    SceneObject& parent = Need(GlobeRot, "globe: SetGlobe finds it");
    const Handle<SceneObject> marker = Instantiate(prefab, &parent, false);
    marker->SetName(_id);
    CKQBattleMgr& host = Host();
    host.SetLayer(marker, "BG");
    marker->SetLocalScale(Vector3(kMarkerScale));
    // `_pos_x` is the latitude and `_pos_y` the longitude, in degrees. With radius R, (0, 0) lands
    // at (0, 0, R), (0, 90) at (R, 0, 0) and (90, 0) at the top, (0, R, 0).
    const float lat = _pos_x * kRadiansPerDegree, lon = _pos_y * kRadiansPerDegree;
    marker->SetLocalPosition({kGlobeRadius * std::cos(lat) * std::sin(lon),
                              kGlobeRadius * std::sin(lat),
                              kGlobeRadius * std::cos(lat) * std::cos(lon)});
    // Comes after the placing, since the direction to GlobeRot depends on where the marker is.
    host.MyLookAt(marker, GlobeRot);
    return marker;
}

// Destroys every child of GlobeRot, whether or not CreatChapterGo made it.
void CKQUIMgr::ClearChapterGo() {
    for (const Handle<SceneObject>& child : Need(GlobeRot, "globe: SetGlobe finds it").Children()) {
        if (child) {
            child->Destroy();
        }
    }
}

// Returns the number in the name of the object under the pointer. "0" stands both for no hit and
// for a name that is no number.
std::string CKQUIMgr::ClickGlobe() {
    const Camera& camera = Need(GlobeCamera, "globe camera: SetGlobe finds it");
    const std::optional<RaycastHit> hit =
        Raycast(camera.ScreenPointToRay(Service<Input>().MousePosition()));
    if (!hit) {
        return "0";
    }
    // Set on any hit, even one whose name gives "0"; a miss keeps the earlier pick. IeLine reads
    // it as the line's target.
    SleGo = &hit->collider->Owner();
    return std::to_string(TryParseInt(SleGo->Name()).value_or(0));
}

void CKQUIMgr::SetLine(Handle<RectTransform> _LineImg, float _LineWidth, float _Start_X,
                       float _Start_Y, float _End_X, float _End_Y) {
    const Vector2 end{_End_X, _End_Y};
    // The distance is compared squared, so ends less than 0.00001 apart count as the same. An
    // earlier line to a different end is stopped before the new one starts.
    if (_SetLine && glm::dot(end - TempLinePOS, end - TempLinePOS) >= 1e-10f) {
        _SetLine.Stop();
    }
    _SetLine = Host().StartRoutine(IeLine(_LineImg, _LineWidth, {_Start_X, _Start_Y}, end));
}

// `end` is only stored for SetLine's comparison. The line really goes to the screen position of
// SleGo, read after the 0.45 second wait, so a marker must have been picked by then.
Routine CKQUIMgr::IeLine(Handle<RectTransform> line, float width, Vector2 start, Vector2 end) {
    TempLinePOS = end;
    Need(line, "line image").SetPivot({0, 1});
    co_await Seconds(0.45f);
    // Checked a second time because the image may have been destroyed during the wait.
    RectTransform& rect = Need(line, "line image");
    SceneObject& object = rect.Owner();
    object.SetActive(true);
    const Vector3 target = Need(GlobeCamera, "globe camera")
                               .WorldToScreenPoint(Need(SleGo, "picked marker").Position());
    const Vector2 d = Vector2(target.x, target.y) - start;
    const float length = glm::length(d);
    // The x scale is the length itself, which suits an image one unit wide. From (100, 100) to
    // (400, 500), d is (300, 400): the scale is 500 and the angle about 53 degrees.
    object.SetLocalScale({length, width, width});
    object.SetLocalRotation(AngleAxis(std::atan2(d.y, d.x) * kDegreesPerRadian, {0, 0, 1}));
    // With the pivot on the right edge and the position moved by d, growing the x scale from 0
    // extends the line from the target back toward the start.
    rect.SetPivot({1, 0});
    rect.SetAnchoredPosition(rect.AnchoredPosition() + d);
    object.SetLocalScale({0, width, width});
    TweenScale(object, Axis::X, length, 0.3f);
    co_await Seconds(0.3f);
    // Undoes the move and the pivot change together once the line is full length, so the image is
    // anchored at its start again.
    if (line) {
        line->SetAnchoredPosition(line->AnchoredPosition() - d);
        line->SetPivot({0, 1});
    }
}

// Turns to fixed angles rather than by an offset, so x and y go to 0 as well.
void CKQUIMgr::SetLookAt(float Look_Z, float FixedTime, int EaseType) {
    TweenLocalRotate(Need(Globe, "globe"), {0, 0, Look_Z}, FixedTime)
        .SetEase(static_cast<Ease>(EaseType));
}

// Rotates Globe and leaves GlobeCamera alone. The angles are absolute, and the globe's tweens
// started here are not kept for pausing.
void CKQUIMgr::SetGlobeCamera(float Look_X, float Look_Y, float Look_Z, float _time, int _ease) {
    TweenLocalRotate(Need(Globe, "globe"), {Look_X, Look_Y, Look_Z}, _time)
        .SetEase(static_cast<Ease>(_ease));
}

void CKQUIMgr::SetGlobe_Z(float _OffSet_Z) {
    SceneObject& globe = Need(Globe, "globe");
    globe.SetLocalEulerAngles(globe.LocalEulerAngles() + Vector3(0, 0, _OffSet_Z));
}

void CKQUIMgr::SetGlobe_Z_Dt(float _OffSet_Z, float _FixedTime) {
    SceneObject& globe = Need(Globe, "globe");
    // Two tweens must not drive the same rotation. The new end counts from the current angle, so
    // the rest of the old turn is dropped: a turn from 10 to 40 cut off at 25 by another 30 ends
    // at 55.
    Globe_Z_Dt.Pause();
    Globe_Z_Dt =
        TweenLocalRotate(globe, globe.LocalEulerAngles() + Vector3(0, 0, _OffSet_Z), _FixedTime)
            .SetEase(Ease::Linear);
}

void CKQUIMgr::SetGlobe_X(float _OffSet_X) {
    SceneObject& pivot = Need(GlobeRot_X, "globe tilt pivot \"GlobeRotX\"");
    // Multiplying on the right turns the pivot about its own x axis, without reading and rewriting
    // Euler angles.
    pivot.SetLocalRotation(pivot.LocalRotation() * AngleAxis(_OffSet_X, {1, 0, 0}));
}

void CKQUIMgr::SetGlobe_X_Dt(float _OffSet_X, float _FixedTime) {
    SceneObject& pivot = Need(GlobeRot_X, "globe tilt pivot \"GlobeRotX\"");
    Globe_X_Dt.Pause();
    Globe_X_Dt =
        TweenLocalRotate(pivot, pivot.LocalEulerAngles() + Vector3(_OffSet_X, 0, 0), _FixedTime)
            .SetEase(Ease::Linear);
}

// Goes to the angle `_RotX` itself, with y and z at 0, where SetGlobe_X and SetGlobe_X_Dt add to
// the present tilt.
void CKQUIMgr::SetGlobeRot_X(float _RotX, float _time) {
    if (GlobeRot_X) {
        TweenRotate(*GlobeRot_X, {_RotX, 0, 0}, _time);
    }
}

// The point is in the UI camera's screen space; its depth is dropped.
Vector2 CKQUIMgr::GetScenePos(Handle<SceneObject> go) {
    const Handle<Camera> camera = CMgrUI::Instance().GetUICamera();
    const Vector3 point =
        Need(camera, "UI camera").WorldToScreenPoint(Need(go, "object").Position());
    return {point.x, point.y};
}

int CKQUIMgr::GetScene_X() {
    return static_cast<int>(Service<Screen>().Size().x);
}

int CKQUIMgr::GetScene_Y() {
    return static_cast<int>(Service<Screen>().Size().y);
}

void CKQUIMgr::SetUIMove(Handle<RectTransform> _Rect, float _pos_x, float _pos_y, float _pos_z,
                         float _time, int EaseType, float _dealy) {
    RectTransform& rect = Need(_Rect, "rectangle");
    // The offset is added to the position at the time of the call and not after the delay. From
    // (10, 20, 0) an offset of (5, 0, 0) ends at (15, 20, 0), even if the rectangle moves while
    // waiting.
    TweenUIPosition(rect, UIPosition(rect) + Vector3(_pos_x, _pos_y, _pos_z), _time)
        .SetEase(static_cast<Ease>(EaseType))
        .SetDelay(_dealy);
}

// Takes the end position itself, where SetUIMove takes an offset.
void CKQUIMgr::SetUIMove_EndPos(Handle<RectTransform> _Rect, float _pos_x, float _pos_y,
                                float _pos_z, float _time, int EaseType, float _dealy) {
    TweenUIPosition(Need(_Rect, "rectangle"), {_pos_x, _pos_y, _pos_z}, _time)
        .SetEase(static_cast<Ease>(EaseType))
        .SetDelay(_dealy);
}

void CKQUIMgr::SetUIPos(Handle<RectTransform> _Rect, float x, float y, float z) {
    SetUIPosition(Need(_Rect, "rectangle"), {x, y, z});
}

void CKQUIMgr::SetUIPos_X(Handle<RectTransform> _Rect, float x) {
    RectTransform& rect = Need(_Rect, "rectangle");
    // Reads the whole position and writes it back with one part replaced, so y and z stay as they
    // are.
    Vector3 position = UIPosition(rect);
    position.x = x;
    SetUIPosition(rect, position);
}

void CKQUIMgr::SetUIPos_Y(Handle<RectTransform> _Rect, float y) {
    RectTransform& rect = Need(_Rect, "rectangle");
    Vector3 position = UIPosition(rect);
    position.y = y;
    SetUIPosition(rect, position);
}

void CKQUIMgr::SetGoLocalPosZero(Handle<SceneObject> go) {
    Need(go, "object").SetLocalPosition(Vector3(0));
}

void CKQUIMgr::CanvasGroupDofade(Handle<SceneObject> go, float StartAlpha, float EndAlpha,
                                 float time) {
    const Handle<CanvasGroup> group = Need(go, "object").GetComponent<CanvasGroup>();
    CanvasGroup& faded = Need(group, "canvas group");
    // The start alpha applies at once, so the fade does not begin from whatever value was there
    // before.
    faded.alpha = StartAlpha;
    TweenValue(
        faded, [&faded] { return faded.alpha; }, [&faded](float alpha) { faded.alpha = alpha; },
        EndAlpha, time);
}

// The flat form: z stays at 1 and the object is kept afterwards.
void CKQUIMgr::SetUIDoScale(Handle<SceneObject> go, float _dealy, float _time, int type,
                            float _Start_X, float _Start_Y, float _End_X, float _End_Y) {
    SetUIDoScaleXYZ(go, _dealy, _time, type, _Start_X, _Start_Y, 1, _End_X, _End_Y, 1, false);
}

void CKQUIMgr::SetUIDoScaleXYZ(Handle<SceneObject> go, float _dealy, float _time, int type,
                               float _Start_X, float _Start_Y, float _Start_Z, float _End_X,
                               float _End_Y, float _End_Z, bool isDestory) {
    // Checked before the delay is considered, so a missing object is reported to the caller and
    // not later from inside the routine.
    Need(go, "object");
    const Vector3 start{_Start_X, _Start_Y, _Start_Z}, end{_End_X, _End_Y, _End_Z};
    if (_dealy <= 0) {
        StartScale(go, _time, type, start, end, isDestory);
    } else {
        // Until the delay is over the object is neither activated nor set to the start scale; it
        // stays as it was.
        Host().StartRoutine(IeUIDoScale(go, _dealy, _time, type, start, end, isDestory));
    }
}

Routine CKQUIMgr::IeUIDoScale(Handle<SceneObject> go, float delay, float seconds, int ease,
                              Vector3 start, Vector3 end, bool destroys) {
    co_await Seconds(delay);
    // An object destroyed during the delay is no error here: the step is dropped.
    if (go) {
        StartScale(go, seconds, ease, start, end, destroys);
    }
}

void CKQUIMgr::SetDelayHid(Handle<SceneObject> go, float delay) {
    Host().StartRoutine(IeSetActive(Need(go, "object"), delay, false));
}

// Hides the object at once and shows it after the delay. The wait runs on the stage because the
// object itself is inactive meanwhile.
void CKQUIMgr::SetDelayShow(Handle<SceneObject> go, float delay) {
    Need(go, "object").SetActive(false);
    Host().StartRoutine(IeSetActive(go, delay, true));
}

Routine CKQUIMgr::IeSetActive(Handle<SceneObject> go, float delay, bool active) {
    co_await Seconds(delay);
    if (go) {
        go->SetActive(active);
    }
}

// Fades the object's image out and destroys the object when the fade ends. A `t` of 0 or less does
// nothing at all, so the object then stays.
void CKQUIMgr::DelayDoFade(float t, Handle<RectTransform> rect) {
    if (t <= 0) {
        return;
    }
    SceneObject& object = Need(rect, "rectangle").Owner();
    if (const Handle<Image> image = object.GetComponent<Image>()) {
        Image& faded = *image;
        TweenValue(
            faded, [&faded] { return faded.color.a; },
            [&faded](float alpha) { faded.color.a = alpha; }, 0.0f, t);
    }
    // Outside the image check: an object without an Image is destroyed after `t` too, just without
    // a fade.
    object.Destroy(t);
}

Handle<SceneObject> CKQUIMgr::GetSunUseName(Handle<SceneObject> _Go, const std::string& _Name) {
    return FindBelow(Need(_Go, "object"), _Name);
}

// The copy is active and at scale 1 whatever the original's state, and it has the same name, so a
// search by name such as GetSunUseName finds it as it would the original.
Handle<SceneObject> CKQUIMgr::CreatGo(Handle<SceneObject> go, Handle<SceneObject> parent) {
    const SceneObject& original = Need(go, "object to copy");
    const Handle<SceneObject> copy = Instantiate(original, parent, false);
    copy->SetLocalScale(Vector3(1));
    copy->SetActive(true);
    copy->SetName(original.Name());
    return copy;
}

void CKQUIMgr::LuaAddListening(const LuaFunction& sliderListening, Handle<SceneObject> sliderGo) {
    const Handle<Slider> slider = Need(sliderGo, "slider object").GetComponent<Slider>();
    // The listener holds its own copy of the script function, as the parameter is gone once this
    // method returns. Each call adds a listener, and none is removed here.
    Need(slider, "slider").onValueChanged->AddListener([sliderListening](float value) {
        sliderListening(value);
    });
}

// The callbacks set here and in the next four methods are class-level members of UnitPanel, so
// there is one of each for all panels and a later call replaces the earlier one.
void CKQUIMgr::SetFuc_UpdataTopValue(
    std::function<void(int, int, int, float, float, float, float)> _fuc) {
    UnitPanel::m_LuaFunction_UpdataTopValue = std::move(_fuc);
}

void CKQUIMgr::SetFuc_UpdataTopValue_Base(
    std::function<void(int, Array<std::string>, Array<int>, Array<int>, int)> _fuc) {
    UnitPanel::m_LuaFunction_UpdataTopValue_Base = std::move(_fuc);
}

void CKQUIMgr::SetFuc_TopIconAdd(std::function<void(int, std::string, int)> _fuc) {
    UnitPanel::m_LuaFunction_TopIconAdd = std::move(_fuc);
}

void CKQUIMgr::SetFuc_TopIconDel(std::function<void(int)> _fuc) {
    UnitPanel::m_LuaFunction_TopIconDel = std::move(_fuc);
}

void CKQUIMgr::SetFuc_IconTime(std::function<void()> _fuc) {
    UnitPanel::m_LuaFunction_IconTime = std::move(_fuc);
}

void CKQUIMgr::UpdataTopValue(int _HP, int _HPMAX, int _AtkOrSup, float _Def, float _Cirt,
                              float _CirtDmg, float _Agi) {
    UnitPanel::UpdataTopValue(_HP, _HPMAX, _AtkOrSup, _Def, _Cirt, _CirtDmg, _Agi);
}

void CKQUIMgr::UpdataTopValue_AtkOrSup_Base(int _AtkOrSup_Base, Array<std::string> _List_BuffName,
                                            Array<int> _List_Turn, Array<int> _List_TopIndex,
                                            int _Len) {
    UnitPanel::UpdataTopValue_AtkOrSup_Base(_AtkOrSup_Base, std::move(_List_BuffName),
                                            std::move(_List_Turn), std::move(_List_TopIndex), _Len);
}

void CKQUIMgr::TopIconAdd(int _Index, const std::string& _IconName, int _Turn) {
    UnitPanel::TopIconAdd(_Index, _IconName, _Turn);
}

void CKQUIMgr::TopIconDel(int _Index) {
    UnitPanel::TopIconDel(_Index);
}

void CKQUIMgr::IconTime() {
    UnitPanel::IconTime();
}

// Moves the selection mark to the unit with this id. The old mark is cleared first, so an id that
// matches nobody leaves no unit marked.
void CKQUIMgr::SetUiTop(int _GameId) {
    if (LastRoleUI) {
        LastRoleUI->IsSleUp = false;
    }
    if (!CKQBattleLoop::Instance) {
        throw Error("there is no battle state");
    }
    for (const auto& [id, unit] : CKQBattleLoop::Instance->AllRole.View()) {
        // Matches on the unit's m_GameID and not on the dictionary's key.
        if (!unit || unit->m_GameID != _GameId) {
            continue;
        }
        // Null when the unit has no view or its display is not a CRoleUI; the search still ends at
        // this unit.
        LastRoleUI = unit->MyAni ? unit->MyAni->Display().As<CRoleUI>() : nullptr;
        if (LastRoleUI) {
            LastRoleUI->IsSleUp = true;
            LastRoleUI->UpdataTop_First();
        }
        return;
    }
}

}  // namespace tactics
