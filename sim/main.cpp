// sui-target-sim: a target on 127.0.0.1 for running the application, or poking at the link, on
// one machine. It answers the unit commands, the session, every opcode family the simulator has a
// model for, and the object model (with the standard objects), and can put a lossy network
// between itself and the host. Logs every frame it receives (never a password).

#include "sim/ObjectTarget.h"
#include "sim/OpcodeTarget.h"
#include "sim/SimOptions.h"
#include "sim/StandardObjects.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace target_sim_main {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

void PrintCounts(const char* direction, const sim::FaultCounts& c) {
    std::printf("%s: %u lost, %u duplicated, %u reordered, %u delayed\n", direction, c.lost,
                c.duplicated, c.reordered, c.delayed);
}

} // namespace target_sim_main

int main(int argc, char** argv) {
    using namespace target_sim_main;
    sim::SimOptions options;
    std::string error;
    if (!sim::ParseSimOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "sui-target-sim: %s\n%s", error.c_str(), sim::SimUsage());
        return 2;
    }
    const long port = options.port;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    sim::TargetSimulator simulator;
    if (!options.quiet) {
        simulator.SetLogger([](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    sim::UnitTarget unit(simulator);
    // Every family model registered for the simulator comes with the opcode end.
    sim::OpcodeTarget opcodes(simulator);
    opcodes.SetKey(options.key);
    opcodes.SetReplyCache(options.replyCache);
    sim::ObjectTarget objects(simulator);
    sim::AddStandardObjects(objects);
    simulator.SetRandomFaults(options.faults);
    if (options.refuseSessions) {
        sim::Faults faults = simulator.GetFaults();
        faults.dropIncoming[static_cast<std::size_t>(sim::FrameKind::Connect)] = 0xFFFFFFFFu;
        simulator.SetFaults(faults);
    }
    if (const int bindError = simulator.Start(static_cast<WORD>(port)); bindError != 0) {
        std::fprintf(stderr, "sui-target-sim: cannot bind 127.0.0.1:%ld: %s\n", port,
                     std::strerror(bindError));
        return 1;
    }
    std::printf("sui-target-sim listening on 127.0.0.1:%u\n", simulator.Port());
    std::fflush(stdout);
    // The families' results that changed are pushed once a second while a host holds a session.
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
