// The ATM records: their layouts written down from the record tables, their struct ids and the
// offsets the pages read.

#include "src/opcodes/records/AtmRecords.h"
#include "tests/opcodes/RecordLayout.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace atm_records_test {

using record_layout::CaseName;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

const LayoutCase kAtmLayouts[] = {
    {&records::DescOf<ATM_CONFIG>(), "u32 u16 u32 u16 u16 4b 32b 5b 3u32 4b 17b 2b 10u32"},
    {&records::DescOf<ATM_CELL_STREAM_CONFIG>(), "u32 u16 u16 u32 5b 3u32"},
    {&records::DescOf<ATM_RX_CELL_STREAM_CONFIG>(), "u32 u16 u16 u32 3b"},
    {&records::DescOf<ATM_RX_VIEW>(), "u32 u16 32u32 32b 32b 4u32 3u64 u32 12b 8u32 8b 4u32"},
    {&records::DescOf<ATM_ALARM_ANALYSIS>(), "u32 u16 u16 4b b 4u32 32b 2u64 10u32 10u32"},
};
INSTANTIATE_TEST_SUITE_P(Atm, RecordLayout, testing::ValuesIn(kAtmLayouts), CaseName);

struct IdCase {
    const records::RecordDesc* desc;
    DWORD size;
    int structId; // -1: kept without a channel
};

TEST(AtmRecordsTest, SizesAndStructIds) {
    const IdCase cases[] = {
        {&records::DescOf<ATM_CONFIG>(), 130, 113},
        {&records::DescOf<ATM_CELL_STREAM_CONFIG>(), 29, 114},
        {&records::DescOf<ATM_RX_CELL_STREAM_CONFIG>(), 15, 116},
        {&records::DescOf<ATM_RX_VIEW>(), 310, -1},
        {&records::DescOf<ATM_ALARM_ANALYSIS>(), 157, -1},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(c.desc->size, c.size) << c.desc->name;
        if (c.structId < 0) {
            EXPECT_TRUE(c.desc->structIds.empty()) << c.desc->name;
        } else {
            ASSERT_EQ(c.desc->structIds.size(), 1u) << c.desc->name;
            EXPECT_EQ(c.desc->structIds[0], c.structId) << c.desc->name;
        }
    }
}

TEST(AtmRecordsTest, FieldsThePagesReadSitWhereTheyAreRead) {
    struct OffsetCase {
        std::size_t actual;
        std::size_t expected;
        const char* what;
    };
    const OffsetCase cases[] = {
        {offsetof(ATM_CONFIG, streamOn), 18, "stream on/off bytes"},
        {offsetof(ATM_CONFIG, errorRate), 55, "error rates"},
        {offsetof(ATM_CONFIG, autoScanFilter), 88, "auto-scan filter"},
        {offsetof(ATM_CONFIG, userPattern), 90, "user patterns"},
        {offsetof(ATM_CELL_STREAM_CONFIG, pcr), 17, "PCR"},
        {offsetof(ATM_RX_VIEW, hecErrors), 238, "HEC errors"},
        {offsetof(ATM_RX_VIEW, loopbackSegmentVc), 306, "last loopback count"},
        {offsetof(ATM_ALARM_ANALYSIS, receivedCells), 61, "received cells"},
        {offsetof(ATM_ALARM_ANALYSIS, endToEndVcLocSeconds), 153, "end-to-end VC-LOC"},
    };
    for (const OffsetCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

} // namespace atm_records_test
