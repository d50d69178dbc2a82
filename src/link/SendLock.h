#pragma once
// A lock whose waiters wait on a platform event, as every other wait of the link does: a sender
// on the window's thread that waits for another's send waits the way the window's thread waits
// for the unit. Not recursive.

#include "platform/base/Sync.h"

class SendLock {
public:
    void Enter() { m_free.Wait(platform::kInfinite); }
    void Leave() { m_free.Set(); }

private:
    // Auto-reset and set while free: a Set lets exactly one waiter in.
    platform::Event m_free{false, true};
};

class SendLockHold {
public:
    explicit SendLockHold(SendLock& lock) : m_lock(lock) { m_lock.Enter(); }
    ~SendLockHold() { m_lock.Leave(); }
    SendLockHold(const SendLockHold&) = delete;
    SendLockHold& operator=(const SendLockHold&) = delete;

private:
    SendLock& m_lock;
};
