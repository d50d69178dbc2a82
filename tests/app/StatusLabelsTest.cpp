// The main window's two test status lines: their place, first text, font and colours, and the
// controls that share their band.

#include "src/app/MainWindow.h"

#include "platform/ui/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "tests/app/MainWindowTestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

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

} // namespace status_labels_test
