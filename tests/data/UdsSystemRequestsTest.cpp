// The data layer's system requests against the target simulator over UDP on loopback: the DS1
// history reset, the system manager's option and time-out, the event types, the active alarms,
// the system log and the digitizer capture each reach the unit and change its state or read its
// records back; and every slot of the request table reaches a function of its family.

#include "platform/base/Clock.h"
#include "sim/FamilyModels.h"
#include "sim/HousekeepingModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/SystemModels.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/data/UdsRequests.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/CCommLoggerOpcode.h"
#include "src/opcodes/CDS1Opcode.h"
#include "src/opcodes/CDigitizerOpcode.h"
#include "src/opcodes/CFMSOpcode.h"
#include "src/opcodes/CMaintenanceCommandOpcode.h"
#include "src/opcodes/CSysLogOpcode.h"
#include "src/opcodes/CSystemManagerOpcode.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/Eventually.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace uds_system_requests_test {

using sui::test::Eventually;

// Value-initialising first leaves every field the caller doesn't set at zero. The size is that of
// the concrete record type, so an entry of another type needs its own instantiation.
template <typename T> T Entry() {
    T entry{};
    entry.size = sizeof(T);
    entry.version = 1;
    return entry;
}

// Requests go from uds through the link and the connection over loopback to the simulator, where a
// model registered for the opcode answers. The tests look at both ends: what uds returns, and what
// the model holds afterwards.
class UdsSystemRequestsTest : public sui::test::TempHomeTest {
protected:
    // A modest speed-up, as the other tests over UDP take.
    UdsSystemRequestsTest() : m_clock(std::make_shared<platform::ScaledClock>(5.0)) {}

    // Every family model is registered before the receive thread runs.
    void SetUp() override {
        // The dispatcher has to exist before the callback can be bound to it, and the simulator
        // must be started before its port can be asked for. A failed ASSERT leaves SetUp at once,
        // so no later step runs on a half-built connection.
        dispatcher = CUDSDispatcher::GetInstance();
        sim::RegisterFamilyModels(target);
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        ASSERT_EQ(connection->Open(RkConnection::kSessionMask), 0);
        link = std::make_unique<uds::ConnectionLink>(*connection);
        uds.SetLink(link.get());
        ASSERT_TRUE(uds.IsConnected());
        // Binding comes last because it needs the handle of the session that Open established.
        ASSERT_TRUE(dispatcher->BindCallback(&uds, connection->GetSessionHandle()));
    }
    void TearDown() override {
        // Polling stops first, while the link and connection it sends through still exist. Next
        // uds is taken out of the dispatcher, so that nothing is delivered to it while the
        // connection goes away.
        uds.StopPolling();
        dispatcher->UnbindCallback(&uds);
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
    }

    // Runs the change on the model registered for the opcode. The tests use it both to prepare the
    // unit's state and to look at it, so M must be the type registered under that opcode.
    template <typename M, typename F> void With(DWORD opcode, F change) {
        target.WithModel<M>(opcode, change);
    }

    // Declared first, so the scaled clock is in force before the simulator and uds are built and
    // is removed after both are gone.
    platform::ScopedClock m_clock;
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUDSDispatcher* dispatcher = nullptr;
    // Declared last and so destroyed first: uds was given a raw pointer to the link, which must
    // outlive it.
    CUpdateDataStruct uds;
};

TEST_F(UdsSystemRequestsTest, HistoryResetClearsTheUnitsDs1HistoryIndicators) {
    target.WithDs1([](sim::Ds1Model& model) {
        // Bytes 4 to 31 all start at 1, so a 0 found afterwards must come from the reset and a 1
        // shows a byte it left alone.
        for (std::size_t at = 4; at < 32; ++at) {
            model.state[2][at] = 1;
        }
        model.state[2][148] = 1;
        model.state[2][149] = 1;
    });
    EXPECT_EQ(uds.ResetDS1History(), 1);
    // The record is copied out inside the callback, so the checks below run on one snapshot of the
    // unit's state.
    std::vector<BYTE> analyser;
    target.WithDs1([&](sim::Ds1Model& model) {
        analyser = model.state[2];
        EXPECT_EQ(model.lastCommand, CDS1Opcode::kResetHistory);
    });
    // The reset splits the 28 indicators in two halves: bytes 4 to 17 are current and keep their
    // 1, bytes 18 to 31 are history and go to 0.
    for (std::size_t at = 4; at < 18; ++at) {
        EXPECT_EQ(analyser[at], 1) << "current indicator " << at << " stays";
    }
    for (std::size_t at = 18; at < 32; ++at) {
        EXPECT_EQ(analyser[at], 0) << "history indicator " << at;
    }
    // The same split on the last pair: 148 is current and stays, 149 is its history and is
    // cleared.
    EXPECT_EQ(analyser[148], 1);
    EXPECT_EQ(analyser[149], 0);
}

TEST_F(UdsSystemRequestsTest, TheSystemManagerOptionSwitchesTheUnitsPowerManagement) {
    // Reads the unit's side: the power management byte and the last command received. 99 marks
    // that no command has come, which keeps back() from being called on an empty vector.
    const auto state = [&] {
        std::pair<BYTE, DWORD> seen{};
        With<sim::SystemManagerModel>(CSystemManagerOpcode::kOpcode, [&](auto& model) {
            seen = {model.powerManagement, model.commands.empty() ? 99 : model.commands.back()};
        });
        return seen;
    };
    EXPECT_EQ(uds.DisableSystemManagerOption(), 1);
    EXPECT_EQ(uds.SystemManagerOption(), 0);
    // The types are spelled out so that both pairs have the same type as the one state() returns.
    // The local option and the unit's state are checked separately, since one could change without
    // the other.
    EXPECT_EQ(state(), std::make_pair(BYTE{0}, DWORD{CSystemManagerOpcode::kPowerManagementOff}));
    EXPECT_EQ(uds.EnableSystemManagerOption(), 1);
    EXPECT_EQ(uds.SystemManagerOption(), 1);
    EXPECT_EQ(state(), std::make_pair(BYTE{1}, DWORD{CSystemManagerOpcode::kPowerManagementOn}));

    // A refused option is not kept.
    With<sim::SystemManagerModel>(CSystemManagerOpcode::kOpcode,
                                  [](auto& model) { model.resultWord = 0; });
    // The result word 0 makes the unit refuse. The option was on before, so both the local value
    // and the unit's must still be 1; a setter that stored the value before hearing the answer
    // would show 0 here.
    EXPECT_NE(uds.DisableSystemManagerOption(), 1);
    EXPECT_EQ(uds.SystemManagerOption(), 1);
    EXPECT_EQ(state().first, 1);
}

TEST_F(UdsSystemRequestsTest, AReconnectionSwitchesThePowerManagementOffAgain) {
    // This leaves the option off in uds, which is the state that the reconnection has to bring
    // back to the unit.
    ASSERT_EQ(uds.DisableSystemManagerOption(), 1);
    // The unit restarted with its power management on.
    With<sim::SystemManagerModel>(CSystemManagerOpcode::kOpcode, [](auto& model) {
        model.powerManagement = 1;
        // Emptying the command history drops the earlier switch-off, so the single command
        // expected below can only have come from the reconnection.
        model.commands.clear();
    });
    // Called directly, without breaking the session. Comparing the whole command vector also shows
    // that the option is sent once and not repeated.
    uds.ReestablishAfterReconnect();
    With<sim::SystemManagerModel>(CSystemManagerOpcode::kOpcode, [](auto& model) {
        EXPECT_EQ(model.powerManagement, 0);
        EXPECT_EQ(model.commands, std::vector<DWORD>{CSystemManagerOpcode::kPowerManagementOff});
    });
}

TEST_F(UdsSystemRequestsTest, TheSystemManagerTimeoutStartsAndStopsTheUnitsLogging) {
    const auto config = [&] {
        COMM_LOGGER_CONFIG seen{};
        With<sim::CommLoggerModel>(CCommLoggerOpcode::kOpcode,
                                   [&](auto& model) { seen = model.config; });
        return seen;
    };
    // The time-out reaches the communication logger's model and not the system manager's: 1000
    // arrives as the entry count and logging goes on. Clearing sets both back to 0.
    EXPECT_EQ(uds.SetSystemManagerTimeout(1000), 1);
    EXPECT_EQ(config().loggingOn, 1);
    EXPECT_EQ(config().entryCount, 1000u);
    EXPECT_EQ(uds.ClearSystemManagerTimeout(), 1);
    EXPECT_EQ(config().loggingOn, 0);
    EXPECT_EQ(config().entryCount, 0u);
}

TEST_F(UdsSystemRequestsTest, TheEventTypesAreReadOnceFromTheUnit) {
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](sim::FmsModel& model) {
        for (const char* name : {"LOS", "AIS"}) {
            auto entry = Entry<EVENT_TYPE_ENTRY>();
            // The short names leave room in the field, and strncpy fills the remainder with zeros,
            // so they can be read below as terminated strings.
            std::strncpy(entry.name, name, sizeof entry.name);
            entry.byte22 = 3;
            model.eventTypes.push_back(entry);
        }
    });
    EVENT_TYPE* head = nullptr;
    BYTE count = 0;
    ASSERT_EQ(uds.GetEventType(head, count, 1), 1);
    ASSERT_EQ(count, 2);
    ASSERT_NE(head, nullptr);
    // The head is handed out as EVENT_TYPE, but it points at EVENT_TYPE_ENTRY records lying one
    // behind the other. The count must be checked before indexing, as nothing marks the end of the
    // list.
    const auto* entries = reinterpret_cast<const EVENT_TYPE_ENTRY*>(head);
    EXPECT_EQ(std::string(entries[0].name), "LOS");
    EXPECT_EQ(std::string(entries[1].name), "AIS");
    EXPECT_EQ(entries[1].byte22, 3);

    // With their count known the list is not asked again.
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](auto& model) { model.eventTypes.clear(); });
    // The unit's list is empty now, so a new read would give 0. The 2 shows that the kept list
    // answers, even with 1 as the last argument.
    ASSERT_EQ(uds.GetEventType(head, count, 1), 1);
    EXPECT_EQ(count, 2);
}

// The contacts, relays and contact states are read from the unit once, one request per slot,
// and again only when forced.
TEST_F(UdsSystemRequestsTest, TheEnvironmentRecordsAreReadOnceAndAgainWhenForced) {
    struct Case {
        const char* name;
        DWORD opcode;
        std::function<BYTE(BYTE force)> get;
    };
    // Each buffer takes a whole table of four slots, for example 4 * 33 = 132 bytes for the
    // contacts. The lambdas below write through references, so the buffers must live as long as
    // the cases.
    std::array<BYTE, 4 * 33> contacts{};
    std::array<BYTE, 4 * 10> relays{};
    std::array<BYTE, 4 * 8> states{};
    const Case cases[] = {
        {"GetDryContact", CFMSOpcode::kOpcode,
         [&](BYTE force) {
             return uds.GetDryContact(reinterpret_cast<DRY_CONTACT*>(contacts.data()), force);
         }},
        {"GetOutputRelay", CFMSOpcode::kOpcode,
         [&](BYTE force) {
             return uds.GetOutputRelay(reinterpret_cast<OUTPUT_RELAY*>(relays.data()), force);
         }},
        {"GetDryContactStatus", CMaintenanceCommandOpcode::kOpcode,
         [&](BYTE force) {
             return uds.GetDryContactStatus(reinterpret_cast<DRY_CONTACT_STATUS*>(states.data()),
                                            force);
         }},
    };
    // Counts every message the unit has received so far under one opcode, so a caller has to take
    // the difference between two calls.
    const auto asked = [&](DWORD opcode) {
        std::size_t n = 0;
        for (const auto& message : target.Received()) {
            n += message.header.opc_n == opcode ? 1 : 0;
        }
        return n;
    };
    for (const Case& c : cases) {
        // The base is taken anew for each case because contacts and relays share an opcode: the
        // relays start with the contacts' 8 requests already counted. The difference then goes 4,
        // 4, 8 through the three calls.
        const std::size_t before = asked(c.opcode);
        ASSERT_EQ(c.get(0), 1) << c.name;
        EXPECT_EQ(asked(c.opcode) - before, 4u) << c.name << ": each slot once";
        EXPECT_EQ(c.get(0), 1) << c.name;
        EXPECT_EQ(asked(c.opcode) - before, 4u) << c.name << ": the cache answers";
        EXPECT_EQ(c.get(1), 1) << c.name;
        EXPECT_EQ(asked(c.opcode) - before, 8u) << c.name << ": forced, read again";
    }
}

TEST_F(UdsSystemRequestsTest, TheEventTypeListIsReadFromTheUnit) {
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](sim::FmsModel& model) {
        for (DWORD word : {11u, 22u, 33u}) {
            auto entry = Entry<EVENT_TYPE_LIST_ENTRY>();
            entry.word6 = word;
            model.eventTypeList.push_back(entry);
        }
    });
    EVENT_TYPE* head = nullptr;
    BYTE count = 0;
    ASSERT_EQ(uds.GetEventTypeList(head, count), 1);
    ASSERT_EQ(count, 3);
    const auto* entries = reinterpret_cast<const EVENT_TYPE_LIST_ENTRY*>(head);
    // The first and last entries show that the order is the unit's and that the records are
    // stepped through with the right size.
    EXPECT_EQ(entries[0].word6, 11u);
    EXPECT_EQ(entries[2].word6, 33u);
}

TEST_F(UdsSystemRequestsTest, TheActiveAlarmsAreReadWithTheirCounters) {
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](sim::FmsModel& model) {
        for (WORD word : {5, 6}) {
            auto entry = Entry<ACTIVE_ALARM_ENTRY>();
            entry.word6 = word;
            model.alarms.push_back(entry);
        }
        model.alarmByteA = 7;
        model.alarmByteB = 9;
    });
    ACTIVE_ALARM* head = nullptr;
    BYTE count = 0;
    // The outputs start at 99, which is none of the expected values, so one left unwritten would
    // be noticed.
    DWORD word = 99;
    WORD shortWord = 99;
    // The counters in the order of the family's read: byte A, byte B, the number of alarms.
    ASSERT_EQ(uds.GetActiveAlarm(head, count, word, shortWord, 1), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(word, 9u);
    ASSERT_EQ(shortWord, 2);
    const auto* entries = reinterpret_cast<const ACTIVE_ALARM_ENTRY*>(head);
    EXPECT_EQ(entries[0].word6, 5);
    EXPECT_EQ(entries[1].word6, 6);

    // The next read replaces the list.
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](auto& model) { model.alarms.resize(1); });
    ASSERT_EQ(uds.GetActiveAlarm(head, count, word, shortWord, 1), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(shortWord, 1);
}

TEST_F(UdsSystemRequestsTest, PushedAlarmsAreAddedBehindThoseRead) {
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](sim::FmsModel& model) {
        for (WORD word : {5, 6}) {
            auto entry = Entry<ACTIVE_ALARM_ENTRY>();
            entry.word6 = word;
            model.alarms.push_back(entry);
        }
        model.alarmByteA = 7;
        model.alarmByteB = 9;
    });
    ACTIVE_ALARM* head = nullptr;
    BYTE count = 0;
    DWORD word = 0;
    WORD shortWord = 0;
    ASSERT_EQ(uds.GetActiveAlarm(head, count, word, shortWord, 1), 1);
    ASSERT_EQ(shortWord, 2);

    // The unit raises one alarm more and pushes it alone; it no longer answers a read.
    ASSERT_TRUE(target.SendFrom<sim::FmsModel>(CFMSOpcode::kOpcode, [](sim::FmsModel& model) {
        auto entry = Entry<ACTIVE_ALARM_ENTRY>();
        entry.word6 = 8;
        model.alarms = {entry};
        return std::vector<sim::ModelOut>{model.AlarmsEvent()};
    }));
    // The list is emptied after the event was built. A read would now find no alarm, so a count of
    // 3 can only be the two read plus the one pushed.
    With<sim::FmsModel>(CFMSOpcode::kOpcode, [](auto& model) { model.alarms.clear(); });
    // The push arrives in its own time, so the test asks repeatedly. The last argument is 0
    // because a forced read would replace the list being waited for.
    ASSERT_TRUE(Eventually([&] {
        return uds.GetActiveAlarm(head, count, word, shortWord, 0) == 1 && shortWord == 3;
    }));
    {
        const auto* entries = reinterpret_cast<const ACTIVE_ALARM_ENTRY*>(head);
        EXPECT_EQ(entries[0].word6, 5);
        EXPECT_EQ(entries[1].word6, 6);
        EXPECT_EQ(entries[2].word6, 8);
        EXPECT_EQ(count, 7);
        EXPECT_EQ(word, 9u);
    }
}

TEST_F(UdsSystemRequestsTest, PushedEventTypesAreTheListHandedOut) {
    const auto names = [](const EVENT_TYPE* head, BYTE count) {
        std::vector<std::string> seen;
        const auto* entries = reinterpret_cast<const EVENT_TYPE_ENTRY*>(head);
        for (BYTE i = 0; i < count && head != nullptr; ++i) {
            // strnlen bounds the length by the field, since strncpy leaves no terminator when a
            // name fills it. A null head gives an empty list.
            seen.emplace_back(entries[i].name, strnlen(entries[i].name, sizeof entries[i].name));
        }
        return seen;
    };
    const auto unitHas = [](std::vector<const char*> list) {
        // The list is captured by value because the returned function outlives the parameter. Its
        // pointers are to string literals, which live as long as the program.
        return [list](sim::FmsModel& model) {
            model.eventTypes.clear();
            for (const char* name : list) {
                auto entry = Entry<EVENT_TYPE_ENTRY>();
                std::strncpy(entry.name, name, sizeof entry.name);
                model.eventTypes.push_back(entry);
            }
        };
    };
    With<sim::FmsModel>(CFMSOpcode::kOpcode, unitHas({"LOS", "AIS"}));
    EVENT_TYPE* head = nullptr;
    BYTE count = 0;
    ASSERT_EQ(uds.GetEventType(head, count, 1), 1);
    ASSERT_EQ(names(head, count), (std::vector<std::string>{"LOS", "AIS"}));

    // The unit pushes its new list; a read would now answer another one.
    ASSERT_TRUE(target.SendFrom<sim::FmsModel>(CFMSOpcode::kOpcode, [&](sim::FmsModel& model) {
        // The list is changed and the event built within one call, so the push carries exactly
        // these three names. Unlike pushed alarms, pushed event types replace the old list: three
        // names result, not five.
        unitHas({"LOF", "RAI", "TIM"})(model);
        return std::vector<sim::ModelOut>{model.EventTypesEvent()};
    }));
    With<sim::FmsModel>(CFMSOpcode::kOpcode, unitHas({"stale"}));
    const std::vector<std::string> pushed{"LOF", "RAI", "TIM"};
    ASSERT_TRUE(Eventually(
        [&] { return uds.GetEventType(head, count, 0) == 1 && names(head, count) == pushed; }));
    // Even with 1 as the last argument the pushed list is answered: its count is known, so "stale"
    // is not fetched from the unit.
    ASSERT_EQ(uds.GetEventType(head, count, 1), 1);
    EXPECT_EQ(names(head, count), pushed);
}

TEST_F(UdsSystemRequestsTest, TheSystemLogArrivesAsItsUpdate) {
    With<sim::SysLogModel>(CSysLogOpcode::kOpcode, [](sim::SysLogModel& model) {
        for (WORD word : {1, 2, 3}) {
            auto entry = Entry<SYS_LOG_ENTRY>();
            entry.word6 = word;
            model.entries.push_back(entry);
        }
    });
    SYS_LOG* head = nullptr;
    DWORD count = 99;
    // A return of 1 doesn't mean that the entries are here. They come as a separate update, so the
    // test waits for channel 148 to become valid.
    ASSERT_EQ(uds.GetSysLog(head, count, 0, 1), 1);
    ASSERT_TRUE(Eventually([&] {
        // The flag is set as the update comes in, so it is read under the channel's lock. The
        // guard is released after each try, which lets the update get through between two tries.
        std::lock_guard<std::mutex> guard(uds.Channel(148).lock);
        return uds.Channel(148).valid == 1;
    }));
    // The log's head as the unit sent it: three entries.
    std::array<BYTE, 10> cached{};
    uds.ReadCache(148, 0, cached.data(), cached.size());
    WORD stated = 0;
    std::memcpy(&stated, cached.data() + 6, 2);
    EXPECT_EQ(stated, 3);
    // Head and count are captured by reference, so each call shows the log as the latest GetSysLog
    // left it.
    const auto words = [&] {
        std::vector<WORD> seen;
        const auto* entries = reinterpret_cast<const SYS_LOG_ENTRY*>(head);
        for (DWORD i = 0; i < count && head != nullptr; ++i) {
            seen.push_back(entries[i].word6);
        }
        return seen;
    };
    // The log as pushed is what the next call answers, without asking again.
    const DWORD asked = target.Requests();
    ASSERT_EQ(uds.GetSysLog(head, count, 0, 0), 1);
    EXPECT_EQ(words(), (std::vector<WORD>{1, 2, 3}));
    EXPECT_EQ(target.Requests(), asked);

    // Lines the unit pushes by itself are added behind.
    ASSERT_TRUE(target.SendFrom<sim::SysLogModel>(CSysLogOpcode::kOpcode, [](auto& model) {
        // Sends two entries from index 1 on, those with the words 2 and 3. They are appended
        // without looking for duplicates, so 3 + 2 = 5 entries result.
        return std::vector<sim::ModelOut>{model.Entries(1, 2)};
    }));
    ASSERT_TRUE(Eventually([&] { return uds.GetSysLog(head, count, 0, 0) == 1 && count == 5; }));
    EXPECT_EQ(words(), (std::vector<WORD>{1, 2, 3, 2, 3}));

    // A forced read starts the log anew.
    ASSERT_EQ(uds.GetSysLog(head, count, 0, 1), 1);
    ASSERT_TRUE(Eventually([&] { return uds.GetSysLog(head, count, 0, 0) == 1 && count == 3; }));
    EXPECT_EQ(words(), (std::vector<WORD>{1, 2, 3}));

    // A log the unit cleared is no longer answered.
    ASSERT_EQ(uds.ClearSysLog(), 1);
    With<sim::SysLogModel>(CSysLogOpcode::kOpcode,
                           [](sim::SysLogModel& model) { EXPECT_TRUE(model.entries.empty()); });
    // An empty log is still a success: the call returns 1 with a count of 0 and a null head, so
    // callers must look at the count before using the head.
    ASSERT_EQ(uds.GetSysLog(head, count, 0, 0), 1);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(head, nullptr);
}

TEST_F(UdsSystemRequestsTest, TheDigitizerCaptureIsPolledFromTheUnit) {
    // The waveform is set before polling starts, so the first capture already holds these values.
    With<sim::DigitizerModel>(CDigitizerOpcode::kOpcode, [](sim::DigitizerModel& model) {
        model.waveform.value5 = 64;
        model.waveform.samples[10] = 1234;
    });
    uds.SetTargetPolled(61);
    uds.AttachObjectManager(nullptr, 1000);
    // uds keeps a raw pointer to this local object from Subscribe on. It is therefore unsubscribed
    // at the end of the test, because TearDown stops the polling after the object is gone.
    uds_test::Notifications page;
    const DWORD client = uds.GetClientID();
    ASSERT_TRUE(
        uds.Subscribe(client, 61, &page, &uds_test::Notifications::Callback, 1000, 1, 1, 0));
    ASSERT_TRUE(uds.StartPolling());
    // The notification tells that a capture has been stored, so the result is read after it and
    // not right after StartPolling.
    ASSERT_TRUE(Eventually([&] { return page.Count() >= 1; }));
    DIGITIZER_RESULT capture{};
    EXPECT_EQ(uds.GetDigitizerResult(capture), 1);
    EXPECT_EQ(capture.value5, 64u);
    EXPECT_EQ(capture.samples[10], 1234);
    EXPECT_TRUE(uds.UnsubscribeClient(client, 61));
}

// Every request but the empty id reaches its family: with the families registered and no
// session, none answers "not registered".
TEST(UdsRequestTableTest, NoSlotAnswersNotRegisteredButTheEmptyId) {
    sui::test::TempHome home;
    // Getting the instance is what registers the families, so it must come before any slot is
    // called.
    ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
    static const char kEmpty[] = "";
    std::vector<BYTE> buffer(1 << 16, 0);
    const uds::RequestTable& table = uds::DefaultRequests();
    std::vector<std::string> unregistered;
    for (std::size_t i = 0; i < uds::kRequestCount; ++i) {
        const auto id = static_cast<uds::Request>(i);
        // The buffer is shared by all slots and a function may write into it, so it is zeroed
        // before each call. The pointers have to be copied in after that, or they would be wiped.
        std::fill(buffer.begin(), buffer.end(), 0);
        // The text requests read their texts from the record's first pointers.
        const char* texts[3] = {kEmpty, kEmpty, kEmpty};
        std::memcpy(buffer.data(), texts, sizeof texts);
        uds::Call call;
        call.record = buffer.data();
        call.size = static_cast<DWORD>(buffer.size());
        call.wait = 1;
        // Without a session the requests can't succeed, so other failures are accepted; this
        // status alone would mean that a slot leads to no family.
        if (table[i](nullptr, id, call) == opstatus::kNotRegistered) {
            unregistered.push_back(i == 0 ? std::string("(none)") : uds::RequestName(id));
        }
        EXPECT_EQ(uds::RequestBuilt(id), i != 0);
    }
    // Collecting the names and comparing once makes a failure list every unregistered slot,
    // instead of stopping at the first.
    EXPECT_EQ(unregistered, std::vector<std::string>{"(none)"});
    EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
}

} // namespace uds_system_requests_test
