#pragma once
// Fakes shared by the script engine tests: a message sink that keeps what it was shown, a data
// layer without a target, a script window that records notices, and a handler that records the
// lines it was given.

#include "src/script_values/MessageSink.h"
#include "src/script_values/ScriptWindow.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/VariableDictionary.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace macro_fakes {

class RecordingSink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view) override {
        std::lock_guard lock(m_lock);
        m_shown.emplace_back(text);
    }
    std::vector<std::string> Shown() const {
        std::lock_guard lock(m_lock);
        return m_shown;
    }

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_shown;
};

class FakeDataLayer final : public IScriptDataLayer {
public:
    bool IsLive() const override { return true; }
    std::int32_t GetLoggerState(int logger) override { return logger == 0 ? 17 : -1; }
    bool HasReportWriter() const override { return writer; }
    bool SaveReport(const ScriptReportRequest& request) override {
        std::lock_guard lock(m_lock);
        reports.push_back(request);
        return saveAnswer;
    }
    std::string ReportFailureReason() const override { return failureReason; }
    bool HasPrinter() const override { return printer; }
    bool PrintReport(std::int32_t connection, std::int32_t kind, std::int32_t first,
                     std::int32_t last) override {
        std::lock_guard lock(m_lock);
        printed.push_back({connection, 0, kind, first, last, ""});
        return true;
    }
    bool writer = true;
    bool printer = true;
    // What each save answers, and the reason a failed one gives.
    bool saveAnswer = true;
    std::string failureReason;
    std::vector<ScriptReportRequest> reports;
    std::vector<ScriptReportRequest> printed;

private:
    std::mutex m_lock;
};

class RecordingWindow final : public IScriptWindow {
public:
    bool IsWindow() const override { return true; }
    void SendNotice(std::int32_t value) override {
        std::lock_guard lock(m_lock);
        sent.push_back(value);
    }
    void PostNotice(std::int32_t value) override {
        std::lock_guard lock(m_lock);
        posted.push_back(value);
    }
    std::vector<std::int32_t> Posted() const {
        std::lock_guard lock(m_lock);
        return posted;
    }
    std::vector<std::int32_t> sent;
    std::vector<std::int32_t> posted;

private:
    mutable std::mutex m_lock;
};

// Lines given to RecordLine, in order.
inline std::vector<std::string>& RecordedLines() {
    static std::vector<std::string> lines;
    return lines;
}

inline std::uint8_t RecordLine(CFunctionCaller&, const std::string& line, const CVariableEntry&) {
    RecordedLines().push_back(line);
    return 1;
}

} // namespace macro_fakes
