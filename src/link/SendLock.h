#pragma once
// A lock whose waiters wait on a platform event, as every other wait of the link does: a sender
// on the window's thread that waits for another's send waits the way the window's thread waits
// for the unit, drawing its window meanwhile.
//
// A thread never waits for it when it holds it already or waits for it further out (a send made
// from inside its own wait, by what the window's wait draws): that send is refused at once, as
// the send of a thread that cannot send now; waiting would never end.
//
// A sender takes a free lock at once, so a sender that runs does not wait for one that first has
// to be woken. The order still holds where it matters: the lock goes straight from its holder to
// the waiter whose turn it is (a sender of the operator's window first, the others in the order
// they came) once that waiter has waited kHandOverAfterMs or was woken to a free lock that another
// sender took first. So no sender waits behind a long send (a frame's resend) and then loses its
// turn, and none is passed over more than once.

#include "platform/base/Sync.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class SendLock {
public:
    // How long (platform clock) a waiter waits before the lock is handed straight to it.
    static constexpr std::uint64_t kHandOverAfterMs = 2;

    SendLock() = default;
    SendLock(const SendLock&) = delete;
    SendLock& operator=(const SendLock&) = delete;

    // Takes the lock, waiting as long as it takes; false at once (nothing taken) when the calling
    // thread holds it or waits for it already.
    bool Enter() { return EnterFor(platform::kInfinite); }
    // As Enter, waiting at most `ms` of the platform clock; false when it did not come free.
    bool EnterFor(std::uint32_t ms);
    void Leave();
    // True when the calling thread holds the lock or waits for it. Takes no lock.
    bool HeldOrAwaitedHere() const;
    // How many threads wait for it now.
    std::size_t WaitingCount() const;

private:
    struct Waiter {
        std::thread::id thread;
        bool window;
        std::uint64_t sinceMs;
        // Woken to a free lock and not yet looked: a holder that lets go meanwhile took it first.
        bool woken;
        // Woken to a free lock that another sender had taken when it looked.
        bool passedOver;
        platform::Event* turn;
    };
    using Waiters = std::vector<Waiter>;
    // The waiter whose turn it is: the window's first, else the one that came first.
    Waiters::iterator NextLocked();
    Waiters::iterator FindLocked(std::thread::id thread);

    mutable std::mutex m_lock;
    bool m_held = false;
    std::thread::id m_owner;
    // In the order they came.
    Waiters m_waiting;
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
