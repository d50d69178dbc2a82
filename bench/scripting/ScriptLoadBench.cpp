// Script > Load of large scripts: the script tab on Qt's offscreen platform reads files of valid
// lines of 1, 5 and 20 MB and fills its list, as the Load button does after the chooser. The
// time of a load should grow with the size, not faster.

#include "platform/ui/TestSeam.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/script_values/MessageSink.h"
#include "src/scripting/TabScript.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace script_load_bench {

class QuietSink final : public IMessageSink {
public:
    void Show(std::string_view, std::string_view) override {}
    bool ShowFault(std::string_view, std::string_view) override { return true; }
};

// A temporary data folder of its own, removed at the end.
struct TempHome {
    TempHome() {
        char pattern[] = "/tmp/sui-script-load-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            path = pattern;
            ::setenv("SUI_HOME", pattern, 1);
        }
    }
    ~TempHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

TempHome& Home() {
    static TempHome home;
    return home;
}

// A script of valid lines, about `megabytes` MB.
std::string MakeScript(int megabytes) {
    const std::string path = Home().path + "/load-" + std::to_string(megabytes) + ".scp";
    if (!std::filesystem::exists(path)) {
        std::ofstream out(path, std::ios::binary);
        const std::size_t target = static_cast<std::size_t>(megabytes) * 1024 * 1024;
        std::size_t written = 0;
        for (int line = 0; written < target; ++line) {
            const std::string text =
                "connection1.telecom.sonet.analyzer.interface.rate=" + std::to_string(line % 1000) +
                "\r\n";
            out << text;
            written += text.size();
        }
    }
    return path;
}

void BM_LoadScript(benchmark::State& state) {
    ui::test::EnsureApp();
    const std::string path = MakeScript(static_cast<int>(state.range(0)));
    QuietSink sink;
    CMacro macro(nullptr, nullptr, &sink);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    CTabScript tab(nullptr, &macro, &data);
    tab.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    for (auto _ : state) {
        const bool loaded = tab.LoadScriptFile(path);
        ui::test::PumpEvents();
        if (!loaded) {
            state.SkipWithError("the script was not loaded");
            break;
        }
    }
    state.counters["rows"] = tab.RowCount();
}
BENCHMARK(BM_LoadScript)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace script_load_bench

int main(int argc, char** argv) {
    // The tab is a widget: without a display it goes offscreen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    script_load_bench::Home();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    std::printf("Goal: the load time grows with the size (20 MB within about 20 times 1 MB).\n");
    benchmark::Shutdown();
    return 0;
}
