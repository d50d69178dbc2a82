#pragma once
// The setup wizard walked by mouse on the real Connection page through the Ethernet steps: port
// 1's slot of the diagram opens the analyzer choice, then each step's Next (after the user's
// choices on it) leads through the rate and interface steps to the test name, which the user
// finishes. The offline walk and the walk against the simulator share it.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "src/controls/TestName.h"
#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/ethernet/EthernetPortSetup.h"
#include "src/panels/ethernet/EthernetRateStep.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/ConnectDlg.h"
#include "src/setup/SetupSteps.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace ethernet_wizard_walk {

// The real steps of the wizard, the Ethernet ones among them, as start-up registers them.
inline void RegisterSteps() {
    setup::RegisterSetupSteps();
    RegisterEthernetSetupSteps();
}
inline void UnregisterSteps() {
    setup::UnregisterSetupSteps();
    for (int id : {252, 410, 411}) {
        setup::RegisterStepClass(id, {});
    }
}

// A click on port 1's slot of the diagram; true when it opened the analyzer choice. The choice
// opens after the ports' 100 ms on the clock in use. A walk on a live link keeps the link's
// clock: the watchdog and the time-outs of the requests the click sends run on it, and would
// run out at once on a clock a thousand times as fast, or on one that starts again from zero.
inline bool StartOnPortOneOnTheLinksClock(CConnectDlg& page) {
    return sui::test::ClickOnScreen(
               page, diagram::kSlotControlIds[static_cast<std::size_t>(diagram::kSlotPort1)]) &&
           ui::test::PumpUntil([&] {
               return dynamic_cast<setup::CzvtOCNRateConfig*>(page.CurrentStep()) != nullptr;
           });
}

// The same offline, where no link runs on the clock: the ports' 100 ms pass on a clock that runs
// fast.
inline bool StartOnPortOne(CConnectDlg& page) {
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1000.0));
    return StartOnPortOneOnTheLinksClock(page);
}

// A click on the Next button of a step of the walk (the analyzer choice, a rate or an interface
// step); true when it hit the button.
inline bool ClickNext(CDialog& step) {
    const int next = dynamic_cast<CEthernetRateConfig*>(&step) != nullptr
                         ? CEthernetRateConfig::IDC_NEXT
                     : dynamic_cast<setup::CzvtOCNRateConfig*>(&step) != nullptr
                         ? setup::CzvtOCNRateConfig::IDC_NEXT
                         : CEthernetPortSetupBase::IDC_NEXT;
    const bool clicked = sui::test::ClickOnScreen(step, next);
    ui::test::PumpEvents();
    return clicked;
}

// What the user does on a step before its Next (nothing given: the step's values as shown).
using StepChoices = std::function<void(CDialog& step)>;

// Next on each step until the test name step, which the user finishes; the ids of the steps
// walked through.
inline std::vector<int> WalkToTheEnd(CConnectDlg& page, const StepChoices& choose = {}) {
    std::vector<int> walked;
    for (int guard = 0; guard < 10 && page.CurrentStep() != nullptr; ++guard) {
        CDialog* step = page.CurrentStep();
        walked.push_back(step->TemplateId());
        if (auto* name = dynamic_cast<CTestName*>(step)) {
            EXPECT_TRUE(sui::test::ClickOnScreen(*name, CTestName::IDC_FINISH));
            break;
        }
        if (choose) {
            choose(*step);
        }
        EXPECT_TRUE(ClickNext(*step)) << step->TemplateId();
    }
    return walked;
}

// The steps of the walk: the analyzer choice, the rate and interface steps of port 1, then in
// dual-port mode the rate and interface steps of port 2, then the test name.
inline const std::vector<int> kDualPortWalk{265, 410, 411, 410, 411, 396};

} // namespace ethernet_wizard_walk
