#include "src/core/objmodel/RkReport.h"

#include "platform/base/SafeFile.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace rk_report {

std::atomic<RkReportSink*> g_sink{nullptr};

// A bare name, so the log lies in the process's current directory. That folder may be anyone's
// (a shared one the program was started from): a name there that is a link is refused rather than
// followed to a file of the operator's, and a pipe with no reader is refused rather than waited
// on. A file that cannot be written is skipped. One line at a time, so that two threads reporting
// at once both find the first line's file in place.
void AppendLine(const char* fileName, const std::string& line) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    (void)platform::AppendFileSafely(fileName, line + "\n", -1, false);
}

} // namespace rk_report

RkReportSink* SetReportSink(RkReportSink* sink) {
    return rk_report::g_sink.exchange(sink);
}

std::string FormatReportLine(bool fatal, const char* file, int line, const char* reason) {
    std::string text = fatal ? "Fatal error at line: " : "Warning at line: ";
    text += std::to_string(static_cast<unsigned>(line) & 0xFFFFu);
    text += ",  in file: ";
    text += file != nullptr ? file : "not specify";
    text += ",  reason: ";
    text += reason != nullptr ? reason : "not specify";
    return text;
}

void ReportFatalError(const char* file, int line, const char* reason) {
    const std::string text = FormatReportLine(true, file, line, reason);
    if (RkReportSink* sink = rk_report::g_sink.load()) {
        sink->OnFatal(text);
        return;
    }
    rk_report::AppendLine("fatalerror.log", text);
    std::exit(kFatalErrorExitCode);
}

void ReportWarning(const char* file, int line, const char* reason) {
    const std::string text = FormatReportLine(false, file, line, reason);
    if (RkReportSink* sink = rk_report::g_sink.load()) {
        sink->OnWarning(text);
        return;
    }
    rk_report::AppendLine("warning.log", text);
}
