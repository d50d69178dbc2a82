/*
 * Keeps a grid of cells whose states index one shared table of state slots, and paints them.
 * Create sets the cell size to the whole window, CreateGrid divides it into cells and fixes the
 * number of states, and DefineState then describes each state, refusing numbers beyond that count.
 * Clicks and setters copy a slot's colour and text into the cell, and Paint reads only the cells.
 * The held flag in a slot keeps an exclusive state to one cell at a time, so each change of state
 * has to update it. Cell numbers count from 0 inside; the numbering base is added for display.
 */
#include "src/controls/CustomFlexgrid.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace custom_flexgrid {

constexpr COLORREF kEnabledText = 0x000000;
constexpr COLORREF kDisabledText = 0xD2D2D2;

// Forwards the window's enable changes to the grid (WM_ENABLE).
class EnableWatcher : public QObject {
public:
    explicit EnableWatcher(CCustomFlexgrid* grid) : m_grid(grid) {}
    bool eventFilter(QObject* object, QEvent* event) override {
        // EnabledChange arrives after the change, so isEnabled already gives the new state.
        // Returning false lets the window handle the event too.
        if (event->type() == QEvent::EnabledChange) {
            m_grid->OnEnable(static_cast<QWidget*>(object)->isEnabled());
        }
        return false;
    }

private:
    CCustomFlexgrid* m_grid;
};

} // namespace custom_flexgrid

CCustomFlexgrid::CCustomFlexgrid(QWidget* widget)
    : COwnerDrawCtrl(widget), m_font(ui::MakeFont("Tahoma", 11, true)) {
    for (int i = 0; i < kMaxStates; ++i) {
        m_states[i].colour = i == 0 ? 0xE7B899 : i == 1 ? 0xE08B46 : 0xE00000;
        char name[16];
        std::snprintf(name, sizeof name, "State %d", i);
        m_states[i].name = name;
    }
    if (m_hWnd) {
        SetRuntimeClassName("CCustomFlexgrid");
        SetPainter([this](QPainter& p, int, int) { Paint(p); });
        m_watcher = new custom_flexgrid::EnableWatcher(this);
        m_watcher->setParent(m_hWnd);
        m_hWnd->installEventFilter(m_watcher);
        // The window size stands as the undivided cell size, so CreateGrid can follow directly on
        // an attached control.
        m_cellWidth = m_hWnd->width();
        m_cellHeight = m_hWnd->height();
    }
}

CCustomFlexgrid::~CCustomFlexgrid() {
    // The watcher holds a plain pointer to this grid and must not outlive it. If the window went
    // first it took the watcher along, the QPointer is null and the delete does nothing.
    delete m_watcher.data();
}

void CCustomFlexgrid::Create(const RECT& rect) {
    Destroy();
    if (m_hWnd) {
        MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
        m_hWnd->show();
    }
    m_cellWidth = rect.Width();
    m_cellHeight = rect.Height();
    m_lastNumber = -1;
    m_lastState = 0;
}

void CCustomFlexgrid::Destroy() {
    m_cells.clear();
    m_cellCount = 0;
}

void CCustomFlexgrid::CreateGrid(int rows, int columns, int, const void*, int stateCount,
                                 int numberingOrder, int numberingBase) {
    if (rows <= 0 || columns <= 0) {
        return; // a grid without rows or columns has no cells to divide into
    }
    m_rows = rows;
    m_columns = columns;
    m_stateCount = stateCount < 1 ? 1 : stateCount > kMaxStates ? kMaxStates : stateCount;
    m_order = numberingOrder;
    m_base = numberingBase;
    m_cellCount = rows * columns;
    // Divides the stored size in place, so each CreateGrid needs a fresh undivided size from
    // Create or the constructor. Division drops the remainder: a width of 103 over 4 columns gives
    // cells of 25 and leaves 3 pixels uncovered.
    m_cellHeight /= rows;
    m_cellWidth /= columns;
    if (columns < 4 && rows > 1) {
        // Narrow grids of several rows scale their text with the cell.
        m_font = ui::MakeLogicalFont("Tahoma", 7 - m_cellHeight / 2, m_cellWidth / 10, true);
    }
    m_cells.assign(static_cast<std::size_t>(m_cellCount), Cell{});
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Cell& cell = m_cells[static_cast<std::size_t>(r * columns + c)];
            cell.rect.left = c * m_cellWidth;
            cell.rect.right = cell.rect.left + m_cellWidth;
            cell.rect.top = r * m_cellHeight;
            cell.rect.bottom = (r + 1) * m_cellHeight;
            cell.fillColor = m_states[0].colour;
            // Cells are stored row by row in either order; only the number differs. With 3 rows
            // and 4 columns, order 1 counts down the columns, so row 2, column 1 is number 5 at
            // index 9.
            cell.number = m_order == 1 ? r + c * rows : r * columns + c;
        }
    }
    Redraw();
}

// Changes the slot only: cells already in this state keep their old colour and text until they are
// set again.
void CCustomFlexgrid::DefineState(int state, const std::string& name, COLORREF colour,
                                  int exclusive, int selectable) {
    if (state < 0 || state >= m_stateCount) {
        return;
    }
    StateSlot& slot = m_states[state];
    slot.name = name;
    slot.colour = colour;
    slot.exclusive = exclusive;
    slot.selectable = selectable;
}

bool CCustomFlexgrid::IsStateHeld(int state) const {
    return state >= 0 && state < kMaxStates && m_states[state].held != 0;
}

// Reverses the numbering of CreateGrid: with 3 rows and 4 columns in order 1, number 5 gives 5 % 3
// = 2 rows of 4 plus column 5 / 3 = 1, index 9.
int CCustomFlexgrid::ArrayIndexOf(int cellNumber) const {
    if (m_order == 1 && cellNumber != 0) {
        return (cellNumber % m_rows) * m_columns + cellNumber / m_rows;
    }
    return cellNumber;
}

std::string CCustomFlexgrid::NumberedText(int number, const std::string& second) const {
    return std::to_string(number + m_base) + "\n" + second;
}

// Takes the number counted from 0 and does not repaint; call Redraw after the last change.
void CCustomFlexgrid::SetCellState(int cellNumber, int state) {
    if (cellNumber < 0 || cellNumber >= m_cellCount) {
        return;
    }
    Cell& cell = m_cells[static_cast<std::size_t>(ArrayIndexOf(cellNumber))];
    // An unknown state, or an exclusive one held by another cell, changes only the text; the cell
    // keeps its state and colour.
    if (state < 0 || state >= m_stateCount ||
        (state != cell.state && m_states[state].exclusive && m_states[state].held)) {
        cell.text = NumberedText(cellNumber, "n/a");
        return;
    }
    // Release comes before the new hold. In the other order, setting a cell to the exclusive state
    // it already has would end with the flag cleared.
    if (m_states[cell.state].exclusive) {
        m_states[cell.state].held = 0;
    }
    const StateSlot& slot = m_states[state];
    if (slot.exclusive) {
        m_states[state].held = 1;
    }
    cell.state = state;
    cell.fillColor = slot.colour;
    cell.text = slot.selectable ? NumberedText(cellNumber, slot.name) : slot.name;
}

// An exclusive state is refused because it cannot belong to all cells. Cells in a state that is
// not selectable stay as they are.
void CCustomFlexgrid::SetAllCellsState(int state) {
    if (state < 0 || state >= m_stateCount || m_states[state].exclusive) {
        return;
    }
    const StateSlot& slot = m_states[state];
    for (Cell& cell : m_cells) {
        if (!m_states[cell.state].selectable) {
            continue;
        }
        // A cell that held the one-at-a-time state gives it up.
        if (m_states[cell.state].exclusive) {
            m_states[cell.state].held = 0;
        }
        cell.state = state;
        cell.fillColor = slot.colour;
        cell.text = slot.selectable ? NumberedText(cell.number, slot.name) : slot.name;
    }
    if (!m_cells.empty()) {
        // GetLastClicked now reports the first cell, as if it had been clicked.
        m_lastNumber = m_cells[0].number;
        m_lastState = m_cells[0].state;
    }
    Redraw();
}

bool CCustomFlexgrid::CycleClickedBit(std::uint32_t& mask) {
    const POINT p = GetLastClickPoint();
    int number = -1;
    int state = 0;
    CycleCellAt(p.x, p.y, number, state);
    if (number < 0 || number > 31) {
        return false;
    }
    // The flip clears a bit only if it was set, so the mask must agree with the cells shown: cell
    // 3 returning to state 0 turns 0x08 into 0x00.
    if (state == 0) {
        mask ^= 1u << number;
    } else {
        mask |= 1u << number;
    }
    return true;
}

// On a miss, or on a cell whose state is not selectable, number stays -1 and the last-clicked
// values are left alone.
void CCustomFlexgrid::CycleCellAt(int x, int y, int& number, int& state) {
    number = -1;
    state = 0;
    Cell* hit = nullptr;
    for (Cell& cell : m_cells) {
        if (PtInRectInclusive(cell.rect, POINT{x, y})) {
            hit = &cell;
            break;
        }
    }
    if (!hit || !m_states[hit->state].selectable) {
        return;
    }
    const int old = hit->state;
    int next = old;
    // Tries the other states in order, wrapping round. With 3 states, a cell in state 1 goes to 0
    // when state 2 is exclusive and held. If none qualifies, the cell keeps its state but is still
    // reported.
    for (int k = 1; k < m_stateCount; ++k) {
        const int candidate = (old + k) % m_stateCount;
        const StateSlot& slot = m_states[candidate];
        if (slot.selectable && (!slot.exclusive || !slot.held)) {
            next = candidate;
            if (slot.exclusive) {
                m_states[candidate].held = 1;
            }
            break;
        }
    }
    // A cell that found no other state still owns its exclusive one, so the flag must stay.
    if (m_states[old].exclusive && next != old) {
        m_states[old].held = 0;
    }
    const StateSlot& slot = m_states[next];
    hit->state = next;
    hit->fillColor = slot.colour;
    hit->text = slot.name.empty() ? slot.name : NumberedText(hit->number, slot.name);
    number = hit->number;
    state = next;
    m_lastNumber = number;
    m_lastState = state;
    Redraw();
}

void CCustomFlexgrid::GetLastClicked(int& number, int& state) const {
    number = m_lastNumber + m_base;
    state = m_lastState;
}

// Takes the displayed number, base included, and answers the state's name rather than the text
// drawn in the cell.
std::string CCustomFlexgrid::GetCellText(int number) const {
    const int cellNumber = number - m_base;
    if (cellNumber < 0 || cellNumber >= m_cellCount) {
        return {};
    }
    return m_states[m_cells[static_cast<std::size_t>(ArrayIndexOf(cellNumber))].state].name;
}

void CCustomFlexgrid::Redraw() {
    Invalidate();
}

void CCustomFlexgrid::OnEnable(bool enabled) {
    for (Cell& cell : m_cells) {
        cell.textColor = enabled ? custom_flexgrid::kEnabledText : custom_flexgrid::kDisabledText;
    }
    Redraw();
}

void CCustomFlexgrid::Paint(QPainter& painter) const {
    if (m_cells.empty()) {
        return;
    }
    // All backgrounds go first, then the text. A cell that is not visible loses only its text.
    for (const Cell& cell : m_cells) {
        const QRect r(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height());
        painter.fillRect(r, ui::ToQColor(cell.fillColor));
        ui::DrawRaisedOuterEdge(painter, r);
    }
    painter.setFont(m_font);
    for (const Cell& cell : m_cells) {
        if (!cell.visible) {
            continue;
        }
        const QRect r(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height());
        painter.save();
        // The clip keeps long text out of neighbouring cells; restore lifts it again.
        painter.setClipRect(r);
        painter.setPen(ui::ToQColor(cell.textColor));
        painter.drawText(r, Qt::AlignTop | Qt::AlignHCenter, QString::fromStdString(cell.text));
        painter.restore();
    }
}
