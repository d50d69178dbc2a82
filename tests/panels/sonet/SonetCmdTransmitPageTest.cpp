// The overhead commands transmit panel on an offline data layer: what each action writes into
// the transmit record, what the lists offer and select, and how the test case, the round-trip
// delay and a missing test change it.

#include "src/panels/sonet/SonetTransmitCmdDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/SonetTransmitCmdResource.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <memory>
#include <string>

namespace sonet_cmd_transmit_page_test {

namespace ids = sonet_tx_cmd;

// Drives the real transmit panel through user selections and clicks and checks the record that
// ends up in the data layer. An action changes its own fields, sets changeWord to the code of what
// changed and sends the whole record; CachedTx reads the result and TxSets counts the sends. The
// test case, the capability masks and the starting record are set before the panel is made, since
// its lists take their entries, selections and enabled states from them. Later changes are
// announced by hand through OnTargetEvent: item 5 for the transmit record, 38 for the test case,
// 202 for the lock.
constexpr DWORD kSonetType = 7; // OC-3, SONET, path signal label free
constexpr DWORD kSdhType = 92;  // STM-1, SDH

class SonetCmdTransmitPageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    std::unique_ptr<CzvtSonetTransmitCmdDlg> Make(bool show = true) {
        auto panel = std::make_unique<CzvtSonetTransmitCmdDlg>(&host, host.tx.data(), &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        // Clearing comes last, so TxSets counts only what the test's own actions send after this
        // point.
        notifications.Clear();
        return panel;
    }
    // Offers the pointer functions of `bits` (bit 10 + k) in both masks.
    void OfferPointerFunctions(DWORD bits) {
        // A function counts as offered only when its bit is in both masks. The masks are replaced,
        // not added to, so bit 6 for the SS list is lost unless `bits` contains it.
        ChangeTx([bits](SONET_OVERHEAD_STRUCT& tx) {
            tx.capabilityMask = bits;
            tx.capabilityMask2 = bits;
        });
    }
    static CCustomComboBox& Combo(CzvtSonetTransmitCmdDlg& panel, int id) {
        return panel.Control<CCustomComboBox>(id);
    }
    static bool SelectText(CzvtSonetTransmitCmdDlg& panel, int id, const std::string& text) {
        // The search covers the whole list. A text that is not offered gives -1 and the method
        // returns false without touching the list, so the caller's ASSERT_TRUE also checks that
        // the entry exists.
        const int index = Combo(panel, id).FindStringExact(-1, text);
        return index >= 0 && ui::test::SelectByUser(panel, id, index);
    }
    static std::string SelectedText(CzvtSonetTransmitCmdDlg& panel, int id) {
        CCustomComboBox& combo = Combo(panel, id);
        const int index = combo.GetCurSel();
        // No selection comes back as an empty string, and the list is never asked for the text of
        // entry -1.
        return index < 0 ? std::string() : combo.GetLBText(index);
    }
    static std::string Caption(CzvtSonetTransmitCmdDlg& panel, int id) {
        return panel.Control<CTvkStatic>(id).GetCaption();
    }
    static bool Enabled(CzvtSonetTransmitCmdDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
};

TEST_F(SonetCmdTransmitPageTest, SendApsWritesK1AndK2WithCode16) {
    SetTestCase(0, kSonetType, 1);
    auto panel = Make();
    ASSERT_TRUE(SelectText(*panel, ids::IDC_REQUEST, "Forced Switch (1110)"));
    ASSERT_TRUE(SelectText(*panel, ids::IDC_CHANNEL, "1"));
    ASSERT_TRUE(SelectText(*panel, ids::IDC_PROTECTED_CHANNEL, "1"));
    ASSERT_TRUE(SelectText(*panel, ids::IDC_ARCHITECTURE, "1:n"));
    ASSERT_TRUE(SelectText(*panel, ids::IDC_OPERATION_MODE, "Bidirectional (101)"));
    EXPECT_EQ(TxSets(), 0u); // the APS lists only feed the button
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_SEND_APS));
    // One send carries both bytes, so K1 and K2 change together.
    EXPECT_EQ(TxSets(), 1u);
    const SONET_OVERHEAD_STRUCT tx = CachedTx();
    // Request 1110 in the high nibble and channel 1 in the low one give 0xE1. K2 is protected
    // channel 1, the "1:n" bit 0x08 and mode 101: 0x10 + 0x08 + 0x05 = 0x1D.
    EXPECT_EQ(tx.k1, 0xE1);
    EXPECT_EQ(tx.k2, 0x1D);
    EXPECT_EQ(tx.changeWord, 16u);
}

// Each list that sends at once writes its field, keeps the other bits and sends its code.
TEST_F(SonetCmdTransmitPageTest, ImmediateListsSendTheirFieldAndCode) {
    SetTestCase(0, kSonetType, 1);
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) {
        // The high nibble does not belong to the synchronization message and has to survive: 0xA0
        // with message 0111 becomes 0xA7. Bit 6 in both masks enables the SS list.
        tx.s1 = 0xA0;
        tx.capabilityMask = 1u << 6;
        tx.capabilityMask2 = 1u << 6;
    });
    auto panel = Make();
    struct Case {
        int list;
        const char* text;
        DWORD code;
        BYTE s1, c2, ss;
    };
    // The rows build on each other: every one expects the values its predecessors sent, so their
    // order matters. The label for 28 payload defects is 0xE0 + 28 = 0xFC.
    const Case cases[] = {
        {ids::IDC_SYNC_MESSAGE, "Stratum 2 Traceable (0111)", 14, 0xA7, 0, 0},
        {ids::IDC_SIGNAL_LABEL, "STS-1 w/28 VTx PDs or Async or STS-Nc", 24, 0xA7, 0xFC, 0},
        {ids::IDC_SS_BITS, "10", 64, 0xA7, 0xFC, 2},
    };
    for (const Case& c : cases) {
        // Cleared on each pass, so the count of 1 belongs to this selection alone.
        notifications.Clear();
        ASSERT_TRUE(SelectText(*panel, c.list, c.text)) << c.text;
        EXPECT_EQ(TxSets(), 1u) << c.text;
        const SONET_OVERHEAD_STRUCT tx = CachedTx();
        EXPECT_EQ(tx.changeWord, c.code) << c.text;
        EXPECT_EQ(tx.s1, c.s1) << c.text;
        EXPECT_EQ(tx.c2, c.c2) << c.text;
        EXPECT_EQ(tx.ssBits, c.ss) << c.text;
    }
}

TEST_F(SonetCmdTransmitPageTest, StsSendWithOnlyCountAndDirectionLeavesH1) {
    SetTestCase(0, kSonetType, 1);
    // Bit 10 offers the STS count and direction only. The VT/TU send depends on bits 11 and 13 and
    // stays disabled.
    OfferPointerFunctions(1u << 10);
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { tx.transportOverhead[9] = 0x6A; });
    auto panel = Make();
    EXPECT_EQ(panel->PointerState(0), 3);
    EXPECT_TRUE(Enabled(*panel, ids::IDC_STS_SEND));
    EXPECT_FALSE(Enabled(*panel, ids::IDC_VT_SEND));
    ASSERT_TRUE(SelectText(*panel, ids::IDC_STS_COUNT, "3"));
    ASSERT_TRUE(SelectText(*panel, ids::IDC_STS_DIRECTION, "Negative"));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_STS_SEND));
    const SONET_OVERHEAD_STRUCT tx = CachedTx();
    EXPECT_EQ(tx.pointerCount, 3u);
    EXPECT_EQ(tx.pointerDirection, 1u);
    // The code sent is the capability bit of the function itself: 1 << 10 is 0x400.
    EXPECT_EQ(tx.changeWord, 0x400u);
    // The New Data Flag of the STS side is bit 12, which is not offered here, so H1 must go out
    // exactly as it was.
    EXPECT_EQ(tx.transportOverhead[9], 0x6A);
}

// The pointer sends by the functions on offer: the VT/TU send writes only its code (and H1 when
// its New Data Flag is offered); the value functions add their codes and the flag.
TEST_F(SonetCmdTransmitPageTest, PointerSendsByTheFunctionsOnOffer) {
    struct Case {
        DWORD bits;
        int button;
        DWORD code;
        BYTE h1;
    };
    // The code is the sum of the offered bits that belong to the pressed button: bits 11 and 13
    // give 0x800 + 0x2000 = 0x2800. H1 changes only when bit 12 or 13 is among them; its high
    // nibble then becomes 1001 and the low nibble A is kept, so 0x0A turns into 0x9A.
    const Case cases[] = {
        {1u << 11, ids::IDC_VT_SEND, 0x800, 0x0A},
        {(1u << 11) | (1u << 13), ids::IDC_VT_SEND, 0x2800, 0x9A},
        {1u << 13, ids::IDC_VT_SEND, 0x2000, 0x9A},
        {(1u << 10) | (1u << 12), ids::IDC_STS_SEND, 0x1400, 0x9A},
    };
    SetTestCase(0, kSonetType, 1);
    for (const Case& c : cases) {
        OfferPointerFunctions(c.bits);
        // The record outlives each pass, and an earlier send may have left 0x9A in H1, so the
        // starting values are written again before the next panel is made.
        ChangeTx([](SONET_OVERHEAD_STRUCT& tx) {
            tx.transportOverhead[9] = 0x0A; // New Data Flag "On" on the list
            tx.pointerCount = 2;
            tx.pointerDirection = 0;
        });
        auto panel = Make();
        ASSERT_TRUE(ui::test::Click(*panel, c.button)) << c.bits;
        const SONET_OVERHEAD_STRUCT tx = CachedTx();
        EXPECT_EQ(tx.changeWord, c.code) << c.bits;
        EXPECT_EQ(tx.transportOverhead[9], c.h1) << c.bits;
        // The STS send writes back the count and direction its lists took from the record, and the
        // VT/TU send leaves both alone, so the values are the same in all rows.
        EXPECT_EQ(tx.pointerCount, 2u) << c.bits;
        EXPECT_EQ(tx.pointerDirection, 0u) << c.bits;
    }
}

TEST_F(SonetCmdTransmitPageTest, NoPointerFunctionDisablesAndClearsEveryPointerList) {
    SetTestCase(0, kSonetType, 1);
    OfferPointerFunctions((1u << 10) | (1u << 11));
    // The first mask still holds bits 10 and 11. Clearing the second one alone has to be enough to
    // withdraw the functions.
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { tx.capabilityMask2 = 0; }); // one mask only
    auto panel = Make();
    EXPECT_FALSE(Enabled(*panel, ids::IDC_STS_SEND));
    EXPECT_FALSE(Enabled(*panel, ids::IDC_VT_SEND));
    for (int id : {ids::IDC_STS_COUNT, ids::IDC_STS_DIRECTION, ids::IDC_STS_VALUE,
                   ids::IDC_VT_COUNT, ids::IDC_VT_DIRECTION, ids::IDC_VT_VALUE}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
        // The lists are emptied of their selection as well as disabled, so no stale count or
        // direction stays on display.
        EXPECT_EQ(Combo(*panel, id).GetCurSel(), -1) << id;
    }
    EXPECT_FALSE(Enabled(*panel, ids::IDC_STS_COUNT_LABEL));
}

TEST_F(SonetCmdTransmitPageTest, RefreshSelectsFromTheRecordWithItsFallbacks) {
    SetTestCase(0, kSonetType, 1);
    OfferPointerFunctions((1u << 10) | (1u << 11));
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) {
        // K1 0xC3 is request 1100 on channel 3. K2 0x5E is 0101 1 110: protected channel 5, "1:n",
        // mode 110.
        tx.k1 = 0xC3;
        tx.k2 = 0x5E;
        tx.s1 = 0x0C;
        tx.c2 = 0x30; // no label names it
        tx.ssBits = 7;
        tx.pointerCount = 9; // not listed
        tx.pointerDirection = 0;
        tx.transportOverhead[9] = 0x60;
    });
    auto panel = Make();
    EXPECT_EQ(SelectedText(*panel, ids::IDC_REQUEST), "SF - Low Priority (1100)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_CHANNEL), "3");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_PROTECTED_CHANNEL), "5");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_ARCHITECTURE), "1:n");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_OPERATION_MODE), "RDI-L (110)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_SYNC_MESSAGE), "SONET Minimum Clock Traceable (1100)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_SIGNAL_LABEL), "Not Defined");
    // SS value 7 does not fit in two bits, so the list falls back to "00"; in the same way the
    // unlisted count 9 falls back to "1" below.
    EXPECT_EQ(SelectedText(*panel, ids::IDC_SS_BITS), "00");
    EXPECT_FALSE(Enabled(*panel, ids::IDC_SS_BITS)); // bit 6 not offered
    EXPECT_EQ(SelectedText(*panel, ids::IDC_STS_COUNT), "1");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_STS_DIRECTION), "Positive");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_VT_COUNT), "1");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_VT_DIRECTION), "Positive");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_STS_NEW_DATA_FLAG), "Off");
    // Item 5 brings a changed record.
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { tx.k1 = 0x81; });
    // Changing the cached record does not reach the panel by itself; item 5 makes it select again,
    // and 0x81 reads as request 1000 on channel 1.
    panel->OnTargetEvent(5, nullptr);
    EXPECT_EQ(SelectedText(*panel, ids::IDC_REQUEST), "Manual Switch (1000)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_CHANNEL), "1");
}

// The shared buffer starts zero-filled: the lists select from the cached record, not from it.
TEST_F(SonetCmdTransmitPageTest, InitialisationSelectsFromTheCachedRecord) {
    SetTestCase(0, kSonetType, 1);
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) {
        tx.k1 = 0xE2;
        tx.k2 = 0x4D;
        tx.ssBits = 3;
    });
    // The panel is never shown, so the selections checked here must come from its initialisation
    // and not from a refresh on showing.
    auto panel = Make(false);
    // Byte 31 of the shared buffer is K1. Finding 0xE2 there shows that the panel copied the
    // cached record over the zeros before filling its lists.
    EXPECT_EQ(host.tx[31], 0xE2);
    EXPECT_EQ(SelectedText(*panel, ids::IDC_REQUEST), "Forced Switch (1110)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_CHANNEL), "2");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_PROTECTED_CHANNEL), "4");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_ARCHITECTURE), "1:n");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_OPERATION_MODE), "Bidirectional (101)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_SS_BITS), "11");
}

TEST_F(SonetCmdTransmitPageTest, RingRelabelsAndRefillsWithoutSending) {
    SetTestCase(0, kSonetType, 1);
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) {
        // Request 1100 with nibble 15, and a K2 with node 0, bit 3 set and mode 110. Nibble 15 is
        // named in Linear and numbered in Ring, so the change of wording shows on an unchanged
        // byte.
        tx.k1 = 0xCF;
        tx.k2 = 0x0E;
    });
    auto panel = Make();
    EXPECT_EQ(Caption(*panel, ids::IDC_CHANNEL_LABEL), "Channel");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_CHANNEL), "Extra Traffic Channel");
    ASSERT_TRUE(SelectText(*panel, ids::IDC_SWITCHING_MODE, "Ring"));
    EXPECT_EQ(panel->SwitchingMode(), ApsSwitchingMode::Ring);
    EXPECT_EQ(Caption(*panel, ids::IDC_CHANNEL_LABEL), "Destination Node ID");
    EXPECT_EQ(Caption(*panel, ids::IDC_PROTECTED_CHANNEL_LABEL), "Source Node ID");
    EXPECT_EQ(Caption(*panel, ids::IDC_ARCHITECTURE_LABEL), "Bridge Request");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_REQUEST), "Signal Fail (span)(1100)");
    // The ring list has its own request codes: Exercise is 0011 here but 0100 in Linear. The
    // selection therefore has to be found again from K1 and cannot be carried over by position or
    // name.
    EXPECT_EQ(Combo(*panel, ids::IDC_REQUEST).GetLBText(3), "Exercise (ring) (0011)");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_CHANNEL), "15");
    EXPECT_EQ(Combo(*panel, ids::IDC_CHANNEL).GetLBText(0), "0");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_ARCHITECTURE), "Long Path Request");
    EXPECT_EQ(SelectedText(*panel, ids::IDC_OPERATION_MODE), "Line RDI (110)");
    // Refilling the lists selects entries from code. Those selections must not be taken for user
    // choices, or changing the mode would send the record.
    EXPECT_EQ(TxSets(), 0u);
}

// Test types whose path signal label is fixed leave the C2 list empty and disabled, also after
// the round-trip-delay lock is lifted.
TEST_F(SonetCmdTransmitPageTest, C2LockedForTheFixedLabelTestTypes) {
    struct Case {
        DWORD type;
        bool locked;
    };
    // Types 88 to 90 are locked here along with 8 and 29, while the receive panel still shows a
    // received label for them.
    const Case cases[] = {{8, true},  {29, true}, {88, true},  {89, true},
                          {90, true}, {7, false}, {13, false}, {92, false}};
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->IsC2Locked(), c.locked) << c.type;
        EXPECT_EQ(Combo(*panel, ids::IDC_SIGNAL_LABEL).GetCount() == 0, c.locked) << c.type;
        SetRoundTripDelay(0, 1);
        panel->OnTargetEvent(202, nullptr);
        // During the lock the label list is disabled for every type, so the difference between the
        // types has to come back when the lock is lifted.
        EXPECT_FALSE(Enabled(*panel, ids::IDC_SIGNAL_LABEL)) << c.type;
        SetRoundTripDelay(0, 0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Enabled(*panel, ids::IDC_SIGNAL_LABEL), !c.locked) << c.type;
        EXPECT_EQ(Enabled(*panel, ids::IDC_SIGNAL_LABEL_LABEL), !c.locked) << c.type;
        // A list with no fixed state is enabled again, which shows that the release took effect.
        EXPECT_TRUE(Enabled(*panel, ids::IDC_REQUEST)) << c.type;
    }
}

TEST_F(SonetCmdTransmitPageTest, AStoppedTestDisablesTheSendButtonsButNotTheLists) {
    SetTestCase(0, kSonetType, 0);
    OfferPointerFunctions((1u << 10) | (1u << 11));
    auto panel = Make();
    for (int id : {ids::IDC_SEND_APS, ids::IDC_STS_SEND, ids::IDC_VT_SEND}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    // Lists that send at once do not depend on the started flag; only the buttons do. The
    // selection still goes out with its usual code 14.
    ASSERT_TRUE(SelectText(*panel, ids::IDC_SYNC_MESSAGE, "Stratum 1 Traceable (0001)"));
    EXPECT_EQ(TxSets(), 1u);
    EXPECT_EQ(CachedTx().changeWord, 14u);
    // Started: rule (a) takes the change.
    SetTestCase(0, kSonetType, 1);
    // The started flag is read again on item 38, so the same panel gets its buttons back without
    // being made anew.
    panel->OnTargetEvent(38, nullptr);
    for (int id : {ids::IDC_SEND_APS, ids::IDC_STS_SEND, ids::IDC_VT_SEND}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
}

TEST_F(SonetCmdTransmitPageTest, LockDisablesEveryDataControlAndReleaseRedraws) {
    SetTestCase(0, kSonetType, 1);
    OfferPointerFunctions(1u << 10);
    auto panel = Make();
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    for (int id :
         {ids::IDC_SYNC_MESSAGE, ids::IDC_SS_BITS, ids::IDC_SWITCHING_MODE, ids::IDC_REQUEST,
          ids::IDC_STS_COUNT, ids::IDC_VT_NEW_DATA_FLAG, ids::IDC_SEND_APS, ids::IDC_STS_SEND}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { tx.k1 = 0x40; });
    panel->OnTargetEvent(5, nullptr);
    // The changed K1 is in the cache, but a locked panel ignores item 5 and keeps the text for the
    // earlier request 0000.
    EXPECT_EQ(SelectedText(*panel, ids::IDC_REQUEST), "No Request (0000)");
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    // Releasing the lock redraws without another item 5: 0x40 now reads as request 0100.
    EXPECT_EQ(SelectedText(*panel, ids::IDC_REQUEST), "Exercise (0100)");
    EXPECT_TRUE(Enabled(*panel, ids::IDC_STS_COUNT));
    // Only bit 10 is offered, so the release has to apply the masks again; enabling every control
    // at once would open the VT list too.
    EXPECT_FALSE(Enabled(*panel, ids::IDC_VT_COUNT)); // the masks again
    EXPECT_TRUE(Enabled(*panel, ids::IDC_SEND_APS));
}

// Without a test the page never refreshes and leaves the K1/K2 row names blank, but its lists
// and buttons stay usable and send the shared record as they do with a test.
TEST_F(SonetCmdTransmitPageTest, WithoutATestNothingIsDrawnButSelectionsAreSent) {
    SetTestCase(-1, 0, 0);
    ChangeTx([](SONET_OVERHEAD_STRUCT& tx) { tx.transportOverhead[9] = 0x6A; }); // flag "Off"
    auto panel = Make();
    EXPECT_FALSE(panel->HasTest());
    EXPECT_EQ(Caption(*panel, ids::IDC_TITLE), "OH Commands TX");
    EXPECT_EQ(Caption(*panel, ids::IDC_SYNC_MESSAGE_LABEL), "Sync. Messaging");
    // These names depend on the switching mode and are written by the refresh, which does not run
    // without a test. Choosing Ring further down therefore leaves them blank as well.
    EXPECT_EQ(Caption(*panel, ids::IDC_CHANNEL_LABEL), "");
    EXPECT_EQ(Caption(*panel, ids::IDC_PROTECTED_CHANNEL_LABEL), "");
    EXPECT_EQ(Caption(*panel, ids::IDC_ARCHITECTURE_LABEL), "");
    for (int id : {ids::IDC_SYNC_MESSAGE, ids::IDC_SIGNAL_LABEL, ids::IDC_SS_BITS, ids::IDC_REQUEST,
                   ids::IDC_SWITCHING_MODE, ids::IDC_SEND_APS}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    ASSERT_TRUE(SelectText(*panel, ids::IDC_SWITCHING_MODE, "Ring"));
    EXPECT_EQ(Caption(*panel, ids::IDC_CHANNEL_LABEL), "");
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_SS_BITS, 2));
    // Nothing is cleared between the steps, so the counts run on: 1 after the SS list, 2 after the
    // APS button, 3 after the pointer send. A first count of 1 also shows that choosing Ring sent
    // nothing.
    EXPECT_EQ(TxSets(), 1u);
    EXPECT_EQ(CachedTx().ssBits, 2);
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_SEND_APS));
    EXPECT_EQ(TxSets(), 2u);
    EXPECT_EQ(CachedTx().changeWord, 16u);
    // No refresh chose a New Data Flag: a pointer send keeps the flag H1 holds.
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_STS_SEND));
    EXPECT_EQ(TxSets(), 3u);
    EXPECT_EQ(CachedTx().transportOverhead[9], 0x6A);
}

// Enter and Escape would close an ordinary dialog as OK and Cancel. They are pressed here on a
// list, and Enter once more without a named control, and the embedded panel has to stay visible
// each time.
TEST_F(SonetCmdTransmitPageTest, EnterAndEscapeLeaveThePanelShown) {
    SetTestCase(0, kSonetType, 1);
    auto panel = Make();
    ASSERT_TRUE(ui::test::FocusControl(*panel, ids::IDC_REQUEST));
    ui::test::PressKey(*panel, VK_RETURN, ids::IDC_REQUEST);
    ui::test::PressKey(*panel, VK_ESCAPE, ids::IDC_REQUEST);
    ui::test::PressKey(*panel, VK_RETURN);
    EXPECT_TRUE(panel->HasVisibleStyle());
}

TEST_F(SonetCmdTransmitPageTest, HelpIdsAndPanelConfigInBothWordings) {
    struct Case {
        DWORD type;
        DWORD window;
        DWORD s1;
        DWORD ssLabel;
        DWORD hiddenValue;
        DWORD none;
        const char* title;
        const char* stsTitle;
    };
    // The SONET ids start at 0x4B000 and the SDH ids at 0x60000, with the same offset for the same
    // control: the SS label is base + 0x1B in both.
    const Case cases[] = {
        {kSonetType, 274, 0x4B001, 0x4B01B, 0x4B009, 0x4B000, "OH Commands TX", "STS"},
        {kSdhType, 99994, 0x60001, 0x6001B, 0x60009, 0x60000, "OH Commands TX", "AU Pointer"},
    };
    for (const Case& c : cases) {
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_SYNC_MESSAGE)), c.s1);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_SS_BITS_LABEL)), c.ssLabel);
        // The never-shown rows keep their ids.
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_STS_VALUE)), c.hiddenValue);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // The point just inside the bottom left corner, in screen coordinates, belongs to no
        // control and yields the base id itself.
        EXPECT_EQ(panel->FindHelpId({rect.left + 2, rect.bottom - 2}), c.none);
        EXPECT_EQ(Caption(*panel, ids::IDC_TITLE), c.title);
        EXPECT_EQ(Caption(*panel, ids::IDC_STS_TITLE), c.stsTitle);
        ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_PANEL_CONFIG));
        // The transmit panel identifies itself to the host with panel id 23, which keeps its
        // configuration request apart from the receive panel's 24.
        EXPECT_EQ(host.requests.back().first, 23);
    }
}

} // namespace sonet_cmd_transmit_page_test
