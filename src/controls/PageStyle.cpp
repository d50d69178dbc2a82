#include "src/controls/PageStyle.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <mutex>

namespace page_style {

// Gives a widget one background colour in every state (a disabled or read-only edit keeps it),
// or in the disabled state only.
void PaintBackground(QWidget* widget, COLORREF colour, bool fill, bool disabledOnly) {
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    const QColor background = ui::ToQColor(colour);
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        if (disabledOnly) {
            palette.setColor(QPalette::Disabled, role, background);
        } else {
            palette.setColor(role, background);
        }
    }
    widget->setPalette(palette);
    if (fill) {
        widget->setAutoFillBackground(true);
    }
}

void ApplyColourScheme(CDialog& dialog, bool allEdits) {
    using ui::Ctl;
    // The dialog's own background only: its controls inherit the rest of its palette.
    QPalette page = dialog.Widget()->palette();
    page.setColor(QPalette::Window, ui::ToQColor(ui::kPageColor));
    dialog.Widget()->setPalette(page);
    for (const ui::ControlTemplate& control : dialog.Template().controls) {
        CWnd* window = dialog.GetDlgItem(control.id);
        if (window == nullptr) {
            continue;
        }
        switch (control.kind) {
        case Ctl::Edit: {
            const bool readOnly = (control.style & ui::style::kEditReadOnly) != 0;
            PaintBackground(window->Widget(), ui::kFieldColor, false, !allEdits && !readOnly);
            break;
        }
        case Ctl::Static:
            PaintBackground(window->Widget(), ui::kFieldColor, true, false);
            break;
        case Ctl::TvkButton:
        case Ctl::Button:
        case Ctl::CheckBox:
        case Ctl::Radio:
            PaintBackground(window->Widget(), ui::kPageColor, false, false);
            break;
        default:
            break;
        }
    }
}

void ApplyComboStyle(CDialog& dialog, int comboId) {
    if (dialog.GetDlgItem(comboId) == nullptr) {
        return;
    }
    auto& combo = dialog.Control<CComboBox>(comboId);
    combo.SetFont(ui::MakeFont("Tahoma", -11, true));
    combo.SetItemHeight(-1, 16);
    combo.SetItemHeight(0, 21);
}

bool IsClosingKey(int virtualKey) {
    return virtualKey == VK_RETURN || virtualKey == VK_ESCAPE;
}

QPixmap TabStrip(const int (*labelRects)[4], int count, int front, int width, int height) {
    constexpr COLORREF kBackTab = 0xC0B0A4;
    QPixmap pixmap(width, height);
    pixmap.fill(ui::ToQColor(ui::kPageColor));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawLine(0, height - 1, width, height - 1);
    for (int tab = 1; tab <= count; ++tab) {
        const int* r = labelRects[tab - 1];
        const QRect area(r[0] - 10, 2, r[2] - r[0] + 20, height - 2);
        const bool inFront = tab == front;
        painter.fillRect(area, ui::ToQColor(inFront ? ui::kPageColor : kBackTab));
        painter.setPen(Qt::white);
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(Qt::darkGray);
        painter.drawLine(area.topRight(), area.bottomRight());
        if (inFront) {
            painter.setPen(ui::ToQColor(ui::kPageColor));
            painter.drawLine(area.left() + 1, area.bottom(), area.right() - 1, area.bottom());
        }
    }
    return pixmap;
}

QPixmap SeparatorBand(int width, int height) {
    QPixmap picture(width, height);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, 0, height);
    band.setColorAt(0.0, QColor(236, 230, 222));
    band.setColorAt(0.5, ui::ToQColor(ui::kPageColor));
    band.setColorAt(1.0, QColor(120, 130, 150));
    painter.fillRect(picture.rect(), band);
    return picture;
}

QPixmap Border(int resourceId) {
    const bool bottom = resourceId == 220;
    QPixmap pixmap(bottom ? 773 : 5, bottom ? 7 : 507);
    pixmap.fill(ui::ToQColor(ui::kPageColor));
    QPainter painter(&pixmap);
    painter.setPen(resourceId == 218 ? Qt::white : Qt::darkGray);
    if (bottom) {
        painter.drawLine(0, 3, pixmap.width(), 3);
    } else {
        painter.drawLine(2, 0, 2, pixmap.height());
    }
    return pixmap;
}

void PaintStepFrame(QPainter& painter, const QRect& area) {
    painter.fillRect(area, ui::ToQColor(ui::kPageColor));
    painter.setPen(ui::ToQColor(kStepFrameOutline));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QRect inner = area.adjusted(1, 1, -1, -1);
    painter.setPen(ui::ToQColor(kStepFrameLight));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(ui::ToQColor(kStepFrameShadow));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}

void RegisterFrameBorders() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int id : {218, 219, 220}) {
            ui::RegisterBitmap(id, &Border);
        }
    });
}

} // namespace page_style
