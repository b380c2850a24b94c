#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/record.h"
#include "platform/ui/controls/recycling_scroll.h"

namespace tactics {

/// What a list view fills: a recycling scroll view, whose spacing and direction it takes.
struct ListViewSettings : Record {
    Handle<RecyclingScroll> scrollView;
};

/// A grid's: also how many cells stand side by side, and the cell's template.
struct GridViewSettings : ListViewSettings {
    /// Across the scroll axis; at least 1.
    int cellsPerLine = 1;
    /// Its size along the scroll axis is every line's.
    Handle<RectTransform> cellTemplate;
};

/// The views of one entry of a list view, reused for another item as the list scrolls.
class ViewHolder : public Record, public Cell {
public:
    /// A copy of `templateRect` under `parent`, active, whose components are then looked up.
    void Init(const RectTransform& templateRect, RectTransform& parent, int index);
    int ItemIndex() const { return itemIndex; }

protected:
    virtual void CollectViews() {}
};

/// Lays out only the shown items of a long list or grid, each line of its own size, and recycles
/// their views. A subclass says how large an item is and makes and fills the views.
class ListAdapter : public Record, public CellSource {
public:
    ~ListAdapter() override;

    /// Takes over the settings' scroll view; a second call does nothing.
    void Init(Ref<ListViewSettings> settings);
    bool IsInitialized() const { return settings_ != nullptr; }
    const Ref<ListViewSettings>& BaseSettings() const { return settings_; }

    /// Every shown item is filled again; the list keeps its place as far as it can.
    virtual void ChangeItemsCount(int count);
    int GetItemsCount() const { return count_; }
    /// Sets the count that it has again.
    void Refresh() { ChangeItemsCount(count_); }
    /// Brings item `index` to `viewOffset` of the view (0 its start, 1 its end), with its point
    /// `itemPivot` (likewise) there. `onProgress` gets the share done at every frame.
    void SmoothScrollTo(int index, float seconds, float viewOffset = 0, float itemPivot = 0,
                        std::function<void(float)> onProgress = nullptr);
    /// Counted from the first shown; none when fewer are shown.
    Ref<ViewHolder> GetItemViewsHolder(int shownPosition) const;
    int VisibleItemsCount() const;
    /// Lays the list out again with the holder's line at `size` until the count is set again;
    /// the holder's start stays in place.
    void RequestChangeItemSizeAndUpdateLayout(ViewHolder& holder, float size);
    /// Leaves the scroll view and destroys the views. Also done when the adapter ends.
    void Dispose();

protected:
    /// Of line `index` along the scroll axis: an item of a list, a line of a grid.
    virtual float GetItemSize(int index) = 0;
    virtual Ref<ViewHolder> CreateViewsHolder(int itemIndex) = 0;
    /// For a new or a recycled holder, whose item index is set.
    virtual void UpdateViewsHolder(ViewHolder& holder) = 0;
    /// Changes whenever the sizes may have; 0 when only the adapter's own calls change them.
    virtual uint64_t SizesRevision() const { return 0; }

    RecyclingScroll* ScrollView() const;
    /// Where new views go.
    RectTransform* Content() const;

    int ItemCount() const override { return count_; }
    float LineSize(int line) override;
    double LineStart(int line, float spacing) override;
    int LineAt(double offset, float spacing) override;
    Cell& TakeCell(int index, RectTransform& content) override;
    void FillCell(Cell& cell) override;
    void ReturnCell(Cell& cell) override;

private:
    void UpdateStarts(float spacing);

    Ref<ListViewSettings> settings_;
    int count_ = 0;
    std::vector<Ref<ViewHolder>> holders_;
    std::vector<ViewHolder*> free_;
    // Kept with the adapter: a script that disposes of the list from inside a holder's update
    // returns into that holder.
    std::vector<Ref<ViewHolder>> retired_;
    std::vector<double> starts_;           // of each line, and the end of the last
    std::map<int, float> requestedSizes_;  // by line, asked for by holders since the last count
    float startsSpacing_ = 0;
    uint64_t startsRevision_ = 0;
    bool areStartsStale_ = true;
};

/// A list view whose lines hold `cellsPerLine` cells. Each line is as long as the cell template
/// unless a subclass sizes its lines itself.
class GridAdapter : public ListAdapter {
public:
    const GridViewSettings& GridSettings() const;
    int ItemsPerLine() const override;

protected:
    float GetItemSize(int line) override;
};

}  // namespace tactics
