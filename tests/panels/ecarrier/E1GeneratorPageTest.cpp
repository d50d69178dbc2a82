// The E1 generator page on an offline data layer: the choice lists by line test, fractional E1
// and framing, the change word and the send-error byte of every action, the corrections of a
// refresh, user pattern entry, the rate picker's limits, the round-trip-delay lock, captions,
// help and the layout of both halves.

#include "src/panels/ecarrier/E1Generator.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/text/E1Texts.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e1_generator_page_test {

using namespace e1_generator;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using Strings = std::vector<std::string>;

constexpr DWORD kLineTest = 70;
constexpr DWORD kCarriedE1 = 53; // an E1 inside another signal

class E1GeneratorPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    void TearDown() override {
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
        ui::SetControlObserver(nullptr);
        MeasureOfflineFixture::TearDown();
    }
    std::unique_ptr<CzvtE1Generator> Make(bool show = true) {
        auto page = std::make_unique<CzvtE1Generator>(&host, &uds);
        if (show) {
            page->ShowWindow(SW_SHOW);
        }
        return page;
    }
    E1_GENERATOR_CONFIG Cached() {
        E1_GENERATOR_CONFIG record{};
        uds.GetE1GeneratorConfig(record, 0);
        return record;
    }
    // Stores a record as the target would have it, without counting it as the page's set.
    void Store(const std::function<void(E1_GENERATOR_CONFIG&)>& change) {
        E1_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetE1GeneratorConfig(record), 1);
        log.sets.clear();
    }
    std::vector<std::uint32_t> Words() const {
        std::vector<std::uint32_t> words;
        for (const E1_GENERATOR_CONFIG& set : log.sets) {
            words.push_back(set.changeWord);
        }
        return words;
    }

    std::shared_ptr<uitest::RecordingKeyboard> keyboard =
        std::make_shared<uitest::RecordingKeyboard>();
    ecarrier_test_support::SetLog<E1_GENERATOR_CONFIG> log{
        uds, CzvtE1Generator::kRecordItem, &CUpdateDataStruct::GetE1GeneratorConfig};
};

TEST(E1GeneratorListsTest, EveryRowOfTheChoiceTable) {
    struct Row {
        bool lineTest;
        bool fractional;
        int framing;
        std::vector<int> manual;
        std::vector<int> rate;
    };
    const Row rows[] = {
        {false, false, 0, {0}, {0}},
        {false, false, 1, {0, 1}, {0, 2}},
        {false, false, 2, {0, 1}, {0, 2}},
        {false, false, 3, {0, 1, 4, 5}, {0, 2, 3, 4}},
        {false, false, 4, {0, 1, 4, 5}, {0, 2, 3, 4}},
        {true, false, 0, {0, 2}, {0, 1}},
        {true, false, 1, {0, 1, 2, 3}, {0, 1, 2}},
        {true, false, 4, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}},
        {false, true, 0, {}, {}},
        {false, true, 2, {1}, {2}},
        {false, true, 3, {1, 4, 5}, {2, 3, 4}},
        {true, true, 0, {2}, {1}},
        {true, true, 1, {1, 2}, {1, 2}},
        {true, true, 3, {1, 2, 4, 5}, {1, 2, 3, 4}},
    };
    for (const Row& row : rows) {
        const ErrorLists lists = ErrorListsOf(row.lineTest, row.fractional, row.framing);
        EXPECT_EQ(std::vector<int>(lists.manual.begin(), lists.manual.end()), row.manual)
            << row.lineTest << row.fractional << row.framing;
        EXPECT_EQ(std::vector<int>(lists.rate.begin(), lists.rate.end()), row.rate)
            << row.lineTest << row.fractional << row.framing;
    }
    EXPECT_EQ(std::vector<int>(AlarmListOf(0).begin(), AlarmListOf(0).end()), std::vector<int>{1});
    EXPECT_EQ(std::vector<int>(AlarmListOf(3).begin(), AlarmListOf(3).end()),
              (std::vector<int>{0, 1, 2}));
    // The limits by rate error type: FAS 1.5x10E-2, the others 9.9x10E-2, all down to 0.1x10E-9.
    ASSERT_NE(RateLimitsOfType(2), nullptr);
    EXPECT_EQ(RateLimitsOfType(2)->highest, 0x01050002u);
    for (int type : {0, 1, 3, 4}) {
        EXPECT_EQ(RateLimitsOfType(type)->highest, 0x09090002u) << type;
        EXPECT_EQ(RateLimitsOfType(type)->lowest, 0x00010009u) << type;
    }
    EXPECT_EQ(RateLimitsOfType(255), nullptr);
}

// The src/text tables the page shows hold the page's own texts.
TEST(E1GeneratorListsTest, TheTextTablesHoldThePagesTexts) {
    const Strings framing = {"Unframed", "PCM30", "PCM31", "PCM30 CRC-4", "PCM31 CRC-4"};
    const Strings patterns = {"PRBS 2E23-1", "PRBS 2E20-1", "PRBS 2E15-1", "PRBS 2E11-1",
                              "PRBS 2E9-1",  "PRBS 2E7-1",  "PRBS 2E6-1",  "1100",
                              "1010",        "1111",        "0000",        "QRSS",
                              "1in8",        "1in16",       "3in24",       "User Pattern"};
    const Strings manual = {"Bit Error", "FAS", "CV", "Bit Error + CV", "CRC-4", "E-bit"};
    const Strings rate = {"Bit Error", "CV", "FAS", "CRC-4", "E-bit"};
    const Strings alarms = {"LOF", "AIS", "RAI"};
    const auto check = [](const TextTable& table, const Strings& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(table.Text(i), texts[i]) << table.Name() << " " << i;
        }
    };
    check(g_strE1Framing, framing);
    check(g_strE1TestPatterns, patterns);
    check(g_strE1ErrorTypes, manual);
    check(g_strE1RateErrorTypes, rate);
    check(g_strE1Alarms, alarms);
}

TEST_F(E1GeneratorPageTest, TheLiveListsFollowTestFractionalAndFraming) {
    struct Case {
        DWORD type;
        BYTE fractional;
        BYTE framing;
        Strings manual;
        Strings rate;
        Strings alarms;
    };
    const Case cases[] = {
        {kCarriedE1, 0, 0, {"Bit Error"}, {"Bit Error"}, {"AIS"}},
        {kCarriedE1, 0, 1, {"Bit Error", "FAS"}, {"Bit Error", "FAS"}, {"LOF", "AIS", "RAI"}},
        {kCarriedE1,
         0,
         3,
         {"Bit Error", "FAS", "CRC-4", "E-bit"},
         {"Bit Error", "FAS", "CRC-4", "E-bit"},
         {"LOF", "AIS", "RAI"}},
        {kLineTest, 0, 0, {"Bit Error", "CV"}, {"Bit Error", "CV"}, {"AIS"}},
        {kLineTest,
         0,
         2,
         {"Bit Error", "FAS", "CV", "Bit Error + CV"},
         {"Bit Error", "CV", "FAS"},
         {"LOF", "AIS", "RAI"}},
        {kLineTest,
         0,
         4,
         {"Bit Error", "FAS", "CV", "Bit Error + CV", "CRC-4", "E-bit"},
         {"Bit Error", "CV", "FAS", "CRC-4", "E-bit"},
         {"LOF", "AIS", "RAI"}},
        {kCarriedE1, 1, 1, {"FAS"}, {"FAS"}, {"LOF", "AIS", "RAI"}},
        {kCarriedE1,
         1,
         4,
         {"FAS", "CRC-4", "E-bit"},
         {"FAS", "CRC-4", "E-bit"},
         {"LOF", "AIS", "RAI"}},
        {kLineTest, 1, 2, {"FAS", "CV"}, {"CV", "FAS"}, {"LOF", "AIS", "RAI"}},
        {kLineTest,
         1,
         3,
         {"FAS", "CV", "CRC-4", "E-bit"},
         {"CV", "FAS", "CRC-4", "E-bit"},
         {"LOF", "AIS", "RAI"}},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        Store([&](E1_GENERATOR_CONFIG& g) {
            g.framing = c.framing;
            g.fractional2M = c.fractional;
            g.manualErrorType = 1;
            g.rateErrorKind = 2;
            g.alarm = 1;
        });
        auto page = Make();
        const std::string what = std::to_string(c.type) + " " + std::to_string(c.fractional) + " " +
                                 std::to_string(c.framing);
        EXPECT_EQ(Items(*page, IDC_ERROR_TYPE), c.manual) << what;
        EXPECT_EQ(Items(*page, IDC_RATE_TYPE), c.rate) << what;
        EXPECT_EQ(Items(*page, IDC_ALARM), c.alarms) << what;
        // A carried E1 has no line coding; CV never appears there.
        EXPECT_EQ(Enabled(*page, IDC_LINE_CODING), c.type == kLineTest) << what;
        EXPECT_EQ(Enabled(*page, IDC_FRACTIONAL), c.framing != 0) << what;
        EXPECT_EQ(Enabled(*page, IDC_PATTERN), c.fractional == 0) << what;
        EXPECT_EQ(Enabled(*page, IDC_INVERT_TX), c.fractional == 0) << what;
    }
}

// The amount list shows the record's amount; one it does not hold (0 after an offline
// "Default") selects nothing, and "Send Error" sends the amount the record holds.
TEST_F(E1GeneratorPageTest, TheAmountListShowsTheRecordsAmountOrNothing) {
    SetTestCase(0, kLineTest, 1);
    struct Case {
        DWORD amount;
        const char* shown;
    };
    for (const Case& c : {Case{4, "4"}, Case{50, "50"}, Case{0, ""}, Case{51, ""}}) {
        Store([&](E1_GENERATOR_CONFIG& g) { g.manualErrorAmount = static_cast<BYTE>(c.amount); });
        auto page = Make();
        EXPECT_EQ(Selected(*page, IDC_AMOUNT), c.shown) << c.amount;
    }
    Store([](E1_GENERATOR_CONFIG& g) { g.manualErrorAmount = 0; });
    auto page = Make();
    log.sets.clear();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].manualErrorAmount, 0);
}

// A framing code the list does not hold leaves the framing shown, and the correction sends that
// one back.
TEST_F(E1GeneratorPageTest, AnUnknownFramingKeepsTheShownFramingAndSendsItBack) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) { g.framing = 2; });
    auto page = Make();
    const std::string shown = Selected(*page, IDC_FRAMING);
    ASSERT_FALSE(shown.empty());
    log.sets.clear();
    Store([](E1_GENERATOR_CONFIG& g) { g.framing = 7; });
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), shown);
    ASSERT_FALSE(log.sets.empty());
    EXPECT_EQ(log.sets.back().framing, 2);
}

// Only "Send Error" sends under the wait cursor; every other setting goes out at once.
TEST_F(E1GeneratorPageTest, OnlySendErrorWaitsUnderTheWaitCursor) {
    using Sets = std::vector<std::pair<DWORD, int>>;
    SetTestCase(0, kLineTest, 1);
    auto page = Make();
    EXPECT_EQ(CursorAtSets([&] { ClickAtPlace(*page, IDC_SEND_ERROR); }), (Sets{{72, 1}}));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPlace(*page, IDC_INVERT_TX); }), (Sets{{72, 0}}));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPlace(*page, IDC_ALARM_ON); }), (Sets{{72, 0}}));
}

TEST_F(E1GeneratorPageTest, EveryActionSendsItsWordAndOnlySendErrorFiresTheBurst) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 3; // PCM30 CRC-4
        g.rateErrorKind = 3;
        g.rateGeneration = 1;
        g.manualErrorType = 1;
        g.alarm = 1;
        g.alarmOn = 1;
        g.testPattern = 0;
        g.userPatternInUse = 0;
        g.manualErrorAmount = 4;
        g.manualError = 1; // left by an earlier "Send Error"
    });
    auto page = Make();
    ASSERT_TRUE(log.sets.empty());
    ui::test::OnNextModal([](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1); // 1x10E-3
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
        BYTE burst;
        std::function<bool(const E1_GENERATOR_CONFIG&)> check;
    };
    auto& p = *page;
    const Action actions[] = {
        {"line coding", [&] { return ui::test::SelectByUser(p, IDC_LINE_CODING, 0); }, 0x1, 0,
         [](const auto& g) { return g.lineCoding == 0; }},
        // PCM30 CRC-4 to PCM30 with CRC-4 errors at a rate: the rate type falls back with it.
        {"framing", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 1); }, 0x2802, 0,
         [](const auto& g) { return g.framing == 1 && g.rateErrorKind == 0 && g.alarm == 1; }},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 15); }, 0x4, 0,
         [](const auto& g) { return g.testPattern == 15; }},
        {"invert", [&] { return ClickAtPlace(p, IDC_INVERT_TX); }, 0x20, 0,
         [](const auto& g) { return g.invertPattern == 1; }},
        {"word number", [&] { return ui::test::SelectByUser(p, IDC_WORD, 3); }, 0x10, 0,
         [](const auto& g) { return g.userPatternInUse == 3; }},
        {"send error", [&] { return ClickAtPlace(p, IDC_SEND_ERROR); }, 0x180, 1,
         [](const auto& g) { return g.manualErrorType == 1 && g.manualErrorAmount == 4; }},
        {"rate on", [&] { return ClickAtPlace(p, IDC_RATE_ON); }, 0xE00, 0,
         [](const auto& g) { return g.rateGeneration == 0; }},
        {"rate on again", [&] { return ClickAtPlace(p, IDC_RATE_ON); }, 0xE00, 0,
         [](const auto& g) { return g.rateGeneration == 1 && g.rateErrorKind == 0; }},
        {"rate type", [&] { return ui::test::SelectByUser(p, IDC_RATE_TYPE, 2); }, 0x800, 0,
         [](const auto& g) { return g.rateErrorKind == 2; }},
        {"rate", [&] { return ClickAtPlace(p, IDC_RATE); }, 0x400, 0,
         [](const auto& g) { return g.errorRates[2] == 0x01000003u; }},
        {"alarm type", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 2); }, 0x2000, 0,
         [](const auto& g) { return g.alarm == 2; }},
        {"alarm on", [&] { return ClickAtPlace(p, IDC_ALARM_ON); }, 0x3000, 0,
         [](const auto& g) { return g.alarmOn == 0; }},
        {"fractional", [&] { return ClickAtPlace(p, IDC_FRACTIONAL); }, 0x4000, 0,
         [](const auto& g) { return g.fractional2M == 1; }},
    };
    for (const Action& action : actions) {
        log.sets.clear();
        ASSERT_TRUE(action.act()) << action.name;
        ASSERT_EQ(log.sets.size(), 1u) << action.name;
        EXPECT_EQ(log.sets[0].changeWord, action.word) << action.name;
        EXPECT_EQ(log.sets[0].manualError, action.burst) << action.name;
        EXPECT_TRUE(action.check(log.sets[0])) << action.name;
        // The page does not refresh between actions unless the record's item comes; it comes.
        page->OnTargetEvent(CzvtE1Generator::kRecordItem, nullptr);
    }
    // Choices that send nothing: manual type, amount, a word number without a pattern.
    log.sets.clear();
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_ERROR_TYPE, 0));
    ASSERT_TRUE(ui::test::SelectByUser(p, IDC_AMOUNT, 9));
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ClickAtPlace(p, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].manualErrorAmount, 10);
}

TEST_F(E1GeneratorPageTest, UnframedSwitchesFractionalOffBeforeItsLists) {
    SetTestCase(0, kCarriedE1, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.fractional2M = 1;
        g.manualErrorType = 1;
        g.rateErrorKind = 2;
        g.alarm = 1;
    });
    auto page = Make();
    EXPECT_TRUE(log.sets.empty());
    // The target brings Unframed with fractional still on: it goes back off with 0x4000, and the
    // corrected types are those of an unframed signal without fractional E1.
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 0;
        g.fractional2M = 1;
    });
    page->OnTargetEvent(CzvtE1Generator::kRecordItem, nullptr);
    EXPECT_EQ(Words(), (std::vector<std::uint32_t>{0x4000, 0x2886}));
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[0].fractional2M, 0);
    EXPECT_EQ(log.sets[1].manualErrorType, 0);
    EXPECT_EQ(log.sets[1].rateErrorKind, 0);
    EXPECT_EQ(log.sets[1].alarm, 1);
    EXPECT_EQ(log.sets[1].manualError, 0);
    EXPECT_EQ(Items(*page, IDC_ALARM), Strings{"AIS"});
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_FRACTIONAL).GetValue(), 0);
    EXPECT_FALSE(Enabled(*page, IDC_FRACTIONAL));
    // Another item id is ignored.
    log.sets.clear();
    page->OnTargetEvent(73, nullptr);
    EXPECT_TRUE(log.sets.empty());
}

TEST_F(E1GeneratorPageTest, FramingToUnframedSendsFractionalThenFraming) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.fractional2M = 1;
        g.manualErrorType = 2;
        g.rateErrorKind = 1;
    });
    auto page = Make();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_FRAMING, 0));
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[0].changeWord, 0x4000u);
    EXPECT_EQ(log.sets[0].framing, 0);
    EXPECT_EQ(log.sets[0].fractional2M, 0);
    EXPECT_EQ(log.sets[1].changeWord, 0x4002u);
    EXPECT_FALSE(Enabled(*page, IDC_FRACTIONAL));
}

TEST_F(E1GeneratorPageTest, FractionalDropsTheBitErrorTypes) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 3;
        g.manualErrorType = 0;
        g.rateErrorKind = 0;
        g.rateGeneration = 1;
        g.testPattern = 15;
    });
    auto page = Make();
    EXPECT_TRUE(Enabled(*page, IDC_HEX));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_FRACTIONAL));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x4880u);
    EXPECT_EQ(log.sets[0].manualErrorType, 1);
    EXPECT_EQ(log.sets[0].rateErrorKind, 1);
    for (int id : {IDC_HEX, IDC_BINARY, IDC_WORD, IDC_PATTERN, IDC_INVERT_TX}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
}

TEST_F(E1GeneratorPageTest, ATypedWordGoesOutWhenTheFocusLeavesBothFields) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.testPattern = 15;
        g.userPatternInUse = 2;
        g.userPatterns[2] = 0x12345678;
    });
    auto page = Make();
    EXPECT_TRUE(Enabled(*page, IDC_HEX));
    EXPECT_EQ(page->GetDlgItemText(IDC_HEX), "12345678");
    EXPECT_EQ(page->GetDlgItemText(IDC_BINARY), "00010010 00110100 01010110 01111000");
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    ASSERT_TRUE(ui::test::TypeText(*page, IDC_HEX, "0000000F"));
    EXPECT_EQ(page->GetDlgItemText(IDC_BINARY), "00000000 00000000 00000000 00001111");
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_BINARY));
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_FRAMING));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x8u);
    EXPECT_EQ(log.sets[0].userPatterns[2], 0xFu);
    EXPECT_EQ(log.sets[0].manualError, 0);
    // Left again unchanged: nothing.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_HEX));
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_FRAMING));
    EXPECT_EQ(log.sets.size(), 1u);
    // The keypads of the upper half: hexadecimal at (+100, +0), binary at (+200, +50).
    const auto created = [&](const std::string& what) {
        return std::any_of(keyboard->calls.begin(), keyboard->calls.end(),
                           [&](const std::string& call) { return call.rfind(what, 0) == 0; });
    };
    EXPECT_TRUE(created("create 2 100,0 "));
    EXPECT_TRUE(created("create 1 200,50 "));
}

TEST_F(E1GeneratorPageTest, ARateChosenWhileOffWaitsAndTheFasLimitHolds) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 3;
        g.rateErrorKind = 2; // FAS
        g.rateGeneration = 0;
        g.errorRates[2] = 0x01000004;
    });
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto page = Make();
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-4");
    std::string highest;
    std::string lowest;
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        lowest = picker.GetDlgItemText(CChangeRateDlg::IDC_MIN_VALUE);
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 5); // 1x10E-7
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_EQ(highest, "1.5x10E-2");
    EXPECT_EQ(lowest, "0.1x10E-9");
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-7");
    EXPECT_TRUE(log.sets.empty());
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().text, "1.0x10E-7");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE_ON));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0xE00u);
    EXPECT_EQ(log.sets[0].errorRates[2], 0x01000007u);
    // Another type: the upper limit is 9.9x10E-2.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_RATE_TYPE, 0));
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        picker.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_EQ(highest, "9.9x10E-2");
}

TEST_F(E1GeneratorPageTest, TheRoundTripDelayLocksEveryControl) {
    SetTestCase(0, kLineTest, 1);
    auto page = Make();
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_LINE_CODING, IDC_ERROR_TYPE, IDC_AMOUNT,
                   IDC_RATE_TYPE, IDC_ALARM, IDC_RATE, IDC_SEND_ERROR, IDC_RATE_ON, IDC_ALARM_ON,
                   IDC_INVERT_TX, IDC_FRACTIONAL, IDC_DEFAULT}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    log.sets.clear();
    EXPECT_FALSE(ClickAtPlace(*page, IDC_SEND_ERROR));
    EXPECT_FALSE(ClickAtPlace(*page, IDC_ALARM_ON));
    // A record that comes now is drawn, and the controls stay locked.
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.testPattern = 15;
        g.fractional2M = 0;
    });
    page->OnTargetEvent(CzvtE1Generator::kRecordItem, nullptr);
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "PCM31");
    EXPECT_TRUE(log.sets.empty());
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_WORD, IDC_HEX, IDC_BINARY, IDC_INVERT_TX,
                   IDC_FRACTIONAL, IDC_SEND_ERROR}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Enabled(*page, IDC_SEND_ERROR));
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "PCM31");
}

// A page whose E1 no test owns still sets the generator: only its refresh waits for an owner.
TEST_F(E1GeneratorPageTest, WithoutATestEveryControlActsAndSends) {
    SetTestCase(-1, 0, 0);
    auto page = Make();
    for (int id : {IDC_SEND_ERROR, IDC_RATE_ON, IDC_FRAMING, IDC_ALARM_ON, IDC_DEFAULT}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    ASSERT_TRUE(ClickAtPlace(*page, IDC_SEND_ERROR));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].manualError, 1);
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALARM_ON));
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[1].alarmOn, 1);
    EXPECT_TRUE(ClickAtPlace(*page, IDC_DEFAULT));
}

TEST_F(E1GeneratorPageTest, CaptionsHelpAndPanelConfig) {
    struct Case {
        int language;
        int naming;
        const char* title;
        const char* fractional;
        const char* framing;
    };
    const Case cases[] = {
        {0, 0, "E1 Generator", "Fractional E1", "Framing"},
        {0, 1, "2M Generator", "Fractional 2M", "Framing"},
        {1, 0, "Generateur E1", "Fractional E1", "Trames"},
    };
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        uds.SetNamingMode(c.naming);
        SetTestCase(0, kLineTest, 1);
        auto page = Make();
        EXPECT_EQ(page->GetWindowContextHelpId(), 297u);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_FRACTIONAL).GetCaption(), c.fractional);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_FRAMING_LABEL).GetCaption(), c.framing);
    }
    uds.SetNamingMode(0);
    auto page = Make();
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{IDC_FRAMING, 0x63001},    {IDC_LINE_CODING, 0x63003},
                        {IDC_FRACTIONAL, 0x63005}, {IDC_BINARY, 0x63008},
                        {IDC_SEND_ERROR, 0x6300C}, {IDC_RATE, 0x6300E},
                        {IDC_ALARM_ON, 0x63011},   {IDC_PANEL_CONFIG, 0x63014}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    const POINT send = ui::test::CenterOf(*page, IDC_SEND_ERROR);
    EXPECT_EQ(page->FindHelpId({send.x, send.y - 253}), 0x6300Cu);
    RECT rect{};
    page->GetWindowRect(&rect);
    EXPECT_EQ(page->FindHelpId({rect.right - 3, rect.bottom - 3}), 0x63000u);
    ASSERT_TRUE(ClickAtPlace(*page, IDC_PANEL_CONFIG));
    ASSERT_FALSE(host.requests.empty());
    EXPECT_EQ(host.requests.back().first, 17);
}

// The sub-page ends an open rate picker before it destroys the page: cancelled, nothing sent.
TEST_F(E1GeneratorPageTest, ClosingTheChildDialogCancelsTheRatePicker) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.rateGeneration = 1;
    });
    auto page = Make();
    log.sets.clear();
    bool wasOpen = false;
    ui::test::OnNextModal([&](CDialog& picker) {
        wasOpen = page->IsRatePopupOpen();
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        page->CloseChildDialog();
    });
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RATE));
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(page->IsRatePopupOpen());
    EXPECT_TRUE(log.sets.empty());
    page.reset();
}

TEST_F(E1GeneratorPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    RegisterEcarrierPanels();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(17));
    ecarrier_test_support::ExpectTidyHalves(
        uds, 17, "e1-generator", [&] { SetTestCase(0, kLineTest, 1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE1Generator*>(panel) != nullptr; });
}

} // namespace e1_generator_page_test
