// The path overhead panels on a real telecom sub-page: made by the factory, fed offline by the
// data layer's notifications, and pictured.

#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/panels/sonet/SonetPOHReceiveDlg.h"
#include "src/panels/sonet/SonetPOHTransmitDlg.h"
#include "src/panels/sonet/SonetPanels.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "tests/panels/sonet/PathOverheadTestSupport.h"
#include "tests/support/FakeTelecomPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sonet_poh_sub_page_test {

using RxPanel = CzvtSonetPOHReceiveDlg;
using TxPanel = CzvtSonetPOHTransmitDlg;

constexpr ui::DialogTemplate kTelecomTemplate{9302, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
};

class SonetPohSubPageTest : public poh_test_support::PohFixture {
protected:
    // The panels must be registered before MakePage asks the page for them by page id. The
    // callback gets this object as its context, which Forward casts back.
    void SetUp() override {
        PohFixture::SetUp();
        RegisterSonetPanels();
        uds.SetUpdateCallback(&SonetPohSubPageTest::Forward, this);
    }
    // Offline, a setter's notification reaches the sub-page as the main window would pass it.
    static int Forward(void* self, DWORD structId, void*) {
        auto* test = static_cast<SonetPohSubPageTest*>(self);
        test->items.push_back(structId);
        // There is no page before MakePage and after a reset. Notifications in those periods are
        // recorded in items but go no further.
        if (test->page != nullptr) {
            test->page->ForwardEventToHalves(structId, nullptr);
        }
        return 1;
    }
    // Puts the transmit panel in the upper half and the receive panel in the lower one, then shows
    // both again. The test case has to be set first, since the panels read it when they are shown.
    void MakePage() {
        page = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
        page->ShowWindow(SW_SHOW);
        page->CreateHalfPage(TxPanel::kPageId, 1);
        page->CreateHalfPage(RxPanel::kPageId, 2);
        page->ReshowHalves();
    }
    // The reference cast throws std::bad_cast if the half holds another panel, so Upper and Lower
    // fit only the arrangement MakePage creates.
    TxPanel& Upper() { return dynamic_cast<TxPanel&>(*page->UpperPanel()); }
    RxPanel& Lower() { return dynamic_cast<RxPanel&>(*page->LowerPanel()); }
    void Shoot(const std::string& name) {
        ui::test::SaveShot(page->Widget(), "poh-" + name);
        ui::test::SaveShot(Upper().Widget(), "poh-" + name + "-tx-upper");
        ui::test::SaveShot(Lower().Widget(), "poh-" + name + "-rx-lower");
    }

    // Declared before the page that is built on it: members are destroyed in reverse order, so the
    // sub-page goes first and its parent is still there while it does.
    TelecomPage telecomPage;
    std::unique_ptr<CTelecomPageOneDlg> page;
};

TEST_F(SonetPohSubPageTest, TheFactoryMakesBothPanelsAndListsThem) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(3));
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(4));
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 3), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 4), 0);
    SetTestCase(8);
    MakePage();
    EXPECT_EQ(Upper().Half(), 1);
    EXPECT_EQ(Lower().Half(), 2);
    // 321 and 319 are the numbers under which the transmit and receive panels are listed as
    // children of the telecom page.
    EXPECT_TRUE(telecomPage.IsChild(321, &Upper()));
    EXPECT_TRUE(telecomPage.IsChild(319, &Lower()));
    // The other way round, and the list follows.
    page->CreateHalfPage(RxPanel::kPageId, 1);
    page->CreateHalfPage(TxPanel::kPageId, 2);
    // Pointer casts are used here because the halves are swapped; Upper and Lower would throw with
    // this arrangement.
    auto* rx = dynamic_cast<RxPanel*>(page->UpperPanel());
    auto* tx = dynamic_cast<TxPanel*>(page->LowerPanel());
    ASSERT_NE(rx, nullptr);
    ASSERT_NE(tx, nullptr);
    // Two and not four: the panels that were replaced have left the parent's list.
    EXPECT_EQ(telecomPage.children.size(), 2U);
    EXPECT_TRUE(telecomPage.IsChild(319, rx));
    EXPECT_TRUE(telecomPage.IsChild(321, tx));
    page->ReshowHalves();
    ui::test::SaveShot(page->Widget(), "poh-sonet-rx-upper-tx-lower");
    ASSERT_TRUE(ui::test::Click(*tx, TxPanel::IDC_CONFIG));
    // The request carries the half of the panel that was clicked, and the transmit panel is now
    // the lower one.
    EXPECT_EQ(telecomPage.configHalves, (std::vector<BYTE>{2}));
}

TEST_F(SonetPohSubPageTest, OfflineDemoDrawsTheDefaultsAndFollowsTheLock) {
    for (DWORD type : {8U, 92U}) {
        SCOPED_TRACE(type);
        SetTestCase(type);
        MakePage();
        // Host defaults: zero bytes, one-byte traces.
        EXPECT_EQ(Text(Upper(), TxPanel::HighOrderFieldId(TxPanel::kG1)), "00");
        EXPECT_EQ(Text(Upper(), TxPanel::IDC_HO_TRACE), "n/a");
        EXPECT_EQ(Text(Lower(), RxPanel::IDC_HO_FIELD + RxPanel::kG1), "00");
        EXPECT_EQ(Text(Lower(), RxPanel::IDC_HO_TRACE), "n/a");
        Shoot(type == 8 ? "sonet" : "sdh");

        // "Update Tx": item 5 comes back and is skipped once.
        Upper().SetDlgItemText(TxPanel::HighOrderFieldId(TxPanel::kG1), "A5");
        // Emptied so that the next check sees only what the click itself causes.
        items.clear();
        ASSERT_TRUE(ui::test::Click(Upper(), TxPanel::IDC_UPDATE));
        EXPECT_EQ(items, (std::vector<DWORD>{5}));
        // Forward hands item 5 back during the click, so the one skipped refresh is already used
        // up and the panel is ready for the next. "A5" surviving shows that the item drew nothing.
        EXPECT_TRUE(Upper().RefreshArmed());
        EXPECT_EQ(Text(Upper(), TxPanel::HighOrderFieldId(TxPanel::kG1)), "A5");

        // Round-trip delay enabled offline locks both panels of the test; disabled redraws them.
        SetRoundTripDelay(1);
        EXPECT_FALSE(Upper().IsPanelEnabled());
        EXPECT_FALSE(Lower().IsPanelEnabled());
        EXPECT_FALSE(Enabled(Upper(), TxPanel::IDC_UPDATE));
        EXPECT_FALSE(Enabled(Lower(), RxPanel::IDC_BINARY));
        poh_test_support::Overhead record{};
        record[100] = 0x3C;
        PushRx(record);
        // The record arrived during the lock, so G1 keeps "00" until the delay is disabled and the
        // stored 0x3C is drawn.
        EXPECT_EQ(Text(Lower(), RxPanel::IDC_HO_FIELD + RxPanel::kG1), "00");
        SetRoundTripDelay(0);
        EXPECT_TRUE(Upper().IsPanelEnabled());
        EXPECT_TRUE(Lower().IsPanelEnabled());
        EXPECT_EQ(Text(Lower(), RxPanel::IDC_HO_FIELD + RxPanel::kG1), "3C");
        EXPECT_EQ(Text(Upper(), TxPanel::HighOrderFieldId(TxPanel::kG1)), "A5");
        // The page goes first, so that clearing both records reaches no panel. The second type
        // then starts again from zero bytes, as its first checks expect.
        page.reset();
        SetTx({});
        PushRx({});
    }
}

TEST_F(SonetPohSubPageTest, FrenchCaptions) {
    SetTestCase(92);
    // The language must be chosen before the page is made, because the captions are read from
    // panels created afterwards.
    g_nLanguage = 1;
    MakePage();
    EXPECT_EQ(Upper().Control<CTvkStatic>(TxPanel::IDC_TITLE).GetCaption(), "Transmission POH");
    EXPECT_EQ(Upper().Control<CTvkBttn>(TxPanel::IDC_UPDATE).GetCaption(), "Envoyer");
    EXPECT_EQ(Upper().Control<CTvkBttn>(TxPanel::IDC_DEFAULT).GetCaption(), "Défaut");
    EXPECT_EQ(Upper().Control<CTvkBttn>(TxPanel::IDC_BINARY).GetCaption(), "Affichage en Binaire");
    EXPECT_EQ(Lower().Control<CTvkStatic>(RxPanel::IDC_TITLE).GetCaption(), "Reception POH");
    EXPECT_EQ(Lower().Control<CTvkBttn>(RxPanel::IDC_HEX).GetCaption(), "Affichage en Hex");
    EXPECT_EQ(Lower().Control<CTvkBttn>(RxPanel::IDC_CONFIG).GetCaption(), "Configuration");
    Shoot("sdh-french");
}

} // namespace sonet_poh_sub_page_test
