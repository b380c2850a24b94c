/*
 * Animates numbers in two ways: as digit cells that slide past each other, and as a bar fill with
 * a count beside it. The roller watches its source text each frame, turns old and new text into
 * integers, and lets Change set up a routine that moves the current number towards the target in
 * equal steps. Two rows of cells share the work: at each step the waiting cell of a changed digit
 * slides in and trades places with the visible one. Nothing rolls until waking has built the
 * cells. The bar counter derives its clamped range once per replay and then advances by frame
 * time.
 */
#include "widgets/numbers/rolling_numbers.h"

#include <cmath>
#include <limits>

#include "platform/core/number.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

/// Cells on either side of the point at most, far beyond the digits of any number the widget can
/// hold.
constexpr int kMaxCells = 256;

RectTransform& RectOf(const Handle<Text>& cell) {
    return cell->Rectangle();
}

/// The digit `index` places from the end of the decimal text; "0" beyond its start.
char DigitFromEnd(const std::string& digits, int index) {
    // For "1250", index 1 gives '5' and index 6 gives '0'.
    return index < static_cast<int>(digits.size()) ? digits[digits.size() - 1 - index] : '0';
}

void ShowCell(const List<Handle<Text>>& cells, int index, bool shown) {
    if (const Handle<Text>& cell = cells[index]) {
        cell->Owner().SetActive(shown);
    }
}

}  // namespace

// Without a source text, a template or at least one digit cell the widget stays inert, as the
// other methods check isSetUp_. The positive count also guarantees that _numbers[0] exists when
// its size is read.
void UIRoll_Score::OnWake() {
    if (!_targetText || !_template || _numberCount <= 0 || _floatCount < 0) {
        return;
    }
    _template->Owner().SetActive(true);
    CreateText();
    _numberSize = RectOf(_numbers[0]).SizeDelta();
    // Must be set before OnChange, which does nothing until the widget is set up.
    isSetUp_ = true;
    OnChange(_retainStr, _targetText->text);
    _retainStr = _targetText->text;
}

void UIRoll_Score::CreateText() {
    const int n = WrapAdd(CheckCount(_numberCount, kMaxCells, "digit cells"),
                          CheckCount(_floatCount, kMaxCells, "fraction digits"));
    const RectTransform* own = Owner().FindComponent<RectTransform>();
    const float w = own ? own->SizeDelta().x : 0;
    const float s = RectOf(_template).SizeDelta().x;
    const auto copy = [&](const std::string& name) {
        const Handle<SceneObject> cell = Instantiate(_template->Owner(), &Owner());
        cell->SetName(name);
        cell->SetLocalScale(Vector3(1));
        return cell->GetComponent<Text>();
    };
    // c is the centre of the outermost cell, and a fraction adds gaps of a third of a cell.
    // Aligned right with width 200, cell size 30 and two fraction digits, c is 75: the fraction
    // sits at 75 and 45, the units at 5 and the point at 22.5.
    const float c = (w - s) * 0.5f + (_isFloat ? s / -3 : 0);
    for (int i = 0; i < n; ++i) {
        const Handle<Text> cell = copy("unactive_" + std::to_string(i));
        float x = _toRight ? c - s * static_cast<float>(i) : s * static_cast<float>(n - 1 - i) - c;
        if (_isFloat && i >= _floatCount) {
            x += s / -3;
        }
        cell->Owner().SetLocalPosition({x, 0, 0});
        _unactiveNumbers.Add(cell);
    }
    for (int i = 0; i < n; ++i) {
        const Handle<Text> cell = copy("_" + std::to_string(i));
        // These cells get their real x from their waiting partner at the first animated SetNumber.
        cell->Owner().SetLocalPosition({0, 0, 0});
        _numbers.Add(cell);
    }
    if (_isFloat) {
        _point = copy("_Point");
        _point->text = ".";
        const float b = (w - s) * 0.5f + s / -3;
        const float t = s * static_cast<float>(_floatCount);
        const float x = _toRight ? s * 0.25f + (b - t) : (t - b) + s / -1.5f;
        _point->Owner().SetLocalPosition({x, 0, 0});
    }
    _template->Owner().SetActive(false);
}

void UIRoll_Score::OnStep() {
    if (!isSetUp_) {
        return;
    }
    if (_targetText && _targetText->text != _retainStr) {
        OnChange(_retainStr, _targetText->text);
        _retainStr = _targetText->text;
    }
    ShowLeadingCells();
}

// Runs every frame on the number on show, so cells appear and vanish as it gains or loses digits.
// With _floatCount 2 and five cells, 1250 hides cell 4 and keeps cell 3; cells 0 to 2 are left
// alone by the first loop, which keeps the units digit.
void UIRoll_Score::ShowLeadingCells() {
    const int n = std::min(_numbers.Count(), _unactiveNumbers.Count());
    const std::string digits = std::to_string(_curNumber);
    const int length = static_cast<int>(digits.size());
    for (int i = n - 1; i >= _floatCount + 1; --i) {
        ShowCell(_numbers, i, i < length);
        ShowCell(_unactiveNumbers, i, i < length);
    }
    if (!_isFloat) {
        return;
    }
    if (_point) {
        _point->Owner().SetActive(true);
    }
    // Goes from the lowest fraction digit up and stops at the first that is not zero. 1250 hides
    // cell 0 and stops at the 5; 1200 hides both fraction cells and then the point.
    for (int j = 0; j < std::min(_floatCount, n); ++j) {
        ShowCell(_numbers, j, true);
        ShowCell(_unactiveNumbers, j, true);
        if (DigitFromEnd(digits, j) != '0') {
            break;
        }
        ShowCell(_numbers, j, false);
        ShowCell(_unactiveNumbers, j, false);
        if (j == _floatCount - 1 && _point) {
            _point->Owner().SetActive(false);
        }
    }
}

void UIRoll_Score::SetNumberProperty(int value) {
    // Compares with the target, not the number on show, so setting the same value again during a
    // roll does not restart it.
    if (value != _toNumber) {
        Change(_curNumber, value);
    }
}

// Gives the text a fixed number of fraction digits so that dropping the point yields a scaled
// integer. With two digits "12" becomes "12.00", "12.5" becomes "12.50", and "12.567" is cut to
// "12.56", not rounded.
std::string UIRoll_Score::Check(const std::string& str) const {
    if (!_isFloat) {
        return str;
    }
    CheckCount(_floatCount, kMaxCells, "fraction digits");
    const size_t point = str.find('.');
    if (point == std::string::npos || point == 0) {
        return str + "." + std::string(_floatCount, '0');
    }
    const size_t fraction = str.size() - point - 1;
    if (fraction < static_cast<size_t>(_floatCount)) {
        return str + std::string(_floatCount - fraction, '0');
    }
    return str.substr(0, point + 1 + _floatCount);
}

std::optional<int> UIRoll_Score::GetNumber(const std::string& str) const {
    int64_t value = 0;
    bool hasDigit = false;
    for (const char character : str) {
        if (character < '0' || character > '9') {
            continue;
        }
        hasDigit = true;
        value = value * 10 + (character - '0');
        // Testing after each digit keeps value small enough that the next multiplication by ten
        // fits in 64 bits.
        if (value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
    }
    return hasDigit ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

void UIRoll_Score::OnChange(const std::string& form, const std::string& to) {
    if (!isSetUp_) {
        return;
    }
    const std::optional<int> target = GetNumber(Check(to));
    if (!target) {
        return;
    }
    // An unreadable old text falls back to the number on show, so the roll starts from there.
    Change(GetNumber(Check(form)).value_or(_curNumber), *target);
}

void UIRoll_Score::Change(int from, int to) {
    if (!isSetUp_ || (_isJumping && from == _fromNumber && to == _toNumber)) {
        return;
    }
    // Taken as double because the difference of two ints may not fit in an int.
    const double difference = static_cast<double>(to) - from;
    const bool continuing = from == _toNumber && ((difference >= 1 && _different > 0) ||
                                                  (difference < 0 && _different < 0));
    if (_isJumping && continuing) {
        // A continued roll keeps its first start and the number on show. If 0 to 100 is at 40 and
        // a change from 100 to 150 comes in, the step is worked out for 0 to 150 and counting goes
        // on from 40.
        from = _fromNumber;
    } else {
        _curNumber = _fromNumber = from;
    }
    _toNumber = to;
    _different = static_cast<float>(static_cast<double>(to) - from);
    // Total distance divided by the number of steps in a roll. By default that is about 20 steps,
    // so a distance of 150 gives 7.5, rounded up to 8.
    _speed = CeilToInt(_different / (_duration * (1 / _rollingDuration)));
    if (_speed == 0) {
        // Small downward distances round up to 0 and would never arrive. An equal start and target
        // also gets -1, and the routine's clamp then ends that roll on its first pass.
        _speed = _different > 0 ? 1 : -1;
    }
    // Writes the starting digits without sliding, so the first step has something to roll away
    // from.
    SetNumber(_curNumber, false);
    _isJumping = true;
    // The old routine has to stop first, or two would advance _curNumber at once.
    jump_.Stop();
    jump_ = StartRoutine(DoJumpNumber());
}

Routine UIRoll_Score::DoJumpNumber() {
    while (true) {
        // The sum is made in 64 bits and then clamped, so a step near the int limits cannot
        // overflow and the last one lands exactly on the target.
        const int64_t next = int64_t{_curNumber} + _speed;
        if (_speed > 0) {
            _curNumber = static_cast<int>(std::min<int64_t>(next, _toNumber));
        } else if (_speed < 0) {
            _curNumber = static_cast<int>(std::max<int64_t>(next, _toNumber));
        }
        SetNumber(_curNumber, true);
        if (_curNumber == _toNumber) {
            // Cleared before the callback, which therefore sees the roll as finished.
            _isJumping = false;
            if (OnComplete) {
                OnComplete();
            }
            co_return;
        }
        co_await Seconds(_rollingDuration);
    }
}

void UIRoll_Score::SetNumber(int v, bool isTween) {
    if (!isSetUp_) {
        return;
    }
    const std::string digits = std::to_string(v);
    const int n = std::min(_numbers.Count(), _unactiveNumbers.Count());
    if (!isTween) {
        for (int i = 0; i < n; ++i) {
            if (const Handle<Text>& cell = _numbers[i]) {
                cell->text = std::string(1, DigitFromEnd(digits, i));
            }
        }
        return;
    }
    // Slides still under way end where they were going.
    for (const Tween& slide : _tweener.Copy()) {
        slide.Kill();
    }
    for (const auto& [cell, end] : slideEnds_) {
        if (cell) {
            RectOf(cell).SetAnchoredPosition(end);
        }
    }
    _tweener.Clear();
    slideEnds_.clear();
    const float height = _numberSize.y;
    for (int i = 0; i < n; ++i) {
        // Copies of the handles, since the swap below overwrites both list entries.
        const Handle<Text> incoming = _unactiveNumbers[i];
        const Handle<Text> inPlace = _numbers[i];
        if (!incoming || !inPlace) {
            continue;
        }
        incoming->text = std::string(1, DigitFromEnd(digits, i));
        RectTransform& in = RectOf(incoming);
        // Rolling up, the new digit starts one cell height below and the old one leaves upwards;
        // rolling down is the reverse.
        in.SetAnchoredPosition({in.AnchoredPosition().x, _speed <= 0 ? height : -height});
        RectOf(inPlace).SetAnchoredPosition({in.AnchoredPosition().x, 0});
        if (incoming->text != inPlace->text) {
            const float delay = _delay * static_cast<float>(i);
            Slide(inPlace, _speed <= 0 ? -height : height, delay);
            Slide(incoming, 0, delay);
            // The incoming cell is now the one in place, so _numbers holds the current digits even
            // while they still slide.
            _numbers[i] = incoming;
            _unactiveNumbers[i] = inPlace;
        }
    }
}

void UIRoll_Score::Slide(const Handle<Text>& cell, float height, float delay) {
    RectTransform& rectangle = RectOf(cell);
    const Vector2 end{rectangle.AnchoredPosition().x, height};
    slideEnds_.emplace_back(cell, end);
    // The delay is taken off the slide time so that the cells finish together within one step:
    // cell 2 waits 0.016 s and slides 0.034 s by default. From cell 7 on the delay exceeds the
    // step and the slide time is held at 0.
    _tweener.Add(TweenProperty(rectangle, &RectTransform::AnchoredPosition,
                               &RectTransform::SetAnchoredPosition, end,
                               std::max(0.0f, _rollingDuration - delay))
                     .SetDelay(delay));
}

void SlideTween::Play(int pFrom, int pTo, int pMin, int pMax, float pSpeed) {
    Owner().SetActive(true);
    From = pFrom;
    To = pTo;
    Min = pMin;
    Max = pMax;
    Speed = pSpeed;
    Replay();
}

void SlideTween::Replay() {
    Derive();
    Dis = 0;
    Begin = true;
    // Counts the current frame at once, so the display is updated without waiting for the next
    // OnStep.
    Step(Time::Delta());
}

// With Min 100, Max 200, From 120 and To 250, To is cut to 200, giving FLen 100, FFrom 20, FTo 100
// and Len 80.
void SlideTween::Derive() {
    FLen = WrapSub(Max, Min);
    FMax = std::min(Max, To);
    FMin = std::max(Min, From);
    FFrom = WrapSub(FMin, Min);
    FTo = WrapSub(FMax, Min);
    Len = WrapSub(FMax, FMin);
}

void SlideTween::OnStep() {
    if (Begin) {
        Step(Time::Delta());
    }
}

void SlideTween::Step(float seconds) {
    Dis += seconds;
    // An empty range counts as full, rather than a fill of 0 / 0 that is no number at all.
    const auto fill = [this](double filled) {
        return FLen == 0 ? 1.0f : static_cast<float>(filled / FLen);
    };
    // A duration of 0 or less jumps to the end, which also keeps it out of the division below.
    if (Speed <= 0 || Dis > Speed) {
        Begin = false;
        Show(fill(FTo), WrapSub(Max, FMax));
        return;
    }
    const double progress = static_cast<double>(Dis) / Speed * Len;
    // Halfway through the 120 to 200 example progress is 40, so the fill is 60 / 100 = 0.6 and the
    // count is 200 - 40 - 120 = 40.
    Show(fill(progress + FFrom), WrapSub(WrapSub(Max, CeilToInt(progress)), FMin));
}

void SlideTween::Show(float fill, int count) {
    if (ImgFill) {
        ImgFill->SetFillAmount(fill);
    }
    if (TextGrow) {
        TextGrow->text = std::to_string(count);
    }
}

}  // namespace tactics
