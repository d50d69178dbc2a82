// The measurement families' costs against references in the same run:
// - the table-driven conversion of the largest records against straight-line conversions written
//   here field by field (goal: at most 2x);
// - one polling pass (a Get without waiting of every polled record, each answered by a push)
//   over UDP to the target simulator, against as many raw UDP round trips on loopback.
// A family of another half adds its records by one line in kConversions and its polled reads by
// lines in kPolls.

#include "bench/support/RawUdpPingPong.h"
#include "bench/support/SimulatorLink.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/SonetRecords.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace measurement_families_bench {

inline void R16(BYTE* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    v = __builtin_bswap16(v);
    std::memcpy(p, &v, 2);
}
inline void R32(BYTE* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}
inline void R64(BYTE* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}

// DS3_ANALYSER_CONFIG converted field by field, as a hand-written routine would.
void StraightDs3Analyser(BYTE* p) {
    R32(p);
    for (int i = 0; i < 22; ++i) {
        R32(p + 32 + 4 * i);
    }
    for (int i = 0; i < 5; ++i) {
        R64(p + 120 + 8 * i);
    }
    R32(p + 160);
    R32(p + 164);
    R32(p + 170);
    R32(p + 174);
    R16(p + 178);
    R32(p + 180);
    R32(p + 184);
    R32(p + 188);
    R16(p + 192);
    R32(p + 194);
    R16(p + 198);
    R64(p + 200);
    R32(p + 208);
    R32(p + 215);
    R64(p + 219);
    R32(p + 227);
    R32(p + 235);
    R32(p + 241);
    R64(p + 289);
    R64(p + 297);
    R32(p + 305);
    R32(p + 309);
    R32(p + 315);
}

void StraightSonetAnalyser(BYTE* p) {
    R32(p);
    for (int i = 0; i < 7; ++i) {
        R32(p + 14 + 4 * i);
    }
    for (int i = 0; i < 11; ++i) {
        R32(p + 60 + 4 * i);
    }
    for (int i = 0; i < 10; ++i) {
        R32(p + 120 + 4 * i);
    }
    for (int i = 0; i < 8; ++i) {
        R32(p + 179 + 4 * i);
    }
    for (int i = 0; i < 11; ++i) {
        R32(p + 223 + 4 * i);
    }
    R64(p + 267);
    R64(p + 277);
    R64(p + 285);
    R64(p + 293);
    R16(p + 305);
    R64(p + 307);
    R64(p + 315);
    R64(p + 323);
    for (int i = 0; i < 4; ++i) {
        R64(p + 382 + 8 * i);
    }
}

void StraightSonetOverhead(BYTE* p) {
    R32(p);
    R32(p + 109);
    R32(p + 113);
    R32(p + 121);
    R32(p + 125);
    R32(p + 129);
    R32(p + 133);
    R32(p + 137);
    R16(p + 211);
    R32(p + 213);
    R16(p + 219);
    R16(p + 221);
    R32(p + 297);
    R32(p + 301);
    R32(p + 306);
}

struct Conversion {
    const char* name;
    const records::RecordDesc* desc;
    void (*straight)(BYTE*);
};

const Conversion kConversions[] = {
    {"DS3_ANALYSER_CONFIG", &records::DescOf<DS3_ANALYSER_CONFIG>(), StraightDs3Analyser},
    {"SONET_ANALYSER_CONFIG", &records::DescOf<SONET_ANALYSER_CONFIG>(), StraightSonetAnalyser},
    {"SONET_OVERHEAD_STRUCT", &records::DescOf<SONET_OVERHEAD_STRUCT>(), StraightSonetOverhead},
};

void BM_TableConversion(benchmark::State& state, const Conversion* c) {
    std::vector<BYTE> record(c->desc->size, 0x5A);
    for (auto _ : state) {
        records::SwapRecord(*c->desc, record.data(), record.size(), records::Direction::ToHost);
        benchmark::DoNotOptimize(record.data());
        benchmark::ClobberMemory();
    }
}

void BM_StraightConversion(benchmark::State& state, const Conversion* c) {
    std::vector<BYTE> record(c->desc->size, 0x5A);
    for (auto _ : state) {
        c->straight(record.data());
        benchmark::DoNotOptimize(record.data());
        benchmark::ClobberMemory();
    }
}

// The reads the data layer's polling pass makes without waiting.
using Poll = BYTE (*)(SessionHandle*);
const Poll kPolls[] = {
    [](SessionHandle* s) { return GetDS3ConnectorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS3GeneratorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS3AnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS3SignalAnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS3FeacConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS3FeacResultAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS0GeneratorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS0AnalyzerConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS0TxSignalingAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS0RxSignalingAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetDS0RxDataAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE0GeneratorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE0AnalyzerConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE0TxSignalingAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE0RxSignalingAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE0RxDataAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetLoggerConfigAPI(s, 0, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetLoggerConfigAPI(s, 1, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetEC1ConnectorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSonetTxOverheadConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSonetRxOverheadConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSonetAnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSTS1SignalAnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSonetOverheadInjectAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetPatternConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetPatternAnalyserAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetOHEngineStatsAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetAPSStatsAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetTestCaseConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSTS12MuxConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSTM4AU4MuxConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetVT15MuxConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetM13MuxAnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetOC48ConnectorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetBitsConnectorConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetConnectorActivityAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE1AnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE4AnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetE123AnalyserConfigAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetAutoDetectionStatusAPI(s, nullptr, 0); },
    [](SessionHandle* s) { return GetFromTargetSDTStatsStructAPI(s, 1, nullptr, 0); },
};

std::atomic<std::size_t> g_pushes{0};

int Count(SessionHandle*, void*, DWORD, void*) {
    g_pushes.fetch_add(1, std::memory_order_relaxed);
    return 1;
}

// One open connection to the simulator with the families registered.
struct Link : bench::SimulatorLink {
    Link() {
        RegisterDS3OpcodeAPI(nullptr, &Count);
        RegisterDS0OpcodeAPI(nullptr, &Count);
        RegisterE0OpcodeAPI(nullptr, &Count);
        RegisterLoggerOpcodeAPI(nullptr, &Count);
        for (auto registration :
             {RegisterSonetOpcodeAPI, RegisterTestcaseOpcodeAPI, RegisterSTS12MuxOpcodeAPI,
              RegisterSDHMuxOpcodeAPI, RegisterPDHMuxOpcodeAPI, RegisterM13MuxOpcodeAPI,
              RegisterOCConnectorOpcodeAPI, RegisterBitsOpcodeAPI, RegisterConnectorOpcodeAPI,
              RegisterE1OpcodeAPI, RegisterE4OpcodeAPI, RegisterE123OpcodeAPI,
              RegisterAutoDetectionOpcodeAPI, RegisterSDTOpcodeAPI}) {
            registration(nullptr, &Count);
        }
        ok = Open();
    }
    bool ok = false;
};

void BM_PollingPass(benchmark::State& state) {
    static Link link;
    if (!link.ok) {
        state.SkipWithError("no session");
        return;
    }
    SessionHandle* session = link.connection.GetSessionHandle();
    for (auto _ : state) {
        const std::size_t target = g_pushes.load() + std::size(kPolls);
        for (Poll poll : kPolls) {
            poll(session);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (g_pushes.load() < target) {
            if (std::chrono::steady_clock::now() > deadline) {
                state.SkipWithError("pushes missing");
                return;
            }
            std::this_thread::yield();
        }
    }
}

// As many raw round trips as the polling pass has reads, each of a Get's request and push size.
void BM_RawRoundTrips(benchmark::State& state) {
    bench::RunRawUdpPingPong(state, 4 + 20 + 18 + 5, 4 + 20 + 18 + 5 + 60, std::size(kPolls));
}

} // namespace measurement_families_bench

int main(int argc, char** argv) {
    namespace mf = measurement_families_bench;
    for (const mf::Conversion& c : mf::kConversions) {
        benchmark::RegisterBenchmark((std::string("BM_TableConversion/") + c.name).c_str(),
                                     mf::BM_TableConversion, &c);
        benchmark::RegisterBenchmark((std::string("BM_StraightConversion/") + c.name).c_str(),
                                     mf::BM_StraightConversion, &c);
    }
    benchmark::RegisterBenchmark("BM_RawRoundTrips", mf::BM_RawRoundTrips)->UseRealTime();
    benchmark::RegisterBenchmark("BM_PollingPass", mf::BM_PollingPass)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const mf::Conversion& c : mf::kConversions) {
        const std::string name = c.name;
        if (const auto ratio =
                reporter.Ratio("BM_TableConversion/" + name, "BM_StraightConversion/" + name)) {
            std::printf("%s table-driven / straight-line conversion: %.2fx (goal: at most 2x)\n",
                        c.name, *ratio);
        }
    }
    if (const auto ratio =
            reporter.Ratio("BM_PollingPass/real_time", "BM_RawRoundTrips/real_time")) {
        std::printf("polling pass of %zu reads / as many raw UDP round trips: %.2fx\n",
                    std::size(mf::kPolls), *ratio);
    }
    benchmark::Shutdown();
    return 0;
}
