#include "src/link/SessionLayer.h"

#include "platform/base/Clock.h"
#include "platform/base/Sync.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstring>

namespace session_layer {

template <DWORD Key> bool SendEntry(void* layer, BYTE* data, DWORD count) {
    return SessionLayer::Send(static_cast<SessionLayer*>(layer), data, count, Key);
}

// How long a thread spins for the acknowledgement order before it sleeps: about a loopback write
// or two. The receive thread holds it for the write of an acknowledgement just as it lets the
// sender it woke run, and that sender spins for it a little rather than sleep and be woken again.
constexpr std::chrono::microseconds kSpinForOrder{20};

inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

void LockSpinning(std::unique_lock<std::mutex>& order) {
    if (order.try_lock()) {
        return;
    }
    const auto until = std::chrono::steady_clock::now() + kSpinForOrder;
    do {
        for (int i = 0; i < 64; ++i) {
            Relax();
        }
        if (order.try_lock()) {
            return;
        }
    } while (std::chrono::steady_clock::now() < until);
    order.lock();
}

DWORD EffectiveRetries(DWORD retries) {
    return retries == CBaseNetStack::kNotSet ? CBaseNetStack::kDefaultRetries : retries;
}

} // namespace session_layer

SessionLayer::SessionLayer() : CBaseNetStack(1) {
    m_headerLength = SessionHeader::kSize;
    Register(&session_layer::SendEntry<wire::kProtocolOpcode>, this, kOfferSend,
             wire::kProtocolOpcode, 0, 0);
    Register(&session_layer::SendEntry<wire::kProtocolObject>, this, kOfferSend,
             wire::kProtocolObject, 0, 0);
    Register(&SessionLayer::Process, this, kOfferReceive, 0, 0, 0);
}

SessionLayer::~SessionLayer() {
    Unregister(kAllHandles);
    for (const OwedAck& owed : m_owed) {
        MessageBufferPool::Release(owed.ack);
    }
}

void SessionLayer::SetSessionHandle(SessionHandle* handle) {
    std::lock_guard guard(m_sessionLock);
    m_missing.reset(); // a new session numbers from its own start
    m_handle = handle;
}

SessionHandle* SessionLayer::GetSessionHandle() const {
    std::lock_guard guard(m_sessionLock);
    return m_handle;
}

bool SessionLayer::ReadSession(SessionHandle& out) const {
    std::lock_guard guard(m_sessionLock);
    if (m_handle == nullptr) {
        return false;
    }
    out = *m_handle;
    return true;
}

SessionLayer::Counters SessionLayer::GetCounters() const {
    std::lock_guard guard(m_sessionLock);
    return m_counters;
}

void SessionLayer::TraceError(const char* format, ...) {
    char line[kTraceLineSize];
    va_list args;
    va_start(args, format);
    FormatTraceLine(line, platform::MachineTickCount(), format, args);
    va_end(args);
    TraceMsg("Session Layer ERROR: %s\n", line);
}

void SessionLayer::TakeBackSequence(DWORD sequence) {
    // Only the number just issued is taken back: when another send has numbered a frame since,
    // taking it back would give two frames one number.
    std::lock_guard guard(m_sessionLock);
    if (m_handle != nullptr && m_handle->nextSendSequence == sequence + 1) {
        m_handle->nextSendSequence = sequence;
    }
}

bool SessionLayer::Send(SessionLayer* layer, BYTE* data, DWORD count, DWORD key) {
    const DWORD length = count & kCountMask;
    if (layer == nullptr || data == nullptr || length == 0) {
        return false;
    }
    BYTE* header = data - SessionHeader::kSize;
    const DWORD choice = count & ~kCountMask;
    bool ackRequested = (layer->m_defaultAckRequest.load() & 1) != 0;
    if (choice == kAckNone) {
        ackRequested = false;
    } else if (choice == kAckRequested) {
        ackRequested = true;
    }
    // An acknowledged send holds the block's lock from its numbering to its end, so that frame N
    // is acknowledged (or given up) before N + 1 is numbered and sent: the unit takes a frame
    // below the number it expects for a repeat.
    if (ackRequested && !layer->initAckNotification()) {
        TraceError("SessionLayer Send: Unable to initialize ack notification");
        MessageBufferPool::Release(data);
        return false;
    }
    if (ackRequested && layer->IsCancelled()) {
        // It waited for the lock while the link was found lost.
        layer->CloseAckNotification();
        MessageBufferPool::Release(data);
        return false;
    }
    DWORD sequence = 0;
    {
        std::lock_guard guard(layer->m_sessionLock);
        if (layer->m_handle == nullptr) {
            TraceError("SessionLayer Send: Communication handle is NULL");
            MessageBufferPool::Release(data);
            if (ackRequested) {
                layer->CloseAckNotification();
            }
            return false;
        }
        sequence = layer->m_handle->nextSendSequence++;
        // Reserved bytes go out as zeros, never as what the buffer held before.
        std::memset(header, 0, SessionHeader::kSize);
        header[SessionHeader::kOffLength] = static_cast<BYTE>(SessionHeader::kSize);
        header[SessionHeader::kOffSessionId] = layer->m_handle->sessionId;
    }
    platform::StoreBe32(header + SessionHeader::kOffSequence, sequence);
    platform::StoreBe32(header + SessionHeader::kOffAckedSequence, 0);
    header[SessionHeader::kOffFlags] = ackRequested ? SessionHeader::kFlagAckRequest : 0;
    const DWORD frameLength = length + SessionHeader::kSize;

    if (!ackRequested) {
        layer->SendOwedAcks();
        if (layer->Invoke(kSendDown, key, 0, 0, header, frameLength)) {
            return true;
        }
        layer->TakeBackSequence(sequence);
        return false;
    }

    layer->ExpectAck(sequence);
    const DWORD retries = session_layer::EffectiveRetries(layer->m_retries.load());
    for (DWORD attempt = 0;; ++attempt) {
        if (attempt > 0) {
            TraceMsgZeroFill("SessionLayer Send: Retrying(%d) to send packet %d",
                             static_cast<int>(attempt), static_cast<int>(sequence));
        }
        MessageBufferPool::AddRef(data);
        layer->SendOwedAcks();
        // Only the first try's wait counts: once the frame went again unanswered, the unit has
        // had its second chance.
        layer->m_firstTryWaits = attempt == 0 && retries > 0;
        ++layer->m_transmissions;
        if (!layer->Invoke(kSendDown, key, 0, 0, header, frameLength)) {
            layer->m_firstTryWaits = false;
            layer->CloseAckNotification();
            // A frame that went out before may have reached the target; its number stays used.
            if (attempt == 0) {
                layer->TakeBackSequence(sequence);
            }
            TraceError("SessionLayer Send: Failed to send packet sequence id #%d",
                       static_cast<int>(sequence));
            MessageBufferPool::Release(data);
            return false;
        }
        if (layer->WaitForAck()) {
            layer->m_firstTryWaits = false;
            layer->CloseAckNotification();
            MessageBufferPool::Release(data);
            return true;
        }
        if (attempt >= retries || layer->IsCancelled()) {
            layer->m_firstTryWaits = false;
            layer->CloseAckNotification();
            MessageBufferPool::Release(data);
            return false;
        }
    }
}

void SessionLayer::SendAck(const BYTE* header) {
    DWORD room = m_lowerHeaderRoom;
    if (room == kNotSet || room < ProtocolIdHeader::kSize ||
        room > MessageBufferPool::kBufferSize - SessionHeader::kSize) {
        room = ProtocolIdHeader::kSize;
    }
    BYTE* buffer = MessageBufferPool::Alloc(0);
    if (buffer == nullptr) {
        return;
    }
    BYTE* ack = buffer + room;
    std::memcpy(ack, header, SessionHeader::kSize);
    ack[SessionHeader::kOffLength] = static_cast<BYTE>(SessionHeader::kSize);
    ack[SessionHeader::kOffFlags] |= SessionHeader::kFlagAck;
    std::memcpy(ack + SessionHeader::kOffAckedSequence, header + SessionHeader::kOffSequence, 4);
    {
        std::lock_guard guard(m_sessionLock);
        ++m_counters.acksSent;
    }
    std::lock_guard owed(m_owedLock);
    m_owed.push_back(OwedAck{ack, platform::LoadBe32(header + SessionHeader::kOffSequence)});
    m_owedCount.fetch_add(1, std::memory_order_acq_rel);
}

bool SessionLayer::ResendToCome() const {
    return m_firstTryWaits.load() && IsAckNotificationOpen() && !IsCancelled();
}

void SessionLayer::CountTaken() {
    if (std::atomic<std::uint64_t>* count = m_taken.load(); count != nullptr) {
        count->fetch_add(1, std::memory_order_relaxed);
    }
}

void SessionLayer::SendOwedAcks() {
    if (m_owedCount.load(std::memory_order_acquire) == 0) {
        return;
    }
    std::unique_lock order(m_ackOrder, std::defer_lock);
    session_layer::LockSpinning(order);
    {
        std::lock_guard owed(m_owedLock);
        m_handing.swap(m_owed);
    }
    for (const OwedAck& owed : m_handing) {
        // Every acknowledgement travels as protocol 2, also for an object-model frame.
        if (!Invoke(kSendDown, wire::kProtocolOpcode, 0, 0, owed.ack, SessionHeader::kSize)) {
            TraceError("SessionLayer Process: Unable to send acknowledge %d",
                       static_cast<int>(owed.sequence));
        }
    }
    // Counted down only once they are written: a sender that saw none owed cannot overtake one.
    m_owedCount.fetch_sub(m_handing.size(), std::memory_order_acq_rel);
    m_handing.clear();
}

bool SessionLayer::TakeSequenceLocked(SessionHandle& handle, DWORD sequence) {
    const DWORD expected = handle.nextExpectedSequence;
    if (sequence == expected) {
        handle.nextExpectedSequence = expected + 1;
        m_missing <<= 1;
        return true;
    }
    if (sequence > expected) {
        ++m_counters.gaps;
        TraceMsg("Session Process: Lost a sequence number received %d expected %d",
                 static_cast<int>(sequence), static_cast<int>(expected));
        handle.nextExpectedSequence = sequence + 1;
        // The skipped numbers may still come.
        const DWORD skipped = sequence - expected;
        m_missing <<= std::min(skipped + 1, kLateWindow);
        for (DWORD i = 1; i <= std::min(skipped, kLateWindow - 1); ++i) {
            m_missing.set(i);
        }
        return true;
    }
    const DWORD back = expected - 1 - sequence;
    if (back < kLateWindow && m_missing.test(back)) {
        m_missing.reset(back);
        ++m_counters.late;
        TraceMsg("Session Process: Late sequence number received %u expected %u", sequence,
                 expected);
        return true;
    }
    ++m_counters.duplicates;
    TraceMsg("Invalid sequence number (duplicate) received %d expected %d",
             static_cast<int>(sequence), static_cast<int>(expected));
    return false;
}

bool SessionLayer::Process(void* context, BYTE* frame, DWORD length) {
    auto* layer = static_cast<SessionLayer*>(context);
    if (frame == nullptr) {
        return false;
    }
    if (layer == nullptr || length == 0) {
        MessageBufferPool::Release(frame);
        return false;
    }
    // Everything below comes from the peer: the header must be whole and its length byte must
    // lie within the frame.
    const DWORD headerLength =
        length >= SessionHeader::kSize ? frame[SessionHeader::kOffLength] : 0;
    if (headerLength < SessionHeader::kSize || headerLength > length) {
        {
            std::lock_guard guard(layer->m_sessionLock);
            ++layer->m_counters.rejected;
        }
        TraceError("SessionLayer Process: Malformed frame of %u bytes", length);
        MessageBufferPool::Release(frame);
        return false;
    }
    const BYTE sessionId = frame[SessionHeader::kOffSessionId];
    const BYTE flags = frame[SessionHeader::kOffFlags];
    const DWORD sequence = platform::LoadBe32(frame + SessionHeader::kOffSequence);

    bool duplicate = false;
    {
        std::unique_lock guard(layer->m_sessionLock);
        SessionHandle* handle = layer->m_handle;
        if (handle == nullptr) {
            ++layer->m_counters.rejected;
            guard.unlock();
            MessageBufferPool::Release(frame);
            TraceError("SessionLayer Process: Communication handle is NULL");
            return false;
        }
        if (sessionId >= SessionHeader::kSessionIdLimit) {
            ++layer->m_counters.rejected;
            guard.unlock();
            MessageBufferPool::Release(frame);
            TraceError("SessionLayer Process: Invalid session Id %d", sessionId);
            return false;
        }
        if (sessionId != handle->sessionId) {
            const BYTE own = handle->sessionId;
            ++layer->m_counters.rejected;
            guard.unlock();
            MessageBufferPool::Release(frame);
            TraceError("pSessionHeader->SessionId (%d) != hSession->SessionId (%d)", sessionId,
                       own);
            return false;
        }
        if ((flags & SessionHeader::kFlagAck) != 0) {
            ++layer->m_counters.acksReceived;
        } else {
            ++layer->m_counters.received;
            duplicate = !layer->TakeSequenceLocked(*handle, sequence);
        }
    }

    if ((flags & SessionHeader::kFlagAck) != 0) {
        const DWORD acked = platform::LoadBe32(frame + SessionHeader::kOffAckedSequence);
        TraceMsgLevel(0, "SessionLayer Process: Received acknowledge %d", static_cast<int>(acked));
        // Only the acknowledgement of the frame now awaited completes the send.
        const bool set = layer->SetAckFor(acked);
        if (set) {
            layer->CountTaken();
        } else {
            {
                std::lock_guard guard(layer->m_sessionLock);
                ++layer->m_counters.acksUnexpected;
            }
            TraceError("SessionLayer Process: Unable to set ack notification");
        }
        MessageBufferPool::Release(frame);
        return set;
    }

    // A new frame goes up even when its acknowledgement cannot be sent: the target then sends
    // it again, and the repeat is acknowledged as a duplicate and not passed up twice.
    if (!duplicate) {
        layer->CountTaken();
    }
    const bool owesAck = (flags & SessionHeader::kFlagAckRequest) != 0;
    if (owesAck) {
        layer->SendAck(frame);
    }
    if (duplicate || headerLength == length) {
        MessageBufferPool::Release(frame);
        layer->SendOwedAcks();
        return false;
    }
    const bool result =
        layer->Invoke(kReceiveUp, 0, 0, 0, frame + headerLength, length - headerLength);
    if (owesAck) {
        // After the threads the frame's handling woke are woken (at once, or when the receive
        // thread's batch lets them go), so that they need not wait for this write. Whatever they
        // or the handling sent meanwhile went behind it.
        platform::RunSoon([layer] { layer->SendOwedAcks(); });
    }
    return result;
}
