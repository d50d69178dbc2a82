// The SONET/SDH analyzer panel on an offline data layer: every row read at its offsets, number
// formats, the BPV and VT rows by interface and payload, the started flag, the round-trip-delay
// lock, the channel-10 subscription, captions and help in both wordings.

#include "src/panels/sonet/SonetAnalyseDlg.h"

#include "src/panels/sonet/SonetInjectDlg.h"
#include "src/panels/sonet/SonetPOHTransmitDlg.h"
#include "src/panels/sonet/SonetPatternDlg.h"
#include "src/panels/sonet/SonetReceiveCmdDlg.h"
#include "src/panels/sonet/SonetTransmitCmdDlg.h"
#include "src/panels/sonet/SonetTransmitDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/panels/sonet/SonetAnalyseResource.h"
#include "tests/panels/sonet/SonetAnalysisTestSupport.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace sonet_analysis_page_test {

using namespace sonet_analyse;
using sonet_analysis_test_support::AnalyserRecord;

// Test types: type, payload word, interface kind.
constexpr DWORD kSts1Vt15 = 6; // STS-1, VT1.5: BPV and VT rows live
// With neither group live, this type serves the tests that need rows reading "n/a" and fields
// staying disabled.
constexpr DWORD kOc3Ds3 = 7;   // OC-3, DS3: neither
constexpr DWORD kOc3Vt15 = 8;  // OC-3, VT1.5
constexpr DWORD kSts1Vt2 = 28; // STS-1, VT2: RFI-V excluded
// From here on the types use the SDH wording. VC-11 has the RFI row as VT1.5 does, VC-12 leaves it
// out as VT2 does, and the bulk payload has no VT rows at all.
constexpr DWORD kStm1Vc12 = 88;
constexpr DWORD kStm1Vc11 = 90;
constexpr DWORD kStm1Bulk = 92;

class SonetAnalysisPageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    // With show false the panel is made but left hidden, so a test can look at its subscription
    // before the first show. The receive buffer belongs to the fixture's host, which outlives the
    // panel.
    std::unique_ptr<CzvtSonetAnalyseDlg> Make(bool show = true) {
        auto panel = std::make_unique<CzvtSonetAnalyseDlg>(&host, host.rx.data(), &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    static std::string Text(CzvtSonetAnalyseDlg& panel, int id) { return panel.GetDlgItemText(id); }
    static std::string Caption(CzvtSonetAnalyseDlg& panel, int id) {
        return panel.Control<CTvkStatic>(id).GetCaption();
    }
    // Indicators are buttons, and their value is the lamp: 1 lit, 0 dark.
    static long Pressed(CzvtSonetAnalyseDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).GetValue();
    }
    // Reads the drawn look, which is separate from the window's enabled state that Enabled reads:
    // a dimmed lamp may still be an enabled window. Whatever is not a button is taken as a static,
    // so the id must belong to one of the two.
    static bool Look(CzvtSonetAnalyseDlg& panel, int id) {
        CWnd* control = panel.GetDlgItem(id);
        if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
            return button->IsEnabledLook();
        }
        return panel.Control<CTvkStatic>(id).IsEnabledLook();
    }
    static bool Enabled(CzvtSonetAnalyseDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    // Finds the page in the client lists of channel 10 and gives its callback flag, 1 or 0, or -1
    // when it is not listed. The page comes as a number, so a test can still ask about a panel
    // that has been destroyed.
    int Subscription(std::uintptr_t page) {
        const UDSChannel& channel = uds.Channel(10);
        // Held for the whole walk, because clients and pages are linked lists and a change in the
        // middle would leave the loop on a stale entry.
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (reinterpret_cast<std::uintptr_t>(entry->page) == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }
};

// The rows as the record places them (current, history, seconds; count and rate for errors).
struct AlarmCase {
    int row;
    std::size_t current, history, seconds;
};
// Within a layer the history byte lies a fixed distance behind the current one: 5 for the section
// rows (LOS 5 and 10), 9 for the line rows and LOP-P (AIS-L 43 and 52), 8 for the other path rows
// (AIS-P 104 and 112) and 11 for the VT rows (AIS-V 161 and 172). Seconds are 32-bit words.
constexpr AlarmCase kAlarms[] = {
    {kLos, 5, 10, 18},         {kLof, 6, 11, 22},         {kSef, 4, 9, 14},
    {kAisL, 43, 52, 64},       {kRdiL, 44, 53, 68},       {kLocL, 50, 59, 92},
    {kAisP, 104, 112, 120},    {kLopP, 42, 51, 60},       {kLom, 111, 119, 148},
    {kRdiP, 105, 113, 124},    {kErdiPsd, 106, 114, 128}, {kErdiPcd, 107, 115, 132},
    {kErdiPpd, 108, 116, 136}, {kAisV, 161, 172, 183},    {kLopV, 160, 171, 179},
    {kRfiV, 163, 174, 191},    {kRdiV, 162, 173, 187},
};
struct ErrorCase {
    int row;
    std::size_t current, history, seconds, count, rate;
};
// A rate offset of 0 means that the row has no rate. B1, B2 and B3 have one, at 307, 315 and 323,
// eight bytes apart as doubles.
constexpr ErrorCase kErrors[] = {
    {kB1, 7, 12, 26, 34, 307},      {kBpv, 8, 13, 30, 38, 0},       {kB2, 48, 57, 84, 100, 315},
    {kReiL, 47, 56, 80, 96, 0},     {kB3, 110, 118, 144, 156, 323}, {kReiP, 109, 117, 140, 152, 0},
    {kBip2, 167, 178, 207, 227, 0}, {kReiV, 164, 175, 195, 223, 0},
};

TEST_F(SonetAnalysisPageTest, EveryRowReadsItsOwnOffsets) {
    // The one type here with BPV, VT and RFI-V rows all live; on another type some rows would read
    // "n/a" and their offsets would go untested.
    SetTestCase(0, kSts1Vt15, 1);
    auto panel = Make();
    // One row at a time lit with distinct numbers: a row reading a neighbour's bytes shows
    // another value or another indicator.
    for (const AlarmCase& c : kAlarms) {
        for (const bool history : {false, true}) {
            // A new record for each pass, so nothing from the row before stays lit.
            AnalyserRecord record;
            record.Byte(history ? c.history : c.current, 1);
            // The row number is part of the value, so row 3 must show 1003; a neighbour's seconds
            // would give another number.
            record.Word(c.seconds, 1000 + static_cast<std::uint32_t>(c.row));
            record.Push(uds);
            panel->OnTargetEvent(10, nullptr);
            // Each pass lights one of the two lamps and expects the other dark, which catches
            // current and history bytes that are swapped.
            EXPECT_EQ(Pressed(*panel, AlarmCurrent(c.row)), history ? 0 : 1) << c.row;
            EXPECT_EQ(Pressed(*panel, AlarmHistory(c.row)), history ? 1 : 0) << c.row;
            EXPECT_EQ(Text(*panel, AlarmSeconds(c.row)), std::to_string(1000 + c.row)) << c.row;
        }
    }
    for (const ErrorCase& c : kErrors) {
        AnalyserRecord record;
        record.Byte(c.current, 1);
        record.Word(c.seconds, 2000 + static_cast<std::uint32_t>(c.row));
        record.Word(c.count, 3000 + static_cast<std::uint32_t>(c.row));
        // Rows without a rate skip this, since writing at offset 0 would put a double over the
        // start of the record.
        if (c.rate != 0) {
            record.Real(c.rate, 2.5e-7);
        }
        record.Push(uds);
        panel->OnTargetEvent(10, nullptr);
        EXPECT_EQ(Pressed(*panel, ErrorCurrent(c.row)), 1) << c.row;
        EXPECT_EQ(Pressed(*panel, ErrorHistory(c.row)), 0) << c.row;
        EXPECT_EQ(Text(*panel, ErrorSeconds(c.row)), std::to_string(2000 + c.row)) << c.row;
        EXPECT_EQ(Text(*panel, ErrorCount(c.row)), std::to_string(3000 + c.row)) << c.row;
        if (c.rate != 0) {
            EXPECT_EQ(Text(*panel, ErrorRate(c.row)), "2.5 E-7") << c.row;
        }
        // Only the history byte is set this time, so the current lamp lit a moment ago must also
        // go out.
        AnalyserRecord history;
        history.Byte(c.history, 1);
        history.Push(uds);
        panel->OnTargetEvent(10, nullptr);
        EXPECT_EQ(Pressed(*panel, ErrorCurrent(c.row)), 0) << c.row;
        EXPECT_EQ(Pressed(*panel, ErrorHistory(c.row)), 1) << c.row;
    }
}

TEST_F(SonetAnalysisPageTest, NumberAndFrequencyFormats) {
    SetTestCase(0, kSts1Vt15, 1);
    auto panel = Make();
    AnalyserRecord record;
    // From 10,000,000 upwards a number is shown with three decimals and an exponent: 12345678
    // becomes 1.2345678 E7, rounded to "1.235 E7". The two B2 values lie on either side of that
    // limit, 9999999 in plain digits and 10000000 as "1.000 E7".
    record.Word(26, 12345678);   // B1 seconds
    // The top bit alone, one above the largest signed 32-bit number; the panel shows the word
    // "Overflow" instead of a figure.
    record.Word(34, 0x80000000); // B1 count: 2,147,483,648
    record.Word(84, 9999999);    // B2 seconds
    record.Word(100, 10000000);  // B2 count
    // A rate that is not a number has its own text, "Nan", and does not go through the exponent
    // format.
    record.Real(307, std::numeric_limits<double>::quiet_NaN());
    record.Real(315, 3.0);
    record.Long(267, 155520012);
    record.Long(277, 36);
    // Below the signed 32-bit minimum of -2147483648, so the minus sign and all the digits survive
    // only if the field is read and printed as 64 bits.
    record.Long(285, -4100000000LL);
    // The frequency takes the eight bytes from 267 to 274, and this byte right behind it lights
    // the current lamp of the frequency row.
    record.Byte(275, 1);
    record.Push(uds);
    panel->OnTargetEvent(10, nullptr);
    struct Row {
        int id;
        const char* text;
    };
    const Row rows[] = {
        {ErrorSeconds(kB1), "1.235 E7"}, {ErrorCount(kB1), "Overflow"},
        {ErrorSeconds(kB2), "9999999"},  {ErrorCount(kB2), "1.000 E7"},
        {ErrorRate(kB1), "Nan"},         {ErrorRate(kB2), "3.0 E0"},
        {IDC_FREQUENCY, "155520012"},    {IDC_OFFSET_MAX, "36"},
        {IDC_OFFSET_MIN, "-4100000000"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Text(*panel, row.id), row.text) << row.id;
    }
    EXPECT_EQ(Pressed(*panel, IDC_FREQUENCY_C), 1);
    EXPECT_EQ(Pressed(*panel, IDC_FREQUENCY_H), 0);
    // While LOS is current the received frequency reads "n/a"; the offsets keep their values.
    record.Byte(5, 1);
    // The same record goes out again with only the LOS byte added, so the change in the frequency
    // field can come from nothing else.
    record.Push(uds);
    panel->OnTargetEvent(10, nullptr);
    EXPECT_EQ(Text(*panel, IDC_FREQUENCY), "n/a");
    EXPECT_EQ(Text(*panel, IDC_OFFSET_MAX), "36");
    EXPECT_EQ(Text(*panel, IDC_OFFSET_MIN), "-4100000000");
}

TEST_F(SonetAnalysisPageTest, BpvRowOnlyOnTheElectrical51MbitInterfaces) {
    struct Case {
        DWORD type;
        bool live;
    };
    // The row is live on types 6 and 74 and on none of the other three, one of which is an SDH
    // type.
    const Case cases[] = {
        {kSts1Vt15, true}, {74, true}, {kOc3Ds3, false}, {16, false}, {kStm1Bulk, false}};
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        AnalyserRecord record;
        record.Byte(8, 1);
        record.Byte(13, 1);
        record.Word(30, 44);
        record.Word(38, 55);
        record.Push(uds);
        // Made after the push, so the first draw has to show the record without an event.
        auto panel = Make();
        EXPECT_EQ(panel->HasBpvRow(), c.live) << c.type;
        // The record carries 44 and 55 in both kinds of case. "n/a" therefore shows that the panel
        // ignores the bytes of a row that does not apply, and not that they were zero.
        EXPECT_EQ(Text(*panel, ErrorSeconds(kBpv)), c.live ? "44" : "n/a") << c.type;
        EXPECT_EQ(Text(*panel, ErrorCount(kBpv)), c.live ? "55" : "n/a") << c.type;
        EXPECT_EQ(Enabled(*panel, ErrorCount(kBpv)), c.live) << c.type;
        // The same holds for the lamps: both bytes are 1, yet they stay dark where the row does
        // not apply.
        EXPECT_EQ(Pressed(*panel, ErrorCurrent(kBpv)), c.live ? 1 : 0) << c.type;
        EXPECT_EQ(Pressed(*panel, ErrorHistory(kBpv)), c.live ? 1 : 0) << c.type;
        for (int id : {ErrorLabel(kBpv), ErrorHistory(kBpv), ErrorCurrent(kBpv)}) {
            EXPECT_EQ(Look(*panel, id), c.live) << c.type << " " << id;
        }
    }
}

TEST_F(SonetAnalysisPageTest, VtAndLomRowsFollowThePayloadWord) {
    struct Case {
        DWORD type;
        bool vt;
        bool rfi;
    };
    // LOM goes with the VT rows as a group, while RFI-V needs more: of the four types with VT rows
    // only the VT1.5 and VC-11 ones show it.
    const Case cases[] = {
        {kOc3Vt15, true, true},   {kStm1Vc11, true, true}, {kSts1Vt2, true, false},
        {kStm1Vc12, true, false}, {kOc3Ds3, false, false}, {kStm1Bulk, false, false},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        AnalyserRecord record;
        // Current bytes of LOM, AIS-V, LOP-V, RFI-V, RDI-V, BIP-2 and REI-V, in that order. All
        // are on in every case, so a dark lamp below is the panel's decision.
        for (std::size_t offset : {111u, 161u, 160u, 163u, 162u, 167u, 164u}) {
            record.Byte(offset, 1);
        }
        record.Word(148, 7);  // LOM seconds
        record.Word(183, 8);  // AIS-V seconds
        record.Word(191, 9);  // RFI-V seconds
        record.Word(223, 10); // REI-V count
        record.Push(uds);
        auto panel = Make();
        EXPECT_EQ(Text(*panel, AlarmSeconds(kLom)), c.vt ? "7" : "n/a") << c.type;
        EXPECT_EQ(Text(*panel, AlarmSeconds(kAisV)), c.vt ? "8" : "n/a") << c.type;
        EXPECT_EQ(Text(*panel, ErrorCount(kReiV)), c.vt ? "10" : "n/a") << c.type;
        EXPECT_EQ(Text(*panel, AlarmSeconds(kRfiV)), c.rfi ? "9" : "n/a") << c.type;
        // On the types without VT rows the LOM byte is still 1 in the record, but its lamp must
        // not light.
        EXPECT_EQ(Pressed(*panel, AlarmCurrent(kLom)), c.vt ? 1 : 0) << c.type;
        EXPECT_EQ(Pressed(*panel, AlarmCurrent(kRfiV)), c.rfi ? 1 : 0) << c.type;
        EXPECT_EQ(Pressed(*panel, ErrorCurrent(kBip2)), c.vt ? 1 : 0) << c.type;
        // Labels, both kinds of lamp and the fourth layer heading of each table have to dim
        // together; a heading left bright would stand over a dead block.
        for (int id : {AlarmLabel(kLom), AlarmLabel(kAisV), AlarmHistory(kLopV),
                       AlarmCurrent(kRdiV), ErrorLabel(kBip2), ErrorHistory(kReiV),
                       IDC_ALARM_LAYER_0 + 3, IDC_ERROR_LAYER_0 + 3}) {
            EXPECT_EQ(Look(*panel, id), c.vt) << c.type << " " << id;
        }
        for (int id : {AlarmLabel(kRfiV), AlarmHistory(kRfiV), AlarmCurrent(kRfiV)}) {
            EXPECT_EQ(Look(*panel, id), c.rfi) << c.type << " " << id;
        }
        // The number fields are checked by their window state, since they are disabled as windows
        // and not merely drawn dim.
        EXPECT_EQ(Enabled(*panel, AlarmSeconds(kRfiV)), c.rfi) << c.type;
        EXPECT_EQ(Enabled(*panel, ErrorSeconds(kBip2)), c.vt) << c.type;
        // The path rows other than LOM never depend on the payload.
        EXPECT_TRUE(Look(*panel, AlarmLabel(kAisP))) << c.type;
    }
}

TEST_F(SonetAnalysisPageTest, AStoppedTestDimsTheCurrentIndicatorsOnly) {
    SetTestCase(0, kOc3Vt15, 1);
    AnalyserRecord record;
    record.Byte(5, 1);   // LOS current
    record.Byte(10, 1);  // LOS history
    record.Byte(161, 1); // AIS-V current
    record.Push(uds);
    auto panel = Make();
    // Same type, started flag cleared. The panel learns of it only through item 38 on the next
    // line.
    SetTestCase(0, kOc3Vt15, 0);
    panel->OnTargetEvent(38, nullptr);
    // One lamp or more from each layer, among them some that were never lit: dimming goes by the
    // started flag and not by the value.
    for (int id : {AlarmCurrent(kLos), AlarmCurrent(kAisP), AlarmCurrent(kAisV), AlarmCurrent(kLom),
                   ErrorCurrent(kB1), ErrorCurrent(kReiP), ErrorCurrent(kBip2), IDC_FREQUENCY_C}) {
        EXPECT_FALSE(Look(*panel, id)) << id;
    }
    for (int id : {AlarmHistory(kLos), AlarmHistory(kAisP), AlarmHistory(kAisV), ErrorHistory(kB1),
                   IDC_FREQUENCY_H}) {
        EXPECT_TRUE(Look(*panel, id)) << id;
    }
    // Dimmed, they still show the record.
    EXPECT_EQ(Pressed(*panel, AlarmCurrent(kLos)), 1);
    EXPECT_EQ(Pressed(*panel, AlarmCurrent(kAisV)), 1);
    // Starting the test again must bring the look back on the same panel, without making a new
    // one.
    SetTestCase(0, kOc3Vt15, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Look(*panel, AlarmCurrent(kLos)));
    EXPECT_TRUE(Look(*panel, AlarmCurrent(kAisV)));
}

TEST_F(SonetAnalysisPageTest, TheLockFreezesNumbersAndResetsAndSubscriptionFollows) {
    SetTestCase(0, kOc3Ds3, 1);
    // Kept outside the block, so that the channel can be searched for the panel after it has been
    // destroyed.
    std::uintptr_t address = 0;
    {
        auto panel = Make(false);
        address = reinterpret_cast<std::uintptr_t>(panel.get());
        // Making the panel already lists it on the channel, but with its callback off. Showing
        // turns the callback on and hiding turns it off again.
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Subscription(address), 1);
        panel->ShowWindow(SW_HIDE);
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        AnalyserRecord record;
        // AIS-L current, with 3 seconds in the word at 64: the values that have to stay on the
        // screen through the lock.
        record.Byte(43, 1);
        record.Word(64, 3);
        record.Push(uds);
        panel->OnTargetEvent(10, nullptr);
        SetRoundTripDelay(0, 1);
        panel->OnTargetEvent(202, nullptr);
        // The panel is still visible here, so the lock by itself has to switch the callback off.
        EXPECT_EQ(Subscription(address), 0);
        // The lock disables the number fields and both reset buttons. The configuration button and
        // the lamps are left enabled, as the two checks after the loop require.
        for (int id : {AlarmSeconds(kAisL), ErrorCount(kB1), ErrorRate(kB3), IDC_FREQUENCY,
                       IDC_OFFSET_MIN, IDC_RESET, IDC_HISTORY_RESET}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        EXPECT_TRUE(Enabled(*panel, IDC_PANEL_CONFIG));
        EXPECT_TRUE(Enabled(*panel, AlarmCurrent(kAisL)));
        // Differs from the first record in both respects, 9 seconds and no current alarm, so
        // either one drawn too early would show.
        AnalyserRecord later;
        later.Word(64, 9);
        later.Push(uds);
        panel->OnTargetEvent(10, nullptr);
        // The item was delivered and the cache has moved on, yet the text stays at 3 and the lamp
        // stays lit until the lock is released.
        EXPECT_EQ(Text(*panel, AlarmSeconds(kAisL)), "3");
        EXPECT_EQ(Pressed(*panel, AlarmCurrent(kAisL)), 1);
        SetRoundTripDelay(0, 0);
        // Releasing does three things: it turns the callback back on, draws the record that came
        // in meanwhile, and enables the fields again.
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 1);
        EXPECT_EQ(Text(*panel, AlarmSeconds(kAisL)), "9");
        EXPECT_EQ(Pressed(*panel, AlarmCurrent(kAisL)), 0);
        // Released: the fields of rows that do not apply stay off.
        EXPECT_TRUE(Enabled(*panel, AlarmSeconds(kAisL)));
        // A release that simply enabled every field would fail here: with an OC-3 interface and a
        // DS3 payload, BPV and LOM must stay off.
        EXPECT_FALSE(Enabled(*panel, ErrorCount(kBpv)));
        EXPECT_FALSE(Enabled(*panel, AlarmSeconds(kLom)));
        EXPECT_EQ(Text(*panel, AlarmSeconds(kLom)), "n/a");
    }
    // -1 and not 0: the destructor has to take the page off the list, or the channel would keep a
    // pointer to a dead panel.
    EXPECT_EQ(Subscription(address), -1);
}

TEST_F(SonetAnalysisPageTest, WithoutATestThePanelStillSubscribesAndDraws) {
    // Clears the test assignment. The record pushed below is still kept by the data layer.
    SetTestCase(-1, 0, 0);
    AnalyserRecord record;
    record.Word(18, 77); // LOS seconds
    record.Byte(52, 1);  // AIS-L history
    record.Push(uds);
    auto panel = Make(false);
    const auto address = reinterpret_cast<std::uintptr_t>(panel.get());
    EXPECT_EQ(Subscription(address), 0);
    panel->ShowWindow(SW_SHOW);
    // Without a test the page is listed but its callback stays off even when shown. The values
    // checked next therefore come from the cached record, read by the panel itself.
    EXPECT_EQ(Subscription(address), 0);
    EXPECT_EQ(Text(*panel, AlarmSeconds(kLos)), "77");
    EXPECT_EQ(Pressed(*panel, AlarmHistory(kAisL)), 1);
    // With no SDH test set before it, the panel falls back on the SONET title.
    EXPECT_EQ(Caption(*panel, IDC_TITLE), "SONET Analyzer");
    // No test: item 38 and item 202 change nothing.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    // The delay is switched on, but without a test the panel does not lock, so its number fields
    // stay enabled.
    EXPECT_TRUE(Enabled(*panel, AlarmSeconds(kLos)));
    // The reset buttons answer offline without effect.
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RESET));
    ASSERT_TRUE(ui::test::Click(*panel, IDC_HISTORY_RESET));
    // Both clicks reached their buttons, yet no request of either kind was recorded.
    EXPECT_EQ(requests.Count(uds::Request::ResetSonetResultsAPI), 0u);
    EXPECT_EQ(requests.Count(uds::Request::ResetSonetHistoryAPI), 0u);
}

TEST_F(SonetAnalysisPageTest, CaptionsAreSetOnceInTheWordingOfTheTest) {
    struct Case {
        DWORD type;
        int language;
        const char* title;
        const char* sectionHead;
        const char* sef;
        const char* aisL;
        const char* lom;
        const char* rfiV;
        const char* bpv;
        const char* reiL;
        const char* seconds;
        const char* config;
    };
    // The wording follows two settings. The type chooses the SONET or SDH terms, such as SEF or
    // OOF and BPV or CV, and the language changes only the title, the seconds heading and the
    // configuration button. "Regenerator Section" stays as it is in French.
    const Case cases[] = {
        {kOc3Vt15, 0, "SONET Analyzer", "Section", "SEF", "AIS-L", "LOM", "RFI-V", "BPV", "REI-L",
         "Seconds", "Panel Config."},
        {kStm1Vc11, 0, "SDH Analyzer", "Regenerator Section", "OOF", "MS-AIS", "H4-LOM", "LP-RFI",
         "CV", "MS-REI", "Seconds", "Panel Config."},
        {kOc3Vt15, 1, "Analyseur SONET", "Section", "SEF", "AIS-L", "LOM", "RFI-V", "BPV", "REI-L",
         "Secondes", "Configuration"},
        {kStm1Vc11, 1, "Analyseur SDH", "Regenerator Section", "OOF", "MS-AIS", "H4-LOM", "LP-RFI",
         "CV", "MS-REI", "Secondes", "Configuration"},
    };
    for (const Case& c : cases) {
        // Set before the panel is made, because this is the only moment at which the captions are
        // chosen.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        // Run twice on the same panel; the text passed in tells in a failure message which of the
        // two runs it was.
        const auto check = [&](const char* when) {
            EXPECT_EQ(Caption(*panel, IDC_TITLE), c.title) << when;
            EXPECT_EQ(Caption(*panel, IDC_ALARM_LAYER_0), c.sectionHead) << when;
            EXPECT_EQ(Caption(*panel, IDC_ERROR_LAYER_0), c.sectionHead) << when;
            EXPECT_EQ(Caption(*panel, AlarmLabel(kSef)), c.sef) << when;
            EXPECT_EQ(Caption(*panel, AlarmLabel(kAisL)), c.aisL) << when;
            EXPECT_EQ(Caption(*panel, AlarmLabel(kLom)), c.lom) << when;
            EXPECT_EQ(Caption(*panel, AlarmLabel(kRfiV)), c.rfiV) << when;
            EXPECT_EQ(Caption(*panel, ErrorLabel(kBpv)), c.bpv) << when;
            EXPECT_EQ(Caption(*panel, ErrorLabel(kReiL)), c.reiL) << when;
            EXPECT_EQ(Caption(*panel, IDC_ALARM_SECONDS_HEAD), c.seconds) << when;
            EXPECT_EQ(panel->Control<CTvkBttn>(IDC_PANEL_CONFIG).GetCaption(), c.config) << when;
            // These two are the same in all four cases, so they are written here and not in the
            // table. The blank at the end of "Frequency " is part of the caption.
            EXPECT_EQ(Caption(*panel, IDC_ERROR_RATE_HEAD), "Rate") << when;
            EXPECT_EQ(Caption(*panel, IDC_FREQUENCY_LABEL), "Frequency ") << when;
        };
        check("created");
        // Another language later changes nothing until the sub-page makes a new panel.
        g_nLanguage = 1 - c.language;
        panel->ShowWindow(SW_HIDE);
        panel->ShowWindow(SW_SHOW);
        check("shown again");
    }
}

TEST_F(SonetAnalysisPageTest, HelpIdsInBothWordings) {
    struct Row {
        int id;
        DWORD k; // row number of the help table
    };
    // Numbers run over the alarm table first, 1 for the LOS history lamp and 68 for the RDI-V
    // seconds, then the error table from 69, the frequency row and the buttons. The rates come
    // last, from 119.
    const Row rows[] = {
        {AlarmHistory(kLos), 1},   {AlarmCurrent(kSef), 6},   {AlarmLabel(kLof), 8},
        {AlarmSeconds(kLocL), 24}, {AlarmHistory(kAisP), 25}, {AlarmSeconds(kErdiPpd), 52},
        {AlarmHistory(kAisV), 53}, {AlarmSeconds(kRdiV), 68}, {ErrorHistory(kB1), 69},
        {ErrorCount(kBpv), 76},    {ErrorSeconds(kBpv), 78},  {ErrorHistory(kB3), 79},
        {ErrorSeconds(kReiP), 88}, {ErrorLabel(kB2), 93},     {ErrorCount(kReiV), 106},
        {IDC_FREQUENCY_H, 109},    {IDC_FREQUENCY, 111},      {IDC_OFFSET_MAX, 113},
        {IDC_HISTORY_RESET, 114},  {IDC_RESET, 115},          {IDC_PANEL_CONFIG, 118},
        {ErrorRate(kB1), 119},     {ErrorRate(kB3), 121},
    };
    struct Wording {
        DWORD type;
        DWORD window;
        DWORD base;
    };
    // kOc3Ds3 leaves the BPV count disabled: a disabled field still gives its id.
    for (const Wording& w : {Wording{kOc3Ds3, 153, 0x28000}, Wording{kStm1Bulk, 99998, 0x5A000}}) {
        // The type alone selects the wording here, and with it both the window's own help id and
        // the base for the controls.
        SetTestCase(0, w.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), w.window);
        for (const Row& row : rows) {
            // An id is the base plus the row number: the LOS history lamp gives 0x28001 in the
            // SONET wording and 0x5A001 in the SDH one.
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, row.id)), w.base + row.k)
                << row.k;
        }
        RECT rect{};
        panel->GetWindowRect(&rect);
        // Three pixels in from the lower right corner there is no control, so the base comes back
        // with nothing added.
        EXPECT_EQ(panel->FindHelpId({rect.right - 3, rect.bottom - 3}), w.base);
        ASSERT_TRUE(ui::test::Click(*panel, IDC_PANEL_CONFIG));
        // The click goes to the host as a request for panel 6, the number under which the sub-page
        // makes this panel.
        EXPECT_EQ(host.requests.back().first, 6);
    }
}

TEST_F(SonetAnalysisPageTest, EnterAndEscapeLeaveThePanelShown) {
    SetTestCase(0, kOc3Ds3, 1);
    auto panel = Make();
    // A dialog normally ends on Enter or Escape. The panel is part of a sub-page, so closing it
    // this way would leave a hole in the page.
    ui::test::PressKey(*panel, VK_RETURN, IDC_RESET);
    ui::test::PressKey(*panel, VK_ESCAPE);
    EXPECT_TRUE(panel->HasVisibleStyle());
}

// The wording word keeps its SDH value when the SDH test is cleared: every page with an SDH window
// id takes it by the wording, with or without a test; the transport overhead transmit page sets
// its SDH id only once it has a test.
TEST_F(SonetAnalysisPageTest, AnSdhWordedPageWithoutATestTakesItsSdhWindowHelpId) {
    // First an SDH test, then none: the order leaves the SDH wording behind with no test assigned.
    SetTestCase(0, kStm1Bulk, 0);
    SetTestCase(-1, 0, 0);
    uds::ResourceOwnership table{};
    uds.GetResourceOwnership(table);
    // Makes sure of the starting point. Slot 8 at -1 means that no test is assigned, and slot 9
    // still holds the 2 left by the SDH type.
    ASSERT_EQ(table[8], -1);
    ASSERT_EQ(table[9], 2);
    struct Page {
        const char* what;
        // A function and not a finished panel, so that each page is made inside the loop, one at a
        // time, and destroyed before the next.
        std::function<std::unique_ptr<CWnd>()> make;
        DWORD window;
    };
    const Page pages[] = {
        {"analysis",
         [&] { return std::make_unique<CzvtSonetAnalyseDlg>(&host, host.rx.data(), &uds); }, 99998},
        {"injection", [&] { return std::make_unique<CzvtSonetInjectDlg>(&host, &uds); }, 99991},
        {"pattern", [&] { return std::make_unique<CzvtSonetPatternDlg>(&host, &uds); }, 99992},
        {"commands receive",
         [&] { return std::make_unique<CzvtSonetReceiveCmdDlg>(&host, host.rx.data(), &uds); },
         99994},
        {"commands transmit",
         [&] { return std::make_unique<CzvtSonetTransmitCmdDlg>(&host, host.tx.data(), &uds); },
         99994},
        {"path overhead transmit",
         [&] { return std::make_unique<CzvtSonetPOHTransmitDlg>(&host, &uds); }, 99993},
        {"transport overhead transmit",
         [&] { return std::make_unique<CzvtSonetTransmitDlg>(&host, host.tx.data(), &uds); }, 152},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.what);
        // The page is never shown, so the help id must already be set when the constructor
        // returns.
        const std::unique_ptr<CWnd> panel = page.make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), page.window);
    }
}

} // namespace sonet_analysis_page_test
