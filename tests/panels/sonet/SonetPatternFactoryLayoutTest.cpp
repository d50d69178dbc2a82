// The test pattern panel as the telecom sub-page makes it: the factory and the child list, the
// offline host defaults, and both halves in both wordings without overlapping controls
// (pictures with SUI_SHOTS).

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetPanels.h"
#include "src/panels/sonet/SonetPatternDlg.h"
#include "src/panels/sonet/SonetPatternResource.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/panels/sonet/SonetResultPanelsTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sonet_pattern_factory_layout_test {

using namespace sonet_pattern;

// Each test builds its own telecom page over this fixture's data layer and asks it for class 26,
// so the panel comes from the registered factory and not from a direct constructor call.
class SonetPatternFactoryLayoutTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    // Registration follows the base set-up and must come before the first CreateHalfPage, because
    // the tests reach the panel only by its class number.
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        RegisterSonetPanels();
    }
    // A combo without a selection gives an empty string, so GetLBText is not called with a
    // negative index.
    static std::string Selected(CzvtHalfPageBase& panel, int id) {
        auto& combo = panel.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }

    // Handed to each page both as a pointer and as a reference. As a fixture member it outlives
    // the pages, which are locals of the test bodies.
    sonet_result_panels_test_support::TelecomPage telecomPage;
};

TEST_F(SonetPatternFactoryLayoutTest, TheFactoryBuildsThePatternPanel) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(26));
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 26), 0);
    SetTestCase(0, 10, 1);
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(26, 2);
    // The cast gives null both for an empty lower half and for a panel of another class, so the
    // next check covers both cases.
    auto* panel = dynamic_cast<CzvtSonetPatternDlg*>(page.LowerPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Half(), 2);
    EXPECT_TRUE(telecomPage.IsChild(284, panel));
    // Class 0 in the same half must take the panel off the child list. From here on the pointer
    // serves only for the comparison; do not read through it.
    page.CreateHalfPage(0, 2);
    EXPECT_FALSE(telecomPage.IsChild(284, panel));
}

// Offline (demo) the panel draws the host defaults: PRBS 2E23-1 and the rate 1.0x10E-2.
TEST_F(SonetPatternFactoryLayoutTest, OfflineThePanelDrawsTheHostDefaults) {
    for (const DWORD type : {DWORD{10}, DWORD{91}}) {
        SetTestCase(0, type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(26, 1);
        CzvtHalfPageBase* panel = page.UpperPanel();
        ASSERT_NE(panel, nullptr);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Selected(*panel, IDC_PATTERN), "PRBS 2E23-1") << type;
        EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-2") << type;
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_RATE_ON).GetValue(), 0) << type;
        EXPECT_EQ(panel->GetDlgItemText(IDC_BIT_ERROR_COUNT), "0") << type;
        // The hex field stays disabled because the default pattern is a PRBS and not the user
        // pattern.
        EXPECT_FALSE(panel->GetDlgItem(IDC_HEX)->IsWindowEnabled()) << type;
    }
}

TEST_F(SonetPatternFactoryLayoutTest, BothHalvesInBothWordingsAreTidy) {
    struct Case {
        DWORD type;
        int language;
        const char* name;
    };
    const Case cases[] = {{10, 0, "sonet"}, {91, 0, "sdh"}, {10, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        // The language has to be set before the page makes its panels, since a panel takes its
        // captions only once.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
        page.ShowWindow(SW_SHOW);
        for (const BYTE half : {BYTE{1}, BYTE{2}}) {
            page.CreateHalfPage(26, half);
            CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
            ASSERT_NE(panel, nullptr);
            panel->ShowWindow(SW_SHOW);
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            // Names the failing combination, for example "sonet-fr panel 26 half 2".
            const std::string what = std::string(c.name) + " panel 26 half " + std::to_string(half);
            sonet_result_panels_test_support::ExpectTidyLayout(*panel, height, what);
            // Half and case name are both in the shot's name, as in "sonet-pattern-lower-sdh", so
            // the six pictures do not overwrite each other.
            ui::test::SaveShot(panel->Widget(), std::string("sonet-pattern-") +
                                                    (half == 1 ? "upper-" : "lower-") + c.name);
        }
    }
}

} // namespace sonet_pattern_factory_layout_test
