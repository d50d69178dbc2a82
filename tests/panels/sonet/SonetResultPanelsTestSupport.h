#pragma once
// What the factory and layout tests of the analyzer, injection and pattern panels share: a
// telecom page that keeps the main window's child list, and the check that every visible control
// of a panel lies inside its half and overlaps no other.

#include "src/app/HalfPageBase.h"
#include "src/app/TelecomPageOne.h"
#include "tests/support/FakeTelecomPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sonet_result_panels_test_support {

inline constexpr ui::DialogTemplate kTelecomTemplate{9241, 520, 360, {}, ui::DlgKind::Popup, 0, ""};

class TelecomPage : public test_support::FakeTelecomPage {
public:
    TelecomPage() : FakeTelecomPage(kTelecomTemplate) {}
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
