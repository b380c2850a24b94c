#pragma once

#include "battle_rules/types.h"

// The data of a unit by topic. CBattleRoleData has all of it as its own fields.

namespace tactics {

class ImmuneDmg_AtkLateCout;
class ImmuneDmg_NAtkCout;
class Shield;

/// Who the unit is. Set by the builder.
struct UnitIdentity {
    static constexpr int kChargeOccupation = 3;
    static constexpr int kSupportOccupation = 4;

    int m_ID = 0;      // of its template
    int m_GameID = 0;  // unique in the battle
    int Occupation = 1;
    std::string RoleName, Icon, Icon_q;
    std::string Rolepicturespine;  // the name of its view's object
    std::string AtkName, Attackdescription, AwkenFormula;
    bool IsMonster = false, IsAwaken = false;
    int Rank = 1;
    int m_LV = 0, m_LvMax = 100, m_StartLV = 1, m_SkillLV = 1, m_SkillLVReality = 1;
    float Qzoom = 1, MinStart = 1;
};

/// How its view stages the unit. Set by the builder; times are in seconds.
struct UnitStaging : ShakeSeries {
    enum class CameraMoveType { Melee, Shooting, NoEffect };

    CameraMoveType Casteranimation = CameraMoveType::Melee;
    int Attackmode = 1;
    int AtkNumber = 1;                                 // hits of a normal attack
    Array<float> Generalattack, m_Generalattack_Base;  // from each hit to the next
    Array<float> Show_Delay, Show_Number;
    float Time_AtkAni = 1;
    float BulleFlyTime_wait = 0, BulleFlyTime = 0, BulleFlyTime_Camera = 0;
    float Attackdistance = 0, BulletSpeed = 0;
    float ForwardType = 0, BackType = 0;

    // Effect chains as they were given, and parsed.
    std::string AtkEffectId, DebutEffectId, DeathEffectId, VertigoEffectId, HitEffectId;
    std::string m_BuildEffectId, m_Pd0EffectId, m_Pd1EffectId, m_Hc1EffectId, m_Hc2EffectId;
    EffectChains m_List_AtkEffectId, m_List_DebutEffectId, m_List_DeathEffectId;
    EffectChains m_List_VertigoEffectId, m_List_HitEffectId, m_List_BuildEffectId;
    EffectChains m_List_Pd0EffectId, m_List_Pd1EffectId, m_List_Hc1EffectId, m_List_Hc2EffectId;
};

/// Most attributes are a base and a sum of buffs, both in ten-thousandths, and the real value that
/// follows from them. Writing one recomputes nothing.
struct UnitAttributes {
    int m_HP = 100, m_HPmax = 100, m_BaseHPmax = 100;
    int m_BuffHPmax = 10000;         // the whole ratio, not a change
    int m_Atk = 10, m_RealAtk = 10;  // absolute
    int m_BuffAtk = 0;
    float m_RealAtkRatio = 1;
    int m_Def = 0, m_BuffDef = 0;
    float m_RealDef = 0;
    int m_Agile = 0, m_BuffAgile = 0;
    float m_RealAgile = 0;  // the chance to dodge
    int Crit = 0, m_BuffCrit = 0;
    float RealCrit = 0;
    int CritDmg = 0, m_BuffCritDmg = 0;
    float RealCritDmg = 0;
    int m_Suppart = 0, m_BuffSuppart = 0;
    float m_RealSuppart = 0;
    List<int> SkillDefBuff, SkillAtkBuff;
    int SkillDef = 0, SkillAtk = 0, AgileDMG = 0;
    float RealSkillDef = 0, RealSkillAtk = 0, RealAgileDMG = 0;

    // While a lock is on, the real value is the lock's, whatever the base, buffs and limits.
    bool Clock_Def = false, Clock_Crit = false, Clock_Agi = false;
    int Clock_Def_N = 0, Clock_Crit_N = 0, Clock_Agi_N = 0;

    // Kept by the scripts and the views.
    int LastAtkDMG = 0, LastTurnDMG = 0;
    int m_AllNumber_Out = 0, m_AllNumber_In = 0;
    int BossPoint_initial = 0, BossPoint_Now = 0;
    std::string m_HPmaxFormula, m_AtkFormula;
    bool m_Tempt = false;
};

/// States that several buffs can give at once, each with the number that do: see CountedFlag.
struct UnitFlags {
    bool IsSilence = false, m_Vertigo = false, IsCharm = false, m_IsBlind = false;
    int m_Cout_IsSilence = 0, m_Cout_Vertigo = 0, m_Cout_IsCharm = 0, m_Cout_Blind = 0;

    // Taunting, heedless of taunts, and drawing attacks before any taunt.
    bool m_IsGuide = false, m_IsImmGuide = false, m_IsFocus = false;
    int m_Cout_IsGuide = 0, m_Cout_IsImmGuide = 0, m_Cout_IsFocus = 0;

    // Hidden from the choice of a main target, seeing through that, and sparing its neighbours.
    bool m_IsContMain = false, m_IsImmContMain = false, m_Absorption = false;
    int m_Cout_IsContMain = 0, m_Cout_IsImmContMain = 0, m_Cout_Absorption = 0;

    bool IsSupportYourself = false;
    int m_Cout_IsSupportYourself = 0;

    // Immunities and bans, each of which refuses a kind of skill.
    bool m_IsImmBuff = false, m_IsImmDebuff = false, m_IsImmVertigo = false;
    int m_Cout_IsImmBuff = 0, m_Cout_IsImmDebuff = 0, m_Cout_IsImmVertigo = 0;
    bool m_IsImmAbtDown = false, m_IsImmDot = false, m_IsBanAbtUp = false;
    int m_Cout_IsImmAbtDown = 0, m_Cout_IsImmDot = 0, m_Cout_IsBanAbtUp = 0;
    bool m_IsBanHpup = false, m_IsBanBuff = false, m_IsBanResurrection = false;
    int m_Cout_IsBanHpup = 0, m_Cout_IsBanBuff = 0, m_Cout_Resurrection = 0;
    bool m_IsBanCounterattack = false, m_IsBanReflex = false, m_BanCardiotonic = false;
    int m_Cout_BanCounterattack = 0, m_Cout_BanReflex = 0, m_BanCout_Cardiotonic = 0;
};

/// The unit's own skills and those granted to it, filed by when they fire: see moments.h.
struct UnitSkills {
    Skills m_Skills;  // all its own
    Skills m_OwnGameStartSkills, m_OwnRoundStart, m_OwnRoundEnd;
    Skills m_OwnAtkTurnStart, m_OwnAtkTurnEnd, m_OwnHitTurnStart, m_OwnHitTurnEnd;
    Skills m_OwnBefAtkSkills, m_OwnAftAtkSkills, m_OwnBefHitSkills, m_OwnAftHitSkills;
    Skills OwnBefAtkSkills_Once, OwnAftAtkSkills_Once, OwnBefHitSkills_Once, OwnAftHitSkills_Once;
    Skills m_OwnOnDeathSkills, m_OwnOnSupportSkills;
    Skills m_OwnEXTurnStart, m_OwnEXTurnEnd, OwnEXTurnEnd_Dead, OwnEXTurnEnd_TwoRound;

    Buffs m_GotAllSkill;  // all that are granted
    Skills m_GotRoundStart, m_GotRoundEnd;
    Skills m_GotAtkTurnStart, m_GotAtkTurnEnd, m_GotHitTurnStart, m_GotHitTurnEnd;
    Skills m_GotBefAtkSkills, m_GotAftAtkSkills, m_GotBefHitSkills, m_GotAftHitSkills;
    Skills GotBefAtkSkills_Once, GotAftAtkSkills_Once, GotBefHitSkills_Once, GotAftHitSkills_Once;
    Skills m_GotOnDeathSkills;

    Skills m_ThisTrun_SKillType_3;  // instant skills applied to it; the scripts empty this

    // For the scripts.
    Skills m_GameStartSkills, m_BefAtkSkills, m_AftAtkSkills, m_BefHitSkills, m_AftHitSkills;
    Skills m_GotSkills_Reflex, m_GotOnSupportSkills, m_ThisTrun_AllSkill;
    Skills m_ThisTrun_SKillBefAtk, m_ThisTrun_SKillAftAtk;
    Skills m_ThisTrun_SKillBefEX, m_ThisTrun_SKillAftEX;
};

/// The buffs on the unit, and what the scripts have tied to them. An ending buff takes that out.
struct UnitBuffs {
    Buffs m_AftTurnAbtChangeSkills;  // all buffs and debuffs, oldest first
    Buffs m_AftTurnBackSkills;       // those of them that reflect

    List<Ref<Shield>> ListShield;  // used up in this order
    int Shield_Value = 0;          // their total, but the view lowers it as it shows a hit
    int Shield_Value_Max = 0;

    List<Ref<ImmuneDmg_NAtkCout>> m_List_ImmuneDmg;
    List<Ref<ImmuneDmg_AtkLateCout>> m_List_ImmuneDmg_Times, m_List_ImmuneDmg_OneHp_Times;
    Buffs List_Share, List_Reflex_Dmg, List_Reflex_DeBuff;

    Units List_Cast_Oneself_Devote;  // whom it stands in for
    Buffs List_Take_Oneself_Devote;  // of those who stand in for it

    Buffs List_Fortress;                     // others' fortresses that cover it
    Buffs List_Fortress_Mainbody;            // its own
    List<int> List_Fortress_Mainbody_Round;  // their radii in cells
    Units List_Role_Fortress;                // whom they have ever covered, once for each time

    // For the scripts.
    bool Is_Oneself_Devote = false;
    float m_Shield = 0;
    int m_Cout_Shield = 0;
};

/// Where the unit stands and whom it acts on.
struct UnitPlace {
    bool IsLeft = true;
    int PosX = 0, PosY = 0;                                          // column and row
    int AtkOrder = 1;                                                // within its team
    int IndexOrderRank = 1, AllAtkOrder = 1, AtkOrderParagraph = 1;  // for the scripts
    int Weight = 0;  // its distance in the last sort by distance

    int m_Attacktarget = 1;               // how it picks a main target: a TargetMode
    int Attacktarget_Basics = 1;          // the mode before the first override
    Buffs Attacktarget_id;                // the buffs that override the mode
    List<int> Attacktarget_type;          // and their modes
    Array<int> m_AtkRange, m_AtkRange_2;  // column and row offsets; entry 0 is the main target
    bool m_AtkRangeArr = false;

    Handle<Unit> m_SleRole;  // its main target
    Units m_SleSecondary;
    bool CanShowScened = true;  // the last attack aimed at it could reach its neighbours
};

/// What changes from turn to turn, and at death.
struct UnitTurn {
    bool IsCharged = true;  // a charge unit's next turn goes on charging
    bool ThisTurnAtk = false, ThisTurnDoge = false;
    int ThisTurnPlunder = 0;  // buffs that it stole or copied

    // Kept by the scripts and the views.
    List<int> ThisTurnKill_S;  // the ids of those it killed
    bool ThisTurnKill_N = false, ThisTurnCrit_N = false, ThisTurnResurrection = false;
    bool IsCannotAtk = false, ThisTurnCrit = false;

    bool Remove = false;  // dead for the rules
    bool ShowEdDead = false, AtkEndRemove = false, SubDeadSkill = false;
    bool CanSetDeadPos = true;
    float BefDeadAniTime = 0;  // seconds until the death clip
};

}  // namespace tactics
