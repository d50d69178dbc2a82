// The E1 analyzer page on an offline data layer: the rows of every framing with and without the
// line test, receive live and fractional E1, the run flag on the current LEDs, the frequency,
// the echo of its own send, the detection pause, the round-trip-delay lock, help and layout.

#include "src/panels/ecarrier/E1Analyser.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <bit>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace e1_analyser_page_test {

using namespace e1_analyser;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Selected;

// With type 70 the LOS, LOC and "CV " rows, the frequency and the line coding apply; with type 53
// they don't.
constexpr DWORD kLineTest = 70;
constexpr DWORD kCarriedE1 = 53;

// Tests set the test case, store a settings record and push results before or after building the
// page. Settings go through item 72, results through item 73 and the detection through item 203,
// and the page reacts when OnTargetEvent is raised for it. The log catches the page's own settings
// sends.
class E1AnalyserPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
    }
    // Leaves the log as it is, unlike the helper of the E3 pages. A send during creation or the
    // first show is therefore counted, which the test of the unknown framing needs.
    std::unique_ptr<CzvtE1Analyser> Make(bool show = true) {
        auto page = std::make_unique<CzvtE1Analyser>(&host, &uds);
        if (show) {
            page->ShowWindow(SW_SHOW);
        }
        return page;
    }
    // Changes the cached settings and drops the resulting log entry. A page that already exists
    // sees the change at the next event 72.
    void Store(const std::function<void(E1_GENERATOR_CONFIG&)>& change) {
        E1_GENERATOR_CONFIG record{};
        uds.GetE1GeneratorConfig(record, 0);
        change(record);
        ASSERT_EQ(uds.SetE1GeneratorConfig(record), 1);
        log.sets.clear();
    }
    // Replaces the whole result record, so fields not set by the callback become 0. It doesn't
    // notify the page: pushed before Make the values are drawn at the first show, later an event
    // 73 is needed.
    void PushResults(const std::function<void(E1_ANALYSER_CONFIG&)>& change) {
        E1_ANALYSER_CONFIG record{};
        record.size = sizeof record;
        change(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 73, &record, sizeof record);
    }
    // State 1 is a running detection and state 3 lets the results go on. The word tells whose
    // detection it is; the page reacts at the next event 38.
    void PushDetection(BYTE state, DWORD word) {
        AUTOMATIC_DETECTION_RESULT record{};
        record.size = sizeof record;
        record.result = state;
        record.mode = word;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 203, &record, sizeof record);
    }
    // LEDs are buttons and labels are statics, so the control's class decides which one is asked.
    // This is the drawn look and not whether the control takes clicks, which Enabled tests.
    static bool Look(CzvtE1Analyser& page, int id) {
        if (auto* led = dynamic_cast<CTvkBttn*>(page.GetDlgItem(id))) {
            return led->IsEnabledLook();
        }
        return page.Control<CTvkStatic>(id).IsEnabledLook();
    }

    ecarrier_test_support::SetLog<E1_GENERATOR_CONFIG> log{
        uds, CzvtE1Analyser::kSettingsItem, &CUpdateDataStruct::GetE1GeneratorConfig};
};

// The rows that apply, by name, for each framing with and without the line test.
TEST_F(E1AnalyserPageTest, TheRowsOfEveryFraming) {
    using Names = std::set<std::string>;
    const Names pattern = {"Pattern Loss", "Bit Error", "AIS"};
    // The blank after "CV" belongs to the row's name. The sets compare exact text, so without it
    // the row would count as one that does not apply.
    const Names line = {"LOS", "LOC", "CV "};
    const Names framed = {"LOF", "RAI", "FAS", "OOF"};
    const Names pcm30 = {"LOS MFrame", "TS16 AIS", "RAI MFrame"};
    const Names crc4 = {"LOS CRC MFrame", "CRC-4", "E-bit"};
    // Joins the groups into one set. Framing 3, for example, gives 3 + 4 + 3 + 3 = 13 rows, and
    // the line test adds three more.
    const auto join = [](std::initializer_list<Names> parts) {
        Names all;
        for (const Names& part : parts) {
            all.insert(part.begin(), part.end());
        }
        return all;
    };
    struct Case {
        BYTE framing;
        Names rows; // without the line test's rows
    };
    // The CRC rows and the multiframe rows are independent: framing 4 has the first without the
    // second, framing 1 the reverse.
    const Case cases[] = {
        {0, pattern},
        {1, join({pattern, framed, pcm30})},
        {2, join({pattern, framed})},
        {3, join({pattern, framed, pcm30, crc4})},
        {4, join({pattern, framed, crc4})},
    };
    for (const DWORD type : {kLineTest, kCarriedE1}) {
        for (const Case& c : cases) {
            SetTestCase(0, type, 1);
            // Fractional and receive live are switched off, because either would take the pattern
            // rows away and hide the effect of the framing.
            Store([&](E1_GENERATOR_CONFIG& g) {
                g.framing = c.framing;
                g.fractional2M = 0;
                g.receiveLive = 0;
            });
            auto page = Make();
            const Names expected = type == kLineTest ? join({c.rows, line}) : c.rows;
            const std::string what = std::to_string(type) + " framing " + std::to_string(c.framing);
            for (const ResultRow& row : ResultRows()) {
                // Label, history LED and current LED must agree on whether the row applies.
                const bool applies = expected.count(row.name) != 0;
                EXPECT_EQ(Look(*page, row.ids.label), applies) << what << " " << row.name;
                EXPECT_EQ(Look(*page, row.ids.history), applies) << what << " " << row.name;
                EXPECT_EQ(Look(*page, row.ids.current), applies) << what << " " << row.name;
                if (!applies) {
                    EXPECT_EQ(page->GetDlgItemText(row.ids.seconds), "n/a")
                        << what << " " << row.name;
                }
            }
            // The frequency depends on the test type alone, whatever the framing.
            EXPECT_EQ(Look(*page, IDC_FREQUENCY_LABEL), type == kLineTest) << what;
            if (type != kLineTest) {
                EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "------") << what;
                EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MAX), "------") << what;
                EXPECT_FALSE(Enabled(*page, IDC_LINE_CODING)) << what;
            }
            // OOF's controls stay hidden whatever applies.
            EXPECT_FALSE(page->GetDlgItem(1632)->HasVisibleStyle()) << what;
        }
    }
}

TEST_F(E1AnalyserPageTest, ReceiveLiveAndFractionalTakeThePatternRows) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) { g.framing = 1; });
    // Pushed before the page is made, so the count is on the first drawing.
    PushResults([](E1_ANALYSER_CONFIG& r) {
        r.counters36[0] = 12; // bit errors
    });
    auto page = Make();
    EXPECT_EQ(page->GetDlgItemText(1238), "12");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x8000u);
    EXPECT_EQ(log.sets[0].receiveLive, 1);
    EXPECT_EQ(log.sets[0].manualError, 0);
    // The record still holds 12 bit errors; the rows read "n/a" because receive live makes the
    // pattern rows not apply.
    for (int id : {1238, 1247, 1270, 1263}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    EXPECT_FALSE(Enabled(*page, IDC_INVERT_RX));
    // Its own echo is skipped once.
    Store([](E1_GENERATOR_CONFIG& g) { g.receiveLive = 0; });
    // The stored record says receive live is off, but this first refresh counts as the echo of the
    // page's own send and is dropped whatever it holds. The second one is applied and the 12
    // returns.
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1238), "n/a");
    page->OnTargetEvent(72, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1238), "12");
    EXPECT_TRUE(Enabled(*page, IDC_INVERT_RX));
    // Fractional: the same rows go, and the pattern and receive live with them.
    log.sets.clear();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_FRACTIONAL));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x4000u);
    EXPECT_EQ(page->GetDlgItemText(1247), "n/a");
    // Fractional goes further than receive live: it also locks the pattern list and the receive
    // live button.
    EXPECT_FALSE(Enabled(*page, IDC_PATTERN));
    EXPECT_FALSE(Enabled(*page, IDC_RECEIVE_LIVE));
    EXPECT_FALSE(Enabled(*page, IDC_INVERT_RX));
}

TEST_F(E1AnalyserPageTest, SettingsSendTheirWords) {
    SetTestCase(0, kLineTest, 1);
    // Starts fractional and with manualError at 1. Settings sends must carry manualError as 0, so
    // that none of them triggers an error again.
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 3;
        g.fractional2M = 1;
        g.manualError = 1;
    });
    auto page = Make();
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
    };
    auto& p = *page;
    // The order matters. Going unframed also ends fractional, so its word is 0x4000 + 0x2 =
    // 0x4002; the next framing change finds fractional off and sends 0x2 alone.
    const Action actions[] = {
        {"unframed", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 0); }, 0x4002},
        {"framed", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 2); }, 0x2},
        {"line coding", [&] { return ui::test::SelectByUser(p, IDC_LINE_CODING, 1); }, 0x1},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 4); }, 0x4},
        {"invert", [&] { return ClickAtPlace(p, IDC_INVERT_RX); }, 0x20000},
    };
    for (const Action& action : actions) {
        log.sets.clear();
        ASSERT_TRUE(action.act()) << action.name;
        ASSERT_EQ(log.sets.size(), 1u) << action.name;
        EXPECT_EQ(log.sets[0].changeWord, action.word) << action.name;
        EXPECT_EQ(log.sets[0].manualError, 0) << action.name;
    }
    // sets[0] is now the record of the last action, "invert". It must still carry the settings of
    // the actions before it.
    EXPECT_EQ(log.sets[0].invertReceive, 1);
    EXPECT_EQ(log.sets[0].framing, 2);
    EXPECT_EQ(log.sets[0].lineCoding, 1);
    EXPECT_EQ(log.sets[0].testPattern, 4);
    EXPECT_EQ(log.sets[0].fractional2M, 0);
    ASSERT_TRUE(ClickAtPlace(p, IDC_PANEL_CONFIG));
    // The button asks the host for class 18, the number under which the layout test builds this
    // page.
    EXPECT_EQ(host.requests.back().first, 18);
}

// Only a test pattern (or line coding) the lists lack is a correction here: a framing outside
// the list shows the first item and sends nothing; a missing pattern sends the three with 0x7.
TEST_F(E1AnalyserPageTest, AnUnknownFramingSendsNothingAndAnUnknownPatternIsRepaired) {
    SetTestCase(0, kLineTest, 1);
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 7;
        g.testPattern = 0;
        g.lineCoding = 0;
    });
    auto page = Make();
    // The page has been created and shown with framing 7, and Make doesn't empty the log, so this
    // covers the creation too.
    EXPECT_EQ(log.sets.size(), 0u);
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 0);
    // Framing 1 is valid here, which leaves the pattern as the reason for the send.
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.testPattern = 40;
    });
    page->OnTargetEvent(72, nullptr);
    ASSERT_EQ(log.sets.size(), 1u);
    // 0x7 is 0x1 + 0x2 + 0x4: line coding, framing and pattern go out together.
    EXPECT_EQ(log.sets[0].changeWord, 0x7u);
    EXPECT_EQ(log.sets[0].framing, 1);
    // Pattern 40 is not in the list, and the repair falls back to pattern 0.
    EXPECT_EQ(log.sets[0].testPattern, 0);
}

// A carried E1 offers no line coding: the repair sends the record's line coding, never the
// empty combo's 0xFF.
TEST_F(E1AnalyserPageTest, ACarriedE1RepairsThePatternAndKeepsTheRecordsLineCoding) {
    SetTestCase(0, kCarriedE1, 1);
    // Line coding 1 differs from 0 and from 0xFF, so the test can tell the record's value from a
    // default or an empty selection.
    Store([](E1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.testPattern = 0;
        g.lineCoding = 1;
    });
    auto page = Make();
    // The list has no selection for this type, so the repair can't take the line coding from the
    // control.
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_LINE_CODING).GetCurSel(), -1);
    Store([](E1_GENERATOR_CONFIG& g) { g.testPattern = 40; });
    page->OnTargetEvent(72, nullptr);
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].changeWord, 0x7u);
    EXPECT_EQ(log.sets[0].lineCoding, 1);
    EXPECT_EQ(log.sets[0].testPattern, 0);
}

TEST_F(E1AnalyserPageTest, AStoppedTestDimsTheCurrentLedsAndKeepsTheHistory) {
    // The last argument 0 leaves the test in place but stopped.
    SetTestCase(0, kLineTest, 0);
    Store([](E1_GENERATOR_CONFIG& g) { g.framing = 1; });
    // A history flag lies 16 places after its current flag: LOF is index 4, so its history is
    // index 20. Both are set, so the dim current LED comes from the run state and not from the
    // data.
    PushResults([](E1_ANALYSER_CONFIG& r) {
        r.bytes4[16 + 4] = 1; // LOF history
        r.bytes4[4] = 1;
    });
    auto page = Make();
    EXPECT_FALSE(Look(*page, 1249)); // LOF C
    EXPECT_FALSE(Look(*page, 1355)); // AIS C
    EXPECT_TRUE(Look(*page, 1235));  // LOF H
    EXPECT_EQ(page->Control<CTvkBttn>(1235).GetValue(), 1);
    SetTestCase(0, kLineTest, 1);
    // Event 38 makes the page read the run state again. The current LEDs light up without new
    // results.
    page->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Look(*page, 1249));
    EXPECT_TRUE(Look(*page, 1355));
    EXPECT_TRUE(Look(*page, 2588)); // LOS MFrame applies to PCM30
}

TEST_F(E1AnalyserPageTest, TheFrequencyReadsNaWhileLos) {
    SetTestCase(0, kLineTest, 1);
    // The offsets are stored unsigned, so -25 is cast to DWORD and must still read as "-25". The
    // AIS seconds are at index 6 + 5 = 11.
    PushResults([](E1_ANALYSER_CONFIG& r) {
        r.counter180 = 2048012;
        r.counters186[0] = 30;
        r.counters186[1] = static_cast<DWORD>(-25);
        r.counters36[6 + 5] = 7; // AIS seconds
    });
    auto page = Make();
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "2048012");
    EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MAX), "30");
    EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MIN), "-25");
    EXPECT_EQ(page->GetDlgItemText(1261), "7");
    // The frequency is the same as before, so the change to "n/a" comes from the LOS flag in
    // bytes4[0].
    PushResults([](E1_ANALYSER_CONFIG& r) {
        r.bytes4[0] = 1;
        r.counter180 = 2048012;
    });
    page->OnTargetEvent(73, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "n/a");
    // Hidden, nothing is drawn.
    page->ShowWindow(SW_HIDE);
    // This record has no LOS, so a page that still drew while hidden would show "5" in place of
    // "n/a".
    PushResults([](E1_ANALYSER_CONFIG& r) { r.counter180 = 5; });
    page->OnTargetEvent(73, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "n/a");
}

// While a detection with this page's word runs, the page gives up its result subscription. It
// takes it back when the state changes, and loses it again when hidden.
TEST_F(E1AnalyserPageTest, ARunningE1DetectionPausesTheResults) {
    SetTestCase(0, kLineTest, 1);
    auto page = Make();
    EXPECT_EQ(Subscription(73, page.get()), 1);
    PushDetection(1, 0x100); // E3: not this page's
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(73, page.get()), 1);
    // The state is the same as in the push before; the word alone decides that this page pauses.
    PushDetection(1, kDetectionWord);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(73, page.get()), 0);
    PushDetection(3, kDetectionWord);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(73, page.get()), 1);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(73, page.get()), 0);
}

TEST_F(E1AnalyserPageTest, TheRoundTripDelayLocksTextsCombosAndButtons) {
    SetTestCase(0, kLineTest, 1);
    auto page = Make();
    // As on the other pages, the delay takes effect with event 202. It locks the inputs and the
    // result texts and ends the subscription until the delay is over.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_LINE_CODING, IDC_RESET, IDC_HISTORY_RESET,
                   IDC_AUTO_DETECTION, IDC_FRACTIONAL, IDC_RECEIVE_LIVE, 1247, IDC_FREQUENCY}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_EQ(Subscription(73, page.get()), 0);
    EXPECT_FALSE(ClickAtPlace(*page, IDC_RESET));
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Enabled(*page, IDC_RESET));
    EXPECT_TRUE(Enabled(*page, IDC_LINE_CODING));
    EXPECT_EQ(Subscription(73, page.get()), 1);
}

// A page whose E1 no test owns still sets the receiver and takes its buttons.
TEST_F(E1AnalyserPageTest, WithoutATestTheReceiverIsSetAndItsButtonsTakeClicks) {
    // With index -1 no test is there, yet the page must stay usable. The checks cover the enabled
    // state and then real clicks, with receive live reaching the record.
    SetTestCase(-1, 0, 0);
    auto page = Make();
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_RESET, IDC_HISTORY_RESET,
                   IDC_AUTO_DETECTION}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].receiveLive, 1);
    EXPECT_TRUE(ClickAtPlace(*page, IDC_RESET));
    EXPECT_TRUE(ClickAtPlace(*page, IDC_HISTORY_RESET));
    EXPECT_TRUE(ClickAtPlace(*page, IDC_AUTO_DETECTION));
}

TEST_F(E1AnalyserPageTest, HelpIdsAndWindowHelp) {
    SetTestCase(0, kLineTest, 1);
    auto page = Make();
    EXPECT_EQ(page->GetWindowContextHelpId(), 297u);
    struct Row {
        int id;
        DWORD help;
    };
    // A sample from several parts of the page, each looked up at the control's centre.
    const Row rows[] = {{1357, 0x64001}, {1816, 0x64015}, {2609, 0x64043}, {2571, 0x64047},
                        {2521, 0x6404A}, {4215, 0x64056}, {4844, 0x64057}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    const POINT at = ui::test::CenterOf(*page, 4844);
    // A point 253 pixels lower still finds the same control. The E13 analyzer page gives its base
    // id for such a point, so the two lookups are not interchangeable.
    EXPECT_EQ(page->FindHelpId({at.x, at.y + 253}), 0x64057u);
}

TEST_F(E1AnalyserPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    RegisterEcarrierPanels();
    // Class 18 must be known to the factory after registration, since the layout check below
    // builds the page by that number.
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(18));
    // The callback sets up a running line test, and the cast makes sure the panel built is this
    // page.
    ecarrier_test_support::ExpectTidyHalves(
        uds, 18, "e1-analyser", [&] { SetTestCase(0, kLineTest, 1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE1Analyser*>(panel) != nullptr; });
}

} // namespace e1_analyser_page_test
