// Feeds arbitrary payloads to the measurement families: as an unsolicited message of a family
// (its HandleEvent) or as the answer to one of its reads (the Get-answer paths: version rule,
// list reads, logger entries), through the opcode manager with a fake send route that answers
// every request with the input. The first bytes pick the family, the path and the command or
// read. Every buffer must be back in the pool afterwards.
//
// Input: byte 0 the family (table below), byte 1 bit 0 the path (0 event, 1 answer) and the
// answer's status in the other bits, byte 2 the event command or the read's index, then the
// payload. A family of another half extends this by one line in kFamilies.

#include "src/core/MessageBufferPool.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace measurement_families_fuzz {

constexpr DWORD kRouteKey = 0x4646;
constexpr std::size_t kDestBytes = 4096;

alignas(8) BYTE g_dest[kDestBytes];
std::span<const std::uint8_t> g_answer;
BYTE g_answerStatus = 1;
SessionHandle g_session{1, 1, kRouteKey, 0, 0};

using Read = BYTE (*)(SessionHandle* s);
template <typename T> T* Dest() {
    static_assert(sizeof(T) <= kDestBytes);
    return reinterpret_cast<T*>(g_dest);
}

// The reads whose answers are parsed, per family.
const Read kDs3Reads[] = {
    [](SessionHandle* s) { return GetDS3ConnectorConfigAPI(s, Dest<DS3_CONNECTOR_CONFIG>(), 1); },
    [](SessionHandle* s) {
        return GetFromTargetDS3AnalyserConfigAPI(s, Dest<DS3_ANALYSER_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetDS3SignalAnalyserConfigAPI(s, Dest<DS3_SIGNAL_ANALYZER_CONFIG>(), 1);
    },
};
const Read kDs0Reads[] = {
    [](SessionHandle* s) { return GetFromTargetDS0RxDataAPI(s, Dest<DS0_RX_DATA>(), 1); },
    [](SessionHandle* s) { return GetFromTargetDS0TxSignalingAPI(s, Dest<DS0_TX_SIGNALING>(), 1); },
};
const Read kE0Reads[] = {
    [](SessionHandle* s) {
        return GetFromTargetE0GeneratorConfigAPI(s, Dest<E0_GENERATOR_CONFIG>(), 1);
    },
};
const Read kLoggerReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetLoggerEntriesAPI(s, 0, 0, 0xFFFFFFFF, Dest<LOGGER_ENTRY>(), 25, 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetLoggerEntriesAPI(s, 1, 3, 9, Dest<LOGGER_ENTRY>(), 25, 1);
    },
    [](SessionHandle* s) { return TargetLoggerCmd6API(s, 0, Dest<LOGGER_STATUS>(), 1); },
    [](SessionHandle* s) { return GetFromTargetLoggerConfigAPI(s, 1, Dest<LOGGER_CONFIG>(), 1); },
};
const Read kEpmsReads[] = {
    [](SessionHandle* s) { return GetFromTargetSignalDescrInfoAPI(s, Dest<SIGNAL_DESCR_INFO>()); },
    [](SessionHandle* s) { return TargetEPMSCmd3API(s, Dest<PM_DATA>(), 1); },
};
const Read kDatacomReads[] = {
    [](SessionHandle* s) { return GetFromTargetInterfaceSetupAPI(s, Dest<INTERFACE_SETUP>()); },
    [](SessionHandle* s) { return GetFromTargetStatPacketSizeAPI(s, 1, Dest<STAT_PACKET_SIZE>()); },
    [](SessionHandle* s) { return GetFromTargetPingStatAPI(s, Dest<PING_STAT_ENTRY>(), 16, 0); },
    [](SessionHandle* s) {
        return GetFromTargetPingConfigAPI(s, Dest<PING_CONFIG_ENTRY>(), 16, 1);
    },
};

const Read kSonetReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetSTM1eConnectorConfigAPI(s, Dest<EC1_CONNECTOR_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetSonetTxOverheadConfigAPI(s, Dest<SONET_OVERHEAD_STRUCT>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetSonetRxOverheadConfigAPI(s, Dest<SONET_OVERHEAD_STRUCT>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetSonetAnalyserConfigAPI(s, Dest<SONET_ANALYSER_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetSonetOverheadInjectAPI(s, Dest<SONET_OVERHEAD_INJECT_STRUCT>(), 1);
    },
    [](SessionHandle* s) { return GetSonetSdhTCMStats(s, Dest<SONET_SDH_TCM_STATS>(), 1); },
};
const Read kTestcaseReads[] = {
    [](SessionHandle* s) { return SendToTargetTestCaseConfigAPI(s, Dest<TEST_CASE_CONFIG>()); },
    [](SessionHandle* s) { return GetFromTargetTestCaseConfigAPI(s, Dest<TEST_CASE_CONFIG>(), 1); },
};
const Read kSdhMuxReads[] = {
    [](SessionHandle* s) { return GetFromTargetSTM4AU4MuxConfigAPI(s, Dest<STM_MUX_CONFIG>(), 1); },
};
const Read kM13MuxReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetM13MuxAnalyserConfigAPI(s, Dest<M13_MUX_ANALYSER_CONFIG>(), 1);
    },
};
const Read kBitsReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetBitsConnectorConfigAPI(s, Dest<BITS_CONNECTOR_CONFIG>(), 1);
    },
};
const Read kConnectorReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetConnectorActivityAPI(s, Dest<CONNECTOR_ACTIVITY>(), 1);
    },
};
const Read kE4Reads[] = {
    [](SessionHandle* s) {
        return GetFromTargetE4AnalyserConfigAPI(s, Dest<E4_ANALYSER_CONFIG>(), 1);
    },
};
const Read kAutoDetectionReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetAutoDetectionStatusAPI(s, Dest<AUTOMATIC_DETECTION_STATUS>(), 1);
    },
};
const Read kRoundTripDelayReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetRoundTripDelayAnalyzerAPI(s, Dest<ROUND_TRIP_DELAY_ANALYZER>());
    },
};
const Read kFreqOffsetReads[] = {
    [](SessionHandle* s) { return GetFromTargetFreqOffsetStatsAPI(s, Dest<FREQ_OFFSET_STATS>()); },
};
const Read kSdtReads[] = {
    [](SessionHandle* s) {
        return GetFromTargetSDTConfigStructAPI(s, 1, Dest<SDT_CONFIG_STRUCT>(), 1);
    },
};

struct Family {
    DWORD opcode;
    WORD (*registration)(void*, OpcodeEventCallback);
    std::span<const Read> reads;
};

const Family kFamilies[] = {
    {4, RegisterDS3OpcodeAPI, kDs3Reads},
    {25, RegisterDS0OpcodeAPI, kDs0Reads},
    {42, RegisterE0OpcodeAPI, kE0Reads},
    {21, RegisterLoggerOpcodeAPI, kLoggerReads},
    {59, RegisterEPMSOpcodeAPI, kEpmsReads},
    {7, RegisterDatacomOpcodeAPI, kDatacomReads},
    {14, RegisterSonetOpcodeAPI, kSonetReads},
    {13, RegisterTestcaseOpcodeAPI, kTestcaseReads},
    {9, RegisterSTS3MuxOpcodeAPI, {}},
    {30, RegisterSTS12MuxOpcodeAPI, {}},
    {38, RegisterSTS48MuxOpcodeAPI, {}},
    {43, RegisterSTS192MuxOpcodeAPI, {}},
    {36, RegisterSDHMuxOpcodeAPI, kSdhMuxReads},
    {35, RegisterPDHMuxOpcodeAPI, {}},
    {10, RegisterM13MuxOpcodeAPI, kM13MuxReads},
    {66, RegisterOCConnectorOpcodeAPI, {}},
    {37, RegisterSTMConnectorOpcodeAPI, {}},
    {15, RegisterBitsOpcodeAPI, kBitsReads},
    {18, RegisterConnectorOpcodeAPI, kConnectorReads},
    {32, RegisterE1OpcodeAPI, {}},
    {33, RegisterE3OpcodeAPI, {}},
    {63, RegisterE4OpcodeAPI, kE4Reads},
    {34, RegisterE123OpcodeAPI, {}},
    {65, RegisterAutoDetectionOpcodeAPI, kAutoDetectionReads},
    {67, RegisterRoundTripDelayOpcodeAPI, kRoundTripDelayReads},
    {68, RegisterFreqOffsetOpcodeAPI, kFreqOffsetReads},
    {70, RegisterSDTOpcodeAPI, kSdtReads},
};

// Reads the record's first byte, as the data layer's copy would; the answer follows it.
int Take(SessionHandle*, void*, DWORD, void* record) {
    return record != nullptr ? static_cast<const BYTE*>(record)[0] & 1 : 1;
}

class Connection : public OpcodeConnectionView {
public:
    bool IsConnected() const override { return true; }
    std::string IpAddressText() const override { return "0.0.0.0"; }
};

// A message in a pool buffer as the link's receive path places it: wire-order header and payload.
int Deliver(const OpcodeHeader& host, std::span<const std::uint8_t> payload) {
    const DWORD room = COpcodeManager::kDefaultLowerHeaderRoom;
    if (kOpcodeHeaderLength + payload.size() > MessageBufferPool::kBufferSize - room) {
        return 0;
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return 0;
    }
    auto* header = reinterpret_cast<OpcodeHeader*>(buffer + room);
    *header = host;
    header->length = kOpcodeHeaderLength;
    if (!payload.empty()) {
        std::memcpy(buffer + room + kOpcodeHeaderLength, payload.data(), payload.size());
    }
    SwapOpcodeHeader(header);
    CPermission permission;
    return COpcodeManager::Instance().OnReceive(
        &g_session, header, &permission, static_cast<DWORD>(kOpcodeHeaderLength + payload.size()));
}

// The send route: every request is answered at once with the input as its payload.
bool Route(void*, BYTE* buffer, DWORD count) {
    OpcodeHeader request;
    std::memcpy(&request, buffer, sizeof request);
    SwapOpcodeHeader(&request);
    MessageBufferPool::Release(buffer);
    (void)count;
    if (request.hostWaiting != 1) {
        return true;
    }
    OpcodeHeader reply = request;
    reply.Ack = 1;
    reply.status = g_answerStatus;
    reply.bEncrypted = 0;
    Deliver(reply, g_answer);
    return true;
}

struct Setup {
    Setup() {
        COpcodeManager& manager = COpcodeManager::Instance();
        manager.SetConnection(&connection);
        manager.SetSilent(1);
        manager.Register(&Route, nullptr, CCallback::kSendDown, kRouteKey, 0, 0);
        for (const Family& family : kFamilies) {
            family.registration(nullptr, &Take);
        }
    }
    Connection connection;
};

} // namespace measurement_families_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace mf = measurement_families_fuzz;
    static mf::Setup setup;
    // A payload no buffer can hold would leave a waited read unanswered until its time-out.
    const std::size_t room = MessageBufferPool::kBufferSize -
                             COpcodeManager::kDefaultLowerHeaderRoom - kOpcodeHeaderLength;
    if (size < 3 || size - 3 > room) {
        return 0;
    }
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    const mf::Family& family = mf::kFamilies[data[0] % std::size(mf::kFamilies)];
    const std::span<const std::uint8_t> payload(data + 3, size - 3);
    if ((data[1] & 1) == 0) {
        // An unsolicited message of the family, its command byte from the input.
        std::vector<std::uint8_t> event(payload.begin(), payload.end());
        if (event.size() > 4) {
            event[4] = data[2];
        }
        OpcodeHeader header{};
        header.opc_n = family.opcode;
        header.index = kNoWaitSlot;
        mf::Deliver(header, event);
    } else if (!family.reads.empty()) {
        mf::g_answer = payload;
        mf::g_answerStatus = (data[1] >> 1) % 4 == 0 ? 3 : 1;
        family.reads[data[2] % family.reads.size()](&mf::g_session);
    }
    if (MessageBufferPool::Global().FreeCount(0) != free) {
        std::abort();
    }
    return 0;
}
