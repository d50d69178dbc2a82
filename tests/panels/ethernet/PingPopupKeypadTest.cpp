// The ping pop-up's hexadecimal keypad, as the operator meets it: shown at its fixed point when a
// field takes the focus, typed into by taps, and put away by its Enter key, after which a tap
// where "Activate" or "Apply" stands acts on that button and types nothing.

#include "src/panels/ethernet/EthernetToolsTab.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <string>

namespace ping_popup_keypad_test {

using T = CTabEthernetTools;
using P = CPopUpEthernetPingConfig;

class PingPopupKeypadTest : public ethernet_test_support::StatTabPageTest {
protected:
    void SetUp() override {
        StatTabPageTest::SetUp();
        ethernet_page::RegisterDatacomTabClass(
            T::IDD, [](CTabDatacom& owner, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
                return std::make_unique<T>(owner, host, data);
            });
    }
    void TearDown() override {
        KB_DestroyKeyboard(2);
        StatTabPageTest::TearDown();
        ethernet_page::RegisterDatacomTabClass(T::IDD, {});
    }
    T& Tools() { return *dynamic_cast<T*>(page->Child(3)); }
    static QWidget* ShownKeypad() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && KB_IsKeyboard(top) && top->width() == ui::KeyboardWidth(2)) {
                return top;
            }
        }
        return nullptr;
    }
    // A tap on the keypad's key with that caption, where it stands on the screen.
    static bool Tap(QWidget* pad, const QString& caption) {
        for (QPushButton* key : pad->findChildren<QPushButton*>()) {
            if (key->text() == caption) {
                const bool done =
                    sui::test::ClickOnScreenAt(key, key->width() / 2, key->height() / 2);
                ui::test::PumpEvents();
                return done;
            }
        }
        return false;
    }
    // Whether a shown keypad lies over the control's centre on the screen.
    static bool KeypadOver(CDialog& dialog, int controlId) {
        QWidget* control = dialog.GetDlgItem(controlId)->Widget();
        const QPoint centre = control->mapToGlobal(control->rect().center());
        QWidget* pad = ShownKeypad();
        return pad != nullptr && pad->frameGeometry().contains(centre);
    }
};

TEST_F(PingPopupKeypadTest, EnterPutsTheKeypadAwaySoATapOnActivateActsOnActivate) {
    window.realKeyboards = true;
    SetTypes(0);
    MakePage();
    SetTypes(61, 0, 0);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[2]));
    ASSERT_TRUE(sui::test::ClickOnScreen(Tools(), T::IDC_ADD));
    P* popup = Tools().PingConfig();
    ASSERT_NE(popup, nullptr);
    popup->SetDlgItemText(P::IDC_TIMEOUT, "1000");
    ASSERT_TRUE(ui::test::FocusControl(*popup, P::IDC_TIMEOUT));
    QWidget* pad = ShownKeypad();
    ASSERT_NE(pad, nullptr) << "the field's keypad";
    ASSERT_TRUE(Tap(pad, "2"));
    EXPECT_EQ(popup->GetDlgItemText(P::IDC_TIMEOUT), "10002");
    ASSERT_TRUE(Tap(pad, QStringLiteral("\u21b5")));
    EXPECT_EQ(ShownKeypad(), nullptr) << "Enter puts the keypad away";
    EXPECT_EQ(KB_GetDisplayedKeyboard() & 2, 0);
    for (int id : {P::IDC_ACTIVATE, P::IDC_CLOSE, P::IDC_APPLY}) {
        EXPECT_FALSE(KeypadOver(*popup, id)) << id;
    }
    ASSERT_EQ(popup->Control<CTvkBttn>(P::IDC_ACTIVATE).GetValue(), 0);
    ASSERT_TRUE(sui::test::ClickOnScreen(*popup, P::IDC_ACTIVATE));
    ui::test::PumpEvents();
    EXPECT_EQ(popup->Control<CTvkBttn>(P::IDC_ACTIVATE).GetValue(), 1);
    EXPECT_EQ(popup->GetDlgItemText(P::IDC_TIMEOUT), "10002") << "the tap typed nothing";
    // Back in a field the keypad comes again.
    ASSERT_TRUE(ui::test::FocusControl(*popup, P::IDC_SIZE));
    EXPECT_NE(ShownKeypad(), nullptr);
}

// The field keeps the focus once Enter put its keypad away: a tap on that field brings the keypad
// back where it stood, and its keys type into the field again.
TEST_F(PingPopupKeypadTest, ATapOnTheFieldBringsBackTheKeypadEnterPutAway) {
    window.realKeyboards = true;
    SetTypes(0);
    MakePage();
    SetTypes(61, 0, 0);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[2]));
    ASSERT_TRUE(sui::test::ClickOnScreen(Tools(), T::IDC_ADD));
    P* popup = Tools().PingConfig();
    ASSERT_NE(popup, nullptr);
    popup->SetDlgItemText(P::IDC_TIMEOUT, "1000");
    ASSERT_TRUE(sui::test::ClickOnScreen(*popup, P::IDC_TIMEOUT));
    ui::test::PumpEvents();
    QWidget* pad = ShownKeypad();
    ASSERT_NE(pad, nullptr) << "the field's keypad";
    const QPoint at = pad->pos();
    ASSERT_TRUE(Tap(pad, QStringLiteral("\u21b5")));
    ASSERT_EQ(ShownKeypad(), nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*popup, P::IDC_TIMEOUT));
    ui::test::PumpEvents();
    pad = ShownKeypad();
    ASSERT_NE(pad, nullptr) << "a tap on the field brings it back";
    EXPECT_EQ(pad->pos(), at);
    EXPECT_EQ(KB_GetDisplayedKeyboard() & 2, 2);
    ASSERT_TRUE(Tap(pad, "7"));
    EXPECT_EQ(popup->GetDlgItemText(P::IDC_TIMEOUT).back(), '7');
}

} // namespace ping_popup_keypad_test
