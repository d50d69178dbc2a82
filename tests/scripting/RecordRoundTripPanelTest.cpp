// Recording on a real panel with the program's dictionary: the round-trip delay panel of Test 1,
// clicked at its controls while the script tab records, gives the round-trip lines of the
// reviewed golden script; played back on a fresh data layer they write what the clicks wrote.

#include "src/panels/measure/RoundTripDelayDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/base/Paths.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/macro/Macro.h"
#include "src/macro/values/MessageSink.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "src/scripting/ScriptPages.h"
#include "src/variables/handlers/MacroPlayRunner.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace record_round_trip_panel_test {

namespace ids = round_trip_delay;

using RecordRoundTripPanelTest = script_test_support::RecordPanelFixture;

TEST_F(RecordRoundTripPanelTest, ClicksOnThePanelRecordTheGoldenLines) {
    SetTestCase(0, 1, 1); // Test 1 a DS1 test
    OfferEveryRoundTripControl();
    CTabScript tab(nullptr, macro.get(), &uds);
    tab.ShowWindow(SW_SHOW);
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
    AnswerChooser("rtd.scp");
    ASSERT_TRUE(test_support::ClickOnScreen(tab, CTabScript::IDC_RECORD));
    ASSERT_TRUE(tab.IsRecording());
    ASSERT_TRUE(test_support::ClickOnScreen(panel, ids::IDC_ENABLE));
    ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_TEST_MODE, 1));
    ASSERT_TRUE(test_support::ClickOnScreen(panel, ids::IDC_START_STOP));
    ASSERT_TRUE(test_support::ClickOnScreen(panel, ids::IDC_RESET));
    ASSERT_TRUE(test_support::ClickOnScreen(tab, CTabScript::IDC_STOP));
    ASSERT_TRUE(ui::test::PumpUntil([&tab] { return !tab.IsRecording(); }, 10000));

    const std::string golden =
        script_test_support::ReadFile(std::string(SUI_SCRIPT_GOLDEN_DIR) + "/RoundTripScript.scp");
    std::string expected;
    std::istringstream lines(golden);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("connection1.telecom.roundtripdelay.", 0) == 0) {
            expected += line + "\n";
        }
    }
    ASSERT_FALSE(expected.empty());
    std::string recorded = script_test_support::ReadFile(CTabScript::ScriptsFolder() + "rtd.scp");
    EXPECT_EQ(recorded, expected) << "recorded:\n" << recorded;
    uds.SetWriteObserver(nullptr);

    // Played by the headless player on a fresh data layer, the lines write the records the
    // clicks wrote. The capability masks, the offered modes and the size and version words are
    // what each side read from its own copy (the panel the target's, the player the defaults).
    const std::string journal = home->Path() + "/journal.txt";
    const std::string root = platform::FolderPath(platform::Folder::Data);
    const std::string script = CTabScript::ScriptsFolder() + "rtd.scp";
    const char* argv[] = {"sui-macroplay", "--journal",  journal.c_str(),
                          "--data-root",   root.c_str(), script.c_str()};
    std::ostringstream out;
    ASSERT_EQ(RunMacroPlay(6, argv, out), 0) << out.str();
    std::vector<std::string> played;
    std::istringstream in(script_test_support::ReadFile(journal));
    for (std::string line; std::getline(in, line);) {
        played.push_back(line);
    }
    ASSERT_EQ(played.size(), clicked.size()) << out.str();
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
            char digits[3];
            std::snprintf(digits, sizeof digits, "%02x", clicked[i][at]);
            EXPECT_EQ(hex.substr(at * 2, 2), digits) << "write " << i + 1 << ", byte " << at;
        }
    }
}

} // namespace record_round_trip_panel_test
