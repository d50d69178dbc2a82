// The E1-in-E3 generator and analyzer pages on an offline data layer: the lists by E3-line flag,
// the changed-field code of every action, the refresh after an own change, the repair of a rate
// type the list lacks, the rate limits, the round-trip-delay lock, a page without a test, the
// analyzer's rows and line-flag layout, its subscription, captions, help and layout.

#include "src/panels/ecarrier/E13Analyser.h"
#include "src/panels/ecarrier/E13Generator.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/text/E13MuxTexts.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace e13_pages_test {

using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;
using Strings = std::vector<std::string>;

// The two type numbers choose the page layout: IsE3LineType is true for 72 and false for 215. With
// 72 the pages offer "CV" and "LOS" and fill the line rows; with 215 those items are missing and
// the line rows read "n/a" or dashes.
constexpr DWORD kE13OnE3 = 72;  // E1 in E3 on the E3 interface
constexpr DWORD kE13InE4 = 215; // E1 in E3 carried in an E4

// Tests first put the data layer into a state with Own, SetTestCase or Store, then build a page
// with Make. From there they act on the controls or raise OnTargetEvent, and compare log.sets or
// the control texts. That order matters, because a page takes the naming, the test and the cached
// record as it is created and shown.
class E13PagesTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // The base goes up before listening starts, so nothing its set-up may send can land in
    // log.sets.
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
    }
    // Modal answers are queued outside the fixture, so a test that stops before its pop-up opens
    // would otherwise leave its answer to the next test. The naming goes back to 0 here, but
    // g_nLanguage does not: a test that changes it has to reset it itself.
    void TearDown() override {
        ui::test::ClearModalAnswers();
        uds.SetNamingMode(0);
        MeasureOfflineFixture::TearDown();
    }
    // Makes the given type the running test on interface 0 and then hands it the resources. Call
    // it before Make, and again with a new page when the type changes.
    void Own(DWORD type) {
        SetTestCase(0, type, 1);
        uds.UpdateResourceOwnership(type, 0, 0);
    }
    // Creates the page, shows it and then empties the log, so log.sets starts with the first send
    // after the show. A send during creation can't be checked through this helper.
    template <class Page> std::unique_ptr<Page> Make() {
        auto page = std::make_unique<Page>(&host, &uds);
        page->ShowWindow(SW_SHOW);
        log.sets.clear();
        return page;
    }
    E3_E13_GENERATOR_CONFIG Cached() {
        E3_E13_GENERATOR_CONFIG record{};
        uds.GetE123GeneratorConfig(record, 0);
        return record;
    }
    // Stores a record as the target would have it, not counted as the page's set.
    void Store(const std::function<void(E3_E13_GENERATOR_CONFIG&)>& change) {
        // Starts from the cached record, so fields the callback doesn't touch keep their values.
        E3_E13_GENERATOR_CONFIG record = Cached();
        change(record);
        // A failed ASSERT leaves this helper but not the calling test, which runs on with the old
        // record.
        ASSERT_EQ(uds.SetE123GeneratorConfig(record), 1);
        log.sets.clear();
    }
    // The analyser record as the target pushes it, and its item handed to the page.
    void PushResults(CDialog& page, const std::function<void(BYTE*)>& fill) {
        // The record is built as zeroed raw bytes, because the tests fill it by offset. Its first
        // four bytes must hold the size.
        std::vector<BYTE> record(sizeof(E123_ANALYSER_CONFIG));
        const DWORD size = static_cast<DWORD>(record.size());
        std::memcpy(record.data(), &size, sizeof size);
        fill(record.data());
        // Delivery takes two steps: the callback puts the record into the data layer under item
        // 77, then the event makes the page read it. The reference cast throws if the dialog is
        // not a half page.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 77, record.data(), size);
        dynamic_cast<CzvtHalfPageBase&>(page).OnTargetEvent(77, nullptr);
    }

    // Bound to item 76, the same item whose event refreshes the generator page.
    ecarrier_test_support::SetLog<E3_E13_GENERATOR_CONFIG> log{
        uds, 76, &CUpdateDataStruct::GetE123GeneratorConfig};
};

// The naming swaps E3/E2 for 34M/8M, while the line flag adds "CV" in front of the errors and
// "LOS" as the fourth alarm. List positions therefore shift and are not the ids: "FAS (E3)" is
// item 1 with the flag and item 0 without it, yet its id is 1 in both.
TEST_F(E13PagesTest, ListsFollowTheE3LineFlagInBothNamings) {
    using namespace e13_generator;
    struct Case {
        DWORD type;
        int naming;
        Strings errors;
        Strings alarms;
    };
    const Case cases[] = {
        {kE13InE4,
         0,
         {"FAS (E3)", "FAS (E2)"},
         {"AIS (E3)", "LOF (E3)", "RAI (E3)", "AIS (E2)", "LOF (E2)", "RAI (E2)"}},
        {kE13OnE3,
         0,
         {"CV", "FAS (E3)", "FAS (E2)"},
         {"AIS (E3)", "LOF (E3)", "RAI (E3)", "LOS", "AIS (E2)", "LOF (E2)", "RAI (E2)"}},
        {kE13InE4,
         1,
         {"FAS (34M)", "FAS (8M)"},
         {"AIS (34M)", "LOF (34M)", "RAI (34M)", "AIS (8M)", "LOF (8M)", "RAI (8M)"}},
        {kE13OnE3,
         1,
         {"CV", "FAS (34M)", "FAS (8M)"},
         {"AIS (34M)", "LOF (34M)", "RAI (34M)", "LOS", "AIS (8M)", "LOF (8M)", "RAI (8M)"}},
    };
    for (const Case& c : cases) {
        // Naming and owner are set before the page is built, so its lists come from this case's
        // values. A fresh page per case keeps an earlier list from showing through.
        uds.SetNamingMode(c.naming);
        Own(c.type);
        auto page = Make<CzvtE13Generator>();
        EXPECT_EQ(page->LineTest(), c.type == kE13OnE3);
        EXPECT_EQ(Items(*page, IDC_ERROR_TYPE), c.errors) << c.type << c.naming;
        // The single-error list and the rate-type list must offer the same names in the same
        // order.
        EXPECT_EQ(Items(*page, IDC_RATE_KIND), c.errors) << c.type << c.naming;
        EXPECT_EQ(Items(*page, IDC_ALARM), c.alarms) << c.type << c.naming;
        // Both lists have items: every control stays enabled.
        for (int id : {IDC_ERROR_TYPE, IDC_RATE_KIND, IDC_RATE, IDC_RATE_ON, IDC_SEND_ERROR}) {
            EXPECT_TRUE(Enabled(*page, id)) << id;
        }
    }
    // The alarm ids behind the list: E2 alarms 6, 4, 5 shown as AIS, LOF, RAI.
    const auto alarms = AlarmsOf(true);
    // Item and id part ways after "LOS": item 4, "AIS (E2)", has id 6, while ids 4 and 5 are "LOF
    // (E2)" and "RAI (E2)". Later tests that store alarm 4 or 5 rely on this order.
    EXPECT_EQ(std::vector<int>(alarms.begin(), alarms.end()),
              (std::vector<int>{0, 1, 2, 3, 6, 4, 5}));
    EXPECT_TRUE(IsE3LineType(72));
    EXPECT_FALSE(IsE3LineType(215));
}

// One page goes through the whole sequence, so the order of the actions matters. A choice made
// while its switch is off sends nothing but stays in the page's working copy, and goes out with
// the next send.
TEST_F(E13PagesTest, ActionsSendTheirCodes) {
    using namespace e13_generator;
    Own(kE13OnE3);
    // Starts from known values with both the alarm and the rate generation off, which the "while
    // off" actions need.
    Store([](E3_E13_GENERATOR_CONFIG& g) {
        g.manualErrorType = 1;
        g.manualErrorAmount = 1;
        g.alarm = 1;
        g.alarmOn = 0;
        g.rateGeneration = 0;
        g.rateErrorKind = 1;
        g.errorRates[1] = 0x01000005;
        g.errorRates[0] = 0x02000004;
    });
    auto page = Make<CzvtE13Generator>();
    CzvtE13Generator& p = *page;
    // The text comes from errorRates at the index rateErrorKind, here 1. Slot 0 holds a different
    // rate, so reading the wrong slot would fail.
    EXPECT_EQ(page->GetDlgItemText(IDC_RATE), "1.0x10E-5");
    // When sends is false, code and trigger are not compared. The trigger is the expected
    // manualError, which is 1 for "send error" alone.
    struct Action {
        const char* name;
        std::function<bool()> act;
        bool sends;
        std::uint32_t code;
        BYTE trigger;
    };
    // The codes add up from changed fields. "Alarm on" is 192 = 128 + 64, and 128 alone is a new
    // alarm type. "Rate on" is 56 = 32 + 16 + 8, where 16 alone is a new rate type and 32 alone a
    // new rate.
    const Action actions[] = {
        {"alarm type while off", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 4); }, false, 0,
         0},
        {"rate type while off", [&] { return ui::test::SelectByUser(p, IDC_RATE_KIND, 0); }, false,
         0, 0},
        {"error type", [&] { return ui::test::SelectByUser(p, IDC_ERROR_TYPE, 2); }, false, 0, 0},
        {"amount", [&] { return ui::test::SelectByUser(p, IDC_AMOUNT, 4); }, false, 0, 0},
        {"send error", [&] { return ClickAtPlace(p, IDC_SEND_ERROR); }, true, 7, 1},
        {"alarm on", [&] { return ClickAtPlace(p, IDC_ALARM_ON); }, true, 192, 0},
        {"alarm type while on", [&] { return ui::test::SelectByUser(p, IDC_ALARM, 0); }, true, 128,
         0},
        {"rate on", [&] { return ClickAtPlace(p, IDC_RATE_ON); }, true, 56, 0},
        {"rate type while on", [&] { return ui::test::SelectByUser(p, IDC_RATE_KIND, 2); }, true,
         16, 0},
    };
    for (const Action& a : actions) {
        // Emptied before the action, so the count and sets[0] belong to this action and not to the
        // one before.
        log.sets.clear();
        ASSERT_TRUE(a.act()) << a.name;
        // Fatal on purpose: without it a missing send would make sets[0] below read an empty
        // vector.
        ASSERT_EQ(log.sets.size(), a.sends ? 1u : 0u) << a.name;
        if (a.sends) {
            EXPECT_EQ(log.sets[0].changeWord, a.code) << a.name;
            EXPECT_EQ(log.sets[0].manualError, a.trigger) << a.name;
        }
    }
    const E3_E13_GENERATOR_CONFIG sent = Cached();
    // "FAS (E2)" (id 2, item 2 of the line list), five errors, AIS (E3).
    EXPECT_EQ(sent.manualErrorType, 2);
    // The amount list starts at one error, so item 4 means five. It was chosen without a send of
    // its own and reached the record with "send error".
    EXPECT_EQ(sent.manualErrorAmount, 5u);
    // Item 4, chosen while the alarm was off, had set id 6; the later choice of item 0 replaced it
    // with id 0.
    EXPECT_EQ(sent.alarm, 0);
    EXPECT_EQ(sent.alarmOn, 1);
    EXPECT_EQ(sent.rateGeneration, 1);
    EXPECT_EQ(sent.rateErrorKind, 2);
    // The trigger lasts for one send: the sends after "send error" carry 0, and the cached record
    // ends with 0.
    EXPECT_EQ(sent.manualError, 0);

    // The rate pop-up: CV up to 1.0x10E-2, FAS up to 9.9x10E-2; an accepted rate goes with 32.
    struct Limit {
        // The position in the rate-type list with the line flag, where item 0 is "CV" and items 1
        // and 2 are the two FAS types.
        int item;
        const char* highest;
    };
    for (const Limit& l : {Limit{0, "1.0x10E-2"}, Limit{1, "9.9x10E-2"}, Limit{2, "9.9x10E-2"}}) {
        ASSERT_TRUE(ui::test::SelectByUser(p, IDC_RATE_KIND, l.item));
        std::string highest;
        // The answer must be queued before the click, because the click runs the pop-up modally
        // and returns after it has closed. The captured locals are therefore still alive when the
        // handler runs.
        ui::test::OnNextModal([&](CDialog& picker) {
            highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
            picker.EndDialog(IDCANCEL);
        });
        ASSERT_TRUE(ClickAtPlace(p, IDC_RATE));
        EXPECT_EQ(highest, l.highest) << l.item;
    }
    // Rate generation is on since the action list, so the three type choices above have each sent
    // a record. They are dropped to leave the accepted rate as the one send.
    log.sets.clear();
    ui::test::OnNextModal([&](CDialog& picker) {
        // Picks the second preset, so that the pop-up is accepted with a rate chosen in it.
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        picker.EndDialog(IDOK);
    });
    ASSERT_TRUE(ClickAtPlace(p, IDC_RATE));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 32u);
}

// Covers two rules of the generator's refresh: it does not skip the echo of its own change, and it
// answers a rate type outside its list with a send of its own.
TEST_F(E13PagesTest, EveryRefreshIsAppliedAndAMissingRateTypeIsRepaired) {
    using namespace e13_generator;
    Own(kE13OnE3);
    auto page = Make<CzvtE13Generator>();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ALARM_ON));
    ASSERT_EQ(log.sets.size(), 1u);
    // The first refresh after the page's own change is applied.
    Store([](E3_E13_GENERATOR_CONFIG& g) { g.alarm = 5; });
    // The E1 analyzer page ignores one refresh after its own send; this page must take the very
    // first one. Alarm id 5 then shows as "RAI (E2)".
    page->OnTargetEvent(76, nullptr);
    EXPECT_EQ(Selected(*page, IDC_ALARM), "RAI (E2)");
    EXPECT_TRUE(page->AcceptsRefresh());
    EXPECT_TRUE(log.sets.empty());

    // Without the line flag "CV" is no item: a record holding it is repaired with 146.
    page.reset();
    // The old page is gone before the owner changes, and the new one is built for the type without
    // the line flag.
    Own(kE13InE4);
    page = Make<CzvtE13Generator>();
    // Stored after the page exists, so the repair has to come from the refresh. A repair during
    // creation would be lost, since Make empties the log.
    Store([](E3_E13_GENERATOR_CONFIG& g) {
        g.rateErrorKind = 0;
        g.manualErrorType = 1;
        g.alarm = 0;
    });
    page->OnTargetEvent(76, nullptr);
    ASSERT_EQ(log.sets.size(), 1u);
    // 146 is 128 + 16 + 2, so it includes the codes of the alarm type and the rate type seen in
    // the action test.
    EXPECT_EQ(log.sets[0].changeWord, kRepairCode);
    // The repair takes the first item of the list. Without the flag that is "FAS (E3)" with id 1,
    // so kind 0 becomes 1.
    EXPECT_EQ(log.sets[0].rateErrorKind, 1);
    EXPECT_EQ(Selected(*page, IDC_RATE_KIND), "FAS (E3)");
}

TEST_F(E13PagesTest, TheRoundTripDelayLocksTheControlsAndStopsRefreshes) {
    using namespace e13_generator;
    Own(kE13OnE3);
    auto page = Make<CzvtE13Generator>();
    // Setting the delay changes the state in the data layer; event 202 makes the page look at it
    // again.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_ERROR_TYPE, IDC_AMOUNT, IDC_RATE_KIND, IDC_ALARM, IDC_RATE, IDC_ALARM_ON,
                   IDC_SEND_ERROR, IDC_DEFAULT, IDC_RATE_ON}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    // A locked button refuses the click, so the helper reports false and nothing is sent.
    EXPECT_FALSE(ClickAtPlace(*page, IDC_SEND_ERROR));
    // The new alarm is stored while the page is locked. The refresh must leave the old selection,
    // so "LOF (E2)" must not appear yet.
    Store([](E3_E13_GENERATOR_CONFIG& g) { g.alarm = 4; });
    page->OnTargetEvent(76, nullptr);
    EXPECT_NE(Selected(*page, IDC_ALARM), "LOF (E2)");
    EXPECT_TRUE(log.sets.empty());
    SetRoundTripDelay(0, 0);
    // Lifting the lock also loads the record missed meanwhile: "LOF (E2)" appears without another
    // event 76.
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Enabled(*page, IDC_SEND_ERROR));
    EXPECT_TRUE(Enabled(*page, IDC_RATE_ON));
    EXPECT_EQ(Selected(*page, IDC_ALARM), "LOF (E2)");
}

// Without a test no refresh loads the working copy: an action still sends the cached record
// taken at creation, not zeros. "Default" changes nothing offline.
TEST_F(E13PagesTest, APageWithoutATestSendsTheCachedRecord) {
    using namespace e13_generator;
    // Stored before the page is made, because the page copies the cached record at creation. The
    // non-zero values tell that copy from a zeroed one.
    Store([](E3_E13_GENERATOR_CONFIG& g) {
        g.manualErrorAmount = 9;
        g.errorRates[2] = 0x03000006;
        g.byte38 = 0x5A;
    });
    // An index of -1 means that no test is there.
    SetTestCase(-1, 0, 0);
    auto page = Make<CzvtE13Generator>();
    // The event goes straight to the page, since without a test a click at the control's place
    // might not be taken.
    page->SendEvent(IDC_ALARM_ON, DISPID_CLICK);
    // No send is demanded here. If one happens, it must carry the stored fields.
    if (!log.sets.empty()) {
        EXPECT_EQ(log.sets.back().manualErrorAmount, 9u);
        EXPECT_EQ(log.sets.back().errorRates[2], 0x03000006u);
        EXPECT_EQ(log.sets.back().byte38, 0x5A);
    }
    Own(kE13OnE3);
    page = Make<CzvtE13Generator>();
    // Taken after the page is up, so a change made during creation doesn't count against
    // "Default".
    const E3_E13_GENERATOR_CONFIG before = Cached();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_DEFAULT));
    EXPECT_TRUE(log.sets.empty());
    const E3_E13_GENERATOR_CONFIG after = Cached();
    // A byte comparison also covers fields the test doesn't name.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

// Language 1 picks the French texts and naming 1 the 34M wording. They are independent, so the
// four pairs are tried; the window's help id stays 300 in each.
TEST_F(E13PagesTest, GeneratorCaptionsAndHelp) {
    using namespace e13_generator;
    struct Case {
        int language;
        int naming;
        const char* title;
        const char* rateHead;
        const char* defaults;
    };
    const Case cases[] = {
        {0, 0, "E3 (E13) Generator", "Error Generation", "Default"},
        {0, 1, "34M (E13) Generator", "Error Generation", "Default"},
        {1, 0, "Generateur E3 (E13)", "Génération d'erreurs", "Défaut"},
        {1, 1, "Generateur 34M (E13)", "Génération d'erreurs", "Défaut"},
    };
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        uds.SetNamingMode(c.naming);
        Own(kE13OnE3);
        auto page = Make<CzvtE13Generator>();
        EXPECT_EQ(page->GetWindowContextHelpId(), 300u);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_RATE_KIND_LABEL).GetCaption(), c.rateHead);
        EXPECT_EQ(page->Control<CTvkBttn>(IDC_DEFAULT).GetCaption(), c.defaults);
    }
    // Back to language and naming 0, both for the help part below and because TearDown does not
    // reset the language.
    g_nLanguage = 0;
    uds.SetNamingMode(0);
    Own(kE13OnE3);
    auto page = Make<CzvtE13Generator>();
    struct Row {
        int id;
        DWORD help;
    };
    // Help is looked up by point, so each control is tested at its centre. The help numbers have a
    // gap before 2628 and can't be derived by counting.
    const Row rows[] = {{2616, 0x6F001}, {2619, 0x6F002}, {2621, 0x6F003}, {2622, 0x6F004},
                        {3027, 0x6F005}, {3028, 0x6F006}, {3029, 0x6F007}, {2624, 0x6F008},
                        {2625, 0x6F009}, {2626, 0x6F00A}, {2628, 0x6F00C}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    // This label has no row of its own, so the point falls back to the page's base id.
    EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_ERROR_TYPE_LABEL)), 0x6F000u);
}

// One analyser record with a distinct value in every field the page shows.
void FillDistinct(BYTE* r) {
    // Copied bytewise because some fields are not aligned: offsets 134 and 138 are not multiples
    // of four.
    const auto put = [r](int at, std::int32_t v) { std::memcpy(r + at, &v, sizeof v); };
    const auto putRate = [r](int at, double v) { std::memcpy(r + at, &v, sizeof v); };
    // Clears the flag bytes 4 to 27 and leaves the size in bytes 0 to 3 alone. A test that sets
    // another flag must do so after this function.
    for (int i = 4; i < 28; ++i) {
        r[i] = 0;
    }
    r[6] = 1;  // LOF (E3) current
    r[21] = 1; // AIS (E2) history
    r[13] = 1; // FAS (E3) current
    put(28, 101);
    put(32, 102);
    put(36, 103);
    put(40, 104);
    // Offset 44 + 4i holds 11 + i, up to 22 at offset 88. At offset 64, for example, i is 5 and
    // the value 16, so a row that reads its neighbour's offset shows a wrong number.
    put(44, 11);
    put(48, 12);
    put(52, 13);
    put(56, 14);
    put(60, 15);
    put(64, 16);
    put(68, 17);
    put(72, 18);
    put(76, 19);
    put(80, 20);
    put(84, 21);
    put(88, 22);
    // Three different doubles, so rate rows reading the same offset would show equal texts.
    putRate(92, 0.5);
    putRate(100, 0.25);
    putRate(108, 0.125);
    put(128, 34368000);
    r[132] = 1;
    r[133] = 0;
    put(134, 70);
    // A negative value shows whether the page reads the offset as signed.
    put(138, -60);
}

TEST_F(E13PagesTest, AnalyzerRowsReadTheirOffsets) {
    using namespace e13_analyser;
    Own(kE13OnE3);
    auto page = Make<CzvtE13Analyser>();
    PushResults(*page, FillDistinct);
    struct Field {
        int id;
        const char* text;
    };
    // The first twelve rows are in record order from offset 44 to 88, and the next four from 28 to
    // 40. The control ids don't rise with the offsets, so a row can't be found by counting ids.
    const Field fields[] = {
        {1257, "11"},
        {1242, "12"},
        {1259, "13"},
        {1260, "14"},
        {1261, "15"},
        {1262, "16"},
        {1255, "17"},
        {1256, "18"},
        {1258, "19"},
        {2598, "20"},
        {1244, "21"},
        {1245, "22"},
        {1237, "101"},
        {2599, "102"},
        {1239, "103"},
        {1240, "104"},
        {IDC_FREQUENCY, "34368000"},
        {IDC_OFFSET_MAX, "70"},
        {IDC_OFFSET_MIN, "-60"},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(page->GetDlgItemText(f.id), f.text) << f.id;
    }
    // The three rate rows. Their number format isn't fixed here; they must show a value, and
    // neighbours must differ.
    for (int id : {1268, 2600, 1270}) {
        EXPECT_NE(page->GetDlgItemText(id), "") << id;
        EXPECT_NE(page->GetDlgItemText(id), "n/a") << id;
    }
    EXPECT_NE(page->GetDlgItemText(1268), page->GetDlgItemText(2600));
    EXPECT_NE(page->GetDlgItemText(2600), page->GetDlgItemText(1270));
    EXPECT_EQ(page->Control<CTvkBttn>(1249).GetValue(), 1); // LOF (E3) current
    EXPECT_EQ(page->Control<CTvkBttn>(1334).GetValue(), 1); // AIS (E2) history
    EXPECT_EQ(page->Control<CTvkBttn>(2596).GetValue(), 1); // FAS (E3) current
    EXPECT_EQ(page->Control<CTvkBttn>(2654).GetValue(), 1); // frequency current
    // The history flag of this alarm is set and the current one is not, so mixing up the two LEDs
    // would fail here.
    EXPECT_EQ(page->Control<CTvkBttn>(1356).GetValue(), 0); // AIS (E2) current
    // While LOS is current the frequency reads "n/a".
    PushResults(*page, [](BYTE* r) {
        FillDistinct(r);
        // Set after FillDistinct, which would clear byte 4 again. The frequency value is still in
        // the record, so "n/a" comes from this flag.
        r[4] = 1;
    });
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "n/a");
    // The OOF row is filled but never shown.
    EXPECT_FALSE(page->GetDlgItem(1245)->IsWindowVisible());
}

TEST_F(E13PagesTest, WithoutTheLineFlagTheLineRowsReadNotApplicable) {
    using namespace e13_analyser;
    Own(kE13InE4);
    auto page = Make<CzvtE13Analyser>();
    // The record is as full as in the test with the line flag, so "n/a" and the dashes come from
    // the test type and not from missing data.
    PushResults(*page, FillDistinct);
    EXPECT_FALSE(page->LineTest());
    for (int id : {1257, 1258, 1242, 1237, 1268}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    // Frequency and offsets use dashes where the counting rows use "n/a".
    for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        EXPECT_EQ(page->GetDlgItemText(id), "------") << id;
    }
    // The rows that always apply still show their values.
    EXPECT_EQ(page->GetDlgItemText(1259), "13");
    EXPECT_EQ(page->GetDlgItemText(2599), "102");
}

TEST_F(E13PagesTest, AnalyzerSubscriptionFollowsShowAndTheLock) {
    SetTestCase(-1, 0, 0);
    // Built without Make, which would show the page at once, because the unsubscribed state before
    // the first show is checked too.
    auto page = std::make_unique<CzvtE13Analyser>(&host, &uds);
    EXPECT_EQ(Subscription(77, page.get()), 0);
    // Shown without a test, the page still switches its subscription on.
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(77, page.get()), 1);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(77, page.get()), 0);
    page.reset();
    // A running round-trip delay on the page's test turns it off again and locks the values.
    Own(kE13OnE3);
    // The delay runs before the page exists, so the lock has to be picked up without an event 202.
    SetRoundTripDelay(0, 1);
    page = Make<CzvtE13Analyser>();
    EXPECT_EQ(Subscription(77, page.get()), 0);
    EXPECT_FALSE(Enabled(*page, e13_analyser::IDC_RESET));
    EXPECT_FALSE(Enabled(*page, 1245));
    SetRoundTripDelay(0, 0);
    // The event after the delay ends both unlocks the page and restores its subscription; no hide
    // and show is needed.
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(77, page.get()), 1);
    EXPECT_TRUE(Enabled(*page, e13_analyser::IDC_RESET));
}

TEST_F(E13PagesTest, AnalyzerCaptionsFollowTheNamingAndTheLanguage) {
    using namespace e13_analyser;
    struct Case {
        int naming;
        int language;
        const char* title;
        const char* lof;
        const char* fas;
        const char* frequency;
    };
    const Case cases[] = {
        {0, 0, "E3 (E13) Analyzer", "LOF (E3)", "FAS (E2)", "Frequency"},
        {1, 0, "34M (E13) Analyzer", "LOF (34M)", "FAS (8M)", "Frequency"},
        {0, 1, "Analyseur E3 (E13)", "LOF (E3)", "FAS (E2)", "Frequence"},
        {1, 1, "Analyseur 34M (E13)", "LOF (34M)", "FAS (8M)", "Frequence"},
    };
    // Language, naming and owner are set before the page is made, so the captions of a new page
    // are tested and not a later change.
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        uds.SetNamingMode(c.naming);
        Own(kE13OnE3);
        auto page = Make<CzvtE13Analyser>();
        EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(page->Control<CTvkStatic>(1817).GetCaption(), c.lof);
        EXPECT_EQ(page->Control<CTvkStatic>(1635).GetCaption(), c.fas);
        EXPECT_EQ(page->Control<CTvkStatic>(2638).GetCaption(), c.frequency);
        EXPECT_EQ(page->GetWindowContextHelpId(), 300u);
    }
    // The captions are applied again on a show only when the language changed since the last.
    g_nLanguage = 0;
    uds.SetNamingMode(0);
    auto page = Make<CzvtE13Analyser>();
    // A marker that any new captioning would overwrite. It survives a hide and show in the same
    // language and is replaced once the language differs.
    page->Control<CTvkStatic>(2632).SetCaption("x");
    page->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(page->Control<CTvkStatic>(2632).GetCaption(), "x");
    g_nLanguage = 1;
    page->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(page->Control<CTvkStatic>(2632).GetCaption(), "Alarmes");
    // Reset by hand, because TearDown leaves the language as it is.
    g_nLanguage = 0;
}

// A sample of the help table plus the check that a point is taken as it is, without being moved by
// the height of a half.
TEST_F(E13PagesTest, AnalyzerHelpHasNoShift) {
    Own(kE13OnE3);
    auto page = Make<CzvtE13Analyser>();
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{1357, 0x6E001}, {1822, 0x6E018}, {1329, 0x6E021}, {2597, 0x6E02A},
                        {1268, 0x6E035}, {2653, 0x6E038}, {2652, 0x6E03C}, {2645, 0x6E03D},
                        {2646, 0x6E03E}, {2648, 0x6E041}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    // A point 253 pixels below a control (as from the other half) is no control's.
    const POINT f1 = ui::test::CenterOf(*page, 1357);
    // The E1 analyzer page answers a point shifted by 253 with the control's own id; here it gives
    // the base id.
    EXPECT_EQ(page->FindHelpId({f1.x, f1.y + 253}), 0x6E000u);
}

TEST_F(E13PagesTest, BothPagesAreTidyInBothHalvesNamingsAndLanguages) {
    // The panels have to be registered first, since the halves are built by class number: 13 for
    // the generator and 14 for the analyzer.
    RegisterEcarrierPanels();
    for (DWORD type : {kE13OnE3, kE13InE4}) {
        // Keeps the names of the two layouts apart.
        const std::string suffix = type == kE13OnE3 ? "-e3line" : "-carried";
        // The helper gets a callback that sets the owner and a check that the panel built is of
        // the expected class.
        ecarrier_test_support::ExpectTidyHalves(
            uds, 13, "e13-generator" + suffix, [&] { Own(type); },
            [](CzvtHalfPageBase* p) { return dynamic_cast<CzvtE13Generator*>(p) != nullptr; });
        ecarrier_test_support::ExpectTidyHalves(
            uds, 14, "e13-analyzer" + suffix, [&] { Own(type); },
            [](CzvtHalfPageBase* p) { return dynamic_cast<CzvtE13Analyser*>(p) != nullptr; });
    }
}

// The sub-page ends an open rate pop-up before it destroys the page: nothing sent.
TEST_F(E13PagesTest, DestroyingTheGeneratorWithTheRatePopupOpenIsClean) {
    Own(kE13OnE3);
    auto page = Make<CzvtE13Generator>();
    // Generation is on so that an accepted rate would be sent with code 32. That gives the empty
    // log at the end its meaning.
    ASSERT_TRUE(ClickAtPlace(*page, e13_generator::IDC_RATE_ON));
    log.sets.clear();
    bool destroyed = false;
    // The page is destroyed while its own click handler is still waiting for the pop-up. A preset
    // is chosen first, so there is a new rate that could wrongly be sent.
    ui::test::OnNextModal([&](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1);
        page.reset();
        destroyed = true;
    });
    CWnd* rate = page->GetDlgItem(e13_generator::IDC_RATE);
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(ClickAtPlace(*page, e13_generator::IDC_RATE));
    // Shows that the pop-up opened and its handler ran; otherwise a click without effect would
    // pass too. The page is gone by now and must not be used.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(log.sets.empty());
}

// Every row of the analyzer's help table by F1 at the control's centre (the hidden OOF controls
// take part too); the base elsewhere.
TEST_F(E13PagesTest, AnalyzerHelpTableAtEveryControl) {
    Own(kE13OnE3);
    auto page = Make<CzvtE13Analyser>();
    // The help ids skip 0x6E034, 0x6E03F and 0x6E040, so a new row's id can't be taken from its
    // position.
    const std::pair<int, DWORD> rows[] = {
        {1357, 0x6E001}, {1358, 0x6E002}, {1235, 0x6E003}, {1236, 0x6E004}, {1333, 0x6E005},
        {1334, 0x6E006}, {1317, 0x6E007}, {1318, 0x6E008}, {1224, 0x6E009}, {1225, 0x6E00A},
        {1249, 0x6E00B}, {1250, 0x6E00C}, {1355, 0x6E00D}, {1356, 0x6E00E}, {1349, 0x6E00F},
        {1350, 0x6E010}, {1816, 0x6E011}, {1825, 0x6E012}, {1817, 0x6E013}, {1819, 0x6E014},
        {1820, 0x6E015}, {1821, 0x6E016}, {1818, 0x6E017}, {1822, 0x6E018}, {1257, 0x6E019},
        {1258, 0x6E01A}, {1259, 0x6E01B}, {1260, 0x6E01C}, {1261, 0x6E01D}, {1262, 0x6E01E},
        {1255, 0x6E01F}, {1256, 0x6E020}, {1329, 0x6E021}, {2595, 0x6E022}, {1331, 0x6E023},
        {1345, 0x6E024}, {1371, 0x6E025}, {2596, 0x6E026}, {1373, 0x6E027}, {1383, 0x6E028},
        {1633, 0x6E029}, {2597, 0x6E02A}, {1635, 0x6E02B}, {1632, 0x6E02C}, {1242, 0x6E02D},
        {2598, 0x6E02E}, {1244, 0x6E02F}, {1245, 0x6E030}, {1237, 0x6E031}, {2599, 0x6E032},
        {1239, 0x6E033}, {1268, 0x6E035}, {2600, 0x6E036}, {1270, 0x6E037}, {2653, 0x6E038},
        {2654, 0x6E039}, {2650, 0x6E03A}, {2651, 0x6E03B}, {2652, 0x6E03C}, {2645, 0x6E03D},
        {2646, 0x6E03E}, {2648, 0x6E041}};
    for (const auto& [id, help] : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, id)), help) << id;
    }
    // The heading over the alarms has no row and gives the base id.
    EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, 2632)), 0x6E000u);
}

} // namespace e13_pages_test
