#pragma once
// What the factory and layout tests of the analyzer, injection and pattern panels share: a
// telecom page that keeps the main window's child list, and the check that every visible control
// of a panel lies inside its half and overlaps no other.

#include "src/app/HalfPageBase.h"
#include "src/app/TelecomPageOne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sonet_result_panels_test_support {

inline constexpr ui::DialogTemplate kTelecomTemplate{9241, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public CDialog, public telecom::TelecomLayoutOwner {
public:
    TelecomPage() : CDialog(kTelecomTemplate) {
        Create();
        ShowWindow(SW_SHOW);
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
                       telecom::PageTitles& titles) override {
        t = table;
        p = pairs;
        titles = {};
    }
    void ApplyPageLayout(const telecom::PanelTable& t, const telecom::PagePairs& p, int,
                         const telecom::PageTitles&) override {
        table = t;
        pairs = p;
    }
    void OpenPageConfigDialog(BYTE) override {}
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
    std::vector<std::pair<int, CWnd*>> children;
};

// Every visible control lies inside the half (774 wide, `height` high) and overlaps no other.
inline void ExpectTidyLayout(CzvtHalfPageBase& panel, int height, const std::string& what) {
    RECT own{};
    panel.GetWindowRect(&own);
    EXPECT_EQ(own.right - own.left, CzvtHalfPageBase::kWidth) << what;
    EXPECT_EQ(own.bottom - own.top, height) << what;
    std::vector<std::pair<int, RECT>> boxes;
    for (const ui::ControlTemplate& control : panel.Template().controls) {
        CWnd* window = panel.GetDlgItem(control.id);
        if (window == nullptr || !window->HasVisibleStyle()) {
            continue;
        }
        RECT rect{};
        window->GetWindowRect(&rect);
        rect = {rect.left - own.left, rect.top - own.top, rect.right - own.left,
                rect.bottom - own.top};
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= CzvtHalfPageBase::kWidth &&
                    rect.bottom <= height)
            << what << ": control " << control.id << " outside the half";
        boxes.emplace_back(control.id, rect);
    }
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const RECT& p = boxes[a].second;
            const RECT& q = boxes[b].second;
            const bool overlap =
                p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
            EXPECT_FALSE(overlap) << what << ": controls " << boxes[a].first << " and "
                                  << boxes[b].first << " overlap";
        }
    }
}

} // namespace sonet_result_panels_test_support
