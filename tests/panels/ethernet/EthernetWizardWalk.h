#pragma once
// The setup wizard on the real Connection page with the Ethernet steps registered: the steps the
// walks click through, by mouse, from a port's analyzer choice to the test name.

#include "src/controls/TestName.h"
#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/ethernet/EthernetPortSetup.h"
#include "src/panels/ethernet/EthernetRateStep.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/SetupSteps.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <vector>

namespace ethernet_wizard_walk {

class WalkFixture : public connect_page_test_support::ConnectPageFixture {
protected:
    void SetUp() override {
        ConnectPageFixture::SetUp();
        setup::RegisterSetupSteps();
        RegisterEthernetSetupSteps();
    }
    void TearDown() override {
        ConnectPageFixture::TearDown();
        setup::UnregisterSetupSteps();
        for (int id : {252, 410, 411}) {
            setup::RegisterStepClass(id, {});
        }
    }
    CDialog* Current() { return page->CurrentStep(); }

    // The page, shown, with the wizard of an Ethernet port started by a click on its button.
    CConnectDlg& StartOnPort(diagram::DiagramSlot slot) {
        CConnectDlg& p = page ? *page : MakePage();
        main.ShowWindow(SW_SHOW);
        p.ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        EXPECT_TRUE(
            sui::test::ClickOnScreen(p, diagram::kSlotControlIds[static_cast<std::size_t>(slot)]));
        return p;
    }

    // Next on the current step (the test name step has none that leads on); false when there is
    // no step or the click missed.
    bool ClickNext() {
        CDialog* step = Current();
        if (step == nullptr || dynamic_cast<CTestName*>(step) != nullptr) {
            return false;
        }
        const int next = dynamic_cast<CEthernetRateConfig*>(step) != nullptr
                             ? CEthernetRateConfig::IDC_NEXT
                         : dynamic_cast<setup::CzvtOCNRateConfig*>(step) != nullptr
                             ? setup::CzvtOCNRateConfig::IDC_NEXT
                             : CEthernetPortSetupBase::IDC_NEXT;
        const bool clicked = sui::test::ClickOnScreen(*step, next);
        ui::test::PumpEvents();
        return clicked;
    }

    // Next on each step until the test name step, which the user finishes; the ids of the steps
    // walked through.
    std::vector<int> WalkToTheEnd() {
        std::vector<int> walked;
        for (int guard = 0; guard < 10 && Current() != nullptr; ++guard) {
            CDialog* step = Current();
            walked.push_back(step->TemplateId());
            if (auto* name = dynamic_cast<CTestName*>(step)) {
                EXPECT_TRUE(sui::test::ClickOnScreen(*name, CTestName::IDC_FINISH));
                break;
            }
            EXPECT_TRUE(ClickNext()) << step->TemplateId();
        }
        return walked;
    }
};

} // namespace ethernet_wizard_walk
