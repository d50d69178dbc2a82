// CLineChartCtrl: a line chart of labelled series over labelled rows, painted in 2D or as 3D
// ribbons, with title, footnote, legend, markers and three axis titles.

#include "platform/base/NumberFormat.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "src/controls/PlotCtrl.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace line_chart_ctrl {

constexpr COLORREF kSeries[] = {0x0000C0, 0xC00000, 0x008000, 0x0080C0,
                                0x800080, 0x808000, 0x404040};
constexpr int kLegendWidth = 96;
constexpr int kScaleWidth = 96;

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// The smallest of 1, 2 and 5 times a power of ten that is not below `value`.
double NiceCeiling(double value) {
    if (!(value > 0.0) || !std::isfinite(value)) {
        return 1.0;
    }
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= value) {
            return step * power;
        }
    }
    return 10.0 * power;
}

} // namespace line_chart_ctrl

CLineChartCtrl::CLineChartCtrl() : CPlotBase("", false) {}

void CLineChartCtrl::Changed() {
    Invalidate();
}

void CLineChartCtrl::SetRowCount(int rows) {
    m_model.rows = std::max(rows, 0);
    m_model.points.resize(static_cast<std::size_t>(m_model.rows));
    for (auto& row : m_model.points) {
        row.resize(static_cast<std::size_t>(m_model.columns));
    }
    m_model.pointTexts.resize(static_cast<std::size_t>(m_model.rows));
    for (auto& row : m_model.pointTexts) {
        row.resize(static_cast<std::size_t>(m_model.columns));
    }
    m_model.rowLabels.resize(static_cast<std::size_t>(m_model.rows));
    Changed();
}

void CLineChartCtrl::SetColumnCount(int columns) {
    m_model.columns = std::max(columns, 0);
    for (auto& row : m_model.points) {
        row.resize(static_cast<std::size_t>(m_model.columns));
    }
    for (auto& row : m_model.pointTexts) {
        row.resize(static_cast<std::size_t>(m_model.columns));
    }
    m_model.columnLabels.resize(static_cast<std::size_t>(m_model.columns));
    Changed();
}

void CLineChartCtrl::SetData(int row, int column, const std::string& text) {
    if (row < 1 || row > m_model.rows || column < 1 || column > m_model.columns) {
        return;
    }
    // A point's text is a number as "%d" and "%f" write it, or in the system's number format.
    const std::optional<double> value = platform::ParseNumber(text);
    m_model.points[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = value;
    m_model.pointTexts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
        text;
    Changed();
}

void CLineChartCtrl::SetRowLabel(int row, const std::string& text) {
    if (row >= 1 && row <= m_model.rows) {
        m_model.rowLabels[static_cast<std::size_t>(row - 1)] = text;
        Changed();
    }
}

void CLineChartCtrl::SetColumnLabel(int column, const std::string& text) {
    if (column >= 1 && column <= m_model.columns) {
        m_model.columnLabels[static_cast<std::size_t>(column - 1)] = text;
        Changed();
    }
}

void CLineChartCtrl::SetAxisTitle(int axis, const std::string& text) {
    if (axis >= 0 && axis < 3) {
        m_model.axisTitles[axis] = text;
        Changed();
    }
}

void CLineChartCtrl::SetTitleText(const std::string& text) {
    m_model.title = text;
    Changed();
}

void CLineChartCtrl::SetFootnoteText(const std::string& text) {
    m_model.footnote = text;
    Changed();
}

void CLineChartCtrl::SetShowLegend(bool show) {
    m_model.showLegend = show;
    Changed();
}

void CLineChartCtrl::SetShowMarkers(bool show) {
    m_model.showMarkers = show;
    Changed();
}

void CLineChartCtrl::SetChartType(int type) {
    m_model.type = type == ChartModel::Line3D ? ChartModel::Line3D : ChartModel::Line2D;
    Changed();
}

void CLineChartCtrl::SetView(int rotation, int elevation) {
    m_model.rotation = rotation;
    m_model.elevation = elevation;
    Changed();
}

void CLineChartCtrl::SetRatios(int depth, int width) {
    m_model.depthRatio = depth;
    m_model.widthRatio = width;
    Changed();
}

void CLineChartCtrl::SetBackdrop(COLORREF colour) {
    m_model.backdrop = colour;
    Changed();
}

COLORREF CLineChartCtrl::SeriesColour(int column) {
    constexpr int count = static_cast<int>(std::size(line_chart_ctrl::kSeries));
    return line_chart_ctrl::kSeries[((column % count) + count) % count];
}

double CLineChartCtrl::ScaleMaximum() const {
    double highest = 0.0;
    for (const auto& row : m_model.points) {
        for (const auto& point : row) {
            if (point) {
                highest = std::max(highest, *point);
            }
        }
    }
    return line_chart_ctrl::NiceCeiling(highest);
}

QRect CLineChartCtrl::PlotArea() const {
    const int width = m_clientWidth;
    const int height = m_clientHeight;
    const int top = m_model.title.empty() ? 14 : 34;
    const int bottom = height - (m_model.footnote.empty() ? 40 : 56);
    const int right = width - (m_model.showLegend ? line_chart_ctrl::kLegendWidth + 16 : 16);
    const int left = line_chart_ctrl::kScaleWidth;
    return QRect(QPoint(left, top), QPoint(std::max(right, left + 1), std::max(bottom, top + 1)));
}

QPoint CLineChartCtrl::PointAt(int row, double value) const {
    const QRect area = PlotArea();
    const int rows = std::max(m_model.rows, 1);
    const double x = area.left() + (row + 0.5) * area.width() / rows;
    const double y = area.bottom() - value / ScaleMaximum() * area.height();
    return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void CLineChartCtrl::Paint(QPainter& painter) const {
    using line_chart_ctrl::Text;
    const QRect all(0, 0, m_clientWidth, m_clientHeight);
    painter.fillRect(all, ui::ToQColor(m_model.backdrop));
    QFont font = ui::MakeFont("Tahoma", 11);
    painter.setFont(font);
    const QRect area = PlotArea();
    const double scale = ScaleMaximum();

    if (!m_model.title.empty()) {
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(0, 4, m_clientWidth, 24), Qt::AlignCenter, Text(m_model.title));
        painter.setFont(font);
    }
    if (!m_model.footnote.empty()) {
        painter.drawText(QRect(8, m_clientHeight - 20, m_clientWidth - 16, 18),
                         Qt::AlignLeft | Qt::AlignVCenter, Text(m_model.footnote));
    }

    // Plot wall, grid and value scale.
    painter.fillRect(area, QColor(250, 250, 250));
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    for (int i = 0; i <= 5; ++i) {
        const int y = area.bottom() - i * area.height() / 5;
        painter.drawLine(area.left(), y, area.right(), y);
        char text[32];
        const double mark = scale * i / 5;
        // Whole marks in full ("200000000"), others in the shortest form.
        if (mark == std::floor(mark) && mark < 1e12) {
            std::snprintf(text, sizeof text, "%.0f", mark);
        } else {
            std::snprintf(text, sizeof text, "%g", mark);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRect(area.left() - 80, y - 8, 76, 16), Qt::AlignRight | Qt::AlignVCenter,
                         text);
        painter.setPen(QPen(QColor(160, 160, 160), 1));
    }
    painter.setPen(Qt::black);
    painter.drawRect(area);
    for (int r = 0; r < m_model.rows; ++r) {
        const int x = PointAt(r, 0).x();
        painter.drawText(QRect(x - 30, area.bottom() + 2, 60, 14), Qt::AlignCenter,
                         Text(m_model.rowLabels[static_cast<std::size_t>(r)]));
    }
    painter.drawText(QRect(area.left(), area.bottom() + 18, area.width(), 16), Qt::AlignCenter,
                     Text(m_model.axisTitles[0]));
    painter.save();
    painter.translate(12, area.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-area.height() / 2, -8, area.height(), 16), Qt::AlignCenter,
                     Text(m_model.axisTitles[1]));
    painter.restore();

    // Series: 3D ribbons go back by the depth ratio along the view's angles.
    const bool ribbons = m_model.type == ChartModel::Line3D;
    const double depth = std::clamp(m_model.depthRatio, 1, 20) * 5.0;
    const double pi = std::acos(-1.0);
    const double dx = depth * std::cos(m_model.rotation * pi / 180.0) + depth * 0.5;
    const double dy = -depth * std::sin(m_model.elevation * pi / 180.0) - depth * 0.3;
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int c = m_model.columns - 1; c >= 0; --c) {
        const QColor colour = ui::ToQColor(SeriesColour(c));
        const double shift = ribbons ? static_cast<double>(m_model.columns - 1 - c) : 0.0;
        const QPointF offset(shift * dx, shift * dy);
        const auto pointOf = [&](int r) -> std::optional<QPointF> {
            const auto& value =
                m_model.points[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!value) {
                return std::nullopt;
            }
            return QPointF(PointAt(r, *value)) + offset;
        };
        for (int r = 0; r + 1 < m_model.rows; ++r) {
            const auto a = pointOf(r);
            const auto b = pointOf(r + 1);
            if (!a || !b) {
                continue;
            }
            if (ribbons) {
                const QPointF back(dx, dy);
                QPolygonF ribbon;
                ribbon << *a << *b << *b + back << *a + back;
                painter.setPen(QPen(colour.darker(140), 1));
                painter.setBrush(colour.lighter(130));
                painter.drawPolygon(ribbon);
            }
            painter.setPen(QPen(colour, 2));
            painter.drawLine(*a, *b);
        }
        // Markers when asked; a point without a neighbour would not show otherwise: a dot.
        for (int r = 0; r < m_model.rows; ++r) {
            const auto p = pointOf(r);
            if (!p) {
                continue;
            }
            const bool alone =
                (r == 0 || !pointOf(r - 1)) && (r + 1 >= m_model.rows || !pointOf(r + 1));
            if (m_model.showMarkers) {
                painter.fillRect(QRectF(p->x() - 3, p->y() - 3, 7, 7), colour);
            } else if (alone) {
                painter.fillRect(QRectF(p->x() - 1, p->y() - 1, 3, 3), colour);
            }
        }
    }

    if (m_model.showLegend) {
        const int left = m_clientWidth - line_chart_ctrl::kLegendWidth - 8;
        int y = area.top();
        painter.setPen(Qt::black);
        if (!m_model.axisTitles[2].empty()) {
            painter.drawText(QRect(left, y, line_chart_ctrl::kLegendWidth, 14), Qt::AlignLeft,
                             Text(m_model.axisTitles[2]));
            y += 16;
        }
        for (int c = 0; c < m_model.columns; ++c) {
            painter.fillRect(QRect(left, y + 3, 12, 8), ui::ToQColor(SeriesColour(c)));
            painter.drawText(QRect(left + 16, y, line_chart_ctrl::kLegendWidth - 16, 14),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             Text(m_model.columnLabels[static_cast<std::size_t>(c)]));
            y += 16;
        }
    }
}
