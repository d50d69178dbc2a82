// The table-driven byte-order conversion of three large records (SONET analysis results, SONET
// overhead, DS3 analyser) against a straight-line conversion written out here field by field, in
// the same run; and one polling pass (a not-waited Get of every record of the SONET/SDH,
// multiplex, connector, PDH and signal-function families, each pushed back by the target
// simulator) against the same number of raw UDP round trips. Prints the ratios.

#include "bench/support/RawUdpPingPong.h"
#include "platform/base/RegistryStore.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/SonetRecords.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace record_conversion_bench {

// The straight-line references: every multi-byte field reversed by its written offset.
void Rev(BYTE* p, int width) {
    std::reverse(p, p + width);
}
void RevRun(BYTE* p, int at, int count, int width) {
    for (int i = 0; i < count; ++i) {
        Rev(p + at + i * width, width);
    }
}

void SwapSonetAnalyserByHand(BYTE* p) {
    Rev(p, 4);
    RevRun(p, 14, 7, 4);
    RevRun(p, 60, 11, 4);
    RevRun(p, 120, 10, 4);
    RevRun(p, 179, 8, 4);
    RevRun(p, 223, 11, 4);
    Rev(p + 267, 8);
    Rev(p + 277, 8);
    Rev(p + 285, 8);
    Rev(p + 293, 8);
    Rev(p + 305, 2);
    Rev(p + 307, 8);
    Rev(p + 315, 8);
    Rev(p + 323, 8);
    RevRun(p, 382, 4, 8);
}

void SwapSonetOverheadByHand(BYTE* p) {
    Rev(p, 4);
    RevRun(p, 109, 2, 4);
    Rev(p + 121, 4);
    Rev(p + 125, 4);
    RevRun(p, 129, 3, 4);
    Rev(p + 211, 2);
    Rev(p + 213, 4);
    Rev(p + 219, 2);
    Rev(p + 221, 2);
    Rev(p + 297, 4);
    Rev(p + 301, 4);
    Rev(p + 306, 4);
}

void SwapDs3AnalyserByHand(BYTE* p) {
    Rev(p, 4);
    RevRun(p, 32, 22, 4);
    RevRun(p, 120, 5, 8);
    RevRun(p, 160, 2, 4);
    RevRun(p, 170, 2, 4);
    Rev(p + 178, 2);
    RevRun(p, 180, 3, 4);
    Rev(p + 192, 2);
    Rev(p + 194, 4);
    Rev(p + 198, 2);
    Rev(p + 200, 8);
    Rev(p + 208, 4);
    Rev(p + 215, 4);
    Rev(p + 219, 8);
    Rev(p + 227, 4);
    Rev(p + 235, 4);
    Rev(p + 241, 4);
    RevRun(p, 289, 2, 8);
    RevRun(p, 305, 2, 4);
    Rev(p + 315, 4);
}

template <typename T> void RunTable(benchmark::State& state) {
    const records::RecordDesc& desc = records::DescOf<T>();
    std::vector<BYTE> record(desc.size, 0x5A);
    for (auto _ : state) {
        records::SwapRecord(desc, record.data(), record.size(), records::Direction::ToHost);
        benchmark::DoNotOptimize(record.data());
    }
}

void RunByHand(benchmark::State& state, std::size_t size, void (*swap)(BYTE*)) {
    std::vector<BYTE> record(size, 0x5A);
    for (auto _ : state) {
        swap(record.data());
        benchmark::DoNotOptimize(record.data());
    }
}

void BM_TableSonetAnalyser(benchmark::State& state) {
    RunTable<SONET_ANALYSER_CONFIG>(state);
}
void BM_ByHandSonetAnalyser(benchmark::State& state) {
    RunByHand(state, 426, SwapSonetAnalyserByHand);
}
void BM_TableSonetOverhead(benchmark::State& state) {
    RunTable<SONET_OVERHEAD_STRUCT>(state);
}
void BM_ByHandSonetOverhead(benchmark::State& state) {
    RunByHand(state, 343, SwapSonetOverheadByHand);
}
void BM_TableDs3Analyser(benchmark::State& state) {
    RunTable<DS3_ANALYSER_CONFIG>(state);
}
void BM_ByHandDs3Analyser(benchmark::State& state) {
    RunByHand(state, 319, SwapDs3AnalyserByHand);
}

std::atomic<int> g_pushed{0};

int Count(SessionHandle*, void*, DWORD, void*) {
    g_pushed.fetch_add(1);
    return 1;
}

using Read = std::function<BYTE(SessionHandle*)>;

// One not-waited Get of every record of the families (each answered by a push).
std::vector<Read> PollingReads() {
    static SONET_ANALYSER_CONFIG analyser;
    static SONET_OVERHEAD_STRUCT overhead;
    return {
        [](SessionHandle* s) { return GetFromTargetEC1ConnectorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTM1eConnectorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSonetTxOverheadConfigAPI(s, &overhead, 0); },
        [](SessionHandle* s) { return GetFromTargetSonetRxOverheadConfigAPI(s, &overhead, 0); },
        [](SessionHandle* s) { return GetFromTargetSonetAnalyserConfigAPI(s, &analyser, 0); },
        [](SessionHandle* s) { return GetFromTargetSTS1SignalAnalyserConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSonetOverheadInjectAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetPatternConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetPatternAnalyserAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetOHEngineConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetOHEngineStatsAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetAPSConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetAPSStatsAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetTestCaseConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTS3MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTS12MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTS48MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTS192MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTM4AU4MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetVT15MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetM13MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetM13GeneratorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetM13MuxAnalyserConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetOC48ConnectorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSTM16ConnectorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetBitsConnectorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetConnectorActivityAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE1ConnectorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE1GeneratorConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE1AnalyserConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE3AnalyserConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE4AnalyserConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE34MuxConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetE123AnalyserConfigAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetAutoDetectionStatusAPI(s, nullptr, 0); },
        [](SessionHandle* s) { return GetFromTargetSDTStatsStructAPI(s, 1, nullptr, 0); },
    };
}

// One open connection to the simulator with every family of the pass registered.
struct Link {
    Link() {
        simulator.Start(0);
        connection.m_type = RkConnection::kTypeEthernet;
        connection.m_ipAddress = "127.0.0.1";
        connection.m_udpPort = simulator.Port();
        connection.m_instrumentFamily = 2;
        connection.m_clientName = "HXQ";
        connection.m_silent = 1;
        connection.SetTransportOption(1);
        connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        for (auto registration :
             {RegisterSonetOpcodeAPI, RegisterTestcaseOpcodeAPI, RegisterSTS3MuxOpcodeAPI,
              RegisterSTS12MuxOpcodeAPI, RegisterSTS48MuxOpcodeAPI, RegisterSTS192MuxOpcodeAPI,
              RegisterSDHMuxOpcodeAPI, RegisterPDHMuxOpcodeAPI, RegisterM13MuxOpcodeAPI,
              RegisterOCConnectorOpcodeAPI, RegisterSTMConnectorOpcodeAPI, RegisterBitsOpcodeAPI,
              RegisterConnectorOpcodeAPI, RegisterE1OpcodeAPI, RegisterE3OpcodeAPI,
              RegisterE4OpcodeAPI, RegisterE123OpcodeAPI, RegisterAutoDetectionOpcodeAPI,
              RegisterSDTOpcodeAPI}) {
            registration(nullptr, &Count);
        }
        ok = connection.Open(RkConnection::kSessionMask) == 0;
    }
    ~Link() {
        connection.Close(RkConnection::kSessionMask, true);
        ShutdownOpcodeManager();
    }
    platform::ScopedRegistry registry{std::make_shared<platform::RegistryStore>("")};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    RkConnection connection;
    bool ok = false;
};

void BM_PollingPass(benchmark::State& state) {
    static Link link;
    if (!link.ok) {
        state.SkipWithError("no session");
        return;
    }
    const std::vector<Read> reads = PollingReads();
    SessionHandle* session = link.connection.GetSessionHandle();
    for (auto _ : state) {
        const int before = g_pushed.load();
        for (const Read& read : reads) {
            read(session);
        }
        const int goal = before + static_cast<int>(reads.size());
        for (int spins = 0; g_pushed.load() < goal && spins < 2000000; ++spins) {
            std::this_thread::yield();
        }
        if (g_pushed.load() < goal) {
            state.SkipWithError("pushes missing");
            break;
        }
    }
}

void BM_RawUdpSameCount(benchmark::State& state) {
    bench::RawEcho echo(4 + 20 + 18 + 9 + 200);
    platform::UdpSocket client;
    client.Open(0, platform::kIpv4Loopback);
    const std::size_t count = PollingReads().size();
    std::vector<BYTE> out(4 + 20 + 18 + 9, 0x5A);
    BYTE in[2048];
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            client.SendTo(out.data(), out.size(), platform::kIpv4Loopback, echo.Port());
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            while (client.ReceiveFrom(in, sizeof in, n, from, port) != 0) {
                client.WaitReadable(1000);
            }
        }
    }
}

BENCHMARK(BM_TableSonetAnalyser);
BENCHMARK(BM_ByHandSonetAnalyser);
BENCHMARK(BM_TableSonetOverhead);
BENCHMARK(BM_ByHandSonetOverhead);
BENCHMARK(BM_TableDs3Analyser);
BENCHMARK(BM_ByHandDs3Analyser);
BENCHMARK(BM_RawUdpSameCount)->UseRealTime();
BENCHMARK(BM_PollingPass)->UseRealTime();

} // namespace record_conversion_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* pairs[][3] = {
        {"BM_TableSonetAnalyser", "BM_ByHandSonetAnalyser", "SONET_ANALYSER_CONFIG"},
        {"BM_TableSonetOverhead", "BM_ByHandSonetOverhead", "SONET_OVERHEAD_STRUCT"},
        {"BM_TableDs3Analyser", "BM_ByHandDs3Analyser", "DS3_ANALYSER_CONFIG"},
    };
    for (const auto& pair : pairs) {
        if (const auto ratio = reporter.Ratio(pair[0], pair[1])) {
            std::printf("%s: table-driven / straight-line conversion %.2fx (goal: at most 2x)\n",
                        pair[2], *ratio);
        }
    }
    if (const auto ratio =
            reporter.Ratio("BM_PollingPass/real_time", "BM_RawUdpSameCount/real_time")) {
        std::printf("polling pass / as many raw UDP round trips: %.2fx\n", *ratio);
    }
    benchmark::Shutdown();
    return 0;
}
