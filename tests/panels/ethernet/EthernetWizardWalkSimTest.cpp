// The setup wizard walked by mouse on the real Connection page against the simulator over UDP:
// the rates, duplex, addresses and VLAN the user picks on the rate and interface steps of both
// ports reach the unit's interface setup, and the finished walk leaves the unit's test case
// holding the Ethernet test.

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/panels/ethernet/EthernetSimSupport.h"
#include "tests/panels/ethernet/EthernetStepHost.h"
#include "tests/panels/ethernet/EthernetWizardWalk.h"
#include "tests/setup/ConnectPageTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ethernet_wizard_walk_sim_test {

using B = CEthernetPortSetupBase;
using R = CEthernetRateConfig;
using ethernet_test_support::ChooseCode;
using ethernet_test_support::TypeInto;
constexpr DWORD kTestcaseOpcode = 13;

class EthernetWizardWalkSimTest : public ethernet_test_support::EthernetLinkTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenQueuedLink());
        ethernet_wizard_walk::RegisterSteps();
    }
    void TearDown() override {
        page.reset();
        ethernet_wizard_walk::UnregisterSteps();
        CloseQueuedLink();
        ui::test::ClearModalAnswers();
    }
    CConnectDlg& MakePage() {
        page = std::make_unique<CConnectDlg>(&main, main, &uds);
        page->SetMessageRunner([this](const std::string& text, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        main.ShowWindow(SW_SHOW);
        page->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        return *page;
    }
    // Hands what the unit reported to the page, as the main window does.
    void Pump() {
        for (auto& [id, bytes] : queue.Take()) {
            page->OnTargetEvent(id, bytes.empty() ? nullptr : bytes.data());
        }
        ui::test::PumpEvents();
    }
    TEST_CASE_CONFIG HeldTestCase() {
        TEST_CASE_CONFIG held{};
        target.WithModel<sim::TestcaseModel>(kTestcaseOpcode, [&](sim::TestcaseModel& model) {
            held = model.Read<TEST_CASE_CONFIG>(38);
        });
        return held;
    }
    INTERFACE_SETUP HeldInterfaceSetup() {
        INTERFACE_SETUP held{};
        WithModel([&](sim::DatacomModel& model) { held = model.Read<INTERFACE_SETUP>(40); });
        return held;
    }

    connect_page_test_support::FakeMainWindow main;
    std::unique_ptr<CConnectDlg> page;
    std::vector<std::string> messages;
};

TEST_F(EthernetWizardWalkSimTest, ThePortsSetOnTheStepsReachTheUnitAndItHoldsAnEthernetTest) {
    CConnectDlg& p = MakePage();
    ASSERT_EQ(HeldTestCase().test1Type, 0U);
    ASSERT_TRUE(ethernet_wizard_walk::StartOnPortOneOnTheLinksClock(p));
    // Port 1 at 100 Mbit/s half duplex, port 2 at 10 Mbit/s full duplex; an address each, and a
    // VLAN on port 1 that the walk carries over to port 2.
    int rateSteps = 0;
    int interfaceSteps = 0;
    const std::vector<int> walked = ethernet_wizard_walk::WalkToTheEnd(p, [&](CDialog& step) {
        if (step.TemplateId() == R::IDD) {
            const bool first = rateSteps++ == 0;
            ChooseCode(step, R::IDC_SPEED, first ? 100 : 10);
            ChooseCode(step, R::IDC_DUPLEX, first ? 1 : 0);
        } else if (step.TemplateId() == CEthernetInterfaceWizardSetup::IDD) {
            const bool first = interfaceSteps++ == 0;
            TypeInto(step, B::IDC_IP, first ? "010000000001" : "010000000002");
            if (first) {
                ASSERT_TRUE(sui::test::ClickOnScreen(step, B::IDC_VLAN_ENABLE));
                TypeInto(step, B::IDC_VLAN_ID, "1234");
            }
        }
        Pump();
    });
    EXPECT_EQ(walked, ethernet_wizard_walk::kDualPortWalk);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(p.OpenChildIds().empty());
    EXPECT_EQ(p.WizardRunning(), 0);

    // The unit holds the Ethernet test on both ports (port 1's walk went on to port 2), and the
    // page shows what the unit reports.
    EXPECT_EQ(HeldTestCase().test1Type, 63U);
    ASSERT_TRUE(sui::test::Eventually([&] {
        Pump();
        return p.TestType(0) == 63;
    }));
    EXPECT_TRUE(p.SlotButton(diagram::kSlotPort1).GetDown());
    EXPECT_TRUE(p.SlotButton(diagram::kSlotPort2).GetDown());

    // Each port's choices arrived at the unit's interface setup.
    const INTERFACE_SETUP setup = HeldInterfaceSetup();
    EXPECT_EQ(setup.Speed1, 100U);
    EXPECT_EQ(setup.Duplex1, 1);
    EXPECT_EQ(setup.IpAddress1, 0x0A000001U);
    EXPECT_EQ(setup.VlanEnable1, 1);
    EXPECT_EQ(setup.VlanId1, 1234);
    EXPECT_EQ(setup.Speed2, 10U);
    EXPECT_EQ(setup.Duplex2, 0);
    EXPECT_EQ(setup.IpAddress2, 0x0A000002U);
    EXPECT_EQ(setup.VlanEnable2, 1);
    EXPECT_EQ(setup.VlanId2, 1234);
}

} // namespace ethernet_wizard_walk_sim_test
