// The DS1 generator page on the offline data layer: the error rows, every action with its
// changed-field word, the corrections, fractional mode, the rate pop-up, the user pattern entry
// and its keypads, the send-error byte and the round-trip-delay lock.

#include "src/panels/tcarrier/Ds1Generator.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ds1_generator_test {

using namespace ds1_generator;
using tcarrier_test_support::ClickAtPoint;

constexpr DWORD kDs1Line = 1; // a DS1 test on the DS1 line: the line flag is set
constexpr DWORD kDs1InSonet = 50;

// Holds what the page tests share. The cached configuration record carries both the fields of the
// last send and its changedMask, while the notification recorder counts how many sends there were.
class Ds1GeneratorTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    // Showing the page can itself send a correction. The recorder is emptied afterwards, so Sets()
    // counts only what a test does next; a correction made on showing is still visible through
    // Cached().
    std::unique_ptr<CzvtDS1Generator> Make(bool show = true) {
        auto panel = std::make_unique<CzvtDS1Generator>(&host, &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        notifications.Clear();
        return panel;
    }
    // Reads record 0 afresh on each call, so a copy taken before an action does not follow later
    // sends.
    DS1_GENERATOR_CONFIG Cached() {
        DS1_GENERATOR_CONFIG record{};
        uds.GetDS1GeneratorConfig(record, 0);
        return record;
    }
    // Edits a copy of the current record, so fields the callback leaves alone keep their earlier
    // values. That matters where one test calls this several times. Call it before Make(), because
    // the page takes its starting state from the stored record.
    void Change(const std::function<void(DS1_GENERATOR_CONFIG&)>& change) {
        DS1_GENERATOR_CONFIG record = Cached();
        change(record);
        // A fatal assertion needs a function returning void, and on failure it leaves only this
        // helper; the calling test runs on.
        ASSERT_EQ(uds.SetDS1GeneratorConfig(record), 1);
        notifications.Clear();
    }
    std::size_t Sets() const { return SetsOf(1); }
    static bool Enabled(CzvtDS1Generator& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
};

TEST(Ds1GeneratorRowsTest, ErrorTypesAndRateKindsByRow) {
    struct Case {
        int line;
        int fractional;
        int framing;
        std::vector<int> errors;
        std::vector<int> kinds;
    };
    // The twelve cases are every combination of line (0 or 3), fractional (0 or 1) and framing (0
    // to 2). The line value 3 adds type 4 and kind 1, and fractional mode drops type 5.
    const Case cases[] = {
        {0, 0, 0, {0}, {0}},
        {0, 0, 1, {0, 2, 3}, {0, 2}},
        {0, 0, 2, {0, 2, 1, 3}, {0, 2, 3}},
        {3, 0, 0, {0, 4, 5}, {0, 1}},
        {3, 0, 1, {0, 4, 2, 3, 5}, {0, 1, 2}},
        {3, 0, 2, {0, 4, 2, 1, 3, 5}, {0, 1, 2, 3}},
        {0, 1, 0, {}, {}},
        {0, 1, 1, {0, 2, 3}, {0, 2}},
        {0, 1, 2, {0, 2, 1, 3}, {0, 2, 3}},
        {3, 1, 0, {0, 4}, {0, 1}},
        {3, 1, 1, {0, 4, 2, 3}, {0, 1, 2}},
        {3, 1, 2, {0, 4, 2, 1, 3}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        const int row = RowOf(c.line, c.fractional, c.framing);
        const auto errors = ErrorTypesOf(row);
        const auto kinds = RateKindsOf(row);
        EXPECT_EQ(std::vector<int>(errors.begin(), errors.end()), c.errors) << row;
        EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.end()), c.kinds) << row;
    }
    // The combinations fill rows 0 to 11, so 12 is the first row past the end and must give empty
    // lists instead of reading beyond the table.
    EXPECT_TRUE(ErrorTypesOf(12).empty());
    EXPECT_TRUE(RateKindsOf(12).empty());
}

// Runs one page through a chain of user actions and checks the exact changed-field word of each. A
// word with too few or too many bits fails, as does an action that sends twice.
TEST_F(Ds1GeneratorTest, EachActionSendsItsWord) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.manualErrorType = 0;
        g.rateErrorKind = 0;
        g.alarm = 0;
        g.testPattern = 11;
        g.alarmOn = 1;
    });
    auto panel = Make();
    ASSERT_EQ(Sets(), 0u);
    struct Action {
        const char* name;
        std::function<bool()> act;
        // The expected changedMask; 0 marks an action that must send nothing at all.
        std::uint32_t word;
    };
    CzvtDS1Generator& p = *panel;
    // The order matters, since each step starts from the state the last one left. The alarm starts
    // on, so the first "alarm on" click switches it off and the second switches it on again. The
    // rate switch sends 0x1C0000 plus two bits of the selected kind: 0x600 for bit error, 0x1800
    // for BPV, and none for CRC-6.
    const Action actions[] = {
        {"line coding", [&] { return ui::test::SelectByUser(p, IDC_LINE_CODING, 1); }, 0x1},
        {"framing SF", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 1); }, 0x2},
        {"test pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 3); }, 0x4},
        {"invert", [&] { return ClickAtPoint(p, IDC_INVERT); }, 0x20},
        {"fractional", [&] { return ClickAtPoint(p, IDC_FRACTIONAL); }, 0x108080},
        {"send error", [&] { return ClickAtPoint(p, IDC_SEND_ERROR); }, 0x180},
        {"alarm on", [&] { return ClickAtPoint(p, IDC_ALARM_ON); }, 0x6000},
        {"rate on, bit error", [&] { return ClickAtPoint(p, IDC_RATE_ON); }, 0x1C0600},
        {"rate kind", [&] { return ui::test::SelectByUser(p, IDC_RATE_KIND, 1); }, 0x100000},
        {"fractional off", [&] { return ClickAtPoint(p, IDC_FRACTIONAL); }, 0x108080},
        {"framing ESF", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 2); }, 0x2},
        {"rate off, BPV", [&] { return ClickAtPoint(p, IDC_RATE_ON); }, 0x1C1800},
        {"rate kind CRC-6 (off)", [&] { return ui::test::SelectByUser(p, IDC_RATE_KIND, 3); }, 0},
        {"rate on, CRC-6", [&] { return ClickAtPoint(p, IDC_RATE_ON); }, 0x1C0000},
        {"alarm on again", [&] { return ClickAtPoint(p, IDC_ALARM_ON); }, 0x6000},
        {"alarm type", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 1); }, 0x4000},
        {"user pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 15); }, 0x4},
        {"user pattern number", [&] { return ui::test::SelectByUser(p, IDC_NUMBER, 4); }, 0x10},
    };
    for (const Action& a : actions) {
        // Emptied before each step so that the count of one below belongs to this action alone.
        notifications.Clear();
        ASSERT_TRUE(a.act()) << a.name;
        // The cached mask would still be the previous action's here, so only the number of sends
        // can be checked.
        if (a.word == 0) {
            EXPECT_EQ(Sets(), 0u) << a.name;
            continue;
        }
        EXPECT_EQ(Sets(), 1u) << a.name;
        EXPECT_EQ(Cached().changedMask, a.word) << a.name;
    }
    EXPECT_EQ(Cached().alarm, 1);
    EXPECT_EQ(Cached().userPatternInUse, 4u);
    // The alarm type alone while alarm generation is off goes nowhere.
    ASSERT_TRUE(ClickAtPoint(p, IDC_ALARM_ON));
    notifications.Clear();
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_ALARM, 0));
    EXPECT_EQ(Sets(), 0u);
}

// Going unframed while fractional is on must drop fractional too: without the line flag, an
// unframed fractional row offers no errors at all. The combos are named in the word only if one of
// them held a choice that unframed does not offer.
TEST_F(Ds1GeneratorTest, UnframedClearsFractionalAndNamesTheCombosThatHadToChange) {
    struct Case {
        const char* name;
        std::function<void(DS1_GENERATOR_CONFIG&)> setup;
        std::uint32_t word;
    };
    // 0x8002 is framing (0x2) with fractional (0x8000). A single invalid choice adds 0x104080, the
    // bits of error type, alarm and rate kind together, so three different causes give the same
    // 0x10C082.
    const Case cases[] = {
        {"nothing to change", [](DS1_GENERATOR_CONFIG&) {}, 0x8002},
        {"CRC-6", [](DS1_GENERATOR_CONFIG& g) { g.manualErrorType = 1; }, 0x10C082},
        {"RAI (Yellow)", [](DS1_GENERATOR_CONFIG& g) { g.alarm = 1; }, 0x10C082},
        {"framing bit rate, injection on",
         [](DS1_GENERATOR_CONFIG& g) {
             g.rateErrorKind = 2;
             g.rateGeneration = 1;
         },
         0x10C082},
    };
    Own(0, kDs1InSonet, 1);
    for (const Case& c : cases) {
        Change([&](DS1_GENERATOR_CONFIG& g) {
            g.framing = 2;
            g.fractionalT1 = 1;
            g.manualErrorType = 0;
            g.rateErrorKind = 0;
            g.rateGeneration = 0;
            g.alarm = 0;
            // Runs after the common values are set, so each case overrides just the fields it is
            // about.
            c.setup(g);
        });
        auto panel = Make();
        ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_FRAMING, 0)) << c.name;
        const DS1_GENERATOR_CONFIG sent = Cached();
        EXPECT_EQ(sent.changedMask, c.word) << c.name;
        EXPECT_EQ(sent.fractionalT1, 0) << c.name;
        EXPECT_EQ(sent.manualErrorType, 0) << c.name;
        EXPECT_EQ(sent.alarm, 0) << c.name;
        EXPECT_FALSE(Enabled(*panel, IDC_FRACTIONAL)) << c.name;
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_FRACTIONAL).GetValue(), 0) << c.name;
    }
}

// The stored record fits another line type. With SF and no line flag the row offers error types 0,
// 2, 3 and rate kinds 0, 2, so stored type 4 and kind 1 both fall back to 0.
TEST_F(Ds1GeneratorTest, AStoredChoiceTheRowDoesNotOfferIsCorrectedAndSentBack) {
    Own(0, kDs1InSonet, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.manualErrorType = 4; // BPV: the line is not the page's
        g.rateErrorKind = 1;
        g.testPattern = 12;
        g.alarm = 1;
    });
    auto panel = Make();
    // The correction went out while the page was being shown and its notification is already
    // cleared, so the evidence is in the cached record and not in Sets().
    const DS1_GENERATOR_CONFIG sent = Cached();
    // The word names the alarm (0x4000) although its value stays 1 below: a set bit means the
    // field was sent, not that its value differs.
    EXPECT_EQ(sent.changedMask, 0x10C044u);
    EXPECT_EQ(sent.manualErrorType, 0);
    EXPECT_EQ(sent.rateErrorKind, 0);
    EXPECT_EQ(sent.testPattern, 0);
    EXPECT_EQ(sent.alarm, 1); // RAI is offered with SF
    // A correction must not inject errors on the line as a side effect.
    EXPECT_EQ(sent.manualInjection, 0);
    // Without the line flag: no line coding, no BPV.
    EXPECT_EQ(panel_test_support::ComboSelection(*panel, IDC_LINE_CODING), "");
    EXPECT_FALSE(Enabled(*panel, IDC_LINE_CODING));
    EXPECT_EQ(panel_test_support::ComboItems(*panel, IDC_ERROR_TYPE),
              (std::vector<std::string>{"Bit Error", "Framing Bit", "OOF"}));
    EXPECT_EQ(panel_test_support::ComboItems(*panel, IDC_RATE_KIND),
              (std::vector<std::string>{"Bit Error", "Framing Bit"}));
    EXPECT_EQ(panel_test_support::ComboItems(*panel, IDC_PATTERN).size(), 16u);
}

// Follows the error amount from the combo to the send. The choice stays in the page until Send
// Error is clicked, and the limit is applied at that moment.
TEST_F(Ds1GeneratorTest, FractionalModeLimitsBitErrorBurstsAndTakesThePatternAway) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.fractionalT1 = 1;
        g.testPattern = 11;
        g.manualErrorType = 0;
    });
    auto panel = Make();
    for (int id : {IDC_PATTERN, IDC_INVERT, IDC_NUMBER, IDC_HEX, IDC_BINARY}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    EXPECT_FALSE(panel->Control<CTvkStatic>(IDC_HEX_LABEL).IsEnabledLook());
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_AMOUNT, 5)); // "6"
    EXPECT_EQ(Sets(), 0u);
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_SEND_ERROR));
    // Item 5 reads "6", above the fractional limit, so 5 is sent and the combo is set back to show
    // what really went out.
    EXPECT_EQ(Cached().manualErrorAmount, 5);
    EXPECT_EQ(Cached().manualInjection, 1);
    EXPECT_EQ(panel_test_support::ComboSelection(*panel, IDC_AMOUNT), "5");
    // The next send carries no burst.
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_ALARM_ON));
    EXPECT_EQ(Cached().manualInjection, 0);
    EXPECT_EQ(Cached().changedMask, 0x6000u);
    // OOF forces one error and locks the amount.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_ERROR_TYPE, 4)); // row 11: 0 4 2 1 3
    EXPECT_EQ(panel_test_support::ComboSelection(*panel, IDC_ERROR_TYPE), "OOF");
    EXPECT_EQ(panel_test_support::ComboSelection(*panel, IDC_AMOUNT), "1");
    EXPECT_FALSE(Enabled(*panel, IDC_AMOUNT));
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_SEND_ERROR));
    // Combo item 4 is sent as type 3, its value in the row, and not as the item number.
    EXPECT_EQ(Cached().manualErrorType, 3);
    EXPECT_EQ(Cached().manualErrorAmount, 1);
}

// With injection off, kind and rate are only page state; the On/Off click then sends them in one
// go. With injection on, a new rate is sent at once.
TEST_F(Ds1GeneratorTest, ARateChosenWithInjectionOffWaitsForOnOffAndLimitsFollowTheKind) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.rateErrorKind = 0;
        g.rateGeneration = 0;
        // The expected texts show the packing: the top byte is the whole digit, the next the
        // tenths and the lowest the negative exponent. 0x05050006 therefore reads 5.5x10E-6. Each
        // kind keeps its own rate at its own index.
        g.errorRates[0] = 0x05050006;
        g.errorRates[1] = 0x01000004;
        g.errorRates[2] = 0x03000005;
        g.errorRates[3] = 0x02000005;
    });
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "5.5x10E-6");
    struct Limit {
        int item;
        const char* highest;
        const char* lowest;
        const char* shown;
    };
    // This row offers kinds 0 to 3 in order, so item number and kind agree. Framing bit has a
    // lower ceiling than the others, and CRC-6 a higher floor.
    const Limit limits[] = {
        {0, "9.9x10E-2", "0.1x10E-9", "5.5x10E-6"},
        {1, "9.9x10E-2", "0.1x10E-9", "1.0x10E-4"},
        {2, "1.0x10E-2", "0.1x10E-9", "3.0x10E-5"},
        {3, "9.9x10E-2", "0.1x10E-7", "2.0x10E-5"},
    };
    for (const Limit& l : limits) {
        ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_RATE_KIND, l.item));
        EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), l.shown) << l.item;
        std::string highest;
        std::string lowest;
        // The handler must be registered before the click, because the picker is modal and runs
        // inside that click. Cancelling leaves the stored rate as it was.
        ui::test::OnNextModal([&](CDialog& picker) {
            highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
            lowest = picker.GetDlgItemText(CChangeRateDlg::IDC_MIN_VALUE);
            picker.EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(ClickAtPoint(*panel, IDC_RATE));
        EXPECT_EQ(highest, l.highest) << l.item;
        EXPECT_EQ(lowest, l.lowest) << l.item;
    }
    EXPECT_EQ(Sets(), 0u);
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_RATE_KIND, 0));
    ui::test::OnNextModal([&](CDialog& picker) {
        // The presets step down by one decade: offset 1 is 1x10E-3, so offset 5 is 1x10E-7.
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 5); // 1x10E-7
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_RATE));
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-7");
    EXPECT_EQ(Sets(), 0u);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().controlId, IDC_RATE_RECORD);
    // The recorded text uses a small "e", unlike the text shown on the button.
    EXPECT_EQ(notices.back().text, "1.0x10e-7");
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_RATE_ON));
    DS1_GENERATOR_CONFIG sent = Cached();
    EXPECT_EQ(sent.changedMask, 0x1C0600u);
    // The rate is stored in the table entry of its kind and copied to errorRate0; both must agree.
    EXPECT_EQ(sent.errorRates[0], 0x01000007u);
    EXPECT_EQ(sent.errorRate0, 0x01000007u);
    EXPECT_EQ(sent.errorSwitch0, 1);
    // With injection on a chosen rate goes out at once, mirrored.
    ui::test::OnNextModal([&](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1); // 1x10E-3
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_RATE));
    sent = Cached();
    // Just the two rate bits, 0x80000 and 0x400. The switch and kind bits of the earlier 0x1C0600
    // are absent because neither changed.
    EXPECT_EQ(sent.changedMask, 0x80400u);
    EXPECT_EQ(sent.errorRate0, 0x01000003u);
}

// Typing updates the other field at once but sends nothing. The send happens when the field is
// left, and only if the value differs.
TEST_F(Ds1GeneratorTest, ATypedPatternGoesOutOnceWhenLeftChangedWithKeypadsInBothHalves) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.testPattern = 11;
        g.userPatternInUse = 2;
        g.userPatterns[2] = 0x12345678;
    });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_HEX), "12345678");
    EXPECT_EQ(panel->GetDlgItemText(IDC_BINARY), "00010010 00110100 01010110 01111000");
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_HEX));
    ASSERT_TRUE(ui::test::TypeText(*panel, IDC_HEX, "FFFF0000"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_BINARY), "11111111 11111111 00000000 00000000");
    EXPECT_EQ(Sets(), 0u);
    ui::test::PressKey(*panel, VK_RETURN, IDC_HEX);
    EXPECT_EQ(Sets(), 1u);
    // Slot 2 is written because userPatternInUse selects it.
    EXPECT_EQ(Cached().userPatterns[2], 0xFFFF0000u);
    EXPECT_EQ(Cached().changedMask, 0x8u);
    // Left again without a change: nothing goes out.
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_BINARY));
    ui::test::PressKey(*panel, VK_RETURN, IDC_BINARY);
    EXPECT_EQ(Sets(), 1u);
    using Created = tcarrier_test_support::RecordingKeyboard::Created;
    // Stops the test before the indexing below if fewer than two keypads were opened.
    ASSERT_GE(keyboard->created.size(), 2u);
    // Hex took focus first, so its keypad is entry 0 and the binary one entry 1. For the lower
    // half the last number of each grows by 250 (0 to 250, 50 to 300) and the rest stays the same.
    EXPECT_EQ(keyboard->created[0], (Created{2, 100, 0}));
    EXPECT_EQ(keyboard->created[1], (Created{1, 200, 50}));
    keyboard->created.clear();
    panel->SetHalf(2);
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_HEX));
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_BINARY));
    EXPECT_EQ(keyboard->created, (std::vector<Created>{{2, 100, 250}, {1, 200, 300}}));
}

TEST_F(Ds1GeneratorTest, TheRoundTripDelayLockStopsEveryAction) {
    Own(0, kDs1Line, 1);
    auto panel = Make();
    SetRoundTripDelay(0, 1);
    // The page takes up the new lock state on this event, so it is raised after each change of the
    // setting, both to lock and to unlock.
    panel->OnTargetEvent(202, nullptr);
    notifications.Clear();
    for (int id :
         {IDC_INVERT, IDC_SEND_ERROR, IDC_FRACTIONAL, IDC_RATE_ON, IDC_DEFAULT, IDC_ALARM_ON}) {
        // Each control is tried by a direct click and by a click at its position, so neither route
        // may get past the lock. The results are ignored; the count of sends decides.
        ui::test::Click(*panel, id);
        ClickAtPoint(*panel, id);
    }
    for (int id : {IDC_FRAMING, IDC_LINE_CODING, IDC_PATTERN, IDC_ALARM, IDC_RATE_KIND}) {
        EXPECT_FALSE(ui::test::SelectByUser(*panel, id, 1)) << id;
    }
    EXPECT_EQ(Sets(), 0u);
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Enabled(*panel, IDC_FRAMING));
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_INVERT));
    EXPECT_EQ(Sets(), 1u);
}

// No test is assigned here. The stored framing and user pattern must survive the alarm click,
// which shows that the page sends its whole cached record and not a blank one with one field
// filled in.
TEST_F(Ds1GeneratorTest, WithoutATestThePageStillSendsItsCachedCopy) {
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.userPatterns[7] = 0xABCDEF01;
    });
    auto panel = Make();
    EXPECT_FALSE(panel->HasTest());
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_ALARM_ON));
    EXPECT_EQ(Cached().framing, 2);
    EXPECT_EQ(Cached().userPatterns[7], 0xABCDEF01u);
}

// Naming mode and language vary independently: both affect the title, while the fractional caption
// follows the naming mode alone.
TEST_F(Ds1GeneratorTest, TitlesHelpAndLayoutInBothNamingsLanguagesAndHalves) {
    struct Case {
        int naming;
        int language;
        const char* title;
        const char* fractional;
    };
    const Case cases[] = {
        {0, 0, "DS1 Generator", "Fractional T1"},
        {1, 0, "1.5M Generator", "Fractional 1.5M"},
        {0, 1, "Generateur DS1", "Fractional T1"},
        {1, 1, "Generateur 1.5M", "Fractional 1.5M"},
    };
    Own(0, kDs1Line, 1);
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        auto panel = Make();
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_FRACTIONAL).GetCaption(), c.fractional);
        // The same page object is moved between the halves, so the layout has to fit each height
        // after a move and not just when first built.
        for (BYTE half : {1, 2}) {
            panel->SetHalf(half);
            panel_test_support::ExpectTidyLayout(
                *panel, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
                c.title);
        }
        EXPECT_EQ(panel->GetWindowContextHelpId(), 123u);
    }
    // Pictures are saved only when an output directory is set; this part asserts nothing about how
    // they look.
    if (!ui::test::ShotsDir().empty()) {
        g_nLanguage = 0;
        uds.SetNamingMode(0);
        for (int fractional : {0, 1}) {
            Change([&](DS1_GENERATOR_CONFIG& g) {
                g.framing = 2;
                g.fractionalT1 = static_cast<BYTE>(fractional);
                g.testPattern = 11;
            });
            auto panel = Make();
            ui::test::SaveShot(panel->Widget(),
                               "ds1-generator-fractional-" + std::to_string(fractional));
        }
    }
}

TEST_F(Ds1GeneratorTest, PanelConfigAsksForThePagesHalf) {
    Own(0, kDs1Line, 1);
    auto panel = Make();
    panel->SetHalf(2);
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_PANEL_CONFIG));
    // The second number is the half, so it must be the 2 set above.
    EXPECT_EQ(host.requests, (std::vector<std::pair<int, BYTE>>{{15, 2}}));
}

} // namespace ds1_generator_test
