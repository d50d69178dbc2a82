// Round trip of an acknowledged session-layer send to the target simulator (data out,
// acknowledgement back) against a raw UDP ping-pong on loopback that carries the same bytes each
// way (the frame out, an acknowledgement-sized answer back), in the same run: repetitions
// interleaved, medians compared. The last line gives the ratio per payload size.

#include "bench/support/RawUdpPingPong.h"
#include "sim/TargetSimulator.h"
#include "src/core/MessageBufferPool.h"
#include "src/link/LinkWire.h"
#include "src/link/ProtocolId.h"
#include "src/link/RkSocketUDP.h"
#include "src/link/SessionCommand.h"
#include "src/link/SessionLayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Both headers precede the payload in a message buffer, so this is also the offset at which the
// payload is written.
constexpr std::size_t kHeaders = ProtocolIdHeader::kSize + SessionHeader::kSize;

void BM_RawUdpPingPong(benchmark::State& state) {
    // The acknowledgement is the two headers alone.
    bench::RunRawUdpPingPong(state, static_cast<std::size_t>(state.range(0)) + kHeaders, kHeaders);
}

// Lets `from` call `to`: the entry that `to` offers under toKind and toKey is registered at `from`
// under kind and key.
void Bind(CCallback& from, DWORD kind, DWORD key, CCallback& to, DWORD toKind, DWORD toKey) {
    from.Register(to.Find(toKind, toKey, 0, 0), &to, kind, key, 0, 0);
}

void BM_SessionAcknowledgedSend(benchmark::State& state) {
    const DWORD size = static_cast<DWORD>(state.range(0));
    sim::TargetSimulator target;
    // Started first, because the transport below needs the target's port.
    target.Start(0);
    RkSocketUDP transport;
    ProtocolId protocolId;
    SessionLayer session;
    SessionCommand commands;
    // Received data goes from the transport to the protocol layer, which passes key 2 to the
    // session and key 1 to the commands. Sends go back down the same way, with the same two keys
    // at the protocol layer.
    Bind(transport, CCallback::kReceiveUp, 0, protocolId, CCallback::kOfferReceive, 0);
    Bind(protocolId, CCallback::kSendDown, 0, transport, CCallback::kOfferSend, 0);
    Bind(protocolId, CCallback::kReceiveUp, 2, session, CCallback::kOfferReceive, 0);
    Bind(protocolId, CCallback::kReceiveUp, 1, commands, CCallback::kOfferReceive, 0);
    Bind(session, CCallback::kSendDown, 2, protocolId, CCallback::kOfferSend, 2);
    Bind(commands, CCallback::kSendDown, 0, protocolId, CCallback::kOfferSend, 1);
    // Each upper layer is told how many bytes the layer below puts in front of its own header.
    session.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
    commands.m_lowerHeaderRoom = ProtocolIdHeader::kSize;
    session.m_retries = 2;
    session.m_timeoutMs = 12000;
    transport.SetRemoteAddress(platform::kIpv4Loopback);
    transport.SetRemotePort(target.Port());
    if (transport.RunCommand(RkSocket::kCommandOpen) != RkSocket::kRunDone) {
        state.SkipWithError("transport did not open");
        return;
    }
    transport.SetOpen(true);
    BYTE reply = 0;
    // Comes after the open command, as it passes on the transport's route key and its local
    // address and port.
    SessionHandle* handle = commands.Connect(transport.GetRouteKey(), transport.GetLocalAddress(),
                                             transport.GetLocalPort(), "bench", "", "host", "HXQ",
                                             0, 1, 1, 1, 600, &reply);
    if (handle == nullptr) {
        state.SkipWithError("no session");
        return;
    }
    // The commands object makes the session; the session layer then sends with its handle.
    session.SetSessionHandle(handle);
    // Round trips that took over 5 ms, and the longest: on a busy machine a few scheduling stalls
    // dominate the mean.
    double slow = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Taken and filled inside the timed loop, so buffer handling counts as part of the round
        // trip.
        BYTE* buffer = MessageBufferPool::Alloc(0);
        std::memset(buffer + kHeaders, 0x5A, size);
        // The flag shares one word with the length, so a payload size must not reach its bits.
        if (!SessionLayer::Send(&session, buffer + kHeaders, SessionLayer::kAckRequested | size,
                                2)) {
            state.SkipWithError("send failed");
            break;
        }
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count();
        slow += us > 5000 ? 1 : 0;
        worst = us > worst ? us : worst;
    }
    state.counters["slow"] = slow;
    state.counters["worst_us"] = worst;
    state.counters["repeats"] = static_cast<double>(target.DuplicatesSeen());
    // Taken down in reverse: the session layer lets go of the handle before the session is
    // dropped, and the transport closes last.
    session.SetSessionHandle(nullptr);
    commands.DropSession();
    transport.RunCommand(RkSocket::kCommandClose);
}

// Real time is used because a round trip includes waiting for the answer, which CPU time leaves
// out. It also adds "/real_time" to the names, and PrintRatios looks them up that way.
BENCHMARK(BM_RawUdpPingPong)->Arg(16)->Arg(256)->Arg(1024)->UseRealTime();
BENCHMARK(BM_SessionAcknowledgedSend)->Arg(16)->Arg(256)->Arg(1024)->UseRealTime();

void PrintRatios(const bench::TimingReporter& reporter) {
    std::string line = "medians: session round trip / raw UDP round trip:";
    // The sizes must repeat the Arg values above, or no result is found.
    for (const char* size : {"16", "256", "1024"}) {
        // A missing result, such as after a benchmark filter, prints as 0.00x.
        const auto ratio =
            reporter.Ratio(std::string("BM_SessionAcknowledgedSend/") + size + "/real_time",
                           std::string("BM_RawUdpPingPong/") + size + "/real_time");
        char part[96];
        std::snprintf(part, sizeof part, " %s bytes %.2fx %s", size, ratio.value_or(0.0),
                      bench::GoalAtMost(ratio.value_or(0.0), 1.3).c_str());
        line += part;
    }
    std::printf("%s\n", line.c_str());
}

} // namespace

int main(int argc, char** argv) {
    bench::InitializeInterleaved(argc, argv, 7);
    bench::TimingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
