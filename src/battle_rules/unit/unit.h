#pragma once

#include "battle_rules/shows/unit_view.h"
#include "battle_rules/skills/skill.h"
#include "battle_rules/unit/unit_state.h"

namespace tactics {

/// One unit of a battle: a pilot with a war machine. The scripts compute damage and most effects of
/// buffs; this keeps the state that they change, and undoes a buff's share of it when that ends.
class CBattleRoleData : public Component,
                        public UnitIdentity,
                        public UnitStaging,
                        public UnitAttributes,
                        public UnitFlags,
                        public UnitSkills,
                        public UnitBuffs,
                        public UnitPlace,
                        public UnitTurn {
public:
    Handle<UnitView> MyAni;  // none in a headless battle

    // Attributes. Add takes a change as a ratio; Set recomputes from a sum of buffs.

    static void AddAtk(Unit& unit, float ratio);
    static void SetAtk(Unit& unit, int sum);
    static void AddDef(Unit& unit, float ratio);
    static void SetDef(Unit& unit, float sum);
    static void SetClock_Def(Unit& unit, bool isLocked, float ratio);
    static void AddCrit(Unit& unit, float ratio);
    static void SetCrit(Unit& unit, int sum);
    static void SetClock_Crit(Unit& unit, bool isLocked, float ratio);
    static void AddAgile(Unit& unit, float ratio);
    static void SetAgile(Unit& unit, int sum);
    static void SetClock_Agi(Unit& unit, bool isLocked, float ratio);
    static void AddCritDMG(Unit& unit, float ratio);
    static void SetCritDMG(Unit& unit, int sum);
    /// Support goes no lower than 0 through this pair, and than m_MinAgi through the next.
    static void AddSuppart(Unit& unit, float ratio);
    static void SetSuppart(Unit& unit, int sum);
    static void AddSup(Unit& unit, float ratio);
    static void SetSup(Unit& unit, int sum);
    /// These two add an entry, or remove the first equal one.
    static void SetSkillDef(Unit& unit, float ratio, bool isAdded);
    static void SetSkillAtk(Unit& unit, float ratio, bool isAdded);
    /// These two add to the value, despite their names and the flag.
    static void SetDodgeDmg(Unit& unit, float ratio);
    static void SetHPmax(Unit& unit, float ratio, bool isAdded);
    static void RemoveSkillDef(Unit& unit, AddShowType phase);
    static void RemoveSkillAtk(Unit& unit, AddShowType phase);

    /// The latest override that is still there decides the target mode.
    static void SetAttacktarget(Unit& unit, Ref<BuffTab> buff, int mode);
    static void RemoveAttackmode(Unit& unit, Ref<BuffTab> buff);

    // Turns and death.

    void Creat_Generalattack_Base();
    void GameStart();
    /// Draws once from the battle's seeded source, for the dodge.
    void TrunStart();
    /// Counts buffs and granted skills down, and ends those that run out.
    void TrunEnd(float skipTime);
    /// Brings the display up to date and returns the view; none in a headless battle.
    Handle<UnitView> ShowHp();
    /// Whether the unit's coming turn goes on charging.
    bool UIheadMask();
    /// Whether the unit sits this turn out, stunned or charging. Moves a charge unit on.
    bool Xulilens();
    void SetIsChargedFalse(bool showEffects);
    void SetIsChargedTrue();
    void SetChargedOver() { SetIsChargedFalse(false); }
    void SetChargedRelieve() { SetIsChargedTrue(); }

    /// Kills the unit for the rules.
    static void AtkEndSetDead(bool isEx, Unit& unit);
    static void RemovAllOnDead(Unit& unit);
    static void SetDeadPos(bool isEx, Unit& unit);
    /// Shows the death of a killed unit, once; returns whether it did so now.
    bool SetDead();

    // Shields and links.

    /// Adds a shield, or for OnEveryRound refills the buff's.
    static void SetShield(Unit& unit, int value, int type, Ref<BuffTab> buff, TriggerTime trigger);
    static bool CanDevote(Unit& target);
    /// Ends every self-sacrifice for this unit.
    void ClearList_Oneself_Devote(Unit& caster);
    static void RemoveOneself_Devote(Unit& unit, Ref<BuffTab> buff);
    static void RemoveShare(Unit& unit, Ref<BuffTab> buff);
    static void RemoveReflex_Dmg(Unit& unit, Ref<BuffTab> buff);
    static void RemoveReflex_DeBuff(Unit& unit, Ref<BuffTab> buff);
    static void RemoveFortress(Unit& unit, Ref<BuffTab> buff);
    void Fortress_OnMove();
    void Fortress_Remove();
    void Fortress_SetNew();
    void Fortress_RemoveBuffTab(Ref<BuffTab> buff);

    // Applying skills; SkillUse explains the arguments.

    /// Applies each skill to those whom its Object names. Without `targets`, `target` is the one.
    static void AddAndUseSkill(int turns, Unit& applier, Skills skills, AtkShowType showTime,
                               TriggerTime trigger, Handle<Unit> target, Units targets);
    static void AddSkill_ListSle(AddShowType phase, int turns, Units targets, Ref<CKQSkill> skill,
                                 Handle<Unit> applier, AtkShowType showTime, TriggerTime trigger);
    static bool SubSkill_AndUseEffect(AddShowType phase, int turns, Handle<Unit> applier,
                                      Handle<Unit> target, Handle<Unit> owner, Ref<CKQSkill> skill,
                                      DmgTransfer transfer, bool isMainTarget, bool isDodged,
                                      float delay, AtkShowType showTime, TriggerTime trigger,
                                      bool skipsConditions, int passOnCount);
    /// Only the rule step of the above: `target` is tested, and `holder` receives.
    static bool SubSkill(AddShowType phase, int turns, Handle<Unit> applier, Handle<Unit> target,
                         Handle<Unit> owner, Ref<CKQSkill> skill, DmgTransfer transfer,
                         bool isMainTarget, bool isDodged, Handle<Unit> holder, int skillGameId,
                         Ref<Atk_Show> show, TriggerTime trigger, bool skipsConditions,
                         int passOnCount);
    /// Whether the holder's immunities and bans let the skill through.
    static bool ExceptionAndState(bool isBuff, Unit& holder, CKQSkill& skill, Handle<Unit> applier);
    static bool ExceptionAndState_2(Unit& holder, CKQSkill& skill, Handle<Unit> applier);
    static void Add_ThisTrun_SKillType_3(Unit& unit, Ref<CKQSkill> skill);
    /// Whom an effect acts on; none if it skips this target.
    static Handle<Unit> SleHitRole_SkillEffect(Handle<Unit> applier, Handle<Unit> target,
                                               EffectReach reach, bool isMainTarget);
    static Handle<Unit> SleHitRole2(Handle<Unit> applier, Handle<Unit> target, EffectReach reach);
    static Handle<Unit> SleRandom(int weight, Handle<Unit> applier);
    /// Undoes a buff that has already left its holder's list.
    static void ReMoveBuff(Ref<BuffTab> buff, TriggerTime trigger, AddShowType phase);

    // For the client's own code.

    /// Sets every member from its own initialiser, without first clearing the few kilobytes of a
    /// unit as a made component otherwise is: each member of the unit's parts has one.
    CBattleRoleData();

    /// A battle makes and destroys its units by the dozen: see UnitMemory.
    static void* operator new(size_t size);
    static void operator delete(void* memory, size_t size);

    bool IsSupport() const { return Occupation == kSupportOccupation; }
    bool IsAboutToCharge() const { return Occupation == kChargeOccupation && IsCharged; }
    /// Whether the side that it takes for its own is the left one. Charm turns that round.
    bool FightsForLeft() const { return IsLeft != IsCharm; }
    /// Null when there is nothing to show the unit on.
    UnitView* ShownView() const;
};

}  // namespace tactics
