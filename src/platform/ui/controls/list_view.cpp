/*
 * Feeds a recycling scroll view with cells and with the positions of its lines. The scroll asks
 * LineStart and LineAt where lines lie, takes cells through TakeCell, has them filled by FillCell
 * and gives them back through ReturnCell for reuse. Positions are running sums, rebuilt by
 * UpdateStarts once they are out of date. Init must come first to connect the scroll, and Dispose
 * disconnects it. A grid differs only in how many items share a line and how large a line is.
 */
#include "platform/ui/controls/list_view.h"

#include "platform/scene/instantiate.h"

namespace tactics {

void ViewHolder::Init(const RectTransform& templateRect, RectTransform& parent, int index) {
    const Handle<SceneObject> copy = Instantiate(templateRect.Owner(), parent.Owner());
    // The template may be inactive, and its copy would be too.
    copy->SetActive(true);
    root = copy->GetComponent<RectTransform>();
    if (!root) {
        throw Error("the template of a list's entries needs a rectangle");
    }
    itemIndex = index;
    CollectViews();
}

ListAdapter::~ListAdapter() {
    Dispose();
}

void ListAdapter::Init(Ref<ListViewSettings> settings) {
    if (settings_) {
        return;
    }
    if (!settings || !settings->scrollView) {
        throw Error("a list view needs a recycling scroll view in its settings");
    }
    // Stored before SetSource, so that calls the scroll makes back into the adapter already find
    // the settings.
    settings_ = std::move(settings);
    settings_->scrollView->SetSource(this);
}

RecyclingScroll* ListAdapter::ScrollView() const {
    return settings_ ? settings_->scrollView.Get() : nullptr;
}

RectTransform* ListAdapter::Content() const {
    RecyclingScroll* scroll = ScrollView();
    return scroll ? scroll->content.Get() : nullptr;
}

// A negative count becomes 0. Requested sizes are dropped because they belong to lines of the
// previous list. Before Init, the count is just kept.
void ListAdapter::ChangeItemsCount(int count) {
    count_ = std::max(0, count);
    requestedSizes_.clear();
    areStartsStale_ = true;
    if (RecyclingScroll* scroll = ScrollView(); scroll && scroll->Source() == this) {
        scroll->Relayout();
    }
}

void ListAdapter::SmoothScrollTo(int index, float seconds, float viewOffset, float itemPivot,
                                 std::function<void(float)> onProgress) {
    // Checked before the scroll is looked at, so an empty list throws for every index, even with
    // no scroll attached.
    if (index < 0 || index >= count_) {
        throw Error("item {} is outside the list of {}", index, count_);
    }
    RecyclingScroll* scroll = ScrollView();
    if (!scroll || scroll->Source() != this) {
        return;
    }
    scroll->GlideTo(scroll->OffsetOfItem(index, viewOffset, itemPivot),
                    std::isfinite(seconds) ? seconds : 0, 0, std::move(onProgress));
}

Ref<ViewHolder> ListAdapter::GetItemViewsHolder(int shownPosition) const {
    RecyclingScroll* scroll = ScrollView();
    if (!scroll || scroll->Source() != this) {
        return nullptr;
    }
    // The cast relies on the source check above: cells of this adapter come from TakeCell, which
    // hands out view holders only.
    return static_cast<ViewHolder*>(scroll->ShownCell(shownPosition));
}

int ListAdapter::VisibleItemsCount() const {
    RecyclingScroll* scroll = ScrollView();
    return scroll && scroll->Source() == this ? scroll->ShownCount() : 0;
}

void ListAdapter::RequestChangeItemSizeAndUpdateLayout(ViewHolder& holder, float size) {
    // Laying out from the same first line keeps the holders before it, and its start, in place.
    requestedSizes_[holder.ItemIndex() / std::max(1, ItemsPerLine())] = size;
    areStartsStale_ = true;
    if (RecyclingScroll* scroll = ScrollView(); scroll && scroll->Source() == this) {
        scroll->Relayout();
    }
}

void ListAdapter::Dispose() {
    if (RecyclingScroll* scroll = ScrollView(); scroll && scroll->Source() == this) {
        // The scroll lets go of this source before the holders' objects are destroyed, so it is
        // not left showing them.
        scroll->SetSource(nullptr);
    }
    for (Ref<ViewHolder>& holder : holders_) {
        if (holder->root) {
            holder->root->Owner().Destroy();
        }
        // Moved, not dropped, so the holder itself outlives its scene object here.
        retired_.push_back(std::move(holder));
    }
    holders_.clear();
    free_.clear();
}

// Rebuilds only when marked stale, or when the spacing or SizesRevision differs from the last
// time. A size that changes in any other way goes unnoticed.
void ListAdapter::UpdateStarts(float spacing) {
    const uint64_t revision = SizesRevision();
    if (!areStartsStale_ && spacing == startsSpacing_ && revision == startsRevision_) {
        return;
    }
    const int perLine = std::max(1, ItemsPerLine());
    // Rounds up: ten items at three to a line make four lines. One more start than lines is kept,
    // and the last one marks the end. Sizes 20 and 30 with spacing 5 give 0, 25 and 60.
    const int lines = (count_ + perLine - 1) / perLine;
    starts_.resize(lines + 1);
    starts_[0] = 0;
    for (int line = 0; line < lines; ++line) {
        const float size = LineSize(line);
        // A negative or non-finite size counts as 0, so it cannot pull later starts back or spoil
        // their sum.
        starts_[line + 1] =
            starts_[line] + (std::isfinite(size) ? std::max(0.0f, size) : 0) + spacing;
    }
    areStartsStale_ = false;
    startsSpacing_ = spacing;
    startsRevision_ = revision;
}

float ListAdapter::LineSize(int line) {
    const auto requested = requestedSizes_.find(line);
    return requested != requestedSizes_.end() ? requested->second : GetItemSize(line);
}

double ListAdapter::LineStart(int line, float spacing) {
    UpdateStarts(spacing);
    const int last = static_cast<int>(starts_.size()) - 1;
    return starts_[std::clamp(line, 0, last)];
}

int ListAdapter::LineAt(double offset, float spacing) {
    UpdateStarts(spacing);
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const int line = static_cast<int>(after - starts_.begin()) - 1;
    return std::clamp(line, 0, std::max(0, static_cast<int>(starts_.size()) - 2));
}

Cell& ListAdapter::TakeCell(int index, RectTransform& /*content*/) {
    if (!free_.empty()) {
        ViewHolder* holder = free_.back();
        free_.pop_back();
        // A reused holder still shows its former item until FillCell runs.
        holder->itemIndex = index;
        if (holder->root) {
            holder->root->Owner().SetActive(true);
        }
        return *holder;
    }
    Ref<ViewHolder> holder = CreateViewsHolder(index);
    if (!holder) {
        throw Error("a list view made no views for item {}", index);
    }
    holder->itemIndex = index;
    holders_.push_back(holder);
    return *holder;
}

void ListAdapter::FillCell(Cell& cell) {
    UpdateViewsHolder(static_cast<ViewHolder&>(cell));
}

void ListAdapter::ReturnCell(Cell& cell) {
    if (cell.root) {
        cell.root->Owner().SetActive(false);
        cell.root->Owner().SetAsLastSibling();
    }
    // Return each cell once; a holder listed twice would be handed out for two items.
    free_.push_back(static_cast<ViewHolder*>(&cell));
}

const GridViewSettings& GridAdapter::GridSettings() const {
    const Ref<GridViewSettings> settings = BaseSettings().As<GridViewSettings>();
    if (!settings) {
        throw Error("a grid needs grid settings");
    }
    return *settings;
}

int GridAdapter::ItemsPerLine() const {
    // Before Init there are no settings to read, and GridSettings would throw.
    return IsInitialized() ? std::max(1, GridSettings().cellsPerLine) : 1;
}

float GridAdapter::GetItemSize(int /*line*/) {
    RecyclingScroll* scroll = ScrollView();
    const Handle<RectTransform>& cell = GridSettings().cellTemplate;
    // Every line is as large as the cell template along the scroll's axis, or 0 without a
    // template.
    return scroll && cell ? cell->Size()[scroll->Axis()] : 0;
}

}  // namespace tactics
