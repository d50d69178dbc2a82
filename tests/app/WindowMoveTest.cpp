// The main window dragged by a press on its background (with -MOVE or in remote use), brought
// back within reach first when it has gone off the work area.

#include "src/app/MainWindow.h"

#include "tests/app/MainWindowTestSupport.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace window_move_test {

class WindowMoveTest : public app_test::MainWindowFixture {
protected:
    // A point of the window's own background (no control under it), in its coordinates.
    static QPoint Background(QWidget& window) {
        for (int y = window.height() - 2; y > 0; y -= 3) {
            for (int x = 2; x < window.width(); x += 3) {
                if (window.childAt(x, y) == nullptr) {
                    return {x, y};
                }
            }
        }
        return {-1, -1};
    }
    // Presses on the background, moves the mouse by `by` and lets go; answers the window's
    // position after the press and after the move.
    static std::pair<QPoint, QPoint> Drag(QWidget& window, QPoint by) {
        const QPoint at = Background(window);
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        const QPoint pressed = window.pos();
        QMouseEvent move(QEvent::MouseMove, QPointF(at + by), QPointF(window.mapToGlobal(at + by)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&window, &move);
        const QPoint moved = window.pos();
        QTest::mouseRelease(&window, Qt::LeftButton, {}, at + by);
        return {pressed, moved};
    }
};

// The demo is used as a remote unit is: its window moves without -MOVE.
TEST_F(WindowMoveTest, TheWindowFollowsThePressAndComesBackWithinReach) {
    Run("", [&](CTravik200Dlg& window) {
        QWidget& widget = *window.Widget();
        ASSERT_NE(Background(widget).x(), -1);
        const QPoint start = widget.pos();
        const auto [pressed, moved] = Drag(widget, {30, 20});
        EXPECT_EQ(pressed, start);
        EXPECT_EQ(moved, start + QPoint(30, 20));

        // Dragged almost off the work area's left: the next press brings 50 pixels back.
        const QRect area = widget.screen()->availableGeometry();
        widget.move(area.left() - widget.frameGeometry().width() + 10, start.y());
        const QPoint at = Background(widget);
        QTest::mousePress(&widget, Qt::LeftButton, {}, at);
        EXPECT_EQ(widget.frameGeometry().right(), area.left() + 49) << "50 pixels show";
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, at);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace window_move_test
