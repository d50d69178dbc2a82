// A connection to the target simulator over UDP on loopback for the round-trip benchmarks, with a
// registry of its own; the program registers its families and then opens the session.
#pragma once

#include "platform/base/RegistryStore.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"

#include <memory>
#include <string>

namespace bench {

struct SimulatorLink {
    SimulatorLink() {
        simulator.Start(0);
        connection.m_type = RkConnection::kTypeEthernet;
        connection.m_ipAddress = "127.0.0.1";
        connection.m_udpPort = simulator.Port();
        connection.m_instrumentFamily = 2;
        connection.m_clientName = "HXQ";
        connection.m_silent = 1;
        connection.SetTransportOption(1);
        connection.SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
    }
    ~SimulatorLink() { Close(); }
    SimulatorLink(const SimulatorLink&) = delete;
    SimulatorLink& operator=(const SimulatorLink&) = delete;

    // True when the session opened.
    bool Open() { return connection.Open(RkConnection::kSessionMask) == 0; }
    // Closes the session and stops the opcode manager; a holder whose own members use the
    // connection calls it first in its destructor, later calls do nothing.
    void Close() {
        if (m_closed) {
            return;
        }
        m_closed = true;
        connection.Close(RkConnection::kSessionMask, true);
        ShutdownOpcodeManager();
    }

    platform::ScopedRegistry registry{std::make_shared<platform::RegistryStore>("")};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    RkConnection connection;

private:
    bool m_closed = false;
};

} // namespace bench
