#include "src/controls/PlotCtrl.h"

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <QFont>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plot_ctrl {

class PlotWidget : public QWidget {
public:
    PlotWidget(QWidget* parent, CPlotBase* plot) : QWidget(parent), m_plot(plot) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_plot->Paint(p);
    }
    // A hidden window gets its first resize when shown: only a new size remakes the layers.
    void resizeEvent(QResizeEvent*) override {
        if (m_plot->GridLayer().size() != size()) {
            m_plot->OnSize(width(), height());
        }
    }

private:
    CPlotBase* m_plot;
};

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    return text;
}

int Digits(double value) {
    return std::abs(static_cast<int>(std::trunc(std::log10(std::fabs(value)))));
}

} // namespace plot_ctrl

CPlotBase::CPlotBase(const char* xUnits, bool scope)
    : m_xUnits(xUnits), m_plotPen(ui::ToQColor(0xFFFFFF)), m_scope(scope) {
    m_plotPen.setStyle(scope ? Qt::DashLine : Qt::SolidLine);
}

CPlotBase::~CPlotBase() {
    delete m_own.data();
}

BOOL CPlotBase::Create(DWORD, const RECT& rect, CWnd* parent, UINT) {
    if (m_own) {
        return FALSE;
    }
    m_own = new plot_ctrl::PlotWidget(parent ? parent->Widget() : nullptr, this);
    m_hWnd = m_own;
    m_own->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    OnSize(rect.Width(), rect.Height());
    m_own->show();
    return TRUE;
}

void CPlotBase::OnSize(int width, int height) {
    m_clientWidth = width;
    m_clientHeight = height;
    m_plotLeft = 20;
    m_plotTop = 10;
    m_plotRight = width - 10;
    m_plotBottom = height - 25;
    m_plotHeight = height - 35;
    m_plotWidth = width - 30;
    m_xScale = (width - 30) / m_xRange;
    m_yScale = (height - 35) / m_yRange;
    m_gridLayer = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    m_plotLayer = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    DrawGrid();
}

void CPlotBase::SetYRange(double minimum, double maximum, int decimals) {
    m_yMin = minimum;
    m_yMax = maximum;
    m_yRange = maximum - minimum;
    m_yDecimals = decimals;
    m_yScale = m_plotHeight / m_yRange;
}

int CPlotBase::SetGridColor(COLORREF colour) {
    m_grid = colour;
    return 1;
}

int CPlotBase::SetBackgroundColor(COLORREF colour) {
    m_background = colour;
    return 1;
}

void CPlotBase::Reset() {
    DrawGrid();
}

int CPlotBase::MapX(double x) const {
    return std::min(m_plotRight, m_plotLeft + static_cast<int>((x - m_xMin) * m_xScale));
}

int CPlotBase::MapY(double y) const {
    return m_plotBottom - static_cast<int>((y - m_yMin) * m_yScale);
}

std::string CPlotBase::AxisText(int which) const {
    switch (which) {
    case 0:
        return plot_ctrl::Fixed(m_yMax, m_yDecimals);
    case 1:
        return plot_ctrl::Fixed(m_yMin, m_yDecimals);
    case 2:
        return plot_ctrl::Fixed(m_xMin, m_xDecimals);
    default:
        return plot_ctrl::Fixed(m_xMax, m_xDecimals);
    }
}

void CPlotBase::ClearPlotLayer() {
    m_plotLayer.fill(ui::ToQColor(m_background));
}

void CPlotBase::DrawGrid() {
    if (m_gridLayer.isNull()) {
        return;
    }
    QPainter p(&m_gridLayer);
    const QColor grid = ui::ToQColor(m_grid);
    p.fillRect(m_gridLayer.rect(), ui::ToQColor(m_background));

    int digits = m_yMax == 0 ? 1 : plot_ctrl::Digits(m_yMax);
    if (m_yMin != 0) {
        digits = std::max(digits, plot_ctrl::Digits(m_yMin));
    }
    digits = std::max(digits, 1);
    m_plotLeft = (digits + m_yDecimals + 4) * 6;
    m_plotWidth = m_plotRight - m_plotLeft;

    p.setPen(QPen(grid, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_plotLeft, m_plotTop, m_plotRight + 1 - m_plotLeft, m_plotBottom + 1 - m_plotTop);

    const int middle = (m_plotTop + m_plotBottom) / 2;
    for (int y : {middle, middle - m_plotHeight / 4, middle + m_plotHeight / 4}) {
        for (int x = m_plotLeft; x < m_plotRight; x += 4) {
            p.drawPoint(x, y);
        }
    }

    QFont font = ui::MakeFont("Arial", 14);
    font.setWeight(QFont::Light);
    p.setFont(font);
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const int big = 1000;
    p.drawText(QRect(m_plotLeft - 4 - big, m_plotTop, big, big), Qt::AlignRight | Qt::AlignTop,
               text(AxisText(0)));
    p.drawText(QRect(m_plotLeft - 4 - big, m_plotBottom - big, big, big),
               Qt::AlignRight | Qt::AlignBottom, text(AxisText(1)));
    p.drawText(QRect(m_plotLeft, m_plotBottom + 4, big, big), Qt::AlignLeft | Qt::AlignTop,
               text(AxisText(2)));
    p.drawText(QRect(m_plotRight - big, m_plotBottom + 4, big, big), Qt::AlignRight | Qt::AlignTop,
               text(AxisText(3)));
    p.drawText(QRect((m_plotLeft + m_plotRight) / 2 - big / 2, m_plotBottom + 4, big, big),
               Qt::AlignHCenter | Qt::AlignTop, text(m_xUnits));
    if (m_scope) {
        p.drawText(QRect(m_plotLeft - 10 - big / 2, middle - big / 2, big, big), Qt::AlignCenter,
                   text(plot_ctrl::Fixed(m_yMin + (m_yMax - m_yMin) / 2, m_yDecimals)));
    }
    p.save();
    p.translate(m_plotLeft / 2 - (m_scope ? 6 : 0), middle);
    p.rotate(-90);
    p.drawText(QRect(-big / 2, -big, big, big), Qt::AlignHCenter | Qt::AlignBottom, text(m_yUnits));
    p.restore();
    p.end();

    ClearPlotLayer();
    Invalidate();
}

void CPlotBase::Paint(QPainter& painter) const {
    QImage picture = m_gridLayer.copy();
    {
        QPainter p(&picture);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(0, 0, m_plotLayer);
    }
    painter.drawImage(0, 0, picture);
}

COScopeCtrl::COScopeCtrl()
    : CPlotBase("Samples", true), m_fill(ui::ToQColor(0xFFFFFF), Qt::DiagCrossPattern) {}

void COScopeCtrl::SetXRange(double minimum, double maximum, int decimals) {
    m_xMin = minimum;
    m_xMax = maximum;
    m_xRange = maximum - minimum;
    m_xDecimals = decimals;
    m_xScale = m_plotWidth / m_xRange;
}

int COScopeCtrl::SetPlotColor(COLORREF colour) {
    m_plot = colour;
    m_plotPen = QPen(ui::ToQColor(colour));
    return 1;
}

int COScopeCtrl::SetPlotPenStyle(int style) {
    m_penStyle = style;
    m_plotPen = QPen(ui::ToQColor(m_plot));
    // The pen styles by their platform numbers: solid, dash, dot, dash-dot, dash-dot-dot.
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine};
    m_plotPen.setStyle(style >= 0 && style < 5 ? kStyles[style] : Qt::NoPen);
    return 1;
}

int COScopeCtrl::SetFillColor(COLORREF colour) {
    m_fill = QBrush(ui::ToQColor(colour));
    return 1;
}

int COScopeCtrl::PlotPoint(double x, double y, bool begin, bool end) {
    const QPointF point(MapX(x), MapY(y));
    if (begin) {
        m_path = QPainterPath(point);
    } else if (end) {
        m_path.closeSubpath();
        if (!m_plotLayer.isNull()) {
            QPainter p(&m_plotLayer);
            p.setPen(m_plotPen);
            p.setBrush(m_fill);
            p.drawPath(m_path);
        }
        m_path = QPainterPath();
        Invalidate();
    } else {
        m_path.lineTo(point);
    }
    return 1;
}

void COScopeCtrl::DrawXorLine(double x1, double y1, double x2, double y2, COLORREF colour) {
    if (x1 == x2 && y1 == y2) {
        return;
    }
    const int px1 = MapX(x1);
    const int py1 = MapY(y1);
    const int px2 = MapX(x2);
    const int py2 = MapY(y2);
    const auto flip = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= m_plotLayer.width() || y >= m_plotLayer.height()) {
            return;
        }
        const COLORREF now = ui::FromQColor(QColor(m_plotLayer.pixel(x, y)));
        if (now != kXorKeep) {
            m_plotLayer.setPixel(x, y, ui::ToQColor(now ^ colour).rgb());
        }
    };
    if (px1 == px2) {
        const int step = py2 > py1 ? 1 : -1;
        for (int y = py1 + step; y != py2 && py1 != py2; y += step) {
            flip(px1, y);
        }
    } else if (py1 == py2) {
        const int step = px2 > px1 ? 1 : -1;
        for (int x = px1 + step; x != px2; x += step) {
            flip(x, py1);
        }
    } else {
        const double slope = static_cast<double>(py2 - py1) / (px2 - px1);
        const double intercept = py1 - slope * px1;
        if (static_cast<int>(slope) != 0) {
            const int step = py2 > py1 ? 1 : -1;
            for (int y = py1 + step; y != py2; y += step) {
                flip(static_cast<int>((y - intercept) / slope), y);
            }
        } else {
            const int step = px2 > px1 ? 1 : -1;
            for (int x = px1 + step; x != px2; x += step) {
                flip(x, static_cast<int>(intercept + slope * x));
            }
        }
    }
    Invalidate();
}

CGraphCtrl::CGraphCtrl() : CPlotBase("Samples", false) {}

int CGraphCtrl::SetXRange(double minimum, double maximum, int decimals) {
    m_xMin = minimum;
    m_xMax = maximum;
    m_xRange = std::fabs(maximum - minimum);
    m_xDecimals = decimals;
    m_xScale = m_plotWidth / m_xRange;
    m_step = static_cast<int>(m_plotWidth / m_xRange * 0.1 + 0.5);
    return m_step;
}

int CGraphCtrl::SetPlotColor(COLORREF colour) {
    m_plot = colour;
    m_plotPen = QPen(ui::ToQColor(colour));
    return 1;
}

void CGraphCtrl::AppendPoint(double x, double y) {
    m_newX = x;
    m_newY = y;
    if (m_plotLayer.isNull()) {
        m_previousY = y;
        return;
    }
    const int k = m_step;
    const QColor background = ui::ToQColor(m_background);
    QPainter p(&m_plotLayer);
    const QRect area(m_plotLeft, m_plotTop + 1, m_plotWidth, m_plotHeight);
    const QImage moved = m_plotLayer.copy(area);
    p.drawImage(m_plotLeft + k, m_plotTop + 1, moved);
    p.fillRect(QRect(m_plotLeft, m_plotTop + 1, k, m_plotHeight), background);
    const int yOld = MapY(m_previousY);
    const int yNew = MapY(y);
    p.setPen(m_plotPen);
    p.drawLine(m_plotLeft + 2 * k, yOld, m_plotLeft + k, yNew);
    // A value beyond the limits drew into the margin: clear what it left there.
    if (yOld <= m_plotTop || yNew <= m_plotTop) {
        p.fillRect(QRect(m_plotLeft + k, 0, k + 1, m_plotTop), background);
    }
    if (yOld >= m_plotBottom || yNew >= m_plotBottom) {
        p.fillRect(
            QRect(m_plotLeft + k, m_plotBottom + 1, k + 1, m_plotLayer.height() - m_plotBottom - 1),
            background);
    }
    p.end();
    m_previousY = y;
    Invalidate();
}
