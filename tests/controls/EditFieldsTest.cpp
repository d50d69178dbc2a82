/*
 * Drives the edit fields with simulated keys, clicks and focus changes and checks their text,
 * caret and calls for the on-screen keyboard. All tests share one dialog of six plain edit
 * controls; a test picks a control by id and takes it as the field class it needs through
 * Control<T>. Keyboard calls go to a recorder installed as the keyboard service, so they can be
 * compared as strings. The masked-field tests add a field with an address mask, and a table of key
 * sequences covers how the caret moves and what typing overwrites.
 */
#include "src/controls/EditFields.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "tests/platform/ui/UiTest.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace edit_fields_test {

// The template makes all six ids plain edits; what each one behaves as depends on the class a test
// asks Control<T> for, so one id can serve different masks in different tests.
constexpr int kHex = 10;
constexpr int kSibling = 11;
constexpr int kAddress = 12;
constexpr int kBinary = 13;
constexpr int kTrace = 14;
constexpr int kDigits = 15;
constexpr ui::ControlTemplate kControls[] = {
    {kHex, ui::Ctl::Edit},    {kSibling, ui::Ctl::Edit}, {kAddress, ui::Ctl::Edit},
    {kBinary, ui::Ctl::Edit}, {kTrace, ui::Ctl::Edit},   {kDigits, ui::Ctl::Edit},
};
constexpr ui::DialogTemplate kTemplate{504, 300, 120, kControls};

// Records what the fields ask of the keyboard service.
class RecordingKeyboard : public ui::KeyboardBackend {
public:
    // Logs the kind and position and ignores the remaining arguments. It also remembers the kind,
    // because the fields ask Displayed() before they decide whether to create or replace a
    // keyboard.
    int Create(int kind, int x, int y, int, int, int) override {
        log.push_back("create " + std::to_string(kind) + " " + std::to_string(x) + "," +
                      std::to_string(y));
        displayed = kind;
        return 1;
    }
    int Destroy(int kind) override {
        log.push_back("destroy " + std::to_string(kind));
        // Destroying a kind that is not on display leaves the displayed one in place, though the
        // call is still logged.
        if (displayed == kind) {
            displayed = 0;
        }
        return 1;
    }
    int Displayed() override { return displayed; }
    // The answer is false for every widget, so a test that wants a window taken for a keyboard
    // must mark it in another way, as the one with help id 1029 does.
    bool IsKeyboard(const QWidget*) override { return false; }

    std::vector<std::string> log;
    int displayed = 0;
};

class EditFieldsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The recorder is in place before the window is created and shown, so a keyboard call made
        // from then on lands in its log and not in a real keyboard.
        ui::SetKeyboardBackend(m_keyboard);
        ui::SetLocalKeyboardInUse(true);
        m_dialog.Create();
        m_dialog.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The backend is unhooked while the dialog still exists, since m_dialog is destroyed with
        // the fixture object after TearDown.
        ui::SetKeyboardBackend(nullptr);
        UiTest::TearDown();
    }
    // The static cast relies on every control in kTemplate being an Edit, whose widget is a
    // QLineEdit. An id outside the template must not be passed.
    QLineEdit* Line(int id) { return static_cast<QLineEdit*>(m_dialog.GetDlgItem(id)->Widget()); }
    void Type(int id, const std::string& text) {
        // A failed ASSERT leaves this helper and not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(ui::test::TypeText(m_dialog, id, text));
    }
    void Key(int id, int vk) { ui::test::PressKey(m_dialog, vk, id); }
    std::string Text(int id) { return m_dialog.GetDlgItemText(id); }
    int SelStart(int id) { return Line(id)->selectionStart(); }

    // Shared with the keyboard service; the fixture keeps its own reference so that tests can read
    // the log and set the displayed kind.
    std::shared_ptr<RecordingKeyboard> m_keyboard = std::make_shared<RecordingKeyboard>();
    CDialog m_dialog{kTemplate};
};

TEST_F(EditFieldsTest, AHexOnlyFieldDropsOtherCharacters) {
    auto& edit = m_dialog.Control<CBaseEdit>(kHex);
    edit.SetHexOnly(1);
    edit.SetWindowText("1A");
    // SetWindowText is not relied on for the caret: it is put after the text, so that "f" is
    // appended and Backspace takes it away again.
    Line(kHex)->end(false);
    Type(kHex, "g");
    EXPECT_EQ(Text(kHex), "1A");
    EXPECT_EQ(Line(kHex)->cursorPosition(), 2);
    Type(kHex, "f");
    EXPECT_EQ(Text(kHex), "1Af");
    Key(kHex, VK_BACK);
    EXPECT_EQ(Text(kHex), "1A");
    Line(kHex)->setCursorPosition(0);
    Key(kHex, VK_DELETE);
    EXPECT_EQ(Text(kHex), "A");
    Key(kHex, VK_BACK); // at position 0: nothing
    EXPECT_EQ(Text(kHex), "A");
}

TEST_F(EditFieldsTest, KeyboardPlacements) {
    const RECT r{100, 300, 200, 320};
    struct Case {
        int placement;
        int kind;
        LONG x;
        LONG y;
    };
    // The field spans x 100 to 200 and y 300 to 320. Placements 1, 2 and 6 put the keyboard at the
    // field's bottom, 320, and placement 3 at its top, 300. Only placement 1 is tried with several
    // kinds: kind 2 moves 85 to the left, kind 4 moves 413, and kind 3 stays at 100. Results such
    // as 100 - 413 = -313 are negative, so the function does not clamp to the screen.
    const Case cases[] = {{1, 2, 100 - 85, 320}, {1, 4, 100 - 413, 320}, {1, 3, 100, 320},
                          {2, 2, 100, 320},      {3, 2, 100, 300},       {4, 2, 100, 100},
                          {5, 2, -100, 100},     {6, 2, -50, 320},       {7, 2, 0, 0}};
    for (const Case& c : cases) {
        const POINT p = CCommonEditItem::KeyboardPosition(r, c.placement, c.kind);
        EXPECT_EQ(p.x, c.x) << c.placement << "/" << c.kind;
        EXPECT_EQ(p.y, c.y) << c.placement << "/" << c.kind;
    }
}

TEST_F(EditFieldsTest, TheKeyboardComesWithTheFocusAndGoesWithinTheDialog) {
    auto& edit = m_dialog.Control<CBaseEdit>(kHex);
    edit.SetKeyboardKind(4, 0);
    QWidget* sibling = Line(kSibling);
    // The handlers are called directly with the other window of the focus change, so the test does
    // not depend on which window the desktop has activated.
    edit.OnGainFocus(sibling);
    ASSERT_EQ(m_keyboard->log.size(), 1u);
    // rfind with position 0 is a test for the beginning of the string. The coordinates after it
    // depend on where the dialog lies and are not compared.
    EXPECT_EQ(m_keyboard->log[0].rfind("create 4 ", 0), 0u);
    EXPECT_TRUE(edit.KeyboardShown());
    edit.OnGainFocus(sibling); // the same kind on display: left where it is
    EXPECT_EQ(m_keyboard->log.size(), 1u);
    edit.OnLoseFocus(nullptr); // focus to no window: the keyboard stays
    EXPECT_EQ(m_keyboard->log.size(), 1u);
    edit.OnLoseFocus(sibling);
    ASSERT_EQ(m_keyboard->log.size(), 2u);
    EXPECT_EQ(m_keyboard->log[1], "destroy 4");
    EXPECT_FALSE(edit.KeyboardShown());
}

TEST_F(EditFieldsTest, TheKeyboardsOwnWindowsAreIgnored) {
    auto& edit = m_dialog.Control<CBaseEdit>(kHex);
    // A keyboard window is known by its context help id, 1029. The focus goes to a child of it, so
    // the field has to look at the window that holds the widget and not at the widget alone.
    QWidget keyboardWindow;
    CWnd(&keyboardWindow).SetWindowContextHelpId(1029);
    QWidget key(&keyboardWindow);
    edit.OnGainFocus(&key);
    EXPECT_TRUE(m_keyboard->log.empty());
    edit.OnGainFocus(nullptr);
    EXPECT_TRUE(m_keyboard->log.empty());
    // A keyboard is put on display first, so that the empty log below means the field chose to
    // leave it and not that there was nothing to remove.
    m_keyboard->displayed = 2;
    edit.OnLoseFocus(&key);
    EXPECT_TRUE(m_keyboard->log.empty());
    // Another kind on display is replaced.
    m_keyboard->displayed = 8;
    edit.OnGainFocus(Line(kSibling));
    // Two calls, in this order: the kind 8 keyboard is destroyed first, then the field's own is
    // created.
    ASSERT_EQ(m_keyboard->log.size(), 2u);
    EXPECT_EQ(m_keyboard->log[0], "destroy 8");
}

TEST_F(EditFieldsTest, KeepFlagLeavesTheKeyboardForAnotherDialog) {
    auto& edit = m_dialog.Control<CBaseEdit>(kHex);
    // The second argument is the keep flag. With 1, losing the focus to a field in another
    // top-level window makes no keyboard call.
    edit.SetKeyboardKind(4, 1);
    QWidget other;
    QWidget otherEdit(&other);
    edit.OnLoseFocus(&otherEdit);
    EXPECT_TRUE(m_keyboard->log.empty());
    edit.SetKeyboardKind(4, 0);
    // The same focus change with the flag cleared makes one call, although the recorder has
    // nothing on display at this point.
    edit.OnLoseFocus(&otherEdit);
    EXPECT_EQ(m_keyboard->log.size(), 1u);
}

TEST_F(EditFieldsTest, ReadOnlyFieldsCallNoKeyboard) {
    auto& edit = m_dialog.Control<CBaseEdit>(kHex);
    edit.SetReadOnly(true);
    edit.OnGainFocus(Line(kSibling));
    EXPECT_TRUE(m_keyboard->log.empty());
}

class MaskEditTest : public EditFieldsTest {
protected:
    void SetUp() override {
        EditFieldsTest::SetUp();
        // The pointer refers to a control held by m_dialog, so it is good for the whole test.
        m_address = &m_dialog.Control<CMaskEdit>(kAddress);
        // Each # is an editable digit and the rest are literals. The 21 characters have their
        // editable positions at 0-2, 6-8, 12-14 and 18-20, the indexes used in the tests below.
        // The maximum is written in the same layout, so it can be compared with the text position
        // by position.
        m_address->SetMask("### . ### . ### . ###", ' ', CMaskEdit::kAddress,
                           "255 . 255 . 255 . 255");
        m_address->SetWindowText("255 . 255 . 255 . 255");
        m_address->SetDisplayText("255 . 255 . 255 . 255");
    }
    CMaskEdit* m_address = nullptr;
};

TEST_F(MaskEditTest, FindsEditablePositions) {
    // Both searches count the given position itself and go round the ends: 3 is a literal, so the
    // next is 6, while 20 is editable and is returned as it is. Backwards, 5 leads to 2, and -1
    // comes round to the last position, 20.
    EXPECT_EQ(m_address->NextEditable(3), 6);
    EXPECT_EQ(m_address->NextEditable(20), 20);
    EXPECT_EQ(m_address->PreviousEditable(5), 2);
    EXPECT_EQ(m_address->PreviousEditable(-1), 20);
    m_address->SetMask("--#", '0', CMaskEdit::kMaskOnly, " ");
    // Position 2 is the single editable one in "--#", so the backward search from 0 has to go
    // round the end to find it.
    EXPECT_EQ(m_address->PreviousEditable(0), 2);
    EXPECT_EQ(m_address->NextEditable(0), 2);
}

TEST_F(MaskEditTest, AnAddressFieldRefusesAFieldAbove255) {
    // Puts the caret on position 0. A 3 there would make the first group 355, above 255, so it is
    // refused and the selection stays; a 1 makes 155, which is accepted, and the caret moves on.
    m_address->SelectNextEditable(0);
    Type(kAddress, "3");
    EXPECT_EQ(Text(kAddress), "255 . 255 . 255 . 255");
    EXPECT_EQ(SelStart(kAddress), 0);
    EXPECT_EQ(Line(kAddress)->selectedText(), "2");
    Type(kAddress, "1");
    EXPECT_EQ(Text(kAddress), "155 . 255 . 255 . 255");
    EXPECT_EQ(SelStart(kAddress), 1);
    Type(kAddress, "x"); // not a digit
    EXPECT_EQ(Text(kAddress), "155 . 255 . 255 . 255");
    EXPECT_EQ(SelStart(kAddress), 1);
    Key(kAddress, VK_RIGHT);
    Key(kAddress, VK_RIGHT);
    EXPECT_EQ(SelStart(kAddress), 6); // literals are stepped over
    Key(kAddress, VK_LEFT);
    EXPECT_EQ(SelStart(kAddress), 2);
    // Backspace blanks the position it stands on, 2, and moves back to 1. Delete then blanks
    // position 1 and moves forward to 2. The erased digits become the fill character, so the
    // literals keep their places.
    Key(kAddress, VK_BACK);
    EXPECT_EQ(Text(kAddress), "15  . 255 . 255 . 255");
    EXPECT_EQ(SelStart(kAddress), 1);
    Key(kAddress, VK_DELETE);
    EXPECT_EQ(Text(kAddress), "1   . 255 . 255 . 255");
    EXPECT_EQ(SelStart(kAddress), 2);
    ui::test::PressKey(m_dialog, '.', kAddress);
    EXPECT_EQ(Text(kAddress), "1   . 255 . 255 . 255");
}

TEST_F(MaskEditTest, BinaryAndHexFields) {
    auto& binary = m_dialog.Control<CMaskEdit>(kBinary);
    binary.SetMask("####", '0', CMaskEdit::kBinary, " ");
    binary.SetWindowText("0101");
    binary.SetDisplayText("0101");
    binary.SelectNextEditable(0);
    // The mask character # is the same as in the decimal fields; the kind given to SetMask is what
    // limits the digits to 0 and 1.
    Type(kBinary, "2");
    EXPECT_EQ(Text(kBinary), "0101");
    EXPECT_EQ(SelStart(kBinary), 0);
    Type(kBinary, "1");
    EXPECT_EQ(Text(kBinary), "1101");
    EXPECT_EQ(SelStart(kBinary), 1);

    auto& hex = m_dialog.Control<CMaskEdit>(kDigits);
    hex.SetMask("####", '0', CMaskEdit::kHex, " ");
    hex.SetWindowText("00FF");
    hex.SetDisplayText("00FF");
    EXPECT_EQ(Text(kDigits), "00FF"); // a hex word set by the page keeps its letters
    hex.SelectNextEditable(0);
    // A typed hex letter is stored in upper case, in the control's text and in DisplayText alike;
    // "z" is no hex digit and changes nothing.
    Type(kDigits, "a");
    EXPECT_EQ(Text(kDigits), "A0FF");
    EXPECT_EQ(hex.DisplayText(), "A0FF");
    Type(kDigits, "z");
    EXPECT_EQ(Text(kDigits), "A0FF");
}

TEST_F(MaskEditTest, ASetTextIsFittedToTheMask) {
    auto& digits = m_dialog.Control<CMaskEdit>(kDigits);
    digits.SetMask("##-##", '_', CMaskEdit::kMaskOnly, " ");
    EXPECT_EQ(digits.DisplayText(), "__-__");
    // The text is laid over the mask index by index: "1" fits position 0, "a" is no digit and
    // leaves the fill character, and "3" falls on the literal at index 2 and is lost. Missing
    // characters are filled too.
    digits.SetWindowText("1a3");
    EXPECT_EQ(Text(kDigits), "1_-__");
    digits.SelectNextEditable(0);
    Type(kDigits, "7");
    EXPECT_EQ(Text(kDigits), "7_-__");
    Type(kDigits, "x");
    EXPECT_EQ(Text(kDigits), "7_-__");
    EXPECT_EQ(SelStart(kDigits), 1);
}

// A text set while the field has no focus shows no selection; the focus selects the position.
TEST_F(MaskEditTest, ATextSetWithoutTheFocusSelectsNothingUntilTheFocusComes) {
    auto& digits = m_dialog.Control<CMaskEdit>(kDigits);
    digits.SetMask("##-##", '_', CMaskEdit::kMaskOnly, " ");
    // Moves the focus to the dialog itself. The events must be processed before the check, because
    // focus changes arrive through them.
    m_dialog.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Line(kDigits)->hasFocus());
    digits.SetWindowText("12-34");
    EXPECT_EQ(Text(kDigits), "12-34");
    EXPECT_FALSE(Line(kDigits)->hasSelectedText()) << Line(kDigits)->selectedText().toStdString();
    ASSERT_TRUE(ui::test::FocusControl(m_dialog, kDigits));
    EXPECT_EQ(Line(kDigits)->selectedText(), "1");
    // With the focus, a set text selects an editable position at once.
    digits.SetWindowText("56-78");
    EXPECT_EQ(Text(kDigits), "56-78");
    EXPECT_EQ(Line(kDigits)->selectedText().size(), 1);
}

// The field that is its window's focus control keeps that focus while another window is active:
// a text the page sets there meanwhile still selects the position, as it does with the focus.
TEST_F(MaskEditTest, ATextSetInTheFocusControlOfAnInactiveWindowSelectsThePosition) {
    auto& digits = m_dialog.Control<CMaskEdit>(kDigits);
    digits.SetMask("##-##", '_', CMaskEdit::kMaskOnly, " ");
    ASSERT_TRUE(ui::test::FocusControl(m_dialog, kDigits));
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Line(kDigits)->hasFocus()) << "the other window is active";
    // hasFocus is false when the window is inactive, while focusWidget still names the field.
    // These two checks make sure that the test is really in that state before it sets the text.
    ASSERT_EQ(Line(kDigits)->window()->focusWidget(), Line(kDigits));
    digits.SetWindowText("12-34");
    EXPECT_EQ(Text(kDigits), "12-34");
    EXPECT_EQ(Line(kDigits)->selectedText().size(), 1);
}

TEST_F(MaskEditTest, AClickOnALiteralSelectsTheEditablePositionBeforeIt) {
    QLineEdit* line = Line(kAddress);
    // The literal takes positions 3 to 5, so the editable position before it is 2, the last digit
    // of the first group.
    line->setCursorPosition(4); // on the literal " . "
    m_address->OnLButtonUp();
    EXPECT_EQ(SelStart(kAddress), 2);
}

// A read-only field (the received ABCD bits) shows its value only: however the operator reaches
// it, no position is selected and the text stays.
TEST_F(MaskEditTest, AReadOnlyFieldSelectsNothing) {
    // The lambdas capture nothing and so convert to plain function pointers; they get the dialog
    // and the line edit as arguments and take the control id from a constant.
    const struct {
        const char* how;
        void (*reach)(CDialog&, QLineEdit*);
    } ways[] = {
        {"focus", [](CDialog& d, QLineEdit*) { ui::test::FocusControl(d, kBinary); }},
        {"tab",
         [](CDialog&, QLineEdit* line) {
             line->window()->activateWindow();
             line->setFocus(Qt::TabFocusReason);
             QCoreApplication::processEvents();
         }},
        {"click", [](CDialog&, QLineEdit* line) { QTest::mouseClick(line, Qt::LeftButton); }},
        {"double click",
         [](CDialog&, QLineEdit* line) {
             QTest::mouseDClick(line, Qt::LeftButton);
             QTest::mouseRelease(line, Qt::LeftButton);
         }},
        {"keys",
         [](CDialog& d, QLineEdit* line) {
             ui::test::FocusControl(d, kBinary);
             for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Left,
                                 Qt::Key_Backspace, Qt::Key_Delete}) {
                 QTest::keyClick(line, key);
             }
             QTest::keyClicks(line, "1");
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Every way works on the same control, so the focus is taken off it and the field is set
        // up again; a selection left by the former way would otherwise be counted against this
        // one.
        m_dialog.SetFocus();
        QCoreApplication::processEvents();
        auto& bits = m_dialog.Control<CMaskEdit>(kBinary);
        bits.SetReadOnly(true);
        bits.SetMask("####", '0', CMaskEdit::kMaskOnly, " ");
        bits.SetWindowText("0110");
        bits.SetDisplayText("0110");
        way.reach(m_dialog, Line(kBinary));
        EXPECT_FALSE(Line(kBinary)->hasSelectedText())
            << Line(kBinary)->selectedText().toStdString();
        EXPECT_EQ(Text(kBinary), "0110");
        EXPECT_EQ(bits.DisplayText(), "0110");
    }
}

// Keys as the operator gives them (press and release): "{Home}", "{End}", "{Left}", "{Right}",
// "{Back}", "{Del}", "{All}" (select all with Ctrl+A), any other character typed.
void Keys(QLineEdit* line, const std::string& keys) {
    static const std::pair<const char*, Qt::Key> kNamed[] = {
        {"{Home}", Qt::Key_Home},   {"{End}", Qt::Key_End},        {"{Left}", Qt::Key_Left},
        {"{Right}", Qt::Key_Right}, {"{Back}", Qt::Key_Backspace}, {"{Del}", Qt::Key_Delete},
    };
    for (std::size_t i = 0; i < keys.size();) {
        bool named = false;
        // The loop goes on after a match with i already moved, so "{Home}{Right}" can be used up
        // in one pass. The named flag then stops the branch below from typing the next character;
        // the outer loop comes back to it. Comparing at i equal to the length is allowed and
        // simply does not match.
        for (const auto& [name, key] : kNamed) {
            if (keys.compare(i, std::strlen(name), name) == 0) {
                QTest::keyClick(line, key);
                i += std::strlen(name);
                named = true;
            }
        }
        if (keys.compare(i, 5, "{All}") == 0) {
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            i += 5;
        } else if (!named) {
            QTest::keyClicks(line, QString(QChar(keys[i])));
            ++i;
        }
    }
}

// The caret rests on one editable position at all times: typing overwrites it and goes to the
// next, the cursor keys and Backspace or Delete go round the ends of the field (after the last
// position the first one, before the first the last), Home and End to the first and last.
TEST_F(MaskEditTest, KeysMoveRoundTheFieldAndTypingOverwritesAtTheCaret) {
    constexpr const char* kIp = "### . ### . ### . ###";
    constexpr const char* kIpMax = "255 . 255 . 255 . 255";
    constexpr const char* kIpZero = "000 . 000 . 000 . 000";
    constexpr const char* kMac = "&&:&&:&&:&&:&&:&&";
    constexpr const char* kMacZero = "00:00:00:00:00:00";
    // Three traces. With "1{Left}{Left}{Left}2" the caret goes from 1 to 0, round to 20 and on to
    // 19, which gives "020" in the last group. With "2345{Back}8" four digits bring the caret
    // round to 0; Backspace zeroes it and goes round to 3, where 8 lands: "0348". With
    // "{End}{Del}{Del}2" positions 3 and 0 are zeroed and 2 goes to position 1: "0210".
    const struct {
        const char* mask;
        int kind;
        const char* maximum;
        const char* start;
        const char* keys;
        const char* text;
    } cases[] = {
        // The address: digits run over the literals; after the last one the first is next.
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "192168000001", "192 . 168 . 000 . 001"},
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "1921680000010", "092 . 168 . 000 . 001"},
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "12{Home}2", "220 . 000 . 000 . 000"},
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "{Left}1", "000 . 000 . 000 . 001"},
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "{End}{Right}1", "100 . 000 . 000 . 000"},
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "{End}5{Home}1", "100 . 000 . 000 . 005"},
        {kIp, CMaskEdit::kAddress, kIpMax, kIpZero, "1{Left}{Left}{Left}2",
         "100 . 000 . 000 . 020"},
        // A packet size: four digits.
        {"####", CMaskEdit::kMaskOnly, "", "1518", "{Home}64", "6418"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "00649", "9064"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "2345{Back}", "0345"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "2345{Back}8", "0348"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "{End}{Back}{Back}7", "1700"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "{Back}9", "0519"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "{End}{Del}{Del}2", "0210"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "{Right}{Right}{Right}{Right}{Right}3", "1318"},
        {"####", CMaskEdit::kMaskOnly, "", "1518", "{All}7", "7518"},
        // A hexadecimal pattern (a MAC address, a user pattern of eight digits).
        {kMac, CMaskEdit::kHex, "", kMacZero, "a1b2c3d4e5f6", "A1:B2:C3:D4:E5:F6"},
        {kMac, CMaskEdit::kHex, "", kMacZero, "a1b2c3d4e5f67", "71:B2:C3:D4:E5:F6"},
        {kMac, CMaskEdit::kHex, "", kMacZero, "{Left}ab", "B0:00:00:00:00:0A"},
        {kMac, CMaskEdit::kHex, "", kMacZero, "{End}c{Home}d", "D0:00:00:00:00:0C"},
        {kMac, CMaskEdit::kHex, "", kMacZero, "{All}e", "E0:00:00:00:00:00"},
        {"########", CMaskEdit::kHex, "", "00000000", "123456789", "92345678"},
        {"########", CMaskEdit::kHex, "", "00000000", "{End}1234", "23400001"},
        {"########", CMaskEdit::kHex, "", "0000ABCD", "{End}{Back}{Back}{Back}", "0000A000"},
        // A binary word.
        {"######## ########", CMaskEdit::kBinary, "", "00000000 00000000", "{End}1{Home}1",
         "10000000 00000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.keys);
        auto& field = m_dialog.Control<CMaskEdit>(kDigits);
        // The fill character is '0' in every case, so an erased position reads as a zero and not
        // as a blank.
        field.SetMask(c.mask, '0', c.kind, c.maximum);
        field.SetWindowText(c.start);
        field.SetDisplayText(c.start);
        // The same field is used for each case. Taking the focus away and giving it back starts
        // the caret at the first position; without that it would begin where the former case left
        // it.
        m_dialog.SetFocus();
        ASSERT_TRUE(ui::test::FocusControl(m_dialog, kDigits));
        Keys(Line(kDigits), c.keys);
        EXPECT_EQ(Text(kDigits), c.text);
        // The control's text and the field's own copy must agree after every sequence, or a page
        // reading one would miss an edit made in the other.
        EXPECT_EQ(field.DisplayText(), c.text);
    }
}

TEST_F(EditFieldsTest, AFullTraceFieldReplacesItsLastCharacter) {
    auto& trace = m_dialog.Control<CTraceEdit>(kTrace);
    // The 15 letters set next fill the length given to Clear. Typing Z then replaces the last
    // letter, O, and the caret stays behind position 15.
    trace.Clear(15);
    trace.SetWindowText("ABCDEFGHIJKLMNO");
    Line(kTrace)->end(false);
    Type(kTrace, "Z");
    EXPECT_EQ(Text(kTrace), "ABCDEFGHIJKLMNZ");
    EXPECT_EQ(Line(kTrace)->cursorPosition(), 15);
    Type(kTrace, "Y"); // a full field refuses more
    EXPECT_EQ(Text(kTrace), "ABCDEFGHIJKLMNZ");
    Key(kTrace, VK_BACK);
    EXPECT_EQ(Text(kTrace), "ABCDEFGHIJKLMN");
    // Backspace has left 14 characters, so there is room again and Q is appended without replacing
    // anything.
    Type(kTrace, "Q");
    EXPECT_EQ(Text(kTrace), "ABCDEFGHIJKLMNQ");
}

} // namespace edit_fields_test
