// The link under load on a bad network: four threads alternate DS1 Sets carrying unique markers
// and Gets of their own records, through the simulator's random faults (unless the environment
// says otherwise 10 % loss, 5 % duplication, 5 % reordering each way) with clock time sped up,
// pausing while the link is down.
// Checked against the simulator's
// journal: no Set applied twice, every Get answers the latest applied value or fails, every
// pushed event arrives at most once, every request ends within its time bound, nothing hangs.
// The simulator keeps no replies to answer a repeated request with, as a unit does not: the host
// never sends a request twice. Both ends keep one acknowledged frame in flight, and the simulator
// takes a frame below the number it expects for a repeat. With acknowledgements a lost frame
// costs its lane a session time-out (12 s) before it goes again, so a reply that waits behind
// such frames can outlast its request's time-out; without them a request whose reply was lost
// on the way fails, a Set and a Get alike.
//
// Environment: SUI_LOAD_REQUESTS (default 1000), SUI_LOAD_SEED (default 21),
// SUI_LOAD_TARGET_ACKS (0: the simulator asks for no acknowledgements, 1: it asks for them;
// unset: both modes, one test each),
// SUI_LOAD_SPEED (clock factor, default 200), SUI_LOAD_WINDOW (1: a fifth thread, marked as the
// operator's window, also asks once a clock second, Sets and Gets of the first thread's record;
// unset, the tests with that thread have it and the others do not), SUI_LOAD_LOSS, SUI_LOAD_DUP
// and SUI_LOAD_REORDER (the share of datagrams lost, duplicated and reordered each way, as
// fractions: 0.01 is 1 %; default 0.10, 0.05, 0.05; a value that is no such fraction is refused).

#include "platform/base/Clock.h"
#include "platform/base/InteractiveThread.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/link/SessionLayer.h"
#include "src/link/UDPBridgeCommand.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace link_load_test {

using sui::test::Eventually;

constexpr int kThreads = 4;

long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 0 ? value : fallback;
}

// The network's fault rates, each way: from the environment, or the defaults.
struct NetworkRates {
    double loss = 0.10;
    double duplicate = 0.05;
    double reorder = 0.05;
};

// Reads the rates; a value that is no fraction from 0 to 1, a loss of 1 (nothing would get
// through) or rates adding up to more than 1 give the reason in `error`.
NetworkRates RatesFromEnvironment(std::string& error) {
    NetworkRates rates;
    const struct {
        const char* name;
        double* value;
    } fields[] = {{"SUI_LOAD_LOSS", &rates.loss},
                  {"SUI_LOAD_DUP", &rates.duplicate},
                  {"SUI_LOAD_REORDER", &rates.reorder}};
    error.clear();
    for (const auto& field : fields) {
        const char* text = std::getenv(field.name);
        if (text == nullptr || *text == '\0') {
            continue;
        }
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        if (end == text || *end != '\0' || !(value >= 0.0 && value <= 1.0)) {
            error = std::string(field.name) + "='" + text +
                    "' is not a fraction from 0 to 1 (0.01 is 1 %)";
            return rates;
        }
        *field.value = value;
    }
    if (rates.loss >= 1.0) {
        error = "SUI_LOAD_LOSS=1 loses every datagram: nothing would get through";
    } else if (rates.loss + rates.duplicate + rates.reorder > 1.0) {
        error = "SUI_LOAD_LOSS, SUI_LOAD_DUP and SUI_LOAD_REORDER add up to more than 1";
    }
    return rates;
}

// Each thread works on a record of its own; the marker sits in a 32-bit place of it.
struct Lane {
    WORD structId;
    BYTE setCommand;
    BYTE getCommand;
};
constexpr Lane kLanes[kThreads] = {
    {1, CDS1Opcode::kSetGenerator, CDS1Opcode::kGetGenerator},
    {57, CDS1Opcode::kSetSignalAnalyser, CDS1Opcode::kGetSignalAnalyser},
    {100, CDS1Opcode::kSetSendPrmInfo, CDS1Opcode::kGetSendPrmInfo},
    {101, CDS1Opcode::kSetPrmSetting, CDS1Opcode::kGetPrmSetting},
};

int LaneOf(WORD structId) {
    for (int i = 0; i < kThreads; ++i) {
        if (kLanes[i].structId == structId) {
            return i;
        }
    }
    return -1;
}

// The marker of a host-order record of lane `lane`.
DWORD MarkerOf(int lane, const BYTE* record) {
    DWORD marker = 0;
    switch (lane) {
    case 0:
        std::memcpy(&marker, record + 78, 4); // errorRates[0]
        return marker;
    case 1: {
        double value = 0;
        std::memcpy(&value, record + 4, 8); // measurements[0]
        return static_cast<DWORD>(value);
    }
    case 2:
        std::memcpy(&marker, record + 4, 4); // prm4[0..3]
        return marker;
    default:
        std::memcpy(&marker, record + 6, 4); // bytes6[0..3]
        return marker;
    }
}

BYTE SetLane(int lane, SessionHandle* session, DWORD marker) {
    switch (lane) {
    case 0: {
        DS1_GENERATOR_CONFIG r{};
        r.errorRates[0] = marker;
        return SendToTargetDS1GeneratorConfigAPI(session, &r);
    }
    case 1: {
        DS1_SIGNAL_ANALYZER_CONFIG r{};
        r.measurements[0] = marker;
        return SendToTargetDS1SignalAnalyserConfigAPI(session, &r);
    }
    case 2: {
        DS1_SEND_PRM_INFO r{};
        std::memcpy(r.prm4, &marker, 4);
        return SendToTargetSendPRMInfoAPI(session, &r);
    }
    default: {
        DS1_PRM_CONFIG r{};
        std::memcpy(r.bytes6, &marker, 4);
        return SendToTargetPRMSettingAPI(session, &r);
    }
    }
}

BYTE GetLane(int lane, SessionHandle* session, DWORD& marker) {
    BYTE status = 0;
    switch (lane) {
    case 0: {
        DS1_GENERATOR_CONFIG r{};
        status = GetDS1GeneratorConfigAPI(session, &r, 1);
        marker = MarkerOf(lane, reinterpret_cast<const BYTE*>(&r));
        break;
    }
    case 1: {
        DS1_SIGNAL_ANALYZER_CONFIG r{};
        status = GetFromTargetDS1SignalAnalyserConfigAPI(session, &r, 1);
        marker = MarkerOf(lane, reinterpret_cast<const BYTE*>(&r));
        break;
    }
    case 2: {
        DS1_SEND_PRM_INFO r{};
        status = GetFromTargetSendPRMInfoAPI(session, &r, 1);
        marker = MarkerOf(lane, reinterpret_cast<const BYTE*>(&r));
        break;
    }
    default: {
        DS1_PRM_CONFIG r{};
        status = GetFromTargetPRMSettingAPI(session, &r, 1);
        marker = MarkerOf(lane, reinterpret_cast<const BYTE*>(&r));
        break;
    }
    }
    return status;
}

// The marker of a wire-order DS1 payload ([size word][command][record]) of lane `lane`.
DWORD MarkerOfPayload(int lane, const std::vector<BYTE>& payload) {
    const records::RecordDesc* desc = sim::Ds1Model::DescFor(kLanes[lane].structId);
    std::vector<BYTE> record(payload.begin() + 5, payload.end());
    record.resize(desc->size);
    records::SwapRecord(*desc, record.data(), record.size(), records::Direction::ToHost);
    return MarkerOf(lane, record.data());
}

// One entry of the simulator's journal.
struct Applied {
    std::uint64_t order = 0;
    int lane = 0;
    bool set = false;
    DWORD marker = 0; // the Set's, or the value a Get answered
};

// One request as the host saw it.
struct Request {
    bool set = false;
    DWORD marker = 0; // sent, or read
    BYTE status = 0;
    std::uint64_t before = 0; // journal order when it started and when it ended
    std::uint64_t after = 0;
    std::uint64_t clockMs = 0;
    bool outage = false; // the link went down while it was under way
};

struct Shared {
    std::mutex lock;
    std::vector<Applied> journal;
    std::map<DWORD, int> events[kThreads]; // marker -> times delivered
    std::atomic<std::uint64_t> order{0};
};

int OnEvent(SessionHandle*, void* owner, DWORD structId, void* record) {
    auto* shared = static_cast<Shared*>(owner);
    const int lane = LaneOf(static_cast<WORD>(structId));
    if (lane >= 0) {
        const DWORD marker = MarkerOf(lane, static_cast<const BYTE*>(record));
        std::lock_guard guard(shared->lock);
        ++shared->events[lane][marker];
    }
    return 1;
}

class LinkLoadTest : public sui::test::TempHomeTest {
protected:
    LinkLoadTest()
        : m_clock(std::make_shared<platform::ScaledClock>(
              static_cast<double>(EnvNumber("SUI_LOAD_SPEED", 200)))) {}

    void SetUp() override {
        target.SetJournal(
            [this](const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>& answers) {
                Journal(request, answers);
            });
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port(), true);
        ASSERT_EQ(RegisterDS1OpcodeAPI(&shared, &OnEvent), 1);
    }

    void TearDown() override {
        if (connection) {
            connection->Shutdown();
        }
        connection.reset();
        ShutdownOpcodeManager();
    }

    // Runs under the target's lock, in the order the target handles messages.
    void Journal(const sim::OpcodeMessage& request, const std::vector<sim::ModelOut>& answers) {
        if (request.header.opc_n != CDS1Opcode::kOpcode || request.payload.size() < 5) {
            return;
        }
        const BYTE command = request.payload[4];
        for (int lane = 0; lane < kThreads; ++lane) {
            Applied entry;
            entry.lane = lane;
            if (command == kLanes[lane].setCommand) {
                entry.set = true;
                entry.marker = MarkerOfPayload(lane, request.payload);
            } else if (command == kLanes[lane].getCommand && !answers.empty() &&
                       answers[0].payload.size() > 5) {
                entry.marker = MarkerOfPayload(lane, answers[0].payload);
            } else {
                continue;
            }
            std::lock_guard guard(shared.lock);
            entry.order = ++shared.order;
            shared.journal.push_back(entry);
        }
    }

    // `window`: the window's thread asks beside the four others.
    void Run(bool targetAcks, bool window);

    bool OpenWithPower() {
        if (connection->Open(RkConnection::kLinkMask) != 0) {
            return false;
        }
        BYTE grant = 0;
        auto* unitCommands =
            static_cast<UDPBridgeCommand*>(connection->GetLayer(RkConnection::kUnitCommands));
        return unitCommands->SendBridgeCommand19(&grant) == 0 && grant == 1 &&
               connection->Open(RkConnection::kSessionMask) == 0;
    }

    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    Shared shared;
    std::unique_ptr<RkConnection> connection;
};

// The load run; `targetAcks` false: the simulator asks for no acknowledgements.
void LinkLoadTest::Run(bool targetAcks, bool window) {
    const long total = EnvNumber("SUI_LOAD_REQUESTS", 1000);
    std::string refused;
    const NetworkRates network = RatesFromEnvironment(refused);
    ASSERT_TRUE(refused.empty()) << refused;
    ASSERT_TRUE(OpenWithPower());
    sim::Faults plain = simulator.GetFaults();
    plain.ignoreSessionSettings = !targetAcks;
    simulator.SetFaults(plain);
    target.SetReplyCache(false);
    sim::RandomFaults faults;
    faults.seed = static_cast<std::uint32_t>(EnvNumber("SUI_LOAD_SEED", 21));
    for (sim::FaultRates* rates : {&faults.toHost, &faults.fromHost}) {
        rates->loss = network.loss;
        rates->duplicate = network.duplicate;
        rates->reorder = network.reorder;
    }
    std::printf("load: network each way: %.1f %% lost, %.1f %% duplicated, %.1f %% reordered\n",
                100.0 * network.loss, 100.0 * network.duplicate, 100.0 * network.reorder);
    simulator.SetRandomFaults(faults);

    // A request may wait for the other threads' acknowledged sends before its own (one at a
    // time: each with every retry and, when it failed, the wait for the link's verdict), then
    // send with every retry, then wait its whole time-out.
    const std::uint64_t sendMs =
        static_cast<std::uint64_t>(connection->GetRetries() + 1) * connection->GetTimeout();
    const std::uint64_t waitMs =
        (4000 + RkConnection::ExtendOpcodeTimeout(connection.get(), 200)) * 11 / 10;
    const std::uint64_t senders = kThreads + (window ? 1 : 0);
    const std::uint64_t boundMs = senders * (sendMs + 2000) + waitMs;

    const auto realStart = std::chrono::steady_clock::now();
    const std::uint64_t clockStart = platform::CurrentClock().NowMs();
    std::vector<std::vector<Request>> requests(kThreads);
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int lane = 0; lane < kThreads; ++lane) {
        threads.emplace_back([&, lane] {
            const long mine = total / kThreads + (lane < total % kThreads ? 1 : 0);
            DWORD next = (static_cast<DWORD>(lane + 1) << 24);
            for (long i = 0; i < mine; ++i) {
                // As an operator's program does, nothing is asked while the link is down: the
                // requests are spread over the time the link is up.
                while (!connection->LinkUp()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                Request r;
                r.set = i % 2 == 0;
                r.before = shared.order.load();
                const std::size_t outages = connection->OutageCount();
                const std::uint64_t start = platform::CurrentClock().NowMs();
                SessionHandle* session = connection->GetSessionHandle();
                if (r.set) {
                    r.marker = ++next;
                    r.status = SetLane(lane, session, r.marker);
                } else {
                    r.status = GetLane(lane, session, r.marker);
                }
                r.clockMs = platform::CurrentClock().NowMs() - start;
                r.after = shared.order.load();
                r.outage = connection->OutageCount() != outages || !connection->LinkUp();
                requests[lane].push_back(r);
            }
            ++done;
        });
    }
    // The operator's window asks once a second while the others work, on the first thread's
    // record: its own markers, so each of its Sets is told apart.
    std::vector<Request> windowRequests;
    std::thread windowThread;
    if (window) {
        windowThread = std::thread([&] {
            platform::MarkInteractiveThread();
            DWORD next = DWORD{kThreads + 1} << 24;
            for (long i = 0; done.load() < kThreads; ++i) {
                platform::SleepMs(1000);
                if (!connection->LinkUp()) {
                    continue;
                }
                Request r;
                r.set = i % 2 == 0;
                r.before = shared.order.load();
                const std::size_t outages = connection->OutageCount();
                const std::uint64_t start = platform::CurrentClock().NowMs();
                SessionHandle* session = connection->GetSessionHandle();
                if (r.set) {
                    r.marker = ++next;
                    r.status = SetLane(0, session, r.marker);
                } else {
                    r.status = GetLane(0, session, r.marker);
                }
                r.clockMs = platform::CurrentClock().NowMs() - start;
                r.after = shared.order.load();
                r.outage = connection->OutageCount() != outages || !connection->LinkUp();
                windowRequests.push_back(r);
            }
            platform::ClearInteractiveThread();
        });
    }
    // Generous: only a hang takes this long.
    const auto bound = std::chrono::seconds(120 + total / 2);
    if (!Eventually([&] { return done.load() == kThreads; }, bound)) {
        std::fprintf(stderr, "load test: requests still under way after %lld s: a hang\n",
                     static_cast<long long>(bound.count()));
        std::abort();
    }
    for (auto& t : threads) {
        t.join();
    }
    if (windowThread.joinable()) {
        windowThread.join();
    }
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    const std::uint64_t clockMs = platform::CurrentClock().NowMs() - clockStart;
    const sim::FaultCounts toHost = simulator.ToHostFaults();
    const sim::FaultCounts fromHost = simulator.FromHostFaults();
    simulator.SetRandomFaults(sim::RandomFaults{});
    // An event still on its way is late, not lost: the network is clean now, so what the
    // simulator still sends arrives.
    const std::size_t pendingAtEnd = simulator.Unacknowledged();
    const bool drained =
        Eventually([&] { return simulator.Unacknowledged() == 0; }, std::chrono::seconds(60));

    // Read before the test's own lock: the simulator's thread takes that lock under its own.
    const auto targetRepeats = target.Repeats();
    std::lock_guard guard(shared.lock);
    // The journal: how often each Set was applied, and the latest value at each Get.
    std::map<DWORD, int> applied[kThreads];
    {
        DWORD latest[kThreads] = {};
        for (const Applied& a : shared.journal) {
            if (a.set) {
                ++applied[a.lane][a.marker];
                latest[a.lane] = a.marker;
            } else {
                EXPECT_EQ(a.marker, latest[a.lane]) << "the target answered its latest value";
            }
        }
    }
    long completed = 0;
    long failedLinkUp = 0;
    long failedInOutage = 0;
    long failedUnhandled = 0; // with the link up, the target never handled the request
    long failedAfter30s = 0;  // with the link up, ended when the whole reply wait ran out
    long failedButApplied = 0;
    long failedButAppliedInOutage = 0;
    long sets = 0;
    long gets = 0;
    long getsFailedLinkUp = 0;
    long eventsLost = 0;
    std::map<int, long> failedByStatus;
    std::uint64_t slowestMs = 0;
    for (int lane = 0; lane < kThreads; ++lane) {
        for (const auto& [marker, count] : applied[lane]) {
            EXPECT_EQ(count, 1) << "Set " << marker << " applied " << count << " times";
        }
        for (const auto& [marker, count] : shared.events[lane]) {
            EXPECT_LE(count, 1) << "event of " << marker << " delivered " << count << " times";
        }
    }
    std::uint64_t windowSlowestMs = 0;
    std::size_t windowOver5s = 0;
    for (const Request& r : windowRequests) {
        windowSlowestMs = std::max(windowSlowestMs, r.clockMs);
        windowOver5s += r.clockMs > 5000 ? 1 : 0;
    }
    long windowFailedLinkUp = 0;
    long windowFailedInOutage = 0;
    std::map<int, long> windowFailedByStatus;
    for (int thread = 0; thread <= kThreads; ++thread) {
        const bool fromWindow = thread == kThreads;
        const int lane = fromWindow ? 0 : thread;
        for (const Request& r : fromWindow ? windowRequests : requests[thread]) {
            if (fromWindow && r.status != 1) {
                ++windowFailedByStatus[r.status];
                ++(r.outage ? windowFailedInOutage : windowFailedLinkUp);
            }
            slowestMs = std::max(slowestMs, r.clockMs);
            EXPECT_LE(r.clockMs, boundMs) << "a request outlived its time bound";
            if (r.status == 1) {
                ++completed;
            } else {
                ++failedByStatus[r.status];
                if (r.outage) {
                    ++failedInOutage;
                } else if (!fromWindow) {
                    ++failedLinkUp;
                    getsFailedLinkUp += r.set ? 0 : 1;
                    failedAfter30s += r.clockMs >= 30000 ? 1 : 0;
                    const bool handled = std::any_of(
                        shared.journal.begin(), shared.journal.end(), [&](const Applied& a) {
                            return a.lane == lane && a.set == r.set && a.order > r.before &&
                                   a.order <= r.after;
                        });
                    failedUnhandled += handled ? 0 : 1;
                }
            }
            gets += !r.set && !fromWindow ? 1 : 0;
            if (r.set) {
                ++sets;
                const int count = applied[lane].count(r.marker) ? applied[lane][r.marker] : 0;
                if (r.status == 1) {
                    EXPECT_EQ(count, 1) << "Set " << r.marker << " reported done";
                } else if (count > 0) {
                    ++failedButApplied;
                    failedButAppliedInOutage += r.outage ? 1 : 0;
                }
                if (count > 0 && shared.events[lane].count(r.marker) == 0) {
                    ++eventsLost;
                }
                continue;
            }
            if (r.status != 1) {
                continue;
            }
            // The value read is one the target answered to a Get of this lane while this
            // request was under way.
            bool answered = false;
            for (const Applied& a : shared.journal) {
                if (!a.set && a.lane == lane && a.order > r.before && a.order <= r.after &&
                    a.marker == r.marker) {
                    answered = true;
                    break;
                }
            }
            EXPECT_TRUE(answered) << "Get of lane " << lane << " read " << r.marker;
        }
    }
    std::string failed;
    for (const auto& [status, count] : failedByStatus) {
        failed += " status " + std::to_string(status) + ": " + std::to_string(count) + ";";
    }
    std::printf("load: %ld requests, %ld completed, failed by%s none else\n", total, completed,
                failed.c_str());
    std::printf("load: long form: %ld completed, %ld failed with the link up (%ld never handled by "
                "the target, %ld after 30 s or more), %ld failed in outages, %ld Sets failed "
                "although applied, %ld events lost\n",
                completed, failedLinkUp, failedUnhandled, failedAfter30s, failedInOutage,
                failedButApplied, eventsLost);
    std::printf("load: %ld of %ld Sets failed although applied (%ld of them as the link went "
                "down), %ld events of applied Sets lost\n",
                failedButApplied, sets, failedButAppliedInOutage, eventsLost);
    std::printf("load: %zu outages; %.1f s real, %.1f s clock; slowest request %.1f s clock "
                "(bound %.1f s)\n",
                connection->OutageCount(), realSeconds, static_cast<double>(clockMs) / 1000.0,
                static_cast<double>(slowestMs) / 1000.0, static_cast<double>(boundMs) / 1000.0);
    long appliedTwice = 0;
    for (const auto& lane : applied) {
        for (const auto& [marker, count] : lane) {
            appliedTwice += count > 1 ? 1 : 0;
        }
    }
    std::printf("load: figures: %ld requests, %ld failed with the link up (%.1f %%), %ld Sets "
                "applied twice or more, %ld events lost\n",
                total, failedLinkUp, 100.0 * static_cast<double>(failedLinkUp) / total,
                appliedTwice, eventsLost);
    std::printf(
        "load: reads: %ld of %ld Gets failed with the link up (%.1f %%)\n", getsFailedLinkUp, gets,
        gets == 0 ? 0.0
                  : 100.0 * static_cast<double>(getsFailedLinkUp) / static_cast<double>(gets));
    std::printf("load: target acknowledgement requests %s; resent %u, given up %u; faults to "
                "host %u/%u/%u lost/dup/reordered, from host %u/%u/%u\n",
                targetAcks ? "on" : "off", simulator.Resends(), simulator.GivenUp(), toHost.lost,
                toHost.duplicated, toHost.reordered, fromHost.lost, fromHost.duplicated,
                fromHost.reordered);
    const sim::QueueCounts queue = simulator.QueueStats();
    auto* sessionLayer =
        static_cast<SessionLayer*>(connection->GetLayer(RkConnection::kSessionNode));
    const SessionLayer::Counters host = sessionLayer->GetCounters();
    std::printf("load: simulator: %u replies held (longest %.1f s clock), at most %u frames "
                "queued, %u discarded at session ends, %zu still to deliver at the end (%s), %u "
                "late host frames; host: %u late frames, %u repeats, %u gaps\n",
                queue.repliesHeld, queue.longestReplyHoldMs / 1000.0, queue.mostQueued,
                queue.discarded, pendingAtEnd, drained ? "delivered" : "not delivered",
                queue.lateFrames, host.late, host.duplicates, host.gaps);
    if (window) {
        std::string windowFailed;
        for (const auto& [status, count] : windowFailedByStatus) {
            windowFailed +=
                " status " + std::to_string(status) + ": " + std::to_string(count) + ";";
        }
        std::printf("load: window: %zu requests (%zu over 5 s, slowest %.1f s clock), %ld failed "
                    "with the link up (%.1f %%), %ld failed in outages; failed by%s none else\n",
                    windowRequests.size(), windowOver5s,
                    static_cast<double>(windowSlowestMs) / 1000.0, windowFailedLinkUp,
                    windowRequests.empty() ? 0.0
                                           : 100.0 * static_cast<double>(windowFailedLinkUp) /
                                                 static_cast<double>(windowRequests.size()),
                    windowFailedInOutage, windowFailed.c_str());
        EXPECT_FALSE(windowRequests.empty());
        if (targetAcks) {
            // The window's requests wait as every other thread's, for the same frames.
            EXPECT_LE(static_cast<std::size_t>(windowFailedLinkUp) * 100,
                      windowRequests.size() * 15)
                << "more than 15 % of the window's requests failed with the link up";
        }
    }
    // The link check gets one try of a second for each of its queries: on this network about a
    // third of the checks fail, and a check runs after 15 s of silence. Over 10,000 requests that
    // is about one outage in 28; a thousand requests on a busy machine (the clock runs 200 times
    // faster than the threads are scheduled) have reached one in 19, so the bound leaves room.
    EXPECT_LE(connection->OutageCount() * 12, static_cast<std::size_t>(total))
        << "more than one outage in 12 requests";
    EXPECT_GT(completed, 0);
    EXPECT_EQ(appliedTwice, 0);
    EXPECT_EQ(targetRepeats, 0u);
    if (targetAcks) {
        // A lossy network costs resends and time; with the link up, it fails few requests.
        EXPECT_LE(failedLinkUp * 10, total)
            << "more than 10 % of the requests failed with the link up";
    } else {
        // A target that never resends loses a reply with each datagram lost on its way (10 %):
        // the request fails (status 2), as it is never sent twice.
        EXPECT_LE(failedLinkUp * 4, total)
            << "more than 25 % of the requests failed with the link up";
    }
}

bool WindowChosen(bool fallback) {
    const char* chosen = std::getenv("SUI_LOAD_WINDOW");
    return chosen != nullptr && *chosen != '\0' ? std::strcmp(chosen, "0") != 0 : fallback;
}

bool AcksChosen() {
    const char* chosen = std::getenv("SUI_LOAD_TARGET_ACKS");
    return chosen != nullptr && *chosen != '\0';
}

TEST_F(LinkLoadTest, SetsAndGetsThroughARandomlyFaultyNetwork) {
    Run(EnvNumber("SUI_LOAD_TARGET_ACKS", 1) != 0, WindowChosen(false));
}

// Nothing the target sends is resent: a request whose reply was lost on the way fails and is never
// sent again. Run unless SUI_LOAD_TARGET_ACKS chooses the one mode of the test above.
TEST_F(LinkLoadTest, SetsAndGetsWithATargetThatAsksForNoAcknowledgements) {
    if (AcksChosen()) {
        GTEST_SKIP() << "SUI_LOAD_TARGET_ACKS chooses the mode";
    }
    Run(false, WindowChosen(false));
}

// The same with the operator's window asking beside the others, once a second. Run unless
// SUI_LOAD_WINDOW chooses whether the tests above have the window's thread.
TEST_F(LinkLoadTest, TheWindowAsksThroughARandomlyFaultyNetwork) {
    if (std::getenv("SUI_LOAD_WINDOW") != nullptr) {
        GTEST_SKIP() << "SUI_LOAD_WINDOW chooses the lane";
    }
    Run(EnvNumber("SUI_LOAD_TARGET_ACKS", 1) != 0, true);
}

TEST_F(LinkLoadTest, TheWindowAsksATargetThatAsksForNoAcknowledgements) {
    if (std::getenv("SUI_LOAD_WINDOW") != nullptr || AcksChosen()) {
        GTEST_SKIP() << "SUI_LOAD_WINDOW or SUI_LOAD_TARGET_ACKS chooses";
    }
    Run(false, true);
}

// The rates come from the environment as fractions; unset or empty, the defaults; anything else
// is refused with the variable's name, so a mistyped run never measures the wrong network.
TEST(LinkLoadRates, AreTakenFromTheEnvironmentAndABadValueIsRefused) {
    const char* names[] = {"SUI_LOAD_LOSS", "SUI_LOAD_DUP", "SUI_LOAD_REORDER"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr) {
            saved.emplace_back(name, value);
        }
    }
    struct Case {
        const char* loss;
        const char* dup;
        const char* reorder;
        double wantLoss, wantDup, wantReorder;
        const char* refusedName; // nullptr: taken
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, 0.10, 0.05, 0.05, nullptr},
        {"", "", "", 0.10, 0.05, 0.05, nullptr},
        {"0.01", nullptr, nullptr, 0.01, 0.05, 0.05, nullptr},
        {"0.03", "0", "0.002", 0.03, 0.0, 0.002, nullptr},
        {"0", "0", "0", 0.0, 0.0, 0.0, nullptr},
        {"1%", nullptr, nullptr, 0, 0, 0, "SUI_LOAD_LOSS"},
        {"ten", nullptr, nullptr, 0, 0, 0, "SUI_LOAD_LOSS"},
        {"-0.1", nullptr, nullptr, 0, 0, 0, "SUI_LOAD_LOSS"},
        {nullptr, "1.5", nullptr, 0, 0, 0, "SUI_LOAD_DUP"},
        {nullptr, nullptr, "0.05x", 0, 0, 0, "SUI_LOAD_REORDER"},
        {nullptr, nullptr, "nan", 0, 0, 0, "SUI_LOAD_REORDER"},
        {"1", "0", "0", 0, 0, 0, "SUI_LOAD_LOSS"},
        {"0.6", "0.3", "0.2", 0, 0, 0, "add up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loss ? c.loss : "-") + " " + (c.dup ? c.dup : "-") + " " +
                     (c.reorder ? c.reorder : "-"));
        const char* values[] = {c.loss, c.dup, c.reorder};
        for (int i = 0; i < 3; ++i) {
            if (values[i] != nullptr) {
                ::setenv(names[i], values[i], 1);
            } else {
                ::unsetenv(names[i]);
            }
        }
        std::string error;
        const NetworkRates rates = RatesFromEnvironment(error);
        if (c.refusedName == nullptr) {
            EXPECT_EQ(error, "");
            EXPECT_DOUBLE_EQ(rates.loss, c.wantLoss);
            EXPECT_DOUBLE_EQ(rates.duplicate, c.wantDup);
            EXPECT_DOUBLE_EQ(rates.reorder, c.wantReorder);
        } else {
            EXPECT_NE(error.find(c.refusedName), std::string::npos) << error;
        }
    }
    for (const char* name : names) {
        ::unsetenv(name);
    }
    for (const auto& [name, value] : saved) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
}

} // namespace link_load_test
