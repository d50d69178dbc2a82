#pragma once
// The command line of sui-target-sim: its options, and what is wrong with a line that cannot be
// used, naming the option at fault.

#include "sim/TargetSimulator.h"
#include "src/link/PayloadCipher.h"

#include <optional>
#include <string>

namespace sim {

struct SimOptions {
    long port = -1;
    bool quiet = false;
    // false: a repeated request is handled again, as by a unit without a reply cache.
    bool replyCache = true;
    // true: session opens (connect commands) are not answered, as by a unit whose session
    // service is down; the unit commands are.
    bool refuseSessions = false;
    RandomFaults faults;
    std::optional<cipher::Key> key;
};

// Reads argv[1..argc-1] into `options`; false with `error` naming the option and its value when
// the line cannot be used (an unknown option, a missing or bad value, no --port).
bool ParseSimOptions(int argc, const char* const* argv, SimOptions& options, std::string& error);

// The usage lines the program prints after an error.
const char* SimUsage();

} // namespace sim
