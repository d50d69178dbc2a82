#pragma once
// The headless script runner: plays one script with the data layer offline and no window, and
// prints every handled line and message, then every macro variable and the result.

#include <iosfwd>
#include <memory>

class CVariableDictionary;

// sui-macroplay [--data-root DIR] [--allow-task PATH]... [--dump-dictionary FILE]
//               [--dump-getters FILE] [--dump-handlers FILE] [--journal FILE]
//               [--write-testcase-macro BASE]
//               [--ip ADDRESS --udp-port PORT] script.scp
// --write-testcase-macro writes BASE + "scp" and BASE + "xls" inside the data root (no script
// needed); --dump-getters writes what every status and performance id reads; --dump-handlers
// writes handler|PART|NAME|SLOT|CASE for every row of the table-driven handlers.
// The journal holds one line per record or command the play stored or sent:
// write|MEMBER|STRUCT|HEX.
// Exit status 0 when the play found no fault (its last play result is 1), 1 when it did, 2 for
// a wrong command line.
// `dictionary`, when given, is played with in place of the script dictionary.
int RunMacroPlay(int argc, const char* const* argv, std::ostream& out,
                 std::shared_ptr<const CVariableDictionary> dictionary = nullptr);
