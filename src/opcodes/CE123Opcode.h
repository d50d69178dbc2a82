#pragma once
// The E1/E2/E3 multiplex family (opcode 34): the E1 under test inside the E3, the multiplex
// generator and analyser. It restores the default spare bits with command 10.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/IntlPdhRecords.h"

class CE123Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 34;
    static constexpr int kRight = 21;
    static constexpr const char* kName = "E123Opcode";

    CE123Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetE123MuxConfig(SessionHandle* s, E13MUX_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetE123MuxConfig(SessionHandle* s, const E13MUX_CONNECTOR_CONFIG* source);
    BYTE RestoreDefaultE123MuxConfig(SessionHandle* s);
    BYTE GetFromTargetE123GeneratorConfig(SessionHandle* s, E3_E13_GENERATOR_CONFIG* dest,
                                          BYTE wait);
    BYTE SendToTargetE123GeneratorConfig(SessionHandle* s, const E3_E13_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultE123GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetE123AnalyserConfig(SessionHandle* s, E123_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);
    BYTE RestoreDefaultSpareBits(SessionHandle* s);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
