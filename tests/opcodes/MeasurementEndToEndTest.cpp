// The measurement families over UDP on loopback against the target simulator: every event of
// every family reaches a fake data-layer callback under its struct id with its record in host
// order, and a polling pass (every Get without waiting) comes back as pushes. A family of another
// half joins by adding its lines to the tables.

#include "platform/base/Clock.h"
#include "sim/DatacomModel.h"
#include "sim/EpmsModel.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <set>

namespace measurement_end_to_end_test {

using sui::test::Eventually;

struct Seen {
    DWORD structId;
    bool hasRecord;
    std::vector<BYTE> head; // the record's first 8 bytes
};

struct Sink {
    std::mutex lock;
    std::vector<Seen> seen;
    std::size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return seen.size();
    }
};

int OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
    auto* sink = static_cast<Sink*>(owner);
    std::lock_guard<std::mutex> guard(sink->lock);
    const BYTE* bytes = static_cast<const BYTE*>(record);
    sink->seen.push_back(
        {structId, bytes != nullptr,
         bytes != nullptr ? std::vector<BYTE>(bytes, bytes + 8) : std::vector<BYTE>{}});
    return 1;
}

struct FamilyLine {
    const char* name;
    DWORD opcode;
    WORD (*registration)(void*, OpcodeEventCallback);
};

const FamilyLine kFamilies[] = {
    {"DS3", 4, RegisterDS3OpcodeAPI},        {"Datacom", 7, RegisterDatacomOpcodeAPI},
    {"Logger", 21, RegisterLoggerOpcodeAPI}, {"DS0", 25, RegisterDS0OpcodeAPI},
    {"E0", 42, RegisterE0OpcodeAPI},         {"EPMS", 59, RegisterEPMSOpcodeAPI},
};

// One pushed event: the record the target holds under `structId`, as event `event`; the
// callback must see `expected`. `form` picks how the target builds the message.
enum class Form { Record, LoggerEntries, EpmsAnswer, PingList, NoRecord };
struct EventLine {
    DWORD opcode;
    BYTE event;
    WORD structId;
    DWORD expected;
    Form form = Form::Record;
};

const EventLine kEvents[] = {
    // DS3
    {4, 1, 26, 26},
    {4, 4, 3, 3},
    {4, 7, 4, 4},
    {4, 11, 58, 58},
    {4, 13, 62, 62},
    {4, 14, 65, 65},
    // DS0 and E0
    {25, 1, 12, 12},
    {25, 4, 13, 13},
    {25, 8, 15, 15},
    {25, 10, 14, 14},
    {25, 12, 16, 16},
    {42, 1, 82, 82},
    {42, 4, 83, 83},
    {42, 8, 85, 85},
    {42, 10, 84, 84},
    {42, 12, 86, 86},
    // Logger: the configuration's struct id from its logger index (0 here)
    {21, 1, 217, 217},
    {21, 4, 55, 55},
    {21, 5, 218, 218, Form::LoggerEntries},
    // EPMS
    {59, 7, 180, 180, Form::EpmsAnswer},
    {59, 8, 179, 179, Form::EpmsAnswer},
    // Datacom
    {7, 1, 40, 40},
    {7, 3, 41, 41},
    {7, 5, 106, 106},
    {7, 7, 107, 107},
    {7, 9, 108, 108},
    {7, 11, 109, 109},
    {7, 13, 110, 110},
    {7, 17, 50, 50},
    {7, 18, 53, 53},
    {7, 19, 51, 51},
    {7, 21, 44, 44},
    {7, 22, 43, 43},
    {7, 24, 46, 46},
    {7, 25, 45, 45, Form::NoRecord},
    {7, 27, 48, 48},
    {7, 28, 47, 47, Form::NoRecord},
    {7, 30, 63, 63},
    {7, 32, 123, 123},
    {7, 33, 124, 124},
    {7, 35, 121, 121},
    {7, 36, 122, 122},
    {7, 38, 125, 125, Form::PingList},
    {7, 40, 126, 126},
    {7, 41, 127, 127},
    {7, 43, 128, 128},
    {7, 49, 129, 129},
    {7, 51, 130, 130},
    {7, 53, 131, 131},
    {7, 55, 132, 132},
    {7, 61, 136, 136},
    {7, 63, 137, 137},
    {7, 68, 138, 138},
};

class MeasurementEndToEndTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = RkConnection::kTypeEthernet;
        connection->m_ipAddress = "127.0.0.1";
        connection->m_udpPort = simulator.Port();
        connection->m_instrumentFamily = 2;
        connection->m_clientName = "HXQ";
        connection->m_silent = 1;
        connection->SetTransportOption(1);
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        for (const FamilyLine& family : kFamilies) {
            ASSERT_EQ(family.registration(&sink, &OnEvent), 1) << family.name;
        }
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    }

    void TearDown() override {
        connection.reset();
        ShutdownOpcodeManager();
    }

    SessionHandle* Session() { return connection->GetSessionHandle(); }

    std::vector<sim::ModelOut> Message(sim::RecordFamilyModel& model, const EventLine& line) {
        switch (line.form) {
        case Form::LoggerEntries: {
            auto& logger = static_cast<sim::LoggerModel&>(model);
            logger.log[0].resize(3);
            return {{sim::EventHeaderOf(line.opcode), logger.StatusPayload(5, 0, 0, 2, true)}};
        }
        case Form::EpmsAnswer: {
            auto& epms = static_cast<sim::EpmsModel&>(model);
            const records::RecordDesc& desc = *model.DescFor(line.structId);
            return {{sim::EventHeaderOf(line.opcode), epms.AnswerPayload(line.event, desc, {})}};
        }
        case Form::PingList: {
            auto& datacom = static_cast<sim::DatacomModel&>(model);
            datacom.pingStat[0].resize(1);
            datacom.pingStat[0][0].size = 35;
            return {{sim::EventHeaderOf(line.opcode), datacom.ListPayload(38, true, 0)}};
        }
        case Form::Record:
        case Form::NoRecord:
            break;
        }
        return {model.Event(line.event, line.structId)};
    }

    // Clock time stands still: nothing here waits for a time-out, and none can pass while the
    // simulator answers, however slowly a loaded machine runs the threads.
    platform::ScopedClock m_clock{std::make_shared<platform::ManualClock>()};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    Sink sink;
    std::unique_ptr<RkConnection> connection;
};

TEST_F(MeasurementEndToEndTest, EveryEventReachesTheCallbackUnderItsStructIdInHostOrder) {
    for (const EventLine& line : kEvents) {
        const std::size_t before = sink.Count();
        ASSERT_TRUE(target.SendFrom<sim::RecordFamilyModel>(
            line.opcode, [&](sim::RecordFamilyModel& model) { return Message(model, line); }));
        ASSERT_TRUE(Eventually([&] { return sink.Count() == before + 1; }))
            << "opcode " << line.opcode << " event " << int(line.event);
        std::lock_guard<std::mutex> guard(sink.lock);
        const Seen& seen = sink.seen.back();
        EXPECT_EQ(seen.structId, line.expected) << "event " << int(line.event);
        const records::RecordDesc* desc =
            sim::RecordFamilyModel::DescFor(sim::DatacomSpec(), line.structId);
        if (line.form == Form::NoRecord) {
            continue;
        }
        ASSERT_TRUE(seen.hasRecord) << "event " << int(line.event);
        // Every record the target pushed carries its full size, now in host order.
        DWORD size = 0;
        const WORD at = desc != nullptr ? desc->form.sizeOffset : 0;
        std::memcpy(&size, seen.head.data() + at, 4);
        EXPECT_GT(size, 0u) << "event " << int(line.event);
        EXPECT_LT(size, 0x10000u) << "event " << int(line.event) << ": still in wire order";
    }
}

// The results the target pushes once a period, as the simulator's program does each second.
TEST_F(MeasurementEndToEndTest, PeriodicResultsReachTheirStructIds) {
    ASSERT_TRUE(target.PushPeriodic());
    const std::multiset<DWORD> expected = {4, 65, 14, 16, 84, 86, 46, 123, 124, 121, 122};
    ASSERT_TRUE(Eventually([&] { return sink.Count() == expected.size(); }));
    std::multiset<DWORD> seen;
    std::lock_guard<std::mutex> guard(sink.lock);
    for (const Seen& s : sink.seen) {
        seen.insert(s.structId);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(MeasurementEndToEndTest, APollingPassComesBackAsPushes) {
    using Poll = BYTE (*)(SessionHandle*);
    struct PollLine {
        Poll poll;
        DWORD structId;
    };
    const PollLine polls[] = {
        {[](SessionHandle* s) { return GetDS3ConnectorConfigAPI(s, nullptr, 0); }, 26},
        {[](SessionHandle* s) { return GetFromTargetDS3GeneratorConfigAPI(s, nullptr, 0); }, 3},
        {[](SessionHandle* s) { return GetFromTargetDS3AnalyserConfigAPI(s, nullptr, 0); }, 4},
        {[](SessionHandle* s) { return GetFromTargetDS3SignalAnalyserConfigAPI(s, nullptr, 0); },
         58},
        {[](SessionHandle* s) { return GetFromTargetDS3FeacConfigAPI(s, nullptr, 0); }, 62},
        {[](SessionHandle* s) { return GetFromTargetDS3FeacResultAPI(s, nullptr, 0); }, 65},
        {[](SessionHandle* s) { return GetFromTargetDS0GeneratorConfigAPI(s, nullptr, 0); }, 12},
        {[](SessionHandle* s) { return GetFromTargetDS0AnalyzerConfigAPI(s, nullptr, 0); }, 13},
        {[](SessionHandle* s) { return GetFromTargetDS0TxSignalingAPI(s, nullptr, 0); }, 15},
        {[](SessionHandle* s) { return GetFromTargetDS0RxSignalingAPI(s, nullptr, 0); }, 14},
        {[](SessionHandle* s) { return GetFromTargetDS0RxDataAPI(s, nullptr, 0); }, 16},
        {[](SessionHandle* s) { return GetFromTargetE0GeneratorConfigAPI(s, nullptr, 0); }, 82},
        {[](SessionHandle* s) { return GetFromTargetE0AnalyzerConfigAPI(s, nullptr, 0); }, 83},
        {[](SessionHandle* s) { return GetFromTargetE0TxSignalingAPI(s, nullptr, 0); }, 85},
        {[](SessionHandle* s) { return GetFromTargetE0RxSignalingAPI(s, nullptr, 0); }, 84},
        {[](SessionHandle* s) { return GetFromTargetE0RxDataAPI(s, nullptr, 0); }, 86},
        {[](SessionHandle* s) { return GetFromTargetLoggerConfigAPI(s, 0, nullptr, 0); }, 55},
        {[](SessionHandle* s) { return GetFromTargetLoggerConfigAPI(s, 1, nullptr, 0); }, 56},
        {[](SessionHandle* s) { return TargetLoggerCmd6API(s, 1, nullptr, 0); }, 217},
        {[](SessionHandle* s) {
             PM_DATA key{};
             return TargetEPMSCmd3API(s, &key, 0);
         },
         179},
    };
    for (const PollLine& line : polls) {
        const std::size_t before = sink.Count();
        EXPECT_EQ(line.poll(Session()), 1);
        ASSERT_TRUE(Eventually([&] { return sink.Count() == before + 1; })) << line.structId;
        std::lock_guard<std::mutex> guard(sink.lock);
        EXPECT_EQ(sink.seen.back().structId, line.structId);
    }
}

} // namespace measurement_end_to_end_test
