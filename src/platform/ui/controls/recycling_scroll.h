#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "platform/ui/controls/scroll_rect.h"

namespace tactics {

/// One shown entry of a recycling scroll view: its object, and the item that it shows.
class Cell {
public:
    virtual ~Cell() = default;

    Handle<RectTransform> root;
    int itemIndex = -1;
};

/// What a recycling scroll view shows: items laid in lines across its scroll axis. Filling a cell
/// may run a script that changes the count or destroys the view: the view looks again after it.
class CellSource {
public:
    virtual ~CellSource() = default;

    /// -1 for a list without an end, on either side.
    virtual int ItemCount() const = 0;
    /// Side by side across the scroll axis: 1 for a list, more for a grid.
    virtual int ItemsPerLine() const { return 1; }
    /// Of a line, along the scroll axis.
    virtual float LineSize(int line) = 0;
    /// From the start of line 0 to that of `line`, with the spacing after each line. Unless a
    /// source knows better, every line is as long as line 0.
    virtual double LineStart(int line, float spacing);
    /// The line in which `offset` (from the start of line 0) falls.
    virtual int LineAt(double offset, float spacing);
    /// A cell for item `index`, active, under `content`; it is filled next.
    virtual Cell& TakeCell(int index, RectTransform& content) = 0;
    virtual void FillCell(Cell& cell) = 0;
    /// The cell has left the view; the source may keep it for another item.
    virtual void ReturnCell(Cell& cell) = 0;
};

/// A scroll view over a run of items of which only the shown ones have cells. The content holds
/// just those, from its start edge on, and moves back by what leaves at its start, so that drag,
/// elasticity and inertia work as in any scroll view; normalised positions and scroll bars count
/// the whole run. The scroll axis is the vertical one when `vertical` is set.
class RecyclingScroll : public ScrollRect {
public:
    /// Between lines, and between the cells of a line.
    float spacing = 0;

    void OnDestroy() override;
    void OnLateStep() override;
    void OnBeginDrag(const PointerEvent& event) override;

    Vector2 NormalizedPosition() const override;

    /// Returns every cell to the old source. None shows nothing.
    void SetSource(CellSource* source);
    CellSource* Source() const { return source_; }
    int Axis() const { return vertical ? kVertical : kHorizontal; }

    /// Shows from item `index` on, `within` units into its line at the view's start.
    void RefillFrom(int index, float within = 0);
    /// Shows the run up to item `index`, whose line ends at the view's end.
    void RefillToEnd(int index);
    /// Shows what it shows now, with the count as it is now.
    void Relayout();
    /// Fills every shown cell again, in place.
    void RefillShown();
    void ClearShown();
    /// Brings the content to `offset` from the start of the run: over `seconds` when `speed` is
    /// 0, else at `speed` units a second. `onProgress` gets the share done, at every frame.
    void GlideTo(double offset, float seconds, float speed,
                 std::function<void(float)> onProgress = nullptr);
    /// From the start of the run to the view's start.
    double ScrolledOffset() const;
    /// Where the view's start is when the item's line starts there, kept within the run.
    double OffsetOfItem(int index, float viewFraction = 0, float itemFraction = 0);

    int ShownCount() const { return static_cast<int>(cells_.size()); }
    /// None when fewer are shown.
    Cell* ShownCell(int position) const;
    int FirstShownItem() const { return firstLine_ * PerLine(); }

protected:
    void SetNormalizedAlong(int axis, float fraction) override;
    float ViewShare(int axis) const override;

private:
    struct Request {
        enum Kind { From, ToEnd, Keep, Refresh, Clear, Trim } kind;
        int index = 0;
        float within = 0;
    };
    struct Glide {
        double from, to;
        float seconds, speed, elapsed = 0;
        std::function<void(float)> onProgress;
    };

    int PerLine() const;
    int LineCount() const;
    /// Of the content along the scroll axis, from the view's start.
    float Scrolled() const;
    Vector2 AlongAxis(float amount) const;
    float ViewSize() const { return View().GetRect().Size()[Axis()]; }
    /// The whole run; none without an end.
    std::optional<double> RunLength();

    void Ask(Request request);
    /// False when a fill was cut short by a new request or the view's end.
    bool Apply(const Request& request);
    bool FillAndTrim();
    bool AddLine(bool atStart);
    void RemoveLine(bool atStart);
    void ReturnAll();
    void PlaceCells();
    /// Whether a fill since `round` began has asked for a new pass, emptied or ended the view.
    bool Interrupted(uint64_t round) const {
        return IsDestroyed() || pending_.has_value() || round != round_;
    }
    void StepGlide();

    CellSource* source_ = nullptr;
    std::deque<Cell*> cells_;  // in item order, from the first of line `firstLine_`
    std::deque<float> lineSizes_;
    int firstLine_ = 0;
    int endLine_ = 0;
    float extent_ = 0;    // of the shown lines, with the spacing between them
    uint64_t round_ = 0;  // grows whenever the shown cells are all given back
    bool isBusy_ = false;
    std::optional<Request> pending_;
    std::optional<Glide> glide_;
};

}  // namespace tactics
