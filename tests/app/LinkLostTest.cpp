// The link lost and back: the progress dialog, frozen page switching, the restore, another unit.

#include "src/app/LinkErrorBoxes.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace link_lost_test {

constexpr const char* kLive = "-IP 127.0.0.1 -UDPPORT 9 -LABEL \"UNIT A\"";

class LinkLostTest : public app_test::MainWindowFixture {
protected:
    static void StateChange(CTravik200Dlg& window, DWORD state) {
        EXPECT_EQ(CTravik200Dlg::ConnectionStateCallback(&window, state, nullptr), 1);
        window.DrainSlots();
    }
};

TEST_F(LinkLostTest, TheProgressDialogShowsUntilTheLinkComesBack) {
    Run(kLive, [&](CTravik200Dlg& window) {
        BYTE step = 1;
        window.SetReconnectStep([&step] { return step; });
        ASSERT_TRUE(ui::test::Click(window, CTravik200Dlg::IDC_SELECTORS[1]));
        auto* smart = window.Placeholder(CTravik200Dlg::kSmartMode);
        ASSERT_NE(smart, nullptr);
        StateChange(window, 0);
        CConnectionMessageDlg* progress = window.ProgressDialog();
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->IsWindowVisible());
        EXPECT_EQ(window.Offline(), 1);
        EXPECT_EQ(window.PageSwitching(), 0);
        EXPECT_EQ(smart->CloseCount(), 1);
        EXPECT_FALSE(smart->PageEnabled());
        // Switching is frozen.
        EXPECT_TRUE(ui::test::Click(window, CTravik200Dlg::IDC_SELECTORS[0]));
        EXPECT_EQ(window.CurrentPage(), 2);
        // A dot every 250 ms on the first line while the first step runs.
        for (std::size_t dots = 1; dots <= 3; ++dots) {
            clock->Advance(250);
            EXPECT_TRUE(ui::test::PumpUntil([&] { return progress->Line(1).size() == dots; }));
        }
        EXPECT_EQ(progress->Line(2), "");
        // Enter and Esc do not close it.
        ui::test::PressKey(*progress, VK_RETURN);
        ui::test::PressKey(*progress, VK_ESCAPE);
        EXPECT_TRUE(progress->IsWindowVisible());
        step = 2;
        clock->Advance(250);
        EXPECT_TRUE(ui::test::PumpUntil([&] { return progress->Line(2) == "."; }));
        EXPECT_EQ(progress->Line(1), "....................Ok");
        step = 0;
        progress->UpdateProgress();
        EXPECT_EQ(progress->Line(1), "....................Ok");
        EXPECT_EQ(progress->Line(2), "....................Ok");
        EXPECT_EQ(progress->Line2Colour(), 0u);
        // The link comes back to the same unit: the dialog's last lines stay a second.
        StateChange(window, 1);
        EXPECT_EQ(window.ProgressDialog(), progress);
        EXPECT_EQ(window.Offline(), 0);
        clock->Advance(999);
        ui::test::PumpEvents(5);
        EXPECT_EQ(window.ProgressDialog(), progress);
        clock->Advance(1);
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() == nullptr; }));
        EXPECT_EQ(window.Offline(), 0);
        EXPECT_EQ(window.PageSwitching(), 1);
        EXPECT_EQ(window.CurrentPage(), 1);
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kConnection)->RefreshCount(), 1);
        EXPECT_TRUE(ui::test::Click(window, CTravik200Dlg::IDC_SELECTORS[3]));
        EXPECT_EQ(window.CurrentPage(), 4);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes.seen.empty());
}

// The flash is the task bar's: the window's title stays what it was, with or without a label.
TEST_F(LinkLostTest, WhileIconicTheCaptionFlashesOnEveryTickAndTheTitleStays) {
    struct Case {
        const char* line;
        const char* title;
    };
    for (const Case& c : {Case{kLive, "UNIT A"}, Case{"-IP 127.0.0.1 -UDPPORT 9", "Vurn "}}) {
        Run(c.line, [&](CTravik200Dlg& window) {
            window.SetIconicForTest(true);
            std::vector<std::string> captions;
            EXPECT_EQ(CTravik200Dlg::ConnectionStateCallback(&window, 0, nullptr), 1);
            for (int tick = 0; tick < 4; ++tick) {
                window.DrainSlots();
                captions.push_back(window.GetWindowText());
            }
            EXPECT_EQ(captions, std::vector<std::string>(4, c.title)) << c.line;
            EXPECT_EQ(window.CaptionFlashes(), 4) << c.line;
            EXPECT_EQ(window.ProgressDialog(), nullptr);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

TEST_F(LinkLostTest, ALinkBackToAnotherUnitEndsTheProgram) {
    const int status = Run(kLive, [&](CTravik200Dlg& window) {
        window.SetReconnectStep([] { return BYTE{0}; });
        StateChange(window, 0);
        CConnectionMessageDlg* progress = window.ProgressDialog();
        ASSERT_NE(progress, nullptr);
        fake->valid = 0;
        finished = true;
        StateChange(window, 1);
        // Pages are not refreshed for another unit.
        EXPECT_EQ(window.Placeholder(CTravik200Dlg::kConnection)->RefreshCount(), 0);
        EXPECT_EQ(progress->Line(2), "....................Fail");
        EXPECT_EQ(progress->Line2Colour(), 255u);
    });
    EXPECT_EQ(status, 0);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text,
              "\n\r The connection came back to another unit.\n\r The application will close.");
    EXPECT_EQ(app->LiveUnit(), 0);
}

// A link failure whose box reaches the window once the link is found lost shows none: the
// reconnecting box says it, and would cover it. Before and after, the box shows.
TEST_F(LinkLostTest, ALinkErrorBoxWaitingWhileReconnectingIsNotShown) {
    const std::string text = "Message not acknowledged by client 127.0.0.1";
    Run(kLive, [&](CTravik200Dlg& window) {
        app::ShowLinkErrorBox(text, "Error");
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{text});
        StateChange(window, 0);
        ASSERT_NE(window.ProgressDialog(), nullptr);
        app::ShowLinkErrorBox(text, "Error");
        EXPECT_EQ(boxes.Texts().size(), 1u);
        StateChange(window, 1);
        clock->Advance(1000);
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() == nullptr; }));
        app::ShowLinkErrorBox(text, "Error");
        EXPECT_EQ(boxes.Texts().size(), 2u);
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// A link error box the operator left open is closed when the window finds the link lost: the
// reconnecting box says it, and would cover it. The box is a real one; the loss comes while it
// is open.
TEST_F(LinkLostTest, ALinkErrorBoxOpenWhenTheWindowFindsTheLinkLostIsClosed) {
    const std::string text = "Message not acknowledged by client 127.0.0.1";
    Run(kLive, [&](CTravik200Dlg& window) {
        window.SetReconnectStep([] { return BYTE{1}; });
        ui::SetMessageBoxAnswerer(nullptr);
        bool lost = false;
        bool closedByHand = false;
        int ticksAfterLoss = 0;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box == nullptr || !box->isVisible() ||
                    !box->text().startsWith(QString::fromStdString(text))) {
                    continue;
                }
                if (!lost) {
                    lost = true;
                    StateChange(window, 0);
                } else if (++ticksAfterLoss > 300) {
                    // Never left open for good: the test ends either way.
                    closedByHand = true;
                    box->done(QMessageBox::Ok);
                }
            }
        });
        watch.start();
        app::ShowLinkErrorBox(text, "Error");
        watch.stop();
        EXPECT_TRUE(lost);
        EXPECT_FALSE(closedByHand) << "the box stayed open once the link was found lost";
        EXPECT_EQ(app::LinkErrorBoxCount(text), 0);
        EXPECT_NE(window.ProgressDialog(), nullptr);
        StateChange(window, 1);
        clock->Advance(1000);
        EXPECT_TRUE(ui::test::PumpUntil([&] { return window.ProgressDialog() == nullptr; }));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// The link's return with the window minimised (no reconnecting box) sets the unit's clock anew,
// once: a set that failed before the loss is taken then, and "The unit's time is not set." goes.
TEST_F(LinkLostTest, WhileMinimisedTheLinksReturnSetsTheClockAnewOnce) {
    struct Case {
        std::vector<BYTE> answers;
        std::uint64_t beforeLoss;
        int setsBeforeLoss;
        bool notSetAtLoss;
    };
    for (const Case& c : {Case{{1, 1}, 0, 1, false}, Case{{2, 1}, 9000, 1, true}}) {
        SCOPED_TRACE(c.setsBeforeLoss);
        clockAnswers = c.answers;
        Run(kLive, [&](CTravik200Dlg& window) {
            Tick(c.beforeLoss);
            EXPECT_EQ(fake->clockSets, c.setsBeforeLoss);
            EXPECT_EQ(window.UnitTimeNotSet(), c.notSetAtLoss);
            window.SetIconicForTest(true);
            EXPECT_EQ(CTravik200Dlg::ConnectionStateCallback(&window, 0, nullptr), 1);
            for (int tick = 0; tick < 100; ++tick) {
                window.DrainSlots();
                clock->Advance(100);
                ui::test::PumpEvents(1);
            }
            EXPECT_EQ(fake->clockSets, c.setsBeforeLoss) << "no try while the link is lost";
            StateChange(window, 1);
            EXPECT_EQ(fake->clockSets, c.setsBeforeLoss + 1) << "the return set the clock";
            EXPECT_FALSE(window.UnitTimeNotSet());
            window.SetIconicForTest(false);
            Tick(3000);
            EXPECT_EQ(fake->clockSets, c.setsBeforeLoss + 1) << "no more sets";
            EXPECT_EQ(
                window.GetDlgItemText(CTravik200Dlg::IDC_TEST1).find("The unit's time is not set."),
                std::string::npos);
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

} // namespace link_lost_test
