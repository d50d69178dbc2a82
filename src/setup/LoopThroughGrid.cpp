/*
 * Builds and paints a multiplex step's loop-through grid: the placeholder's geometry fixes where
 * the grid goes, and each map bit picks the state of its cell, a clear bit giving 0 "On" and a set
 * bit giving 1 "Off".
 */
#include "src/setup/LoopThroughGrid.h"

#include "platform/ui/Dialog.h"
#include "src/controls/CustomFlexgrid.h"

#include <QWidget>

namespace loop_through_grid {

constexpr COLORREF kOnColour = 0xE7B899;
constexpr COLORREF kOffColour = 0xE08B46;

} // namespace loop_through_grid

void setup::CreateLoopThroughGrid(CDialog& step, int placeholderId, CCustomFlexgrid& grid, int rows,
                                  int columns, bool byColumn) {
    RECT rect{};
    if (CWnd* holder = step.GetDlgItem(placeholderId); holder != nullptr && holder->Widget()) {
        const QRect g = holder->Widget()->geometry();
        rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
    grid.Create(rect);
    grid.CreateGrid(rows, columns, 0, nullptr, 2, byColumn ? 1 : 0, 1);
    grid.DefineState(0, "On", loop_through_grid::kOnColour, 0, 1);
    grid.DefineState(1, "Off", loop_through_grid::kOffColour, 0, 1);
}

// With mask 0x5 and three cells, cells 0 and 2 show "Off" and cell 1 shows "On".
void setup::ShowLoopThroughMap(CCustomFlexgrid& grid, std::uint32_t mask, int cells) {
    for (int i = 0; i < cells; ++i) {
        grid.SetCellState(i, static_cast<int>((mask >> i) & 1u));
    }
    grid.Redraw();
}
