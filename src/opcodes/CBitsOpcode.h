#pragma once
// The BITS timing-reference connector family (opcode 15). Its commands are numbered 0 get,
// 1 restore the default, 2 set; it pushes the record with event 2 and leaves the status byte of
// a pushed message as it came.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/ConnectorRecords.h"

class CBitsOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 15;
    static constexpr int kRight = 4;
    static constexpr const char* kName = "BitsOpcode";

    CBitsOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetBitsConnectorConfig(SessionHandle* s, BITS_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE RestoreDefaultBitsConnectorConfig(SessionHandle* s);
    BYTE SendToTargetBitsConnectorConfig(SessionHandle* s, const BITS_CONNECTOR_CONFIG* source);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
