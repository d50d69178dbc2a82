// The tandem connection monitoring analyser panel on an offline data layer: row states from the
// availability bytes, values, indicators gated by the started flag, the received APId, the
// channel-213 subscription with the lock, the activation of the reset buttons and the help.

#include "src/panels/sonet/TCMAnalyserDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/panels/sonet/TcmAnalyserResource.h"
#include "tests/panels/sonet/SonetTcmTestSupport.h"

#include <cstring>
#include <memory>
#include <string>

namespace sonet_tcm_analyser_page_test {

namespace ids = tcm_rx;
using sonet_tcm_test_support::AlarmEntry;
using sonet_tcm_test_support::ErrorEntry;
using sonet_tcm_test_support::SetWord;
using sonet_tcm_test_support::Stats;

// Builds a result record byte by byte, stores it in the offline data layer and checks what the
// analyser panel makes of it. Ready stores the test case, the activation and the results before
// Make, since the panel draws from stored data when it is created and shown. Later changes are
// stored first and then announced by calling OnTargetEvent with the item number: 213 for results,
// 38 for the started flag, 202 for the lock, 32 or 94 for the activation. Rows are numbered from
// 1, and a control's id is its row's base plus an element offset.
constexpr DWORD kOc3Type = 8;
constexpr DWORD kStm1Type = 92;

// Every element of every row available (capability and enable bytes 0x1F).
Stats AllAvailable() {
    // Starts from zeros, so values and indicator bytes are clear and a test sets just what it
    // looks at.
    Stats record{};
    // An alarm row has three elements, hence 0x07: bit 0 current, bit 1 history, bit 2 seconds.
    // Byte 6 holds the capability bits and byte 7 the enable bits.
    for (int k = 1; k <= 4; ++k) {
        AlarmEntry(record, k)[6] = 0x07;
        AlarmEntry(record, k)[7] = 0x07;
    }
    // An error row adds bit 3 for the count and bit 4 for the rate, hence 0x1F, and keeps its
    // capability and enable bits at bytes 18 and 19.
    for (int k = 1; k <= 5; ++k) {
        ErrorEntry(record, k)[18] = 0x1F;
        ErrorEntry(record, k)[19] = 0x1F;
    }
    return record;
}

class SonetTcmAnalyserPageTest : public sonet_tcm_test_support::TcmPanelFixture {
protected:
    // The caller owns the panel and may destroy it early to check the unsubscription. Passing
    // false leaves it created but not shown.
    std::unique_ptr<CzvtTCMAnalyserDlg> Make(bool show = true) {
        auto panel = std::make_unique<CzvtTCMAnalyserDlg>(&host, &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    // The panel is made last, after everything it reads is stored, so no event is needed for the
    // first drawing.
    std::unique_ptr<CzvtTCMAnalyserDlg> Ready(const Stats& record, BYTE started = 1) {
        SetTestCase(0, kOc3Type, started);
        SetActivation(32, 1);
        PushStats(record);
        return Make();
    }
    static std::string Text(CzvtTCMAnalyserDlg& panel, int id) {
        return panel.Control<CTvkStatic>(id).GetCaption();
    }
    static bool Visible(CzvtTCMAnalyserDlg& panel, int id) {
        return panel.GetDlgItem(id)->HasVisibleStyle();
    }
    static bool Enabled(CzvtTCMAnalyserDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    // Tells whether the indicator is lit, which is separate from whether it is enabled: a disabled
    // indicator may hold either value.
    static bool LedLit(CzvtTCMAnalyserDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).GetValue() != 0;
    }
    static bool LedLook(CzvtTCMAnalyserDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).IsEnabledLook();
    }
};

TEST_F(SonetTcmAnalyserPageTest, ValuesIndicatorsAndFormats) {
    Stats record = AllAvailable();
    AlarmEntry(record, 3)[0] = 1; // TC-IAIS current
    AlarmEntry(record, 1)[1] = 1; // TC-RDI history
    // Seconds start at byte 2 in both kinds of row. In an error row the count follows at byte 6
    // and the rate, a double, at byte 10.
    SetWord(AlarmEntry(record, 2), 2, 42);
    BYTE* bip = ErrorEntry(record, 2);
    bip[0] = 1;
    SetWord(bip, 2, 3);
    // Large counts are shown with three decimals and an exponent: 12345678 is 1.2345678 x 10^7,
    // rounded to "1.235 E7".
    SetWord(bip, 6, 12345678);
    const double rate = 0.000123;
    // Copied as bytes because offset 10 gives no alignment for a double. 0.000123 is 1.23 x 10^-4,
    // shown with one decimal as "1.2 E-4".
    std::memcpy(bip + 10, &rate, sizeof rate);
    // A count of 0x80000000 is shown as "Overflow" and not as a number.
    SetWord(ErrorEntry(record, 5), 6, 0x80000000u);
    auto panel = Ready(record);
    EXPECT_TRUE(LedLit(*panel, ids::AlarmRow(3) + ids::kRowCurrent));
    EXPECT_FALSE(LedLit(*panel, ids::AlarmRow(3) + ids::kRowHistory));
    EXPECT_TRUE(LedLit(*panel, ids::AlarmRow(1) + ids::kRowHistory));
    EXPECT_EQ(Text(*panel, ids::AlarmRow(2) + ids::kRowSeconds), "42");
    EXPECT_EQ(Text(*panel, ids::ErrorRow(2) + ids::kRowSeconds), "3");
    EXPECT_EQ(Text(*panel, ids::ErrorRow(2) + ids::kRowCount), "1.235 E7");
    EXPECT_EQ(Text(*panel, ids::ErrorRow(2) + ids::kRowRate), "1.2 E-4");
    EXPECT_EQ(Text(*panel, ids::ErrorRow(5) + ids::kRowCount), "Overflow");
    EXPECT_TRUE(LedLit(*panel, ids::ErrorRow(2) + ids::kRowCurrent));
    // This rate was left at zero, which has no exponent of its own; it must still print as "0.0
    // E0".
    EXPECT_EQ(Text(*panel, ids::ErrorRow(1) + ids::kRowRate), "0.0 E0");
}

// Element state: twice the enable bit plus the capability bit.
TEST_F(SonetTcmAnalyserPageTest, AvailabilityGivesEachElementItsState) {
    struct Case {
        const char* name;
        BYTE capability;
        BYTE enable;
        bool fieldShown;
        bool fieldEnabled;
        const char* seconds;
        bool labelShown;
        bool labelEnabled;
    };
    // 0x04 is the bit of the seconds element. Capability alone gives 2 x 0 + 1 = 1, enable alone 2
    // x 1 + 0 = 2, both give 3, and neither gives 0. The other elements of the row stay at state
    // 0, so the label depends on the seconds here.
    const Case cases[] = {
        {"state 1: disabled with the value", 0x04, 0x00, true, false, "77", true, false},
        {"state 2: n/a", 0x00, 0x04, true, false, "n/a", true, false},
        {"state 3", 0x04, 0x04, true, true, "77", true, true},
        {"state 0: the whole row hidden", 0x00, 0x00, false, false, "", false, false},
    };
    for (const Case& c : cases) {
        // A fresh record per case leaves the other rows unavailable and carries nothing over from
        // the case before.
        Stats record{};
        ErrorEntry(record, 3)[18] = c.capability;
        ErrorEntry(record, 3)[19] = c.enable;
        SetWord(ErrorEntry(record, 3), 2, 77);
        AlarmEntry(record, 4)[6] = c.capability;
        AlarmEntry(record, 4)[7] = c.enable;
        SetWord(AlarmEntry(record, 4), 2, 77);
        auto panel = Ready(record);
        // Both kinds of row use the same element offsets for label, current indicator and seconds,
        // so one set of checks serves an error row and an alarm row.
        for (int row : {ids::ErrorRow(3), ids::AlarmRow(4)}) {
            const int seconds = row + ids::kRowSeconds;
            EXPECT_EQ(Visible(*panel, seconds), c.fieldShown) << c.name << " " << row;
            if (c.fieldShown) {
                EXPECT_EQ(Enabled(*panel, seconds), c.fieldEnabled) << c.name << " " << row;
                EXPECT_EQ(Text(*panel, seconds), c.seconds) << c.name << " " << row;
            }
            // The label stays while an element of its row has a state other than 0, and looks
            // enabled here in state 3 alone.
            EXPECT_EQ(Visible(*panel, row + ids::kRowLabel), c.labelShown) << c.name;
            if (c.labelShown) {
                EXPECT_EQ(panel->Control<CTvkStatic>(row + ids::kRowLabel).IsEnabledLook(),
                          c.labelEnabled)
                    << c.name;
            }
            // The indicators (bits 0 and 1) are clear: hidden.
            EXPECT_FALSE(Visible(*panel, row + ids::kRowCurrent)) << c.name;
        }
    }
}

TEST_F(SonetTcmAnalyserPageTest, TheSameAvailabilityLeavesTheRowStatesAlone) {
    Stats record = AllAvailable();
    auto panel = Ready(record);
    const int seconds = ids::AlarmRow(1) + ids::kRowSeconds;
    // Hiding the field by hand is the probe: if the panel applied the row states again, the field
    // would come back.
    panel->GetDlgItem(seconds)->ShowWindow(SW_HIDE);
    SetWord(AlarmEntry(record, 1), 2, 9);
    PushStats(record);
    panel->OnTargetEvent(213, nullptr);
    EXPECT_FALSE(Visible(*panel, seconds));
    // The value is still refreshed, even though the unchanged availability left the visibility
    // alone.
    EXPECT_EQ(Text(*panel, seconds), "9");
    // A change re-applies them.
    AlarmEntry(record, 1)[6] = 0x05;
    PushStats(record);
    panel->OnTargetEvent(213, nullptr);
    // The changed capability byte makes the panel apply the states again, which undoes the manual
    // hiding.
    EXPECT_TRUE(Visible(*panel, seconds));
    // 0x05 keeps bits 0 and 2 and drops bit 1. With the enable bits still 0x07, the history
    // element becomes 2 x 1 + 0 = 2 while the current element remains 2 x 1 + 1 = 3.
    EXPECT_EQ(panel->AlarmState(1, 1), 2);
    EXPECT_EQ(panel->AlarmState(1, 0), 3);
}

TEST_F(SonetTcmAnalyserPageTest, TheStartedFlagGatesTheCurrentIndicators) {
    Stats record = AllAvailable();
    // 0x17 is 0x1F without bit 3. The current indicator's own bit 0 is still set, yet it is
    // disabled below, because in an error row it also needs the count.
    ErrorEntry(record, 2)[18] = 0x17; // TC-BIP: no count
    auto panel = Ready(record);
    const int rdiCurrent = ids::AlarmRow(1) + ids::kRowCurrent;
    const int rdiHistory = ids::AlarmRow(1) + ids::kRowHistory;
    const int bipCurrent = ids::ErrorRow(2) + ids::kRowCurrent;
    const int iecCurrent = ids::ErrorRow(1) + ids::kRowCurrent;
    EXPECT_TRUE(Enabled(*panel, rdiCurrent));
    EXPECT_FALSE(Enabled(*panel, bipCurrent));
    SetTestCase(0, kOc3Type, 0);
    panel->OnTargetEvent(38, nullptr);
    // Stopping the test disables the current indicators. The history indicator stays enabled, as
    // it does not depend on the started flag.
    EXPECT_FALSE(Enabled(*panel, rdiCurrent));
    EXPECT_FALSE(Enabled(*panel, iecCurrent));
    EXPECT_TRUE(Enabled(*panel, rdiHistory));
    SetTestCase(0, kOc3Type, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Enabled(*panel, rdiCurrent));
    EXPECT_TRUE(Enabled(*panel, iecCurrent));
    EXPECT_FALSE(Enabled(*panel, bipCurrent)) << "TC-BIP's count is not available";
    // The count becomes available, but the test sends no item 213. Stopping and starting again is
    // enough, since item 38 checks the availability in the stored record.
    ErrorEntry(record, 2)[18] = 0x1F;
    PushStats(record);
    SetTestCase(0, kOc3Type, 0);
    panel->OnTargetEvent(38, nullptr);
    SetTestCase(0, kOc3Type, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Enabled(*panel, bipCurrent));
}

TEST_F(SonetTcmAnalyserPageTest, TheReceivedApId) {
    struct Case {
        bool available;
        int owner;
        const char* text;
    };
    // An owner of -1 means that no test is present. The text needs both a test and the capability
    // bit, so either one missing gives "n/a".
    const Case cases[] = {
        {true, 0, "<crc7>ABC<cr>..........."},
        {false, 0, "n/a"},
        {true, -1, "n/a"},
    };
    for (const Case& c : cases) {
        SetTestCase(c.owner, kOc3Type, 1);
        PushRx([&c](SONET_OVERHEAD_STRUCT& rx) {
            rx.capabilityMask = c.available ? 1u << 14 : 0;
            std::memset(rx.bytes310, 0, 16);
            // 0x5A is the letter Z, but in first position it is drawn as "<crc7>". Four copied
            // bytes and eleven zeros complete the sixteen: three letters, "<cr>" and eleven dots.
            rx.bytes310[0] = 0x5A;
            std::memcpy(rx.bytes310 + 1, "ABC\r", 4);
        });
        auto panel = Make();
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID), c.text) << c.owner << c.available;
        EXPECT_TRUE(Visible(*panel, ids::IDC_APID));
        // The enabled state follows the capability bit alone, so the case without a test shows
        // "n/a" in an enabled field.
        EXPECT_EQ(Enabled(*panel, ids::IDC_APID), c.available);
    }
}

TEST_F(SonetTcmAnalyserPageTest, TheSubscriptionRunsFromTheStartAndFollowsShowAndTheLock) {
    Stats record = AllAvailable();
    SetTestCase(0, kOc3Type, 1);
    SetActivation(32, 1);
    PushStats(record);
    auto panel = Make(false);
    EXPECT_EQ(Subscription(213, panel.get()), 1) << "on before the first show";
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(213, panel.get()), 1);
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    // The lock ends the subscription although the panel is still shown, and disables the fields as
    // well as the buttons, even where their availability is state 3.
    EXPECT_EQ(Subscription(213, panel.get()), 0);
    for (int id : {ids::IDC_RESET, ids::IDC_HISTORY_RESET, ids::IDC_APID,
                   ids::ErrorRow(1) + ids::kRowCount, ids::AlarmRow(2) + ids::kRowSeconds}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    // The results do not reach a locked page.
    SetWord(ErrorEntry(record, 1), 6, 55);
    PushStats(record);
    panel->OnTargetEvent(213, nullptr);
    // The stored count is already 55, but the locked panel keeps the 0 it drew earlier.
    EXPECT_EQ(Text(*panel, ids::ErrorRow(1) + ids::kRowCount), "0");
    // Showing the page turns the subscription on again, the lock holding.
    panel->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(213, panel.get()), 0);
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(213, panel.get()), 1);
    EXPECT_FALSE(Enabled(*panel, ids::IDC_RESET));
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(213, panel.get()), 1);
    EXPECT_TRUE(Enabled(*panel, ids::IDC_RESET));
    // Unlocking draws the stored results at once; no new item 213 is needed to bring up the 55.
    EXPECT_EQ(Text(*panel, ids::ErrorRow(1) + ids::kRowCount), "55");
    // Serves as a lookup key after the panel is gone and is not dereferenced. A result of -1 means
    // that no entry is left, unlike 0, which is an entry switched off.
    const CzvtTCMAnalyserDlg* gone = panel.get();
    panel.reset();
    EXPECT_EQ(Subscription(213, gone), -1);
}

TEST_F(SonetTcmAnalyserPageTest, ResetButtonsFollowTheActivation) {
    struct Case {
        int owner;
        DWORD type;
        DWORD mux;
        BYTE value;
        bool enabled;
    };
    // The activation item depends on the test type: 32 for type 8 and 94 for type 92. A nonzero
    // value enables the buttons, as 1 and 3 both show, but without a test they stay disabled
    // whatever the value.
    const Case cases[] = {
        {0, kOc3Type, 32, 1, true},   {0, kOc3Type, 32, 0, false},  {0, kStm1Type, 94, 3, true},
        {0, kStm1Type, 94, 0, false}, {-1, kOc3Type, 32, 1, false},
    };
    for (const Case& c : cases) {
        SetTestCase(c.owner, c.type, 1);
        SetActivation(c.mux, c.value);
        auto panel = Make();
        EXPECT_EQ(Enabled(*panel, ids::IDC_RESET), c.enabled) << c.type << "/" << int{c.value};
        EXPECT_EQ(Enabled(*panel, ids::IDC_HISTORY_RESET), c.enabled) << c.type;
        // A multiplex item recomputes from the test's own record.
        SetActivation(c.mux, c.value == 0 ? 1 : 0);
        // The value was just flipped between zero and nonzero, so the buttons must now be the
        // opposite of before. The case without a test is the exception and stays disabled.
        panel->OnTargetEvent(c.mux, nullptr);
        EXPECT_EQ(Enabled(*panel, ids::IDC_RESET), c.owner == 0 && !c.enabled) << c.type;
    }
}

// Without a test: no activation, no lock, "n/a" as APId, but the results are drawn.
TEST_F(SonetTcmAnalyserPageTest, WithoutATestTheResultsAreStillDrawn) {
    SetTestCase(-1, kOc3Type, 1);
    SetActivation(32, 1);
    Stats record = AllAvailable();
    SetWord(ErrorEntry(record, 4), 6, 321);
    PushStats(record);
    auto panel = Make();
    EXPECT_EQ(Text(*panel, ids::ErrorRow(4) + ids::kRowCount), "321");
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_APID), "n/a");
    EXPECT_FALSE(Enabled(*panel, ids::IDC_RESET));
    // This lock belongs to test 0. With no test on the panel it has no effect, which the count
    // moving from 321 to 322 confirms.
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    SetWord(ErrorEntry(record, 4), 6, 322);
    PushStats(record);
    panel->OnTargetEvent(213, nullptr);
    EXPECT_EQ(Text(*panel, ids::ErrorRow(4) + ids::kRowCount), "322");
}

TEST_F(SonetTcmAnalyserPageTest, AResultRecordOfSizeZeroChangesNothing) {
    SetTestCase(0, kOc3Type, 1);
    auto panel = Make();
    const int count = ids::ErrorRow(4) + ids::kRowCount;
    // A marker text the panel would not produce itself: if the results were drawn, the count would
    // replace it.
    panel->Control<CTvkStatic>(count).SetCaption("kept");
    Stats record = AllAvailable();
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 213, record.data(), record.size());
    panel->OnTargetEvent(213, nullptr);
    EXPECT_EQ(Text(*panel, count), "kept");
}

TEST_F(SonetTcmAnalyserPageTest, HelpByWordingWithTheOtherHalfShifted) {
    struct Case {
        DWORD type;
        DWORD alarms, rdi, viol, apId, indicator, value, reset, histR, none;
    };
    // The first four ids and the last depend on the wording and lie 13 higher for type 92, as in
    // 0x8E023 and 0x8E030. The indicator, value and reset ids are the same for both types.
    const Case cases[] = {
        {kOc3Type, 0x8E023, 0x8E026, 0x8E02E, 0x8E025, 0x87008, 0x87009, 0x8700A, 0x8700B, 0x8E022},
        {kStm1Type, 0x8E030, 0x8E033, 0x8E03B, 0x8E032, 0x87008, 0x87009, 0x8700A, 0x8700B,
         0x8E02F},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        PushStats(AllAvailable());
        auto panel = Make();
        const auto at = [&](int id) { return panel->FindHelpId(ui::test::CenterOf(*panel, id)); };
        EXPECT_EQ(at(ids::IDC_ALARMS_LABEL), c.alarms);
        EXPECT_EQ(at(ids::AlarmRow(1) + ids::kRowLabel), c.rdi);
        EXPECT_EQ(at(ids::ErrorRow(5) + ids::kRowLabel), c.viol);
        EXPECT_EQ(at(ids::IDC_APID), c.apId);
        // The label and its field lead to the same help topic.
        EXPECT_EQ(at(ids::IDC_APID_LABEL), c.apId);
        EXPECT_EQ(at(ids::ErrorRow(2) + ids::kRowCurrent), c.indicator);
        EXPECT_EQ(at(ids::ErrorRow(3) + ids::kRowRate), c.value);
        EXPECT_EQ(at(ids::IDC_ERRORS_HEAD_COUNT), c.value);
        EXPECT_EQ(at(ids::IDC_RESET), c.reset);
        EXPECT_EQ(at(ids::IDC_HISTORY_RESET), c.histR);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // Four pixels inside the bottom right corner there is no control, so the panel's general
        // id is returned.
        EXPECT_EQ(panel->FindHelpId({rect.right - 4, rect.bottom - 4}), c.none);
        POINT above = ui::test::CenterOf(*panel, ids::IDC_RESET);
        // A point 253 pixels higher lies in the other half and must resolve to the same button,
        // which shows that the lookup shifts such points by that distance.
        above.y -= 253;
        EXPECT_EQ(panel->FindHelpId(above), c.reset);
    }
}

} // namespace sonet_tcm_analyser_page_test
