#pragma once
// The session layer of the two data protocols (opcode messages, 2; object-model messages, 4):
// numbers every frame sent within the open session, resends a frame until it is acknowledged or
// the retries are spent, acknowledges what the target asks for, and detects duplicate and lost
// frames on receipt.

#include "src/core/CCallback.h"
#include "src/link/CBaseNetStack.h"
#include "src/link/LinkWire.h"

#include <atomic>
#include <bitset>
#include <mutex>
#include <vector>

class SessionLayer : public CCallback, public CBaseNetStack {
public:
    // The top two bits of a send count choose the acknowledgement request.
    static constexpr DWORD kCountMask = 0x3FFFFFFFu;
    static constexpr DWORD kAckNone = 0x40000000u;
    static constexpr DWORD kAckRequested = 0x80000000u;

    struct Counters {
        DWORD received = 0;
        DWORD duplicates = 0;
        DWORD gaps = 0;
        // Frames that arrived after a later one (reordered on the way, or resent after a loss).
        DWORD late = 0;
        DWORD acksSent = 0;
        DWORD acksReceived = 0;
        DWORD acksUnexpected = 0;
        DWORD rejected = 0;
    };

    SessionLayer();
    ~SessionLayer() override;

    // The session in use (null when none); the caller owns the handle and clears it here before
    // freeing it.
    void SetSessionHandle(SessionHandle* handle);
    SessionHandle* GetSessionHandle() const;
    // A copy of the current handle's numbers; false without a session.
    bool ReadSession(SessionHandle& out) const;

    // `data` points behind the session header's place (20 bytes plus the lower room in front);
    // the low 30 bits of `count` are the data length. `key` is 2 or 4.
    static bool Send(SessionLayer* layer, BYTE* data, DWORD count, DWORD key);
    // The receive entry; `frame` points at the session header.
    static bool Process(void* layer, BYTE* frame, DWORD length);

    Counters GetCounters() const;

    // Counts into `*count` every frame this layer takes from the unit: a new data frame of the
    // session, or the acknowledgement a send awaits. Another session's frame, a repeat or a
    // stray acknowledgement is no sign that the unit still answers. Null: nothing is counted.
    void SetTakenFrameCount(std::atomic<std::uint64_t>* count) { m_taken.store(count); }

    // True while an acknowledged send waits for the acknowledgement of its frame's first try and
    // will send the frame again (it has tries left and was not ended): the unit's answer to that
    // resend still tells whether it is there.
    bool ResendToCome() const;
    // How many times the acknowledged sends so far handed their frames down, first sends and
    // resends alike.
    std::uint64_t AcknowledgedTransmissions() const { return m_transmissions.load(); }

private:
    static void TraceError(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Builds the acknowledgement of the frame whose session header is `header` and keeps it
    // owed: it is handed down once the frame went up and the threads its handling woke are woken
    // (SendOwedAcks, run after them), and before anything sent after it (Send hands down what is
    // owed first), so the woken threads never wait for that write and nothing overtakes it.
    void SendAck(const BYTE* header);
    // Hands down the owed acknowledgements, in the order they were owed (traced when that fails).
    void SendOwedAcks();
    void TakeBackSequence(DWORD sequence);
    // Takes the number of a received data frame (under the session lock): true when the frame is
    // new, false when it is a repeat.
    bool TakeSequenceLocked(SessionHandle& handle, DWORD sequence);

    // Guards the handle pointer and its sequence numbers: senders and the receive thread share
    // them.
    mutable std::mutex m_sessionLock;
    SessionHandle* m_handle = nullptr;
    // The numbers below the next expected one that have not arrived yet: bit i stands for the
    // expected number - 1 - i. A frame resent after a loss, or overtaken on the way, arrives
    // after a later one; it is new, not a repeat, as long as it is still missing here.
    static constexpr DWORD kLateWindow = 256;
    std::bitset<kLateWindow> m_missing;
    Counters m_counters;

    std::atomic<std::atomic<std::uint64_t>*> m_taken{nullptr};
    // Whether the acknowledged send under way waits on its first try with a resend to come, and
    // the hand-downs of acknowledged sends so far.
    std::atomic<bool> m_firstTryWaits{false};
    std::atomic<std::uint64_t> m_transmissions{0};
    void CountTaken();

    // Held over each hand-down of owed acknowledgements: a sender that finds some owed waits
    // until they are written, so its frame goes behind them.
    std::mutex m_ackOrder;
    struct OwedAck {
        BYTE* ack;
        DWORD sequence;
    };
    // Guards m_owed; m_owedCount falls only once an owed acknowledgement was handed down.
    std::mutex m_owedLock;
    std::vector<OwedAck> m_owed;
    std::vector<OwedAck> m_handing;
    std::atomic<std::size_t> m_owedCount{0};
};
