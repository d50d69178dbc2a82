/*
 * Draws and drives two hand-painted Qt widgets, a button and a label, and lets dialog code reach
 * them through the CTvkBttn and CTvkStatic wrappers. The wrappers keep no state here: they cast
 * m_hWnd to the widget and read or write its public fields, or pass captions on as window text.
 * Mouse events travel the other way: the widget updates its own flags first, then tells the dialog
 * through the Notify functions. Buttons under one parent that carry the same non-zero pathTag form
 * a path, and DrawLinks draws the connecting lines on the parent's painter.
 */
#include "platform/ui/TvkControls.h"

#include "platform/ui/Color.h"
#include "platform/ui/Internal.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <vector>

namespace ui {

namespace tvk_controls {
// The caption as the control shows it: "&&" is one "&", a single "&" marks a mnemonic and is
// not drawn.
QString Shown(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    // "Save && &Exit" becomes "Save & Exit": the pair yields one "&", the lone one is dropped. A
    // lone "&" at the very end is dropped as well.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                // Steps over the second half of the pair. Without it "&&&&" would give "&&&"
                // instead of "&&", as each "&" would be paired again with the one after it.
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}
const QColor kFace = ToQColor(kPageColor);
// COLORREF keeps red in the lowest byte, so 0x00FFFF is full red and full green without blue.
const QColor kLit = ToQColor(0x00FFFF); // yellow
const QColor kGrey = ToQColor(kDisabledTextColor);
} // namespace tvk_controls

TvkButtonWidget::TvkButtonWidget(QWidget* parent) : QWidget(parent) {
    // Promises Qt that paintEvent covers every pixel, so Qt does not erase the background first.
    // The fillRect over the whole rect() keeps that promise; a paint path that leaves pixels out
    // would show stale content.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the button (a click does not take the focus from where the user types).
    setFocusPolicy(Qt::TabFocus);
    backColor = tvk_controls::kFace;
    litColor = tvk_controls::kLit;
}

void TvkButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so
    // the area is a pixel smaller to keep frames inside the widget.
    const QRect area = rect().adjusted(0, 0, -1, -1);
    // The button looks sunken while the mouse holds it, while its path marks it down, or while a
    // toggle is on. A value on a button that is no toggle only lights it.
    const bool sunken = m_pressed || down || (toggle && value != 0);
    // With its flag (property 8) set the button is a panel button: the page's face, framed in the
    // back colour (property 5).
    const QColor face = flag ? tvk_controls::kFace : backColor;
    // A non-zero value lights the whole button, and the lit colour wins over the face of a panel
    // button too.
    painter.fillRect(rect(), value != 0 ? litColor : face);
    if (flag) {
        painter.setPen(QPen(backColor, 1));
        painter.drawRect(area.adjusted(1, 1, -1, -1));
    }
    // Light from the top left makes the button look raised; swapping the two colours makes it look
    // pressed in.
    painter.setPen(sunken ? Qt::darkGray : Qt::white);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(sunken ? Qt::white : Qt::darkGray);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    if (inUse) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(area.adjusted(2, 2, -2, -2));
    }
    // Either the control's own look or Qt's disabled state greys the text. The mouse handlers test
    // only the look, because Qt delivers no mouse events to a disabled widget.
    const bool grey = !enabledLook || !isEnabled();
    painter.setPen(grey ? tvk_controls::kGrey : textColor);
    painter.setFont(font());
    painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap,
                     tvk_controls::Shown(caption));
    if (hasFocus()) {
        // Inset by 3, so that the dotted focus line stays visible inside the black frame drawn at
        // 2 for a button in use.
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(3, 3, -3, -3));
    }
}

// Neither checks enabledLook nor asks for a repaint: mouseReleaseEvent has done both before it
// calls this. Since update() only schedules painting, the value flipped here is the one that gets
// drawn.
void TvkButtonWidget::Press() {
    // A toggle flips before the handler runs, so the handler reads the new state.
    if (toggle) {
        // Any non-zero value counts as on, so a value of 5 set by the program goes to 0, and the
        // next click gives 1.
        value = value ? 0 : 1;
    }
    NotifyUser(this, ControlAction::Click, FromQ(caption));
    NotifyEvent(this, DISPID_CLICK);
}

// Works for Qt's own buttons. A TvkButtonWidget is a plain QWidget, so the cast gives null and the
// answer is false, as it is for a null control.
bool PressPushButtonWidget(QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) {
        return false;
    }
    // click() runs the connected handlers before it returns. The button is not touched afterwards,
    // so a handler may close the dialog; true means that the click was made, not that a handler
    // succeeded.
    button->click();
    return true;
}

void TvkButtonWidget::mousePressEvent(QMouseEvent* e) {
    // A greyed button ignores the click: it neither goes down nor toggles nor reports it, and the
    // click goes no further (what lies under the button does not get it either).
    if (e->button() != Qt::LeftButton || !enabledLook) {
        // Leaving without e->ignore() keeps the event accepted, and that is what stops Qt from
        // passing it on to the parent.
        return;
    }
    m_pressed = true;
    update();
}

void TvkButtonWidget::mouseReleaseEvent(QMouseEvent* e) {
    // Only a release that follows a recorded left press counts; a press refused while greyed left
    // m_pressed false.
    if (e->button() != Qt::LeftButton || !m_pressed) {
        return;
    }
    // Cleared before Press(), whose handler may open a dialog with its own event loop; the button
    // would otherwise stay drawn down behind it.
    m_pressed = false;
    update();
    // Qt sends press, release, double click, release. The first release was the Click, so the last
    // one is swallowed: a double click gives one Click and one DblClick, and a toggle flips once.
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    // Greyed while it was held down: no click either.
    if (!enabledLook || !rect().contains(e->position().toPoint())) {
        return;
    }
    Press();
}

void TvkButtonWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !enabledLook) {
        return;
    }
    // Qt sends the double click in place of a second press, so this handler has to record the
    // press that the following release expects.
    m_pressed = true;
    // Set before the notifications, because a handler that runs an event loop can let the release
    // arrive before this function ends.
    m_skipRelease = true;
    NotifyUser(this, ControlAction::DoubleClick, FromQ(caption));
    // The DblClick handler may destroy this widget, for instance by closing its dialog. The
    // QPointer then turns null and the command is not sent for a dead widget.
    QPointer<QWidget> alive(this);
    NotifyEvent(this, DISPID_DBLCLICK);
    if (alive) {
        NotifyCommand(this, BN_DBLCLK);
    }
}

// Reports only the look these two widgets keep themselves, not Qt's enabled state. Other widgets,
// and null, count as not greyed.
bool DrawnGreyed(const QWidget* control) {
    if (const auto* button = dynamic_cast<const TvkButtonWidget*>(control)) {
        return !button->enabledLook;
    }
    if (const auto* label = dynamic_cast<const TvkLabelWidget*>(control)) {
        return !label->enabledLook;
    }
    return false;
}

// Joins both notions of enabled: the window must be visible and enabled, and its drawing must not
// be dimmed. The null test comes first, as the later ones dereference the pointer.
bool TakesClickAsShown(const QWidget* control) {
    return control != nullptr && control->isVisible() && control->isEnabled() &&
           !DrawnGreyed(control);
}

TvkLabelWidget::TvkLabelWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// Fills no background, unlike the button, so what lies beneath shows around the text.
void TvkLabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(!enabledLook || !isEnabled() ? tvk_controls::kGrey : textColor);
    painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap,
                     tvk_controls::Shown(caption));
}

// No pressed state is tested: a left release is the click. It goes out as an event only, without
// the NotifyUser call that the button makes for its click.
void TvkLabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    // Tested before the look, so that a label dimmed by its own DblClick handler still uses up the
    // flag. Otherwise the first click after it is enabled again would be lost.
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    // A dimmed label is as dead as a greyed button of the same maker.
    if (!enabledLook) {
        return;
    }
    NotifyEvent(this, DISPID_CLICK);
}

void TvkLabelWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !enabledLook) {
        return;
    }
    // The release that ends this double click must not count as another Click.
    m_skipRelease = true;
    NotifyUser(this, ControlAction::DoubleClick, FromQ(caption));
    QPointer<QWidget> alive(this);
    NotifyEvent(this, DISPID_DBLCLICK);
    if (alive) {
        NotifyCommand(this, BN_DBLCLK);
    }
}

} // namespace ui

namespace tvk_controls {
// Null both for a missing widget and for one of another type, so the accessors treat the two cases
// alike.
ui::TvkButtonWidget* Button(QWidget* widget) {
    return dynamic_cast<ui::TvkButtonWidget*>(widget);
}
ui::TvkLabelWidget* Label(QWidget* widget) {
    return dynamic_cast<ui::TvkLabelWidget*>(widget);
}

// Property access on a control's widget; without the widget a store does nothing and a read
// gives the type's zero. A change that shows repaints.
template <class Widget, class Field, class Value>
void Store(Widget* widget, Field Widget::*field, Value value, bool repaint) {
    if (widget != nullptr) {
        widget->*field = value;
        if (repaint) {
            widget->update();
        }
    }
}
template <class Widget, class Field> Field Read(const Widget* widget, Field Widget::*field) {
    // Without the widget IsEnabledLook therefore answers false, though nothing is greyed.
    return widget != nullptr ? widget->*field : Field{};
}
template <class Widget> void StoreColor(Widget* widget, QColor Widget::*field, COLORREF colour) {
    Store(widget, field, ui::ToQColor(colour), true);
}
template <class Widget> COLORREF ReadColor(const Widget* widget, QColor Widget::*field) {
    // 0 is also black, so a caller cannot tell a missing widget from a black colour.
    return widget != nullptr ? ui::FromQColor(widget->*field) : 0;
}
} // namespace tvk_controls

void CTvkBttn::SetCaption(const std::string& caption) {
    SetWindowText(caption);
}
std::string CTvkBttn::GetCaption() const {
    return GetWindowText();
}

// Sends no notification: only a user's click reports a change of the value.
void CTvkBttn::SetValue(long value) {
    tvk_controls::Store(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::value, value, true);
}
long CTvkBttn::GetValue() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::value);
}
void CTvkBttn::SetToggle(bool toggle) {
    tvk_controls::Store(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::toggle, toggle, false);
}
bool CTvkBttn::IsToggle() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::toggle);
}

void CTvkBttn::Enable(bool enabledLook) {
    tvk_controls::Store(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::enabledLook,
                        enabledLook, true);
}
bool CTvkBttn::IsEnabledLook() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::enabledLook);
}

bool CTvkBttn::GetInUse() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::inUse);
}
bool CTvkBttn::GetDown() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::down);
}
// The path tag stays, so DrawLinks goes on drawing this button's links until SetPathTag(0).
void CTvkBttn::ReleaseFromPath() {
    if (auto* b = tvk_controls::Button(m_hWnd)) {
        b->inUse = false;
        b->down = false;
        b->update();
    }
}
void CTvkBttn::SetPathTag(long tag) {
    if (auto* b = tvk_controls::Button(m_hWnd)) {
        b->pathTag = tag;
        // Tag 0 takes the button off the path but leaves its look: after SetPathTag(2) and
        // SetPathTag(0) it is still drawn in use and down until ReleaseFromPath.
        if (tag != 0) {
            b->inUse = true;
            b->down = true;
        }
        b->update();
    }
}
long CTvkBttn::GetPathTag() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::pathTag);
}
// Any non-zero shape makes DrawLinks use a pen of 3 pixels instead of 2.
void CTvkBttn::SetLinkShape(short shape) {
    tvk_controls::Store(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::linkShape, shape, true);
}
short CTvkBttn::GetLinkShape() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::linkShape);
}

void CTvkBttn::SetTextColor(COLORREF colour) {
    tvk_controls::StoreColor(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::textColor, colour);
}
COLORREF CTvkBttn::GetTextColor() const {
    return tvk_controls::ReadColor(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::textColor);
}
void CTvkBttn::SetBackColor(COLORREF colour) {
    tvk_controls::StoreColor(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::backColor, colour);
}
COLORREF CTvkBttn::GetBackColor() const {
    return tvk_controls::ReadColor(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::backColor);
}
void CTvkBttn::SetLitColor(COLORREF colour) {
    tvk_controls::StoreColor(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::litColor, colour);
}
COLORREF CTvkBttn::GetLitColor() const {
    return tvk_controls::ReadColor(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::litColor);
}
void CTvkBttn::SetFlag(bool flag) {
    tvk_controls::Store(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::flag, flag, false);
}
bool CTvkBttn::GetFlag() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::flag);
}
void CTvkBttn::SetShortProperty(short value) {
    tvk_controls::Store(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::shortProperty, value,
                        false);
}
short CTvkBttn::GetShortProperty() const {
    return tvk_controls::Read(tvk_controls::Button(m_hWnd), &ui::TvkButtonWidget::shortProperty);
}

void CTvkStatic::SetCaption(const std::string& caption) {
    SetWindowText(caption);
}
std::string CTvkStatic::GetCaption() const {
    return GetWindowText();
}
void CTvkStatic::Enable(bool enabledLook) {
    tvk_controls::Store(tvk_controls::Label(m_hWnd), &ui::TvkLabelWidget::enabledLook, enabledLook,
                        true);
}
bool CTvkStatic::IsEnabledLook() const {
    return tvk_controls::Read(tvk_controls::Label(m_hWnd), &ui::TvkLabelWidget::enabledLook);
}
void CTvkStatic::SetTextColor(COLORREF colour) {
    tvk_controls::StoreColor(tvk_controls::Label(m_hWnd), &ui::TvkLabelWidget::textColor, colour);
}
COLORREF CTvkStatic::GetTextColor() const {
    return tvk_controls::ReadColor(tvk_controls::Label(m_hWnd), &ui::TvkLabelWidget::textColor);
}

// Works in the parent's coordinates, as geometry() gives them, so the painter must be one on the
// parent. The first pass gathers the buttons of the same path to the right, the second gathers the
// obstacles; then one elbow line is drawn to each target in the nearest column.
void CTvkBttn::DrawLinks(QPainter& painter) const {
    const ui::TvkButtonWidget* self = tvk_controls::Button(m_hWnd);
    // isHidden() is true only for a button hidden itself, so links can also be drawn while the
    // parent is not on screen.
    if (self == nullptr || self->pathTag == 0 || self->isHidden() ||
        self->parentWidget() == nullptr) {
        return;
    }
    const QRect from = self->geometry();
    std::vector<QRect> next;
    int nearest = INT_MAX;
    for (QObject* child : self->parentWidget()->children()) {
        const auto* other = dynamic_cast<const ui::TvkButtonWidget*>(child);
        // A button that starts at or left of this one's right edge is left out, so links run only
        // to the right.
        if (other == nullptr || other == self || other->isHidden() ||
            other->pathTag != self->pathTag || other->geometry().left() <= from.right()) {
            continue;
        }
        nearest = std::min(nearest, other->geometry().left());
        next.push_back(other->geometry());
    }
    // Elbow links: out of the right edge, along one row, across, into the left edge. The
    // straight part runs on the row that crosses no other button when there is one.
    std::vector<QRect> others;
    for (QObject* child : self->parentWidget()->children()) {
        const auto* other = dynamic_cast<const ui::TvkButtonWidget*>(child);
        // Buttons of any tag count as obstacles, the targets of the other links included.
        if (other != nullptr && other != self && !other->isHidden()) {
            others.push_back(other->geometry());
        }
    }
    // Expects x0 <= x1, while crossesColumn sorts its two ends because the target may lie above or
    // below. The link's own target is told apart by its rectangle.
    const auto crossesRow = [&](int y, int x0, int x1, const QRect& target) {
        return std::any_of(others.begin(), others.end(), [&](const QRect& r) {
            return r != target && r.top() <= y && r.bottom() >= y && r.right() >= x0 &&
                   r.left() <= x1;
        });
    };
    const auto crossesColumn = [&](int x, int y0, int y1, const QRect& target) {
        return std::any_of(others.begin(), others.end(), [&](const QRect& r) {
            return r != target && r.left() <= x && r.right() >= x &&
                   r.bottom() >= std::min(y0, y1) && r.top() <= std::max(y0, y1);
        });
    };
    painter.save();
    // The second path in blue: where two paths cross or run side by side, each stays readable.
    const QColor ink = self->pathTag == 2 ? QColor(0, 0, 200) : QColor(Qt::black);
    painter.setPen(QPen(ink, self->linkShape != 0 ? 3 : 2));
    // QRect::right() is the last pixel inside the button, so one more is the first pixel outside.
    const QPoint start(from.right() + 1, from.center().y());
    for (const QRect& to : next) {
        // Left edges within 4 pixels count as one column: with the nearest at 200, a button at 204
        // is linked and one at 205 is not.
        if (to.left() > nearest + 4) {
            continue;
        }
        const QPoint end(to.left() - 1, to.center().y());
        // The first turn whose three segments cross no other button; else just before the target.
        int turn = std::max(start.x() + 4, end.x() - 10);
        // Looks from the left in steps of 2, keeping 6 pixels from both ends. A gap under 12
        // pixels gives no candidate and leaves the fallback: from 100 to 112 only 106 is tried,
        // from 100 to 111 none.
        for (int x = start.x() + 6; x <= end.x() - 6; x += 2) {
            if (!crossesRow(start.y(), start.x(), x, to) &&
                !crossesColumn(x, start.y(), end.y(), to) && !crossesRow(end.y(), x, end.x(), to)) {
                turn = x;
                break;
            }
        }
        painter.drawLine(start, QPoint(turn, start.y()));
        // Has no length when both buttons sit at the same height, which leaves a straight line.
        painter.drawLine(QPoint(turn, start.y()), QPoint(turn, end.y()));
        painter.drawLine(QPoint(turn, end.y()), end);
    }
    painter.restore();
}
