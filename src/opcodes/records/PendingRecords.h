#pragma once
// Records of the measurement families whose classes are not built yet. Each is declared here as an
// incomplete type, so the request functions that carry it have their final signatures now; a
// family's own records header later defines the record (SUI_RECORD, with these struct ids) and
// takes its line out of this list.
//
// R(NAME, struct ids...) for a record with struct ids, N(NAME) for one that has none (it is only
// a request body or a list head).

#include "platform/base/Types.h"

#include <span>

#define SUI_PENDING_RECORDS(R, N)                                                                  \
    /* SONET/SDH: transmit 5 and receive 6 share the overhead layout */                            \
    R(EC1_CONNECTOR_CONFIG, 27, 194, 207)                                                          \
    R(SONET_OVERHEAD_STRUCT, 5, 6)                                                                 \
    R(SONET_OVERHEAD_INJECT_STRUCT, 9)                                                             \
    R(SONET_ANALYSER_CONFIG, 10)                                                                   \
    R(SONET_PATTERN_GENERATOR_CONFIG, 11)                                                          \
    R(PATTERN_ANALYSER, 24)                                                                        \
    R(EC1_SIGNAL_ANALYZER_CONFIG, 59, 208)                                                         \
    R(APS_STATS, 140)                                                                              \
    R(SONET_OH_ENGINE_CONFIG_STRUCT, 152)                                                          \
    R(OH_ENGINE_STATS, 153)                                                                        \
    R(APS_CONFIG, 154)                                                                             \
    R(SONET_SDH_TCM_STATS, 213, 215)                                                               \
    R(SONET_SDH_TCM_INJECT, 214, 216)                                                              \
    /* Test case */                                                                                \
    R(TEST_CASE_CONFIG, 38)                                                                        \
    /* Multiplexes */                                                                              \
    R(OC3_MUX_CONFIG, 32)                                                                          \
    R(OC12_MUX_CONFIG, 33)                                                                         \
    R(OC48_MUX_CONFIG, 34)                                                                         \
    R(OC192_MUX_CONFIG, 35)                                                                        \
    R(STM_MUX_CONFIG, 94, 95, 96, 97, 98, 99, 119, 120)                                            \
    R(PDH_MUX_CONFIG, 197, 183, 93, 92)                                                            \
    R(M13MUX_CONNECTOR_CONFIG, 36, 189)                                                            \
    R(DS3_M13_GENERATOR_CONFIG, 19)                                                                \
    R(M13_MUX_ANALYSER_CONFIG, 20)                                                                 \
    /* Connectors */                                                                               \
    R(OC_CONNECTOR_CONFIG, 28, 29, 30, 31)                                                         \
    R(STM_CONNECTOR_CONFIG, 89, 90, 91, 118)                                                       \
    R(BITS_CONNECTOR_CONFIG, 52)                                                                   \
    R(CONNECTOR_ACTIVITY, 39)                                                                      \
    /* International PDH */                                                                        \
    R(E1_CONNECTOR_CONFIG, 74)                                                                     \
    R(E1_GENERATOR_CONFIG, 72)                                                                     \
    R(E1_ANALYSER_CONFIG, 73)                                                                      \
    R(E1_SIGNAL_ANALYZER_CONFIG, 75)                                                               \
    R(E3_CONNECTOR_CONFIG, 70)                                                                     \
    R(E3_GENERATOR_CONFIG, 68)                                                                     \
    R(E3_ANALYSER_CONFIG, 69)                                                                      \
    R(E3_SIGNAL_ANALYZER_CONFIG, 71)                                                               \
    R(E4_CONNECTOR_CONFIG, 186)                                                                    \
    R(E4_GENERATOR_CONFIG, 184)                                                                    \
    R(E4_ANALYSER_CONFIG, 185)                                                                     \
    R(E4_SIGNAL_ANALYSER_CONFIG, 187)                                                              \
    R(E34_MUX_CONFIG, 190)                                                                         \
    R(E13MUX_CONNECTOR_CONFIG, 78)                                                                 \
    R(E3_E13_GENERATOR_CONFIG, 76)                                                                 \
    R(E123_ANALYSER_CONFIG, 77)                                                                    \
    /* Auto-detection, round-trip delay (its configuration is declared in full, since a request    \
       passes it by value), frequency offset, service disruption time */                           \
    R(AUTOMATIC_DETECTION_STATUS, 198)                                                             \
    R(AUTOMATIC_DETECTION_RESULT, 203)                                                             \
    R(ROUND_TRIP_DELAY_ANALYZER, 201)                                                              \
    R(FREQ_OFFSET_RESULT, 204)                                                                     \
    R(FREQ_OFFSET_STATS, 205)                                                                      \
    R(FREQ_OFFSET_CONFIG, 206)                                                                     \
    R(SDT_CONFIG_STRUCT, 209, 211)                                                                 \
    R(SDT_STATS_STRUCT, 210, 212)

#define SUI_PENDING_DECLARE_R(NAME, ...) struct NAME;
#define SUI_PENDING_DECLARE_N(NAME) struct NAME;
SUI_PENDING_RECORDS(SUI_PENDING_DECLARE_R, SUI_PENDING_DECLARE_N)

// records::pending::NAME: the struct ids of the record NAME, in the order the families list them.
namespace records::pending {
#define SUI_PENDING_IDS_R(NAME, ...) inline constexpr WORD NAME[] = {__VA_ARGS__};
#define SUI_PENDING_IDS_N(NAME)
SUI_PENDING_RECORDS(SUI_PENDING_IDS_R, SUI_PENDING_IDS_N)

struct PendingRecord {
    const char* name;
    std::span<const WORD> structIds; // empty: the record has none
};

#define SUI_PENDING_ENTRY_R(NAME, ...) {#NAME, NAME},
#define SUI_PENDING_ENTRY_N(NAME) {#NAME, {}},
// Every pending record, for the checks of the struct id numbering.
inline constexpr PendingRecord kRecords[] = {
    SUI_PENDING_RECORDS(SUI_PENDING_ENTRY_R, SUI_PENDING_ENTRY_N)};
} // namespace records::pending
