#include "src/core/TimeStampValue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace time_stamp_value_test {

// 2024-02-29 (a Thursday) 13:05:09 UTC.
constexpr std::int64_t kLeapDay = 1709211909;

// Stands in for the data layer's copy of the target clock record.
class FakeRealTime : public RealTimeSource {
public:
    BYTE GetRealTime(RealTimeOffsets& record, BYTE force) override {
        ++calls;
        lastForce = force;
        record = offsets;
        return status;
    }
    RealTimeOffsets offsets;
    BYTE status = 1;
    int calls = 0;
    BYTE lastForce = 0xFF;
};

std::string Format(int form, std::int64_t seconds, int zone = 0, int dst = 0) {
    TimeStampValue value(nullptr);
    char text[TimeStampValue::kTextSize];
    value.FormatSeconds(form, zone, dst, seconds, text);
    return text;
}

TEST(TimeStampValue, EveryFormOfOneMoment) {
    struct Case {
        int form;
        const char* text;
    };
    const Case cases[] = {
        {0, "2024-02-29 13:05:09"},
        {1, "24-02-29 13:05:09"},
        {2, "02/29/24 01:05:09 PM"},
        {3, "Thu Feb 29 13:05:09 2024"},
        {4, "13:05:09"},
        {5, "Thu Feb 29 2024"},
        {6, "2024-02-29"},
        {7, "19782d:13:05:09"},
        {8, "2024-02-29 13:05:09+0000"},
        {9, "24-02-29 13:05:09+0000"},
        {10, "24-02-29 13:05:09"},
        {-1, "24-02-29 13:05:09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.form, kLeapDay), c.text) << "form " << c.form;
    }
}

TEST(TimeStampValue, ZeroShowsTheZeroTextOfEveryFormButTheDuration) {
    const char* const zero[] = {
        "0000-00-00 00:00:00",
        "00-00-00 00:00:00",
        "00/00/00 00:00:00 --",
        "--- --- 00 00:00:00 0000",
        "00:00:00",
        "--- --- 00 0000",
        "0000-00-00",
        "  0d:00:00:00",
        "0000-00-00 00:00:00-0000",
        "00-00-00 00:00:00-0000",
    };
    for (int form = 0; form < TimeStampValue::kFormCount; ++form) {
        EXPECT_EQ(Format(form, 0), zero[form]) << "form " << form;
        // Negative seconds, and a moment pushed below 0 by the zone, show the same.
        EXPECT_EQ(Format(form, -5), zero[form]) << "form " << form;
        EXPECT_EQ(Format(form, 60, -300), zero[form]) << "form " << form;
    }
}

TEST(TimeStampValue, InvalidOffsetsShowTheZeroText) {
    EXPECT_EQ(Format(0, kLeapDay, 7), "0000-00-00 00:00:00");
    EXPECT_EQ(Format(0, kLeapDay, 795), "0000-00-00 00:00:00");
    EXPECT_EQ(Format(0, kLeapDay, -735), "0000-00-00 00:00:00");
    EXPECT_EQ(Format(0, kLeapDay, 0, 241), "0000-00-00 00:00:00");
    EXPECT_EQ(Format(0, kLeapDay, 0, -15), "0000-00-00 00:00:00");
    EXPECT_EQ(Format(8, kLeapDay, 7), "0000-00-00 00:00:00-0000");
}

// A reset sets what the four-argument constructor sets, in the same object; an offset that is not
// valid becomes 0 (where a setter keeps the old one).
TEST(TimeStampValue, AResetSetsTheConstructorsValuesInPlace) {
    struct Case {
        int zone;
        int dst;
        int form;
        int wantZone;
        int wantDst;
    };
    for (const Case& c :
         {Case{120, 60, 1, 120, 60}, Case{7, 241, 7, 0, 0}, Case{-300, 0, 3, -300, 0}}) {
        TimeStampValue clock(nullptr, -720, 240, 9);
        const TimeStampValue fresh(nullptr, c.zone, c.dst, c.form);
        clock.Reset(c.zone, c.dst, c.form);
        EXPECT_EQ(clock.GetZoneOffset(), c.wantZone) << c.zone;
        EXPECT_EQ(clock.GetDstOffset(), c.wantDst) << c.dst;
        EXPECT_EQ(clock.GetDefaultForm(), c.form);
        EXPECT_EQ(fresh.GetZoneOffset(), clock.GetZoneOffset());
        EXPECT_EQ(fresh.GetDstOffset(), clock.GetDstOffset());
    }
}

TEST(TimeStampValue, ZoneAndDaylightOffsetsMoveTheMoment) {
    struct Case {
        int zone;
        int dst;
        std::int64_t seconds;
        int form;
        const char* text;
    };
    const Case cases[] = {
        // New York in winter: 2024-01-01 03:30 UTC is 22:30 the day before.
        {-300, 0, 1704079800, 8, "2023-12-31 22:30:00-0500"},
        {-300, 60, 1704079800, 8, "2023-12-31 23:30:00-0500"}, // the suffix omits daylight saving
        {330, 0, 1704079800, 8, "2024-01-01 09:00:00+0530"},
        {330, 0, 1704079800, 9, "24-01-01 09:00:00+0530"},
        // India at 18:30 UTC: exactly midnight of the next day.
        {330, 0, 1704133800, 2, "01/02/24 12:00:00 AM"},
        {780, 0, 1704067200, 0, "2024-01-01 13:00:00"},
        {-720, 0, 1704067200, 8, "2023-12-31 12:00:00-1200"},
        {-45, 0, 1704067200, 8, "2023-12-31 23:15:00-0045"},
        // Leap day into March.
        {60, 0, 1709251199, 6, "2024-03-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(c.form, c.seconds, c.zone, c.dst), c.text) << c.zone << " " << c.seconds;
    }
}

TEST(TimeStampValue, TwelveHourClockAroundMidnightAndNoon) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {1704067200, "01/01/24 12:00:00 AM"}, // midnight
        {1704067200 + 59, "01/01/24 12:00:59 AM"},
        {1704067200 + 3600, "01/01/24 01:00:00 AM"},
        {1704067200 + 11 * 3600 + 3599, "01/01/24 11:59:59 AM"},
        {1704067200 + 12 * 3600, "01/01/24 12:00:00 PM"}, // noon
        {1704067200 + 13 * 3600, "01/01/24 01:00:00 PM"},
        {1704067200 + 86399, "01/01/24 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format(2, c.seconds), c.text);
    }
}

TEST(TimeStampValue, DurationForm) {
    TimeStampValue value(nullptr);
    char text[TimeStampValue::kTextSize];
    EXPECT_STREQ(value.GetText(86399, text), "  0d:23:59:59");
    EXPECT_STREQ(value.GetText(90061, text), "  1d:01:01:01");
    EXPECT_STREQ(value.GetText(0, text), "  0d:00:00:00");
    EXPECT_STREQ(value.GetText(0xFFFFFFFFu, text), "49710d:06:28:15");
    // Without a destination the object's own buffer answers.
    EXPECT_STREQ(value.GetText(61, nullptr), "  0d:00:01:01");
}

TEST(TimeStampValue, OffsetSetters) {
    TimeStampValue value(nullptr);
    struct Case {
        int minutes;
        int answer;
    };
    for (const Case c : {Case{781, 0}, Case{10, 0}, Case{780, 1}, Case{-720, 1}, Case{-735, 0},
                         Case{795, 0}, Case{-330, 1}, Case{70000, 0}}) {
        EXPECT_EQ(value.SetZoneOffset(c.minutes), c.answer) << c.minutes;
    }
    // The refused values left the last accepted one (-330).
    char text[TimeStampValue::kTextSize];
    EXPECT_STREQ(value.FormatZonedTextAs(8, 1704067200, text), "2023-12-31 18:30:00-0530");
    EXPECT_EQ(value.SetDstOffset(240), 1);
    EXPECT_EQ(value.SetDstOffset(241), 0);
    EXPECT_EQ(value.SetDstOffset(-1), 0);
    EXPECT_STREQ(value.FormatZonedTextAs(8, 1704067200, text), "2023-12-31 22:30:00-0530");
}

TEST(TimeStampValue, ConstructorsAndTheLatestMoment) {
    TimeStampValue plain(nullptr);
    EXPECT_EQ(plain.GetSeconds(), 2145916800u);
    char text[TimeStampValue::kTextSize];
    EXPECT_STREQ(plain.FormatZonedText(90061, text), "  1d:01:01:01"); // default form 7
    EXPECT_STREQ(Format(0, plain.GetSeconds()).c_str(), "2038-01-01 00:00:00");

    TimeStampValue zoned(nullptr, 60, 60, 0);
    EXPECT_EQ(zoned.GetSeconds(), 2145916800u);
    EXPECT_STREQ(zoned.FormatZonedText(1704067200, text), "2024-01-01 02:00:00");
    // Invalid offsets are taken as 0.
    TimeStampValue invalid(nullptr, 7, 300, 0);
    EXPECT_STREQ(invalid.FormatZonedText(1704067200, text), "2024-01-01 00:00:00");
}

// A zone of offset 0 with daylight saving (London in summer) is an hour ahead of UTC: a unit
// there shows its stamps in its local time, and a host there (the zone chosen) in its own.
TEST(TimeStampValue, FormatTextShowsTheDaylightSavingOfAZoneOfOffsetZero) {
    const std::int64_t stamp = 1717243200; // 2024-06-01 12:00:00 UTC
    char text[TimeStampValue::kTextSize];
    FakeRealTime london;
    london.offsets = {0, 60};
    TimeStampValue unitsOwn(&london, 0, 60, 0);
    EXPECT_STREQ(unitsOwn.FormatText(stamp, text), "2024-06-01 13:00:00");
    FakeRealTime newYork;
    newYork.offsets = {-300, 60};
    TimeStampValue hostsZone(&newYork, 0, 60, 0);
    EXPECT_STREQ(hostsZone.FormatText(stamp, text), "2024-06-01 13:00:00");
    TimeStampValue utc(&london, 0, 0, 0);
    EXPECT_STREQ(utc.FormatText(stamp, text), "2024-06-01 12:00:00");
}

// A unit stamps its tests and events with its clock's UTC seconds; the stamp shows in the zone
// chosen: UTC, another zone, or the unit's own (its local time). Which one is the operator's
// choice, never a likeness of offsets.
TEST(TimeStampValue, FormatTextShowsAUnitsUtcStampInTheZoneChosen) {
    FakeRealTime target;
    target.offsets = {-300, 60}; // the unit's clock: UTC-5 with daylight saving
    // 2024-06-01 12:00:00 UTC, 08:00:00 on the unit's local clock.
    const std::int64_t stamp = 1717243200;
    char text[TimeStampValue::kTextSize];
    struct Case {
        int zone;
        int dst;
        bool followsUnit;
        const char* shown;
    };
    const Case cases[] = {
        {0, 0, false, "2024-06-01 12:00:00"},     // UTC (GMT)
        {60, 60, false, "2024-06-01 14:00:00"},   // another zone, with its daylight saving
        {330, 0, false, "2024-06-01 17:30:00"},   // a zone of half hours
        {-300, 60, false, "2024-06-01 08:00:00"}, // the host's zone, the unit's offsets
        // The host's zone with the unit's standard offset but no daylight saving: its own hour.
        {-300, 0, false, "2024-06-01 07:00:00"},
        // The unit's own zone: its local time as its clock record gives it, whatever the
        // clock's own offsets still are.
        {-300, 60, true, "2024-06-01 08:00:00"},
        {0, 0, true, "2024-06-01 08:00:00"},
        {-300, 0, true, "2024-06-01 08:00:00"},
    };
    for (const Case& c : cases) {
        TimeStampValue clock(&target, c.zone, c.dst, 0);
        clock.SetFollowsUnit(c.followsUnit);
        EXPECT_STREQ(clock.FormatText(stamp, text), c.shown)
            << c.zone << " " << c.dst << " " << c.followsUnit;
    }
    EXPECT_EQ(target.lastForce, 0);

    // The status of the read does not matter, only the offsets.
    target.status = 12;
    TimeStampValue utc(&target, 0, 0, 0);
    EXPECT_STREQ(utc.FormatText(stamp, text), "2024-06-01 12:00:00");

    // Zero is the zero text, and the owner is not asked.
    const int calls = target.calls;
    TimeStampValue paris(&target, 60, 60, 0);
    EXPECT_STREQ(paris.FormatText(0, text), "0000-00-00 00:00:00");
    EXPECT_EQ(target.calls, calls);

    // Without an owner the stamp is still UTC.
    TimeStampValue orphan(nullptr, 60, 0, 1);
    EXPECT_STREQ(orphan.FormatText(stamp, text), "24-06-01 13:00:00");
}

// The host's zone across a daylight-saving change, on a unit whose record keeps standard time:
// the hour is the host's, as the zoned text gives it.
TEST(TimeStampValue, FormatTextOfTheHostsZoneFollowsItsOwnDaylightSaving) {
    FakeRealTime unit;
    unit.offsets = {-300, 0};
    TimeStampValue host(&unit, -300, 60, 0);
    const std::int64_t stamp = 1717243200; // 08:00 in New York's summer
    char text[TimeStampValue::kTextSize];
    EXPECT_STREQ(host.FormatText(stamp, text), "2024-06-01 08:00:00");
    EXPECT_STREQ(host.FormatZonedText(stamp, text), "2024-06-01 08:00:00");
    // Reset (a new session) keeps the operator's choice.
    host.SetFollowsUnit(true);
    host.Reset(0, 0, 0);
    EXPECT_TRUE(host.FollowsUnit());
    EXPECT_STREQ(host.FormatText(stamp, text), "2024-06-01 07:00:00");
}

TEST(TimeStampValue, AReconnectionTakesTheUnitsZoneOnlyWhileTheChoiceFollowsTheUnit) {
    TimeStampValue clock(nullptr);
    clock.ChooseZone(false, true, 0, 0);
    EXPECT_FALSE(clock.FollowUnit(-300, 60));
    EXPECT_EQ(clock.GetZoneOffset(), 0);
    EXPECT_EQ(clock.GetDstOffset(), 0);
    clock.ChooseZone(true, false, 0, 0);
    EXPECT_TRUE(clock.FollowUnit(-300, 60));
    EXPECT_EQ(clock.GetZoneOffset(), -300);
    EXPECT_EQ(clock.GetDstOffset(), 60);
    // "Remote SUI" with no zone of the host to be had: the follow-up ends, the offsets stay.
    clock.ChooseZone(false, false, 0, 0);
    EXPECT_FALSE(clock.FollowsUnit());
    EXPECT_EQ(clock.GetZoneOffset(), -300);
}

TEST(TimeStampValue, AChoiceMadeAsTheLinkComesBackIsNeverOverwrittenByTheUnitsZone) {
    // The link's thread follows the unit's zone again and again while the operator chooses
    // "UTC (GMT)": once the choice is made, the unit's zone never comes back.
    for (int round = 0; round < 200; ++round) {
        TimeStampValue clock(nullptr);
        clock.ChooseZone(true, false, 0, 0);
        std::atomic<bool> chosen = false;
        std::thread link([&] {
            while (!chosen.load()) {
                clock.FollowUnit(-300, 60);
            }
            clock.FollowUnit(-300, 60);
        });
        clock.ChooseZone(false, true, 0, 0);
        chosen = true;
        link.join();
        ASSERT_EQ(clock.GetZoneOffset(), 0) << "round " << round;
        ASSERT_EQ(clock.GetDstOffset(), 0) << "round " << round;
    }
}

TEST(TimeStampValue, IndependentOfTheHostTimeZone) {
    const char* before = std::getenv("TZ");
    const std::string saved = before != nullptr ? before : "";
    for (const char* zone : {"UTC0", "EST5EDT", "IST-5:30", "NZST-12NZDT"}) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        EXPECT_EQ(Format(0, kLeapDay), "2024-02-29 13:05:09") << zone;
        EXPECT_EQ(TimeStampValue::GetHour(kLeapDay), 13) << zone;
    }
    if (before != nullptr) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST(TimeStampValue, ComponentReads) {
    EXPECT_EQ(TimeStampValue::GetYear(kLeapDay), 2024);
    EXPECT_EQ(TimeStampValue::GetYear2(kLeapDay), 24);
    EXPECT_EQ(TimeStampValue::GetMonth(kLeapDay), 2);
    EXPECT_EQ(TimeStampValue::GetDay(kLeapDay), 29);
    EXPECT_EQ(TimeStampValue::GetHour(kLeapDay), 13);
    EXPECT_EQ(TimeStampValue::GetMinute(kLeapDay), 5);
    EXPECT_EQ(TimeStampValue::GetSecond(kLeapDay), 9);
    EXPECT_EQ(TimeStampValue::GetWeekday(kLeapDay), 4);
    EXPECT_EQ(TimeStampValue::GetWeekday(1), 4); // 1970-01-01, a Thursday
    EXPECT_EQ(TimeStampValue::GetWeekday(3 * 86400), 0);
    for (std::int64_t s : {0LL, -1LL}) {
        EXPECT_EQ(TimeStampValue::GetYear(s), 0);
        EXPECT_EQ(TimeStampValue::GetMonth(s), 0);
        EXPECT_EQ(TimeStampValue::GetDay(s), 0);
        EXPECT_EQ(TimeStampValue::GetWeekday(s), 0);
    }
}

TEST(TimeStampValue, PackedWordsRoundTrip) {
    const PackedDateTime packed = TimeStampValue::SecondsToPacked(kLeapDay, -300);
    EXPECT_EQ(packed.date, (29u << 24) | (2u << 16) | 2024u);
    EXPECT_EQ(packed.time, (4u << 24) | (9u << 16) | (5u << 8) | 13u);
    EXPECT_EQ(packed.zoneOffset, -300);
    std::int64_t back = -1;
    ASSERT_TRUE(PackedDateTimeToSeconds(packed.date, packed.time, packed.zoneOffset, back));
    EXPECT_EQ(back, kLeapDay);

    for (const auto& bad :
         {TimeStampValue::SecondsToPacked(0, 0), TimeStampValue::SecondsToPacked(-9, 0),
          TimeStampValue::SecondsToPacked(kLeapDay, 7)}) {
        EXPECT_EQ(bad.date, 0u);
        EXPECT_EQ(bad.time, 0u);
        EXPECT_EQ(bad.zoneOffset, 0);
    }
}

TEST(TimeStampValue, PackedDateTimeToSeconds) {
    auto date = [](DWORD y, DWORD m, DWORD d) { return d << 24 | m << 16 | y; };
    auto time = [](DWORD h, DWORD mi, DWORD s) { return s << 16 | mi << 8 | h; };
    std::int64_t result = -1;
    ASSERT_TRUE(PackedDateTimeToSeconds(date(1970, 1, 1), time(0, 0, 1), 0, result));
    EXPECT_EQ(result, 1);
    ASSERT_TRUE(PackedDateTimeToSeconds(date(2038, 1, 1), time(0, 0, 0), 0, result));
    EXPECT_EQ(result, 2145916800);
    // The zone does not move the result: the caller applies it.
    ASSERT_TRUE(PackedDateTimeToSeconds(date(2038, 1, 1), time(0, 0, 0), 330, result));
    EXPECT_EQ(result, 2145916800);
    // The weekday byte is ignored.
    ASSERT_TRUE(PackedDateTimeToSeconds(date(1970, 1, 1), time(0, 0, 1) | 6u << 24, 0, result));
    EXPECT_EQ(result, 1);
    // All zero is the zero moment.
    result = -1;
    ASSERT_TRUE(PackedDateTimeToSeconds(0, 0, 0, result));
    EXPECT_EQ(result, 0);
    // Before 1970.
    result = 77;
    EXPECT_FALSE(PackedDateTimeToSeconds(date(1969, 12, 31), time(23, 59, 59), 0, result));
    EXPECT_FALSE(PackedDateTimeToSeconds(0, 0, 60, result));
    EXPECT_EQ(result, 77);
    // Days beyond the month carry over.
    ASSERT_TRUE(PackedDateTimeToSeconds(date(2023, 2, 29), time(0, 0, 0), 0, result));
    EXPECT_EQ(Format(6, result), "2023-03-01");
}

TEST(TimeStampValue, NamesAndDifferences) {
    char name[4] = "xxx";
    EXPECT_STREQ(TimeStampValue::MonthName(1), "Jan");
    EXPECT_STREQ(TimeStampValue::MonthName(12, name), "Dec");
    EXPECT_STREQ(name, "Dec");
    EXPECT_STREQ(TimeStampValue::MonthName(0), "   ");
    EXPECT_STREQ(TimeStampValue::MonthName(13), "   ");
    EXPECT_STREQ(TimeStampValue::WeekdayName(0), "Sun");
    EXPECT_STREQ(TimeStampValue::WeekdayName(6, name), "Sat");
    EXPECT_STREQ(name, "Sat");
    EXPECT_STREQ(TimeStampValue::WeekdayName(7), "   ");
    EXPECT_STREQ(TimeStampValue::WeekdayName(-1), "   ");
    EXPECT_EQ(TimeStampValue::AbsDiff(10, 3), 7u);
    EXPECT_EQ(TimeStampValue::AbsDiff(3, 10), 7u);
    EXPECT_EQ(TimeStampValue::AbsDiff(0, 0xFFFFFFFFLL), 0xFFFFFFFFu);
}

TEST(TimeStampValue, EachFormKeepsItsOwnLastText) {
    TimeStampValue value(nullptr);
    const char* form0 = value.FormatZonedTextAs(0, kLeapDay, nullptr);
    const char* form4 = value.FormatZonedTextAs(4, kLeapDay, nullptr);
    EXPECT_STREQ(form0, "2024-02-29 13:05:09");
    EXPECT_STREQ(form4, "13:05:09");
    value.FormatZonedTextAs(4, kLeapDay + 1, nullptr);
    EXPECT_STREQ(form0, "2024-02-29 13:05:09");
    EXPECT_STREQ(form4, "13:05:10");
}

} // namespace time_stamp_value_test
