// The keys at the program's boxes: its own pop-ups and dialogs never close on Return or Escape
// (only their buttons close them), while the platform's plain box answers as that box does:
// Return presses the default button, Escape answers a box with a Cancel button or a lone OK
// button and nothing else. Each box is the one the program shows, its keys sent where the
// keyboard sends them (the focused control of the active box).

#include "platform/ui/ContextHelp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "src/app/PageConfig.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/controls/UserIdentification.h"
#include "tests/app/MainWindowTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace box_keys_test {

// Sends `keys` to the next box that opens, once it is the active modal window, then looks whether
// it closed. A box the keys leave open is closed from outside so that the test goes on.
class KeysToNextBox {
public:
    explicit KeysToNextBox(std::vector<Qt::Key> keys) : m_keys(std::move(keys)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Step(); });
        m_timer.start();
    }
    bool Opened() const { return m_opened; }
    bool StayedOpen() const { return m_stayedOpen; }

private:
    void Step() {
        if (++m_ticks > kMostTicks) {
            m_timer.stop();
            return;
        }
        QWidget* box = QApplication::activeModalWidget();
        if (!m_opened) {
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            m_opened = true;
            m_box = box;
            box->activateWindow();
            QApplication::setActiveWindow(box);
            for (Qt::Key key : m_keys) {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused != nullptr && focused->window() == box ? focused : box,
                                key);
            }
            m_afterKeys = m_ticks;
            return;
        }
        if (m_ticks - m_afterKeys < kTicksToClose) {
            return;
        }
        m_timer.stop();
        if (m_box && m_box->isVisible()) {
            m_stayedOpen = true;
            if (CDialog* dialog = ui::test::ActiveModal()) {
                dialog->EndDialog(-1);
            } else if (auto* message = qobject_cast<QMessageBox*>(m_box.data())) {
                message->done(-1);
            }
        }
    }

    static constexpr int kMostTicks = 5000;
    static constexpr int kTicksToClose = 20;
    std::vector<Qt::Key> m_keys;
    QTimer m_timer;
    QPointer<QWidget> m_box;
    int m_ticks = 0;
    int m_afterKeys = 0;
    bool m_opened = false;
    bool m_stayedOpen = false;
};

class BoxKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ui::SetMessageBoxAnswerer(nullptr);
        ui::SetHelpViewer(nullptr);
        ui::SetHelpFolder("");
    }
};

// The boxes the program shows, each as its owner shows it; answers the button that ended it.
struct Box {
    const char* name;
    std::function<int()> show;
};

struct FakeLogin : LoginHost {
    ConnectionSettings& GetConnectionSettings() override { return settings; }
    int GetLoginFormFlag() override { return 0; }
    std::string GetEncryptionKey() override { return ""; }
    void ReadLoginProfile(LoginProfile&) override {}
    void WriteLoginProfile(const LoginProfile&) override {}
    ConnectionSettings settings{};
};

int PopupMessage(const char* text, UINT style) {
    PopupMessageOwner owner;
    return static_cast<int>(owner.ShowMessage(nullptr, text, style));
}

const Box kBoxes[] = {
    {"no help",
     [] {
         ui::ShowContextHelp(0x32000);
         return IDOK;
     }},
    {"stop all tests",
     [] { return PopupMessage("\n\n Please stop all tests before saving. \n", 0); }},
    {"quit", [] { return PopupMessage("\n \n Are you sure you want to quit?", 0x22); }},
    {"another program",
     [] {
         return AfxMessageBox("Another SUI uses the data folder /tmp/x. This one ends without "
                              "changing anything there.",
                              MB_OK | MB_ICONSTOP);
     }},
    {"yes or no", [] { return AfxMessageBox("Replace the file?", MB_YESNO | MB_ICONQUESTION); }},
    {"yes or no, no first", [] { return AfxMessageBox("Replace the file?", MB_YESNO | 0x100); }},
    {"ok or cancel", [] { return AfxMessageBox("Go on?", MB_OKCANCEL); }},
    {"yes, no or cancel", [] { return AfxMessageBox("Save first?", MB_YESNOCANCEL); }},
    {"abort, retry or ignore", [] { return AfxMessageBox("Not ready.", MB_ABORTRETRYIGNORE); }},
    {"unlock",
     [] {
         FakeLogin login;
         CUserIdentification dialog(nullptr, nullptr, 1, login);
         return static_cast<int>(dialog.DoModal());
     }},
};

const Box& BoxNamed(const std::string& name) {
    for (const Box& box : kBoxes) {
        if (name == box.name) {
            return box;
        }
    }
    return kBoxes[0];
}

constexpr int kStaysOpen = 0;

TEST_F(BoxKeysTest, ThePlatformBoxAnswersItsKeysAndTheProgramsBoxesStayOpen) {
    struct Case {
        const char* box;
        std::vector<Qt::Key> keys;
        int answer; // kStaysOpen: the keys close nothing
    };
    const Case cases[] = {
        // The platform's own box.
        {"no help", {Qt::Key_Escape}, IDOK},
        {"no help", {Qt::Key_Return}, IDOK},
        {"another program", {Qt::Key_Escape}, IDOK},
        {"another program", {Qt::Key_Return}, IDOK},
        {"yes or no", {Qt::Key_Return}, IDYES},
        {"yes or no", {Qt::Key_Escape}, kStaysOpen},
        {"yes or no", {Qt::Key_Tab, Qt::Key_Return}, IDNO},
        {"yes or no", {Qt::Key_Tab, Qt::Key_Space}, IDNO},
        {"yes or no, no first", {Qt::Key_Return}, IDNO},
        {"yes or no, no first", {Qt::Key_Escape}, kStaysOpen},
        {"ok or cancel", {Qt::Key_Return}, IDOK},
        {"ok or cancel", {Qt::Key_Escape}, IDCANCEL},
        {"yes, no or cancel", {Qt::Key_Escape}, IDCANCEL},
        {"yes, no or cancel", {Qt::Key_Return}, IDYES},
        {"abort, retry or ignore", {Qt::Key_Escape}, kStaysOpen},
        {"abort, retry or ignore", {Qt::Key_Return}, IDABORT},
        // The program's own pop-ups and dialogs: the keys close nothing, not even on a button
        // reached by Tab.
        {"stop all tests", {Qt::Key_Escape}, kStaysOpen},
        {"stop all tests", {Qt::Key_Return}, kStaysOpen},
        {"quit", {Qt::Key_Escape}, kStaysOpen},
        {"quit", {Qt::Key_Return}, kStaysOpen},
        {"quit", {Qt::Key_Tab, Qt::Key_Return}, kStaysOpen},
        {"quit", {Qt::Key_Tab, Qt::Key_Space}, kStaysOpen},
        {"unlock", {Qt::Key_Escape}, kStaysOpen},
        {"unlock", {Qt::Key_Return}, kStaysOpen},
        {"unlock", {Qt::Key_Tab, Qt::Key_Return}, kStaysOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " by " + std::to_string(c.keys.size()) + " key(s), " +
                     "the first " + std::to_string(c.keys.front()) + ", the last " +
                     std::to_string(c.keys.back()));
        KeysToNextBox keys(c.keys);
        const int answer = BoxNamed(c.box).show();
        EXPECT_TRUE(keys.Opened());
        EXPECT_EQ(keys.StayedOpen(), c.answer == kStaysOpen);
        if (!keys.StayedOpen()) {
            EXPECT_EQ(answer, c.answer);
        }
    }
}

// The panel layout dialog is modeless: Return in a name gives the focus to the dialog and Escape
// does nothing; only its buttons close it.
class LayoutPage : public CDialog, public app::PageConfigHost {
public:
    static constexpr ui::DialogTemplate kTemplate{9105, 540, 380, {}, ui::DlgKind::Popup, 0, ""};
    LayoutPage() : CDialog(kTemplate) {
        Create();
        ShowWindow(SW_SHOW);
        resources.fill(-1);
        table[0].available = 1;
    }
    void GetPageLayout(telecom::PanelTable& t, telecom::PagePairs& p,
                       telecom::PageTitles& ti) override {
        t = table;
        p = {};
        ti = {};
    }
    void ApplyPageLayout(const telecom::PanelTable&, const telecom::PagePairs&, int,
                         const telecom::PageTitles&) override {
        ++applied;
    }
    void ClosePageConfigDialog() override {
        ++closes;
        if (dialog) {
            std::unique_ptr<CzvtPageConfig> going = std::move(dialog);
            going->DestroyWindow();
        }
    }
    telecom::LayoutStateBlock GetLayoutStateBlock() override { return {}; }
    void SetLayoutStateBlock(const telecom::LayoutStateBlock&) override {}
    const QFont* GetPageFont() override { return nullptr; }
    void SetPagesEnabled(BOOL) override {}
    app::ResourceTable ResourceOwnership() override { return resources; }
    bool SdhNaming() override { return false; }
    void ShowContextHelp(DWORD) override {}

    telecom::PanelTable table{};
    app::ResourceTable resources{};
    std::unique_ptr<CzvtPageConfig> dialog;
    int applied = 0;
    int closes = 0;
};

TEST_F(BoxKeysTest, ReturnAndEscapeCloseNothingInThePanelLayoutDialog) {
    LayoutPage page;
    page.dialog = std::make_unique<CzvtPageConfig>(page, &page, 0, 0);
    page.dialog->Create(&page);
    page.dialog->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::FocusControl(*page.dialog, CzvtPageConfig::IDC_NAMES[0]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_NE(page.dialog, nullptr) << "Return in a name closes nothing";
    EXPECT_EQ(QApplication::focusWidget(), page.dialog->Widget())
        << "Return gives the focus to the dialog";
    ASSERT_TRUE(ui::test::FocusControl(*page.dialog, CzvtPageConfig::IDC_NAMES[1]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(page.dialog->Widget(), Qt::Key_Escape);
    ASSERT_NE(page.dialog, nullptr) << "Escape closes nothing";
    EXPECT_TRUE(page.dialog->Widget()->isVisible());
    EXPECT_EQ(page.closes, 0);
    EXPECT_EQ(page.applied, 0);
}

// The program's own main window: Tab moves the focus through its controls, Escape closes nothing
// there, and its message pop-up over it stays open under Escape and Return.
class MainWindowKeysTest : public app_test::MainWindowFixture {};

TEST_F(MainWindowKeysTest, TabMovesTheFocusAndEscapeClosesNothing) {
    Run("", [&](CTravik200Dlg& window) {
        QWidget* own = window.Widget();
        own->activateWindow();
        QApplication::setActiveWindow(own);
        ui::test::PumpEvents();
        std::set<QWidget*> visited;
        for (int i = 0; i < 6; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused != nullptr ? focused : own, Qt::Key_Tab);
            if (QWidget* now = QApplication::focusWidget(); now != nullptr && now != own) {
                EXPECT_EQ(now->window(), own);
                visited.insert(now);
            }
        }
        EXPECT_GE(visited.size(), 5u) << "each Tab reaches another control of the window";

        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : own,
                        Qt::Key_Escape);
        EXPECT_TRUE(window.IsModalRunning()) << "Escape closes nothing on the main window";

        KeysToNextBox keys({Qt::Key_Escape, Qt::Key_Return});
        window.ShowMessage("\n \n Are you sure you want to quit?", 0x22);
        EXPECT_TRUE(keys.Opened());
        EXPECT_TRUE(keys.StayedOpen());
        EXPECT_TRUE(window.IsModalRunning());
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace box_keys_test
