#include "src/opcodes/MeasurementRequestApi_Datacom.h"

#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_datacom {

// CDatacomOpcode, opcode 7.
constexpr auto DatacomFamily = opcodes::NotBuiltRequest<7>;

} // namespace measurement_request_api_datacom

// Datacom
BYTE GetFromTargetInterfaceSetupAPI(SessionHandle*, INTERFACE_SETUP*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendToTargetInterfaceSetupAPI(SessionHandle*, const INTERFACE_SETUP*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendToTargetPingConfigAPI(SessionHandle*, const PING_CONFIG_ENTRY*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE DeletePingEntryAPI(SessionHandle*, BYTE, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendTrafficGenAPI(SessionHandle*, const TRAFFIC_GEN*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendToTargetTrafficProtocolIpConfigAPI(SessionHandle*, BYTE,
                                            const TRAFFIC_PROTOCOL_IP_CONFIG*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendToTargetGigaBertGeneratorConfigAPI(SessionHandle*, const GIGA_BERT_GENERATOR_CONFIG*,
                                            BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendGigaBertAnalyzerCommandAPI(SessionHandle*, const GIGA_BERT_ANALYZER*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE TargetDatacomCmd29API(SessionHandle*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetTestcaseEthernetSetupAPI(SessionHandle*, BYTE, TESTCASE_ETHERNET_SETUP*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetLinkPerformAPI(SessionHandle*, LINK_PERFORM*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetTrafficGenAPI(SessionHandle*, BYTE, TRAFFIC_GEN*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetTrafficProtocolIpConfigAPI(SessionHandle*, BYTE, TRAFFIC_PROTOCOL_IP_CONFIG*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetPingStatAPI(SessionHandle*, PING_STAT_ENTRY*, BYTE, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetPingConfigAPI(SessionHandle*, PING_CONFIG_ENTRY*, BYTE, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendToTargetLinkPerformAPI(SessionHandle*, const LINK_PERFORM*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetThruLinkResultAPI(SessionHandle*, BYTE, THRU_LINK_RESULT*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetBurstLinkResultAPI(SessionHandle*, BYTE, BURST_LINK_RESULT*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetFrameLossLinkResultAPI(SessionHandle*, BYTE, FRAME_LOSS_LINK_RESULT*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetLatencyLinkResultAPI(SessionHandle*, BYTE, LATENCY_LINK_RESULT*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetEtherbertLinkResultAPI(SessionHandle*, BYTE, ETHERBERT_LINK_RESULT*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetLinkMsgAPI(SessionHandle*, BYTE, LINK_MSG*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetGigaBertAnalyzerAPI(SessionHandle*, BYTE, GIGA_BERT_ANALYZER*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetGigaBertGeneratorConfigAPI(SessionHandle*, BYTE, GIGA_BERT_GENERATOR_CONFIG*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE DetectRemoteRudiVuvAPI(SessionHandle*, DWORD, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetPortStatusAPI(SessionHandle*, PORT_STATUS*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetStatAnalyzerAPI(SessionHandle*, BYTE, STAT_ANALYZER*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetStatPacketSizeAPI(SessionHandle*, BYTE, STAT_PACKET_SIZE*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendInterfaceSetupCommandAPI(SessionHandle*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE GetFromTargetNegociationStatusAPI(SessionHandle*, NEGOCIATION_STATUS*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE TargetDatacomCmd28API(SessionHandle*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE SendEtherbertCommandAPI(SessionHandle*, const ETHERBERT_COMMAND*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE StartGigaBertPortAPI(SessionHandle*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE InjectGigaBertErrorAPI(SessionHandle*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE ResetGigaBertPortAPI(SessionHandle*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE TargetDatacomCmd45API(SessionHandle*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE TargetDatacomCmd44API(SessionHandle*) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE TargetDatacomCmd46API(SessionHandle*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
BYTE TargetDatacomCmd47API(SessionHandle*, BYTE) {
    return measurement_request_api_datacom::DatacomFamily();
}
