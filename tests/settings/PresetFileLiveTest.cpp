// A settings file loaded into the target simulator over UDP on loopback.

#include "platform/base/Clock.h"
#include "platform/ui/MessageBox.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/RkConnection.h"
#include "src/settings/PresetFile.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace preset_file_live_test {

// Accepts whatever it is given and reports the unit as reachable, so the load runs to its end. The
// getters leave the buffers untouched. The sections under test do not pass through here: they go
// from the data layer over the real link to the simulator.
class NoServices final : public settings::PresetServices {
public:
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG&) override { return 1; }
    BYTE GetOutputRelays(BYTE*) override { return 1; }
    BYTE GetDryContacts(BYTE*) override { return 1; }
    BYTE SetOutputRelay(const BYTE*) override { return 1; }
    BYTE SetOutputRelaySeverity(BYTE, BYTE) override { return 1; }
    BYTE SetDryContact(const BYTE*) override { return 1; }
    bool UnitReachable() override { return true; }
};

// The program's own services, whose link is lost right after the unit took the test case.
class LosingServices final : public settings::PresetServices {
public:
    // The real services are wrapped, so reachability is judged as in the program. The connection
    // is only referenced: it belongs to the fixture and must outlive this object.
    LosingServices(CUpdateDataStruct& data, RkConnection& connection)
        : m_real(settings::MakeDataLayerServices(data)), m_connection(connection) {}
    // Closes the session and still answers 1, so the load counts the test case as taken and can
    // notice the loss only when it turns to the sections. The record itself is not passed on.
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG&) override {
        m_connection.Close(RkConnection::kSessionMask, true);
        return 1;
    }
    BYTE GetOutputRelays(BYTE* relays) override { return m_real->GetOutputRelays(relays); }
    BYTE GetDryContacts(BYTE* contacts) override { return m_real->GetDryContacts(contacts); }
    BYTE SetOutputRelay(const BYTE* relay) override { return m_real->SetOutputRelay(relay); }
    BYTE SetOutputRelaySeverity(BYTE number, BYTE severity) override {
        return m_real->SetOutputRelaySeverity(number, severity);
    }
    BYTE SetDryContact(const BYTE* contact) override { return m_real->SetDryContact(contact); }
    bool UnitReachable() override { return m_real->UnitReachable(); }

private:
    std::unique_ptr<settings::PresetServices> m_real;
    RkConnection& m_connection;
};

// Member order matters: the clock is in place before the simulator is built and goes after it. The
// two targets refer to the simulator, so they are declared behind it and destroyed before it.
class PresetFileLiveTest : public sui::test::TempHomeTest {
protected:
    PresetFileLiveTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        ui::SetMessageBoxAnswerer([](const ui::MessageBoxRequest&) { return IDOK; });
        // Fetched before the first ASSERT, because googletest runs TearDown after a failed SetUp
        // too, and TearDown calls through this pointer.
        dispatcher = CUDSDispatcher::GetInstance();
        ASSERT_EQ(simulator.Start(0), 0);
        // The steps build on each other: the port is read from the started simulator, the link
        // wraps the opened connection, and the callback is bound with that connection's session
        // handle.
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
    }

    void TearDown() override {
        // The dispatcher was given the address of uds, so the binding is removed before the
        // connection goes and before the dispatcher itself is destroyed.
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
        ui::SetMessageBoxAnswerer(nullptr);
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    CUpdateDataStruct uds;
};

// The file's size word for the connector is 5 and its version 1: the target receives the
// record's full size and current version, with the section's load code.
TEST_F(PresetFileLiveTest, ACodeOneFileSendsTheDs1ConnectorAndGenerator) {
    std::string file = "[FIRST CONNECTION]\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
                       "[DS1_CONNECTOR_CONFIG]\r\n3\r\n1\r\n0\r\n2\r\n1\r\n5\r\n1\r\n \r\n"
                       "[DS1_GENERATOR_CONFIG]\r\n";
    for (int line = 1; line <= 33; ++line) {
        file += (line == 2 ? "2" : "0") + std::string("\r\n");
    }
    file += "94\r\n3\r\n\r\n";
    const std::string path = m_home.Path() + "/live.set";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load opens it. Binary mode keeps the CR LF pairs as given.
    std::ofstream(path, std::ios::binary) << file;

    NoServices services;
    PresetFile preset(&uds, &services);
    ASSERT_TRUE(preset.Load(path));
    EXPECT_EQ(preset.NotApplied(), std::vector<std::string>{});

    std::vector<BYTE> connector;
    std::vector<BYTE> generator;
    // The bytes are copied out inside the callback, and the struct views below point into these
    // local copies, not into the model.
    target.WithDs1([&](sim::Ds1Model& model) {
        connector = model.state[25];
        generator = model.state[1];
    });
    const DS1_CONNECTOR_CONFIG& c =
        *reinterpret_cast<const DS1_CONNECTOR_CONFIG*>(connector.data());
    EXPECT_EQ(c.lineBuildOut, 3);
    EXPECT_EQ(c.transmitLevel, 2);
    EXPECT_EQ(c.changedMask, 0x3Fu);
    // Compared with the record description and not with the file, whose size word 5 must not reach
    // the target.
    EXPECT_EQ(c.size, records::DescOf<DS1_CONNECTOR_CONFIG>().size);
    EXPECT_EQ(c.version, records::DescOf<DS1_CONNECTOR_CONFIG>().version);
    const DS1_GENERATOR_CONFIG& g =
        *reinterpret_cast<const DS1_GENERATOR_CONFIG*>(generator.data());
    EXPECT_EQ(g.framing, 2);
    EXPECT_EQ(g.changedMask, 0x1FFFFFu);
}

// The link goes down after the test case: the sections are neither sent nor kept as applied
// in the host's cache; the load says the unit was lost and lists them.
TEST_F(PresetFileLiveTest, ALinkLostDuringTheLoadStopsItAndListsTheRest) {
    std::string file = "[FIRST CONNECTION]\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
                       "[DS1_CONNECTOR_CONFIG]\r\n3\r\n1\r\n0\r\n2\r\n1\r\n5\r\n1\r\n \r\n"
                       "[DS1_GENERATOR_CONFIG]\r\n";
    for (int line = 1; line <= 33; ++line) {
        file += (line == 2 ? "2" : "0") + std::string("\r\n");
    }
    file += "94\r\n3\r\n\r\n";
    const std::string path = m_home.Path() + "/lost.set";
    std::ofstream(path, std::ios::binary) << file;
    std::vector<BYTE> connectorBefore;
    // The simulator's own bytes are taken before the load, to be compared afterwards. The host's
    // cache gets a separate snapshot, since a section could change one without the other.
    target.WithDs1([&](sim::Ds1Model& model) { connectorBefore = model.state[25]; });
    // As the program holds it: the connection attached to the data layer.
    uds.SetReceiveBuffer(link.get());
    DS1_CONNECTOR_CONFIG cachedBefore{};
    uds.GetDS1ConnectorConfig(cachedBefore, 0);

    LosingServices services(uds, *connection);
    PresetFile preset(&uds, &services);
    // Load still returns true although the unit was lost on the way. The loss shows in UnitLost
    // and in the list. The test case is not listed, as its setter had answered 1 before the
    // sections were reached.
    ASSERT_TRUE(preset.Load(path));
    EXPECT_TRUE(preset.UnitLost());
    EXPECT_EQ(preset.NotApplied(),
              (std::vector<std::string>{"[DS1_CONNECTOR_CONFIG]", "[DS1_GENERATOR_CONFIG]"}));
    std::vector<BYTE> connectorAfter;
    target.WithDs1([&](sim::Ds1Model& model) { connectorAfter = model.state[25]; });
    EXPECT_EQ(connectorAfter, connectorBefore) << "nothing reached the unit";
    DS1_CONNECTOR_CONFIG cachedAfter{};
    uds.GetDS1ConnectorConfig(cachedAfter, 0);
    EXPECT_EQ(std::memcmp(&cachedAfter, &cachedBefore, sizeof cachedAfter), 0)
        << "the host's cache does not pretend the unit took it";
    // Undoes SetReceiveBuffer while the link is still alive; the fixture destroys the link later.
    uds.DetachConnection();
}

} // namespace preset_file_live_test
