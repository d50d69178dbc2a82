#pragma once
// The telecom page's layout state: panel table, the six pairs and titles, and whether the layout
// follows the test case (automatic) or was set from outside. The page's windows are reached
// through hooks, so the rules run the same with or without them.

#include "src/app/TelecomPageOne.h"

#include <array>
#include <functional>

namespace telecom {

struct TestCaseTypes {
    TestTypeCode test1 = 0;
    TestTypeCode test2 = 0;
    TestTypeCode Of(int test) const { return test == 1 ? test2 : test1; }
};

// The layout state block the panel layout dialog copies and hands back: word 0 is `automatic`,
// words 1 to 6 one per page (the page's own, kept as they are).
using LayoutStateBlock = std::array<int, 1 + kPageCount>;

class LayoutState {
public:
    struct Hooks {
        std::function<void(int page)> rebuildPage; // the sub-page's ApplyPair (page 1 to 6)
        std::function<void()> refreshSubPages;     // every sub-page's RefreshHalves
        std::function<void(int page, const std::string& title)> showTitle; // the tab label
        std::function<TestCaseTypes()> readTestCase;                       // TEST_CASE_CONFIG
        std::function<bool()> ethernetPortOwned; // an Ethernet port resource has an owner
        std::function<void(int test, TestTypeCode type, bool on)> applyTestType;
        std::function<void()> closeConfigDialog;
        std::function<bool()> sdhNaming;
    };

    explicit LayoutState(Hooks hooks);

    // Installs a layout from outside; titles are escaped for the tab labels. The layout stays
    // automatic only when nothing changed.
    void ApplyPageLayout(const PanelTable& table, const PagePairs& pairs, const PageTitles& titles);
    // Fills (on) or clears (off) the pages of a test with a default layout.
    void ApplyDefaultLayout(int layout, bool on, BYTE firstUpperId, int test);
    void UpdateTestFromTestCase(const TestCaseTypes& testCase, int test);

    LayoutStateBlock StateBlock() const;
    void SetStateBlock(const LayoutStateBlock& block);

    PanelTable table{};
    PagePairs pairs{};
    PageTitles titles;
    int automatic = 1;
    std::array<int, kPageCount> pageWords{};
    TestCaseTypes stored;

private:
    void SetPage(int page, const std::string& title, PanelPair pair);
    Hooks m_hooks;
};

} // namespace telecom
