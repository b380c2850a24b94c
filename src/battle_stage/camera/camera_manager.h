#pragma once

#include <string>

#include "battle_rules/shows/screen.h"
#include "battle_stage/links.h"
#include "frame/manager.h"
#include "platform/assets/asset.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"

namespace tactics {

class PartStroke;

/// The blend times of the battle camera, from the built-in settings asset "CameraParas".
class CameraParas : public Asset {
public:
    float timeToCharacter = 1, timeToEnemy = 0.3f, timeToDefault = 0.3f, timeStayOnCharacter = 0.3f;

    /// Loaded on first use, and again only while none is held. An error when there is none.
    static Ref<CameraParas> Instance();
};

/// The battle camera: the fight camera's normal and lowered places, its pans, fades of the units
/// outside an action, shakes, the hit flash, the EX camera, the switches between the scene's
/// virtual cameras and the outline effect.
class CMgrCamera : public MgrBase<CMgrCamera>, public BattleCamera {
public:
    enum class CaeraMoveType { LookAt, LookAtBoth, LookAtEnd, LookAtNow, NULL_ };

    /// A framing request of an attack; copied by value.
    struct CameraScale_Parameter {
        float _delayTime = 0;  // 0 or less: at once
        float _time = 0;
        int _posx = 0, _posy = 0;  // the unit's column and row
        bool _IsLeft = false;
        CaeraMoveType _type = CaeraMoveType::LookAt;
        int _endPosy = 0;
        float _Mb3d_x = 0, _End3d_X = 0;
        Units _ListSleRoleS = nullptr;     // the attacker, its target, then the list passed in
        Units _ListSleSenRoleS = nullptr;  // the list passed in
    };

    Handle<Camera> FightCamera;  // the scene's main camera at Init
    Handle<Camera> BloomCamera;  // on the fight camera's third child
    Handle<Camera> ExCamera;
    Handle<Camera> ExAnimationCamera;  // hidden until the EX camera opens
    Handle<PartStroke> M_PartStroke;
    Handle<Image> IMG_BeHitRed;  // the red hit flash
    Vector3 CameraNomalPos{0, 0, -300};
    Vector3 CameraDownPos{0, -10, -300};
    Routine Coroutine_CamerNormal;
    Tween Camera_Pos_Tween;
    Vector3 P0{0}, P1{0}, P2{0}, P3{0};  // a curved path that nothing plays; P1 stays as set
    // The shake test mode (IsTestModl is the base's): entry i of each list is one shake.
    List<int> yanchi = nullptr;  // frames of delay before each
    List<Vector3> DOShakeRoV3 = nullptr;
    List<int> cishu = nullptr;   // vibrato
    List<int> fanwei = nullptr;  // randomness
    List<float> shijian = nullptr;
    std::string string_Shake;  // the lists written out, as a unit's shake text
    Routine Coroutine_Shake_C;
    Handle<StageUnitView> Sle_CAnimation;
    bool Sle_Left = false;
    Array<float> RightPos_x{List<float>{485, 393, 301, 209, 117, 25}};
    Array<float> Pos_Both_Y{List<float>{-2, 25, 80}};
    Array<float> Pos_Both_Z{List<float>{-350, -150, 50}};
    Routine Coroutine_CameraScale;
    CameraScale_Parameter _Parameter;
    float pos_x = 0, pos_y = 0;
    Tween Tw_CameraShake;
    Handle<SceneObject> fromCamera, TargetCamera;
    float timeToCharacter = 0.5f, timeToEnemy = 0.3f, timeToDefault = 0.3f,
          timeStayOnCharacter = 0.3f;
    bool needDelay = false;
    float delayTime = 0;

    void OnWake() override;
    void OnDestroy() override;
    std::string GetName() const override { return "CMgrCamera"; }
    /// Takes the cameras of the scene loaded now.
    void Init() override;

    Vector3 GetCameraNomalPos() const { return CameraNomalPos; }
    void SetDown();
    void SetNomal();
    void ReCameraScale(float _BackTime);
    void StartPvpR(float _pos_x, float _pos_y, float _duration);
    void EndPvpR(float _duration);
    void SetFade2(int MyId, Array<int> enemyId, bool hide);
    void BeHitSHow(Handle<Unit> role);
    void CamerNormal(float _dealyTime, float time);
    CameraScale_Parameter CreatCameraScale_Parameter(float _delayTime, float _Time,
                                                     Handle<StageUnitView> _CAnimation,
                                                     CaeraMoveType type, float _Mb3d_x,
                                                     float _End3d_X, int _endPosy,
                                                     Handle<Unit> _AtkRole, Handle<Unit> _SleRole,
                                                     Units _ListSleRoleS);
    /// Attack framing moves nothing; a delayed one only waits.
    void CameraScale(const CameraScale_Parameter& parameter);
    Vector3 CameraLookAt(bool Isleft, int pos_x, int _end_y) const;
    Vector3 CameraLookAtBoth(int distance, float _Mbx, float _End3d_X, int _end_y,
                             Units _ListSleRoleS) const;
    Vector3 CameraLookAtEnd(int distance, float _hit_x, int _end_y, Units _ListSleRoleS,
                            Units _ListAllrOle) const;
    static bool CanLookEnd(float pox, float pox2) { return std::abs(pox - pox2) >= 300; }
    /// Stops every routine of the manager; tweens run on.
    void ClearAll();
    void SetPostActive(bool /*enabled*/) {}

    // Shakes, hit flash and EX camera.

    void CameraShake_C(float Shake_Dlay, float Shake_Dur, int Shake_Stg, int Shake_Random,
                       float Shake_X, float Shake_Y, float Shake_Z, Views _ListAni) override;
    void VirtualCameraShake_C(float Shake_Dlay, float Shake_Dur, int Shake_Stg, int Shake_Random,
                              float Shake_X, float Shake_Y, float Shake_Z);
    /// Plays the unit's shake arrays on the live virtual camera.
    void Lua_CameraShake(Handle<StageUnitView> beAtkRole);
    void CameraRed(float _delay, float _strength, float _time);
    void OpenExCamera(float closeTime);

    // Virtual cameras and the outline.

    void VirCamerasInit(Array<Array<float>> paras);
    void ChangeBlendTime(int type);
    void AddDelay(float time);
    void MoveToCharacter(int x, int y, bool isLeft);
    void FightCharacter2Character(int x, int y, bool isLeft);
    void MoveToCamera(int index);
    void FightCamera2Camera(int index);
    /// Makes virtual camera `index` look at the unit, then switches to it.
    void CameraLookAt(int index, Handle<StageUnitView> role);
    void BackToDefaultPosition();
    void BackToRoundEndPosition();
    void StartStrokeCamera(int _r, int _g, int _b);
    void CloseStrokeCamera();
    /// The charge outline, after `_delay` seconds.
    void Es(float _delay, Handle<StageUnitView> _CAnimation);

private:
    struct SwitchTarget {
        int index = -1;  // or a cell
        int x = 0, y = 0;
        bool isLeft = false;
    };

    void InitScene();
    void EndFades();
    void ActCamerNormal(float time);
    Routine IeCamerNormal(float delay, float time);
    Routine IeCameraScale(float delay);
    Tween ShakeFight(float seconds, int vibrato, int randomness, Vector3 strength);
    void ShakeVirtual(float seconds, int vibrato, int randomness, Vector3 strength);
    Routine IeShakeTest(bool onFightCamera, Views views);
    Routine IeLuaShake(Handle<StageUnitView> view);
    Routine IeCameraRed(float delay, float strength, float seconds);
    void FlashRed(float strength, float seconds);
    Routine IeOpenExCamera(float closeTime);
    Routine IeSwitch(SwitchTarget target);
    void StartSwitch(SwitchTarget target);
    void SwitchTo(const SwitchTarget& target);
    static Handle<SceneObject> VirtualCameraRoot();
    Routine IeEs(float delay, Handle<StageUnitView> view);
    SceneObject& FightChild(int index) const;
    Camera& Fight() const;
};

}  // namespace tactics
