// The E0 receive signalling page on an offline data layer: the ABCD bits of the 31 timeslots,
// timeslot 16 never refreshed, the framing rule, the subscription under show, hide and the
// round-trip-delay lock, "Panel Config.", help and layout.

#include "src/panels/ecarrier/E0ReceiveSig.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/E0Pages.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/E0TestSupport.h"

#include <QLineEdit>

#include <memory>
#include <string>

namespace e0_receive_sig_page_test {

using namespace e0_receive_sig;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;

using e0_test_support::kE1Test;

// Places signalling records in the data layer's cache and checks the four-bit text that the page
// derives from them. Pushing alone draws nothing: the page reads on a data event, when shown,
// after a framing change and when the round-trip-delay lock ends. Stricter than the received-data
// page, it needs a usable framing as well as fractional on. Since timeslot 16 keeps its "0000", a
// full redraw is counted as kTimeslots - 1 matching edits, while "n/a" and the enabled state cover
// all kTimeslots.
class E0ReceiveSigPageTest : public e0_test_support::E0PageFixture<CzvtE0ReceiveSig> {
protected:
    // The received signalling as the target pushes it: byte 4 + t for timeslot t.
    void PushSignaling(const std::array<BYTE, 32>& bytes) {
        E0_RX_SIGNALING record{};
        record.size = sizeof record;
        for (std::size_t t = 0; t < bytes.size(); ++t) {
            record.abcd[t] = bytes[t];
        }
        // Enters the cache the way a received record does, under item 84. No page is told, so a
        // test that wants a redraw sends the event itself.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 84, &record, sizeof record);
    }
    // One value everywhere lets CountOf check the whole page with a single number. Entry 0 is
    // filled too but has no edit.
    static std::array<BYTE, 32> All(BYTE value) {
        std::array<BYTE, 32> bytes{};
        bytes.fill(value);
        return bytes;
    }
    static std::string Text(CDialog& page, int t) { return page.GetDlgItemText(AbcdId(t)); }
    // Compares the exact text over timeslots 1 to kTimeslots, with 16 included, so a test must
    // allow for its fixed "0000" when it picks the expected count.
    static int CountOf(CDialog& page, const std::string& text) {
        int count = 0;
        for (int t = 1; t <= kTimeslots; ++t) {
            count += Text(page, t) == text ? 1 : 0;
        }
        return count;
    }
    static int EnabledEdits(CDialog& page) {
        int count = 0;
        for (int t = 1; t <= kTimeslots; ++t) {
            count += Enabled(page, AbcdId(t)) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(E0ReceiveSigPageTest, TheLowNibbleAsFourBitsAndTimeslot16NeverRefreshed) {
    SetE1Test(1);
    // The background value 0x05, "0101", differs from the special values set below, so an edit
    // reading a neighbour's byte is noticed. 0xF0 in timeslot 24 must give "0000" because its set
    // bits all lie in the high nibble, and 0x0F in timeslot 16 must not appear as "1111".
    std::array<BYTE, 32> bytes = All(0x05);
    bytes[1] = 0x0D;
    bytes[2] = 0x3D; // the high nibble is not shown
    bytes[16] = 0x0F;
    bytes[24] = 0xF0;
    bytes[25] = 0x08;
    bytes[31] = 0x01;
    PushSignaling(bytes);
    auto page = Make();
    struct Case {
        int timeslot;
        int id;
        const char* bits;
    };
    const Case cases[] = {{1, 2798, "1101"},  {2, 2799, "1101"},  {3, 2800, "0101"},
                          {16, 2813, "0000"}, {24, 2821, "0000"}, {25, 2846, "1000"},
                          {31, 2858, "0001"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AbcdId(c.timeslot), c.id) << c.timeslot;
        EXPECT_EQ(Text(*page, c.timeslot), c.bits) << c.timeslot;
    }
    // Timeslot 16 is not refreshed, yet its edit is enabled like the others.
    EXPECT_EQ(EnabledEdits(*page), kTimeslots);
    // A new report is drawn at once.
    bytes[1] = 0x06;
    PushSignaling(bytes);
    page->OnTargetEvent(CzvtE0ReceiveSig::kDataItem, nullptr);
    EXPECT_EQ(Text(*page, 1), "0110");
    EXPECT_EQ(Text(*page, 16), "0000");
}

// Only PCM30 and PCM30 CRC-4 with fractional E1 on show the bits; otherwise every edit reads
// "n/a" and is disabled, whatever the record holds.
TEST_F(E0ReceiveSigPageTest, TheFramingsThatShowTheBits) {
    SetTestCase(0, kE1Test, 1);
    // 0x09 reads "1001", which matches neither "n/a" nor the starting "0000", so the two counts
    // below cannot be confused.
    PushSignaling(All(0x09));
    struct Case {
        BYTE framing;
        BYTE fractional;
        bool shown;
    };
    // Framings 1 and 3 appear with fractional on and off, which shows that both conditions are
    // needed; 0, 2 and 4 fail even with fractional on.
    const Case cases[] = {{0, 1, false}, {1, 1, true},  {2, 1, false}, {3, 1, true},
                          {4, 1, false}, {1, 0, false}, {3, 0, false}};
    for (const Case& c : cases) {
        SetGenerator(c.framing, c.fractional);
        auto page = Make();
        // std::to_string turns the BYTE values into digits, so a failure names its case as, say,
        // "3/0".
        const std::string what = std::to_string(c.framing) + "/" + std::to_string(c.fractional);
        // The shared rule and the page are held to the same expectation, so a change to one
        // without the other fails here.
        EXPECT_EQ(e0_pages::SignalingUsable({c.framing, c.fractional}), c.shown) << what;
        EXPECT_EQ(page->IsActive(), c.shown) << what;
        EXPECT_EQ(CountOf(*page, "n/a"), c.shown ? 0 : kTimeslots) << what;
        EXPECT_EQ(CountOf(*page, "1001"), c.shown ? kTimeslots - 1 : 0) << what;
        EXPECT_EQ(EnabledEdits(*page), c.shown ? kTimeslots : 0) << what;
    }
}

TEST_F(E0ReceiveSigPageTest, AFramingChangeClearsAndReloads) {
    SetE1Test(1);
    PushSignaling(All(0x09));
    auto page = Make();
    SetGenerator(2, 1);
    page->OnTargetEvent(CzvtE0ReceiveSig::kGeneratorItem, nullptr);
    EXPECT_EQ(CountOf(*page, "n/a"), kTimeslots);
    // An unusable framing is recorded as kNoFraming and not as 2, the value the generator holds.
    EXPECT_EQ(page->LastFraming(), CzvtE0ReceiveSig::kNoFraming);
    // Back to a usable framing: timeslot 16 starts again at "0000".
    PushSignaling(All(0x0A));
    // The new record was pushed without a data event, so "1010" in the other edits shows that the
    // generator event alone reloads them.
    SetGenerator(3, 1);
    page->OnTargetEvent(CzvtE0ReceiveSig::kGeneratorItem, nullptr);
    EXPECT_EQ(CountOf(*page, "1010"), kTimeslots - 1);
    EXPECT_EQ(Text(*page, 16), "0000");
    EXPECT_EQ(EnabledEdits(*page), kTimeslots);
}

TEST_F(E0ReceiveSigPageTest, ShowAndHideSwitchTheSubscription) {
    SetE1Test(1);
    auto page = Make(false);
    EXPECT_EQ(Subscription(84, page.get()), 0);
    // Before the first show the edits hold "0000".
    EXPECT_EQ(CountOf(*page, "0000"), kTimeslots);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(84, page.get()), 1);
    page->ShowWindow(SW_HIDE);
    EXPECT_EQ(Subscription(84, page.get()), 0);
    // The cache holds 0x0C, so "1100" would appear if the hidden page still drew.
    PushSignaling(All(0x0C));
    page->OnTargetEvent(CzvtE0ReceiveSig::kDataItem, nullptr);
    EXPECT_EQ(CountOf(*page, "1100"), 0);
    // Shown under a running measurement: the lock decides, off.
    SetRoundTripDelay(0, 1);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(Subscription(84, page.get()), 0);
}

// A round-trip delay freezes the timeslots and stops the subscription; reports and framing
// changes wait. Its end runs the framing rule again and reloads every timeslot.
TEST_F(E0ReceiveSigPageTest, TheRoundTripDelayFreezesAndItsEndReloads) {
    SetE1Test(1);
    PushSignaling(All(0x03));
    auto page = Make();
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(84, page.get()), 0);
    EXPECT_EQ(EnabledEdits(*page), 0);
    EXPECT_FALSE(page->IsLockFree());
    // Both a new report and an unusable framing arrive under the lock. Handled at once they would
    // give "1110" or "n/a"; the edits must still hold "0011" from 0x03.
    PushSignaling(All(0x0E));
    page->OnTargetEvent(CzvtE0ReceiveSig::kDataItem, nullptr);
    SetGenerator(2, 1);
    page->OnTargetEvent(CzvtE0ReceiveSig::kGeneratorItem, nullptr);
    EXPECT_EQ(CountOf(*page, "0011"), kTimeslots - 1);
    // Framing becomes usable again while the lock is on, and no generator event follows. The page
    // has to read the generator's current state when the lock ends, or it would miss this change.
    SetGenerator(3, 1);
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(Subscription(84, page.get()), 1);
    EXPECT_TRUE(page->IsLockFree());
    // 0x0E arrived during the lock and is drawn now, without a further data event.
    EXPECT_EQ(CountOf(*page, "1110"), kTimeslots - 1);
    EXPECT_EQ(EnabledEdits(*page), kTimeslots);
}

// The ABCD bits only show a value: focused or clicked, no digit is picked out by a selection.
TEST_F(E0ReceiveSigPageTest, TheBitsSelectNoDigit) {
    SetE1Test(1);
    PushSignaling(All(0x05));
    auto page = Make();
    // The cast gives null if the control is not backed by a QLineEdit, and the assertion after it
    // stops the test before the pointer is used.
    auto* line = qobject_cast<QLineEdit*>(page->GetDlgItem(AbcdId(1))->Widget());
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isReadOnly());
    // Focus and mouse are tried separately because a QLineEdit can gain a selection either way.
    // The click lands three pixels from the left edge at half height, where the text begins, and
    // not in the middle of the edit.
    ASSERT_TRUE(ui::test::FocusControl(*page, AbcdId(1)));
    EXPECT_FALSE(line->hasSelectedText()) << line->selectedText().toStdString();
    ASSERT_TRUE(ClickAtPlace(*page, AbcdId(1), QPoint(3, line->height() / 2)));
    EXPECT_FALSE(line->hasSelectedText()) << line->selectedText().toStdString();
    EXPECT_EQ(Text(*page, 1), "0101");
}

TEST_F(E0ReceiveSigPageTest, PanelConfigByMouseAndTheTitles) {
    SetE1Test(1);
    auto page = Make();
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "E0 Receive Signaling");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_PANEL_CONFIG));
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].first, 36);
    // The page is rebuilt after the naming mode changes, so the title is read from a page created
    // under the new wording.
    page.reset();
    uds.SetNamingMode(1);
    page = Make();
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "64K Receive Signaling");
    uds.SetNamingMode(0);
}

TEST_F(E0ReceiveSigPageTest, HelpIdsAndWindowHelp) {
    SetE1Test(1);
    auto page = Make();
    EXPECT_EQ(page->GetWindowContextHelpId(), 310u);
    struct Row {
        int id;
        DWORD help;
    };
    // Edits map to 0x69000 + t: timeslot 16 gives 0x69010 and timeslot 31 gives 0x6901F. The title
    // takes the base value itself.
    const Row rows[] = {{2798, 0x69001},
                        {2813, 0x69010},
                        {2858, 0x6901F},
                        {IDC_PANEL_CONFIG, 0x69021},
                        {IDC_TITLE, 0x69000}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
}

TEST_F(E0ReceiveSigPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    // The factory knows the panel once it is registered, and both the query below and the building
    // of the halves depend on that.
    RegisterEcarrierPanels();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(CzvtE0ReceiveSig::kPanelId));
    ecarrier_test_support::ExpectTidyHalves(
        uds, CzvtE0ReceiveSig::kPanelId, "e0-receive-sig", [&] { SetE1Test(1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE0ReceiveSig*>(panel) != nullptr; });
}

} // namespace e0_receive_sig_page_test
