// A waited opcode request and its reply (DS1 generator Get) through the whole link to the target
// simulator, against a raw UDP ping-pong on loopback of the same sizes, and the request rate of
// ten waiters at once against one, in the same run: repetitions interleaved, medians compared.
// The last line gives both ratios and their goals. The ten waiters' requests go one acknowledged
// send at a time, as every sender's do; only their waits for the replies overlap, so their rate
// is held to that of one waiter, not above it.

#include "bench/support/RawUdpPingPong.h"
#include "bench/support/SimulatorLink.h"
#include "src/opcodes/MeasurementRequestApi.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Request and reply sizes of the DS1 generator Get as datagrams.
constexpr std::size_t kRequestSize = 4 + 20 + 18 + 5;
constexpr std::size_t kReplySize = 4 + 20 + 18 + 5 + 94;

void BM_RawUdpPingPong(benchmark::State& state) {
    bench::RunRawUdpPingPong(state, kRequestSize, kReplySize);
}

int Ignore(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

// One open connection to the simulator, shared by the runs.
struct Bench : bench::SimulatorLink {
    Bench() {
        RegisterDS1OpcodeAPI(nullptr, &Ignore);
        ok = Open();
    }
    bool ok = false;
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// Waited DS1 generator Gets on the shared connection, one per iteration.
void RunDs1Gets(benchmark::State& state) {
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

void BM_Ds1GetRoundTrip(benchmark::State& state) {
    RunDs1Gets(state);
    state.SetItemsProcessed(state.iterations());
}

void BM_Ds1GetTenWaiters(benchmark::State& state) {
    RunDs1Gets(state);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RawUdpPingPong)->UseRealTime();
BENCHMARK(BM_Ds1GetRoundTrip)->UseRealTime();
BENCHMARK(BM_Ds1GetTenWaiters)->Threads(10)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    bench::InitializeInterleaved(argc, argv, 7);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto latency =
        reporter.Ratio("BM_Ds1GetRoundTrip/real_time", "BM_RawUdpPingPong/real_time");
    const auto rate = reporter.RateRatio("BM_Ds1GetTenWaiters/real_time/threads:10",
                                         "BM_Ds1GetRoundTrip/real_time");
    const double latencyRatio = latency.value_or(0.0);
    const double rateRatio = rate.value_or(0.0);
    std::printf("medians: waited DS1 Get / raw UDP round trip %.2fx %s; ten waiters / one "
                "waiter, requests per second %.2fx %s\n",
                latencyRatio, bench::GoalAtMost(latencyRatio, 1.5).c_str(), rateRatio,
                bench::GoalAtLeast(rateRatio, 0.75).c_str());
    benchmark::Shutdown();
    return 0;
}
