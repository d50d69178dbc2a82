#pragma once
// The target's side of the Ethernet (datacom) family: the generic record model from the family's
// command table (records per result index or port where a request names one), plus the ping
// lists of each port, answered as a list head and its entries.

#include "sim/RecordFamilyModel.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <optional>
#include <vector>

namespace sim {

const RecordFamilySpec& DatacomSpec();

class DatacomModel : public RecordFamilyModel {
public:
    DatacomModel();

    std::vector<PING_CONFIG_ENTRY> pingConfig[2]; // by port, host order
    std::vector<PING_STAT_ENTRY> pingStat[2];
    // Faults of the list answers: another count, head size word, or size word of every entry.
    std::optional<BYTE> listCount;
    std::optional<DWORD> listHeadSize;
    std::optional<DWORD> entrySizeWord;

    // A list head and the entries of `port` (statistics or configuration) as a payload of
    // `command`.
    std::vector<BYTE> ListPayload(BYTE command, bool statistics, BYTE port) const;

protected:
    bool Special(const OpcodeMessage& request, BYTE command, std::vector<ModelOut>& out) override;
};

} // namespace sim
