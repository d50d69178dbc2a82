#include "src/controls/TestName.h"

#include "platform/base/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "src/controls/DialogHosts.h"
#include "src/controls/PageStyle.h"
#include "src/controls/PopupKeyboard.h"
#include "src/controls/RecordText.h"
#include "src/text/ConfigDialogTexts.h"

#include <QWidget>

namespace test_name {

using D = CTestName;
using ui::Ctl;

constexpr UINT kLine = ui::style::kFrameHorizontal;

constexpr ui::ControlTemplate kControls[] = {
    {D::IDC_TITLE, Ctl::TvkLabel, "Test Name", 0, false, {0, 2, 182, 21}},
    {-1, Ctl::Frame, "", kLine, false, {0, 25, 182, 1}},
    {D::IDC_LABEL, Ctl::TvkLabel, "Test Name", 0, false, {18, 54, 63, 14}},
    {D::IDC_NAME, Ctl::Edit, "", 0, false, {84, 54, 79, 14}},
    {-1, Ctl::Frame, "", kLine, false, {0, 96, 182, 1}},
    {D::IDC_CANCEL, Ctl::TvkButton, "Cancel", 0, false, {9, 101, 41, 21}},
    {D::IDC_BACK, Ctl::TvkButton, "Back", 0, false, {50, 101, 41, 21}},
    {D::IDC_NEXT, Ctl::TvkButton, "Next", 0, false, {91, 101, 41, 21}},
    {D::IDC_FINISH, Ctl::TvkButton, "Finish", 0, false, {132, 101, 41, 21}},
};

constexpr ui::DialogTemplate kTemplate{D::IDD, 182, 123, kControls, ui::DlgKind::Popup};

constexpr ui::HelpRow kStandAloneHelp[] = {
    {D::IDC_CANCEL, 0x87001},
    {D::IDC_BACK, 0x87002},
    {D::IDC_FINISH, 0x87003},
};
constexpr ui::HelpRow kWizardHelp[] = {
    {D::IDC_CANCEL, 0x87004},
    {D::IDC_BACK, 0x87005},
    {D::IDC_FINISH, 0x87006},
};
constexpr DWORD kDefaultHelp = 0x87000;
constexpr int kWizardBottomGap = 45;
constexpr int kButtonShift = 50;

void Shift(CWnd* control, int dx) {
    const QWidget* w = control->Widget();
    control->MoveWindow(w->x() + dx, w->y(), w->width(), w->height());
}

} // namespace test_name

CTestName::CTestName(TestNameHost& page, CWnd* pageWindow, TestCaseData* data,
                     PageSwitchHost& mainWindow, int mode, int test, int step, int rateStep)
    : CDialog(test_name::kTemplate, pageWindow), m_page(page), m_pData(data),
      m_mainWindow(mainWindow), m_nMode(mode), m_nTest(test), m_nStep(step), m_nRateStep(rateStep) {
    MapClick(IDC_FINISH, [this] { OnFinish(); });
    MapClick(IDC_BACK, [this] { OnBack(); });
    MapClick(IDC_CANCEL, [this] { OnCancelButton(); });
    Create(pageWindow);
    CenterWindow();
    Arrange();
}

void CTestName::Arrange() {
    if (m_nMode == 1) {
        for (int id : {IDC_CANCEL, IDC_BACK, IDC_NEXT, IDC_FINISH}) {
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        }
        GetDlgItem(IDC_NEXT)->EnableWindow(FALSE);
        SetHelpTable(test_name::kWizardHelp, test_name::kDefaultHelp);
        // Bottom edge 45 pixels above the main window's bottom edge.
        CWnd* parent = GetParentWnd();
        if (parent && parent->Widget()) {
            const QWidget* main = parent->Widget()->window();
            const QRect frame = main->frameGeometry();
            RECT rect;
            GetWindowRect(&rect);
            const int top = frame.bottom() + 1 - test_name::kWizardBottomGap - rect.Height();
            MoveWindow(rect.left, top, rect.Width(), rect.Height());
        }
    } else {
        GetDlgItem(IDC_BACK)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_NEXT)->ShowWindow(SW_HIDE);
        test_name::Shift(GetDlgItem(IDC_CANCEL), test_name::kButtonShift);
        test_name::Shift(GetDlgItem(IDC_FINISH), -test_name::kButtonShift);
        SetHelpTable(test_name::kStandAloneHelp, test_name::kDefaultHelp);
    }
}

BOOL CTestName::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_nStep == kRenameStep) {
        TestCaseConfigRecord record{};
        if (m_pData) {
            m_pData->GetTestCaseConfig(record, 0);
        }
        const std::size_t test = m_nTest == 1 ? 1 : 0;
        m_strName = platform::Cp1252FieldToUtf8(
            reinterpret_cast<const char*>(record.data() + kTestNameOffset[test]),
            kTestNameFieldSize);
    } else {
        m_strName = m_page.GetPendingTestName();
    }
    CEdit& edit = Control<CEdit>(IDC_NAME);
    if (const QFont* font = m_page.GetPageFont()) {
        edit.SetFont(*font);
    }
    edit.SetLimitText(kNameLimit);
    SetWindowContextHelpId(IDD);
    return TRUE;
}

void CTestName::OnShowWindow(BOOL show) {
    if (!show) {
        return;
    }
    m_strTitle = g_strTestNameTitle.Text(0);
    m_strLabel = g_strTestNameCaption.Text(0);
    m_strCancel = g_strWizardButtons.Text(2);
    m_strFinish = m_nMode == 1 ? g_strFinishCaption.Text(0) : g_strCloseCaption.Text(0);
    Control<CTvkStatic>(IDC_TITLE).SetCaption(m_strTitle);
    Control<CTvkStatic>(IDC_LABEL).SetCaption(m_strLabel);
    Control<CTvkBttn>(IDC_BACK).SetCaption(g_strWizardButtons.Text(1));
    Control<CTvkBttn>(IDC_CANCEL).SetCaption(m_strCancel);
    Control<CTvkBttn>(IDC_FINISH).SetCaption(m_strFinish);
    SetDlgItemText(IDC_NAME, m_strName);
}

void CTestName::OnOK() {
    SetFocus();
}

// Drawn over the diagram like a setup step, it has the steps' frame.
void CTestName::OnEraseBkgnd(QPainter& painter) {
    if (const QWidget* self = Widget()) {
        page_style::PaintStepFrame(painter, self->rect());
    }
}

void CTestName::OnClose() {
    OnCancelButton();
}

void CTestName::OnFinish() {
    const std::string typed = GetDlgItemText(IDC_NAME);
    if (!record_text::AcceptForRecord(this, typed)) {
        return;
    }
    m_strName = typed;
    if (m_nMode == 1) {
        m_page.SetPendingTestName(m_strName);
        m_page.WizardNext(m_nStep);
    } else if (m_pData) {
        TestCaseConfigRecord record{};
        m_pData->GetTestCaseConfig(record, 0);
        const std::size_t test = m_nTest == 1 ? 1 : 0;
        platform::Utf8ToCp1252Field(m_strName,
                                    reinterpret_cast<char*>(record.data() + kTestNameOffset[test]),
                                    kTestNameFieldSize);
        m_pData->SetTestCaseConfig(record);
    }
    m_mainWindow.SetPagesEnabled(TRUE);
    m_page.EnablePage(TRUE);
    m_page.CloseTestNameDialog(this); // deletes this dialog
    DestroyDisplayedKeyboard();
}

void CTestName::OnBack() {
    if (m_nMode != 1) {
        return;
    }
    if (m_nStep == 12 || m_nStep == 23) {
        const int test = m_nStep == 12 ? 0 : 1;
        const int code = m_nStep == 12 ? 1 : 2;
        int dialog = kEthernetInterfaceDialog;
        if (m_nRateStep != 0 && m_page.GetEthernetAnalyzerKind(test) == 2) {
            dialog = kEthernetRateDialog;
        }
        m_page.OpenConfigDialog(dialog, code);
    } else {
        m_page.OpenConfigDialog(kChoiceStepDialog, m_nStep);
    }
    m_strName = GetDlgItemText(IDC_NAME);
    m_page.SetPendingTestName(m_strName);
    m_page.CloseTestNameDialog(this); // deletes this dialog
}

void CTestName::OnCancelButton() {
    m_mainWindow.SetPagesEnabled(TRUE);
    m_page.EnablePage(TRUE);
    m_page.SetWizardMode(0);
    if (m_nMode == 1) {
        m_page.ResetDiagramHighlight();
    }
    m_page.CloseTestNameDialog(this); // deletes this dialog
}

void CTestName::CloseForTest(int test) {
    if (test != m_nTest) {
        return;
    }
    m_mainWindow.SetPagesEnabled(TRUE);
    m_page.EnablePage(TRUE);
    if (m_nMode == 1) {
        m_page.ResetDiagramHighlight();
    }
    m_page.CloseTestNameDialog(this); // deletes this dialog
}

void CTestName::OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) {
    if (controlId == IDC_NAME) {
        if (gained) {
            if (!IsKeyboardShown(4)) {
                RECT rect;
                GetWindowRect(&rect);
                const int y = m_nMode == 1 ? rect.top - 185 : rect.bottom;
                CreateAppKeyboard(4, rect.left - 100, y, 1);
            }
        } else if (other.sameThread && other.sameDialog) {
            DestroyDisplayedKeyboard();
        }
    }
    CDialog::OnFocusChange(controlId, gained, other);
}
