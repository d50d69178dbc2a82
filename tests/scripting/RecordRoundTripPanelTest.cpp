// Recording on a real panel with the program's dictionary: the round-trip delay panel of Test 1,
// clicked at its controls while the script tab records, gives the round-trip lines of the
// reviewed golden script; played back on a fresh data layer they write what the clicks wrote.

#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/ui/TestSeam.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace record_round_trip_panel_test {

namespace ids = round_trip_delay;

using script_test_support::Hex;

using RecordRoundTripPanelTest = script_test_support::RecordPanelFixture;

TEST_F(RecordRoundTripPanelTest, ClicksOnThePanelRecordTheGoldenLines) {
    SetTestCase(0, 1, 1); // Test 1 a DS1 test
    OfferEveryRoundTripControl();
    CTabScript& tab = ScriptTab();
    const auto shown = ShowRoundTripPanel();
    CzvtRoundTripDelayDlg& panel = *shown;
    link.online = true;
    ui::test::PumpEvents();

    std::vector<std::vector<BYTE>> clicked;
    uds.SetWriteObserver([&clicked](std::string_view, WORD id, std::span<const BYTE> bytes) {
        if (id == 202) {
            clicked.emplace_back(bytes.begin(), bytes.end());
        }
    });
    const std::string recorded = RecordOn(tab, "rtd.scp", [&] {
        ASSERT_TRUE(test_support::ClickOnScreen(panel, ids::IDC_ENABLE));
        ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_TEST_MODE, 1));
        ASSERT_TRUE(test_support::ClickOnScreen(panel, ids::IDC_START_STOP));
        ASSERT_TRUE(test_support::ClickOnScreen(panel, ids::IDC_RESET));
    });
    ASSERT_FALSE(HasFatalFailure());

    const std::string golden = script_test_support::RoundTripGolden();
    std::string expected;
    std::istringstream lines(golden);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("connection1.telecom.roundtripdelay.", 0) == 0) {
            expected += line + "\n";
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(recorded, expected) << "recorded:\n" << recorded;
    uds.SetWriteObserver(nullptr);

    // Played by the headless player on a fresh data layer, the lines write the records the
    // clicks wrote. The capability masks, the offered modes and the size and version words are
    // what each side read from its own copy (the panel the target's, the player the defaults).
    const auto play = PlayRecorded("rtd.scp");
    ASSERT_EQ(play.status, 0) << play.output;
    std::vector<std::string> played;
    std::istringstream in(play.journal);
    for (std::string line; std::getline(in, line);) {
        played.push_back(line);
    }
    ASSERT_EQ(played.size(), clicked.size()) << play.output;
    constexpr std::size_t kHandlerFields = 14; // change word, connection, the four switches
    for (std::size_t i = 0; i < played.size(); ++i) {
        const std::string prefix = "write|SetRoundTripDelayConfig|202|";
        ASSERT_EQ(played[i].rfind(prefix, 0), 0u) << played[i];
        const std::string hex = played[i].substr(prefix.size());
        ASSERT_EQ(hex.size(), clicked[i].size() * 2);
        for (std::size_t at = kHandlerFields; at < clicked[i].size(); ++at) {
            if (at >= 24 && at < 28) {
                continue; // the offered modes
            }
            EXPECT_EQ(hex.substr(at * 2, 2), Hex(std::span(&clicked[i][at], 1)))
                << "write " << i + 1 << ", byte " << at;
        }
    }
}

} // namespace record_round_trip_panel_test
