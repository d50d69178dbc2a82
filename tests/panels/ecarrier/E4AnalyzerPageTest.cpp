// The E4 and E3-in-E4 analyzer page (panels 59 and 61) on an offline data layer: the display
// groups by the results record's masks, redrawn only when a mask changes, the frequency group,
// the running state, the receive settings and their control states, the detection pause, the
// round-trip-delay lock, help and the layout of both halves.

#include "src/panels/ecarrier/E4_E34Analyzer.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/EcarrierTestSupport.h"

#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace e4_analyzer_page_test {

using namespace e4_analyzer;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;
using ecarrier_test_support::Items;
using ecarrier_test_support::Selected;

// These are test types: 191 goes with panel 59 and 203 with panel 61. The 203 used in
// PushDetection is an item id of the data layer and has nothing to do with the test type.
constexpr DWORD kE4Test = 191;
constexpr DWORD kE3InE4Test = 203;

// A results record written by byte offset, as the target lays it out.
struct Results {
    // Zeroed, so a group that a test does not fill has empty masks and stays hidden. The size
    // field is filled in by Push.
    E4_ANALYSER_CONFIG record{};
    BYTE* bytes() { return reinterpret_cast<BYTE*>(&record); }
    // Copies byte by byte because the offsets are not aligned: the frequency limits start at 202
    // and 206, the masks at 213 and 217. Writing through an integer pointer there would be
    // undefined.
    void Put32(int at, std::uint32_t value) { std::memcpy(bytes() + at, &value, 4); }
    // Alarm i: current, history, seconds, mask low, mask high.
    Results& Alarm(int i, BYTE current, BYTE history, std::uint32_t seconds, BYTE low, BYTE high) {
        // Eight bytes per alarm from offset 4. AIS, alarm 4, starts at 4 + 32 = 36: current at 36,
        // history at 37, seconds from 38, masks at 42 and 43. Eight such blocks end at 68, where
        // the errors begin. The method returns the object so that calls can be chained.
        const int at = 4 + 8 * i;
        bytes()[at] = current;
        bytes()[at + 1] = history;
        Put32(at + 2, seconds);
        bytes()[at + 6] = low;
        bytes()[at + 7] = high;
        return *this;
    }
    Results& Error(int j, BYTE current, std::uint32_t seconds, std::uint32_t count, double rate,
                   BYTE low, BYTE high) {
        // Twenty bytes per error: OOF, error 3, starts at 68 + 60 = 128 with its count at 134, its
        // rate as a double at 138 and its masks at 146 and 147. Unlike an alarm it has no history
        // value in this layout.
        const int at = 68 + 20 * j;
        bytes()[at] = current;
        Put32(at + 2, seconds);
        Put32(at + 6, count);
        std::memcpy(bytes() + at + 10, &rate, 8);
        bytes()[at + 18] = low;
        bytes()[at + 19] = high;
        return *this;
    }
    Results& Frequency(std::int64_t value, std::int32_t highest, std::int32_t lowest,
                       std::uint32_t low, std::uint32_t high) {
        // The value takes 64 bits, the two limits 32 bits each and signed, so a negative offset
        // such as -12 keeps its bit pattern through the cast. The masks are 32 bits wide here, not
        // single bytes as in the other groups.
        std::memcpy(bytes() + 192, &value, 8);
        Put32(202, static_cast<std::uint32_t>(highest));
        Put32(206, static_cast<std::uint32_t>(lowest));
        Put32(213, low);
        Put32(217, high);
        return *this;
    }
};

// Fixture that plays the target: settings, results and detection states are put into the data
// layer through its update callback, and the test then hands the page the matching event. Sets
// coming from the page are caught in log.
class E4AnalyzerPageTest : public measure_test_support::MeasureOfflineFixture {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
    }
    // StoreSettings must run first, since it fills the record that is pushed again here; otherwise
    // that record has zero masks and no allowed patterns. The log is emptied last, so a test sees
    // only the sets made after the page is up.
    std::unique_ptr<CzvtE4_E34Analyzer> Make(int panelId = 59, bool show = true) {
        auto page = std::make_unique<CzvtE4_E34Analyzer>(&host, &uds, panelId);
        if (show) {
            page->ShowWindow(SW_SHOW);
            // The offline data layer derives its own masks as the page comes up; the target's
            // record then arrives.
            PushSettings(desired);
            page->OnTargetEvent(CzvtE4_E34Analyzer::kSettingsItem, nullptr);
            log.sets.clear();
        }
        return page;
    }
    // Takes the record by value so that the size can be filled in without altering the caller's
    // copy, which StoreSettings keeps for Make.
    void PushSettings(E4_GENERATOR_CONFIG record) {
        record.size = sizeof record;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 184, &record, sizeof record);
    }
    void StoreSettings(const std::function<void(E4_GENERATOR_CONFIG&)>& change) {
        // Begins with the cached record but then lays down a fixed base: 14 allowed patterns,
        // every control in state 3, framed, first pattern, no receive live. Each call therefore
        // undoes those fields of an earlier call. The callback runs last and can override any of
        // them.
        E4_GENERATOR_CONFIG record{};
        uds.GetE4GeneratorConfig(record, 0);
        record.allowedPatterns = 0x3FFF;
        record.controlMaskLow = 0xFFFF;
        record.controlMaskHigh = 0xFFFF;
        record.framing = 1;
        record.testPattern = 0;
        record.receiveLive = 0;
        change(record);
        // As the target pushes it: the offline data layer's set would apply its own masks.
        desired = record;
        PushSettings(record);
        log.sets.clear();
    }

    E4_GENERATOR_CONFIG desired{};
    // Only fills the cache with item 185. Nothing is expected on the page until the test also
    // calls OnTargetEvent(185).
    void Push(Results results) {
        results.record.size = sizeof results.record;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 185, &results.record,
                                          sizeof results.record);
    }
    // State 1 is a running detection, and the word says which detection it is. After this the
    // tests send event 38, on which the page looks at the state again.
    void PushDetection(BYTE state, DWORD word) {
        AUTOMATIC_DETECTION_RESULT record{};
        record.size = sizeof record;
        record.result = state;
        record.mode = word;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 203, &record, sizeof record);
    }
    // Asks how a control is drawn, not whether its window accepts input. LEDs and labels are
    // greyed by their look alone, so IsWindowEnabled would say nothing about them.
    static bool Look(CDialog& page, int id) {
        if (auto* led = dynamic_cast<CTvkBttn*>(page.GetDlgItem(id))) {
            return led->IsEnabledLook();
        }
        return page.Control<CTvkStatic>(id).IsEnabledLook();
    }
    static bool Shown(CDialog& page, int id) { return page.GetDlgItem(id)->HasVisibleStyle(); }

    ecarrier_test_support::SetLog<E4_GENERATOR_CONFIG> log{
        uds, CzvtE4_E34Analyzer::kSettingsItem, &CUpdateDataStruct::GetE4GeneratorConfig};
};

// Element k of a group: 2 x bit k of the high mask + bit k of the low one; 0 hidden, 1 greyed,
// 2 greyed with "n/a", 3 usable.
TEST_F(E4AnalyzerPageTest, TheMasksDrawEachGroup) {
    SetTestCase(0, kE4Test, 1);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    // LOF seconds are bit 2: high 0x4 and low 0x0 give 2 x 1 + 0 = 2, so "n/a"; bits 0 and 1 give
    // 0 and hide the LEDs. AIS has the bit in the low mask instead, state 1, and keeps its number
    // greyed. CV has bit 3 low and bit 4 high, so its count is in state 1 and its rate in state 2.
    Push(Results{}
             .Alarm(0, 1, 1, 11, 0x7, 0x7) // LOS: all usable
             .Alarm(2, 1, 0, 12, 0x0, 0x4) // LOF: seconds n/a, LEDs hidden
             .Alarm(4, 0, 1, 13, 0x4, 0x0) // AIS: seconds greyed
             .Error(0, 1, 21, 22, 3e-6, 0x1F, 0x1F)
             .Error(1, 0, 31, 32, 4e-6, 0x08, 0x10) // CV: count greyed, rate n/a
             .Frequency(139264001, 40, -12, 0x2A, 0x1E));
    page->OnTargetEvent(185, nullptr);
    struct Row {
        int id;
        bool shown;
        bool enabled;
        const char* text; // null: any
    };
    std::string rate;
    // The expected text comes from the page's own formatter, so the test does not fix the
    // notation. The string must outlive the table, which stores only its character pointer.
    CzvtHalfPageBase::FormatRate(3e-6, rate);
    const Row rows[] = {
        {1224, true, true, nullptr},
        {1357, true, true, nullptr},
        {1257, true, true, "11"},
        {1816, true, true, nullptr},
        {1249, false, false, nullptr},
        {1235, false, false, nullptr},
        {1259, true, false, "n/a"},
        {1817, true, false, nullptr},
        {1261, true, false, "13"},
        {1355, false, false, nullptr},
        {1825, false, false, nullptr},
        {1258, false, false, nullptr},
        {1238, true, true, "22"},
        {1270, true, true, rate.c_str()},
        {1237, true, false, "32"},
        {1268, true, false, "n/a"},
        {1242, false, false, nullptr},
        // OOF: no mask bits, nothing shown.
        {1632, false, false, nullptr},
        {1383, false, false, nullptr},
        {1239, false, false, nullptr},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Shown(*page, row.id), row.shown) << row.id;
        // The enabled column is not looked at for a hidden control, so its value in those rows
        // carries no claim.
        if (!row.shown) {
            continue;
        }
        // LEDs and row labels show usability by their look, value fields by their window.
        CWnd* control = page->GetDlgItem(row.id);
        const bool look = dynamic_cast<CTvkBttn*>(control) != nullptr || row.id == 1816 ||
                          row.id == 1817 || row.id == 1825 || row.id == 1632;
        const bool usable = look ? Look(*page, row.id) : control->IsWindowEnabled() != 0;
        EXPECT_EQ(usable, row.enabled) << row.id;
        if (row.text != nullptr) {
            EXPECT_EQ(page->GetDlgItemText(row.id), row.text) << row.id;
        }
    }
    EXPECT_EQ(page->Control<CTvkBttn>(1224).GetValue(), 1);
    // Frequency: C bit 3 (usable), H bit 2 (state 2: usable look), value bit 1 (usable),
    // minimum bit 5 (state 1: "---" greyed), maximum bit 4 (state 2: "n/a", not greyed).
    EXPECT_TRUE(Look(*page, IDC_FREQUENCY_H));
    EXPECT_EQ(page->GetDlgItemText(IDC_FREQUENCY), "139264001");
    EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MIN), "---");
    EXPECT_FALSE(Enabled(*page, IDC_OFFSET_MIN));
    EXPECT_EQ(page->GetDlgItemText(IDC_OFFSET_MAX), "n/a");
    EXPECT_TRUE(Enabled(*page, IDC_OFFSET_MAX));
    // The OOF row appears when the target sets its mask bits.
    Push(Results{}.Alarm(0, 1, 1, 11, 0x7, 0x7).Error(3, 1, 41, 42, 1e-7, 0x1F, 0x1F));
    page->OnTargetEvent(185, nullptr);
    EXPECT_TRUE(Shown(*page, 1632));
    EXPECT_EQ(page->GetDlgItemText(1239), "42");
}

// Separates the two kinds of work in a refresh: building up a group, counted by GroupRedraws, and
// writing numbers and LED values into it.
TEST_F(E4AnalyzerPageTest, UnchangedMasksRedrawNoGroupButRewriteValues) {
    SetTestCase(0, kE4Test, 1);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    // The masks are the same in every call and only the values vary. Returning by value matters:
    // the chained calls yield a reference to a temporary, which is copied before it dies.
    const auto results = [](BYTE current, std::uint32_t seconds, std::uint32_t count) {
        return Results{}
            .Alarm(4, current, 0, seconds, 0x5, 0x5) // AIS: seconds greyed (state 1)
            .Error(2, current, seconds, count, 1e-5, 0x1F, 0x1F)
            .Frequency(5, 1, 2, 0x3E, 0x3E);
    };
    Push(results(1, 7, 70));
    page->OnTargetEvent(185, nullptr);
    // Taken after the first results, because their masks differ from the initial ones and cost
    // redraws of their own.
    const int redraws = page->GroupRedraws();
    EXPECT_EQ(page->GetDlgItemText(1261), "7");
    Push(results(0, 8, 80));
    page->OnTargetEvent(185, nullptr);
    EXPECT_EQ(page->GroupRedraws(), redraws);
    EXPECT_EQ(page->GetDlgItemText(1261), "8");
    EXPECT_EQ(page->GetDlgItemText(3276), "80");
    // Both LEDs drop from 1 to 0 with the new record, although no group was redrawn.
    EXPECT_EQ(page->Control<CTvkBttn>(1355).GetValue(), 0);
    EXPECT_EQ(page->Control<CTvkBttn>(2596).GetValue(), 0);
    // Hidden, nothing is drawn.
    page->ShowWindow(SW_HIDE);
    Push(results(0, 9, 90));
    page->OnTargetEvent(185, nullptr);
    EXPECT_EQ(page->GetDlgItemText(3276), "80");
}

// Receive live greys the current Bit Error LED at the next running-state update, which a change
// of the seventh alarm block's masks brings although that block shows nothing.
TEST_F(E4AnalyzerPageTest, TheSeventhBlockUpdatesTheRunningStateOnly) {
    SetTestCase(0, kE4Test, 1);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    // Kept in a variable so that the second push differs from the first in the seventh block
    // alone; a change in any other mask would cause the update for another reason.
    Results results = Results{}.Error(0, 1, 1, 1, 0, 0x1F, 0x1F);
    Push(results);
    page->OnTargetEvent(185, nullptr);
    EXPECT_TRUE(Look(*page, 1353));
    StoreSettings([](E4_GENERATOR_CONFIG& g) { g.receiveLive = 1; });
    page->OnTargetEvent(184, nullptr);
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_RECEIVE_LIVE).GetValue(), 1);
    // The settings refresh moves the button but leaves the LED as it was. The greying waits for
    // the running-state update.
    EXPECT_TRUE(Look(*page, 1353));
    const int redraws = page->GroupRedraws();
    // Block index 6 is the seventh. Its masks go from 0 to 0x7, which is the whole difference from
    // the record before.
    results.Alarm(6, 0, 0, 0, 0x7, 0x7);
    Push(results);
    page->OnTargetEvent(185, nullptr);
    EXPECT_EQ(page->GroupRedraws(), redraws);
    EXPECT_FALSE(Look(*page, 1353));
}

TEST_F(E4AnalyzerPageTest, SettingsSendTheirWordsWhereTheirStatesAllow) {
    SetTestCase(0, kE4Test, 1);
    // 0x1061 has bits 0, 5, 6 and 12 set, so four of the patterns are listed. The list position is
    // therefore not the pattern number: position 2 is bit 6, "1010", and choosing it below sends
    // testPattern 6.
    StoreSettings([](E4_GENERATOR_CONFIG& g) { g.allowedPatterns = 0x1061; });
    auto page = Make();
    EXPECT_EQ(Items(*page, IDC_PATTERN),
              (std::vector<std::string>{"PRBS 2E23-1", "1100", "1010", "User Pattern"}));
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
        std::function<bool(const E4_GENERATOR_CONFIG&)> check;
    };
    auto& p = *page;
    // Each action sends a single bit: 8192 is bit 13 for receive live and 32768 is bit 15 for the
    // inversion. The same numbers, 13 and 15, index the control states that switch these two
    // buttons off further down.
    const Action actions[] = {
        {"framing", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 0); }, 1,
         [](const auto& g) { return g.framing == 0; }},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 2); }, 2,
         [](const auto& g) { return g.testPattern == 6; }},
        {"receive live", [&] { return ClickAtPlace(p, IDC_RECEIVE_LIVE); }, 8192,
         [](const auto& g) { return g.receiveLive == 1; }},
        {"invert", [&] { return ClickAtPlace(p, IDC_INVERT_RX); }, 32768,
         [](const auto& g) { return g.invertReceive == 1; }},
    };
    for (const Action& action : actions) {
        log.sets.clear();
        ASSERT_TRUE(action.act()) << action.name;
        ASSERT_EQ(log.sets.size(), 1u) << action.name;
        EXPECT_EQ(log.sets[0].changeWord, action.word) << action.name;
        EXPECT_TRUE(action.check(log.sets[0])) << action.name;
    }
    // States 13 and 15 below 3: "Receive Live" and "Invert RX" take no click.
    StoreSettings([](E4_GENERATOR_CONFIG& g) {
        // 0x5FFF clears bits 13 and 15 of the high mask, while the low mask keeps them: 2 x 0 + 1
        // = 1. Framing stays at state 3 and remains usable.
        g.controlMaskHigh = 0x5FFF; // state 13: 1, state 15: 1
    });
    page->OnTargetEvent(184, nullptr);
    EXPECT_FALSE(Enabled(*page, IDC_RECEIVE_LIVE));
    EXPECT_FALSE(Enabled(*page, IDC_INVERT_RX));
    EXPECT_TRUE(Enabled(*page, IDC_FRAMING));
    // The click helper reports false for a control that takes no click, and the empty log confirms
    // that nothing went out. StoreSettings had emptied it after the actions above.
    EXPECT_FALSE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ClickAtPlace(p, IDC_PANEL_CONFIG));
    EXPECT_EQ(host.requests.back().first, 59);
}

TEST_F(E4AnalyzerPageTest, Panel61ShowsFramedWithoutCorrectingAndHasNoDetection) {
    SetTestCase(0, kE3InE4Test, 1);
    // The target reports unframed although this panel offers only "Framed", so the display cannot
    // simply follow the record.
    StoreSettings([](E4_GENERATOR_CONFIG& g) { g.framing = 0; });
    auto page = Make(61);
    EXPECT_EQ(Items(*page, IDC_FRAMING), std::vector<std::string>{"Framed"});
    EXPECT_EQ(Selected(*page, IDC_FRAMING), "Framed");
    EXPECT_TRUE(log.sets.empty());
    EXPECT_FALSE(Shown(*page, IDC_AUTO_DETECTION));
    EXPECT_EQ(page->GetWindowContextHelpId(), 407u);
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "E4 (E34) Analyzer");
    EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, IDC_FRAMING)), 0x6C054u);
    const POINT reset = ui::test::CenterOf(*page, IDC_RESET);
    EXPECT_EQ(page->FindHelpId(reset), 0x8700Au);
    // On this page a point 253 pixels above "Reset" leads to the same help id as the button
    // itself, while the generator page finds only its own page id at such a point. The lower right
    // corner below shows the id used where no control is hit.
    EXPECT_EQ(page->FindHelpId({reset.x, reset.y - 253}), 0x8700Au);
    RECT rect{};
    page->GetWindowRect(&rect);
    EXPECT_EQ(page->FindHelpId({rect.right - 3, rect.bottom - 3}), 0x6C04Au);
}

TEST_F(E4AnalyzerPageTest, Panel59HelpTitlesAndDetection) {
    SetTestCase(0, kE4Test, 1);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    // Naming mode 1 is needed only while the page comes up; it is put back at once, and the title
    // keeps the wording it was built with.
    uds.SetNamingMode(1);
    auto page = Make(59);
    uds.SetNamingMode(0);
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "140M Analyzer");
    EXPECT_EQ(page->GetWindowContextHelpId(), 97009u);
    struct Row {
        int id;
        DWORD help;
    };
    const Row rows[] = {{IDC_FRAMING, 0x6C044},
                        {IDC_INVERT_RX, 0x6C045},
                        {IDC_AUTO_DETECTION, 0x6C049},
                        {IDC_HISTORY_RESET, 0x8700B},
                        {IDC_PANEL_CONFIG, 0x8700C}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    ASSERT_TRUE(ClickAtPlace(*page, IDC_AUTO_DETECTION));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    // The detection started by the click is known by its word in the cached record. The same word
    // decides in the next test whether a running detection concerns this page.
    EXPECT_EQ(result.mode, kDetectionWord);
}

TEST_F(E4AnalyzerPageTest, ARunningE4DetectionPausesTheResults) {
    SetTestCase(0, kE4Test, 1);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    EXPECT_EQ(Subscription(185, page.get()), 1);
    // A detection is running, but its word is not this page's, so the page must keep its
    // subscription to the results. Only the page's own word in state 1 ends it, and a later state,
    // here 3, brings it back.
    PushDetection(1, 0x100);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(185, page.get()), 1);
    PushDetection(1, kDetectionWord);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(185, page.get()), 0);
    PushDetection(3, kDetectionWord);
    page->OnTargetEvent(38, nullptr);
    EXPECT_EQ(Subscription(185, page.get()), 1);
}

TEST_F(E4AnalyzerPageTest, AStoppedTestGreysTheCurrentLeds) {
    // The last argument is the run state: 0 stopped, 1 running.
    SetTestCase(0, kE4Test, 0);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    Push(Results{}.Alarm(0, 1, 1, 1, 0x7, 0x7).Frequency(1, 0, 0, 0x3E, 0x3E));
    page->OnTargetEvent(185, nullptr);
    // The results have just drawn the LEDs as usable by their masks. Event 38 makes the page weigh
    // in the run state, and that greys the current ones. History LEDs such as 1357 record the past
    // and keep their look.
    page->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(Look(*page, 1224));
    EXPECT_FALSE(Look(*page, IDC_FREQUENCY_C));
    EXPECT_TRUE(Look(*page, 1357));
    SetTestCase(0, kE4Test, 1);
    // No new results are pushed, so the LEDs must come back from the run state alone.
    page->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Look(*page, 1224));
    EXPECT_TRUE(Look(*page, IDC_FREQUENCY_C));
}

TEST_F(E4AnalyzerPageTest, TheRoundTripDelayLocksFieldsCombosAndCommands) {
    SetTestCase(0, kE4Test, 1);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    Push(Results{}.Alarm(0, 1, 1, 5, 0x7, 0x7));
    page->OnTargetEvent(185, nullptr);
    // Starts the delay measurement for test 0; the page learns of it through event 202. The value
    // 5 drawn before is what must stay on display.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_INVERT_RX, IDC_RESET,
                   IDC_HISTORY_RESET, IDC_AUTO_DETECTION, 1257, IDC_FREQUENCY}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_EQ(Subscription(185, page.get()), 0);
    EXPECT_FALSE(ClickAtPlace(*page, IDC_RESET));
    // The new record reaches the cache, but the locked page ignores the event and goes on showing
    // 5.
    Push(Results{}.Alarm(0, 1, 1, 6, 0x7, 0x7));
    page->OnTargetEvent(185, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1257), "5");
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    // No further event 185 is sent: on unlocking the page reads the cached results itself, so the
    // 6 that arrived during the lock appears at once, and the subscription is taken up again.
    EXPECT_EQ(page->GetDlgItemText(1257), "6");
    EXPECT_TRUE(Enabled(*page, 1257));
    EXPECT_TRUE(Enabled(*page, IDC_RESET));
    EXPECT_EQ(Subscription(185, page.get()), 1);
}

// A page whose E4 no test owns still sets the receiver and takes its commands.
TEST_F(E4AnalyzerPageTest, WithoutATestTheReceiverIsSetAndItsButtonsTakeClicks) {
    // Test index -1 leaves the E4 without an owner. The settings are still pushed, since the
    // control masks decide which controls are usable.
    SetTestCase(-1, 0, 0);
    StoreSettings([](E4_GENERATOR_CONFIG&) {});
    auto page = Make();
    for (int id : {IDC_FRAMING, IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_INVERT_RX, IDC_RESET,
                   IDC_HISTORY_RESET, IDC_AUTO_DETECTION}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    ASSERT_TRUE(ClickAtPlace(*page, IDC_INVERT_RX));
    ASSERT_EQ(log.sets.size(), 1u);
    EXPECT_EQ(log.sets[0].invertReceive, 1);
    ASSERT_TRUE(ClickAtPlace(*page, IDC_RECEIVE_LIVE));
    // The log keeps growing, so the second click is entry 1.
    ASSERT_EQ(log.sets.size(), 2u);
    EXPECT_EQ(log.sets[1].receiveLive, 1);
    EXPECT_TRUE(ClickAtPlace(*page, IDC_RESET));
    EXPECT_TRUE(ClickAtPlace(*page, IDC_HISTORY_RESET));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_AUTO_DETECTION));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    // State 1 means that the detection is running, so the click had its effect without a test as
    // well.
    EXPECT_EQ(result.result, 1);
}

TEST_F(E4AnalyzerPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    RegisterEcarrierPanels();
    // Pairs each panel with the test type that belongs to it; both panels are built from the same
    // class.
    for (const auto& [panel, type] : {std::pair{59, kE4Test}, std::pair{61, kE3InE4Test}}) {
        EXPECT_TRUE(telecom::IsHalfPageClassBuilt(panel));
        ecarrier_test_support::ExpectTidyHalves(
            uds, panel, "e4-analyzer-" + std::to_string(panel),
            [&] {
                SetTestCase(0, type, 1);
                StoreSettings([](E4_GENERATOR_CONFIG&) {});
                // Sets every mask bit the groups use, so that all rows are visible and take part
                // in the layout check: 0x7 for the three elements of an alarm, 0x1F for the five
                // of an error and 0x3E for frequency bits 1 to 5. With empty masks the rows would
                // be hidden and overlaps would go unnoticed.
                Push(Results{}
                         .Alarm(0, 1, 1, 1, 0x7, 0x7)
                         .Alarm(1, 0, 0, 0, 0x7, 0x7)
                         .Alarm(2, 0, 0, 0, 0x7, 0x7)
                         .Alarm(3, 0, 0, 0, 0x7, 0x7)
                         .Alarm(4, 0, 0, 0, 0x7, 0x7)
                         .Alarm(5, 0, 0, 0, 0x7, 0x7)
                         .Error(0, 0, 0, 0, 0, 0x1F, 0x1F)
                         .Error(1, 0, 0, 0, 0, 0x1F, 0x1F)
                         .Error(2, 0, 0, 0, 0, 0x1F, 0x1F)
                         .Error(3, 0, 0, 0, 0, 0x1F, 0x1F)
                         .Frequency(139264000, 1, -1, 0x3E, 0x3E));
            },
            [panel](CzvtHalfPageBase* p) {
                // The cast alone cannot tell the two panels apart, so the panel id is compared
                // too.
                auto* page = dynamic_cast<CzvtE4_E34Analyzer*>(p);
                return page != nullptr && page->PanelId() == panel;
            });
    }
}

} // namespace e4_analyzer_page_test
