#pragma once
// Context help: opens the help page of a context id. The viewer is replaceable, so tests can
// record which id was asked for.

#include "platform/base/Types.h"

#include <functional>
#include <string>

class CWnd;

namespace ui {

void ShowContextHelp(DWORD contextId);

// Context-help mode: the cursor becomes the help cursor, and the next left click inside `window`
// (the window itself or a control of one of its pages) is not a click: the dialog that holds the
// control gives its help for that point, as for F1 there. Escape, another button, or a click
// outside the window ends the mode without help. A mode already running is left as it is.
void BeginContextHelpMode(CWnd& window);
bool InContextHelpMode();

// Null restores the default viewer, which opens "<help folder>/<id>.htm" and tells the user in a
// message box when no folder is set, the page is missing or no viewer can open it.
using HelpViewer = std::function<void(DWORD contextId)>;
void SetHelpViewer(HelpViewer viewer);
void SetHelpFolder(const std::string& folder);

} // namespace ui
