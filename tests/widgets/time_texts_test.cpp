/*
 * Checks how timestamps, given as decimal strings of UTC milliseconds, turn into local dates,
 * remaining times and countdown texts. The fixture replaces the device's clock and time zone, so
 * calendar time stands still until a test changes it, while RunFrames and RunSeconds advance only
 * the frame time that triggers updates. Most countdown cases therefore move both: the clock
 * decides the value, and the frames let the component show it. TextCountDown differs, as it runs
 * down on frame time alone.
 */
#include "frame/timers/timer_manager.h"
#include "platform/device/calendar.h"
#include "platform/ui/text/text.h"
#include "support/game_test.h"
#include "widgets/services/time_stamp.h"
#include "widgets/texts/countdown_texts.h"

namespace tactics {
namespace {

// Reads the fields as UTC, so expected values do not depend on the zone a test has set.
int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return CivilTime{year, month, day, hour, minute, second}.ToMilliseconds();
}

std::string Stamp(int64_t instant) {
    return std::to_string(instant);
}

/// A device at 2026-03-01 12:00:00 UTC, eight hours east of it; the clock moves only when told.
class TimeTexts : public GameTest {
protected:
    // Both lambdas look at the members at every call, so a test changes the clock or the zone by
    // assigning to now or zone. The members are initialised before this body runs. The frame at
    // the end lets UITimeStamp start before a test uses it.
    TimeTexts() {
        Calendar& calendar = Service<Calendar>();
        calendar.SetClock([this] { return now; });
        calendar.SetZone([this](int64_t seconds) { return zone(seconds); });
        stamps = SceneObject::Create("Stamps")->AddComponent<UITimeStamp>();
        RunFrames(1);
    }

    Handle<Text> NewText(const char* name) {
        const Handle<SceneObject> object = SceneObject::Create(name);
        SetGlobal(name, object);
        return object->AddComponent<Text>();
    }

    // With the zone eight hours ahead, the local clock reads 20:00 on the same day.
    int64_t now = Utc(2026, 3, 1, 12);
    std::function<int(int64_t)> zone = [](int64_t) { return 8 * 3600; };
    Handle<UITimeStamp> stamps;
};

TEST_F(TimeTexts, StampsReadAsLocalDatesAndClockTimes) {
    EXPECT_EQ(UITimeStamp::Instance, stamps);
    // 17:05:09 UTC plus eight hours is 01:05:09 on the next day, hence the 5th and not the 4th.
    EXPECT_EQ(Eval<std::string>(fmt::format("Game.UITimeStamp.Instance:GetDateByTimestamp('{}')",
                                            Utc(2026, 1, 4, 17, 5, 9))),
              "2026/01/05");
    EXPECT_EQ(stamps->GetTimeByTimestamp(Stamp(Utc(2026, 1, 4, 17, 5, 9))), "01:05:09");

    const int64_t ahead = now + ((26 * 60 + 3) * 60) * 1000;  // 1 day 2 hours 3 minutes
    // The plain remaining time leaves the day out: 1 day 2 hours 3 minutes shows as 02:03:00.
    EXPECT_EQ(stamps->GetNowRemainTime(Stamp(ahead)), "02:03:00");
    // The number before the @ tells the direction, 1 for ahead and -1 for reached or past; the
    // parts after it carry no sign.
    EXPECT_EQ(stamps->GetTargetTimeDistance(Stamp(ahead)), "1@02:03:00");
    EXPECT_EQ(stamps->GetTargetTimeDayDistance(Stamp(ahead)), "1@1:2:3:0");
    // This distance is now minus the stamp, so a moment ahead gives negative parts and one 90
    // seconds ago gives 0:0:1:30.
    EXPECT_EQ(stamps->GetTimeDistance(Stamp(ahead)), "-1:-2:-3:0");

    EXPECT_EQ(stamps->GetNowRemainTime(Stamp(now)), "Time Up");
    EXPECT_EQ(stamps->GetTargetTimeDistance(Stamp(now)), "-1@00:00:00");
    EXPECT_EQ(stamps->GetTargetTimeDayDistance(Stamp(now - 90'000)), "-1@0:0:1:30");
    EXPECT_EQ(stamps->GetTimeDistance(Stamp(now - 90'000)), "0:0:1:30");
}

TEST_F(TimeTexts, EachStampTakesTheZoneOffsetInForceAtItsInstant) {
    // An hour east of UTC in winter, two in summer from 2026-03-29 01:00 UTC.
    const int64_t summer = Utc(2026, 3, 29, 1) / 1000;
    // Takes summer by value, since the function outlives this statement; the comparison is in
    // seconds, not milliseconds.
    zone = [summer](int64_t seconds) { return seconds < summer ? 3600 : 7200; };
    now = Utc(2026, 6, 1, 9);

    const std::string june = Stamp(Utc(2026, 6, 1, 10));
    EXPECT_EQ(stamps->GetTimeByTimestamp(june), "12:00:00");
    // The clock stands in June, yet the January stamp uses the winter offset: 10:00 UTC reads
    // 11:00, not 12:00.
    EXPECT_EQ(stamps->GetTimeByTimestamp(Stamp(Utc(2026, 1, 1, 10))), "11:00:00");
    EXPECT_EQ(stamps->GetNowRemainTime(june), "01:00:00");

    // 05:30 local in summer is 03:30 UTC. The result is again a string of UTC milliseconds.
    EXPECT_EQ(stamps->GetTodayRefrushTS(june, 5, 30), Stamp(Utc(2026, 6, 1, 3, 30)));
    EXPECT_EQ(stamps->GetNextdayRefrushTS(june, 5, 30), Stamp(Utc(2026, 6, 2, 3, 30)));
    // It is 11:00 local on 1 June, and that day's midnight is 22:00 UTC on 31 May.
    EXPECT_EQ(stamps->GetTodayTimeStampByHM(0, 0), Stamp(Utc(2026, 5, 31, 22)));
    // The day of the change: midnight is still winter time, noon is summer time.
    const std::string change = Stamp(Utc(2026, 3, 29, 6));
    EXPECT_EQ(stamps->GetTodayRefrushTS(change, 0, 0), Stamp(Utc(2026, 3, 28, 23)));
    EXPECT_EQ(stamps->GetTodayRefrushTS(change, 12, 0), Stamp(Utc(2026, 3, 29, 10)));
}

TEST_F(TimeTexts, TargetStampsAddMinutesAndTakeNonsenseAsZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "0"},
        {"1000", "61000"},
        {"0", "0"},
        {"", "0"},
        {"9223372036854775807", "-9223372036854715809"}};
    // One minute adds 60000, so "1000" gives 61000, but "0" stays 0 and does not become 60000. The
    // largest 64-bit value wraps: the sum passes the maximum by 60000 and continues from the
    // minimum.
    for (const auto& [stamp, expected] : cases) {
        EXPECT_EQ(stamps->GetTargetTimeStamp(stamp, 1), expected) << stamp;
    }
}

TEST_F(TimeTexts, AStampThatIsNoNumberOrNoDateIsAnErrorToTheScript) {
    // A valid label makes sure the stamp is the only thing wrong in the StartTextCountDown calls.
    NewText("label");
    const std::pair<const char*, const char*> cases[] = {
        {"GetDateByTimestamp('abc')", "number"},
        {"GetNowRemainTime('12x')", "number"},
        {"GetTodayRefrushTS('', 5, 0)", "number"},
        {"StartTextCountDown('1e5', label, 'k')", "number"},
        {"GetDateByTimestamp('9223372036854775807')", "years 1 to 9999"},
        {"GetTargetTimeDistance('-9223372036854775808')", "years 1 to 9999"},
        {"GetNextdayRefrushTS('253402300800000', 0, 0)", "years 1 to 9999"},
        {"StartTextCountDown('-62135596800001', label, 'k')", "years 1 to 9999"},
    };
    // Partly numeric strings such as '12x' and '1e5' are rejected whole, and so is an empty one,
    // unlike in GetTargetTimeStamp, which takes nonsense as zero.
    for (const auto& [call, error] : cases) {
        EXPECT_THAT(LuaError(fmt::format("Game.UITimeStamp.Instance:{}", call)), HasSubstr(error))
            << call;
    }
    // The first millisecond of year 1 and the last of year 9999 are still accepted. The range
    // applies to the UTC instant: the second one already lies in the next local year. The year is
    // printed without padding.
    EXPECT_EQ(stamps->GetDateByTimestamp("-62135596800000"), "1/01/01");
    EXPECT_EQ(stamps->GetTimeByTimestamp("253402300799999"), "07:59:59");
    // The stamp is checked before anything is stored, so the failed starts leave no countdown
    // behind.
    EXPECT_EQ(stamps->CountDownDic.Count(), 0);
}

TEST_F(TimeTexts, CountdownsEndOneAStepAndDropTextsThatAreGone) {
    const Handle<Text> first = NewText("first");
    const Handle<Text> second = NewText("second");
    const Handle<Text> gone = NewText("gone");
    const std::string soon = Stamp(now + 2'000);
    // A minute under the key "b", started again below with two seconds; the text must follow the
    // later call.
    stamps->StartTextCountDown(Stamp(now + 60'000), &second->Owner(), "b");
    stamps->StartTextCountDown(soon, &first->Owner(), "a");
    stamps->StartTextCountDown(soon, &second->Owner(), "b");  // replaces
    Lua(fmt::format("Game.UITimeStamp.Instance:StartTextCountDown('{}', gone, 'c')", soon));
    gone->Owner().DestroyNow();
    RunFrames(1);
    EXPECT_EQ(first->text, "00:00:02");
    EXPECT_EQ(second->text, "00:00:02");
    // Of three keys, "c" went with its destroyed text during the frame, which leaves "a" and "b".
    EXPECT_EQ(stamps->CountDownDic.Count(), 2);

    now += 1'500;
    RunFrames(1);
    // Half a second is left, and the fraction is cut off, not rounded up.
    EXPECT_EQ(first->text, "00:00:00");
    now += 500;
    RunFrames(1);
    // Both countdowns are due at the same instant, but a step removes one ended entry, so clearing
    // two takes two frames.
    EXPECT_EQ(stamps->CountDownDic.Count(), 1);
    RunFrames(1);
    EXPECT_EQ(stamps->CountDownDic.Count(), 0);
    EXPECT_EQ(stamps->CountDownTimeStampDic.Count(), 0);
    EXPECT_EQ(second->text, "00:00:00");

    stamps->StartTextCountDown(Stamp(now + 5'000), &first->Owner(), "a");
    // Removed before a frame has run, so the text keeps its old value and does not show five
    // seconds.
    Lua("Game.UITimeStamp.Instance:RemoveCountDownText('a')");
    RunFrames(1);
    EXPECT_EQ(first->text, "00:00:00");
}

TEST_F(TimeTexts, WholeSecondCountsShowInFourForms) {
    const Handle<Text> label = NewText("label");
    const Handle<TextCd> count = label->Owner().AddComponent<TextCd>();
    using Mode = TextCd::EMode;
    // A larger unit is used only when the count exceeds it: 60 stays 60 seconds and 86400 stays 24
    // hours, while 86401 becomes 1 day. OneUnitCH and the day form cut the remainder off, whereas
    // OnlyShowMinute rounds up, so 90 seconds show 2. SetRemain shows a negative count as zero.
    const std::tuple<int, Mode, const char*> cases[] = {
        {90, Mode::OneUnitCH, "1 <color=#B8AEC5FF>分钟</color>"},
        {86400, Mode::OneUnitCH, "24 <color=#B8AEC5FF>小时</color>"},
        {86401, Mode::OneUnitCH, "1 <color=#B8AEC5FF>天</color>"},
        {3600, Mode::OneUnitCH, "60 <color=#B8AEC5FF>分钟</color>"},
        {60, Mode::OneUnitCH, "60 <color=#B8AEC5FF>秒</color>"},
        {90, Mode::Per, "1:30"},
        {3725, Mode::Per, "01:02:05"},
        {-5, Mode::Per, "0:00"},
        {90000, Mode::TypeSelf, "<color=red>1 天后刷新</color>"},
        {75, Mode::TypeSelf, "<color=red>1:15</color>"},
        {90, Mode::OnlyShowMinute, "2"},
        {120, Mode::OnlyShowMinute, "2"},
    };
    for (const auto& [seconds, mode, expected] : cases) {
        count->SetRemain(seconds, mode);
        EXPECT_EQ(label->text, expected) << seconds;
    }
    label->text = "kept";
    // A mode outside the enumeration leaves the text as it was.
    count->SetRemain(5, static_cast<Mode>(7));
    EXPECT_EQ(label->text, "kept");

    Lua("label:GetComponent(Game.TextCd):SetRemain(90, Game.TextCd.EMode.OneUnitCH)");
    // The clock gives the value, 90 - 31 = 59, and the 1.1 seconds of frames give the component a
    // step in which to show it. Below a minute the unit changes to seconds.
    now += 31'000;
    RunSeconds(1.1);
    EXPECT_EQ(label->text, "59 <color=#B8AEC5FF>秒</color>");
    count->Finish("done");
    // Finish ends the count as well as writing the text, so later steps do not overwrite "done".
    now += 5'000;
    RunSeconds(1.1);
    EXPECT_EQ(label->text, "done");
}

TEST_F(TimeTexts, ALoopingCountShowsWhatItComputedAndStartsAgain) {
    const Handle<Text> label = NewText("label");
    const Handle<TextCd> count = label->Owner().AddComponent<TextCd>();
    count->SetLoopMax(10);
    count->SetRemain(2, TextCd::EMode::Per);
    EXPECT_EQ(label->text, "0:02");
    // Nine tenths of a second pass without a step; the next frame crosses one second after the
    // clock has jumped by five, so that step computes 2 - 5 = -3.
    RunFrames(3, 0.3);
    now += 5'000;
    RunFrames(1, 0.3);
    EXPECT_EQ(label->text, "0:-03") << "the step that restarts shows the value below zero";
    EXPECT_EQ(count->Remain, 10);
    RunSeconds(1.1);
    // The clock has not moved since the restart, so the full 10 shows; one second later it is 9.
    EXPECT_EQ(label->text, "0:10");
    now += 1'000;
    RunSeconds(1.1);
    EXPECT_EQ(label->text, "0:09");

    // A restart value below zero restarts at every step, and shows it.
    count->SetLoopMax(-5);
    count->SetRemain(0, TextCd::EMode::Per);
    EXPECT_EQ(label->text, "0:00");
    RunSeconds(1.1);
    EXPECT_EQ(count->Pass, -5);
    EXPECT_EQ(label->text, "0:-05");
    const std::pair<TextCd::EMode, const char*> below[] = {
        {TextCd::EMode::OneUnitCH, "-5 <color=#B8AEC5FF>秒</color>"},
        {TextCd::EMode::TypeSelf, "<color=red>0:-05</color>"},
        {TextCd::EMode::OnlyShowMinute, "0"},
    };
    // Show prints Pass as it stands, so -5 appears, where SetRemain would have shown zero.
    // Rounding up makes -5 seconds 0 minutes.
    for (const auto& [mode, expected] : below) {
        count->ShowMode = mode;
        count->Show();
        EXPECT_EQ(label->text, expected);
    }

    // A start that scripts spoiled wraps, and the count holds at the largest it can show.
    Lua("label:GetComponent(Game.TextCd)._Start = math.mininteger");
    RunSeconds(1.1);
    EXPECT_EQ(count->Pass, INT32_MAX);
}

TEST_F(TimeTexts, AFractionalCountdownCallsTheScriptOnceAtZero) {
    const Handle<Text> label = NewText("label");
    label->Owner().AddComponent<TextCountDown>();
    Lua("finished = 0  local count = label:GetComponent(Game.TextCountDown)"
        "  count:BindFinish(function() finished = finished + 1 end)  count:SetRemainingTime(2.5)");
    std::vector<std::string> shown;
    // Ten seconds of frames for a count of 2.5, so a callback repeated after the end would be
    // counted too.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames(1, 0.05);
        // Records changes only, which gives the sequence of texts without depending on the frame
        // each one appears in.
        if (shown.empty() || shown.back() != label->text) {
            shown.push_back(label->text);
        }
    }
    // The fraction is rounded up: 2.5 starts at 3, and 0 appears only when the time is used up.
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "0"));
    EXPECT_EQ(Eval<int>("finished"), 1);
}

TEST_F(TimeTexts, TimeLeftUntilADateShowsItsLargestUnitEverySecond) {
    // The local clock reads 2026-03-01 20:00:00.
    const Handle<Text> label = NewText("label");
    const Handle<TextRemainTime> left = label->Owner().AddComponent<TextRemainTime>();
    RunFrames(1);
    // The cases share one label, and the rows marked unchanged expect the text of the row before,
    // so their order matters. Dates may use dashes or slashes, unpadded fields and no time, which
    // means midnight: until 3 March 00:00 it is 28 hours, shown as 1 day.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-03", "剩余1天"},
        {"2026/03/01 22:00", "剩余2小时"},
        {"2026-03-01 20:30", "剩余30分钟"},
        {"2026/3/1 20:00:59", "剩余59秒"},
        {"2026-03-01 20:01:00", "剩余59秒"},  // exactly a minute left: unchanged
        {"2026-03-01 20:59:00", "剩余59分钟"},
        {"2026-03-01 21:00:00", "剩余59分钟"},  // exactly an hour left: unchanged
        {"2026-03-01 21:00:01", "剩余1小时"},
        {"2026-03-01 19:00", "剩余1小时"},  // over: unchanged
    };
    for (const auto& [end, expected] : cases) {
        left->SetRemainingTime(end, 7);
        RunSeconds(1.02);
        EXPECT_EQ(label->text, expected) << end;
    }
    // The timer's name ends in the number passed in, so the repeated calls with 7 use one name.
    EXPECT_TRUE(CMgrTimer::Instance().IsTimerExist("SetReaminTime7"));

    for (const char* unreadable : {"soon", "2147483647-01-01", "0-12-31"}) {
        // Empties the log first, so that the message found below belongs to this value and not to
        // the one before.
        TakeLog();
        left->SetRemainingTime(unreadable, 7);
        RunSeconds(3.1);
        EXPECT_EQ(label->text, "剩余1小时");
        EXPECT_EQ(TakeUncaughtCount(), 3) << "an error at every tick";
        EXPECT_THAT(TakeLog(), HasSubstr(fmt::format("\"{}\" is no date", unreadable)));
    }
    // The last date there is; the seconds left are counted in 32 bits, so they stop at 2^31 - 1.
    left->SetRemainingTime("9999-12-31 23:59:59", 7);
    RunSeconds(1.02);
    // (2^31 - 1) / 86400 is 24855 whole days.
    EXPECT_EQ(label->text, "剩余24855天");

    // The timer outlives the object; its ticks then do nothing.
    label->Owner().DestroyNow();
    RunSeconds(2.1);
    EXPECT_TRUE(CMgrTimer::Instance().IsTimerExist("SetReaminTime7"));
    EXPECT_EQ(TakeUncaughtCount(), 0);
}

}  // namespace
}  // namespace tactics
