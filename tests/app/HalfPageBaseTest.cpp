#include "src/app/HalfPageBase.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/core/RkString.h"
#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace half_page_base_test {

using ui::ControlTemplate;
using ui::Ctl;

TEST(HalfPageHelpers, CountRule) {
    struct Case {
        std::int32_t count;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {9999999, "9999999"},
        {10000000, "1.000 E7"},
        {12345678, "1.235 E7"},
        {2147483647, "2.147 E9"},
        {-1, "Overflow"},
    };
    for (const Case& c : cases) {
        std::string out;
        CzvtHalfPageBase::FormatCount(c.count, out);
        EXPECT_EQ(out, c.text) << c.count;
        RkString rk;
        CzvtHalfPageBase::FormatCountToRkString(c.count, rk);
        EXPECT_STREQ(rk.c_str(), c.text) << c.count;
    }
}

TEST(HalfPageHelpers, RateRule) {
    struct Case {
        double rate;
        const char* text;
    };
    const Case cases[] = {
        {1.0, "1.0 E0"},
        {25.0, "2.5 E1"},
        {0.05, "5.0 E-2"},
        {0.0000015, "1.5 E-6"},
        {0.0, "0.0 E0"},
        {std::nan(""), "Nan"},
        // A negative value keeps its exponent's sign.
        {-25.0, "-2.5 E1"},
    };
    for (const Case& c : cases) {
        std::string out;
        CzvtHalfPageBase::FormatRate(c.rate, out);
        EXPECT_EQ(out, c.text) << c.rate;
        RkString rk;
        CzvtHalfPageBase::FormatRateToRkString(c.rate, rk);
        EXPECT_STREQ(rk.c_str(), c.text) << c.rate;
    }
}

TEST(HalfPageHelpers, RateWithThreshold) {
    struct Case {
        double value;
        double threshold;
        const char* text;
    };
    const Case cases[] = {
        {5.0, 0.001, "5.000 E0"},
        {5.7, 10.0, "5"},
        {0.00012346, 0.0, "1.235 E-4"},
        {std::nan(""), 1.0, "Nan"},
        {std::numeric_limits<double>::infinity(), 1.0, "Nan"},
    };
    for (const Case& c : cases) {
        std::string out;
        CzvtHalfPageBase::FormatRateWithThreshold(c.value, c.threshold, out);
        EXPECT_EQ(out, c.text) << c.value << " " << c.threshold;
    }
}

TEST(HalfPageHelpers, HexBytes) {
    const BYTE bytes[] = {0x0A, 0xFF};
    std::string out = "old";
    EXPECT_EQ(CzvtHalfPageBase::FormatHexBytes(out, 2, bytes, " "), 1);
    EXPECT_EQ(out, "0Ah FFh");
    EXPECT_EQ(CzvtHalfPageBase::FormatHexBytes(out, 1, bytes, ", "), 1);
    EXPECT_EQ(out, "0Ah");
    EXPECT_EQ(CzvtHalfPageBase::FormatHexBytes(out, 0, bytes, " "), 1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(CzvtHalfPageBase::FormatHexBytes(out, -3, bytes, " "), 1);
    EXPECT_EQ(out, "");
}

TEST(HalfPageHelpers, LowestSetBit) {
    EXPECT_EQ(CzvtHalfPageBase::LowestSetBit(0), 64);
    EXPECT_EQ(CzvtHalfPageBase::LowestSetBit(1), 0);
    EXPECT_EQ(CzvtHalfPageBase::LowestSetBit(0b101000), 3);
    EXPECT_EQ(CzvtHalfPageBase::LowestSetBit(std::uint64_t{1} << 63), 63);
}

TEST(HalfPageHelpers, BinaryDigitsKeepTheGapsAndTheBufferSize) {
    struct Case {
        std::uint64_t value;
        int digits;
        std::size_t size;
        const char* text; // '.' where the caller's character stays
    };
    const Case cases[] = {
        {0x1FF, 9, 10, "1.11111111"},
        {0x1FF, 9, 4, "1.11"}, // a short buffer: nothing past its end
        {0, 0, 1, "0"},
        {1, 0, 1, "1"},
        {5, 0, 4, "0101"}, // the width is ceil(log2(value)) + 1
        {0x12345, 17, 19, "1.00100011.01000101"},
        {0x80000000, 0, 35, "10000000.00000000.00000000.00000000"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        std::fill(std::begin(buffer), std::end(buffer), '.');
        EXPECT_EQ(CzvtHalfPageBase::FormatBinaryDigits(c.value, buffer, c.size, c.digits), buffer);
        EXPECT_EQ(std::string(buffer, std::strlen(c.text)), c.text) << c.value;
        EXPECT_EQ(buffer[c.size], '.') << c.value;
    }
}

// A dialog with the controls of the LED groups.
constexpr ControlTemplate kLedControls[] = {
    {10, Ctl::TvkButton, "L1", 0, false, {4, 4, 30, 12}},
    {11, Ctl::TvkButton, "L2", 0, false, {40, 4, 30, 12}},
    {12, Ctl::TvkLabel, "f3", 0, false, {76, 4, 30, 12}},
    {13, Ctl::TvkLabel, "f4", 0, false, {112, 4, 30, 12}},
    {14, Ctl::TvkLabel, "f5", 0, false, {148, 4, 30, 12}},
    {15, Ctl::TvkLabel, "sum", 0, false, {184, 4, 30, 12}},
};
constexpr ui::DialogTemplate kLedTemplate{9001, 220, 24, kLedControls, ui::DlgKind::Popup, 0, ""};

class HalfPageLedGroups : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
    }
    CTvkBttn& Led(int id) { return dialog.Control<CTvkBttn>(id); }
    CTvkStatic& Label(int id) { return dialog.Control<CTvkStatic>(id); }
    bool Shown(int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    bool Enabled(int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    CDialog dialog{kLedTemplate};
};

TEST_F(HalfPageLedGroups, ThreeLedGroupStates) {
    LedGroup3 group;
    group.led1 = &Led(10);
    group.led2 = &Led(11);
    group.field3 = &Label(12);
    group.summary = &Label(15);

    // High bit 2 only: field 3 in state 2.
    CzvtHalfPageBase::ShowLedGroup3(group, 0b100, 0b000);
    EXPECT_EQ(group.state3, 2);
    EXPECT_FALSE(Shown(10));
    EXPECT_FALSE(Shown(11));
    EXPECT_TRUE(Shown(12));
    EXPECT_FALSE(Enabled(12));
    EXPECT_EQ(Label(12).GetCaption(), "n/a");
    EXPECT_TRUE(Shown(15));
    EXPECT_FALSE(Label(15).IsEnabledLook());

    // LED 1 in state 3, LED 2 in state 1.
    CzvtHalfPageBase::ShowLedGroup3(group, 0b001, 0b011);
    EXPECT_TRUE(Shown(10));
    EXPECT_TRUE(Led(10).IsEnabledLook());
    EXPECT_TRUE(Shown(11));
    EXPECT_FALSE(Led(11).IsEnabledLook());
    EXPECT_FALSE(Shown(12));
    EXPECT_TRUE(Shown(15));
    EXPECT_TRUE(Label(15).IsEnabledLook());

    // Field 3 in state 3: enabled, its text left alone.
    Label(12).SetCaption("12");
    CzvtHalfPageBase::ShowLedGroup3(group, 0b100, 0b100);
    EXPECT_TRUE(Shown(12));
    EXPECT_TRUE(Enabled(12));
    EXPECT_EQ(Label(12).GetCaption(), "12");

    CzvtHalfPageBase::ShowLedGroup3(group, 0, 0);
    EXPECT_FALSE(Shown(15));

    // An absent control keeps its computed state, which still counts for the summary.
    LedGroup3 partial;
    partial.summary = &Label(15);
    CzvtHalfPageBase::ShowLedGroup3(partial, 0b010, 0b010);
    EXPECT_EQ(partial.state2, 3);
    EXPECT_TRUE(Shown(15));
    EXPECT_TRUE(Label(15).IsEnabledLook());
}

TEST_F(HalfPageLedGroups, FiveLedGroupStates) {
    LedGroup5 group;
    group.led1 = &Led(10);
    group.led2 = &Led(11);
    group.fields = {&Label(12), &Label(13), nullptr};
    group.summary = &Label(15);
    Label(12).SetCaption("x");

    // Bits: field 3 state 2, field 4 state 3, absent field 5 would be 3.
    CzvtHalfPageBase::ShowLedGroup5(group, 0b11100, 0b11000);
    EXPECT_FALSE(Shown(10));
    EXPECT_FALSE(Shown(11));
    EXPECT_TRUE(Shown(12));
    EXPECT_FALSE(Enabled(12));
    EXPECT_EQ(Label(12).GetCaption(), "x"); // no text written
    EXPECT_TRUE(Shown(13));
    EXPECT_TRUE(Enabled(13));
    EXPECT_EQ(group.fieldStates[2], 0);
    EXPECT_TRUE(Label(15).IsEnabledLook());

    // Only the absent field has bits: the summary hides.
    CzvtHalfPageBase::ShowLedGroup5(group, 0b10000, 0b10000);
    EXPECT_EQ(group.fieldStates[2], 0);
    EXPECT_FALSE(Shown(15));
}

TEST_F(HalfPageLedGroups, MixedGroupStates) {
    LedGroupMixed group;
    group.items[0] = {&Led(10), 0, 5};
    group.items[1] = {&Led(11), 0, 6};
    group.items[2] = {&Label(12), 0, 0};
    group.items[3] = {&Label(13), 0, 1};
    group.items[4] = {&Label(14), 0, 2};
    Label(14).SetCaption("7");

    // LED 1 state 1, LED 2 state 2; fields states 1, 2, 3.
    const DWORD high = (1u << 6) | 0b110;
    const DWORD low = (1u << 5) | 0b101;
    CzvtHalfPageBase::ShowLedGroupMixed(group, high, low);
    EXPECT_TRUE(Shown(10));
    EXPECT_FALSE(Led(10).IsEnabledLook());
    EXPECT_TRUE(Shown(11));
    EXPECT_TRUE(Led(11).IsEnabledLook());
    EXPECT_TRUE(Shown(12));
    EXPECT_FALSE(Enabled(12));
    EXPECT_EQ(Label(12).GetCaption(), "---");
    EXPECT_TRUE(Enabled(13));
    EXPECT_EQ(Label(13).GetCaption(), "n/a");
    EXPECT_TRUE(Enabled(14));
    EXPECT_EQ(Label(14).GetCaption(), "7");

    CzvtHalfPageBase::ShowLedGroupMixed(group, 0, 0);
    for (int id = 10; id <= 14; ++id)
        EXPECT_FALSE(Shown(id)) << id;
}

// A host of panels that records the configuration requests.
class RecordingHost : public CDialog, public HalfPageHost {
public:
    RecordingHost() : CDialog(kHostTemplate) { Create(); }
    void OpenPageConfig(int panelId, BYTE half) override { requests.push_back({panelId, half}); }
    std::vector<std::pair<int, BYTE>> requests;

    static constexpr ui::DialogTemplate kHostTemplate{9002, 516, 360, {}, ui::DlgKind::Popup,
                                                      0,    ""};
};

class HalfEmptyPanel : public ::testing::Test {
protected:
    void SetUp() override { ui::test::EnsureApp(); }
    void TearDown() override { g_nLanguage = 0; }
};

TEST_F(HalfEmptyPanel, SetHalfPlacesTheWindow) {
    RecordingHost host;
    CzvtHalfEmptyPage panel(&host, 0);
    struct Case {
        BYTE half;
        RECT rect; // left, top, right, bottom within the host
    };
    const Case cases[] = {{1, {0, 0, 774, 249}}, {2, {0, 253, 774, 530}}, {7, {0, 253, 774, 530}}};
    for (const Case& c : cases) {
        panel.SetHalf(c.half);
        EXPECT_EQ(panel.Half(), c.half);
        RECT window{};
        RECT origin{};
        panel.GetWindowRect(&window);
        host.GetWindowRect(&origin); // a popup without a frame: its client area starts there
        EXPECT_EQ(window.left - origin.left, c.rect.left) << int(c.half);
        EXPECT_EQ(window.top - origin.top, c.rect.top) << int(c.half);
        EXPECT_EQ(window.right - window.left, c.rect.right - c.rect.left) << int(c.half);
        EXPECT_EQ(window.bottom - window.top, c.rect.bottom - c.rect.top) << int(c.half);
    }
}

TEST_F(HalfEmptyPanel, CaptionsFollowTheLanguageOnShow) {
    RecordingHost host;
    host.ShowWindow(SW_SHOW);
    CzvtHalfEmptyPage panel(&host, 0);
    struct Case {
        int language;
        const char* button;
        const char* label;
    };
    const Case cases[] = {{0, "Panel Config.", "Empty Panel"},
                          {1, "Configuration", "Page Vide"},
                          {0, "Panel Config.", "Empty Panel"}};
    for (const Case& c : cases) {
        g_nLanguage = c.language;
        panel.ShowWindow(SW_HIDE);
        panel.ShowWindow(SW_SHOW);
        EXPECT_EQ(panel.Control<CTvkBttn>(CzvtHalfEmptyPage::IDC_BUTTON).GetCaption(), c.button);
        EXPECT_EQ(panel.Control<CTvkStatic>(CzvtHalfEmptyPage::IDC_LABEL).GetCaption(), c.label);
    }
}

TEST_F(HalfEmptyPanel, ButtonOpensTheHostsConfigurationForItsHalf) {
    RecordingHost host;
    host.ShowWindow(SW_SHOW);
    CzvtHalfEmptyPage panel(&host, 0);
    panel.SetHalf(2);
    panel.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(panel, CzvtHalfEmptyPage::IDC_BUTTON));
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].first, 0);
    EXPECT_EQ(host.requests[0].second, 2);
    // Enter and Escape leave the panel open.
    ui::test::PressKey(panel, VK_RETURN);
    ui::test::PressKey(panel, VK_ESCAPE);
    EXPECT_TRUE(panel.IsWindowVisible());
}

TEST_F(HalfEmptyPanel, HelpIdsAlsoFromTheOtherHalf) {
    RecordingHost host;
    host.ShowWindow(SW_SHOW);
    CzvtHalfEmptyPage upper(&host, 0);
    upper.SetHalf(1);
    upper.ShowWindow(SW_SHOW);
    CzvtHalfEmptyPage lower(&host, 0);
    lower.SetHalf(2);
    lower.ShowWindow(SW_SHOW);
    const POINT upperButton = ui::test::CenterOf(upper, CzvtHalfEmptyPage::IDC_BUTTON);
    const POINT lowerButton = ui::test::CenterOf(lower, CzvtHalfEmptyPage::IDC_BUTTON);
    EXPECT_EQ(upper.FindHelpId(upperButton), CzvtHalfEmptyPage::kButtonHelpId);
    // The cursor over the lower half's button, asked of the upper panel: tested 253 px lower.
    EXPECT_EQ(upper.FindHelpId(lowerButton), CzvtHalfEmptyPage::kButtonHelpId);
    EXPECT_EQ(lower.FindHelpId(upperButton), CzvtHalfEmptyPage::kButtonHelpId);
    const POINT label = ui::test::CenterOf(upper, CzvtHalfEmptyPage::IDC_LABEL);
    EXPECT_EQ(upper.FindHelpId(label), CzvtHalfEmptyPage::kPanelHelpId);
}

TEST_F(HalfEmptyPanel, TabLabelTextRoundTrip) {
    RecordingHost host;
    CTabOneDlg tab(&host);
    EXPECT_EQ(tab.GetText(), "Test");
    tab.SetText("Page 3");
    EXPECT_EQ(tab.Control<CTvkStatic>(CTabOneDlg::IDC_LABEL).GetCaption(), "Page 3");
    tab.Control<CTvkStatic>(CTabOneDlg::IDC_LABEL).SetCaption("DS1 Analyzer");
    EXPECT_EQ(tab.GetText(), "DS1 Analyzer");
    tab.MoveToRect(35, 7, 125, 25);
    RECT rect{};
    tab.GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 90);
    EXPECT_EQ(rect.bottom - rect.top, 18);
}

} // namespace half_page_base_test
