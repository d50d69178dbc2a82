// The E3 generator page on an offline data layer: the injection lists by test and framing, the
// change word of every action, the corrections of a framing change and of a refresh, user pattern
// entry, the rate picker's limits, a page without a test, captions, help and the layout of
// both halves.

#include "src/panels/ecarrier/E3Generator.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/text/E3Texts.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e3_generator_page_test {

using namespace e3_generator;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using Strings = std::vector<std::string>;

// The page reports TestPart() 0 for this test type and offers CV and LOS. The carried type below
// gives part 2, whose lists lack both. The two types with the two framings reach all four rows of
// the variant table.
constexpr DWORD kPlainE3 = 71;
constexpr DWORD kCarriedE3 = 54; // an E3 inside another signal

// Fixture for the tests that need a real page. The page reads and writes its record through uds,
// log keeps the sets that pass through the data layer, and keyboard takes the place of the
// on-screen keypad. Most tests set the test case, store a record, make the page, act on it and
// then compare log.sets.
class E3GeneratorPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    void TearDown() override {
        // The keyboard backend, the queued modal answers and the control observer are installed
        // through free functions, so they would outlive the fixture. The observer must go in
        // particular: the rate test installs one that captures a local vector by reference, and a
        // notice after that test's body would write to a dead object.
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
        ui::SetControlObserver(nullptr);
        MeasureOfflineFixture::TearDown();
    }
    // The record and test case in place at this moment decide what the page first shows, so tests
    // call SetTestCase and Store before it. The caller owns the page, and since it is a local of
    // the test body it is destroyed before TearDown and before host and uds.
    std::unique_ptr<CzvtE3Generator> Make(bool show = true) {
        auto page = std::make_unique<CzvtE3Generator>(&host, nullptr, &uds);
        if (show) {
            page->ShowWindow(SW_SHOW);
        }
        return page;
    }
    // Reads the data layer's copy rather than the page's controls, so it shows what a set has left
    // behind.
    E3_GENERATOR_CONFIG Cached() {
        E3_GENERATOR_CONFIG record{};
        uds.GetE3GeneratorConfig(record, 0);
        return record;
    }
    // Stores a record as the target would have it, without counting it as the page's set.
    void Store(const std::function<void(E3_GENERATOR_CONFIG&)>& change) {
        // Starts from the current record, so fields the callback does not touch keep their values
        // from earlier sets and earlier Store calls. The change goes through the same data layer
        // that log listens to, which is why the log is emptied at the end; sets a test still wants
        // to inspect must be checked before calling Store.
        E3_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetE3GeneratorConfig(record), 1);
        log.sets.clear();
    }

    std::shared_ptr<uitest::RecordingKeyboard> keyboard =
        std::make_shared<uitest::RecordingKeyboard>();
    // Takes the item id to listen for and the getter that reads the record, so sets of other items
    // do not appear in log.sets. uds belongs to the base class and is therefore constructed before
    // this member uses it.
    ecarrier_test_support::SetLog<E3_GENERATOR_CONFIG> log{
        uds, CzvtE3Generator::kRecordItem, &CUpdateDataStruct::GetE3GeneratorConfig};
};

// Checks the lists as plain data, without a window. The rows agree with the live lists further
// down when the variant is read as TestPart() plus framing: a carried E3 test (part 2) with
// framing 1 gives 3, and row 3 offers Bit Error and FAS.
TEST(E3GeneratorListsTest, EveryRowOfTheVariantTable) {
    struct Row {
        int variant;
        std::vector<int> manual;
        std::vector<int> rate;
        std::vector<int> alarms;
    };
    // The numbers are positions in the text tables, and the manual and rate tables count
    // differently: FAS is 3 among the manual types but 2 among the rate types. Row 3 therefore has
    // manual {0, 3} and rate {0, 2} for the same pair, Bit Error and FAS.
    const Row rows[] = {
        {0, {0, 1, 2}, {0, 1}, {0, 3}},
        {1, {0, 1, 2, 3}, {0, 1, 2}, {0, 1, 2, 3}},
        {2, {0}, {0}, {0}},
        {3, {0, 3}, {0, 2}, {0, 1, 2}},
    };
    // std::span has no operator==, so each list is copied into a vector, which gtest can also
    // print when a comparison fails.
    const auto vec = [](std::span<const int> s) { return std::vector<int>(s.begin(), s.end()); };
    for (const Row& row : rows) {
        const InjectionLists lists = InjectionListsOf(row.variant);
        EXPECT_EQ(vec(lists.manual), row.manual) << row.variant;
        EXPECT_EQ(vec(lists.rate), row.rate) << row.variant;
        EXPECT_EQ(vec(lists.alarms), row.alarms) << row.variant;
    }
    // A variant past the last row yields empty lists instead of an out-of-range read.
    EXPECT_TRUE(InjectionListsOf(4).manual.empty());
    // Bit Error and FAS up to 9.9x10E-2, CV up to 1.0x10E-2, all down to 0.1x10E-9.
    for (int type : {0, 2}) {
        ASSERT_NE(RateLimitsOfType(type), nullptr);
        EXPECT_EQ(RateLimitsOfType(type)->highest, 0x09090002u) << type;
        EXPECT_EQ(RateLimitsOfType(type)->lowest, 0x00010009u) << type;
    }
    EXPECT_EQ(RateLimitsOfType(1)->highest, 0x01000002u);
    EXPECT_EQ(RateLimitsOfType(1)->lowest, 0x00010009u);
    // The rate table ends at FAS (2), so type 3 has no limits and a caller gets a null pointer.
    // The type must be a rate type: the manual number of FAS, 3, would land here.
    EXPECT_EQ(RateLimitsOfType(3), nullptr);
}

// The src/text tables the page shows hold the page's own texts.
TEST(E3GeneratorListsTest, TheTextTablesHoldThePagesTexts) {
    // Order matters in all these lists, because the position of a text is the number the record
    // stores. "User Pattern" is at position 10, and choosing it sends testPattern 10. Inserting a
    // text in the middle would change the meaning of stored records.
    const Strings framing = {"Unframed", "Framed"};
    const Strings patterns = {"PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1", "1100",
                              "1010",        "1111",        "0000",        "1in8",
                              "1in16",       "3in24",       "User Pattern"};
    const Strings manual = {"Bit Error", "CV", "Bit Error + CV", "FAS"};
    const Strings rate = {"Bit Error", "CV", "FAS"};
    const Strings alarms = {"AIS", "LOF", "RAI", "LOS"};
    // Compares position by position and names the table and index on failure, since one lambda
    // serves five tables and the line number alone would not tell them apart.
    const auto check = [](const TextTable& table, const Strings& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(table.Text(i), texts[i]) << table.Name() << " " << i;
        }
    };
    check(g_strE3Framing, framing);
    check(g_strE3TestPatterns, patterns);
    check(g_strE3ErrorTypes, manual);
    check(g_strE3RateErrorTypes, rate);
    check(g_strE3Alarms, alarms);
}

// Covers the path from test type and stored framing to the items in the three list controls, where
// the variant test above only covers the table.
TEST_F(E3GeneratorPageTest, TheLiveListsFollowTestAndFraming) {
    struct Case {
        DWORD type;
        BYTE framing;
        Strings manual;
        Strings rate;
        Strings alarms;
    };
    const Case cases[] = {
        {kPlainE3, 0, {"Bit Error", "CV", "Bit Error + CV"}, {"Bit Error", "CV"}, {"AIS", "LOS"}},
        {kPlainE3,
         1,
         {"Bit Error", "CV", "Bit Error + CV", "FAS"},
         {"Bit Error", "CV", "FAS"},
         {"AIS", "LOF", "RAI", "LOS"}},
        {kCarriedE3, 0, {"Bit Error"}, {"Bit Error"}, {"AIS"}},
        {kCarriedE3, 1, {"Bit Error", "FAS"}, {"Bit Error", "FAS"}, {"AIS", "LOF", "RAI"}},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        // Every selection is set to 0 because each of the four cases offers its first entry, so
        // the page finds nothing to correct and the log can be expected to stay empty. With alarm
        // 1 (LOF) an unframed case would have to replace it by AIS. The reset also removes what
        // the previous case left in the record.
        Store([&](E3_GENERATOR_CONFIG& g) {
            g.framing = c.framing;
            g.manualErrorType = 0;
            g.rateErrorKind = 0;
            g.alarm = 0;
        });
        auto page = Make();
        const std::string what = std::to_string(c.type) + " " + std::to_string(c.framing);
        EXPECT_EQ(page->TestPart(), c.type == kPlainE3 ? 0 : 2) << what;
        EXPECT_EQ(Items(*page, IDC_ERROR_TYPE), c.manual) << what;
        EXPECT_EQ(Items(*page, IDC_RATE_TYPE), c.rate) << what;
        EXPECT_EQ(Items(*page, IDC_ALARM), c.alarms) << what;
        EXPECT_TRUE(log.sets.empty()) << what;
    }
}

// Only "Send Error" sends under the wait cursor; every other setting goes out at once.
TEST_F(E3GeneratorPageTest, OnlySendErrorWaitsUnderTheWaitCursor) {
    using Sets = std::vector<std::pair<DWORD, int>>;
    // CursorAtSets yields one pair per set: the item id and whether the wait cursor was on.
    // Comparing the whole vector thus also proves that each click sends exactly once. Item 68 is
    // the generator record.
    SetTestCase(0, kPlainE3, 1);
    auto page = Make();
    EXPECT_EQ(CursorAtSets([&] { ClickAtPlace(*page, IDC_SEND_ERROR); }), (Sets{{68, 1}}));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPlace(*page, IDC_INVERT_TX); }), (Sets{{68, 0}}));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPlace(*page, IDC_ALARM_ON); }), (Sets{{68, 0}}));
}

// Walks one page through its actions in sequence; each step starts from the state the step before
// left. The change word tells which fields a set means, so a wrong bit would make the receiver of
// the record miss a field or take one that was not meant.
TEST_F(E3GeneratorPageTest, EveryActionSendsItsWord) {
    SetTestCase(0, kPlainE3, 1);
    // Framing 1 is needed for the FAS and LOF selections to be offered at all. Rate generation and
    // alarm start switched on because a new rate type, rate or alarm type is sent at once only
    // then; the end of the test covers the same choices while off.
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.rateErrorKind = 2; // FAS
        g.rateGeneration = 1;
        g.manualErrorType = 3;
        g.alarm = 1; // LOF
        g.alarmOn = 1;
        g.testPattern = 0;
        g.userPatternInUse = 0;
        g.manualErrorAmount = 4;
    });
    auto page = Make();
    // All stored values are on offer, so showing the page must not have sent a correction.
    ASSERT_TRUE(log.sets.empty());
    // Queued now but used later, when the "rate" step opens the picker: the click does not return
    // until the dialog has closed, so the answer must be waiting beforehand. Preset n stands for
    // 1x10E-(n+2) here, so n = 1 gives 0x01000003.
    ui::test::OnNextModal([](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1); // 1x10E-3
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
        std::function<bool(const E3_GENERATOR_CONFIG&)> check;
    };
    auto& p = *page;
    // The words add up from single bits. Switching the rate sends 0x700: 0x400 for the type, 0x200
    // for the rate and 0x100 for the switch. Switching the alarm sends 0x1800: 0x1000 for the type
    // and 0x800 for the switch. The order of the rows matters: "rate" must follow the choice of
    // type 1 to land in errorRates[1], and FAS and RAI must be selected before "framing" so that
    // it has something to correct.
    const Action actions[] = {
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 10); }, 0x2,
         [](const auto& g) { return g.testPattern == 10; }},
        {"invert", [&] { return ClickAtPlace(p, IDC_INVERT_TX); }, 0x10,
         [](const auto& g) { return g.invertPattern == 1; }},
        {"word number", [&] { return ui::test::SelectByUser(p, IDC_WORD, 3); }, 0x8,
         [](const auto& g) { return g.userPatternInUse == 3; }},
        {"send error", [&] { return ClickAtPlace(p, IDC_SEND_ERROR); }, 0xE0,
         [](const auto& g) {
             // The trigger goes out together with the type and amount in force, so one set
             // describes the whole injection. 0x40 in 0xE0 is the manual type.
             return g.manualError == 1 && g.manualErrorType == 3 && g.manualErrorAmount == 4;
         }},
        {"rate type", [&] { return ui::test::SelectByUser(p, IDC_RATE_TYPE, 1); }, 0x400,
         [](const auto& g) { return g.rateErrorKind == 1; }},
        {"rate", [&] { return ClickAtPlace(p, IDC_RATE); }, 0x200,
         [](const auto& g) { return g.errorRates[1] == 0x01000003u; }},
        {"rate type FAS", [&] { return ui::test::SelectByUser(p, IDC_RATE_TYPE, 2); }, 0x400,
         [](const auto& g) { return g.rateErrorKind == 2; }},
        {"rate off", [&] { return ClickAtPlace(p, IDC_RATE_ON); }, 0x700,
         [](const auto& g) { return g.rateGeneration == 0 && g.rateErrorKind == 2; }},
        {"alarm type", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 2); }, 0x1000,
         [](const auto& g) { return g.alarm == 2; }},
        {"alarm off", [&] { return ClickAtPlace(p, IDC_ALARM_ON); }, 0x1800,
         [](const auto& g) { return g.alarmOn == 0 && g.alarm == 2; }},
        {"framing", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 0); }, 0x1441,
         [](const auto& g) {
             // Unframed offers neither manual FAS (3), rate FAS (2) nor RAI (2), so all three fall
             // back to the first entry. The word names each of them beside the framing: 0x1 + 0x40
             // + 0x400 + 0x1000 = 0x1441.
             return g.framing == 0 && g.manualErrorType == 0 && g.alarm == 0 &&
                    g.rateErrorKind == 0;
         }},
    };
    for (const Action& action : actions) {
        // Emptied before each step so that exactly one set must come from this action. The checks
        // on acting and on the count are ASSERTs because log.sets[0] is read next and the later
        // steps build on this one.
        log.sets.clear();
        ASSERT_TRUE(action.act()) << action.name;
        ASSERT_EQ(log.sets.size(), 1u) << action.name;
        EXPECT_EQ(log.sets[0].changeWord, action.word) << action.name;
        EXPECT_TRUE(action.check(log.sets[0])) << action.name;
    }
    // Choices that send nothing: manual type, amount, an alarm type or rate type while off.
    log.sets.clear();
    // Rate and alarm were switched off by the steps above. SelectByUser counts positions in the
    // list as shown, and the page is now unframed, so position 1 in the alarm list is LOS and not
    // LOF.
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_ERROR_TYPE, 1));
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_AMOUNT, 9));
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_ALARM, 1));
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_RATE_TYPE, 1));
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ClickAtPlace(p, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    // The choices made silently go out with the next "Send Error". The amount is the list position
    // plus one: position 9 was chosen, so 10 is sent.
    EXPECT_EQ(log.sets[0].manualErrorAmount, 10u);
    EXPECT_EQ(log.sets[0].manualErrorType, 1);
    ASSERT_TRUE(ClickAtPlace(p, IDC_DEFAULT));
    ASSERT_TRUE(ClickAtPlace(p, IDC_PANEL_CONFIG));
    // An ASSERT, because back() on an empty vector is undefined. The 9 is the panel id under which
    // the layout test below builds this page.
    ASSERT_FALSE(host.requests.empty());
    EXPECT_EQ(host.requests.back().first, 9);
}

TEST_F(E3GeneratorPageTest, UnframedReplacesLofByAisAndARefreshCorrects) {
    SetTestCase(0, kPlainE3, 1);
    // Only the alarm conflicts with unframed: CV (1) as manual type and Bit Error (0) as rate type
    // remain on offer. The framing change therefore sends 0x1 + 0x1000 = 0x1001, without the 0x40
    // and 0x400 seen in the action test.
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.alarm = 1; // LOF
        g.manualErrorType = 1;
        g.rateErrorKind = 0;
    });
    auto page = Make();
    EXPECT_EQ(Items(*page, IDC_ALARM), (Strings{"AIS", "LOF", "RAI", "LOS"}));
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 0));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x1001u);
    EXPECT_EQ(log.sets[0].alarm, 0);
    EXPECT_EQ(Items(*page, IDC_ALARM), (Strings{"AIS", "LOS"}));
    EXPECT_EQ(Selected(*page, IDC_ALARM), "AIS");
    // The target brings a framed record with a manual type the test does not offer, after a
    // "Send Error" left the trigger at 1: the correction names framing, manual and alarm type,
    // never the trigger.
    SetTestCase(0, kCarriedE3, 1);
    auto other = Make();
    // The record still carries manual type CV from the first half, which a carried E3 test does
    // not offer. Whatever the page sent while coming up is dropped here, so that the next count
    // covers the refresh alone.
    log.sets.clear();
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.manualErrorType = 2; // Bit Error + CV: a plain E3 test's only
        g.alarm = 1;
        g.manualError = 1;
    });
    // Store changes the cached record; handing the event to the page by hand makes it read that
    // record again at a known moment.
    other->OnTargetEvent(CzvtE3Generator::kRecordItem, nullptr);
    ASSERT_EQ(log.sets.size(), 1u);
    // 0x1 + 0x40 + 0x1000. The word names framing and alarm type although both keep their value:
    // LOF is offered under framing 1. Repeating the trigger, which is still 1 in the record, would
    // inject another error merely because of a refresh.
    EXPECT_EQ(log.sets[0].changeWord, 0x1041u);
    EXPECT_EQ(log.sets[0].manualErrorType, 0);
    EXPECT_EQ(log.sets[0].alarm, 1);
    EXPECT_EQ(log.sets[0].framing, 1);
    // A framing the list does not offer: the first item, corrected with the same word.
    log.sets.clear();
    Store([](E3_GENERATOR_CONFIG& g) { g.framing = 7; });
    other->OnTargetEvent(CzvtE3Generator::kRecordItem, nullptr);
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x1041u);
    EXPECT_EQ(log.sets[0].framing, 0);
    EXPECT_EQ(Selected(*other, IDC_FRAMING), "Unframed");
    // Another item id is ignored.
    log.sets.clear();
    // Item 69 is the E3 analyzer's results record.
    other->OnTargetEvent(69, nullptr);
    EXPECT_TRUE(log.sets.empty());
}

TEST_F(E3GeneratorPageTest, ATypedWordGoesOutWhenTheFocusLeavesBothFields) {
    SetTestCase(0, kPlainE3, 1);
    // Pattern 9 is "3in24", which has no word to edit, so the entry field must start disabled.
    // Slot 2 is in use, and that is the slot the typed word has to end up in.
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.testPattern = 9;
        g.userPatternInUse = 2;
        g.userPatterns[2] = 0x12345678;
    });
    auto page = Make();
    EXPECT_FALSE(Enabled(*page, IDC_HEX));
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_PATTERN, 10));
    EXPECT_TRUE(Enabled(*page, IDC_HEX));
    // Choosing the pattern has just sent a set of its own, which must not count as the typed
    // word's.
    log.sets.clear();
    EXPECT_EQ(page->GetDlgItemText(IDC_HEX), "12345678");
    // Both fields show the same 32-bit word, the binary one in groups of eight: 0x12 is 00010010,
    // 0x34 is 00110100. Typing in one rewrites the other at once, before anything is sent.
    EXPECT_EQ(page->GetDlgItemText(IDC_BINARY), "00010010 00110100 01010110 01111000");
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    ASSERT_TRUE(ui::test::TypeText(*page, IDC_HEX, "0000000F"));
    EXPECT_EQ(page->GetDlgItemText(IDC_BINARY), "00000000 00000000 00000000 00001111");
    // The two fields count as one for leaving. Sending on this move would transmit a half-finished
    // entry whenever the user switches between hex and binary.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_BINARY));
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_FRAMING));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x4u);
    EXPECT_EQ(log.sets[0].userPatterns[2], 0xFu);
    // Left again unchanged: nothing.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    // The word is compared with the stored one on leaving, so the count stays at the one set from
    // before.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_FRAMING));
    EXPECT_EQ(log.sets.size(), 1u);
    const auto created = [&](const std::string& what) {
        // rfind with start position 0 is a starts-with test. The trailing space in the searched
        // text ends the coordinate, so a longer number with the same beginning does not match.
        return std::any_of(keyboard->calls.begin(), keyboard->calls.end(),
                           [&](const std::string& call) { return call.rfind(what, 0) == 0; });
    };
    EXPECT_TRUE(created("create 2 100,0 "));
    EXPECT_TRUE(created("create 1 200,50 "));
}

// Follows a rate from the stored record through the picker to the sent word, with generation off
// until the end, then opens the picker again for a type with another limit.
TEST_F(E3GeneratorPageTest, ARateChosenWhileOffWaitsAndTheCvLimitHolds) {
    SetTestCase(0, kPlainE3, 1);
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.rateErrorKind = 0;
        g.rateGeneration = 0;
        g.errorRates[1] = 0x01000004;
    });
    std::vector<ui::ControlNotice> notices;
    // Installed before the page exists, and after the vector it writes to. Locals die in reverse
    // order, so the page is gone before the vector is.
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto page = Make();
    // A type chosen while off only shows its rate.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_RATE_TYPE, 1));
    // The button shows the rate of the chosen type, each type having its own slot: 0x01000004 in
    // errorRates[1] reads 1, 0 and 4, hence 1.0x10E-4.
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-4");
    std::string highest;
    ui::test::OnNextModal([&](CDialog& picker) {
        // Read inside the callback because the picker exists only while the click is being
        // handled; the check follows once it has closed.
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 5); // 1x10E-7
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_EQ(highest, "1.0x10E-2");
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-7");
    EXPECT_TRUE(log.sets.empty());
    ASSERT_FALSE(notices.empty());
    // Text set by the program also has to reach the observer, so the last notice carries the rate
    // just picked.
    EXPECT_EQ(notices.back().text, "1.0x10E-7");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE_ON));
    ASSERT_EQ(log.sets.size(), 1u);
    // Switching on sends type, rate and switch together. This is how the receiver learns of the
    // two choices that were held back: kind 1 and 0x01000007, the 1x10E-7 preset.
    EXPECT_EQ(log.sets[0].changeWord, 0x700u);
    EXPECT_EQ(log.sets[0].rateErrorKind, 1);
    EXPECT_EQ(log.sets[0].errorRates[1], 0x01000007u);
    // FAS has the wider limit, 0x09090002 instead of 0x01000002 for CV, so the picker must take
    // its maximum from the type selected at the moment it opens. Cancelling leaves the rate as it
    // was.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_RATE_TYPE, 2));
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        picker.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_EQ(highest, "9.9x10E-2");
}

// The page handles only its own record: a round-trip delay measurement on its test neither greys
// it nor stops its refresh.
TEST_F(E3GeneratorPageTest, ARoundTripDelayLeavesThePageUsable) {
    SetTestCase(0, kPlainE3, 1);
    SetRoundTripDelay(0, 1);
    auto page = Make();
    // Item 202 is the event on which the E4 analyzer page locks its controls. This page gets the
    // same event and must ignore it.
    page->OnTargetEvent(202, nullptr);
    for (int id :
         {IDC_FRAMING, IDC_PATTERN, IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_TYPE, IDC_ALARM, IDC_RATE,
          IDC_SEND_ERROR, IDC_RATE_ON, IDC_ALARM_ON, IDC_INVERT_TX, IDC_DEFAULT}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    log.sets.clear();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, kSendErrorBits);
    Store([](E3_GENERATOR_CONFIG& g) { g.framing = 1; });
    page->OnTargetEvent(CzvtE3Generator::kRecordItem, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "Framed");
}

// A page whose E3 no test owns still sets the generator: only its refresh waits for an owner.
TEST_F(E3GeneratorPageTest, WithoutATestEveryControlActsAndSends) {
    // Test index -1 leaves the E3 without an owner.
    SetTestCase(-1, 0, 0);
    auto page = Make();
    for (int id :
         {IDC_SEND_ERROR, IDC_RATE_ON, IDC_FRAMING, IDC_ALARM_ON, IDC_INVERT_TX, IDC_DEFAULT}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].manualError, 1);
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALARM_ON));
    // The log is not emptied between the two clicks, so the alarm set is the second entry.
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[1].alarmOn, 1);
    // Gives "Default" something to undo: without alarmOn 1 the check after the click would hold
    // even if the button did nothing.
    Store([](E3_GENERATOR_CONFIG& g) {
        g.alarmOn = 1;
        g.framing = 1;
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_DEFAULT));
    EXPECT_EQ(Cached().alarmOn, 0);
    // Without an owner the page falls into the same part as a carried E3, so it offers the short
    // lists without CV and LOS.
    EXPECT_EQ(page->TestPart(), 2);
}

TEST_F(E3GeneratorPageTest, CaptionsAndHelp) {
    struct Case {
        int language;
        int naming;
        const char* title;
        const char* framing;
        const char* rateHead;
    };
    // Naming mode 1 changes only the signal's name, E3 to 34M, and language 1 the wording. The two
    // spaces in the French heading belong to the compared text.
    const Case cases[] = {
        {0, 0, "E3 Generator", "Framing", "Error Generation"},
        {0, 1, "34M Generator", "Framing", "Error Generation"},
        {1, 0, "Generateur E3", "Trames", "Génération  d'erreurs"},
    };
    for (const Case& c : cases) {
        // Both settings are made before the page is built, and a new page is made for each case,
        // so its captions come from this case's language and naming.
        g_nLanguage = c.language;
        uds.SetNamingMode(c.naming);
        SetTestCase(0, kPlainE3, 1);
        auto page = Make();
        EXPECT_EQ(page->GetWindowContextHelpId(), 294u);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_FRAMING_LABEL).GetCaption(), c.framing);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_RATE_HEAD).GetCaption(), c.rateHead);
    }
    // g_nLanguage is a global that outlives this test, so French would leak into the tests after
    // it. The naming mode goes back for the page made next.
    g_nLanguage = 0;
    uds.SetNamingMode(0);
    auto page = Make();
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{IDC_FRAMING, 0x6B001}, {IDC_INVERT_TX, 0x6B003},
                        {IDC_BINARY, 0x6B006},  {IDC_SEND_ERROR, 0x6B00A},
                        {IDC_RATE, 0x6B00C},    {IDC_ALARM_ON, 0x6B00F},
                        {IDC_DEFAULT, 0x6B010}, {IDC_PANEL_CONFIG, 0x6B012}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    // No shift on this page: a point 253 pixels above a control is no control's.
    const POINT send = ui::test::CenterOf(*page, IDC_SEND_ERROR);
    // The answer is the page's own help id, 0x6B000, on which the ids of the controls build:
    // 0x6B001 for framing up to 0x6B012 for the configuration button.
    EXPECT_EQ(page->FindHelpId({send.x, send.y - 253}), 0x6B000u);
}

// The sub-page ends an open rate picker before it destroys the page: cancelled, nothing sent.
TEST_F(E3GeneratorPageTest, DestroyingThePageWithThePickerOrKeypadOpenIsClean) {
    SetTestCase(0, kPlainE3, 1);
    // Rate generation is on so that an accepted rate would be sent at once; only then does an
    // empty log prove the cancel. Pattern 10 makes the hex field usable for the keypad half of the
    // test.
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.rateGeneration = 1;
        g.testPattern = 10;
    });
    auto page = Make();
    log.sets.clear();
    bool wasOpen = false;
    // The callback runs inside the picker's modal loop, where a preset is already chosen but not
    // confirmed. CloseChildDialog must end that loop so the click can return with the page still
    // alive. The flag is stored and checked afterwards.
    ui::test::OnNextModal([&](CDialog& picker) {
        wasOpen = page->IsRatePopupOpen();
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        page->CloseChildDialog();
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(page->IsRatePopupOpen());
    EXPECT_TRUE(log.sets.empty());
    // Focus in the hex field brings up the keypad. Destroying the page must take it down too, or
    // it would stay on screen for a field that no longer exists.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    page.reset();
    EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
}

TEST_F(E3GeneratorPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    // The factory knows the panel only after registration, so this comes before both the query and
    // the helper, which builds the page by its number. The first lambda sets up the test case and
    // the second confirms that the factory built this class and not another one.
    RegisterEcarrierPanels();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(9));
    ecarrier_test_support::ExpectTidyHalves(
        uds, 9, "e3-generator", [&] { SetTestCase(0, kPlainE3, 1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE3Generator*>(panel) != nullptr; });
}

} // namespace e3_generator_page_test
