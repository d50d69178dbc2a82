#pragma once
// A session over UDP on loopback to the simulated target, with the three flash families
// registered and the simulated flash at hand.

#include "platform/base/Clock.h"
#include "sim/FlashModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>

namespace flash_link_fixture {

class FlashLinkTest : public sui::test::TempHomeTest {
protected:
    // Time-outs of tens of seconds pass in about a second, while a round trip still fits in a
    // request's time-out on a loaded machine or under the thread sanitizer. A test whose every
    // request is answered and that waits only for the report pauses takes a slower clock, so that
    // no acknowledgement or answer can miss its time-out however loaded the machine.
    static constexpr double kFastFactor = 25.0;
    static constexpr double kPatientFactor = 4.0;
    explicit FlashLinkTest(double factor = kFastFactor)
        : m_clock(std::make_shared<platform::ScaledClock>(factor)) {}

    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(RegisterFlashOpcodeAPI(), 1);
        ASSERT_EQ(RegisterAppInfoOpcodeAPI(), 1);
        ASSERT_EQ(RegisterFlashInfoOpcodeAPI(), 1);
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    }

    void TearDown() override {
        connection.reset();
        ShutdownOpcodeManager();
    }

    SessionHandle* Session() { return connection->GetSessionHandle(); }

    template <typename F> void WithFlash(F change) {
        target.WithModel<sim::FlashFamilyModel>(
            2, [&](sim::FlashFamilyModel& model) { change(model.Flash()); });
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    std::unique_ptr<RkConnection> connection;
};

} // namespace flash_link_fixture
