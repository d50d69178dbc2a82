#pragma once
// Context-help tables as data: row n (from 1) of a page's control list gives the help id
// base + n; the first existing control whose rectangle, borders included, holds the cursor wins,
// else the base itself.

#include "platform/ui/Dialog.h"

#include <span>

namespace ethernet {

void SetHelpIds(CDialog& dialog, DWORD base, std::span<const int> controlIds);

} // namespace ethernet
