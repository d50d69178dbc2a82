/*
 * Checks starting programs, waiting for them and reading their exit codes, without a shell coming
 * in between. Most tests start a small system program through Process and wait for its end; the
 * refusal test goes through paths and arguments that must not start anything. The timeout test
 * replaces the platform clock with a manual one, so a wait of five seconds passes without real
 * time going by.
 */
#include "platform/base/Process.h"

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Sync.h"
#include "tests/support/ManualTime.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace process_test {

using namespace platform;
using ProcessHome = sui::test::TempHomeTest;

TEST(Process, ExitCodesComeBack) {
    struct Case {
        const char* path;
        std::vector<std::string> arguments;
        int exitCode;
    };
    // A program ended by a signal reports 128 plus the signal's number, as shells do: kill -9
    // gives 137.
    const Case cases[] = {
        {"/bin/true", {}, 0},
        {"/bin/false", {}, 1},
        {"/bin/sh", {"-c", "exit 3"}, 3},
        {"/bin/sh", {"-c", "kill -9 $$"}, 128 + 9},
    };
    for (const Case& c : cases) {
        Process p;
        ASSERT_EQ(p.Start(c.path, c.arguments), kErrorSuccess) << c.path;
        EXPECT_TRUE(p.IsStarted());
        int code = -1;
        EXPECT_EQ(p.Wait(kInfinite, code), kErrorSuccess);
        EXPECT_EQ(code, c.exitCode) << c.path;
        // Asking again answers the same.
        EXPECT_EQ(p.Wait(0, code), kErrorSuccess);
        EXPECT_EQ(code, c.exitCode);
    }
}

TEST_F(ProcessHome, ArgumentsReachTheProgramUntouched) {
    // Texts a shell would expand or split arrive as they are.
    const std::string out = m_home.Path() + "/args";
    const std::string injected = m_home.Path() + "/injected";
    // After -c and the script, sh takes the next argument as $0, here the output file, and the
    // rest as "$@". printf repeats its format for each of them, so three arguments give three
    // lines.
    const std::vector<std::string> arguments = {
        "-c",        "printf '%s\\n' \"$@\" > \"$0\"", out,
        "two words", "$(touch " + injected + ")",      "*;|&"};
    Process p;
    ASSERT_EQ(p.Start("/bin/sh", arguments), kErrorSuccess);
    int code = -1;
    ASSERT_EQ(p.Wait(kInfinite, code), kErrorSuccess);
    EXPECT_EQ(code, 0);
    std::ifstream in(out);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, "two words\n$(touch " + injected + ")\n*;|&\n");
    // Had anything expanded the $(touch ...) argument, this file would exist.
    EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST_F(ProcessHome, RefusesWhatCannotRun) {
    const std::string notExecutable = m_home.Path() + "/data.txt";
    // A new file gets no execute permission, so the start is denied in spite of the script line,
    // for root too.
    std::ofstream(notExecutable) << "#!/bin/sh\n";
    Process p;
    struct Case {
        std::string path;
        DWORD status;
    };
    // The length 11 keeps the NUL inside the text: 9 characters of "/bin/true", the NUL and the x.
    // Passed on as a C string it would end at the NUL and run /bin/true, so it has to be refused.
    const Case cases[] = {
        {"true", kErrorInvalidParameter},
        {"bin/true", kErrorInvalidParameter},
        {"", kErrorInvalidParameter},
        {std::string("/bin/true\0x", 11), kErrorInvalidParameter},
        {"/no/such/program", kErrorFileNotFound},
        {notExecutable, kErrorAccessDenied},
    };
    for (const Case& c : cases) {
        // The same object is used for all the cases: a refused start leaves it not started and
        // ready for another try.
        EXPECT_EQ(p.Start(c.path, {}), c.status) << c.path;
        EXPECT_FALSE(p.IsStarted());
    }
    EXPECT_EQ(p.Start("/bin/true", {std::string("a\0b", 3)}), kErrorInvalidParameter);
    int code = 0;
    EXPECT_EQ(p.Wait(0, code), kErrorInvalidHandle);
}

TEST(Process, WaitTimesOutOnThePlatformClock) {
    auto clock = std::make_shared<ManualClock>();
    ScopedClock use(clock);
    Process p;
    // Runs far longer than the test, which ends it.
    ASSERT_EQ(p.Start("/bin/sleep", {"30"}), kErrorSuccess);
    int code = 0;
    // A timeout of zero only asks, so it returns although nobody moves the clock.
    EXPECT_EQ(p.Wait(0, code), kErrorWaitTimeout);
    std::atomic<bool> done{false};
    std::atomic<std::uint64_t> waited{0};
    // The manual clock stands still unless this thread advances it, so the wait needs a thread of
    // its own.
    std::thread waiter([&] {
        const std::uint64_t start = clock->NowMs();
        int ignored = 0;
        EXPECT_EQ(p.Wait(5000, ignored), kErrorWaitTimeout);
        waited = clock->NowMs() - start;
        done = true;
    });
    sui::test::AdvanceUntil(
        *clock, [&] { return done.load(); }, 500);
    waiter.join();
    // The clock may be moved on before the waiter reads it again, so more than 5000 is allowed but
    // never less.
    EXPECT_GE(waited, 5000u);
    ::kill(p.Pid(), SIGKILL);
    // A wait that timed out leaves the process attached, so its end can still be collected here.
    EXPECT_EQ(p.Wait(kInfinite, code), kErrorSuccess);
    EXPECT_EQ(code, 128 + SIGKILL);
}

TEST(Process, DetachedProgramsRun) {
    EXPECT_EQ(StartDetachedProcess("/bin/true", {}), kErrorSuccess);
    EXPECT_EQ(StartDetachedProcess("relative", {}), kErrorInvalidParameter);
}

} // namespace process_test
