// The E-carrier panels the program installs at start-up: none of them is left a placeholder, and
// the E1-in-E3 multiplex step opens the built class, not a stand-in.

#include "src/app/HalfPageFactory.h"
#include "src/panels/ecarrier/EcarrierPanels.h"
#include "src/setup/SetupStepFactory.h"
#include "src/setup/SetupSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace pdh_panel_registration_test {

TEST(PdhPanelRegistration, TheECarrierPanelsAreNoPlaceholders) {
    RegisterEcarrierPanels();
    const std::vector<int> missing = telecom::MissingHalfPageClasses();
    for (int id : {9, 10, 13, 14, 17, 18, 21, 22, 35, 36, 37, 43, 44, 58, 59, 60, 61}) {
        EXPECT_TRUE(telecom::IsHalfPageClassBuilt(id)) << id;
        EXPECT_EQ(std::count(missing.begin(), missing.end(), id), 0) << id;
    }
}

TEST(PdhPanelRegistration, TheE1InE3MultiplexStepIsNoStandIn) {
    RegisterEcarrierPanels();
    setup::RegisterSetupSteps();
    const std::vector<int> standIns = setup::StandInStepIds();
    EXPECT_EQ(std::count(standIns.begin(), standIns.end(), 304), 0);
    EXPECT_TRUE(setup::IsStepClassBuilt(304));
    ASSERT_NE(setup::StepClassOf(304), nullptr);
    EXPECT_STREQ(setup::StepClassOf(304)->className, "CzvtE13MuxConfig");
    setup::UnregisterSetupSteps();
}

} // namespace pdh_panel_registration_test
