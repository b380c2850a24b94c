/*
 * Turns the tokens of a formula into the text of an expression, with variables replaced by current
 * battle values; nothing is evaluated here. A table of readers, one row per quantity, is expanded
 * once into a map from name to function. SubSkillFormula looks each token up in that map, calls
 * the reader on the actor, target or buff, and has Append write the number.
 */
#include <fmt/format.h>

#include <unordered_map>
#include <variant>

#include "battle_rules/arithmetic.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"

namespace tactics {
namespace {

using Value = std::variant<int, float>;

/// The skill whose stacks `hsznbuff` counts.
constexpr int kCountedSkillId = 220905;

// The field is a template argument, so each instance is an ordinary function whose address fits
// the table's read pointer.
template <auto Field>
Value Plain(Unit& unit) {
    return unit.*Field;
}

template <auto Field>
Value AsRatio(Unit& unit) {
    return ToRatio(unit.*Field);
}

// Keeps health values within HPMin and HPMax before they enter a formula; current, maximum and
// missing health all pass through here.
Value HitPoints(int amount) {
    return Limit(amount, CBattleData::HPMin, CBattleData::HPMax);
}

Value LivingMates(Unit& unit) {
    return CountWhere(CKQBattleLoop::Instance->Team(unit.IsLeft),
                      [](const Handle<Unit>& mate) { return !mate->Remove; });
}

// Needs TeamWithDead rather than the Team that LivingMates reads, and counts the units there that
// are marked Remove.
Value DeadMates(Unit& unit) {
    return CountWhere(CKQBattleLoop::Instance->TeamWithDead(unit.IsLeft),
                      [](const Handle<Unit>& mate) { return mate->Remove; });
}

// The 1 stands for the main target: two secondary targets give 3. It is added without looking at
// m_SleRole.
Value TargetCount(Unit& unit) {
    return unit.m_SleSecondary.Count() + 1;
}

Value CountedStacks(Unit& unit) {
    return CountWhere(unit.m_AftTurnAbtChangeSkills, OfSkill(kCountedSkillId));
}

Value Taunts(Unit& unit) {
    return CountWhere(unit.m_AftTurnAbtChangeSkills, OfKind(SkillKind::Taunt));
}

/// A value of one unit, with its names for the actor ("wf", our side) and the target ("df").
constexpr struct {
    std::string_view ofActor, ofTarget;
    // A plain function pointer, so the lambdas in the rows must capture nothing.
    Value (*read)(Unit&);
} kUnitVariables[] = {
    {"wfgj", "dfgj", Plain<&Unit::m_RealAtk>},
    {"mwfgj", "mdfgj", Plain<&Unit::m_Atk>},
    {"wffy", "dffy", Plain<&Unit::m_RealDef>},
    {"mwffy", "mdffy", AsRatio<&Unit::m_Def>},
    {"wfsb", "dfsb", Plain<&Unit::m_RealAgile>},
    {"mwfsb", "mdfsb", AsRatio<&Unit::m_Agile>},
    {"wfbj", "dfbj", Plain<&Unit::RealCrit>},
    {"mwfbj", "mdfbj", AsRatio<&Unit::Crit>},
    {"wfbs", "", Plain<&Unit::RealCritDmg>},
    {"", "mdfbs", AsRatio<&Unit::CritDmg>},
    {"wfzyl", "dfzyl", Plain<&Unit::m_RealSuppart>},
    {"mwfzyl", "mdfzyl", AsRatio<&Unit::m_Suppart>},
    {"wfdqhp", "dfdqhp", [](Unit& unit) { return HitPoints(unit.m_HP); }},
    {"wfmaxhp", "dfmaxhp", [](Unit& unit) { return HitPoints(unit.m_HPmax); }},
    {"wfsshp", "dfsshp", [](Unit& unit) { return HitPoints(WrapSub(unit.m_HPmax, unit.m_HP)); }},
    {"wfgjsh", "dfgjsh", Plain<&Unit::LastTurnDMG>},
    {"wfpgsh", "dfpgsh", Plain<&Unit::LastAtkDMG>},
    {"wfldbuff", "dfldbuff", Plain<&Unit::ThisTurnPlunder>},
    {"wfjybuff", "dfjybuff", [](Unit& unit) { return Value(BuffTab::DeBuffNumber(unit)); }},
    {"wfzybuff", "dfzybuff", [](Unit& unit) { return Value(BuffTab::UpBuffNumber(unit)); }},
    {"wfdychsl", "dfdychsl", LivingMates},
    {"wfdyzwsl", "dfdyzwsl", DeadMates},
    {"wfzdgjfw", "", [](Unit& unit) { return Value(unit.m_AtkRange.Length()); }},
    {"", "dfzdgjfw", [](Unit& unit) { return Value(unit.m_AtkRange.Length() + 1); }},
    {"wfgjmzsl", "", TargetCount},
    {"n", "", TargetCount},
    {"hsznbuff", "", CountedStacks},
    {"", "dftxbuff", Taunts},
};

/// Two units that face each other in the front columns are 1 apart.
int Distance(const Unit& a, const Unit& b) {
    // Columns count up towards the front. For two units in column kBoardColumns of the same row,
    // the sum of columns cancels all but the 1; if each stands one column further back, the result
    // is 3. The gap between rows is added on top.
    return WrapSub(WrapAdd(Gap(a.PosY, b.PosY), 2 * kBoardColumns + 1), WrapAdd(a.PosX, b.PosX));
}

// A reader dereferences only what its variable needs: the buff matters to "wfxgcdcs" alone, and
// the target to its own names and "jl".
struct Subjects {
    Handle<Unit> actor, target;
    Ref<BuffTab> buff;
};

/// Numbers and operators are the most of a formula, and are not looked up: every name of a
/// variable begins with a small letter.
bool NamesVariable(std::string_view token) {
    return !token.empty() && token.front() >= 'a' && token.front() <= 'z';
}

using Variables = std::unordered_map<std::string_view, std::function<Value(const Subjects&)>>;

// The keys are views of string literals and the lambdas refer to rows of a constant table, so both
// outlive the map.
Variables MakeVariables() {
    Variables variables;
    for (const auto& row : kUnitVariables) {
        variables[row.ofActor] = [&row](const Subjects& of) { return row.read(*of.actor); };
        variables[row.ofTarget] = [&row](const Subjects& of) { return row.read(*of.target); };
    }
    variables.erase("");
    variables["jl"] = [](const Subjects& of) { return Distance(*of.actor, *of.target); };
    variables["wfxgcdcs"] = [](const Subjects& of) { return of.buff->Transmit_Cout; };
    // Guards the shortcut in SubSkillFormula. A name that began with a capital or a digit would be
    // copied into the text as if it were an operator, so building the map fails instead.
    for (const auto& [name, read] : variables) {
        if (!NamesVariable(name)) {
            throw Error("the variable \"{}\" would never be looked up", name);
        }
    }
    return variables;
}

// Floats get at most seven significant digits, which hides their binary tail: 0.1f is written as
// 0.1, not 0.100000001. Large values take an exponent, so 1e10f becomes 1E+10.
void Append(std::string& text, const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) {
        text += fmt::format_int(*whole).c_str();
    } else {
        fmt::format_to(std::back_inserter(text), "{:.7G}", double{std::get<float>(value)});
    }
}

}  // namespace

std::string CKQSkill::SubSkillFormula(Handle<Unit> actor, Handle<Unit> target, Formula formula,
                                      Ref<BuffTab> buff) {
    // Built on the first call and shared by later ones.
    static const Variables kVariables = MakeVariables();
    // An empty formula still yields a number, not an empty expression.
    if (formula.IsEmpty()) {
        return "0";
    }
    const Subjects subjects{std::move(actor), std::move(target), std::move(buff)};
    std::string text;
    for (const OptionalText& token : formula.View()) {
        if (!token) {
            continue;
        }
        // A token that begins with a small letter but is not in the map is copied unchanged, like
        // a number or operator. Pieces are joined without spaces: "wfgj", "*", "2" with an
        // m_RealAtk of 150 give "150*2".
        if (const auto variable =
                NamesVariable(*token) ? kVariables.find(*token) : kVariables.end();
            variable != kVariables.end()) {
            Append(text, variable->second(subjects));
        } else {
            text += *token;
        }
    }
    return text;
}

}  // namespace tactics
