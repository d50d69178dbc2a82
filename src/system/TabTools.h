#pragma once
// The tools page: a tab host over the script, options, settings, versions, self-diagnostic and
// environment alarms tabs. It draws the tab strip, switches tabs under the switching rules,
// routes the main window's data items to the tabs that care and passes enabling, closing and
// refreshing down to them.

#include "src/app/HalfPageBase.h"
#include "src/app/ToolsPageHooks.h"
#include "src/system/ToolsPageHost.h"
#include "src/system/ToolsTabs.h"

#include <array>
#include <memory>

class CMacro;
class CTabOptions;

class CTabTools : public CTravikPageBase, public app::ToolsPageHooks {
public:
    static constexpr int IDD = 268;
    static constexpr int IDC_CLICK_AREAS[system_pages::kTabCount] = {1000, 1001, 1002,
                                                                     1003, 1017, 1022};
    static constexpr int IDC_STRIP = 1457;
    static constexpr int IDC_LEFT_BORDER = 1189;
    static constexpr int IDC_BOTTOM_BORDER = 1194;
    static constexpr int IDC_RIGHT_BORDER = 1198;
    static constexpr int kFirstStripBitmap = 313;
    // The strip of tab n is bitmap 313 + n - 1, 782 x 26 pixels; the borders 218, 219, 220.
    static constexpr int kStripWidth = 782;
    static constexpr int kStripHeight = 26;

    // `mainWindow` is the parent window; `host` what the page asks of it.
    CTabTools(CWnd* mainWindow, system_pages::ToolsPageHost& host, CUpdateDataStruct* data,
              CMacro* macro);
    ~CTabTools() override;

    // --- CTravikPageBase ------------------------------------------------------------------------
    void EnablePage(BOOL enable) override;
    void CloseChildDialogs() override;
    void RefreshPage() override;
    void OnTargetEvent(DWORD itemId, void* record) override;

    // --- app::ToolsPageHooks --------------------------------------------------------------------
    void ShowOptionsTab() override;
    void EnableTabSwitching(BOOL allow) override { m_bTabSwitching = allow ? 1 : 0; }
    void RefreshLockState() override;
    void BuildWaitingTabs() override;

    void SelectTab(int index);
    void ShowDiagnosticTab();
    void RelabelTabs();
    void GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& titles,
                              telecom::PagePairs& pairs);
    void SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& titles,
                              const telecom::PagePairs& pairs,
                              const telecom::TestCaseTypes& testCase);

    // State the tabs and tests read.
    system_pages::ToolsPageHost& Host() { return m_host; }
    CMacro* Macro() const { return m_hMacro; }
    int CurrentTab() const { return m_nCurrentTab; }
    int TabSwitching() const { return m_bTabSwitching; }
    // The tab at index 1 to 6 (null when it does not exist), and the one of a dialog id. A tab
    // still waiting to be built is built first.
    system_pages::ToolsTab* Tab(int index) const;
    system_pages::ToolsTab* TabById(int dialogId) const;
    CTabOptions* OptionsTab() const;
    CTabOneDlg* CaptionLabel(int index) const;
    // The strip bitmaps loaded since the page was made.
    int StripLoads() const { return m_stripLoads; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void SetStrip(int index);
    void ShowTabsOver(int index);
    // True when a self-diagnostic runs (SDS_STATUS bytes 6 and 7 both set).
    bool DiagnosticActive();
    void CreateTabs();
    // Builds the tab of `dialogId` if it is still waiting; a tab that cannot be made stays null.
    void BuildTab(int dialogId);
    // The tab at index 1 to 6 if it is built, without building it; whether it is built or waiting.
    system_pages::ToolsTab* BuiltTab(int index) const;
    bool TabExists(int index) const;
    // The slot of a tab's dialog id in the tab table; kTabCount for an id of no tab.
    std::size_t SlotOf(int dialogId) const;

    system_pages::ToolsPageHost& m_host;
    CMacro* m_hMacro;
    // By the slot of kToolsTabs (index - 1).
    std::array<std::unique_ptr<system_pages::ToolsTab>, system_pages::kTabCount> m_tabs;
    // The tabs not built yet, by slot: the page builds the options tab (the unit lock) and the
    // first tab at once, the others when something needs them or after the first window.
    std::array<bool, system_pages::kTabCount> m_tabWaiting{};
    std::array<std::unique_ptr<CTabOneDlg>, system_pages::kTabCount> m_labels;
    BYTE m_nTabCount = 6;
    BYTE m_nCurrentTab = 0;
    int m_bTabSwitching = 1;
    BYTE m_bShown = 0;
    int m_stripLoads = 0;
};
