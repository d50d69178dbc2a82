#pragma once
// CDownloadDlg: the modeless window in which a firmware download or copy without a progress
// callback shows its progress. OK and Cancel only raise flags that the running operation polls;
// while the window exists its parent is disabled. InstallFirmwareUi gives the firmware
// operations this dialog, the wait cursor, the message boxes and the file chooser.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <string>

class CDownloadDlg : public CDialog {
public:
    enum : int { IDD = 7001, IDC_PROGRESS = 7000, IDC_STATUS = 1031 };

    explicit CDownloadDlg(CWnd* parent);
    ~CDownloadDlg() override;

    // Builds the window, sets its caption, disables the parent and shows itself.
    BOOL Create(const std::string& title);

    void OkDisable();
    void OkEnableAndFocus();
    void OkShow();
    void OkHide();
    void CancelDisable();
    void CancelShow();
    void CancelHide();
    void CancelEnableAndFocus();

    CProgressCtrl& Progress() { return m_progress; }
    // Sets the status line from the member and repaints.
    void ShowStatus(const std::string& text);

    std::string m_status;
    bool m_cancel = false;
    bool m_ok = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    CProgressCtrl m_progress;
    CWnd* m_parentWindow;
};

// Installs the GUI side of the firmware operations (call once the GUI is up).
void InstallFirmwareUi();
