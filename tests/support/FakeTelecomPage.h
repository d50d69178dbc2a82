#pragma once
// The telecom page and the main window's child list as a half page sees them, for the tests of
// the page and of its half pages: it keeps the panel table, the page pairs and titles, the child
// windows registered with it and the halves whose configuration was asked for.

#include "platform/ui/Dialog.h"
#include "src/app/TelecomPageOne.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace test_support {

class FakeTelecomPage : public CDialog, public telecom::TelecomLayoutOwner {
public:
    // The template must outlive the page; a shown page lets its halves show too.
    explicit FakeTelecomPage(const ui::DialogTemplate& dialogTemplate, bool show = true)
        : CDialog(dialogTemplate) {
        Create();
        if (show) {
            ShowWindow(SW_SHOW);
        }
    }
    void GetPanelTableAndPairs(telecom::PanelTable& t, telecom::PagePairs& p) override {
        t = table;
        p = pairs;
    }
    void SetPanelTableAndPairs(const telecom::PanelTable& t, const telecom::PagePairs& p) override {
        table = t;
        pairs = p;
    }
    void GetPageLayout(telecom::PanelTable& t, telecom::PagePairs& p,
                       telecom::PageTitles& ti) override {
        t = table;
        p = pairs;
        ti = titles;
    }
    void ApplyPageLayout(const telecom::PanelTable& t, const telecom::PagePairs& p, int,
                         const telecom::PageTitles& ti) override {
        table = t;
        pairs = p;
        titles = ti;
        ++layoutsApplied;
    }
    void OpenPageConfigDialog(BYTE half) override { configHalves.push_back(half); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.emplace_back(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        const auto it = std::find_if(children.begin(), children.end(),
                                     [&](const auto& child) { return child.second == window; });
        if (it == children.end()) {
            return false;
        }
        children.erase(it);
        return true;
    }
    bool IsChild(int dialogId, CWnd* window) const {
        return std::find(children.begin(), children.end(), std::make_pair(dialogId, window)) !=
               children.end();
    }

    telecom::PanelTable table{};
    telecom::PagePairs pairs{};
    telecom::PageTitles titles{};
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<BYTE> configHalves;
    int layoutsApplied = 0;
};

} // namespace test_support
