#include "src/link/CBaseNetStack.h"

#include "platform/base/Clock.h"
#include "src/core/Trace.h"

#include <algorithm>

CBaseNetStack::CBaseNetStack(int mode)
    : m_retries(mode == 1 ? kNotSet : kDefaultRetries),
      m_timeoutMs(mode == 1 ? kNotSet : kDefaultTimeoutMs), m_headerLength(mode == 1 ? kNotSet : 0),
      m_lowerHeaderRoom(mode == 1 ? kNotSet : 0) {}

CBaseNetStack::~CBaseNetStack() = default;

bool CBaseNetStack::IsAckNotificationOpen() const {
    std::lock_guard guard(m_flagLock);
    return m_open;
}

bool CBaseNetStack::IsCancelled() const {
    std::lock_guard guard(m_flagLock);
    return m_cancelled;
}

bool CBaseNetStack::initAckNotification(DWORD lockWaitMs, const std::atomic<BYTE>* callGate) {
    const std::uint64_t cancels = m_cancels.load();
    if (m_ackLock.HeldOrAwaitedHere()) {
        TraceMsg("CBaseNetStack::initAckNotification: refused, this thread is in an acknowledged "
                 "send of this layer already");
        return false;
    }
    if (!m_ackLock.EnterFor(lockWaitMs == kNotSet ? platform::kInfinite : lockWaitMs)) {
        TraceMsg("CBaseNetStack::initAckNotification: another send held the layer for %u ms",
                 lockWaitMs);
        return false;
    }
    std::lock_guard guard(m_flagLock);
    if (m_open) {
        TraceMsg("CBaseNetStack::initAckNotification, m_event.hAckEvent != NULL");
        m_ackLock.Leave();
        return false;
    }
    m_event->Reset();
    m_open = true;
    m_acknowledged = false;
    // A sender that waited for the lock while the link was found lost has its wait ended too,
    // and so has one that comes after the link was found lost (the cancel found no notification
    // open). Read under the flag lock: a cancel that takes it later finds this notification open.
    const std::atomic<BYTE>* gate = m_gate.load();
    m_cancelled = cancels != m_cancels.load() || (gate != nullptr && gate->load() == 0) ||
                  (callGate != nullptr && callGate->load() == 0);
    m_hasToken = false;
    return true;
}

void CBaseNetStack::ExpectAck(DWORD token) {
    std::lock_guard guard(m_flagLock);
    m_hasToken = true;
    m_token = token;
}

template <class Done>
void CBaseNetStack::WaitSliced(platform::Event& event, Done done, DWORD mostMs) {
    DWORD timeout = m_timeoutMs.load();
    if (timeout == kNotSet) {
        timeout = kDefaultTimeoutMs;
    }
    timeout = std::min(timeout, mostMs);
    // Slices of 100 ms up to the time-out (one slice for a shorter one), measured on the clock
    // rather than counted, so that the wait is as long as the time-out whatever a slice costs.
    platform::Clock& clock = platform::CurrentClock();
    const std::uint64_t own = clock.NowMs() + (timeout < kWaitSliceMs ? kWaitSliceMs : timeout);
    const std::uint64_t deadline = own;
    for (;;) {
        const std::uint64_t now = clock.NowMs();
        if (now >= deadline) {
            break;
        }
        const std::uint64_t left = deadline - now;
        event.Wait(static_cast<DWORD>(left < kWaitSliceMs ? left : kWaitSliceMs));
        std::lock_guard guard(m_flagLock);
        if (done()) {
            break;
        }
    }
}

bool CBaseNetStack::WaitForAck() {
    return WaitForAck(kNotSet);
}

bool CBaseNetStack::WaitForAck(DWORD mostMs) {
    {
        std::lock_guard guard(m_flagLock);
        if (!m_open) {
            return false;
        }
    }
    WaitSliced(
        *m_event, [this] { return m_acknowledged || m_cancelled; }, mostMs);
    std::lock_guard guard(m_flagLock);
    return m_acknowledged;
}

bool CBaseNetStack::SetAckLocked() {
    if (!m_open) {
        return false;
    }
    // The flag goes first, so the woken sender sees it without waiting another slice.
    m_acknowledged = true;
    return true;
}

bool CBaseNetStack::SetAck() {
    {
        std::lock_guard guard(m_flagLock);
        if (!SetAckLocked()) {
            return false;
        }
    }
    // Woken outside the flag lock, which the sender takes first thing: woken under it, the sender
    // would only sleep again on the lock (two more thread switches per acknowledged frame). A
    // wake that comes after that sender has gone only makes the next one look at its flag. On a
    // receive thread's batch the wake goes with the batch's other wakes, so a sender whose
    // acknowledgement and reply came together wakes once.
    platform::SetSoon(m_event);
    return true;
}

bool CBaseNetStack::SetAckFor(DWORD token) {
    {
        std::lock_guard guard(m_flagLock);
        // A late acknowledgement of an earlier frame must not complete the send now awaited.
        if (!m_hasToken || m_token != token) {
            return false;
        }
        if (!SetAckLocked()) {
            return false;
        }
    }
    platform::SetSoon(m_event); // outside the flag lock, as in SetAck
    return true;
}

bool CBaseNetStack::CloseAckNotification() {
    {
        std::lock_guard guard(m_flagLock);
        m_open = false;
        m_acknowledged = false;
        m_cancelled = false;
        m_hasToken = false;
    }
    m_event->Reset();
    m_ackLock.Leave();
    return true;
}

bool CBaseNetStack::CancelAck() {
    ++m_cancels;
    {
        std::lock_guard guard(m_flagLock);
        if (!m_open) {
            return false;
        }
        m_cancelled = true;
        m_event->Set();
    }
    // Returns once the waiting sender has closed its notification (at once on the thread that
    // holds it: its own wait sees the flag).
    if (m_ackLock.Enter()) {
        m_ackLock.Leave();
    }
    return true;
}
