/*
 * Writes a unit's colour, active flags and transform straight onto its skeleton figure, HP panel
 * and scene object. SetFade only arms a fade; FadeStep then carries it forward by frame time until
 * IsFadeIng drops, and SetFadeNoTime and SetHid cancel it by clearing that flag. Showing and
 * hiding also go through SetUIActive, so that panel, shadow and buffs follow the figure. A world
 * boss ignores fades and hiding, and for a dead unit they leave the figure alone. SetPos
 * multiplies its anchors by facing and size, so both must be set before it runs.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "platform/core/number.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "presentation/unit_view/unit_view.h"

// How a unit looks and where it stands: tints, fades, hiding, anchors, size, facing, grid cells,
// its order badge and the turn strip.

namespace tactics {

void CAnimation::SetAlpha(float _a) {
    if (MyAnimation) {
        MyAnimation->color.a = _a;
    }
}

// Tints every body in MySkeltons as well as the main figure, while SetAlpha and the fades change
// only the main one.
void CAnimation::SetColor(float _r, float _g, float _b, float _a) {
    const Color color{_r, _g, _b, _a};
    if (MyAnimation) {
        MyAnimation->color = color;
    }
    for (const Handle<SkeletonAnimation>& body : MySkeltons.OrEmpty()) {
        if (body) {
            body->color = color;
        }
    }
}

void CAnimation::SetFade(bool _Hid, float _time, float _endFade) {
    if (IsWorldBoss) {
        return;
    }
    EndFade = _endFade;
    FadeToHid = _Hid;
    IsFadeIng = true;
    // Alpha per second for a whole 0 to 1 change: a _time of 0.5 gives 2, so a fade in that stops
    // at an _endFade of 0.7 is done after 0.35 s at normal time scale.
    FadeSpeed = 1 / _time;
    if (MyAnimation) {
        if (Dead) {
            return;
        }
        // The fade starts from full or zero alpha whatever the figure showed before, and any tint
        // goes back to white.
        MyAnimation->color = _Hid ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    }
    // The panel and shadow switch when the fade begins, not when it ends.
    if (!Dead) {
        SetUIActive(!_Hid);
    }
}

void CAnimation::FadeStep() {
    if (Dead || !IsFadeIng || !MyAnimation) {
        return;
    }
    // As content is tuned: the frame time is scaled already, and the scale applies once more.
    const float step = FadeSpeed * Time::Delta() * Time::Scale();
    const float a = MyAnimation->color.a;
    if (FadeToHid) {
        // Clamped so that alpha can't go below zero: with a step of 0.04, an alpha of 0.03 gives
        // -0.01, which is written as 0 and ends the fade. Fading out ignores EndFade, and the
        // figure stays active though invisible.
        const float next = a - step;
        MyAnimation->color = Color{1, 1, 1, next <= 0 ? 0 : next};
        IsFadeIng = next > 0;
    } else {
        const float next = a + step;
        MyAnimation->color = Color{1, 1, 1, next >= EndFade ? EndFade : next};
        IsFadeIng = next < EndFade;
    }
}

void CAnimation::SetFadeNoTime(bool _Hid) {
    if (IsWorldBoss) {
        return;
    }
    IsFadeIng = false;
    // Remembered for SetHid: while this is true, SetHid(false) leaves the unit hidden, and
    // SetFadeNoTime(false) has to lift it.
    ExHid = _Hid;
    if (MyAnimation && !Dead) {
        MyAnimation->Owner().SetActive(!_Hid);
        MyAnimation->color = Color{1, 1, 1, _Hid ? 0.0f : 1.0f};
    }
    if (DeadParent) {
        DeadParent->SetActive(!_Hid);
    }
    // Hiding also clears the UI of a dead unit, but showing brings it back only for a living one.
    if (_Hid) {
        SetUIActive(false);
    } else if (!Dead) {
        SetUIActive(true);
    }
}

// The weaker of the two instant switches: it changes active flags but neither ExHid nor the
// colour, so the figure comes back with the alpha it had.
void CAnimation::SetHid(bool _Hid) {
    if (IsWorldBoss) {
        return;
    }
    IsFadeIng = false;
    if (_Hid) {
        if (MyAnimation && !Dead) {
            MyAnimation->Owner().SetActive(false);
        }
        if (DeadParent) {
            DeadParent->SetActive(false);
        }
        SetUIActive(false);
        return;
    }
    if (ExHid) {
        return;
    }
    if (MyAnimation && !Dead) {
        MyAnimation->Owner().SetActive(true);
    }
    if (DeadParent && !DeadParent->IsActiveSelf()) {
        DeadParent->SetActive(true);
    }
    if (!Dead) {
        SetUIActive(true);
    }
}

void CAnimation::SetUIActive(bool _Act) {
    // The buffs are switched inside this check, so they change only when the panel and both its
    // roots exist. The shadow below doesn't depend on the panel.
    if (myHpUi && myHpUi->AllRoot && myHpUi->HpbarRoot) {
        myHpUi->HpbarRoot->SetActive(_Act);
        myHpUi->AllRoot->SetActive(_Act);
        myHpUi->Owner().SetActive(_Act);
        if (!IsWorldBoss && !Dead && BuffRoot) {
            BuffRoot->SetActive(_Act);
        }
    }
    if (footShadow) {
        footShadow->SetActive(_Act);
    }
    if (XLing) {
        for (const Handle<SceneObject>& child : Owner().Children()) {
            // Found by exact name, suffix included, among the direct children; only the first
            // match is switched.
            if (child->Name() == "xl_zhandouxuli(Clone)") {
                child->SetActive(_Act);
                break;
            }
        }
    }
}

// Reaches more than the HP bar: shadow and buffs go with it through SetUIActive.
void CAnimation::ShowHP(bool _IsShow) {
    if (!Dead) {
        SetUIActive(_IsShow);
    }
}

// True shows the panel and false hides it. Only the panel's own object is switched, not its roots,
// the shadow or the buffs.
void CAnimation::SetBossUIHid(bool _Act) {
    if (myHpUi) {
        myHpUi->Owner().SetActive(_Act);
    }
}

// _number is the brightness of all three channels: 0.5 gives a half-dark figure at alpha 0.7.
// EndGrey returns to opaque white, not to the colour from before.
void CAnimation::SetGrey(float _number) {
    SetUIActive(false);
    if (MyAnimation) {
        MyAnimation->color = Color{_number, _number, _number, 0.7f};
    }
}

void CAnimation::EndGrey() {
    SetUIActive(true);
    if (MyAnimation) {
        MyAnimation->color = Color{1, 1, 1, 1};
    }
}

void CAnimation::BecomeRed() {
    StartRoutine(IeBecomeRed());
}

Routine CAnimation::IeBecomeRed() {
    SetColor(1, 0, 0, 0.5f);
    // The second SetColor writes opaque white, so a tint or alpha set during this wait is lost.
    co_await Seconds(HitBlackStayTime);
    SetColor(1, 1, 1, 1);
}

void CAnimation::HideYMJDBody(Array<int> bodyIndex) {
    if (!bodyIndex || bodyIndex.Length() < 2 || !MySkeltons) {
        throw Error("HideYMJDBody needs two body indices");
    }
    // Only the first two entries are read, even from a longer array.
    for (int i = 0; i < 2; ++i) {
        const int index = bodyIndex.At(i);
        if (index < 0 || index >= MySkeltons.Length() || !MySkeltons.At(index)) {
            throw Error("the unit has no body {}", index);
        }
        MySkeltons.At(index)->Owner().SetActive(false);
    }
}

void CAnimation::SetPos(float _Down_X, float _Down_Y, float _Mid_X, float _Mid_Y, float _Top_X,
                        float _Top_Y) {
    const float f = GetFaceto() * Monster_Size;
    const float k = CKQBattleMgr::AllQ3dEffectScal;
    // Facing mirrors x and size widens it, while y takes only the effect scale. With facing -1,
    // size 1.5 and k 2, an authored offset of (10, 10) becomes (-30, 20).
    Down_X = f * _Down_X * k;
    Down_Y = k * _Down_Y;
    Mid_X = f * _Mid_X * k;
    Mid_Y = k * _Mid_Y;
    Top_X = f * _Top_X * k;
    Top_Y = k * _Top_Y;
    if (myHpUi && myHpUi->Owner().ChildCount() > 0) {
        const Handle<SceneObject> panel = myHpUi->Owner().Child(0);
        if (IsWorldBoss) {
            const Vector3 base = MyAnimation ? MyAnimation->Owner().Position() : Owner().Position();
            // The boss panel is placed in world space at the middle anchor. It reads Mid_Z, so
            // SetLaye has to run before SetPos.
            panel->SetPosition(base + Vector3(Mid_X, Mid_Y, Mid_Z));
            if (const Handle<Canvas> canvas = panel->GetComponent<Canvas>()) {
                canvas->sortingOrder = 10;
            }
        } else {
            // Other units carry the panel in local space, 22 below the top anchor: a Top_Y of 120
            // puts it at 98.
            panel->SetLocalPosition(Vector3(Top_X, Top_Y - 22, -1));
        }
    }
    if (myHpUi) {
        myHpUi->MyAni = Handle<UnitView>(this);
    }
    DeadParent = SceneObject::Create("DeadParent", Owner());
    DeadParent->SetLocalPosition(Vector3(0));
}

void CAnimation::SetLaye(int /*SetLay*/, float OffSetZ_Top, float OffSetZ_Mid, float OffSetZ_Down) {
    Top_Z = OffSetZ_Top;
    Mid_Z = OffSetZ_Mid;
    Down_Z = OffSetZ_Down;
}

// Multiplies the present scale instead of replacing it, and flips x each time: size 2 on (1, 1, 1)
// gives (-2, 2, 2), and a second call gives (4, 4, 4), while Monster_Size still holds 2.
void CAnimation::SetMonster_Size(float _Size) {
    Monster_Size = _Size;
    if (MyAnimation) {
        const Vector3 s = MyAnimation->Owner().LocalScale();
        MyAnimation->Owner().SetLocalScale(Vector3(-s.x * _Size, s.y * _Size, s.z * _Size));
    }
}

// Toggles the mirror on the transform, so a second call undoes it. GetFaceto reads the skeleton's
// own scaleX and doesn't see this flip.
void CAnimation::SetNpc_Reverse() {
    if (MyAnimation) {
        const Vector3 s = MyAnimation->Owner().LocalScale();
        MyAnimation->Owner().SetLocalScale(Vector3(-s.x, s.y, s.z));
    }
}

// Turns the skeleton only; anchors that SetPos worked out earlier keep the old facing.
void CAnimation::SetScaleX(float x) {
    if (IsWorldBoss || !MyAnimation) {
        return;
    }
    SetFacing(*MyAnimation, x);
}

float CAnimation::GetFaceto() {
    if (!MyAnimation) {
        return thisisleft ? 1 : -1;
    }
    // The skeleton may not be built yet, so it is built on first use. If that fails, the side
    // decides: 1 for left, -1 for right.
    if (!MyAnimation->IsValid()) {
        MyAnimation->Initialize(false);
    }
    return MyAnimation->IsValid() ? MyAnimation->GetSkeleton()->scaleX : (thisisleft ? 1 : -1);
}

void CAnimation::SetFacing(SkeletonAnimation& skeleton, float x) {
    if (!skeleton.IsValid()) {
        skeleton.Initialize(false);
    }
    if (skeleton.IsValid()) {
        skeleton.GetSkeleton()->scaleX = x;
    }
}

void CAnimation::ThisIsWorldBoss() {
    IsWorldBoss = true;
    // Walks a copy, so a change to bb while a billboard is being disabled can't upset the loop.
    for (const Handle<Billboard>& facing : bb.Copy()) {
        if (facing) {
            facing->SetEnabled(false);
        }
    }
}

void CAnimation::SetBossUI() {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return;
    }
    if (myHpUi) {
        myHpUi->Owner().Destroy();
    }
    const Handle<SceneObject> display = stage->GetGameObj("PrefabUI/RoleUIBoss");
    if (!display) {
        // The old panel is already destroyed, so the handle is cleared instead of being left on
        // it.
        myHpUi = nullptr;
        return;
    }
    display->SetParent(&Owner(), false);
    display->SetActive(true);
    myHpUi = display->GetComponent<CRoleUI>();
    if (myHpUi) {
        myHpUi->init(HP, MaxHP, thisisleft);
        myHpUi->MyAni = Handle<UnitView>(this);
    }
    // SetOrder returns early for a world boss, so the badge stays hidden once the boss flag is
    // set.
    if (MyorderObj) {
        MyorderObj->SetActive(false);
    }
}

void CAnimation::RecordBossPosAndRotation() {
    // Has to come first: the positions recorded below are those at the parent's origin.
    // RecoveryPos is in world space, CreateThisPos in local space.
    Owner().SetLocalPosition(Vector3(0));
    RecoveryPos = Owner().Position();
    RecoveryQua = Owner().Rotation();
    CreateThisPos = Owner().LocalPosition();
    deadPos = CreateThisPos;
}

Vector3 CAnimation::FigurePosition() const {
    return MyAnimation ? MyAnimation->Owner().Position() : Owner().Position();
}

Array<float> CAnimation::LuaGetPos(bool IsLeft, int posX, int PosY) {
    using M = CKQBattleMgr;
    const Vector3 origin = IsLeft ? Vector3(M::LOriginX, M::LOriginY, M::LOriginZ)
                                  : Vector3(M::ROriginX, M::ROriginY, M::ROriginZ);
    const Vector3 step = IsLeft ? Vector3(M::LIntervalX, M::LIntervalY, M::LIntervalZ)
                                : Vector3(M::RIntervalX, M::RIntervalY, M::RIntervalZ);
    const float s = IsLeft ? M::LOffset : -M::LOffset;
    // Cells count from 1, so cell (1, 1) is the origin itself. Each row also shifts x by LOffset,
    // the other way on the right: with origin x 100, step x 50 and LOffset 10, cell (3, 2) lies at
    // 210 on the left and 190 on the right.
    const float c = static_cast<float>(WrapSub(posX, 1));
    const float r = static_cast<float>(WrapSub(PosY, 1));
    return Array<float>(
        {origin.x + step.x * c + s * r, origin.y + step.y * r, origin.z + step.z * r});
}

// Uses the left grid whatever side the unit is on, and leaves RecoveryPos as it was, unlike
// XYSetPos2.
void CAnimation::XYSetPos(int posx, int posy) {
    if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
        Owner().SetPosition(stage->getPos(true, posx, posy));
    }
}

void CAnimation::XYSetPos2(int posx, int posy, int id, int occtype) {
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return;
    }
    Owner().SetPosition(stage->getPos(thisisleft, posx, posy));
    stage->SetPos2(posx, posy, id, occtype);
    // Read back after the move, so the recovery point is the new cell.
    RecoveryPos = Owner().Position();
    deadPos = RecoveryPos;
}

// Changes the battle data only; the view doesn't move.
void CAnimation::SetXY(int posx, int posy) {
    if (!roleData) {
        throw Error("the view has no battle data");
    }
    roleData->PosX = posx;
    roleData->PosY = posy;
}

void CAnimation::XYSetPos_Right(int posx, int posy, int id, int occtype) {
    Static_XYSetPos_Right(posx, posy, id, occtype);
}

void CAnimation::Static_XYSetPos_Right(int posx, int posy, int id, int occtype) {
    if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
        stage->SetPos_Right(posx, posy, id, occtype);
    }
}

void CAnimation::SetOrder(int _order, bool _isLeft, bool _isBig) {
    if (!MyOrder || !MyorderObj || IsWorldBoss) {
        return;
    }
    MyorderObj->SetActive(true);
    MyorderObj->SetLocalPosition(Vector3(0));
    MyOrder->SetOrder(_order, _isLeft, _isBig);
    if (MyOrder->BgImg) {
        MyOrder->BgImg->color = Color{1, 1, 1, 1};
    }
}

void CAnimation::HidOrder() {
    if (MyorderObj) {
        MyorderObj->SetActive(false);
    }
}

void CAnimation::SetUiOrderRootMove(float _posY) {
    if (!MyOrder || !MyOrder->Root) {
        return;
    }
    if (const Handle<RectTransform> rect = MyOrder->Root->GetComponent<RectTransform>()) {
        Vector2 position = rect->AnchoredPosition();
        position.y = _posY;
        rect->SetAnchoredPosition(position);
    }
}

namespace {

CUIupdate& Strip() {
    if (!CUIupdate::Instance) {
        throw Error("the battle has no turn strip");
    }
    return *CUIupdate::Instance;
}

}  // namespace

void CAnimation::ShowBigDrawing() {
    if (!roleData) {
        throw Error("the view has no battle data");
    }
    const Unit& unit = *roleData;
    Strip().ShowAtkName(unit.AtkName, unit.m_ID, unit.RoleName, unit.IsLeft, unit.AllAtkOrder);
}

void CAnimation::ShowNewOrderIcon(int index, Array<int> AtkOrder, Array<int> isCharged) {
    if (!AtkOrder || !isCharged || isCharged.Length() < AtkOrder.Length()) {
        throw Error("the charge flags must be as many as the order");
    }
    if (!CKQBattleLoop::Instance) {
        throw Error("no battle runs");
    }
    CUIupdate& strip = Strip();
    strip.ClearAllIcon();
    // Entries before index are skipped: index 2 in an order of five adds three icons, and an index
    // at or past the end leaves the strip cleared.
    for (int i = index; i < AtkOrder.Length(); ++i) {
        const Handle<Unit>* unit = CKQBattleLoop::Instance->AllRole.Find(AtkOrder.At(i));
        if (!unit || !*unit) {
            throw Error("no unit has the game id {}", AtkOrder.At(i));
        }
        // The last argument is inverted: it is true for a flag of 0.
        strip.AddIcon(AtkOrder.At(i), (*unit)->m_ID, (*unit)->IsLeft, isCharged.At(i) == 0);
    }
    strip.IconRank();
}

void CAnimation::NextIcon(int index, bool isFast) {
    Strip().NextIcon(index, isFast);
}

}  // namespace tactics
