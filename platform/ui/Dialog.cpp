#include "platform/ui/Dialog.h"

#include "platform/ui/Color.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Font.h"
#include "platform/ui/Internal.h"
#include "platform/ui/TestSeam.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <limits>

namespace ui::test {
// The modal seam's hooks (TestSeam.cpp).
void ModalStarted(CDialog& dialog);
void ModalEnded(CDialog& dialog);
} // namespace ui::test

CDialog::CDialog(const ui::DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(dialogTemplate), m_parent(parent) {}

CDialog::~CDialog() {
    if (auto* widget = static_cast<ui::DialogWidget*>(m_hWnd)) {
        widget->Detach();
        m_hWnd = nullptr;
        if (ui::DispatchScope::Active()) {
            widget->hide();
            widget->deleteLater();
        } else {
            delete widget;
        }
    }
}

void CDialog::Build(CWnd* parent) {
    ui::test::EnsureApp();
    if (parent) {
        m_parent = parent;
    }
    QWidget* parentWidget = m_parent ? m_parent->Widget() : nullptr;
    Qt::WindowFlags flags;
    switch (m_template.kind) {
    case ui::DlgKind::Popup:
        flags = Qt::Dialog | Qt::FramelessWindowHint;
        break;
    case ui::DlgKind::Caption:
        flags = Qt::Dialog;
        break;
    case ui::DlgKind::Child:
        flags = parentWidget ? Qt::Widget : Qt::Window | Qt::FramelessWindowHint;
        break;
    }
    if (m_template.style & ui::dlgstyle::kTopmost) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    auto* widget = new ui::DialogWidget(this, parentWidget, flags);
    widget->setProperty(ui::kDialogIdProperty, m_template.id);
    widget->setWindowTitle(QString::fromUtf8(m_template.caption ? m_template.caption : ""));
    widget->setFont(ui::StandardFont());
    widget->setFocusPolicy(Qt::StrongFocus);
    const int width = ui::DluToPixelsX(m_template.cx);
    const int height = ui::DluToPixelsY(m_template.cy);
    widget->resize(width, height);
    m_hWnd = widget;

    // Controls without a rectangle go on a grid, in template order.
    const int columns = std::max(1, m_template.gridColumns);
    const int margin = 8;
    const int cellWidth = std::max(20, (width - margin * (columns + 1)) / columns);
    const int rowHeight = 28;
    int cell = 0;
    int y = margin;
    int radioGroup = 0;
    bool afterRadio = false;
    for (const ui::ControlTemplate& control : m_template.controls) {
        QWidget* child = ui::CreateControlWidget(control, widget);
        child->installEventFilter(widget); // the dialog's key filter sees keys first
        if (control.kind == ui::Ctl::Radio) {
            if (!afterRadio || (control.style & ui::style::kGroup)) {
                ++radioGroup;
            }
            child->setProperty(ui::kRadioGroupProperty, radioGroup);
        }
        afterRadio = control.kind == ui::Ctl::Radio;
        if (control.rect.Empty()) {
            const bool wide = control.kind == ui::Ctl::ListView ||
                              control.kind == ui::Ctl::TreeView || control.kind == ui::Ctl::ListBox;
            if (wide && cell % columns != 0) {
                cell += columns - cell % columns;
            }
            const int column = cell % columns;
            const int row = cell / columns;
            y = margin + row * (rowHeight + 4);
            const int x = margin + column * (cellWidth + margin);
            if (wide) {
                child->setGeometry(x, y, width - 2 * margin, rowHeight * 4);
                cell += columns * 4;
            } else {
                child->setGeometry(x, y, cellWidth, rowHeight);
                ++cell;
            }
        } else {
            child->setGeometry(ui::DluToPixelsX(control.rect.x), ui::DluToPixelsY(control.rect.y),
                               ui::DluToPixelsX(control.rect.cx),
                               ui::DluToPixelsY(control.rect.cy));
        }
        if (control.id == -1) {
            continue; // lines and frames have no handle
        }
        auto it = m_controls.find(control.id);
        if (it != m_controls.end()) {
            it->second->m_hWnd = child; // a handle bound before (a second modal run)
        } else {
            m_controls.emplace(control.id, ui::CreateHandle(control.kind, child));
        }
    }
}

BOOL CDialog::Create(CWnd* parent) {
    if (m_hWnd) {
        return FALSE;
    }
    Build(parent);
    ui::DispatchScope scope;
    OnInitDialog();
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    if (m_modalRunning) {
        return -1;
    }
    if (!m_hWnd) {
        Build(nullptr);
    }
    m_ended = false;
    m_result = IDCANCEL;
    m_modalRunning = true;
    {
        ui::DispatchScope scope;
        OnInitDialog();
    }
    QWidget* widget = m_hWnd;
    if (!m_ended && widget) {
        CenterWindow();
        widget->setWindowModality(Qt::ApplicationModal);
        widget->show();
        widget->activateWindow();
        QEventLoop loop;
        m_loop = &loop;
        ui::test::ModalStarted(*this);
        if (!m_ended) {
            loop.exec(QEventLoop::DialogExec);
        }
        m_loop = nullptr;
        ui::test::ModalEnded(*this);
    }
    m_modalRunning = false;
    if (m_hWnd) {
        m_hWnd->hide();
    }
    DestroyWindow();
    return m_result;
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (m_loop) {
        static_cast<QEventLoop*>(m_loop)->quit();
    } else if (!m_modalRunning && m_hWnd) {
        m_hWnd->hide();
    }
}

void CDialog::DestroyWindow() {
    auto* widget = static_cast<ui::DialogWidget*>(m_hWnd);
    if (!widget) {
        return;
    }
    {
        ui::DispatchScope scope;
        OnDestroy();
    }
    widget->Detach();
    m_hWnd = nullptr;
    for (int id : m_created) {
        m_controls.erase(id);
    }
    m_created.clear();
    for (auto& [id, handle] : m_controls) {
        handle->m_hWnd = nullptr;
    }
    for (CWnd* bound : m_bound) {
        bound->m_hWnd = nullptr;
    }
    if (ui::DispatchScope::Active()) {
        widget->hide();
        widget->deleteLater();
    } else {
        delete widget;
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

bool CDialog::BeginBodyDrag() {
    return (Template().style & ui::dlgstyle::kDragByBody) != 0;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_hWnd) {
        return FALSE;
    }
    CDataExchange exchange(this, saveAndValidate);
    ui::DispatchScope scope; // a message box of a failed exchange runs events
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CDialog::BindControl(int id, CWnd& control) {
    CWnd* item = GetDlgItem(id);
    QWidget* window = item ? item->Widget() : nullptr;
    if (!window || control.m_hWnd == window) {
        return;
    }
    control.m_hWnd = window;
    if (std::find(m_bound.begin(), m_bound.end(), &control) == m_bound.end()) {
        m_bound.push_back(&control);
    }
    control.PreSubclassWindow();
}

CWnd* CDialog::GetDlgItem(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}

void CDialog::ReplaceHandle(int id, std::unique_ptr<CWnd> handle) {
    m_controls[id] = std::move(handle);
}

bool CDialog::CreateControl(const ui::ControlTemplate& control, const RECT& rect) {
    if (!m_hWnd || control.id == -1 || m_controls.count(control.id) != 0) {
        return false;
    }
    QWidget* child = ui::CreateControlWidget(control, m_hWnd);
    child->installEventFilter(m_hWnd);
    child->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_controls.emplace(control.id, ui::CreateHandle(control.kind, child));
    m_created.push_back(control.id);
    child->setVisible(!control.hidden);
    return true;
}

bool CDialog::DestroyControl(int id) {
    const auto created = std::find(m_created.begin(), m_created.end(), id);
    if (created == m_created.end()) {
        return false;
    }
    m_created.erase(created);
    const auto it = m_controls.find(id);
    if (it != m_controls.end()) {
        std::unique_ptr<CWnd> handle = std::move(it->second);
        m_controls.erase(it);
        QWidget* widget = handle->Widget();
        if (ui::DispatchScope::Active()) {
            // The control may be the sender of the event being handled.
            widget->hide();
            widget->deleteLater();
        } else {
            delete widget;
        }
    }
    return true;
}

void CDialog::SetDlgItemText(int id, const std::string& text) {
    if (CWnd* item = GetDlgItem(id)) {
        item->SetWindowText(text);
    }
}

std::string CDialog::GetDlgItemText(int id) const {
    CWnd* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

void CDialog::MapCommand(int id, int code, Handler handler) {
    m_commands[{id, code}] = std::move(handler);
}

void CDialog::MapEvent(int id, int dispid, Handler handler) {
    m_events[{id, dispid}] = std::move(handler);
}

void CDialog::MapMessage(UINT message, MessageHandler handler) {
    m_messages[message] = std::move(handler);
}

bool CDialog::HandlesControl(int id) const {
    const auto names = [id](const auto& map) {
        auto it = map.lower_bound({id, std::numeric_limits<int>::min()});
        return it != map.end() && it->first.first == id;
    };
    return names(m_commands) || names(m_events);
}

UINT CDialog::SetTimer(UINT id, UINT elapseMs) {
    auto* widget = static_cast<ui::DialogWidget*>(m_hWnd);
    return widget ? widget->StartTimer(id, elapseMs) : 0;
}

BOOL CDialog::KillTimer(UINT id) {
    auto* widget = static_cast<ui::DialogWidget*>(m_hWnd);
    return widget && widget->StopTimer(id) ? TRUE : FALSE;
}

void CDialog::SetHelpTable(std::span<const ui::HelpRow> rows, DWORD defaultId, DWORD altDefaultId,
                           ui::HelpLookup lookup) {
    m_helpRows.assign(rows.begin(), rows.end());
    m_helpDefault = defaultId;
    m_helpAltDefault = altDefaultId;
    m_helpLookup = lookup;
}

DWORD CDialog::FindHelpId(POINT cursor) const {
    LONG shift = 0;
    if (m_helpLookup.halfShift != 0) {
        RECT self;
        GetWindowRect(&self);
        if (cursor.y < self.top) {
            shift = -m_helpLookup.halfShift;
        } else if (cursor.y > self.bottom) {
            shift = m_helpLookup.halfShift;
        }
    }
    for (const ui::HelpRow& row : m_helpRows) {
        CWnd* control = GetDlgItem(row.controlId);
        if (!control || !control->Widget()) {
            continue;
        }
        if (m_helpLookup.visibleOnly && !control->HasVisibleStyle()) {
            continue;
        }
        RECT r;
        control->GetWindowRect(&r);
        r.top += shift;
        r.bottom += shift;
        const bool inside =
            m_helpLookup.inclusiveEdges ? PtInRectInclusive(r, cursor) : PtInRect(r, cursor);
        if (inside) {
            return m_helpLookup.altWording ? row.altHelpId : row.helpId;
        }
    }
    return m_helpLookup.altWording ? m_helpAltDefault : m_helpDefault;
}

void CDialog::OnHelp(POINT cursor) {
    if (m_helpRows.empty() && m_helpDefault == 0 && m_helpAltDefault == 0) {
        return;
    }
    ui::ShowContextHelp(FindHelpId(cursor));
}

void CDialog::CenterWindow() {
    QWidget* widget = m_hWnd;
    if (!widget || !widget->isWindow()) {
        return;
    }
    QRect area;
    if (m_parent && m_parent->Widget()) {
        QWidget* parent = m_parent->Widget();
        area = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        widget->move(area.center() - QPoint(widget->width() / 2, widget->height() / 2));
    }
}

void CDialog::SendCommand(int id, int code) {
    OnCommand(id, code);
}

void CDialog::SendEvent(int id, int dispid) {
    OnEvent(id, dispid);
}

bool CDialog::OnCommand(int id, int code) {
    auto it = m_commands.find({id, code});
    if (it == m_commands.end()) {
        return false;
    }
    Handler handler = it->second; // the handler may replace the map or delete the dialog
    handler();
    return true;
}

bool CDialog::OnEvent(int id, int dispid) {
    auto it = m_events.find({id, dispid});
    if (it == m_events.end()) {
        return false;
    }
    Handler handler = it->second;
    handler();
    return true;
}

LRESULT CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = m_messages.find(message);
    if (it == m_messages.end()) {
        return 0;
    }
    MessageHandler handler = it->second;
    return handler(wParam, lParam);
}

void CDialog::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    (void)other;
    OnCommand(controlId, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

void CDialog::OnEraseBkgnd(QPainter& painter) {
    if (m_hWnd) {
        painter.fillRect(m_hWnd->rect(), ui::ToQColor(ui::kPageColor));
    }
}
