// The statistics tab: which sub-pages its halves show as the Ethernet tests change, the choice
// applied, the data items each kind receives, and the show state handed on.

#include "src/panels/ethernet/EthernetStatTab.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"
#include "src/app/OnePageConfig.h"
#include "src/controls/CustomComboBox.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"
#include "tests/support/ScreenClick.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace ethernet_stat_tab_test {

using ethernet_stat::CEthernetSubPagePlaceholder;
using Pair = std::array<BYTE, 2>;

class EthernetStatTabTest : public ethernet_test_support::EthernetPageTest {
protected:
    void SetUp() override {
        EthernetPageTest::SetUp();
        ethernet_page::RegisterDatacomTabClass(
            CTabEthernetStat::IDD,
            [](CTabDatacom& owner, ethernet::EthernetHost& host, CUpdateDataStruct* data) {
                return std::make_unique<CTabEthernetStat>(owner, host, data);
            });
    }
    void TearDown() override {
        EthernetPageTest::TearDown();
        ethernet_page::RegisterDatacomTabClass(CTabEthernetStat::IDD, {});
    }
    CTabEthernetStat* Tab() { return dynamic_cast<CTabEthernetStat*>(page->Child(5)); }
    static CEthernetSubPagePlaceholder* Placeholder(CTabEthernetStat& tab, int id, int half) {
        return dynamic_cast<CEthernetSubPagePlaceholder*>(tab.SubPage(id, half));
    }
    static std::vector<DWORD> ItemsOf(CTabEthernetStat& tab, int id, int half) {
        CEthernetSubPagePlaceholder* sub = Placeholder(tab, id, half);
        return sub != nullptr ? sub->Items() : std::vector<DWORD>{};
    }
};

TEST_F(EthernetStatTabTest, TheFirstFillFollowsTheTestType) {
    struct Case {
        DWORD type;
        Pair pair;
        int upperDialog;
        int lowerDialog;
        int port;
    };
    const Case cases[] = {
        {61, {1, 2}, 359, 378, 1}, {62, {4, 5}, 359, 378, 2},  {63, {1, 2}, 359, 378, 1},
        {64, {7, 8}, 383, 384, 1}, {65, {9, 10}, 383, 384, 2}, {66, {7, 8}, 383, 384, 1},
    };
    for (const Case& c : cases) {
        SetTypes(0);
        MakePage();
        window.registered.clear();
        SetTypes(c.type);
        CTabEthernetStat* tab = Tab();
        ASSERT_NE(tab, nullptr) << c.type;
        EXPECT_EQ(tab->CurrentPair(), c.pair) << c.type;
        EXPECT_EQ(tab->OwningTest(), 0) << c.type;
        CEthernetSubPagePlaceholder* upper = Placeholder(*tab, c.pair[0], 1);
        CEthernetSubPagePlaceholder* lower = Placeholder(*tab, c.pair[1], 2);
        ASSERT_NE(upper, nullptr) << c.type;
        ASSERT_NE(lower, nullptr) << c.type;
        EXPECT_EQ(upper->TemplateId(), c.upperDialog) << c.type;
        EXPECT_EQ(lower->TemplateId(), c.lowerDialog) << c.type;
        EXPECT_EQ(upper->Port(), c.port) << c.type;
        EXPECT_EQ(upper->Half(), 1) << c.type;
        EXPECT_EQ(lower->Half(), 2) << c.type;
        // The empty panels the tab began with went, registered and unregistered.
        EXPECT_EQ(tab->SubPage(0, 1), nullptr) << c.type;
        EXPECT_EQ(std::count(window.registered.begin(), window.registered.end(), 389), 2) << c.type;
        EXPECT_TRUE(window.Holds(c.upperDialog)) << c.type;
        EXPECT_FALSE(window.Holds(389)) << c.type;
        page.reset();
        EXPECT_TRUE(window.children.empty()) << c.type;
    }
}

TEST_F(EthernetStatTabTest, SynchronisationAndChoiceEdgeCases) {
    // No owner at creation: no sub-page; an available id then fills the empty half directly.
    MakePage();
    CTabEthernetStat bare(*page, window, &uds);
    EXPECT_EQ(bare.OwningTest(), -1);
    EXPECT_EQ(bare.SubPage(0, 1), nullptr);
    EXPECT_EQ(bare.SubPage(0, 2), nullptr);
    SetTypes(61);
    bare.SyncWithPageTable();
    EXPECT_EQ(bare.CurrentPair(), (Pair{1, 2}));
    ASSERT_NE(Placeholder(bare, 1, 1), nullptr);

    CTabEthernetStat& tab = *Tab();
    // Ids 1 and 2 shown, now 4 to 6 available: both emptied, then filled with 4 and 5.
    SetTypes(62);
    EXPECT_EQ(tab.CurrentPair(), (Pair{4, 5}));
    EXPECT_EQ(tab.SubPage(1, 1), nullptr);
    // "Empty Panel" chosen below with id 4 above: a synchronisation shows 4 in both halves.
    tab.ApplyPageSelection(4, 0);
    ASSERT_NE(tab.SubPage(0, 2), nullptr);
    tab.SyncWithPageTable();
    EXPECT_EQ(tab.CurrentPair(), (Pair{4, 4}));
    ASSERT_NE(Placeholder(tab, 4, 1), nullptr);
    ASSERT_NE(Placeholder(tab, 4, 2), nullptr);
    EXPECT_NE(tab.SubPage(4, 1), tab.SubPage(4, 2));
    // The same pair again changes nothing.
    CzvtHalfPageBase* upper = tab.SubPage(4, 1);
    window.registered.clear();
    tab.ApplyPageSelection(4, 4);
    EXPECT_EQ(tab.SubPage(4, 1), upper);
    EXPECT_TRUE(window.registered.empty());
    // Ids outside 0 to 10 do nothing.
    tab.ApplyPageSelection(11, 200);
    EXPECT_EQ(tab.CurrentPair(), (Pair{4, 4}));
}

// The panel choice opened by the tab: Go with the choice unchanged recreates neither half; a
// changed half alone is made again.
TEST_F(EthernetStatTabTest, GoFromThePanelChoiceRemakesOnlyTheChangedHalves) {
    MakePage();
    SetTypes(62);
    CTabEthernetStat& tab = *Tab();
    ASSERT_EQ(tab.CurrentPair(), (Pair{4, 5}));
    struct Case {
        const char* what;
        int lowerItem; // chosen in the lower list; -1 none
        Pair pair;
        bool upperKept;
        bool lowerKept;
    };
    const Case cases[] = {
        {"unchanged", -1, {4, 5}, true, true},
        {"the lower half changed", 3, {4, 6}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CzvtHalfPageBase* upper = tab.SubPage(tab.CurrentPair()[0], 1);
        CzvtHalfPageBase* lower = tab.SubPage(tab.CurrentPair()[1], 2);
        window.registered.clear();
        bool opened = false;
        ui::test::OnNextModal([&](CDialog& dialog) {
            opened = dynamic_cast<CzvtOnePageConfig*>(&dialog) != nullptr;
            // The choice runs under the wait cursor, known to the tab as its open choice.
            EXPECT_EQ(ui::WaitCursorDepth(), 1);
            EXPECT_EQ(tab.OpenChoice(), &dialog);
            if (c.lowerItem >= 0) {
                ASSERT_TRUE(
                    ui::test::SelectByUser(dialog, CzvtOnePageConfig::IDC_LOWER, c.lowerItem));
            }
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtOnePageConfig::IDC_GO));
        });
        tab.OpenPageConfig(0, 0);
        EXPECT_TRUE(opened);
        EXPECT_EQ(ui::WaitCursorDepth(), 0);
        EXPECT_EQ(tab.OpenChoice(), nullptr);
        EXPECT_EQ(tab.CurrentPair(), c.pair);
        // A half made again registers its new sub-page (whose address may be the old one's).
        if (c.upperKept) {
            EXPECT_EQ(tab.SubPage(c.pair[0], 1), upper);
        }
        if (c.lowerKept) {
            EXPECT_EQ(tab.SubPage(c.pair[1], 2), lower);
        }
        EXPECT_EQ(window.registered.size(), (c.upperKept ? 0u : 1u) + (c.lowerKept ? 0u : 1u));
    }
}

TEST_F(EthernetStatTabTest, ItemsReachTheSubPagesOfTheirKindInBothHalves) {
    MakePage();
    SetTypes(63);
    CTabEthernetStat& tab = *Tab();
    struct Case {
        Pair pair;
        DWORD item;
        std::vector<DWORD> upper;
        std::vector<DWORD> lower;
    };
    const Case cases[] = {
        {{2, 2}, 123, {123}, {123}}, {{3, 2}, 123, {123}, {123}}, {{5, 6}, 124, {124}, {124}},
        {{1, 4}, 121, {121}, {}},    {{1, 4}, 122, {}, {122}},    {{1, 7}, 38, {38}, {38}},
        {{9, 8}, 38, {38}, {38}},    {{7, 9}, 129, {129}, {}},    {{7, 9}, 130, {}, {130}},
        {{8, 10}, 131, {131}, {}},   {{8, 10}, 132, {}, {132}},   {{2, 3}, 121, {}, {}},
        {{1, 2}, 46, {}, {}},
    };
    for (const Case& c : cases) {
        tab.ApplyPageSelection(0, 0);
        tab.ApplyPageSelection(c.pair[0], c.pair[1]);
        tab.OnTargetEvent(c.item, nullptr);
        EXPECT_EQ(ItemsOf(tab, c.pair[0], 1), c.upper) << c.item;
        EXPECT_EQ(ItemsOf(tab, c.pair[1], 2), c.lower) << c.item;
    }
}

TEST_F(EthernetStatTabTest, PagesMadeWhileHiddenShowWithTheTab) {
    MakePage();
    SetTypes(61);
    CTabEthernetStat& tab = *Tab();
    EXPECT_FALSE(tab.IsWindowVisible());
    tab.ApplyPageSelection(3, 1);
    EXPECT_FALSE(tab.SubPage(3, 1)->IsWindowVisible());
    ASSERT_TRUE(test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[4]));
    ASSERT_EQ(page->CurrentTab(), 5);
    EXPECT_TRUE(tab.IsWindowVisible());
    EXPECT_TRUE(tab.SubPage(3, 1)->IsWindowVisible());
    EXPECT_TRUE(tab.SubPage(1, 2)->IsWindowVisible());
    ui::test::SaveShot(page->Widget(), "datacom-statistics-tab");
    // "Panel Config." of a sub-page opens the single-panel choice on the tab's pair; Cancel
    // changes nothing.
    int opened = 0;
    ui::test::OnNextModal([&](CDialog& dialog) {
        auto& choice = dynamic_cast<CzvtOnePageConfig&>(dialog);
        ++opened;
        EXPECT_EQ(
            choice.Control<CCustomComboBox>(CzvtOnePageConfig::IDC_UPPER).GetSelectedItemData(), 3);
        EXPECT_TRUE(test_support::ClickOnScreen(choice, CzvtOnePageConfig::IDC_CANCEL));
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*Placeholder(tab, 1, 2),
                                            CEthernetSubPagePlaceholder::IDC_BUTTON));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(tab.CurrentPair(), (std::array<BYTE, 2>{3, 1}));
    // The empty panel's button opens it too; Go hands the pair back.
    tab.ApplyPageSelection(0, 1);
    ui::test::OnNextModal([&](CDialog& dialog) {
        ++opened;
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtOnePageConfig::IDC_GO));
    });
    ASSERT_TRUE(test_support::ClickOnScreen(*tab.SubPage(0, 1), CzvtHalfEmptyPage::IDC_BUTTON));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(tab.CurrentPair(), (std::array<BYTE, 2>{0, 1}));
    EXPECT_TRUE(window.messages.empty());
    // The separator reaches 3 units past the tab's 512, the tab's window clips it.
    const QWidget* bar = tab.GetDlgItem(CTabEthernetStat::IDC_PICTURE)->Widget();
    EXPECT_NEAR(bar->width() * 512.0 / tab.Widget()->width(), 515.0, 1.0);
    panel_test_support::ExpectTidyDialog(tab, "statistics tab");
}

} // namespace ethernet_stat_tab_test
