#pragma once

#include "battle_rules/builder/builder.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "support/game_test.h"

namespace tactics {

/// What a test says of a unit; the rest is as the builder makes it. Ratios are plain (0.3 is 30%).
struct UnitSpec {
    bool isLeft = true;
    int column = 6, row = 1;  // column 6 faces the enemy
    int gameId = 1;
    float hp = 1000, attack = 100;
    float defence = 0, agility = 0, crit = 0, critDamage = 0, support = 0;
    int occupation = 1;  // 3 charges, 4 supports
    int order = 1;       // within its team
    int targetMode = 1;
    float hpMax = 0;  // 0 for `hp`
};

/// A headless battle, started on an object of the real scene: units are made by the real builder,
/// as the battle scripts make them.
class Battle : public GameTest {
protected:
    Battle();
    ~Battle() override;

    /// A unit with one hit of normal attack, no effects and no skills, filed and entered. A battle
    /// that is not headless needs its view.
    Handle<Unit> AddUnit(const UnitSpec& spec, Handle<UnitView> view = nullptr);

    CKQBattleLoop& Loop() { return *loop_; }

private:
    Handle<CKQBattleLoop> loop_;
};

}  // namespace tactics
