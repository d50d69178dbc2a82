#include "src/app/TelecomLayoutState.h"

#include "src/app/TelecomUserLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace telecom_layout_state_test {

using telecom::PanelPair;

// A telecom page without windows: availability follows the test types, every panel of a type
// available unless listed as withheld.
struct Page {
    Page() : state(Hooks()) {}
    telecom::LayoutState::Hooks Hooks() {
        telecom::LayoutState::Hooks h;
        h.rebuildPage = [this](int page) { rebuilt.push_back(page); };
        h.refreshSubPages = [this] { ++refreshes; };
        h.showTitle = [this](int page, const std::string& title) { shown[page - 1] = title; };
        h.readTestCase = [this] { return testCase; };
        h.ethernetPortOwned = [this] { return ethernet; };
        h.sdhNaming = [this] { return sdh; };
        h.applyTestType = [this](int test, TestTypeCode type, bool on) {
            for (int id = 1; id < telecom::kPanelTableSize; ++id) {
                const bool mine = on && withheld.count(id) == 0;
                if (mine || state.table[static_cast<std::size_t>(id)].owner == type) {
                    state.table[static_cast<std::size_t>(id)].available = mine ? 1 : 0;
                    state.table[static_cast<std::size_t>(id)].owner = mine ? type : 0;
                }
            }
            if (state.automatic == 1) {
                const int layout = telecom::LayoutOfType(type, {});
                if (layout >= 0) {
                    const auto& pairs = telecom::DefaultLayouts()[static_cast<std::size_t>(layout)];
                    state.ApplyDefaultLayout(
                        layout, on, telecom::PanelForTest(pairs.pairs[0].upper, test), test);
                }
            }
        };
        return h;
    }
    void SetTypes(TestTypeCode t1, TestTypeCode t2) {
        testCase = {t1, t2};
        state.UpdateTestFromTestCase(testCase, 0);
        state.UpdateTestFromTestCase(testCase, 1);
    }

    telecom::TestCaseTypes testCase;
    bool ethernet = false;
    bool sdh = false;
    std::set<int> withheld;
    std::vector<int> rebuilt;
    int refreshes = 0;
    std::array<std::string, 6> shown;
    telecom::LayoutState state;
};

TEST(TelecomLayoutState, TestTypesFillTheirPages) {
    Page page;
    page.SetTypes(70, 0);
    EXPECT_EQ(page.state.pairs[0], (PanelPair{17, 18}));
    EXPECT_EQ(page.state.pairs[5], (PanelPair{56, 64}));
    EXPECT_EQ(page.shown[0], "E1 TX/RX");
    EXPECT_EQ(page.state.automatic, 1);

    // Test 2 of type 70: its first three pages on pages 4 to 6, with its own PM and frequency.
    Page second;
    second.SetTypes(1, 0);
    second.SetTypes(1, 70);
    EXPECT_EQ(second.state.pairs[3], (PanelPair{17, 18}));
    EXPECT_EQ(second.state.pairs[4], (PanelPair{21, 22}));
    EXPECT_EQ(second.state.pairs[5], (PanelPair{35, 36}));
    EXPECT_EQ(second.state.titles[5], "E0 Signal.");
    // Test 1 applied again while page 4 is Test 2's: pages 1 to 3 only.
    second.state.ApplyDefaultLayout(telecom::LayoutOfType(1, {}), true, 15, 0);
    EXPECT_EQ(second.state.pairs[0], (PanelPair{15, 16}));
    EXPECT_EQ(second.state.pairs[3], (PanelPair{17, 18}));
}

TEST(TelecomLayoutState, TitlesFollowNamingAndAvailability) {
    Page sdh;
    sdh.sdh = true;
    sdh.SetTypes(50, 0);
    EXPECT_EQ(sdh.state.titles[0], "1.5M Power");
    EXPECT_EQ(sdh.state.titles[1], "Pulse Mask");

    Page noSdt;
    noSdt.withheld = {66};
    noSdt.SetTypes(71, 0);
    EXPECT_EQ(noSdt.state.pairs[1], (PanelPair{56, 0}));
    EXPECT_EQ(noSdt.state.titles[1], "PM");
}

TEST(TelecomLayoutState, RemovingTests) {
    // The other test is an Ethernet test: all six pages cleared and numbered.
    Page withEthernet;
    withEthernet.SetTypes(70, 61);
    withEthernet.ethernet = true;
    withEthernet.SetTypes(0, 61);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(withEthernet.state.pairs[static_cast<std::size_t>(p)], (PanelPair{0, 0}));
        EXPECT_EQ(withEthernet.state.titles[static_cast<std::size_t>(p)],
                  "Page " + std::to_string(p + 1));
    }
    EXPECT_EQ(withEthernet.state.automatic, 1);

    // The last telecom test goes: cleared pairs, six blank titles, automatic.
    Page last;
    last.SetTypes(70, 0);
    last.SetTypes(0, 0);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(last.state.pairs[static_cast<std::size_t>(p)], (PanelPair{0, 0}));
        EXPECT_EQ(last.state.titles[static_cast<std::size_t>(p)], "      ");
    }
    EXPECT_EQ(last.state.automatic, 1);

    // With a user layout the sub-pages refresh themselves instead.
    Page user;
    user.SetTypes(70, 0);
    auto titles = user.state.titles;
    titles[0] = "Mine";
    user.state.ApplyPageLayout(user.state.table, user.state.pairs, titles);
    ASSERT_EQ(user.state.automatic, 0);
    user.SetTypes(1, 0);
    EXPECT_EQ(user.refreshes, 2);
    EXPECT_EQ(user.state.titles[0], "Mine");

    // A user layout, an Ethernet test on the other side, and the telecom test removed: the
    // sub-pages refresh with their "Page n" titles, and the next telecom test takes its default
    // layout.
    Page userWithEthernet;
    userWithEthernet.SetTypes(70, 61);
    userWithEthernet.ethernet = true;
    auto mine = userWithEthernet.state.titles;
    mine[0] = "Mine";
    userWithEthernet.state.ApplyPageLayout(userWithEthernet.state.table,
                                           userWithEthernet.state.pairs, mine);
    ASSERT_EQ(userWithEthernet.state.automatic, 0);
    const int refreshes = userWithEthernet.refreshes;
    userWithEthernet.SetTypes(0, 61);
    EXPECT_GT(userWithEthernet.refreshes, refreshes);
    EXPECT_EQ(userWithEthernet.state.automatic, 1);
    EXPECT_NE(userWithEthernet.state.titles[1], "      ") << "the titles are not blanked";
    Page fresh;
    fresh.SetTypes(70, 0);
    userWithEthernet.SetTypes(70, 61);
    EXPECT_EQ(userWithEthernet.state.pairs, fresh.state.pairs);

    // Ethernet types never change the page.
    Page ethernetTypes;
    ethernetTypes.SetTypes(70, 0);
    const auto pairs = ethernetTypes.state.pairs;
    for (int type = 61; type <= 66; ++type)
        ethernetTypes.SetTypes(type, 0);
    EXPECT_EQ(ethernetTypes.state.pairs, pairs);
}

TEST(TelecomLayoutState, LayoutsFromOutside) {
    Page page;
    page.SetTypes(70, 0);
    telecom::PanelTable table;
    telecom::PagePairs pairs;
    telecom::PageTitles titles;
    table = page.state.table;
    pairs = page.state.pairs;
    titles = page.state.titles;

    page.state.ApplyPageLayout(table, pairs, titles);
    EXPECT_EQ(page.state.automatic, 1);

    titles[2] = "A&B";
    page.state.ApplyPageLayout(table, pairs, titles);
    EXPECT_EQ(page.state.automatic, 0);
    EXPECT_EQ(page.state.titles[2], "A&&B");
    EXPECT_EQ(page.shown[2], "A&&B");
    // What the page gives back applies without a change.
    page.state.ApplyPageLayout(page.state.table, page.state.pairs, page.state.titles);
    EXPECT_EQ(page.state.automatic, 1);
    EXPECT_EQ(page.state.titles[2], "A&&B");

    // An id of 71 leaves that page's pair.
    auto bad = page.state.pairs;
    bad[1] = {71, 3};
    page.state.ApplyPageLayout(page.state.table, bad, page.state.titles);
    EXPECT_EQ(page.state.pairs[1], (PanelPair{21, 22}));

    // Without any test nothing is taken and the layout is automatic.
    Page empty;
    auto emptyTitles = empty.state.titles;
    emptyTitles[0] = "X";
    empty.state.ApplyPageLayout(empty.state.table, empty.state.pairs, emptyTitles);
    EXPECT_EQ(empty.state.titles[0], "      ");
    EXPECT_EQ(empty.state.automatic, 1);
}

} // namespace telecom_layout_state_test
