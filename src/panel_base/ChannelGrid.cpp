/*
 * Places a grid control over the area a placeholder widget occupies on a page, then registers each
 * entry of the caller's state list with the grid under its index.
 */
#include "src/panel_base/ChannelGrid.h"

#include "src/controls/CustomFlexgrid.h"
#include "src/text/TextTable.h"

#include <QWidget>

namespace panels {

void CreateChannelGrid(CDialog& page, int placeId, int gridId, int rows, int columns, int order,
                       int base, std::span<const GridState> states, const TextTable& names) {
    RECT rect{};
    if (CWnd* place = page.GetDlgItem(placeId); place != nullptr && place->Widget() != nullptr) {
        const QRect g = place->Widget()->geometry();
        // Right and bottom are left plus width and top plus height: left 10 and width 100 give
        // 110, where QRect::right() would give 109.
        rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    auto& grid = page.Control<CCustomFlexgrid>(gridId);
    grid.Create(rect);
    grid.CreateGrid(rows, columns, 0, nullptr, static_cast<int>(states.size()), order, base);
    for (std::size_t state = 0; state < states.size(); ++state) {
        grid.DefineState(static_cast<int>(state), names.Text(state), states[state].colour,
                         states[state].exclusive, states[state].selectable);
    }
}

} // namespace panels
