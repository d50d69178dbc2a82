#include "src/ethernet/HelpTable.h"

#include <vector>

namespace ethernet {

void SetHelpIds(CDialog& dialog, DWORD base, std::span<const int> controlIds) {
    std::vector<ui::HelpRow> rows;
    rows.reserve(controlIds.size());
    DWORD row = 1;
    for (int id : controlIds) {
        rows.push_back({id, base + row, 0});
        ++row;
    }
    ui::HelpLookup lookup;
    lookup.inclusiveEdges = true;
    dialog.SetHelpTable(rows, base, 0, lookup);
}

} // namespace ethernet
