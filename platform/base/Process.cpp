/*
 * Starts child programs, waits for them, and reaps the ones nobody waits for. Process::Start and
 * StartDetachedProcess both go through Spawn, which checks the texts, builds the argument and
 * environment arrays and calls posix_spawn. A child then belongs either to one Process, which
 * reaps it in Wait, or to the shared orphan list, which ReapOrphans sweeps at the next start or
 * release. The orphan list and the list of kept variables are shared by the whole process, each
 * behind its own lock.
 */
#include "platform/base/Process.h"

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Sync.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace process {

// Children nobody waits for any more; reaped whenever a program is started or a Process ends,
// so none stays a zombie for long.
std::mutex& OrphanLock() {
    static std::mutex lock;
    return lock;
}

std::vector<pid_t>& Orphans() {
    static std::vector<pid_t> orphans;
    return orphans;
}

// Looks at each orphan once without blocking. waitpid answers the pid for a child that has ended
// and is now reaped, 0 for one still running, which stays on the list, and ECHILD for one that is
// no longer a child to wait for, which is dropped as well.
void ReapOrphans() {
    std::lock_guard guard(OrphanLock());
    auto& orphans = Orphans();
    orphans.erase(std::remove_if(orphans.begin(), orphans.end(),
                                 [](pid_t pid) {
                                     int status = 0;
                                     const pid_t done = ::waitpid(pid, &status, WNOHANG);
                                     return done == pid || (done < 0 && errno == ECHILD);
                                 }),
                  orphans.end());
}

// Takes the lock that ReapOrphans also takes, and std::mutex is not recursive, so the two are
// called one after the other and never one inside the other.
void AddOrphan(pid_t pid) {
    std::lock_guard guard(OrphanLock());
    Orphans().push_back(pid);
}

DWORD SpawnErrorToCode(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return kErrorFileNotFound;
    case EACCES:
    case EPERM:
    case ENOEXEC:
        return kErrorAccessDenied;
    case ENOMEM:
    case EAGAIN:
        return kErrorNotEnoughMemory;
    default:
        return kErrorInvalidParameter;
    }
}

// The texts reach the new program as C strings, which end at the first zero byte: "a\0b" would
// arrive as "a". Such a text is refused instead of being cut short.
bool HasZero(const std::string& text) {
    return text.find('\0') != std::string::npos;
}

// The variables children get as the process had them once ("NAME=value", or no value when it
// was not set).
struct KeptVariable {
    std::string name;
    std::optional<std::string> entry;
};

std::mutex& KeptLock() {
    static std::mutex lock;
    return lock;
}

std::vector<KeptVariable>& Kept() {
    static std::vector<KeptVariable> kept;
    return kept;
}

// The child's environment: the process's own, with each kept variable as it was kept.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> entries;
    std::lock_guard guard(KeptLock());
    const auto& kept = Kept();
    for (char** each = environ; each != nullptr && *each != nullptr; ++each) {
        const std::string_view entry(*each);
        // The byte after the name must be '=', so that a kept PATH replaces "PATH=/bin" but leaves
        // "PATHS=/x" alone.
        const bool replaced = std::any_of(kept.begin(), kept.end(), [&](const KeptVariable& k) {
            return entry.size() > k.name.size() && entry.substr(0, k.name.size()) == k.name &&
                   entry[k.name.size()] == '=';
        });
        if (!replaced) {
            entries.emplace_back(entry);
        }
    }
    for (const KeptVariable& k : kept) {
        // A variable that was not set when it was kept has no entry: the loop above dropped the
        // process's present one, and nothing takes its place.
        if (k.entry) {
            entries.push_back(*k.entry);
        }
    }
    return entries;
}

DWORD Spawn(const std::string& path, const std::vector<std::string>& arguments, pid_t& pid) {
    if (path.empty() || path.front() != '/' || HasZero(path) ||
        std::any_of(arguments.begin(), arguments.end(), HasZero)) {
        return kErrorInvalidParameter;
    }
    ReapOrphans();
    std::vector<char*> argv;
    // Two more than the arguments: the path as argv[0] and the null pointer that ends the array.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    // The child inherits no descriptor beyond the standard three.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // posix_spawn, not posix_spawnp: the path is used as given, never searched for.
    std::vector<std::string> environment = ChildEnvironment();
    // These pointers lead into the strings of `environment`, which must stay alive and unchanged
    // until posix_spawn has returned.
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    const int error =
        ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? kErrorSuccess : SpawnErrorToCode(error);
}

// Turns a waitpid status into one number, as shells do: exit(3) gives 3, an end by SIGKILL (9)
// gives 128 + 9 = 137.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

} // namespace process

Process::~Process() {
    Release();
}

Process::Process(Process&& other) noexcept
    : m_pid(other.m_pid), m_reaped(other.m_reaped), m_exitCode(other.m_exitCode) {
    // The pid has one owner. Without this the moved-from object's destructor would put a child on
    // the orphan list that the new owner still waits for.
    other.m_pid = -1;
}

Process& Process::operator=(Process&& other) noexcept {
    if (this != &other) {
        // The child held so far goes to the orphans before its pid is overwritten; otherwise
        // nothing would reap it.
        Release();
        m_pid = other.m_pid;
        m_reaped = other.m_reaped;
        m_exitCode = other.m_exitCode;
        other.m_pid = -1;
    }
    return *this;
}

void Process::Release() {
    // A reaped pid is not handed on, since the system may already have given the number to another
    // process.
    if (m_pid > 0 && !m_reaped) {
        process::AddOrphan(m_pid);
        process::ReapOrphans();
    }
    m_pid = -1;
    m_reaped = false;
}

DWORD Process::Terminate() {
    // For the same reason no signal is sent once the child is reaped.
    if (m_pid <= 0 || m_reaped) {
        return kErrorInvalidHandle;
    }
    ::kill(m_pid, SIGKILL);
    int exitCode = 0;
    // SIGKILL cannot be caught, so the wait needs no limit. The exit code stays in m_exitCode,
    // where a later Wait finds it.
    return Wait(kInfinite, exitCode);
}

DWORD Process::Start(const std::string& path, const std::vector<std::string>& arguments) {
    // Done before the start is tried, so after a failed Start the object holds no program, not the
    // previous one.
    Release();
    pid_t pid = -1;
    const DWORD status = process::Spawn(path, arguments, pid);
    if (status == kErrorSuccess) {
        m_pid = pid;
        m_reaped = false;
        m_exitCode = 0;
    }
    return status;
}

DWORD Process::Wait(std::uint32_t timeoutMs, int& exitCode) {
    if (m_pid <= 0) {
        return kErrorInvalidHandle;
    }
    Clock& clock = CurrentClock();
    const bool infinite = timeoutMs == kInfinite;
    std::optional<TimedWait> waiting;
    if (!infinite) {
        waiting.emplace(clock);
    }
    const std::uint64_t deadline = infinite ? 0 : clock.NowMs() + timeoutMs;
    // Looks at the child in short real-time slices, so that a test clock is followed too.
    constexpr std::chrono::milliseconds kSlice{2};
    // The child is looked at before the clock, so a timeout of 0 is a plain check and a program
    // that has just ended wins over the deadline. Once reaped, the loop is skipped and the stored
    // code is answered again.
    while (!m_reaped) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_reaped = true;
            m_exitCode = process::ExitCodeOf(status);
            break;
        }
        if (done < 0 && errno != EINTR) {
            return kErrorInvalidHandle;
        }
        if (!infinite) {
            const std::uint64_t now = clock.NowMs();
            if (now >= deadline) {
                return kErrorWaitTimeout;
            }
            // Sleeps for the slice or for what is left until the deadline, whichever is shorter.
            std::this_thread::sleep_for(
                std::min<std::chrono::nanoseconds>(kSlice, clock.RealWaitFor(deadline - now)));
        } else {
            std::this_thread::sleep_for(kSlice);
        }
    }
    exitCode = m_exitCode;
    return kErrorSuccess;
}

DWORD StartDetachedProcess(const std::string& path, const std::vector<std::string>& arguments) {
    pid_t pid = -1;
    const DWORD status = process::Spawn(path, arguments, pid);
    if (status == kErrorSuccess) {
        process::AddOrphan(pid);
    }
    return status;
}

void KeepVariableForChildren(const std::string& name) {
    std::lock_guard guard(process::KeptLock());
    auto& kept = process::Kept();
    const char* value = std::getenv(name.c_str());
    process::KeptVariable k{name, std::nullopt};
    if (value != nullptr) {
        k.entry = name + "=" + value;
    }
    // One entry for each name: a second call replaces the first, so ChildEnvironment never adds a
    // variable twice.
    for (process::KeptVariable& each : kept) {
        if (each.name == name) {
            each = std::move(k);
            return;
        }
    }
    kept.push_back(std::move(k));
}

std::string LoginName() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr) {
        // The name lies inside `buffer`, so it is copied into the returned string before the
        // buffer goes away.
        return found->pw_name;
    }
    return {};
}

} // namespace platform
