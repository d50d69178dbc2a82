// A session and a DS1 read through the parallel-link and COM-device transports, their fake
// devices carrying the frames to the target simulator over loopback.

#include "platform/base/Clock.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/PlinkDriver.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "tests/link/FakeDevices.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

namespace device_transport_end_to_end_test {

using fake_devices::Bytes;

int Ignore(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

class DeviceTransportEndToEndTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        ASSERT_EQ(RegisterDS1OpcodeAPI(nullptr, &Ignore), 1);
    }
    void TearDown() override {
        connection.reset();
        ShutdownOpcodeManager();
    }

    void Connect(DWORD type) {
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = type;
        connection->m_unitId = 3;
        connection->m_slotId = 1;
        connection->m_clientName = "HXQ";
        connection->m_clientByte = 1;
        connection->m_clientFlag = 1;
        connection->m_userName = "operator";
        connection->m_password = "secret";
        connection->m_silent = 1;
        connection->m_instrumentFamily = 2;
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        EXPECT_TRUE(simulator.HasSession());
        DS1_CONNECTOR_CONFIG read{};
        EXPECT_EQ(GetDS1ConnectorConfigAPI(connection->GetSessionHandle(), &read, 1), 1);
        EXPECT_EQ(read.size, 16u);
        connection->Close(RkConnection::kSessionMask, true);
    }

    platform::ScopedClock m_clock{std::make_shared<platform::ScaledClock>(20.0)};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    std::unique_ptr<RkConnection> connection;
};

TEST_F(DeviceTransportEndToEndTest, SessionAndDs1ReadOverTheParallelLink) {
    auto card = std::make_shared<fake_devices::CardState>();
    card->config = {{"386Enh/PLINK_Base_Reg_1", 278},
                    {"386Enh/PLINK_Base_Reg_2", 279},
                    {"386Enh/PLINK_Cmd_Port", 300}};
    fake_devices::UdpBridge bridge(simulator.Port(),
                                   [card](const Bytes& frame) { card->Arrive(frame); });
    card->onSent = [&bridge](const Bytes& frame) { bridge.Send(frame); };
    platform::ScopedDeviceFactory<platform::ParallelLinkDriver> factory(
        [card](std::unique_ptr<platform::ParallelLinkDriver>& out) {
            out = std::make_unique<fake_devices::FakeCard>(card);
            return DWORD{0};
        });
    Connect(RkConnection::kTypeParallel);
    connection.reset();
    PlinkClose();
}

TEST_F(DeviceTransportEndToEndTest, SessionAndDs1ReadOverTheComDevice) {
    auto component = std::make_shared<fake_devices::ComponentState>();
    auto module = component->module;
    fake_devices::UdpBridge bridge(simulator.Port(),
                                   [module](const Bytes& frame) { module->Arrive(frame); });
    module->onFrame = [&bridge](const Bytes& frame) { bridge.Send(frame); };
    platform::ScopedDeviceFactory<platform::ZelkDeviceManager> factory(
        [component](std::unique_ptr<platform::ZelkDeviceManager>& out) {
            out = std::make_unique<fake_devices::FakeManager>(component);
            return DWORD{0};
        });
    Connect(RkConnection::kTypeCom);
    connection.reset();
}

} // namespace device_transport_end_to_end_test
