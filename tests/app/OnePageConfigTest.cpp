// The single-panel choice dialog over a recording page: the lists hold the sub-pages the page
// offers, in id order; Go hands the choice on as it stands, Cancel hands nothing on.

#include "src/app/OnePageConfig.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Font.h"
#include "platform/ui/TestSeam.h"
#include "src/controls/CustomComboBox.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ScreenClick.h"

#include <QFont>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace one_page_config_test {

using O = CzvtOnePageConfig;

// Runs the dialog modally against a page stub that serves a fixed choice and table and records
// what is handed back. Each test passes Run a body, which is registered before DoModal, inspects
// the lists while the dialog is shown and ends it with a screen click. The result code and the
// recorded selections are then checked after the dialog has closed.
class RecordingPage : public app::OnePageConfigHost {
public:
    std::array<BYTE, 2> CurrentChoice() override { return choice; }
    void CopyPageTable(app::OnePageTable& out) override { out = table; }
    void ApplyPageSelection(const std::array<BYTE, 2>& chosen) override {
        applied.push_back(chosen);
    }
    QFont GetPageFont() override { return ui::MakeFont("Tahoma", -11, true); }
    void ShowContextHelp(DWORD id) override { helpIds.push_back(id); }

    std::array<BYTE, 2> choice{1, 3};
    app::OnePageTable table{};
    std::vector<std::array<BYTE, 2>> applied;
    std::vector<DWORD> helpIds;
};

class OnePageConfigTest : public ::testing::Test {
protected:
    // Marks kinds 0 to 3 through their first word. Entries beyond these keep the zeros of table{},
    // so the lists are expected to hold exactly four items.
    void SetUp() override {
        ui::test::EnsureApp();
        for (int kind = 0; kind <= 3; ++kind) {
            page.table[static_cast<std::size_t>(kind)].words[0] = 1;
        }
    }
    // Drops answers still registered, so that a body left over from a failed test cannot act on
    // the next test's dialog.
    void TearDown() override { ui::test::ClearModalAnswers(); }
    // Runs the dialog; `body` acts while it is shown.
    INT_PTR Run(const std::function<void(O&)>& body) {
        O dialog(page, nullptr, nullptr);
        // Must come before DoModal, which returns only once the dialog has ended. The downcast
        // holds because the next modal shown is the O created just above.
        ui::test::OnNextModal([&](CDialog& shown) { body(static_cast<O&>(shown)); });
        return dialog.DoModal();
    }
    static std::vector<std::string> Items(O& dialog, int id) {
        std::vector<std::string> items;
        auto& combo = dialog.Control<CCustomComboBox>(id);
        for (int i = 0; i < combo.GetCount(); ++i) {
            items.push_back(combo.GetLBText(i));
        }
        return items;
    }
    RecordingPage page;
};

TEST_F(OnePageConfigTest, TheListsHoldTheOfferedSubPagesAndGoHandsTheChoiceOn) {
    const INT_PTR result = Run([&](O& dialog) {
        const std::vector<std::string> offered = {"Empty Panel", "Analyzer Port #1",
                                                  "Packet Size Port #1", "Graph Port #1"};
        EXPECT_EQ(Items(dialog, O::IDC_UPPER), offered);
        EXPECT_EQ(Items(dialog, O::IDC_LOWER), offered);
        // The item data is the sub-page id and not a position: the stub's choice {1, 3} must come
        // back as 1 above and 3 below.
        EXPECT_EQ(dialog.Control<CCustomComboBox>(O::IDC_UPPER).GetSelectedItemData(), 1);
        EXPECT_EQ(dialog.Control<CCustomComboBox>(O::IDC_LOWER).GetSelectedItemData(), 3);
        EXPECT_FALSE(dialog.GetDlgItem(O::IDC_NAME)->IsWindowVisible());
        test_support::ExpectTidyLayout(dialog, "single-panel choice");
        ui::test::SaveShot(dialog.Widget(), "single-panel-choice");
        // The same sub-page for both halves is handed on as it is.
        ASSERT_TRUE(ui::test::SelectByUser(dialog, O::IDC_LOWER, 1));
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, O::IDC_GO));
    });
    EXPECT_EQ(result, IDOK);
    // Comparing the whole list also proves that Go applied the choice once.
    EXPECT_EQ(page.applied, (std::vector<std::array<BYTE, 2>>{{1, 1}}));
}

TEST_F(OnePageConfigTest, AChoiceNotOfferedSelectsTheFirstItemAndCancelChangesNothing) {
    // 9 is not among the offered ids 0 to 3, so the upper list falls back to the item with data 0.
    // The lower 2 is offered and stays selected, which shows that the halves are resolved
    // separately.
    page.choice = {9, 2};
    const INT_PTR result = Run([&](O& dialog) {
        EXPECT_EQ(dialog.Control<CCustomComboBox>(O::IDC_UPPER).GetSelectedItemData(), 0);
        EXPECT_EQ(dialog.Control<CCustomComboBox>(O::IDC_LOWER).GetSelectedItemData(), 2);
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, O::IDC_CANCEL));
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(page.applied.empty());
}

} // namespace one_page_config_test
