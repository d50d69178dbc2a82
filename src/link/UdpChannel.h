#pragma once
// A non-blocking UDP socket with its own receive thread: every datagram from the connected
// target is copied into a message buffer and handed to the receive callback on that thread.
// Datagrams from any other address or port are dropped and counted.

#include "platform/base/Thread.h"
#include "platform/base/Types.h"
#include "platform/base/UdpSocket.h"
#include "src/core/CCallback.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class UdpChannel {
public:
    // The host takes datagrams of at most this size.
    static constexpr std::size_t kMaxDatagram = 1520;
    // The receive thread looks at its stop request at least this often.
    static constexpr DWORD kReceiveWaitMs = 100;
    // Datagrams read in one call; the waiters a batch answers are woken together after it.
    static constexpr std::size_t kMaxBatch = 16;

    using UnreachableHook = void (*)(void* context);

    struct Counters {
        DWORD delivered = 0;
        DWORD foreign = 0;  // from another address or port
        DWORD oversize = 0; // longer than kMaxDatagram
        DWORD noBuffer = 0; // the pool was empty
        DWORD empty = 0;    // zero bytes
    };

    UdpChannel();
    ~UdpChannel();
    UdpChannel(const UdpChannel&) = delete;
    UdpChannel& operator=(const UdpChannel&) = delete;

    // Creates the socket, binds it, and starts the receive thread; true on success.
    bool Open();
    // Stops and joins the receive thread; the socket stays open for sends.
    void StopReceiving();
    // Stops and joins the receive thread, then closes the socket.
    void Close();
    // One datagram to the remote address and port, written at once; the buffer goes back to
    // the pool in every case. True only when every byte went.
    bool SendTo(BYTE* buffer, DWORD length);

    void SetReceiveCallback(CallbackFn callback, void* context);
    void SetUnreachableHook(UnreachableHook hook, void* context);

    // Addresses are IPv4 in network byte order, ports in host order.
    void SetRemoteAddress(std::uint32_t address) { m_remoteAddress = address; }
    void SetRemotePort(WORD port) { m_remotePort = port; }
    void SetLocalPort(WORD port) { m_localPort = port; }
    std::uint32_t GetRemoteAddress() const { return m_remoteAddress; }
    WORD GetRemotePort() const { return m_remotePort; }
    std::uint32_t GetLocalAddress() const { return m_localAddress; }
    WORD GetLocalPort() const { return m_localPort; }
    bool IsReceiving() const { return m_running.load(); }

    // Where opening failed (1 creating the socket, 2 configuring it) and the system's error.
    BYTE GetOpenStage() const { return m_openStage; }
    int GetOpenError() const { return m_openError; }
    Counters GetCounters() const;

private:
    void ReceiveLoop(platform::Thread& thread);
    // Reads every waiting datagram, a batch at a time.
    void Drain();
    // Hands one datagram up, when it is from the target and fits.
    void Deliver(const BYTE* datagram, std::size_t received, std::uint32_t fromAddress,
                 WORD fromPort);
    // Calls the unreachable hook, when one is set.
    void TellUnreachable();

    platform::UdpSocket m_socket;
    platform::Thread m_thread;
    // The receive thread's room for a batch of datagrams.
    std::vector<BYTE> m_batchRoom;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stop{false};

    // Guards the callbacks and counters: the receive thread reads what the owner sets.
    mutable std::mutex m_lock;
    CallbackFn m_receive = nullptr;
    void* m_receiveContext = nullptr;
    UnreachableHook m_unreachable = nullptr;
    void* m_unreachableContext = nullptr;
    Counters m_counters;

    std::atomic<std::uint32_t> m_localAddress{0};
    std::atomic<std::uint32_t> m_remoteAddress{0};
    std::atomic<WORD> m_localPort{0};
    std::atomic<WORD> m_remotePort{0};
    BYTE m_openStage = 0;
    int m_openError = 0;
};
