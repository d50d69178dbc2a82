// The byte-string editor's own background colours, read from the rendered dialog while the
// application's palette holds other colours.

#include "platform/ui/Color.h"
#include "src/controls/BytesEdit.h"
#include "tests/controls/SmallDialogHosts.h"
#include "tests/platform/ui/UiTest.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace bytes_edit_colours_test {

class BytesEditColoursTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_saved = QApplication::palette();
        QPalette foreign = m_saved;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            foreign.setColor(role, Qt::red);
        }
        QApplication::setPalette(foreign);
    }
    void TearDown() override {
        QApplication::setPalette(m_saved);
        UiTest::TearDown();
    }

    // The count field calls up a keyboard: a recording one, gone with the test.
    ctltest::KeyboardScope m_keyboard;
    QPalette m_saved;
};

TEST_F(BytesEditColoursTest, FieldsOnTheLightBrushAndTheDialogOnThePageColour) {
    const std::vector<std::uint8_t> bytes = {'A', 'B', 'C', 'D'};
    CBytesEdit dlg(nullptr, 0, 0, "J0", 1, ' ');
    dlg.SetBytes(bytes.data(), 4, 4, 1, 1);
    dlg.SetCountRange(3, 1, 16);
    ui::test::OnNextModal([](CDialog& d) {
        QWidget* dialog = d.Widget();
        const QImage shot = dialog->grab().toImage();
        // A corner of the dialog, away from every control.
        EXPECT_EQ(shot.pixelColor(2, dialog->height() - 3).rgb(),
                  ui::ToQColor(ui::kPageColor).rgb());
        // The count field, beside its centred text.
        QWidget* count = d.GetDlgItem(CBytesEdit::IDC_COUNT)->Widget();
        const QImage field = count->grab().toImage();
        EXPECT_EQ(field.pixelColor(3, count->height() / 2).rgb(),
                  ui::ToQColor(ui::kFieldColor).rgb());
        // The disabled size field takes the light brush as well.
        QWidget* size = d.GetDlgItem(CBytesEdit::IDC_SIZE_BASE)->Widget();
        EXPECT_EQ(size->palette().color(QPalette::Disabled, QPalette::Base).rgb(),
                  ui::ToQColor(ui::kFieldColor).rgb());
        QWidget* ok = d.GetDlgItem(CBytesEdit::IDC_OK)->Widget();
        EXPECT_EQ(ok->palette().color(QPalette::Button).rgb(), ui::ToQColor(ui::kPageColor).rgb());
        ui::test::Click(d, CBytesEdit::IDC_CANCEL);
    });
    dlg.DoModal();
}

} // namespace bytes_edit_colours_test
