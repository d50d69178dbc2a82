#pragma once
// The object model's two levels of internal failure. A fatal error is appended to
// "fatalerror.log" and ends the program; a warning is appended to "warning.log" and the caller
// goes on. Both files are opened by their bare names, so they live in the current directory.
//
// A test or fuzzer installs a sink instead: the lines then go to the sink only and a fatal error
// does not end the process, so every caller of ReportFatalError must cope with a return.

#include <string>

class RkReportSink {
public:
    virtual ~RkReportSink() = default;
    virtual void OnWarning(const std::string& line) = 0;
    virtual void OnFatal(const std::string& line) = 0;
};

// Installs the sink (null: back to the log files). Returns the previous one.
RkReportSink* SetReportSink(RkReportSink* sink);

// Exit status of the program after a fatal error.
inline constexpr int kFatalErrorExitCode = 1;

// `file` and `reason` may be null; only the low 16 bits of `line` are kept.
void ReportFatalError(const char* file, int line, const char* reason);
void ReportWarning(const char* file, int line, const char* reason);

// The line as written to the log, without the line end.
std::string FormatReportLine(bool fatal, const char* file, int line, const char* reason);

#define RK_FATAL(reason) ReportFatalError(__FILE__, __LINE__, (reason))
#define RK_WARNING(reason) ReportWarning(__FILE__, __LINE__, (reason))
