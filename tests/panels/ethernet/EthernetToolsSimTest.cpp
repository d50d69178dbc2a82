// The ping tab against the target simulator over UDP on loopback: destinations on both ports
// reach the module's list of their port, pinging gives each its row, a delete removes the right
// entry, and a delete the module refuses keeps the row.

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "sim/DatacomModel.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomLists.h"
#include "src/panels/ethernet/EthernetToolsTab.h"
#include "tests/panels/ethernet/EthernetSimSupport.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace ethernet_tools_sim_test {

using T = CTabEthernetTools;
using P = CPopUpEthernetPingConfig;
using sui::test::Eventually;

// Runs the tab end to end: clicks on the page on one side, the simulator's own model on the other.
// Replies take time, so results are polled with PumpUntil before they are compared.
class EthernetToolsSimTest : public ethernet_test_support::DatacomSimFixture {
protected:
    void SetUp() override {
        for (int id : {355, 357}) {
            ethernet_page::RegisterDatacomTabClass(id, {});
        }
        ethernet_page::RegisterDatacomTabClass(
            T::IDD, [](CTabDatacom& owner, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
                return std::make_unique<T>(owner, host, data);
            });
        // The factory must be registered by now for the page to build the tab. The wrapper ends
        // SetUp if OpenPage fails, as an ASSERT inside it returns only from OpenPage itself.
        ASSERT_NO_FATAL_FAILURE(OpenPage(63, false, {11, 12}));
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[2]));
        ASSERT_NE(Tools(), nullptr);
    }
    void TearDown() override {
        // The page is closed while its tab's factory is still registered.
        ClosePage();
        ethernet_page::RegisterDatacomTabClass(T::IDD, {});
    }
    // Null if child 3 is of another class; SetUp checks this once for the helpers below.
    T* Tools() { return dynamic_cast<T*>(page->Child(3)); }
    // Returns once Apply is clicked, not when the module has the entry, so callers wait on
    // ModuleList. The port is the zero-based list index: 1 here appears as "2" in the results.
    void Add(const std::string& address, int port) {
        ASSERT_TRUE(test_support::ClickOnScreen(*Tools(), T::IDC_ADD));
        P* popup = Tools()->PingConfig();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(ui::test::SelectByUser(*popup, P::IDC_PORT, port));
        popup->SetDlgItemText(P::IDC_ADDRESS, address);
        popup->SetDlgItemText(P::IDC_PACKETS, "10");
        ASSERT_TRUE(test_support::ClickOnScreen(*popup, P::IDC_ACTIVATE));
        ASSERT_TRUE(test_support::ClickOnScreen(*popup, P::IDC_APPLY));
    }
    // The module's entries of a port, by index.
    std::set<int> ModuleList(int port) {
        // Indexes are copied out, so nothing refers to the model after WithModel returns, and the
        // set makes comparisons independent of the order in the model.
        std::set<int> indexes;
        WithModel([&](sim::DatacomModel& model) {
            for (const PING_CONFIG_ENTRY& entry : model.pingConfig[port]) {
                indexes.insert(entry.EntryIndex);
            }
        });
        return indexes;
    }
    std::string Cell(int row, int column) {
        return Tools()->Control<CListCtrl>(T::IDC_RESULTS).GetItemText(row, column);
    }
};

TEST_F(EthernetToolsSimTest, TwoDestinationsOnEachPort) {
    Add("192 . 168 . 001 . 001", 0);
    Add("192 . 168 . 002 . 001", 1);
    Add("192 . 168 . 001 . 002", 0);
    Add("192 . 168 . 002 . 002", 1);
    ASSERT_TRUE(PumpUntil([&] { return ModuleList(0).size() == 2 && ModuleList(1).size() == 2; }));
    // Both ports share one run of entry indexes. The four adds take 0, 1, 2 and 3 in turn, so
    // alternating ports leaves 0 and 2 on the first, 1 and 3 on the second.
    EXPECT_EQ(ModuleList(0), (std::set<int>{0, 2}));
    EXPECT_EQ(ModuleList(1), (std::set<int>{1, 3}));
    // Pinging: each destination gets its row, port 1's entries first in entry order by list.
    ASSERT_TRUE(test_support::ClickOnScreen(*Tools(), T::IDC_START_STOP));
    // The click alone does not prove that the test runs; the poll rereads the data layer until the
    // run state is 8.
    ASSERT_TRUE(PumpUntil([&] {
        TEST_CASE_CONFIG config{};
        uds.GetTestCaseConfig(config, 0);
        return config.test1Options == 8;
    }));
    target.PushPeriodic();
    // Row 3 is the last one expected, so its address is what the wait looks for.
    ASSERT_TRUE(PumpUntil([&] { return !Cell(3, 1).empty(); }));
    struct Row {
        const char* port;
        const char* address;
    };
    // Rows follow the entry index, which makes the ports alternate.
    const Row rows[] = {{"1", "192 . 168 . 001 . 001"},
                        {"2", "192 . 168 . 002 . 001"},
                        {"1", "192 . 168 . 001 . 002"},
                        {"2", "192 . 168 . 002 . 002"}};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Cell(row, 0), rows[row].port) << row;
        EXPECT_EQ(Cell(row, 1), rows[row].address) << row;
        EXPECT_EQ(Cell(row, 2), "2") << row;
        EXPECT_EQ(Cell(row, 5), "1") << row;
        // The loss column reads "<1" rather than "0" when there are replies and none are lost.
        EXPECT_EQ(Cell(row, 6), "<1") << row;
    }
    ui::test::SaveShot(page->Widget(), "datacom-ping-simulator");
    // Deleting the second row removes entry 1 from port 2's list only.
    Tools()->Destinations().SetSelectionMark(1);
    ASSERT_TRUE(test_support::ClickOnScreen(*Tools(), T::IDC_DELETE));
    // The wait comes first because the row and slot checks below depend on the module having
    // carried out the delete.
    ASSERT_TRUE(PumpUntil([&] { return ModuleList(1).size() == 1; }));
    EXPECT_EQ(ModuleList(1), (std::set<int>{3}));
    EXPECT_EQ(ModuleList(0), (std::set<int>{0, 2}));
    EXPECT_EQ(Tools()->Destinations().GetItemCount(), 3);
    // Bit n stands for entry n: with entry 1 gone, bits 0, 2 and 3 remain.
    EXPECT_EQ(Tools()->UsedEntries(), 0b1101);
    // A delete the module refuses keeps the row and the slot.
    WithModel([](sim::DatacomModel& model) { model.pingDeleteStatus = 2; });
    Tools()->Destinations().SetSelectionMark(0);
    ASSERT_TRUE(test_support::ClickOnScreen(*Tools(), T::IDC_DELETE));
    // A refusal changes nothing that could be waited for, so events are pumped and the old state
    // is checked again: three rows, the same slots, and entry 0 still in the module's list.
    Pump();
    EXPECT_EQ(Tools()->Destinations().GetItemCount(), 3);
    EXPECT_EQ(Tools()->UsedEntries(), 0b1101);
    EXPECT_EQ(ModuleList(0), (std::set<int>{0, 2}));
}

} // namespace ethernet_tools_sim_test
