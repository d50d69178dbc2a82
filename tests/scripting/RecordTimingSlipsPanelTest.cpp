// Recording on the timing slips panels: a mouse click on the clock-slip switch of each
// interface's panel, while the script tab records, gives the interface's clock-slip line for the
// test that owns the analyser, with the state the click produced; played headless on a fresh
// data layer, the line switches the connector as the click did.

#include "src/panels/measure/TimingSlipsDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/ui/TvkControls.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/measure/TimingSlipsResource.h"
#include "tests/scripting/JournalWrites.h"
#include "tests/scripting/RecordPanelFixture.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace record_timing_slips_panel_test {

using script_test_support::FirstWriteOfRecord;
using script_test_support::Hex;

using RecordTimingSlipsPanelTest = script_test_support::RecordPanelFixture;

TEST_F(RecordTimingSlipsPanelTest, TheClockSlipSwitchRecordsItsInterfacesLine) {
    struct Case {
        DWORD structId;
        DWORD connectorId;
        std::size_t connectorSize;
        DWORD type1; // test types of Test 1 and Test 2
        DWORD type2;
        BYTE enabled; // the connector's clock-slip switch before the click
        const char* line;
    };
    const Case cases[] = {
        {2, 25, sizeof(DS1_CONNECTOR_CONFIG), 1, 0, 0,
         "connection1.telecom.ds1.analyzer.clockslips.enable=on"},
        {2, 25, sizeof(DS1_CONNECTOR_CONFIG), 1, 0, 1,
         "connection1.telecom.ds1.analyzer.clockslips.enable=off"},
        {4, 26, sizeof(DS3_CONNECTOR_CONFIG), 0, 2, 0,
         "connection2.telecom.ds3.analyzer.clockslips.enable=on"},
        {73, 74, sizeof(E1_CONNECTOR_CONFIG), 70, 0, 0,
         "connection1.telecom.e1.analyzer.clockslips.enable=on"},
        {69, 70, sizeof(E3_CONNECTOR_CONFIG), 71, 0, 1,
         "connection1.telecom.e3.analyzer.clockslips.enable=off"},
    };
    CTabScript& tab = ScriptTab();
    int n = 0;
    for (const Case& c : cases) {
        const std::string context = std::string(c.line) + " (case " + std::to_string(n) + ")";
        std::array<BYTE, 98> tests{};
        const DWORD size = 98;
        std::memcpy(tests.data(), &size, 4);
        std::memcpy(tests.data() + 4, &c.type1, 4);
        std::memcpy(tests.data() + 21, &c.type2, 4);
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(tests)), 1);
        const timing_slips::SlipLayout* layout = timing_slips::SlipLayoutOf(c.structId);
        ASSERT_NE(layout, nullptr);
        std::vector<BYTE> connector(c.connectorSize, 0);
        const DWORD connectorSize = static_cast<DWORD>(c.connectorSize);
        std::memcpy(connector.data(), &connectorSize, 4);
        connector[layout->enableByte] = c.enabled;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, c.connectorId, connector.data(),
                                          connectorSize);
        notifications.Clear();

        CzvtTimingSlipsDlg panel(&host, &uds, c.structId);
        panel.ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        ASSERT_TRUE(panel.HasTest()) << context;
        ASSERT_EQ(panel.Control<CTvkBttn>(timing_slips::IDC_ENABLE_CLOCK_SLIP).GetValue(),
                  c.enabled)
            << context;

        const std::string name = "slips" + std::to_string(n++) + ".scp";
        const std::string recorded = RecordOn(tab, name, [&] {
            ASSERT_TRUE(test_support::ClickOnScreen(panel, timing_slips::IDC_ENABLE_CLOCK_SLIP))
                << context;
        });
        ASSERT_FALSE(HasFatalFailure()) << context;
        EXPECT_EQ(recorded, std::string(c.line) + "\r\n") << context;
        std::vector<BYTE> stored(c.connectorSize);
        uds.ReadCache(static_cast<WORD>(c.connectorId), 0, stored.data(), connectorSize);
        EXPECT_EQ(stored[layout->enableByte], c.enabled == 0 ? 1 : 0) << context;

        // The switch byte and the changed-field code are what the line sets; the rest of the
        // record is each side's own copy.
        const auto play = PlayRecorded(name);
        ASSERT_EQ(play.status, 0) << context << "\n" << play.output;
        const std::string played =
            FirstWriteOfRecord(play.journal, static_cast<WORD>(c.connectorId)).value_or("");
        ASSERT_EQ(played.size(), c.connectorSize * 2) << context << "\n" << play.output;
        EXPECT_EQ(played.substr(layout->enableByte * 2, 2),
                  Hex(std::span(&stored[layout->enableByte], 1)))
            << context;
        EXPECT_EQ(played.substr(layout->codeOffset * 2, 8),
                  Hex(std::span(&stored[layout->codeOffset], 4)))
            << context;
    }
}

} // namespace record_timing_slips_panel_test
