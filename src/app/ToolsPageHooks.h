#pragma once
// What the main window asks of the tools page beyond the page operations: the options tab forced
// to the front, tab switching frozen, the unit lock applied once the window is up, and the tabs
// the first window does not show built after it.

#include "platform/base/Types.h"

namespace app {

class ToolsPageHooks {
public:
    virtual ~ToolsPageHooks() = default;
    // Selects the tab that holds the options (under the switching rules) and redraws it.
    virtual void ShowOptionsTab() = 0;
    // 0 keeps the operator on the current tab; 1 lets the tabs be switched again.
    virtual void EnableTabSwitching(BOOL allow) = 0;
    // Applies the unit lock record to the options tab.
    virtual void RefreshLockState() = 0;
    // Builds the tabs still waiting to be built (the page builds the ones it needs at once).
    virtual void BuildWaitingTabs() = 0;
};

} // namespace app
