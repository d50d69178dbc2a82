#pragma once
// A worker thread that is told to stop by an event and is always joined, never killed.

#include "platform/base/Sync.h"

#include <functional>
#include <string>
#include <thread>

namespace platform {

class Thread {
public:
    // The body receives the thread, so it can test StopRequested() or wait on StopEvent().
    using Body = std::function<void(Thread&)>;

    Thread() = default;
    ~Thread(); // requests a stop and joins
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts the body; false when the thread is already running.
    bool Start(Body body, std::string name = {});
    void RequestStop() { m_stop.Set(); }
    bool StopRequested() const { return m_stop.IsSet(); }
    Event& StopEvent() { return m_stop; }
    // Waits until the body has returned; true when it had (or never ran).
    bool Join(std::uint32_t timeoutMs = kInfinite);
    void StopAndJoin();
    bool IsRunning() const { return m_thread.joinable() && !m_finished.IsSet(); }
    bool IsCurrent() const { return m_thread.get_id() == std::this_thread::get_id(); }

private:
    std::thread m_thread;
    Event m_stop{true, false};
    Event m_finished{true, false};
};

} // namespace platform
