/*
 * Numbers the request functions from two row lists and declares the call block and table through
 * which they are reached. The source file expands the same lists into adapters, default table and
 * names, and every expansion takes the live list first and the system list second, which is what
 * keeps id, slot and name together. A caller fills a Call, picks the table entry at the id's value
 * and passes it the session, the id and the block. The status comes back as the returned byte;
 * data comes back through `record` and, for some shapes, in `extra` and `third`.
 */
#pragma once
// The flat request functions the data layer calls, reached through one table of function
// pointers so that a test can put a recording fake in their place. Every slot has the same form:
// the session, the request's id and one call block that carries the request's arguments; the
// default slots unpack the block and call the real function (which answers 4, opcode not
// registered, while its family is not registered in the session).

#include "platform/base/Types.h"

#include <array>
#include <cstddef>

// Pointers are the only use of the session here, so its definition is not needed. The record types
// in the lists below need no declaration either: a row's third column is plain macro text until an
// expansion uses it. A row with void there mostly has a shape whose adapter reads no record or
// brings its own type, as W2 and T1 to T3 do; with shape S, as in TargetEPMSCmd6API, the function
// receives an untyped pointer. A new request needs one row, with a shape whose argument order
// matches the function's.
struct SessionHandle;

// X(Name, Shape, Record): a request function that exists. Shapes, after the session:
//   C0 ()                          G   (T*)              GW (T*, wait)
//   S  (const T*)                  PG  (port, T*)        PS (port, const T*)
//   SP (const T*, port)            IGW (index, T*, wait) IS (index, const T*)
//   LG (T*, capacity, port)        B  (byte)            DW (32-bit value)
//   WB (32-bit value, byte)        D3 (interface, option, test)
//   LE (logger, first, last, T*, entries the buffer holds, wait)
//   PAIR (first byte, second byte) VALUE (T by value)
#define SUI_UDS_LIVE_REQUESTS(X)                                                                   \
    X(GetDS1AnalyserConfigAPI, GW, DS1_ANALYSER_CONFIG)                                            \
    X(GetDS1ConnectorConfigAPI, GW, DS1_CONNECTOR_CONFIG)                                          \
    X(GetDS1GeneratorConfigAPI, GW, DS1_GENERATOR_CONFIG)                                          \
    X(GetDS3ConnectorConfigAPI, GW, DS3_CONNECTOR_CONFIG)                                          \
    X(GetFromTargetAPSConfigAPI, GW, APS_CONFIG)                                                   \
    X(GetFromTargetAPSStatsAPI, GW, APS_STATS)                                                     \
    X(GetFromTargetAutoDetectionResultAPI, GW, AUTOMATIC_DETECTION_RESULT)                         \
    X(GetFromTargetAutoDetectionStatusAPI, GW, AUTOMATIC_DETECTION_STATUS)                         \
    X(GetFromTargetBitsConnectorConfigAPI, GW, BITS_CONNECTOR_CONFIG)                              \
    X(GetFromTargetBurstLinkResultAPI, PG, BURST_LINK_RESULT)                                      \
    X(GetFromTargetConnectorActivityAPI, GW, CONNECTOR_ACTIVITY)                                   \
    X(GetFromTargetDS0AnalyzerConfigAPI, GW, DS0_ANALYSER_CONFIG)                                  \
    X(GetFromTargetDS0GeneratorConfigAPI, GW, DS0_GENERATOR_CONFIG)                                \
    X(GetFromTargetDS0RxDataAPI, GW, DS0_RX_DATA)                                                  \
    X(GetFromTargetDS0RxSignalingAPI, GW, DS0_RX_SIGNALING)                                        \
    X(GetFromTargetDS0TxSignalingAPI, GW, DS0_TX_SIGNALING)                                        \
    X(GetFromTargetDS1SignalAnalyserConfigAPI, GW, DS1_SIGNAL_ANALYZER_CONFIG)                     \
    X(GetFromTargetDS3AnalyserConfigAPI, GW, DS3_ANALYSER_CONFIG)                                  \
    X(GetFromTargetDS3FeacConfigAPI, GW, DS3_FEAC_CONFIG)                                          \
    X(GetFromTargetDS3FeacResultAPI, GW, DS3_FEAC_RESULT)                                          \
    X(GetFromTargetDS3GeneratorConfigAPI, GW, DS3_GENERATOR_CONFIG)                                \
    X(GetFromTargetDS3SignalAnalyserConfigAPI, GW, DS3_SIGNAL_ANALYZER_CONFIG)                     \
    X(GetFromTargetE0AnalyzerConfigAPI, GW, E0_ANALYSER_CONFIG)                                    \
    X(GetFromTargetE0GeneratorConfigAPI, GW, E0_GENERATOR_CONFIG)                                  \
    X(GetFromTargetE0RxDataAPI, GW, E0_RX_DATA)                                                    \
    X(GetFromTargetE0RxSignalingAPI, GW, E0_RX_SIGNALING)                                          \
    X(GetFromTargetE0TxSignalingAPI, GW, E0_TX_SIGNALING)                                          \
    X(GetFromTargetE123AnalyserConfigAPI, GW, E123_ANALYSER_CONFIG)                                \
    X(GetFromTargetE123GeneratorConfigAPI, GW, E3_E13_GENERATOR_CONFIG)                            \
    X(GetFromTargetE123MuxConfigAPI, GW, E13MUX_CONNECTOR_CONFIG)                                  \
    X(GetFromTargetE1AnalyserConfigAPI, GW, E1_ANALYSER_CONFIG)                                    \
    X(GetFromTargetE1ConnectorConfigAPI, GW, E1_CONNECTOR_CONFIG)                                  \
    X(GetFromTargetE1GeneratorConfigAPI, GW, E1_GENERATOR_CONFIG)                                  \
    X(GetFromTargetE1SignalAnalyserConfigAPI, GW, E1_SIGNAL_ANALYZER_CONFIG)                       \
    X(GetFromTargetE34MuxConfigAPI, GW, E34_MUX_CONFIG)                                            \
    X(GetFromTargetE3AnalyserConfigAPI, GW, E3_ANALYSER_CONFIG)                                    \
    X(GetFromTargetE3ConnectorConfigAPI, GW, E3_CONNECTOR_CONFIG)                                  \
    X(GetFromTargetE3GeneratorConfigAPI, GW, E3_GENERATOR_CONFIG)                                  \
    X(GetFromTargetE3SignalAnalyserConfigAPI, GW, E3_SIGNAL_ANALYZER_CONFIG)                       \
    X(GetFromTargetE4AnalyserConfigAPI, GW, E4_ANALYSER_CONFIG)                                    \
    X(GetFromTargetE4ConnectorConfigAPI, GW, E4_CONNECTOR_CONFIG)                                  \
    X(GetFromTargetE4GeneratorConfigAPI, GW, E4_GENERATOR_CONFIG)                                  \
    X(GetFromTargetE4SignalAnalyserConfigAPI, GW, E4_SIGNAL_ANALYSER_CONFIG)                       \
    X(GetFromTargetEC1ConnectorConfigAPI, GW, EC1_CONNECTOR_CONFIG)                                \
    X(GetFromTargetEtherbertLinkResultAPI, PG, ETHERBERT_LINK_RESULT)                              \
    X(GetFromTargetFrameLossLinkResultAPI, PG, FRAME_LOSS_LINK_RESULT)                             \
    X(GetFromTargetFreqOffsetConfigAPI, G, FREQ_OFFSET_CONFIG)                                     \
    X(GetFromTargetFreqOffsetResultAPI, G, FREQ_OFFSET_RESULT)                                     \
    X(GetFromTargetFreqOffsetStatsAPI, G, FREQ_OFFSET_STATS)                                       \
    X(GetFromTargetGigaBertAnalyzerAPI, PG, GIGA_BERT_ANALYZER)                                    \
    X(GetFromTargetGigaBertGeneratorConfigAPI, PG, GIGA_BERT_GENERATOR_CONFIG)                     \
    X(GetFromTargetInterfaceSetupAPI, G, INTERFACE_SETUP)                                          \
    X(GetFromTargetLastBOMReceivedAPI, GW, DS1_BIT_ORIENTED_MESSAGE)                               \
    X(GetFromTargetLastBOMSentAPI, GW, DS1_BIT_ORIENTED_MESSAGE)                                   \
    X(GetFromTargetLatencyLinkResultAPI, PG, LATENCY_LINK_RESULT)                                  \
    X(GetFromTargetLinkMsgAPI, PG, LINK_MSG)                                                       \
    X(GetFromTargetLinkPerformAPI, G, LINK_PERFORM)                                                \
    X(GetFromTargetLoggerConfigAPI, IGW, LOGGER_CONFIG)                                            \
    X(GetFromTargetLoggerEntriesAPI, LE, LOGGER_ENTRY)                                             \
    X(TargetLoggerCmd6API, IGW, LOGGER_STATUS)                                                     \
    X(GetFromTargetM13E1MuxConfigAPI, GW, M13MUX_CONNECTOR_CONFIG)                                 \
    X(GetFromTargetM13GeneratorConfigAPI, GW, DS3_M13_GENERATOR_CONFIG)                            \
    X(GetFromTargetM13MuxAnalyserConfigAPI, GW, M13_MUX_ANALYSER_CONFIG)                           \
    X(GetFromTargetM13MuxConfigAPI, GW, M13MUX_CONNECTOR_CONFIG)                                   \
    X(GetFromTargetNegociationStatusAPI, G, NEGOCIATION_STATUS)                                    \
    X(GetFromTargetOC12ConnectorConfigAPI, GW, OC_CONNECTOR_CONFIG)                                \
    X(GetFromTargetOC192ConnectorConfigAPI, GW, OC_CONNECTOR_CONFIG)                               \
    X(GetFromTargetOC3ConnectorConfigAPI, GW, OC_CONNECTOR_CONFIG)                                 \
    X(GetFromTargetOC48ConnectorConfigAPI, GW, OC_CONNECTOR_CONFIG)                                \
    X(GetFromTargetOHEngineConfigAPI, GW, SONET_OH_ENGINE_CONFIG_STRUCT)                           \
    X(GetFromTargetOHEngineStatsAPI, GW, OH_ENGINE_STATS)                                          \
    X(GetFromTargetPMDataStandardInfoAPI, G, PM_DATA_STANDARD_INFO)                                \
    X(GetFromTargetPRMInfoAPI, GW, PRM_INFO)                                                       \
    X(GetFromTargetPRMSettingAPI, GW, DS1_PRM_CONFIG)                                              \
    X(GetFromTargetPatternAnalyserAPI, GW, PATTERN_ANALYSER)                                       \
    X(GetFromTargetPatternConfigAPI, GW, SONET_PATTERN_GENERATOR_CONFIG)                           \
    X(GetFromTargetPingConfigAPI, LG, PING_CONFIG_ENTRY)                                           \
    X(GetFromTargetPingStatAPI, LG, PING_STAT_ENTRY)                                               \
    X(GetFromTargetPortStatusAPI, G, PORT_STATUS)                                                  \
    X(GetFromTargetSDTConfigStructAPI, IGW, SDT_CONFIG_STRUCT)                                     \
    X(GetFromTargetSDTStatsStructAPI, IGW, SDT_STATS_STRUCT)                                       \
    X(GetFromTargetSESThresholdInfoAPI, G, SES_THRESHOLD_INFO)                                     \
    X(GetFromTargetSTM0ConnectorConfigAPI, GW, EC1_CONNECTOR_CONFIG)                               \
    X(GetFromTargetSTM0SignalAnalyserConfigAPI, GW, EC1_SIGNAL_ANALYZER_CONFIG)                    \
    X(GetFromTargetSTM16AU3MuxConfigAPI, GW, STM_MUX_CONFIG)                                       \
    X(GetFromTargetSTM16AU4MuxConfigAPI, GW, STM_MUX_CONFIG)                                       \
    X(GetFromTargetSTM16ConnectorConfigAPI, GW, STM_CONNECTOR_CONFIG)                              \
    X(GetFromTargetSTM1AU3MuxConfigAPI, GW, STM_MUX_CONFIG)                                        \
    X(GetFromTargetSTM1AU4MuxConfigAPI, GW, STM_MUX_CONFIG)                                        \
    X(GetFromTargetSTM1ConnectorConfigAPI, GW, STM_CONNECTOR_CONFIG)                               \
    X(GetFromTargetSTM1eConnectorConfigAPI, GW, EC1_CONNECTOR_CONFIG)                              \
    X(GetFromTargetSTM4AU3MuxConfigAPI, GW, STM_MUX_CONFIG)                                        \
    X(GetFromTargetSTM4AU4MuxConfigAPI, GW, STM_MUX_CONFIG)                                        \
    X(GetFromTargetSTM4ConnectorConfigAPI, GW, STM_CONNECTOR_CONFIG)                               \
    X(GetFromTargetSTM64AU3MuxConfigAPI, GW, STM_MUX_CONFIG)                                       \
    X(GetFromTargetSTM64AU4MuxConfigAPI, GW, STM_MUX_CONFIG)                                       \
    X(GetFromTargetSTM64ConnectorConfigAPI, GW, STM_CONNECTOR_CONFIG)                              \
    X(GetFromTargetSTS12MuxConfigAPI, GW, OC12_MUX_CONFIG)                                         \
    X(GetFromTargetSTS192MuxConfigAPI, GW, OC192_MUX_CONFIG)                                       \
    X(GetFromTargetSTS1SignalAnalyserConfigAPI, GW, EC1_SIGNAL_ANALYZER_CONFIG)                    \
    X(GetFromTargetSTS3MuxConfigAPI, GW, OC3_MUX_CONFIG)                                           \
    X(GetFromTargetSTS48MuxConfigAPI, GW, OC48_MUX_CONFIG)                                         \
    X(GetFromTargetSendPRMInfoAPI, GW, DS1_SEND_PRM_INFO)                                          \
    X(GetFromTargetSignalDescrInfoAPI, G, SIGNAL_DESCR_INFO)                                       \
    X(GetFromTargetSignalTypeInfoAPI, G, SIGNAL_TYPE_INFO)                                         \
    X(GetFromTargetSonetAnalyserConfigAPI, GW, SONET_ANALYSER_CONFIG)                              \
    X(GetFromTargetSonetOverheadInjectAPI, GW, SONET_OVERHEAD_INJECT_STRUCT)                       \
    X(GetFromTargetSonetRxOverheadConfigAPI, GW, SONET_OVERHEAD_STRUCT)                            \
    X(GetFromTargetSonetTxOverheadConfigAPI, GW, SONET_OVERHEAD_STRUCT)                            \
    X(GetFromTargetStatAnalyzerAPI, PG, STAT_ANALYZER)                                             \
    X(GetFromTargetStatPacketSizeAPI, PG, STAT_PACKET_SIZE)                                        \
    X(GetFromTargetTestCaseConfigAPI, GW, TEST_CASE_CONFIG)                                        \
    X(GetFromTargetThruLinkResultAPI, PG, THRU_LINK_RESULT)                                        \
    X(GetFromTargetTrafficGenAPI, PG, TRAFFIC_GEN)                                                 \
    X(GetFromTargetTrafficProtocolIpConfigAPI, PG, TRAFFIC_PROTOCOL_IP_CONFIG)                     \
    X(GetFromTargetVC11MuxConfigAPI, GW, PDH_MUX_CONFIG)                                           \
    X(GetFromTargetVC12MuxConfigAPI, GW, PDH_MUX_CONFIG)                                           \
    X(GetFromTargetVT15MuxConfigAPI, GW, PDH_MUX_CONFIG)                                           \
    X(GetFromTargetVT2MuxConfigAPI, GW, PDH_MUX_CONFIG)                                            \
    X(GetSonetSdhTCMInject, GW, SONET_SDH_TCM_INJECT)                                              \
    X(GetSonetSdhTCMStats, GW, SONET_SDH_TCM_STATS)                                                \
    X(RestoreDefaultAPSConfigAPI, C0, void)                                                        \
    X(RestoreDefaultBitsConnectorConfigAPI, C0, void)                                              \
    X(RestoreDefaultDS0GeneratorConfigAPI, C0, void)                                               \
    X(RestoreDefaultDS1ConnectorConfigAPI, C0, void)                                               \
    X(RestoreDefaultDS1GeneratorConfigAPI, C0, void)                                               \
    X(RestoreDefaultDS3ConnectorConfigAPI, C0, void)                                               \
    X(RestoreDefaultDS3GeneratorConfigAPI, C0, void)                                               \
    X(RestoreDefaultE0GeneratorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE123GeneratorConfigAPI, C0, void)                                              \
    X(RestoreDefaultE123MuxConfigAPI, C0, void)                                                    \
    X(RestoreDefaultE123SpareBitsAPI, C0, void)                                                    \
    X(RestoreDefaultE1ConnectorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE1GeneratorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE1SpareBitsAPI, C0, void)                                                      \
    X(RestoreDefaultE34MuxConfigAPI, C0, void)                                                     \
    X(RestoreDefaultE3ConnectorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE3GeneratorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE3SpareBitsAPI, C0, void)                                                      \
    X(RestoreDefaultE4ConnectorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE4GeneratorConfigAPI, C0, void)                                                \
    X(RestoreDefaultE4SpareBitsAPI, C0, void)                                                      \
    X(RestoreDefaultEC1ConnectorConfigAPI, C0, void)                                               \
    X(RestoreDefaultM13E1MuxConfigAPI, C0, void)                                                   \
    X(RestoreDefaultM13GeneratorConfigAPI, C0, void)                                               \
    X(RestoreDefaultM13MuxConfigAPI, C0, void)                                                     \
    X(RestoreDefaultOC12ConnectorConfigAPI, C0, void)                                              \
    X(RestoreDefaultOC192ConnectorConfigAPI, C0, void)                                             \
    X(RestoreDefaultOC3ConnectorConfigAPI, C0, void)                                               \
    X(RestoreDefaultOC48ConnectorConfigAPI, C0, void)                                              \
    X(RestoreDefaultPRMConfigAPI, C0, void)                                                        \
    X(RestoreDefaultPatternConfigAPI, C0, void)                                                    \
    X(RestoreDefaultSTM0ConnectorConfigAPI, C0, void)                                              \
    X(RestoreDefaultSTM16AU3MuxConfigAPI, C0, void)                                                \
    X(RestoreDefaultSTM16AU4MuxConfigAPI, C0, void)                                                \
    X(RestoreDefaultSTM16ConnectorConfigAPI, C0, void)                                             \
    X(RestoreDefaultSTM1AU3MuxConfigAPI, C0, void)                                                 \
    X(RestoreDefaultSTM1AU4MuxConfigAPI, C0, void)                                                 \
    X(RestoreDefaultSTM1ConnectorConfigAPI, C0, void)                                              \
    X(RestoreDefaultSTM1eConnectorConfigAPI, C0, void)                                             \
    X(RestoreDefaultSTM4AU3MuxConfigAPI, C0, void)                                                 \
    X(RestoreDefaultSTM4AU4MuxConfigAPI, C0, void)                                                 \
    X(RestoreDefaultSTM4ConnectorConfigAPI, C0, void)                                              \
    X(RestoreDefaultSTM64AU3MuxConfigAPI, C0, void)                                                \
    X(RestoreDefaultSTM64AU4MuxConfigAPI, C0, void)                                                \
    X(RestoreDefaultSTM64ConnectorConfigAPI, C0, void)                                             \
    X(RestoreDefaultSTS12MuxConfigAPI, C0, void)                                                   \
    X(RestoreDefaultSTS192MuxConfigAPI, C0, void)                                                  \
    X(RestoreDefaultSTS3MuxConfigAPI, C0, void)                                                    \
    X(RestoreDefaultSTS48MuxConfigAPI, C0, void)                                                   \
    X(RestoreDefaultSonetTxOverheadConfigAPI, C0, void)                                            \
    X(RestoreDefaultVC11MuxConfigAPI, C0, void)                                                    \
    X(RestoreDefaultVC12MuxConfigAPI, C0, void)                                                    \
    X(RestoreDefaultVT15MuxConfigAPI, C0, void)                                                    \
    X(RestoreDefaultVT2MuxConfigAPI, C0, void)                                                     \
    X(SendGigaBertAnalyzerCommandAPI, SP, GIGA_BERT_ANALYZER)                                      \
    X(SendToTargetAPSConfigAPI, S, APS_CONFIG)                                                     \
    X(SendToTargetBitsConnectorConfigAPI, S, BITS_CONNECTOR_CONFIG)                                \
    X(SendToTargetDS0AnalyzerConfigAPI, S, DS0_ANALYSER_CONFIG)                                    \
    X(SendToTargetDS0GeneratorConfigAPI, S, DS0_GENERATOR_CONFIG)                                  \
    X(SendToTargetDS0TxSignalingAPI, S, DS0_TX_SIGNALING)                                          \
    X(SendToTargetDS1ConnectorConfigAPI, S, DS1_CONNECTOR_CONFIG)                                  \
    X(SendToTargetDS1GeneratorConfigAPI, S, DS1_GENERATOR_CONFIG)                                  \
    X(SendToTargetDS1SignalAnalyserConfigAPI, S, DS1_SIGNAL_ANALYZER_CONFIG)                       \
    X(SendToTargetDS3ConnectorConfigAPI, S, DS3_CONNECTOR_CONFIG)                                  \
    X(SendToTargetDS3FeacConfigAPI, S, DS3_FEAC_CONFIG)                                            \
    X(SendToTargetDS3GeneratorConfigAPI, S, DS3_GENERATOR_CONFIG)                                  \
    X(SendToTargetDS3SignalAnalyserConfigAPI, S, DS3_SIGNAL_ANALYZER_CONFIG)                       \
    X(SendToTargetE0AnalyzerConfigAPI, S, E0_ANALYSER_CONFIG)                                      \
    X(SendToTargetE0GeneratorConfigAPI, S, E0_GENERATOR_CONFIG)                                    \
    X(SendToTargetE0TxSignalingAPI, S, E0_TX_SIGNALING)                                            \
    X(SendToTargetE123GeneratorConfigAPI, S, E3_E13_GENERATOR_CONFIG)                              \
    X(SendToTargetE123MuxConfigAPI, S, E13MUX_CONNECTOR_CONFIG)                                    \
    X(SendToTargetE1ConnectorConfigAPI, S, E1_CONNECTOR_CONFIG)                                    \
    X(SendToTargetE1GeneratorConfigAPI, S, E1_GENERATOR_CONFIG)                                    \
    X(SendToTargetE1SignalAnalyserConfigAPI, S, E1_SIGNAL_ANALYZER_CONFIG)                         \
    X(SendToTargetE34MuxConfigAPI, S, E34_MUX_CONFIG)                                              \
    X(SendToTargetE3ConnectorConfigAPI, S, E3_CONNECTOR_CONFIG)                                    \
    X(SendToTargetE3GeneratorConfigAPI, S, E3_GENERATOR_CONFIG)                                    \
    X(SendToTargetE3SignalAnalyserConfigAPI, S, E3_SIGNAL_ANALYZER_CONFIG)                         \
    X(SendToTargetE4ConnectorConfigAPI, S, E4_CONNECTOR_CONFIG)                                    \
    X(SendToTargetE4GeneratorConfigAPI, S, E4_GENERATOR_CONFIG)                                    \
    X(SendToTargetEC1ConnectorConfigAPI, S, EC1_CONNECTOR_CONFIG)                                  \
    X(SendToTargetFreqOffsetConfigAPI, S, FREQ_OFFSET_CONFIG)                                      \
    X(SendToTargetGigaBertGeneratorConfigAPI, SP, GIGA_BERT_GENERATOR_CONFIG)                      \
    X(SendToTargetInterfaceSetupAPI, S, INTERFACE_SETUP)                                           \
    X(SendToTargetLastBOMSentAPI, S, DS1_BIT_ORIENTED_MESSAGE)                                     \
    X(SendToTargetLinkPerformAPI, S, LINK_PERFORM)                                                 \
    X(SendToTargetLoggerConfigAPI, IS, LOGGER_CONFIG)                                              \
    X(SendToTargetM13E1MuxConfigAPI, S, M13MUX_CONNECTOR_CONFIG)                                   \
    X(SendToTargetM13GeneratorConfigAPI, S, DS3_M13_GENERATOR_CONFIG)                              \
    X(SendToTargetM13MuxConfigAPI, S, M13MUX_CONNECTOR_CONFIG)                                     \
    X(SendToTargetOC12ConnectorConfigAPI, S, OC_CONNECTOR_CONFIG)                                  \
    X(SendToTargetOC192ConnectorConfigAPI, S, OC_CONNECTOR_CONFIG)                                 \
    X(SendToTargetOC3ConnectorConfigAPI, S, OC_CONNECTOR_CONFIG)                                   \
    X(SendToTargetOC48ConnectorConfigAPI, S, OC_CONNECTOR_CONFIG)                                  \
    X(SendToTargetOHEngineConfigAPI, S, SONET_OH_ENGINE_CONFIG_STRUCT)                             \
    X(SendToTargetPRMSettingAPI, S, DS1_PRM_CONFIG)                                                \
    X(SendToTargetPatternConfigAPI, S, SONET_PATTERN_GENERATOR_CONFIG)                             \
    X(SendToTargetPingConfigAPI, SP, PING_CONFIG_ENTRY)                                            \
    X(SendToTargetSTM0ConnectorConfigAPI, S, EC1_CONNECTOR_CONFIG)                                 \
    X(SendToTargetSTM0SignalAnalyserConfigAPI, S, EC1_SIGNAL_ANALYZER_CONFIG)                      \
    X(SendToTargetSTM16AU3MuxConfigAPI, S, STM_MUX_CONFIG)                                         \
    X(SendToTargetSTM16AU4MuxConfigAPI, S, STM_MUX_CONFIG)                                         \
    X(SendToTargetSTM16ConnectorConfigAPI, S, STM_CONNECTOR_CONFIG)                                \
    X(SendToTargetSTM1AU3MuxConfigAPI, S, STM_MUX_CONFIG)                                          \
    X(SendToTargetSTM1AU4MuxConfigAPI, S, STM_MUX_CONFIG)                                          \
    X(SendToTargetSTM1ConnectorConfigAPI, S, STM_CONNECTOR_CONFIG)                                 \
    X(SendToTargetSTM1eConnectorConfigAPI, S, EC1_CONNECTOR_CONFIG)                                \
    X(SendToTargetSTM4AU3MuxConfigAPI, S, STM_MUX_CONFIG)                                          \
    X(SendToTargetSTM4AU4MuxConfigAPI, S, STM_MUX_CONFIG)                                          \
    X(SendToTargetSTM4ConnectorConfigAPI, S, STM_CONNECTOR_CONFIG)                                 \
    X(SendToTargetSTM64AU3MuxConfigAPI, S, STM_MUX_CONFIG)                                         \
    X(SendToTargetSTM64AU4MuxConfigAPI, S, STM_MUX_CONFIG)                                         \
    X(SendToTargetSTM64ConnectorConfigAPI, S, STM_CONNECTOR_CONFIG)                                \
    X(SendToTargetSTS12MuxConfigAPI, S, OC12_MUX_CONFIG)                                           \
    X(SendToTargetSTS192MuxConfigAPI, S, OC192_MUX_CONFIG)                                         \
    X(SendToTargetSTS1SignalAnalyserConfigAPI, S, EC1_SIGNAL_ANALYZER_CONFIG)                      \
    X(SendToTargetSTS3MuxConfigAPI, S, OC3_MUX_CONFIG)                                             \
    X(SendToTargetSTS48MuxConfigAPI, S, OC48_MUX_CONFIG)                                           \
    X(SendToTargetSendPRMInfoAPI, S, DS1_SEND_PRM_INFO)                                            \
    X(SendToTargetSonetOverheadInjectAPI, S, SONET_OVERHEAD_INJECT_STRUCT)                         \
    X(SendToTargetSonetSdhTCMInjectAPI, S, SONET_SDH_TCM_INJECT)                                   \
    X(SendToTargetSonetTxOverheadConfigAPI, S, SONET_OVERHEAD_STRUCT)                              \
    X(SendToTargetTestCaseConfigAPI, S, TEST_CASE_CONFIG)                                          \
    X(SendToTargetTrafficProtocolIpConfigAPI, PS, TRAFFIC_PROTOCOL_IP_CONFIG)                      \
    X(SendToTargetVC11MuxConfigAPI, S, PDH_MUX_CONFIG)                                             \
    X(SendToTargetVC12MuxConfigAPI, S, PDH_MUX_CONFIG)                                             \
    X(SendToTargetVT15MuxConfigAPI, S, PDH_MUX_CONFIG)                                             \
    X(SendToTargetVT2MuxConfigAPI, S, PDH_MUX_CONFIG)                                              \
    X(SendTrafficGenAPI, S, TRAFFIC_GEN)                                                           \
    X(TargetEPMSCmd3API, GW, PM_DATA)                                                              \
    X(CancelAutoDetectionAPI, D3, void)                                                            \
    X(ClearOHCaptureAPI, C0, void)                                                                 \
    X(DeletePingEntryAPI, PAIR, void)                                                              \
    X(DetectRemoteRudiVuvAPI, WB, void)                                                            \
    X(GetFromTargetRoundTripDelayAnalyzerAPI, G, ROUND_TRIP_DELAY_ANALYZER)                        \
    X(GetFromTargetRoundTripDelayConfigAPI, G, ROUND_TRIP_DELAY_CONFIG)                            \
    X(InjectGigaBertErrorAPI, B, void)                                                             \
    X(RemoveOHCaptureAPI, C0, void)                                                                \
    X(RequestLastBOMReceivedAPI, C0, void)                                                         \
    X(RequestPRMInfoAPI, C0, void)                                                                 \
    X(ResetDS1ResultsAPI, C0, void)                                                                \
    X(ResetDS1SignalAnalyserResultsAPI, C0, void)                                                  \
    X(ResetDS3HistoryAPI, C0, void)                                                                \
    X(ResetDS3ResultsAPI, C0, void)                                                                \
    X(ResetDS3SignalAnalyserResultsAPI, C0, void)                                                  \
    X(ResetE123HistoryAPI, C0, void)                                                               \
    X(ResetE123ResultsAPI, C0, void)                                                               \
    X(ResetE1HistoryAPI, C0, void)                                                                 \
    X(ResetE1ResultsAPI, C0, void)                                                                 \
    X(ResetE1SignalAnalyserResultsAPI, C0, void)                                                   \
    X(ResetE3HistoryAPI, C0, void)                                                                 \
    X(ResetE3ResultsAPI, C0, void)                                                                 \
    X(ResetE3SignalAnalyserResultsAPI, C0, void)                                                   \
    X(ResetE4HistoryAPI, C0, void)                                                                 \
    X(ResetE4ResultsAPI, C0, void)                                                                 \
    X(ResetE4SignalAnalyserResultsAPI, C0, void)                                                   \
    X(ResetFeacHistoryAPI, C0, void)                                                               \
    X(ResetFeacResultsAPI, C0, void)                                                               \
    X(ResetFreqOffsetAPI, C0, void)                                                                \
    X(ResetGigaBertPortAPI, B, void)                                                               \
    X(ResetM13MuxHistoryAPI, C0, void)                                                             \
    X(ResetM13MuxResultsAPI, C0, void)                                                             \
    X(ResetSonetHistoryAPI, C0, void)                                                              \
    X(ResetSonetResultsAPI, C0, void)                                                              \
    X(ResetSonetSignalAnalyserResults2API, C0, void)                                               \
    X(ResetSonetSignalAnalyserResultsAPI, C0, void)                                                \
    X(SendEtherbertCommandAPI, S, ETHERBERT_COMMAND)                                               \
    X(SendInterfaceSetupCommandAPI, B, void)                                                       \
    X(SendToTargetRoundTripDelayConfigAPI, VALUE, ROUND_TRIP_DELAY_CONFIG)                         \
    X(SendToTargetSDTConfigStructAPI, IS, SDT_CONFIG_STRUCT)                                       \
    X(SendToTargetSESThresholdInfoAPI, S, SES_THRESHOLD_INFO)                                      \
    X(SetFreqOffsetModeAPI, DW, void)                                                              \
    X(StartAutoDetectionAPI, D3, void)                                                             \
    X(StartGigaBertPortAPI, B, void)                                                               \
    X(StopAutoDetectionAPI, D3, void)                                                              \
    X(SynchronizeGeneratorAPI, D3, void)                                                           \
    X(TargetDatacomCmd28API, C0, void)                                                             \
    X(TargetDatacomCmd29API, C0, void)                                                             \
    X(TargetDatacomCmd44API, C0, void)                                                             \
    X(TargetDatacomCmd45API, C0, void)                                                             \
    X(TargetEPMSCmd6API, S, void)                                                                  \
    X(TargetSonetCmd22API, C0, void)                                                               \
    X(TargetSonetCmd23API, C0, void)                                                               \
    X(TargetSonetCmd24API, C0, void)                                                               \
    X(TargetSonetCmd25API, C0, void)                                                               \
    X(TargetSonetCmd46API, C0, void)                                                               \
    X(TargetSonetCmd47API, C0, void)

// X(Name, Shape, Record): the request functions of the system families. Further shapes:
// PAIR (number, value), VALUE (T by value), W2 (two 16-bit words of the record), T1 to T3 (the
// first one to three texts of a text list), NL (a node list: the first node, the count into
// `extra`), STAMP (a number in `index`, the 64-bit answer into the record's `timeStamp`), ALARM
// (the first node; the 16-bit entry count into `extra`, the head's bytes A and B into the low
// two bytes of `third`), RANGE (the first entry in `index`, the count in `extra`).
// ResetDS1History2API, SetRemoteControlAPI, SetRudivuvModeAPI and ClearRudivuvModeAPI are the
// data layer's names for the DS1 history reset, the system manager's power management and the
// communication logger's start and stop.
#define SUI_UDS_SYSTEM_REQUESTS(X)                                                                 \
    X(ClearSysLogAPI, C0, void)                                                                    \
    X(GetFromTargetBatteryABStatusAPI, GW, BATTERY_AB_STATUS)                                      \
    X(GetFromTargetDigitizerConfigAPI, GW, SIGNAL_DIGITIZER_CONFIG)                                \
    X(GetFromTargetDryContactAPI, G, DRY_CONTACT)                                                  \
    X(GetFromTargetDryContactStatusAPI, G, DRY_CONTACT_STATUS)                                     \
    X(GetFromTargetFaskXManufacturingInfoAPI, G, FASKX_MANUFACTURING_INFO)                         \
    X(GetFromTargetKastuManufacturingInfoAPI, G, KASTU_MANUFACTURING_INFO)                         \
    X(GetFromTargetLockSourceInfoAPI, G, LOCK_SOURCE_INFO)                                         \
    X(GetFromTargetOdrenXManufacturingInfoAPI, G, ODRENX_MANUFACTURING_INFO)                       \
    X(GetFromTargetOutputRelayAPI, G, OUTPUT_RELAY)                                                \
    X(GetFromTargetProfileInfoAPI, GW, PROFILE_INFO)                                               \
    X(GetFromTargetRealTimeAPI, G, REAL_TIME)                                                      \
    X(GetFromTargetSDSConfigAPI, G, SDS_CONFIG)                                                    \
    X(GetFromTargetSDSReportAPI, G, SDS_REPORT)                                                    \
    X(GetFromTargetSDSStatusAPI, G, SDS_STATUS)                                                    \
    X(GetFromTargetTargetBoardInfoAPI, NL, TARGET_BOARD_INFO_NODE)                                 \
    X(GetFromTargetTargetFPGAInfoAPI, NL, TARGET_FPGA_INFO_NODE)                                   \
    X(GetFromTargetTemperatureThresholdsAPI, G, TEMPERATURE_THRESHOLDS)                            \
    X(GetFromTargetUserProfileInfoAPI, G, USER_PROFILE_INFO)                                       \
    X(GetFromTargetUserSettingTimestampAPI, STAMP, USER_SETTING_TIMESTAMP)                         \
    X(GetFromTargetVelkoraManufacturingInfoAPI, G, VELKORA_MANUFACTURING_INFO)                     \
    X(GetFromTargetZuvelCalibrationInfoAPI, G, ZUVEL_CALIBRATION_INFO)                             \
    X(GetFromTargetZuvelHardwareInfoAPI, G, ZUVEL_HARDWARE_INFO)                                   \
    X(GetFromTargetZuvelManufacturingInfoAPI, G, ZUVEL_MANUFACTURING_INFO)                         \
    X(GetTargetNetworkInfoAPI, GW, NETWORK_INFO)                                                   \
    X(RebootTargetAPI, C0, void)                                                                   \
    X(SendToTargetDigitizerConfigAPI, S, SIGNAL_DIGITIZER_CONFIG)                                  \
    X(SendToTargetDryContactAPI, S, DRY_CONTACT)                                                   \
    X(SendToTargetNetworkInfoAPI, S, NETWORK_INFO)                                                 \
    X(SendToTargetOutputRelayAPI, S, OUTPUT_RELAY)                                                 \
    X(SendToTargetProfileInfoAPI, S, PROFILE_INFO)                                                 \
    X(SendToTargetRealTimeAPI, VALUE, REAL_TIME)                                                   \
    X(SendToTargetTemperatureThresholdsAPI, S, TEMPERATURE_THRESHOLDS)                             \
    X(SendToTargetUserProfileInfoAPI, S, USER_PROFILE_INFO)                                        \
    X(SetOutputRelaySeverityAPI, PAIR, void)                                                       \
    X(SetOutputRelayStateAPI, PAIR, void)                                                          \
    X(ShutdownTargetAPI, C0, void)                                                                 \
    X(TargetDigitizerCmd9API, G, DIGITIZER_VERSION)                                                \
    X(GetAPIVersionAPI, W2, void)                                                                  \
    X(GetFromTargetHighOrderPathInfoAPI, G, HIGH_ORDER_PATH_INFO)                                  \
    X(GetFromTargetInterfacePortInfoAPI, G, INTERFACE_PORT_INFO)                                   \
    X(GetFromTargetLowOrderPathInfoAPI, G, LOW_ORDER_PATH_INFO)                                    \
    X(GetFromTargetPathSelectionConfigAPI, G, PATH_SELECTION_CONFIG)                               \
    X(GetFromTargetScanConfigAPI, G, SCAN_CONFIG)                                                  \
    X(GetFromTargetScanStatusInfoAPI, G, SCAN_STATUS_INFO)                                         \
    X(SendToTargetLockSourceInfoAPI, S, LOCK_SOURCE_INFO)                                          \
    X(SendToTargetPathSelectionConfigAPI, S, PATH_SELECTION_CONFIG)                                \
    X(SendToTargetScanConfigAPI, S, SCAN_CONFIG)                                                   \
    X(SetSelfDiagnosticAPI, S, SDS_CONFIG)                                                         \
    X(StopSelfDiagnosticAPI, C0, void)                                                             \
    X(TargetFMSCmd10API, C0, void)                                                                 \
    X(TargetFMSCmd5API, S, EVENT_TYPE_ENTRY)                                                       \
    X(TargetFMSCmd6API, T1, void)                                                                  \
    X(TargetNetManageInfoCmd0API, T2, void)                                                        \
    X(TargetNetManageInfoCmd1API, T1, void)                                                        \
    X(TargetNetManageInfoCmd2API, T3, void)                                                        \
    X(TargetNetManageInfoCmd0bAPI, NL, NET_MANAGE_TEXT_NODE)                                       \
    X(TargetTargetInfoCmd0bAPI, G, TARGET_STRUCT_FLAGS)                                            \
    X(ValidateTargetEncryptionAPI, C0, void)                                                       \
    X(GetFromTargetActiveAlarmAPI, ALARM, ACTIVE_ALARM_ENTRY_NODE)                                 \
    X(GetFromTargetEventTypeAPI, NL, EVENT_TYPE_ENTRY_NODE)                                        \
    X(GetFromTargetEventTypeListAPI, NL, EVENT_TYPE_LIST_ENTRY_NODE)                               \
    X(GetFromTargetSysLogAPI, RANGE, void)                                                         \
    X(TargetDigitizerCmd10API, GW, DIGITIZER_WAVEFORM)                                             \
    X(ResetDS1History2API, C0, void)                                                               \
    X(SetRemoteControlAPI, B, void)                                                                \
    X(SetRudivuvModeAPI, DW, void)                                                                 \
    X(ClearRudivuvModeAPI, C0, void)

namespace uds {

// Keeps the row's name and drops shape and record, so this expansion depends on no other type. The
// comma belongs to the macro, which lets the two lists follow each other without a separator.
#define SUI_UDS_REQUEST_ID(name, shape, record) name,
// The values are positions in the lists. GetDS1AnalyserConfigAPI, the first live row, is 1 and
// GetDS1ConnectorConfigAPI is 2; the first system row follows the last live one. A row put in,
// taken out or moved shifts the values after it, so a number must not be stored or exchanged as a
// lasting name for a request. Because the enum is scoped, an enumerator can carry the same name as
// the function it stands for. A name may occur in just one row across both lists, since a second
// one would define the enumerator twice.
enum class Request : WORD {
    // Value 0, so a zeroed Request means no request. Its table slot answers the not-registered
    // status, its name is empty and RequestBuilt says false for it.
    None,
    // Count has to stay last: it takes the value after the final row and so equals the number of
    // ids, None included. With one live row A and one system row B the values would be None 0, A
    // 1, B 2 and Count 3. It is a bound and not a request; no table slot belongs to it.
    SUI_UDS_LIVE_REQUESTS(SUI_UDS_REQUEST_ID) SUI_UDS_SYSTEM_REQUESTS(SUI_UDS_REQUEST_ID) Count
};
#undef SUI_UDS_REQUEST_ID

// The length of RequestTable, with the slot of Request::None counted in. Real requests therefore
// have the indexes 1 to kRequestCount - 1, and an id must be below this number before it is used
// as an index. It follows the lists by itself when rows are added; a table built elsewhere must
// fill the added slots too, as an entry left out of a braced initialiser is a null function
// pointer.
inline constexpr std::size_t kRequestCount = static_cast<std::size_t>(Request::Count);

// The arguments of one request. `record` is the answer buffer of a read or the record of a send;
// `index` the port, logger, analyzer or entry number; `extra` a second small argument.
struct Call {
    // The type behind the pointer is set by the request's row, and the adapter casts to it without
    // a check, so a wrong type is not noticed. T1 to T3 expect an array of text pointers here, and
    // W2 expects two 16-bit words. VALUE reads through the pointer and must not get null, while
    // STAMP accepts null and then drops its answer. Shapes without a record, such as C0, B, DW,
    // WB, D3, PAIR and RANGE, leave the field alone. The caller owns the memory and keeps it alive
    // during the call.
    void* record = nullptr;
    // Among the default adapters only shape LE reads it, to work out how many entries fit: 400
    // bytes at 40 an entry give 10. For that shape the 0 of an unset size means no room at all.
    // The other adapters do not compare it with the record type, so giving a large enough buffer
    // is the caller's duty.
    DWORD size = 0; // bytes at `record` (0: not known)
    // How much of it arrives depends on the shape. PG, PS, SP, LG, B and PAIR pass the low byte,
    // so 256 arrives as 0; RANGE passes the low 16 bits; IGW, IS, DW, WB, D3, LE and STAMP pass
    // all 32. The default adapters never write to it, so it keeps its value when a block is used
    // again.
    DWORD index = 0;
    // Works in both directions. It is an input for LG (capacity), WB and PAIR (second value), D3
    // (option), LE (first entry) and RANGE (count). NL and ALARM ignore what is in it and
    // overwrite it with the number of entries, on failure as well. A block that is used again
    // after one of those two needs this field set anew.
    DWORD extra = 0;
    // An input for D3, which passes its low byte as the test, and for LE, which takes it as the
    // last entry. ALARM writes it instead: byte A is `third & 0xFF` and byte B is `third >> 8`, so
    // 0x3412 means A 0x12 and B 0x34.
    DWORD third = 0; // a third small argument
    // Handed on unchanged by the shapes GW, IGW and LE and ignored by the rest. The default of 1
    // applies to each block that does not set it, so a caller who wants another value has to store
    // it before the call.
    BYTE wait = 1;
};

using RequestFn = BYTE (*)(SessionHandle* session, Request id, Call& call);
using RequestTable = std::array<RequestFn, kRequestCount>;

// The table filled with the real functions.
const RequestTable& DefaultRequests();

// The function's own name ("" for Request::None).
const char* RequestName(Request id);

// True for every request but Request::None: each has its function on this host.
bool RequestBuilt(Request id);

} // namespace uds
