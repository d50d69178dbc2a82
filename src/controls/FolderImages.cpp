/*
 * Paints the folder tree's images in code and offers them as one bitmap. Strip walks the cells
 * from left to right and has Paint draw the image for that index, so the case labels in Paint
 * decide which picture an index shows. Several images start from a shared shape and add details on
 * top. RegisterFolderImages hands Strip to the bitmap registry under kBitmapFolderImages.
 */
#include "src/controls/FolderImages.h"

#include "platform/ui/Controls.h"

#include <QPainter>
#include <QPixmap>

namespace folder_images {

// Outlines are dark grey, never black: black is the mask colour.
const QColor kOutline(40, 40, 40);
const QColor kFolder(240, 200, 80);
const QColor kFolderFront(250, 225, 130);
const QColor kMetal(190, 190, 190);
const QColor kScreen(60, 110, 200);

void ClosedFolder(QPainter& p) {
    // The pen adds one pixel to the given width and height: (1, 4, 13, 9) covers x 1 to 14 and y 4
    // to 13, still inside the 16-pixel cell.
    p.setPen(kOutline);
    p.setBrush(kFolder);
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
}

void OpenFolder(QPainter& p) {
    ClosedFolder(p);
    const QPoint front[] = {QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)};
    p.setBrush(kFolderFront);
    p.drawPolygon(front, 4);
}

void Monitor(QPainter& p) {
    p.setPen(kOutline);
    p.setBrush(kMetal);
    p.drawRect(1, 1, 13, 10);
    p.setBrush(kScreen);
    p.drawRect(3, 3, 9, 6);
    p.setBrush(kMetal);
    p.drawRect(4, 12, 7, 2);
}

void Drive(QPainter& p, const QColor& light) {
    p.setPen(kOutline);
    p.setBrush(kMetal);
    p.drawRect(1, 5, 13, 6);
    // Without a pen the light is exactly 2 x 1 pixels; an outline would enlarge it.
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(11, 9, 2, 1);
}

void Paint(int index, QPainter& p) {
    switch (index) {
    case kImageFolderClosed:
        ClosedFolder(p);
        break;
    case kImageFolderOpen:
        OpenFolder(p);
        break;
    case kImageComputer:
        Monitor(p);
        break;
    case kImageDesktop:
        Monitor(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 170, 90));
        p.drawRect(4, 6, 7, 3);
        break;
    case kImageNetwork:
        p.setPen(QPen(kOutline, 1));
        p.setBrush(QColor(90, 160, 220));
        p.drawEllipse(2, 2, 11, 11);
        p.drawLine(2, 7, 13, 7);
        p.drawLine(7, 2, 7, 13);
        break;
    case kImageRemovableDrive:
        p.setPen(kOutline);
        p.setBrush(QColor(70, 70, 90));
        p.drawRect(2, 1, 11, 13);
        p.setBrush(kMetal);
        p.drawRect(4, 1, 7, 4);
        p.setBrush(Qt::white);
        p.drawRect(4, 8, 7, 5);
        break;
    case kImageFixedDrive:
        Drive(p, QColor(40, 200, 40));
        break;
    case kImageCdRomDrive:
        p.setPen(kOutline);
        p.setBrush(QColor(220, 220, 235));
        p.drawEllipse(1, 1, 13, 13);
        p.setBrush(kMetal);
        p.drawEllipse(5, 5, 5, 5);
        break;
    case kImageNetworkDrive:
        Drive(p, QColor(40, 200, 40));
        p.setPen(kOutline);
        p.drawLine(7, 11, 7, 14);
        p.drawLine(3, 14, 12, 14);
        break;
    case kImageDocuments:
        ClosedFolder(p);
        p.setPen(kOutline);
        p.setBrush(Qt::white);
        p.drawRect(5, 6, 6, 6);
        p.drawLine(6, 8, 10, 8);
        p.drawLine(6, 10, 10, 10);
        break;
    // An index without a case leaves its cell black, so the mask hides it entirely.
    default:
        break;
    }
}

QPixmap Strip(int) {
    QPixmap strip(kFolderImageSize * kFolderImageCount, kFolderImageSize);
    strip.fill(Qt::black);
    QPainter p(&strip);
    for (int i = 0; i < kFolderImageCount; ++i) {
        // Save and restore undo the shift after each cell. Otherwise the translations would add
        // up, and image 2 would land at 16 + 32 = 48 instead of 32.
        p.save();
        p.translate(i * kFolderImageSize, 0);
        p.setClipRect(0, 0, kFolderImageSize, kFolderImageSize);
        Paint(i, p);
        p.restore();
    }
    return strip;
}

} // namespace folder_images

void RegisterFolderImages() {
    // The initialiser of a local static runs on the first call, so later calls register nothing.
    static const bool registered = [] {
        ui::RegisterBitmap(kBitmapFolderImages, &folder_images::Strip);
        return true;
    }();
    (void)registered;
}
