#pragma once

#include <functional>
#include <string>

#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/hud/head_up_display.h"
#include "platform/animation/followers.h"
#include "platform/core/dictionary.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"
#include "presentation/effects/effect_instance.h"
#include "presentation/effects/effect_view.h"

namespace tactics {

class CUIAtkOrder;

/// The view and controller of one battle unit: its skeletons, head-up display, badge, shadow, buff
/// and wreck roots, the effects that follow its clips, and its run, attack and return. Every clip
/// goes through RealStataAni. Positions are world units, times seconds of game time.
class CAnimation : public EffectUnitView {
public:
    enum class AtkTarType { Our = 0, Enemy = 1 };
    enum class AtkMode { Rush = 0, Backstab = 1 };
    enum class TarPos { Front = 0, Tandem = 1, Back = 2, Situ = 3 };

    using Created = std::function<void(Handle<CAnimation>)>;
    using Skeletons = Array<Handle<SkeletonAnimation>>;
    using Effects = List<Handle<CKQEffectShow>>;

    // Identity and link (roleData, GameID, thisisleft, PosXY, IsWorldBoss, IsMonster are bases').
    int HP = 100, MaxHP = 100;
    bool IsDeadEx = false;
    float qoom = 0;

    // Skeletons and the clip table.
    Skeletons MySkeltons;
    List<Handle<Billboard>> bb;
    Dictionary<std::string, float> Dic_AniTime;
    std::string AtkAniName = "gj";
    float AtkAniTime = 0;
    float BeHitAniTime = 0;
    OptionalText LastAniName;

    // Attached objects.
    Handle<CRoleUI> myHpUi;
    Handle<SceneObject> footShadow, DeadParent, DeadGO, xlEff;

    // Places.
    Vector3 RecoveryPos{0};
    Quaternion RecoveryQua;
    Handle<SceneObject> RecoveryTra;
    Vector3 CreateThisPos{0};
    float CreateThisFaceTo = 1;

    // Follow effects, slots 1 to 9.
    Effects DC_eff, SW_eff, XY_eff, SJ_eff, XL_eff, PD0_eff, PD1_eff, HC1_eff, HC2_eff;

    // Looks.
    float EndFade = 1;
    bool FadeToHid = false;
    float FadeSpeed = 0;
    bool IsFadeIng = false;
    bool ExHid = false;
    float HitBlackStayTime = 0.1f;
    bool XLing = false;

    // Entrance.
    bool flyOnce = true;
    float flyintime = 1.3f;
    float fly_X_Right = 200, fly_X_left = -200, fly_Y = 200;
    int fly_Line = 1;

    // Sound cues, played on the Role lane "Normal".
    std::string Audio_Kill, Audio_Accumulate, Audio_Atk, Audio_Pursue, Audio_EX, Audio_Dead,
        Audio_Dc;

    // The approach, its moves and the hop.
    AtkTarType My_AtkTarType = AtkTarType::Enemy;
    AtkMode My_AtkMode = AtkMode::Rush;
    TarPos My_TarPos = TarPos::Front;
    List<std::string> List_NameBefAtk;
    List<float> List_TimeBefAtk;
    bool Have_AtkTurnAround = false;
    bool m_mirrorOnend = false;
    Vector3 m_mbV{0};
    CMgrCamera::CameraScale_Parameter _CameraScale_Parameter;
    Tween Tw_BefAtk;
    float Move_Lengt = 0, MoveNeedTime = 0, pd0Time = 0;
    bool IsMove = false;
    float MoveTime = 0, speed_x = 0, speed_y = 0, speed_z = 0, ω = 0, φ = 0, A = 0;
    float real_x = 0, x = 0, y = 0;
    bool isback = false;
    Vector3 V3StartPos{0};

    float RemainingTime = 0.5f;
    static inline float FLyTime = 0.2f;
    /// The factor on the music's volume during an EX, and the volume in force when one began.
    static inline float Exbgm_low = 0.5f, Exbgm = 1;

    CAnimation();

    void OnStart() override;
    void OnStep() override;
    /// Does nothing of its own: the stage's teardown destroys what the view made.
    void OnDestroy() override {}

    // Creation and the player.

    static void CCreatGo(int gameid, const std::string& ObjName, int posX, int PosY, bool IsLeft,
                         float delay, int HP, float _qzoom, const std::string& tempRoleId,
                         int MaxHP, const Created& cell);
    static void CCreatUIGo(const std::string& ObjName, int gameid, float _qzoom,
                           const std::string& tempRoleId, const Created& cell);
    static void SetRoleData(Handle<CAnimation> temp, int gameid, int posX, int PosY, bool IsLeft,
                            float delay, int HP);
    void GetAniTime();
    float GetAniTime(std::string _AniName) override;
    void RealStataAni(std::string _name, bool _loop);
    void LuaSetAni(float _DealyTime, std::string _AniName, bool _IsLoop) override;
    void LuaPlayAniName(std::string _name, bool _loop, float _delay) override;
    void PlayAni(int AniNumber);
    void DetailedPlayAni(int AniNumber, int trackIndex, bool IsLoop);
    std::string CheckAniName();
    Routine DelAniDelay(float seconds);
    void SetAniSpeed(float speed);
    void GameStat() {}
    void AddAudioClip() {}

    // Follow effects.

    void Clreat_DZ_Eff(Unit& unit) override;
    void CreatOneAniEff(Handle<Unit> _RoleData, EffectChains List_EffectId, int _type);
    void Add_DC_eff(Handle<CKQEffectShow> _eff) override { AddFollow(DC_eff, _eff); }
    void Add_SW_eff(Handle<CKQEffectShow> _eff) override { AddFollow(SW_eff, _eff); }
    void Add_XY_eff(Handle<CKQEffectShow> _eff) override { AddFollow(XY_eff, _eff); }
    void Add_SJ_eff(Handle<CKQEffectShow> _eff) override { AddFollow(SJ_eff, _eff); }
    void Add_XL_eff(Handle<CKQEffectShow> _eff) override { AddFollow(XL_eff, _eff); }
    void Add_PD0_eff(Handle<CKQEffectShow> _eff) override { AddFollow(PD0_eff, _eff); }
    void Add_PD1_eff(Handle<CKQEffectShow> _eff) override { AddFollow(PD1_eff, _eff); }
    void Add_HC1_eff(Handle<CKQEffectShow> _eff) override { AddFollow(HC1_eff, _eff); }
    void Add_HC2_eff(Handle<CKQEffectShow> _eff) override { AddFollow(HC2_eff, _eff); }
    void SetActionEff(Handle<CKQEffectShow> _eff);
    static void PlayEff(const Effects& list);
    static void CloseEff(const Effects& list);

    // Looks.

    void SetAlpha(float _a);
    void SetColor(float _r, float _g, float _b, float _a) override;
    void SetFade(bool _Hid, float _time, float _endFade) override;
    void SetFadeNoTime(bool _Hid) override;
    void SetHid(bool _Hid) override;
    void SetUIActive(bool _Act);
    void ShowHP(bool _IsShow);
    void SetBossUIHid(bool _Act) override;
    void SetGrey(float _number);
    void EndGrey() override;
    void BecomeRed();
    void HideYMJDBody(Array<int> bodyIndex);

    // Anchors, size, facing and marks.

    void SetPos(float _Down_X, float _Down_Y, float _Mid_X, float _Mid_Y, float _Top_X,
                float _Top_Y);
    void SetLaye(int SetLay, float OffSetZ_Top, float OffSetZ_Mid, float OffSetZ_Down);
    void SetMonster_Size(float _Size);
    void SetNpc_Reverse();
    void SetScaleX(float x);
    float GetFaceto() override;
    void ThisIsMonster() { IsMonster = true; }
    void ThisIsWorldBoss();
    void SetBossUI();
    void RecordBossPosAndRotation();
    Vector3 FigurePosition() const override;

    // Grid placement.

    static Array<float> LuaGetPos(bool IsLeft, int posX, int PosY);
    void XYSetPos(int posx, int posy);
    void XYSetPos2(int posx, int posy, int id, int occtype);
    void SetXY(int posx, int posy);
    void XYSetPos_Right(int posx, int posy, int id, int occtype);
    static void Static_XYSetPos_Right(int posx, int posy, int id, int occtype);

    // Badge and turn strip.

    void SetOrder(int _order, bool _isLeft, bool _isBig);
    void HidOrder();
    void SetUiOrderRootMove(float _posY);
    void ShowBigDrawing();
    void ShowNewOrderIcon(int index, Array<int> AtkOrder, Array<int> isCharged);
    static bool UIheadMask(bool IsCharged) { return !IsCharged; }
    void NextIcon(int index, bool isFast);

    // Health and attributes.

    Handle<UnitDisplay> Display() const override { return myHpUi; }
    void HpDown(int hp, int _Skilltype, bool _Crit, int blockedDamage, float _delay, float _time,
                int HitTimes, bool Gary);
    void SetHPNew(int hp, int _Skilltype, bool _Crit);
    void SetHPWithoutNumber(int hp);
    void SetHPMax(int hp, int _Skilltype);
    void SetHPmax(int maxHP);
    void AddBuff(int id, const std::string& _Name, int _Truns, const std::string& _BuffName);
    void RemoveBuff(int id, int _Truns);
    void RemoveBuff(int BuffType);
    void RemoveBuffEffect(const std::string& name, int buffType);
    void RemoveSkillIcon(Ref<BuffIconEntry> _text) override;
    void SkillTime(Ref<UI_IconShow> _text, int _turnNumber);
    void BuffTurnMinusOne() { AllBuffTurnMinusOne(); }
    void AllBuffTurnMinusOne();
    void SetTempt(bool temp);
    bool GetTempt();
    void SetAtk(int value);
    void SetAtkRatio(float value);
    void SetSupport(int value);
    void SetDef(float value);
    void SetCrit(float value);
    void SetCritDMG(float value);
    void SetAgile(float value);
    void AddShield(int _shieldValue);
    void ThisDead(int _Dmg);
    void BeHit(bool isCrit, bool _canShield, int _Dmg, int atkNumberType, bool _isGrey);
    void Resurrection(int _resurrectionValue);
    void ResurrectionAndStandUp(int _resurrectionValue);
    void Corpses_Up();
    void Corpses_Down();
    void RealSetDead(float _delay);

    // Entrance and charge.

    void Lua_SetFlyInData(float _fly_X_left, float _fly_Y, float _flyintime, int _fly_Line);
    void UIFlayIn(float _time);
    void UIFlayIn() { UIFlayIn(0); }
    void FlayIn();
    float InXL(bool ShowEff) override;
    float EnergyStorageAni();
    void OutXL() override;
    void PlayInXLSound();
    void SetStroke() override;
    void EndStroke() override;

    // The approach, the attack, hits and the return.

    float GetFlyTime(Handle<CAnimation> tempAtkRoleAni, Handle<CAnimation> _SleRoleAni);
    void StartBefAtkFly();
    void LuaAtk();
    void Loop_AtkAtk(Handle<CAnimation> beAtkRole);
    void AtkVoice();
    void ZjAtkVoice();
    void StopAtkVoice();
    void Play_Atk_Effect(Handle<CAnimation> beAtkRole);
    void Loop_AddAtkEff_N(Handle<Unit> beAtkRole, float _realSpeed);
    void Set_SJ_Eff(Handle<CAnimation> beAtkRole);
    void Loop_AddHitEff_N(Handle<Unit> AtkRole, float _realSpeed);
    void Hit(float _CoroutineTime);
    void HitNew() override;
    void HitNew2() override;
    void StartIeSHowShake_C(float BulleFlyTime, Array<float> Shake_Dlay, Array<float> Shake_Dur,
                            Array<int> Shake_Stg, Array<int> Shake_Random, Array<float> Shake_X,
                            Array<float> Shake_Y, Array<float> Shake_Z, Views _ListAni,
                            bool OnlyHit);
    float AtkBackTime() override;
    bool AtkBack() override;
    void Recovery(float _time, int _easeType) override;
    void LuaSetMove(float _DealyTime, float _NeedTime, float _Pos_x, float _Pos_y, float _Pos_z);
    void DelayPlayAni(std::string _name, float _delaytime, bool _loop);
    void StopAllCor();
    void UpdataMove();

    // The EX attack.

    /// Stages one EX attack of this unit and returns at once: `beHitRoles` are game ids, the main
    /// target first; the movie starts `_delayTime` seconds from now and everything is restored
    /// `_LuaEffectEndtime` seconds after that, when `CAddSkill.ExNext` is called. The texts are the
    /// unit's EX row; `type`, `animation`, `end_object` and `endpoint` are read only for
    /// `animated_type` 2. A malformed text or an id that is not in the battle is an error, raised
    /// before anything changes. `starting_point`, `_PauseTime` and `_Pausecontinued` are not used.
    void New_ExAni(Array<int> beHitRoles, float _delayTime, float _LuaEffectEndtime,
                   std::string EffectName, std::string soundName, float Sound_Delay,
                   const std::string& starting_point, const std::string& starting_position,
                   const std::string& end_object, const std::string& endpoint,
                   const std::string& end_position, const std::string& animation,
                   const std::string& type, int animated_type, float _PauseTime,
                   float _Pausecontinued);

    struct ExSequence;

private:
    void AddFollow(Effects& list, Handle<CKQEffectShow> effect);
    const Effects* FollowList(const std::string& clip) const;
    /// Sets a clip on one skeleton; a clip that it lacks is logged and left.
    bool SetClip(SkeletonAnimation& skeleton, const std::string& name, bool loop);
    bool SetOnMain(const std::string& name, bool loop);
    /// The skeleton's own x-scale: +1 or -1, its facing.
    static void SetFacing(SkeletonAnimation& skeleton, float x);
    Skeletons SkeletonsUnderMain() const;
    float Clip(const std::string& name) const;
    std::string CurrentClip() const;
    void Subscribe(SkeletonAnimation& skeleton);
    void FadeStep();
    void PlayRole(const std::string& cue);

    Routine IeShowGo(Handle<SceneObject> copy);
    Routine DelayedPlay(float seconds, std::string name, bool loop);
    Routine IeBecomeRed();
    Routine IeDead();
    Routine IeFlyIn(float delay);
    Routine IEBefAtk();
    void IEForwardDOMOVE(Vector3 mbV);
    void BeginHop(Vector3 goal, float dx, bool back);
    Routine IeAtk();
    Routine IeHit();
    Routine IeHitNew();
    Routine IeAtkBack();
    void IEBackDOMOVE();
    void ReCoroutineMove();
    Routine IeMove(float delay, float seconds, Vector3 goal);
    Routine IeExAni(ExSequence ex);

    Routine delayedPlay_, attack_, hit_, hitReaction_, death_;
    static inline int copies_ = 0;
};

/// Plays one clip on every body of a multi-body boss.
class BossAni : public Component {
public:
    List<Handle<SkeletonAnimation>> Bodys;

    void SetAni(const std::string& aniName, bool _loop);
    void SetLastAni(const std::string& /*aniName*/, bool /*_loop*/) {}
};

/// Swaps a renderer's material by the battle's skeleton lighting setting.
class SpineMode : public Component {
public:
    Ref<Material> Material_Light, Material_Normal;
    Handle<Renderer> Material_Use;

    void OnStart() override { SetModl(); }
    void SetModl();

private:
    Routine IeSwap();
};

}  // namespace tactics
