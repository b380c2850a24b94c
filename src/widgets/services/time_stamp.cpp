#include "widgets/services/time_stamp.h"

#include <fmt/format.h>

#include <optional>

#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/device/calendar.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/text/text.h"

namespace tactics {
namespace {

constexpr int64_t kDay = 86'400'000;
// The years 1 to 9999: no date lies beyond them, and readings there would overflow.
constexpr int64_t kEarliestStamp = -62'135'596'800'000;
constexpr int64_t kLatestStamp = 253'402'300'799'999;

/// A span of milliseconds in whole parts, each truncated toward zero and so sharing its sign.
struct Span {
    int64_t days, hours, minutes, seconds;

    explicit Span(int64_t milliseconds) {
        const int64_t total = milliseconds / 1000;
        days = total / 86'400;
        hours = total / 3600 % 24;
        minutes = total / 60 % 60;
        seconds = total % 60;
    }

    std::string Clock() const { return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds); }
    std::string Parts() const { return fmt::format("{}:{}:{}:{}", days, hours, minutes, seconds); }
};

bool IsWithinTheYears(int64_t stamp) {
    return stamp >= kEarliestStamp && stamp <= kLatestStamp;
}

/// The stamp's reading on the local clock, with the zone offset in force at its own instant: the
/// one offset of 1970 would read every stamp an hour off for half of the year wherever summer
/// time is kept. Refresh stamps go back the same way.
int64_t LocalOf(const std::string& stamp) {
    const int64_t instant = ParseInt64(stamp);
    if (!IsWithinTheYears(instant)) {
        throw Error("the stamp {} lies beyond the years 1 to 9999", stamp);
    }
    return Service<Calendar>().ToLocal(instant);
}

int64_t LeftUntil(const std::string& stamp) {
    return LocalOf(stamp) - Service<Calendar>().LocalNow();
}

int64_t StartOfDay(int64_t local) {
    CivilTime day = CivilTime::FromMilliseconds(local);
    day.hour = day.minute = day.second = day.millisecond = 0;
    return day.ToMilliseconds();
}

}  // namespace

void UITimeStamp::OnStart() {
    Instance = this;
}

std::string UITimeStamp::GetDateByTimestamp(const std::string& _Timestamp) const {
    const CivilTime time = CivilTime::FromMilliseconds(LocalOf(_Timestamp));
    return fmt::format("{}/{:02}/{:02}", time.year, time.month, time.day);
}

std::string UITimeStamp::GetTimeByTimestamp(const std::string& _Timestamp) const {
    const CivilTime time = CivilTime::FromMilliseconds(LocalOf(_Timestamp));
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

std::string UITimeStamp::GetNowRemainTime(const std::string& _Timestamp) const {
    const int64_t left = LeftUntil(_Timestamp);
    return left <= 0 ? "Time Up" : Span(left).Clock();
}

std::string UITimeStamp::GetTargetTimeDistance(const std::string& _TimeStamp) const {
    const int64_t left = LeftUntil(_TimeStamp);
    return left > 0 ? "1@" + Span(left).Clock() : "-1@" + Span(-left).Clock();
}

std::string UITimeStamp::GetTargetTimeDayDistance(const std::string& _TimeStamp) const {
    const int64_t left = LeftUntil(_TimeStamp);
    return left > 0 ? "1@" + Span(left).Parts() : "-1@" + Span(-left).Parts();
}

std::string UITimeStamp::GetTimeDistance(const std::string& _Timestamp) const {
    return Span(-LeftUntil(_Timestamp)).Parts();
}

std::string UITimeStamp::RefreshStamp(int64_t localDate, int hour, int minute,
                                      int64_t extra) const {
    // The hours and minutes are summed as the scripts' 32-bit integers.
    const int clock = WrapMul(WrapAdd(WrapMul(hour, 3600), WrapMul(minute, 60)), 1000);
    const int64_t local = StartOfDay(localDate) + clock + extra;
    return std::to_string(Service<Calendar>().FromLocal(local));
}

std::string UITimeStamp::GetTodayTimeStampByHM(int Hour, int Min) const {
    return RefreshStamp(Service<Calendar>().LocalNow(), Hour, Min, 0);
}

std::string UITimeStamp::GetTodayRefrushTS(const std::string& _TimeStamp, int _Hour,
                                           int _Min) const {
    return RefreshStamp(LocalOf(_TimeStamp), _Hour, _Min, 0);
}

std::string UITimeStamp::GetNextdayRefrushTS(const std::string& _TimeStamp, int _Hour,
                                             int _Min) const {
    return RefreshStamp(LocalOf(_TimeStamp), _Hour, _Min, kDay);
}

std::string UITimeStamp::GetTargetTimeStamp(const std::string& _TimeStamp, int Min) const {
    const int64_t stamp = TryParseInt64(_TimeStamp).value_or(0);
    if (stamp == 0) {
        return "0";
    }
    // Wraps, as the scripts' 64-bit sums do.
    const uint64_t later =
        static_cast<uint64_t>(stamp) + static_cast<uint64_t>(int64_t{Min} * 60'000);
    return std::to_string(static_cast<int64_t>(later));
}

void UITimeStamp::StartTextCountDown(const std::string& _Timestamp, Handle<SceneObject> Text,
                                     const std::string& _Key) {
    // Refused now, a stamp that is no date cannot fail the countdown pass at every step after.
    LocalOf(_Timestamp);
    if (!Text) {
        throw Error("a countdown needs the object of its text");
    }
    CountDownDic.Set(_Key, Text->GetComponent<tactics::Text>());
    CountDownTimeStampDic.Set(_Key, _Timestamp);
}

void UITimeStamp::RemoveCountDownText(const std::string& _Key) {
    CountDownDic.Remove(_Key);
    CountDownTimeStampDic.Remove(_Key);
}

void UITimeStamp::OnFixedStep() {
    if (CountDownDic.IsEmpty()) {
        return;
    }
    DelCountDownKeyList.Clear();
    // Walk a copy: a text written here may run scripts that change the maps.
    const auto entries = CountDownDic.View().values_container();
    for (const auto& [key, text] : entries) {
        const std::string* stamp = CountDownTimeStampDic.Find(key);
        if (!stamp) {
            continue;
        }
        // A text that is gone, or a stamp that scripts spoiled in the map, ends the countdown:
        // writing to it would fail at every step and hold up the countdowns after it for good.
        const std::optional<int64_t> instant = TryParseInt64(*stamp);
        if (!text || !instant || !IsWithinTheYears(*instant)) {
            DelCountDownKeyList.Add(key);
            continue;
        }
        const std::string left = GetNowRemainTime(*stamp);
        if (left == "Time Up") {
            DelCountDownKeyList.Add(key);
            break;
        }
        text->text = left;
    }
    for (int i = DelCountDownKeyList.Count() - 1; i >= 0; --i) {
        RemoveCountDownText(DelCountDownKeyList[i]);
    }
}

}  // namespace tactics
