/*
 * Casts the rules' strip and unit views to their stage interfaces; Get throws when that fails,
 * StageViewOf returns null.
 */
#include "battle_stage/links.h"

#include "platform/core/error.h"

namespace tactics {

StageTurnStrip& StageTurnStrip::Get() {
    auto* strip = dynamic_cast<StageTurnStrip*>(TurnStrip::Current.Get());
    if (!strip) {
        throw Error("there is no turn-order strip");
    }
    return *strip;
}

StageUnitView* StageViewOf(const Handle<UnitView>& view) {
    return dynamic_cast<StageUnitView*>(view.Get());
}

}  // namespace tactics
