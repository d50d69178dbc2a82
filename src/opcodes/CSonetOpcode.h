#pragma once
// The SONET/SDH family (opcode 14): overhead, overhead injection, analysis results, pattern
// generator and analyser, the electrical connectors and signal analysers, the overhead engine,
// APS and tandem connection monitoring, and the record-less commands.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/SonetRecords.h"

class CSonetOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 14;
    static constexpr int kRight = 18;
    static constexpr const char* kName = "SonetOpcode";
    // The parameter of the record-less commands that address no record.
    static constexpr DWORD kNoRecordParameter = 27;

    CSonetOpcode(void* owner, OpcodeEventCallback callback);

    // `structId`: 27 EC-1/STS-1, 194 STM-1e, 207 STM-0e.
    BYTE GetFromTargetConnectorConfig(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, DWORD structId,
                                      BYTE wait);
    BYTE SendToTargetConnectorConfig(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source,
                                     DWORD structId);
    BYTE RestoreDefaultConnectorConfig(SessionHandle* s, DWORD structId);
    BYTE GetFromTargetSonetTxOverheadConfig(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                            BYTE wait);
    BYTE SendToTargetSonetTxOverheadConfig(SessionHandle* s, const SONET_OVERHEAD_STRUCT* source);
    BYTE RestoreDefaultSonetTxOverheadConfig(SessionHandle* s);
    BYTE GetFromTargetSonetRxOverheadConfig(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                            BYTE wait);
    BYTE SendToTargetSonetRxOverheadConfig(SessionHandle* s, const SONET_OVERHEAD_STRUCT* source);
    BYTE RestoreDefaultSonetRxOverheadConfig(SessionHandle* s);
    BYTE GetFromTargetSonetAnalyserConfig(SessionHandle* s, SONET_ANALYSER_CONFIG* dest, BYTE wait);
    BYTE ResetResults(SessionHandle* s);
    BYTE ResetHistory(SessionHandle* s);
    // `structId`: 59 STS-1, 208 STM-0e.
    BYTE GetFromTargetSignalAnalyserConfig(SessionHandle* s, EC1_SIGNAL_ANALYZER_CONFIG* dest,
                                           DWORD structId, BYTE wait);
    BYTE SendToTargetSignalAnalyserConfig(SessionHandle* s,
                                          const EC1_SIGNAL_ANALYZER_CONFIG* source, DWORD structId);
    BYTE GetFromTargetSonetOverheadInject(SessionHandle* s, SONET_OVERHEAD_INJECT_STRUCT* dest,
                                          BYTE wait);
    BYTE SendToTargetSonetOverheadInject(SessionHandle* s,
                                         const SONET_OVERHEAD_INJECT_STRUCT* source);
    BYTE GetFromTargetPatternConfig(SessionHandle* s, SONET_PATTERN_GENERATOR_CONFIG* dest,
                                    BYTE wait);
    BYTE SendToTargetPatternConfig(SessionHandle* s, const SONET_PATTERN_GENERATOR_CONFIG* source);
    BYTE RestoreDefaultPatternConfig(SessionHandle* s);
    BYTE GetFromTargetPatternAnalyser(SessionHandle* s, PATTERN_ANALYSER* dest, BYTE wait);
    BYTE TargetSonetCmd22(SessionHandle* s);
    BYTE TargetSonetCmd23(SessionHandle* s);
    BYTE TargetSonetCmd24(SessionHandle* s);
    BYTE TargetSonetCmd25(SessionHandle* s);
    BYTE GetFromTargetOHEngineConfig(SessionHandle* s, SONET_OH_ENGINE_CONFIG_STRUCT* dest,
                                     BYTE wait);
    BYTE SendToTargetOHEngineConfig(SessionHandle* s, const SONET_OH_ENGINE_CONFIG_STRUCT* source);
    BYTE RemoveOHCapture(SessionHandle* s);
    BYTE ClearOHCapture(SessionHandle* s);
    BYTE GetFromTargetOHEngineStats(SessionHandle* s, OH_ENGINE_STATS* dest, BYTE wait);
    BYTE TargetSonetCmd32(SessionHandle* s);
    BYTE TargetSonetCmd33(SessionHandle* s);
    BYTE GetFromTargetAPSConfig(SessionHandle* s, APS_CONFIG* dest, BYTE wait);
    BYTE SendToTargetAPSConfig(SessionHandle* s, const APS_CONFIG* source);
    BYTE RestoreDefaultAPSConfig(SessionHandle* s);
    BYTE GetFromTargetAPSStats(SessionHandle* s, APS_STATS* dest, BYTE wait);
    BYTE TargetSonetCmd39(SessionHandle* s);
    BYTE TargetSonetCmd40(SessionHandle* s);
    BYTE ResetSignalAnalyserResults(SessionHandle* s, DWORD structId);
    // The TCM reads send the caller's record (its connection selector included) and take the
    // answer in its place.
    BYTE GetSonetSdhTCMStats(SessionHandle* s, SONET_SDH_TCM_STATS* record, BYTE wait);
    BYTE GetSonetSdhTCMInject(SessionHandle* s, SONET_SDH_TCM_INJECT* record, BYTE wait);
    BYTE SendToTargetSonetSdhTCMInject(SessionHandle* s, const SONET_SDH_TCM_INJECT* source);
    BYTE TargetSonetCmd46(SessionHandle* s);
    BYTE TargetSonetCmd47(SessionHandle* s);

    // The shared sender of the record-less commands; always waits.
    BYTE SendCommand(SessionHandle* s, BYTE command, DWORD parameter);

    enum : BYTE {
        kGetTcmStats = 42,
        kEventTcmStats = 43,
        kGetTcmInject = 44,
        kSetTcmInject = 45,
    };

    static std::span<const CommandEntry> Commands();
    static std::span<const EventEntry> Events();

protected:
    DWORD EventStructId(const EventContext& event, const BYTE* record) override;

private:
    template <typename T>
    BYTE GetWithOwnRecord(SessionHandle* s, BYTE command, T* record, BYTE wait);
};
