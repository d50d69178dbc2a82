// The flat request functions of the families that are not built yet, next to a registered DS1
// family: a request of such a family answers 4 whatever the session, the connection and the
// registry hold, sends nothing and touches none of its arguments.

#include "src/opcodes/MeasurementRequestApi.h"

#include "sim/Ds1Model.h"
#include "src/link/CBaseOpcode.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/records/PendingRecords.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The argument a table call passes for each parameter: null for a record pointer (a function
// that read or wrote through it would crash), 1 for a number (a wait flag then asks to wait), a
// zeroed record for a record taken by value.
template <typename T> T Arg() {
    if constexpr (std::is_pointer_v<T>) {
        return nullptr;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return T{1};
    } else {
        return T{};
    }
}

template <typename... Args>
BYTE CallWithArgs(BYTE (*function)(SessionHandle*, Args...), SessionHandle* session) {
    return function(session, Arg<Args>()...);
}

template <auto Function> BYTE Call(SessionHandle* session) {
    return CallWithArgs(Function, session);
}

struct FlatFunction {
    const char* family;
    DWORD opcode;
    const char* name;
    BYTE (*call)(SessionHandle*);
};

#define SUI_FN(family, opcode, function)                                                           \
    { #family, opcode, #function, &Call < &function> }

// Every request function of a family that is not built yet, by family.
const FlatFunction kFunctions[] = {
    // Datacom, opcode 7
    SUI_FN(Datacom, 7, GetFromTargetInterfaceSetupAPI),
    SUI_FN(Datacom, 7, SendToTargetInterfaceSetupAPI),
    SUI_FN(Datacom, 7, SendToTargetPingConfigAPI),
    SUI_FN(Datacom, 7, DeletePingEntryAPI),
    SUI_FN(Datacom, 7, SendTrafficGenAPI),
    SUI_FN(Datacom, 7, SendToTargetTrafficProtocolIpConfigAPI),
    SUI_FN(Datacom, 7, SendToTargetGigaBertGeneratorConfigAPI),
    SUI_FN(Datacom, 7, SendGigaBertAnalyzerCommandAPI),
    SUI_FN(Datacom, 7, TargetDatacomCmd29API),
    SUI_FN(Datacom, 7, GetFromTargetTestcaseEthernetSetupAPI),
    SUI_FN(Datacom, 7, GetFromTargetLinkPerformAPI),
    SUI_FN(Datacom, 7, GetFromTargetTrafficGenAPI),
    SUI_FN(Datacom, 7, GetFromTargetTrafficProtocolIpConfigAPI),
    SUI_FN(Datacom, 7, GetFromTargetPingStatAPI),
    SUI_FN(Datacom, 7, GetFromTargetPingConfigAPI),
    SUI_FN(Datacom, 7, SendToTargetLinkPerformAPI),
    SUI_FN(Datacom, 7, GetFromTargetThruLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetBurstLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetFrameLossLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetLatencyLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetEtherbertLinkResultAPI),
    SUI_FN(Datacom, 7, GetFromTargetLinkMsgAPI),
    SUI_FN(Datacom, 7, GetFromTargetGigaBertAnalyzerAPI),
    SUI_FN(Datacom, 7, GetFromTargetGigaBertGeneratorConfigAPI),
    SUI_FN(Datacom, 7, DetectRemoteRudiVuvAPI),
    SUI_FN(Datacom, 7, GetFromTargetPortStatusAPI),
    SUI_FN(Datacom, 7, GetFromTargetStatAnalyzerAPI),
    SUI_FN(Datacom, 7, GetFromTargetStatPacketSizeAPI),
    SUI_FN(Datacom, 7, SendInterfaceSetupCommandAPI),
    SUI_FN(Datacom, 7, GetFromTargetNegociationStatusAPI),
    SUI_FN(Datacom, 7, TargetDatacomCmd28API),
    SUI_FN(Datacom, 7, SendEtherbertCommandAPI),
    SUI_FN(Datacom, 7, StartGigaBertPortAPI),
    SUI_FN(Datacom, 7, InjectGigaBertErrorAPI),
    SUI_FN(Datacom, 7, ResetGigaBertPortAPI),
    SUI_FN(Datacom, 7, TargetDatacomCmd45API),
    SUI_FN(Datacom, 7, TargetDatacomCmd44API),
    SUI_FN(Datacom, 7, TargetDatacomCmd46API),
    SUI_FN(Datacom, 7, TargetDatacomCmd47API),
};

#undef SUI_FN

using Registration = WORD (*)(void*, OpcodeEventCallback);

// The registration functions of the families above; each refuses while its family is not built.
const std::map<std::string, Registration> kRegistrations = {
    {"Datacom", RegisterDatacomOpcodeAPI},
};

constexpr DWORD kRouteKey = 0x5252;

class FlatRequestTest : public testing::Test {
protected:
    FlatRequestTest() {
        m_manager.SetConnection(&connection);
        m_routeHandle = m_manager.Register(&FlatRequestTest::Route, this, CCallback::kSendDown,
                                           kRouteKey, 0, 0);
    }

    ~FlatRequestTest() override {
        m_manager.Unregister(m_routeHandle);
        m_manager.SetConnection(nullptr);
        ShutdownOpcodeManager();
    }

    // Every pending function answers 4 with the session as it is, with none, and with the
    // connection down; nothing goes out.
    void ExpectEveryPendingFunctionAnswersFour(const char* when) {
        for (bool connected : {true, false}) {
            connection.connected = connected;
            for (const FlatFunction& f : kFunctions) {
                EXPECT_EQ(f.call(&session), 4) << f.name << ", " << when;
                EXPECT_EQ(f.call(nullptr), 4) << f.name << " without a session, " << when;
            }
        }
        connection.connected = true;
        EXPECT_TRUE(requests.empty()) << when;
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

TEST_F(FlatRequestTest, FunctionsOfFamiliesNotBuiltAnswerFourAndSendNothing) {
    ExpectEveryPendingFunctionAnswersFour("nothing registered");
}

TEST_F(FlatRequestTest, TheirRegistrationRefusesAndTheyStayAtFour) {
    for (const auto& [family, registration] : kRegistrations) {
        EXPECT_EQ(registration(this, &FlatRequestTest::OnEvent), 0) << family;
    }
    for (const FlatFunction& f : kFunctions) {
        EXPECT_TRUE(kRegistrations.contains(f.family)) << f.name;
        EXPECT_EQ(m_manager.GetOpcode(f.opcode), nullptr) << f.name;
    }
    ExpectEveryPendingFunctionAnswersFour("after their registration");
}

// Whatever else is registered under a family's number cannot serve its requests.
TEST_F(FlatRequestTest, AnObjectOfAnotherClassUnderTheNumberDoesNotServeTheFamily) {
    std::set<DWORD> numbers = {5};
    for (const FlatFunction& f : kFunctions) {
        numbers.insert(f.opcode);
    }
    for (DWORD number : numbers) {
        ASSERT_EQ(m_manager.registerOpcode(static_cast<WORD>(number), new CBaseOpcode(number),
                                           "ForeignOpcode"),
                  1)
            << number;
    }
    ExpectEveryPendingFunctionAnswersFour("foreign objects registered");
    DS1_CONNECTOR_CONFIG connector{};
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &connector, 1), 4);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 4);
    EXPECT_TRUE(requests.empty());
}

TEST_F(FlatRequestTest, RegisteredDs1AnswersThroughItsFunctionsWhileTheOthersStayAtFour) {
    ASSERT_EQ(RegisterDS1OpcodeAPI(this, &FlatRequestTest::OnEvent), 1);
    ExpectEveryPendingFunctionAnswersFour("DS1 registered");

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

TEST(FlatRequestTable, NamesAreUniqueAndEachFamilyKeepsOneNumber) {
    std::set<std::string> names;
    std::map<std::string, DWORD> numbers;
    for (const FlatFunction& f : kFunctions) {
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
        const auto [it, inserted] = numbers.emplace(f.family, f.opcode);
        EXPECT_EQ(it->second, f.opcode) << f.name;
    }
    // Spot values of the registry table.
    EXPECT_EQ(numbers.at("Datacom"), 7u);
}

// Struct ids name the data layer's records 0 to 222; no two records claim one.
TEST(PendingRecords, StructIdsAreInRangeAndClaimedOnce) {
    std::map<WORD, std::string> owner;
    auto claim = [&owner](const char* name, std::span<const WORD> ids) {
        for (WORD id : ids) {
            EXPECT_LE(id, kMaxStructId) << name;
            const auto [it, inserted] = owner.emplace(id, name);
            EXPECT_TRUE(inserted) << id << " claimed by " << it->second << " and " << name;
        }
    };
    for (const records::pending::PendingRecord& r : records::pending::kRecords) {
        claim(r.name, r.structIds);
    }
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
          std::span<const records::RecordDesc* const>(records::kEpmsRecords)}) {
        for (const records::RecordDesc* desc : family) {
            claim(desc->name, desc->structIds);
        }
    }

    EXPECT_EQ(owner.at(207), "EC1_CONNECTOR_CONFIG");
    EXPECT_EQ(owner.at(119), "STM_MUX_CONFIG");
    EXPECT_EQ(owner.at(14), "DS0_TX_SIGNALING") << "the receive signalling shares the layout";
    EXPECT_EQ(owner.at(202), "ROUND_TRIP_DELAY_CONFIG");
}

} // namespace
