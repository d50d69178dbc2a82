#include "src/opcodes/CTestcaseOpcode.h"

#include <cstring>

namespace testcase_opcode {

using Shape = CMeasurementOpcode::Shape;
using records::DescOf;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {0, &DescOf<TEST_CASE_CONFIG>(), 38, CMeasurementOpcode::EventStatus::Zero},
};

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Set, &DescOf<TEST_CASE_CONFIG>(), 0, 38, 0, CTestcaseOpcode::kSetExtraTimeoutMs},
    {1, Shape::Get, &DescOf<TEST_CASE_CONFIG>(), 0, 38, 0},
};

} // namespace testcase_opcode

std::span<const CMeasurementOpcode::CommandEntry> CTestcaseOpcode::Commands() {
    return testcase_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CTestcaseOpcode::Events() {
    return testcase_opcode::kEvents;
}

CTestcaseOpcode::CTestcaseOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, testcase_opcode::kEvents, owner, callback) {}

BYTE CTestcaseOpcode::SendToTargetTestCaseConfig(SessionHandle* s, const TEST_CASE_CONFIG* source) {
    return Set(s, 0, Desc<TEST_CASE_CONFIG>(), source, 0, kSetExtraTimeoutMs,
               &testcase_opcode::kEvents[0]);
}

BYTE CTestcaseOpcode::GetFromTargetTestCaseConfig(SessionHandle* s, TEST_CASE_CONFIG* dest,
                                                  BYTE wait) {
    return Run(s, Commands(), 1, dest, wait);
}

void CTestcaseOpcode::CompleteEventRecord(const EventEntry& entry, BYTE* record) const {
    DWORD size = 0;
    std::memcpy(&size, record, sizeof size);
    const DWORD full = entry.record->size;
    if (size < full) {
        std::memset(record + size, 0, full - size);
    }
}
