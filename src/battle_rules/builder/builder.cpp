/*
 * Builds the units of a battle from plain arguments, one unit at a time. CreatLeft makes a unit
 * and keeps it in nearRoleData; the setters that follow write to that current unit, so the calls
 * for one unit must be finished before the next CreatLeft. SetGeneralattack has to come before
 * SetWpen where show delays are given, as those count from the first hit. SetForwardType enters
 * the unit in its team, on the board and in AllRole. ClearData empties the battle for the next
 * set.
 */
#include "battle_rules/builder/builder.h"

#include <algorithm>

#include "battle_rules/arithmetic.h"
#include "battle_rules/builder/texts.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/skills/moments.h"
#include "battle_rules/skills/skill_queue.h"
#include "platform/scene/scene_object.h"

namespace tactics {
namespace {

/// In the order of SetGeneralattack's arguments.
constexpr struct {
    std::string_view argument;
    std::string Unit::*text;
    EffectChains Unit::*chains;
} kUnitEffects[] = {
    {"m_AtkEffectId", &Unit::AtkEffectId, &Unit::m_List_AtkEffectId},
    {"m_DebutEffectId", &Unit::DebutEffectId, &Unit::m_List_DebutEffectId},
    {"m_DeathEffectId", &Unit::DeathEffectId, &Unit::m_List_DeathEffectId},
    {"m_VertigoEffectId", &Unit::VertigoEffectId, &Unit::m_List_VertigoEffectId},
    {"m_HitEffectId", &Unit::HitEffectId, &Unit::m_List_HitEffectId},
    {"m_BuildEffectId", &Unit::m_BuildEffectId, &Unit::m_List_BuildEffectId},
    {"m_Pd0EffectId", &Unit::m_Pd0EffectId, &Unit::m_List_Pd0EffectId},
    {"m_Pd1EffectId", &Unit::m_Pd1EffectId, &Unit::m_List_Pd1EffectId},
    {"m_Hc1EffectId", &Unit::m_Hc1EffectId, &Unit::m_List_Hc1EffectId},
    {"m_Hc2EffectId", &Unit::m_Hc2EffectId, &Unit::m_List_Hc2EffectId},
};

Unit& CurrentUnit() {
    if (!CreatRoleData::nearRoleData) {
        throw Error("there is no current unit: call CreatLeft first");
    }
    return *CreatRoleData::nearRoleData;
}

// Without a view the unit needs an object of its own. ClearData destroys that object through
// ListAllRoleData_Go, so it has to be listed here.
Handle<Unit> NewHeadlessUnit() {
    const CKQBattleLoop& battle = *CKQBattleLoop::Instance;
    const Handle<SceneObject> object = SceneObject::Create("Unit");
    battle.ListAllRoleData_Go.Add(object);
    const Handle<Unit> unit = object->AddComponent<Unit>();
    battle.ListAllRoleData.Add(unit);
    return unit;
}

// The unit becomes a component of the view's own object, and unit and view point at each other.
// That object is not put in ListAllRoleData_Go here, the list whose objects ClearData destroys.
Handle<Unit> NewUnitOn(const Handle<UnitView>& view) {
    if (!view) {
        throw Error("m_myAni: a unit needs a view unless the battle is headless");
    }
    const Handle<Unit> unit = view->Owner().AddComponent<Unit>();
    unit->Rolepicturespine = view->Owner().Name();
    unit->MyAni = view;
    view->roleData = unit;
    return unit;
}

}  // namespace

void CreatRoleData::ClearData() {
    CKQBattleLoop& battle = *CKQBattleLoop::Instance;
    battle.ListAllRoleData.Clear();
    battle.AllRole.Clear();
    battle.InitChessboard();
    for (const bool isLeft : {true, false}) {
        battle.Team(isLeft).Clear();
        battle.TeamWithDead(isLeft).Clear();
    }
    CAddSkill::ClearAll();
    CBattleData::ClearAllList();
    for (const auto object : battle.ListAllRoleData_Go) {
        // An object may have been destroyed earlier, which leaves an empty handle in the list.
        if (object) {
            object->Destroy();
        }
    }
    battle.ListAllRoleData_Go.Clear();
    ScienceSkill.Clear();
}

void CreatRoleData::CreatLeft(bool isMonster, std::string icon, std::string name,
                              const OptionalText&, float, float, float, float zoom, float minStart,
                              int rank, int attackMode, Unit::CameraMoveType cameraMove,
                              std::string attackName, std::string attackDescription,
                              bool isAwakened, int occupation, int hitCount,
                              Handle<UnitView> view) {
    // The view is used only if the battle is not headless. NewUnitOn throws without one, and the
    // former unit then stays current.
    nearRoleData = CKQBattleLoop::OnlyFightData ? NewHeadlessUnit() : NewUnitOn(view);
    Unit& unit = *nearRoleData;
    unit.IsMonster = isMonster;
    unit.Icon = std::move(icon);
    unit.RoleName = std::move(name);
    unit.Qzoom = zoom;
    unit.MinStart = minStart;
    unit.Rank = rank;
    unit.Attackmode = attackMode;
    unit.Casteranimation = cameraMove;
    unit.AtkName = std::move(attackName);
    unit.Attackdescription = std::move(attackDescription);
    unit.IsAwaken = isAwakened;
    unit.Occupation = occupation;
    unit.AtkNumber = hitCount;
}

void CreatRoleData::SetGeneralattack(Array<float> hitTimes, const OptionalText& attack,
                                     const OptionalText& debut, const OptionalText& death,
                                     const OptionalText& stun, const OptionalText& hit,
                                     const OptionalText& build, const OptionalText& pd0,
                                     const OptionalText& pd1, const OptionalText& hc1,
                                     const OptionalText& hc2) {
    Unit& unit = CurrentUnit();
    unit.Generalattack = hitTimes;
    if (!hitTimes) {
        throw Error("m_Generalattack: the array is absent");
    }
    // Turns times counted from the start into gaps between hits, in place: 0.5, 0.8, 1.2 become
    // 0.5, 0.3, 0.4. Adding the new gap brings `elapsed` to the hit's old time.
    float elapsed = 0;
    for (float& time : hitTimes.Items()) {
        time -= elapsed;
        elapsed += time;
    }
    unit.Creat_Generalattack_Base();

    // Paired with the rows of kUnitEffects by index, so a new effect must be put at the same place
    // in both.
    const OptionalText* texts[] = {&attack, &debut, &death, &stun, &hit,
                                   &build,  &pd0,   &pd1,   &hc1,  &hc2};
    for (size_t i = 0; i < std::size(kUnitEffects); ++i) {
        const auto& row = kUnitEffects[i];
        ReadArgument(row.argument, *texts[i], [&](const std::string& text) {
            unit.*row.text = text;
            SetEffectIdList(unit.*row.chains, text, true);
        });
    }
}

// Each list is made at its final size, so that a unit's ten chains cost no regrowth.
void CreatRoleData::SetEffectIdList(const EffectChains& chains, std::string_view text,
                                    bool preloads) {
    // A headless battle may have no effect table, and then no ids are collected. With a display
    // the table must exist.
    const bool registers = preloads && (EffectTable::Current || !CKQBattleLoop::OnlyFightData);
    // Most chains are "0", which shows nothing: an empty list borrows that chain, and makes its
    // own only if it is ever looked at or changed.
    static const EffectChains::Fixed& nothing =
        *new EffectChains::Fixed({EffectChainList{List<int>{0}}});
    // Borrowing can be refused, and then "0" is parsed like any other text. When it succeeds the
    // parsing is skipped, so id 0 has to be registered here.
    if (text == "0" && chains.Borrow(nothing)) {
        if (registers && !EffectTable::Current->List_EffectId.Contains(0)) {
            EffectTable::Current->List_EffectId.Add(0);
        }
        return;
    }
    const auto pieces = [](std::string_view whole, char separator) {
        return static_cast<size_t>(std::ranges::count(whole, separator)) + 1;
    };
    if (chains) {
        chains.Items().reserve(chains.View().size() + pieces(text, ';'));
    }
    // Semicolons part the chains, commas the entries of a chain, underscores the numbers of an
    // entry. "11_2,12;13" gives two chains, {{11, 2}, {12}} and {{13}}, and registers 11, 12 and
    // 13, the first number of each entry.
    ForEachPiece(text, ';', [&](std::string_view chainText) {
        ListStore<List<int>> entries;
        entries.reserve(pieces(chainText, ','));
        ForEachPiece(chainText, ',', [&](std::string_view entryText) {
            ListStore<int> numbers;
            numbers.reserve(pieces(entryText, '_'));
            ForEachPiece(entryText, '_',
                         [&](std::string_view number) { numbers.push_back(ParseInt(number)); });
            // Read before the move, which leaves `numbers` without its contents.
            const int first = numbers.front();
            entries.emplace_back(std::move(numbers));
            if (registers && !EffectTable::Current->List_EffectId.Contains(first)) {
                EffectTable::Current->List_EffectId.Add(first);
            }
        });
        chains.Add(EffectChainList(std::move(entries)));
    });
}

void CreatRoleData::SetWpen(float attackDistance, const OptionalText& bulletTimes,
                            const OptionalText& shakes, Array<int> showFrames,
                            Array<float> showNumbers) {
    Unit& unit = CurrentUnit();
    unit.Attackdistance = attackDistance;
    ReadArgument("Bulletvelocity", bulletTimes, [&](std::string_view text) {
        // "0" leaves the three times as they are. Otherwise they are read by place, so
        // "0.1,0.5,0.3" gives a wait of 0.1, a flight of 0.5 and 0.3 for the camera.
        if (text != "0") {
            const Pieces times(text, ',');
            unit.BulleFlyTime_wait = times.Float(0);
            unit.BulleFlyTime = times.Float(1);
            unit.BulleFlyTime_Camera = times.Float(2);
        }
    });
    ReadArgument("Shake", shakes,
                 [&](std::string_view text) { ReadShakes(text, ShakeDelays::AnyFrames, unit); });
    unit.Show_Number = showNumbers;
    // A leading 0 means no delays, whatever follows it; Show_Number has been set all the same.
    if (showFrames.IsNoneOrEmpty() || showFrames.At(0) == 0) {
        return;
    }
    if (unit.m_Generalattack_Base.IsNoneOrEmpty()) {
        throw Error("Show_Delay: it counts from the first hit, but the unit has no hit times");
    }
    unit.Show_Delay = List<float>();
    for (const int frames : showFrames) {
        unit.Show_Delay.Add(static_cast<float>(frames) / kFramesPerSecond);
    }
    // Only the first delay is measured from the first hit. If a second had 30 frames, 15 frames
    // would be 0.5 s, and a first hit at 0.2 s would leave a delay of 0.3 s.
    unit.Show_Delay[0] -= unit.m_Generalattack_Base.At(0);
}

void CreatRoleData::SetForwardType(float forwardType, float backType, float timeNext,
                                   std::string smallIcon, int moveBefore, int moveAfter,
                                   bool isLeft, int column, int row, int orderIndex, int id,
                                   int gameId, int level, int starLevel, int skillLevel) {
    Unit& unit = CurrentUnit();
    if (UnitView* view = unit.MyAni.Get()) {
        // The added half goes into the speeds below too: a forwardType of 1 flies at 1.5 times
        // Fly_Speed * ALLScal.
        unit.ForwardType = forwardType + 0.5f;
        unit.BackType = backType + 0.5f;
        view->GameID = gameId;
        // The way back goes by Fly_Speed too.
        view->Fly_Speed = unit.ForwardType * CBattleData::Fly_Speed * CBattleData::ALLScal;
        view->Back_Speed = unit.BackType * CBattleData::Fly_Speed * CBattleData::ALLScal;
        view->Lengt_ω = timeNext;
        view->MoveBefType = moveBefore;
        view->MoveAftType = moveAfter;
    }
    unit.Icon_q = std::move(smallIcon);
    unit.IsLeft = isLeft;
    unit.PosX = column;
    unit.PosY = row;
    unit.IndexOrderRank = orderIndex;
    unit.m_ID = id;
    unit.m_GameID = gameId;
    unit.m_LV = level;
    unit.m_StartLV = starLevel;
    unit.m_SkillLV = skillLevel;

    const CKQBattleLoop& battle = *CKQBattleLoop::Instance;
    // The side, cell and id above are set first, since the team, the board and AllRole are filled
    // from them.
    battle.Team(isLeft).Add(unit);
    battle.EnterOnBoard(isLeft, unit);
    // Ids are unique across both sides, since one map holds the units of both.
    if (battle.AllRole.ContainsKey(gameId)) {
        throw Error("m_GameID {}: the battle has such a unit already", gameId);
    }
    battle.AllRole.Add(gameId, unit);
}

void CreatRoleData::SetAbt(float defence, float hp, float attack, float agility, float crit,
                           float critDamage, float support, int targetMode, Array<int> rangeColumns,
                           Array<int> rangeRows, float hpMax, int bossPoints) {
    Unit& unit = CurrentUnit();
    // Keeps a ratio twice: rounded down to ten-thousandths in the int, and unrounded in the float.
    // 0.25 gives 2500 and 0.25.
    const auto setRatio = [](int& base, float& real, float ratio) {
        base = ToTenThousandths(ratio);
        real = ratio;
    };
    setRatio(unit.m_Def, unit.m_RealDef, defence);
    setRatio(unit.m_Agile, unit.m_RealAgile, agility);
    setRatio(unit.Crit, unit.RealCrit, crit);
    setRatio(unit.CritDmg, unit.RealCritDmg, critDamage);
    setRatio(unit.m_Suppart, unit.m_RealSuppart, support);
    unit.m_HP = FloorToInt(hp);
    // Unlike the ratios, attack has its real value rounded down too: 99.9 gives 99 in both.
    unit.m_RealAtk = unit.m_Atk = FloorToInt(attack);
    unit.m_BaseHPmax = unit.m_HPmax = FloorToInt(hpMax);
    if (unit.MyAni) {
        unit.MyAni->Display()->Uidata_AtkOrSup_Base = unit.m_Atk;
    }
    unit.m_Attacktarget = targetMode;
    unit.m_AtkRange = rangeColumns;
    unit.m_AtkRange_2 = rangeRows;
    unit.BossPoint_initial = bossPoints;
}

// Sorts the unit's skills into the lists that OwnListFor names, so it must run once all of them
// are in m_Skills. A second run would add them again. A skill without such a list is passed over.
void CreatRoleData::Classification() {
    const Unit& unit = CurrentUnit();
    for (const auto skill : unit.m_Skills.Copy()) {
        if (const Skills* list = OwnListFor(unit, *skill)) {
            list->Add(skill);
        }
    }
}

}  // namespace tactics
