#include "src/opcodes/CEPMSOpcode.h"

#include <cstring>

namespace epms_opcode {

using Status = CMeasurementOpcode::EventStatus;
using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using records::DescOf;
using KeyRange = CEPMSOpcode::KeyRange;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {7, &DescOf<SES_THRESHOLD_INFO>(), 180, Status::One},
    {8, &DescOf<PM_DATA>(), 179, Status::One},
};

const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<SIGNAL_TYPE_INFO>(), 0, kNone, 23, Wait::Always},
    {1, Shape::Get, &DescOf<SIGNAL_DESCR_INFO>(), 0, kNone, 50, Wait::Always},
    {2, Shape::Get, &DescOf<PM_DATA_STANDARD_INFO>(), 0, kNone, 46, Wait::Always},
    {3, Shape::Get, &DescOf<PM_DATA>(), 179, 8, 174, Wait::Flag},
    {4, Shape::Get, &DescOf<SES_THRESHOLD_INFO>(), 180, kNone, 50, Wait::Always},
    {5, Shape::Set, &DescOf<SES_THRESHOLD_INFO>(), 180, 7, 50, Wait::Always},
    {6, Shape::Command, nullptr, 0, kNone, 15, Wait::Always},
};

// The key word at 6, then the second key (10-17), or the signal description (10-36) and the
// standard word (37-40).
const KeyRange kTypeKeys[] = {{6, 10}};
const KeyRange kDescrKeys[] = {{6, 18}};
const KeyRange kStandardKeys[] = {{6, 37}};
const KeyRange kDataKeys[] = {{6, 41}};

// Command 6's body: size word 10, version 1, the key word.
constexpr DWORD kCommand6Size = 10;

} // namespace epms_opcode

std::span<const CMeasurementOpcode::EventEntry> CEPMSOpcode::Events() {
    return epms_opcode::kEvents;
}
std::span<const CMeasurementOpcode::CommandEntry> CEPMSOpcode::Commands() {
    return epms_opcode::kCommands;
}

std::span<const CEPMSOpcode::KeyRange> CEPMSOpcode::KeyFields(const records::RecordDesc& record) {
    if (&record == &Desc<SIGNAL_TYPE_INFO>()) {
        return epms_opcode::kTypeKeys;
    }
    if (&record == &Desc<SIGNAL_DESCR_INFO>()) {
        return epms_opcode::kDescrKeys;
    }
    if (&record == &Desc<PM_DATA_STANDARD_INFO>()) {
        return epms_opcode::kStandardKeys;
    }
    return epms_opcode::kDataKeys;
}

CEPMSOpcode::CEPMSOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, epms_opcode::kEvents, owner, callback) {}

BYTE CEPMSOpcode::Read(SessionHandle* s, BYTE command, const records::RecordDesc& desc,
                       void* record, BYTE wait) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    // The body is the record with its key fields only: every other byte, the size and version
    // words included, is 0.
    BYTE body[sizeof(PM_DATA)] = {};
    for (const KeyRange& range : KeyFields(desc)) {
        std::memcpy(body + range.from, static_cast<const BYTE*>(record) + range.from,
                    range.to - range.from);
    }
    records::SwapRecord(desc, body, desc.size, records::Direction::ToWire);
    return Get(s, command, desc, record, wait, 0, std::span<const BYTE>(body, desc.size));
}

BYTE CEPMSOpcode::GetFromTargetSignalTypeInfo(SessionHandle* s, SIGNAL_TYPE_INFO* record) {
    return Read(s, kGetSignalType, Desc<SIGNAL_TYPE_INFO>(), record, 1);
}
BYTE CEPMSOpcode::GetFromTargetSignalDescrInfo(SessionHandle* s, SIGNAL_DESCR_INFO* record) {
    return Read(s, kGetSignalDescr, Desc<SIGNAL_DESCR_INFO>(), record, 1);
}
BYTE CEPMSOpcode::GetFromTargetPMDataStandardInfo(SessionHandle* s, PM_DATA_STANDARD_INFO* record) {
    return Read(s, kGetStandard, Desc<PM_DATA_STANDARD_INFO>(), record, 1);
}
BYTE CEPMSOpcode::TargetEPMSCmd3(SessionHandle* s, PM_DATA* record, BYTE wait) {
    return Read(s, kGetPmData, Desc<PM_DATA>(), record, wait);
}
BYTE CEPMSOpcode::GetFromTargetSESThresholdInfo(SessionHandle* s, SES_THRESHOLD_INFO* record) {
    return Read(s, kGetSesThreshold, Desc<SES_THRESHOLD_INFO>(), record, 1);
}
BYTE CEPMSOpcode::SendToTargetSESThresholdInfo(SessionHandle* s, const SES_THRESHOLD_INFO* source) {
    return Set(s, kSetSesThreshold, Desc<SES_THRESHOLD_INFO>(), source);
}
BYTE CEPMSOpcode::TargetEPMSCmd6(SessionHandle* s, const void* record) {
    if (record == nullptr) {
        return opstatus::kNoResponse;
    }
    BYTE body[epms_opcode::kCommand6Size] = {};
    body[3] = epms_opcode::kCommand6Size;
    body[5] = 1;
    // The key word, reversed like every other multi-byte field.
    DWORD key = 0;
    std::memcpy(&key, static_cast<const BYTE*>(record) + 6, 4);
    for (int i = 0; i < 4; ++i) {
        body[6 + i] = static_cast<BYTE>(key >> (24 - 8 * i));
    }
    return Command(s, kCommand6, 0, body);
}
