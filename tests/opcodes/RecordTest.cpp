// Generated checks of every declared record: the field table covers the record exactly, the
// conversion is its own inverse, a record of distinct bytes converts to the big-endian image
// written down independently below, and the version rule behaves for each record.

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using records::RecordDesc;

struct LayoutCase {
    const RecordDesc* desc;
    // The record's widths in offset order, written from the record tables: "b" one byte, "u16",
    // "u32", "u64" (also doubles), optionally preceded by a count ("10u32", "28b").
    const char* layout;
};

const LayoutCase kLayouts[] = {
    {&records::DescOf<DS1_CONNECTOR_CONFIG>(), "u32 5b u32 u16 b"},
    {&records::DescOf<DS1_GENERATOR_CONFIG>(), "u32 5b 10u32 u32 5b u32 b u32 2b u32 u16 3b 4u32"},
    {&records::DescOf<DS1_ANALYSER_CONFIG>(),
     "u32 28b 18u32 5u64 u32 2b 2u32 u16 3u32 u16 u32 u16 u64 u32 3b u32 u64 u32 4b u32 2b u32 "
     "40b 2u64 2u32"},
    {&records::DescOf<DS1_SIGNAL_ANALYZER_CONFIG>(), "u32 3u64 9b u16"},
    {&records::DescOf<DS1_SEND_PRM_INFO>(), "u32 5b u16"},
    {&records::DescOf<DS1_PRM_CONFIG>(), "u32 u16 5b u16"},
    {&records::DescOf<DS1_BIT_ORIENTED_MESSAGE>(), "u32 b u16"},
    {&records::DescOf<PRM_INFO>(), "u32 8b 11u32 4b u64 2b u32 b u16"},
    {&records::DescOf<DS1_PRM_STATUS>(), "u32 b u16"},
};

// Element widths in order, from a layout text.
std::vector<int> ParseLayout(const char* layout) {
    std::vector<int> widths;
    std::istringstream in(layout);
    std::string token;
    while (in >> token) {
        std::size_t pos = 0;
        int count = 1;
        if (std::isdigit(static_cast<unsigned char>(token[0])) && token.find_first_of("bu") > 0) {
            count = std::stoi(token, &pos);
        }
        const std::string type = token.substr(pos);
        const int width = type == "b" ? 1 : type == "u16" ? 2 : type == "u32" ? 4 : 8;
        widths.insert(widths.end(), count, width);
    }
    return widths;
}

std::vector<BYTE> DistinctBytes(std::size_t size) {
    std::vector<BYTE> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<BYTE>(i % 251 + 1);
    }
    return bytes;
}

class RecordLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(RecordLayout, FieldsCoverTheRecordExactlyOnce) {
    const RecordDesc& desc = *GetParam().desc;
    std::vector<int> cover(desc.size, 0);
    for (const auto& field : desc.fields) {
        for (std::size_t i = 0; i < std::size_t{field.width} * field.count; ++i) {
            ASSERT_LT(field.offset + i, desc.size) << field.name;
            ++cover[field.offset + i];
        }
    }
    for (std::size_t i = 0; i < desc.size; ++i) {
        EXPECT_EQ(cover[i], 1) << desc.name << " byte " << i;
    }
    EXPECT_EQ(desc.fields.front().offset, 0);
    EXPECT_STREQ(desc.fields.front().name, "size");
    EXPECT_EQ(desc.fields.front().width, 4);
    EXPECT_FALSE(desc.structIds.empty());
    for (WORD id : desc.structIds) {
        EXPECT_LE(id, 222);
    }
}

TEST_P(RecordLayout, VersionWordIsAU16Field) {
    const RecordDesc& desc = *GetParam().desc;
    if (desc.versionOffset == records::kNoVersion) {
        GTEST_SKIP() << desc.name << " has no version word";
    }
    bool found = false;
    for (const auto& field : desc.fields) {
        if (field.offset == desc.versionOffset) {
            found = true;
            EXPECT_EQ(field.width, 2);
            EXPECT_EQ(field.count, 1);
            EXPECT_STREQ(field.name, "version");
        }
    }
    EXPECT_TRUE(found) << desc.name;
    EXPECT_GT(desc.version, 0);
    if (desc.olderSize != 0) {
        EXPECT_LT(records::OlderSizeOf(desc), desc.size);
    }
}

TEST_P(RecordLayout, DistinctBytesConvertToTheWrittenBigEndianImage) {
    const RecordDesc& desc = *GetParam().desc;
    const std::vector<int> widths = ParseLayout(GetParam().layout);
    std::vector<BYTE> expected = DistinctBytes(desc.size);
    std::size_t offset = 0;
    for (int width : widths) {
        ASSERT_LE(offset + width, desc.size) << desc.name;
        std::reverse(expected.begin() + offset, expected.begin() + offset + width);
        offset += width;
    }
    ASSERT_EQ(offset, desc.size) << desc.name << ": the written layout does not add up";

    std::vector<BYTE> bytes = DistinctBytes(desc.size);
    records::SwapRecord(desc, bytes.data(), bytes.size(), records::Direction::ToWire);
    EXPECT_EQ(bytes, expected) << desc.name;
    records::SwapRecord(desc, bytes.data(), bytes.size(), records::Direction::ToHost);
    EXPECT_EQ(bytes, DistinctBytes(desc.size)) << desc.name << ": converting twice";
}

TEST_P(RecordLayout, ConversionStopsAtTheBytesPresent) {
    const RecordDesc& desc = *GetParam().desc;
    std::vector<BYTE> bytes = DistinctBytes(desc.size);
    const std::size_t present = desc.size / 2;
    records::SwapRecord(desc, bytes.data(), present, records::Direction::ToHost);
    const std::vector<BYTE> original = DistinctBytes(desc.size);
    for (std::size_t i = present; i < desc.size; ++i) {
        EXPECT_EQ(bytes[i], original[i]) << desc.name << " byte " << i;
    }
}

// A host-order answer with the given size and version words.
std::vector<BYTE> Answer(const RecordDesc& desc, DWORD sizeWord, WORD version) {
    std::vector<BYTE> bytes(desc.size, 0x5A);
    std::memcpy(bytes.data(), &sizeWord, 4);
    if (desc.versionOffset != records::kNoVersion) {
        std::memcpy(bytes.data() + desc.versionOffset, &version, 2);
    }
    return bytes;
}

TEST_P(RecordLayout, VersionRule) {
    const RecordDesc& desc = *GetParam().desc;
    if (desc.versionOffset == records::kNoVersion) {
        GTEST_SKIP() << desc.name << " is read without a version rule";
    }
    const std::vector<BYTE> before(desc.size, 0xEE);

    struct Case {
        const char* what;
        DWORD sizeWord;
        int versionDelta;
        BYTE status;
        std::size_t copied;
    };
    const DWORD afterVersion = DWORD{desc.versionOffset} + 2u;
    const DWORD shorter = afterVersion < desc.size ? afterVersion : 6;
    const Case cases[] = {
        {"current", desc.size, 0, 1, desc.size},
        {"newer", desc.size + 10, 1, 8, desc.size},
        {"older", shorter, -1, 9, shorter},
        {"older with a size word beyond the record", desc.size + 100, -1, 9, desc.size},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> answer =
            Answer(desc, c.sizeWord, static_cast<WORD>(desc.version + c.versionDelta));
        std::vector<BYTE> dest = before;
        EXPECT_EQ(records::CopyWithVersionRule(desc, answer.data(), answer.size(), dest.data()),
                  c.status)
            << desc.name << ": " << c.what;
        for (std::size_t i = 0; i < desc.size; ++i) {
            ASSERT_EQ(dest[i], i < c.copied ? answer[i] : 0xEE)
                << desc.name << ": " << c.what << " byte " << i;
        }
    }
}

TEST_P(RecordLayout, OlderSizeIsTakenWithoutReadingTheVersion) {
    const RecordDesc& desc = *GetParam().desc;
    if (desc.olderSize == 0) {
        GTEST_SKIP() << desc.name << " has no older layout";
    }
    // Only the older layout's bytes arrived; what lies where the version word would be is not
    // looked at. An older layout announced by a size word of 0 reads its own size afterwards.
    const DWORD older = records::OlderSizeOf(desc);
    std::vector<BYTE> answer = Answer(desc, records::OlderSizeWordOf(desc), desc.version);
    answer.resize(older);
    std::vector<BYTE> dest(desc.size, 0xEE);
    EXPECT_EQ(records::CopyWithVersionRule(desc, answer.data(), answer.size(), dest.data()), 9);
    DWORD sizeWord = 0;
    std::memcpy(&sizeWord, dest.data(), 4);
    EXPECT_EQ(sizeWord, older) << desc.name;
    for (std::size_t i = 4; i < desc.size; ++i) {
        ASSERT_EQ(dest[i], i < older ? answer[i] : 0xEE) << desc.name << " byte " << i;
    }
}

TEST_P(RecordLayout, StampWritesSizeAndCurrentVersion) {
    const RecordDesc& desc = *GetParam().desc;
    std::vector<BYTE> bytes(desc.size, 0xFF);
    records::StampRecord(desc, bytes.data());
    DWORD size = 0;
    std::memcpy(&size, bytes.data(), 4);
    EXPECT_EQ(size, desc.size);
    if (desc.versionOffset != records::kNoVersion) {
        WORD version = 0;
        std::memcpy(&version, bytes.data() + desc.versionOffset, 2);
        EXPECT_EQ(version, desc.version);
    }
}

std::string CaseName(const testing::TestParamInfo<LayoutCase>& info) {
    return info.param.desc->name;
}

INSTANTIATE_TEST_SUITE_P(Ds1, RecordLayout, testing::ValuesIn(kLayouts), CaseName);

// Declared ahead of its family, because its request function takes it by value.
const LayoutCase kRoundTripDelayLayouts[] = {
    {&records::DescOf<ROUND_TRIP_DELAY_CONFIG>(), "u32 u16 4u32 2b u32 2b"},
    {&records::DescOf<ROUND_TRIP_DELAY_ANALYZER>(), "u32 u16 2u32 6u32 b"},
};
INSTANTIATE_TEST_SUITE_P(RoundTripDelay, RecordLayout, testing::ValuesIn(kRoundTripDelayLayouts),
                         CaseName);

// SONET/SDH, test case, multiplexes, connectors, international PDH, auto-detection, frequency
// offset and SDT.
const LayoutCase kSonetLayouts[] = {
    {&records::DescOf<EC1_CONNECTOR_CONFIG>(), "u32 5b u16 b 6u32"},
    {&records::DescOf<SONET_OVERHEAD_STRUCT>(),
     "u32 27b 3b 64b 8b 3b 2u32 4b 2u32 3u32 5b 64b b u16 u32 2b u16 u16 73b b 2u32 b u32 33b"},
    {&records::DescOf<SONET_OVERHEAD_INJECT_STRUCT>(), "u32 u32 22b 3b 4b 2b u16 16u32 16u32"},
    {&records::DescOf<SONET_ANALYSER_CONFIG>(),
     "u32 10b 7u32 b 8b b 8b 11u32 16b 10u32 19b 8u32 12b 11u32 u64 2b u64 u64 u64 4b u16 u64 u64 "
     "u64 51b 4u64 12b"},
    {&records::DescOf<SONET_PATTERN_GENERATOR_CONFIG>(), "u32 b 10u32 u32 4b u32 b u32 u16 b"},
    {&records::DescOf<PATTERN_ANALYSER>(), "u32 4b 3u32 u64 u16"},
    {&records::DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(), "u32 3u64 9b u16"},
    {&records::DescOf<APS_STATS>(), "u32 u16 4u32"},
    {&records::DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(),
     "u32 u16 u32 2b 20b b 2b 20b 4b 160b 16u16"},
    {&records::DescOf<OH_ENGINE_STATS>(), "u32 u16 u32 3b 160b 16u16 3b"},
    {&records::DescOf<APS_CONFIG>(), "u32 u16 u32 b 2u32 b"},
    {&records::DescOf<SONET_SDH_TCM_STATS>(),
     "u32 u16 b 2b u32 2b 2b u32 2b 2b u32 2b 2b u32 2b 2b u32 2b 2b u32 2b "
     "2b u32 u32 u64 2b 2b u32 u32 u64 2b 2b u32 u32 u64 2b 2b u32 u32 u64 2b 2b u32 u32 u64 2b "
     "2b u32 u32 u64 2b"},
    {&records::DescOf<SONET_SDH_TCM_INJECT>(), "u32 u16 u32 4b u32 b 7u32 2b 6u32 6b 15u32"},
    {&records::DescOf<TEST_CASE_CONFIG>(),
     "u32 u32 u64 b u32 u32 u64 b u32 u32 u32 u16 u32 u32 42b"},
};
INSTANTIATE_TEST_SUITE_P(Sonet, RecordLayout, testing::ValuesIn(kSonetLayouts), CaseName);

const LayoutCase kMuxAndConnectorLayouts[] = {
    {&records::DescOf<OC3_MUX_CONFIG>(), "u32 6b u16 3b"},
    {&records::DescOf<OC12_MUX_CONFIG>(), "u32 2b u16 b u16 2b u16 4b"},
    {&records::DescOf<OC48_MUX_CONFIG>(), "u32 2b u16 b u64 u16 2b u16 5b"},
    {&records::DescOf<OC192_MUX_CONFIG>(), "u32 2b u16 150b u16 6b"},
    {&records::DescOf<STM_MUX_CONFIG>(), "u32 u32 5b 36u32 u16 8b"},
    {&records::DescOf<PDH_MUX_CONFIG>(), "u32 4b u32 b u32 u16 6b"},
    {&records::DescOf<M13MUX_CONNECTOR_CONFIG>(), "u32 3b u32 b u32 u16 u32 5b 2u32 b"},
    {&records::DescOf<DS3_M13_GENERATOR_CONFIG>(), "u32 u32 b u32 u32 b u32 b u32 u32 u16 2b 4u32"},
    {&records::DescOf<M13_MUX_ANALYSER_CONFIG>(),
     "u32 22b 18u32 4u64 u32 2b 2u32 u16 41b 2u64 2u32 2b u32"},
    {&records::DescOf<OC_CONNECTOR_CONFIG>(), "u32 4b u16 b 2u32 b"},
    {&records::DescOf<STM_CONNECTOR_CONFIG>(), "u32 4b u16 b 2u32 b"},
    {&records::DescOf<BITS_CONNECTOR_CONFIG>(), "u32 5b u32 b u16 3b 2u16 2b"},
    {&records::DescOf<CONNECTOR_ACTIVITY>(), "u32 14b u16 4b u32 4b"},
};
INSTANTIATE_TEST_SUITE_P(MuxAndConnector, RecordLayout, testing::ValuesIn(kMuxAndConnectorLayouts),
                         CaseName);

const LayoutCase kIntlPdhLayouts[] = {
    {&records::DescOf<E1_CONNECTOR_CONFIG>(), "u32 5b u32 u16 b"},
    {&records::DescOf<E3_CONNECTOR_CONFIG>(), "u32 4b u32 u16 b"},
    {&records::DescOf<E4_CONNECTOR_CONFIG>(), "u32 u16 u32 2u32 u32 b u32 b u32 b u32 b b"},
    {&records::DescOf<E13MUX_CONNECTOR_CONFIG>(), "u32 u32 b u32 b u32 u16"},
    {&records::DescOf<E34_MUX_CONFIG>(), "u32 u32 u16 b u32 u16 2u32 4b"},
    {&records::DescOf<E1_GENERATOR_CONFIG>(), "u32 5b 10u32 u32 b 5b 5u32 2b u32 7b u16 b"},
    {&records::DescOf<E3_GENERATOR_CONFIG>(), "u32 2b 10u32 4b u32 2b 5u32 3b u32 u16 2b"},
    {&records::DescOf<E4_GENERATOR_CONFIG>(), "u32 2b 10u32 4b u32 2b 5u32 3b u32 u16 2b 7u32"},
    {&records::DescOf<E3_E13_GENERATOR_CONFIG>(), "u32 2b u32 2b 5u32 2b u32 b u16"},
    {&records::DescOf<E1_SIGNAL_ANALYZER_CONFIG>(), "u32 3u64 9b u16"},
    {&records::DescOf<E3_SIGNAL_ANALYZER_CONFIG>(), "u32 3u64 9b u16"},
    {&records::DescOf<E4_SIGNAL_ANALYSER_CONFIG>(), "u32 3u64 9b u16 2u32"},
    {&records::DescOf<E1_ANALYSER_CONFIG>(),
     "u32 32b 22u32 7u64 u32 2b 2u32 7b u16 3u32 u16 u32 u16 u64 u32 4b u32 u64 u32 4b u32 2b "
     "u32 44b 2u64 2u32"},
    {&records::DescOf<E3_ANALYSER_CONFIG>(),
     "u32 20b 14u32 4u64 2u32 2b 2u32 u16 b 3u32 u16 u32 u16 u64 u32 3b u32 u64 u32 4b u32 2b u32 "
     "32b 2u64 2u32"},
    {&records::DescOf<E4_ANALYSER_CONFIG>(),
     "u32 2b u32 4b u32 4b u32 4b u32 4b u32 4b u32 4b u32 12b 2u32 u64 4b 2u32 u64 4b 2u32 u64 "
     "4b 2u32 u64 42b u32 u64 2b 2u32 u16 b 3u32 32b 2u64 2u32"},
    {&records::DescOf<E123_ANALYSER_CONFIG>(),
     "u32 24b 16u32 4u64 2u32 2b 2u32 b u16 38b 2u64 2u32"},
};
INSTANTIATE_TEST_SUITE_P(IntlPdh, RecordLayout, testing::ValuesIn(kIntlPdhLayouts), CaseName);

const LayoutCase kSignalFunctionLayouts[] = {
    {&records::DescOf<AUTOMATIC_DETECTION_STATUS>(), "u32 7b u16 2u32"},
    {&records::DescOf<AUTOMATIC_DETECTION_RESULT>(), "u32 u16 2u32 b"},
    {&records::DescOf<FREQ_OFFSET_RESULT>(), "u32 u16 3u32"},
    {&records::DescOf<FREQ_OFFSET_STATS>(), "u32 u16 3u32 4u64"},
    {&records::DescOf<FREQ_OFFSET_CONFIG>(), "u32 u16 2u32 u64 b"},
    {&records::DescOf<SDT_CONFIG_STRUCT>(), "u32 u16 u32 b 4u32"},
    {&records::DescOf<SDT_STATS_STRUCT>(), "u32 u16 4u32 b 2u32"},
};
INSTANTIATE_TEST_SUITE_P(SignalFunction, RecordLayout, testing::ValuesIn(kSignalFunctionLayouts),
                         CaseName);

TEST(MeasurementRecords, EveryDeclaredRecordHasAWrittenLayout) {
    const std::span<const LayoutCase> written[] = {kSonetLayouts, kMuxAndConnectorLayouts,
                                                   kIntlPdhLayouts, kSignalFunctionLayouts,
                                                   kRoundTripDelayLayouts};
    const std::span<const RecordDesc* const> declared[] = {
        records::kSonetRecords,         records::kTestCaseRecords, records::kMuxRecords,
        records::kConnectorRecords,     records::kIntlPdhRecords,  records::kSignalFunctionRecords,
        records::kRoundTripDelayRecords};
    for (const auto& list : declared) {
        for (const RecordDesc* desc : list) {
            bool found = false;
            for (const auto& cases : written) {
                for (const LayoutCase& c : cases) {
                    found = found || c.desc == desc;
                }
            }
            EXPECT_TRUE(found) << desc->name;
        }
    }
}

// Struct ids, sizes, version words and older sizes as the record tables give them.
TEST(MeasurementRecords, TableValuesQuotedFromTheRecordTables) {
    struct Quoted {
        const RecordDesc* desc;
        std::vector<WORD> ids;
        DWORD size;
        WORD versionOffset;
        WORD version;
        DWORD olderSize;      // 0: none
        bool olderAsSizeZero; // the older answer carries a size word of 0
    };
    const Quoted quoted[] = {
        {&records::DescOf<EC1_CONNECTOR_CONFIG>(), {27, 194, 207}, 36, 9, 3, 0, false},
        {&records::DescOf<SONET_OVERHEAD_STRUCT>(), {5, 6}, 343, 221, 6, 221, false},
        {&records::DescOf<SONET_OVERHEAD_INJECT_STRUCT>(), {9}, 169, 39, 4, 39, true},
        {&records::DescOf<SONET_ANALYSER_CONFIG>(), {10}, 426, 305, 6, 293, false},
        {&records::DescOf<SONET_PATTERN_GENERATOR_CONFIG>(), {11}, 65, 62, 1, 62, false},
        {&records::DescOf<PATTERN_ANALYSER>(), {24}, 30, 28, 1, 28, false},
        {&records::DescOf<EC1_SIGNAL_ANALYZER_CONFIG>(), {59, 208}, 39, 37, 1, 37, false},
        {&records::DescOf<APS_STATS>(), {140}, 22, 4, 1, 0, false},
        {&records::DescOf<SONET_OH_ENGINE_CONFIG_STRUCT>(), {152}, 251, 4, 1, 0, false},
        {&records::DescOf<OH_ENGINE_STATS>(), {153}, 208, 4, 1, 0, false},
        {&records::DescOf<APS_CONFIG>(), {154}, 20, 4, 1, 0, false},
        {&records::DescOf<SONET_SDH_TCM_STATS>(), {213, 215}, 175, 4, 1, 0, false},
        {&records::DescOf<SONET_SDH_TCM_INJECT>(), {214, 216}, 139, 4, 1, 0, false},
        {&records::DescOf<TEST_CASE_CONFIG>(), {38}, 98, 46, 2, 38, false},
        {&records::DescOf<OC3_MUX_CONFIG>(), {32}, 15, 10, 2, 0, false},
        {&records::DescOf<OC12_MUX_CONFIG>(), {33}, 19, 13, 2, 0, false},
        {&records::DescOf<OC48_MUX_CONFIG>(), {34}, 28, 21, 2, 0, false},
        {&records::DescOf<OC192_MUX_CONFIG>(), {35}, 166, 158, 2, 0, false},
        {&records::DescOf<STM_MUX_CONFIG>(),
         {94, 95, 96, 97, 98, 99, 119, 120},
         167,
         157,
         2,
         0,
         false},
        {&records::DescOf<PDH_MUX_CONFIG>(), {197, 183, 93, 92}, 25, 17, 3, 0, false},
        {&records::DescOf<M13MUX_CONNECTOR_CONFIG>(), {36, 189}, 36, 16, 1, 0, false},
        {&records::DescOf<DS3_M13_GENERATOR_CONFIG>(), {19}, 51, 31, 3, 0, false},
        {&records::DescOf<M13_MUX_ANALYSER_CONFIG>(), {20}, 217, 144, 7, 144, false},
        {&records::DescOf<OC_CONNECTOR_CONFIG>(), {28, 29, 30, 31}, 20, 8, 1, 0, false},
        {&records::DescOf<STM_CONNECTOR_CONFIG>(), {89, 90, 91, 118}, 20, 8, 2, 0, false},
        {&records::DescOf<BITS_CONNECTOR_CONFIG>(), {52}, 25, 14, 3, 14, true},
        {&records::DescOf<CONNECTOR_ACTIVITY>(), {39}, 32, 18, 3, 18, false},
        {&records::DescOf<E1_CONNECTOR_CONFIG>(), {74}, 16, 13, 2, 0, false},
        {&records::DescOf<E1_GENERATOR_CONFIG>(), {72}, 95, 92, 1, 0, false},
        {&records::DescOf<E1_ANALYSER_CONFIG>(), {73}, 337, 201, 8, 0, false},
        {&records::DescOf<E1_SIGNAL_ANALYZER_CONFIG>(), {75}, 39, 37, 1, 0, false},
        {&records::DescOf<E3_CONNECTOR_CONFIG>(), {70}, 15, 12, 2, 0, false},
        {&records::DescOf<E3_GENERATOR_CONFIG>(), {68}, 87, 83, 1, 0, false},
        {&records::DescOf<E3_ANALYSER_CONFIG>(), {69}, 254, 130, 8, 0, false},
        {&records::DescOf<E3_SIGNAL_ANALYZER_CONFIG>(), {71}, 39, 37, 1, 0, false},
        {&records::DescOf<E4_CONNECTOR_CONFIG>(), {186}, 39, 4, 1, 0, false},
        {&records::DescOf<E4_GENERATOR_CONFIG>(), {184}, 115, 83, 1, 0, false},
        {&records::DescOf<E4_ANALYSER_CONFIG>(), {185}, 281, 210, 6, 0, false},
        {&records::DescOf<E4_SIGNAL_ANALYSER_CONFIG>(), {187}, 47, 37, 1, 0, false},
        {&records::DescOf<E34_MUX_CONFIG>(), {190}, 29, 15, 1, 0, false},
        {&records::DescOf<E13MUX_CONNECTOR_CONFIG>(), {78}, 20, 18, 1, 0, false},
        {&records::DescOf<E3_E13_GENERATOR_CONFIG>(), {76}, 41, 39, 1, 0, false},
        {&records::DescOf<E123_ANALYSER_CONFIG>(), {77}, 207, 143, 7, 0, false},
        {&records::DescOf<AUTOMATIC_DETECTION_STATUS>(), {198}, 21, 11, 2, 0, false},
        {&records::DescOf<AUTOMATIC_DETECTION_RESULT>(), {203}, 15, 4, 1, 0, false},
        {&records::DescOf<ROUND_TRIP_DELAY_CONFIG>(), {202}, 30, 4, 1, 0, false},
        {&records::DescOf<ROUND_TRIP_DELAY_ANALYZER>(), {201}, 39, 4, 1, 0, false},
        {&records::DescOf<FREQ_OFFSET_RESULT>(), {204}, 18, 4, 2, 0, false},
        {&records::DescOf<FREQ_OFFSET_STATS>(), {205}, 50, 4, 1, 0, false},
        {&records::DescOf<FREQ_OFFSET_CONFIG>(), {206}, 23, 4, 1, 0, false},
        {&records::DescOf<SDT_CONFIG_STRUCT>(), {209, 211}, 27, 4, 1, 0, false},
        {&records::DescOf<SDT_STATS_STRUCT>(), {210, 212}, 31, 4, 1, 0, false},
    };
    for (const Quoted& q : quoted) {
        const RecordDesc& d = *q.desc;
        EXPECT_EQ(std::vector<WORD>(d.structIds.begin(), d.structIds.end()), q.ids) << d.name;
        EXPECT_EQ(d.size, q.size) << d.name;
        EXPECT_EQ(d.versionOffset, q.versionOffset) << d.name;
        EXPECT_EQ(d.version, q.version) << d.name;
        EXPECT_EQ(records::OlderSizeOf(d), q.olderSize) << d.name;
        EXPECT_EQ(records::OlderSizeWordOf(d), q.olderAsSizeZero ? 0u : q.olderSize) << d.name;
    }
    // Layouts shared by several records: the same field table under each name.
    const auto& oc = records::DescOf<OC_CONNECTOR_CONFIG>().fields;
    const auto& stm = records::DescOf<STM_CONNECTOR_CONFIG>().fields;
    ASSERT_EQ(oc.size(), stm.size());
    for (std::size_t i = 0; i < oc.size(); ++i) {
        EXPECT_EQ(oc[i].offset, stm[i].offset);
        EXPECT_EQ(oc[i].width, stm[i].width);
    }
    EXPECT_EQ(records::DescOf<E4_SIGNAL_ANALYSER_CONFIG>().fields.size(),
              records::DescOf<E1_SIGNAL_ANALYZER_CONFIG>().fields.size() + 1);
    EXPECT_EQ(records::DescOf<E4_GENERATOR_CONFIG>().fields.size(),
              records::DescOf<E3_GENERATOR_CONFIG>().fields.size() + 1);
}

TEST(Ds1Records, EveryDeclaredRecordHasAWrittenLayout) {
    for (const RecordDesc* desc : records::kDs1Records) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
}

TEST(Ds1Records, TableValuesQuotedFromTheRecordList) {
    EXPECT_EQ(records::DescOf<DS1_GENERATOR_CONFIG>().versionOffset, 73);
    EXPECT_EQ(records::DescOf<DS1_GENERATOR_CONFIG>().version, 3);
    EXPECT_EQ(records::DescOf<DS1_ANALYSER_CONFIG>().olderSize, 158u);
    EXPECT_EQ(records::DescOf<DS1_BIT_ORIENTED_MESSAGE>().structIds.size(), 2u);
    EXPECT_EQ(records::DescOf<DS1_BIT_ORIENTED_MESSAGE>().structIds[1], 105);
    EXPECT_EQ(records::DescOf<DS1_SIGNAL_ANALYZER_CONFIG>().fields[1].kind,
              records::FieldKind::F64);

    // Members are read by value from the packed struct.
    DS1_GENERATOR_CONFIG generator{};
    generator.errorRates[2] = 0x01020003;
    EXPECT_EQ(generator.errorRates[2], 0x01020003u);
    const BYTE* raw = reinterpret_cast<const BYTE*>(&generator);
    DWORD rate = 0;
    std::memcpy(&rate, raw + 86, 4);
    EXPECT_EQ(rate, 0x01020003u);
}

} // namespace
