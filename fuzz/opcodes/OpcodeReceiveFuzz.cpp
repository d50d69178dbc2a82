// Feeds arbitrary opcode messages to the opcode manager's receive path, with the DS1 family
// registered and, on every other input, encryption on: header checks, deciphering, reply
// matching and the family's event handling. Every buffer must be back in the pool afterwards.

#include "src/core/MessageBufferPool.h"
#include "src/link/COpcodeManager.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/opcodes/OpcodeRegistrationApi.h"

#include <cstdlib>
#include <cstring>

namespace {

int Take(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

struct Setup {
    Setup() {
        RegisterDS1OpcodeAPI(nullptr, &Take);
        COpcodeManager::Instance().SetCipherKey(1, 2, 3, 4);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const DWORD room = COpcodeManager::kDefaultLowerHeaderRoom;
    if (size < 1 || size > MessageBufferPool::kBufferSize - room) {
        return 0;
    }
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    COpcodeManager::Instance().SetEncryption(data[0] & 1);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    std::memcpy(buffer + room, data + 1, size - 1);
    SessionHandle session;
    CPermission permission;
    COpcodeManager::Instance().OnReceive(&session, reinterpret_cast<OpcodeHeader*>(buffer + room),
                                         &permission, static_cast<DWORD>(size - 1));
    if (MessageBufferPool::Global().FreeCount(0) != free) {
        std::abort();
    }
    return 0;
}
