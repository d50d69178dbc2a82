#include "src/controls/CustomButtonSM.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "src/text/SmartModeTexts.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace smgrid {

namespace custom_button_sm {

// High-order record offsets.
constexpr int kHoPathId = 6;
constexpr int kHoSpan = 8;
constexpr int kHoKind = 10;
constexpr int kHoUnderline = 23;
constexpr int kHoAlarmWord = 90;
constexpr int kHoAlarmsA = 91;
constexpr int kHoAlarmsB = 97;
constexpr int kHoDefect = 103;
constexpr int kHoItalic = 104;
constexpr int kHoStatus = 105;
constexpr int kHoWord1 = 107;
constexpr int kHoWord2 = 111;
// Low-order record offsets.
constexpr int kLoHighId = 6;
constexpr int kLoGroup = 8;
constexpr int kLoMember = 10;
constexpr int kLoOwner = 12;
constexpr int kLoKind = 14;
constexpr int kLoFlag = 15;
constexpr int kLoAlarmsA = 82;
constexpr int kLoAlarmsB = 88;
constexpr int kLoDefect = 94;
constexpr int kLoWord1 = 95;
constexpr int kLoWord2 = 99;

bool AnyOn(const std::uint8_t* record, int offset) {
    for (int i = 0; i < 6; ++i) {
        if (record[offset + i] == 1) {
            return true;
        }
    }
    return false;
}

struct Layout {
    const char* name;
    int columns;
    int rows;
};
// In the order the names are tried.
constexpr Layout kLayouts[] = {
    {"DS1", 6, 4},   {"DS3", 1, 1},     {"E1", 16, 2},      {"E3", 1, 1},
    {"STS-1", 1, 1}, {"STM-0e", 1, 1},  {"STM-1e", 3, 1},   {"OC-3", 3, 1},
    {"OC-12", 3, 4}, {"OC-48", 12, 4},  {"OC-192", 12, 16}, {"STM-1", 3, 1},
    {"STM-4", 3, 4}, {"STM-16", 12, 4}, {"STM-64", 12, 16}, {"LOP_VT", 7, 4},
};

} // namespace custom_button_sm

std::uint16_t Read16(const std::uint8_t* record, int offset) {
    std::uint16_t value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

void Write16(std::uint8_t* record, int offset, std::uint16_t value) {
    std::memcpy(record + offset, &value, sizeof value);
}

COLORREF HighOrderColor(const HighOrderRecord& r) {
    const std::uint8_t* b = r.data();
    if (b[custom_button_sm::kHoKind] == kHighUnidentified) {
        return kRuleColours[kUnidentifiedRule];
    }
    if (custom_button_sm::AnyOn(b, custom_button_sm::kHoAlarmsA)) {
        return kRuleColours[kCurrentAlarmRule];
    }
    if (custom_button_sm::AnyOn(b, custom_button_sm::kHoAlarmsB)) {
        return kRuleColours[kHistoryAlarmRule];
    }
    if (b[custom_button_sm::kHoDefect] == 1) {
        return kRuleColours[kPointerAdjustmentRule];
    }
    if (b[custom_button_sm::kHoStatus] & 1) {
        return kRuleColours[kChildCurrentRule];
    }
    if (b[custom_button_sm::kHoStatus] & 2) {
        return kRuleColours[kChildHistoryRule];
    }
    if (b[custom_button_sm::kHoStatus] & 4) {
        return kRuleColours[kChildPointerRule];
    }
    if ((b[custom_button_sm::kHoWord1] & 2) && (b[custom_button_sm::kHoWord2] & 2) &&
        b[custom_button_sm::kHoAlarmWord] == 0) {
        return kRuleColours[kUnequippedRule];
    }
    return kRuleColours[kNoAlarmRule];
}

COLORREF LowOrderColor(const LowOrderRecord& r) {
    const std::uint8_t* b = r.data();
    if (b[custom_button_sm::kLoKind] == kLowUnidentified) {
        return kRuleColours[kUnidentifiedRule];
    }
    if (custom_button_sm::AnyOn(b, custom_button_sm::kLoAlarmsA)) {
        return kRuleColours[kCurrentAlarmRule];
    }
    if (custom_button_sm::AnyOn(b, custom_button_sm::kLoAlarmsB)) {
        return kRuleColours[kHistoryAlarmRule];
    }
    if (b[custom_button_sm::kLoDefect] == 1) {
        return kRuleColours[kPointerAdjustmentRule];
    }
    if ((b[custom_button_sm::kLoWord1] & 2) && (b[custom_button_sm::kLoWord2] & 2) &&
        b[custom_button_sm::kLoFlag] == 0) {
        return kRuleColours[kUnequippedRule];
    }
    return kRuleColours[kNoAlarmRule];
}

void LayoutFor(const std::string& windowText, int& columns, int& rows) {
    columns = 1;
    rows = 1;
    for (const custom_button_sm::Layout& layout : custom_button_sm::kLayouts) {
        if (windowText == layout.name) {
            columns = layout.columns;
            rows = layout.rows;
            return;
        }
    }
}

} // namespace smgrid

using namespace smgrid;

namespace custom_button_sm_names {

std::string HighOrderName(int kind) {
    return g_strHighOrderPathTypes.Text(
        static_cast<std::size_t>(std::min(kind, kHighUnidentified)));
}

std::string LowOrderName(int kind) {
    return g_strLowOrderPathTypes.Text(static_cast<std::size_t>(std::min(kind, kLowUnidentified)));
}

} // namespace custom_button_sm_names

CCustomButtonSM::CCustomButtonSM(QWidget* widget) : COwnerDrawCtrl(widget) {
    for (int i = 0; i < 4; ++i) {
        m_fonts[i] = ui::MakeFont("Tahoma", 11, true);
        m_fonts[i].setItalic(i == kItalic || i == kItalicUnderlined);
        m_fonts[i].setUnderline(i == kUnderlined || i == kItalicUnderlined);
    }
    if (m_hWnd) {
        SetPainter([this](QPainter& p, int, int) { Paint(p); });
    }
}

void CCustomButtonSM::Create(const std::string& windowText, const RECT& rect) {
    if (m_hWnd) {
        MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
        SetWindowText(windowText);
    }
    LayoutFor(windowText, m_columns, m_rows);
    m_lowOrderView = windowText == "LOP_VT";
    m_cellHeight = rect.Height() / m_rows;
    m_cellWidth = rect.Width() / (m_lowOrderView ? 8 : m_columns);
    m_cells.assign(static_cast<std::size_t>(m_rows * m_columns), Cell{});
    m_focused = -1;
    m_previousFocused = -1;
    m_selected = 0;
    if (m_lowOrderView) {
        m_height = rect.Height();
        m_half = m_height / 2;
        m_third = m_height / 3;
        m_quarter = m_height / 4;
        m_gap = m_cellWidth / 6;
    }
    Redraw();
}

void CCustomButtonSM::SetCell(const HighOrderRecord& record) {
    const int index = Read16(record.data(), custom_button_sm::kHoPathId);
    const int count = static_cast<int>(m_cells.size());
    if (index >= count) {
        return;
    }
    Cell& cell = m_cells[static_cast<std::size_t>(index)];
    if (cell.high == record) {
        return;
    }
    cell.fillColor = HighOrderColor(record);
    cell.font = record[custom_button_sm::kHoUnderline] == 1
                    ? (record[custom_button_sm::kHoItalic] > 0 ? kItalicUnderlined : kUnderlined)
                    : kPlain;
    cell.high = record;
    const int kind = record[custom_button_sm::kHoKind];
    cell.name = custom_button_sm_names::HighOrderName(kind);
    const int span = Read16(record.data(), custom_button_sm::kHoSpan);
    const int row = index / m_columns;
    const int column = index % m_columns;
    if (index + span > count || (span >= m_columns && column != 0) ||
        (span < m_columns && column + span > m_columns)) {
        return; // a path that does not fit the grid is not placed
    }
    cell.rect.left = column * m_cellWidth;
    cell.rect.top = row * m_cellHeight;
    cell.rect.right =
        span % m_columns != 0 ? (column + span % m_columns) * m_cellWidth : m_columns * m_cellWidth;
    cell.rect.bottom = (row + std::max(1, span / m_columns)) * m_cellHeight;
    cell.valid = 1;
    cell.kind = kind;
    cell.span = span;
    if (kind != kHighUnidentified) {
        if (m_focused == -1) {
            if (m_previousFocused >= 0 && m_previousFocused < count) {
                m_cells[static_cast<std::size_t>(m_previousFocused)].textColor = 0x000000;
            }
            // Only a focus choice moves the previously focused cell, so every path placed
            // before the first choice keeps its white text.
            cell.textColor = 0xFFFFFF;
        } else {
            m_cells[static_cast<std::size_t>(m_focused)].textColor = 0xFFFFFF;
            if (m_previousFocused >= 0 && m_previousFocused < count &&
                m_previousFocused != m_focused) {
                m_cells[static_cast<std::size_t>(m_previousFocused)].textColor = 0x000000;
            }
        }
    }
    Redraw();
}

void CCustomButtonSM::UpdatePath(const LowOrderRecord& record, const HighOrderRecord& owner) {
    const int kind = record[custom_button_sm::kLoKind];
    const int group = Read16(record.data(), custom_button_sm::kLoGroup);
    const int member = Read16(record.data(), custom_button_sm::kLoMember);
    const int highId = Read16(record.data(), custom_button_sm::kLoHighId);
    const bool inAu4 = owner[custom_button_sm::kHoKind] == 8;
    bool ok = false;
    switch (kind) {
    case 0:
        ok = group <= 7 && member <= 1;
        break;
    case 1:
        ok = group <= 7 && member <= 2;
        break;
    case 2:
        ok = group <= 7 && member <= 3;
        break;
    case 6:
        ok = group <= 7 && member <= 3 && (!inAu4 || highId <= 3);
        break;
    case 3:
        ok = group <= 7 && member <= 4;
        break;
    case 7:
        ok = group <= 7 && member <= 4 && (!inAu4 || highId <= 3);
        break;
    case 4:
        ok = group == 0 && member == 0 && highId <= 3;
        break;
    case 5:
        ok = group <= 7 && member == 0 && (!inAu4 || highId <= 3);
        break;
    default:
        ok = member <= 1 && group <= 7;
        break;
    }
    if (!ok || !m_lowOrderView || group < 1) {
        return;
    }
    int index = 0;
    int top = 0;
    int height = 0;
    switch (kind) {
    case 0: // VT6
    case 5: // TU-2
    case kLowUnidentified:
        index = (group - 1) * 4;
        height = m_height;
        break;
    case 1:   // VT3
    case 2:   // VT2
    case 6:   // TU-12
    case 3:   // VT1.5
    case 7: { // TU-11
        if (member < 1) {
            return;
        }
        height = kind == 1 ? m_half : (kind == 2 || kind == 6) ? m_third : m_quarter;
        index = (group - 1) * 4 + member - 1;
        top = (member - 1) * height;
        break;
    }
    default:
        return; // TU-3 and other kinds are not shown here
    }
    if (index < 0 || index >= static_cast<int>(m_cells.size())) {
        return;
    }
    Cell& cell = m_cells[static_cast<std::size_t>(index)];
    cell.rect.left = (m_cellWidth + m_gap) * (group - 1);
    cell.rect.right = cell.rect.left + m_cellWidth;
    cell.rect.top = top;
    cell.rect.bottom = top + height;
    cell.name = custom_button_sm_names::LowOrderName(kind);
    cell.fillColor = LowOrderColor(record);
    cell.kind = kind;
    cell.low = record;
    cell.valid = 1;
    if (kind != kLowUnidentified) {
        if (m_selected >= 0 && m_selected < static_cast<int>(m_cells.size())) {
            m_cells[static_cast<std::size_t>(m_selected)].textColor = 0x000000;
        }
        cell.textColor = 0xFFFFFF;
        m_selected = index;
    }
    Redraw();
}

void CCustomButtonSM::AddLowOrderPath(const LowOrderRecord& record) {
    const int index = Read16(record.data(), custom_button_sm::kLoOwner);
    if (index >= static_cast<int>(m_cells.size())) {
        return;
    }
    Cell& cell = m_cells[static_cast<std::size_t>(index)];
    if (static_cast<int>(cell.entries.size()) < kMaxLowOrderEntries) {
        cell.entries.push_back(record);
    }
    cell.hasLowOrder = true;
}

void CCustomButtonSM::ClearLowOrderPaths() {
    if (m_focused >= 0 && m_focused < static_cast<int>(m_cells.size())) {
        m_cells[static_cast<std::size_t>(m_focused)].entries.clear();
        m_cells[static_cast<std::size_t>(m_focused)].hasLowOrder = false;
    }
}

void CCustomButtonSM::ClearHighOrderAlarms(int redraw) {
    for (Cell& cell : m_cells) {
        if (!cell.valid) {
            continue;
        }
        std::fill_n(cell.high.begin() + custom_button_sm::kHoAlarmsA, 12, 0);
        cell.high[custom_button_sm::kHoDefect] = 0;
        Write16(cell.high.data(), custom_button_sm::kHoStatus, 0);
        cell.fillColor = HighOrderColor(cell.high);
    }
    if (m_focused >= 0) {
        FocusCell(m_focused);
    }
    if (redraw == 1) {
        Redraw();
    }
}

void CCustomButtonSM::ClearLowOrderAlarms(int redraw) {
    for (Cell& cell : m_cells) {
        if (!cell.valid) {
            continue;
        }
        std::fill_n(cell.low.begin() + custom_button_sm::kLoAlarmsA, 12, 0);
        cell.low[custom_button_sm::kLoDefect] = 0;
        cell.fillColor = LowOrderColor(cell.low);
    }
    if (m_selected >= 0 && m_selected < static_cast<int>(m_cells.size())) {
        m_cells[static_cast<std::size_t>(m_selected)].textColor = 0xFFFFFF;
    }
    if (redraw == 1) {
        Redraw();
    }
}

int CCustomButtonSM::HitTest(int x, int y) const {
    int hit = -1;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        if (PtInRect(cell.rect, POINT{x, y}) &&
            cell.high[custom_button_sm::kHoKind] != kHighUnidentified) {
            hit = static_cast<int>(i);
        }
    }
    return hit;
}

void CCustomButtonSM::FocusCell(int index) {
    const int count = static_cast<int>(m_cells.size());
    const auto canFocus = [&](int i) {
        const Cell& cell = m_cells[static_cast<std::size_t>(i)];
        return cell.valid && cell.high[custom_button_sm::kHoKind] != kHighUnidentified;
    };
    const auto focus = [&](int i) {
        if (m_focused >= 0 && m_focused < count) {
            m_cells[static_cast<std::size_t>(m_focused)].textColor = 0x000000;
        }
        m_previousFocused = m_focused;
        m_focused = i;
        m_cells[static_cast<std::size_t>(i)].textColor = 0xFFFFFF;
    };
    if (index < 0 || index >= count) {
        return;
    }
    if (canFocus(index)) {
        focus(index);
    } else if (index == 0) {
        for (int i = 0; i < count; ++i) {
            if (canFocus(i)) {
                focus(i);
            }
        }
    }
    Redraw();
}

void CCustomButtonSM::SelectPath(int highOrderId, int group, int member) {
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        Cell& cell = m_cells[i];
        if (cell.valid && cell.low[custom_button_sm::kLoKind] != kLowUnidentified &&
            Read16(cell.low.data(), custom_button_sm::kLoHighId) == highOrderId &&
            Read16(cell.low.data(), custom_button_sm::kLoGroup) == group &&
            Read16(cell.low.data(), custom_button_sm::kLoMember) == member) {
            if (m_selected >= 0 && m_selected < static_cast<int>(m_cells.size())) {
                Cell& old = m_cells[static_cast<std::size_t>(m_selected)];
                old.textColor = 0x000000;
                old.fillColor = LowOrderColor(old.low);
            }
            cell.textColor = 0xFFFFFF;
            m_selected = static_cast<int>(i);
            break;
        }
    }
    Redraw();
}

void CCustomButtonSM::GetPathIdAt(int x, int y, std::uint16_t& highOrderId, std::uint16_t& group,
                                  std::uint16_t& member) const {
    highOrderId = group = member = kNoPath;
    for (const Cell& cell : m_cells) {
        if (cell.valid && PtInRect(cell.rect, POINT{x, y}) &&
            cell.low[custom_button_sm::kLoKind] != kLowUnidentified) {
            highOrderId = Read16(cell.low.data(), custom_button_sm::kLoHighId);
            group = Read16(cell.low.data(), custom_button_sm::kLoGroup);
            member = Read16(cell.low.data(), custom_button_sm::kLoMember);
            return;
        }
    }
}

LowOrderRecord CCustomButtonSM::GetSelectedPathInfo() const {
    if (m_selected < 0 || m_selected >= static_cast<int>(m_cells.size())) {
        return {};
    }
    return m_cells[static_cast<std::size_t>(m_selected)].low;
}

HighOrderRecord CCustomButtonSM::GetFocusedCellInfo() const {
    if (m_cells.empty()) {
        return {};
    }
    const int index =
        m_focused >= 0 && m_focused < static_cast<int>(m_cells.size()) ? m_focused : 0;
    return m_cells[static_cast<std::size_t>(index)].high;
}

void CCustomButtonSM::Paint(QPainter& painter) const {
    // Row by row, column by column, stepping over each cell's span: a cell left valid from an
    // earlier structure under a path that now covers it is not drawn over that path.
    const int count = static_cast<int>(m_cells.size());
    for (int row = 0; row < m_rows;) {
        int rowStep = 1;
        for (int column = 0; column < m_columns;) {
            const int index = row * m_columns + column;
            if (index >= count) {
                break;
            }
            const Cell& cell = m_cells[static_cast<std::size_t>(index)];
            const int span = std::max(1, cell.span);
            if (cell.valid) {
                PaintCell(painter, cell);
            }
            if (cell.valid && span >= m_columns) {
                rowStep = std::max(1, span / m_columns);
                break;
            }
            column += cell.valid ? span : 1;
        }
        row += rowStep;
    }
}

void CCustomButtonSM::PaintCell(QPainter& painter, const Cell& cell) const {
    const QRect r(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height());
    painter.fillRect(r, ui::ToQColor(cell.fillColor));
    ui::DrawRaisedOuterEdge(painter, r);
    painter.setFont(m_fonts[cell.font]);
    painter.setPen(ui::ToQColor(cell.textColor));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(cell.name));
}
