/*
 * Runs a hidden, reusable dialog that sends one scan report to a file or to the printer. Showing
 * it fills the destination list once. Ok hides it, hands the page back and then branches on the
 * selected item's data: 0 and 1 go through the file chooser to the data layer's SaveReport, 2 goes
 * to CLoggerToPrinter. The file counter lasts as long as the dialog, so the search for a free name
 * goes on from where the last one ended. The file chooser and message box are tracked in members
 * so that the destructor can end them while they are open.
 */
#include "src/app/PrintReportSmasDlg.h"

#include "platform/ui/UiServices.h"
#include "src/app/HalfPageBase.h"
#include "src/app/MainWindow.h"
#include "src/app/ReportPrinting.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/reports/LoggerToPrinter.h"

namespace print_report_smas_dlg {

constexpr ui::DialogTemplate kTemplate{CPrintReportSmasDlg::IDD, 206, 182,
                                       print_report::kControls<true>};
constexpr const char* kBaseName = "SmartModeAlarmScan";

} // namespace print_report_smas_dlg

// An empty setPagesEnabled is valid: GiveBackPage then goes through the page's main window. The
// report folder is read once here, so a data folder set up later does not change where this dialog
// proposes files.
CPrintReportSmasDlg::CPrintReportSmasDlg(CTravikPageBase* page, CUpdateDataStruct* data,
                                         std::function<void(BOOL)> setPagesEnabled)
    : CDialog(print_report_smas_dlg::kTemplate, page), m_page(page), m_data(data),
      m_setPagesEnabled(std::move(setPagesEnabled)), m_strReportFolder(app::ReportFolder()) {
    MapCommand(IDC_OK, BN_CLICKED, [this] { OnOkClick(); });
    MapCommand(IDC_CANCEL, BN_CLICKED, [this] { OnCancelClick(); });
    Create(page);
}

CPrintReportSmasDlg::~CPrintReportSmasDlg() {
    // The pointer is set just while SaveScanReport is inside DoModal, so a non-null value means
    // the chooser is still open. Its own child box is closed before the chooser itself.
    if (m_pFileDlg != nullptr) {
        m_pFileDlg->CloseChildDialog();
        m_pFileDlg->EndDialog(IDCANCEL);
        m_pFileDlg = nullptr;
    }
    m_message.CloseChildDialog();
}

BOOL CPrintReportSmasDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowContextHelpId(IDD);
    CCustomComboBox& list = Control<CCustomComboBox>(IDC_DESTINATION);
    list.SetItemHeight(-1, print_report::kEditHeight);
    list.SetItemHeight(0, print_report::kItemHeight);
    m_bDestinationsFilled = false;
    m_nFileCounter = 0;
    return TRUE;
}

void CPrintReportSmasDlg::OnShowWindow(BOOL show) {
    if (!show) {
        return;
    }
    // The page makes this dialog at start-up; the print system is asked for its printer only
    // once the dialog is first shown.
    if (!m_bDestinationsFilled) {
        m_bDestinationsFilled = true;
        app::FillReportDestinations(Control<CCustomComboBox>(IDC_DESTINATION),
                                    app::ReportPrinterFound(m_data));
    }
    CenterWindow();
}

// Undoes the locking of the page while the dialog was up. The callback takes precedence over the
// main window; the page itself is enabled in either case. A null page or main window is skipped.
void CPrintReportSmasDlg::GiveBackPage() {
    if (m_setPagesEnabled) {
        m_setPagesEnabled(TRUE);
    } else if (m_page != nullptr && m_page->MainWindow() != nullptr) {
        m_page->MainWindow()->SetPagesEnabled(TRUE);
    }
    if (m_page != nullptr) {
        m_page->EnablePage(TRUE);
    }
}

// The dialog is hidden and the page released before the report starts, so the chooser and message
// boxes come up over a usable page. EndDialog leaves the controls in place, which is why the
// destination can still be read after it. Item data outside 0 to 2 does nothing.
void CPrintReportSmasDlg::OnOkClick() {
    EndDialog(IDOK);
    GiveBackPage();
    const int destination =
        static_cast<int>(Control<CCustomComboBox>(IDC_DESTINATION).GetSelectedItemData());
    if (destination == 0 || destination == 1) {
        SaveScanReport(destination);
    } else if (destination == 2) {
        PrintScanReport();
    }
}

void CPrintReportSmasDlg::OnCancelClick() {
    GiveBackPage();
    EndDialog(IDCANCEL);
}

std::string CPrintReportSmasDlg::BuildScanReportFileName(int destination) {
    return app::ProposeReportFileName(m_strReportFolder, print_report_smas_dlg::kBaseName,
                                      m_nFileCounter, destination);
}

void CPrintReportSmasDlg::SaveScanReport(int destination) {
    const std::string name = BuildScanReportFileName(destination);
    CPopupFileDialog dialog(this, "Save", CPopupFileDialog::kSaveMode, m_strReportFolder, name,
                            app::kReportFileFilter,
                            destination == 1 ? CPopupFileDialog::kReplaceWithoutAsking : 0);
    // Points at a local object, so it must be cleared as soon as DoModal returns, before any early
    // return.
    m_pFileDlg = &dialog;
    const INT_PTR answer = dialog.DoModal();
    m_pFileDlg = nullptr;
    if (answer != IDOK) {
        return;
    }
    const std::string path = dialog.GetPathName();
    if (m_data == nullptr) {
        // Nothing is written: the empty file the chooser made for a new name goes again.
        CPopupFileDialog::RemoveMadeFile(dialog.MadeFile(), path);
        return;
    }
    ReportRequest request;
    request.test = 1;
    request.append = destination == 1 ? 1 : 0;
    request.kind = ReportKind::SmartModeAlarmScan;
    request.first = 0;
    request.last = -1;
    // The request holds a bare pointer into the local path string, which has to stay unchanged
    // until SaveReport returns.
    request.path = path.c_str();
    // The name holds no empty file while the scan report is gathered: the whole report comes
    // under it at once, or nothing does.
    CPopupFileDialog::RemoveMadeFile(dialog.MadeFile(), path);
    BYTE saved = 0;
    {
        ui::CWaitCursor wait;
        saved = m_data->SaveReport(request);
    }
    if (saved != 1) {
        // The page is preferred as the box's parent because this dialog is already hidden by now.
        m_message.ShowMessage(m_page != nullptr ? static_cast<CWnd*>(m_page) : this,
                              app::ReportNotWrittenMessage(m_data, path), 0x10);
    }
}

void CPrintReportSmasDlg::PrintScanReport() {
    CLoggerToPrinter printer(m_data);
    const PrintResult result = printer.PrintReport(1, ReportKind::SmartModeAlarmScan, 0, -1, 0);
    UINT style = 0;
    const std::string message = app::PrintResultMessage(result, printer.OutputPaths(), style);
    // An empty text means there is nothing to tell the operator, and style then still holds 0.
    if (!message.empty()) {
        m_message.ShowMessage(m_page != nullptr ? static_cast<CWnd*>(m_page) : this, message,
                              style);
    }
}
