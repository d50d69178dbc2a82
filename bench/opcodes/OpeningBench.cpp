// The opening's checks and reads (encryption check, interface version, flag table, board and FPGA
// lists, clock, self-diagnostic and scan states, and the measurement reads the program holds)
// through the flat request functions against the target simulator on an open session, against
// the same number of raw UDP round trips on loopback in the same run; prints the ratio.

#include "bench/support/RawUdpPingPong.h"
#include "platform/base/RegistryStore.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "tests/support/OpeningDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace opening_bench {

// Typical sizes of the opening's requests and answers as datagrams.
constexpr std::size_t kRequestSize = 4 + 20 + 18 + 6;
constexpr std::size_t kReplySize = 4 + 20 + 18 + 6 + 40;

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
        ok = connection.Open(RkConnection::kSessionMask) == 0;
        if (ok) {
            // One opening to learn how many waited round trips it makes.
            const DWORD before = target.Requests();
            ok = driver.Open(false)->status == 1;
            roundTrips = target.Requests() - before;
        }
    }
    ~Bench() {
        connection.Close(RkConnection::kSessionMask, true);
        ShutdownOpcodeManager();
    }
    platform::ScopedRegistry registry{std::make_shared<platform::RegistryStore>("")};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    RkConnection connection;
    sui::test::OpeningDriver driver{connection};
    DWORD roundTrips = 0;
    bool ok = false;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

void BM_OpeningReads(benchmark::State& state) {
    Bench& bench = Shared();
    if (!bench.ok) {
        state.SkipWithError("no opening");
        return;
    }
    for (auto _ : state) {
        if (bench.driver.Open(false)->status != 1) {
            state.SkipWithError("opening failed");
            break;
        }
    }
    state.counters["round_trips"] = bench.roundTrips;
}

void BM_RawUdpSameRoundTrips(benchmark::State& state) {
    const DWORD roundTrips = Shared().roundTrips;
    bench::RawEcho echo(kReplySize);
    platform::UdpSocket client;
    client.Open(0, platform::kIpv4Loopback);
    std::vector<BYTE> out(kRequestSize, 0x5A);
    BYTE in[2048];
    for (auto _ : state) {
        for (DWORD i = 0; i < roundTrips; ++i) {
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
    state.counters["round_trips"] = roundTrips;
}

BENCHMARK(BM_RawUdpSameRoundTrips)->UseRealTime();
BENCHMARK(BM_OpeningReads)->UseRealTime();

} // namespace opening_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio =
            reporter.Ratio("BM_OpeningReads/real_time", "BM_RawUdpSameRoundTrips/real_time")) {
        std::printf("opening reads / as many raw UDP round trips: %.2fx (goal: at most 2x)\n",
                    *ratio);
    }
    benchmark::Shutdown();
    return 0;
}
