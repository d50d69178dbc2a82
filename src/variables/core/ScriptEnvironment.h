#pragma once
// Where a script's reach on the host ends. File names a script gives resolve inside the data root
// (the default data folder "c:\rudivuv\data\" and any "X:\" map to it); programs start only from
// the allow-list; time stamps come from the wall clock given here.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScriptEnvironment {
    // The folder script file names resolve in; empty: no file is reachable.
    std::string dataRoot;
    // Absolute paths of the programs RunTask may start; empty: RunTask is off.
    std::vector<std::string> allowedTasks;
    // The time of day for time stamps.
    std::chrono::system_clock::time_point (*wallClock)() = &std::chrono::system_clock::now;
};

// The host path of a script's file name inside `root`, or nothing when the name would leave it
// ("..", a UNC or host absolute path, a link that points out). "/" and "\" both separate.
std::optional<std::string> MapIntoDataRoot(const std::string& root, std::string_view name);

// True when `program` is an absolute path on the environment's allow-list.
bool IsAllowedTask(const ScriptEnvironment& environment, const std::string& program);
