#pragma once
// The E3 family (opcode 33): connector, generator, analyser and signal (power) analyser,
// in the numbering the international PDH families share.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"

class CE3Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 33;
    static constexpr int kRight = 20;
    static constexpr const char* kName = "E3Opcode";

    CE3Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetE3ConnectorConfig(SessionHandle* s, E3_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE3ConnectorConfig(SessionHandle* s, const E3_CONNECTOR_CONFIG* source);
    BYTE RestoreDefaultE3ConnectorConfig(SessionHandle* s);
    BYTE GetFromTargetE3GeneratorConfig(SessionHandle* s, E3_GENERATOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE3GeneratorConfig(SessionHandle* s, const E3_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultE3GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetE3AnalyserConfig(SessionHandle* s, E3_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);
    BYTE GetFromTargetE3SignalAnalyserConfig(SessionHandle* s, E3_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait);
    BYTE SendToTargetE3SignalAnalyserConfig(SessionHandle* s,
                                            const E3_SIGNAL_ANALYZER_CONFIG* source);
    BYTE RestoreDefaultSpareBits(SessionHandle* s);
    BYTE ResetSignalAnalyserResults(SessionHandle* s);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
