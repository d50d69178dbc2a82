// The shared step status line, frame-size column and BERT counters of the result dialogs.

#include "src/panels/ethernet/LinkStatus.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/opcodes/records/DatacomRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace link_status_test {

using ui::ControlTemplate;
using ui::Ctl;

std::vector<ControlTemplate> Controls() {
    std::vector<ControlTemplate> c;
    for (std::size_t i = 0; i < 7; ++i) {
        const int y = 4 + static_cast<int>(i) * 14;
        c.push_back({ethernet_link::kFrameSizeIds[i], Ctl::Edit, "", 0, false, {4, y, 40, 12}});
        c.push_back(
            {ethernet_link::kStatusIds[i], Ctl::TvkLabel, "start", 0, false, {50, y, 200, 12}});
    }
    for (int id : {1963, 1928, 1932, 1935, 1929, 1933, 1936}) {
        c.push_back({id, Ctl::Static, "", 0, false, {260, 4 + (id % 10) * 12, 60, 10}});
    }
    return c;
}

class LinkStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        dialog.Create();
    }
    std::string StatusOf(std::size_t row) {
        return dialog.Control<CTvkStatic>(ethernet_link::kStatusIds[row]).GetCaption();
    }
    COLORREF ColourOf(std::size_t row) {
        return dialog.Control<CTvkStatic>(ethernet_link::kStatusIds[row]).GetTextColor();
    }
    std::array<std::string, 7> Sizes() {
        std::array<std::string, 7> texts;
        for (std::size_t i = 0; i < 7; ++i) {
            texts[i] = dialog.GetDlgItemText(ethernet_link::kFrameSizeIds[i]);
        }
        return texts;
    }
    static LINK_MSG Message(BYTE key, DWORD code) {
        LINK_MSG message{};
        message.ResultKey = key;
        message.LinkMsgCode = code;
        return message;
    }

    std::vector<ControlTemplate> controls = Controls();
    ui::DialogTemplate dialogTemplate{7001, 330, 110, controls, ui::DlgKind::Popup, 0, ""};
    CDialog dialog{dialogTemplate};
};

TEST_F(LinkStatusTest, EachStepCodeShowsItsTextInItsColour) {
    constexpr COLORREF blue = 0xE00000;
    constexpr COLORREF red = 0x0000C0;
    struct Case {
        DWORD code;
        const char* text; // null: the label keeps what it showed
        COLORREF colour;
    };
    const Case cases[] = {
        {0, " ", blue},
        {1, "Verifying Port settings", blue},
        {2, "Sending Management Frame", blue},
        {3, "Sending learning frames", blue},
        {4, nullptr, 0},
        {5, nullptr, 0},
        {6, "Sending test frames", blue},
        {7, "Verifying packets for missing frames", blue},
        {8, "Verifying packets for duplicate frames", blue},
        {9, "Partial test results", blue},
        {10, "Test completed", blue},
        {11, " ", blue},
        {12, "Initializing", blue},
        {13, "Failed: Aborting", red},
        {14, "Failed: Link is down", red},
        {15, nullptr, 0},
        {16, "Failed: Retry Detected", red},
        {17, "Failed: Collision Detected", red},
        {18, "Failed: Communication loss", red},
        {19, "Setup Failed: Remote Speed Incorrect ", red},
        {20, "Setup Failed: Remote Duplex Incorrect ", red},
        {21, "Setup Failed: Slave Aborted Test ", red},
        {22, "Setup Failed: Duplex Incorrect ", red},
        {23, "Test Not Measurable", blue},
        {24, " ", blue},
        {0x80000000u, " ", blue},
    };
    for (const Case& c : cases) {
        // A red failure first, so that a kept label is told from a new one.
        ShowStepStatus(dialog, Message(0x12, 14));
        ShowStepStatus(dialog, Message(0x12, c.code));
        EXPECT_EQ(StatusOf(2), c.text != nullptr ? c.text : "Failed: Link is down") << c.code;
        EXPECT_EQ(ColourOf(2), c.text != nullptr ? c.colour : red) << c.code;
    }
}

TEST_F(LinkStatusTest, TheRowIsTheLowNibbleOfTheKeyAndRowsBeyondSevenAreIgnored) {
    ShowStepStatus(dialog, Message(0x46, 10));
    EXPECT_EQ(StatusOf(6), "Test completed");
    ShowStepStatus(dialog, Message(0x17, 14));
    ShowStepStatus(dialog, Message(0x1F, 14));
    for (std::size_t row = 0; row < 6; ++row) {
        EXPECT_EQ(StatusOf(row), "start") << row;
    }
    // A failure then a completion: blue again.
    ShowStepStatus(dialog, Message(0x13, 14));
    ShowStepStatus(dialog, Message(0x13, 10));
    EXPECT_EQ(ColourOf(3), 0xE00000u);
}

TEST_F(LinkStatusTest, TheFrameSizeColumnFollowsTheSizeMode) {
    using Texts = std::array<std::string, 7>;
    struct Case {
        const char* what;
        DWORD mode;
        DWORD constant;
        std::array<DWORD, 7> user;
        Texts expected;
    };
    const Texts before = {"a", "b", "c", "d", "e", "f", "g"};
    const Case cases[] = {
        {"constant", 0, 512, {}, {"512", "--", "--", "--", "--", "--", "--"}},
        {"RFC 2544", 1, 0, {}, {"64", "128", "256", "512", "1024", "1280", "1518"}},
        {"user, two sizes", 2, 0, {64, 128, 0, 300}, {"64", "128", "--", "--", "--", "--", "--"}},
        {"user, seven sizes",
         2,
         0,
         {64, 65, 66, 67, 68, 69, 70},
         {"64", "65", "66", "67", "68", "69", "70"}},
        {"user, none", 2, 0, {}, before},
        {"another mode", 3, 0, {}, before},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 7; ++i) {
            dialog.SetDlgItemText(ethernet_link::kFrameSizeIds[i], before[i]);
        }
        LINK_PERFORM record{};
        record.FrameSizeMode = c.mode;
        record.ConstantFrameSize = c.constant;
        for (std::size_t i = 0; i < 7; ++i) {
            record.UserFrameSizes[i] = c.user[i];
        }
        ShowFrameSizes(dialog, record);
        EXPECT_EQ(Sizes(), c.expected) << c.what;
    }
}

TEST_F(LinkStatusTest, BertCountersGoToTheirPorts) {
    LINK_RESULT_ENTRY rates{};
    rates.Iteration = 3;
    rates.PortSpeed1 = 1000;
    rates.PacketsTx1 = 11;
    rates.PacketsRx1 = 12;
    rates.PortSpeed2 = 100;
    rates.PacketsTx2 = 21;
    rates.PacketsRx2 = 22;
    ShowBertRates(dialog, rates);
    const std::pair<int, const char*> expected[] = {{1963, "3"},  {1928, "1000"}, {1932, "11"},
                                                    {1935, "12"}, {1929, "100"},  {1933, "21"},
                                                    {1936, "22"}};
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(dialog.GetDlgItemText(id), text) << id;
    }
}

TEST_F(LinkStatusTest, ColourRulesTellControlsApart) {
    using ethernet_link::ControlKind;
    struct Case {
        ControlKind kind;
        bool setupKeeps;
        COLORREF setupBrush;
        bool setupTransparent;
        bool resultKeeps;
    };
    const Case cases[] = {
        {ControlKind::Slider, false, 0xDAC9BE, true, true},
        {ControlKind::Static, false, 0xFAFAFA, true, false},
        {ControlKind::Edit, false, 0xFAFAFA, true, false},
        {ControlKind::Dialog, false, 0xDAC9BE, false, false},
        {ControlKind::Button, false, 0xDAC9BE, false, false},
        {ControlKind::TvkLabel, true, 0, false, true},
        {ControlKind::ListBox, true, 0, false, true},
    };
    for (const Case& c : cases) {
        const auto setup = SetupDlgCtlColor(c.kind);
        EXPECT_EQ(setup.keep, c.setupKeeps);
        if (!c.setupKeeps) {
            EXPECT_EQ(setup.brush, c.setupBrush);
            EXPECT_EQ(setup.transparent, c.setupTransparent);
        }
        const auto result = ResultDlgCtlColor(c.kind);
        EXPECT_EQ(result.keep, c.resultKeeps);
        if (!c.resultKeeps) {
            EXPECT_EQ(result.brush, 0xDAC9BEu);
        }
    }
}

} // namespace link_status_test
