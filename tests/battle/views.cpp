/*
 * Holds the bodies that format their arguments or reach through the scene object. Arguments are
 * noted in the order of the call, each note closed by a semicolon.
 */
#include "battle/views.h"

#include <fmt/format.h>

#include "platform/scene/scene_object.h"

namespace tactics {

Handle<UnitDisplay> NotedView::Display() const {
    // Looked up on each call, so the display may be added to the object after the view.
    return Owner().GetComponent<UnitDisplay>();
}

void NotedView::LuaPlayAniName(std::string clip, bool loop, float delay) {
    calls += fmt::format("LuaPlayAniName({}, {}, {});", clip, loop, delay);
}

void NotedView::LuaSetAni(float delay, std::string clip, bool loop) {
    calls += fmt::format("LuaSetAni({}, {}, {});", delay, clip, loop);
}

void NotedView::SetHid(bool hidden) {
    calls += fmt::format("SetHid({});", hidden);
}

float NotedView::InXL(bool showEffects) {
    calls += fmt::format("InXL({});", showEffects);
    return 1;
}

List<Handle<EffectInstance>> NotedTurnEffects::AddThisTurn_Type(bool onlyLoop, float delay, bool,
                                                                int attackerId, int targetId, bool,
                                                                EffectChainList chain, int, int) {
    // The chain must hold at least one id in its first list; just that id is noted.
    calls += fmt::format("AddThisTurn_Type({}, {}, {}, {}, {});", onlyLoop, delay, attackerId,
                         targetId, chain.At(0).At(0));
    return {};
}

}  // namespace tactics
