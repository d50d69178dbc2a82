/*
 * Follows the on-screen keyboard as focus moves between the controls of a panel with two byte
 * fields and a trace edit. A recording backend takes the place of the keyboard service and keeps
 * what was created, what was destroyed and which kind is up. The tests move the focus, press keys,
 * switch the byte mode, hide the panel or let it go out of scope, and compare the record. The
 * panel gets a null data structure, so its content plays no part.
 */
#include "src/panel_base/PanelBase.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "src/app/Travik200App.h"
#include "src/data/CUpdateDataStruct.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace panel_keyboard_test {

constexpr int kField1 = 301;
constexpr int kField2 = 302;
constexpr int kTrace = 303;
constexpr int kButton = 304;
constexpr int kCombo = 305;
constexpr ui::ControlTemplate kControls[] = {
    {kField1, ui::Ctl::Edit, "", 0, false, {10, 10, 40, 12}},
    {kField2, ui::Ctl::Edit, "", 0, false, {60, 10, 40, 12}},
    {kTrace, ui::Ctl::Edit, "", 0, false, {10, 40, 160, 12}},
    {kButton, ui::Ctl::TvkButton, "Update Tx", 0, false, {10, 70, 60, 14}},
    {kCombo, ui::Ctl::Combo, "", 0, false, {100, 70, 60, 60}},
};
constexpr ui::DialogTemplate kPanelTemplate{9301, 516, 153, kControls, ui::DlgKind::Child, 0, ""};
constexpr ui::DialogTemplate kHostTemplate{9302, 516, 360, {}, ui::DlgKind::Popup, 0, ""};
constexpr panels::ByteFieldSpec kFields[] = {{kField1, 4}, {kField2, 5}};

// The keyboard service as the panels see it: what was created where, what was destroyed.
class RecordingKeyboard : public ui::KeyboardBackend {
public:
    struct Created {
        int kind;
        int x;
        int y;
        bool operator==(const Created&) const = default;
    };
    int Create(int kind, int x, int y, int, int, int) override {
        created.push_back({kind, x, y});
        // At most one keyboard is up: a new kind overwrites the old one, and 0 stands for none.
        displayed = kind;
        return 1;
    }
    int Destroy(int kind) override {
        destroyed.push_back(kind);
        displayed = 0;
        return 1;
    }
    int Displayed() override { return displayed; }
    bool IsKeyboard(const QWidget*) override { return false; }

    int displayed = 0;
    std::vector<Created> created;
    std::vector<int> destroyed;
};

class KeyboardPanel : public panels::CzvtPanelBase {
public:
    KeyboardPanel(CWnd* host, const panels::PanelParams& params)
        : CzvtPanelBase(kPanelTemplate, host, nullptr, params), fields(*this, kFields) {
        Create(host);
        // Comes after Create, when the edits exist; fields is a member and so already constructed
        // when its address is handed over.
        UseByteFieldKeyboard(&fields, kTrace);
    }
    // The base was given the address of fields, and members die before the base destructor runs,
    // so the window has to close here.
    ~KeyboardPanel() override { DestroyWindow(); }
    using CzvtPanelBase::ApplyComboStyle;
    using CzvtPanelBase::ApplyEditFont;
    panels::ByteFieldSet fields;

protected:
    void ApplyCaptions() override {}
    void RefreshFromRecord() override {}
    void SetDataControlsEnabled(bool) override {}
};

class PanelByteFieldKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ui::SetLocalKeyboardInUse(true);
        ui::SetKeyboardBackend(keyboard);
        host.Create();
        host.ShowWindow(SW_SHOW);
        params.byteFieldKeys = true;
    }
    // The backend is global; taking it out keeps the next test from recording into this one.
    void TearDown() override { ui::SetKeyboardBackend(nullptr); }

    CTravik200App app{""};
    std::shared_ptr<RecordingKeyboard> keyboard = std::make_shared<RecordingKeyboard>();
    CDialog host{kHostTemplate};
    panels::PanelParams params;
};

using Created = RecordingKeyboard::Created;

TEST_F(PanelByteFieldKeyboardTest, KindsAndPositionsFollowTheFocusInEachHalf) {
    struct Case {
        BYTE half;
        Created keypad;
        Created text;
    };
    // No main window here: the keyboards are placed from the screen origin.
    const Case cases[] = {{1, {2, 350, 300}, {4, 150, 300}}, {2, {2, 350, 140}, {4, 150, 100}}};
    for (const Case& c : cases) {
        // The backend is shared by both rounds, and the first panel's closing took down its
        // keypad, which would otherwise head the second round's list.
        keyboard->created.clear();
        keyboard->destroyed.clear();
        KeyboardPanel panel(&host, params);
        panel.SetHalf(c.half);
        panel.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::test::FocusControl(panel, kField1));
        ASSERT_TRUE(ui::test::FocusControl(panel, kField2)); // same keypad stays
        ASSERT_TRUE(ui::test::FocusControl(panel, kTrace));
        ASSERT_TRUE(ui::test::FocusControl(panel, kField1));
        // Four focus moves make three keyboards, because the two byte fields share kind 2; the
        // last keypad is still up, so destroyed holds only 2 and 4.
        EXPECT_EQ(keyboard->created, (std::vector<Created>{c.keypad, c.text, c.keypad}))
            << int(c.half);
        EXPECT_EQ(keyboard->destroyed, (std::vector<int>{2, 4})) << int(c.half);
        // Binary mode: the binary keypad replaces the hexadecimal one.
        const int all[] = {kField1, kField2};
        panel.fields.SwitchMode(panels::ByteDisplayMode::Binary, all);
        ASSERT_TRUE(ui::test::FocusControl(panel, kField2));
        EXPECT_EQ(keyboard->created.back().kind, 1);
        EXPECT_EQ(keyboard->destroyed.back(), 2);
    }
}

TEST_F(PanelByteFieldKeyboardTest, EnterEndsTheFieldAndHidingOrClosingTakesTheKeyboard) {
    {
        KeyboardPanel panel(&host, params);
        panel.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::test::FocusControl(panel, kField1));
        ASSERT_EQ(keyboard->displayed, 2);
        ui::test::PressKey(panel, VK_RETURN, kField1);
        EXPECT_EQ(keyboard->displayed, 0);
        EXPECT_TRUE(panel.IsWindowVisible());
        ui::test::PressKey(panel, VK_ESCAPE, kField1);
        EXPECT_TRUE(panel.IsWindowVisible());

        ASSERT_TRUE(ui::test::FocusControl(panel, kTrace));
        ASSERT_EQ(keyboard->displayed, 4);
        panel.ShowWindow(SW_HIDE);
        EXPECT_EQ(keyboard->displayed, 0);

        panel.ShowWindow(SW_SHOW);
        ASSERT_TRUE(ui::test::FocusControl(panel, kField2));
        // Leaves the scope with a keypad up, so the check after the brace tests the closing and
        // not an earlier hide.
        ASSERT_EQ(keyboard->displayed, 2);
    }
    EXPECT_EQ(keyboard->displayed, 0); // gone with the panel's window
}

TEST_F(PanelByteFieldKeyboardTest, EditFontAndComboStyle) {
    KeyboardPanel panel(&host, params);
    const int edits[] = {kField1, kTrace};
    panel.ApplyEditFont(edits);
    panel.ApplyComboStyle(kCombo);
    EXPECT_EQ(panel.GetDlgItem(kField1)->Widget()->font().pixelSize(), 11);
    EXPECT_FALSE(panel.GetDlgItem(kTrace)->Widget()->font().bold());
    auto& combo = panel.Control<CComboBox>(kCombo);
    EXPECT_TRUE(combo.Widget()->font().bold());
    EXPECT_EQ(combo.Widget()->font().pixelSize(), 11);
    // As in Win32, index -1 is the closed selection field and 0 a row of the list.
    EXPECT_EQ(combo.GetItemHeight(-1), 16);
    EXPECT_EQ(combo.GetItemHeight(0), 21);
}

} // namespace panel_keyboard_test
