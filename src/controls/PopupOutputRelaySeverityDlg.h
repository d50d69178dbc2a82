#pragma once
// The pop-up in which the user chooses which alarm severities close one output relay: one toggle
// per severity over the relay's mask. "Close" hands the new mask to the owning tab, "Cancel"
// closes without change; the tab closes and deletes the pop-up in both cases.

#include "platform/ui/Dialog.h"

class RelaySeverityHost;

class CPopupOutputRelaySeverityDlg : public CDialog {
public:
    static constexpr int IDD = 393;
    static constexpr int IDC_TITLE = 4359;
    static constexpr int IDC_WARNING = 4360;
    static constexpr int IDC_MINOR = 4361;
    static constexpr int IDC_CRITICAL = 4362;
    static constexpr int IDC_MAJOR = 4363;
    static constexpr int IDC_DEFAULT = 1060;
    static constexpr int IDC_CANCEL = 1330;
    static constexpr int IDC_CLOSE = 1322;
    static constexpr DWORD kHelpId = 1;

    // Creates the window (hidden) at once; the owner shows it.
    CPopupOutputRelaySeverityDlg(RelaySeverityHost& owner, CWnd* ownerWindow, int value, int relay,
                                 BYTE mask);

    int Relay() const { return m_nRelay; }
    BYTE Mask() const { return m_mask; }
    int Value() const { return m_nValue; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}

private:
    void OnCloseButton();

    RelaySeverityHost& m_owner;
    int m_nValue;
    int m_nRelay;
    BYTE m_mask;
};
