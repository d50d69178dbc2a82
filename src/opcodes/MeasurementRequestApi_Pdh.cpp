#include "src/opcodes/MeasurementRequestApi_Pdh.h"

#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CDS3Opcode.h"
#include "src/opcodes/CE0Opcode.h"
#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/CE4Opcode.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_pdh {

template <typename Call> BYTE DS3Family(Call call) {
    return opcodes::WithFamily<CDS3Opcode>(call);
}
template <typename Call> BYTE DS0Family(Call call) {
    return opcodes::WithFamily<CDS0Opcode>(call);
}
template <typename Call> BYTE E0Family(Call call) {
    return opcodes::WithFamily<CE0Opcode>(call);
}

} // namespace measurement_request_api_pdh

// DS3
BYTE SendToTargetDS3GeneratorConfigAPI(SessionHandle* s, const DS3_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.SendToTargetDS3GeneratorConfig(s, source); });
}
BYTE SendToTargetDS3ConnectorConfigAPI(SessionHandle* s, const DS3_CONNECTOR_CONFIG* source) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.SendToTargetDS3ConnectorConfig(s, source); });
}
BYTE SendToTargetDS3SignalAnalyserConfigAPI(SessionHandle* s,
                                            const DS3_SIGNAL_ANALYZER_CONFIG* source) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.SendToTargetDS3SignalAnalyserConfig(s, source); });
}
BYTE SendToTargetDS3FeacConfigAPI(SessionHandle* s, const DS3_FEAC_CONFIG* source) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.SendToTargetDS3FeacConfig(s, source); });
}
BYTE GetDS3ConnectorConfigAPI(SessionHandle* s, DS3_CONNECTOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.GetDS3ConnectorConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS3ConnectorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.RestoreDefaultDS3ConnectorConfig(s); });
}
BYTE GetFromTargetDS3GeneratorConfigAPI(SessionHandle* s, DS3_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3GeneratorConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS3GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.RestoreDefaultDS3GeneratorConfig(s); });
}
BYTE GetFromTargetDS3AnalyserConfigAPI(SessionHandle* s, DS3_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3AnalyserConfig(s, dest, wait); });
}
BYTE GetFromTargetDS3FeacConfigAPI(SessionHandle* s, DS3_FEAC_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3FeacConfig(s, dest, wait); });
}
BYTE GetFromTargetDS3FeacResultAPI(SessionHandle* s, DS3_FEAC_RESULT* dest, BYTE wait) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3FeacResult(s, dest, wait); });
}
BYTE GetFromTargetDS3SignalAnalyserConfigAPI(SessionHandle* s, DS3_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.GetFromTargetDS3SignalAnalyserConfig(s, dest, wait); });
}
BYTE ResetDS3ResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family([&](CDS3Opcode& f) { return f.ResetResults(s); });
}
BYTE ResetDS3SignalAnalyserResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.ResetSignalAnalyserResults(s); });
}
BYTE ResetFeacResultsAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.ResetFeacResults(s); });
}
BYTE ResetFeacHistoryAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family(
        [&](CDS3Opcode& f) { return f.ResetFeacHistory(s); });
}
BYTE ResetDS3HistoryAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS3Family([&](CDS3Opcode& f) { return f.ResetHistory(s); });
}

// DS0
BYTE SendToTargetDS0GeneratorConfigAPI(SessionHandle* s, const DS0_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.SendToTargetDS0GeneratorConfig(s, source); });
}
BYTE SendToTargetDS0AnalyzerConfigAPI(SessionHandle* s, const DS0_ANALYSER_CONFIG* source) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.SendToTargetDS0AnalyzerConfig(s, source); });
}
BYTE SendToTargetDS0TxSignalingAPI(SessionHandle* s, const DS0_TX_SIGNALING* source) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.SendToTargetDS0TxSignaling(s, source); });
}
BYTE GetFromTargetDS0GeneratorConfigAPI(SessionHandle* s, DS0_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetDS0GeneratorConfig(s, dest, wait); });
}
BYTE GetFromTargetDS0AnalyzerConfigAPI(SessionHandle* s, DS0_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetDS0AnalyzerConfig(s, dest, wait); });
}
BYTE RestoreDefaultDS0GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.RestoreDefaultDS0GeneratorConfig(s); });
}
BYTE GetFromTargetDS0TxSignalingAPI(SessionHandle* s, DS0_TX_SIGNALING* dest, BYTE wait) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 1, wait); });
}
BYTE GetFromTargetDS0RxSignalingAPI(SessionHandle* s, DS0_RX_SIGNALING* dest, BYTE wait) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 0, wait); });
}
BYTE GetFromTargetDS0RxDataAPI(SessionHandle* s, DS0_RX_DATA* dest, BYTE wait) {
    return measurement_request_api_pdh::DS0Family(
        [&](CDS0Opcode& f) { return f.GetFromTargetDS0RxData(s, dest, wait); });
}

// E0
BYTE SendToTargetE0GeneratorConfigAPI(SessionHandle* s, const E0_GENERATOR_CONFIG* source) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.SendToTargetE0GeneratorConfig(s, source); });
}
BYTE SendToTargetE0AnalyzerConfigAPI(SessionHandle* s, const E0_ANALYSER_CONFIG* source) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.SendToTargetE0AnalyzerConfig(s, source); });
}
BYTE SendToTargetE0TxSignalingAPI(SessionHandle* s, const E0_TX_SIGNALING* source) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.SendToTargetE0TxSignaling(s, source); });
}
BYTE GetFromTargetE0GeneratorConfigAPI(SessionHandle* s, E0_GENERATOR_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.GetFromTargetE0GeneratorConfig(s, dest, wait); });
}
BYTE GetFromTargetE0AnalyzerConfigAPI(SessionHandle* s, E0_ANALYSER_CONFIG* dest, BYTE wait) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.GetFromTargetE0AnalyzerConfig(s, dest, wait); });
}
BYTE RestoreDefaultE0GeneratorConfigAPI(SessionHandle* s) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.RestoreDefaultE0GeneratorConfig(s); });
}
BYTE GetFromTargetE0TxSignalingAPI(SessionHandle* s, E0_TX_SIGNALING* dest, BYTE wait) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 1, wait); });
}
BYTE GetFromTargetE0RxSignalingAPI(SessionHandle* s, E0_RX_SIGNALING* dest, BYTE wait) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.GetFromTargetSignaling(s, dest, 0, wait); });
}
BYTE GetFromTargetE0RxDataAPI(SessionHandle* s, E0_RX_DATA* dest, BYTE wait) {
    return measurement_request_api_pdh::E0Family(
        [&](CE0Opcode& f) { return f.GetFromTargetE0RxData(s, dest, wait); });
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
