#pragma once
// The DS3 family (opcode 4): line interface, generator, analyser, signal analyser, and the
// far-end alarm and control channel.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Ds3Records.h"

class CDS3Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 4;
    static constexpr int kRight = 12;
    static constexpr const char* kName = "DS3Opcode";

    CDS3Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetDS3ConnectorConfig(SessionHandle* s, DS3_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS3ConnectorConfig(SessionHandle* s, const DS3_CONNECTOR_CONFIG* source);
    BYTE RestoreDefaultDS3ConnectorConfig(SessionHandle* s);
    BYTE GetFromTargetDS3GeneratorConfig(SessionHandle* s, DS3_GENERATOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS3GeneratorConfig(SessionHandle* s, const DS3_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultDS3GeneratorConfig(SessionHandle* s);
    BYTE GetFromTargetDS3AnalyserConfig(SessionHandle* s, DS3_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);
    BYTE GetFromTargetDS3SignalAnalyserConfig(SessionHandle* s, DS3_SIGNAL_ANALYZER_CONFIG* dest,
                                              BYTE wait);
    BYTE SendToTargetDS3SignalAnalyserConfig(SessionHandle* s,
                                             const DS3_SIGNAL_ANALYZER_CONFIG* source);
    BYTE GetFromTargetDS3FeacConfig(SessionHandle* s, DS3_FEAC_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS3FeacConfig(SessionHandle* s, const DS3_FEAC_CONFIG* source);
    BYTE ResetFeacResults(SessionHandle* s);
    BYTE ResetFeacHistory(SessionHandle* s);
    BYTE GetFromTargetDS3FeacResult(SessionHandle* s, DS3_FEAC_RESULT* dest, BYTE wait);
    BYTE ResetSignalAnalyserResults(SessionHandle* s);

    enum : BYTE {
        kGetConnector = 0,
        kSetConnector = 1,
        kDefaultConnector = 2,
        kGetGenerator = 3,
        kSetGenerator = 4,
        kDefaultGenerator = 5,
        kGetAnalyser = 6,
        kEventAnalyser = 7,
        kResetResults = 8,
        kResetHistory = 9,
        kGetSignalAnalyser = 10,
        kSetSignalAnalyser = 11,
        kGetFeacConfig = 12,
        kSetFeacConfig = 13,
        kEventFeacResult = 14,
        kResetFeacResults = 15,
        kResetFeacHistory = 16,
        kGetFeacResult = 22,
        kResetSignalAnalyser = 23,
    };

    static std::span<const EventEntry> Events();
    static std::span<const CommandEntry> Commands();
};
