/*
 * Sends real datagrams between sockets on loopback and checks what comes back: payload, full
 * length, sender and order, singly and in batches. The send and receive calls answer 0 or an errno
 * value and hand their results back through reference arguments. The system picks the ports, so a
 * test asks the receiver for its LocalPort before sending to it. Receiving does not block, so
 * WaitReadable comes first; it also reports a time-out, measured on the installed clock, and a
 * wake from another thread.
 */
#include "platform/base/UdpSocket.h"

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Sync.h"
#include "tests/support/ManualTime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace udp_socket_test {

using namespace platform;

// Two sockets on loopback with ephemeral ports.
struct Pair {
    UdpSocket a;
    UdpSocket b;
    // Port 0 lets the system choose a free port. The checks are EXPECT because gtest's ASSERT
    // macros return from the function and cannot be used in a constructor.
    Pair() {
        EXPECT_EQ(a.Open(0, kIpv4Loopback), 0);
        EXPECT_EQ(b.Open(0, kIpv4Loopback), 0);
    }
};

TEST(Ipv4, ParseAndFormat) {
    std::uint32_t address = 0;
    ASSERT_TRUE(ParseIpv4("192.168.1.20", address));
    // The address is kept in network byte order: the first octet lies lowest in memory whatever
    // the host's endianness, so 192 is byte 0 and 20 is byte 3.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
    EXPECT_EQ(bytes[0], 192);
    EXPECT_EQ(bytes[3], 20);
    EXPECT_EQ(address, Ipv4(192, 168, 1, 20));
    EXPECT_EQ(FormatIpv4(address), "192.168.1.20");
    EXPECT_EQ(FormatIpv4(kIpv4Loopback), "127.0.0.1");
    for (const char* bad : {"", "1.2.3", "1.2.3.4.5", "256.1.1.1", "1..2.3", "1.2.3.4 ", "a.b.c.d",
                            "1.2.3.0004", "-1.2.3.4"}) {
        // 77 is a marker: a refused text must leave the caller's address as it was.
        address = 77;
        EXPECT_FALSE(ParseIpv4(bad, address)) << bad;
        EXPECT_EQ(address, 77u) << bad;
    }
}

TEST(Ipv4, ResolvesLocalNames) {
    std::uint32_t address = 0;
    EXPECT_EQ(ResolveHostIpv4("127.0.0.1", address), kErrorSuccess);
    EXPECT_EQ(address, kIpv4Loopback);
    address = 0;
    EXPECT_EQ(ResolveHostIpv4("localhost", address), kErrorSuccess);
    // Any 127.x.x.x address will do for localhost. Searching backwards from position 0 can match
    // only at the very start, so this is a prefix test.
    EXPECT_EQ(FormatIpv4(address).rfind("127.", 0), 0u);
    EXPECT_EQ(ResolveHostIpv4("", address), kErrorInvalidParameter);
}

TEST(UdpSocket, EphemeralBindAndExchange) {
    Pair p;
    ASSERT_TRUE(p.a.IsOpen());
    EXPECT_NE(p.a.LocalPort(), 0);
    EXPECT_NE(p.a.LocalPort(), p.b.LocalPort());
    EXPECT_EQ(p.a.LocalAddress(), kIpv4Loopback);
    EXPECT_EQ(p.a.SetBroadcast(true), 0);
    EXPECT_EQ(p.a.SetDontRoute(false), 0);

    const char message[] = "frame";
    ASSERT_EQ(p.a.SendTo(message, sizeof message, kIpv4Loopback, p.b.LocalPort()), 0);
    ASSERT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Readable);
    char buffer[64] = {};
    std::size_t received = 0;
    std::uint32_t from = 0;
    std::uint16_t fromPort = 0;
    ASSERT_EQ(p.b.ReceiveFrom(buffer, sizeof buffer, received, from, fromPort), 0);
    // The array's size counts its closing zero, so six bytes travel and the buffer can be compared
    // as a C string.
    EXPECT_EQ(received, sizeof message);
    EXPECT_STREQ(buffer, "frame");
    EXPECT_EQ(from, kIpv4Loopback);
    EXPECT_EQ(fromPort, p.a.LocalPort());
    // Nothing more is waiting, and the call does not block.
    const int none = p.b.ReceiveFrom(buffer, sizeof buffer, received, from, fromPort);
    // POSIX allows these two codes to be equal or different, so either is accepted.
    EXPECT_TRUE(none == EAGAIN || none == EWOULDBLOCK);
}

TEST(UdpSocket, AnOversizedDatagramShowsItsFullLength) {
    Pair p;
    std::vector<char> big(1600, 'x');
    ASSERT_EQ(p.a.SendTo(big.data(), big.size(), kIpv4Loopback, p.b.LocalPort()), 0);
    ASSERT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Readable);
    // Eight spare bytes follow the 1520 offered to the call. The first of them, at index 1520,
    // stays zero only if the capacity is respected, although the reported length is 1600.
    std::vector<char> buffer(1520 + 8, '\0');
    std::size_t received = 0;
    std::uint32_t from = 0;
    std::uint16_t fromPort = 0;
    ASSERT_EQ(p.b.ReceiveFrom(buffer.data(), 1520, received, from, fromPort), 0);
    EXPECT_EQ(received, 1600u);
    EXPECT_EQ(buffer[1520], '\0') << "wrote past the capacity";
}

TEST(UdpSocket, ABatchTakesWhatWaitsUpToItsSizeWithLengthsAndSenders) {
    Pair p;
    // One ordinary datagram, one larger than its 1520-byte slot, an empty one, and a fourth that
    // exceeds the batch of three. Each is filled with its own letter, 'a' to 'd'.
    const std::vector<std::size_t> sizes = {3, 1600, 0, 7};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::vector<char> d(sizes[i], static_cast<char>('a' + i));
        ASSERT_EQ(p.a.SendTo(d.data(), d.size(), kIpv4Loopback, p.b.LocalPort()), 0);
    }
    ASSERT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Readable);
    // Three slots of 1528 bytes, each offering 1520 and keeping 8 as a guard. The second slot
    // starts at 1528, so its guard starts at 3048.
    std::vector<char> room(3 * 1528, '\0');
    ReceivedDatagram batch[3];
    for (std::size_t i = 0; i < 3; ++i) {
        batch[i] = ReceivedDatagram{room.data() + i * 1528, 1520};
    }
    std::size_t taken = 0;
    ASSERT_EQ(p.b.ReceiveMany(batch, 3, taken), 0);
    ASSERT_EQ(taken, 3u) << "three of the four, the batch's size";
    EXPECT_EQ(batch[0].received, 3u);
    EXPECT_EQ(std::string(room.data(), 3), "aaa");
    EXPECT_EQ(batch[1].received, 1600u) << "cut off, with its full length";
    EXPECT_EQ(room[1528 + 1520], '\0') << "wrote past the capacity";
    EXPECT_EQ(batch[2].received, 0u);
    for (const ReceivedDatagram& d : batch) {
        EXPECT_EQ(d.fromAddress, kIpv4Loopback);
        EXPECT_EQ(d.fromPort, p.a.LocalPort());
    }
    ASSERT_EQ(p.b.ReceiveMany(batch, 3, taken), 0);
    ASSERT_EQ(taken, 1u);
    // The fourth datagram lands in the first slot again, over the earlier "aaa".
    EXPECT_EQ(std::string(room.data(), 7), "ddddddd");
    // Nothing more is waiting, and the call does not block.
    const int none = p.b.ReceiveMany(batch, 3, taken);
    EXPECT_TRUE(none == EAGAIN || none == EWOULDBLOCK);
    // The count was 1 after the previous call, so the failing call must have reset it.
    EXPECT_EQ(taken, 0u);
    EXPECT_EQ(p.b.ReceiveMany(nullptr, 3, taken), EINVAL);
    EXPECT_EQ(p.b.ReceiveMany(batch, 0, taken), EINVAL);
}

TEST(UdpSocket, ABatchSentInOneCallArrivesInOrderAtEachAddress) {
    Pair p;
    UdpSocket third;
    ASSERT_EQ(third.Open(0, kIpv4Loopback), 0);
    const std::string one = "one", two = "second", three = "3";
    // The entries hold pointers into the three strings, which must stay alive until SendMany
    // returns. The middle one goes to another socket, so order is checked between the first and
    // last, which share an address.
    const SentDatagram batch[] = {
        {one.data(), one.size(), kIpv4Loopback, p.b.LocalPort()},
        {two.data(), two.size(), kIpv4Loopback, third.LocalPort()},
        {three.data(), three.size(), kIpv4Loopback, p.b.LocalPort()},
    };
    std::size_t sent = 0;
    ASSERT_EQ(p.a.SendMany(batch, 3, sent), 0);
    EXPECT_EQ(sent, 3u);
    const auto next = [](UdpSocket& socket) {
        char buffer[64] = {};
        std::size_t received = 0;
        std::uint32_t from = 0;
        std::uint16_t fromPort = 0;
        EXPECT_EQ(socket.WaitReadable(kInfinite), SocketWait::Readable);
        EXPECT_EQ(socket.ReceiveFrom(buffer, sizeof buffer, received, from, fromPort), 0);
        return std::string(buffer, received);
    };
    EXPECT_EQ(next(p.b), "one");
    EXPECT_EQ(next(p.b), "3");
    EXPECT_EQ(next(third), "second");
    EXPECT_EQ(p.a.SendMany(nullptr, 1, sent), EINVAL);
    // An empty batch is a success that sends nothing, whereas ReceiveMany refuses a size of zero.
    EXPECT_EQ(p.a.SendMany(batch, 0, sent), 0);
    EXPECT_EQ(sent, 0u);
}

TEST(UdpSocket, WaitTimesOutOnThePlatformClock) {
    auto clock = std::make_shared<ManualClock>();
    ScopedClock use(clock);
    Pair p;
    EXPECT_EQ(p.b.WaitReadable(0), SocketWait::Timeout);
    std::atomic<bool> done{false};
    std::atomic<std::uint64_t> waited{0};
    // The timed wait needs its own thread: the manual clock moves only when this one advances it.
    std::thread waiter([&] {
        const std::uint64_t start = clock->NowMs();
        EXPECT_EQ(p.b.WaitReadable(12000), SocketWait::Timeout);
        waited = clock->NowMs() - start;
        done = true;
    });
    sui::test::AdvanceUntil(
        *clock, [&] { return done.load(); }, 500);
    waiter.join();
    EXPECT_GE(waited, 12000u);
}

TEST(UdpSocket, WakeEndsABlockedWait) {
    Pair p;
    std::atomic<bool> waiting{false};
    std::thread waiter([&] {
        waiting = true;
        EXPECT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Woken);
    });
    // The flag is raised just before the wait, so the wake may come slightly early; it is
    // remembered, and the wait still ends as Woken.
    while (!waiting) {
        std::this_thread::yield();
    }
    p.b.Wake();
    waiter.join();
    // A wake made before the wait ends it at once; several count as one.
    p.b.Wake();
    p.b.Wake();
    EXPECT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Woken);
    EXPECT_EQ(p.b.WaitReadable(0), SocketWait::Timeout);
    // The wake goes before waiting data.
    const char byte = 1;
    ASSERT_EQ(p.a.SendTo(&byte, 1, kIpv4Loopback, p.b.LocalPort()), 0);
    p.b.Wake();
    EXPECT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Woken);
    // The woken wait left the datagram queued, so the next one finds it.
    EXPECT_EQ(p.b.WaitReadable(kInfinite), SocketWait::Readable);
}

TEST(UdpSocket, ErrorsAreAnswered) {
    UdpSocket closed;
    const char byte = 0;
    std::size_t received = 0;
    std::uint32_t from = 0;
    std::uint16_t port = 0;
    EXPECT_EQ(closed.SendTo(&byte, 1, kIpv4Loopback, 9), EBADF);
    EXPECT_EQ(closed.ReceiveFrom(nullptr, 0, received, from, port), EBADF);
    EXPECT_EQ(closed.WaitReadable(0), SocketWait::Error);
    EXPECT_EQ(closed.LocalPort(), 0);
    closed.Wake();

    UdpSocket first;
    ASSERT_EQ(first.Open(0, kIpv4Loopback), 0);
    EXPECT_EQ(first.Open(0, kIpv4Loopback), EISCONN);
    UdpSocket second;
    EXPECT_EQ(second.Open(first.LocalPort(), kIpv4Loopback), EADDRINUSE);
    // A failed Open leaves the object closed, so it can be tried again with another address.
    EXPECT_FALSE(second.IsOpen());
    // An address this host does not have cannot be bound.
    EXPECT_EQ(second.Open(0, Ipv4(192, 0, 2, 1)), EADDRNOTAVAIL);
    first.Close();
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(IsUnreachableError(EHOSTUNREACH));
    EXPECT_FALSE(IsUnreachableError(EAGAIN));
}

} // namespace udp_socket_test
