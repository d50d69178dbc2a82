// Generated checks of the SONET/SDH, test case, multiplex, connector, international PDH,
// auto-detection, round-trip delay, frequency offset and SDT records, with their layouts written
// down from the record tables, and the tables' struct ids, sizes, version words and older sizes.

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "tests/opcodes/RecordLayout.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace measurement_records_b_test {

using record_layout::CaseName;
using record_layout::LayoutCase;
using record_layout::RecordLayout;
using records::RecordDesc;

const LayoutCase kRoundTripDelayLayouts[] = {
    {&records::DescOf<ROUND_TRIP_DELAY_ANALYZER>(), "u32 u16 2u32 6u32 b"},
};
INSTANTIATE_TEST_SUITE_P(RoundTripDelayAnalyzer, RecordLayout,
                         testing::ValuesIn(kRoundTripDelayLayouts), CaseName);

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
            // The configuration's layout is written down with the DS1 records.
            bool found = desc == &records::DescOf<ROUND_TRIP_DELAY_CONFIG>();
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
        EXPECT_EQ(d.olderSize, q.olderSize) << d.name;
        EXPECT_EQ(d.form.olderBySizeZero, q.olderAsSizeZero) << d.name;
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
    // The E4 generator: the E3 generator's fields, then its seven named words (control masks,
    // a word the host does not read, allowed lists).
    const auto& e3 = records::DescOf<E3_GENERATOR_CONFIG>().fields;
    const auto& e4 = records::DescOf<E4_GENERATOR_CONFIG>().fields;
    ASSERT_EQ(e4.size(), e3.size() + 7);
    for (std::size_t i = 0; i < e3.size(); ++i) {
        EXPECT_EQ(e4[i].offset, e3[i].offset);
        EXPECT_EQ(e4[i].width, e3[i].width);
    }
    for (std::size_t i = e3.size(); i < e4.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(e4[i].offset), 87 + 4 * (i - e3.size()));
        EXPECT_EQ(static_cast<unsigned>(e4[i].width), 4u);
    }
}

} // namespace measurement_records_b_test
