// The time setup dialog opened from the options tab: steps and limits by real clicks on the
// arrows, the limit check at 2038-01-01, OK with the host clock and the target, "Default", and
// the owners disabled while it is open.

#include "src/system/SetTimeDlg.h"
#include "platform/base/Errors.h"
#include "platform/base/HostControl.h"
#include "src/core/TimeStampValue.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/system/TabOptions.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace set_time_dlg_test {

using D = CzvtSetTimeDlg;

// The moments the target was sent (the data layer's clock request, recorded).
std::vector<DWORD>& SentClock() {
    // Static because the request table holds plain functions, which cannot capture a fixture. The
    // list therefore outlives each test, and SetUp has to empty it.
    static std::vector<DWORD> sent;
    return sent;
}
BYTE RecordClock(SessionHandle*, uds::Request, uds::Call& call) {
    DWORD seconds = 0;
    // The moment sits 6 bytes into the record, which is no DWORD boundary, so it is copied out
    // instead of read through a cast pointer.
    std::memcpy(&seconds, static_cast<const BYTE*>(call.record) + 6, 4);
    SentClock().push_back(seconds);
    return 1;
}

// The unit's clock record as a unit in New York's summer time answers it: zone -300 minutes,
// daylight saving 60.
BYTE AnswerClockInNewYork(SessionHandle*, uds::Request, uds::Call& call) {
    // Without a buffer there is nothing to fill, so the answer is 0 and the copy below is never
    // reached.
    if (call.record == nullptr) {
        return 0;
    }
    REAL_TIME record{};
    record.size = 15;
    record.version = 2;
    // 2026-12-29 17:55:58 UTC, the same moment the test for a unit in another zone loads into the
    // host clock.
    record.time = 1798566958;
    // Stored unsigned, -300 becomes 65236; a reader has to cast the field to a signed 16-bit value
    // to get -300 back.
    record.zoneOffset = static_cast<WORD>(-300);
    record.dstOffset = 60;
    std::memcpy(call.record, &record, sizeof record);
    return 1;
}

// Opens the real dialog through the options tab, with both of its outlets replaced: host clock
// changes land in `clock.sets`, and moments sent to the target land in SentClock.
class SetTimeTest : public tools_test_support::ToolsPageTest {
protected:
    // The factory reads `clock` whenever the code under test asks for a host clock, so `clock` is
    // declared ahead of `m_factory`: it is built first and destroyed last.
    SetTimeTest()
        : m_factory([this](std::unique_ptr<platform::HostClock>& out) {
              out = std::make_unique<tools_test_support::FakeClock>(clock);
              return platform::kErrorSuccess;
          }) {}
    void SetUp() override {
        ToolsPageTest::SetUp();
        // A copy of the recording table, so that single entries can be replaced. The data layer is
        // given its address, so an entry changed later in a test takes effect without another
        // SetRequestTable.
        table = *requests.Table();
        table[static_cast<std::size_t>(uds::Request::SendToTargetRealTimeAPI)] = &RecordClock;
        uds.SetRequestTable(&table);
        uds.SetLink(&link);
        SentClock().clear();
        // Set before the dialog opens, because the fields are filled from it at once. The day is
        // the fourth value, 28; the third is left 0 here.
        clock.now = {2023, 2, 0, 28, 12, 30, 45, 0};
        system_pages::RegisterToolsTab(CTabOptions::IDD,
                                       [](CTabTools& p, CUpdateDataStruct* data, CMacro*) {
                                           return std::make_unique<CTabOptions>(p, p.Host(), data);
                                       });
        MakePage();
        test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]);
        EXPECT_TRUE(test_support::ClickOnScreen(*page->OptionsTab(), CTabOptions::IDC_SET_TIME));
        // Borrowed from the tab, and only of use until OK or Cancel closes the dialog; a test that
        // opens it again must fetch the pointer anew.
        dialog = page->OptionsTab()->TimeDialog();
        ASSERT_NE(dialog, nullptr);
        ui::test::PumpEvents();
    }
    void TearDown() override {
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(CTabOptions::IDD, nullptr);
        // `link` belongs to this fixture and is destroyed before the inherited `uds`, so the data
        // layer must let go of it here.
        uds.SetLink(nullptr);
    }
    const D::FieldRow& Row(D::Field field) { return D::Rows()[field]; }
    void Press(D::Field field, bool up, int times = 1) {
        for (int i = 0; i < times; ++i) {
            EXPECT_TRUE(test_support::ClickOnScreen(*dialog, up ? Row(field).up : Row(field).down));
        }
    }
    // Loads a moment through "Default" from the host clock.
    void Load(platform::HostTime now) {
        clock.now = now;
        // "Default" reads the host clock again and leaves the dialog open. The fields equal `now`
        // only while the target's offsets are 0; otherwise they show it moved by zone and daylight
        // saving.
        EXPECT_TRUE(test_support::ClickOnScreen(*dialog, D::IDC_DEFAULT));
    }
    // Hands over the recorded moments and empties the list, so a call whose result is dropped
    // serves to forget earlier sends.
    std::vector<DWORD> SentSeconds() { return std::exchange(SentClock(), {}); }

    tools_test_support::ClockLog clock;
    platform::ScopedDeviceFactory<platform::HostClock> m_factory;
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds::RequestTable table{};
    D* dialog = nullptr;
};

TEST_F(SetTimeTest, OpensOverDisabledOwnersWithTheHostClockAndTheTargetsOffsets) {
    EXPECT_EQ(dialog->Value(D::kYear), 2023);
    EXPECT_EQ(dialog->Value(D::kDay), 28);
    EXPECT_EQ(dialog->Value(D::kSecond), 45);
    EXPECT_EQ(dialog->GetDlgItemText(Row(D::kHour).edit), "12");
    // No target clock has been answered, so the offset is 0. The leading blank holds the place of
    // the minus sign.
    EXPECT_EQ(dialog->ZoneText(), " 00:00");
    EXPECT_EQ(window.pageSwitching, 0);
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_FALSE(page->OptionsTab()->IsWindowEnabled());
    test_support::ExpectTidyLayout(*dialog, "time setup");
    ui::test::SaveShot(dialog->Widget(), "time-setup");
    EXPECT_TRUE(test_support::ClickOnScreen(*dialog, D::IDC_CANCEL));
    EXPECT_FALSE(dialog->IsWindow());
    EXPECT_EQ(window.pageSwitching, 1);
    EXPECT_TRUE(page->IsWindowEnabled());
    // Cancel touches neither the host's clock nor the target's.
    EXPECT_TRUE(clock.sets.empty());
    EXPECT_TRUE(SentSeconds().empty());
}

TEST_F(SetTimeTest, StepsStopAtTheirLimitsAndAtTheTargetClocksEnd) {
    struct Case {
        const char* what;
        platform::HostTime start;
        D::Field field;
        bool up;
        int presses;
        int expected;
    };
    // The limit is inclusive: a year up from 2037-01-01 00:00:00 lands exactly on 2038-01-01
    // 00:00:00 and is taken, while from 00:00:01 it would be one second over, so the field keeps
    // 2037.
    const Case cases[] = {
        {"year floor", {1970, 1, 0, 1, 0, 0, 0, 0}, D::kYear, false, 1, 1970},
        {"month floor", {2000, 1, 0, 1, 0, 0, 0, 0}, D::kMonth, false, 1, 1},
        {"day floor", {2000, 1, 0, 1, 0, 0, 0, 0}, D::kDay, false, 1, 1},
        {"day ceiling in any month", {2000, 4, 0, 31, 0, 0, 0, 0}, D::kDay, true, 1, 31},
        {"second does not carry", {2000, 4, 0, 1, 0, 0, 59, 0}, D::kSecond, true, 1, 59},
        {"up to the limit itself", {2037, 1, 0, 1, 0, 0, 0, 0}, D::kYear, true, 1, 2038},
        {"one second past the limit", {2037, 1, 0, 1, 0, 0, 1, 0}, D::kYear, true, 1, 2037},
        {"the year 2038 itself is past the end",
         {2037, 6, 0, 1, 0, 0, 0, 0},
         D::kYear,
         true,
         1,
         2037},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One dialog serves all the cases, so each load also wipes out what the case before it
        // left in the fields.
        Load(c.start);
        Press(c.field, c.up, c.presses);
        EXPECT_EQ(dialog->Value(c.field), c.expected);
    }
}

TEST_F(SetTimeTest, TheZoneStepsByQuarterHoursBetweenItsLimits) {
    Load({2000, 1, 0, 1, 0, 0, 0, 0});
    // Down to -720: 48 steps, then it stays.
    Press(D::kZone, false, 47);
    EXPECT_EQ(dialog->Value(D::kZone), -705);
    // The first press goes from -705 to -720, the second finds the floor and changes nothing.
    Press(D::kZone, false, 2);
    EXPECT_EQ(dialog->Value(D::kZone), -720);
    EXPECT_EQ(dialog->ZoneText(), "-12:00");
    // From -720 to 780 is 1500 minutes, or 100 steps. The integer division gives 99, so 101
    // presses are made and the last one meets the ceiling.
    Press(D::kZone, true, 1498 / 15 + 2);
    EXPECT_EQ(dialog->Value(D::kZone), 780);
    EXPECT_EQ(dialog->ZoneText(), " 13:00");
    EXPECT_EQ(D::FormatZone(-330), "-05:30");
    EXPECT_EQ(D::FormatZone(0), " 00:00");
    EXPECT_EQ(D::FormatZone(60), " 01:00");
}

TEST_F(SetTimeTest, TheLimitCheckTakesBothOffsets) {
    const std::uint32_t limit = TimeStampValue::kLatestSeconds;
    struct Case {
        std::array<int, D::kFieldCount> values;
        bool passes;
    };
    // The last two values are the offsets, taken off the local time before the comparison.
    // 01:00:00 with 60 is 00:00:00 UTC, exactly the limit, and passes; 23:00 on 31 December 2037
    // with -60 is the same moment. One second more fails.
    const Case cases[] = {
        {{2038, 1, 1, 0, 0, 0, 0, 0}, true},  {{2038, 1, 1, 0, 0, 1, 0, 0}, false},
        {{2038, 1, 1, 1, 0, 0, 60, 0}, true}, {{2038, 1, 1, 1, 0, 1, 60, 0}, false},
        {{2038, 1, 1, 1, 0, 0, 0, 60}, true}, {{2037, 12, 31, 23, 0, 0, -60, 0}, true},
    };
    for (const Case& c : cases) {
        std::int64_t utc = 0;
        EXPECT_EQ(D::CheckCandidate(c.values, limit, utc), c.passes) << c.values[3];
    }
}

TEST_F(SetTimeTest, OkSetsTheHostClockWithinTheLimitAndAlwaysTellsTheTarget) {
    struct Case {
        const char* what;
        platform::HostTime start;
        int zoneDownSteps;
        bool hostSet;
        DWORD sent;
    };
    // In the last case the zone goes to -15, so local midnight of 2038-01-01 becomes 00:15 UTC,
    // 900 seconds past the limit: the host clock is left alone, yet the target is still sent that
    // moment.
    const Case cases[] = {
        {"an ordinary moment", {2023, 2, 0, 28, 12, 30, 45, 0}, 0, true, 1677587445u},
        // 31 February 2023 is 3 March for the target.
        {"31 February", {2023, 2, 0, 31, 0, 0, 0, 0}, 0, true, 1677801600u},
        // A zone step down skips the check and moves the moment past the limit.
        {"past the limit by a zone step",
         {2038, 1, 0, 1, 0, 0, 0, 0},
         1,
         false,
         2145916800u + 15 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OK closes the dialog, so every case after the first has to open it again.
        if (dialog == nullptr || !dialog->IsWindow()) {
            EXPECT_TRUE(
                test_support::ClickOnScreen(*page->OptionsTab(), CTabOptions::IDC_SET_TIME));
            dialog = page->OptionsTab()->TimeDialog();
        }
        Load(c.start);
        Press(D::kZone, false, c.zoneDownSteps);
        clock.sets.clear();
        SentSeconds();
        EXPECT_TRUE(test_support::ClickOnScreen(*dialog, D::IDC_OK));
        EXPECT_FALSE(dialog->IsWindow());
        // Asserted, not expected, because `sets[0]` is read below.
        ASSERT_EQ(clock.sets.size(), c.hostSet ? 1u : 0u);
        if (c.hostSet) {
            // The host is handed the day as entered, 31 even for February; only the target's
            // seconds roll over into March.
            EXPECT_EQ(clock.sets[0].day, c.start.day);
            EXPECT_EQ(clock.sets[0].second, c.start.second);
        }
        EXPECT_EQ(SentSeconds(), std::vector<DWORD>{c.sent});
        dialog = nullptr;
    }
}

TEST_F(SetTimeTest, DefaultDiscardsEveryChange) {
    Press(D::kHour, true, 3);
    // Daylight saving moves a minute at a press, unlike the zone with its 15.
    Press(D::kDaylight, true, 2);
    EXPECT_EQ(dialog->Value(D::kHour), 15);
    EXPECT_EQ(dialog->Value(D::kDaylight), 2);
    EXPECT_TRUE(test_support::ClickOnScreen(*dialog, D::IDC_DEFAULT));
    EXPECT_EQ(dialog->Value(D::kHour), 12);
    EXPECT_EQ(dialog->Value(D::kDaylight), 0);
}

// The unit's clock counts UTC, as the host's does, and the dialog's fields are the time in the
// zone it shows: opened on a unit four hours behind UTC, the fields read the host's UTC time moved
// by the unit's offsets, and OK with nothing changed sends the unit the host's own UTC time and
// sets the host's clock to it, so the unit's start times stay true.
TEST_F(SetTimeTest, OkWithNothingChangedSendsTheHostsUtcTimeForAUnitInAnotherZone) {
    table[static_cast<std::size_t>(uds::Request::GetFromTargetRealTimeAPI)] = &AnswerClockInNewYork;
    REAL_TIME unitClock{};
    // This read has to come before Load: it brings in the unit's offsets, which "Default" then
    // applies to the fields.
    ASSERT_EQ(uds.GetRealTime(unitClock, 1), 1);
    ASSERT_EQ(static_cast<std::int16_t>(unitClock.zoneOffset), -300);
    Load({2026, 12, 2, 29, 17, 55, 58, 0}); // 1798566958 UTC
    EXPECT_EQ(dialog->ZoneText(), "-05:00");
    EXPECT_EQ(dialog->Value(D::kDaylight), 60);
    // -300 and 60 add up to -240 minutes, so 17:55 UTC shows as 13:55; OK takes the same 240
    // minutes off again and arrives back at 17:55.
    EXPECT_EQ(dialog->Value(D::kHour), 13) << "New York's time";
    EXPECT_EQ(dialog->Value(D::kMinute), 55);
    clock.sets.clear();
    SentSeconds();
    EXPECT_TRUE(test_support::ClickOnScreen(*dialog, D::IDC_OK));
    EXPECT_EQ(SentSeconds(), std::vector<DWORD>{1798566958u});
    ASSERT_EQ(clock.sets.size(), 1u);
    EXPECT_EQ(clock.sets[0].day, 29);
    EXPECT_EQ(clock.sets[0].hour, 17) << "the host's clock keeps UTC";
    EXPECT_EQ(clock.sets[0].minute, 55);
    EXPECT_EQ(clock.sets[0].second, 58);
    dialog = nullptr;
}

} // namespace set_time_dlg_test
