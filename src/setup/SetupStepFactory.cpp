#include "src/setup/SetupStepFactory.h"

#include "src/controls/TestName.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/StandInStep.h"

#include <algorithm>
#include <map>

namespace setup_step_factory {

using setup::StepClassRow;

// The argument texts describe the values and are not parsed here. Lookup is a linear search by id,
// so the ids have to be unique but need not be sorted.
constexpr StepClassRow kRows[] = {
    {109, "CzvtDS1Config", "mode"},
    {110, "CzvtEC1Config", "interface, mode"},
    {112, "CzvtOCNConfig", "record id, mode"},
    {114, "CzvtOC3MuxConfig", "mode"},
    {118, "CzvtDS3Config", "mode"},
    {121, "CzvtM13MuxConfig", "multiplex kind, return step, mode"},
    {244, "CzvtOC12MuxConfig", "mode"},
    {245, "CzvtOC48MuxConfig", "mode"},
    {252, "CzvtEthernetInterfaceSetup", "port, 1, 0"},
    {264, "CzvtBitsConfig", ""},
    {265, "CzvtOCNRateConfig", "step, family, current, allowed, last choice"},
    {293, "CzvtE3Config", "mode"},
    {298, "CzvtE1Config", "mode"},
    {304, "CzvtE13MuxConfig", "return step, mode"},
    {326, "CzvtSTMConfig", "record id, mode"},
    {329, "CzvtSTM1AU4MuxConfig", "mode"},
    {330, "CzvtSTM4AU4MuxConfig", "mode"},
    {331, "CzvtSTM1AU3MuxConfig", "mode"},
    {332, "CzvtSTM4AU3MuxConfig", "mode"},
    {333, "CzvtSTM16AU3MuxConfig", "mode"},
    {334, "CzvtSTM16AU4MuxConfig", "mode"},
    {352, "CzvtOC192MuxConfig", "mode"},
    {353, "CzvtSTM64AU3MuxConfig", "mode"},
    {354, "CzvtSTM64AU4MuxConfig", "mode"},
    {396, "CTestName", "test, step, rate step"},
    {404, "CzvtE4Config", "mode"},
    {405, "CzvtVxMuxConfig", "tributary, return step, mode"},
    {406, "CzvtE34MuxConfig", "return step, mode"},
    {409, "CzvtSTM1eConfig", "mode"},
    {410, "CEthernetRateConfig", "11, port kind, port index, BERT, BERT"},
    {411, "CEthernetInterfaceWizardSetup", "port, flag"},
};

// The map is created on the first call, so it is ready however early a registration comes. It
// starts with 396 in it, which therefore counts as built without any registration.
std::map<int, setup::StepMaker>& Makers() {
    static std::map<int, setup::StepMaker> makers = {
        // The test name dialog is built: (test, step, rate step) besides the mode.
        {396,
         [](const setup::StepArgs& args) -> std::unique_ptr<CDialog> {
             CConnectDlg* page = args.page;
             if (page == nullptr) {
                 return nullptr;
             }
             // A missing argument reads as 0: with values {3, 5}, value(0) is 3, value(1) is 5 and
             // value(2) is 0.
             const auto value = [&](std::size_t i) {
                 return i < args.values.size() ? args.values[i] : 0;
             };
             return std::make_unique<CTestName>(page->NameHost(), page, &page->TestCaseAccess(),
                                                page->Host(), args.mode, value(0), value(1),
                                                value(2));
         }},
    };
    return makers;
}

} // namespace setup_step_factory

std::span<const setup::StepClassRow> setup::StepClassTable() {
    return setup_step_factory::kRows;
}

// The result points into the constant table, so it stays valid for the whole run and must not be
// deleted.
const setup::StepClassRow* setup::StepClassOf(int registrationId) {
    const auto& rows = setup_step_factory::kRows;
    const auto* found = std::find_if(std::begin(rows), std::end(rows), [&](const StepClassRow& r) {
        return r.registrationId == registrationId;
    });
    return found == std::end(rows) ? nullptr : found;
}

bool setup::RegisterStepClass(int registrationId, StepMaker maker) {
    if (StepClassOf(registrationId) == nullptr) {
        return false;
    }
    if (maker) {
        setup_step_factory::Makers()[registrationId] = std::move(maker);
    } else {
        setup_step_factory::Makers().erase(registrationId);
    }
    return true;
}

bool setup::IsStepClassBuilt(int registrationId) {
    return setup_step_factory::Makers().count(registrationId) != 0;
}

std::vector<int> setup::StandInStepIds() {
    std::vector<int> ids;
    for (const StepClassRow& row : setup_step_factory::kRows) {
        if (!IsStepClassBuilt(row.registrationId)) {
            ids.push_back(row.registrationId);
        }
    }
    return ids;
}

std::unique_ptr<CDialog> setup::MakeSetupStep(int registrationId, const StepArgs& args) {
    if (StepClassOf(registrationId) == nullptr) {
        return nullptr;
    }
    const auto& makers = setup_step_factory::Makers();
    const auto found = makers.find(registrationId);
    if (found != makers.end()) {
        return found->second(args);
    }
    return std::make_unique<CStandInStep>(registrationId, args);
}
