#include "src/link/CBaseNetStack.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "src/core/Trace.h"

#include <algorithm>

CBaseNetStack::CBaseNetStack(int mode)
    : m_retries(mode == 1 ? kNotSet : kDefaultRetries),
      m_timeoutMs(mode == 1 ? kNotSet : kDefaultTimeoutMs), m_headerLength(mode == 1 ? kNotSet : 0),
      m_lowerHeaderRoom(mode == 1 ? kNotSet : 0) {}

CBaseNetStack::~CBaseNetStack() = default;

bool CBaseNetStack::IsAckNotificationOpen() const {
    std::lock_guard guard(m_flagLock);
    return m_open || std::any_of(m_waits.begin(), m_waits.end(),
                                 [](const AckWait* wait) { return wait != nullptr; });
}

bool CBaseNetStack::IsCancelled() const {
    std::lock_guard guard(m_flagLock);
    return m_cancelled;
}

bool CBaseNetStack::initAckNotification() {
    m_ackLock.Enter();
    std::lock_guard guard(m_flagLock);
    if (m_open) {
        TraceMsg("CBaseNetStack::initAckNotification, m_event.hAckEvent != NULL");
        m_ackLock.Leave();
        return false;
    }
    m_event.Reset();
    m_open = true;
    m_acknowledged = false;
    m_cancelled = false;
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
    // A request of the operator's window bounds every wait it makes on the way down.
    const std::uint64_t bound = platform::WaitDeadline();
    const std::uint64_t deadline = bound != 0 && bound < own ? bound : own;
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
        m_event, [this] { return m_acknowledged || m_cancelled; }, mostMs);
    std::lock_guard guard(m_flagLock);
    return m_acknowledged;
}

bool CBaseNetStack::AddAckWait(AckWait& wait) {
    std::lock_guard guard(m_flagLock);
    for (AckWait*& slot : m_waits) {
        if (slot == nullptr) {
            slot = &wait;
            return true;
        }
    }
    return false;
}

bool CBaseNetStack::WaitForAck(AckWait& wait, DWORD mostMs) {
    WaitSliced(
        *wait.event, [&wait] { return wait.acknowledged || wait.cancelled; }, mostMs);
    std::lock_guard guard(m_flagLock);
    return wait.acknowledged;
}

bool CBaseNetStack::IsCancelled(const AckWait& wait) const {
    std::lock_guard guard(m_flagLock);
    return wait.cancelled;
}

void CBaseNetStack::RemoveAckWait(AckWait& wait) {
    {
        std::lock_guard guard(m_flagLock);
        for (AckWait*& slot : m_waits) {
            if (slot == &wait) {
                slot = nullptr;
            }
        }
    }
    m_waitRemoved.notify_all();
}

bool CBaseNetStack::SetAckLocked() {
    if (!m_open) {
        return false;
    }
    // The flag goes first, so the woken sender sees it without waiting another slice.
    m_acknowledged = true;
    m_event.Set();
    return true;
}

bool CBaseNetStack::SetAck() {
    std::lock_guard guard(m_flagLock);
    return SetAckLocked();
}

bool CBaseNetStack::SetAckFor(DWORD token) {
    std::shared_ptr<platform::Event> event;
    {
        std::lock_guard guard(m_flagLock);
        for (AckWait* wait : m_waits) {
            if (wait != nullptr && wait->token == token) {
                wait->acknowledged = true;
                event = wait->event;
                break;
            }
        }
        if (!event) {
            if (!m_hasToken || m_token != token) {
                return false;
            }
            return SetAckLocked();
        }
    }
    // Outside the lock, which the woken sender takes at once to see its flag.
    platform::SetSoon(std::move(event));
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
    m_event.Reset();
    m_ackLock.Leave();
    return true;
}

bool CBaseNetStack::CancelAck() {
    bool open = false;
    {
        std::unique_lock guard(m_flagLock);
        bool waiting = false;
        for (AckWait* wait : m_waits) {
            if (wait != nullptr) {
                wait->cancelled = true;
                wait->event->Set();
                waiting = true;
            }
        }
        open = m_open;
        if (open) {
            m_cancelled = true;
            m_event.Set();
        }
        if (!open && !waiting) {
            return false;
        }
        // Returns once every sender that was waiting has given up its wait.
        m_waitRemoved.wait(guard, [this] {
            for (AckWait* wait : m_waits) {
                if (wait != nullptr && wait->cancelled) {
                    return false;
                }
            }
            return true;
        });
    }
    if (open) {
        m_ackLock.Enter();
        m_ackLock.Leave();
    }
    return true;
}
