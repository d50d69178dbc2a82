// Arbitrary answers and unsolicited messages for the system families, through the opcode manager
// with a route that answers every request with the input: the node lists, the system log walk,
// the sample capture, the communication logger walk, the SMBus answer walk and the command word;
// and the three list building functions on the input's bytes. Every buffer must be back in the
// pool afterwards, and every node freed.

#include "src/core/MessageBufferPool.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/SystemRequestApi.h"
#include "tests/link/OpcodeWire.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace system_family_fuzz {

// Accepts each record without looking at it; in this harness the parsing and list building are
// what is exercised, not the callback's data.
int Take(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

constexpr DWORD kRouteKey = 0x4646;

// Holds the fake target's whole state: the connection, the session and the bytes to answer with.
// The manager keeps pointers to this object and to its connection, so it must stay at one address,
// which the static in the entry function ensures.
struct Fuzz {
    Fuzz() {
        COpcodeManager& manager = COpcodeManager::Instance();
        // Members are initialised before the constructor body runs, so connection already exists
        // here although it is declared further down.
        manager.SetConnection(&connection);
        manager.SetSilent(1);
        // Passing this as context is how the static Route gets back to the answer and session of
        // this object.
        manager.Register(&Fuzz::Route, this, CCallback::kSendDown, kRouteKey, 0, 0);
        RegisterTargetInfoOpcodeAPI(nullptr, &Take);
        RegisterNetManageInfoOpcodeAPI(nullptr, &Take);
        RegisterFMSOpcodeAPI(nullptr, &Take);
        RegisterSysLogOpcodeAPI(nullptr, &Take);
        RegisterDigitizerOpcodeAPI(nullptr, &Take);
        RegisterCommLoggerOpcodeAPI(nullptr, &Take);
        RegisterSystemManagerOpcodeAPI(nullptr, &Take);
        RegisterSDSOpcodeAPI(nullptr, &Take);
        RegisterSMBusOpcodeAPI();
        RegisterTargetStatsOpcodeAPI();
        RegisterDebugMsgOpcodeAPI();
    }

    // Answers every waited request with the input as payload and status 1.
    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<Fuzz*>(context);
        // Only the low 30 bits of count are used as the length, so 0x80000010 is decoded as 16
        // bytes. Decoding comes before the release because the buffer may be reused after it.
        const opwire::Message request = opwire::Decode(buffer, count & 0x3FFFFFFF);
        MessageBufferPool::Release(buffer);
        if (request.header.hostWaiting != 1) {
            return true;
        }
        DWORD length = 0;
        // Each request within one input gets the same bytes, so a walk that sends several requests
        // sees an identical answer at each step.
        OpcodeHeader* wire =
            opwire::Build(sim::ReplyHeaderTo(request.header, 1), self->answer, length);
        if (wire != nullptr) {
            CPermission permission;
            COpcodeManager::Instance().OnReceive(&self->session, wire, &permission, length);
        }
        return true;
    }

    // The input as an unsolicited message of `opcode`.
    void Push(DWORD opcode) {
        DWORD length = 0;
        OpcodeHeader* wire = opwire::Build(sim::EventHeaderOf(opcode), answer, length);
        // A message that could not be built is skipped, and the input then ends without an event.
        if (wire != nullptr) {
            CPermission permission;
            COpcodeManager::Instance().OnReceive(&session, wire, &permission, length);
        }
    }

    opwire::FakeConnection connection;
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    std::vector<BYTE> answer;
};

const DWORD kEventOpcodes[] = {3, 16, 19, 31, 39, 47, 48, 53, 55, 61, 69};

// Runs one scenario per input. The answer must be set beforehand, since Route and Push both read
// it. Results are locals of their case, so they are destroyed before the entry function compares
// the pool counts.
void Run(Fuzz& fuzz, BYTE selector) {
    SessionHandle* s = &fuzz.session;
    const std::vector<BYTE>& bytes = fuzz.answer;
    // Remainders 0 to 10 have their own case, and 11 to 15 push an event.
    switch (selector % 16) {
    case 0: {
        TARGET_BOARD_INFO_NODE boards;
        BYTE count = 0;
        GetFromTargetTargetBoardInfoAPI(s, &boards, &count);
        break;
    }
    case 1: {
        TARGET_FPGA_INFO_NODE fpgas;
        BYTE count = 0;
        GetFromTargetTargetFPGAInfoAPI(s, &fpgas, &count);
        break;
    }
    case 2: {
        NET_MANAGE_TEXT_NODE texts;
        BYTE count = 0;
        TargetNetManageInfoCmd0bAPI(s, &texts, &count);
        break;
    }
    case 3: {
        EVENT_TYPE_ENTRY_NODE types;
        BYTE count = 0;
        GetFromTargetEventTypeAPI(s, &types, &count);
        // The second read is answered with the same bytes as the first, and count still holds what
        // the first call left in it.
        EVENT_TYPE_LIST_ENTRY_NODE entries;
        GetFromTargetEventTypeListAPI(s, &entries, &count);
        break;
    }
    case 4: {
        ACTIVE_ALARM_ENTRY_NODE alarms;
        BYTE a = 0;
        BYTE b = 0;
        WORD count = 0;
        GetFromTargetActiveAlarmAPI(s, &alarms, &a, &b, &count);
        break;
    }
    case 5: {
        BYTE kind = 0;
        DIGITIZER_SAMPLES samples;
        GetFromTargetDigitizerSamplesAPI(s, 0, &kind, 0, 0, &samples, 0);
        ULONGLONG value = 0;
        DIGITIZER_DATE date;
        TargetDigitizerCmd8API(s, 0, 0, &value, &date);
        break;
    }
    case 6: {
        std::vector<BYTE> buffer(512);
        GetFromTargetCommLoggerEntriesAPI(s, 0, 64, buffer.data(),
                                          static_cast<DWORD>(buffer.size()));
        COMM_LOGGER_CONFIG config;
        GetFromTargetCommLoggerConfigAPI(s, &config);
        break;
    }
    case 7: {
        SMBUS_BATCH batch;
        // The three reads fill the eight bytes exactly: the byte at 0, the word at 1 and 2, the
        // block of five at 3 to 7. They share one batch, and only the last call passes 1 as its
        // final argument.
        BYTE read[8] = {};
        SMBusReadByteAPI(s, &batch, 1, 2, &read[0], 0);
        SMBusReadWordAPI(s, &batch, 1, 2, &read[1], 0);
        SMBusBlockReadAPI(s, &batch, 1, 2, &read[3], 5, 1);
        break;
    }
    case 8: {
        ShutdownTargetAPI(s);
        WORD host = 0;
        WORD target = 0;
        GetAPIVersionAPI(s, &host, &target);
        SDS_CONFIG config;
        GetFromTargetSDSConfigAPI(s, &config);
        break;
    }
    case 9: {
        TARGET_STATS_ALL all;
        GetAllTargetStatsAPI(s, &all);
        DWORD level = 0;
        GetTargetDebugLevelAPI(s, &level);
        break;
    }
    case 10: {
        EVENT_TYPE_ENTRY_NODE types;
        // Calls the list builder directly, without the route. The entry count comes from the input
        // while the length is the true size, so a first byte of 200 in a three-byte input claims
        // far more entries than there is data. The size test avoids indexing an empty vector.
        BuildEventTypeListAPI(bytes.data(), &types, bytes.size() > 0 ? bytes[0] : 0,
                              static_cast<DWORD>(bytes.size()));
        EVENT_TYPE_LIST_ENTRY_NODE entries;
        BuildEventTypeListEntriesAPI(bytes.data(), &entries, bytes.size() > 1 ? bytes[1] : 0,
                                     static_cast<DWORD>(bytes.size()));
        ACTIVE_ALARM_ENTRY_NODE alarms;
        BuildActiveAlarmListAPI(bytes.data(), &alarms, bytes.size() > 2 ? bytes[2] : 0, 0,
                                static_cast<DWORD>(bytes.size()));
        break;
    }
    default:
        // The full selector is reduced again, by the 11 opcodes: 11 gives index 0, opcode 3, and
        // 43 gives index 10, opcode 69. Together the selectors that get here reach the whole
        // table.
        fuzz.Push(kEventOpcodes[selector % std::size(kEventOpcodes)]);
        break;
    }
}

} // namespace system_family_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept, so the route and families are registered once for the
    // whole run.
    static system_family_fuzz::Fuzz fuzz;
    const DWORD room = COpcodeManager::kDefaultLowerHeaderRoom;
    // At least one byte is needed for the selector; a single byte leaves an empty answer.
    if (size < 1 || size > MessageBufferPool::kBufferSize - room - kOpcodeHeaderLength) {
        return 0;
    }
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    fuzz.answer.assign(data + 1, data + size);
    system_family_fuzz::Run(fuzz, data[0]);
    // Run has returned by now, so a buffer still missing from the pool was not given back by the
    // code under test.
    if (MessageBufferPool::Global().FreeCount(0) != free) {
        std::abort();
    }
    return 0;
}
