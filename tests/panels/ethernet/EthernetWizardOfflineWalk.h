#pragma once
// The Connection page on the offline data layer with the real wizard steps registered, the
// Ethernet ones among them: the fixture of the offline walks.

#include "tests/panels/ethernet/EthernetWizardWalk.h"
#include "tests/setup/ConnectPageTestSupport.h"

namespace ethernet_wizard_walk {

class OfflineWalkFixture : public connect_page_test_support::ConnectPageFixture {
protected:
    void SetUp() override {
        ConnectPageFixture::SetUp();
        RegisterSteps();
    }
    void TearDown() override {
        ConnectPageFixture::TearDown();
        UnregisterSteps();
    }
};

} // namespace ethernet_wizard_walk
