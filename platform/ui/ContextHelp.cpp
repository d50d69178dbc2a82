#include "platform/ui/ContextHelp.h"

#include "platform/ui/Internal.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace context_help {
HelpViewer g_viewer;
std::string g_folder;

// The operator asked for help and none can be shown: say so rather than do nothing. The help
// viewer is a feature of the instrument, not of this host: the message says so and names no
// file, which would mean nothing to the operator.
void TellNoHelp() {
    AfxMessageBox("Help is not available on this host.", MB_OK | MB_ICONINFORMATION);
}
// Watches every input of the window's thread while the mode runs: the application's filter sees
// a click before any window or control does.
class Mode final : public QObject {
public:
    explicit Mode(QWidget* window) : m_window(window), m_cursor(PutOnCursor(CursorShape::Help)) {
        qApp->installEventFilter(this);
    }
    ~Mode() override { Stop(); }

    // The mode ends at once, not when its object goes: the help it asks for may open a box
    // whose own loop runs before the object is deleted, and a mode still watching would take
    // that box's clicks and Escape for its own.
    void Stop() {
        if (m_stopped) {
            return;
        }
        m_stopped = true;
        qApp->removeEventFilter(this);
        TakeOffCursor(m_cursor);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_stopped) {
            return false;
        }
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                End();
                return true;
            }
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The window system's press reaches the widget under the pointer next.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget == nullptr) {
                return false;
            }
            auto* mouse = static_cast<QMouseEvent*>(e);
            const bool inside = m_window &&
                                (widget == m_window || m_window->isAncestorOf(widget)) &&
                                mouse->button() == Qt::LeftButton;
            if (inside) {
                Pick(widget, mouse->globalPosition().toPoint());
            }
            m_swallowRelease = true;
            m_pressedIn = widget->window();
            End();
            return true;
        }
        default:
            return false;
        }
    }

    bool m_swallowRelease = false;
    QPointer<QWidget> m_pressedIn;

private:
    // The help is posted: it may show a box, which runs after the click is done with.
    void Pick(QWidget* widget, QPoint at) {
        QPointer<DialogWidget> dialog(DialogOf(widget));
        const POINT point{at.x(), at.y()};
        PostToGui([dialog, point] {
            if (dialog && dialog->Owner() != nullptr) {
                DialogWidget::HelpAt(*dialog->Owner(), point);
            }
        });
    }
    void End();

    QPointer<QWidget> m_window;
    // Only this cursor goes with the mode: a wait's cursor put on or taken off meanwhile is the
    // wait's own.
    CursorToken m_cursor;
    bool m_stopped = false;
};

Mode* g_mode = nullptr;

// The release of the click that ended the mode is no click either. Only that release, in the
// window that had the press: the toolkit drops it when a box the help opened blocks that window
// by then, and a later click (the box's OK) must not lose its own release in its stead.
class ReleaseSwallow final : public QObject {
public:
    explicit ReleaseSwallow(QWidget* pressedIn) : m_pressedIn(pressedIn) {
        qApp->installEventFilter(this);
    }
    ~ReleaseSwallow() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_done) {
            return false;
        }
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            Done(); // a new click: the old one's release went elsewhere or was dropped
            return false;
        }
        if (e->type() != QEvent::MouseButtonRelease || !InPressedWindow(watched)) {
            return false;
        }
        // The first to see it is the window the window system gave it to: it goes no further.
        Done();
        return true;
    }

private:
    bool InPressedWindow(QObject* watched) const {
        if (!m_pressedIn) {
            return false;
        }
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            return window == m_pressedIn->windowHandle();
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && widget->window() == m_pressedIn.data();
    }
    void Done() {
        m_done = true;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_pressedIn;
    bool m_done = false;
};

void Mode::End() {
    if (g_mode != this) {
        return;
    }
    g_mode = nullptr;
    Stop();
    if (m_swallowRelease) {
        new ReleaseSwallow(m_pressedIn);
    }
    deleteLater();
}

} // namespace context_help

void BeginContextHelpMode(CWnd& window) {
    QWidget* widget = window.Widget();
    if (context_help::g_mode != nullptr || widget == nullptr) {
        return;
    }
    context_help::g_mode = new context_help::Mode(widget);
}

bool InContextHelpMode() {
    return context_help::g_mode != nullptr;
}

void ShowContextHelp(DWORD contextId) {
    if (context_help::g_viewer) {
        context_help::g_viewer(contextId);
        return;
    }
    if (context_help::g_folder.empty()) {
        context_help::TellNoHelp();
        return;
    }
    const QString page =
        QString::fromStdString(context_help::g_folder) + "/" + QString::number(contextId) + ".htm";
    if (!QFileInfo::exists(page)) {
        context_help::TellNoHelp();
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        context_help::TellNoHelp();
    }
}

void SetHelpViewer(HelpViewer viewer) {
    context_help::g_viewer = std::move(viewer);
}

void SetHelpFolder(const std::string& folder) {
    context_help::g_folder = folder;
}

} // namespace ui
