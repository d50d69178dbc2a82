// The overhead command panels against the target simulator over UDP on loopback: what the
// target receives from "Send APS", "Reset" and "Hist R", and a received record drawn.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/controls/CustomComboBox.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetReceiveCmdDlg.h"
#include "src/panels/sonet/SonetReceiveCmdResource.h"
#include "src/panels/sonet/SonetTransmitCmdDlg.h"
#include "src/panels/sonet/SonetTransmitCmdResource.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorLinkTest.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace sonet_cmd_link_test {

using sui::test::Eventually;

// Drives the command panels over a live loopback link and compares both ends. Clicks on a panel
// travel to the simulated target, where the tests read the SONET model's last command and stored
// record; in the other direction the model sends a record that must reach uds and then the panel.
// Delivery is asynchronous, so each test polls with Eventually before it checks anything that
// crossed the link. The model is reached under this opcode, with the transmit record as item 5 and
// the receive record as item 6.
constexpr DWORD kSonetOpcode = 14;

class SonetCmdLinkTest : public test_support::SimulatorLinkTest {
protected:
    // The order matters: the UI application first, then the link, then the test start that needs
    // the link. A fatal failure at any step keeps the test body from running.
    void SetUp() override {
        ui::test::EnsureApp();
        // A fatal assertion inside OpenLink only leaves OpenLink itself; the macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(OpenLink(false));
        g_nLanguage = 0;
        // Test 1 on OC-3 with VT1.5, started.
        ASSERT_TRUE(StartTest(13));
        // The start is complete for these tests once entry 8 of the ownership table reads 0, which
        // takes some polling after StartTest returns.
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[8] == 0;
        }));
    }

    void TearDown() override {
        // Polling uses the link, so it is stopped before the link is closed.
        uds.StopPolling();
        CloseLink();
    }

    // The SONET family's last command and head parameter, and the stored transmit record.
    std::pair<int, DWORD> LastCommand() {
        // Both values are copied in one visit to the model, so the parameter belongs to the
        // command beside it. The pair starts as zeros.
        std::pair<int, DWORD> last;
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            last = {model.lastCommand, model.lastParameter};
        });
        return last;
    }
    SONET_OVERHEAD_STRUCT TargetTx() {
        SONET_OVERHEAD_STRUCT record{};
        target.WithModel<sim::SonetModel>(kSonetOpcode, [&](sim::SonetModel& model) {
            record = model.Read<SONET_OVERHEAD_STRUCT>(5);
        });
        return record;
    }

    // Owns the buffers the panels are given as raw pointers. As a fixture member it outlives the
    // panels, which are locals of the tests.
    sonet_cmd_test_support::SubPage host;
};

TEST_F(SonetCmdLinkTest, SendApsArrivesAsTheTransmitRecordWithCode16) {
    CzvtSonetTransmitCmdDlg panel(&host, host.tx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    // Selects by the text the operator sees, because the row index differs from the code. A text
    // that is not in the list gives a negative index and false, so the assertion at the call names
    // the choice that failed.
    const auto select = [&](int id, const std::string& text) {
        const int index = panel.Control<CCustomComboBox>(id).FindStringExact(-1, text);
        return index >= 0 && ui::test::SelectByUser(panel, id, index);
    };
    ASSERT_TRUE(select(sonet_tx_cmd::IDC_REQUEST, "Forced Switch (1110)"));
    ASSERT_TRUE(select(sonet_tx_cmd::IDC_CHANNEL, "1"));
    ASSERT_TRUE(select(sonet_tx_cmd::IDC_PROTECTED_CHANNEL, "1"));
    ASSERT_TRUE(select(sonet_tx_cmd::IDC_ARCHITECTURE, "1:n"));
    ASSERT_TRUE(select(sonet_tx_cmd::IDC_OPERATION_MODE, "Bidirectional (101)"));
    ASSERT_TRUE(ui::test::Click(panel, sonet_tx_cmd::IDC_SEND_APS));
    // Command 4 marks the arrival of the record. Reading item 5 before that could return the
    // record from before the click.
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 4; }));
    const SONET_OVERHEAD_STRUCT tx = TargetTx();
    // Request 1110 and channel 1 make 0xE1. Protected channel 1, 1:n as bit 3 and mode 101 make
    // 0001 1 101, which is 0x1D.
    EXPECT_EQ(tx.k1, 0xE1);
    EXPECT_EQ(tx.k2, 0x1D);
    EXPECT_EQ(tx.changeWord, 16u);
}

TEST_F(SonetCmdLinkTest, ResetAndHistoryResetArriveAsCommands24And25WithParameter27) {
    CzvtSonetReceiveCmdDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, sonet_rx_cmd::IDC_RESET));
    // The model keeps just the latest command, so 24 has to be seen before the second click
    // replaces it with 25.
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 24; }));
    EXPECT_EQ(LastCommand().second, 27u);
    ASSERT_TRUE(ui::test::Click(panel, sonet_rx_cmd::IDC_HISTORY_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand().first == 25; }));
    EXPECT_EQ(LastCommand().second, 27u);
}

TEST_F(SonetCmdLinkTest, APushedReceiveRecordIsDrawnOnItsItem) {
    CzvtSonetReceiveCmdDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        // Reads the stored record, changes three fields and writes it back, so the rest of the
        // record stays as the model had it. The returned event is what makes the target send item
        // 6.
        SONET_OVERHEAD_STRUCT rx = model.Read<SONET_OVERHEAD_STRUCT>(6);
        rx.k1 = 0xE1;
        rx.k2 = 0x1D;
        rx.words109[0] = 12345678;
        model.Write(6, rx);
        return std::vector<sim::ModelOut>{model.Event(7, 6)};
    }));
    // Waits for the record to reach uds. Drawing earlier would show the previous contents.
    ASSERT_TRUE(Eventually([&] {
        SONET_OVERHEAD_STRUCT cached{};
        uds.GetSonetRxOverheadConfig(cached, 0);
        return cached.k1 == 0xE1;
    }));
    // The test hands the panel the event itself, with the item number 6, once the record is known
    // to be there.
    panel.OnTargetEvent(6, nullptr);
    EXPECT_EQ(panel.GetDlgItemText(sonet_rx_cmd::IDC_REQUEST), "Forced Switch (1110)");
    EXPECT_EQ(panel.GetDlgItemText(sonet_rx_cmd::IDC_ARCHITECTURE), "1:n");
    EXPECT_EQ(panel.GetDlgItemText(sonet_rx_cmd::IDC_STS_POSITIVE), "1.235 E7");
}

} // namespace sonet_cmd_link_test
