#pragma once

#include <string>

#include "battle_rules/shows/unit_view.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "presentation/effects/effect_row.h"
#include "presentation/effects/effect_view.h"

namespace tactics {

/// The kinds of effect object.
enum class EffectType { DB = 0, Q3D = 1, Video = 2, Null = 3, Spine = 4 };

/// How an effect ends: the first three after `EndTime` unless they fly, a buff with its buff, a
/// follow effect with its view.
enum class EffectTimeType { Normal = 0, Hit = 1, Atk = 2, Buff = 3, FollowAction = 4 };

/// Puts an object and its descendants on the layer "Role", through the stage.
void PutOnRoleLayer(Handle<SceneObject> object);

/// One battle effect, shown once: set up for an attacker and a hit unit from an effect row, it
/// waits its delay, sounds, flashes the hit unit black, starts at its anchor, turned to the
/// attacker's facing, flies to its end along one of four lines or stays, and ends after its life,
/// at landing, or with its buff. Buffs of one kind on a unit share one object and a count.
/// Positions are world units, rotations degrees, times seconds of game time.
class CKQEffectShow : public EffectInstance {
public:
    std::string Sound;  // "0" for none
    float Sound_delay = 0;
    std::string MyName;  // template name
    std::string AniName;
    float AniTime = 0;  // life of a non-flying effect for chains; only the scripts' set-up
    bool CoordinateVideo = false;
    Handle<SceneObject> MyGameObject;
    Handle<EffectUnitView> TheAtkGo;
    Vector3 VideoAtkPos{0};
    Handle<EffectUnitView> TheHitGo;
    Vector3 VideoHitPos{0};
    float tempFaceTo = 0;  // negative when the attacker faces left
    int MirrorType = 1;
    EffectType MyType = EffectType::Null;
    std::string Bone = "0";
    EffectTimeType MyTimeType = EffectTimeType::Atk;
    int BuffType = 0;
    Handle<SkeletonAnimation> mySke;
    Handle<ParticleSystem> MyParticleSystem;
    int SleAniIndex = 0;
    float Scale_X = 1, Scale_Y = 1, Scale_Z = 1;
    float Pos_X = 0, Pos_Y = 0, Pos_Z = 0;
    float Rot_X = 0, Rot_Y = 0;
    float InitRotY = 0;
    float Rot_Z = 0;
    float PlaySpeed = 1;  // the mirror mode as a number
    float Delay = 0;
    int Loop = 0;  // 1 once, 0 loops
    int StartType = 0, EndType = 0;
    int EndOffsetType = 0;
    float EndPos_X = 0, EndPos_Y = 0, EndPos_Z = 0;
    int FlyLine = 0;
    float FlySpeed_X = 0, FlySpeed_Y = 0, FlySpeed_Z = 0;
    float EndTime = 0;
    float HitBlackStartTime = -1, HitBlackStayTime = -1;
    bool Initonce = true;
    bool Button = false;
    bool IsPlay = false;
    bool IsBlack = false;
    float speed_x = 0, speed_y = 0, speed_z = 0;
    bool IsFlyIng = false;
    Vector3 V3StartPos{0}, V3EndPos{0};
    float FlyTime = 0;  // counts down in flight
    float HalfFlyTime = 0;
    float realSpeedX = 0, realSpeedY = 0, realSpeedZTime = 0;
    float PlayAllEndTime = 0, PlayAllCoutTime = 0, _AddDelay = 0;
    Handle<Camera> vfxCamera;
    List<Handle<SceneObject>> Play2Hid;

    void OnStep() override;

    // Set-up.

    /// From a row, for the units of these game ids; an id the battle does not hold is an error.
    void CInitCKqEffect(int _AtkRoleId, int _HitRoleId, Ref<CEffectData> LuaEffect, float _Delay);
    void GetGo(int _AtkRoleId, int _HitRoleId);
    /// Makes the effect object, inactive, or joins the hit unit's buff stack.
    void InitEffect();
    /// None for DB; a copy of the template for Q3D and Video, or an empty object when it is
    /// missing; an empty object for the rest.
    static Handle<SceneObject> CreatEffectGo(int _type, const std::string& MyName);
    /// Hands the instance to the attacker's follow list of that slot, 1 to 9.
    void SetFollowAni(int _type);
    /// Seconds from the play request to the end as a chain sees it. Places a flying effect.
    float CGetEffectLife();
    float GetEffectLife() { return CGetEffectLife(); }

    // Playing and ending.

    void PlayAni();
    /// Ends the instance: releases one count of its buff stack, at most once, or destroys its
    /// object; then destroys the instance.
    void OnEnd() override;
    /// Destroys the object and the instance, touching no stack or tint.
    void RealDestroy();
    void PlayOrPause();
    void Pause();
    void PauseEnd();
    /// Set once OnEnd or RealDestroy has run.
    bool IsEnded() const { return isEnded_; }
    /// Set once the instance has stopped its updates without ending.
    bool IsDiscarded() const { return isDiscarded_; }

    void RelaPlayAni();
    void PlaySound(float delaytime);
    void InitStartPos();
    void InitEndPos();
    void InitFlySpeed();
    void SetFaceTo();
    void SetScal(float x, float y, float z);
    void SetRot(float x, float y, float z);
    /// Particle orders of 0 or more below `tr` become `layer`.
    static void SetBossLayer(Handle<SceneObject> tr, int layer);

    // For the scripts.

    void SetTimeType(EffectTimeType _type) { MyTimeType = _type; }
    void SetBuffType(int _BuffType) { BuffType = _BuffType; }
    void SetMyQ3D(Handle<SceneObject> value) { MyGameObject = value; }
    Handle<SkeletonAnimation> GetMySke() const { return mySke; }
    void SetVideoAtkPos(float _posx, float _posy, float posz) {
        VideoAtkPos = {_posx, _posy, posz};
    }
    void SetVideoHitPos(float _posx, float _posy, float posz) {
        VideoHitPos = {_posx, _posy, posz};
    }
    void ChangeLoop(Handle<SceneObject> tr);
    /// Accepted and not used.
    void SetShowInEx(bool /*_IsShowInEx*/) {}
    void SetDelay(float /*_AddDelay*/) {}
    void InitCKqEffect(int _AtkRoleId, int _HitRoleId, float _EndTime, int _EffectType,
                       std::string _EffectName, std::string _AniName, float _Scale_X,
                       float _Scale_Y, float _Scale_Z, float _Pos_X, float _Pos_Y, float _Pos_Z,
                       float _Rot_X, float _Rot_Y, float _Rot_Z, float _PlaySpeed, float _Delay,
                       int _Loop, int _StartType, int _EndType, int _EndOffsetType, float _EndPos_X,
                       float _EndPos_Y, float _EndPos_Z, int _FlyLine, float _FlySpeed_X,
                       float _FlySpeed_Y, float _FlySpeed_Z, const std::string& _bone,
                       int _sound_delay, std::string _sound);
    /// The same, with the views from the battle's unit table and the start z at an eighth.
    void InitCKqEffect_gaming(int _AtkRoleId, int _HitRoleId, float _EndTime, int _EffectType,
                              std::string _EffectName, std::string _AniName, float _Scale_X,
                              float _Scale_Y, float _Scale_Z, float _Pos_X, float _Pos_Y,
                              float _Pos_Z, float _Rot_X, float _Rot_Y, float _Rot_Z,
                              float _PlaySpeed, float _Delay, int _Loop, int _StartType,
                              int _EndType, int _EndOffsetType, float _EndPos_X, float _EndPos_Y,
                              float _EndPos_Z, int _FlyLine, float _FlySpeed_X, float _FlySpeed_Y,
                              float _FlySpeed_Z, const std::string& _bone, int _sound_delay,
                              std::string _sound);
    /// Makes the object from the table's template cache instead of loading it.
    void C_InitEffect();

    // An EX attack's 3D effect.

    /// Copies the cached template `_Q3dEffName` to `q3dPrefabPosition` for `_KillTime` seconds,
    /// mirrors it when the cut-in is mirrored, brings the attacker on stage where the effect
    /// shows no camera of its own, and makes its hit anchor the stage's. None when the template
    /// is not cached. `_AniDelayTime` is accepted and not used.
    Handle<CKQEffectShow> InitEXEffect(bool _NeedFlip, float _KillTime, std::string _Q3dEffName,
                                       const std::string& _RotCamera, const std::string& _AtkPos,
                                       const std::string& _HitPos, Handle<EffectUnitView> _AtkAni,
                                       float _AniDelayTime, int Ex_ShowBG,
                                       Vector3 q3dPrefabPosition);
    /// Pauses the 3D effect: its object goes inactive, and its timeline with it.
    void HidePlay2();
    /// Goes on with the 3D effect from `time` seconds of its timeline.
    void ShowPlay2(float time);

private:
    void CPlayAni();
    Routine DelayedStart();
    void Black();
    Routine BlackFlash();
    void AutoDestroy();
    Routine EndAfter(float seconds);
    Routine ReleaseHitAnchor(Handle<SceneObject> anchor, float seconds);
    void BringOnStage(EffectUnitView& attacker, int showBackground);
    Vector3 GetAtkGoPos() const;
    Vector3 GetHitGoPos() const;
    void GetAtkFaceTo();
    bool HasBone() const { return !Bone.empty() && Bone != "0"; }
    /// Stops the updates and routines; the instance stays for OnEnd.
    void Discard();
    /// The stack entry of this buff kind on the hit unit; -1 when none.
    int StackIndex() const;

    bool isEnded_ = false;
    bool isDiscarded_ = false;
    bool onBone_ = false;        // attached to a bone of the attacker's figure
    bool viaUnitTable_ = false;  // the scripts' set-up finds views in the battle's unit table
};

}  // namespace tactics
