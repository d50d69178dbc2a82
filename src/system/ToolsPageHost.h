#pragma once
// What the tools page and its tabs ask of the main window and the application: page switching,
// the child-window list, the page selector's captions, confinement to the tools page, the
// telecom page's layout, the connection's kinds and credentials, help and the host settings.
// The shipped form works on CTravik200Dlg and CTravik200App; tests put a recording host there.

#include "platform/base/Types.h"
#include "src/app/TelecomLayoutState.h"
#include "src/app/TelecomLayouts.h"
#include "src/controls/DialogHosts.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CWnd;

namespace system_pages {

// What the connection is, from the command line and the connection record.
struct ConnectionKinds {
    bool remote = false;   // -REMOTE or a demo connection
    int platformKind = 0;  // 1 portable family, 2 rack family, 0 none
    int transportType = 0; // 5: the Zelk interface
    bool encryptionOn = false;
    bool liveUnit = false; // a unit is connected (not demo)
};

class ToolsPageHost : public PageSwitchHost {
public:
    // Non-zero while the pages may be switched.
    virtual int PageSwitching() = 0;
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    virtual void UpdatePageButtonCaptions() = 0;
    virtual void CloseAllChildDialogs() = 0;
    // Shows the tools page with the options tab and freezes page and tab switching.
    virtual void ShowToolsPage() = 0;
    virtual void GetTelecomPageLayout(std::array<std::string, telecom::kPageCount>& titles,
                                      telecom::PagePairs& pairs) = 0;
    virtual void SetTelecomPageLayout(const std::array<std::string, telecom::kPageCount>& titles,
                                      const telecom::PagePairs& pairs,
                                      const telecom::TestCaseTypes& testCase) = 0;
    virtual ConnectionKinds Kinds() = 0;
    // The connection's user name and password, for the length of the call only.
    virtual void UseCredentials(const std::function<void(const char*, const char*)>& use) = 0;
    virtual void ShowContextHelp(DWORD contextId) = 0;
    // The folder of the settings files ("Configuration" under the data folder), no separator.
    virtual std::string ConfigurationFolder() = 0;
    // The pointer-settings program (absolute path, empty when none is set) and its arguments.
    virtual std::string PointerProgram(std::vector<std::string>& arguments) = 0;
    // The application's connection settings and login profile (the identification dialog).
    virtual LoginHost& Login() = 0;
    // The -VERSION switch of the command line.
    virtual bool VersionSwitch() = 0;
    // This program's version: the four-part file version, or the three-part product version;
    // empty when unknown.
    virtual std::string ProgramVersion(bool fileVersion) = 0;
    // Tells the application that a board of this type is in the unit.
    virtual void SetBoardPresent(int boardType) = 0;
    // The installer of packages (absolute path, empty when none is set) and its argument.
    virtual std::string InstallerProgram(std::string& argument) = 0;
    // Rebuilds the main window's test status line (its titles follow the timeslot option).
    virtual void BuildTestStatusText() = 0;
    // The user data folder (settings files live in its "Configuration" folder), no separator.
    virtual std::string DataFolder() = 0;
};

} // namespace system_pages
