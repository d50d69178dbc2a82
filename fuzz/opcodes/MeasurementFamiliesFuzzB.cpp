// Feeds arbitrary payloads to the SONET/SDH, test case, multiplex, connector, international PDH,
// auto-detection, round-trip delay, frequency offset and SDT families: as an unsolicited message
// to the family's HandleEvent, or as the answer to one of its waited reads, through the opcode
// manager with a send route that answers every request at once. The first byte picks the family,
// the second the path and read. The callback reads every byte of the record it is handed, and
// every buffer must be back in the pool afterwards.

#include "sim/OpcodeHeaders.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace measurement_families_fuzz_b {

// Sessions in this harness carry the same key the send route is registered under, which ties their
// requests to Answer.
constexpr DWORD kRouteKey = 0x6B6B;

// Every record a callback may be handed, for the size of the bytes it reads.
const std::span<const records::RecordDesc* const> kRecordLists[] = {
    records::kSonetRecords,          records::kTestCaseRecords, records::kMuxRecords,
    records::kConnectorRecords,      records::kIntlPdhRecords,  records::kSignalFunctionRecords,
    records::kRoundTripDelayRecords,
};

// Volatile keeps the compiler from dropping the reads in Take, whose sum is otherwise never used.
// Without them, a record shorter than its declared size would go unnoticed under a memory checker.
volatile BYTE g_sink = 0;

// Finds the record's declared size from its struct id, then reads that many bytes. The size comes
// from the descriptor and not from the payload, so a record handed over with too little memory
// behind it is read past its end here, where a sanitizer can report it.
int Take(SessionHandle*, void*, DWORD structId, void* record) {
    if (structId > kMaxStructId) {
        std::abort();
    }
    // The first descriptor that has the id decides the size, and the search ends there. An id
    // within range that no list knows falls through to the abort below.
    for (const auto& list : kRecordLists) {
        for (const records::RecordDesc* desc : list) {
            if (desc->HasId(structId)) {
                const BYTE* bytes = static_cast<const BYTE*>(record);
                for (DWORD i = 0; i < desc->size; ++i) {
                    g_sink = static_cast<BYTE>(g_sink + bytes[i]);
                }
                return 1;
            }
        }
    }
    std::abort(); // a struct id no record of these families owns
}

class AlwaysConnected : public OpcodeConnectionView {
public:
    bool IsConnected() const override { return true; }
    std::string IpAddressText() const override { return "0.0.0.0"; }
};

// The payload the route answers the next request with.
std::vector<BYTE> g_answer;

// Plays the target for waited reads. It owns the request buffer it is given, and it delivers the
// reply through OnReceive before it returns, so the answer arrives inside the send call.
bool Answer(void*, BYTE* buffer, DWORD count) {
    OpcodeHeader request{};
    // The header is copied out first because it is still needed after the buffer goes back to the
    // pool. The byte order is swapped on the copy only.
    std::memcpy(&request, buffer, sizeof request);
    SwapOpcodeHeader(&request);
    // The release comes before the early returns so that each path gives the request buffer back.
    // The final pool count would differ otherwise.
    MessageBufferPool::Release(buffer);
    (void)count;
    // Only a request with hostWaiting equal to 1 gets a reply; others are reported as sent and
    // dropped.
    if (request.hostWaiting != 1) {
        return true;
    }
    BYTE* reply = MessageBufferPool::Alloc(0);
    // With no buffer to reply in, the request still counts as sent but stays unanswered.
    if (reply == nullptr) {
        return true;
    }
    // The header starts after the room kept for lower layers, and the payload follows it directly.
    // No size check is needed at this point because the entry function has already limited the
    // payload to what is left of a buffer.
    auto* header = reinterpret_cast<OpcodeHeader*>(reply + COpcodeManager::kDefaultLowerHeaderRoom);
    *header = sim::ReplyHeaderTo(request, 1);
    std::memcpy(reinterpret_cast<BYTE*>(header) + kOpcodeHeaderLength, g_answer.data(),
                g_answer.size());
    // The header is filled in host order and swapped last, since the receive path takes it in wire
    // order. Setting a field after this line would store it in the wrong order.
    SwapOpcodeHeader(header);
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    CPermission permission;
    COpcodeManager::Instance().OnReceive(&session, header, &permission,
                                         kOpcodeHeaderLength + static_cast<DWORD>(g_answer.size()));
    return true;
}

// Connects the manager to the fake connection and route, then registers the families with Take as
// their shared callback. The manager is given the address of a member, so this object must outlive
// the manager's use of it; the entry function keeps it static.
struct Setup {
    Setup() {
        COpcodeManager& manager = COpcodeManager::Instance();
        manager.SetConnection(&connection);
        manager.SetSilent(1);
        manager.Register(&Answer, nullptr, CCallback::kSendDown, kRouteKey, 0, 0);
        // The list holds plain function pointers, which must all have the same signature for the
        // element type to be deduced. A family added here also needs its opcode in kOpcodes to be
        // reached by the event path.
        for (auto registration : {RegisterSonetOpcodeAPI,
                                  RegisterTestcaseOpcodeAPI,
                                  RegisterSTS3MuxOpcodeAPI,
                                  RegisterSTS12MuxOpcodeAPI,
                                  RegisterSTS48MuxOpcodeAPI,
                                  RegisterSTS192MuxOpcodeAPI,
                                  RegisterSDHMuxOpcodeAPI,
                                  RegisterPDHMuxOpcodeAPI,
                                  RegisterM13MuxOpcodeAPI,
                                  RegisterOCConnectorOpcodeAPI,
                                  RegisterSTMConnectorOpcodeAPI,
                                  RegisterBitsOpcodeAPI,
                                  RegisterConnectorOpcodeAPI,
                                  RegisterE1OpcodeAPI,
                                  RegisterE3OpcodeAPI,
                                  RegisterE4OpcodeAPI,
                                  RegisterE123OpcodeAPI,
                                  RegisterAutoDetectionOpcodeAPI,
                                  RegisterRoundTripDelayOpcodeAPI,
                                  RegisterFreqOffsetOpcodeAPI,
                                  RegisterSDTOpcodeAPI}) {
            registration(nullptr, &Take);
        }
    }
    AlwaysConnected connection;
};

// Indexed by the first input byte modulo the 21 entries: 255 gives index 3, opcode 30. Each number
// must belong to a family registered in Setup, because the event path calls HandleEvent on the
// looked-up family directly.
const DWORD kOpcodes[] = {14, 13, 9,  30, 38, 43, 36, 35, 10, 66, 37,
                          15, 18, 32, 33, 63, 34, 65, 67, 68, 70};

// The destination of every read: large enough for any record of these families.
alignas(8) BYTE g_dest[512];

// Views the one shared destination as a T, so each read overwrites the result of the one before. T
// must fit in the 512 bytes; a read with a larger record needs a larger g_dest.
template <typename T> T* Dest() {
    return reinterpret_cast<T*>(g_dest);
}

using Read = BYTE (*)(SessionHandle*);

// The waited reads of the families, the answer path of each.
const Read kReads[] = {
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
        // Entries are picked by position: a first byte of 20 modulo the 17 reads gives index 3,
        // this one. Inserting a read in the middle changes what saved inputs exercise.
        return GetFromTargetSonetAnalyserConfigAPI(s, Dest<SONET_ANALYSER_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetSonetOverheadInjectAPI(s, Dest<SONET_OVERHEAD_INJECT_STRUCT>(), 1);
    },
    [](SessionHandle* s) { return GetSonetSdhTCMStats(s, Dest<SONET_SDH_TCM_STATS>(), 1); },
    [](SessionHandle* s) { return SendToTargetTestCaseConfigAPI(s, Dest<TEST_CASE_CONFIG>()); },
    [](SessionHandle* s) { return GetFromTargetTestCaseConfigAPI(s, Dest<TEST_CASE_CONFIG>(), 1); },
    [](SessionHandle* s) { return GetFromTargetSTM4AU4MuxConfigAPI(s, Dest<STM_MUX_CONFIG>(), 1); },
    [](SessionHandle* s) {
        return GetFromTargetM13MuxAnalyserConfigAPI(s, Dest<M13_MUX_ANALYSER_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetBitsConnectorConfigAPI(s, Dest<BITS_CONNECTOR_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetConnectorActivityAPI(s, Dest<CONNECTOR_ACTIVITY>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetE4AnalyserConfigAPI(s, Dest<E4_ANALYSER_CONFIG>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetAutoDetectionStatusAPI(s, Dest<AUTOMATIC_DETECTION_STATUS>(), 1);
    },
    [](SessionHandle* s) {
        return GetFromTargetRoundTripDelayAnalyzerAPI(s, Dest<ROUND_TRIP_DELAY_ANALYZER>());
    },
    [](SessionHandle* s) { return GetFromTargetFreqOffsetStatsAPI(s, Dest<FREQ_OFFSET_STATS>()); },
    [](SessionHandle* s) {
        return GetFromTargetSDTConfigStructAPI(s, 1, Dest<SDT_CONFIG_STRUCT>(), 1);
    },
};

} // namespace measurement_families_fuzz_b

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fz = measurement_families_fuzz_b;
    static fz::Setup setup;
    const DWORD room = COpcodeManager::kDefaultLowerHeaderRoom;
    // The test for fewer than two bytes must come first: size is unsigned, so size - 2 would wrap
    // to a huge value. Exactly two bytes is accepted and means an empty payload.
    if (size < 2 || size - 2 > MessageBufferPool::kBufferSize - room - kOpcodeHeaderLength) {
        return 0;
    }
    // Taken after Setup has run, so buffers used while registering cannot disturb the comparison
    // at the end.
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    SessionHandle session{1, 1, fz::kRouteKey, 0, 0};
    if ((data[1] & 1) == 0) {
        // An unsolicited message of the family that data[0] picks.
        const DWORD opcode = fz::kOpcodes[data[0] % std::size(fz::kOpcodes)];
        CBaseOpcode* family = COpcodeManager::Instance().GetOpcode(opcode);
        BYTE* buffer = MessageBufferPool::Alloc(0);
        auto* header = reinterpret_cast<OpcodeHeader*>(buffer + room);
        *header = sim::EventHeaderOf(opcode);
        // Set after the whole header is assigned, which would overwrite it. Bit 0 of data[1] is
        // clear on this path, so only even status values occur, such as 6 for 0x06.
        header->status = data[1];
        std::memcpy(buffer + room + kOpcodeHeaderLength, data + 2, size - 2);
        CPermission permission;
        // Calls the family directly and bypasses OnReceive, so the header stays in host order.
        // Nothing here releases the buffer afterwards: the family has to give it back, or the
        // count below differs.
        family->HandleEvent(&session, header, &permission,
                            kOpcodeHeaderLength + static_cast<DWORD>(size - 2));
    } else {
        // The answer to a waited read.
        fz::g_answer.assign(data + 2, data + size);
        // Clears what an earlier input left behind, so that a read starts from the same
        // destination bytes each time and a failing input can be reproduced alone.
        std::memset(fz::g_dest, 0, sizeof fz::g_dest);
        fz::kReads[data[0] % std::size(fz::kReads)](&session);
    }
    // Aborting turns a lost or doubly released buffer into a crash the fuzzer records together
    // with the input that caused it.
    if (MessageBufferPool::Global().FreeCount(0) != free) {
        std::abort();
    }
    return 0;
}
