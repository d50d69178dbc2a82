#pragma once
// What the factory and layout tests of the analyzer, injection and pattern panels share: a
// telecom page that keeps the main window's child list, and the check that every visible control
// of a panel lies inside its half and overlaps no other.

#include "src/app/HalfPageBase.h"
#include "src/app/TelecomPageOne.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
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

using panel_test_support::ExpectTidyLayout;

} // namespace sonet_result_panels_test_support
