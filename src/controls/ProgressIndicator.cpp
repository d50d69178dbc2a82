#include "src/controls/ProgressIndicator.h"

#include "platform/ui/Color.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

CMemDC::CMemDC(QPainter& target, const QRect& clip, bool direct)
    : m_target(target), m_clip(clip), m_offScreen(!direct), m_painter(&target) {
    if (m_offScreen && !clip.isEmpty()) {
        m_bitmap = QImage(clip.size(), QImage::Format_RGB32);
        m_own = new QPainter(&m_bitmap);
        m_own->setWindow(QRect(clip.topLeft(), clip.size()));
        m_own->setViewport(QRect(QPoint(0, 0), clip.size()));
        m_painter = m_own;
    }
}

CMemDC::~CMemDC() {
    if (m_own) {
        m_own->end();
        delete m_own;
        m_target.drawImage(m_clip.topLeft(), m_bitmap);
    }
}

namespace progress_indicator {

// WM_SIZE of the window.
class SizeWatcher : public QObject {
public:
    explicit SizeWatcher(CProgressIndicator* bar) : m_bar(bar) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            m_bar->OnSize();
        }
        return false;
    }

private:
    CProgressIndicator* m_bar;
};

} // namespace progress_indicator

CProgressIndicator::CProgressIndicator(QWidget* widget) : COwnerDrawCtrl(widget) {
    if (m_hWnd) {
        SetPainter([this](QPainter& p, int w, int h) { Paint(p, w, h); });
        m_watcher = new progress_indicator::SizeWatcher(this);
        m_watcher->setParent(m_hWnd);
        m_hWnd->installEventFilter(m_watcher);
    }
}

CProgressIndicator::~CProgressIndicator() {
    delete m_watcher.data();
}

void CProgressIndicator::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

double CProgressIndicator::Fraction() const {
    return static_cast<double>(m_pos - m_lower) / static_cast<double>(m_upper - m_lower);
}

int CProgressIndicator::SetPos(int position) {
    if (!m_hWnd) {
        return -1;
    }
    const int previous = m_pos;
    m_pos = position;
    for (int band = 0; band < 3; ++band) {
        if (position >= m_thresholds[band]) {
            m_band = band;
            break;
        }
    }
    if (m_upper == m_lower) {
        return previous; // no width to compute on an empty range
    }
    RECT client;
    GetClientRect(&client);
    const int width = static_cast<int>(Fraction() * client.Width());
    if (width != m_lastWidth) {
        m_lastWidth = width;
        RequestRedraw();
    }
    return previous;
}

void CProgressIndicator::SetThresholds(int band0, int band1, int band2) {
    m_thresholds[0] = band0;
    m_thresholds[1] = band1;
    m_thresholds[2] = band2;
}

void CProgressIndicator::SetStyle(int style) {
    m_style = style;
}

void CProgressIndicator::ShowPercent(int show) {
    if (show != m_showText) {
        m_showText = show;
        if (m_hWnd) {
            RequestRedraw();
        }
    }
}

void CProgressIndicator::SetWindowText(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        RequestRedraw();
    }
}

int CProgressIndicator::GetWindowText(char* buffer, int size) const {
    if (!buffer || size <= 0) {
        return 0;
    }
    // Room for the terminating zero, as the window-text read leaves it.
    const int length = std::min(static_cast<int>(m_text.size()), size - 1);
    std::memcpy(buffer, m_text.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

std::string CProgressIndicator::ShownText() const {
    if (!m_text.empty()) {
        return m_text;
    }
    if (m_upper == m_lower) {
        return {};
    }
    return std::to_string(static_cast<int>(Fraction() * 100)) + "%";
}

void CProgressIndicator::RequestRedraw() {
    ++m_redraws;
    Invalidate();
}

void CProgressIndicator::Paint(QPainter& painter, int width, int height) const {
    if (m_lower >= m_upper) {
        return;
    }
    const double f = Fraction();
    const QRect client(0, 0, width, height);
    CMemDC dc(painter, client);
    QPainter& p = dc.Painter();
    QRect filled;
    QRect empty;
    if (m_style == 0) {
        const int edge = height + static_cast<int>(f * (0 - height));
        filled = QRect(QPoint(0, edge), QPoint(width - 1, height - 1));
        empty = QRect(QPoint(0, 0), QPoint(width - 1, edge - 1));
    } else if (m_style == 1) {
        const int edge = static_cast<int>(width * f);
        filled = QRect(QPoint(0, 0), QPoint(edge - 1, height - 1));
        empty = QRect(QPoint(edge, 0), QPoint(width - 1, height - 1));
    }
    p.fillRect(client, ui::ToQColor(m_background));
    if (m_style == 0 || m_style == 1) {
        p.fillRect(filled, ui::ToQColor(kBandColors[m_band]));
        p.fillRect(empty, ui::ToQColor(m_background));
    }
    if (m_showText) {
        const QString text = QString::fromStdString(ShownText());
        p.save();
        p.setClipRect(filled);
        p.setPen(ui::ToQColor(m_textFilled));
        p.drawText(client, Qt::AlignCenter, text);
        p.setClipRect(empty);
        p.setPen(ui::ToQColor(m_textEmpty));
        p.drawText(client, Qt::AlignCenter, text);
        p.restore();
    }
}
