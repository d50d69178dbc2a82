#pragma once
// Trace lines into a log file that is rotated when it grows too big: the current file, then up
// to `keepFiles` older ones named "<name>.1" (newest) .. "<name>.<keepFiles>".

#include "src/core/Trace.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

class RotatingFileTraceSink final : public TraceSink {
public:
    static constexpr const char* kFileName = "sui-trace.log";
    static constexpr std::uint64_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultKeepFiles = 3;

    // Creates the folder when needed; IsOpen tells whether the file could be opened.
    explicit RotatingFileTraceSink(std::filesystem::path folder,
                                   std::uint64_t maxBytes = kDefaultMaxBytes,
                                   int keepFiles = kDefaultKeepFiles);
    ~RotatingFileTraceSink() override;
    RotatingFileTraceSink(const RotatingFileTraceSink&) = delete;
    RotatingFileTraceSink& operator=(const RotatingFileTraceSink&) = delete;

    bool IsOpen() const;
    std::filesystem::path FilePath() const { return m_folder / kFileName; }

    // Writes the line and a line end; control characters become blanks so that a text that came
    // from outside cannot forge or break lines of the log.
    void Write(const char* line) override;

private:
    void OpenLocked();
    void RotateLocked();

    mutable std::mutex m_lock;
    std::filesystem::path m_folder;
    std::uint64_t m_maxBytes;
    int m_keepFiles;
    std::FILE* m_file = nullptr;
    std::uint64_t m_size = 0;
};

// The variable that switches tracing to a file on ("1", "on", "true", "yes"); off by default.
inline constexpr const char* kTraceEnvironmentVariable = "SUI_TRACE";

// True when the environment asks for tracing.
bool TraceRequestedByEnvironment();

// Installs a RotatingFileTraceSink in `folder`; false (nothing installed) when the file cannot be
// opened.
bool StartFileTrace(const std::filesystem::path& folder);

// At start-up: when the environment asks for tracing, traces go to the log folder of the paths
// service. True when tracing was switched on.
bool StartTraceFromEnvironment();
