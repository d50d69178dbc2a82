// The setup wizard walked by mouse on the real Connection page through the Ethernet steps: the
// port's analyzer choice, the rate step, the interface step and the test name end in an Ethernet
// test in the test case.

#include "src/controls/TestName.h"
#include "src/panels/ethernet/EthernetPages.h"
#include "src/panels/ethernet/EthernetPortSetup.h"
#include "src/panels/ethernet/EthernetRateStep.h"
#include "src/setup/ChoiceStep.h"
#include "src/setup/SetupSteps.h"
#include "tests/setup/ConnectPageTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <string>
#include <vector>

namespace ethernet_wizard_walk_test {

using connect_page_test_support::ConnectPageFixture;

class EthernetWizardWalkTest : public ConnectPageFixture {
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
            const int next = dynamic_cast<CEthernetRateConfig*>(step) != nullptr
                                 ? CEthernetRateConfig::IDC_NEXT
                             : dynamic_cast<setup::CzvtOCNRateConfig*>(step) != nullptr
                                 ? setup::CzvtOCNRateConfig::IDC_NEXT
                                 : CEthernetPortSetupBase::IDC_NEXT;
            EXPECT_TRUE(sui::test::ClickOnScreen(*step, next)) << step->TemplateId();
            ui::test::PumpEvents();
        }
        return walked;
    }
};

TEST_F(EthernetWizardWalkTest, PortOneThroughTheRateAndInterfaceStepsEndsInAnEthernetTest) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(sui::test::ClickOnScreen(
        p, diagram::kSlotControlIds[static_cast<std::size_t>(diagram::kSlotPort1)]));
    ASSERT_NE(dynamic_cast<setup::CzvtOCNRateConfig*>(Current()), nullptr);
    const std::vector<int> walked = WalkToTheEnd();
    // The analyzer choice, the rate and interface steps of port 1, then in dual-port mode the
    // rate and interface steps of port 2, then the test name.
    EXPECT_EQ(walked, (std::vector<int>{265, 410, 411, 410, 411, 396}));
    EXPECT_TRUE(messages.empty());
    const TestTypeCode type = TypeIn(ReadTestCase(), 0);
    EXPECT_GE(type, 61U);
    EXPECT_LE(type, 66U);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_EQ(p.WizardRunning(), 0);

    // A double click on the port set up opens its setup dialog, which the page keeps informed.
    ASSERT_TRUE(sui::test::DoubleClickOnScreen(
        p, diagram::kSlotControlIds[static_cast<std::size_t>(diagram::kSlotPort1)]));
    auto* setupDialog = dynamic_cast<CzvtEthernetInterfaceSetup*>(p.ChildDialog(252));
    ASSERT_NE(setupDialog, nullptr);
    EXPECT_EQ(main.registered.back(), 252);
    PORT_STATUS status{};
    status.size = 27;
    status.StatusValid = 1;
    status.LinkUp1 = 1;
    status.LinkSpeed1 = 100;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 46, &status, sizeof status);
    p.OnTargetEvent(46, nullptr);
    EXPECT_EQ(setupDialog->Control<CTvkStatic>(CzvtEthernetInterfaceSetup::IDC_SPEED).GetCaption(),
              "100 Mbps");
    ASSERT_TRUE(sui::test::ClickOnScreen(*setupDialog, CEthernetPortSetupBase::IDC_CANCEL));
    EXPECT_EQ(p.ChildDialog(252), nullptr);
    EXPECT_TRUE(p.IsWindowEnabled());
    EXPECT_TRUE(main.pagesEnabled);
}

} // namespace ethernet_wizard_walk_test
