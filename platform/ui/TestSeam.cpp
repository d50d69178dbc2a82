/*
 * Lets a test play the user on real dialogs by sending Qt events to controls found by id. Modal
 * runs report their start and end here: a start logs the template id, joins the stack of running
 * dialogs and takes the oldest queued answer, which a timer runs inside the dialog's own event
 * loop. A test therefore queues its answers before the call that opens the dialog, since that call
 * blocks. The action functions deliver events directly, so their handlers have run by the time
 * they return. Queue, stack, log and shot counter are globals shared by all tests in the process.
 */
#include "platform/ui/TestSeam.h"

#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Internal.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

namespace ui::test {

namespace test_seam {
std::deque<std::function<void(CDialog&)>> g_answers;
// Borrowed pointers in order of start, the innermost dialog last. ModalEnded has to remove a
// dialog before it is destroyed, or ActiveModal would hand out a dangling pointer.
std::vector<CDialog*> g_modals;
std::string g_modalLog;
std::string g_shotPrefix = "shot";
int g_shotCount = 0;

QWidget* WidgetOf(CDialog& dialog, int controlId) {
    CWnd* control = dialog.GetDlgItem(controlId);
    return control ? control->Widget() : nullptr;
}

// A window that takes mouse input: shown (by its own style), enabled, and not a maker's control
// drawn greyed.
bool TakesInput(QWidget* widget) {
    return widget && !widget->isHidden() && widget->isEnabled() && !DrawnGreyed(widget);
}

// Sends a left button event to the widget's centre; an 80 by 24 widget gets it at (40, 12). The
// held buttons describe the state after the event, so a release carries none.
void SendMouse(QWidget* widget, QEvent::Type type) {
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(local);
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

int QtKeyOf(int vk) {
    switch (vk) {
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_F1:
        return Qt::Key_F1;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_UP:
        return Qt::Key_Up;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        // Letters and digits have the same codes in both sets, so they pass unchanged; a special
        // key needs its own case above.
        return vk;
    }
}
} // namespace test_seam

// Hooks of the modal run (Dialog.cpp).
void ModalStarted(CDialog& dialog) {
    test_seam::g_modals.push_back(&dialog);
    test_seam::g_modalLog += std::to_string(dialog.TemplateId()) + " ";
    if (test_seam::g_answers.empty()) {
        return;
    }
    // The answer leaves the queue now, not when it runs, so a dialog opened from within it takes
    // the next one.
    auto answer = std::move(test_seam::g_answers.front());
    test_seam::g_answers.pop_front();
    QPointer<QWidget> window(dialog.Widget());
    CDialog* target = &dialog;
    // A zero timer waits until control is back in an event loop, so the answer does not run inside
    // this hook.
    QTimer::singleShot(0, qApp, [answer = std::move(answer), window, target] {
        // The dialog may have ended before the timer fires. The guarded pointer notices a
        // destroyed window and the search notices a finished run; both come before target is
        // dereferenced, as target alone could point to a dead object.
        if (window && std::find(test_seam::g_modals.begin(), test_seam::g_modals.end(), target) !=
                          test_seam::g_modals.end()) {
            answer(*target);
        }
    });
}

void ModalEnded(CDialog& dialog) {
    // Removes by address rather than popping the last entry, so the order in which dialogs end
    // does not matter.
    test_seam::g_modals.erase(
        std::remove(test_seam::g_modals.begin(), test_seam::g_modals.end(), &dialog),
        test_seam::g_modals.end());
}

void EnsureApp() {
    if (qApp) {
        return;
    }
    // Tests need no display.
    if (qEnvironmentVariableIsSet("SUI_TEST") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // Qt picks its platform when the application object is built, so this has to come first. A
        // platform already set in the environment is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication keeps references to argc and argv for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "sui";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    ApplyAppPalette(*app);
    InitGuiServices();
}

void PumpEvents(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents leaves deferred deletions waiting when no event loop runs around it, so
        // widgets released with deleteLater would pile up without this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

bool PumpUntil(const std::function<bool()>& done, int maxMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before any event runs, so one that already holds returns at once.
    while (!done() && timer.elapsed() < maxMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Asked once more, so a condition met by the last round of events counts even when the time is
    // up. The callback must therefore bear being called again after answering true.
    return done();
}

void OnNextModal(std::function<void(CDialog&)> answer) {
    test_seam::g_answers.push_back(std::move(answer));
}

void ClearModalAnswers() {
    test_seam::g_answers.clear();
}

int PendingModalAnswers() {
    return static_cast<int>(test_seam::g_answers.size());
}

CDialog* ActiveModal() {
    return test_seam::g_modals.empty() ? nullptr : test_seam::g_modals.back();
}

std::string TakeModalLog() {
    std::string log;
    log.swap(test_seam::g_modalLog);
    return log;
}

bool Click(CDialog& dialog, int controlId) {
    // Guarded because the press can run a handler that destroys the control; the release is then
    // skipped and the click still counts as made.
    QPointer<QWidget> widget(test_seam::WidgetOf(dialog, controlId));
    if (!test_seam::TakesInput(widget)) {
        return false;
    }
    // Check boxes and radio buttons are clicked through Qt's own call; push buttons, even
    // checkable ones, get real mouse events.
    if (auto* box = qobject_cast<QAbstractButton*>(widget.data());
        box && box->isCheckable() && !qobject_cast<QPushButton*>(box)) {
        box->click(); // the indicator may lie away from the centre of a wide cell
        return true;
    }
    test_seam::SendMouse(widget, QEvent::MouseButtonPress);
    if (widget) {
        test_seam::SendMouse(widget, QEvent::MouseButtonRelease);
    }
    return true;
}

bool DoubleClick(CDialog& dialog, int controlId) {
    QPointer<QWidget> widget(test_seam::WidgetOf(dialog, controlId));
    if (!test_seam::TakesInput(widget)) {
        return false;
    }
    // Qt delivers a double click as press, release, double click, release, so a control also sees
    // the single click that comes first. Any of these may destroy it, hence the test in each
    // round.
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (QEvent::Type type : sequence) {
        if (!widget) {
            break;
        }
        test_seam::SendMouse(widget, type);
    }
    return true;
}

bool SelectByUser(CDialog& dialog, int controlId, int index) {
    QWidget* widget = test_seam::WidgetOf(dialog, controlId);
    if (!test_seam::TakesInput(widget)) {
        return false;
    }
    if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
        if (index < 0 || index >= combo->count()) {
            return false;
        }
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it
        // is emitted here. It goes out even when the index was already current, as when a user
        // picks the same entry again.
        emit combo->activated(index);
        return true;
    }
    if (auto* list = dynamic_cast<QListWidget*>(widget)) {
        if (index < 0 || index >= list->count()) {
            return false;
        }
        list->setCurrentRow(index);
        return true;
    }
    // QTreeWidget derives from QTreeView, so it is tested before the general view below. The index
    // counts top level items.
    if (auto* tree = dynamic_cast<QTreeWidget*>(widget)) {
        if (index < 0 || index >= tree->topLevelItemCount()) {
            return false;
        }
        tree->setCurrentItem(tree->topLevelItem(index));
        return true;
    }
    if (auto* view = dynamic_cast<QTreeView*>(widget); view && view->model()) {
        // The model itself judges the range: an index it does not have comes back invalid.
        const QModelIndex row = view->model()->index(index, 0);
        if (!row.isValid()) {
            return false;
        }
        view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
        return true;
    }
    return false;
}

bool TypeText(CDialog& dialog, int controlId, const std::string& text) {
    QPointer<QWidget> widget(test_seam::WidgetOf(dialog, controlId));
    if (!test_seam::TakesInput(widget)) {
        return false;
    }
    for (const QChar ch : ToQ(text)) {
        if (!widget) {
            break;
        }
        // Qt's key codes for letters are the capitals, while the text keeps the case typed: "a" is
        // sent as key 65 with the text "a". No Shift is reported for capitals.
        const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
    }
    return true;
}

bool SetSliderByUser(CDialog& dialog, int controlId, int position) {
    // A control of another kind gives null here, which TakesInput refuses. Qt limits the position
    // to the slider's range.
    auto* slider = dynamic_cast<QSlider*>(test_seam::WidgetOf(dialog, controlId));
    if (!test_seam::TakesInput(slider)) {
        return false;
    }
    slider->setValue(position);
    return true;
}

bool MouseAt(CDialog& dialog, int controlId, ui::MouseKind kind, ui::MouseButton button,
             POINT point) {
    QWidget* control = test_seam::WidgetOf(dialog, controlId);
    if (!test_seam::TakesInput(control)) {
        return false;
    }
    QWidget* target = control;
    QPoint local(point.x, point.y);
    // A scroll area receives the mouse on its viewport, so the point is converted. With a viewport
    // that starts at (1, 1), the control's point (10, 10) becomes (9, 9).
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        target = area->viewport();
        local = target->mapFrom(control, local);
    }
    const Qt::MouseButton qtButton = button == ui::MouseButton::Left     ? Qt::LeftButton
                                     : button == ui::MouseButton::Right  ? Qt::RightButton
                                     : button == ui::MouseButton::Middle ? Qt::MiddleButton
                                                                         : Qt::NoButton;
    QEvent::Type type = QEvent::MouseMove;
    // The buttons down after the event: the given one for a press, a double click or a drag, none
    // after a release.
    Qt::MouseButtons held = qtButton;
    switch (kind) {
    case ui::MouseKind::Down:
        type = QEvent::MouseButtonPress;
        break;
    case ui::MouseKind::Up:
        type = QEvent::MouseButtonRelease;
        held = Qt::NoButton;
        break;
    case ui::MouseKind::DoubleClick:
        type = QEvent::MouseButtonDblClick;
        break;
    case ui::MouseKind::Move:
        break;
    }
    // A move is caused by no button, so the given one appears just among those held.
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : qtButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

void PressKey(CDialog& dialog, int virtualKey, int controlId) {
    // Unlike the mouse actions, this does not ask TakesInput; a missing target is ignored without
    // notice. Just the press is sent, with no release.
    QWidget* target = controlId == -1 ? dialog.Widget() : test_seam::WidgetOf(dialog, controlId);
    if (!target) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, test_seam::QtKeyOf(virtualKey), Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

bool FocusControl(CDialog& dialog, int controlId) {
    QWidget* widget = test_seam::WidgetOf(dialog, controlId);
    if (!widget) {
        return false;
    }
    QWidget* window = widget->window();
    // Qt gives a widget the keyboard focus only in the active window, so activation comes before
    // setFocus. Events are then run to let both take effect, and the answer is the focus actually
    // reached.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    widget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    return widget->hasFocus();
}

bool TakesClicks(const QWidget* control) {
    // isVisible also needs the parents to be shown, which is stricter than the isHidden test in
    // TakesInput.
    if (control == nullptr || !control->isVisible() || !control->isEnabled()) {
        return false;
    }
    // A click-through parent hides its children from the mouse too, so the walk climbs up to and
    // including the window itself.
    for (const QWidget* w = control; w != nullptr;
         w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return false;
        }
    }
    // Statics and the labels below are decided here for good; a mouse hook on one of them does not
    // change the answer.
    if (auto* label = dynamic_cast<const StaticWidget*>(control)) {
        return label->Notifies();
    }
    if (dynamic_cast<const TvkLabelWidget*>(control) != nullptr) {
        const DialogWidget* dialog = DialogOf(control);
        const QVariant id = control->property(kCtrlIdProperty);
        // A label without a dialog, an owner or a control id has nobody to receive its click.
        return dialog != nullptr && dialog->Owner() != nullptr && id.isValid() &&
               dialog->Owner()->HandlesControl(id.toInt());
    }
    if (const InputHook* hook = InputHook::Of(control); hook != nullptr && hook->mouse) {
        return true;
    }
    return qobject_cast<const QAbstractButton*>(control) != nullptr ||
           qobject_cast<const QComboBox*>(control) != nullptr ||
           qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QAbstractItemView*>(control) != nullptr ||
           qobject_cast<const QAbstractSlider*>(control) != nullptr ||
           dynamic_cast<const TvkButtonWidget*>(control) != nullptr ||
           dynamic_cast<const OwnerDrawWidget*>(control) != nullptr;
}

POINT CenterOf(CDialog& dialog, int controlId) {
    QWidget* widget = test_seam::WidgetOf(dialog, controlId);
    if (!widget) {
        return {};
    }
    const QPoint p = widget->mapToGlobal(QPoint(widget->width() / 2, widget->height() / 2));
    return POINT{p.x(), p.y()};
}

std::string ShotsDir() {
    const char* dir = std::getenv("SUI_SHOTS");
    return dir ? std::string(dir) : std::string();
}

void SetShotPrefix(const std::string& prefix) {
    test_seam::g_shotPrefix = prefix;
    // Numbering restarts with each prefix, so shots of one test keep their names whatever ran
    // before it.
    test_seam::g_shotCount = 0;
}

void SaveShot(QWidget* widget, const std::string& name) {
    const std::string dir = ShotsDir();
    if (dir.empty() || !widget) {
        return;
    }
    QDir().mkpath(QString::fromStdString(dir));
    const QString path = QString::fromStdString(dir) + "/" + ToQ(name) + ".png";
    // grab renders the widget into a pixmap, so it works without a display.
    widget->grab().save(path, "PNG");
}

void ShootDialog(QWidget* widget, int templateId) {
    if (ShotsDir().empty()) {
        return;
    }
    // With the prefix "login", the first shot of template 130 is saved as "login-130-1.png". The
    // running number keeps repeated shots of one dialog apart.
    SaveShot(widget, test_seam::g_shotPrefix + "-" + std::to_string(templateId) + "-" +
                         std::to_string(++test_seam::g_shotCount));
}

} // namespace ui::test
