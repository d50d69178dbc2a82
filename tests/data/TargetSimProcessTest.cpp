// sui-target-sim as a separate program: the host opens the unit link and asks for power, opens
// the session, sets and reads DS1 records and lists and reads the object model over real UDP,
// as it would with a unit. The program's own flags switch its random faults on.

#include "platform/base/Clock.h"
#include "platform/base/Errors.h"
#include "platform/base/Process.h"
#include "platform/base/UdpSocket.h"
#include "sim/StandardObjects.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/core/objmodel/RkData.h"
#include "src/core/objmodel/RkObjectFactoryH.h"
#include "src/core/objmodel/RkObjectH.h"
#include "src/data/UdsObjectConnection.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/link/UDPBridgeCommand.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/SimulatorProgram.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace target_sim_process_test {

using sui::test::Eventually;
using sui::test::FreePort;

// The host's view of the standard objects: a port's settings and its counters.
class StandardSettings : public RkObjectH {
public:
    StandardSettings() {
        RegisterMember(&M_un32Rate, sim::kStandardRate, "M_un32Rate", true);
        RegisterMember(&M_un8Mode, sim::kStandardMode, "M_un8Mode", true);
        RegisterMember(&M_un16Serial, sim::kStandardSerial, "M_un16Serial", true);
        SetDimensions({2});
        ApplyDefaults();
    }
    void Start() override {}
    void ToText(std::string, std::string&) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}

    RkData<unsigned> M_un32Rate;
    RkData<BYTE> M_un8Mode;
    RkData<WORD> M_un16Serial;
};

class StandardCounters : public RkObjectH {
public:
    StandardCounters() {
        RegisterMember(&M_un32Frames, sim::kStandardFrames, "M_un32Frames", true);
        RegisterMember(&M_un32Errors, sim::kStandardErrors, "M_un32Errors", true);
        SetDimensions({2});
        ApplyDefaults();
    }
    void Start() override {}
    void ToText(std::string, std::string&) override {}
    void OnEvent(BYTE) override {}
    void OnOperation(BYTE) override {}

    RkData<unsigned> M_un32Frames;
    RkData<unsigned> M_un32Errors;
};

int IgnoreEvent(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

std::unique_ptr<RkObjectH> CreateSettings() {
    return std::make_unique<StandardSettings>();
}
std::unique_ptr<RkObjectH> CreateCounters() {
    return std::make_unique<StandardCounters>();
}

class TargetSimProcessTest : public sui::test::TempHomeTest {
protected:
    // Clock time of the host runs faster, so that a command the program never answers is
    // given up quickly.
    TargetSimProcessTest() : m_clock(std::make_shared<platform::ScaledClock>(50.0)) {}

    void SetUp() override {
        RkObjectFactoryH::RegisterClass(sim::kStandardSettingsClass, &CreateSettings);
        RkObjectFactoryH::RegisterClass(sim::kStandardCountersClass, &CreateCounters);
    }

    void TearDown() override {
        manager.reset();
        objectConnection.reset();
        if (connection) {
            connection->Shutdown();
        }
        connection.reset();
        ShutdownOpcodeManager();
        RkObjectFactoryH::UnregisterClass(sim::kStandardSettingsClass);
        RkObjectFactoryH::UnregisterClass(sim::kStandardCountersClass);
        if (program.IsStarted()) {
            ::kill(program.Pid(), SIGTERM);
            int exitCode = -1;
            EXPECT_EQ(program.Wait(platform::kInfinite, exitCode), 0u);
            EXPECT_EQ(exitCode, 0) << "a clean stop on SIGTERM";
        }
    }

    // Starts the program on a free port; with `waitUntilAnswering`, until it answers.
    void StartProgram(std::vector<std::string> flags, bool waitUntilAnswering = true) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            port = FreePort();
            ASSERT_NE(port, 0);
            std::vector<std::string> arguments = {"--port", std::to_string(port), "--quiet"};
            arguments.insert(arguments.end(), flags.begin(), flags.end());
            ASSERT_EQ(program.Start(SUI_TARGET_SIM_PATH, arguments), 0u);
            if (!waitUntilAnswering) {
                return;
            }
            int exitCode = 0;
            if (Eventually([&] {
                    return sui::test::SimulatorAnswers(port) ||
                           program.Wait(0, exitCode) != platform::kErrorWaitTimeout;
                }) &&
                program.Wait(0, exitCode) == platform::kErrorWaitTimeout) {
                return;
            }
            program = platform::Process(); // the port was taken meanwhile: another one
        }
        FAIL() << "sui-target-sim did not start";
    }

    void MakeConnection() {
        // a unit behind a shell: unit 1, slot 0, the same port
        connection = sui::test::LoopbackConnection(port, true);
    }

    UDPBridgeCommand& Unit() {
        return *static_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
    }

    platform::ScopedClock m_clock;
    platform::Process program;
    WORD port = 0;
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<UdsObjectConnection> objectConnection;
    std::unique_ptr<ObjectManagerH> manager;
};

TEST_F(TargetSimProcessTest, AnswersTheHostAsAUnitDoes) {
    StartProgram({});
    MakeConnection();
    ASSERT_EQ(RegisterDS1OpcodeAPI(nullptr, &IgnoreEvent), 1);

    // Unit open and power, then the session.
    ASSERT_EQ(connection->Open(RkConnection::kLinkMask), 0);
    BYTE grant = 0;
    ASSERT_EQ(Unit().SendBridgeCommand19(&grant), 0);
    EXPECT_EQ(grant, 1);
    ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    SessionHandle* session = connection->GetSessionHandle();
    ASSERT_NE(session, nullptr);

    // DS1: a Set, then a Get that reads it back.
    DS1_GENERATOR_CONFIG generator{};
    generator.framing = 2;
    generator.errorRates[1] = 0x01020003;
    EXPECT_EQ(SendToTargetDS1GeneratorConfigAPI(session, &generator), 1);
    DS1_GENERATOR_CONFIG read{};
    EXPECT_EQ(GetDS1GeneratorConfigAPI(session, &read, 1), 1);
    EXPECT_EQ(read.framing, 2);
    EXPECT_EQ(read.errorRates[1], 0x01020003u);

    // The object model: the standard objects are listed, and read.
    objectConnection = std::make_unique<UdsObjectConnection>(*connection);
    manager = std::make_unique<ObjectManagerH>();
    manager->CreateSynchronizationObject(objectConnection.get());
    ASSERT_TRUE(Eventually([&] { return manager->GetState() != kManagerListing; }));
    ASSERT_EQ(manager->GetState(), kManagerSynchronized);
    auto* settings =
        dynamic_cast<StandardSettings*>(manager->FindObject(sim::kStandardSettingsClass, 1));
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(manager->FindObject(sim::kStandardCountersClass, 0), nullptr);
    ASSERT_TRUE(settings->RequestAll(false));
    EXPECT_EQ(settings->M_un32Rate.GetValue(), 1001u);
    EXPECT_EQ(settings->M_un16Serial.GetValue(), 0x4D01);

    manager.reset();
    objectConnection.reset();
    connection->Close(RkConnection::kSessionMask, true);
    connection->Close(RkConnection::kLinkMask, true);
}

TEST_F(TargetSimProcessTest, ItsFaultFlagsTakeEffect) {
    // Everything from the host is lost: the unit never answers the link open.
    StartProgram({"--seed", "3", "--from-host", "loss=1"}, false);
    MakeConnection();
    Unit().m_retries = 1;
    EXPECT_EQ(connection->Open(RkConnection::kLinkMask), 5);
    EXPECT_EQ(connection->NodeCount(RkConnection::kTransport), 0);
}

TEST(TargetSimProgram, RefusesBadFlags) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--port", "70000"},
        {"--port", "1", "--to-host", "loss=2"},
        {"--port", "1", "--to-host", "loss=0.6,dup=0.6"},
        {"--port", "1", "--from-host", "jitter=0.1"},
        {"--port", "1", "--key", "0123"},
    };
    for (const auto& arguments : bad) {
        platform::Process program;
        ASSERT_EQ(program.Start(SUI_TARGET_SIM_PATH, arguments), 0u);
        int exitCode = -1;
        ASSERT_EQ(program.Wait(platform::kInfinite, exitCode), 0u);
        EXPECT_EQ(exitCode, 2) << (arguments.empty() ? "" : arguments.back());
    }
}

} // namespace target_sim_process_test
