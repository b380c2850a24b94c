#pragma once

#include "battle_rules/shows/unit_view.h"
#include "battle_rules/skills/skill.h"

namespace tactics {

/// One thing that a buff did to its holder, noted by the scripts so that it can be undone.
class Buff_Type_Number : public Record {
public:
    int m_Type = 0;  // a buff code: see buff_undo.cpp
    float m_Number = 0;
    float LuaData = 0;
};

/// One buff, debuff or granted skill on one unit.
class BuffTab : public Record {
public:
    Ref<CKQSkill> Skill;
    Handle<Unit> AtkRole;    // who applied it
    Handle<Unit> HitRole;    // who holds it
    Handle<Unit> SkillRole;  // whose skill it is
    int SkillTime = 0;       // turns left; below 0 it never ends by itself
    int SkillTimeMax = 0;
    bool IsMianTar = true;
    bool Remove = false;    // it was ended singly
    int Transmit_Cout = 0;  // how many holders have died with it
    bool BeHitTrans = false;
    int BeHit_Cout = 0, BeHit_SkillId = 0;
    List<Ref<Buff_Type_Number>> List_buff_Type_Number;  // at most one of each code

    // What shows it, and ends with it.
    Ref<BuffIconEntry> SkillIcon;
    List<Handle<EffectInstance>> EffectShow;

    // For the scripts.
    int GameId = 0;
    List<float> ListNewData;

    /// An entry of a code that is there already adds to that one.
    void Addbuff_Type(Ref<Buff_Type_Number> entry);
    void NewData(int, float) {}

    // Granting. `isForced` skips the holder's refusals and the replacing of an earlier grant.

    static void GetSkill(AddShowType phase, Unit& granter, Unit& holder, int turns, int skillId,
                         bool isForced);
    static void SwithGotSkill(AddShowType phase, Unit& granter, Unit& holder, int turns,
                              int skillId, bool isForced);
    static Ref<CKQSkill> FindSillById(int skillId, Unit& unit);

    // Ending. Nothing keeps a buff from being ended, and so undone, twice.

    static void RealReMoveBuff_One(Unit& holder, Ref<BuffTab> buff, TriggerTime, AddShowType);
    static void RealReMoveBuff(Unit& holder, Buffs buffs, TriggerTime, AddShowType);
    static void RemoveGotSkill(Unit& holder, Ref<BuffTab> grant, TriggerTime, AddShowType);
    static void RealRemoveGotSkill(Unit& holder, Buffs grants, TriggerTime, AddShowType);

    // Removal by class, which spares what may not be removed.

    static void RemoveBuffType_SkillType2(Unit& unit, SkillKind kind, AddShowType phase,
                                          bool sparesNothing);
    static void RemoveBuffType_SillType1(Unit& unit, int firstClass, AddShowType phase);
    static void RemoveGotSkill_Type2(Unit& unit, SkillKind kind, AddShowType phase);
    static void RemoveGotSkill_UpBuff(Unit& unit, AddShowType phase);
    static void RemoveGoodBuff(Unit& unit, AddShowType phase);
    static void RemoveDebuff(Unit& unit, AddShowType phase);
    template <SkillKind Kind>
    static void RemoveKind(Unit& unit, AddShowType phase) {
        RemoveBuffType_SkillType2(unit, Kind, phase, false);
    }

    /// Granted skills count as buffs.
    static int UpBuffNumber(Unit& unit);
    static int DeBuffNumber(Unit& unit);

    // Give debuffs, buffs, or damage over time their full turns again.
    static void ResetDownSkillTime(Unit& unit);
    static void ResetUpSkillTime(Unit& unit);
    static void ResetContinuedHitSkillTime(Unit& unit);

    // The taker applies the source's buffs to itself anew, and is granted its granted skills.
    static void Plunder(Unit& taker, Unit& source, Ref<Atk_Show>, AddShowType phase);
    static void CopyBuff(Unit& taker, Unit& source, Ref<Atk_Show>, AddShowType phase);
    /// The two swap cells, and the stand-in takes over the other's debuffs.
    static void Oneself_Devote(Unit& protectedUnit, Unit& standIn);
};

// Tests for searching lists of buffs.

inline auto OfSkill(int skillId) {
    return [=](const Ref<BuffTab>& buff) { return buff->Skill->m_Id == skillId; };
}

inline auto OfClass(int firstClass) {
    return [=](const Ref<BuffTab>& buff) { return buff->Skill->Skilltype1 == firstClass; };
}

inline auto OfKind(SkillKind kind) {
    return [=](const Ref<BuffTab>& buff) { return buff->Skill->Skilltype2 == kind; };
}

template <class Test>
auto Removable(Test test) {
    return [=](const Ref<BuffTab>& buff) { return !buff->Skill->m_ContRemove && test(buff); };
}

}  // namespace tactics
