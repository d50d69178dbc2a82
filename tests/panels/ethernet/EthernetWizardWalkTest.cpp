// The setup wizard walked by mouse on the real Connection page through the Ethernet steps: the
// port's analyzer choice, the rate step, the interface step and the test name end in an Ethernet
// test in the test case.

#include "tests/panels/ethernet/EthernetWizardOfflineWalk.h"

#include <QApplication>
#include <QWidget>

#include <string>
#include <vector>

namespace ethernet_wizard_walk_test {

using EthernetWizardWalkTest = ethernet_wizard_walk::OfflineWalkFixture;

TEST_F(EthernetWizardWalkTest, PortOneThroughTheRateAndInterfaceStepsEndsInAnEthernetTest) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(ethernet_wizard_walk::StartOnPortOne(p));
    EXPECT_EQ(ethernet_wizard_walk::WalkToTheEnd(p), ethernet_wizard_walk::kDualPortWalk);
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

// Back on port 2's rate step of a dual-port chain goes back to port 1's interface step, which is
// still a step of the wizard: its Back, Next and Cancel are there and the walk ends in the test.
TEST_F(EthernetWizardWalkTest, BackFromTheSecondPortsRateStepKeepsTheWizardGoing) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(ethernet_wizard_walk::StartOnPortOne(p));
    for (int expected : {265, 410, 411}) {
        ASSERT_NE(p.CurrentStep(), nullptr);
        ASSERT_EQ(p.CurrentStep()->TemplateId(), expected);
        ASSERT_TRUE(ethernet_wizard_walk::ClickNext(*p.CurrentStep()));
    }
    auto* rate = dynamic_cast<CEthernetRateConfig*>(p.CurrentStep());
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*rate, CEthernetRateConfig::IDC_BACK));
    ui::test::PumpEvents();
    auto* back = dynamic_cast<CEthernetInterfaceWizardSetup*>(p.CurrentStep());
    ASSERT_NE(back, nullptr);
    for (int id : {CEthernetPortSetupBase::IDC_BACK, CEthernetPortSetupBase::IDC_NEXT,
                   CEthernetPortSetupBase::IDC_CANCEL}) {
        ASSERT_NE(back->GetDlgItem(id), nullptr);
        EXPECT_TRUE(back->GetDlgItem(id)->IsWindowVisible()) << id;
    }
    EXPECT_EQ(ethernet_wizard_walk::WalkToTheEnd(p), (std::vector<int>{411, 410, 411, 396}));
    EXPECT_TRUE(messages.empty());
    const TestTypeCode type = TypeIn(ReadTestCase(), 0);
    EXPECT_GE(type, 61U);
    EXPECT_LE(type, 66U);
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_EQ(p.WizardRunning(), 0);
}

// Return in a field of the interface step ends the typing there: the step hands the focus to the
// Connection page and the key goes no further, so the step stays and the walk goes on by its
// buttons.
TEST_F(EthernetWizardWalkTest, ReturnInAnInterfaceFieldEndsTheTypingThereAndTheStepStays) {
    CConnectDlg& p = MakePage();
    main.ShowWindow(SW_SHOW);
    p.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(ethernet_wizard_walk::StartOnPortOne(p));
    int checked = 0;
    const auto walked = ethernet_wizard_walk::WalkToTheEnd(p, [&](CDialog& step) {
        if (step.TemplateId() != 411) {
            return;
        }
        ++checked;
        ASSERT_TRUE(ui::test::FocusControl(step, CEthernetPortSetupBase::IDC_IP));
        ui::test::PressKey(step, VK_RETURN, CEthernetPortSetupBase::IDC_IP);
        ui::test::PumpEvents();
        // The field gave up the focus, which ends the typing in it.
        EXPECT_FALSE(step.GetDlgItem(CEthernetPortSetupBase::IDC_IP)->Widget()->hasFocus());
        EXPECT_EQ(p.CurrentStep(), &step);
        EXPECT_TRUE(step.IsWindowVisible());
    });
    EXPECT_EQ(walked, ethernet_wizard_walk::kDualPortWalk);
    EXPECT_EQ(checked, 2);
}

} // namespace ethernet_wizard_walk_test
