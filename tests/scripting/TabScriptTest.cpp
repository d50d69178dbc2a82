#include "src/scripting/TabScript.h"
#include "src/scripting/MacroStateDlg.h"
#include "src/scripting/ScriptLineHelper.h"
#include "src/scripting/ScriptPages.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroApi.h"
#include "src/macro/values/MessageSink.h"
#include "src/variables/core/Registration.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace tab_script_test {

constexpr int kPageHelp = 700;
constexpr int kEdit = 601;
constexpr int kCheck = 603;

constexpr ui::ControlTemplate kPageControls[] = {
    {kEdit, ui::Ctl::Edit, "", 0, false, {10, 10, 80, 14}},
    {kCheck, ui::Ctl::CheckBox, "Enable", 0, false, {10, 40, 80, 14}},
};
constexpr ui::DialogTemplate kPageTemplate{
    .id = 9701, .cx = 120, .cy = 70, .controls = kPageControls, .kind = ui::DlgKind::Caption};

std::mutex g_linesLock;
std::vector<std::string> g_lines;

std::uint8_t Apply(CFuntionCaller&, const std::string& line, const CVariableEntry&) {
    std::lock_guard lock(g_linesLock);
    g_lines.push_back(line);
    return 1;
}

std::vector<std::string> Applied() {
    std::lock_guard lock(g_linesLock);
    return g_lines;
}

void Variable(RegistrationContext& context, std::int32_t slot, const char* name, std::int32_t id,
              std::vector<VariableValuePair> values) {
    CVariableEntry& entry = context.Entry(slot);
    entry.SetSlot(slot);
    entry.SetId(id);
    entry.SetName(name);
    entry.SetSecondNameToName();
    entry.SetValues(CVariableValueList(std::move(values)));
    context.AddPagePair(kPageHelp, slot);
    context.SetHandler(slot, 1);
}

void RegisterVariables(RegistrationContext& context) {
    Variable(context, 4700, "page.text", kEdit, {{"[variable]", 0}});
    Variable(context, 4701, "page.enable", kCheck, {{"on", 0}, {"off", 1}});
    Variable(context, 4702, "zuduvevarov.telecom.clear", 9999, {{"on", 0}, {"off", 1}});
}

constexpr RegistrationStep kSteps[] = {{1, "RegisterVariables", RegisterVariables}};
constexpr HandlerBinding kBindings[] = {{1, Apply, "Apply"}};

std::shared_ptr<const CVariableDictionary> BuildDictionary(int) {
    static const auto dictionary =
        std::make_shared<const CVariableDictionary>(0, kSteps, kBindings);
    return dictionary;
}

class Sink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view) override {
        std::lock_guard lock(m_lock);
        m_shown.emplace_back(text);
    }
    std::vector<std::string> Shown() {
        std::lock_guard lock(m_lock);
        return m_shown;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_shown;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TabScriptTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetDictionaryBuilder(&BuildDictionary);
        macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
        data.InitRecordDefaults();
        RegisterScriptPages();
        tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
        tab->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        std::lock_guard lock(g_linesLock);
        g_lines.clear();
    }
    void TearDown() override {
        tab.reset();
        SetScriptRecordTarget(nullptr, nullptr);
        ui::SetControlObserver(nullptr);
        SetDictionaryBuilder(nullptr);
        ui::test::ClearModalAnswers();
    }

    // The next file chooser names `name` in the scripts folder.
    void AnswerChooser(const std::string& name) {
        ui::test::OnNextModal([name](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, name);
            ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
        });
    }
    void AnswerMessage(INT_PTR answer = IDOK) {
        ui::test::OnNextModal([this, answer](CDialog& dialog) {
            auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog);
            messages.push_back(message != nullptr ? message->Text() : "?");
            dialog.EndDialog(static_cast<int>(answer));
        });
    }
    void Click(int id) { EXPECT_TRUE(test_support::ClickOnScreen(*tab, id)) << id; }
    // Plays without the state dialog's Auto Pause.
    void ReleasePlayTips() {
        if (tab->Control<CTvkBttn>(CTabScript::IDC_PLAY_TIPS).GetValue() != 0) {
            Click(CTabScript::IDC_PLAY_TIPS);
        }
    }
    std::string Script(const std::string& name) { return CTabScript::ScriptsFolder() + name; }
    void WriteScript(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(CTabScript::ScriptsFolder());
        std::ofstream(Script(name), std::ios::binary) << text;
    }
    void Load(const std::string& name) {
        AnswerChooser(name);
        Click(CTabScript::IDC_LOAD);
    }
    void WaitForEnd() {
        ASSERT_TRUE(ui::test::PumpUntil(
            [this] { return !tab->IsPlaying() && !tab->IsRecording() && !tab->HasPlayThread(); }));
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < tab->RowCount(); ++row) {
            rows.push_back(tab->RowText(row));
        }
        return rows;
    }

    Sink sink;
    std::unique_ptr<CMacro> macro;
    CUpdateDataStruct data;
    std::unique_ptr<CTabScript> tab;
    std::vector<std::string> messages;
};

TEST_F(TabScriptTest, RecordThenPlayReproducesTheValues) {
    CDialog page(kPageTemplate);
    page.Create();
    page.SetWindowContextHelpId(kPageHelp);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();

    AnswerChooser("round.scp");
    Click(CTabScript::IDC_RECORD);
    ASSERT_TRUE(tab->IsRecording());
    ASSERT_TRUE(macro->IsRecording());
    ASSERT_TRUE(test_support::ClickOnScreen(page, kEdit));
    ui::test::TypeText(page, kEdit, "Rate 12");
    ASSERT_TRUE(test_support::ClickOnScreen(page, kCheck));
    Click(CTabScript::IDC_STOP); // ends the recording at once; the tab loads it after 500 ms
    EXPECT_FALSE(macro->IsRecording());
    WaitForEnd();
    EXPECT_EQ(ReadFile(Script("round.scp")), "page.text=rate12\r\npage.enable=on\r\n");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"page.text=rate12", "page.enable=on"}));

    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_EQ(Applied(), (std::vector<std::string>{"page.text=rate12", "page.enable=on"}));
    EXPECT_EQ(tab->SelectedRow(), 0);
    EXPECT_TRUE(sink.Shown().empty());
}

TEST_F(TabScriptTest, SyntaxErrorsRemoveTheirRowsFromListAndFile) {
    std::string text;
    for (int line = 1; line <= 10; ++line) {
        text += (line == 5 || line == 9) ? "no.such.variable=" + std::to_string(line)
                                         : "page.text=" + std::to_string(line);
        text += "\r\n";
    }
    WriteScript("bad.scp", text);
    Load("bad.scp");
    ASSERT_EQ(tab->RowCount(), 10);
    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4], "page.text=6");
    EXPECT_EQ(rows[7], "page.text=10");
    EXPECT_EQ(ReadFile(Script("bad.scp")).find("no.such"), std::string::npos);
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{
                                "Syntax error on script line number 5: <<no.such.variable=5>>",
                                "Syntax error on script line number 9: <<no.such.variable=9>>"}));
    EXPECT_EQ(Applied().size(), 8u);
}

TEST_F(TabScriptTest, BreakPointsDeleteAndOneToTwo) {
    WriteScript(
        "marks.scp",
        "connection1.telecom.clear=off\r\nConnection1.Telecom.Clear=On\r\nconnection1.telecom."
        "clear=off\r\npage.text=3\r\nconnection1.telecom.clear=on\r\n"
        "connection1.telecom.clear=off\r\n");
    Load("marks.scp");
    tab->SelectRow(0);
    Click(CTabScript::IDC_BREAK_ADD); // row 0 never gets one
    for (int row : {3, 1}) {          // no ".telecom." (the test is case-sensitive)
        tab->SelectRow(row);
        AnswerMessage();
        Click(CTabScript::IDC_BREAK_ADD);
    }
    for (int row : {2, 5}) {
        tab->SelectRow(row);
        Click(CTabScript::IDC_BREAK_ADD);
    }
    const std::string refused = "\n Only script line beginning by connection1 or connection2,\n "
                                "can be use to set break point.";
    EXPECT_EQ(messages, (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(tab->BreakPoints(), (std::set<int>{2, 5}));
    tab->SelectRow(3);
    Click(CTabScript::IDC_DELETE);
    EXPECT_EQ(tab->BreakPoints(), (std::set<int>{2, 4}));
    tab->SelectRow(1);
    Click(CTabScript::IDC_ONE_TO_TWO);
    EXPECT_EQ(tab->RowText(1), "connection2.telecom.clear=on");
    ui::test::SaveShot(tab->Widget(), "script-tab-breakpoints");
    tab->SelectRow(2);
    Click(CTabScript::IDC_BREAK_REMOVE);
    EXPECT_EQ(tab->BreakPoints(), (std::set<int>{4}));
    EXPECT_TRUE(tab->IsModified());
}

TEST_F(TabScriptTest, MenuLineIsAppendedAndInsertedBeforeBreakPoints) {
    // Picks connection1 > telecom > clear > =on in the open menu.
    auto pick = [this] {
        QTimer::singleShot(0, [this] {
            QMenu* menu = tab->OpenMenu();
            ASSERT_NE(menu, nullptr);
            for (const char* caption : {"connection1", "telecom", "clear", "=on"}) {
                Q_EMIT menu->aboutToShow();
                QAction* found = nullptr;
                for (QAction* action : menu->actions()) {
                    if (action->text() == caption) {
                        found = action;
                    }
                }
                ASSERT_NE(found, nullptr) << caption;
                if (found->menu() != nullptr) {
                    menu = found->menu();
                } else {
                    found->trigger();
                }
            }
            tab->OpenMenu()->close();
        });
    };
    pick();
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(Rows(), std::vector<std::string>{"connection1.telecom.clear=on"});
    for (int i = 0; i < 5; ++i) {
        pick();
        Click(CTabScript::IDC_ADD);
    }
    for (int row : {1, 3, 5}) {
        tab->SelectRow(row);
        Click(CTabScript::IDC_BREAK_ADD);
    }
    tab->SelectRow(3);
    pick();
    Click(CTabScript::IDC_INSERT);
    EXPECT_EQ(tab->RowCount(), 7);
    EXPECT_EQ(tab->BreakPoints(), (std::set<int>{1, 4, 6}));
}

TEST_F(TabScriptTest, APlayPausesAtABreakPointAndStopReturnsToEditing) {
    std::string text = "; a comment\r\n";
    for (int i = 0; i < 8; ++i) {
        text += "connection1.telecom.clear=on\r\n";
    }
    WriteScript("pause.scp", text);
    Load("pause.scp");
    tab->SelectRow(4);
    Click(CTabScript::IDC_BREAK_ADD);
    Click(CTabScript::IDC_PLAY); // Play Tips pressed: the state dialog shows, Auto Pause pressed
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    CMacroStateDlg& state = *tab->StateDialog();
    ui::test::PumpEvents(20);
    EXPECT_TRUE(Applied().empty()) << "Auto Pause holds the run before its first line";
    ASSERT_TRUE(test_support::ClickOnScreen(state, CMacroStateDlg::IDC_AUTO_PAUSE));
    ASSERT_TRUE(
        ui::test::PumpUntil([this] { return tab->SelectedRow() == 4 && Applied().size() >= 3; }));
    ui::test::PumpEvents(20);
    const std::size_t paused = Applied().size();
    EXPECT_LE(paused, 4u) << "the run pauses at the breakpoint row";
    EXPECT_TRUE(tab->IsPlaying());
    Click(CTabScript::IDC_STOP);
    WaitForEnd();
    EXPECT_LE(Applied().size(), paused + 1);
    EXPECT_EQ(tab->SelectedRow(), 0);
    EXPECT_FALSE(tab->HasPlayThread());
}

TEST_F(TabScriptTest, ClosingDuringAPlayLeavesNoThread) {
    Click(CTabScript::IDC_PLAY); // no rows: Play is disabled
    EXPECT_FALSE(tab->IsPlaying());
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "connection1.telecom.clear=on\r\n";
    }
    WriteScript("long.scp", text);
    Load("long.scp");
    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    ASSERT_TRUE(ui::test::PumpUntil([] { return !Applied().empty(); }));
    tab->CloseLineDialogs(); // stops the play and joins its thread
    EXPECT_FALSE(tab->HasPlayThread());
    tab.reset();
}

TEST_F(TabScriptTest, AutoPauseRunsOneLinePerPlayAndWatchShowsNotSet) {
    std::string text = "-define %count 5\r\n";
    for (int i = 0; i < 6; ++i) {
        text += "connection1.telecom.clear=on\r\n";
    }
    WriteScript("steps.scp", text);
    Load("steps.scp");
    Click(CTabScript::IDC_PLAY);
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    CMacroStateDlg& state = *tab->StateDialog();
    EXPECT_TRUE(state.IsAutoPause());
    for (std::size_t step = 1; step <= 3; ++step) {
        ASSERT_TRUE(test_support::ClickOnScreen(state, CMacroStateDlg::IDC_PLAY));
        ASSERT_TRUE(ui::test::PumpUntil([step] { return Applied().size() >= step; }));
        ui::test::PumpEvents(30);
        EXPECT_EQ(Applied().size(), step) << "one line per Play";
    }
    ui::test::SaveShot(state.Widget(), "state-dialog-playing");
    state.SetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE, "");
    state.Control<CComboBox>(CMacroStateDlg::IDC_WATCH).AddString("[missing]");
    ui::test::SelectByUser(state, CMacroStateDlg::IDC_WATCH,
                           state.Control<CComboBox>(CMacroStateDlg::IDC_WATCH).GetCount() - 1);
    EXPECT_EQ(state.GetDlgItemText(CMacroStateDlg::IDC_WATCH_VALUE), "Not Set");
    ASSERT_TRUE(test_support::ClickOnScreen(state, CMacroStateDlg::IDC_STOP));
    WaitForEnd();
    EXPECT_EQ(tab->StateDialog(), nullptr);
}

TEST(ScriptLineHelperTest, PressedBitsInMessageOrder) {
    ui::test::EnsureApp();
    const struct {
        std::vector<int> pressed;
        const char* result;
    } cases[] = {
        {{3242, 3229}, "G3,G2,"},
        {{}, "0"},
        {{3230, 3240}, "LV,G1,"},
        {{3229, 3230, 3231, 3232, 3233, 3234, 3235, 3236, 3237, 3238, 3239, 3240, 3241, 3242},
         "G3,LV,G4,U1,U2,G5,SL,G6,FE,SE,LB,G1,R,G2,"},
    };
    for (const auto& c : cases) {
        CScriptLineHelper helper(nullptr);
        std::string result;
        ui::test::OnNextModal([&c](CDialog& dialog) {
            for (int id : c.pressed) {
                EXPECT_TRUE(test_support::ClickOnScreen(dialog, id)) << id;
            }
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, CScriptLineHelper::IDC_CLOSE));
        });
        EXPECT_EQ(helper.DoModal(), IDOK);
        EXPECT_EQ(helper.Result(), c.result);
    }
    CScriptLineHelper escaped(nullptr);
    ui::test::OnNextModal([](CDialog& dialog) { ui::test::PressKey(dialog, VK_ESCAPE); });
    EXPECT_EQ(escaped.DoModal(), IDCANCEL);
}

} // namespace tab_script_test
