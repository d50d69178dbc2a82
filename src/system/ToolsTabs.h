#pragma once
// The tabs of the tools page: what the page asks of each, the table of the six tabs (index,
// caption item, dialog id) and the registry through which a tab library installs its class. A
// tab whose class is not installed is a placeholder that names itself and records what it is
// handed.

#include "platform/ui/Dialog.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMacro;
class CTabTools;
class CUpdateDataStruct;

namespace system_pages {

// Every tab of the tools page.
class ToolsTab : public CDialog {
public:
    using CDialog::CDialog;
    // A data item the tools page routes to this tab (the routing table names the tabs).
    virtual void OnToolsItem(DWORD itemId) = 0;
    // The tools page's EnablePage; the default enables or disables the tab's own window.
    virtual void EnableTab(BOOL enable) { EnableWindow(enable); }
    // Ends the tab's open pop-ups.
    virtual void CloseChildDialogs() {}
};

// Makes the tab as a modeless child of the tools page (created hidden).
using ToolsTabMaker = std::function<std::unique_ptr<ToolsTab>(
    CTabTools& page, CUpdateDataStruct* data, CMacro* macro)>;

// Installs (or, with an empty maker, removes) the class of a tab's dialog id.
void RegisterToolsTab(int dialogId, ToolsTabMaker maker);
const ToolsTabMaker* ToolsTabClassOf(int dialogId);

// The six tabs, in tab order (index 1 to 6).
struct ToolsTabRow {
    int index;
    int captionItem; // item of the tools tab names
    int dialogId;
    const char* className;
};
inline constexpr int kTabCount = 6;
inline constexpr int kScriptTab = 273;
inline constexpr int kOptionsTab = 182;
inline constexpr int kSettingsTab = 183;
inline constexpr int kVersionsTab = 386;
inline constexpr int kDiagnosticTab = 394;
inline constexpr int kEnvAlarmsTab = 385;
inline constexpr std::array<ToolsTabRow, kTabCount> kToolsTabs{{
    {1, 0, kScriptTab, "CTabScript"},
    {2, 1, kOptionsTab, "CTabOptions"},
    {3, 2, kSettingsTab, "CTabUserSettings"},
    {4, 3, kVersionsTab, "CTabToolsVersions"},
    {5, 4, kDiagnosticTab, "CTabToolsSelfDiagnostic"},
    {6, 5, kEnvAlarmsTab, "CTabToolsEnvAlarm"},
}};
// The orders of creation, closing of pop-ups and destruction, by dialog id.
inline constexpr std::array<int, kTabCount> kCreationOrder{182, 386, 183, 394, 385, 273};
inline constexpr std::array<int, kTabCount> kCloseOrder{182, 385, 394, 183, 386, 273};
inline constexpr std::array<int, kTabCount> kDestructionOrder{183, 394, 182, 385, 386, 273};

// The template of a placeholder tab, made before the dialog that refers to it.
struct PlaceholderTabTemplate {
    explicit PlaceholderTabTemplate(int dialogId);
    ui::DialogTemplate m_tabTemplate;
};

// A tab whose class is not built yet: it shows its name and records what it is handed.
class CPlaceholderTab : private PlaceholderTabTemplate, public ToolsTab {
public:
    CPlaceholderTab(const ToolsTabRow& row, CWnd* page, CUpdateDataStruct* data, CMacro* macro);
    ~CPlaceholderTab() override;
    void OnToolsItem(DWORD itemId) override { m_items.push_back(itemId); }
    void EnableTab(BOOL enable) override;
    void CloseChildDialogs() override { ++m_closeCount; }

    const ToolsTabRow& Row() const { return m_row; }
    const std::vector<DWORD>& Items() const { return m_items; }
    int CloseCount() const { return m_closeCount; }
    // The last EnableTab, -1 before the first.
    int LastEnable() const { return m_lastEnable; }
    CUpdateDataStruct* Data() const { return m_data; }
    CMacro* Macro() const { return m_macro; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    ToolsTabRow m_row;
    CUpdateDataStruct* m_data;
    CMacro* m_macro;
    std::vector<DWORD> m_items;
    int m_closeCount = 0;
    int m_lastEnable = -1;
};

} // namespace system_pages
