// The traffic tab: its port list by the link test's type, the records it edits and sends, the
// burst time shown for bursts only, the packet-size and burst-time limits, Start/Stop by the test
// case and the link tests, the destination stored on Apply, and the tab that serves no test.

#include "src/panels/ethernet/EthernetTrafficTab.h"

#include "platform/ui/Font.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/EditFields.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panel_base/PanelTestHelpers.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QWidget>
#include <QWindow>

#include <string>
#include <vector>

namespace ethernet_traffic_tab_test {

using T = CTabEthernetTraffic;
using panel_test_support::ComboItems;

class EthernetTrafficTabTest : public ethernet_test_support::StatTabPageTest {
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
    T& Traffic() { return *dynamic_cast<T*>(page->Child(4)); }
    void Open(DWORD type) {
        SetTypes(0);
        MakePage();
        SetTypes(type);
        ASSERT_NE(dynamic_cast<T*>(page->Child(4)), nullptr);
        ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[3]));
        ASSERT_EQ(page->CurrentTab(), 4);
    }
    TRAFFIC_GEN Stored(int port) {
        TRAFFIC_GEN record{};
        uds.GetTrafficGen(static_cast<DWORD>(port), record);
        return record;
    }
    TRAFFIC_PROTOCOL_IP_CONFIG StoredProtocol(int port) {
        TRAFFIC_PROTOCOL_IP_CONFIG record{};
        record.Port = static_cast<BYTE>(port);
        uds.GetTrafficProtocolIpConfig(record);
        return record;
    }
    void Type(int id, const std::string& text) {
        Traffic().SetDlgItemText(id, "");
        ASSERT_TRUE(ui::test::FocusControl(Traffic(), id));
        ASSERT_TRUE(ui::test::TypeText(Traffic(), id, text));
    }
    bool Visible(int id) { return Traffic().GetDlgItem(id)->IsWindowVisible(); }
    bool Enabled(int id) { return Traffic().GetDlgItem(id)->IsWindowEnabled(); }
    bool Down(int id) { return Traffic().Control<CTvkBttn>(id).GetValue() != 0; }
};

TEST_F(EthernetTrafficTabTest, ThePortListFollowsTheLinkTestsType) {
    struct Case {
        DWORD type;
        std::vector<std::string> ports;
        int portIndex;
    };
    const Case cases[] = {
        {61, {"Port 1"}, 0},
        {62, {"Port 2"}, 1},
        {63, {"Port 1", "Port 2"}, 0},
    };
    for (const Case& c : cases) {
        Open(c.type);
        EXPECT_EQ(ComboItems(Traffic(), T::IDC_PORT), c.ports) << c.type;
        EXPECT_EQ(Traffic().PortIndex(), c.portIndex) << c.type;
        EXPECT_EQ(ComboItems(Traffic(), T::IDC_STREAM), (std::vector<std::string>{"Stream 1"}));
        EXPECT_EQ(ComboItems(Traffic(), T::IDC_PACKET_TYPE), (std::vector<std::string>{"IP "}));
        EXPECT_EQ(ComboItems(Traffic(), T::IDC_TRANSFER_MODE),
                  (std::vector<std::string>{"Continuous", "Burst"}));
        const std::vector<std::string> bandwidths = ComboItems(Traffic(), T::IDC_BANDWIDTH);
        ASSERT_EQ(bandwidths.size(), 20u);
        EXPECT_EQ(bandwidths.front(), "5 %");
        EXPECT_EQ(bandwidths.back(), "100 %");
        // The shown port's record is the active one.
        EXPECT_EQ(Stored(c.portIndex).ActivePort, 1) << c.type;
        EXPECT_EQ(Stored(1 - c.portIndex).ActivePort, 0) << c.type;
        // An edit goes to the shown port's record on Apply.
        ASSERT_TRUE(ui::test::SelectByUser(Traffic(), T::IDC_BANDWIDTH, 3));
        ASSERT_TRUE(test_support::ClickOnScreen(Traffic(), T::IDC_APPLY));
        EXPECT_EQ(Stored(c.portIndex).Bandwidth, 20) << c.type;
        EXPECT_EQ(Stored(c.portIndex).Port, c.portIndex) << c.type;
        page.reset();
    }
}

// The page's bold "Tahoma" font, made once by the page, is on the five lists and the two plain
// edits; the masked address fields keep their own.
TEST_F(EthernetTrafficTabTest, TheListsAndPlainEditsTakeThePagesBoldFont) {
    Open(61);
    const QFont* font = page->GetPageFont();
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->bold());
    EXPECT_EQ(font->weight(), QFont::Bold);
    EXPECT_EQ(*font, ui::MakeFont("Tahoma", -11, true));
    for (int id : {T::IDC_STREAM, T::IDC_PORT, T::IDC_PACKET_TYPE, T::IDC_TRANSFER_MODE,
                   T::IDC_BANDWIDTH, T::IDC_PACKET_SIZE, T::IDC_BURST_TIME}) {
        const QWidget* widget = Traffic().GetDlgItem(id)->Widget();
        EXPECT_TRUE(widget->testAttribute(Qt::WA_SetFont)) << id;
        EXPECT_EQ(widget->font(), *font) << id;
    }
}

TEST_F(EthernetTrafficTabTest, BurstTimeAndPacketSizeRules) {
    Open(63);
    // "Continuous" hides the burst time, "Burst" shows it.
    ASSERT_TRUE(ui::test::SelectByUser(Traffic(), T::IDC_TRANSFER_MODE, 0));
    EXPECT_FALSE(Visible(T::IDC_BURST_TIME));
    EXPECT_FALSE(Visible(T::IDC_BURST_LABEL));
    ui::test::SaveShot(page->Widget(), "datacom-traffic-continuous");
    ASSERT_TRUE(ui::test::SelectByUser(Traffic(), T::IDC_TRANSFER_MODE, 1));
    EXPECT_TRUE(Visible(T::IDC_BURST_TIME));
    ui::test::SaveShot(page->Widget(), "datacom-traffic-burst");
    struct Case {
        int id;
        const char* text;
        DWORD size;
        DWORD burst;
    };
    const Case cases[] = {
        {T::IDC_PACKET_SIZE, "64", 64, 0},
        {T::IDC_PACKET_SIZE, "50", 64, 0},
        {T::IDC_PACKET_SIZE, "1600", 1600, 0},
        {T::IDC_BURST_TIME, "10", 1600, 10},
        // Each keystroke counts: "11" passes through "1".
        {T::IDC_BURST_TIME, "11", 1600, 1},
    };
    for (const Case& c : cases) {
        Type(c.id, c.text);
        ASSERT_TRUE(test_support::ClickOnScreen(Traffic(), T::IDC_APPLY));
        EXPECT_EQ(Stored(0).PacketSize, c.size) << c.text;
        if (c.burst != 0) {
            EXPECT_EQ(Stored(0).BurstTime, c.burst) << c.text;
        }
        EXPECT_EQ(Stored(0).TransferMode, 3) << c.text;
    }
    // The keyboard opens beside a number field: 10 pixels left of it and 10 below.
    RECT field{};
    Traffic().GetDlgItem(T::IDC_PACKET_SIZE)->GetWindowRect(&field);
    ASSERT_FALSE(window.keyboards.empty());
    EXPECT_EQ(window.keyboards.front().kind, 2);
    EXPECT_EQ(window.keyboards.front().x, field.left - 10);
    EXPECT_EQ(window.keyboards.front().y, field.bottom + 10);
}

TEST_F(EthernetTrafficTabTest, StartStopByTheTestCaseAndTheLinkTests) {
    Open(61);
    Tab().ApplyPageSelection(1, 3);
    auto* graph = dynamic_cast<CzvtEthernetPacketGraph*>(Tab().SubPage(3, 2));
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[3]));
    struct Case {
        const char* what;
        BYTE running;
        BYTE remote;
        bool enabled;
    };
    const Case cases[] = {
        {"a link test runs", 1, 0, false},
        {"remote tests allowed", 0, 2, false},
        {"neither", 0, 0, true},
    };
    for (const Case& c : cases) {
        LINK_PERFORM link{};
        uds.GetLinkPerform(link);
        link.size = 190;
        link.LinkTestRunning = c.running;
        uds.SetLinkPerform(link);
        SetInterface(0, c.remote);
        Deliver(41);
        EXPECT_EQ(Enabled(T::IDC_START_STOP), c.enabled) << c.what;
    }
    // Pressed: the graphs are cleared and the state is 7; released: 0.
    const int resets = graph->Resets();
    ASSERT_TRUE(test_support::ClickOnScreen(Traffic(), T::IDC_START_STOP));
    TEST_CASE_CONFIG config{};
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 1);
    EXPECT_EQ(config.test1Options, 7u);
    EXPECT_EQ(graph->Resets(), resets + 1);
    ASSERT_TRUE(test_support::ClickOnScreen(Traffic(), T::IDC_START_STOP));
    uds.GetTestCaseConfig(config, 0);
    EXPECT_EQ(config.test1Running, 0);
    EXPECT_EQ(config.test1Options, 0u);
    // The test case says it runs: the button goes down.
    config.test1Options = 7;
    uds.SetTestCaseConfig(config);
    Deliver(38);
    EXPECT_TRUE(Down(T::IDC_START_STOP));
}

TEST_F(EthernetTrafficTabTest, ApplyStoresTheDestinationOfThePortAndStream) {
    Open(62);
    struct Case {
        const char* mac;
        const char* ip;
        BYTE macFirst;
        DWORD ip32;
    };
    const Case cases[] = {
        {"00:1A:2B:3C:4D:5E", "192 . 168 . 001 . 020", 0x00, 0xC0A80114},
        // Not six pairs, not four numbers up to 255: the stored values stay.
        {"ZZ", "300 . 001 . 001 . 001", 0x00, 0xC0A80114},
        {"AA:1A:2B:3C:4D:5E", "010 . 000 . 000 . 001", 0xAA, 0x0A000001},
    };
    for (const Case& c : cases) {
        Traffic().SetDlgItemText(T::IDC_MAC, c.mac);
        Traffic().SetDlgItemText(T::IDC_IP, c.ip);
        ASSERT_TRUE(test_support::ClickOnScreen(Traffic(), T::IDC_LEARNING));
        ASSERT_TRUE(test_support::ClickOnScreen(Traffic(), T::IDC_APPLY));
        const TRAFFIC_PROTOCOL_IP_CONFIG stored = StoredProtocol(1);
        EXPECT_EQ(stored.Port, 1) << c.mac;
        EXPECT_EQ(stored.StreamId, 0) << c.mac;
        EXPECT_EQ(stored.DestinationMac[0], c.macFirst) << c.mac;
        EXPECT_EQ(stored.DestinationMac[5], 0x5E) << c.mac;
        EXPECT_EQ(stored.DestinationIp, c.ip32) << c.mac;
    }
    // The item of port 2's record shows it.
    Deliver(137);
    EXPECT_EQ(Traffic().GetDlgItemText(T::IDC_MAC), "AA:1A:2B:3C:4D:5E");
    EXPECT_EQ(Traffic().GetDlgItemText(T::IDC_IP), "010 . 000 . 000 . 001");
}

// The hexadecimal keypad under a modal main window, as in the program: its keys clicked at
// their places type into the MAC address field.
TEST_F(EthernetTrafficTabTest, TheHexKeypadTypesIntoTheMacAddressWhenItsKeysAreClicked) {
    ui::SetKeyboardBackend(nullptr);
    ui::SetLocalKeyboardInUse(true);
    window.realKeyboards = true;
    Open(62);
    QWidget* main = window.Widget();
    main->hide();
    main->setWindowModality(Qt::ApplicationModal);
    main->show();
    ui::test::PumpEvents();
    Traffic().Control<CMaskEdit>(T::IDC_MAC).SetDisplayText("00:00:00:00:00:00");
    Traffic().SetDlgItemText(T::IDC_MAC, "00:00:00:00:00:00");
    ASSERT_TRUE(ui::test::FocusControl(Traffic(), T::IDC_MAC));
    QWidget* pad = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && KB_IsKeyboard(top) && top->width() == ui::KeyboardWidth(2)) {
            pad = top;
        }
    }
    ASSERT_NE(pad, nullptr);
    const auto click = [&](const QString& caption) {
        for (QPushButton* key : pad->findChildren<QPushButton*>()) {
            if (key->text() == caption) {
                const QPoint at = key->mapTo(pad, key->rect().center());
                ASSERT_EQ(pad->childAt(at), key) << caption.toStdString();
                ASSERT_TRUE(sui::test::ClickOnScreenAt(key, key->width() / 2, key->height() / 2));
                ui::test::PumpEvents();
                return;
            }
        }
        FAIL() << "no key " << caption.toStdString();
    };
    click("A");
    click("1");
    click("F");
    EXPECT_EQ(Traffic().GetDlgItemText(T::IDC_MAC), "A1:F0:00:00:00:00");
    click(QStringLiteral("\u2190")); // Backspace clears the position at the caret, steps back
    click("9");
    EXPECT_EQ(Traffic().GetDlgItemText(T::IDC_MAC), "A1:90:00:00:00:00");
    KB_DestroyKeyboard(2);
    main->hide();
    main->setWindowModality(Qt::NonModal);
}

TEST_F(EthernetTrafficTabTest, WithoutAServedTestNothingIsOfferedOrSent) {
    MakePage();
    T bare(*page, window, &uds);
    EXPECT_EQ(bare.ServedTest(), -1);
    EXPECT_TRUE(ComboItems(bare, T::IDC_PORT).empty());
    EXPECT_EQ(bare.PortIndex(), 0);
    for (int id : {T::IDC_APPLY, T::IDC_START_STOP, T::IDC_PORT, T::IDC_PACKET_SIZE}) {
        EXPECT_FALSE(bare.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    const std::size_t before = items.ids.size();
    bare.OnTargetEvent(38, nullptr);
    bare.OnTargetEvent(136, nullptr);
    EXPECT_EQ(items.ids.size(), before);
}

TEST_F(EthernetTrafficTabTest, Layout) {
    for (int language : {0, 1}) {
        g_nLanguage = language;
        Open(63);
        panel_test_support::ExpectTidyDialog(Traffic(), "traffic tab");
        page.reset();
    }
}

} // namespace ethernet_traffic_tab_test
