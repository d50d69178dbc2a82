// The overhead commands receive panel on an offline data layer: the received bytes as texts in
// both switching modes and wordings, the pointer counts and indicators, the test's tributary and
// path signal label, the channel-6 subscription and the two reset buttons.

#include "src/panels/sonet/SonetReceiveCmdDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetReceiveCmdResource.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <memory>
#include <string>

namespace sonet_cmd_receive_page_test {

namespace ids = sonet_rx_cmd;

// Runs the real receive panel against a fake link and reads its controls back as a user would see
// them. A test stores the test case and a received record in the data layer first and then makes
// the panel, because the panel takes its first texts and enabled states from what is cached at
// that moment. Later changes reach it only when the test calls OnTargetEvent by hand: item 6 for
// the received record, 38 for the test case, 202 for the round-trip-delay lock. The payload passed
// is null, so the panel has to fetch the data from the data layer itself.
constexpr DWORD kTributaryType = 13; // OC-12 with VT1.5: a VT pointer column, C2 free
constexpr DWORD kBulkType = 7;       // OC-3 with DS3: no VT/TU column
constexpr DWORD kSdhType = 92;       // STM-1

class SonetCmdReceivePageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    // The caller owns the panel, but the panel gets raw pointers to the fixture's host, its
    // receive buffer and the data layer. Keep the result in a local of the test body so that it is
    // destroyed before those members. With `show` false it is built but stays hidden, which the
    // subscription test needs.
    std::unique_ptr<CzvtSonetReceiveCmdDlg> Make(bool show = true) {
        auto panel = std::make_unique<CzvtSonetReceiveCmdDlg>(&host, host.rx.data(), &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    static std::string Text(CzvtSonetReceiveCmdDlg& panel, int id) {
        return panel.GetDlgItemText(id);
    }
    static std::string Caption(CzvtSonetReceiveCmdDlg& panel, int id) {
        return panel.Control<CTvkStatic>(id).GetCaption();
    }
    static bool Enabled(CzvtSonetReceiveCmdDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    // The pointer indicators are button controls, so their state is the button value: 1 when lit,
    // 0 when not.
    static long Pressed(CzvtSonetReceiveCmdDlg& panel, int id) {
        return panel.Control<CTvkBttn>(id).GetValue();
    }
    // Entry 1 of the mode list is Ring; a new panel starts in Linear. A failed ASSERT here ends
    // only this helper, so the calling test goes on and then reports the linear texts.
    static void ChooseRing(CzvtSonetReceiveCmdDlg& panel) {
        ASSERT_TRUE(ui::test::SelectByUser(panel, ids::IDC_SWITCHING_MODE, 1));
    }
    // The callback state of the panel's entry on channel 6; -1 when there is none.
    int Subscription(std::uintptr_t page) {
        const UDSChannel& channel = uds.Channel(6);
        // The client list is shared with the data layer, so the lock is held for the whole walk
        // and released by whichever return is taken.
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                // Compared as integers, so a test can still ask about a panel that has been
                // destroyed without using a dead pointer.
                if (reinterpret_cast<std::uintptr_t>(entry->page) == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }
};

TEST_F(SonetCmdReceivePageTest, ApsBytesReadInLinearThenRingWithoutANewRecord) {
    SetTestCase(0, kTributaryType, 1);
    PushRx([](SONET_OVERHEAD_STRUCT& rx) {
        // K1 0xE1 is request 1110 with channel 1. K2 0x1D is 0001 1 101: protected channel 1, the
        // architecture bit set, operation mode 101.
        rx.k1 = 0xE1;
        rx.k2 = 0x1D;
    });
    auto panel = Make();
    struct Row {
        int field;
        const char* linear;
        const char* ring;
        int label;
        const char* linearLabel;
        const char* ringLabel;
    };
    // Each row holds one field and its label in both modes. Bit 3 of K2 changes meaning
    // completely, from "1:n" to "Long Path Request", while the request and operation mode labels
    // stay the same.
    const Row rows[] = {
        {ids::IDC_REQUEST, "Forced Switch (1110)", "Forced Switch (span) (1110)",
         ids::IDC_REQUEST_LABEL, "Request", "Request"},
        {ids::IDC_CHANNEL, "1", "1", ids::IDC_CHANNEL_LABEL, "Channel", "Destination Node ID"},
        {ids::IDC_PROTECTED_CHANNEL, "1", "1", ids::IDC_PROTECTED_CHANNEL_LABEL,
         "Protected Channel", "Source Node ID"},
        {ids::IDC_ARCHITECTURE, "1:n", "Long Path Request", ids::IDC_ARCHITECTURE_LABEL,
         "Architecture", "Bridge Request"},
        {ids::IDC_OPERATION_MODE, "Bidirectional (101)", "Future use (101)",
         ids::IDC_OPERATION_MODE_LABEL, "Operation Mode", "Operation Mode"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Text(*panel, row.field), row.linear);
        EXPECT_EQ(Caption(*panel, row.label), row.linearLabel);
    }
    // The record changes in the cache but no item arrives: Ring reads the bytes already held.
    PushRx([](SONET_OVERHEAD_STRUCT& rx) { rx.k1 = 0x00; });
    // If the mode change read the cache again, K1 would now be 0x00 and the destination node would
    // show "0" instead of the "1" expected below.
    ChooseRing(*panel);
    for (const Row& row : rows) {
        EXPECT_EQ(Text(*panel, row.field), row.ring);
        EXPECT_EQ(Caption(*panel, row.label), row.ringLabel);
    }
}

TEST_F(SonetCmdReceivePageTest, ReceivedTextsByModeAndWording) {
    struct Case {
        DWORD type;
        bool ring;
        BYTE k1, k2, s1, c2;
        const char* request;
        const char* channel;
        const char* mode;
        const char* s1Text;
        const char* c2Text;
    };
    // Nibble 0 and nibble 15 of K1 have names in Linear ("Null Channel", "Extra Traffic Channel")
    // but are plain node numbers in Ring. The test type picks the wording: mode 110 is "RDI-L" for
    // the OC-12 type and "MS-RDI" for STM-1. The texts are compared exactly, so the uneven spacing
    // and the trailing blank in some of them count.
    const Case cases[] = {
        {kTributaryType, false, 0x00, 0xF6, 0x0F, 0x02, "No Request (0000)", "Null Channel",
         "RDI-L (110)", "DON'T USE for Synchronization (1111)", "VT-Structured STS-1 SPE"},
        {kTributaryType, true, 0xC0, 0xF7, 0x01, 0xE2, "Signal Fail (span)(1100)", "0",
         "Line AIS (111)", "Stratum 1 Traceable (0001)", "STS-1 w/2 VTx PDs"},
        {kTributaryType, false, 0x1F, 0x00, 0x00, 0xFF, "Do Not Revert (0001)",
         "Extra Traffic Channel", "Future use (000)", "Synchronized - Traceability Unknown (0000)",
         "Not Defined"},
        {kTributaryType, true, 0x1F, 0x00, 0x00, 0x30, "Reverse Request (ring) (0001)", "15",
         "Idle (000)", "Synchronized - Traceability Unknown (0000)", "Not Defined"},
        {kSdhType, false, 0xE0, 0x06, 0x0B, 0x01, "Forced Switch (1110)", "Null Channel",
         "MS-RDI (110)", "Rec. G.813 (1011)", "Equipped - Non-specific "},
        {kSdhType, true, 0xE0, 0x07, 0x02, 0xCF, "Forced Switch (span) (1110)", "0", "MS-AIS (111)",
         "Rec. G.811 (0010)", "Mapping of HDLC/PPP Framed Signal (RFC 1619)"},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        PushRx([&c](SONET_OVERHEAD_STRUCT& rx) {
            rx.k1 = c.k1;
            rx.k2 = c.k2;
            rx.s1 = c.s1;
            rx.c2 = c.c2;
        });
        // A new panel for each case brings the mode back to Linear; a reused one would carry Ring
        // into the next linear row.
        auto panel = Make();
        if (c.ring) {
            ChooseRing(*panel);
        }
        EXPECT_EQ(Text(*panel, ids::IDC_REQUEST), c.request) << c.request;
        EXPECT_EQ(Text(*panel, ids::IDC_CHANNEL), c.channel) << c.request;
        EXPECT_EQ(Text(*panel, ids::IDC_OPERATION_MODE), c.mode) << c.request;
        EXPECT_EQ(Text(*panel, ids::IDC_SYNC_MESSAGE), c.s1Text) << c.request;
        EXPECT_EQ(Text(*panel, ids::IDC_SIGNAL_LABEL), c.c2Text) << c.request;
    }
}

TEST_F(SonetCmdReceivePageTest, CountsValuesAndIndicators) {
    SetTestCase(0, kTributaryType, 1);
    PushRx([](SONET_OVERHEAD_STRUCT& rx) {
        // Counts up to 9999999 are shown in full. From 10000000 on they change to a mantissa with
        // three rounded decimals, so 12345678 becomes "1.235 E7". A set top bit marks an overflow,
        // whatever the lower bits hold.
        rx.words109[0] = 12345678;   // STS/AU positive
        rx.words109[1] = 0x80000001; // STS/AU negative: top bit set
        rx.word306 = 522;
        rx.bytes117[0] = 1; // positive, current
        // Any nonzero byte lights the indicator: 5 is expected to read back as a button value of
        // 1.
        rx.bytes117[3] = 5; // negative, history
        rx.words129[0] = 9999999;
        rx.words129[1] = 10000000;
        rx.words129[2] = 77;
        // The two indicator arrays are ordered differently. Index 2 is the VT negative current
        // state here, but the STS positive history state in bytes117.
        rx.bytes141[2] = 1; // VT negative, current
        rx.bytes141[3] = 1; // VT positive, history
        rx.ssBits = 2;
        // The New Data Flag is the high nibble of H1: 0110 in 0x6F reads "Off", and 1001 in 0x90
        // further down reads "On". The low nibble plays no part in it.
        rx.transportOverhead[9] = 0x6F;
    });
    auto panel = Make();
    EXPECT_EQ(Text(*panel, ids::IDC_STS_POSITIVE), "1.235 E7");
    EXPECT_EQ(Text(*panel, ids::IDC_STS_NEGATIVE), "Overflow");
    EXPECT_EQ(Text(*panel, ids::IDC_STS_VALUE), "522");
    EXPECT_EQ(Text(*panel, ids::IDC_VT_POSITIVE), "9999999");
    EXPECT_EQ(Text(*panel, ids::IDC_VT_NEGATIVE), "1.000 E7");
    EXPECT_EQ(Text(*panel, ids::IDC_VT_VALUE), "77");
    EXPECT_EQ(Text(*panel, ids::IDC_SS_BITS), "10");
    EXPECT_EQ(Text(*panel, ids::IDC_STS_NEW_DATA_FLAG), "Off");
    // The unlit indicators are listed as well, so a byte routed to the neighbouring indicator
    // fails on both of them.
    const std::pair<int, long> indicators[] = {
        {ids::IDC_STS_POSITIVE_C, 1}, {ids::IDC_STS_NEGATIVE_C, 0}, {ids::IDC_STS_POSITIVE_H, 0},
        {ids::IDC_STS_NEGATIVE_H, 1}, {ids::IDC_VT_POSITIVE_C, 0},  {ids::IDC_VT_NEGATIVE_C, 1},
        {ids::IDC_VT_POSITIVE_H, 1},  {ids::IDC_VT_NEGATIVE_H, 0},
    };
    for (const auto& [id, pressed] : indicators) {
        EXPECT_EQ(Pressed(*panel, id), pressed) << id;
    }
    // An SS value above 3 leaves the text; item 6 redraws.
    PushRx([](SONET_OVERHEAD_STRUCT& rx) {
        rx.ssBits = 4;
        rx.words109[0] = 3;
        rx.transportOverhead[9] = 0x90;
    });
    panel->OnTargetEvent(6, nullptr);
    EXPECT_EQ(Text(*panel, ids::IDC_SS_BITS), "10");
    EXPECT_EQ(Text(*panel, ids::IDC_STS_POSITIVE), "3");
    EXPECT_EQ(Text(*panel, ids::IDC_STS_NEW_DATA_FLAG), "On");
}

TEST_F(SonetCmdReceivePageTest, TributaryAndC2LockFollowTheTestType) {
    struct Case {
        DWORD type;
        bool tributary;
        bool c2Locked;
    };
    // Types 8 and 29 carry a tributary and have a fixed path signal label; 13 has the tributary
    // but a free label. Types 88 to 90 are free here, although the transmit panel locks its label
    // list for them.
    const Case cases[] = {
        {8, true, true},    {29, true, true},   {13, true, false},  {kBulkType, false, false},
        {88, false, false}, {89, false, false}, {90, false, false}, {kSdhType, false, false},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        PushRx([](SONET_OVERHEAD_STRUCT& rx) {
            rx.c2 = 0x13;
            rx.words129[0] = 42;
            // This is the VT positive current byte. It is set for every type, so a panel without a
            // tributary has to ignore it and leave the indicator unlit.
            rx.bytes141[1] = 1;
        });
        auto panel = Make();
        EXPECT_EQ(panel->HasTributary(), c.tributary) << c.type;
        EXPECT_EQ(panel->IsC2Locked(), c.c2Locked) << c.type;
        EXPECT_EQ(Text(*panel, ids::IDC_SIGNAL_LABEL) == "n/a", c.c2Locked) << c.type;
        EXPECT_EQ(Enabled(*panel, ids::IDC_SIGNAL_LABEL), !c.c2Locked) << c.type;
        EXPECT_EQ(Text(*panel, ids::IDC_VT_POSITIVE), c.tributary ? "42" : "n/a") << c.type;
        // The pushed record does not set the pointer value, so only the presence or absence of
        // "n/a" is checked.
        EXPECT_EQ(Text(*panel, ids::IDC_VT_VALUE) == "n/a", !c.tributary) << c.type;
        for (int id : {ids::IDC_VT_POSITIVE_C, ids::IDC_VT_NEGATIVE_H, ids::IDC_VT_POSITIVE,
                       ids::IDC_VT_VALUE_LABEL}) {
            EXPECT_EQ(Enabled(*panel, id), c.tributary) << c.type << " " << id;
        }
        EXPECT_EQ(Pressed(*panel, ids::IDC_VT_POSITIVE_C), c.tributary ? 1 : 0) << c.type;
        // The lock lifted keeps the fixed states.
        SetRoundTripDelay(0, 1);
        // Writing the delay configuration changes only the data layer; item 202 makes the panel
        // look at it. The first call locks the controls and the second releases them.
        panel->OnTargetEvent(202, nullptr);
        SetRoundTripDelay(0, 0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Enabled(*panel, ids::IDC_SIGNAL_LABEL), !c.c2Locked) << c.type;
        EXPECT_EQ(Enabled(*panel, ids::IDC_VT_POSITIVE), c.tributary) << c.type;
        // The STS count has no fixed state, so finding it enabled proves that the release took
        // effect and that the two checks above are not just seeing a lock still in place.
        EXPECT_TRUE(Enabled(*panel, ids::IDC_STS_POSITIVE)) << c.type;
    }
}

TEST_F(SonetCmdReceivePageTest, AStoppedTestDisablesOnlyTheCurrentIndicators) {
    SetTestCase(0, kTributaryType, 1);
    PushRx([](SONET_OVERHEAD_STRUCT& rx) { rx.bytes117[2] = 1; });
    auto panel = Make();
    // The panel is made while the test runs, so the stop arrives as a change through item 38 and
    // not as its starting state.
    SetTestCase(0, kTributaryType, 0);
    panel->OnTargetEvent(38, nullptr);
    for (int id : {ids::IDC_STS_POSITIVE_C, ids::IDC_STS_NEGATIVE_C, ids::IDC_VT_POSITIVE_C,
                   ids::IDC_VT_NEGATIVE_C}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    for (int id : {ids::IDC_STS_POSITIVE_H, ids::IDC_STS_NEGATIVE_H, ids::IDC_VT_POSITIVE_H,
                   ids::IDC_VT_NEGATIVE_H}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    // The history indicator keeps its lit state over the stop as well as staying enabled.
    EXPECT_EQ(Pressed(*panel, ids::IDC_STS_POSITIVE_H), 1);
    SetTestCase(0, kTributaryType, 1);
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Enabled(*panel, ids::IDC_STS_POSITIVE_C));
}

TEST_F(SonetCmdReceivePageTest, SubscriptionOnChannel6FollowsShowHideLockAndDestruction) {
    SetTestCase(0, kTributaryType, 1);
    std::uintptr_t address = 0;
    {
        auto panel = Make(false);
        address = reinterpret_cast<std::uintptr_t>(panel.get());
        // A hidden panel is already registered on the channel, with its callback switched off; 0
        // means registered but silent, -1 would mean not registered.
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Subscription(address), 1);
        panel->ShowWindow(SW_HIDE);
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        SetRoundTripDelay(0, 1);
        panel->OnTargetEvent(202, nullptr);
        // The lock silences the subscription even though the panel is still shown, so both
        // visibility and lock decide the callback state.
        EXPECT_EQ(Subscription(address), 0);
        for (int id : {ids::IDC_SYNC_MESSAGE, ids::IDC_VT_NEW_DATA_FLAG, ids::IDC_SWITCHING_MODE,
                       ids::IDC_RESET, ids::IDC_HISTORY_RESET}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        // Locked: a new record is not drawn.
        PushRx([](SONET_OVERHEAD_STRUCT& rx) { rx.words109[0] = 64; });
        panel->OnTargetEvent(6, nullptr);
        EXPECT_NE(Text(*panel, ids::IDC_STS_POSITIVE), "64");
        SetRoundTripDelay(0, 0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 1);
        // No further item 6 is sent: the release itself redraws from the cached record and so
        // catches up on what came in during the lock.
        EXPECT_EQ(Text(*panel, ids::IDC_STS_POSITIVE), "64");
    }
    // Destruction has to remove the entry, not merely switch it off, or the channel would keep a
    // pointer to a dead page.
    EXPECT_EQ(Subscription(address), -1);
}

// Without a test the fields keep their initial texts, but "Reset" and "Hist R" still send their
// commands.
TEST_F(SonetCmdReceivePageTest, WithoutATestNothingIsDrawnButTheResetsAreSent) {
    SetTestCase(-1, 0, 0);
    // A record is present, so the empty count below comes from the missing test and not from
    // missing data.
    PushRx([](SONET_OVERHEAD_STRUCT& rx) { rx.words109[0] = 5; });
    auto panel = Make();
    EXPECT_EQ(Caption(*panel, ids::IDC_TITLE), "OH Commands RX");
    EXPECT_EQ(Caption(*panel, ids::IDC_POINTER_LABEL), "Pointer Adjustment");
    EXPECT_EQ(Text(*panel, ids::IDC_STS_POSITIVE), "");
    panel->OnTargetEvent(6, nullptr);
    EXPECT_EQ(Text(*panel, ids::IDC_STS_POSITIVE), "");
    EXPECT_TRUE(Enabled(*panel, ids::IDC_RESET));
    EXPECT_TRUE(Enabled(*panel, ids::IDC_HISTORY_RESET));
    EXPECT_TRUE(Enabled(*panel, ids::IDC_SWITCHING_MODE));
    link.online = true; // the resets now go to the request layer
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_RESET));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_HISTORY_RESET));
    EXPECT_EQ(requests.Count(uds::Request::TargetSonetCmd24API), 1u);
    EXPECT_EQ(requests.Count(uds::Request::TargetSonetCmd25API), 1u);
    // Back to offline before the panel goes out of scope, so its destruction runs under the same
    // conditions as in the other tests.
    link.online = false;
}

TEST_F(SonetCmdReceivePageTest, HelpIdsAndCaptionsInBothWordings) {
    struct Case {
        DWORD type;
        DWORD window;
        DWORD s1;
        DWORD vtValue;
        DWORD reset;
        DWORD hiddenFlag;
        DWORD none;
        const char* vtTitle;
    };
    // Both wordings use the same offsets on their own base: 0x4C000 + 0x1B and 0x61000 + 0x1B are
    // the two ids of the reset button.
    const Case cases[] = {
        {kTributaryType, 274, 0x4C001, 0x4C020, 0x4C01B, 0x4C008, 0x4C000, "VT"},
        {kSdhType, 99994, 0x61001, 0x61020, 0x6101B, 0x61008, 0x61000, "TU Pointer"},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_SYNC_MESSAGE)), c.s1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_VT_VALUE)), c.vtValue);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_STS_NEW_DATA_FLAG)),
                  c.hiddenFlag);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates. A point two pixels inside the bottom left corner
        // lies on no control, so the lookup falls back to the bare base id.
        EXPECT_EQ(panel->FindHelpId({rect.left + 2, rect.bottom - 2}), c.none);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_RESET)), c.reset);
        EXPECT_EQ(Caption(*panel, ids::IDC_VT_TITLE), c.vtTitle);
        EXPECT_EQ(Caption(*panel, ids::IDC_STS_POSITIVE_LABEL), "Positive Count");
        ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_PANEL_CONFIG));
        // The host records each configuration request as panel id and half; the receive panel asks
        // with 24, the transmit panel with 23.
        EXPECT_EQ(host.requests.back().first, 24);
    }
}

// Enter and Escape by convention mean OK and Cancel, which close a dialog. This panel is embedded
// in a page, so it has to survive both, with the focus on a list and without a named control.
TEST_F(SonetCmdReceivePageTest, EnterAndEscapeLeaveThePanelShown) {
    SetTestCase(0, kTributaryType, 1);
    auto panel = Make();
    ASSERT_TRUE(ui::test::FocusControl(*panel, ids::IDC_SWITCHING_MODE));
    ui::test::PressKey(*panel, VK_RETURN, ids::IDC_SWITCHING_MODE);
    ui::test::PressKey(*panel, VK_ESCAPE);
    EXPECT_TRUE(panel->HasVisibleStyle());
}

} // namespace sonet_cmd_receive_page_test
