#include "src/scripting/TabScript.h"
#include "src/scripting/MacroStateDlg.h"
#include "src/scripting/ScriptLineHelper.h"
#include "src/scripting/ScriptPages.h"
#include "src/scripting/UserInputRequest.h"
#include "src/scripting/VariableSelectorDlg.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Views.h"
#include "platform/ui/WaitPump.h"
#include "src/app/AppSettings.h"
#include "src/controls/BytesEdit.h"
#include "src/controls/ChangeRateDlg.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/controls/ScriptMessageSink.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroApi.h"
#include "src/macro/MacroFile.h"
#include "src/script_values/MessageSink.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/Registration.h"
#include "src/variables/core/ScriptEnvironment.h"
#include "src/variables/handlers/StatementHandlers.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <unistd.h>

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

std::uint8_t Apply(CFunctionCaller&, const std::string& line, const CVariableEntry&) {
    std::lock_guard lock(g_linesLock);
    g_lines.push_back(line);
    return 1;
}

// A line interface's build-out: a value it does not know is a wrong value, told as the real
// handlers tell it.
std::uint8_t ApplyLbo(CFunctionCaller& context, const std::string& line, const CVariableEntry&) {
    const std::size_t equal = line.find('=');
    const std::string value = equal == std::string::npos ? "" : line.substr(equal + 1);
    if (value != "low" && value != "high") {
        context.ShowFailure("wrong value for <<" + line + ">>");
        return 0;
    }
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
    script_test_support::AddPageVariable(context, kPageHelp, slot, name, id, std::move(values), 1);
}

void RegisterVariables(RegistrationContext& context) {
    Variable(context, 4700, "page.text", kEdit, {{"[variable]", 0}});
    Variable(context, 4701, "page.enable", kCheck, {{"on", 0}, {"off", 1}});
    Variable(context, 4702, "zuduvevarov.telecom.clear", 9999, {{"on", 0}, {"off", 1}});
    Variable(context, 4703, "advancedfeature.runsubscript", 9998, {{"choosescript", 0}});
    Variable(context, 4704, "page.rate", 9997, {{"errorrategenerationvalue", 0}});
    Variable(context, 4705, "page.prm", 9996, {{"bitselector", 0}});
    Variable(context, 4706, "page.byte", 9995, {{"keyboard8bit", 0}});
    Variable(context, 4707, "page.note", 9994, {{"say;textkeyboard", 0}});
    Variable(context, 4708, "advancedfeature.variabledefine", 9993, {{"textkeyboard", 0}});
    Variable(context, 4709, "datacom.10-100.performance.throughput.testtime.value", 9992,
             {{"keyboard", 0}});
    Variable(context, 4710, "zuduvevarov.telecom.sonet.capture.triggeroption", 9991,
             {{"byteselector", 0}});
    script_test_support::AddPageVariable(context, kPageHelp, 4711,
                                         "page.interfaceconfiguration.lbo", 9990,
                                         {{"low", 0}, {"high", 1}}, 2);
    // The program's own handler of a synchronous RunTask.
    script_test_support::AddPageVariable(context, kPageHelp, 5419, "advancedfeature.runtask.synch",
                                         9989, {{"[variable]", 0}}, 3);
}

constexpr RegistrationStep kSteps[] = {{1, "RegisterVariables", RegisterVariables}};
constexpr HandlerBinding kBindings[] = {
    {1, Apply, "Apply"}, {2, ApplyLbo, "ApplyLbo"}, {3, RunTaskStatementHandler, "RunTask"}};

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
    // A fault box answered with Stop when `stopAtFault` is set.
    bool ShowFault(std::string_view text, std::string_view title) override {
        Show(text, title);
        return stopAtFault;
    }
    std::atomic<bool> stopAtFault{false};
    void Clear() {
        std::lock_guard lock(m_lock);
        m_shown.clear();
    }
    std::vector<std::string> Shown() {
        std::lock_guard lock(m_lock);
        return m_shown;
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_shown;
};

using script_test_support::ReadFile;

class TabScriptTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        // The on-screen keyboard as a record: a real one would be a window of its own.
        ui::SetKeyboardBackend(keyboard);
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
        ui::SetKeyboardBackend(nullptr);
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
    // The next file chooser: the proposed name cleared, the name typed, OK clicked by mouse.
    void ChooseByMouse(const std::string& name) {
        ui::test::OnNextModal([name](CDialog& dialog) {
            dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "");
            EXPECT_TRUE(ui::test::TypeText(dialog, CPopupFileDialog::IDC_NAME, name));
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, CPopupFileDialog::IDC_OK));
        });
    }
    // The next message box: its text kept, the button clicked by mouse.
    void AnswerByMouse(int button) {
        ui::test::OnNextModal([this, button](CDialog& dialog) {
            auto* message = dynamic_cast<CPopupMessageErrorDlg*>(&dialog);
            messages.push_back(message != nullptr ? message->Text() : "?");
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, button)) << button;
        });
    }

    // Chooses the item of that caption path in the script menu the next click opens.
    void PickMenuItem(std::vector<std::string> path) {
        QTimer::singleShot(0, [this, path] {
            QMenu* menu = tab->OpenMenu();
            ASSERT_NE(menu, nullptr);
            for (const std::string& caption : path) {
                Q_EMIT menu->aboutToShow();
                QAction* found = nullptr;
                for (QAction* action : menu->actions()) {
                    if (action->text().toStdString() == caption) {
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
    }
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

    std::shared_ptr<uitest::RecordingKeyboard> keyboard =
        std::make_shared<uitest::RecordingKeyboard>();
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
    EXPECT_TRUE(sink.Shown().empty()) << (sink.Shown().empty() ? "" : sink.Shown()[0]);
}

// Playing never writes the script: a wrong line is told with its number, stays in the list and in
// the file, and the other lines play.
TEST_F(TabScriptTest, SyntaxErrorsAreToldByLineAndTheFileIsKept) {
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
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[4], "no.such.variable=5");
    EXPECT_EQ(rows[8], "no.such.variable=9");
    EXPECT_EQ(ReadFile(Script("bad.scp")), text);
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{
                                "Syntax error on script line number 5: <<no.such.variable=5>>",
                                "Syntax error on script line number 9: <<no.such.variable=9>>"}));
    EXPECT_EQ(Applied().size(), 8u);
    EXPECT_EQ(macro->GetPlayOutcome(), PlayOutcome::LineFailed);
}

// A syntax error found while the script loads is told in a box with OK alone: it offers no stop
// (a sink that would stop is never asked), loading goes on, the other lines play, the file is
// untouched and the tab is back to editing.
TEST_F(TabScriptTest, ASyntaxErrorAtLoadAsksNothingAndTheOtherLinesPlay) {
    const std::string text = "page.text=1\r\nno.such.variable=2\r\npage.text=3\r\nbad=4\r\n";
    WriteScript("stop.scp", text);
    Load("stop.scp");
    sink.stopAtFault = true;
    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{
                                "Syntax error on script line number 2: <<no.such.variable=2>>",
                                "Syntax error on script line number 4: <<bad=4>>"}));
    EXPECT_EQ(Applied(), (std::vector<std::string>{"page.text=1", "page.text=3"}));
    EXPECT_EQ(macro->GetPlayOutcome(), PlayOutcome::LineFailed);
    EXPECT_EQ(ReadFile(Script("stop.scp")), text);
    EXPECT_EQ(tab->RowCount(), 4);
    EXPECT_TRUE(tab->GetDlgItem(CTabScript::IDC_PLAY)->IsWindowEnabled());
}

// A play ends after its last line whatever that line's result: a wrong value is told in a plain
// box with the handler's own text and the play goes on with the next line; the tab is back to
// editing at the end. A line that is no script line is quoted as translated.
TEST_F(TabScriptTest, AWrongValueIsToldInAPlainBoxAndThePlayGoesOn) {
    struct Case {
        const char* name;
        std::string text;
        bool stop;
        std::vector<std::string> shown;
        std::vector<std::string> applied;
        PlayOutcome outcome;
    };
    const Case cases[] = {
        {"wrong value on the last line",
         "page.text=1\r\npage.interfaceconfiguration.lbo=banana\r\n",
         false,
         {"wrong value for <<page.interfaceconfiguration.lbo=banana>>"},
         {"page.text=1"},
         PlayOutcome::LineFailed},
        // The wrong value's box is a plain message: it offers no stop, the play goes on.
        {"a wrong value, then a line",
         "page.interfaceconfiguration.lbo=banana\r\npage.text=2\r\n",
         true,
         {"wrong value for <<page.interfaceconfiguration.lbo=banana>>"},
         {"page.text=2"},
         PlayOutcome::LineFailed},
        {"a line that is no script line, last",
         "page.text=1\r\nthis is not a script line\r\n",
         false,
         {"Syntax error on script line number 2: <<thisisnotascriptline>>"},
         {"page.text=1"},
         PlayOutcome::LineFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(g_linesLock);
            g_lines.clear();
        }
        sink.Clear();
        sink.stopAtFault = c.stop;
        WriteScript("last.scp", c.text);
        Load("last.scp");
        ReleasePlayTips();
        Click(CTabScript::IDC_PLAY);
        WaitForEnd();
        EXPECT_EQ(sink.Shown(), c.shown);
        EXPECT_EQ(Applied(), c.applied);
        EXPECT_EQ(macro->GetPlayOutcome(), c.outcome);
        EXPECT_EQ(tab->Control<CTvkBttn>(CTabScript::IDC_PLAY).GetValue(), 0);
        EXPECT_TRUE(tab->GetDlgItem(CTabScript::IDC_PLAY)->IsWindowEnabled());
        EXPECT_TRUE(tab->GetDlgItem(CTabScript::IDC_LOAD)->IsWindowEnabled());
        EXPECT_FALSE(tab->GetDlgItem(CTabScript::IDC_STOP)->IsWindowEnabled());
        EXPECT_EQ(ReadFile(Script("last.scp")), c.text);
    }
}

// The program's own message sink: a refused value is told in an OK box with the handler's text
// alone, and the play goes on with the next line whatever is answered.
TEST_F(TabScriptTest, ARefusedValueShowsAnOkBoxAndThePlayGoesOn) {
    std::vector<ui::MessageBoxRequest> boxes;
    ui::SetMessageBoxAnswerer([&boxes](const ui::MessageBoxRequest& request) {
        boxes.push_back(request);
        return IDYES;
    });
    tab.reset();
    ScriptMessageSink programSink;
    macro = std::make_unique<CMacro>(nullptr, nullptr, &programSink);
    tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
    tab->ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    WriteScript("refused.scp", "page.interfaceconfiguration.lbo=banana\r\npage.text=2\r\n");
    Load("refused.scp");
    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    ui::SetMessageBoxAnswerer(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "wrong value for <<page.interfaceconfiguration.lbo=banana>>");
    EXPECT_EQ(boxes[0].style & 0x0F, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Applied(), (std::vector<std::string>{"page.text=2"}));
    tab.reset();
}

// A script played from the tab starts the programs the operator allowed in the "ScriptTasks"
// setting (absolute paths only) and no other.
TEST_F(TabScriptTest, RunTaskStartsTheProgramsOfTheScriptTasksSetting) {
    EXPECT_TRUE(macro->Environment().allowedTasks.empty());
    tab.reset();
    std::string error;
    ASSERT_TRUE(app::WriteAppSetting("ScriptTasks", "/bin/sh;relative/tool;/usr/bin/env", error))
        << error;
    macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
    tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
    EXPECT_EQ(macro->Environment().allowedTasks,
              (std::vector<std::string>{"/bin/sh", "/usr/bin/env"}));
    EXPECT_TRUE(IsAllowedTask(macro->Environment(), "/bin/sh"));
    EXPECT_FALSE(IsAllowedTask(macro->Environment(), "/bin/ls"));
}

// A script played from the tab starts an allowed program, waits for it, and starts none that the
// "ScriptTasks" setting does not name. (A script's lines are read lower-cased, so the programs and
// files it names live under a lower-case path.)
TEST_F(TabScriptTest, APlayedRunTaskStartsOnlyAnAllowedProgram) {
    tab.reset();
    std::string error;
    ASSERT_TRUE(app::WriteAppSetting("ScriptTasks", "/bin/sh", error)) << error;
    macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
    tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
    tab->ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    const std::string folder = "/tmp/sui-runtask-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    const std::string ran = folder + "/ran.txt";
    const std::string touched = folder + "/touched.txt";
    std::ofstream(folder + "/mark.sh", std::ios::binary) << "echo ran > " + ran + "\n";
    WriteScript("tasks.scp", "advancedfeature.runtask.synch=/bin/sh " + folder +
                                 "/mark.sh\r\nadvancedfeature.runtask.synch=/usr/bin/touch " +
                                 touched + "\r\n");
    Load("tasks.scp");
    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_TRUE(std::filesystem::exists(ran)) << "the allowed program ran";
    EXPECT_FALSE(std::filesystem::exists(touched)) << "a program off the setting started";
    EXPECT_EQ(sink.Shown(),
              (std::vector<std::string>{"Wrong Value For <<advancedfeature.runtask.synch=/usr/bin/"
                                        "touch " +
                                        touched + ">>"}));
    tab.reset();
    std::filesystem::remove_all(folder);
}

// A file that is not a script (binary bytes) is refused at load with one message; the tab keeps
// the script it showed, and the file is not changed.
TEST_F(TabScriptTest, AFileThatIsNotAScriptIsRefusedAtLoad) {
    WriteScript("good.scp", "page.text=1\r\n");
    Load("good.scp");
    ASSERT_EQ(Rows(), std::vector<std::string>{"page.text=1"});
    std::string garbage;
    for (int i = 0; i < 300; ++i) {
        garbage += static_cast<char>((i * 73 + 11) % 256);
    }
    WriteScript("garbage.scp", garbage);
    AnswerChooser("garbage.scp");
    AnswerMessage();
    Click(CTabScript::IDC_LOAD);
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The file <<" + Script("garbage.scp") +
                               ">> is not loaded: it is not a script (it holds binary data).");
    EXPECT_EQ(Rows(), std::vector<std::string>{"page.text=1"});
    EXPECT_EQ(ReadFile(Script("garbage.scp")), garbage);
    // A loaded script that has become binary on disk is refused by the play with one message.
    WriteScript("good.scp", garbage);
    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{"Fail to Open File: <<" + Script("good.scp") +
                                                      ">>  Playing of macro aborted"}));
    EXPECT_EQ(ReadFile(Script("good.scp")), garbage);
    EXPECT_EQ(macro->GetPlayOutcome(), PlayOutcome::Unreadable);
}

// $SUI_HOME below a regular file: Record says the data folder cannot be used and why, opens no
// file chooser and records nothing; no file or folder appears anywhere, the root included.
TEST_F(TabScriptTest, RecordWithAnUnusableDataFolderSaysSoAndWritesNothing) {
    const std::string plain = m_home.Path() + "/plain";
    std::ofstream(plain) << "a file";
    const std::string previous = std::getenv("SUI_HOME");
    ::setenv("SUI_HOME", (plain + "/home").c_str(), 1);
    const bool rootScriptsBefore = std::filesystem::exists("/Scripts");
    AnswerMessage();
    Click(CTabScript::IDC_RECORD);
    ::setenv("SUI_HOME", previous.c_str(), 1);
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The data folder " + plain + "/home/data cannot be used: " + plain +
                               " is a file, not a folder. No script file can be chosen.");
    EXPECT_FALSE(tab->IsRecording());
    EXPECT_FALSE(macro->IsRecording());
    EXPECT_EQ(tab->Control<CTvkBttn>(CTabScript::IDC_RECORD).GetValue(), 0);
    EXPECT_EQ(std::filesystem::exists("/Scripts"), rootScriptsBefore);
    EXPECT_FALSE(std::filesystem::exists("/Scripts/Script.scp"));
    EXPECT_TRUE(std::filesystem::is_regular_file(plain));
}

// Changes played with a Save As to a new name: the answers are given by mouse, the new file holds
// the list, the play runs it, and the script loaded before stays byte for byte.
TEST_F(TabScriptTest, SaveAsBeforePlayLeavesTheOldScriptAndPlaysTheNewOne) {
    const std::string old = "page.text=1\r\npage.text=2\r\n";
    WriteScript("old.scp", old);
    Load("old.scp");
    Click(CTabScript::IDC_DELETE);
    ASSERT_TRUE(tab->IsModified());
    ASSERT_EQ(Rows(), std::vector<std::string>{"page.text=2"});
    ReleasePlayTips();
    AnswerByMouse(CPopupMessageErrorDlg::IDC_YES);
    ChooseByMouse("new.scp");
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("do you want to save and then play it?"), std::string::npos);
    EXPECT_EQ(ReadFile(Script("old.scp")), old);
    EXPECT_EQ(ReadFile(Script("new.scp")), "page.text=2\r\n");
    EXPECT_EQ(Applied(), std::vector<std::string>{"page.text=2"});
    EXPECT_FALSE(tab->IsModified());
    EXPECT_TRUE(sink.Shown().empty());
}

// A save that fails half-way (the file size limit of a full disk or a quota): each way of saving
// leaves the old file byte for byte and no temporary file, tells the operator why, and marks
// nothing saved. Play then does not start.
TEST_F(TabScriptTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    std::string old;
    for (int line = 0; line < 40; ++line) {
        old += "page.text=" + std::to_string(line) + "\r\n";
    }
    enum class Way { Save, SaveAsBeforePlay };
    for (const Way way : {Way::Save, Way::SaveAsBeforePlay}) {
        SCOPED_TRACE(way == Way::Save ? "Save" : "Save before Play");
        messages.clear();
        WriteScript("keep.scp", old);
        Load("keep.scp");
        Click(CTabScript::IDC_DELETE);
        ASSERT_TRUE(tab->IsModified());
        const std::vector<std::string> rows = Rows();
        {
            // Writing stops after 100 bytes, in the middle of the list.
            const sui::test::ScopedFileSizeLimit limit(100);
            if (way == Way::Save) {
                ChooseByMouse("keep.scp");
                AnswerMessage(IDYES); // replace the file
                AnswerMessage();
                Click(CTabScript::IDC_SAVE);
            } else {
                ReleasePlayTips();
                AnswerByMouse(CPopupMessageErrorDlg::IDC_YES);
                ChooseByMouse("keep.scp");
                AnswerMessage(IDYES); // replace the file
                AnswerMessage();
                Click(CTabScript::IDC_PLAY);
            }
        }
        WaitForEnd();
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(),
                  "The script file " + Script("keep.scp") + " could not be saved: File too large.");
        EXPECT_EQ(ReadFile(Script("keep.scp")), old);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(CTabScript::ScriptsFolder()),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_TRUE(tab->IsModified());
        EXPECT_TRUE(tab->GetDlgItem(CTabScript::IDC_SAVE)->IsWindowEnabled());
        EXPECT_EQ(Rows(), rows);
        EXPECT_TRUE(Applied().empty());
        // Discard the changes for the next round.
        AnswerMessage(IDYES);
        Click(CTabScript::IDC_NEW);
    }
}

// A Save As to a new name that fails leaves no file under that name: the empty file the chooser
// made for it goes again. An empty file that was there before stays.
TEST_F(TabScriptTest, AFailedSaveAsToANewNameLeavesNoFileUnderIt) {
    std::string old;
    for (int line = 0; line < 40; ++line) {
        old += "page.text=" + std::to_string(line) + "\r\n";
    }
    WriteScript("keep.scp", old);
    WriteScript("empty.scp", "");
    for (const char* name : {"fresh.scp", "empty.scp"}) {
        SCOPED_TRACE(name);
        messages.clear();
        Load("keep.scp");
        Click(CTabScript::IDC_DELETE);
        ASSERT_TRUE(tab->IsModified());
        {
            const sui::test::ScopedFileSizeLimit limit(100);
            ReleasePlayTips();
            AnswerByMouse(CPopupMessageErrorDlg::IDC_YES);
            ChooseByMouse(name);
            if (std::string(name) == "empty.scp") {
                AnswerMessage(IDYES); // replace the file
            }
            AnswerMessage();
            Click(CTabScript::IDC_PLAY);
        }
        WaitForEnd();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(),
                  "The script file " + Script(name) + " could not be saved: File too large.");
        const bool kept = std::string(name) == "empty.scp";
        EXPECT_EQ(std::filesystem::exists(Script(name)), kept);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(CTabScript::ScriptsFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"empty.scp", "keep.scp"}));
        EXPECT_TRUE(Applied().empty());
        AnswerMessage(IDYES);
        Click(CTabScript::IDC_NEW);
    }
}

// Recording over a script keeps its old lines in the file until the recording ends; when the
// recorded lines cannot be written (a full disk or a quota), the old file stays for good, no
// temporary file is left and the operator is told why.
TEST_F(TabScriptTest, RecordOverAScriptKeepsItUntilTheEndAndWhenTheWriteFails) {
    CDialog page(kPageTemplate);
    page.Create();
    page.SetWindowContextHelpId(kPageHelp);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    const std::string old = "page.text=old\r\n";
    WriteScript("rec.scp", old);
    ChooseByMouse("rec.scp");
    AnswerMessage(IDYES); // replace the file
    Click(CTabScript::IDC_RECORD);
    ASSERT_TRUE(tab->IsRecording());
    EXPECT_EQ(tab->RowCount(), 0);
    {
        const sui::test::ScopedFileSizeLimit limit(8);
        ASSERT_TRUE(test_support::ClickOnScreen(page, kEdit));
        ui::test::TypeText(page, kEdit, "Rate 12");
        ASSERT_TRUE(test_support::ClickOnScreen(page, kCheck));
        EXPECT_EQ(ReadFile(Script("rec.scp")), old) << "nothing replaced during the recording";
        Click(CTabScript::IDC_STOP);
    }
    WaitForEnd();
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{"The script file " + Script("rec.scp") +
                                                     " could not be saved: File too large."});
    EXPECT_EQ(ReadFile(Script("rec.scp")), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(CTabScript::ScriptsFolder()),
                            std::filesystem::directory_iterator()),
              1);
}

// A recording to a new name: the chooser's empty test file goes at once, so nothing stands under
// the name while the lines are recorded (a crash then leaves no empty script to load). The lines
// reach the name only whole: at Stop, and at the program's Exit as well (the tab goes while it
// records); when they cannot be written, no file is left under the name and the operator is told.
TEST_F(TabScriptTest, ARecordingToANewNameReachesItOnlyWholeAndAFailureIsToldAlsoAtExit) {
    struct Case {
        const char* name;
        bool exitWhileRecording;
        bool diskFull;
    };
    const Case cases[] = {
        {"stop.scp", false, false},
        {"stopfull.scp", false, true},
        {"exit.scp", true, false},
        {"exitfull.scp", true, true},
    };
    CDialog page(kPageTemplate);
    page.Create();
    page.SetWindowContextHelpId(kPageHelp);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Clear();
        if (tab == nullptr) {
            tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
            tab->ShowWindow(SW_SHOW);
            ui::test::PumpEvents();
        }
        ChooseByMouse(c.name);
        Click(CTabScript::IDC_RECORD);
        ASSERT_TRUE(tab->IsRecording());
        EXPECT_FALSE(std::filesystem::exists(Script(c.name))) << "nothing under the name yet";
        ASSERT_TRUE(test_support::ClickOnScreen(page, kCheck));
        {
            std::optional<sui::test::ScopedFileSizeLimit> limit;
            if (c.diskFull) {
                limit.emplace(8);
            }
            if (c.exitWhileRecording) {
                tab.reset();
            } else {
                Click(CTabScript::IDC_STOP);
                WaitForEnd();
            }
        }
        EXPECT_FALSE(macro->IsRecording());
        const std::vector<std::string> told =
            c.diskFull ? std::vector<std::string>{"The script file " + Script(c.name) +
                                                  " could not be saved: File too large."}
                       : std::vector<std::string>{};
        EXPECT_EQ(sink.Shown(), told);
        EXPECT_EQ(std::filesystem::exists(Script(c.name)), !c.diskFull);
        if (!c.diskFull) {
            EXPECT_NE(ReadFile(Script(c.name)).find("page.enable"), std::string::npos);
        }
        for (const auto& entry : std::filesystem::directory_iterator(CTabScript::ScriptsFolder())) {
            EXPECT_EQ(entry.path().filename().string().rfind(".", 0), std::string::npos)
                << "left beside the scripts: " << entry.path();
        }
    }
}

// A file larger than any script is refused at Load with the reason, before it is read: the tab
// keeps what it showed, and the play refuses it too.
TEST_F(TabScriptTest, AFileLargerThanAnyScriptIsRefusedAtLoad) {
    WriteScript("good.scp", "page.text=1\r\n");
    Load("good.scp");
    ASSERT_EQ(Rows(), std::vector<std::string>{"page.text=1"});
    WriteScript("huge.scp", "page.text=1\r\n");
    std::filesystem::resize_file(Script("huge.scp"), kMaxScriptBytes + 1);
    AnswerChooser("huge.scp");
    AnswerMessage();
    Click(CTabScript::IDC_LOAD);
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "The file <<" + Script("huge.scp") +
                               ">> is not loaded: it is larger than 32 MB, far more than a script "
                               "holds.");
    EXPECT_EQ(Rows(), std::vector<std::string>{"page.text=1"});
    std::string text;
    std::string fault;
    EXPECT_FALSE(ReadScriptText(Script("huge.scp"), text, fault));
    EXPECT_EQ(fault, "it is larger than 32 MB, far more than a script holds");
    std::filesystem::resize_file(Script("huge.scp"), kMaxScriptBytes);
    fault.clear();
    ReadScriptText(Script("huge.scp"), text, fault);
    EXPECT_EQ(fault, "it is not a script (it holds binary data)") << "read: at the limit";
}

// What the wait hook saw while a long script loaded: the rows shown at each drawing, and whether
// a load was under way (between the hook's first and last step).
struct LoadPumps {
    platform::WaitPumpHook real = nullptr;
    CTabScript* tab = nullptr;
    std::vector<int> rowsAtPump;
    bool inside = false;
    std::function<void()> onFirstPump;
};
LoadPumps g_loadPumps;

void LoadPumpHook(platform::WaitPumpStep step) {
    if (step == platform::WaitPumpStep::Begin) {
        g_loadPumps.inside = true;
    }
    g_loadPumps.real(step);
    if (step == platform::WaitPumpStep::Pump) {
        g_loadPumps.rowsAtPump.push_back(g_loadPumps.tab->RowCount());
        if (g_loadPumps.rowsAtPump.size() == 1 && g_loadPumps.onFirstPump) {
            g_loadPumps.onFirstPump();
        }
    }
    if (step == platform::WaitPumpStep::End) {
        g_loadPumps.inside = false;
    }
}

// Sees a press reach a control: whether a load was under way then, and the rows shown.
class PressWatch final : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && receiver->isWidgetType()) {
            seen = true;
            duringLoad = g_loadPumps.inside;
            rows = g_loadPumps.tab->RowCount();
        }
        return false;
    }
    bool seen = false;
    bool duringLoad = false;
    int rows = -1;
};

// A long script loads with the window drawn between batches of its rows (the wait pump runs
// while the rows come in), and a click made meanwhile is held, never run inside the load: it
// reaches the list once the load is over, with the whole script shown.
TEST_F(TabScriptTest, ALongScriptIsDrawnWhileItLoadsAndAClickMadeMeanwhileWaitsForItsEnd) {
    constexpr int kLines = 300000;
    std::string text;
    text.reserve(static_cast<std::size_t>(kLines) * 14);
    for (int line = 0; line < kLines; ++line) {
        text += "page.text=" + std::to_string(line % 10) + "\r\n";
    }
    WriteScript("long.scp", text);
    ui::InstallWaitPump();
    g_loadPumps = LoadPumps{};
    g_loadPumps.real = platform::GetWaitPumpHook();
    ASSERT_NE(g_loadPumps.real, nullptr);
    g_loadPumps.tab = tab.get();
    QWidget* list = tab->GetDlgItem(CTabScript::IDC_LIST)->Widget();
    ASSERT_NE(list, nullptr);
    QWindow* window = list->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF at = QPointF(list->mapTo(list->window(), list->rect().center()));
    g_loadPumps.onFirstPump = [window, at] {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                window,
                new QMouseEvent(type, at, window->mapToGlobal(at), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
    };
    PressWatch watch;
    qApp->installEventFilter(&watch);
    platform::SetWaitPumpHook(&LoadPumpHook);
    platform::MarkInteractiveThread();
    Load("long.scp");
    platform::ClearInteractiveThread();
    platform::SetWaitPumpHook(g_loadPumps.real);
    EXPECT_EQ(tab->RowCount(), kLines);
    ASSERT_FALSE(g_loadPumps.rowsAtPump.empty()) << "the window was not drawn during the load";
    EXPECT_TRUE(std::any_of(g_loadPumps.rowsAtPump.begin(), g_loadPumps.rowsAtPump.end(),
                            [](int rows) { return rows > 0 && rows < kLines; }))
        << "drawn only before or after the rows came";
    EXPECT_TRUE(ui::test::PumpUntil([&watch] { return watch.seen; }));
    qApp->removeEventFilter(&watch);
    EXPECT_FALSE(watch.duringLoad);
    EXPECT_EQ(watch.rows, kLines);
    g_loadPumps = LoadPumps{};
}

// Loaded files: each case the file's bytes, the rows shown and the variables the loaded lines
// declare; saved again, the rows give the file back with CR LF line ends.
TEST_F(TabScriptTest, LoadedFilesGiveTheirRowsAndVariables) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> rows;
        std::vector<std::string> variables;
    };
    const Case cases[] = {
        {"a line feed after the last line",
         "page.text=1\r\npage.text=2\r\n",
         {"page.text=1", "page.text=2"},
         {}},
        {"line feeds alone", "page.text=1\npage.text=2\n", {"page.text=1", "page.text=2"}, {}},
        {"an empty line in the middle",
         "page.text=1\r\n\r\npage.text=2",
         {"page.text=1", "", "page.text=2"},
         {}},
        {"an ampersand", "page.text=R&D\r\n", {"page.text=R&D"}, {}},
        {"a variable definition",
         "advancedfeature.variabledefine=speed\r\n",
         {"advancedfeature.variabledefine=speed"},
         {"[speed]"}},
        {"a definition in mixed case is no definition",
         "AdvancedFeature.VariableDefine=speed\r\n",
         {"AdvancedFeature.VariableDefine=speed"},
         {}},
        {"a definition without a name",
         "advancedfeature.variabledefine=\r\n",
         {"advancedfeature.variabledefine="},
         {}},
        {"a line that begins with =",
         "=advancedfeature.variabledefine=speed\r\n",
         {"=advancedfeature.variabledefine=speed"},
         {}},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "load" + std::to_string(++run) + ".scp";
        WriteScript(name, c.text);
        Load(name);
        EXPECT_EQ(Rows(), c.rows);
        std::vector<std::string> variables;
        CStringToStringDictionary& store = *tab->ScriptVariables();
        for (int i = 0; i < store.GetCount(); ++i) {
            std::string variable;
            ASSERT_TRUE(store.GetNameAt(i, variable));
            variables.push_back(variable);
        }
        EXPECT_EQ(variables, c.variables);
        tab->WriteScriptFile(Script("saved-" + name));
        std::string saved;
        for (const std::string& row : c.rows) {
            saved += row + "\r\n";
        }
        EXPECT_EQ(ReadFile(Script("saved-" + name)), saved);
    }
}

// The script menu opens from the tab's top-left corner: Add at (17, 25), Insert and Replace at the
// selected row's position plus (16, 24) with at least 25 down, and at row 0's own position when no
// row is selected.
TEST_F(TabScriptTest, TheScriptMenuOpensFromTheTabsCornerByTheSelectedRow) {
    WriteScript("three.scp", "connection1.telecom.clear=on\r\nconnection1.telecom.clear=off\r\n"
                             "connection1.telecom.clear=on\r\n");
    Load("three.scp");
    auto& list = tab->Control<CListCtrl>(CTabScript::IDC_LIST);
    const QPoint corner = tab->Widget()->mapToGlobal(QPoint(0, 0));
    const auto rowAt = [&](int row) {
        RECT rect{};
        list.GetItemRect(row, &rect);
        return QPoint(rect.left, rect.top);
    };
    struct Case {
        int action;
        int selected;
        QPoint expected;
    };
    const Case cases[] = {
        {1, 2, corner + QPoint(17, 25)},
        {2, 2, corner + rowAt(2) + QPoint(16, 24)},
        {0, 1, corner + rowAt(1) + QPoint(16, 24)},
        {2, 0, corner + QPoint(rowAt(0).x() + 16, std::max(rowAt(0).y() + 24, 25))},
        {2, -1, corner + rowAt(0)},
        {0, -1, corner + rowAt(0)},
    };
    for (const Case& c : cases) {
        if (c.selected >= 0) {
            tab->SelectRow(c.selected);
        } else {
            list.SetSelectionMark(-1);
        }
        EXPECT_EQ(tab->ScriptMenuPoint(c.action), c.expected) << c.action << " " << c.selected;
    }
}

// "Delete" with no row selected removes row 0 and moves every breakpoint up by one row.
TEST_F(TabScriptTest, DeleteWithoutASelectedRowRemovesRowZero) {
    WriteScript("five.scp", "connection1.telecom.clear=on\r\nconnection1.telecom.clear=off\r\n"
                            "connection1.telecom.clear=on\r\nconnection1.telecom.clear=off\r\n");
    Load("five.scp");
    for (int row : {1, 3}) {
        tab->SelectRow(row);
        Click(CTabScript::IDC_BREAK_ADD);
    }
    tab->Control<CListCtrl>(CTabScript::IDC_LIST).SetSelectionMark(-1);
    ASSERT_EQ(tab->SelectedRow(), -1);
    Click(CTabScript::IDC_DELETE);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"connection1.telecom.clear=off",
                                                "connection1.telecom.clear=on",
                                                "connection1.telecom.clear=off"}));
    EXPECT_EQ(tab->BreakPoints(), (std::set<int>{0, 2}));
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

// The script menu is the tab's owner-drawn menu: every item 27 pixels high, drawn on the
// engine's menu colour, in bold Tahoma.
TEST_F(TabScriptTest, TheScriptMenuIsOwnerDrawnInTheEnginesColours) {
    bool looked = false;
    QTimer::singleShot(0, [this, &looked] {
        QMenu* menu = tab->OpenMenu();
        ASSERT_NE(menu, nullptr);
        Q_EMIT menu->aboutToShow();
        menu->ensurePolished();
        menu->adjustSize();
        ASSERT_FALSE(menu->actions().isEmpty());
        for (QAction* action : menu->actions()) {
            EXPECT_EQ(menu->actionGeometry(action).height(), 27) << action->text().toStdString();
        }
        EXPECT_TRUE(menu->font().bold());
        const QRect first = menu->actionGeometry(menu->actions()[0]);
        EXPECT_EQ(menu->grab().toImage().pixelColor(first.center().x(), first.top() + 3),
                  QColor(190, 201, 218));
        ui::test::SaveShot(menu, "script-menu");
        looked = true;
        menu->close();
    });
    Click(CTabScript::IDC_ADD);
    EXPECT_TRUE(looked);
    EXPECT_EQ(tab->RowCount(), 0) << "closed without a choice";
}

TEST_F(TabScriptTest, MenuLineIsAppendedAndInsertedBeforeBreakPoints) {
    auto pick = [this] { PickMenuItem({"connection1", "telecom", "clear", "=on"}); };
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

// A file named for a script line (a sub-script to call, an output file) is only named: the
// chooser's test file for a new name goes again, so no empty file stands under that name, and a
// sub-script called by it is not found empty.
TEST_F(TabScriptTest, AFileChosenForALineLeavesNoEmptyFileUnderItsName) {
    PickMenuItem({"advancedfeature", "runsubscript", "=choosescript"});
    AnswerChooser("newsub.scp");
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(Rows(), std::vector<std::string>{"advancedfeature.runsubscript=Scripts/newsub.scp"});
    EXPECT_FALSE(std::filesystem::exists(Script("newsub.scp")));
    // A script that is there stays as it was.
    WriteScript("oldsub.scp", "page.text=1\r\n");
    PickMenuItem({"advancedfeature", "runsubscript", "=choosescript"});
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "oldsub.scp");
        ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
    });
    AnswerMessage(IDYES);
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(std::filesystem::file_size(Script("oldsub.scp")), 13u);
}

TEST_F(TabScriptTest, MenuLinesAreCompletedByTheirChoosers) {
    // A cancelled file chooser places nothing.
    PickMenuItem({"advancedfeature", "runsubscript", "=choosescript"});
    ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(tab->RowCount(), 0);
    EXPECT_FALSE(tab->IsModified());
    // A cancelled rate picker places the line with the rate it was left holding.
    PickMenuItem({"page", "rate", "=errorrategenerationvalue"});
    ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(Rows(), std::vector<std::string>{"page.rate=1,0x10E-3"});
    EXPECT_TRUE(tab->IsModified());
    // A chosen script goes into the line relative to the data folder.
    PickMenuItem({"advancedfeature", "runsubscript", "=choosescript"});
    AnswerChooser("sub.scp");
    Click(CTabScript::IDC_ADD);
    PickMenuItem({"page", "rate", "=errorrategenerationvalue"});
    ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    Click(CTabScript::IDC_ADD);
    // The bit selector closed with Enter leaves "0-0".
    PickMenuItem({"page", "prm", "=bitselector"});
    ui::test::OnNextModal([](CDialog& dialog) { ui::test::PressKey(dialog, VK_RETURN); });
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"page.rate=1,0x10E-3",
                                                "advancedfeature.runsubscript=Scripts/sub.scp",
                                                "page.rate=1,0x10E-3", "page.prm=0-0"}));
    EXPECT_TRUE(tab->IsModified());
}

// The selectors' answers that give a word of their own: each case a menu item, the answer given
// in its selector and the row placed.
TEST_F(TabScriptTest, SelectorAnswersGiveTheirWords) {
    struct Case {
        const char* name;
        std::vector<std::string> path;
        std::function<void(CDialog&)> answer;
        const char* row;
    };
    const Case cases[] = {
        {"byte selector left at its bytes",
         {"connection1", "telecom", "sonet", "capture", "triggeroption", "=byteselector"},
         [](CDialog& dialog) {
             EXPECT_TRUE(test_support::ClickOnScreen(dialog, CBytesEdit::IDC_OK));
         },
         "connection1.telecom.sonet.capture.triggeroption=00h - 00h"},
        {"rate picker's continuous choice",
         {"page", "rate", "=errorrategenerationvalue"},
         [](CDialog& dialog) {
             EXPECT_TRUE(test_support::ClickOnScreen(dialog, CChangeRateDlg::IDC_CONTINUOUS));
             EXPECT_TRUE(test_support::ClickOnScreen(dialog, CChangeRateDlg::IDC_OK));
         },
         "page.rate=continuous"},
        {"bit selector left with Escape",
         {"page", "prm", "=bitselector"},
         [](CDialog& dialog) { ui::test::PressKey(dialog, VK_ESCAPE); },
         "page.prm=bitselector"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = tab->RowCount();
        PickMenuItem(c.path);
        ui::test::OnNextModal(c.answer);
        Click(CTabScript::IDC_ADD);
        ASSERT_EQ(tab->RowCount(), rows + 1);
        EXPECT_EQ(tab->RowText(rows), c.row);
    }
}

// "Insert" and "Replace" with no row selected act on row 0.
TEST_F(TabScriptTest, InsertAndReplaceWithoutASelectedRowActOnRowZero) {
    PickMenuItem({"page", "enable", "=on"});
    Click(CTabScript::IDC_ADD);
    PickMenuItem({"connection1", "telecom", "clear", "=on"});
    Click(CTabScript::IDC_ADD);
    ASSERT_EQ(tab->SelectedRow(), 1);
    tab->Control<CListCtrl>(CTabScript::IDC_LIST).SetSelectionMark(-1);
    ASSERT_EQ(tab->SelectedRow(), -1);
    PickMenuItem({"page", "enable", "=off"});
    Click(CTabScript::IDC_REPLACE);
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"page.enable=off", "connection1.telecom.clear=on"}));
    tab->Control<CListCtrl>(CTabScript::IDC_LIST).SetSelectionMark(-1);
    PickMenuItem({"connection1", "telecom", "clear", "=off"});
    Click(CTabScript::IDC_INSERT);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"connection1.telecom.clear=off", "page.enable=off",
                                                "connection1.telecom.clear=on"}));
}

// Lines whose value the user builds: the input request completes the placed row on Close, and
// removes it when it ends without Close; the selectors fill "[variable]" and units.
TEST_F(TabScriptTest, InputRequestsAndSelectorsCompleteMenuLines) {
    using R = CUserInputRequest;
    PickMenuItem({"page", "byte", "=keyboard8bit"});
    Click(CTabScript::IDC_ADD);
    ASSERT_NE(tab->InputRequest(), nullptr);
    CUserInputRequest& bits = *tab->InputRequest();
    EXPECT_EQ(bits.Mode(), 1);
    EXPECT_EQ(Rows(), std::vector<std::string>{"page.byte="});
    EXPECT_FALSE(tab->IsWindowEnabled()) << "the tab waits for the request";
    ASSERT_TRUE(ui::test::FocusControl(bits, R::IDC_BINARY));
    ASSERT_TRUE(ui::test::TypeText(bits, R::IDC_BINARY, "00001111"));
    ASSERT_TRUE(test_support::ClickOnScreen(bits, R::IDC_CLOSE));
    EXPECT_EQ(Rows(), std::vector<std::string>{"page.byte=f"});
    EXPECT_TRUE(tab->IsWindowEnabled());

    // ";" before "textkeyboard": the first "=" becomes a blank. A request closed with the tab's
    // dialogs takes its unfinished row with it.
    PickMenuItem({"page", "note", "=say;textkeyboard"});
    Click(CTabScript::IDC_ADD);
    ASSERT_NE(tab->InputRequest(), nullptr);
    EXPECT_EQ(tab->InputRequest()->Mode(), 4);
    EXPECT_EQ(tab->RowText(1), "page.note say;");
    tab->CloseLineDialogs();
    EXPECT_EQ(Rows(), std::vector<std::string>{"page.byte=f"});
    EXPECT_TRUE(tab->IsWindowEnabled());

    // "[variable]" before any definition: a message and nothing placed.
    PickMenuItem({"page", "text", "=[variable]"});
    AnswerMessage();
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(messages, std::vector<std::string>{"\n\n You Must Define Variable before using it."});
    EXPECT_EQ(tab->RowCount(), 1);

    PickMenuItem({"advancedfeature", "variabledefine", "=textkeyboard"});
    Click(CTabScript::IDC_ADD);
    ASSERT_NE(tab->InputRequest(), nullptr);
    CUserInputRequest& define = *tab->InputRequest();
    ASSERT_TRUE(test_support::ClickOnScreen(define, R::IDC_TEXT));
    ASSERT_TRUE(ui::test::TypeText(define, R::IDC_TEXT, "Count"));
    ASSERT_TRUE(test_support::ClickOnScreen(define, R::IDC_CLOSE));
    EXPECT_EQ(tab->RowText(1), "advancedfeature.variabledefine=$Count");

    PickMenuItem({"page", "text", "=[variable]"});
    ui::test::OnNextModal([](CDialog& dialog) {
        ui::test::SaveShot(dialog.Widget(), "variable-selector");
        ASSERT_TRUE(ui::test::SelectByUser(dialog, CVariableSelectorDlg::IDC_LIST, 0));
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CVariableSelectorDlg::IDC_OK));
    });
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(tab->RowText(2), "page.text=[$Count]");

    // A cancelled variable selector places nothing.
    PickMenuItem({"page", "text", "=[variable]"});
    ui::test::OnNextModal([](CDialog& dialog) { ui::test::PressKey(dialog, VK_ESCAPE); });
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(tab->RowCount(), 3);

    PickMenuItem(
        {"datacom", "10-100", "performance", "throughput", "testtime", "value", "=keyboard"});
    ui::test::OnNextModal([](CDialog& dialog) {
        ASSERT_TRUE(ui::test::SelectByUser(dialog, CVariableSelectorDlg::IDC_LIST, 1));
        ui::test::OnNextModal([](CDialog& input) {
            ASSERT_TRUE(ui::test::FocusControl(input, R::IDC_BINARY));
            ASSERT_TRUE(ui::test::TypeText(input, R::IDC_BINARY, "00000005"));
            EXPECT_TRUE(test_support::ClickOnScreen(input, R::IDC_CLOSE));
        });
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CVariableSelectorDlg::IDC_OK));
    });
    Click(CTabScript::IDC_ADD);
    EXPECT_EQ(tab->RowText(3), "datacom.10-100.performance.throughput.testtime.value=5minutes");
    EXPECT_EQ(tab->InputRequest() == nullptr || tab->InputRequest()->IsDone(), true);
}

TEST_F(TabScriptTest, ContextHelpNamesTheControlUnderTheCursor) {
    const struct {
        int control;
        DWORD help;
    } cases[] = {
        {CTabScript::IDC_RECORD, 0x44002},       {CTabScript::IDC_PLAY_TIPS, 0x44005},
        {CTabScript::IDC_TIPS_GROUP, 0x44005},   {CTabScript::IDC_MENU_TYPE, 0x44011},
        {CTabScript::IDC_BREAK_REMOVE, 0x44013}, {CTabScript::IDC_BREAK_GROUP, 0x44014},
        {CTabScript::IDC_LIST, 0x44000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tab->FindHelpId(ui::test::CenterOf(*tab, c.control)), c.help) << c.control;
    }
    CMacroStateDlg state(tab.get(), macro.get(), nullptr, false);
    state.Create(tab.get());
    state.ShowWindow(SW_SHOW);
    for (const auto& [control, help] :
         std::vector<std::pair<int, DWORD>>{{CMacroStateDlg::IDC_STOP, 0x8b001},
                                            {CMacroStateDlg::IDC_WATCH, 0x8b007},
                                            {CMacroStateDlg::IDC_CURRENT_LINE, 0x8b000}}) {
        EXPECT_EQ(state.FindHelpId(ui::test::CenterOf(state, control)), help) << control;
    }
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

// Stop pressed while the run ends by itself: the end is handled once, and the delayed end of
// that Stop does not end the next play.
TEST_F(TabScriptTest, AStopPressedAsThePlayEndsDoesNotEndTheNextPlay) {
    auto clock = std::make_shared<platform::ManualClock>(1000);
    platform::ScopedClock scopedClock(clock);
    WriteScript("short.scp", "connection1.telecom.clear=on\r\n");
    Load("short.scp");
    Click(CTabScript::IDC_PLAY); // Play Tips pressed: Auto Pause holds the run
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    ASSERT_TRUE(tab->GetDlgItem(CTabScript::IDC_STOP)->IsWindowEnabled());
    Click(CTabScript::IDC_STOP); // its end handling waits 500 ms of the clock
    ASSERT_TRUE(test_support::ClickOnScreen(*tab->StateDialog(), CMacroStateDlg::IDC_AUTO_PAUSE));
    // The run plays its line and ends before the Stop's 500 ms are over.
    const std::uint64_t stopAt = clock->NowMs();
    ASSERT_TRUE(ui::test::PumpUntil([this, &clock, stopAt] {
        if (clock->NowMs() < stopAt + 400) {
            clock->Advance(1);
        }
        return !tab->IsPlaying() && !tab->HasPlayThread();
    }));
    EXPECT_EQ(Applied().size(), 1u);

    Click(CTabScript::IDC_PLAY);
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->IsPlayStarted(); }));
    clock->Advance(600);
    bool later = false;
    QTimer::singleShot(20, [&later] { later = true; });
    ASSERT_TRUE(ui::test::PumpUntil([this, &later] { return later || !tab->IsPlaying(); }));
    EXPECT_TRUE(tab->IsPlaying()) << "the first play's Stop ended the second play";
    EXPECT_TRUE(tab->HasPlayThread());
    Click(CTabScript::IDC_STOP);
    ASSERT_TRUE(ui::test::PumpUntil([this, &clock] {
        clock->Advance(5);
        return !tab->IsPlaying() && !tab->HasPlayThread();
    }));
}

// Stop pressed just before a wrong value's box: the Stop's end comes while the box, further down
// the GUI thread, waits for its answer. The window does not wait there for the play (which waits
// for the box): the box is answered, and the Stop ends the play after that line.
TEST_F(TabScriptTest, AStopDueWhileAFaultBoxWaitsDoesNotFreezeTheWindow) {
    auto clock = std::make_shared<platform::ManualClock>(1000);
    platform::ScopedClock scopedClock(clock);
    ScriptMessageSink boxes;
    tab.reset();
    macro = std::make_unique<CMacro>(nullptr, nullptr, &boxes);
    tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
    tab->ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    std::vector<std::string> asked;
    ui::SetMessageBoxAnswerer([&asked, &clock](const ui::MessageBoxRequest& request) {
        asked.push_back(request.text);
        clock->Advance(600); // the Stop's 500 ms pass while the box is up
        bool later = false;
        QTimer::singleShot(20, [&later] { later = true; });
        ui::test::PumpUntil([&later] { return later; });
        return static_cast<int>(IDNO);
    });
    WriteScript("fault.scp", "page.interfaceconfiguration.lbo=banana\r\npage.text=2\r\n");
    Load("fault.scp");
    Click(CTabScript::IDC_PLAY); // Play Tips pressed: Auto Pause holds the run
    ASSERT_TRUE(ui::test::PumpUntil([this] { return tab->StateDialog() != nullptr; }));
    Click(CTabScript::IDC_STOP);
    ASSERT_TRUE(test_support::ClickOnScreen(*tab->StateDialog(), CMacroStateDlg::IDC_AUTO_PAUSE));
    const std::uint64_t stopAt = clock->NowMs();
    const bool ended = ui::test::PumpUntil([&] {
        if (!asked.empty()) {
            clock->Advance(5);
        } else if (clock->NowMs() < stopAt + 400) {
            clock->Advance(1);
        }
        return !tab->IsPlaying() && !tab->HasPlayThread();
    });
    ui::SetMessageBoxAnswerer(nullptr);
    EXPECT_TRUE(ended);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "wrong value for <<page.interfaceconfiguration.lbo=banana>>");
    EXPECT_TRUE(Applied().empty()) << "Stop ends the play after the wrong line";
    tab.reset();
    macro.reset();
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

// Play pressed again while the play is starting (its thread made, the run not yet begun) only
// keeps "Play" pressed: no second thread, and the script runs once.
TEST_F(TabScriptTest, PlayWhileAPlayIsStartingOnlyKeepsPlayPressed) {
    WriteScript("starting.scp", "connection1.telecom.clear=on\r\n");
    Load("starting.scp");
    ReleasePlayTips();
    int starts = 0;
    std::promise<void> go;
    std::shared_future<void> held = go.get_future().share();
    tab->SetPlayThreadStarter([&starts, held](std::function<void()> body) {
        ++starts;
        return std::thread([held, body = std::move(body)] {
            held.wait();
            body();
        });
    });
    Click(CTabScript::IDC_PLAY);
    ASSERT_TRUE(tab->IsPlaying());
    ASSERT_FALSE(tab->IsPlayStarted());
    Click(CTabScript::IDC_PLAY);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(tab->IsPlaying());
    EXPECT_FALSE(tab->IsPlayStarted());
    EXPECT_NE(tab->Control<CTvkBttn>(CTabScript::IDC_PLAY).GetValue(), 0) << "Play stays pressed";
    go.set_value();
    WaitForEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Applied().size(), 1u) << "the script ran once";
}

// Play takes the selection and the focus off every row before the run starts: while the play
// is starting no row is selected, until the start notice selects row 0.
TEST_F(TabScriptTest, PlayClearsTheSelectionOfEveryRowBeforeTheRun) {
    WriteScript("rows.scp", "connection1.telecom.clear=on\r\n"
                            "connection1.telecom.clear=off\r\n"
                            "connection1.telecom.clear=on\r\n");
    Load("rows.scp");
    ReleasePlayTips();
    tab->SelectRow(2);
    ASSERT_EQ(tab->SelectedRow(), 2);
    std::promise<void> go;
    std::shared_future<void> held = go.get_future().share();
    tab->SetPlayThreadStarter([held](std::function<void()> body) {
        return std::thread([held, body = std::move(body)] {
            held.wait();
            body();
        });
    });
    Click(CTabScript::IDC_PLAY);
    ASSERT_TRUE(tab->IsPlaying());
    auto* view = qobject_cast<QAbstractItemView*>(tab->GetDlgItem(CTabScript::IDC_LIST)->Widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(tab->SelectedRow(), -1);
    EXPECT_FALSE(view->currentIndex().isValid()) << "no row has the focus";
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty()) << "no row is selected";
    go.set_value();
    WaitForEnd();
    EXPECT_EQ(tab->SelectedRow(), 0);
}

// A play whose thread the system cannot start: the message, "Play" released, and the tab back
// in the editing state, from which the next Play plays.
TEST_F(TabScriptTest, APlayThreadThatCannotBeStartedReturnsToEditing) {
    WriteScript("refused.scp", "connection1.telecom.clear=on\r\n");
    Load("refused.scp");
    ReleasePlayTips();
    tab->SetPlayThreadStarter([](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    AnswerMessage();
    Click(CTabScript::IDC_PLAY);
    EXPECT_EQ(messages, std::vector<std::string>{"The play could not be started."});
    EXPECT_FALSE(tab->IsPlaying());
    EXPECT_FALSE(tab->HasPlayThread());
    EXPECT_EQ(tab->Control<CTvkBttn>(CTabScript::IDC_PLAY).GetValue(), 0) << "Play released";
    for (int id :
         {CTabScript::IDC_RECORD, CTabScript::IDC_PLAY, CTabScript::IDC_ADD, CTabScript::IDC_INSERT,
          CTabScript::IDC_LOAD, CTabScript::IDC_NEW, CTabScript::IDC_DELETE}) {
        EXPECT_TRUE(tab->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_FALSE(tab->GetDlgItem(CTabScript::IDC_STOP)->IsWindowEnabled());
    EXPECT_TRUE(Applied().empty());

    tab->SetPlayThreadStarter(nullptr);
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_EQ(Applied().size(), 1u);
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

// On a unit whose link status word is 5106 the tab opens without "1 -> 2".
TEST_F(TabScriptTest, TheSingleTestUnitStatusHidesOneToTwo) {
    for (WORD status : {WORD{0}, WORD{5106}}) {
        CTabScript::SetLinkStatusSource([status] { return status; });
        CTabScript other(nullptr, macro.get(), &data);
        other.ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        EXPECT_EQ(other.GetDlgItem(CTabScript::IDC_ONE_TO_TWO)->IsWindowVisible() != FALSE,
                  status != 5106)
            << status;
    }
    CTabScript::SetLinkStatusSource({});
}

// "Menu Type" offers the script families the unit's naming allows: both, SONET first, when the
// unit names its signals both ways; else only SDH or only SONET; the first is selected.
TEST_F(TabScriptTest, TheMenuTypeOffersTheFamiliesOfTheUnitsNaming) {
    struct Case {
        int mode;
        BYTE both;
        std::vector<std::pair<std::string, std::uintptr_t>> items;
    };
    const Case cases[] = {
        {0, 0, {{"SONET", 0}}},
        {1, 0, {{"SDH", 1}}},
        {0, 1, {{"SONET", 0}, {"SDH", 1}}},
        {1, 1, {{"SONET", 0}, {"SDH", 1}}},
    };
    for (const Case& c : cases) {
        data.SetNamingMode(c.mode);
        data.SetNamingValue(CUpdateDataStruct::kNamingBoth, c.both);
        CTabScript other(nullptr, macro.get(), &data);
        auto& combo = other.Control<CComboBox>(CTabScript::IDC_MENU_TYPE);
        std::vector<std::pair<std::string, std::uintptr_t>> items;
        for (int i = 0; i < combo.GetCount(); ++i) {
            items.emplace_back(combo.GetLBText(i), combo.GetItemData(i));
        }
        EXPECT_EQ(items, c.items) << c.mode << " " << int{c.both};
        EXPECT_EQ(combo.GetCurSel(), 0);
    }
    data.SetNamingMode(0);
    data.SetNamingValue(CUpdateDataStruct::kNamingBoth, 0);
}

// The tab opens with the script label's template caption.
TEST_F(TabScriptTest, TheScriptLabelKeepsItsTemplateCaptionUntilAScriptIsChosen) {
    EXPECT_EQ(tab->Control<CTvkStatic>(CTabScript::IDC_SELECTED_SCRIPT).GetCaption(),
              "Selected Script");
}

// The state dialog's Play sets the line delay: none with a unit and no Auto Pause, 200 ms
// offline or with Auto Pause; Auto Pause shows the indicator, releasing it hides it.
TEST_F(TabScriptTest, StateDialogPlaySetsTheLineDelay) {
    struct Case {
        bool useTarget;
        bool autoPause;
        std::int32_t delay;
        bool indicatorShown;
    };
    const Case cases[] = {
        {false, false, 200, false},
        {true, false, 0, false},
        {true, true, 200, true},
        {false, true, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.useTarget) + "/" + std::to_string(c.autoPause));
        CMacroStateDlg state(tab.get(), macro.get(), nullptr, c.useTarget);
        state.Create(tab.get());
        state.ShowWindow(SW_SHOW);
        state.SetAutoPause(true);
        if (!c.autoPause) {
            ASSERT_TRUE(test_support::ClickOnScreen(state, CMacroStateDlg::IDC_AUTO_PAUSE));
        }
        EXPECT_EQ(state.IsAutoPause(), c.autoPause);
        EXPECT_EQ(state.GetDlgItem(CMacroStateDlg::IDC_INDICATOR)->IsWindowVisible() != FALSE,
                  c.indicatorShown);
        ASSERT_TRUE(SetMacroLineDelayAPI(macro.get(), 999));
        ASSERT_TRUE(test_support::ClickOnScreen(state, CMacroStateDlg::IDC_PLAY));
        EXPECT_EQ(GetMacroLineDelayAPI(macro.get()), c.delay);
        state.Unregister();
    }
}

// A loaded line longer than 999 characters stays whole in the editor and in the saved file; the
// engine takes a line of 999 characters and refuses the longer one at play, which leaves the list
// and the file as they were.
TEST_F(TabScriptTest, LongLinesStayWholeUntilThePlayRefusesThem) {
    const std::string longest = "page.text=" + std::string(989, 'a');
    const std::string tooLong = "page.text=" + std::string(990, 'b');
    const std::string huge = "page.text=" + std::string(1500, 'c');
    ASSERT_EQ(longest.size(), 999u);
    WriteScript("long.scp", longest + "\r\n" + tooLong + "\r\n" + huge + "\r\n");
    Load("long.scp");
    EXPECT_EQ(Rows(), (std::vector<std::string>{longest, tooLong, huge}));
    tab->WriteScriptFile(Script("long-copy.scp"));
    EXPECT_EQ(ReadFile(Script("long-copy.scp")),
              longest + "\r\n" + tooLong + "\r\n" + huge + "\r\n");

    ReleasePlayTips();
    Click(CTabScript::IDC_PLAY);
    WaitForEnd();
    EXPECT_EQ(Applied(), std::vector<std::string>{longest});
    EXPECT_EQ(Rows(), (std::vector<std::string>{longest, tooLong, huge}))
        << "refused lines stay in the list";
    EXPECT_EQ(ReadFile(Script("long.scp")), longest + "\r\n" + tooLong + "\r\n" + huge + "\r\n");
    const std::vector<std::string> shown = sink.Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("Syntax error on script line number 2: <<page.text=bbb", 0), 0u);
    EXPECT_EQ(shown[1].rfind("Syntax error on script line number 3: <<page.text=ccc", 0), 0u);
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
