#pragma once
// The round-trip delay family (opcode 67): the measurement's configuration and results, one of
// each per test. Its reads send a record that names only the test's connection id.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"

class CRoundTripDelayOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 67;
    static constexpr int kRight = 59;
    static constexpr const char* kName = "RoundTripDelayOpcode";

    CRoundTripDelayOpcode(void* owner, OpcodeEventCallback callback);

    BYTE SendToTargetRoundTripDelayConfig(SessionHandle* s, ROUND_TRIP_DELAY_CONFIG record);
    // Both reads wait; the answer replaces the caller's record, whose connection id they send.
    BYTE GetFromTargetRoundTripDelayConfig(SessionHandle* s, ROUND_TRIP_DELAY_CONFIG* record);
    BYTE GetFromTargetRoundTripDelayAnalyzer(SessionHandle* s, ROUND_TRIP_DELAY_ANALYZER* record);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
