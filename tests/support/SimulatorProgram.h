#pragma once
// Helpers of the tests that start sui-target-sim as a program of its own.

#include "platform/base/Process.h"
#include "platform/base/UdpSocket.h"
#include "tests/support/Eventually.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace sui::test {

// A UDP port nobody uses at the moment, taken below the system's range of ports handed out to
// sockets bound to port 0. A program stopped and started again on it leaves it free meanwhile; a
// port from that range could then be handed to any socket of a test running alongside.
inline WORD FreePort() {
    unsigned low = 32768;
    if (std::FILE* range = std::fopen("/proc/sys/net/ipv4/ip_local_port_range", "r")) {
        unsigned first = 0;
        unsigned last = 0;
        if (std::fscanf(range, "%u %u", &first, &last) == 2 && first > 2048) {
            low = first;
        }
        std::fclose(range);
    }
    const unsigned span = low > 12048 ? 10000u : low - 2048u;
    // Programs running side by side start their search at different places.
    static unsigned next = static_cast<unsigned>(::getpid()) * 7919u;
    for (unsigned tries = 0; tries < span; ++tries) {
        const WORD candidate = static_cast<WORD>(low - 1 - (next++ % span));
        platform::UdpSocket probe;
        if (probe.Open(candidate, platform::kIpv4Loopback) == 0) {
            return candidate;
        }
    }
    return 0;
}

// Answers whether a text command to `port` is answered, as a sign that the program is up (a
// keep-alive is answered only for a session the program holds).
inline bool SimulatorAnswers(WORD port) {
    platform::UdpSocket host;
    if (host.Open(0, platform::kIpv4Loopback) != 0) {
        return false;
    }
    std::vector<BYTE> text(4 + 13, 0);
    text[0] = 4;
    text[1] = 1;
    text[4] = 9;
    if (host.SendTo(text.data(), text.size(), platform::kIpv4Loopback, port) != 0) {
        return false;
    }
    if (host.WaitReadable(200) != platform::SocketWait::Readable) {
        return false;
    }
    BYTE reply[64];
    std::size_t n = 0;
    std::uint32_t from = 0;
    std::uint16_t fromPort = 0;
    return host.ReceiveFrom(reply, sizeof reply, n, from, fromPort) == 0 && n >= 5 &&
           reply[4] == 10;
}

// sui-target-sim as a program of its own on a port of 127.0.0.1.
class SimulatorProgram {
public:
    ~SimulatorProgram() { Stop(); }
    // Starts the program at `path` on `port` (with `flags` besides) and waits until it answers;
    // false when it did not.
    bool Start(const char* path, WORD port, const std::vector<std::string>& flags = {}) {
        Stop();
        std::vector<std::string> arguments = {"--port", std::to_string(port), "--quiet"};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        return m_process.Start(path, arguments) == 0 &&
               Eventually([port] { return SimulatorAnswers(port); });
    }
    // Stops it as SIGTERM does and waits for its end; false when it did not end cleanly.
    bool Stop() {
        if (!m_process.IsStarted()) {
            return true;
        }
        ::kill(m_process.Pid(), SIGCONT);
        ::kill(m_process.Pid(), SIGTERM);
        int exitCode = -1;
        const bool ended = m_process.Wait(platform::kInfinite, exitCode) == 0 && exitCode == 0;
        m_process = platform::Process();
        return ended;
    }

    // Holds the program as SIGSTOP does (it answers nothing, its port stays bound), and lets it
    // go on; a unit whose link is lost for a while keeps what it holds.
    void Pause() {
        if (m_process.IsStarted()) {
            ::kill(m_process.Pid(), SIGSTOP);
        }
    }
    void Resume() {
        if (m_process.IsStarted()) {
            ::kill(m_process.Pid(), SIGCONT);
        }
    }

private:
    platform::Process m_process;
};

} // namespace sui::test
