#include "src/opcodes/MeasurementRequestApi_Datacom.h"

#include "src/opcodes/CDatacomOpcode.h"
#include "src/opcodes/FamilyCall.h"

namespace measurement_request_api_datacom {

template <typename Call> BYTE Datacom(Call call) {
    return opcodes::WithFamily<CDatacomOpcode>(call);
}

} // namespace measurement_request_api_datacom

BYTE GetFromTargetInterfaceSetupAPI(SessionHandle* s, INTERFACE_SETUP* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetInterfaceSetup(s, dest); });
}
BYTE SendToTargetInterfaceSetupAPI(SessionHandle* s, const INTERFACE_SETUP* source) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendToTargetInterfaceSetup(s, source); });
}
BYTE SendToTargetPingConfigAPI(SessionHandle* s, const PING_CONFIG_ENTRY* source, BYTE value) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendToTargetPingConfig(s, source, value); });
}
BYTE DeletePingEntryAPI(SessionHandle* s, BYTE first, BYTE second) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.DeletePingEntry(s, first, second); });
}
BYTE SendTrafficGenAPI(SessionHandle* s, const TRAFFIC_GEN* source) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendTrafficGen(s, source); });
}
BYTE SendToTargetTrafficProtocolIpConfigAPI(SessionHandle* s, BYTE port,
                                            const TRAFFIC_PROTOCOL_IP_CONFIG* source) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendToTargetTrafficProtocolIpConfig(s, port, source); });
}
BYTE SendToTargetGigaBertGeneratorConfigAPI(SessionHandle* s,
                                            const GIGA_BERT_GENERATOR_CONFIG* source, BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendToTargetGigaBertGeneratorConfig(s, source, port); });
}
BYTE SendGigaBertAnalyzerCommandAPI(SessionHandle* s, const GIGA_BERT_ANALYZER* source, BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendGigaBertAnalyzerCommand(s, source, port); });
}
BYTE TargetDatacomCmd29API(SessionHandle* s) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.TargetDatacomCmd29(s); });
}
BYTE GetFromTargetTestcaseEthernetSetupAPI(SessionHandle* s, BYTE port,
                                           TESTCASE_ETHERNET_SETUP* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetTestcaseEthernetSetup(s, port, dest); });
}
BYTE GetFromTargetLinkPerformAPI(SessionHandle* s, LINK_PERFORM* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetLinkPerform(s, dest); });
}
BYTE GetFromTargetTrafficGenAPI(SessionHandle* s, BYTE port, TRAFFIC_GEN* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetTrafficGen(s, port, dest); });
}
BYTE GetFromTargetTrafficProtocolIpConfigAPI(SessionHandle* s, BYTE port,
                                             TRAFFIC_PROTOCOL_IP_CONFIG* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetTrafficProtocolIpConfig(s, port, dest); });
}
BYTE GetFromTargetPingStatAPI(SessionHandle* s, PING_STAT_ENTRY* dest, BYTE capacity, BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetPingStat(s, dest, capacity, port); });
}
BYTE GetFromTargetPingConfigAPI(SessionHandle* s, PING_CONFIG_ENTRY* dest, BYTE capacity,
                                BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetPingConfig(s, dest, capacity, port); });
}
BYTE SendToTargetLinkPerformAPI(SessionHandle* s, const LINK_PERFORM* source) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendToTargetLinkPerform(s, source); });
}
BYTE GetFromTargetThruLinkResultAPI(SessionHandle* s, BYTE index, THRU_LINK_RESULT* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetThruLinkResult(s, index, dest); });
}
BYTE GetFromTargetBurstLinkResultAPI(SessionHandle* s, BYTE index, BURST_LINK_RESULT* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetBurstLinkResult(s, index, dest); });
}
BYTE GetFromTargetFrameLossLinkResultAPI(SessionHandle* s, BYTE index,
                                         FRAME_LOSS_LINK_RESULT* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetFrameLossLinkResult(s, index, dest); });
}
BYTE GetFromTargetLatencyLinkResultAPI(SessionHandle* s, BYTE index, LATENCY_LINK_RESULT* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetLatencyLinkResult(s, index, dest); });
}
BYTE GetFromTargetEtherbertLinkResultAPI(SessionHandle* s, BYTE index,
                                         ETHERBERT_LINK_RESULT* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetEtherbertLinkResult(s, index, dest); });
}
BYTE GetFromTargetLinkMsgAPI(SessionHandle* s, BYTE index, LINK_MSG* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetLinkMsg(s, index, dest); });
}
BYTE GetFromTargetGigaBertAnalyzerAPI(SessionHandle* s, BYTE port, GIGA_BERT_ANALYZER* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetGigaBertAnalyzer(s, port, dest); });
}
BYTE GetFromTargetGigaBertGeneratorConfigAPI(SessionHandle* s, BYTE port,
                                             GIGA_BERT_GENERATOR_CONFIG* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetGigaBertGeneratorConfig(s, port, dest); });
}
BYTE DetectRemoteRudiVuvAPI(SessionHandle* s, DWORD word, BYTE value) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.DetectRemoteRudiVuv(s, word, value); });
}
BYTE GetFromTargetPortStatusAPI(SessionHandle* s, PORT_STATUS* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetPortStatus(s, dest); });
}
BYTE GetFromTargetStatAnalyzerAPI(SessionHandle* s, BYTE port, STAT_ANALYZER* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetStatAnalyzer(s, port, dest); });
}
BYTE GetFromTargetStatPacketSizeAPI(SessionHandle* s, BYTE port, STAT_PACKET_SIZE* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetStatPacketSize(s, port, dest); });
}
BYTE SendInterfaceSetupCommandAPI(SessionHandle* s, BYTE value) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendInterfaceSetupCommand(s, value); });
}
BYTE GetFromTargetNegociationStatusAPI(SessionHandle* s, NEGOCIATION_STATUS* dest) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.GetFromTargetNegociationStatus(s, dest); });
}
BYTE TargetDatacomCmd28API(SessionHandle* s) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.TargetDatacomCmd28(s); });
}
BYTE SendEtherbertCommandAPI(SessionHandle* s, const ETHERBERT_COMMAND* source) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.SendEtherbertCommand(s, source); });
}
BYTE StartGigaBertPortAPI(SessionHandle* s, BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.StartGigaBertPort(s, port); });
}
BYTE InjectGigaBertErrorAPI(SessionHandle* s, BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.InjectGigaBertError(s, port); });
}
BYTE ResetGigaBertPortAPI(SessionHandle* s, BYTE port) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.ResetGigaBertPort(s, port); });
}
BYTE TargetDatacomCmd45API(SessionHandle* s) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.TargetDatacomCmd45(s); });
}
BYTE TargetDatacomCmd44API(SessionHandle* s) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.TargetDatacomCmd44(s); });
}
BYTE TargetDatacomCmd46API(SessionHandle* s, BYTE value) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.TargetDatacomCmd46(s, value); });
}
BYTE TargetDatacomCmd47API(SessionHandle* s, BYTE value) {
    return measurement_request_api_datacom::Datacom(
        [&](CDatacomOpcode& f) { return f.TargetDatacomCmd47(s, value); });
}
