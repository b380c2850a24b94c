#pragma once

#include <string>
#include <vector>

#include "battle_rules/loop/battle_loop.h"
#include "presentation/effects/effect_table.h"
#include "presentation/effects/turn_effects.h"
#include "support/effect_figure.h"
#include "support/game_test.h"

namespace tactics {

/// An effect row as the scripts hand it in; the defaults make a plain effect of 1 s on the hit
/// unit that plays once, has no sound and does not fly.
struct RowSpec {
    int id = 1;
    int kind = 1;
    float endtime = 1;
    std::string name = "0";
    std::string type = "0";
    int subtype = 0;
    std::string animation = "0";
    int soundDelay = 0;
    std::string sound = "0";
    int delay = 0;
    std::string startingPoint = "0";
    std::string startingPosition = "0,0,0";
    std::string endObject = "1";
    std::string endpoint = "3";
    std::string endPosition = "0";
    int trajectory = 0;
    int effectType = 0;
    int flyingSpeed = 0;
    std::string angle = "0";
    int speed = 0;
    std::string size = "1,1";
    int exposure = 0;
};

/// A battle scene with its stage, a battle loop, the effect table and the turn's chains, and
/// the templates "Spark" and "Aura" in the content. The battle's scale is 1 here.
class Effects : public GameTest {
public:
    Effects();
    ~Effects() override;

protected:
    /// A figure under the side's root at `position`, entered in the battle under `gameId`; its
    /// main figure stands at the same place.
    Handle<NotedFigure> AddFigure(int gameId, bool isLeft, Vector3 position);
    /// Registers the row, and returns the ids called back.
    std::vector<int> Register(const RowSpec& row);
    /// One instance from the row, set up and made as the chains make it.
    Handle<CKQEffectShow> Made(const RowSpec& row, int attackerId, int targetId, float delay = 0);

    CKQEffectShowMgr& Table() { return *CKQEffectShowMgr::Instance; }
    CKQTurnEffectMgr& Turn() { return *CKQTurnEffectMgr::Instance; }

private:
    float savedScale_;
};

}  // namespace tactics
