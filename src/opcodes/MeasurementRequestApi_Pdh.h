#pragma once
// Flat request functions of the DS3, DS0 and E0 families and the international
// PDH families (E1, E3, E4, E1/E2/E3 multiplex).
// Each answers 4 (opcode not registered) while its family is not registered, touching none of
// its arguments, and otherwise what the family method of its name answers.

#include "platform/base/Types.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"

struct SessionHandle;

// DS3, opcode 4, CDS3Opcode.
BYTE SendToTargetDS3GeneratorConfigAPI(SessionHandle* s, const DS3_GENERATOR_CONFIG* source);
BYTE SendToTargetDS3ConnectorConfigAPI(SessionHandle* s, const DS3_CONNECTOR_CONFIG* source);
BYTE SendToTargetDS3SignalAnalyserConfigAPI(SessionHandle* s,
                                            const DS3_SIGNAL_ANALYZER_CONFIG* source);
BYTE SendToTargetDS3FeacConfigAPI(SessionHandle* s, const DS3_FEAC_CONFIG* source);
BYTE GetDS3ConnectorConfigAPI(SessionHandle* s, DS3_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultDS3ConnectorConfigAPI(SessionHandle* s);
BYTE GetFromTargetDS3GeneratorConfigAPI(SessionHandle* s, DS3_GENERATOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultDS3GeneratorConfigAPI(SessionHandle* s);
BYTE GetFromTargetDS3AnalyserConfigAPI(SessionHandle* s, DS3_ANALYSER_CONFIG* dest, BYTE wait);
BYTE GetFromTargetDS3FeacConfigAPI(SessionHandle* s, DS3_FEAC_CONFIG* dest, BYTE wait);
BYTE GetFromTargetDS3FeacResultAPI(SessionHandle* s, DS3_FEAC_RESULT* dest, BYTE wait);
BYTE GetFromTargetDS3SignalAnalyserConfigAPI(SessionHandle* s, DS3_SIGNAL_ANALYZER_CONFIG* dest,
                                             BYTE wait);
BYTE ResetDS3ResultsAPI(SessionHandle* s);
BYTE ResetDS3SignalAnalyserResultsAPI(SessionHandle* s);
BYTE ResetFeacResultsAPI(SessionHandle* s);
BYTE ResetFeacHistoryAPI(SessionHandle* s);
BYTE ResetDS3HistoryAPI(SessionHandle* s);

// DS0, opcode 25, CDS0Opcode.
BYTE SendToTargetDS0GeneratorConfigAPI(SessionHandle* s, const DS0_GENERATOR_CONFIG* source);
BYTE SendToTargetDS0AnalyzerConfigAPI(SessionHandle* s, const DS0_ANALYSER_CONFIG* source);
BYTE SendToTargetDS0TxSignalingAPI(SessionHandle* s, const DS0_TX_SIGNALING* source);
BYTE GetFromTargetDS0GeneratorConfigAPI(SessionHandle* s, DS0_GENERATOR_CONFIG* dest, BYTE wait);
BYTE GetFromTargetDS0AnalyzerConfigAPI(SessionHandle* s, DS0_ANALYSER_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultDS0GeneratorConfigAPI(SessionHandle* s);
// The transmit and receive signalling reads call the family's one signalling read with
// the direction 1 (transmit) or 0 (receive).
BYTE GetFromTargetDS0TxSignalingAPI(SessionHandle* s, DS0_TX_SIGNALING* dest, BYTE wait);
BYTE GetFromTargetDS0RxSignalingAPI(SessionHandle* s, DS0_RX_SIGNALING* dest, BYTE wait);
BYTE GetFromTargetDS0RxDataAPI(SessionHandle* s, DS0_RX_DATA* dest, BYTE wait);

// E0, opcode 42, CE0Opcode.
BYTE SendToTargetE0GeneratorConfigAPI(SessionHandle* s, const E0_GENERATOR_CONFIG* source);
BYTE SendToTargetE0AnalyzerConfigAPI(SessionHandle* s, const E0_ANALYSER_CONFIG* source);
BYTE SendToTargetE0TxSignalingAPI(SessionHandle* s, const E0_TX_SIGNALING* source);
BYTE GetFromTargetE0GeneratorConfigAPI(SessionHandle* s, E0_GENERATOR_CONFIG* dest, BYTE wait);
BYTE GetFromTargetE0AnalyzerConfigAPI(SessionHandle* s, E0_ANALYSER_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE0GeneratorConfigAPI(SessionHandle* s);
// As for DS0: direction 1 transmit, 0 receive.
BYTE GetFromTargetE0TxSignalingAPI(SessionHandle* s, E0_TX_SIGNALING* dest, BYTE wait);
BYTE GetFromTargetE0RxSignalingAPI(SessionHandle* s, E0_RX_SIGNALING* dest, BYTE wait);
BYTE GetFromTargetE0RxDataAPI(SessionHandle* s, E0_RX_DATA* dest, BYTE wait);

// E1, opcode 32, CE1Opcode.
BYTE SendToTargetE1GeneratorConfigAPI(SessionHandle* s, const E1_GENERATOR_CONFIG* source);
BYTE SendToTargetE1SignalAnalyserConfigAPI(SessionHandle* s,
                                           const E1_SIGNAL_ANALYZER_CONFIG* source);
BYTE SendToTargetE1ConnectorConfigAPI(SessionHandle* s, const E1_CONNECTOR_CONFIG* source);
BYTE GetFromTargetE1ConnectorConfigAPI(SessionHandle* s, E1_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE1ConnectorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultE1SpareBitsAPI(SessionHandle* s);
BYTE GetFromTargetE1GeneratorConfigAPI(SessionHandle* s, E1_GENERATOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE1GeneratorConfigAPI(SessionHandle* s);
BYTE GetFromTargetE1AnalyserConfigAPI(SessionHandle* s, E1_ANALYSER_CONFIG* dest, BYTE wait);
BYTE GetFromTargetE1SignalAnalyserConfigAPI(SessionHandle* s, E1_SIGNAL_ANALYZER_CONFIG* dest,
                                            BYTE wait);
BYTE ResetE1ResultsAPI(SessionHandle* s);
BYTE ResetE1SignalAnalyserResultsAPI(SessionHandle* s);
BYTE ResetE1HistoryAPI(SessionHandle* s);

// E3, opcode 33, CE3Opcode.
BYTE SendToTargetE3GeneratorConfigAPI(SessionHandle* s, const E3_GENERATOR_CONFIG* source);
BYTE SendToTargetE3ConnectorConfigAPI(SessionHandle* s, const E3_CONNECTOR_CONFIG* source);
BYTE SendToTargetE3SignalAnalyserConfigAPI(SessionHandle* s,
                                           const E3_SIGNAL_ANALYZER_CONFIG* source);
BYTE GetFromTargetE3ConnectorConfigAPI(SessionHandle* s, E3_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE3ConnectorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultE3SpareBitsAPI(SessionHandle* s);
BYTE GetFromTargetE3GeneratorConfigAPI(SessionHandle* s, E3_GENERATOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE3GeneratorConfigAPI(SessionHandle* s);
BYTE GetFromTargetE3AnalyserConfigAPI(SessionHandle* s, E3_ANALYSER_CONFIG* dest, BYTE wait);
BYTE GetFromTargetE3SignalAnalyserConfigAPI(SessionHandle* s, E3_SIGNAL_ANALYZER_CONFIG* dest,
                                            BYTE wait);
BYTE ResetE3ResultsAPI(SessionHandle* s);
BYTE ResetE3SignalAnalyserResultsAPI(SessionHandle* s);
BYTE ResetE3HistoryAPI(SessionHandle* s);

// E4, opcode 63, CE4Opcode.
BYTE SendToTargetE4GeneratorConfigAPI(SessionHandle* s, const E4_GENERATOR_CONFIG* source);
BYTE SendToTargetE4ConnectorConfigAPI(SessionHandle* s, const E4_CONNECTOR_CONFIG* source);
BYTE SendToTargetE4SignalAnalyserConfigAPI(SessionHandle* s,
                                           const E4_SIGNAL_ANALYSER_CONFIG* source);
BYTE GetFromTargetE4ConnectorConfigAPI(SessionHandle* s, E4_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE4ConnectorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultE4SpareBitsAPI(SessionHandle* s);
BYTE GetFromTargetE4GeneratorConfigAPI(SessionHandle* s, E4_GENERATOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE4GeneratorConfigAPI(SessionHandle* s);
BYTE GetFromTargetE4AnalyserConfigAPI(SessionHandle* s, E4_ANALYSER_CONFIG* dest, BYTE wait);
BYTE GetFromTargetE4SignalAnalyserConfigAPI(SessionHandle* s, E4_SIGNAL_ANALYSER_CONFIG* dest,
                                            BYTE wait);
BYTE ResetE4ResultsAPI(SessionHandle* s);
BYTE ResetE4SignalAnalyserResultsAPI(SessionHandle* s);
BYTE ResetE4HistoryAPI(SessionHandle* s);
BYTE GetFromTargetE34MuxConfigAPI(SessionHandle* s, E34_MUX_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE34MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetE34MuxConfigAPI(SessionHandle* s, const E34_MUX_CONFIG* source);

// E123, opcode 34, CE123Opcode.
BYTE SendToTargetE123GeneratorConfigAPI(SessionHandle* s, const E3_E13_GENERATOR_CONFIG* source);
BYTE GetFromTargetE123MuxConfigAPI(SessionHandle* s, E13MUX_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE RestoreDefaultE123MuxConfigAPI(SessionHandle* s);
BYTE SendToTargetE123MuxConfigAPI(SessionHandle* s, const E13MUX_CONNECTOR_CONFIG* source);
BYTE GetFromTargetE123GeneratorConfigAPI(SessionHandle* s, E3_E13_GENERATOR_CONFIG* dest,
                                         BYTE wait);
BYTE RestoreDefaultE123GeneratorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultE123SpareBitsAPI(SessionHandle* s);
BYTE GetFromTargetE123AnalyserConfigAPI(SessionHandle* s, E123_ANALYSER_CONFIG* dest, BYTE wait);
BYTE ResetE123ResultsAPI(SessionHandle* s);
BYTE ResetE123HistoryAPI(SessionHandle* s);
