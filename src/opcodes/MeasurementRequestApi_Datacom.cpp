#include "src/opcodes/MeasurementRequestApi_Datacom.h"

#include "src/opcodes/FamilyCall.h"

namespace {

// CDatacomOpcode, opcode 7.
constexpr auto DatacomFamily = opcodes::NotBuiltRequest<7>;

} // namespace

// Datacom
BYTE GetFromTargetInterfaceSetupAPI(SessionHandle*, INTERFACE_SETUP*) {
    return DatacomFamily();
}
BYTE SendToTargetInterfaceSetupAPI(SessionHandle*, const INTERFACE_SETUP*) {
    return DatacomFamily();
}
BYTE SendToTargetPingConfigAPI(SessionHandle*, const PING_CONFIG_ENTRY*, BYTE) {
    return DatacomFamily();
}
BYTE DeletePingEntryAPI(SessionHandle*, BYTE, BYTE) {
    return DatacomFamily();
}
BYTE SendTrafficGenAPI(SessionHandle*, const TRAFFIC_GEN*) {
    return DatacomFamily();
}
BYTE SendToTargetTrafficProtocolIpConfigAPI(SessionHandle*, BYTE,
                                            const TRAFFIC_PROTOCOL_IP_CONFIG*) {
    return DatacomFamily();
}
BYTE SendToTargetGigaBertGeneratorConfigAPI(SessionHandle*, const GIGA_BERT_GENERATOR_CONFIG*,
                                            BYTE) {
    return DatacomFamily();
}
BYTE SendGigaBertAnalyzerCommandAPI(SessionHandle*, const GIGA_BERT_ANALYZER*, BYTE) {
    return DatacomFamily();
}
BYTE TargetDatacomCmd29API(SessionHandle*) {
    return DatacomFamily();
}
BYTE GetFromTargetTestcaseEthernetSetupAPI(SessionHandle*, BYTE, TESTCASE_ETHERNET_SETUP*) {
    return DatacomFamily();
}
BYTE GetFromTargetLinkPerformAPI(SessionHandle*, LINK_PERFORM*) {
    return DatacomFamily();
}
BYTE GetFromTargetTrafficGenAPI(SessionHandle*, BYTE, TRAFFIC_GEN*) {
    return DatacomFamily();
}
BYTE GetFromTargetTrafficProtocolIpConfigAPI(SessionHandle*, BYTE, TRAFFIC_PROTOCOL_IP_CONFIG*) {
    return DatacomFamily();
}
BYTE GetFromTargetPingStatAPI(SessionHandle*, PING_STAT_ENTRY*, BYTE, BYTE) {
    return DatacomFamily();
}
BYTE GetFromTargetPingConfigAPI(SessionHandle*, PING_CONFIG_ENTRY*, BYTE, BYTE) {
    return DatacomFamily();
}
BYTE SendToTargetLinkPerformAPI(SessionHandle*, const LINK_PERFORM*) {
    return DatacomFamily();
}
BYTE GetFromTargetThruLinkResultAPI(SessionHandle*, BYTE, THRU_LINK_RESULT*) {
    return DatacomFamily();
}
BYTE GetFromTargetBurstLinkResultAPI(SessionHandle*, BYTE, BURST_LINK_RESULT*) {
    return DatacomFamily();
}
BYTE GetFromTargetFrameLossLinkResultAPI(SessionHandle*, BYTE, FRAME_LOSS_LINK_RESULT*) {
    return DatacomFamily();
}
BYTE GetFromTargetLatencyLinkResultAPI(SessionHandle*, BYTE, LATENCY_LINK_RESULT*) {
    return DatacomFamily();
}
BYTE GetFromTargetEtherbertLinkResultAPI(SessionHandle*, BYTE, ETHERBERT_LINK_RESULT*) {
    return DatacomFamily();
}
BYTE GetFromTargetLinkMsgAPI(SessionHandle*, BYTE, LINK_MSG*) {
    return DatacomFamily();
}
BYTE GetFromTargetGigaBertAnalyzerAPI(SessionHandle*, BYTE, GIGA_BERT_ANALYZER*) {
    return DatacomFamily();
}
BYTE GetFromTargetGigaBertGeneratorConfigAPI(SessionHandle*, BYTE, GIGA_BERT_GENERATOR_CONFIG*) {
    return DatacomFamily();
}
BYTE DetectRemoteRudiVuvAPI(SessionHandle*, DWORD, BYTE) {
    return DatacomFamily();
}
BYTE GetFromTargetPortStatusAPI(SessionHandle*, PORT_STATUS*) {
    return DatacomFamily();
}
BYTE GetFromTargetStatAnalyzerAPI(SessionHandle*, BYTE, STAT_ANALYZER*) {
    return DatacomFamily();
}
BYTE GetFromTargetStatPacketSizeAPI(SessionHandle*, BYTE, STAT_PACKET_SIZE*) {
    return DatacomFamily();
}
BYTE SendInterfaceSetupCommandAPI(SessionHandle*, BYTE) {
    return DatacomFamily();
}
BYTE GetFromTargetNegociationStatusAPI(SessionHandle*, NEGOCIATION_STATUS*) {
    return DatacomFamily();
}
BYTE TargetDatacomCmd28API(SessionHandle*) {
    return DatacomFamily();
}
BYTE SendEtherbertCommandAPI(SessionHandle*, const ETHERBERT_COMMAND*) {
    return DatacomFamily();
}
BYTE StartGigaBertPortAPI(SessionHandle*, BYTE) {
    return DatacomFamily();
}
BYTE InjectGigaBertErrorAPI(SessionHandle*, BYTE) {
    return DatacomFamily();
}
BYTE ResetGigaBertPortAPI(SessionHandle*, BYTE) {
    return DatacomFamily();
}
BYTE TargetDatacomCmd45API(SessionHandle*) {
    return DatacomFamily();
}
BYTE TargetDatacomCmd44API(SessionHandle*) {
    return DatacomFamily();
}
BYTE TargetDatacomCmd46API(SessionHandle*, BYTE) {
    return DatacomFamily();
}
BYTE TargetDatacomCmd47API(SessionHandle*, BYTE) {
    return DatacomFamily();
}
