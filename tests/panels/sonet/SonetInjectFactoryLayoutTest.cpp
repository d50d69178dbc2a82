// The injection panel as the telecom sub-page makes it: the factory and the child list, the
// offline host defaults, the round-trip-delay lock through the sub-page, and both halves in both
// wordings without overlapping controls (pictures with SUI_SHOTS).

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetInjectDlg.h"
#include "src/panels/sonet/SonetInjectResource.h"
#include "src/panels/sonet/SonetPanels.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/panels/sonet/SonetResultPanelsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sonet_inject_factory_layout_test {

using namespace sonet_inject;

class SonetInjectFactoryLayoutTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        RegisterSonetPanels();
    }
    static std::string Selected(CzvtHalfPageBase& panel, int id) {
        auto& combo = panel.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }

    sonet_result_panels_test_support::TelecomPage telecomPage;
};

TEST_F(SonetInjectFactoryLayoutTest, TheFactoryBuildsTheInjectionPanel) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(5));
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 5), 0);
    SetTestCase(0, 12, 1);
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(5, 1);
    auto* panel = dynamic_cast<CzvtSonetInjectDlg*>(page.UpperPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Half(), 1);
    EXPECT_TRUE(telecomPage.IsChild(184, panel));
    page.CreateHalfPage(0, 1);
    EXPECT_FALSE(telecomPage.IsChild(184, panel));
}

// Offline (demo) the panel draws the host defaults: no alarm on, the first kinds, amount 1.
TEST_F(SonetInjectFactoryLayoutTest, OfflineThePanelDrawsTheHostDefaults) {
    struct Case {
        DWORD type;
        const char* manual;
        const char* generation;
        const char* amountLabel;
    };
    const Case cases[] = {{8, "", "Section B1 (BIP)", "Amount"},
                          {92, "HP B3 (BIP)", "RS B1 (BIP)", "Amount"}};
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(5, 2);
        CzvtHalfPageBase* panel = page.LowerPanel();
        ASSERT_NE(panel, nullptr);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Selected(*panel, IDC_MANUAL_ERROR), c.manual) << c.type;
        EXPECT_EQ(Selected(*panel, IDC_GENERATION_ERROR), c.generation) << c.type;
        EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "Continuous") << c.type;
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_GENERATION_ON).GetValue(), 0) << c.type;
        EXPECT_EQ(panel->Control<CTvkBttn>(AlarmButtonId(kLos)).GetValue(), 0) << c.type;
        EXPECT_TRUE(panel->GetDlgItem(AlarmButtonId(kLos))->IsWindowEnabled()) << c.type;
    }
}

TEST_F(SonetInjectFactoryLayoutTest, RoundTripDelayLocksThroughTheSubPage) {
    SetTestCase(0, 92, 1);
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 2, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(5, 1);
    CzvtHalfPageBase* panel = page.UpperPanel();
    ASSERT_NE(panel, nullptr);
    panel->ShowWindow(SW_SHOW);
    SetRoundTripDelay(0, 1);
    page.ForwardEventToHalves(202, nullptr);
    EXPECT_FALSE(panel->GetDlgItem(IDC_SEND_ERROR)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(AlarmButtonId(kLos))->IsWindowEnabled());
    SetRoundTripDelay(0, 0);
    page.ForwardEventToHalves(202, nullptr);
    EXPECT_TRUE(panel->GetDlgItem(IDC_SEND_ERROR)->IsWindowEnabled());
    EXPECT_TRUE(panel->GetDlgItem(AlarmButtonId(kLos))->IsWindowEnabled());
}

TEST_F(SonetInjectFactoryLayoutTest, BothHalvesInBothWordingsAreTidy) {
    struct Case {
        DWORD type;
        int language;
        const char* name;
    };
    const Case cases[] = {{13, 0, "sonet"}, {90, 0, "sdh"}, {13, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
        page.ShowWindow(SW_SHOW);
        for (const BYTE half : {BYTE{1}, BYTE{2}}) {
            page.CreateHalfPage(5, half);
            CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
            ASSERT_NE(panel, nullptr);
            panel->ShowWindow(SW_SHOW);
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            const std::string what = std::string(c.name) + " panel 5 half " + std::to_string(half);
            sonet_result_panels_test_support::ExpectTidyLayout(*panel, height, what);
            ui::test::SaveShot(panel->Widget(), std::string("sonet-inject-") +
                                                    (half == 1 ? "upper-" : "lower-") + c.name);
        }
    }
}

} // namespace sonet_inject_factory_layout_test
