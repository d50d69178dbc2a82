// The performance-monitoring standards family through its flat request functions and the opcode
// manager, against the target's side of the family, which echoes the keys of each read.

#include "src/opcodes/CEPMSOpcode.h"

#include "sim/EpmsModel.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"
#include "tests/opcodes/RecordLayout.h"

#include <cstring>

namespace epms_opcode_test {

using family_harness::Call;
using family_harness::RequestCase;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

// The signal descriptions of these distinct-byte images hold kind bytes 35 and 27: ten bytes
// carried unchanged. The kinds that convert are checked below.
const LayoutCase kLayouts[] = {
    {&records::DescOf<SIGNAL_TYPE_INFO>(), "u32 u16 u32 u64"},
    {&records::DescOf<SIGNAL_DESCR_INFO>(), "u32 u16 u32 u64 u64 u64 11b"},
    {&records::DescOf<PM_DATA_STANDARD_INFO>(), "u32 u16 u32 u64 u64 11b u32"},
    {&records::DescOf<SES_THRESHOLD_INFO>(), "u32 u16 u32 u64 u64 11b u32 u32"},
    {&records::DescOf<PM_DATA>(), "u32 u16 u32 u64 u64 11b u32 u64 8u32 6u64 u32 3u64 3u32"},
};
INSTANTIATE_TEST_SUITE_P(Epms, RecordLayout, testing::ValuesIn(kLayouts), record_layout::CaseName);

TEST(EpmsRecords, EveryDeclaredRecordHasAWrittenLayout) {
    for (const records::RecordDesc* desc : records::kEpmsRecords) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
}

TEST(EpmsRecords, SignalDescriptionConvertsByItsKind) {
    struct Case {
        BYTE kind;
        int words; // u16 words reversed behind the kind byte
    };
    for (const Case& c : {Case{1, 3}, Case{2, 5}, Case{0, 0}, Case{3, 0}}) {
        std::vector<BYTE> bytes(41);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<BYTE>(i);
        }
        bytes[26] = c.kind;
        std::vector<BYTE> expected = bytes;
        for (auto [from, width] : {std::pair{0, 4}, {4, 2}, {6, 4}, {10, 8}, {18, 8}, {37, 4}}) {
            std::reverse(expected.begin() + from, expected.begin() + from + width);
        }
        for (int w = 0; w < c.words; ++w) {
            std::reverse(expected.begin() + 27 + 2 * w, expected.begin() + 29 + 2 * w);
        }
        records::SwapRecord(records::DescOf<PM_DATA_STANDARD_INFO>(), bytes.data(), bytes.size(),
                            records::Direction::ToWire);
        EXPECT_EQ(bytes, expected) << int(c.kind);
    }
}

class EpmsFamilyTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kEpmsRecords);
        ASSERT_EQ(RegisterEPMSOpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }
    sim::EpmsModel model;
};

TEST_F(EpmsFamilyTest, EveryRequestSendsItsCommandAndPayloadLength) {
    const RequestCase cases[] = {
        {"GetFromTargetSignalTypeInfo", Call<&GetFromTargetSignalTypeInfoAPI>, 0, 23},
        {"GetFromTargetSignalDescrInfo", Call<&GetFromTargetSignalDescrInfoAPI>, 1, 50},
        {"GetFromTargetPMDataStandardInfo", Call<&GetFromTargetPMDataStandardInfoAPI>, 2, 46},
        {"TargetEPMSCmd3", Call<&TargetEPMSCmd3API>, 3, 174},
        {"GetFromTargetSESThresholdInfo", Call<&GetFromTargetSESThresholdInfoAPI>, 4, 50},
        {"SendToTargetSESThresholdInfo", Call<&SendToTargetSESThresholdInfoAPI>, 5, 50},
        {"TargetEPMSCmd6", Call<&TargetEPMSCmd6API>, 6, 15},
    };
    ExpectRequests(cases, CEPMSOpcode::Commands());
}

TEST_F(EpmsFamilyTest, ReadSendsOnlyTheKeysAndTheAnswerReplacesTheRecord) {
    PM_DATA& figures = *reinterpret_cast<PM_DATA*>(model.Answer(records::DescOf<PM_DATA>()).data());
    figures.figures157[2] = 0xCAFE;
    PM_DATA record{};
    std::memset(&record, 0x11, sizeof record);
    record.key = 0x01020304;
    record.descValue1 = 0x1122334455667788ull;
    record.descKind = 2;
    record.descDetail[0] = 0xAB;
    record.standard = 0x0A0B0C0D;
    EXPECT_EQ(TargetEPMSCmd3API(&session, &record, 1), 1);
    const std::vector<BYTE> body = LastBody();
    ASSERT_EQ(body.size(), 169u);
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i < 6 || i >= 41) {
            ASSERT_EQ(body[i], 0) << "byte " << i;
        }
    }
    EXPECT_EQ(sim::Be32At(body, 6), 0x01020304u);
    EXPECT_EQ(body[10], 0x11);
    EXPECT_EQ(body[26], 2);
    EXPECT_EQ(body[28], 0xAB) << "a kind 2 description word, reversed";
    EXPECT_EQ(sim::Be32At(body, 37), 0x0A0B0C0Du);

    EXPECT_EQ(record.size, 169u);
    EXPECT_EQ(record.version, 1);
    EXPECT_EQ(record.key, 0x01020304u);
    EXPECT_EQ(record.descValue1, 0x1122334455667788ull);
    EXPECT_EQ(record.figures157[2], 0xCAFEu);
    EXPECT_EQ(record.figure41, 0u) << "the rest is the target's";
}

TEST_F(EpmsFamilyTest, VersionRuleWithTheVersionRightAfterTheSize) {
    struct Case {
        WORD version;
        DWORD sizeWord;
        BYTE status;
        std::size_t copied;
    };
    for (const Case& c : {Case{1, 45, 1, 45}, Case{2, 45, 8, 45}, Case{0, 20, 9, 20}}) {
        model.answerVersion = c.version;
        model.answerSizeWord = c.sizeWord;
        std::vector<BYTE> record(45, 0xEE);
        EXPECT_EQ(GetFromTargetSignalDescrInfoAPI(
                      &session, reinterpret_cast<SIGNAL_DESCR_INFO*>(record.data())),
                  c.status)
            << c.version;
        EXPECT_EQ(record[c.copied - 1] == 0xEE, false) << c.version;
        if (c.copied < 45) {
            EXPECT_EQ(record[c.copied], 0xEE) << c.version;
        }
    }
}

TEST_F(EpmsFamilyTest, ThresholdWriteStampsSizeAndVersionAndComesBackAsEvent7) {
    SES_THRESHOLD_INFO record{};
    record.size = 3;
    record.version = 9;
    record.key = 5;
    record.threshold = 0x00010002;
    EXPECT_EQ(SendToTargetSESThresholdInfoAPI(&session, &record), 1);
    const std::vector<BYTE> body = LastBody();
    EXPECT_EQ(sim::Be32At(body, 0), 45u);
    EXPECT_EQ(body[4], 0);
    EXPECT_EQ(body[5], 1);
    EXPECT_EQ(sim::Be32At(body, 41), 0x00010002u);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 180u);
}

TEST_F(EpmsFamilyTest, Command6SendsTheKeyWordOnly) {
    PM_DATA record{};
    record.key = 0xA1B2C3D4;
    record.standard = 7;
    EXPECT_EQ(TargetEPMSCmd6API(&session, &record), 1);
    EXPECT_EQ(LastBody(), (std::vector<BYTE>{0, 0, 0, 10, 0, 1, 0xA1, 0xB2, 0xC3, 0xD4}));
    EXPECT_EQ(model.lastCommand6Key, 0xA1B2C3D4u);
}

TEST_F(EpmsFamilyTest, EventsAndTheDataReadWithoutWaiting) {
    PM_DATA record{};
    record.key = 3;
    EXPECT_EQ(TargetEPMSCmd3API(&session, &record, 0), 1);
    EXPECT_EQ(record.size, 0u) << "untouched";
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 179u);
    PM_DATA pushed{};
    std::memcpy(&pushed, delivered[0].record.data(), sizeof pushed);
    EXPECT_EQ(pushed.key, 3u) << "the target echoes the key";

    struct Case {
        BYTE event;
        const records::RecordDesc* desc;
        BYTE status;
        std::optional<DWORD> structId;
    };
    const Case cases[] = {
        {7, &records::DescOf<SES_THRESHOLD_INFO>(), 1, 180},
        {8, &records::DescOf<PM_DATA>(), 1, 179},
        {3, &records::DescOf<PM_DATA>(), 3, {}},
    };
    for (const Case& c : cases) {
        delivered.clear();
        callbackAnswer = 0;
        EXPECT_EQ(PushForStatus(sim::EventHeaderOf(59), model.AnswerPayload(c.event, *c.desc, {})),
                  c.status);
        ASSERT_EQ(delivered.size(), c.structId ? 1u : 0u);
        if (c.structId) {
            EXPECT_EQ(delivered[0].structId, *c.structId);
        }
    }
}

} // namespace epms_opcode_test
