#include "src/link/RkSocketUDP.h"

#include "platform/base/Errors.h"
#include "src/core/MessageBufferPool.h"
#include "src/core/Trace.h"

#include <atomic>

namespace rk_socket_udp {

// Route keys name a transport in the opcode manager's routes; each transport gets its own.
DWORD NextRouteKey() {
    static std::atomic<DWORD> next{0x00010000u};
    DWORD key = next.fetch_add(1);
    return key != 0 ? key : next.fetch_add(1);
}

} // namespace rk_socket_udp

RkSocketUDP::RkSocketUDP()
    : m_channel(std::make_unique<UdpChannel>()), m_routeKey(rk_socket_udp::NextRouteKey()) {}

RkSocketUDP::~RkSocketUDP() {
    Shutdown();
}

DWORD RkSocketUDP::GetRouteKey() const {
    return m_routeKey;
}

const UdpChannel* RkSocketUDP::Channel() const {
    std::lock_guard guard(m_channelLock);
    return m_channel.get();
}

void RkSocketUDP::SetRemoteAddress(std::uint32_t address) {
    std::lock_guard guard(m_channelLock);
    if (m_channel) {
        m_channel->SetRemoteAddress(address);
    }
}

void RkSocketUDP::SetRemotePort(WORD port) {
    std::lock_guard guard(m_channelLock);
    if (m_channel) {
        m_channel->SetRemotePort(port);
    }
}

std::uint32_t RkSocketUDP::GetLocalAddress() const {
    std::lock_guard guard(m_channelLock);
    return m_channel ? m_channel->GetLocalAddress() : 0;
}

WORD RkSocketUDP::GetLocalPort() const {
    std::lock_guard guard(m_channelLock);
    return m_channel ? m_channel->GetLocalPort() : 0;
}

bool RkSocketUDP::Open() {
    if (m_dialUpMode != 0 && m_dialUpEntry == nullptr) {
        return false;
    }
    // The dial-up handle is also read by a failing send's redial, under the same lock.
    std::lock_guard guard(m_channelLock);
    if (m_dialUpMode != 0) {
        if (m_firstUse) {
            m_firstUse = false;
            const DWORD status = platform::LoadDialUpLibrary(m_library);
            m_libraryLoaded = status == 0 && m_library != nullptr;
            if (!m_libraryLoaded) {
                TraceMsg("RkSocketUDP: dial-up library: %s", platform::ErrorText(status));
            }
        }
        if (!m_libraryLoaded) {
            return false;
        }
        m_library->OpenSLIPConnectionDllAPI(*m_dialUpEntry, &m_dialUpHandle);
    }
    if (!m_channel) {
        return false;
    }
    if (!m_channel->Open()) {
        m_channel.reset();
        return false;
    }
    m_channel->SetReceiveCallback(&RkSocket::OfferedReceive, this);
    m_channel->SetUnreachableHook(&RkSocketUDP::OnHostUnreachable, this);
    SetState(kStateConnected, true);
    return true;
}

bool RkSocketUDP::Close() {
    if (!IsState(kStateConnected)) {
        return true;
    }
    UdpChannel* receiving = nullptr;
    {
        std::shared_lock guard(m_channelLock);
        receiving = m_channel.get();
    }
    if (receiving != nullptr) {
        // Its receive thread ends first, while sends still reach the channel: what that thread's
        // last batch still owed the unit (the acknowledgements of its frames) is written.
        receiving->StopReceiving();
    }
    std::unique_ptr<UdpChannel> channel;
    {
        std::lock_guard guard(m_channelLock);
        if (m_dialUpHandle != 0 && m_libraryLoaded) {
            m_library->CloseSLIPConnectionDllAPI(&m_dialUpHandle, 0);
        }
        channel = std::move(m_channel);
    }
    if (channel) {
        channel->Close();
    }
    SetState(kStateConnected, false);
    return true;
}

void RkSocketUDP::OnHostUnreachable(void* context) {
    auto* transport = static_cast<RkSocketUDP*>(context);
    if (transport != nullptr && transport->m_libraryLoaded && transport->m_dialUpHandle != 0) {
        transport->m_library->SLIPConnectDllAPI(&transport->m_dialUpHandle);
    }
}

bool RkSocketUDP::Send(BYTE* buffer, DWORD length) {
    std::shared_lock guard(m_channelLock);
    if (!m_channel) {
        // The buffer was handed down with the frame; it goes back to the pool here.
        MessageBufferPool::Release(buffer);
        return false;
    }
    return m_channel->SendTo(buffer, length);
}
