// The analyzer panel as the telecom sub-page makes it: the factory's own buffer and child list,
// the offline host defaults, the round-trip-delay lock through the sub-page's forwarding, and
// both halves in both wordings without overlapping controls (pictures with SUI_SHOTS).

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"
#include "src/panels/sonet/SonetAnalyseResource.h"
#include "src/panels/sonet/SonetPanels.h"
#include "tests/panels/sonet/SonetAnalysisTestSupport.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/panels/sonet/SonetResultPanelsTestSupport.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sonet_analysis_factory_layout_test {

using namespace sonet_analyse;
using sonet_analysis_test_support::AnalyserRecord;

class SonetAnalysisFactoryLayoutTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        // The tests below ask for the panel by its number through the sub-page and not by its
        // constructor, so the panel classes are registered before a test body runs.
        RegisterSonetPanels();
    }
    // What a picture would show: a few alarms, counts, rates and the frequency.
    void FillRecord() {
        // Offsets count from the start of the record, and fields may lie at odd places, such as
        // the rate at 307 and the frequency at 267.
        AnalyserRecord record;
        record.Byte(10, 1);           // LOS history
        record.Byte(104, 1);          // AIS-P current
        record.Byte(112, 1);          // AIS-P history
        record.Word(120, 12);         // AIS-P seconds
        record.Word(26, 3);           // B1 seconds
        record.Word(34, 12345678);    // B1 count
        record.Real(307, 2.5e-7);     // B1 rate
        record.Word(156, 0x80000000); // B3 count
        record.Long(267, 155519996);
        record.Long(277, 4);
        record.Long(285, -6);
        record.Byte(276, 1);
        // This changes what the data layer holds. A test with a panel already open forwards item
        // 10 itself to have the panel read it.
        record.Push(uds);
    }

    // A fixture member, so it outlives the sub-page each test makes on it as a local.
    sonet_result_panels_test_support::TelecomPage telecomPage;
};

TEST_F(SonetAnalysisFactoryLayoutTest, TheFactoryBuildsTheAnalyzerOnItsOwnBuffer) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(6));
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    EXPECT_EQ(std::count(missing.begin(), missing.end(), 6), 0);

    SetTestCase(0, 8, 1);
    // Filled before the panel exists and with no event forwarded afterwards, so the numbers
    // checked below must come from the panel's own reading of the cached record.
    FillRecord();
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(6, 2);
    auto* panel = dynamic_cast<CzvtSonetAnalyseDlg*>(page.LowerPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Half(), 2);
    EXPECT_TRUE(telecomPage.IsChild(153, panel));
    panel->ShowWindow(SW_SHOW);
    // The cached record went into the sub-page's buffer of panel 6.
    std::uint32_t count = 0;
    // Offset 34 is the B1 count and is not a multiple of four, hence the copy instead of a cast
    // pointer.
    std::memcpy(&count, page.Buffer(6) + 34, sizeof count);
    EXPECT_EQ(count, 12345678u);
    EXPECT_EQ(panel->GetDlgItemText(ErrorCount(kB1)), "1.235 E7");
    // Panel number 0 takes the analyzer out of the lower half. From here the test uses the old
    // pointer only as a key for the child list and does not dereference it.
    page.CreateHalfPage(0, 2);
    EXPECT_FALSE(telecomPage.IsChild(153, panel));
}

// Offline (demo) the analyzer draws the host defaults: an all-zero record.
TEST_F(SonetAnalysisFactoryLayoutTest, OfflineTheAnalyzerDrawsTheHostDefaults) {
    struct Case {
        DWORD type;
        const char* title;
        const char* lomSeconds;
    };
    // Type 8 carries VT1.5, so its LOM row applies and an empty record reads "0". Type 92 is a
    // bulk payload, so the same row reads "n/a" whatever the record holds.
    const Case cases[] = {{8, "SONET Analyzer", "0"}, {92, "SDH Analyzer", "n/a"}};
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        // A new sub-page for each case, because the panel takes its wording when it is made.
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, &uds);
        page.ShowWindow(SW_SHOW);
        page.CreateHalfPage(6, 1);
        auto* panel = dynamic_cast<CzvtSonetAnalyseDlg*>(page.UpperPanel());
        ASSERT_NE(panel, nullptr);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        for (int id : {AlarmSeconds(kLos), AlarmSeconds(kAisP), ErrorCount(kB2), IDC_FREQUENCY,
                       IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
            EXPECT_EQ(panel->GetDlgItemText(id), "0") << c.type << " " << id;
        }
        // A zero rate still gets the exponent form, unlike the counts and seconds, which show a
        // bare "0".
        EXPECT_EQ(panel->GetDlgItemText(ErrorRate(kB3)), "0.0 E0") << c.type;
        EXPECT_EQ(panel->GetDlgItemText(AlarmSeconds(kLom)), c.lomSeconds) << c.type;
        EXPECT_EQ(panel->Control<CTvkBttn>(AlarmCurrent(kLos)).GetValue(), 0) << c.type;
    }
}

TEST_F(SonetAnalysisFactoryLayoutTest, RoundTripDelayLocksAndRedrawsThroughTheSubPage) {
    SetTestCase(0, 92, 1);
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 2, &uds);
    page.ShowWindow(SW_SHOW);
    page.CreateHalfPage(6, 1);
    CzvtHalfPageBase* panel = page.UpperPanel();
    ASSERT_NE(panel, nullptr);
    panel->ShowWindow(SW_SHOW);
    SetRoundTripDelay(0, 1);
    // Writing the setting does not tell the panel; the lock takes hold when item 202 is forwarded.
    page.ForwardEventToHalves(202, nullptr);
    EXPECT_FALSE(panel->GetDlgItem(IDC_RESET)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ErrorSeconds(kB1))->IsWindowEnabled());
    FillRecord();
    page.ForwardEventToHalves(10, nullptr);
    // The cached record already holds 12345678 here, so the old "0" shows that a locked panel
    // ignores item 10.
    EXPECT_EQ(panel->GetDlgItemText(ErrorCount(kB1)), "0");
    SetRoundTripDelay(0, 0);
    page.ForwardEventToHalves(202, nullptr);
    EXPECT_TRUE(panel->GetDlgItem(IDC_RESET)->IsWindowEnabled());
    // No second item 10 is forwarded: releasing the lock is enough to make the panel fetch and
    // draw the record it passed over.
    EXPECT_EQ(panel->GetDlgItemText(ErrorCount(kB1)), "1.235 E7");
}

// Both halves, SONET and SDH (and once in French): inside the half, nothing overlapping.
TEST_F(SonetAnalysisFactoryLayoutTest, BothHalvesInBothWordingsAreTidy) {
    struct Case {
        DWORD type;
        int language;
        const char* name;
    };
    // Type 6 has the BPV and VT rows live, 90 gives the SDH captions, and 8 repeats the SONET ones
    // in French.
    const Case cases[] = {{6, 0, "sonet"}, {90, 0, "sdh"}, {8, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        // Language and test are set before the panel is made, since later changes do not reach its
        // captions.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        FillRecord();
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
        page.ShowWindow(SW_SHOW);
        // One sub-page takes both halves in turn. They differ in height, so each is measured
        // against its own limit.
        for (const BYTE half : {BYTE{1}, BYTE{2}}) {
            page.CreateHalfPage(6, half);
            CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
            ASSERT_NE(panel, nullptr);
            panel->ShowWindow(SW_SHOW);
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            const std::string what = std::string(c.name) + " panel 6 half " + std::to_string(half);
            sonet_result_panels_test_support::ExpectTidyLayout(*panel, height, what);
            // The name joins half and case, for example "sonet-analysis-upper-sdh", so the six
            // pictures do not overwrite each other.
            ui::test::SaveShot(panel->Widget(), std::string("sonet-analysis-") +
                                                    (half == 1 ? "upper-" : "lower-") + c.name);
        }
    }
}

} // namespace sonet_analysis_factory_layout_test
