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
    /* Ethernet (datacom) */                                                                       \
    R(INTERFACE_SETUP, 40)                                                                         \
    R(LINK_PERFORM, 41)                                                                            \
    R(THRU_LINK_RESULT, 106)                                                                       \
    R(BURST_LINK_RESULT, 107)                                                                      \
    R(FRAME_LOSS_LINK_RESULT, 108)                                                                 \
    R(LATENCY_LINK_RESULT, 109)                                                                    \
    R(ETHERBERT_LINK_RESULT, 110)                                                                  \
    R(LINK_MSG, 50)                                                                                \
    R(PORT_STATUS, 46)                                                                             \
    R(NEGOCIATION_STATUS, 48)                                                                      \
    R(LINK_RESULT_ENTRY, 53)                                                                       \
    R(LINK_SUMMARY, 51)                                                                            \
    R(REMOTE_RUDIVUV_INFO, 44)                                                                     \
    R(REMOTE_RUDIVUV_REQUEST, 43)                                                                  \
    R(ETHERBERT_COMMAND, 63)                                                                       \
    R(GIGA_BERT_GENERATOR_CONFIG, 129, 130)                                                        \
    R(TESTCASE_ETHERNET_SETUP, 138)                                                                \
    R(PING_DELETE, 127)                                                                            \
    R(STAT_ANALYZER, 121, 122)                                                                     \
    R(STAT_PACKET_SIZE, 123, 124)                                                                  \
    R(TRAFFIC_GEN, 128)                                                                            \
    R(TRAFFIC_PROTOCOL_IP_CONFIG, 136, 137)                                                        \
    R(GIGA_BERT_ANALYZER, 131, 132)                                                                \
    N(PING_LIST_HEAD)                                                                              \
    R(PING_CONFIG_ENTRY, 126)                                                                      \
    R(PING_STAT_ENTRY, 125)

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
