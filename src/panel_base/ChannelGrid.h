#pragma once
// The channel grids of the 64 kbit/s channel pages: a CCustomFlexgrid placed over a hidden
// placeholder of the page's template, with its states (name, colour, one-at-a-time, selectable),
// and help tables numbered from a base in the order of a control list.

#include "platform/base/Types.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <cstddef>
#include <span>

class TextTable;

namespace panels {

struct GridState {
    COLORREF colour;
    int exclusive;
    int selectable = 1;
};

// Creates the grid control `gridId` over the rectangle of `placeId`: rows x columns cells
// numbered from `base` (order 0 row by row, 1 column by column), state n named by item n of
// `names`.
void CreateChannelGrid(CDialog& page, int placeId, int gridId, int rows, int columns, int order,
                       int base, std::span<const GridState> states, const TextTable& names);

// Help rows base + 1, base + 2, ... for the controls in list order (both wordings alike).
template <std::size_t N>
constexpr std::array<ui::HelpRow, N> NumberedHelp(const std::array<int, N>& controls, DWORD base) {
    std::array<ui::HelpRow, N> rows{};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = {controls[i], base + 1 + static_cast<DWORD>(i), base + 1 + static_cast<DWORD>(i)};
    }
    return rows;
}
template <std::size_t N>
constexpr std::array<ui::HelpRow, N> NumberedHelp(const int (&controls)[N], DWORD base) {
    return NumberedHelp(std::to_array(controls), base);
}

} // namespace panels
