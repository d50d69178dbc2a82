#pragma once
// Diagnostic trace lines: "[<days> d hh:mm:ss:mmm] :" uptime prefix, then the caller's message.
// A line goes to the installed sink, if any; with none installed a trace costs almost nothing.
// Callers never pass secrets (passwords, cipher keys): a trace may end up in a file.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <memory>

// A line holds at most 255 characters and the terminator; longer messages are cut.
inline constexpr std::size_t kTraceLineSize = 256;

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // One finished line, without line end. Called from any thread; a trace issued from inside
    // Write is dropped.
    virtual void Write(const char* line) = 0;
};

// Installs the sink that receives every line (null: lines are dropped). Returns the previous one.
std::shared_ptr<TraceSink> SetTraceSink(std::shared_ptr<TraceSink> sink);

// Each answers true; none can fail.
bool TraceMsg(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Clears the whole line buffer before formatting.
bool TraceMsgZeroFill(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The level is accepted for the callers' sake and changes nothing.
bool TraceMsgLevel(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The uptime prefix for a tick count in milliseconds; answers its length.
std::size_t FormatTracePrefix(char* out, std::size_t size, std::uint32_t tickMs);

// A whole line for a tick count; answers its length (at most kTraceLineSize - 1).
std::size_t FormatTraceLine(char (&line)[kTraceLineSize], std::uint32_t tickMs, const char* format,
                            va_list args) __attribute__((format(printf, 3, 0)));
