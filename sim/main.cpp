// sui-target-sim: a target on 127.0.0.1 for running the application, or poking at the link, on
// one machine. Logs every frame it receives (never a password).

#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace sim_main {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

int Usage() {
    std::fprintf(stderr, "usage: sui-target-sim --port N\n");
    return 2;
}

} // namespace sim_main

int main(int argc, char** argv) {
    long port = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || port < 0 || port > 65535) {
                return sim_main::Usage();
            }
        } else {
            return sim_main::Usage();
        }
    }
    if (port < 0) {
        return sim_main::Usage();
    }
    std::signal(SIGINT, sim_main::OnSignal);
    std::signal(SIGTERM, sim_main::OnSignal);

    sim::TargetSimulator simulator;
    simulator.SetLogger([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    if (const int error = simulator.Start(static_cast<WORD>(port)); error != 0) {
        std::fprintf(stderr, "sui-target-sim: cannot bind 127.0.0.1:%ld: %s\n", port,
                     std::strerror(error));
        return 1;
    }
    std::printf("sui-target-sim listening on 127.0.0.1:%u\n", simulator.Port());
    std::fflush(stdout);
    // The target's opcode families and unit commands; its results pushed once a second while a
    // host holds a session.
    sim::OpcodeTarget target(simulator);
    sim::UnitTarget unit(simulator);
    for (int tick = 1; sim_main::g_stop == 0; ++tick) {
        ::usleep(100000);
        if (tick % 10 == 0 && simulator.HasSession()) {
            target.PushPeriodic();
        }
    }
    simulator.Stop();
    return 0;
}
