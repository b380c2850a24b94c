/*
 * Keeps cells for the lines in view and moves the content to make up for lines added or removed at
 * its start. Public calls queue a request through Ask, which runs Apply unless a pass is already
 * under way; Apply rebuilds the shown lines or trims them by way of AddLine and RemoveLine. Source
 * callbacks may re-enter the view, so the passes check `round_`, `pending_` and IsDestroyed after
 * filling. Positions in the whole run are the start of `firstLine_` plus the content's own scroll.
 * OnLateStep steps a glide and trims before and after the base moves the content.
 */
#include "platform/ui/controls/recycling_scroll.h"

#include "platform/core/number.h"
#include "platform/scene/time.h"
#include "platform/tween/ease.h"

namespace tactics {
namespace {

/// Lines added in one pass at most, so that lines of no size cannot fill a view for ever.
constexpr int kMaxLinesAPass = 1024;
/// A glide that would pass more views than this in a frame jumps instead.
constexpr float kGlideViewsAFrame = 2;

// Indexed by Request::Kind, so the table must follow the enum's order. A Trim cannot displace a
// waiting refill, and a Refresh gives way to a waiting Keep, which fills the cells anew anyway.
int Priority(int kind) {
    constexpr int kPriorities[] = {3, 3, 2, 1, 3, 0};  // From, ToEnd, Keep, Refresh, Clear, Trim
    return kPriorities[kind];
}

/// For a divisor of 1 or more; any dividend.
int FloorDivide(int value, int divisor) {
    // Integer division rounds towards zero, so negative items need the correction: -1 / 3 gives 0,
    // and as 0 * 3 > -1 the result becomes -1. The 64-bit product cannot overflow.
    const int64_t quotient = int64_t{value} / divisor;
    return static_cast<int>(quotient * divisor > value ? quotient - 1 : quotient);
}

// The negated test also catches NaN, which a cast to int could not take. Stopping at half the int
// range leaves room for the line arithmetic that follows.
int ToLine(double value) {
    if (!(value > INT32_MIN / 2.0)) {
        return value > 0 ? INT32_MAX / 2 : INT32_MIN / 2;
    }
    return value < INT32_MAX / 2.0 ? static_cast<int>(std::floor(value)) : INT32_MAX / 2;
}

}  // namespace

double CellSource::LineStart(int line, float spacing) {
    return line * static_cast<double>(LineSize(0) + spacing);
}

int CellSource::LineAt(double offset, float spacing) {
    const double pitch = static_cast<double>(LineSize(0)) + spacing;
    return pitch > 0 ? ToLine(offset / pitch) : 0;
}

void RecyclingScroll::OnDestroy() {
    ScrollRect::OnDestroy();
    glide_.reset();
    // The cells go back while `source_` is still set, since ReturnAll calls through it.
    if (source_) {
        ReturnAll();
    }
    source_ = nullptr;
}

void RecyclingScroll::SetSource(CellSource* source) {
    if (source_) {
        ReturnAll();
    }
    // Raised even when there was no old source, so that a fill under way sees that its run is
    // gone. Unlike the refills, this takes effect at once, even in the middle of a pass.
    ++round_;
    source_ = source;
    firstLine_ = 0;
    endLine_ = 0;
    glide_.reset();
    if (source_) {
        Ask({Request::From});
    }
}

int RecyclingScroll::PerLine() const {
    return source_ ? std::max(1, source_->ItemsPerLine()) : 1;
}

int RecyclingScroll::LineCount() const {
    const int count = source_ ? source_->ItemCount() : 0;
    // Rounded up, so a part-filled last line counts: 10 items at 4 a line make (10 + 3) / 4 = 3
    // lines. The sum is 64-bit because a count near the int limit would overflow.
    return count < 0 ? -1 : static_cast<int>((int64_t{count} + PerLine() - 1) / PerLine());
}

float RecyclingScroll::Scrolled() const {
    if (!content) {
        return 0;
    }
    const Vector2 position = content->AnchoredPosition();
    // Scrolling on moves vertical content up and horizontal content left, so the x sign is turned
    // to make both grow. AlongAxis is the inverse and must keep the same signs.
    return Axis() == kVertical ? position.y : -position.x;
}

Vector2 RecyclingScroll::AlongAxis(float amount) const {
    return Axis() == kVertical ? Vector2(0, amount) : Vector2(-amount, 0);
}

std::optional<double> RecyclingScroll::RunLength() {
    const int lines = LineCount();
    if (lines < 0 || !source_) {
        return std::nullopt;
    }
    // LineStart counts a spacing after the last line too, which is taken off: three lines of 100
    // with a spacing of 10 give 330 - 10 = 320.
    return lines == 0 ? 0 : std::max(0.0, source_->LineStart(lines, spacing) - spacing);
}

double RecyclingScroll::ScrolledOffset() const {
    return source_ ? source_->LineStart(firstLine_, spacing) + Scrolled() : 0;
}

double RecyclingScroll::OffsetOfItem(int index, float viewFraction, float itemFraction) {
    if (!source_) {
        return 0;
    }
    const int line = FloorDivide(index, PerLine());
    double offset = source_->LineStart(line, spacing) + itemFraction * source_->LineSize(line) -
                    viewFraction * ViewSize();
    if (const std::optional<double> run = RunLength()) {
        offset = std::clamp(offset, 0.0, std::max(0.0, *run - ViewSize()));
    }
    return offset;
}

Cell* RecyclingScroll::ShownCell(int position) const {
    return position >= 0 && position < ShownCount() ? cells_[position] : nullptr;
}

void RecyclingScroll::RefillFrom(int index, float within) {
    glide_.reset();
    velocity = Vector2(0);
    Ask({Request::From, index, within});
}

void RecyclingScroll::RefillToEnd(int index) {
    glide_.reset();
    velocity = Vector2(0);
    Ask({Request::ToEnd, index});
}

void RecyclingScroll::Relayout() {
    Ask({Request::Keep});
}

void RecyclingScroll::RefillShown() {
    Ask({Request::Refresh});
}

void RecyclingScroll::ClearShown() {
    glide_.reset();
    Ask({Request::Clear});
}

void RecyclingScroll::GlideTo(double offset, float seconds, float speed,
                              std::function<void(float)> onProgress) {
    if (!std::isfinite(offset)) {
        throw Error("a scroll target must be a number");
    }
    velocity = Vector2(0);
    glide_ = Glide{ScrolledOffset(), offset, seconds, speed, 0, std::move(onProgress)};
}

void RecyclingScroll::Ask(Request request) {
    // One request waits at a time; an equal priority replaces it, so the latest of two refills
    // wins. It also waits while there is no source or content, until a later call gets through.
    if (!pending_ || Priority(request.kind) >= Priority(pending_->kind)) {
        pending_ = request;
    }
    if (isBusy_ || !source_ || !content || IsDestroyed()) {
        return;
    }
    isBusy_ = true;
    // A fill that asks again starts the pass over; one that always does waits for the next frame.
    for (int pass = 0; pending_ && pass < 16; ++pass) {
        // Taken off before it is applied, so that a request found in `pending_` during the pass
        // must have come from a callback.
        const Request next = *std::exchange(pending_, std::nullopt);
        Apply(next);
        if (IsDestroyed()) {
            return;
        }
    }
    isBusy_ = false;
}

bool RecyclingScroll::Apply(const Request& request) {
    if (!source_ || !content) {
        return true;
    }
    const int lines = LineCount();
    const int perLine = PerLine();
    switch (request.kind) {
        case Request::Trim:
            return FillAndTrim();
        case Request::Refresh: {
            // A callback may empty `cells_` through SetSource, so the loop may not go on once the
            // round has changed.
            const uint64_t round = round_;
            for (size_t i = 0; i < cells_.size(); ++i) {
                source_->FillCell(*cells_[i]);
                if (Interrupted(round)) {
                    return false;
                }
            }
            return true;
        }
        case Request::Clear:
            ReturnAll();
            firstLine_ = endLine_ = 0;
            PlaceCells();
            return true;
        default:
            break;
    }
    const bool toEnd = request.kind == Request::ToEnd;
    int line = request.kind == Request::Keep ? firstLine_ : FloorDivide(request.index, perLine);
    if (lines >= 0) {
        line = std::clamp(line, 0, std::max(0, lines - 1));
    }
    // Read before the cells go back and the content is moved, because a Keep has to restore this
    // scroll afterwards.
    const float within = request.kind == Request::Keep ? Scrolled() : request.within;
    ReturnAll();
    // An empty run has equal ends. For ToEnd it sits one past the wanted line, so that the first
    // AddLine at the start adds that line itself.
    firstLine_ = endLine_ = toEnd ? WrapAdd(line, 1) : line;
    PlaceCells();
    // Shifting by the difference lands on the wanted scroll whatever the present one is: from 200
    // to 30 the shift is -170.
    ShiftContent(AlongAxis((toEnd ? 0 : within) - Scrolled()));
    const float view = ViewSize();
    if (toEnd) {
        for (int added = 0; extent_ < view && (lines < 0 || firstLine_ > 0) && lines != 0 &&
                            added < kMaxLinesAPass;
             ++added) {
            if (!AddLine(true)) {
                return false;
            }
        }
        // Puts the end of the last added line at the view's end: an extent of 430 in a view of 400
        // gives a scroll of 30. Lines that do not fill the view stay at 0.
        ShiftContent(AlongAxis(std::max(0.0f, extent_ - view) - Scrolled()));
    }
    if (!FillAndTrim()) {
        return false;
    }
    // A run that ends inside the view shows as much of itself as fits, ending at the view's end.
    if (lines >= 0 && endLine_ >= lines && !cells_.empty()) {
        for (int added = 0; extent_ - Scrolled() < view && firstLine_ > 0 && added < kMaxLinesAPass;
             ++added) {
            if (!AddLine(true)) {
                return false;
            }
        }
        const float settled = std::max(0.0f, extent_ - view);
        if (Scrolled() > settled) {
            ShiftContent(AlongAxis(settled - Scrolled()));
        }
    }
    return true;
}

bool RecyclingScroll::FillAndTrim() {
    const int lines = LineCount();
    const float view = ViewSize();
    // The count has shrunk below what is shown. This runs inside a pass, so the Keep is queued and
    // the false result leaves it to the next pass, which clamps the line.
    if (lines >= 0 && (endLine_ > lines || (lines == 0 && !cells_.empty()))) {
        Ask({Request::Keep});
        return false;
    }
    // A blank as wide as the spacing is allowed before the first line. With a spacing of 10, a
    // scroll of -15 adds a line of 100, and the shift in AddLine brings the scroll to 95.
    for (int added = 0; !cells_.empty() && Scrolled() < -spacing && (lines < 0 || firstLine_ > 0) &&
                        added < kMaxLinesAPass;
         ++added) {
        if (!AddLine(true)) {
            return false;
        }
    }
    // At least one line stays as the reference for the scroll. Removing a line of 100 at a scroll
    // of 100, with a spacing of 10, leaves -10, which the loop above would not fill again, so
    // lines do not flicker in and out at the edge.
    while (lineSizes_.size() > 1 && Scrolled() >= lineSizes_.front()) {
        RemoveLine(true);
    }
    for (int added = 0; (cells_.empty() || extent_ + spacing < Scrolled() + view) &&
                        (lines < 0 || endLine_ < lines) && added < kMaxLinesAPass;
         ++added) {
        if (!AddLine(false)) {
            return false;
        }
    }
    while (lineSizes_.size() > 1 && extent_ - lineSizes_.back() >= Scrolled() + view) {
        RemoveLine(false);
    }
    return true;
}

bool RecyclingScroll::AddLine(bool atStart) {
    const int line = atStart ? WrapSub(firstLine_, 1) : endLine_;
    const int perLine = PerLine();
    const int count = source_->ItemCount();
    const int first = WrapMul(line, perLine);
    const int items = count < 0 ? perLine : std::min(perLine, WrapSub(count, first));
    float size = source_->LineSize(line);
    // A source's size may be negative or not a number; either would spoil `extent_` and the
    // positions summed from it, so it becomes 0.
    size = std::isfinite(size) ? std::max(0.0f, size) : 0;
    const bool hadLines = !lineSizes_.empty();
    const float added = size + (hadLines ? spacing : 0);
    extent_ += added;
    if (atStart) {
        lineSizes_.push_front(size);
        firstLine_ = line;
        if (hadLines) {
            // Moves the content by what was put before it, so the lines already shown stay where
            // they are on screen.
            ShiftContent(AlongAxis(added));
        }
    } else {
        lineSizes_.push_back(size);
        endLine_ = WrapAdd(line, 1);
    }
    const size_t firstNew = atStart ? 0 : cells_.size();
    const uint64_t round = round_;
    for (int i = 0; i < items; ++i) {
        // TakeCell may change `source_`, and the cell must go back to the source that gave it.
        CellSource* giver = source_;
        Cell& cell = giver->TakeCell(WrapAdd(first, i), *content);
        if (round != round_ || IsDestroyed()) {
            // The cell came for a run that is gone.
            if (!IsDestroyed()) {
                // The cell is not yet in `cells_`, so the ReturnAll that ended the run could not
                // have returned it.
                giver->ReturnCell(cell);
            }
            return false;
        }
        cell.itemIndex = WrapAdd(first, i);
        cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(firstNew + i), &cell);
        if (pending_) {
            return false;
        }
    }
    // Placed before filling, so a callback finds its cell at its final size and position.
    PlaceCells();
    for (int i = 0; i < items; ++i) {
        source_->FillCell(*cells_[firstNew + i]);
        if (Interrupted(round)) {
            return false;
        }
    }
    return true;
}

void RecyclingScroll::RemoveLine(bool atStart) {
    const int perLine = PerLine();
    // The last line may be part-filled, so its cells are what the full lines before it leave: 10
    // cells in 3 lines of 4 give 10 - 2 * 4 = 2.
    const int items = atStart ? std::min<int>(perLine, ShownCount())
                              : ShownCount() - (static_cast<int>(lineSizes_.size()) - 1) * perLine;
    const float size = atStart ? lineSizes_.front() : lineSizes_.back();
    for (int i = 0; i < items; ++i) {
        Cell* cell = atStart ? cells_.front() : cells_.back();
        atStart ? cells_.pop_front() : cells_.pop_back();
        source_->ReturnCell(*cell);
    }
    atStart ? lineSizes_.pop_front() : lineSizes_.pop_back();
    // Mirrors AddLine, which adds no spacing for a sole line; otherwise `extent_` would drift.
    const float removed = size + (lineSizes_.empty() ? 0 : spacing);
    extent_ -= removed;
    if (atStart) {
        ++firstLine_;
        ShiftContent(AlongAxis(-removed));
        PlaceCells();
    } else {
        --endLine_;
        PlaceCells();
    }
}

void RecyclingScroll::ReturnAll() {
    // The round is raised and the members are emptied before the first callback, so code that
    // re-enters from ReturnCell finds a consistent empty view. The content's scroll is left for
    // the caller to set.
    ++round_;
    std::deque<Cell*> shown;
    shown.swap(cells_);
    lineSizes_.clear();
    extent_ = 0;
    endLine_ = firstLine_;
    for (Cell* cell : shown) {
        source_->ReturnCell(*cell);
    }
}

void RecyclingScroll::PlaceCells() {
    if (!content) {
        return;
    }
    const int axis = Axis();
    const int across = 1 - axis;
    const bool isVertical = axis == kVertical;
    const Vector2 topLeft(0, 1);
    if (content->Pivot() != topLeft) {
        content->SetPivot(topLeft);
    }
    const Vector2 anchorMax = isVertical ? Vector2(1, 1) : Vector2(0, 1);
    const Vector2 anchorMin = isVertical ? Vector2(0, 1) : Vector2(0, 0);
    if (content->AnchorMin() != anchorMin || content->AnchorMax() != anchorMax) {
        content->SetAnchors(anchorMin, anchorMax);
    }
    Vector2 contentSize = content->SizeDelta();
    contentSize[axis] = extent_;
    contentSize[across] = 0;
    if (content->SizeDelta() != contentSize) {
        content->SetSizeDelta(contentSize);
    }
    const int perLine = PerLine();
    float offset = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        const size_t line = i / perLine;
        // Walks the cells in item order and starts a line at multiples of `perLine`. Lines of 100
        // and 60 with a spacing of 10 put the third line at 180, which is y = -180 in a vertical
        // view. Setters are called just for values that differ.
        if (i > 0 && i % perLine == 0) {
            offset += lineSizes_[line - 1] + spacing;
        }
        RectTransform* rect = cells_[i]->root.Get();
        // A cell without an object still holds its slot, so the cells after it keep their places.
        if (!rect) {
            continue;
        }
        if (rect->AnchorMin() != topLeft || rect->AnchorMax() != topLeft) {
            rect->SetAnchors(topLeft, topLeft);
        }
        if (rect->Pivot() != topLeft) {
            rect->SetPivot(topLeft);
        }
        if (rect->Size()[axis] != lineSizes_[line]) {
            rect->SetSizeAlong(axis, lineSizes_[line]);
        }
        const float sideways = static_cast<float>(i % perLine) * (rect->Size()[across] + spacing);
        const Vector2 position =
            isVertical ? Vector2(sideways, -offset) : Vector2(offset, -sideways);
        if (rect->AnchoredPosition() != position) {
            rect->SetAnchoredPosition(position);
        }
        if (rect->Owner().SiblingIndex() != static_cast<int>(i)) {
            rect->Owner().SetSiblingIndex(static_cast<int>(i));
        }
    }
}

void RecyclingScroll::StepGlide() {
    if (!glide_) {
        return;
    }
    // Measured anew on each step and applied as a difference, so lines added or removed since the
    // last frame do not throw the glide off.
    const double now = ScrolledOffset();
    double next = glide_->to;
    float done = 1;
    if (glide_->speed > 0) {
        const double stride = glide_->speed * Time::UnscaledDelta();
        // The clamp prevents overshoot: at 600 units a second a frame of 0.05 s may move 30, so a
        // target 20 away is reached exactly.
        next = now + std::clamp(glide_->to - now, -stride, stride);
        const double whole = std::abs(glide_->to - glide_->from);
        done = whole > 0 ? static_cast<float>(1 - std::abs(glide_->to - next) / whole) : 1;
    } else if (glide_->seconds > 0) {
        glide_->elapsed += Time::UnscaledDelta();
        done = std::min(1.0f, glide_->elapsed / glide_->seconds);
        // The easing bends the position but not `done`: at half the time the content has gone
        // three quarters of the way, while `onProgress` gets 0.5.
        next = glide_->from + (glide_->to - glide_->from) * Eased(Ease::OutQuad, done);
    }
    velocity = Vector2(0);
    // Copied, and the finished glide dropped, before any callback runs, so that a new glide begun
    // by one is not wiped out here.
    std::function<void(float)> onProgress = glide_->onProgress;
    if (done >= 1) {
        glide_.reset();
    }
    const double step = next - now;
    // A long step refills at the target instead of building the lines between: in a view of 400
    // that is a step of more than 800.
    if (std::abs(step) > kGlideViewsAFrame * ViewSize()) {
        const int line = source_->LineAt(next, spacing);
        Ask({Request::From, WrapMul(line, PerLine()),
             static_cast<float>(next - source_->LineStart(line, spacing))});
    } else if (step != 0) {
        content->SetAnchoredPosition(content->AnchoredPosition() +
                                     AlongAxis(static_cast<float>(step)));
    }
    if (onProgress && !IsDestroyed()) {
        onProgress(done);
    }
}

void RecyclingScroll::OnLateStep() {
    if (content && source_) {
        StepGlide();
        if (IsDestroyed()) {
            return;
        }
        // The lines at the new place must exist before the base measures the content's bounds, or
        // it would take the end of the shown lines for the end of the run. The base may then move
        // the content, hence the second Trim.
        Ask({Request::Trim});
        if (IsDestroyed()) {
            return;
        }
    }
    ScrollRect::OnLateStep();
    if (content && source_ && !IsDestroyed()) {
        Ask({Request::Trim});
    }
}

void RecyclingScroll::OnBeginDrag(const PointerEvent& event) {
    glide_.reset();
    ScrollRect::OnBeginDrag(event);
}

Vector2 RecyclingScroll::NormalizedPosition() const {
    Vector2 position = ScrollRect::NormalizedPosition();
    auto* self = const_cast<RecyclingScroll*>(this);
    const std::optional<double> run = self->RunLength();
    if (!run) {
        return position;
    }
    const double room = *run - ViewSize();
    // Vertical positions are 1 at the top. A run of 1090 in a view of 400 has 690 of room, so an
    // offset of 138 gives 0.2, reported as 0.8 when vertical.
    const float fraction = room > 0 ? static_cast<float>(ScrolledOffset() / room) : 0;
    position[Axis()] = Axis() == kVertical ? 1 - fraction : fraction;
    return position;
}

void RecyclingScroll::SetNormalizedAlong(int axis, float fraction) {
    const std::optional<double> run = RunLength();
    if (axis != Axis() || !source_) {
        ScrollRect::SetNormalizedAlong(axis, fraction);
        return;
    }
    const double room = run ? *run - ViewSize() : 0;
    if (!std::isfinite(fraction) || !(room > 0)) {
        return;
    }
    const double offset = (axis == kVertical ? 1 - fraction : fraction) * room;
    const int line = source_->LineAt(offset, spacing);
    velocity[axis] = 0;
    Ask({Request::From, WrapMul(line, PerLine()),
         static_cast<float>(offset - source_->LineStart(line, spacing))});
}

float RecyclingScroll::ViewShare(int axis) const {
    const std::optional<double> run = const_cast<RecyclingScroll*>(this)->RunLength();
    if (axis != Axis() || !run) {
        return ScrollRect::ViewShare(axis);
    }
    return *run > 0 ? std::min(1.0f, static_cast<float>(ViewSize() / *run)) : 1;
}

}  // namespace tactics
