/*
 * Turns remaining time into text in three ways. `TextCd` recomputes its count from the local clock
 * at each late step, so slow frames don't add up to an error; `TextCountDown` subtracts frame time
 * instead, and `TextRemainTime` parses an end date at each timer tick. In `TextCd`, `SetRemain`
 * sets the state that `Count` reads, and `Count` hands over to `Show`, which picks the form that
 * ends in `Write`. Counting starts only with `SetRemain` or `SetRemainingTime`.
 */
#include "widgets/texts/countdown_texts.h"

#include <fmt/format.h>

#include <optional>

#include "frame/timers/timer_manager.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/device/calendar.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

/// At least two digits, and a minus sign before them for a value below 0.
std::string TwoDigits(int value) {
    // Widened before the minus, since the lowest int has no positive counterpart in 32 bits. -5
    // gives "-05".
    return value < 0 ? fmt::format("-{:02}", -int64_t{value}) : fmt::format("{:02}", value);
}

/// A looping count may show a value below 0, each part then with its sign.
std::string Clock(int seconds) {
    // 3661 gives "01:01:01". Below an hour the minutes are not padded: 65 gives "1:05", and -65
    // gives "-1:-05".
    if (seconds >= 3600) {
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    return fmt::format("{}:{}", seconds % 3600 / 60, TwoDigits(seconds % 60));
}

}  // namespace

std::optional<int64_t> ReadLocalTime(std::string_view text) {
    text = Trim(text);
    // Without a blank this is npos, and the `substr` below then takes the whole text as the date.
    const size_t blank = text.find(' ');
    const std::string_view date = text.substr(0, blank);
    std::vector<std::string> pieces =
        Split(date, date.find('/') != std::string_view::npos ? '/' : '-');
    if (pieces.size() != 3) {
        return std::nullopt;
    }
    if (blank != std::string_view::npos) {
        // The trim lets several blanks stand between date and clock.
        const std::vector<std::string> clock = Split(Trim(text.substr(blank)), ':');
        // Three pieces at most here, after exactly three of the date, keep the copy below within
        // the six `parts`.
        if (clock.size() < 2 || clock.size() > 3) {
            return std::nullopt;
        }
        pieces.insert(pieces.end(), clock.begin(), clock.end());
    }
    // Parts not given stay 0: "2026/12/31 08:30" fills five and leaves the seconds at 0.
    int parts[6] = {0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Plain digits only: no sign.
        const bool isPlain = !pieces[i].empty() && pieces[i][0] >= '0' && pieces[i][0] <= '9';
        const std::optional<int> part = isPlain ? TryParseInt(pieces[i]) : std::nullopt;
        if (!part) {
            return std::nullopt;
        }
        parts[i] = *part;
    }
    // Dates run from the year 1 to 9999, which also keeps the arithmetic from overflowing.
    const CivilTime time{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    // Checked before `ToMilliseconds`, which is reached only with a valid date in range.
    const bool isDate = time.year >= 1 && time.year <= 9999 && time.IsValid();
    return isDate ? std::optional<int64_t>(time.ToMilliseconds()) : std::nullopt;
}

// Looked up again at each call until a text is found, then kept.
Handle<Text> TextCd::Text() {
    if (!_Text) {
        _Text = Owner().GetComponent<tactics::Text>();
    }
    return _Text;
}

void TextCd::SetRemain(int pRemain, EMode pMode) {
    Remain = std::max(0, pRemain);
    ShowMode = pMode;
    Pass = 0;
    IsInit = true;
    _Start = Service<Calendar>().LocalNow();
    // Already at the threshold, so that `Count(0)` writes the text now and not a second later.
    // `_Start` must be set before that call, which measures from it.
    _refeshTime = 1;
    Count(0);
}

void TextCd::Finish(const std::string& pContent) {
    // Stops `OnLateStep` from counting on and writing over `pContent`.
    IsInit = false;
    Write(pContent);
}

void TextCd::OnLateStep() {
    if (IsInit) {
        Count(Time::Delta());
    }
}

void TextCd::Count(float frameSeconds) {
    const int64_t now = Service<Calendar>().LocalNow();
    // Wraps, as 64-bit sums do, whatever a script wrote into the start.
    const auto elapsed =
        static_cast<int64_t>(static_cast<uint64_t>(now) - static_cast<uint64_t>(_Start)) / 1000;
    // Remain 90 with 30500 ms gone gives 30 whole seconds and a `Pass` of 60. The clamp keeps a
    // far-off start from overflowing the int.
    Pass = static_cast<int>(std::clamp<int64_t>(Remain - elapsed, INT32_MIN, INT32_MAX));
    if (LoopMax == -1) {
        Pass = std::max(0, Pass);
    } else if (Pass <= 0) {
        // This step still shows what it computed, 0 or below.
        Remain = LoopMax;
        // The new start and `Remain` take effect at the next `Count`. With a `LoopMax` of 10, this
        // step has 0 or below and the next one 10.
        _Start = now;
    }
    // `Pass` is renewed at each call, the text only when a second of frame time has gathered.
    _refeshTime += frameSeconds;
    if (_refeshTime >= 1) {
        Show();
        _refeshTime = 0;
    }
}

void TextCd::Show() {
    switch (ShowMode) {
        case EMode::OneUnitCH:
            return UpdateOneUnitCH();
        case EMode::Per:
            return UpdatePer();
        case EMode::TypeSelf:
            return UpdateTypeSelf();
        case EMode::OnlyShowMinute:
            return UpdateShowMinute();
    }
}

void TextCd::UpdateOneUnitCH() {
    // The comparisons are strict and the divisions round down: 86401 shows 1 day but 86400 shows
    // 24 hours, and 7199 shows 1 hour.
    if (Pass > 86400) {
        Write(fmt::format("{} <color=#B8AEC5FF>天</color>", Pass / 86400));
    } else if (Pass > 3600) {
        Write(fmt::format("{} <color=#B8AEC5FF>小时</color>", Pass / 3600));
    } else if (Pass > 60) {
        Write(fmt::format("{} <color=#B8AEC5FF>分钟</color>", Pass / 60));
    } else {
        Write(fmt::format("{} <color=#B8AEC5FF>秒</color>", Pass));
    }
}

void TextCd::UpdatePer() {
    // Has no days: 90000 shows as "25:00:00".
    Write(Clock(Pass));
}

void TextCd::UpdateTypeSelf() {
    // Exactly one day still takes the clock form, "24:00:00".
    if (Pass > 86400) {
        Write(fmt::format("<color=red>{} 天后刷新</color>", Pass / 86400));
    } else {
        Write(fmt::format("<color=red>{}</color>", Clock(Pass)));
    }
}

void TextCd::UpdateShowMinute() {
    // Rounds a started minute up: 60 gives 1, 61 gives 2, and 0 stays 0.
    Write(std::to_string(Pass / 60 + (Pass % 60 > 0 ? 1 : 0)));
}

void TextCd::Write(const std::string& content) {
    // Without a text component the content is dropped and the count goes on.
    if (const Handle<tactics::Text> text = Text()) {
        text->text = content;
    }
}

void TextCountDown::OnStart() {
    Text = Owner().GetComponent<tactics::Text>();
}

void TextCountDown::SetRemainingTime(float pTime) {
    // Replaces the time of a count that is still running.
    RemainingTime = pTime;
    StartCount = true;
}

void TextCountDown::BindFinish(LuaFunction pFun) {
    // The closure owns the script function until another finish is bound.
    CountDownFinish = [pFun = std::move(pFun)] { pFun(); };
}

void TextCountDown::OnStep() {
    if (!StartCount) {
        return;
    }
    RemainingTime -= Time::Delta();
    if (Text) {
        // Rounded up, so 0.4 seconds left still shows 1.
        Text->text = std::to_string(CeilToInt(RemainingTime));
    }
    // A count that lands exactly on 0 ends one step later, once time has passed beyond it.
    if (RemainingTime < 0) {
        // Reset before the callback, which may call `SetRemainingTime` to start the next count;
        // resetting afterwards would cancel it.
        RemainingTime = 0;
        StartCount = false;
        if (CountDownFinish) {
            CountDownFinish();
        }
    }
}

void TextRemainTime::OnStart() {
    Text = Owner().GetComponent<tactics::Text>();
}

void TextRemainTime::SetRemainingTime(const std::string& pEndTime, int pTeamId) {
    // Both are stored before the timer is added, because each tick reads `ReaminTime` afresh. A
    // new end time therefore counts from the next tick.
    ReaminTime = pEndTime;
    TeamID = pTeamId;
    // No owner: the timer outlives the object until the scripts cancel it by name. Once the
    // component is gone its ticks do nothing.
    CMgrTimer::Instance().LuaAdd(fmt::format("SetReaminTime{}", pTeamId), 1, 0,
                                 WhileAlive(this, &TextRemainTime::ShowRemainTime), nullptr, true,
                                 true, nullptr);
}

void TextRemainTime::ShowRemainTime() {
    const std::optional<int64_t> end = ReadLocalTime(ReaminTime);
    if (!end) {
        throw Error("TextRemainTime on {}: \"{}\" is no date and time", Owner().Name(), ReaminTime);
    }
    const int64_t left = (*end - Service<Calendar>().LocalNow()) / 1000;
    text_show = static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
    const int s = text_show;
    std::string shown;
    // The largest unit that fits is shown, rounded down: 90000 seconds give 1 day, 7300 give 2
    // hours. Exactly 3600 or 60, and 0 or less, match no branch, so the text keeps what it showed
    // before.
    if (s >= 86400) {
        shown = fmt::format("剩余{}天", s / 86400);
    } else if (s >= 3601) {
        shown = fmt::format("剩余{}小时", s / 3600);
    } else if (s >= 61 && s <= 3599) {
        shown = fmt::format("剩余{}分钟", s / 60);
    } else if (s >= 1 && s <= 59) {
        shown = fmt::format("剩余{}秒", s);
    } else {
        return;
    }
    if (Text) {
        Text->text = shown;
    }
}

}  // namespace tactics
