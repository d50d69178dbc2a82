/*
 * Checks the firmware download's progress window in two ways: alone, for its layout, flags and
 * effect on the parent, and inside real FirmwareDownloadAPI calls against a simulated flash. Such
 * a call holds the test until the window is answered, so a User object posted to the GUI queue
 * beforehand plays the operator and keeps what it saw for the checks after the call. A file
 * chooser is answered by an installed function in the same way. Hooks set by the fixture or by a
 * test are taken out again in TearDown.
 */
#include "src/controls/DownloadDlg.h"
#include "platform/ui/Font.h"

#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/UiServices.h"
#include "src/opcodes/CFlashOpcode.h"
#include "src/opcodes/SystemRequestApi_Firmware.h"
#include "src/opcodes/firmware/FirmwareUi.h"
#include "tests/opcodes/firmware/FirmwareImages.h"
#include "tests/opcodes/firmware/FlashLinkFixture.h"
#include "tests/platform/ui/UiTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace download_dlg_test {

// A parent window for the dialog.
class ParentWindow {
public:
    ParentWindow() : m_widget(new QWidget), m_wnd(m_widget) {
        m_widget->resize(400, 300);
        m_widget->show();
    }
    // The widget belongs to ParentWindow. Tests declare their dialogs after it, so the dialogs are
    // destroyed first and do not outlive their parent.
    ~ParentWindow() { delete m_widget; }
    CWnd& Wnd() { return m_wnd; }
    QWidget* Widget() { return m_widget; }

private:
    // Declared before m_wnd because members are initialised in this order and m_wnd is built from
    // this pointer.
    QWidget* m_widget;
    CWnd m_wnd;
};

class DownloadDlgTest : public UiTest {};

TEST_F(DownloadDlgTest, TemplateControlsAndPlacement) {
    ParentWindow parent;
    CDownloadDlg dialog(&parent.Wnd());
    ASSERT_TRUE(dialog.Create("Firmware Download /tmp/app.out"));
    QWidget* window = dialog.Widget();
    EXPECT_EQ(dialog.GetWindowText(), "Firmware Download /tmp/app.out");
    // Sizes are written in dialog units and converted here, so the check holds whatever number of
    // pixels a unit has.
    EXPECT_EQ(window->width(), ui::DluToPixelsX(373));
    EXPECT_EQ(window->height(), ui::DluToPixelsY(65));
    RECT rect{};
    dialog.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 20);
    EXPECT_EQ(rect.top, 20);
    const struct {
        int id;
        int x, y, cx, cy;
        const char* text;
    } controls[] = {{IDOK, 316, 12, 50, 14, "OK"},
                    {IDCANCEL, 316, 32, 50, 14, "Cancel"},
                    {CDownloadDlg::IDC_PROGRESS, 60, 12, 230, 15, ""},
                    {CDownloadDlg::IDC_STATUS, 60, 32, 230, 15, ""}};
    for (const auto& c : controls) {
        QWidget* w = dialog.GetDlgItem(c.id)->Widget();
        EXPECT_EQ(w->geometry(), QRect(ui::DluToPixelsX(c.x), ui::DluToPixelsY(c.y),
                                       ui::DluToPixelsX(c.cx), ui::DluToPixelsY(c.cy)))
            << c.id;
        // The progress control shows a position and not a text, so the empty string in its table
        // row is not compared.
        if (c.id != CDownloadDlg::IDC_PROGRESS) {
            EXPECT_EQ(dialog.GetDlgItemText(c.id), c.text) << c.id;
        }
    }
    // OK is the default push button, and the dialog is in MS Sans Serif 8 pt.
    auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK)->Widget());
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    auto* cancel = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL)->Widget());
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_EQ(window->font().family(), ui::MakeFont("MS Sans Serif", 11).family());
    // 8 points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11 pixels.
    EXPECT_EQ(window->font().pixelSize(), 11);
    auto* status = qobject_cast<QLineEdit*>(dialog.GetDlgItem(CDownloadDlg::IDC_STATUS)->Widget());
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isReadOnly());
    dialog.ShowStatus("Erasing Flash sector 3");
    EXPECT_EQ(dialog.GetDlgItemText(CDownloadDlg::IDC_STATUS), "Erasing Flash sector 3");
    dialog.Progress().SetRange(0, 8);
    dialog.Progress().SetPos(4);
    EXPECT_EQ(dialog.Progress().GetPos(), 4);
    ui::test::SaveShot(window, "DownloadDlg");
}

TEST_F(DownloadDlgTest, ButtonsOnlyRaiseFlagsAndTheParentComesBackAtTheEnd) {
    ParentWindow parent;
    CDownloadDlg dialog(&parent.Wnd());
    ASSERT_TRUE(dialog.Create("Firmware Copy"));
    EXPECT_FALSE(parent.Wnd().IsWindowEnabled()) << "the parent is disabled while it shows";
    EXPECT_TRUE(dialog.IsWindowVisible());

    // A press sets its own flag and nothing else: m_ok must still be false here, and the window
    // stays until its creator calls DestroyWindow.
    EXPECT_TRUE(ui::test::Click(dialog, IDCANCEL));
    EXPECT_TRUE(dialog.m_cancel);
    EXPECT_FALSE(dialog.m_ok);
    EXPECT_TRUE(dialog.IsWindowVisible()) << "Cancel does not close the window";
    EXPECT_TRUE(ui::test::Click(dialog, IDOK));
    EXPECT_TRUE(dialog.m_ok);
    EXPECT_TRUE(dialog.IsWindowVisible());

    // Closing by the system menu acts as Cancel.
    CDownloadDlg second(&parent.Wnd());
    ASSERT_TRUE(second.Create("Firmware Copy"));
    // The close request is turned into the Cancel flag and the window stays up, so it still needs
    // the DestroyWindow call below.
    second.Widget()->close();
    EXPECT_TRUE(second.m_cancel);
    EXPECT_TRUE(second.IsWindowVisible());
    second.DestroyWindow();

    dialog.OkHide();
    EXPECT_FALSE(dialog.GetDlgItem(IDOK)->HasVisibleStyle());
    dialog.OkShow();
    dialog.CancelDisable();
    EXPECT_FALSE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
    dialog.CancelEnableAndFocus();
    EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->IsWindowEnabled());
    dialog.DestroyWindow();
    EXPECT_TRUE(parent.Wnd().IsWindowEnabled());
    // Activation reaches the widget through window events, so the test pumps them until it arrives
    // instead of checking once.
    EXPECT_TRUE(ui::test::PumpUntil([&] { return parent.Widget()->isActiveWindow(); }));
}

TEST(FileOpenFilterTest, ChooserFormOfTheFilter) {
    // Each pair of label and pattern becomes one entry, joined by ";;". The pattern *.* turns into
    // *, since as a wildcard *.* asks for a dot in the name.
    EXPECT_EQ(ui::FilterForChooser("OUT (*.out)|*.out|All Files (*.*)|*.*||"),
              "OUT (*.out);;All Files (*)");
}

// The download's dialog path on the GUI thread, over UDP to the simulated flash.
class DownloadDlgLinkTest : public flash_link_fixture::FlashLinkTest {
protected:
    void SetUp() override {
        // Qt needs the application object before the first widget, so this comes before the parent
        // window is made.
        ui::test::EnsureApp();
        parentWindow = std::make_unique<ParentWindow>();
        FlashLinkTest::SetUp();
        InstallFirmwareUi();
        path = m_home.Path() + "/app.out";
        // The 2756 given to MakeHeader is 256 + 2500: .text holds 2500 bytes of pattern, and the
        // download writes 256 bytes ahead of them, as the chunk lengths in the first test show.
        firmware_images::WriteFile(
            path, firmware_images::MakeElf(
                      {{"appinfo", 12, 1, 0, firmware_images::MakeHeader(1, 0x100000, 2756)},
                       {".text", 1, 6, 256, firmware_images::Pattern(2500, 1)}}));
    }
    void TearDown() override {
        // The hooks go first, then the link, then the parent window. The last pump handles events
        // the closed windows left in the queue, so they do not run in the next test.
        SetFirmwareUi({});
        ui::SetOpenFileAnswerer(nullptr);
        ui::SetMessageBoxAnswerer(nullptr);
        FlashLinkTest::TearDown();
        parentWindow.reset();
        ui::test::PumpEvents();
    }

    CWnd& Parent() { return parentWindow->Wnd(); }

    std::string path;
    std::unique_ptr<ParentWindow> parentWindow;
};

// The user at the progress window: presses Cancel once it shows (when asked to), then OK once
// OK is enabled, noting the status line it read then. Runs from the GUI thread's messages.
struct User {
    // Set by the test before the call; the other three members are results that Act fills in.
    bool cancel = false;
    bool cancelled = false;
    std::string finalText;
    bool done = false;

    // Matches the start of the title, because the file's path follows it. Null means the window is
    // not up yet, and Act then tries again later.
    static QWidget* Window() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle().startsWith("Firmware Download")) {
                return w;
            }
        }
        return nullptr;
    }
    static QPushButton* Button(QWidget* window, const char* text) {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->text() == text) {
                return b;
            }
        }
        return nullptr;
    }
    // With cancel set, the cancelled flag keeps Cancel from being pressed more than once. The OK
    // check follows in the same run, so a download that succeeded and one that was cancelled are
    // both ended through OK. The status text is read before the click, because the window may be
    // gone after it.
    void Act() {
        QWidget* window = Window();
        if (window != nullptr) {
            if (cancel && !cancelled) {
                Button(window, "Cancel")->click();
                cancelled = true;
            }
            QPushButton* ok = Button(window, "OK");
            if (ok->isEnabled()) {
                finalText = window->findChild<QLineEdit*>()->text().toStdString();
                ok->click();
                done = true;
                return;
            }
        }
        // Reached while the window is missing or OK is disabled. Posting again, instead of
        // looping, lets the GUI thread go on with the download between tries. The lambda holds
        // this pointer, so the User must live until done is set.
        ui::PostToGui([this] { Act(); });
    }
};

TEST_F(DownloadDlgLinkTest, InteractiveDownloadWaitsForOkAndGivesTheParentBack) {
    User user;
    // Posted before the call, because the call does not return until the user has pressed OK.
    ui::PostToGui([&] { user.Act(); });
    EXPECT_EQ(FirmwareDownloadAPI(Session(), &Parent(), path.c_str(), 1, nullptr, nullptr, nullptr),
              1);
    EXPECT_TRUE(user.done);
    EXPECT_EQ(user.finalText, "Operation successful");
    EXPECT_TRUE(Parent().IsWindowEnabled());
    WithFlash([](sim::SimFlash& flash) {
        // The 2756 bytes go out as 256 and then 2500 split into 1200 + 1200 + 100.
        EXPECT_EQ(flash.programLengths, (std::vector<DWORD>{256, 1200, 1200, 100}));
    });
}

TEST_F(DownloadDlgLinkTest, CancelDuringWritingStopsAfterTheChunkInProgress) {
    User user;
    user.cancel = true;
    ui::PostToGui([&] { user.Act(); });
    // The result is 0 although the user presses OK at the end as well: that OK just acknowledges
    // the "User Cancelled" status.
    EXPECT_EQ(FirmwareDownloadAPI(Session(), &Parent(), path.c_str(), 1, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(user.finalText, "User Cancelled");
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_EQ(flash.programLengths.size(), 1u) << "the chunk in progress, no more";
    });
}

TEST_F(DownloadDlgLinkTest, ChooserCancelledEndsUserCancelled) {
    ui::SetOpenFileAnswerer([](const ui::OpenFileRequest& request) {
        EXPECT_EQ(request.extension, "out");
        return std::string();
    });
    // Comparing this count after the call shows that a cancelled choice ends the download before
    // any request goes to the target.
    const DWORD before = target.Requests();
    EXPECT_EQ(FirmwareDownloadAPI(Session(), &Parent(), "", 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(target.Requests(), before);
}

} // namespace download_dlg_test
