// One program per data folder: the built program started twice on one $SUI_HOME (the second shows
// one message, writes nothing and ends; a killed first leaves no stale lock), the list of options
// alone and a refused command line (no lock, nothing written), and the headless tools, which wait
// their turn while the program runs.

#include "platform/base/Errors.h"
#include "platform/base/FolderLock.h"
#include "platform/base/Process.h"
#include "platform/base/RegistryStore.h"
#include "src/app/AppSettings.h"
#include "src/app/CmdLineDlg.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace one_program_per_folder_test {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry under `root` with its kind, bytes and modification time: what a run that writes
// nothing leaves exactly as it was.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    std::map<std::string, std::string> entries;
    std::error_code error;
    if (!fs::exists(root, error)) {
        return entries;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto stamp = entry.last_write_time().time_since_epoch().count();
        const std::string what =
            entry.is_directory() ? std::string("folder") : "file " + ReadAll(entry.path());
        entries[fs::relative(entry.path(), root).string()] = what + " @" + std::to_string(stamp);
    }
    return entries;
}

// True while a process holds the lock of `folder`. Read from the system's list of locks: a probe
// that took the lock itself, even for a moment, could make a program starting just then find its
// folder taken and end.
bool LockTaken(const std::string& folder) {
    struct stat info {};
    if (::stat((folder + "/sui.lock").c_str(), &info) != 0) {
        return false;
    }
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", ::major(info.st_dev), ::minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 4711 fe:00:1234 0 EOF"; a waiter's line has "->" after the
        // number.
        std::istringstream fields(line);
        std::string number;
        std::string kind;
        std::string advisory;
        std::string mode;
        std::string pid;
        std::string where;
        fields >> number >> kind >> advisory >> mode >> pid >> where;
        if (kind == "FLOCK" && where == file) {
            return true;
        }
    }
    return false;
}

// The texts of the message boxes a headless run pictured in `shots`, in order.
std::vector<std::string> BoxTexts(const std::string& shots) {
    std::vector<std::string> texts;
    for (int n = 1;; ++n) {
        const fs::path text = fs::path(shots) / ("messagebox-" + std::to_string(n) + ".txt");
        if (!fs::exists(text)) {
            return texts;
        }
        texts.push_back(ReadAll(text));
    }
}

// Sets (or, with nullopt, removes) an environment variable for the lifetime of the object: the
// programs started meanwhile inherit it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// Waits (bounded) for a started program to end; its exit status, -1 when it did not end.
int ExitOf(platform::Process& process) {
    int status = -1;
    const bool ended =
        sui::test::Eventually([&] { return process.Wait(0, status) == platform::kErrorSuccess; });
    if (!ended) {
        process.Terminate();
        return -1;
    }
    return status;
}

class OneProgramPerFolderTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path().string() + "/sui-shots-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_shots = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_shots, ignored);
    }
    // A folder of pictures of its own for one run, outside the data folder.
    std::string Shots(const std::string& name) const { return m_shots + "/" + name; }

    // Starts the program in demo mode on the test's home and waits until it holds the folder and
    // its window has shown (then it writes nothing more by itself).
    void StartFirst(platform::Process& process, const std::string& shots) {
        ScopedEnv pictures("SUI_SHOTS", shots);
        ASSERT_EQ(process.Start(SUI_EXE, {"-DEMO"}), platform::kErrorSuccess);
        ASSERT_TRUE(sui::test::Eventually([&] {
            std::error_code error;
            return LockTaken(m_home.Path()) && fs::exists(shots, error) &&
                   !fs::is_empty(shots, error);
        }));
    }

    std::string m_shots;
    ScopedEnv m_headless{"QT_QPA_PLATFORM", std::string("offscreen")};
};

TEST_F(OneProgramPerFolderTest, ASecondSuiOnTheSameFolderSaysSoOnceWritesNothingAndEnds) {
    platform::Process first;
    StartFirst(first, Shots("first"));
    const auto before = Snapshot(m_home.Path());
    ASSERT_TRUE(before.count("config/registry")) << "the first program made its settings";

    platform::Process second;
    {
        ScopedEnv pictures("SUI_SHOTS", Shots("second"));
        ScopedEnv trace("SUI_TRACE", std::string("1"));
        ASSERT_EQ(second.Start(SUI_EXE, {"-DEMO"}), platform::kErrorSuccess);
    }
    EXPECT_EQ(ExitOf(second), 1);
    EXPECT_EQ(BoxTexts(Shots("second")),
              std::vector<std::string>{"Another SUI uses the data folder " + m_home.Path() +
                                       ". This one ends without changing anything there."});
    EXPECT_TRUE(fs::exists(Shots("second") + "/messagebox-1.png"));
    EXPECT_EQ(Snapshot(m_home.Path()), before);

    // The first runs on, still holding the folder.
    int status = 0;
    EXPECT_EQ(first.Wait(0, status), platform::kErrorWaitTimeout);
    EXPECT_TRUE(LockTaken(m_home.Path()));
    // Killed, it leaves nothing stale: the next start has the folder.
    first.Terminate();
    EXPECT_FALSE(LockTaken(m_home.Path()));
    platform::Process third;
    StartFirst(third, Shots("third"));
    EXPECT_TRUE(BoxTexts(Shots("third")).empty());
    third.Terminate();
}

// A command line the program refuses ends it after its one message, with no lock taken and
// nothing made: neither $SUI_HOME nor, without it, the user's own folders.
TEST_F(OneProgramPerFolderTest, ARefusedCommandLineWritesNothing) {
    struct RefusedCase {
        std::vector<std::string> arguments;
        const char* message;
    };
    const RefusedCase cases[] = {
        {{"-NOSUCHOPTION"},
         "Invalid command line.The SUI must be started with a valid command line."},
        {{"-ANC"}, "Invalid command line.The SUI must be started with a valid command line."},
        {{"-IP", "300.1.2.3"}, "Invalid ip address specified on command line"},
        {{"-IP", "10.1.2.3", "-UDPPORT", "65536"},
         "Invalid command line.The SUI must be started with a valid command line."},
    };
    ScopedEnv trace("SUI_TRACE", std::string("1"));
    int run = 0;
    for (const auto& c : cases) {
        for (const bool withHome : {true, false}) {
            const std::string shots = Shots("refused-" + std::to_string(++run));
            const std::string fresh = m_home.Path() + "/run-" + std::to_string(run);
            ScopedEnv pictures("SUI_SHOTS", shots);
            ScopedEnv home("SUI_HOME", withHome ? std::optional(fresh) : std::nullopt);
            ScopedEnv user("HOME", fresh + "-user");
            ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
            ScopedEnv data("XDG_DATA_HOME", std::nullopt);
            ScopedEnv state("XDG_STATE_HOME", std::nullopt);
            ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
            platform::Process process;
            ASSERT_EQ(process.Start(SUI_EXE, c.arguments), platform::kErrorSuccess);
            EXPECT_EQ(ExitOf(process), 1) << c.arguments[0];
            EXPECT_EQ(BoxTexts(shots), std::vector<std::string>{c.message}) << c.arguments[0];
            EXPECT_FALSE(fs::exists(fresh)) << c.arguments[0];
            // The toolkit may keep caches of its own in the user's folders; the program's are
            // not made.
            for (const char* folder :
                 {"/.config/sui", "/.local/share/sui", "/.local/state/sui", "/.cache/sui"}) {
                EXPECT_FALSE(fs::exists(fresh + "-user" + folder)) << c.arguments[0] << folder;
            }
        }
    }
}

// sui-settings and sui-macroplay write where the program does: while it runs they write nothing,
// say why and end with their refusal status; once it has ended they do their work.
TEST_F(OneProgramPerFolderTest, TheHeadlessToolsWaitTheirTurn) {
    platform::Process program;
    StartFirst(program, Shots("program"));
    const std::string registry = m_home.Path() + "/config/registry";
    const std::string kept = ReadAll(registry);

    const char* tool[] = {"sui-settings", "NamingMode", "SDH"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunSettingsTool(3, tool, out, err), 1);
    EXPECT_EQ(err.str(), "sui-settings: another SUI uses the data folder " + m_home.Path() +
                             "; NamingMode was not written\n");
    EXPECT_EQ(ReadAll(registry), kept);

    const std::string script = m_home.Path() + "/data/Scripts/empty.scp";
    fs::create_directories(fs::path(script).parent_path());
    std::ofstream(script) << "; nothing to play\n";
    platform::Process play;
    ASSERT_EQ(play.Start(SUI_MACROPLAY_EXE, {script}), platform::kErrorSuccess);
    EXPECT_EQ(ExitOf(play), 5);

    program.Terminate();
    err.str({});
    EXPECT_EQ(app::RunSettingsTool(3, tool, out, err), 0) << err.str();
    ASSERT_EQ(play.Start(SUI_MACROPLAY_EXE, {script}), platform::kErrorSuccess);
    EXPECT_EQ(ExitOf(play), 0);
}

// At start-up, with the folder held, what careful writes of an earlier run cut short left goes: a
// recording whose script is missing is kept under a name Load takes and said once, a leftover
// beside a whole file is removed.
TEST_F(OneProgramPerFolderTest, TheStartTidiesWhatACrashLeftAndKeepsARecording) {
    const std::string scripts = m_home.Path() + "/data/Scripts";
    fs::create_directories(scripts);
    const std::string recording = scripts + "/.rec.scp.tmp-a1B2c3";
    const std::string beside = scripts + "/.old.scp.tmp-d4E5f6";
    std::ofstream(scripts + "/old.scp") << "page.text=0\r\n";
    for (const std::string& path : {recording, beside}) {
        std::ofstream(path) << "page.text=1\r\n";
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    const std::string shots = Shots("tidy");
    platform::Process program;
    struct Ender {
        platform::Process& process;
        ~Ender() { process.Terminate(); }
    } ender{program};
    {
        ScopedEnv pictures("SUI_SHOTS", shots);
        ASSERT_EQ(program.Start(SUI_EXE, {"-DEMO"}), platform::kErrorSuccess);
    }
    ASSERT_TRUE(sui::test::Eventually([&] { return !BoxTexts(shots).empty(); }));
    EXPECT_EQ(BoxTexts(shots),
              std::vector<std::string>{"A script that was being recorded or saved when the program "
                                       "last ended has been kept as " +
                                       scripts +
                                       "/rec.recovered.scp; Load on the Script tab "
                                       "opens it."});
    EXPECT_EQ(ReadAll(scripts + "/rec.recovered.scp"), "page.text=1\r\n");
    EXPECT_FALSE(fs::exists(recording));
    EXPECT_FALSE(fs::exists(beside));
    EXPECT_EQ(ReadAll(scripts + "/old.scp"), "page.text=0\r\n");
}

// A setting the tool cannot write names the system's reason (a full disk here), as every other
// file's failure does, and the registry stays as it was.
TEST_F(OneProgramPerFolderTest, TheSettingsToolNamesWhyASettingWasNotWritten) {
    const char* tool[] = {"sui-settings", "NamingMode", "SDH"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(app::RunSettingsTool(3, tool, out, err), 0) << err.str();
    const std::string registry = m_home.Path() + "/config/registry";
    const std::string kept = ReadAll(registry);
    const char* again[] = {"sui-settings", "NamingMode", "SONET"};
    err.str({});
    {
        sui::test::ScopedFileSizeLimit full(8);
        EXPECT_EQ(app::RunSettingsTool(3, again, out, err), 1);
    }
    EXPECT_EQ(err.str(), "sui-settings: NamingMode was not written: File too large\n");
    EXPECT_EQ(ReadAll(registry), kept);
}

// Where no lock can be had, the program says once that another program could overwrite the
// folder's settings and runs on; the headless tools write nothing and end with their refusal. What
// another program may be writing there meanwhile is left alone.
TEST_F(OneProgramPerFolderTest, AFolderWithoutALockIsToldOnceAndTheToolsRefuseIt) {
    // A folder in place of the lock file, which the program cannot remove.
    const std::string lockFile = m_home.Path() + "/sui.lock";
    fs::create_directories(lockFile + "/inside");
    const std::string cause = lockFile + " cannot be replaced: Is a directory";

    const char* tool[] = {"sui-settings", "NamingMode", "SDH"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunSettingsTool(3, tool, out, err), 1);
    EXPECT_EQ(err.str(), "sui-settings: the data folder " + m_home.Path() + " cannot be locked (" +
                             cause + "); NamingMode was not written\n");
    EXPECT_FALSE(fs::exists(m_home.Path() + "/config/registry"));

    const std::string script = m_home.Path() + "/data/Scripts/empty.scp";
    fs::create_directories(fs::path(script).parent_path());
    std::ofstream(script) << "; nothing to play\n";
    platform::Process play;
    ASSERT_EQ(play.Start(SUI_MACROPLAY_EXE, {script}), platform::kErrorSuccess);
    EXPECT_EQ(ExitOf(play), 5);

    // What another program on the unlocked folder may be writing now (a recording it holds in
    // its careful writer's hidden file, quiet for an hour) is no leftover of a crash: it stays.
    const std::string recording = m_home.Path() + "/data/Scripts/.rec.scp.tmp-a1B2c3";
    const std::string rewriting = m_home.Path() + "/data/Scripts/.empty.scp.tmp-d4E5f6";
    for (const std::string& path : {recording, rewriting}) {
        std::ofstream(path) << "page.text=1\r\n";
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    const std::string shots = Shots("unlocked");
    platform::Process program;
    // Ended by its own id whichever way the test leaves.
    struct Ender {
        platform::Process& process;
        ~Ender() { process.Terminate(); }
    } ender{program};
    {
        ScopedEnv pictures("SUI_SHOTS", shots);
        ASSERT_EQ(program.Start(SUI_EXE, {"-DEMO"}), platform::kErrorSuccess);
    }
    ASSERT_TRUE(sui::test::Eventually([&] { return !BoxTexts(shots).empty(); }));
    // Its main window shows after the message: the program runs on.
    ASSERT_TRUE(sui::test::Eventually([&] {
        std::error_code error;
        return std::distance(fs::directory_iterator(shots, error), fs::directory_iterator()) > 2;
    }));
    int status = 0;
    EXPECT_EQ(program.Wait(0, status), platform::kErrorWaitTimeout);
    EXPECT_EQ(BoxTexts(shots),
              std::vector<std::string>{"The data folder " + m_home.Path() + " cannot be locked (" +
                                       cause +
                                       "). Another program could overwrite the settings saved "
                                       "there while this one runs."});
    EXPECT_TRUE(fs::exists(recording));
    EXPECT_TRUE(fs::exists(rewriting));
    EXPECT_FALSE(fs::exists(m_home.Path() + "/data/Scripts/rec.recovered.scp"));
}

} // namespace one_program_per_folder_test
