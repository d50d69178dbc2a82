// The Ethernet (datacom) family through its flat request functions and the opcode manager,
// against the target's side of the family with its ping lists.

#include "src/opcodes/CDatacomOpcode.h"

#include "sim/DatacomModel.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"
#include "tests/opcodes/RecordLayout.h"

#include "src/core/Trace.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <string>

namespace datacom_opcode_test {

using family_harness::Call;
using family_harness::RequestCase;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

#define SUI_RESULT_HEAD "u32 b 3u32 2b u32 b u32 b "
const LayoutCase kLayouts[] = {
    {&records::DescOf<INTERFACE_SETUP>(), "u32 9b 3u32 8b 3u32 b u16 3b u16 2b u16 4b u32 b u32"},
    {&records::DescOf<LINK_PERFORM>(), "u32 10b 17u32 b 20u32 3b u32 u32 b u32 3b u32 u16 u16"},
    {&records::DescOf<THRU_LINK_RESULT>(), SUI_RESULT_HEAD "2u32 b 2u32 u16"},
    {&records::DescOf<BURST_LINK_RESULT>(), SUI_RESULT_HEAD "3u64 b 3u64 u16"},
    {&records::DescOf<FRAME_LOSS_LINK_RESULT>(), SUI_RESULT_HEAD "205b u16"},
    {&records::DescOf<LATENCY_LINK_RESULT>(), SUI_RESULT_HEAD "5u32 b 5u32 u16"},
    {&records::DescOf<ETHERBERT_LINK_RESULT>(),
     SUI_RESULT_HEAD "b 4u32 u64 2u32 u64 2u32 u64 2b 4u32 u64 2u32 u64 2u32 u64 u16"},
    {&records::DescOf<LINK_MSG>(), "u32 b 5u32 u16"},
    {&records::DescOf<PORT_STATUS>(), "u32 2b 2u32 b 2u32 u16 2b"},
    {&records::DescOf<NEGOCIATION_STATUS>(), "u32 23b u16"},
    {&records::DescOf<LINK_RESULT_ENTRY>(), "u32 b u32 2b 3u32 b 3u32 u16"},
    {&records::DescOf<LINK_SUMMARY>(), "u32 u32 b 3u32 u16"},
    {&records::DescOf<REMOTE_RUDIVUV_INFO>(), "u32 6b 2u32 90b u16"},
    {&records::DescOf<REMOTE_RUDIVUV_REQUEST>(), "u32 u32 b u16"},
    {&records::DescOf<ETHERBERT_COMMAND>(), "u32 u16 b u16"},
    {&records::DescOf<GIGA_BERT_GENERATOR_CONFIG>(), "u32 u16 u32 2b 11u32 6b 3u32 2b"},
    {&records::DescOf<TESTCASE_ETHERNET_SETUP>(), "u32 u16 5b"},
    {&records::DescOf<PING_DELETE>(), "u32 u16 2b"},
    {&records::DescOf<STAT_ANALYZER>(), "u16 u32 6b 5u32 3u64 u32 3u64"},
    {&records::DescOf<STAT_PACKET_SIZE>(),
     "u16 u32 8u32 u64 u16 2u64 u32 2u64 u32 2u64 u32 2u64 u32 2u64 u32 2u64 u32 2u64 u32 2u64 "
     "u32 2u64 u32 2u64 u32"},
    {&records::DescOf<TRAFFIC_GEN>(), "u16 u32 2b u16 u16 2b u32 b"},
    {&records::DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(), "u16 u32 8b u32 b u32 b u32"},
    {&records::DescOf<GIGA_BERT_ANALYZER>(),
     "u16 u32 2b u32 2b u32 2b u32 2b 2u32 u64 2b 2u32 u64 2b 2u32 u64 5b 3u64 u32"},
    {&records::DescOf<PING_LIST_HEAD>(), "u16 u32 u16 b 2u32"},
    {&records::DescOf<PING_CONFIG_ENTRY>(), "u16 u32 2b u32 2b u32 u16 u32"},
    {&records::DescOf<PING_STAT_ENTRY>(), "u16 u32 2b u32 2b 5u32 b"},
};
#undef SUI_RESULT_HEAD
INSTANTIATE_TEST_SUITE_P(Datacom, RecordLayout, testing::ValuesIn(kLayouts),
                         record_layout::CaseName);

TEST(DatacomRecords, EveryDeclaredRecordHasAWrittenLayout) {
    for (const records::RecordDesc* desc : records::kDatacomRecords) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
}

class DatacomFamilyTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kDatacomRecords);
        ASSERT_EQ(RegisterDatacomOpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }

    static PING_CONFIG_ENTRY ConfigEntry(BYTE slot, DWORD word) {
        PING_CONFIG_ENTRY entry{};
        entry.version = 1;
        entry.size = 24;
        entry.EntryIndex = slot;
        entry.Timeout = word;
        return entry;
    }
    static PING_STAT_ENTRY StatEntry(BYTE slot, DWORD word) {
        PING_STAT_ENTRY entry{};
        entry.version = 1;
        entry.size = 35;
        entry.EntryIndex = slot;
        entry.Lost = word;
        return entry;
    }

    sim::DatacomModel model;
};

// Every request with a port or index of 1: the second command of each pair.
TEST_F(DatacomFamilyTest, EveryRequestSendsItsCommandAndPayloadLength) {
    const RequestCase cases[] = {
        {"GetFromTargetInterfaceSetup", Call<&GetFromTargetInterfaceSetupAPI>, 0, 5},
        {"SendToTargetInterfaceSetup", Call<&SendToTargetInterfaceSetupAPI>, 1, 75},
        {"GetFromTargetLinkPerform", Call<&GetFromTargetLinkPerformAPI>, 2, 5},
        {"SendToTargetLinkPerform", Call<&SendToTargetLinkPerformAPI>, 3, 195},
        {"GetFromTargetThruLinkResult", Call<&GetFromTargetThruLinkResultAPI>, 4, 6},
        {"GetFromTargetBurstLinkResult", Call<&GetFromTargetBurstLinkResultAPI>, 6, 6},
        {"GetFromTargetFrameLossLinkResult", Call<&GetFromTargetFrameLossLinkResultAPI>, 8, 6},
        {"GetFromTargetLatencyLinkResult", Call<&GetFromTargetLatencyLinkResultAPI>, 10, 6},
        {"GetFromTargetEtherbertLinkResult", Call<&GetFromTargetEtherbertLinkResultAPI>, 12, 6},
        {"GetFromTargetLinkMsg", Call<&GetFromTargetLinkMsgAPI>, 16, 6},
        {"DetectRemoteRudiVuv", Call<&DetectRemoteRudiVuvAPI>, 22, 16},
        {"GetFromTargetPortStatus", Call<&GetFromTargetPortStatusAPI>, 23, 5},
        {"SendInterfaceSetupCommand", Call<&SendInterfaceSetupCommandAPI>, 25, 6},
        {"GetFromTargetNegociationStatus", Call<&GetFromTargetNegociationStatusAPI>, 26, 5},
        {"TargetDatacomCmd28", Call<&TargetDatacomCmd28API>, 28, 5},
        {"TargetDatacomCmd29", Call<&TargetDatacomCmd29API>, 29, 5},
        {"SendEtherbertCommand", Call<&SendEtherbertCommandAPI>, 30, 14},
        {"GetFromTargetStatPacketSize", Call<&GetFromTargetStatPacketSizeAPI>, 31, 6},
        {"GetFromTargetStatAnalyzer", Call<&GetFromTargetStatAnalyzerAPI>, 34, 6},
        {"GetFromTargetPingStat", Call<&GetFromTargetPingStatAPI>, 37, 6},
        {"GetFromTargetPingConfig", Call<&GetFromTargetPingConfigAPI>, 39, 6},
        {"SendToTargetPingConfig", Call<&SendToTargetPingConfigAPI>, 40, 29},
        {"DeletePingEntry", Call<&DeletePingEntryAPI>, 41, 13},
        {"GetFromTargetTrafficGen", Call<&GetFromTargetTrafficGenAPI>, 42, 6},
        {"SendTrafficGen", Call<&SendTrafficGenAPI>, 43, 24},
        {"TargetDatacomCmd44", Call<&TargetDatacomCmd44API>, 44, 5},
        {"TargetDatacomCmd45", Call<&TargetDatacomCmd45API>, 45, 5},
        {"TargetDatacomCmd46", Call<&TargetDatacomCmd46API>, 46, 6},
        {"TargetDatacomCmd47", Call<&TargetDatacomCmd47API>, 47, 6},
        {"GetFromTargetGigaBertGeneratorConfig", Call<&GetFromTargetGigaBertGeneratorConfigAPI>, 50,
         5},
        {"SendToTargetGigaBertGeneratorConfig", Call<&SendToTargetGigaBertGeneratorConfigAPI>, 51,
         81},
        {"GetFromTargetGigaBertAnalyzer", Call<&GetFromTargetGigaBertAnalyzerAPI>, 54, 5},
        {"SendGigaBertAnalyzerCommand", Call<&SendGigaBertAnalyzerCommandAPI>, 55, 116},
        {"StartGigaBertPort", Call<&StartGigaBertPortAPI>, 58, 5},
        {"ResetGigaBertPort", Call<&ResetGigaBertPortAPI>, 59, 5},
        {"GetFromTargetTrafficProtocolIpConfig", Call<&GetFromTargetTrafficProtocolIpConfigAPI>, 62,
         33},
        {"SendToTargetTrafficProtocolIpConfig", Call<&SendToTargetTrafficProtocolIpConfigAPI>, 63,
         33},
        {"InjectGigaBertError", Call<&InjectGigaBertErrorAPI>, 65, 5},
        {"GetFromTargetTestcaseEthernetSetup", Call<&GetFromTargetTestcaseEthernetSetupAPI>, 67, 5},
    };
    ExpectRequests(cases, CDatacomOpcode::Commands());
    // The test-case setup write has no flat function.
    requests.clear();
    TESTCASE_ETHERNET_SETUP setup{};
    auto* family = dynamic_cast<CDatacomOpcode*>(m_manager.GetOpcode(7));
    EXPECT_EQ(family->SendToTargetTestcaseEthernetSetup(&session, 0, &setup), 1);
    EXPECT_EQ(requests[0].payload[4], 68);
    EXPECT_EQ(requests[0].payload.size(), 16u);
}

TEST_F(DatacomFamilyTest, PortZeroPicksTheLowerCommandOfEachPair) {
    GIGA_BERT_GENERATOR_CONFIG generator{};
    GIGA_BERT_ANALYZER analyzer{};
    TRAFFIC_PROTOCOL_IP_CONFIG ip{};
    TESTCASE_ETHERNET_SETUP setup{};
    struct Case {
        std::function<BYTE()> call;
        BYTE lower;
    };
    const Case cases[] = {
        {[&] { return GetFromTargetGigaBertGeneratorConfigAPI(&session, 0, &generator); }, 48},
        {[&] { return SendToTargetGigaBertGeneratorConfigAPI(&session, &generator, 0); }, 49},
        {[&] { return GetFromTargetGigaBertAnalyzerAPI(&session, 0, &analyzer); }, 52},
        {[&] { return SendGigaBertAnalyzerCommandAPI(&session, &analyzer, 0); }, 53},
        {[&] { return StartGigaBertPortAPI(&session, 0); }, 56},
        {[&] { return ResetGigaBertPortAPI(&session, 0); }, 57},
        {[&] { return GetFromTargetTrafficProtocolIpConfigAPI(&session, 0, &ip); }, 60},
        {[&] { return SendToTargetTrafficProtocolIpConfigAPI(&session, 0, &ip); }, 61},
        {[&] { return InjectGigaBertErrorAPI(&session, 0); }, 64},
        {[&] { return GetFromTargetTestcaseEthernetSetupAPI(&session, 0, &setup); }, 66},
    };
    for (const Case& c : cases) {
        requests.clear();
        EXPECT_EQ(c.call(), 1) << int(c.lower);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests[0].payload[4], c.lower);
    }
    // Any port other than 0 picks the higher one.
    requests.clear();
    EXPECT_EQ(StartGigaBertPortAPI(&session, 7), 1);
    EXPECT_EQ(requests[0].payload[4], 58);
}

TEST_F(DatacomFamilyTest, RequestBodies) {
    struct Case {
        const char* what;
        std::function<BYTE()> call;
        std::vector<BYTE> body;
    };
    PING_CONFIG_ENTRY ping = ConfigEntry(3, 0x01020304);
    ping.version = 9;
    ping.size = 2;
    ping.Port = 0x55;
    TESTCASE_ETHERNET_SETUP setup{};
    setup.port = 0;
    setup.bytes7[3] = 0x44;
    ETHERBERT_COMMAND inject{};
    inject.ErrorCount = 0x0102;
    inject.BertCommand = 3;
    std::vector<BYTE> pingBody = {0, 1, 0, 0, 0, 24, 3, 0x66, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0,  0, 0,    1, 2, 3, 4};
    const Case cases[] = {
        {"ping configuration with the value at 7",
         [&] { return SendToTargetPingConfigAPI(&session, &ping, 0x66); }, pingBody},
        {"ping delete",
         [&] { return DeletePingEntryAPI(&session, 4, 5); },
         {0, 0, 0, 8, 0, 1, 4, 5}},
        {"remote detection",
         [&] { return DetectRemoteRudiVuvAPI(&session, 0xA0B0C0D0, 7); },
         {0, 0, 0, 11, 0xA0, 0xB0, 0xC0, 0xD0, 7, 0, 1}},
        {"etherbert command",
         [&] { return SendEtherbertCommandAPI(&session, &inject); },
         {0, 0, 0, 9, 1, 2, 3, 0, 1}},
        {"test-case setup, flag set",
         [&] {
             auto* family = dynamic_cast<CDatacomOpcode*>(m_manager.GetOpcode(7));
             return family->SendToTargetTestcaseEthernetSetup(&session, 9, &setup);
         },
         {0, 0, 0, 11, 0, 1, 1, 0, 0, 0, 0x44}},
        {"traffic IP read: 28 zero bytes",
         [&] {
             TRAFFIC_PROTOCOL_IP_CONFIG ip{};
             return GetFromTargetTrafficProtocolIpConfigAPI(&session, 1, &ip);
         },
         std::vector<BYTE>(28, 0)},
        {"a result index",
         [&] {
             THRU_LINK_RESULT result{};
             return GetFromTargetThruLinkResultAPI(&session, 4, &result);
         },
         {4}},
    };
    for (const Case& c : cases) {
        requests.clear();
        EXPECT_EQ(c.call(), 1) << c.what;
        ASSERT_FALSE(requests.empty()) << c.what;
        EXPECT_EQ(LastBody(), c.body) << c.what;
    }
}

TEST_F(DatacomFamilyTest, ResultsAreKeptPerIndexAndObjectHeadsFollowTheVersionRule) {
    THRU_LINK_RESULT stored{};
    stored.size = 48;
    stored.version = 1;
    stored.DirectionFrameRateB = 0x77;
    model.Write(106, stored, 2);
    THRU_LINK_RESULT read{};
    EXPECT_EQ(GetFromTargetThruLinkResultAPI(&session, 2, &read), 1);
    EXPECT_EQ(read.DirectionFrameRateB, 0x77u);
    EXPECT_EQ(GetFromTargetThruLinkResultAPI(&session, 1, &read), 1);
    EXPECT_EQ(read.DirectionFrameRateB, 0u);

    struct Case {
        WORD version;
        DWORD sizeWord;
        BYTE status;
    };
    for (const Case& c : {Case{1, 84, 1}, Case{2, 84, 8}, Case{0, 40, 9}}) {
        model.faults[121] = {.sizeWord = c.sizeWord, .version = c.version};
        std::vector<BYTE> dest(84, 0xEE);
        EXPECT_EQ(GetFromTargetStatAnalyzerAPI(&session, 0,
                                               reinterpret_cast<STAT_ANALYZER*>(dest.data())),
                  c.status)
            << c.version;
        EXPECT_EQ(dest[83] == 0xEE, c.status == 9) << c.version;
    }
}

TEST_F(DatacomFamilyTest, PingConfigReadFillsSlotsAndStampsTheOthers) {
    model.pingConfig[1] = {ConfigEntry(2, 0x22), ConfigEntry(0, 0x11)};
    PING_CONFIG_ENTRY dest[4];
    std::memset(dest, 0xEE, sizeof dest);
    EXPECT_EQ(GetFromTargetPingConfigAPI(&session, dest, 4, 1), 1);
    EXPECT_EQ(dest[0].Timeout, 0x11u);
    EXPECT_EQ(dest[2].Timeout, 0x22u);
    for (int i : {1, 3}) {
        EXPECT_EQ(dest[i].version, 1) << i;
        EXPECT_EQ(dest[i].size, 24u) << i;
        EXPECT_EQ(dest[i].EntryIndex, 0xEE) << i << ": nothing else changed";
        EXPECT_EQ(dest[i].Timeout, 0xEEEEEEEEu) << i;
    }
}

TEST_F(DatacomFamilyTest, ListReadsStopOrSkipOnMalformedEntries) {
    struct Case {
        const char* what;
        std::vector<PING_STAT_ENTRY> entries;
        std::optional<BYTE> count;
        std::optional<DWORD> headSize;
        std::optional<DWORD> entrySize;
        BYTE status;
        std::vector<BYTE> filled; // slots whose word came from an entry
    };
    const Case cases[] = {
        {"two entries", {StatEntry(1, 0x11), StatEntry(0, 0x10)}, {}, {}, {}, 1, {0, 1}},
        {"head size 16, no entries", {}, {}, 16, {}, 9, {}},
        {"head size 18", {StatEntry(0, 0x10)}, {}, 18, {}, 0, {}},
        {"a slot beyond the capacity is skipped",
         {StatEntry(9, 0x19), StatEntry(1, 0x11)},
         {},
         {},
         {},
         1,
         {1}},
        {"a count beyond the entries sent", {StatEntry(0, 0x10)}, 3, {}, {}, 9, {0}},
        {"an entry size below 6", {StatEntry(0, 0x10)}, {}, {}, 5, 9, {}},
        {"an entry ending beyond the message", {StatEntry(0, 0x10)}, {}, {}, 36, 9, {}},
        {"an older entry", {StatEntry(1, 0x11)}, {}, {}, 20, 9, {}},
    };
    for (const Case& c : cases) {
        model.pingStat[0] = c.entries;
        model.listCount = c.count;
        model.listHeadSize = c.headSize;
        model.entrySizeWord = c.entrySize;
        PING_STAT_ENTRY dest[3];
        std::memset(dest, 0, sizeof dest);
        EXPECT_EQ(GetFromTargetPingStatAPI(&session, dest, 3, 0), c.status) << c.what;
        for (BYTE slot = 0; slot < 3; ++slot) {
            const bool filled = std::find(c.filled.begin(), c.filled.end(), slot) != c.filled.end();
            EXPECT_EQ(dest[slot].Lost, filled ? 0x10u + slot : 0u) << c.what << " " << slot;
        }
    }
}

TEST_F(DatacomFamilyTest, AnAnswerWithABodyOffsetBeyondTheHeadReadsAsZero) {
    model.pingStat[0] = {StatEntry(0, 0x10)};
    PING_STAT_ENTRY dest[1]{};
    std::vector<BYTE> payload = model.ListPayload(37, true, 0);
    payload[3] = 6;
    payload.insert(payload.begin() + 5, 0);
    // The answer goes back through the manager as the reply to the next request.
    struct OneShot : sim::FamilyModel {
        std::vector<BYTE> payload;
        std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
            return {{sim::ReplyHeaderTo(request.header, 1), payload}};
        }
    } oneShot;
    oneShot.payload = payload;
    target = &oneShot;
    EXPECT_EQ(GetFromTargetPingStatAPI(&session, dest, 1, 0), 0);
    EXPECT_EQ(dest[0].Lost, 0u);
}

class CollectingSink : public TraceSink {
public:
    void Write(const char* line) override {
        std::lock_guard<std::mutex> guard(lock);
        lines.emplace_back(line);
    }
    std::mutex lock;
    std::vector<std::string> lines;
};

// Struct id, status byte and trace text of every event, as the family's event list gives them.
TEST_F(DatacomFamilyTest, EveryEventReachesItsStructIdWithItsStatusByteAndTrace) {
    struct Case {
        BYTE event;
        WORD structId;
        BYTE status;
        const char* trace;
    };
    const Case cases[] = {
        {1, 40, 0, "CDatacomOpcode: Received interface config"},
        {3, 41, 0, "CDatacomOpcode: Received link perform config"},
        {5, 106, 1, nullptr},
        {7, 107, 1, nullptr},
        {9, 108, 1, nullptr},
        {11, 109, 1, nullptr},
        {13, 110, 1, nullptr},
        {17, 50, 1, nullptr},
        {18, 53, 1, nullptr},
        {19, 51, 1, nullptr},
        {21, 44, 1, nullptr},
        {22, 43, 1, "CDatacomOpcode: Received remote rudivuv info request"},
        {24, 46, 1, nullptr},
        {27, 48, 1, nullptr},
        {30, 63, 1, "CDatacomOpcode: Received Manual Error Inject request"},
        {32, 123, 1, nullptr},
        {33, 124, 1, nullptr},
        {35, 121, 1, nullptr},
        {36, 122, 1, nullptr},
        {40, 126, 0, "CDatacomOpcode: Received EthernetPingConfig"},
        {41, 127, 0, "CDatacomOpcode: Received Ping list delete"},
        {43, 128, 0, "CDatacomOpcode: Received Traffic Generator Config"},
        {49, 129, 0, "CDatacomOpcode: Received Giga Bert Generator Config Port 1"},
        {51, 130, 0, "CDatacomOpcode: Received Giga Bert Generator Config Port 2"},
        {53, 131, 0, "CDatacomOpcode: Received Giga Bert Generator Analyzer Port 1"},
        {55, 132, 0, "CDatacomOpcode: Received Giga Bert Generator Analyzer Port 2"},
        {61, 136, 0, "CDatacomOpcode: Received Traffic Protocol Ip Port 1 Config"},
        {63, 137, 0, "CDatacomOpcode: Received Traffic Protocol Ip Port 2 Config"},
        {68, 138, 0, "CDatacomOpcode: Received Ethernet Setup for testcase Port1 "},
    };
    auto sink = std::make_shared<CollectingSink>();
    const std::shared_ptr<TraceSink> previous = SetTraceSink(sink);
    for (const Case& c : cases) {
        delivered.clear();
        sink->lines.clear();
        EXPECT_EQ(PushForStatus(model.Event(c.event, c.structId)), c.status) << int(c.event);
        ASSERT_EQ(delivered.size(), 1u) << int(c.event);
        EXPECT_EQ(delivered[0].structId, c.structId) << int(c.event);
        std::vector<std::string> family;
        for (const std::string& line : sink->lines) {
            if (line.find("CDatacomOpcode:") != std::string::npos) {
                family.push_back(line);
            }
        }
        if (c.trace != nullptr) {
            ASSERT_EQ(family.size(), 1u) << int(c.event);
            EXPECT_EQ(family[0].substr(family[0].size() - std::strlen(c.trace)), c.trace);
        } else {
            EXPECT_TRUE(family.empty()) << int(c.event);
        }
    }
    SetTraceSink(previous);
    delivered.clear();
    EXPECT_EQ(PushForStatus(model.Event(2, 40)), 3);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(DatacomFamilyTest, EventsOfTheirOwnShape) {
    // 28: no record at all.
    EXPECT_EQ(PushForStatus(sim::EventHeaderOf(7), {0, 0, 0, 5, 28}), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 47u);
    EXPECT_TRUE(delivered[0].null);

    // 25: the body as received, not converted.
    delivered.clear();
    Records(records::kDatacomRecords, 2);
    EXPECT_EQ(PushForStatus(sim::EventHeaderOf(7), {0, 0, 0, 5, 25, 0x12, 0x34}), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 45u);
    EXPECT_EQ(delivered[0].record, (std::vector<BYTE>{0x12, 0x34}));

    // 40 and 41: the record right behind the 5-byte head, whatever the body offset says.
    delivered.clear();
    std::vector<BYTE> payload = model.RecordPayload(41, 127);
    payload[3] = 99;
    EXPECT_EQ(PushForStatus(sim::EventHeaderOf(7), payload), 0);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 127u);
    EXPECT_EQ(delivered[0].record[2], 0);
    EXPECT_EQ(delivered[0].record[0], 8) << "host order size word";
}

TEST_F(DatacomFamilyTest, PingListEventCallsOncePerEntryAndDropsAListBeyondTheMessage) {
    model.pingStat[0] = {StatEntry(0, 0x10), StatEntry(1, 0x11), StatEntry(2, 0x12)};
    EXPECT_EQ(PushForStatus(sim::EventHeaderOf(7), model.ListPayload(38, true, 0)), 1);
    ASSERT_EQ(delivered.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(delivered[i].structId, 125u);
        PING_STAT_ENTRY entry{};
        std::memcpy(&entry, delivered[i].record.data(), sizeof entry);
        EXPECT_EQ(entry.Lost, 0x10u + i);
    }
    delivered.clear();
    model.listCount = 4;
    EXPECT_EQ(PushForStatus(sim::EventHeaderOf(7), model.ListPayload(38, true, 0)), 0);
    EXPECT_TRUE(delivered.empty());
}

} // namespace datacom_opcode_test
