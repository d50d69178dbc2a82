/*
 * Draws the four message pictures in code and registers them under their bitmap ids, so that
 * dialog templates can refer to them by number. Paint picks the drawing by id, and the question
 * and information pictures share Bubble and Glyph.
 */
#include "src/controls/PopupPictures.h"

#include "platform/ui/Controls.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace popup_pictures {

constexpr int kSize = 32;

void Bubble(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(1, 1, 29, 22));
    const QPoint tail[] = {QPoint(8, 20), QPoint(6, 30), QPoint(15, 22)};
    p.drawPolygon(tail, 3);
    // A borderless white patch, still using the white brush, covers the outlines where the tail
    // meets the ellipse, so both read as one shape.
    p.setPen(Qt::NoPen);
    p.drawRect(QRect(8, 19, 6, 3));
}

void Glyph(QPainter& p, const QRect& area, const QColor& colour, const char* text) {
    QFont font("DejaVu Sans", 1, QFont::Bold);
    // The pixel size replaces the point size of 1 given above, so the glyph fits the 32-pixel
    // picture at any screen resolution.
    font.setPixelSize(18);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, QString::fromLatin1(text));
}

QPixmap Paint(int id) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (id) {
    case kBitmapError:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QRect(1, 1, 30, 30));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(10, 10, 22, 22);
        p.drawLine(22, 10, 10, 22);
        break;
    case kBitmapWarning: {
        const QPoint triangle[] = {QPoint(16, 1), QPoint(31, 30), QPoint(1, 30)};
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 220, 0));
        p.drawPolygon(triangle, 3);
        Glyph(p, QRect(0, 8, 32, 22), Qt::black, "!");
        break;
    }
    case kBitmapQuestion:
        Bubble(p);
        Glyph(p, QRect(1, 1, 29, 22), QColor(0, 0, 200), "?");
        break;
    case kBitmapInformation:
        Bubble(p);
        Glyph(p, QRect(1, 1, 29, 22), QColor(0, 0, 200), "i");
        break;
    // An unknown id yields a fully transparent picture.
    default:
        break;
    }
    return pixmap;
}

} // namespace popup_pictures

void RegisterPopupPictures() {
    // The static's initialiser runs once, so every pop-up may call this and later calls register
    // nothing again.
    static const bool registered = [] {
        for (int id : {kBitmapWarning, kBitmapQuestion, kBitmapError, kBitmapInformation}) {
            ui::RegisterBitmap(id, &popup_pictures::Paint);
        }
        return true;
    }();
    (void)registered;
}
