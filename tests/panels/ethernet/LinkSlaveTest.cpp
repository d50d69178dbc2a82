// The slave panel: the switch by test type, mode and run state, and the log of the module's
// messages.

#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/panels/ethernet/LinkSlaveDlg.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>

#include <string>
#include <vector>

namespace link_slave_test {

using S = CEthernetLinkSlaveDlg;

class LinkSlaveTest : public ethernet_test_support::EthernetPageTest {
protected:
    S& Slave() { return *dynamic_cast<S*>(page->Child(2)); }
    CListBox& Log() { return Slave().Control<CListBox>(S::IDC_LOG); }
};

TEST_F(LinkSlaveTest, TheSwitchIsOfferedToASinglePortLinkTestWithDualTestSets) {
    struct Case {
        const char* what;
        DWORD type;
        BYTE mode;
        BYTE remoteAllowed;
        BYTE running;
        DWORD runState;
        bool enabled;
        long down;
    };
    const Case cases[] = {
        {"port 1, dual test sets", 61, 0, 0, 0, 0, true, 0},
        {"port 2, remote tests allowed", 62, 0, 2, 0, 0, true, 1},
        {"both ports", 63, 0, 0, 0, 0, false, 0},
        {"single-port loopback shows the state", 61, 1, 2, 0, 0, false, 1},
        {"dual ports", 61, 2, 0, 0, 0, false, 0},
        {"a link test runs", 61, 0, 0, 1, 0, false, 0},
        {"the test runs", 61, 0, 0, 0, 7, false, 0},
    };
    for (const Case& c : cases) {
        MakePage();
        SetInterface(c.mode, c.remoteAllowed);
        LINK_PERFORM link{};
        uds.GetLinkPerform(link);
        link.size = 190;
        link.LinkTestRunning = c.running;
        uds.SetLinkPerform(link);
        SetTypes(c.type, 0, c.runState);
        Deliver(41);
        auto& button = Slave().Control<CTvkBttn>(S::IDC_SWITCH);
        EXPECT_EQ(button.IsWindowEnabled() != FALSE, c.enabled) << c.what;
        if (c.enabled || c.mode != 0) {
            EXPECT_EQ(button.GetValue(), c.down) << c.what;
        }
        page.reset();
    }
}

TEST_F(LinkSlaveTest, TheSwitchWritesTheRemoteTestFlag) {
    MakePage();
    SetInterface(0);
    SetTypes(61);
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[1]));
    ASSERT_TRUE(test_support::ClickOnScreen(Slave(), S::IDC_SWITCH));
    INTERFACE_SETUP setup{};
    uds.GetInterfaceSetup(setup);
    EXPECT_EQ(setup.RemoteTestAllowed, 2);
    ASSERT_TRUE(test_support::ClickOnScreen(Slave(), S::IDC_SWITCH));
    uds.GetInterfaceSetup(setup);
    EXPECT_EQ(setup.RemoteTestAllowed, 0);
}

TEST(LinkSlaveLineTest, EachSummaryKindHasItsLine) {
    struct Case {
        DWORD kind;
        BYTE testKind;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "Received detection message from test set at IP = 10.1.2.3"},
        {1, 0, "Received test parameter setting from test set at IP = 10.1.2.3"},
        {2, 0, "Returning test result message to test set at IP = 10.1.2.3"},
        {3, 1, "Executing test with packets of 64 bytes and at 5000 bits/s"},
        {3, 3, "Executing test with packets of 64 bytes and at 5000 bits/s"},
        {3, 2, "Executing test with packets of 64 bytes and at 5000 packets"},
        {3, 4, ""},
        {4, 0, "ERROR - bad code"},
        {5, 0, "ERROR - bad code"},
    };
    for (const Case& c : cases) {
        LINK_SUMMARY summary{};
        summary.MessageKind = c.kind;
        summary.TestKind = c.testKind;
        summary.PacketSize = 64;
        summary.RateOrCount = 5000;
        summary.MasterAddress = 0x0A010203;
        EXPECT_EQ(S::SummaryLine(summary), c.line) << c.kind << " " << int(c.testKind);
    }
}

TEST_F(LinkSlaveTest, TheLogKeeps200LinesWithBlankLinesAroundDetectionsAndResults) {
    MakePage();
    SetTypes(61);
    LINK_SUMMARY detection{};
    detection.MessageKind = 0;
    Slave().AppendSummary(detection);
    EXPECT_EQ(Log().GetCount(), 3);
    EXPECT_EQ(Log().GetText(0), "");
    EXPECT_EQ(Log().GetText(2), "");
    LINK_SUMMARY result{};
    result.MessageKind = 2;
    Slave().AppendSummary(result);
    EXPECT_EQ(Log().GetCount(), 5);
    LINK_SUMMARY executing{};
    executing.MessageKind = 3;
    executing.TestKind = 2;
    for (int i = 0; i < 200; ++i) {
        executing.PacketSize = static_cast<DWORD>(i);
        Slave().AppendSummary(executing);
    }
    EXPECT_EQ(Log().GetCount(), 200);
    EXPECT_EQ(Log().GetText(0), "Executing test with packets of 0 bytes and at 0 packets");
    EXPECT_EQ(Log().GetText(199), "Executing test with packets of 199 bytes and at 0 packets");
    // With auto-scroll up the view stays where it was.
    auto* list = dynamic_cast<QListWidget*>(Log().Widget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    Slave().Control<CTvkBttn>(S::IDC_AUTO_SCROLL).SetValue(1);
    Slave().AppendSummary(executing);
    EXPECT_EQ(Slave().TopIndex(), 200 - S::kVisibleLines);
    EXPECT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[1]) ||
                page->CurrentTab() != 2);
}

TEST_F(LinkSlaveTest, AnItem51AddsTheCachedSummary) {
    MakePage();
    SetTypes(61);
    LINK_SUMMARY summary{};
    summary.size = 23;
    summary.MessageKind = 5;
    BYTE wire[23] = {};
    std::memcpy(wire, &summary, sizeof wire);
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 51, wire, sizeof wire);
    Deliver(51);
    ASSERT_GE(Log().GetCount(), 1);
    EXPECT_EQ(Log().GetText(Log().GetCount() - 1), "ERROR - bad code");
    ui::test::SaveShot(Slave().Widget(), "datacom-slave-log");
}

} // namespace link_slave_test
