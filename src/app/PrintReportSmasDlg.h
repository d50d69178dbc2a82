#pragma once
// The Smart Mode page's report dialog (416). The scan report itself is not available yet: the
// dialog says so, and its Cancel gives the page and page switching back.

#include "platform/ui/Dialog.h"

#include <functional>

class CTravikPageBase;
class CUpdateDataStruct;

class CPrintReportSmasDlg : public CDialog {
public:
    static constexpr int IDD = 416;
    static constexpr int IDC_TITLE = 2046;
    static constexpr int IDC_MESSAGE = 2052;
    static constexpr int IDC_OK = 1325;
    static constexpr int IDC_CANCEL = 1330;

    // Created hidden. `setPagesEnabled` switches the main window's page switching; empty: the
    // page's main window's.
    CPrintReportSmasDlg(CTravikPageBase* page, CUpdateDataStruct* data,
                        std::function<void(BOOL)> setPagesEnabled = {});

    void OnCancelClick();
    CUpdateDataStruct* DataLayer() const { return m_data; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CTravikPageBase* m_page;
    CUpdateDataStruct* m_data;
    std::function<void(BOOL)> m_setPagesEnabled;
};
