// The overhead command panels as the telecom sub-page makes them: the factory's buffers and
// child-window list, both halves in both wordings without overlapping controls, the offline
// round-trip-delay lock across both halves, and pictures of the panels (SUI_SHOTS).

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetCommandPanels.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/sonet/SonetReceiveCmdDlg.h"
#include "src/panels/sonet/SonetReceiveCmdResource.h"
#include "src/panels/sonet/SonetTransmitCmdDlg.h"
#include "src/panels/sonet/SonetTransmitCmdResource.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/support/FakeTelecomPage.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace sonet_cmd_factory_layout_test {

using panel_test_support::ExpectTidyLayout;

// Builds the two overhead command panels through the half-page factory and checks what they draw,
// enable and lay out. Each test picks a test type with SetTestCase, makes a CTelecomPageOneDlg on
// the fake telecom page and asks it for class 23 (transmit) or 24 (receive) in half 1 (upper) or
// half 2 (lower). Tests that need records put them in the shared uds first, because the panels
// take their contents from there. Later changes are announced by forwarding an event through the
// sub-page, so the event has to follow the change it reports.
constexpr ui::DialogTemplate kTelecomTemplate{9232, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

// Fixes the template so that the fixture can hold the page as a plain member with no constructor
// arguments.
class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
};

class SonetCmdFactoryLayoutTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        // The factory makes classes 23 and 24 from what is registered here, so this has to run
        // before a test calls CreateHalfPage.
        RegisterSonetPanels();
    }
    // Records a picture would show: APS bytes, labels and pointer functions on offer, counts.
    void FillRecords() {
        // K1 0xE1 is request 1110 (Forced Switch) on channel 1. K2 0x1D is protected channel 1,
        // then a set bit 3 for 1:n, then mode 101 (Bidirectional).
        ChangeTx([](SONET_OVERHEAD_STRUCT& tx) {
            tx.k1 = 0xE1;
            tx.k2 = 0x1D;
            tx.s1 = 0x07;
            tx.c2 = 0x02;
            tx.ssBits = 2;
            tx.pointerCount = 3;
            tx.pointerDirection = 1;
            tx.capabilityMask = (1u << 6) | (1u << 10) | (1u << 11);
            tx.capabilityMask2 = (1u << 6) | (1u << 10) | (1u << 11);
        });
        // The values differ from the transmit ones on purpose of the checks: K1 0xC3 reads as
        // request 1100 on channel 3, so a panel or buffer that took the wrong record shows up at
        // once.
        PushRx([](SONET_OVERHEAD_STRUCT& rx) {
            rx.k1 = 0xC3;
            rx.k2 = 0x35;
            rx.s1 = 0x04;
            rx.c2 = 0x13;
            rx.ssBits = 1;
            rx.words109[0] = 12345678;
            rx.words109[1] = 17;
            rx.word306 = 522;
            rx.bytes117[0] = 1;
            rx.bytes117[2] = 1;
            rx.words129[0] = 4;
            rx.words129[2] = 78;
            rx.bytes141[4] = 1;
        });
    }
    // Each sub-page keeps using this page, so it lives in the fixture and outlasts the sub-pages,
    // which are locals of the test bodies.
    TelecomPage telecomPage;
};

TEST_F(SonetCmdFactoryLayoutTest, TheFactoryBuildsBothPanelsOnTheSubPagesBuffers) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(23));
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(24));
    // The list of missing classes is checked as well as the yes/no query, so the two answers of
    // the factory cannot disagree about 23 and 24.
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 23), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 24), 0);

    SetTestCase(0, 13, 1);
    // The records must be in uds before the panels exist, since no event is forwarded in this test
    // to make them read again.
    FillRecords();
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(23, 1);
    page.CreateHalfPage(24, 2);
    // The cast proves that the class number led to the right dialog type. It yields null for
    // another type or an empty half, and the fatal checks below stop the test before either
    // pointer is used.
    auto* tx = dynamic_cast<CzvtSonetTransmitCmdDlg*>(page.UpperPanel());
    auto* rx = dynamic_cast<CzvtSonetReceiveCmdDlg*>(page.LowerPanel());
    ASSERT_NE(tx, nullptr);
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(tx->Half(), 1);
    EXPECT_EQ(rx->Half(), 2);
    // The lists take the sub-page's font.
    ASSERT_NE(page.GetPageFont(), nullptr);
    for (int id : {sonet_tx_cmd::IDC_SWITCHING_MODE, sonet_tx_cmd::IDC_SYNC_MESSAGE}) {
        EXPECT_EQ(tx->GetDlgItem(id)->Widget()->font(), *page.GetPageFont()) << id;
    }
    EXPECT_EQ(rx->GetDlgItem(sonet_rx_cmd::IDC_SWITCHING_MODE)->Widget()->font(),
              *page.GetPageFont());
    // 274 and 283 are the child-window entries of the transmit and the receive panel. Each entry
    // must hold the very panel the sub-page made.
    EXPECT_TRUE(telecomPage.IsChild(274, tx));
    EXPECT_TRUE(telecomPage.IsChild(283, rx));
    rx->ShowWindow(SW_SHOW);
    // The transmit panel read the cached record into the sub-page's transmit buffer (the one the
    // transport overhead transmit panel shares); the receive panel drew into the receive one.
    EXPECT_EQ(page.Buffer(1)[31], 0xE1);
    // Byte 31 of each buffer holds K1. The two different values, 0xE1 and 0xC3, show that the
    // halves do not share or swap buffers.
    EXPECT_EQ(page.Buffer(2)[31], 0xC3);
    // Large counts are shown with three decimals and an exponent: 12345678 is 1.2345678 times ten
    // to the seventh, rounded to 1.235 E7.
    EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_STS_POSITIVE), "1.235 E7");
    // Replaced: out of the child list.
    page.CreateHalfPage(0, 1);
    // The test reads nothing through tx after the replacement; the pointer only serves as the
    // value to look up. The receive entry must survive a change in the other half.
    EXPECT_FALSE(telecomPage.IsChild(274, tx));
    EXPECT_TRUE(telecomPage.IsChild(283, rx));
}

// Offline (demo) the panels draw the host defaults: overhead records of zeros, but for the
// transmit record's two function masks, which offer the STS/AU pointer count and direction.
TEST_F(SonetCmdFactoryLayoutTest, OfflineThePanelsDrawTheHostDefaults) {
    struct Case {
        DWORD type;
        const char* s1;
        const char* c2;
        const char* mode;
        const char* stsTitle;
    };
    // Type 8 brings the SONET wording and type 92 the SDH wording. The same zero bytes therefore
    // read differently, as in S1 code 0, while mode 000 is "Future use" in both.
    const Case cases[] = {
        {8, "Synchronized - Traceability Unknown (0000)", "n/a", "Future use (000)", "STS"},
        {92, "Quality Unknown (0000)", "Unequipped", "Future use (000)", "AU Pointer"},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(23, 1);
        page.CreateHalfPage(24, 2);
        auto* tx = dynamic_cast<CzvtSonetTransmitCmdDlg*>(page.UpperPanel());
        auto* rx = dynamic_cast<CzvtSonetReceiveCmdDlg*>(page.LowerPanel());
        ASSERT_NE(tx, nullptr);
        ASSERT_NE(rx, nullptr);
        tx->ShowWindow(SW_SHOW);
        rx->ShowWindow(SW_SHOW);
        // With nothing selected the index is negative, so the lambda returns an empty string and
        // the comparison fails cleanly instead of asking the list for row -1.
        const auto selected = [&](int id) {
            CCustomComboBox& combo = tx->Control<CCustomComboBox>(id);
            return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
        };
        EXPECT_EQ(selected(sonet_tx_cmd::IDC_REQUEST), "No Request (0000)") << c.type;
        EXPECT_EQ(selected(sonet_tx_cmd::IDC_CHANNEL), "Null Channel") << c.type;
        EXPECT_EQ(selected(sonet_tx_cmd::IDC_SYNC_MESSAGE), c.s1) << c.type;
        EXPECT_EQ(selected(sonet_tx_cmd::IDC_SS_BITS), "00") << c.type;
        // The STS/AU pointer count and direction is the one pointer function on offer.
        EXPECT_TRUE(tx->GetDlgItem(sonet_tx_cmd::IDC_STS_COUNT)->IsWindowEnabled()) << c.type;
        EXPECT_TRUE(tx->GetDlgItem(sonet_tx_cmd::IDC_STS_SEND)->IsWindowEnabled()) << c.type;
        EXPECT_FALSE(tx->GetDlgItem(sonet_tx_cmd::IDC_VT_SEND)->IsWindowEnabled()) << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_REQUEST), "No Request (0000)") << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_ARCHITECTURE), "1+1") << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_OPERATION_MODE), c.mode) << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_SYNC_MESSAGE), c.s1) << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_SIGNAL_LABEL), c.c2) << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_SS_BITS), "00") << c.type;
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_STS_POSITIVE), "0") << c.type;
        EXPECT_EQ(rx->Control<CTvkStatic>(sonet_rx_cmd::IDC_STS_TITLE).GetCaption(), c.stsTitle);
    }
}

// Both halves lock together when the round-trip delay of their test is enabled, and redraw when
// it is disabled, through the sub-page's forwarding.
TEST_F(SonetCmdFactoryLayoutTest, RoundTripDelayLocksAndRedrawsBothHalves) {
    for (const DWORD type : {DWORD{8}, DWORD{92}}) {
        SetTestCase(0, type, 1);
        // Needed on every pass: the previous one left the received K1 at 0x10, and the first check
        // below expects request 1100 from 0xC3.
        FillRecords();
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 2, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(23, 1);
        page.CreateHalfPage(24, 2);
        CzvtHalfPageBase* tx = page.UpperPanel();
        CzvtHalfPageBase* rx = page.LowerPanel();
        tx->ShowWindow(SW_SHOW);
        rx->ShowWindow(SW_SHOW);
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_REQUEST), "SF - Low Priority (1100)");
        // Setting the delay alone is not what the panels react to here; event 202 tells both
        // halves to look at it again.
        SetRoundTripDelay(0, 1);
        page.ForwardEventToHalves(202, nullptr);
        EXPECT_FALSE(tx->GetDlgItem(sonet_tx_cmd::IDC_SEND_APS)->IsWindowEnabled()) << type;
        EXPECT_FALSE(rx->GetDlgItem(sonet_rx_cmd::IDC_RESET)->IsWindowEnabled()) << type;
        // The new K1 arrives while the panels are locked. Event 6 must then leave the old text
        // standing, although the record in uds has already changed.
        PushRx([](SONET_OVERHEAD_STRUCT& record) { record.k1 = 0x10; });
        page.ForwardEventToHalves(6, nullptr);
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_REQUEST), "SF - Low Priority (1100)");
        SetRoundTripDelay(0, 0);
        page.ForwardEventToHalves(202, nullptr);
        EXPECT_TRUE(tx->GetDlgItem(sonet_tx_cmd::IDC_SEND_APS)->IsWindowEnabled()) << type;
        // No further record is pushed after the unlock, so this text proves that event 202 itself
        // redraws from the stored record: the high half of 0x10 is 0001.
        EXPECT_EQ(rx->GetDlgItemText(sonet_rx_cmd::IDC_REQUEST), "Do Not Revert (0001)") << type;
    }
}

// Both panels in both halves, SONET and SDH (and once in French): inside the half, nothing
// overlapping; the pictures go to SUI_SHOTS.
TEST_F(SonetCmdFactoryLayoutTest, BothHalvesInBothWordingsAreTidy) {
    struct Case {
        DWORD type;
        int language;
        const char* name;
    };
    const Case cases[] = {{13, 0, "sonet"}, {92, 0, "sdh"}, {13, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        // Language and test type are set before the panels are created, so that the texts measured
        // are those of the case.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        FillRecords();
        // Every case puts each class in both halves, which gives 3 x 2 x 2 = 12 layouts. A fresh
        // sub-page per class keeps the other class out of the picture.
        for (const int id : {23, 24}) {
            CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
            page.ShowWindow(SW_SHOW);
            for (const BYTE half : {BYTE{1}, BYTE{2}}) {
                page.CreateHalfPage(id, half);
                CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
                ASSERT_NE(panel, nullptr);
                panel->ShowWindow(SW_SHOW);
                // The two halves differ in height, so a panel has to fit the half it was created
                // in.
                const int height =
                    half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
                // Names the failing layout, for example "sonet panel 23 half 1". The BYTE is
                // promoted to int by to_string, so it prints as a number and not as a character.
                const std::string what = std::string(c.name) + " panel " + std::to_string(id) +
                                         " half " + std::to_string(half);
                ExpectTidyLayout(*panel, height, what);
                // The name joins class, half and case, as in "sonet-cmd-23-upper-sonet", so no
                // picture overwrites another.
                ui::test::SaveShot(panel->Widget(), "sonet-cmd-" + std::to_string(id) + "-" +
                                                        (half == 1 ? "upper-" : "lower-") + c.name);
            }
        }
    }
}

} // namespace sonet_cmd_factory_layout_test
