// The node lists of the system families: board, FPGA and text lists, event types, active alarms
// and the system log message, with the answers that must be refused whole, and the flat list
// building and release functions.

#include "tests/opcodes/SystemFamilyFixture.h"

#include <cstring>

// Nested in the fixture's namespace, so that its helpers are found before any other file's.
namespace system_family_fixture::system_list_test {

class SystemLists : public SystemFamilyTest {
protected:
    void SetUp() override {
        ASSERT_EQ(RegisterTargetInfoOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterNetManageInfoOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterFMSOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterSysLogOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterMaintenanceCommandOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
    }
};

TARGET_BOARD_INFO Board(const char* name, DWORD size = 35) {
    TARGET_BOARD_INFO board = Stamped<TARGET_BOARD_INFO>();
    std::strncpy(board.boardName, name, sizeof board.boardName);
    board.softwareVersion[0] = 3;
    board.size = size;
    return board;
}

// A board record as the target sends it, `size` bytes of it.
std::vector<BYTE> BoardWire(const char* name, DWORD size) {
    std::vector<BYTE> wire = Wire(Board(name, size));
    wire.resize(size, 0);
    return wire;
}

std::vector<BYTE> Join(std::initializer_list<std::vector<BYTE>> parts) {
    std::vector<BYTE> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

TEST_F(SystemLists, BoardListsByTheFirstRecordsRule) {
    struct Case {
        const char* what;
        BYTE count;
        std::vector<BYTE> records;
        BYTE status;
        std::size_t nodes;
        std::size_t copied; // bytes of each node's record that were written
    };
    const Case cases[] = {
        {"current records", 2, Join({BoardWire("A", 35), BoardWire("B", 35)}), 1, 2, 35},
        {"first record of the oldest form", 3,
         Join({BoardWire("A", 33), BoardWire("B", 33), BoardWire("C", 33)}), 9, 3, 33},
        {"count 0", 0, BoardWire("A", 35), 1, 0, 0},
        {"count beyond the message", 3, Join({BoardWire("A", 35), BoardWire("B", 35)}), 0, 0, 0},
        {"size below the oldest form", 1, BoardWire("A", 20), 0, 0, 0},
        {"size word 0", 2, Join({BoardWire("A", 35), std::vector<BYTE>(35, 0)}), 0, 0, 0},
        {"record cut by the message end", 1, std::vector<BYTE>{0, 0, 0, 35, 'A'}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerWith(1, Payload({c.count, 0}, c.records));
        TARGET_BOARD_INFO_NODE first;
        first.record = Filled<TARGET_BOARD_INFO>(0xEE);
        BYTE count = 0xAA;
        EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(&session, &first, &count), c.status);
        std::size_t nodes = 0;
        for (const TARGET_BOARD_INFO_NODE* n = &first; n != nullptr && c.nodes > 0;
             n = n->next.get()) {
            const std::vector<BYTE> bytes = Bytes(n->record);
            for (std::size_t i = c.copied; i < sizeof n->record; ++i) {
                ASSERT_EQ(bytes[i], n == &first ? 0xEE : 0) << "node " << nodes << " byte " << i;
            }
            EXPECT_EQ(n->record.size, c.copied);
            EXPECT_EQ(n->record.boardName[0], 'A' + nodes);
            ++nodes;
        }
        EXPECT_EQ(nodes, c.nodes);
        if (c.nodes == 0) {
            EXPECT_EQ(Bytes(first.record), Bytes(Filled<TARGET_BOARD_INFO>(0xEE)))
                << "the caller's node untouched";
            EXPECT_EQ(first.next, nullptr);
        }
        EXPECT_EQ(count, c.status == 0 ? 0xAA : c.count) << "count written only when taken";
        EXPECT_TRUE(FreeTargetBoardInfoListAPI(&first));
        EXPECT_EQ(first.next, nullptr);
    }
    // An invalid body offset, and a refused answer.
    AnswerWith(1, {0, 0, 0x01, 0x00, 1, 0});
    TARGET_BOARD_INFO_NODE first;
    BYTE count = 0xAA;
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(&session, &first, &count), 0);
    EXPECT_EQ(count, 0xAA);
    AnswerWith(6, {});
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(&session, &first, &count), 6);
    EXPECT_EQ(count, 0xAA);
    EXPECT_TRUE(BuffersAllReturned());
}

TEST_F(SystemLists, AListReadAgainReplacesTheNodesBehindTheFirst) {
    AnswerWith(1,
               Payload({3, 0}, Join({BoardWire("A", 35), BoardWire("B", 35), BoardWire("C", 35)})));
    TARGET_BOARD_INFO_NODE first;
    BYTE count = 0;
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(&session, &first, &count), 1);
    ASSERT_NE(first.next, nullptr);
    AnswerWith(1, Payload({1, 0}, BoardWire("D", 35)));
    EXPECT_EQ(GetFromTargetTargetBoardInfoAPI(&session, &first, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(first.record.boardName[0], 'D');
    EXPECT_EQ(first.next, nullptr);
}

TEST_F(SystemLists, FpgaList) {
    TARGET_FPGA_INFO fpga = Stamped<TARGET_FPGA_INFO>();
    fpga.fpgaVersion = 300;
    std::vector<BYTE> newer = Wire(fpga);
    newer[39] = 2; // version 2
    AnswerWith(1, Payload({2, 2}, Join({newer, Wire(fpga)})));
    TARGET_FPGA_INFO_NODE first;
    BYTE count = 0;
    EXPECT_EQ(GetFromTargetTargetFPGAInfoAPI(&session, &first, &count), 8);
    EXPECT_EQ(count, 2);
    ASSERT_NE(first.next, nullptr);
    EXPECT_EQ(first.next->record.fpgaVersion, 300);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 6, 0, 2}));
}

TEST_F(SystemLists, TextList) {
    NET_MANAGE_TEXT text = Stamped<NET_MANAGE_TEXT>();
    std::strcpy(text.text1, "first");
    NET_MANAGE_TEXT_NODE first;
    first.record = Filled<NET_MANAGE_TEXT>(0xEE);
    BYTE count = 0xAA;
    AnswerWith(1, Payload({0, 3}, Wire(text)));
    EXPECT_EQ(TargetNetManageInfoCmd0bAPI(&session, &first, &count), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Bytes(first.record), Bytes(Filled<NET_MANAGE_TEXT>(0xEE))) << "count 0";

    // The oldest form: 79 bytes of each record, never beyond the node's record.
    std::vector<BYTE> oldest = Wire(text);
    oldest[3] = 79;
    oldest.resize(79);
    AnswerWith(1, Payload({2, 3}, Join({oldest, oldest})));
    EXPECT_EQ(TargetNetManageInfoCmd0bAPI(&session, &first, &count), 9);
    EXPECT_EQ(count, 2);
    ASSERT_NE(first.next, nullptr);
    EXPECT_STREQ(first.next->record.text1, "first");
    EXPECT_EQ(first.next->record.version, 0);
    EXPECT_EQ(first.record.version, 0xEEEE);

    // A size word beyond the node's record but within the message copies only the record.
    std::vector<BYTE> large = Wire(text);
    large[3] = 200;
    large.resize(200, 0x77);
    large[79] = 0;
    large[80] = 0; // version 0: the older rule copies by the size word
    AnswerWith(1, Payload({1, 3}, large));
    NET_MANAGE_TEXT_NODE single;
    EXPECT_EQ(TargetNetManageInfoCmd0bAPI(&session, &single, &count), 9);
    EXPECT_EQ(single.record.size, 200u);
    EXPECT_EQ(single.next, nullptr);
}

// ---- Fault management lists ----

std::vector<BYTE> EventTypeHead(BYTE count, WORD version) {
    std::vector<BYTE> head = {0, 0, 0, 7};
    Be16(head, version);
    head.push_back(count);
    return head;
}

EVENT_TYPE_ENTRY EventType(const char* name, WORD version = 1) {
    EVENT_TYPE_ENTRY entry = Stamped<EVENT_TYPE_ENTRY>();
    std::strncpy(entry.name, name, sizeof entry.name);
    entry.version = version;
    entry.word23 = 0x01020304;
    return entry;
}

TEST_F(SystemLists, EventTypeListsByHeadAndEntryVersions) {
    struct Case {
        const char* what;
        std::vector<BYTE> body;
        BYTE status;
        std::size_t nodes;
        BYTE count;
    };
    const Case cases[] = {
        {"current", Join({EventTypeHead(2, 1), Wire(EventType("A")), Wire(EventType("B"))}), 1, 2,
         2},
        {"head version 2", Join({EventTypeHead(2, 2), Wire(EventType("A")), Wire(EventType("B"))}),
         8, 2, 2},
        {"newer entries", Join({EventTypeHead(1, 1), Wire(EventType("A", 3))}), 8, 1, 1},
        {"head version 0", Join({EventTypeHead(2, 0), Wire(EventType("A"))}), 9, 0, 0xAA},
        {"entries beyond the message", Join({EventTypeHead(3, 1), Wire(EventType("A"))}), 0, 0,
         0xAA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerWith(1, Payload({4}, c.body));
        EVENT_TYPE_ENTRY_NODE first;
        BYTE count = 0xAA;
        EXPECT_EQ(GetFromTargetEventTypeAPI(&session, &first, &count), c.status);
        std::size_t nodes = 0;
        for (const EVENT_TYPE_ENTRY_NODE* n = &first; n != nullptr && c.nodes > 0;
             n = n->next.get()) {
            EXPECT_EQ(n->record.name[0], 'A' + nodes);
            EXPECT_EQ(n->record.word23, 0x01020304u);
            ++nodes;
        }
        EXPECT_EQ(nodes, c.nodes);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(SystemLists, ActiveAlarms) {
    ACTIVE_ALARM_ENTRY alarm = Stamped<ACTIVE_ALARM_ENTRY>();
    alarm.word8 = 0xA1A2A3A4;
    std::vector<BYTE> head = {0, 0, 0, 10, 0, 1, 0, 2, 0x0B, 0x0C};
    AnswerWith(1, Payload({9}, Join({head, Wire(alarm), Wire(alarm)})));
    ACTIVE_ALARM_ENTRY_NODE first;
    BYTE a = 0;
    BYTE b = 0;
    WORD count = 0;
    EXPECT_EQ(GetFromTargetActiveAlarmAPI(&session, &first, &a, &b, &count), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(a, 0x0B);
    EXPECT_EQ(b, 0x0C);
    ASSERT_NE(first.next, nullptr);
    EXPECT_EQ(first.next->record.word8, 0xA1A2A3A4u);

    // Status 3 touches no node.
    ACTIVE_ALARM_ENTRY_NODE untouched;
    untouched.record = Filled<ACTIVE_ALARM_ENTRY>(0xEE);
    AnswerWith(3, {});
    EXPECT_EQ(GetFromTargetActiveAlarmAPI(&session, &untouched, &a, &b, &count), 3);
    EXPECT_EQ(Bytes(untouched.record), Bytes(Filled<ACTIVE_ALARM_ENTRY>(0xEE)));
    EXPECT_EQ(untouched.next, nullptr);
}

TEST_F(SystemLists, RecordRequestsCarryOnlyTheCallersNumber) {
    AnswerWith(3, {});
    DRY_CONTACT contact = Filled<DRY_CONTACT>(0x55);
    contact.contact = 3;
    EXPECT_EQ(GetFromTargetDryContactAPI(&session, &contact), 3);
    std::vector<BYTE> expected(33, 0);
    expected[6] = 3;
    EXPECT_EQ(LastBody(5), expected);
    OUTPUT_RELAY relay = Filled<OUTPUT_RELAY>(0x55);
    relay.relay = 2;
    EXPECT_EQ(GetFromTargetOutputRelayAPI(&session, &relay), 3);
    expected.assign(10, 0);
    expected[6] = 2;
    EXPECT_EQ(LastBody(5), expected);
    DRY_CONTACT_STATUS status = Filled<DRY_CONTACT_STATUS>(0x55);
    status.contact = 1;
    EXPECT_EQ(GetFromTargetDryContactStatusAPI(&session, &status), 3);
    expected.assign(8, 0);
    expected[6] = 1;
    EXPECT_EQ(LastBody(5), expected);
    // Commands with their small records.
    EXPECT_EQ(SetOutputRelaySeverityAPI(&session, 2, 5), 3);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 5, 1, 0, 0, 0, 8, 0, 1, 2, 5}));
    EXPECT_EQ(GetFromTargetSysLogAPI(&session, 0x0102, 0x0304), 3);
    EXPECT_EQ(requests.back().payload,
              (std::vector<BYTE>{0, 0, 0, 5, 0, 0, 0, 0, 10, 0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(TargetFMSCmd6API(&session, "a name longer than sixteen"), 3);
    const std::vector<BYTE> entry = LastBody(5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.data() + 6)), "a name longer t");
}

// ---- Unsolicited lists ----

std::vector<BYTE> SysLogMessage(WORD headVersion, WORD count, std::size_t entries,
                                WORD entryVersion = 1) {
    std::vector<BYTE> head = {0, 0, 0, 10};
    Be16(head, headVersion);
    Be16(head, count);
    Be16(head, 0);
    std::vector<BYTE> body = head;
    for (std::size_t i = 0; i < entries; ++i) {
        SYS_LOG_ENTRY entry = Stamped<SYS_LOG_ENTRY>();
        entry.version = entryVersion;
        entry.word38 = 0x11223344;
        const std::vector<BYTE> wire = Wire(entry);
        body.insert(body.end(), wire.begin(), wire.end());
    }
    return Payload({2}, body);
}

TEST_F(SystemLists, SystemLogMessages) {
    keepBytes = 10 + 2 * 166;
    struct Case {
        const char* what;
        std::vector<BYTE> payload;
        bool delivered;
    };
    const Case cases[] = {
        {"two entries", SysLogMessage(1, 2, 2), true},
        {"head version 2", SysLogMessage(2, 2, 2), false},
        {"head version 0", SysLogMessage(0, 2, 2), false},
        {"count beyond the message", SysLogMessage(1, 9, 2), false},
        {"entries of version 0", SysLogMessage(1, 2, 2, 0), false},
        {"no entry", SysLogMessage(1, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delivered.clear();
        Deliver(48, c.payload);
        ASSERT_EQ(delivered.size(), c.delivered ? 1u : 0u);
        if (c.delivered) {
            EXPECT_EQ(delivered[0].structId, 148u);
        }
    }
    delivered.clear();
    Deliver(48, SysLogMessage(1, 2, 2));
    SYS_LOG_ENTRY second{};
    std::memcpy(&second, delivered[0].bytes.data() + 10 + 166, sizeof second);
    EXPECT_EQ(second.word38, 0x11223344u) << "the entries are in host order";
    EXPECT_TRUE(BuffersAllReturned());
}

TEST_F(SystemLists, UnsolicitedListsAndTheirBuildFunctions) {
    keepBytes = 7 + 2 * 27;
    EXPECT_EQ(Deliver(47, Payload({7}, Join({EventTypeHead(2, 1), Wire(EventType("A")),
                                             Wire(EventType("B"))}))),
              1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 144u);
    // The data layer builds its nodes from the delivered entries, in host order.
    EVENT_TYPE_ENTRY_NODE first;
    EXPECT_EQ(BuildEventTypeListAPI(delivered[0].bytes.data() + 7, &first, 2, 54), 1);
    ASSERT_NE(first.next, nullptr);
    EXPECT_EQ(first.next->record.name[0], 'B');
    EXPECT_EQ(first.next->record.word23, 0x01020304u);
    // Nothing beyond the length is read.
    EVENT_TYPE_ENTRY_NODE refused;
    EXPECT_EQ(BuildEventTypeListAPI(delivered[0].bytes.data() + 7, &refused, 2, 53), 0);
    EXPECT_EQ(refused.next, nullptr);

    EXPECT_EQ(Deliver(47, Payload({7}, Join({EventTypeHead(3, 1), Wire(EventType("A"))}))), 0);
    EXPECT_EQ(delivered.size(), 1u) << "entries beyond the message reach no callback";

    ACTIVE_ALARM_ENTRY alarm = Stamped<ACTIVE_ALARM_ENTRY>();
    alarm.word42 = 0x0A0B0C0D;
    keepBytes = 10 + 47;
    EXPECT_EQ(Deliver(47, Payload({11}, Join({{0, 0, 0, 10, 0, 1, 0, 1, 5, 6}, Wire(alarm)}))), 1);
    EXPECT_EQ(delivered.back().structId, 145u);
    ACTIVE_ALARM_ENTRY_NODE alarms;
    EXPECT_EQ(BuildActiveAlarmListAPI(delivered.back().bytes.data() + 10, &alarms, 1, 0, 47), 1);
    EXPECT_EQ(alarms.record.word42, 0x0A0B0C0Du);

    // Event type list entries come in wire order.
    EVENT_TYPE_LIST_ENTRY entry = Stamped<EVENT_TYPE_LIST_ENTRY>();
    entry.word6 = 0x01020304;
    const std::vector<BYTE> wire = Join({Wire(entry), Wire(entry)});
    EVENT_TYPE_LIST_ENTRY_NODE entries;
    EXPECT_EQ(BuildEventTypeListEntriesAPI(wire.data(), &entries, 2, 120), 1);
    ASSERT_NE(entries.next, nullptr);
    EXPECT_EQ(entries.next->record.word6, 0x01020304u);
    EXPECT_EQ(Wire(entry), std::vector<BYTE>(wire.begin(), wire.begin() + 60))
        << "the caller's bytes are not converted in place";
    EXPECT_EQ(BuildEventTypeListEntriesAPI(nullptr, &entries, 2, 120), 0);

    // Other events of the housekeeping families.
    EXPECT_EQ(Deliver(47, Payload({1}, Wire(Stamped<DRY_CONTACT>()))), 1);
    EXPECT_EQ(delivered.back().structId, 141u);
    EXPECT_EQ(Deliver(47, Payload({3}, Wire(Stamped<OUTPUT_RELAY>()))), 1);
    EXPECT_EQ(delivered.back().structId, 142u);
    EXPECT_EQ(Deliver(49, Payload({3}, Wire(Stamped<BATTERY_AB_STATUS>()))), 1);
    EXPECT_EQ(delivered.back().structId, 143u);
    EXPECT_EQ(Deliver(49, Payload({5}, Wire(Stamped<DRY_CONTACT_STATUS>()))), 1);
    EXPECT_EQ(delivered.back().structId, 151u);
    EXPECT_EQ(Deliver(49, Payload({6}, Wire(Stamped<TEMPERATURE_THRESHOLDS>()))), 1);
    EXPECT_EQ(delivered.back().structId, 175u);
    EXPECT_EQ(Deliver(49, Payload({4}, {})), 3);
    EXPECT_TRUE(BuffersAllReturned());
}

TEST(SystemListRelease, ReleaseFreesTheNodesBehindTheFirstOnce) {
    TARGET_BOARD_INFO_NODE lone;
    EXPECT_TRUE(FreeTargetBoardInfoListAPI(&lone));
    EXPECT_TRUE(FreeTargetBoardInfoListAPI(nullptr));

    EVENT_TYPE_ENTRY_NODE first;
    first.next = std::make_unique<EVENT_TYPE_ENTRY_NODE>();
    first.next->next = std::make_unique<EVENT_TYPE_ENTRY_NODE>();
    first.next->next->record.word23 = 5;
    EXPECT_TRUE(FreeEventTypeListAPI(&first));
    EXPECT_EQ(first.next, nullptr);
    EXPECT_TRUE(FreeEventTypeListAPI(&first)) << "twice: nothing more to free";

    // A long list goes without recursion.
    SYS_LOG_ENTRY_NODE head;
    SYS_LOG_ENTRY_NODE* last = &head;
    for (int i = 0; i < 100000; ++i) {
        last->next = std::make_unique<SYS_LOG_ENTRY_NODE>();
        last = last->next.get();
    }
    EXPECT_TRUE(FreeSysLogListAPI(&head));
    EXPECT_EQ(head.next, nullptr);
    EXPECT_TRUE(FreeTargetFPGAInfoListAPI(nullptr));
    EXPECT_TRUE(FreeEventTypeListEntriesAPI(nullptr));
    EXPECT_TRUE(FreeActiveAlarmListAPI(nullptr));
}

} // namespace system_family_fixture::system_list_test
