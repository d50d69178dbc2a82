// The program's window while the unit has just gone silent: sui-target-sim, a program of its own,
// is stopped, and the operator clicks a page tab before the link check has noticed. The window's
// request waits until the watchdog finds the link lost, which ends it; the next fail at once, as
// the link is down, so the window answers again and the page switch completes.

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "platform/ui/WaitPump.h"
#include "src/app/HalfPageBase.h"
#include "src/app/PageClasses.h"
#include "src/app/TabLogger.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/COpcodeManager.h"
#include "src/link/OpcodeHeader.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "tests/app/MainWindowTestSupport.h"
#include "tests/support/LoggerFeed.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorProgram.h"
#include "tests/support/TraceCapture.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace silent_unit_test {

constexpr int kToolsPage = 268;
constexpr ui::DialogTemplate kReadingTemplate{kToolsPage, 500, 300, {}, ui::DlgKind::Child, 0, ""};

// A page that reads what it shows from the unit whenever it is shown, as the test panels do:
// six records, each asked of the unit (forced).
class ReadingPage : public CTravikPageBase {
public:
    ReadingPage(CTravik200Dlg& window, CUpdateDataStruct* data)
        : CTravikPageBase(kReadingTemplate, &window, data), m_data(data) {
        Create(&window);
    }
    ~ReadingPage() override { DestroyWindow(); }
    void RefreshPage() override {}
    void OnTargetEvent(DWORD, void*) override {}
    std::vector<BYTE> statuses;

protected:
    void OnShowWindow(BOOL show) override {
        if (!show || m_data == nullptr) {
            return;
        }
        for (int read = 0; read < 6; ++read) {
            DS1_GENERATOR_CONFIG record{};
            statuses.push_back(m_data->GetDS1GeneratorConfig(record, 1));
        }
    }

private:
    CUpdateDataStruct* m_data;
};

class SilentUnitTest : public app_test::MainWindowFixture {
protected:
    // The host's clock runs ten times as fast: a time-out of 14 s takes 1.4 s.
    SilentUnitTest() : m_scaled(std::make_shared<platform::ScaledClock>(10.0)) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        CUDSDispatcher::GetInstance();
        port = sui::test::FreePort();
        ASSERT_NE(port, 0);
        ASSERT_TRUE(program.Start(SUI_SIM_EXE, port));
        LiveOnLoopback();
        // The unit's address still answers the link check's echo, but only once the test lets
        // it: until then the link is not known to be down, as in the seconds after the unit went
        // silent.
        beforeRun = [this](CTravik200App& application) {
            application.Connection()->SetEchoCheck([this](const std::string&) {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (holdCheck.load() && std::chrono::steady_clock::now() < end) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                return holdCheck.load() ? RkConnection::kEchoNoAnswer : RkConnection::kEchoOk;
            });
        };
        app::RegisterPageClass(kToolsPage, [this](CTravik200Dlg& window, CUpdateDataStruct* data) {
            auto made = std::make_unique<ReadingPage>(window, data);
            page = made.get();
            return std::unique_ptr<CTravikPageBase>(std::move(made));
        });
    }
    void TearDown() override {
        holdCheck = false;
        app.reset();
        app::RegisterPageClass(kToolsPage, nullptr);
        program.Stop();
        MainWindowFixture::TearDown();
    }

    // The selector of the page of that kind (-1: none).
    static int SelectorOf(CTravik200Dlg& window, CTravik200Dlg::PageKind kind) {
        for (int slot = 1; slot <= CTravik200Dlg::kPageCount; ++slot) {
            if (window.PageInSlot(slot) != nullptr &&
                window.PageInSlot(slot) == window.Page(kind)) {
                return slot;
            }
        }
        return -1;
    }

    platform::ScopedClock m_scaled;
    sui::test::SimulatorProgram program;
    WORD port = 0;
    ReadingPage* page = nullptr;
    std::atomic<bool> holdCheck{false};
};

TEST_F(SilentUnitTest, APageTabClickedAsTheUnitGoesSilentWaitsUntilTheLinkIsFoundLost) {
    Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(port), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        const int tools = SelectorOf(window, CTravik200Dlg::kTools);
        ASSERT_GT(tools, 0);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(window.CurrentPage(), tools);
        ASSERT_TRUE(program.Stop());
        // The link check runs after 15 s of silence, at the watchdog's next tick; the unit's two
        // queries get a second each.
        constexpr std::uint64_t kFoundLostMs = 15000 + 1000 + 2000;
        platform::Clock& clock = platform::CurrentClock();
        const std::uint64_t clickedAt = clock.NowMs();
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[tools - 1]));
        const std::uint64_t answeredAt = clock.NowMs();
        EXPECT_EQ(window.CurrentPage(), tools) << "the page switch completed";
        // The first read waited until the link was found lost; the others failed at once.
        EXPECT_EQ(page->statuses, std::vector<BYTE>(6, opstatus::kNoResponse));
        EXPECT_FALSE(app->Connection()->LinkUp());
        // A tick of the watchdog beyond that for the load of the machine.
        EXPECT_LE(answeredAt - clickedAt, kFoundLostMs + 1000u)
            << "the window answered again once the link was found lost";
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The walk's scenario: the unit stops, and a second later the operator clicks the Telecom tab
// before the link check has noticed. The page shows within 5 s (it reads what it shows from the
// cache and the unit's status word the window already has). Once the link is found lost and
// "Connection lost: reconnecting" shows, the pages stay as they are and the status line says so.
TEST_F(SilentUnitTest, TheTelecomTabClickedAsTheUnitGoesSilentShowsWithinFiveSeconds) {
    Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(port), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        const int telecom = SelectorOf(window, CTravik200Dlg::kTelecom);
        const int tools = SelectorOf(window, CTravik200Dlg::kTools);
        ASSERT_GT(telecom, 0);
        ASSERT_GT(tools, 0);
        ASSERT_NE(window.CurrentPage(), telecom);
        holdCheck = true;
        ASSERT_TRUE(program.Stop());
        platform::Clock& clock = platform::CurrentClock();
        const std::uint64_t stoppedAt = clock.NowMs();
        ASSERT_TRUE(ui::test::PumpUntil([&] { return clock.NowMs() - stoppedAt >= 1000; }, 5000));
        const std::uint64_t clickedAt = clock.NowMs();
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[telecom - 1]));
        const std::uint64_t answeredAt = clock.NowMs();
        EXPECT_EQ(window.CurrentPage(), telecom) << "the page switch completed";
        EXPECT_LE(answeredAt - clickedAt, 5000u) << "the window answered within 5 s";
        // The link check answers: the unit is gone.
        holdCheck = false;
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        const std::string before = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[tools - 1]));
        EXPECT_EQ(window.CurrentPage(), telecom) << "the pages stay while reconnecting";
        EXPECT_EQ(window.GetDlgItemText(CTravik200Dlg::IDC_TEST1).find("pages can be changed"),
                  std::string::npos)
            << "the click writes nothing over the status line; before: " << before;
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The box's picture: its share of black pixels, and whether two pictures differ.
double BlackShare(const QImage& image) {
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        return 1.0;
    }
    std::int64_t black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            black += qGray(image.pixel(x, y)) < 16 ? 1 : 0;
        }
    }
    return static_cast<double>(black) / (static_cast<double>(image.width()) * image.height());
}

// What the screen shows of a window: the pixels its last paint left there (on the offscreen
// platform, the window's backing store), not a fresh rendering of the widget as grab() makes. A
// window the event loop never painted, or whose repaints never reached the screen, shows as it
// was left.
QImage ScreenPicture(QWidget& widget) {
    QScreen* screen = widget.screen();
    if (screen == nullptr || !widget.isWindow()) {
        return {};
    }
    return screen->grabWindow(widget.winId()).toImage();
}

// The unit goes silent and the operator clicks a page tab: once the link is found lost, the
// "Connection lost: reconnecting" box is painted on the screen (not a black rectangle) and its
// dots move there: two pictures of the screen a second apart differ.
TEST_F(SilentUnitTest, TheReconnectingBoxPaintsAndItsDotsMoveAfterATabClick) {
    Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(port), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        const int telecom = SelectorOf(window, CTravik200Dlg::kTelecom);
        ASSERT_GT(telecom, 0);
        holdCheck = true;
        ASSERT_TRUE(program.Stop());
        platform::Clock& clock = platform::CurrentClock();
        const std::uint64_t stoppedAt = clock.NowMs();
        ASSERT_TRUE(ui::test::PumpUntil([&] { return clock.NowMs() - stoppedAt >= 1000; }, 5000));
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[telecom - 1]));
        holdCheck = false;
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        CConnectionMessageDlg* box = window.ProgressDialog();
        ASSERT_NE(box->Widget(), nullptr);
        EXPECT_TRUE(box->Widget()->isVisible());
        ui::test::PumpEvents(5);
        const QImage first = ScreenPicture(*box->Widget());
        const std::string firstDots = box->Line(1) + "|" + box->Line(2);
        const std::uint64_t firstAt = clock.NowMs();
        ASSERT_TRUE(ui::test::PumpUntil([&] { return clock.NowMs() - firstAt >= 1000; }, 5000));
        ASSERT_EQ(window.ProgressDialog(), box) << "still reconnecting";
        const QImage second = ScreenPicture(*box->Widget());
        ASSERT_FALSE(first.isNull()) << "the box reached the screen";
        EXPECT_EQ(first.size(), box->Widget()->size()) << "the whole box is on the screen";
        EXPECT_LT(BlackShare(first), 0.5) << "the box was painted on the screen";
        EXPECT_LT(BlackShare(second), 0.5) << "the box was painted on the screen";
        EXPECT_NE(box->Line(1) + "|" + box->Line(2), firstDots) << "the dots moved";
        EXPECT_NE(first, second) << "the dots moved on the screen";
        EXPECT_NE(box->Line(1), "");
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The program's wait hook, and the test's look at the window at each of its steps.
platform::WaitPumpHook g_programHook = nullptr;
std::function<void(platform::WaitPumpStep)> g_look;

void LookingHook(platform::WaitPumpStep step) {
    g_programHook(step);
    if (g_look) {
        g_look(step);
    }
}

// Notes the presses a control receives, and whether the window's thread was waiting then.
class PressWatch : public QObject {
public:
    explicit PressWatch(const bool& waiting) : m_waiting(waiting) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            ++presses;
            pressedInWait = pressedInWait || m_waiting;
        }
        return false;
    }
    int presses = 0;
    bool pressedInWait = false;

private:
    const bool& m_waiting;
};

// A part of a picture, in the same pixel format as every other, for a comparison.
QImage Part(const QImage& image, const QRect& rect) {
    return image.copy(rect).convertToFormat(QImage::Format_RGB32);
}

// The unit goes silent and the operator clicks a page tab: while the page's read waits for the
// unit, the window is drawn (a window moved over it and away leaves it drawn, a text changed
// meanwhile reaches the screen), the operator's next click waits for the end of the wait, and
// the read ends failed once the link is found lost. Then "Connection lost: reconnecting" is on
// the screen and its dots move: pictures half a second apart differ.
TEST_F(SilentUnitTest, WhileATabClickWaitsForTheSilentUnitTheWindowIsDrawnAndTheNextClickWaits) {
    ui::InstallWaitPump();
    g_programHook = platform::GetWaitPumpHook();
    ASSERT_NE(g_programHook, nullptr);
    platform::SetWaitPumpHook(&LookingHook);
    Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(port), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        const int tools = SelectorOf(window, CTravik200Dlg::kTools);
        const int telecom = SelectorOf(window, CTravik200Dlg::kTelecom);
        ASSERT_GT(tools, 0);
        ASSERT_GT(telecom, 0);
        ASSERT_NE(page, nullptr);
        QWidget* top = window.Widget();
        ASSERT_NE(top, nullptr);
        QWidget* tab = window.GetDlgItem(CTravik200Dlg::IDC_SELECTORS[telecom - 1])->Widget();
        ASSERT_NE(tab, nullptr);
        const QPoint nextAt = tab->mapTo(top, tab->rect().center());
        // The window hands a click to what lies at its point once it gets it.
        QWindow* nextTab = top->windowHandle();
        QWidget* status = window.GetDlgItem(CTravik200Dlg::IDC_TEST1)->Widget();
        ASSERT_NE(nextTab, nullptr);
        ASSERT_NE(status, nullptr);
        const QRect statusRect(status->mapTo(top, QPoint(0, 0)), status->size());
        bool waiting = false;
        int pumps = 0;
        PressWatch watch(waiting);
        nextTab->installEventFilter(&watch);
        QWidget cover;
        std::vector<std::string> drawnChecks;
        bool drawnAfterCover = false;
        double blackInWait = 1.0;
        bool labelsShown = false;
        bool waitCursor = false;
        g_look = [&](platform::WaitPumpStep step) {
            if (step == platform::WaitPumpStep::Begin) {
                waiting = true;
                return;
            }
            if (step == platform::WaitPumpStep::End) {
                waiting = false;
                return;
            }
            ++pumps;
            if (pumps == 1) {
                // A window comes over this one, and the status line changes under it.
                cover.setGeometry(top->geometry());
                cover.show();
                window.SetDlgItemText(CTravik200Dlg::IDC_TEST1, "Drawn while waiting");
            } else if (pumps == 2) {
                // The window goes away again; the window system asks for the part it uncovers.
                cover.hide();
                top->update();
            } else if (pumps == 3) {
                // The tab strip is drawn whole, labels included, under the wait cursor.
                labelsShown = true;
                for (int slot = 1; slot <= window.PageCount(); ++slot) {
                    CTabOneDlg* label = window.SelectorLabel(slot);
                    labelsShown = labelsShown && label != nullptr && label->IsWindowVisible();
                }
                const QCursor* cursor = QGuiApplication::overrideCursor();
                waitCursor = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
            } else if (pumps == 4) {
                // Two slices later the screen shows what the window draws now.
                const QImage screen = ScreenPicture(*top);
                drawnAfterCover = !screen.isNull() && Part(screen, statusRect) ==
                                                          Part(top->grab().toImage(), statusRect);
                blackInWait = BlackShare(screen);
            } else if (pumps == 5) {
                // The operator clicks the next tab meanwhile.
                QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, nextAt);
                // The link check may now find the unit gone.
                holdCheck = false;
            }
        };
        holdCheck = true;
        ASSERT_TRUE(program.Stop());
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[tools - 1]));
        holdCheck = false;
        ASSERT_GE(pumps, 5) << "the read waited and the window was drawn meanwhile";
        EXPECT_TRUE(drawnAfterCover) << "the changed text reached the screen during the wait";
        EXPECT_LT(blackInWait, 0.5) << "no black window during the wait";
        EXPECT_TRUE(labelsShown) << "the page tabs kept their labels during the wait";
        EXPECT_TRUE(waitCursor) << "the wait cursor showed during the wait";
        EXPECT_FALSE(watch.pressedInWait) << "the click made during the wait waited for its end";
        ASSERT_FALSE(page->statuses.empty());
        EXPECT_NE(page->statuses.front(), 1) << "the read of the silent unit failed";
        EXPECT_TRUE(ui::test::PumpUntil([&] { return watch.presses == 1; }, 5000))
            << "the click made during the wait was delivered after it";
        EXPECT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000))
            << "what the wait held was all delivered";
        g_look = nullptr;
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        CConnectionMessageDlg* box = window.ProgressDialog();
        ASSERT_NE(box->Widget(), nullptr);
        ui::test::PumpEvents(5);
        platform::Clock& clock = platform::CurrentClock();
        const QImage first = ScreenPicture(*box->Widget());
        const std::uint64_t firstAt = clock.NowMs();
        ASSERT_TRUE(ui::test::PumpUntil([&] { return clock.NowMs() - firstAt >= 500; }, 5000));
        ASSERT_EQ(window.ProgressDialog(), box) << "still reconnecting";
        const QImage second = ScreenPicture(*box->Widget());
        EXPECT_LT(BlackShare(first), 0.5) << "the box was painted on the screen";
        EXPECT_NE(first, second) << "the dots moved on the screen";
        nextTab->removeEventFilter(&watch);
        Finish(window, IDOK);
    });
    g_look = nullptr;
    platform::SetWaitPumpHook(g_programHook);
    EXPECT_TRUE(ran);
}

} // namespace silent_unit_test

namespace silent_unit_test {

constexpr int kOtherEdit = 10;
constexpr ui::ControlTemplate kOtherControls[] = {{kOtherEdit, ui::Ctl::Edit, "other"}};
constexpr ui::DialogTemplate kOtherTemplate{4720, 160,    60, kOtherControls, ui::DlgKind::Popup,
                                            0,    "Other"};

// Another program's window on the same screen, as far as the focus goes: its edit's focus
// handlers note whether the window's thread was waiting when they ran.
class OtherWindow : public CDialog {
public:
    explicit OtherWindow(const bool& waiting) : CDialog(kOtherTemplate), m_waiting(waiting) {
        MapCommand(kOtherEdit, EN_SETFOCUS, [this] { Note(); });
    }
    ~OtherWindow() override { DestroyWindow(); }
    int focused = 0;
    bool focusedInWait = false;

private:
    void Note() {
        ++focused;
        focusedInWait = focusedInWait || m_waiting;
    }
    const bool& m_waiting;
};

// The logger page (absolute times) reads the unit as the unit goes silent: while the read waits, a
// window over the page goes away (the page's list is drawn again) and another window is activated.
// The window keeps drawing (pictures half a second apart differ), no request to the unit starts
// inside the drawing or the focus change, the focus handlers run after the wait, the read ends once
// the link is found lost, and "Connection lost: reconnecting" paints.
TEST_F(SilentUnitTest, WhileTheLoggerPagesRequestWaitsItsExposeAndAFocusChangeAskTheUnitNothing) {
    ui::InstallWaitPump();
    g_programHook = platform::GetWaitPumpHook();
    ASSERT_NE(g_programHook, nullptr);
    platform::SetWaitPumpHook(&LookingHook);
    test_support::TraceCapture trace;
    Run("-IP 127.0.0.1 -UDPPORT " + std::to_string(port), [&](CTravik200Dlg& window) {
        ASSERT_EQ(window.Offline(), 0);
        const int logger = SelectorOf(window, CTravik200Dlg::kLogger);
        ASSERT_GT(logger, 0);
        ASSERT_TRUE(sui::test::ClickOnScreen(window, CTravik200Dlg::IDC_SELECTORS[logger - 1]));
        ASSERT_EQ(window.CurrentPage(), logger);
        CTravikPageBase* page = window.Page(CTravik200Dlg::kLogger);
        ASSERT_NE(page, nullptr);
        // A DS1 test whose log holds two entries, shown in absolute times: each time in the
        // list is formatted from the unit's clock record.
        CUpdateDataStruct& data = *window.DataLayer();
        test_support::SendTestCase(data, 1, "Span A", 0);
        test_support::DeliverLoggerEntries(data, 0, 0, 1);
        data.SetLoggerTimeStampMode(0);
        // The rows the page's lists show.
        auto rowsShown = [&] {
            int rows = 0;
            for (QAbstractItemView* list : page->Widget()->findChildren<QAbstractItemView*>()) {
                if (list->isVisible() && list->model() != nullptr) {
                    rows += list->model()->rowCount();
                }
            }
            return rows;
        };
        ui::test::PumpEvents(20);
        const int rows = rowsShown();
        page->Invalidate();
        ui::test::PumpEvents(10);
        QWidget* top = window.Widget();
        ASSERT_NE(top, nullptr);
        QWidget* status = window.GetDlgItem(CTravik200Dlg::IDC_TEST1)->Widget();
        ASSERT_NE(status, nullptr);
        bool waiting = false;
        OtherWindow other(waiting);
        ASSERT_TRUE(other.Create());
        other.ShowWindow(SW_SHOW);
        ui::test::PumpEvents(10);
        QWidget* otherEdit = other.GetDlgItem(kOtherEdit)->Widget();
        otherEdit->setFocus();
        ui::test::PumpEvents(10);
        other.focused = 0;
        platform::Clock& clock = platform::CurrentClock();
        QWidget cover;
        int pumps = 0;
        std::size_t asksInside = 0;
        std::uint64_t firstAt = 0;
        QImage first;
        QImage second;
        // A waited request asked of the unit: sent, or refused as asked from inside a wait.
        std::string askedLines;
        auto asked = [&] {
            std::size_t count = 0;
            askedLines.clear();
            for (const std::string& line : trace.Lines()) {
                if (line.find("asked from inside a wait") != std::string::npos ||
                    line.find("Sending opcode") != std::string::npos) {
                    ++count;
                    askedLines += line;
                }
            }
            return count;
        };
        // Counted from the wait's start on: the read itself was sent before it.
        std::size_t asksBefore = 0;
        g_look = [&](platform::WaitPumpStep step) {
            if (step != platform::WaitPumpStep::Pump) {
                waiting = step == platform::WaitPumpStep::Begin;
                if (waiting && asksBefore == 0) {
                    asksBefore = asked();
                }
                return;
            }
            ++pumps;
            if (pumps == 1) {
                cover.setGeometry(top->geometry());
                cover.show();
            } else if (pumps == 2) {
                // The window over the logger page goes away: the page and its list are drawn.
                cover.hide();
                top->update();
                page->Widget()->repaint();
            } else if (pumps == 3) {
                // Another window is activated.
                other.Widget()->windowHandle()->requestActivate();
            } else if (pumps == 5) {
                window.SetDlgItemText(CTravik200Dlg::IDC_TEST1, "First picture");
            } else if (pumps == 7) {
                first = ScreenPicture(*top);
                firstAt = clock.NowMs();
                window.SetDlgItemText(CTravik200Dlg::IDC_TEST1, "Second picture");
            } else if (firstAt != 0 && second.isNull() && clock.NowMs() - firstAt >= 500) {
                second = ScreenPicture(*top);
                asksInside = asked() - asksBefore;
                // The link check may now find the unit gone.
                holdCheck = false;
            }
        };
        holdCheck = true;
        ASSERT_TRUE(program.Stop());
        // The logger page reads Test 1's logger configuration from the unit, as its refresh
        // does, on the window's thread.
        LOGGER_CONFIG config{};
        const BYTE read = window.DataLayer()->GetLoggerConfig(0, config, 1);
        holdCheck = false;
        EXPECT_NE(read, 1) << "the read of the silent unit failed";
        g_look = nullptr;
        EXPECT_GE(pumps, 8) << "the request waited and the window was drawn meanwhile";
        ASSERT_FALSE(first.isNull());
        ASSERT_FALSE(second.isNull()) << "the wait lasted beyond half a second of the clock";
        EXPECT_NE(first, second) << "the window kept drawing: pictures 0.5 s apart differ";
        EXPECT_EQ(asksInside, 0u) << "no request to the unit was asked inside the wait (list of "
                                  << rows << " rows): " << askedLines;
        EXPECT_FALSE(other.focusedInWait) << "no focus handler ran inside the wait";
        EXPECT_FALSE(app->Connection()->LinkUp()) << "the wait ended as the link was found lost";
        EXPECT_TRUE(ui::test::PumpUntil([&] { return other.focused == 1; }, 5000))
            << "the focus change was delivered once after the wait";
        ASSERT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() != nullptr; }, 30000));
        CConnectionMessageDlg* box = window.ProgressDialog();
        ASSERT_NE(box->Widget(), nullptr);
        ui::test::PumpEvents(5);
        EXPECT_LT(BlackShare(ScreenPicture(*box->Widget())), 0.5)
            << "\"Connection lost: reconnecting\" is painted";
        Finish(window, IDOK);
    });
    g_look = nullptr;
    platform::SetWaitPumpHook(g_programHook);
    EXPECT_TRUE(ran);
}

} // namespace silent_unit_test
