// The analyzer panel against the target simulator over UDP on loopback: "Reset" and "Hist R"
// arrive as the SONET family's reset commands, and a record the target pushes is drawn.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/panels/sonet/SonetAnalyseDlg.h"
#include "src/panels/sonet/SonetAnalyseResource.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace sonet_analysis_link_test {

using sui::test::Eventually;

constexpr DWORD kSonetOpcode = 14;

class SonetAnalysisLinkTest : public sui::test::TempHomeTest {
protected:
    SonetAnalysisLinkTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        ui::test::EnsureApp();
        dispatcher = CUDSDispatcher::GetInstance();
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
        app.m_dwClientId = uds.GetClientID();
        g_nLanguage = 0;
        // Test 1 on OC-3 with VT1.5, started.
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        const DWORD type = 8;
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &type, 4);
        testCase[16] = 1;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)), 1);
        ASSERT_TRUE(Eventually([&] {
            uds::ResourceOwnership table{};
            uds.GetResourceOwnership(table);
            return table[8] == 0;
        }));
    }

    void TearDown() override {
        uds.StopPolling();
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    int LastCommand() {
        int last = -1;
        target.WithModel<sim::SonetModel>(
            kSonetOpcode, [&](sim::SonetModel& model) { last = model.lastCommand; });
        return last;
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
    sonet_cmd_test_support::SubPage host;
};

TEST_F(SonetAnalysisLinkTest, ResetAndHistoryResetArriveAsCommands11And12) {
    CzvtSonetAnalyseDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, sonet_analyse::IDC_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 11; }));
    ASSERT_TRUE(ui::test::Click(panel, sonet_analyse::IDC_HISTORY_RESET));
    ASSERT_TRUE(Eventually([&] { return LastCommand() == 12; }));
}

TEST_F(SonetAnalysisLinkTest, APushedAnalyserRecordIsDrawnOnItsItem) {
    CzvtSonetAnalyseDlg panel(&host, host.rx.data(), &uds);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(target.SendFrom<sim::SonetModel>(kSonetOpcode, [](sim::SonetModel& model) {
        SONET_ANALYSER_CONFIG record = model.Read<SONET_ANALYSER_CONFIG>(10);
        record.pathCurrent[0] = 1;            // AIS-P
        record.sectionCounters[3] = 12345678; // B1 seconds
        record.b3Rate = 2.5e-7;
        record.receivedFrequency = 155520004;
        model.Write(10, record);
        return std::vector<sim::ModelOut>{model.Event(10, 10)};
    }));
    ASSERT_TRUE(Eventually([&] {
        SONET_ANALYSER_CONFIG cached{};
        uds.GetSonetAnalyserConfig(cached, 0);
        return cached.receivedFrequency == 155520004;
    }));
    panel.OnTargetEvent(10, nullptr);
    using namespace sonet_analyse;
    EXPECT_EQ(panel.Control<CTvkBttn>(AlarmCurrent(kAisP)).GetValue(), 1);
    EXPECT_EQ(panel.GetDlgItemText(ErrorSeconds(kB1)), "1.235 E7");
    EXPECT_EQ(panel.GetDlgItemText(ErrorRate(kB3)), "2.5 E-7");
    EXPECT_EQ(panel.GetDlgItemText(IDC_FREQUENCY), "155520004");
}

} // namespace sonet_analysis_link_test
