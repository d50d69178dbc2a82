#include "platform/ui/Font.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace ui {

void InstallFontSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions("Tahoma",
                                   {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Ms Sans Serif",
                                   {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("MS Sans Serif",
                                   {"DejaVu Sans Condensed", "Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
        QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
        return true;
    }();
    (void)installed;
}

QFont MakeFont(const char* face, int pixelHeight, bool bold) {
    InstallFontSubstitutes();
    QFont font(QString::fromUtf8(face ? face : "Tahoma"));
    font.setPixelSize(std::abs(pixelHeight) > 0 ? std::abs(pixelHeight) : 11);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont MakeLogicalFont(const char* face, int logicalHeight, int averageWidth, bool bold) {
    QFont font = MakeFont(face, logicalHeight < 0 ? -logicalHeight : 0, bold);
    if (logicalHeight > 0) {
        // The cell height includes the internal leading: take the pixel size whose ascent and
        // descent together come nearest to it.
        font.setPixelSize(logicalHeight);
        const int cell = QFontMetrics(font).height();
        if (cell > 0) {
            font.setPixelSize(std::max(1, (logicalHeight * logicalHeight + cell / 2) / cell));
        }
    }
    if (averageWidth > 0) {
        // Qt has no average-width setting; the nearest is a stretch of the face by the ratio of
        // the asked width to its natural one.
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            font.setStretch(std::clamp((averageWidth * 100 + natural / 2) / natural, 1, 4000));
        }
    }
    return font;
}

QFont StandardFont() {
    return MakeFont("Tahoma", 11, true);
}

} // namespace ui
