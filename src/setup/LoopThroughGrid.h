#pragma once
// The loop-through map of the multiplex steps: one grid cell per tributary, "On" or "Off", the
// cell numbered n standing for bit n - 1 of the map.

#include <cstdint>

class CCustomFlexgrid;
class CDialog;

namespace setup {

// Creates the grid over the rectangle of the step's placeholder control: `rows` x `columns` cells
// numbered from 1, down the columns when `byColumn`, else along the rows; states 0 "On" and
// 1 "Off", both selectable.
void CreateLoopThroughGrid(CDialog& step, int placeholderId, CCustomFlexgrid& grid, int rows,
                           int columns, bool byColumn);
// Shows the map on the first `cells` cells and redraws the grid.
void ShowLoopThroughMap(CCustomFlexgrid& grid, std::uint32_t mask, int cells);

} // namespace setup
