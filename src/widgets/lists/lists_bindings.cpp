/*
 * Registers two cell sources and the looping list by name, so that their settings and methods can
 * be reached through the registry.
 */
#include "widgets/bindings.h"
#include "widgets/lists/loop_list.h"

namespace tactics {

void DescribeLists(Registry& registry) {
    registry.Record<CellIndexSource, CellDataSource>("CellIndexSource")
        .Field("firstName", &CellIndexSource::firstName)
        .Field("LuaEventCell", &CellIndexSource::LuaEventCell)
        .Method("ProvideData", &CellIndexSource::ProvideData);
    // Here `objectsToFill` is bound straight to the member, so a write by name runs no other code
    // of the source.
    registry.Record<CellArraySource, CellDataSource>("CellArraySource")
        .Field("objectsToFill", &CellArraySource::objectsToFill)
        .Field("LuaEventCell", &CellArraySource::LuaEventCell)
        .Method("ProvideData", &CellArraySource::ProvideData);
    // `objectsToFill` goes through a getter and a setter here, unlike the plain fields around it.
    // Code that assigns it by name therefore runs SetObjectsToFill, and work added to that setter
    // also reaches such writes.
    registry.Component<UILoopList, RecyclingList>("UILoopList")
        .Field("sorption", &UILoopList::sorption)
        .Field("moveSorption", &UILoopList::moveSorption)
        .Field("prefabSize", &UILoopList::prefabSize)
        .Field("sorptionSize", &UILoopList::sorptionSize)
        .Field("adsorbent", &UILoopList::adsorbent)
        .Field("adsorbentLength", &UILoopList::adsorbentLength)
        .Field("adsorbentCount", &UILoopList::adsorbentCount)
        .Field("adsorbentSpeed", &UILoopList::adsorbentSpeed)
        .Field("maxItemIndex", &UILoopList::maxItemIndex)
        .Field("curItemIndex", &UILoopList::curItemIndex)
        .Property("objectsToFill", &UILoopList::ObjectsToFill, &UILoopList::SetObjectsToFill)
        .Method("SetLuaCellEvent", &UILoopList::SetLuaCellEvent);
}

}  // namespace tactics
