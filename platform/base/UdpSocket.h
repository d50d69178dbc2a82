#pragma once
// A non-blocking IPv4 UDP socket for the target link. A receive thread waits for a datagram with
// WaitReadable, whose time-out runs on the platform clock; another thread ends such a wait at
// once with Wake. Socket calls answer 0 or the system's error number (errno); none throws.
//
// IPv4 addresses are 32-bit values in network byte order, as they travel on the wire and in the
// link's records; ports are in host order.

#include "platform/base/Types.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The address a.b.c.d in network byte order.
constexpr std::uint32_t Ipv4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b) << 8 |
               static_cast<std::uint32_t>(c) << 16 | static_cast<std::uint32_t>(d) << 24;
    } else {
        return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(b) << 16 |
               static_cast<std::uint32_t>(c) << 8 | static_cast<std::uint32_t>(d);
    }
}

inline constexpr std::uint32_t kIpv4Any = 0;
inline constexpr std::uint32_t kIpv4Loopback = Ipv4(127, 0, 0, 1);

// "a.b.c.d".
std::string FormatIpv4(std::uint32_t address);
// Reads exactly four decimal numbers of 0 to 255 separated by dots; false for anything else.
bool ParseIpv4(std::string_view text, std::uint32_t& address);

// Looks up a host name (or a dotted address) and answers its first IPv4 address.
// kErrorSuccess, kErrorFileNotFound when the name does not resolve, kErrorInvalidParameter for
// an empty name.
DWORD ResolveHostIpv4(const std::string& name, std::uint32_t& address);

// True for the errors of a send whose destination cannot be reached.
bool IsUnreachableError(int error);

enum class SocketWait { Readable, Timeout, Woken, Error };

// One datagram of a batch to send.
struct SentDatagram {
    const void* data = nullptr;
    std::size_t size = 0;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
};

// One datagram of a batch: where it goes, and what arrived.
struct ReceivedDatagram {
    void* buffer = nullptr;
    std::size_t capacity = 0;
    // The datagram's full length: more than `capacity` when it was cut off.
    std::size_t received = 0;
    std::uint32_t fromAddress = 0;
    std::uint16_t fromPort = 0;
};

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Creates the socket and binds it to `localAddress`:`localPort`; port 0 lets the system
    // choose a free one (LocalPort tells which).
    int Open(std::uint16_t localPort, std::uint32_t localAddress = kIpv4Any);
    // Only once no other thread waits on the socket.
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // The bound address and port (0 when not open).
    std::uint32_t LocalAddress() const;
    std::uint16_t LocalPort() const;

    int SetBroadcast(bool on);
    int SetDontRoute(bool on);

    // Sends one datagram; 0 only when every byte went.
    int SendTo(const void* data, std::size_t size, std::uint32_t address, std::uint16_t port);
    // Takes one waiting datagram without blocking: EAGAIN when none waits. `received` is the
    // datagram's full length, which is more than `capacity` when the datagram was cut off.
    int ReceiveFrom(void* buffer, std::size_t capacity, std::size_t& received,
                    std::uint32_t& fromAddress, std::uint16_t& fromPort);

    // Sends `count` datagrams in one call (at most 64), each to its own address and port; `sent`
    // tells how many went whole. 0 when all did, else the error of the first that did not.
    int SendMany(const SentDatagram* datagrams, std::size_t count, std::size_t& sent);
    // Takes up to `count` waiting datagrams in one call without blocking, into the buffers the
    // entries name; `taken` tells how many. EAGAIN (and none taken) when none waits.
    int ReceiveMany(ReceivedDatagram* datagrams, std::size_t count, std::size_t& taken);
    // Waits until a datagram (or an error) is waiting, `timeoutMs` of the platform clock pass
    // (kInfinite waits for ever), or Wake is called. Wakes made before the wait end it at once;
    // several Wakes not yet seen by a wait count as one.
    SocketWait WaitReadable(std::uint32_t timeoutMs);
    // Ends a current or the next WaitReadable; callable from any thread.
    void Wake();

private:
    int m_fd = -1;
    int m_wakeFd = -1;
};

} // namespace platform
