// A play followed in the script tab on the program's own dictionary and data layer: a 30-line
// script with comments, a define and a While loop, breakpoints inside and after the loop, the
// state dialog's Play Tips without Auto Pause. The run stops at the source rows of the
// breakpoints (not at the player's program positions, which the comments and the define shift)
// and where a jump passes over one, nowhere else, and Stop mid-run returns to editing with no
// thread left.

#include "src/scripting/MacroStateDlg.h"
#include "src/scripting/TabScript.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroApi.h"
#include "src/script_values/MessageSink.h"
#include "src/scripting/ScriptPages.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tab_play_break_points_test {

class NullSink final : public IMessageSink {
public:
    void Show(std::string_view, std::string_view) override {}
};

constexpr const char* kClear = "connection1.telecom.clear=on";

// Rows 0-29. The loop (rows 8-12) runs twice; rows 9 and 21 carry the breakpoints.
std::vector<std::string> Script() {
    std::vector<std::string> rows = {
        "; breakpoints and progress",
        "-define %start 2",
        "; the counter",
        "advancedfeature.variabledefine=n",
        "advancedfeature.[n].setvalue=%start",
        "",
        "; the loop",
        "  ; indented comment",
        "advancedfeature.while.begin.[n].greaterthan=0",
        kClear,
        "advancedfeature.[n].decrement=1",
        "; inside the loop",
        "advancedfeature.while.end=[n]",
        "; after the loop",
    };
    while (rows.size() < 30) {
        rows.push_back(rows.size() % 5 == 0 ? "; a note" : kClear);
    }
    return rows;
}

class TabPlayBreakPointsTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ui::SetKeyboardBackend(std::make_shared<uitest::RecordingKeyboard>());
        SetDictionaryBuilder(&BuildScriptDictionary);
        macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
        data.InitRecordDefaults();
        data.SetWriteObserver([this](std::string_view member, WORD, std::span<const BYTE>) {
            if (member == std::string_view("ClearTestCaseConfig")) {
                ++clears;
            }
        });
        RegisterScriptPages();
        tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
        tab->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }
    void TearDown() override {
        tab.reset();
        data.SetWriteObserver(nullptr);
        SetScriptRecordTarget(nullptr, nullptr);
        ui::SetControlObserver(nullptr);
        SetDictionaryBuilder(nullptr);
        ui::SetKeyboardBackend(nullptr);
        ui::test::ClearModalAnswers();
    }
    void Click(CDialog& dialog, int id) {
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, id)) << id;
    }
    bool Paused(CMacroStateDlg& state) {
        return state.Control<CTvkBttn>(CMacroStateDlg::IDC_PAUSE).GetValue() != 0;
    }

    NullSink sink;
    std::unique_ptr<CMacro> macro;
    CUpdateDataStruct data;
    std::unique_ptr<CTabScript> tab;
    std::atomic<int> clears{0};
};

TEST_F(TabPlayBreakPointsTest, TheRunPausesAtTheBreakPointsSourceRowsAndStopsCleanly) {
    const std::vector<std::string> rows = Script();
    ASSERT_EQ(rows.size(), 30u);
    std::filesystem::create_directories(CTabScript::ScriptsFolder());
    {
        std::ofstream out(CTabScript::ScriptsFolder() + "loop.scp", std::ios::binary);
        for (const std::string& row : rows) {
            out << row << "\r\n";
        }
    }
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "loop.scp");
        ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
    });
    Click(*tab, CTabScript::IDC_LOAD);
    ASSERT_EQ(tab->RowCount(), 30);
    for (int row : {9, 21}) {
        tab->SelectRow(row);
        Click(*tab, CTabScript::IDC_BREAK_ADD);
    }
    ASSERT_EQ(tab->BreakPoints(), (std::set<int>{9, 21}));
    ASSERT_NE(tab->Control<CTvkBttn>(CTabScript::IDC_PLAY_TIPS).GetValue(), 0);

    Click(*tab, CTabScript::IDC_PLAY);
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    CMacroStateDlg& state = *tab->StateDialog();
    ASSERT_TRUE(state.IsAutoPause());
    Click(state, CMacroStateDlg::IDC_AUTO_PAUSE); // the run goes on to the breakpoints

    // Each pause: the row selected and the clear lines run before it. The loop's exit jumps from
    // the While line over the loop's rows, row 9 among them: a jump over a breakpoint pauses the
    // run before the row it lands on (14), which the tab selects. The clear lines before row 21
    // that run: rows 9 (twice), 14 and 16-19.
    struct Pause {
        int row;
        int clearsBefore;
    };
    const Pause pauses[] = {{9, 0}, {9, 1}, {14, 2}, {21, 7}};
    for (const Pause& pause : pauses) {
        SCOPED_TRACE(pause.row);
        ASSERT_TRUE(ui::test::PumpUntil([&] { return Paused(state); }, 20000));
        // The report of the row the run stopped before follows the answer to the jump's own.
        EXPECT_TRUE(ui::test::PumpUntil([&] { return tab->SelectedRow() == pause.row; }, 2000));
        // Held there: nothing runs while the run is paused.
        ui::test::PumpEvents(30);
        EXPECT_TRUE(Paused(state));
        EXPECT_EQ(clears.load(), pause.clearsBefore);
        EXPECT_EQ(tab->SelectedRow(), pause.row);
        if (pause.row != 21) {
            Click(state, CMacroStateDlg::IDC_PLAY);
            ASSERT_TRUE(ui::test::PumpUntil([&] { return !Paused(state); }));
        }
    }

    // Stop mid-run: back to editing with row 0 selected and the play thread joined.
    Click(*tab, CTabScript::IDC_STOP);
    ASSERT_TRUE(
        ui::test::PumpUntil([this] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 20000));
    EXPECT_EQ(tab->SelectedRow(), 0);
    EXPECT_EQ(tab->StateDialog(), nullptr);
    EXPECT_LE(clears.load(), 8) << "the stop ends the run after the current line";
    EXPECT_EQ(tab->RowCount(), 30) << "no line was refused";
}

// With Play Tips released the run keeps no breakpoints: their marks go as it starts, and it runs
// through. Set again, a breakpoint stops a run played with Play Tips.
TEST_F(TabPlayBreakPointsTest, WithoutPlayTipsTheRunKeepsNoBreakPoints) {
    std::filesystem::create_directories(CTabScript::ScriptsFolder());
    {
        std::ofstream out(CTabScript::ScriptsFolder() + "loop.scp", std::ios::binary);
        for (const std::string& row : Script()) {
            out << row << "\r\n";
        }
    }
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "loop.scp");
        ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
    });
    Click(*tab, CTabScript::IDC_LOAD);
    ASSERT_EQ(tab->RowCount(), 30);
    for (int row : {9, 21}) {
        tab->SelectRow(row);
        Click(*tab, CTabScript::IDC_BREAK_ADD);
    }
    Click(*tab, CTabScript::IDC_PLAY_TIPS);
    ASSERT_EQ(tab->Control<CTvkBttn>(CTabScript::IDC_PLAY_TIPS).GetValue(), 0);

    Click(*tab, CTabScript::IDC_PLAY);
    ASSERT_TRUE(
        ui::test::PumpUntil([this] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 20000));
    // Every clear line ran: twice in the loop, and the 13 after it.
    EXPECT_EQ(clears.load(), 15);
    EXPECT_TRUE(tab->BreakPoints().empty());

    // Set again and played with Play Tips, the breakpoint stops the run.
    tab->SelectRow(9);
    Click(*tab, CTabScript::IDC_BREAK_ADD);
    Click(*tab, CTabScript::IDC_PLAY_TIPS);
    Click(*tab, CTabScript::IDC_PLAY);
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    CMacroStateDlg& state = *tab->StateDialog();
    Click(state, CMacroStateDlg::IDC_AUTO_PAUSE);
    EXPECT_TRUE(ui::test::PumpUntil([&] { return Paused(state); }, 20000));
    EXPECT_TRUE(ui::test::PumpUntil([&] { return tab->SelectedRow() == 9; }, 2000));
    Click(*tab, CTabScript::IDC_STOP);
    ASSERT_TRUE(
        ui::test::PumpUntil([this] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 20000));
    EXPECT_EQ(tab->BreakPoints(), (std::set<int>{9}));
}

// The variable chosen in Watch stays chosen while the script changes it, and its value follows.
TEST_F(TabPlayBreakPointsTest, TheWatchedVariableStaysChosenAndFollowsItsChanges) {
    std::filesystem::create_directories(CTabScript::ScriptsFolder());
    {
        std::ofstream out(CTabScript::ScriptsFolder() + "watch.scp", std::ios::binary);
        out << "advancedfeature.variabledefine=n\r\nadvancedfeature.[n].setvalue=1\r\n"
               "advancedfeature.[n].setvalue=2\r\n"
            << kClear << "\r\n";
    }
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "watch.scp");
        ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
    });
    Click(*tab, CTabScript::IDC_LOAD);
    ASSERT_EQ(tab->RowCount(), 4);
    Click(*tab, CTabScript::IDC_PLAY);
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    CMacroStateDlg& state = *tab->StateDialog();
    ASSERT_TRUE(state.IsAutoPause());
    auto& watch = state.Control<CComboBox>(CMacroStateDlg::IDC_WATCH);
    int chosen = -1;
    for (int i = 0; i < watch.GetCount(); ++i) {
        if (watch.GetLBText(i) == "[n]") {
            chosen = i;
        }
    }
    ASSERT_GE(chosen, 0) << "the declared variable is offered";
    watch.SetCurSel(chosen);
    state.SendCommand(CMacroStateDlg::IDC_WATCH, CBN_SELCHANGE);
    // Auto Pause: one line per Play, until the second value is shown.
    const auto shows = [&](const char* value) {
        return state.GetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE) == value;
    };
    for (int step = 0; step < 3 && !shows("2"); ++step) {
        ASSERT_NE(tab->StateDialog(), nullptr);
        const std::string before = state.GetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE);
        Click(state, CMacroStateDlg::IDC_PLAY);
        ui::test::PumpUntil(
            [&] { return state.GetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE) != before; }, 2000);
        SCOPED_TRACE(before);
    }
    EXPECT_TRUE(shows("2")) << state.GetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE);
    EXPECT_EQ(watch.GetCurSel(), chosen);
    Click(*tab, CTabScript::IDC_STOP);
    ASSERT_TRUE(
        ui::test::PumpUntil([this] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 20000));
}

} // namespace tab_play_break_points_test

namespace tab_play_break_points_test {

// A counter that counts up to 3, a breakpoint on the clear line inside the loop.
std::vector<std::string> CountUpScript() {
    return {
        "advancedfeature.variabledefine=i",
        "advancedfeature.[i].setvalue=0",
        "advancedfeature.while.begin.[i].smallerthan=3",
        kClear,
        "advancedfeature.[i].increment=1",
        "advancedfeature.while.end=[i]",
    };
}

// Releasing Auto Pause plays on by itself, so the first pass's stop may come before the user's
// next click; a Play clicked after it resumes to the second pass. Each pass stops before its clear
// runs, whether Play was clicked before the first stop or only after it.
TEST_F(TabPlayBreakPointsTest, ACountedUpLoopStopsAtItsBreakPointOnEveryPass) {
    struct Case {
        const char* name;
        bool playBeforeTheFirstStop;
    };
    for (const Case& c : {Case{"Auto Pause released only", false},
                          Case{"Play clicked before the first stop", true}}) {
        SCOPED_TRACE(c.name);
        clears = 0;
        std::filesystem::create_directories(CTabScript::ScriptsFolder());
        {
            std::ofstream out(CTabScript::ScriptsFolder() + "up.scp", std::ios::binary);
            for (const std::string& row : CountUpScript()) {
                out << row << "\r\n";
            }
        }
        ui::test::OnNextModal([](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "up.scp");
            ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
        });
        Click(*tab, CTabScript::IDC_LOAD);
        ASSERT_EQ(tab->RowCount(), 6);
        tab->SelectRow(3);
        Click(*tab, CTabScript::IDC_BREAK_ADD);
        ASSERT_EQ(tab->BreakPoints(), (std::set<int>{3}));
        ASSERT_NE(tab->Control<CTvkBttn>(CTabScript::IDC_PLAY_TIPS).GetValue(), 0);
        Click(*tab, CTabScript::IDC_PLAY);
        ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
        CMacroStateDlg& state = *tab->StateDialog();
        ASSERT_TRUE(state.IsAutoPause());
        if (c.playBeforeTheFirstStop) {
            // Under Auto Pause a Play runs the one next line and sets the line delay.
            Click(state, CMacroStateDlg::IDC_PLAY);
            ASSERT_TRUE(ui::test::PumpUntil([&] { return tab->SelectedRow() == 1; }, 20000));
            Click(state, CMacroStateDlg::IDC_AUTO_PAUSE);
            Click(state, CMacroStateDlg::IDC_PLAY);
        } else {
            Click(state, CMacroStateDlg::IDC_AUTO_PAUSE);
        }
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(pass);
            ASSERT_TRUE(ui::test::PumpUntil([&] { return Paused(state); }, 20000));
            ui::test::PumpEvents(30);
            EXPECT_TRUE(Paused(state));
            EXPECT_EQ(clears.load(), pass) << "the pass's clear has not run";
            EXPECT_EQ(tab->SelectedRow(), 3);
            Click(state, CMacroStateDlg::IDC_PLAY);
            if (pass < 2) {
                ASSERT_TRUE(ui::test::PumpUntil([&] { return !Paused(state); }));
            }
        }
        // The third pass is the last: the run ends with three clears.
        ASSERT_TRUE(ui::test::PumpUntil(
            [this] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 20000));
        EXPECT_EQ(clears.load(), 3);
    }
}

} // namespace tab_play_break_points_test
