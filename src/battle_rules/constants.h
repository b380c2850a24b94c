#pragma once

#include <string_view>

#include "battle_rules/shows/show.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace tactics {

/// The battle's tuning values, and the lists in which the rules stage what the scripts will show.
/// All of that is class-level and outlasts battles; the component only carries a scene's values.
class CBattleData : public Component {
public:
    // Limits and factors of the rules. Integer ratios are in units of 1 / TenThousand.
    static inline int TenThousand = 10000;
    static inline int HPMax = 50000, HPMin = 0;  // of hit points in formulas
    static inline int m_MaxAtkUp = 40000, m_MinAtkUp = 2000;
    static inline int m_MinSkillHPMax = 2000;
    static inline int m_MaxSkillDef = 7000, m_MinSkillDef = 0;
    static inline float m_Skilldef_k = 0.3f;
    static inline float m_MaxDef = 1, m_MinDef = 0;
    static inline float m_MaxAgi = 1, m_MinAgi = 0;
    static inline float m_MaxCrit = 1, m_MinCrit = 0;
    static inline float m_MinCritDMG = 0;
    static inline float m_AgileDebuff = 0.5f;  // the share of a buff's turns that a dodger keeps
    static inline int m_SkillGameIdCout = 0;   // the last id given out

    // For the stage and the views. Times are in seconds.
    static inline float ALLScal = 8;  // world units to a battle unit
    static inline float Fly_Speed = 30;
    static inline bool UseLuaDataFlyIn = true;  // else entrances use the five values below
    static inline float flyintime = 1.3f;
    static inline float fly_X_Right = 200, fly_X_left = -200, fly_Y = 200;
    static inline Ease fly_Line = Ease::Linear;
    static inline int UpShowNumber = 20;  // limits the buff icons of the attribute panel
    static inline int IntSpineMode = 1;   // skeletons are lit (1) or plain (0)
    static inline float m_Battle_TurnTime = 0.5f;
    static inline float m_Videoe_Grab_Time = 0.2f;
    static inline float LookAt_AtkTime = 0.55f, LookAt_BothTime = 0.7f, LookAt_HidTime = 0.2f;
    static inline float LookAt_ExAtk_delay = 0.15f, LookAt_ExAtk = 0.25f;

    // Only the scripts read these.
    enum class Action_Launch { Null, One, Two, All };
    static inline Action_Launch Bef_Stata = Action_Launch::Null, Aft_Stata = Action_Launch::Null;
    static inline int Round_SceneSKill = 10, Round_Back = 20, Round_Sub = 50;
    static inline float m_AgileDMG = 0.35f;
    static inline float HitNumberShow_Base = 0.8f, HitNumberShow_Quke = 0.7f;
    static inline float TiQian = 0.9f;
    static inline float Back_Speed = 40;
    static inline float BulletFlyTime = 0.6f, BulletFly_Leave = 0.1f;
    static inline float Camera_Larger_NeedTime = 0.3f, Camera_Larger_WaitTime = 0.4f;
    static inline float Camera_Larger_Size = 0.5f, Camera_Normal_NeedTime = 0.15f;
    static inline float AtkEnd_CamerNormal = 0.7f, AtkEnd_CamerNormal_wait = 0.7f;
    static inline float LookAt_Grey = 0.35f;
    static inline float m_Videoe_Recovery_Time = 0.5f;
    static inline int m_Videoe_Grab_EaseType = 6, m_Videoe_Recovery_EaseType = 6;
    static inline float m_Battle_RoundTime = 2;
    static inline float m_Battle_TurnTime_Fast = 1, m_Battle_RoundTime_Fast = 3;
    static inline float m_Shake_Ex_delaytime = 1, m_Shake_Ex_time = 1;
    static inline float m_Shake_Ex_strength = 10, m_Shake_Ex_nmuber = 20, m_Shake_Ex_range = 50;
    static inline float m_Red_Ex_Time = 0.5f, m_Red_Ex_Strength = 1;
    static inline float m_Shake_Normal_time = 1;
    static inline int m_Shake_Normal_strength = 2, m_Shake_Normal_nmuber = 10;
    static inline int m_Shake_Normal_range = 20;
    static inline float m_Red_Normal_Time = 0.2f, m_Red_Normal_Strength = 0.4f;

    // The rules fill these in a battle with views; the scripts play and clear them.
    static inline Shows List_Atk_Show;
    static inline Shows List_Atk_Show_OwnBef, List_Atk_Show_HitBef;
    static inline Shows List_Atk_Show_HitAft, List_Atk_Show_OwnAft;
    static inline ShowActions List_Bef_action, List_Bef_action_2;
    static inline ShowActions List_Aft_action, List_Aft_action_2;
    static inline ShowActions List_Dead_action;

    // The scene's values. Those of the entrance overwrite the class-level ones every frame.
    float S_flyintime = 1.3f;
    float S_fly_X_left = -200, S_fly_Y = 200;
    Ease S_fly_Line = Ease::Linear;
    int S_ShuZi_Line = 1;  // follows S_fly_Line
    float S_Battle_TurnTime = 0, S_Battle_RoundTime = 2;
    float S_Camera_Larger_NeedTime = 0.2f, S_Camera_Larger_WaitTime = 0.8f;
    float S_Camera_Normal_NeedTime = 0.5f, S_Camera_Larger_Size = 0.5f;
    float m_TiQian = 0.9f, m_Fly_Speed = 15, m_Back_Speed = 20;

    void OnStart() override { UseLuaDataFlyIn = false; }
    void OnStep() override;

    static int GetSkillGameId();
    /// See EvaluateExpression.
    static float CalcByDataTable(std::string_view expression);

    static void ClearAllList();
    /// Stages a clip of `unit` as a new entry of `actions`; nothing in a headless battle.
    static void AddList(Handle<Unit> unit, ShowActions actions, std::string clip, float seconds,
                        Ref<Atk_Show> show, Ref<CKQSkill> skill);
    static int GetCout_Dead_action() { return List_Dead_action.Count(); }
    static void Clear_Dead_action() { List_Dead_action.Clear(); }
    /// Returns the length of the longest clip, or -1 if there was nothing to play.
    static float Play_Dead_action();

private:
    static constexpr float S_fly_X_Right = 200;
};

/// Battle scenes carry this component, and scripts may call it; it does nothing.
class CKQFightLoop : public Component {
public:
    void Can_EX() {}
    void Can_AtkBefor() {}
    void NextTrun() {}
    void NextRound() {}
};

}  // namespace tactics
