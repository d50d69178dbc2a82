// The tandem connection monitoring panels as the telecom sub-page makes them: the factory and
// the child-window list, the offline host defaults, both halves in both wordings without
// overlapping controls, and pictures of the panels (SUI_SHOTS).

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/sonet/SonetTCMDlg.h"
#include "src/panels/sonet/SonetTcmTransmitResource.h"
#include "src/panels/sonet/TCMAnalyserDlg.h"
#include "src/panels/sonet/TcmAnalyserResource.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/sonet/SonetTcmTestSupport.h"
#include "tests/support/FakeTelecomPage.h"

#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace sonet_tcm_factory_layout_test {

using panel_test_support::ExpectTidyLayout;

// Builds both panels through the telecom sub-page's CreateHalfPage, not by their own constructors,
// so that class ids, child-window ids and half placement are tested along with the drawing. Each
// test first sets the test case in the fixture's data layer, then makes a sub-page over the
// fixture's telecomPage and asks it for panels 69 and 70. The layout test also stores an
// activation byte and the FillRecords data before it builds the page, because the panels draw from
// what the data layer already holds.
constexpr ui::DialogTemplate kTelecomTemplate{9233, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

// The telecom page and the main window's child list, as a sub-page sees them.
class TcmTelecomPage : public test_support::FakeTelecomPage {
public:
    TcmTelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
};

class SonetTcmFactoryLayoutTest : public sonet_tcm_test_support::TcmPanelFixture {
protected:
    // The data layer of the base fixture comes first; the panel classes are registered here so
    // that ids 69 and 70 are known before a test asks the factory for them.
    void SetUp() override {
        TcmPanelFixture::SetUp();
        RegisterSonetPanels();
    }
    // Records a picture would show.
    void FillRecords() {
        using sonet_tcm_test_support::SetWord;
        // Bytes 12 and 13 put alarm number 2 on. Byte 18 selects manual error type 3, whose amount
        // is word 3 of the table at 19, so offset 31 gets 5. Byte 47 selects generation type 1,
        // whose rate is the word at 53; 0x01050006 reads 1.5x10E-6.
        sonet_tcm_test_support::Inject inject = sonet_tcm_test_support::FullOffer();
        inject[12] = 2;
        inject[13] = 1;
        inject[18] = 3;
        SetWord(inject.data(), 19 + 4 * 3, 5);
        inject[47] = 1;
        SetWord(inject.data(), 49 + 4, 0x01050006);
        StoreInject(inject);
        // The 12 bytes are the 11 characters and their terminating zero, so nothing left in the
        // field from before can trail the text.
        ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { std::memcpy(tx.bytes310, "TCM-APID-01\0", 12); });
        PushRx([](SONET_OVERHEAD_STRUCT& rx) {
            rx.capabilityMask = 1u << 14;
            // The received identifier starts one byte into the field, unlike the transmitted one.
            // The 15 bytes are 11 characters, CR, LF and two zeros.
            std::memcpy(rx.bytes310 + 1, "TCM-APID-01\r\n\0\0", 15);
        });
        sonet_tcm_test_support::Stats stats{};
        // Entries count from 1; entry 0 stays zero. Alarm entry k starts at 7 + 8k, so entry 4
        // covers bytes 39 to 46.
        for (int k = 1; k <= 4; ++k) {
            sonet_tcm_test_support::AlarmEntry(stats, k)[6] = 0x07;
            sonet_tcm_test_support::AlarmEntry(stats, k)[7] = 0x07;
            SetWord(sonet_tcm_test_support::AlarmEntry(stats, k), 2, 10u * k);
        }
        sonet_tcm_test_support::AlarmEntry(stats, 2)[0] = 1;
        // Error entry k starts at 55 + 20k, so entry 5 ends at byte 174, the last of the 175.
        for (int k = 1; k <= 5; ++k) {
            BYTE* entry = sonet_tcm_test_support::ErrorEntry(stats, k);
            entry[18] = 0x1F;
            // Entry 4 has bit 2 cleared (0x1B against 0x1F), so that one row differs from its
            // neighbours in the picture.
            entry[19] = k == 4 ? 0x1B : 0x1F;
            entry[1] = k == 1 ? 1 : 0;
            SetWord(entry, 2, 3u * k);
            // The word at offset 6 is the count the row shows; eight digits in entry 2 try the
            // width of that column.
            SetWord(entry, 6, k == 2 ? 12345678u : 100u * k);
            const double rate = 1.5e-6 * k;
            // Copied bytewise because offset 10 of an entry is not aligned for a double.
            std::memcpy(entry + 10, &rate, sizeof rate);
        }
        PushStats(stats);
    }
    TcmTelecomPage telecomPage;
};

TEST_F(SonetTcmFactoryLayoutTest, TheFactoryBuildsBothPanels) {
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    for (const int id : {69, 70}) {
        EXPECT_TRUE(telecom::IsHalfPageClassBuilt(id)) << id;
        EXPECT_EQ(std::count(missing.begin(), missing.end(), id), 0) << id;
    }
    SetTestCase(0, 8, 1);
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(69, 1);
    page.CreateHalfPage(70, 2);
    // The casts prove that the factory made the concrete panel class for each id and put it in the
    // half asked for; a wrong class would give null.
    auto* tx = dynamic_cast<CZVTSonetTCMDlg*>(page.UpperPanel());
    auto* rx = dynamic_cast<CzvtTCMAnalyserDlg*>(page.LowerPanel());
    ASSERT_NE(tx, nullptr);
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(tx->Half(), 1);
    EXPECT_EQ(rx->Half(), 2);
    EXPECT_TRUE(telecomPage.IsChild(417, tx));
    EXPECT_TRUE(telecomPage.IsChild(418, rx));
    // The three lists and the rate field of the transmit half take the sub-page's font.
    ASSERT_NE(page.GetPageFont(), nullptr);
    for (int id : {sonet_tcm_tx::IDC_MANUAL_ERROR, sonet_tcm_tx::IDC_AMOUNT,
                   sonet_tcm_tx::IDC_GENERATION_ERROR, sonet_tcm_tx::IDC_RATE}) {
        QWidget* control = tx->GetDlgItem(id)->Widget();
        // Given to the control itself, not only taken from its parent.
        EXPECT_TRUE(control->testAttribute(Qt::WA_SetFont)) << id;
        EXPECT_EQ(control->font(), *page.GetPageFont()) << id;
    }
    // "Panel Config." asks the sub-page for this half.
    ASSERT_TRUE(ui::test::Click(*rx, tcm_rx::IDC_PANEL_CONFIG));
    // Class id 0 empties half 2 and leaves the upper panel alone. From here rx serves only as a
    // value to compare, not as a panel to call.
    page.CreateHalfPage(0, 2);
    EXPECT_FALSE(telecomPage.IsChild(418, rx));
    EXPECT_TRUE(telecomPage.IsChild(417, tx));
}

// Offline (demo) the panels draw the host defaults: no generator function, no results yet, no
// received APId.
TEST_F(SonetTcmFactoryLayoutTest, OfflineThePanelsDrawTheHostDefaults) {
    // Type 8 is OC-3 and 92 is STM-1. No generator or result record is stored, so the panels meet
    // the data layer's own defaults.
    for (const DWORD type : {DWORD{8}, DWORD{92}}) {
        SetTestCase(0, type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(69, 1);
        page.CreateHalfPage(70, 2);
        CzvtHalfPageBase* tx = page.UpperPanel();
        CzvtHalfPageBase* rx = page.LowerPanel();
        tx->ShowWindow(SW_SHOW);
        rx->ShowWindow(SW_SHOW);
        EXPECT_EQ(tx->GetDlgItemText(sonet_tcm_tx::IDC_APID), "n/a") << type;
        EXPECT_FALSE(tx->GetDlgItem(sonet_tcm_tx::IDC_TC_RDI)->IsWindowEnabled()) << type;
        EXPECT_FALSE(tx->GetDlgItem(sonet_tcm_tx::IDC_SEND_ERROR)->IsWindowEnabled()) << type;
        EXPECT_EQ(tx->Control<CCustomComboBox>(sonet_tcm_tx::IDC_MANUAL_ERROR).GetCount(), 0);
        EXPECT_EQ(rx->GetDlgItemText(tcm_rx::IDC_APID), "n/a") << type;
        EXPECT_FALSE(rx->GetDlgItem(tcm_rx::IDC_RESET)->IsWindowEnabled()) << type;
        EXPECT_EQ(rx->Control<CTvkStatic>(tcm_rx::ErrorRow(1) + tcm_rx::kRowCount).GetCaption(), "")
            << type;
    }
}

// Both panels in both halves, SONET and SDH (and once in French): inside the half, nothing
// overlapping; the pictures go to SUI_SHOTS.
TEST_F(SonetTcmFactoryLayoutTest, BothHalvesInBothWordingsAreTidy) {
    // The multiplex record has to fit the line type: 32 goes with type 8 and 94 with type 92, or
    // the activation byte would land in a record of the other type.
    struct Case {
        DWORD type;
        DWORD mux;
        int language;
        const char* name;
    };
    const Case cases[] = {{8, 32, 0, "sonet"}, {92, 94, 0, "sdh"}, {8, 32, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        SetActivation(c.mux, 1);
        FillRecords();
        for (const int id : {69, 70}) {
            CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
            page.ShowWindow(SW_SHOW);
            // One sub-page carries the same class in both halves in turn, which makes 3 cases x 2
            // panels x 2 halves = 12 pictures, such as sonet-tcm-69-upper-sdh.
            for (const BYTE half : {BYTE{1}, BYTE{2}}) {
                page.CreateHalfPage(id, half);
                CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
                ASSERT_NE(panel, nullptr);
                panel->ShowWindow(SW_SHOW);
                // The two halves have their own heights, so a control that fits one could still
                // stick out of the other.
                const int height =
                    half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
                const std::string what = std::string(c.name) + " panel " + std::to_string(id) +
                                         " half " + std::to_string(half);
                ExpectTidyLayout(*panel, height, what);
                ui::test::SaveShot(panel->Widget(), "sonet-tcm-" + std::to_string(id) + "-" +
                                                        (half == 1 ? "upper-" : "lower-") + c.name);
            }
        }
    }
}

} // namespace sonet_tcm_factory_layout_test
