// The transport overhead transmit page on a sub-page of an offline data layer: what it shows for
// the cached record, what "Update Tx", the timeslot and "Default" write, and its rules by
// timeslot, interface and display mode.

#include "src/panels/sonet/SonetTransmitDlg.h"

#include "tests/panels/sonet/TransportOverheadTestSupport.h"

#include <cstring>

namespace sonet_transmit_page_test {

using namespace panels::toh;
using namespace toh_test_support;
using Tx = CzvtSonetTransmitDlg;

// Drives the transmit page through a fixture that holds a cached record, a queue of changed item
// numbers and the controls' state. Most tests set a test type, optionally patch the cached record,
// place the page, act on its controls, then read back either the control texts or the record the
// page stored. The page hears of a stored change only when item 5 reaches it, by Deliver or by a
// direct OnTargetEvent call, so a test must choose when that happens. Record offsets and timeslots
// are zero-based, while the timeslot list shows numbers from 1.
class SonetTransmitPageTest : public OverheadPageFixture {
protected:
    // Panel 1 on the upper half of the shown sub-page, after a test of `type` (Test 1, started)
    // and a cached record changed by `change`.
    Tx& Open(DWORD type, const std::function<void(Record&)>& change = {}) {
        // The test type comes first and the record change second, so the patch lands on the record
        // that belongs to this type. The page is placed last and therefore opens on the patched
        // bytes.
        SetTestCase(type);
        if (change) {
            StoreTx(change);
        }
        // Drops the item numbers queued by the setup above. It runs before the page is placed, so
        // a later check that the queue is empty also covers whatever the page does while opening.
        items.Take();
        return Place<Tx>(Tx::kPageId);
    }
    // The trace and the format choice on offer, the format in use and the timeslot.
    static void Trace(Record& r, BYTE format, const char* text, WORD timeslot) {
        // In the mask cases below, bit 0x100 governs the trace edit and bit 0x200 the format
        // choice. 0x300 offers both.
        SetWord32(r, kCapabilityMask, 0x300);
        SetWord32(r, kEnableMask, 0x300);
        SetByte(r, kJ0Format, format);
        // Copies the characters without a terminating zero, so the bytes after the text keep what
        // the record already held. An empty text leaves the trace area untouched.
        std::memcpy(r.data() + kJ0Trace, text, std::strlen(text));
        SetWord16(r, kTxTimeslot, timeslot);
    }
};

TEST_F(SonetTransmitPageTest, ShowsTheCachedBytesOfTimeslotOne) {
    Tx& page = Open(8, [](Record& r) {
        // Gives each byte a value that tells its own offset: byte 8 becomes A8 and byte 33 becomes
        // C1. An expected text below thus names the offset the field was read from, for example J0
        // "A6" is byte 6.
        for (std::size_t offset = 4; offset <= 33; ++offset) {
            r[offset] = static_cast<BYTE>(0xA0 + offset);
        }
    });
    struct Case {
        Field field;
        const char* text;
        bool enabled;
    };
    const Case cases[] = {
        {A1, "-----", false}, // OC-3: the target frames
        {A2, "-----", false}, {J0, "A6", true},  {B1, "-----", false},
        {E1, "A8", true},     {D3, "AC", true},  {H1, "-----", false},
        {B2, "-----", false}, {K1, "BF", false}, // timeslot 1 shows its own K1, K2, S1 (31, 32, 33)
        {K2, "C0", false},    {S1, "C1", false}, {D4, "B3", true},
        {D12, "BB", true},    {Z2, "BD", true},  {E2, "BE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kFields[c.field].label);
        EXPECT_EQ(Text(page, EditId(c.field)), c.text);
        EXPECT_EQ(Enabled(page, EditId(c.field)), c.enabled);
    }
    EXPECT_EQ(Caption(page, Tx::IDC_TITLE), "TOH TX");
    EXPECT_EQ(Caption(page, Tx::IDC_SECTION_TITLE), "Section");
    EXPECT_EQ(page.Control<CTvkBttn>(Tx::IDC_UPDATE_TX).GetCaption(), "Update Tx");
    EXPECT_EQ(page.TimeslotCount(), 3);
    EXPECT_EQ(page.GetWindowContextHelpId(), 152U);
}

// Of the four kinds only 7 lets A1 and A2 be edited. For the others the fields show dashes, and an
// update must keep the cached 0x11 and 0x22 instead of trying to store the dashes.
TEST_F(SonetTransmitPageTest, FramingBytesByInterfaceKind) {
    struct Case {
        DWORD type;
        int kind;
        bool editable;
    };
    const Case cases[] = {{8, 6, false}, {92, 12, false}, {173, 20, false}, {12, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Tx& page = Open(c.type, [](Record& r) {
            r[4] = 0x11;
            r[5] = 0x22;
        });
        ASSERT_EQ(page.InterfaceKind(), c.kind);
        EXPECT_EQ(page.IsA1Editable(), c.editable);
        EXPECT_EQ(Text(page, EditId(A1)), c.editable ? "11" : "-----");
        EXPECT_EQ(Enabled(page, EditId(A2)), c.editable);
        // Only A1 is typed over, so A2 staying 0x22 shows that an editable but unchanged field is
        // written back with its own value.
        if (c.editable) {
            page.SetDlgItemText(EditId(A1), "F6");
        }
        EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
        const Record sent = CachedTx();
        EXPECT_EQ(sent[4], c.editable ? 0xF6 : 0x11);
        EXPECT_EQ(sent[5], 0x22);
        // Change code 4 marks a whole-page update; a timeslot choice by the user sends 6 instead.
        EXPECT_EQ(Word32(sent, kChangeCode), 4U);
    }
}

TEST_F(SonetTransmitPageTest, ATimeslotChoiceIsSentAtOnceAndRelabelsWithTheItem) {
    Tx& page = Open(12); // OC-12: 12 timeslots from the multiplex record
    ASSERT_EQ(page.TimeslotCount(), 12);
    EXPECT_TRUE(page.IsHighRate());
    // Index 3 is timeslot number 4. The helper acts as the user does, with the selection notice
    // that makes the page send at once.
    ASSERT_TRUE(ui::test::SelectByUser(page, Tx::IDC_TIMESLOT, 3));
    const Record sent = CachedTx();
    EXPECT_EQ(Word32(sent, kChangeCode), 6U);
    EXPECT_EQ(Word16(sent, kTxTimeslot), 3);
    // Nothing changes on the page until item 5 arrives.
    EXPECT_EQ(page.CurrentTimeslot(), 0);
    EXPECT_EQ(Caption(page, LabelId(J0)), "J0");
    EXPECT_EQ(Deliver(), (std::vector<DWORD>{5}));
    EXPECT_EQ(page.CurrentTimeslot(), 3);
    EXPECT_EQ(Caption(page, LabelId(J0)), "Z0");
    // The "--" label does not lock the field: K1 has no name at this timeslot, yet its byte can
    // still be edited.
    EXPECT_EQ(Caption(page, LabelId(K1)), "--");
    EXPECT_TRUE(Enabled(page, EditId(K1)));
}

TEST_F(SonetTransmitPageTest, SevenHundredSixtyEightTimeslotsSendTheChosenIndex) {
    Tx& page = Open(202);
    ASSERT_EQ(page.TimeslotCount(), 768);
    auto& combo = page.Control<CCustomComboBox>(Tx::IDC_TIMESLOT);
    EXPECT_EQ(combo.GetLBText(767), "768");
    // With no notice the page does not send the choice by itself, so the update must pick the
    // index up from the list. 299 does not fit in one byte (it would be cut to 43), which checks
    // that the full 16-bit word is written.
    combo.SetCurSel(299); // "300", without a notice
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
    const Record sent = CachedTx();
    EXPECT_EQ(Word16(sent, kTxTimeslot), 299);
    EXPECT_EQ(Word32(sent, kChangeCode), 4U);
}

TEST_F(SonetTransmitPageTest, TheRefreshAfterItsOwnUpdateIsSkippedOnce) {
    Tx& page = Open(8);
    page.SetDlgItemText(EditId(E1), "AB");
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
    EXPECT_EQ(CachedTx()[8], 0xAB);
    // Takes the page's own item 5 off the queue so that the two events below can be raised by hand
    // and told apart.
    std::vector<DWORD> echo = items.Take();
    ASSERT_EQ(echo, (std::vector<DWORD>{5}));
    // The target changes E1 before the page hears of its own set.
    Record changed = CachedTx();
    changed[8] = 0x12;
    // The cache already holds 0x12 when the first event arrives. That event is used up as the echo
    // of the update and leaves "AB" on the page; the second one reads the cache and shows "12".
    Push(5, changed);
    page.OnTargetEvent(5, nullptr);
    EXPECT_EQ(Text(page, EditId(E1)), "AB");
    page.OnTargetEvent(5, nullptr);
    EXPECT_EQ(Text(page, EditId(E1)), "12");
}

// The trace edit needs its mask bit, timeslot 1 and a format other than 0. In these cases J0 is
// locked exactly when the trace is editable, since the trace then takes its place. With the trace
// bit clear, "n/a" wins over the timeslot message, as the second case shows.
TEST_F(SonetTransmitPageTest, TraceAndFormatControlsByMasksAndTimeslot) {
    struct Case {
        const char* name;
        DWORD masks;
        BYTE format;
        WORD timeslot;
        const char* trace;
        bool traceEnabled;
        bool formatEnabled;
        int formatItems;
        bool j0Enabled;
    };
    const Case cases[] = {
        {"no trace, timeslot 1", 0x200, 1, 0, "n/a", false, true, 3, true},
        {"no trace, timeslot 2", 0x000, 1, 1, "n/a", false, false, 3, true},
        {"timeslot 2", 0x300, 2, 1, "Available only for Timeslot Number 1", false, false, 0, true},
        {"1-byte", 0x300, 0, 0, "n/a", false, true, 3, true},
        {"16-byte", 0x300, 1, 0, "ABC", true, true, 3, false},
        {"64-byte, no format choice", 0x100, 2, 0, "ABC", true, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tx& page = Open(8, [&](Record& r) {
            Trace(r, c.format, "ABC", c.timeslot);
            // Must follow Trace, which sets both masks to 0x300. The enable mask is opened fully,
            // so the capability mask alone decides the outcome.
            SetWord32(r, kCapabilityMask, c.masks);
            SetWord32(r, kEnableMask, 0xFFFF);
        });
        EXPECT_EQ(Text(page, Tx::IDC_TRACE), c.trace);
        EXPECT_EQ(Enabled(page, Tx::IDC_TRACE), c.traceEnabled);
        EXPECT_EQ(Enabled(page, Tx::IDC_FORMAT), c.formatEnabled);
        EXPECT_EQ(page.Control<CCustomComboBox>(Tx::IDC_FORMAT).GetCount(), c.formatItems);
        EXPECT_EQ(Enabled(page, EditId(J0)), c.j0Enabled);
    }
}

TEST_F(SonetTransmitPageTest, TheFormatChoiceRedrawsTheTraceAndSendsNothing) {
    // The 20 characters fit format 2 but not format 1, so the switch to format 1 must cut the
    // shown text to its first 15, ending at "E".
    Tx& page = Open(8, [](Record& r) { Trace(r, 2, "0123456789ABCDEFGHIJ", 0); });
    EXPECT_EQ(Text(page, Tx::IDC_TRACE), "0123456789ABCDEFGHIJ");
    ASSERT_TRUE(ui::test::SelectByUser(page, Tx::IDC_FORMAT, 1));
    EXPECT_EQ(Text(page, Tx::IDC_TRACE), "0123456789ABCDE");
    EXPECT_FALSE(Enabled(page, EditId(J0)));
    ASSERT_TRUE(ui::test::SelectByUser(page, Tx::IDC_FORMAT, 0));
    EXPECT_EQ(Text(page, Tx::IDC_TRACE), "n/a");
    EXPECT_FALSE(Enabled(page, Tx::IDC_TRACE));
    EXPECT_TRUE(Enabled(page, EditId(J0)));
    EXPECT_TRUE(items.Take().empty());
    // The cached format is still 2: the choice lives in the page until "Update Tx" is clicked.
    EXPECT_EQ(CachedTx()[kJ0Format], 2);
}

TEST_F(SonetTransmitPageTest, TheTraceEditTakesFifteenOrSixtyTwoCharacters) {
    const std::string typed(70, 'x');
    struct Case {
        BYTE format;
        std::size_t kept;
    };
    // 70 characters exceed both limits, so the edit itself has to stop the typing at 15 for format
    // 1 and 62 for format 2.
    for (const Case& c : {Case{1, 15}, Case{2, 62}}) {
        SCOPED_TRACE(c.kept);
        Tx& page = Open(8, [&](Record& r) { Trace(r, c.format, "", 0); });
        ASSERT_TRUE(ui::test::TypeText(page, Tx::IDC_TRACE, typed));
        EXPECT_EQ(Text(page, Tx::IDC_TRACE), std::string(c.kept, 'x'));
        EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
        const Record sent = CachedTx();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + kJ0Trace), c.kept),
                  std::string(c.kept, 'x'));
        // The byte right after the kept text is zero, so the stored trace is terminated at offset
        // 15 or 62 of its area.
        EXPECT_EQ(sent[kJ0Trace + c.kept], 0);
    }
}

TEST_F(SonetTransmitPageTest, UpdateStoresTheTraceWithItsEscapes) {
    struct Case {
        const char* text;
        std::vector<BYTE> bytes;
    };
    // A backslash takes up to two hexadecimal digits and becomes one byte. In the first case 0D is
    // consumed and the following C stays a letter, although it is a hexadecimal digit too; in the
    // second a single F at the end of the text gives 0x0F.
    const Case cases[] = {
        {"AB\\0DC", {'A', 'B', 0x0D, 'C'}},
        {"AB\\F", {'A', 'B', 0x0F}},
        {"\\0D\\0A", {0x0D, 0x0A}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The old trace is longer than the new ones, so leftovers would show if the update did not
        // clear the rest of the area.
        Tx& page = Open(8, [](Record& r) { Trace(r, 2, "OLD TRACE TEXT", 0); });
        page.SetDlgItemText(Tx::IDC_TRACE, c.text);
        EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
        const Record sent = CachedTx();
        std::vector<BYTE> expected = c.bytes;
        // The whole 64-byte area is compared, with zeros expected after the new bytes.
        expected.resize(64, 0);
        EXPECT_EQ(std::vector<BYTE>(sent.begin() + kJ0Trace, sent.begin() + kJ0Trace + 64),
                  expected);
    }
}

// At timeslot 2 the trace edit holds a message instead of the trace, and an update must not store
// that message over "HELLO". K1 and S1 go to bytes 17 and 28 here, whereas timeslot 1 shows them
// from 31 and 33.
TEST_F(SonetTransmitPageTest, UpdateAtAnotherTimeslotKeepsTheTraceAndWritesKBytesApart) {
    Tx& page = Open(8, [](Record& r) {
        Trace(r, 2, "HELLO", 1);
        r[31] = 0x31;
    });
    ASSERT_EQ(page.CurrentTimeslot(), 1);
    page.SetDlgItemText(EditId(K1), "5A");
    page.SetDlgItemText(EditId(S1), "0F");
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
    const Record sent = CachedTx();
    EXPECT_EQ(sent[kJ0Format], 2);
    // The string is read up to the first zero byte, so this also shows that nothing was appended
    // to the trace.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent.data() + kJ0Trace)), "HELLO");
    EXPECT_EQ(sent[17], 0x5A);
    EXPECT_EQ(sent[28], 0x0F);
    EXPECT_EQ(sent[31], 0x31); // timeslot 1's K1 is never written here
    EXPECT_EQ(Word16(sent, kTxTimeslot), 1);
}

TEST_F(SonetTransmitPageTest, LabelsAndEnableRulesByTimeslot) {
    struct Case {
        const char* name;
        DWORD type;
        WORD timeslot;
        Field field;
        const char* label;
        bool enabled;
    };
    // Label and enable state follow separate rules, so both are listed. M1 sits at index 2 for
    // OC-3 and STM-1, where it is locked, but at index 6 for OC-12, where it is not. Z0 reaches
    // index 3 on STM-1 and turns to "--" at index 4.
    const Case cases[] = {
        {"OC-3 ts 1 J0", 8, 0, J0, "J0", true},
        {"OC-3 ts 1 S1", 8, 0, S1, "S1", false},
        {"OC-3 ts 1 Z2", 8, 0, Z2, "Z2", true},
        {"OC-3 ts 1 B1", 8, 0, B1, "B1", false},
        {"OC-3 ts 2 J0", 8, 1, J0, "Z0", true},
        {"OC-3 ts 2 S1", 8, 1, S1, "Z1", true},
        {"OC-3 ts 2 E2", 8, 1, E2, "--", true},
        {"OC-3 ts 2 B2", 8, 1, B2, "B2", false},
        {"OC-3 ts 3 Z2", 8, 2, Z2, "M1", false},
        {"STM-1 ts 4 J0", 92, 3, J0, "Z0", true},
        {"STM-1 ts 5 J0", 92, 4, J0, "--", true},
        {"STM-1 ts 5 S1", 92, 4, S1, "--", true},
        {"STM-1 ts 5 Z2", 92, 4, Z2, "--", true},
        {"STM-1 ts 3 Z2", 92, 2, Z2, "M1", false},
        {"STS-1 ts 1 Z2", 4, 0, Z2, "M0", true},
        {"STM-0 ts 1 Z2", 74, 0, Z2, "M1", true},
        {"STM-1 ts 1 Z2", 92, 0, Z2, "--", true},
        {"OC-12 ts 7 Z2", 12, 6, Z2, "M1", true}, // high rate: M1 stays editable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tx& page = Open(c.type, [&](Record& r) { SetWord16(r, kTxTimeslot, c.timeslot); });
        // Open has emptied the item queue, so the event is raised directly here.
        if (page.CurrentTimeslot() != c.timeslot) {
            // A multiplexed rate starts from its multiplex record; the cached record follows.
            page.OnTargetEvent(5, nullptr);
        }
        ASSERT_EQ(page.CurrentTimeslot(), c.timeslot);
        EXPECT_EQ(Caption(page, LabelId(c.field)), c.label);
        EXPECT_EQ(Enabled(page, EditId(c.field)), c.enabled);
    }
}

TEST_F(SonetTransmitPageTest, DisplayButtonsAreALatchedPairThatConvertsTheFields) {
    Tx& page = Open(12, [](Record& r) { r[8] = 0xFF; });
    auto& binary = page.Control<CTvkBttn>(Tx::IDC_BINARY);
    auto& hex = page.Control<CTvkBttn>(Tx::IDC_HEX);
    EXPECT_EQ(hex.GetValue(), 1);
    EXPECT_EQ(binary.GetValue(), 0);
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_HEX)); // already hexadecimal: nothing
    EXPECT_EQ(hex.GetValue(), 1);
    EXPECT_EQ(Text(page, EditId(E1)), "FF");

    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_BINARY));
    EXPECT_EQ(page.DisplayMode(), panels::ByteDisplayMode::Binary);
    EXPECT_EQ(binary.GetValue(), 1);
    EXPECT_EQ(hex.GetValue(), 0);
    EXPECT_EQ(Text(page, EditId(E1)), "11111111");
    // The input mask must grow to eight places along with the display, or a binary value could not
    // be typed in.
    EXPECT_EQ(page.Control<CMaskEdit>(EditId(E1)).Mask(), "########");
    EXPECT_EQ(Text(page, EditId(B1)), "-----");
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_BINARY)); // pressed stays pressed
    EXPECT_EQ(binary.GetValue(), 1);

    struct Case {
        const char* binaryText;
        const char* hexText;
    };
    // Checks both ends of the byte: leading zeros must survive as "01", and a set top bit must
    // give "80". Each pass starts and ends in binary, because the next text is entered in base 2.
    for (const Case& c : {Case{"00000001", "01"}, Case{"10000000", "80"}}) {
        page.SetDlgItemText(EditId(E2), c.binaryText);
        EXPECT_TRUE(ui::test::Click(page, Tx::IDC_HEX));
        EXPECT_EQ(Text(page, EditId(E2)), c.hexText);
        EXPECT_TRUE(ui::test::Click(page, Tx::IDC_BINARY));
    }
    // Applied in base 2.
    page.SetDlgItemText(EditId(E2), "10100101");
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
    EXPECT_EQ(CachedTx()[30], 0xA5);
}

TEST_F(SonetTransmitPageTest, FramingFieldsStayDashedInBinary) {
    Tx& page = Open(8);
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_BINARY));
    EXPECT_EQ(Text(page, EditId(A1)), "-----");
    EXPECT_FALSE(Enabled(page, EditId(A1)));
    // A zero byte is padded to all eight digits, while the framing bytes keep their five dashes in
    // either mode.
    EXPECT_EQ(Text(page, EditId(J0)), "00000000");
}

// A value of 1 locks the page and 0 releases it. The lock overrides the per-field rules, and the
// release has to apply them again instead of enabling everything.
TEST_F(SonetTransmitPageTest, TheRoundTripDelayLocksAndReleasesThePage) {
    Tx& page = Open(8);
    SetRoundTripDelay(0, 1);
    Deliver();
    EXPECT_FALSE(page.IsPanelEnabled());
    for (int id : {EditId(E1), EditId(K1), Tx::IDC_TIMESLOT, Tx::IDC_FORMAT, Tx::IDC_TRACE,
                   Tx::IDC_UPDATE_TX, Tx::IDC_DEFAULT, Tx::IDC_BINARY, Tx::IDC_HEX}) {
        EXPECT_FALSE(Enabled(page, id)) << id;
    }
    // The button keeps its greyed look apart from the window's enabled state, so both are checked.
    EXPECT_FALSE(page.Control<CTvkBttn>(Tx::IDC_BINARY).IsEnabledLook());
    EXPECT_FALSE(ui::test::Click(page, Tx::IDC_UPDATE_TX));
    // The change arrives while the page is locked and is not drawn. It must not be lost either:
    // the release redraws from the cache and shows "77".
    StoreTx([](Record& r) { r[8] = 0x77; });
    Deliver();
    EXPECT_EQ(Text(page, EditId(E1)), "00"); // locked: no redraw

    SetRoundTripDelay(0, 0);
    Deliver();
    EXPECT_TRUE(page.IsPanelEnabled());
    EXPECT_EQ(Text(page, EditId(E1)), "77");
    EXPECT_TRUE(Enabled(page, Tx::IDC_UPDATE_TX));
    EXPECT_TRUE(page.Control<CTvkBttn>(Tx::IDC_BINARY).IsEnabledLook());
    EXPECT_FALSE(Enabled(page, EditId(A1))); // OC-3 still frames itself
    EXPECT_FALSE(Enabled(page, EditId(K1))); // timeslot 1
}

// Without a test the page has read no record, so sending would store a buffer that was never
// filled. The controls that send are disabled, and their handlers must also refuse by themselves.
TEST_F(SonetTransmitPageTest, WithoutATestNothingIsSent) {
    SetTestCase(0); // no test type: no SONET/SDH owner
    Tx& page = Place<Tx>(Tx::kPageId);
    EXPECT_FALSE(page.HasTest());
    EXPECT_EQ(Caption(page, Tx::IDC_TITLE), "TOH TX");
    EXPECT_EQ(page.Control<CCustomComboBox>(Tx::IDC_TIMESLOT).GetCount(), 0);
    // Only what would send the never-read buffer is greyed; the rest keeps the template's state.
    for (int id : {Tx::IDC_FORMAT, Tx::IDC_TRACE, Tx::IDC_HEX, Tx::IDC_BINARY}) {
        EXPECT_TRUE(Enabled(page, id)) << id;
    }
    EXPECT_TRUE(Enabled(page, EditId(J0)));
    EXPECT_FALSE(Enabled(page, Tx::IDC_TIMESLOT));
    items.Take();
    for (int id : {Tx::IDC_UPDATE_TX, Tx::IDC_DEFAULT}) {
        EXPECT_FALSE(Enabled(page, id));
        // The event goes straight to the page and passes by the disabled control, so only the
        // handler's own check can stop it. The timeslot notice below is sent the same way.
        page.SendEvent(id, DISPID_CLICK); // even a click that gets through
    }
    page.SendCommand(Tx::IDC_TIMESLOT, CBN_SELCHANGE);
    EXPECT_TRUE(items.Take().empty());
    // The change code is still 0, so no update reached the cached record.
    EXPECT_EQ(Word32(CachedTx(), kChangeCode), 0U);
    SetRoundTripDelay(0, 1);
    Deliver();
    // The lock has no effect on a page without a test.
    EXPECT_TRUE(page.IsPanelEnabled());
}

TEST_F(SonetTransmitPageTest, DefaultAsksTheTargetWhenConnected) {
    Tx& page = Open(8);
    // Set after the page is open, so the page itself opens offline and only the click runs
    // connected.
    link.online = true;
    // Forgets earlier requests, so the count of 1 belongs to the click alone.
    requests.Clear();
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_DEFAULT));
    EXPECT_EQ(requests.Count(uds::Request::RestoreDefaultSonetTxOverheadConfigAPI), 1U);
    link.online = false;
}

// The page is placed as panel 2, and its number must reach the sub-page with the request, which
// shows that the page passes its own half and not a fixed 1.
TEST_F(SonetTransmitPageTest, PanelConfigOpensTheSubPagesDialogForItsHalf) {
    Tx& page = Place<Tx>(Tx::kPageId, 2);
    EXPECT_TRUE(ui::test::Click(page, Tx::IDC_CONFIG));
    EXPECT_EQ(telecomPage.configHalves, (std::vector<BYTE>{2}));
}

} // namespace sonet_transmit_page_test
