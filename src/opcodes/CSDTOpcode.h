#pragma once
// The service disruption time family (opcode 70): the measurement's settings and results, one
// pair per test. The head's parameter names the pair: 1 the second, any other value the first.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/SignalFunctionRecords.h"

class CSDTOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 70;
    static constexpr int kRight = 62;
    static constexpr const char* kName = "SDTOpcode";

    CSDTOpcode(void* owner, OpcodeEventCallback callback);
    // Without owner and callback: events reach no one.
    CSDTOpcode();

    BYTE SendToTargetSDTConfigStruct(SessionHandle* s, DWORD index,
                                     const SDT_CONFIG_STRUCT* source);
    // A waited read sends a record-sized body that carries no value; a read without waiting
    // sends the head alone.
    BYTE GetFromTargetSDTConfigStruct(SessionHandle* s, DWORD index, SDT_CONFIG_STRUCT* dest,
                                      BYTE wait);
    BYTE GetFromTargetSDTStatsStruct(SessionHandle* s, DWORD index, SDT_STATS_STRUCT* dest,
                                     BYTE wait);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();

protected:
    DWORD EventStructId(const EventContext& event, const BYTE* record) override;
};
