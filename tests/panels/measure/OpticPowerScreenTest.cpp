// The optical power panel offline: the level and its flags, the round-trip-delay lock, the test
// case ignored, the page-select button, captions and help in both wordings.

#include "src/panels/measure/OpticPowerScreen.h"
#include "platform/ui/TvkControls.h"
#include "src/panels/measure/OpticPowerResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <memory>
#include <string>

namespace optic_power_screen_test {

namespace ids = optic_power;

// Drives the panel without a link: a test writes a record into the fixture's data layer, then
// calls OnTargetEvent with that record's number, and the panel reads the data layer again and
// redraws. Record 10 carries the level, 202 the round-trip delay and 38 the test case. The order
// matters, because the event passes no data of its own. Tests that change a record without sending
// its event use the gap to find out which events cause a redraw.
class OpticPowerScreenTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // Test 1 on an OC-3 line (SONET) unless `type` says otherwise.
    std::unique_ptr<CzvtOpticPowerScreen> Shown(DWORD type = 13) {
        // The test case is stored before the panel is built, so the panel finds its test and its
        // SONET or SDH wording from the start.
        SetTestCase(0, type, 1);
        auto panel = std::make_unique<CzvtOpticPowerScreen>(&host, &uds);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    static bool OutOfRangeShown(CzvtOpticPowerScreen& panel) {
        // Asks for the notice's own visible style, which is what the panel switches.
        return panel.GetDlgItem(ids::IDC_OUT_OF_RANGE)->HasVisibleStyle() != FALSE;
    }
};

TEST_F(OpticPowerScreenTest, LevelAndFlagsFromTheAnalyserRecord) {
    struct Case {
        BYTE noLevel;
        double level;
        BYTE outOfRange;
        const char* text;
        bool notice;
    };
    // The values show rounding, not truncation: -12.34 gives -12.3 and -12.36 gives -12.4. With
    // noLevel set the text is n/a whatever the level, and the out-of-range notice stays hidden
    // even when its flag is 1. One panel runs through all rows, so the fifth also proves that the
    // notice shown by the fourth is taken away again.
    const Case cases[] = {
        {0, -12.34, 0, "-12.3", false}, {0, -12.36, 0, "-12.4", false}, {0, 0.0, 0, "0.0", false},
        {0, -45.0, 1, "-45.0", true},   {1, -12.34, 1, "n/a", false},   {1, -3.0, 0, "n/a", false},
    };
    auto panel = Shown();
    for (const Case& c : cases) {
        PushAnalyser([&](SONET_ANALYSER_CONFIG& record) {
            record.sectionCurrent[1] = c.noLevel; // byte 5
            record.opticalLevel = c.level;        // byte 293
            record.states301[2] = c.outOfRange;   // byte 303
        });
        panel->OnTargetEvent(10, nullptr);
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LEVEL), c.text) << c.level;
        EXPECT_EQ(OutOfRangeShown(*panel), c.notice) << c.level;
    }
}

TEST_F(OpticPowerScreenTest, TheRoundTripDelayOfItsTestLocksTheLevelAndReset) {
    auto panel = Shown();
    PushAnalyser([](SONET_ANALYSER_CONFIG& record) { record.opticalLevel = -7.0; });
    panel->OnTargetEvent(10, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LEVEL), "-7.0");

    SetRoundTripDelay(0, 1);
    // The lock is taken on event 202, when the panel reads the delay's enable flag for its test.
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->IsPanelEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_LEVEL)->IsWindowEnabled());
    EXPECT_FALSE(panel->GetDlgItem(ids::IDC_RESET)->IsWindowEnabled());
    PushAnalyser([](SONET_ANALYSER_CONFIG& record) { record.opticalLevel = -9.0; });
    panel->OnTargetEvent(10, nullptr);
    // The data layer now holds -9.0, but a locked panel ignores event 10 and keeps the last level
    // drawn.
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LEVEL), "-7.0");

    // Lifting the lock redraws at once.
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(panel->GetDlgItem(ids::IDC_RESET)->IsWindowEnabled());
    // No further event 10 was sent, so the -9.0 stored during the lock is drawn by event 202
    // alone.
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LEVEL), "-9.0");

    // The other test's measurement is none of the panel's business.
    SetRoundTripDelay(1, 1);
    // The enabled record belongs to index 1 while the panel follows index 0, so the same event
    // must leave it unlocked.
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(panel->IsPanelEnabled());
}

TEST_F(OpticPowerScreenTest, ATestCaseChangeChangesNothing) {
    auto panel = Shown();
    PushAnalyser([](SONET_ANALYSER_CONFIG& record) { record.opticalLevel = -5.5; });
    // The text is taken after the push but without event 10, so if event 38 redrew the level, the
    // text would change and the last check would fail.
    const std::string before = panel->GetDlgItemText(ids::IDC_LEVEL);
    SetTestCase(0, 13, 0);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LEVEL), before);
}

// The level is the optical interface's, so a page whose SONET/SDH interface no test uses still
// draws it while shown; a hidden page draws nothing.
TEST_F(OpticPowerScreenTest, WithoutASonetTestTheLevelIsStillDrawn) {
    SetTestCase(0, 1, 1); // DS1: no SONET/SDH line
    CzvtOpticPowerScreen panel(&host, &uds);
    EXPECT_FALSE(panel.HasTest());
    PushAnalyser([](SONET_ANALYSER_CONFIG& record) { record.opticalLevel = -5.5; });
    // The panel has not been shown yet, so the event leaves the text at n/a although -5.5 is
    // stored. Showing it then draws the level with no new event.
    panel.OnTargetEvent(10, nullptr);
    EXPECT_EQ(panel.GetDlgItemText(ids::IDC_LEVEL), "n/a");
    panel.ShowWindow(SW_SHOW);
    EXPECT_EQ(panel.GetDlgItemText(ids::IDC_LEVEL), "-5.5");
    PushAnalyser([](SONET_ANALYSER_CONFIG& record) {
        record.opticalLevel = -41.0;
        record.states301[2] = 1; // byte 303: out of range
    });
    panel.OnTargetEvent(10, nullptr);
    EXPECT_EQ(panel.GetDlgItemText(ids::IDC_LEVEL), "-41.0");
    EXPECT_TRUE(OutOfRangeShown(panel));
    EXPECT_EQ(panel.Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), "Optical Power");
}

TEST_F(OpticPowerScreenTest, PanelConfigOpensPanel45ForItsHalf) {
    auto panel = Shown();
    panel->SetHalf(2);
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_PANEL_CONFIG));
    // This must stop the test on failure, since the next line reads the first request. The half
    // set above, 2, is passed on with the panel number.
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0], (std::pair<int, BYTE>{45, 2}));
}

TEST_F(OpticPowerScreenTest, CaptionsAndHelpInBothWordings) {
    struct Case {
        DWORD type; // 13 SONET line, 92 SDH line
        int language;
        const char* config;
        DWORD level;
        DWORD reset;
        DWORD none;
    };
    // Help ids follow the line type: base 0x7D000 for SONET and 0x7E000 for SDH, plus 1 for the
    // level, 2 for reset and 3 for the configuration button. The language changes only that
    // button's caption, as the first and third rows show.
    const Case cases[] = {
        {13, 0, "Panel Config.", 0x7D001, 0x7D002, 0x7D000},
        {92, 0, "Panel Config.", 0x7E001, 0x7E002, 0x7E000},
        {13, 1, "Configuration", 0x7D001, 0x7D002, 0x7D000},
    };
    for (const Case& c : cases) {
        // The language is set before the panel is built, so its captions are made in that
        // language. The fixture's TearDown sets it back to 0.
        g_nLanguage = c.language;
        auto panel = Shown(c.type);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), "Optical Power");
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_PANEL_CONFIG).GetCaption(), c.config);
        EXPECT_EQ(panel->GetWindowContextHelpId(), 275u);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_LEVEL)), c.level);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_RESET)), c.reset);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_PANEL_CONFIG)),
                  c.reset + 1);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // A point just inside the bottom right corner lies on no control, so the lookup falls back
        // to the panel's base id.
        EXPECT_EQ(panel->FindHelpId({rect.right - 2, rect.bottom - 2}), c.none);
    }
}

} // namespace optic_power_screen_test
