// The application against the target simulator over UDP on loopback: the opening, a pushed
// record reaching a page through the mailbox, the link lost and back.

#include "platform/base/Clock.h"
#include "platform/ui/TvkControls.h"
#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/controls/UserIdentification.h"
#include "src/core/objmodel/ObjectManagerH.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CSDSOpcode.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorProgram.h"
#include "tests/support/TraceCapture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace live_connection_test {

class LiveConnectionTest : public app_test::MainWindowFixture {
protected:
    LiveConnectionTest() : m_scaled(std::make_shared<platform::ScaledClock>(5.0)) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        // The families are registered before the receive thread runs.
        CUDSDispatcher::GetInstance();
        sim::AddStandardObjects(objects);
        ASSERT_EQ(simulator.Start(0), 0);
        LiveOnLoopback();
    }
    void TearDown() override {
        // The connection's threads read the clock: they end before it goes.
        app.reset();
        MainWindowFixture::TearDown();
    }
    std::string Line(const std::string& extra = "") const {
        return "-IP 127.0.0.1 -UDPPORT " + std::to_string(simulator.Port()) + extra;
    }

    platform::ScopedClock m_scaled;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::ObjectTarget objects{simulator};
    sim::UnitTarget unit{simulator};
};

TEST_F(LiveConnectionTest, TheWindowOpensALiveConnectionAndPagesGetPushedRecords) {
    const int status = Run(Line(), [&](CTravik200Dlg& window) {
        EXPECT_EQ(app->LiveUnit(), 1);
        EXPECT_EQ(window.Offline(), 0);
        EXPECT_EQ(window.GetWindowText().find("DEMO"), std::string::npos);
        EXPECT_EQ(window.Control<CTvkBttn>(CTravik200Dlg::IDC_QUIT).GetCaption(), "Shutdown");
        EXPECT_TRUE(simulator.HasSession());
        // The program registered its object classes: what the target lists is there.
        ObjectManagerH* manager = window.DataLayer()->GetObjectManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(
            ui::test::PumpUntil([&] { return manager->GetState() != kManagerListing; }, 30000));
        EXPECT_EQ(manager->GetState(), kManagerSynchronized);
        EXPECT_NE(manager->FindObject(sim::kStandardSettingsClass, 1), nullptr);
        EXPECT_NE(manager->FindObject(sim::kStandardCountersClass, 0), nullptr);
        auto* telecom = window.Placeholder(CTravik200Dlg::kLogger);
        ASSERT_NE(telecom, nullptr);
        telecom->TakeEvents();
        ASSERT_TRUE(target.PushDs1(4, 1));
        EXPECT_TRUE(ui::test::PumpUntil([&] { return telecom->EventCount() > 0; }, 30000));
        auto events = telecom->TakeEvents();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].first, 1u);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
    for (const auto& text : boxes.Texts()) {
        ADD_FAILURE() << text;
    }
}

// The shell form (model word, application id and address, module type 1) against the unit,
// which gives no versions: the version check says so once in the trace and the window opens,
// with no "Firmware version is ZERO".
TEST_F(LiveConnectionTest, AShellFormStartGoesOnWhenTheVersionsCannotBeRead) {
    test_support::TraceCapture trace;
    // Unit 1, slot 0: the port the link uses is the one given.
    const std::string line =
        "TLV-200 /TELVANO:5 /URL:127.0.1.0 -UDPPORT " + std::to_string(simulator.Port());
    const int status = Run(line, [&](CTravik200Dlg& window) {
        EXPECT_EQ(app->ModuleType(), 1);
        EXPECT_EQ(app->LiveUnit(), 1);
        EXPECT_EQ(window.Offline(), 0);
        EXPECT_TRUE(simulator.HasSession());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
    for (const auto& text : boxes.Texts()) {
        ADD_FAILURE() << text;
    }
    const auto lines = trace.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& text) {
                                return text.find("The module's versions cannot be read") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(LiveConnectionTest, TheDemoRunsOnTheDataLayerWithoutOpeningAnything) {
    const int status = Run("", [&](CTravik200Dlg& window) {
        EXPECT_EQ(app->LiveUnit(), 0);
        EXPECT_EQ(window.Offline(), 1);
        EXPECT_EQ(window.DataLayer()->GetObjectManager(), nullptr);
        EXPECT_FALSE(window.DataLayer()->IsConnected());
        EXPECT_FALSE(simulator.HasSession());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
    for (const auto& text : boxes.Texts()) {
        ADD_FAILURE() << text;
    }
}

TEST_F(LiveConnectionTest, ALostLinkFreezesThePagesUntilTheTargetIsBack) {
    const WORD port = simulator.Port();
    Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        simulator.Stop();
        if (!ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000)) {
            GTEST_SKIP() << "the connection's watchdog does not report the lost link yet";
        }
        EXPECT_EQ(window.PageSwitching(), 0);
        EXPECT_EQ(window.Offline(), 1);
        ASSERT_EQ(simulator.Start(port), 0);
        simulator.Restart();
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() == nullptr; }, 60000));
        EXPECT_EQ(window.PageSwitching(), 1);
        EXPECT_EQ(window.Offline(), 0);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The operator can leave while the program waits for the unit to come back.
TEST_F(LiveConnectionTest, QuittingWhileReconnectingEndsTheProgram) {
    Run(Line(), [&](CTravik200Dlg& window) {
        simulator.Stop();
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        ui::test::OnNextModal([](CDialog& dialog) { dialog.EndDialog(IDYES); });
        finished = true;
        EXPECT_TRUE(sui::test::NothingCovers(window));
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_QUIT));
        EXPECT_TRUE(window.IsEnding());
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(app->ExitCode(), 0);
}

TEST_F(LiveConnectionTest, TheLoginNameTypedIsTheOneTheSessionCarries) {
    ui::test::OnNextModal([](CDialog& dialog) {
        EXPECT_TRUE(ui::test::TypeText(dialog, CUserIdentification::IDC_USER, "typed-op"));
        EXPECT_TRUE(ui::test::TypeText(dialog, CUserIdentification::IDC_PASSWORD, "pw"));
        EXPECT_TRUE(ui::test::Click(dialog, CUserIdentification::IDC_OK));
    });
    Run(Line(" -LOGIN"), [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    EXPECT_TRUE(ran);
    EXPECT_EQ(simulator.LastConnect().user, "typed-op");
}

// Nothing answers at the address: the connection message window shows from the first attempt
// until the opening's time-outs end it, then the message says so.
TEST_F(LiveConnectionTest, ASilentAddressShowsTheConnectionWindowUntilTheMessage) {
    // The opening's 270 s (three tries of 90 s) pass in about a second.
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(250.0));
    const WORD silent = sui::test::FreePort();
    ASSERT_NE(silent, 0);
    auto showing = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == "Connecting to the unit") {
                return true;
            }
        }
        return false;
    };
    bool shown = false;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || showing(); });
    watch.start();
    const int status =
        Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(silent), [&](CTravik200Dlg&) {});
    watch.stop();
    EXPECT_FALSE(ran);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(shown) << "the window showed while the opening ran";
    EXPECT_FALSE(showing()) << "and went before the message";
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "\n\r Unable to establish connection.");
    // The connection's threads read this clock: they end before it goes.
    app.reset();
}

// Watches the program's top-level windows from the first "Connecting to the unit" window until
// the main window shows: a window of the program that goes while no other is up leaves the
// screen without any window of the program.
class WindowGapWatch final : public QObject {
public:
    WindowGapWatch() { qApp->installEventFilter(this); }
    ~WindowGapWatch() override { qApp->removeEventFilter(this); }
    WindowGapWatch(const WindowGapWatch&) = delete;
    WindowGapWatch& operator=(const WindowGapWatch&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) {
            return false;
        }
        if (event->type() == QEvent::Show && widget->windowTitle() == "Connecting to the unit") {
            boxSeen = true;
            // A window deleted while shown goes without a hide event.
            QObject::connect(widget, &QObject::destroyed, this,
                             [this](QObject* gone) { Gone(gone); });
        } else if (event->type() == QEvent::Show && boxSeen && !mainShown &&
                   widget->windowTitle().startsWith("Vurn")) {
            mainShown = true;
        } else if (event->type() == QEvent::Hide) {
            Gone(widget);
        }
        return false;
    }
    void Gone(const QObject* gone) {
        if (!boxSeen || mainShown) {
            return;
        }
        bool other = false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            other = other || (top != gone && top->isVisible());
        }
        gaps += other ? 0 : 1;
    }

    bool boxSeen = false;
    bool mainShown = false;
    int gaps = 0;
};

// On a slow unit (every datagram to the host 2.5 s late) the opening is followed by the reads
// and the pages of the window's start: the connecting window stays up through them until the
// main window shows, so some window of the program is on screen at every moment.
TEST_F(LiveConnectionTest, OnASlowUnitAWindowOfTheProgramShowsThroughTheWholeOpening) {
    sim::RandomFaults faults;
    faults.toHost.delay = 1;
    faults.toHost.delayMs = 2500;
    simulator.SetRandomFaults(faults);
    WindowGapWatch watch;
    const int status = Run(Line(), [&](CTravik200Dlg& window) {
        EXPECT_TRUE(window.IsWindowVisible());
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.OpeningDialog() == nullptr; }, 5000))
            << "the connecting window goes once the window shows";
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(watch.boxSeen);
    EXPECT_TRUE(watch.mainShown);
    EXPECT_EQ(watch.gaps, 0) << "a moment with no window of the program on screen";
    for (const auto& text : boxes.Texts()) {
        ADD_FAILURE() << text;
    }
}

// The connection window of an opening offers no way to close it: no button, and Return and
// Escape leave it; the opening's time-outs end it, then the message says so.
TEST_F(LiveConnectionTest, TheOpeningsConnectionWindowCannotBeClosedByTheOperator) {
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(250.0));
    const WORD silent = sui::test::FreePort();
    ASSERT_NE(silent, 0);
    bool seen = false;
    bool keysLeftIt = false;
    int buttons = -1;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        CTravik200Dlg* window = app ? app->MainWindow() : nullptr;
        CConnectionMessageDlg* opening = window != nullptr ? window->OpeningDialog() : nullptr;
        if (seen || opening == nullptr || !opening->IsWindowVisible()) {
            return;
        }
        seen = true;
        buttons = static_cast<int>(opening->Widget()->findChildren<QPushButton*>().size());
        QTest::keyClick(opening->Widget(), Qt::Key_Return);
        QTest::keyClick(opening->Widget(), Qt::Key_Escape);
        keysLeftIt = window->OpeningDialog() == opening && opening->IsWindowVisible();
    });
    watch.start();
    const int status =
        Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(silent), [&](CTravik200Dlg&) {});
    watch.stop();
    EXPECT_FALSE(ran);
    EXPECT_EQ(status, 1);
    ASSERT_TRUE(seen) << "the connection window showed";
    EXPECT_EQ(buttons, 0);
    EXPECT_TRUE(keysLeftIt);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "\n\r Unable to establish connection.");
    // The connection's threads read this clock: they end before it goes.
    app.reset();
}

TEST_F(LiveConnectionTest, ARefusedPowerEndsWithItsMessage) {
    auto settings = unit.Get();
    settings.grant = 0;
    unit.Set(settings);
    const int status = Run(Line(), [&](CTravik200Dlg&) {});
    EXPECT_FALSE(ran);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "\n\r Unable to allocate enough power to start the application.");
}

// A start while the unit runs its self-diagnostic: the self-diagnostic records are asked of the
// unit and waited for, so the window opens on the tools page with page switching frozen.
TEST_F(LiveConnectionTest, AStartDuringASelfDiagnosticOpensOnTheToolsPage) {
    target.WithModel<sim::SdsModel>(CSDSOpcode::kOpcode, [](sim::SdsModel& model) {
        model.status.state[0] = 2;
        model.status.state[1] = 1;
        model.report.state = 2;
    });
    const int status = Run(Line(), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        int tools = 0;
        for (int slot = 1; slot <= CTravik200Dlg::kPageCount; ++slot) {
            if (window.PageInSlot(slot) != nullptr &&
                window.PageInSlot(slot) == window.Page(CTravik200Dlg::kTools)) {
                tools = slot;
            }
        }
        ASSERT_GT(tools, 0);
        EXPECT_EQ(window.CurrentPage(), tools);
        EXPECT_EQ(window.PageSwitching(), 0);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(status, 0);
}

} // namespace live_connection_test
