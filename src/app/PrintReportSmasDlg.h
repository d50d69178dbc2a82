#pragma once
// The Smart Mode page's report dialog (416): saves the Smart Mode / alarm scan report to a new
// file or appends it to the last one, or prints it. It lives as long as its page; Ok and Cancel
// only hide it.

#include "platform/ui/Dialog.h"
#include "src/app/PrintReportControls.h"
#include "src/controls/PopupMessageErrorDlg.h"

#include <functional>
#include <string>

class CPopupFileDialog;
class CTravikPageBase;
class CUpdateDataStruct;

class CPrintReportSmasDlg : public CDialog {
public:
    static constexpr int IDD = 416;
    static constexpr int IDC_TITLE = print_report::IDC_TITLE;
    static constexpr int IDC_DESTINATION = print_report::IDC_DESTINATION;
    static constexpr int IDC_OK = print_report::IDC_OK;
    static constexpr int IDC_CANCEL = print_report::IDC_CANCEL;

    // Created hidden. `setPagesEnabled` switches the main window's page switching; empty: the
    // page's main window's.
    CPrintReportSmasDlg(CTravikPageBase* page, CUpdateDataStruct* data,
                        std::function<void(BOOL)> setPagesEnabled = {});
    ~CPrintReportSmasDlg() override;

    void OnOkClick();
    void OnCancelClick();
    void SaveScanReport(int destination);
    // The proposed name "SmartModeAlarmScan<n>" (destination 1: the last existing file).
    std::string BuildScanReportFileName(int destination);
    void PrintScanReport();

    CUpdateDataStruct* DataLayer() const { return m_data; }
    const std::string& ReportFolder() const { return m_strReportFolder; }
    int FileCounter() const { return m_nFileCounter; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void GiveBackPage();

    CTravikPageBase* m_page;
    CUpdateDataStruct* m_data;
    std::function<void(BOOL)> m_setPagesEnabled;
    std::string m_strReportFolder;
    int m_nFileCounter = 0;
    bool m_bDestinationsFilled = false;
    CPopupFileDialog* m_pFileDlg = nullptr;
    PopupMessageOwner m_message;
};
