// The ATM members that the accessor rows do not generate: the getters that take the stream from
// the caller's entry, and the commands that have nothing to do on the host.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/AtmRecords.h"

// The entry's own stream index names the entry (below 32; else 0, nothing copied).
BYTE CUpdateDataStruct::GetATMCellStreamConfig(ATM_CELL_STREAM_CONFIG& entry) {
    return GetATMCellStreamConfig(entry.streamIndex, entry);
}

BYTE CUpdateDataStruct::GetATMRxCellStreamConfig(ATM_RX_CELL_STREAM_CONFIG& entry) {
    return GetATMRxCellStreamConfig(entry.streamIndex, entry);
}

// Empty: 1.
BYTE CUpdateDataStruct::RestoreDefaultATMConfig() {
    return 1;
}

BYTE CUpdateDataStruct::ResetATMResults() {
    return 1;
}

BYTE CUpdateDataStruct::ResetATMHistory() {
    return 1;
}
