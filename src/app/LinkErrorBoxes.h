#pragma once
// The link's error boxes as the program shows them: one OK box per text on the GUI thread.

#include <string>

namespace app {

// Makes the GUI the opcode manager's message box sink. A failure is posted to the GUI thread and
// never holds the thread that sent the request; while a box of the same text is open, further
// failures are counted into it rather than stacked.
void InstallLinkErrorBoxes();

// Shows (or counts into the open box) one failure's box; what the sink posts to the GUI thread.
void ShowLinkErrorBox(const std::string& text, const std::string& title);

// Closes the link's boxes that are open: the link was found lost, which the reconnecting box
// says, and it would cover them.
void CloseLinkErrorBoxes();

// How many failures the box of that text has counted since it opened (0: none open).
int LinkErrorBoxCount(const std::string& text);

} // namespace app
