#include "src/opcodes/CAutoDetectionOpcode.h"

#include "src/link/COpcodeManager.h"

#include <cstdint>
#include <cstring>

namespace auto_detection_opcode {

using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;
using Status = CMeasurementOpcode::EventStatus;
using records::DescOf;
constexpr DWORD kCaller = CMeasurementOpcode::kCallerParameter;

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Command, nullptr, 0, kNone, 10, Wait::Always, 0, false, kCaller},
    {1, Shape::Command, nullptr, 0, kNone, 10, Wait::Always, 0, false, kCaller},
    {2, Shape::Command, nullptr, 0, kNone, 10, Wait::Always, 0, false, kCaller},
    {3, Shape::Command, nullptr, 0, kNone, 10, Wait::Always, 0, false, kCaller},
    {6, Shape::Get, &DescOf<AUTOMATIC_DETECTION_STATUS>(), 198, 4, 10, Wait::Flag},
    {7, Shape::Get, &DescOf<AUTOMATIC_DETECTION_RESULT>(), 203, 5, 10, Wait::Flag},
};

const CMeasurementOpcode::EventEntry kEvents[] = {
    {4, &DescOf<AUTOMATIC_DETECTION_STATUS>(), 198, Status::OneWhenTaken},
    {5, &DescOf<AUTOMATIC_DETECTION_RESULT>(), 203, Status::OneWhenTaken},
};

} // namespace auto_detection_opcode

std::span<const CMeasurementOpcode::CommandEntry> CAutoDetectionOpcode::Commands() {
    return auto_detection_opcode::kCommands;
}
std::span<const CMeasurementOpcode::EventEntry> CAutoDetectionOpcode::Events() {
    return auto_detection_opcode::kEvents;
}

CAutoDetectionOpcode::CAutoDetectionOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kHeadSize, kRight, auto_detection_opcode::kEvents, owner,
                         callback) {
    KeepStatusAsReceived();
}

BYTE CAutoDetectionOpcode::SendWithTest(SessionHandle* s, BYTE command, DWORD mode, BYTE test) {
    OpcodeHeader* request = NewRequest(command, mode, 0);
    if (request == nullptr) {
        return opstatus::kNoResponse;
    }
    BYTE* payload = OpcodePayload(request);
    payload[9] = test;
    SwapHead(payload);
    BYTE failure = opstatus::kNoResponse;
    OpcodeHeader* reply = COpcodeManager::Instance().SendAndWaitForResponse(s, request, kHeadSize,
                                                                            0, nullptr, &failure);
    if (reply == nullptr) {
        return failure;
    }
    const BYTE status = reply->status;
    ReleaseMessageBuffer(reply);
    return status;
}

BYTE CAutoDetectionOpcode::StartAutoDetection(SessionHandle* s, DWORD mode, DWORD, BYTE test) {
    return SendWithTest(s, 0, mode, test);
}
BYTE CAutoDetectionOpcode::StopAutoDetection(SessionHandle* s, DWORD mode, DWORD, BYTE test) {
    return SendWithTest(s, 1, mode, test);
}
BYTE CAutoDetectionOpcode::CancelAutoDetection(SessionHandle* s, DWORD mode, DWORD, BYTE test) {
    return SendWithTest(s, 2, mode, test);
}
BYTE CAutoDetectionOpcode::SynchronizeGenerator(SessionHandle* s, DWORD mode, DWORD, BYTE test) {
    return SendWithTest(s, 3, mode, test);
}
BYTE CAutoDetectionOpcode::GetFromTargetAutoDetectionStatus(SessionHandle* s,
                                                            AUTOMATIC_DETECTION_STATUS* dest,
                                                            BYTE wait) {
    return Run(s, Commands(), 6, dest, wait);
}
BYTE CAutoDetectionOpcode::GetFromTargetAutoDetectionResult(SessionHandle* s,
                                                            AUTOMATIC_DETECTION_RESULT* dest,
                                                            BYTE wait) {
    return Run(s, Commands(), 7, dest, wait);
}

BYTE CAutoDetectionOpcode::Push(SessionHandle* s, BYTE command, const records::RecordDesc& desc,
                                const void* record) {
    if (record == nullptr) {
        return 0;
    }
    OpcodeHeader* message = NewRequest(command, 0, desc.size);
    if (message == nullptr) {
        return 0;
    }
    BYTE* body = Body(message);
    std::memcpy(body, record, desc.size);
    records::StampRecord(desc, body);
    records::SwapRecord(desc, body, desc.size, records::Direction::ToWire);
    SwapHead(OpcodePayload(message));
    COpcodeManager& manager = COpcodeManager::Instance();
    const DWORD length = kHeadSize + desc.size;
    if (s == nullptr) {
        // Without a connection the message goes to every target.
        return manager.SendBroadcast(reinterpret_cast<void*>(std::uintptr_t{1}), message, length) !=
                       0
                   ? 1
                   : 0;
    }
    return manager.Send(s, message, length, false) == 1 ? 1 : 0;
}

BYTE CAutoDetectionOpcode::SendAutoDetectionStatus(SessionHandle* s,
                                                   const AUTOMATIC_DETECTION_STATUS* record) {
    return Push(s, 4, Desc<AUTOMATIC_DETECTION_STATUS>(), record);
}
BYTE CAutoDetectionOpcode::SendAutoDetectionResult(SessionHandle* s,
                                                   const AUTOMATIC_DETECTION_RESULT* record) {
    return Push(s, 5, Desc<AUTOMATIC_DETECTION_RESULT>(), record);
}
