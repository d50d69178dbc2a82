// The PDH spare bits panel: the E1 layouts by framing, what "Update Tx" writes, received bits,
// the E1-in-E3 case, unchanged test cases, the subscriptions, and help.

#include "src/panels/measure/PdhSpareBits.h"
#include "platform/ui/Font.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/measure/PdhSpareBitsResource.h"
#include "tests/panels/measure/MeasurePanelTestSupport.h"

#include <QFont>
#include <QWidget>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pdh_spare_bits_test {

namespace ids = pdh_spare_bits;

// A test type, as SetTestCase takes it. The 72 below is a test type as well, unrelated to the 72
// that E1Framing passes to Push, which is a record id.
constexpr DWORD kE1Type = 53;
constexpr DWORD kE1InE3Type = 72;

class PdhSpareBitsTest : public measure_test_support::MeasureOfflineFixture {
protected:
    // Delivers a record through UpdateCallback, as if the target had sent it. The buffer has the
    // record's own size and starts zeroed, so tests set fields by byte offset and leave the rest
    // 0. The fill runs after the size is written and must leave bytes 0 to 3 alone.
    template <class Record>
    void Push(DWORD structId, const std::function<void(std::vector<BYTE>&)>& fill) {
        std::vector<BYTE> record(sizeof(Record), 0);
        const DWORD size = sizeof(Record);
        std::memcpy(record.data(), &size, sizeof size);
        fill(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, structId, record.data(), size);
        notifications.Clear();
    }
    // Byte 5 of the E1 generator record holds the framing. The extra fill runs after it on the
    // same buffer; its default is an empty function, which would throw if called, hence the test.
    void E1Framing(BYTE framing, const std::function<void(std::vector<BYTE>&)>& more = {}) {
        Push<E1_GENERATOR_CONFIG>(72, [&](std::vector<BYTE>& r) {
            r[5] = framing;
            if (more) {
                more(r);
            }
        });
    }
    // The test case is set before the panel is made, and tests push their records before calling
    // this, so the first display already works from them. The caller owns the panel; as a local of
    // the test it goes before the fixture's host and uds, whose addresses it was given.
    std::unique_ptr<CzvtPDHSpareBits> Shown(DWORD type) {
        SetTestCase(0, type, 1);
        auto panel = std::make_unique<CzvtPDHSpareBits>(&host, &uds);
        panel->ShowWindow(SW_SHOW);
        return panel;
    }
    static CCustomComboBox& List(CzvtPDHSpareBits& panel, int id) {
        return panel.Control<CCustomComboBox>(id);
    }
    static bool Usable(CzvtPDHSpareBits& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != FALSE;
    }
};

TEST_F(PdhSpareBitsTest, TheE1LayoutFollowsTheFraming) {
    struct Case {
        BYTE framing;
        bool si;
        int saItems;
        bool ts16;
    };
    // Framings 1 and 2 give the Sa lists two items, 3 and 4 give sixteen, one for each value of
    // four bits. The eight TS16 items are the values of three bits. Framing 0 has none of these
    // bits, so its lists are empty and disabled.
    const Case cases[] = {
        {0, false, 0, false}, {1, true, 2, true},    {2, true, 2, false},
        {3, false, 16, true}, {4, false, 16, false},
    };
    for (const Case& c : cases) {
        E1Framing(c.framing);
        auto panel = Shown(kE1Type);
        const std::string what = "framing " + std::to_string(c.framing);
        EXPECT_EQ(panel->AppliedFraming(), c.framing) << what;
        EXPECT_EQ(Usable(*panel, ids::IDC_TX_SI0), c.si) << what;
        EXPECT_EQ(List(*panel, ids::IDC_TX_SI0).GetCount(), c.si ? 2 : 0) << what;
        // Comparing two bools checks both directions: framing 0 must show n/a, framing 1 must show
        // something else.
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_SI1) == "n/a", !c.si) << what;
        EXPECT_EQ(List(*panel, ids::IDC_TX_SA8).GetCount(), c.saItems) << what;
        EXPECT_EQ(Usable(*panel, ids::IDC_TX_SA8), c.saItems != 0) << what;
        EXPECT_EQ(List(*panel, ids::IDC_TX_TS16).GetCount(), c.ts16 ? 8 : 0) << what;
        EXPECT_EQ(Usable(*panel, ids::IDC_RX_TS16), c.ts16) << what;
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_TS16) == "n/a", !c.ts16) << what;
    }
}

TEST_F(PdhSpareBitsTest, UpdateTxWritesTheChosenBitsAndKeepsTheRest) {
    E1Framing(1, [](std::vector<BYTE>& r) {
        r[88] = 0xA0; // Sa5: high bits to keep
        r[86] = 0x04; // a bit that is not TS16 frame 0 bit 5, 7 or 8
    });
    auto panel = Shown(kE1Type);
    // With framing 1, item 1 stands for a whole nibble of ones: it fills the low four bits of byte
    // 88 and turns 0xA0 into 0xAF.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_TX_SA5, 1));
    // From the left, the three digits are bits 0x08, 0x02 and 0x01 of byte 86. 101 sets the outer
    // two and, with the 0x04 already there, gives 0x0D.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_TX_TS16, 5)); // "101"
    ASSERT_TRUE(ui::test::SelectByUser(*panel, ids::IDC_TX_SI1, 1));
    ASSERT_TRUE(ui::test::Click(*panel, ids::IDC_UPDATE_TX));
    E1_GENERATOR_CONFIG stored{};
    uds.GetE1GeneratorConfig(stored, 0);
    std::vector<BYTE> r(sizeof stored);
    std::memcpy(r.data(), &stored, sizeof stored);
    EXPECT_EQ(r[88], 0xAF);
    EXPECT_EQ(r[86], 0x04 | 0x08 | 0x01);
    EXPECT_EQ(r[85] & 0xC0, 0x80);
    DWORD code = 0;
    // Offset 81 is not aligned for a DWORD, so the value is copied out. Just bit 0x10000 is
    // compared; the other bits are left open.
    std::memcpy(&code, r.data() + 81, sizeof code);
    EXPECT_EQ(code & 0x10000u, 0x10000u);
}

TEST_F(PdhSpareBitsTest, ReceivedBitsAndValuesWithoutAnItem) {
    E1Framing(1, [](std::vector<BYTE>& r) { r[89] = 0x05; }); // Sa6 0101: no item has data 5
    struct Case {
        BYTE ts16;
        const char* text;
    };
    for (const Case& c : {Case{0x0B, "111"}, Case{0x08, "100"}, Case{0x04, "000"}}) {
        Push<E1_ANALYSER_CONFIG>(73, [&](std::vector<BYTE>& r) {
            r[195] = c.ts16;
            r[198] = 0x05; // Sa6 received, bit 0 set
            r[194] = 0x40; // Si0
        });
        auto panel = Shown(kE1Type);
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_TS16), c.text) << int{c.ts16};
        // Under framing 1 the received Sa6 is one digit taken from bit 0, so 0x05 reads 1,
        // although the transmit list shows 0 for the same value.
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_SA6), "1");
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_SI0), "1");
        EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_SI1), "0");
        CCustomComboBox& sa6 = List(*panel, ids::IDC_TX_SA6);
        // The item for 1 writes 0xF, as the update test shows, so 5 matches no item and the list
        // falls back to the one with text 0.
        EXPECT_EQ(sa6.GetLBText(sa6.GetCurSel()), "0");
    }
}

TEST_F(PdhSpareBitsTest, InAnE1InE3TestTheE3RowFollowsTheMultiplexRecords) {
    Push<E3_E13_GENERATOR_CONFIG>(76, [](std::vector<BYTE>& r) { r[38] = 0x01 | 0x10; });
    // Received bits sit in the same order as the sent ones. 0x02 sets E2 TS4 and leaves E3 at 0,
    // the reverse of what byte 38 sends for those two, so mixing up the records would show.
    Push<E123_ANALYSER_CONFIG>(77, [](std::vector<BYTE>& r) { r[142] = 0x02; });
    // The plain E3 generator record is filled as well, with byte 85 at 0. The E3 list must still
    // show 1, taken from byte 38 of the multiplex record.
    Push<E3_GENERATOR_CONFIG>(68, [](std::vector<BYTE>& r) {
        r[4] = 1;
        r[85] = 0;
    });
    auto panel = Shown(kE1InE3Type);
    EXPECT_EQ(panel->Availability(CzvtPDHSpareBits::kE2InE3), 1);
    // The E3 row belongs to the E2-in-E3 group here: the E3 group counts as absent, yet the E3
    // list stays usable.
    EXPECT_EQ(panel->Availability(CzvtPDHSpareBits::kE3), 0);
    EXPECT_EQ(List(*panel, ids::IDC_TX_E3).GetCurSel(), 1);     // bit 0 of byte 38
    EXPECT_EQ(List(*panel, ids::IDC_TX_E2_TS1).GetCurSel(), 1); // bit 4
    EXPECT_EQ(List(*panel, ids::IDC_TX_E2_TS4).GetCurSel(), 0); // bit 1
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_E3), "0");
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_E2_TS4), "1");
    EXPECT_TRUE(Usable(*panel, ids::IDC_TX_E3));
    EXPECT_FALSE(Usable(*panel, ids::IDC_TX_E4));
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_E4), "n/a");
}

TEST_F(PdhSpareBitsTest, AnUnchangedTestCaseChangesNothing) {
    E1Framing(2);
    auto panel = Shown(kE1Type);
    // The planted text is a detector: a refresh would write the received value over it, so finding
    // it after the event proves that none took place.
    panel->SetDlgItemText(ids::IDC_RX_SA4, "mark");
    SetTestCase(0, kE1Type, 0); // only the started flag differs
    panel->OnTargetEvent(38, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_SA4), "mark");
    SetTestCase(0, 1, 1); // DS1: the E1 group goes
    panel->OnTargetEvent(38, nullptr);
    EXPECT_EQ(panel->Availability(CzvtPDHSpareBits::kE1), 0);
    EXPECT_EQ(panel->GetDlgItemText(ids::IDC_RX_SA4), "n/a");
    EXPECT_FALSE(Usable(*panel, ids::IDC_TX_SA4));
}

TEST_F(PdhSpareBitsTest, HidingTurnsOffAndClosingRemovesAllFourSubscriptions) {
    auto panel = Shown(kE1Type);
    // Kept as a key for looking up entries after the panel is gone. Subscription gives 1 for on, 0
    // for present but off and -1 for no entry: hiding keeps the four entries, closing takes them
    // out.
    const void* page = panel.get();
    // Shown, only the channel of the group present (E1) is on.
    for (DWORD channel : {73u, 77u, 69u, 185u}) {
        EXPECT_EQ(Subscription(channel, page), channel == 73 ? 1 : 0) << channel;
    }
    panel->ShowWindow(SW_HIDE);
    for (DWORD channel : {73u, 77u, 69u, 185u}) {
        EXPECT_EQ(Subscription(channel, page), 0) << channel;
    }
    panel.reset();
    for (DWORD channel : {73u, 77u, 69u, 185u}) {
        EXPECT_EQ(Subscription(channel, page), -1) << channel;
    }
}

TEST_F(PdhSpareBitsTest, TheRoundTripDelayOfTheE1TestLocksTheE1Group) {
    E1Framing(3);
    auto panel = Shown(kE1Type);
    SetRoundTripDelay(0, 1);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(Usable(*panel, ids::IDC_TX_SA4));
    // The group is locked, not absent, and its receive channel goes off with it. Clearing the
    // delay has to bring back the list with its sixteen items, the channel and the button.
    EXPECT_EQ(Subscription(73, panel.get()), 0);
    EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_UPDATE_TX).IsEnabledLook());
    SetRoundTripDelay(0, 0);
    panel->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Usable(*panel, ids::IDC_TX_SA4));
    EXPECT_EQ(List(*panel, ids::IDC_TX_SA4).GetCount(), 16);
    EXPECT_EQ(Subscription(73, panel.get()), 1);
    EXPECT_TRUE(panel->Control<CTvkBttn>(ids::IDC_UPDATE_TX).IsEnabledLook());
}

// The buttons' look is set at the end of every transmit refresh, that of an absent group too:
// in a DS1 test with a round-trip delay enabled, no E3 or E4 is there to update.
TEST_F(PdhSpareBitsTest, AnAbsentGroupsTransmitRefreshAlsoSetsTheButtons) {
    auto panel = Shown(1);
    ASSERT_EQ(panel->Availability(CzvtPDHSpareBits::kE1), 0);
    ASSERT_EQ(panel->Availability(CzvtPDHSpareBits::kE2InE3), 0);
    // The last test whose record has control decides: Test 2's.
    SetRoundTripDelay(1, 1);
    for (DWORD item : {72u, 76u}) {
        for (int id : {ids::IDC_UPDATE_TX, ids::IDC_DEFAULT}) {
            // Both buttons are enabled by hand first, so the disabled look after the event must
            // come from that refresh and not from an earlier one.
            panel->Control<CTvkBttn>(id).Enable(true);
        }
        panel->OnTargetEvent(item, nullptr);
        EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_UPDATE_TX).IsEnabledLook()) << item;
        EXPECT_FALSE(panel->Control<CTvkBttn>(ids::IDC_DEFAULT).IsEnabledLook()) << item;
    }
}

TEST_F(PdhSpareBitsTest, TheFourteenListsTakeTheSubPagesFont) {
    namespace ids = pdh_spare_bits;
    // A font no control has by default, so that only the page can have given it.
    host.pageFont = ui::MakeFont("Courier New", -13, false);
    auto panel = Shown(kE1Type);
    for (int id : {ids::IDC_TX_SI0, ids::IDC_TX_SI1, ids::IDC_TX_SA4, ids::IDC_TX_SA5,
                   ids::IDC_TX_SA6, ids::IDC_TX_SA7, ids::IDC_TX_SA8, ids::IDC_TX_TS16,
                   ids::IDC_TX_E2_TS1, ids::IDC_TX_E2_TS2, ids::IDC_TX_E2_TS3, ids::IDC_TX_E2_TS4,
                   ids::IDC_TX_E3, ids::IDC_TX_E4}) {
        EXPECT_EQ(panel->GetDlgItem(id)->Widget()->font(), *host.pageFont) << id;
    }
}

TEST_F(PdhSpareBitsTest, CaptionsAndHelp) {
    struct Case {
        bool sdh;
        const char* e1;
        const char* e4;
    };
    for (const Case& c : {Case{false, "E1 Additional Bit", "E4 G.751 Bit 14, 15, 16"},
                          Case{true, "2M Additional Bit", "140M G.751 Bit 14, 15, 16"}}) {
        uds.SetNamingMode(c.sdh ? 1 : 0);
        auto panel = Shown(kE1Type);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TX_E1_LABEL).GetCaption(), c.e1);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_RX_E1_LABEL).GetCaption(), c.e1);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TX_E4_LABEL).GetCaption(), c.e4);
        EXPECT_EQ(panel->Control<CTvkStatic>(ids::IDC_TITLE).GetCaption(), "PDH Spare Bits");
        EXPECT_EQ(panel->GetWindowContextHelpId(), 382u);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TX_SI0)), 0x6D001u);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_RX_E4)), 0x6D01Fu);
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_UPDATE_TX)), 0x6D01Cu);
        // IDC_TRANSMIT yields 0x6D000 itself, the base to which the other three controls add an
        // offset.
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, ids::IDC_TRANSMIT)), 0x6D000u);
    }
    uds.SetNamingMode(0);
}

} // namespace pdh_spare_bits_test
