/*
 * Runs the byte-string editor in its real modal loop and checks the bytes, count, layout, messages
 * and keyboards that come out. DoModal blocks, so each test that opens the editor first queues its
 * actions with OnNextModal, and that handler has to end by clicking Ok or Cancel. What the dialog
 * took is read back after DoModal through GetBytes and GetCount.
 */
#include "src/controls/BytesEdit.h"
#include "platform/ui/Font.h"
#include "src/controls/HexEdit.h"
#include "tests/controls/SmallDialogHosts.h"
#include "tests/platform/ui/UiTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bytes_edit_test {

using B = CBytesEdit;
using Bytes = std::vector<std::uint8_t>;

const Bytes kTrace = {'S', 'U', 'I', ' ', 'T', 'R', 'A', 'C',
                      'E', ' ', 'I', 'D', '0', '0', '0', '1'};

class BytesEditTest : public UiTest {
protected:
    // Answers the next message pop-up with Ok and records its text and style.
    void AnswerMessage() {
        // Handlers are queued, one for each modal dialog in order of opening, so this one must be
        // registered after that of the editor the message appears over.
        ui::test::OnNextModal([this](CDialog& d) {
            auto& popup = dynamic_cast<CPopupMessageErrorDlg&>(d);
            messages.emplace_back(popup.Text(), popup.Style());
            ui::test::Click(d, CPopupMessageErrorDlg::IDC_OK);
        });
    }
    static Bytes Read(B& dlg, unsigned length) {
        // Prefilled with 0xEE so that bytes GetBytes leaves alone show up in the comparison.
        Bytes out(length, 0xEE);
        dlg.GetBytes(out.data(), length);
        return out;
    }
    // Qt gives keyboard focus only inside the active window, so the window is activated first and
    // pending events are delivered before the result is read. A false return means that focus
    // never arrived.
    static bool FocusHex(B& dlg) {
        QWidget* widget = dlg.HexEditor()->Widget();
        QWidget* window = widget->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        return widget->hasFocus();
    }

    std::vector<std::pair<std::string, UINT>> messages;
};

TEST_F(BytesEditTest, SetBytesIgnoresMoreThan256Bytes) {
    B dlg(nullptr, 0, 0, "J0", 1, ' ');
    dlg.SetBytes(kTrace.data(), 16, 16, 1, 1);
    // One byte over the limit: the call has to leave the sixteen bytes set before it in place, not
    // cut the new ones down to 256.
    const Bytes tooLong(257, 0x55);
    dlg.SetBytes(tooLong.data(), 257, 16, 1, 1);
    EXPECT_EQ(Read(dlg, 16), kTrace);
    const Bytes untouched(257, 0xEE);
    // The buffer has room for all 257 bytes, so a copy would show as a changed byte and not as a
    // write past the end.
    Bytes out = untouched;
    dlg.GetBytes(out.data(), 257);
    EXPECT_EQ(out, untouched) << "a length over 256 is refused";
}

TEST_F(BytesEditTest, EditorHeightFollowsTheRows) {
    struct Case {
        unsigned length;
        int perRow;
        int rows;
    };
    const int rowHeight =
        QFontMetrics(ui::MakeFont("Courier New", B::FontPixels(1), true)).height();
    // Rows are rounded up: 17 bytes at 16 per row need 2 rows, 1 byte still needs 1, and 64 need
    // 4.
    for (const Case c : {Case{16, 16, 1}, Case{1, 16, 1}, Case{64, 16, 4}, Case{17, 16, 2}}) {
        const Bytes data(c.length, 0x30);
        B dlg(nullptr, 0, 0, "Bytes", 1, ' ');
        dlg.SetBytes(data.data(), c.length, c.perRow, 1, 1);
        ui::test::OnNextModal([&](CDialog&) {
            CHexEdit& hex = *dlg.HexEditor();
            EXPECT_EQ(hex.Widget()->height(), c.rows * rowHeight) << c.length;
            EXPECT_EQ(dlg.GetDlgItem(B::IDC_INSERT)->HasVisibleStyle(), FALSE);
            const QRect frame = dlg.Frame()->Widget()->geometry();
            const QRect editor = hex.Widget()->geometry();
            // Made round the editor at 46, the frame stays when the editor moves up to 44.
            EXPECT_EQ(editor.top(), 44);
            // QRect gives right and bottom as the last pixel inside, for both rectangles, so the
            // differences are plain margins: 4 left, 2 above, 2 right and 3 below.
            EXPECT_EQ(frame.left(), editor.left() - 4);
            EXPECT_EQ(frame.top(), 42);
            EXPECT_EQ(frame.right(), editor.right() + 2);
            EXPECT_EQ(frame.bottom(), editor.bottom() + 3);
            if (c.length == 64) {
                ui::test::SaveShot(dlg.Widget(), "bytesedit");
            }
            ui::test::Click(dlg, B::IDC_CANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST_F(BytesEditTest, OkTakesTheEditedBytesAndCancelKeepsTheGivenOnes) {
    for (const bool ok : {true, false}) {
        B dlg(nullptr, 0, 0, "J1 Trace", 1, ' ');
        dlg.SetBytes(kTrace.data(), 16, 16, 1, 1);
        ui::test::OnNextModal([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(B::IDC_TITLE), "J1 Trace");
            CHexEdit& hex = *dlg.HexEditor();
            // The editor's handlers are called directly, without Qt events. The two hex digits 4
            // and 1 make up one byte, so S (0x53) becomes A (0x41).
            hex.OnSetFocus();
            hex.OnChar('4');
            hex.OnChar('1');
            ui::test::PressKey(d, VK_RETURN);
            ui::test::PressKey(d, VK_ESCAPE);
            EXPECT_TRUE(d.IsModalRunning()) << "Enter and Escape do not close";
            ui::test::Click(d, ok ? B::IDC_OK : B::IDC_CANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), ok ? IDOK : IDCANCEL);
        Bytes expected = kTrace;
        if (ok) {
            expected[0] = 0x41;
        }
        EXPECT_EQ(Read(dlg, 16), expected) << ok;
        EXPECT_EQ(Read(dlg, 4), Bytes(expected.begin(), expected.begin() + 4));
    }
}

TEST_F(BytesEditTest, CountOutsideTheBoundsIsRefusedAndTheEditorStaysOpen) {
    B dlg(nullptr, 0, 0, "Overhead", 1, ' ');
    const Bytes data = {0x01, 0x02};
    dlg.SetBytes(data.data(), 2, 16, 1, 1);
    dlg.SetCountRange(64, 1, 65535);
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(B::IDC_COUNT_LABEL), "Count");
        EXPECT_EQ(d.GetDlgItem(B::IDC_COUNT_LABEL)->HasVisibleStyle(), TRUE);
        EXPECT_EQ(d.GetDlgItemText(B::IDC_COUNT), "64");
        // No number, one below the range, one above it, and a number too large for 32 bits, which
        // must not wrap into the range.
        for (const char* bad : {"", "0", "65536", "99999999999"}) {
            d.SetDlgItemText(B::IDC_COUNT, bad);
            ui::test::Click(d, B::IDC_OK);
            EXPECT_TRUE(d.IsModalRunning()) << bad;
        }
        d.SetDlgItemText(B::IDC_COUNT, "12");
        ui::test::Click(d, B::IDC_OK);
    });
    // One answer for each refused value, queued behind the editor's own handler since the messages
    // open while it runs.
    for (int i = 0; i < 4; ++i) {
        AnswerMessage();
    }
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetCount(), 12);
    ASSERT_EQ(messages.size(), 4u);
    for (const auto& [text, style] : messages) {
        EXPECT_EQ(text, "\n\nInvalid Count. Please enter a valid count between (1, 65535).\n");
        EXPECT_EQ(style, 0x10u);
    }
}

TEST_F(BytesEditTest, BothBoundsAreValidCounts) {
    for (const int bound : {1, 65535}) {
        B dlg(nullptr, 0, 0, "Overhead", 1, ' ');
        // The limits are inclusive. No bytes are set here, so Ok also has to work for a count
        // alone.
        dlg.SetCountRange(64, 1, 65535);
        ui::test::OnNextModal([bound](CDialog& d) {
            d.SetDlgItemText(B::IDC_COUNT, std::to_string(bound));
            ui::test::Click(d, B::IDC_OK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetCount(), bound);
    }
}

TEST_F(BytesEditTest, CancelKeepsTheCount) {
    B dlg(nullptr, 0, 0, "Overhead", 1, ' ');
    dlg.SetCountRange(5, 1, 10);
    ui::test::OnNextModal([](CDialog& d) {
        // 7 lies within 1 to 10, so only Cancel can be the reason that 5 stays.
        d.SetDlgItemText(B::IDC_COUNT, "7");
        ui::test::Click(d, B::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetCount(), 5);
}

TEST_F(BytesEditTest, EachFieldCallsUpItsOwnKeyboard) {
    ctltest::KeyboardScope keyboard;
    B dlg(nullptr, 0, 0, "Overhead", 1, ' ');
    const Bytes data = {0x01, 0x02};
    dlg.SetBytes(data.data(), 2, 16, 1, 1);
    dlg.SetCountRange(3, 1, 65535);
    ui::test::OnNextModal([&](CDialog& d) {
        RECT rect;
        d.GetWindowRect(&rect);
        // The expected position comes from the open window: halfway down plus 5, so a window from
        // 100 to 300 gives 205.
        const std::string y = std::to_string((rect.top + rect.bottom) / 2 + 5);
        const std::string hexAt = std::to_string(rect.left + 75) + "," + y + " 101";
        const std::string countAt = std::to_string(rect.left + 100) + "," + y + " 101";
        ASSERT_TRUE(FocusHex(dlg));
        EXPECT_EQ(keyboard.keyboard->calls.back(), "create 2 " + hexAt);
        EXPECT_EQ(keyboard.keyboard->displayed, B::kHexKeyboard);
        // Cleared so that the next comparison sees just the calls of this focus change, the old
        // keyboard going before the new one comes.
        keyboard.keyboard->calls.clear();
        ASSERT_TRUE(ui::test::FocusControl(d, B::IDC_COUNT));
        EXPECT_EQ(keyboard.keyboard->calls,
                  (std::vector<std::string>{"destroy 2", "create 8 " + countAt}));
        EXPECT_EQ(keyboard.keyboard->displayed, B::kCountKeyboard);
        d.Widget()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(keyboard.keyboard->displayed, 0) << "focus on the dialog puts it away";
        ui::test::Click(d, B::IDC_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace bytes_edit_test
