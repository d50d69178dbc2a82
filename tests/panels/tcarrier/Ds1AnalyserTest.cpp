// The DS1 analyzer page on the offline data layer: which indicators apply by line, framing, run
// and pattern mode, the values and the frequency, the receiver settings with their words, the
// echo of its own change, the detection pause of item 2 and the commands.

#include "src/panels/tcarrier/Ds1Analyser.h"
#include "src/panels/tcarrier/Ds1Generator.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ds1_analyser_test {

using namespace ds1_analyser;
using tcarrier_test_support::ClickAtPoint;

// Passed to Own and SetTestCase as the signal. With it the page has the line side too: line
// coding, BPV and the frequency fields.
constexpr DWORD kDs1Line = 1;
// With this signal the DS1 has no line of its own: the BPV field reads n/a, the frequency fields
// show dashes and line coding is greyed.
constexpr DWORD kDs1InSonet = 50;

// Each page test follows one path. Own names the test, its signal and whether it runs; Change and
// Push put records into the offline data layer; the page reads them when made, or when the test
// hands it an item number through OnTargetEvent. The items used are 1 for the settings, 2 for the
// results, 38 for the test case, 202 for the round-trip delay and 203 for the detection. User
// actions go the other way and are checked in the cached record and in the counted notifications.
class Ds1AnalyserTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    // The page draws what the data layer holds at this moment, so a test stores its records first.
    // A test that changes them later must also call OnTargetEvent.
    std::unique_ptr<CzvtDS1Analyser> Make(bool show = true) {
        auto panel = std::make_unique<CzvtDS1Analyser>(&host, host.rx.data(), &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        // Opening the page may store a corrected record by itself. Clearing here leaves only what
        // the test does afterwards to be counted.
        notifications.Clear();
        return panel;
    }
    // Gives a copy: editing it changes nothing in the data layer until it is passed to
    // SetDS1GeneratorConfig.
    DS1_GENERATOR_CONFIG Cached() {
        DS1_GENERATOR_CONFIG record{};
        uds.GetDS1GeneratorConfig(record, 0);
        return record;
    }
    // Reads, edits and writes back the whole record, so fields the lambda leaves alone keep their
    // cached values. A failed ASSERT leaves only this helper; the calling test goes on.
    void Change(const std::function<void(DS1_GENERATOR_CONFIG&)>& change) {
        DS1_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetDS1GeneratorConfig(record), 1);
        // The setup's own set must not be counted by Sets.
        notifications.Clear();
    }
    // The results as the target pushes them.
    void Push(const std::function<void(BYTE*)>& change) {
        // Starts from zeros on every call, so a field the lambda does not fill goes back to 0
        // instead of keeping its last pushed value. The first four bytes carry the record's
        // length, which must agree with the array and with the length given to the callback.
        std::array<BYTE, 289> record{};
        const DWORD size = 289;
        std::memcpy(record.data(), &size, 4);
        change(record.data());
        // Enters through the same static callback for channel 2 that takes a record's raw bytes,
        // with the data layer passed as its context.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 2, record.data(), 289);
        notifications.Clear();
    }
    // Word at byte 6, state at byte 14. The word says which signal is being detected, 0x4000 for
    // the DS1. State 1 starts the pause of item 2 and state 3 ends it. The page still has to be
    // given item 203 to act on it.
    void PushDetection(DWORD word, BYTE state) {
        std::array<BYTE, 15> record{};
        const DWORD size = 15;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 6, &word, 4);
        record[14] = state;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 203, record.data(), 15);
    }
    // Looks the page up in the client lists of channel 2 and returns its delivery flag: 1 when
    // results are delivered, 0 when the page is registered but paused or hidden.
    int Callback(std::uintptr_t page) {
        const UDSChannel& channel = uds.Channel(2);
        // Held across both loops, because the lists belong to the data layer; the early return
        // releases it too.
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (reinterpret_cast<std::uintptr_t>(entry->page) == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        // Not registered at all. This differs from 0, so a test expecting a pause fails if the
        // page has dropped out of the list.
        return -1;
    }
    // Counts the settings sent since the last Clear, which is why the helpers above clear when
    // they finish.
    std::size_t Sets() const { return SetsOf(1); }
    // Asks how the button is drawn, not whether its window takes input; the LEDs are checked by
    // this look and the fields by IsWindowEnabled.
    static bool Look(CzvtDS1Analyser& p, int id) { return p.Control<CTvkBttn>(id).IsEnabledLook(); }
};

// Copies bytes instead of writing through a cast pointer, since offsets such as 150 and 154 are
// not multiples of four. A negative value is passed as its unsigned pattern: -12 becomes
// 0xFFFFFFF4 and is read back as -12.
static void Put32(BYTE* r, int offset, std::uint32_t value) {
    std::memcpy(r + offset, &value, 4);
}

// Checks the rule kept in each table row directly, without a page or data layer.
TEST(Ds1AnalyserRowsTest, WhenEachIndicatorApplies) {
    struct Case {
        int row;
        bool line;
        int framing;
        bool pattern;
        bool applies;
    };
    // Framing is 0 for unframed, 1 for SF and 2 for ESF. The pairs differ where a rule turns: LOF
    // fails with framing 0 and holds with 1, even without a line, while CRC-6 still fails with 1
    // and holds with 2. AIS applies with everything off.
    const Case cases[] = {
        {kLos, true, 0, true, true},          {kLos, false, 2, true, false},
        {kLof, true, 0, true, false},         {kLof, false, 1, true, true},
        {kCrc6, true, 1, true, false},        {kCrc6, true, 2, true, true},
        {kAis, false, 0, false, true},        {kBitError, true, 2, false, false},
        {kPatternLoss, false, 0, true, true}, {kBpv, false, 2, true, false},
        {kOof, false, 2, false, true},        {kFrequencyRow, false, 2, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowApplies(RowOf(c.row).applies, c.line, c.framing, c.pattern), c.applies)
            << c.row;
    }
}

// The records are in place before the page exists, so the first checks cover the opening draw and
// the later ones the redraw after a user change and after item 2.
TEST_F(Ds1AnalyserTest, RunningSfShowsValuesAndCrc6ComesWithEsf) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 1; });
    Push([](BYTE* r) {
        // A history flag lies 14 bytes after the current flag of the same indicator: LOS is byte 4
        // now and byte 18 as history.
        r[4 + 14] = 1;    // LOS history
        r[11] = 1;        // bit error now
        Put32(r, 56, 12); // bit error seconds
        // Shown with three rounded decimals: 12345678 is 1.2345678 E7 and reads 1.235 E7.
        Put32(r, 36, 12345678);
        const double rate = 2.5e-7;
        std::memcpy(r + 112, &rate, 8);
        // Pushed although SF has no CRC-6, so that the field must read n/a by the framing rule and
        // not for want of a value.
        Put32(r, 64, 7); // CRC-6 seconds
        Put32(r, 144, 1544000);
        Put32(r, 150, 25);
        Put32(r, 154, static_cast<std::uint32_t>(-12));
    });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(1278), "12");
    EXPECT_EQ(panel->GetDlgItemText(1238), "1.235 E7");
    EXPECT_EQ(panel->GetDlgItemText(1270), "2.5 E-7");
    EXPECT_EQ(panel->GetDlgItemText(1281), "n/a");
    EXPECT_FALSE(Look(*panel, 1378));
    EXPECT_FALSE(Look(*panel, 1343));
    EXPECT_EQ(panel->Control<CTvkBttn>(1353).GetValue(), 1);
    EXPECT_EQ(panel->Control<CTvkBttn>(1357).GetValue(), 1);
    EXPECT_EQ(panel->GetDlgItemText(IDC_FREQUENCY), "1544000");
    EXPECT_EQ(panel->GetDlgItemText(IDC_OFFSET_MAX), "25");
    EXPECT_EQ(panel->GetDlgItemText(IDC_OFFSET_MIN), "-12");
    // Chosen the way an operator would, so the page both sends the change and re-applies its own
    // rules; no item 1 is handed to it here.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_FRAMING, 2));
    // Bit 0x2 alone: a framing change from SF to ESF marks no other setting as changed.
    EXPECT_EQ(Cached().changedMask, 0x2u);
    EXPECT_EQ(Cached().framing, 2);
    EXPECT_TRUE(Look(*panel, 1378));
    EXPECT_TRUE(Look(*panel, 1343));
    // The 7 seconds come from the record pushed before the page was made; no new result was
    // needed.
    EXPECT_EQ(panel->GetDlgItemText(1281), "7");
    // LOS: the frequency reads n/a, the offsets stay.
    Push([](BYTE* r) {
        // The frequency is still filled in below, so n/a can only come from the LOS flag.
        r[4] = 1;
        Put32(r, 144, 1544000);
        Put32(r, 150, 25);
    });
    panel->OnTargetEvent(2, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(IDC_FREQUENCY), "n/a");
    EXPECT_EQ(panel->GetDlgItemText(IDC_OFFSET_MAX), "25");
}

// While a round-trip delay runs the page is greyed, but results and receiver settings that
// still arrive are drawn.
TEST_F(Ds1AnalyserTest, TheRoundTripDelayLockStillDrawsWhatArrives) {
    // Covers three arrivals during the lock in turn: a stopped test, a result and a setting.
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 1; });
    auto panel = Make();
    // Storing the delay state is not enough: the page greys itself when item 202 reaches it.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(panel->GetDlgItem(IDC_FRAMING)->IsWindowEnabled());
    // A stop during the lock dims the current LEDs and leaves the greyed fields greyed.
    SetTestCase(0, kDs1Line, 0);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(Look(*panel, 1353));
    EXPECT_FALSE(panel->GetDlgItem(1278)->IsWindowEnabled());
    Push([](BYTE* r) { Put32(r, 56, 34); }); // bit error seconds
    panel->OnTargetEvent(2, nullptr);
    // The field is still greyed here and yet takes the new text.
    EXPECT_EQ(panel->GetDlgItemText(1278), "34");
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 2; });
    panel->OnTargetEvent(1, nullptr);
    EXPECT_EQ(panel->Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 2);
}

// During the lock a settings item re-applies only the pattern rule, and the framing rule when
// the framing changed: the line and AIS rows stay greyed.
TEST_F(Ds1AnalyserTest, ASettingsItemDuringTheLockTouchesOnlyThePatternAndFramingRows) {
    // Five seconds fields are watched while two settings items arrive, the first with the framing
    // already shown and the second with a new one.
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 1; });
    auto panel = Make();
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    const auto enabled = [&](int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != 0; };
    // Stores the same framing again. As nothing differs from what the page shows, the framing rule
    // is not run, and LOF stays greyed although it applies to SF.
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 1; });
    panel->OnTargetEvent(1, nullptr);
    for (int seconds : {1257, 1258, 1261, 1259, 1275}) { // LOS, LOC, AIS, LOF, BPV
        EXPECT_FALSE(enabled(seconds)) << seconds;
    }
    EXPECT_TRUE(enabled(1278)); // bit error: the pattern rule
    // ESF differs from the SF on the page, so this time the framing rule runs and frees LOF and
    // CRC-6 in spite of the lock.
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 2; });
    panel->OnTargetEvent(1, nullptr);
    EXPECT_TRUE(enabled(1259)); // LOF: the framing rule with the new framing
    EXPECT_TRUE(enabled(1281)); // CRC-6 applies with ESF
    for (int seconds : {1257, 1261, 1275}) {
        EXPECT_FALSE(enabled(seconds)) << seconds;
    }
}

// A settings item during the lock leaves the receiver's controls greyed (pattern, Receive Live,
// Invert RX and fractional included, which its rules would enable): the operator cannot change
// the receiver under the measurement. The lock's end gives them back by the record.
TEST_F(Ds1AnalyserTest, ASettingsItemDuringTheLockKeepsTheReceiverControlsGreyed) {
    // The four controls are checked before, during and after the lock.
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 1; });
    auto panel = Make();
    const auto enabled = [&](int id) { return panel->GetDlgItem(id)->IsWindowEnabled() != 0; };
    const int receiver[] = {IDC_PATTERN, IDC_RECEIVE_LIVE, IDC_INVERT_RX, IDC_FRACTIONAL};
    for (int id : receiver) {
        // The starting point: all four are free without the lock, so a greyed one later is greyed
        // by the lock.
        EXPECT_TRUE(enabled(id)) << id;
    }
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.fractionalT1 = 0;
        g.setting8 = 0;
    });
    panel->OnTargetEvent(1, nullptr);
    // The new framing is drawn, which shows that the item was handled and not dropped.
    EXPECT_EQ(panel->Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 2);
    for (int id : receiver) {
        EXPECT_FALSE(enabled(id)) << id;
    }
    // Ending the delay needs item 202 as well; the page then applies the cached record, including
    // what arrived during the lock.
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    for (int id : receiver) {
        EXPECT_TRUE(enabled(id)) << id;
    }
}

// ESF is stored on purpose: with SF the CRC-6 LED 1378 would be dimmed by the framing, and the
// check would say nothing about the stopped test.
TEST_F(Ds1AnalyserTest, AStoppedTestDisablesEveryCurrentLed) {
    Own(0, kDs1Line, 0);
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 2; });
    auto panel = Make();
    for (int current : {1224, 1225, 1249, 1349, 1355, 1309, 1353, 1371, 1375, 1378, 1383, 1226}) {
        EXPECT_FALSE(Look(*panel, current)) << current;
    }
    // History LEDs keep their normal look, since what they recorded stays valid after the stop.
    for (int history : {1357, 1358, 1235, 1317, 1333, 1287, 1324, 1329, 1336, 1343, 1345}) {
        EXPECT_TRUE(Look(*panel, history)) << history;
    }
    // Starting the test again brings the current LEDs back through item 38, without a new results
    // record.
    SetTestCase(0, kDs1Line, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Look(*panel, 1355));
    EXPECT_TRUE(Look(*panel, 1378));
}

// Two reasons for n/a meet here: the missing line takes away fields such as LOS and BPV, and
// framing 0 takes away LOF and CRC-6.
TEST_F(Ds1AnalyserTest, ADs1InAnotherSignalHasNoLineIndicators) {
    Own(0, kDs1InSonet, 1);
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 0; });
    auto panel = Make();
    for (int field : {1257, 1258, 1275, 1237, 1268, 1259, 1255, 1290, 1281, 1284}) {
        EXPECT_EQ(panel->GetDlgItemText(field), "n/a") << field;
    }
    // Without a line these three show dashes, unlike the n/a that LOS puts in the frequency field.
    for (int field : {IDC_FREQUENCY, IDC_OFFSET_MIN, IDC_OFFSET_MAX}) {
        EXPECT_EQ(panel->GetDlgItemText(field), "------") << field;
    }
    EXPECT_FALSE(panel->GetDlgItem(IDC_LINE_CODING)->IsWindowEnabled());
    EXPECT_FALSE(panel->Control<CTvkStatic>(1095).IsEnabledLook());
    EXPECT_FALSE(panel->GetDlgItem(IDC_FRACTIONAL)->IsWindowEnabled());
}

// Runs the receiver's controls one after the other on a single page, then looks at how the page
// treats the items 1 that follow.
TEST_F(Ds1AnalyserTest, ReceiverActionsSendTheirWordsAndTheEchoIsSkippedOnce) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 1;
        g.fractionalT1 = 0;
    });
    auto panel = Make();
    CzvtDS1Analyser& p = *panel;
    // The act returns whether the input reached the control; word is the changedMask that the one
    // resulting set must carry.
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t word;
    };
    // The order matters, as each action starts from the state the last one left. Receive Live is
    // switched off again because it greys Invert RX. Fractional is switched on before unframed, so
    // that choosing unframed must also clear it: 0x8000 | 0x2 = 0x8002. Going back to ESF then
    // changes the framing only, 0x2.
    const Action actions[] = {
        {"line coding", [&] { return ui::test::SelectByUser(p, IDC_LINE_CODING, 1); }, 0x1},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 2); }, 0x4},
        {"receive live", [&] { return ClickAtPoint(p, IDC_RECEIVE_LIVE); }, 0x10000},
        {"receive live off", [&] { return ClickAtPoint(p, IDC_RECEIVE_LIVE); }, 0x10000},
        {"invert", [&] { return ClickAtPoint(p, IDC_INVERT_RX); }, 0x20000},
        {"fractional", [&] { return ClickAtPoint(p, IDC_FRACTIONAL); }, 0x8000},
        {"unframed", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 0); }, 0x8002},
        {"framed", [&] { return ui::test::SelectByUser(p, IDC_FRAMING, 2); }, 0x2},
    };
    for (const Action& a : actions) {
        notifications.Clear();
        ASSERT_TRUE(a.act()) << a.name;
        // Two changed fields still go out as one set, as the unframed case shows.
        EXPECT_EQ(Sets(), 1u) << a.name;
        EXPECT_EQ(Cached().changedMask, a.word) << a.name;
        // Reads false after every own set; in this state the page passes over the next item 1, as
        // the steps below show.
        EXPECT_FALSE(p.EchoArmed()) << a.name;
    }
    // Returning to a framed signal does not bring the cleared fractional setting back.
    EXPECT_EQ(Cached().fractionalT1, 0);
    // The generator page changes the framing: the first item 1 is the page's own echo.
    Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 1; });
    p.OnTargetEvent(1, nullptr);
    EXPECT_EQ(p.Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 2);
    // Eight sets leave one item to skip, not eight: the second item is drawn at once.
    p.OnTargetEvent(1, nullptr);
    EXPECT_EQ(p.Control<CCustomComboBox>(IDC_FRAMING).GetCurSel(), 1);
    // Receive live: bit error and pattern loss do not apply.
    ASSERT_TRUE(ClickAtPoint(p, IDC_RECEIVE_LIVE));
    EXPECT_EQ(p.GetDlgItemText(1278), "n/a");
    EXPECT_EQ(p.GetDlgItemText(1263), "n/a");
    EXPECT_FALSE(p.GetDlgItem(IDC_INVERT_RX)->IsWindowEnabled());
}

// Both pages work on one data layer. The generator is already open with ESF and fractional on, so
// its lists must change, not just open right.
TEST_F(Ds1AnalyserTest, AFramingChosenHereReachesTheGeneratorsLists) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 2;
        g.fractionalT1 = 1;
    });
    auto analyser = Make();
    CzvtDS1Generator generator(&host, &uds);
    generator.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::SelectByUser(*analyser, IDC_FRAMING, 0));
    // The data layer reports the record (item 1) to every page.
    generator.OnTargetEvent(1, nullptr);
    auto& types = generator.Control<CCustomComboBox>(ds1_generator::IDC_ERROR_TYPE);
    std::vector<std::string> items;
    for (int i = 0; i < types.GetCount(); ++i) {
        items.push_back(types.GetLBText(i));
    }
    // Unframed leaves three error types. The blank at the end of the last text is part of the
    // expected string.
    EXPECT_EQ(items, (std::vector<std::string>{"Bit Error", "BPV", "Bit Error + BPV "}));
    EXPECT_EQ(generator.Control<CCustomComboBox>(ds1_generator::IDC_FRAMING).GetCurSel(), 0);
    EXPECT_FALSE(generator.GetDlgItem(ds1_generator::IDC_FRACTIONAL)->IsWindowEnabled());
}

// Neither value can stand: unframed has no fractional mode, and pattern 13 is not in the page's
// list. Opening the page stores the correction.
TEST_F(Ds1AnalyserTest, AStoredFractionalOnUnframedOrAnUnlistedPatternIsCorrected) {
    Own(0, kDs1Line, 1);
    Change([](DS1_GENERATOR_CONFIG& g) {
        g.framing = 0;
        g.fractionalT1 = 1;
        g.testPattern = 13;
    });
    auto panel = Make();
    // 0x8000 for fractional and 0x4 for the pattern, together in one mask.
    EXPECT_EQ(Cached().changedMask, 0x8004u);
    EXPECT_EQ(Cached().fractionalT1, 0);
    EXPECT_EQ(Cached().testPattern, 0);
}

// Follows the page's delivery flag on channel 2 through a foreign detection, its own detection,
// the end of it and hiding the page.
TEST_F(Ds1AnalyserTest, ADetectionOfTheDs1PausesItem2) {
    Own(0, kDs1Line, 1);
    auto panel = Make();
    // Kept as a number, the form in which Callback compares the registered pages.
    const auto page = reinterpret_cast<std::uintptr_t>(panel.get());
    EXPECT_EQ(Callback(page), 1);
    PushDetection(0x400, 1); // a DS3 detection: not ours
    panel->OnTargetEvent(203, nullptr);
    EXPECT_EQ(Callback(page), 1);
    PushDetection(0x4000, 1);
    panel->OnTargetEvent(203, nullptr);
    EXPECT_EQ(Callback(page), 0);
    PushDetection(0x4000, 3);
    panel->OnTargetEvent(203, nullptr);
    EXPECT_EQ(Callback(page), 1);
    panel->ShowWindow(SW_HIDE);
    // Hiding stops delivery but keeps the registration: the answer is 0, not -1.
    EXPECT_EQ(Callback(page), 0);
}

// Owned by test index 1 rather than 0, so a command that left the index at zero would be noticed
// in the result.
TEST_F(Ds1AnalyserTest, CommandsCarryThePagesTest) {
    Own(1, kDs1Line, 1);
    auto panel = Make();
    // Drops whatever requests opening the page made, so that the counts of 1 belong to the two
    // clicks.
    requests.Clear();
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_RESET));
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_HISTORY_RESET));
    EXPECT_EQ(requests.Count(uds::Request::ResetDS1ResultsAPI), 1u);
    EXPECT_EQ(requests.Count(uds::Request::ResetDS1History2API), 1u);
    ASSERT_TRUE(ClickAtPoint(*panel, IDC_AUTO_DETECTION));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.mode, 0x4000u);
    EXPECT_EQ(result.test, 1u);
}

// The button is a user action: a page whose DS1 no test owns still starts the detection, for
// test index 255.
TEST_F(Ds1AnalyserTest, WithoutATestAutoDetectionStillStarts) {
    // Own is not called, so the page finds no test that owns its DS1.
    auto orphan = Make();
    EXPECT_FALSE(orphan->HasTest());
    ASSERT_TRUE(ClickAtPoint(*orphan, IDC_AUTO_DETECTION));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.mode, 0x4000u);
    EXPECT_EQ(result.test, 255u);
}

// Naming changes the signal's name in the title and language the wording, so all four combinations
// are tried.
TEST_F(Ds1AnalyserTest, TitlesHelpAndLayout) {
    struct Case {
        int naming;
        int language;
        const char* title;
    };
    const Case cases[] = {{0, 0, "DS1 Analyzer"},
                          {1, 0, "1.5M Analyzer"},
                          {0, 1, "Analyseur DS1"},
                          {1, 1, "Analyseur 1.5M"}};
    Own(0, kDs1Line, 1);
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        // Made anew for every case, after naming and language are set, so the texts are those of
        // the opening page.
        auto panel = Make();
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(panel->GetWindowContextHelpId(), 123u);
        // Half 1 is the upper and 2 the lower; the two have their own heights, and the layout must
        // fit both.
        for (BYTE half : {1, 2}) {
            panel->SetHalf(half);
            panel_test_support::ExpectTidyLayout(
                *panel, half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight,
                c.title);
        }
    }
    // Runs only when a directory for pictures is given. Language and naming are put back first, as
    // the loop ends on French with the second naming.
    if (!ui::test::ShotsDir().empty()) {
        g_nLanguage = 0;
        uds.SetNamingMode(0);
        Change([](DS1_GENERATOR_CONFIG& g) { g.framing = 2; });
        Push([](BYTE* r) {
            // The same indicator is set now and as history, 14 bytes apart; the next one is set as
            // history only, so the picture shows both states.
            r[9] = 1;
            r[9 + 14] = 1;
            r[12 + 14] = 1;
            Put32(r, 80, 4);
            Put32(r, 144, 1544003);
        });
        auto panel = Make();
        ui::test::SaveShot(panel->Widget(), "ds1-analyzer-running-alarms");
    }
}

} // namespace ds1_analyser_test
