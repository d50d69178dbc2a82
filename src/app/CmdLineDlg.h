#pragma once
// The command-line help: a modal list of every option with its description.

#include "platform/ui/Dialog.h"
#include "src/app/AppSettings.h"

#include <string>
#include <utility>
#include <vector>

class CCmdLineDlg : public CDialog {
public:
    static constexpr int IDD = 249;
    static constexpr int IDC_LIST = 4728;
    static constexpr int IDC_TITLE = 1014;
    static constexpr int IDC_SUBTITLE = 1010;
    static constexpr int IDC_CLOSE = 1330;

    explicit CCmdLineDlg(const app::AppSettings& settings, CWnd* parent = nullptr);

    // The rows of the list (option, description).
    static std::vector<std::pair<std::string, std::string>> Rows(const app::AppSettings& settings);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override {}
    void OnOK() override {}

private:
    const app::AppSettings& m_settings;
};
