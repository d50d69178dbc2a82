// sui-target-sim: a target on 127.0.0.1 for running the application, or poking at the link, on
// one machine. It answers the unit commands, the session, every opcode family the simulator has a
// model for, and the object model (with the standard objects), and can put a lossy network
// between itself and the host. Logs every frame it receives (never a password).

#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/StandardObjects.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>

namespace target_sim_main {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

int Usage() {
    std::fprintf(stderr, "usage: sui-target-sim --port N [--seed N] [--to-host FAULTS]"
                         " [--from-host FAULTS] [--key HEX32] [--quiet]\n"
                         "  FAULTS: comma-separated loss=R,dup=R,reorder=R,delay=R,delay-ms=N\n"
                         "          (R a chance per datagram from 0 to 1; together at most 1)\n");
    return 2;
}

bool ParseNumber(const char* text, long low, long high, long& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

bool ParseRate(const std::string& text, double& out) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value >= 0.0 && value <= 1.0)) {
        return false;
    }
    out = value;
    return true;
}

// "loss=0.1,dup=0.05,reorder=0.05,delay=0.01,delay-ms=200"
bool ParseFaults(const std::string& spec, sim::FaultRates& rates) {
    std::size_t start = 0;
    while (start <= spec.size()) {
        const std::size_t comma = spec.find(',', start);
        const std::string item =
            spec.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) {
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
            long ms = 0;
            ok = ParseNumber(value.c_str(), 0, 600000, ms);
            rates.delayMs = static_cast<DWORD>(ms);
        }
        if (!ok) {
            return false;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return rates.loss + rates.duplicate + rates.reorder + rates.delay <= 1.0;
}

// 32 hexadecimal digits, most significant first, eight to a word.
bool ParseKey(const char* text, cipher::Key& key) {
    if (std::strlen(text) != 32) {
        return false;
    }
    cipher::Key words{};
    for (int i = 0; i < 32; ++i) {
        const char c = text[i];
        DWORD digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<DWORD>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<DWORD>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<DWORD>(c - 'A' + 10);
        } else {
            return false;
        }
        words[i / 8] = (words[i / 8] << 4) | digit;
    }
    key = words;
    return true;
}

void PrintCounts(const char* direction, const sim::FaultCounts& c) {
    std::printf("%s: %u lost, %u duplicated, %u reordered, %u delayed\n", direction, c.lost,
                c.duplicated, c.reordered, c.delayed);
}

} // namespace target_sim_main

int main(int argc, char** argv) {
    using namespace target_sim_main;
    long port = -1;
    bool quiet = false;
    sim::RandomFaults faults;
    std::optional<cipher::Key> key;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        long number = 0;
        if (std::strcmp(argv[i], "--port") == 0 && hasValue) {
            if (!ParseNumber(argv[++i], 0, 65535, port)) {
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            if (!ParseNumber(argv[++i], 0, 0x7FFFFFFF, number)) {
                return Usage();
            }
            faults.seed = static_cast<std::uint32_t>(number);
        } else if (std::strcmp(argv[i], "--to-host") == 0 && hasValue) {
            if (!ParseFaults(argv[++i], faults.toHost)) {
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--from-host") == 0 && hasValue) {
            if (!ParseFaults(argv[++i], faults.fromHost)) {
                return Usage();
            }
        } else if (std::strcmp(argv[i], "--key") == 0 && hasValue) {
            cipher::Key parsed{};
            if (!ParseKey(argv[++i], parsed)) {
                return Usage();
            }
            key = parsed;
        } else if (std::strcmp(argv[i], "--quiet") == 0) {
            quiet = true;
        } else {
            return Usage();
        }
    }
    if (port < 0) {
        return Usage();
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    sim::TargetSimulator simulator;
    if (!quiet) {
        simulator.SetLogger([](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    sim::UnitTarget unit(simulator);
    // Every family model registered for the simulator comes with the opcode end.
    sim::OpcodeTarget opcodes(simulator);
    opcodes.SetKey(key);
    sim::ObjectTarget objects(simulator);
    sim::AddStandardObjects(objects);
    simulator.SetRandomFaults(faults);
    if (const int error = simulator.Start(static_cast<WORD>(port)); error != 0) {
        std::fprintf(stderr, "sui-target-sim: cannot bind 127.0.0.1:%ld: %s\n", port,
                     std::strerror(error));
        return 1;
    }
    std::printf("sui-target-sim listening on 127.0.0.1:%u\n", simulator.Port());
    std::fflush(stdout);
    // The families' results are pushed once a second while a host holds a session.
    for (int tick = 1; g_stop == 0; ++tick) {
        ::usleep(100000);
        if (tick % 10 == 0 && simulator.HasSession()) {
            opcodes.PushPeriodic();
        }
    }
    simulator.Stop();
    PrintCounts("to host", simulator.ToHostFaults());
    PrintCounts("from host", simulator.FromHostFaults());
    std::printf("resends: %u, given up: %u\n", simulator.Resends(), simulator.GivenUp());
    return 0;
}
