/*
 * Moves a unit through one battle action, from planning its approach to putting it back on its own
 * spot. GetFlyTime must run first: it picks the stopping point, fills the two parallel step lists
 * and sets Have_AtkMove. StartBefAtkFly then plays those steps, and AtkBackTime and AtkBack read
 * Have_AtkMove to decide whether there is a way back to cover. Long moves may run as a sine hop
 * whose state BeginHop prepares and UpdataMove advances; the others are tweens. Waits are
 * routines, and those that a later event must cut short are kept in handles such as attack_ and
 * hit_.
 */
#include <cmath>

#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/stage/battle_manager.h"
#include "battle_stage/turn_strip/turn_strip.h"
#include "frame/sound/sound_manager.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "presentation/effects/turn_effects.h"
#include "presentation/unit_view/unit_view.h"

// One action on the stage: the approach, the attack, hit reactions, timed shakes and the return.

namespace tactics {

namespace {

// Zero counts as positive, so the result is +1 or -1 and can be compared directly with GetFaceto.
// A goal at the same x is therefore treated as lying to the right.
float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

// In world units along x. A shorter move runs as a tween; one of exactly 300 may already hop.
constexpr float kLongMove = 300;

}  // namespace

// Plans the approach and returns its length in seconds without moving the unit, though it may turn
// the figure. A result of 0 means there is no approach to wait for, and -1 means the unit targets
// itself.
float CAnimation::GetFlyTime(Handle<CAnimation> tempAtkRoleAni, Handle<CAnimation> _SleRoleAni) {
    if (!MyAnimation) {
        return 0;
    }
    if (!tempAtkRoleAni || !_SleRoleAni || !tempAtkRoleAni->roleData || !_SleRoleAni->roleData) {
        throw Error("GetFlyTime needs two views with battle data");
    }
    const Unit& attacker = *tempAtkRoleAni->roleData;
    const Unit& target = *_SleRoleAni->roleData;
    // The plan turns the figure itself, a world boss's too.
    const auto turn = [this] { SetFacing(*MyAnimation, -GetFaceto()); };
    if (&attacker == &target) {
        return -1;
    }
    // The stopping column is the outermost one among the target and the secondary targets whose
    // PosY is not above the target's. With the target in column 2 and secondaries in 1 and 3,
    // Attackmode 2 gives 1 and the other modes give 3.
    int column = target.PosX;
    for (const Handle<Unit>& other : attacker.m_SleSecondary.OrEmpty().Copy()) {
        if (!other || other->PosY > target.PosY) {
            continue;
        }
        column = attacker.Attackmode == 2 ? std::min(column, other->PosX)
                                          : std::max(column, other->PosX);
    }
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return 0;
    }
    const Vector3 p = stage->getPos(target.IsLeft, column, target.PosY);
    // Cleared before the early exits below, so that an attack made on the spot is not followed by
    // a walk back.
    Have_AtkMove = false;
    My_AtkMode =
        attacker.Attackmode == 2 && !_SleRoleAni->IsWorldBoss ? AtkMode::Backstab : AtkMode::Rush;
    attack_.Stop();
    if (thisisleft != target.IsLeft) {
        My_AtkTarType = AtkTarType::Enemy;
    } else {
        My_AtkTarType = AtkTarType::Our;
        if (PosXY && PosXY.Length() >= 2 && PosXY.At(0) == column && PosXY.At(1) == target.PosY) {
            return 0;
        }
    }
    const Vector3 here = Owner().Position();
    const float c = attacker.Attackdistance * CKQBattleMgr::AllQ3dEffectScal;
    const float d = std::abs(here.x - p.x);
    const float s = Sign(p.x - here.x);
    const float f = GetFaceto();
    // Sharing the target's PosY skips the distance test below, so such a unit is not held in place
    // by it. Tandem counts as ahead further down.
    if (PosXY && PosXY.Length() >= 2 && target.PosY == PosXY.At(1)) {
        My_TarPos = TarPos::Tandem;
    } else {
        // Since d is never negative, this can hold only when c is negative: with c = -300 it is
        // true for a target column nearer than 300 units. The three cases inside then attack from
        // where the unit stands, the last one after turning round.
        if (d < -c) {
            if (attacker.Attackmode == 0 && My_AtkTarType == AtkTarType::Enemy) {
                My_TarPos = TarPos::Situ;
                return 0;
            }
            if (attacker.Attackmode == 2 && My_AtkTarType == AtkTarType::Our && s == f) {
                My_TarPos = TarPos::Situ;
                return 0;
            }
            if (attacker.Attackmode == 0 && My_AtkTarType == AtkTarType::Our && s != f) {
                turn();
                My_TarPos = TarPos::Situ;
                return 0;
            }
        }
        My_TarPos = s == f ? TarPos::Front : TarPos::Back;
    }
    // NULL_ marks that there is no camera framing yet; IEBefAtk tests for it before it moves the
    // camera.
    _CameraScale_Parameter._type = CMgrCamera::CaeraMoveType::NULL_;
    // The side of the target on which to stop. With p.x = 500 and c = -100, a rush stops at 400
    // for a left target and at 600 for a right one; a backstab swaps the two.
    const bool plus = target.IsLeft == (My_AtkMode == AtkMode::Rush);
    m_mbV = Vector3(plus ? p.x + c : p.x - c, p.y, p.z - 5);
    List_NameBefAtk.Clear();
    List_TimeBefAtk.Clear();
    const bool ahead = My_TarPos != TarPos::Back;
    bool plan = true;
    // An enemy behind the unit gets no approach at all, while a unit of the same side that lies
    // behind is reached after turning round. m_mirrorOnend asks IEBefAtk to flip the figure on
    // arrival.
    if (My_AtkTarType == AtkTarType::Enemy) {
        plan = ahead;
        m_mirrorOnend = ahead && My_AtkMode == AtkMode::Backstab;
    } else if (My_AtkMode == AtkMode::Rush) {
        if (!ahead) {
            turn();
        }
        m_mirrorOnend = ahead;
    } else {
        if (!ahead) {
            turn();
        }
        m_mirrorOnend = !ahead;
    }
    if (!plan) {
        m_mirrorOnend = false;
        return 0;
    }
    Have_AtkMove = true;
    const float start = Clip("pd-0");
    // The second step lasts exactly as long as the travel. A distance of 1200 at a Fly_Speed of
    // 3000 takes 0.4 s, and with a pd-0 clip of 0.2 s the method returns 0.6.
    Move_Lengt = glm::length(m_mbV - here);
    MoveNeedTime = Move_Lengt / Fly_Speed;
    List_NameBefAtk.Add("pd-0");
    List_TimeBefAtk.Add(start);
    List_NameBefAtk.Add("pd-1");
    List_TimeBefAtk.Add(MoveNeedTime);
    _CameraScale_Parameter = CMgrCamera::Instance().CreatCameraScale_Parameter(
        0, start, Handle<StageUnitView>(this), CMgrCamera::CaeraMoveType::LookAtBoth, m_mbV.x, p.x,
        target.PosY, tempAtkRoleAni->roleData, _SleRoleAni->roleData, attacker.m_SleSecondary);
    return start + MoveNeedTime;
}

void CAnimation::StartBefAtkFly() {
    StartRoutine(IEBefAtk());
}

// Plays the steps that GetFlyTime stored, reading the lists and m_mbV afresh after each wait. Both
// counts are checked because the lists are indexed together.
Routine CAnimation::IEBefAtk() {
    const int steps = List_NameBefAtk.Count();
    for (int i = 0; i < steps && i < List_TimeBefAtk.Count(); ++i) {
        const std::string name = List_NameBefAtk[i];
        const float seconds = List_TimeBefAtk[i];
        // Once the attack clip is showing, a step neither changes the clip nor starts the move,
        // but its time is still waited out, so the total length stays the same.
        if (LastAniName != OptionalText("gj") && LastAniName != OptionalText("gj-1")) {
            if (name == "pd-1") {
                if (_CameraScale_Parameter._type != CMgrCamera::CaeraMoveType::NULL_) {
                    CMgrCamera::CameraScale_Parameter framing = _CameraScale_Parameter;
                    // The camera gets nine tenths of the travel time, so it settles before the
                    // unit arrives: 0.36 s for a move of 0.4 s.
                    framing._time = 0.9f * seconds;
                    CMgrCamera::Instance().CameraScale(framing);
                }
                IEForwardDOMOVE(m_mbV);
            }
            RealStataAni(name, false);
        }
        co_await Seconds(seconds);
    }
    if (m_mirrorOnend) {
        SetScaleX(-GetFaceto());
    }
}

void CAnimation::IEForwardDOMOVE(Vector3 mbV) {
    const float dx = mbV.x - Owner().Position().x;
    speed_x = dx;
    if (MoveAftType == 0 || std::abs(dx) < kLongMove || MoveBefType != 1) {
        // A long move that may not hop runs as the straight tween.
        Tw_BefAtk = TweenMove(Owner(), mbV, MoveNeedTime);
        // The tween is kept so that ReCoroutineMove can kill it; left running, it could pull the
        // unit away from its restored place.
        Tw_BefAtk.Play();
        return;
    }
    BeginHop(mbV, dx, false);
}

// Sets the state that UpdataMove integrates. MoveNeedTime must already be set and above zero, and
// dx must not be zero, because both are divisors; the callers pass an absolute dx of at least 300.
// The depth jumps to the goal's at once, and just x and y are animated.
void CAnimation::BeginHop(Vector3 goal, float dx, bool back) {
    IsMove = true;
    if (back) {
        isback = true;
    }
    Vector3 position = Owner().Position();
    position.z = goal.z;
    Owner().SetPosition(position);
    V3StartPos = position;
    const float t = MoveNeedTime;
    speed_x = dx / t;
    speed_y = (goal.y - position.y) / t;
    speed_z = 0;
    real_x = x = y = 0;
    Move_Lengt = dx;
    A = -50 - Lengt_ω;
    MoveTime = t;
    φ = V3StartPos.x;
    // The sign is chosen against the direction of travel, so ω * x runs from 0 to -π either way
    // and the negative A lifts the unit. With Lengt_ω at 0, A is -50 and the arc peaks 50 units
    // above the straight line.
    ω = speed_x > 0 ? -kPi / std::abs(dx) : kPi / std::abs(dx);
}

void CAnimation::UpdataMove() {
    if (!IsMove) {
        return;
    }
    const float dt = Time::Delta();
    MoveTime -= dt;
    // The step that uses up the time moves nothing, so the unit keeps the place of the step
    // before. On the way back ReCoroutineMove then sets the exact spot.
    if (MoveTime < 0) {
        IsMove = false;
        return;
    }
    const float z = Owner().Position().z;
    if (isback) {
        x += speed_x * dt;
        y += speed_y * dt;
        Owner().SetPosition(Vector3(x + φ, A * std::sin(ω * x) + V3StartPos.y + y, z));
        return;
    }
    // On the approach the arc's phase runs slow in the first half and fast in the second, while
    // real_x advances evenly. The factors average 1, so the arc still closes at the goal, but its
    // peak comes at 60 percent of the time: 0.5 * 0.75 + 0.1 * 1.25 = 0.5.
    const float k = MoveTime / MoveNeedTime > 0.5f ? 0.75f : 1.25f;
    x += speed_x * dt * k;
    y += speed_y * dt;
    real_x += speed_x * dt;
    Owner().SetPosition(Vector3(real_x + φ, A * std::sin(ω * x) + V3StartPos.y + y, z));
}

void CAnimation::LuaAtk() {
    attack_ = StartRoutine(IeAtk());
}

Routine CAnimation::IeAtk() {
    co_await Seconds(0.1f);
    // A pending IeHit would set dj when its wait ends and so cut off the swing.
    hit_.Stop();
    // The background darkens for the swing and clears a moment after it.
    if (const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance()) {
        stage->SetBgColor(0, 0.3f, AtkAniTime - 0.2f, 1);
    }
    DetailedPlayAni(2, 0, false);
    co_await Seconds(AtkAniTime);
}

void CAnimation::Loop_AtkAtk(Handle<CAnimation> beAtkRole) {
    if (!roleData || !beAtkRole || !beAtkRole->roleData) {
        throw Error("Loop_AtkAtk needs battle data on both views");
    }
    // The swing runs on the view stored in the unit's battle data, which need not be this one. If
    // that is not a CAnimation, the floor cells are still marked.
    if (CAnimation* own = dynamic_cast<CAnimation*>(roleData->MyAni.Get())) {
        own->attack_ = own->StartRoutine(own->IeAtk());
    }
    const Handle<CKQBattleMgr> stage = CKQBattleMgr::Instance();
    if (!stage) {
        return;
    }
    const Unit& attacker = *roleData;
    const Unit& target = *beAtkRole->roleData;
    const Array<int>& columns = attacker.m_AtkRange;
    const Array<int>& rows = attacker.m_AtkRange_2;
    // Without at least two range entries, just the target's own cell is marked.
    if (!columns || columns.Length() < 2) {
        stage->SetFloorStata(target.IsLeft, target.PosX, target.PosY, 1, 2);
        return;
    }
    for (int i = 0; i < columns.Length(); ++i) {
        // Column offsets are mirrored for an attacker on the right: with the target in column 2,
        // offsets 0 and 1 mark columns 2 and 1. Missing row offsets count as 0.
        const int column = attacker.IsLeft ? columns.At(i) : -columns.At(i);
        const int row = rows && i < rows.Length() ? rows.At(i) : 0;
        const int state = attacker.Occupation == 4 ? 2 : 1;
        const float seconds = attacker.Occupation == 4 || attacker.Occupation == 3 ? 3.5f : 2;
        stage->SetFloorStata(target.IsLeft, target.PosX + column, target.PosY + row, state,
                             seconds);
    }
}

void CAnimation::AtkVoice() {
    PlayRole(Audio_Atk);
}

void CAnimation::ZjAtkVoice() {
    PlayRole(Audio_Pursue);
}

void CAnimation::StopAtkVoice() {
    CMgrAudio::Instance().StopRole("", true);
}

void CAnimation::Play_Atk_Effect(Handle<CAnimation> beAtkRole) {
    if (!beAtkRole || !roleData) {
        throw Error("Play_Atk_Effect needs a target view and battle data");
    }
    Loop_AddAtkEff_N(beAtkRole->roleData, roleData->BulleFlyTime);
}

void CAnimation::Loop_AddAtkEff_N(Handle<Unit> beAtkRole, float _realSpeed) {
    const Handle<CKQTurnEffectMgr> effects = CKQTurnEffectMgr::Instance;
    if (!effects || !roleData || !beAtkRole) {
        return;
    }
    // Clear, add, play is the needed order: leftovers of an earlier attack go first, and the
    // chains start together once all are added.
    effects->ClearThisTurn_Normal();
    for (const EffectChainList& chain : roleData->m_List_AtkEffectId.OrEmpty().Copy()) {
        effects->AddThisTurn_NolAtk(0, false, roleData->m_GameID, beAtkRole->m_GameID, true, chain,
                                    0, 0, _realSpeed);
    }
    effects->PlayThisTurn_Normal();
}

void CAnimation::Set_SJ_Eff(Handle<CAnimation> beAtkRole) {
    if (!beAtkRole) {
        throw Error("Set_SJ_Eff needs a view");
    }
    Loop_AddHitEff_N(beAtkRole->roleData, 0);
}

// The hit counterpart of Loop_AddAtkEff_N: the chains come from this unit's own hit list, and this
// unit's id is passed before that of the unit given.
void CAnimation::Loop_AddHitEff_N(Handle<Unit> AtkRole, float _realSpeed) {
    const Handle<CKQTurnEffectMgr> effects = CKQTurnEffectMgr::Instance;
    if (!effects || !roleData || !AtkRole) {
        return;
    }
    effects->ClearThisTurn_Normal_Hit();
    for (const EffectChainList& chain : roleData->m_List_HitEffectId.OrEmpty().Copy()) {
        effects->AddThisTurn_NolAtk_Hit(0, false, roleData->m_GameID, AtkRole->m_GameID, true,
                                        chain, 0, 0, _realSpeed);
    }
    effects->PlayThisTurn_Normal_Hit();
}

void CAnimation::Hit(float /*_CoroutineTime*/) {
    // Stopping the earlier reaction makes the return to dj count from the latest hit.
    hit_.Stop();
    if (LastAniName != OptionalText("zj")) {
        hit_ = StartRoutine(IeHit());
    }
}

Routine CAnimation::IeHit() {
    const auto refuses = [this] {
        return Dead || LastAniName == OptionalText("qh") || LastAniName == OptionalText("zj");
    };
    if (refuses()) {
        co_return;
    }
    PlayAni(1);
    DetailedPlayAni(3, 0, false);
    co_await Seconds(BeHitAniTime);
    // Tested again because the unit may have died or changed to qh or zj during the wait, and dj
    // must not replace those.
    if (!refuses()) {
        RealStataAni("dj", true);
    }
}

// A hit does not interrupt an attack clip or zj. Repeated hits restart the wait, so dj comes back
// BeHitAniTime after the last one.
void CAnimation::HitNew() {
    if (!IsActiveAndEnabled() || LastAniName == OptionalText("zj") ||
        LastAniName == OptionalText("gj") || LastAniName == OptionalText("gj-1")) {
        return;
    }
    RealStataAni("sj", false);
    hitReaction_.Stop();
    hitReaction_ = StartRoutine(IeHitNew());
}

Routine CAnimation::IeHitNew() {
    co_await Seconds(BeHitAniTime);
    RealStataAni("dj", true);
}

// Unlike HitNew, it tests no state and schedules no return to dj.
void CAnimation::HitNew2() {
    RealStataAni("dj", false);
    RealStataAni("sj", false);
}

void CAnimation::StartIeSHowShake_C(float /*BulleFlyTime*/, Array<float> Shake_Dlay,
                                    Array<float> Shake_Dur, Array<int> Shake_Stg,
                                    Array<int> Shake_Random, Array<float> Shake_X,
                                    Array<float> Shake_Y, Array<float> Shake_Z, Views _ListAni,
                                    bool /*OnlyHit*/) {
    // The arrays fill the argument by position, so their order here must match the fields of the
    // type that PlayShakes takes.
    StartRoutine(CKQBattleLoop::PlayShakes(
        {Shake_Dlay, Shake_Dur, Shake_Stg, Shake_Random, Shake_X, Shake_Y, Shake_Z}, _ListAni));
}

// Estimates the seconds the return will take. Call it before AtkBack, since it reads the present
// position and Have_AtkMove, which the return clears. For 900 units at a Back_Speed of 3000 with a
// 0.3 s hc-2 clip, moving away from the facing gives 0.3 + 0.3 + 0.2 = 0.8.
float CAnimation::AtkBackTime() {
    if (Dead) {
        return 0.5f;
    }
    if (!Have_AtkMove) {
        return 0.2f;
    }
    const Vector3 here = Owner().Position();
    const float distance = glm::length(CreateThisPos - here);
    if (Sign(CreateThisPos.x - here.x) == GetFaceto()) {
        return Clip("pd-1") + distance / Back_Speed + 0.2f;
    }
    return distance / Back_Speed + Clip("hc-2") + 0.2f;
}

bool CAnimation::AtkBack() {
    // Copied first because IeAtkBack clears the flag when it finishes.
    const bool moved = Have_AtkMove;
    if (CUIupdate::Instance) {
        CUIupdate::Instance->HidShowAtkName();
    }
    // After sw the unit is put back at once, with no return clips that would replace sw.
    if (LastAniName == OptionalText("sw")) {
        ReCoroutineMove();
        return moved;
    }
    StartRoutine(IeAtkBack());
    return moved;
}

Routine CAnimation::IeAtkBack() {
    if (Have_AtkMove) {
        const Vector3 here = Owner().Position();
        // When home lies behind, the unit backs off without turning, looping hc-1 and landing with
        // hc-2. Otherwise it runs forward with the approach clips.
        if (Sign(RecoveryPos.x - here.x) != GetFaceto()) {
            RealStataAni("hc-1", true);
            Move_Lengt = glm::length(RecoveryPos - here);
            // Must be set before IEBackDOMOVE, which uses it as the length of the tween or hop.
            MoveNeedTime = Move_Lengt / Back_Speed;
            IEBackDOMOVE();
            co_await Seconds(MoveNeedTime);
            RealStataAni("hc-2", false);
            co_await Seconds(Clip("hc-2"));
        } else {
            RealStataAni("pd-0", false);
            co_await Seconds(Clip("pd-0"));
            RealStataAni("pd-1", true);
            Move_Lengt = glm::length(RecoveryPos - Owner().Position());
            MoveNeedTime = Move_Lengt / Back_Speed;
            IEBackDOMOVE();
            co_await Seconds(MoveNeedTime);
        }
    }
    Have_AtkMove = false;
    RealStataAni("dj", true);
    // BeginHop sets this flag but never clears it, so without this line the next approach hop
    // would use the return's even arc.
    isback = false;
    co_await EndOfFrame();
    ReCoroutineMove();
}

// With a MoveAftType other than 0 or 1, a long return is not animated: the unit stays put for the
// wait and ReCoroutineMove then places it.
void CAnimation::IEBackDOMOVE() {
    const float dx = RecoveryPos.x - Owner().Position().x;
    if (MoveAftType == 0 || std::abs(dx) < kLongMove) {
        TweenMove(Owner(), RecoveryPos, MoveNeedTime).Play();
    } else if (MoveAftType == 1) {
        BeginHop(RecoveryPos, dx, true);
    }
}

void CAnimation::ReCoroutineMove() {
    SetScaleX(CreateThisFaceTo);
    Owner().SetLocalPosition(RecoveryPos);
    Tw_BefAtk.Kill();
}

void CAnimation::Recovery(float /*_time*/, int /*_easeType*/) {
    // The parent comes first because the local scale and rotation below are relative to it. Both
    // arguments are ignored and the change is immediate.
    Owner().SetParent(RecoveryTra, true);
    Owner().SetLocalScale(Vector3(1));
    Owner().SetPosition(RecoveryPos);
    Owner().SetLocalRotation(RecoveryQua);
}

void CAnimation::LuaSetMove(float _DealyTime, float _NeedTime, float _Pos_x, float _Pos_y,
                            float _Pos_z) {
    StartRoutine(IeMove(_DealyTime, _NeedTime, Vector3(_Pos_x, _Pos_y, _Pos_z)));
}

Routine CAnimation::IeMove(float delay, float seconds, Vector3 goal) {
    co_await Seconds(delay);
    TweenMove(Owner(), goal, seconds).Play();
}

void CAnimation::DelayPlayAni(std::string _name, float _delaytime, bool _loop) {
    StartRoutine(DelayedPlay(_delaytime, std::move(_name), _loop));
}

// Stops just these two handles; an attack, a HitNew reaction, a death routine and running tweens
// carry on.
void CAnimation::StopAllCor() {
    delayedPlay_.Stop();
    hit_.Stop();
}

}  // namespace tactics
