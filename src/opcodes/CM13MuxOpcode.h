#pragma once
// The M13 multiplex family (opcode 10): the DS1 or E1 tributary under test inside the DS3 (two
// records of one layout, named in the 9-byte head's parameter), and the M13 generator and
// analyser.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/MuxRecords.h"

class CM13MuxOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 10;
    static constexpr int kRight = 13;
    static constexpr const char* kName = "M13MuxOpcode";

    CM13MuxOpcode(void* owner, OpcodeEventCallback callback);

    // `structId`: 36 DS1 in DS3, 189 E1 in DS3.
    BYTE GetFromTargetMuxConfig(SessionHandle* s, M13MUX_CONNECTOR_CONFIG* dest, DWORD structId,
                                BYTE wait);
    BYTE SendToTargetMuxConfig(SessionHandle* s, const M13MUX_CONNECTOR_CONFIG* source,
                               DWORD structId);
    BYTE RestoreDefaultMuxConfig(SessionHandle* s, DWORD structId);
    BYTE GetFromTargetM13GeneratorConfig(SessionHandle* s, DS3_M13_GENERATOR_CONFIG* dest,
                                         BYTE wait);
    BYTE SendToTargetM13GeneratorConfig(SessionHandle* s, const DS3_M13_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultM13GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetM13MuxAnalyserConfig(SessionHandle* s, M13_MUX_ANALYSER_CONFIG* dest,
                                           BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();
};
