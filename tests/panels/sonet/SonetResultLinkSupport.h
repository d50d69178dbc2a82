#pragma once
// The link fixture of the analyzer, injection and pattern panel tests: a data layer connected to
// the target simulator over UDP on loopback, with Test 1 of a chosen type started.

#include "platform/base/Clock.h"
#include "platform/ui/TestSeam.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "tests/panels/sonet/SonetCmdTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace sonet_result_link_support {

inline constexpr DWORD kSonetOpcode = 14;

class ResultPanelLinkFixture : public sui::test::TempHomeTest {
protected:
    ResultPanelLinkFixture() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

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
        // Test 1 of the chosen type, started.
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        const DWORD type = TestType();
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &type, 4);
        testCase[16] = 1;
        ASSERT_EQ(uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)), 1);
        ASSERT_TRUE(sui::test::Eventually([&] {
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

    virtual DWORD TestType() const { return 8; }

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

} // namespace sonet_result_link_support
