#pragma once
// Context help: opens the help page of a context id. The viewer is replaceable, so tests can
// record which id was asked for.

#include "platform/base/Types.h"

#include <functional>
#include <string>

namespace ui {

void ShowContextHelp(DWORD contextId);

// Null restores the default viewer, which opens "<help folder>/<id>.htm" and tells the user in a
// message box when no folder is set, the page is missing or no viewer can open it.
using HelpViewer = std::function<void(DWORD contextId)>;
void SetHelpViewer(HelpViewer viewer);
void SetHelpFolder(const std::string& folder);

} // namespace ui
