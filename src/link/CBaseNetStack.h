#pragma once
// The settings and acknowledgement block every layer of the link carries: retry policy, header
// sizes, and the event through which a receive thread wakes a sender waiting for an
// acknowledgement. A notification holds the block's lock from init to close, so one
// acknowledged send per layer is in flight at a time; a second sender waits for the lock.

#include "platform/base/Sync.h"
#include "platform/base/Types.h"
#include "src/link/SendLock.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

class CBaseNetStack {
public:
    static constexpr DWORD kNotSet = 0xFFFFFFFFu;
    static constexpr DWORD kDefaultRetries = 3;
    static constexpr DWORD kDefaultTimeoutMs = 10000;
    static constexpr DWORD kWaitSliceMs = 100;

    // Mode 0: 3 retries, 10,000 ms, no header. Mode 1: everything "not set".
    explicit CBaseNetStack(int mode = 0);
    virtual ~CBaseNetStack();
    CBaseNetStack(const CBaseNetStack&) = delete;
    CBaseNetStack& operator=(const CBaseNetStack&) = delete;

    // Takes the lock and keeps it until CloseAckNotification; false (lock given back) when a
    // notification is already open. Also false, at once, on a thread that holds the lock or waits
    // for it already (a send from inside its own wait), and after `lockWaitMs` when another
    // sender kept the lock that long.
    // `gate`, when given, is this send's own link-up byte: read as 0 when the notification opens,
    // the send starts cancelled, as with the layer's gate.
    bool initAckNotification(DWORD lockWaitMs = kNotSet, const std::atomic<BYTE>* gate = nullptr);
    // Waits in 100-ms slices, at most time-out / 100 of them; true when acknowledged.
    bool WaitForAck();
    // The same, waiting at most `mostMs` of the time-out.
    bool WaitForAck(DWORD mostMs);
    // Names what the open notification waits for (a sequence number, a request code), so that a
    // late answer to an earlier send cannot complete a later one.
    void ExpectAck(DWORD token);
    // Wakes the waiting sender as acknowledged; false without an open notification.
    bool SetAck();
    // As SetAck, but only when `token` is what the notification waits for.
    bool SetAckFor(DWORD token);
    bool CloseAckNotification();
    // Ends a sender's wait as failed; returns once that sender has closed its notification.
    bool CancelAck();

    // True while a notification is open or a send waits.
    bool IsAckNotificationOpen() const;
    bool IsCancelled() const;
    // A notification opened while `*up` is 0 starts cancelled (null: no such gate). The
    // connection gates its session layer on its link-up flag: a sender that passed the link's
    // check just before the link was found lost, and opens its notification after that cancel
    // went by, ends at once instead of waiting its tries with the connection's send lock held.
    void SetLinkGate(const std::atomic<BYTE>* up) { m_gate.store(up); }

    std::atomic<DWORD> m_retries;
    std::atomic<DWORD> m_timeoutMs;
    // Set while a layer is bound, read by senders on other threads.
    std::atomic<DWORD> m_headerLength;
    std::atomic<DWORD> m_lowerHeaderRoom;
    std::atomic<BYTE> m_defaultAckRequest{0};

private:
    bool SetAckLocked();
    // Waits in slices up to the time-out until `done` holds (checked under the flag lock).
    template <class Done>
    void WaitSliced(platform::Event& event, Done done, DWORD mostMs = kNotSet);

    // Shared, so that a wake noted for the end of a receive thread's batch holds it.
    std::shared_ptr<platform::Event> m_event = std::make_shared<platform::Event>(false, false);
    // Guards the flags below; the receive thread and the sender both touch them.
    mutable std::mutex m_flagLock;
    bool m_open = false;
    bool m_acknowledged = false;
    bool m_cancelled = false;
    bool m_hasToken = false;
    DWORD m_token = 0;
    // Waited for through an event, as the acknowledgement is.
    SendLock m_ackLock;
    // Counts the cancels: a sender that waited for the lock across one starts cancelled.
    std::atomic<std::uint64_t> m_cancels{0};
    std::atomic<const std::atomic<BYTE>*> m_gate{nullptr};
};
