// The round-trip delay panel: results, the test-mode list by its capability mask, the control
// states of the two masks, the requests with their changed-field codes and the refused ones,
// captions by the test's rate and naming mode, help columns, subscriptions, and the lock it puts
// on the SONET/SDH panels of its test.

#include "src/panels/measure/RoundTripDelayDlg.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/measure/OpticPowerResource.h"
#include "src/panels/measure/OpticPowerScreen.h"
#include "src/panels/measure/RoundTripDelayResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <QFont>
#include <QWidget>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace round_trip_delay_dlg_test {

namespace ids = round_trip_delay;

// The cases feed the panel with records pushed as the target would send them, with clicks and
// selections made as by a user, and with scripted replies to requests. Storing a record does not
// refresh the panel, so a case follows it with OnTargetEvent, 201 for results and 202 for the
// configuration, or shows the panel again. Whether link.online is set decides where a user action
// ends: in a request to the target, or in the cached configuration. Tests are counted from zero in
// the code, so index 0 is test 1.
constexpr DWORD kDs1Type = 1;
constexpr DWORD kE1Type = 53;

class RoundTripDelayDlgTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // The test gets its type before the panel is built, because title and help column depend on
    // it. The panel comes back already shown, and therefore subscribed; the caller owns it.
    std::unique_ptr<CzvtRoundTripDelayDlg> Shown(int test = 0, DWORD type = kDs1Type) {
        SetTestCase(test, type, 1);
        auto panel = std::make_unique<CzvtRoundTripDelayDlg>(&host, &uds, test);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    static std::vector<std::string> Modes(CzvtRoundTripDelayDlg& panel) {
        return measure_test_support::ComboItems(panel, ids::IDC_TEST_MODE);
    }
    // Connected from here on, the target pushes `record` as the configuration of test 1.
    void PushConfig(ROUND_TRIP_DELAY_CONFIG record) {
        link.online = true;
        record.size = sizeof record;
        record.connectionId = 0;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 202, &record, sizeof record);
        notifications.Clear();
    }
    // The last configuration sent, as the target saw it.
    ROUND_TRIP_DELAY_CONFIG LastSent() {
        // Each matching call overwrites the record, so the last one wins. With no such request the
        // result is all zeros, which a check for a nonzero changeWord will notice.
        ROUND_TRIP_DELAY_CONFIG record{};
        for (const auto& call : requests.Calls()) {
            if (call.id == uds::Request::SendToTargetRoundTripDelayConfigAPI) {
                // The smaller of the two sizes keeps the copy inside both buffers.
                std::memcpy(&record, call.record.data(),
                            std::min(sizeof record, call.record.size()));
            }
        }
        return record;
    }
    static bool Visible(CzvtRoundTripDelayDlg& panel, int id) {
        return panel.GetDlgItem(id)->HasVisibleStyle() != FALSE;
    }
    static bool Usable(CzvtRoundTripDelayDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != FALSE;
    }
};

TEST_F(RoundTripDelayDlgTest, ResultsInMillisecondsWithThreeDecimals) {
    struct Case {
        DWORD last;
        DWORD count;
        BYTE status;
        const char* lastText;
        const char* countText;
        const char* statusText;
    };
    // Values are microseconds shown as milliseconds: 999 gives 0.999 and 1000000 gives 1000.000.
    // One panel serves all rows, so their order matters: the row with status 4 expects
    // "Successful" only because the row before it put that text there.
    const Case cases[] = {
        {1234, 17, 0, "1.234", "17", "Ready"}, {0, 0, 1, "0.000", "0", "Running"},
        {999, 1, 2, "0.999", "1", "Failed"},   {1000000, 3, 3, "1000.000", "3", "Successful"},
        {5, 2, 4, "0.005", "2", "Successful"}, // a status above 3 leaves the text as it was
    };
    auto panel = Shown();
    for (const Case& c : cases) {
        PushResults(0, [&](ROUND_TRIP_DELAY_ANALYZER& record) {
            record.lastUs = c.last;
            // These three stay the same in every row; the 1 checks that small values are padded
            // with zeros, to 0.001.
            record.smallestUs = 1;
            record.largestUs = 2500;
            record.averageUs = 1250;
            record.count = c.count;
            record.testStatus = c.status;
        });
        panel->OnTargetEvent(201, nullptr);
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST), c.lastText) << c.last;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_MIN), "0.001");
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_MAX), "2.500");
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_AVG), "1.250");
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_COUNT), c.countText);
        // The braces turn the byte into an int, so a failure prints a number and not a character.
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_STATUS), c.statusText) << int{c.status};
    }
}

TEST_F(RoundTripDelayDlgTest, TheTestModeComboTakesTheSubPagesFont) {
    // A font no control has by default, so that only the page can have given it.
    host.pageFont = ui::MakeFont("Courier New", -13, false);
    // The page font is set before the panel is built and shown, since nothing later in this case
    // would hand it over.
    auto panel = Shown();
    EXPECT_EQ(panel->GetDlgItem(round_trip_delay::IDC_TEST_MODE)->Widget()->font(), *host.pageFont);
}

TEST_F(RoundTripDelayDlgTest, TheCapabilityMaskOffersTheTestModes) {
    struct Case {
        DWORD offered;
        BYTE mode;
        std::vector<std::string> modes;
        const char* selected;
    };
    // Bit 0 of the offer stands for Manual and bit 1 for Continuous, so 3 lists both. The mode is
    // matched by its value, not by its position: with offer 2 and mode 1, Continuous is selected
    // although it is entry 0.
    const Case cases[] = {
        {1, 0, {"Manual"}, "Manual"},
        {3, 1, {"Manual", "Continuous"}, "Continuous"},
        {2, 1, {"Continuous"}, "Continuous"},
        {1, 1, {"Manual"}, "Manual"}, // a mode not on offer selects the first entry
    };
    auto panel = Shown();
    for (const Case& c : cases) {
        ROUND_TRIP_DELAY_CONFIG record{};
        record.size = sizeof record;
        // Both masks are fully set, so the rows differ only in the modes on offer and the mode
        // chosen.
        record.capabilityMask = 31;
        record.capabilityMask2 = 31;
        record.testModesOffered = c.offered;
        record.testMode = c.mode;
        PushConfig(record);
        // The panel is reused, so this refresh must also drop old entries: the row after the one
        // with two modes expects a single entry.
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Modes(*panel), c.modes) << c.offered;
        CCustomComboBox& combo = panel->Control<CCustomComboBox>(ids::IDC_TEST_MODE);
        EXPECT_EQ(combo.GetLBText(combo.GetCurSel()), c.selected) << c.offered;
    }
}

TEST_F(RoundTripDelayDlgTest, TheTwoMasksGiveEachControlItsState) {
    struct Case {
        DWORD first;
        DWORD second;
        std::array<int, 4> states; // enable, start/stop, test mode, reset
    };
    // A control's state is twice its bit in the first mask plus its bit in the second. Enable uses
    // bit 1, start/stop bit 2, test mode bit 3 and reset bit 4. For 19/31, enable has both bits
    // and gets 2 + 1 = 3, while start/stop has only the second and gets 1. Bit 0 changes none of
    // the four, as 30/0 still gives 2 for each.
    const Case cases[] = {
        // Bits 0, 1 and 4 with all bits: enable and reset usable, the other two shown dimmed.
        {19, 31, {3, 1, 1, 3}}, {31, 31, {3, 3, 3, 3}}, {0, 0, {0, 0, 0, 0}},
        {0, 2, {1, 0, 0, 0}}, // first bit clear, second set: shown, not usable
        {2, 0, {2, 0, 0, 0}},   {30, 0, {2, 2, 2, 2}},
    };
    // The order follows the states array and the numbering of ControlStateOf, which starts at 1;
    // the three must be changed together.
    const int controls[] = {ids::IDC_ENABLE, ids::IDC_START_STOP, ids::IDC_TEST_MODE,
                            ids::IDC_RESET};
    // The 0 marks reset as having no separate caption to check.
    const int captions[] = {ids::IDC_ENABLE_LABEL, ids::IDC_START_STOP_LABEL,
                            ids::IDC_TEST_MODE_LABEL, 0};
    auto panel = Shown();
    for (const Case& c : cases) {
        ROUND_TRIP_DELAY_CONFIG record{};
        record.size = sizeof record;
        record.capabilityMask = c.first;
        record.capabilityMask2 = c.second;
        // Both modes are on offer in every row, so the content of the list cannot be what changes
        // the combo's state.
        record.testModesOffered = 3;
        PushConfig(record);
        panel->OnTargetEvent(202, nullptr);
        for (int i = 0; i < 4; ++i) {
            const std::string what = std::to_string(c.first) + "/" + std::to_string(c.second) +
                                     " control " + std::to_string(i + 1);
            const int state = c.states[static_cast<std::size_t>(i)];
            EXPECT_EQ(panel->ControlStateOf(i + 1), state) << what;
            // Any state but 0 shows the control and its caption, yet only 3 makes it usable; 1 and
            // 2 both leave it dimmed.
            EXPECT_EQ(Visible(*panel, controls[i]), state != 0) << what;
            if (captions[i] != 0) {
                EXPECT_EQ(Visible(*panel, captions[i]), state != 0) << what;
            }
            EXPECT_EQ(Usable(*panel, controls[i]), state == 3) << what;
        }
        // The reset button keeps an enabled look of its own, which must agree with the window
        // state checked in the loop.
        EXPECT_EQ(panel->Control<CTvkBttn>(ids::IDC_RESET).IsEnabledLook(), c.states[3] == 3);
    }
}

TEST_F(RoundTripDelayDlgTest, EachActionSendsItsChangedFieldCode) {
    auto panel = Shown(1, kE1Type);
    panel->ApplyControlStates(31, 31); // every control usable
    // Requests made while the panel was set up are dropped, so the count at the end covers the
    // four user actions alone.
    requests.Clear();
    link.online = true;
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_ENABLE));
    ROUND_TRIP_DELAY_CONFIG sent = LastSent();
    // The code is a single bit naming the changed field: 2 for enable, 4 for start/stop, 8 for
    // test mode and 16 for reset. These are the same bits the capability masks use for the four
    // controls.
    EXPECT_EQ(sent.changeWord, 2u);
    EXPECT_EQ(sent.enabled, 1);
    // The record carries the zero-based index of the panel's test, here 1 for the second test.
    EXPECT_EQ(sent.connectionId, 1u);
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_START_STOP));
    sent = LastSent();
    EXPECT_EQ(sent.changeWord, 4u);
    EXPECT_EQ(sent.running, 1);
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_RESET));
    sent = LastSent();
    EXPECT_EQ(sent.changeWord, 16u);
    EXPECT_EQ(sent.resetResults, 1);
    CCustomComboBox& combo = panel->Control<CCustomComboBox>(ids::IDC_TEST_MODE);
    // Entry 1 is selected next, so the list must hold both modes first.
    ASSERT_EQ(combo.GetCount(), 2);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_TEST_MODE, 1));
    sent = LastSent();
    EXPECT_EQ(sent.changeWord, 8u);
    EXPECT_EQ(sent.testMode, 1);
    // Four actions, four requests: none may send twice or cause a further request through the
    // controls it updates.
    EXPECT_EQ(requests.Count(uds::Request::SendToTargetRoundTripDelayConfigAPI), 4u);
}

TEST_F(RoundTripDelayDlgTest, ARefusedRequestPutsTheControlBack) {
    auto panel = Shown();
    link.online = true;
    // The nonzero result stands for a refusal, and all three actions below are expected to meet
    // it. The link has to be online, because offline the change would go to the cached
    // configuration without a request.
    requests.Script(uds::Request::SendToTargetRoundTripDelayConfigAPI, 15);
    auto& enable = panel->Control<CTvkBttn>(ids::IDC_ENABLE);
    const long before = enable.GetValue();
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_ENABLE));
    EXPECT_EQ(enable.GetValue(), before);
    auto& startStop = panel->Control<CTvkBttn>(ids::IDC_START_STOP);
    // Offline the start/stop button is shown dimmed; make it usable first.
    panel->ApplyControlStates(31, 31);
    const long running = startStop.GetValue();
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_START_STOP));
    EXPECT_EQ(startStop.GetValue(), running);
    CCustomComboBox& combo = panel->Control<CCustomComboBox>(ids::IDC_TEST_MODE);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_TEST_MODE, 1));
    // The check reads the value behind the entry, so it proves that the selection is back on mode
    // 0, Manual.
    EXPECT_EQ(combo.GetSelectedItemData(), 0);
}

TEST_F(RoundTripDelayDlgTest, OfflineEnablingTheMeasurementLocksTheSonetPanelsOfTheTest) {
    // Test 1 runs the round-trip delay on its DS1 inside the OC-3 line.
    SetTestCase(0, 8, 1);
    // Both panels work on test index 0 through the same uds; the cached configuration there is how
    // one learns of the other's change.
    CzvtRoundTripDelayDlg rtd(&host, &uds, 0);
    rtd.ShowWindow(SW_SHOW);
    CzvtOpticPowerScreen optic(&host, &uds);
    optic.ShowWindow(SW_SHOW);
    // The optical panel must start out enabled, or the lock checked below would prove nothing.
    ASSERT_TRUE(optic.IsPanelEnabled());
    ASSERT_TRUE(ui::test::Click(rtd, ids::IDC_ENABLE));
    // Offline the click lands in the cached configuration, with the same changeWord of 2 that an
    // online request carries.
    EXPECT_EQ(CachedConfig(0).enabled, 1);
    EXPECT_EQ(CachedConfig(0).changeWord, 2u);
    // Events are handed over by hand here, so each panel needs its own 202 before it takes up the
    // new configuration.
    optic.OnTargetEvent(202, nullptr);
    rtd.OnTargetEvent(202, nullptr);
    EXPECT_FALSE(optic.IsPanelEnabled());
    EXPECT_FALSE(optic.GetDlgItem(optic_power::IDC_RESET)->IsWindowEnabled());
    // Offline an enabled measurement offers start and stop and the test mode.
    EXPECT_EQ(rtd.ControlStateOf(2), 3);
    ASSERT_TRUE(ui::test::Click(rtd, ids::IDC_START_STOP));
    // Start and stop show up in the results, hence event 201 here and not 202.
    rtd.OnTargetEvent(201, nullptr);
    EXPECT_EQ(rtd.GetDlgItemText(ids::IDC_STATUS), "Running");
    // The second click switches the measurement off again, and the optical panel is released at
    // its next configuration event.
    ASSERT_TRUE(ui::test::Click(rtd, ids::IDC_ENABLE));
    optic.OnTargetEvent(202, nullptr);
    EXPECT_TRUE(optic.IsPanelEnabled());
}

TEST_F(RoundTripDelayDlgTest, TitleByTheTestsRateAndTheNamingMode) {
    struct Case {
        DWORD type; // given to test 1 (index 0)
        int panelTest;
        bool sdh;
        const char* title;
        int helpColumn;
    };
    // The title depends on both rate and naming mode, the help column on the rate alone: DS1 uses
    // column 1 and E1 column 2 under either naming. In the last row the panel sits on test index 1
    // while only index 0 gets a type, so the title is empty and the column falls back to 1.
    const Case cases[] = {
        {kDs1Type, 0, false, "DS1 Round Trip Delay", 1},
        {kE1Type, 0, false, "E1 Round Trip Delay", 2},
        {kDs1Type, 0, true, "1.5M Round Trip Delay", 1},
        {kE1Type, 0, true, "2M Round Trip Delay", 2},
        {kDs1Type, 1, false, "", 1}, // the panel's test owns neither resource
    };
    for (const Case& c : cases) {
        // Naming mode and type are set before each new panel is built, so every row starts from
        // fresh captions.
        uds.SetNamingMode(c.sdh ? 1 : 0);
        SetTestCase(0, c.type, 1);
        CzvtRoundTripDelayDlg panel(&host, &uds, c.panelTest);
        panel.ShowWindow(SW_SHOW);
        EXPECT_EQ(panel.Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(panel.HelpColumn(), c.helpColumn) << c.title;
        EXPECT_EQ(panel.GetDlgItemText(ids::IDC_COUNT_LABEL), "Measurement Count");
        EXPECT_EQ(panel.GetDlgItemText(ids::IDC_LAST_UNIT), "msecs");
        EXPECT_EQ(panel.GetWindowContextHelpId(), 414u);
    }
    uds.SetNamingMode(0);
}

TEST_F(RoundTripDelayDlgTest, HelpIdsOfBothColumnsAndTheShiftFromTheOtherHalf) {
    struct Case {
        DWORD type;
        DWORD base;
    };
    // A help id is the base of the rate's column plus the control's offset. Reset has offset 9,
    // which gives 0x8C009 for DS1 and 0x8D009 for E1.
    for (const Case& c : {Case{kDs1Type, 0x8C000}, Case{kE1Type, 0x8D000}}) {
        auto panel = Shown(0, c.type);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TITLE)), c.base);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_LAST)), c.base + 1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_RESET)), c.base + 9);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_AVG_UNIT)), c.base + 24);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // Two pixels inside the bottom right corner there is no control, so the id is that of the
        // panel itself, the bare base.
        EXPECT_EQ(panel->FindHelpId({rect.right - 2, rect.bottom - 2}), c.base);
        // A cursor 253 pixels below the panel finds the control it would cover in the other half.
        const POINT last = ui::test::CenterOf(*panel, ids::IDC_LAST);
        EXPECT_EQ(panel->FindHelpId({last.x, last.y + 253}), c.base + 1);
    }
}

TEST_F(RoundTripDelayDlgTest, SubscriptionFollowsTheShownFlag) {
    SetTestCase(0, kDs1Type, 1);
    auto panel = std::make_unique<CzvtRoundTripDelayDlg>(&host, &uds, 0);
    // The address serves only as the key of the subscription, so it can still be looked up after
    // the panel is gone.
    const void* page = panel.get();
    // Building the panel already registers it, but as inactive: 0 means registered and hidden, 1
    // shown, and -1 no entry at all.
    EXPECT_EQ(Subscription(201, page), 0);
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(201, page), 1);
    panel->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(201, page), 0);
    panel.reset();
    // Destroying the panel removes the entry, whereas hiding it only set the flag to 0.
    EXPECT_EQ(Subscription(201, page), -1);
}

TEST_F(RoundTripDelayDlgTest, APanelOfNoTestRefreshesNothingAndOpensNoConfiguration) {
    SetTestCase(0, kDs1Type, 1);
    // Only index 0 was given a test, so index 2 belongs to none. The results pushed below go to
    // index 0 and must not appear here.
    CzvtRoundTripDelayDlg panel(&host, &uds, 2);
    panel.ShowWindow(SW_SHOW);
    PushResults(0, [](ROUND_TRIP_DELAY_ANALYZER& record) { record.lastUs = 1234; });
    panel.OnTargetEvent(201, nullptr);
    EXPECT_EQ(panel.GetDlgItemText(ids::IDC_LAST), "");
    ASSERT_TRUE(ui::test::Click(panel, ids::IDC_PANEL_CONFIG));
    EXPECT_TRUE(host.requests.empty());
    auto second = Shown(1, kE1Type);
    // The half set here comes back as the second member of the request, telling the host which
    // half asked.
    second->SetHalf(2);
    ASSERT_TRUE(ui::test::Click(*second, ids::IDC_PANEL_CONFIG));
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0], (std::pair<int, BYTE>{63, 2}));
}

TEST_F(RoundTripDelayDlgTest, ShowingAgainKeepsTheCaptionsAndReadsTheValues) {
    auto panel = Shown();
    panel->ShowWindow(SW_HIDE);
    // The record arrives while the panel is hidden and no event follows, so 0.042 can only come
    // from the refresh on showing.
    PushResults(0, [](ROUND_TRIP_DELAY_ANALYZER& record) { record.lastUs = 42; });
    // The text serves as a marker: if showing rewrote the captions, it would be gone.
    panel->SetDlgItemText(ids::IDC_LAST_LABEL, "changed");
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST_LABEL), "changed");
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST), "0.042");
    // A changed language is what makes the next showing write the captions again, replacing the
    // marker with "Last". The panel is hidden first so that it really is shown anew.
    g_nLanguage = 1;
    panel->ShowWindow(SW_HIDE);
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_LAST_LABEL), "Last");
}

} // namespace round_trip_delay_dlg_test
