#pragma once
// Flat request functions of the SONET/SDH family: each answers 4 while the family is not
// registered, otherwise what the family method of its name answers.

#include "platform/base/Types.h"
#include "src/opcodes/records/SonetRecords.h"

struct SessionHandle;

// Sonet, opcode 14, CSonetOpcode.
// The functions of records that share a layout pass the family's shared method the struct
// id of their record: EC-1 connector 27, STM-0e connector 207, STM-1e connector 194, STS-1
// signal analyser 59 (with ResetSonetSignalAnalyserResultsAPI), STM-0e signal analyser 208
// (with ResetSonetSignalAnalyserResults2API).
BYTE SendToTargetEC1ConnectorConfigAPI(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source);
BYTE SendToTargetSTM0ConnectorConfigAPI(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source);
BYTE SendToTargetSTM1eConnectorConfigAPI(SessionHandle* s, const EC1_CONNECTOR_CONFIG* source);
BYTE SendToTargetSTS1SignalAnalyserConfigAPI(SessionHandle* s,
                                             const EC1_SIGNAL_ANALYZER_CONFIG* source);
BYTE SendToTargetSTM0SignalAnalyserConfigAPI(SessionHandle* s,
                                             const EC1_SIGNAL_ANALYZER_CONFIG* source);
BYTE SendToTargetSonetTxOverheadConfigAPI(SessionHandle* s, const SONET_OVERHEAD_STRUCT* source);
BYTE SendToTargetSonetRxOverheadConfigAPI(SessionHandle* s, const SONET_OVERHEAD_STRUCT* source);
BYTE SendToTargetSonetOverheadInjectAPI(SessionHandle* s,
                                        const SONET_OVERHEAD_INJECT_STRUCT* source);
BYTE SendToTargetPatternConfigAPI(SessionHandle* s, const SONET_PATTERN_GENERATOR_CONFIG* source);
BYTE SendToTargetOHEngineConfigAPI(SessionHandle* s, const SONET_OH_ENGINE_CONFIG_STRUCT* source);
BYTE SendToTargetAPSConfigAPI(SessionHandle* s, const APS_CONFIG* source);
BYTE SendToTargetSonetSdhTCMInjectAPI(SessionHandle* s, const SONET_SDH_TCM_INJECT* source);
BYTE GetFromTargetEC1ConnectorConfigAPI(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE GetFromTargetSTM0ConnectorConfigAPI(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE GetFromTargetSTM1eConnectorConfigAPI(SessionHandle* s, EC1_CONNECTOR_CONFIG* dest, BYTE wait);
BYTE GetFromTargetSTS1SignalAnalyserConfigAPI(SessionHandle* s, EC1_SIGNAL_ANALYZER_CONFIG* dest,
                                              BYTE wait);
BYTE GetFromTargetSTM0SignalAnalyserConfigAPI(SessionHandle* s, EC1_SIGNAL_ANALYZER_CONFIG* dest,
                                              BYTE wait);
BYTE GetFromTargetSonetAnalyserConfigAPI(SessionHandle* s, SONET_ANALYSER_CONFIG* dest, BYTE wait);
BYTE GetFromTargetSonetTxOverheadConfigAPI(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                           BYTE wait);
BYTE GetFromTargetSonetRxOverheadConfigAPI(SessionHandle* s, SONET_OVERHEAD_STRUCT* dest,
                                           BYTE wait);
BYTE GetFromTargetSonetOverheadInjectAPI(SessionHandle* s, SONET_OVERHEAD_INJECT_STRUCT* dest,
                                         BYTE wait);
BYTE GetFromTargetPatternConfigAPI(SessionHandle* s, SONET_PATTERN_GENERATOR_CONFIG* dest,
                                   BYTE wait);
BYTE GetFromTargetPatternAnalyserAPI(SessionHandle* s, PATTERN_ANALYSER* dest, BYTE wait);
BYTE ResetSonetResultsAPI(SessionHandle* s);
BYTE ResetSonetSignalAnalyserResultsAPI(SessionHandle* s);
BYTE ResetSonetSignalAnalyserResults2API(SessionHandle* s);
BYTE ResetSonetHistoryAPI(SessionHandle* s);
BYTE TargetSonetCmd22API(SessionHandle* s);
BYTE TargetSonetCmd23API(SessionHandle* s);
BYTE TargetSonetCmd24API(SessionHandle* s);
BYTE TargetSonetCmd25API(SessionHandle* s);
BYTE RestoreDefaultEC1ConnectorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultSTM0ConnectorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultSTM1eConnectorConfigAPI(SessionHandle* s);
BYTE RestoreDefaultSonetTxOverheadConfigAPI(SessionHandle* s);
BYTE RestoreDefaultSonetRxOverheadConfigAPI(SessionHandle* s);
BYTE RestoreDefaultPatternConfigAPI(SessionHandle* s);
BYTE TargetSonetCmd46API(SessionHandle* s);
BYTE TargetSonetCmd47API(SessionHandle* s);
BYTE GetFromTargetOHEngineConfigAPI(SessionHandle* s, SONET_OH_ENGINE_CONFIG_STRUCT* dest,
                                    BYTE wait);
BYTE GetFromTargetOHEngineStatsAPI(SessionHandle* s, OH_ENGINE_STATS* dest, BYTE wait);
BYTE GetFromTargetAPSConfigAPI(SessionHandle* s, APS_CONFIG* dest, BYTE wait);
BYTE GetFromTargetAPSStatsAPI(SessionHandle* s, APS_STATS* dest, BYTE wait);
// The two TCM reads send the caller's record (its connection selector included) and take the
// answer in its place.
BYTE GetSonetSdhTCMStats(SessionHandle* s, SONET_SDH_TCM_STATS* dest, BYTE wait);
BYTE GetSonetSdhTCMInject(SessionHandle* s, SONET_SDH_TCM_INJECT* dest, BYTE wait);
BYTE RemoveOHCaptureAPI(SessionHandle* s);
BYTE ClearOHCaptureAPI(SessionHandle* s);
BYTE TargetSonetCmd32API(SessionHandle* s);
BYTE TargetSonetCmd33API(SessionHandle* s);
BYTE RestoreDefaultAPSConfigAPI(SessionHandle* s);
BYTE TargetSonetCmd39API(SessionHandle* s);
BYTE TargetSonetCmd40API(SessionHandle* s);
