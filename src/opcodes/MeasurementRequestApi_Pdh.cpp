#include "src/opcodes/MeasurementRequestApi_Pdh.h"

#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/CE4Opcode.h"
#include "src/opcodes/FamilyCall.h"

namespace {

// CDS3Opcode, opcode 4.
constexpr auto DS3Family = opcodes::NotBuiltRequest<4>;
// CDS0Opcode, opcode 25.
constexpr auto DS0Family = opcodes::NotBuiltRequest<25>;
// CE0Opcode, opcode 42.
constexpr auto E0Family = opcodes::NotBuiltRequest<42>;

} // namespace

// DS3
BYTE SendToTargetDS3GeneratorConfigAPI(SessionHandle*, const DS3_GENERATOR_CONFIG*) {
    return DS3Family();
}
BYTE SendToTargetDS3ConnectorConfigAPI(SessionHandle*, const DS3_CONNECTOR_CONFIG*) {
    return DS3Family();
}
BYTE SendToTargetDS3SignalAnalyserConfigAPI(SessionHandle*, const DS3_SIGNAL_ANALYZER_CONFIG*) {
    return DS3Family();
}
BYTE SendToTargetDS3FeacConfigAPI(SessionHandle*, const DS3_FEAC_CONFIG*) {
    return DS3Family();
}
BYTE GetDS3ConnectorConfigAPI(SessionHandle*, DS3_CONNECTOR_CONFIG*, BYTE) {
    return DS3Family();
}
BYTE RestoreDefaultDS3ConnectorConfigAPI(SessionHandle*) {
    return DS3Family();
}
BYTE GetFromTargetDS3GeneratorConfigAPI(SessionHandle*, DS3_GENERATOR_CONFIG*, BYTE) {
    return DS3Family();
}
BYTE RestoreDefaultDS3GeneratorConfigAPI(SessionHandle*) {
    return DS3Family();
}
BYTE GetFromTargetDS3AnalyserConfigAPI(SessionHandle*, DS3_ANALYSER_CONFIG*, BYTE) {
    return DS3Family();
}
BYTE GetFromTargetDS3FeacConfigAPI(SessionHandle*, DS3_FEAC_CONFIG*, BYTE) {
    return DS3Family();
}
BYTE GetFromTargetDS3FeacResultAPI(SessionHandle*, DS3_FEAC_RESULT*, BYTE) {
    return DS3Family();
}
BYTE GetFromTargetDS3SignalAnalyserConfigAPI(SessionHandle*, DS3_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return DS3Family();
}
BYTE ResetDS3ResultsAPI(SessionHandle*) {
    return DS3Family();
}
BYTE ResetDS3SignalAnalyserResultsAPI(SessionHandle*) {
    return DS3Family();
}
BYTE ResetFeacResultsAPI(SessionHandle*) {
    return DS3Family();
}
BYTE ResetFeacHistoryAPI(SessionHandle*) {
    return DS3Family();
}
BYTE ResetDS3HistoryAPI(SessionHandle*) {
    return DS3Family();
}

// DS0
BYTE SendToTargetDS0GeneratorConfigAPI(SessionHandle*, const DS0_GENERATOR_CONFIG*) {
    return DS0Family();
}
BYTE SendToTargetDS0AnalyzerConfigAPI(SessionHandle*, const DS0_ANALYSER_CONFIG*) {
    return DS0Family();
}
BYTE SendToTargetDS0TxSignalingAPI(SessionHandle*, const DS0_TX_SIGNALING*) {
    return DS0Family();
}
BYTE GetFromTargetDS0GeneratorConfigAPI(SessionHandle*, DS0_GENERATOR_CONFIG*, BYTE) {
    return DS0Family();
}
BYTE GetFromTargetDS0AnalyzerConfigAPI(SessionHandle*, DS0_ANALYSER_CONFIG*, BYTE) {
    return DS0Family();
}
BYTE RestoreDefaultDS0GeneratorConfigAPI(SessionHandle*) {
    return DS0Family();
}
BYTE GetFromTargetDS0TxSignalingAPI(SessionHandle*, DS0_TX_SIGNALING*, BYTE) {
    return DS0Family();
}
BYTE GetFromTargetDS0RxSignalingAPI(SessionHandle*, DS0_RX_SIGNALING*, BYTE) {
    return DS0Family();
}
BYTE GetFromTargetDS0RxDataAPI(SessionHandle*, DS0_RX_DATA*, BYTE) {
    return DS0Family();
}

// E0
BYTE SendToTargetE0GeneratorConfigAPI(SessionHandle*, const E0_GENERATOR_CONFIG*) {
    return E0Family();
}
BYTE SendToTargetE0AnalyzerConfigAPI(SessionHandle*, const E0_ANALYSER_CONFIG*) {
    return E0Family();
}
BYTE SendToTargetE0TxSignalingAPI(SessionHandle*, const E0_TX_SIGNALING*) {
    return E0Family();
}
BYTE GetFromTargetE0GeneratorConfigAPI(SessionHandle*, E0_GENERATOR_CONFIG*, BYTE) {
    return E0Family();
}
BYTE GetFromTargetE0AnalyzerConfigAPI(SessionHandle*, E0_ANALYSER_CONFIG*, BYTE) {
    return E0Family();
}
BYTE RestoreDefaultE0GeneratorConfigAPI(SessionHandle*) {
    return E0Family();
}
BYTE GetFromTargetE0TxSignalingAPI(SessionHandle*, E0_TX_SIGNALING*, BYTE) {
    return E0Family();
}
BYTE GetFromTargetE0RxSignalingAPI(SessionHandle*, E0_RX_SIGNALING*, BYTE) {
    return E0Family();
}
BYTE GetFromTargetE0RxDataAPI(SessionHandle*, E0_RX_DATA*, BYTE) {
    return E0Family();
}

// The international PDH families.
namespace measurement_request_api_pdh {

template <typename Call> BYTE E1(Call call) {
    return opcodes::WithFamily<CE1Opcode>(call);
}
template <typename Call> BYTE E3(Call call) {
    return opcodes::WithFamily<CE3Opcode>(call);
}
template <typename Call> BYTE E4(Call call) {
    return opcodes::WithFamily<CE4Opcode>(call);
}
template <typename Call> BYTE E123(Call call) {
    return opcodes::WithFamily<CE123Opcode>(call);
}

} // namespace measurement_request_api_pdh

// E1
BYTE SendToTargetE1GeneratorConfigAPI(SessionHandle* s, const E1_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.SendToTargetE1GeneratorConfig(s, source); });
}
BYTE SendToTargetE1SignalAnalyserConfigAPI(SessionHandle* s,
                                           const E1_SIGNAL_ANALYZER_CONFIG* source) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.SendToTargetE1SignalAnalyserConfig(s, source); });
}
BYTE SendToTargetE1ConnectorConfigAPI(SessionHandle* s, const E1_CONNECTOR_CONFIG* source) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.SendToTargetE1ConnectorConfig(s, source); });
}
BYTE GetFromTargetE1ConnectorConfigAPI(SessionHandle* s, E1_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.GetFromTargetE1ConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultE1ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.RestoreDefaultE1ConnectorConfig(s); });
}
BYTE RestoreDefaultE1SpareBitsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.RestoreDefaultSpareBits(s); });
}
BYTE GetFromTargetE1GeneratorConfigAPI(SessionHandle* s, E1_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.GetFromTargetE1GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultE1GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.RestoreDefaultE1GeneratorConfig(s); });
}
BYTE GetFromTargetE1AnalyserConfigAPI(SessionHandle* s, E1_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.GetFromTargetE1AnalyserConfig(s, dest, wait); });
}
BYTE GetFromTargetE1SignalAnalyserConfigAPI(SessionHandle* s, E1_SIGNAL_ANALYZER_CONFIG* dest,
                                            BYTE wait) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.GetFromTargetE1SignalAnalyserConfig(s, dest, wait); });
}
BYTE ResetE1ResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E1([&](CE1Opcode& f) { return f.ResetResults(s); });
}
BYTE ResetE1SignalAnalyserResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E1(
        [&](CE1Opcode& f) { return f.ResetSignalAnalyserResults(s); });
}
BYTE ResetE1HistoryAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E1([&](CE1Opcode& f) { return f.ResetHistory(s); });
}

// E3
BYTE SendToTargetE3GeneratorConfigAPI(SessionHandle* s, const E3_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.SendToTargetE3GeneratorConfig(s, source); });
}
BYTE SendToTargetE3ConnectorConfigAPI(SessionHandle* s, const E3_CONNECTOR_CONFIG* source) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.SendToTargetE3ConnectorConfig(s, source); });
}
BYTE SendToTargetE3SignalAnalyserConfigAPI(SessionHandle* s,
                                           const E3_SIGNAL_ANALYZER_CONFIG* source) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.SendToTargetE3SignalAnalyserConfig(s, source); });
}
BYTE GetFromTargetE3ConnectorConfigAPI(SessionHandle* s, E3_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.GetFromTargetE3ConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultE3ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.RestoreDefaultE3ConnectorConfig(s); });
}
BYTE RestoreDefaultE3SpareBitsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.RestoreDefaultSpareBits(s); });
}
BYTE GetFromTargetE3GeneratorConfigAPI(SessionHandle* s, E3_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.GetFromTargetE3GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultE3GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.RestoreDefaultE3GeneratorConfig(s); });
}
BYTE GetFromTargetE3AnalyserConfigAPI(SessionHandle* s, E3_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.GetFromTargetE3AnalyserConfig(s, dest, wait); });
}
BYTE GetFromTargetE3SignalAnalyserConfigAPI(SessionHandle* s, E3_SIGNAL_ANALYZER_CONFIG* dest,
                                            BYTE wait) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.GetFromTargetE3SignalAnalyserConfig(s, dest, wait); });
}
BYTE ResetE3ResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E3([&](CE3Opcode& f) { return f.ResetResults(s); });
}
BYTE ResetE3SignalAnalyserResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E3(
        [&](CE3Opcode& f) { return f.ResetSignalAnalyserResults(s); });
}
BYTE ResetE3HistoryAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E3([&](CE3Opcode& f) { return f.ResetHistory(s); });
}

// E4
BYTE SendToTargetE4GeneratorConfigAPI(SessionHandle* s, const E4_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.SendToTargetGeneratorConfig(s, source, 184); });
}
BYTE SendToTargetE4ConnectorConfigAPI(SessionHandle* s, const E4_CONNECTOR_CONFIG* source) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.SendToTargetE4ConnectorConfig(s, source); });
}
BYTE SendToTargetE4SignalAnalyserConfigAPI(SessionHandle* s,
                                           const E4_SIGNAL_ANALYSER_CONFIG* source) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.SendToTargetE4SignalAnalyserConfig(s, source); });
}
BYTE GetFromTargetE4ConnectorConfigAPI(SessionHandle* s, E4_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.GetFromTargetE4ConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultE4ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.RestoreDefaultE4ConnectorConfig(s); });
}
BYTE RestoreDefaultE4SpareBitsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.RestoreDefaultSpareBits(s); });
}
BYTE GetFromTargetE4GeneratorConfigAPI(SessionHandle* s, E4_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.GetFromTargetGeneratorConfig(s, dest, 184, wait); });
}
BYTE RestoreDefaultE4GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.RestoreDefaultGeneratorConfig(s, 184); });
}
BYTE GetFromTargetE4AnalyserConfigAPI(SessionHandle* s, E4_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.GetFromTargetE4AnalyserConfig(s, dest, 185, wait); });
}
BYTE GetFromTargetE4SignalAnalyserConfigAPI(SessionHandle* s, E4_SIGNAL_ANALYSER_CONFIG* dest,
                                            BYTE wait) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.GetFromTargetE4SignalAnalyserConfig(s, dest, wait); });
}
BYTE ResetE4ResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4([&](CE4Opcode& f) { return f.ResetResults(s, 185); });
}
BYTE ResetE4SignalAnalyserResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.ResetSignalAnalyserResults(s); });
}
BYTE ResetE4HistoryAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4([&](CE4Opcode& f) { return f.ResetHistory(s); });
}
BYTE GetFromTargetE34MuxConfigAPI(SessionHandle* s, E34_MUX_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.GetFromTargetE34MuxConfig(s, dest, wait); });
}
BYTE RestoreDefaultE34MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.RestoreDefaultE34MuxConfig(s); });
}
BYTE SendToTargetE34MuxConfigAPI(SessionHandle* s, const E34_MUX_CONFIG* source) {
    return measurement_request_api_pdh::E4(
        [&](CE4Opcode& f) { return f.SendToTargetE34MuxConfig(s, source); });
}

// E123
BYTE SendToTargetE123GeneratorConfigAPI(SessionHandle* s, const E3_E13_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.SendToTargetE123GeneratorConfig(s, source); });
}
BYTE GetFromTargetE123MuxConfigAPI(SessionHandle* s, E13MUX_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.GetFromTargetE123MuxConfig(s, dest, wait); });
}
BYTE RestoreDefaultE123MuxConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.RestoreDefaultE123MuxConfig(s); });
}
BYTE SendToTargetE123MuxConfigAPI(SessionHandle* s, const E13MUX_CONNECTOR_CONFIG* source) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.SendToTargetE123MuxConfig(s, source); });
}
BYTE GetFromTargetE123GeneratorConfigAPI(SessionHandle* s, E3_E13_GENERATOR_CONFIG* dest,
                                         BYTE wait) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.GetFromTargetE123GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultE123GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.RestoreDefaultE123GeneratorConfig(s); });
}
BYTE RestoreDefaultE123SpareBitsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.RestoreDefaultSpareBits(s); });
}
BYTE GetFromTargetE123AnalyserConfigAPI(SessionHandle* s, E123_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E123(
        [&](CE123Opcode& f) { return f.GetFromTargetE123AnalyserConfig(s, dest, wait); });
}
BYTE ResetE123ResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E123([&](CE123Opcode& f) { return f.ResetResults(s); });
}
BYTE ResetE123HistoryAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E123([&](CE123Opcode& f) { return f.ResetHistory(s); });
}
