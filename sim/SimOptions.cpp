/*
 * Turns the simulator's command line into a SimOptions, or into one error text naming the first
 * problem met. ParseSimOptions walks the arguments and hands each value to a small parser in
 * sim_options, which reports failure by returning false. Results are written as they are read, so
 * after a failure the caller's options may be partly filled and should not be used.
 */
#include "sim/SimOptions.h"

#include <cstdlib>
#include <cstring>

namespace sim_options {

bool ParseNumber(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number: empty text fails because nothing was read, and "80x"
    // because reading stops at the x. On failure `out` keeps its value.
    if (end == text || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool ParseRate(const std::string& text, double& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The range test is written as a negated "inside" because strtod accepts "nan", and every
    // comparison with NaN is false; testing for "below 0 or above 1" would let it through.
    if (end == text.c_str() || *end != '\0' || !(value >= 0.0 && value <= 1.0)) {
        return false;
    }
    out = value;
    return true;
}

// "loss=0.1,dup=0.05,reorder=0.05,delay=0.01,delay-ms=200"; false with `why` naming the item.
bool ParseFaults(const std::string& spec, sim::FaultRates& rates, std::string& why) {
    std::size_t start = 0;
    // Equality is allowed so that an empty last item is still looked at: "loss=0.1," and an empty
    // text both end in the NAME=VALUE error instead of passing unnoticed.
    while (start <= spec.size()) {
        const std::size_t comma = spec.find(',', start);
        const std::string item =
            spec.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // The split is at the first equals sign, so "loss=0.1=2" gives the value "0.1=2", which
        // ParseRate refuses.
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) {
            why = "\"" + item + "\" is not NAME=VALUE";
            return false;
        }
        const std::string name = item.substr(0, equals);
        const std::string value = item.substr(equals + 1);
        bool ok = false;
        if (name == "loss") {
            ok = ParseRate(value, rates.loss);
        } else if (name == "dup") {
            ok = ParseRate(value, rates.duplicate);
        } else if (name == "reorder") {
            ok = ParseRate(value, rates.reorder);
        } else if (name == "delay") {
            ok = ParseRate(value, rates.delay);
        } else if (name == "delay-ms") {
            // The delay is a time, not a chance, so it has its own range and message and stays out
            // of the sum below.
            long ms = 0;
            if (!ParseNumber(value.c_str(), 0, 600000, ms)) {
                why = "delay-ms \"" + value + "\" is not a number of ms from 0 to 600000";
                return false;
            }
            rates.delayMs = static_cast<DWORD>(ms);
            ok = true;
        } else {
            why = "unknown fault \"" + name + "\"";
            return false;
        }
        if (!ok) {
            why = name + " \"" + value + "\" is not a chance from 0 to 1";
            return false;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Each chance may be valid alone and the set still not: loss=0.6,dup=0.6 makes 1.2. The sum
    // covers the whole struct, so chances already in it that the text does not name count too.
    if (rates.loss + rates.duplicate + rates.reorder + rates.delay > 1.0) {
        why = "the chances add up to more than 1";
        return false;
    }
    return true;
}

// Exactly 32 hexadecimal digits, most significant first, eight to a word.
bool ParseKey(const char* text, cipher::Key& key) {
    return std::strlen(text) == 32 && cipher::ParseKeyText(text, key);
}

// Returning false lets a caller set the message and leave in one statement.
bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

} // namespace sim_options

namespace sim {

// The text is written by hand: a new option in ParseSimOptions or a new name in ParseFaults has to
// be added here as well.
const char* SimUsage() {
    return "usage: sui-target-sim --port N [--seed N] [--to-host FAULTS]"
           " [--from-host FAULTS] [--key HEX32] [--no-reply-cache] [--refuse-sessions]"
           " [--quiet]\n"
           "  FAULTS: comma-separated loss=R,dup=R,reorder=R,delay=R,delay-ms=N\n"
           "          (R a chance per datagram from 0 to 1; together at most 1)\n";
}

bool ParseSimOptions(int argc, const char* const* argv, SimOptions& options, std::string& error) {
    using sim_options::Fail;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (option == "--no-reply-cache") {
            options.replyCache = false;
            continue;
        }
        if (option == "--refuse-sessions") {
            options.refuseSessions = true;
            continue;
        }
        // Names are checked before values, so an unknown option at the end of the line is reported
        // as unknown, not as lacking a value.
        const bool known = option == "--port" || option == "--seed" || option == "--to-host" ||
                           option == "--from-host" || option == "--key";
        if (!known) {
            return Fail(error, "unknown option \"" + option + "\"");
        }
        if (i + 1 >= argc) {
            return Fail(error, option + " needs a value");
        }
        // The next argument is taken as the value whatever it looks like: "--port --quiet" tries
        // "--quiet" as a port and fails. Advancing `i` keeps the value from being read as an
        // option.
        const char* value = argv[++i];
        const std::string quoted = std::string("\"") + value + "\"";
        if (option == "--port") {
            if (!sim_options::ParseNumber(value, 0, 65535, options.port)) {
                return Fail(error, "--port " + quoted + " is not a port from 0 to 65535");
            }
        } else if (option == "--seed") {
            long number = 0;
            if (!sim_options::ParseNumber(value, 0, 0x7FFFFFFF, number)) {
                return Fail(error, "--seed " + quoted + " is not a number from 0 to 2147483647");
            }
            options.faults.seed = static_cast<std::uint32_t>(number);
        } else if (option == "--to-host" || option == "--from-host") {
            FaultRates& rates =
                option == "--to-host" ? options.faults.toHost : options.faults.fromHost;
            std::string why;
            if (!sim_options::ParseFaults(value, rates, why)) {
                return Fail(error, option + " " + quoted + ": " + why);
            }
        } else {
            // Only --key can get here, since the other known options have their branches above.
            // Parsing into a local leaves options.key alone when the text is refused.
            cipher::Key parsed{};
            // The key is a secret: the message says what is wrong, never what was given.
            if (!sim_options::ParseKey(value, parsed)) {
                return Fail(error, "--key needs 32 hexadecimal digits");
            }
            options.key = parsed;
        }
    }
    // ParseNumber accepts no port below 0, so a negative one here was not given on the command
    // line; port 0 passes.
    if (options.port < 0) {
        return Fail(error, "--port is missing");
    }
    return true;
}

} // namespace sim
