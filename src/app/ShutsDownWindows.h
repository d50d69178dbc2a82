#pragma once
// The shut-down dialog of a local unit's quit command: it ends the program and then asks the
// host to power off (the preselected toggle) or to restart. Cancel leaves everything running.

#include "platform/ui/Dialog.h"

#include <functional>

class CzvtShutsDownWindows : public CDialog {
public:
    static constexpr int IDD = 251;
    static constexpr int IDC_TITLE = 1866;
    static constexpr int IDC_SHUT_DOWN = 1868;
    static constexpr int IDC_RESTART = 1188;
    static constexpr int IDC_HIDDEN_CANCEL = 1193;
    static constexpr int IDC_OK = 1862;
    static constexpr int IDC_CANCEL = 1864;

    // `closeConnectionAndExit`: the main window closes its connection and ends its modal run.
    CzvtShutsDownWindows(CWnd* parent, std::function<void()> closeConnectionAndExit);

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override {}

private:
    void SetCaptions();
    void OnOkButton();

    std::function<void()> m_closeConnectionAndExit;
};
