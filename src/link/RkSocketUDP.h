#pragma once
// The UDP transport: one frame per datagram through a UdpChannel. For the dial-up connection type
// it also opens and closes the dial-up connection through the platform's dial-up library, which
// this host does not have.

#include "platform/base/Unavailable.h"
#include "src/link/RkSocket.h"
#include "src/link/UdpChannel.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>

class RkSocketUDP : public RkSocket {
public:
    RkSocketUDP();
    ~RkSocketUDP() override;

    bool Send(BYTE* buffer, DWORD length) override;
    BYTE GetKind() const override { return kKindUdp; }
    DWORD GetRouteKey() const override;
    bool Open() override;
    bool Close() override;

    // IPv4 address in network byte order, port in host order; ignored without a channel.
    void SetRemoteAddress(std::uint32_t address);
    void SetRemotePort(WORD port);
    // Valid after a successful open; 0 without a channel.
    std::uint32_t GetLocalAddress() const;
    WORD GetLocalPort() const;

    // The channel, for its counters (null when there is none).
    const UdpChannel* Channel() const;

    static void OnHostUnreachable(void* transport);

    // Set by the connection.
    BYTE m_dialUpMode = 0;
    const std::string* m_dialUpEntry = nullptr;

private:
    // Senders on their own threads use the channel while the worker may close it: the lock keeps
    // the channel alive for a send under way. Close takes the channel out under the lock and
    // closes it outside, since the receive thread it joins may itself be sending an ack.
    // Shared by concurrent sends (the socket sends each datagram whole); taken alone by what
    // opens, closes or changes the channel.
    mutable std::shared_mutex m_channelLock;
    std::unique_ptr<UdpChannel> m_channel;
    DWORD m_routeKey;
    bool m_firstUse = true;
    bool m_libraryLoaded = false;
    std::unique_ptr<platform::DialUpLibrary> m_library;
    DWORD m_dialUpHandle = 0;
};
