// The main window's two test status lines: their place, first text, font and colours, and the
// controls that share their band.

#include "src/app/MainWindow.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "tests/app/MainWindowTestSupport.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>

namespace status_labels_test {

constexpr const char* kLive = "-IP 127.0.0.1 -UDPPORT 9 -LABEL \"UNIT A\"";

class StatusLabelsTest : public app_test::MainWindowFixture {};

// Where a control lies in the window, in pixels.
QRect PlaceIn(CTravik200Dlg& window, int id) {
    const QWidget* control = window.GetDlgItem(id)->Widget();
    return {control->mapTo(window.Widget(), QPoint(0, 0)), control->size()};
}

// x 2, y 350 and 360, 346 x 9 dialog units, " Test 1:" and " Test 2:" before the first status
// build; with or without the unit's caption beside them, which overlaps neither.
TEST_F(StatusLabelsTest, TheTestLinesLieAtTheLeftOfTheBottomBand) {
    struct Line {
        int id;
        const char* text;
        int y;
    };
    const Line lines[] = {{CTravik200Dlg::IDC_TEST1, " Test 1:", 350},
                          {CTravik200Dlg::IDC_TEST2, " Test 2:", 360}};
    for (const char* line : {kLive, "-DEMO"}) {
        SCOPED_TRACE(line);
        Run(line, [&](CTravik200Dlg& window) {
            for (const Line& l : lines) {
                SCOPED_TRACE(l.id);
                bool found = false;
                for (const ui::ControlTemplate& c : window.Template().controls) {
                    if (c.id == l.id) {
                        found = true;
                        EXPECT_STREQ(c.text, l.text);
                    }
                }
                EXPECT_TRUE(found);
                const QRect place = PlaceIn(window, l.id);
                EXPECT_EQ(place, QRect(ui::DluToPixelsX(2), ui::DluToPixelsY(l.y),
                                       ui::DluToPixelsX(346), ui::DluToPixelsY(9)));
                EXPECT_TRUE(window.Widget()->rect().contains(place));
                for (int other : {CTravik200Dlg::IDC_CAPTION, CTravik200Dlg::IDC_MINIMIZE,
                                  CTravik200Dlg::IDC_HELP, CTravik200Dlg::IDC_QUIT}) {
                    EXPECT_FALSE(place.intersects(PlaceIn(window, other))) << other;
                }
            }
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
    }
}

// Text colour 0x050751 on the window's 0xDAC9BE, in "Courier New".
TEST_F(StatusLabelsTest, TheTestLinesAreWrittenInTheirOwnColour) {
    Run(kLive, [&](CTravik200Dlg& window) {
        const QImage shot = window.Widget()->grab().toImage();
        for (int id : {CTravik200Dlg::IDC_TEST1, CTravik200Dlg::IDC_TEST2}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(window.Control<CStatic>(id).GetTextColor(), 0x050751u);
            EXPECT_EQ(window.GetDlgItem(id)->Widget()->font().family().toStdString(),
                      "Courier New");
            // The line's last pixel column is beyond its text: the background.
            const QRect place = PlaceIn(window, id);
            EXPECT_EQ(ui::FromQColor(shot.pixelColor(place.right() - 1, place.center().y())),
                      ui::kPageColor);
            int textPixels = 0;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x < place.left() + 60; ++x) {
                    textPixels += ui::FromQColor(shot.pixelColor(x, y)) == 0x050751u ? 1 : 0;
                }
            }
            EXPECT_GT(textPixels, 0);
        }
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

// A test named "A&B": the line's text holds the doubled "&", and the label draws it once, as a
// label given the single "&" draws it.
TEST_F(StatusLabelsTest, AnAmpersandInATestNameIsDrawnOnce) {
    Run("", [&](CTravik200Dlg& window) {
        auto& testCase = fake->Record(38);
        std::memcpy(testCase.data() + 56, "A&B", 4);
        window.DispatchDataItem(38, nullptr);
        const std::string text = window.GetDlgItemText(CTravik200Dlg::IDC_TEST1);
        ASSERT_EQ(text.substr(0, 10), "A&&B    :[");
        auto* line = qobject_cast<QLabel*>(window.GetDlgItem(CTravik200Dlg::IDC_TEST1)->Widget());
        ASSERT_NE(line, nullptr);
        // A plain label in the same place, given the text with one "&".
        QLabel expected(line->parentWidget());
        expected.setFont(line->font());
        expected.setPalette(line->palette());
        expected.setAlignment(line->alignment());
        expected.setWordWrap(false);
        expected.setGeometry(line->geometry());
        std::string shown = text;
        shown.erase(1, 1);
        expected.setText(QString::fromStdString(shown));
        expected.show();
        const auto picture = [](QWidget* widget) {
            return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(picture(line), picture(&expected));
        // The doubled form draws differently, so the comparison sees a doubled "&".
        expected.setText(QString::fromStdString(text));
        EXPECT_NE(picture(line), picture(&expected));
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace status_labels_test
