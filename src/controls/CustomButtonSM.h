#pragma once
// CCustomButtonSM: the Smart Mode path grid. On a line-rate grid one cell per STS-1 or AU-3
// position shows the high-order path there (a concatenated path covers several cells); on the
// "LOP_VT" grid one cell per VT or TU shows a low-order path. Colours sum up the alarms.

#include "platform/ui/Controls.h"

#include <QFont>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;

namespace smgrid {

// The scan's path records as the data layer holds them (host byte order), read by offset.
using HighOrderRecord = std::array<std::uint8_t, 115>;
using LowOrderRecord = std::array<std::uint8_t, 103>;

inline constexpr int kMaxLowOrderEntries = 28;
inline constexpr int kHighUnidentified = 11;
inline constexpr int kLowUnidentified = 8;
inline constexpr std::uint16_t kNoPath = 0xFFFF;

// The cell colours by the rule that chooses them, in the order the rules are tried: the first
// that applies to a path wins. The child rules apply to high-order cells only.
enum ColourRule {
    kUnidentifiedRule,
    kCurrentAlarmRule,
    kHistoryAlarmRule,
    kPointerAdjustmentRule,
    kChildCurrentRule,
    kChildHistoryRule,
    kChildPointerRule,
    kUnequippedRule,
    kNoAlarmRule,
    kColourRuleCount
};
inline constexpr COLORREF kRuleColours[kColourRuleCount] = {
    0xC4C4C4, 0x0C0CCC, 0x0CCCCC, 0xFF2222, 0x2222FF, 0x00DDFF, 0xFFAA22, 0x868686, 0x22CC22,
};

std::uint16_t Read16(const std::uint8_t* record, int offset);
void Write16(std::uint8_t* record, int offset, std::uint16_t value);
COLORREF HighOrderColor(const HighOrderRecord& record);
COLORREF LowOrderColor(const LowOrderRecord& record);
// Columns and rows of the grid for a window text.
void LayoutFor(const std::string& windowText, int& columns, int& rows);

} // namespace smgrid

class CCustomButtonSM : public COwnerDrawCtrl {
public:
    enum FontIndex { kPlain, kItalic, kUnderlined, kItalicUnderlined };

    struct Cell {
        RECT rect{};
        COLORREF textColor = 0x000000;
        COLORREF fillColor = 0x22CC22;
        int kind = 0;
        std::string name;
        int span = 1;
        int valid = 0;
        int font = kPlain;
        smgrid::LowOrderRecord low{};
        smgrid::HighOrderRecord high{};
        bool hasLowOrder = false;
        std::vector<smgrid::LowOrderRecord> entries;
    };

    explicit CCustomButtonSM(QWidget* widget);

    // Creates the grid for `windowText` on `rect` (the parent's client coordinates).
    void Create(const std::string& windowText, const RECT& rect);

    void SetCell(const smgrid::HighOrderRecord& record);
    void UpdatePath(const smgrid::LowOrderRecord& record, const smgrid::HighOrderRecord& owner);
    void AddLowOrderPath(const smgrid::LowOrderRecord& record);
    void ClearLowOrderPaths();
    void ClearHighOrderAlarms(int redraw);
    void ClearLowOrderAlarms(int redraw);
    int HitTest(int x, int y) const;
    void FocusCell(int index);
    void SelectPath(int highOrderId, int group, int member);
    void GetPathIdAt(int x, int y, std::uint16_t& highOrderId, std::uint16_t& group,
                     std::uint16_t& member) const;
    smgrid::LowOrderRecord GetSelectedPathInfo() const;
    smgrid::HighOrderRecord GetFocusedCellInfo() const;

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    const std::vector<Cell>& Cells() const { return m_cells; }
    int FocusedCell() const { return m_focused; }
    int SelectedLowOrderCell() const { return m_selected; }

    void Paint(QPainter& painter) const;

private:
    bool LowOrderView() const { return m_lowOrderView; }
    void PaintCell(QPainter& painter, const Cell& cell) const;
    void Redraw() { Invalidate(); }

    std::vector<Cell> m_cells;
    int m_cellHeight = 0;
    int m_cellWidth = 0;
    int m_rows = 1;
    int m_columns = 1;
    QFont m_fonts[4];
    int m_focused = -1;
    int m_previousFocused = -1;
    bool m_lowOrderView = false;
    int m_height = 0;
    int m_half = 0;
    int m_third = 0;
    int m_quarter = 0;
    int m_gap = 0;
    int m_selected = 0;
};
