// The DS0 pages on the offline data layer: the fractional T1 gate, the channel grids, the
// changed-field bits of each action with the echo skips, the ABCD bytes the signalling pages
// write and the state names they show, the received data, the locks and subscriptions.

#include "src/panels/tcarrier/Ds0Analyzer.h"
#include "src/panels/tcarrier/Ds0Generator.h"
#include "src/panels/tcarrier/Ds0ReceiveData.h"
#include "src/panels/tcarrier/Ds0ReceiveSig.h"
#include "src/panels/tcarrier/Ds0TransmitSig.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/CustomFlexgrid.h"
#include "src/text/Ds0Texts.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <QLineEdit>
#include <QSlider>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ds0_pages_test {

using tcarrier_test_support::ClickAtPoint;

// Passed as the second argument of Own and SetTestCase wherever a test makes the DS1 line the
// owner of the running test case.
constexpr DWORD kDs1Line = 1;
// Framing codes of the DS1 generator record. Ds0SignalingStateTable and the pages' FramingMode()
// take the same values. Code 3, written as a bare number in the signalling tests, is neither of
// these two forms.
constexpr BYTE kSf = 1;
constexpr BYTE kEsf = 2;

// Couples a page to the offline record cache. The Change helpers write the cache only, so a test
// delivers the matching item itself through OnTargetEvent. Items used below: 1 DS1 generator, 2
// measured results, 12 DS0 generator, 13 DS0 analyzer, 14 received signalling, 15 transmit
// signalling, 16 received data, 38 test state, 202 round-trip delay. SetsOf(n) counts the sets of
// item n since notifications were last cleared.
class Ds0PagesTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    // Shows the page before clearing the notifications, so a set made while the page opens is not
    // counted by SetsOf. Its effect can still be read from the cached record, which is how the
    // tone repair is checked further down.
    template <class Page> std::unique_ptr<Page> Make() {
        auto page = std::make_unique<Page>(&host, &uds);
        page->ShowWindow(SW_SHOW);
        notifications.Clear();
        return page;
    }
    // Returns a copy of the cached record, so a test reads what the last set left there,
    // changedMask included. The result code of the read is ignored, and the record starts zeroed.
    DS1_GENERATOR_CONFIG Ds1() {
        DS1_GENERATOR_CONFIG record{};
        uds.GetDS1GeneratorConfig(record, 0);
        return record;
    }
    DS0_GENERATOR_CONFIG Ds0() {
        DS0_GENERATOR_CONFIG record{};
        uds.GetDS0GeneratorConfig(record, 0);
        return record;
    }
    DS0_ANALYSER_CONFIG Ds0Rx() {
        DS0_ANALYSER_CONFIG record{};
        uds.GetDS0AnalyzerConfig(record, 0);
        return record;
    }
    DS0_TX_SIGNALING Tx() {
        DS0_TX_SIGNALING record{};
        uds.GetDS0TxSignaling(record, 0);
        return record;
    }
    // Reads, edits and writes back the whole record, so fields the callback does not touch keep
    // their cached values. The notifications are cleared last, which keeps this set out of later
    // counts. The ASSERT leaves only this helper: after a failed set the calling test still runs
    // on, with the failure recorded.
    void ChangeDs1(const std::function<void(DS1_GENERATOR_CONFIG&)>& change) {
        DS1_GENERATOR_CONFIG record = Ds1();
        change(record);
        ASSERT_EQ(uds.SetDS1GeneratorConfig(record), 1);
        notifications.Clear();
    }
    // Writes framing and the fractional flag in one set. An open page learns of it only when the
    // test delivers item 1 or 202.
    void Fractional(BYTE framing, BYTE on) {
        ChangeDs1([&](DS1_GENERATOR_CONFIG& g) {
            g.framing = framing;
            g.fractionalT1 = on;
        });
    }
    void ChangeDs0(const std::function<void(DS0_GENERATOR_CONFIG&)>& change) {
        DS0_GENERATOR_CONFIG record = Ds0();
        change(record);
        ASSERT_EQ(uds.SetDS0GeneratorConfig(record), 1);
        notifications.Clear();
    }
    void ChangeTx(const std::function<void(DS0_TX_SIGNALING&)>& change) {
        DS0_TX_SIGNALING record = Tx();
        change(record);
        ASSERT_EQ(uds.SetDS0TxSignaling(record), 1);
        notifications.Clear();
    }
    // Channel c's cell of a 4 x 6 grid, clicked at its screen position.
    static bool ClickCell(CDialog& page, int gridId, int channel) {
        QWidget* grid = page.GetDlgItem(gridId)->Widget();
        // Channels are numbered from 1 along the rows. Channel 8 gives row 1 and column 1, so the
        // click lands at 3/12 of the width and 3/8 of the height, the centre of that cell.
        // Counting in half cells and multiplying before dividing keeps integer rounding below one
        // pixel.
        const int row = (channel - 1) / 6;
        const int column = (channel - 1) % 6;
        return ClickAtPoint(
            page, gridId,
            QPoint(grid->width() * (2 * column + 1) / 12, grid->height() * (2 * row + 1) / 8));
    }
    // The window state, which is separate from the drawn state that Look reads.
    static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
    // The Tvk labels and buttons carry an enabled look of their own, so for them that look is read
    // instead of the window state. Any other control falls back to IsWindowEnabled, which lets one
    // loop check a mixed list of ids.
    static bool Look(CDialog& page, int id) {
        CWnd* control = page.GetDlgItem(id);
        if (auto* label = dynamic_cast<CTvkStatic*>(control)) {
            return label->IsEnabledLook();
        }
        if (auto* button = dynamic_cast<CTvkBttn*>(control)) {
            return button->IsEnabledLook();
        }
        return control->IsWindowEnabled();
    }
    // Gives an empty string when nothing is selected, so a comparison with an expected name fails
    // plainly instead of asking the combo for the text of item -1.
    static std::string Selected(CDialog& page, int id) {
        auto& combo = page.Control<CCustomComboBox>(id);
        return combo.GetCurSel() < 0 ? std::string() : combo.GetLBText(combo.GetCurSel());
    }
    // Returns the first item with exactly this text, or -1 when the list lacks it. Item positions
    // differ by type, framing and direction, so tests look a state up by name after those have
    // been chosen.
    static int IndexOf(CDialog& page, int id, const std::string& text) {
        const auto items = panel_test_support::ComboItems(page, id);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// The lists the transmit page offers: the named states of each signalling type, framing and
// direction in ascending value order, then "Not Defined".
TEST(Ds0StateListsTest, NamedStatesInValueOrderThenNotDefined) {
    // One signalling type with its four lists: SF and ESF, each toward the CI (direction 0) and
    // toward the network (direction 1). "Not Defined" is left out here and appended in the loop,
    // because each of these lists ends with it.
    struct Row {
        int type;
        std::vector<std::string> sfToCi, sfToNetwork, esfToCi, esfToNetwork;
    };
    const Row rows[] = {
        {0,
         {"Ringing", "LCF"},
         {"LO (on-hook)", "LC (off-hook)"},
         {"Ringing", "LCF"},
         {"LO (on-hook)", "LC (off-hook)"}},
        {1,
         {"Ringing", "LCF", "LCFO"},
         {"RG (service request)", "LO (on-hook)", "LC (off-hook)"},
         {"Ringing", "LCF", "LCFO"},
         {"RG (service request)", "LO (on-hook)", "LC (off-hook)"}},
        {2,
         {"LO (on-hook)", "LC (off-hook)"},
         {"LCF (on-hook)", "RLCF (off-hook)"},
         {"LO (on-hook)", "LC (off-hook)"},
         {"LCF (on-hook)", "RLCF (off-hook)"}},
        {3,
         {"LCF (on-hook)", "RLCF (off-hook)"},
         {"LO (on-hook)", "LC (off-hook)"},
         {"LCF (on-hook)", "RLCF (off-hook)"},
         {"LO (on-hook)", "LC (off-hook)"}},
        {4,
         {"On-hook", "Off-hook"},
         {"On-hook", "Off-hook"},
         {"On-hook", "Off-hook"},
         {"On-hook", "Off-hook"}},
        {5,
         {"LO (on-hook)", "LC (off-hook)"},
         {"Ringing", "LCF"},
         {"LO (on-hook)", "LC (off-hook)"},
         {"Ringing", "LCF"}},
    };
    // Turns the table's id list into texts. The list ends at kTextIdListEnd, and a null list
    // yields an empty vector, so a missing entry shows up as a mismatch and not as a crash.
    const auto offered = [](int type, int direction, int framing) {
        const Ds0SignalingStates states = Ds0SignalingStateTable(type, direction, framing);
        std::vector<std::string> texts;
        for (const std::int32_t* id = states.offered; id != nullptr && *id != kTextIdListEnd;
             ++id) {
            texts.push_back(states.table->Text(static_cast<std::size_t>(*id)));
        }
        return texts;
    };
    for (const Row& r : rows) {
        const std::vector<std::string>* lists[] = {&r.sfToCi, &r.sfToNetwork, &r.esfToCi,
                                                   &r.esfToNetwork};
        // The index carries both choices: i % 2 is the direction and i < 2 selects SF. For example
        // i = 2 is ESF toward the CI, matching the order of the pointers in lists.
        for (int i = 0; i < 4; ++i) {
            std::vector<std::string> expected = *lists[i];
            expected.push_back("Not Defined");
            EXPECT_EQ(offered(r.type, i % 2, i < 2 ? kSf : kEsf), expected) << r.type << i;
        }
    }
    // Type 6 offers the raw bits instead of names and has no "Not Defined", since each value is
    // its own entry. SF has two bits and so 4 entries, ESF has four bits and so 16, and entry 9 is
    // 8 + 1, written "1001".
    EXPECT_EQ(offered(6, 0, kSf), (std::vector<std::string>{"00", "01", "10", "11"}));
    EXPECT_EQ(offered(6, 1, kEsf).size(), 16u);
    EXPECT_EQ(offered(6, 1, kEsf)[9], "1001");
}

// --- generator -----------------------------------------------------------------------------

TEST_F(Ds0PagesTest, GeneratorWithFractionalOffLeavesOnlyItsHeadings) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 0);
    auto page = Make<CzvtDS0Generator>();
    // These controls must be closed in both senses: the window is disabled and the drawing is
    // greyed. The labels in the next loop are checked for their look alone.
    for (int id : {IDC_MODE, IDC_CHANNEL, IDC_METHOD, IDC_TONE, IDC_AMOUNT, IDC_PATTERN, IDC_NUMBER,
                   IDC_IDLE, IDC_HEX, IDC_BINARY, IDC_GRID, IDC_ALL_PATTERN, IDC_ALL_IDLE,
                   IDC_ALL_TONE, IDC_ALL_LOOP, IDC_SEND_ERROR, IDC_DEFAULT, IDC_INVERT}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
        EXPECT_FALSE(Look(*page, id)) << id;
    }
    for (int id : {IDC_AMOUNT_LABEL, IDC_MODE_LABEL, IDC_CHANNEL_LABEL, IDC_METHOD_LABEL,
                   IDC_SUPPRESSION_LABEL, IDC_IDLE_LABEL, IDC_TONE_LABEL, IDC_PATTERN_LABEL,
                   IDC_NUMBER_LABEL, IDC_HEX_LABEL, IDC_BINARY_LABEL}) {
        EXPECT_FALSE(Look(*page, id)) << id;
    }
    for (int id : {IDC_TITLE, IDC_PAYLOAD_LABEL, IDC_SET_ALL_LABEL, IDC_PANEL_CONFIG}) {
        EXPECT_TRUE(Look(*page, id)) << id;
    }
    // The results of these two clicks are not checked; what counts is that no item 12 set comes
    // out of a page whose gate is shut.
    ClickAtPoint(*page, IDC_ALL_IDLE);
    ClickCell(*page, IDC_GRID, 1);
    EXPECT_EQ(SetsOf(12), 0u);
    // Switched on at the DS1 generator: the page opens.
    Fractional(kEsf, 1);
    // Item 1 tells the open page that the DS1 generator record changed. The gate lives in that
    // record and not in the DS0 one, so this is the item that opens the page.
    page->OnTargetEvent(1, nullptr);
    EXPECT_TRUE(Enabled(*page, IDC_GRID));
    EXPECT_TRUE(Look(*page, IDC_ALL_IDLE));
}

// "Set all" rewrites all the channels in one set that flags only the content bit. The grid and the
// pattern controls follow at once, without waiting for the target's answer, and that answer is
// then ignored once.
TEST_F(Ds0PagesTest, GeneratorSetAllIdleAndItsEchoIsSkipped) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        std::memset(g.timeslotContent, kPattern, sizeof g.timeslotContent);
    });
    auto page = Make<CzvtDS0Generator>();
    EXPECT_TRUE(Enabled(*page, IDC_PATTERN));
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ALL_IDLE));
    EXPECT_EQ(Ds0().changedMask, kContentBit);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(Ds0().timeslotContent[c], kIdle) << c;
        EXPECT_EQ(page->Grid().GetCellText(c + 1), "Idle") << c;
    }
    // With a DS1 owner the pattern controls depend on some channel carrying Pattern. After "all
    // idle" none does, so they close; they open again at the end of the test when channel 1 is
    // back on Pattern.
    EXPECT_FALSE(Enabled(*page, IDC_PATTERN));
    EXPECT_FALSE(Look(*page, IDC_INVERT));
    // The page's own set holds back one refresh. The next item 12 uses up that hold without
    // drawing, and the one after it is drawn from the cache, so two deliveries are needed before
    // the foreign change to channel 1 appears.
    EXPECT_FALSE(page->ChannelRefreshAllowed());
    // The echo is skipped even when the cache holds something else by then; the next applies.
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) { g.timeslotContent[0] = kPattern; });
    page->OnTargetEvent(12, nullptr);
    EXPECT_EQ(page->Grid().GetCellText(1), "Idle");
    page->OnTargetEvent(12, nullptr);
    EXPECT_EQ(page->Grid().GetCellText(1), "Pattern");
    EXPECT_TRUE(Enabled(*page, IDC_PATTERN));
}

// A click moves a channel along Pattern, Idle, Tone, Loop, Line In and back to Pattern, and only
// one channel may hold Line In. Channel 1 takes it on its fourth click, so channel 2 goes from
// Loop straight to Pattern. Once channel 1 has moved on, channel 2 reaches Line In on its next
// round.
TEST_F(Ds0PagesTest, GeneratorGridClicksCycleTheContentsWithLineInOneAtATime) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kSf, 1);
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        std::memset(g.timeslotContent, kPattern, sizeof g.timeslotContent);
    });
    auto page = Make<CzvtDS0Generator>();
    struct Step {
        int channel;
        int content;
    };
    const Step steps[] = {
        {1, kIdle},
        {1, kTone},
        {1, kLoop},
        {1, kLineIn},
        // Channel 1 holds Line In: channel 2 skips it.
        {2, kIdle},
        {2, kTone},
        {2, kLoop},
        {2, kPattern},
        {1, kPattern},
        {2, kIdle},
        {2, kTone},
        {2, kLoop},
        {2, kLineIn},
    };
    for (const Step& s : steps) {
        // Cleared for each step, so every click must account for exactly one set. No item 12 is
        // delivered in between, so the cycle does not rely on an echo arriving between clicks.
        notifications.Clear();
        ASSERT_TRUE(ClickCell(*page, IDC_GRID, s.channel));
        EXPECT_EQ(SetsOf(12), 1u) << s.channel;
        EXPECT_EQ(Ds0().changedMask, kContentBit);
        EXPECT_EQ(Ds0().timeslotContent[s.channel - 1], s.content) << s.channel;
    }
}

// Jammed Bit 8 exists only in 56K (mode 1). Leaving that mode must therefore remove it both from
// the list and from the channels that use it, whether the user changes the mode or a record
// arrives with the change already made.
TEST_F(Ds0PagesTest, GeneratorModeAndChannelMethods) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        std::memset(g.timeslotCode, 0, sizeof g.timeslotCode);
        g.timeslotCode[0] = kJammedBit8;
        g.timeslotCode[4] = kJammedBit8;
        g.timeslotCode[2] = 3;
    });
    auto page = Make<CzvtDS0Generator>();
    EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_METHOD),
              (std::vector<std::string>{"None", "Jammed Bit 8", "GTE", "BELL"}));
    EXPECT_EQ(Selected(*page, IDC_METHOD), "Jammed Bit 8");
    // A single channel only shows its method; "All" gives every channel the shown one.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, 2));
    EXPECT_EQ(SetsOf(12), 0u);
    EXPECT_EQ(Selected(*page, IDC_METHOD), "BELL");
    // 56K to 64K: Jammed Bit 8 goes from the list and from every channel.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_MODE, 0));
    // The mode and the cleaned methods travel in one set, hence both bits. Channels 1 and 5 fall
    // back to code 0, "None", while channel 3 keeps code 3, which is valid in both modes.
    EXPECT_EQ(Ds0().changedMask, kModeBit | kMethodBit);
    EXPECT_EQ(Ds0().timeslotCode[0], 0);
    EXPECT_EQ(Ds0().timeslotCode[4], 0);
    EXPECT_EQ(Ds0().timeslotCode[2], 3);
    // From here the position in the list is no longer the method code: BELL is item 2 but is still
    // stored as 3, as the loop over all channels below confirms.
    EXPECT_EQ(panel_test_support::ComboItems(*page, IDC_METHOD),
              (std::vector<std::string>{"None", "GTE", "BELL"}));
    notifications.Clear();
    // The combo still shows BELL from channel 3, so choosing "All" copies code 3 to all the
    // channels in a single set.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, kAllChannels));
    EXPECT_EQ(SetsOf(12), 1u);
    EXPECT_EQ(Ds0().changedMask, kMethodBit);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(Ds0().timeslotCode[c], 3) << c;
    }
    // A record that arrives in 64K with Jammed Bit 8 while the page shows 56K is mended.
    page->OnTargetEvent(12, nullptr); // the echo of "All": not skipped, the flag stayed
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        g.mode = 1;
        g.timeslotCode[7] = kJammedBit8;
    });
    page->OnTargetEvent(12, nullptr);
    EXPECT_EQ(Selected(*page, IDC_MODE), "56K");
    // The helper clears the notifications, so the one set counted next is the page's own: handling
    // the incoming item makes it write the record back with channel 8 at code 0. The page had to
    // show 56K first, because the mending is tied to the change of mode.
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) { g.mode = 0; });
    page->OnTargetEvent(12, nullptr);
    EXPECT_EQ(SetsOf(12), 1u);
    EXPECT_EQ(Ds0().changedMask, kModeBit | kMethodBit);
    EXPECT_EQ(Ds0().timeslotCode[7], 0);
}

// Typing alone sends nothing; Enter commits, and only when the value differs from the stored one.
// The idle code goes out with the DS0 record (item 12), the user pattern with the DS1 record (item
// 1).
TEST_F(Ds0PagesTest, GeneratorIdleAndPatternFieldsCommitOnlyWhenLeftChanged) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    // Selects the user pattern with word 1 in use, so the hex and binary fields are open and edit
    // userPatterns[1].
    ChangeDs1([](DS1_GENERATOR_CONFIG& g) {
        g.testPattern = kUserPatternCode;
        g.userPatternInUse = 1;
        g.userPatterns[1] = 0x0000FFFF;
    });
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        g.idleCode = 0x7F;
        std::memset(g.timeslotContent, kPattern, sizeof g.timeslotContent);
    });
    auto page = Make<CzvtDS0Generator>();
    EXPECT_EQ(page->GetDlgItemText(IDC_IDLE), "7F");
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_IDLE));
    ASSERT_TRUE(ui::test::TypeText(*page, IDC_IDLE, "3C"));
    EXPECT_EQ(SetsOf(12), 0u);
    ui::test::PressKey(*page, VK_RETURN, IDC_IDLE);
    EXPECT_EQ(SetsOf(12), 1u);
    EXPECT_EQ(Ds0().idleCode, 0x3C);
    EXPECT_EQ(Ds0().changedMask, kIdleBit);
    // Focusing the field and pressing Enter with 3C unchanged must not send again. The count was
    // not cleared, so it has to stay at 1.
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_IDLE));
    ui::test::PressKey(*page, VK_RETURN, IDC_IDLE);
    EXPECT_EQ(SetsOf(12), 1u);
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_BINARY));
    ASSERT_TRUE(ui::test::TypeText(*page, IDC_BINARY, "10100101"));
    // The eight typed digits replace only the leading eight bits of 0000FFFF: 10100101 is A5,
    // giving A500FFFF. The hex field follows while typing, but no item 1 set is made until Enter.
    EXPECT_EQ(page->GetDlgItemText(IDC_HEX), "A500FFFF");
    EXPECT_EQ(SetsOf(1), 0u);
    ui::test::PressKey(*page, VK_RETURN, IDC_BINARY);
    EXPECT_EQ(SetsOf(1), 1u);
    EXPECT_EQ(Ds1().userPatterns[1], 0xA500FFFFu);
    EXPECT_EQ(Ds1().changedMask, kWordBit);
    using Created = tcarrier_test_support::RecordingKeyboard::Created;
    ASSERT_GE(keyboard->created.size(), 2u);
    EXPECT_EQ(keyboard->created[0], (Created{2, 100, 0}));
}

// Covers two kinds of correction on opening: an unknown tone is written back to the target, while
// an amount that is too large is limited in the page's own copy and display. After that, each
// pattern action must flag only its own bits.
TEST_F(Ds0PagesTest, GeneratorRepairsAndPatternActions) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    ChangeDs1([](DS1_GENERATOR_CONFIG& g) { g.manualErrorAmount = 9; });
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        g.tone = 3;
        std::memset(g.timeslotContent, kPattern, sizeof g.timeslotContent);
    });
    auto page = Make<CzvtDS0Generator>();
    // A tone the list lacks goes back as 1000 Hz; an amount above 5 is shown as 5.
    EXPECT_EQ(Ds0().tone, 1);
    // Make has already cleared the notifications, so the repair that ran while the page opened is
    // recognised by the mask it left in the cached record.
    EXPECT_EQ(Ds0().changedMask, kToneBit);
    EXPECT_EQ(Selected(*page, IDC_AMOUNT), "5");
    EXPECT_EQ(page->Pattern().manualErrorAmount, kMaxAmount);
    CzvtDS0Generator& p = *page;
    struct Action {
        const char* name;
        std::function<bool()> act;
        std::uint32_t bits;
        BYTE trigger;
    };
    // The order matters. "Send Error" runs first and sets the trigger to 1; the later actions
    // write the same record and must carry 0, or each of them would inject another error.
    const Action actions[] = {
        {"send error", [&] { return ClickAtPoint(p, IDC_SEND_ERROR); }, kSendErrorBits, 1},
        {"invert", [&] { return ClickAtPoint(p, IDC_INVERT); }, kInvertBit, 0},
        {"pattern", [&] { return ui::test::SelectByUser(p, IDC_PATTERN, 3); }, kPatternBit, 0},
    };
    for (const Action& a : actions) {
        ASSERT_TRUE(a.act()) << a.name;
        EXPECT_EQ(Ds1().changedMask, a.bits) << a.name;
        EXPECT_EQ(Ds1().manualInjection, a.trigger) << a.name;
    }
    EXPECT_EQ(Ds1().testPattern, 15); // the fourth item: PRBS 2E11-1
    // Default returns to channel 1 before the target restores its record.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CHANNEL, 6));
    ASSERT_TRUE(ClickAtPoint(*page, IDC_DEFAULT));
    // Index 0 is channel 1. The combo was moved to index 6 beforehand, so the check cannot pass
    // merely because the page opened there.
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_CHANNEL).GetCurSel(), 0);
}

// Without a DS1 owner no refresh runs: a pattern choice toggles only the user pattern controls
// and leaves the combo just used, "Invert TX" and its label as they were.
TEST_F(Ds0PagesTest, GeneratorWithoutATestAPatternChoiceTogglesOnlyTheUserControls) {
    using namespace ds0_generator;
    // Owner -1 means that no test case holds the line. Fractional T1 is off as well, yet the
    // pattern combo is open below, which shows that the gate was not applied.
    SetTestCase(-1, 0, 0);
    Fractional(kEsf, 0);
    auto page = Make<CzvtDS0Generator>();
    ASSERT_TRUE(Enabled(*page, IDC_PATTERN));
    auto& patterns = page->Control<CCustomComboBox>(IDC_PATTERN);
    int user = -1;
    // Finds the user pattern entry by its item data, 11, since its position in the list is not
    // fixed here. The assertion after the loop stops the test if the entry is missing, before -1
    // could be used as a selection.
    for (int item = 0; item < patterns.GetCount(); ++item) {
        if (patterns.GetItemData(item) == 11) {
            user = item;
        }
    }
    ASSERT_GE(user, 0);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_PATTERN, user));
    EXPECT_EQ(Ds1().testPattern, 11);
    EXPECT_EQ(Ds1().changedMask, kPatternBit);
    for (int id : {IDC_PATTERN, IDC_INVERT, IDC_NUMBER, IDC_HEX, IDC_BINARY}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    for (int id : {IDC_PATTERN_LABEL, IDC_NUMBER_LABEL, IDC_HEX_LABEL, IDC_BINARY_LABEL}) {
        EXPECT_TRUE(Look(*page, id)) << id;
    }
    // Picks some other entry: item 0, or item 1 if the user pattern itself is item 0. Number, hex
    // and binary must close again, while the combo and "Invert TX" stay open.
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_PATTERN, user == 0 ? 1 : 0));
    EXPECT_TRUE(Enabled(*page, IDC_PATTERN));
    EXPECT_TRUE(Enabled(*page, IDC_INVERT));
    for (int id : {IDC_NUMBER, IDC_HEX, IDC_BINARY}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
}

TEST_F(Ds0PagesTest, GeneratorLockAndItsEnd) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    auto page = Make<CzvtDS0Generator>();
    // The measurement state is put in place first and item 202 is delivered after it, because the
    // page reads the state when the item arrives.
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    for (int id : {IDC_GRID, IDC_MODE, IDC_PATTERN, IDC_IDLE, IDC_ALL_LOOP, IDC_SEND_ERROR}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    ClickAtPoint(*page, IDC_ALL_LOOP);
    EXPECT_EQ(SetsOf(12), 0u);
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    // IDC_PATTERN is checked under the lock but not here. With a DS1 owner it also depends on a
    // channel carrying Pattern, and this test does not set the contents.
    for (int id : {IDC_GRID, IDC_MODE, IDC_IDLE, IDC_ALL_LOOP, IDC_SEND_ERROR}) {
        EXPECT_TRUE(Enabled(*page, id)) << id;
    }
}

// A round-trip-delay item that finds no measurement running only re-applies the fractional gate:
// the record is not drawn again, so an idle code being typed stays and is sent when left.
TEST_F(Ds0PagesTest, GeneratorAnUnlockingItemKeepsTheTypedIdleCode) {
    using namespace ds0_generator;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) { g.idleCode = 0x7F; });
    auto page = Make<CzvtDS0Generator>();
    ASSERT_TRUE(ui::test::FocusControl(*page, IDC_IDLE));
    ASSERT_TRUE(ui::test::TypeText(*page, IDC_IDLE, "3C"));
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    // Drawing the record again would have put 7F back, and Enter would then have found nothing to
    // send. Keeping 3C is what makes the single set below possible.
    EXPECT_EQ(page->GetDlgItemText(IDC_IDLE), "3C");
    EXPECT_TRUE(Enabled(*page, IDC_IDLE));
    ui::test::PressKey(*page, VK_RETURN, IDC_IDLE);
    EXPECT_EQ(SetsOf(12), 1u);
    EXPECT_EQ(Ds0().idleCode, 0x3C);
}

// --- analyzer ------------------------------------------------------------------------------

TEST_F(Ds0PagesTest, AnalyzerWithFractionalOffShowsNothing) {
    using namespace ds0_analyzer;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 0);
    auto page = Make<CzvtDS0Analyzer>();
    for (int id :
         {IDC_BIT_ERROR_SECONDS, IDC_BIT_ERROR_COUNT, IDC_BIT_ERROR_RATE, IDC_LOSS_SECONDS}) {
        EXPECT_EQ(page->GetDlgItemText(id), "n/a") << id;
    }
    for (int id : {IDC_BIT_ERROR_H, IDC_BIT_ERROR_C, IDC_LOSS_H, IDC_LOSS_C, IDC_INVERT_RX,
                   IDC_ALL_ON, IDC_ALL_OFF, IDC_SYNC}) {
        EXPECT_FALSE(Look(*page, id)) << id;
    }
    for (int id : {IDC_VOLUME, IDC_DROP, IDC_GRID}) {
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    // The same four bytes at offset 36 show as a bit error count of 5 in the next test, where the
    // page is open. Here the gate is shut, so the arriving record must leave "n/a" in place.
    PushRecord(2, 190, [](BYTE* r) { std::memcpy(r + 36, "\x05\0\0\0", 4); });
    page->OnTargetEvent(2, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_COUNT), "n/a");
}

// Follows the result fields and LEDs through three states: no running test, Receive Live on and
// off again, and a test that starts.
TEST_F(Ds0PagesTest, AnalyzerReceiveLiveAndTheRunningLeds) {
    using namespace ds0_analyzer;
    // With 0 as the last argument the LEDs ending in _C are greyed while those ending in _H are
    // not. SetTestCase with 1, followed by item 38, gives the former their normal look at the end
    // of the test.
    Own(0, kDs1Line, 0);
    Fractional(kEsf, 1);
    auto page = Make<CzvtDS0Analyzer>();
    EXPECT_FALSE(Look(*page, IDC_BIT_ERROR_C));
    EXPECT_TRUE(Look(*page, IDC_BIT_ERROR_H));
    // Single bytes light the LEDs, while the counters are four-byte little-endian numbers: 05 00
    // 00 00 at offset 36 reads as 5 errors, and 02 00 00 00 at offset 96 as 2 loss seconds.
    PushRecord(2, 190, [](BYTE* r) {
        r[11] = 1;
        r[20] = 1;
        std::memcpy(r + 36, "\x05\0\0\0", 4);
        std::memcpy(r + 96, "\x02\0\0\0", 4);
    });
    page->OnTargetEvent(2, nullptr);
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_COUNT), "5");
    EXPECT_EQ(page->GetDlgItemText(IDC_LOSS_SECONDS), "2");
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_BIT_ERROR_C).GetValue(), 1);
    EXPECT_EQ(page->Control<CTvkBttn>(IDC_LOSS_H).GetValue(), 1);
    // Receive Live takes the results off the page: the count turns to "n/a" and the LEDs and
    // "Invert RX" are greyed, while the pattern combo stays open. The setting goes out in the DS1
    // generator record, not in the analyzer's.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RECEIVE_LIVE));
    EXPECT_EQ(Ds1().setting8, 1);
    EXPECT_EQ(Ds1().changedMask, kReceiveLiveBit);
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_COUNT), "n/a");
    EXPECT_FALSE(Look(*page, IDC_BIT_ERROR_H));
    EXPECT_FALSE(Look(*page, IDC_INVERT_RX));
    EXPECT_TRUE(Enabled(*page, IDC_PATTERN));
    ASSERT_TRUE(ClickAtPoint(*page, IDC_RECEIVE_LIVE));
    // The count returns without a new item 2, so the last results outlive the time they were
    // hidden.
    EXPECT_EQ(page->GetDlgItemText(IDC_BIT_ERROR_COUNT), "5");
    SetTestCase(0, kDs1Line, 1);
    page->OnTargetEvent(38, nullptr);
    EXPECT_TRUE(Look(*page, IDC_BIT_ERROR_C));
    EXPECT_TRUE(Look(*page, IDC_LOSS_C));
}

// Runs the analyzer's channel, volume, audio and drop actions in turn. Each one writes the DS0
// analyzer record with only its own bit flagged.
TEST_F(Ds0PagesTest, AnalyzerChannelActions) {
    using namespace ds0_analyzer;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    ChangeDs0([](DS0_GENERATOR_CONFIG& g) {
        std::memset(g.timeslotContent, 1, sizeof g.timeslotContent);
        // Only channels 1 to 3 have generator content 0. The sync button compares against the
        // generator's record and turns exactly those three on and the others off.
        g.timeslotContent[0] = g.timeslotContent[1] = g.timeslotContent[2] = 0;
    });
    auto page = Make<CzvtDS0Analyzer>();
    ASSERT_TRUE(ClickAtPoint(*page, IDC_SYNC));
    EXPECT_EQ(Ds0Rx().changedMask, kChannelsBit);
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(Ds0Rx().timeslots[c], c < 3 ? 1 : 0) << c;
        EXPECT_EQ(page->Grid().GetCellText(c + 1), c < 3 ? "On" : "Off") << c;
    }
    ASSERT_TRUE(ClickCell(*page, IDC_GRID, 5));
    EXPECT_EQ(Ds0Rx().timeslots[4], 1);
    // Every slider notification sends.
    notifications.Clear();
    // Drives the Qt slider directly. QSlider signals only when its value really changes, so two
    // different values are used, and both must go out without being merged into one set.
    auto* slider = static_cast<QSlider*>(page->GetDlgItem(IDC_VOLUME)->Widget());
    slider->setValue(20);
    slider->setValue(21);
    EXPECT_EQ(SetsOf(13), 2u);
    EXPECT_EQ(Ds0Rx().audioVolume, 21);
    EXPECT_EQ(Ds0Rx().changedMask, kVolumeBit);
    struct Action {
        const char* name;
        int id;
        std::uint32_t bits;
    };
    // "On" comes before "off", so channel 1 must read 0 after the loop. The audio action runs last
    // and must not disturb the channels.
    const Action actions[] = {{"on", IDC_ALL_ON, kChannelsBit},
                              {"off", IDC_ALL_OFF, kChannelsBit},
                              {"audio", IDC_AUDIO_ON, kAudioOnBit}};
    for (const Action& a : actions) {
        ASSERT_TRUE(ClickAtPoint(*page, a.id)) << a.name;
        EXPECT_EQ(Ds0Rx().changedMask, a.bits) << a.name;
    }
    EXPECT_EQ(Ds0Rx().timeslots[0], 0);
    EXPECT_EQ(Ds0Rx().audioOn, 1);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_DROP, 6));
    // The combo index counts from 0 and the stored channel from 1, so item 6 is channel 7.
    EXPECT_EQ(Ds0Rx().droppedChannel, 7);
    EXPECT_EQ(Ds0Rx().changedMask, kDropBit);
}

TEST_F(Ds0PagesTest, AnalyzerBoardEightHidesTheVolume) {
    using namespace ds0_analyzer;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    // Set before Make, so the board is already known when the page is built and shown.
    app.SetBoardPresent(kAudioBoardType);
    auto page = Make<CzvtDS0Analyzer>();
    EXPECT_FALSE(page->GetDlgItem(IDC_VOLUME)->Widget()->isVisible());
    EXPECT_FALSE(page->GetDlgItem(IDC_VOLUME_LABEL)->Widget()->isVisible());
    // isVisible is also false for a child of a hidden window. These two controls being visible
    // shows that the page itself is up and that only the slider and its label were taken away.
    EXPECT_TRUE(page->GetDlgItem(IDC_AUDIO_ON)->Widget()->isVisible());
    EXPECT_TRUE(page->GetDlgItem(IDC_DROP)->Widget()->isVisible());
}

// The page polls item 2 only while it is shown and not locked. A running measurement drops the
// subscription and greys the reset buttons, its end restores both, and hiding the page drops the
// subscription again.
TEST_F(Ds0PagesTest, AnalyzerLockGreysTheResetsAndStopsPolling) {
    using namespace ds0_analyzer;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    auto page = Make<CzvtDS0Analyzer>();
    EXPECT_TRUE(tcarrier_test_support::SubscriptionCallbackOn(uds, 2, page.get()));
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(Look(*page, IDC_HISTORY_RESET));
    EXPECT_FALSE(Look(*page, IDC_RESET));
    EXPECT_FALSE(tcarrier_test_support::SubscriptionCallbackOn(uds, 2, page.get()));
    SetRoundTripDelay(0, 0);
    page->OnTargetEvent(202, nullptr);
    EXPECT_TRUE(Look(*page, IDC_RESET));
    EXPECT_TRUE(tcarrier_test_support::SubscriptionCallbackOn(uds, 2, page.get()));
    EXPECT_TRUE(ClickAtPoint(*page, IDC_RESET));
    EXPECT_TRUE(ClickAtPoint(*page, IDC_HISTORY_RESET));
    page->ShowWindow(SW_HIDE);
    EXPECT_FALSE(tcarrier_test_support::SubscriptionCallbackOn(uds, 2, page.get()));
}

// --- signalling ----------------------------------------------------------------------------

TEST_F(Ds0PagesTest, TransmitStatesWriteTheirAbcdBytes) {
    using namespace ds0_transmit_sig;
    // One chosen state: the signalling byte of channel 1 before and after, and the bits the page
    // displays.
    struct Case {
        BYTE framing;
        int type;
        int direction;
        BYTE before;
        const char* state;
        BYTE after;
        const char* shown;
    };
    // The state goes into the low four bits and the high four bits are kept, as in 0xF0 to 0xFF or
    // 0xA0 to 0xA5. SF has only the bits A and B, which are repeated as C and D: "LCF" is 01,
    // stored as 0101, so 0x00 becomes 0x05 while the page shows "01". ESF stores and shows all
    // four bits.
    const Case cases[] = {
        {kSf, 0, 1, 0x00, "LC (off-hook)", 0x0F, "11"},
        {kSf, 0, 0, 0x00, "LCF", 0x05, "01"},
        {kSf, 1, 0, 0xF0, "LCFO", 0xFF, "11"},
        {kEsf, 0, 1, 0xA0, "LO (on-hook)", 0xA5, "0101"},
        {kEsf, 0, 0, 0x3F, "Ringing", 0x30, "0000"},
        {kEsf, 6, 0, 0x50, "1001", 0x59, "1001"},
    };
    Own(0, kDs1Line, 1);
    for (const Case& c : cases) {
        Fractional(c.framing, 1);
        ChangeTx([&](DS0_TX_SIGNALING& s) { s.abcd[0] = c.before; });
        auto page = Make<CzvtDS0TransmitSig>();
        // Type and direction come before the lookup, because both change the list of states and
        // with it the index of the wanted name.
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_TYPE, c.type)) << c.state;
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CIRCUIT, c.direction)) << c.state;
        const int index = IndexOf(*page, StateId(1), c.state);
        ASSERT_GE(index, 0) << c.state;
        ASSERT_TRUE(ui::test::SelectByUser(*page, StateId(1), index)) << c.state;
        // Choosing a state changes only the page's working record. The cached record and the
        // target see it when "Update Tx" is pressed, hence 0 sets here and 1 afterwards.
        EXPECT_EQ(page->Record().abcd[0], c.after) << c.state;
        EXPECT_EQ(page->GetDlgItemText(AbcdId(1)), c.shown) << c.state;
        EXPECT_EQ(SetsOf(15), 0u) << c.state;
        ASSERT_TRUE(ClickAtPoint(*page, IDC_UPDATE_TX)) << c.state;
        EXPECT_EQ(SetsOf(15), 1u) << c.state;
        EXPECT_EQ(Tx().abcd[0], c.after) << c.state;
    }
}

TEST_F(Ds0PagesTest, TransmitListsEndWithNotDefinedAndFollowTheType) {
    using namespace ds0_transmit_sig;
    Own(0, kDs1Line, 1);
    Fractional(kSf, 1);
    ChangeTx([](DS0_TX_SIGNALING& s) {
        s.abcd[0] = 0x0F; // AB = 3
        s.abcd[1] = 0x0A; // AB = 2
        s.transmitEnable[0] = 1;
    });
    auto page = Make<CzvtDS0TransmitSig>();
    EXPECT_EQ(panel_test_support::ComboItems(*page, StateId(1)),
              (std::vector<std::string>{"Ringing", "LCF", "Not Defined"}));
    // Loop-Start toward the CI in SF names only 00 and 01, so channel 1 with 11 and channel 2 with
    // 10 both land on the last entry.
    EXPECT_EQ(Selected(*page, StateId(1)), "Not Defined");
    EXPECT_EQ(Selected(*page, StateId(2)), "Not Defined");
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(1)).GetValue(), 1);
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(2)).GetValue(), 0);
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_TYPE, 1));
    // The type change leaves the bits alone and only names them anew: Ground-type lists with three
    // names know 11 as "LCFO", so the same 0x0F now has a state.
    EXPECT_EQ(Selected(*page, StateId(1)), "LCFO");
    EXPECT_EQ(page->GetDlgItemText(AbcdId(1)), "11");
    // Enable latches every channel; only Update Tx sends, with the latched enables.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_ENABLE_ALL));
    EXPECT_EQ(SetsOf(15), 0u);
    ASSERT_TRUE(ClickAtPoint(*page, IDC_UPDATE_TX));
    for (int c = 0; c < kChannels; ++c) {
        EXPECT_EQ(Tx().transmitEnable[c], 1) << c;
    }
    // The echo is skipped; an unsent choice goes with the next item 15 after it.
    ASSERT_TRUE(ClickAtPoint(*page, IDC_DISABLE_ALL));
    page->OnTargetEvent(15, nullptr);
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(3)).GetValue(), 0);
    page->OnTargetEvent(15, nullptr);
    // "Update Tx" had left 1 for each channel in the cache, so this redraw undoes the "Disable"
    // that was not sent and the button goes from 0 back to 1.
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(3)).GetValue(), 1);
}

// Three ways of being shut are covered: fractional T1 off, a framing code that is neither SF nor
// ESF, and a running measurement. None of them may let an item 15 set through.
TEST_F(Ds0PagesTest, TransmitPageInactiveOrLockedSendsNothing) {
    using namespace ds0_transmit_sig;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 0);
    auto page = Make<CzvtDS0TransmitSig>();
    EXPECT_FALSE(page->IsActive());
    // Inactive means emptied and not merely greyed: the type list and the state list of the last
    // channel have no entries left.
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_TYPE).GetCount(), 0);
    EXPECT_EQ(page->Control<CCustomComboBox>(StateId(24)).GetCount(), 0);
    for (int id : {IDC_UPDATE_TX, IDC_ENABLE_ALL, IDC_DISABLE_ALL}) {
        EXPECT_FALSE(Look(*page, id)) << id;
        ClickAtPoint(*page, id);
    }
    ui::test::Click(*page, IDC_UPDATE_TX);
    EXPECT_EQ(SetsOf(15), 0u);
    // A framing above ESF clears the page; SF afterwards loads it.
    Fractional(3, 1);
    page->OnTargetEvent(1, nullptr);
    EXPECT_FALSE(page->IsActive());
    Fractional(kSf, 1);
    page->OnTargetEvent(1, nullptr);
    EXPECT_TRUE(page->IsActive());
    EXPECT_EQ(page->FramingMode(), kSf);
    // Three entries are the two SF names of the first type plus "Not Defined". Checking channel 24
    // shows that the loading reached the last channel.
    EXPECT_EQ(page->Control<CCustomComboBox>(StateId(24)).GetCount(), 3);
    SetRoundTripDelay(0, 1);
    page->OnTargetEvent(202, nullptr);
    EXPECT_FALSE(Enabled(*page, StateId(5)));
    ui::test::Click(*page, IDC_UPDATE_TX);
    EXPECT_EQ(SetsOf(15), 0u);
}

// The receive page must put the same names to received bits as the transmit page offers, with "Not
// Defined" for a value that the chosen type and direction do not name.
TEST_F(Ds0PagesTest, ReceivedStatesAreNamedByTypeAndDirection) {
    using namespace ds0_receive_sig;
    struct Case {
        BYTE framing;
        int type;
        int direction;
        BYTE received;
        const char* abcd;
        const char* state;
    };
    // In SF only bits 3 and 2 of the byte count: 0x07 is 0111 and reads as "01", whatever the two
    // lowest bits hold. ESF takes the whole low half, so 0xA5 reads as "0101". Type 6 repeats the
    // bits as the state.
    const Case cases[] = {
        {kSf, 0, 0, 0x07, "01", "LCF"},
        {kSf, 0, 0, 0x0B, "10", "Not Defined"},
        {kEsf, 1, 1, 0x00, "0000", "RG (service request)"},
        {kEsf, 1, 1, 0x0F, "1111", "LC (off-hook)"},
        {kEsf, 1, 1, 0x03, "0011", "Not Defined"},
        {kSf, 6, 1, 0x0B, "10", "10"},
        {kEsf, 6, 0, 0xA5, "0101", "0101"},
    };
    Own(0, kDs1Line, 1);
    for (const Case& c : cases) {
        Fractional(c.framing, 1);
        // The channel bytes start at offset 4, so offset 4 + 9 is channel 10, the one read through
        // AbcdId(10) and StateId(10).
        PushRecord(14, 54, [&](BYTE* r) { r[4 + 9] = c.received; });
        auto page = Make<CzvtDS0ReceiveSig>();
        // Renamed without a new read.
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_TYPE, c.type)) << c.state;
        ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CIRCUIT, c.direction)) << c.state;
        EXPECT_EQ(page->GetDlgItemText(AbcdId(10)), c.abcd) << c.state;
        EXPECT_EQ(page->GetDlgItemText(StateId(10)), c.state) << c.state;
    }
}

TEST_F(Ds0PagesTest, ReceiveSignalingClearsWithoutFractionalAndReloads) {
    using namespace ds0_receive_sig;
    Own(0, kDs1Line, 1);
    SetRoundTripDelay(0, 0);
    Fractional(kEsf, 0);
    auto page = Make<CzvtDS0ReceiveSig>();
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "n/a");
    EXPECT_EQ(page->Control<CCustomComboBox>(IDC_TYPE).GetCount(), 0);
    EXPECT_FALSE(tcarrier_test_support::SubscriptionCallbackOn(uds, 14, page.get()));
    Fractional(kSf, 1);
    // 0x04 is 0100, so A and B are 01, which is "LCF" for the first type and direction. The 0x00
    // pushed later gives 00, "Ringing".
    PushRecord(14, 54, [](BYTE* r) { r[4] = 0x04; });
    page->OnTargetEvent(1, nullptr);
    page->OnTargetEvent(202, nullptr);
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "LCF");
    EXPECT_TRUE(tcarrier_test_support::SubscriptionCallbackOn(uds, 14, page.get()));
    PushRecord(14, 54, [](BYTE* r) { r[4] = 0x00; });
    page->OnTargetEvent(14, nullptr);
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "Ringing");
    // A framing code of no form (3) takes the combos anew and then holds the whole page; SF
    // afterwards loads the channels again.
    Fractional(3, 1);
    page->OnTargetEvent(1, nullptr);
    // This differs from fractional T1 being off: there the combos are emptied, here they are
    // filled while the page window as a whole is disabled.
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_GT(page->Control<CCustomComboBox>(IDC_TYPE).GetCount(), 0);
    Fractional(kSf, 1);
    page->OnTargetEvent(1, nullptr);
    EXPECT_TRUE(page->IsWindowEnabled());
    // No record was pushed since the 0x00, so "Ringing" comes from the cached one.
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "Ringing");
    page->ShowWindow(SW_HIDE);
    EXPECT_FALSE(tcarrier_test_support::SubscriptionCallbackOn(uds, 14, page.get()));
}

// The ABCD bits of both signalling pages only show a value: clicked or focused, no digit is
// picked out by a selection.
TEST_F(Ds0PagesTest, ReadOnlyAbcdFieldsSelectNoDigit) {
    // Holds the two pages behind their common base class, so the same checks run on both; abcd is
    // the id of the first bits field, which each page numbers for itself.
    struct Page {
        const char* name;
        std::function<std::unique_ptr<panels::CzvtPanelBase>()> make;
        int abcd;
    };
    const Page pages[] = {
        {"receive", [&] { return Make<CzvtDS0ReceiveSig>(); }, ds0_receive_sig::AbcdId(1)},
        {"transmit", [&] { return Make<CzvtDS0TransmitSig>(); }, ds0_transmit_sig::AbcdId(1)},
    };
    Own(0, kDs1Line, 1);
    SetRoundTripDelay(0, 0);
    Fractional(kEsf, 1);
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        auto page = p.make();
        // The checks need the Qt line edit itself. The cast gives null for another widget type,
        // and the assertion then ends the test before the pointer is used.
        auto* line = qobject_cast<QLineEdit*>(page->GetDlgItem(p.abcd)->Widget());
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->isReadOnly());
        const std::string bits = page->GetDlgItemText(p.abcd);
        // By default a QLineEdit can select its text when it receives the focus, even if it is
        // read-only. Focus, click and keys are therefore checked one after another, and the text
        // must equal the one saved above.
        ASSERT_TRUE(ui::test::FocusControl(*page, p.abcd));
        EXPECT_FALSE(line->hasSelectedText()) << line->selectedText().toStdString();
        ASSERT_TRUE(ClickAtPoint(*page, p.abcd, QPoint(3, line->height() / 2)));
        EXPECT_FALSE(line->hasSelectedText()) << line->selectedText().toStdString();
        ui::test::PressKey(*page, VK_RIGHT, p.abcd);
        ui::test::PressKey(*page, VK_BACK, p.abcd);
        EXPECT_FALSE(line->hasSelectedText()) << line->selectedText().toStdString();
        EXPECT_EQ(page->GetDlgItemText(p.abcd), bits);
    }
}

// Follows channel 4 through three reloads: the page shown again, fractional T1 switched off, and
// ESF coming back. Choices that were not sent live only in the page and are lost when the cached
// record is read again.
TEST_F(Ds0PagesTest, TransmitClearingKeepsTheBitsAndTheNextShowDropsUnsentChoices) {
    using namespace ds0_transmit_sig;
    Own(0, kDs1Line, 1);
    SetRoundTripDelay(0, 0);
    Fractional(kEsf, 1);
    ChangeTx([](DS0_TX_SIGNALING& s) {
        s.abcd[3] = 0x35;
        s.transmitEnable[3] = 1;
    });
    auto page = Make<CzvtDS0TransmitSig>();
    EXPECT_EQ(page->GetDlgItemText(AbcdId(4)), "0101");
    EXPECT_EQ(Selected(*page, StateId(4)), "LCF");
    // A state chosen and "Disable" pressed, then the page shown again without "Update Tx": the
    // cached record comes back and nothing was sent.
    ASSERT_TRUE(ui::test::SelectByUser(*page, StateId(4), IndexOf(*page, StateId(4), "Ringing")));
    // "Ringing" is 0000 in the low half; the 3 in the high half belongs to the rest of the byte
    // and stays, so 0x35 becomes 0x30.
    EXPECT_EQ(page->Record().abcd[3], 0x30);
    EXPECT_EQ(page->GetDlgItemText(AbcdId(4)), "0000");
    ASSERT_TRUE(ClickAtPoint(*page, IDC_DISABLE_ALL));
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(4)).GetValue(), 0);
    page->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_SHOW);
    EXPECT_EQ(page->Record().abcd[3], 0x35);
    EXPECT_EQ(page->GetDlgItemText(AbcdId(4)), "0101");
    EXPECT_EQ(Selected(*page, StateId(4)), "LCF");
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(4)).GetValue(), 1);
    EXPECT_EQ(SetsOf(15), 0u);
    // Fractional T1 off clears the lists and the buttons; the bits keep their text.
    Fractional(kEsf, 0);
    page->OnTargetEvent(1, nullptr);
    EXPECT_FALSE(page->IsActive());
    EXPECT_EQ(page->GetDlgItemText(AbcdId(4)), "0101");
    for (int id : {IDC_TYPE, IDC_CIRCUIT, StateId(4)}) {
        EXPECT_EQ(page->Control<CCustomComboBox>(id).GetCount(), 0) << id;
        EXPECT_FALSE(Enabled(*page, id)) << id;
    }
    EXPECT_EQ(page->Control<CTvkBttn>(EnableId(4)).GetValue(), 0);
    EXPECT_FALSE(Look(*page, EnableId(4)));
    // ESF again: the choice is back at its first items and every channel reloaded.
    ChangeTx([](DS0_TX_SIGNALING& s) { s.abcd[3] = 0x0F; });
    Fractional(kEsf, 1);
    page->OnTargetEvent(1, nullptr);
    EXPECT_EQ(Selected(*page, IDC_TYPE), "Loop-Start");
    EXPECT_EQ(Selected(*page, IDC_CIRCUIT), "Network to CI");
    EXPECT_EQ(page->GetDlgItemText(AbcdId(4)), "1111");
    EXPECT_EQ(Selected(*page, StateId(4)), "Not Defined");
}

// Item 202: a running measurement disables every control of both signalling pages and stops the
// receive page's subscription; without one, they follow fractional T1. The framing stays.
TEST_F(Ds0PagesTest, SignalingLockFollowsTheMeasurementAndFractionalT1) {
    struct Case {
        BYTE fractional;
        BYTE measuring;
        bool enabled;
    };
    // The controls are open in only one of the four combinations: fractional T1 on and no
    // measurement running.
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {0, 1, false}};
    Own(0, kDs1Line, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "fractional " << int(c.fractional) << ", measuring " << int(c.measuring));
        SetRoundTripDelay(0, 0);
        // Both pages start fully loaded. The flag is then changed through ChangeDs1, which leaves
        // the framing as it is, and no item 1 is delivered, so whatever happens next is the work
        // of item 202 alone.
        Fractional(kSf, 1);
        auto tx = Make<CzvtDS0TransmitSig>();
        auto rx = Make<CzvtDS0ReceiveSig>();
        ChangeDs1([&](DS1_GENERATOR_CONFIG& g) { g.fractionalT1 = c.fractional; });
        SetRoundTripDelay(0, c.measuring);
        tx->OnTargetEvent(202, nullptr);
        rx->OnTargetEvent(202, nullptr);
        for (int id : {ds0_transmit_sig::StateId(5), ds0_transmit_sig::IDC_TYPE,
                       ds0_transmit_sig::IDC_CIRCUIT, ds0_transmit_sig::AbcdId(5)}) {
            EXPECT_EQ(Enabled(*tx, id), c.enabled) << id;
        }
        for (int id : {ds0_transmit_sig::EnableId(5), ds0_transmit_sig::IDC_UPDATE_TX,
                       ds0_transmit_sig::IDC_ENABLE_ALL, ds0_transmit_sig::IDC_DISABLE_ALL}) {
            EXPECT_EQ(Look(*tx, id), c.enabled) << id;
        }
        // Item 202 opens or closes the controls without unloading the page, so the framing it was
        // loaded with must survive in every case.
        EXPECT_EQ(tx->FramingMode(), kSf);
        for (int id : {ds0_receive_sig::AbcdId(5), ds0_receive_sig::StateId(5),
                       ds0_receive_sig::IDC_TYPE, ds0_receive_sig::IDC_CIRCUIT}) {
            EXPECT_EQ(Enabled(*rx, id), c.enabled) << id;
        }
        EXPECT_EQ(rx->FramingMode(), kSf);
        EXPECT_EQ(tcarrier_test_support::SubscriptionCallbackOn(uds, 14, rx.get()), c.enabled);
    }
}

// Changing type or direction works on the bits the page already holds. In SF, 0x0F is 11 and 0x04
// is 01: toward the CI these are "Not Defined" and "LCF", toward the network "LC (off-hook)" and
// "LO (on-hook)".
TEST_F(Ds0PagesTest, ReceiveRenamesEveryChannelWithoutANewRead) {
    using namespace ds0_receive_sig;
    Own(0, kDs1Line, 1);
    SetRoundTripDelay(0, 0);
    Fractional(kSf, 1);
    PushRecord(14, 54, [](BYTE* r) {
        r[4] = 0x0F;
        r[5] = 0x04;
    });
    auto page = Make<CzvtDS0ReceiveSig>();
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "Not Defined");
    EXPECT_EQ(page->GetDlgItemText(StateId(2)), "LCF");
    // A newer record in the cache is not read by the renaming.
    PushRecord(14, 54, [](BYTE* r) { r[4] = 0x00; });
    ASSERT_TRUE(ui::test::SelectByUser(*page, IDC_CIRCUIT, 1));
    EXPECT_EQ(page->GetDlgItemText(AbcdId(1)), "11");
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "LC (off-hook)");
    EXPECT_EQ(page->GetDlgItemText(StateId(2)), "LO (on-hook)");
    // Only item 14 makes the page read the newer record. Channel 1 is then 00, which has no name
    // in this direction.
    page->OnTargetEvent(14, nullptr);
    EXPECT_EQ(page->GetDlgItemText(AbcdId(1)), "00");
    EXPECT_EQ(page->GetDlgItemText(StateId(1)), "Not Defined");
}

TEST_F(Ds0PagesTest, ReceivedDataInHexAndBinary) {
    using namespace ds0_receive_data;
    Own(0, kDs1Line, 1);
    SetRoundTripDelay(0, 0);
    Fractional(kEsf, 1);
    // The data bytes start at offset 4, one for each channel, so 4 + 23 is channel 24. The first
    // and last channel fix both ends of the range, and 0x01 checks that leading zeros are kept in
    // both notations.
    PushRecord(16, 30, [](BYTE* r) {
        r[4] = 0xA5;
        r[4 + 23] = 0x01;
    });
    auto page = Make<CzvtDS0ReceiveData>();
    EXPECT_EQ(page->GetDlgItemText(HexId(1)), "A5");
    EXPECT_EQ(page->GetDlgItemText(BinaryId(1)), "10100101");
    EXPECT_EQ(page->GetDlgItemText(HexId(24)), "01");
    EXPECT_EQ(page->GetDlgItemText(BinaryId(24)), "00000001");
    EXPECT_TRUE(tcarrier_test_support::SubscriptionCallbackOn(uds, 16, page.get()));
    Fractional(kEsf, 0);
    page->OnTargetEvent(1, nullptr);
    EXPECT_EQ(page->GetDlgItemText(HexId(1)), "n/a");
    EXPECT_FALSE(Enabled(*page, BinaryId(1)));
    // A record that arrives while fractional T1 is off is not shown, but it stays in the cache.
    // The item 1 that opens the page again reads it, so "11" appears without another item 16.
    PushRecord(16, 30, [](BYTE* r) { r[4] = 0x11; });
    page->OnTargetEvent(16, nullptr);
    EXPECT_EQ(page->GetDlgItemText(HexId(1)), "n/a");
    Fractional(kEsf, 1);
    page->OnTargetEvent(1, nullptr);
    EXPECT_EQ(page->GetDlgItemText(HexId(1)), "11");
}

// --- every page ----------------------------------------------------------------------------

// "Send Error" and the grid clicks run under the wait cursor; every other set goes out without it.
TEST_F(Ds0PagesTest, OnlySendErrorAndTheGridWaitUnderTheWaitCursor) {
    using Sets = std::vector<std::pair<DWORD, int>>;
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    {
        using namespace ds0_generator;
        // Each page has its own block, because the page namespaces reuse names such as IDC_GRID,
        // which would be ambiguous if they were all open together.
        auto page = Make<CzvtDS0Generator>();
        // Each pair holds the item that was set and whether the wait cursor was on, and comparing
        // the whole list also proves that just one set was made. "Invert" goes first, because "all
        // idle" leaves no channel on Pattern and closes that button.
        EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_INVERT); }), (Sets{{1, 0}}));
        EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_ALL_IDLE); }), (Sets{{12, 0}}));
        EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_SEND_ERROR); }), (Sets{{1, 1}}));
        EXPECT_EQ(CursorAtSets([&] { ClickCell(*page, IDC_GRID, 2); }), (Sets{{12, 1}}));
    }
    {
        using namespace ds0_analyzer;
        auto page = Make<CzvtDS0Analyzer>();
        EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_ALL_ON); }), (Sets{{13, 0}}));
        EXPECT_EQ(CursorAtSets([&] { ClickCell(*page, IDC_GRID, 3); }), (Sets{{13, 1}}));
    }
    {
        using namespace ds0_transmit_sig;
        auto page = Make<CzvtDS0TransmitSig>();
        EXPECT_EQ(CursorAtSets([&] { ClickAtPoint(*page, IDC_UPDATE_TX); }), (Sets{{15, 0}}));
    }
}

// Builds each of the five pages in both naming modes and both languages, and checks title, button
// text, help ids and the layout in either half of the screen.
TEST_F(Ds0PagesTest, TitlesHelpAndLayoutOfTheFivePages) {
    struct Page {
        const char* shot;
        std::function<std::unique_ptr<panels::CzvtPanelBase>()> make;
        int titleId;
        int panelConfigId;
        DWORD windowHelp;
        int helpControl;
        DWORD helpId;
        const char* sonet;
        const char* sdh;
    };
    const Page pages[] = {
        {"ds0-generator", [&] { return Make<CzvtDS0Generator>(); }, ds0_generator::IDC_TITLE,
         ds0_generator::IDC_PANEL_CONFIG, 289, ds0_generator::IDC_ALL_LOOP, 0x4E005,
         "DS0 Generator", "64K Generator"},
        {"ds0-analyzer", [&] { return Make<CzvtDS0Analyzer>(); }, ds0_analyzer::IDC_TITLE,
         ds0_analyzer::IDC_PANEL_CONFIG, 286, ds0_analyzer::IDC_SYNC, 0x4F018, "DS0 Analyzer",
         "64K Analyzer"},
        {"ds0-transmit-signaling", [&] { return Make<CzvtDS0TransmitSig>(); },
         ds0_transmit_sig::IDC_TITLE, ds0_transmit_sig::IDC_PANEL_CONFIG, 288,
         ds0_transmit_sig::StateId(9), 0x5002A, "DS0 Transmit Signaling", "64K Transmit Signaling"},
        {"ds0-receive-signaling", [&] { return Make<CzvtDS0ReceiveSig>(); },
         ds0_receive_sig::IDC_TITLE, ds0_receive_sig::IDC_PANEL_CONFIG, 290,
         ds0_receive_sig::AbcdId(9), 0x5101A, "DS0 Receive Signaling", "64K Receive Signaling"},
        {"ds0-receive-data", [&] { return Make<CzvtDS0ReceiveData>(); },
         ds0_receive_data::IDC_TITLE, ds0_receive_data::IDC_PANEL_CONFIG, 292,
         ds0_receive_data::BinaryId(9), 0x52019, "DS0 Receive Data", "64K Receive Data"},
    };
    Own(0, kDs1Line, 1);
    Fractional(kEsf, 1);
    for (int naming : {0, 1}) {
        for (int language : {0, 1}) {
            // Set before the pages are made, so each page takes its captions under the chosen
            // naming and language. The title follows the naming mode and the "Panel Config."
            // button follows the language.
            uds.SetNamingMode(naming);
            g_nLanguage = language;
            for (const Page& p : pages) {
                auto page = p.make();
                EXPECT_EQ(page->Control<CTvkStatic>(p.titleId).GetCaption(),
                          naming == 0 ? p.sonet : p.sdh);
                EXPECT_EQ(page->Control<CTvkBttn>(p.panelConfigId).GetCaption(),
                          language == 0 ? "Panel Config." : "Configuration");
                EXPECT_EQ(page->GetWindowContextHelpId(), p.windowHelp) << p.shot;
                // The help id is looked up from a point, the centre of the control, so this also
                // checks that the control lies where the help search expects it.
                EXPECT_EQ(page->FindHelpId(ui::test::CenterOf(*page, p.helpControl)), p.helpId)
                    << p.shot;
                for (BYTE half : {1, 2}) {
                    // The same page object is switched between the halves, and each half has its
                    // own height for the layout check to measure against.
                    page->SetHalf(half);
                    panel_test_support::ExpectTidyLayout(*page,
                                                         half == 1 ? CzvtHalfPageBase::kUpperHeight
                                                                   : CzvtHalfPageBase::kLowerHeight,
                                                         p.shot);
                    // Pictures are saved only for the first naming and language, and only when a
                    // directory for them is set, so an ordinary run writes no files.
                    if (naming == 0 && language == 0 && !ui::test::ShotsDir().empty()) {
                        ui::test::SaveShot(page->Widget(),
                                           std::string(p.shot) + (half == 1 ? "-upper" : "-lower"));
                    }
                }
                ASSERT_TRUE(ClickAtPoint(*page, p.panelConfigId)) << p.shot;
            }
        }
    }
    // g_nLanguage is a global and outlives the fixture, so a later test in the same process would
    // otherwise start with the second language.
    uds.SetNamingMode(0);
    g_nLanguage = 0;
}

} // namespace ds0_pages_test
