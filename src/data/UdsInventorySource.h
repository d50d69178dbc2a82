#pragma once
// The inventory's records as the target-information family reads them over the data layer's
// session: the board and FPGA lists and the main board's manufacturing record.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"

#include <string>
#include <vector>

namespace uds {

class TargetInventorySource final : public InventorySource {
public:
    explicit TargetInventorySource(CUpdateDataStruct& uds) : m_uds(uds) {}

    // No family of this host carries the package versions: never available.
    bool ReadVersions(VersionQuadruples& versions) override;
    bool ReadBoards(std::vector<BoardRecord>& boards) override;
    bool ReadFpgas(std::vector<FpgaRecord>& fpgas) override;
    // Kinds 0, 7 and 8 have a manufacturing record (the Velkora, OdrenX and FaskX records).
    bool ReadManufacturing(DWORD boardKind, std::string& text, WORD& moduleType) override;

private:
    CUpdateDataStruct& m_uds;
};

} // namespace uds
