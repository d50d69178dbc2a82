// Feeds arbitrary datagrams to the link's receive path: protocol-id layer (with the packet trace
// on and decoded), session layer and session commands, bound as the connection binds them. Every
// buffer must be back in the pool afterwards.

#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/LinkWire.h"
#include "src/link/ProtocolId.h"
#include "src/link/SessionCommand.h"
#include "src/link/SessionLayer.h"

#include <cstring>
#include <string>

namespace {

// Takes whatever the layers send or pass up, and gives the buffer back.
class Sink : public CCallback {
public:
    Sink() { Register(&Sink::Take, this, kOfferSend, 0, 0, 0); }
    static bool Take(void*, BYTE* buffer, DWORD) { return MessageBufferPool::Release(buffer); }
};

void Bind(CCallback& from, DWORD kind, DWORD key, CCallback& to, DWORD toKind, DWORD toKey) {
    from.Register(to.Find(toKind, toKey, 0, 0), &to, kind, key, 0, 0);
}

struct Stack {
    Sink transport;
    Sink upper;
    ProtocolId protocolId;
    SessionLayer session;
    SessionCommand commands;
    SessionHandle handle;

    Stack() {
        Bind(protocolId, CCallback::kSendDown, 0, transport, CCallback::kOfferSend, 0);
        Bind(protocolId, CCallback::kReceiveUp, 2, session, CCallback::kOfferReceive, 0);
        Bind(protocolId, CCallback::kReceiveUp, 4, session, CCallback::kOfferReceive, 0);
        Bind(protocolId, CCallback::kReceiveUp, 1, commands, CCallback::kOfferReceive, 0);
        Bind(session, CCallback::kSendDown, 2, protocolId, CCallback::kOfferSend, 2);
        Bind(session, CCallback::kSendDown, 4, protocolId, CCallback::kOfferSend, 4);
        Bind(commands, CCallback::kSendDown, 0, protocolId, CCallback::kOfferSend, 1);
        Bind(session, CCallback::kReceiveUp, 0, upper, CCallback::kOfferSend, 0);
        session.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
        commands.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
        handle.sessionId = 1;
        session.SetSessionHandle(&handle);
        protocolId.EnableTrace(true, 8);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Stack stack;
    if (size > MessageBufferPool::kBufferSize) {
        return 0;
    }
    const DWORD free = MessageBufferPool::Global().FreeCount(0);
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        __builtin_trap();
    }
    if (size > 0) {
        std::memcpy(buffer, data, size);
    }
    ProtocolId::OnReceive(&stack.protocolId, buffer, static_cast<DWORD>(size));
    std::string log;
    stack.protocolId.GetLog("fuzz", log);
    if (MessageBufferPool::Global().FreeCount(0) != free) {
        __builtin_trap(); // a buffer was kept or lost
    }
    return 0;
}
