#pragma once

#include <memory>
#include <vector>

#include "platform/core/record.h"
#include "platform/ui/controls/recycling_scroll.h"

namespace tactics {

/// Fills the cells of a recycling list as they come into view.
class CellDataSource : public Record {
public:
    /// `index` counts from 0; a list without an end also has negative ones.
    virtual void ProvideData(Handle<RectTransform> cell, int index) = 0;
};

/// A recycling scroll view whose cells are copies of one template, all as long as it, filled by
/// a data source. The template stays hidden; returned copies wait, hidden, after the shown ones.
class RecyclingList : public RecyclingScroll, public CellSource {
public:
    Handle<RectTransform> templateCell;
    /// -1 for a list without an end.
    int totalCount = 0;
    Ref<CellDataSource> dataSource;

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Shows from item `offset` on, `contentOffset` units into it at the view's start.
    virtual void RefillCells(int offset = 0, float contentOffset = 0);
    /// Shows the run up to `offset` items before its end, which ends at the view's end.
    virtual void RefillCellsFromEnd(int offset = 0);
    /// Fills the shown cells again, as they are.
    void RefreshCells() { RefillShown(); }
    void ClearCells() { ClearShown(); }
    /// At `speed` units a second; at once, by a refill, when `speed` is 0 or less. An index
    /// outside the list is ignored.
    virtual void ScrollToCell(int index, float speed);
    /// The cells made so far, shown and waiting.
    int MadeCellCount() const { return static_cast<int>(pool_.size()); }

    int ItemCount() const override { return totalCount < 0 ? -1 : totalCount; }
    float LineSize(int line) override;
    Cell& TakeCell(int index, RectTransform& content) override;
    void FillCell(Cell& cell) override;
    void ReturnCell(Cell& cell) override;

private:
    std::vector<std::unique_ptr<Cell>> pool_;
    std::vector<Cell*> free_;
};

}  // namespace tactics
