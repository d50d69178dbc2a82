#include "platform/base/CodePage.h"
#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/LockSourceInfoDlg.h"
#include "src/controls/PageStyle.h"
#include "src/controls/RecordText.h"
#include "src/controls/TestName.h"
#include "src/text/TextTable.h"
#include "tests/controls/SmallDialogHosts.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/ScreenClicks.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace lock_and_test_name_test {

using K = CLockSourceInfoDlg;
using T = CTestName;

class FakeLockData : public LockSourceData {
public:
    void GetComputerName(std::string& name) override { name = "bench-pc"; }
    void GetUserName(std::string& address) override { address = "192.168.1.20"; }
    void GetCachedTargetInfo(CachedTargetInfo& block) override { block = cached; }
    void SetCachedTargetInfo(const CachedTargetInfo& block) override {
        cached = block;
        ++stores;
    }
    CachedTargetInfo cached{};
    int stores = 0;
};

std::string Field(const char* field) {
    return platform::Cp1252FieldToUtf8(field, 60);
}

class LockSourceTest : public UiTest {
protected:
    FakeLockData data;
    ctltest::RecordingOptionsTab tab;
};

TEST_F(LockSourceTest, OkRemembersTheTextsAndFillsTheBlock) {
    K first(&data, nullptr, &tab);
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(K::IDC_HOST_NAME), "bench-pc");
        EXPECT_EQ(d.GetDlgItemText(K::IDC_IP_ADDRESS), "192.168.1.20");
        EXPECT_FALSE(d.GetDlgItem(K::IDC_HOST_NAME)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(K::IDC_IP_ADDRESS)->IsWindowEnabled());
        EXPECT_EQ(d.Control<CTvkBttn>(K::IDC_LOCK_SCREEN).GetValue(), 0);
        ui::test::TypeText(d, K::IDC_CONTACT, "Ann");
        ui::test::TypeText(d, K::IDC_COMPANY, std::string(61, 'c'));
        ui::test::TypeText(d, K::IDC_PHONE, "555-0100");
        ui::test::TypeText(d, K::IDC_MESSAGE, "Soak test, café");
        ui::test::SaveShot(d.Widget(), "lock");
        // Enter does not end the dialog.
        ui::test::PressKey(d, VK_RETURN, K::IDC_MESSAGE);
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::Click(d, K::IDC_OK);
    });
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(data.stores, 1);
    EXPECT_EQ(tab.screenLock, 0);
    const LockSourceBlock& block = first.Block();
    EXPECT_EQ(block.size, 0u);
    EXPECT_EQ(Field(block.texts[LockSourceBlock::Contact]), "Ann");
    EXPECT_EQ(Field(block.texts[LockSourceBlock::Company]), std::string(60, 'c'));
    EXPECT_EQ(Field(block.texts[LockSourceBlock::Phone]), "555-0100");
    EXPECT_EQ(Field(block.texts[LockSourceBlock::HostName]), "bench-pc");
    EXPECT_EQ(Field(block.texts[LockSourceBlock::IpAddress]), "192.168.1.20");
    EXPECT_EQ(Field(block.texts[LockSourceBlock::Message]), "Soak test, café");
    EXPECT_EQ(block.texts[LockSourceBlock::Message][14], '\xe9') << "Windows-1252 in the record";
    EXPECT_EQ(Field(block.texts[LockSourceBlock::UserName]), "");

    // A second lock starts with the four texts of the first.
    K second(&data, nullptr, &tab);
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(K::IDC_CONTACT), "Ann");
        EXPECT_EQ(d.GetDlgItemText(K::IDC_COMPANY), std::string(60, 'c'));
        EXPECT_EQ(d.GetDlgItemText(K::IDC_PHONE), "555-0100");
        EXPECT_EQ(d.GetDlgItemText(K::IDC_MESSAGE), "Soak test, café");
        ui::test::Click(d, K::IDC_LOCK_SCREEN);
        ui::test::Click(d, K::IDC_OK);
    });
    ASSERT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(tab.screenLock, 1);
}

// A typed text the unit's record cannot hold is refused at Ok with a message naming the character;
// the dialog stays and nothing is stored until it is mended.
TEST_F(LockSourceTest, OkRefusesATextTheRecordCannotHold) {
    std::vector<std::string> boxes;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return IDOK;
    });
    K dialog(&data, nullptr, &tab);
    ui::test::OnNextModal([&](CDialog& d) {
        ui::test::TypeText(d, K::IDC_CONTACT, "Büro Zürich 日本");
        ui::test::Click(d, K::IDC_OK);
        EXPECT_TRUE(d.IsModalRunning());
        EXPECT_EQ(boxes, std::vector<std::string>{record_text::RefusalText("日")});
        EXPECT_EQ(data.stores, 0);
        d.SetDlgItemText(K::IDC_CONTACT, "");
        ui::test::TypeText(d, K::IDC_CONTACT, "Büro Zürich");
        ui::test::Click(d, K::IDC_OK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(data.stores, 1);
    EXPECT_EQ(Field(dialog.Block().texts[LockSourceBlock::Contact]), "Büro Zürich");
    ui::SetMessageBoxAnswerer(nullptr);
}

TEST_F(LockSourceTest, CancelStoresNothing) {
    K dlg(&data, nullptr, &tab);
    ui::test::OnNextModal([](CDialog& d) {
        ui::test::TypeText(d, K::IDC_CONTACT, "Bob");
        ui::test::Click(d, K::IDC_LOCK_SCREEN);
        ui::test::Click(d, K::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(data.stores, 0);
    EXPECT_EQ(tab.screenLock, 0);
}

TEST_F(LockSourceTest, TextFieldsCallUpTheTextKeyboard) {
    ctltest::KeyboardScope keyboard;
    keyboard.keyboard->displayed = 2; // a hexadecimal keyboard left from elsewhere
    K dlg(&data, nullptr, &tab);
    ui::test::OnNextModal([&](CDialog& d) {
        ui::test::FocusControl(d, K::IDC_CONTACT);
        RECT rect;
        d.GetWindowRect(&rect);
        const std::string create = "create 4 " + std::to_string(rect.left - 75) + "," +
                                   std::to_string(rect.bottom - 45) + " 101";
        EXPECT_EQ(keyboard.keyboard->calls, (std::vector<std::string>{"destroy 2", create}));
        keyboard.keyboard->calls.clear();
        ui::test::FocusControl(d, K::IDC_PHONE);
        EXPECT_TRUE(keyboard.keyboard->calls.empty()) << "kept between the text fields";
        ui::test::FocusControl(d, K::IDC_OK);
        d.SetFocus();
        ui::test::PumpEvents();
        EXPECT_EQ(keyboard.keyboard->calls, (std::vector<std::string>{"destroy 4"}));
        ui::test::Click(d, K::IDC_CANCEL);
    });
    dlg.DoModal();
}

// The Connection page as the test name dialog sees it.
class FakePage : public TestNameHost, public TestCaseData {
public:
    std::string GetPendingTestName() override { return pending; }
    void SetPendingTestName(const std::string& name) override {
        pending = name;
        calls.push_back("pending " + name);
    }
    void WizardNext(int step) override { calls.push_back("next " + std::to_string(step)); }
    void OpenConfigDialog(int dialogId, int step) override {
        calls.push_back("open " + std::to_string(dialogId) + " " + std::to_string(step));
    }
    int GetEthernetAnalyzerKind(int test) override { return analyzerKind[test]; }
    void SetWizardMode(int mode) override { calls.push_back("wizard " + std::to_string(mode)); }
    void ResetDiagramHighlight() override { calls.push_back("reset highlight"); }
    void CloseTestNameDialog(CTestName* dialog) override {
        EXPECT_EQ(dialog, dlg.get());
        calls.push_back("close");
        dlg.reset();
    }
    void EnablePage(BOOL enable) override { calls.push_back(enable ? "page on" : "page off"); }
    const QFont* GetPageFont() override { return nullptr; }
    int GetTestCaseConfig(TestCaseConfigRecord& out, int) override {
        out = record;
        return 1;
    }
    int SetTestCaseConfig(const TestCaseConfigRecord& in) override {
        record = in;
        calls.push_back("set record");
        return 1;
    }

    void Open(int mode, int test, int step, int rateStep, CWnd* pageWindow = nullptr) {
        dlg = std::make_unique<T>(*this, pageWindow, this, main, mode, test, step, rateStep);
        dlg->ShowWindow(SW_SHOW);
    }
    std::string Name(int test) const {
        return platform::Cp1252FieldToUtf8(
            reinterpret_cast<const char*>(record.data() + kTestNameOffset[test]), 21);
    }

    ctltest::RecordingPageSwitch main;
    std::unique_ptr<T> dlg;
    std::string pending;
    int analyzerKind[2] = {0, 0};
    TestCaseConfigRecord record{};
    std::vector<std::string> calls;
};

class TestNameTest : public UiTest {
protected:
    void TearDown() override {
        g_nLanguage = 0;
        page.dlg.reset();
        UiTest::TearDown();
    }
    FakePage page;
};

TEST_F(TestNameTest, RenamingTestTwoStandAloneWritesOnlyItsName) {
    std::memcpy(page.record.data() + kTestNameOffset[0], "First", 5);
    std::memcpy(page.record.data() + kTestNameOffset[1], "Second", 6);
    page.Open(0, 1, 24, 1);
    T& d = *page.dlg;
    EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "Second");
    EXPECT_FALSE(d.GetDlgItem(T::IDC_BACK)->HasVisibleStyle());
    EXPECT_FALSE(d.GetDlgItem(T::IDC_NEXT)->HasVisibleStyle());
    EXPECT_EQ(d.Control<CTvkBttn>(T::IDC_FINISH).GetCaption(), "Close");
    EXPECT_EQ(d.GetWindowContextHelpId(), 396u);
    ui::test::SaveShot(d.Widget(), "standalone");
    d.SetDlgItemText(T::IDC_NAME, "");
    ui::test::TypeText(d, T::IDC_NAME, "LongerThan8");
    EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "LongerTh");
    ui::test::PressKey(d, VK_RETURN, T::IDC_NAME);
    ASSERT_NE(page.dlg, nullptr) << "Enter does not close";
    ASSERT_TRUE(ui::test::Click(d, T::IDC_FINISH));
    EXPECT_EQ(page.dlg, nullptr);
    EXPECT_EQ(page.Name(1), "LongerTh");
    EXPECT_EQ(page.Name(0), "First");
    EXPECT_EQ(page.calls, (std::vector<std::string>{"set record", "page on", "close"}));
    EXPECT_EQ(page.main.calls, (std::vector<std::string>{"pages on"}));
    ui::test::PumpEvents();
}

// A name goes into the record's single bytes in the unit's code page; one the code page cannot
// hold is refused at Close with a message naming the character, and nothing is written.
TEST_F(TestNameTest, ANameIsStoredInTheUnitsCodePageOrRefusedWithAMessage) {
    struct Case {
        const char* typed;
        const char* refused; // null: stored
        const char* bytes;   // the record's bytes when stored
    };
    const Case cases[] = {
        {"Süd-DS3", nullptr,
         "S\xFC"
         "d-DS3"},
        {"Kraków", nullptr, "Krak\xF3w"},
        {"Łódź", "Ł", nullptr},
        {"DS3 日本", "日", nullptr},
    };
    std::vector<std::string> boxes;
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return IDOK;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        page.calls.clear();
        page.record = {};
        page.Open(0, 0, 24, 1);
        T& d = *page.dlg;
        d.SetDlgItemText(T::IDC_NAME, "");
        ASSERT_TRUE(ui::test::TypeText(d, T::IDC_NAME, c.typed));
        ASSERT_TRUE(ui::test::Click(d, T::IDC_FINISH));
        if (c.refused != nullptr) {
            ASSERT_NE(page.dlg, nullptr) << "the dialog stays for the name to be mended";
            EXPECT_EQ(boxes, std::vector<std::string>{record_text::RefusalText(c.refused)});
            EXPECT_TRUE(page.calls.empty()) << "nothing is written";
            EXPECT_EQ(page.dlg->GetDlgItemText(T::IDC_NAME), c.typed);
            page.dlg.reset();
            continue;
        }
        EXPECT_EQ(page.dlg, nullptr);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(
            std::string(reinterpret_cast<const char*>(page.record.data() + kTestNameOffset[0])),
            c.bytes);
        EXPECT_EQ(page.Name(0), c.typed);
    }
    ui::SetMessageBoxAnswerer(nullptr);
}

// Over the diagram the dialog has the setup steps' frame, and is opaque inside it.
TEST_F(TestNameTest, TheDialogHasTheStepsFrame) {
    for (int mode : {1, 0}) {
        page.Open(mode, 0, mode == 1 ? 9 : 24, 0);
        T& d = *page.dlg;
        d.ShowWindow(SW_SHOW);
        const QImage shot = d.Widget()->grab().toImage();
        ASSERT_GT(shot.width(), 8);
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_EQ(ui::FromQColor(shot.pixelColor(corner)), page_style::kStepFrameOutline)
                << mode << " " << corner.x() << "," << corner.y();
        }
        EXPECT_EQ(ui::FromQColor(shot.pixelColor(1, bottom / 2)), page_style::kStepFrameLight);
        EXPECT_EQ(ui::FromQColor(shot.pixelColor(right - 1, bottom / 2)),
                  page_style::kStepFrameShadow);
        EXPECT_EQ(ui::FromQColor(shot.pixelColor(3, bottom - 3)), ui::kPageColor) << mode;
        page.dlg.reset();
    }
}

TEST_F(TestNameTest, WizardStepShowsNextDisabledAndFinishMovesOn) {
    page.pending = "Alpha";
    page.Open(1, 0, 9, 0);
    T& d = *page.dlg;
    EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "Alpha");
    EXPECT_TRUE(d.GetDlgItem(T::IDC_NEXT)->HasVisibleStyle());
    EXPECT_FALSE(d.GetDlgItem(T::IDC_NEXT)->IsWindowEnabled());
    EXPECT_TRUE(d.GetDlgItem(T::IDC_BACK)->HasVisibleStyle());
    EXPECT_EQ(d.Control<CTvkBttn>(T::IDC_FINISH).GetCaption(), "Finish");
    ui::test::SaveShot(d.Widget(), "wizard");
    ASSERT_TRUE(ui::test::Click(d, T::IDC_FINISH));
    EXPECT_EQ(page.calls,
              (std::vector<std::string>{"pending Alpha", "next 9", "page on", "close"}));
    ui::test::PumpEvents();
}

TEST_F(TestNameTest, BackChoosesThePreviousStep) {
    const struct {
        int step;
        int rateStep;
        int kind; // rate-interface value of the step's test
        const char* open;
    } cases[] = {
        {23, 1, 2, "open 410 2"}, {23, 0, 2, "open 411 2"}, {23, 1, 0, "open 411 2"},
        {12, 1, 2, "open 410 1"}, {7, 1, 2, "open 265 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        page.calls.clear();
        page.analyzerKind[0] = c.step == 12 ? c.kind : 0;
        page.analyzerKind[1] = c.step == 23 ? c.kind : 0;
        page.pending = "Beta";
        page.Open(1, c.step == 12 ? 0 : 1, c.step, c.rateStep);
        ASSERT_TRUE(ui::test::Click(*page.dlg, T::IDC_BACK));
        EXPECT_EQ(page.calls, (std::vector<std::string>{c.open, "pending Beta", "close"}));
        ui::test::PumpEvents();
    }
}

TEST_F(TestNameTest, CancelLeavesTheWizardAndCloseForTestIsPerTest) {
    page.Open(1, 0, 9, 0);
    ASSERT_TRUE(ui::test::Click(*page.dlg, T::IDC_CANCEL));
    EXPECT_EQ(page.calls,
              (std::vector<std::string>{"page on", "wizard 0", "reset highlight", "close"}));

    page.calls.clear();
    page.Open(0, 1, 24, 1);
    page.dlg->CloseForTest(0);
    ASSERT_NE(page.dlg, nullptr);
    EXPECT_TRUE(page.calls.empty());
    page.dlg->CloseForTest(1);
    EXPECT_EQ(page.dlg, nullptr);
    EXPECT_EQ(page.calls, (std::vector<std::string>{"page on", "close"}));
    ui::test::PumpEvents();
}

TEST_F(TestNameTest, FrenchStandAloneCaptionsAndHelpByMode) {
    g_nLanguage = 1;
    page.Open(0, 0, 24, 1);
    T& d = *page.dlg;
    EXPECT_EQ(d.Control<CTvkStatic>(T::IDC_TITLE).GetCaption(), "Nom du Test");
    EXPECT_EQ(d.Control<CTvkStatic>(T::IDC_LABEL).GetCaption(), "Nom du Test");
    EXPECT_EQ(d.Control<CTvkBttn>(T::IDC_CANCEL).GetCaption(), "Anuler");
    EXPECT_EQ(d.Control<CTvkBttn>(T::IDC_FINISH).GetCaption(), "Fermer");
    EXPECT_EQ(d.FindHelpId(ui::test::CenterOf(d, T::IDC_CANCEL)), 0x87001u);
    EXPECT_EQ(d.FindHelpId(ui::test::CenterOf(d, T::IDC_FINISH)), 0x87003u);
    EXPECT_EQ(d.FindHelpId(ui::test::CenterOf(d, T::IDC_NAME)), 0x87000u);
    page.dlg.reset();
    page.Open(1, 0, 9, 0);
    EXPECT_EQ(page.dlg->FindHelpId(ui::test::CenterOf(*page.dlg, T::IDC_BACK)), 0x87005u);
    EXPECT_EQ(page.dlg->FindHelpId(ui::test::CenterOf(*page.dlg, T::IDC_FINISH)), 0x87006u);
}

TEST_F(TestNameTest, NameFieldCallsUpTheTextKeyboard) {
    ctltest::KeyboardScope keyboard;
    page.Open(0, 0, 24, 1);
    T& d = *page.dlg;
    ui::test::FocusControl(d, T::IDC_NAME);
    RECT rect;
    d.GetWindowRect(&rect);
    EXPECT_EQ(keyboard.keyboard->calls,
              (std::vector<std::string>{"create 4 " + std::to_string(rect.left - 100) + "," +
                                        std::to_string(rect.bottom) + " 101"}));
    ui::test::FocusControl(d, T::IDC_FINISH);
    d.SetFocus();
    ui::test::PumpEvents();
    EXPECT_EQ(keyboard.keyboard->calls.back(), "destroy 4");
}

// The shown keypad of a kind (the Qt keypads, not a recording stand-in).
QWidget* ShownKeypad(int kind) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && KB_IsKeyboard(top) && top->width() == ui::KeyboardWidth(kind)) {
            return top;
        }
    }
    return nullptr;
}

// The key with this caption, after checking that a press at its centre lands on it.
QPushButton* KeyOf(QWidget* pad, const QString& caption) {
    for (QPushButton* key : pad->findChildren<QPushButton*>()) {
        if (key->text() == caption) {
            const QPoint centre = key->mapTo(pad, key->rect().center());
            return pad->childAt(centre) == key ? key : nullptr;
        }
    }
    return nullptr;
}

constexpr ui::DialogTemplate kMainTemplate{9001, 600, 400, {}};

// The main window runs modally, as the program's does; the name dialog is its child, and the
// keypad is clicked at its keys' places as the window system delivers a press.
TEST_F(TestNameTest, TheTextKeypadTypesIntoTheNameWhenItsKeysAreClicked) {
    ui::SetKeyboardBackend(nullptr);
    ui::SetLocalKeyboardInUse(true);
    std::memcpy(page.record.data() + kTestNameOffset[0], "Old", 3);
    CDialog mainWindow(kMainTemplate);
    const auto typeByKeypad = [&](CDialog& main) {
        page.Open(0, 0, 24, 1, &main);
        T& d = *page.dlg;
        ASSERT_TRUE(ui::test::FocusControl(d, T::IDC_NAME));
        QWidget* pad = ShownKeypad(4);
        ASSERT_NE(pad, nullptr);
        ui::test::PumpEvents();
        ASSERT_TRUE(d.GetDlgItem(T::IDC_NAME)->Widget()->hasFocus()) << "the keypad takes none";
        const auto click = [&](const QString& caption) {
            QPushButton* key = KeyOf(pad, caption);
            ASSERT_NE(key, nullptr) << caption.toStdString();
            ASSERT_TRUE(sui::test::ClickOnScreenAt(key, key->width() / 2, key->height() / 2));
            ui::test::PumpEvents();
        };
        click(QStringLiteral("\u2190")); // Backspace
        EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "Ol");
        click("A");
        click("7");
        EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "OlA7");
        // A long press types the key once, on release.
        QPushButton* z = KeyOf(pad, "Z");
        ASSERT_NE(z, nullptr);
        const QPoint at = z->mapTo(pad, z->rect().center());
        QTest::mousePress(pad->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        ui::test::PumpEvents();
        EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "OlA7");
        QTest::mouseRelease(pad->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        ui::test::PumpEvents();
        EXPECT_EQ(d.GetDlgItemText(T::IDC_NAME), "OlA7Z");
        // Enter ends the editing: the focus leaves the field, which takes the keypad away.
        click(QStringLiteral("\u21b5"));
        EXPECT_FALSE(d.GetDlgItem(T::IDC_NAME)->Widget()->hasFocus());
        EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
        ASSERT_TRUE(ui::test::Click(d, T::IDC_FINISH));
    };
    ui::test::OnNextModal([&](CDialog& main) {
        typeByKeypad(main);
        main.EndDialog(IDOK);
    });
    mainWindow.DoModal();
    EXPECT_EQ(page.Name(0), "OlA7Z");
    KB_DestroyKeyboard(4);
}

} // namespace lock_and_test_name_test
