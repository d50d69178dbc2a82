#pragma once
// Holds recorded lines back while the user walks through a test setup (from an interface button
// of the connection page), drops them on the setup's Cancel, and on its Finish writes the lines
// that choose the new test type first, then the held lines of pages that belong to a test.

#include "src/macro/MacroFile.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class IRecordPage;

class CMacroRecorder {
public:
    explicit CMacroRecorder(CMacroFile& owner);
    virtual ~CMacroRecorder() = default;
    CMacroRecorder(const CMacroRecorder&) = delete;
    CMacroRecorder& operator=(const CMacroRecorder&) = delete;

    // True when the click was the recorder's (cancel, apply or interface button): no line.
    bool RecordControl(IRecordPage* page, std::int32_t controlId);
    bool WriteRecordedLine(const std::string& line, std::int32_t pageHelpId);
    void Flush(int testIndex);
    void ClearHeldLines();
    // Compares the test case with the one read at the apply click, queues the lines that choose
    // the changed test type and flushes; nothing when no apply click is waiting.
    void CompleteTestCase();

    bool IsCollecting() const { return m_collecting; }
    bool IsTestCasePending() const { return m_testCasePending; }
    const std::vector<std::pair<std::string, std::int32_t>>& HeldLines() const {
        return m_heldLines;
    }

private:
    CMacroFile& m_owner;
    std::vector<std::pair<std::string, std::int32_t>> m_heldLines;
    std::vector<std::pair<std::string, std::int32_t>> m_testCaseLines;
    bool m_collecting = false;
    bool m_testCasePending = false;
    std::multimap<std::int32_t, std::int32_t> m_cancel;
    std::multimap<std::int32_t, std::int32_t> m_apply;
    std::multimap<std::int32_t, std::int32_t> m_collect;
    std::multimap<std::int32_t, std::int32_t> m_partner;
    RecordedTestCase m_old;
    RecordedTestCase m_new;
};
