#pragma once
// The logger page's report dialog (279): the report type, where the report goes and the user
// field, which it stores in the unit's profile before the page saves or prints the report.

#include "platform/ui/Dialog.h"
#include "src/controls/PopupMessageErrorDlg.h"

#include <array>

class CTabLogger;
class CUpdateDataStruct;

class CPrintReportDlg : public CDialog {
public:
    static constexpr int IDD = 279;
    static constexpr const char* kNoTypeMessage =
        "\n\n You must select a report type before printing.";

    // Created hidden with the page as parent.
    CPrintReportDlg(CTabLogger* page, CUpdateDataStruct* data);
    ~CPrintReportDlg() override;

    void SetTest(int test) { m_nTest = test; }
    int Test() const { return m_nTest; }
    int ReportType() const { return m_nReportType; }
    // Ends the dialog's open message box with IDCANCEL.
    void EndChildMessageBox();
    CPopupMessageErrorDlg* OpenMessage() const { return m_message.OpenMessage(); }

    void OnOkClick();
    void OnCancelClick();
    void PresetReportType();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnFocusChange(int controlId, bool gained, const ui::FocusPeer& other) override;
    bool PreTranslateKey(int virtualKey) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnTypeClick(int controlId, int type);
    void ShowUserField();

    CTabLogger* m_page;
    CUpdateDataStruct* m_data;
    std::array<BYTE, 486> m_profile{};
    int m_nTest = 1;
    int m_nReportType = 0;
    PopupMessageOwner m_message;
};
