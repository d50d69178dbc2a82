// The opening's checks and reads (encryption check, interface version, flag table, board and FPGA
// lists, clock, self-diagnostic and scan states, and the measurement reads the program holds)
// through the flat request functions against the target simulator on an open session, against
// the same number of raw UDP round trips on loopback in the same run; prints the ratio.

#include "bench/support/RawUdpPingPong.h"
#include "bench/support/SimulatorLink.h"
#include "tests/support/OpeningDriver.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace opening_bench {

// Typical sizes of the opening's requests and answers as datagrams.
constexpr std::size_t kRequestSize = 4 + 20 + 18 + 6;
constexpr std::size_t kReplySize = 4 + 20 + 18 + 6 + 40;

struct Bench : bench::SimulatorLink {
    Bench() {
        ok = Open();
        if (ok) {
            // One opening to learn how many waited round trips it makes.
            const DWORD before = target.Requests();
            ok = driver.Open(false)->status == 1;
            roundTrips = target.Requests() - before;
        }
    }
    // The session closes before the driver goes.
    ~Bench() { Close(); }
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
    bench::RunRawUdpPingPong(state, kRequestSize, kReplySize, roundTrips);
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
        std::printf("opening reads / as many raw UDP round trips: %.2fx %s\n", *ratio,
                    bench::GoalAtMost(*ratio, 1.5).c_str());
    }
    benchmark::Shutdown();
    return 0;
}
