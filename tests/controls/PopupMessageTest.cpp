#include "platform/base/Clock.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/MessageBoxDlg.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/text/TextTable.h"
#include "tests/platform/ui/UiTest.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace popup_message_test {

using CP = CPopupMessageErrorDlg;

constexpr int kButtons[] = {CP::IDC_OK,    CP::IDC_CANCEL, CP::IDC_YES,  CP::IDC_NO,
                            CP::IDC_RETRY, CP::IDC_IGNORE, CP::IDC_ABORT};
constexpr int kPictures[] = {CP::IDC_PICTURE_ERROR, CP::IDC_PICTURE_QUESTION,
                             CP::IDC_PICTURE_WARNING, CP::IDC_PICTURE_INFORMATION};

// The visible ones, in id order.
std::vector<int> Shown(CDialog& d, const int* ids, int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
        if (d.GetDlgItem(ids[i])->HasVisibleStyle()) {
            shown.push_back(ids[i]);
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

int CentreX(CDialog& d, int id) {
    const QWidget* w = d.GetDlgItem(id)->Widget();
    return w->x() + w->width() / 2;
}

class PopupMessageTest : public UiTest {};

TEST_F(PopupMessageTest, StyleWordChoosesButtonsPlacesAndPicture) {
    const struct {
        UINT style;
        std::vector<int> buttons;
        std::vector<int> picture;
    } cases[] = {
        {0x00, {CP::IDC_OK}, {}},
        {0x10, {CP::IDC_OK}, {CP::IDC_PICTURE_ERROR}},
        {0x30, {CP::IDC_OK}, {CP::IDC_PICTURE_WARNING}},
        {0x21, {CP::IDC_OK, CP::IDC_CANCEL}, {CP::IDC_PICTURE_QUESTION}},
        {0x22, {CP::IDC_YES, CP::IDC_NO}, {CP::IDC_PICTURE_QUESTION}},
        {0x44, {CP::IDC_YES, CP::IDC_NO, CP::IDC_CANCEL}, {CP::IDC_PICTURE_INFORMATION}},
        {0x05, {CP::IDC_CANCEL}, {}},
        {0x53, {}, {}},
        {0x1F6, {}, {}}, // higher bits ignored; set 6 and picture 0xF show nothing
    };
    for (const auto& c : cases) {
        CP popup(nullptr, "Something failed", c.style, 10000);
        ui::test::OnNextModal([&](CDialog& d) {
            std::vector<int> sorted = c.buttons;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(Shown(d, kButtons, 7), sorted) << std::hex << c.style;
            EXPECT_EQ(Shown(d, kPictures, 4), c.picture) << std::hex << c.style;
            EXPECT_EQ(d.Control<CTvkStatic>(CP::IDC_MESSAGE).GetCaption(), "Something failed");
            // Centres on W/2, W/4 and 3W/4, or the thirds, from the template's left edge.
            RECT client;
            d.GetClientRect(&client);
            const int w = client.Width();
            const int left = ui::DluToPixelsX(4);
            std::vector<int> expected;
            if (c.buttons.size() == 1) {
                expected = {w / 2};
            } else if (c.buttons.size() == 2) {
                expected = {(w / 2) / 2, (w / 2) / 2 + w / 2};
            } else if (c.buttons.size() == 3) {
                const int third = w / 3;
                expected = {third / 2, third / 2 + third, third / 2 + 2 * third};
            }
            for (std::size_t i = 0; i < c.buttons.size(); ++i) {
                EXPECT_NEAR(CentreX(d, c.buttons[i]), left + expected[i], 1) << c.buttons[i];
            }
            d.EndDialog(IDCANCEL);
        });
        popup.DoModal();
    }
}

TEST_F(PopupMessageTest, ButtonsEndTheBoxWithTheirResults) {
    const struct {
        UINT style;
        int button;
        INT_PTR result;
    } cases[] = {{0x22, CP::IDC_YES, IDYES},
                 {0x22, CP::IDC_NO, IDNO},
                 {0x10, CP::IDC_OK, IDOK},
                 {0x01, CP::IDC_CANCEL, IDCANCEL},
                 {0x04, CP::IDC_CANCEL, IDCANCEL}};
    for (const auto& c : cases) {
        CP popup(nullptr, "\n \n Are you sure you want to quit?", c.style, 10000);
        ui::test::OnNextModal([&](CDialog& d) { EXPECT_TRUE(ui::test::Click(d, c.button)); });
        EXPECT_EQ(popup.DoModal(), c.result);
    }
}

TEST_F(PopupMessageTest, EnterAndEscapeLeaveTheBoxOpen) {
    CP popup(nullptr, "Error", 0x10, 10000);
    ui::test::OnNextModal([](CDialog& d) {
        ui::test::PressKey(d, VK_RETURN);
        ui::test::PressKey(d, VK_ESCAPE);
        ui::test::PressKey(d, VK_RETURN, CP::IDC_OK);
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::Click(d, CP::IDC_OK);
    });
    EXPECT_EQ(popup.DoModal(), IDOK);
}

TEST_F(PopupMessageTest, ButtonlessStyleEndsAsCancelWhenItsTimeOutPasses) {
    auto platformClock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(platformClock);
    CP popup(nullptr, "The target is rebooting", 3, CP::kDefaultTimeoutMs);
    ui::test::OnNextModal([&](CDialog& d) {
        EXPECT_TRUE(Shown(d, kButtons, 7).empty());
        EXPECT_TRUE(Shown(d, kPictures, 4).empty());
        EXPECT_EQ(popup.TimerId(), CP::kCloseTimerId);
        platformClock->Advance(9999);
        ui::test::PumpEvents(20);
        EXPECT_TRUE(d.IsModalRunning()) << "not before ten seconds";
        platformClock->Advance(1);
    });
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
    EXPECT_EQ(popup.TimerId(), 0u);
}

TEST_F(PopupMessageTest, TimeOutRunsOnlyForTheButtonlessStyle) {
    auto platformClock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard(platformClock);
    CP popup(nullptr, "Warning", 0x30, 10);
    ui::test::OnNextModal([&](CDialog& d) {
        EXPECT_EQ(popup.TimerId(), 0u);
        platformClock->Advance(60000);
        ui::test::PumpEvents(20);
        EXPECT_TRUE(d.IsModalRunning());
        ui::test::Click(d, CP::IDC_OK);
    });
    EXPECT_EQ(popup.DoModal(), IDOK);
}

TEST_F(PopupMessageTest, OwnerClosesItsOpenPopupWhichAnswersCancel) {
    constexpr ui::DialogTemplate kOwnerTemplate{9000, 100, 60, {}};
    CDialog ownerWindow(kOwnerTemplate);
    ownerWindow.Create();
    PopupMessageOwner owner;
    CPopupMessageErrorDlg* seen = nullptr;
    ui::test::OnNextModal([&](CDialog& d) {
        seen = owner.OpenMessage();
        EXPECT_EQ(seen, &d);
        EXPECT_EQ(d.GetParentWnd(), &ownerWindow);
        owner.CloseChildDialog();
        EXPECT_EQ(owner.OpenMessage(), nullptr);
    });
    EXPECT_EQ(owner.ShowMessage(&ownerWindow, "Save failed", 0x30), IDCANCEL);
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(owner.OpenMessage(), nullptr);
    owner.CloseChildDialog(); // nothing open: nothing happens
}

struct LanguageGuard {
    ~LanguageGuard() { g_nLanguage = 0; }
};

TEST_F(PopupMessageTest, QuestionBoxShowsTheChosenQuestionInTheCurrentLanguage) {
    LanguageGuard guard;
    const struct {
        int language;
        int message;
        int button;
        const char* question;
        const char* yes;
        const char* no;
        int answer;
    } cases[] = {
        {1, 4, CMessageBox::IDC_NO, "Sauvegarder une configuration ?", "Oui", "Non", 0},
        {0, 1, CMessageBox::IDC_YES, "Save modifications?", "Yes", "No", 1},
        {0, 2, CMessageBox::IDC_YES, "Do you want to reboot the Rudivuv?", "Yes", "No", 1},
        {1, 3, CMessageBox::IDC_YES, "Charger une configuration ?", "Oui", "Non", 1},
        {0, 9, CMessageBox::IDC_NO, "", "Yes", "No", 0},
    };
    for (const auto& c : cases) {
        g_nLanguage = c.language;
        CMessageBox box(nullptr, 1, c.message);
        ui::test::OnNextModal([&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(CMessageBox::IDC_QUESTION), c.question);
            EXPECT_EQ(d.GetDlgItemText(CMessageBox::IDC_YES), c.yes);
            EXPECT_EQ(d.GetDlgItemText(CMessageBox::IDC_NO), c.no);
            EXPECT_EQ(d.GetDlgItemText(CMessageBox::IDC_TITLE), "Message");
            EXPECT_FALSE(d.GetDlgItem(CMessageBox::IDC_NOTICE)->HasVisibleStyle());
            EXPECT_FALSE(d.GetDlgItem(CMessageBox::IDC_OK)->HasVisibleStyle());
            ui::test::PressKey(d, VK_RETURN);
            ui::test::PressKey(d, VK_ESCAPE);
            EXPECT_TRUE(d.IsModalRunning());
            ui::test::Click(d, c.button);
        });
        EXPECT_EQ(box.DoModal(), IDCANCEL);
        EXPECT_EQ(box.m_nAnswer, c.answer) << c.message;
    }
}

TEST_F(PopupMessageTest, NoticeKindShowsTheNoticeAndOk) {
    CMessageBox box(nullptr, 2, 1);
    box.m_nAnswer = 5;
    ui::test::OnNextModal([](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(CMessageBox::IDC_NOTICE), "No Such File !");
        EXPECT_EQ(d.GetDlgItemText(CMessageBox::IDC_OK), "OK");
        EXPECT_FALSE(d.GetDlgItem(CMessageBox::IDC_YES)->HasVisibleStyle());
        EXPECT_FALSE(d.GetDlgItem(CMessageBox::IDC_QUESTION)->HasVisibleStyle());
        ui::test::Click(d, CMessageBox::IDC_OK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
    EXPECT_EQ(box.m_nAnswer, 5);
}

} // namespace popup_message_test
