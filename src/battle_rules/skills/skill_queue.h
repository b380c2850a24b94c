#pragma once

#include <functional>

#include "battle_rules/types.h"
#include "platform/script/lua_value.h"

namespace tactics {

/// The values of a unit's m_Attacktarget.
enum TargetMode : int {
    kNearest = 1,
    kSecondInRow,
    kFarthest,
    kNextAlly,
    kRandomEnemy,
    kRandomAlly,
};

/// One queued firing of a skill on one target.
class TurnSkill : public Record {
public:
    Handle<Unit> m_AtkRole, m_HitRole;
    Ref<CKQSkill> m_KqSkill;
    bool m_IsMianTar = false;
    AtkShowType showType = AtkShowType::Immediately;
};

/// Aims attacks, and collects the skills that fire around them until the scripts apply them all.
class CAddSkill {
public:
    /// The occasions of AddSkill_Type.
    enum : int {
        kGameStart = 1,
        kBeforeAttacking = 2,
        kAfterAttacking = 3,
        kSupporting = 7,
        kExTurnStart = 8,
        kExTurnEnd = 9,
        kExTurnEndAtDeath = 10,
        kExTurnEndSecondRound = 11,
    };

    static inline List<Ref<TurnSkill>> List_TurnSkill;

    // The EX skills that dead units have left, with those units. The scripts take them out.
    static inline Queue<Ref<CKQSkill>> ExSkills;
    static inline Queue<Handle<Unit>> ExSkills_Role;
    static inline int Cout_Left = 0, Cout_Right = 0;
    /// Set by the scripts, and called when an EX show ends.
    static inline std::function<void()> ExNext;

    // For the scripts.
    static inline float ShowOneself_DevoteTime = 0;
    static inline bool _IsFastf = false;
    static inline Handle<Unit> DeadRole;

    // Aiming.

    /// Picks the main target by the actor's target mode, and then the secondary ones.
    static void SleTarget(Unit& actor);
    /// Whether a focused or taunting unit on `board` made itself the main target.
    static bool SleAbnormal(Unit& actor, Units, Board board);
    /// Sets the main target, and collects the units in the actor's range around it.
    static void SleScendTarget(Unit& actor, Handle<Unit> mainTarget, Board board);

    // Queuing. An absent skill is never queued.

    static void AddSkill_Type(Unit& actor, int occasion);
    /// With `keepsTargets`, skills for a whole side go to the actor's targets instead.
    static void AddSkill_List(Unit& actor, Skills skills, AtkShowType showTime, bool keepsTargets);
    static void AddSkill_MainSle(Handle<Unit> target, Ref<CKQSkill> skill, Handle<Unit> actor,
                                 AtkShowType showTime);
    static void AddSkill_ListSle(Units targets, Ref<CKQSkill> skill, Handle<Unit> actor,
                                 AtkShowType showTime);
    /// Before a hit the attacker's skills and the target's; after it the target's (1) and the
    /// attacker's (2). `withOnce` includes those that fire once an attack.
    static void AddSkill_Single_Bef_Atk(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                        bool withOnce);
    static void AddSkill_Single_Bef_Hit(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                        bool withOnce);
    static void AddSkill_Single_Aft_1(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                      bool withOnce);
    static void AddSkill_Single_Aft_2(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                      bool withOnce);
    /// Queues one skill that fires around a hit, unless silence stops it.
    static void AddSkill_Counterattack(Unit& actor, Ref<CKQSkill> skill, Handle<Unit> other,
                                       bool isMain, AtkShowType showTime);

    /// Applies the queue and empties it, also when a firing fails.
    static void SubSkill(LuaValue /*ignored*/, AddShowType phase, bool skipsConditions);
    static void ListSkill_Clear() { List_TurnSkill.Clear(); }

    static void AddEXDeadSkill(Unit& dead);
    static bool CanEx_Dead();
    static void ClearEXDeadSkill();
    static void ClearAll() { ClearEXDeadSkill(); }
};

}  // namespace tactics
