#pragma once
// Context help: opens the help page of a context id. The viewer is replaceable, so tests can
// record which id was asked for.

#include "platform/base/Types.h"

#include <functional>
#include <string>

namespace ui {

void ShowContextHelp(DWORD contextId);

// Null restores the default viewer, which opens "<help folder>/<id>.htm" when that file exists.
using HelpViewer = std::function<void(DWORD contextId)>;
void SetHelpViewer(HelpViewer viewer);
void SetHelpFolder(const std::string& folder);

} // namespace ui
