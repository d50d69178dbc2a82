// Our inflate and CRC-32 against zlib's on the same data, with the throughput ratios printed at
// the end of the run (ours / zlib; above 1 means faster).

#include "src/core/Crc32.h"
#include "src/core/GzipDecoder.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// About 4 MB of text-like and binary records, in alternating pieces.
const Bytes& Sample() {
    // The lambda runs once, on the first call, and later callers get a reference to the same
    // vector, so both decoders and both checksums work on identical bytes.
    static const Bytes data = [] {
        static const char* const kWords[] = {
            "signal", "frame", "overhead", "pointer", "alarm", "error", "path", "section",
            "line",   "test",  "pattern",  "counter", "the",   "of",    "and",  "STM-16",
            "OC-48",  "DS3",   "E1",       "payload", "bit",   "delay", "\n",   "result"};
        // A fixed seed and plain remainders of the generator's output, whose sequence the C++
        // standard fixes, give the same sample on every run.
        std::mt19937 rng(42);
        Bytes out;
        // The size is tested before a piece, not within it, so the sample ends past 4194304 bytes
        // by up to about one piece, which is 20000 to 119999 bytes long.
        while (out.size() < (4u << 20)) {
            const std::size_t piece = 20000 + rng() % 100000;
            const std::size_t end = out.size() + piece;
            switch (rng() % 3) {
            case 0:
                while (out.size() < end) {
                    const char* word = kWords[rng() % std::size(kWords)];
                    out.insert(out.end(), word, word + std::strlen(word));
                    out.push_back(' ');
                }
                break;
            case 1:
                // The counter restarts in each piece and goes into the record high byte first: i =
                // 300 is stored as 1, 44. The longest piece takes 10000 records, so two bytes hold
                // it.
                for (std::uint32_t i = 0; out.size() < end; ++i) {
                    const std::uint8_t record[12] = {0xAA,
                                                     0x55,
                                                     static_cast<std::uint8_t>(i >> 8),
                                                     static_cast<std::uint8_t>(i),
                                                     0,
                                                     static_cast<std::uint8_t>(rng() % 4),
                                                     static_cast<std::uint8_t>(rng() % 32),
                                                     1,
                                                     2,
                                                     static_cast<std::uint8_t>(rng()),
                                                     0,
                                                     0};
                    out.insert(out.end(), record, record + sizeof record);
                }
                break;
            default: // code-like binary: mostly small values with some noise
                while (out.size() < end) {
                    out.push_back(static_cast<std::uint8_t>(rng() % 8 == 0 ? rng() : rng() % 16));
                }
                break;
            }
        }
        return out;
    }();
    return data;
}

// Gives the gzip stream of Sample() at a level, made by zlib at the first request and kept, so
// both decoders inflate the same input. The references handed out stay valid when another level is
// added, because std::map does not move its elements.
const Bytes& Compressed(int level) {
    static std::map<int, Bytes> cache;
    Bytes& out = cache[level];
    if (out.empty()) {
        const Bytes& data = Sample();
        z_stream zs{};
        // Window bits of 15 mean a 32 KB window, and the added 16 asks zlib for a gzip wrapper
        // instead of its own. The inflate side passes the same sum.
        deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
        // deflateBound gives the most a single finishing call can write, so one deflate with
        // Z_FINISH completes the stream; the vector is cut to the real length afterwards.
        out.resize(deflateBound(&zs, data.size()));
        zs.next_in = const_cast<Bytef*>(data.data());
        zs.avail_in = static_cast<uInt>(data.size());
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        deflate(&zs, Z_FINISH);
        out.resize(zs.total_out);
        deflateEnd(&zs);
    }
    return out;
}

void BM_InflateOurs(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const Bytes& stream = Compressed(level);
    Bytes out(Sample().size());
    for (auto _ : state) {
        // Opening and freeing the context belong to each timed iteration, while the output buffer
        // is allocated once outside the loop.
        GzipContext* gz = nullptr;
        std::uint16_t rc = GzipDecoder::Open(
            &gz, nullptr, nullptr, const_cast<std::uint8_t*>(stream.data()), stream.size(), nullptr,
            nullptr, out.data(), out.size(), nullptr, nullptr);
        if (rc == 0) {
            rc = GzipDecoder::Run(gz, 0);
        }
        // Freed before the status is looked at, so the early exit below passes through here too.
        GzipDecoder::Free(gz);
        if (rc != 0) {
            state.SkipWithError("decoding failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Checked once, outside the timing: the buffer holds what the last iteration wrote.
    if (out != Sample()) {
        state.SkipWithError("output differs");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

void BM_InflateZlib(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const Bytes& stream = Compressed(level);
    Bytes out(Sample().size());
    z_stream zs{};
    // One stream serves all iterations: inflateReset rewinds it but keeps its memory and the gzip
    // setting. inflate advances the pointers and counts, so they are set anew each time.
    inflateInit2(&zs, 15 + 16);
    for (auto _ : state) {
        inflateReset(&zs);
        zs.next_in = const_cast<Bytef*>(stream.data());
        zs.avail_in = static_cast<uInt>(stream.size());
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        // With all input and enough room for all output, one call must reach Z_STREAM_END, which
        // zlib returns after checking the trailer's CRC and length.
        if (inflate(&zs, Z_FINISH) != Z_STREAM_END) {
            state.SkipWithError("zlib failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    inflateEnd(&zs);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}

void BM_Crc32Ours(benchmark::State& state) {
    const Bytes& data = Sample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Crc32Final(Crc32Update(Crc32Init(), data.data(), data.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

void BM_Crc32Zlib(benchmark::State& state) {
    const Bytes& data = Sample();
    for (auto _ : state) {
        // Zero is zlib's starting value for a new checksum; its function does the initial and
        // final inversions itself.
        benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.size())));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// Each pair runs back to back and repeated, so a busy machine skews both sides alike; the ratios
// use the medians of the CPU time.
BENCHMARK(BM_InflateOurs)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// The name and argument must match the pairs in PrintRatios, which looks up "BM_InflateZlib/1".
// Both halves of a pair also need the same unit, since the stored times are in the benchmark's own
// unit.
BENCHMARK(BM_InflateZlib)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InflateOurs)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InflateZlib)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InflateOurs)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InflateZlib)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Crc32Ours)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Crc32Zlib)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the time per iteration of every run so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A failed run stores no time, so PrintRatios leaves its pair out.
            if (run.error_occurred) {
                continue;
            }
            // Built from the function name and arguments alone; the full name would also carry the
            // repetitions, as in "BM_InflateOurs/6/repeats:5", and would not match the keys in
            // PrintRatios.
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty()) {
                key += "/" + run.run_name.args;
            }
            // With repetitions the median is kept; a benchmark run once has no aggregate, so its
            // single time is taken.
            if ((run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") ||
                (run.run_type == Run::RT_Iteration && run.repetitions <= 1)) {
                m_times[key] = run.GetAdjustedCPUTime();
            }
        }
    }

    void PrintRatios() const {
        const std::pair<std::string, std::string> pairs[] = {
            {"BM_InflateOurs/1", "BM_InflateZlib/1"},
            {"BM_InflateOurs/6", "BM_InflateZlib/6"},
            {"BM_InflateOurs/9", "BM_InflateZlib/9"},
            {"BM_Crc32Ours", "BM_Crc32Zlib"},
        };
        std::printf("\nThroughput ratio (ours / zlib):\n");
        for (const auto& [ours, zlib] : pairs) {
            const auto o = m_times.find(ours);
            const auto z = m_times.find(zlib);
            if (o != m_times.end() && z != m_times.end() && o->second > 0) {
                // Throughput is the inverse of time, so zlib's time goes on top: 15 ms against our
                // 10 ms prints 1.50. The offset 3 drops "BM_" from the label.
                std::printf("  %-18s %.2f\n", ours.c_str() + 3, z->second / o->second);
            }
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // This pass also builds the sample and the three streams before a benchmark starts.
    for (int level : {1, 6, 9}) {
        std::printf("level %d: %zu bytes -> %zu bytes\n", level, Sample().size(),
                    Compressed(level).size());
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
