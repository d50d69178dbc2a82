#include "src/opcodes/MeasurementRequestApi_Sonet.h"

#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_sonet {

// CSonetOpcode, opcode 14.
constexpr auto SonetFamily = opcodes::NotBuiltRequest<14>;

} // namespace measurement_request_api_sonet

// Sonet
BYTE SendToTargetEC1ConnectorConfigAPI(SessionHandle*, const EC1_CONNECTOR_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSTM0ConnectorConfigAPI(SessionHandle*, const EC1_CONNECTOR_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSTM1eConnectorConfigAPI(SessionHandle*, const EC1_CONNECTOR_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSTS1SignalAnalyserConfigAPI(SessionHandle*, const EC1_SIGNAL_ANALYZER_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSTM0SignalAnalyserConfigAPI(SessionHandle*, const EC1_SIGNAL_ANALYZER_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSonetTxOverheadConfigAPI(SessionHandle*, const SONET_OVERHEAD_STRUCT*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSonetRxOverheadConfigAPI(SessionHandle*, const SONET_OVERHEAD_STRUCT*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSonetOverheadInjectAPI(SessionHandle*, const SONET_OVERHEAD_INJECT_STRUCT*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetPatternConfigAPI(SessionHandle*, const SONET_PATTERN_GENERATOR_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetOHEngineConfigAPI(SessionHandle*, const SONET_OH_ENGINE_CONFIG_STRUCT*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetAPSConfigAPI(SessionHandle*, const APS_CONFIG*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE SendToTargetSonetSdhTCMInjectAPI(SessionHandle*, const SONET_SDH_TCM_INJECT*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetEC1ConnectorConfigAPI(SessionHandle*, EC1_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSTM0ConnectorConfigAPI(SessionHandle*, EC1_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSTM1eConnectorConfigAPI(SessionHandle*, EC1_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSTS1SignalAnalyserConfigAPI(SessionHandle*, EC1_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSTM0SignalAnalyserConfigAPI(SessionHandle*, EC1_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSonetAnalyserConfigAPI(SessionHandle*, SONET_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSonetTxOverheadConfigAPI(SessionHandle*, SONET_OVERHEAD_STRUCT*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSonetRxOverheadConfigAPI(SessionHandle*, SONET_OVERHEAD_STRUCT*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetSonetOverheadInjectAPI(SessionHandle*, SONET_OVERHEAD_INJECT_STRUCT*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetPatternConfigAPI(SessionHandle*, SONET_PATTERN_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetPatternAnalyserAPI(SessionHandle*, PATTERN_ANALYSER*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE ResetSonetResultsAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE ResetSonetSignalAnalyserResultsAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE ResetSonetSignalAnalyserResults2API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE ResetSonetHistoryAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd22API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd23API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd24API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd25API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultEC1ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultSTM0ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultSTM1eConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultSonetTxOverheadConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultSonetRxOverheadConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultPatternConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd46API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd47API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetOHEngineConfigAPI(SessionHandle*, SONET_OH_ENGINE_CONFIG_STRUCT*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetOHEngineStatsAPI(SessionHandle*, OH_ENGINE_STATS*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetAPSConfigAPI(SessionHandle*, APS_CONFIG*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetFromTargetAPSStatsAPI(SessionHandle*, APS_STATS*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetSonetSdhTCMStats(SessionHandle*, SONET_SDH_TCM_STATS*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE GetSonetSdhTCMInject(SessionHandle*, SONET_SDH_TCM_INJECT*, BYTE) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RemoveOHCaptureAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE ClearOHCaptureAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd32API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd33API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE RestoreDefaultAPSConfigAPI(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd39API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
BYTE TargetSonetCmd40API(SessionHandle*) {
    return measurement_request_api_sonet::SonetFamily();
}
