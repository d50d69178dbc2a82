#pragma once
// The test case and the resource ownership built from it. Owns the ownership table and its lock
// and, offline, the tests' clocks and the images a target derives from a new test case (signal
// masks, E4 defaults, the frequency-offset result let go).

#include "platform/base/Types.h"
#include "src/data/UdsOwnership.h"
#include "src/data/UdsRequests.h"
#include "src/data/UdsTypes.h"

#include <functional>
#include <memory>
#include <mutex>

namespace uds {

class RecordCache;
class WriteJournal;

class TestCaseService {
public:
    static constexpr DWORD kTestCaseSize = 98;
    // Byte offset of a test's type word in the test case.
    static constexpr DWORD TypeAt(int test) { return 4 + 17 * static_cast<DWORD>(test); }
    struct Needs {
        std::function<bool()> connected;
        std::function<BYTE(Request request, Call& call)> ask;
        std::function<void(Request request, BYTE status)> traceFailure;
        std::function<void(DWORD structId, void* record)> notify;
        std::function<int(const char* text, MessageStyle style)> showMessage;
        // 1 while a Smart Mode scan is selected.
        std::function<BYTE()> smartModeScan;
        // Hands a record to the update callback, as if the target had sent it.
        std::function<void(DWORD structId, void* record, DWORD length)> arrived;
    };
    TestCaseService(RecordCache& cache, const WriteJournal& journal, Needs needs);
    ~TestCaseService();
    TestCaseService(const TestCaseService&) = delete;
    TestCaseService& operator=(const TestCaseService&) = delete;

    void GetOwnership(ResourceOwnership& table) const;
    void ResetOwnership();
    void UpdateOwnership(DWORD newType, int test, DWORD oldType);
    // The test that analyses a DS3 without DS1 demultiplexing, -1 when none.
    int Ds3AnalysisTest() const;
    BYTE Set(const BYTE* record);
    BYTE Clear(BYTE* record);
    void DeriveE4Defaults();

private:
    BYTE Send(const BYTE* record, bool claiming);
    void DeriveSignalMasks(int test, DWORD type);
    // Offline: FREQ_OFFSET_RESULT stops following a test that no longer exists.
    void ReleaseFreqOffset(int test);

    RecordCache& m_cache;
    const WriteJournal& m_journal;
    Needs m_needs;
    mutable std::mutex m_lock; // the ownership table
    ResourceOwnership m_ownership{};
    int m_ds3AnalysisTest = -1;
};

} // namespace uds
