#pragma once
// The layout check of the half-page tests: a panel has the size of its half, and the dialog
// check of tests/support holds inside it.

#include "src/app/HalfPageBase.h"
#include "tests/support/DialogLayoutCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace panel_test_support {

// Every visible control lies inside the half (774 wide, `height` high) and overlaps no other.
inline void ExpectTidyLayout(CzvtHalfPageBase& panel, int height, const std::string& what) {
    RECT own{};
    panel.GetWindowRect(&own);
    EXPECT_EQ(own.right - own.left, CzvtHalfPageBase::kWidth) << what;
    EXPECT_EQ(own.bottom - own.top, height) << what;
    test_support::ExpectTidyLayout(panel, what, CzvtHalfPageBase::kWidth, height);
}

} // namespace panel_test_support
