// The start-up registrations install the DS1 and DS3 panels, the interface steps and the
// detection dialog: none of them is left to a placeholder or a stand-in.

#include "src/app/HalfPageFactory.h"
#include "src/app/PageClasses.h"
#include "src/panels/tcarrier/TcarrierPanels.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pdh_panel_registration_test {

TEST(PdhPanelRegistration, PanelsStepsAndTheDetectionDialogAreInstalled) {
    RegisterTcarrierPanels();
    setup::RegisterSetupSteps();
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    for (int id : {7, 8, 11, 12, 15, 16, 19, 20, 27, 28, 29, 30, 31, 32, 38, 40, 41}) {
        EXPECT_EQ(std::find(missing.begin(), missing.end(), id), missing.end()) << id;
        EXPECT_TRUE(telecom::IsHalfPageClassBuilt(id)) << id;
    }
    const std::vector<int> standIns = setup::StandInStepIds();
    for (int id : {109, 118, 304}) {
        EXPECT_EQ(std::find(standIns.begin(), standIns.end(), id), standIns.end()) << id;
        EXPECT_TRUE(setup::IsStepClassBuilt(id)) << id;
    }
    EXPECT_NE(app::AutoDetectionDialogClass(), nullptr);
    setup::UnregisterSetupSteps();
    app::RegisterAutoDetectionDialog({});
}

} // namespace pdh_panel_registration_test
