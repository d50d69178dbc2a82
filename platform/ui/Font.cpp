#include "platform/ui/Font.h"

#include <QFont>
#include <QStringList>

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

QFont StandardFont() {
    return MakeFont("Tahoma", 11, true);
}

} // namespace ui
