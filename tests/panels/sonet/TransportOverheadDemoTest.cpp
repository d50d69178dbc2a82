// The transport overhead pages in the program's demo mode: the main window offline on its own
// data layer, the telecom page laying out the test's panels, data items through the mailbox.

#include "src/panels/sonet/SonetReceiveDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"

#include "platform/ui/TvkControls.h"
#include "src/app/TelecomMainDlg.h"
#include "src/app/TelecomPageOne.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/panels/sonet/SonetPanels.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace transport_overhead_demo_test {

class TransportOverheadDemoTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        RegisterSonetPanels();
        realDataLayer = true;
    }
    // Runs the clock by `ms` in steps the main window's timers see.
    void Tick(std::uint64_t ms) {
        for (std::uint64_t done = 0; done < ms; done += 50) {
            clock->Advance(50);
            ui::test::PumpEvents(5);
        }
    }
    void SetTestCase(CUpdateDataStruct& uds, DWORD type) {
        std::array<BYTE, 98> record{};
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type, 4);
        record[16] = 1;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(record)), 1);
    }
};

// The sub-page of the telecom page that the test's layout gives the transport overhead pages.
int OverheadSubPage(CTelecomMainDlg& telecom) {
    for (int page = 1; page <= 6; ++page) {
        CTelecomPageOneDlg* sub = telecom.SubPage(page);
        if (sub != nullptr && sub->UpperId() == CzvtSonetTransmitDlg::kPageId &&
            sub->LowerId() == CzvtSonetReceiveDlg::kPageId) {
            return page;
        }
    }
    return 0;
}

TEST_F(TransportOverheadDemoTest, ThePagesDrawTheHostDefaultsAndFollowTheirItems) {
    struct Case {
        DWORD type;
        const char* txTitle;
        const char* rxTitle;
    };
    for (const Case& c : {Case{8, "TOH TX", "TOH RX"}, Case{92, "SOH TX", "SOH RX"}}) {
        SCOPED_TRACE(c.txTitle);
        Run("", [&](CTravik200Dlg& window) {
            CUpdateDataStruct& uds = *window.DataLayer();
            SetTestCase(uds, c.type);
            Tick(1000);
            window.ShowPage(3);
            CTelecomMainDlg* telecom = window.TelecomPage();
            ASSERT_NE(telecom, nullptr);
            const int subPage = OverheadSubPage(*telecom);
            ASSERT_NE(subPage, 0);
            telecom->ShowSubPage(subPage);
            Tick(1000);
            CTelecomPageOneDlg* sub = telecom->SubPage(subPage);
            ASSERT_NE(sub, nullptr);
            auto* tx = dynamic_cast<CzvtSonetTransmitDlg*>(sub->UpperPanel());
            auto* rx = dynamic_cast<CzvtSonetReceiveDlg*>(sub->LowerPanel());
            ASSERT_NE(tx, nullptr);
            ASSERT_NE(rx, nullptr);
            ASSERT_TRUE(tx->IsShown());
            ASSERT_TRUE(rx->IsShown());
            using panels::toh::EditId;
            // The host defaults: zero bytes, no trace on offer.
            EXPECT_EQ(tx->Control<CTvkStatic>(CzvtSonetTransmitDlg::IDC_TITLE).GetCaption(),
                      c.txTitle);
            EXPECT_EQ(rx->Control<CTvkStatic>(CzvtSonetReceiveDlg::IDC_TITLE).GetCaption(),
                      c.rxTitle);
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::A1)), "-----");
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E1)), "00");
            EXPECT_EQ(tx->GetDlgItemText(CzvtSonetTransmitDlg::IDC_TRACE), "n/a");
            EXPECT_EQ(rx->GetDlgItemText(EditId(panels::toh::E1)), "00");
            EXPECT_EQ(rx->GetDlgItemText(CzvtSonetReceiveDlg::IDC_TRACE), "n/a");

            // "Update Tx": item 5 comes back through the mailbox and is skipped once, so a
            // field the user changed after applying keeps its text.
            tx->SetDlgItemText(EditId(panels::toh::E1), "AB");
            ASSERT_TRUE(ui::test::Click(*tx, CzvtSonetTransmitDlg::IDC_UPDATE_TX));
            tx->SetDlgItemText(EditId(panels::toh::E2), "11");
            Tick(1000);
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E2)), "11");
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E1)), "AB");
            // The next item 5 redraws from the cache.
            std::array<BYTE, panels::toh::kRecordSize> record{};
            auto& cached = reinterpret_cast<SONET_OVERHEAD_STRUCT&>(record);
            uds.GetSonetTxOverheadConfig(cached);
            EXPECT_EQ(record[8], 0xAB);
            ASSERT_EQ(uds.SetSonetTxOverheadConfig(cached), 1);
            Tick(1000);
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E2)), "00");

            // The round-trip delay of the test locks both pages; turned off, they redraw.
            std::array<BYTE, 30> delay{};
            const DWORD size = 30;
            std::memcpy(delay.data(), &size, 4);
            delay[22] = 1;
            auto& delayRecord = reinterpret_cast<ROUND_TRIP_DELAY_CONFIG&>(delay);
            ASSERT_EQ(uds.SetRoundTripDelayConfig(delayRecord), 1);
            Tick(1000);
            EXPECT_FALSE(tx->IsPanelEnabled());
            EXPECT_FALSE(rx->IsPanelEnabled());
            EXPECT_FALSE(tx->GetDlgItem(CzvtSonetTransmitDlg::IDC_UPDATE_TX)->IsWindowEnabled());
            tx->SetDlgItemText(EditId(panels::toh::E2), "22");
            delay[22] = 0;
            ASSERT_EQ(uds.SetRoundTripDelayConfig(delayRecord), 1);
            Tick(1000);
            EXPECT_TRUE(tx->IsPanelEnabled());
            EXPECT_TRUE(rx->IsPanelEnabled());
            EXPECT_EQ(tx->GetDlgItemText(EditId(panels::toh::E2)), "00");
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

} // namespace transport_overhead_demo_test
