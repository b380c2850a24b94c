/*
 * Decides whether the trigger conditions of a skill or an effect hold, and sets a skill's
 * exception flags from its text. The static entry points pack their arguments into a Situation,
 * whose Meets tests one condition and whose Satisfies joins a list of them by its mode. The table
 * of trigger codes serves two paths: Meets falls back on it for codes it has no case for, and
 * Subcondition_SkillEffect_Time searches it directly.
 */
#include "battle_rules/buffs/buff.h"
#include "battle_rules/constants.h"
#include "battle_rules/lists.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/number.h"

namespace tactics {
namespace {

// Codes stay text and are compared as whole pieces, so "1" does not match "14". A new flag needs
// just a row here.
constexpr std::pair<std::string_view, bool CKQSkill::*> kExceptionFlags[] = {
    {"1", &CKQSkill::m_ContRemove},       {"2", &CKQSkill::m_CanSuperposition},
    {"3", &CKQSkill::m_ContImmune},       {"4", &CKQSkill::m_IgnoreBan},
    {"5", &CKQSkill::m_ContCirt},         {"6", &CKQSkill::m_BeSureCirt},
    {"14", &CKQSkill::m_IgnoreImmDeBuff}, {"15", &CKQSkill::m_ContBeCopy},
    {"16", &CKQSkill::m_IgnoreSilence},   {"17", &CKQSkill::m_ContResetTime},
};

/// The values of Trgger_TypeAndValu::Type. One above TenThousand is the id of a unit to have
/// killed.
enum ConditionCode : int {
    kTargetStunned = 1,
    kActorCritical = 2,
    kActorHealth = 3,
    kTargetHealth = 4,
    kTargetHealthToo = 5,
    kOnDeadToo = 13,
    kTargetOccupations = 14,  // four codes, for the occupations 1 to 4
    kActorKilled = 20,
    kTargetOccupationsToo = 21,
    kAlways = 25,
    kTargetHoldsKind = 28,
    kIsMainTarget = 29,
};

// Gives the runs 14 to 17 and 21 to 24. With 5, the second run would take in 25 and kAlways would
// become an occupation test, since the runs are tested before the switch.
constexpr int kOccupationCount = 4;

/// The conditions that hold at one kind of trigger.
constexpr std::pair<TriggerTime, int> kTriggerCodes[] = {
    {TriggerTime::OnAdd, 31},     {TriggerTime::OnEveryRound, 30}, {TriggerTime::OnRemove, 11},
    {TriggerTime::OnTimeOut, 12}, {TriggerTime::OnDead, 26},       {TriggerTime::OnDying, 27},
};

enum ConditionMode : int { kAll = 1, kAny = 2, kAnyToo = 3 };

// Number is in ten-thousandths: 5000 is a share of 0.5. A unit with 50 of 100 HP fails "> 5000"
// and passes the other form, which includes equality. The casts come before the division because
// whole numbers would give 0 for a unit below full health.
bool HealthPasses(const Unit& unit, const Trgger_TypeAndValu& condition) {
    const float share = static_cast<float>(unit.m_HP) / static_cast<float>(unit.m_HPmax);
    const float threshold = condition.Number / 10000.0f;
    const bool wantsAbove = condition.Size == u'>' || condition.Size == u'》';
    return wantsAbove ? share > threshold : share <= threshold;
}

/// What conditions are tested against. Either unit may be absent unless a condition asks about it.
struct Situation {
    // These are references to the caller's handles, so a Situation must not outlive them; the
    // callers below use it as a temporary within one return statement.
    const Handle<Unit>& actor;
    const Handle<Unit>& target;
    TriggerTime trigger;
    bool isMainTarget;

    bool Meets(const Trgger_TypeAndValu& condition) const {
        const int code = condition.Type;
        if (code > CBattleData::TenThousand) {
            return actor->ThisTurnKill_S.Contains(code);
        }
        // Maps a code to an occupation by its place in the run: 16 gives 16 - 14 + 1 = 3, and 22
        // gives 22 - 21 + 1 = 2.
        for (const int first : {kTargetOccupations, kTargetOccupationsToo}) {
            if (code >= first && code < first + kOccupationCount) {
                return target->Occupation == code - first + 1;
            }
        }
        switch (code) {
            case kTargetStunned:
                return target->m_Vertigo;
            case kActorCritical:
                return actor->ThisTurnCrit_N;
            case kActorHealth:
                return HealthPasses(*actor, condition);
            case kTargetHealth:
            case kTargetHealthToo:
                return HealthPasses(*target, condition);
            case kOnDeadToo:
                return trigger == TriggerTime::OnDead;
            case kActorKilled:
                return !actor->ThisTurnKill_S.IsEmpty() || actor->ThisTurnKill_N;
            case kAlways:
                return true;
            case kTargetHoldsKind: {
                // The kind arrives as a float; adding 0.1 lifts a value just short of a whole
                // number, such as 7.9999, past it before the conversion.
                const auto kind = static_cast<SkillKind>(ToInt(condition.Number + 0.1f));
                return IndexWhere(target->m_AftTurnAbtChangeSkills, OfKind(kind)) >= 0;
            }
            case kIsMainTarget:
                return isMainTarget;
            default:
                // Code and trigger must match in the same row: 31 holds under OnAdd but not under
                // OnRemove. A code that is in no row never holds.
                return std::ranges::count(kTriggerCodes, std::pair(trigger, code)) > 0;
        }
    }

    // With an empty list, kAll holds and the two "any" modes do not.
    bool Satisfies(const TriggerConditions& conditions) const {
        const auto holds = [this](const Ref<Trgger_TypeAndValu>& one) { return Meets(*one); };
        switch (conditions.m_Trgger_conditionIsAnd) {
            case kAll:
                return std::ranges::all_of(conditions.m_Trgger_condition_Type.View(), holds);
            case kAny:
            case kAnyToo:
                return std::ranges::any_of(conditions.m_Trgger_condition_Type.View(), holds);
            default:
                return true;
        }
    }
};

}  // namespace

void CKQSkill::Analysis_Exception() {
    if (!m_Exception) {
        throw Error("m_Exception: the text is absent");
    }
    // The text "3@14" sets m_ContImmune and m_IgnoreImmDeBuff. A piece that matches no row is
    // ignored, and |= keeps flags that are already set.
    for (const std::string& piece : Split(*m_Exception, '@')) {
        for (const auto& [code, flag] : kExceptionFlags) {
            this->*flag |= piece == code;
        }
    }
}

bool CKQSkill::SkillTrgger_condition(Handle<Unit> actor, Handle<Unit> target,
                                     Trgger_TypeAndValu& condition, Ref<CKQSkill>,
                                     TriggerTime trigger, bool isMainTarget) {
    return Situation{actor, target, trigger, isMainTarget}.Meets(condition);
}

bool CKQSkill::Subcondition(Handle<Unit> actor, Handle<Unit> target, CKQSkill& skill,
                            TriggerTime trigger, bool isMainTarget) {
    return Situation{actor, target, trigger, isMainTarget}.Satisfies(skill);
}

bool CKQSkill::Subcondition_SkillEffect(Handle<Unit> actor, Handle<Unit> target,
                                        SkillEffect& effect, Ref<CKQSkill>, TriggerTime trigger,
                                        Ref<BuffTab>, bool isMainTarget) {
    return Situation{actor, target, trigger, isMainTarget}.Satisfies(effect);
}

// Only the codes in kTriggerCodes count, so for OnDead this looks for 26 and not for 13, which
// Meets also accepts. Absent codes give false.
bool CKQSkill::Subcondition_SkillEffect_Time(Array<int> codes, TriggerTime trigger) {
    return codes && std::ranges::any_of(kTriggerCodes, [&](const auto& row) {
               return row.first == trigger && codes.Contains(row.second);
           });
}

}  // namespace tactics
