#pragma once
// Starting another program. A program is named by its absolute path and gets its arguments as a
// vector: no shell ever sees them, so no text from outside can change what runs.

#include "platform/base/Types.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

class Process {
public:
    Process() = default;
    // A program still running is left to run; it is reaped once it ends.
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Starts `path` (which must be absolute) with `arguments` (not counting the program's own
    // name, which is the path). kErrorSuccess; kErrorInvalidParameter for a relative path or
    // a zero byte in a text; kErrorFileNotFound, kErrorAccessDenied when it cannot be run.
    DWORD Start(const std::string& path, const std::vector<std::string>& arguments);

    // Waits up to `timeoutMs` of the platform clock (kInfinite: for ever) for the program to end.
    // kErrorSuccess with its exit code (128 + the signal's number when a signal ended it),
    // kErrorWaitTimeout while it still runs, kErrorInvalidHandle when none was started.
    DWORD Wait(std::uint32_t timeoutMs, int& exitCode);

    // Ends a started program at once and reaps it; kErrorInvalidHandle when none runs.
    DWORD Terminate();

    bool IsStarted() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }

private:
    void Release();

    pid_t m_pid = -1;
    bool m_reaped = false;
    int m_exitCode = 0;
};

// The login name of the user the process runs as ("" when the system knows none).
std::string LoginName();

// Children get `name` as the process has it now (or without it, when it is not set), whatever the
// process sets it to later (a later call keeps the value of its own time): for a variable changed
// for this process alone (its session bus set aside), which must not reach the programs it starts.
// Called before the change, on the thread that starts programs or before any other runs.
void KeepVariableForChildren(const std::string& name);

// Starts a program that nobody waits for.
DWORD StartDetachedProcess(const std::string& path, const std::vector<std::string>& arguments);

} // namespace platform
