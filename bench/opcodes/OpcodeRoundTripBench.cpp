// A waited opcode request and its reply (DS1 generator Get) through the whole link to the target
// simulator, against a raw UDP ping-pong on loopback of the same sizes, in the same run; prints
// the ratio. Also requests per second with ten waiters at once.

#include "platform/base/RegistryStore.h"
#include "platform/base/Thread.h"
#include "platform/base/UdpSocket.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/MeasurementRequestApi.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Request and reply sizes of the DS1 generator Get as datagrams.
constexpr std::size_t kRequestSize = 4 + 20 + 18 + 5;
constexpr std::size_t kReplySize = 4 + 20 + 18 + 5 + 94;

class RawEcho {
public:
    RawEcho() {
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
                    m_socket.SendTo(buffer, kReplySize, from, port);
                }
            }
        });
    }
    ~RawEcho() {
        m_thread.RequestStop();
        m_socket.Wake();
        m_thread.StopAndJoin();
    }
    WORD Port() const { return m_socket.LocalPort(); }

private:
    platform::UdpSocket m_socket;
    platform::Thread m_thread;
};

void BM_RawUdpPingPong(benchmark::State& state) {
    RawEcho echo;
    platform::UdpSocket client;
    client.Open(0, platform::kIpv4Loopback);
    std::vector<BYTE> out(kRequestSize, 0x5A);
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

int Ignore(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

// One open connection to the simulator, shared by the runs.
struct Bench {
    Bench() {
        simulator.Start(0);
        connection.m_type = RkConnection::kTypeEthernet;
        connection.m_ipAddress = "127.0.0.1";
        connection.m_udpPort = simulator.Port();
        connection.m_instrumentFamily = 2;
        connection.m_clientName = "HXQ";
        connection.m_silent = 1;
        connection.SetTransportOption(1);
        connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        RegisterDS1OpcodeAPI(nullptr, &Ignore);
        ok = connection.Open(RkConnection::kSessionMask) == 0;
    }
    ~Bench() {
        connection.Close(RkConnection::kSessionMask, true);
        ShutdownOpcodeManager();
    }
    platform::ScopedRegistry registry{std::make_shared<platform::RegistryStore>("")};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    RkConnection connection;
    bool ok = false;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void BM_Ds1GetRoundTrip(benchmark::State& state) {
    Bench& bench = Shared();
    if (!bench.ok) {
        state.SkipWithError("no session");
        return;
    }
    DS1_GENERATOR_CONFIG record{};
    for (auto _ : state) {
        if (GetDS1GeneratorConfigAPI(bench.connection.GetSessionHandle(), &record, 1) != 1) {
            state.SkipWithError("request failed");
            break;
        }
    }
}

void BM_Ds1GetTenWaiters(benchmark::State& state) {
    Bench& bench = Shared();
    if (!bench.ok) {
        state.SkipWithError("no session");
        return;
    }
    DS1_GENERATOR_CONFIG record{};
    for (auto _ : state) {
        if (GetDS1GeneratorConfigAPI(bench.connection.GetSessionHandle(), &record, 1) != 1) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RawUdpPingPong)->UseRealTime();
BENCHMARK(BM_Ds1GetRoundTrip)->UseRealTime();
BENCHMARK(BM_Ds1GetTenWaiters)->Threads(10)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        const auto raw = m_times.find("BM_RawUdpPingPong/real_time");
        const auto get = m_times.find("BM_Ds1GetRoundTrip/real_time");
        if (raw != m_times.end() && get != m_times.end() && raw->second > 0) {
            std::printf("waited DS1 Get / raw UDP round trip: %.2fx (goal: at most 2x)\n",
                        get->second / raw->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
