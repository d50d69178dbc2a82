#include "src/controls/ProgressIndicator.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/UiTest.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace progress_indicator_test {

constexpr int kBar = 30;
constexpr ui::ControlTemplate kControls[] = {
    {kBar, ui::Ctl::OwnerDraw, "", 0, false, ui::DlgRect{4, 4, 100, 20}}};
constexpr ui::DialogTemplate kTemplate{502, 120, 40, kControls};

class ProgressIndicatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        m_bar = &m_dialog.Control<CProgressIndicator>(kBar);
        m_bar->MoveWindow(0, 0, 200, 40);
        m_bar->SetStyle(1);
    }
    QImage Picture() const {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter p(&image);
        m_bar->Paint(p, 200, 40);
        return image;
    }

    CDialog m_dialog{kTemplate};
    CProgressIndicator* m_bar = nullptr;
};

TEST_F(ProgressIndicatorTest, TheBandFollowsTheThresholds) {
    struct Case {
        int pos;
        int band;
    };
    const Case cases[] = {{60, 0}, {30, 1}, {10, 2}, {50, 0}, {-5, 0}, {25, 1}, {-5, 1}};
    for (const Case& c : cases) {
        m_bar->SetPos(c.pos);
        EXPECT_EQ(m_bar->Band(), c.band) << c.pos;
    }
    m_bar->SetPos(60);
    EXPECT_EQ(m_bar->ShownText(), "60%");
    const QImage image = Picture();
    EXPECT_EQ(image.pixelColor(10, 20), ui::ToQColor(0x00C000)); // filled from the left
    EXPECT_EQ(image.pixelColor(190, 20), ui::ToQColor(0xDAC9BE));
}

TEST_F(ProgressIndicatorTest, VerticalBarsFillFromTheBottom) {
    m_bar->SetStyle(0);
    m_bar->SetPos(30);
    const QImage image = Picture();
    EXPECT_EQ(image.pixelColor(100, 38), ui::ToQColor(0x00F0F0));
    EXPECT_EQ(image.pixelColor(100, 2), ui::ToQColor(0xDAC9BE));
}

TEST_F(ProgressIndicatorTest, RedrawsOnlyWhenTheFilledWidthChanges) {
    m_bar->SetPos(50);
    const int after = m_bar->RedrawRequests();
    EXPECT_EQ(m_bar->SetPos(50), 50);
    m_bar->SetPos(50); // same width (100 px)
    EXPECT_EQ(m_bar->RedrawRequests(), after);
    m_bar->SetPos(51);
    EXPECT_EQ(m_bar->RedrawRequests(), after + 1);
    m_bar->OnSize();
    m_bar->SetPos(51);
    EXPECT_EQ(m_bar->RedrawRequests(), after + 2);
}

TEST_F(ProgressIndicatorTest, AnEmptyRangePaintsNothing) {
    m_bar->SetRange(10, 10);
    m_bar->SetPos(10);
    const QImage image = Picture();
    EXPECT_EQ(image.pixelColor(100, 20), QColor(Qt::magenta));
}

TEST_F(ProgressIndicatorTest, ACallersTextReplacesThePercentage) {
    m_bar->SetPos(40);
    m_bar->SetWindowText("Level");
    const int after = m_bar->RedrawRequests();
    m_bar->SetWindowText("Level");
    EXPECT_EQ(m_bar->RedrawRequests(), after);
    EXPECT_EQ(m_bar->ShownText(), "Level");
    char buffer[4];
    EXPECT_EQ(m_bar->GetWindowText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Lev");
    m_bar->ShowPercent(0);
    EXPECT_EQ(m_bar->RedrawRequests(), after + 1);
    m_bar->ShowPercent(0);
    EXPECT_EQ(m_bar->RedrawRequests(), after + 1);
}

TEST_F(ProgressIndicatorTest, WithoutAWindowSetPosChangesNothing) {
    CProgressIndicator none(nullptr);
    EXPECT_EQ(none.SetPos(70), -1);
    EXPECT_EQ(none.GetPos(), 0);
}

TEST_F(ProgressIndicatorTest, Shot) {
    m_bar->SetPos(35);
    m_dialog.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ui::test::SaveShot(m_bar->Widget(), "progress");
}

} // namespace progress_indicator_test
