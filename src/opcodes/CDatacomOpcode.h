#pragma once
// The Ethernet (datacom) family (opcode 7): interface setup, RFC 2544 link performance and its
// results, port and auto-negotiation status, remote test-set detection, traffic generator and its
// IP settings, the gigabit BERT of each port, port statistics and the ping list. No request has
// a wait flag: each waits for its answer. "port" 0 picks the first command of a pair, any other
// value the second; "index" and "value" travel as a one-byte body.

#include "src/opcodes/MeasurementOpcode.h"
#include "src/opcodes/records/DatacomRecords.h"

class CDatacomOpcode : public CMeasurementOpcode {
public:
    static constexpr DWORD kOpcode = 7;
    static constexpr int kRight = 35;
    static constexpr const char* kName = "DatacomOpcode";

    CDatacomOpcode(void* owner, OpcodeEventCallback callback);

    BYTE GetFromTargetInterfaceSetup(SessionHandle* s, INTERFACE_SETUP* dest);
    BYTE SendToTargetInterfaceSetup(SessionHandle* s, const INTERFACE_SETUP* source);
    BYTE GetFromTargetLinkPerform(SessionHandle* s, LINK_PERFORM* dest);
    BYTE SendToTargetLinkPerform(SessionHandle* s, const LINK_PERFORM* source);
    BYTE GetFromTargetThruLinkResult(SessionHandle* s, BYTE index, THRU_LINK_RESULT* dest);
    BYTE GetFromTargetBurstLinkResult(SessionHandle* s, BYTE index, BURST_LINK_RESULT* dest);
    BYTE GetFromTargetFrameLossLinkResult(SessionHandle* s, BYTE index,
                                          FRAME_LOSS_LINK_RESULT* dest);
    BYTE GetFromTargetLatencyLinkResult(SessionHandle* s, BYTE index, LATENCY_LINK_RESULT* dest);
    BYTE GetFromTargetEtherbertLinkResult(SessionHandle* s, BYTE index,
                                          ETHERBERT_LINK_RESULT* dest);
    BYTE GetFromTargetLinkMsg(SessionHandle* s, BYTE index, LINK_MSG* dest);
    BYTE DetectRemoteRudiVuv(SessionHandle* s, DWORD word, BYTE value);
    BYTE GetFromTargetPortStatus(SessionHandle* s, PORT_STATUS* dest);
    BYTE SendInterfaceSetupCommand(SessionHandle* s, BYTE value);
    BYTE GetFromTargetNegociationStatus(SessionHandle* s, NEGOCIATION_STATUS* dest);
    BYTE TargetDatacomCmd28(SessionHandle* s);
    BYTE TargetDatacomCmd29(SessionHandle* s);
    BYTE SendEtherbertCommand(SessionHandle* s, const ETHERBERT_COMMAND* source);
    BYTE GetFromTargetStatPacketSize(SessionHandle* s, BYTE port, STAT_PACKET_SIZE* dest);
    BYTE GetFromTargetStatAnalyzer(SessionHandle* s, BYTE port, STAT_ANALYZER* dest);
    // List reads: up to `capacity` entries, each into the slot its own byte 6 names.
    BYTE GetFromTargetPingStat(SessionHandle* s, PING_STAT_ENTRY* dest, BYTE capacity, BYTE port);
    BYTE GetFromTargetPingConfig(SessionHandle* s, PING_CONFIG_ENTRY* dest, BYTE capacity,
                                 BYTE port);
    BYTE SendToTargetPingConfig(SessionHandle* s, const PING_CONFIG_ENTRY* source, BYTE value);
    BYTE DeletePingEntry(SessionHandle* s, BYTE first, BYTE second);
    BYTE GetFromTargetTrafficGen(SessionHandle* s, BYTE port, TRAFFIC_GEN* dest);
    BYTE SendTrafficGen(SessionHandle* s, const TRAFFIC_GEN* source);
    BYTE TargetDatacomCmd44(SessionHandle* s);
    BYTE TargetDatacomCmd45(SessionHandle* s);
    BYTE TargetDatacomCmd46(SessionHandle* s, BYTE value);
    BYTE TargetDatacomCmd47(SessionHandle* s, BYTE value);
    BYTE GetFromTargetGigaBertGeneratorConfig(SessionHandle* s, BYTE port,
                                              GIGA_BERT_GENERATOR_CONFIG* dest);
    BYTE SendToTargetGigaBertGeneratorConfig(SessionHandle* s,
                                             const GIGA_BERT_GENERATOR_CONFIG* source, BYTE port);
    BYTE GetFromTargetGigaBertAnalyzer(SessionHandle* s, BYTE port, GIGA_BERT_ANALYZER* dest);
    BYTE SendGigaBertAnalyzerCommand(SessionHandle* s, const GIGA_BERT_ANALYZER* source, BYTE port);
    BYTE StartGigaBertPort(SessionHandle* s, BYTE port);
    BYTE ResetGigaBertPort(SessionHandle* s, BYTE port);
    BYTE GetFromTargetTrafficProtocolIpConfig(SessionHandle* s, BYTE port,
                                              TRAFFIC_PROTOCOL_IP_CONFIG* dest);
    BYTE SendToTargetTrafficProtocolIpConfig(SessionHandle* s, BYTE port,
                                             const TRAFFIC_PROTOCOL_IP_CONFIG* source);
    BYTE InjectGigaBertError(SessionHandle* s, BYTE port);
    BYTE GetFromTargetTestcaseEthernetSetup(SessionHandle* s, BYTE port,
                                            TESTCASE_ETHERNET_SETUP* dest);
    BYTE SendToTargetTestcaseEthernetSetup(SessionHandle* s, BYTE flag,
                                           const TESTCASE_ETHERNET_SETUP* source);

    enum : BYTE {
        kGetPingStat = 37,
        kEventPingStat = 38,
        kGetPingConfig = 39,
        kSetPingConfig = 40,
        kDeletePing = 41,
        kEventPortUpdate = 25,
        kEventAutoNegotiate = 28,
    };

    static std::span<const EventEntry> Events();
    static std::span<const CommandEntry> Commands();

protected:
    bool DeliverEvent(const EventContext& event, int& taken) override;

private:
    BYTE ReadList(SessionHandle* s, BYTE command, const records::RecordDesc& entry, BYTE* dest,
                  BYTE capacity, BYTE port);
};
