/*
 * Supplies a recycling list with cell contents and makes it come to rest on cells. A data source
 * names each cell it fills and hands it to a script function; with the index source, that name is
 * the index plus one, and the list later parses it back to learn which cell it stands at. A drag
 * start turns inertia snapping on and ScrollToCell turns it off, so the two ways of snapping do
 * not pull against each other. curItemIndex ties them together: refills, scrolls and snaps write
 * it, and the end of a drag counts from it.
 */
#include "widgets/lists/loop_list.h"

#include "platform/core/number.h"
#include "platform/core/text.h"

namespace tactics {

void CellIndexSource::ProvideData(Handle<RectTransform> cell, int index) {
    if (firstName.empty()) {
        firstName = cell->Owner().Name();
    }
    const int number = WrapAdd(index, 1);
    cell->Owner().SetName(std::to_string(number));
    if (LuaEventCell) {
        // The call goes through a copy, so a script that replaces LuaEventCell from inside its own
        // callback does not destroy the function while it runs.
        const auto event = LuaEventCell;
        event(cell, number);
    }
}

void CellArraySource::ProvideData(Handle<RectTransform> cell, int index) {
    cell->Owner().SetName(std::to_string(index));
    if (LuaEventCell) {
        const auto event = LuaEventCell;
        // An unset array, a negative index or one past the end still reaches the script, with a
        // null object, so the callback must accept null.
        const bool has = objectsToFill && index >= 0 && index < objectsToFill.Count();
        event(cell, has ? objectsToFill.At(index) : nullptr);
    }
}

void UILoopList::OnWake() {
    // A source chosen before waking, such as one from SetObjectsToFill, is kept; the index source
    // is only the default.
    if (!dataSource) {
        dataSource = New<CellIndexSource>();
    }
    RecyclingList::OnWake();
}

void UILoopList::SetLuaCellEvent(std::function<void(Handle<RectTransform>, int)> action) {
    const Ref<CellIndexSource> source = dataSource.As<CellIndexSource>();
    if (!source) {
        throw Error("the list on \"{}\" fills its cells from an array, not by index",
                    Owner().Name());
    }
    source->LuaEventCell = std::move(action);
}

Array<Handle<SceneObject>> UILoopList::ObjectsToFill() const {
    const Ref<CellArraySource> source = dataSource.As<CellArraySource>();
    return source ? source->objectsToFill : nullptr;
}

void UILoopList::SetObjectsToFill(Array<Handle<SceneObject>> objects) {
    // The new source starts without a LuaEventCell, so a function set on the previous source does
    // not carry over.
    const Ref<CellArraySource> source = New<CellArraySource>();
    source->objectsToFill = std::move(objects);
    dataSource = source;
}

void UILoopList::RefillCells(int offset, float contentOffset) {
    if (templateCell) {
        curItemIndex = offset;
    }
    RecyclingList::RefillCells(offset, contentOffset);
}

void UILoopList::RefillCellsFromEnd(int offset) {
    if (templateCell) {
        curItemIndex = offset;
    }
    RecyclingList::RefillCellsFromEnd(offset);
}

void UILoopList::ScrollToCell(int index, float speed) {
    // A negative totalCount means no bounds here, so any index passes. With a count of 10, index
    // 10 returns early and leaves curItemIndex and any running scroll as they were.
    if (totalCount >= 0 && (index < 0 || index >= totalCount)) {
        return;
    }
    curItemIndex = index;
    moveSorption = false;
    // Stopping must come before the base call: done afterwards, it would also end any routine that
    // call had started.
    StopAllRoutines();
    RecyclingList::ScrollToCell(index, speed);
}

float UILoopList::PointerAlong(const PointerEvent& event) const {
    return Axis() == kVertical ? event.position.y : event.position.x;
}

void UILoopList::OnBeginDrag(const PointerEvent& event) {
    if (!event.IsPrimary() || !IsActiveAndEnabled()) {
        return;
    }
    if (adsorbent) {
        dragStart_ = PointerAlong(event);
    }
    moveSorption = true;
    RecyclingList::OnBeginDrag(event);
}

void UILoopList::OnEndDrag(const PointerEvent& event) {
    if (!event.IsPrimary()) {
        return;
    }
    RecyclingList::OnEndDrag(event);
    if (!adsorbent) {
        return;
    }
    const float travel = dragStart_ - PointerAlong(event);
    dragStart_ = 0;
    const int sign = travel < 0 ? -1 : 1;
    // Travel must exceed the threshold; an equal or shorter drag returns to the current cell. On a
    // horizontal list, a drag from 500 to 380 travels 120: with a threshold of 50, a step of 3 and
    // current cell 4 the target is 7, which a limit of 6 clamps to 5. A limit of -1 leaves the
    // target unclamped.
    if (std::abs(travel) > adsorbentLength) {
        const int limit = maxItemIndex != 0 ? maxItemIndex : totalCount;
        int target = WrapAdd(curItemIndex, WrapMul(adsorbentCount, sign));
        if (limit != -1) {
            target = std::clamp(target, 0, std::max(0, WrapSub(limit, 1)));
        }
        ScrollToCell(target, adsorbentSpeed);
    } else {
        ScrollToCell(curItemIndex, adsorbentSpeed);
    }
}

void UILoopList::TakeIndexFromChild(float position) {
    if (!content) {
        return;
    }
    // Position -250 with a pitch of 100 gives child 2; if that is named "8", curItemIndex becomes
    // 7. The division relies on the callers having ruled out a zero pitch.
    const double place = std::abs(std::trunc(static_cast<double>(position) / prefabSize));
    // Written as a negated "less than" so that NaN is rejected too, before the cast to int, which
    // is undefined for NaN and for values out of range.
    if (!(place < content->Owner().ChildCount())) {
        return;
    }
    const Handle<SceneObject> child = content->Owner().Child(static_cast<int>(place));
    if (const std::optional<int> number = child ? TryParseInt(child->Name()) : std::nullopt) {
        curItemIndex = WrapSub(*number, 1);
    }
}

float UILoopList::ElasticTarget(int axis, float target) {
    if (axis != Axis() || !sorption || !moveSorption || prefabSize == 0 ||
        !std::isfinite(prefabSize)) {
        return target;
    }
    // Truncation goes toward zero: with a pitch of 100, a target of -270 becomes -200.
    const float snapped = prefabSize * std::trunc(target / prefabSize);
    TakeIndexFromChild(target);
    return snapped;
}

float UILoopList::InertialMove(int axis, float position, float& speed, float step) {
    if (axis != Axis() || !sorption || !moveSorption || prefabSize == 0 ||
        !std::isfinite(prefabSize) || speed == 0) {
        return RecyclingList::InertialMove(axis, position, speed, step);
    }
    const float move = speed * step;
    // Still fast enough: the list coasts by the plain step, and speed is not reduced here.
    if (!(std::abs(move) < sorptionSize)) {
        return move;
    }
    // fmod keeps the sign of position, so the remainder is how far the list lies beyond a
    // boundary, away from zero. With a pitch of 100 and a size of 8, position -230 leaves -30 and
    // creeps on by 8 a call, while -205 leaves -5, stops and returns 5 to reach -200.
    const float remainder = std::fmod(position, prefabSize);
    if (std::abs(remainder) >= sorptionSize) {
        return move > 0 ? sorptionSize : -sorptionSize;
    }
    // Landed: the list rests on the cell boundary.
    speed = 0;
    if (std::abs(remainder) > 0.01f) {
        TakeIndexFromChild(position);
        return -remainder;
    }
    return 0;
}

}  // namespace tactics
