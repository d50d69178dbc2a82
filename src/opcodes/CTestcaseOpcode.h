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

    // The record at `body` (wire order, `bytes` present), as the callback must see it: the bytes
    // from its size word up to the full size cleared, so an older record's names read empty.
    static void ClearBeyondSizeWord(BYTE* body, DWORD bytes);

protected:
    bool DeliverEvent(const EventContext& event, int& taken) override;
};
