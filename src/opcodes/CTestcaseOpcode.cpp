#include "src/opcodes/CTestcaseOpcode.h"

#include "src/core/Trace.h"

#include <algorithm>
#include <cstring>

namespace testcase_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using records::DescOf;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {0, &DescOf<TEST_CASE_CONFIG>(), 38, CMeasurementOpcode::EventStatus::Zero},
};

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Set, &DescOf<TEST_CASE_CONFIG>(), 38, 0, 103, Wait::Always,
     CTestcaseOpcode::kSetExtraTimeoutMs},
    {1, Shape::Get, &DescOf<TEST_CASE_CONFIG>(), 38, 0, 5, Wait::Flag},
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

void CTestcaseOpcode::ClearBeyondSizeWord(BYTE* body, DWORD bytes) {
    if (bytes < 4) {
        return;
    }
    const DWORD size =
        (DWORD{body[0]} << 24) | (DWORD{body[1]} << 16) | (DWORD{body[2]} << 8) | body[3];
    const DWORD end = std::min<DWORD>(bytes, sizeof(TEST_CASE_CONFIG));
    if (size < end) {
        std::memset(body + size, 0, end - size);
    }
}

bool CTestcaseOpcode::DeliverEvent(const EventContext& event, int& taken) {
    DWORD bodyOffset = 0;
    std::memcpy(&bodyOffset, event.payload, sizeof bodyOffset);
    if (bodyOffset >= kShortHead && bodyOffset <= event.payloadBytes) {
        ClearBeyondSizeWord(event.payload + bodyOffset, event.payloadBytes - bodyOffset);
    }
    // Bytes that did not arrive are zeroed by the standard delivery.
    return CMeasurementOpcode::DeliverEvent(event, taken);
}

BYTE CTestcaseOpcode::SendToTargetTestCaseConfig(SessionHandle* s, const TEST_CASE_CONFIG* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    const records::RecordDesc& desc = Desc<TEST_CASE_CONFIG>();
    return Request(
        s, 0, 0, desc.size,
        [&](BYTE* body) {
            std::memcpy(body, source, desc.size);
            records::StampRecord(desc, body);
            records::SwapRecord(desc, body, desc.size, records::Direction::ToWire);
        },
        1, kSetExtraTimeoutMs,
        [&](BYTE* body, DWORD bytes) {
            // The answer is the test case in force: it goes to the callback like a pushed one.
            TEST_CASE_CONFIG inForce{};
            BYTE* record = reinterpret_cast<BYTE*>(&inForce);
            const DWORD present = std::min<DWORD>(bytes, desc.size);
            std::memcpy(record, body, present);
            ClearBeyondSizeWord(record, present);
            records::SwapRecord(desc, record, desc.size, records::Direction::ToHost);
            if (inForce.size > present) {
                TraceMsg("Opcode %u: test case answer of %u bytes states %u", OpcodeNumber(), bytes,
                         inForce.size);
            } else {
                Callback(s, 38, record);
            }
            return opstatus::kSuccess;
        });
}

BYTE CTestcaseOpcode::GetFromTargetTestCaseConfig(SessionHandle* s, TEST_CASE_CONFIG* dest,
                                                  BYTE wait) {
    return Run(s, Commands(), 1, dest, wait);
}
