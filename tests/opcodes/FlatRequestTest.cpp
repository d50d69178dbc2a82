// The flat request functions reach a family only through an object of the family's class under
// its number: a foreign object under the number serves nothing (4); a registered family answers
// through its functions. And every declared record claims its struct ids alone.

#include "src/opcodes/MeasurementRequestApi.h"

#include "sim/Ds1Model.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/EpmsRecords.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace flat_request_test {

constexpr DWORD kRouteKey = 0x5252;

class FlatRequestTest : public testing::Test {
protected:
    FlatRequestTest() {
        // A connection of an earlier test may have left its time-out extension behind.
        SetOpcodeTimeoutExtension(nullptr, nullptr);
        m_manager.SetConnection(&connection);
        m_routeHandle = m_manager.Register(&FlatRequestTest::Route, this, CCallback::kSendDown,
                                           kRouteKey, 0, 0);
    }

    ~FlatRequestTest() override {
        m_manager.Unregister(m_routeHandle);
        m_manager.SetConnection(nullptr);
        ShutdownOpcodeManager();
    }

    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<FlatRequestTest*>(context);
        const opwire::Message request = opwire::Decode(buffer, count & 0x3FFFFFFF);
        MessageBufferPool::Release(buffer);
        self->requests.push_back(request);
        for (const sim::Ds1Model::Out& out : self->ds1.Handle({request.header, request.payload})) {
            DWORD length = 0;
            OpcodeHeader* wire = opwire::Build(out.header, out.payload, length);
            CPermission permission;
            self->m_manager.OnReceive(&self->session, wire, &permission, length);
        }
        return true;
    }

    static int OnEvent(SessionHandle*, void*, DWORD, void*) { return 1; }

    COpcodeManager& m_manager = COpcodeManager::Instance();
    DWORD m_routeHandle = 0;
    opwire::FakeConnection connection;
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    sim::Ds1Model ds1;
    std::vector<opwire::Message> requests;
};

// Whatever else is registered under a family's number cannot serve its requests.
TEST_F(FlatRequestTest, AnObjectOfAnotherClassUnderTheNumberDoesNotServeTheFamily) {
    for (DWORD number : {5u, 14u, 36u, 66u}) {
        ASSERT_EQ(m_manager.registerOpcode(static_cast<WORD>(number), new CBaseOpcode(number),
                                           "ForeignOpcode"),
                  1)
            << number;
    }
    DS1_CONNECTOR_CONFIG connector{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 4);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 4);
    EXPECT_EQ(ResetSonetResultsAPI(&session), 4);
    EXPECT_EQ(RestoreDefaultSTM4AU4MuxConfigAPI(&session), 4);
    EXPECT_EQ(RestoreDefaultOC48ConnectorConfigAPI(&session), 4);
    EXPECT_TRUE(requests.empty());
}

TEST_F(FlatRequestTest, RegisteredDs1AnswersThroughItsFunctions) {
    ASSERT_EQ(RegisterDS1OpcodeAPI(this, &FlatRequestTest::OnEvent), 1);
    DS1_CONNECTOR_CONFIG connector{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 1);
    EXPECT_EQ(connector.size, 16u);
    EXPECT_EQ(connector.version, 2);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 1);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header.opc_n, 5u);
    EXPECT_EQ(requests[1].payload[4], 8) << "the reset command";

    // The family's own answers without a session or a connection: nothing goes out.
    EXPECT_EQ(ResetDS1ResultsAPI(nullptr), 2);
    connection.connected = false;
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 2);
    connection.connected = true;
    EXPECT_EQ(requests.size(), 2u);
}

// Struct ids name the data layer's records 0 to 222; no two records claim one.
TEST(DeclaredRecords, StructIdsAreInRangeAndClaimedOnce) {
    std::map<WORD, std::string> owner;
    auto claim = [&owner](const char* name, std::span<const WORD> ids) {
        for (WORD id : ids) {
            EXPECT_LE(id, kMaxStructId) << name;
            const auto [it, inserted] = owner.emplace(id, name);
            EXPECT_TRUE(inserted) << id << " claimed by " << it->second << " and " << name;
        }
    };
    for (const auto& family :
         {std::span<const records::RecordDesc* const>(records::kDs1Records),
          std::span<const records::RecordDesc* const>(records::kDs3Records),
          std::span<const records::RecordDesc* const>(records::kDs0Records),
          std::span<const records::RecordDesc* const>(records::kE0Records),
          std::span<const records::RecordDesc* const>(records::kSonetRecords),
          std::span<const records::RecordDesc* const>(records::kTestCaseRecords),
          std::span<const records::RecordDesc* const>(records::kMuxRecords),
          std::span<const records::RecordDesc* const>(records::kConnectorRecords),
          std::span<const records::RecordDesc* const>(records::kIntlPdhRecords),
          std::span<const records::RecordDesc* const>(records::kSignalFunctionRecords),
          std::span<const records::RecordDesc* const>(records::kRoundTripDelayRecords),
          std::span<const records::RecordDesc* const>(records::kLoggerRecords),
          std::span<const records::RecordDesc* const>(records::kEpmsRecords),
          std::span<const records::RecordDesc* const>(records::kDatacomRecords)}) {
        for (const records::RecordDesc* desc : family) {
            claim(desc->name, desc->structIds);
        }
    }

    EXPECT_EQ(owner.at(207), "EC1_CONNECTOR_CONFIG");
    EXPECT_EQ(owner.at(119), "STM_MUX_CONFIG");
    EXPECT_EQ(owner.at(14), "DS0_TX_SIGNALING") << "the receive signalling shares the layout";
    EXPECT_EQ(owner.at(202), "ROUND_TRIP_DELAY_CONFIG");
}

} // namespace flat_request_test
