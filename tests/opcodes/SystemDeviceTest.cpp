// The communication logger (with the host's packet trace), and the families this program never
// registers: SMBus batches, target statistics and debug messages.

#include "tests/opcodes/SystemFamilyFixture.h"

#include "sim/HousekeepingModels.h"
#include "src/link/ProtocolId.h"
#include "src/opcodes/SystemRequestApi_Firmware.h"

#include <cstring>

// Nested in the fixture's namespace, so that its helpers are found before any other file's.
namespace system_family_fixture::system_device_test {

class SystemDevices : public SystemFamilyTest {
protected:
    // Requests of `opcode` answered by the simulator's model of the family.
    template <typename Model> void AnswerByModel(Model& model) {
        responder = [&model](const opwire::Message& request) {
            std::optional<Answer> answer;
            for (sim::ModelOut& out : model.Handle({request.header, request.payload})) {
                if (out.header.Ack == 1) {
                    answer = Answer{out.header.status, out.payload};
                }
            }
            return answer;
        };
    }
};

// ---- Communication logger ----

TEST_F(SystemDevices, CommLoggerSwitchesBothTracesEvenWhenRefused) {
    ASSERT_EQ(RegisterCommLoggerOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
    EXPECT_EQ(StartCommLoggerAPI(&session, 1000), 0) << "no connection open";
    EXPECT_EQ(StopCommLoggerAPI(&session), 0);
    EXPECT_TRUE(requests.empty());

    ProtocolId layer;
    m_manager.SetProtocolIdLayer(&layer);
    AnswerWith(3, {});
    EXPECT_EQ(StartCommLoggerAPI(&session, 1000), 3);
    EXPECT_TRUE(layer.IsTraceOn()) << "the host's trace starts whatever the target says";
    std::vector<BYTE> expected = {0, 0, 0, 5, 1, 0, 0, 0, 19, 0, 1, 1, 0, 0, 0x03, 0xE8};
    expected.resize(24, 0);
    EXPECT_EQ(requests.back().payload, expected);
    EXPECT_EQ(StopCommLoggerAPI(&session), 3);
    EXPECT_FALSE(layer.IsTraceOn());
    EXPECT_EQ(requests.back().payload[11], 0);
    m_manager.SetProtocolIdLayer(nullptr);

    // The configuration is copied whatever its version.
    COMM_LOGGER_CONFIG config = Stamped<COMM_LOGGER_CONFIG>();
    config.version = 3;
    config.entryCount = 77;
    AnswerWith(1, Payload({0}, Wire(config)));
    COMM_LOGGER_CONFIG read{};
    EXPECT_EQ(GetFromTargetCommLoggerConfigAPI(&session, &read), 1);
    EXPECT_EQ(Bytes(read), Bytes(config));
    std::vector<BYTE> request = {0, 0, 0, 5, 0, 0, 0, 0, 19, 0, 1};
    request.resize(24, 0);
    EXPECT_EQ(requests.back().payload, request);

    // Unsolicited messages of the logger are released at once.
    Deliver(61, Payload({0}, Wire(config)));
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(BuffersAllReturned());
}

std::vector<BYTE> LogEntry(DWORD headSize, DWORD field, std::vector<BYTE> data,
                           std::optional<DWORD> statedLength = {}) {
    std::vector<BYTE> entry;
    Be32(entry, headSize);
    Be16(entry, 1);
    Be32(entry, field);
    Be32(entry, 0);
    Be32(entry, 0);
    Be32(entry, statedLength.value_or(static_cast<DWORD>(data.size())));
    entry.insert(entry.end(), data.begin(), data.end());
    return entry;
}

TEST_F(SystemDevices, CommLoggerEntriesStayWithinMessageAndBuffer) {
    ASSERT_EQ(RegisterCommLoggerOpcodeAPI(this, &SystemFamilyTest::OnEvent), 1);
    const std::vector<BYTE> a = LogEntry(22, 1, {0xA1, 0xA2});
    const std::vector<BYTE> b = LogEntry(22, 2, {0xB1});
    std::vector<BYTE> both = a;
    both.insert(both.end(), b.begin(), b.end());
    struct Case {
        const char* what;
        std::vector<BYTE> entries;
        DWORD asked;
        DWORD bufferSize;
        BYTE status;
        std::size_t written;
    };
    const Case cases[] = {
        {"two entries", both, 2, 100, 1, 47},
        {"fewer entries than asked", both, 3, 100, 9, 47},
        {"buffer too small for the second", both, 2, 30, 9, 24},
        {"head below 22 bytes", LogEntry(21, 1, {}), 1, 100, 9, 0},
        {"data length beyond the message", LogEntry(22, 1, {1}, 0xFFFFFFF0), 1, 100, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnswerWith(1, Payload({2}, c.entries));
        std::vector<BYTE> buffer(c.bufferSize + 8, 0xEE);
        EXPECT_EQ(
            GetFromTargetCommLoggerEntriesAPI(&session, 5, c.asked, buffer.data(), c.bufferSize),
            c.status);
        for (std::size_t i = c.written; i < buffer.size(); ++i) {
            ASSERT_EQ(buffer[i], 0xEE) << "byte " << i;
        }
        if (c.written >= 24) {
            COMM_LOGGER_ENTRY head{};
            std::memcpy(&head, buffer.data(), sizeof head);
            EXPECT_EQ(head.field6, 1u);
            EXPECT_EQ(head.dataLength, 2u);
            EXPECT_EQ(buffer[22], 0xA1);
        }
        const std::vector<BYTE>& sent = requests.back().payload;
        ASSERT_EQ(sent.size(), 29u);
        EXPECT_EQ(sent[4], 2);
        EXPECT_EQ(sent[5 + 9], 5) << "first entry";
        EXPECT_EQ(sent[5 + 13], c.asked);
    }
}

TEST(PacketTracePassword, MaskedInTheRingOfConnectAndDisconnectFrames) {
    ProtocolId layer;
    ASSERT_TRUE(layer.EnableTrace(true, 4));
    // A connect: 32 fixed bytes, then the user "op" and the password "pw".
    std::vector<BYTE> connect(4 + 38, 0);
    BYTE* command = connect.data() + 4;
    command[0] = 0;
    command[3] = 0;
    command[4] = 3;
    command[5] = 0;
    command[6] = 32;
    command[7] = 0;
    command[8] = 3;
    command[9] = 0;
    command[10] = 35;
    std::memcpy(command + 32, "op\0pw\0", 6);
    ProtocolId::Send(&layer, command, 38, 1);
    // A disconnect: 12 fixed bytes, user then password.
    std::vector<BYTE> disconnect(4 + 18, 0);
    command = disconnect.data() + 4;
    command[0] = 2;
    command[4] = 3;
    command[6] = 12;
    command[8] = 3;
    command[10] = 15;
    std::memcpy(command + 12, "op\0pw\0", 6);
    ProtocolId::Send(&layer, command, 18, 1);
    const std::vector<ProtocolId::TraceEntry> entries = layer.Recorded();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::memcmp(entries[0].copy + 4 + 32, "op\0***", 6), 0);
    EXPECT_EQ(std::memcmp(entries[1].copy + 4 + 12, "op\0***", 6), 0);
}

// ---- Families this program never registers ----

TEST_F(SystemDevices, UnregisteredFamiliesAnswerFour) {
    TARGET_STATS_ALL all{};
    DWORD level = 0;
    SMBUS_BATCH batch;
    BYTE byte = 0;
    EXPECT_EQ(GetAllTargetStatsAPI(&session, &all), 4);
    EXPECT_EQ(ResetTargetStatsRecord3API(&session), 4);
    EXPECT_EQ(GetTargetDebugLevelAPI(&session, &level), 4);
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 1, 2, &byte, 1), 4);
    EXPECT_EQ(AddDebugMsgListenerAPI(nullptr, nullptr), 4);
    EXPECT_FALSE(batch.Started());
    // The firmware families, whatever is registered under their numbers.
    for (DWORD opcode : {2u, 20u, 23u}) {
        ASSERT_EQ(m_manager.registerOpcode(static_cast<WORD>(opcode), new CBaseOpcode(opcode),
                                           "ForeignOpcode"),
                  1);
    }
    BYTE found = 0;
    DWORD word = 0;
    EXPECT_EQ(EraseFlashAPI(&session), 4);
    EXPECT_EQ(CheckFlashSectorAPI(&session, 0, nullptr), 4);
    EXPECT_EQ(FirmwareDownloadAPI(&session, nullptr, "", 0, nullptr, nullptr, nullptr), 4);
    EXPECT_EQ(EraseApplicationAPI(&session, 0, 1, 0), 4);
    EXPECT_EQ(GetFromTargetAppInfoTableAPI(&session, 1, nullptr, &found), 4);
    EXPECT_EQ(TargetFlashInfoCmd1API(&session, 0, &word, &word), 4);
    EXPECT_EQ(GetFromTargetFlashInfoAPI(&session), 4);
    EXPECT_TRUE(requests.empty());
}

TEST_F(SystemDevices, SmBusBatches) {
    ASSERT_EQ(RegisterSMBusOpcodeAPI(), 1);
    EXPECT_EQ(RegisterSMBusOpcodeAPI(), 0);
    sim::SmBusModel model;
    model.registers[{0x50, 1}] = {0x11};
    model.registers[{0x50, 2}] = {0x22};
    model.registers[{0x50, 3}] = {0x33};
    model.registers[{0x51, 9}] = {0x01, 0x02, 0x03, 0x04};
    AnswerByModel(model);

    SMBUS_BATCH batch;
    EXPECT_EQ(SMBusSendBatchAPI(&session, &batch), 0);
    EXPECT_TRUE(requests.empty());

    BYTE read[3] = {};
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 0x50, 1, &read[0], 0), 1);
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 0x50, 2, &read[1], 0), 1);
    EXPECT_EQ(batch.Length(), 34u);
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 0x50, 3, &read[2], 1), 1);
    ASSERT_EQ(requests.size(), 1u);
    const std::vector<BYTE>& sent = requests[0].payload;
    ASSERT_EQ(sent.size(), 45u);
    EXPECT_EQ(std::vector<BYTE>(sent.begin(), sent.begin() + 12),
              (std::vector<BYTE>{0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0, 45}));
    EXPECT_EQ(sent[12 + 5], 0);
    EXPECT_EQ(sent[34 + 5], 1) << "the closing transaction";
    EXPECT_EQ(read[0], 0x11);
    EXPECT_EQ(read[1], 0x22);
    EXPECT_EQ(read[2], 0x33);
    EXPECT_FALSE(batch.Started());

    // A write carries its byte at 10; a word goes low byte first.
    EXPECT_EQ(SMBusWriteByteAPI(&session, &batch, 0x52, 7, 0x99, 0), 1);
    EXPECT_EQ(SMBusWriteWordAPI(&session, &batch, 0x52, 8, 0x1234, 1), 1);
    const std::vector<BYTE>& writes = requests.back().payload;
    EXPECT_EQ(writes[12 + 10], 0x99);
    EXPECT_EQ(writes[23 + 10], 0x34);
    EXPECT_EQ(writes[23 + 11], 0x12);
    EXPECT_EQ(writes[11], 12) << "no read: the answer size is the head's";

    // A block read gives each destination at most the length queued with it.
    BYTE block[2] = {0xEE, 0xEE};
    BYTE guard = 0xEE;
    EXPECT_EQ(SMBusBlockReadAPI(&session, &batch, 0x51, 9, block, 2, 1), 1);
    EXPECT_EQ(block[0], 0x01);
    EXPECT_EQ(block[1], 0x02);
    EXPECT_EQ(guard, 0xEE);
    EXPECT_EQ(SMBusBlockWriteAPI(&session, &batch, 0x51, 9, block, 256, 1), 0) << "above 255";
    EXPECT_FALSE(batch.Started());

    // After a batch answered 3, the next adder starts a new one.
    AnswerWith(3, {});
    EXPECT_EQ(SMBusReceiveByteAPI(&session, &batch, 0x50, &read[0], 1), 3);
    EXPECT_FALSE(batch.Started());
    EXPECT_EQ(SMBusCommandType0API(&session, &batch, 0x50, 1, 0), 1);
    EXPECT_TRUE(batch.Started());
    EXPECT_EQ(batch.Length(), 22u);
    EXPECT_EQ(batch.Count(), 1u);

    // A transaction of the answer beyond the message: 9.
    std::vector<BYTE> answer = {0, 0, 0, 12, 0, 0, 0, 2, 0, 0, 0, 23};
    std::vector<BYTE> transaction = {0, 0, 0, 10, 3, 0, 0, 0x50, 1, 1, 0x42};
    answer.insert(answer.end(), transaction.begin(), transaction.end());
    answer.insert(answer.end(), {0, 0, 0, 10, 3, 1, 0, 0x50});
    AnswerWith(1, answer);
    BYTE second[2] = {0xEE, 0xEE};
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 0x50, 1, &second[0], 0), 1);
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 0x50, 1, &second[1], 1), 9);
    EXPECT_EQ(second[0], 0x42);
    EXPECT_EQ(second[1], 0xEE) << "its transaction lies beyond the message";

    // A transaction whose data offset does not move the walk on ends it, whatever the count.
    AnswerWith(1, {0, 0, 0, 12, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 23, 0, 0, 0, 0, 3, 0, 0, 1, 2, 0});
    EXPECT_EQ(SMBusReadByteAPI(&session, &batch, 0x50, 1, &second[0], 1), 9);
    EXPECT_TRUE(BuffersAllReturned());
}

TEST_F(SystemDevices, SmBusBatchFullIsSentBeforeTheNextTransaction) {
    ASSERT_EQ(RegisterSMBusOpcodeAPI(), 1);
    sim::SmBusModel model;
    AnswerByModel(model);
    SMBUS_BATCH batch;
    std::vector<BYTE> data(255, 0x5A);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SMBusBlockWriteAPI(&session, &batch, 1, 1, data.data(), 255, 0), 1);
    }
    EXPECT_EQ(requests.size(), 1u) << "12 + 4 x 265 = 1072 does not fit: the first 3 went";
    EXPECT_EQ(batch.Count(), 1u);
    ASSERT_EQ(model.batchLengths.size(), 1u);
    EXPECT_EQ(model.batchLengths[0], 12u + 3 * 265);
}

TEST_F(SystemDevices, TargetStatistics) {
    ASSERT_EQ(RegisterTargetStatsOpcodeAPI(), 1);
    sim::TargetStatsModel model;
    AnswerByModel(model);
    TARGET_STATS_ALL all{};
    EXPECT_EQ(GetAllTargetStatsAPI(&session, &all), 1);
    const std::vector<std::pair<BYTE, BYTE>> order = {{0, 0}, {0, 4}, {0, 1}, {0, 2}, {0, 3}};
    EXPECT_EQ(model.commands, order);
    for (const opwire::Message& m : requests) {
        EXPECT_EQ(m.payload.size(), 11u);
    }
    EXPECT_EQ(all.stats0.size, 90u);
    EXPECT_EQ(all.stats0.version, 2);
    EXPECT_EQ(all.stats4.values61[2], 0x05050505u);

    // A failed read leaves the record untouched; the whole read stops at it.
    model.faults.replyStatus = 6;
    TARGET_STATS_1 one = Filled<TARGET_STATS_1>(0xEE);
    EXPECT_EQ(GetTargetStats1API(&session, &one, 3), 6);
    EXPECT_EQ(Bytes(one), Bytes(Filled<TARGET_STATS_1>(0xEE)));
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 11, 0, 1, 3, 0, 0, 0, 0}));
    model.commands.clear();
    EXPECT_EQ(GetAllTargetStatsAPI(&session, &all), 6);
    EXPECT_EQ(model.commands.size(), 1u);
    model.faults.replyStatus = 1;
    TARGET_STATS_4 four{};
    EXPECT_EQ(GetTargetStats4API(&session, &four, 0x01020304), 1);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 11, 0, 4, 0, 1, 2, 3, 4}));
    EXPECT_EQ(ResetTargetStatsRecord3API(&session), 1);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 11, 2, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ResetTargetStatsAPI(&session), 1);
    EXPECT_EQ(requests.back().payload[4], 1);
}

struct Heard {
    std::vector<std::vector<BYTE>> payloads;
};

void Listen(void* context, const BYTE* payload, DWORD length) {
    static_cast<Heard*>(context)->payloads.emplace_back(payload, payload + length);
}

TEST_F(SystemDevices, DebugMessages) {
    ASSERT_EQ(RegisterDebugMsgOpcodeAPI(), 1);
    sim::DebugMsgModel model;
    AnswerByModel(model);
    EXPECT_EQ(SetTargetDebugLevelAPI(&session, 5), 1);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 5}));
    DWORD level = 0;
    EXPECT_EQ(GetTargetDebugLevelAPI(&session, &level), 1);
    EXPECT_EQ(level, 5u);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 8, 0, 0, 0, 1}));

    Heard first;
    Heard second;
    EXPECT_EQ(AddDebugMsgListenerAPI(&Listen, &first), 0);
    EXPECT_EQ(AddDebugMsgListenerAPI(&Listen, &second), 1);
    EXPECT_EQ(AddDebugMsgListenerAPI(&Listen, &second), -1);
    Deliver(3, {0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 1, 0, 'x'});
    ASSERT_EQ(first.payloads.size(), 1u);
    ASSERT_EQ(first.payloads[0].size(), 13u);
    DWORD value = 0;
    std::memcpy(&value, first.payloads[0].data() + 8, 4);
    EXPECT_EQ(value, 256u) << "the body in host order";
    EXPECT_EQ(first.payloads[0][12], 'x');
    EXPECT_EQ(second.payloads.size(), 1u);
    EXPECT_EQ(RemoveDebugMsgListenerAPI(1), 1);
    Deliver(3, {0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 1});
    Deliver(3, {0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 1});
    EXPECT_EQ(first.payloads.size(), 2u) << "commands 0 and 2 only";
    EXPECT_EQ(second.payloads.size(), 1u);
    EXPECT_TRUE(BuffersAllReturned());
}

} // namespace system_family_fixture::system_device_test
