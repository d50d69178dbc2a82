#pragma once
// Collects the trace lines written while it lives (it is the installed trace sink meanwhile),
// then puts the previous sink back.

#include "src/core/Trace.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace test_support {

class TraceCapture {
public:
    TraceCapture() : m_previous(SetTraceSink(m_sink)) {}
    ~TraceCapture() { SetTraceSink(m_previous); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> Lines() const { return m_sink->Lines(); }

private:
    class Sink final : public TraceSink {
    public:
        void Write(const char* line) override {
            std::lock_guard guard(m_lock);
            m_lines.emplace_back(line);
        }
        std::vector<std::string> Lines() const {
            std::lock_guard guard(m_lock);
            return m_lines;
        }

    private:
        mutable std::mutex m_lock;
        std::vector<std::string> m_lines;
    };

    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
    std::shared_ptr<TraceSink> m_previous;
};

} // namespace test_support
