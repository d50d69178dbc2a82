// The check that nothing covers a control that takes clicks, and clicks delivered at a place on
// the screen: what a covered control misses, the check reports.

#include "tests/support/ScreenClicks.h"
#include "platform/ui/Dialog.h"
#include "tests/platform/ui/UiTest.h"

#include <QWidget>

#include <string>

namespace screen_clicks_test {

using ui::ControlTemplate;
using ui::Ctl;

constexpr int kButton = 10;
constexpr int kArea = 11;
constexpr int kPassive = 12;
constexpr int kNamed = 13;
constexpr int kDisabled = 14;

// One control for each case of taking clicks: a button, a static that takes them through its
// notify style, a static without that style, a label that takes them because a handler is mapped,
// and a disabled button.
constexpr ControlTemplate kControls[] = {
    {kButton, Ctl::TvkButton, "Go", 0, false, {10, 10, 40, 14}},
    {kArea, Ctl::Static, "", ui::style::kStaticNotify, false, {60, 10, 40, 14}},
    {kPassive, Ctl::Static, "text", 0, false, {10, 40, 40, 14}},
    {kNamed, Ctl::TvkLabel, "Name", 0, false, {60, 40, 40, 14}},
    {kDisabled, Ctl::Button, "Off", ui::style::kDisabled, false, {110, 40, 40, 14}},
};
constexpr ui::DialogTemplate kTemplate{9101, 200, 100, kControls, ui::DlgKind::Popup, 0, ""};

constexpr ControlTemplate kCoverControls[] = {{1, Ctl::TvkLabel, "cover", 0, false, {0, 0, 30, 9}}};
constexpr ui::DialogTemplate kCoverTemplate{9102, 30, 9, kCoverControls, ui::DlgKind::Child, 0, ""};

class ClickPage : public CDialog {
public:
    // Handlers are mapped before the windows are made, and the page shows itself, so a test has a
    // working page as soon as it is constructed.
    ClickPage() : CDialog(kTemplate) {
        MapClick(kButton, [this] { ++buttonClicks; });
        MapCommand(kArea, STN_CLICKED, [this] { ++areaClicks; });
        MapDblClick(kNamed, [this] { ++renames; });
        Create();
        ShowWindow(SW_SHOW);
    }
    int buttonClicks = 0;
    int areaClicks = 0;
    int renames = 0;
};

// A child dialog laid over a control of its parent, as a tab label over its click area.
class Cover : public CDialog {
public:
    Cover(CDialog& parent, int controlId) : CDialog(kCoverTemplate, &parent) {
        Create(&parent);
        // Both widgets lie in the same parent, so the control's geometry can be copied without
        // conversion. It replaces the 30 x 9 of the template, and the cover hides the control
        // completely.
        Widget()->setGeometry(parent.GetDlgItem(controlId)->Widget()->geometry());
        ShowWindow(SW_SHOW);
    }
};

class ScreenClicksTest : public UiTest {};

TEST_F(ScreenClicksTest, ClicksReachUncoveredControlsAtTheirPlace) {
    ClickPage page;
    EXPECT_TRUE(sui::test::NothingCovers(page));
    EXPECT_TRUE(sui::test::ClickOnScreen(page, kButton));
    EXPECT_TRUE(sui::test::ClickOnScreen(page, kArea));
    // The label has just a double-click handler, and that is enough to make it a control the cover
    // check looks at.
    EXPECT_TRUE(sui::test::DoubleClickOnScreen(page, kNamed));
    EXPECT_EQ(page.buttonClicks, 1);
    EXPECT_EQ(page.areaClicks, 1);
    EXPECT_EQ(page.renames, 1);
}

TEST_F(ScreenClicksTest, ACoveredControlMissesTheClickAndTheCheckNamesIt) {
    ClickPage page;
    Cover cover(page, kArea);
    // The single entry names both sides: control 11 is kArea of the page, and 9102 is the template
    // id of the cover.
    const std::vector<std::string> covered = sui::test::CoveredControls(page);
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_NE(covered[0].find("control 11 of dialog 9101"), std::string::npos) << covered[0];
    EXPECT_NE(covered[0].find("lies under"), std::string::npos);
    EXPECT_NE(covered[0].find("dialog 9102"), std::string::npos) << covered[0];
    // True although the area misses the click: the result tells that a click was delivered at that
    // place, not who got it. The unchanged counter is what shows the loss.
    EXPECT_TRUE(sui::test::ClickOnScreen(page, kArea));
    EXPECT_EQ(page.areaClicks, 0);
    // Let through, the cover no longer hides the area.
    cover.Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    EXPECT_TRUE(sui::test::NothingCovers(page));
    EXPECT_TRUE(sui::test::ClickOnScreen(page, kArea));
    EXPECT_EQ(page.areaClicks, 1);
}

TEST_F(ScreenClicksTest, WhatTakesClicks) {
    ClickPage page;
    const auto takes = [&](int id) { return ui::test::TakesClicks(page.GetDlgItem(id)->Widget()); };
    EXPECT_TRUE(takes(kButton));
    EXPECT_TRUE(takes(kArea));
    EXPECT_TRUE(takes(kNamed)) << "a label with a handler";
    EXPECT_FALSE(takes(kPassive));
    EXPECT_FALSE(takes(kDisabled));
    // Hiding stops the button from taking clicks, but its handler stays mapped, so HandlesControl
    // still answers true.
    page.GetDlgItem(kButton)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(takes(kButton));
    EXPECT_TRUE(page.HandlesControl(kButton));
    EXPECT_FALSE(page.HandlesControl(kPassive));
}

} // namespace screen_clicks_test
