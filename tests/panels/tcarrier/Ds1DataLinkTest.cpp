// The DS1 data link pages on the offline data layer: the transmit page's ANSI, automatic and
// continuous rules, the report octets and the double send; the receive page's counts, circuit and
// last message; the report display's rows; the locks, titles, help and layout.

#include "src/panels/tcarrier/Ds1FdlRx.h"
#include "src/panels/tcarrier/Ds1FdlTx.h"
#include "src/panels/tcarrier/Ds1PrmDisplay.h"
#include "src/panels/tcarrier/PrmReportBits.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/Views.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ds1_data_link_test {

using tcarrier_test_support::ClickAtPoint;

constexpr DWORD kDs1Line = 1;

// The three data link pages share this fixture and one data layer. StoreSetting and the Push
// helpers fill the records, and a page takes them up when made or when OnTargetEvent gives it the
// item: 100 for the report sent, 101 for the settings, 103 for received reports, 105 for a
// received message, 38 for the test case and 202 for the lock. What a page sends is read back
// through Setting and SendInfo and counted with SetsOf.
class Ds1DataLinkTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    // Works for all three pages because they share the same constructor arguments. Records meant
    // for the opening draw must be stored before the call; the notifications are cleared after it,
    // so later counts start at zero.
    template <class Page> std::unique_ptr<Page> Make() {
        auto page = std::make_unique<Page>(&host, &uds);
        page->ShowWindow(SW_SHOW);
        notifications.Clear();
        return page;
    }
    // In the record, field4 tells which settings the last set changed, as a sum of codes, and
    // bytes6 holds the values.
    DS1_PRM_CONFIG Setting() {
        DS1_PRM_CONFIG r{};
        uds.GetPRMSetting(r, 0);
        return r;
    }
    DS1_SEND_PRM_INFO SendInfo() {
        DS1_SEND_PRM_INFO r{};
        uds.GetSendPRMInfo(r, 0);
        return r;
    }
    // The cached PRM settings: automatic, frequency, circuit, ANSI.
    void StoreSetting(BYTE automatic, BYTE frequency, BYTE circuit, BYTE ansi) {
        // Starts from the cached record, so field4 and the bytes not named here keep what the last
        // set left in them.
        DS1_PRM_CONFIG r = Setting();
        r.bytes6[0] = automatic;
        r.bytes6[2] = frequency;
        r.bytes6[3] = circuit;
        r.bytes6[4] = ansi;
        // A failure here leaves only the helper, not the test that called it.
        ASSERT_EQ(uds.SetPRMSetting(r), 1);
        notifications.Clear();
    }
    void PushPrmInfo(const std::function<void(BYTE*)>& change) {
        PushRecord(103, 77, [&](BYTE* r) {
            // Set before the lambda runs, so a test can still overwrite it.
            r[75] = 1;
            change(r);
        });
    }
    // Byte 4 carries the message code, which is not the message's position in the transmit page's
    // list.
    void PushBom(BYTE code) {
        PushRecord(105, 7, [&](BYTE* r) {
            r[4] = code;
            r[5] = 1;
        });
    }
    // Reads the latch alone: a greyed button can still be latched, so tests check the two
    // separately.
    static bool Latched(CDialog& page, int id) {
        return page.Control<CTvkBttn>(id).GetValue() != 0;
    }
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    // Turns an index into kBits into the control number of its button. Index 0 is G1, 2 is G3 and
    // 10 is LB.
    static int Button(int bit) { return prm_report::kBits[static_cast<std::size_t>(bit)].button; }
    static std::string Selected(CDialog& page, int id) {
        auto& combo = page.Control<CCustomComboBox>(id);
        // GetCurSel is negative when nothing is chosen; that gives an empty string and no list
        // lookup.
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
};

// Composes the two report octets from latched bits and takes them apart again, then checks the
// order of the message list.
TEST(PrmReportBitsTest, OctetsBitSevenFirst) {
    struct Case {
        std::vector<const char*> bits;
        BYTE first;
        BYTE second;
    };
    // From the top bit down, the first octet holds G3, LV, G4, U1, U2, G5, SL, G6 and the second
    // FE, SE, LB, G1, R, G2. So G1, FE and LB give 0x10 + 0x80 + 0x20 = 0xB0, and the six bits of
    // the second octet give 0xFC, its two lowest bits staying 0.
    const Case cases[] = {
        {{"G1", "FE", "LB"}, 0x00, 0xB0},
        {{"G3", "LV", "G4", "U1", "U2", "G5", "SL", "G6"}, 0xFF, 0x00},
        {{"FE", "SE", "LB", "G1", "R", "G2"}, 0x00, 0xFC},
        {{"G3"}, 0x80, 0x00},
        {{"G6", "G2"}, 0x01, 0x04},
    };
    for (const Case& c : cases) {
        std::array<bool, std::size(prm_report::kBits)> latched{};
        for (const char* name : c.bits) {
            for (std::size_t i = 0; i < latched.size(); ++i) {
                // Found by name, so the cases do not depend on the table's order. A name missing
                // from the table would latch nothing and show up as a wrong octet.
                latched[i] = latched[i] || std::string(prm_report::kBits[i].name) == name;
            }
        }
        const auto octets = prm_report::Compose(latched);
        EXPECT_EQ(octets[0], c.first) << c.bits.front();
        EXPECT_EQ(octets[1], c.second) << c.bits.front();
        // Goes over every bit and not just the latched ones, so a bit read from a wrong place is
        // noticed too.
        for (std::size_t i = 0; i < latched.size(); ++i) {
            EXPECT_EQ(prm_report::IsSet(octets, i), latched[i]) << prm_report::kBits[i].name;
        }
    }
    EXPECT_EQ(ds1_fdl_tx::BomOrder().size(), 63u);
    // The list has its own order: position 1 holds code 21 and the last position code 61, so a
    // position must be translated before it is sent.
    EXPECT_EQ(ds1_fdl_tx::BomOrder()[1], 21);
    EXPECT_EQ(ds1_fdl_tx::BomOrder().back(), 61);
}

// Under ANSI the six G bits exclude one another, and so do FE and SE. The page enforces this by
// greying the rest of a group while one of it is latched.
TEST_F(Ds1DataLinkTest, AnsiGreysTheOtherGBitsAndAGreyedOneDoesNotLatch) {
    using namespace ds1_fdl_tx;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 0, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    // Without ANSI several G bits latch together.
    ASSERT_TRUE(ClickAtPoint(*page, Button(2))); // G3
    ASSERT_TRUE(ClickAtPoint(*page, Button(0))); // G1
    EXPECT_TRUE(Latched(*page, Button(2)));
    EXPECT_TRUE(Latched(*page, Button(0)));
    // ANSI on: the G bits, SE and FE are unlatched; U1, U2 and R greyed.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ANSI));
    EXPECT_TRUE(page->AnsiMode());
    // G3 was latched by hand before; switching to ANSI has to drop it, since two G bits were on
    // together.
    EXPECT_FALSE(Latched(*page, Button(2)));
    for (int bit : {prm_report::kU1, prm_report::kU2, prm_report::kR}) {
        EXPECT_FALSE(Enabled(*page, Button(bit))) << bit;
    }
    EXPECT_FALSE(Enabled(*page, IDC_FREQUENCY));
    ASSERT_TRUE(ClickAtPoint(*page, Button(2)));
    EXPECT_TRUE(Latched(*page, Button(2)));
    // The indexes of the G bits other than G3, which is 2.
    for (int bit : {0, 1, 3, 4, 5}) {
        EXPECT_FALSE(Enabled(*page, Button(bit))) << bit;
        EXPECT_FALSE(page->Control<CTvkBttn>(Button(bit)).IsEnabledLook()) << bit;
    }
    // A latched G bit leaves the FE and SE pair free; the groups do not affect each other.
    EXPECT_TRUE(Enabled(*page, Button(prm_report::kSe)));
    // The click's result is not asserted, because the button is greyed; what counts is that G1
    // stays unlatched.
    ClickAtPoint(*page, Button(0));
    EXPECT_FALSE(Latched(*page, Button(0)));
    // FE and SE pair the same way.
    ASSERT_TRUE(ClickAtPoint(*page, Button(prm_report::kFe)));
    EXPECT_FALSE(Enabled(*page, Button(prm_report::kSe)));
    // Unlatching goes through the same button, which stays enabled while its partner is greyed.
    ASSERT_TRUE(ClickAtPoint(*page, Button(prm_report::kFe)));
    EXPECT_TRUE(Enabled(*page, Button(prm_report::kSe)));
    // G3 unlatched: the others come back.
    ASSERT_TRUE(ClickAtPoint(*page, Button(2)));
    for (int bit : {0, 1, 3, 4, 5}) {
        EXPECT_TRUE(Enabled(*page, Button(bit))) << bit;
    }
}

// The stored frequency 1 means two reports a second, which ANSI does not allow, so the page must
// correct it both when the user switches ANSI on and when such a record arrives.
TEST_F(Ds1DataLinkTest, AnsiTakesTheFrequencyBackToOneReportASecond) {
    using namespace ds1_fdl_tx;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 1, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    EXPECT_EQ(Selected(*page, IDC_FREQUENCY), "2 PRM/s");
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ANSI));
    EXPECT_EQ(SetsOf(101), 2u); // the frequency (code 4), then ANSI (code 16)
    // Each set overwrites field4, so only the code of the second one is left to read.
    EXPECT_EQ(Setting().field4, kAnsiCode);
    EXPECT_EQ(Setting().bytes6[2], 0);
    EXPECT_EQ(Setting().bytes6[4], 1);
    EXPECT_EQ(Selected(*page, IDC_FREQUENCY), "1 PRM/s");
    // A setting arriving with ANSI on and two reports a second is sent back with code 4 alone.
    page->OnTargetEvent(101, nullptr); // the echo of the page's own send
    StoreSetting(0, 1, 1, 1);
    page->OnTargetEvent(101, nullptr);
    // StoreSetting cleared the counter, so this one set is the page's correction. ANSI was already
    // on and is not sent again.
    EXPECT_EQ(SetsOf(101), 1u);
    EXPECT_EQ(Setting().field4, kFrequencyCode);
    EXPECT_EQ(Setting().bytes6[2], 0);
    // The rest of the arriving record is drawn as it came: circuit 1 shows its text.
    EXPECT_EQ(Selected(*page, IDC_CIRCUIT), "Network to CI");
}

// The starting record has ANSI off and two reports a second, so switching to automatic has to
// change three settings.
TEST_F(Ds1DataLinkTest, AutomaticPrmForcesAnsiAndGreysTheManualControls) {
    using namespace ds1_fdl_tx;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 1, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    // Latched beforehand so that the loop below can show that automatic mode also unlatches the
    // buttons.
    ASSERT_TRUE(ClickAtPoint(*page, Button(prm_report::kU1)));
    ASSERT_TRUE(ClickAtPoint(*page, IDC_AUTOMATIC));
    const DS1_PRM_CONFIG sent = Setting();
    // All three codes are in one field4, unlike the ANSI button, which sends its two changes one
    // after the other.
    EXPECT_EQ(sent.field4, kAutomaticCode | kFrequencyCode | kAnsiCode);
    EXPECT_EQ(sent.bytes6[0], 1);
    EXPECT_EQ(sent.bytes6[2], 0);
    EXPECT_EQ(sent.bytes6[4], 1);
    EXPECT_TRUE(Latched(*page, IDC_ANSI));
    for (const prm_report::Bit& bit : prm_report::kBits) {
        EXPECT_FALSE(Enabled(*page, bit.button)) << bit.name;
        EXPECT_FALSE(Latched(*page, bit.button)) << bit.name;
    }
    for (int id : {IDC_ANSI, IDC_CONTINUOUS, IDC_SEND, IDC_FREQUENCY}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_TRUE(Enabled(*page, IDC_AUTOMATIC));
    // A click on the greyed button must not reach the data layer, hence the count of 0 for item
    // 100.
    ClickAtPoint(*page, IDC_SEND);
    EXPECT_EQ(SetsOf(100), 0u);
    // Off again: the manual controls come back under ANSI.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_AUTOMATIC));
    // The ANSI code is missing: leaving automatic mode does not switch ANSI off, which is why U1
    // stays greyed below.
    EXPECT_EQ(Setting().field4, kAutomaticCode | kFrequencyCode);
    EXPECT_TRUE(Enabled(*page, IDC_SEND));
    EXPECT_TRUE(Enabled(*page, Button(0)));
    EXPECT_FALSE(Enabled(*page, Button(prm_report::kU1)));
}

// The page counts its own sends and skips as many items 100, so that buttons changed after the
// send are not overwritten by its echo.
TEST_F(Ds1DataLinkTest, OneSendIsTwoSendsAndTheirItemsDoNotRedraw) {
    using namespace ds1_fdl_tx;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 0, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    for (int bit : {0, prm_report::kFe, 10}) { // G1, FE, LB
        ASSERT_TRUE(ClickAtPoint(*page, Button(bit)));
    }
    ASSERT_TRUE(ClickAtPoint(*page, IDC_SEND));
    EXPECT_EQ(SetsOf(100), 2u);
    const DS1_SEND_PRM_INFO sent = SendInfo();
    EXPECT_EQ(sent.prm4[0], 0x00);
    // G1 is 0x10, FE 0x80 and LB 0x20, all in the second octet; the first stays 0.
    EXPECT_EQ(sent.prm4[1], 0xB0);
    EXPECT_EQ(sent.prm4[2], 0);
    // Byte 2 would mark a continuous send, and byte 3 is the step that makes a record's octets
    // count when it is drawn.
    EXPECT_EQ(sent.prm4[3], 1);
    EXPECT_EQ(page->SendEchoCount(), 2);
    // The two items 100 of the sends do not redraw: the user's change since stays.
    ASSERT_TRUE(ClickAtPoint(*page, Button(1)));
    page->OnTargetEvent(100, nullptr);
    page->OnTargetEvent(100, nullptr);
    EXPECT_EQ(page->SendEchoCount(), 0);
    EXPECT_TRUE(Latched(*page, Button(1)));
    // The next one draws the octets of a record with step 1; step 0 leaves the buttons.
    DS1_SEND_PRM_INFO stored = SendInfo();
    stored.prm4[0] = 0x80; // G3
    stored.prm4[1] = 0x00;
    // With step 0 the new octets are in the cache but must not be drawn: G2 stays and G3 does not
    // appear.
    stored.prm4[3] = 0;
    ASSERT_EQ(uds.SetSendPRMInfo(stored), 1);
    page->OnTargetEvent(100, nullptr);
    EXPECT_TRUE(Latched(*page, Button(1)));
    EXPECT_FALSE(Latched(*page, Button(2)));
    // The same octets with step 1: now the buttons follow the record, G3 on and G2 off.
    stored.prm4[3] = 1;
    ASSERT_EQ(uds.SetSendPRMInfo(stored), 1);
    page->OnTargetEvent(100, nullptr);
    EXPECT_FALSE(Latched(*page, Button(1)));
    EXPECT_TRUE(Latched(*page, Button(2)));
}

// CursorAtSets lists every set made during the action as the item with 1 if the wait cursor was up
// at that moment, 0 if not.
TEST_F(Ds1DataLinkTest, OnlyThePrmSendWaitsUnderTheWaitCursor) {
    using namespace ds1_fdl_tx;
    using Sets = std::vector<std::pair<DWORD, int>>;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 0, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    // Each of the two sends also reports the report record it feeds (103).
    EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_SEND); }),
              (Sets{{100, 1}, {103, 1}, {100, 1}, {103, 1}}));
    EXPECT_EQ(CursorAtSets([&] { ui::test::SelectByUser(*page, IDC_CIRCUIT, 1); }),
              (Sets{{101, 0}}));
    // Chosen outside the measured step, so the list below holds the send alone.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_BOM, 3));
    EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_BOM_SEND); }), (Sets{{102, 0}}));
}

// The button latches: the first click starts the continuous send and the second stops it. It is
// the one control that has to stay usable in between.
TEST_F(Ds1DataLinkTest, ContinuousPrmSendsAndHoldsTheManualControls) {
    using namespace ds1_fdl_tx;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 0, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    ASSERT_TRUE(ClickAtPoint(*page, IDC_CONTINUOUS));
    // Starting goes out as two sets, like a single send; byte 2 of the record is what makes it
    // continuous.
    EXPECT_EQ(SetsOf(100), 2u);
    EXPECT_EQ(SendInfo().prm4[2], 1);
    for (int id : {IDC_SEND, IDC_ANSI, IDC_AUTOMATIC, IDC_FREQUENCY, IDC_CIRCUIT, Button(0)}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    ASSERT_TRUE(ClickAtPoint(*page, IDC_CONTINUOUS));
    // Stopping is sent too, with byte 2 back at 0, and the manual controls return without any item
    // arriving.
    EXPECT_EQ(SendInfo().prm4[2], 0);
    EXPECT_TRUE(Enabled(*page, IDC_SEND));
    EXPECT_TRUE(Enabled(*page, Button(0)));
}

// Goes through the message, the circuit and the defaults first, then repeats the controls under
// the lock.
TEST_F(Ds1DataLinkTest, BomCircuitDefaultAndTheLock) {
    using namespace ds1_fdl_tx;
    Own(0, kDs1Line, 1);
    StoreSetting(0, 0, 0, 0);
    auto page = Make<CzvtDS1FDLTxControl>();
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_BOM, 3)); // "Line Loopback Activate"
    ASSERT_TRUE(ClickAtPoint(*page, IDC_BOM_SEND));
    DS1_BIT_ORIENTED_MESSAGE bom{};
    uds.GetLastBOMSent(bom, 0);
    // Position 3 of the list is sent as message code 7, not as 3.
    EXPECT_EQ(bom.message, 7);
    EXPECT_EQ(SetsOf(102), 1u);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CIRCUIT, 1));
    EXPECT_EQ(Setting().field4, kCircuitCode);
    EXPECT_EQ(Setting().bytes6[3], 1);
    ASSERT_TRUE(ClickAtPoint(*page, IDC_DEFAULT));
    EXPECT_EQ(Setting().bytes6[0], 1); // the defaults: automatic and ANSI
    // The lock greys every acting control and sends nothing.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    // Cleared after the page has taken the lock, so that the zero below is about the clicks alone.
    notifications.Clear();
    for (int id : {IDC_DEFAULT, IDC_BOM_SEND, IDC_SEND, IDC_ANSI, IDC_AUTOMATIC, IDC_CONTINUOUS,
                   Button(0)}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
        // Whether the click lands is left open; the test is that nothing is sent.
        ClickAtPoint(*page, id);
    }
    EXPECT_EQ(notifications.Count(), 0u);
    // A record in manual mode would free Send if the lock did not hold it.
    StoreSetting(0, 0, 0, 0);
    page->OnTargetEvent(101, nullptr);
    EXPECT_FALSE(Enabled(*page, IDC_SEND));
    // Its end re-applies the setting.
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Enabled(*page, IDC_SEND));
    EXPECT_TRUE(Enabled(*page, IDC_DEFAULT));
    // The default had latched Automatic; the record stored during the lock has it off, and that
    // record is what the page shows now.
    EXPECT_FALSE(Latched(*page, IDC_AUTOMATIC));
}

// One page is taken through counts, values it must ignore, a stopped test and the lock, so each
// step builds on the texts the last one left.
TEST_F(Ds1DataLinkTest, ReceivePageCountsCircuitAndLastMessage) {
    using namespace ds1_fdl_rx;
    Own(0, kDs1Line, 1);
    auto page = Make<CzvtDS1FDLRxControl>();
    PushPrmInfo([](BYTE* r) {
        const std::int32_t minusOne = -1;
        const std::int32_t seven = 7;
        // The counts are signed 32-bit numbers starting at byte 12, four bytes apart in the order
        // of kBits. LB has index 10, so it is at 12 + 4 * 10 = 52.
        std::memcpy(r + 12, &minusOne, 4); // G1
        std::memcpy(r + 52, &seven, 4);    // LB
        std::memcpy(r + 70, &seven, 4);    // lost PRM count
        r[56] = 1;
        r[59] = 1;
        r[69] = 1;
    });
    page->OnTargetEvent(103, nullptr);
    EXPECT_EQ(page->GetDlgItemText(3200), "-1");
    EXPECT_EQ(page->GetDlgItemText(1248), "7");
    EXPECT_EQ(page->GetDlgItemText(IDC_LOST_COUNT), "7");
    EXPECT_EQ(page->GetDlgItemText(IDC_CIRCUIT), "Network to CI");
    EXPECT_TRUE(Latched(*page, IDC_LOST_C));
    EXPECT_FALSE(Latched(*page, IDC_LOST_H));
    EXPECT_TRUE(Latched(*page, IDC_MODULO_H));
    // Circuit 2 and message 63 keep the texts.
    PushPrmInfo([](BYTE* r) { r[69] = 2; });
    page->OnTargetEvent(103, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_CIRCUIT), "Network to CI");
    PushBom(10);
    page->OnTargetEvent(105, nullptr);
    // Compares the 25 characters of the message name and leaves open what follows it in the field.
    EXPECT_EQ(page->GetDlgItemText(IDC_BOM).substr(0, 25), "Payload Loopback Activate");
    PushBom(63);
    page->OnTargetEvent(105, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_BOM).substr(0, 25), "Payload Loopback Activate");
    // A stopped test greys the current LEDs, which keep their state.
    SetTestCase(0, kDs1Line, 0);
    page->OnTargetEvent(38, nullptr);
    EXPECT_FALSE(page->Control<CTvkBttn>(IDC_LOST_C).IsEnabledLook());
    EXPECT_TRUE(page->Control<CTvkBttn>(IDC_MODULO_H).IsEnabledLook());
    // The lock stops the counts and greys the resets.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    // Fills the low byte of the G1 count, which makes it 5.
    PushPrmInfo([](BYTE* r) { r[12] = 5; });
    page->OnTargetEvent(103, nullptr);
    // Still the 0 drawn before the lock; the 5 waits in the cached record.
    EXPECT_EQ(page->GetDlgItemText(3200), "0");
    EXPECT_FALSE(Enabled(*page, IDC_RESET));
    EXPECT_FALSE(Enabled(*page, IDC_HISTORY_RESET));
    EXPECT_FALSE(Enabled(*page, 3200));
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    // The end of the lock draws the cached record at once, without another item 103.
    EXPECT_EQ(page->GetDlgItemText(3200), "5");
    EXPECT_TRUE(Enabled(*page, IDC_RESET));
}

// A received report adds five rows at the top: one for each of its four seconds and an empty one
// to separate it from the report before.
TEST_F(Ds1DataLinkTest, ReportDisplayRowsBitBySecond) {
    using namespace ds1_prm_display;
    Own(0, kDs1Line, 1);
    auto page = Make<CzvtDS1PRMRxDisplay>();
    auto& list = page->Control<CListCtrl>(IDC_LIST);
    EXPECT_TRUE(list.GetGridLines());
    EXPECT_EQ(list.GetColumnCount(), kColumns);
    EXPECT_EQ(list.GetColumnHeading(13), "R ");
    for (int column = 0; column < kColumns; ++column) {
        EXPECT_EQ(list.GetColumnFormat(column), CListCtrl::kColumnCentre) << column;
    }
    // Joins the cells after the time column, so a row reads as the 16 bits of its two octets,
    // highest bit first.
    const auto row = [&](int r) {
        std::string text;
        for (int column = 1; column < kColumns; ++column) {
            text += list.GetItemText(r, column);
        }
        return text;
    };
    // The offline send writes 0xAA, 0x55, 0xFF, 0x88 into both octets of the report.
    PushPrmInfo([](BYTE* r) {
        const BYTE octets[] = {0xAA, 0x55, 0xFF, 0x88};
        // Bytes 4 to 7 hold the first octet for t0 to t0-3, bytes 8 to 11 the second. Row 0 is
        // therefore 0xAA twice, 10101010 10101010.
        std::memcpy(r + 4, octets, 4);
        std::memcpy(r + 8, octets, 4);
        r[68] = 1;
    });
    page->OnTargetEvent(103, nullptr);
    ASSERT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItemText(0, 0), "t0");
    EXPECT_EQ(row(0), "1010101010101010");
    EXPECT_EQ(list.GetItemText(1, 0), "t0-1");
    EXPECT_EQ(row(1), "0101010101010101");
    EXPECT_EQ(row(2), "1111111111111111");
    EXPECT_EQ(list.GetItemText(3, 0), "t0-3");
    EXPECT_EQ(row(3), "1000100010001000");
    EXPECT_EQ(list.GetItemText(4, 0), "");
    // Byte 68 at 0 adds nothing; 74 and 68 together leave only the new report.
    PushPrmInfo([](BYTE*) {});
    page->OnTargetEvent(103, nullptr);
    // The item alone does not add rows: with byte 68 at 0 the count stays at 5.
    EXPECT_EQ(list.GetItemCount(), 5);
    PushPrmInfo([](BYTE* r) {
        r[4] = 0x01;
        r[68] = 1;
        // Byte 74 drops the earlier rows before the new report goes in; without it there would be
        // 10.
        r[74] = 1;
    });
    page->OnTargetEvent(103, nullptr);
    ASSERT_EQ(list.GetItemCount(), 5);
    // Only the first octet of t0 was set, to 0x01; this pattern marks the report that the next
    // step follows to the bottom.
    EXPECT_EQ(row(0), "0000000100000000");
    // From the 331st report on, the oldest goes.
    PushPrmInfo([](BYTE* r) { r[68] = 1; });
    // The marked report is number 1, so the loop brings the total to 330 reports of five rows,
    // which exactly fills the list.
    for (int report = 2; report <= 330; ++report) {
        page->OnTargetEvent(103, nullptr);
    }
    EXPECT_EQ(list.GetItemCount(), kMostRows);
    // New reports go in at the top, so the marked one now takes the last five rows.
    EXPECT_EQ(row(kMostRows - 5), "0000000100000000");
    page->OnTargetEvent(103, nullptr);
    EXPECT_EQ(list.GetItemCount(), kMostRows);
    // One more report pushed the marked one out as a whole, and the last five rows now belong to a
    // report of zeros.
    EXPECT_EQ(row(kMostRows - 5), "0000000000000000");
    // Reset empties the list at once.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RESET));
    EXPECT_EQ(list.GetItemCount(), 0);
    // The lock: no rows, the list and Reset greyed.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    // The cached report still asks to be added, so it is the lock that keeps the list empty.
    page->OnTargetEvent(103, nullptr);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_FALSE(Enabled(*page, IDC_RESET));
}

// Opens all three pages in every naming and language, then checks help numbers and the requests
// for the panel configuration.
TEST_F(Ds1DataLinkTest, TitlesHelpAndLayoutOfTheThreePages) {
    struct Case {
        int naming;
        int language;
        const char* tx;
        const char* rx;
        const char* continuous;
    };
    const Case cases[] = {
        {0, 0, "FDL Generator", "FDL Analyzer", "Continuous PRM"},
        {1, 0, "FDL Generator", "FDL Analyzer", "Continuous PRM"},
        {0, 1, "Générateur FDL", "Analyseur FDL", "PRM Continue"},
        {1, 1, "Générateur FDL", "Analyseur FDL", "PRM Continue"},
    };
    Own(0, kDs1Line, 1);
    // ANSI on and a stored report give the pages something to lay out: greyed buttons on one, rows
    // on another.
    StoreSetting(0, 0, 0, 1);
    PushPrmInfo([](BYTE* r) {
        r[4] = 0xAA;
        r[68] = 1;
    });
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        auto tx = Make<CzvtDS1FDLTxControl>();
        auto rx = Make<CzvtDS1FDLRxControl>();
        auto display = Make<CzvtDS1PRMRxDisplay>();
        // The list gets its rows from item 103, so it is handed over before the layout is
        // measured.
        display->OnTargetEvent(103, nullptr);
        EXPECT_EQ(tx->Control<CTvkStatic>(ds1_fdl_tx::IDC_TITLE).GetCaption(), c.tx);
        EXPECT_EQ(tx->Control<CTvkStatic>(ds1_fdl_tx::IDC_CONTINUOUS_LABEL).GetCaption(),
                  c.continuous);
        EXPECT_EQ(rx->Control<CTvkStatic>(ds1_fdl_rx::IDC_TITLE).GetCaption(), c.rx);
        EXPECT_EQ(display->Control<CTvkStatic>(ds1_prm_display::IDC_TITLE).GetCaption(),
                  "PRM RX Display");
        EXPECT_EQ(tx->Control<CTvkBttn>(Button(0)).GetCaption(), "G1: CRC Error Event = 1");
        EXPECT_EQ(rx->Control<CTvkStatic>(3210).GetCaption(), "G6: CRC Error Event &> 320");
        const std::pair<panels::CzvtPanelBase*, const char*> pages[] = {
            {tx.get(), "ds1-fdl-tx"}, {rx.get(), "ds1-fdl-rx"}, {display.get(), "ds1-prm"}};
        for (const auto& [page, name] : pages) {
            // Shows one page at a time, so that the checks and the picture are of that page alone.
            for (const auto& other : pages) {
                other.first->ShowWindow(other.first == page ? SW_SHOW : SW_HIDE);
            }
            for (BYTE half : {1, 2}) {
                page->SetHalf(half);
                // Names the picture and the layout messages, for example
                // ds1-fdl-tx-upper-sonet-en.
                const std::string shot = std::string(name) + (half == 1 ? "-upper-" : "-lower-") +
                                         (c.naming ? "sdh-" : "sonet-") +
                                         (c.language ? "fr" : "en");
                panel_test_support::ExpectTidyLayout(*page,
                                                     half == 1 ? CzvtHalfPageBase::kUpperHeight
                                                               : CzvtHalfPageBase::kLowerHeight,
                                                     shot);
                if (!ui::test::ShotsDir().empty()) {
                    ui::test::SaveShot(page->Widget(), shot);
                }
            }
        }
        EXPECT_EQ(tx->GetWindowContextHelpId(), 335u);
        EXPECT_EQ(rx->GetWindowContextHelpId(), 337u);
    }
    // The loop ends on French with the second naming; what follows starts from the first again.
    uds.SetNamingMode(0);
    g_nLanguage = 0;
    auto tx = Make<CzvtDS1FDLTxControl>();
    // Looks help up by a point in the middle of the control, so it also depends on where the
    // control lies.
    EXPECT_EQ(tx->FindHelpId(ui::test::CenterOf(*tx, ds1_fdl_tx::IDC_DEFAULT)), 0x25013u);
    EXPECT_EQ(tx->FindHelpId(ui::test::CenterOf(*tx, Button(prm_report::kR))), 0x55008u);
    auto rx = Make<CzvtDS1FDLRxControl>();
    EXPECT_EQ(rx->FindHelpId(ui::test::CenterOf(*rx, 1240)), 0x56007u);
    auto display = Make<CzvtDS1PRMRxDisplay>();
    EXPECT_EQ(display->FindHelpId(ui::test::CenterOf(*display, ds1_prm_display::IDC_RESET)),
              0x57002u);
    // Puts this page in the lower half, unlike the other two, so that its request must carry 2.
    display->SetHalf(2);
    // The pages are shown in turn so that each click lands on the page meant.
    tx->ShowWindow(SW_HIDE);
    rx->ShowWindow(SW_HIDE);
    ASSERT_TRUE(ClickAtPoint(*display, ds1_prm_display::IDC_PANEL_CONFIG));
    display->ShowWindow(SW_HIDE);
    tx->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ClickAtPoint(*tx, ds1_fdl_tx::IDC_PANEL_CONFIG));
    tx->ShowWindow(SW_HIDE);
    rx->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ClickAtPoint(*rx, ds1_fdl_rx::IDC_PANEL_CONFIG));
    // In the order of the clicks, each with the half of its page: the display from half 2, then
    // the transmit and receive pages from half 1.
    EXPECT_EQ(host.requests, (std::vector<std::pair<int, BYTE>>{{30, 2}, {31, 1}, {32, 1}}));
}

} // namespace ds1_data_link_test
