#pragma once

#include "battle_rules/types.h"

namespace tactics {

/// One trigger condition. Made by the scripts.
class Trgger_TypeAndValu : public Record {
public:
    int Type = 0;
    char16_t Size = 0;  // ">" and its full-width form mean above; anything else, at most
    float Number = 0;
};

/// When a skill or an effect acts. The scripts parse the text into the other two.
struct TriggerConditions {
    OptionalText m_Trgger_condition;
    int m_Trgger_conditionIsAnd = 0;  // 1: all must hold; 2 or 3: one must; else none is tested
    List<Ref<Trgger_TypeAndValu>> m_Trgger_condition_Type;
};

/// The tokens of a formula: variables, numbers and operators.
using Formula = Array<OptionalText>;

/// One effect of a skill. The scripts carry it out.
class SkillEffect : public Record, public TriggerConditions {
public:
    enum class SkillEffect_ObjType {
        Null,
        Self,
        AkkWe,
        SkillSle,
        MainSle,
        ScendSle,
        En_MainSle,
        En_ScendSle
    };

    SkillEffect_ObjType EffectObj = SkillEffect_ObjType::Null;
    Array<int> m_EffectType;  // buff codes
    List<Formula> m_EffectExactFml;
    int TrunTimes = 0;
    Array<int> MaxTimes;  // by level
};

/// A skill as data, with the rules that test it, aim it and turn it into a buff.
class CKQSkill : public Record, public TriggerConditions, public ShakeSeries {
public:
    /// The values of Skilltype1, a skill's first class.
    enum : int { kBuff = 1, kDebuff, kInstant };

    // clang-format off
    enum class Enum_Skilltype2 {
        Null, Immune, Reset, Reflex, Absorb, Resurrection, Recovery, ContinuousDamage, Taunt,
        Vertigo, Sign, Sign_2, Ignore, Prohibit, AbtWeaken, AbtEnhance, Copy, Relieve, Shield,
        Empowerment, SkillDef, Focus, Especially, Counterattack, Counterattack_Range,
        Oneself_Devote, Cardiotonic
    };
    enum class Skill_Object_Type {
        Null, Self, We, Enemy, AllEnemy, AllWe, RandomWe, RandomEnemy, Near_We, Far_We, Near_Enemy,
        Far_Enemy, Near_Dead, Far_Dead
    };
    // clang-format on

    int m_Id = 0;
    int m_RealLV = 1;
    int Skilltype1 = 0;
    Enum_Skilltype2 Skilltype2 = Enum_Skilltype2::Null;
    Skill_Object_Type Object = Skill_Object_Type::Null;
    int m_Opportunity = 0;  // when it fires: see moments.h
    int m_Time = 0;         // turns; 0 makes it instant
    List<Ref<SkillEffect>> m_ThisSkillEffect;
    bool Transmit = false;    // its buff passes to a team mate when the holder dies
    bool BeHitTrans = false;  // the scripts pass another skill on when the holder is hit
    int BeHit_Cout = 0, BeHit_SkillId = 0;

    // Exceptions to the rules. "Cont" is for "cannot".
    OptionalText m_Exception;  // their codes, joined by "@"
    bool m_ContRemove = false, m_ContBeCopy = false, m_ContResetTime = false;
    bool m_CanSuperposition = false;  // a second buff stacks instead of replacing the first
    bool m_ContImmune = false, m_IgnoreImmDeBuff = false, m_IgnoreBan = false;
    bool m_IgnoreSilence = false;
    bool m_ContCirt = false, m_BeSureCirt = false, m_ContResurrection = false, ContPlunder = false;

    // How it is shown.
    std::string m_SkillName, m_Explain;
    std::string m_Icon, m_Subtitle;  // of its buff
    std::string Action;              // the applier's clip
    OptionalText Action_Delay = "";
    int Action_Delay_Basics = 0, Action_Delay_FlySpeed = 0;
    Array<float> Show_Delay = List<float>(), Show_Number = List<float>();
    OptionalText m_ShowEffects;
    EffectChains m_List_ShowEffects;

    // For the scripts.
    int m_AtkRoleId = 0, m_HitRoleId = 0;
    bool m_AtkRoleIsleft = true, m_HitRoleIsleft = true;
    int m_CdRound = 0, m_CdRound_cout = 0;
    int m_RelationSkill = 0, m_Exskill = 0, m_Object = 0, ExistTime = 0, Transmit_Cout = 0;
    bool m_IsLock = false, m_IsSLv = false, m_Awaken = false;

    CKQSkill() { ResizeShakes(0); }

    /// Sets the flags that m_Exception names, and clears none.
    void Analysis_Exception();

    // Conditions and formulas. The unnamed arguments have no effect.

    static bool SkillTrgger_condition(Handle<Unit> actor, Handle<Unit> target,
                                      Trgger_TypeAndValu& condition, Ref<CKQSkill>,
                                      TriggerTime trigger, bool isMainTarget);
    static bool Subcondition(Handle<Unit> actor, Handle<Unit> target, CKQSkill& skill,
                             TriggerTime trigger, bool isMainTarget);
    static bool Subcondition_SkillEffect(Handle<Unit> actor, Handle<Unit> target,
                                         SkillEffect& effect, Ref<CKQSkill>, TriggerTime trigger,
                                         Ref<BuffTab>, bool isMainTarget);
    /// Whether the condition codes include the one that stands for `trigger`.
    static bool Subcondition_SkillEffect_Time(Array<int> codes, TriggerTime trigger);
    /// The formula as an expression, with the battle's values in place of its variables.
    static std::string SubSkillFormula(Handle<Unit> actor, Handle<Unit> target, Formula formula,
                                       Ref<BuffTab> buff);

    // Targets. A picker sets the actor's main target if there is a candidate, and gives the board
    // of the side that it picked from.

    /// Picks the targets that `object` names; returns whether there is a main target.
    static bool ExSleRole(Skill_Object_Type object, Unit& actor);
    static void SleRandom_We(Unit& actor, Board& board);
    static void SleRandom_Enemy(Unit& actor, Board& board);
    static void SleNear_We(Unit& actor, Board& board);
    static void SleFar_We(Unit& actor, Board& board);
    static void SleNear_Enemy(Unit& actor, Board& board);
    static void SleFar_Enemy(Unit& actor, Board& board);
    static void SleNear_Dead(Unit& actor);
    static void SleFar_Dead(Unit& actor);
    /// Nearest first, as seen from a cell of one side.
    static void SortDistance(Units units, bool isLeft, int column, int row);

    // Buffs.

    /// Puts the skill's buff on `holder`, or notes an instant skill there.
    static void SkillTrunStartOrEnd(AddShowType phase, int turns, Handle<Unit> applier,
                                    Handle<Unit> target, Unit& holder, Handle<Unit> owner,
                                    Ref<CKQSkill> skill, DmgTransfer, bool isMainTarget,
                                    bool isDodged, bool dodgeShortens, Ref<Atk_Show> show,
                                    TriggerTime, int passOnCount);
    /// A buff's step at its holder's turn end. What buffs do each turn is up to the scripts.
    static void SubBuff(AddShowType, Ref<BuffTab>, TriggerTime, Ref<Atk_Show>, float) {}
    /// Offers a transmissible skill to the team mates who act after the buff's holder.
    void TransmitToNext(BuffTab& buff, AddShowType phase);
};

using SkillKind = CKQSkill::Enum_Skilltype2;
using SkillReach = CKQSkill::Skill_Object_Type;
using EffectReach = SkillEffect::SkillEffect_ObjType;

}  // namespace tactics
