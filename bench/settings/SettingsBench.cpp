// Save and Load of a file with the longest lists (Test 1 code 1000, Test 2 code 94) against
// writing the same bytes raw and reading them back as lines. The ratios are printed as counters.

#include "platform/ui/MessageBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/settings/PresetFile.h"
#include "src/settings/StringFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace settings_bench {

// Stands in for the unit: setters report success with 1 and the unit counts as reachable, so Save
// and Load run without hardware.
class Services final : public settings::PresetServices {
public:
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG&) override { return 1; }
    BYTE GetOutputRelays(BYTE* r) override {
        // The caller's buffer must hold four relay records back to back. Zeroing them all gives
        // each save the same relay input.
        std::memset(r, 0, 4 * settings::kRelaySize);
        return 1;
    }
    BYTE GetDryContacts(BYTE* c) override {
        std::memset(c, 0, 4 * settings::kContactSize);
        return 1;
    }
    BYTE SetOutputRelay(const BYTE*) override { return 1; }
    BYTE SetOutputRelaySeverity(BYTE, BYTE) override { return 1; }
    BYTE SetDryContact(const BYTE*) override { return 1; }
    bool UnitReachable() override { return true; }
};

// Order matters here: the record is filled first, then saved, then the file is read back, so bytes
// holds what Save wrote and the raw benchmark writes an equal amount.
struct Fixture {
    Fixture() {
        // A message box raised by a save or load gets IDOK at once instead of waiting for a user.
        ui::SetMessageBoxAnswerer([](const ui::MessageBoxRequest&) { return IDOK; });
        data.InitRecordDefaults();
        TEST_CASE_CONFIG tc{};
        tc.size = 98;
        tc.version = 2;
        tc.test1Type = 1000;
        tc.test2Type = 94;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, &tc, sizeof(tc));
        char name[] = "/tmp/settings-bench-XXXXXX";
        // mkstemp replaces the X characters in place, so name must be a writable array and path
        // can be taken only after this call.
        const int fd = mkstemp(name);
        ::close(fd);
        path = name;
        PresetFile preset(&data, &services);
        preset.Save(path, 0);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
    }
    ~Fixture() { ::unlink(path.c_str()); }
    CUpdateDataStruct data;
    Services services;
    std::string path;
    std::string bytes;
};

// Built on the first call, ahead of that benchmark's timed loop. The constructor has already saved
// the file, so BM_Load also works when a filter leaves out BM_Save.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_Save(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        PresetFile preset(&f.data, &f.services);
        benchmark::DoNotOptimize(preset.Save(f.path, 0));
    }
    state.counters["bytes"] = static_cast<double>(f.bytes.size());
    // Counts '[' bytes in the saved text; the file is not parsed.
    state.counters["sections"] =
        static_cast<double>(std::count(f.bytes.begin(), f.bytes.end(), '['));
}

void BM_RawWrite(benchmark::State& state) {
    Fixture& f = Shared();
    // A separate name keeps the raw write from replacing the preset file that the load benchmarks
    // read.
    const std::string raw = f.path + ".raw";
    for (auto _ : state) {
        std::FILE* file = std::fopen(raw.c_str(), "wb");
        std::fwrite(f.bytes.data(), 1, f.bytes.size(), file);
        std::fclose(file);
    }
    ::unlink(raw.c_str());
}

void BM_Load(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        PresetFile preset(&f.data, &f.services);
        benchmark::DoNotOptimize(preset.Load(f.path));
    }
}

void BM_RawReadLines(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        CStringFile file(2048);
        file.Open(f.path.c_str());
        std::string line;
        std::size_t n = 0;
        // A result of zero or less ends the loop. The count goes to DoNotOptimize so that the
        // reading has a used result.
        while (file.GetNextLine(line) > 0) {
            ++n;
        }
        file.Close();
        benchmark::DoNotOptimize(n);
    }
}

// The reporter stores times in each benchmark's own unit, so main's "us" labels depend on these
// microsecond settings.
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReadLines)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A repeated name overwrites the earlier time. Aggregates carry a suffix such as
            // "_median" and so get keys of their own.
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace settings_bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    settings_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& t = reporter.times;
    // count comes before operator[], which would insert a zero for a benchmark that was filtered
    // out. With 500 us against 50 us the line shows 10.0.
    if (t.count("BM_Save") && t.count("BM_RawWrite") && t["BM_RawWrite"] > 0) {
        std::printf("Save / raw write: %.1f (Save %.0f us, goal under 10000 us)\n",
                    t["BM_Save"] / t["BM_RawWrite"], t["BM_Save"]);
    }
    if (t.count("BM_Load") && t.count("BM_RawReadLines") && t["BM_RawReadLines"] > 0) {
        std::printf("Load / raw line read: %.1f (Load %.0f us, goal under 10000 us)\n",
                    t["BM_Load"] / t["BM_RawReadLines"], t["BM_Load"]);
    }
    benchmark::Shutdown();
    return 0;
}
