#pragma once
// The test case family (opcode 13): what Test 1 and Test 2 are. The target answers a set with the
// test case now in force, which goes to the event callback like a pushed one.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/TestCaseRecords.h"

class CTestcaseOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 13;
    static constexpr int kRight = 9;
    static constexpr const char* kName = "TestcaseOpcode";
    // A set may have the target allocate or release power for the tests.
    static constexpr DWORD kSetExtraTimeoutMs = 20000;

    CTestcaseOpcode(void* owner, OpcodeEventCallback callback);

    BYTE SendToTargetTestCaseConfig(SessionHandle* s, const TEST_CASE_CONFIG* source);
    BYTE GetFromTargetTestCaseConfig(SessionHandle* s, TEST_CASE_CONFIG* dest, BYTE wait);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();

protected:
    // A record shorter than the host's reaches the callback with the missing bytes cleared.
    void CompleteEventRecord(const EventEntry& entry, BYTE* record) const override;
};
