#pragma once

#include <cstdint>
#include <string>

#include "platform/core/dictionary.h"
#include "platform/core/list.h"
#include "platform/scene/component.h"

namespace tactics {

class Text;

/// The scripts' time texts. Stamps are decimal texts of milliseconds since 1970-01-01 00:00:00
/// UTC; each is read on the local clock with the zone offset in force at its own instant. A stamp
/// that is no number, or lies beyond the years 1 to 9999, is an error, except in
/// GetTargetTimeStamp.
class UITimeStamp : public Component {
public:
    /// The one that started last.
    static inline Handle<UITimeStamp> Instance;

    /// Key → the text that the countdown rewrites.
    Dictionary<std::string, Handle<Text>> CountDownDic;
    /// Key → the stamp that it counts to.
    Dictionary<std::string, std::string> CountDownTimeStampDic;
    /// Keys to drop after a pass.
    List<std::string> DelCountDownKeyList;

    void OnStart() override;
    void OnFixedStep() override;

    /// YYYY/MM/DD.
    std::string GetDateByTimestamp(const std::string& _Timestamp) const;
    /// HH:MM:SS, hours 00 to 23.
    std::string GetTimeByTimestamp(const std::string& _Timestamp) const;
    /// "Time Up" once reached, else HH:MM:SS of what is left; whole days are not shown.
    std::string GetNowRemainTime(const std::string& _Timestamp) const;
    /// "1@HH:MM:SS" ahead of the stamp, "-1@HH:MM:SS" from it on; days not shown.
    std::string GetTargetTimeDistance(const std::string& _TimeStamp) const;
    /// As GetTargetTimeDistance, as D:H:M:S.
    std::string GetTargetTimeDayDistance(const std::string& _TimeStamp) const;
    /// D:H:M:S of now less the stamp; every part negative before the stamp.
    std::string GetTimeDistance(const std::string& _Timestamp) const;
    /// The stamp of today at that local time.
    std::string GetTodayTimeStampByHM(int Hour, int Min) const;
    /// The stamp of the stamp's local date at that local time.
    std::string GetTodayRefrushTS(const std::string& _TimeStamp, int _Hour, int _Min) const;
    /// The same a day later.
    std::string GetNextdayRefrushTS(const std::string& _TimeStamp, int _Hour, int _Min) const;
    /// `Min` minutes later; "0" for a stamp of 0 or one that is no number.
    std::string GetTargetTimeStamp(const std::string& _TimeStamp, int Min) const;

    /// From the next fixed step on, the text of `Text` shows what is left until the stamp. A key
    /// that runs is given the new text and stamp.
    void StartTextCountDown(const std::string& _Timestamp, Handle<SceneObject> Text,
                            const std::string& _Key);
    void RemoveCountDownText(const std::string& _Key);

private:
    std::string RefreshStamp(int64_t localDate, int hour, int minute, int64_t extra) const;
};

}  // namespace tactics
