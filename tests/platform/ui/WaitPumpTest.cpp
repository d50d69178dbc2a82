// The GUI thread's waits draw its windows and hold the rest: a dialog repaints while the thread
// waits on an event, and its timer, a message posted to it, work posted to the GUI thread and a
// click on it come after the wait, each once and in the order they came.

#include "platform/ui/WaitPump.h"

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/base/Sync.h"
#include "platform/ui/ContextHelp.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "tests/platform/ui/UiTest.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace wait_pump_test {

constexpr ui::DialogTemplate kTemplate{4711, 120, 60, {}, ui::DlgKind::Popup, 0, "Waiting"};
constexpr UINT kMessage = WM_APP + 5;

class LoggingDialog : public CDialog {
public:
    explicit LoggingDialog(std::vector<std::string>& log) : CDialog(kTemplate), m_log(log) {
        MapMessage(kMessage, [this](WPARAM, LPARAM) {
            m_log.push_back("message");
            return 0;
        });
    }
    ~LoggingDialog() override { DestroyWindow(); }

protected:
    void OnTimer(UINT id) override { m_log.push_back("timer " + std::to_string(id)); }

private:
    std::vector<std::string>& m_log;
};

// Counts the paints of a widget and notes its mouse presses.
class Watch : public QObject {
public:
    Watch(std::vector<std::string>& log) : m_log(log) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
        } else if (e->type() == QEvent::MouseButtonPress) {
            m_log.push_back("press");
        }
        return false;
    }
    int paints = 0;

private:
    std::vector<std::string>& m_log;
};

// Steps of the installed hook seen, and what the test does at each pump.
platform::WaitPumpHook g_installed = nullptr;
std::vector<platform::WaitPumpStep> g_steps;
std::function<void(int)> g_onPump;
int g_depth = 0;
int g_deepest = 0;

void TestHook(platform::WaitPumpStep step) {
    ++g_depth;
    g_deepest = std::max(g_deepest, g_depth);
    g_steps.push_back(step);
    g_installed(step);
    if (step == platform::WaitPumpStep::Pump && g_onPump) {
        int pumps = 0;
        for (platform::WaitPumpStep seen : g_steps) {
            pumps += seen == platform::WaitPumpStep::Pump ? 1 : 0;
        }
        g_onPump(pumps);
    }
    --g_depth;
}

class WaitPumpTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::InstallWaitPump();
        g_installed = platform::GetWaitPumpHook();
        ASSERT_NE(g_installed, nullptr);
        platform::SetWaitPumpHook(&TestHook);
        platform::MarkInteractiveThread();
        g_steps.clear();
        g_onPump = nullptr;
        g_depth = g_deepest = 0;
    }
    void TearDown() override {
        platform::ClearInteractiveThread();
        platform::SetWaitPumpHook(g_installed);
        g_onPump = nullptr;
        UiTest::TearDown();
    }
};

TEST_F(WaitPumpTest, TheWindowRepaintsDuringAWaitAndWhatCameMeanwhileFollowsItInOrder) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(clock);
    std::vector<std::string> log;
    LoggingDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    QWidget* widget = dialog.Widget();
    ASSERT_NE(widget, nullptr);
    Watch watch(log);
    widget->installEventFilter(&watch);
    ui::test::PumpEvents(20);
    QWindow* window = widget->windowHandle();
    ASSERT_NE(window, nullptr);

    platform::Event done(true, false);
    int paintsAsked = -1;
    int paintsSeen = -1;
    bool waitCursor = false;
    const QCursor* cursorBefore = QGuiApplication::overrideCursor();
    g_onPump = [&](int pump) {
        if (pump == 1) {
            // A timer that comes due and fires again and again while held, a message posted
            // to the dialog, posted work, a click and more work.
            dialog.SetTimer(5, 10);
            clock->Advance(10);
            ui::PostToGui([&] { log.push_back("work 1"); });
            dialog.PostMessage(kMessage);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            ui::PostToGui([&] { log.push_back("work 2"); });
            // As the window system asks once a window over this one went away.
            widget->update();
            paintsAsked = watch.paints;
        } else if (pump == 6) {
            paintsSeen = watch.paints;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waitCursor = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
            done.Set();
        }
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_TRUE(log.empty()) << "nothing ran inside the wait: " << log.front();
    EXPECT_GT(paintsSeen, paintsAsked) << "the dialog was painted during the wait";
    EXPECT_TRUE(waitCursor) << "the wait cursor showed during the wait";
    ASSERT_GE(g_steps.size(), 3u);
    EXPECT_EQ(g_steps.front(), platform::WaitPumpStep::Begin);
    EXPECT_EQ(g_steps.back(), platform::WaitPumpStep::End);
    EXPECT_EQ(g_deepest, 1) << "the hook is never entered from inside itself";

    ASSERT_TRUE(ui::test::PumpUntil([&] { return log.size() >= 5; }, 5000));
    ui::test::PumpEvents(20);
    // The click was delivered at once when made; the posted items came in the order posted, and
    // the timer that fired many times while held ticks once.
    EXPECT_EQ(log, (std::vector<std::string>{"press", "work 1", "message", "work 2", "timer 5"}));
    EXPECT_EQ(ui::HeldEventCount(), 0u);
    EXPECT_EQ(QGuiApplication::overrideCursor(), cursorBefore) << "the cursor went with it";
}

TEST_F(WaitPumpTest, AWaitThatEndsWithinItsFirstSliceOrOnAnotherThreadCallsNothing) {
    platform::Event set(true, true);
    EXPECT_EQ(set.Wait(1000), platform::WaitResult::Signaled);
    platform::Event never(true, false);
    std::thread worker([&] { EXPECT_EQ(never.Wait(150), platform::WaitResult::Timeout); });
    worker.join();
    EXPECT_TRUE(g_steps.empty());
}

TEST_F(WaitPumpTest, AWaitInsideTheHookAndASleepArePlainOrPumped) {
    platform::Event inner(true, false);
    g_onPump = [&](int) { EXPECT_EQ(inner.Wait(100), platform::WaitResult::Timeout); };
    platform::SleepMs(200);
    g_onPump = nullptr;
    EXPECT_EQ(g_deepest, 1) << "a wait made by the hook does not call it again";
    ASSERT_GE(g_steps.size(), 3u) << "the sleep drew the window";
    EXPECT_EQ(g_steps.front(), platform::WaitPumpStep::Begin);
    EXPECT_EQ(g_steps.back(), platform::WaitPumpStep::End);
}

TEST_F(WaitPumpTest, ADialogMarkedForItKeepsItsTimersDuringAWait) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(clock);
    std::vector<std::string> log;
    LoggingDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    ui::KeepTimersDuringWaits(dialog);
    dialog.ShowWindow(SW_SHOW);
    dialog.SetTimer(9, 250);
    platform::Event done(true, false);
    g_onPump = [&](int pump) {
        clock->Advance(250);
        if (log.size() >= 2 || pump > 200) {
            done.Set();
        }
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    ASSERT_GE(log.size(), 2u) << "the progress timer ticked during the wait";
    EXPECT_EQ(log[0], "timer 9");
}

} // namespace wait_pump_test

namespace wait_pump_test {

// A thread that holds a lock draws nothing in its waits: an event wait, a wait for several events
// and a sleep made with a critical section held call no hook; once it is let go they draw again.
TEST_F(WaitPumpTest, AWaitOfAThreadThatHoldsALockDrawsNothing) {
    platform::CriticalSection section;
    {
        platform::CriticalSectionLock held(section);
        platform::Event never(true, false);
        EXPECT_EQ(never.Wait(200), platform::WaitResult::Timeout);
        EXPECT_EQ(platform::WaitForAny({&never}, 200), platform::kWaitTimeout);
        platform::SleepMs(200);
    }
    EXPECT_TRUE(g_steps.empty()) << "a thread that holds a lock drew its window";
    platform::SleepMs(200);
    EXPECT_FALSE(g_steps.empty()) << "with the lock let go the window is drawn again";
}

constexpr int kEditA = 10;
constexpr int kEditB = 20;
constexpr ui::ControlTemplate kEditOfA[] = {{kEditA, ui::Ctl::Edit, "a"}};
constexpr ui::ControlTemplate kEditOfB[] = {{kEditB, ui::Ctl::Edit, "b"}};
constexpr ui::DialogTemplate kTemplateA{4712, 120, 60, kEditOfA, ui::DlgKind::Popup, 0, "A"};
constexpr ui::DialogTemplate kTemplateB{4713, 120, 60, kEditOfB, ui::DlgKind::Popup, 0, "B"};

// Notes the focus handlers of its edit as the program's dialogs have them (EN_SETFOCUS and
// EN_KILLFOCUS), and whether the window's thread was waiting then.
class FocusDialog : public CDialog {
public:
    FocusDialog(const ui::DialogTemplate& t, int edit, std::vector<std::string>& log,
                const bool& waiting)
        : CDialog(t), m_log(log), m_waiting(waiting) {
        const std::string name = edit == kEditA ? "A" : "B";
        MapCommand(edit, EN_SETFOCUS, [this, name] { Note(name + " set"); });
        MapCommand(edit, EN_KILLFOCUS, [this, name] { Note(name + " kill"); });
    }
    ~FocusDialog() override { DestroyWindow(); }
    bool ranInWait = false;

private:
    void Note(const std::string& what) {
        m_log.push_back(what);
        ranInWait = ranInWait || m_waiting;
    }
    std::vector<std::string>& m_log;
    const bool& m_waiting;
};

// Another window is activated while the window's thread waits: the focus moves, but the focus
// handlers of both dialogs run after the wait, each once and in the order the changes came.
TEST_F(WaitPumpTest, AFocusChangeDuringAWaitRunsItsHandlersOnceAfterIt) {
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(clock);
    std::vector<std::string> log;
    bool waiting = false;
    FocusDialog a(kTemplateA, kEditA, log, waiting);
    FocusDialog b(kTemplateB, kEditB, log, waiting);
    ASSERT_TRUE(a.Create());
    ASSERT_TRUE(b.Create());
    a.ShowWindow(SW_SHOW);
    b.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    ASSERT_TRUE(ui::test::FocusControl(b, kEditB));
    ASSERT_TRUE(ui::test::FocusControl(a, kEditA));
    ui::test::PumpEvents(20);
    log.clear();
    QWindow* windowB = b.Widget()->windowHandle();
    ASSERT_NE(windowB, nullptr);
    platform::Event done(true, false);
    bool moved = false;
    g_onPump = [&](int pump) {
        if (pump == 1) {
            waiting = true;
            // The window system activates the other window.
            windowB->requestActivate();
        } else if (pump == 8) {
            moved = QApplication::focusWidget() == b.GetDlgItem(kEditB)->Widget();
            done.Set();
        }
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    waiting = false;
    g_onPump = nullptr;
    EXPECT_TRUE(moved) << "the focus moved to the other window during the wait";
    EXPECT_TRUE(log.empty()) << "a focus handler ran inside the wait: " << log.front();
    ASSERT_TRUE(ui::test::PumpUntil([&] { return log.size() >= 2; }, 5000));
    ui::test::PumpEvents(20);
    EXPECT_EQ(log, (std::vector<std::string>{"A kill", "B set"}));
    EXPECT_FALSE(a.ranInWait);
    EXPECT_FALSE(b.ranInWait);
    EXPECT_EQ(ui::HeldEventCount(), 0u);
}

constexpr ui::ControlTemplate kEditsOfC[] = {{kEditA, ui::Ctl::Edit, "a"},
                                             {kEditB, ui::Ctl::Edit, "b"}};
constexpr ui::DialogTemplate kTemplateC{4715, 160, 80, kEditsOfC, ui::DlgKind::Popup, 0, "C"};

// Two edits in one dialog whose focus and change handlers note what they see.
class TwoEditsDialog : public CDialog {
public:
    explicit TwoEditsDialog(std::vector<std::string>& log) : CDialog(kTemplateC), m_log(log) {
        for (const int edit : {kEditA, kEditB}) {
            const std::string name = edit == kEditA ? "A" : "B";
            MapCommand(edit, EN_SETFOCUS, [this, name] { m_log.push_back(name + " set"); });
            MapCommand(edit, EN_KILLFOCUS, [this, name] { m_log.push_back(name + " kill"); });
            MapCommand(edit, EN_CHANGE, [this, name] { m_log.push_back(name + " change"); });
        }
    }
    ~TwoEditsDialog() override { DestroyWindow(); }

private:
    std::vector<std::string>& m_log;
};

// During a wait the operator clicks the other edit and types into it: both are held. Once the
// wait is over, the click moves the focus and its handlers run before the typed key reaches the
// edit, as they would have without the wait: the edit's focus handler never comes after what
// was typed into it.
TEST_F(WaitPumpTest, AClickAndATypedKeyHeldByAWaitRunTheFocusHandlersBeforeTheKey) {
    std::vector<std::string> log;
    TwoEditsDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    ASSERT_TRUE(ui::test::FocusControl(dialog, kEditA));
    ui::test::PumpEvents(20);
    log.clear();
    QWidget* top = dialog.Widget();
    QWidget* editB = dialog.GetDlgItem(kEditB)->Widget();
    ASSERT_NE(editB, nullptr);
    const QPoint at = editB->mapTo(top, editB->rect().center());
    platform::Event done(true, false);
    g_onPump = [&](int) {
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClick(top->windowHandle(), Qt::Key_7);
        done.Set();
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_TRUE(log.empty()) << "nothing ran inside the wait: " << log.front();
    ASSERT_TRUE(ui::test::PumpUntil([&] { return log.size() >= 3; }, 5000));
    ui::test::PumpEvents(20);
    EXPECT_EQ(log, (std::vector<std::string>{"A kill", "B set", "B change"}));
    EXPECT_EQ(dialog.GetDlgItemText(kEditB), "b7");
    EXPECT_EQ(ui::HeldEventCount(), 0u);
}

// The waits of one request follow each other (its slices, the send lane, the reply): the wait
// cursor stays from the first on, not only now and then, and goes once what they held has run.
TEST_F(WaitPumpTest, TheWaitCursorStaysAcrossTheWaitsOfOneRequest) {
    const QCursor* before = QGuiApplication::overrideCursor();
    auto isWaitCursor = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    };
    std::vector<bool> seen;
    for (int wait = 0; wait < 3; ++wait) {
        platform::Event done(true, false);
        g_onPump = [&](int) {
            seen.push_back(isWaitCursor());
            done.Set();
        };
        EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
        g_onPump = nullptr;
        seen.push_back(isWaitCursor());
    }
    EXPECT_EQ(seen, std::vector<bool>(6, true)) << "the wait cursor showed throughout";
    ASSERT_TRUE(ui::test::PumpUntil([&] { return !isWaitCursor(); }, 5000));
    EXPECT_EQ(QGuiApplication::overrideCursor(), before) << "and went with the waits";
}

// A button that notes its clicks, in a window of its own.
class ClickDialog : public CDialog {
public:
    explicit ClickDialog(std::vector<std::string>& log) : CDialog(kButtonTemplate), m_log(log) {
        MapClick(kButton, [this] { m_log.push_back("click"); });
    }
    ~ClickDialog() override { DestroyWindow(); }
    static constexpr int kButton = 30;
    static constexpr ui::ControlTemplate kButtons[] = {{kButton, ui::Ctl::TvkButton, "OC-n"}};
    static constexpr ui::DialogTemplate kButtonTemplate{
        4714, 160, 80, kButtons, ui::DlgKind::Popup, 0, "Clicks"};

private:
    std::vector<std::string>& m_log;
};

// A click made while the window's thread waits, when what waited then opens a box of its own:
// the click is not swallowed by the window the box blocks, but acted on once the box has gone.
TEST_F(WaitPumpTest, AClickMadeDuringAWaitIsActedOnOnceAfterItEvenWhenABoxFollows) {
    std::vector<std::string> log;
    ClickDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    QWidget* button = dialog.GetDlgItem(ClickDialog::kButton)->Widget();
    ASSERT_NE(button, nullptr);
    QWidget* top = dialog.Widget();
    const QPoint at = button->mapTo(top, button->rect().center());
    platform::Event done(true, false);
    g_onPump = [&](int) {
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        done.Set();
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_TRUE(log.empty()) << "the click waited for the end of the wait";
    // What waited shows a box; it is closed a moment later.
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    QTimer closing;
    closing.setSingleShot(true);
    QObject::connect(&closing, &QTimer::timeout, &box, [&] {
        log.push_back("box closed");
        box.accept();
    });
    closing.start(100);
    box.exec();
    ASSERT_TRUE(ui::test::PumpUntil([&] { return log.size() >= 2; }, 5000)) << "the click was lost";
    ui::test::PumpEvents(20);
    EXPECT_EQ(log, (std::vector<std::string>{"box closed", "click"}));
    EXPECT_EQ(ui::HeldEventCount(), 0u);
}

// The same click as the window system hands it on (queued for the GUI thread, as a click under
// X comes): it is taken in during the wait, not left queued for the box that follows to swallow.
TEST_F(WaitPumpTest, AClickTheWindowSystemQueuedDuringAWaitIsActedOnOnceAfterTheBoxThatFollows) {
    std::vector<std::string> log;
    ClickDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    QWidget* button = dialog.GetDlgItem(ClickDialog::kButton)->Widget();
    ASSERT_NE(button, nullptr);
    QWidget* top = dialog.Widget();
    QWindow* window = top->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF at = button->mapTo(top, button->rect().center());
    const QPointF global = top->mapToGlobal(at);
    platform::Event done(true, false);
    g_onPump = [&](int pump) {
        if (pump == 1) {
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                window, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
        } else if (pump == 3) {
            done.Set();
        }
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_TRUE(log.empty()) << "the click waited for the end of the wait";
    QDialog box;
    box.setWindowModality(Qt::ApplicationModal);
    QTimer closing;
    closing.setSingleShot(true);
    QObject::connect(&closing, &QTimer::timeout, &box, [&] {
        log.push_back("box closed");
        box.accept();
    });
    closing.start(100);
    box.exec();
    ASSERT_TRUE(ui::test::PumpUntil([&] { return log.size() >= 2; }, 5000)) << "the click was lost";
    ui::test::PumpEvents(20);
    EXPECT_EQ(log, (std::vector<std::string>{"box closed", "click"}));
    EXPECT_EQ(ui::HeldEventCount(), 0u);
}

// The operator clicks a control of a page drawn while its records are read; the page is then
// built anew and another control lies under that point, or the control is gone: the held click
// goes to neither. A click whose control is still there is acted on, each once.
TEST_F(WaitPumpTest, AHeldClickWhoseControlWasReplacedOrWentGoesNowhere) {
    enum class Change { Replaced, Hidden, Kept };
    for (const Change change : {Change::Replaced, Change::Hidden, Change::Kept}) {
        SCOPED_TRACE(static_cast<int>(change));
        QWidget top;
        top.resize(300, 200);
        auto* seen = new QPushButton("Freq.", &top);
        seen->setGeometry(40, 40, 120, 40);
        std::vector<std::string> log;
        QObject::connect(seen, &QPushButton::clicked, [&] { log.push_back("seen"); });
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        QPushButton* drawnAfter = nullptr;
        g_steps.clear();
        platform::Event done(true, false);
        g_onPump = [&](int pump) {
            if (pump == 1) {
                QTest::mouseClick(top.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(100, 60));
            } else if (pump == 2) {
                // What the wait was for builds the page: another control at the same place.
                if (change == Change::Replaced) {
                    delete seen;
                } else if (change == Change::Hidden) {
                    seen->hide();
                }
                if (change != Change::Kept) {
                    drawnAfter = new QPushButton("Send Error", &top);
                    drawnAfter->setGeometry(20, 30, 200, 60);
                    QObject::connect(drawnAfter, &QPushButton::clicked,
                                     [&] { log.push_back("drawn after"); });
                    drawnAfter->show();
                }
                done.Set();
            }
        };
        EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
        g_onPump = nullptr;
        EXPECT_TRUE(log.empty());
        ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
        ui::test::PumpEvents(20);
        if (change == Change::Kept) {
            EXPECT_EQ(log, std::vector<std::string>{"seen"});
        } else {
            EXPECT_TRUE(log.empty()) << "the click reached " << log.front();
            // The next click on the new control is its own.
            QTest::mouseClick(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 60));
            EXPECT_EQ(log, std::vector<std::string>{"drawn after"});
        }
    }
}

// A press held by a wait whose control was replaced is dropped; its release comes once the held
// input has gone. A later click whose press went straight to the new control and whose release a
// wait then held is a click of its own: its release reaches the button, which comes up clicked.
TEST_F(WaitPumpTest, AClickAfterADroppedOneIsReleasedAndActedOn) {
    QWidget top;
    top.resize(300, 200);
    auto* seen = new QPushButton("Freq.", &top);
    seen->setGeometry(40, 40, 120, 40);
    std::vector<std::string> log;
    QObject::connect(seen, &QPushButton::clicked, [&] { log.push_back("seen"); });
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    const QPoint at(100, 60);
    QPushButton* drawnAfter = nullptr;
    platform::Event first(true, false);
    g_onPump = [&](int pump) {
        if (pump == 1) {
            QTest::mousePress(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (pump == 2) {
            delete seen;
            drawnAfter = new QPushButton("Send Error", &top);
            drawnAfter->setGeometry(20, 30, 200, 60);
            QObject::connect(drawnAfter, &QPushButton::clicked,
                             [&] { log.push_back("drawn after"); });
            drawnAfter->show();
            first.Set();
        }
    };
    EXPECT_EQ(first.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    ui::test::PumpEvents(20);
    // The operator lets go only now.
    QTest::mouseRelease(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    ui::test::PumpEvents(20);
    EXPECT_TRUE(log.empty());

    QTest::mousePress(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(drawnAfter->isDown());
    g_steps.clear();
    platform::Event second(true, false);
    g_onPump = [&](int pump) {
        if (pump == 1) {
            QTest::mouseRelease(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
            second.Set();
        }
    };
    EXPECT_EQ(second.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    ui::test::PumpEvents(20);
    EXPECT_EQ(log, std::vector<std::string>{"drawn after"});
    EXPECT_FALSE(drawnAfter->isDown());
}

// A drop-down list is open when a wait begins; the operator taps beside it to close it. The list
// has the pointer, so the tap comes to the list's window outside its area: it closes the list
// once the wait is over, as it would have at once.
TEST_F(WaitPumpTest, AHeldTapBesideAnOpenListClosesIt) {
    QWidget top;
    top.resize(300, 200);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    QWidget list(&top, Qt::Popup);
    list.resize(80, 60);
    list.move(top.mapToGlobal(QPoint(20, 20)));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    ASSERT_EQ(QApplication::activePopupWidget(), &list);
    platform::Event done(true, false);
    g_onPump = [&](int pump) {
        if (pump == 1) {
            QTest::mouseClick(list.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(150, 120));
            done.Set();
        }
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_TRUE(list.isVisible());
    ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    ui::test::PumpEvents(20);
    EXPECT_FALSE(list.isVisible());
}

// Two of the maker's buttons that note their clicks, as a page's Start/Stop and Default.
class TwoButtonsDialog : public CDialog {
public:
    explicit TwoButtonsDialog(std::vector<std::string>& log) : CDialog(kTemplate), m_log(log) {
        MapClick(kStart, [this] { m_log.push_back("start"); });
        MapClick(kDefault, [this] { m_log.push_back("default"); });
    }
    ~TwoButtonsDialog() override { DestroyWindow(); }
    static constexpr int kStart = 40;
    static constexpr int kDefault = 41;
    static constexpr ui::ControlTemplate kButtons[] = {{kStart, ui::Ctl::TvkButton, "Start"},
                                                       {kDefault, ui::Ctl::TvkButton, "Default"}};
    static constexpr ui::DialogTemplate kTemplate{4716, 200,      80, kButtons, ui::DlgKind::Popup,
                                                  0,    "Buttons"};

    QPoint At(int id) {
        QWidget* button = GetDlgItem(id)->Widget();
        return button->mapTo(Widget(), button->rect().center());
    }

private:
    std::vector<std::string>& m_log;
};

// A tap held by a wait goes to the button as the operator saw it: one that could not take it then
// (its window disabled, or drawn greyed) takes it neither when the wait's work brings it to life
// nor after; one that the wait's work disables or greys takes it no more. A button that was and
// stays alive takes it once.
TEST_F(WaitPumpTest, AHeldTapGoesToTheButtonOnlyWhenItCouldTakeItAsSeenAndStillCan) {
    enum class Was { Alive, Disabled, Greyed };
    struct Case {
        Was was;
        Was after;
        bool clicked;
    };
    const Case cases[] = {
        {Was::Disabled, Was::Alive, false}, {Was::Greyed, Was::Alive, false},
        {Was::Greyed, Was::Greyed, false},  {Was::Alive, Was::Disabled, false},
        {Was::Alive, Was::Greyed, false},   {Was::Alive, Was::Alive, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.was) * 10 + static_cast<int>(c.after));
        std::vector<std::string> log;
        TwoButtonsDialog dialog(log);
        ASSERT_TRUE(dialog.Create());
        auto& start = dialog.Control<CTvkBttn>(TwoButtonsDialog::kStart);
        const auto look = [&](Was as) {
            start.EnableWindow(as == Was::Disabled ? FALSE : TRUE);
            start.Enable(as != Was::Greyed);
        };
        look(c.was);
        dialog.ShowWindow(SW_SHOW);
        ui::test::PumpEvents(20);
        QWindow* window = dialog.Widget()->windowHandle();
        const QPoint at = dialog.At(TwoButtonsDialog::kStart);
        g_steps.clear();
        platform::Event done(true, false);
        g_onPump = [&](int pump) {
            if (pump == 1) {
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
            } else if (pump == 2) {
                look(c.after); // what the wait was for: the unit's answer brings the page up
                done.Set();
            }
        };
        EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
        g_onPump = nullptr;
        ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
        ui::test::PumpEvents(20);
        EXPECT_EQ(log, c.clicked ? std::vector<std::string>{"start"} : std::vector<std::string>{});
        EXPECT_FALSE(start.GetDown());
        if (c.after == Was::Alive) {
            // The next tap, made on the button as it is now, is its own.
            log.clear();
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
            EXPECT_EQ(log, std::vector<std::string>{"start"});
        }
    }
}

// Two taps on two buttons held by one wait: each goes to its own button, once and in order. The
// first tap's release is delivered where it was made, not where the second tap was.
TEST_F(WaitPumpTest, TwoTapsHeldByOneWaitClickTheirOwnButtonsInOrder) {
    std::vector<std::string> log;
    TwoButtonsDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    QWindow* window = dialog.Widget()->windowHandle();
    const QPoint first = dialog.At(TwoButtonsDialog::kDefault);
    const QPoint second = dialog.At(TwoButtonsDialog::kStart);
    platform::Event done(true, false);
    g_onPump = [&](int pump) {
        if (pump == 1) {
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, first);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, second);
            done.Set();
        }
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    ui::test::PumpEvents(20);
    EXPECT_EQ(log, (std::vector<std::string>{"default", "start"}));
}

// Field A has the focus; during a wait the operator clicks field B and types "7", on the keyboard
// or on the on-screen keypad. What the wait was for then builds the page anew: another field at
// B's place, or B hidden, or B, disabled when clicked, brought to life. The click is dropped, and
// what was typed after it was meant for B: it goes nowhere, never into A, which the operator left.
// With B kept as it was, the click and the key reach it. Keys typed once the held input is over go
// where the focus is.
TEST_F(WaitPumpTest, KeysTypedAfterADroppedClickGoNowhereNotIntoTheFieldTheOperatorLeft) {
    enum class Change { Replaced, Hidden, WasDisabled, Kept };
    for (const bool keypad : {false, true}) {
        for (const Change change :
             {Change::Replaced, Change::Hidden, Change::WasDisabled, Change::Kept}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(change)) + (keypad ? " keypad" : " keys"));
            QWidget top;
            top.resize(300, 200);
            auto* a = new QLineEdit(&top);
            a->setGeometry(20, 20, 120, 30);
            auto* b = new QLineEdit(&top);
            b->setGeometry(20, 100, 120, 30);
            b->setEnabled(change != Change::WasDisabled);
            top.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
            top.activateWindow();
            a->setFocus();
            ui::test::PumpEvents(20);
            ASSERT_EQ(QApplication::focusWidget(), a);
            QWidget* pad = nullptr;
            if (keypad) {
                ASSERT_EQ(KB_CreateKeyboard(8, 400, 20, 1, 0, 1), 1);
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->isVisible() && KB_IsKeyboard(w)) {
                        pad = w;
                    }
                }
                ASSERT_NE(pad, nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(pad));
            }
            QPoint seven;
            if (pad != nullptr) {
                for (auto* key : pad->findChildren<QPushButton*>()) {
                    if (key->text() == "7") {
                        seven = key->mapTo(pad, key->rect().center());
                    }
                }
            }
            QLineEdit* drawnAfter = nullptr;
            g_steps.clear();
            platform::Event done(true, false);
            g_onPump = [&](int pump) {
                if (pump == 1) {
                    QTest::mouseClick(top.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                      QPoint(80, 115));
                    if (pad != nullptr) {
                        QTest::mouseClick(pad->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                          seven);
                    } else {
                        QTest::keyClick(top.windowHandle(), Qt::Key_7);
                    }
                } else if (pump == 2) {
                    if (change == Change::Replaced) {
                        delete b;
                        b = nullptr;
                        drawnAfter = new QLineEdit(&top);
                        drawnAfter->setGeometry(20, 100, 120, 30);
                        drawnAfter->show();
                    } else if (change == Change::Hidden) {
                        b->hide();
                    } else if (change == Change::WasDisabled) {
                        b->setEnabled(true);
                    }
                    done.Set();
                }
            };
            EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
            g_onPump = nullptr;
            ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
            ui::test::PumpEvents(20);
            EXPECT_EQ(a->text().toStdString(), "") << "typed into the field the operator left";
            if (drawnAfter != nullptr) {
                EXPECT_EQ(drawnAfter->text().toStdString(), "");
            }
            if (change == Change::Kept) {
                EXPECT_EQ(b->text().toStdString(), "7");
            } else if (b != nullptr) {
                EXPECT_EQ(b->text().toStdString(), "");
            }
            // Typed now, a key goes where the focus is.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_8);
            EXPECT_TRUE(qobject_cast<QLineEdit*>(focus)->text().endsWith("8"));
            if (keypad) {
                EXPECT_EQ(KB_DestroyKeyboard(8), 1);
                ui::test::PumpEvents(20);
            }
        }
    }
}

// The operator taps "?" during a wait: once the held tap has run, the help mode runs under the
// help cursor (the wait cursor taken off is only the wait's own), and the mode's end takes off
// only its own. A wait begun and ended inside the help mode gives the help cursor back.
TEST_F(WaitPumpTest, HelpModeStartedByAHeldTapShowsTheHelpCursor) {
    std::vector<std::string> log;
    ClickDialog dialog(log);
    ASSERT_TRUE(dialog.Create());
    dialog.MapClick(ClickDialog::kButton, [&] { ui::BeginContextHelpMode(dialog); });
    dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents(20);
    const QCursor* before = QGuiApplication::overrideCursor();
    const auto shape = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor != nullptr ? static_cast<int>(cursor->shape()) : -1;
    };
    QWidget* button = dialog.GetDlgItem(ClickDialog::kButton)->Widget();
    QWidget* top = dialog.Widget();
    const QPoint at = button->mapTo(top, button->rect().center());
    platform::Event done(true, false);
    g_onPump = [&](int) {
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        done.Set();
    };
    EXPECT_EQ(done.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    ui::test::PumpEvents(20);
    ASSERT_TRUE(ui::InContextHelpMode());
    EXPECT_EQ(shape(), static_cast<int>(Qt::WhatsThisCursor));

    // A wait inside the mode shows its cursor and gives the help cursor back.
    platform::Event again(true, false);
    int during = -1;
    g_onPump = [&](int) {
        during = shape();
        again.Set();
    };
    EXPECT_EQ(again.Wait(platform::kInfinite), platform::WaitResult::Signaled);
    g_onPump = nullptr;
    EXPECT_EQ(during, static_cast<int>(Qt::WaitCursor));
    ASSERT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    ui::test::PumpEvents(20);
    EXPECT_EQ(shape(), static_cast<int>(Qt::WhatsThisCursor));

    // The program's own wait cursor, put on in the mode and taken off after it, is its own too.
    ui::BeginWaitCursor();
    EXPECT_EQ(shape(), static_cast<int>(Qt::WaitCursor));
    QTest::keyClick(top->windowHandle(), Qt::Key_Escape);
    ui::test::PumpEvents(20);
    EXPECT_FALSE(ui::InContextHelpMode());
    EXPECT_EQ(shape(), static_cast<int>(Qt::WaitCursor)) << "the mode took off the wait cursor";
    ui::EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), before);
}

} // namespace wait_pump_test
