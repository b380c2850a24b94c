/*
 * Collects the skills that are due to fire into one shared queue, List_TurnSkill, and then applies
 * them. The AddSkill methods pick a unit's lists by occasion or by side of a hit, work out the
 * targets and end in QueueFiring, which adds one entry per skill and target. SubSkill passes the
 * entries to ApplySkill in order and empties the queue. Skills that fire on a unit's death wait in
 * separate queues with a count for each side.
 */
#include "battle_rules/skills/skill_queue.h"

#include <span>

#include "battle_rules/arithmetic.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/moments.h"
#include "battle_rules/skills/skill_use.h"

namespace tactics {
namespace {

using enum AtkShowType;

// Row order is firing order, so a unit's own skills are queued before its granted ones. Rows of
// one occasion must stay together, because kRowsByOccasion stores them as a single range.
constexpr struct {
    int occasion;
    SkillList list;
    AtkShowType showTime;
    // When true, AddSkill_List does not spread a skill for a whole side over that side, but fires
    // it at the targets the actor already has.
    bool keepsTargets;
} kListsByOccasion[] = {
    {CAddSkill::kGameStart, &Unit::m_OwnGameStartSkills, Immediately, false},
    {CAddSkill::kBeforeAttacking, &Unit::m_OwnBefAtkSkills, BefAtk, false},
    {CAddSkill::kBeforeAttacking, &Unit::m_GotBefAtkSkills, BefAtk, false},
    {CAddSkill::kAfterAttacking, &Unit::m_OwnAftAtkSkills, AftAtk, false},
    {CAddSkill::kAfterAttacking, &Unit::m_GotAftAtkSkills, AftAtk, false},
    {CAddSkill::kSupporting, &Unit::m_OwnOnSupportSkills, Immediately, false},
    {CAddSkill::kExTurnStart, &Unit::m_OwnEXTurnStart, Immediately, true},
    {CAddSkill::kExTurnEnd, &Unit::m_OwnEXTurnEnd, Immediately, true},
    {CAddSkill::kExTurnEndAtDeath, &Unit::OwnEXTurnEnd_Dead, Immediately, true},
    {CAddSkill::kExTurnEndSecondRound, &Unit::OwnEXTurnEnd_TwoRound, Immediately, true},
};

/// The rows of kListsByOccasion for each occasion, which are next to each other: first and count.
constexpr auto kRowsByOccasion = [] {
    // Occasions without a row keep a count of 0 and so give an empty range.
    std::array<std::pair<size_t, size_t>, CAddSkill::kExTurnEndSecondRound + 1> rows{};
    for (size_t i = 0; i < std::size(kListsByOccasion); ++i) {
        // For kBeforeAttacking the first row is at index 1; at index 2, 1 + 1 equals 2, so the
        // count grows to 2. This runs during compilation, where an occasion outside the array or
        // the throw below stops the build.
        auto& [first, count] = rows.at(kListsByOccasion[i].occasion);
        if (count == 0) {
            first = i;
        } else if (first + count != i) {
            throw "the rows of an occasion are apart";
        }
        ++count;
    }
    return rows;
}();

/// The skills of one unit that fire on one side of a hit.
struct HitSkills {
    SkillList own, ownOnce, granted, grantedOnce;
    AtkShowType showTime;

    // Queues in the order own, own once, granted, granted once. The "once" lists take part only if
    // withOnce is set; they are told apart by comparing member pointers.
    void Queue(Unit& actor, const Handle<Unit>& other, bool isMain, bool withOnce) const {
        for (const SkillList list : {own, ownOnce, granted, grantedOnce}) {
            const Skills& skills = actor.*list;
            if ((withOnce || list == own || list == granted) && !(skills && skills.IsEmpty())) {
                for (const auto skill : skills) {
                    CAddSkill::AddSkill_Counterattack(actor, skill, other, isMain, showTime);
                }
            }
        }
    }
};

// These four differ in whose lists are read and when the result is shown. The target's skills
// before a hit share BefAtk with the attacker's, and both sides share AftAtk afterwards.
constexpr HitSkills kAttackerBefore{&Unit::m_OwnBefAtkSkills, &Unit::OwnBefAtkSkills_Once,
                                    &Unit::m_GotBefAtkSkills, &Unit::GotBefAtkSkills_Once, BefAtk};
constexpr HitSkills kTargetBefore{&Unit::m_OwnBefHitSkills, &Unit::OwnBefHitSkills_Once,
                                  &Unit::m_GotBefHitSkills, &Unit::GotBefHitSkills_Once, BefAtk};
constexpr HitSkills kTargetAfter{&Unit::m_OwnAftHitSkills, &Unit::OwnAftHitSkills_Once,
                                 &Unit::m_GotAftHitSkills, &Unit::GotAftHitSkills_Once, AftAtk};
constexpr HitSkills kAttackerAfter{&Unit::m_OwnAftAtkSkills, &Unit::OwnAftAtkSkills_Once,
                                   &Unit::m_GotAftAtkSkills, &Unit::GotAftAtkSkills_Once, AftAtk};

void QueueFiring(Handle<Unit> actor, Handle<Unit> target, Ref<CKQSkill> skill, bool isMain,
                 AtkShowType showTime) {
    // Callers may pass an absent skill; AddSkill_MainSle relies on this test.
    if (!skill) {
        return;
    }
    // A battle queues firings by the dozen, and the scripts drop them soon: their memory is kept
    // for the next ones as collections' stores are.
    Ref<TurnSkill> firing(std::allocate_shared<TurnSkill>(StoreAllocator<TurnSkill>()));
    firing->m_AtkRole = std::move(actor);
    firing->m_HitRole = std::move(target);
    firing->m_KqSkill = std::move(skill);
    firing->m_IsMianTar = isMain;
    firing->showType = showTime;
    CAddSkill::List_TurnSkill.Add(std::move(firing));
}

/// Returns false for a skill that is not for a whole side.
bool QueueForWholeSide(Unit& actor, const Ref<CKQSkill>& skill, AtkShowType showTime) {
    const bool isForAllies = skill->Object == SkillReach::AllWe;
    if (!isForAllies && skill->Object != SkillReach::AllEnemy) {
        return false;
    }
    // Team takes true for the left side. An actor fighting for the left gets true for allies and
    // false for enemies; one fighting for the right gets false for allies and true for enemies.
    // Units reached this way are queued as not being main targets.
    const Units& side = CKQBattleLoop::Instance->Team(actor.FightsForLeft() == isForAllies);
    CAddSkill::AddSkill_ListSle(side, skill, actor, showTime);
    return true;
}

}  // namespace

void CAddSkill::AddSkill_Type(Unit& actor, int occasion) {
    // An occasion outside the table is ignored, which also keeps the index below in range.
    if (occasion < 0 || occasion >= static_cast<int>(std::size(kRowsByOccasion))) {
        return;
    }
    const auto [first, count] = kRowsByOccasion[occasion];
    for (const auto& row : std::span(kListsByOccasion).subspan(first, count)) {
        // An empty list has nothing to queue, and is not copied for it; none still fails below.
        const Skills& skills = actor.*row.list;
        if (!(skills && skills.IsEmpty())) {
            AddSkill_List(actor, skills, row.showTime, row.keepsTargets);
        }
    }
}

void CAddSkill::AddSkill_List(Unit& actor, Skills skills, AtkShowType showTime, bool keepsTargets) {
    for (const auto skill : skills) {
        // The whole side is tried first, since such a skill needs no chosen target;
        // QueueForWholeSide has already queued it when it returns true.
        if (!skill || (!keepsTargets && QueueForWholeSide(actor, skill, showTime))) {
            continue;
        }
        if (skill->Object == SkillReach::Self) {
            AddSkill_MainSle(actor, skill, actor, showTime);
            continue;
        }
        // Targets are chosen only if there is no main target yet, so later skills in the list
        // reuse the same choice.
        if (!actor.m_SleRole) {
            SleTarget(actor);
        }
        AddSkill_MainSle(actor.m_SleRole, skill, actor, showTime);
        AddSkill_ListSle(actor.m_SleSecondary, skill, actor, showTime);
    }
}

void CAddSkill::AddSkill_MainSle(Handle<Unit> target, Ref<CKQSkill> skill, Handle<Unit> actor,
                                 AtkShowType showTime) {
    QueueFiring(std::move(actor), std::move(target), std::move(skill), true, showTime);
}

// An absent skill ends the loop before the first step. None of these targets is marked as main.
void CAddSkill::AddSkill_ListSle(Units targets, Ref<CKQSkill> skill, Handle<Unit> actor,
                                 AtkShowType showTime) {
    for (int i = 0; skill && i < targets.Count(); ++i) {
        QueueFiring(actor, targets.At(i), skill, false, showTime);
    }
}

void CAddSkill::AddSkill_Single_Bef_Atk(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                        bool withOnce) {
    kAttackerBefore.Queue(*attacker, target, isMain, withOnce);
}

void CAddSkill::AddSkill_Single_Bef_Hit(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                        bool withOnce) {
    // A target that is already removed queues nothing before the hit.
    if (!target->Remove) {
        kTargetBefore.Queue(*target, attacker, isMain, withOnce);
    }
}

void CAddSkill::AddSkill_Single_Aft_1(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                      bool withOnce) {
    // The roles swap: the target acts and the attacker is the other unit. Remove is not tested
    // here, so a target taken out by the hit still queues its skills.
    kTargetAfter.Queue(*target, attacker, isMain, withOnce);
}

void CAddSkill::AddSkill_Single_Aft_2(Handle<Unit> attacker, Handle<Unit> target, bool isMain,
                                      bool withOnce) {
    kAttackerAfter.Queue(*attacker, target, isMain, withOnce);
}

void CAddSkill::AddSkill_Counterattack(Unit& actor, Ref<CKQSkill> skill, Handle<Unit> other,
                                       bool isMain, AtkShowType showTime) {
    // A silenced unit queues only skills with m_IgnoreSilence.
    if (!skill || (actor.IsSilence && !skill->m_IgnoreSilence)) {
        return;
    }
    if (!QueueForWholeSide(actor, skill, showTime)) {
        // Any reach other than Self or a whole side falls on the other unit of the hit, even a
        // random or nearest one; no new target is picked.
        const Handle<Unit> target = skill->Object == SkillReach::Self ? &actor : other.Get();
        QueueFiring(actor, target, skill, isMain, showTime);
    }
}

void CAddSkill::SubSkill(LuaValue, AddShowType phase, bool skipsConditions) {
    // This shares its store with List_TurnSkill, so clearing it empties the static queue too.
    const List<Ref<TurnSkill>> queue = List_TurnSkill;
    try {
        for (const auto firing : queue) {
            // The unit that fires is both applier and owner; the unit it was aimed at becomes the
            // holder.
            ApplySkill({.skill = firing->m_KqSkill,
                        .applier = firing->m_AtkRole,
                        .holder = firing->m_HitRole,
                        .owner = firing->m_AtkRole,
                        .phase = phase,
                        .showTime = firing->showType,
                        .isMainTarget = firing->m_IsMianTar,
                        .skipsConditions = skipsConditions});
        }
    } catch (...) {
        queue.Clear();  // or the next call would apply the earlier firings again
        throw;
    }
    queue.Clear();
}

// Only the first skill of the list is queued. The skill and its unit go into two queues in step,
// so whoever takes from one must take from the other.
void CAddSkill::AddEXDeadSkill(Unit& dead) {
    if (dead.IsSilence || dead.OwnEXTurnEnd_Dead.IsEmpty()) {
        return;
    }
    ExSkills.Enqueue(dead.OwnEXTurnEnd_Dead.At(0));
    ExSkills_Role.Enqueue(dead);
    Raise(dead.IsLeft ? Cout_Left : Cout_Right, 1);
}

// Once the fight has ended, waiting skills no longer count as ready.
bool CAddSkill::CanEx_Dead() {
    return !CKQBattleLoop::Instance->FightEnd && !ExSkills.IsEmpty();
}

// All four are reset together, so the pairs and the counts of each side keep agreeing.
void CAddSkill::ClearEXDeadSkill() {
    ExSkills.Clear();
    ExSkills_Role.Clear();
    Cout_Left = 0;
    Cout_Right = 0;
}

}  // namespace tactics
