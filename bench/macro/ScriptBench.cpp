// Script engine speed: playing a long script of simple statements against a loop that does the
// least a player must (split, lower, look up, add); building a dictionary of family size against
// copying its texts; looking names up against an unordered_map. The program's start to its first
// window, with the whole dictionary as its builder and with an empty one: this program started
// again as the program (offscreen, demo mode), ending at the main window's first paint.

#include "bench/support/OfflineScriptData.h"
#include "bench/support/RawUdpPingPong.h"
#include "platform/ui/TestSeam.h"
#include "src/app/MainWindow.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/program/ProgramMain.h"
#include "src/script_values/ScriptVocabulary.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/Registration.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace script_bench {

constexpr int kScriptLines = 20000;
constexpr int kFamilyVariables = 9400;

using OfflineData = bench_support::OfflineScriptData;

std::vector<std::string> ScriptLines() {
    std::vector<std::string> lines = {"AdvancedFeature.VariableDefine = N"};
    for (int i = 1; i < kScriptLines; ++i) {
        lines.push_back(i % 2 == 0 ? "AdvancedFeature.[N].Increment = 3"
                                   : "AdvancedFeature.[N].Decrement = 1");
    }
    return lines;
}

std::string ScriptFile() {
    static const std::string path = [] {
        const std::string file = "/tmp/sui_bench_script_" + std::to_string(::getpid()) + ".scp";
        std::ofstream out(file);
        for (const auto& line : ScriptLines()) {
            out << line << '\n';
        }
        return file;
    }();
    return path;
}

void BM_PlayScript(benchmark::State& state) {
    const auto dictionary = BuildScriptDictionary(0);
    OfflineData data;
    CMacro macro(nullptr, dictionary, nullptr);
    for (auto _ : state) {
        macro.SetFile(ScriptFile(), "");
        benchmark::DoNotOptimize(macro.Play(&data, nullptr, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kScriptLines);
}
BENCHMARK(BM_PlayScript)->Unit(benchmark::kMillisecond);

void BM_PlayReferenceLoop(benchmark::State& state) {
    const auto lines = ScriptLines();
    std::unordered_map<std::string, int> names = {{"advancedfeature.[n].increment", 1},
                                                  {"advancedfeature.[n].decrement", -1}};
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const auto& line : lines) {
            const std::size_t equal = line.find('=');
            std::string name = line.substr(0, equal);
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
            const auto it = names.find(name);
            if (it != names.end()) {
                total += it->second * std::atoll(line.c_str() + equal + 1);
            }
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kScriptLines);
}
BENCHMARK(BM_PlayReferenceLoop)->Unit(benchmark::kMillisecond);

// Status reads played against the offline data layer: each line refreshes the analyzer records
// from the cache and copies one field into a macro variable.
constexpr int kStatusLines = 10000;
// The goal: at least this many status lines a second.
constexpr double kStatusLinesGoal = 20000.0;

std::string StatusScriptFile() {
    static const std::string path = [] {
        const std::string file = "/tmp/sui_bench_status_" + std::to_string(::getpid()) + ".scp";
        std::ofstream out(file);
        out << "AdvancedFeature.VariableDefine = R\n";
        const char* names[] = {
            "AdvancedFeature.SonetStatus.Ds1Error.BitError.Count = R",
            "AdvancedFeature.SonetStatus.Led.Ds3Alarm.LOS = R",
            "AdvancedFeature.SDHStatus.Frequency.E1 = R",
            "AdvancedFeature.SONETStatus.RoundTripDelay.TestNumber1.DelayLast.Msecs = R"};
        for (int i = 1; i < kStatusLines; ++i) {
            out << names[i % 4] << '\n';
        }
        return file;
    }();
    return path;
}

// Plays `file` (of `lines` lines) offline once per iteration and prints the rate against `goal`.
void PlayOfflineAtRate(benchmark::State& state, const std::string& file, int lines, double goal) {
    const auto dictionary = BuildScriptDictionary(0);
    CUpdateDataStruct offline;
    offline.InitRecordDefaults();
    UpdateDataScriptLayer data(&offline);
    CMacro macro(nullptr, dictionary, nullptr);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        macro.SetFile(file, "");
        benchmark::DoNotOptimize(macro.Play(&data, nullptr, nullptr));
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double rate = static_cast<double>(state.iterations()) * lines / spent.count();
    state.counters["lines_per_s"] = rate;
    state.counters["of_goal"] = rate / goal;
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_PlayStatusReads(benchmark::State& state) {
    PlayOfflineAtRate(state, StatusScriptFile(), kStatusLines, kStatusLinesGoal);
}
BENCHMARK(BM_PlayStatusReads)->Unit(benchmark::kMillisecond);

// Configuration lines played against the offline data layer: each refreshes its record from the
// cache, writes one field and its changed-field code and stores the record again.
constexpr int kConfigurationLines = 20000;
// The goal: at least this many configuration lines a second.
constexpr double kConfigurationLinesGoal = 20000.0;

std::string ConfigurationScriptFile() {
    static const std::string path = [] {
        const std::string file = "/tmp/sui_bench_config_" + std::to_string(::getpid()) + ".scp";
        std::ofstream out(file);
        const char* lines[] = {
            "Connection1.Telecom.Ds1.Generator.Framing = ESF",
            "Connection1.Telecom.Ds3.Feac.LoopBack.Ds1Channel5 = activate",
            "Connection1.Telecom.Ds0.Generator.FractionalT1.Channel7 = Tone",
            "Connection1.Telecom.E3.Power.Mode = Monitor",
            "Connection1.Telecom.Ds1.Generator.ErrorRateGenerationValue = 1,5x10e-3",
            "Connection1.Telecom.Sdh.Pattern.TestPattern = QRSS",
            "Connection1.Telecom.Sonet.Transmit.Section.D1 = 3c",
            "Connection1.Telecom.Sts-1.Power.TxPattern = Power1111"};
        for (int i = 0; i < kConfigurationLines; ++i) {
            out << lines[i % 8] << '\n';
        }
        return file;
    }();
    return path;
}

void BM_PlayConfigurationLines(benchmark::State& state) {
    PlayOfflineAtRate(state, ConfigurationScriptFile(), kConfigurationLines,
                      kConfigurationLinesGoal);
}
BENCHMARK(BM_PlayConfigurationLines)->Unit(benchmark::kMillisecond);

// The whole dictionary, every registration of the program.
void BM_BuildFullDictionary(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildScriptDictionary(0));
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    const double ms = spent.count() / static_cast<double>(state.iterations());
    state.counters["ms"] = ms;
    state.counters["of_5ms_goal"] = ms / 5.0;
}
BENCHMARK(BM_BuildFullDictionary)->Unit(benchmark::kMillisecond);

// Synthetic family rows: names, values from a shared code list and a page-map pair each.
struct SyntheticRows {
    std::vector<std::string> names;
    std::vector<PlainRow> rows;
};

const SyntheticRows& Rows() {
    static const SyntheticRows rows = [] {
        SyntheticRows out;
        out.names.reserve(kFamilyVariables);
        for (int i = 0; i < kFamilyVariables; ++i) {
            out.names.push_back("Zuduvevarov.Telecom.Family" + std::to_string(i / 50) +
                                ".Variable" + std::to_string(i % 50));
        }
        for (int i = 0; i < kFamilyVariables; ++i) {
            PlainRow row;
            row.slot = 1000 + i;
            row.name = out.names[static_cast<std::size_t>(i)].c_str();
            row.second = SecondName::SameAsName;
            row.table = &script_vocabulary::g_strOnOff;
            row.codes = ValueCodes::Shared;
            row.codeList = 5;
            row.handler = handler_ids::kCommentStatement;
            row.pageKey = 100 + i / 50;
            out.rows.push_back(row);
        }
        return out;
    }();
    return rows;
}

void RegisterSynthetic(RegistrationContext& context) {
    context.RegisterRows(Rows().rows);
}

constexpr RegistrationStep kSyntheticSteps[] = {{1, "RegisterSynthetic", RegisterSynthetic}};

void BM_BuildDictionary(benchmark::State& state) {
    Rows();
    for (auto _ : state) {
        auto dictionary =
            std::make_unique<CVariableDictionary>(0, kSyntheticSteps, StatementHandlerBindings());
        benchmark::DoNotOptimize(dictionary->GetEntry(1000));
        // Only the build is measured.
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildDictionary)->Unit(benchmark::kMillisecond);

void BM_BuildReferenceCopyTexts(benchmark::State& state) {
    const auto& rows = Rows();
    for (auto _ : state) {
        std::vector<std::string> copies;
        copies.reserve(rows.names.size() * 4);
        for (const auto& name : rows.names) {
            copies.push_back(name);
            copies.push_back(name);
            copies.emplace_back("on");
            copies.emplace_back("off");
        }
        benchmark::DoNotOptimize(copies.data());
        state.PauseTiming();
        copies = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildReferenceCopyTexts)->Unit(benchmark::kMillisecond);

std::vector<std::string> LookupNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        std::string name = Rows().names[static_cast<std::size_t>(i * 9)];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.push_back(name);
    }
    return names;
}

void BM_LookupNames(benchmark::State& state) {
    const CVariableDictionary dictionary(0, kSyntheticSteps, StatementHandlerBindings());
    const auto names = LookupNames();
    for (auto _ : state) {
        for (const auto& name : names) {
            benchmark::DoNotOptimize(dictionary.FindSlot(name));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LookupNames);

void BM_LookupReferenceMap(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < kFamilyVariables; ++i) {
        std::string name = Rows().names[static_cast<std::size_t>(i)];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        map.emplace(name, i);
    }
    const auto names = LookupNames();
    for (auto _ : state) {
        for (const auto& name : names) {
            benchmark::DoNotOptimize(map.find(name));
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_LookupReferenceMap);

// Lookups by name in the program's whole dictionary: every ninth named slot, so names from the
// first to the last slot are searched for.
void BM_LookupFullDictionary(benchmark::State& state) {
    const auto dictionary = BuildScriptDictionary(0);
    std::vector<std::string> names;
    for (int slot = 0, seen = 0; slot < CVariableDictionary::kSlotCount; ++slot) {
        const std::string& name = dictionary->GetEntry(slot)->GetName();
        if (!name.empty() && seen++ % 9 == 0) {
            names.push_back(name);
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& name : names) {
            benchmark::DoNotOptimize(dictionary->FindSlot(name));
        }
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double ns = spent.count() / static_cast<double>(state.iterations() * names.size());
    state.counters["ns_per_lookup"] = ns;
    state.counters["of_100ns_goal"] = ns / 100.0;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_LookupFullDictionary)->Unit(benchmark::kMillisecond);

// --- The program's start to its first window

// This program run as the program: "--first-window-child whole|empty|bare" (bare: a plain Qt
// dialog, the reference).
constexpr const char* kFirstWindowChild = "--first-window-child";
constexpr const char* kFirstWindowShown = "first window shown\n";
// Start-ups measured with the whole dictionary, with an empty one and as a bare dialog, in turn,
// after one to warm up.
constexpr int kFirstWindowRuns = 9;
// After its first paint the child idles this long, then says its resident memory and ends.
constexpr int kIdleMs = 500;
// The goal of the program's resident memory at idle, in MB.
constexpr double kIdleRssGoalMb = 33.0;

std::shared_ptr<const CVariableDictionary> EmptyDictionary(int language) {
    return std::make_shared<const CVariableDictionary>(language);
}

// The process's resident memory in kB, from /proc/self/status; -1 when unknown.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

void SayAndIdle() {
    // Written whole by one system call: the parent times the first line.
    if (::write(STDOUT_FILENO, kFirstWindowShown, std::strlen(kFirstWindowShown)) <= 0) {
        ::_exit(1);
    }
    QTimer::singleShot(kIdleMs, [] {
        const std::string said = "rss " + std::to_string(ResidentKb()) + "\n";
        const ssize_t written = ::write(STDOUT_FILENO, said.data(), said.size());
        ::_exit(written > 0 ? 0 : 1);
    });
}

// Watches every paint of the program: once the main window (the running modal dialog, or the
// bare dialog) has had its first paint, says so on the standard output, idles and ends.
class FirstPaintWatch final : public QObject {
public:
    explicit FirstPaintWatch(QWidget* bare = nullptr) : m_bare(bare) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_seen) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr) {
            return false;
        }
        if (m_bare != nullptr) {
            if (widget->window() != m_bare) {
                return false;
            }
        } else {
            CDialog* modal = ui::test::ActiveModal();
            if (dynamic_cast<CTravik200Dlg*>(modal) == nullptr ||
                widget->window() != modal->Widget()) {
                return false;
            }
        }
        m_seen = true;
        // After the whole window's paint, which this event starts.
        QTimer::singleShot(0, &SayAndIdle);
        return false;
    }

private:
    QWidget* m_bare;
    bool m_seen = false;
};

void InstallFirstPaintWatch() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatch);
}

// The reference: a plain Qt dialog with a label and a button, shown modal.
int RunBareDialog(char* name) {
    int argc = 1;
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("SUI");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("First window"));
    layout->addWidget(new QPushButton("OK"));
    application.installEventFilter(new FirstPaintWatch(&dialog));
    dialog.exec();
    return 2;
}

int RunFirstWindowChild(const char* kind, char* name) {
    if (std::strcmp(kind, "bare") == 0) {
        return RunBareDialog(name);
    }
    qAddPreRoutine(&InstallFirstPaintWatch);
    program::ProgramOptions options;
    if (std::strcmp(kind, "empty") == 0) {
        options.dictionaryBuilder = &EmptyDictionary;
    }
    char* argv[] = {name, nullptr};
    program::RunProgram(1, argv, options);
    // The program ended before its main window painted.
    return 2;
}

struct FirstWindow {
    // From starting the program to its main window's first paint; negative when the program did
    // not get there within a minute.
    double ms = -1.0;
    // Resident memory after idling, in kB; negative when not said.
    long rssKb = -1;
};

FirstWindow StartToFirstWindow(const std::string& home, const char* kind) {
    FirstWindow result;
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag = kFirstWindowChild;
    std::string mode = kind;
    char* argv[] = {self.data(), flag.data(), mode.data(), nullptr};
    std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen", "SUI_HOME=" + home};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0 && variable.rfind("SUI_HOME=", 0) != 0 &&
            variable.rfind("SUI_SHOTS=", 0) != 0) {
            variables.push_back(variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        std::string said;
        pollfd watch{pipeEnds[0], POLLIN, 0};
        std::array<char, 256> buffer{};
        while (::poll(&watch, 1, 60000) > 0) {
            const ssize_t got = ::read(pipeEnds[0], buffer.data(), buffer.size());
            if (got <= 0) {
                break;
            }
            said.append(buffer.data(), static_cast<std::size_t>(got));
            if (result.ms < 0.0 && said.find(kFirstWindowShown) != std::string::npos) {
                result.ms = std::chrono::duration<double, std::milli>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            }
            const std::size_t rss = said.find("rss ");
            if (rss != std::string::npos && said.find('\n', rss) != std::string::npos) {
                result.rssKb = std::strtol(said.c_str() + rss + 4, nullptr, 10);
                break;
            }
        }
        if (result.rssKb < 0) {
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    ::close(pipeEnds[0]);
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

// The program's start to its first window with the whole dictionary as its builder, against
// the same start with an empty dictionary and against a bare Qt dialog's: medians of runs in turn.
// The resident memory at idle, the program's against the bare dialog's.
void BM_StartToFirstWindow(benchmark::State& state) {
    std::string home = "/tmp/sui_bench_home_XXXXXX";
    if (::mkdtemp(home.data()) == nullptr) {
        state.SkipWithError("no home folder for the program");
        return;
    }
    std::vector<double> whole;
    std::vector<double> empty;
    std::vector<double> bare;
    std::vector<double> wholeRss;
    std::vector<double> bareRss;
    bool failed = false;
    const auto measure = [&failed, &home](const char* kind, std::vector<double>& ms,
                                          std::vector<double>* rss) {
        const FirstWindow run = StartToFirstWindow(home, kind);
        failed = failed || run.ms < 0.0 || run.rssKb < 0;
        ms.push_back(run.ms);
        if (rss != nullptr) {
            rss->push_back(static_cast<double>(run.rssKb) / 1024.0);
        }
    };
    for (auto _ : state) {
        // The first start writes the home folder's settings.
        failed = StartToFirstWindow(home, "whole").ms < 0.0;
        for (int run = 0; run < kFirstWindowRuns && !failed; ++run) {
            measure("whole", whole, &wholeRss);
            measure("empty", empty, nullptr);
            measure("bare", bare, &bareRss);
        }
    }
    std::filesystem::remove_all(home);
    if (failed) {
        state.SkipWithError("the program or the bare dialog did not show its window");
        return;
    }
    const double withDictionary = Median(whole);
    const double without = Median(empty);
    const double reference = Median(bare);
    state.counters["whole_dictionary_ms"] = withDictionary;
    state.counters["empty_dictionary_ms"] = without;
    state.counters["bare_dialog_ms"] = reference;
    state.counters["ratio"] = withDictionary / without;
    state.counters["of_bare_dialog"] = withDictionary / reference;
    state.counters["idle_rss_mb"] = Median(wholeRss);
    state.counters["bare_rss_mb"] = Median(bareRss);
    state.counters["idle_rss_of_goal"] = Median(wholeRss) / kIdleRssGoalMb;
}
// One iteration outlasts the minimum time: it is the only one.
BENCHMARK(BM_StartToFirstWindow)->Unit(benchmark::kMillisecond);

} // namespace script_bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], script_bench::kFirstWindowChild) == 0) {
        return script_bench::RunFirstWindowChild(argv[2], argv[0]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto play = reporter.Ratio("BM_PlayScript", "BM_PlayReferenceLoop");
    const auto build = reporter.Ratio("BM_BuildDictionary", "BM_BuildReferenceCopyTexts");
    const auto lookup = reporter.Ratio("BM_LookupNames", "BM_LookupReferenceMap");
    std::printf("\nTime ratio (ours / reference):\n");
    if (play) {
        std::printf("  play %d lines       %.2f\n", script_bench::kScriptLines, *play);
    }
    if (build) {
        std::printf("  dictionary build     %.2f\n", *build);
    }
    if (lookup) {
        std::printf("  name lookup          %.2f\n", *lookup);
    }
    // Against the goals: the counters lines_per_s / of_goal and ms / of_5ms_goal above.
    if (const auto status = reporter.RateRatio("BM_PlayStatusReads", "BM_PlayReferenceLoop")) {
        std::printf("  status reads (rate)  %.4f\n", *status);
    }
    std::remove(script_bench::ScriptFile().c_str());
    if (const auto config =
            reporter.RateRatio("BM_PlayConfigurationLines", "BM_PlayReferenceLoop")) {
        std::printf("  configuration lines  %.4f\n", *config);
    }
    std::remove(script_bench::StatusScriptFile().c_str());
    std::remove(script_bench::ConfigurationScriptFile().c_str());
    // The whole dictionary against its goals (5 ms a build, 100 ns a lookup, the start to the
    // first window at most 1.10 of the start without it), last.
    const auto counter = [&reporter](const char* run, const char* name) {
        return reporter.Counter(run, name);
    };
    std::printf("whole dictionary: build %.2f of its 5 ms goal, lookup %.2f of its 100 ns goal, "
                "start to first window %.3f of the start without it (%.0f ms against %.0f ms, "
                "goal 1.10)\n",
                counter("BM_BuildFullDictionary", "of_5ms_goal").value_or(-1.0),
                counter("BM_LookupFullDictionary", "of_100ns_goal").value_or(-1.0),
                counter("BM_StartToFirstWindow", "ratio").value_or(-1.0),
                counter("BM_StartToFirstWindow", "whole_dictionary_ms").value_or(-1.0),
                counter("BM_StartToFirstWindow", "empty_dictionary_ms").value_or(-1.0));
    std::printf("first window: %.3f of a bare Qt dialog's start (%.0f ms against %.0f ms, goal "
                "1.10); resident memory at idle %.1f MB, %.3f of its %.0f MB goal (a bare dialog "
                "%.1f MB)\n",
                counter("BM_StartToFirstWindow", "of_bare_dialog").value_or(-1.0),
                counter("BM_StartToFirstWindow", "whole_dictionary_ms").value_or(-1.0),
                counter("BM_StartToFirstWindow", "bare_dialog_ms").value_or(-1.0),
                counter("BM_StartToFirstWindow", "idle_rss_mb").value_or(-1.0),
                counter("BM_StartToFirstWindow", "idle_rss_of_goal").value_or(-1.0),
                script_bench::kIdleRssGoalMb,
                counter("BM_StartToFirstWindow", "bare_rss_mb").value_or(-1.0));
    benchmark::Shutdown();
    return 0;
}
