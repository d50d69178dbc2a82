#pragma once
// What the optical SONET and SDH connector families share: one 20-byte layout for every rate,
// the rate's record named by its struct id in the 9-byte head's parameter; command 0 get, 1 set,
// 2 restore the default, and event 1.

#include "src/opcodes/MeasurementOpcode.h"

template <typename Record, DWORD OpcodeValue, int RightValue>
class COpticalConnectorFamily : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = OpcodeValue;
    static constexpr int kRight = RightValue;
    enum : BYTE { kGet = 0, kSet = 1, kRestore = 2, kEvent = 1 };

    static constexpr CommandEntry kCommands[] = {
        {kGet, Shape::Get, &records::DescOf<Record>(), kIdFromParameter, kEvent, kLongHead,
         WaitRule::Flag, 0, false, kCallerParameter},
        {kSet, Shape::Set, &records::DescOf<Record>(), kIdFromParameter, kEvent,
         kLongHead + sizeof(Record), WaitRule::Always, 0, false, kCallerParameter},
        {kRestore, Shape::Restore, &records::DescOf<Record>(), kIdFromParameter, kNoEvent,
         kLongHead, WaitRule::Always, 0, false, kCallerParameter},
    };
    static constexpr EventEntry kEvents[] = {
        {kEvent, &records::DescOf<Record>(), kIdFromParameter, EventStatus::Zero},
    };

    COpticalConnectorFamily(void* owner, OpcodeEventCallback callback)
        : CMeasurementOpcode(OpcodeValue, kLongHead, RightValue, kEvents, owner, callback) {}

    BYTE GetFromTargetConnectorConfig(SessionHandle* s, Record* dest, DWORD structId, BYTE wait) {
        return Run(s, kCommands, kGet, dest, wait, structId);
    }
    BYTE SendToTargetConnectorConfig(SessionHandle* s, const Record* source, DWORD structId) {
        return Run(s, kCommands, kSet, source, 1, structId);
    }
    BYTE RestoreDefaultConnectorConfig(SessionHandle* s, DWORD structId) {
        return Run(s, kCommands, kRestore, nullptr, 1, structId);
    }

    static std::span<const CommandEntry> Commands() { return kCommands; }
    static std::span<const EventEntry> Events() { return kEvents; }
};
