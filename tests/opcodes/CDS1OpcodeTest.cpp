// The DS1 family through the flat request functions and the opcode manager, against the target's
// side of the family (sim::Ds1Model) on the manager's send route.

#include "src/opcodes/CDS1Opcode.h"

#include "platform/base/Clock.h"
#include "sim/Ds1Model.h"
#include "src/link/CPermission.h"
#include "src/link/LinkWire.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/link/OpcodeWire.h"

#include <gtest/gtest.h>

#include <bit>
#include <mutex>

namespace ds1_opcode_test {

constexpr DWORD kRouteKey = 0x5151;

struct Delivered {
    DWORD structId;
    std::vector<BYTE> record;
};

class Ds1FamilyTest : public testing::Test {
protected:
    Ds1FamilyTest() {
        m_manager.SetConnection(&connection);
        m_routeHandle =
            m_manager.Register(&Ds1FamilyTest::Route, this, CCallback::kSendDown, kRouteKey, 0, 0);
    }

    ~Ds1FamilyTest() override {
        m_manager.Unregister(m_routeHandle);
        m_manager.SetConnection(nullptr);
        ShutdownOpcodeManager();
        current = nullptr;
    }

    void Register() {
        current = this;
        ASSERT_EQ(RegisterDS1OpcodeAPI(this, &Ds1FamilyTest::OnEvent), 1);
    }

    // Sends a message to the host as the target would, unasked.
    int Push(const OpcodeHeader& header, const std::vector<BYTE>& payload) {
        DWORD length = 0;
        OpcodeHeader* wire = opwire::Build(header, payload, length);
        CPermission permission;
        return m_manager.OnReceive(&session, wire, &permission, length);
    }

    static bool Route(void* context, BYTE* buffer, DWORD count) {
        auto* self = static_cast<Ds1FamilyTest*>(context);
        const opwire::Message request = opwire::Decode(buffer, count & 0x3FFFFFFF);
        MessageBufferPool::Release(buffer);
        self->requests.push_back(request);
        if (!self->targetAnswers) {
            return true;
        }
        for (const sim::Ds1Model::Out& out :
             self->target.Handle({request.header, request.payload})) {
            self->Push(out.header, out.payload);
        }
        return true;
    }

    static int OnEvent(SessionHandle* session, void* owner, DWORD structId, void* record) {
        auto* self = static_cast<Ds1FamilyTest*>(owner);
        EXPECT_EQ(self, current);
        EXPECT_EQ(session, &self->session);
        const records::RecordDesc* desc = sim::Ds1Model::DescFor(static_cast<WORD>(structId));
        const BYTE* bytes = static_cast<const BYTE*>(record);
        self->delivered.push_back(
            {structId, std::vector<BYTE>(bytes, bytes + (desc != nullptr ? desc->size : 0))});
        return self->callbackAnswer;
    }

    COpcodeManager& m_manager = COpcodeManager::Instance();
    DWORD m_routeHandle = 0;
    opwire::FakeConnection connection;
    SessionHandle session{1, 1, kRouteKey, 0, 0};
    sim::Ds1Model target;
    bool targetAnswers = true;
    int callbackAnswer = 1;
    std::vector<opwire::Message> requests;
    std::vector<Delivered> delivered;
    static inline Ds1FamilyTest* current = nullptr;
};

template <typename T> std::vector<BYTE> Bytes(const T& record) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&record);
    return {p, p + sizeof(T)};
}

TEST_F(Ds1FamilyTest, UnregisteredFamilyAnswersFourAndSendsNothing) {
    DS1_SIGNAL_ANALYZER_CONFIG record{};
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(&session, &record, 1), 4);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 4);
    EXPECT_TRUE(requests.empty());
}

TEST_F(Ds1FamilyTest, RegisteringTwiceKeepsTheFirst) {
    Register();
    CBaseOpcode* first = m_manager.GetOpcode(5);
    EXPECT_EQ(RegisterDS1OpcodeAPI(nullptr, nullptr), 0);
    EXPECT_EQ(m_manager.GetOpcode(5), first);
    EXPECT_STREQ(m_manager.GetOpcodeName(5), "DS1Opcode");
}

TEST_F(Ds1FamilyTest, GetGeneratorCopiesTheCurrentRecord) {
    Register();
    DS1_GENERATOR_CONFIG stored{};
    stored.size = 94;
    stored.version = 3;
    stored.framing = 2;
    stored.userPatterns[9] = 0xCAFEF00D;
    stored.errorRates[3] = 0x01020003;
    target.state[1] = Bytes(stored);

    DS1_GENERATOR_CONFIG read{};
    EXPECT_EQ(GetDS1GeneratorConfigAPI(&session, &read, 1), 1);
    EXPECT_EQ(Bytes(read), Bytes(stored));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header.opc_n, 5u);
    EXPECT_EQ(requests[0].payload, (std::vector<BYTE>{0, 0, 0, 5, 3}));
}

TEST_F(Ds1FamilyTest, SetSendsFullSizeAndCurrentVersionAndTheTargetPushesItBack) {
    Register();
    DS1_GENERATOR_CONFIG record{};
    record.size = 12;   // stale
    record.version = 1; // stale
    record.lineCoding = 1;
    record.userPatternInUse = 7;
    record.changedMask = 0x10;
    EXPECT_EQ(SendToTargetDS1GeneratorConfigAPI(&session, &record), 1);

    ASSERT_EQ(requests.size(), 1u);
    const std::vector<BYTE>& payload = requests[0].payload;
    ASSERT_EQ(payload.size(), 99u);
    EXPECT_EQ(payload[4], 4);
    EXPECT_EQ(opwire::Be32(payload.data() + 5), 94u);
    EXPECT_EQ(payload[5 + 73], 0);
    EXPECT_EQ(payload[5 + 74], 3);
    EXPECT_EQ(opwire::Be32(payload.data() + 5 + 49), 7u);

    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 1u);
    DS1_GENERATOR_CONFIG pushed{};
    std::memcpy(&pushed, delivered[0].record.data(), sizeof pushed);
    EXPECT_EQ(pushed.size, 94u);
    EXPECT_EQ(pushed.version, 3);
    EXPECT_EQ(pushed.userPatternInUse, 7u);
    EXPECT_EQ(pushed.changedMask, 0x10u);
}

TEST_F(Ds1FamilyTest, VersionRuleEndToEnd) {
    Register();
    struct Case {
        const char* what;
        std::optional<WORD> version;
        std::optional<DWORD> size;
        BYTE status;
        std::size_t copied;
    };
    const Case cases[] = {
        {"current", std::nullopt, std::nullopt, 1, 289},
        {"newer", WORD{9}, std::nullopt, 8, 289},
        {"older size", std::nullopt, DWORD{158}, 9, 158},
        {"older version", WORD{7}, DWORD{200}, 9, 200},
    };
    std::vector<BYTE> stored(289);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        stored[i] = static_cast<BYTE>(i * 7 + 1);
    }
    records::StampRecord(records::DescOf<DS1_ANALYSER_CONFIG>(), stored.data());
    target.state[2] = stored;
    for (const Case& c : cases) {
        target.answerVersion = c.version;
        target.answerSize = c.size;
        DS1_ANALYSER_CONFIG read;
        std::memset(&read, 0xEE, sizeof read);
        EXPECT_EQ(GetDS1AnalyserConfigAPI(&session, &read, 1), c.status) << c.what;
        const std::vector<BYTE> bytes = Bytes(read);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (i >= c.copied) {
                ASSERT_EQ(bytes[i], 0xEE) << c.what << " byte " << i;
            } else if (i >= 4 && (i < 158 || i >= 160)) {
                ASSERT_EQ(bytes[i], stored[i]) << c.what << " byte " << i;
            }
        }
    }
    // The signal analyser's older layout has no version word.
    target.answerVersion.reset();
    target.answerSize = 37;
    DS1_SIGNAL_ANALYZER_CONFIG analyser{};
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(&session, &analyser, 1), 9);
}

TEST_F(Ds1FamilyTest, SignalAnalyserValuesTravelAsBigEndian64BitValues) {
    Register();
    DS1_SIGNAL_ANALYZER_CONFIG record{};
    record.measurements[0] = -12.5;
    record.measurements[2] = 3.0e-9;
    record.settings28[8] = 0x44;
    EXPECT_EQ(SendToTargetDS1SignalAnalyserConfigAPI(&session, &record), 1);
    const std::vector<BYTE>& payload = requests.at(0).payload;
    ASSERT_EQ(payload.size(), 44u);
    const ULONGLONG bits = std::bit_cast<ULONGLONG>(-12.5);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(payload[5 + 4 + i], static_cast<BYTE>(bits >> (56 - 8 * i))) << i;
    }
    DS1_SIGNAL_ANALYZER_CONFIG read{};
    EXPECT_EQ(GetFromTargetDS1SignalAnalyserConfigAPI(&session, &read, 1), 1);
    EXPECT_EQ(read.measurements[0], -12.5);
    EXPECT_EQ(read.measurements[2], 3.0e-9);
    EXPECT_EQ(read.settings28[8], 0x44);
}

TEST_F(Ds1FamilyTest, GetWithoutWaitComesBackAsAnEvent) {
    Register();
    DS1_CONNECTOR_CONFIG untouched;
    std::memset(&untouched, 0xAB, sizeof untouched);
    DS1_CONNECTOR_CONFIG dest = untouched;
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &dest, 0), 1);
    EXPECT_EQ(Bytes(dest), Bytes(untouched));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header.hostWaiting, 0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 25u);

    // A Get without wait that could not go out reports it.
    connection.connected = false;
    EXPECT_EQ(GetDS1ConnectorConfigAPI(&session, &dest, 0), 2);
}

TEST_F(Ds1FamilyTest, BitOrientedMessagesArriveUnderTheirTwoStructIds) {
    Register();
    DS1_BIT_ORIENTED_MESSAGE message{};
    message.message = 0x1A;
    EXPECT_EQ(SendToTargetLastBOMSentAPI(&session, &message), 1);
    target.state[105] = target.state[102];
    EXPECT_EQ(RequestLastBOMReceivedAPI(&session), 1);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].structId, 102u);
    EXPECT_EQ(delivered[1].structId, 105u);
    EXPECT_EQ(delivered[1].record[4], 0x1A);

    DS1_BIT_ORIENTED_MESSAGE read{};
    EXPECT_EQ(GetFromTargetLastBOMReceivedAPI(&session, &read, 1), 1);
    EXPECT_EQ(read.message, 0x1A);
    EXPECT_EQ(requests.back().payload[4], CDS1Opcode::kGetLastBomReceived);
}

TEST_F(Ds1FamilyTest, CommandsAndTargetStatuses) {
    Register();
    struct Case {
        BYTE (*call)(SessionHandle*);
        BYTE command;
    };
    const Case cases[] = {
        {RestoreDefaultDS1ConnectorConfigAPI, 2},
        {RestoreDefaultDS1GeneratorConfigAPI, 5},
        {ResetDS1ResultsAPI, 8},
        {ResetDS1HistoryAPI, 9},
        {ResetDS1SignalAnalyserResultsAPI, 30},
        {RestoreDefaultPRMConfigAPI, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.call(&session), 1) << int{c.command};
        EXPECT_EQ(target.lastCommand, c.command);
        EXPECT_EQ(requests.back().payload.size(), 5u);
    }
    target.replyStatus = opstatus::kUnknownCommand;
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 3);
    DS1_PRM_CONFIG untouched{};
    untouched.field4 = 0x1234;
    DS1_PRM_CONFIG dest = untouched;
    EXPECT_EQ(GetFromTargetPRMSettingAPI(&session, &dest, 1), 3);
    EXPECT_EQ(Bytes(dest), Bytes(untouched));
    target.replyStatus = opstatus::kTargetError;
    EXPECT_EQ(SendToTargetPRMSettingAPI(&session, &dest), 8);
}

TEST_F(Ds1FamilyTest, NoAnswerGivesTwo) {
    platform::ScopedClock clock(std::make_shared<platform::ScaledClock>(2000.0));
    Register();
    m_manager.SetSilent(1);
    targetAnswers = false;
    PRM_INFO dest{};
    EXPECT_EQ(GetFromTargetPRMInfoAPI(&session, &dest, 1), 2);
    EXPECT_EQ(RequestPRMInfoAPI(&session), 2);
    m_manager.SetSilent(0);
}

TEST_F(Ds1FamilyTest, EventTableAndStatusBytes) {
    Register();
    // Unknown command: no callback.
    EXPECT_EQ(Push(sim::EventHeaderOf(5), {0, 0, 0, 5, 99, 1, 2, 3}), 1);
    EXPECT_TRUE(delivered.empty());
    // A body offset beyond the message, and a head cut short: dropped.
    EXPECT_EQ(Push(sim::EventHeaderOf(5), {0, 0, 0x10, 0, 20, 0, 0, 0, 7}), 1);
    EXPECT_EQ(Push(sim::EventHeaderOf(5), {0, 0, 0}), 1);
    EXPECT_TRUE(delivered.empty());

    // The PRM status record, pushed with event 20, in host order.
    std::vector<BYTE> payload = {0, 0, 0, 5, 20, 0, 0, 0, 7, 0x42, 0x01, 0x02};
    EXPECT_EQ(Push(sim::EventHeaderOf(5), payload), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 104u);
    DS1_PRM_STATUS status{};
    std::memcpy(&status, delivered[0].record.data(), sizeof status);
    EXPECT_EQ(status.size, 7u);
    EXPECT_EQ(status.status, 0x42);
    EXPECT_EQ(status.word5, 0x0102);

    // A record cut short reaches the callback zero-filled behind what arrived, as long as its
    // size word does not claim more than arrived; one that does is dropped.
    EXPECT_EQ(Push(sim::EventHeaderOf(5), {0, 0, 0, 5, 20, 0, 0, 0, 7, 0x42}), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(Push(sim::EventHeaderOf(5), {0, 0, 0, 5, 20, 0, 0, 0, 5, 0x42}), 1);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].record[5], 0);
    EXPECT_EQ(delivered[1].record[6], 0);
}

// A family with the 9-byte head, whose events name the struct id in the head's parameter.
class LongHeadFamily : public CMeasurementOpcode {
public:
    static constexpr EventEntry kEvents[] = {
        {3, &records::DescOf<DS1_BIT_ORIENTED_MESSAGE>(), kIdFromParameter, EventStatus::Zero}};
    LongHeadFamily(void* owner, OpcodeEventCallback callback)
        : CMeasurementOpcode(66, kLongHead, 52, kEvents, owner, callback) {}
    BYTE GetFor(SessionHandle* s, DWORD structId, DS1_BIT_ORIENTED_MESSAGE* dest) {
        return Get(s, 2, Desc<DS1_BIT_ORIENTED_MESSAGE>(), dest, 1, structId);
    }
};

TEST_F(Ds1FamilyTest, StructIdFromTheHeadParameterIsRangeChecked) {
    current = this;
    auto* family = new LongHeadFamily(this, &Ds1FamilyTest::OnEvent);
    ASSERT_EQ(m_manager.registerOpcode(66, family, "OCConnectorOpcode"), 1);
    const std::vector<BYTE> record = {0, 0, 0, 7, 0x5A, 0, 1};
    for (DWORD structId : {102u, 223u, 0xFFFFFFFFu}) {
        std::vector<BYTE> payload = {0, 0, 0, 9, 3};
        sim::AppendBe32(payload, structId);
        payload.insert(payload.end(), record.begin(), record.end());
        EXPECT_EQ(Push(sim::EventHeaderOf(66), payload), 1);
    }
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 102u);
    EXPECT_EQ(delivered[0].record[4], 0x5A);

    // Requests carry the parameter behind the command.
    targetAnswers = false;
    platform::ScopedClock clock(std::make_shared<platform::ScaledClock>(2000.0));
    m_manager.SetSilent(1);
    DS1_BIT_ORIENTED_MESSAGE dest{};
    EXPECT_EQ(family->GetFor(&session, 30, &dest), 2);
    m_manager.SetSilent(0);
    // The request, sent once although no reply comes.
    ASSERT_EQ(requests.size(), 1u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.payload, (std::vector<BYTE>{0, 0, 0, 9, 2, 0, 0, 0, 30}));
        EXPECT_EQ(request.header.id, requests[0].header.id);
    }
}

} // namespace ds1_opcode_test

namespace ds1_opcode_test {

// Every family is held now; the listener slots still answer 4 while DebugMsg is not registered.
TEST(FamilyRegistration, DebugMsgListenersAnswerFourWithoutTheFamily) {
    EXPECT_EQ(AddDebugMsgListenerAPI(nullptr, nullptr), 4);
    EXPECT_EQ(RemoveDebugMsgListenerAPI(0), 4);
}

} // namespace ds1_opcode_test
