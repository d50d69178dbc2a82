#pragma once
// The layout check of the half-page and dialog tests: every visible control of a panel or dialog
// lies inside it and overlaps no other.

#include "src/app/HalfPageBase.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace panel_test_support {

// Every visible control lies inside `width` x `height` from the dialog's corner and overlaps no
// other; `framesEnclose`: frames are borders drawn around other controls and take no part.
inline void ExpectTidyControls(CDialog& dialog, int width, int height, const std::string& what,
                               bool framesEnclose = false) {
    RECT own{};
    dialog.GetWindowRect(&own);
    std::vector<std::pair<int, RECT>> boxes;
    for (const ui::ControlTemplate& control : dialog.Template().controls) {
        CWnd* window = control.id < 0 ? nullptr : dialog.GetDlgItem(control.id);
        if (window == nullptr || !window->HasVisibleStyle()) {
            continue;
        }
        if (framesEnclose && control.kind == ui::Ctl::Frame) {
            continue;
        }
        RECT rect{};
        window->GetWindowRect(&rect);
        rect = {rect.left - own.left, rect.top - own.top, rect.right - own.left,
                rect.bottom - own.top};
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height)
            << what << ": control " << control.id << " outside";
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

// Every visible control lies inside the half (774 wide, `height` high) and overlaps no other; the
// panel is shown and a click at the centre of each control that takes clicks reaches it.
inline void ExpectTidyLayout(CzvtHalfPageBase& panel, int height, const std::string& what) {
    RECT own{};
    panel.GetWindowRect(&own);
    EXPECT_EQ(own.right - own.left, CzvtHalfPageBase::kWidth) << what;
    EXPECT_EQ(own.bottom - own.top, height) << what;
    ExpectTidyControls(panel, CzvtHalfPageBase::kWidth, height, what);
    EXPECT_TRUE(sui::test::NothingCovers(panel)) << what;
}

// A dialog of any size: its visible controls inside it, none over another.
inline void ExpectTidyDialog(CDialog& dialog, const std::string& what) {
    RECT own{};
    dialog.GetWindowRect(&own);
    ExpectTidyControls(dialog, own.right - own.left, own.bottom - own.top, what, true);
}

} // namespace panel_test_support
