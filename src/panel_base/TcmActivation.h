#pragma once
// Whether tandem connection monitoring is on for the path under test: the multiplex record of the
// rate a test type runs on carries an activation byte (1 on). Also the reader of the multiplex
// records by struct id, which the panels use for the AU level as well.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>
#include <optional>

class CUpdateDataStruct;

namespace panels {

struct TcmActivationSource {
    DWORD structId;     // the multiplex record of the rate
    std::size_t offset; // its activation byte (the record's last byte)
};

// The record and byte of a test type code; empty for codes on no multiplexed rate.
std::optional<TcmActivationSource> TcmActivationSourceOf(int testTypeCode);

// The activation byte's offset in the multiplex record of a struct id; empty for other ids.
std::optional<std::size_t> TcmActivationOffsetOf(DWORD structId);

// The largest multiplex record (STM_MUX_CONFIG) as bytes.
inline constexpr std::size_t kMuxRecordBytes = 167;
using MuxRecordBytes = std::array<BYTE, kMuxRecordBytes>;

// Reads the multiplex record of a struct id (32 to 35, 94 to 99, 119, 120) through the data
// layer; the bytes past the record's own size stay 0. Answers the accessor's status, 0 for
// another id (nothing read).
BYTE ReadMuxRecord(CUpdateDataStruct& data, DWORD structId, MuxRecordBytes& bytes, BYTE force);

// The activation byte of the rate a test type runs on, read as asked (forced: the target is asked
// when connected); empty for codes outside the table.
std::optional<BYTE> ReadTcmActivation(CUpdateDataStruct& data, int testTypeCode, BYTE force);

// The AU level (mode byte at offset 8) of an STM multiplex record.
inline constexpr std::size_t kAuLevelOffset = 8;

} // namespace panels
