#pragma once
// The base of every transport: its two offered entries, gated by the open flag the connection
// sets, and a worker thread that runs the transport's open and close while the caller waits.

#include "platform/base/Sync.h"
#include "platform/base/Thread.h"
#include "src/core/CCallback.h"
#include "src/link/CBaseNetStack.h"

#include <atomic>

class RkSocket : public CCallback, public CBaseNetStack {
public:
    // Commands for the worker.
    static constexpr BYTE kCommandNone = 0;
    static constexpr BYTE kCommandOpen = 1;
    static constexpr BYTE kCommandClose = 2;
    static constexpr BYTE kCommandStop = 3;
    // Worker answers.
    static constexpr BYTE kResultIdle = 0;
    static constexpr BYTE kResultDone = 2;
    static constexpr BYTE kResultFailed = 3;
    // RunCommand answers.
    static constexpr int kRunDone = 0;
    static constexpr int kRunFailed = 1;
    static constexpr int kRunTimedOut = 2;
    static constexpr DWORD kRunTimeoutMs = 60000;
    static constexpr DWORD kWorkerPollMs = 100;

    static constexpr WORD kStateConnected = 0x0001;

    // Kinds answered by GetKind.
    static constexpr BYTE kKindParallel = 1;
    static constexpr BYTE kKindDevice = 2;
    static constexpr BYTE kKindUdp = 3;

    RkSocket();
    ~RkSocket() override;

    virtual bool Send(BYTE* buffer, DWORD length) = 0;
    virtual BYTE GetKind() const = 0;
    virtual DWORD GetRouteKey() const = 0;
    virtual bool Open() = 0;
    virtual bool Close() = 0;

    int RunCommand(BYTE command);
    bool IsState(WORD bits) const { return (m_state.load() & bits) == bits; }
    void SetState(WORD bits, bool on);

    // Set by the connection once RunCommand(open) answered done; gates both offered entries.
    void SetOpen(bool open) { m_open = open ? 1 : 0; }
    bool IsOpen() const { return m_open.load() == 1; }
    bool IsWorkerRunning() const { return m_workerRunning.load() != 0; }

    static bool OfferedSend(void* transport, BYTE* buffer, DWORD length);
    static bool OfferedReceive(void* transport, BYTE* buffer, DWORD length);

protected:
    // Closes a connected transport and ends the worker; a derived transport calls it from its
    // destructor, while its Open and Close can still run.
    void Shutdown();

private:
    void WorkerLoop();

    std::atomic<BYTE> m_command{kCommandNone};
    std::atomic<BYTE> m_result{kResultIdle};
    std::atomic<BYTE> m_workerRunning{0};
    std::atomic<BYTE> m_open{0};
    std::atomic<WORD> m_state{0};
    platform::Event m_commandEvent{false, false};
    platform::Event m_resultEvent{false, false};
    platform::Thread m_worker;
    bool m_shutDown = false;
};
