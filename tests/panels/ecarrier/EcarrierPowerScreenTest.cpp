// The E1 and E3 power screens on the shared power-screen base, offline: level and amplitude by
// LOS, range and over-range, the hidden DSX level, the receive mode on the LOS row, the pattern
// correction, the run flag on the current LEDs, help, titles and the layout of both halves.

#include "src/panels/ecarrier/E1PowerScreen.h"
#include "src/panels/ecarrier/E3PowerScreen.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace ecarrier_power_screen_test {

using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Selected;
using C1 = CzvtE1PowerScreen;
using C3 = CzvtE3PowerScreen;

// Exercises the E1 and E3 power screens through the data layer alone. A test stores a record, then
// either shows a new page or hands a live one a target event, and reads back texts, LED values and
// enabled looks. The store helpers start from the cached record, so fields set by one store stay
// in force for the next one in the same test. SetTestCase has to run before the page is made or
// refreshed, because the screens take from it whether a test exists and runs. The digitizer record
// also flows the other way: the page writes it and the test reads it.
class EcarrierPowerScreenTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // Changes only the fields the callback touches. A failed ASSERT leaves this helper but not the
    // calling test.
    void StoreE1(const std::function<void(E1_SIGNAL_ANALYZER_CONFIG&)>& change) {
        E1_SIGNAL_ANALYZER_CONFIG record{};
        uds.GetE1SignalAnalyserConfig(record, 0);
        // Set by hand, so the size is right whatever the cached record held; the callback runs
        // afterwards and could still override it.
        record.size = sizeof record;
        change(record);
        ASSERT_EQ(uds.SetE1SignalAnalyserConfig(record), 1);
    }
    void StoreE3(const std::function<void(E3_SIGNAL_ANALYZER_CONFIG&)>& change) {
        E3_SIGNAL_ANALYZER_CONFIG record{};
        uds.GetE3SignalAnalyserConfig(record, 0);
        record.size = sizeof record;
        change(record);
        ASSERT_EQ(uds.SetE3SignalAnalyserConfig(record), 1);
    }
    // Returns a copy of the cached record; a change to it counts only after SetDigitizerConfig.
    SIGNAL_DIGITIZER_CONFIG Digitizer() {
        SIGNAL_DIGITIZER_CONFIG record{};
        uds.GetDigitizerConfig(record, 0);
        return record;
    }
    // Reads the drawn state of a CTvkBttn. The LOS label is a CTvkStatic, so the tests query it
    // directly.
    static bool Look(CDialog& page, int id) { return page.Control<CTvkBttn>(id).IsEnabledLook(); }
};

TEST_F(EcarrierPowerScreenTest, E1LevelAndAmplitudeByLosRangeAndOverRange) {
    SetTestCase(0, 70, 1);
    struct Case {
        const char* name;
        double level;
        double amplitude;
        BYTE los;
        BYTE levelOver;
        BYTE amplitudeOver;
        const char* levelText;
        const char* dsxText;
        const char* amplitudeText;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The DSX text is the level less 16.5: -6.0 gives -22.5. The range is judged on the level
    // alone, so the lowest level still yields -1000000016.4, which would itself be out of range as
    // a level. LOS blanks all three texts, while each over-range flag affects only its own
    // quantity, with DSX following the level.
    const Case cases[] = {
        {"plain", -6.0, 2.37, 0, 0, 0, "-6.0", "-22.5", "2.370"},
        {"los", -6.0, 2.37, 1, 0, 0, "n/a", "n/a", "n/a"},
        {"highest", 9999999999.9, 1.0, 0, 0, 0, "9999999999.9", "9999999983.4", "1.000"},
        {"lowest", -999999999.9, 1.0, 0, 0, 0, "-999999999.9", "-1000000016.4", "1.000"},
        {"beyond", 10000000000.5, 1.0, 0, 0, 0, "n/a", "n/a", "1.000"},
        {"below", -1000000000.5, 1.0, 0, 0, 0, "n/a", "n/a", "1.000"},
        {"nan", nan, 1.0, 0, 0, 0, "n/a", "n/a", "1.000"},
        {"over range", -6.0, 2.5, 0, 1, 0, "o/r", "o/r", "2.500"},
        {"amplitude over", -6.0, 2.5, 0, 0, 1, "-6.0", "-22.5", "o/r"},
    };
    for (const Case& c : cases) {
        StoreE1([&](E1_SIGNAL_ANALYZER_CONFIG& r) {
            r.level = c.level;
            r.amplitude = c.amplitude;
            r.losCurrent = c.los;
            r.levelOutOfRange = c.levelOver;
            r.amplitudeOutOfRange = c.amplitudeOver;
            // Mode 0 keeps the LOS row in use; mode 1 would dim it and freeze its LEDs.
            r.mode = 0;
        });
        // A new page for each case, so no text can be left over from the case before.
        C1 page(&host, &uds);
        page.ShowWindow(SW_SHOW);
        EXPECT_EQ(page.GetDlgItemText(C1::IDC_LEVEL), c.levelText) << c.name;
        EXPECT_EQ(page.GetDlgItemText(C1::IDC_DSX), c.dsxText) << c.name;
        EXPECT_EQ(page.GetDlgItemText(C1::IDC_AMPLITUDE), c.amplitudeText) << c.name;
        EXPECT_EQ(page.Control<CTvkBttn>(C1::IDC_LOS_CURRENT).GetValue(), c.los) << c.name;
        // The DSX text is filled in although its control stays hidden.
        EXPECT_FALSE(page.GetDlgItem(C1::IDC_DSX)->HasVisibleStyle()) << c.name;
    }
}

TEST_F(EcarrierPowerScreenTest, ReceiveMode1DimsTheLosLedsAndKeepsTheirState) {
    SetTestCase(0, 70, 1);
    StoreE1([](E1_SIGNAL_ANALYZER_CONFIG& r) {
        r.mode = 0;
        r.losCurrent = 1;
        r.losHistory = 1;
    });
    C1 page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Look(page, C1::IDC_LOS_CURRENT));
    EXPECT_EQ(page.Control<CTvkBttn>(C1::IDC_LOS_HISTORY).GetValue(), 1);
    // Mode and LED values change in one store, so the refresh meets the cleared history together
    // with the mode that ignores it.
    StoreE1([](E1_SIGNAL_ANALYZER_CONFIG& r) {
        r.mode = 1;
        r.losCurrent = 0;
        r.losHistory = 0;
    });
    page.OnTargetEvent(75, nullptr);
    EXPECT_FALSE(Look(page, C1::IDC_LOS_CURRENT));
    EXPECT_FALSE(Look(page, C1::IDC_LOS_HISTORY));
    EXPECT_FALSE(page.Control<CTvkStatic>(C1::IDC_LOS_LABEL).IsEnabledLook());
    // Still lit although the record now says 0: in mode 1 the page leaves the LED value alone.
    EXPECT_EQ(page.Control<CTvkBttn>(C1::IDC_LOS_HISTORY).GetValue(), 1);
    // Only the mode changes; losHistory is still 0 from the previous store, and so the LED goes
    // out below.
    StoreE1([](E1_SIGNAL_ANALYZER_CONFIG& r) { r.mode = 0; });
    page.OnTargetEvent(75, nullptr);
    EXPECT_TRUE(page.Control<CTvkStatic>(C1::IDC_LOS_LABEL).IsEnabledLook());
    EXPECT_EQ(page.Control<CTvkBttn>(C1::IDC_LOS_HISTORY).GetValue(), 0);
}

// A receive mode the list does not hold is no mode of the list: the LOS row does not apply.
TEST_F(EcarrierPowerScreenTest, AnUnknownReceiveModeDimsTheLosLeds) {
    SetTestCase(0, 70, 1);
    StoreE1([](E1_SIGNAL_ANALYZER_CONFIG& r) { r.mode = 0; });
    C1 page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    // Establishes the enabled look first, so the dimming below can be put down to mode 9.
    ASSERT_TRUE(Look(page, C1::IDC_LOS_CURRENT));
    StoreE1([](E1_SIGNAL_ANALYZER_CONFIG& r) { r.mode = 9; });
    page.OnTargetEvent(75, nullptr);
    EXPECT_FALSE(Look(page, C1::IDC_LOS_CURRENT));
    EXPECT_FALSE(Look(page, C1::IDC_LOS_HISTORY));
}

TEST_F(EcarrierPowerScreenTest, AnUnknownPatternSelectsPulseMaskAndSendsIt) {
    SetTestCase(0, 70, 1);
    SIGNAL_DIGITIZER_CONFIG digitizer = Digitizer();
    digitizer.size = sizeof digitizer;
    // The value 2 matches no entry of the pattern list, which forces the page to correct it.
    digitizer.byte16 = 2;
    ASSERT_EQ(uds.SetDigitizerConfig(digitizer), 1);
    C1 page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(Selected(page, C1::IDC_PATTERN), "Pulse Mask 1010");
    // Showing the page was enough to write the correction back; no user action came before this
    // read.
    EXPECT_EQ(Digitizer().byte16, 0);
    // A choice goes out as its list position, so the second entry is stored as 1.
    ASSERT_TRUE(ui::test::SelectByUser(page, C1::IDC_PATTERN, 1));
    EXPECT_EQ(Digitizer().byte16, 1);
}

TEST_F(EcarrierPowerScreenTest, StartAndStopMoveTheCurrentLedsAtOnce) {
    // The third argument is the run flag: 0 is stopped, 1 is running.
    SetTestCase(0, 70, 0);
    C1 page(&host, &uds);
    page.ShowWindow(SW_SHOW);
    EXPECT_FALSE(Look(page, C1::IDC_LOS_CURRENT));
    SetTestCase(0, 70, 1);
    // No result record is stored between the two states, so the LEDs follow the run flag through
    // event 38 alone.
    page.OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Look(page, C1::IDC_LOS_CURRENT));
    EXPECT_TRUE(Look(page, C1::IDC_LEVEL_CURRENT));
    SetTestCase(0, 70, 0);
    page.OnTargetEvent(38, nullptr);
    EXPECT_FALSE(Look(page, C1::IDC_LOS_CURRENT));
    EXPECT_FALSE(Look(page, C1::IDC_AMPLITUDE_CURRENT));
}

// Without a test on the E1 port the E1 screen still shows the values; the E3 screen does not.
TEST_F(EcarrierPowerScreenTest, WithoutATestE1ShowsValuesAndE3DoesNot) {
    // A first argument of -1 means no test at all, unlike a test that exists but is stopped.
    SetTestCase(-1, 0, 0);
    StoreE1([](E1_SIGNAL_ANALYZER_CONFIG& r) {
        r.level = -3.0;
        r.amplitude = 1.5;
    });
    StoreE3([](E3_SIGNAL_ANALYZER_CONFIG& r) {
        r.level = -3.0;
        r.amplitude = 1.5;
    });
    C1 e1(&host, &uds);
    e1.ShowWindow(SW_SHOW);
    EXPECT_EQ(e1.GetDlgItemText(C1::IDC_LEVEL), "-3.0");
    EXPECT_EQ(e1.GetDlgItemText(C1::IDC_LEVEL_RESULT), "n/a");
    // With no test the LED looks enabled, whereas a stopped test dims it.
    EXPECT_TRUE(Look(e1, C1::IDC_LOS_CURRENT));
    e1.ShowWindow(SW_HIDE);
    C3 e3(&host, &uds);
    e3.ShowWindow(SW_SHOW);
    // Empty and not "n/a": the E3 screen has written nothing into the field.
    EXPECT_EQ(e3.GetDlgItemText(C3::IDC_LEVEL), "");
}

TEST_F(EcarrierPowerScreenTest, E3ShowsTheLevelWithoutOffsetAndNaNAsNa) {
    SetTestCase(0, 71, 1); // an E3 line test
    struct Case {
        double level;
        BYTE los;
        const char* levelText;
    };
    // The E3 level is printed as stored; NaN and LOS both replace it with "n/a".
    const Case cases[] = {
        {-6.0, 0, "-6.0"}, {std::numeric_limits<double>::quiet_NaN(), 0, "n/a"}, {-6.0, 1, "n/a"}};
    for (const Case& c : cases) {
        StoreE3([&](E3_SIGNAL_ANALYZER_CONFIG& r) {
            r.level = c.level;
            r.losCurrent = c.los;
        });
        C3 page(&host, &uds);
        page.ShowWindow(SW_SHOW);
        EXPECT_EQ(page.GetDlgItemText(C3::IDC_LEVEL), c.levelText) << c.level;
        EXPECT_FALSE(page.GetDlgItem(C3::IDC_MODE)->HasVisibleStyle());
    }
}

TEST_F(EcarrierPowerScreenTest, HelpTitlesAndPanelConfig) {
    SetTestCase(0, 70, 1);
    struct Case {
        int naming;
        const char* e1;
        const char* e3;
    };
    // The titles are read from pages that were never shown, so the naming mode must be set before
    // a page is constructed.
    for (const Case& c : {Case{0, "E1 Power", "E3 Power"}, Case{1, "2M Power", "34M Power"}}) {
        uds.SetNamingMode(c.naming);
        C1 e1(&host, &uds);
        C3 e3(&host, &uds);
        EXPECT_EQ(e1.Control<CTvkStatic>(C1::IDC_TITLE).GetCaption(), c.e1);
        EXPECT_EQ(e3.Control<CTvkStatic>(C3::IDC_TITLE).GetCaption(), c.e3);
    }
    uds.SetNamingMode(0);
    C1 e1(&host, &uds);
    e1.ShowWindow(SW_SHOW);
    EXPECT_EQ(e1.GetWindowContextHelpId(), 350u);
    // Help is looked up by point and not by control id, so these checks also depend on where the
    // controls lie.
    EXPECT_EQ(e1.FindHelpId(ui::test::CenterOf(e1, C1::IDC_LOS_HISTORY)), 0x65001u);
    EXPECT_EQ(e1.FindHelpId(ui::test::CenterOf(e1, C1::IDC_PATTERN)), 0x6500Cu);
    EXPECT_EQ(e1.FindHelpId(ui::test::CenterOf(e1, C1::IDC_RESET)), 0x6500Eu);
    ASSERT_TRUE(ClickAtPlace(e1, C1::IDC_PANEL));
    // The button only asks the host for a panel. The numbers 43 and 44 are the ones the layout
    // test below creates the two screens by.
    EXPECT_EQ(host.requests.back().first, 43);
    // Both pages share one host, and ClickAtPlace hits whatever widget is on top, so the E1 page
    // is put away before the E3 page is clicked.
    e1.ShowWindow(SW_HIDE);
    C3 e3(&host, &uds);
    e3.ShowWindow(SW_SHOW);
    EXPECT_EQ(e3.GetWindowContextHelpId(), 351u);
    EXPECT_EQ(e3.FindHelpId(ui::test::CenterOf(e3, C3::IDC_LOS_CURRENT)), 0x70004u);
    EXPECT_EQ(e3.FindHelpId(ui::test::CenterOf(e3, C3::IDC_PANEL)), 0x7000Fu);
    ASSERT_TRUE(ClickAtPlace(e3, C3::IDC_PANEL));
    EXPECT_EQ(host.requests.back().first, 44);
    ASSERT_TRUE(ClickAtPlace(e3, C3::IDC_RESET));
}

// The hidden rate row keeps its unit text: "bps" on the E1 screen, "Hz" on the E3 screen.
TEST_F(EcarrierPowerScreenTest, TheHiddenRateUnitOfEachScreen) {
    C1 e1(&host, &uds);
    C3 e3(&host, &uds);
    EXPECT_EQ(e1.Control<CTvkStatic>(2020).GetCaption(), "bps");
    EXPECT_EQ(e3.Control<CTvkStatic>(2035).GetCaption(), "Hz");
    EXPECT_FALSE(e3.GetDlgItem(2035)->IsWindowVisible());
}

TEST_F(EcarrierPowerScreenTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    // Must come first: ExpectTidyHalves creates the panels by number and not by class.
    RegisterEcarrierPanels();
    const auto isPower = [](CzvtHalfPageBase* panel) {
        // The cast gives null for a missing panel as well as for one of another class, so both are
        // rejected.
        return dynamic_cast<panels::CzvtPowerScreenBase*>(panel) != nullptr;
    };
    // Passed as a callback because the helper sets the test case anew for each pairing of language
    // and naming. Two languages, two namings and two halves make eight layouts per screen.
    ecarrier_test_support::ExpectTidyHalves(
        uds, 43, "e1-power", [&] { SetTestCase(0, 70, 1); }, isPower);
    ecarrier_test_support::ExpectTidyHalves(
        uds, 44, "e3-power", [&] { SetTestCase(0, 71, 1); }, isPower);
}

} // namespace ecarrier_power_screen_test
