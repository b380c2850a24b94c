/*
 * Converts between milliseconds since 1970, calendar fields and local time. CivilTime is pure
 * arithmetic on days and knows no time zone; Calendar adds the zone's offset, taking clock and
 * zone from its own callbacks when they are set and from the device otherwise. Instants are split
 * by rounding down, so moments before 1970 fall on the right day.
 */
#include "platform/device/calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tactics {
namespace {

constexpr int64_t kDayMilliseconds = 86'400'000;

int64_t FloorDivide(int64_t dividend, int64_t divisor) {
    // Division truncates towards zero, so an inexact negative quotient is lowered by one: -1 by
    // 1000 gives -1. The divisor must be positive.
    const int64_t quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March, so that the leap day comes last; January and February belong
    // to the year before. For 1970-01-01 that is year 1969, era 4, day 306 of the year, and the
    // sum comes to 0.
    year -= month <= 2;
    const int64_t era = FloorDivide(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

void CivilFromDays(int64_t days, CivilTime& time) {
    days += 719'468;
    const int64_t era = FloorDivide(days, 146'097);
    const int64_t dayOfEra = days - era * 146'097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    time.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    time.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2));
}

int DeviceOffset(int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Seconds east of UTC, daylight saving included; 0 when the conversion fails.
    return localtime_r(&at, &parts) ? static_cast<int>(parts.tm_gmtoff) : 0;
}

}  // namespace

int64_t CivilTime::ToMilliseconds() const {
    const int64_t days = DaysFromCivil(year, month, day);
    return days * kDayMilliseconds + ((int64_t{hour} * 60 + minute) * 60 + second) * 1000 +
           millisecond;
}

CivilTime CivilTime::FromMilliseconds(int64_t milliseconds) {
    CivilTime time;
    const int64_t days = FloorDivide(milliseconds, kDayMilliseconds);
    CivilFromDays(days, time);
    // Never negative, as the days are rounded down: -1 is day -1 and 86,399,999, which is
    // 1969-12-31 23:59:59.999.
    const int64_t inDay = milliseconds - days * kDayMilliseconds;
    time.hour = static_cast<int>(inDay / 3'600'000);
    time.minute = static_cast<int>(inDay / 60'000 % 60);
    time.second = static_cast<int>(inDay / 1000 % 60);
    time.millisecond = static_cast<int>(inDay % 1000);
    return time;
}

bool CivilTime::IsValid() const {
    if (month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        return false;
    }
    // The length of a month is the distance from its first day to the next month's, which covers
    // leap years.
    const int64_t next =
        month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, month + 1, 1);
    return day <= next - DaysFromCivil(year, month, 1);
}

int64_t Calendar::Now() const {
    if (clock_) {
        return clock_();
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int Calendar::OffsetAt(int64_t instant) const {
    const int64_t seconds = FloorDivide(instant, 1000);
    return zone_ ? zone_(seconds) : DeviceOffset(seconds);
}

int64_t Calendar::ToLocal(int64_t instant) const {
    return instant + int64_t{OffsetAt(instant)} * 1000;
}

int64_t Calendar::FromLocal(int64_t local) const {
    // The offsets a day either side bound every offset that may apply in between.
    const int64_t before = local - int64_t{OffsetAt(local - kDayMilliseconds)} * 1000;
    const int64_t after = local - int64_t{OffsetAt(local + kDayMilliseconds)} * 1000;
    const int64_t first = std::min(before, after);
    const int64_t second = std::max(before, after);
    // A local time that occurs twice, as when clocks go back, gives the earlier instant.
    if (ToLocal(first) == local) {
        return first;
    }
    if (ToLocal(second) == local) {
        return second;
    }
    // The clocks skipped this local time. If the offset goes from +1 to +2 hours at 02:00, then
    // 02:30 takes the old offset and reads back as 03:30.
    return before;
}

}  // namespace tactics
