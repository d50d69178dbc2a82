// The E1-in-E3 multiplex step: the tributary by timeslot or by E2 and E1 number, the unused
// content, the loop-through grid numbered down the columns, set-all, the codes sent while the
// diagram's multiplex button is down, the wizard's buttons and the Back kinds.

#include "tests/setup/SetupStepTestSupport.h"

#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClick.h"

#include "src/controls/CustomFlexgrid.h"
#include "src/setup/E13MuxStep.h"

#include <algorithm>
#include <functional>

namespace e13_mux_step_test {

using setup::CzvtE13MuxConfig;
using C = CzvtE13MuxConfig;
using Strings = std::vector<std::string>;

// Drives the step through its own controls and then looks at where the change went: the record in
// the data layer, the step's working copy or the staged wizard block. A test sets the host's flags
// and the stored record first, opens the step, acts on it as a user would and compares. The second
// argument of Open chooses the mode, 0 for stand-alone and 1 for the wizard. The open step sits in
// host.owned and may have been given the page kept here, so the step is destroyed before the page.
class E13MuxStepTest : public setup_step_test_support::SetupStepFixture {
protected:
    // Reads a fresh copy from the data layer on each call, so a test has to call it again after an
    // action to see the new values.
    E13MUX_CONNECTOR_CONFIG Cached() {
        E13MUX_CONNECTOR_CONFIG r{};
        uds.GetE123MuxConfig(r, 0);
        return r;
    }
    // Puts a record in the data layer as the target would report it.
    void PutCached(DWORD sequential, BYTE content, DWORD mask) {
        // The change word stays 0 here, so a code found in the cached record later comes from the
        // step and not from this setup.
        E13MUX_CONNECTOR_CONFIG r{};
        r.size = sizeof r;
        r.sequential = sequential;
        r.unusedContent = content;
        r.loopMask = mask;
        r.version = 1;
        // The record goes in by the callback the target's updates use, with &uds as the receiver
        // and 78 as the record's id, so no user change is involved.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 78, &r, sizeof r);
    }
    // Gives the text of the selected entry, or an empty string when nothing is selected, so a lost
    // selection fails a comparison instead of indexing the list with -1.
    static std::string Selected(CzvtE13MuxConfig& step, int combo) {
        auto& box = step.Control<CCustomComboBox>(combo);
        return box.GetCurSel() < 0 ? "" : box.GetLBText(box.GetCurSel());
    }
    // The grid cell that shows `shown` (its number from 1).
    static std::vector<CCustomFlexgrid::Cell>::const_iterator CellShowing(CzvtE13MuxConfig& step,
                                                                          int shown) {
        // The search is by displayed text because the cells are stored row by row while their
        // numbers run down the columns. The result is end() when no cell shows the number.
        const auto& cells = step.Grid().Cells();
        return std::find_if(cells.begin(), cells.end(), [shown](const auto& c) {
            // A prefix test: rfind with start 0 can match only at the beginning. The newline ends
            // the number, so looking for 1 does not stop at "10" or "16".
            return c.text.rfind(std::to_string(shown) + "\n", 0) == 0;
        });
    }
    // A press and release at the middle of the grid cell that shows `shown`.
    static void ClickCell(CzvtE13MuxConfig& step, int shown) {
        const auto& cells = step.Grid().Cells();
        const auto cell = CellShowing(step, shown);
        // A failed ASSERT leaves only this helper. The calling test goes on, and its own checks
        // then fail too.
        ASSERT_NE(cell, cells.end());
        const POINT p{(cell->rect.left + cell->rect.right) / 2,
                      (cell->rect.top + cell->rect.bottom) / 2};
        // The point is the middle of the cell's rectangle, addressed to the grid control by its
        // id. Down and Up are both sent to make one complete click.
        for (const auto kind : {ui::MouseKind::Down, ui::MouseKind::Up}) {
            EXPECT_TRUE(ui::test::MouseAt(step, step.Grid().GetDlgCtrlID(), kind,
                                          ui::MouseButton::Left, p));
        }
    }
    CConnectDlg& MakePage() {
        // The page gets the fake main window as its parent and shares the fixture's data layer, so
        // naming set on uds before this call is what the page is built with. The page is kept in
        // the fixture because a step opened with its address uses it after this method returns.
        page = std::make_unique<CConnectDlg>(&main, main, &uds);
        main.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        return *page;
    }
    void TearDown() override {
        // The order matters: the step may hold a pointer to the page, so it goes first, then the
        // page, and the base fixture is torn down last.
        host.owned.reset();
        page.reset();
        SetupStepFixture::TearDown();
    }

    // Declared before the page, so it is destroyed after it. The page has this window as its
    // parent.
    connect_page_test_support::FakeMainWindow main;
    std::unique_ptr<CConnectDlg> page;
};

// Checks both directions of the mapping timeslot index = E2 index * 4 + E1 index, with all indexes
// from 0.
TEST_F(E13MuxStepTest, E2Number3AndE1Number2IsTimeslot10) {
    // With this flag set the step sends its changes, which is why Cached() can be used below to
    // see them.
    host.down[C::kLiveSlot] = true;
    auto& step = Open<CzvtE13MuxConfig>(C::IDD, 0, {0});
    EXPECT_EQ(step.Control<CCustomComboBox>(C::IDC_TIMESLOT).GetCount(), 16);
    EXPECT_EQ(Texts(step, C::IDC_E2), (Strings{"1", "2", "3", "4"}));
    // SelectByUser takes the position in the list, not the number shown: position 2 is E2 number 3
    // and position 1 is E1 number 2. That gives 2 * 4 + 1 = 9, shown as "Timeslot #10" and stored
    // as 9.
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_E2, 2));
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_E1, 1));
    EXPECT_EQ(Selected(step, C::IDC_TIMESLOT), "Timeslot #10");
    EXPECT_EQ(Cached().sequential, 9u);
    EXPECT_EQ(Cached().changeWord, C::kTributaryCode);
    // And back: timeslot 16 is E2 4, E1 4.
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_TIMESLOT, 15));
    EXPECT_EQ(Selected(step, C::IDC_E2), "4");
    EXPECT_EQ(Selected(step, C::IDC_E1), "4");
    EXPECT_EQ(Cached().sequential, 15u);
}

// Each action's code and field; sent only while the diagram's multiplex button is down.
TEST_F(E13MuxStepTest, CodesAreSentOnlyWhileTheMultiplexButtonIsDown) {
    // One row holds a user action, the change code it must produce and a test of the one field it
    // must alter. The same field test serves the cached record and the working copy.
    struct Case {
        const char* name;
        std::function<void(CzvtE13MuxConfig&)> act;
        DWORD code;
        std::function<bool(const E13MUX_CONNECTOR_CONFIG&)> fields;
    };
    // The grid row follows the bit rule: cell n owns bit n - 1, so a click on cell 5 in an empty
    // mask gives 1 << 4 = 0x10. "All off" sets all 32 bits of the mask, not just the 16 that have
    // a cell.
    const Case cases[] = {
        {"timeslot",
         [](CzvtE13MuxConfig& s) { EXPECT_TRUE(ui::test::SelectByUser(s, C::IDC_TIMESLOT, 4)); },
         0x1, [](const auto& r) { return r.sequential == 4; }},
        {"content",
         [](CzvtE13MuxConfig& s) { EXPECT_TRUE(ui::test::SelectByUser(s, C::IDC_UNUSED, 2)); }, 0x2,
         [](const auto& r) { return r.unusedContent == 2; }},
        {"grid cell 5", [](CzvtE13MuxConfig& s) { ClickCell(s, 5); }, 0x4,
         [](const auto& r) { return r.loopMask == 0x10; }},
        {"all off",
         [](CzvtE13MuxConfig& s) { EXPECT_TRUE(test_support::ClickOnScreen(s, C::IDC_ALL_OFF)); },
         0x4, [](const auto& r) { return r.loopMask == 0xFFFFFFFFu; }},
    };
    for (const Case& c : cases) {
        for (bool down : {true, false}) {
            // Starting from zeros on each pass removes what the previous pass sent. Each action
            // moves its field away from 0, so a change that was wrongly sent or wrongly held back
            // shows up.
            PutCached(0, 0, 0);
            host.down[C::kLiveSlot] = down;
            auto& step = Open<CzvtE13MuxConfig>(C::IDD, 0, {0});
            c.act(step);
            const E13MUX_CONNECTOR_CONFIG r = Cached();
            if (down) {
                EXPECT_EQ(r.changeWord, c.code) << c.name;
                EXPECT_TRUE(c.fields(r)) << c.name;
            } else {
                // With the button up the data layer must keep all three fields as they were put
                // in, whichever action ran.
                EXPECT_EQ(r.sequential, 0u) << c.name;
                EXPECT_EQ(r.unusedContent, 0) << c.name;
                EXPECT_EQ(r.loopMask, 0u) << c.name;
                // The working copy holds the change.
                EXPECT_EQ(step.WorkingRecord().changeWord, c.code) << c.name;
                EXPECT_TRUE(c.fields(step.WorkingRecord())) << c.name;
            }
            // Closes the step before the next pass stores a new record and changes the flag, so
            // the next step is built from the new state alone.
            host.owned.reset();
        }
    }
}

TEST_F(E13MuxStepTest, TheGridIsNumberedDownTheColumnsAndSetAllWrites32Bits) {
    host.down[C::kLiveSlot] = true;
    // 0x8001 marks the first and the last cell, so a numbering that ran along the rows or started
    // at the wrong end would not pass by symmetry.
    PutCached(0, 0, 0x8001);
    auto& step = Open<CzvtE13MuxConfig>(C::IDD, 0, {0});
    EXPECT_EQ(step.Grid().Rows(), 4);
    EXPECT_EQ(step.Grid().Columns(), 4);
    const auto& cells = step.Grid().Cells();
    const auto cell = CellShowing(step, 5);
    // Cell n is in row (n - 1) % 4 and column (n - 1) / 4, counted from 0. For 5 that is row 0,
    // column 1, and the stored index is row * 4 + column = 1.
    ASSERT_NE(cell, cells.end());
    // Row 1, column 2.
    EXPECT_EQ(std::distance(cells.begin(), cell), 0 * 4 + 1);
    // Bits 0 and 15: cells 1 and 16 "Off", the rest "On".
    const auto stateOf = [&](int shown) {
        const auto at = CellShowing(step, shown);
        return at == cells.end() ? -1 : at->state;
    };
    EXPECT_EQ(stateOf(1), 1);
    EXPECT_EQ(stateOf(16), 1);
    EXPECT_EQ(stateOf(5), 0);
    // Cell 5 was "On", so the click adds bit 4 and leaves the others: 0x8001 | 0x10 = 0x8011.
    ClickCell(step, 5);
    EXPECT_EQ(Cached().loopMask, 0x8011u);
    ASSERT_TRUE(test_support::ClickOnScreen(step, C::IDC_ALL_OFF));
    // The mask is written whole, including the upper 16 bits that no cell shows. "All on" clears
    // the same 32 bits again.
    EXPECT_EQ(Cached().loopMask, 0xFFFFFFFFu);
    ASSERT_TRUE(test_support::ClickOnScreen(step, C::IDC_ALL_ON));
    EXPECT_EQ(Cached().loopMask, 0u);
    EXPECT_EQ(Cached().changeWord, C::kLoopCode);
}

// Naming mode 0 gives the E names and mode 1 the bit-rate names, "8M" for E2 and "2M" for E1. The
// title and the list of contents are checked only under mode 0.
TEST_F(E13MuxStepTest, CaptionsFollowTheNaming) {
    CConnectDlg& p = MakePage();
    auto& step = Open<CzvtE13MuxConfig>(C::IDD, 0, {0}, true, &p);
    EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_TITLE).GetCaption(), "E13 MUX Configuration");
    EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_E2_LABEL).GetCaption(), "E2 #");
    EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_ROW_HEADING).GetCaption(), "E1 #");
    EXPECT_EQ(
        Texts(step, C::IDC_UNUSED),
        (Strings{"All Ones Unframed ( AIS )", "All Zeros Unframed", "Duplicate of Used Timeslot"}));
    // The step and the page are both rebuilt after the naming changes, so the captions are checked
    // as built under the new mode. The step is released first because it was opened with the
    // page's address.
    host.owned.reset();
    page.reset();
    uds.SetNamingMode(1);
    CConnectDlg& sdh = MakePage();
    auto& sdhStep = Open<CzvtE13MuxConfig>(C::IDD, 0, {0}, true, &sdh);
    EXPECT_EQ(sdhStep.Control<CTvkStatic>(C::IDC_E2_LABEL).GetCaption(), "8M #");
    EXPECT_EQ(sdhStep.Control<CTvkStatic>(C::IDC_COLUMN_HEADING).GetCaption(), "8M #");
    EXPECT_EQ(sdhStep.Control<CTvkStatic>(C::IDC_E1_LABEL).GetCaption(), "2M #");
    // Puts back the mode that the first half of the test relied on.
    uds.SetNamingMode(0);
}

// In the wizard nothing is sent; Back, Next and Finish stage block 8 variant 1; Cancel ends the
// wizard and clears the highlight; "Default" is not offered.
TEST_F(E13MuxStepTest, WizardButtons) {
    // The expected calls are compared as a whole list, so their order counts as well: the block is
    // staged before the next step is opened or the wizard is finished, and "close" comes last.
    struct Case {
        int button;
        Strings calls;
    };
    // Back (1769) opens kind 21, the value the step was opened with, while Next (4240) opens kind
    // 8. Cancel (1330) has no "stage" entry, so the user's choice is dropped.
    const Case cases[] = {
        {1769, {"stage 8 1", "open 265 21 1", "close"}},
        {4240, {"stage 8 1", "open 265 8 1", "close"}},
        {C::IDC_FINISH, {"enable", "stage 8 1", "finish 6", "close"}},
        {1330, {"enable", "wizard 0", "reset highlight", "close"}},
    };
    for (const Case& c : cases) {
        PutCached(0, 0, 0);
        auto& step = Open<CzvtE13MuxConfig>(C::IDD, 1, {21});
        EXPECT_FALSE(Shown(step, C::IDC_DEFAULT));
        // Gives the step a change to carry: the stored content is 0 and the choice is 1. The data
        // layer must still hold 0 afterwards, since the wizard delivers the change through the
        // staged block.
        EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_UNUSED, 1));
        EXPECT_EQ(Cached().unusedContent, 0);
        ASSERT_TRUE(test_support::ClickOnScreen(step, c.button)) << c.button;
        EXPECT_EQ(host.Take(), c.calls) << c.button;
        // Cancel is left out because it stages nothing to look at.
        if (c.button != 1330) {
            std::array<BYTE, sizeof(E13MUX_CONNECTOR_CONFIG)> staged{};
            ASSERT_TRUE(host.blocks.GetWizardConfigBlock(8, staged.data(), staged.size(), 1));
            // The block is read as raw bytes, and byte 13 is where the chosen content, 1, has to
            // appear.
            EXPECT_EQ(staged[13], 1) << c.button;
        }
        host.owned.reset();
    }
}

// The stand-alone close box also ends wizard mode (the highlight stays); "Default" does
// nothing offline.
TEST_F(E13MuxStepTest, StandAloneCloseAndDefault) {
    // Values other than 0 are needed here, because a "Default" that cleared the record would go
    // unnoticed with a zero record.
    PutCached(3, 1, 0x5);
    auto& step = Open<CzvtE13MuxConfig>(C::IDD, 0, {0});
    EXPECT_TRUE(Shown(step, C::IDC_DEFAULT));
    EXPECT_FALSE(Shown(step, 1769));
    ASSERT_TRUE(test_support::ClickOnScreen(step, C::IDC_DEFAULT));
    EXPECT_EQ(Cached().sequential, 3u);
    EXPECT_EQ(Cached().loopMask, 0x5u);
    // Drops the calls recorded so far, so the comparison below sees only those made by closing.
    host.Take();
    step.SendMessage(WM_CLOSE);
    // Unlike Cancel in the wizard, this list has no "reset highlight".
    EXPECT_EQ(host.Take(), (Strings{"enable", "wizard 0", "close"}));
}

// Back's kind: on the electrical column STM-1e without the E4 mapping 17, with it or E4 28;
// otherwise the kind given at construction.
TEST_F(E13MuxStepTest, TheBackKinds) {
    struct Case {
        int column;
        int electrical;
        int e4Marker;
        int kind;
    };
    // Each row is column, electrical interface, E4 marker, expected kind. Interface 4 is STM-1e
    // and 5 is E4, and a marker of -1 means no E4 mapping. The last three rows give 21, the value
    // passed to Open: an interface of neither type on column 2, then columns 1 and 3, where the
    // electrical choice has no effect.
    const Case cases[] = {{2, 4, -1, 17}, {2, 4, 0, 28},  {2, 5, -1, 28},
                          {2, 2, -1, 21}, {1, 4, -1, 21}, {3, 5, 0, 21}};
    CConnectDlg& p = MakePage();
    for (const Case& c : cases) {
        // The page's choices and the host's column are set before the step opens, so they are in
        // place whenever the step works out its kind. One page serves all rows, so each row sets
        // all three values.
        p.MutableChoices().electrical = static_cast<diagram::ElectricalInterface>(c.electrical);
        p.MutableChoices().e4Marker = c.e4Marker;
        host.column = c.column;
        auto& step = Open<CzvtE13MuxConfig>(C::IDD, 1, {21}, true, &p);
        EXPECT_EQ(step.BackKind(), c.kind) << c.column << " " << c.electrical << " " << c.e4Marker;
        host.owned.reset();
    }
}

// A refresh right after a change is skipped; the next one re-reads the staged block (which
// holds the user's change only once a button stored it).
TEST_F(E13MuxStepTest, ARefreshInTheWizardReReadsTheStagedBlock) {
    auto& step = Open<CzvtE13MuxConfig>(C::IDD, 1, {21});
    EXPECT_TRUE(ui::test::SelectByUser(step, C::IDC_TIMESLOT, 6));
    step.RefreshFromTarget();
    EXPECT_EQ(Selected(step, C::IDC_TIMESLOT), "Timeslot #7");
    step.RefreshFromTarget();
    EXPECT_EQ(Selected(step, C::IDC_TIMESLOT), "Timeslot #1");
}

TEST_F(E13MuxStepTest, LayoutAndHelpInBothModes) {
    for (int mode : {0, 1}) {
        auto& step = Open<CzvtE13MuxConfig>(C::IDD, mode, {21});
        EXPECT_EQ(step.GetWindowContextHelpId(), 304u);
        struct Row {
            int id;
            DWORD help;
        };
        // Help is looked up by position: the centre of each control must lead to that control's
        // id, so a control covered by another or moved away would be noticed as well.
        const Row rows[] = {{C::IDC_TITLE, 0x2E000},
                            {C::IDC_USED_LABEL, 0x2E001},
                            {C::IDC_UNUSED, 0x2E002},
                            {C::IDC_LOOP_LABEL, 0x2E003},
                            {C::IDC_FINISH, 0x8700E}};
        for (const Row& row : rows) {
            EXPECT_EQ(step.FindHelpId(ui::test::CenterOf(step, row.id)), row.help) << row.id;
        }
        panel_test_support::ExpectTidyDialog(step, "e13 mux");
        if (!ui::test::ShotsDir().empty()) {
            ui::test::SaveShot(step.Widget(), "step-304-mode-" + std::to_string(mode));
        }
        host.owned.reset();
    }
}

// Both modes in English and French, SONET and SDH naming: the captions of the table, every
// visible control inside the dialog and none over another (pictures with SUI_SHOTS).
TEST_F(E13MuxStepTest, TidyInBothModesLanguagesAndNamings) {
    struct Case {
        int language;
        int naming;
        const char* title;
        const char* e2;
        const char* finish;
        const char* close;
        const char* defaults;
    };
    // The language changes the title and the button captions, the naming changes only the E2
    // label. All four pairs are listed so that neither setting can disturb the other's texts.
    const Case cases[] = {
        {0, 0, "E13 MUX Configuration", "E2 #", "Finish", "Close", "Default"},
        {0, 1, "E13 MUX Configuration", "8M #", "Finish", "Close", "Default"},
        {1, 0, "Configuration du E13 MUX", "E2 #", "Terminer", "Fermer", "Defaut"},
        {1, 1, "Configuration du E13 MUX", "8M #", "Terminer", "Fermer", "Defaut"},
    };
    for (const Case& c : cases) {
        for (int mode : {0, 1}) {
            // Language and naming are set before the page and the step are built, because the
            // captions are checked on freshly made windows.
            g_nLanguage = c.language;
            uds.SetNamingMode(c.naming);
            host.owned.reset();
            page.reset();
            CConnectDlg& p = MakePage();
            auto& step = Open<CzvtE13MuxConfig>(C::IDD, mode, {21}, true, &p);
            // The name doubles as failure message and picture name, for example
            // "step-304-wizard-sdh-fr".
            const std::string name =
                std::string("step-304-") + (mode != 0 ? "wizard-" : "stand-alone-") +
                (c.naming != 0 ? "sdh-" : "sonet-") + (c.language != 0 ? "fr" : "en");
            EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_TITLE).GetCaption(), c.title) << name;
            EXPECT_EQ(step.Control<CTvkStatic>(C::IDC_E2_LABEL).GetCaption(), c.e2) << name;
            // One button serves both modes: it finishes the wizard in mode 1 and closes the step
            // in mode 0, with a caption for each.
            EXPECT_EQ(step.Control<CTvkBttn>(C::IDC_FINISH).GetCaption(),
                      mode != 0 ? c.finish : c.close)
                << name;
            // The caption is checked in both modes although the button is hidden in the wizard.
            EXPECT_EQ(step.Control<CTvkBttn>(C::IDC_DEFAULT).GetCaption(), c.defaults) << name;
            panel_test_support::ExpectTidyDialog(step, name);
            if (!ui::test::ShotsDir().empty()) {
                ui::test::SaveShot(step.Widget(), name);
            }
        }
    }
    // The windows go before the settings are put back. The language is a global, so leaving it at
    // French would carry over to tests that run later in the same process.
    host.owned.reset();
    page.reset();
    uds.SetNamingMode(0);
    g_nLanguage = 0;
}

} // namespace e13_mux_step_test
