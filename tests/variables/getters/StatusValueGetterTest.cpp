// The status getters against records written into the data layer: the field each id reads, its
// kind, the conversions and the no-value marks of each side, computed here from the field's
// offset and width.

#include "src/variables/getters/StatusValueGetter.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/script_values/MacroValue.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/getters/StatusFields.h"
#include "tests/variables/getters/GetterTestLayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace status_value_getter_test {

using getter_test_layer::Layer;

// The struct ids the target sends the records under.
constexpr WORD kDs1 = 2;
constexpr WORD kDs3 = 4;
constexpr WORD kSonet = 10;
constexpr WORD kM13 = 20;
constexpr WORD kActivity = 39;
constexpr WORD kE1 = 73;
constexpr WORD kE3 = 69;
constexpr WORD kRoundTrip = 201;
constexpr WORD kSdt1 = 210;
constexpr WORD kTestCase = 38;

class StatusValueGetterTest : public ::testing::Test {
protected:
    void SetUp() override { data.InitRecordDefaults(); }

    // Writes `size` bytes of `value` at `offset` of the cached record, as the target would send.
    void Put(WORD id, std::size_t offset, const void* value, std::size_t size, BYTE slot = 0) {
        std::vector<BYTE> record(4096);
        const DWORD length = data.ReadCache(id, slot, record.data(), 4096);
        ASSERT_GE(length, offset + size) << id;
        record.resize(length);
        std::memcpy(record.data(), &length, 4); // the size word: what the target sends
        std::memcpy(record.data() + offset, value, size);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, id, record.data(), length);
    }
    template <typename T> void PutValue(WORD id, std::size_t offset, T value, BYTE slot = 0) {
        Put(id, offset, &value, sizeof value, slot);
    }

    CMacroValue Sonet(std::int32_t id, bool expectAnswer = true) {
        CMacroValue value;
        value.SetInt64(12345);
        EXPECT_EQ(GetSonetStatusValue(context, id, &layer, value), expectAnswer) << id;
        return value;
    }
    CMacroValue Sdh(std::int32_t id, bool expectAnswer = true) {
        CMacroValue value;
        value.SetInt64(12345);
        EXPECT_EQ(GetSdhStatusValue(context, id, &layer, value), expectAnswer) << id;
        return value;
    }

    CUpdateDataStruct data;
    Layer layer{&data};
    CFunctionCaller context{&layer, nullptr};
};

TEST_F(StatusValueGetterTest, IntegerFieldsByKind) {
    PutValue<DWORD>(kDs1, 36, 0xFEDCBA98u);               // bit errors: u32 zero-extended
    PutValue<BYTE>(kDs3, 4, 0xF1);                        // a DS3 alarm byte
    PutValue<std::uint64_t>(kSonet, 267, 1ull << 40 | 7); // the SONET frequency, 64 bits
    PutValue<std::int16_t>(kDs1, 172, -300);              // slips: i16 sign-extended
    PutValue<DWORD>(kM13, 26, 99);
    const struct {
        std::int32_t id;
        std::int64_t expect;
    } cases[] = {
        {4707, 0xFEDCBA98},
        {5055, 0xFEDCBA98},
        {0, 0xFEDCBA98},
        {152, 0xF1},
        {5253, (1ll << 40) | 7},
        {522, -300},
        {542, -300},
        {4983, 99},
        {100, 99},
    };
    for (const auto& c : cases) {
        const CMacroValue value = Sonet(c.id);
        EXPECT_EQ(value.GetKind(), MVK_INT64) << c.id;
        EXPECT_EQ(value.GetInt64(), c.expect) << c.id;
    }
}

TEST_F(StatusValueGetterTest, SonetConversionsAndMarks) {
    // Activity level: 0 and 1 give 0, 2 gives 1, another value leaves the value (answer still 1).
    for (const auto& [raw, expect] :
         {std::pair<BYTE, std::int64_t>{0, 0}, {1, 0}, {2, 1}, {5, 12345}}) {
        PutValue<BYTE>(kActivity, 8, raw);
        EXPECT_EQ(Sonet(232).GetInt64(), expect) << int(raw);
    }
    for (const auto& [raw, expect] : {std::pair<BYTE, std::int64_t>{1, 1}, {7, 0}}) {
        PutValue<BYTE>(kActivity, 16, raw);
        EXPECT_EQ(Sonet(219).GetInt64(), expect) << int(raw);
    }
    // The DS1 and DS3 pattern-slip counts with their one replacement; -2 is no value.
    const struct {
        WORD record;
        std::size_t offset;
        std::int32_t id;
        std::int16_t raw;
        std::int64_t expect;
    } slips[] = {{kDs1, 178, 519, 193, 192},   {kDs1, 178, 539, 194, 194},
                 {kDs3, 198, 632, 4761, 4760}, {kDs3, 198, 652, 4762, 4762},
                 {kDs1, 178, 519, -2, 12345},  {kDs1, 178, 519, -1, -1}};
    for (const auto& s : slips) {
        PutValue(s.record, s.offset, s.raw);
        EXPECT_EQ(Sonet(s.id).GetInt64(), s.expect) << s.id << ' ' << s.raw;
    }
    // A double of -2.0 is no value.
    PutValue<double>(kDs1, 180, 0.25);
    EXPECT_DOUBLE_EQ(Sonet(518).GetLongDouble(), 0.25);
    PutValue<double>(kDs1, 180, -2.0);
    EXPECT_EQ(Sonet(518).GetKind(), MVK_INT64);
    // Two context words nothing writes.
    EXPECT_EQ(Sonet(5071).GetInt64(), 0);
    EXPECT_EQ(Sonet(5075).GetInt64(), 0);
}

TEST_F(StatusValueGetterTest, RoundTripDelayOfEitherAnalyzer) {
    for (const DWORD analyzer : {0u, 1u}) {
        BYTE record[39] = {};
        const DWORD size = sizeof record;
        const DWORD last = 1500 + analyzer;
        const DWORD count = 40 + analyzer;
        std::memcpy(record, &size, 4);
        std::memcpy(record + 14, &analyzer, 4);
        std::memcpy(record + 18, &last, 4);
        std::memcpy(record + 34, &count, 4);
        record[38] = static_cast<BYTE>(3 + analyzer);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, kRoundTrip, record, size);
    }
    EXPECT_DOUBLE_EQ(Sonet(4654).GetLongDouble(), 1.5);
    EXPECT_DOUBLE_EQ(Sonet(4660).GetLongDouble(), 1.501);
    EXPECT_EQ(Sonet(4658).GetInt64(), 40);
    EXPECT_EQ(Sonet(4665).GetInt64(), 4);
    EXPECT_DOUBLE_EQ(Sdh(11121).GetLongDouble(), 1.501);
    EXPECT_EQ(Sdh(11119).GetInt64(), 40);
}

TEST_F(StatusValueGetterTest, DisruptionTimeOfTheTestTheNameNames) {
    // Test 1 on OC-12 (type 15), Test 2 on STM-16 (SDH over AU-4, type 136).
    PutValue<DWORD>(kTestCase, 4, 15);
    PutValue<DWORD>(kTestCase, 21, 136);
    context.m_strName = "advancedfeature.sonetstatus.disruptiontime.oc12.last";
    EXPECT_EQ(FindTestOfVariable(context, context.m_strName), 0);
    EXPECT_EQ(FindTestOfVariable(context, "advancedfeature.sdhstatus.stm16.x"), 1);
    EXPECT_EQ(FindTestOfVariable(context, "advancedfeature.sdhstatus.stm-16.x"), 1);
    EXPECT_EQ(FindTestOfVariable(context, "advancedfeature.sdhstatus.stm16x"), 0);

    PutValue<DWORD>(kSdt1, 6, 2500);
    PutValue<DWORD>(kSdt1, 18, 9);
    PutValue<BYTE>(kSdt1, 22, 1);
    EXPECT_DOUBLE_EQ(Sonet(3356).GetLongDouble(), 2.5);
    EXPECT_DOUBLE_EQ(Sonet(3359).GetLongDouble(), 9.0);
    PutValue<BYTE>(kSdt1, 22, 0);
    EXPECT_DOUBLE_EQ(Sonet(3356).GetLongDouble(), -1.0);
}

TEST_F(StatusValueGetterTest, SdhFieldsReplacementsAndMarks) {
    PutValue<std::int16_t>(kE1, 221, 257);
    EXPECT_EQ(Sdh(5652).GetInt64(), 256);
    EXPECT_EQ(Sdh(5672).GetInt64(), 256);
    PutValue<std::int16_t>(kE3, 151, 1537);
    EXPECT_EQ(Sdh(5834).GetInt64(), 1536);
    // -1 and -2 are no value on this side; the value is left and the answer is 1.
    for (const std::int16_t mark : {std::int16_t{-1}, std::int16_t{-2}}) {
        PutValue<std::int16_t>(kE1, 215, mark);
        EXPECT_EQ(Sdh(5655).GetInt64(), 12345);
    }
    PutValue<double>(kE1, 223, -1.0);
    EXPECT_EQ(Sdh(5651).GetKind(), MVK_INT64);
    PutValue<double>(kE1, 223, 0.5);
    EXPECT_DOUBLE_EQ(Sdh(5651).GetLongDouble(), 0.5);
    // Bits and nibbles of the spare-bit bytes.
    PutValue<BYTE>(kE1, 194, 0x40);
    PutValue<BYTE>(kE1, 196, 0xA9);
    EXPECT_EQ(Sdh(10863).GetInt64(), 1);
    EXPECT_EQ(Sdh(10867).GetInt64(), 0);
    EXPECT_EQ(Sdh(10864).GetInt64(), 9);
    PutValue<std::uint64_t>(kSonet, 267, 77777777777ull);
    EXPECT_EQ(Sdh(11091).GetInt64(), 77777777777ll);
    PutValue<DWORD>(kE1, 36, 31);
    EXPECT_EQ(Sdh(10810).GetInt64(), 31);
    EXPECT_EQ(Sdh(10843).GetInt64(), 31);
}

TEST_F(StatusValueGetterTest, UnmappedIdsAndMissingDataLayer) {
    EXPECT_EQ(Sonet(613, false).GetInt64(), -1); // inside the DS1 range, no PM variable
    EXPECT_EQ(Sdh(5000, false).GetInt64(), 12345);
    CMacroValue value;
    EXPECT_FALSE(GetSdhStatusValue(context, 10810, nullptr, value));
    // A null data layer keeps the context's: the LED handler reads this way.
    PutValue<BYTE>(kDs3, 4, 1);
    EXPECT_TRUE(GetSonetStatusValue(context, 152, nullptr, value));
    EXPECT_EQ(value.GetInt64(), 1);
}

// Every field lies inside the record it names, as the records are declared.
TEST(StatusFieldsTest, EveryFieldLiesInsideItsRecord) {
    using status_fields::Record;
    const auto sizeOf = [](Record record) -> std::size_t {
        switch (record) {
        case Record::Ds1Analyser:
            return sizeof(DS1_ANALYSER_CONFIG);
        case Record::Ds3Analyser:
            return sizeof(DS3_ANALYSER_CONFIG);
        case Record::SonetAnalyser:
            return sizeof(SONET_ANALYSER_CONFIG);
        case Record::RxOverhead:
            return sizeof(SONET_OVERHEAD_STRUCT);
        case Record::M13Analyser:
            return sizeof(M13_MUX_ANALYSER_CONFIG);
        case Record::ConnectorActivity:
            return sizeof(CONNECTOR_ACTIVITY);
        case Record::PrmInfo:
            return sizeof(PRM_INFO);
        case Record::RxBom:
            return sizeof(DS1_BIT_ORIENTED_MESSAGE);
        case Record::TcmStats:
            return sizeof(SONET_SDH_TCM_STATS);
        case Record::PatternAnalyser:
            return sizeof(PATTERN_ANALYSER);
        case Record::E1Analyser:
            return sizeof(E1_ANALYSER_CONFIG);
        case Record::E3Analyser:
            return sizeof(E3_ANALYSER_CONFIG);
        case Record::E4Analyser:
            return sizeof(E4_ANALYSER_CONFIG);
        case Record::E123Analyser:
            return sizeof(E123_ANALYSER_CONFIG);
        case Record::E13Generator:
            return sizeof(E3_E13_GENERATOR_CONFIG);
        case Record::SdtStats:
            return sizeof(SDT_STATS_STRUCT);
        case Record::RoundTripDelay:
            return sizeof(ROUND_TRIP_DELAY_ANALYZER);
        case Record::StatusWords:
            return 40;
        }
        return 0;
    };
    std::set<std::int32_t> outside;
    for (const auto side : {status_fields::SonetFields(), status_fields::SdhFields()}) {
        for (std::size_t i = 0; i < side.size(); ++i) {
            const auto& f = side[i];
            if (i > 0) {
                EXPECT_LT(side[i - 1].id, f.id);
            }
            if (f.offset + status_fields::Width(f.kind) > sizeOf(f.record)) {
                outside.insert(f.id);
            }
        }
    }
    EXPECT_EQ(outside, std::set<std::int32_t>{});
    EXPECT_EQ(status_fields::SonetFields().size(), 524u);
    EXPECT_EQ(status_fields::SdhFields().size(), 399u);
}

// The frequency LEDs read the flag of their own analyzer: E1, E3, SDH and E1-in-E3, current and
// history; a byte of the E4 analyzer at the same offset must not be taken instead.
TEST_F(StatusValueGetterTest, FrequencyLedsReadTheirOwnAnalyzers) {
    constexpr WORD kE4 = 185;
    constexpr WORD kE123 = 77;
    struct Case {
        std::int32_t id;
        WORD record;
        std::size_t offset;
    };
    for (const Case c : {Case{11093, kE1, 184}, Case{11094, kE3, 120}, Case{11095, kSonet, 275},
                         Case{11096, kE123, 132}, Case{11097, kE1, 185}, Case{11098, kE3, 121},
                         Case{11099, kSonet, 276}, Case{11100, kE123, 133}}) {
        PutValue<BYTE>(kE4, c.offset, 7);
        PutValue<BYTE>(c.record, c.offset, 1);
        EXPECT_EQ(Sdh(c.id).GetInt64(), 1) << c.id;
        PutValue<BYTE>(c.record, c.offset, 0);
        EXPECT_EQ(Sdh(c.id).GetInt64(), 0) << c.id;
    }
}

// The 8 Mbit/s and 34 Mbit/s spare bits come from byte 38 of the E1-in-E3 generator record (bit 4
// for the first 8 Mbit/s bit down to bit 0 for 34 Mbit/s).
TEST_F(StatusValueGetterTest, SpareBitsReadByte38OfTheE13Generator) {
    PutValue<BYTE>(76, 38, 0b10110);
    const std::int64_t expected[] = {1, 0, 1, 1, 0};
    for (std::int32_t id = 10871; id <= 10875; ++id) {
        EXPECT_EQ(Sdh(id).GetInt64(), expected[id - 10871]) << id;
    }
    PutValue<BYTE>(76, 38, 0);
    EXPECT_EQ(Sdh(10871).GetInt64(), 0);
}

// The spare bits are the generator's own: a read gives what the record holds now, also when no
// spare-bit line ran before it and after the record changed under the context's copy.
TEST_F(StatusValueGetterTest, SpareBitsFollowTheGeneratorRecord) {
    constexpr WORD kE13Generator = 76;
    PutValue<BYTE>(kE13Generator, 38, 0b10001);
    EXPECT_EQ(Sdh(10871).GetInt64(), 1);
    EXPECT_EQ(Sdh(10872).GetInt64(), 0);
    EXPECT_EQ(Sdh(10875).GetInt64(), 1);
    PutValue<BYTE>(kE13Generator, 38, 0b01000);
    EXPECT_EQ(Sdh(10871).GetInt64(), 0);
    EXPECT_EQ(Sdh(10872).GetInt64(), 1);
    EXPECT_EQ(Sdh(10875).GetInt64(), 0);
}

} // namespace status_value_getter_test
