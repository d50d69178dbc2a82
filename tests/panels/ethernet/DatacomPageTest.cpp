// The datacom page: children by the Ethernet tests of the test case, the page table, the strip,
// tab switching by clicks at the tabs' screen positions, and item delivery.

#include "src/panels/ethernet/LinkPerformDlg.h"
#include "src/panels/ethernet/LinkSlaveDlg.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/ethernet/EthernetTestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace datacom_page_test {

using ethernet_test_support::EthernetPageTest;

class DatacomPageTest : public EthernetPageTest {
protected:
    std::array<int, 11> Available() const {
        std::array<int, 11> flags{};
        for (std::size_t i = 0; i < flags.size(); ++i) {
            flags[i] = page->PageTable()[i][0];
        }
        return flags;
    }
    std::vector<int> Existing() const {
        std::vector<int> ids;
        for (int tab = 1; tab <= 5; ++tab) {
            if (page->Child(tab) != nullptr) {
                ids.push_back(page->Child(tab)->TemplateId());
            }
        }
        return ids;
    }
    bool Click(int tab) {
        return test_support::ClickOnScreen(*page, CTabDatacom::IDC_CLICK_AREAS[tab - 1]);
    }
};

TEST_F(DatacomPageTest, ChildrenFollowTheEthernetTestsOfTheTestCase) {
    struct Step {
        DWORD test1;
        std::vector<int> children;
        int currentTab;
        std::array<int, 11> available;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::array<int, 11> none = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::array<int, 11> link = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    const std::array<int, 11> bert = {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0};
    const std::vector<int> all = {172, 241, 267, 355, 357};
    const Case cases[] = {
        {"no Ethernet test", {{0, {}, 1, none}}},
        {"a link test", {{61, all, 1, link}}},
        {"a gigabit BERT test alone", {{64, {357}, 5, bert}}},
        {"a link test removed", {{61, all, 1, link}, {0, {}, 1, none}}},
        {"a BERT test removed from tab 5", {{64, {357}, 5, bert}, {0, {}, 1, none}}},
        {"a link test turned into a BERT test", {{61, all, 1, link}, {64, all, 1, bert}}},
    };
    for (const Case& c : cases) {
        SetTypes(0);
        MakePage();
        for (const Step& step : c.steps) {
            SetTypes(step.test1);
            EXPECT_EQ(Existing(), step.children) << c.what << " " << step.test1;
            EXPECT_EQ(page->CurrentTab(), step.currentTab) << c.what << " " << step.test1;
            EXPECT_EQ(Available(), step.available) << c.what << " " << step.test1;
            EXPECT_EQ(page->StripBitmap(), 368 + step.currentTab) << c.what;
            if (auto* current = page->Child(step.currentTab)) {
                EXPECT_TRUE(current->IsWindowVisible()) << c.what;
            }
        }
        page.reset();
        EXPECT_TRUE(window.children.empty()) << c.what;
        window.registered.clear();
    }
}

// The page's own windows beside its tabs' children that show a text.
std::vector<std::string> ShownTexts(CDialog& page) {
    std::vector<std::string> texts;
    for (QLabel* label : page.Widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts.push_back(label->text().toStdString());
        }
    }
    return texts;
}

TEST_F(DatacomPageTest, APageWithoutAnEthernetTestLeavesEveryTabEmpty) {
    SetTypes(0);
    MakePage();
    const std::vector<std::string> texts = ShownTexts(*page);
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("No Ethernet test"), std::string::npos) << text;
    }
    EXPECT_EQ(page->Child(page->CurrentTab()), nullptr);
    // The tabs still switch, and each stays as empty.
    EXPECT_TRUE(Click(5));
    EXPECT_EQ(page->CurrentTab(), 5);
    EXPECT_EQ(page->Child(5), nullptr);
    EXPECT_EQ(ShownTexts(*page), texts);
    EXPECT_TRUE(window.messages.empty());
    // A link test brings the panel.
    SetTypes(61);
    ASSERT_NE(page->Child(page->CurrentTab()), nullptr);
    EXPECT_TRUE(page->Child(page->CurrentTab())->IsWindowVisible());
    page.reset();
}

TEST_F(DatacomPageTest, ChildrenAreRegisteredInOrderAndClosedWithTheirPort) {
    MakePage();
    SetTypes(61);
    // The panel registers its setup dialogs as it is made, before the page registers it.
    EXPECT_EQ(window.registered,
              (std::vector<int>{238, 240, 239, 242, 258, 172, 241, 267, 355, 357}));
    EXPECT_NE(dynamic_cast<CEthernetLinkPerformDlg*>(page->Child(1)), nullptr);
    EXPECT_NE(dynamic_cast<CEthernetLinkSlaveDlg*>(page->Child(2)), nullptr);
    SetTypes(0);
    EXPECT_TRUE(window.children.empty());
    EXPECT_EQ(page->PortOwner(0), -1);
}

TEST_F(DatacomPageTest, TabsSwitchOnClicksUnderTheirRules) {
    struct Case {
        const char* what;
        BYTE interfaceMode;
        int pageSwitching;
        int tab;
        int expected;
    };
    const Case cases[] = {
        {"Slave with dual test sets", 0, 1, 2, 2},
        {"Slave in single-port loopback", 1, 1, 2, 1},
        {"Slave with dual ports", 2, 1, 2, 1},
        {"Tools", 0, 1, 3, 3},
        {"Traffic Gen.", 0, 1, 4, 4},
        {"Analysis", 0, 1, 5, 5},
        {"Analysis while a pop-up holds the pages", 0, 0, 5, 1},
    };
    for (const Case& c : cases) {
        MakePage();
        SetInterface(c.interfaceMode);
        SetTypes(61);
        window.pageSwitching = c.pageSwitching;
        EXPECT_TRUE(Click(c.tab)) << c.what;
        EXPECT_EQ(page->CurrentTab(), c.expected) << c.what;
        EXPECT_EQ(page->StripBitmap(), 368 + c.expected) << c.what;
        for (int tab = 1; tab <= 5; ++tab) {
            EXPECT_EQ(page->Child(tab)->IsWindowVisible() != FALSE, tab == c.expected)
                << c.what << " tab " << tab;
        }
        window.pageSwitching = 1;
        page.reset();
    }
}

// A test case whose tests own no Ethernet port differs from the working copy, which takes only
// the Ethernet tests' records: each item 38 rebuilds, and the rebuild brings the first tab.
TEST_F(DatacomPageTest, WithoutAnEthernetTestEachItem38BringsTheFirstTab) {
    // A DS1 test (type 1) owns no Ethernet port; its running test brings item 38 again and again.
    MakePage();
    SetInterface(0);
    SetTypes(1);
    for (int tab : {5, 3, 2, 4}) {
        EXPECT_TRUE(Click(tab));
        EXPECT_EQ(page->CurrentTab(), tab);
        SetTypes(1, 0, 3);
        Deliver(38);
        EXPECT_EQ(page->CurrentTab(), 1) << "after item 38";
        EXPECT_EQ(page->StripBitmap(), 369);
    }
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(DatacomPageTest, ARefusedTabClickIsIgnoredSilently) {
    struct Case {
        const char* what;
        DWORD test1;
        BYTE interfaceMode;
        int pageSwitching;
        int tab;
        int expected;
    };
    const Case cases[] = {
        {"Slave in single-port loopback", 61, 1, 1, 2, 1},
        {"Slave with dual ports", 61, 2, 1, 2, 1},
        {"Slave without an Ethernet test", 0, 1, 1, 2, 1},
        {"Performance with a BERT test alone", 64, 0, 1, 1, 5},
        {"Slave while a pop-up holds the pages", 61, 1, 0, 2, 1},
        {"Performance already shown", 61, 0, 1, 1, 1},
        {"Slave with dual test sets", 61, 0, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SetTypes(0);
        MakePage();
        SetInterface(c.interfaceMode);
        SetTypes(c.test1);
        window.messages.clear();
        window.pageSwitching = c.pageSwitching;
        EXPECT_TRUE(Click(c.tab)) << c.what;
        EXPECT_EQ(page->CurrentTab(), c.expected) << c.what;
        EXPECT_TRUE(window.messages.empty()) << c.what;
        window.pageSwitching = 1;
        page.reset();
    }
}

TEST_F(DatacomPageTest, ItemsReachEveryChildAndOnlyATypeChangeRebuilds) {
    MakePage();
    SetTypes(61);
    std::vector<CWnd*> before;
    for (int tab = 1; tab <= 5; ++tab) {
        before.push_back(page->Child(tab));
    }
    Deliver(50);
    Deliver(38);
    for (int tab = 3; tab <= 5; ++tab) {
        auto* placeholder = dynamic_cast<ethernet_page::CDatacomPlaceholderTab*>(page->Child(tab));
        ASSERT_NE(placeholder, nullptr) << tab;
        EXPECT_EQ(placeholder->Items(), (std::vector<DWORD>{38, 50, 38})) << tab;
    }
    for (int tab = 1; tab <= 5; ++tab) {
        EXPECT_EQ(page->Child(tab), before[static_cast<std::size_t>(tab - 1)]) << tab;
    }
}

TEST_F(DatacomPageTest, EnterAndEscapeLeaveThePage) {
    MakePage();
    SetTypes(61);
    page->SendCommand(IDOK, 0);
    page->SendCommand(IDCANCEL, 0);
    ui::test::PumpEvents();
    EXPECT_TRUE(page->IsWindowVisible());
}

TEST_F(DatacomPageTest, ThePageAndItsPanelsAreTidyInBothLanguages) {
    for (int language : {0, 1}) {
        g_nLanguage = language;
        MakePage();
        SetTypes(61);
        const std::string what = language == 0 ? "English" : "French";
        panel_test_support::ExpectTidyDialog(*page, "page " + what);
        for (int tab = 1; tab <= 2; ++tab) {
            EXPECT_TRUE(Click(tab)) << what;
            auto* child = page->Child(tab);
            ASSERT_NE(child, nullptr);
            panel_test_support::ExpectTidyDialog(*child, "tab " + std::to_string(tab) + what);
            ui::test::SaveShot(page->Widget(), "datacom-tab" + std::to_string(tab) + "-" + what);
        }
        page.reset();
    }
}

} // namespace datacom_page_test
