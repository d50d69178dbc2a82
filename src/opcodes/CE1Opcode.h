#pragma once
// The E1 family (opcode 32): connector, generator, analyser and signal (power) analyser,
// in the numbering the international PDH families share.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"

class CE1Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 32;
    static constexpr int kRight = 19;
    static constexpr const char* kName = "E1Opcode";

    CE1Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetE1ConnectorConfig(SessionHandle* s, E1_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE1ConnectorConfig(SessionHandle* s, const E1_CONNECTOR_CONFIG* source);
    BYTE RestoreDefaultE1ConnectorConfig(SessionHandle* s);
    BYTE GetFromTargetE1GeneratorConfig(SessionHandle* s, E1_GENERATOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE1GeneratorConfig(SessionHandle* s, const E1_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultE1GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetE1AnalyserConfig(SessionHandle* s, E1_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);
    BYTE GetFromTargetE1SignalAnalyserConfig(SessionHandle* s, E1_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait);
    BYTE SendToTargetE1SignalAnalyserConfig(SessionHandle* s,
                                            const E1_SIGNAL_ANALYZER_CONFIG* source);
    BYTE RestoreDefaultSpareBits(SessionHandle* s);
    BYTE ResetSignalAnalyserResults(SessionHandle* s);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
