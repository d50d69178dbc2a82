#pragma once
// The layout check of the half-page, page and dialog tests: every visible control of a panel,
// page or dialog of any size lies inside it and overlaps no other (the check itself is
// tests/support's).

#include "src/app/HalfPageBase.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/ScreenClicks.h"

#include <gtest/gtest.h>

#include <string>

namespace panel_test_support {

// Every visible control lies inside `width` x `height` from the dialog's corner and overlaps no
// other; `framesEnclose`: frames are borders drawn around other controls and take no part.
inline void ExpectTidyControls(CDialog& dialog, int width, int height, const std::string& what,
                               bool framesEnclose = false) {
    test_support::ExpectTidyLayout(dialog, what, width, height, framesEnclose);
}

// A window of `width` x `height` pixels: every visible control lies inside it and overlaps no
// other; the window is shown and a click at the centre of each control that takes clicks reaches
// it. `framesEnclose`: frames are borders drawn around other controls and take no part.
inline void ExpectTidyWindow(CDialog& dialog, int width, int height, const std::string& what,
                             bool framesEnclose = false) {
    RECT own{};
    dialog.GetWindowRect(&own);
    EXPECT_EQ(own.right - own.left, width) << what;
    EXPECT_EQ(own.bottom - own.top, height) << what;
    ExpectTidyControls(dialog, width, height, what, framesEnclose);
    EXPECT_TRUE(sui::test::NothingCovers(dialog)) << what;
}

// The same for a half page: 774 wide, `height` high.
inline void ExpectTidyLayout(CzvtHalfPageBase& panel, int height, const std::string& what) {
    ExpectTidyWindow(panel, CzvtHalfPageBase::kWidth, height, what);
}

// A dialog of any size: its visible controls inside it, none over another.
inline void ExpectTidyDialog(CDialog& dialog, const std::string& what) {
    ExpectTidyControls(dialog, 0, 0, what, true);
}

} // namespace panel_test_support
