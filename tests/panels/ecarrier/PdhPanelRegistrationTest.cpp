// The E-carrier panels the program installs at start-up: none of them is left a placeholder.

#include "src/app/HalfPageFactory.h"
#include "src/panels/ecarrier/EcarrierPanels.h"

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

} // namespace pdh_panel_registration_test
