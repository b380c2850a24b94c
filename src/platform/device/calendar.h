#pragma once

#include <cstdint>
#include <functional>

namespace tactics {

/// A wall-clock reading broken into its parts, with no time zone of its own.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Milliseconds since 1970-01-01 00:00:00 on the same clock.
    int64_t ToMilliseconds() const;
    static CivilTime FromMilliseconds(int64_t milliseconds);
    /// False for a month or a day that does not exist, or a time past 23:59:59.
    bool IsValid() const;
};

/// The device's wall clock and time zone. A service; tests put in their own clock and zone.
/// Instants are milliseconds since 1970-01-01 00:00:00 UTC; local readings count the same way on
/// the local clock.
class Calendar {
public:
    /// The instant now.
    using Clock = std::function<int64_t()>;
    /// Seconds east of UTC in force at an instant, given in seconds since 1970.
    using Zone = std::function<int(int64_t)>;

    /// None puts back the device's own.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void SetZone(Zone zone) { zone_ = std::move(zone); }

    int64_t Now() const;
    int OffsetAt(int64_t instant) const;
    /// The local clock's reading at the instant, with the offset in force then.
    int64_t ToLocal(int64_t instant) const;
    /// The instant at which the local clock reads that. A reading skipped by a change of offset
    /// takes the offset before the change; a reading that happens twice, the first.
    int64_t FromLocal(int64_t local) const;
    int64_t LocalNow() const { return ToLocal(Now()); }

private:
    Clock clock_;
    Zone zone_;
};

}  // namespace tactics
