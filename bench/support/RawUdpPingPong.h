// The raw UDP ping-pong on loopback that the round-trip benchmarks measure themselves against, and
// a console reporter that keeps each run's real time so a benchmark can print ratios at the end.
#pragma once

#include "platform/base/Thread.h"
#include "platform/base/UdpSocket.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// A peer that answers every datagram to where it came from: with the same bytes, or with
// replySize bytes when that is not 0 (to mimic a reply longer than the request).
class RawEcho {
public:
    explicit RawEcho(std::size_t replySize = 0) : m_replySize(replySize) {
        m_socket.Open(0, platform::kIpv4Loopback);
        m_thread.Start([this](platform::Thread& t) {
            BYTE buffer[2048] = {};
            while (!t.StopRequested()) {
                if (m_socket.WaitReadable(100) != platform::SocketWait::Readable) {
                    continue;
                }
                std::size_t n = 0;
                std::uint32_t from = 0;
                std::uint16_t port = 0;
                while (m_socket.ReceiveFrom(buffer, sizeof buffer, n, from, port) == 0) {
                    m_socket.SendTo(buffer, m_replySize != 0 ? m_replySize : n, from, port);
                }
            }
        });
    }
    ~RawEcho() {
        m_thread.RequestStop();
        m_socket.Wake();
        m_thread.StopAndJoin();
    }
    RawEcho(const RawEcho&) = delete;
    RawEcho& operator=(const RawEcho&) = delete;
    WORD Port() const { return m_socket.LocalPort(); }

private:
    std::size_t m_replySize;
    platform::UdpSocket m_socket;
    platform::Thread m_thread;
};

// Times requestSize-byte datagrams bounced off a RawEcho, one at a time.
inline void RunRawUdpPingPong(benchmark::State& state, std::size_t requestSize,
                              std::size_t replySize = 0) {
    RawEcho echo(replySize);
    platform::UdpSocket client;
    client.Open(0, platform::kIpv4Loopback);
    std::vector<BYTE> out(requestSize, 0x5A);
    BYTE in[2048];
    for (auto _ : state) {
        client.SendTo(out.data(), out.size(), platform::kIpv4Loopback, echo.Port());
        std::size_t n = 0;
        std::uint32_t from = 0;
        std::uint16_t port = 0;
        while (client.ReceiveFrom(in, sizeof in, n, from, port) != 0) {
            client.WaitReadable(1000);
        }
        benchmark::DoNotOptimize(n);
    }
}

// Keeps each run's real time per iteration, by benchmark name, for ratios printed at the end.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratio of two runs' times; none when either did not run or the second took no time.
    std::optional<double> Ratio(const std::string& top, const std::string& bottom) const {
        const auto a = m_times.find(top);
        const auto b = m_times.find(bottom);
        if (a == m_times.end() || b == m_times.end() || b->second <= 0) {
            return std::nullopt;
        }
        return a->second / b->second;
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace bench
