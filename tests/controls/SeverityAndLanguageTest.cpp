#include "platform/ui/TvkControls.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/LanguageDlg.h"
#include "src/controls/PopupOutputRelaySeverityDlg.h"
#include "src/text/TextTable.h"
#include "tests/controls/SmallDialogHosts.h"
#include "tests/platform/ui/UiTest.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace severity_and_language_test {

using S = CPopupOutputRelaySeverityDlg;
using L = CLanguageDlg;

// The environment alarms tab: keeps the relay masks and owns the pop-up.
class AlarmTab : public RelaySeverityHost {
public:
    void Open(int relay) {
        popup = std::make_unique<S>(*this, nullptr, 77, relay, masks[relay]);
        popup->ShowWindow(SW_SHOW);
    }
    void SetRelaySeverity(int relay, BYTE mask) override {
        masks[relay] = mask;
        calls.push_back("set " + std::to_string(relay));
    }
    void CloseSeverityPopup() override {
        calls.push_back("close");
        popup.reset();
    }
    BYTE masks[4] = {0, 0, 0, 0};
    std::vector<std::string> calls;
    std::unique_ptr<S> popup;
};

bool Pressed(CDialog& d, int id) {
    return d.Control<CTvkBttn>(id).GetValue() != 0;
}

class SeverityPopupTest : public UiTest {};

TEST_F(SeverityPopupTest, OpensWithTheMaskAndHandsTheNewMaskToTheTab) {
    AlarmTab tab;
    tab.masks[2] = 0x12;
    tab.Open(2);
    S& d = *tab.popup;
    EXPECT_TRUE(Pressed(d, S::IDC_WARNING));
    EXPECT_FALSE(Pressed(d, S::IDC_MINOR));
    EXPECT_FALSE(Pressed(d, S::IDC_MAJOR));
    EXPECT_TRUE(Pressed(d, S::IDC_CRITICAL));
    EXPECT_FALSE(d.GetDlgItem(S::IDC_DEFAULT)->HasVisibleStyle());
    EXPECT_EQ(d.GetWindowContextHelpId(), 393u);
    ui::test::SaveShot(d.Widget(), "severity");

    ASSERT_TRUE(ui::test::Click(d, S::IDC_WARNING));
    ASSERT_TRUE(ui::test::Click(d, S::IDC_MAJOR));
    ASSERT_TRUE(ui::test::Click(d, S::IDC_CLOSE));
    EXPECT_EQ(tab.masks[2], 0x18);
    EXPECT_EQ(tab.calls, (std::vector<std::string>{"set 2", "close"}));
    EXPECT_EQ(tab.popup, nullptr);
    ui::test::PumpEvents();
}

TEST_F(SeverityPopupTest, BitsOutsideTheSeveritiesSurviveAndCancelChangesNothing) {
    AlarmTab tab;
    tab.masks[0] = 0x01;
    tab.Open(0);
    ASSERT_TRUE(ui::test::Click(*tab.popup, S::IDC_MINOR));
    ASSERT_TRUE(ui::test::Click(*tab.popup, S::IDC_CLOSE));
    EXPECT_EQ(tab.masks[0], 0x05);

    tab.calls.clear();
    tab.masks[1] = 0x1E;
    tab.Open(1);
    ASSERT_TRUE(ui::test::Click(*tab.popup, S::IDC_WARNING));
    ASSERT_TRUE(ui::test::Click(*tab.popup, S::IDC_CANCEL));
    EXPECT_EQ(tab.masks[1], 0x1E);
    EXPECT_EQ(tab.calls, (std::vector<std::string>{"close"}));
    ui::test::PumpEvents();
}

TEST_F(SeverityPopupTest, EnterEscapeDoNotCloseAndHelpIsContextOne) {
    AlarmTab tab;
    tab.Open(3);
    ui::test::PressKey(*tab.popup, VK_RETURN);
    ui::test::PressKey(*tab.popup, VK_ESCAPE);
    ASSERT_NE(tab.popup, nullptr);
    EXPECT_TRUE(tab.popup->IsWindowVisible());
    EXPECT_TRUE(tab.calls.empty());
    std::vector<DWORD> shown;
    ui::SetHelpViewer([&](DWORD id) { shown.push_back(id); });
    EXPECT_EQ(tab.popup->FindHelpId(ui::test::CenterOf(*tab.popup, S::IDC_MAJOR)), 1u);
}

class LanguageDlgTest : public UiTest {
protected:
    void TearDown() override {
        g_nLanguage = 0;
        UiTest::TearDown();
    }
    ctltest::RecordingPageSwitch main;
    ctltest::RecordingOptionsTab tab;
};

std::vector<std::string> Captions(CDialog& d) {
    return {d.Control<CTvkStatic>(L::IDC_TITLE).GetCaption(),
            d.Control<CTvkStatic>(L::IDC_ENGLISH_LABEL).GetCaption(),
            d.Control<CTvkStatic>(L::IDC_FRENCH_LABEL).GetCaption(),
            d.Control<CTvkBttn>(L::IDC_OK).GetCaption()};
}

TEST_F(LanguageDlgTest, PressingFrenchSwitchesEveryCaptionAtOnce) {
    g_nLanguage = 0;
    L dlg(nullptr, tab, main);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(Captions(dlg),
              (std::vector<std::string>{"Language Setup", "English", "French", "OK"}));
    EXPECT_TRUE(Pressed(dlg, L::IDC_ENGLISH));
    EXPECT_FALSE(Pressed(dlg, L::IDC_FRENCH));
    ui::test::SaveShot(dlg.Widget(), "english");

    ASSERT_TRUE(ui::test::Click(dlg, L::IDC_FRENCH));
    EXPECT_EQ(g_nLanguage, 1);
    EXPECT_EQ(tab.languageChanges, 1);
    EXPECT_EQ(Captions(dlg),
              (std::vector<std::string>{"Configuration du language", "Anglais", "Français", "OK"}));
    EXPECT_FALSE(Pressed(dlg, L::IDC_ENGLISH));
    EXPECT_TRUE(Pressed(dlg, L::IDC_FRENCH));

    // The button of the language already selected stays pressed and changes nothing.
    ASSERT_TRUE(ui::test::Click(dlg, L::IDC_FRENCH));
    EXPECT_TRUE(Pressed(dlg, L::IDC_FRENCH));
    EXPECT_EQ(tab.languageChanges, 1);
    ASSERT_TRUE(ui::test::Click(dlg, L::IDC_ENGLISH));
    EXPECT_EQ(g_nLanguage, 0);
    EXPECT_EQ(tab.languageChanges, 2);
}

TEST_F(LanguageDlgTest, SameOrUnknownLanguageChangesNothing) {
    L dlg(nullptr, tab, main);
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(dlg, L::IDC_ENGLISH));
    EXPECT_EQ(g_nLanguage, 0);
    EXPECT_TRUE(Pressed(dlg, L::IDC_ENGLISH));
    dlg.SelectLanguage(2);
    dlg.SelectLanguage(-1);
    EXPECT_EQ(g_nLanguage, 0);
    EXPECT_EQ(tab.languageChanges, 0);
    EXPECT_EQ(Captions(dlg)[0], "Language Setup");
}

TEST_F(LanguageDlgTest, OwnersStayDisabledUntilOk) {
    static constexpr ui::ControlTemplate kNoControls[] = {{1, ui::Ctl::Static, "tab"}};
    static constexpr ui::DialogTemplate kTabTemplate{900, 100, 50, kNoControls,
                                                     ui::DlgKind::Caption};
    CDialog optionsTab(kTabTemplate);
    optionsTab.Create();
    optionsTab.ShowWindow(SW_SHOW);
    {
        L dlg(&optionsTab, tab, main);
        dlg.ShowWindow(SW_SHOW);
        EXPECT_FALSE(main.enabled);
        EXPECT_FALSE(optionsTab.IsWindowEnabled());
        EXPECT_TRUE(dlg.IsWindowEnabled());
        ui::test::PressKey(dlg, VK_RETURN);
        ui::test::PressKey(dlg, VK_ESCAPE);
        EXPECT_TRUE(dlg.IsWindowVisible());
        ASSERT_TRUE(ui::test::Click(dlg, L::IDC_OK));
        ui::test::PumpEvents();
        EXPECT_FALSE(dlg.IsWindow());
        EXPECT_TRUE(main.enabled);
        EXPECT_TRUE(optionsTab.IsWindowEnabled());
    }
    // Deleting after OK enables nothing twice.
    EXPECT_EQ(main.calls, (std::vector<std::string>{"pages off", "pages on"}));
    {
        L dlg(&optionsTab, tab, main);
        EXPECT_FALSE(optionsTab.IsWindowEnabled());
    }
    EXPECT_TRUE(optionsTab.IsWindowEnabled());
    EXPECT_TRUE(main.enabled);
}

} // namespace severity_and_language_test
