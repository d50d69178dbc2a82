// The test pattern panel on an offline data layer: the pattern lists by test type and multiplex
// mode, user pattern entry committed on focus loss, manual errors, the rate picker, receive live,
// the started flag, the round-trip-delay lock with the channel-24 subscription, captions and help.

#include "src/panels/sonet/SonetPatternDlg.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/CustomComboBox.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/panels/sonet/SonetPatternResource.h"
#include "tests/panel_base/PanelTestHelpers.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sonet_pattern_page_test {

using namespace sonet_pattern;

constexpr DWORD kOc3Bulk = 10;  // fixed list: PRBS 2E23-1, PRBS 2E15-1
constexpr DWORD kOc48Path = 19; // list by the OC-48 multiplex mode
// Here the mode of the OC-192 multiplex record decides; modes 3 and 4 add PRBS 2E31-1 and the user
// pattern.
constexpr DWORD kOc192Path = 23;

using RecordingKeyboard = panel_test_support::RecordingKeyboard;

// The tests put records into the data layer with the helpers and then call OnTargetEvent with the
// item number themselves. Until that call, or a show, the panel is not told of the change. What
// the panel sends is read back through Cached and counted through Sets.
class SonetPatternPageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    // The recording backend notes which keypads the panel asks for when its entry fields get the
    // focus, so the tests can compare their kind and position.
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
    }
    // These hooks are global to the program. They are cleared before the base tear-down so that an
    // observer or a modal answer holding references to a test's locals does not reach the next
    // test.
    void TearDown() override {
        ui::SetKeyboardBackend(nullptr);
        ui::SetControlObserver(nullptr);
        ui::test::ClearModalAnswers();
        OfflinePanelFixture::TearDown();
    }
    // With show set to false the panel is constructed but not yet refreshed, which lets a test
    // check that construction alone sends nothing.
    std::unique_ptr<CzvtSonetPatternDlg> Make(bool show = true) {
        auto panel = std::make_unique<CzvtSonetPatternDlg>(&host, &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    // The data layer's copy for test 0. After a user action it holds what the panel sent last,
    // including the mask in changeWord.
    SONET_PATTERN_GENERATOR_CONFIG Cached() {
        SONET_PATTERN_GENERATOR_CONFIG record{};
        uds.GetPatternConfig(record, 0);
        return record;
    }
    // Writes through the same SetPatternConfig call that stores the panel's settings, so the
    // notifications are cleared afterwards and Sets counts the panel's own writes only. A failing
    // ASSERT leaves just this helper; the calling test goes on.
    void ChangeGenerator(const std::function<void(SONET_PATTERN_GENERATOR_CONFIG&)>& change) {
        SONET_PATTERN_GENERATOR_CONFIG record = Cached();
        change(record);
        ASSERT_EQ(uds.SetPatternConfig(record), 1);
        notifications.Clear();
    }
    // The record is read first so that only the mode changes. The panel learns of it with item 35
    // or when it is next built.
    void SetOc192Mode(BYTE mode) {
        OC192_MUX_CONFIG mux{};
        uds.GetSTS192MuxConfig(mux, 0);
        mux.mode = mode;
        ASSERT_EQ(uds.SetSTS192MuxConfig(mux), 1);
        notifications.Clear();
    }
    void SetOc48Mode(BYTE mode, BYTE other) {
        OC48_MUX_CONFIG mux{};
        uds.GetSTS48MuxConfig(mux, 0);
        mux.mode = mode;
        // Changes the byte at offset 4 of the record, so a test can alter the record while the
        // mode stays the same.
        reinterpret_cast<BYTE*>(&mux)[4] = other;
        ASSERT_EQ(uds.SetSTS48MuxConfig(mux), 1);
        notifications.Clear();
    }
    // Starts from a zeroed record, so a field the caller does not set becomes zero and does not
    // keep its earlier value. The record enters through the update callback of channel 24, as
    // received data would; the panel still needs item 24 to draw it.
    void PushAnalyser(const std::function<void(PATTERN_ANALYSER&)>& change) {
        PATTERN_ANALYSER record{};
        record.size = sizeof record;
        change(record);
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 24, &record, sizeof record);
        notifications.Clear();
    }
    // Counts writes of the generator record, structure 11, since the last Clear. Other structures
    // are ignored.
    std::size_t Sets() const {
        std::size_t count = 0;
        for (const auto& seen : notifications.Seen()) {
            count += seen.structId == 11 ? 1 : 0;
        }
        return count;
    }
    // The texts keep the order of the list, so comparing them checks the order as well as the
    // content.
    static std::vector<std::string> Items(CzvtSonetPatternDlg& panel, int id) {
        auto& combo = panel.Control<CCustomComboBox>(id);
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            items.push_back(combo.GetLBText(i));
        }
        return items;
    }
    static std::string Selected(CzvtSonetPatternDlg& panel, int id) {
        auto& combo = panel.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
    static bool Enabled(CzvtSonetPatternDlg& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    // Gives the callbackEnabled value of the page's entry on channel 24, or -1 when no client has
    // an entry for it. The page comes as a number so that the question can still be asked after
    // the panel is destroyed. The channel's lock is held for the whole walk, as the lists are
    // shared.
    int Subscription(std::uintptr_t page) {
        const UDSChannel& channel = uds.Channel(24);
        std::lock_guard<std::mutex> guard(channel.lock);
        for (const UDSClient* client = channel.clients; client; client = client->next) {
            for (const UDSClientPage* entry = client->pages; entry; entry = entry->next) {
                if (reinterpret_cast<std::uintptr_t>(entry->page) == page) {
                    return entry->callbackEnabled;
                }
            }
        }
        return -1;
    }

    // Shared with the keyboard backend; the fixture keeps its own reference to read the recorded
    // keypads.
    std::shared_ptr<RecordingKeyboard> keyboard = std::make_shared<RecordingKeyboard>();
};

// Checks the plain list functions without a panel. The codes stand in display order: 12 is PRBS
// 2E31-1, 0 is PRBS 2E23-1, 2 is PRBS 2E15-1 and 11 is the user pattern.
TEST(SonetPatternListTest, ListsByTestTypeAndMode) {
    struct Case {
        std::uint32_t type;
        int mode;
        bool board3;
        std::vector<int> codes;
        bool rateHidden;
    };
    // The mode matters for types 19, 136, 23 and 154 only. The concatenated modes of 136 and 154
    // lie one above those of 19 and 23: mode 3 gives the longer list for 19, but mode 4 does for
    // 136. Board 3 narrows type 19 in mode 3 to one code and hides the rate.
    const Case cases[] = {
        {10, 0, false, {0, 2}, false},          {11, 0, false, {0, 2}, false},
        {15, 0, false, {0, 2}, false},          {82, 0, false, {0, 2}, false},
        {91, 0, false, {0, 2}, false},          {100, 0, false, {0, 2}, false},
        {109, 0, false, {0, 2}, false},         {118, 0, false, {0, 2}, false},
        {127, 0, false, {0, 2}, false},         {145, 0, false, {0, 2}, false},
        {181, 0, false, {0, 2}, false},         {190, 0, false, {0, 2}, false},
        {19, 3, false, {12, 0, 2}, false},      {19, 3, true, {0}, true},
        {19, 2, false, {0, 2}, false},          {19, 2, true, {0, 2}, false},
        {136, 4, false, {12, 0, 2}, false},     {136, 3, false, {0, 2}, false},
        {23, 3, false, {12, 0, 2, 11}, false},  {23, 4, false, {12, 0, 2, 11}, false},
        {23, 0, false, {0, 2}, false},          {154, 4, false, {12, 0, 2, 11}, false},
        {154, 5, false, {12, 0, 2, 11}, false}, {154, 3, false, {0, 2}, false},
    };
    for (const Case& c : cases) {
        const PatternList list = PatternListOf(c.type, c.mode, c.board3);
        EXPECT_TRUE(list.hasList) << c.type;
        EXPECT_EQ(std::vector<int>(list.codes.begin(), list.codes.end()), c.codes)
            << c.type << " mode " << c.mode;
        EXPECT_EQ(list.rateHidden, c.rateHidden) << c.type;
    }
    // A type without pattern lists is reported through hasList.
    EXPECT_FALSE(PatternListOf(7, 0, false).hasList);
    EXPECT_FALSE(PatternListOf(92, 0, false).hasList);
    // The highest bit comes first, in four groups of eight with one space between them.
    EXPECT_EQ(BinaryPatternText(0xFFFF0000), "11111111 11111111 00000000 00000000");
    EXPECT_EQ(BinaryPatternText(1), "00000000 00000000 00000000 00000001");
}

TEST_F(SonetPatternPageTest, AnOfferlessPatternIsCorrectedOnceOnRefresh) {
    SetTestCase(0, kOc3Bulk, 1);
    // Code 7 is not in this type's list of 0 and 2, so the panel has to fall back to the first
    // entry.
    ChangeGenerator([](SONET_PATTERN_GENERATOR_CONFIG& g) { g.testPattern = 7; }); // QRSS
    auto panel = Make(false);
    EXPECT_EQ(Sets(), 0u);
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(Items(*panel, IDC_PATTERN), (std::vector<std::string>{"PRBS 2E23-1", "PRBS 2E15-1"}));
    EXPECT_EQ(Selected(*panel, IDC_PATTERN), "PRBS 2E23-1");
    EXPECT_EQ(Cached().testPattern, 0);
    // Mask 1 marks the pattern as the changed field.
    EXPECT_EQ(Cached().changeWord, 1u);
    // A second refresh finds the corrected code in the list and sends nothing more. Without that,
    // each echo of the record could cause another write.
    panel->OnTargetEvent(11, nullptr);
    EXPECT_EQ(Sets(), 1u);
}

TEST_F(SonetPatternPageTest, TheOc192ModeDecidesTheListAndDropsTheUserPattern) {
    SetTestCase(0, kOc192Path, 1);
    SetOc192Mode(4);
    // Code 11 is on offer in mode 4, so the panel may show it without correcting anything.
    ChangeGenerator([](SONET_PATTERN_GENERATOR_CONFIG& g) { g.testPattern = 11; });
    auto panel = Make();
    EXPECT_EQ(
        Items(*panel, IDC_PATTERN),
        (std::vector<std::string>{"PRBS 2E31-1", "PRBS 2E23-1", "PRBS 2E15-1", "User Pattern"}));
    EXPECT_EQ(Selected(*panel, IDC_PATTERN), "User Pattern");
    EXPECT_TRUE(Enabled(*panel, IDC_HEX));
    EXPECT_EQ(Sets(), 0u);
    // An item of another multiplex record changes nothing.
    SetOc192Mode(0);
    // The data layer already holds mode 0, but item 34 belongs to the OC-48 record, so this OC-192
    // panel keeps its four entries until item 35 arrives.
    panel->OnTargetEvent(34, nullptr);
    EXPECT_EQ(Items(*panel, IDC_PATTERN).size(), 4u);
    panel->OnTargetEvent(35, nullptr);
    EXPECT_EQ(Items(*panel, IDC_PATTERN), (std::vector<std::string>{"PRBS 2E23-1", "PRBS 2E15-1"}));
    EXPECT_EQ(Selected(*panel, IDC_PATTERN), "PRBS 2E23-1");
    // The user pattern is gone from the shorter list, so code 0 is stored and sent, and the entry
    // fields that belong to the user pattern are locked.
    EXPECT_EQ(Cached().testPattern, 0);
    EXPECT_EQ(Cached().changeWord, 1u);
    EXPECT_FALSE(Enabled(*panel, IDC_HEX));
    EXPECT_FALSE(Enabled(*panel, IDC_INDEX));
}

TEST_F(SonetPatternPageTest, AMultiplexItemWithTheSameModeDoesNothing) {
    SetTestCase(0, kOc48Path, 1);
    SetOc48Mode(3, 0);
    auto panel = Make();
    EXPECT_EQ(Items(*panel, IDC_PATTERN).size(), 3u);
    // The mode the list was built for; the panel compares against it to tell a real change from an
    // unrelated one.
    EXPECT_EQ(panel->ModeSeen(), 3);
    // A pattern only the concatenated mode offers, and another field of the record changed.
    ChangeGenerator([](SONET_PATTERN_GENERATOR_CONFIG& g) { g.testPattern = 12; });
    // Code 12 is in the list of mode 3, so this refresh selects it and sends nothing.
    panel->OnTargetEvent(11, nullptr);
    EXPECT_EQ(Selected(*panel, IDC_PATTERN), "PRBS 2E31-1");
    // The mode stays 3 and only the other byte changes. The pattern must survive and no write may
    // go out.
    SetOc48Mode(3, 7);
    panel->OnTargetEvent(34, nullptr);
    EXPECT_EQ(Sets(), 0u);
    // Mode 1 no longer offers code 12, so the list shrinks to two entries and exactly one
    // correction is sent.
    SetOc48Mode(1, 7);
    panel->OnTargetEvent(34, nullptr);
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Items(*panel, IDC_PATTERN).size(), 2u);
}

TEST_F(SonetPatternPageTest, BoardType3OffersOnlyPrbs23OnAConcatenatedOc48) {
    // The board is set before the panel is built, because the first list already depends on it.
    app.SetBoardPresent(3);
    SetTestCase(0, kOc48Path, 1);
    SetOc48Mode(3, 0);
    auto panel = Make();
    EXPECT_EQ(Items(*panel, IDC_PATTERN), std::vector<std::string>{"PRBS 2E23-1"});
    for (int id : {IDC_RATE_HEAD, IDC_RATE_ON, IDC_RATE}) {
        EXPECT_FALSE(panel->GetDlgItem(id)->HasVisibleStyle()) << id;
    }
    // Leaving the concatenated mode brings back both the second pattern and the rate controls; the
    // rate text must be drawn too, not just made visible.
    SetOc48Mode(2, 0);
    panel->OnTargetEvent(34, nullptr);
    EXPECT_EQ(Items(*panel, IDC_PATTERN), (std::vector<std::string>{"PRBS 2E23-1", "PRBS 2E15-1"}));
    for (int id : {IDC_RATE_HEAD, IDC_RATE_ON, IDC_RATE}) {
        EXPECT_TRUE(panel->GetDlgItem(id)->HasVisibleStyle()) << id;
    }
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-2");
}

TEST_F(SonetPatternPageTest, ATypedUserPatternGoesOutOnlyWhenTheFieldIsLeftChanged) {
    SetTestCase(0, kOc192Path, 1);
    SetOc192Mode(4);
    ChangeGenerator([](SONET_PATTERN_GENERATOR_CONFIG& g) {
        g.testPattern = 11;
        // The index counts from zero in the record and from one on the panel, so 2 is shown as "3"
        // and edits go to userPatterns[2].
        g.userPatternIndex = 2;
        g.userPatterns[2] = 0x12345678;
    });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_HEX), "12345678");
    EXPECT_EQ(panel->GetDlgItemText(IDC_BINARY), "00010010 00110100 01010110 01111000");
    EXPECT_EQ(Selected(*panel, IDC_INDEX), "3");
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_HEX));
    // Typing updates the other notation and the panel's current value at once, but the record is
    // not sent yet.
    ASSERT_TRUE(ui::test::TypeText(*panel, IDC_HEX, "FFFF0000"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_BINARY), "11111111 11111111 00000000 00000000");
    EXPECT_EQ(panel->CurrentUserPattern(), 0xFFFF0000u);
    EXPECT_EQ(Sets(), 0u);
    // Moving the focus away is the commit: the changed word goes out once, with mask 2.
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_PATTERN));
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Cached().userPatterns[2], 0xFFFF0000u);
    EXPECT_EQ(Cached().changeWord, 2u);
    // Left again without a change: nothing goes out.
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_BINARY));
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_PATTERN));
    EXPECT_EQ(Sets(), 1u);
    // Binary typing, and Enter: the focus goes to the sub-page, which commits.
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_BINARY));
    // The digits are typed without the spaces the field shows. The last three, 101, make 5, so the
    // hex field reads 00000005.
    ASSERT_TRUE(ui::test::TypeText(*panel, IDC_BINARY, "00000000000000000000000000000101"));
    EXPECT_EQ(panel->GetDlgItemText(IDC_HEX), "00000005");
    ui::test::PressKey(*panel, VK_RETURN, IDC_BINARY);
    EXPECT_EQ(Sets(), 2u);
    EXPECT_EQ(Cached().userPatterns[2], 5u);
    // Another index shows its pattern and is sent with mask 4.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_INDEX, 0));
    EXPECT_EQ(Cached().userPatternIndex, 0u);
    EXPECT_EQ(Cached().changeWord, 4u);
    // The keypads of the upper half (no main window: placed from the screen origin).
    using Created = RecordingKeyboard::Created;
    // The hex field got the focus first and the binary field second, so their keypads are the
    // first two records. The binary field was entered again later, hence at least two.
    ASSERT_GE(keyboard->created.size(), 2u);
    EXPECT_EQ(keyboard->created[0], (Created{2, 100, 0}));
    EXPECT_EQ(keyboard->created[1], (Created{1, 200, 50}));
    // In the lower half.
    keyboard->created.clear();
    panel->SetHalf(2);
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_HEX));
    ASSERT_TRUE(ui::test::FocusControl(*panel, IDC_BINARY));
    // Both keypads move down by 250 and keep their column: the hex one from 0 to 250, the binary
    // one from 50 to 300.
    EXPECT_EQ(keyboard->created, (std::vector<Created>{{2, 100, 250}, {1, 200, 300}}));
}

TEST_F(SonetPatternPageTest, ManualErrorsGoOutOnlyWithSendError) {
    SetTestCase(0, kOc3Bulk, 1);
    auto panel = Make();
    // The choice stays in the panel until the button is pressed. Item 11 becomes the amount 12, as
    // the list starts at 1.
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_ERRORS, 11));
    EXPECT_EQ(Sets(), 0u);
    ASSERT_TRUE(ui::test::Click(*panel, IDC_SEND_ERROR));
    EXPECT_EQ(Sets(), 1u);
    const SONET_PATTERN_GENERATOR_CONFIG sent = Cached();
    EXPECT_EQ(sent.manualErrorAmount, 12);
    EXPECT_EQ(sent.manualError, 1);
    EXPECT_EQ(sent.changeWord, 16u);
    // The single-field actions and their masks.
    struct Action {
        int id;
        std::uint32_t mask;
        std::function<bool(const SONET_PATTERN_GENERATOR_CONFIG&)> check;
    };
    // Receive live has to come last, since switching it on disables the invert button for the
    // receive side.
    const Action actions[] = {
        {IDC_INVERT_TX, 8, [](const auto& g) { return g.invertGenerator == 1; }},
        {IDC_INVERT_RX, 512, [](const auto& g) { return g.invertAnalyser == 1; }},
        {IDC_RECEIVE_LIVE, 256, [](const auto& g) { return g.receiveLive == 1; }},
    };
    for (const Action& action : actions) {
        ASSERT_TRUE(ui::test::Click(*panel, action.id)) << action.id;
        // Each action replaces the mask of the one before; masks do not add up across separate
        // clicks.
        EXPECT_EQ(Cached().changeWord, action.mask) << action.id;
        EXPECT_TRUE(action.check(Cached())) << action.id;
    }
}

// "Send Error" goes out under the wait cursor; the other settings without it.
TEST_F(SonetPatternPageTest, OnlySendErrorRunsUnderTheWaitCursor) {
    SetTestCase(0, kOc3Bulk, 1);
    auto panel = Make();
    // Samples the wait cursor's depth from inside the update callback, that is, while the record
    // is being set. After the click the depth is back to zero and would tell nothing.
    struct Depths {
        // The data layer takes a plain function and a context pointer, so the callback is static
        // and finds its object through self.
        static int Callback(void* self, DWORD structId, void*) {
            if (structId == 11) {
                static_cast<Depths*>(self)->seen.push_back(ui::WaitCursorDepth());
            }
            return 1;
        }
        std::vector<int> seen;
    } depths;
    // This takes the place of the fixture's notification callback, so Sets does not count until it
    // is put back below.
    uds.SetUpdateCallback(&Depths::Callback, &depths);
    struct Case {
        int id;
        bool wait;
    };
    // Receive live again follows the invert button that it would disable.
    for (const Case& c :
         {Case{IDC_SEND_ERROR, true}, Case{IDC_INVERT_TX, false}, Case{IDC_INVERT_RX, false},
          Case{IDC_RECEIVE_LIVE, false}, Case{IDC_RATE_ON, false}}) {
        const std::size_t before = depths.seen.size();
        ASSERT_TRUE(ui::test::Click(*panel, c.id)) << c.id;
        // Exactly one new sample shows that the last entry belongs to this click.
        ASSERT_EQ(depths.seen.size(), before + 1) << c.id;
        EXPECT_EQ(depths.seen.back() > 0, c.wait) << c.id;
    }
    ASSERT_TRUE(ui::test::SelectByUser(*panel, IDC_PATTERN, 0));
    ASSERT_FALSE(depths.seen.empty());
    EXPECT_EQ(depths.seen.back(), 0);
    // The callback must be put back here: depths was declared after the panel and is destroyed
    // before it, so a later notification would write into a dead object.
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
    EXPECT_EQ(ui::WaitCursorDepth(), 0);
}

TEST_F(SonetPatternPageTest, ARatePickedWhileGenerationIsOffWaitsForOnOff) {
    SetTestCase(0, kOc3Bulk, 1);
    ChangeGenerator([](SONET_PATTERN_GENERATOR_CONFIG& g) {
        // The rate is packed with the whole digit in the top byte, the tenth in the next and the
        // negative exponent in the lowest: 05 05 00 06 reads as 5.5x10E-6.
        g.errorRate = 0x05050006;
        g.rateGeneration = 0;
    });
    // Declared before the panel, so it still exists if the panel's destruction reports a notice.
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "5.5x10E-6");
    std::string highest;
    // The answer must be queued before the click, because the picker runs modally inside it and
    // the click returns only after the picker is closed.
    ui::test::OnNextModal([&](CDialog& picker) {
        highest = picker.GetDlgItemText(CChangeRateDlg::IDC_MAX_VALUE);
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 5); // 1x10E-7
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(highest, "9.9x10E-2");
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-7");
    // With generation off the picked rate is shown and kept in the panel, but the record is not
    // written.
    EXPECT_EQ(Sets(), 0u);
    ASSERT_FALSE(notices.empty());
    // The notice carries the rate with a small e, while the button shows a capital one.
    EXPECT_EQ(notices.back().text, "1.0x10e-7");
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE_ON));
    EXPECT_EQ(Cached().errorRate, 0x01000007u);
    // 192 is 128 for the rate plus 64 for the on/off flag, so the waiting rate travels with the
    // switch.
    EXPECT_EQ(Cached().changeWord, 192u);
    EXPECT_EQ(Cached().rateGeneration, 1);
    // With generation on, a picked rate goes out alone.
    ui::test::OnNextModal([&](CDialog& picker) {
        ui::test::Click(picker, CChangeRateDlg::IDC_PRESET_FIRST + 1); // 1x10E-3
        ui::test::Click(picker, CChangeRateDlg::IDC_OK);
    });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(Cached().errorRate, 0x01000003u);
    // Only the rate bit is set this time, because the on/off flag did not change.
    EXPECT_EQ(Cached().changeWord, 128u);
    // Cancel changes nothing.
    notifications.Clear();
    ui::test::OnNextModal([&](CDialog& picker) { picker.EndDialog(IDCANCEL); });
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE));
    EXPECT_EQ(Sets(), 0u);
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "1.0x10E-3");
}

TEST_F(SonetPatternPageTest, ReceiveLiveFreezesTheAnalyzerWithNa) {
    SetTestCase(0, kOc3Bulk, 1);
    // Pushed before the panel exists, so the first show has to draw these values from the cache.
    PushAnalyser([](PATTERN_ANALYSER& a) {
        a.bitErrorHistory = 1;
        a.bitErrorSeconds = 12;
        a.bitErrorCount = 12345678;
        a.bitErrorRate = 2.5e-7;
        a.patternLossSeconds = 3;
    });
    auto panel = Make();
    struct Text {
        int id;
        const char* value;
    };
    // Large counts and rates are shown with an exponent: 12345678 is rounded to 1.235 E7, and
    // 2.5e-7 becomes 2.5 E-7. Small counts stay plain.
    const Text texts[] = {{IDC_BIT_ERROR_SECONDS, "12"},
                          {IDC_BIT_ERROR_COUNT, "1.235 E7"},
                          {IDC_BIT_ERROR_RATE, "2.5 E-7"},
                          {IDC_PATTERN_LOSS_SECONDS, "3"}};
    for (const Text& t : texts) {
        EXPECT_EQ(panel->GetDlgItemText(t.id), t.value) << t.id;
    }
    EXPECT_EQ(panel->Control<CTvkBttn>(IDC_BIT_ERROR_H).GetValue(), 1);
    // Switching to live replaces all four values at once, without waiting for another analyzer
    // record.
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RECEIVE_LIVE));
    for (const Text& t : texts) {
        EXPECT_EQ(panel->GetDlgItemText(t.id), "n/a") << t.id;
    }
    EXPECT_FALSE(panel->Control<CTvkStatic>(IDC_BIT_ERROR_LABEL).IsEnabledLook());
    EXPECT_FALSE(Enabled(*panel, IDC_INVERT_RX));
    // This record starts from zero, so its history flag is 0. The indicator still showing 1 below
    // proves that the whole record was left undrawn, not just the seconds.
    PushAnalyser([](PATTERN_ANALYSER& a) { a.bitErrorSeconds = 99; });
    panel->OnTargetEvent(24, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(IDC_BIT_ERROR_SECONDS), "n/a");
    EXPECT_EQ(panel->Control<CTvkBttn>(IDC_BIT_ERROR_H).GetValue(), 1);
}

TEST_F(SonetPatternPageTest, AStoppedTestShowsNaUntilTheAnalyzerNextReports) {
    // The last argument is the started flag; 0 means that the test is stopped.
    SetTestCase(0, kOc3Bulk, 0);
    PushAnalyser([](PATTERN_ANALYSER& a) { a.bitErrorSeconds = 5; });
    auto panel = Make();
    // A stopped test has no current state to show, so the "C" indicator is disabled while the
    // history indicator stays usable.
    EXPECT_FALSE(Enabled(*panel, IDC_BIT_ERROR_C));
    EXPECT_TRUE(Enabled(*panel, IDC_BIT_ERROR_H));
    // A generator item refreshes the page but is no analyzer report, so the seconds show n/a
    // although the cache holds 5.
    panel->OnTargetEvent(11, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(IDC_BIT_ERROR_SECONDS), "n/a");
    // Only the analyzer's own item brings the cached value onto the panel, even with the test
    // stopped.
    panel->OnTargetEvent(24, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(IDC_BIT_ERROR_SECONDS), "5");
    // Started while hidden: the "C" indicators follow at once.
    panel->ShowWindow(SW_HIDE);
    SetTestCase(0, kOc3Bulk, 1);
    // Item 38 has to be handled while the panel is hidden; otherwise the indicators would still
    // show the stopped state.
    panel->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Enabled(*panel, IDC_BIT_ERROR_C));
    EXPECT_TRUE(Enabled(*panel, IDC_PATTERN_LOSS_C));
}

// Follows the subscription through the panel's life: 0 after construction, 1 while shown, 0 while
// locked by the round-trip delay, 1 after the lock ends, 0 when hidden and -1 once destroyed.
TEST_F(SonetPatternPageTest, TheLockAndTheChannel24Subscription) {
    SetTestCase(0, kOc3Bulk, 1);
    std::uintptr_t address = 0;
    {
        auto panel = Make(false);
        // Kept as a number because the panel is destroyed at the end of this block and its entry
        // is looked up once more afterwards.
        address = reinterpret_cast<std::uintptr_t>(panel.get());
        EXPECT_EQ(Subscription(address), 0);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(Subscription(address), 1);
        SetRoundTripDelay(0, 1);
        // Item 202 makes the panel read the round-trip-delay state again. The lock switches off
        // the channel as well as the controls.
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 0);
        for (int id : {IDC_RATE, IDC_BIT_ERROR_SECONDS, IDC_PATTERN, IDC_INDEX, IDC_ERRORS, IDC_HEX,
                       IDC_RATE_ON, IDC_INVERT_TX, IDC_SEND_ERROR, IDC_RECEIVE_LIVE, IDC_DEFAULT,
                       IDC_INVERT_RX, IDC_HISTORY_RESET, IDC_RESET}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        // The cache takes the record even during the lock, but the panel must not draw it, not
        // even when the item is delivered to it directly.
        PushAnalyser([](PATTERN_ANALYSER& a) { a.bitErrorSeconds = 42; });
        panel->OnTargetEvent(24, nullptr);
        EXPECT_NE(panel->GetDlgItemText(IDC_BIT_ERROR_SECONDS), "42");
        SetRoundTripDelay(0, 0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_EQ(Subscription(address), 1);
        // Ending the lock redraws from the cache, so 42 appears without another analyzer item.
        EXPECT_EQ(panel->GetDlgItemText(IDC_BIT_ERROR_SECONDS), "42");
        EXPECT_TRUE(Enabled(*panel, IDC_SEND_ERROR));
        EXPECT_FALSE(Enabled(*panel, IDC_HEX)); // not a user pattern
        panel->ShowWindow(SW_HIDE);
        EXPECT_EQ(Subscription(address), 0);
    }
    EXPECT_EQ(Subscription(address), -1);
}

TEST_F(SonetPatternPageTest, CaptionsAndHelpInBothWordings) {
    // The window number, the help base and the rate's help number depend on the test type and not
    // on the language: the French case has the same three as the first one.
    struct Case {
        DWORD type;
        int language;
        DWORD window;
        DWORD base;
        DWORD rate;
        const char* title;
        const char* analyzer;
        const char* invert;
    };
    // Captions are compared exactly, including the two spaces in "SDH  Pattern" and the space at
    // the end of the French analyzer title.
    const Case cases[] = {
        {kOc3Bulk, 0, 284, 0x4D000, 0x28077, "SONET Pattern", "SONET Pattern Analyzer",
         "Invert TX"},
        {91, 0, 99992, 0x62000, 0x5A077, "SDH  Pattern", "SDH Pattern Analyzer", "Invert TX"},
        {kOc3Bulk, 1, 284, 0x4D000, 0x28077, "SONET Pattern", "Analyseur SONET Pattern ",
         "Inverser TX"},
    };
    // A control's help number is the base plus k; for the rate button under SONET that is 0x4D000
    // + 4 = 0x4D004.
    struct Row {
        int id;
        DWORD k;
    };
    const Row rows[] = {{IDC_MANUAL_HEAD, 1},   {IDC_RATE, 4},      {IDC_PATTERN_LOSS_C, 9},
                        {IDC_PATTERN, 15},      {IDC_BINARY, 19},   {IDC_DEFAULT, 23},
                        {IDC_PANEL_CONFIG, 25}, {IDC_INVERT_RX, 26}};
    for (const Case& c : cases) {
        // Set before Make, because the first show fixes the captions.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        auto panel = Make();
        EXPECT_EQ(panel->GetWindowContextHelpId(), c.window);
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_TITLE).GetCaption(), c.title);
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_ANALYZER_TITLE).GetCaption(), c.analyzer);
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_INVERT_TX).GetCaption(), c.invert);
        for (const Row& row : rows) {
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, row.id)), c.base + row.k)
                << row.k;
        }
        const POINT rate = ui::test::CenterOf(*panel, IDC_BIT_ERROR_RATE);
        // The analyzer's rate field does not follow the base-plus-k rule but has a number of its
        // own for each wording.
        EXPECT_EQ(panel->FindHelpId(rate), c.rate);
        // From the other half: the rectangles move by 253 pixels.
        const POINT send = ui::test::CenterOf(*panel, IDC_SEND_ERROR);
        // A point 253 pixels above the button must still find its help, which is row 3.
        EXPECT_EQ(panel->FindHelpId({send.x, send.y - 253}), c.base + 3);
        RECT rect{};
        panel->GetWindowRect(&rect);
        // A point three pixels inside the lower right corner lies on no help row, so the base
        // itself is the answer.
        EXPECT_EQ(panel->FindHelpId({rect.right - 3, rect.bottom - 3}), c.base);
        ASSERT_TRUE(ui::test::Click(*panel, IDC_PANEL_CONFIG));
        EXPECT_EQ(host.requests.back().first, 26);
        // Captions are set once: a later language stays away.
        g_nLanguage = 1 - c.language;
        panel->ShowWindow(SW_HIDE);
        panel->ShowWindow(SW_SHOW);
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_INVERT_TX).GetCaption(), c.invert);
    }
}

// Without a test the page draws nothing from its records, but its controls stay usable and
// each action sends the generator copy as any page does.
TEST_F(SonetPatternPageTest, WithoutATestNothingIsDrawnButActionsAreSent) {
    // Index -1 stands for no selected test. The generator record is still filled, so a blank rate
    // shows that the panel did not draw it.
    SetTestCase(-1, 0, 0);
    ChangeGenerator([](SONET_PATTERN_GENERATOR_CONFIG& g) {
        g.errorRate = 0x05050006;
        g.rateGeneration = 0;
    });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "");
    for (int id : {IDC_SEND_ERROR, IDC_RATE_ON, IDC_PATTERN, IDC_DEFAULT, IDC_RESET}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    // Cleared so that the counts below start with the first click.
    notifications.Clear();
    ASSERT_TRUE(ui::test::Click(*panel, IDC_SEND_ERROR));
    EXPECT_EQ(Sets(), 1u);
    EXPECT_EQ(Cached().changeWord, 16u);
    ASSERT_TRUE(ui::test::Click(*panel, IDC_RATE_ON));
    EXPECT_EQ(Sets(), 2u);
    // The mask covers the rate as well as the switch, so the rate sent along has to be the one
    // already in the record.
    EXPECT_EQ(Cached().changeWord, 192u);
    EXPECT_EQ(Cached().rateGeneration, 1);
    // The generation goes on at the rate the record holds, not at a rate the page never took.
    EXPECT_EQ(Cached().errorRate, 0x05050006u);
    // Sending does not make the page start drawing; the rate stays blank while there is no test.
    EXPECT_EQ(panel->GetDlgItemText(IDC_RATE), "");
}

} // namespace sonet_pattern_page_test
