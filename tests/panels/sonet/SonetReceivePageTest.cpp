// The transport overhead receive page on a sub-page of an offline data layer: the received bytes
// by timeslot, the decoded trace, the invalid overhead, the receive timeslot it sends, and its
// subscription to the receive channel.

#include "src/panels/sonet/SonetReceiveDlg.h"

#include "tests/panels/sonet/TransportOverheadTestSupport.h"

#include <cstring>

namespace sonet_receive_page_test {

using namespace panels::toh;
using namespace toh_test_support;
using Rx = CzvtSonetReceiveDlg;

// Drives the receive page through stored records. Open writes the test case, optionally edits the
// received record, and places the page, which draws what is already stored. From then on a test
// changes a record with StoreRx, SetTestCase or SetRoundTripDelay, calls Deliver to pass the
// change to the page, and reads the controls back. The order matters: a change made before Open is
// seen at creation, one made afterwards needs Deliver or a direct OnTargetEvent. Timeslots are
// zero-based throughout, so index 0 is Timeslot Number 1 on screen.
class SonetReceivePageTest : public OverheadPageFixture {
protected:
    // Panel 2 on the upper half after a test of `type` and a received record changed by
    // `change`.
    Rx& Open(DWORD type, const std::function<void(Record&)>& change = {}, BYTE started = 1) {
        SetTestCase(type, started);
        if (change) {
            StoreRx(change);
        }
        // Empties the queue of pending items, so a later Deliver reports just what the test itself
        // caused.
        items.Take();
        return Place<Rx>(Rx::kPageId);
    }
    // A valid received overhead with the trace on offer.
    static void Valid(Record& r) {
        // 0x104 is bit 2 plus bit 8. Bit 2 must be set in both masks for the overhead to count as
        // valid; without bit 8 (0x004) the trace reads "n/a".
        SetWord32(r, kCapabilityMask, 0x104);
        SetWord32(r, kEnableMask, 0x104);
    }
};

TEST_F(SonetReceivePageTest, ShowsTheReceivedBytesOfTheTimeslot) {
    const auto bytes = [](Record& r) {
        Valid(r);
        SetByte(r, kJ0Format, 2);
        // Makes the value name its own offset: "54" on screen means byte 4 was read, "71" means
        // byte 33 (0x71 - 0x50 = 0x21). A wrong mapping therefore shows which byte was taken
        // instead.
        for (std::size_t offset = 4; offset <= 33; ++offset) {
            r[offset] = static_cast<BYTE>(0x50 + offset);
        }
    };
    struct Case {
        WORD timeslot;
        Field field;
        const char* text;
        const char* label;
    };
    // A field can change both its byte and its label with the timeslot. K1 reads byte 31 on
    // timeslot 0 but byte 17, labelled "--", on timeslot 1; Z2 reads byte 29 on timeslots 0 and 2,
    // yet is labelled M1 on the latter.
    const Case cases[] = {
        {0, A1, "54", "A1"}, {0, B1, "57", "B1"}, {0, H3, "5F", "H3"}, {0, K1, "6F", "K1"},
        {0, K2, "70", "K2"}, {0, S1, "71", "S1"}, {0, Z2, "6D", "Z2"}, {1, K1, "61", "--"},
        {1, K2, "62", "--"}, {1, S1, "6C", "Z1"}, {1, J0, "56", "Z0"}, {2, Z2, "6D", "M1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kFields[c.field].label) + " at " + std::to_string(c.timeslot));
        Rx& page = Open(8, [&](Record& r) {
            bytes(r);
            SetWord16(r, kRxTimeslot, c.timeslot);
        });
        // Stops here on a mismatch, because the expectations below are chosen by this timeslot.
        ASSERT_EQ(page.CurrentTimeslot(), c.timeslot);
        EXPECT_EQ(Text(page, EditId(c.field)), c.text);
        EXPECT_EQ(Caption(page, LabelId(c.field)), c.label);
        EXPECT_EQ(Text(page, Rx::IDC_TRACE),
                  c.timeslot == 0 ? std::string(64, '.') : "Available only for Timeslot Number 1.");
    }
    Rx& page = Open(92, bytes); // SDH
    EXPECT_EQ(Caption(page, Rx::IDC_TITLE), "SOH RX");
    EXPECT_EQ(Caption(page, Rx::IDC_LINE_TITLE), "Multiplex Section");
    EXPECT_EQ(page.GetWindowContextHelpId(), 0U);
}

TEST_F(SonetReceivePageTest, DecodesTheReceivedTrace) {
    struct Case {
        const char* name;
        DWORD masks;
        BYTE format;
        std::vector<BYTE> trace;
        std::string text;
        bool enabled;
    };
    // The first byte of a 16-byte trace is drawn as "<crc7>" whatever its value, then come three
    // letters, two named control characters and ten dots for the zero bytes: 1 + 3 + 2 + 10 = 16.
    // Format 0 and a clear bit 8 both give "n/a" and a disabled field.
    const Case cases[] = {
        {"16-byte", 0x104, 1, {0x7F, 'A', 'B', 'C', 13, 10}, "<crc7>ABC<cr><lf>..........", true},
        {"64 zero bytes", 0x104, 2, {}, std::string(64, '.'), true},
        {"1-byte", 0x104, 0, {'A'}, "n/a", false},
        {"not on offer", 0x004, 2, {'A'}, "n/a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rx& page = Open(8, [&](Record& r) {
            SetWord32(r, kCapabilityMask, c.masks);
            SetWord32(r, kEnableMask, c.masks);
            SetByte(r, kJ0Format, c.format);
            // The whole 64-byte area is cleared first, as a case supplies six bytes at most and
            // the dots expected for the remainder depend on zeros.
            std::fill(r.begin() + kJ0Trace, r.begin() + kJ0Trace + 64, 0);
            std::copy(c.trace.begin(), c.trace.end(), r.begin() + kJ0Trace);
        });
        EXPECT_EQ(Text(page, Rx::IDC_TRACE), c.text);
        EXPECT_EQ(Enabled(page, Rx::IDC_TRACE), c.enabled);
    }
}

TEST_F(SonetReceivePageTest, InvalidOverheadShowsMarksInBothDisplayModes) {
    Rx& page = Open(8, [](Record& r) {
        SetWord32(r, kCapabilityMask, 0x104);
        SetWord32(r, kEnableMask, 0x100); // bit 2 only in the capability mask
        // A real value under the marks: it must stay hidden while the overhead is invalid and
        // reappear below as 00111100.
        r[8] = 0x3C;
    });
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary);
        if (binary) {
            EXPECT_TRUE(ui::test::Click(page, Rx::IDC_BINARY));
        }
        EXPECT_EQ(Text(page, Rx::IDC_TRACE), "Invalid due to error(s)");
        for (std::size_t f = 0; f < kFieldCount; ++f) {
            EXPECT_EQ(Text(page, EditId(f)), "!!") << kFields[f].label;
        }
    }
    // Valid again: the bytes, in binary.
    StoreRx([](Record& r) { SetWord32(r, kEnableMask, 0x104); });
    // The binary mode chosen while the overhead was invalid is still in force once valid bytes
    // arrive.
    Deliver();
    EXPECT_EQ(Text(page, EditId(E1)), "00111100");
    EXPECT_TRUE(ui::test::Click(page, Rx::IDC_HEX));
    EXPECT_EQ(Text(page, EditId(E1)), "3C");
    // Hex and binary exclude each other, so choosing one releases the other button.
    EXPECT_EQ(page.Control<CTvkBttn>(Rx::IDC_BINARY).GetValue(), 0);
}

TEST_F(SonetReceivePageTest, ATimeslotChoiceSendsTheTransmitRecordWithCodeOne) {
    // A recognisable byte in the transmit record, to prove that the choice edits the cached record
    // instead of sending a fresh one.
    StoreTx([](Record& r) { r[8] = 0x42; });
    Rx& page = Open(202);
    ASSERT_EQ(page.TimeslotCount(), 768);
    ASSERT_TRUE(ui::test::SelectByUser(page, Rx::IDC_TIMESLOT, 259)); // "260"
    const Record sent = CachedTx();
    EXPECT_EQ(Word16(sent, kRxTimeslot), 259);
    EXPECT_EQ(Word32(sent, kChangeCode), 1U);
    EXPECT_EQ(sent[8], 0x42); // the rest of the transmit record as cached
    // The page does not move on the user's choice alone. It keeps showing timeslot 0 until a
    // received record reports the new one.
    EXPECT_EQ(page.CurrentTimeslot(), 0);
    // The receive record brings the new timeslot.
    StoreRx([](Record& r) {
        Valid(r);
        SetWord16(r, kRxTimeslot, 259);
    });
    Deliver();
    EXPECT_EQ(page.CurrentTimeslot(), 259);
    EXPECT_EQ(Caption(page, LabelId(J0)), "--");
}

TEST_F(SonetReceivePageTest, TheStartingTimeslotIsTheTransmitRecordsReceiveChoice) {
    StoreTx([](Record& r) { SetWord16(r, kRxTimeslot, 2); });
    struct Case {
        DWORD type;
        int count;
        int selected;
    };
    // A stored choice of 2 fits the three timeslots of type 92. Type 4 has a single timeslot, so
    // the same choice is out of range and falls back to 0.
    for (const Case& c : {Case{92, 3, 2}, Case{4, 1, 0}}) {
        SCOPED_TRACE(c.type);
        SetTestCase(c.type);
        SubPage().CreateHalfPage(Rx::kPageId, 1); // not shown: no refresh yet
        // The cast to a reference throws if another kind of panel was created, which fails the
        // test at once.
        auto& page = dynamic_cast<Rx&>(*sub->UpperPanel());
        EXPECT_EQ(page.TimeslotCount(), c.count);
        EXPECT_EQ(page.CurrentTimeslot(), c.selected);
        EXPECT_EQ(page.Control<CCustomComboBox>(Rx::IDC_TIMESLOT).GetCurSel(), c.selected);
    }
}

TEST_F(SonetReceivePageTest, TheTimeslotComboFollowsTheStartedFlag) {
    Rx& page = Open(8, Valid, 0);
    EXPECT_FALSE(Enabled(page, Rx::IDC_TIMESLOT));
    StoreRx([](Record& r) { r[8] = 0x99; }); // not delivered: only the test case is
    // Drops the notice of the received record, leaving the test case item, 38, as the one thing to
    // deliver.
    items.Take();
    SetTestCase(8, 1);
    EXPECT_EQ(Deliver(), (std::vector<DWORD>{38}));
    EXPECT_TRUE(Enabled(page, Rx::IDC_TIMESLOT));
    // The new byte shows although its own item was dropped: item 38 makes the page read the
    // received record again.
    EXPECT_EQ(Text(page, EditId(E1)), "99");
    SetTestCase(8, 0);
    Deliver();
    EXPECT_FALSE(Enabled(page, Rx::IDC_TIMESLOT));
}

TEST_F(SonetReceivePageTest, SubscriptionFollowsShowHideLockAndTheDestructor) {
    SetTestCase(8);
    SubPage().CreateHalfPage(Rx::kPageId, 1);
    auto* page = dynamic_cast<Rx*>(sub->UpperPanel());
    ASSERT_NE(page, nullptr);
    // Kept as a plain address because it is looked up again after the page is destroyed; it must
    // not be dereferenced then.
    const void* key = page;
    EXPECT_EQ(Subscription(key), 0); // made off
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(key), 1);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(key), 0);
    page->ShowWindow(SW_SHOW);

    // Enabling the round trip delay locks the page: it unsubscribes although still shown, and its
    // controls go disabled.
    SetRoundTripDelay(0, 1);
    Deliver();
    EXPECT_EQ(Subscription(key), 0);
    EXPECT_FALSE(Enabled(*page, Rx::IDC_TIMESLOT));
    EXPECT_FALSE(Enabled(*page, EditId(E2)));
    EXPECT_FALSE(page->Control<CTvkBttn>(Rx::IDC_HEX).IsEnabledLook());
    StoreRx([](Record& r) { r[30] = 0xE2; });
    Deliver();
    // The byte stored during the lock does not reach the field. Unlocking subscribes again and
    // draws the stored record, so E2 appears without another received item.
    EXPECT_EQ(Text(*page, EditId(E2)), "00");
    SetRoundTripDelay(0, 0);
    Deliver();
    EXPECT_EQ(Subscription(key), 1);
    EXPECT_EQ(Text(*page, EditId(E2)), "E2");
    EXPECT_TRUE(Enabled(*page, Rx::IDC_TIMESLOT));

    SubPage().CreateHalfPage(0, 1); // replaced: the destructor unsubscribes
    EXPECT_EQ(Subscription(key), -1);
}

TEST_F(SonetReceivePageTest, AnUnreadableOrUnsetDelayRecordLeavesTheSubscriptionToTheShownFlag) {
    struct Case {
        const char* name;
        BYTE status;
    };
    for (const Case& c : {Case{"no answer", 2}, Case{"no delay control", 1}}) {
        SCOPED_TRACE(c.name);
        SetRoundTripDelay(0, 0);
        SetTestCase(8);
        Rx& page = Place<Rx>(Rx::kPageId);
        // This enable would lock the page if it were read from the cache, so an unlocked page
        // below shows that the cached value was not used.
        SetRoundTripDelay(0, 1); // offline: the record holds the enable
        link.online = true;
        // Connected, the read fails or answers a record whose first mask is 0.
        std::vector<BYTE> answer(30, 0);
        answer[22] = 1;
        requests.Script(uds::Request::GetFromTargetRoundTripDelayConfigAPI, c.status, answer);
        page.OnTargetEvent(202, nullptr);
        EXPECT_TRUE(page.IsPanelEnabled());
        EXPECT_EQ(Subscription(&page), 1);
        page.ShowWindow(SW_HIDE);
        // The same event on a hidden page must not turn the subscription back on.
        page.OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(&page), 0);
        // Back offline before the next pass, which prepares its records in the cache again.
        link.online = false;
    }
}

TEST_F(SonetReceivePageTest, WithoutATestOnlyTheCaptionsShow) {
    SetTestCase(0);
    Rx& page = Place<Rx>(Rx::kPageId);
    EXPECT_FALSE(page.HasTest());
    EXPECT_EQ(Caption(page, Rx::IDC_TITLE), "TOH RX");
    EXPECT_EQ(page.Control<CCustomComboBox>(Rx::IDC_TIMESLOT).GetCount(), 0);
    StoreRx([](Record& r) { r[8] = 0x5A; });
    Deliver();
    // Without a test the received byte is not drawn, so the field stays empty instead of showing
    // "5A".
    EXPECT_EQ(Text(page, EditId(E1)), "");
    EXPECT_EQ(Subscription(&page), 0);
}

} // namespace sonet_receive_page_test
