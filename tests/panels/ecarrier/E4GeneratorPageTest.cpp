// The E4 and E3-in-E4 generator page (panels 58 and 60) on an offline data layer: the lists the
// record's masks offer, the control states, the corrections, the change word of every action,
// the echo rule, user pattern entry, the rate limits, the round-trip-delay lock, help, captions
// and the layout of both halves.

#include "src/panels/ecarrier/E4_E34Generator.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/text/E4E0Texts.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e4_generator_page_test {

using namespace e4_generator;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using Strings = std::vector<std::string>;

constexpr DWORD kE4Test = 191;     // owns the E4 generator
constexpr DWORD kE3InE4Test = 203; // owns the E3-in-E4 generator

// Tests call Store first and Make second: Store fixes the record the target is to hold, and Make
// brings up a page and hands it that record. Whatever the page then sends ends up in log.sets,
// where a test checks the number of sends, their change word and their fields.
class E4GeneratorPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    // Takes out the keyboard, any modal answer a test queued but did not use, and the control
    // observer, so that the next test starts without them. The base fixture goes last, as it was
    // set up first.
    void TearDown() override {
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
        ui::SetControlObserver(nullptr);
        MeasureOfflineFixture::TearDown();
    }
    // With show false the page is only constructed: it gets neither the record nor an event.
    // Otherwise the order counts, since the record must be pushed after the show to replace the
    // masks derived there.
    std::unique_ptr<CzvtE4_E34Generator> Make(int panelId = 58, bool show = true) {
        auto page = std::make_unique<CzvtE4_E34Generator>(&host, &uds, panelId);
        if (show) {
            page->ShowWindow(SW_SHOW);
            // The offline data layer derives its own masks whenever the test case is read (the
            // page reads it as it comes up); the target's record then arrives.
            Push(desired);
            // Drops what was sent during the show. A set found in the log after Make therefore
            // comes from drawing the pushed record, which is how the correction tests can expect
            // exactly one.
            log.sets.clear();
            page->OnTargetEvent(CzvtE4_E34Generator::kRecordItem, nullptr);
        }
        return page;
    }
    // Taken by value, so the size can be filled in without touching the caller's record. This only
    // updates the data layer under item 184; a test that wants an existing page to react calls
    // OnTargetEvent itself.
    void Push(E4_GENERATOR_CONFIG record) {
        record.size = sizeof record;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 184, &record, sizeof record);
    }
    // Every list full and every control usable, then the change.
    void Store(const std::function<void(E4_GENERATOR_CONFIG&)>& change) {
        // Starts from the record the data layer holds now. Fields not set below, such as alarmOn,
        // rateGeneration, errorRates and userPatterns, keep their present values, so a test that
        // depends on one sets it in its change.
        E4_GENERATOR_CONFIG record{};
        uds.GetE4GeneratorConfig(record, 0);
        // One bit per list entry, bit n for code n: 14 patterns give 0x3FFF, 4 manual error types
        // 0xF, 3 rate error types 0x7 and 5 alarms 0x1F.
        record.allowedPatterns = 0x3FFF;
        record.allowedManualErrorTypes = 0xF;
        record.allowedRateErrorTypes = 0x7;
        record.allowedAlarms = 0x1F;
        // A control's state is made of its bit in both masks: the low mask counts 1 and the high
        // mask 2. All bits set means state 3 for every control.
        record.controlMaskLow = 0xFFFF;
        record.controlMaskHigh = 0xFFFF;
        record.framing = 1;
        record.testPattern = 0;
        record.userPatternInUse = 0;
        record.manualErrorType = 0;
        record.manualErrorAmount = 1;
        record.rateErrorKind = 0;
        record.alarm = 0;
        // Runs after the defaults, so a test can override any of them, masks included.
        change(record);
        // As the target pushes it: the offline data layer's set would apply its own masks.
        desired = record;
        Push(record);
        log.sets.clear();
    }

    // The record of the last Store, all zero before the first. Make pushes it a second time, after
    // the show.
    E4_GENERATOR_CONFIG desired{};

    std::shared_ptr<uitest::RecordingKeyboard> keyboard =
        std::make_shared<uitest::RecordingKeyboard>();
    ecarrier_test_support::SetLog<E4_GENERATOR_CONFIG> log{
        uds, CzvtE4_E34Generator::kRecordItem, &CUpdateDataStruct::GetE4GeneratorConfig};
};

// One page class serves both panels; what differs between them comes from ProfileOf, so these
// values are checked without building a page.
TEST(E4GeneratorProfileTest, ThePanelIdsDifferAsData) {
    EXPECT_EQ(ProfileOf(58).ownershipSlot, 4);
    EXPECT_EQ(ProfileOf(60).ownershipSlot, 7);
    EXPECT_FALSE(ProfileOf(58).e3InE4);
    EXPECT_TRUE(ProfileOf(60).e3InE4);
    EXPECT_EQ(ProfileOf(58).windowHelpId, 97009u);
    EXPECT_EQ(ProfileOf(60).windowHelpId, 407u);
    // 0x15 is binary 10101, so codes 0, 2 and 4 are offered. In the next line bits 3 to 7 are set
    // as well but lie beyond the count of 3 and are ignored.
    EXPECT_EQ(OfferedCodes(0x15, 5), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(OfferedCodes(0xFF, 3), (std::vector<int>{0, 1, 2}));
    struct Limit {
        int type;
        ErrorRateCode highest;
        ErrorRateCode lowest;
    };
    // Types -1 and 3 lie just outside the valid 0 to 2. They get a range whose highest and lowest
    // rate are equal, so a bad type still yields defined limits.
    for (const Limit& l : {Limit{0, 0x09090002, 0x00010009}, Limit{1, 0x01000002, 0x00010009},
                           Limit{2, 0x09090002, 0x00010009}, Limit{-1, 0x01000002, 0x01000002},
                           Limit{3, 0x01000002, 0x01000002}}) {
        EXPECT_EQ(RateLimitsOfType(l.type).highest, l.highest) << l.type;
        EXPECT_EQ(RateLimitsOfType(l.type).lowest, l.lowest) << l.type;
    }
}

// The src/text tables the page shows hold the page's own texts.
TEST(E4GeneratorProfileTest, TheTextTablesHoldThePagesTexts) {
    // Compares by index, because a text's position in its table is also its code and its mask bit:
    // "User Pattern" is entry 12, the pattern code 12 the other tests use. Table entries beyond
    // the given texts are not looked at.
    const auto check = [](const TextTable& table, const Strings& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(table.Text(i), texts[i]) << table.Name() << " " << i;
        }
    };
    check(g_strE4Framing, {"Unframed", "Framed"});
    check(g_strE4Patterns,
          {"PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1", "PRBS 2E11-1", "PRBS 2E9-1", "1100", "1010",
           "1111", "0000", "1in8", "1in16", "3in24", "User Pattern", "Live Traffic"});
    check(g_strE4GeneratorErrorTypes, {"Bit Error", "CV", "FAS", "4xFAS"});
    check(g_strE4GeneratorRateErrorTypes, {"Bit Error", "CV", "FAS"});
    check(g_strE4GeneratorAlarms, {"AIS", "LOF", "RAI", "LOS", "LOC"});
}

TEST_F(E4GeneratorPageTest, TheListsFollowTheMasks) {
    struct Case {
        std::uint32_t patterns, manual, rate, alarms;
        Strings patternItems, manualItems, rateItems, alarmItems;
    };
    // Bits to items in the first case: patterns 0x1001 has bits 0 and 12, manual 0x9 bits 0 and 3,
    // rate 0x5 bits 0 and 2, alarms 0x12 bits 1 and 4. The second case has only pattern bit 13 and
    // rate bit 1, which leaves two lists empty.
    const Case cases[] = {
        {0x1001,
         0x9,
         0x5,
         0x12,
         {"PRBS 2E23-1", "User Pattern"},
         {"Bit Error", "4xFAS"},
         {"Bit Error", "FAS"},
         {"LOF", "LOC"}},
        {0x2000, 0x0, 0x2, 0x0, {"Live Traffic"}, {}, {"CV"}, {}},
    };
    SetTestCase(0, kE4Test, 1);
    for (const Case& c : cases) {
        Store([&](E4_GENERATOR_CONFIG& g) {
            g.allowedPatterns = c.patterns;
            g.allowedManualErrorTypes = c.manual;
            g.allowedRateErrorTypes = c.rate;
            g.allowedAlarms = c.alarms;
            g.controlMaskLow = 0xFFFF;
            g.controlMaskHigh = 0; // every state 1: nothing usable, nothing corrected
        });
        auto page = Make();
        EXPECT_EQ(Items(*page, IDC_PATTERN), c.patternItems);
        EXPECT_EQ(Items(*page, IDC_ERROR_TYPE), c.manualItems);
        EXPECT_EQ(Items(*page, IDC_RATE_TYPE), c.rateItems);
        EXPECT_EQ(Items(*page, IDC_ALARM), c.alarmItems);
        // Framing has no mask of allowed codes in the record, so both entries are expected in
        // either case.
        EXPECT_EQ(Items(*page, IDC_FRAMING), (Strings{"Unframed", "Framed"}));
        // Both cases store codes their lists lack, for instance alarm 0 with alarm mask 0x12.
        // Since the controls are in state 1, the page must not correct them.
        EXPECT_TRUE(log.sets.empty());
        for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_ALARM}) {
            EXPECT_FALSE(Enabled(*page, id)) << id;
        }
        // The injection controls follow their lists after the states: an empty list leaves
        // nothing to send or switch on.
        EXPECT_EQ(Enabled(*page, IDC_SEND_ERROR), !c.manualItems.empty());
        EXPECT_EQ(Enabled(*page, IDC_RATE), !c.rateItems.empty());
        EXPECT_EQ(Enabled(*page, IDC_ALARM_ON), !c.alarmItems.empty());
    }
}

// A code the list lacks selects its first item; it is corrected (5323, the seven lists' fields)
// only when its control is usable.
TEST_F(E4GeneratorPageTest, CorrectionsFollowTheControlStates) {
    struct Case {
        const char* name;
        int panel;
        DWORD type;
        std::function<void(E4_GENERATOR_CONFIG&)> change;
        bool sends;
        std::function<bool(const E4_GENERATOR_CONFIG&)> check;
    };
    // On panel 60 a stored framing of 0 has to come back as 1, but only while the framing control
    // is usable. The other two cases do the same for the pattern on panel 58.
    const Case cases[] = {
        {"panel 60 framing 0, state 3", 60, kE3InE4Test,
         [](E4_GENERATOR_CONFIG& g) { g.framing = 0; }, true,
         [](const auto& g) { return g.framing == 1; }},
        {"panel 60 framing 0, state 1", 60, kE3InE4Test,
         [](E4_GENERATOR_CONFIG& g) {
             g.framing = 0;
             // Clears bit 0, the framing control, in the high mask alone. Its low bit stays set,
             // which gives state 1.
             g.controlMaskHigh = 0xFFFE;
         },
         false, nullptr},
        {"pattern outside the mask, state 3", 58, kE4Test,
         [](E4_GENERATOR_CONFIG& g) {
             g.allowedPatterns = 0x60; // 1100, 1010
             // Code 0 is not in 0x60, whose lowest bit is 5, so the list's first item is pattern 5
             // and that is the code sent back.
             g.testPattern = 0;
         },
         true, [](const auto& g) { return g.testPattern == 5 && g.framing == 1; }},
        {"pattern outside the mask, state 2", 58, kE4Test,
         [](E4_GENERATOR_CONFIG& g) {
             g.allowedPatterns = 0x60;
             g.testPattern = 0;
             // Clears bit 1, the pattern control, in the low mask alone. The high bit stays set,
             // which gives state 2, and that is not enough for a correction.
             g.controlMaskLow = 0xFFFD;
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        Store(c.change);
        auto page = Make(c.panel);
        // Cases that send nothing have no check function; going on here keeps the empty
        // std::function from being called.
        if (!c.sends) {
            EXPECT_TRUE(log.sets.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(log.sets.size(), 1u) << c.name;
        // 5323 is 1 + 2 + 8 + 64 + 128 + 1024 + 4096: framing, pattern, word number, manual error
        // type, amount, rate type and alarm type. One correction sends all seven, even if only one
        // was wrong.
        EXPECT_EQ(log.sets[0].changeWord, 5323u) << c.name;
        EXPECT_TRUE(c.check(log.sets[0])) << c.name;
    }
    EXPECT_EQ(ProfileOf(60).panelId, 60);
}

TEST_F(E4GeneratorPageTest, EveryActionSendsItsWord) {
    SetTestCase(0, kE4Test, 1);
    Store([](E4_GENERATOR_CONFIG& g) {
        // Rate generation starts on, so the later click on IDC_RATE_ON switches it off.
        g.rateGeneration = 1;
        // Rates are stored per rate error type. This one belongs to type 1 and differs from the
        // 0x01000003 picked below, so the change can be seen.
        g.errorRates[1] = 0x01000004;
    });
    auto page = Make();
    ASSERT_TRUE(log.sets.empty());
    // Queued in advance because the picker runs as a modal dialog inside the click on IDC_RATE,
    // when the test itself has no control.
    ui::test::OnNextModal([](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1); // 1x10E-3
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
        std::function<bool(const E4_GENERATOR_CONFIG&)> check;
    };
    auto& p = *page;
    // The actions run in this order on one page and build on each other. Rate type 1 is chosen
    // before the rate, so the picked rate lands in errorRates[1]; the alarm is switched on before
    // its type changes, since a type chosen while it is off is not sent.
    const Action actions[] = {
        {"framing", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 0); }, 1,
         [](const auto& g) { return g.framing == 0; }},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 12); }, 2,
         [](const auto& g) { return g.testPattern == 12; }},
        {"word number", [&] { return ui::test::SelectByUser(p, IDC_WORD, 4); }, 8,
         [](const auto& g) { return g.userPatternInUse == 4; }},
        {"invert", [&] { return ClickAtPlace(p, IDC_INVERT_TX); }, 16,
         [](const auto& g) { return g.invertPattern == 1; }},
        {"rate type", [&] { return ui::test::SelectByUser(p, IDC_RATE_TYPE, 1); }, 1024,
         [](const auto& g) { return g.rateErrorKind == 1; }},
        {"rate", [&] { return ClickAtPlace(p, IDC_RATE); }, 512,
         [](const auto& g) { return g.errorRates[1] == 0x01000003u; }},
        {"rate off", [&] { return ClickAtPlace(p, IDC_RATE_ON); }, 1792,
         [](const auto& g) { return g.rateGeneration == 0 && g.rateErrorKind == 1; }},
        {"alarm on", [&] { return ClickAtPlace(p, IDC_ALARM_ON); }, 6144,
         [](const auto& g) { return g.alarmOn == 1 && g.alarm == 0; }},
        {"alarm type", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 4); }, 4096,
         [](const auto& g) { return g.alarm == 4; }},
    };
    for (const Action& action : actions) {
        // Emptied before each action, so that exactly one set can be demanded of it.
        log.sets.clear();
        ASSERT_TRUE(action.act()) << action.name;
        ASSERT_EQ(log.sets.size(), 1u) << action.name;
        // The on/off words carry their settings along: 1792 is 256 for the rate switch plus 512
        // for the rate and 1024 for its type; 6144 is 2048 for the alarm switch plus 4096 for its
        // type.
        EXPECT_EQ(log.sets[0].changeWord, action.word) << action.name;
        EXPECT_TRUE(action.check(log.sets[0])) << action.name;
    }
    // "Send Error" sends the type and amount chosen since: 32, 64 and 128 together.
    log.sets.clear();
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_ERROR_TYPE, 3));
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_AMOUNT, 6));
    // Unlike the rate and alarm types above, manual type and amount are only kept in the page
    // until the button is pressed.
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ClickAtPlace(p, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 224u);
    EXPECT_EQ(log.sets[0].manualError, 1);
    EXPECT_EQ(log.sets[0].manualErrorType, 3);
    // The amount list counts from 1, so the item at index 6 means 7 errors.
    EXPECT_EQ(log.sets[0].manualErrorAmount, 7u);
    ASSERT_TRUE(ClickAtPlace(p, IDC_PANEL_CONFIG));
    // The configuration button sends nothing to the target; it makes a request to the host that
    // names this panel's id.
    EXPECT_EQ(host.requests.back().first, 58);
}

TEST_F(E4GeneratorPageTest, AnAlarmTypeChosenWhileOffGoesWithTheNextOnOff) {
    SetTestCase(0, kE4Test, 1);
    Store([](E4_GENERATOR_CONFIG& g) { g.alarmOn = 0; });
    auto page = Make();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_ALARM, 2));
    EXPECT_TRUE(log.sets.empty());
    // The choice is held in the working copy although nothing was sent; the on/off click below
    // takes it from there.
    EXPECT_EQ(page->WorkingCopy().alarm, 2);
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALARM_ON));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 6144u);
    EXPECT_EQ(log.sets[0].alarm, 2);
    EXPECT_EQ(log.sets[0].alarmOn, 1);
}

// After a send other than framing the next item 184 is the page's own echo and is skipped once;
// after a framing send it is drawn.
TEST_F(E4GeneratorPageTest, TheEchoOfASendIsSkippedExceptAfterFraming) {
    SetTestCase(0, kE4Test, 1);
    Store([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    // Any send other than framing would do here; it makes the page expect one echo.
    ASSERT_TRUE(ClickAtPlace(*page, IDC_INVERT_TX));
    Store([](E4_GENERATOR_CONFIG& g) { g.testPattern = 6; });
    page->OnTargetEvent(184, nullptr);
    // The first event is taken for the echo, so the old pattern stays although the data layer
    // already holds 6. The second event, with the same record, draws it.
    EXPECT_EQ(Selected(*page, IDC_PATTERN), "PRBS 2E23-1");
    page->OnTargetEvent(184, nullptr);
    EXPECT_EQ(Selected(*page, IDC_PATTERN), "1010");
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 0));
    Store([](E4_GENERATOR_CONFIG& g) { g.testPattern = 7; });
    // One event is enough this time: the framing send left no echo to skip.
    page->OnTargetEvent(184, nullptr);
    EXPECT_EQ(Selected(*page, IDC_PATTERN), "1111");
}

TEST_F(E4GeneratorPageTest, ATypedWordGoesOutWhenTheFocusLeavesBothFields) {
    SetTestCase(0, kE4Test, 1);
    Store([](E4_GENERATOR_CONFIG& g) {
        g.testPattern = 12;
        // Selects which of the stored words the fields show, here userPatterns[1].
        g.userPatternInUse = 1;
        g.userPatterns[1] = 0xA5A5A5A5;
    });
    auto page = Make();
    EXPECT_TRUE(Enabled(*page, IDC_HEX));
    EXPECT_EQ(page->GetDlgItemText(IDC_HEX), "A5A5A5A5");
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    ASSERT_TRUE(ui::test::TypeText(*page, IDC_HEX, "0000000F"));
    // The binary field follows the hex field while typing: 0000000F becomes 28 zeros and four
    // ones, in groups of eight.
    EXPECT_EQ(page->GetDlgItemText(IDC_BINARY), "00000000 00000000 00000000 00001111");
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_BINARY));
    // Hex and binary are two views of one word, so moving from one to the other does not end the
    // entry. Only the move on to the framing list sends it.
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_FRAMING));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 4u);
    EXPECT_EQ(log.sets[0].userPatterns[1], 0xFu);
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_FRAMING));
    // Entering and leaving the field without typing sends nothing, so the count stays at 1.
    EXPECT_EQ(log.sets.size(), 1u);
    // Without bit 1 of the high mask the user pattern stays locked.
    Store([](E4_GENERATOR_CONFIG& g) {
        g.testPattern = 12;
        g.controlMaskHigh = 0xFFFD;
    });
    auto other = Make();
    EXPECT_FALSE(Enabled(*other, IDC_HEX));
}

// The refresh after the show leaves the injection buttons usable by their lists, the test
// stopped or not; a stop that comes later greys them, a start makes them usable again.
TEST_F(E4GeneratorPageTest, TheInjectionButtonsFollowTheirListsAndThenTheTestsRun) {
    // The last argument is the run state: 0 for stopped, 1 for running.
    SetTestCase(0, kE4Test, 0);
    Store([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    for (int id : {IDC_SEND_ERROR, IDC_RATE_ON, IDC_ALARM_ON, IDC_AMOUNT, IDC_RATE}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    // Proves that the button not only looks usable on a stopped test but also sends.
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SEND_ERROR));
    EXPECT_EQ(log.sets.size(), 1u);
    SetTestCase(0, kE4Test, 1);
    // SetTestCase alone changes only the data; event 38 is what makes the page take up the new run
    // state.
    page->OnTargetEvent(38, nullptr);
    for (int id : {IDC_SEND_ERROR, IDC_RATE_ON, IDC_ALARM_ON}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    SetTestCase(0, kE4Test, 0);
    page->OnTargetEvent(38, nullptr);
    for (int id : {IDC_SEND_ERROR, IDC_RATE_ON, IDC_ALARM_ON}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    // A stop greys the buttons that inject, not the choice of the amount, which can still be
    // prepared.
    EXPECT_TRUE(Enabled(*page, IDC_AMOUNT));
}

// A page whose E4 no test owns draws the generator's record and sets it.
TEST_F(E4GeneratorPageTest, WithoutATestTheRecordIsDrawnAndSent) {
    SetTestCase(-1, 0, 0);
    Store([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    EXPECT_FALSE(Items(*page, IDC_ALARM).empty());
    EXPECT_FALSE(Items(*page, IDC_PATTERN).empty());
    EXPECT_EQ(Items(*page, IDC_FRAMING), (Strings{"Unframed", "Framed"}));
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_SEND_ERROR, IDC_ALARM_ON, IDC_DEFAULT}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALARM_ON));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].alarmOn, 1);
    EXPECT_TRUE(ClickAtPlace(*page, IDC_DEFAULT));
}

TEST_F(E4GeneratorPageTest, TheRoundTripDelayLocksAndItsEndRedrawsFromAClearedCopy) {
    SetTestCase(0, kE4Test, 1);
    Store([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    // The delay measurement is set in the data layer first; event 202 then makes the page read it
    // and lock.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id :
         {IDC_FRAMING, IDC_PATTERN, IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_TYPE, IDC_ALARM, IDC_RATE,
          IDC_SEND_ERROR, IDC_RATE_ON, IDC_ALARM_ON, IDC_INVERT_TX, IDC_DEFAULT}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    // The click must fail on the locked button and so send nothing.
    EXPECT_FALSE(ClickAtPlace(*page, IDC_ALARM_ON));
    EXPECT_TRUE(log.sets.empty());
    // The lock only disables the controls; the lists keep their items.
    EXPECT_EQ(Items(*page, IDC_ALARM).size(), 5u);
    // A record that comes during the lock is not drawn.
    Store([](E4_GENERATOR_CONFIG& g) { g.testPattern = 7; });
    page->OnTargetEvent(184, nullptr);
    EXPECT_EQ(Selected(*page, IDC_PATTERN), "PRBS 2E23-1");
    // The end of the lock reads the test case (offline the data layer then derives its own
    // masks: three alarms) and draws the record from a cleared copy, lists filled anew.
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    // Pattern 7 arrived during the lock and was not drawn then. It shows now without another event
    // 184.
    EXPECT_EQ(Selected(*page, IDC_PATTERN), "1111");
    EXPECT_EQ(Items(*page, IDC_ALARM), (Strings{"AIS", "LOF", "RAI"}));
    EXPECT_TRUE(Enabled(*page, IDC_SEND_ERROR));
}

TEST_F(E4GeneratorPageTest, TitlesHelpAndCaptionsByPanel) {
    struct Case {
        int panel;
        DWORD type;
        int naming;
        int language;
        const char* title;
        DWORD window;
        DWORD framingHelp;
        DWORD sendHelp;
        DWORD none;
    };
    const Case cases[] = {
        {58, kE4Test, 0, 0, "E4 Generator", 97009, 0x6B014, 0x6B01C, 0x6B013},
        {58, kE4Test, 1, 1, "Generateur 140M", 97009, 0x6B014, 0x6B01C, 0x6B013},
        {60, kE3InE4Test, 0, 0, "E4 (E34) Generator", 407, 0x6B020, 0x6B029, 0x6B020},
        {60, kE3InE4Test, 1, 0, "140M (E34) Generator", 407, 0x6B020, 0x6B029, 0x6B020},
    };
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        uds.SetNamingMode(c.naming);
        SetTestCase(0, c.type, 1);
        Store([](E4_GENERATOR_CONFIG&) {});
        auto page = Make(c.panel);
        const std::string what = std::to_string(c.panel) + " " + std::to_string(c.naming);
        // Naming mode 1 replaces "E4" by "140M" in the title, and language 1 gives the French
        // text.
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title) << what;
        EXPECT_EQ(page->GetWindowContextHelpId(), c.window) << what;
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_FRAMING)), c.framingHelp);
        const POINT send = ui::test::CenterOf(*page, IDC_SEND_ERROR);
        EXPECT_EQ(page->FindHelpId(send), c.sendHelp) << what;
        // The help area of a button reaches beyond the button: a point 253 lower still gives the
        // same id.
        EXPECT_EQ(page->FindHelpId({send.x, send.y + 253}), c.sendHelp) << what;
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_DEFAULT)), 0x8700Du) << what;
        RECT rect{};
        page->GetWindowRect(&rect);
        // A point just inside the lower right corner gives the panel's fallback id. On panel 60
        // that is the same id as for framing, on panel 58 it is one of its own.
        EXPECT_EQ(page->FindHelpId({rect.right - 3, rect.bottom - 3}), c.none) << what;
        if (c.language == 1) {
            EXPECT_EQ(page->Control<CTvkBttn>(IDC_SEND_ERROR).GetCaption(), "Envoyer");
            EXPECT_EQ(page->Control<CTvkBttn>(IDC_PANEL_CONFIG).GetCaption(), "Configuration");
        }
    }
    // The language is a global, so it is put back for the tests that follow.
    g_nLanguage = 0;
    uds.SetNamingMode(0);
}

TEST_F(E4GeneratorPageTest, DestroyingThePageWithThePickerOrKeypadOpenIsClean) {
    SetTestCase(0, kE4Test, 1);
    Store([](E4_GENERATOR_CONFIG& g) {
        g.rateGeneration = 1;
        g.testPattern = 12;
    });
    auto page = Make();
    bool wasOpen = false;
    // Runs while the picker is open inside the click below. A preset is chosen, but the page
    // closes the picker without OK, so no rate may be sent. If the handler never ran, wasOpen
    // would stay false and the test would fail.
    ui::test::OnNextModal([&](CDialog& picker) {
        wasOpen = page->IsRatePopupOpen();
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        page->CloseChildDialog();
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(log.sets.empty());
    // Focus on the binary field brings up the keypad, which needs pattern 12 from the record
    // above. The page is then destroyed with it open and must leave no keyboard displayed.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_BINARY));
    page.reset();
    EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
}

TEST_F(E4GeneratorPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    // Has to come before the halves are built, as the factory makes the pages by panel id.
    RegisterEcarrierPanels();
    for (const auto& [panel, type] : {std::pair{58, kE4Test}, std::pair{60, kE3InE4Test}}) {
        EXPECT_TRUE(telecom::IsHalfPageClassBuilt(panel));
        ecarrier_test_support::ExpectTidyHalves(
            uds, panel, "e4-generator-" + std::to_string(panel),
            [&] {
                SetTestCase(0, type, 1);
                Store([](E4_GENERATOR_CONFIG&) {});
            },
            [panel](CzvtHalfPageBase* p) {
                // Both panels use the same class, so the cast alone would not show a mix-up; the
                // panel id is compared as well.
                auto* page = dynamic_cast<CzvtE4_E34Generator*>(p);
                return page != nullptr && page->PanelId() == panel;
            });
    }
}

} // namespace e4_generator_page_test
