#pragma once
// Flat request functions of the Ethernet (datacom) family: each answers 4 while the family is not
// registered, and otherwise what the family method of its name answers.

#include "platform/base/Types.h"
#include "src/opcodes/records/DatacomRecords.h"

struct SessionHandle;

// Datacom, opcode 7, CDatacomOpcode.
// `port`: 0 the first port, any other value the second; `index`: a result entry, sent as a
// one-byte body. No request of this family has a wait flag: each waits for its answer.
BYTE GetFromTargetInterfaceSetupAPI(SessionHandle* s, INTERFACE_SETUP* dest);
BYTE SendToTargetInterfaceSetupAPI(SessionHandle* s, const INTERFACE_SETUP* source);
BYTE SendToTargetPingConfigAPI(SessionHandle* s, const PING_CONFIG_ENTRY* source, BYTE value);
BYTE DeletePingEntryAPI(SessionHandle* s, BYTE first, BYTE second);
BYTE SendTrafficGenAPI(SessionHandle* s, const TRAFFIC_GEN* source);
BYTE SendToTargetTrafficProtocolIpConfigAPI(SessionHandle* s, BYTE port,
                                            const TRAFFIC_PROTOCOL_IP_CONFIG* source);
BYTE SendToTargetGigaBertGeneratorConfigAPI(SessionHandle* s,
                                            const GIGA_BERT_GENERATOR_CONFIG* source, BYTE port);
BYTE SendGigaBertAnalyzerCommandAPI(SessionHandle* s, const GIGA_BERT_ANALYZER* source, BYTE port);
BYTE TargetDatacomCmd29API(SessionHandle* s);
BYTE GetFromTargetTestcaseEthernetSetupAPI(SessionHandle* s, BYTE port,
                                           TESTCASE_ETHERNET_SETUP* dest);
BYTE GetFromTargetLinkPerformAPI(SessionHandle* s, LINK_PERFORM* dest);
BYTE GetFromTargetTrafficGenAPI(SessionHandle* s, BYTE port, TRAFFIC_GEN* dest);
BYTE GetFromTargetTrafficProtocolIpConfigAPI(SessionHandle* s, BYTE port,
                                             TRAFFIC_PROTOCOL_IP_CONFIG* dest);
// List reads: up to `capacity` entries, each into the slot its own byte 6 names.
BYTE GetFromTargetPingStatAPI(SessionHandle* s, PING_STAT_ENTRY* dest, BYTE capacity, BYTE port);
BYTE GetFromTargetPingConfigAPI(SessionHandle* s, PING_CONFIG_ENTRY* dest, BYTE capacity,
                                BYTE port);
BYTE SendToTargetLinkPerformAPI(SessionHandle* s, const LINK_PERFORM* source);
BYTE GetFromTargetThruLinkResultAPI(SessionHandle* s, BYTE index, THRU_LINK_RESULT* dest);
BYTE GetFromTargetBurstLinkResultAPI(SessionHandle* s, BYTE index, BURST_LINK_RESULT* dest);
BYTE GetFromTargetFrameLossLinkResultAPI(SessionHandle* s, BYTE index,
                                         FRAME_LOSS_LINK_RESULT* dest);
BYTE GetFromTargetLatencyLinkResultAPI(SessionHandle* s, BYTE index, LATENCY_LINK_RESULT* dest);
BYTE GetFromTargetEtherbertLinkResultAPI(SessionHandle* s, BYTE index, ETHERBERT_LINK_RESULT* dest);
BYTE GetFromTargetLinkMsgAPI(SessionHandle* s, BYTE index, LINK_MSG* dest);
BYTE GetFromTargetGigaBertAnalyzerAPI(SessionHandle* s, BYTE port, GIGA_BERT_ANALYZER* dest);
BYTE GetFromTargetGigaBertGeneratorConfigAPI(SessionHandle* s, BYTE port,
                                             GIGA_BERT_GENERATOR_CONFIG* dest);
BYTE DetectRemoteRudiVuvAPI(SessionHandle* s, DWORD word, BYTE value);
BYTE GetFromTargetPortStatusAPI(SessionHandle* s, PORT_STATUS* dest);
BYTE GetFromTargetStatAnalyzerAPI(SessionHandle* s, BYTE port, STAT_ANALYZER* dest);
BYTE GetFromTargetStatPacketSizeAPI(SessionHandle* s, BYTE port, STAT_PACKET_SIZE* dest);
BYTE SendInterfaceSetupCommandAPI(SessionHandle* s, BYTE value);
BYTE GetFromTargetNegociationStatusAPI(SessionHandle* s, NEGOCIATION_STATUS* dest);
BYTE TargetDatacomCmd28API(SessionHandle* s);
BYTE SendEtherbertCommandAPI(SessionHandle* s, const ETHERBERT_COMMAND* source);
BYTE StartGigaBertPortAPI(SessionHandle* s, BYTE port);
BYTE InjectGigaBertErrorAPI(SessionHandle* s, BYTE port);
BYTE ResetGigaBertPortAPI(SessionHandle* s, BYTE port);
BYTE TargetDatacomCmd45API(SessionHandle* s);
BYTE TargetDatacomCmd44API(SessionHandle* s);
BYTE TargetDatacomCmd46API(SessionHandle* s, BYTE value);
BYTE TargetDatacomCmd47API(SessionHandle* s, BYTE value);
