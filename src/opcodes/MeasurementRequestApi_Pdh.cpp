#include "src/opcodes/MeasurementRequestApi_Pdh.h"

#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_pdh {

// CDS3Opcode, opcode 4.
constexpr auto DS3Family = opcodes::NotBuiltRequest<4>;
// CDS0Opcode, opcode 25.
constexpr auto DS0Family = opcodes::NotBuiltRequest<25>;
// CE0Opcode, opcode 42.
constexpr auto E0Family = opcodes::NotBuiltRequest<42>;
// CE1Opcode, opcode 32.
constexpr auto E1Family = opcodes::NotBuiltRequest<32>;
// CE3Opcode, opcode 33.
constexpr auto E3Family = opcodes::NotBuiltRequest<33>;
// CE4Opcode, opcode 63.
constexpr auto E4Family = opcodes::NotBuiltRequest<63>;
// CE123Opcode, opcode 34.
constexpr auto E123Family = opcodes::NotBuiltRequest<34>;

} // namespace measurement_request_api_pdh

// DS3
BYTE SendToTargetDS3GeneratorConfigAPI(SessionHandle*, const DS3_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE SendToTargetDS3ConnectorConfigAPI(SessionHandle*, const DS3_CONNECTOR_CONFIG*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE SendToTargetDS3SignalAnalyserConfigAPI(SessionHandle*, const DS3_SIGNAL_ANALYZER_CONFIG*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE SendToTargetDS3FeacConfigAPI(SessionHandle*, const DS3_FEAC_CONFIG*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE GetDS3ConnectorConfigAPI(SessionHandle*, DS3_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE RestoreDefaultDS3ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE GetFromTargetDS3GeneratorConfigAPI(SessionHandle*, DS3_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE RestoreDefaultDS3GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE GetFromTargetDS3AnalyserConfigAPI(SessionHandle*, DS3_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE GetFromTargetDS3FeacConfigAPI(SessionHandle*, DS3_FEAC_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE GetFromTargetDS3FeacResultAPI(SessionHandle*, DS3_FEAC_RESULT*, BYTE) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE GetFromTargetDS3SignalAnalyserConfigAPI(SessionHandle*, DS3_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE ResetDS3ResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE ResetDS3SignalAnalyserResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE ResetFeacResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE ResetFeacHistoryAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}
BYTE ResetDS3HistoryAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS3Family();
}

// DS0
BYTE SendToTargetDS0GeneratorConfigAPI(SessionHandle*, const DS0_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE SendToTargetDS0AnalyzerConfigAPI(SessionHandle*, const DS0_ANALYSER_CONFIG*) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE SendToTargetDS0TxSignalingAPI(SessionHandle*, const DS0_TX_SIGNALING*) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE GetFromTargetDS0GeneratorConfigAPI(SessionHandle*, DS0_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE GetFromTargetDS0AnalyzerConfigAPI(SessionHandle*, DS0_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE RestoreDefaultDS0GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE GetFromTargetDS0TxSignalingAPI(SessionHandle*, DS0_TX_SIGNALING*, BYTE) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE GetFromTargetDS0RxSignalingAPI(SessionHandle*, DS0_RX_SIGNALING*, BYTE) {
    return measurement_request_api_pdh::DS0Family();
}
BYTE GetFromTargetDS0RxDataAPI(SessionHandle*, DS0_RX_DATA*, BYTE) {
    return measurement_request_api_pdh::DS0Family();
}

// E0
BYTE SendToTargetE0GeneratorConfigAPI(SessionHandle*, const E0_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::E0Family();
}
BYTE SendToTargetE0AnalyzerConfigAPI(SessionHandle*, const E0_ANALYSER_CONFIG*) {
    return measurement_request_api_pdh::E0Family();
}
BYTE SendToTargetE0TxSignalingAPI(SessionHandle*, const E0_TX_SIGNALING*) {
    return measurement_request_api_pdh::E0Family();
}
BYTE GetFromTargetE0GeneratorConfigAPI(SessionHandle*, E0_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E0Family();
}
BYTE GetFromTargetE0AnalyzerConfigAPI(SessionHandle*, E0_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E0Family();
}
BYTE RestoreDefaultE0GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E0Family();
}
BYTE GetFromTargetE0TxSignalingAPI(SessionHandle*, E0_TX_SIGNALING*, BYTE) {
    return measurement_request_api_pdh::E0Family();
}
BYTE GetFromTargetE0RxSignalingAPI(SessionHandle*, E0_RX_SIGNALING*, BYTE) {
    return measurement_request_api_pdh::E0Family();
}
BYTE GetFromTargetE0RxDataAPI(SessionHandle*, E0_RX_DATA*, BYTE) {
    return measurement_request_api_pdh::E0Family();
}

// E1
BYTE SendToTargetE1GeneratorConfigAPI(SessionHandle*, const E1_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE SendToTargetE1SignalAnalyserConfigAPI(SessionHandle*, const E1_SIGNAL_ANALYZER_CONFIG*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE SendToTargetE1ConnectorConfigAPI(SessionHandle*, const E1_CONNECTOR_CONFIG*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE GetFromTargetE1ConnectorConfigAPI(SessionHandle*, E1_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E1Family();
}
BYTE RestoreDefaultE1ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE RestoreDefaultE1SpareBitsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE GetFromTargetE1GeneratorConfigAPI(SessionHandle*, E1_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E1Family();
}
BYTE RestoreDefaultE1GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE GetFromTargetE1AnalyserConfigAPI(SessionHandle*, E1_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E1Family();
}
BYTE GetFromTargetE1SignalAnalyserConfigAPI(SessionHandle*, E1_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E1Family();
}
BYTE ResetE1ResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE ResetE1SignalAnalyserResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E1Family();
}
BYTE ResetE1HistoryAPI(SessionHandle*) {
    return measurement_request_api_pdh::E1Family();
}

// E3
BYTE SendToTargetE3GeneratorConfigAPI(SessionHandle*, const E3_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE SendToTargetE3ConnectorConfigAPI(SessionHandle*, const E3_CONNECTOR_CONFIG*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE SendToTargetE3SignalAnalyserConfigAPI(SessionHandle*, const E3_SIGNAL_ANALYZER_CONFIG*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE GetFromTargetE3ConnectorConfigAPI(SessionHandle*, E3_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E3Family();
}
BYTE RestoreDefaultE3ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE RestoreDefaultE3SpareBitsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE GetFromTargetE3GeneratorConfigAPI(SessionHandle*, E3_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E3Family();
}
BYTE RestoreDefaultE3GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE GetFromTargetE3AnalyserConfigAPI(SessionHandle*, E3_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E3Family();
}
BYTE GetFromTargetE3SignalAnalyserConfigAPI(SessionHandle*, E3_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E3Family();
}
BYTE ResetE3ResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE ResetE3SignalAnalyserResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E3Family();
}
BYTE ResetE3HistoryAPI(SessionHandle*) {
    return measurement_request_api_pdh::E3Family();
}

// E4
BYTE SendToTargetE4GeneratorConfigAPI(SessionHandle*, const E4_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE SendToTargetE4ConnectorConfigAPI(SessionHandle*, const E4_CONNECTOR_CONFIG*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE SendToTargetE4SignalAnalyserConfigAPI(SessionHandle*, const E4_SIGNAL_ANALYSER_CONFIG*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE GetFromTargetE4ConnectorConfigAPI(SessionHandle*, E4_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E4Family();
}
BYTE RestoreDefaultE4ConnectorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE RestoreDefaultE4SpareBitsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE GetFromTargetE4GeneratorConfigAPI(SessionHandle*, E4_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E4Family();
}
BYTE RestoreDefaultE4GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE GetFromTargetE4AnalyserConfigAPI(SessionHandle*, E4_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E4Family();
}
BYTE GetFromTargetE4SignalAnalyserConfigAPI(SessionHandle*, E4_SIGNAL_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E4Family();
}
BYTE ResetE4ResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE ResetE4SignalAnalyserResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE ResetE4HistoryAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE GetFromTargetE34MuxConfigAPI(SessionHandle*, E34_MUX_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E4Family();
}
BYTE RestoreDefaultE34MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E4Family();
}
BYTE SendToTargetE34MuxConfigAPI(SessionHandle*, const E34_MUX_CONFIG*) {
    return measurement_request_api_pdh::E4Family();
}

// E123
BYTE SendToTargetE123GeneratorConfigAPI(SessionHandle*, const E3_E13_GENERATOR_CONFIG*) {
    return measurement_request_api_pdh::E123Family();
}
BYTE GetFromTargetE123MuxConfigAPI(SessionHandle*, E13MUX_CONNECTOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E123Family();
}
BYTE RestoreDefaultE123MuxConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E123Family();
}
BYTE SendToTargetE123MuxConfigAPI(SessionHandle*, const E13MUX_CONNECTOR_CONFIG*) {
    return measurement_request_api_pdh::E123Family();
}
BYTE GetFromTargetE123GeneratorConfigAPI(SessionHandle*, E3_E13_GENERATOR_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E123Family();
}
BYTE RestoreDefaultE123GeneratorConfigAPI(SessionHandle*) {
    return measurement_request_api_pdh::E123Family();
}
BYTE RestoreDefaultE123SpareBitsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E123Family();
}
BYTE GetFromTargetE123AnalyserConfigAPI(SessionHandle*, E123_ANALYSER_CONFIG*, BYTE) {
    return measurement_request_api_pdh::E123Family();
}
BYTE ResetE123ResultsAPI(SessionHandle*) {
    return measurement_request_api_pdh::E123Family();
}
BYTE ResetE123HistoryAPI(SessionHandle*) {
    return measurement_request_api_pdh::E123Family();
}
