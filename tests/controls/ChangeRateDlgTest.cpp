/*
 * Opens the error-rate picker and checks what it shows, which limits it keeps and when it writes
 * to the caller's variables. The picker is given pointers to the digit, tenths and exponent, so
 * the Rate a test passes in holds both the starting value and the result. Run applies the limits
 * or mode, queues the actions, opens the dialog and presses the closing button. The exponent is
 * kept as a positive number for a negative power, so a larger exponent means a smaller rate.
 */
#include "src/controls/ChangeRateDlg.h"
#include "platform/ui/Color.h"
#include "platform/ui/TvkControls.h"
#include "tests/platform/ui/UiTest.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace change_rate_dlg_test {

using D = CChangeRateDlg;

// Stands for digit.tenths x 10E-exponent: {9, 9, 2} is 9.9x10E-2, or 0.099.
struct Rate {
    unsigned digit;
    unsigned tenths;
    unsigned exponent;
};

class ChangeRateDlgTest : public UiTest {
protected:
    // Opens the picker on `rate`, runs `inside` while it is open, then presses `closeWith`.
    INT_PTR Run(Rate& rate, const std::function<void(D&)>& inside, int closeWith = D::IDC_OK,
                BOOL* continuous = nullptr, const std::function<void(D&)>& before = {}) {
        D dialog(nullptr, &rate.digit, &rate.tenths, &rate.exponent, continuous);
        // Limits and mode go in between construction and DoModal, so the dialog already opens with
        // them.
        if (before) {
            before(dialog);
        }
        ui::test::OnNextModal([&](CDialog& open) {
            auto& d = static_cast<D&>(open);
            inside(d);
            // Pressed last, so the inside callback has to leave the dialog open.
            ui::test::Click(d, closeWith);
        });
        return dialog.DoModal();
    }
    static std::string Shown(D& d) {
        return d.GetDlgItemText(D::IDC_DIGIT) + "." + d.GetDlgItemText(D::IDC_TENTHS) + "e" +
               d.GetDlgItemText(D::IDC_EXPONENT);
    }
};

TEST_F(ChangeRateDlgTest, CodesPackAndPrint) {
    EXPECT_EQ(rate::Pack(1, 0, 2), 0x01000002u);
    // The digit takes the top byte, the tenths the next and the exponent the low end, so 9, 9, 2
    // gives 0x09090002.
    EXPECT_EQ(rate::Pack(9, 9, 2), 0x09090002u);
    EXPECT_EQ(rate::TextOf(0, 1, 9), "0.1x10E-9");
    EXPECT_DOUBLE_EQ(rate::ValueOf(9, 9, 2), 0.099);
}

// The two etched lines draw on the field brush.
TEST_F(ChangeRateDlgTest, TheEtchedLinesLieOnTheFieldBrush) {
    Rate r{1, 0, 2};
    int lines = 0;
    Run(r, [&](D& d) {
        for (QFrame* line : d.Widget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            // Classes derived from QFrame, such as QLabel, are found too, so the shape picks out
            // the lines.
            if (line->frameShape() != QFrame::HLine) {
                continue;
            }
            ++lines;
            // Qt fills a plain child widget with its Window colour only when this flag is on, so
            // the palette check alone would not show that the colour is drawn.
            EXPECT_TRUE(line->autoFillBackground());
            EXPECT_EQ(line->palette().color(QPalette::Window), ui::ToQColor(ui::kFieldColor));
        }
    });
    // Without the count the test would pass on a dialog that has no lines.
    EXPECT_EQ(lines, 2);
}

TEST_F(ChangeRateDlgTest, OpeningAboveTheMaximumClampsAndWritesBackBeforeCancel) {
    // 5.0x10E-1 is 0.5, above the maximum 9.9x10E-2 = 0.099.
    Rate r{5, 0, 1};
    Rate seen{};
    const INT_PTR result = Run(
        r,
        [&](D& d) {
            seen = r; // already written while open
            EXPECT_EQ(Shown(d), "9.9e2");
            EXPECT_EQ(d.GetDlgItemText(D::IDC_MAX_VALUE), "9.9x10E-2");
            EXPECT_EQ(d.GetDlgItemText(D::IDC_MIN_VALUE), "0.1x10E-9");
            // Run passed no continuous pointer, and without one the button is hidden.
            EXPECT_FALSE(d.GetDlgItem(D::IDC_CONTINUOUS)->HasVisibleStyle());
            ui::test::Click(d, D::IDC_PRESET_FIRST + 3); // 1x10E-5, not written on Cancel
            EXPECT_EQ(Shown(d), "1.0e5");
        },
        D::IDC_CANCEL);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(seen.digit, 9u);
    EXPECT_EQ(seen.exponent, 2u);
    // Cancel drops the preset, yet the clamped value stays: 5.0e1 does not come back.
    EXPECT_EQ(r.digit, 9u);
    EXPECT_EQ(r.tenths, 9u);
    EXPECT_EQ(r.exponent, 2u);
}

TEST_F(ChangeRateDlgTest, AZeroRateOpensOnTheMinimum) {
    // 0.0x10E-3 is zero, below the minimum, so tenths and exponent both move, to 0.1x10E-9.
    Rate r{0, 0, 3};
    EXPECT_EQ(Run(r, [](D& d) { EXPECT_EQ(Shown(d), "0.1e9"); }), IDOK);
    EXPECT_EQ(r.tenths, 1u);
    EXPECT_EQ(r.exponent, 9u);
}

TEST_F(ChangeRateDlgTest, ArrowsStopAtTheLimits) {
    struct Case {
        Rate start;
        ErrorRateCode max;
        ErrorRateCode min;
        int arrow;
        const char* shown;
    };
    // Exponent up makes the rate smaller: 1.0e4 goes to 1.0e5, while exponent down from 1.0e2
    // would give 1.0e1, above the maximum, and is refused. The digit does not carry over or go
    // below 0, so 9.0 and 0.5 stay as they are.
    const Case cases[] = {
        {{9, 0, 2}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_DIGIT_UP, "9.0e2"},
        {{9, 8, 2}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_TENTHS_UP, "9.9e2"},
        {{5, 0, 4}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_TENTHS_UP, "5.1e4"},
        {{1, 0, 2}, rate::Pack(1, 0, 2), rate::Pack(0, 1, 9), D::IDC_EXP_DOWN, "1.0e2"},
        {{1, 0, 9}, rate::Pack(9, 9, 2), rate::Pack(1, 0, 9), D::IDC_EXP_UP, "1.0e9"},
        {{1, 0, 4}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_EXP_UP, "1.0e5"},
        {{1, 0, 4}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_EXP_DOWN, "1.0e3"},
        {{0, 2, 9}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_TENTHS_DOWN, "0.1e9"},
        {{0, 5, 9}, rate::Pack(9, 9, 2), rate::Pack(0, 1, 9), D::IDC_DIGIT_DOWN, "0.5e9"},
    };
    for (const Case& c : cases) {
        // A copy, since Run writes the result into it and the case table is const.
        Rate r = c.start;
        Run(
            r, [&](D& d) { ASSERT_TRUE(ui::test::Click(d, c.arrow)); }, D::IDC_OK, nullptr,
            [&](D& d) {
                d.SetMaxRate(c.max);
                d.SetMinRate(c.min);
            });
        // Replacing the character at index 3 turns the short form into the printed one: "9.0e2"
        // becomes "9.0x10E-2".
        EXPECT_EQ(rate::TextOf(r.digit, r.tenths, r.exponent),
                  std::string(c.shown).replace(3, 1, "x10E-").insert(0, ""))
            << c.arrow << " from " << c.start.digit << "." << c.start.tenths << "e"
            << c.start.exponent;
    }
}

TEST_F(ChangeRateDlgTest, PresetsFollowTheRangeAndContinuous) {
    Rate r{1, 0, 4};
    BOOL continuous = FALSE;
    Run(
        r,
        [&](D& d) {
            // Exponent k sits at preset k - 2, so the eight presets run from 1x10E-2 to 1x10E-9,
            // and just the last is below the minimum.
            for (int k = 2; k <= 9; ++k) {
                // 0.1x10E-7 equals 1x10E-8, so that preset lies within the limits.
                EXPECT_EQ(d.GetDlgItem(D::IDC_PRESET_FIRST + k - 2)->IsWindowEnabled() != 0, k <= 8)
                    << k;
            }
            EXPECT_TRUE(d.GetDlgItem(D::IDC_CONTINUOUS)->HasVisibleStyle());
            // ASSERT_TRUE in a lambda leaves only the lambda, so Run still closes the dialog.
            ASSERT_TRUE(ui::test::Click(d, D::IDC_CONTINUOUS));
            for (int k = 0; k < 8; ++k) {
                EXPECT_FALSE(d.GetDlgItem(D::IDC_PRESET_FIRST + k)->IsWindowEnabled());
            }
            EXPECT_FALSE(d.GetDlgItem(D::IDC_DIGIT_UP)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(D::IDC_EXPONENT)->IsWindowEnabled());
            ui::test::SaveShot(d.Widget(), "continuous");
        },
        D::IDC_OK, &continuous,
        [](D& d) {
            d.SetMaxRate(rate::Pack(1, 0, 2));
            d.SetMinRate(rate::Pack(0, 1, 7));
        });
    EXPECT_EQ(continuous, TRUE);
    // A minimum above a preset disables it.
    Run(
        r,
        [&](D& d) {
            EXPECT_TRUE(d.GetDlgItem(D::IDC_PRESET_FIRST + 5)->IsWindowEnabled());  // 1x10E-7
            EXPECT_FALSE(d.GetDlgItem(D::IDC_PRESET_FIRST + 6)->IsWindowEnabled()); // 1x10E-8
            EXPECT_FALSE(d.GetDlgItem(D::IDC_PRESET_FIRST)->IsWindowEnabled());     // 1x10E-2
        },
        D::IDC_OK, nullptr,
        [](D& d) {
            // From 1.5x10E-3 down to 1.5x10E-8: 1x10E-2 is too large and 1x10E-8 too small, while
            // 1x10E-7 fits.
            d.SetMaxRate(rate::Pack(1, 5, 3));
            d.SetMinRate(rate::Pack(1, 5, 8));
        });
}

TEST_F(ChangeRateDlgTest, ContinuousPassedInDisablesAtOpening) {
    Rate r{1, 0, 4};
    BOOL continuous = TRUE;
    Run(
        r,
        [&](D& d) {
            EXPECT_FALSE(d.GetDlgItem(D::IDC_PRESET_FIRST)->IsWindowEnabled());
            ASSERT_TRUE(ui::test::Click(d, D::IDC_CONTINUOUS)); // released
            EXPECT_TRUE(d.GetDlgItem(D::IDC_PRESET_FIRST)->IsWindowEnabled());
            EXPECT_TRUE(d.GetDlgItem(D::IDC_DIGIT_UP)->IsWindowEnabled());
        },
        D::IDC_OK, &continuous);
    EXPECT_EQ(continuous, FALSE);
}

TEST_F(ChangeRateDlgTest, ModeOneLeavesOnlyPresetsAndTheButtons) {
    Rate r{1, 0, 4};
    Run(
        r,
        [&](D& d) {
            EXPECT_FALSE(d.GetDlgItem(D::IDC_DIGIT_UP)->HasVisibleStyle());
            EXPECT_FALSE(d.GetDlgItem(D::IDC_EXP_DOWN)->HasVisibleStyle());
            // Click reports false for a hidden control.
            EXPECT_FALSE(ui::test::Click(d, D::IDC_TENTHS_UP));
            ASSERT_TRUE(ui::test::Click(d, D::IDC_PRESET_FIRST + 1));
        },
        D::IDC_OK, nullptr, [](D& d) { d.SetMode(1); });
    // Preset 1 is 1x10E-3, so the exponent goes from 4 to 3.
    EXPECT_EQ(r.exponent, 3u);
    EXPECT_EQ(r.digit, 1u);
}

// The picker is a pop-up of the touch screen: a stray Return or Escape, on the dialog or at the
// focused button, neither takes a rate nor cancels; only its Ok and Cancel buttons close it.
TEST_F(ChangeRateDlgTest, ReturnAndEscapeCloseNothingOnlyTheButtonsDo) {
    for (const int closeWith : {D::IDC_OK, D::IDC_CANCEL}) {
        SCOPED_TRACE(closeWith);
        Rate r{1, 0, 4};
        BOOL continuous = FALSE;
        D dialog(nullptr, &r.digit, &r.tenths, &r.exponent, &continuous);
        // Starts false, so the check after DoModal also fails if the handler never ran.
        bool stayedOpen = false;
        ui::test::OnNextModal([&](CDialog& open) {
            auto& d = static_cast<D&>(open);
            ui::test::Click(d, D::IDC_PRESET_FIRST + 4); // 1x10E-6
            ui::test::Click(d, D::IDC_CONTINUOUS);
            for (const int control :
                 {int{D::IDC_OK}, int{D::IDC_CANCEL}, int{D::IDC_PRESET_FIRST}, -1}) {
                for (const int key : {VK_RETURN, VK_ESCAPE}) {
                    ui::test::PressKey(d, key, control);
                }
            }
            stayedOpen = d.IsWindowVisible() != FALSE;
            EXPECT_EQ(r.exponent, 4u) << "nothing is taken before Ok";
            EXPECT_EQ(continuous, FALSE);
            ui::test::Click(d, closeWith);
        });
        EXPECT_EQ(dialog.DoModal(), closeWith == D::IDC_OK ? IDOK : IDCANCEL);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(r.exponent, closeWith == D::IDC_OK ? 6u : 4u);
        EXPECT_EQ(continuous, closeWith == D::IDC_OK ? TRUE : FALSE);
    }
}

TEST_F(ChangeRateDlgTest, ArrowButtonsDrawThePressedBitmapWhileHeld) {
    Rate r{1, 0, 4};
    Run(r, [&](D& d) {
        QWidget* arrow = d.GetDlgItem(D::IDC_DIGIT_UP)->Widget();
        // A point of the bitmaps' background, away from the arrow and the frame.
        const QPoint probe(arrow->width() * 3 / 32, arrow->height() * 2 / 24 + 1);
        // Grabs the button anew on each call, so it sees the current bitmap. The probe point
        // scales with the button: at 64 x 48 it is (6, 5).
        const auto colourAt = [&] { return arrow->grab().toImage().pixelColor(probe).rgb(); };
        EXPECT_EQ(colourAt(), ui::ToQColor(0xDAC9BE).rgb());
        // Down without Up keeps the button held; the step from 1.0 to 2.0 comes with the Up over
        // the same point.
        ASSERT_TRUE(ui::test::MouseAt(d, D::IDC_DIGIT_UP, ui::MouseKind::Down,
                                      ui::MouseButton::Left, POINT{2, 2}));
        EXPECT_EQ(colourAt(), ui::ToQColor(0xB0A090).rgb());
        EXPECT_EQ(Shown(d), "1.0e4") << "the value changes on release";
        ASSERT_TRUE(ui::test::MouseAt(d, D::IDC_DIGIT_UP, ui::MouseKind::Up, ui::MouseButton::Left,
                                      POINT{2, 2}));
        EXPECT_EQ(colourAt(), ui::ToQColor(0xDAC9BE).rgb());
        EXPECT_EQ(Shown(d), "2.0e4");
    });
}

} // namespace change_rate_dlg_test
