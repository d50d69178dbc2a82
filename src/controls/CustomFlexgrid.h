#pragma once
// CCustomFlexgrid: an owner-drawn grid of numbered cells, each in one of up to 10 states. A click
// reaches the owner as BN_CLICKED; the owner then calls CycleCellAt with the click position.

#include "platform/ui/Controls.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;

class CCustomFlexgrid : public COwnerDrawCtrl {
public:
    static constexpr int kMaxStates = 10;

    struct Cell {
        RECT rect;
        COLORREF textColor = 0x000000;
        COLORREF fillColor = 0;
        int state = 0;
        int number = 0;
        std::string text;
        int visible = 1;
    };

    // Attaches to an owner-draw control of a dialog; the window's size is the undivided cell size.
    explicit CCustomFlexgrid(QWidget* widget);
    ~CCustomFlexgrid() override;

    // Places the window on `rect` (the placeholder's rectangle, parent client coordinates) and
    // starts afresh as a new window: no cells, cell size = window size, nothing clicked. The
    // state slots survive.
    void Create(const RECT& rect);
    // Frees the cells (the window going away).
    void Destroy();

    void CreateGrid(int rows, int columns, int unused1, const void* unused2, int stateCount,
                    int numberingOrder, int numberingBase);
    void DefineState(int state, const std::string& name, COLORREF colour, int exclusive,
                     int selectable);
    void SetCellState(int cellNumber, int state);
    void SetAllCellsState(int state);
    void CycleCellAt(int x, int y, int& number, int& state);
    // The loop-through maps' click: cycles the cell at the last click and sets (state 1) or flips
    // its bit of a 32-bit map; false when no cell of the map was hit.
    bool CycleClickedBit(std::uint32_t& mask);
    void GetLastClicked(int& number, int& state) const;
    std::string GetCellText(int number) const;
    void Redraw();

    // Read access for owners and tests.
    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    const std::vector<Cell>& Cells() const { return m_cells; }
    const QFont& CellFont() const { return m_font; }
    bool IsStateHeld(int state) const;

    // WM_ENABLE: text colour of every cell follows the enabled state.
    void OnEnable(bool enabled);
    void Paint(QPainter& painter) const;

private:
    struct StateSlot {
        COLORREF colour;
        int exclusive = 0;
        int selectable = 1;
        int held = 0;
        std::string name;
    };

    int ArrayIndexOf(int cellNumber) const;
    std::string NumberedText(int number, const std::string& second) const;

    std::vector<Cell> m_cells;
    int m_cellHeight = 0;
    int m_cellWidth = 0;
    int m_rows = 1;
    int m_columns = 1;
    int m_base = 1;
    int m_cellCount = 0;
    int m_lastNumber = -1;
    int m_lastState = 0;
    int m_order = 0;
    QFont m_font;
    int m_stateCount = 1;
    StateSlot m_states[kMaxStates];
    QPointer<QObject> m_watcher; // child of the window: goes with it
};
