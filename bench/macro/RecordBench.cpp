// Recorder and script menu speed: one recorded user action on a real offscreen page through the
// program's control observer (the pending control recorded, its page looked up, the test case
// read, the line written) against the observer with nothing behind it; the script menu's name
// tree of 9,400 variables and its root menu.

#include "bench/support/RawUdpPingPong.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/EditMenu.h"
#include "src/macro/Macro.h"
#include "src/scripting/ScriptMenuBuilder.h"
#include "src/scripting/ScriptPages.h"
#include "src/variables/core/Registration.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include <QMenu>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace record_bench {

// Serves both as the help context id of the page and as the key its variables are paired under;
// the two must agree for the page's variables to be found.
constexpr int kPage = 700;
constexpr int kEdit = 601;
constexpr int kCheck = 603;
constexpr int kMenuVariables = 9400;

constexpr ui::ControlTemplate kControls[] = {
    {kEdit, ui::Ctl::Edit, "12", 0, false, {10, 10, 80, 14}},
    {kCheck, ui::Ctl::CheckBox, "Enable", 0, false, {10, 40, 80, 14}},
};
constexpr ui::DialogTemplate kTemplate{
    .id = 9702, .cx = 120, .cy = 70, .controls = kControls, .kind = ui::DlgKind::Caption};

// Fills one dictionary entry for a control of the page: the variable's id is the control's id, and
// the page pair ties its slot to kPage.
void PageVariable(RegistrationContext& context, std::int32_t slot, const char* name,
                  std::int32_t id) {
    CVariableEntry& entry = context.Entry(slot);
    entry.SetSlot(slot);
    entry.SetId(id);
    entry.SetName(name);
    entry.SetSecondNameToName();
    entry.SetValues(CVariableValueList({{"on", 0}, {"off", 1}}));
    context.AddPagePair(kPage, slot);
}

void RegisterPage(RegistrationContext& context) {
    PageVariable(context, 4700, "page.text", kEdit);
    PageVariable(context, 4701, "page.enable", kCheck);
}

// 9,400 variables in families of 100 and groups of 10, each with two values.
void RegisterMenuVariables(RegistrationContext& context) {
    for (int i = 0; i < kMenuVariables; ++i) {
        const int slot = 100 + i;
        CVariableEntry& entry = context.Entry(slot);
        entry.SetSlot(slot);
        entry.SetId(slot);
        // For i = 1234 the slot is 1334 and the name "family12.group3.variable1234": 1234 / 100 is
        // 12, and 34 / 10 is 3.
        entry.SetName("family" + std::to_string(i / 100) + ".group" + std::to_string(i % 100 / 10) +
                      ".variable" + std::to_string(i));
        entry.SetValues(CVariableValueList({{"on", 0}, {"off", 1}}));
    }
}

constexpr RegistrationStep kPageSteps[] = {{1, "RegisterPage", RegisterPage}};
constexpr RegistrationStep kMenuSteps[] = {{1, "RegisterMenuVariables", RegisterMenuVariables}};

// Built once, on the first call, and shared by both menu benchmarks.
const CVariableDictionary& MenuDictionary() {
    static const CVariableDictionary dictionary(2, kMenuSteps, {});
    return dictionary;
}

void BM_RecordedNotice(benchmark::State& state) {
    ui::test::EnsureApp();
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    UpdateDataScriptLayer layer(&data);
    auto dictionary = std::make_shared<const CVariableDictionary>(
        0, kPageSteps, std::span<const HandlerBinding>{});
    CMacro macro(nullptr, dictionary, nullptr);
    const std::string path = "/tmp/sui_bench_record_" + std::to_string(::getpid()) + ".scp";
    macro.SetFile(path, "");
    CDialog page(kTemplate);
    page.Create();
    page.SetWindowContextHelpId(kPage);
    RegisterScriptPages();
    // The target is given the addresses of local objects, so it is set back to null before they go
    // out of scope.
    SetScriptRecordTarget(&macro, &layer);
    macro.StartRecording(&layer);
    ui::ControlNotice notice;
    notice.page = &page;
    int i = 0;
    for (auto _ : state) {
        // Alternates check box, edit field, check box, so no two notices in a row name the same
        // control.
        notice.controlId = (++i % 2 == 0) ? kEdit : kCheck;
        ui::NotifyControlObserver(notice);
    }
    // Recording stops while its target is still set. Then the target and the observer are cleared,
    // so that later benchmarks start without them, and the script is deleted last.
    macro.StopRecording(&layer);
    SetScriptRecordTarget(nullptr, nullptr);
    ui::SetControlObserver(nullptr);
    std::remove(path.c_str());
}
BENCHMARK(BM_RecordedNotice)->Unit(benchmark::kMicrosecond);

// The baseline for BM_RecordedNotice: the same page template and the same alternation of controls,
// with an observer that just adds up ids, so the difference between the two is the recording work.
void BM_BareObserver(benchmark::State& state) {
    ui::test::EnsureApp();
    CDialog page(kTemplate);
    page.Create();
    int seen = 0;
    // The observer refers to a local variable, so it has to be removed before this function
    // returns.
    ui::SetControlObserver([&seen](const ui::ControlNotice& n) { seen += n.controlId; });
    ui::ControlNotice notice;
    notice.page = &page;
    int i = 0;
    for (auto _ : state) {
        notice.controlId = (++i % 2 == 0) ? kEdit : kCheck;
        ui::NotifyControlObserver(notice);
    }
    benchmark::DoNotOptimize(seen);
    ui::SetControlObserver(nullptr);
}
BENCHMARK(BM_BareObserver)->Unit(benchmark::kMicrosecond);

void BM_MenuTree(benchmark::State& state) {
    for (auto _ : state) {
        // Made and destroyed in each iteration, so both are timed.
        CEditMenu menu(MenuDictionary());
        benchmark::DoNotOptimize(menu.Root().children.size());
    }
}
BENCHMARK(BM_MenuTree)->Unit(benchmark::kMillisecond);

void BM_RootMenu(benchmark::State& state) {
    ui::test::EnsureApp();
    // Made once outside the loop: here the building of the Qt menu is timed, not that of the name
    // tree.
    CEditMenu menu(MenuDictionary());
    for (auto _ : state) {
        ScriptMenuBuilder builder(nullptr);
        menu.BuildMenu(&builder, 2);
        // Emitted by hand to run what is connected to the menu's opening, without showing it.
        Q_EMIT builder.Root()->aboutToShow();
        benchmark::DoNotOptimize(builder.Root()->actions().size());
    }
}
BENCHMARK(BM_RootMenu)->Unit(benchmark::kMillisecond);

} // namespace record_bench

int main(int argc, char** argv) {
    // The menus and pages measured here are widgets: without a display they go offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // Has to happen before the application object exists, since Qt picks its platform plugin
        // then. A value already set in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // When a filter leaves out either benchmark there is no ratio, and the line is not printed.
    if (const auto ratio = reporter.Ratio("BM_RecordedNotice", "BM_BareObserver")) {
        std::printf("\nTime ratio (recorded notice / bare observer): %.2f\n", *ratio);
    }
    // The goals are printed for the reader to compare; the exit code does not depend on them.
    std::printf("Goals: a recorded notice under 50 us; the menu tree under 20 ms; the root menu "
                "under 100 ms.\n");
    benchmark::Shutdown();
    return 0;
}
