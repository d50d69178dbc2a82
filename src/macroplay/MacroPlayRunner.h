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
// Exit status: 0 the play found no fault; 1 it went to its end but a line failed (a syntax error,
// a wrong value, a statement or sub-script that failed), or a file asked for could not be
// written, or the unit could not be reached; 2 a wrong command line; 3 the script could not be
// read (missing, a folder, unreadable, not a script's text); 4 the play was aborted (a loop or
// condition not closed, a refused line, a define error, a stop); 5 nothing was played or written
// because another SUI uses the data folder or the folder belongs to another user or others can
// write in it (a play holds the folder's lock, platform/base/FolderLock.h, while it runs).
// `dictionary`, when given, is played with in place of the script dictionary. The messages (the
// play's, the usage, what could not be done) go to `errors`, to `out` without it.
inline constexpr int kMacroPlayLineFailed = 1;
inline constexpr int kMacroPlayUsage = 2;
inline constexpr int kMacroPlayUnreadable = 3;
inline constexpr int kMacroPlayAborted = 4;
inline constexpr int kMacroPlayFolderRefused = 5;
int RunMacroPlay(int argc, const char* const* argv, std::ostream& out,
                 std::shared_ptr<const CVariableDictionary> dictionary = nullptr,
                 std::ostream* errors = nullptr);
