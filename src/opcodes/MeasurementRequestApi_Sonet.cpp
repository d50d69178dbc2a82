#include "src/opcodes/MeasurementRequestApi_Sonet.h"

#include "src/opcodes/CSonetOpcode.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_sonet {

template <typename Call> BYTE Sonet(Call call) {
    return opcodes::WithFamily<CSonetOpcode>(call);
}

} // namespace measurement_request_api_sonet

BYTE SendToTargetEC1ConnectorConfigAPI(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 27); });
}
BYTE SendToTargetSTM0ConnectorConfigAPI(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 207); });
}
BYTE SendToTargetSTM1eConnectorConfigAPI(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetConnectorConfig(s, source, 194); });
}
BYTE SendToTargetSTS1SignalAnalyserConfigAPI(SessionHandle* s,
                                             const EC1_SIGNAL_ANALYZER_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetSignalAnalyserConfig(s, source, 59); });
}
BYTE SendToTargetSTM0SignalAnalyserConfigAPI(SessionHandle* s,
                                             const EC1_SIGNAL_ANALYZER_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetSignalAnalyserConfig(s, source, 208); });
}
BYTE SendToTargetSonetTxOverheadConfigAPI(SessionHandle* s, const SONET_OVERHEAD_STRUCT* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetSonetTxOverheadConfig(s, source); });
}
BYTE SendToTargetSonetRxOverheadConfigAPI(SessionHandle* s, const SONET_OVERHEAD_STRUCT* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetSonetRxOverheadConfig(s, source); });
}
BYTE SendToTargetSonetOverheadInjectAPI(SessionHandle* s,
                                        const SONET_OVERHEAD_INJECT_STRUCT* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetSonetOverheadInject(s, source); });
}
BYTE SendToTargetPatternConfigAPI(SessionHandle* s, const SONET_PATTERN_GENERATOR_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetPatternConfig(s, source); });
}
BYTE SendToTargetOHEngineConfigAPI(SessionHandle* s, const SONET_OH_ENGINE_CONFIG_STRUCT* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetOHEngineConfig(s, source); });
}
BYTE SendToTargetAPSConfigAPI(SessionHandle* s, const APS_CONFIG* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetAPSConfig(s, source); });
}
BYTE SendToTargetSonetSdhTCMInjectAPI(SessionHandle* s, const SONET_SDH_TCM_INJECT* source) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.SendToTargetSonetSdhTCMInject(s, source); });
}
BYTE GetFromTargetEC1ConnectorConfigAPI(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 27, wait); });
}
BYTE GetFromTargetSTM0ConnectorConfigAPI(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 207, wait); });
}
BYTE GetFromTargetSTM1eConnectorConfigAPI(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetConnectorConfig(s, dest, 194, wait); });
}
BYTE GetFromTargetSTS1SignalAnalyserConfigAPI(SessionHandle* s, EC1_SIGNAL_ANALYZER_CONFIG* dest,
                                              BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetSignalAnalyserConfig(s, dest, 59, wait); });
}
BYTE GetFromTargetSTM0SignalAnalyserConfigAPI(SessionHandle* s, EC1_SIGNAL_ANALYZER_CONFIG* dest,
                                              BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetSignalAnalyserConfig(s, dest, 208, wait); });
}
BYTE GetFromTargetSonetAnalyserConfigAPI(SessionHandle* s, SONET_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetSonetAnalyserConfig(s, dest, wait); });
}
BYTE GetFromTargetSonetTxOverheadConfigAPI(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                           BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetSonetTxOverheadConfig(s, dest, wait); });
}
BYTE GetFromTargetSonetRxOverheadConfigAPI(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                           BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetSonetRxOverheadConfig(s, dest, wait); });
}
BYTE GetFromTargetSonetOverheadInjectAPI(SessionHandle* s, SONET_OVERHEAD_INJECT_STRUCT* dest,
                                         BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetSonetOverheadInject(s, dest, wait); });
}
BYTE GetFromTargetPatternConfigAPI(SessionHandle* s, SONET_PATTERN_GENERATOR_CONFIG* dest,
                                   BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetPatternConfig(s, dest, wait); });
}
BYTE GetFromTargetPatternAnalyserAPI(SessionHandle* s, PATTERN_ANALYSER* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetPatternAnalyser(s, dest, wait); });
}
BYTE ResetSonetResultsAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet([&](CSonetOpcode& f) { return f.ResetResults(s); });
}
BYTE ResetSonetSignalAnalyserResultsAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.ResetSignalAnalyserResults(s, 59); });
}
BYTE ResetSonetSignalAnalyserResults2API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.ResetSignalAnalyserResults(s, 208); });
}
BYTE ResetSonetHistoryAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet([&](CSonetOpcode& f) { return f.ResetHistory(s); });
}
BYTE TargetSonetCmd22API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd22(s); });
}
BYTE TargetSonetCmd23API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd23(s); });
}
BYTE TargetSonetCmd24API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd24(s); });
}
BYTE TargetSonetCmd25API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd25(s); });
}
BYTE RestoreDefaultEC1ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 27); });
}
BYTE RestoreDefaultSTM0ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 207); });
}
BYTE RestoreDefaultSTM1eConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultConnectorConfig(s, 194); });
}
BYTE RestoreDefaultSonetTxOverheadConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultSonetTxOverheadConfig(s); });
}
BYTE RestoreDefaultSonetRxOverheadConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultSonetRxOverheadConfig(s); });
}
BYTE RestoreDefaultPatternConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultPatternConfig(s); });
}
BYTE TargetSonetCmd46API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd46(s); });
}
BYTE TargetSonetCmd47API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd47(s); });
}
BYTE GetFromTargetOHEngineConfigAPI(SessionHandle* s, SONET_OH_ENGINE_CONFIG_STRUCT* dest,
                                    BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetOHEngineConfig(s, dest, wait); });
}
BYTE GetFromTargetOHEngineStatsAPI(SessionHandle* s, OH_ENGINE_STATS* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetOHEngineStats(s, dest, wait); });
}
BYTE GetFromTargetAPSConfigAPI(SessionHandle* s, APS_CONFIG* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetAPSConfig(s, dest, wait); });
}
BYTE GetFromTargetAPSStatsAPI(SessionHandle* s, APS_STATS* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetFromTargetAPSStats(s, dest, wait); });
}
BYTE GetSonetSdhTCMStats(SessionHandle* s, SONET_SDH_TCM_STATS* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetSonetSdhTCMStats(s, dest, wait); });
}
BYTE GetSonetSdhTCMInject(SessionHandle* s, SONET_SDH_TCM_INJECT* dest, BYTE wait) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.GetSonetSdhTCMInject(s, dest, wait); });
}
BYTE RemoveOHCaptureAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RemoveOHCapture(s); });
}
BYTE ClearOHCaptureAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.ClearOHCapture(s); });
}
BYTE TargetSonetCmd32API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd32(s); });
}
BYTE TargetSonetCmd33API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd33(s); });
}
BYTE RestoreDefaultAPSConfigAPI(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.RestoreDefaultAPSConfig(s); });
}
BYTE TargetSonetCmd39API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd39(s); });
}
BYTE TargetSonetCmd40API(SessionHandle* s) {
    return measurement_request_api_sonet::Sonet(
        [&](CSonetOpcode& f) { return f.TargetSonetCmd40(s); });
}
