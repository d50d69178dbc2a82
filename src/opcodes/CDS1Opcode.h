#pragma once
// The DS1 family (opcode 5): line interface, generator, analyser, signal analyser, and the
// facility data link's PRM and bit-oriented messages.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/Ds1Records.h"

class CDS1Opcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 5;
    static constexpr int kRight = 11;
    static constexpr const char* kName = "DS1Opcode";

    CDS1Opcode(void* owner, OpcodeEventCallback callback);

    BYTE GetDS1ConnectorConfig(SessionHandle* s, DS1_CONNECTOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS1ConnectorConfig(SessionHandle* s, const DS1_CONNECTOR_CONFIG* source);
    BYTE RestoreDefaultDS1ConnectorConfig(SessionHandle* s);
    BYTE GetDS1GeneratorConfig(SessionHandle* s, DS1_GENERATOR_CONFIG* dest, BYTE wait);
    BYTE SendToTargetDS1GeneratorConfig(SessionHandle* s, const DS1_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultDS1GeneratorConfig(SessionHandle* s);
    BYTE GetDS1AnalyserConfig(SessionHandle* s, DS1_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);
    BYTE GetFromTargetDS1SignalAnalyserConfig(SessionHandle* s, DS1_SIGNAL_ANALYZER_CONFIG* dest,
                                              BYTE wait);
    BYTE SendToTargetDS1SignalAnalyserConfig(SessionHandle* s,
                                             const DS1_SIGNAL_ANALYZER_CONFIG* source);
    BYTE SendToTargetSendPRMInfo(SessionHandle* s, const DS1_SEND_PRM_INFO* source);
    BYTE SendToTargetPRMSetting(SessionHandle* s, const DS1_PRM_CONFIG* source);
    BYTE SendToTargetLastBOMSent(SessionHandle* s, const DS1_BIT_ORIENTED_MESSAGE* source);
    BYTE RequestPRMInfo(SessionHandle* s);
    BYTE GetFromTargetPRMInfo(SessionHandle* s, PRM_INFO* dest, BYTE wait);
    BYTE GetFromTargetPRMSetting(SessionHandle* s, DS1_PRM_CONFIG* dest, BYTE wait);
    BYTE RequestLastBOMReceived(SessionHandle* s);
    BYTE GetFromTargetSendPRMInfo(SessionHandle* s, DS1_SEND_PRM_INFO* dest, BYTE wait);
    BYTE GetFromTargetLastBOMSent(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest, BYTE wait);
    BYTE GetFromTargetLastBOMReceived(SessionHandle* s, DS1_BIT_ORIENTED_MESSAGE* dest, BYTE wait);
    BYTE ResetSignalAnalyserResults(SessionHandle* s);
    BYTE RestoreDefaultPRMConfig(SessionHandle* s);

    // Commands, for the simulator and the tests.
    enum : BYTE {
        kGetConnector = 0,
        kSetConnector = 1,
        kDefaultConnector = 2,
        kGetGenerator = 3,
        kSetGenerator = 4,
        kDefaultGenerator = 5,
        kGetAnalyser = 6,
        kResetResults = 8,
        kResetHistory = 9,
        kGetSignalAnalyser = 10,
        kSetSignalAnalyser = 11,
        kSetSendPrmInfo = 17,
        kSetPrmSetting = 18,
        kEventPrmInfo = 19,
        kEventPrmStatus = 20,
        kSetLastBomSent = 21,
        kEventLastBomReceived = 22,
        kRequestPrmInfo = 23,
        kGetPrmInfo = 24,
        kGetPrmSetting = 25,
        kRequestLastBomReceived = 26,
        kGetSendPrmInfo = 27,
        kGetLastBomSent = 28,
        kGetLastBomReceived = 29,
        kResetSignalAnalyser = 30,
        kDefaultPrmConfig = 31,
    };

    static std::span<const EventEntry> Events();
};
