#pragma once
// Context help of the path overhead panels: one id per control in three columns (SONET wording,
// SDH wording, SDH wording on a VC-11 or VC-12 tributary).

#include "platform/ui/Dialog.h"

#include <span>

namespace sonet {

struct PohHelpRow {
    int controlId;
    DWORD sonet;
    DWORD sdh;
    DWORD sdhTributary;
};

std::span<const PohHelpRow> PohTransmitHelpTable();
std::span<const PohHelpRow> PohReceiveHelpTable();

// The rows as the dialog's lookup takes them: the SONET id and, as the alternative wording, the
// SDH id of column 2 or the tributary id of column 3.
std::span<const ui::HelpRow> PohTransmitHelp(int column);
std::span<const ui::HelpRow> PohReceiveHelp(int column);

} // namespace sonet
