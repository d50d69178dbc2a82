// The main window dragged by its body.

#include "src/app/MainWindow.h"
#include "src/app/Travik200App.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace main_window_move {

// How much of the window stays on the work area, in pixels.
constexpr int kReachable = 50;

} // namespace main_window_move

bool CTravik200Dlg::BeginBodyDrag() {
    const CTravik200App& app = App();
    if ((app.m_bMove == 0 && app.Remote() == 0) || app.ModuleType() == 1) {
        return false;
    }
    QWidget* widget = Widget();
    QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr) {
        return true;
    }
    using main_window_move::kReachable;
    const QRect area = screen->availableGeometry();
    const QRect frame = widget->frameGeometry();
    const bool reachable = frame.bottom() <= area.bottom() &&
                           frame.right() >= area.left() + kReachable &&
                           frame.left() <= area.right() - kReachable;
    if (!reachable) {
        // Back so that 50 pixels show and the bottom is inside the work area.
        const int left = std::clamp(frame.left(), area.left() + kReachable - frame.width(),
                                    area.right() - kReachable);
        const int top = std::min(frame.top(), area.bottom() - frame.height() + 1);
        widget->move(left, top);
    }
    return true;
}
