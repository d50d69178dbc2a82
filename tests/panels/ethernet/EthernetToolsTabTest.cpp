// The ping tab and its pop-up: destinations added, edited and deleted through the pop-up and the
// module's list, the address refused above 255, the statistics rows with their texts, and
// Start/Stop by the test case.

#include "src/panels/ethernet/EthernetToolsTab.h"

#include "platform/ui/Color.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/controls/CustomLists.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace ethernet_tools_tab_test {

using T = CTabEthernetTools;
using P = CPopUpEthernetPingConfig;

class EthernetToolsTabTest : public ethernet_test_support::StatTabPageTest {
protected:
    void SetUp() override {
        StatTabPageTest::SetUp();
        ethernet_page::RegisterDatacomTabClass(
            T::IDD, [](CTabDatacom& owner, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
                return std::make_unique<T>(owner, host, data);
            });
    }
    void TearDown() override {
        StatTabPageTest::TearDown();
        ethernet_page::RegisterDatacomTabClass(T::IDD, {});
    }
    T& Tools() { return *dynamic_cast<T*>(page->Child(3)); }
    void Open(DWORD type, DWORD runState = 0) {
        SetTypes(0);
        MakePage();
        SetTypes(type, 0, runState);
        ASSERT_NE(dynamic_cast<T*>(page->Child(3)), nullptr);
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[2]));
        ASSERT_EQ(page->CurrentTab(), 3);
    }
    // Add, fill the pop-up, Apply.
    void AddDestination(const std::string& address) {
        ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_ADD));
        P* popup = Tools().PingConfig();
        ASSERT_NE(popup, nullptr);
        popup->SetDlgItemText(P::IDC_ADDRESS, address);
        popup->SetDlgItemText(P::IDC_PACKETS, "5");
        popup->SetDlgItemText(P::IDC_SIZE, "64");
        popup->SetDlgItemText(P::IDC_TIMEOUT, "1000");
        ASSERT_TRUE(test_support::ClickOnScreen(*popup, P::IDC_APPLY));
    }
    std::array<PING_CONFIG_ENTRY, 10> Entries() {
        std::array<PING_CONFIG_ENTRY, 10> entries{};
        uds.GetPingConfig(entries.data(), 10);
        return entries;
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        CCustomList& list = Tools().Destinations();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            rows.push_back(list.GetItemText(row, 0));
        }
        return rows;
    }
    // One statistics entry as the module reports it.
    void PushStat(BYTE index, BYTE port, DWORD address, DWORD replies, DWORD lost, DWORD min = 0,
                  DWORD avg = 0, DWORD max = 0) {
        PING_STAT_ENTRY entry{};
        entry.version = 1;
        entry.size = 35;
        entry.EntryIndex = index;
        entry.Port = port;
        entry.DestinationIp = address;
        entry.Replies = replies;
        entry.Lost = lost;
        entry.Minimum = min;
        entry.Average = avg;
        entry.Maximum = max;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 125, &entry, sizeof entry);
    }
    std::string Cell(int row, int column) {
        return Tools().Control<CListCtrl>(T::IDC_RESULTS).GetItemText(row, column);
    }
};

TEST_F(EthernetToolsTabTest, DestinationsThroughThePopUp) {
    Open(63);
    // Apply on a new entry left at 0 stores nothing and adds no row.
    AddDestination("000 . 000 . 000 . 000");
    EXPECT_EQ(Tools().PingConfig(), nullptr);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Tools().UsedEntries(), 0);
    // A group above 255 is refused with the message; nothing stored, the pop-up stays.
    AddDestination("256 . 001 . 001 . 001");
    ASSERT_NE(Tools().PingConfig(), nullptr);
    ASSERT_FALSE(window.messages.empty());
    EXPECT_EQ(window.messages.back().first, P::kAddressMessage);
    EXPECT_EQ(window.messages.back().second, 0x10u);
    EXPECT_EQ(Entries()[0].DestinationIp, 0u);
    // While it is open the tab is disabled and page switching off.
    EXPECT_FALSE(Tools().IsWindowEnabled());
    EXPECT_TRUE(window.Holds(P::IDD));
    ui::test::SaveShot(Tools().PingConfig()->Widget(), "datacom-ping-popup");
    panel_test_support::ExpectTidyDialog(*Tools().PingConfig(), "ping pop-up");
    ASSERT_TRUE(test_support::ClickOnScreen(*Tools().PingConfig(), P::IDC_CLOSE));
    EXPECT_EQ(Tools().PingConfig(), nullptr);
    EXPECT_TRUE(Tools().IsWindowEnabled());
    EXPECT_FALSE(window.Holds(P::IDD));
    // Ten destinations; the eleventh Add opens nothing.
    for (int i = 0; i < 10; ++i) {
        AddDestination("010 . 000 . 000 . 0" + std::to_string(10 + i));
    }
    EXPECT_EQ(Tools().UsedEntries(), 0x3FF);
    ASSERT_EQ(Rows().size(), 10u);
    EXPECT_EQ(Rows()[0], "010 . 000 . 000 . 010");
    const PING_CONFIG_ENTRY first = Entries()[0];
    EXPECT_EQ(first.DestinationIp, 0x0A00000Au);
    EXPECT_EQ(first.PacketCount, 5u);
    EXPECT_EQ(first.PacketSize, 64);
    EXPECT_EQ(first.Timeout, 1000u);
    EXPECT_EQ(first.EntryIndex, 0);
    ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_ADD));
    EXPECT_EQ(Tools().PingConfig(), nullptr);
    // Edit row 2: the pop-up shows the entry; the row and the entry take the new address.
    Tools().Destinations().SetSelectionMark(2);
    ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_EDIT));
    P* popup = Tools().PingConfig();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsNewEntry());
    EXPECT_EQ(popup->GetDlgItemText(P::IDC_ADDRESS), "010 . 000 . 000 . 012");
    popup->SetDlgItemText(P::IDC_ADDRESS, "172 . 016 . 000 . 001");
    ASSERT_TRUE(test_support::ClickOnScreen(*popup, P::IDC_APPLY));
    EXPECT_EQ(Rows()[2], "172 . 016 . 000 . 001");
    EXPECT_EQ(Entries()[2].DestinationIp, 0xAC100001u);
    // Delete row 0: the row goes, its slot is free and the next Add takes it.
    Tools().Destinations().SetSelectionMark(0);
    ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_DELETE));
    ASSERT_EQ(Rows().size(), 9u);
    EXPECT_EQ(Rows()[0], "010 . 000 . 000 . 011");
    EXPECT_EQ(Tools().UsedEntries(), 0x3FE);
    ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_ADD));
    ASSERT_NE(Tools().PingConfig(), nullptr);
    EXPECT_EQ(Tools().PingConfig()->Index(), 0);
    ui::test::SaveShot(page->Widget(), "datacom-ping-tab-with-popup");
    ASSERT_TRUE(test_support::ClickOnScreen(*Tools().PingConfig(), P::IDC_CLOSE));
    // Shown again, the list is the module's.
    Tools().ShowWindow(SW_HIDE);
    Tools().ShowWindow(SW_SHOW);
    EXPECT_EQ(Rows().size(), 9u);
    EXPECT_EQ(Tools().UsedEntries(), 0x3FE);
}

TEST_F(EthernetToolsTabTest, TheStatisticsRows) {
    Open(61);
    PushStat(0, 0, 0xC0A80101, 0, 0);
    PushStat(1, 1, 0xC0A80102, 10, 0, 1, 2, 3);
    PushStat(2, 0, 0xC0A80103, 3, 1, 4, 5, 6);
    PushStat(3, 0, 0xC0A80104, 0xFFFFFFFFu, 0xFFFFFFFFu, 7, 8, 9);
    Deliver(125);
    struct Case {
        int row;
        std::array<const char*, 7> cells;
    };
    const Case cases[] = {
        {0, {"1", "192 . 168 . 001 . 001", "n/a", "n/a", "n/a", "0", "0"}},
        {1, {"2", "192 . 168 . 001 . 002", "1", "2", "3", "10", "<1"}},
        {2, {"1", "192 . 168 . 001 . 003", "4", "5", "6", "3", "25"}},
        // Counts near the top of 32 bits: the loss is still half.
        {3, {"1", "192 . 168 . 001 . 004", "7", "8", "9", "4294967295", "50"}},
    };
    for (const Case& c : cases) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(Cell(c.row, column), c.cells[static_cast<std::size_t>(column)])
                << c.row << " " << column;
        }
    }
    ui::test::SaveShot(page->Widget(), "datacom-ping-statistics");
    // Entry 0 deleted with entry 1 present: entry 1 moves to row 0; rows after the last are
    // emptied.
    PushStat(0, 0, 0, 0, 0);
    PushStat(2, 0, 0, 0, 0);
    PushStat(3, 0, 0, 0, 0);
    Deliver(125);
    EXPECT_EQ(Cell(0, 1), "192 . 168 . 001 . 002");
    EXPECT_EQ(Cell(0, 6), "<1");
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(Cell(1, column), "") << column;
        EXPECT_EQ(Cell(3, column), "") << column;
    }
}

// The results list: black text on the page colour, grid lines, seven centred columns of 90
// pixels; the tab's own static (the timer) sits on the field colour.
TEST_F(EthernetToolsTabTest, TheResultsListAndTheTabTakeTheirColours) {
    Open(61);
    auto& results = Tools().Control<CListCtrl>(T::IDC_RESULTS);
    EXPECT_TRUE(results.GetGridLines());
    const QPalette palette = results.Widget()->palette();
    EXPECT_EQ(palette.color(QPalette::Base), ui::ToQColor(0xDAC9BE));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
    ASSERT_EQ(results.GetColumnCount(), 7);
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(results.GetColumnFormat(column), CListCtrl::kColumnCentre) << column;
    }
    const QWidget* timer = Tools().GetDlgItem(T::IDC_TIMER)->Widget();
    EXPECT_TRUE(timer->autoFillBackground());
    EXPECT_EQ(timer->palette().color(QPalette::Window), ui::ToQColor(0xFAFAFA));
}

TEST_F(EthernetToolsTabTest, StartStopByTheTestCase) {
    Open(61, 7);
    // A link test runs (state 7): Start/Stop is disabled.
    EXPECT_FALSE(Tools().GetDlgItem(T::IDC_START_STOP)->IsWindowEnabled());
    SetTypes(61, 0, 0);
    EXPECT_TRUE(Tools().GetDlgItem(T::IDC_START_STOP)->IsWindowEnabled());
    PushStat(0, 0, 0xC0A80101, 4, 0);
    Deliver(125);
    ASSERT_EQ(Cell(0, 5), "4");
    ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_START_STOP));
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 1);
    EXPECT_EQ(config.test1Options, 8u);
    // The rows and the cached statistics are cleared.
    EXPECT_EQ(Cell(0, 5), "");
    Deliver(125);
    EXPECT_EQ(Cell(0, 1), "");
    Deliver(38);
    EXPECT_NE(Tools().Control<CTvkBttn>(T::IDC_START_STOP).GetValue(), 0);
    ASSERT_TRUE(test_support::ClickOnScreen(Tools(), T::IDC_START_STOP));
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 0);
    EXPECT_EQ(config.test1Options, 0u);
}

// The program started while a stopped link test has run 50 s: the tab, made from the test case
// the data layer holds, reads the test's time before any test-case change arrives.
TEST_F(EthernetToolsTabTest, ATabMadeForARunTestShowsItsTimerAtOnce) {
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    config.size = 98;
    config.test1Type = 61;
    config.test1TimeMs = 50000;
    uds.SetTestCaseConfig(config);
    MakePage();
    ASSERT_NE(dynamic_cast<T*>(page->Child(3)), nullptr);
    EXPECT_EQ(Tools().GetDlgItemText(T::IDC_TIMER), "0d:00:00:50");
}

TEST_F(EthernetToolsTabTest, LayoutInBothLanguages) {
    for (int language : {0, 1}) {
        g_nLanguage = language;
        Open(63);
        panel_test_support::ExpectTidyDialog(Tools(), "tools tab");
        ui::test::SaveShot(page->Widget(), "datacom-tools-" + std::to_string(language));
        page.reset();
    }
}

} // namespace ethernet_tools_tab_test
