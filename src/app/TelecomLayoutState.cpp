// Layout state of the telecom page.

#include "src/app/TelecomLayoutState.h"

#include "src/app/TelecomUserLayout.h"
#include "src/text/TextTable.h"

namespace telecom {

// Any hook may be left empty; each call below tests its hook first. Panel id 0 stands for an empty
// half and is marked available from the start. The six-space titles are the blank state that
// UpdateTestFromTestCase restores.
LayoutState::LayoutState(Hooks hooks) : m_hooks(std::move(hooks)) {
    table[0].available = 1;
    for (std::string& title : titles) {
        title = "      ";
    }
}

LayoutStateBlock LayoutState::StateBlock() const {
    LayoutStateBlock block{};
    block[0] = automatic;
    for (std::size_t page = 0; page < pageWords.size(); ++page) {
        block[page + 1] = pageWords[page];
    }
    return block;
}

// Stores the words only: pairs, titles and table stay as they are and no hook is called.
void LayoutState::SetStateBlock(const LayoutStateBlock& block) {
    automatic = block[0];
    for (std::size_t page = 0; page < pageWords.size(); ++page) {
        pageWords[page] = block[page + 1];
    }
}

// `page` counts from 1 and must lie in 1 to 6, as nothing here checks it. The pair is stored
// before rebuildPage runs, so a hook that reads `pairs` sees the new one. The rebuild happens even
// when the pair is unchanged.
void LayoutState::SetPage(int page, const std::string& title, PanelPair pair) {
    const std::size_t p = static_cast<std::size_t>(page - 1);
    titles[p] = title;
    if (m_hooks.showTitle) {
        m_hooks.showTitle(page, title);
    }
    pairs[p] = pair;
    if (m_hooks.rebuildPage) {
        m_hooks.rebuildPage(page);
    }
}

void LayoutState::ApplyPageLayout(const PanelTable& newTable, const PagePairs& newPairs,
                                  const PageTitles& newTitles) {
    bool changed = false;
    const TestCaseTypes testCase = m_hooks.readTestCase ? m_hooks.readTestCase() : TestCaseTypes{};
    // With no test in the test case, or no hook to read it, nothing is installed and the layout
    // ends up automatic.
    if (testCase.test1 != 0 || testCase.test2 != 0) {
        table = newTable;
        for (int page = 1; page <= kPageCount; ++page) {
            const std::size_t p = static_cast<std::size_t>(page - 1);
            // Stored titles are already escaped here, so the new one must be escaped before the
            // comparison or an equal title could count as a change.
            const std::string title = EscapeTitle(newTitles[p]);
            if (title != titles[p]) {
                changed = true;
            }
            titles[p] = title;
            if (m_hooks.showTitle) {
                m_hooks.showTitle(page, title);
            }
            if (!(newPairs[p] == pairs[p])) {
                changed = true;
                // Ids index the panel table, so a pair with an id beyond it is not stored; it
                // still counts as a change and the page keeps its old pair.
                if (newPairs[p].upper < kPanelTableSize && newPairs[p].lower < kPanelTableSize) {
                    pairs[p] = newPairs[p];
                    if (m_hooks.rebuildPage) {
                        m_hooks.rebuildPage(page);
                    }
                }
            }
        }
    }
    automatic = changed ? 0 : 1;
}

void LayoutState::ApplyDefaultLayout(int layout, bool on, BYTE firstUpperId, int test) {
    const TestCaseTypes testCase = m_hooks.readTestCase ? m_hooks.readTestCase() : TestCaseTypes{};
    if (!on) {
        const bool ethernet = m_hooks.ethernetPortOwned && m_hooks.ethernetPortOwned();
        if ((testCase.test1 != 0 || testCase.test2 != 0) && !ethernet) {
            // The other test keeps its three pages. The caller's first upper id tells which half
            // to clear: a match with page 1 means pages 1 to 3, otherwise 4 to 6.
            const int first = firstUpperId == pairs[0].upper ? 1 : 4;
            for (int page = first; page < first + 3; ++page) {
                SetPage(page, "", {});
            }
        } else {
            for (int page = 1; page <= kPageCount; ++page) {
                SetPage(page, "Page " + std::to_string(page), {});
            }
        }
        return;
    }
    const auto layouts = DefaultLayouts();
    // Also stops the -1 that LayoutOfType returns for a type without a layout.
    if (layout < 0 || static_cast<std::size_t>(layout) >= layouts.size()) {
        return;
    }
    int first = 1;
    int last = kPageCount;
    // Test index 1 gets pages 4 to 6. Index 0 gets all six, or only 1 to 3 when a second test is
    // configured and page 4 already shows a panel.
    if (test == 1) {
        first = 4;
    } else if (testCase.test2 != 0 && pairs[3].upper != 0) {
        last = 3;
    }
    const bool sdh = m_hooks.sdhNaming && m_hooks.sdhNaming();
    const TextTable& titleTable = PageTitleTable(static_cast<std::size_t>(layout), sdh);
    const DefaultLayout& chosen = layouts[static_cast<std::size_t>(layout)];
    // `j` restarts at 0 whatever the first page is, so for test index 1 page 4 takes the layout's
    // first pair and page 6 its third.
    for (int page = first, j = 0; page <= last; ++page, ++j) {
        const AppliedPage applied = ApplyLayoutPage(
            chosen.pairs[static_cast<std::size_t>(j)], titleTable.Text(static_cast<std::size_t>(j)),
            test, [this](BYTE id) { return id < kPanelTableSize && table[id].available != 0; });
        SetPage(page, applied.title, applied.pair);
    }
}

void LayoutState::UpdateTestFromTestCase(const TestCaseTypes& testCase, int test) {
    const TestTypeCode now = testCase.Of(test);
    const TestTypeCode old = stored.Of(test);
    // Codes 61 to 66 return before `stored` is touched, so the previous code stays recorded for
    // that test.
    if (now == old || (now >= 61 && now <= 66)) {
        return;
    }
    if (m_hooks.closeConfigDialog) {
        m_hooks.closeConfigDialog();
    }
    // Reads `automatic` at each call, so a change made by the applyTestType hook is honoured.
    auto refresh = [this] {
        if (automatic == 0 && m_hooks.refreshSubPages) {
            m_hooks.refreshSubPages();
        }
    };
    // The old type is switched off while `stored` still holds it, and the new one is switched on
    // after `stored` has changed. Going from 10 to 23 calls the hook with (10, false), then (23,
    // true); a code of 0 skips its call.
    if (old != 0 && m_hooks.applyTestType) {
        m_hooks.applyTestType(test, old, false);
        refresh();
    }
    (test == 1 ? stored.test2 : stored.test1) = now;
    if (now != 0 && m_hooks.applyTestType) {
        m_hooks.applyTestType(test, now, true);
        refresh();
    }
    // With no telecom test left the next one takes its default layout, also while an Ethernet
    // test (never stored) runs; the pages keep their "Page n" titles while it does.
    if (stored.test1 != 0 || stored.test2 != 0) {
        return;
    }
    automatic = 1;
    if (testCase.test1 == 0 && testCase.test2 == 0) {
        for (int page = 1; page <= kPageCount; ++page) {
            titles[static_cast<std::size_t>(page - 1)] = "      ";
            if (m_hooks.showTitle) {
                m_hooks.showTitle(page, titles[static_cast<std::size_t>(page - 1)]);
            }
        }
    }
}

} // namespace telecom
