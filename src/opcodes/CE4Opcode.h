#pragma once
// The E4 family (opcode 63): connector, generator, analyser, signal (power) analyser and the
// E3-in-E4 multiplex. The 9-byte head carries 184 (generator) or 185 (analyser) where the
// request names that record; elsewhere its parameter is left unfilled (zero).

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"

class CE4Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 63;
    static constexpr int kRight = 55;
    static constexpr const char* kName = "E4Opcode";

    CE4Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetE4ConnectorConfig(SessionHandle* s, E4_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE4ConnectorConfig(SessionHandle* s, const E4_CONNECTOR_CONFIG* source);
    BYTE RestoreDefaultE4ConnectorConfig(SessionHandle* s);
    BYTE GetFromTargetGeneratorConfig(SessionHandle* s, E4_GENERATOR_CONFIG* dest, DWORD structId,
                                      BYTE wait);
    BYTE SendToTargetGeneratorConfig(SessionHandle* s, const E4_GENERATOR_CONFIG* source,
                                     DWORD structId);
    BYTE RestoreDefaultGeneratorConfig(SessionHandle* s, DWORD structId);
    BYTE GetFromTargetE4AnalyserConfig(SessionHandle* s, E4_ANALYSER_CONFIG* dest, DWORD structId,
                                       BYTE wait);
    BYTE ResetResults(SessionHandle* s, DWORD structId);
    BYTE ResetHistory(SessionHandle* s);
    BYTE GetFromTargetE4SignalAnalyserConfig(SessionHandle* s, E4_SIGNAL_ANALYSER_CONFIG* dest,
                                             BYTE wait);
    BYTE SendToTargetE4SignalAnalyserConfig(SessionHandle* s,
                                            const E4_SIGNAL_ANALYSER_CONFIG* source);
    BYTE RestoreDefaultSpareBits(SessionHandle* s);
    BYTE ResetSignalAnalyserResults(SessionHandle* s);
    BYTE GetFromTargetE34MuxConfig(SessionHandle* s, E34_MUX_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE34MuxConfig(SessionHandle* s, const E34_MUX_CONFIG* source);
    BYTE RestoreDefaultE34MuxConfig(SessionHandle* s);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
