#pragma once
// The self-diagnostic tab of the tools page: the kind of test (and, for the interface test, the
// signal), On/Off to start and stop it, and the module's report while it runs (status, result,
// completion, elapsed time and up to ten error entries). While a test runs the tools page and the
// main window's page switching stay on this tab.

#include "src/system/ToolsPageHost.h"
#include "src/system/ToolsTabs.h"

#include <cstdint>
#include <vector>

class CPopupMessageErrorDlg;
class CTabTools;
class CUpdateDataStruct;

namespace system_pages {
// One interface the interface test can be run on: its signal id, the bit of the configuration's
// interface mask that offers it, and its row of the SONET and SDH name tables.
struct SelfDiagSignal {
    DWORD id;
    std::uint64_t mask;
};
// In the order the signal list shows them (the name tables follow the same order).
extern const SelfDiagSignal kSelfDiagSignals[24];
// The signals a mask offers: "All Interfaces" (id 1) first, then every matching row; empty for a
// mask of 0. Each entry: id and name.
std::vector<std::pair<DWORD, std::string>> SelfDiagSignalChoices(std::uint64_t mask, bool sdh);
} // namespace system_pages

class CTabToolsSelfDiagnostic : public system_pages::ToolsTab {
public:
    static constexpr int IDD = 394;
    static constexpr int IDC_TYPE_LABEL = 4364;
    static constexpr int IDC_TYPE = 4367;
    static constexpr int IDC_SIGNAL_LABEL = 4365;
    static constexpr int IDC_SIGNAL = 4368;
    static constexpr int IDC_START_LABEL = 4366;
    static constexpr int IDC_ON_OFF = 4369;
    static constexpr int IDC_LIST_TITLE = 4371;
    static constexpr int IDC_LIST = 4370;
    static constexpr int IDC_STATUS_LABEL = 4372;
    static constexpr int IDC_RESULT_LABEL = 4374;
    static constexpr int IDC_COMPLETION_LABEL = 4376;
    static constexpr int IDC_ELAPSED_LABEL = 4378;
    static constexpr int IDC_STATUS = 4373;
    static constexpr int IDC_RESULT = 4380;
    static constexpr int IDC_COMPLETION = 4381;
    static constexpr int IDC_ELAPSED = 4382;
    static constexpr DWORD kHelpDefault = 0x88000;
    static constexpr int kRows = 10;

    CTabToolsSelfDiagnostic(CTabTools& page, system_pages::ToolsPageHost& host,
                            CUpdateDataStruct* data);
    ~CTabToolsSelfDiagnostic() override;

    // Items 173 (configuration), 174 (report) and 38 (test case).
    void OnToolsItem(DWORD itemId) override;
    void RefreshReport(BYTE force);
    void RefreshConfiguration();
    void OnTestCaseChanged();
    void CloseChildDialogs() override;

    CPopupMessageErrorDlg* MessageDialog() const { return m_pMessageDlg; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;

private:
    void SetCaptions();
    void FillSignals();
    void ClearResults();
    int SelectedType();
    DWORD SelectedSignal();
    bool TestCaseCleared();
    void ApplyStartRule();
    void SetOnOff(bool down);
    void OnTypeChanged();
    void OnSignalChanged();
    void OnOnOff();

    CTabTools& m_page;
    system_pages::ToolsPageHost& m_host;
    CUpdateDataStruct* m_pUDS;
    std::vector<BYTE> m_config;
    BOOL m_bVisible = FALSE;
    DWORD m_lastSignal = 1;
    DWORD m_configSignal = 255;
    bool m_resultsShown = true;
    int m_shownType = -1;
    CPopupMessageErrorDlg* m_pMessageDlg = nullptr;
};
