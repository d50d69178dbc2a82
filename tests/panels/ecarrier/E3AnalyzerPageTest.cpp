// The E3 analyzer page on an offline data layer: the rows of both framings with and without a
// plain E3 test, receive live, each row's place in the results record, the run flag on the
// current LEDs, the frequency, the echo of its own send, the generator on the same sub-page, the
// detection pause, results that the round-trip delay does not stop, help and layout.

#include "src/panels/ecarrier/E3Analyzer.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/panels/ecarrier/E3Generator.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <bit>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace e3_analyzer_page_test {

using namespace e3_analyzer;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Selected;

// Runs the page without a target. Tests put the test state and records into the data layer, build
// the page, and read its texts, looks and LEDs. Changes made after that reach the page when the
// test calls OnTargetEvent with an item number: 68 for the settings record, 69 for results, 38 for
// test and detection state. In the other direction, settings sent by a click or selection are
// collected in `log`, where their change word and fields are checked.
constexpr DWORD kPlainE3 = 71;
// A test type for which IsPlainE3() is false: the LOS, LOC and CV rows and the frequency do not
// apply to it.
constexpr DWORD kCarriedE3 = 54;

class E3AnalyzerPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
    }
    // The page draws when shown, so test state and records that the first draw should use must be
    // set before this call.
    std::unique_ptr<CzvtE3Analyzer> Make(bool show = true) {
        auto page = std::make_unique<CzvtE3Analyzer>(&host, &uds);
        if (show) {
            page->ShowWindow(SW_SHOW);
        }
        return page;
    }
    // Changes the stored settings as if from outside the page. Fields that `change` leaves alone
    // keep their stored values, and the log is emptied so that this set is not counted as one of
    // the page's.
    void Store(const std::function<void(E3_GENERATOR_CONFIG&)>& change) {
        E3_GENERATOR_CONFIG record{};
        uds.GetE3GeneratorConfig(record, 0);
        change(record);
        ASSERT_EQ(uds.SetE3GeneratorConfig(record), 1);
        log.sets.clear();
    }
    // Each push starts from a zeroed record, so a field that `change` does not set goes back to 0
    // and does not keep the value of the push before. A page already on screen is then told with
    // OnTargetEvent(69).
    void PushResults(const std::function<void(E3_ANALYSER_CONFIG&)>& change) {
        E3_ANALYSER_CONFIG record{};
        record.size = sizeof record;
        change(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 69, &record, sizeof record);
    }
    // State 1 stands for a running detection and 2 for one that has ended, as the pause test uses
    // them; the word tells which interface is being detected.
    void PushDetection(BYTE state, DWORD word) {
        AUTOMATIC_DETECTION_RESULT record{};
        record.size = sizeof record;
        record.result = state;
        record.mode = word;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 203, &record, sizeof record);
    }
    // Takes the id of either control kind: the button class is tried first, and anything else is
    // read as a static text.
    static bool Look(CDialog& page, int id) {
        if (auto* led = dynamic_cast<CTvkBttn*>(page.GetDlgItem(id))) {
            return led->IsEnabledLook();
        }
        return page.Control<CTvkStatic>(id).IsEnabledLook();
    }

    // Gains an entry per settings set until it is cleared, so its size tells how many sends an
    // action caused.
    ecarrier_test_support::SetLog<E3_GENERATOR_CONFIG> log{
        uds, CzvtE3Analyzer::kSettingsItem, &CUpdateDataStruct::GetE3GeneratorConfig};
};

TEST_F(E3AnalyzerPageTest, TheRowsOfBothFramingsWithAndWithoutAPlainE3Test) {
    using Names = std::set<std::string>;
    struct Case {
        DWORD type;
        BYTE framing;
        Names rows;
    };
    // Framing 1 adds LOF, RAI, FAS and OOF; a carried E3 drops LOS, LOC and CV. Names are matched
    // exactly, so the blank at the end of "CV " has to stay.
    const Case cases[] = {
        {kPlainE3, 0, {"LOS", "LOC", "AIS", "Pattern Loss", "Bit Error", "CV "}},
        {kPlainE3,
         1,
         {"LOS", "LOC", "LOF", "RAI", "AIS", "Pattern Loss", "Bit Error", "CV ", "FAS", "OOF"}},
        {kCarriedE3, 0, {"AIS", "Pattern Loss", "Bit Error"}},
        {kCarriedE3, 1, {"LOF", "RAI", "AIS", "Pattern Loss", "Bit Error", "FAS", "OOF"}},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        // Receive live is switched off because it would turn the pattern and bit error rows to n/a
        // whatever the framing.
        Store([&](E3_GENERATOR_CONFIG& g) {
            g.framing = c.framing;
            g.receiveLive = 0;
        });
        auto page = Make();
        const std::string what = std::to_string(c.type) + " framing " + std::to_string(c.framing);
        EXPECT_EQ(page->IsPlainE3(), c.type == kPlainE3) << what;
        // Walks the page's own row table, so a row that is absent from the case's set must look
        // dimmed and read n/a, not merely go unchecked.
        for (const ResultRow& row : ResultRows()) {
            const bool applies = c.rows.count(row.name) != 0;
            EXPECT_EQ(Look(*page, row.ids.label), applies) << what << " " << row.name;
            EXPECT_EQ(Look(*page, row.ids.history), applies) << what << " " << row.name;
            EXPECT_EQ(Look(*page, row.ids.current), applies) << what << " " << row.name;
            if (!applies) {
                EXPECT_EQ(page->GetDlgItemText(row.ids.seconds), "n/a") << what << " " << row.name;
            }
        }
        EXPECT_EQ(Look(*page, IDC_FREQUENCY_LABEL), c.type == kPlainE3) << what;
        EXPECT_EQ(Look(*page, IDC_FREQUENCY_C), c.type == kPlainE3) << what;
        if (c.type != kPlainE3) {
            for (int id : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
                EXPECT_EQ(page->GetDlgItemText(id), "------") << what;
            }
        }
        // OOF's controls stay hidden whatever applies.
        EXPECT_FALSE(page->GetDlgItem(1632)->HasVisibleStyle()) << what;
        EXPECT_FALSE(page->GetDlgItem(1269)->HasVisibleStyle()) << what;
    }
}

// One record with a distinct value in every field: each row shows its own.
TEST_F(E3AnalyzerPageTest, EachRowReadsItsOwnFields) {
    SetTestCase(0, kPlainE3, 1);
    Store([](E3_GENERATOR_CONFIG& g) { g.framing = 1; });
    // Values run on from 100 by index, so a row reading a neighbour's field shows a wrong number:
    // 1247 must show 105, which is index 5.
    PushResults([](E3_ANALYSER_CONFIG& r) {
        for (std::size_t i = 0; i < 14; ++i) {
            r.counters24[i] = static_cast<DWORD>(100 + i);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            // The rates are doubles kept as raw bits in 64-bit integer fields. A numeric cast
            // would turn 1e-5 into 0; bit_cast keeps the pattern.
            r.counters80[i] = std::bit_cast<ULONGLONG>(static_cast<double>(i + 1) * 1e-5);
        }
        r.bytes4[1] = 1;      // LOF current
        // The first ten bytes are the current flags and the next ten the history in the same
        // order, so RAI, at place 4, has its history at 14.
        r.bytes4[10 + 4] = 1; // RAI history
        r.counters112[1] = 34368005;
        r.counters122[0] = 40;
        // The field is unsigned, so -12 is stored as 4294967284; the page has to read it as signed
        // to show "-12".
        r.counters122[1] = static_cast<DWORD>(-12);
        r.bytes120[0] = 1;
    });
    auto page = Make();
    struct Row {
        int id;
        const char* text;
    };
    const Row rows[] = {
        {1237, "100"},
        {1238, "101"},
        {3276, "102"},
        {1239, "103"}, // counts
        {1242, "104"},
        {1247, "105"},
        {3275, "106"},
        {1245, "107"}, // error seconds
        {1257, "108"},
        {1259, "109"},
        {1261, "110"},
        {1255, "111"}, // LOS LOF AIS RAI
        {1263, "112"},
        {1258, "113"}, // pattern loss, LOC
        {IDC_FREQUENCY, "34368005"},
        {IDC_OFFSET_MAX, "40"},
        {IDC_OFFSET_MIN, "-12"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(page->GetDlgItemText(row.id), row.text) << row.id;
    }
    std::string rate;
    // The expected text comes from the page's own formatter, so this checks which field a row
    // reads and not how a rate is written.
    for (const auto& [id, value] :
         {std::pair{1268, 1e-5}, {1270, 2e-5}, {3277, 3e-5}, {1269, 4e-5}}) {
        CzvtHalfPageBase::FormatRate(value, rate);
        EXPECT_EQ(page->GetDlgItemText(id), rate) << id;
    }
    // LOF and RAI are set in opposite halves of the flag bytes, so a page that mixed up current
    // and history would light the wrong LED.
    EXPECT_EQ(page->Control<CTvkBttn>(1249).GetValue(), 1); // LOF C
    EXPECT_EQ(page->Control<CTvkBttn>(1235).GetValue(), 0); // LOF H
    EXPECT_EQ(page->Control<CTvkBttn>(1317).GetValue(), 1); // RAI H
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_FREQUENCY_C).GetValue(), 1);
    // While LOS the frequency reads n/a; hidden, nothing is drawn.
    PushResults([](E3_ANALYSER_CONFIG& r) {
        r.bytes4[0] = 1;
        // The frequency is still in the record, so the n/a below comes from the LOS flag and not
        // from a missing value.
        r.counters112[1] = 34368005;
    });
    page->OnTargetEvent(69, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "n/a");
    page->ShowWindow(SW_HIDE);
    PushResults([](E3_ANALYSER_CONFIG& r) { r.counters24[10] = 5; });
    page->OnTargetEvent(69, nullptr);
    // The LOS push came from a zeroed record and had already taken AIS seconds from 110 to 0. The
    // 5 arrived while the page was hidden, so 0 stays.
    EXPECT_EQ(page->GetDlgItemText(1261), "0");
}

TEST_F(E3AnalyzerPageTest, ReceiveLiveTakesThePatternRowsAndItsEchoIsSkippedOnce) {
    SetTestCase(0, kPlainE3, 1);
    Store([](E3_GENERATOR_CONFIG& g) { g.framing = 1; });
    PushResults([](E3_ANALYSER_CONFIG& r) { r.counters24[1] = 12; });
    auto page = Make();
    EXPECT_EQ(page->GetDlgItemText(1238), "12");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x2000u);
    EXPECT_EQ(log.sets[0].receiveLive, 1);
    // Count, error seconds, rate and pattern loss seconds all depend on a test pattern. They go to
    // n/a on the click itself, before any event arrives.
    for (int id : {1238, 1247, 1270, 1263}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    EXPECT_FALSE(Look(*page, IDC_INVERT_RX));
    // The dimmed control also refuses the click, so no second set is sent.
    EXPECT_FALSE(ClickAtPlace(*page, IDC_INVERT_RX));
    Store([](E3_GENERATOR_CONFIG& g) { g.receiveLive = 0; });
    // The page takes the first settings event after its own send as the echo and skips it,
    // although the stored record now has receive live off. The second event is read normally and
    // brings the 12 back, which shows that just one event is skipped.
    page->OnTargetEvent(68, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1238), "n/a");
    page->OnTargetEvent(68, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1238), "12");
    EXPECT_TRUE(Look(*page, IDC_INVERT_RX));
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
    };
    auto& p = *page;
    const Action actions[] = {
        {"framing", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 0); }, 0x1},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 4); }, 0x2},
        {"invert", [&] { return ClickAtPlace(p, IDC_INVERT_RX); }, 0x8000},
    };
    for (const Action& action : actions) {
        // Emptied before each action, so after the loop entry 0 is the record of the last one, the
        // invert click.
        log.sets.clear();
        ASSERT_TRUE(action.act()) << action.name;
        ASSERT_EQ(log.sets.size(), 1u) << action.name;
        EXPECT_EQ(log.sets[0].changeWord, action.word) << action.name;
    }
    EXPECT_EQ(log.sets[0].invertReceive, 1);
    // Framing and pattern were set by the two earlier actions. Finding them in the invert record
    // shows that the page sends its accumulated settings, with the change word naming just the
    // latest change.
    EXPECT_EQ(log.sets[0].framing, 0);
    EXPECT_EQ(log.sets[0].testPattern, 4);
    // Unframed: the framed rows read n/a at once.
    EXPECT_EQ(page->GetDlgItemText(3275), "n/a");
    ASSERT_TRUE(ClickAtPlace(p, IDC_PANEL_CONFIG));
    // 10 is the panel number under which the last test builds this page.
    EXPECT_EQ(host.requests.back().first, 10);
}

TEST_F(E3AnalyzerPageTest, ResetsAndDetectionReachTheDataLayer) {
    // Test index 1 is used so that the check on `result.test` below fails if the page sends 0
    // instead of its own test.
    SetTestCase(1, kPlainE3, 1);
    auto page = Make();
    for (int id : {IDC_RESET, IDC_HISTORY_RESET, IDC_AUTO_DETECTION}) {
        ASSERT_TRUE(ClickAtPlace(*page, id)) << id;
    }
    // With no target to answer, the data layer already holds the request made by the click: the
    // page's detection word and test.
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.mode, kDetectionWord);
    EXPECT_EQ(result.test, 1u);
}

TEST_F(E3AnalyzerPageTest, AStoppedTestDimsTheCurrentLedsAndKeepsTheHistory) {
    SetTestCase(0, kPlainE3, 0);
    Store([](E3_GENERATOR_CONFIG& g) { g.framing = 1; });
    // Place 1 is LOF, so its history flag is byte 11.
    PushResults([](E3_ANALYSER_CONFIG& r) { r.bytes4[10 + 1] = 1; });
    auto page = Make();
    for (int id : {1249, 1355, 1224, 1371, IDC_FREQUENCY_C}) {
        EXPECT_FALSE(Look(*page, id)) << id;
    }
    EXPECT_TRUE(Look(*page, 1235)); // LOF H
    EXPECT_EQ(page->Control<CTvkBttn>(1235).GetValue(), 1);
    SetTestCase(0, kPlainE3, 1);
    // The run flag is looked at again on item 38; the LEDs are checked after this event, not
    // straight after the state change.
    page->OnTargetEvent(38, nullptr);
    for (int id : {1249, 1355, 1224, 1371, IDC_FREQUENCY_C}) {
        EXPECT_TRUE(Look(*page, id)) << id;
    }
}

TEST_F(E3AnalyzerPageTest, ARunningE3DetectionPausesTheResults) {
    SetTestCase(0, kPlainE3, 1);
    auto page = Make();
    // 1 while the page is subscribed to the results item, 0 while it is not.
    EXPECT_EQ(Subscription(69, page.get()), 1);
    PushDetection(1, 0x1000); // E1: not this page's
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(69, page.get()), 1);
    // The same running state as before, but with this page's own word, so now the subscription is
    // dropped.
    PushDetection(1, kDetectionWord);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(69, page.get()), 0);
    // The end of the detection brings the subscription back without the page being hidden and
    // shown again.
    PushDetection(2, kDetectionWord);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(69, page.get()), 1);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(69, page.get()), 0);
}

TEST_F(E3AnalyzerPageTest, TheRoundTripDelayLeavesThePageAsItIs) {
    SetTestCase(0, kPlainE3, 1);
    // Set before the page is built, so both the first draw and the later event 202 meet the
    // running delay.
    SetRoundTripDelay(0, 1);
    auto page = Make();
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RESET, IDC_HISTORY_RESET, IDC_AUTO_DETECTION,
                   IDC_RECEIVE_LIVE, IDC_INVERT_RX, 1247, IDC_FREQUENCY}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    EXPECT_EQ(Subscription(69, page.get()), 1);
    // Being enabled and subscribed is not enough: a new result must still be drawn and a reset
    // still accepted.
    PushResults([](E3_ANALYSER_CONFIG& r) { r.counters24[10] = 5; });
    page->OnTargetEvent(69, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1261), "5");
    EXPECT_TRUE(ClickAtPlace(*page, IDC_RESET));
}

TEST_F(E3AnalyzerPageTest, WithoutATestTheResultsStillRefreshWhileShown) {
    // Index -1 means that no test is selected.
    SetTestCase(-1, 0, 0);
    PushResults([](E3_ANALYSER_CONFIG& r) { r.counters24[10] = 7; }); // AIS seconds
    auto page = Make();
    EXPECT_EQ(page->GetDlgItemText(1261), "7");
    EXPECT_EQ(Subscription(69, page.get()), 1);
    // The 7 came with the first draw; the 9 has to come through the event, and the 11 sent after
    // hiding must not appear.
    PushResults([](E3_ANALYSER_CONFIG& r) { r.counters24[10] = 9; });
    page->OnTargetEvent(69, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1261), "9");
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(69, page.get()), 0);
    PushResults([](E3_ANALYSER_CONFIG& r) { r.counters24[10] = 11; });
    page->OnTargetEvent(69, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1261), "9");
}

// A page whose E3 no test owns still sets the receiver and takes its buttons.
// Without a test the shown page still takes the generator record: its combos show the unit's
// settings, the results are drawn by its framing, and a click sends the record as the unit holds
// it with only the clicked field changed (never the 0xFF the page starts with).
TEST_F(E3AnalyzerPageTest, WithoutATestTheReceiverIsSetAndItsButtonsTakeClicks) {
    SetTestCase(-1, 0, 0);
    // Framing 1 and pattern 3 differ from both 0 and 0xFF, so a page that sent an empty record or
    // its starting values would be caught below.
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.testPattern = 3;
        g.receiveLive = 0;
        g.invertReceive = 0;
    });
    PushResults([](E3_ANALYSER_CONFIG& r) {
        r.counters24[9] = 109;  // LOF seconds
        r.counters24[10] = 110; // AIS seconds
    });
    auto page = Make();
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_INVERT_RX, IDC_RESET,
                   IDC_HISTORY_RESET, IDC_AUTO_DETECTION}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 1);
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_PATTERN).GetCurSel(), 3);
    EXPECT_EQ(page->GetDlgItemText(1261), "110");
    // The LOF row applies to a framed signal only, so a number here shows that the page took the
    // framing from the stored record before drawing.
    EXPECT_EQ(page->GetDlgItemText(1259), "109");
    // Invert is clicked before receive live because receive live dims the invert control and makes
    // it refuse clicks.
    ASSERT_TRUE(ClickAtPlace(*page, IDC_INVERT_RX));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].invertReceive, 1);
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[1].receiveLive, 1);
    // The log is not cleared between the two clicks: entry 0 is the invert record and entry 1 the
    // receive live record. Both must carry the stored framing and pattern.
    for (const E3_GENERATOR_CONFIG& sent : log.sets) {
        EXPECT_EQ(sent.framing, 1);
        EXPECT_EQ(sent.testPattern, 3);
    }
    EXPECT_EQ(log.sets[0].receiveLive, 0);
    // The data layer's own copy is checked too, since a wrong send would also overwrite the
    // settings that other pages read.
    E3_GENERATOR_CONFIG cached{};
    uds.GetE3GeneratorConfig(cached, 0);
    EXPECT_EQ(cached.framing, 1);
    EXPECT_EQ(cached.testPattern, 3);
    EXPECT_TRUE(ClickAtPlace(*page, IDC_RESET));
    EXPECT_TRUE(ClickAtPlace(*page, IDC_HISTORY_RESET));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_AUTO_DETECTION));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    // State 1 is a running detection, so the click started one although no test is selected.
    EXPECT_EQ(result.result, 1);
}

TEST_F(E3AnalyzerPageTest, HelpIdsCaptionsAndWindowHelp) {
    SetTestCase(0, kPlainE3, 1);
    auto page = Make();
    EXPECT_EQ(page->GetWindowContextHelpId(), 294u);
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{1357, 0x6C001}, {1816, 0x6C00D}, {3277, 0x6C02A}, {2447, 0x6C02B},
                        {2489, 0x6C033}, {2491, 0x6C037}, {4217, 0x6C038}, {4843, 0x6C039}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    const POINT at = ui::test::CenterOf(*page, 4843);
    // A point 253 below the centre of 4843 still gives that control's help id.
    EXPECT_EQ(page->FindHelpId({at.x, at.y + 253}), 0x6C039u);
    struct Caption {
        int language;
        int naming;
        const char* title;
        const char* rate;
    };
    // The two cases vary naming and language together: naming 1 with language 0 gives "34M
    // Analyzer", naming 0 with language 1 gives "Analyseur E3".
    for (const Caption& c :
         {Caption{0, 1, "34M Analyzer", "Rate"}, Caption{1, 0, "Analyseur E3", "Débit"}}) {
        g_nLanguage = c.language;
        uds.SetNamingMode(c.naming);
        // A fresh page is built for each case, because `page` was made under the earlier language
        // and naming.
        auto other = Make();
        EXPECT_EQ(other->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(other->Control<CTvkStatic>(IDC_RATE_HEAD).GetCaption(), c.rate);
    }
    // Language and naming go back to 0 at the end. The checks in the loop are EXPECTs, which do
    // not leave the test early, so a failed caption still reaches this reset.
    uds.SetNamingMode(0);
    g_nLanguage = 0;
}

// The framing chosen on the analyzer is the generator's: the generator of the same sub-page
// shows it when the record's item comes.
TEST_F(E3AnalyzerPageTest, AFramingChangedHereRedrawsTheGeneratorOnTheSameSubPage) {
    // The sub-page creates its halves by panel number, so the panels are registered before
    // CreateHalfPage is called.
    RegisterEcarrierPanels();
    SetTestCase(0, kPlainE3, 1);
    Store([](E3_GENERATOR_CONFIG& g) {
        g.framing = 1;
        // Alarm 1 is LOF on a framed signal, an alarm that the unframed signal does not offer.
        g.alarm = 1;
    });
    measure_test_support::TelecomPage telecomPage;
    CTelecomPageOneDlg sub(&telecomPage, telecomPage, 1, &uds);
    sub.ShowWindow(SW_SHOW);
    sub.CreateHalfPage(CzvtE3Generator::kPanelId, 1);
    sub.CreateHalfPage(CzvtE3Analyzer::kPanelId, 2);
    auto* generator = dynamic_cast<CzvtE3Generator*>(sub.UpperPanel());
    auto* analyzer = dynamic_cast<CzvtE3Analyzer*>(sub.LowerPanel());
    // The casts give null if a half is absent or of another class, so both are asserted before
    // use.
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(analyzer, nullptr);
    generator->ShowWindow(SW_SHOW);
    analyzer->ShowWindow(SW_SHOW);
    EXPECT_EQ(Selected(*generator, e3_generator::IDC_FRAMING), "Framed");
    ASSERT_TRUE(ui::test::SelectByUser(*analyzer, IDC_FRAMING, 0));
    ASSERT_EQ(log.sets.size(), 1u);
    // Stands in for the item that follows a set and passes it to both halves. The analyzer sent
    // the change; the generator learns of it through this event.
    sub.ForwardEventToHalves(68, nullptr);
    EXPECT_EQ(Selected(*generator, e3_generator::IDC_FRAMING), "Unframed");
    EXPECT_EQ(ecarrier_test_support::Items(*generator, e3_generator::IDC_ALARM),
              (std::vector<std::string>{"AIS", "LOS"}));
    // The generator corrects the alarm the unframed signal lacks (LOF to AIS).
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[1].changeWord, e3_generator::kCorrectionBits);
    EXPECT_EQ(log.sets[1].alarm, 0);
}

TEST_F(E3AnalyzerPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    RegisterEcarrierPanels();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(10));
    // The helper gets the panel number, a step that sets up a running plain E3 test, and a check
    // that the half it built really is the analyzer.
    ecarrier_test_support::ExpectTidyHalves(
        uds, 10, "e3-analyzer", [&] { SetTestCase(0, kPlainE3, 1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE3Analyzer*>(panel) != nullptr; });
}

} // namespace e3_analyzer_page_test
