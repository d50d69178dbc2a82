// Over UDP on loopback with the target simulator: every event of the SONET/SDH, test case,
// multiplex, connector, international PDH, auto-detection, round-trip delay, frequency offset and
// SDT families reaches the event callback with its struct id and the record in host order; and a
// few requests of these families go the whole way.

#include "platform/base/Clock.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CBitsOpcode.h"
#include "src/opcodes/CConnectorOpcode.h"
#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/CE4Opcode.h"
#include "src/opcodes/CFreqOffsetOpcode.h"
#include "src/opcodes/CM13MuxOpcode.h"
#include "src/opcodes/CMuxOpcodes.h"
#include "src/opcodes/COCConnectorOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CSDTOpcode.h"
#include "src/opcodes/CSTMConnectorOpcode.h"
#include "src/opcodes/CSonetOpcode.h"
#include "src/opcodes/CTestcaseOpcode.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <span>
#include <vector>

namespace transport_families_end_to_end_test {

using sui::test::Eventually;

struct Seen {
    std::mutex lock;
    std::vector<std::pair<DWORD, std::vector<BYTE>>> events;
    std::size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return events.size();
    }
};

int OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
    auto* seen = static_cast<Seen*>(owner);
    const BYTE* bytes = static_cast<const BYTE*>(record);
    std::lock_guard<std::mutex> guard(seen->lock);
    seen->events.emplace_back(structId, std::vector<BYTE>(bytes, bytes + 8));
    return 1;
}

struct FamilyEvents {
    DWORD opcode;
    std::span<const CMeasurementOpcode::EventEntry> events;
};

class TransportFamiliesEndToEndTest : public sui::test::TempHomeTest {
protected:
    // Clock time stands still: nothing here waits for a time-out, and none can pass while the
    // simulator answers, however slowly a loaded machine runs the threads.
    TransportFamiliesEndToEndTest() : m_clock(std::make_shared<platform::ManualClock>()) {}

    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = RkConnection::kTypeEthernet;
        connection->m_ipAddress = "127.0.0.1";
        connection->m_udpPort = simulator.Port();
        connection->m_clientName = "HXQ";
        connection->m_clientByte = 1;
        connection->m_clientFlag = 1;
        connection->m_silent = 1;
        connection->SetTransportOption(1);
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        for (auto registration : {RegisterSonetOpcodeAPI,
                                  RegisterTestcaseOpcodeAPI,
                                  RegisterSTS3MuxOpcodeAPI,
                                  RegisterSTS12MuxOpcodeAPI,
                                  RegisterSTS48MuxOpcodeAPI,
                                  RegisterSTS192MuxOpcodeAPI,
                                  RegisterSDHMuxOpcodeAPI,
                                  RegisterPDHMuxOpcodeAPI,
                                  RegisterM13MuxOpcodeAPI,
                                  RegisterOCConnectorOpcodeAPI,
                                  RegisterSTMConnectorOpcodeAPI,
                                  RegisterBitsOpcodeAPI,
                                  RegisterConnectorOpcodeAPI,
                                  RegisterE1OpcodeAPI,
                                  RegisterE3OpcodeAPI,
                                  RegisterE4OpcodeAPI,
                                  RegisterE123OpcodeAPI,
                                  RegisterAutoDetectionOpcodeAPI,
                                  RegisterRoundTripDelayOpcodeAPI,
                                  RegisterFreqOffsetOpcodeAPI,
                                  RegisterSDTOpcodeAPI}) {
            ASSERT_EQ(registration(&seen, &OnEvent), 1);
        }
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    }

    void TearDown() override {
        connection.reset();
        ShutdownOpcodeManager();
    }

    SessionHandle* Session() { return connection->GetSessionHandle(); }

    // The model pushes `event` carrying the record of `structId` (the head's parameter naming
    // it where the family takes the id from there).
    bool PushFrom(DWORD opcode, BYTE event, WORD structId) {
        sim::ModelOut message{};
        target.WithModel<sim::RecordFamilyModel>(
            opcode, [&](sim::RecordFamilyModel& model) { message = model.Event(event, structId); });
        return target.SendMessage(message.header, message.payload);
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    Seen seen;
    std::unique_ptr<RkConnection> connection;
};

TEST_F(TransportFamiliesEndToEndTest, EveryEventOfEveryFamilyReachesItsStructIdInHostOrder) {
    std::vector<FamilyEvents> families = {
        {CSonetOpcode::kOpcode, CSonetOpcode::Events()},
        {CTestcaseOpcode::kOpcode, CTestcaseOpcode::Events()},
        {CM13MuxOpcode::kOpcode, CM13MuxOpcode::Events()},
        {COCConnectorOpcode::kOpcode, COCConnectorOpcode::Events()},
        {CSTMConnectorOpcode::kOpcode, CSTMConnectorOpcode::Events()},
        {CBitsOpcode::kOpcode, CBitsOpcode::Events()},
        {CConnectorOpcode::kOpcode, CConnectorOpcode::Events()},
        {CE1Opcode::kOpcode, CE1Opcode::Events()},
        {CE3Opcode::kOpcode, CE3Opcode::Events()},
        {CE4Opcode::kOpcode, CE4Opcode::Events()},
        {CE123Opcode::kOpcode, CE123Opcode::Events()},
        {CAutoDetectionOpcode::kOpcode, CAutoDetectionOpcode::Events()},
        {CRoundTripDelayOpcode::kOpcode, CRoundTripDelayOpcode::Events()},
        {CFreqOffsetOpcode::kOpcode, CFreqOffsetOpcode::Events()},
        {CSDTOpcode::kOpcode, CSDTOpcode::Events()},
    };
    for (const CConfigMuxOpcode::Row& row : CConfigMuxOpcode::Rows()) {
        families.push_back({row.opcode, row.events});
    }
    struct Expected {
        DWORD opcode;
        BYTE event;
        DWORD structId;
        DWORD size;
    };
    std::vector<Expected> expected;
    for (const FamilyEvents& family : families) {
        for (const CMeasurementOpcode::EventEntry& entry : family.events) {
            // Every id of a record named by the head's parameter; else the table's.
            std::vector<WORD> ids;
            if (entry.structId == kIdFromParameter) {
                ids.assign(entry.record->structIds.begin(), entry.record->structIds.end());
            } else {
                ids.push_back(entry.structId);
            }
            for (WORD id : ids) {
                ASSERT_TRUE(PushFrom(family.opcode, entry.command, id));
                expected.push_back({family.opcode, entry.command, id, entry.record->size});
                ASSERT_TRUE(Eventually([&] { return seen.Count() == expected.size(); }))
                    << family.opcode << "/" << int(entry.command) << " -> " << id;
            }
        }
    }
    std::lock_guard<std::mutex> guard(seen.lock);
    ASSERT_EQ(seen.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen.events[i].first, expected[i].structId)
            << expected[i].opcode << "/" << int(expected[i].event);
        DWORD size = 0;
        std::memcpy(&size, seen.events[i].second.data(), 4);
        if (expected[i].opcode != CTestcaseOpcode::kOpcode) {
            EXPECT_EQ(size, expected[i].size)
                << "host order: " << expected[i].opcode << "/" << int(expected[i].event);
        }
    }
    EXPECT_GE(expected.size(), 60u);
}

TEST_F(TransportFamiliesEndToEndTest, RequestsOfTheFamiliesGoTheWholeWay) {
    // A multiplex read of the SDH family by its struct id, and a restore of the OC-48 connector.
    STM_MUX_CONFIG mux{};
    mux.mode = 1;
    mux.tug3 = 2;
    EXPECT_EQ(SendToTargetSTM4AU4MuxConfigAPI(Session(), &mux), 1);
    STM_MUX_CONFIG read{};
    EXPECT_EQ(GetFromTargetSTM4AU4MuxConfigAPI(Session(), &read, 1), 1);
    EXPECT_EQ(read.tug3, 2);
    EXPECT_EQ(read.version, 2);
    EXPECT_EQ(RestoreDefaultOC48ConnectorConfigAPI(Session()), 1);

    // A test case set: the target's record in force reaches the callback as struct id 38.
    TEST_CASE_CONFIG testCase{};
    testCase.test1Type = 12;
    EXPECT_EQ(SendToTargetTestCaseConfigAPI(Session(), &testCase), 1);
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard<std::mutex> guard(seen.lock);
        for (const auto& event : seen.events) {
            if (event.first == 38) {
                return true;
            }
        }
        return false;
    }));

    // Round-trip delay of the second test and SDT statistics of the second pair.
    ROUND_TRIP_DELAY_ANALYZER rtd{};
    rtd.connectionId = 1;
    EXPECT_EQ(GetFromTargetRoundTripDelayAnalyzerAPI(Session(), &rtd), 1);
    EXPECT_EQ(rtd.size, 39u);
    SDT_STATS_STRUCT stats{};
    EXPECT_EQ(GetFromTargetSDTStatsStructAPI(Session(), 1, &stats, 1), 1);
    EXPECT_EQ(stats.size, 31u);
    FREQ_OFFSET_RESULT result{};
    EXPECT_EQ(GetFromTargetFreqOffsetResultAPI(Session(), &result), 1);
    EXPECT_EQ(result.version, 2);
    EXPECT_EQ(StartAutoDetectionAPI(Session(), 0x4000, 0, 1), 1);
}

// Event -> struct id as the event tables state them, over UDP; ids taken from the head's
// parameter and from a selector byte of the record included.
TEST_F(TransportFamiliesEndToEndTest, QuotedEventsReachTheirStructIds) {
    struct Line {
        DWORD opcode;
        BYTE event;
        WORD recordId;   // the record the target pushes
        DWORD parameter; // the head's parameter (9-byte heads)
        int selectorAt;  // -1: none
        BYTE selector;
        DWORD expected;
    };
    const Line lines[] = {
        {36, 1, 94, 97, -1, 0, 97},   {35, 1, 197, 92, -1, 0, 92},  {10, 1, 36, 189, -1, 0, 189},
        {10, 4, 19, 0, -1, 0, 19},    {10, 7, 20, 0, -1, 0, 20},    {66, 1, 28, 30, -1, 0, 30},
        {37, 1, 89, 118, -1, 0, 118}, {14, 1, 27, 207, -1, 0, 207}, {14, 14, 59, 208, -1, 0, 208},
        {14, 4, 5, 0, -1, 0, 5},      {14, 7, 6, 0, -1, 0, 6},      {14, 10, 10, 0, -1, 0, 10},
        {14, 43, 213, 0, 6, 0, 213},  {14, 43, 213, 0, 6, 1, 215},  {14, 45, 214, 0, 11, 1, 216},
        {70, 0, 209, 1, -1, 0, 211},  {70, 0, 209, 7, -1, 0, 209},  {70, 1, 210, 1, -1, 0, 212},
        {70, 1, 210, 0, -1, 0, 210},  {70, 1, 210, 7, -1, 0, 210},  {13, 0, 38, 0, -1, 0, 38},
        {63, 15, 190, 0, -1, 0, 190}, {63, 7, 185, 0, -1, 0, 185},  {34, 7, 77, 0, -1, 0, 77},
        {32, 11, 75, 0, -1, 0, 75},   {33, 1, 70, 0, -1, 0, 70},    {65, 4, 198, 0, -1, 0, 198},
        {65, 5, 203, 0, -1, 0, 203},  {67, 0, 202, 0, -1, 0, 202},  {67, 1, 201, 0, -1, 0, 201},
        {68, 3, 206, 0, -1, 0, 206},  {15, 2, 52, 0, -1, 0, 52},    {18, 1, 39, 0, -1, 0, 39},
        {9, 1, 32, 0, -1, 0, 32},     {43, 1, 35, 0, -1, 0, 35},
    };
    for (const Line& line : lines) {
        const std::size_t before = seen.Count();
        sim::ModelOut message{};
        target.WithModel<sim::RecordFamilyModel>(line.opcode, [&](sim::RecordFamilyModel& model) {
            model.ResetRecord(line.recordId);
            if (line.selectorAt >= 0) {
                model.Record(line.recordId)[line.selectorAt] = line.selector;
            }
            model.faults.erase(line.recordId);
            if (line.parameter != 0) {
                model.faults[line.recordId] = {.parameter = line.parameter};
            }
            message = model.Event(line.event, line.recordId);
        });
        ASSERT_TRUE(target.SendMessage(message.header, message.payload));
        ASSERT_TRUE(Eventually([&] { return seen.Count() == before + 1; }))
            << line.opcode << "/" << int(line.event);
        std::lock_guard<std::mutex> guard(seen.lock);
        EXPECT_EQ(seen.events.back().first, line.expected) << line.opcode << "/" << int(line.event);
    }
}

// Once a period the target pushes the families' results on its own.
TEST_F(TransportFamiliesEndToEndTest, PeriodicPushesBringTheResultRecords) {
    ASSERT_TRUE(target.PushPeriodic());
    const std::vector<DWORD> results = {10, 24, 153, 140, 213, 20, 39, 73, 69, 185, 77, 201, 210};
    ASSERT_TRUE(Eventually([&] { return seen.Count() >= results.size(); }));
    std::lock_guard<std::mutex> guard(seen.lock);
    for (DWORD id : results) {
        bool found = false;
        for (const auto& event : seen.events) {
            found = found || event.first == id;
        }
        EXPECT_TRUE(found) << id;
    }
}

} // namespace transport_families_end_to_end_test
