#include "src/app/TelecomPageOne.h"

#include "src/app/HalfPageFactory.h"

#include "platform/ui/Font.h"
#include "platform/ui/TestSeam.h"
#include "tests/support/FakeTelecomPage.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace telecom_page_one_test {

constexpr ui::DialogTemplate kTelecomTemplate{9004, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

// The telecom page and the main window's child list as a sub-page sees them.
class FakeTelecomPage : public test_support::FakeTelecomPage {
public:
    explicit FakeTelecomPage(bool show = false)
        : test_support::FakeTelecomPage(kTelecomTemplate, show) {
        table[0].available = 1;
        table[46].lowerAllowed = 0;
    }
    void MakeAvailable(std::initializer_list<int> ids) {
        for (int id : ids)
            table[static_cast<std::size_t>(id)].available = 1;
    }
    std::vector<int> ChildDialogIds() const {
        std::vector<int> ids;
        for (const auto& c : children)
            ids.push_back(c.first);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

class TelecomSubPage : public ::testing::Test {
protected:
    void SetUp() override { ui::test::EnsureApp(); }
    int PlaceholderId(CzvtHalfPageBase* panel) {
        auto* p = dynamic_cast<CzvtPlaceholderHalfPage*>(panel);
        return p ? p->PanelId() : (dynamic_cast<CzvtHalfEmptyPage*>(panel) ? 0 : -1);
    }
};

TEST_F(TelecomSubPage, StartsWithTwoEmptyPanelsInTheChildList) {
    FakeTelecomPage telecomPage;
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 3, nullptr);
    EXPECT_EQ(PlaceholderId(page.UpperPanel()), 0);
    EXPECT_EQ(PlaceholderId(page.LowerPanel()), 0);
    EXPECT_EQ(page.LowerPanel()->Half(), 2);
    EXPECT_EQ(telecomPage.ChildDialogIds(), (std::vector<int>{389, 389}));
    // An id without a class leaves the half as it was.
    CzvtHalfPageBase* before = page.UpperPanel();
    page.CreateHalfPage(25, 1);
    EXPECT_EQ(page.UpperPanel(), before);
}

TEST_F(TelecomSubPage, KeepsABoldTahomaPageFontForItsPanels) {
    FakeTelecomPage telecomPage;
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, nullptr);
    const QFont* font = page.GetPageFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(*font, ui::MakeFont("Tahoma", -11, true));
    EXPECT_TRUE(font->bold());
    // The panels reach it through their host.
    EXPECT_EQ(static_cast<HalfPageHost&>(page).GetPageFont(), font);
}

TEST_F(TelecomSubPage, PairsPulseMaskAndBack) {
    FakeTelecomPage telecomPage;
    telecomPage.MakeAvailable({7, 8, 15, 16, 46});
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 2, nullptr);
    const std::uint32_t upperBit = 1u << 2;
    const std::uint32_t lowerBit = 1u << 3;

    telecomPage.pairs[1] = {15, 16};
    page.ApplyPair();
    EXPECT_EQ(PlaceholderId(page.UpperPanel()), 15);
    EXPECT_EQ(PlaceholderId(page.LowerPanel()), 16);
    EXPECT_EQ(telecomPage.table[15].placement, upperBit);
    EXPECT_EQ(telecomPage.table[16].placement, lowerBit);
    EXPECT_EQ(telecomPage.ChildDialogIds(), (std::vector<int>{123, 125}));

    telecomPage.pairs[1] = {46, 46};
    page.ApplyPair();
    EXPECT_EQ(PlaceholderId(page.UpperPanel()), 46);
    EXPECT_EQ(page.LowerPanel(), nullptr);
    EXPECT_EQ(telecomPage.table[15].placement, 0u);
    EXPECT_EQ(telecomPage.table[16].placement, 0u);
    EXPECT_EQ(telecomPage.table[46].placement, upperBit | lowerBit);
    EXPECT_EQ(telecomPage.pairs[1], (telecom::PanelPair{46, 46}));
    EXPECT_EQ(telecomPage.ChildDialogIds(), (std::vector<int>{285}));

    // Disabling the halves reaches the pulse mask only.
    page.EnableHalves(FALSE);
    EXPECT_FALSE(page.UpperPanel()->IsWindowEnabled());
    page.EnableHalves(TRUE);

    telecomPage.pairs[1] = {7, 8};
    page.ApplyPair();
    EXPECT_EQ(PlaceholderId(page.UpperPanel()), 7);
    EXPECT_EQ(PlaceholderId(page.LowerPanel()), 8);
    EXPECT_EQ(telecomPage.table[46].placement, 0u);
    EXPECT_EQ(telecomPage.pairs[1], (telecom::PanelPair{7, 8}));
    EXPECT_EQ(telecomPage.ChildDialogIds(), (std::vector<int>{128, 132}));

    // A panel that is no longer available gives way to the empty panel.
    telecomPage.table[8].available = 0;
    page.ApplyPair();
    EXPECT_EQ(PlaceholderId(page.LowerPanel()), 0);
    EXPECT_EQ(telecomPage.pairs[1], (telecom::PanelPair{7, 0}));
}

TEST_F(TelecomSubPage, ItemsReachTheUpperPanelFirst) {
    FakeTelecomPage telecomPage;
    telecomPage.MakeAvailable({7, 8});
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, nullptr);
    telecomPage.pairs[0] = {7, 8};
    page.ApplyPair();
    page.ForwardEventToHalves(3, nullptr);
    page.ForwardEventToHalves(4, nullptr);
    auto* upper = dynamic_cast<CzvtPlaceholderHalfPage*>(page.UpperPanel());
    auto* lower = dynamic_cast<CzvtPlaceholderHalfPage*>(page.LowerPanel());
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->Events(), (std::vector<DWORD>{3, 4}));
    EXPECT_EQ(lower->Events(), (std::vector<DWORD>{3, 4}));
    page.OpenPageConfig(9, 2);
    EXPECT_EQ(telecomPage.configHalves, (std::vector<BYTE>{2}));
}

TEST_F(TelecomSubPage, RefreshFillsAnEmptiedHalfWithTheFirstFreePanel) {
    FakeTelecomPage telecomPage;
    telecomPage.MakeAvailable({7, 8, 15, 16});
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 4, nullptr);
    telecomPage.pairs[3] = {7, 8};
    telecomPage.titles[3] = "DS3 TX/RX";
    page.ApplyPair();
    // Panel 15 shows on another page.
    telecomPage.table[15].placement = 1u;
    telecomPage.table[8].available = 0;
    page.RefreshHalves();
    EXPECT_EQ(PlaceholderId(page.UpperPanel()), 7);
    EXPECT_EQ(PlaceholderId(page.LowerPanel()), 16);
    EXPECT_EQ(telecomPage.pairs[3], (telecom::PanelPair{7, 16}));
    EXPECT_EQ(telecomPage.titles[3], "Page 4");
    EXPECT_EQ(telecomPage.layoutsApplied, 1);

    // Nothing left to show: empty halves and an empty title.
    for (int id : {7, 15, 16})
        telecomPage.table[static_cast<std::size_t>(id)].available = 0;
    page.RefreshHalves();
    EXPECT_EQ(telecomPage.pairs[3], (telecom::PanelPair{0, 0}));
    EXPECT_EQ(telecomPage.titles[3], "");
}

// A control of the upper half that has the focus keeps it while the halves are rebuilt around it.
TEST_F(TelecomSubPage, TheUpperHalfKeepsTheFocusAcrossARebuild) {
    FakeTelecomPage telecomPage(true);
    telecomPage.MakeAvailable({7, 8, 16});
    CTelecomPageOneDlg page(&telecomPage, telecomPage, 1, nullptr);
    page.ShowWindow(SW_SHOW);
    telecomPage.pairs[0] = {7, 8};
    page.ApplyPair();
    CzvtHalfPageBase* upper = page.UpperPanel();
    // An edit control of the upper panel, with the focus as a click would give it.
    auto* edit = new QLineEdit(upper->Widget());
    edit->show();
    edit->window()->activateWindow();
    QApplication::setActiveWindow(edit->window());
    edit->setFocus(Qt::MouseFocusReason);
    ui::test::PumpEvents();
    ASSERT_TRUE(edit->hasFocus());

    // A pair change that keeps the upper panel and empties the lower half: the empty panel
    // takes the focus when it shows, and the sub-page gives it back.
    telecomPage.pairs[0] = {7, 0};
    page.ApplyPair();
    ASSERT_EQ(page.UpperPanel(), upper);
    ASSERT_EQ(PlaceholderId(page.LowerPanel()), 0);
    EXPECT_TRUE(edit->hasFocus());

    // A refresh that fills the empty lower half with the first free panel.
    page.RefreshHalves();
    ASSERT_EQ(page.UpperPanel(), upper);
    EXPECT_EQ(PlaceholderId(page.LowerPanel()), 8);
    EXPECT_TRUE(edit->hasFocus());
}

} // namespace telecom_page_one_test
