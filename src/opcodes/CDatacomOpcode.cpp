#include "src/opcodes/CDatacomOpcode.h"

#include "src/core/Trace.h"

#include <algorithm>
#include <cstring>

namespace datacom_opcode {

using Status = CMeasurementOpcode::EventStatus;
using Shape = CMeasurementOpcode::Shape;
using Wait = CMeasurementOpcode::WaitRule;
using records::DescOf;
constexpr BYTE kNone = CMeasurementOpcode::kNoEvent;

const CMeasurementOpcode::EventEntry kEvents[] = {
    {1, &DescOf<INTERFACE_SETUP>(), 40, Status::Zero, "CDatacomOpcode: Received interface config"},
    {3, &DescOf<LINK_PERFORM>(), 41, Status::Zero, "CDatacomOpcode: Received link perform config"},
    {5, &DescOf<THRU_LINK_RESULT>(), 106, Status::One},
    {7, &DescOf<BURST_LINK_RESULT>(), 107, Status::One},
    {9, &DescOf<FRAME_LOSS_LINK_RESULT>(), 108, Status::One},
    {11, &DescOf<LATENCY_LINK_RESULT>(), 109, Status::One},
    {13, &DescOf<ETHERBERT_LINK_RESULT>(), 110, Status::One},
    {17, &DescOf<LINK_MSG>(), 50, Status::One},
    {18, &DescOf<LINK_RESULT_ENTRY>(), 53, Status::One},
    {19, &DescOf<LINK_SUMMARY>(), 51, Status::One},
    {21, &DescOf<REMOTE_RUDIVUV_INFO>(), 44, Status::One},
    {22, &DescOf<REMOTE_RUDIVUV_REQUEST>(), 43, Status::One,
     "CDatacomOpcode: Received remote rudivuv info request"},
    {24, &DescOf<PORT_STATUS>(), 46, Status::One},
    // The body as received, not converted.
    {25, nullptr, 45, Status::One, "CDatacomOpcode: Received port update request"},
    {27, &DescOf<NEGOCIATION_STATUS>(), 48, Status::One},
    // No record: the callback gets a null pointer.
    {28, nullptr, 47, Status::One, "CDatacomOpcode: Received auto-negociate request"},
    {30, &DescOf<ETHERBERT_COMMAND>(), 63, Status::One,
     "CDatacomOpcode: Received Manual Error Inject request"},
    {32, &DescOf<STAT_PACKET_SIZE>(), 123, Status::One},
    {33, &DescOf<STAT_PACKET_SIZE>(), 124, Status::One},
    {35, &DescOf<STAT_ANALYZER>(), 121, Status::One},
    {36, &DescOf<STAT_ANALYZER>(), 122, Status::One},
    // A ping list: one call per entry.
    {38, &DescOf<PING_STAT_ENTRY>(), 125, Status::One},
    {40, &DescOf<PING_CONFIG_ENTRY>(), 126, Status::Zero,
     "CDatacomOpcode: Received EthernetPingConfig"},
    {41, &DescOf<PING_DELETE>(), 127, Status::Zero, "CDatacomOpcode: Received Ping list delete"},
    {43, &DescOf<TRAFFIC_GEN>(), 128, Status::Zero,
     "CDatacomOpcode: Received Traffic Generator Config"},
    {49, &DescOf<GIGA_BERT_GENERATOR_CONFIG>(), 129, Status::Zero,
     "CDatacomOpcode: Received Giga Bert Generator Config Port 1"},
    {51, &DescOf<GIGA_BERT_GENERATOR_CONFIG>(), 130, Status::Zero,
     "CDatacomOpcode: Received Giga Bert Generator Config Port 2"},
    {53, &DescOf<GIGA_BERT_ANALYZER>(), 131, Status::Zero,
     "CDatacomOpcode: Received Giga Bert Generator Analyzer Port 1"},
    {55, &DescOf<GIGA_BERT_ANALYZER>(), 132, Status::Zero,
     "CDatacomOpcode: Received Giga Bert Generator Analyzer Port 2"},
    {61, &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), 136, Status::Zero,
     "CDatacomOpcode: Received Traffic Protocol Ip Port 1 Config"},
    {63, &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), 137, Status::Zero,
     "CDatacomOpcode: Received Traffic Protocol Ip Port 2 Config"},
    {68, &DescOf<TESTCASE_ETHERNET_SETUP>(), 138, Status::Zero,
     "CDatacomOpcode: Received Ethernet Setup for testcase Port1 "},
};

// Every request waits. Gets with an index or port body keep one record per index on the
// target's side.
const CMeasurementOpcode::CommandEntry kCommands[] = {
    {0, Shape::Get, &DescOf<INTERFACE_SETUP>(), 40, 1, 5, Wait::Always},
    {1, Shape::Set, &DescOf<INTERFACE_SETUP>(), 40, 1, 75, Wait::Always},
    {2, Shape::Get, &DescOf<LINK_PERFORM>(), 41, 3, 5, Wait::Always},
    {3, Shape::Set, &DescOf<LINK_PERFORM>(), 41, 3, 195, Wait::Always},
    {4, Shape::Get, &DescOf<THRU_LINK_RESULT>(), 106, 5, 6, Wait::Always, 0, true},
    {6, Shape::Get, &DescOf<BURST_LINK_RESULT>(), 107, 7, 6, Wait::Always, 0, true},
    {8, Shape::Get, &DescOf<FRAME_LOSS_LINK_RESULT>(), 108, 9, 6, Wait::Always, 0, true},
    {10, Shape::Get, &DescOf<LATENCY_LINK_RESULT>(), 109, 11, 6, Wait::Always, 0, true},
    {12, Shape::Get, &DescOf<ETHERBERT_LINK_RESULT>(), 110, 13, 6, Wait::Always, 0, true},
    {16, Shape::Get, &DescOf<LINK_MSG>(), 50, 17, 6, Wait::Always, 0, true},
    {22, Shape::Set, &DescOf<REMOTE_RUDIVUV_REQUEST>(), 43, kNone, 16, Wait::Always},
    {23, Shape::Get, &DescOf<PORT_STATUS>(), 46, 24, 5, Wait::Always},
    {25, Shape::Command, nullptr, 0, kNone, 6, Wait::Always},
    {26, Shape::Get, &DescOf<NEGOCIATION_STATUS>(), 48, 27, 5, Wait::Always},
    {28, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {29, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {30, Shape::Set, &DescOf<ETHERBERT_COMMAND>(), 63, kNone, 14, Wait::Always},
    {31, Shape::Get, &DescOf<STAT_PACKET_SIZE>(), 123, 32, 6, Wait::Always, 0, true},
    {34, Shape::Get, &DescOf<STAT_ANALYZER>(), 121, 35, 6, Wait::Always, 0, true},
    {37, Shape::Get, &DescOf<PING_STAT_ENTRY>(), 125, 38, 6, Wait::Always},
    {39, Shape::Get, &DescOf<PING_CONFIG_ENTRY>(), 126, kNone, 6, Wait::Always},
    {40, Shape::Set, &DescOf<PING_CONFIG_ENTRY>(), 126, 40, 29, Wait::Always},
    {41, Shape::Set, &DescOf<PING_DELETE>(), 127, 41, 13, Wait::Always},
    {42, Shape::Get, &DescOf<TRAFFIC_GEN>(), 128, 43, 6, Wait::Always, 0, true},
    {43, Shape::Set, &DescOf<TRAFFIC_GEN>(), 128, 43, 24, Wait::Always},
    {44, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {45, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {46, Shape::Command, nullptr, 0, kNone, 6, Wait::Always},
    {47, Shape::Command, nullptr, 0, kNone, 6, Wait::Always},
    {48, Shape::Get, &DescOf<GIGA_BERT_GENERATOR_CONFIG>(), 129, 49, 5, Wait::Always},
    {49, Shape::Set, &DescOf<GIGA_BERT_GENERATOR_CONFIG>(), 129, 49, 81, Wait::Always},
    {50, Shape::Get, &DescOf<GIGA_BERT_GENERATOR_CONFIG>(), 130, 51, 5, Wait::Always},
    {51, Shape::Set, &DescOf<GIGA_BERT_GENERATOR_CONFIG>(), 130, 51, 81, Wait::Always},
    {52, Shape::Get, &DescOf<GIGA_BERT_ANALYZER>(), 131, 53, 5, Wait::Always},
    {53, Shape::Set, &DescOf<GIGA_BERT_ANALYZER>(), 131, 53, 116, Wait::Always},
    {54, Shape::Get, &DescOf<GIGA_BERT_ANALYZER>(), 132, 55, 5, Wait::Always},
    {55, Shape::Set, &DescOf<GIGA_BERT_ANALYZER>(), 132, 55, 116, Wait::Always},
    {56, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {57, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {58, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {59, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {60, Shape::Get, &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), 136, 61, 33, Wait::Always},
    {61, Shape::Set, &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), 136, 61, 33, Wait::Always},
    {62, Shape::Get, &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), 137, 63, 33, Wait::Always},
    {63, Shape::Set, &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), 137, 63, 33, Wait::Always},
    {64, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {65, Shape::Command, nullptr, 0, kNone, 5, Wait::Always},
    {66, Shape::Get, &DescOf<TESTCASE_ETHERNET_SETUP>(), 138, 68, 5, Wait::Always},
    {67, Shape::Get, &DescOf<TESTCASE_ETHERNET_SETUP>(), 138, 68, 5, Wait::Always},
    {68, Shape::Set, &DescOf<TESTCASE_ETHERNET_SETUP>(), 138, 68, 16, Wait::Always},
};

constexpr BYTE Pair(BYTE port, BYTE first, BYTE second) {
    return port == 0 ? first : second;
}

DWORD Load32(const BYTE* p) {
    DWORD value;
    std::memcpy(&value, p, 4);
    return value;
}

// The size word of an object-head record in wire order.
DWORD WireSize(const BYTE* p) {
    return (DWORD{p[2]} << 24) | (DWORD{p[3]} << 16) | (DWORD{p[4]} << 8) | p[5];
}

constexpr DWORD kEntryHead = 6; // an entry's own version and size words
constexpr DWORD kPingStatStep = 35;

} // namespace datacom_opcode

std::span<const CMeasurementOpcode::EventEntry> CDatacomOpcode::Events() {
    return datacom_opcode::kEvents;
}
std::span<const CMeasurementOpcode::CommandEntry> CDatacomOpcode::Commands() {
    return datacom_opcode::kCommands;
}

CDatacomOpcode::CDatacomOpcode(void* owner, OpcodeEventCallback callback)
    : CMeasurementOpcode(kOpcode, kShortHead, kRight, datacom_opcode::kEvents, owner, callback) {}

BYTE CDatacomOpcode::GetFromTargetInterfaceSetup(SessionHandle* s, INTERFACE_SETUP* dest) {
    return Get(s, 0, Desc<INTERFACE_SETUP>(), dest, 1);
}
BYTE CDatacomOpcode::SendToTargetInterfaceSetup(SessionHandle* s, const INTERFACE_SETUP* source) {
    return Set(s, 1, Desc<INTERFACE_SETUP>(), source);
}
BYTE CDatacomOpcode::GetFromTargetLinkPerform(SessionHandle* s, LINK_PERFORM* dest) {
    return Get(s, 2, Desc<LINK_PERFORM>(), dest, 1);
}
BYTE CDatacomOpcode::SendToTargetLinkPerform(SessionHandle* s, const LINK_PERFORM* source) {
    return Set(s, 3, Desc<LINK_PERFORM>(), source);
}
BYTE CDatacomOpcode::GetFromTargetThruLinkResult(SessionHandle* s, BYTE index,
                                                 THRU_LINK_RESULT* dest) {
    return Get(s, 4, Desc<THRU_LINK_RESULT>(), dest, 1, 0, {&index, 1});
}
BYTE CDatacomOpcode::GetFromTargetBurstLinkResult(SessionHandle* s, BYTE index,
                                                  BURST_LINK_RESULT* dest) {
    return Get(s, 6, Desc<BURST_LINK_RESULT>(), dest, 1, 0, {&index, 1});
}
BYTE CDatacomOpcode::GetFromTargetFrameLossLinkResult(SessionHandle* s, BYTE index,
                                                      FRAME_LOSS_LINK_RESULT* dest) {
    return Get(s, 8, Desc<FRAME_LOSS_LINK_RESULT>(), dest, 1, 0, {&index, 1});
}
BYTE CDatacomOpcode::GetFromTargetLatencyLinkResult(SessionHandle* s, BYTE index,
                                                    LATENCY_LINK_RESULT* dest) {
    return Get(s, 10, Desc<LATENCY_LINK_RESULT>(), dest, 1, 0, {&index, 1});
}
BYTE CDatacomOpcode::GetFromTargetEtherbertLinkResult(SessionHandle* s, BYTE index,
                                                      ETHERBERT_LINK_RESULT* dest) {
    return Get(s, 12, Desc<ETHERBERT_LINK_RESULT>(), dest, 1, 0, {&index, 1});
}
BYTE CDatacomOpcode::GetFromTargetLinkMsg(SessionHandle* s, BYTE index, LINK_MSG* dest) {
    return Get(s, 16, Desc<LINK_MSG>(), dest, 1, 0, {&index, 1});
}
BYTE CDatacomOpcode::DetectRemoteRudiVuv(SessionHandle* s, DWORD word, BYTE value) {
    REMOTE_RUDIVUV_REQUEST request{};
    request.word = word;
    request.value = value;
    return Set(s, 22, Desc<REMOTE_RUDIVUV_REQUEST>(), &request);
}
BYTE CDatacomOpcode::GetFromTargetPortStatus(SessionHandle* s, PORT_STATUS* dest) {
    return Get(s, 23, Desc<PORT_STATUS>(), dest, 1);
}
BYTE CDatacomOpcode::SendInterfaceSetupCommand(SessionHandle* s, BYTE value) {
    return Command(s, 25, 0, {&value, 1});
}
BYTE CDatacomOpcode::GetFromTargetNegociationStatus(SessionHandle* s, NEGOCIATION_STATUS* dest) {
    return Get(s, 26, Desc<NEGOCIATION_STATUS>(), dest, 1);
}
BYTE CDatacomOpcode::TargetDatacomCmd28(SessionHandle* s) {
    return Command(s, 28);
}
BYTE CDatacomOpcode::TargetDatacomCmd29(SessionHandle* s) {
    return Command(s, 29);
}
BYTE CDatacomOpcode::SendEtherbertCommand(SessionHandle* s, const ETHERBERT_COMMAND* source) {
    return Set(s, 30, Desc<ETHERBERT_COMMAND>(), source);
}
BYTE CDatacomOpcode::GetFromTargetStatPacketSize(SessionHandle* s, BYTE port,
                                                 STAT_PACKET_SIZE* dest) {
    return Get(s, 31, Desc<STAT_PACKET_SIZE>(), dest, 1, 0, {&port, 1});
}
BYTE CDatacomOpcode::GetFromTargetStatAnalyzer(SessionHandle* s, BYTE port, STAT_ANALYZER* dest) {
    return Get(s, 34, Desc<STAT_ANALYZER>(), dest, 1, 0, {&port, 1});
}
BYTE CDatacomOpcode::GetFromTargetPingStat(SessionHandle* s, PING_STAT_ENTRY* dest, BYTE capacity,
                                           BYTE port) {
    return ReadList(s, kGetPingStat, Desc<PING_STAT_ENTRY>(), reinterpret_cast<BYTE*>(dest),
                    capacity, port);
}
BYTE CDatacomOpcode::GetFromTargetPingConfig(SessionHandle* s, PING_CONFIG_ENTRY* dest,
                                             BYTE capacity, BYTE port) {
    return ReadList(s, kGetPingConfig, Desc<PING_CONFIG_ENTRY>(), reinterpret_cast<BYTE*>(dest),
                    capacity, port);
}
BYTE CDatacomOpcode::SendToTargetPingConfig(SessionHandle* s, const PING_CONFIG_ENTRY* source,
                                            BYTE value) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    PING_CONFIG_ENTRY entry = *source;
    entry.Port = value;
    return Set(s, kSetPingConfig, Desc<PING_CONFIG_ENTRY>(), &entry);
}
BYTE CDatacomOpcode::DeletePingEntry(SessionHandle* s, BYTE first, BYTE second) {
    PING_DELETE request{};
    request.first = first;
    request.second = second;
    return Set(s, kDeletePing, Desc<PING_DELETE>(), &request);
}
BYTE CDatacomOpcode::GetFromTargetTrafficGen(SessionHandle* s, BYTE port, TRAFFIC_GEN* dest) {
    return Get(s, 42, Desc<TRAFFIC_GEN>(), dest, 1, 0, {&port, 1});
}
BYTE CDatacomOpcode::SendTrafficGen(SessionHandle* s, const TRAFFIC_GEN* source) {
    return Set(s, 43, Desc<TRAFFIC_GEN>(), source);
}
BYTE CDatacomOpcode::TargetDatacomCmd44(SessionHandle* s) {
    return Command(s, 44);
}
BYTE CDatacomOpcode::TargetDatacomCmd45(SessionHandle* s) {
    return Command(s, 45);
}
BYTE CDatacomOpcode::TargetDatacomCmd46(SessionHandle* s, BYTE value) {
    return Command(s, 46, 0, {&value, 1});
}
BYTE CDatacomOpcode::TargetDatacomCmd47(SessionHandle* s, BYTE value) {
    return Command(s, 47, 0, {&value, 1});
}
BYTE CDatacomOpcode::GetFromTargetGigaBertGeneratorConfig(SessionHandle* s, BYTE port,
                                                          GIGA_BERT_GENERATOR_CONFIG* dest) {
    return Get(s, datacom_opcode::Pair(port, 48, 50), Desc<GIGA_BERT_GENERATOR_CONFIG>(), dest, 1);
}
BYTE CDatacomOpcode::SendToTargetGigaBertGeneratorConfig(SessionHandle* s,
                                                         const GIGA_BERT_GENERATOR_CONFIG* source,
                                                         BYTE port) {
    return Set(s, datacom_opcode::Pair(port, 49, 51), Desc<GIGA_BERT_GENERATOR_CONFIG>(), source);
}
BYTE CDatacomOpcode::GetFromTargetGigaBertAnalyzer(SessionHandle* s, BYTE port,
                                                   GIGA_BERT_ANALYZER* dest) {
    return Get(s, datacom_opcode::Pair(port, 52, 54), Desc<GIGA_BERT_ANALYZER>(), dest, 1);
}
BYTE CDatacomOpcode::SendGigaBertAnalyzerCommand(SessionHandle* s, const GIGA_BERT_ANALYZER* source,
                                                 BYTE port) {
    return Set(s, datacom_opcode::Pair(port, 53, 55), Desc<GIGA_BERT_ANALYZER>(), source);
}
BYTE CDatacomOpcode::StartGigaBertPort(SessionHandle* s, BYTE port) {
    return Command(s, datacom_opcode::Pair(port, 56, 58));
}
BYTE CDatacomOpcode::ResetGigaBertPort(SessionHandle* s, BYTE port) {
    return Command(s, datacom_opcode::Pair(port, 57, 59));
}
BYTE CDatacomOpcode::GetFromTargetTrafficProtocolIpConfig(SessionHandle* s, BYTE port,
                                                          TRAFFIC_PROTOCOL_IP_CONFIG* dest) {
    // The request's 28-byte body carries nothing: its first byte is 0, and so is every other.
    const BYTE body[sizeof(TRAFFIC_PROTOCOL_IP_CONFIG)] = {};
    return Get(s, datacom_opcode::Pair(port, 60, 62), Desc<TRAFFIC_PROTOCOL_IP_CONFIG>(), dest, 1,
               0, body);
}
BYTE CDatacomOpcode::SendToTargetTrafficProtocolIpConfig(SessionHandle* s, BYTE port,
                                                         const TRAFFIC_PROTOCOL_IP_CONFIG* source) {
    return Set(s, datacom_opcode::Pair(port, 61, 63), Desc<TRAFFIC_PROTOCOL_IP_CONFIG>(), source);
}
BYTE CDatacomOpcode::InjectGigaBertError(SessionHandle* s, BYTE port) {
    return Command(s, datacom_opcode::Pair(port, 64, 65));
}
BYTE CDatacomOpcode::GetFromTargetTestcaseEthernetSetup(SessionHandle* s, BYTE port,
                                                        TESTCASE_ETHERNET_SETUP* dest) {
    return Get(s, datacom_opcode::Pair(port, 66, 67), Desc<TESTCASE_ETHERNET_SETUP>(), dest, 1);
}
BYTE CDatacomOpcode::SendToTargetTestcaseEthernetSetup(SessionHandle* s, BYTE flag,
                                                       const TESTCASE_ETHERNET_SETUP* source) {
    if (source == nullptr) {
        return opstatus::kNoResponse;
    }
    TESTCASE_ETHERNET_SETUP setup = *source;
    setup.port = flag != 0 ? 1 : 0;
    return Set(s, 68, Desc<TESTCASE_ETHERNET_SETUP>(), &setup);
}

BYTE CDatacomOpcode::ReadList(SessionHandle* s, BYTE command, const records::RecordDesc& entry,
                              BYTE* dest, BYTE capacity, BYTE port) {
    if (dest == nullptr && capacity > 0) {
        return opstatus::kNoResponse;
    }
    const records::RecordDesc& headDesc = Desc<PING_LIST_HEAD>();
    return RequestPayload(
        s, command, 0, 1, [&](BYTE* body) { body[0] = port; }, 1, 0,
        [&](BYTE* payload, DWORD payloadBytes) -> BYTE {
            const DWORD bodyOffset = datacom_opcode::Load32(payload);
            if (bodyOffset > HeadSize()) {
                return 0;
            }
            if (bodyOffset < HeadSize() || payloadBytes - bodyOffset < 9) {
                return opstatus::kNoResponse;
            }
            BYTE* body = payload + bodyOffset;
            const DWORD bytes = payloadBytes - bodyOffset;
            records::SwapRecord(headDesc, body, std::min<DWORD>(bytes, headDesc.size),
                                records::Direction::ToHost);
            const DWORD headSize = records::SizeWordOf(headDesc, body, bytes);
            if (headSize > headDesc.size) {
                return 0;
            }
            if (headSize < 9 || headSize > bytes) {
                return opstatus::kNoResponse; // the count lies outside what arrived
            }
            BYTE status = headSize < headDesc.size ? BYTE{9} : BYTE{1};
            if (command == kGetPingConfig) {
                for (BYTE i = 0; i < capacity; ++i) {
                    BYTE* slot = dest + std::size_t{i} * entry.size;
                    records::StampRecord(entry, slot);
                }
            }
            const BYTE count = body[8];
            DWORD offset = headSize;
            for (BYTE taken = 0; taken < count && taken < capacity; ++taken) {
                if (bytes - offset < datacom_opcode::kEntryHead) {
                    TraceMsg("CDatacomOpcode: list entry %d lies beyond the answer", taken);
                    return 9;
                }
                BYTE* item = body + offset;
                const DWORD itemSize = datacom_opcode::WireSize(item);
                if (itemSize < datacom_opcode::kEntryHead || itemSize > bytes - offset) {
                    TraceMsg("CDatacomOpcode: list entry %d of size %u ends the read", taken,
                             itemSize);
                    return 9;
                }
                const DWORD present = std::min<DWORD>(itemSize, entry.size);
                records::SwapRecord(entry, item, present, records::Direction::ToHost);
                offset += itemSize;
                const BYTE slot = present > 6 ? item[6] : 0xFF;
                if (slot >= capacity) {
                    TraceMsg("CDatacomOpcode: list entry %d names slot %d of %d", taken, slot,
                             capacity);
                    continue;
                }
                status = records::CopyWithVersionRule(entry, item, present,
                                                      dest + std::size_t{slot} * entry.size);
            }
            return status;
        });
}

bool CDatacomOpcode::DeliverEvent(const EventContext& event, int& taken) {
    const BYTE command = event.entry.command;
    const DWORD bodyOffset = datacom_opcode::Load32(event.payload);
    if (command == kEventPortUpdate) {
        if (bodyOffset < HeadSize() || bodyOffset > event.payloadBytes) {
            return false;
        }
        taken = Callback(event.session, event.entry.structId, event.payload + bodyOffset);
        return true;
    }
    if (command == kSetPingConfig || command == kDeletePing) {
        // These take their record right behind the 5-byte head, whatever the body offset says.
        return DeliverRecordAt(event, *event.entry.record, HeadSize(), taken);
    }
    if (command != kEventPingStat) {
        return CMeasurementOpcode::DeliverEvent(event, taken);
    }
    const records::RecordDesc& headDesc = Desc<PING_LIST_HEAD>();
    const records::RecordDesc& entry = Desc<PING_STAT_ENTRY>();
    if (bodyOffset < HeadSize() || bodyOffset > event.payloadBytes ||
        event.payloadBytes - bodyOffset < headDesc.size) {
        TraceMsg("CDatacomOpcode: ping list event dropped (body at %u of %u bytes)", bodyOffset,
                 event.payloadBytes);
        return false;
    }
    BYTE* body = event.payload + bodyOffset;
    const DWORD bytes = event.payloadBytes - bodyOffset;
    records::SwapRecord(headDesc, body, headDesc.size, records::Direction::ToHost);
    const DWORD count = body[8];
    if (count * datacom_opcode::kPingStatStep > bytes - headDesc.size) {
        TraceMsg("CDatacomOpcode: ping list event dropped (%u entries in %u bytes)", count, bytes);
        return false;
    }
    for (DWORD i = 0; i < count; ++i) {
        BYTE* item = body + headDesc.size + i * datacom_opcode::kPingStatStep;
        records::SwapRecord(entry, item, entry.size, records::Direction::ToHost);
        taken = Callback(event.session, event.entry.structId, item);
    }
    return true;
}
