// The system families' requests and unsolicited messages on the opcode manager, answered by hand:
// heads, version rules on each head kind, the command word, and the edge cases of each family.

#include "tests/opcodes/SystemFamilyFixture.h"

#include <cstring>

// Nested in the fixture's namespace, so that its helpers are found before any other file's.
namespace system_family_fixture::system_family_test {

class SystemFamilyRequests : public SystemFamilyTest {
protected:
    void SetUp() override {
        ASSERT_EQ(RegisterTargetInfoOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterNetManageInfoOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterRTSOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterSDSOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterSmartModeOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterSystemManagerOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterTargetSettingsOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
        ASSERT_EQ(RegisterDigitizerOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
    }
};

// One get of each head kind: the record's rule, a head for the answer and the read itself.
struct HeadKind {
    const char* name;
    const records::RecordDesc* desc;
    std::vector<BYTE> head;
    std::function<BYTE(SessionHandle*, BYTE* dest)> read;
};

// A host-order answer record of `desc` with every byte 0x5A but the size and version words.
std::vector<BYTE> AnswerRecord(const records::RecordDesc& desc, DWORD size, WORD version,
                               bool withVersion = true) {
    std::vector<BYTE> bytes(desc.size, 0x5A);
    std::memcpy(bytes.data() + desc.form.sizeOffset, &size, 4);
    if (withVersion && desc.versionOffset != records::kNoVersion) {
        std::memcpy(bytes.data() + desc.versionOffset, &version, 2);
    }
    return bytes;
}

TEST_F(SystemFamilyRequests, VersionRulesOnEachHeadKind) {
    const HeadKind kinds[] = {
        {"size first",
         &records::DescOf<SCAN_STATUS_INFO>(),
         {11},
         [](SessionHandle* s, BYTE* d) {
             return GetFromTargetScanStatusInfoAPI(s, reinterpret_cast<SCAN_STATUS_INFO*>(d));
         }},
        {"version first",
         &records::DescOf<TARGET_INFO_KIND35>(),
         {0, 35},
         [](SessionHandle* s, BYTE* d) {
             return GetFromTargetTargetInfoKind35API(s, reinterpret_cast<TARGET_INFO_KIND35*>(d));
         }},
        {"version at the end with an oldest form",
         &records::DescOf<PROFILE_INFO>(),
         {0, 27},
         [](SessionHandle* s, BYTE* d) {
             return GetFromTargetProfileInfoAPI(s, reinterpret_cast<PROFILE_INFO*>(d), 1);
         }},
        {"size word 0",
         &records::DescOf<SIGNAL_DIGITIZER_CONFIG>(),
         {7, 0, 0},
         [](SessionHandle* s, BYTE* d) {
             return GetFromTargetDigitizerConfigAPI(
                 s, reinterpret_cast<SIGNAL_DIGITIZER_CONFIG*>(d), 1);
         }},
    };
    for (const HeadKind& kind : kinds) {
        const records::RecordDesc& desc = *kind.desc;
        const DWORD older = desc.olderSize != 0         ? desc.olderSize
                            : desc.form.sizeOffset == 2 ? 6u
                                                        : DWORD{desc.versionOffset} + 2u;
        struct Rule {
            const char* what;
            std::vector<BYTE> record;
            BYTE status;
            std::size_t copied;
        };
        std::vector<Rule> rules = {
            {"equal", AnswerRecord(desc, desc.size, desc.version), 1, desc.size},
            {"newer", AnswerRecord(desc, desc.size, static_cast<WORD>(desc.version + 1)), 8,
             desc.size},
        };
        if (desc.version > 1 || desc.form.sizeOffset == 2) {
            const DWORD size = desc.form.sizeOffset == 2 ? 6u : DWORD{desc.versionOffset} + 2u;
            rules.push_back(
                {"older", AnswerRecord(desc, size, static_cast<WORD>(desc.version - 1)), 9, size});
        }
        if (desc.olderSize != 0) {
            const DWORD sizeWord = desc.form.olderBySizeZero ? 0 : desc.olderSize;
            std::vector<BYTE> oldest = AnswerRecord(desc, sizeWord, 0, false);
            oldest.resize(older);
            rules.push_back({"oldest form", oldest, 9, older});
        }
        for (const Rule& rule : rules) {
            SCOPED_TRACE(std::string(kind.name) + ": " + rule.what);
            std::vector<BYTE> wire = rule.record;
            records::SwapRecord(desc, wire.data(), wire.size(), records::Direction::ToWire);
            AnswerWith(1, Payload(kind.head, wire));
            std::vector<BYTE> dest(desc.size, 0xEE);
            EXPECT_EQ(kind.read(&session, dest.data()), rule.status);
            // The oldest form marked by a size word of 0 states its real size in the copy.
            std::vector<BYTE> expected = rule.record;
            if (desc.form.olderBySizeZero && std::string(rule.what) == "oldest form") {
                std::memcpy(expected.data(), &older, 4);
            }
            for (std::size_t i = 0; i < desc.size; ++i) {
                ASSERT_EQ(dest[i], i < rule.copied ? expected[i] : 0xEE) << "byte " << i;
            }
        }
    }
}

TEST_F(SystemFamilyRequests, AnswersOtherThanOneAndNoAnswer) {
    SCAN_STATUS_INFO record = Filled<SCAN_STATUS_INFO>(0xEE);
    for (BYTE status : {BYTE{3}, BYTE{6}, BYTE{8}, BYTE{9}}) {
        AnswerWith(status, {});
        EXPECT_EQ(GetFromTargetScanStatusInfoAPI(&session, &record), status);
    }
    // A body offset beyond the answer refuses it.
    AnswerWith(1, {0, 0, 0, 99, 11});
    EXPECT_EQ(GetFromTargetScanStatusInfoAPI(&session, &record), 0);
    EXPECT_EQ(Bytes(record), Bytes(Filled<SCAN_STATUS_INFO>(0xEE)));

    NoAnswer();
    EXPECT_EQ(GetFromTargetScanStatusInfoAPI(&session, &record), 2);
    WORD host = 0xAAAA;
    WORD target = 0xAAAA;
    EXPECT_EQ(GetAPIVersionAPI(&session, &host, &target), 2);
    EXPECT_EQ(host, 0xAAAA) << "nothing stored without an answer";
    EXPECT_EQ(target, 0xAAAA);
    EXPECT_EQ(Bytes(record), Bytes(Filled<SCAN_STATUS_INFO>(0xEE)));
    EXPECT_TRUE(BuffersAllReturned());
}

TEST_F(SystemFamilyRequests, GetsWithoutWaitAnswerOneOnceHandedDown) {
    NoAnswer();
    NETWORK_INFO network{};
    PROFILE_INFO profile{};
    SIGNAL_DIGITIZER_CONFIG config{};
    SCAN_CONFIG scan{};
    EXPECT_EQ(GetTargetNetworkInfoAPI(&session, &network, 0), 1);
    EXPECT_EQ(GetFromTargetProfileInfoAPI(&session, &profile, 0), 1);
    EXPECT_EQ(GetFromTargetDigitizerConfigAPI(&session, &config, 0), 1);
    EXPECT_EQ(SendToTargetScanConfigAPI(&session, &scan), 1);
    ASSERT_EQ(requests.size(), 4u);
    for (const opwire::Message& m : requests) {
        EXPECT_EQ(m.header.hostWaiting, 0);
    }
    // Not handed down: the failure, not 1.
    connection.connected = false;
    EXPECT_EQ(GetTargetNetworkInfoAPI(&session, &network, 0), 2);
    EXPECT_EQ(SendToTargetScanConfigAPI(&session, &scan), 2);
    connection.connected = true;
    EXPECT_EQ(SendToTargetScanConfigAPI(nullptr, &scan), 2);
}

TEST_F(SystemFamilyRequests, RegistrationRepeatedWithANewObjectIsRefused) {
    CBaseOpcode* first = m_manager.GetOpcode(31);
    EXPECT_EQ(RegisterTargetInfoOpcodeAPI(nullptr, nullptr), 0);
    EXPECT_EQ(m_manager.GetOpcode(31), first);
    EXPECT_STREQ(m_manager.GetOpcodeName(31), "TargetInfoOpcode");
    const std::pair<DWORD, const char*> names[] = {
        {39, "NetManageInfoOpcode"}, {52, "RTSOpcode"},           {53, "SDSOpcode"},
        {54, "SmartModeOpcode"},     {55, "SystemManagerOpcode"}, {56, "TargetSettingsOpcode"},
        {19, "DigitizerOpcode"},
    };
    for (const auto& [opcode, name] : names) {
        EXPECT_STREQ(m_manager.GetOpcodeName(opcode), name);
    }
}

// ---- System manager and user settings ----

std::vector<BYTE> CommandWord(DWORD command, DWORD result) {
    std::vector<BYTE> p;
    Be32(p, 12);
    Be32(p, command);
    Be32(p, result);
    return p;
}

TEST_F(SystemFamilyRequests, SystemManagerAnswersByTheResultWord) {
    struct Case {
        const char* what;
        std::function<BYTE()> call;
        DWORD command;
        std::optional<Answer> answer;
        BYTE expected;
    };
    const Case cases[] = {
        {"shutdown done", [&] { return ShutdownTargetAPI(&session); }, 0,
         Answer{1, CommandWord(0, 1)}, 1},
        {"shutdown answered 2", [&] { return ShutdownTargetAPI(&session); }, 0,
         Answer{1, CommandWord(0, 2)}, 0},
        {"header status not consulted", [&] { return RebootTargetAPI(&session); }, 1,
         Answer{3, CommandWord(1, 1)}, 1},
        {"short answer", [&] { return RebootTargetAPI(&session); }, 1,
         Answer{1, {0, 0, 0, 12, 0, 0, 0, 1, 0, 0, 0}}, 0},
        {"power management flag 1", [&] { return SetPowerManagementAPI(&session, 1); }, 4,
         Answer{1, CommandWord(4, 1)}, 1},
        {"power management flag 2", [&] { return SetPowerManagementAPI(&session, 2); }, 4,
         Answer{1, CommandWord(4, 1)}, 1},
        {"power management off", [&] { return SetPowerManagementAPI(&session, 0); }, 5,
         Answer{1, CommandWord(5, 1)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requests.clear();
        responder = [&](const opwire::Message&) { return c.answer; };
        EXPECT_EQ(c.call(), c.expected);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].header.opc_n, 55u);
        EXPECT_EQ(requests[0].payload, CommandWord(c.command, 0));
    }
    NoAnswer();
    EXPECT_EQ(ShutdownTargetAPI(&session), 2);
}

TEST_F(SystemFamilyRequests, SystemManagerEvents) {
    keepBytes = 12;
    EXPECT_EQ(Deliver(55, CommandWord(2, 0)), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 181u);
    SYSTEM_MANAGER_COMMAND record{};
    std::memcpy(&record, delivered[0].bytes.data(), sizeof record);
    EXPECT_EQ(record.size, 12u);
    EXPECT_EQ(record.command, 2u);
    EXPECT_EQ(Deliver(55, CommandWord(3, 0)), 1);
    EXPECT_EQ(delivered.back().structId, 182u);
    for (DWORD refused : {1u, 4u}) {
        EXPECT_EQ(Deliver(55, CommandWord(refused, 0)), 3) << refused;
    }
    EXPECT_EQ(delivered.size(), 2u);
    callbackAnswer = 0;
    EXPECT_EQ(Deliver(55, CommandWord(2, 0), 7), 7) << "a callback answering 0 leaves the status";

    // Without a callback: 4.
    ShutdownOpcodeManager();
    ASSERT_EQ(RegisterSystemManagerOpcodeAPI(nullptr, nullptr), 1);
    EXPECT_EQ(Deliver(55, CommandWord(2, 0)), 4);
    EXPECT_TRUE(BuffersAllReturned());
}

TEST_F(SystemFamilyRequests, UserSettings) {
    USER_PROFILE_INFO profile = Stamped<USER_PROFILE_INFO>();
    profile.requestCode = 16;
    profile.saveTime = 0x0000000123456789ull;
    AnswerWith(1, {});
    USER_PROFILE_INFO stale = profile;
    stale.size = 3;
    stale.version = 9;
    EXPECT_EQ(SendToTargetUserProfileInfoAPI(&session, &stale), 1);
    EXPECT_EQ(requests.back().payload.size(), 37u);
    EXPECT_EQ(LastBody(5), Wire(profile)) << "stamped with size 32 and version 2";

    AnswerWith(1, Payload({0}, Wire(profile)));
    USER_PROFILE_INFO read{};
    EXPECT_EQ(GetFromTargetUserProfileInfoAPI(&session, &read), 1);
    EXPECT_EQ(Bytes(read), Bytes(profile));

    // The time stamp: 37 bytes whatever its record, u64 copied without a version test.
    USER_SETTING_TIMESTAMP stamp = Stamped<USER_SETTING_TIMESTAMP>();
    stamp.configurationSlot = 4;
    stamp.version = 7;
    stamp.timeStamp = 0x0102030405060708ull;
    AnswerWith(1, Payload({2}, Wire(stamp)));
    ULONGLONG time = 0;
    EXPECT_EQ(GetFromTargetUserSettingTimestampAPI(&session, 4, &time), 1);
    EXPECT_EQ(time, 0x0102030405060708ull);
    const std::vector<BYTE>& sent = requests.back().payload;
    ASSERT_EQ(sent.size(), 37u);
    USER_SETTING_TIMESTAMP asked = Stamped<USER_SETTING_TIMESTAMP>();
    asked.configurationSlot = 4;
    std::vector<BYTE> expected = Payload({2}, Wire(asked));
    expected.resize(37, 0);
    EXPECT_EQ(sent, expected);

    keepBytes = sizeof profile;
    EXPECT_EQ(Deliver(56, Payload({1}, Wire(profile))), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 177u);
    EXPECT_EQ(delivered[0].bytes, Bytes(profile));
}

// ---- Smart Mode ----

TEST_F(SystemFamilyRequests, SmartModeRequestsAndAnswers) {
    SCAN_STATUS_INFO status = Stamped<SCAN_STATUS_INFO>();
    status.scanPosition[2] = 2;
    AnswerWith(1, Payload({11}, Wire(status)));
    SCAN_STATUS_INFO read = Filled<SCAN_STATUS_INFO>(0xEE);
    EXPECT_EQ(GetFromTargetScanStatusInfoAPI(&session, &read), 1);
    EXPECT_EQ(Bytes(read), Bytes(status));
    EXPECT_EQ(LastBody(5), std::vector<BYTE>(16, 0)) << "a zero record";

    SCAN_STATUS_INFO older = status;
    older.size = 12;
    older.version = 3;
    std::vector<BYTE> wire = Wire(older);
    wire.resize(12);
    AnswerWith(1, Payload({11}, wire));
    read = Filled<SCAN_STATUS_INFO>(0xEE);
    EXPECT_EQ(GetFromTargetScanStatusInfoAPI(&session, &read), 9);
    const std::vector<BYTE> readBytes = Bytes(read);
    const std::vector<BYTE> olderBytes = Bytes(older);
    EXPECT_EQ(std::vector<BYTE>(readBytes.begin(), readBytes.begin() + 12),
              std::vector<BYTE>(olderBytes.begin(), olderBytes.begin() + 12));
    EXPECT_EQ(read.word12, 0xEEEEEEEEu);

    HIGH_ORDER_PATH_INFO path = Filled<HIGH_ORDER_PATH_INFO>(0x77);
    path.position = 0x0102;
    AnswerWith(3, {});
    EXPECT_EQ(GetFromTargetHighOrderPathInfoAPI(&session, &path), 3);
    std::vector<BYTE> expected(115, 0);
    expected[6] = 0x01;
    expected[7] = 0x02;
    EXPECT_EQ(LastBody(5), expected);

    LOW_ORDER_PATH_INFO low = Filled<LOW_ORDER_PATH_INFO>(0x77);
    low.pathNumber[0] = 0x0A0B;
    low.highOrderPosition = 0x0C0D;
    EXPECT_EQ(GetFromTargetLowOrderPathInfoAPI(&session, &low), 3);
    const std::vector<BYTE> lowBody = LastBody(5);
    EXPECT_EQ(lowBody[6], 0x0A);
    EXPECT_EQ(lowBody[7], 0x0B);
    EXPECT_EQ(lowBody[8], 0x77);
    EXPECT_EQ(lowBody[12], 0x0C);
    EXPECT_EQ(lowBody[14], 0) << "nothing behind the position";

    // Events: results one below their read command; reads are refused.
    const std::pair<BYTE, DWORD> events[] = {{2, 171}, {4, 166},  {6, 167},
                                             {8, 168}, {10, 165}, {12, 170}};
    for (const auto& [command, id] : events) {
        EXPECT_EQ(Deliver(54, Payload({command}, std::vector<BYTE>(120, 0))), 1);
        EXPECT_EQ(delivered.back().structId, id);
    }
    const std::size_t sent = requests.size();
    for (BYTE read : {BYTE{3}, BYTE{5}}) {
        EXPECT_EQ(Deliver(54, Payload({read}, std::vector<BYTE>(20, 0))), 3);
    }
    EXPECT_EQ(delivered.size(), 6u);
    EXPECT_EQ(requests.size(), sent) << "nothing goes back to the target";
}

// ---- Self-diagnostic ----

TEST_F(SystemFamilyRequests, SelfDiagnostic) {
    SDS_CONFIG newer = Filled<SDS_CONFIG>(0x11);
    newer.size = 25;
    newer.version = 2;
    AnswerWith(1, Payload({0, 2}, Wire(newer)));
    SDS_CONFIG read = Filled<SDS_CONFIG>(0xEE);
    EXPECT_EQ(GetFromTargetSDSConfigAPI(&session, &read), 8);
    const std::vector<BYTE> bytes = Bytes(read);
    EXPECT_EQ(read.size, 25u);
    EXPECT_EQ(read.version, 2);
    EXPECT_EQ(read.test, 0x11);
    for (std::size_t i = 8; i < 25; ++i) {
        EXPECT_EQ(bytes[i], 0xEE) << "byte " << i;
    }
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 6, 0, 2}));

    // The report request carries the caller's record as it stands.
    SDS_REPORT report = Filled<SDS_REPORT>(0x22);
    report.size = 0;
    report.version = 0;
    AnswerWith(3, {});
    EXPECT_EQ(GetFromTargetSDSReportAPI(&session, &report), 3);
    EXPECT_EQ(LastBody(6), Wire(report));
    EXPECT_EQ(LastBody(6)[0], 0);

    SDS_CONFIG start = Stamped<SDS_CONFIG>();
    start.test = 3;
    start.run = 1;
    AnswerWith(1, {});
    EXPECT_EQ(SetSelfDiagnosticAPI(&session, &start), 1);
    EXPECT_EQ(requests.back().payload.size(), 31u);
    EXPECT_EQ(StopSelfDiagnosticAPI(&session), 1);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 6, 0, 1}));

    // Events take their status from the callback.
    callbackAnswer = 0;
    EXPECT_EQ(Deliver(53, Payload({0, 5}, Wire(start)), 7), 7) << "left as received";
    EXPECT_EQ(delivered.back().structId, 173u);
    callbackAnswer = 1;
    EXPECT_EQ(Deliver(53, Payload({0, 6}, Wire(report))), 1);
    EXPECT_EQ(delivered.back().structId, 174u);
    EXPECT_EQ(Deliver(53, Payload({0, 7}, Wire(Stamped<SDS_STATUS>()))), 1);
    EXPECT_EQ(delivered.back().structId, 178u);
    EXPECT_EQ(Deliver(53, Payload({1, 5}, {})), 3) << "the u16 command 0x0105";
}

// ---- Clock ----

TEST_F(SystemFamilyRequests, Clock) {
    REAL_TIME record = Filled<REAL_TIME>(0x33);
    record.fields = 7;
    AnswerWith(1, Payload({1}, Wire(Stamped<REAL_TIME>())));
    EXPECT_EQ(GetFromTargetRealTimeAPI(&session, &record), 1);
    std::vector<BYTE> expected(15, 0);
    expected[14] = 7;
    EXPECT_EQ(LastBody(5), expected) << "zeros but the field word";

    REAL_TIME set = Filled<REAL_TIME>(0x44);
    set.time = 1000;
    set.zoneOffset = static_cast<WORD>(-60);
    set.dstOffset = 60;
    set.fields = 1;
    AnswerWith(1, {});
    EXPECT_EQ(SendToTargetRealTimeAPI(&session, set), 1);
    REAL_TIME stamped = set;
    stamped.size = 15;
    stamped.version = 2;
    EXPECT_EQ(LastBody(5), Wire(stamped)) << "zone and daylight offsets travel unchanged";

    REAL_TIME older = Stamped<REAL_TIME>();
    older.size = 11;
    older.version = 1;
    std::vector<BYTE> wire = Wire(older);
    wire.resize(11);
    AnswerWith(1, Payload({1}, wire));
    REAL_TIME read = Filled<REAL_TIME>(0xEE);
    EXPECT_EQ(GetFromTargetRealTimeAPI(&session, &read), 9);
    EXPECT_EQ(read.size, 11u);
    EXPECT_EQ(read.dstOffset, 0xEE);

    EXPECT_EQ(Deliver(52, Payload({0}, Wire(stamped))), 1);
    EXPECT_EQ(delivered.back().structId, 176u);
    EXPECT_EQ(Deliver(52, Payload({1}, Wire(stamped))), 3);
}

// ---- Target information: single records ----

TEST_F(SystemFamilyRequests, TargetInformationRecords) {
    TARGET_STRUCT_FLAGS flags = Stamped<TARGET_STRUCT_FLAGS>();
    flags.flags[222] = 1;
    AnswerWith(1, Payload({0, 40}, Wire(flags)));
    TARGET_STRUCT_FLAGS read{};
    EXPECT_EQ(TargetTargetInfoCmd0bAPI(&session, &read), 1);
    EXPECT_EQ(Bytes(read), Bytes(flags));
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 6, 0, 40}));

    // Kinds 37 and 64 with a record that is only its size word: 0, nothing copied.
    for (BYTE kind : {BYTE{37}, BYTE{64}}) {
        AnswerWith(1, Payload({0, kind}, {0, 1, 0, 0, 0, 4}));
        TARGET_INFO_KIND37 k37 = Filled<TARGET_INFO_KIND37>(0xEE);
        TARGET_INFO_KIND64 k64 = Filled<TARGET_INFO_KIND64>(0xEE);
        EXPECT_EQ(kind == 37 ? GetFromTargetTargetInfoKind37API(&session, &k37)
                             : GetFromTargetTargetInfoKind64API(&session, &k64),
                  0);
        EXPECT_EQ(Bytes(k37), Bytes(Filled<TARGET_INFO_KIND37>(0xEE)));
        EXPECT_EQ(Bytes(k64), Bytes(Filled<TARGET_INFO_KIND64>(0xEE)));
    }

    // Network settings: the oldest form keeps 28-30; an older one with a version clears 30.
    NETWORK_INFO network = Stamped<NETWORK_INFO>();
    network.address = 0x0A000001;
    std::vector<BYTE> oldest = Wire(network);
    oldest[3] = 28;
    oldest.resize(28);
    AnswerWith(1, Payload({0, 4}, oldest));
    NETWORK_INFO readNetwork = Filled<NETWORK_INFO>(0xEE);
    EXPECT_EQ(GetTargetNetworkInfoAPI(&session, &readNetwork, 1), 9);
    EXPECT_EQ(readNetwork.address, 0x0A000001u);
    EXPECT_EQ(readNetwork.version, 0xEEEE);
    EXPECT_EQ(readNetwork.byte30, 0xEE);
    NETWORK_INFO olderNetwork = network;
    olderNetwork.version = 1;
    olderNetwork.size = 30;
    std::vector<BYTE> olderWire = Wire(olderNetwork);
    olderWire.resize(30);
    AnswerWith(1, Payload({0, 4}, olderWire));
    readNetwork = Filled<NETWORK_INFO>(0xEE);
    EXPECT_EQ(GetTargetNetworkInfoAPI(&session, &readNetwork, 1), 9);
    EXPECT_EQ(readNetwork.version, 1);
    EXPECT_EQ(readNetwork.byte30, 0);

    // A set stamps the full size and current version: version first for kind 33.
    TARGET_INFO_KIND35 k35 = Filled<TARGET_INFO_KIND35>(0x12);
    AnswerWith(1, {});
    EXPECT_EQ(SendToTargetTargetInfoKind33API(&session, &k35), 1);
    const std::vector<BYTE> body = LastBody(6);
    EXPECT_EQ(std::vector<BYTE>(body.begin(), body.begin() + 6),
              (std::vector<BYTE>{0, 1, 0, 0, 0, 21}));
    EXPECT_EQ(requests.back().payload[5], 33);

    EXPECT_EQ(TargetTargetInfoKind25API(&session), 1);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 6, 0, 25, 0, 0, 0, 6, 0, 1}));

    // Events without a permission test.
    keepBytes = 31;
    EXPECT_EQ(Deliver(31, Payload({0, 5}, Wire(network))), 1);
    EXPECT_EQ(delivered.back().structId, 139u);
    EXPECT_EQ(Deliver(31, Payload({0, 26}, std::vector<BYTE>(486, 0))), 1);
    EXPECT_EQ(delivered.back().structId, 112u);
    EXPECT_EQ(Deliver(31, Payload({0, 4}, Wire(network))), 3);
}

TEST_F(SystemFamilyRequests, TrailingFieldsPresentOnlyFromVersionTwo) {
    for (WORD version : {WORD{1}, WORD{2}}) {
        VELKORA_MANUFACTURING_INFO record = Stamped<VELKORA_MANUFACTURING_INFO>();
        record.version = version;
        record.word46 = 0x0102;
        // As the target sends it: the trailing word turned only when the record has it.
        std::vector<BYTE> wire = Bytes(record);
        records::SwapRecord(records::DescOf<VELKORA_MANUFACTURING_INFO>(), wire.data(), wire.size(),
                            records::Direction::ToWire);
        EXPECT_EQ(wire[46], version == 2 ? 0x01 : 0x02) << version;
        AnswerWith(1, Payload({0, 6}, wire));
        VELKORA_MANUFACTURING_INFO read{};
        EXPECT_EQ(GetFromTargetVelkoraManufacturingInfoAPI(&session, &read), version == 2 ? 1 : 9);
        if (version == 2) {
            EXPECT_EQ(read.word46, 0x0102);
        }
    }
}

// ---- Network management information ----

TEST_F(SystemFamilyRequests, NetworkManagement) {
    AnswerWith(1, {});
    EXPECT_EQ(ValidateTargetEncryptionAPI(&session), 1);
    const std::vector<BYTE>& p = requests.back().payload;
    ASSERT_EQ(p.size(), 37u);
    EXPECT_EQ(p[4], 1);
    EXPECT_EQ(p[5], 5);
    ENCRYPTION_VALIDATION expected = Stamped<ENCRYPTION_VALIDATION>();
    std::memcpy(expected.text, "SUI link validation", 19);
    EXPECT_EQ(LastBody(6), Wire(expected)) << "text NUL-padded, byte 28 zero";
    for (BYTE status : {BYTE{10}, BYTE{11}, BYTE{3}}) {
        AnswerWith(status, {});
        EXPECT_EQ(ValidateTargetEncryptionAPI(&session), status);
    }

    // Texts: cut at 24 characters, never beyond their field.
    AnswerWith(1, {});
    EXPECT_EQ(TargetNetManageInfoCmd2API(&session, "abcdefghijklmnopqrstuvwxyz0123", "b", "c"), 1);
    const std::vector<BYTE> text = LastBody(6);
    ASSERT_EQ(text.size(), 81u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.data() + 4)),
              "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(text[28], 0);
    EXPECT_EQ(text[29], 'b');
    EXPECT_EQ(text[54], 'c');
    EXPECT_EQ(requests.back().payload[4], 0);
    EXPECT_EQ(TargetNetManageInfoCmd1API(&session, "one"), 1);
    EXPECT_EQ(LastBody(6)[29], 0);
    EXPECT_EQ(requests.back().payload[5], 1);

    // Lock source: copied whole whatever the version.
    LOCK_SOURCE_INFO lock = Filled<LOCK_SOURCE_INFO>(0x41);
    lock.size = 427;
    lock.version = 2;
    AnswerWith(1, Payload({0, 6}, Wire(lock)));
    LOCK_SOURCE_INFO read{};
    EXPECT_EQ(GetFromTargetLockSourceInfoAPI(&session, &read), 8);
    EXPECT_EQ(Bytes(read), Bytes(lock));
    EXPECT_EQ(requests.back().payload.size(), 433u);

    keepBytes = 8;
    EXPECT_EQ(Deliver(39, Payload({0, 8}, Wire(lock))), 1);
    EXPECT_EQ(delivered.back().structId, 157u);
    const std::size_t before = delivered.size();
    EXPECT_EQ(Deliver(39, Payload({0, 7}, Wire(lock))), 0) << "dropped, status left at 0";
    EXPECT_EQ(delivered.size(), before);
}

// ---- Digitizer ----

TEST_F(SystemFamilyRequests, DigitizerAnswersAndItsAcknowledgement) {
    // An unknown command goes back to the target with status 3 and no payload.
    EXPECT_EQ(Deliver(19, {0, 0, 0, 7, 9, 0, 0}), 3);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header.status, 3);
    EXPECT_EQ(requests[0].header.Ack, 1);
    EXPECT_TRUE(requests[0].payload.empty());
    EXPECT_TRUE(delivered.empty());

    // Configuration of size 0: the 14-byte oldest form.
    SIGNAL_DIGITIZER_CONFIG config = Filled<SIGNAL_DIGITIZER_CONFIG>(0x21);
    config.size = 0;
    std::vector<BYTE> wire = Wire(config);
    wire.resize(14);
    AnswerWith(1, Payload({7, 0, 0}, wire));
    SIGNAL_DIGITIZER_CONFIG read = Filled<SIGNAL_DIGITIZER_CONFIG>(0xEE);
    EXPECT_EQ(GetFromTargetDigitizerConfigAPI(&session, &read, 1), 9);
    EXPECT_EQ(read.size, 14u) << "the size the oldest form has";
    EXPECT_EQ(read.byte13, 0x21);
    EXPECT_EQ(read.version, 0xEEEE);

    // Calibration read: the date counts only with the marker.
    for (bool marked : {false, true}) {
        DIGITIZER_CALIBRATION calibration{};
        calibration.selector = 2;
        calibration.value = 0x1122334455667788ull;
        calibration.year = 26;
        calibration.month = 12;
        calibration.day = 17;
        calibration.hour = 9;
        calibration.minute = 30;
        calibration.marker = marked ? 0x43414C44 : 0;
        AnswerWith(1, Payload({8, 0, 1}, Wire(calibration)));
        ULONGLONG value = 0;
        DIGITIZER_DATE date{9, 9, 9, 9, 9};
        EXPECT_EQ(TargetDigitizerCmd8API(&session, 0, 2, &value, &date), 1);
        EXPECT_EQ(value, 0x1122334455667788ull);
        const DIGITIZER_DATE expected =
            marked ? DIGITIZER_DATE{26, 12, 17, 9, 30} : DIGITIZER_DATE{1, 1, 1, 0, 0};
        EXPECT_EQ(Bytes(date), Bytes(expected)) << marked;
    }
    // A measurement without the flag clears its value.
    AnswerWith(1, Payload({1, 0, 0}, std::vector<BYTE>(9, 0x55)));
    ULONGLONG value = 7;
    EXPECT_EQ(TargetDigitizerCmd1API(&session, 0, 1, &value), 0);
    EXPECT_EQ(value, 0u);
    NoAnswer();
    EXPECT_EQ(TargetDigitizerCmd1API(&session, 0, 1, &value), 2);
}

TEST_F(SystemFamilyRequests, DigitizerCaptureTakesOnlyTheSamplesCarried) {
    struct Case {
        const char* what;
        DWORD count;
        DWORD byteLength;
        std::size_t carried; // samples in the message
        BYTE flag;
        BYTE status;
        std::size_t samples;
    };
    const Case cases[] = {
        {"as stated", 3, 6, 3, 1, 1, 3},
        {"count beyond the message", 1000000, 6, 3, 1, 1, 3},
        {"byte length beyond the message", 3, 0xFFFFFFFF, 2, 1, 1, 2},
        {"byte length shorter than the count", 3, 2, 3, 1, 1, 1},
        {"no flag", 3, 6, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DIGITIZER_CAPTURE capture{};
        capture.kind = 4;
        capture.sampleCount = c.count;
        capture.sampleBytes = c.byteLength;
        capture.scalingA = 1;
        capture.scalingB = 2;
        capture.scalingC = 3;
        capture.scalingD = 4;
        std::vector<BYTE> body = Wire(capture);
        for (std::size_t i = 0; i < c.carried; ++i) {
            Be16(body, static_cast<WORD>(0x0100 + i));
        }
        AnswerWith(1, Payload({0, 0, c.flag}, body));
        BYTE kind = 9;
        DIGITIZER_SAMPLES out;
        out.samples = {1, 2};
        out.scalingA = 99;
        EXPECT_EQ(GetFromTargetDigitizerSamplesAPI(&session, 5, &kind, 0x1234, 0x56789ABC, &out, 1),
                  c.status);
        ASSERT_EQ(out.samples.size(), c.samples);
        for (std::size_t i = 0; i < c.samples; ++i) {
            EXPECT_EQ(out.samples[i], 0x0100 + i);
        }
        EXPECT_EQ(out.scalingA, c.status == 1 ? 1u : 0u);
        EXPECT_EQ(out.scalingB, c.status == 1 ? 2u : 0u);
        EXPECT_EQ(out.scalingD, c.status == 1 ? 4u : 0u);
        if (c.status == 1) {
            EXPECT_EQ(kind, 4);
        }
        const std::vector<BYTE>& sent = requests.back().payload;
        ASSERT_EQ(sent.size(), 55u);
        EXPECT_EQ(sent[4], 0);
        EXPECT_EQ(sent[5], 5);
        EXPECT_EQ(sent[7], 9) << "the caller's kind";
        EXPECT_EQ(sent[7 + 41], 0x12);
        EXPECT_EQ(sent[7 + 43], 0x56);
        EXPECT_EQ(sent[7 + 47], 1);
    }
}

} // namespace system_family_fixture::system_family_test
