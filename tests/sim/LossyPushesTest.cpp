// The unit's pushes on a link that loses frames: one acknowledged frame is in flight at a time,
// so a lost frame holds the rest for a resend time-out. A push of a record the unit keeps takes
// the place of an older push of it still waiting; replies, events and logger entries wait their
// turn and all arrive. The host here is hand-made datagrams; the simulator's clock is the
// settable one, moved by the test.

#include "platform/base/Clock.h"
#include "platform/base/UdpSocket.h"
#include "sim/DatacomModel.h"
#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/link/OpcodeHeader.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/Record.h"
#include "src/opcodes/records/TestCaseRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace lossy_pushes_test {

using sim::Bytes;

constexpr std::size_t kHeaders = 4 + 20; // protocol-id and session headers

DWORD Be32(const Bytes& d, std::size_t at) {
    return (DWORD{d[at]} << 24) | (DWORD{d[at + 1]} << 16) | (DWORD{d[at + 2]} << 8) | d[at + 3];
}

std::uint64_t Be64(const Bytes& d, std::size_t at) {
    return (std::uint64_t{Be32(d, at)} << 32) | Be32(d, at + 4);
}

class LossyPushesTest : public ::testing::Test {
protected:
    LossyPushesTest() : m_manual(std::make_shared<platform::ManualClock>()), m_clock(m_manual) {}

    void SetUp() override {
        ASSERT_EQ(m_sim.Start(0), 0);
        ASSERT_EQ(m_host.Open(0, platform::kIpv4Loopback), 0);
    }
    // The simulator's thread reads the settable clock: it stops first.
    void TearDown() override { m_sim.Stop(); }

    void Send(const Bytes& d) {
        ASSERT_EQ(m_host.SendTo(d.data(), d.size(), platform::kIpv4Loopback, m_sim.Port()), 0);
    }

    // The next datagram; empty when none comes (the bound only keeps a broken test from hanging).
    Bytes Receive() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        BYTE buffer[2048];
        while (std::chrono::steady_clock::now() < end) {
            std::size_t n = 0;
            std::uint32_t from = 0;
            std::uint16_t port = 0;
            if (m_host.ReceiveFrom(buffer, sizeof buffer, n, from, port) == 0) {
                return Bytes(buffer, buffer + n);
            }
            m_host.WaitReadable(100);
        }
        return {};
    }

    // A session whose frames the unit sends asking for acknowledgements, resent after
    // `timeoutMs` up to `retries` times.
    void Open(BYTE retries, DWORD timeoutMs) {
        Bytes c(4 + 32, 0);
        c[0] = 4;
        c[1] = 1;
        const std::size_t fields[] = {3, 7, 13, 17};
        for (std::size_t i = 0; i < 4; ++i) {
            c[4 + fields[i] + 1] = 1;
            c[4 + fields[i] + 3] = static_cast<BYTE>(32 + i);
        }
        c.insert(c.end(), {0, 0, 0, 0});
        Send(c);
        ASSERT_FALSE(Receive().empty()) << "the connect reply";
        Bytes settings(4 + 20, 0);
        settings[0] = 4;
        settings[1] = 1;
        settings[4] = 5;
        settings[4 + 12] = 9;
        settings[4 + 13] = 1;
        settings[4 + 14] = m_sim.SessionId();
        settings[4 + 15] = retries;
        for (int i = 0; i < 4; ++i) {
            settings[4 + 16 + i] = static_cast<BYTE>(timeoutMs >> (24 - 8 * i));
        }
        Send(settings);
        ASSERT_EQ(Receive()[4], 6) << "the settings reply";
    }

    void Acknowledge(const Bytes& frame) {
        Bytes ack(frame.begin(), frame.begin() + kHeaders);
        ack[4 + 2] |= 0x80;
        std::copy(frame.begin() + 8, frame.begin() + 12, ack.begin() + 12);
        Send(ack);
    }

    // Sends a keep-alive and hands every data frame that comes before its answer to `take`
    // (the simulator answers in the order things reach it).
    template <typename Take> void Sync(Take take) {
        Bytes keepAlive(4 + 12, 0);
        keepAlive[0] = 4;
        keepAlive[1] = 1;
        keepAlive[4] = 12;
        keepAlive[4 + 11] = m_sim.SessionId();
        Send(keepAlive);
        for (;;) {
            const Bytes d = Receive();
            ASSERT_FALSE(d.empty()) << "the keep-alive's answer";
            if (d[1] == 1 && d.size() > 4 && d[4] == 12) {
                return;
            }
            if (d[1] == 2 && d.size() > kHeaders && (d[4 + 2] & 0x80) == 0) {
                take(d);
            }
        }
    }

    std::shared_ptr<platform::ManualClock> m_manual;
    platform::ScopedClock m_clock;
    sim::TargetSimulator m_sim;
    platform::UdpSocket m_host;
};

// While a frame waits for its acknowledgement, three pushes of one record become one (its
// latest, in the first one's place), and nothing else is merged: two equal events, a reply and
// another record's push all arrive, in their order, the reply first.
TEST_F(LossyPushesTest, ANewerPushOfARecordTakesTheOlderOnesPlaceAndNothingElseIsMerged) {
    Open(2, 12000);
    ASSERT_TRUE(m_sim.SendSessionData(2, {1}, false, 7)); // in flight
    const Bytes first = Receive();
    ASSERT_EQ(first.size(), kHeaders + 1);
    ASSERT_TRUE(m_sim.SendSessionData(2, {2}, false, 7));
    ASSERT_TRUE(m_sim.SendSessionData(2, {50}));
    ASSERT_TRUE(m_sim.SendSessionData(2, {3}, false, 7));
    ASSERT_TRUE(m_sim.SendSessionData(2, {50}));
    ASSERT_TRUE(m_sim.SendSessionData(2, {60}, false, 8));
    ASSERT_TRUE(m_sim.SendSessionData(2, {70}, true));
    ASSERT_TRUE(m_sim.SendSessionData(2, {4}, false, 7));
    EXPECT_EQ(m_sim.Unacknowledged(), 6u);
    EXPECT_EQ(m_sim.QueueStats().replaced, 2u);
    std::vector<BYTE> arrived;
    Bytes previous = first;
    for (int i = 0; i < 5; ++i) {
        Acknowledge(previous);
        previous = Receive();
        ASSERT_EQ(previous.size(), kHeaders + 1) << i;
        arrived.push_back(previous[kHeaders]);
    }
    EXPECT_EQ(arrived, (std::vector<BYTE>{70, 4, 50, 50, 60}));
    // The frame in flight is never changed: a resend carries what was sent.
    ASSERT_TRUE(m_sim.SendSessionData(2, {5}, false, 8));
    m_manual->Advance(12000);
    Bytes resent;
    Sync([&](const Bytes& d) { resent = d; });
    Sync([&](const Bytes& d) { resent = d; });
    ASSERT_EQ(resent.size(), kHeaders + 1);
    EXPECT_EQ(resent[kHeaders], 60);
    EXPECT_EQ(m_sim.Resends(), 1u);
}

// A link test's step messages tell its steps one by one: while a frame waits for its
// acknowledgement, the nine messages of a frame size (eight steps and "completed", all under the
// size's key) wait their turn and every one of them arrives, in order; none takes another's place.
TEST_F(LossyPushesTest, ALinkTestsStepMessagesAreNeverMerged) {
    sim::OpcodeTarget target(m_sim);
    target.AddModel(7, std::make_unique<sim::DatacomModel>());
    Open(2, 12000);
    ASSERT_TRUE(target.SendFrom<sim::DatacomModel>(7, [](sim::DatacomModel& model) {
        model.run = sim::DatacomModel::LinkRun{};
        model.run->code = 1; // throughput
        model.run->sizes = {64};
        std::vector<sim::ModelOut> out;
        for (int step = 0; step < 10 && model.run; ++step) {
            std::vector<sim::ModelOut> period = model.Periodic();
            out.insert(out.end(), period.begin(), period.end());
        }
        return out;
    }));
    constexpr std::size_t kOpcodeAt = kHeaders + 5;
    constexpr std::size_t kCommandAt = kHeaders + 18 + 4;
    std::size_t messages = 0;
    Bytes frame = Receive();
    for (int frames = 0; !frame.empty() && frames < 100; ++frames) {
        if (frame.size() > kCommandAt && Be32(frame, kOpcodeAt) == 7 && frame[kCommandAt] == 17) {
            ++messages;
        }
        Acknowledge(frame);
        Bytes next;
        Sync([&](const Bytes& d) { next = d; });
        frame = next;
    }
    EXPECT_EQ(m_sim.Unacknowledged(), 0u);
    EXPECT_EQ(messages, 9u) << "every step message of the frame size arrives";
    EXPECT_EQ(m_sim.QueueStats().replaced, 0u);
}

// The unit echoes each ping entry it takes and each delete it does: two entries set and two
// deleted while a frame waits for its acknowledgement give four echoes, and all four arrive (the
// host keeps each entry under its own index; an echo that took another's place would lose one).
TEST_F(LossyPushesTest, TheEchoOfEachPingEntrySetOrDeletedArrives) {
    sim::OpcodeTarget target(m_sim);
    target.AddModel(7, std::make_unique<sim::DatacomModel>());
    Open(2, 12000);
    ASSERT_TRUE(m_sim.SendSessionData(2, {1}, false, 7)); // in flight
    Bytes frame = Receive();
    ASSERT_FALSE(frame.empty());
    const auto request = [](BYTE command, BYTE entryIndex) {
        sim::OpcodeMessage message;
        message.header.length = kOpcodeHeaderLength;
        message.header.opc_n = 7;
        message.header.index = kNoWaitSlot;
        message.payload = {0, 0, 0, 5, command};
        std::vector<BYTE> body(sizeof(PING_CONFIG_ENTRY), 0);
        body[6] = entryIndex; // the entry index (a delete: its kind, then the index at 7)
        body[7] = entryIndex;
        message.payload.insert(message.payload.end(), body.begin(), body.end());
        return message;
    };
    ASSERT_TRUE(target.SendFrom<sim::DatacomModel>(7, [&](sim::DatacomModel& model) {
        std::vector<sim::ModelOut> out;
        for (const auto& [command, entry] :
             {std::pair<BYTE, BYTE>{40, 1}, {40, 2}, {41, 1}, {41, 2}}) {
            for (sim::ModelOut& answer : model.Handle(request(command, entry))) {
                if (answer.header.Ack == 0) {
                    out.push_back(std::move(answer));
                }
            }
        }
        return out;
    }));
    constexpr std::size_t kOpcodeAt = kHeaders + 5;
    constexpr std::size_t kCommandAt = kHeaders + 18 + 4;
    std::vector<BYTE> echoes; // the command, then the entry index of each echo
    for (int frames = 0; !frame.empty() && frames < 20; ++frames) {
        if (frame.size() > kCommandAt + 8 && Be32(frame, kOpcodeAt) == 7) {
            echoes.push_back(frame[kCommandAt]);
            echoes.push_back(frame[kCommandAt + 1 + 7]);
        }
        Acknowledge(frame);
        Bytes next;
        Sync([&](const Bytes& d) { next = d; });
        frame = next;
    }
    EXPECT_EQ(echoes, (std::vector<BYTE>{40, 1, 40, 2, 41, 1, 41, 2}));
    EXPECT_EQ(m_sim.QueueStats().replaced, 0u);
}

// The results that did not change since they last went are not pushed again, but a frame given
// up (never acknowledged) may have carried them: after that the next period sends them all once
// more, so the host gets every result although none of them changed.
TEST_F(LossyPushesTest, AfterAFrameIsGivenUpTheNextPeriodSendsTheUnchangedResultsAgain) {
    sim::OpcodeTarget target(m_sim);
    target.KeepHistory(false);
    sim::RegisterFamilyModels(target, [] { return std::uint64_t{0}; }); // the unit's clock stands
    Open(0, 1000);
    ASSERT_TRUE(target.PushPeriodic());
    const std::size_t first = m_sim.Unacknowledged();
    ASSERT_GT(first, 1u);
    // Nothing is acknowledged: each frame is given up after its time-out, one after the other.
    for (std::size_t i = 0; i < 4 * first && m_sim.Unacknowledged() > 0; ++i) {
        m_manual->Advance(1000);
        Sync([](const Bytes&) {});
    }
    ASSERT_EQ(m_sim.Unacknowledged(), 0u);
    ASSERT_GE(m_sim.GivenUp(), first);
    ASSERT_TRUE(target.PushPeriodic());
    EXPECT_EQ(m_sim.Unacknowledged(), first) << "every result goes again";
}

// A family of the test's own: its period pushes a kept record (the results, `value`) behind many
// frames that are never merged; its reset, asked by the test, sets the results to 0 and echoes
// them under the same record.
class ResultsModel final : public sim::FamilyModel {
public:
    static constexpr DWORD kOpcode = 100; // after every unit family: its push goes last
    static inline const std::uint64_t kRecord = sim::KeptRecordOf(kOpcode, 1, 1, 0);
    static constexpr int kFillers = 64;

    std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage&) override { return {}; }
    std::vector<sim::ModelOut> Periodic() override {
        if (onPeriod) {
            onPeriod();
        }
        std::vector<sim::ModelOut> out;
        for (int i = 0; i < kFillers; ++i) {
            out.push_back({Header(2), {static_cast<BYTE>(i)}, 0});
        }
        out.push_back({Header(1), {value}, kRecord});
        return out;
    }
    std::vector<sim::ModelOut> Reset() {
        value = 0;
        return {{Header(1), {value}, kRecord}};
    }
    static OpcodeHeader Header(WORD id) {
        OpcodeHeader h{};
        h.length = kOpcodeHeaderLength;
        h.opc_n = kOpcode;
        h.id = id;
        return h;
    }

    BYTE value = 0;
    std::function<void()> onPeriod;
};

// A results reset asked while the unit builds its period's pushes: the period's push of the
// results, built before the reset, must not reach the host after the reset's echo (nor take its
// place while both wait for the frame in flight), or the host would keep the results of before
// the reset. With acknowledgements (pushes queued behind the frame in flight) and without (sent at
// once), the host's last copy of the results is the reset's, every time.
TEST_F(LossyPushesTest, APeriodsPushBuiltBeforeAResetNeverReachesTheHostAfterTheResetsEcho) {
    for (const bool acknowledged : {true, false}) {
        SCOPED_TRACE(acknowledged ? "acknowledged pushes" : "pushes without acknowledgements");
        sim::OpcodeTarget target(m_sim);
        target.KeepHistory(false);
        auto owned = std::make_unique<ResultsModel>();
        ResultsModel& model = *owned;
        target.AddModel(ResultsModel::kOpcode, std::move(owned));
        sim::Faults faults = m_sim.GetFaults();
        faults.ignoreSessionSettings = !acknowledged;
        m_sim.SetFaults(faults);
        Open(2, 12000);
        int stale = 0;
        constexpr int kRounds = 40;
        for (int round = 1; round <= kRounds; ++round) {
            target.WithModel<ResultsModel>(ResultsModel::kOpcode, [&](ResultsModel& m) {
                m.value = static_cast<BYTE>(round);
            });
            // The reset is asked once the period is being built (under the target's lock).
            std::promise<void> building;
            std::future<void> built = building.get_future();
            bool told = false;
            model.onPeriod = [&] {
                if (!told) {
                    told = true;
                    building.set_value();
                }
            };
            std::thread reset([&] {
                built.wait();
                target.SendFrom<ResultsModel>(ResultsModel::kOpcode,
                                              [](ResultsModel& m) { return m.Reset(); });
            });
            ASSERT_TRUE(target.PushPeriodic());
            reset.join();
            model.onPeriod = nullptr;
            // Everything the unit sent, in the order it came; the last copy of the results.
            int last = -1;
            const auto take = [&](const Bytes& d) {
                if (d.size() > kHeaders + kOpcodeHeaderLength &&
                    Be32(d, kHeaders + 5) == ResultsModel::kOpcode && d[kHeaders + 12] == 1) {
                    last = d[kHeaders + kOpcodeHeaderLength];
                }
            };
            // Each frame is acknowledged as it comes; a keep-alive's answer tells that the unit
            // has taken every acknowledgement sent before it.
            for (int sync = 0; sync < 1000; ++sync) {
                Sync([&](const Bytes& d) {
                    take(d);
                    if (acknowledged) {
                        Acknowledge(d);
                    }
                });
                if (m_sim.Unacknowledged() == 0) {
                    break;
                }
            }
            ASSERT_EQ(m_sim.Unacknowledged(), 0u);
            ASSERT_NE(last, -1) << round;
            stale += last != 0 ? 1 : 0;
        }
        EXPECT_EQ(stale, 0) << "rounds of " << kRounds
                            << " where the host kept the results of before the reset";
        m_sim.Stop();
        ASSERT_EQ(m_sim.Start(0), 0);
    }
}

// The host's Set of the test case with the run byte 0 (a Stop), as it goes on the wire: a waited
// request numbered `sequence` in the host's session, asking for an acknowledgement.
Bytes TestcaseSetFrame(BYTE session, DWORD sequence, TEST_CASE_CONFIG testCase) {
    testCase.test1Running = 0;
    std::vector<BYTE> record(sizeof testCase);
    std::memcpy(record.data(), &testCase, sizeof testCase);
    records::SwapRecord(records::DescOf<TEST_CASE_CONFIG>(), record.data(), record.size(),
                        records::Direction::ToWire);
    Bytes f(kHeaders + kOpcodeHeaderLength, 0);
    f[0] = 4;
    f[1] = 2;
    f[4] = 20;
    f[4 + 1] = session;
    f[4 + 2] = 0x40;
    for (int i = 0; i < 4; ++i) {
        f[4 + 4 + i] = static_cast<BYTE>(sequence >> (24 - 8 * i));
    }
    BYTE* h = f.data() + kHeaders;
    h[1] = kOpcodeHeaderLength;
    h[8] = 13;                          // opcode
    h[10] = 1;                          // wait slot
    h[12] = 77;                         // id
    h[17] = 1;                          // the host waits
    f.insert(f.end(), {0, 0, 0, 5, 0}); // body offset, command 0 (set)
    f.insert(f.end(), record.begin(), record.end());
    return f;
}

// A Stop while one of the unit's frames waits for its acknowledgement and the test case's
// periodic push (running, built before the Stop) waits behind it: the Set's answer (the test case
// in force, stopped) goes first, so the waiting push is older than what the host already holds
// and must not reach it after the answer. With every frame acknowledged as it arrives, the last
// test case the host receives says stopped; the same for a waited Get of the record, whose answer
// also carries the record as it now is.
TEST_F(LossyPushesTest, NoOlderCopyOfTheTestCaseReachesTheHostAfterTheAnswerToItsStop) {
    sim::OpcodeTarget target(m_sim);
    target.KeepHistory(false);
    Open(2, 12000);
    ASSERT_TRUE(target.SendFrom<sim::TestcaseModel>(13, [](sim::TestcaseModel& model) {
        TEST_CASE_CONFIG testCase = model.Read<TEST_CASE_CONFIG>(38);
        testCase.test1Type = 1; // DS1
        testCase.test1Running = 1;
        std::vector<BYTE> record(sizeof testCase);
        std::memcpy(record.data(), &testCase, sizeof testCase);
        return model.SetByUnit(record);
    }));
    constexpr std::size_t kOpcodeAt = kHeaders + 5;
    constexpr std::size_t kCommandAt = kHeaders + 18 + 4;
    constexpr std::size_t kRecordAt = kHeaders + 18 + 5;
    struct Seen {
        BYTE running = 0xFF;
        std::uint64_t timerMs = 0;
        bool reply = false;
    };
    std::vector<Seen> seen; // every test case the host receives, in order
    const auto take = [&](const Bytes& d) {
        if (d.size() >= kRecordAt + 17 && Be32(d, kOpcodeAt) == 13 && d[kCommandAt] == 0) {
            seen.push_back({d[kRecordAt + 16], Be64(d, kRecordAt + 8), d[kHeaders + 4] == 1});
        }
    };
    const auto drain = [&] {
        for (int sync = 0; sync < 200 && m_sim.Unacknowledged() > 0; ++sync) {
            Sync([&](const Bytes& d) {
                take(d);
                Acknowledge(d);
            });
        }
        ASSERT_EQ(m_sim.Unacknowledged(), 0u);
    };
    drain();
    m_manual->Advance(4000);

    // One frame of the unit left unacknowledged (it or its acknowledgement was lost).
    ASSERT_TRUE(m_sim.SendSessionData(2, {1}));
    const Bytes unacknowledged = Receive();
    ASSERT_EQ(unacknowledged.size(), kHeaders + 1);
    // The period's push: running, timer 4 s.
    ASSERT_TRUE(target.PushPeriodic());
    m_manual->Advance(500);
    TEST_CASE_CONFIG testCase{};
    target.WithModel<sim::TestcaseModel>(
        13, [&](sim::TestcaseModel& model) { testCase = model.Read<TEST_CASE_CONFIG>(38); });
    ASSERT_EQ(testCase.test1Running, 1);
    seen.clear();
    Send(TestcaseSetFrame(m_sim.SessionId(), 0, testCase));
    Sync(take); // the Set was handled: its answer waits behind the frame in flight
    Acknowledge(unacknowledged);
    drain();

    ASSERT_FALSE(seen.empty());
    const auto answer =
        std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.reply; });
    ASSERT_NE(answer, seen.end()) << "the Set's answer";
    EXPECT_EQ(answer->running, 0);
    EXPECT_EQ(seen.back().running, 0) << "the last test case the host holds";
    for (auto it = answer; it != seen.end(); ++it) {
        EXPECT_EQ(it->running, 0) << "timer " << it->timerMs << " after the answer's "
                                  << answer->timerMs;
    }
    EXPECT_GE(m_sim.QueueStats().superseded, 1u);
}

// Every unit family pushes its results once a second and a DS1 test runs for ten minutes, on a
// link that loses each frame to the host and each acknowledgement with a chance of 1 % and then
// 3 % (a seeded draw, the same every run): the pushes waiting stay as few as the records pushed,
// and the test timer the host holds is within 15 s of the unit's own. Only where a lost frame's
// resend fails too (its frame or its acknowledgement lost again) does the timer wait a second
// resend time-out: at 3 % that happens a few times in ten minutes.
TEST_F(LossyPushesTest, OnALossyLinkTheHostsTestTimerStaysWithinFifteenSecondsOfTheUnits) {
    for (const double loss : {0.01, 0.03}) {
        SCOPED_TRACE(loss);
        sim::OpcodeTarget target(m_sim);
        target.KeepHistory(false);
        m_sim.KeepHistory(false);
        Open(2, 12000);
        const DWORD resendsBefore = m_sim.Resends();
        ASSERT_TRUE(target.SendFrom<sim::TestcaseModel>(13, [](sim::TestcaseModel& model) {
            TEST_CASE_CONFIG testCase = model.Read<TEST_CASE_CONFIG>(38);
            testCase.test1Type = 1; // DS1
            testCase.test1Running = 1;
            std::vector<BYTE> record(sizeof testCase);
            std::memcpy(record.data(), &testCase, sizeof testCase);
            return model.SetByUnit(record);
        }));

        std::mt19937 draw(3);
        std::bernoulli_distribution lost(loss);
        std::uint64_t hostTimerMs = 0;
        bool acked = false;
        const auto take = [&](const Bytes& d) {
            if (lost(draw)) {
                return; // lost on its way
            }
            constexpr std::size_t kOpcodeAt = kHeaders + 5;
            constexpr std::size_t kCommandAt = kHeaders + 18 + 4;
            constexpr std::size_t kTimerAt = kHeaders + 18 + 5 + 8;
            if (d.size() >= kTimerAt + 8 && Be32(d, kOpcodeAt) == 13 && d[kCommandAt] == 0) {
                hostTimerMs = Be64(d, kTimerAt);
            }
            if (lost(draw)) {
                return; // its acknowledgement lost
            }
            Acknowledge(d);
            acked = true;
        };
        std::uint64_t worstLagMs = 0;
        std::size_t mostWaiting = 0;
        int secondsBehind = 0; // more than 15 s behind
        constexpr int kSeconds = 600;
        for (int second = 1; second <= kSeconds; ++second) {
            m_manual->Advance(1000);
            ASSERT_TRUE(target.PushPeriodic());
            // Twice: the second keep-alive comes after the resends that the clock made due.
            Sync(take);
            do {
                acked = false;
                Sync(take);
            } while (acked);
            std::uint64_t unitTimerMs = 0;
            target.WithModel<sim::TestcaseModel>(13, [&](sim::TestcaseModel& model) {
                unitTimerMs = model.Read<TEST_CASE_CONFIG>(38).test1TimeMs;
            });
            const std::uint64_t lag = unitTimerMs > hostTimerMs ? unitTimerMs - hostTimerMs : 0;
            worstLagMs = std::max(worstLagMs, lag);
            secondsBehind += lag > 15000 ? 1 : 0;
            mostWaiting = std::max(mostWaiting, m_sim.Unacknowledged());
        }
        const DWORD resends = m_sim.Resends() - resendsBefore;
        std::printf("loss %.0f %%: worst lag %llu ms, %d s more than 15 s behind, most waiting "
                    "%zu, resends %u\n",
                    loss * 100, static_cast<unsigned long long>(worstLagMs), secondsBehind,
                    mostWaiting, resends);
        EXPECT_GE(resends, 5u) << "the link did lose frames";
        EXPECT_LE(worstLagMs, 24000u) << "at most two resend time-outs";
        EXPECT_LE(secondsBehind, loss < 0.02 ? 0 : kSeconds / 15);
        EXPECT_LE(mostWaiting, 40u);
        m_sim.Restart();
    }
}

} // namespace lossy_pushes_test
