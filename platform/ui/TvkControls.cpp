#include "platform/ui/TvkControls.h"

#include "platform/ui/Color.h"
#include "platform/ui/Internal.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace ui {

namespace {
const QColor kFace = ToQColor(kPageColor);
const QColor kLit = ToQColor(0x00FFFF); // yellow
const QColor kGrey = ToQColor(kDisabledTextColor);
} // namespace

TvkButtonWidget::TvkButtonWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    backColor = kFace;
    litColor = kLit;
}

void TvkButtonWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    const bool sunken = m_pressed || down || (toggle && value != 0);
    painter.fillRect(rect(), value != 0 ? litColor : backColor);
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
    const bool grey = !enabledLook || !isEnabled();
    painter.setPen(grey ? kGrey : textColor);
    painter.setFont(font());
    painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void TvkButtonWidget::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = true;
    update();
}

void TvkButtonWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !m_pressed) {
        return;
    }
    m_pressed = false;
    update();
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    if (!rect().contains(e->position().toPoint())) {
        return;
    }
    // A toggle flips before the handler runs, so the handler reads the new state.
    if (toggle) {
        value = value ? 0 : 1;
    }
    NotifyUser(this, ControlAction::Click, FromQ(caption));
    NotifyEvent(this, DISPID_CLICK);
}

void TvkButtonWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    m_pressed = true;
    m_skipRelease = true;
    NotifyUser(this, ControlAction::DoubleClick, FromQ(caption));
    QPointer<QWidget> alive(this);
    NotifyEvent(this, DISPID_DBLCLICK);
    if (alive) {
        NotifyCommand(this, BN_DBLCLK);
    }
}

TvkLabelWidget::TvkLabelWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TvkLabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(!enabledLook || !isEnabled() ? kGrey : textColor);
    painter.drawText(rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

void TvkLabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    NotifyEvent(this, DISPID_CLICK);
}

void TvkLabelWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        return;
    }
    m_skipRelease = true;
    NotifyUser(this, ControlAction::DoubleClick, FromQ(caption));
    QPointer<QWidget> alive(this);
    NotifyEvent(this, DISPID_DBLCLICK);
    if (alive) {
        NotifyCommand(this, BN_DBLCLK);
    }
}

} // namespace ui

namespace {
ui::TvkButtonWidget* Button(QWidget* widget) {
    return dynamic_cast<ui::TvkButtonWidget*>(widget);
}
ui::TvkLabelWidget* Label(QWidget* widget) {
    return dynamic_cast<ui::TvkLabelWidget*>(widget);
}
} // namespace

void CTvkBttn::SetCaption(const std::string& caption) {
    SetWindowText(caption);
}
std::string CTvkBttn::GetCaption() const {
    return GetWindowText();
}

void CTvkBttn::SetValue(long value) {
    if (auto* b = Button(m_hWnd)) {
        b->value = value;
        b->update();
    }
}
long CTvkBttn::GetValue() const {
    auto* b = Button(m_hWnd);
    return b ? b->value : 0;
}
void CTvkBttn::SetToggle(bool toggle) {
    if (auto* b = Button(m_hWnd)) {
        b->toggle = toggle;
    }
}
bool CTvkBttn::IsToggle() const {
    auto* b = Button(m_hWnd);
    return b && b->toggle;
}

void CTvkBttn::Enable(bool enabledLook) {
    if (auto* b = Button(m_hWnd)) {
        b->enabledLook = enabledLook;
        b->update();
    }
}
bool CTvkBttn::IsEnabledLook() const {
    auto* b = Button(m_hWnd);
    return b && b->enabledLook;
}

bool CTvkBttn::GetInUse() const {
    auto* b = Button(m_hWnd);
    return b && b->inUse;
}
bool CTvkBttn::GetDown() const {
    auto* b = Button(m_hWnd);
    return b && b->down;
}
void CTvkBttn::ReleaseFromPath() {
    if (auto* b = Button(m_hWnd)) {
        b->inUse = false;
        b->down = false;
        b->update();
    }
}
void CTvkBttn::SetPathTag(long tag) {
    if (auto* b = Button(m_hWnd)) {
        b->pathTag = tag;
        if (tag != 0) {
            b->inUse = true;
            b->down = true;
        }
        b->update();
    }
}
long CTvkBttn::GetPathTag() const {
    auto* b = Button(m_hWnd);
    return b ? b->pathTag : 0;
}
void CTvkBttn::SetLinkShape(short shape) {
    if (auto* b = Button(m_hWnd)) {
        b->linkShape = shape;
        b->update();
    }
}
short CTvkBttn::GetLinkShape() const {
    auto* b = Button(m_hWnd);
    return b ? b->linkShape : 0;
}

void CTvkBttn::SetTextColor(COLORREF colour) {
    if (auto* b = Button(m_hWnd)) {
        b->textColor = ui::ToQColor(colour);
        b->update();
    }
}
COLORREF CTvkBttn::GetTextColor() const {
    auto* b = Button(m_hWnd);
    return b ? ui::FromQColor(b->textColor) : 0;
}
void CTvkBttn::SetBackColor(COLORREF colour) {
    if (auto* b = Button(m_hWnd)) {
        b->backColor = ui::ToQColor(colour);
        b->update();
    }
}
COLORREF CTvkBttn::GetBackColor() const {
    auto* b = Button(m_hWnd);
    return b ? ui::FromQColor(b->backColor) : 0;
}
void CTvkBttn::SetLitColor(COLORREF colour) {
    if (auto* b = Button(m_hWnd)) {
        b->litColor = ui::ToQColor(colour);
        b->update();
    }
}
COLORREF CTvkBttn::GetLitColor() const {
    auto* b = Button(m_hWnd);
    return b ? ui::FromQColor(b->litColor) : 0;
}
void CTvkBttn::SetFlag(bool flag) {
    if (auto* b = Button(m_hWnd)) {
        b->flag = flag;
    }
}
bool CTvkBttn::GetFlag() const {
    auto* b = Button(m_hWnd);
    return b && b->flag;
}
void CTvkBttn::SetShortProperty(short value) {
    if (auto* b = Button(m_hWnd)) {
        b->shortProperty = value;
    }
}
short CTvkBttn::GetShortProperty() const {
    auto* b = Button(m_hWnd);
    return b ? b->shortProperty : 0;
}

void CTvkStatic::SetCaption(const std::string& caption) {
    SetWindowText(caption);
}
std::string CTvkStatic::GetCaption() const {
    return GetWindowText();
}
void CTvkStatic::Enable(bool enabledLook) {
    if (auto* l = Label(m_hWnd)) {
        l->enabledLook = enabledLook;
        l->update();
    }
}
bool CTvkStatic::IsEnabledLook() const {
    auto* l = Label(m_hWnd);
    return l && l->enabledLook;
}
void CTvkStatic::SetTextColor(COLORREF colour) {
    if (auto* l = Label(m_hWnd)) {
        l->textColor = ui::ToQColor(colour);
        l->update();
    }
}
COLORREF CTvkStatic::GetTextColor() const {
    auto* l = Label(m_hWnd);
    return l ? ui::FromQColor(l->textColor) : 0;
}
