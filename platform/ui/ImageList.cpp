/*
 * Cuts bitmap strips into separate pixmaps of one fixed size and paints them by index. A list
 * exists only between a successful Create and DeleteImageList; a null m_impl stands for "not
 * created", and the methods answer it with a failure or an empty value. Indexes follow the order
 * of adding, so they stay valid until the list is deleted.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <vector>

struct CImageList::Impl {
    int cx = 0;
    int cy = 0;
    COLORREF background = CLR_NONE;
    std::vector<QPixmap> images;
};

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy) {
    if (m_impl || cx <= 0 || cy <= 0) {
        return FALSE;
    }
    m_impl = std::make_unique<Impl>();
    m_impl->cx = cx;
    m_impl->cy = cy;
    return TRUE;
}

// Everything is checked before the list is made, so a failure leaves it uncreated and Create can
// be tried again. The strip's height becomes the image height.
BOOL CImageList::Create(int bitmapId, int cx, COLORREF mask) {
    QPixmap strip;
    if (m_impl || cx <= 0 || !ui::LoadBitmap(bitmapId, strip) || strip.width() < cx) {
        return FALSE;
    }
    Create(cx, strip.height());
    Add(strip, mask);
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    const bool had = m_impl != nullptr;
    m_impl.reset();
    return had ? TRUE : FALSE;
}

bool CImageList::IsCreated() const {
    return m_impl != nullptr;
}

int CImageList::Add(const QPixmap& strip, COLORREF mask) {
    if (!m_impl || strip.isNull() || strip.width() < m_impl->cx) {
        return -1;
    }
    // One 32-bit value per pixel, whatever the strip's format, so the mask loop can address pixels
    // as QRgb and clear their alpha.
    QImage image = strip.toImage().convertToFormat(QImage::Format_ARGB32);
    if (mask != CLR_NONE) {
        const QRgb key = ui::ToQColor(mask).rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is left out of the comparison: only the colour decides.
                if ((line[x] & 0x00FFFFFF) == (key & 0x00FFFFFF)) {
                    line[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
    }
    const int first = static_cast<int>(m_impl->images.size());
    // With cx 16, a strip 50 wide gives images at 0, 16 and 32; the last 2 columns are dropped.
    for (int x = 0; x + m_impl->cx <= image.width(); x += m_impl->cx) {
        QPixmap one(m_impl->cx, m_impl->cy);
        // A strip lower than cy leaves the rest of the image transparent; a higher one is cut off
        // at cy.
        one.fill(Qt::transparent);
        QPainter painter(&one);
        painter.drawImage(QPoint(0, 0), image, QRect(x, 0, m_impl->cx, m_impl->cy));
        painter.end();
        m_impl->images.push_back(one);
    }
    return first;
}

int CImageList::GetImageCount() const {
    return m_impl ? static_cast<int>(m_impl->images.size()) : 0;
}

void CImageList::GetImageSize(int& cx, int& cy) const {
    cx = m_impl ? m_impl->cx : 0;
    cy = m_impl ? m_impl->cy : 0;
}

QPixmap CImageList::GetImage(int index) const {
    // The count is 0 for an uncreated list, so this test also guards the use of m_impl below.
    if (index < 0 || index >= GetImageCount()) {
        return {};
    }
    return m_impl->images[static_cast<std::size_t>(index)];
}

COLORREF CImageList::SetBkColor(COLORREF colour) {
    if (!m_impl) {
        return CLR_NONE;
    }
    const COLORREF former = m_impl->background;
    m_impl->background = colour;
    return former;
}

COLORREF CImageList::GetBkColor() const {
    return m_impl ? m_impl->background : CLR_NONE;
}

BOOL CImageList::Draw(QPainter& painter, int index, POINT at, UINT style) const {
    if (index < 0 || index >= GetImageCount()) {
        return FALSE;
    }
    const QRect target(at.x, at.y, m_impl->cx, m_impl->cy);
    if (m_impl->background != CLR_NONE && !(style & ILD_TRANSPARENT)) {
        painter.fillRect(target, ui::ToQColor(m_impl->background));
    }
    painter.drawPixmap(target.topLeft(), m_impl->images[static_cast<std::size_t>(index)]);
    if (style & ILD_SELECTED) {
        // Laid over the whole cell at about half opacity (128 of 255), transparent pixels
        // included.
        QColor tint = ui::ToQColor(ui::kSelectionColor);
        tint.setAlpha(128);
        painter.fillRect(target, tint);
    }
    return TRUE;
}
