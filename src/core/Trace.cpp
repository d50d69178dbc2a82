#include "src/core/Trace.h"

#include "platform/base/Clock.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace trace {

std::mutex g_sinkLock;
std::shared_ptr<TraceSink> g_sink;
// Read without the lock, so a trace with no sink installed takes no lock and formats nothing.
std::atomic<bool> g_sinkInstalled{false};

// A sink that traces (directly or through a callee) would recurse; such lines are dropped.
thread_local bool t_inTrace = false;

std::shared_ptr<TraceSink> CurrentSink() {
    if (!g_sinkInstalled.load(std::memory_order_acquire)) {
        return nullptr;
    }
    std::lock_guard guard(g_sinkLock);
    return g_sink;
}

__attribute__((format(printf, 2, 0))) void Emit(bool zeroFill, const char* format, va_list args) {
    if (t_inTrace) {
        return;
    }
    std::shared_ptr<TraceSink> sink = CurrentSink();
    if (!sink) {
        return;
    }
    t_inTrace = true;
    char line[kTraceLineSize];
    if (zeroFill) {
        std::memset(line, 0, sizeof line);
    }
    FormatTraceLine(line, platform::MachineTickCount(), format, args);
    sink->Write(line);
    t_inTrace = false;
}

} // namespace trace

std::shared_ptr<TraceSink> SetTraceSink(std::shared_ptr<TraceSink> sink) {
    std::lock_guard guard(trace::g_sinkLock);
    trace::g_sinkInstalled.store(sink != nullptr, std::memory_order_release);
    std::swap(trace::g_sink, sink);
    return sink;
}

std::size_t FormatTracePrefix(char* out, std::size_t size, std::uint32_t tickMs) {
    if (out == nullptr || size == 0) {
        return 0;
    }
    const unsigned days = tickMs / 86400000u;
    const unsigned hours = (tickMs / 1000u / 3600u) % 24u;
    const unsigned minutes = (tickMs / 1000u / 60u) % 60u;
    const unsigned seconds = (tickMs / 1000u) % 60u;
    const unsigned millis = tickMs % 1000u;
    const int n = std::snprintf(out, size, "[%u d %02u:%02u:%02u:%03u] :", days, hours, minutes,
                                seconds, millis);
    if (n < 0) {
        out[0] = '\0';
        return 0;
    }
    return static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size - 1;
}

std::size_t FormatTraceLine(char (&line)[kTraceLineSize], std::uint32_t tickMs, const char* format,
                            va_list args) {
    std::size_t used = FormatTracePrefix(line, sizeof line, tickMs);
    if (format == nullptr) {
        return used;
    }
    const int n = std::vsnprintf(line + used, sizeof line - used, format, args);
    if (n < 0) {
        line[used] = '\0';
        return used;
    }
    used += static_cast<std::size_t>(n);
    return used < sizeof line ? used : sizeof line - 1;
}

bool TraceMsg(const char* format, ...) {
    va_list args;
    va_start(args, format);
    trace::Emit(false, format, args);
    va_end(args);
    return true;
}

bool TraceMsgZeroFill(const char* format, ...) {
    va_list args;
    va_start(args, format);
    trace::Emit(true, format, args);
    va_end(args);
    return true;
}

bool TraceMsgLevel(int, const char* format, ...) {
    va_list args;
    va_start(args, format);
    trace::Emit(false, format, args);
    va_end(args);
    return true;
}
