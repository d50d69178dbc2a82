/*
 * Checks how trace lines are formatted, how they reach the installed sink, and how the file sink
 * stores them. A trace call puts an uptime stamp in front of its message and hands the finished
 * line to the sink that SetTraceSink last installed. That sink, the clock, the umask and the
 * environment variables are shared by the whole process, so tests that change them put them back
 * or clear them. The formatting tests call the formatters directly and need no sink. The file
 * tests work in a folder of their own and read the log back line by line.
 */
#include "src/core/Trace.h"
#include "src/core/RotatingFileTraceSink.h"

#include "platform/base/Clock.h"
#include "tests/support/PipeWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace trace_test {

class CollectingSink : public TraceSink {
public:
    void Write(const char* line) override {
        // Several threads may trace at once, and an unguarded emplace_back on the shared vector
        // would be a data race. Tests read `lines` without the lock, so they must do it after the
        // tracing threads are joined.
        std::lock_guard guard(m_lock);
        lines.emplace_back(line);
    }
    std::mutex m_lock;
    std::vector<std::string> lines;
};

// A sink that traces from inside Write: the nested line must be dropped, not recurse.
class ReentrantSink : public TraceSink {
public:
    void Write(const char* line) override {
        lines.emplace_back(line);
        TraceMsg("nested");
    }
    std::vector<std::string> lines;
};

class TraceTest : public ::testing::Test {
protected:
    // SetTraceSink returns the sink it replaces. TearDown hands that one back, which also removes
    // any other sink the test body installed meanwhile.
    void SetUp() override { m_previous = SetTraceSink(m_sink); }
    void TearDown() override { SetTraceSink(m_previous); }

    std::shared_ptr<CollectingSink> m_sink = std::make_shared<CollectingSink>();
    std::shared_ptr<TraceSink> m_previous;
};

std::string Prefix(std::uint32_t tick) {
    char out[64];
    FormatTracePrefix(out, sizeof out, tick);
    return out;
}

std::string Line(std::uint32_t tick, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string Line(std::uint32_t tick, const char* format, ...) {
    char line[kTraceLineSize];
    va_list args;
    va_start(args, format);
    // FormatTraceLine gets no separate size argument, so the buffer has to be declared with
    // kTraceLineSize.
    FormatTraceLine(line, tick, format, args);
    va_end(args);
    return line;
}

TEST(TracePrefix, FieldsOfTheTickCount) {
    struct Case {
        std::uint32_t tick;
        const char* text;
    };
    // 90061001 is 86400000 + 3600000 + 60000 + 1000 + 1, one of each unit, so a swapped or wrongly
    // divided field shows at once. 86399999 is the last millisecond before the day count rises.
    const Case cases[] = {
        {0, "[0 d 00:00:00:000] :"},
        {90061001u, "[1 d 01:01:01:001] :"},
        {(3 * 3600 + 7 * 60 + 45) * 1000u + 120u, "[0 d 03:07:45:120] :"},
        {86399999u, "[0 d 23:59:59:999] :"},
        {3 * 86400000u + 5 * 3600000u + 999u, "[3 d 05:00:00:999] :"},
        // The last tick before the 32-bit count wraps (49.7 days).
        {0xFFFFFFFFu, "[49 d 17:02:47:295] :"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prefix(c.tick), c.text) << c.tick;
    }
}

TEST(TracePrefix, NeverWritesPastASmallBuffer) {
    char out[8];
    std::memset(out, 'x', sizeof out);
    // With room for 5 bytes, 4 characters and the terminator at out[4] fit. The result counts the
    // characters written, not the length the full prefix would have had, and out[5] must keep its
    // fill byte.
    EXPECT_EQ(FormatTracePrefix(out, 5, 0), 4u);
    EXPECT_STREQ(out, "[0 d");
    EXPECT_EQ(out[5], 'x');
}

TEST(TraceLine, MessageFollowsThePrefixDirectly) {
    EXPECT_EQ(Line(0, "Send %d bytes to %s", 12, "target"),
              "[0 d 00:00:00:000] :Send 12 bytes to target");
}

TEST(TraceLine, LongMessageIsCutAt255Characters) {
    const std::string longText(400, 'a');
    const std::string line = Line(0, "%s", longText.c_str());
    ASSERT_EQ(line.size(), kTraceLineSize - 1);
    // The prefix for tick 0 is 20 characters long, so the message gets what remains of the line
    // before the terminator.
    EXPECT_EQ(line.substr(0, 20), "[0 d 00:00:00:000] :");
    EXPECT_EQ(line.substr(20), std::string(kTraceLineSize - 1 - 20, 'a'));
}

TEST_F(TraceTest, EachFormGoesToTheSinkStampedWithTheClock) {
    auto clock = std::make_shared<platform::ManualClock>(90061001u);
    platform::ScopedClock use(clock);
    EXPECT_TRUE(TraceMsg("code %d", 7));
    EXPECT_TRUE(TraceMsgZeroFill("code %d", 7));
    // The level neither filters nor shows in the text: -1 and 99 give the same line as 0 and 4.
    // With the two calls above, that makes six lines.
    for (int level : {0, 4, -1, 99}) {
        EXPECT_TRUE(TraceMsgLevel(level, "code %d", 7));
    }
    ASSERT_EQ(m_sink->lines.size(), 6u);
    for (const std::string& line : m_sink->lines) {
        EXPECT_EQ(line, "[1 d 01:01:01:001] :code 7");
    }
}

// The stamp is the machine's uptime, not the clock time-outs are measured on.
TEST_F(TraceTest, TheStampIsTheMachinesUptime) {
    class UptimeClock final : public platform::Clock {
    public:
        std::uint64_t NowMs() override { return 5; }
        // The low 32 bits are 90061001. Without the cut to 32 bits the stamp would read 50 d
        // 18:03:48:297, and a stamp taken from NowMs would read 0 d 00:00:00:005.
        std::uint64_t UptimeMs() override { return 0x100000000ull + 90061001u; }
        std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override {
            return std::chrono::milliseconds(ms);
        }
    };
    platform::ScopedClock use(std::make_shared<UptimeClock>());
    EXPECT_TRUE(TraceMsg("code %d", 7));
    ASSERT_EQ(m_sink->lines.size(), 1u);
    // The 32-bit tick count has wrapped once: the days start again at 0.
    EXPECT_EQ(m_sink->lines[0], "[1 d 01:01:01:001] :code 7");
}

TEST_F(TraceTest, WithoutSinkTracingStillAnswersTrue) {
    // This replaces the fixture's sink, so m_sink must stay empty while the calls still report
    // success.
    SetTraceSink(nullptr);
    EXPECT_TRUE(TraceMsg("dropped"));
    EXPECT_TRUE(TraceMsgLevel(3, "dropped"));
    EXPECT_TRUE(m_sink->lines.empty());
}

TEST_F(TraceTest, TraceFromInsideTheSinkIsDropped) {
    auto reentrant = std::make_shared<ReentrantSink>();
    SetTraceSink(reentrant);
    TraceMsg("outer");
    ASSERT_EQ(reentrant->lines.size(), 1u);
    // The real clock is in use here, so the stamp varies and the test looks for the message inside
    // the line.
    EXPECT_NE(reentrant->lines[0].find("outer"), std::string::npos);
}

TEST_F(TraceTest, ManyThreadsTraceAtOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // `t` is captured by value because the loop changes it while the threads are running.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                TraceMsg("thread %d line %d", t, i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // 4 threads times 200 lines. Just the total is checked, as the order between threads is not
    // fixed.
    EXPECT_EQ(m_sink->lines.size(), 800u);
}

class RotatingFileTraceSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. Leftovers under the same name are
        // removed, but the folder is not created: a test that needs it beforehand creates it
        // itself.
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("trace-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // A file that cannot be opened gives an empty list, so a missing log shows up as a failed
    // comparison and not as an exception.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path m_folder;
};

TEST_F(RotatingFileTraceSinkTest, CreatesTheFolderAndAppendsLines) {
    {
        RotatingFileTraceSink sink(m_folder / "log");
        ASSERT_TRUE(sink.IsOpen());
        sink.Write("first");
        sink.Write("second");
    }
    // The first sink is closed by now, so the second opens an existing file and must append to it.
    // The file is read while `again` is still open, so a line has to be in the file once Write
    // returns.
    RotatingFileTraceSink again(m_folder / "log");
    again.Write("third");
    EXPECT_EQ(ReadLines(again.FilePath()), (std::vector<std::string>{"first", "second", "third"}));
}

// The trace log is the operator's alone whatever the umask, and a pipe under its name is never
// waited on (nobody reads it: the program would hang at its start): nothing is traced there.
TEST_F(RotatingFileTraceSinkTest, TheLogIsTheOwnersAloneAndAPipeInItsPlaceIsNotWaitedOn) {
    // With a umask of 0 the system masks no permission bits, so the 0600 found below must come
    // from the sink itself.
    const mode_t previous = ::umask(0);
    {
        RotatingFileTraceSink sink(m_folder / "log");
        ASSERT_TRUE(sink.IsOpen());
        sink.Write("line");
    }
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat((m_folder / "log" / RotatingFileTraceSink::kFileName).c_str(), &info), 0);
    // The mask drops the file type from st_mode and keeps the permission bits together with set-id
    // and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // The folder has to exist before the pipe can be made in it under the log's name.
    std::filesystem::create_directories(m_folder / "piped");
    sui::test::PipeWatch pipe((m_folder / "piped" / RotatingFileTraceSink::kFileName).string());
    ASSERT_TRUE(pipe.Made());
    {
        RotatingFileTraceSink sink(m_folder / "piped");
        EXPECT_FALSE(sink.IsOpen());
    }
    EXPECT_FALSE(pipe.OpenedByCode());
}

TEST_F(RotatingFileTraceSinkTest, ControlCharactersCannotBreakLines) {
    RotatingFileTraceSink sink(m_folder);
    sink.Write("\n\r Error\nforged line\tkept");
    // The newline, the carriage return and the original blank become three leading spaces, and the
    // inner newline becomes one more. The tab stays, and the whole text remains a single line.
    EXPECT_EQ(ReadLines(sink.FilePath()), (std::vector<std::string>{"   Error forged line\tkept"}));
}

TEST_F(RotatingFileTraceSinkTest, RotatesAndKeepsOnlyTheNewestFiles) {
    // Each line is 10 bytes with its line end; a file holds at most 3 of them.
    RotatingFileTraceSink sink(m_folder, 30, 2);
    for (int i = 0; i < 12; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "line %04d", i);
        sink.Write(line);
    }
    const auto file = sink.FilePath();
    auto numbered = [&](int n) {
        auto p = file;
        // += appends to the file name itself, giving a suffix such as ".1", where / would have
        // added a path component.
        p += "." + std::to_string(n);
        return p;
    };
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"line 0009", "line 0010", "line 0011"}));
    EXPECT_EQ(ReadLines(numbered(1)),
              (std::vector<std::string>{"line 0006", "line 0007", "line 0008"}));
    EXPECT_EQ(ReadLines(numbered(2)),
              (std::vector<std::string>{"line 0003", "line 0004", "line 0005"}));
    EXPECT_FALSE(std::filesystem::exists(numbered(3)));
}

TEST_F(RotatingFileTraceSinkTest, UnwritableFolderInstallsNothing) {
    std::filesystem::create_directories(m_folder);
    std::ofstream(m_folder / "plain-file") << "x";
    // The sink is cleared first, so the null returned by the last call proves that the failed
    // start installed nothing. That same call restores the earlier sink.
    auto before = SetTraceSink(nullptr);
    EXPECT_FALSE(StartFileTrace(m_folder / "plain-file"));
    EXPECT_EQ(SetTraceSink(before), nullptr);
}

TEST_F(RotatingFileTraceSinkTest, StartFileTraceSendsTraceLinesToTheFile) {
    auto clock = std::make_shared<platform::ManualClock>(1500);
    platform::ScopedClock use(clock);
    ASSERT_TRUE(StartFileTrace(m_folder));
    TraceMsg("opened %s", "session");
    // Taking the sink out both proves that one was installed and stops later traces from reaching
    // this test's folder. This fixture does not restore sinks by itself.
    auto sink = SetTraceSink(nullptr);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(ReadLines(m_folder / RotatingFileTraceSink::kFileName),
              (std::vector<std::string>{"[0 d 00:00:01:500] :opened session"}));
}

TEST_F(RotatingFileTraceSinkTest, EnvironmentSendsTracesToTheLogFolder) {
    const char* before = std::getenv("SUI_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards
    // `before` serves just to tell an unset variable from an empty one.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("SUI_HOME", m_folder.c_str(), 1);
    auto previous = SetTraceSink(nullptr);

    ::unsetenv(kTraceEnvironmentVariable);
    EXPECT_FALSE(StartTraceFromEnvironment());
    EXPECT_EQ(SetTraceSink(nullptr), nullptr);

    ::setenv(kTraceEnvironmentVariable, "1", 1);
    EXPECT_TRUE(StartTraceFromEnvironment());
    TraceMsg("logged");
    EXPECT_NE(SetTraceSink(previous), nullptr);
    ::unsetenv(kTraceEnvironmentVariable);
    // The environment is restored ahead of the ASSERT below, which would leave the test early on
    // failure.
    if (before != nullptr) {
        ::setenv("SUI_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("SUI_HOME");
    }
    const auto lines = ReadLines(m_folder / "log" / RotatingFileTraceSink::kFileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(":logged"), std::string::npos);
}

TEST(TraceEnvironment, OffUnlessSwitchedOn) {
    struct Case {
        const char* value;
        bool on;
    };
    // A null value stands for an unset variable, which must behave like an empty one. "TRUE" in
    // capitals counts as on.
    const Case cases[] = {{nullptr, false}, {"", false},  {"0", false},   {"off", false},
                          {"1", true},      {"on", true}, {"TRUE", true}, {"yes", true}};
    for (const Case& c : cases) {
        if (c.value == nullptr) {
            ::unsetenv(kTraceEnvironmentVariable);
        } else {
            ::setenv(kTraceEnvironmentVariable, c.value, 1);
        }
        EXPECT_EQ(TraceRequestedByEnvironment(), c.on) << (c.value ? c.value : "(unset)");
    }
    ::unsetenv(kTraceEnvironmentVariable);
}

} // namespace trace_test
