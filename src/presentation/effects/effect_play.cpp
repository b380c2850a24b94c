/*
 * Plays an effect that has already been set up and given its object. PlayAni checks the instance
 * and CPlayAni starts it at once or through a delay routine; both ways lead to RelaPlayAni, which
 * arranges the flash, the timed end, the anchors and the facing. OnStep then moves a flying effect
 * until FlyTime runs out and calls OnEnd, while one that stays is ended by a timer or by its
 * owner. The start point, facing and bone flag are shared state that InitStartPos must refresh
 * before the end point, speed and scale are worked out.
 */
#include <algorithm>
#include <cmath>

#include "battle_rules/constants.h"
#include "battle_rules/unit/unit.h"
#include "frame/sound/sound_manager.h"
#include "platform/animation/followers.h"
#include "platform/core/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"
#include "presentation/effects/effect_instance.h"

// Playing an instance: its delay and sound, the black flash, its anchors, facing and flight.

namespace tactics {

void CKQEffectShow::PlayAni() {
    if (isEnded_) {
        return;
    }
    // A buff that joined a stack through InitEffect has no object of its own. It is discarded
    // rather than ended, because ending it would give back its count while the buff still lasts.
    if (!MyGameObject) {
        Discard();
        return;
    }
    // Without an attacker there is no facing and no anchor, so the object goes. The handle is
    // cleared so that later code does not reach for the destroyed object.
    if (!TheAtkGo) {
        MyGameObject->Destroy();
        MyGameObject = nullptr;
        Discard();
        return;
    }
    if (TheAtkGo->IsWorldBoss || (TheHitGo && TheHitGo->IsWorldBoss)) {
        SetBossLayer(MyGameObject, 10);
    }
    CPlayAni();
}

void CKQEffectShow::CPlayAni() {
    isDiscarded_ = false;
    SetEnabled(true);
    IsPlay = true;
    // Either delay leads through the routine, even when only the sound is late; the object is
    // hidden until its own delay has passed.
    if (Delay > 0.001f || Sound_delay > 0.001f) {
        MyGameObject->SetActive(false);
        StartRoutine(DelayedStart());
    } else {
        PlaySound(0);
        RelaPlayAni();
    }
}

Routine CKQEffectShow::DelayedStart() {
    // The sound is requested before the wait, so its delay must include the effect's. With a Delay
    // of 0.4 and a Sound_delay of 0.5 it is due after 0.9 seconds, half a second after the effect
    // appears.
    PlaySound(Delay + Sound_delay);
    co_await Seconds(Delay);
    RelaPlayAni();
}

void CKQEffectShow::PlaySound(float delaytime) {
    if (Sound == "0" || Sound.empty()) {
        return;
    }
    // The player takes milliseconds here: 0.9 seconds is passed as 900.
    CMgrAudio::Instance().PlayFightLap(Sound, 1, delaytime * 1000, false, 0, 0);
}

void CKQEffectShow::RelaPlayAni() {
    Black();
    AutoDestroy();
    // The order matters: InitStartPos refreshes the facing and the bone flag, InitEndPos uses that
    // facing and derives the speed from both points, and SetFaceTo scales by the bone flag. The
    // object is shown only after all three.
    InitStartPos();
    InitEndPos();
    SetFaceTo();
    if (MyGameObject) {
        MyGameObject->SetActive(true);
        if (MyType == EffectType::Q3D) {
            // Off and on again restarts its particle systems.
            MyGameObject->SetActive(false);
            MyGameObject->SetActive(true);
        }
    }
    if (MyType == EffectType::Spine && mySke && mySke->GetState()) {
        mySke->timeScale = 1;
        mySke->GetState()->SetAnimation(0, AniName, Loop != 1);
    }
    IsFlyIng = FlyLine != 0;
}

void CKQEffectShow::Black() {
    // A start time of 0 or the default -1 means no flash. IsBlack stays set after the flash is
    // over, so OnEnd resets the colour in that case too.
    IsBlack = HitBlackStartTime > 0;
    if (IsBlack) {
        StartRoutine(BlackFlash());
    }
}

// The second wait starts after the first: a start of 0.2 and a stay of 0.3 turn the unit black at
// 0.2 and back at 0.5 seconds. The view is tested again after each wait, since it may have gone
// meanwhile.
Routine CKQEffectShow::BlackFlash() {
    co_await Seconds(HitBlackStartTime);
    if (TheHitGo) {
        TheHitGo->SetColor(0, 0, 0, 1);
    }
    co_await Seconds(HitBlackStayTime);
    if (TheHitGo) {
        TheHitGo->SetColor(1, 1, 1, 1);
    }
}

// A flying effect gets no timer because OnStep ends it on landing. Buff and FollowAction effects
// get none either; their end comes from outside.
void CKQEffectShow::AutoDestroy() {
    const bool endsByItself = MyTimeType == EffectTimeType::Normal ||
                              MyTimeType == EffectTimeType::Hit ||
                              MyTimeType == EffectTimeType::Atk;
    if (endsByItself && FlyLine == 0) {
        StartRoutine(EndAfter(EndTime));
    }
}

Routine CKQEffectShow::EndAfter(float seconds) {
    co_await Seconds(seconds);
    OnEnd();
}

// The sign is reversed for monsters with an id above 199999: 200000 is turned round, 199999 is
// not. Without an attacker the previous facing stays.
void CKQEffectShow::GetAtkFaceTo() {
    if (!TheAtkGo) {
        return;
    }
    tempFaceTo = TheAtkGo->GetFaceto();
    const Handle<Unit>& data = TheAtkGo->roleData;
    if (TheAtkGo->IsMonster && data && data->m_ID > 199999) {
        tempFaceTo = -tempFaceTo;
    }
}

Vector3 CKQEffectShow::GetAtkGoPos() const {
    if (MyType == EffectType::Video) {
        return VideoAtkPos;
    }
    return TheAtkGo ? TheAtkGo->Owner().Position() : Vector3(0);
}

// Video effects use the position the scripts supplied. Otherwise EndOffsetType picks the lower,
// middle or upper point of the hit figure, and other values give the figure's own position. With
// no figure the result is the world origin.
Vector3 CKQEffectShow::GetHitGoPos() const {
    if (MyType == EffectType::Video) {
        return VideoHitPos;
    }
    if (!TheHitGo || !TheHitGo->MyAnimation) {
        LogInfo("被攻击目标为空：{}", TheHitGo ? TheHitGo->Owner().Name() : "");
        return Vector3(0);
    }
    const EffectUnitView& hit = *TheHitGo;
    const Vector3 figure = hit.MyAnimation->Owner().Position();
    switch (EndOffsetType) {
        case 0:
            return figure + Vector3(hit.Down_X, hit.Down_Y, hit.Down_Z);
        case 1:
            return figure + Vector3(hit.Mid_X, hit.Mid_Y, hit.Mid_Z);
        case 2:
            return figure + Vector3(hit.Top_X, hit.Top_Y, hit.Top_Z);
        default:
            return figure;
    }
}

void CKQEffectShow::InitStartPos() {
    GetAtkFaceTo();
    onBone_ = false;
    if (HasBone() && TheAtkGo) {
        EffectUnitView& attacker = *TheAtkGo;
        // The bones must exist as scene objects before the search below can find one by name.
        // Clearing the flag makes this happen once per figure.
        if (attacker.IsSHowBone && attacker.MyAnimation && attacker.MyAnimation->IsValid()) {
            attacker.MyAnimation->Owner().GetOrAddComponent<SkeletonBones>()->SpawnHierarchy();
            attacker.IsSHowBone = false;
        }
        const SceneObject* bone = attacker.Owner().FindInTree(
            Search::IncludeInactive,
            [this](const SceneObject& object) { return object.Name() == Bone; });
        if (bone) {
            onBone_ = true;
            if (MyGameObject) {
                MyGameObject->SetParent(const_cast<SceneObject*>(bone), false);
                MyGameObject->SetLocalPosition(Vector3(0));
            }
            return;
        }
        // The figure lacks the bone: the effect starts at the attacker's point instead.
        LogWarning("the figure {} has no bone \"{}\" for the effect {}", attacker.Owner().Name(),
                   Bone, MyName);
    }
    if (StartType == 0 || StartType == 1) {
        const Vector3 base = StartType == 0 ? GetAtkGoPos() : GetHitGoPos();
        // The facing mirrors the sideways offset: with the base at x 10, an offset of 2 and a
        // facing of -1, the effect starts at x 8.
        V3StartPos = {base.x + Pos_X * tempFaceTo, base.y + Pos_Y, base.z + Pos_Z};
    } else {
        V3StartPos = Vector3(0);
    }
    if (MyGameObject) {
        MyGameObject->SetPosition(V3StartPos);
    }
}

void CKQEffectShow::InitEndPos() {
    const float S = CBattleData::ALLScal;
    if (EndType == 0 || EndType == 1) {
        const Vector3 base = EndType == 0 ? GetAtkGoPos() : GetHitGoPos();
        V3EndPos = {base.x + EndPos_X * S * tempFaceTo, base.y + EndPos_Y * S,
                    base.z + EndPos_Z * 0.1f};
    } else {
        V3EndPos = Vector3(0);
    }
    // Must come last, since the speed depends on the end point just set.
    InitFlySpeed();
}

void CKQEffectShow::InitFlySpeed() {
    // The floor of 0.1 seconds keeps the divisions below from dividing by zero. Covering 10 units
    // in 2 seconds gives a speed of 5.
    FlyTime = std::max(FlyTime, 0.1f);
    const float T = FlyTime;
    speed_x = (V3EndPos.x - V3StartPos.x) / T;
    speed_y = (V3EndPos.y - V3StartPos.y) / T;
    speed_z = (V3EndPos.z - V3StartPos.z) / T;
    if (FlyLine == 2) {
        HalfFlyTime = T * 0.5f;
        realSpeedY = FlySpeed_Y * CBattleData::ALLScal / T;
    }
}

void CKQEffectShow::SetFaceTo() {
    float m = 1;
    if (TheAtkGo || TheHitGo) {
        // The larger of the two units sets the size: 1 and 1.5 give 1.5. Minus infinity lets a
        // missing unit lose the comparison.
        m = std::max(TheAtkGo ? TheAtkGo->Monster_Size : -INFINITY,
                     TheHitGo ? TheHitGo->Monster_Size : -INFINITY);
    }
    // There are two ways to face left. Above 0.9 the effect is turned, so an InitRotY of 30
    // becomes 210; otherwise its x scale is negated, except for a world boss attacker.
    if (PlaySpeed > 0.9f) {
        SetScal(m * Scale_X, m * Scale_Y, m * Scale_Z);
        Rot_Y = tempFaceTo < 0 ? InitRotY + 180 : InitRotY;
    } else {
        float x = m * Scale_X;
        if (tempFaceTo < 0 && !(TheAtkGo && TheAtkGo->IsWorldBoss)) {
            x = -x;
        }
        SetScal(x, m * Scale_Y, m * Scale_Z);
    }
    SetRot(Rot_X, Rot_Y, Rot_Z);
}

void CKQEffectShow::SetScal(float x, float y, float z) {
    if (MyType == EffectType::Video || !MyGameObject) {
        return;
    }
    if (onBone_) {
        // The bone carries the figure's scale already.
        MyGameObject->SetLocalScale(Vector3(x, y, z) / CBattleData::ALLScal);
    } else {
        MyGameObject->SetLocalScale(Vector3(x, y, z));
    }
}

void CKQEffectShow::SetRot(float x, float y, float z) {
    if (MyGameObject) {
        MyGameObject->SetLocalEulerAngles(Vector3(x, y, z));
    }
}

void CKQEffectShow::OnStep() {
    if (!IsFlyIng || !IsPlay || isEnded_) {
        return;
    }
    const float dt = Time::Delta();
    const float S = CBattleData::ALLScal;
    if (MyGameObject) {
        Vector3 position = MyGameObject->Position() + Vector3(speed_x, speed_y, speed_z) * dt;
        switch (FlyLine) {
            case 1:
                MyGameObject->SetPosition(position);
                // FlySpeed_Y counts turns per second here: 2 spins the object by 720 degrees each
                // second.
                MyGameObject->SetLocalRotation(MyGameObject->LocalRotation() *
                                               AngleAxis(FlySpeed_Y * 360 * dt, kForward));
                break;
            case 2:
                // The factor falls from 1 at the start through 0 at half time to -1 at landing, so
                // the added rise and fall cancel out and the arc still meets the end point. With a
                // flight of 2 seconds, 1.5 seconds left gives 0.5 and 0.5 left gives -0.5.
                position.y += realSpeedY * (FlyTime - HalfFlyTime) / HalfFlyTime * dt;
                MyGameObject->SetPosition(position);
                break;
            // The height follows a sine over the distance travelled in x. At a scale of 1 and a
            // FlySpeed_Z of 4, one wave spans 4 units and the first peak, FlySpeed_Y high, lies 1
            // unit from the start.
            case 4:
                // An absolute height; a wavelength of 0 flies flat at height 0.
                position.y =
                    FlySpeed_Z == 0
                        ? 0
                        : FlySpeed_Y * S *
                              std::sin((position.x - V3StartPos.x) / S * 6.2831855f / FlySpeed_Z);
                MyGameObject->SetPosition(position);
                break;
            default:
                MyGameObject->SetPosition(position);
                break;
        }
    }
    // Counted down even without an object, so the instance still reaches its end.
    FlyTime -= dt;
    if (FlyTime < 0) {
        IsFlyIng = false;
        OnEnd();
    }
}

void CKQEffectShow::PlayOrPause() {
    if (IsPlay) {
        Pause();
    } else {
        PauseEnd();
    }
}

void CKQEffectShow::Pause() {
    // OnStep returns early while this is false, so both the movement and the flight countdown
    // stand still and resume where they stopped.
    IsPlay = false;
    if (MyType == EffectType::Spine && mySke) {
        mySke->timeScale = 0;
    }
}

void CKQEffectShow::PauseEnd() {
    IsPlay = true;
    if (MyType == EffectType::Spine && mySke) {
        mySke->timeScale = 1;
    }
}

void CKQEffectShow::SetBossLayer(Handle<SceneObject> tr, int layer) {
    if (!tr) {
        return;
    }
    for (const Handle<ParticleSystem>& particles :
         tr->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // Negative orders are kept, so particles meant to lie behind stay there: 3 becomes 10, -1
        // remains -1.
        if (particles->sortingOrder >= 0) {
            particles->sortingOrder = layer;
        }
    }
}

void CKQEffectShow::ChangeLoop(Handle<SceneObject> tr) {
    if (!tr) {
        return;
    }
    for (const Handle<ParticleSystem>& particles :
         tr->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // Loop is 0 for looping and 1 for once, hence the comparison with 0.
        particles->loop = Loop == 0;
    }
}

}  // namespace tactics
