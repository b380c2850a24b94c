#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/list.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace tactics {

class Image;
class Text;

/// Shows the number of a source text as a row of digit cells that roll like a slot machine when
/// the text changes, lowest digit first. With `_isFloat` the last `_floatCount` digits of the
/// value are its fraction: 1250 with two shows "12.5", trailing zero fraction digits hidden.
class UIRoll_Score : public Component {
public:
    /// Watched for changes.
    Handle<Text> _targetText;
    /// Digit cells before the point.
    int _numberCount = 0;
    /// The digit cell that is copied.
    Handle<Text> _template;
    bool _isFloat = false;
    int _floatCount = 0;
    /// Digits keep to the right edge, else the left.
    bool _toRight = false;
    /// The source text last seen.
    std::string _retainStr = "0";
    /// The cells in place, lowest digit first.
    List<Handle<Text>> _numbers;
    /// The cells that come in, the same way.
    List<Handle<Text>> _unactiveNumbers;
    Handle<Text> _point;
    /// Seconds of a whole roll, and of one of its steps.
    float _duration = 1;
    float _rollingDuration = 0.05f;
    /// Added at each step; below 0 when rolling down.
    int _speed = 0;
    /// Seconds between the slides of two neighbouring digits.
    float _delay = 0.008f;
    Vector2 _numberSize{0};
    int _curNumber = 0;
    int _fromNumber = 0;
    int _toNumber = 0;
    /// The slides of the last step.
    List<Tween> _tweener;
    bool _isJumping = false;
    /// After a roll reaches its target.
    std::function<void()> OnComplete;
    float _different = 0;

    void OnWake() override;
    void OnStep() override;

    int number() const { return _toNumber; }
    /// Rolls from what is shown to `value`.
    void SetNumberProperty(int value);
    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    float different() const { return _different; }

    void CreateText();
    /// Rolls; a change that goes on the same way from the target lengthens the running roll.
    void Change(int from, int to);
    void SetNumber(int v, bool isTween);
    /// The digits of the text as one number; none without a digit or with too many.
    std::optional<int> GetNumber(const std::string& str) const;
    /// Rolls between the numbers of two texts; a text that holds no number leaves the value.
    void OnChange(const std::string& form, const std::string& to);

private:
    /// The text with the point and exactly `_floatCount` fraction digits.
    std::string Check(const std::string& str) const;
    Routine DoJumpNumber();
    void Slide(const Handle<Text>& cell, float height, float delay);
    void ShowLeadingCells();

    bool isSetUp_ = false;
    Routine jump_;
    std::vector<std::pair<Handle<Text>, Vector2>> slideEnds_;
};

/// Counts a bar's fill and a number over a time between two values clamped to a range: the fill
/// grows while the number counts down what is left to the top of the range.
class SlideTween : public Component {
public:
    Handle<Text> TextGrow;
    Handle<Image> ImgFill;
    int From = 0;
    int To = 0;
    int Min = 0;
    int Max = 0;
    /// Seconds the count takes.
    float Speed = 0;
    int FLen = 0;
    int FFrom = 0;
    int FTo = 0;
    int FMin = 0;
    int FMax = 0;
    int Len = 0;
    /// Seconds counted.
    float Dis = 0;
    bool Begin = false;

    void OnStep() override;

    void Play(int pFrom, int pTo, int pMin, int pMax, float pSpeed);
    void Replay();

private:
    void Derive();
    void Step(float seconds);
    void Show(float fill, int count);
};

}  // namespace tactics
