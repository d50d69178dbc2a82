// The automatic detection dialog on the offline data layer: layouts and titles by interface word,
// the field texts and colours, the refresh rules, Sync. Gen., the end of the detection, the keys
// and the commands.

#include "src/panels/tcarrier/DsnAutoDetection.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "tests/panel_base/HalfPageLayoutCheck.h"
#include "tests/panels/tcarrier/TcarrierTestSupport.h"

#include <cstring>
#include <memory>
#include <string>

namespace dsn_auto_detection_test {

using namespace dsn_auto_detection;
using tcarrier_test_support::ClickAtPoint;

class DsnAutoDetectionTest : public tcarrier_test_support::PdhPanelFixture {
protected:
    std::unique_ptr<CzvtDSNAutoDetection> Make(DWORD word, DWORD test = 0) {
        auto dialog = std::make_unique<CzvtDSNAutoDetection>(&host, word, test, &uds);
        dialog->Create(&host);
        dialog->ShowWindow(SW_SHOW);
        return dialog;
    }
    void Push(BYTE state, BYTE framing, BYTE framingState, BYTE coding, BYTE codingState,
              BYTE pattern, BYTE patternState) {
        std::array<BYTE, 21> r{};
        const DWORD size = 21;
        std::memcpy(r.data(), &size, 4);
        r[4] = state;
        r[5] = framing;
        r[6] = framingState;
        r[7] = coding;
        r[8] = codingState;
        r[9] = pattern;
        r[10] = patternState;
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 198, r.data(), 21);
    }
    static std::string Caption(CDialog& d, int id) {
        return d.Control<CTvkStatic>(id).GetCaption();
    }
    static COLORREF Colour(CDialog& d, int id) { return d.Control<CTvkStatic>(id).GetTextColor(); }
};

TEST(DsnAutoDetectionLooksTest, TextsAndColoursByFieldState) {
    struct Case {
        std::uint8_t state;
        const char* text;
        COLORREF colour;
    };
    const Case cases[] = {
        {0, "Not Detected!!!", 0x0000FF},
        {1, "Scanning ESF", 0xFF0000},
        {2, "ESF", 0x000000},
        {6, "Not applicable", 0x000000},
        {255, "Waiting for Scanning", 0x00FF00},
        {7, "", 0x000000},
    };
    for (const Case& c : cases) {
        const FieldLook look = FieldLookOf(c.state, "ESF");
        EXPECT_EQ(look.text, c.text) << int(c.state);
        EXPECT_EQ(look.colour, c.colour) << int(c.state);
    }
    const InterfaceRow* ds1 = InterfaceRowOf(0x4000);
    ASSERT_NE(ds1, nullptr);
    EXPECT_EQ(NameOf(ds1->framing, 2), "ESF");
    EXPECT_EQ(NameOf(ds1->framing, 200), "");
    EXPECT_EQ(NameOf(nullptr, 0), "");
    EXPECT_EQ(InterfaceRowOf(0x8000), nullptr);
}

TEST_F(DsnAutoDetectionTest, LayoutsTitlesAndHelpByInterfaceWord) {
    struct Case {
        DWORD word;
        int naming;
        const char* title;
        DWORD help;
        bool twoRows;
    };
    const Case cases[] = {
        {0x4000, 0, "DS1 Automatic Detection", 125, false},
        {0x4000, 1, "1.5M Automatic Detection", 125, false},
        {0x1000, 1, "2M Automatic Detection", 299, false},
        {0x400, 0, "DS3 Automatic Detection", 132, true},
        {0x100, 0, "E3 Automatic Detection", 295, true},
        {0x100, 1, "34M Automatic Detection", 295, true},
        {0x40, 1, "140M Automatic Detection", 97008, true},
    };
    for (const Case& c : cases) {
        uds.SetNamingMode(c.naming);
        auto dialog = Make(c.word);
        EXPECT_EQ(Caption(*dialog, IDC_TITLE), c.title);
        EXPECT_EQ(dialog->GetWindowContextHelpId(), c.help) << c.title;
        EXPECT_EQ(dialog->GetDlgItem(IDC_CODING)->HasVisibleStyle(), !c.twoRows) << c.title;
        EXPECT_EQ(dialog->GetDlgItem(IDC_FRAMING2)->HasVisibleStyle(), c.twoRows) << c.title;
        const int shown = c.twoRows ? IDC_FRAMING2 : IDC_FRAMING;
        EXPECT_EQ(Caption(*dialog, shown), "Waiting for Scanning");
        EXPECT_EQ(Colour(*dialog, shown), 0x00FF00u);
        EXPECT_FALSE(dialog->GetDlgItem(IDC_SYNC)->IsWindowEnabled());
        panel_test_support::ExpectTidyDialog(*dialog, c.title);
    }
}

TEST_F(DsnAutoDetectionTest, TheScanIsShownAndARepeatedResultDrawsOnce) {
    auto dialog = Make(0x4000, 1);
    Push(1, 2, 1, 0, 2, 0, 255);
    dialog->RefreshDetectionStatus();
    EXPECT_EQ(Caption(*dialog, IDC_FRAMING), "Scanning ESF");
    EXPECT_EQ(Colour(*dialog, IDC_FRAMING), 0xFF0000u);
    EXPECT_EQ(Caption(*dialog, IDC_CODING), "AMI");
    EXPECT_EQ(Caption(*dialog, IDC_PATTERN), "Waiting for Scanning");
    EXPECT_FALSE(dialog->GetDlgItem(IDC_SYNC)->IsWindowEnabled());
    Push(2, 2, 2, 1, 2, 7, 0);
    dialog->RefreshDetectionStatus();
    EXPECT_EQ(Caption(*dialog, IDC_CODING), "B8ZS");
    EXPECT_EQ(Caption(*dialog, IDC_PATTERN), "Not Detected!!!");
    EXPECT_TRUE(dialog->GetDlgItem(IDC_SYNC)->IsWindowEnabled());
    const int updates = dialog->LabelUpdates();
    Push(2, 1, 2, 1, 2, 7, 6);
    dialog->RefreshDetectionStatus();
    EXPECT_EQ(dialog->LabelUpdates(), updates);
    EXPECT_EQ(Caption(*dialog, IDC_FRAMING), "ESF");
    // Sync. Gen. by real mouse events; the command carries the word and the test.
    requests.Clear();
    ASSERT_TRUE(ClickAtPoint(*dialog, IDC_SYNC));
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.result, 3);
    ASSERT_TRUE(ClickAtPoint(*dialog, IDC_CANCEL));
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.result, 2);
    if (!ui::test::ShotsDir().empty()) {
        ui::test::SaveShot(dialog->Widget(), "detection-ds1-detected");
        auto e3 = Make(0x100);
        Push(1, 1, 1, 0, 6, 3, 1);
        e3->RefreshDetectionStatus();
        ui::test::SaveShot(e3->Widget(), "detection-e3-scanning");
    }
}

// Enter, Escape and Space are ignored, also on a button Tab gave the focus: the detection goes
// on and the dialog stays; only a click on Cancel cancels it.
TEST_F(DsnAutoDetectionTest, KeysOnTheFocusedCancelButtonCancelNothing) {
    auto dialog = Make(0x400);
    ASSERT_TRUE(ui::test::FocusControl(*dialog, IDC_CANCEL));
    for (const int key : {VK_RETURN, VK_ESCAPE, VK_SPACE}) {
        ui::test::PressKey(*dialog, key, IDC_CANCEL);
        ui::test::PressKey(*dialog, key);
    }
    EXPECT_TRUE(dialog->IsWindowVisible());
    AUTOMATIC_DETECTION_RESULT result{};
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_NE(result.result, 2) << "the detection is not cancelled";
    ASSERT_TRUE(ClickAtPoint(*dialog, IDC_CANCEL));
    uds.GetAutoDetectionResult(result, 0);
    EXPECT_EQ(result.result, 2);
}

TEST_F(DsnAutoDetectionTest, StatusFiveClosesAtTheNextRefreshWithOneRecorderNotice) {
    std::vector<ui::ControlNotice> notices;
    ui::SetControlObserver([&](const ui::ControlNotice& n) { notices.push_back(n); });
    auto dialog = Make(0x400);
    ui::test::PressKey(*dialog, VK_RETURN);
    ui::test::PressKey(*dialog, VK_ESCAPE);
    EXPECT_TRUE(dialog->IsWindowVisible());
    Push(5, 2, 2, 0, 6, 1, 2);
    dialog->RefreshDetectionStatus();
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_EQ(Caption(*dialog, IDC_FRAMING2), "Waiting for Scanning");
    dialog->RefreshDetectionStatus();
    EXPECT_FALSE(dialog->IsWindowVisible());
    dialog->CloseDetection();
    std::size_t clicks = 0;
    for (const auto& n : notices) {
        clicks += n.controlId == IDC_CANCEL ? 1 : 0;
    }
    EXPECT_EQ(clicks, 1u);
}

} // namespace dsn_auto_detection_test
