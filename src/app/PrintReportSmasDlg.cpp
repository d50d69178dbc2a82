#include "src/app/PrintReportSmasDlg.h"

#include "src/app/HalfPageBase.h"
#include "src/app/MainWindow.h"

namespace print_report_smas_dlg {

using ui::ControlTemplate;
using ui::Ctl;

constexpr ControlTemplate kControls[] = {
    {CPrintReportSmasDlg::IDC_TITLE,
     Ctl::Static,
     "SmartMode/AlarmScan Print Report",
     ui::style::kAlignCenter,
     false,
     {7, 1, 190, 21}},
    {CPrintReportSmasDlg::IDC_MESSAGE,
     Ctl::Static,
     "The scan report is not available yet.",
     ui::style::kAlignCenter,
     false,
     {3, 60, 200, 24}},
    {CPrintReportSmasDlg::IDC_CANCEL, Ctl::Button, "Cancel", 0, false, {113, 160, 41, 21}},
};

constexpr ui::DialogTemplate kTemplate{CPrintReportSmasDlg::IDD, 206, 186, kControls};

} // namespace print_report_smas_dlg

CPrintReportSmasDlg::CPrintReportSmasDlg(CTravikPageBase* page, CUpdateDataStruct* data,
                                         std::function<void(BOOL)> setPagesEnabled)
    : CDialog(print_report_smas_dlg::kTemplate, page), m_page(page), m_data(data),
      m_setPagesEnabled(std::move(setPagesEnabled)) {
    Create(page);
}

BOOL CPrintReportSmasDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    MapCommand(IDC_CANCEL, BN_CLICKED, [this] { OnCancelClick(); });
    return TRUE;
}

void CPrintReportSmasDlg::OnShowWindow(BOOL show) {
    if (show) {
        CenterWindow();
    }
}

void CPrintReportSmasDlg::OnCancelClick() {
    if (m_setPagesEnabled) {
        m_setPagesEnabled(TRUE);
    } else if (m_page != nullptr && m_page->MainWindow() != nullptr) {
        m_page->MainWindow()->SetPagesEnabled(TRUE);
    }
    if (m_page != nullptr) {
        m_page->EnablePage(TRUE);
    }
    EndDialog(IDCANCEL);
}
