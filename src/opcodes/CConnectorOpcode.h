#pragma once
// The connector activity family (opcode 18): which ports are in use. Read only; it leaves the
// status byte of a pushed message as it came, even when the right is refused.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/ConnectorRecords.h"

class CConnectorOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 18;
    static constexpr int kRight = 2;
    static constexpr const char* kName = "ConnectorOpcode";

    CConnectorOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetConnectorActivity(SessionHandle* s, CONNECTOR_ACTIVITY* dest, BYTE wait);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
