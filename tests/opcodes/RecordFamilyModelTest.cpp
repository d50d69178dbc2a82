// The generic record-holding target model, driven here by a table of the DS1 family, against the
// DS1 family itself: state from the declared defaults, waited and pushed Gets, Sets stored and
// pushed back, restores, refused changes not made, and each fault it can inject.

#include "sim/RecordFamilyModel.h"

#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>
#include <optional>

namespace record_family_model_test {

using Kind = sim::RecordFamilySpec::Kind;

const sim::RecordFamilySpec::Entry kEntries[] = {
    {3, Kind::Get, 1, 4}, {4, Kind::Set, 1, 4},  {5, Kind::Restore, 1, 4},
    {6, Kind::Get, 2, 7}, {8, Kind::Command, 0},
};
const sim::RecordFamilySpec kSpec{"DS1", 5, 5, records::kDs1Records, kEntries};

class RecordFamilyModelTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kDs1Records);
        ASSERT_EQ(RegisterDS1OpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }
    sim::RecordFamilyModel model{kSpec};
};

TEST_F(RecordFamilyModelTest, RecordsStartFromTheDeclaredDefaults) {
    DS1_GENERATOR_CONFIG read{};
    read.framing = 9;
    EXPECT_EQ(GetDS1GeneratorConfigAPI(&session, &read, 1), 1);
    EXPECT_EQ(read.size, 94u);
    EXPECT_EQ(read.version, 3);
    EXPECT_EQ(read.framing, 0);
}

TEST_F(RecordFamilyModelTest, SetIsStoredPushedBackAndRestoredToDefaults) {
    DS1_GENERATOR_CONFIG record{};
    record.framing = 2;
    record.errorRates[3] = 0x01020003;
    EXPECT_EQ(SendToTargetDS1GeneratorConfigAPI(&session, &record), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 1u);
    EXPECT_EQ(model.Read<DS1_GENERATOR_CONFIG>(1).errorRates[3], 0x01020003u);

    EXPECT_EQ(RestoreDefaultDS1GeneratorConfigAPI(&session), 1);
    EXPECT_EQ(model.Read<DS1_GENERATOR_CONFIG>(1).framing, 0);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].record[5], 0);
    EXPECT_EQ(ResetDS1ResultsAPI(&session), 1);
    EXPECT_EQ(model.lastCommand, 8);
}

TEST_F(RecordFamilyModelTest, GetWithoutWaitingIsAnsweredByAPush) {
    DS1_ANALYSER_CONFIG stored{};
    stored.size = 289;
    stored.version = 8;
    stored.counters32[17] = 77;
    model.Write(2, stored);
    EXPECT_EQ(GetDS1AnalyserConfigAPI(&session, nullptr, 0), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 2u);
    EXPECT_EQ(delivered[0].record, family_harness::Bytes(stored));
}

// A target that refuses a change does not make it: the record stays and nothing is pushed, so
// the host's record is the one it had, whenever it looks.
TEST_F(RecordFamilyModelTest, ARefusedSetOrRestoreIsNotMadeAndNothingIsPushed) {
    DS1_GENERATOR_CONFIG record{};
    record.framing = 2;
    ASSERT_EQ(SendToTargetDS1GeneratorConfigAPI(&session, &record), 1);
    delivered.clear();
    for (const BYTE refusal : {BYTE{8}, BYTE{3}}) {
        model.replyStatus = refusal;
        record.framing = 1;
        EXPECT_EQ(SendToTargetDS1GeneratorConfigAPI(&session, &record), refusal);
        EXPECT_EQ(RestoreDefaultDS1GeneratorConfigAPI(&session), refusal);
        EXPECT_EQ(model.Read<DS1_GENERATOR_CONFIG>(1).framing, 2) << int{refusal};
        EXPECT_TRUE(delivered.empty()) << int{refusal};
    }
    model.replyStatus = 1;
    model.faults[1] = {.status = 3};
    EXPECT_EQ(SendToTargetDS1GeneratorConfigAPI(&session, &record), 3);
    EXPECT_EQ(model.Read<DS1_GENERATOR_CONFIG>(1).framing, 2);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(RecordFamilyModelTest, InjectedFaults) {
    platform::ScopedClock clock(std::make_shared<platform::ScaledClock>(2000.0));
    m_manager.SetSilent(1);
    struct Case {
        const char* what;
        sim::RecordFault fault;
        BYTE status;
    };
    const Case cases[] = {
        {"older size", {.sizeWord = 158, .length = 158}, 9},
        {"older version", {.version = 7}, 9},
        {"newer version", {.version = 9}, 8},
        {"status 3", {.status = 3}, 3},
        {"no answer", {.noAnswer = true}, 2},
        {"short record", {.length = 100}, 9},
    };
    for (const Case& c : cases) {
        model.faults[2] = c.fault;
        DS1_ANALYSER_CONFIG read{};
        EXPECT_EQ(GetDS1AnalyserConfigAPI(&session, &read, 1), c.status) << c.what;
    }
    m_manager.SetSilent(0);
}

TEST_F(RecordFamilyModelTest, AnEventWhoseSizeWordExceedsTheBytesIsDropped) {
    model.faults[1] = {.length = 50};
    EXPECT_EQ(Push(model.Event(4, 1)), 1);
    EXPECT_TRUE(delivered.empty());
    model.faults[1] = {.sizeWord = 50, .length = 50};
    EXPECT_EQ(Push(model.Event(4, 1)), 1);
    ASSERT_EQ(delivered.size(), 1u);
    // Bytes beyond those received are zero, whatever the buffer held before.
    for (std::size_t i = 50; i < 94; ++i) {
        EXPECT_EQ(delivered[0].record[i], 0) << i;
    }
}

// A record is pushed under the event its family pairs with it and reaches the host as that
// record; pushed under another record's event (the generator under the analyser's 7) the host
// takes its bytes for that other record; a record the family never pushes has no event.
TEST_F(RecordFamilyModelTest, APushCarriesTheEventTheFamilyPairsWithTheRecord) {
    struct Case {
        WORD structId;
        std::size_t bytes;
    };
    const Case cases[] = {{1, sizeof(DS1_GENERATOR_CONFIG)}, {2, sizeof(DS1_ANALYSER_CONFIG)}};
    for (const Case& c : cases) {
        delivered.clear();
        const std::optional<sim::ModelOut> push = model.PushOf(c.structId);
        ASSERT_TRUE(push.has_value()) << c.structId;
        EXPECT_EQ(Push(*push), 1) << c.structId;
        ASSERT_EQ(delivered.size(), 1u) << c.structId;
        EXPECT_EQ(delivered[0].structId, c.structId);
        EXPECT_GE(delivered[0].record.size(), c.bytes) << c.structId;
    }
    delivered.clear();
    EXPECT_EQ(Push(model.Event(7, 1)), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 2u);
    EXPECT_FALSE(model.PushOf(99).has_value());
}

} // namespace record_family_model_test
