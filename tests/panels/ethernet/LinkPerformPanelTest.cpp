// The link-performance panel on the offline data layer: summary, direction lists, frame sizes
// and their checks, the far end's addresses, the lock, and the detection pop-up.

#include "platform/ui/Color.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/ethernet/DetectRemoteDlg.h"
#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkSetupDialogs.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <string>
#include <vector>

namespace link_perform_panel_test {

using P = CEthernetLinkPerformDlg;

// Works on the panel that the page holds as child 1. The panel belongs to the page, so a reference
// from Panel() must not be used after page.reset(), and a test that loops over cases opens a new
// page for each.
class LinkPerformPanelTest : public ethernet_test_support::EthernetPageTest {
protected:
    // Dereferences the cast without a check, so it may be called only after Open has found the
    // panel.
    P& Panel() { return *dynamic_cast<P*>(page->Child(1)); }
    // The interface mode is set before the test type. A failed ASSERT in a helper leaves the
    // helper alone, not the test that called it.
    void Open(DWORD type, BYTE mode) {
        MakePage();
        SetInterface(mode);
        SetTypes(type);
        ASSERT_NE(dynamic_cast<P*>(page->Child(1)), nullptr);
    }
    std::vector<std::string> Directions() {
        auto& list = Panel().Control<CCustomComboBox>(P::IDC_DIRECTION);
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetCount(); ++i) {
            texts.push_back(list.GetLBText(i));
        }
        return texts;
    }
    // Setting the selection from code is not a user's choice, and in Win32 it sends no
    // notification. The command is therefore sent by hand, so that the panel reacts to the new
    // frame-size mode.
    void SelectMode(int mode) {
        Panel().Control<CCustomComboBox>(P::IDC_DISTRIBUTION).SetCurSel(mode);
        Panel().SendCommand(P::IDC_DISTRIBUTION, CBN_SELCHANGE);
    }
    bool Enabled(int id) { return Panel().GetDlgItem(id)->IsWindowEnabled() != FALSE; }
};

// Mode 0 is the one with a far-end test set, so it alone offers the address fields and Detect.
// Modes 1 and 2 swap in their own direction texts, and mode 3 leaves the list empty. The order of
// the entries matters as well, since the whole vector is compared.
TEST_F(LinkPerformPanelTest, TheDirectionListFollowsTheInterfaceMode) {
    struct Case {
        BYTE mode;
        std::vector<std::string> entries;
        bool addresses;
    };
    const Case cases[] = {
        {0,
         {"Unidirectional (Master-to-Slave)", "Unidirectional (Slave-to-Master)", "Bi-directional"},
         true},
        {1, {"Unidirectional (TX-to-RX)"}, false},
        {2, {"Unidirectional (Port 1 to Port 2)", "Unidirectional (Port 2 to Port 1)"}, false},
        {3, {}, false},
    };
    for (const Case& c : cases) {
        Open(61, c.mode);
        EXPECT_EQ(Directions(), c.entries) << int(c.mode);
        for (int id : {P::IDC_MAC, P::IDC_IP, P::IDC_SUBNET, P::IDC_DETECT}) {
            EXPECT_EQ(Enabled(id), c.addresses) << int(c.mode) << " " << id;
        }
        // Drops the page with its panel, so that the next mode starts from a newly filled list and
        // not from what this one left.
        page.reset();
    }
}

// Interface mode 0 is the same in all three cases; the port, speed and duplex texts follow the
// test type. Type 63 covers two ports and numbers its speeds and duplex modes by port.
TEST_F(LinkPerformPanelTest, TheSummaryShowsTheTestsPorts) {
    struct Case {
        DWORD type;
        const char* port;
        const char* speed;
        const char* duplex;
    };
    const Case cases[] = {
        {61, "10/100", "100 Mbps", "Full"},
        {62, "1000", "1000 Mbps", "Full"},
        {63, "10/100 and 1000", "#1: 100 Mbps  #2: 1000 Mbps", "#1: Full  #2: Full"},
    };
    for (const Case& c : cases) {
        Open(c.type, 0);
        EXPECT_EQ(Panel().GetDlgItemText(P::IDC_TYPE_VALUE), "Dual Test Sets") << c.type;
        EXPECT_EQ(Panel().GetDlgItemText(P::IDC_PORT_VALUE), c.port) << c.type;
        EXPECT_EQ(Panel().GetDlgItemText(P::IDC_SPEED_VALUE), c.speed) << c.type;
        EXPECT_EQ(Panel().GetDlgItemText(P::IDC_DUPLEX_VALUE), c.duplex) << c.type;
        page.reset();
    }
}

// The limits 64 and 1518 are themselves accepted, so the cases stand on both sides of each: 63 and
// 64, 1518 and 1519. Mode 1 has no size to type and passes without input. In the user list one bad
// entry, here the third, refuses the whole set.
TEST_F(LinkPerformPanelTest, FrameSizesAreCheckedBeforeATestStarts) {
    struct Case {
        const char* what;
        int mode;
        std::vector<std::string> sizes; // mode 0: the constant; mode 2: the seven
        bool accepted;
        int focus; // the edit that gets the focus when refused
    };
    const Case cases[] = {
        {"63 refused", 0, {"0063"}, false, P::IDC_CONSTANT},
        {"1519 refused", 0, {"1519"}, false, P::IDC_CONSTANT},
        {"64 kept", 0, {"0064"}, true, 0},
        {"1518 kept", 0, {"1518"}, true, 0},
        {"RFC 2544", 1, {}, true, 0},
        {"user list with 0000",
         2,
         {"0064", "0128", "0000", "0512", "1024", "1280", "1518"},
         false,
         1829},
        {"user list", 2, {"0064", "0128", "0256", "0512", "1024", "1280", "1518"}, true, 0},
    };
    for (const Case& c : cases) {
        Open(61, 0);
        // The mode comes before the sizes, because it decides which edits CollectSettings reads:
        // the constant in mode 0, the seven sizes in mode 2.
        SelectMode(c.mode);
        if (c.mode == 0) {
            Panel().SetDlgItemText(P::IDC_CONSTANT, c.sizes[0]);
        } else if (c.mode == 2) {
            for (std::size_t i = 0; i < 7; ++i) {
                Panel().SetDlgItemText(P::IDC_SIZES[i], c.sizes[i]);
            }
        }
        // Opening the panel and choosing a mode may have left messages; from here on the list
        // holds what CollectSettings reports.
        window.messages.clear();
        EXPECT_EQ(Panel().CollectSettings() != FALSE, c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(window.messages.empty()) << c.what;
            EXPECT_EQ(Panel().LinkPerform().FrameSizeMode, static_cast<DWORD>(c.mode)) << c.what;
            if (c.mode != 0) {
                // Seven sizes checked and stored: the test runs seven.
                EXPECT_EQ(Panel().LinkPerform().FrameSizeCount, 7u) << c.what;
            }
        } else {
            // A refusal must speak exactly once, even if several sizes were wrong. The count is an
            // ASSERT because the next lines read element 0.
            ASSERT_EQ(window.messages.size(), 1u) << c.what;
            EXPECT_EQ(window.messages[0].first,
                      "\n Value of packet size should be between (64,1518).");
            EXPECT_EQ(window.messages[0].second, 0x10u);
            // A widget that is not on screen cannot take the focus, so the check counts only while
            // the panel is visible.
            EXPECT_TRUE(Panel().GetDlgItem(c.focus)->HasFocus() || !Panel().IsWindowVisible())
                << c.what;
        }
        page.reset();
    }
}

TEST_F(LinkPerformPanelTest, AddressesAreCheckedAndStoredInDualTestSetsOnly) {
    struct Case {
        const char* what;
        BYTE mode;
        const char* ip;
        bool accepted;
        DWORD stored;
    };
    const Case cases[] = {
        {"a good address", 0, "010 . 001 . 002 . 003", true, 0x0A010203},
        {"an octet of 256", 0, "256 . 001 . 002 . 003", false, 0},
        {"single-port loopback reads no address", 1, "256 . 001 . 002 . 003", true, 0},
    };
    for (const Case& c : cases) {
        Open(61, c.mode);
        // Frame-size mode 1 needs no typed sizes, so a refusal in this test can come from the
        // addresses alone.
        SelectMode(1);
        Panel().SetDlgItemText(P::IDC_MAC, "00.1A.2B.3C.4D.5E");
        Panel().SetDlgItemText(P::IDC_IP, c.ip);
        Panel().SetDlgItemText(P::IDC_SUBNET, "255 . 255 . 255 . 000");
        Panel().SetDlgItemText(P::IDC_GATEWAY, "000 . 000 . 000 . 000");
        window.messages.clear();
        EXPECT_EQ(Panel().CollectSettings() != FALSE, c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(Panel().LinkPerform().DestinationIp, c.stored) << c.what;
        } else {
            ASSERT_EQ(window.messages.size(), 1u) << c.what;
            EXPECT_EQ(window.messages[0].first, "\n IP parameters should be between (0,255).");
        }
        // Mode 1 stores no address, so the MAC and mask are compared for the accepted dual-set
        // case alone. The MAC was typed with dots, and its second pair, 1A, must land in byte 1.
        if (c.mode == 0 && c.accepted) {
            EXPECT_EQ(Panel().LinkPerform().DestinationMac[1], 0x1A);
            EXPECT_EQ(Panel().LinkPerform().DestinationSubnetMask, 0xFFFFFF00u);
        }
        page.reset();
    }
}

// Latency is measured in one direction, so choosing it moves the list from entry 2 to entry 0 and
// disables it. Going back to throughput enables the list again. Along with this, the setup dialog
// of the chosen test is shown and the previous one hidden.
TEST_F(LinkPerformPanelTest, LatencyTakesTheFirstDirectionAndLocksTheList) {
    Open(61, 0);
    Panel().Control<CCustomComboBox>(P::IDC_DIRECTION).SetCurSel(2);
    EXPECT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_LATENCY));
    EXPECT_EQ(Panel().SelectedTest(), 3);
    EXPECT_EQ(Panel().Control<CCustomComboBox>(P::IDC_DIRECTION).GetCurSel(), 0);
    EXPECT_FALSE(Enabled(P::IDC_DIRECTION));
    EXPECT_TRUE(Panel().SetupDialog(3)->IsWindowVisible());
    EXPECT_FALSE(Panel().SetupDialog(0)->IsWindowVisible());
    EXPECT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_THROUGHPUT));
    EXPECT_TRUE(Enabled(P::IDC_DIRECTION));
    EXPECT_TRUE(Panel().SetupDialog(0)->IsWindowVisible());
}

// Three separate states lock two separate groups. A running link test locks the entries but leaves
// the test buttons; an answer to another set locks both; the run state locks the buttons alone.
// IDC_GATEWAY is checked beside the distribution list to show that the address fields go with the
// entries.
TEST_F(LinkPerformPanelTest, ThePanelLocksWhileATestRunsOrTheUnitAnswersAnother) {
    struct Case {
        const char* what;
        BYTE running;
        BYTE remoteAllowed;
        DWORD runState;
        bool buttons;
        bool distribution;
    };
    const Case cases[] = {
        {"idle", 0, 0, 0, true, true},
        {"a link test runs", 1, 0, 0, true, false},
        {"the unit answers another set", 0, 2, 0, false, false},
        // The test buttons lock; the entries follow only the link test and the remote side.
        {"the test runs", 0, 0, 7, false, true},
    };
    for (const Case& c : cases) {
        Open(61, 0);
        // Open has already set the interface and types with their defaults; these two calls repeat
        // them with the case's remote side and run state.
        SetInterface(0, c.remoteAllowed);
        SetTypes(61, 0, c.runState);
        // This is a copy. The change reaches the panel by way of the data layer: it is stored
        // first and then announced with item 41, because a notice sent before the store would find
        // the old state.
        LINK_PERFORM link = Panel().LinkPerform();
        link.LinkTestRunning = c.running;
        uds.SetLinkPerform(link);
        Deliver(41);
        EXPECT_EQ(Enabled(P::IDC_THROUGHPUT), c.buttons) << c.what;
        EXPECT_EQ(Enabled(P::IDC_DISTRIBUTION), c.distribution) << c.what;
        EXPECT_EQ(Enabled(P::IDC_GATEWAY), c.distribution) << c.what;
        page.reset();
    }
}

// The detection dialog takes its five captions from its bilingual table.
TEST_F(LinkPerformPanelTest, TheDetectionDialogsCaptionsFollowTheLanguage) {
    // The language is set before the panel and its dialog are built, since the captions are chosen
    // then.
    g_nLanguage = 1;
    Open(61, 0);
    EXPECT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_DETECT));
    CDetectRemote* detect = Panel().DetectDialog();
    ASSERT_NE(detect, nullptr);
    EXPECT_EQ(detect->GetDlgItemText(1808), "Destination d'émission");
    EXPECT_EQ(detect->GetDlgItemText(1807), "Test set détecté");
    EXPECT_EQ(detect->GetDlgItemText(CDetectRemote::IDC_DETECT), "Détecter");
    EXPECT_EQ(detect->GetDlgItemText(CDetectRemote::IDC_SELECT), "Sélectionner");
    EXPECT_EQ(detect->GetDlgItemText(CDetectRemote::IDC_BACK), "Revenir");
    // The language is a global that outlives the fixture; a value left at 1 would turn the texts
    // of later tests into French.
    g_nLanguage = 0;
}

// The detection dialog is a pop-up without a caption bar; its list writes black on the dialog
// colour, with grid lines.
TEST_F(LinkPerformPanelTest, TheDetectionListIsGriddedOnTheDialogColour) {
    Open(61, 0);
    EXPECT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_DETECT));
    CDetectRemote* detect = Panel().DetectDialog();
    ASSERT_NE(detect, nullptr);
    EXPECT_TRUE(detect->Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(detect->Widget()->windowTitle(), "");
    auto& list = detect->Control<CListCtrl>(CDetectRemote::IDC_LIST);
    EXPECT_TRUE(list.GetGridLines());
    const QPalette palette = list.Widget()->palette();
    // The number is a COLORREF, whose lowest byte is red: red 0xBE, green 0xC9, blue 0xDA.
    // ToQColor puts the bytes in Qt's order.
    EXPECT_EQ(palette.color(QPalette::Base), ui::ToQColor(0xDAC9BE));
    EXPECT_EQ(palette.color(QPalette::Text), QColor(Qt::black));
}

// Walks through one whole detection: open, receive two answers, try Select without a row, choose
// one, then open again and leave with Back. While the dialog is up the page is disabled and page
// switching is off; closing it must restore both, or the operator would be stuck on a dead page.
TEST_F(LinkPerformPanelTest, DetectionOpensOnceAndHandsBackTheChosenSet) {
    Open(61, 0);
    EXPECT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_DETECT));
    CDetectRemote* detect = Panel().DetectDialog();
    ASSERT_NE(detect, nullptr);
    EXPECT_TRUE(window.Holds(CDetectRemote::IDD));
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_EQ(window.PageSwitching(), 0);
    EXPECT_EQ(detect->GetDlgItemText(CDetectRemote::IDC_BROADCAST), "192 . 168 . 001 . 255");
    EXPECT_EQ(detect->PortIndex(), 0);
    REMOTE_RUDIVUV_INFO first{};
    const BYTE mac[6] = {0, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::memcpy(first.MacAddress, mac, 6);
    first.IpAddress = 0xC0A80107;
    first.SubnetMask = 0xFFFFFF00;
    // The text is exactly 40 characters long, so this copies no terminating zero. The list must
    // still show all 40 and nothing after them.
    std::memcpy(first.Company, "Rokenta Test Lab Forty Characters Long!!", 40);
    REMOTE_RUDIVUV_INFO again = first;
    // The second answer has the same IP address and another MAC. It must not add a row, so the
    // list is expected to hold one entry after both calls.
    again.MacAddress[5] = 0x99;
    detect->AddRemote(first);
    detect->AddRemote(again);
    auto& list = detect->Control<CListCtrl>(CDetectRemote::IDC_LIST);
    ASSERT_EQ(list.GetItemCount(), 1);
    // The list pads an octet with blanks, while the panel's IP field further down gets the same
    // address padded with zeros.
    EXPECT_EQ(list.GetItemText(0, 0), "192.168.  1.  7");
    EXPECT_EQ(list.GetItemText(0, 2), "Rokenta Test Lab Forty Characters Long!!");
    // Select with no row stays open.
    EXPECT_TRUE(test_support::ClickOnScreen(*detect, CDetectRemote::IDC_SELECT));
    // The same pointer shows that the dialog stayed open and was not closed and opened anew.
    ASSERT_EQ(Panel().DetectDialog(), detect);
    list.SetSelectionMark(0);
    EXPECT_TRUE(test_support::ClickOnScreen(*detect, CDetectRemote::IDC_SELECT));
    EXPECT_EQ(Panel().DetectDialog(), nullptr);
    EXPECT_FALSE(window.Holds(CDetectRemote::IDD));
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(window.PageSwitching(), 1);
    // The chosen row's MAC is written with colons and byte 5 is 55, so it is the first answer that
    // was kept, not the one ending in 99.
    EXPECT_EQ(Panel().GetDlgItemText(P::IDC_MAC), "00:11:22:33:44:55");
    EXPECT_EQ(Panel().GetDlgItemText(P::IDC_IP), "192 . 168 . 001 . 007");
    // Item 44 while closed is not kept: the next detection starts empty.
    Deliver(44);
    EXPECT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_DETECT));
    ASSERT_NE(Panel().DetectDialog(), nullptr);
    EXPECT_EQ(Panel().DetectDialog()->Control<CListCtrl>(CDetectRemote::IDC_LIST).GetItemCount(),
              0);
    panel_test_support::ExpectTidyDialog(*Panel().DetectDialog(), "detection");
    EXPECT_TRUE(test_support::ClickOnScreen(*Panel().DetectDialog(), CDetectRemote::IDC_BACK));
    EXPECT_EQ(Panel().DetectDialog(), nullptr);
}

// The detection dialog's two labels and three buttons read their bilingual table.
TEST_F(LinkPerformPanelTest, TheDetectionDialogTakesItsCaptionsInTheLanguage) {
    struct Case {
        int language;
        const char* texts[5];
    };
    const Case cases[] = {
        {0, {"Broadcast destination", "Remote test set detected", "Detect", "Select", "Back"}},
        {1, {"Destination d'émission", "Test set détecté", "Détecter", "Sélectionner", "Revenir"}}};
    // In the order of Case::texts, because the loop pairs the two arrays by index.
    const int ids[] = {1808, 1807, CDetectRemote::IDC_DETECT, CDetectRemote::IDC_SELECT,
                       CDetectRemote::IDC_BACK};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        Open(61, 0);
        ASSERT_TRUE(test_support::ClickOnScreen(Panel(), P::IDC_DETECT));
        CDetectRemote* detect = Panel().DetectDialog();
        ASSERT_NE(detect, nullptr);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(detect->GetDlgItemText(ids[i]), c.texts[i]) << ids[i];
        }
        // The layout is checked in each language, since the French texts differ in length and
        // could be cut off or overlap where the English ones fit.
        panel_test_support::ExpectTidyDialog(*detect, "detection " + std::to_string(c.language));
        ASSERT_TRUE(test_support::ClickOnScreen(*detect, CDetectRemote::IDC_BACK));
        page.reset();
    }
    g_nLanguage = 0;
}

// Follows the keyboard through the recorded calls: one entry in keyboards for each one opened, one
// in destroyed for each one closed. The count staying at 1 after the move to the subnet field
// shows that the first keyboard was kept rather than replaced.
TEST_F(LinkPerformPanelTest, TheElevenFieldsBringTheHexadecimalKeyboard) {
    Open(61, 0);
    // The main window stands at (1000, 2000): the keyboard goes to its left + 230, top + 75.
    ASSERT_TRUE(ui::test::FocusControl(Panel(), P::IDC_IP));
    ASSERT_EQ(window.keyboards.size(), 1u);
    EXPECT_EQ(window.keyboards[0].kind, 2);
    EXPECT_EQ(window.keyboards[0].x, 1230);
    EXPECT_EQ(window.keyboards[0].y, 2075);
    // Another of the eleven fields keeps it; a list of the panel closes it.
    ASSERT_TRUE(ui::test::FocusControl(Panel(), P::IDC_SUBNET));
    EXPECT_EQ(window.keyboards.size(), 1u);
    EXPECT_TRUE(window.destroyed.empty());
    ASSERT_TRUE(ui::test::FocusControl(Panel(), P::IDC_DISTRIBUTION));
    // The kind that was opened is the kind that is closed, and the window then has no keyboard on
    // record.
    EXPECT_EQ(window.destroyed, std::vector<int>{2});
    EXPECT_EQ(window.keyboard, 0);
}

} // namespace link_perform_panel_test
