// Generated checks of every declared record: the field table covers the record exactly, the
// conversion is its own inverse, a record of distinct bytes converts to the big-endian image
// written down independently below, and the version rule behaves for each record.

#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "tests/opcodes/RecordLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// A record whose older layout says so by a size word of 0, for the rule's own test.
#define SUI_SIZE_ZERO_FORM_RECORD(F, A)                                                            \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 6, 0)                                                                       \
    F(WORD, version, 10, 0)                                                                        \
    F(DWORD, word12, 12, 0)
SUI_RECORD_FORM(SIZE_ZERO_FORM_RECORD, SUI_SIZE_ZERO_FORM_RECORD, 16, 10, 3, 10,
                (::records::RecordForm{0, true, nullptr}), 200)
#undef SUI_SIZE_ZERO_FORM_RECORD

namespace record_test {

using records::RecordDesc;

using record_layout::CaseName;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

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
    bool sizeFound = false;
    for (const auto& field : desc.fields) {
        if (field.offset == desc.form.sizeOffset) {
            sizeFound = true;
            EXPECT_STREQ(field.name, "size") << desc.name;
            EXPECT_EQ(field.width, 4) << desc.name;
        }
    }
    EXPECT_EQ(sizeFound, desc.form.sizeOffset != records::kNoSizeWord) << desc.name;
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
        EXPECT_LT(desc.olderSize, desc.size);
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

// The code generated for whole records and the field table's walk agree.
TEST_P(RecordLayout, GeneratedConversionMatchesTheFieldTable) {
    const RecordDesc& desc = *GetParam().desc;
    std::vector<BYTE> generated = DistinctBytes(desc.size);
    std::vector<BYTE> walked = generated;
    ASSERT_NE(desc.swapFull, nullptr);
    desc.swapFull(generated.data());
    records::SwapFields(desc, walked.data(), walked.size(), desc.size);
    EXPECT_EQ(generated, walked) << desc.name;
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
    if (desc.form.sizeOffset != records::kNoSizeWord) {
        std::memcpy(bytes.data() + desc.form.sizeOffset, &sizeWord, 4);
    }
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
    // looked at. A layout recognised by size word 0 leaves its real size in the copy.
    const DWORD sizeWord = desc.form.olderBySizeZero ? 0 : desc.olderSize;
    std::vector<BYTE> answer = Answer(desc, sizeWord, desc.version);
    answer.resize(desc.olderSize);
    std::vector<BYTE> dest(desc.size, 0xEE);
    EXPECT_EQ(records::CopyWithVersionRule(desc, answer.data(), answer.size(), dest.data()), 9);
    std::vector<BYTE> expected = answer;
    std::memcpy(expected.data() + desc.form.sizeOffset, &desc.olderSize, 4);
    for (std::size_t i = 0; i < desc.size; ++i) {
        ASSERT_EQ(dest[i], i < desc.olderSize ? expected[i] : 0xEE) << desc.name << " byte " << i;
    }
}

TEST_P(RecordLayout, StampWritesSizeAndCurrentVersion) {
    const RecordDesc& desc = *GetParam().desc;
    std::vector<BYTE> bytes(desc.size, 0xFF);
    records::StampRecord(desc, bytes.data());
    if (desc.form.sizeOffset != records::kNoSizeWord) {
        DWORD size = 0;
        std::memcpy(&size, bytes.data() + desc.form.sizeOffset, 4);
        EXPECT_EQ(size, desc.size);
    }
    if (desc.versionOffset != records::kNoVersion) {
        WORD version = 0;
        std::memcpy(&version, bytes.data() + desc.versionOffset, 2);
        EXPECT_EQ(version, desc.version);
    }
}

INSTANTIATE_TEST_SUITE_P(Ds1, RecordLayout, testing::ValuesIn(kLayouts), CaseName);

// Declared ahead of its family, because its request function takes it by value.
const LayoutCase kRoundTripDelayLayouts[] = {
    {&records::DescOf<ROUND_TRIP_DELAY_CONFIG>(), "u32 u16 4u32 2b u32 2b"},
};
INSTANTIATE_TEST_SUITE_P(RoundTripDelay, RecordLayout, testing::ValuesIn(kRoundTripDelayLayouts),
                         CaseName);

const LayoutCase kFormLayouts[] = {
    {&records::DescOf<SIZE_ZERO_FORM_RECORD>(), "u32 6b u16 u32"},
};
INSTANTIATE_TEST_SUITE_P(Forms, RecordLayout, testing::ValuesIn(kFormLayouts), CaseName);

// Size word 0 marks the older layout: its bytes are copied, the copy then states its size; any
// other size word, the older length included, goes by the version word.
TEST(RecordForms, SizeWordZeroIsTheOlderLayout) {
    const records::RecordDesc& desc = records::DescOf<SIZE_ZERO_FORM_RECORD>();
    struct Case {
        DWORD sizeWord;
        WORD version;
        std::size_t received;
        BYTE status;
        DWORD sizeAfter;
    };
    const Case cases[] = {
        {0, 3, 10, 9, 10},  {0, 3, 16, 9, 10},  {0, 3, 4, 9, 10},
        {10, 3, 16, 1, 10}, {16, 4, 16, 8, 16},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> answer(16, 0x5A);
        std::memcpy(answer.data(), &c.sizeWord, 4);
        std::memcpy(answer.data() + 10, &c.version, 2);
        std::vector<BYTE> dest(16, 0xEE);
        EXPECT_EQ(records::CopyWithVersionRule(desc, answer.data(), c.received, dest.data()),
                  c.status)
            << c.sizeWord << "/" << c.received;
        DWORD size = 0;
        std::memcpy(&size, dest.data(), 4);
        EXPECT_EQ(size, c.sizeAfter) << c.sizeWord << "/" << c.received;
        if (c.status == 9) {
            EXPECT_EQ(dest[9], c.received >= 10 ? 0x5A : 0xEE) << "the older layout's last byte";
            EXPECT_EQ(dest[10], 0xEE) << "nothing beyond the older layout";
        }
    }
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

} // namespace record_test
