/*
 * Runs one body at a time on a thread; an event set after the body returns lets Join wait with a
 * time limit, which std::thread cannot.
 */
#include "platform/base/Thread.h"

#include <pthread.h>

namespace platform {

Thread::~Thread() {
    StopAndJoin();
}

bool Thread::Start(Body body, std::string name) {
    if (m_thread.joinable()) {
        if (!m_finished.IsSet()) {
            return false;
        }
        // The last body has returned, but assigning over a still joinable std::thread would end
        // the program.
        m_thread.join();
    }
    m_stop.Reset();
    m_finished.Reset();
    m_thread = std::thread([this, body = std::move(body), name = std::move(name)] {
        if (!name.empty()) {
            // Linux refuses names over 15 bytes, so longer ones are cut.
            pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        }
        body(*this);
        m_finished.Set();
    });
    return true;
}

bool Thread::Join(std::uint32_t timeoutMs) {
    if (!m_thread.joinable()) {
        return true;
    }
    if (IsCurrent()) {
        return false;
    }
    if (m_finished.Wait(timeoutMs) != WaitResult::Signaled) {
        return false;
    }
    // The body has returned, so this wait past the timeout is short.
    m_thread.join();
    return true;
}

void Thread::StopAndJoin() {
    RequestStop();
    if (!m_thread.joinable()) {
        return;
    }
    if (IsCurrent()) {
        // A body may not wait for itself; the owner must outlive it.
        m_thread.detach();
        return;
    }
    m_thread.join();
}

} // namespace platform
