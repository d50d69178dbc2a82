/*
 * Sends and receives IPv4 datagrams over one non-blocking socket, paired with an eventfd that lets
 * another thread end a wait. Open creates both descriptors or neither, and the other socket calls
 * answer EBADF, 0 or SocketWait::Error while m_fd is negative. A receiving thread loops over
 * WaitReadable and then takes what arrived with ReceiveFrom or ReceiveMany, where EAGAIN means the
 * queue is empty. Addresses pass through in network byte order, while ports are converted where a
 * sockaddr_in is filled or read. No lock guards the two descriptors, so Open and Close must not
 * overlap with other calls.
 */
#include "platform/base/UdpSocket.h"

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Ipv4Text.h"
#include "platform/base/Sync.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace udp_socket {

// Copies the address as it stands, since it is already in network order, and swaps just the port:
// 0x1234 is stored as the bytes 12 34.
sockaddr_in MakeAddress(std::uint32_t address, std::uint16_t port) {
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = address;
    sa.sin_port = htons(port);
    return sa;
}

int SetFlag(int fd, int option, bool on) {
    const int value = on ? 1 : 0;
    // errno is read straight after the failing call, before anything else can overwrite it.
    return ::setsockopt(fd, SOL_SOCKET, option, &value, sizeof value) == 0 ? 0 : errno;
}

// Milliseconds to pass to poll for a real wait, rounded up so a short wait is not a busy loop.
int PollMs(std::chrono::nanoseconds real) {
    // A wait of 1.2 ms becomes 2 and one of 1 ns becomes 1. Truncation would give 1 and 0, and
    // poll with 0 returns at once, so the caller's loop would spin until the deadline.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(real).count();
    if (ms <= 0) {
        return 1;
    }
    // Capping is harmless because WaitReadable compares the clock with its deadline after poll
    // returns and polls again if time is left.
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

} // namespace udp_socket

std::string FormatIpv4(std::uint32_t address) {
    // Network order means the first number is the first byte in memory, so reading bytes instead
    // of shifting gives the same text on little-endian and big-endian hosts.
    const auto* b = reinterpret_cast<const unsigned char*>(&address);
    return std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." +
           std::to_string(b[3]);
}

bool ParseIpv4(std::string_view text, std::uint32_t& address) {
    const Ipv4Numbers read = ReadIpv4Numbers(text, Ipv4Form::kPlain);
    if (!read.IsAddress()) {
        return false;
    }
    const auto& n = read.number;
    // Written only after the text has passed the check, so a failed parse leaves the caller's
    // address as it was.
    address = Ipv4(static_cast<std::uint8_t>(n[0]), static_cast<std::uint8_t>(n[1]),
                   static_cast<std::uint8_t>(n[2]), static_cast<std::uint8_t>(n[3]));
    return true;
}

DWORD ResolveHostIpv4(const std::string& name, std::uint32_t& address) {
    if (name.empty()) {
        return kErrorInvalidParameter;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        return kErrorFileNotFound;
    }
    DWORD status = kErrorFileNotFound;
    // Takes the first usable IPv4 entry. The loop breaks rather than returns so that the list is
    // freed on both outcomes; without a match `address` stays untouched.
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addr != nullptr &&
            entry->ai_addrlen >= sizeof(sockaddr_in)) {
            address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
            status = kErrorSuccess;
            break;
        }
    }
    ::freeaddrinfo(found);
    return status;
}

bool IsUnreachableError(int error) {
    // Just these two errors count; a refused connection or a full send buffer, for example,
    // answers false.
    return error == EHOSTUNREACH || error == ENETUNREACH;
}

UdpSocket::~UdpSocket() {
    Close();
}

int UdpSocket::Open(std::uint16_t localPort, std::uint32_t localAddress) {
    // A second Open leaves the existing socket and its binding alone; Close must come first.
    if (IsOpen()) {
        return EISCONN;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return errno;
    }
    const sockaddr_in local = udp_socket::MakeAddress(localAddress, localPort);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // Saved before close, which may itself change errno.
        const int error = errno;
        ::close(fd);
        return error;
    }
    const int wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    // The members are set only once every step has succeeded, so a failed Open leaves the object
    // closed and ready for another try.
    m_fd = fd;
    m_wakeFd = wakeFd;
    return 0;
}

void UdpSocket::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        // The -1 makes IsOpen false and a repeated Close, including the destructor's, do nothing.
        // It also allows a new Open.
        m_fd = -1;
    }
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
}

// A socket bound to kIpv4Any also reports 0, so 0 here does not prove that the socket is closed;
// IsOpen does.
std::uint32_t UdpSocket::LocalAddress() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    return local.sin_addr.s_addr;
}

std::uint16_t UdpSocket::LocalPort() const {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        return 0;
    }
    // Asks the system rather than remembering Open's argument, so a port chosen by the system for
    // port 0 is reported too.
    return ntohs(local.sin_port);
}

int UdpSocket::SetBroadcast(bool on) {
    return m_fd < 0 ? EBADF : udp_socket::SetFlag(m_fd, SO_BROADCAST, on);
}

int UdpSocket::SetDontRoute(bool on) {
    return m_fd < 0 ? EBADF : udp_socket::SetFlag(m_fd, SO_DONTROUTE, on);
}

int UdpSocket::SendTo(const void* data, std::size_t size, std::uint32_t address,
                      std::uint16_t port) {
    if (m_fd < 0) {
        return EBADF;
    }
    // Null with size 0 is allowed and sends an empty datagram.
    if (data == nullptr && size != 0) {
        return EINVAL;
    }
    const sockaddr_in remote = udp_socket::MakeAddress(address, port);
    for (;;) {
        const ssize_t sent = ::sendto(m_fd, data, size, MSG_NOSIGNAL,
                                      reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
        if (sent < 0) {
            if (errno == EINTR) {
                continue;
            }
            // The socket is non-blocking, so a full send buffer comes back as EAGAIN instead of a
            // wait.
            return errno;
        }
        return static_cast<std::size_t>(sent) == size ? 0 : EMSGSIZE;
    }
}

int UdpSocket::ReceiveFrom(void* buffer, std::size_t capacity, std::size_t& received,
                           std::uint32_t& fromAddress, std::uint16_t& fromPort) {
    if (m_fd < 0) {
        return EBADF;
    }
    if (buffer == nullptr && capacity != 0) {
        return EINVAL;
    }
    sockaddr_in from{};
    socklen_t length = sizeof from;
    for (;;) {
        // MSG_TRUNC makes the call answer the datagram's full length even when it was cut off.
        const ssize_t got = ::recvfrom(m_fd, buffer, capacity, MSG_TRUNC,
                                       reinterpret_cast<sockaddr*>(&from), &length);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // The outputs are written only on success. A 1500-byte datagram read into 512 bytes gives
        // 1500 here with 512 bytes in the buffer, so limit `received` to `capacity` before using
        // it as a length. 0 is a valid empty datagram.
        received = static_cast<std::size_t>(got);
        fromAddress = from.sin_addr.s_addr;
        fromPort = ntohs(from.sin_port);
        return 0;
    }
}

int UdpSocket::SendMany(const SentDatagram* datagrams, std::size_t count, std::size_t& sent) {
    sent = 0;
    if (m_fd < 0) {
        return EBADF;
    }
    // The arrays below live on the stack with this size, so larger batches are refused rather than
    // split.
    constexpr std::size_t kMost = 64;
    if ((datagrams == nullptr && count != 0) || count > kMost) {
        return EINVAL;
    }
    mmsghdr headers[kMost] = {};
    iovec parts[kMost] = {};
    sockaddr_in to[kMost] = {};
    // Every entry is checked before the first send, so EINVAL means that nothing went out. The
    // headers point into `parts` and `to`, which must outlive the send loop.
    for (std::size_t i = 0; i < count; ++i) {
        if (datagrams[i].data == nullptr && datagrams[i].size != 0) {
            return EINVAL;
        }
        to[i] = udp_socket::MakeAddress(datagrams[i].address, datagrams[i].port);
        parts[i].iov_base = const_cast<void*>(datagrams[i].data);
        parts[i].iov_len = datagrams[i].size;
        headers[i].msg_hdr.msg_iov = &parts[i];
        headers[i].msg_hdr.msg_iovlen = 1;
        headers[i].msg_hdr.msg_name = &to[i];
        headers[i].msg_hdr.msg_namelen = sizeof to[i];
    }
    // sendmmsg may take fewer than asked. With 5 datagrams and a first call that takes 3, `sent`
    // becomes 3 and the next call starts at headers[3] with 2 left. A count of 0 skips the loop
    // and succeeds.
    while (sent < count) {
        const int done =
            ::sendmmsg(m_fd, headers + sent, static_cast<unsigned>(count - sent), MSG_NOSIGNAL);
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        for (int i = 0; i < done; ++i, ++sent) {
            // Returning before the increment keeps `sent` at the index of the datagram that went
            // short.
            if (headers[sent].msg_len != datagrams[sent].size) {
                return EMSGSIZE;
            }
        }
    }
    return 0;
}

int UdpSocket::ReceiveMany(ReceivedDatagram* datagrams, std::size_t count, std::size_t& taken) {
    taken = 0;
    if (m_fd < 0) {
        return EBADF;
    }
    constexpr std::size_t kMost = 64;
    // Unlike SendMany, a count of 0 is an error here.
    if (datagrams == nullptr || count == 0 || count > kMost) {
        return EINVAL;
    }
    mmsghdr headers[kMost] = {};
    iovec parts[kMost] = {};
    sockaddr_in from[kMost] = {};
    for (std::size_t i = 0; i < count; ++i) {
        if (datagrams[i].buffer == nullptr && datagrams[i].capacity != 0) {
            return EINVAL;
        }
        parts[i].iov_base = datagrams[i].buffer;
        parts[i].iov_len = datagrams[i].capacity;
        headers[i].msg_hdr.msg_iov = &parts[i];
        headers[i].msg_hdr.msg_iovlen = 1;
        headers[i].msg_hdr.msg_name = &from[i];
        headers[i].msg_hdr.msg_namelen = sizeof from[i];
    }
    for (;;) {
        // MSG_TRUNC makes each length the datagram's full length even when it was cut off.
        const int got = ::recvmmsg(m_fd, headers, static_cast<unsigned>(count),
                                   MSG_TRUNC | MSG_DONTWAIT, nullptr);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // Just the first `got` entries are filled in; the later ones keep their old values, so
        // read no further than `taken`.
        for (int i = 0; i < got; ++i) {
            datagrams[i].received = headers[i].msg_len;
            datagrams[i].fromAddress = from[i].sin_addr.s_addr;
            datagrams[i].fromPort = ntohs(from[i].sin_port);
        }
        taken = static_cast<std::size_t>(got);
        return 0;
    }
}

SocketWait UdpSocket::WaitReadable(std::uint32_t timeoutMs) {
    if (m_fd < 0) {
        return SocketWait::Error;
    }
    Clock& clock = CurrentClock();
    const bool infinite = timeoutMs == kInfinite;
    // Held in an optional so that it exists for a finite wait alone and ends on whichever return
    // is taken.
    std::optional<TimedWait> waiting;
    if (!infinite) {
        waiting.emplace(clock);
    }
    const std::uint64_t deadline = infinite ? 0 : clock.NowMs() + timeoutMs;
    for (;;) {
        int pollMs = -1;
        if (!infinite) {
            const std::uint64_t now = clock.NowMs();
            // Recomputed on each pass, so interruptions and early returns of poll do not lengthen
            // the wait. A time-out of 0 gives 0 here: one look at the descriptors without
            // blocking.
            pollMs = now >= deadline ? 0 : udp_socket::PollMs(clock.RealWaitFor(deadline - now));
        }
        pollfd fds[2] = {{m_wakeFd, POLLIN, 0}, {m_fd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, pollMs);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SocketWait::Error;
        }
        // A stop request goes before waiting data.
        if ((fds[0].revents & POLLIN) != 0) {
            std::uint64_t count = 0;
            // Reading resets the eventfd counter to 0, which is why three Wakes before a wait end
            // one wait, not three. EAGAIN means the count was already taken, and the wait still
            // ends as Woken.
            if (::read(m_wakeFd, &count, sizeof count) < 0 && errno != EAGAIN) {
                return SocketWait::Error;
            }
            return SocketWait::Woken;
        }
        // A pending socket error counts as readable, so the caller's next receive call picks it up
        // as an error number.
        if ((fds[1].revents & (POLLIN | POLLERR)) != 0) {
            return SocketWait::Readable;
        }
        if ((fds[1].revents & POLLNVAL) != 0 || (fds[0].revents & POLLNVAL) != 0) {
            return SocketWait::Error;
        }
        // The platform clock decides the time-out, not poll's return value. Since this comes after
        // the event checks, a datagram found on the last poll still wins.
        if (!infinite && clock.NowMs() >= deadline) {
            return SocketWait::Timeout;
        }
    }
}

void UdpSocket::Wake() {
    if (m_wakeFd < 0) {
        return;
    }
    // An eventfd takes writes of exactly eight bytes, hence the 64-bit type.
    const std::uint64_t one = 1;
    // The counter only fails to grow when it is already huge; a wake is pending either way.
    [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
}

} // namespace platform
