// Script variables at scale: a script of N variable definitions played headless, timed per
// definition at 1k, 10k and 100k (the goal: flat within 2x, a play linear in its definitions), and
// the heap a play holds per ordinary line at its peak. The heap is counted by this program's own
// operator new and delete.

#include "bench/support/OfflineScriptData.h"
#include "src/macro/Macro.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/handlers/ScriptDictionary.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <string>
#include <unistd.h>

namespace definition_bench {

std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};

void Count(void* block) {
    if (block == nullptr) {
        return;
    }
    const long long now = g_live.fetch_add(static_cast<long long>(malloc_usable_size(block))) +
                          static_cast<long long>(malloc_usable_size(block));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

void Uncount(void* block) {
    if (block != nullptr) {
        g_live.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
    }
}

using OfflineData = bench_support::OfflineScriptData;

// A script file of `lines` lines made by `line` (given the line's index), written once per size.
template <typename Line> std::string ScriptFile(const char* kind, int lines, Line line) {
    static std::map<std::string, std::string> files;
    const std::string key = std::string(kind) + std::to_string(lines);
    const auto found = files.find(key);
    if (found != files.end()) {
        return found->second;
    }
    const std::string path = "/tmp/sui_bench_" + key + "_" + std::to_string(::getpid()) + ".scp";
    std::ofstream out(path);
    for (int i = 0; i < lines; ++i) {
        out << line(i) << '\n';
    }
    files.emplace(key, path);
    return path;
}

std::string DefinitionFile(int definitions) {
    return ScriptFile("definitions", definitions, [](int i) {
        return "AdvancedFeature.VariableDefine = v" + std::to_string(i);
    });
}

// Each definition line played, timed per definition.
void BM_VariableDefinitions(benchmark::State& state) {
    const int definitions = static_cast<int>(state.range(0));
    const std::string file = DefinitionFile(definitions);
    const auto dictionary = BuildScriptDictionary(0);
    OfflineData data;
    CMacro macro(nullptr, dictionary, nullptr);
    double seconds = 0;
    for (auto _ : state) {
        const auto variables = std::make_shared<CStringToStringDictionary>();
        macro.SetFile(file, "");
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(macro.Play(&data, nullptr, variables));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (variables->GetCount() != definitions) {
            state.SkipWithError("not every definition was played");
        }
    }
    const double us = seconds * 1e6 / static_cast<double>(state.iterations() * definitions);
    state.counters["us_per_definition"] = us;
    state.SetItemsProcessed(state.iterations() * definitions);
    std::printf("definitions %7d: %.3f us per definition\n", definitions, us);
}
BENCHMARK(BM_VariableDefinitions)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The heap a play holds per ordinary line at its peak: the script's lines as read, translated
// and taken by the player, over what was held before the play.
void BM_MemoryPerPlayedLine(benchmark::State& state) {
    constexpr int kLines = 100000;
    const std::string file = ScriptFile("ordinary", kLines, [](int i) {
        return i == 0       ? std::string("AdvancedFeature.VariableDefine = N")
               : i % 2 == 0 ? std::string("AdvancedFeature.[N].Increment = 3")
                            : std::string("AdvancedFeature.[N].Decrement = 1");
    });
    const auto dictionary = BuildScriptDictionary(0);
    OfflineData data;
    CMacro macro(nullptr, dictionary, nullptr);
    double perLine = 0;
    for (auto _ : state) {
        macro.SetFile(file, "");
        const long long before = g_live.load();
        g_peak = before;
        benchmark::DoNotOptimize(macro.Play(&data, nullptr, nullptr));
        perLine = static_cast<double>(g_peak.load() - before) / kLines;
    }
    state.counters["bytes_per_line"] = perLine;
    std::printf("memory: %.0f bytes per played line at the play's peak (%d lines of %zu bytes)\n",
                perLine, kLines, std::string("AdvancedFeature.[N].Increment = 3").size());
}
BENCHMARK(BM_MemoryPerPlayedLine)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace definition_bench

void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    definition_bench::Count(block);
    return block;
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* block) noexcept {
    definition_bench::Uncount(block);
    std::free(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}

BENCHMARK_MAIN();
