#include "src/opcodes/MeasurementRequestApi_Sonet.h"

#include "src/opcodes/FamilyCall.h"

namespace {

// CSonetOpcode, opcode 14.
constexpr auto SonetFamily = opcodes::NotBuiltRequest<14>;

} // namespace

// Sonet
BYTE SendToTargetEC1ConnectorConfigAPI(SessionHandle*, const EC1_CONNECTOR_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetSTM0ConnectorConfigAPI(SessionHandle*, const EC1_CONNECTOR_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetSTM1eConnectorConfigAPI(SessionHandle*, const EC1_CONNECTOR_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetSTS1SignalAnalyserConfigAPI(SessionHandle*, const EC1_SIGNAL_ANALYZER_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetSTM0SignalAnalyserConfigAPI(SessionHandle*, const EC1_SIGNAL_ANALYZER_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetSonetTxOverheadConfigAPI(SessionHandle*, const SONET_OVERHEAD_STRUCT*) {
    return SonetFamily();
}
BYTE SendToTargetSonetRxOverheadConfigAPI(SessionHandle*, const SONET_OVERHEAD_STRUCT*) {
    return SonetFamily();
}
BYTE SendToTargetSonetOverheadInjectAPI(SessionHandle*, const SONET_OVERHEAD_INJECT_STRUCT*) {
    return SonetFamily();
}
BYTE SendToTargetPatternConfigAPI(SessionHandle*, const SONET_PATTERN_GENERATOR_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetOHEngineConfigAPI(SessionHandle*, const SONET_OH_ENGINE_CONFIG_STRUCT*) {
    return SonetFamily();
}
BYTE SendToTargetAPSConfigAPI(SessionHandle*, const APS_CONFIG*) {
    return SonetFamily();
}
BYTE SendToTargetSonetSdhTCMInjectAPI(SessionHandle*, const SONET_SDH_TCM_INJECT*) {
    return SonetFamily();
}
BYTE GetFromTargetEC1ConnectorConfigAPI(SessionHandle*, EC1_CONNECTOR_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSTM0ConnectorConfigAPI(SessionHandle*, EC1_CONNECTOR_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSTM1eConnectorConfigAPI(SessionHandle*, EC1_CONNECTOR_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSTS1SignalAnalyserConfigAPI(SessionHandle*, EC1_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSTM0SignalAnalyserConfigAPI(SessionHandle*, EC1_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSonetAnalyserConfigAPI(SessionHandle*, SONET_ANALYSER_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSonetTxOverheadConfigAPI(SessionHandle*, SONET_OVERHEAD_STRUCT*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSonetRxOverheadConfigAPI(SessionHandle*, SONET_OVERHEAD_STRUCT*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetSonetOverheadInjectAPI(SessionHandle*, SONET_OVERHEAD_INJECT_STRUCT*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetPatternConfigAPI(SessionHandle*, SONET_PATTERN_GENERATOR_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetPatternAnalyserAPI(SessionHandle*, PATTERN_ANALYSER*, BYTE) {
    return SonetFamily();
}
BYTE ResetSonetResultsAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE ResetSonetSignalAnalyserResultsAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE ResetSonetSignalAnalyserResults2API(SessionHandle*) {
    return SonetFamily();
}
BYTE ResetSonetHistoryAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd22API(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd23API(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd24API(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd25API(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultEC1ConnectorConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultSTM0ConnectorConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultSTM1eConnectorConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultSonetTxOverheadConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultSonetRxOverheadConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultPatternConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd46API(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd47API(SessionHandle*) {
    return SonetFamily();
}
BYTE GetFromTargetOHEngineConfigAPI(SessionHandle*, SONET_OH_ENGINE_CONFIG_STRUCT*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetOHEngineStatsAPI(SessionHandle*, OH_ENGINE_STATS*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetAPSConfigAPI(SessionHandle*, APS_CONFIG*, BYTE) {
    return SonetFamily();
}
BYTE GetFromTargetAPSStatsAPI(SessionHandle*, APS_STATS*, BYTE) {
    return SonetFamily();
}
BYTE GetSonetSdhTCMStats(SessionHandle*, SONET_SDH_TCM_STATS*, BYTE) {
    return SonetFamily();
}
BYTE GetSonetSdhTCMInject(SessionHandle*, SONET_SDH_TCM_INJECT*, BYTE) {
    return SonetFamily();
}
BYTE RemoveOHCaptureAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE ClearOHCaptureAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd32API(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd33API(SessionHandle*) {
    return SonetFamily();
}
BYTE RestoreDefaultAPSConfigAPI(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd39API(SessionHandle*) {
    return SonetFamily();
}
BYTE TargetSonetCmd40API(SessionHandle*) {
    return SonetFamily();
}
