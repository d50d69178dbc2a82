// The system families over UDP on loopback against the simulator's models of them: the main
// paths of each family, the records the target pushes, and the simulator's faults.

#include "sim/HousekeepingModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "tests/support/Eventually.h"
#include "tests/support/OpeningDriver.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <thread>

namespace system_simulator_test {

using sui::test::Eventually;

class SystemSimulatorTest : public sui::test::TempHomeTest {
public:
    template <typename M, typename F> void Model(DWORD opcode, F change) {
        target.WithModel<M>(opcode, change);
    }

protected:
    void SetUp() override {
        ASSERT_EQ(simulator.Start(0), 0);
        connection = std::make_unique<RkUDSConnection>();
        connection->m_type = RkConnection::kTypeEthernet;
        connection->m_ipAddress = "127.0.0.1";
        connection->m_udpPort = simulator.Port();
        connection->m_instrumentFamily = 2; // no unit link
        connection->m_clientName = "HXQ";
        connection->m_silent = 1;
        connection->SetTransportOption(1);
        connection->SetRetries(2);
        connection->SetEchoCheck([](const std::string&) { return RkConnection::kEchoOk; });
        driver = std::make_unique<sui::test::OpeningDriver>(*connection);
        ASSERT_EQ(driver->Open(false)->status, 1);
        session = connection->GetSessionHandle();
    }

    void TearDown() override {
        driver.reset();
        connection.reset();
        ShutdownOpcodeManager();
    }

    // Waits for an event of `structId` and answers its record's first bytes.
    std::vector<BYTE> EventOf(DWORD structId) {
        std::vector<BYTE> record;
        const bool seen = Eventually([&] {
            for (const sui::test::ReceivedEvent& e : driver->Events()) {
                if (e.structId == structId) {
                    record = e.record;
                    return true;
                }
            }
            return false;
        });
        EXPECT_TRUE(seen) << structId;
        return record;
    }

    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<sui::test::OpeningDriver> driver;
    SessionHandle* session = nullptr;
};

TEST_F(SystemSimulatorTest, MainPathsOfEachFamily) {
    // Settings written are read back.
    NETWORK_INFO network{};
    network.address = 0xC0A80001;
    EXPECT_EQ(SendToTargetNetworkInfoAPI(session, &network), 1);
    NETWORK_INFO readNetwork{};
    EXPECT_EQ(GetTargetNetworkInfoAPI(session, &readNetwork, 1), 1);
    EXPECT_EQ(readNetwork.address, 0xC0A80001u);
    EXPECT_EQ(readNetwork.version, 2);

    ZUVEL_HARDWARE_INFO hardware{};
    hardware.values[2] = 0x01020304;
    EXPECT_EQ(SendToTargetZuvelHardwareInfoAPI(session, &hardware), 1);
    ZUVEL_HARDWARE_INFO readHardware{};
    EXPECT_EQ(GetFromTargetZuvelHardwareInfoAPI(session, &readHardware), 1);
    EXPECT_EQ(readHardware.values[2], 0x01020304u);
    TARGET_INFO_KIND61 k61{};
    k61.values[59] = 7;
    EXPECT_EQ(SendToTargetTargetInfoKind62API(session, &k61), 1);
    TARGET_INFO_KIND61 readK61{};
    EXPECT_EQ(GetFromTargetTargetInfoKind61API(session, &readK61), 1);
    EXPECT_EQ(readK61.values[59], 7u);
    EXPECT_EQ(readK61.size, 246u);

    EXPECT_EQ(TargetNetManageInfoCmd0API(session, "one", "two"), 1);
    NET_MANAGE_TEXT_NODE texts;
    BYTE count = 0;
    EXPECT_EQ(TargetNetManageInfoCmd0bAPI(session, &texts, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(texts.record.text2, "two");

    REAL_TIME time{};
    time.time = 42;
    time.zoneOffset = 120;
    time.fields = 7;
    EXPECT_EQ(SendToTargetRealTimeAPI(session, time), 1);
    REAL_TIME readTime{};
    readTime.fields = 7;
    EXPECT_EQ(GetFromTargetRealTimeAPI(session, &readTime), 1);
    EXPECT_EQ(readTime.time, 42u);
    EXPECT_EQ(readTime.zoneOffset, 120);

    // A Smart Mode discovery walks the high-order paths by position + size.
    Model<sim::SmartModeModel>(54, [](auto& m) {
        m.highOrderPaths.clear();
        for (WORD position : {WORD{0}, WORD{3}, WORD{12}}) {
            HIGH_ORDER_PATH_INFO path = sim::Stamped<HIGH_ORDER_PATH_INFO>();
            path.position = position;
            path.pathSize = position == 3 ? 9 : 3;
            m.highOrderPaths.push_back(path);
        }
    });
    std::vector<WORD> walked;
    HIGH_ORDER_PATH_INFO path{};
    while (GetFromTargetHighOrderPathInfoAPI(session, &path) == 1) {
        walked.push_back(path.position);
        path.position = static_cast<WORD>(path.position + path.pathSize);
    }
    EXPECT_EQ(walked, (std::vector<WORD>{0, 3, 12}));

    EXPECT_EQ(SetPowerManagementAPI(session, 0), 1);
    Model<sim::SystemManagerModel>(55, [](auto& m) { m.resultWord = 2; });
    EXPECT_EQ(RebootTargetAPI(session), 0);

    DRY_CONTACT contact{};
    contact.contact = 2;
    contact.word31 = 0x0A0B;
    EXPECT_EQ(SendToTargetDryContactAPI(session, &contact), 1);
    DRY_CONTACT readContact{};
    readContact.contact = 2;
    EXPECT_EQ(GetFromTargetDryContactAPI(session, &readContact), 1);
    EXPECT_EQ(readContact.word31, 0x0A0B);

    EVENT_TYPE_ENTRY type{};
    std::strcpy(type.name, "LOS");
    EXPECT_EQ(TargetFMSCmd5API(session, &type), 1);
    EVENT_TYPE_ENTRY_NODE types;
    EXPECT_EQ(GetFromTargetEventTypeAPI(session, &types, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(types.record.name, "LOS");
    EXPECT_EQ(TargetFMSCmd6API(session, "LOS"), 1);
    EXPECT_EQ(GetFromTargetEventTypeAPI(session, &types, &count), 1);
    EXPECT_EQ(count, 0);

    TEMPERATURE_THRESHOLDS thresholds{};
    thresholds.threshold2 = 85;
    EXPECT_EQ(SendToTargetTemperatureThresholdsAPI(session, &thresholds), 1);
    TEMPERATURE_THRESHOLDS readThresholds{};
    EXPECT_EQ(GetFromTargetTemperatureThresholdsAPI(session, &readThresholds), 1);
    EXPECT_EQ(readThresholds.threshold2, 85);

    DIGITIZER_SAMPLES samples;
    BYTE kind = 2;
    EXPECT_EQ(GetFromTargetDigitizerSamplesAPI(session, 0, &kind, 0, 0, &samples, 0), 1);
    EXPECT_EQ(samples.samples, (std::vector<WORD>{0x0102, 0x0304, 0xFFFE}));
    EXPECT_EQ(samples.scalingB, 2u);
    EXPECT_EQ(TargetDigitizerCmd4API(session, 0, 3, 0x1234), 1);
    ULONGLONG value = 0;
    DIGITIZER_DATE date;
    EXPECT_EQ(TargetDigitizerCmd8API(session, 0, 3, &value, &date), 1);
    EXPECT_EQ(value, 0x1234u);
    EXPECT_GE(date.month, 1);
    EXPECT_NE(date.year, 1) << "the date written now, marked";
    DIGITIZER_WAVEFORM waveform{};
    EXPECT_EQ(TargetDigitizerCmd10API(session, &waveform, 1), 1);
    EXPECT_EQ(waveform.samples[255], 765);

    COMM_LOGGER_CONFIG logger{};
    logger.entryCount = 50;
    EXPECT_EQ(SendToTargetCommLoggerConfigAPI(session, &logger), 1);
    Model<sim::CommLoggerModel>(61, [](auto& m) {
        m.AddEntry(1, {0xA1});
        m.AddEntry(2, {0xB1, 0xB2});
    });
    std::vector<BYTE> entries(64, 0);
    EXPECT_EQ(GetFromTargetCommLoggerEntriesAPI(session, 0, 2, entries.data(), 64), 1);
    EXPECT_EQ(entries[22], 0xA1);
    EXPECT_EQ(entries[23 + 22], 0xB1);
}

// A signal scan reports the interface it was asked for: an optical port gives its own port and
// the rate of its line; all interfaces asked gives the unit's STS-1 input where its signal is.
TEST_F(SystemSimulatorTest, ASignalScanReportsTheInterfaceItWasAskedFor) {
    struct Case {
        BYTE asked;
        BYTE port;
        BYTE signal;
        std::int64_t frequency;
    };
    const Case cases[] = {{0, 3, 0, 51'840'000},
                          {4, 4, 3, 155'520'000},
                          {5, 5, 5, 622'080'000},
                          {7, 7, 7, 2'488'320'000},
                          {8, 8, 9, 9'953'280'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        Model<sim::SmartModeModel>(54, [](auto& m) { m.ReceiveSts1(); });
        SCAN_CONFIG scan{};
        scan.scanAction = 1;
        scan.byte7 = c.asked;
        scan.scanParameter = 1;
        ASSERT_EQ(SendToTargetScanConfigAPI(session, &scan), 1);
        INTERFACE_PORT_INFO port{};
        // The unit takes the session's frames in order: the scan is played before the read.
        ASSERT_EQ(GetFromTargetInterfacePortInfoAPI(session, &port), 1);
        EXPECT_EQ(port.interfacePort, c.port);
        EXPECT_EQ(port.signalType, c.signal);
        EXPECT_EQ(port.frequency, c.frequency);
    }
}

TEST_F(SystemSimulatorTest, RecordsTheTargetPushes) {
    // Gets without waiting come back as events.
    NETWORK_INFO network{};
    EXPECT_EQ(GetTargetNetworkInfoAPI(session, &network, 0), 1);
    EXPECT_EQ(EventOf(139).size(), sizeof(NETWORK_INFO));
    BATTERY_AB_STATUS battery{};
    EXPECT_EQ(GetFromTargetBatteryABStatusAPI(session, &battery, 0), 1);
    EXPECT_EQ(EventOf(143)[6], 1) << "battery A";
    EXPECT_EQ(TargetDigitizerCmd10API(session, nullptr, 0), 1);
    EventOf(61);

    // The system manager's question and notice, on demand.
    sim::ModelOut question;
    Model<sim::SystemManagerModel>(55, [&](auto& m) { question = m.Push(2); });
    ASSERT_TRUE(target.SendMessage(question.header, question.payload));
    EXPECT_EQ(EventOf(181)[4], 2) << "the command word in host order";
    sim::ModelOut notice;
    Model<sim::SystemManagerModel>(55, [&](auto& m) { notice = m.Push(3); });
    ASSERT_TRUE(target.SendMessage(notice.header, notice.payload));
    EventOf(182);

    // The system log arrives after the read request.
    Model<sim::SysLogModel>(48, [](auto& m) {
        SYS_LOG_ENTRY entry{};
        entry.size = 166;
        entry.version = 1;
        entry.word42 = 9;
        m.entries.assign(3, entry);
    });
    EXPECT_EQ(GetFromTargetSysLogAPI(session, 1, 5), 1);
    const std::vector<BYTE> log = EventOf(148);
    SYS_LOG head{};
    std::memcpy(&head, log.data(), sizeof head);
    EXPECT_EQ(head.count, 2);

    // Set records come back as events: the scan configuration (sent without waiting) too.
    SCAN_CONFIG scan{};
    scan.scanAction = 1;
    EXPECT_EQ(SendToTargetScanConfigAPI(session, &scan), 1);
    EXPECT_EQ(EventOf(171)[6], 1);
}

TEST_F(SystemSimulatorTest, SmBusBatchesOfTwoThreadsDoNotMix) {
    ASSERT_EQ(RegisterSMBusOpcodeAPI(), 1);
    Model<sim::SmBusModel>(16, [](auto& m) {
        m.registers[{0x10, 1}] = {0xA1};
        m.registers[{0x10, 2}] = {0xA2};
        m.registers[{0x20, 1}] = {0xB1};
        m.registers[{0x20, 2}] = {0xB2};
    });
    auto run = [this](BYTE address, BYTE expected, int& mismatches) {
        for (int i = 0; i < 40; ++i) {
            SMBUS_BATCH batch;
            BYTE first = 0;
            BYTE second = 0;
            if (SMBusReadByteAPI(session, &batch, address, 1, &first, 0) != 1 ||
                SMBusReadByteAPI(session, &batch, address, 2, &second, 1) != 1 ||
                first != expected || second != expected + 1) {
                ++mismatches;
            }
        }
    };
    int mismatchesA = 0;
    int mismatchesB = 0;
    std::thread a(run, BYTE{0x10}, BYTE{0xA1}, std::ref(mismatchesA));
    std::thread b(run, BYTE{0x20}, BYTE{0xB1}, std::ref(mismatchesB));
    a.join();
    b.join();
    EXPECT_EQ(mismatchesA, 0);
    EXPECT_EQ(mismatchesB, 0);
}

TEST_F(SystemSimulatorTest, FaultsOfTheSimulatedTarget) {
    TARGET_BOARD_INFO_NODE boards;
    BYTE count = 0xAA;
    Model<sim::TargetInfoModel>(31, [](auto& m) { m.faults.listCount = 5; });
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(session, &boards, &count), 0);
    EXPECT_EQ(count, 0xAA);
    Model<sim::TargetInfoModel>(31, [](auto& m) {
        m.faults.listCount.reset();
        m.faults.size = 0;
    });
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(session, &boards, &count), 0) << "size 0";
    Model<sim::TargetInfoModel>(31, [](auto& m) { m.faults.size = 30; });
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(session, &boards, &count), 0) << "below 33";
    Model<sim::TargetInfoModel>(31, [](auto& m) { m.faults.size = 33; });
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(session, &boards, &count), 9) << "oldest form";
    Model<sim::TargetInfoModel>(31, [](auto& m) { m.faults = {}; });

    ACTIVE_ALARM_ENTRY_NODE alarms;
    WORD alarmCount = 0;
    for (const auto& [headVersion, status] : {std::pair<WORD, BYTE>{0, 9}, {2, 8}, {1, 1}}) {
        Model<sim::FmsModel>(47, [&](auto& m) {
            m.faults.headVersion = headVersion;
            m.alarms.assign(2, ACTIVE_ALARM_ENTRY{});
            for (auto& a : m.alarms) {
                a.size = 47;
                a.version = 1;
            }
        });
        EXPECT_EQ(GetFromTargetActiveAlarmAPI(session, &alarms, nullptr, nullptr, &alarmCount),
                  status)
            << headVersion;
    }

    Model<sim::DigitizerModel>(19, [](auto& m) { m.faults.answerFlag = 0; });
    ULONGLONG value = 5;
    EXPECT_EQ(TargetDigitizerCmd2API(session, 0, &value), 0);
    EXPECT_EQ(value, 0u);
    Model<sim::DigitizerModel>(19, [](auto& m) {
        m.faults.answerFlag.reset();
        m.statedSampleCount = 100000;
    });
    DIGITIZER_SAMPLES samples;
    BYTE kind = 0;
    EXPECT_EQ(GetFromTargetDigitizerSamplesAPI(session, 0, &kind, 0, 0, &samples, 0), 1);
    EXPECT_EQ(samples.samples.size(), 3u);

    Model<sim::RtsModel>(52, [](auto& m) { m.faults.replyStatus = 6; });
    REAL_TIME time{};
    EXPECT_EQ(GetFromTargetRealTimeAPI(session, &time), 6);
    Model<sim::RtsModel>(52, [](auto& m) {
        m.faults.replyStatus = 1;
        m.faults.version = 1;
        m.faults.size = 11;
    });
    EXPECT_EQ(GetFromTargetRealTimeAPI(session, &time), 9);
    Model<sim::RtsModel>(52, [](auto& m) {
        m.faults = {};
        m.faults.bodyOffset = 4000;
    });
    EXPECT_EQ(GetFromTargetRealTimeAPI(session, &time), 0);
}

} // namespace system_simulator_test
