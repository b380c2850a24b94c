#pragma once

#include <string>

#include "platform/script/lua_value.h"
#include "platform/ui/controls/recycling_list.h"

namespace tactics {

/// Fills a cell by its index: the cell is named with the index counted from 1, and the scripts'
/// function gets the cell and that index.
class CellIndexSource : public CellDataSource {
public:
    /// The name of the first cell it filled, as it was before; kept, nothing reads it.
    std::string firstName;
    std::function<void(Handle<RectTransform>, int)> LuaEventCell;

    void ProvideData(Handle<RectTransform> cell, int index) override;
};

/// Fills a cell from an array: the cell is named with the index counted from 0, and the
/// scripts' function gets the cell and the array's element there (none past its end).
class CellArraySource : public CellDataSource {
public:
    Array<Handle<SceneObject>> objectsToFill;
    std::function<void(Handle<RectTransform>, Handle<SceneObject>)> LuaEventCell;

    void ProvideData(Handle<RectTransform> cell, int index) override;
};

/// The forms' recycling list: cells reach a Lua function with their index, and the list snaps
/// to cells, by a number of them after a long enough drag ("adsorbent"), or onto the next cell
/// boundary as its inertia dies down ("sorption").
class UILoopList : public RecyclingList {
public:
    bool sorption = false;
    /// Set at each drag start, cleared by ScrollToCell.
    bool moveSorption = true;
    /// The cell pitch along the scroll axis; 0 turns inertia snapping off.
    float prefabSize = 0;
    /// Units a frame below which inertia snapping takes over, and the distance it snaps within.
    float sorptionSize = 8;
    bool adsorbent = false;
    /// Screen pixels of pointer travel beyond which a drag moves on by `adsorbentCount` cells.
    float adsorbentLength = 0;
    int adsorbentCount = 0;
    float adsorbentSpeed = 1000;
    /// The index limit of drag-end snapping; 0 means the total count.
    int maxItemIndex = 0;
    int curItemIndex = 0;

    void OnWake() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Needs the index source, which the list has unless `objectsToFill` was set.
    void SetLuaCellEvent(std::function<void(Handle<RectTransform>, int)> action);
    /// None unless the list fills from an array.
    Array<Handle<SceneObject>> ObjectsToFill() const;
    /// Makes the list fill from this array.
    void SetObjectsToFill(Array<Handle<SceneObject>> objects);

    void RefillCells(int offset = 0, float contentOffset = 0) override;
    void RefillCellsFromEnd(int offset = 0) override;
    void ScrollToCell(int index, float speed) override;

protected:
    float ElasticTarget(int axis, float target) override;
    float InertialMove(int axis, float position, float& speed, float step) override;

private:
    float PointerAlong(const PointerEvent& event) const;
    /// From the name of the content's child there, less 1; left as it is without one.
    void TakeIndexFromChild(float position);

    float dragStart_ = 0;
};

}  // namespace tactics
