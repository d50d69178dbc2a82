#include "src/opcodes/MeasurementRequestApi_Pdh.h"

#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/FamilyCall.h"

namespace {

template <typename Call> BYTE DS3Family(Call call) {
    return opcodes::WithFamily<CDS3Opcode>(call);
}
template <typename Call> BYTE DS0Family(Call call) {
    return opcodes::WithFamily<CDS0Opcode>(call);
}
template <typename Call> BYTE E0Family(Call call) {
    return opcodes::WithFamily<CE0Opcode>(call);
}
// CE1Opcode, opcode 32.
constexpr auto E1Family = opcodes::NotBuiltRequest<32>;
// CE3Opcode, opcode 33.
constexpr auto E3Family = opcodes::NotBuiltRequest<33>;
// CE4Opcode, opcode 63.
constexpr auto E4Family = opcodes::NotBuiltRequest<63>;
// CE123Opcode, opcode 34.
constexpr auto E123Family = opcodes::NotBuiltRequest<34>;

} // namespace

// DS3
BYTE SendToTargetDS3GeneratorConfigAPI(SessionHandle* s, const DS3_GENERATOR_CONFIG* source) {
    return DS3Family([&](CDS3Opcode& f) { return f.SendToTargetDS3GeneratorConfig(s, source); });
}
BYTE SendToTargetDS3ConnectorConfigAPI(SessionHandle* s, const DS3_CONNECTOR_CONFIG* source) {
    return DS3Family([&](CDS3Opcode& f) { return f.SendToTargetDS3ConnectorConfig(s, source); });
}
BYTE SendToTargetDS3SignalAnalyserConfigAPI(SessionHandle* s,
                                            const DS3_SIGNAL_ANALYZER_CONFIG* source) {
    return DS3Family(
        [&](CDS3Opcode& f) { return f.SendToTargetDS3SignalAnalyserConfig(s, source); });
}
BYTE SendToTargetDS3FeacConfigAPI(SessionHandle* s, const DS3_FEAC_CONFIG* source) {
    return DS3Family([&](CDS3Opcode& f) { return f.SendToTargetDS3FeacConfig(s, source); });
}
BYTE GetDS3ConnectorConfigAPI(SessionHandle* s, DS3_CONNECTOR_CONFIG* dest, BYTE wait) {
    return DS3Family([&](CDS3Opcode& f) { return f.GetDS3ConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS3ConnectorConfigAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.RestoreDefaultDS3ConnectorConfig(s); });
}
BYTE GetFromTargetDS3GeneratorConfigAPI(SessionHandle* s, DS3_GENERATOR_CONFIG* dest, BYTE wait) {
    return DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS3GeneratorConfigAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.RestoreDefaultDS3GeneratorConfig(s); });
}
BYTE GetFromTargetDS3AnalyserConfigAPI(SessionHandle* s, DS3_ANALYSER_CONFIG* dest, BYTE wait) {
    return DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3AnalyserConfig(s, dest, wait); });
}
BYTE GetFromTargetDS3FeacConfigAPI(SessionHandle* s, DS3_FEAC_CONFIG* dest, BYTE wait) {
    return DS3Family([&](CDS3Opcode& f) { return f.GetFromTargetDS3FeacConfig(s, dest, wait); });
}
BYTE GetFromTargetDS3FeacResultAPI(SessionHandle* s, DS3_FEAC_RESULT* dest, BYTE wait) {
    return DS3Family([&](CDS3Opcode& f) { return f.GetFromTargetDS3FeacResult(s, dest, wait); });
}
BYTE GetFromTargetDS3SignalAnalyserConfigAPI(SessionHandle* s, DS3_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait) {
    return DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3SignalAnalyserConfig(s, dest, wait); });
}
BYTE ResetDS3ResultsAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.ResetResults(s); });
}
BYTE ResetDS3SignalAnalyserResultsAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.ResetSignalAnalyserResults(s); });
}
BYTE ResetFeacResultsAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.ResetFeacResults(s); });
}
BYTE ResetFeacHistoryAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.ResetFeacHistory(s); });
}
BYTE ResetDS3HistoryAPI(SessionHandle* s) {
    return DS3Family([&](CDS3Opcode& f) { return f.ResetHistory(s); });
}

// DS0
BYTE SendToTargetDS0GeneratorConfigAPI(SessionHandle* s, const DS0_GENERATOR_CONFIG* source) {
    return DS0Family([&](CDS0Opcode& f) { return f.SendToTargetDS0GeneratorConfig(s, source); });
}
BYTE SendToTargetDS0AnalyzerConfigAPI(SessionHandle* s, const DS0_ANALYSER_CONFIG* source) {
    return DS0Family([&](CDS0Opcode& f) { return f.SendToTargetDS0AnalyzerConfig(s, source); });
}
BYTE SendToTargetDS0TxSignalingAPI(SessionHandle* s, const DS0_TX_SIGNALING* source) {
    return DS0Family([&](CDS0Opcode& f) { return f.SendToTargetDS0TxSignaling(s, source); });
}
BYTE GetFromTargetDS0GeneratorConfigAPI(SessionHandle* s, DS0_GENERATOR_CONFIG* dest, BYTE wait) {
    return DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetDS0GeneratorConfig(s, dest, wait); });
}
BYTE GetFromTargetDS0AnalyzerConfigAPI(SessionHandle* s, DS0_ANALYSER_CONFIG* dest, BYTE wait) {
    return DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetDS0AnalyzerConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS0GeneratorConfigAPI(SessionHandle* s) {
    return DS0Family([&](CDS0Opcode& f) { return f.RestoreDefaultDS0GeneratorConfig(s); });
}
BYTE GetFromTargetDS0TxSignalingAPI(SessionHandle* s, DS0_TX_SIGNALING* dest, BYTE wait) {
    return DS0Family([&](CDS0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 1, wait); });
}
BYTE GetFromTargetDS0RxSignalingAPI(SessionHandle* s, DS0_RX_SIGNALING* dest, BYTE wait) {
    return DS0Family([&](CDS0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 0, wait); });
}
BYTE GetFromTargetDS0RxDataAPI(SessionHandle* s, DS0_RX_DATA* dest, BYTE wait) {
    return DS0Family([&](CDS0Opcode& f) { return f.GetFromTargetDS0RxData(s, dest, wait); });
}

// E0
BYTE SendToTargetE0GeneratorConfigAPI(SessionHandle* s, const E0_GENERATOR_CONFIG* source) {
    return E0Family([&](CE0Opcode& f) { return f.SendToTargetE0GeneratorConfig(s, source); });
}
BYTE SendToTargetE0AnalyzerConfigAPI(SessionHandle* s, const E0_ANALYSER_CONFIG* source) {
    return E0Family([&](CE0Opcode& f) { return f.SendToTargetE0AnalyzerConfig(s, source); });
}
BYTE SendToTargetE0TxSignalingAPI(SessionHandle* s, const E0_TX_SIGNALING* source) {
    return E0Family([&](CE0Opcode& f) { return f.SendToTargetE0TxSignaling(s, source); });
}
BYTE GetFromTargetE0GeneratorConfigAPI(SessionHandle* s, E0_GENERATOR_CONFIG* dest, BYTE wait) {
    return E0Family([&](CE0Opcode& f) { return f.GetFromTargetE0GeneratorConfig(s, dest, wait); });
}
BYTE GetFromTargetE0AnalyzerConfigAPI(SessionHandle* s, E0_ANALYSER_CONFIG* dest, BYTE wait) {
    return E0Family([&](CE0Opcode& f) { return f.GetFromTargetE0AnalyzerConfig(s, dest, wait); });
}
BYTE RestoreDefaultE0GeneratorConfigAPI(SessionHandle* s) {
    return E0Family([&](CE0Opcode& f) { return f.RestoreDefaultE0GeneratorConfig(s); });
}
BYTE GetFromTargetE0TxSignalingAPI(SessionHandle* s, E0_TX_SIGNALING* dest, BYTE wait) {
    return E0Family([&](CE0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 1, wait); });
}
BYTE GetFromTargetE0RxSignalingAPI(SessionHandle* s, E0_RX_SIGNALING* dest, BYTE wait) {
    return E0Family([&](CE0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 0, wait); });
}
BYTE GetFromTargetE0RxDataAPI(SessionHandle* s, E0_RX_DATA* dest, BYTE wait) {
    return E0Family([&](CE0Opcode& f) { return f.GetFromTargetE0RxData(s, dest, wait); });
}

// E1
BYTE SendToTargetE1GeneratorConfigAPI(SessionHandle*, const E1_GENERATOR_CONFIG*) {
    return E1Family();
}
BYTE SendToTargetE1SignalAnalyserConfigAPI(SessionHandle*, const E1_SIGNAL_ANALYZER_CONFIG*) {
    return E1Family();
}
BYTE SendToTargetE1ConnectorConfigAPI(SessionHandle*, const E1_CONNECTOR_CONFIG*) {
    return E1Family();
}
BYTE GetFromTargetE1ConnectorConfigAPI(SessionHandle*, E1_CONNECTOR_CONFIG*, BYTE) {
    return E1Family();
}
BYTE RestoreDefaultE1ConnectorConfigAPI(SessionHandle*) {
    return E1Family();
}
BYTE RestoreDefaultE1SpareBitsAPI(SessionHandle*) {
    return E1Family();
}
BYTE GetFromTargetE1GeneratorConfigAPI(SessionHandle*, E1_GENERATOR_CONFIG*, BYTE) {
    return E1Family();
}
BYTE RestoreDefaultE1GeneratorConfigAPI(SessionHandle*) {
    return E1Family();
}
BYTE GetFromTargetE1AnalyserConfigAPI(SessionHandle*, E1_ANALYSER_CONFIG*, BYTE) {
    return E1Family();
}
BYTE GetFromTargetE1SignalAnalyserConfigAPI(SessionHandle*, E1_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return E1Family();
}
BYTE ResetE1ResultsAPI(SessionHandle*) {
    return E1Family();
}
BYTE ResetE1SignalAnalyserResultsAPI(SessionHandle*) {
    return E1Family();
}
BYTE ResetE1HistoryAPI(SessionHandle*) {
    return E1Family();
}

// E3
BYTE SendToTargetE3GeneratorConfigAPI(SessionHandle*, const E3_GENERATOR_CONFIG*) {
    return E3Family();
}
BYTE SendToTargetE3ConnectorConfigAPI(SessionHandle*, const E3_CONNECTOR_CONFIG*) {
    return E3Family();
}
BYTE SendToTargetE3SignalAnalyserConfigAPI(SessionHandle*, const E3_SIGNAL_ANALYZER_CONFIG*) {
    return E3Family();
}
BYTE GetFromTargetE3ConnectorConfigAPI(SessionHandle*, E3_CONNECTOR_CONFIG*, BYTE) {
    return E3Family();
}
BYTE RestoreDefaultE3ConnectorConfigAPI(SessionHandle*) {
    return E3Family();
}
BYTE RestoreDefaultE3SpareBitsAPI(SessionHandle*) {
    return E3Family();
}
BYTE GetFromTargetE3GeneratorConfigAPI(SessionHandle*, E3_GENERATOR_CONFIG*, BYTE) {
    return E3Family();
}
BYTE RestoreDefaultE3GeneratorConfigAPI(SessionHandle*) {
    return E3Family();
}
BYTE GetFromTargetE3AnalyserConfigAPI(SessionHandle*, E3_ANALYSER_CONFIG*, BYTE) {
    return E3Family();
}
BYTE GetFromTargetE3SignalAnalyserConfigAPI(SessionHandle*, E3_SIGNAL_ANALYZER_CONFIG*, BYTE) {
    return E3Family();
}
BYTE ResetE3ResultsAPI(SessionHandle*) {
    return E3Family();
}
BYTE ResetE3SignalAnalyserResultsAPI(SessionHandle*) {
    return E3Family();
}
BYTE ResetE3HistoryAPI(SessionHandle*) {
    return E3Family();
}

// E4
BYTE SendToTargetE4GeneratorConfigAPI(SessionHandle*, const E4_GENERATOR_CONFIG*) {
    return E4Family();
}
BYTE SendToTargetE4ConnectorConfigAPI(SessionHandle*, const E4_CONNECTOR_CONFIG*) {
    return E4Family();
}
BYTE SendToTargetE4SignalAnalyserConfigAPI(SessionHandle*, const E4_SIGNAL_ANALYSER_CONFIG*) {
    return E4Family();
}
BYTE GetFromTargetE4ConnectorConfigAPI(SessionHandle*, E4_CONNECTOR_CONFIG*, BYTE) {
    return E4Family();
}
BYTE RestoreDefaultE4ConnectorConfigAPI(SessionHandle*) {
    return E4Family();
}
BYTE RestoreDefaultE4SpareBitsAPI(SessionHandle*) {
    return E4Family();
}
BYTE GetFromTargetE4GeneratorConfigAPI(SessionHandle*, E4_GENERATOR_CONFIG*, BYTE) {
    return E4Family();
}
BYTE RestoreDefaultE4GeneratorConfigAPI(SessionHandle*) {
    return E4Family();
}
BYTE GetFromTargetE4AnalyserConfigAPI(SessionHandle*, E4_ANALYSER_CONFIG*, BYTE) {
    return E4Family();
}
BYTE GetFromTargetE4SignalAnalyserConfigAPI(SessionHandle*, E4_SIGNAL_ANALYSER_CONFIG*, BYTE) {
    return E4Family();
}
BYTE ResetE4ResultsAPI(SessionHandle*) {
    return E4Family();
}
BYTE ResetE4SignalAnalyserResultsAPI(SessionHandle*) {
    return E4Family();
}
BYTE ResetE4HistoryAPI(SessionHandle*) {
    return E4Family();
}
BYTE GetFromTargetE34MuxConfigAPI(SessionHandle*, E34_MUX_CONFIG*, BYTE) {
    return E4Family();
}
BYTE RestoreDefaultE34MuxConfigAPI(SessionHandle*) {
    return E4Family();
}
BYTE SendToTargetE34MuxConfigAPI(SessionHandle*, const E34_MUX_CONFIG*) {
    return E4Family();
}

// E123
BYTE SendToTargetE123GeneratorConfigAPI(SessionHandle*, const E3_E13_GENERATOR_CONFIG*) {
    return E123Family();
}
BYTE GetFromTargetE123MuxConfigAPI(SessionHandle*, E13MUX_CONNECTOR_CONFIG*, BYTE) {
    return E123Family();
}
BYTE RestoreDefaultE123MuxConfigAPI(SessionHandle*) {
    return E123Family();
}
BYTE SendToTargetE123MuxConfigAPI(SessionHandle*, const E13MUX_CONNECTOR_CONFIG*) {
    return E123Family();
}
BYTE GetFromTargetE123GeneratorConfigAPI(SessionHandle*, E3_E13_GENERATOR_CONFIG*, BYTE) {
    return E123Family();
}
BYTE RestoreDefaultE123GeneratorConfigAPI(SessionHandle*) {
    return E123Family();
}
BYTE RestoreDefaultE123SpareBitsAPI(SessionHandle*) {
    return E123Family();
}
BYTE GetFromTargetE123AnalyserConfigAPI(SessionHandle*, E123_ANALYSER_CONFIG*, BYTE) {
    return E123Family();
}
BYTE ResetE123ResultsAPI(SessionHandle*) {
    return E123Family();
}
BYTE ResetE123HistoryAPI(SessionHandle*) {
    return E123Family();
}
