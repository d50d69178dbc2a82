#include "src/link/RkSocket.h"

#include "platform/base/Clock.h"
#include "src/core/MessageBufferPool.h"

RkSocket::RkSocket() {
    Register(&RkSocket::OfferedSend, this, kOfferSend, 0, 0, 0);
    Register(&RkSocket::OfferedReceive, this, kOfferReceive, 0, 0, 0);
    m_workerRunning = 1;
    if (!m_worker.Start([this](platform::Thread&) { WorkerLoop(); }, "transport")) {
        m_workerRunning = 0;
    }
}

RkSocket::~RkSocket() {
    Shutdown();
}

void RkSocket::Shutdown() {
    if (m_shutDown) {
        return;
    }
    m_shutDown = true;
    if (IsState(kStateConnected)) {
        RunCommand(kCommandClose);
    }
    while (IsWorkerRunning()) {
        if (RunCommand(kCommandStop) == kRunDone) {
            break;
        }
        platform::SleepMs(10);
    }
    m_worker.StopAndJoin();
    Unregister(kAllHandles);
}

void RkSocket::SetState(WORD bits, bool on) {
    if (on) {
        m_state.fetch_or(bits);
    } else {
        m_state.fetch_and(static_cast<WORD>(~bits));
    }
}

int RkSocket::RunCommand(BYTE command) {
    m_result = kResultIdle;
    m_command = command;
    m_commandEvent.Set();
    const std::uint64_t start = platform::CurrentClock().NowMs();
    for (;;) {
        const BYTE result = m_result.load();
        if (result == kResultDone || result == kResultFailed) {
            m_result = kResultIdle;
            return result == kResultDone ? kRunDone : kRunFailed;
        }
        const std::uint64_t elapsed = platform::CurrentClock().NowMs() - start;
        if (elapsed >= kRunTimeoutMs) {
            return kRunTimedOut;
        }
        m_resultEvent.Wait(static_cast<DWORD>(kRunTimeoutMs - elapsed));
    }
}

void RkSocket::WorkerLoop() {
    bool stop = false;
    while (!stop) {
        // Taken and cleared in one step, so a command written meanwhile is never lost.
        const BYTE command = m_command.exchange(kCommandNone);
        BYTE result = kResultIdle;
        switch (command) {
        case kCommandNone:
            break;
        case kCommandOpen:
            result = Open() ? kResultDone : kResultFailed;
            break;
        case kCommandClose:
            result = Close() ? kResultDone : kResultFailed;
            break;
        case kCommandStop:
            result = kResultDone;
            stop = true;
            break;
        default:
            result = kResultFailed;
            break;
        }
        if (result != kResultIdle) {
            m_result = result;
            m_resultEvent.Set();
        }
        if (!stop) {
            // A new command wakes the worker at once; otherwise it looks again after a while.
            m_commandEvent.Wait(kWorkerPollMs);
        }
    }
    m_workerRunning = 0;
}

bool RkSocket::OfferedSend(void* context, BYTE* buffer, DWORD length) {
    auto* transport = static_cast<RkSocket*>(context);
    if (transport == nullptr) {
        MessageBufferPool::Release(buffer);
        return false;
    }
    if (!transport->IsOpen()) {
        MessageBufferPool::Release(buffer);
        return false;
    }
    return transport->Send(buffer, length);
}

bool RkSocket::OfferedReceive(void* context, BYTE* buffer, DWORD length) {
    auto* transport = static_cast<RkSocket*>(context);
    if (transport == nullptr) {
        MessageBufferPool::Release(buffer);
        return false;
    }
    if (!transport->IsOpen()) {
        MessageBufferPool::Release(buffer);
        return false;
    }
    return transport->Invoke(kReceiveUp, 0, 0, 0, buffer, length);
}
