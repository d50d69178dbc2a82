// The pulse-mask page against the target simulator over UDP on loopback: the capture switch and
// the transmitted pattern arrive in the target's digitizer configuration.

#include "src/panels/measure/PulseMask.h"

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/FamilyModels.h"
#include "sim/HousekeepingModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/app/HalfPageFactory.h"
#include "src/app/TelecomPageOne.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/panels/measure/MeasurementPanels.h"
#include "src/panels/measure/PulseMaskResource.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace pulse_mask_sim_test {

constexpr DWORD kDigitizerOpcode = 19;
constexpr ui::DialogTemplate kTelecomTemplate{9262, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public CDialog, public telecom::TelecomLayoutOwner {
public:
    TelecomPage() : CDialog(kTelecomTemplate) {
        Create();
        ShowWindow(SW_SHOW);
    }
    void GetPanelTableAndPairs(telecom::PanelTable&, telecom::PagePairs&) override {}
    void SetPanelTableAndPairs(const telecom::PanelTable&, const telecom::PagePairs&) override {}
    void GetPageLayout(telecom::PanelTable&, telecom::PagePairs&, telecom::PageTitles&) override {}
    void ApplyPageLayout(const telecom::PanelTable&, const telecom::PagePairs&, int,
                         const telecom::PageTitles&) override {}
    void OpenPageConfigDialog(BYTE) override {}
    void RegisterChildWindow(int, CWnd*) override {}
    bool UnregisterChildWindow(CWnd*) override { return true; }
};

class PulseMaskSimTest : public sui::test::TempHomeTest {
protected:
    PulseMaskSimTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        ui::test::EnsureApp();
        RegisterMeasurementPanels();
        dispatcher = CUDSDispatcher::GetInstance();
        sim::RegisterFamilyModels(target);
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
        app.m_dwClientId = uds.GetClientID();
        // Test 1: an E1 signal measurement.
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        const DWORD type = 53;
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &type, 4);
        testCase[16] = 1;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)), 1);
        sub = std::make_unique<CTelecomPageOneDlg>(&telecomPage, telecomPage, 1, &uds);
        sub->ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        sub.reset();
        uds.UnsubscribeClient(app.m_dwClientId, 223);
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }
    CPulseMask& Page() {
        sub->CreateHalfPage(CPulseMask::kPanelId, 1);
        auto& page = dynamic_cast<CPulseMask&>(*sub->UpperPanel());
        page.ShowWindow(SW_SHOW);
        return page;
    }
    // The target's digitizer configuration: capture active and pattern.
    std::pair<int, int> TargetDigitizer() {
        std::pair<int, int> kept{-1, -1};
        target.WithModel<sim::DigitizerModel>(kDigitizerOpcode, [&](sim::DigitizerModel& model) {
            kept = {model.config.bytes4[0], model.config.byte16};
        });
        return kept;
    }

    platform::ScopedClock m_clock;
    CTravik200App app{""};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
    TelecomPage telecomPage;
    std::unique_ptr<CTelecomPageOneDlg> sub;
};

TEST_F(PulseMaskSimTest, ActivateAndPatternReachTheTargetsDigitizer) {
    CPulseMask& page = Page();
    ASSERT_TRUE(ui::test::Click(page, pulse_mask_ids::IDC_ACTIVATE));
    EXPECT_TRUE(sui::test::Eventually([&] { return TargetDigitizer().first == 1; }));

    ASSERT_TRUE(ui::test::SelectByUser(page, pulse_mask_ids::IDC_PATTERN, 1));
    EXPECT_TRUE(sui::test::Eventually([&] { return TargetDigitizer() == std::make_pair(1, 1); }));

    ASSERT_TRUE(ui::test::Click(page, pulse_mask_ids::IDC_ACTIVATE));
    EXPECT_TRUE(sui::test::Eventually([&] { return TargetDigitizer() == std::make_pair(0, 1); }));
}

} // namespace pulse_mask_sim_test
