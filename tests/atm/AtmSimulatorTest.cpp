// The ATM pages against the target simulator over UDP on loopback: a pushed test case with an
// ATM test binds them, Start/Stop reaches the target's test case, and the ATM records never
// travel: Update TX and the pop-ups' Apply send nothing.

#include "platform/ui/TestSeam.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/atm/PopUpATMCellStreamConfig.h"
#include "src/atm/PopUpATMRxCellStreamConfig.h"
#include "src/atm/TabATMMain.h"
#include "src/atm/TabATMTxView.h"
#include "src/opcodes/CLoggerOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/atm/AtmTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace atm_simulator_test {

using sui::test::Eventually;

constexpr DWORD kTestcaseOpcode = 13;

// The items the data layer reports from its receive thread, handed to the tab on the GUI thread
// as the main window's mailbox does.
struct ItemQueue {
    static int Callback(void* self, DWORD id, void*) {
        auto* queue = static_cast<ItemQueue*>(self);
        std::lock_guard<std::mutex> guard(queue->lock);
        queue->ids.push_back(id);
        return 1;
    }
    std::vector<DWORD> Take() {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(ids, {});
    }
    std::mutex lock;
    std::vector<DWORD> ids;
};

class AtmSimulatorTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        // The program writes the host defaults first: no test holds any resource.
        uds.InitRecordDefaults();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        uds.SetUpdateCallback(&ItemQueue::Callback, &queue);
    }
    void TearDown() override {
        tab.reset();
        uds.SetUpdateCallback(nullptr, nullptr);
        uds.StopPolling();
        CloseLink();
    }
    void Pump() {
        for (DWORD id : queue.Take()) {
            tab->DispatchDataItem(id);
        }
        ui::test::PumpEvents();
    }
    // The simulator's test case (the model keeps it in host order).
    TEST_CASE_CONFIG TargetTestCase() {
        std::vector<BYTE> wire;
        target.WithModel<sim::TestcaseModel>(
            kTestcaseOpcode, [&](sim::TestcaseModel& model) { wire = model.Record(38); });
        TEST_CASE_CONFIG record{};
        std::memcpy(&record, wire.data(), std::min(wire.size(), sizeof record));
        return record;
    }

    atm_test_support::FakeMainWindow window;
    ItemQueue queue;
    std::unique_ptr<CTabATMMain> tab;
};

TEST_F(AtmSimulatorTest, APushedAtmTestBindsThePagesAndStartStopReachesTheTarget) {
    tab = std::make_unique<CTabATMMain>(&window, window, &uds);
    window.ShowWindow(SW_SHOW);
    tab->ShowWindow(SW_SHOW);
    // Test 1 a DS1 test with the ATM options bit, as the setup hub sends it.
    TEST_CASE_CONFIG config{};
    config.size = 98;
    config.test1Type = 1;
    config.test1Options = 1;
    ASSERT_EQ(uds.SetTestCaseConfig(config), 1);
    EXPECT_TRUE(Eventually([&] { return TargetTestCase().test1Options == 1; }))
        << TargetTestCase().test1Type << " " << TargetTestCase().test1Options;
    TEST_CASE_CONFIG cached{};
    uds.GetTestCaseConfig(cached, 0);
    EXPECT_EQ(cached.test1Options, 1u);
    ASSERT_TRUE(Eventually([&] {
        Pump();
        return tab->BoundTest() == 0;
    }));
    EXPECT_EQ(tab->AtmInterfaceKind(), 0);
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, 1001));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, 1000));
    CTabATMTxView& view = *tab->TxView();
    ASSERT_TRUE(test_support::ClickOnScreen(view, CTabATMTxView::IDC_START_STOP));
    ASSERT_TRUE(Eventually([&] { return TargetTestCase().test1Running == 1; }));
    EXPECT_EQ(TargetTestCase().test1Type, 1u);

    // Stop reaches the target too; with no test running the unit's test traffic (the running
    // test's clock and event loggers) is quiet.
    ASSERT_TRUE(test_support::ClickOnScreen(view, CTabATMTxView::IDC_START_STOP));
    ASSERT_TRUE(Eventually([&] { return TargetTestCase().test1Running == 0; }));
    // The ATM records stay on the host. A round trip first: every frame before it has arrived.
    // The event loggers may still fetch what the stopped test logged: their family is left out.
    TEST_CASE_CONFIG read{};
    EXPECT_EQ(uds.GetTestCaseConfig(read, 1), 1);
    const std::size_t before = target.Received().size();
    ASSERT_TRUE(test_support::ClickOnScreen(view, CTabATMTxView::ButtonId(1)));
    ASSERT_TRUE(test_support::ClickOnScreen(view, CTabATMTxView::IDC_UPDATE_TX));
    tab->OpenCellStreamConfig(0, 0, 0);
    ui::test::PumpEvents();
    ASSERT_TRUE(
        test_support::ClickOnScreen(*tab->CellStreamPopUp(), CPopUpATMCellStreamConfig::IDC_APPLY));
    ASSERT_TRUE(
        test_support::ClickOnScreen(*tab->CellStreamPopUp(), CPopUpATMCellStreamConfig::IDC_CLOSE));
    tab->OpenRxCellStreamConfig(0, 0);
    ui::test::PumpEvents();
    ASSERT_TRUE(test_support::ClickOnScreen(*tab->RxCellStreamPopUp(),
                                            CPopUpATMRxCellStreamConfig::IDC_APPLY));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab->RxCellStreamPopUp(),
                                            CPopUpATMRxCellStreamConfig::IDC_CLOSE));
    ATM_CONFIG stored{};
    uds.GetATMConfig(stored);
    EXPECT_EQ(stored.streamOn[0], 1) << "Update TX stored the configuration";
    // Another round trip: the only message since the first, besides the loggers' fetching.
    EXPECT_EQ(uds.GetTestCaseConfig(read, 1), 1);
    const auto received = target.Received();
    std::string others;
    std::size_t testCaseReads = 0;
    for (std::size_t i = before; i < received.size(); ++i) {
        const DWORD opcode = received[i].header.opc_n;
        if (opcode == CTestcaseOpcode::kOpcode) {
            ++testCaseReads;
        } else if (opcode != CLoggerOpcode::kOpcode) {
            others += std::to_string(opcode) + " ";
        }
    }
    EXPECT_EQ(testCaseReads, 1u);
    EXPECT_EQ(others, "");
    Pump();
}

// Connected, the ATM records are kept on the host without a word from the unit: what the pop-up
// applies shows at once on the transmit view behind it (the stream's VPI.VCI and traffic type, the
// enabled bandwidth), with no page switch, also after an Update TX.
TEST_F(AtmSimulatorTest, ThePopUpsApplyShowsOnTheTransmitViewAtOnce) {
    tab = std::make_unique<CTabATMMain>(&window, window, &uds);
    window.ShowWindow(SW_SHOW);
    tab->ShowWindow(SW_SHOW);
    TEST_CASE_CONFIG config{};
    config.size = 98;
    config.test1Type = 1;
    config.test1Options = 1;
    ASSERT_EQ(uds.SetTestCaseConfig(config), 1);
    ASSERT_TRUE(Eventually([&] {
        Pump();
        return tab->BoundTest() == 0;
    }));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, 1001));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, 1000));
    CTabATMTxView& view = *tab->TxView();
    ASSERT_TRUE(view.IsWindowVisible());
    ASSERT_EQ(view.GetDlgItemText(CTabATMTxView::VpiVciId(1)), "0.32");
    // Stream 1 on and stored, then a new contract for it in the pop-up.
    ASSERT_TRUE(test_support::ClickOnScreen(view, CTabATMTxView::ButtonId(1)));
    ASSERT_TRUE(test_support::ClickOnScreen(view, CTabATMTxView::IDC_UPDATE_TX));
    Pump();
    tab->OpenCellStreamConfig(0, 0, 0);
    ui::test::PumpEvents();
    CPopUpATMCellStreamConfig& popUp = *tab->CellStreamPopUp();
    ASSERT_TRUE(ui::test::SelectByUser(popUp, CPopUpATMCellStreamConfig::IDC_CATEGORY, 1));
    for (const auto& [id, text] : {std::pair{CPopUpATMCellStreamConfig::IDC_VCI, "42"},
                                   std::pair{CPopUpATMCellStreamConfig::IDC_SCR, "1500"}}) {
        ui::test::FocusControl(popUp, CPopUpATMCellStreamConfig::IDC_APPLY);
        popUp.SetDlgItemText(id, "");
        ASSERT_TRUE(ui::test::TypeText(popUp, id, text)) << id;
    }
    ASSERT_TRUE(test_support::ClickOnScreen(popUp, CPopUpATMCellStreamConfig::IDC_APPLY));
    Pump();
    EXPECT_EQ(view.GetDlgItemText(CTabATMTxView::VpiVciId(1)), "0.42");
    EXPECT_EQ(view.GetDlgItemText(CTabATMTxView::TrafficId(1)), "VBR");
    EXPECT_EQ(view.GetDlgItemText(CTabATMTxView::IDC_ENABLED), "1500");
    ASSERT_TRUE(test_support::ClickOnScreen(popUp, CPopUpATMCellStreamConfig::IDC_CLOSE));
    Pump();
}

} // namespace atm_simulator_test
