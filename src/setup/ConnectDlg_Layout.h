#pragma once
// The Connection page's dialog template and its context-help pairs.

#include "platform/ui/Dialog.h"

#include <span>

namespace connect_layout {

std::span<const ui::ControlTemplate> Controls();
const ui::DialogTemplate& Template();
// 89 (control id, help context id) pairs in the order they are tried.
std::span<const ui::HelpRow> HelpTable();

} // namespace connect_layout
