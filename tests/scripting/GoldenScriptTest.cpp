// A recorded script played end to end on the program's own dictionary and data layer: by the
// headless player (sui-macroplay --journal) and by the script tab, each run's record writes are
// compared with a reviewed golden journal.

#include "src/scripting/TabScript.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroApi.h"
#include "src/macroplay/MacroPlayRunner.h"
#include "src/script_values/MessageSink.h"
#include "src/scripting/ScriptPages.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "tests/platform/ui/RecordingKeyboard.h"
#include "tests/scripting/ScriptTestSupport.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace golden_script_test {

// The folder comes from the build as a macro and holds both the recorded script and its golden
// journal.
const std::string kGoldenDir = SUI_SCRIPT_GOLDEN_DIR;

// The golden journal's write lines, with the readers' "|" between fields removed.
std::vector<std::string> GoldenWrites(const std::string& name) {
    // A file that cannot be opened yields no lines rather than an error; the count check in
    // ExpectJournal catches that.
    std::ifstream in(kGoldenDir + "/" + name);
    std::vector<std::string> writes;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("write|", 0) != 0) {
            continue;
        }
        // Moves past the third "|", where the written bytes begin. "write|Name|12|ab|cd" gives 14,
        // and the rest, "ab|cd", is joined to "abcd", so the result is "write|Name|12|abcd". Each
        // write line needs its three bars, since a failed find plus 1 wraps to 0.
        std::size_t bytes = 0;
        for (int bar = 0; bar < 3; ++bar) {
            bytes = line.find('|', bytes) + 1;
        }
        std::string pattern = line.substr(bytes);
        std::erase(pattern, '|');
        writes.push_back(line.substr(0, bytes) + pattern);
    }
    return writes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "." in the golden stands for any digit.
bool Matches(const std::string& golden, const std::string& actual) {
    // Equal lengths let one index serve both strings. A dot covers one hex digit, so a byte that
    // may vary takes two dots.
    if (golden.size() != actual.size()) {
        return false;
    }
    for (std::size_t i = 0; i < golden.size(); ++i) {
        if (golden[i] != '.' && golden[i] != actual[i]) {
            return false;
        }
    }
    return true;
}

void ExpectJournal(const std::vector<std::string>& actual) {
    const std::vector<std::string> golden = GoldenWrites("RoundTripScript.journal");
    // Without a fixed count, an empty golden and a run that wrote nothing would agree. The next
    // check must also stop the function, because the loop indexes both lists by the golden's size.
    ASSERT_EQ(golden.size(), 6u);
    ASSERT_EQ(actual.size(), golden.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < golden.size(); ++i) {
        EXPECT_TRUE(Matches(golden[i], actual[i]))
            << "write " << i + 1 << "\n  golden " << golden[i] << "\n  actual " << actual[i];
    }
}

// Builds the line in the same form as the joined golden lines, with two lower-case hex digits per
// byte and nothing between them. Id 12 with the bytes 0x0a and 0xff ends in "|12|0aff".
std::string JournalLine(std::string_view member, WORD structId, std::span<const BYTE> bytes) {
    std::string line = "write|" + std::string(member) + "|" + std::to_string(structId) + "|";
    for (BYTE b : bytes) {
        // Two digits and the closing zero; a byte never needs more than two.
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", b);
        line += digits;
    }
    return line;
}

class GoldenScriptTest : public sui::test::TempHomeTest {};

TEST_F(GoldenScriptTest, TheHeadlessPlayersJournalIsTheGoldens) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Should a folder with that name still exist, the copy below overwrites the script in it.
    const std::string root =
        std::filesystem::temp_directory_path() / ("golden-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::filesystem::copy_file(kGoldenDir + "/RoundTripScript.scp", root + "/round.scp",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string journal = root + "/journal.txt";
    const std::string script = root + "/round.scp";
    // The array points into the journal, root and script strings, so they must stay alive and
    // unchanged until the run ends. The count passed with it is 6 and includes the program name.
    const char* argv[] = {"sui-macroplay", "--journal",  journal.c_str(),
                          "--data-root",   root.c_str(), script.c_str()};
    std::ostringstream out;
    ASSERT_EQ(RunMacroPlay(6, argv, out), 0) << out.str();
    // These results are looked for in the player's printed output, whereas the record writes are
    // read from the journal file.
    for (const char* slot : {"(slot 46) -> 1", "(slot 34) -> 1", "(slot 5406) -> 1",
                             "(slot 5409) -> 1", "(slot 5115) -> 1"}) {
        EXPECT_NE(out.str().find(slot), std::string::npos) << slot << "\n" << out.str();
    }
    ExpectJournal(Lines(script_test_support::ReadFile(journal)));
    std::filesystem::remove_all(root);
}

// Collects the messages under a lock, since the tab plays on a thread of its own, and copies each
// text because a view may not outlive the call.
class Sink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view) override {
        std::lock_guard lock(m_lock);
        shown.emplace_back(text);
    }
    std::mutex m_lock;
    std::vector<std::string> shown;
};

// Drives the tab as a user would: load the script through the file dialog, switch off the tips,
// play, and wait for the end. The record writes are caught by an observer on the data layer
// instead of a journal file.
TEST_F(GoldenScriptTest, TheScriptTabsPlayWritesTheSameJournal) {
    ui::test::EnsureApp();
    ui::SetKeyboardBackend(std::make_shared<uitest::RecordingKeyboard>());
    SetDictionaryBuilder(&BuildScriptDictionary);
    Sink sink;
    auto macro = std::make_unique<CMacro>(nullptr, nullptr, &sink);
    CUpdateDataStruct data;
    // Done before the observer is attached, so that nothing written while setting the defaults can
    // count as a write of the script.
    data.InitRecordDefaults();
    std::mutex lock;
    std::vector<std::string> writes;
    // The observer holds references to the lock and the list, so it has to be detached before they
    // go away. It formats the bytes at once, because the span is just a view of them.
    data.SetWriteObserver([&](std::string_view member, WORD id, std::span<const BYTE> bytes) {
        std::lock_guard guard(lock);
        writes.push_back(JournalLine(member, id, bytes));
    });
    RegisterScriptPages();
    auto tab = std::make_unique<CTabScript>(nullptr, macro.get(), &data);
    tab->ShowWindow(SW_SHOW);
    std::filesystem::create_directories(CTabScript::ScriptsFolder());
    std::filesystem::copy_file(kGoldenDir + "/RoundTripScript.scp",
                               CTabScript::ScriptsFolder() + "round.scp",
                               std::filesystem::copy_options::overwrite_existing);
    // The answer has to be in place before the click on Load, because a modal dialog keeps control
    // until it is closed.
    ui::test::OnNextModal([](CDialog& dialog) {
        dialog.SetDlgItemText(CPopupFileDialog::IDC_NAME, "round.scp");
        ui::test::Click(dialog, CPopupFileDialog::IDC_OK);
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_LOAD));
    ASSERT_EQ(tab->RowCount(), 7);
    // Without the state dialog's Auto Pause the play runs through.
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_PLAY_TIPS));
    ASSERT_TRUE(test_support::ClickOnScreen(*tab, CTabScript::IDC_PLAY));
    // Waits for the play thread to be gone as well as for the playing state to end, so the list of
    // writes is complete. Pumping keeps the window's events served meanwhile.
    ASSERT_TRUE(
        ui::test::PumpUntil([&tab] { return !tab->IsPlaying() && !tab->HasPlayThread(); }, 20000));
    data.SetWriteObserver(nullptr);
    {
        // The inner block releases the lock before the tab is torn down.
        std::lock_guard guard(lock);
        ExpectJournal(writes);
    }
    EXPECT_EQ(tab->RowCount(), 7) << "no line was refused";
    // The tab goes first because it was given raw pointers to the macro and the data. The hooks
    // reset after it are set through free functions and would outlast this test, while the objects
    // used here are local to it.
    tab.reset();
    ui::SetControlObserver(nullptr);
    SetScriptRecordTarget(nullptr, nullptr);
    SetDictionaryBuilder(nullptr);
    ui::SetKeyboardBackend(nullptr);
    ui::test::ClearModalAnswers();
}

} // namespace golden_script_test
