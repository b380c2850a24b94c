/*
 * Feeds a recycling scroll view from a pool of template copies, with the list as its own source.
 * OnWake registers it with the base, which calls TakeCell, FillCell and ReturnCell as lines enter
 * and leave the view. The pool owns the cells; the free list holds bare pointers to those waiting.
 */
#include "platform/ui/controls/recycling_list.h"

#include "platform/scene/instantiate.h"

namespace tactics {

void RecyclingList::OnWake() {
    RecyclingScroll::OnWake();
    SetSource(this);
}

void RecyclingList::OnStart() {
    RecyclingScroll::OnStart();
    if (templateCell && templateCell->Owner().IsActiveSelf()) {
        templateCell->Owner().SetActive(false);
    }
}

void RecyclingList::OnDestroy() {
    RecyclingScroll::OnDestroy();
    // The base hands its shown cells back through ReturnCell, which appends to this list, so it is
    // emptied after that call.
    free_.clear();
}

void RecyclingList::RefillCells(int offset, float contentOffset) {
    RefillFrom(offset, std::isfinite(contentOffset) ? contentOffset : 0);
}

void RecyclingList::RefillCellsFromEnd(int offset) {
    // With 10 items and an offset of 2, item 7 ends at the view's end; an endless list counts back
    // from item -1.
    RefillToEnd(totalCount < 0 ? -1 - offset : totalCount - 1 - offset);
}

void RecyclingList::ScrollToCell(int index, float speed) {
    if (totalCount >= 0 && (index < 0 || index >= totalCount)) {
        return;
    }
    if (speed > 0) {
        GlideTo(OffsetOfItem(index), 0, speed);
    } else {
        RefillFrom(index);
    }
}

float RecyclingList::LineSize(int /*line*/) {
    return templateCell ? templateCell->Size()[Axis()] : 0;
}

Cell& RecyclingList::TakeCell(int index, RectTransform& content) {
    Cell* cell = nullptr;
    if (!free_.empty()) {
        cell = free_.back();
        free_.pop_back();
    } else {
        pool_.push_back(std::make_unique<Cell>());
        cell = pool_.back().get();
    }
    // A cell made while no template was set has no root and gets its copy on a later take.
    if (!cell->root && templateCell) {
        const Handle<SceneObject> copy = Instantiate(templateCell->Owner(), content.Owner());
        cell->root = copy->GetComponent<RectTransform>();
    }
    if (cell->root) {
        cell->root->Owner().SetActive(true);
    }
    cell->itemIndex = index;
    return *cell;
}

void RecyclingList::FillCell(Cell& cell) {
    if (dataSource && cell.root) {
        const Ref<CellDataSource> source = dataSource;
        source->ProvideData(cell.root, cell.itemIndex);
    }
}

void RecyclingList::ReturnCell(Cell& cell) {
    if (cell.root) {
        cell.root->Owner().SetActive(false);
        cell.root->Owner().SetAsLastSibling();
    }
    free_.push_back(&cell);
}

}  // namespace tactics
