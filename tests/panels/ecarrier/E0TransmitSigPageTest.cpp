// The E0 transmit signalling page on an offline data layer: the framing rule, what "Update Tx"
// sends (typed bits as the whole byte, the enable buttons, timeslot 16), the skipped echo,
// "Enable" and "Disable", the round-trip-delay lock, the binary keypad, help and layout.

#include "src/panels/ecarrier/E0TransmitSig.h"

#include "platform/ui/Color.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "src/app/HalfPageFactory.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "tests/panels/ecarrier/E0TestSupport.h"
#include "tests/platform/ui/RecordingKeyboard.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>

namespace e0_transmit_sig_page_test {

using namespace e0_transmit_sig;
using ecarrier_test_support::ClickAtPlace;
using ecarrier_test_support::Enabled;

using e0_test_support::kE1Test;

// Adds to the shared fixture a log of the signalling records set in the cache and a keyboard that
// records its calls. A test seeds the cache with Store, picks framing and fractional mode through
// the base helpers, and makes the page last, so the page is drawn from values already in place.
class E0TransmitSigPageTest : public e0_test_support::E0PageFixture<CzvtE0TransmitSig> {
protected:
    void SetUp() override {
        MeasureOfflineFixture::SetUp();
        log.Listen();
        ui::SetLocalKeyboardInUse(true);
        // In place before a page exists, so the keypad calls a focused edit causes land in the
        // recorder.
        ui::SetKeyboardBackend(keyboard);
    }
    void TearDown() override {
        // The backend is set for the whole ui layer, not for one page, so it must not outlast the
        // test. Pages are locals of the test bodies and are gone by now, which lets their closing
        // keypad call still reach the recorder.
        ui::SetKeyboardBackend(nullptr);
        MeasureOfflineFixture::TearDown();
    }
    // The cached record: signalling byte and enable per timeslot.
    void Store(BYTE signaling, BYTE enable) {
        E0_TX_SIGNALING record{};
        record.size = sizeof record;
        // Timeslots 0 and 16 are filled like the rest, although the page loads neither. A test can
        // then tell a value the page left alone from one that was never there.
        for (std::size_t t = 0; t < 32; ++t) {
            record.abcd[t] = signaling;
            record.transmitEnable[t] = enable;
        }
        // The record goes in the way a pushed one does, not as a set made by the page.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 85, &record, sizeof record);
        // Drops whatever seeding left in the log, so a later check for no sets, or for exactly
        // one, counts only what the page sends.
        log.sets.clear();
    }
    static std::string Text(CDialog& page, int t) { return page.GetDlgItemText(AbcdId(t)); }
    static bool Latched(CDialog& page, int t) {
        return page.Control<CTvkBttn>(EnableId(t)).GetValue() != 0;
    }
    // Counts from timeslot 1, leaving out 0, so "all but timeslot 16" comes out as kTimeslots - 1
    // in the tests below.
    static int Count(const std::function<bool(int)>& holds) {
        int count = 0;
        for (int t = 1; t <= kTimeslots; ++t) {
            count += holds(t) ? 1 : 0;
        }
        return count;
    }

    // Built on the base fixture's uds, which is constructed before this member and destroyed after
    // it.
    ecarrier_test_support::SetLog<E0_TX_SIGNALING> log{uds, CzvtE0TransmitSig::kDataItem,
                                                       &CUpdateDataStruct::GetE0TxSignaling};
    std::shared_ptr<uitest::RecordingKeyboard> keyboard =
        std::make_shared<uitest::RecordingKeyboard>();
};

// PCM30 framings with fractional E1 on make the page active; any other framing, or fractional
// off, shows "n/a" everywhere, unlatches and disables every button, and nothing sends.
TEST_F(E0TransmitSigPageTest, TheFramingsThatMakeThePageActive) {
    SetTestCase(0, kE1Test, 1);
    // Stored once for all cases: 0x0B is "1011" with every button on. The data never changes, so
    // "n/a" in a case can come only from the framing rule.
    Store(0x0B, 1);
    struct Case {
        BYTE framing;
        BYTE fractional;
        bool active;
    };
    // The last two cases repeat the accepted framings 1 and 3 with fractional off, which shows
    // that both conditions are needed.
    const Case cases[] = {{0, 1, false}, {1, 1, true},  {2, 1, false}, {3, 1, true},
                          {4, 1, false}, {1, 0, false}, {3, 0, false}};
    for (const Case& c : cases) {
        SetGenerator(c.framing, c.fractional);
        auto page = Make();
        const std::string what = std::to_string(c.framing) + "/" + std::to_string(c.fractional);
        EXPECT_EQ(page->IsActive(), c.active) << what;
        const int shown = Count([&](int t) { return Text(*page, t) == "1011"; });
        const int latched = Count([&](int t) { return Latched(*page, t); });
        // A timeslot counts only if its edit and button are both enabled and the button also looks
        // enabled, because the look is queried apart from the window state.
        const int enabled = Count([&](int t) {
            return Enabled(*page, AbcdId(t)) && Enabled(*page, EnableId(t)) &&
                   page->Control<CTvkBttn>(EnableId(t)).IsEnabledLook();
        });
        EXPECT_EQ(shown, c.active ? kTimeslots - 1 : 0) << what;
        EXPECT_EQ(latched, c.active ? kTimeslots - 1 : 0) << what;
        EXPECT_EQ(enabled, c.active ? kTimeslots - 1 : 0) << what;
        // Timeslot 16 is never loaded: "n/a", disabled, unlatched.
        EXPECT_EQ(Text(*page, 16), "n/a") << what;
        EXPECT_FALSE(Enabled(*page, AbcdId(16))) << what;
        EXPECT_FALSE(Latched(*page, 16)) << what;
        if (!c.active) {
            EXPECT_EQ(Count([&](int t) { return Text(*page, t) == "n/a"; }), kTimeslots) << what;
            EXPECT_FALSE(page->Control<CTvkBttn>(IDC_UPDATE_TX).IsEnabledLook()) << what;
            EXPECT_FALSE(ClickAtPlace(*page, IDC_UPDATE_TX)) << what;
            // SendEvent hands the click straight to the page, past the disabled button that
            // stopped ClickAtPlace, so the handlers themselves have to refuse.
            page->SendEvent(IDC_UPDATE_TX, DISPID_CLICK);
            page->SendEvent(IDC_ENABLE_ALL, DISPID_CLICK);
            EXPECT_TRUE(log.sets.empty()) << what;
            EXPECT_FALSE(Latched(*page, 1)) << what;
        }
    }
}

// "1010" typed in timeslot 5 goes out as 0x0A at byte 9 with the button at byte 41; the parsed
// value is the whole byte (a high nibble is dropped); timeslot 16 goes out as 0 with its button.
TEST_F(E0TransmitSigPageTest, UpdateTxSendsTheTypedBitsAndTheButtons) {
    SetE1Test(1);
    // The high nibble 3 is there to be lost: 0x35 shows as "0101". Enables start at 0, so a 1 in
    // the sent record can come only from the click on timeslot 5.
    Store(0x35, 0);
    auto page = Make();
    EXPECT_EQ(Text(*page, 3), "0101");
    page->SetDlgItemText(AbcdId(5), "1010");
    ASSERT_TRUE(ClickAtPlace(*page, EnableId(5)));
    EXPECT_TRUE(Latched(*page, 5));
    ASSERT_TRUE(ClickAtPlace(*page, IDC_UPDATE_TX));
    ASSERT_EQ(log.sets.size(), 1u);
    const E0_TX_SIGNALING& sent = log.sets[0];
    // Checks the raw layout as well as the fields: abcd starts at byte 4, so timeslot 5 is byte 4
    // + 5 = 9, and transmitEnable follows 32 bytes later, at 36 + 5 = 41.
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&sent);
    EXPECT_EQ(bytes[9], 0x0A);
    EXPECT_EQ(bytes[41], 1);
    struct Case {
        int timeslot;
        BYTE signaling;
        BYTE enable;
    };
    // Untouched timeslots 1, 3 and 31 go out as 0x05, not the stored 0x35, because they are parsed
    // back from their text. Timeslot 16 reads "n/a", which parses to 0.
    const Case cases[] = {{1, 0x05, 0}, {3, 0x05, 0}, {5, 0x0A, 1}, {16, 0x00, 0}, {31, 0x05, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(sent.abcd[c.timeslot], c.signaling) << c.timeslot;
        EXPECT_EQ(sent.transmitEnable[c.timeslot], c.enable) << c.timeslot;
    }
    // Timeslot 0 is never touched.
    EXPECT_EQ(sent.abcd[0], 0x35);
}

TEST_F(E0TransmitSigPageTest, TheEchoOfUpdateTxIsSkippedOnce) {
    SetTestCase(0, kE1Test, 1);
    SetGenerator(3, 1);
    Store(0x01, 0);
    auto page = Make();
    page->SetDlgItemText(AbcdId(2), "1111");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_UPDATE_TX));
    // Typed after the send, so the text now differs from the cached "1111". Skipping the first
    // event keeps this edit, and the second event, no longer taken for the echo, reloads the cache
    // over it.
    page->SetDlgItemText(AbcdId(2), "0110");
    page->OnTargetEvent(CzvtE0TransmitSig::kDataItem, nullptr);
    EXPECT_EQ(Text(*page, 2), "0110");
    page->OnTargetEvent(CzvtE0TransmitSig::kDataItem, nullptr);
    EXPECT_EQ(Text(*page, 2), "1111");
}

TEST_F(E0TransmitSigPageTest, EnableAndDisableLatchAllButTimeslot16AndSendNothing) {
    SetE1Test(1);
    Store(0x00, 0);
    auto page = Make();
    ASSERT_TRUE(ClickAtPlace(*page, IDC_ENABLE_ALL));
    EXPECT_EQ(Count([&](int t) { return Latched(*page, t); }), kTimeslots - 1);
    EXPECT_FALSE(Latched(*page, 16));
    // The two buttons only move the latches on the page; the record goes out with "Update Tx".
    EXPECT_TRUE(log.sets.empty());
    ASSERT_TRUE(ClickAtPlace(*page, IDC_DISABLE_ALL));
    EXPECT_EQ(Count([&](int t) { return Latched(*page, t); }), 0);
    EXPECT_TRUE(log.sets.empty());
}

// A running round-trip delay disables every control, timeslot 16 included, and nothing sends;
// its end applies the framing rule from scratch and reloads every timeslot.
TEST_F(E0TransmitSigPageTest, TheRoundTripDelayLocksAndItsEndReloads) {
    SetE1Test(1);
    Store(0x02, 1);
    auto page = Make();
    SetRoundTripDelay(0, 1);
    // Changing the cached delay does not reach the page by itself; event 202 makes it read the
    // configuration again.
    page->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(page->IsLockFree());
    EXPECT_EQ(Count([&](int t) { return Enabled(*page, AbcdId(t)); }), 0);
    EXPECT_FALSE(ClickAtPlace(*page, IDC_UPDATE_TX));
    page->SendEvent(IDC_UPDATE_TX, DISPID_CLICK);
    page->SendEvent(IDC_DISABLE_ALL, DISPID_CLICK);
    EXPECT_TRUE(log.sets.empty());
    // The latch came from the stored enable of 1, so finding it still down proves that "Disable"
    // was ignored under the lock.
    EXPECT_TRUE(Latched(*page, 1));
    // A record that arrives during the lock is cached but not drawn: the text stays "0010" from
    // 0x02. The unlock below shows "1100" from 0x0C without another data event.
    Store(0x0C, 0);
    page->OnTargetEvent(CzvtE0TransmitSig::kDataItem, nullptr);
    EXPECT_EQ(Text(*page, 1), "0010");
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(page->IsLockFree());
    EXPECT_EQ(Count([&](int t) { return Text(*page, t) == "1100"; }), kTimeslots - 1);
    EXPECT_EQ(Count([&](int t) { return Enabled(*page, AbcdId(t)); }), kTimeslots - 1);
    // Freeing the lock must not enable timeslot 16 along with the others.
    EXPECT_FALSE(Enabled(*page, AbcdId(16)));
    EXPECT_FALSE(Enabled(*page, EnableId(16)));
}

TEST_F(E0TransmitSigPageTest, WithoutATestNothingSends) {
    SetTestCase(-1, 0, 0);
    // Framing 1 with fractional on would otherwise make the page active, so the refusal is not
    // down to the framing rule.
    SetGenerator(1, 1);
    auto page = Make();
    page->SendEvent(IDC_UPDATE_TX, DISPID_CLICK);
    EXPECT_TRUE(log.sets.empty());
}

// The binary keypad opens five pixels right of the focused edit, level with its top, stays
// while the focus moves among the edits, and closes when it goes elsewhere on the page.
TEST_F(E0TransmitSigPageTest, TheBinaryKeypadFollowsTheEdits) {
    SetE1Test(1);
    auto page = Make();
    ASSERT_TRUE(ui::test::FocusControl(*page, AbcdId(5)));
    RECT at{};
    page->GetDlgItem(AbcdId(5))->GetWindowRect(&at);
    ASSERT_FALSE(keyboard->calls.empty());
    // A prefix match, as rfind at position 0 finds only a match at the start. For an edit with
    // right 100 and top 40 the call must begin "create 1 105,40 "; what follows is not compared.
    EXPECT_EQ(keyboard->calls.back().rfind("create 1 " + std::to_string(at.right + 5) + "," +
                                               std::to_string(at.top) + " ",
                                           0),
              0u)
        << keyboard->calls.back();
    const std::size_t opened = keyboard->calls.size();
    ASSERT_TRUE(ui::test::FocusControl(*page, AbcdId(6)));
    // An unchanged call count means the keypad was neither closed, moved nor opened again.
    EXPECT_EQ(keyboard->calls.size(), opened);
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_UPDATE_TX));
    EXPECT_EQ(keyboard->calls.back(), "destroy 1");
    // Destroyed with the keypad open: it goes with the page.
    ASSERT_TRUE(ui::test::FocusControl(*page, AbcdId(7)));
    EXPECT_EQ(keyboard->displayed, 1);
    page.reset();
    EXPECT_EQ(keyboard->displayed, 0);
}

// The typed-in ABCD edits are drawn on the light field colour, like the labels.
TEST_F(E0TransmitSigPageTest, TheAbcdEditsAreDrawnOnTheFieldColour) {
    SetTestCase(0, kE1Test, 1);
    auto page = Make();
    const QColor field = ui::ToQColor(ui::kFieldColor);
    for (int t : {1, 5, 31}) {
        const QPalette palette = page->GetDlgItem(AbcdId(t))->Widget()->palette();
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), field) << t;
        // The disabled colours are checked too, because the edits are disabled on an inactive page
        // and would otherwise take the palette's own disabled shade.
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base), field) << t;
    }
}

TEST_F(E0TransmitSigPageTest, PanelConfigTitlesAndHelp) {
    SetE1Test(1);
    auto page = Make();
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "E0 Transmit Signaling");
    ASSERT_TRUE(ClickAtPlace(*page, IDC_PANEL_CONFIG));
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].first, 35);
    EXPECT_EQ(page->GetWindowContextHelpId(), 311u);
    struct Row {
        int id;
        DWORD help;
    };
    // Two runs of consecutive ids are checked at their ends: 2883 to 2913 and 0x68001 to 0x6801F
    // both span 30 steps, as do 2918 to 2948 and 0x68020 to 0x6803E.
    const Row rows[] = {{2883, 0x68001}, {2913, 0x6801F}, {2918, 0x68020},
                        {2948, 0x6803E}, {2950, 0x6803F}, {2951, 0x68040},
                        {2952, 0x68041}, {2882, 0x68043}, {IDC_TITLE, 0x68000}};
    for (const Row& row : rows) {
        EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, row.id)), row.help) << row.id;
    }
    // Destroyed before the naming mode changes, so the new title is read from a page built under
    // the new mode and two pages never exist at once.
    page.reset();
    uds.SetNamingMode(1);
    page = Make();
    EXPECT_EQ(page->Control<CTvkStatic>(IDC_TITLE).GetCaption(), "64K Transmit Signaling");
    uds.SetNamingMode(0);
}

TEST_F(E0TransmitSigPageTest, ParsingTheTypedBits) {
    struct Case {
        const char* text;
        BYTE value;
    };
    // Parsing stops at the first character that is not a bit: "10x1" gives binary 10, which is 2,
    // and the final 1 is not counted. Text with no leading bit, such as "n/a" or an empty string,
    // gives 0.
    const Case cases[] = {{"1010", 0x0A}, {"n/a", 0},     {"0000", 0},
                          {"1111", 0x0F}, {"10x1", 0x02}, {"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(panels::ParseAbcdBits(c.text), c.value) << c.text;
    }
}

TEST_F(E0TransmitSigPageTest, BothHalvesInBothWordingsAndLanguagesAreTidy) {
    RegisterEcarrierPanels();
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(CzvtE0TransmitSig::kPanelId));
    // The cast in the last argument checks that the panel built for this id is really this page's
    // class.
    ecarrier_test_support::ExpectTidyHalves(
        uds, CzvtE0TransmitSig::kPanelId, "e0-transmit-sig", [&] { SetE1Test(1); },
        [](CzvtHalfPageBase* panel) { return dynamic_cast<CzvtE0TransmitSig*>(panel) != nullptr; });
}

} // namespace e0_transmit_sig_page_test
