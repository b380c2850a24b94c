#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/script/lua_value.h"

namespace tactics {

class Text;

/// A local date as year-month-day with "-" or "/", then optionally H:M or H:M:S after a blank, in
/// milliseconds on the local clock; none for anything else, or a date outside the years 1 to 9999.
std::optional<int64_t> ReadLocalTime(std::string_view text);

/// Counts whole seconds down on the text of its object, on the device's clock, in one of four
/// forms; it may start again at a fixed value when it reaches zero. The text is rewritten about
/// once a second, and never shows a count below zero.
class TextCd : public Component {
public:
    enum class EMode { OneUnitCH = 1, Per = 2, TypeSelf = 3, OnlyShowMinute = 4 };

    /// Found on first use.
    Handle<tactics::Text> _Text;
    /// Seconds counted from.
    int Remain = 0;
    /// Seconds left: what is shown.
    int Pass = 0;
    /// -1 stops at 0; any other value starts again from it.
    int LoopMax = -1;
    bool IsInit = false;
    /// When the count or its last restart began, on the local clock in milliseconds.
    int64_t _Start = 0;
    /// Seconds since the text was last written.
    float _refeshTime = 1;
    EMode ShowMode = EMode::OneUnitCH;

    void OnLateStep() override;

    /// Counts from max(0, pRemain) and writes the text at once.
    void SetRemain(int pRemain, EMode pMode);
    void SetLoopMax(int pMax) { LoopMax = pMax; }
    /// Stops counting and shows `pContent`.
    void Finish(const std::string& pContent);
    /// Writes `Pass` in the current form; outside the four forms nothing is written.
    void Show();
    void UpdateOneUnitCH();
    void UpdatePer();
    void UpdateTypeSelf();
    void UpdateShowMinute();
    Handle<tactics::Text> Text();

private:
    void Count(float frameSeconds);
    void Write(const std::string& content);
};

/// Counts fractional seconds down on game time, shows them rounded up, and calls back at the end.
class TextCountDown : public Component {
public:
    float RemainingTime = 0;
    /// The text of its object, taken at start.
    Handle<tactics::Text> Text;
    std::function<void()> CountDownFinish;
    bool StartCount = false;

    void OnStart() override;
    void OnStep() override;

    void SetRemainingTime(float pTime);
    /// The finish calls `pFun` with no arguments.
    void BindFinish(LuaFunction pFun);
};

/// Shows the time left until a local date and time, as "剩余" and a number of the largest unit,
/// refreshed every real second by a named timer that dies with its object.
class TextRemainTime : public Component {
public:
    /// The text of its object, taken at start.
    Handle<tactics::Text> Text;
    /// Whole seconds left at the last refresh.
    int text_show = 0;
    /// "2026-12-31", "2026/12/31 08:30" or "2026-12-31 08:30:15".
    std::string ReaminTime;
    /// Names the timer.
    int TeamID = 0;

    void OnStart() override;

    /// Refreshes with the timer "SetReaminTime" and the team id.
    void SetRemainingTime(const std::string& pEndTime, int pTeamId);
    /// An end time that is no date and time is an error, at every tick.
    void ShowRemainTime();
};

}  // namespace tactics
