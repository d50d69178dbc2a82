/*
 * Ties dialog ids to the classes that build them, through one table that both registration and
 * removal walk. Registering turns each row into a maker and hands it to the step factory under the
 * class's IDD; the maker later constructs the dialog from the StepArgs it is given. Two ids of the
 * power panel go to a separate telecom factory with a maker of their own. Removing replaces the
 * makers of the table's ids alone.
 */
#include "src/setup/SetupSteps.h"

#include "src/app/HalfPageFactory.h"
#include "src/setup/Au3MuxSteps.h"
#include "src/setup/Au4MuxSteps.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/Ds1InterfaceStep.h"
#include "src/setup/Ds3InterfaceStep.h"
#include "src/setup/E13MuxStep.h"
#include "src/setup/E34MuxStep.h"
#include "src/setup/Ec1PowerPanel.h"
#include "src/setup/EcarrierInterfaceSteps.h"
#include "src/setup/ElectricalSteps.h"
#include "src/setup/M13MuxStep.h"
#include "src/setup/OcnMuxSteps.h"
#include "src/setup/OpticalSteps.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/StsMuxSteps.h"
#include "src/setup/VxMuxStep.h"

#include <memory>

namespace setup_steps {

// Yields a maker for one step class. The lambda captures nothing, so it depends on no other
// object's lifetime; Step must be constructible from a StepArgs and its pointer must convert to
// CDialog.
template <class Step> setup::StepMaker MakerOf() {
    return [](const setup::StepArgs& args) -> std::unique_ptr<CDialog> {
        return std::make_unique<Step>(args);
    };
}

// Holds the address of a MakerOf instantiation, not its result, so the StepMaker is made only when
// the row is registered.
struct Row {
    int id;
    setup::StepMaker (*maker)();
};

// The id and the class of a row are paired by hand and the compiler does not compare them; a
// mismatched row would open the wrong dialog for its id.
constexpr Row kSteps[] = {
    {setup::CzvtOCNRateConfig::IDD, &MakerOf<setup::CzvtOCNRateConfig>},
    {setup::CzvtOCNConfig::IDD, &MakerOf<setup::CzvtOCNConfig>},
    {setup::CzvtSTMConfig::IDD, &MakerOf<setup::CzvtSTMConfig>},
    {setup::CzvtEC1Config::IDD, &MakerOf<setup::CzvtEC1Config>},
    {setup::CzvtDS1Config::IDD, &MakerOf<setup::CzvtDS1Config>},
    {setup::CzvtDS3Config::IDD, &MakerOf<setup::CzvtDS3Config>},
    {setup::CzvtE1Config::IDD, &MakerOf<setup::CzvtE1Config>},
    {setup::CzvtE3Config::IDD, &MakerOf<setup::CzvtE3Config>},
    {setup::CzvtE4Config::IDD, &MakerOf<setup::CzvtE4Config>},
    {setup::CzvtE34MuxConfig::IDD, &MakerOf<setup::CzvtE34MuxConfig>},
    {setup::CzvtSTM1eConfig::IDD, &MakerOf<setup::CzvtSTM1eConfig>},
    {setup::CzvtOC3MuxConfig::IDD, &MakerOf<setup::CzvtOC3MuxConfig>},
    {setup::CzvtOC12MuxConfig::IDD, &MakerOf<setup::CzvtOC12MuxConfig>},
    {setup::CzvtOC48MuxConfig::IDD, &MakerOf<setup::CzvtOC48MuxConfig>},
    {setup::CzvtOC192MuxConfig::IDD, &MakerOf<setup::CzvtOC192MuxConfig>},
    {setup::CzvtVxMuxConfig::IDD, &MakerOf<setup::CzvtVxMuxConfig>},
    {setup::CzvtM13MuxConfig::IDD, &MakerOf<setup::CzvtM13MuxConfig>},
    {setup::CzvtE13MuxConfig::IDD, &MakerOf<setup::CzvtE13MuxConfig>},
    {setup::CzvtSTM1AU4MuxConfig::IDD, &MakerOf<setup::CzvtSTM1AU4MuxConfig>},
    {setup::CzvtSTM4AU4MuxConfig::IDD, &MakerOf<setup::CzvtSTM4AU4MuxConfig>},
    {setup::CzvtSTM16AU4MuxConfig::IDD, &MakerOf<setup::CzvtSTM16AU4MuxConfig>},
    {setup::CzvtSTM64AU4MuxConfig::IDD, &MakerOf<setup::CzvtSTM64AU4MuxConfig>},
    {setup::CzvtSTM1AU3MuxConfig::IDD, &MakerOf<setup::CzvtSTM1AU3MuxConfig>},
    {setup::CzvtSTM4AU3MuxConfig::IDD, &MakerOf<setup::CzvtSTM4AU3MuxConfig>},
    {setup::CzvtSTM16AU3MuxConfig::IDD, &MakerOf<setup::CzvtSTM16AU3MuxConfig>},
    {setup::CzvtSTM64AU3MuxConfig::IDD, &MakerOf<setup::CzvtSTM64AU3MuxConfig>},
};

} // namespace setup_steps

void setup::RegisterSetupSteps() {
    for (const auto& row : setup_steps::kSteps) {
        RegisterStepClass(row.id, row.maker());
    }
    // The EC-1 power panel is a telecom half page: panel 42 (STS-1) and 68 (STM-0e), the variant
    // in the factory's value.
    for (int panel : {CzvtEC1PowerScreen::kPanelSts1, CzvtEC1PowerScreen::kPanelStm0e}) {
        // Both panels share this maker, so args.value alone tells the new panel which variant it
        // serves.
        telecom::RegisterHalfPageClass(
            panel, [](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
                return std::make_unique<CzvtEC1PowerScreen>(args.host, args.data, args.value);
            });
    }
}

void setup::UnregisterSetupSteps() {
    for (const auto& row : setup_steps::kSteps) {
        // An empty maker takes the place of the one registered for this id.
        RegisterStepClass(row.id, {});
    }
}
