// The button control's links (method 11): a button of a path draws to the next buttons of the
// same path, around the buttons between.

#include "platform/ui/Dialog.h"
#include "platform/ui/TvkControls.h"
#include "tests/platform/ui/UiTest.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tvk_links_test {

using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate kControls[] = {
    {1, Ctl::TvkButton, "From", 0, false, {10, 40, 40, 20}},
    {2, Ctl::TvkButton, "To", 0, false, {150, 100, 40, 20}},
    {3, Ctl::TvkButton, "Other", 0, false, {150, 40, 40, 20}},
    {4, Ctl::TvkButton, "Between", 0, false, {80, 30, 30, 40}},
};
constexpr ui::DialogTemplate kTemplate{9911, 220, 140, kControls, ui::DlgKind::Popup, 0, ""};

class TvkLinksTest : public UiTest {
protected:
    // Black pixels the links left on a white image, in a rectangle of dialog pixels.
    int DarkPixels(const QImage& image, const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
            }
        }
        return dark;
    }
    QImage Draw(CDialog& dialog, int id) {
        QImage image(dialog.Widget()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        dialog.Control<CTvkBttn>(id).DrawLinks(painter);
        return image;
    }
    static QRect Geometry(CDialog& dialog, int id) {
        return dialog.GetDlgItem(id)->Widget()->geometry();
    }
};

TEST_F(TvkLinksTest, AButtonOutsideAPathDrawsNothing) {
    CDialog dialog(kTemplate);
    dialog.Create();
    const QImage image = Draw(dialog, 1);
    EXPECT_EQ(DarkPixels(image, image.rect()), 0);
}

TEST_F(TvkLinksTest, ALinkJoinsTheNextButtonOfThePathAndAvoidsTheOthers) {
    CDialog dialog(kTemplate);
    dialog.Create();
    dialog.Control<CTvkBttn>(1).SetPathTag(1);
    dialog.Control<CTvkBttn>(2).SetPathTag(1);
    dialog.Control<CTvkBttn>(3).SetPathTag(2);
    const QImage image = Draw(dialog, 1);
    const QRect from = Geometry(dialog, 1);
    const QRect to = Geometry(dialog, 2);
    // Ink just right of the source and just left of the target, on their rows.
    EXPECT_GT(DarkPixels(image, QRect(from.right() + 1, from.center().y() - 1, 3, 3)), 0);
    EXPECT_GT(DarkPixels(image, QRect(to.left() - 3, to.center().y() - 1, 3, 3)), 0);
    // Nothing drawn across the button between, nor towards the other path's button.
    EXPECT_EQ(DarkPixels(image, Geometry(dialog, 4)), 0);
    const QRect other = Geometry(dialog, 3);
    EXPECT_EQ(DarkPixels(image, QRect(other.left() - 6, other.top(), 6, other.height())), 0);
    // The end of a path draws nothing further.
    const QImage last = Draw(dialog, 2);
    EXPECT_EQ(DarkPixels(last, last.rect()), 0);
}

} // namespace tvk_links_test
