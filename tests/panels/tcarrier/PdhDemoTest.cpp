// The DS1 pages in the program's demo mode: the main window offline on its own data layer, the
// telecom page laying out a DS1 line test's panels, data items through the mailbox, and the
// detection dialog the main window runs when the offline detection starts.

#include "src/panels/tcarrier/Ds0Analyzer.h"
#include "src/panels/tcarrier/Ds0Generator.h"
#include "src/panels/tcarrier/Ds0ReceiveData.h"
#include "src/panels/tcarrier/Ds0ReceiveSig.h"
#include "src/panels/tcarrier/Ds0TransmitSig.h"
#include "src/panels/tcarrier/Ds1Analyser.h"
#include "src/panels/tcarrier/Ds1Generator.h"
#include "src/panels/tcarrier/DsnAutoDetection.h"

#include "platform/ui/TvkControls.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/tcarrier/TcarrierPanels.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <mutex>
#include <string>

namespace pdh_demo_test {

// Runs the main window offline and looks at what its own panels make of changes in its data layer.
// A test writes a DS1 test case into that layer, runs the clock, opens page 3 and finds the wanted
// sub pages by their panel ids. Controls are then operated as a user would, and the clock is run
// again before the effect on another panel, a subscription or a dialog is read. That clock run is
// essential, since items come back through the mailbox and not within the click. The window and
// its panels are used only inside the function given to Run.
class PdhDemoTest : public app_test::MainWindowFixture {
protected:
    // The base fixture is set up first. The panels are registered and the real data layer is asked
    // for here because both have to be in place when a test calls Run.
    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterTcarrierPanels();
        realDataLayer = true;
    }
    // Runs the clock by `ms` in steps the main window's timers see.
    void Tick(std::uint64_t ms) {
        // Time moves in steps of 50 ms with events run after each, so a timer gets its turn
        // between steps instead of seeing one large jump. Tick(1000) makes 20 steps, and a
        // remainder is rounded up: 120 ms would make three steps, 150 ms.
        for (std::uint64_t done = 0; done < ms; done += 50) {
            clock->Advance(50);
            ui::test::PumpEvents(5);
        }
    }
    // Test 1 of `type`, started.
    static void SetTestCase(CUpdateDataStruct& uds, DWORD type) {
        // The record is built as raw bytes: its own size of 98 in bytes 0 to 3, the test type in
        // bytes 4 to 7, and 1 in byte 16, the byte that starts a test. The other bytes stay zero.
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type, 4);
        record[16] = 1;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
    static bool CallbackOn(CUpdateDataStruct& uds, DWORD item, const void* page) {
        return tcarrier_test_support::SubscriptionCallbackOn(uds, item, page);
    }
};

TEST_F(PdhDemoTest, FramingReachesTheGeneratorAndTheDetectionRunsToSyncGen) {
    Run("", [&](CTravik200Dlg& window) {
        CUpdateDataStruct& uds = *window.DataLayer();
        SetTestCase(uds, 1);
        Tick(1000);
        window.ShowPage(3);
        CTelecomMainDlg* telecom = window.TelecomPage();
        ASSERT_NE(telecom, nullptr);
        CzvtDS1Generator* generator = nullptr;
        CzvtDS1Analyser* analyser = nullptr;
        int subPage = 0;
        // Looks through sub pages 1 to 6 for the one with the generator above and the analyzer
        // below, skipping places that hold no page. Numbers start at 1, so 0 can mean that none
        // was found, and the loop ends at the first match.
        for (int page = 1; page <= 6 && subPage == 0; ++page) {
            CTelecomPageOneDlg* sub = telecom->SubPage(page);
            if (sub != nullptr && sub->UpperId() == CzvtDS1Generator::kPanelId &&
                sub->LowerId() == CzvtDS1Analyser::kPanelId) {
                subPage = page;
            }
        }
        ASSERT_NE(subPage, 0);
        telecom->ShowSubPage(subPage);
        Tick(1000);
        // The panels are fetched after the sub page has been shown and the clock has run. A panel
        // of another type makes the cast null, which the assertions catch before it is used.
        CTelecomPageOneDlg* sub = telecom->SubPage(subPage);
        generator = dynamic_cast<CzvtDS1Generator*>(sub->UpperPanel());
        analyser = dynamic_cast<CzvtDS1Analyser*>(sub->LowerPanel());
        ASSERT_NE(generator, nullptr);
        ASSERT_NE(analyser, nullptr);
        ASSERT_TRUE(generator->IsShown());
        ASSERT_TRUE(analyser->IsShown());
        EXPECT_TRUE(CallbackOn(uds, 2, analyser));

        // ESF chosen on the analyzer reaches the generator through the offline item 1.
        auto& generatorFraming = generator->Control<CCustomComboBox>(ds1_generator::IDC_FRAMING);
        ASSERT_TRUE(ui::test::SelectByUser(*analyser, ds1_analyser::IDC_FRAMING, 2));
        Tick(1000);
        // A combo box without a selection returns -1, which must not go on to GetLBText as an
        // index.
        ASSERT_GE(generatorFraming.GetCurSel(), 0);
        EXPECT_EQ(generatorFraming.GetLBText(generatorFraming.GetCurSel()), "ESF");

        // Auto Detection: the main window runs the dialog in its DS1 layout; Sync. Gen. ends the
        // detection and the dialog. The telecom page hears of the detection only once the dialog
        // has ended, when it has ended already: the analyzer's subscription stays on.
        bool opened = false;
        // Starts as true so that a handler that did not run, or left early, fails the check after
        // the click. Only finding the callback on while the dialog is open can turn it false.
        bool pausedWhileOpen = true;
        // The handler has to be set before the click that opens the dialog, because the dialog's
        // modal run takes place before the test goes on. A fatal assertion in here leaves the
        // handler alone. `opened` then stays false, and the check after the click reports it.
        ui::test::OnNextModal([&](CDialog& dialog) {
            auto* detection = dynamic_cast<CzvtDSNAutoDetection*>(&dialog);
            ASSERT_NE(detection, nullptr);
            opened = true;
            EXPECT_TRUE(detection->GetDlgItem(dsn_auto_detection::IDC_CODING)->IsWindowVisible());
            EXPECT_TRUE(detection->GetDlgItem(dsn_auto_detection::IDC_PATTERN)->IsWindowVisible());
            EXPECT_FALSE(
                detection->GetDlgItem(dsn_auto_detection::IDC_FRAMING2)->IsWindowVisible());
            EXPECT_EQ(detection->Control<CTvkStatic>(dsn_auto_detection::IDC_TITLE).GetCaption(),
                      "DS1 Automatic Detection");
            pausedWhileOpen = !CallbackOn(uds, 2, analyser);
            // The scan finds something: Sync. Gen. is then offered.
            AUTOMATIC_DETECTION_STATUS status{};
            // The present status is the base, so that bytes other than byte 4 keep their values.
            // The copy is limited to the smaller of the structure and the 21-byte item, which
            // keeps both the read and the write inside their buffers.
            uds.GetAutoDetectionStatus(status, 0);
            std::array<BYTE, 21> scan{};
            std::memcpy(scan.data(), &status, std::min(sizeof status, scan.size()));
            scan[4] = 2;
            // Item 198 goes in through the data layer's own callback, the way into it for an
            // update from outside. The dialog learns of it during the next Tick, so Sync. Gen. is
            // clicked after that.
            CUpdateDataStruct::UpdateCallback(nullptr, &uds, 198, scan.data(), 21);
            Tick(1000);
            EXPECT_TRUE(
                tcarrier_test_support::ClickAtPoint(*detection, dsn_auto_detection::IDC_SYNC));
            Tick(1000);
        });
        EXPECT_TRUE(
            tcarrier_test_support::ClickAtPoint(*analyser, ds1_analyser::IDC_AUTO_DETECTION));
        Tick(1000);
        EXPECT_TRUE(opened);
        EXPECT_FALSE(pausedWhileOpen);
        // With the detection dialog gone the main window is the active modal again, and its
        // pointer to the dialog has been cleared.
        EXPECT_EQ(ui::test::ActiveModal(), static_cast<CDialog*>(&window));
        EXPECT_EQ(window.AutoDetectionDialog(), nullptr);
        EXPECT_TRUE(CallbackOn(uds, 2, analyser));
    });
    EXPECT_TRUE(ran);
}

TEST_F(PdhDemoTest, FractionalT1OpensTheDs0PagesAndTheirEchoesAreSkipped) {
    Run("", [&](CTravik200Dlg& window) {
        CUpdateDataStruct& uds = *window.DataLayer();
        SetTestCase(uds, 1);
        Tick(1000);
        window.ShowPage(3);
        CTelecomMainDlg* telecom = window.TelecomPage();
        ASSERT_NE(telecom, nullptr);
        // Compares the upper panel alone and returns 0 when no sub page has it. The four results
        // are checked against 0 before they are used as page numbers.
        const auto find = [&](int upper) {
            for (int page = 1; page <= 6; ++page) {
                CTelecomPageOneDlg* sub = telecom->SubPage(page);
                if (sub != nullptr && sub->UpperId() == upper) {
                    return page;
                }
            }
            return 0;
        };
        const int ds1Page = find(CzvtDS1Generator::kPanelId);
        const int ds0Page = find(CzvtDS0Generator::kPanelId);
        const int signalingPage = find(CzvtDS0TransmitSig::kPanelId);
        const int dataPage = find(CzvtDS0ReceiveData::kPanelId);
        ASSERT_NE(ds1Page, 0);
        ASSERT_NE(ds0Page, 0);
        ASSERT_NE(signalingPage, 0);
        ASSERT_NE(dataPage, 0);
        telecom->ShowSubPage(ds1Page);
        Tick(1000);
        auto* ds1 = dynamic_cast<CzvtDS1Generator*>(telecom->SubPage(ds1Page)->UpperPanel());
        ASSERT_NE(ds1, nullptr);
        ASSERT_TRUE(ui::test::SelectByUser(*ds1, ds1_generator::IDC_FRAMING, 2));
        Tick(1000);
        ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(*ds1, ds1_generator::IDC_FRACTIONAL));
        Tick(1000);
        // Reads the data layer and not the DS1 page, which shows that both choices have left the
        // page. The DS0 pages opened next depend on fractional T1 being on with a framing other
        // than 0.
        DS1_GENERATOR_CONFIG fractional{};
        uds.GetDS1GeneratorConfig(fractional, 0);
        ASSERT_EQ(fractional.fractionalT1, 1);
        ASSERT_NE(fractional.framing, 0);

        telecom->ShowSubPage(ds0Page);
        Tick(1000);
        CTelecomPageOneDlg* sub = telecom->SubPage(ds0Page);
        auto* generator = dynamic_cast<CzvtDS0Generator*>(sub->UpperPanel());
        auto* analyzer = dynamic_cast<CzvtDS0Analyzer*>(sub->LowerPanel());
        ASSERT_NE(generator, nullptr);
        ASSERT_NE(analyzer, nullptr);
        EXPECT_TRUE(generator->GetDlgItem(ds0_generator::IDC_GRID)->IsWindowEnabled());
        EXPECT_TRUE(analyzer->GetDlgItem(ds0_analyzer::IDC_GRID)->IsWindowEnabled());
        ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(*generator, ds0_generator::IDC_ALL_TONE));
        // Right after its own change the page refuses a channel refresh, so the echo of that
        // change cannot overwrite what the user has just set. The echo uses the refusal up: one
        // Tick later refreshes are allowed again.
        EXPECT_FALSE(generator->ChannelRefreshAllowed());
        Tick(1000);
        // The offline item 12 of the page's own change came back and was skipped once.
        EXPECT_TRUE(generator->ChannelRefreshAllowed());
        EXPECT_EQ(generator->Grid().GetCellText(24), "Tone");
        // The analyzer gets the same check from its end state alone: after its own change has come
        // back, it must accept refreshes again.
        ASSERT_TRUE(tcarrier_test_support::ClickAtPoint(*analyzer, ds0_analyzer::IDC_ALL_ON));
        Tick(1000);
        EXPECT_TRUE(analyzer->ChannelRefreshAllowed());

        telecom->ShowSubPage(signalingPage);
        Tick(1000);
        sub = telecom->SubPage(signalingPage);
        auto* transmit = dynamic_cast<CzvtDS0TransmitSig*>(sub->UpperPanel());
        auto* receive = dynamic_cast<CzvtDS0ReceiveSig*>(sub->LowerPanel());
        ASSERT_NE(transmit, nullptr);
        ASSERT_NE(receive, nullptr);
        EXPECT_TRUE(transmit->IsActive());
        EXPECT_TRUE(receive->IsActive());
        EXPECT_TRUE(CallbackOn(uds, 14, receive));

        telecom->ShowSubPage(dataPage);
        Tick(1000);
        auto* data = dynamic_cast<CzvtDS0ReceiveData*>(telecom->SubPage(dataPage)->UpperPanel());
        ASSERT_NE(data, nullptr);
        EXPECT_TRUE(data->IsActive());
        // "n/a" would mean that channel 1 has no received byte to show. Another text shows that
        // the offline data has reached the page.
        EXPECT_NE(data->GetDlgItemText(ds0_receive_data::HexId(1)), "n/a");
    });
    EXPECT_TRUE(ran);
}

} // namespace pdh_demo_test
