#pragma once
// The layout check of the page and dialog tests: every visible control of a dialog lies inside
// the dialog and overlaps no other. Frames and the pictures and labels that take no mouse input
// (drawn under other controls on purpose) are left out.

#include "platform/ui/Dialog.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace test_support {

inline bool IsDecoration(const ui::ControlTemplate& control, CWnd* window, bool framesEnclose) {
    if (framesEnclose && control.kind == ui::Ctl::Frame) {
        return true;
    }
    const QWidget* widget = window->Widget();
    return widget != nullptr && widget->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// `width` and `height`: the dialog's size in pixels (0: the window's own size);
// `framesEnclose`: frames are borders drawn around other controls and take no part.
inline void ExpectTidyLayout(CDialog& dialog, const std::string& what, int width = 0,
                             int height = 0, bool framesEnclose = true) {
    RECT own{};
    dialog.GetWindowRect(&own);
    if (width == 0) {
        width = own.right - own.left;
    }
    if (height == 0) {
        height = own.bottom - own.top;
    }
    std::vector<std::pair<int, RECT>> boxes;
    for (const ui::ControlTemplate& control : dialog.Template().controls) {
        CWnd* window = control.id < 0 ? nullptr : dialog.GetDlgItem(control.id);
        if (window == nullptr || !window->HasVisibleStyle() ||
            IsDecoration(control, window, framesEnclose)) {
            continue;
        }
        RECT rect{};
        window->GetWindowRect(&rect);
        rect = {rect.left - own.left, rect.top - own.top, rect.right - own.left,
                rect.bottom - own.top};
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height)
            << what << ": control " << control.id << " outside the window";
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

} // namespace test_support
