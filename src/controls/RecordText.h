#pragma once
// Texts a person types for the unit's records: those fields hold single bytes of the unit's code
// page, so a character the code page has not is refused where it is typed, with a message that
// names it, instead of reaching the unit as '?'.

#include <string>

class CWnd;

namespace record_text {

// The message that names the character the unit cannot store.
std::string RefusalText(const std::string& character);

// True when `text` can be stored as typed; otherwise tells the user in a box over `parent` and
// answers false (the caller then stores nothing and keeps the text for the user to mend).
bool AcceptForRecord(CWnd* parent, const std::string& text);

} // namespace record_text
