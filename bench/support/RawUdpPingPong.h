// The raw UDP ping-pong on loopback that the round-trip benchmarks measure themselves against, and
// a console reporter that keeps each run's real time so a benchmark can print ratios at the end.
#pragma once

#include "platform/base/Thread.h"
#include "platform/base/UdpSocket.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A peer on loopback that hands every datagram it receives, on a thread of its own, to `answer`
// with its own socket to answer on.
class RawPeer {
public:
    using Answer = std::function<void(platform::UdpSocket& socket, const BYTE* data, std::size_t n,
                                      std::uint32_t from, std::uint16_t port)>;

    explicit RawPeer(Answer answer) : m_answer(std::move(answer)) {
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
                    m_answer(m_socket, buffer, n, from, port);
                }
            }
        });
    }
    ~RawPeer() {
        m_thread.RequestStop();
        m_socket.Wake();
        m_thread.StopAndJoin();
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    WORD Port() const { return m_socket.LocalPort(); }

private:
    Answer m_answer;
    platform::UdpSocket m_socket;
    platform::Thread m_thread;
};

// Times requestSize-byte datagrams bounced off a peer that answers each to where it came from
// (with the same bytes, or with replySize bytes when that is not 0, to mimic a reply longer than
// the request), one at a time, roundTrips of them per iteration.
inline void RunRawUdpPingPong(benchmark::State& state, std::size_t requestSize,
                              std::size_t replySize = 0, std::size_t roundTrips = 1) {
    RawPeer echo([replySize](platform::UdpSocket& socket, const BYTE* data, std::size_t n,
                             std::uint32_t from, std::uint16_t port) {
        socket.SendTo(data, replySize != 0 ? replySize : n, from, port);
    });
    platform::UdpSocket client;
    client.Open(0, platform::kIpv4Loopback);
    std::vector<BYTE> out(requestSize, 0x5A);
    BYTE in[2048];
    for (auto _ : state) {
        for (std::size_t i = 0; i < roundTrips; ++i) {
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
}

// Runs every benchmark of the program `repetitions` times with the repetitions of all of them
// interleaved in random order, so that a change of machine load between them moves both sides
// of a comparison alike; only the aggregates (median, mean, ...) are reported. Arguments given on
// the command line come after these defaults and win.
inline void InitializeInterleaved(int& argc, char**& argv, int repetitions) {
    static std::vector<std::string> text;
    static std::vector<char*> args;
    text = {"--benchmark_enable_random_interleaving=true",
            "--benchmark_repetitions=" + std::to_string(repetitions),
            "--benchmark_report_aggregates_only=true"};
    args.assign(argv, argv + 1);
    for (std::string& t : text) {
        args.push_back(t.data());
    }
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
}

// Keeps the median of each benchmark's real time per iteration and of its items per second, by
// name (without the aggregate suffix), so a program can print ratios at the end. A run without
// repetitions counts as its own median.
class TimingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && !(run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                continue;
            }
            std::string name = run.run_name.str();
            m_times[name] = run.GetAdjustedRealTime();
            const auto items = run.counters.find("items_per_second");
            if (items != run.counters.end()) {
                m_rates[name] = items->second.value;
            }
            for (const auto& [counter, value] : run.counters) {
                m_counters[name + "/" + counter] = value.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratio of two benchmarks' median times; none when either did not run.
    std::optional<double> Ratio(const std::string& top, const std::string& bottom) const {
        return Divide(m_times, top, bottom);
    }
    // A benchmark's median real time per iteration, in its time unit; none when it did not run.
    std::optional<double> Time(const std::string& name) const {
        const auto found = m_times.find(name);
        return found != m_times.end() ? std::optional<double>(found->second) : std::nullopt;
    }
    // The ratio of two benchmarks' median items per second.
    std::optional<double> RateRatio(const std::string& top, const std::string& bottom) const {
        return Divide(m_rates, top, bottom);
    }

    // A user counter of a benchmark's median run; none when it did not run.
    std::optional<double> Counter(const std::string& run, const std::string& counter) const {
        const auto found = m_counters.find(run + "/" + counter);
        return found != m_counters.end() ? std::optional<double>(found->second) : std::nullopt;
    }

private:
    static std::optional<double> Divide(const std::map<std::string, double>& values,
                                        const std::string& top, const std::string& bottom) {
        const auto a = values.find(top);
        const auto b = values.find(bottom);
        if (a == values.end() || b == values.end() || b->second <= 0) {
            return std::nullopt;
        }
        return a->second / b->second;
    }

    std::map<std::string, double> m_times;
    std::map<std::string, double> m_rates;
    std::map<std::string, double> m_counters;
};

// The goal a ratio is held to, and whether this run met it: "(goal: at most 1.5x, met)".
inline std::string GoalAtMost(double ratio, double goal) {
    char text[64];
    std::snprintf(text, sizeof text, "(goal: at most %.2gx, %s)", goal,
                  ratio > 0 && ratio <= goal ? "met" : "NOT met");
    return text;
}

inline std::string GoalAtLeast(double ratio, double goal) {
    char text[64];
    std::snprintf(text, sizeof text, "(goal: at least %.2gx, %s)", goal,
                  ratio >= goal ? "met" : "NOT met");
    return text;
}

} // namespace bench
