#include "src/link/UdpChannel.h"

#include "platform/base/NetInfo.h"
#include "platform/base/Sync.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

#include <cerrno>
#include <cstring>

UdpChannel::UdpChannel() = default;

UdpChannel::~UdpChannel() {
    Close();
}

void UdpChannel::SetReceiveCallback(CallbackFn callback, void* context) {
    std::lock_guard guard(m_lock);
    m_receive = callback;
    m_receiveContext = context;
}

void UdpChannel::SetUnreachableHook(UnreachableHook hook, void* context) {
    std::lock_guard guard(m_lock);
    m_unreachable = hook;
    m_unreachableContext = context;
}

UdpChannel::Counters UdpChannel::GetCounters() const {
    std::lock_guard guard(m_lock);
    return m_counters;
}

bool UdpChannel::Open() {
    m_openStage = 0;
    m_openError = 0;
    if (m_socket.IsOpen()) {
        return false;
    }
    int error = m_socket.Open(m_localPort.load(), platform::kIpv4Any);
    if (error != 0) {
        m_openStage = 1;
        m_openError = error;
        return false;
    }
    if (m_localPort.load() == 0) {
        m_localPort = m_socket.LocalPort();
    }
    if (m_remoteAddress.load() == platform::kIpv4Loopback) {
        m_localAddress = platform::kIpv4Loopback;
    }
    if (m_localAddress.load() == 0) {
        std::uint32_t address = 0;
        const std::string name = platform::HostName().substr(0, 16);
        if (name.empty() || platform::ResolveHostIpv4(name, address) != 0) {
            m_socket.Close();
            return false;
        }
        m_localAddress = address;
    }
    error = m_socket.SetDontRoute(false);
    if (error == 0) {
        error = m_socket.SetBroadcast(true);
    }
    if (error != 0) {
        m_openStage = 2;
        m_openError = error;
        m_socket.Close();
        return false;
    }
    m_stop = false;
    m_running = true;
    if (!m_thread.Start([this](platform::Thread& t) { ReceiveLoop(t); }, "udp-receive")) {
        m_running = false;
        m_socket.Close();
        return false;
    }
    return true;
}

void UdpChannel::StopReceiving() {
    SetReceiveCallback(nullptr, nullptr);
    m_stop = true;
    m_thread.RequestStop();
    m_socket.Wake();
    m_thread.StopAndJoin();
    m_running = false;
}

void UdpChannel::Close() {
    StopReceiving();
    m_socket.Close();
}

void UdpChannel::ReceiveLoop(platform::Thread& thread) {
    while (!m_stop.load() && !thread.StopRequested()) {
        const platform::SocketWait wait = m_socket.WaitReadable(kReceiveWaitMs);
        if (m_stop.load()) {
            break;
        }
        if (wait == platform::SocketWait::Readable) {
            Drain();
        }
    }
    m_running = false;
}

void UdpChannel::Drain() {
    // One byte more than the largest datagram taken, so a longer one shows as cut off.
    static constexpr std::size_t kRoom = kMaxDatagram + 1;
    std::vector<BYTE>& room = m_batchRoom;
    room.resize(kMaxBatch * kRoom);
    platform::ReceivedDatagram batch[kMaxBatch];
    // The waiters that one batch of datagrams answers are woken together: a sender whose
    // acknowledgement and reply came in one batch then wakes once. What a frame's handling left
    // to do after the wakes (the session layer's write of the frame's acknowledgement) is done
    // right after that frame, before the batch's later frames are handled: the unit's next frame
    // waits for that acknowledgement.
    platform::DeferredSets wakes;
    while (!m_stop.load()) {
        for (std::size_t i = 0; i < kMaxBatch; ++i) {
            batch[i] = platform::ReceivedDatagram{room.data() + i * kRoom, kRoom};
        }
        std::size_t taken = 0;
        if (m_socket.ReceiveMany(batch, kMaxBatch, taken) != 0 || taken == 0) {
            return; // nothing more waiting, or an error: both end this round
        }
        for (std::size_t i = 0; i < taken && !m_stop.load(); ++i) {
            Deliver(static_cast<const BYTE*>(batch[i].buffer), batch[i].received,
                    batch[i].fromAddress, batch[i].fromPort);
            if (wakes.HasWork()) {
                wakes.Flush();
            }
        }
        wakes.Flush();
        if (taken < kMaxBatch) {
            return;
        }
    }
}

void UdpChannel::Deliver(const BYTE* datagram, std::size_t received, std::uint32_t fromAddress,
                         WORD fromPort) {
    CallbackFn receive = nullptr;
    void* context = nullptr;
    BYTE* buffer = nullptr;
    {
        std::lock_guard guard(m_lock);
        if (received == 0) {
            ++m_counters.empty;
        } else if (received > kMaxDatagram) {
            ++m_counters.oversize;
        } else if (fromAddress != m_remoteAddress.load() || fromPort != m_remotePort.load()) {
            // Only the unit this channel was opened to is heard: a datagram from any other
            // address or port could otherwise pass for the unit's frames (its answers, pushes
            // and session commands) on any network the host shares.
            ++m_counters.foreign;
        } else if (m_receive != nullptr) {
            buffer = MessageBufferPool::Alloc(0);
            if (buffer == nullptr) {
                ++m_counters.noBuffer;
            } else {
                ++m_counters.delivered;
                receive = m_receive;
                context = m_receiveContext;
            }
        }
    }
    if (buffer != nullptr) {
        // The upper layers run on this thread, outside the lock.
        std::memcpy(buffer, datagram, received);
        receive(context, buffer, static_cast<DWORD>(received));
    }
}

bool UdpChannel::SendTo(BYTE* buffer, DWORD length) {
    if (buffer == nullptr) {
        return false;
    }
    const int error = m_socket.SendTo(buffer, length, m_remoteAddress.load(), m_remotePort.load());
    MessageBufferPool::Release(buffer);
    if (platform::IsUnreachableError(error)) {
        TellUnreachable();
    }
    return error == 0;
}

void UdpChannel::TellUnreachable() {
    UnreachableHook hook = nullptr;
    void* context = nullptr;
    {
        std::lock_guard guard(m_lock);
        hook = m_unreachable;
        context = m_unreachableContext;
    }
    if (hook != nullptr) {
        hook(context);
    }
}
