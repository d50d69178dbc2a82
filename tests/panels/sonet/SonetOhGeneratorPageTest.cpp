// The overhead sequence generator panel on an offline data layer: the sequence lines edited in
// the byte editor, the status by running state and trigger, the "Default" restore, the record's
// sequence bit, the round-trip-delay lock, help, the factory and both halves.

#include "src/panels/sonet/OhGeneratorDlg.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/CustomComboBox.h"
#include "src/panels/sonet/OhGeneratorResource.h"
#include "src/panels/sonet/SonetPanels.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/panels/sonet/SonetResultPanelsTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sonet_oh_generator_page_test {

using namespace oh_generator;

// The test type most cases run under. The factory test writes the same 10 as a literal and labels
// it sonet, next to 92 for sdh.
constexpr DWORD kOc3Bulk = 10;

// Fixture without a target: what a test sets on the data layer, or the panel sends to it, lands in
// the cached engine record and can be read straight back with Cached. The panel does not notice a
// changed cache by itself here, so tests raise its events by hand: 152 after the engine record
// changed, 153 after the statistics or the selection changed, 202 after the round-trip delay
// changed.
class SonetOhGeneratorPageTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    // The observer is a global hook and the tests' observers hold references to local vectors, so
    // it must be gone before another test raises a notice. An editor answer left over would
    // likewise be taken by the next test's first dialog.
    void TearDown() override {
        ui::SetControlObserver(nullptr);
        ui::test::ClearModalAnswers();
        OfflinePanelFixture::TearDown();
    }
    // The panel keeps pointers to the fixture's host and data layer, so it has to be destroyed
    // before them, which a local in the test body ensures. Tests set the test case and the
    // sequence first, because their checks right after this call expect the rows already drawn.
    std::unique_ptr<CzvtOHGenerator> Make(bool show = true) {
        auto panel = std::make_unique<CzvtOHGenerator>(&host, &uds);
        if (show) {
            panel->ShowWindow(SW_SHOW);
        }
        return panel;
    }
    // Passes 0 to take the host's copy as it stands; the link tests pass 1 where they want the
    // target's record read first.
    SONET_OH_ENGINE_CONFIG_STRUCT Cached() {
        SONET_OH_ENGINE_CONFIG_STRUCT record{};
        uds.GetOHEngineConfig(record, 0);
        return record;
    }
    // A K1/K2 sequence of `lines` lines (line i: 0x10 + i, 0x20 + i; i + 1 frames).
    void SetSequence(int lines, BYTE capacity,
                     const std::function<void(SONET_OH_ENGINE_CONFIG_STRUCT&)>& more = {}) {
        // Starts from the cached record, so fields not set below carry over from earlier sends,
        // among them the change word and generatorPlaying. A test that depends on one of them sets
        // it through `more`.
        SONET_OH_ENGINE_CONFIG_STRUCT record = Cached();
        record.generatorByteId = 8;
        record.generatorRule = 1;
        record.entryCount = static_cast<BYTE>(lines);
        record.entryCapacity = capacity;
        // The count goes into the record as given, but no more than 16 lines are filled.
        for (int i = 0; i < lines && i < 16; ++i) {
            record.entryValues[10 * i] = static_cast<BYTE>(0x10 + i);
            record.entryValues[10 * i + 1] = static_cast<BYTE>(0x20 + i);
            record.entryDurations[i] = static_cast<WORD>(i + 1);
        }
        // Runs last so that a test can override the defaults above, for instance the rule 1 that
        // keeps the trigger value button greyed.
        if (more) {
            more(record);
        }
        // A failed ASSERT leaves only this helper, not the calling test. The notifications are
        // cleared so that those of the set-up are not taken for the panel's own.
        ASSERT_EQ(uds.SetOHEngineConfig(record), 1);
        notifications.Clear();
    }
    std::vector<std::string> Rows(CzvtOHGenerator& panel) {
        auto& list = panel.Control<CListCtrl>(IDC_LIST);
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            rows.push_back(list.GetItemText(i, 0) + " | " + list.GetItemText(i, 1));
        }
        return rows;
    }
    static bool Enabled(CzvtOHGenerator& panel, int id) {
        return panel.GetDlgItem(id)->IsWindowEnabled() != 0;
    }
    // Hands a statistics record to the data layer's update callback, as if it had arrived from the
    // unit. The generator's status is at index 1 of states205; everything else stays zero. The
    // tests follow it with event 153 to make the panel read it.
    void PushStats(BYTE generatorStatus) {
        OH_ENGINE_STATS record{};
        record.size = sizeof record;
        record.states205[1] = generatorStatus;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 153, &record, sizeof record);
    }
    // Answers the next byte editor with a frame count and OK (or Cancel).
    static void AnswerEditor(const std::string& frames, bool ok = true) {
        // Has to be queued before the click that opens the editor, because the modal dialog runs
        // inside that click. The lambda captures by value since it runs after this function has
        // returned.
        ui::test::OnNextModal([frames, ok](CDialog& editor) {
            // An empty string leaves the editor's own count alone.
            if (!frames.empty()) {
                editor.SetDlgItemText(CBytesEdit::IDC_COUNT, frames);
            }
            ui::test::Click(editor, ok ? CBytesEdit::IDC_OK : CBytesEdit::IDC_CANCEL);
            // Ends the dialog explicitly, so the cancelled editor closes with IDCANCEL whatever
            // the click on the button did.
            if (!ok) {
                editor.EndDialog(IDCANCEL);
            }
        });
    }
};

// Ids 0 to 27 are valid and the neighbours on both sides, -1 and 28, give 0 bytes. Id 8, the K1/K2
// pair, has 2 bytes; the widest, id 9, has 9 and so still fits the 10-byte slot of a sequence
// line.
TEST(SonetOhGeneratorTablesTest, ByteCountsAndValueTexts) {
    const int counts[] = {2, 1, 1, 1, 1, 3, 3, 1, 2, 9, 1, 1, 1, 1,
                          1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1};
    for (int id = 0; id < 28; ++id) {
        EXPECT_EQ(BytesOfId(id), counts[id]) << id;
    }
    EXPECT_EQ(BytesOfId(28), 0);
    EXPECT_EQ(BytesOfId(-1), 0);
    const BYTE k1k2[] = {0x0F, 0x00};
    // Two upper-case hex digits per byte with the leading zero kept, joined by " - ".
    EXPECT_EQ(ValueText(k1k2, 2), "0Fh - 00h");
}

TEST_F(SonetOhGeneratorPageTest, TheSequenceIsListedAndAddSendsANewLine) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(2, 16);
    // The observer writes here by reference, so the vector is declared before the panel and
    // outlives it.
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto panel = Make();
    EXPECT_EQ(Rows(*panel), (std::vector<std::string>{"10h - 20h | 1", "11h - 21h | 2"}));
    EXPECT_EQ(panel->Control<CListCtrl>(IDC_LIST).GetColumnHeading(0), "K1 / K2");
    AnswerEditor("7");
    ASSERT_TRUE(ui::test::Click(*panel, IDC_ADD));
    // The new line is index 2, so its value starts at byte 20. The editor was given only a frame
    // count, which is why the value stays zero while the duration is 7.
    const SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
    EXPECT_EQ(sent.entryCount, 3);
    EXPECT_EQ(sent.entryDurations[2], 7);
    EXPECT_EQ(sent.entryValues[20], 0);
    EXPECT_EQ(sent.changeWord, 1024u);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().controlId, IDC_ADD);
    EXPECT_EQ(notices.back().text, "00h - 00h");
    // The list is redrawn from the record on this event. The change word 1024 marks the sequence
    // as changed; a record without that bit would leave the rows alone.
    panel->OnTargetEvent(152, nullptr);
    EXPECT_EQ(Rows(*panel).size(), 3u);
}

TEST_F(SonetOhGeneratorPageTest, TheListsTwoColumnsAreCentred) {
    SetTestCase(0, kOc3Bulk, 1);
    auto panel = Make();
    auto& list = panel->Control<CListCtrl>(IDC_LIST);
    EXPECT_EQ(list.GetColumnFormat(0), CListCtrl::kColumnCentre);
    EXPECT_EQ(list.GetColumnFormat(1), CListCtrl::kColumnCentre);
}

// The engine record and the restore go out without the wait cursor.
TEST_F(SonetOhGeneratorPageTest, SendsAndDefaultRunWithoutTheWaitCursor) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(2, 16);
    auto panel = Make();
    // Samples the wait cursor depth from inside the data layer's callback, while the send is still
    // under way. Looking after the click would miss a cursor that was shown and taken away again.
    struct Depths {
        static int Callback(void* self, DWORD structId, void*) {
            if (structId == 152) {
                static_cast<Depths*>(self)->seen.push_back(ui::WaitCursorDepth());
            }
            return 1;
        }
        std::vector<int> seen;
    } depths;
    // Takes the place of the fixture's own callback, which is put back at the end because `depths`
    // is a local of this test.
    uds.SetUpdateCallback(&Depths::Callback, &depths);
    for (int id : {IDC_DEFAULT, IDC_REPEAT, IDC_NEW, IDC_PLAY}) {
        // Requiring the list to grow proves that this very click sent a record, so back() cannot
        // be a leftover of the button before.
        const std::size_t before = depths.seen.size();
        ASSERT_TRUE(ui::test::Click(*panel, id)) << id;
        ASSERT_GT(depths.seen.size(), before) << id;
        EXPECT_EQ(depths.seen.back(), 0) << id;
    }
    uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
}

// A double click on the empty space under the rows adds a line, even with a row selected
// before: the click on blank space leaves none selected.
TEST_F(SonetOhGeneratorPageTest, ADoubleClickUnderTheRowsAddsALine) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(2, 16);
    auto panel = Make();
    panel->Control<CListCtrl>(IDC_LIST).SetSelectionMark(1);
    panel->OnTargetEvent(153, nullptr);
    AnswerEditor("7");
    ASSERT_TRUE(sui::test::DoubleClickOnScreen(*panel, IDC_LIST));
    const SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
    EXPECT_EQ(sent.entryCount, 3);
    EXPECT_EQ(sent.entryDurations[2], 7);
    EXPECT_EQ(sent.entryDurations[1], 2) << "the selected line is not edited";
    EXPECT_EQ(panel->Control<CListCtrl>(IDC_LIST).GetSelectionMark(), -1);
}

TEST_F(SonetOhGeneratorPageTest, InsertMovesTheLinesDownAndDeleteUp) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(3, 16);
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto panel = Make();
    panel->Control<CListCtrl>(IDC_LIST).SetSelectionMark(2);
    panel->OnTargetEvent(153, nullptr);
    AnswerEditor("9");
    ASSERT_TRUE(ui::test::Click(*panel, IDC_INSERT));
    SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
    EXPECT_EQ(sent.entryCount, 4);
    EXPECT_EQ(sent.entryValues[20], 0x00); // the new line at 2
    EXPECT_EQ(sent.entryDurations[2], 9);
    EXPECT_EQ(sent.entryValues[30], 0x12); // the old line 2 at 3
    EXPECT_EQ(sent.entryDurations[3], 3);
    EXPECT_EQ(sent.entryValues[10], 0x11);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().controlId, IDC_INSERT);
    // The notice counts lines from one: index 2 is "line3", and the deletion of row 0 below
    // reports "line1".
    EXPECT_EQ(notices.back().text, "00h - 00h*line3");
    // Delete row 0 of a one-line sequence: count 0, and the list empties with the record.
    SetSequence(1, 16);
    panel->OnTargetEvent(152, nullptr);
    // Hiding and showing the panel makes it load its rows from the record again, which was
    // replaced behind its back.
    panel->ShowWindow(SW_HIDE);
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(Rows(*panel).size(), 1u);
    panel->Control<CListCtrl>(IDC_LIST).SetSelectionMark(0);
    panel->OnTargetEvent(153, nullptr); // the buttons follow the selection at the next status
    ASSERT_TRUE(ui::test::Click(*panel, IDC_DELETE));
    EXPECT_EQ(Cached().entryCount, 0);
    EXPECT_EQ(notices.back().text, "line1");
    panel->OnTargetEvent(152, nullptr);
    EXPECT_TRUE(Rows(*panel).empty());
}

// Two limits apply. The target's capacity greys the buttons: 4 lines of 4 disable Add and Insert,
// while Edit stays usable for the selected row. The fixed limit of 16 lines acts in the click
// itself: with 16 lines of 20, Add is enabled but does nothing.
TEST_F(SonetOhGeneratorPageTest, AFullSequenceTakesNoMoreLines) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(4, 4);
    auto panel = Make();
    panel->Control<CListCtrl>(IDC_LIST).SetSelectionMark(1);
    PushStats(0);
    panel->OnTargetEvent(153, nullptr);
    EXPECT_FALSE(Enabled(*panel, IDC_ADD));
    EXPECT_FALSE(Enabled(*panel, IDC_INSERT));
    EXPECT_TRUE(Enabled(*panel, IDC_EDIT));
    // Sixteen lines: nothing is added, whatever the target's maximum.
    SetSequence(16, 20);
    panel->ShowWindow(SW_HIDE);
    panel->ShowWindow(SW_SHOW);
    EXPECT_EQ(Rows(*panel).size(), 16u);
    EXPECT_TRUE(Enabled(*panel, IDC_ADD));
    // Drops older entries from the log, so the second take shows only what this click opened.
    ui::test::TakeModalLog();
    ASSERT_TRUE(ui::test::Click(*panel, IDC_ADD));
    EXPECT_EQ(ui::test::TakeModalLog(), "");
    EXPECT_EQ(Cached().entryCount, 16);
}

TEST_F(SonetOhGeneratorPageTest, ACancelledTriggerEditStillSendsWithMask64) {
    SetTestCase(0, kOc3Bulk, 1);
    // Rule 2 is needed to reach the editor, because the value button is greyed under rule 1.
    SetSequence(1, 16, [](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
        r.generatorRule = 2;
        r.generatorValue[0] = 0xAB;
        r.generatorValue[1] = 0xCD;
    });
    auto panel = Make();
    EXPECT_EQ(panel->GetDlgItemText(IDC_VALUE), "ABh - CDh");
    EXPECT_TRUE(Enabled(*panel, IDC_VALUE));
    AnswerEditor("", false);
    ASSERT_TRUE(ui::test::Click(*panel, IDC_VALUE));
    // The bytes are the same before and after, so only the change word 64 shows that the record
    // was sent.
    const SONET_OH_ENGINE_CONFIG_STRUCT sent = Cached();
    EXPECT_EQ(sent.changeWord, 64u);
    EXPECT_EQ(sent.generatorValue[0], 0xAB);
    EXPECT_EQ(sent.generatorValue[1], 0xCD);
}

TEST_F(SonetOhGeneratorPageTest, ARecordWithoutTheSequenceBitLeavesTheRows) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(2, 16);
    auto panel = Make();
    // Set after the panel has drawn two rows. The record now holds three lines, but its change
    // word 256 lacks the sequence bit, so event 152 updates repeat, mask and rule and keeps the
    // two rows.
    SetSequence(3, 16, [](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
        r.repeat = 1;
        r.generatorRule = 4;
        r.generatorMask[0] = 0xF0;
        r.changeWord = 256;
    });
    panel->OnTargetEvent(152, nullptr);
    EXPECT_EQ(Rows(*panel).size(), 2u);
    EXPECT_EQ(panel->Control<CTvkBttn>(IDC_REPEAT).GetValue(), 1);
    EXPECT_EQ(panel->GetDlgItemText(IDC_MASK), "F0h - 00h");
    auto& rule = panel->Control<CCustomComboBox>(IDC_RULE);
    EXPECT_EQ(rule.GetLBText(rule.GetCurSel()), "If different");
}

TEST_F(SonetOhGeneratorPageTest, TheStatusFollowsRunningRuleAndTrigger) {
    SetTestCase(0, kOc3Bulk, 1);
    struct Case {
        BYTE rule;
        BYTE status;
        const char* text;
        bool textLook;
        long indicator;
    };
    // The rule comes before the status: status 2 reads "not used" under rule 1 but "triggered"
    // under rule 2. The indicator is 1 only for the rule that is in use and not triggered.
    const Case cases[] = {
        {1, 2, "not used", false, 0},
        {2, 2, "triggered", true, 0},
        {4, 0, "not triggered", true, 1},
    };
    for (const Case& c : cases) {
        SetSequence(2, 16, [&c](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
            r.generatorRule = c.rule;
            r.generatorPlaying = 1;
        });
        // A new panel for each case, so it loads the playing record from the start.
        auto panel = Make();
        PushStats(c.status);
        panel->OnTargetEvent(153, nullptr);
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_STATUS).GetCaption(), c.text);
        EXPECT_EQ(panel->Control<CTvkStatic>(IDC_STATUS).IsEnabledLook(), c.textLook);
        EXPECT_EQ(panel->Control<CTvkBttn>(IDC_STATUS_INDICATOR).GetValue(), c.indicator);
        // While the sequence plays, nothing that would change it can be used; only Stop is open,
        // and it sends the same change code 16 as Play.
        for (int id : {IDC_PLAY, IDC_ADD, IDC_NEW, IDC_RULE, IDC_VALUE, IDC_DEFAULT}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        EXPECT_TRUE(Enabled(*panel, IDC_STOP));
        ASSERT_TRUE(ui::test::Click(*panel, IDC_STOP));
        EXPECT_EQ(Cached().generatorPlaying, 0);
        EXPECT_EQ(Cached().changeWord, 16u);
    }
    // Stopped: "click play", greyed; "Play" with rows.
    SetSequence(2, 16);
    auto panel = Make();
    EXPECT_EQ(panel->Control<CTvkStatic>(IDC_STATUS).GetCaption(), "click play");
    EXPECT_TRUE(Enabled(*panel, IDC_PLAY));
    EXPECT_TRUE(Enabled(*panel, IDC_DEFAULT));
    EXPECT_FALSE(Enabled(*panel, IDC_STOP));
    EXPECT_FALSE(Enabled(*panel, IDC_LOAD));
    EXPECT_FALSE(Enabled(*panel, IDC_VALUE)); // "Don't use"
    ASSERT_TRUE(ui::test::Click(*panel, IDC_PLAY));
    EXPECT_EQ(Cached().generatorPlaying, 1);
}

TEST_F(SonetOhGeneratorPageTest, DefaultOfflineRestoresTheGeneratorAndRedraws) {
    SetTestCase(0, kOc3Bulk, 1);
    // Each field checked below, except the byte id, starts away from its default, so the checks
    // fail if Default leaves one untouched.
    SetSequence(3, 16, [](SONET_OH_ENGINE_CONFIG_STRUCT& r) {
        r.generatorRule = 2;
        r.generatorValue[0] = 0x55;
        r.repeat = 1;
    });
    auto panel = Make();
    ASSERT_TRUE(ui::test::Click(*panel, IDC_DEFAULT));
    const SONET_OH_ENGINE_CONFIG_STRUCT restored = Cached();
    EXPECT_EQ(restored.generatorByteId, 8);
    EXPECT_EQ(restored.generatorRule, 1);
    EXPECT_EQ(restored.generatorValue[0], 0);
    EXPECT_EQ(restored.repeat, 0);
    EXPECT_EQ(restored.entryCount, 0);
    // The click restores the cached record at once even without a target; the event then makes the
    // panel draw it.
    panel->OnTargetEvent(152, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(IDC_VALUE), "00h - 00h");
    EXPECT_EQ(panel->Control<CTvkBttn>(IDC_REPEAT).GetValue(), 0);
}

TEST_F(SonetOhGeneratorPageTest, LockHelpAndNoTest) {
    SetTestCase(0, kOc3Bulk, 1);
    SetSequence(2, 16);
    {
        auto panel = Make();
        // The lock takes effect when event 202 is delivered and covers the list as well. Releasing
        // it brings back the state that fits the record rather than enabling everything: Load is
        // still greyed, as it is on an idle panel.
        SetRoundTripDelay(0, 1);
        panel->OnTargetEvent(202, nullptr);
        for (int id : {IDC_PLAY, IDC_NEW, IDC_ADD, IDC_DEFAULT, IDC_VALUE, IDC_RULE, IDC_LIST}) {
            EXPECT_FALSE(Enabled(*panel, id)) << id;
        }
        SetRoundTripDelay(0, 0);
        panel->OnTargetEvent(202, nullptr);
        EXPECT_TRUE(Enabled(*panel, IDC_PLAY));
        EXPECT_TRUE(Enabled(*panel, IDC_LIST));
        EXPECT_FALSE(Enabled(*panel, IDC_LOAD));
        EXPECT_EQ(panel->GetWindowContextHelpId(), 387u);
        EXPECT_TRUE(panel->Control<CListCtrl>(IDC_LIST).GetGridLines());
        struct Row {
            int id;
            DWORD help;
        };
        const Row rows[] = {{IDC_LIST, 0x80001},         {IDC_VALUE_LABEL, 0x80008},
                            {IDC_VALUE, 0x80008},        {IDC_DELETE, 0x80013},
                            {IDC_PANEL_CONFIG, 0x80016}, {IDC_DEFAULT, 0x2B023}};
        for (const Row& row : rows) {
            EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, row.id)), row.help) << row.id;
        }
        const POINT add = ui::test::CenterOf(*panel, IDC_ADD);
        EXPECT_EQ(panel->FindHelpId({add.x, add.y - 253}), 0x80010u);
        // The button asks the host for a page instead of opening one itself. The requested 47 is
        // the class number under which the factory test creates this same panel.
        ASSERT_TRUE(ui::test::Click(*panel, IDC_PANEL_CONFIG));
        EXPECT_EQ(host.requests.back().first, 47);
    }
    SetTestCase(0, 92, 1);
    {
        auto panel = Make();
        EXPECT_EQ(panel->FindHelpId(ui::test::CenterOf(*panel, IDC_ADD)), 0x80027u);
    }
    // Without a test the template's combos and states stay, nothing subscribes, and "Play"
    // still sends the page's copy of the engine record.
    SetTestCase(-1, 0, 0);
    auto panel = Make();
    EXPECT_EQ(panel->Control<CCustomComboBox>(IDC_RULE).GetLBText(0), "msec");
    for (int id : {IDC_PLAY, IDC_STOP, IDC_NEW, IDC_ADD, IDC_DEFAULT, IDC_RULE, IDC_LIST}) {
        EXPECT_TRUE(Enabled(*panel, id)) << id;
    }
    EXPECT_EQ(panel->GetWindowContextHelpId(), 0u);
    // No subscription can show in two ways, no client list or a list without pages. The first is
    // tested first because the second dereferences it.
    EXPECT_EQ(uds.Channel(153).clients == nullptr || uds.Channel(153).clients->pages == nullptr,
              true);
    ASSERT_TRUE(ui::test::Click(*panel, IDC_PLAY));
    SONET_OH_ENGINE_CONFIG_STRUCT sent{};
    uds.GetOHEngineConfig(sent, 0);
    EXPECT_EQ(sent.generatorPlaying, 1);
    EXPECT_EQ(sent.changeWord, 16u);
    // The template's "msec" and "usec" name no byte and no rule: choosing one sends nothing.
    for (int id : {IDC_BYTE_ID, IDC_RULE}) {
        // The 16 left by Play serves as a marker: a send with another code would replace it in the
        // cached record.
        for (int item : {0, 1}) {
            ASSERT_TRUE(ui::test::SelectByUser(*panel, id, item)) << id;
            uds.GetOHEngineConfig(sent, 0);
            EXPECT_EQ(sent.changeWord, 16u) << id << " item " << item;
        }
    }
}

// Builds the panel through the factory and the page instead of constructing it directly. The panel
// classes have to be registered before the factory is asked for class 47, and telecomPage is a
// member so that it outlives the page made in the test.
class SonetOhGeneratorFactoryTest : public sonet_cmd_test_support::OfflinePanelFixture {
protected:
    void SetUp() override {
        OfflinePanelFixture::SetUp();
        RegisterSonetPanels();
    }
    sonet_result_panels_test_support::TelecomPage telecomPage;
};

TEST_F(SonetOhGeneratorFactoryTest, TheFactoryAndBothHalvesInBothWordings) {
    EXPECT_TRUE(telecom::IsHalfPageClassBuilt(47));
    struct Case {
        DWORD type;
        int language;
        const char* name;
    };
    const Case cases[] = {{10, 0, "sonet"}, {92, 0, "sdh"}, {10, 1, "sonet-fr"}};
    for (const Case& c : cases) {
        // The language is a global; it and the test type are set before the page exists, so that
        // the page and its panels are built in the wording under test.
        g_nLanguage = c.language;
        SetTestCase(0, c.type, 1);
        CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, &uds);
        page.ShowWindow(SW_SHOW);
        for (const BYTE half : {BYTE{1}, BYTE{2}}) {
            page.CreateHalfPage(47, half);
            CzvtHalfPageBase* panel = half == 1 ? page.UpperPanel() : page.LowerPanel();
            // dynamic_cast of a null pointer yields null, so this catches a half that was not
            // created as well as one of the wrong class.
            ASSERT_NE(dynamic_cast<CzvtOHGenerator*>(panel), nullptr);
            EXPECT_TRUE(telecomPage.IsChild(387, panel));
            panel->ShowWindow(SW_SHOW);
            // Offline (demo): the host defaults, an empty sequence of K1 / K2 without trigger.
            EXPECT_EQ(panel->Control<CListCtrl>(IDC_LIST).GetItemCount(), 0);
            const int height =
                half == 1 ? CzvtHalfPageBase::kUpperHeight : CzvtHalfPageBase::kLowerHeight;
            const std::string what = std::string(c.name) + " panel 47 half " + std::to_string(half);
            sonet_result_panels_test_support::ExpectTidyLayout(*panel, height, what);
            // Half and case name are both part of the name, so the three cases with two halves
            // give six separate shots, for example sonet-oh-generator-upper-sdh.
            ui::test::SaveShot(panel->Widget(), std::string("sonet-oh-generator-") +
                                                    (half == 1 ? "upper-" : "lower-") + c.name);
        }
    }
}

} // namespace sonet_oh_generator_page_test
