#pragma once
// The fixture of the page tests that talk to the target simulator: a data layer connected over
// UDP on loopback, bound to the dispatcher, on a clock five times as fast, with a test case of a
// chosen type started.

#include "platform/base/Clock.h"
#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/app/Travik200App.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

namespace test_support {

class SimulatorLinkTest : public sui::test::TempHomeTest {
protected:
    SimulatorLinkTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    // Starts the simulator (with every family model when asked, registered before the receive
    // thread runs) and connects the data layer to it.
    void OpenLink(bool familyModels) {
        dispatcher = CUDSDispatcher::GetInstance();
        if (familyModels) {
            sim::RegisterFamilyModels(target);
        }
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        connection->m_silent = linkSilent;
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
        app.m_dwClientId = uds.GetClientID();
    }
    // Test 1 of the type, started; true when the target took it.
    bool StartTest(DWORD type) {
        std::array<BYTE, 98> testCase{};
        const DWORD size = 98;
        std::memcpy(testCase.data(), &size, 4);
        std::memcpy(testCase.data() + 4, &type, 4);
        testCase[16] = 1;
        return uds.SetTestCaseConfig(reinterpret_cast<const TEST_CASE_CONFIG&>(testCase)) == 1;
    }
    // The data layer's own threads (event loggers, Smart Mode tasks) end before the link they
    // send on goes, as closing the connection does in the program: marked closing first, so that
    // a record still being delivered (a scan's end restarting the discovery) starts none again.
    void CloseLink() {
        uds.SetClosing(true);
        uds.StopSmartModeTasks();
        uds.DeleteLoggers();
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        uds.SetClosing(false);
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    platform::ScopedClock m_clock;
    // The connection's silent switch (-SILENT): the link's error boxes are not shown.
    BYTE linkSilent = 1;
    CTravik200App app{""};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
};

} // namespace test_support
