// Over UDP on loopback with the target simulator and every family model it registers: what a
// test's generator sends comes back on that test's analyser, counted from the test's start (not
// the simulator's), and the unit's logger lists the errors and alarms received; each analyser
// reads the line rate of its signal (a SONET/SDH analyser the rate of the test's line), and the
// E4 records carry what the E4 interface offers.

#include "platform/base/Clock.h"
#include "sim/AnalyserSeconds.h"
#include "sim/FamilyModels.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/TransportFamilyModels.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "src/opcodes/MeasurementRequestApi_Pdh.h"
#include "src/opcodes/MeasurementRequestApi_Sonet.h"
#include "src/opcodes/OpcodeRegistrationApi.h"
#include "src/opcodes/records/SonetRecords.h"
#include "tests/support/Eventually.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace looped_analysers_end_to_end_test {

int IgnoreEvent(SessionHandle*, void*, DWORD, void*) {
    return 1;
}

// The E4 generator records the unit pushed, in host order.
struct E4Pushes {
    std::mutex lock;
    std::vector<E4_GENERATOR_CONFIG> generators;
};

int OnE4Event(SessionHandle*, void* owner, DWORD structId, void* record) {
    auto* pushes = static_cast<E4Pushes*>(owner);
    if (structId == 184 && record != nullptr && pushes != nullptr) {
        std::lock_guard<std::mutex> guard(pushes->lock);
        pushes->generators.push_back(*static_cast<const E4_GENERATOR_CONFIG*>(record));
    }
    return 1;
}

template <typename T> T At(const std::vector<BYTE>& record, std::size_t at) {
    T value{};
    std::memcpy(&value, record.data() + at, sizeof(T));
    return value;
}

template <typename T> void Put(std::vector<BYTE>& record, std::size_t at, T value) {
    std::memcpy(record.data() + at, &value, sizeof(T));
}

using Exchange = BYTE (*)(SessionHandle*, std::vector<BYTE>&);

template <typename R, BYTE (*Get)(SessionHandle*, R*, BYTE)>
BYTE GetRecord(SessionHandle* s, std::vector<BYTE>& record) {
    record.assign(sizeof(R), 0);
    return Get(s, reinterpret_cast<R*>(record.data()), 1);
}

template <typename R, BYTE (*Send)(SessionHandle*, const R*)>
BYTE SendRecord(SessionHandle* s, std::vector<BYTE>& record) {
    return Send(s, reinterpret_cast<const R*>(record.data()));
}

// A signal's generator fields (as its record lays them out), the analyser fields that receive
// them, and the logger's layer of the signal.
struct Signal {
    const char* name;
    DWORD testType;
    Exchange getGenerator;
    Exchange sendGenerator;
    Exchange getAnalyser;
    std::size_t changeAt;
    DWORD manualBits;
    DWORD alarmBits;
    std::size_t manualAt;
    std::size_t typeAt;
    std::size_t amountAt;
    bool wideAmount;
    std::size_t alarmOnAt;
    std::size_t alarmAt;
    BYTE aisCode;
    std::size_t bitCountAt; // Bit Error: count, errored seconds and rate
    std::size_t bitSecondsAt;
    std::size_t bitRateAt;
    std::size_t aisSecondsAt;
    std::size_t frequencyAt;
    bool wideFrequency;
    double lineRate;
    BYTE layer;
};

// The logger's events: the test's start, a bit error and AIS.
constexpr BYTE kTestStart = 0;
constexpr BYTE kBitErrorEvent = 4;
constexpr BYTE kAisEvent = 2;
constexpr DWORD kNotApplicable = static_cast<DWORD>(-2);

const Signal kSignals[] = {
    {"DS1",
     1,
     GetRecord<DS1_GENERATOR_CONFIG, GetDS1GeneratorConfigAPI>,
     SendRecord<DS1_GENERATOR_CONFIG, SendToTargetDS1GeneratorConfigAPI>,
     GetRecord<DS1_ANALYSER_CONFIG, GetDS1AnalyserConfigAPI>,
     69,
     0x180,
     0x6000,
     54,
     55,
     56,
     false,
     67,
     68,
     0,
     36,
     56,
     112,
     92,
     144,
     false,
     1544000.0,
     1},
    {"DS3",
     2,
     GetRecord<DS3_GENERATOR_CONFIG, GetFromTargetDS3GeneratorConfigAPI>,
     SendRecord<DS3_GENERATOR_CONFIG, SendToTargetDS3GeneratorConfigAPI>,
     GetRecord<DS3_ANALYSER_CONFIG, GetFromTargetDS3AnalyserConfigAPI>,
     82,
     0xE0,
     0x3000,
     57,
     58,
     62,
     true,
     76,
     77,
     0,
     36,
     64,
     128,
     104,
     164,
     false,
     44736000.0,
     2},
    {"E1",
     70,
     GetRecord<E1_GENERATOR_CONFIG, GetFromTargetE1GeneratorConfigAPI>,
     SendRecord<E1_GENERATOR_CONFIG, SendToTargetE1GeneratorConfigAPI>,
     GetRecord<E1_ANALYSER_CONFIG, GetFromTargetE1AnalyserConfigAPI>,
     81,
     0x180,
     0x3000,
     54,
     55,
     56,
     false,
     79,
     80,
     1,
     36,
     100,
     124,
     80,
     180,
     false,
     2048000.0,
     4},
    {"E3",
     71,
     GetRecord<E3_GENERATOR_CONFIG, GetFromTargetE3GeneratorConfigAPI>,
     SendRecord<E3_GENERATOR_CONFIG, SendToTargetE3GeneratorConfigAPI>,
     GetRecord<E3_ANALYSER_CONFIG, GetFromTargetE3AnalyserConfigAPI>,
     79,
     0xE0,
     0x1800,
     48,
     49,
     50,
     true,
     76,
     77,
     0,
     28,
     44,
     88,
     64,
     116,
     false,
     34368000.0,
     5},
    {"E4",
     191,
     GetRecord<E4_GENERATOR_CONFIG, GetFromTargetE4GeneratorConfigAPI>,
     SendRecord<E4_GENERATOR_CONFIG, SendToTargetE4GeneratorConfigAPI>,
     GetRecord<E4_ANALYSER_CONFIG, GetFromTargetE4AnalyserConfigAPI>,
     79,
     0xE0,
     0x1800,
     48,
     49,
     50,
     true,
     76,
     77,
     0,
     74,
     70,
     78,
     38,
     192,
     true,
     139264000.0,
     9},
};

class LoopedAnalysersEndToEndTest : public sui::test::TempHomeTest {
protected:
    // Link time stands still (nothing here waits for a time-out); the unit's own clocks run on
    // a clock the test moves.
    LoopedAnalysersEndToEndTest() : m_manual(std::make_shared<platform::ManualClock>()) {}

    void SetUp() override {
        sim::RegisterFamilyModels(target, [this] { return m_unitMs.load(); });
        ASSERT_EQ(simulator.Start(0), 0);
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = RkConnection::kTypeEthernet;
        connection->m_ipAddress = "127.0.0.1";
        connection->m_udpPort = simulator.Port();
        connection->m_clientName = "HXQ";
        connection->m_clientByte = 1;
        connection->m_clientFlag = 1;
        connection->m_silent = 1;
        connection->SetTransportOption(1);
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        for (auto registration :
             {RegisterDS1OpcodeAPI, RegisterDS3OpcodeAPI, RegisterE1OpcodeAPI, RegisterE3OpcodeAPI,
              RegisterSonetOpcodeAPI, RegisterTestcaseOpcodeAPI}) {
            ASSERT_EQ(registration(nullptr, &IgnoreEvent), 1);
        }
        ASSERT_EQ(RegisterE4OpcodeAPI(&e4Pushes, &OnE4Event), 1);
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
    }

    void TearDown() override {
        connection.reset();
        ShutdownOpcodeManager();
        simulator.Stop();
    }

    SessionHandle* Session() { return connection->GetSessionHandle(); }

    // The unit's time goes on by `ms`.
    void Pass(std::uint64_t ms) { m_unitMs += ms; }

    // Test 1 of `type`, started.
    BYTE StartTest(DWORD type) {
        TEST_CASE_CONFIG testCase{};
        testCase.size = sizeof testCase;
        testCase.test1Type = type;
        testCase.test1Running = 1;
        return SendToTargetTestCaseConfigAPI(Session(), &testCase);
    }

    std::vector<LOGGER_ENTRY> LogOfTest1() {
        std::vector<LOGGER_ENTRY> entries;
        target.WithModel<sim::LoggerModel>(
            21, [&](sim::LoggerModel& model) { entries = model.log[0]; });
        return entries;
    }

    E4Pushes e4Pushes;
    std::shared_ptr<platform::ManualClock> m_manual;
    std::atomic<std::uint64_t> m_unitMs{1000000};
    platform::ScopedClock m_clock{m_manual};
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    std::unique_ptr<RkConnection> connection;
};

// 41 s after the unit came up, a test starts; 2 bit errors are sent at once, AIS 3 s later for
// 4 s, and the analyser is read 9 s into the test: its counts, seconds and rate are the test's
// own, and the test's log lists its start, the errors and the alarm with their seconds.
TEST_F(LoopedAnalysersEndToEndTest, InjectedErrorsAndAlarmsAreCountedFromTheTestsStartAndLogged) {
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        std::vector<BYTE> analyser;
        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1); // the analyser counts from here
        Pass(41000);
        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1);
        ASSERT_EQ(StartTest(s.testType), 1);

        std::vector<BYTE> generator;
        ASSERT_EQ(s.getGenerator(Session(), generator), 1);
        generator[s.manualAt] = 1;
        generator[s.typeAt] = 0; // Bit Error
        if (s.wideAmount) {
            Put<DWORD>(generator, s.amountAt, 2);
        } else {
            generator[s.amountAt] = 2;
        }
        Put<DWORD>(generator, s.changeAt, s.manualBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        generator[s.manualAt] = 0;
        generator[s.alarmOnAt] = 1;
        generator[s.alarmAt] = s.aisCode;
        Put<DWORD>(generator, s.changeAt, s.alarmBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(4000);
        generator[s.alarmOnAt] = 0;
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(2000);

        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1);
        EXPECT_EQ(At<DWORD>(analyser, s.bitCountAt), 2u);
        EXPECT_EQ(At<DWORD>(analyser, s.bitSecondsAt), 1u);
        EXPECT_EQ(At<DWORD>(analyser, s.aisSecondsAt), 4u);
        // Two errors over the bits of the test's nine seconds.
        EXPECT_NEAR(At<double>(analyser, s.bitRateAt), 2.0 / (9 * s.lineRate), 1e-15);
        const double frequency =
            s.wideFrequency ? static_cast<double>(At<std::int64_t>(analyser, s.frequencyAt))
                            : static_cast<double>(At<DWORD>(analyser, s.frequencyAt));
        EXPECT_DOUBLE_EQ(frequency, s.lineRate);

        const std::vector<LOGGER_ENTRY> log = LogOfTest1();
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].eventType, 0);
        EXPECT_EQ(log[0].field3, kTestStart);
        // The errors: their count, one errored second, at the test's start.
        EXPECT_EQ(log[1].field0, 1);
        EXPECT_EQ(log[1].eventType, s.layer);
        EXPECT_EQ(log[1].field3, kBitErrorEvent);
        EXPECT_EQ(log[1].fields4[1], 0u);
        EXPECT_EQ(log[1].fields4[2], 2u);
        EXPECT_EQ(log[1].fields4[3], 1u);
        // AIS: 3 s into the test, for 4 s; it counts no errors.
        EXPECT_EQ(log[2].field0, 2);
        EXPECT_EQ(log[2].eventType, s.layer);
        EXPECT_EQ(log[2].field3, kAisEvent);
        EXPECT_EQ(log[2].fields4[1], 3u);
        EXPECT_EQ(log[2].fields4[2], kNotApplicable);
        EXPECT_EQ(log[2].fields4[3], 4u);

        // The test ends; the next signal's test starts from its own beginning.
        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// A test that saw bit errors and AIS is cleared and a test of the same type built in its place:
// the new test's analyser shows no history of the last one (its bit error and AIS history
// states are out), as after a history reset.
TEST_F(LoopedAnalysersEndToEndTest, ATestBuiltAfterAClearShowsNoHistoryOfTheClearedOne) {
    struct History {
        const Signal& signal;
        const sim::AnalyserLayout& layout;
        std::size_t aisHistoryAt;
    };
    const History cases[] = {
        {kSignals[0], sim::Ds1AnalyserLayout(), 12 + 14},
        {kSignals[1], sim::Ds3AnalyserLayout(), sim::Ds3AnalyserLayout().alarms[4].currentAt + 14},
        {kSignals[2], sim::E1AnalyserLayout(), sim::E1AnalyserLayout().alarms[5].currentAt + 16},
        {kSignals[3], sim::E3AnalyserLayout(), sim::E3AnalyserLayout().alarms[4].currentAt + 10},
        {kSignals[4], sim::E4AnalyserLayout(), sim::E4AnalyserLayout().alarms[4].currentAt + 1},
    };
    for (const History& c : cases) {
        const Signal& s = c.signal;
        SCOPED_TRACE(s.name);
        ASSERT_EQ(StartTest(s.testType), 1);
        std::vector<BYTE> generator;
        ASSERT_EQ(s.getGenerator(Session(), generator), 1);
        generator[s.manualAt] = 1;
        generator[s.typeAt] = 0; // Bit Error
        if (s.wideAmount) {
            Put<DWORD>(generator, s.amountAt, 2);
        } else {
            generator[s.amountAt] = 2;
        }
        Put<DWORD>(generator, s.changeAt, s.manualBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        generator[s.manualAt] = 0;
        generator[s.alarmOnAt] = 1;
        generator[s.alarmAt] = s.aisCode;
        Put<DWORD>(generator, s.changeAt, s.alarmBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(2000);
        generator[s.alarmOnAt] = 0;
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        std::vector<BYTE> analyser;
        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1);
        const std::size_t bitHistoryAt = c.layout.errors[0].historyAt;
        ASSERT_EQ(analyser.at(bitHistoryAt), 1) << "the bit errors' history";
        ASSERT_EQ(analyser.at(c.aisHistoryAt), 1) << "AIS's history";

        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
        TEST_CASE_CONFIG next{};
        next.size = sizeof next;
        next.test1Type = s.testType;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &next), 1);
        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1);
        EXPECT_EQ(analyser.at(bitHistoryAt), 0) << "the bit errors' history of the new test";
        EXPECT_EQ(analyser.at(c.aisHistoryAt), 0) << "AIS's history of the new test";
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// The same for a SONET/SDH test: an OC-3 test whose analyser holds history states (section,
// line, path, VT and the frequency's) is cleared and built again; the new test shows none of them.
TEST_F(LoopedAnalysersEndToEndTest, ASonetTestBuiltAfterAClearShowsNoHistoryOfTheClearedOne) {
    constexpr DWORD kOc3Path = 10;
    constexpr std::size_t kHistoryAt[] = {9, 13, 51, 59, 112, 119, 171, 178, 276};
    ASSERT_EQ(StartTest(kOc3Path), 1);
    SONET_ANALYSER_CONFIG analyser{};
    ASSERT_EQ(GetFromTargetSonetAnalyserConfigAPI(Session(), &analyser, 1), 1);
    target.WithModel<sim::SonetModel>(14, [&](sim::SonetModel& model) {
        std::vector<BYTE>& record = model.Record(10);
        for (std::size_t at : kHistoryAt) {
            record.at(at) = 1;
        }
    });
    TEST_CASE_CONFIG none{};
    none.size = sizeof none;
    ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    TEST_CASE_CONFIG next{};
    next.size = sizeof next;
    next.test1Type = kOc3Path;
    ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &next), 1);
    ASSERT_EQ(GetFromTargetSonetAnalyserConfigAPI(Session(), &analyser, 1), 1);
    const auto* bytes = reinterpret_cast<const BYTE*>(&analyser);
    for (std::size_t at : kHistoryAt) {
        EXPECT_EQ(bytes[at], 0) << "history byte " << at << " of the new test";
    }
}

// A test with 2 bit errors and AIS for 3 s stops 75 s after its start, and 2 more errors are
// sent; a minute later its analyser's counts, seconds and rate, and the DS1 test's PM figures,
// are those of the stop: a stopped test measures nothing.
TEST_F(LoopedAnalysersEndToEndTest, AStoppedTestsCountsSecondsRatesAndFiguresStayAsAtItsStop) {
    ASSERT_EQ(RegisterEPMSOpcodeAPI(nullptr, &IgnoreEvent), 1);
    const auto figures = [this](DWORD type) {
        PM_DATA key{};
        key.key = 0; // Test 1
        std::uint64_t signal = type == 1 ? 0x1 : 0x4;
        std::memcpy(reinterpret_cast<BYTE*>(&key) + 10, &signal, sizeof signal);
        key.standard = 1; // G.821
        EXPECT_EQ(TargetEPMSCmd3API(Session(), &key, 1), 1);
        const auto* bytes = reinterpret_cast<const BYTE*>(&key);
        return std::vector<BYTE>(bytes + 41, bytes + sizeof key);
    };
    for (const Signal& s : kSignals) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(StartTest(s.testType), 1);
        std::vector<BYTE> generator;
        ASSERT_EQ(s.getGenerator(Session(), generator), 1);
        generator[s.manualAt] = 1;
        generator[s.typeAt] = 0; // Bit Error
        if (s.wideAmount) {
            Put<DWORD>(generator, s.amountAt, 2);
        } else {
            generator[s.amountAt] = 2;
        }
        Put<DWORD>(generator, s.changeAt, s.manualBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        generator[s.manualAt] = 0;
        generator[s.alarmOnAt] = 1;
        generator[s.alarmAt] = s.aisCode;
        Put<DWORD>(generator, s.changeAt, s.alarmBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        generator[s.alarmOnAt] = 0;
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(69000);

        TEST_CASE_CONFIG stopped{};
        stopped.size = sizeof stopped;
        stopped.test1Type = s.testType;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &stopped), 1);
        std::vector<BYTE> atStop;
        ASSERT_EQ(s.getAnalyser(Session(), atStop), 1);
        EXPECT_EQ(At<DWORD>(atStop, s.bitCountAt), 2u);
        EXPECT_EQ(At<DWORD>(atStop, s.aisSecondsAt), 3u);
        EXPECT_NEAR(At<double>(atStop, s.bitRateAt), 2.0 / (75 * s.lineRate), 1e-15);
        const std::vector<BYTE> figuresAtStop = figures(s.testType);

        // An error sent after the stop is not received by the stopped analyser.
        generator[s.manualAt] = 1;
        Put<DWORD>(generator, s.changeAt, s.manualBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        generator[s.manualAt] = 0;
        Pass(60000);
        std::vector<BYTE> later;
        ASSERT_EQ(s.getAnalyser(Session(), later), 1);
        EXPECT_EQ(At<DWORD>(later, s.bitCountAt), 2u);
        EXPECT_EQ(At<DWORD>(later, s.bitSecondsAt), At<DWORD>(atStop, s.bitSecondsAt));
        EXPECT_EQ(At<DWORD>(later, s.aisSecondsAt), 3u);
        EXPECT_EQ(At<double>(later, s.bitRateAt), At<double>(atStop, s.bitRateAt));
        if (s.testType == 1) {
            const std::vector<BYTE> figuresLater = figures(s.testType);
            EXPECT_EQ(figuresLater, figuresAtStop);
            DWORD es = 0;
            DWORD efs = 0;
            std::memcpy(&es, figuresLater.data() + (49 - 41), 4);
            std::memcpy(&efs, figuresLater.data() + (57 - 41), 4);
            EXPECT_EQ(es + efs, 75u) << "the seconds of the test, not of the clock";
        }

        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// An E1 test beside a running DS3 test: 6 bit errors in one second and AIS for 3 s give the E1
// signal's PM figures under each of its standards, counted as a DS1 signal's are (the bit errors
// out of service only, the AIS seconds severely errored under every standard).
TEST_F(LoopedAnalysersEndToEndTest, AnE1TestsPmFiguresCountItsErrorsAndAlarmsUnderEachStandard) {
    ASSERT_EQ(RegisterEPMSOpcodeAPI(nullptr, &IgnoreEvent), 1);
    const Signal& e1 = kSignals[2];
    ASSERT_STREQ(e1.name, "E1");
    TEST_CASE_CONFIG both{};
    both.size = sizeof both;
    both.test1Type = e1.testType;
    both.test1Running = 1;
    both.test2Type = 2; // DS3
    both.test2Running = 1;
    ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &both), 1);
    std::vector<BYTE> generator;
    ASSERT_EQ(e1.getGenerator(Session(), generator), 1);
    generator[e1.manualAt] = 1;
    generator[e1.typeAt] = 0; // Bit Error
    generator[e1.amountAt] = 6;
    Put<DWORD>(generator, e1.changeAt, e1.manualBits);
    ASSERT_EQ(e1.sendGenerator(Session(), generator), 1);
    Pass(3000);
    generator[e1.manualAt] = 0;
    generator[e1.alarmOnAt] = 1;
    generator[e1.alarmAt] = e1.aisCode;
    Put<DWORD>(generator, e1.changeAt, e1.alarmBits);
    ASSERT_EQ(e1.sendGenerator(Session(), generator), 1);
    Pass(3000);
    generator[e1.alarmOnAt] = 0;
    ASSERT_EQ(e1.sendGenerator(Session(), generator), 1);
    Pass(14000);
    std::vector<BYTE> analyser;
    ASSERT_EQ(e1.getAnalyser(Session(), analyser), 1);
    ASSERT_EQ(At<DWORD>(analyser, e1.bitCountAt), 6u);
    ASSERT_EQ(At<DWORD>(analyser, e1.aisSecondsAt), 3u);

    struct Expected {
        const char* standard;
        DWORD code;
        double errors;
        DWORD es;
        DWORD ses;
    };
    const Expected expected[] = {
        {"G.821", 0x1, 6.0, 4, 3},
        {"G.826 ISM", 0x2, 0.0, 3, 3},
        {"M.2100 ISM", 0x80, 0.0, 3, 3},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.standard);
        PM_DATA key{};
        key.key = 0; // Test 1
        const std::uint64_t signal = 0x2;
        std::memcpy(reinterpret_cast<BYTE*>(&key) + 10, &signal, sizeof signal);
        key.standard = e.code;
        ASSERT_EQ(TargetEPMSCmd3API(Session(), &key, 1), 1);
        const auto* bytes = reinterpret_cast<const BYTE*>(&key);
        const std::vector<BYTE> record(bytes, bytes + sizeof key);
        EXPECT_EQ(At<double>(record, 41), e.errors) << "EC / EB";
        EXPECT_EQ(At<DWORD>(record, 49), e.es) << "ES";
        EXPECT_EQ(At<DWORD>(record, 53), e.ses) << "SES";
        EXPECT_EQ(At<DWORD>(record, 57), 20u - e.es) << "EFS";
        EXPECT_EQ(At<DWORD>(record, 61), 0u) << "UAS";
    }
}

// An E3 test and an E4 test, each alone: 6 bit errors in one second and AIS for 3 s give the
// signal's PM figures under each of its standards, counted as an E1 signal's are (the bit
// errors out of service only, the AIS seconds severely errored under every standard).
TEST_F(LoopedAnalysersEndToEndTest, AnE3AndAnE4TestsPmFiguresCountTheirErrorsAndAlarms) {
    ASSERT_EQ(RegisterEPMSOpcodeAPI(nullptr, &IgnoreEvent), 1);
    struct Case {
        const Signal& signal;
        std::uint64_t pmSignal; // its bit of the PM signal types
    };
    const Case cases[] = {{kSignals[3], 0x8}, {kSignals[4], 0x10}};
    for (const Case& c : cases) {
        const Signal& s = c.signal;
        SCOPED_TRACE(s.name);
        TEST_CASE_CONFIG one{};
        one.size = sizeof one;
        one.test1Type = s.testType;
        one.test1Running = 1;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &one), 1);
        std::vector<BYTE> generator;
        ASSERT_EQ(s.getGenerator(Session(), generator), 1);
        generator[s.manualAt] = 1;
        generator[s.typeAt] = 0; // Bit Error
        Put<DWORD>(generator, s.amountAt, 6);
        Put<DWORD>(generator, s.changeAt, s.manualBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        generator[s.manualAt] = 0;
        generator[s.alarmOnAt] = 1;
        generator[s.alarmAt] = s.aisCode;
        Put<DWORD>(generator, s.changeAt, s.alarmBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        generator[s.alarmOnAt] = 0;
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(14000);
        std::vector<BYTE> analyser;
        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1);
        ASSERT_EQ(At<DWORD>(analyser, s.bitCountAt), 6u);
        ASSERT_EQ(At<DWORD>(analyser, s.aisSecondsAt), 3u);

        struct Expected {
            const char* standard;
            DWORD code;
            double errors;
            DWORD es;
            DWORD ses;
        };
        const Expected expected[] = {
            {"G.821", 0x1, 6.0, 4, 3},
            {"G.826 ISM", 0x2, 0.0, 3, 3},
            {"M.2100 ISM", 0x80, 0.0, 3, 3},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.standard);
            PM_DATA key{};
            key.key = 0; // Test 1
            std::memcpy(reinterpret_cast<BYTE*>(&key) + 10, &c.pmSignal, sizeof c.pmSignal);
            key.standard = e.code;
            ASSERT_EQ(TargetEPMSCmd3API(Session(), &key, 1), 1);
            const auto* bytes = reinterpret_cast<const BYTE*>(&key);
            const std::vector<BYTE> record(bytes, bytes + sizeof key);
            EXPECT_EQ(At<double>(record, 41), e.errors) << "EC / EB";
            EXPECT_EQ(At<DWORD>(record, 49), e.es) << "ES";
            EXPECT_EQ(At<DWORD>(record, 53), e.ses) << "SES";
            EXPECT_EQ(At<DWORD>(record, 57), 20u - e.es) << "EFS";
            EXPECT_EQ(At<DWORD>(record, 61), 0u) << "UAS";
        }
        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// The SONET/SDH analyser of a stopped test takes no more errors: a manual B1 error injected
// while the test runs is counted, one injected after its stop is not.
TEST_F(LoopedAnalysersEndToEndTest, AStoppedSonetTestsAnalyserCountsNoInjectedError) {
    constexpr DWORD kSonetDs3Test = 4;
    constexpr std::size_t kB1CountAt = 34;
    const auto inject = [this] {
        SONET_OVERHEAD_INJECT_STRUCT record{};
        record.size = sizeof record;
        record.changeWord = 0x03000000; // a manual error
        record.manualErrorType = 0;     // B1
        record.manualErrorAmount = 2;
        return SendToTargetSonetOverheadInjectAPI(Session(), &record);
    };
    const auto b1Count = [this] {
        SONET_ANALYSER_CONFIG analyser{};
        EXPECT_EQ(GetFromTargetSonetAnalyserConfigAPI(Session(), &analyser, 1), 1);
        DWORD count = 0;
        std::memcpy(&count, reinterpret_cast<const BYTE*>(&analyser) + kB1CountAt, 4);
        return count;
    };
    ASSERT_EQ(StartTest(kSonetDs3Test), 1);
    ASSERT_EQ(inject(), 1);
    Pass(2000);
    ASSERT_EQ(b1Count(), 2u) << "the running test counts the error";
    TEST_CASE_CONFIG stopped{};
    stopped.size = sizeof stopped;
    stopped.test1Type = kSonetDs3Test;
    ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &stopped), 1);
    ASSERT_EQ(inject(), 1);
    Pass(2000);
    EXPECT_EQ(b1Count(), 2u) << "the stopped test counted an error";
}

// A results reset of a stopped test clears its figures, and the analyser stays stopped: an alarm
// it receives after the reset counts no seconds, and the PM figures stay at none, until a test
// starts again.
TEST_F(LoopedAnalysersEndToEndTest, AResultsResetOfAStoppedTestLeavesItsAnalyserStopped) {
    ASSERT_EQ(RegisterEPMSOpcodeAPI(nullptr, &IgnoreEvent), 1);
    using Reset = BYTE (*)(SessionHandle*);
    const Reset resets[] = {&ResetDS1ResultsAPI, &ResetDS3ResultsAPI, &ResetE1ResultsAPI,
                            &ResetE3ResultsAPI, &ResetE4ResultsAPI};
    for (std::size_t i = 0; i < std::size(resets) && i < std::size(kSignals); ++i) {
        const Signal& s = kSignals[i];
        SCOPED_TRACE(s.name);
        ASSERT_EQ(StartTest(s.testType), 1);
        Pass(5000);
        TEST_CASE_CONFIG stopped{};
        stopped.size = sizeof stopped;
        stopped.test1Type = s.testType;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &stopped), 1);
        ASSERT_EQ(resets[i](Session()), 1);

        std::vector<BYTE> generator;
        ASSERT_EQ(s.getGenerator(Session(), generator), 1);
        generator[s.alarmOnAt] = 1;
        generator[s.alarmAt] = s.aisCode;
        Put<DWORD>(generator, s.changeAt, s.alarmBits);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        generator[s.alarmOnAt] = 0;
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(60000);
        std::vector<BYTE> later;
        ASSERT_EQ(s.getAnalyser(Session(), later), 1);
        EXPECT_EQ(At<DWORD>(later, s.aisSecondsAt), 0u) << "the stopped analyser counted AIS";
        if (s.testType == 1) {
            PM_DATA key{};
            key.key = 0; // Test 1
            std::uint64_t signal = 0x1;
            std::memcpy(reinterpret_cast<BYTE*>(&key) + 10, &signal, sizeof signal);
            key.standard = 1; // G.821
            EXPECT_EQ(TargetEPMSCmd3API(Session(), &key, 1), 1);
            const auto* bytes = reinterpret_cast<const BYTE*>(&key);
            DWORD es = 0;
            DWORD efs = 0;
            std::memcpy(&es, bytes + 49, 4);
            std::memcpy(&efs, bytes + 57, 4);
            EXPECT_EQ(es + efs, 0u) << "seconds counted after the reset of a stopped test";
        }

        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// Bit errors sent at a rate of 1.0E-5 for three seconds: each second's errors are logged as the
// manual errors are, with their count and one errored second, and the three entries add up to
// the analyser's count.
TEST_F(LoopedAnalysersEndToEndTest, ErrorsSentAtARateAreLoggedEachSecond) {
    // Where each signal's generator keeps its rate generation: on/off, the rate kind (0, Bit
    // Error) and the rate words, one per kind.
    const struct {
        std::size_t onAt;
        std::size_t kindAt;
        std::size_t ratesAt;
    } rates[] = {{76, 77, 78}, {89, 90, 91}, {57, 58, 59}, {54, 55, 56}, {54, 55, 56}};
    static_assert(std::size(rates) == std::size(kSignals));
    constexpr DWORD kOneE5 = 0x01000005; // 1.0E-5
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        const Signal& s = kSignals[i];
        SCOPED_TRACE(s.name);
        ASSERT_EQ(StartTest(s.testType), 1);
        std::vector<BYTE> generator;
        ASSERT_EQ(s.getGenerator(Session(), generator), 1);
        generator[s.manualAt] = 0;
        generator[rates[i].onAt] = 1;
        generator[rates[i].kindAt] = 0;
        Put<DWORD>(generator, rates[i].ratesAt, kOneE5);
        Put<DWORD>(generator, s.changeAt, 0);
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        Pass(3000);
        std::vector<BYTE> analyser;
        ASSERT_EQ(s.getAnalyser(Session(), analyser), 1);
        const DWORD count = At<DWORD>(analyser, s.bitCountAt);
        EXPECT_EQ(count, static_cast<DWORD>(std::floor(3 * s.lineRate * 1e-5)));

        const std::vector<LOGGER_ENTRY> log = LogOfTest1();
        ASSERT_EQ(log.size(), 4u); // the start, then one entry a second
        DWORD logged = 0;
        for (std::size_t k = 1; k < log.size(); ++k) {
            EXPECT_EQ(log[k].eventType, s.layer);
            EXPECT_EQ(log[k].field3, kBitErrorEvent);
            EXPECT_EQ(log[k].fields4[3], 1u);
            logged += log[k].fields4[2];
        }
        EXPECT_EQ(logged, count);

        generator[rates[i].onAt] = 0;
        ASSERT_EQ(s.sendGenerator(Session(), generator), 1);
        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// The E4 generator's manual error types are its own (not the E3's): each burst of three is
// received on its own row, "4 x FAS" as four FAS errors for each one, and logged so.
TEST_F(LoopedAnalysersEndToEndTest, EachE4ManualErrorTypeIsReceivedOnItsOwnRow) {
    // E4_ANALYSER_CONFIG counts: Bit Error, CV, FAS.
    constexpr std::size_t kBitCountAt = 74;
    constexpr std::size_t kCvCountAt = 94;
    constexpr std::size_t kFasCountAt = 114;
    constexpr BYTE kCodeErrorEvent = 7;
    constexpr BYTE kFrameErrorEvent = 6;
    const struct {
        const char* name;
        BYTE type;
        DWORD bit;
        DWORD cv;
        DWORD fas;
        BYTE event;
    } cases[] = {
        {"Bit Error", 0, 3, 0, 0, kBitErrorEvent},
        {"CV", 1, 0, 3, 0, kCodeErrorEvent},
        {"FAS", 2, 0, 0, 3, kFrameErrorEvent},
        {"4 x FAS", 3, 0, 0, 12, kFrameErrorEvent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(StartTest(191), 1);
        std::vector<BYTE> generator;
        ASSERT_EQ((GetRecord<E4_GENERATOR_CONFIG, GetFromTargetE4GeneratorConfigAPI>(Session(),
                                                                                     generator)),
                  1);
        generator[4] = 1; // framed
        generator[48] = 1;
        generator[49] = c.type;
        Put<DWORD>(generator, 50, 3);
        Put<DWORD>(generator, 79, 0xE1);
        ASSERT_EQ((SendRecord<E4_GENERATOR_CONFIG, SendToTargetE4GeneratorConfigAPI>(Session(),
                                                                                     generator)),
                  1);
        Pass(1000);
        std::vector<BYTE> analyser;
        ASSERT_EQ(
            (GetRecord<E4_ANALYSER_CONFIG, GetFromTargetE4AnalyserConfigAPI>(Session(), analyser)),
            1);
        EXPECT_EQ(At<DWORD>(analyser, kBitCountAt), c.bit);
        EXPECT_EQ(At<DWORD>(analyser, kCvCountAt), c.cv);
        EXPECT_EQ(At<DWORD>(analyser, kFasCountAt), c.fas);
        const std::vector<LOGGER_ENTRY> log = LogOfTest1();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1].eventType, 9); // E4
        EXPECT_EQ(log[1].field3, c.event);
        EXPECT_EQ(log[1].fields4[2], c.bit + c.cv + c.fas);
        // The test ends; the next case's test counts from its own start.
        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// An E3 test on the DS3/E3 interface keeps its counts when Test 2 starts an E3 in the E4 (or in
// an E4 of an STM-1): that test is received by the E4 analyser, not by the E3 test's.
TEST_F(LoopedAnalysersEndToEndTest, AnE3InTheE4LeavesTheE3AnalysersCounts) {
    for (DWORD second : {203u, 210u}) {
        SCOPED_TRACE(second);
        const Signal& e3 = kSignals[3];
        ASSERT_EQ(StartTest(e3.testType), 1);
        std::vector<BYTE> generator;
        ASSERT_EQ(e3.getGenerator(Session(), generator), 1);
        generator[e3.manualAt] = 1;
        generator[e3.typeAt] = 0; // Bit Error
        Put<DWORD>(generator, e3.amountAt, 2);
        Put<DWORD>(generator, e3.changeAt, e3.manualBits);
        ASSERT_EQ(e3.sendGenerator(Session(), generator), 1);

        TEST_CASE_CONFIG both{};
        both.size = sizeof both;
        both.test1Type = e3.testType;
        both.test1Running = 1;
        both.test2Type = second;
        both.test2Running = 1;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &both), 1);
        Pass(1000);
        std::vector<BYTE> analyser;
        ASSERT_EQ(e3.getAnalyser(Session(), analyser), 1);
        EXPECT_EQ(At<DWORD>(analyser, e3.bitCountAt), 2u);

        TEST_CASE_CONFIG none{};
        none.size = sizeof none;
        ASSERT_EQ(SendToTargetTestCaseConfigAPI(Session(), &none), 1);
    }
}

// An alarm that is still on when the log is read has its seconds pending.
TEST_F(LoopedAnalysersEndToEndTest, AnAlarmStillOnIsLoggedWithItsSecondsPending) {
    ASSERT_EQ(StartTest(70), 1);
    std::vector<BYTE> generator;
    ASSERT_EQ(
        (GetRecord<E1_GENERATOR_CONFIG, GetFromTargetE1GeneratorConfigAPI>(Session(), generator)),
        1);
    generator[79] = 1;
    generator[80] = 2; // RAI
    Put<DWORD>(generator, 81, 0x3000);
    ASSERT_EQ(
        (SendRecord<E1_GENERATOR_CONFIG, SendToTargetE1GeneratorConfigAPI>(Session(), generator)),
        1);
    Pass(5000);
    const std::vector<LOGGER_ENTRY> log = LogOfTest1();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].eventType, 4); // E1
    EXPECT_EQ(log[1].field3, 3);    // RDI
    EXPECT_EQ(log[1].fields4[3], static_cast<DWORD>(-1));
}

// The SONET/SDH analyser receives the line rate of the line its test runs on.
TEST_F(LoopedAnalysersEndToEndTest, TheSonetAnalyserReadsTheLineRateOfItsTestsLine) {
    struct Case {
        const char* name;
        DWORD type;
        std::int64_t rate;
    };
    const Case cases[] = {
        {"STS-1 path", 11, 51840000},          {"OC-3 STS path", 10, 155520000},
        {"OC-12 STS path", 15, 622080000},     {"STM-1 VC-4 path", 100, 155520000},
        {"STM-4 VC-4 path", 118, 622080000},   {"STM-16 E4 in VC-4", 200, 2488320000},
        {"STM-64 VC-4 path", 154, 9953280000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(StartTest(c.type), 1);
        Pass(2000);
        SONET_ANALYSER_CONFIG analyser{};
        ASSERT_EQ(GetFromTargetSonetAnalyserConfigAPI(Session(), &analyser, 1), 1);
        std::int64_t frequency = 0;
        std::memcpy(&frequency, reinterpret_cast<const BYTE*>(&analyser) + 267, 8);
        EXPECT_EQ(frequency, c.rate);
    }
}

// The unit's E4 records say what its E4 interface offers: the connector's loop-through and clock
// mode rows with their lists, and, for the E4 path test, the generator's patterns, error types,
// rate kinds and alarms and the analyser's fields.
TEST_F(LoopedAnalysersEndToEndTest, TheE4RecordsCarryWhatTheInterfaceOffers) {
    ASSERT_EQ(StartTest(191), 1);
    E4_CONNECTOR_CONFIG connector{};
    ASSERT_EQ(GetFromTargetE4ConnectorConfigAPI(Session(), &connector, 1), 1);
    EXPECT_EQ(connector.rowMaskLow, 10u);
    EXPECT_EQ(connector.rowMaskHigh, 10u);
    EXPECT_EQ(connector.loopThroughsOffered, 3u);
    EXPECT_EQ(connector.loopThrough, 1);
    EXPECT_EQ(connector.clockModesOffered, 7u);
    E4_GENERATOR_CONFIG generator{};
    ASSERT_EQ(GetFromTargetE4GeneratorConfigAPI(Session(), &generator, 1), 1);
    EXPECT_EQ(generator.allowedPatterns, 4255u);
    EXPECT_EQ(generator.allowedManualErrorTypes, 3u);
    EXPECT_EQ(generator.allowedRateErrorTypes, 3u);
    EXPECT_EQ(generator.allowedAlarms, 1u);
    E4_ANALYSER_CONFIG analyser{};
    ASSERT_EQ(GetFromTargetE4AnalyserConfigAPI(Session(), &analyser, 1), 1);
    const auto* bytes = reinterpret_cast<const BYTE*>(&analyser);
    DWORD frequencyRows = 0;
    std::memcpy(&frequencyRows, bytes + 213, 4);
    EXPECT_EQ(frequencyRows, 127u);
    EXPECT_EQ(bytes[10], 7);   // the LOS row shown
    EXPECT_EQ(bytes[106], 31); // the CV row shown
    EXPECT_EQ(bytes[126], 0);  // no FAS row while the E4 is unframed
}

// A set the E4 offers change (the E4 path analysing live traffic may not use every control) is
// pushed back as the unit made it, after the set's own push: the host's copy ends with the unit's.
TEST_F(LoopedAnalysersEndToEndTest, AnE4GeneratorSetComesBackWithTheOffersItMade) {
    ASSERT_EQ(StartTest(191), 1);
    E4_GENERATOR_CONFIG generator{};
    ASSERT_EQ(GetFromTargetE4GeneratorConfigAPI(Session(), &generator, 1), 1);
    ASSERT_EQ(generator.controlMaskHigh, 0xFFFFu);
    generator.receiveLive = 1;
    generator.changeWord = 0x2000;
    ASSERT_EQ(SendToTargetE4GeneratorConfigAPI(Session(), &generator), 1);
    // The set's own push and the one with the offers it made may be handed on in either order.
    const bool pushed = sui::test::Eventually([&] {
        std::lock_guard<std::mutex> guard(e4Pushes.lock);
        for (const E4_GENERATOR_CONFIG& pushedRecord : e4Pushes.generators) {
            if (pushedRecord.receiveLive == 1 && pushedRecord.controlMaskHigh == 0x7FFFu) {
                return true;
            }
        }
        return false;
    });
    EXPECT_TRUE(pushed) << "no push carried the set's own field with the offers it made";
}

// A test case that puts an E3-in-E4 test on the E4 interface changes what its generator offers
// (no E4 path patterns, framed): the unit pushes the generator record after the case's answer.
TEST_F(LoopedAnalysersEndToEndTest, ATestCaseThatChangesTheE4OffersPushesTheGenerator) {
    ASSERT_EQ(StartTest(203), 1);
    E4_CONNECTOR_CONFIG connector{};
    ASSERT_EQ(GetFromTargetE4ConnectorConfigAPI(Session(), &connector, 1), 1);
    // The unit sends a reply ahead of the pushes waiting for its lane, so a later Get's answer may
    // come before the push.
    std::vector<E4_GENERATOR_CONFIG> pushed;
    ASSERT_TRUE(sui::test::Eventually([&] {
        std::lock_guard<std::mutex> guard(e4Pushes.lock);
        pushed = e4Pushes.generators;
        return !pushed.empty();
    })) << "the generator was not pushed";
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed.back().allowedPatterns, 0u);
    EXPECT_EQ(pushed.back().framing, 1);
}

} // namespace looped_analysers_end_to_end_test
