/*
 * Checks how a CMacro resolves script paths and plays scripts, through its own methods and through
 * the handle API. The play tests write a small script and play it against a dictionary of two
 * variables whose common handler notes the lines it gets; those lines are then compared, along
 * with message boxes and window notices. Loading comes before running, so a bad line is reported
 * before a good one has run. Play keeps its calling thread until it is over, so tests that
 * continue or stop it do so from a second thread.
 */
#include "src/macro/Macro.h"

#include "src/macro/MacroApi.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/Registration.h"
#include "tests/macro/MacroFakes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace macro_test {

using macro_fakes::RecordedLines;
using macro_fakes::RecordLine;

// Both rows name handler 1, the number that kBindings ties to RecordLine, so the two tables have
// to change together. The names have capitals while the scripts below write them in lower case, so
// the lookup must not depend on case.
constexpr PlainRow kRows[] = {
    {.slot = 7000, .name = "Good.One", .handler = 1},
    {.slot = 7001, .name = "Good.Two", .handler = 1},
};

void RegisterRows(RegistrationContext& context) {
    context.RegisterRows(kRows);
}

constexpr RegistrationStep kSteps[] = {{1, "RegisterRows", RegisterRows}};
constexpr HandlerBinding kBindings[] = {{1, RecordLine, "RecordLine"}};

std::shared_ptr<const CVariableDictionary> Dictionary() {
    static const auto dictionary =
        std::make_shared<const CVariableDictionary>(0, kSteps, kBindings);
    return dictionary;
}

TEST(MacroPathTest, ResolveScriptPath) {
    // "..\" takes one folder off, and at a drive root it changes nothing. A single leading
    // backslash restarts at the drive, or at the server of a "\\srv" path, whose share is then
    // dropped. A name with its own drive or server is kept as it is. With no folder given,
    // "a\b\x.scp" shrinks to "x.scp".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:\\scripts\\sub\\", "..\\lib\\x.scp", "C:\\scripts\\lib\\x.scp"},
        {"C:\\scripts\\sub\\", ".\\x.scp", "C:\\scripts\\sub\\x.scp"},
        {"C:\\scripts\\sub\\", "a\\b\\x.scp", "C:\\scripts\\sub\\a\\b\\x.scp"},
        {"C:\\scripts\\sub\\", "\\x.scp", "C:\\x.scp"},
        {"C:\\", "..\\x.scp", "C:\\x.scp"},
        {"C:\\scripts\\sub\\", "D:\\y.scp", "D:\\y.scp"},
        {"C:\\scripts\\sub\\", "\\\\srv\\y.scp", "\\\\srv\\y.scp"},
        {"C:\\scripts\\", "a\\\\b.scp", "C:\\scripts\\a\\\\b.scp"},
        {"\\\\srv\\share\\dir\\", "\\x.scp", "\\\\srv\\x.scp"},
        {"", "a\\b\\x.scp", "x.scp"},
        {"C:\\scripts", "x.scp", "C:\\scripts\\x.scp"},
        {"C:\\scripts\\sub\\", "", ""},
        {"C:\\a\\", "b.\\x.scp", "C:\\a\\x.scp"},
        // A host absolute name is never put under the folder: it stays whole, for the data
        // folder's check to refuse.
        {"C:\\scripts\\", "/etc/x.scp", "/etc/x.scp"},
        {"", "/tmp/x.scp", "/tmp/x.scp"},
    };
    for (const auto& [folder, name, expect] : cases) {
        EXPECT_EQ(CMacro::ResolveScriptPath(folder, name), expect) << folder << " + " << name;
    }
}

TEST(MacroPathTest, GetParentFolder) {
    // A closing backslash does not count as a level, so "C:\a\b\" and "C:\a\b" have the same
    // parent. A path with no folder above it gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\b\\", "C:\\a\\"}, {"C:\\a\\b", "C:\\a\\"}, {"C:\\", ""}, {"x", ""}, {"\\x", ""},
    };
    for (const auto& [path, parent] : cases) {
        EXPECT_EQ(CMacro::GetParentFolder(path), parent) << path;
    }
}

TEST(MacroPathTest, SetFileTakesTheFolderOfAFullName) {
    CMacro macro(nullptr, Dictionary(), nullptr);
    EXPECT_FALSE(macro.SetFile("", ""));
    EXPECT_TRUE(macro.SetFile("C:\\scripts\\main.scp", ""));
    EXPECT_EQ(macro.GetScriptFolder(), "C:\\scripts\\");
    EXPECT_EQ(macro.GetScriptPath(), "C:\\scripts\\main.scp");
    EXPECT_TRUE(macro.SetFile("sub.scp", "D:\\other\\"));
    EXPECT_EQ(macro.GetScriptPath(), "C:\\scripts\\sub.scp");
}

// A host path inside the data folder gives the script folder too: a sub-script named without a
// folder then resolves beside the calling script, inside the data folder.
TEST(MacroPathTest, SetFileTakesTheFolderOfAHostPathInTheDataFolder) {
    CMacro macro(nullptr, Dictionary(), nullptr);
    ScriptEnvironment environment;
    environment.dataRoot = "/home/op/data";
    // Set before SetFile, because the data root decides whether a host path yields a script
    // folder. The part below the root, Scripts, is carried over into the folder, while the script
    // path itself stays in its host form.
    macro.SetEnvironment(environment);
    EXPECT_TRUE(macro.SetFile("/home/op/data/Scripts/main.scp", ""));
    EXPECT_EQ(macro.GetScriptPath(), "/home/op/data/Scripts/main.scp");
    EXPECT_EQ(macro.GetScriptFolder(), "c:\\rudivuv\\data\\Scripts\\");
    const std::string sub = CMacro::ResolveScriptPath(macro.GetScriptFolder(), "sub.scp");
    EXPECT_EQ(sub, "c:\\rudivuv\\data\\Scripts\\sub.scp");
    // Outside the data folder no folder is taken.
    CMacro other(nullptr, Dictionary(), nullptr);
    other.SetEnvironment(environment);
    EXPECT_TRUE(other.SetFile("/tmp/elsewhere/main.scp", ""));
    EXPECT_EQ(other.GetScriptFolder(), "");
    EXPECT_EQ(other.GetScriptPath(), "/tmp/elsewhere/main.scp");
}

class MacroPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list of noted lines outlives a test, so lines left by the previous one would
        // otherwise be counted here.
        RecordedLines().clear();
        m_dir = std::filesystem::temp_directory_path() /
                ("sui_macro_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The temporary stream closes at the end of its statement, so the text is written out before a
    // play opens the file. A second call in the same test replaces the script.
    std::string Script(const std::string& text) {
        const std::string path = (m_dir / "s.scp").string();
        std::ofstream(path) << text;
        return path;
    }

    macro_fakes::RecordingSink sink;
    macro_fakes::FakeDataLayer data;
    macro_fakes::RecordingWindow window;
    std::filesystem::path m_dir;
};

// Two ways of having nothing to play. Without a path the play result is 0 and no box appears; a
// script with just a comment and an empty line gives a box and the result 1. Play itself returns 0
// both times.
TEST_F(MacroPlayTest, EmptyScriptAndEmptyPath) {
    CMacro macro(nullptr, Dictionary(), &sink);
    EXPECT_EQ(macro.Play(&data, &window, nullptr), 0);
    EXPECT_EQ(macro.GetPlayResult(), 0);
    EXPECT_TRUE(sink.Shown().empty());
    // The end notice is posted even though nothing was played, so a window waiting for it is not
    // left waiting.
    EXPECT_EQ(window.Posted(), std::vector<std::int32_t>{MACRO_NOTICE_PLAY_ENDED});

    macro.SetFile(Script("; nothing\n\n"), "");
    EXPECT_EQ(macro.Play(&data, nullptr, nullptr), 0);
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{"Macro Engine: Played Empty Script"});
    EXPECT_EQ(macro.GetPlayResult(), 1);
}

// A play that stops before it makes its player keeps the script folder: the next name set
// without a folder still resolves against it.
TEST_F(MacroPlayTest, APlayThatMadeNoPlayerKeepsTheScriptFolder) {
    CMacro macro(nullptr, Dictionary(), &sink);
    ASSERT_TRUE(macro.SetFile("C:\\scripts\\missing.scp", ""));
    EXPECT_EQ(macro.Play(&data, nullptr, nullptr), 0);
    EXPECT_EQ(macro.GetPlayResult(), 0);
    // A play that gets as far as running its lines leaves the folder empty instead, as the next
    // test checks at its end.
    EXPECT_EQ(macro.GetScriptFolder(), "C:\\scripts\\");
    ASSERT_TRUE(macro.SetFile("next.scp", ""));
    EXPECT_EQ(macro.GetScriptPath(), "C:\\scripts\\next.scp");
    // Without a data layer no player is made either.
    EXPECT_EQ(macro.Play(nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(macro.GetScriptFolder(), "C:\\scripts\\");
}

TEST_F(MacroPlayTest, ABadLineIsReportedWithItsNumberAndTheOthersRun) {
    CMacro macro(nullptr, Dictionary(), &sink);
    macro.SetFile(Script("; comment\n"
                         "good.one=1\n"
                         "  ;kept comment\n"
                         "bad.line=2\n"
                         "good.two=3\n"),
                  "");
    macro.SetLineDelay(-1);
    // Plays the part of the script tab, which lets every reported line go.
    std::atomic<bool> played{false};
    // Play holds the test's thread, so Continue has to come from another one. Repeating it every
    // millisecond means that no single call has to hit the right moment.
    std::thread continuer([&] {
        while (!played) {
            macro.Continue(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    macro.Play(&data, &window, nullptr);
    // Set before join, since the loop ends only on this flag and join would otherwise wait
    // forever.
    played = true;
    continuer.join();
    EXPECT_EQ(sink.Shown(),
              std::vector<std::string>{"Syntax error on script line number 4: <<bad.line=2>>"});
    // The upper 16 bits hold the line number and the lower ones the notice code. Comment lines
    // count too, which makes bad.line number 4. The error comes ahead of the start notice because
    // it is found while loading.
    EXPECT_EQ(window.sent, (std::vector<std::int32_t>{(4 << 16) | MACRO_NOTICE_SYNTAX_ERROR,
                                                      MACRO_NOTICE_RUN_STARTED}));
    EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"good.one=1", "good.two=3"}));
    // One bad line is enough for the result 0, although both good lines ran.
    EXPECT_EQ(macro.GetPlayResult(), 0);
    EXPECT_TRUE(macro.GetScriptFolder().empty());
}

// A line the translation refuses is told in an OK box with the line as translated, then the
// script window hears of it; loading goes on and the other lines run. No question is asked, so
// nothing the user answers (a Yes given by Return) can stop the play there.
TEST_F(MacroPlayTest, ASyntaxErrorAtLoadIsAnOkBoxAndTheLoadGoesOn) {
    std::mutex lock;
    // Boxes and window notices go into one list, which is what makes their order visible. The lock
    // covers each append from either side.
    std::vector<std::string> events;
    class Sink final : public IMessageSink {
    public:
        // A local class cannot use the local variables of the function around it, so the lock and
        // the list come in by reference.
        Sink(std::mutex& lock, std::vector<std::string>& events) : m_lock(lock), m_events(events) {}
        void Show(std::string_view text, std::string_view) override {
            std::lock_guard guard(m_lock);
            m_events.push_back("box " + std::string(text));
        }
        // Answers that the play should stop. If the load asked a question here instead of showing
        // a box, the entry in events and the missing good lines would both give it away.
        bool ShowFault(std::string_view text, std::string_view) override {
            std::lock_guard guard(m_lock);
            m_events.push_back("question " + std::string(text));
            return true; // "stop the play"
        }

    private:
        std::mutex& m_lock;
        std::vector<std::string>& m_events;
    } boxes(lock, events);
    class Window final : public IScriptWindow {
    public:
        Window(std::mutex& lock, std::vector<std::string>& events)
            : m_lock(lock), m_events(events) {}
        bool IsWindow() const override { return true; }
        void SendNotice(std::int32_t value) override {
            std::lock_guard guard(m_lock);
            // Other notices, such as the start of the run, are left out. Shifting by 16 bits
            // brings the line number back: (3 << 16) | code gives 3.
            if ((value & 0xFFFF) == MACRO_NOTICE_SYNTAX_ERROR) {
                m_events.push_back("notice " + std::to_string(value >> 16));
            }
        }
        void PostNotice(std::int32_t) override {}

    private:
        std::mutex& m_lock;
        std::vector<std::string>& m_events;
    } notices(lock, events);
    CMacro macro(nullptr, Dictionary(), &boxes);
    macro.SetFile(Script("; the lines\n"
                         "good.one=1\n"
                         "Bad.Line = 2\n"
                         "good.two=3\n"),
                  "");
    macro.SetLineDelay(-1);
    std::atomic<bool> played{false};
    std::thread continuer([&] {
        while (!played) {
            macro.Continue(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    macro.Play(&data, &notices, nullptr);
    played = true;
    continuer.join();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "box Syntax error on script line number 3: <<bad.line=2>>", "notice 3"}));
    EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"good.one=1", "good.two=3"}));
    EXPECT_EQ(macro.GetPlayResult(), 0);
}

// A line the translation refuses outright ends the loading: its box quotes the line as
// translated (lower case, no blanks), and no line of the script runs, the good one before it
// neither.
TEST_F(MacroPlayTest, ARefusedLineEndsTheLoadAndItsBoxQuotesTheTranslatedLine) {
    CMacro macro(nullptr, Dictionary(), &sink);
    macro.SetFile(Script("good.one=1\n"
                         "AdvancedFeature.RunTask.Synch.AdvancedFeature.RunTask.Asynch =@x\n"
                         "good.two=3\n"),
                  "");
    // No second thread calls Continue here, so the play has to come back by itself after the
    // refused line.
    macro.Play(&data, nullptr, nullptr);
    EXPECT_EQ(sink.Shown(),
              std::vector<std::string>{
                  "Syntax error on script line number 2: "
                  "<<advancedfeature.runtask.synch.advancedfeature.runtask.asynch=@x>> , "
                  "Playing of Macro Is Aborted"});
    EXPECT_TRUE(RecordedLines().empty());
    EXPECT_EQ(macro.GetPlayResult(), 0);
}

TEST_F(MacroPlayTest, ACallersStoreOutlivesThePlay) {
    CMacro macro(nullptr, Dictionary(), &sink);
    auto store = std::make_shared<CStringToStringDictionary>();
    macro.SetFile(Script("-define %a 1\ngood.one=%a\n"), "");
    // The test keeps its own shared_ptr, so the store can be read after the play. It holds the one
    // name %a, and the handler receives the line with %a already replaced by 1.
    macro.Play(&data, nullptr, store);
    EXPECT_EQ(store->GetCount(), 1);
    EXPECT_EQ(RecordedLines(), std::vector<std::string>{"good.one=1"});
}

TEST_F(MacroPlayTest, PlayLine) {
    CMacro macro(nullptr, Dictionary(), &sink);
    // A single line reaches the handler as typed, with its capitals and blanks. PlayLine returns 1
    // when the line ran, and 0 for an unknown name or a missing data layer, each with a message of
    // its own.
    EXPECT_EQ(macro.PlayLine("Good.One = 5", &data), 1);
    EXPECT_EQ(macro.PlayLine("nothing=5", &data), 0);
    EXPECT_EQ(macro.PlayLine("good.one=5", nullptr), 0);
    EXPECT_EQ(RecordedLines(), std::vector<std::string>{"Good.One = 5"});
    EXPECT_EQ(sink.Shown(), (std::vector<std::string>{
                                "The script line : <<nothing=5>> have a wrong syntax",
                                "Macro Player: Pointer to UpdateStruct is NULL or Invalid Playing "
                                "of macro is aborted"}));
}

TEST(MacroApiTest, NullHandlesAndIdleCalls) {
    macro_fakes::RecordingSink sink;
    SetMacroApiMessageSink(&sink);
    EXPECT_FALSE(StopMacroAPI(nullptr));
    EXPECT_EQ(PlayMacroAPI(nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(GetMacroStatusValueAPI(nullptr, 5, nullptr), 0);
    // The three calls with a null handle leave one box between them, not one each.
    EXPECT_EQ(sink.Shown(), std::vector<std::string>{"MacroAPI: Invalid handle Pointer"});

    MacroHandle handle = nullptr;
    // The object is handed out through the pointer and belongs to the test from here on, until
    // DeleteMacroAPI takes it back.
    ASSERT_TRUE(CreateMacroAPI(&handle, nullptr, Dictionary(), &sink));
    EXPECT_FALSE(StopMacroAPI(handle));
    EXPECT_FALSE(SetMacroLineDelayAPI(handle, -2));
    EXPECT_TRUE(SetMacroLineDelayAPI(handle, 200));
    EXPECT_EQ(GetMacroLineDelayAPI(handle), 200);
    // Before the first play the result is -1, which keeps it apart from the 0 or 1 a play leaves.
    // There is no variable store yet either, so reading it gives null and setting a variable
    // fails.
    EXPECT_EQ(GetMacroPlayResultAPI(handle), -1);
    EXPECT_EQ(GetMacroVariablesAPI(handle), nullptr);
    EXPECT_EQ(GetMacroStatusValueAPI(handle, 5, nullptr), -1);
    EXPECT_FALSE(SetMacroVariableAPI(handle, "%a", "1"));
    EXPECT_TRUE(DeleteMacroAPI(handle));
    SetMacroApiMessageSink(nullptr);
}

// Calls the controls from a second thread while 300 plays start and end. A stop can land at any
// point, so no particular lines are expected; what counts is that each play returns and no store
// is left behind.
TEST_F(MacroPlayTest, StopPauseContinueAndVariablesFromAnotherThread) {
    CMacro macro(nullptr, Dictionary(), &sink);
    const std::string path = Script("-define %a 1\ngood.one=%a\ngood.two=2\ngood.one=3\n");
    std::atomic<bool> done{false};
    std::thread other([&] {
        while (!done) {
            macro.Stop();
            // Followed by Continue in each round, so a play that was paused is released again.
            macro.Pause(0);
            macro.Continue(1);
            macro.SetLineDelay(0);
            // The returned pointer keeps the store alive while a name is read from it, even if the
            // play ends in the meantime. Between plays it can be null, hence the test.
            if (auto store = macro.GetMacroVariables()) {
                std::string name;
                store->GetNameAt(0, name);
            }
        }
    });
    for (int i = 0; i < 300; ++i) {
        macro.SetFile(path, "");
        macro.Play(&data, nullptr, nullptr);
    }
    // Set only after the last play has returned, because the other thread's Continue may be what
    // releases a paused play.
    done = true;
    other.join();
    EXPECT_EQ(macro.GetMacroVariables(), nullptr);
}

} // namespace macro_test
