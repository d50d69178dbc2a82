// The DS3 family through its flat request functions and the opcode manager, against the target's
// side of the family (the generic record model driven by the family's command table).

#include "src/opcodes/CDS3Opcode.h"

#include "sim/ChannelFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"
#include "tests/opcodes/RecordLayout.h"

#include <cstring>

namespace ds3_opcode_test {

using family_harness::Call;
using family_harness::RequestCase;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

const LayoutCase kLayouts[] = {
    {&records::DescOf<DS3_CONNECTOR_CONFIG>(), "u32 u32 u32 2b u32 u16 b"},
    {&records::DescOf<DS3_GENERATOR_CONFIG>(),
     "u32 u32 u32 10u32 u32 2b u32 u32 b u32 b u32 b u32 b u32 u16 3b 5u32"},
    {&records::DescOf<DS3_ANALYSER_CONFIG>(),
     "u32 28b 22u32 5u64 2u32 2b 2u32 u16 3u32 u16 u32 u16 u64 u32 3b u32 u64 u32 4b u32 2b u32 "
     "44b 2u64 2u32 2b u32"},
    {&records::DescOf<DS3_SIGNAL_ANALYZER_CONFIG>(), "u32 3u64 9b u16"},
    {&records::DescOf<DS3_FEAC_CONFIG>(), "u32 3b u16 4b u16 u16 u16"},
    {&records::DescOf<DS3_FEAC_RESULT>(), "u32 11b u16"},
};
INSTANTIATE_TEST_SUITE_P(Ds3, RecordLayout, testing::ValuesIn(kLayouts), record_layout::CaseName);

TEST(Ds3Records, EveryDeclaredRecordHasAWrittenLayout) {
    for (const records::RecordDesc* desc : records::kDs3Records) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
}

class Ds3FamilyTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kDs3Records);
        ASSERT_EQ(RegisterDS3OpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }
    sim::RecordFamilyModel model{sim::Ds3Spec()};
};

TEST_F(Ds3FamilyTest, RegisteredUnderItsNumberAndName) {
    EXPECT_STREQ(m_manager.GetOpcodeName(4), "DS3Opcode");
    EXPECT_EQ(RegisterDS3OpcodeAPI(nullptr, nullptr), 0);
}

// Command numbers and payload lengths as the family's command list gives them.
TEST_F(Ds3FamilyTest, EveryRequestSendsItsCommandAndPayloadLength) {
    const RequestCase cases[] = {
        {"GetDS3ConnectorConfig", Call<&GetDS3ConnectorConfigAPI>, 0, 5},
        {"SendToTargetDS3ConnectorConfig", Call<&SendToTargetDS3ConnectorConfigAPI>, 1, 26},
        {"RestoreDefaultDS3ConnectorConfig", Call<&RestoreDefaultDS3ConnectorConfigAPI>, 2, 5},
        {"GetFromTargetDS3GeneratorConfig", Call<&GetFromTargetDS3GeneratorConfigAPI>, 3, 5},
        {"SendToTargetDS3GeneratorConfig", Call<&SendToTargetDS3GeneratorConfigAPI>, 4, 116},
        {"RestoreDefaultDS3GeneratorConfig", Call<&RestoreDefaultDS3GeneratorConfigAPI>, 5, 5},
        {"GetFromTargetDS3AnalyserConfig", Call<&GetFromTargetDS3AnalyserConfigAPI>, 6, 5},
        {"ResetDS3Results", Call<&ResetDS3ResultsAPI>, 8, 5},
        {"ResetDS3History", Call<&ResetDS3HistoryAPI>, 9, 5},
        {"GetFromTargetDS3SignalAnalyserConfig", Call<&GetFromTargetDS3SignalAnalyserConfigAPI>, 10,
         5},
        {"SendToTargetDS3SignalAnalyserConfig", Call<&SendToTargetDS3SignalAnalyserConfigAPI>, 11,
         44},
        {"GetFromTargetDS3FeacConfig", Call<&GetFromTargetDS3FeacConfigAPI>, 12, 5},
        {"SendToTargetDS3FeacConfig", Call<&SendToTargetDS3FeacConfigAPI>, 13, 24},
        {"ResetFeacResults", Call<&ResetFeacResultsAPI>, 15, 5},
        {"ResetFeacHistory", Call<&ResetFeacHistoryAPI>, 16, 5},
        {"GetFromTargetDS3FeacResult", Call<&GetFromTargetDS3FeacResultAPI>, 22, 5},
        {"ResetDS3SignalAnalyserResults", Call<&ResetDS3SignalAnalyserResultsAPI>, 23, 5},
    };
    ExpectRequests(cases, CDS3Opcode::Commands());
    EXPECT_EQ(std::size(cases), CDS3Opcode::Commands().size());
}

// Event command -> struct id and status byte, as the family's event list gives them.
TEST_F(Ds3FamilyTest, EveryEventReachesItsStructIdWithItsStatusByte) {
    struct Case {
        BYTE event;
        WORD structId;
        BYTE statusTaken;
        BYTE statusRefused;
    };
    const Case cases[] = {
        {1, 26, 0, 0}, {4, 3, 0, 0}, {7, 4, 1, 0}, {11, 58, 0, 0}, {13, 62, 0, 0}, {14, 65, 1, 1},
    };
    for (const Case& c : cases) {
        for (int answer : {1, 0}) {
            callbackAnswer = answer;
            delivered.clear();
            EXPECT_EQ(PushForStatus(model.Event(c.event, c.structId)),
                      answer ? c.statusTaken : c.statusRefused)
                << int(c.event);
            ASSERT_EQ(delivered.size(), 1u) << int(c.event);
            EXPECT_EQ(delivered[0].structId, c.structId);
        }
    }
    delivered.clear();
    EXPECT_EQ(PushForStatus(model.Event(2, 26)), 3) << "an event the family does not list";
    EXPECT_TRUE(delivered.empty());
}

TEST_F(Ds3FamilyTest, AnalyserOlderSizeComesFirstAndTheVersionRuleAfterIt) {
    DS3_ANALYSER_CONFIG stored{};
    stored.counters32[0] = 0x11223344;
    stored.counter315 = 0x55667788;
    struct Case {
        const char* what;
        sim::RecordFault fault;
        BYTE status;
        std::size_t copied;
    };
    const Case cases[] = {
        {"older 198, bytes 178-179 holding 9",
         {.sizeWord = 198, .length = 198, .version = 9},
         9,
         198},
        {"older 198, bytes 178-179 holding 10",
         {.sizeWord = 198, .length = 198, .version = 10},
         9,
         198},
        {"current", {.version = 9}, 1, 319},
        {"newer", {.version = 10}, 8, 319},
    };
    for (const Case& c : cases) {
        model.Write(4, stored);
        model.faults[4] = c.fault;
        std::vector<BYTE> dest(319, 0xEE);
        EXPECT_EQ(GetFromTargetDS3AnalyserConfigAPI(
                      &session, reinterpret_cast<DS3_ANALYSER_CONFIG*>(dest.data()), 1),
                  c.status)
            << c.what;
        DS3_ANALYSER_CONFIG read{};
        std::memcpy(&read, dest.data(), sizeof read);
        EXPECT_EQ(read.counters32[0], 0x11223344u) << c.what;
        for (std::size_t i = c.copied; i < 319; ++i) {
            ASSERT_EQ(dest[i], 0xEE) << c.what << " byte " << i;
        }
        if (c.copied == 319) {
            EXPECT_EQ(read.counter315, 0x55667788u) << c.what;
        }
    }
}

TEST_F(Ds3FamilyTest, PushedFeacResultArrivesInHostOrder) {
    DS3_FEAC_RESULT result{};
    result.results4[10] = 0x42;
    model.Write(65, result);
    model.ResetRecord(65);
    model.Record(65)[14] = 0x42;
    EXPECT_EQ(Push(model.Event(14, 65)), 1);
    ASSERT_EQ(delivered.size(), 1u);
    DS3_FEAC_RESULT pushed{};
    std::memcpy(&pushed, delivered[0].record.data(), sizeof pushed);
    EXPECT_EQ(pushed.size, 17u);
    EXPECT_EQ(pushed.version, 1);
    EXPECT_EQ(pushed.results4[10], 0x42);
}

TEST_F(Ds3FamilyTest, SetStampsSizeAndVersionAndTheTargetKeepsIt) {
    DS3_GENERATOR_CONFIG record{};
    record.size = 3;
    record.version = 7;
    record.errorRates[4] = 0x01020003;
    record.changedMask = 0x20000;
    EXPECT_EQ(SendToTargetDS3GeneratorConfigAPI(&session, &record), 1);
    const std::vector<BYTE> body = LastBody();
    ASSERT_EQ(body.size(), 111u);
    EXPECT_EQ(sim::Be32At(body, 0), 111u);
    EXPECT_EQ(body[86], 0);
    EXPECT_EQ(body[87], 2);
    EXPECT_EQ(sim::Be32At(body, 107), 0x01020003u);
    EXPECT_EQ(model.Read<DS3_GENERATOR_CONFIG>(3).changedMask, 0x20000u);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 3u);
}

} // namespace ds3_opcode_test
