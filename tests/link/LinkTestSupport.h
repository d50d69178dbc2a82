#pragma once
// Test helpers for the link layers: a trace sink that keeps its lines, the binder that copies a
// neighbour's entry into a layer's table, and an in-process stack of the layers over a transport
// stand-in that records what is sent and lets a test feed frames in.

#include "src/core/CCallback.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"
#include "src/link/ProtocolId.h"
#include "src/link/SessionCommand.h"
#include "src/link/SessionLayer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace linktest {

using Bytes = std::vector<BYTE>;

class CaptureSink : public TraceSink {
public:
    void Write(const char* line) override;
    bool Contains(const std::string& text) const;
    std::size_t Count(const std::string& text) const;
    std::string All() const;

private:
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
};

// Installs a CaptureSink for the lifetime of the object.
class ScopedCapture {
public:
    ScopedCapture();
    ~ScopedCapture();
    CaptureSink& Sink() { return *m_sink; }

private:
    std::shared_ptr<CaptureSink> m_sink;
    std::shared_ptr<TraceSink> m_previous;
};

// Registers `to`'s entry (its kind `toKind`, keys toKey1,0,0) in `from` under kind and keys.
DWORD Bind(CCallback& from, DWORD kind, DWORD key1, CCallback& to, DWORD toKind, DWORD toKey1);

// A copy of `bytes` in a new pool buffer, `offset` bytes in; null when the pool is empty.
BYTE* ToBuffer(const Bytes& bytes, DWORD offset = 0);

// Records every frame handed to it (and releases the buffer); a responder may answer.
class FakeTransport : public CCallback {
public:
    FakeTransport();
    ~FakeTransport() override;
    static bool SendEntry(void* context, BYTE* frame, DWORD length);

    std::vector<Bytes> Sent() const;
    std::size_t SentCount() const;
    void ClearSent();
    // Called with each frame sent, after it was recorded, on the sending thread.
    std::function<void(const Bytes&)> responder;
    bool accept = true;
    // Feeds a frame to whatever is bound as the receive route; true when it was taken.
    bool Inject(const Bytes& frame);

private:
    mutable std::mutex m_lock;
    std::vector<Bytes> m_sent;
};

// Receives what a layer passes up (its offered receive entry has the receiver as context).
struct UpperReceiver : CCallback {
    UpperReceiver();
    std::mutex lock;
    std::vector<Bytes> frames;
    static bool Entry(void* context, BYTE* data, DWORD length);
    std::size_t Count();
};

// Binds the layers as the connection binds them: transport, protocol id, session layer and
// session commands, and a receiver above the session layer.
void BindLayers(CCallback& transport, ProtocolId& protocolId, SessionLayer& session,
                SessionCommand& commands, UpperReceiver& upper);

// The protocol-id, session and session-command layers bound as the connection binds them, over
// a FakeTransport.
struct InProcessStack {
    InProcessStack();
    ~InProcessStack();
    // Opens a session in the session layer directly (no connect exchange).
    void OpenSession(BYTE sessionId);

    FakeTransport transport;
    ProtocolId protocolId;
    SessionLayer session;
    SessionCommand commands;
    UpperReceiver received;
    SessionHandle handle;
};

// Frames as the target sends them.
Bytes SessionFrame(BYTE protocol, BYTE sessionId, BYTE flags, DWORD sequence, DWORD acked,
                   const Bytes& data = {});
Bytes CommandFrame(const Bytes& command);

} // namespace linktest
