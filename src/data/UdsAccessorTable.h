#pragma once
// Every record accessor of CUpdateDataStruct, one row each:
//   ROW_(Name, Rule, Shape, RECORD, Request, first struct id, second struct id, Hook)
// Rule: C channel rule, E empty-cache rule, A always asking, K cache only, S set, H host-only
// set, O connected-only set, V environment-alarm set, D / Dc / Da restore default, F field
// setter, X special. Shape: the argument list of the member (see CUpdateDataStruct.h). The ids
// are -1 for a record cached without a channel. Hook: None, or the name of the handling that
// adds to or replaces the rule (CUpdateDataStruct_Hooks.cpp). The members are generated from
// these rows; only the hooks are written by hand.

#define SUI_UDS_ACCESSORS(ROW_)                                                                    \
    ROW_(GetSonetRxOverheadConfig, C, GetF, SONET_OVERHEAD_STRUCT,                                 \
         GetFromTargetSonetRxOverheadConfigAPI, 6, 6, None)                                        \
    ROW_(GetSonetTxOverheadConfig, C, GetF, SONET_OVERHEAD_STRUCT,                                 \
         GetFromTargetSonetTxOverheadConfigAPI, 5, 5, None)                                        \
    ROW_(GetSonetAnalyserConfig, C, GetF, SONET_ANALYSER_CONFIG,                                   \
         GetFromTargetSonetAnalyserConfigAPI, 10, 10, OldApiClearByte)                             \
    ROW_(GetSonetSdhTCMStats, C, IdxGetF, SONET_SDH_TCM_STATS, GetSonetSdhTCMStats, 213, 215,      \
         TcmIndex)                                                                                 \
    ROW_(GetSonetSdhTCMInject, C, IdxGetF, SONET_SDH_TCM_INJECT, GetSonetSdhTCMInject, 214, 216,   \
         TcmIndex)                                                                                 \
    ROW_(GetThruLinkResult, E, GetIdx, THRU_LINK_RESULT, GetFromTargetThruLinkResultAPI, 106, 106, \
         LinkResultSlot)                                                                           \
    ROW_(StoreThruLinkResult, X, SetIdx, THRU_LINK_RESULT, None, 106, 106, StoreThruLinkResult)    \
    ROW_(GetBurstLinkResult, E, GetIdx, BURST_LINK_RESULT, GetFromTargetBurstLinkResultAPI, 107,   \
         107, LinkResultSlot)                                                                      \
    ROW_(StoreBurstLinkResult, X, SetIdx, BURST_LINK_RESULT, None, 107, 107, StoreBurstLinkResult) \
    ROW_(GetFrameLossLinkResult, E, GetIdx, FRAME_LOSS_LINK_RESULT,                                \
         GetFromTargetFrameLossLinkResultAPI, 108, 108, LinkResultSlot)                            \
    ROW_(StoreFrameLossLinkResult, X, SetIdx, FRAME_LOSS_LINK_RESULT, None, 108, 108,              \
         StoreFrameLossLinkResult)                                                                 \
    ROW_(GetLatencyLinkResult, E, GetIdx, LATENCY_LINK_RESULT, GetFromTargetLatencyLinkResultAPI,  \
         109, 109, LinkResultSlot)                                                                 \
    ROW_(StoreLatencyLinkResult, X, SetIdx, LATENCY_LINK_RESULT, None, 109, 109,                   \
         StoreLatencyLinkResult)                                                                   \
    ROW_(GetEtherbertLinkResult, E, GetIdx, ETHERBERT_LINK_RESULT,                                 \
         GetFromTargetEtherbertLinkResultAPI, 110, 110, LinkResultSlot)                            \
    ROW_(StoreEtherbertLinkResult, X, SetIdx, ETHERBERT_LINK_RESULT, None, 110, 110,               \
         StoreEtherbertLinkResult)                                                                 \
    ROW_(GetLinkMsg, E, GetIdx, LINK_MSG, GetFromTargetLinkMsgAPI, 50, 50, LinkMsgSlot)            \
    ROW_(StoreLinkMsg, X, SetIdx, LINK_MSG, None, 50, 50, StoreLinkMsg)                            \
    ROW_(GetTestCaseConfig, X, GetF, TEST_CASE_CONFIG, GetFromTargetTestCaseConfigAPI, 38, 38,     \
         GetTestCaseConfig)                                                                        \
    ROW_(GetCachedTestCaseConfig, K, Get, TEST_CASE_CONFIG, None, 38, 38, None)                    \
    ROW_(GetConnectorActivity, C, GetF, CONNECTOR_ACTIVITY, GetFromTargetConnectorActivityAPI, 39, \
         39, None)                                                                                 \
    ROW_(SetBitsConnectorConfig, S, Set, BITS_CONNECTOR_CONFIG,                                    \
         SendToTargetBitsConnectorConfigAPI, 52, 52, None)                                         \
    ROW_(RestoreDefaultBitsConnectorConfig, D, None, BITS_CONNECTOR_CONFIG,                        \
         RestoreDefaultBitsConnectorConfigAPI, 52, 52, None)                                       \
    ROW_(GetDS1ConnectorConfig, C, GetF, DS1_CONNECTOR_CONFIG, GetDS1ConnectorConfigAPI, 25, 25,   \
         None)                                                                                     \
    ROW_(SetDS0TxSignaling, S, Set, DS0_TX_SIGNALING, SendToTargetDS0TxSignalingAPI, 15, 15, None) \
    ROW_(SetDS0GeneratorConfig, S, Set, DS0_GENERATOR_CONFIG, SendToTargetDS0GeneratorConfigAPI,   \
         12, 12, None)                                                                             \
    ROW_(SetDS0AnalyzerConfig, S, Set, DS0_ANALYSER_CONFIG, SendToTargetDS0AnalyzerConfigAPI, 13,  \
         13, None)                                                                                 \
    ROW_(RestoreDefaultDS0GeneratorConfig, D, None, DS0_GENERATOR_CONFIG,                          \
         RestoreDefaultDS0GeneratorConfigAPI, 12, 12, None)                                        \
    ROW_(SetDS1ConnectorConfig, S, Set, DS1_CONNECTOR_CONFIG, SendToTargetDS1ConnectorConfigAPI,   \
         25, 25, None)                                                                             \
    ROW_(SetDS1ConnectorConfigField, F, Field, DS1_CONNECTOR_CONFIG, None, 25, 25, None)           \
    ROW_(RestoreDefaultDS1ConnectorConfig, D, None, DS1_CONNECTOR_CONFIG,                          \
         RestoreDefaultDS1ConnectorConfigAPI, 25, 25, None)                                        \
    ROW_(GetDS1GeneratorConfig, C, GetF, DS1_GENERATOR_CONFIG, GetDS1GeneratorConfigAPI, 1, 1,     \
         None)                                                                                     \
    ROW_(SetDS1GeneratorConfig, S, Set, DS1_GENERATOR_CONFIG, SendToTargetDS1GeneratorConfigAPI,   \
         1, 1, None)                                                                               \
    ROW_(SetDS1GeneratorConfigField, F, Field, DS1_GENERATOR_CONFIG, None, 1, 1, None)             \
    ROW_(RestoreDefaultDS1GeneratorConfig, D, None, DS1_GENERATOR_CONFIG,                          \
         RestoreDefaultDS1GeneratorConfigAPI, 1, 1, None)                                          \
    ROW_(GetDS1AnalyserConfig, C, GetF, DS1_ANALYSER_CONFIG, GetDS1AnalyserConfigAPI, 2, 2,        \
         DetectionClear)                                                                           \
    ROW_(SetDS1SignalAnalyserConfig, S, Set, DS1_SIGNAL_ANALYZER_CONFIG,                           \
         SendToTargetDS1SignalAnalyserConfigAPI, 57, 57, None)                                     \
    ROW_(GetDS1SignalAnalyserConfig, C, GetF, DS1_SIGNAL_ANALYZER_CONFIG,                          \
         GetFromTargetDS1SignalAnalyserConfigAPI, 57, 57, None)                                    \
    ROW_(SetDS3ConnectorConfig, S, Set, DS3_CONNECTOR_CONFIG, SendToTargetDS3ConnectorConfigAPI,   \
         26, 26, None)                                                                             \
    ROW_(SetDS3ConnectorConfigField, F, Field, DS3_CONNECTOR_CONFIG, None, 26, 26, None)           \
    ROW_(RestoreDefaultDS3ConnectorConfig, D, None, DS3_CONNECTOR_CONFIG,                          \
         RestoreDefaultDS3ConnectorConfigAPI, 26, 26, None)                                        \
    ROW_(GetDS3GeneratorConfig, C, GetF, DS3_GENERATOR_CONFIG, GetFromTargetDS3GeneratorConfigAPI, \
         3, 3, None)                                                                               \
    ROW_(SetDS3GeneratorConfig, S, Set, DS3_GENERATOR_CONFIG, SendToTargetDS3GeneratorConfigAPI,   \
         3, 3, None)                                                                               \
    ROW_(SetDS3GeneratorConfigField, F, Field, DS3_GENERATOR_CONFIG, None, 3, 3, None)             \
    ROW_(RestoreDefaultDS3GeneratorConfig, D, None, DS3_GENERATOR_CONFIG,                          \
         RestoreDefaultDS3GeneratorConfigAPI, 3, 3, None)                                          \
    ROW_(GetDS3AnalyserConfig, C, GetF, DS3_ANALYSER_CONFIG, GetFromTargetDS3AnalyserConfigAPI, 4, \
         4, DetectionClear)                                                                        \
    ROW_(SetDS3SignalAnalyserConfig, S, Set, DS3_SIGNAL_ANALYZER_CONFIG,                           \
         SendToTargetDS3SignalAnalyserConfigAPI, 58, 58, None)                                     \
    ROW_(GetDS3SignalAnalyserConfig, C, GetF, DS3_SIGNAL_ANALYZER_CONFIG,                          \
         GetFromTargetDS3SignalAnalyserConfigAPI, 58, 58, None)                                    \
    ROW_(SetDS3FeacConfig, S, Set, DS3_FEAC_CONFIG, SendToTargetDS3FeacConfigAPI, 21, 21, None)    \
    ROW_(SetEC1ConnectorConfig, S, Set, EC1_CONNECTOR_CONFIG, SendToTargetEC1ConnectorConfigAPI,   \
         27, 27, None)                                                                             \
    ROW_(SetEC1ConnectorConfigField, F, Field, EC1_CONNECTOR_CONFIG, None, 27, 27, None)           \
    ROW_(SetSTS1SignalAnalyserConfig, S, Set, EC1_SIGNAL_ANALYZER_CONFIG,                          \
         SendToTargetSTS1SignalAnalyserConfigAPI, 59, 59, None)                                    \
    ROW_(GetSTS1SignalAnalyserConfig, C, GetF, EC1_SIGNAL_ANALYZER_CONFIG,                         \
         GetFromTargetSTS1SignalAnalyserConfigAPI, 59, 59, None)                                   \
    ROW_(SetOC3ConnectorConfig, S, Set, OC_CONNECTOR_CONFIG, SendToTargetOC3ConnectorConfigAPI,    \
         28, 28, None)                                                                             \
    ROW_(RestoreDefaultOC3ConnectorConfig, Da, None, OC_CONNECTOR_CONFIG,                          \
         RestoreDefaultOC3ConnectorConfigAPI, 28, 28, None)                                        \
    ROW_(SetSTS3MuxConfig, S, Set, OC3_MUX_CONFIG, SendToTargetSTS3MuxConfigAPI, 32, 32, None)     \
    ROW_(RestoreDefaultSTS3MuxConfig, Dc, None, OC3_MUX_CONFIG, RestoreDefaultSTS3MuxConfigAPI,    \
         32, 32, None)                                                                             \
    ROW_(SetOC3ConnectorConfigField, F, Field, OC_CONNECTOR_CONFIG, None, 28, 28, None)            \
    ROW_(SetOC12ConnectorConfig, S, Set, OC_CONNECTOR_CONFIG, SendToTargetOC12ConnectorConfigAPI,  \
         29, 29, None)                                                                             \
    ROW_(RestoreDefaultOC12ConnectorConfig, Dc, None, OC_CONNECTOR_CONFIG,                         \
         RestoreDefaultOC12ConnectorConfigAPI, 29, 29, None)                                       \
    ROW_(SetSTS12MuxConfig, S, Set, OC12_MUX_CONFIG, SendToTargetSTS12MuxConfigAPI, 33, 33, None)  \
    ROW_(RestoreDefaultSTS12MuxConfig, Dc, None, OC12_MUX_CONFIG, RestoreDefaultSTS12MuxConfigAPI, \
         33, 33, None)                                                                             \
    ROW_(SetOC12ConnectorConfigField, F, Field, OC_CONNECTOR_CONFIG, None, 29, 29, None)           \
    ROW_(SetOC48ConnectorConfig, S, Set, OC_CONNECTOR_CONFIG, SendToTargetOC48ConnectorConfigAPI,  \
         30, 30, None)                                                                             \
    ROW_(RestoreDefaultOC48ConnectorConfig, Dc, None, OC_CONNECTOR_CONFIG,                         \
         RestoreDefaultOC48ConnectorConfigAPI, 30, 30, None)                                       \
    ROW_(SetSTS48MuxConfig, S, Set, OC48_MUX_CONFIG, SendToTargetSTS48MuxConfigAPI, 34, 34, None)  \
    ROW_(RestoreDefaultSTS48MuxConfig, Dc, None, OC48_MUX_CONFIG, RestoreDefaultSTS48MuxConfigAPI, \
         34, 34, None)                                                                             \
    ROW_(SetOC48ConnectorConfigField, F, Field, OC_CONNECTOR_CONFIG, None, 30, 30, None)           \
    ROW_(SetM13MuxConfig, S, Set, M13MUX_CONNECTOR_CONFIG, SendToTargetM13MuxConfigAPI, 36, 36,    \
         None)                                                                                     \
    ROW_(RestoreDefaultM13MuxConfig, Dc, None, M13MUX_CONNECTOR_CONFIG,                            \
         RestoreDefaultM13MuxConfigAPI, 36, 36, None)                                              \
    ROW_(SetM13MuxConfigField, F, Field, M13MUX_CONNECTOR_CONFIG, None, 36, 36, None)              \
    ROW_(SetM13GeneratorConfig, S, Set, DS3_M13_GENERATOR_CONFIG,                                  \
         SendToTargetM13GeneratorConfigAPI, 19, 19, None)                                          \
    ROW_(GetM13MuxAnalyserConfig, C, GetF, M13_MUX_ANALYSER_CONFIG,                                \
         GetFromTargetM13MuxAnalyserConfigAPI, 20, 20, None)                                       \
    ROW_(RestoreDefaultM13GeneratorConfig, Dc, None, DS3_M13_GENERATOR_CONFIG,                     \
         RestoreDefaultM13GeneratorConfigAPI, 19, 19, None)                                        \
    ROW_(SetVT15MuxConfig, S, Set, PDH_MUX_CONFIG, SendToTargetVT15MuxConfigAPI, 197, 197, None)   \
    ROW_(RestoreDefaultVT15MuxConfig, Dc, None, PDH_MUX_CONFIG, RestoreDefaultVT15MuxConfigAPI,    \
         197, 197, None)                                                                           \
    ROW_(SetSonetTxOverheadConfig, S, Set, SONET_OVERHEAD_STRUCT,                                  \
         SendToTargetSonetTxOverheadConfigAPI, 5, 5, None)                                         \
    ROW_(RestoreDefaultSonetTxOverheadConfig, Dc, None, SONET_OVERHEAD_STRUCT,                     \
         RestoreDefaultSonetTxOverheadConfigAPI, 5, 5, None)                                       \
    ROW_(RestoreDefaultEC1ConnectorConfig, Dc, None, EC1_CONNECTOR_CONFIG,                         \
         RestoreDefaultEC1ConnectorConfigAPI, 27, 27, None)                                        \
    ROW_(SetSonetOverheadInject, S, Set, SONET_OVERHEAD_INJECT_STRUCT,                             \
         SendToTargetSonetOverheadInjectAPI, 9, 9, None)                                           \
    ROW_(SetPatternConfig, S, Set, SONET_PATTERN_GENERATOR_CONFIG, SendToTargetPatternConfigAPI,   \
         11, 11, None)                                                                             \
    ROW_(RestoreDefaultPatternConfig, Dc, None, SONET_PATTERN_GENERATOR_CONFIG,                    \
         RestoreDefaultPatternConfigAPI, 11, 11, None)                                             \
    ROW_(SetInterfaceSetup, S, Set, INTERFACE_SETUP, SendToTargetInterfaceSetupAPI, 40, 40, None)  \
    ROW_(SetLinkPerform, S, Set, LINK_PERFORM, SendToTargetLinkPerformAPI, 41, 41, None)           \
    ROW_(SetInterfaceSetupAutoNegotiation, X, Flag, INTERFACE_SETUP,                               \
         SendToTargetInterfaceSetupAPI, 40, 40, SetInterfaceSetupAutoNegotiation)                  \
    ROW_(SetOHEngineConfig, S, Set, SONET_OH_ENGINE_CONFIG_STRUCT, SendToTargetOHEngineConfigAPI,  \
         152, 152, None)                                                                           \
    ROW_(SetAPSConfig, S, Set, APS_CONFIG, SendToTargetAPSConfigAPI, 154, 154, None)               \
    ROW_(SetSonetSdhTCMInject, S, IdxSet, SONET_SDH_TCM_INJECT, SendToTargetSonetSdhTCMInjectAPI,  \
         214, 216, TcmInjectSet)                                                                   \
    ROW_(RestoreDefaultAPSConfig, D, None, APS_CONFIG, RestoreDefaultAPSConfigAPI, 154, 154, None) \
    ROW_(SetLoggerConfig, S, IdxSet, LOGGER_CONFIG, SendToTargetLoggerConfigAPI, 55, 56,           \
         LoggerSlot)                                                                               \
    ROW_(GetLoggerConfig, C, IdxGetF, LOGGER_CONFIG, GetFromTargetLoggerConfigAPI, 55, 56,         \
         LoggerSlot)                                                                               \
    ROW_(GetTargetBoardInfo, A, List, TARGET_BOARD_INFO, GetFromTargetTargetBoardInfoAPI, -1, -1,  \
         InfoList)                                                                                 \
    ROW_(GetTargetFPGAInfo, A, List, TARGET_FPGA_INFO, GetFromTargetTargetFPGAInfoAPI, -1, -1,     \
         InfoList)                                                                                 \
    ROW_(GetVelkoraHardwareInfo, X, Words, VELKORA_HARDWARE_INFO, None, -1, -1,                    \
         GetVelkoraHardwareInfo)                                                                   \
    ROW_(GetVelkoraManufacturingInfo, E, Get, VELKORA_MANUFACTURING_INFO,                          \
         GetFromTargetVelkoraManufacturingInfoAPI, -1, -1, None)                                   \
    ROW_(GetZuvelHardwareInfo, E, Get, ZUVEL_HARDWARE_INFO, GetFromTargetZuvelHardwareInfoAPI, -1, \
         -1, None)                                                                                 \
    ROW_(GetZuvelCalibrationInfo, E, Get, ZUVEL_CALIBRATION_INFO,                                  \
         GetFromTargetZuvelCalibrationInfoAPI, -1, -1, None)                                       \
    ROW_(GetZuvelManufacturingInfo, E, Get, ZUVEL_MANUFACTURING_INFO,                              \
         GetFromTargetZuvelManufacturingInfoAPI, -1, -1, None)                                     \
    ROW_(GetKastuManufacturingInfo, E, Get, KASTU_MANUFACTURING_INFO,                              \
         GetFromTargetKastuManufacturingInfoAPI, -1, -1, None)                                     \
    ROW_(GetOdrenXManufacturingInfo, E, Get, ODRENX_MANUFACTURING_INFO,                            \
         GetFromTargetOdrenXManufacturingInfoAPI, -1, -1, None)                                    \
    ROW_(GetFaskXManufacturingInfo, E, Get, FASKX_MANUFACTURING_INFO,                              \
         GetFromTargetFaskXManufacturingInfoAPI, -1, -1, None)                                     \
    ROW_(GetDigitizerConfig, C, GetF, SIGNAL_DIGITIZER_CONFIG, GetFromTargetDigitizerConfigAPI,    \
         60, 60, None)                                                                             \
    ROW_(GetDigitizerResult, K, Get, DIGITIZER_RESULT, None, 61, 61, None)                         \
    ROW_(SetDigitizerConfig, S, Set, SIGNAL_DIGITIZER_CONFIG, SendToTargetDigitizerConfigAPI, 60,  \
         60, None)                                                                                 \
    ROW_(GetNetworkInfo, C, GetF, NETWORK_INFO, GetTargetNetworkInfoAPI, 139, 139, None)           \
    ROW_(SetNetworkInfo, O, Set, NETWORK_INFO, SendToTargetNetworkInfoAPI, 139, 139, None)         \
    ROW_(SetE3ConnectorConfig, S, Set, E3_CONNECTOR_CONFIG, SendToTargetE3ConnectorConfigAPI, 70,  \
         70, None)                                                                                 \
    ROW_(RestoreDefaultE3ConnectorConfig, D, None, E3_CONNECTOR_CONFIG,                            \
         RestoreDefaultE3ConnectorConfigAPI, 70, 70, None)                                         \
    ROW_(GetE3GeneratorConfig, C, GetF, E3_GENERATOR_CONFIG, GetFromTargetE3GeneratorConfigAPI,    \
         68, 68, None)                                                                             \
    ROW_(SetE3GeneratorConfig, S, Set, E3_GENERATOR_CONFIG, SendToTargetE3GeneratorConfigAPI, 68,  \
         68, None)                                                                                 \
    ROW_(RestoreDefaultE3GeneratorConfig, D, None, E3_GENERATOR_CONFIG,                            \
         RestoreDefaultE3GeneratorConfigAPI, 68, 68, None)                                         \
    ROW_(GetE3AnalyserConfig, C, GetF, E3_ANALYSER_CONFIG, GetFromTargetE3AnalyserConfigAPI, 69,   \
         69, DetectionClear)                                                                       \
    ROW_(SetE1ConnectorConfig, S, Set, E1_CONNECTOR_CONFIG, SendToTargetE1ConnectorConfigAPI, 74,  \
         74, None)                                                                                 \
    ROW_(RestoreDefaultE1ConnectorConfig, D, None, E1_CONNECTOR_CONFIG,                            \
         RestoreDefaultE1ConnectorConfigAPI, 74, 74, None)                                         \
    ROW_(GetE1GeneratorConfig, C, GetF, E1_GENERATOR_CONFIG, GetFromTargetE1GeneratorConfigAPI,    \
         72, 72, None)                                                                             \
    ROW_(SetE1GeneratorConfig, S, Set, E1_GENERATOR_CONFIG, SendToTargetE1GeneratorConfigAPI, 72,  \
         72, None)                                                                                 \
    ROW_(RestoreDefaultE1GeneratorConfig, D, None, E1_GENERATOR_CONFIG,                            \
         RestoreDefaultE1GeneratorConfigAPI, 72, 72, None)                                         \
    ROW_(GetE1AnalyserConfig, C, GetF, E1_ANALYSER_CONFIG, GetFromTargetE1AnalyserConfigAPI, 73,   \
         73, DetectionClear)                                                                       \
    ROW_(SetE123MuxConfig, S, Set, E13MUX_CONNECTOR_CONFIG, SendToTargetE123MuxConfigAPI, 78, 78,  \
         None)                                                                                     \
    ROW_(RestoreDefaultE123MuxConfig, Dc, None, E13MUX_CONNECTOR_CONFIG,                           \
         RestoreDefaultE123MuxConfigAPI, 78, 78, None)                                             \
    ROW_(RestoreDefaultE123GeneratorConfig, Dc, None, E3_E13_GENERATOR_CONFIG,                     \
         RestoreDefaultE123GeneratorConfigAPI, 76, 76, None)                                       \
    ROW_(SetE123GeneratorConfig, S, Set, E3_E13_GENERATOR_CONFIG,                                  \
         SendToTargetE123GeneratorConfigAPI, 76, 76, None)                                         \
    ROW_(GetE123AnalyserConfig, C, GetF, E123_ANALYSER_CONFIG, GetFromTargetE123AnalyserConfigAPI, \
         77, 77, None)                                                                             \
    ROW_(SetE0TxSignaling, S, Set, E0_TX_SIGNALING, SendToTargetE0TxSignalingAPI, 85, 85, None)    \
    ROW_(SetE0GeneratorConfig, S, Set, E0_GENERATOR_CONFIG, SendToTargetE0GeneratorConfigAPI, 82,  \
         82, None)                                                                                 \
    ROW_(SetE0AnalyzerConfig, S, Set, E0_ANALYSER_CONFIG, SendToTargetE0AnalyzerConfigAPI, 83, 83, \
         None)                                                                                     \
    ROW_(RestoreDefaultE0GeneratorConfig, D, None, E0_GENERATOR_CONFIG,                            \
         RestoreDefaultE0GeneratorConfigAPI, 82, 82, None)                                         \
    ROW_(SetSTM1ConnectorConfig, S, Set, STM_CONNECTOR_CONFIG, SendToTargetSTM1ConnectorConfigAPI, \
         89, 89, None)                                                                             \
    ROW_(SetSTM4ConnectorConfig, S, Set, STM_CONNECTOR_CONFIG, SendToTargetSTM4ConnectorConfigAPI, \
         90, 90, None)                                                                             \
    ROW_(SetSTM16ConnectorConfig, S, Set, STM_CONNECTOR_CONFIG,                                    \
         SendToTargetSTM16ConnectorConfigAPI, 91, 91, None)                                        \
    ROW_(SetSTM64ConnectorConfig, S, Set, STM_CONNECTOR_CONFIG,                                    \
         SendToTargetSTM64ConnectorConfigAPI, 118, 118, None)                                      \
    ROW_(RestoreDefaultSTM1ConnectorConfig, D, None, STM_CONNECTOR_CONFIG,                         \
         RestoreDefaultSTM1ConnectorConfigAPI, 89, 89, None)                                       \
    ROW_(RestoreDefaultSTM4ConnectorConfig, D, None, STM_CONNECTOR_CONFIG,                         \
         RestoreDefaultSTM4ConnectorConfigAPI, 90, 90, None)                                       \
    ROW_(RestoreDefaultSTM16ConnectorConfig, D, None, STM_CONNECTOR_CONFIG,                        \
         RestoreDefaultSTM16ConnectorConfigAPI, 91, 91, None)                                      \
    ROW_(RestoreDefaultSTM64ConnectorConfig, D, None, STM_CONNECTOR_CONFIG,                        \
         RestoreDefaultSTM64ConnectorConfigAPI, 118, 118, None)                                    \
    ROW_(SetVC12MuxConfig, S, Set, PDH_MUX_CONFIG, SendToTargetVC12MuxConfigAPI, 92, 92, None)     \
    ROW_(RestoreDefaultVC12MuxConfig, D, None, PDH_MUX_CONFIG, RestoreDefaultVC12MuxConfigAPI, 92, \
         92, None)                                                                                 \
    ROW_(SetVC11MuxConfig, S, Set, PDH_MUX_CONFIG, SendToTargetVC11MuxConfigAPI, 93, 93, None)     \
    ROW_(RestoreDefaultVC11MuxConfig, D, None, PDH_MUX_CONFIG, RestoreDefaultVC11MuxConfigAPI, 93, \
         93, None)                                                                                 \
    ROW_(SetSTM1AU4MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM1AU4MuxConfigAPI, 94, 94,     \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM1AU4MuxConfig, D, None, STM_MUX_CONFIG,                                  \
         RestoreDefaultSTM1AU4MuxConfigAPI, 94, 94, None)                                          \
    ROW_(SetSTM1AU3MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM1AU3MuxConfigAPI, 95, 95,     \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM1AU3MuxConfig, D, None, STM_MUX_CONFIG,                                  \
         RestoreDefaultSTM1AU3MuxConfigAPI, 95, 95, None)                                          \
    ROW_(SetSTM4AU4MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM4AU4MuxConfigAPI, 96, 96,     \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM4AU4MuxConfig, D, None, STM_MUX_CONFIG,                                  \
         RestoreDefaultSTM4AU4MuxConfigAPI, 96, 96, None)                                          \
    ROW_(SetSTM4AU3MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM4AU3MuxConfigAPI, 97, 97,     \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM4AU3MuxConfig, D, None, STM_MUX_CONFIG,                                  \
         RestoreDefaultSTM4AU3MuxConfigAPI, 97, 97, None)                                          \
    ROW_(SetSTM16AU4MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM16AU4MuxConfigAPI, 98, 98,   \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM16AU4MuxConfig, D, None, STM_MUX_CONFIG,                                 \
         RestoreDefaultSTM16AU4MuxConfigAPI, 98, 98, None)                                         \
    ROW_(SetSTM16AU3MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM16AU3MuxConfigAPI, 99, 99,   \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM16AU3MuxConfig, D, None, STM_MUX_CONFIG,                                 \
         RestoreDefaultSTM16AU3MuxConfigAPI, 99, 99, None)                                         \
    ROW_(SetSTM64AU4MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM64AU4MuxConfigAPI, 119, 119, \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM64AU4MuxConfig, D, None, STM_MUX_CONFIG,                                 \
         RestoreDefaultSTM64AU4MuxConfigAPI, 119, 119, None)                                       \
    ROW_(SetSTM64AU3MuxConfig, S, Set, STM_MUX_CONFIG, SendToTargetSTM64AU3MuxConfigAPI, 120, 120, \
         None)                                                                                     \
    ROW_(RestoreDefaultSTM64AU3MuxConfig, D, None, STM_MUX_CONFIG,                                 \
         RestoreDefaultSTM64AU3MuxConfigAPI, 120, 120, None)                                       \
    ROW_(SetPRMSetting, S, Set, DS1_PRM_CONFIG, SendToTargetPRMSettingAPI, 101, 101, None)         \
    ROW_(SetSendPRMInfo, S, Set, DS1_SEND_PRM_INFO, SendToTargetSendPRMInfoAPI, 100, 100,          \
         SendPrmInfo)                                                                              \
    ROW_(SetLastBOMSent, S, Set, DS1_BIT_ORIENTED_MESSAGE, SendToTargetLastBOMSentAPI, 102, 102,   \
         None)                                                                                     \
    ROW_(RestoreDefaultPRMSetting, D, None, DS1_PRM_CONFIG, RestoreDefaultPRMConfigAPI, 101, 101,  \
         PrmDefaults)                                                                              \
    ROW_(SetProfileInfo, S, Set, PROFILE_INFO, SendToTargetProfileInfoAPI, 112, 112, None)         \
    ROW_(SetUserProfileInfo, S, Set, USER_PROFILE_INFO, SendToTargetUserProfileInfoAPI, 177, 177,  \
         None)                                                                                     \
    ROW_(SetOC192ConnectorConfig, S, Set, OC_CONNECTOR_CONFIG,                                     \
         SendToTargetOC192ConnectorConfigAPI, 31, 31, None)                                        \
    ROW_(RestoreDefaultOC192ConnectorConfig, Dc, None, OC_CONNECTOR_CONFIG,                        \
         RestoreDefaultOC192ConnectorConfigAPI, 31, 31, None)                                      \
    ROW_(SetSTS192MuxConfig, S, Set, OC192_MUX_CONFIG, SendToTargetSTS192MuxConfigAPI, 35, 35,     \
         None)                                                                                     \
    ROW_(RestoreDefaultSTS192MuxConfig, Dc, None, OC192_MUX_CONFIG,                                \
         RestoreDefaultSTS192MuxConfigAPI, 35, 35, None)                                           \
    ROW_(GetProfileInfo, C, GetF, PROFILE_INFO, GetFromTargetProfileInfoAPI, 112, 112, None)       \
    ROW_(GetUserProfileInfo, C, GetF, USER_PROFILE_INFO, GetFromTargetUserProfileInfoAPI, 177,     \
         177, UserProfileSize)                                                                     \
    ROW_(GetUserSettingTimestamp, A, KindBuf, USER_SETTING_TIMESTAMP,                              \
         GetFromTargetUserSettingTimestampAPI, -1, -1, UserSettingTimestamp)                       \
    ROW_(SetATMConfig, H, Set, ATM_CONFIG, None, 113, 113, Atm)                                    \
    ROW_(SetATMCellStreamConfig, H, Set, ATM_CELL_STREAM_CONFIG, None, 114, 114, Atm)              \
    ROW_(SetATMRxCellStreamConfig, H, Set, ATM_RX_CELL_STREAM_CONFIG, None, 116, 116, Atm)         \
    ROW_(SetE1SignalAnalyserConfig, S, Set, E1_SIGNAL_ANALYZER_CONFIG,                             \
         SendToTargetE1SignalAnalyserConfigAPI, 75, 75, None)                                      \
    ROW_(SetE3SignalAnalyserConfig, S, Set, E3_SIGNAL_ANALYZER_CONFIG,                             \
         SendToTargetE3SignalAnalyserConfigAPI, 71, 71, None)                                      \
    ROW_(GetPingStat, E, BufCount, PING_STAT_ENTRY, GetFromTargetPingStatAPI, 125, 125, PingList)  \
    ROW_(ClearPingStat, X, None, PING_STAT_ENTRY, None, 125, 125, ClearPingStat)                   \
    ROW_(GetPingConfig, E, BufCount, PING_CONFIG_ENTRY, GetFromTargetPingConfigAPI, 126, 126,      \
         PingList)                                                                                 \
    ROW_(SetPingConfig, X, SetIdx, PING_CONFIG_ENTRY, SendToTargetPingConfigAPI, 126, 126,         \
         SetPingConfig)                                                                            \
    ROW_(GetTrafficGen, E, IdxGet, TRAFFIC_GEN, GetFromTargetTrafficGenAPI, 128, 128, TrafficGen)  \
    ROW_(SetTrafficGen, S, Set, TRAFFIC_GEN, SendTrafficGenAPI, 128, 128, TrafficGen)              \
    ROW_(GetStatAnalyzerPort1, E, Get, STAT_ANALYZER, GetFromTargetStatAnalyzerAPI, 121, 121,      \
         None)                                                                                     \
    ROW_(GetStatAnalyzerPort2, E, Get, STAT_ANALYZER, GetFromTargetStatAnalyzerAPI, 122, 122,      \
         None)                                                                                     \
    ROW_(GetStatPacketSizePort1, E, Get, STAT_PACKET_SIZE, GetFromTargetStatPacketSizeAPI, 123,    \
         123, None)                                                                                \
    ROW_(GetStatPacketSizePort2, E, Get, STAT_PACKET_SIZE, GetFromTargetStatPacketSizeAPI, 124,    \
         124, None)                                                                                \
    ROW_(GetPRMSetting, C, GetF, DS1_PRM_CONFIG, GetFromTargetPRMSettingAPI, 101, 101, None)       \
    ROW_(GetPRMInfo, C, GetF, PRM_INFO, GetFromTargetPRMInfoAPI, 103, 103, None)                   \
    ROW_(GetSendPRMInfo, C, GetF, DS1_SEND_PRM_INFO, GetFromTargetSendPRMInfoAPI, 100, 100, None)  \
    ROW_(GetLastBOMSent, C, GetF, DS1_BIT_ORIENTED_MESSAGE, GetFromTargetLastBOMSentAPI, 102, 102, \
         None)                                                                                     \
    ROW_(GetLastBOMReceived, C, GetF, DS1_BIT_ORIENTED_MESSAGE, GetFromTargetLastBOMReceivedAPI,   \
         105, 105, None)                                                                           \
    ROW_(GetSTM1ConnectorConfig, C, GetF, STM_CONNECTOR_CONFIG,                                    \
         GetFromTargetSTM1ConnectorConfigAPI, 89, 89, None)                                        \
    ROW_(GetSTM4ConnectorConfig, C, GetF, STM_CONNECTOR_CONFIG,                                    \
         GetFromTargetSTM4ConnectorConfigAPI, 90, 90, None)                                        \
    ROW_(GetSTM16ConnectorConfig, C, GetF, STM_CONNECTOR_CONFIG,                                   \
         GetFromTargetSTM16ConnectorConfigAPI, 91, 91, None)                                       \
    ROW_(GetSTM64ConnectorConfig, C, GetF, STM_CONNECTOR_CONFIG,                                   \
         GetFromTargetSTM64ConnectorConfigAPI, 118, 118, None)                                     \
    ROW_(GetVC12MuxConfig, C, GetF, PDH_MUX_CONFIG, GetFromTargetVC12MuxConfigAPI, 92, 92, None)   \
    ROW_(GetVC11MuxConfig, C, GetF, PDH_MUX_CONFIG, GetFromTargetVC11MuxConfigAPI, 93, 93, None)   \
    ROW_(GetSTM1AU4MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM1AU4MuxConfigAPI, 94, 94,   \
         None)                                                                                     \
    ROW_(GetSTM1AU3MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM1AU3MuxConfigAPI, 95, 95,   \
         None)                                                                                     \
    ROW_(GetSTM4AU4MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM4AU4MuxConfigAPI, 96, 96,   \
         None)                                                                                     \
    ROW_(GetSTM4AU3MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM4AU3MuxConfigAPI, 97, 97,   \
         None)                                                                                     \
    ROW_(GetSTM16AU4MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM16AU4MuxConfigAPI, 98, 98, \
         None)                                                                                     \
    ROW_(GetSTM16AU3MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM16AU3MuxConfigAPI, 99, 99, \
         None)                                                                                     \
    ROW_(GetSTM64AU4MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM64AU4MuxConfigAPI, 119,    \
         119, None)                                                                                \
    ROW_(GetSTM64AU3MuxConfig, C, GetF, STM_MUX_CONFIG, GetFromTargetSTM64AU3MuxConfigAPI, 120,    \
         120, None)                                                                                \
    ROW_(GetATMCellStreamConfig, K, IdxGet, ATM_CELL_STREAM_CONFIG, None, 114, 114, Atm)           \
    ROW_(GetATMAlarmAnalysis, K, Get, ATM_ALARM_ANALYSIS, None, -1, -1, Atm)                       \
    ROW_(GetATMRxCellStreamConfig, K, IdxGet, ATM_RX_CELL_STREAM_CONFIG, None, 116, 116, Atm)      \
    ROW_(GetE0GeneratorConfig, C, GetF, E0_GENERATOR_CONFIG, GetFromTargetE0GeneratorConfigAPI,    \
         82, 82, None)                                                                             \
    ROW_(GetE0AnalyzerConfig, C, GetF, E0_ANALYSER_CONFIG, GetFromTargetE0AnalyzerConfigAPI, 83,   \
         83, None)                                                                                 \
    ROW_(GetE0TxSignaling, C, GetF, E0_TX_SIGNALING, GetFromTargetE0TxSignalingAPI, 85, 85, None)  \
    ROW_(GetE0RxSignaling, C, GetF, E0_TX_SIGNALING, GetFromTargetE0RxSignalingAPI, 84, 84, None)  \
    ROW_(GetE123MuxConfig, C, GetF, E13MUX_CONNECTOR_CONFIG, GetFromTargetE123MuxConfigAPI, 78,    \
         78, None)                                                                                 \
    ROW_(GetE123GeneratorConfig, C, GetF, E3_E13_GENERATOR_CONFIG,                                 \
         GetFromTargetE123GeneratorConfigAPI, 76, 76, None)                                        \
    ROW_(GetE1SignalAnalyserConfig, C, GetF, E1_SIGNAL_ANALYZER_CONFIG,                            \
         GetFromTargetE1SignalAnalyserConfigAPI, 75, 75, None)                                     \
    ROW_(GetE3SignalAnalyserConfig, C, GetF, E3_SIGNAL_ANALYZER_CONFIG,                            \
         GetFromTargetE3SignalAnalyserConfigAPI, 71, 71, None)                                     \
    ROW_(GetE1ConnectorConfig, C, GetF, E1_CONNECTOR_CONFIG, GetFromTargetE1ConnectorConfigAPI,    \
         74, 74, None)                                                                             \
    ROW_(GetE3ConnectorConfig, C, GetF, E3_CONNECTOR_CONFIG, GetFromTargetE3ConnectorConfigAPI,    \
         70, 70, None)                                                                             \
    ROW_(GetOC48ConnectorConfig, C, GetF, OC_CONNECTOR_CONFIG,                                     \
         GetFromTargetOC48ConnectorConfigAPI, 30, 30, None)                                        \
    ROW_(GetSTS48MuxConfig, C, GetF, OC48_MUX_CONFIG, GetFromTargetSTS48MuxConfigAPI, 34, 34,      \
         None)                                                                                     \
    ROW_(GetPatternAnalyser, C, GetF, PATTERN_ANALYSER, GetFromTargetPatternAnalyserAPI, 24, 24,   \
         None)                                                                                     \
    ROW_(GetPatternConfig, C, GetF, SONET_PATTERN_GENERATOR_CONFIG, GetFromTargetPatternConfigAPI, \
         11, 11, None)                                                                             \
    ROW_(GetOHEngineConfig, C, GetF, SONET_OH_ENGINE_CONFIG_STRUCT,                                \
         GetFromTargetOHEngineConfigAPI, 152, 152, None)                                           \
    ROW_(GetOHEngineStats, C, GetF, OH_ENGINE_STATS, GetFromTargetOHEngineStatsAPI, 153, 153,      \
         None)                                                                                     \
    ROW_(GetAPSConfig, C, GetF, APS_CONFIG, GetFromTargetAPSConfigAPI, 154, 154, None)             \
    ROW_(GetAPSStats, C, GetF, APS_STATS, GetFromTargetAPSStatsAPI, 140, 140, None)                \
    ROW_(GetSonetOverheadInject, C, GetF, SONET_OVERHEAD_INJECT_STRUCT,                            \
         GetFromTargetSonetOverheadInjectAPI, 9, 9, None)                                          \
    ROW_(GetBitsConnectorConfig, C, GetF, BITS_CONNECTOR_CONFIG,                                   \
         GetFromTargetBitsConnectorConfigAPI, 52, 52, OldApiClearByte)                             \
    ROW_(GetEC1ConnectorConfig, C, GetF, EC1_CONNECTOR_CONFIG, GetFromTargetEC1ConnectorConfigAPI, \
         27, 27, None)                                                                             \
    ROW_(GetOC3ConnectorConfig, C, GetF, OC_CONNECTOR_CONFIG, GetFromTargetOC3ConnectorConfigAPI,  \
         28, 28, None)                                                                             \
    ROW_(GetSTS3MuxConfig, C, GetF, OC3_MUX_CONFIG, GetFromTargetSTS3MuxConfigAPI, 32, 32, None)   \
    ROW_(GetOC12ConnectorConfig, C, GetF, OC_CONNECTOR_CONFIG,                                     \
         GetFromTargetOC12ConnectorConfigAPI, 29, 29, None)                                        \
    ROW_(GetSTS12MuxConfig, C, GetF, OC12_MUX_CONFIG, GetFromTargetSTS12MuxConfigAPI, 33, 33,      \
         None)                                                                                     \
    ROW_(GetM13MuxConfig, C, GetF, M13MUX_CONNECTOR_CONFIG, GetFromTargetM13MuxConfigAPI, 36, 36,  \
         None)                                                                                     \
    ROW_(GetM13GeneratorConfig, C, GetF, DS3_M13_GENERATOR_CONFIG,                                 \
         GetFromTargetM13GeneratorConfigAPI, 19, 19, None)                                         \
    ROW_(GetInterfaceSetup, E, Get, INTERFACE_SETUP, GetFromTargetInterfaceSetupAPI, 40, 40, None) \
    ROW_(GetPortStatus, E, Get, PORT_STATUS, GetFromTargetPortStatusAPI, 46, 46, None)             \
    ROW_(GetNegociationStatus, E, Get, NEGOCIATION_STATUS, GetFromTargetNegociationStatusAPI, 48,  \
         48, None)                                                                                 \
    ROW_(GetLinkPerform, E, Get, LINK_PERFORM, GetFromTargetLinkPerformAPI, 41, 41, None)          \
    ROW_(GetCachedThruLinkResult, K, Bytes, THRU_LINK_RESULT, None, -1, -1, CachedThruLink)        \
    ROW_(GetCachedLinkSummary, K, Get, LINK_SUMMARY, None, -1, -1, None)                           \
    ROW_(GetCachedRemoteRudiVuv, K, Get, REMOTE_RUDIVUV_INFO, None, -1, -1, None)                  \
    ROW_(GetVT15MuxConfig, C, GetF, PDH_MUX_CONFIG, GetFromTargetVT15MuxConfigAPI, 197, 197, None) \
    ROW_(GetDS3ConnectorConfig, C, GetF, DS3_CONNECTOR_CONFIG, GetDS3ConnectorConfigAPI, 26, 26,   \
         None)                                                                                     \
    ROW_(GetDS3FeacConfig, C, GetF, DS3_FEAC_CONFIG, GetFromTargetDS3FeacConfigAPI, 62, 62, None)  \
    ROW_(GetDS3FeacResult, C, GetF, DS3_FEAC_RESULT, GetFromTargetDS3FeacResultAPI, 65, 65, None)  \
    ROW_(GetDS0RxData, C, GetF, DS0_RX_DATA, GetFromTargetDS0RxDataAPI, 16, 16, None)              \
    ROW_(GetDS0GeneratorConfig, C, GetF, DS0_GENERATOR_CONFIG, GetFromTargetDS0GeneratorConfigAPI, \
         12, 12, None)                                                                             \
    ROW_(GetDS0AnalyzerConfig, C, GetF, DS0_ANALYSER_CONFIG, GetFromTargetDS0AnalyzerConfigAPI,    \
         13, 13, None)                                                                             \
    ROW_(GetDS0TxSignaling, C, GetF, DS0_TX_SIGNALING, GetFromTargetDS0TxSignalingAPI, 15, 15,     \
         None)                                                                                     \
    ROW_(GetDS0RxSignaling, C, GetF, DS0_TX_SIGNALING, GetFromTargetDS0RxSignalingAPI, 14, 14,     \
         None)                                                                                     \
    ROW_(GetE0RxData, C, GetF, E0_RX_DATA, GetFromTargetE0RxDataAPI, 86, 86, None)                 \
    ROW_(GetATMConfig, K, Get, ATM_CONFIG, None, 113, 113, Atm)                                    \
    ROW_(GetATMRxView, K, Get, ATM_RX_VIEW, None, -1, -1, Atm)                                     \
    ROW_(GetOC192ConnectorConfig, C, GetF, OC_CONNECTOR_CONFIG,                                    \
         GetFromTargetOC192ConnectorConfigAPI, 31, 31, None)                                       \
    ROW_(GetSTS192MuxConfig, C, GetF, OC192_MUX_CONFIG, GetFromTargetSTS192MuxConfigAPI, 35, 35,   \
         None)                                                                                     \
    ROW_(SetGigaBertGeneratorConfig, S, SetIdx, GIGA_BERT_GENERATOR_CONFIG,                        \
         SendToTargetGigaBertGeneratorConfigAPI, 129, 130, GigaBertPort)                           \
    ROW_(GetGigaBertGeneratorConfig, E, GetIdx, GIGA_BERT_GENERATOR_CONFIG,                        \
         GetFromTargetGigaBertGeneratorConfigAPI, 129, 130, GigaBertPort)                          \
    ROW_(GetGigaBertAnalyzer, E, GetIdx, GIGA_BERT_ANALYZER, GetFromTargetGigaBertAnalyzerAPI,     \
         131, 132, GigaBertPort)                                                                   \
    ROW_(SetGigaBertAnalyzer, S, SetIdx, GIGA_BERT_ANALYZER, SendGigaBertAnalyzerCommandAPI, 131,  \
         132, GigaBertPort)                                                                        \
    ROW_(RestoreDefaultE1SpareBits, D, None, E1_GENERATOR_CONFIG, RestoreDefaultE1SpareBitsAPI,    \
         72, 72, None)                                                                             \
    ROW_(RestoreDefaultE3SpareBits, D, None, E3_GENERATOR_CONFIG, RestoreDefaultE3SpareBitsAPI,    \
         68, 68, None)                                                                             \
    ROW_(RestoreDefaultE123SpareBits, D, None, E3_E13_GENERATOR_CONFIG,                            \
         RestoreDefaultE123SpareBitsAPI, 76, 76, None)                                             \
    ROW_(GetTrafficProtocolIpConfig, E, Get, TRAFFIC_PROTOCOL_IP_CONFIG,                           \
         GetFromTargetTrafficProtocolIpConfigAPI, 136, 137, TrafficIp)                             \
    ROW_(SetTrafficProtocolIpConfig, S, Set, TRAFFIC_PROTOCOL_IP_CONFIG,                           \
         SendToTargetTrafficProtocolIpConfigAPI, 136, 137, TrafficIp)                              \
    ROW_(GetTargetAppVersion, X, Get, DIGITIZER_VERSION, TargetDigitizerCmd9API, -1, -1,           \
         GetTargetAppVersion)                                                                      \
    ROW_(GetDryContact, C, BufF, DRY_CONTACT, GetFromTargetDryContactAPI, 141, 141, EnvSlots)      \
    ROW_(GetOutputRelay, C, BufF, OUTPUT_RELAY, GetFromTargetOutputRelayAPI, 142, 142, EnvSlots)   \
    ROW_(GetDryContactStatus, C, BufF, DRY_CONTACT_STATUS, GetFromTargetDryContactStatusAPI, 151,  \
         151, EnvSlots)                                                                            \
    ROW_(GetTemperatureThresholds, C, GetF, TEMPERATURE_THRESHOLDS,                                \
         GetFromTargetTemperatureThresholdsAPI, 175, 175, None)                                    \
    ROW_(SetDryContact, V, Set, DRY_CONTACT, SendToTargetDryContactAPI, 141, 141, EnvSlotSet)      \
    ROW_(SetOutputRelay, V, Set, OUTPUT_RELAY, SendToTargetOutputRelayAPI, 142, 142, EnvSlotSet)   \
    ROW_(SetTemperatureThresholds, V, Set, TEMPERATURE_THRESHOLDS,                                 \
         SendToTargetTemperatureThresholdsAPI, 175, 175, None)                                     \
    ROW_(GetEventTypeList, E, List, EVENT_TYPE, GetFromTargetEventTypeListAPI, 144, 144,           \
         EventList)                                                                                \
    ROW_(GetEventType, C, ListF, EVENT_TYPE, GetFromTargetEventTypeAPI, 144, 144, EventList)       \
    ROW_(GetActiveAlarm, C, Alarm, ACTIVE_ALARM, GetFromTargetActiveAlarmAPI, 145, 145, AlarmList) \
    ROW_(SetOutputRelayState, V, Pair, OUTPUT_RELAY, SetOutputRelayStateAPI, 142, 142, RelayByte)  \
    ROW_(SetOutputRelaySeverity, V, Pair, OUTPUT_RELAY, SetOutputRelaySeverityAPI, 142, 142,       \
         RelayByte)                                                                                \
    ROW_(GetBatteryABStatus, C, GetF, BATTERY_AB_STATUS, GetFromTargetBatteryABStatusAPI, 143,     \
         143, None)                                                                                \
    ROW_(ClearSysLog, X, None, SYS_LOG, ClearSysLogAPI, 147, 147, ClearSysLog)                     \
    ROW_(GetSysLog, C, SysLog, SYS_LOG, GetFromTargetSysLogAPI, 148, 148, SysLogList)              \
    ROW_(GetSignalTypeInfo, X, IdxGet, SIGNAL_TYPE_INFO, GetFromTargetSignalTypeInfoAPI, -1, -1,   \
         GetSignalTypeInfo)                                                                        \
    ROW_(GetSignalDescrInfo, X, IdxGet, SIGNAL_DESCR_INFO, GetFromTargetSignalDescrInfoAPI, -1,    \
         -1, GetSignalDescrInfo)                                                                   \
    ROW_(GetPMDataStandardInfo, X, IdxGet, PM_DATA_STANDARD_INFO,                                  \
         GetFromTargetPMDataStandardInfoAPI, -1, -1, GetPMDataStandardInfo)                        \
    ROW_(GetSESThresholdInfo, C, GetF, SES_THRESHOLD_INFO, GetFromTargetSESThresholdInfoAPI, 180,  \
         180, None)                                                                                \
    ROW_(GetSDSConfig, C, GetF, SDS_CONFIG, GetFromTargetSDSConfigAPI, 173, 173, None)             \
    ROW_(GetSDSStatus, C, GetF, SDS_STATUS, GetFromTargetSDSStatusAPI, 178, 178, None)             \
    ROW_(GetSDSReport, C, GetF, SDS_REPORT, GetFromTargetSDSReportAPI, 174, 174,                   \
         SdsReportSelector)                                                                        \
    ROW_(GetLockSourceInfo, E, Get, LOCK_SOURCE_INFO, GetFromTargetLockSourceInfoAPI, 157, 157,    \
         None)                                                                                     \
    ROW_(GetRealTime, C, GetF, REAL_TIME, GetFromTargetRealTimeAPI, 176, 176, RealTimeFlags)       \
    ROW_(SetE4ConnectorConfig, S, Set, E4_CONNECTOR_CONFIG, SendToTargetE4ConnectorConfigAPI, 186, \
         186, None)                                                                                \
    ROW_(RestoreDefaultE4ConnectorConfig, D, None, E4_CONNECTOR_CONFIG,                            \
         RestoreDefaultE4ConnectorConfigAPI, 186, 186, None)                                       \
    ROW_(GetE4GeneratorConfig, C, GetF, E4_GENERATOR_CONFIG, GetFromTargetE4GeneratorConfigAPI,    \
         184, 184, None)                                                                           \
    ROW_(SetE4GeneratorConfig, S, Set, E4_GENERATOR_CONFIG, SendToTargetE4GeneratorConfigAPI, 184, \
         184, E4Defaults)                                                                          \
    ROW_(RestoreDefaultE4GeneratorConfig, D, None, E4_GENERATOR_CONFIG,                            \
         RestoreDefaultE4GeneratorConfigAPI, 184, 184, E4Defaults)                                 \
    ROW_(GetE4AnalyserConfig, C, GetF, E4_ANALYSER_CONFIG, GetFromTargetE4AnalyserConfigAPI, 185,  \
         185, None)                                                                                \
    ROW_(GetE4ConnectorConfig, C, GetF, E4_CONNECTOR_CONFIG, GetFromTargetE4ConnectorConfigAPI,    \
         186, 186, None)                                                                           \
    ROW_(GetE4SignalAnalyserConfig, C, GetF, E4_SIGNAL_ANALYSER_CONFIG,                            \
         GetFromTargetE4SignalAnalyserConfigAPI, 187, 187, None)                                   \
    ROW_(SetVT2MuxConfig, S, Set, PDH_MUX_CONFIG, SendToTargetVT2MuxConfigAPI, 183, 183, None)     \
    ROW_(RestoreDefaultVT2MuxConfig, D, None, PDH_MUX_CONFIG, RestoreDefaultVT2MuxConfigAPI, 183,  \
         183, None)                                                                                \
    ROW_(GetVT2MuxConfig, C, GetF, PDH_MUX_CONFIG, GetFromTargetVT2MuxConfigAPI, 183, 183, None)   \
    ROW_(GetM13E1MuxConfig, C, GetF, M13MUX_CONNECTOR_CONFIG, GetFromTargetM13E1MuxConfigAPI, 189, \
         189, None)                                                                                \
    ROW_(SetM13E1MuxConfig, S, Set, M13MUX_CONNECTOR_CONFIG, SendToTargetM13E1MuxConfigAPI, 189,   \
         189, None)                                                                                \
    ROW_(RestoreDefaultM13E1MuxConfig, Dc, None, M13MUX_CONNECTOR_CONFIG,                          \
         RestoreDefaultM13E1MuxConfigAPI, 189, 189, None)                                          \
    ROW_(GetE34MuxConfig, C, GetF, E34_MUX_CONFIG, GetFromTargetE34MuxConfigAPI, 190, 190, None)   \
    ROW_(SetE34MuxConfig, S, Set, E34_MUX_CONFIG, SendToTargetE34MuxConfigAPI, 190, 190, None)     \
    ROW_(RestoreDefaultE34MuxConfig, Dc, None, E34_MUX_CONFIG, RestoreDefaultE34MuxConfigAPI, 190, \
         190, None)                                                                                \
    ROW_(SetSTM1eConnectorConfig, S, Set, EC1_CONNECTOR_CONFIG,                                    \
         SendToTargetSTM1eConnectorConfigAPI, 194, 194, None)                                      \
    ROW_(GetSTM1eConnectorConfig, C, GetF, EC1_CONNECTOR_CONFIG,                                   \
         GetFromTargetSTM1eConnectorConfigAPI, 194, 194, None)                                     \
    ROW_(SetSTM1eSignalAnalyserConfig, H, Set, EC1_SIGNAL_ANALYZER_CONFIG, None, 196, 196, None)   \
    ROW_(GetSTM1eSignalAnalyserConfig, X, GetF, EC1_SIGNAL_ANALYZER_CONFIG, None, 196, 196,        \
         GetSTM1eSignalAnalyserConfig)                                                             \
    ROW_(RestoreDefaultSTM1eConnectorConfig, Dc, None, EC1_CONNECTOR_CONFIG,                       \
         RestoreDefaultSTM1eConnectorConfigAPI, 194, 194, None)                                    \
    ROW_(RestoreDefaultE4SpareBits, D, None, E4_GENERATOR_CONFIG, RestoreDefaultE4SpareBitsAPI,    \
         184, 184, None)                                                                           \
    ROW_(GetFreqOffsetResult, C, GetF, FREQ_OFFSET_RESULT, GetFromTargetFreqOffsetResultAPI, 204,  \
         204, FreqOffsetResult)                                                                    \
    ROW_(GetFreqOffsetStats, A, Get, FREQ_OFFSET_STATS, GetFromTargetFreqOffsetStatsAPI, 205, 205, \
         None)                                                                                     \
    ROW_(GetFreqOffsetConfig, C, GetF, FREQ_OFFSET_CONFIG, GetFromTargetFreqOffsetConfigAPI, 206,  \
         206, None)                                                                                \
    ROW_(SetFreqOffsetConfig, S, Set, FREQ_OFFSET_CONFIG, SendToTargetFreqOffsetConfigAPI, 206,    \
         206, None)                                                                                \
    ROW_(GetSDTConfigStruct, C, IdxGetF, SDT_CONFIG_STRUCT, GetFromTargetSDTConfigStructAPI, 209,  \
         211, SdtIndex)                                                                            \
    ROW_(GetSDTStatsStruct, C, IdxGetF, SDT_STATS_STRUCT, GetFromTargetSDTStatsStructAPI, 210,     \
         212, SdtIndex)                                                                            \
    ROW_(SetSTM0ConnectorConfig, S, Set, EC1_CONNECTOR_CONFIG, SendToTargetSTM0ConnectorConfigAPI, \
         207, 207, None)                                                                           \
    ROW_(GetSTM0ConnectorConfig, C, GetF, EC1_CONNECTOR_CONFIG,                                    \
         GetFromTargetSTM0ConnectorConfigAPI, 207, 207, None)                                      \
    ROW_(SetSTM0SignalAnalyserConfig, S, Set, EC1_SIGNAL_ANALYZER_CONFIG,                          \
         SendToTargetSTM0SignalAnalyserConfigAPI, 208, 208, None)                                  \
    ROW_(GetSTM0SignalAnalyserConfig, C, GetF, EC1_SIGNAL_ANALYZER_CONFIG,                         \
         GetFromTargetSTM0SignalAnalyserConfigAPI, 208, 208, None)                                 \
    ROW_(RestoreDefaultSTM0ConnectorConfig, Dc, None, EC1_CONNECTOR_CONFIG,                        \
         RestoreDefaultSTM0ConnectorConfigAPI, 207, 207, None)
