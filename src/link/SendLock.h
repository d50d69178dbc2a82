#pragma once
// A lock whose waiters wait on a platform event, as every other wait of the link does: a sender
// on the window's thread that waits for another's send waits the way the window's thread waits
// for the unit, drawing its window meanwhile.
//
// A thread never waits for it when it holds it already or waits for it further out (a send made
// from inside its own wait, by what the window's wait draws): that send is refused at once, as
// the send of a thread that cannot send now; waiting would never end.
//
// When the lock comes free, a sender of the operator's window (the interactive thread) that waits
// for it goes first: one frame is in flight at a time, and the operator's request is the next one
// rather than queued behind every background read. The other waiters take it in the order they
// came.

#include "platform/base/Sync.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class SendLock {
public:
    // Takes the lock, waiting as long as it takes; false at once (nothing taken) when the calling
    // thread holds it or waits for it already.
    bool Enter() { return EnterFor(platform::kInfinite); }
    // As Enter, waiting at most `ms` of the platform clock; false when it did not come free.
    bool EnterFor(std::uint32_t ms);
    void Leave();
    // True when the calling thread holds the lock or waits for it.
    bool HeldOrAwaitedHere() const;
    // How many threads wait for it now.
    std::size_t WaitingCount() const;

private:
    struct Waiter {
        std::thread::id thread;
        bool window;
        platform::Event* turn;
    };
    // The lock is let go: hands it to the waiter whose turn it is, or frees it.
    void HandOverLocked();
    void ForgetWaiterLocked();

    mutable std::mutex m_lock;
    bool m_held = false;
    std::thread::id m_owner;
    // In the order they came. The lock goes straight from its holder to the next of them, so a
    // sender that comes later never takes it first, and each waits at most one send of each
    // sender ahead of it.
    std::vector<Waiter> m_waiting;
};

class SendLockHold {
public:
    explicit SendLockHold(SendLock& lock) : m_lock(lock), m_held(lock.Enter()) {}
    ~SendLockHold() {
        if (m_held) {
            m_lock.Leave();
        }
    }
    SendLockHold(const SendLockHold&) = delete;
    SendLockHold& operator=(const SendLockHold&) = delete;
    // False when the calling thread could not take the lock (it holds or awaits it already).
    bool Held() const { return m_held; }

private:
    SendLock& m_lock;
    bool m_held;
};
