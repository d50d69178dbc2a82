#pragma once
// Captures the object model's warnings and fatal errors for the lifetime of the object, so that a
// test sees them and a fatal error does not end the test program.

#include "src/core/objmodel/RkReport.h"

#include <mutex>
#include <string>
#include <vector>

namespace sui::test {

class ReportCapture : public RkReportSink {
public:
    ReportCapture() { m_previous = SetReportSink(this); }
    ~ReportCapture() override { SetReportSink(m_previous); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    void OnWarning(const std::string& line) override {
        std::lock_guard guard(m_lock);
        m_warnings.push_back(line);
    }
    void OnFatal(const std::string& line) override {
        std::lock_guard guard(m_lock);
        m_fatals.push_back(line);
    }
    std::vector<std::string> Warnings() {
        std::lock_guard guard(m_lock);
        return m_warnings;
    }
    std::vector<std::string> Fatals() {
        std::lock_guard guard(m_lock);
        return m_fatals;
    }
    // Number of warnings whose reason contains `text`.
    int CountWarnings(const std::string& text) {
        std::lock_guard guard(m_lock);
        int count = 0;
        for (const std::string& line : m_warnings) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    void Clear() {
        std::lock_guard guard(m_lock);
        m_warnings.clear();
        m_fatals.clear();
    }

private:
    RkReportSink* m_previous = nullptr;
    std::mutex m_lock;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_fatals;
};

} // namespace sui::test
