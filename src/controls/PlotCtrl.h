#pragma once
// Plot windows: COScopeCtrl (an x/y plot with paths and reversible XOR lines), CGraphCtrl (a
// scrolling strip chart) and CLineChartCtrl (a line chart of labelled series, 2D or 3D). The
// first two keep a grid layer and a plot layer and paint them combined.

#include "platform/ui/Color.h"
#include "platform/ui/Wnd.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QPainter;

// What the two plots share: geometry, scales, layers, the grid.
class CPlotBase : public CWnd {
public:
    ~CPlotBase() override;

    // Creates the window at `rect` in the parent's client coordinates.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetYRange(double minimum, double maximum, int decimals);
    void SetXUnits(const std::string& text) { m_xUnits = text; }
    void SetYUnits(const std::string& text) { m_yUnits = text; }
    int SetGridColor(COLORREF colour);
    int SetBackgroundColor(COLORREF colour);
    void Reset();

    // Pixel mapping of a value.
    int MapX(double x) const;
    int MapY(double y) const;

    int PlotLeft() const { return m_plotLeft; }
    int PlotTop() const { return m_plotTop; }
    int PlotRight() const { return m_plotRight; }
    int PlotBottom() const { return m_plotBottom; }
    int PlotWidth() const { return m_plotWidth; }
    int PlotHeight() const { return m_plotHeight; }
    double XScale() const { return m_xScale; }
    double YScale() const { return m_yScale; }
    // The axis texts as written: y maximum, y minimum, x minimum, x maximum.
    std::string AxisText(int which) const;
    const QImage& PlotLayer() const { return m_plotLayer; }
    const QImage& GridLayer() const { return m_gridLayer; }

    // WM_SIZE and WM_PAINT.
    void OnSize(int width, int height);
    virtual void Paint(QPainter& painter) const;

protected:
    CPlotBase(const char* xUnits, bool scope);
    void DrawGrid();
    void ClearPlotLayer();

    int m_xDecimals = 3;
    int m_yDecimals = 3;
    std::string m_xUnits;
    std::string m_yUnits = "Y units";
    COLORREF m_background = 0x000000;
    COLORREF m_grid = 0xFFFF00;
    COLORREF m_plot = 0xFFFFFF;
    int m_clientHeight = 0;
    int m_clientWidth = 0;
    int m_plotHeight = 0;
    int m_plotWidth = 0;
    int m_plotLeft = 0;
    int m_plotTop = 0;
    int m_plotRight = 0;
    int m_plotBottom = 0;
    QPen m_plotPen;
    QImage m_gridLayer;
    QImage m_plotLayer;
    double m_xMin = 0;
    double m_xMax = 10;
    double m_xRange = 10;
    double m_xScale = 1;
    double m_yMin = -10;
    double m_yMax = 10;
    double m_yRange = 20;
    double m_yScale = 1;

private:
    bool m_scope;
    QPointer<QWidget> m_own;
};

class COScopeCtrl : public CPlotBase {
public:
    COScopeCtrl();

    void SetXRange(double minimum, double maximum, int decimals);
    int SetPlotColor(COLORREF colour);
    int SetPlotPenStyle(int style);
    int SetFillColor(COLORREF colour);
    void Redraw() { Invalidate(); }
    int PlotPoint(double x, double y, bool begin, bool end);
    void DrawXorLine(double x1, double y1, double x2, double y2, COLORREF colour);

    static constexpr COLORREF kXorKeep = 0xB5EBF7;

private:
    int m_penStyle = 1;
    QBrush m_fill;
    QPainterPath m_path;
};

class CGraphCtrl : public CPlotBase {
public:
    CGraphCtrl();

    int SetXRange(double minimum, double maximum, int decimals);
    int SetPlotColor(COLORREF colour);
    void AppendPoint(double x, double y);
    int PixelStep() const { return m_step; }

private:
    int m_step = 100;
    double m_newX = 0;
    double m_newY = 0;
    double m_previousY = 0;
};

// What a line chart shows, apart from how it is painted: a grid of points (rows along the
// horizontal axis, one series a column; a missing point leaves a gap), labels, titles and view.
struct ChartModel {
    enum Type { Line3D = 2, Line2D = 3 };
    int type = Line2D;
    int rows = 0;
    int columns = 1;
    std::vector<std::vector<std::optional<double>>> points; // [row][column]
    std::vector<std::vector<std::string>> pointTexts;       // the texts the points were given
    std::vector<std::string> rowLabels;
    std::vector<std::string> columnLabels;
    std::string axisTitles[3];
    std::string title;
    std::string footnote;
    bool showLegend = false;
    bool showMarkers = false;
    int rotation = 75;  // degrees, 3D view
    int elevation = 30; // degrees, 3D view
    int depthRatio = 5; // depth to height
    int widthRatio = 3; // width to height
    COLORREF backdrop = ui::kPageColor;
};

class CLineChartCtrl : public CPlotBase {
public:
    CLineChartCtrl();

    const ChartModel& Model() const { return m_model; }
    // RowCount and ColumnCount keep the points that still fit.
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    // A point (1-based row and column); an empty or unreadable text leaves it out.
    void SetData(int row, int column, const std::string& text);
    void SetRowLabel(int row, const std::string& text);
    void SetColumnLabel(int column, const std::string& text);
    void SetAxisTitle(int axis, const std::string& text);
    void SetTitleText(const std::string& text);
    void SetFootnoteText(const std::string& text);
    void SetShowLegend(bool show);
    void SetShowMarkers(bool show);
    void SetChartType(int type);
    void SetView(int rotation, int elevation);
    void SetRatios(int depth, int width);
    void SetBackdrop(COLORREF colour);
    // The colour of a series (0-based).
    static COLORREF SeriesColour(int column);

    // The plot rectangle and the pixel of a point of the 2D chart (0-based row, the value).
    QRect PlotArea() const;
    QPoint PointAt(int row, double value) const;
    double ScaleMaximum() const;
    void Paint(QPainter& painter) const override;

private:
    void Changed();
    ChartModel m_model;
};
