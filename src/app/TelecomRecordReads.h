#pragma once
// What the telecom page reads of the data layer to decide its panels: each record through the
// data layer's own accessor, so that a record nothing keeps fresh is asked of the unit first.

#include "platform/base/Types.h"

#include <optional>
#include <vector>

class CUpdateDataStruct;

namespace app {

// The record of a struct id through its getter of the channel rule (the unit is asked when the
// cache cannot be trusted, or always when `force`); empty when there is no data layer or the id
// has no such getter (its record is then the cache's, as the caller keeps it).
std::optional<std::vector<BYTE>> ReadTelecomRecord(CUpdateDataStruct* uds, DWORD structId,
                                                   bool force);
// The test index (the word at byte 14) of FREQ_OFFSET_RESULT, read from the unit.
DWORD ReadFrequencyOffsetTest(CUpdateDataStruct* uds);
// Whether the unit set up a service disruption measurement for a test: a control word of its
// SDT_CONFIG_STRUCT (bytes 15, 19, 55) or the statistics word of its SDT_STATS_STRUCT (byte 23)
// not 0.
bool ReadDisruptionSetUp(CUpdateDataStruct* uds, int test);

} // namespace app
