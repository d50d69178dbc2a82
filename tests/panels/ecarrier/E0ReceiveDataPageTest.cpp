// The E0 received-data page on an offline data layer: the captured bytes of the 31 timeslots in
// hexadecimal and binary, the fractional rule, the subscription under show, hide and the
// round-trip-delay lock, "Panel Config.", help and layout.

#include "src/panels/ecarrier/E0ReceiveData.h"

#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/E0TestSupport.h"

#include <memory>
#include <string>

namespace e0_receive_data_page_test {

using namespace e0_receive_data;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;

using e0_test_support::kE1Test;

// Feeds records straight into the data layer's update callback and checks what the page draws,
// with no target or network involved. A push changes the cache alone; the page redraws when a test
// passes it an event or when showing, a generator change or the end of the lock makes it read
// again. Tests therefore leave the event out where they want to prove that the page reads by
// itself. The generator's fractional flag decides between bytes and "n/a", while the subscription
// to item 86 follows visibility, the lock and the presence of a test.
class E0ReceiveDataPageTest : public e0_test_support::E0PageFixture<CzvtE0ReceiveData> {
protected:
    // The captured bytes as the target pushes them: byte 4 + t for timeslot t.
    void PushData(const std::array<BYTE, 32>& bytes) {
        // The record starts zeroed and carries its own size, and the same size is passed to the
        // callback as the length.
        E0_RX_DATA record{};
        record.size = sizeof record;
        for (std::size_t t = 0; t < bytes.size(); ++t) {
            record.received[t] = bytes[t];
        }
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 86, &record, sizeof record);
    }
    // Gives each timeslot its own value, so an edit wired to the wrong timeslot shows up.
    // Distinct(0x40) puts 0x41 in timeslot 1, read as "41", and 0x5F in timeslot 31.
    static std::array<BYTE, 32> Distinct(BYTE first) {
        std::array<BYTE, 32> bytes{};
        for (std::size_t t = 0; t < bytes.size(); ++t) {
            bytes[t] = static_cast<BYTE>(first + t);
        }
        return bytes;
    }
    static std::string Text(CDialog& page, int id) { return page.GetDlgItemText(id); }
    // Hex and binary edits are counted separately, so a page entirely without data gives 2 *
    // kTimeslots and a fully drawn one gives 0.
    static int NotAvailable(CDialog& page) {
        int count = 0;
        for (int t = 1; t <= kTimeslots; ++t) {
            count += Text(page, HexId(t)) == "n/a" ? 1 : 0;
            count += Text(page, BinaryId(t)) == "n/a" ? 1 : 0;
        }
        return count;
    }
};

TEST_F(E0ReceiveDataPageTest, EachTimeslotShowsItsByteInHexAndBinary) {
    SetE1Test(1);
    std::array<BYTE, 32> bytes = Distinct(0x10);
    bytes[0] = 0xEE; // timeslot 0: not shown
    bytes[5] = 0xA5;
    bytes[16] = 0x3C; // timeslot 16 is shown like the others
    bytes[31] = 0x01;
    PushData(bytes);
    auto page = Make();
    EXPECT_TRUE(page->IsActive());
    struct Case {
        int timeslot;
        int hexId;
        int binaryId;
        const char* hex;
        const char* binary;
    };
    // The ids do not run evenly. Up to timeslot 24 the hex ids are 2797 + t and the binary ids
    // 2821 + t; from 25 on they alternate, hex at 2846 + 2 * (t - 25) and binary one above.
    // Timeslot 31 gives 2846 + 12 = 2858 and 2859. The rows at 24 and 25 sit on either side of
    // that break.
    const Case cases[] = {
        {1, 2798, 2822, "11", "00010001"},  {5, 2802, 2826, "A5", "10100101"},
        {16, 2813, 2837, "3C", "00111100"}, {24, 2821, 2845, "28", "00101000"},
        {25, 2846, 2847, "29", "00101001"}, {31, 2858, 2859, "01", "00000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexId(c.timeslot), c.hexId) << c.timeslot;
        EXPECT_EQ(BinaryId(c.timeslot), c.binaryId) << c.timeslot;
        EXPECT_EQ(Text(*page, c.hexId), c.hex) << c.timeslot;
        EXPECT_EQ(Text(*page, c.binaryId), c.binary) << c.timeslot;
        EXPECT_TRUE(Enabled(*page, c.hexId)) << c.timeslot;
    }
    // A new capture pushed while shown is drawn.
    bytes[5] = 0x5A;
    // The cached record changes first and the event follows; in the other order the page would
    // read the old 0xA5 again.
    PushData(bytes);
    page->OnTargetEvent(CzvtE0ReceiveData::kDataItem, nullptr);
    EXPECT_EQ(Text(*page, HexId(5)), "5A");
    EXPECT_EQ(Text(*page, BinaryId(5)), "01011010");
}

TEST_F(E0ReceiveDataPageTest, AnyFramingWithFractionalOnActivatesThePage) {
    SetTestCase(0, kE1Test, 1);
    PushData(Distinct(0x40));
    // The elements are typed as BYTE to suit SetGenerator, and converted to int for the messages,
    // since a stream would print a BYTE as a character. A new page is built for each framing, so
    // no state carries over from the one before.
    for (BYTE framing : {BYTE{0}, BYTE{1}, BYTE{2}, BYTE{3}, BYTE{4}}) {
        SetGenerator(framing, 1);
        auto page = Make();
        EXPECT_TRUE(page->IsActive()) << int{framing};
        EXPECT_EQ(page->LastFraming(), framing);
        EXPECT_EQ(NotAvailable(*page), 0) << int{framing};
        EXPECT_EQ(Text(*page, HexId(1)), "41") << int{framing};
    }
}

// Fractional off: every edit reads "n/a" and is disabled, while the page keeps polling.
TEST_F(E0ReceiveDataPageTest, FractionalOffReadsNotAvailableAndKeepsPolling) {
    SetTestCase(0, kE1Test, 1);
    SetGenerator(1, 0);
    // A valid capture is in the cache before the page exists, so "n/a" here comes from the
    // fractional rule and not from missing data.
    PushData(Distinct(0x40));
    auto page = Make();
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(NotAvailable(*page), 2 * kTimeslots);
    EXPECT_FALSE(Enabled(*page, HexId(1)));
    EXPECT_FALSE(Enabled(*page, BinaryId(31)));
    EXPECT_EQ(Subscription(86, page.get()), 1);
    // A data event must not write bytes over the "n/a" text while the page is inactive, even
    // though the subscription is running.
    page->OnTargetEvent(CzvtE0ReceiveData::kDataItem, nullptr);
    EXPECT_EQ(NotAvailable(*page), 2 * kTimeslots);
    // The generator turns fractional on: item 72 activates the page and it reads the record.
    SetGenerator(1, 1);
    page->OnTargetEvent(CzvtE0ReceiveData::kGeneratorItem, nullptr);
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(Text(*page, HexId(2)), "42");
    // A framing change while fractional stays on reads again; off again: "n/a".
    PushData(Distinct(0x60));
    // Framing goes from 1 to 3 with no data event, so "62" (0x60 + 2) can come just from the read
    // that the generator change sets off.
    SetGenerator(3, 1);
    page->OnTargetEvent(CzvtE0ReceiveData::kGeneratorItem, nullptr);
    EXPECT_EQ(Text(*page, HexId(2)), "62");
    SetGenerator(3, 0);
    page->OnTargetEvent(CzvtE0ReceiveData::kGeneratorItem, nullptr);
    EXPECT_EQ(NotAvailable(*page), 2 * kTimeslots);
}

TEST_F(E0ReceiveDataPageTest, HidingStopsTheSubscriptionAndTheDrawing) {
    SetE1Test(1);
    PushData(Distinct(0x40));
    // Created but not shown: the subscription starts with the first show, not with construction.
    auto page = Make(false);
    EXPECT_EQ(Subscription(86, page.get()), 0);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(86, page.get()), 1);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(86, page.get()), 0);
    // Timeslot 1 is now 0x71 in the cache. The edit still reads "41" because a hidden page leaves
    // data events alone.
    PushData(Distinct(0x70));
    page->OnTargetEvent(CzvtE0ReceiveData::kDataItem, nullptr);
    EXPECT_EQ(Text(*page, HexId(1)), "41");
}

// A round-trip delay on the page's test freezes the edits with their last text; its end reads
// the record again at once.
TEST_F(E0ReceiveDataPageTest, TheRoundTripDelayFreezesAndItsEndReadsAgain) {
    SetE1Test(1);
    PushData(Distinct(0x40));
    auto page = Make();
    SetRoundTripDelay(0, 1);
    // Setting the delay changes stored state only; event 202 is what makes the page look at it and
    // take or release the lock.
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(86, page.get()), 0);
    EXPECT_FALSE(Enabled(*page, HexId(1)));
    EXPECT_FALSE(Enabled(*page, BinaryId(31)));
    EXPECT_EQ(Text(*page, HexId(1)), "41");
    // Pushed under the lock and followed by no data event, so the "51" below must come from the
    // read done when the lock ends.
    PushData(Distinct(0x50));
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(86, page.get()), 1);
    EXPECT_TRUE(Enabled(*page, HexId(1)));
    EXPECT_EQ(Text(*page, HexId(1)), "51");
}

// With fractional off, the lock's end enables the edits and they keep reading "n/a"; the
// subscription goes on (fractional E1 plays no part).
TEST_F(E0ReceiveDataPageTest, TheLockEndsWhileFractionalIsOff) {
    SetTestCase(0, kE1Test, 1);
    SetGenerator(1, 0);
    // The page starts out on "n/a" and the lock comes and goes on top of that. Releasing it must
    // restore the subscription without making the page active.
    auto page = Make();
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(86, page.get()), 1);
    EXPECT_EQ(NotAvailable(*page), 2 * kTimeslots);
}

TEST_F(E0ReceiveDataPageTest, WithoutATestItShowsTheCacheButNeverSubscribes) {
    // Index -1 stands for no test. The generator still has fractional on, so the cached bytes are
    // drawn, but there is no test to poll for.
    SetTestCase(-1, 0, 0);
    SetGenerator(1, 1);
    PushData(Distinct(0x40));
    auto page = Make();
    EXPECT_EQ(Text(*page, HexId(3)), "43");
    EXPECT_EQ(Subscription(86, page.get()), 0);
    // With a test attached, this event with no delay running would subscribe the page; here the
    // count must stay at 0.
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(86, page.get()), 0);
}

TEST_F(E0ReceiveDataPageTest, PanelConfigByMouseAndTheTitles) {
    SetE1Test(1);
    auto page = Make();
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "E0 Receive Data");
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_PANEL_CONFIG).GetCaption(), "Panel Config.");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_PANEL_CONFIG));
    // Fatal on purpose: the next line indexes the first request, which does not exist if the click
    // did nothing.
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].first, 37);
    // The old page is destroyed before wording and language change, so the titles checked below
    // belong to a page built under the new settings.
    page.reset();
    uds.SetNamingMode(1);
    g_nLanguage = 1;
    page = Make();
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "64K Receive Data");
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_PANEL_CONFIG).GetCaption(), "Configuration");
    uds.SetNamingMode(0);
}

TEST_F(E0ReceiveDataPageTest, HelpIdsAndWindowHelp) {
    SetE1Test(1);
    auto page = Make();
    EXPECT_EQ(page->GetWindowContextHelpId(), 308u);
    struct Row {
        int id;
        DWORD help;
    };
    // The low part of the help id follows the timeslot. Hex edits use 0x6A000 + t, so timeslot 16
    // gives 0x6A010; binary edits continue at 0x6A01F + t, from 0x6A020 for timeslot 1 to 0x6A03E
    // for timeslot 31.
    const Row rows[] = {{2798, 0x6A001}, {2813, 0x6A010}, {2858, 0x6A01F},     {2822, 0x6A020},
                        {2859, 0x6A03E}, {2869, 0x6A03F}, {IDC_TITLE, 0x6A000}};
    for (const Row& row : rows) {
        // The lookup goes by a point at the control's centre, so it also fails if another control
        // with different help covers that spot.
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
}

TEST_F(E0ReceiveDataPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    // Registration has to come first, since the next line asks the factory whether this panel id
    // can be built.
    RegisterEcarrierPanels();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(CzvtE0ReceiveData::kPanelId));
    // The first callback sets up a test for the page to show; the second uses dynamic_cast to
    // check that the factory made this class and not some other panel under the same id.
    ecarrier_test_support::ExpectTidyHalves(
        uds, CzvtE0ReceiveData::kPanelId, "e0-receive-data", [&] { SetE1Test(1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE0ReceiveData*>(panel) != nullptr; });
}

} // namespace e0_receive_data_page_test
