#include "tests/link/LinkTestSupport.h"

#include "src/link/LinkWire.h"

#include <cstring>

namespace linktest {

void CaptureSink::Write(const char* line) {
    std::lock_guard guard(m_lock);
    m_lines.emplace_back(line);
}

bool CaptureSink::Contains(const std::string& text) const {
    return Count(text) > 0;
}

std::size_t CaptureSink::Count(const std::string& text) const {
    std::lock_guard guard(m_lock);
    std::size_t n = 0;
    for (const auto& l : m_lines) {
        if (l.find(text) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

std::string CaptureSink::All() const {
    std::lock_guard guard(m_lock);
    std::string all;
    for (const auto& l : m_lines) {
        all += l;
        all += '\n';
    }
    return all;
}

ScopedCapture::ScopedCapture() : m_sink(std::make_shared<CaptureSink>()) {
    m_previous = SetTraceSink(m_sink);
}

ScopedCapture::~ScopedCapture() {
    SetTraceSink(m_previous);
}

DWORD Bind(CCallback& from, DWORD kind, DWORD key1, CCallback& to, DWORD toKind, DWORD toKey1) {
    CallbackFn fn = to.Find(toKind, toKey1, 0, 0);
    if (fn == nullptr) {
        return 0;
    }
    return from.Register(fn, &to, kind, key1, 0, 0);
}

BYTE* ToBuffer(const Bytes& bytes, DWORD offset) {
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return nullptr;
    }
    if (!bytes.empty()) {
        std::memcpy(buffer + offset, bytes.data(), bytes.size());
    }
    return buffer + offset;
}

FakeTransport::FakeTransport() {
    Register(&FakeTransport::SendEntry, this, kOfferSend, 0, 0, 0);
}

FakeTransport::~FakeTransport() {
    Unregister(kAllHandles);
}

bool FakeTransport::SendEntry(void* context, BYTE* frame, DWORD length) {
    auto* t = static_cast<FakeTransport*>(context);
    Bytes copy(frame, frame + length);
    MessageBufferPool::Release(frame);
    {
        std::lock_guard guard(t->m_lock);
        t->m_sent.push_back(copy);
    }
    if (!t->accept) {
        return false;
    }
    if (t->responder) {
        t->responder(copy);
    }
    return true;
}

std::vector<Bytes> FakeTransport::Sent() const {
    std::lock_guard guard(m_lock);
    return m_sent;
}

std::size_t FakeTransport::SentCount() const {
    std::lock_guard guard(m_lock);
    return m_sent.size();
}

void FakeTransport::ClearSent() {
    std::lock_guard guard(m_lock);
    m_sent.clear();
}

bool FakeTransport::Inject(const Bytes& frame) {
    BYTE* buffer = ToBuffer(frame);
    if (buffer == nullptr) {
        return false;
    }
    return Invoke(kReceiveUp, 0, 0, 0, buffer, static_cast<DWORD>(frame.size()));
}

UpperReceiver::UpperReceiver() {
    Register(&UpperReceiver::Entry, this, kOfferReceive, 0, 0, 0);
}

bool UpperReceiver::Entry(void* context, BYTE* data, DWORD length) {
    auto* r = static_cast<UpperReceiver*>(context);
    {
        std::lock_guard guard(r->lock);
        r->frames.emplace_back(data, data + length);
    }
    MessageBufferPool::Release(data);
    return true;
}

std::size_t UpperReceiver::Count() {
    std::lock_guard guard(lock);
    return frames.size();
}

void BindLayers(CCallback& transport, ProtocolId& protocolId, SessionLayer& session,
                SessionCommand& commands, UpperReceiver& upper) {
    Bind(transport, CCallback::kReceiveUp, 0, protocolId, CCallback::kOfferReceive, 0);
    Bind(protocolId, CCallback::kSendDown, 0, transport, CCallback::kOfferSend, 0);
    Bind(protocolId, CCallback::kReceiveUp, wire::kProtocolOpcode, session,
         CCallback::kOfferReceive, 0);
    Bind(protocolId, CCallback::kReceiveUp, wire::kProtocolObject, session,
         CCallback::kOfferReceive, 0);
    Bind(protocolId, CCallback::kReceiveUp, wire::kProtocolSession, commands,
         CCallback::kOfferReceive, 0);
    Bind(session, CCallback::kSendDown, wire::kProtocolOpcode, protocolId, CCallback::kOfferSend,
         wire::kProtocolOpcode);
    Bind(session, CCallback::kSendDown, wire::kProtocolObject, protocolId, CCallback::kOfferSend,
         wire::kProtocolObject);
    Bind(commands, CCallback::kSendDown, 0, protocolId, CCallback::kOfferSend,
         wire::kProtocolSession);
    Bind(session, CCallback::kReceiveUp, 0, upper, CCallback::kOfferReceive, 0);
    session.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
    commands.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
}

InProcessStack::InProcessStack() {
    BindLayers(transport, protocolId, session, commands, received);
    session.m_retries = 2;
    session.m_timeoutMs = 12000;
}

InProcessStack::~InProcessStack() {
    session.SetSessionHandle(nullptr);
}

void InProcessStack::OpenSession(BYTE sessionId) {
    handle = SessionHandle{};
    handle.sessionId = sessionId;
    session.SetSessionHandle(&handle);
}

Bytes SessionFrame(BYTE protocol, BYTE sessionId, BYTE flags, DWORD sequence, DWORD acked,
                   const Bytes& data) {
    Bytes f(ProtocolIdHeader::kSize + SessionHeader::kSize, 0);
    f[0] = 4;
    f[1] = protocol;
    BYTE* s = f.data() + ProtocolIdHeader::kSize;
    s[0] = SessionHeader::kSize;
    s[1] = sessionId;
    s[2] = flags;
    platform::StoreBe32(s + 4, sequence);
    platform::StoreBe32(s + 8, acked);
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

Bytes CommandFrame(const Bytes& command) {
    Bytes f = {4, wire::kProtocolSession, 0, 0};
    f.insert(f.end(), command.begin(), command.end());
    return f;
}

} // namespace linktest
