// The main window's two test status lines: their font and text colour.

#include "src/app/MainWindow.h"

#include "platform/ui/Controls.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

namespace status_labels_test {

class StatusLabelsTest : public app_test::MainWindowFixture {};

TEST_F(StatusLabelsTest, TheTestLinesAreWrittenInTheirOwnColour) {
    Run("", [&](CTravik200Dlg& window) {
        for (int id : {CTravik200Dlg::IDC_TEST1, CTravik200Dlg::IDC_TEST2}) {
            EXPECT_EQ(window.Control<CStatic>(id).GetTextColor(), 0x050751u) << id;
        }
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
}

} // namespace status_labels_test
