#include "src/controls/LocalKeyboard.h"
#include "platform/ui/TvkControls.h"
#include "tests/platform/ui/UiTest.h"

#include <functional>
#include <string>

namespace local_keyboard_test {

using K = CLocalKeyboard;

class LocalKeyboardTest : public UiTest {
protected:
    INT_PTR Run(K& pad, const std::function<void(K&)>& inside) {
        ui::test::OnNextModal([&](CDialog& open) {
            auto& d = static_cast<K&>(open);
            inside(d);
            // A failed check must not leave the pop-up waiting.
            if (::testing::Test::HasFailure()) {
                ui::test::Click(d, K::IDC_CANCEL);
            }
        });
        return pad.DoModal();
    }
    static void Press(K& d, const std::string& keys) {
        for (char c : keys) {
            const int id = c == '0'   ? K::IDC_DIGIT0
                           : c == 'B' ? K::IDC_BACK
                           : c == 'S' ? K::IDC_SIGN
                                      : K::IDC_DIGIT1 + (c - '1');
            ASSERT_TRUE(ui::test::Click(d, id)) << c;
        }
    }
    static std::string Value(K& d) { return d.GetDlgItemText(K::IDC_VALUE); }
};

TEST_F(LocalKeyboardTest, DigitsStopAtTheLimitAndBackGoesToZero) {
    K pad(nullptr, 2);
    double result = 0;
    pad.SetParameters(&result, -100, 100, "ppm Offset");
    Run(pad, [](K& d) {
        EXPECT_EQ(d.Control<CTvkStatic>(K::IDC_TITLE).GetCaption(), "ppm Offset");
        EXPECT_EQ(d.GetDlgItemText(K::IDC_MAX), "100");
        EXPECT_EQ(d.GetDlgItemText(K::IDC_MIN), "-100");
        EXPECT_EQ(Value(d), "0");
        Press(d, "123");
        EXPECT_EQ(Value(d), "12");
        Press(d, "B");
        EXPECT_EQ(Value(d), "1");
        Press(d, "B");
        EXPECT_EQ(Value(d), "0");
        Press(d, "S"); // 0 keeps its sign
        EXPECT_EQ(Value(d), "0");
        Press(d, "5S");
        EXPECT_EQ(Value(d), "-5");
        Press(d, "B");
        EXPECT_EQ(Value(d), "0");
        Press(d, "42S");
        EXPECT_EQ(Value(d), "-42");
        Press(d, "S");
        EXPECT_EQ(Value(d), "42");
        ui::test::SaveShot(d.Widget(), "keypad");
        ui::test::Click(d, K::IDC_CANCEL);
    });
    EXPECT_EQ(result, 0); // Cancel stores nothing
}

TEST_F(LocalKeyboardTest, EnterChecksTheLimits) {
    K pad(nullptr, 3);
    double result = 7;
    pad.SetParameters(&result, -100, 100, "");
    const INT_PTR answer = Run(pad, [](K& d) {
        EXPECT_EQ(Value(d), "7");
        EXPECT_EQ(d.Control<CTvkStatic>(K::IDC_TITLE).GetCaption(), "Local Keyboard");
        Press(d, "B150");
        ASSERT_TRUE(ui::test::Click(d, K::IDC_ENTER));
        EXPECT_EQ(Value(d), ""); // out of range: emptied, still open
        EXPECT_TRUE(d.IsModalRunning());
        ASSERT_TRUE(ui::test::Click(d, K::IDC_ENTER)); // empty: nothing
        EXPECT_TRUE(d.IsModalRunning());
        d.SetDlgItemText(K::IDC_VALUE, "0");
        Press(d, "50S");
        ASSERT_TRUE(ui::test::Click(d, K::IDC_ENTER));
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(result, -50);
}

TEST_F(LocalKeyboardTest, WithoutParametersOnlyZeroIsAccepted) {
    K pad(nullptr, 5);
    EXPECT_EQ(Run(pad,
                  [](K& d) {
                      Press(d, "34");
                      EXPECT_EQ(Value(d), "3"); // no digit limit given: one digit fits
                      ASSERT_TRUE(ui::test::Click(d, K::IDC_ENTER));
                      EXPECT_TRUE(d.IsModalRunning());
                      Press(d, "B");
                      ASSERT_TRUE(ui::test::Click(d, K::IDC_ENTER));
                  }),
              IDOK);
}

TEST_F(LocalKeyboardTest, TypedKeysGoThroughTheSameRules) {
    K pad(nullptr, 4);
    double result = 0;
    pad.SetParameters(&result, 0, 9999, "");
    Run(pad, [](K& d) {
        EXPECT_FALSE(d.GetDlgItem(K::IDC_POINT)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(K::IDC_STAR)->HasVisibleStyle());
        ASSERT_TRUE(ui::test::TypeText(d, K::IDC_VALUE, "12a.3"));
        EXPECT_EQ(Value(d), "123");
        ui::test::PressKey(d, VK_BACK, K::IDC_VALUE);
        EXPECT_EQ(Value(d), "12");
        ui::test::PressKey(d, VK_DELETE, K::IDC_VALUE);
        EXPECT_EQ(Value(d), "12");
        d.ValueField().TypeKey('.');
        d.ValueField().TypeKey('*');
        EXPECT_EQ(Value(d), "12");
        d.ValueField().TypeKey('-');
        EXPECT_EQ(Value(d), "-12");
        d.ValueField().TypeKey('+');
        EXPECT_EQ(Value(d), "12");
        ui::test::Click(d, K::IDC_CANCEL);
    });
}

} // namespace local_keyboard_test
