// The event logger family through its flat request functions and the opcode manager, against
// the target's side of the family with a log of entries.

#include "src/opcodes/CLoggerOpcode.h"

#include "sim/LoggerModel.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"
#include "tests/opcodes/RecordLayout.h"

#include <cstring>

namespace logger_opcode_test {

using family_harness::Call;
using family_harness::RequestCase;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

const LayoutCase kLayouts[] = {
    {&records::DescOf<LOGGER_STATUS>(), "u32 4u32 u16"},
    {&records::DescOf<LOGGER_ENTRY>(), "u16 2b 4u32 u64 u32 4b u32"},
    {&records::DescOf<LOGGER_CONFIG>(), "u32 3u32 b u16"},
};
INSTANTIATE_TEST_SUITE_P(Logger, RecordLayout, testing::ValuesIn(kLayouts),
                         record_layout::CaseName);

TEST(LoggerRecords, EveryDeclaredRecordHasAWrittenLayout) {
    for (const records::RecordDesc* desc : records::kLoggerRecords) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
}

TEST(LoggerRecords, StatusVersionIsConvertedOnlyBeyondTwentyBytes) {
    const records::RecordDesc& desc = records::DescOf<LOGGER_STATUS>();
    for (DWORD size : {20u, 21u, 22u}) {
        std::vector<BYTE> wire = {0, 0, 0, static_cast<BYTE>(size)};
        wire.resize(22, 0);
        wire[20] = 0x12;
        wire[21] = 0x34;
        records::SwapRecord(desc, wire.data(), wire.size(), records::Direction::ToHost);
        DWORD host = 0;
        std::memcpy(&host, wire.data(), 4);
        EXPECT_EQ(host, size);
        EXPECT_EQ(wire[20], size > 20 ? 0x34 : 0x12) << size;
        records::SwapRecord(desc, wire.data(), wire.size(), records::Direction::ToWire);
        EXPECT_EQ(wire[3], size);
        EXPECT_EQ(wire[20], 0x12) << size;
    }
}

LOGGER_ENTRY Entry(DWORD n) {
    LOGGER_ENTRY entry{};
    entry.field0 = static_cast<WORD>(n);
    entry.eventType = static_cast<BYTE>(n % 11);
    entry.value = 0.5 * n;
    entry.field36 = 0xA0000000u + n;
    return entry;
}

class LoggerFamilyTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kLoggerRecords, 40 * 8);
        ASSERT_EQ(RegisterLoggerOpcodeAPI(this, &FamilyHarness::OnEvent), 1);
        for (DWORD n = 0; n < 30; ++n) {
            model.log[1].push_back(Entry(n));
        }
    }
    sim::LoggerModel model;
};

TEST_F(LoggerFamilyTest, EveryRequestSendsItsCommandAndPayloadLength) {
    const RequestCase cases[] = {
        {"GetFromTargetLoggerEntries", Call<&GetFromTargetLoggerEntriesAPI>, 0, 27},
        {"SendToTargetLoggerConfig", Call<&SendToTargetLoggerConfigAPI>, 2, 24},
        {"GetFromTargetLoggerConfig", Call<&GetFromTargetLoggerConfigAPI>, 3, 24},
        {"TargetLoggerCmd6", Call<&TargetLoggerCmd6API>, 6, 27},
    };
    ExpectRequests(cases, CLoggerOpcode::Commands());
    EXPECT_EQ(CLoggerOpcode::Commands()[0].extraTimeout, 3000u);
}

TEST_F(LoggerFamilyTest, EntryRequestWithoutWaitingLeavesTheDestinationAndComesAsEvent5) {
    LOGGER_ENTRY entries[25];
    std::memset(entries, 0xEE, sizeof entries);
    EXPECT_EQ(GetFromTargetLoggerEntriesAPI(&session, 1, 3, 7, entries, 25, 0), 1);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(entries)[0], 0xEE);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 218u);
    LOGGER_ENTRY first{};
    std::memcpy(&first, delivered[0].record.data() + 22, sizeof first);
    EXPECT_EQ(first.field36, 0xA0000003u);
    const std::vector<BYTE> body = LastBody();
    ASSERT_EQ(body.size(), 22u);
    EXPECT_EQ(sim::Be32At(body, 0), 22u);
    EXPECT_EQ(sim::Be32At(body, 4), 1u);
    EXPECT_EQ(sim::Be32At(body, 8), 3u);
    EXPECT_EQ(sim::Be32At(body, 12), 7u);
    EXPECT_EQ(sim::Be32At(body, 16), 0u);
    EXPECT_EQ(body[20], 0);
    EXPECT_EQ(body[21], 5);
}

TEST_F(LoggerFamilyTest, EntryReadsAreBoundedByRangeAnswerAndCapacity) {
    struct Case {
        const char* what;
        DWORD first, last, capacity;
        std::optional<std::size_t> carried;
        BYTE status;
        DWORD copied;
    };
    const Case cases[] = {
        {"a range", 3, 7, 25, {}, 1, 5},
        {"last below first: nothing sent", 7, 3, 25, {}, 0, 0},
        {"to the end, bounded by the capacity", 10, 0xFFFFFFFF, 8, {}, 1, 8},
        {"to the end, bounded by what the answer carries", 25, 0xFFFFFFFF, 25, {}, 1, 5},
        {"a range beyond the capacity", 0, 29, 25, {}, 1, 25},
        {"an answer carrying fewer entries than asked", 0, 9, 25, 4, 1, 4},
        {"a huge range without wrap-around", 1, 0xFFFFFFFE, 3, {}, 1, 3},
    };
    for (const Case& c : cases) {
        model.entriesCarried = c.carried;
        LOGGER_ENTRY dest[26];
        std::memset(dest, 0xEE, sizeof dest);
        requests.clear();
        EXPECT_EQ(GetFromTargetLoggerEntriesAPI(&session, 1, c.first, c.last, dest, c.capacity, 1),
                  c.status)
            << c.what;
        EXPECT_EQ(requests.size(), c.status == 0 ? 0u : 1u) << c.what;
        for (DWORD i = 0; i < c.copied; ++i) {
            EXPECT_EQ(dest[i].field36, 0xA0000000u + c.first + i) << c.what << " entry " << i;
            EXPECT_EQ(dest[i].value, 0.5 * (c.first + i)) << c.what;
        }
        EXPECT_EQ(reinterpret_cast<const BYTE*>(&dest[c.copied])[0], 0xEE) << c.what;
    }
}

TEST_F(LoggerFamilyTest, MalformedStatusInAnEntryAnswerCopiesNothing) {
    for (DWORD sizeWord : {19u, 0u, 0x10000u}) {
        model.statusSizeWord = sizeWord;
        LOGGER_ENTRY dest[4];
        std::memset(dest, 0xEE, sizeof dest);
        EXPECT_EQ(GetFromTargetLoggerEntriesAPI(&session, 1, 0, 3, dest, 4, 1), 2) << sizeWord;
        EXPECT_EQ(reinterpret_cast<const BYTE*>(dest)[0], 0xEE) << sizeWord;
    }
}

TEST_F(LoggerFamilyTest, StatusReadStoresOnlyTheCount) {
    LOGGER_STATUS status{};
    status.first = 77;
    EXPECT_EQ(TargetLoggerCmd6API(&session, 1, &status, 1), 1);
    EXPECT_EQ(status.count, 30u);
    EXPECT_EQ(status.first, 77u);
    EXPECT_EQ(status.size, 0u);
    // Without waiting: 1, destination untouched, the status then arrives as event 1.
    LOGGER_STATUS untouched{};
    EXPECT_EQ(TargetLoggerCmd6API(&session, 1, &untouched, 0), 1);
    EXPECT_EQ(untouched.count, 0u);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 217u);
}

TEST_F(LoggerFamilyTest, ConfigurationCarriesTheIndexArgumentAndZeroAtSixteen) {
    LOGGER_CONFIG source{};
    source.size = 1;
    source.loggerIndex = 9;
    source.config8 = 0x01020304;
    source.config12 = 0x05060708;
    source.byte16 = 0x77;
    EXPECT_EQ(SendToTargetLoggerConfigAPI(&session, 1, &source), 1);
    const std::vector<BYTE> body = LastBody();
    ASSERT_EQ(body.size(), 19u);
    EXPECT_EQ(sim::Be32At(body, 0), 19u);
    EXPECT_EQ(sim::Be32At(body, 4), 1u);
    EXPECT_EQ(sim::Be32At(body, 8), 0x01020304u);
    EXPECT_EQ(sim::Be32At(body, 12), 0x05060708u);
    EXPECT_EQ(body[16], 0);
    EXPECT_EQ(body[18], 2);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 56u);

    // A read without waiting still names the logger; the answer comes as event 4.
    EXPECT_EQ(GetFromTargetLoggerConfigAPI(&session, 0, nullptr, 0), 1);
    EXPECT_EQ(sim::Be32At(LastBody(), 4), 0u);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[1].structId, 55u);

    LOGGER_CONFIG read{};
    EXPECT_EQ(GetFromTargetLoggerConfigAPI(&session, 1, &read, 1), 1);
    EXPECT_EQ(read.config12, 0x05060708u);
    EXPECT_EQ(read.loggerIndex, 1u);
}

TEST_F(LoggerFamilyTest, EventsKeepTheStatusByteAsReceived) {
    struct Case {
        const char* what;
        std::vector<BYTE> payload;
        BYTE statusBefore;
        BYTE statusAfter;
        std::optional<DWORD> structId;
    };
    const Case cases[] = {
        {"status", model.StatusPayload(1, 0, 0, 0, false), 7, 7, 217},
        {"entries", model.StatusPayload(5, 1, 2, 4, true), 9, 9, 218},
        {"unknown", model.StatusPayload(6, 0, 0, 0, false), 7, 3, {}},
    };
    for (const Case& c : cases) {
        delivered.clear();
        OpcodeHeader header = sim::EventHeaderOf(21);
        header.status = c.statusBefore;
        EXPECT_EQ(PushForStatus(header, c.payload), c.statusAfter) << c.what;
        ASSERT_EQ(delivered.size(), c.structId ? 1u : 0u) << c.what;
        if (c.structId) {
            EXPECT_EQ(delivered[0].structId, *c.structId) << c.what;
        }
    }
}

TEST_F(LoggerFamilyTest, PushedEntriesArriveConvertedBehindTheirStatus) {
    EXPECT_EQ(Push(sim::EventHeaderOf(21), model.StatusPayload(5, 1, 2, 4, true)), 1);
    ASSERT_EQ(delivered.size(), 1u);
    LOGGER_STATUS status{};
    std::memcpy(&status, delivered[0].record.data(), sizeof status);
    EXPECT_EQ(status.first, 2u);
    EXPECT_EQ(status.last, 4u);
    for (DWORD i = 0; i < 3; ++i) {
        LOGGER_ENTRY entry{};
        std::memcpy(&entry, delivered[0].record.data() + 22 + 40 * i, sizeof entry);
        EXPECT_EQ(entry.field36, 0xA0000002u + i);
        EXPECT_EQ(entry.value, 0.5 * (2 + i));
    }

    // A range that reaches beyond the message, or a status size outside it: dropped.
    model.entriesCarried = 2;
    EXPECT_EQ(Push(sim::EventHeaderOf(21), model.StatusPayload(5, 1, 2, 4, true)), 1);
    model.entriesCarried.reset();
    model.statusSizeWord = 4000;
    EXPECT_EQ(Push(sim::EventHeaderOf(21), model.StatusPayload(5, 1, 2, 4, true)), 1);
    model.statusSizeWord = 12;
    EXPECT_EQ(Push(sim::EventHeaderOf(21), model.StatusPayload(5, 1, 2, 4, true)), 1);
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(LoggerFamilyTest, PushedConfigurationGoesToItsLoggerStructId) {
    for (DWORD index : {0u, 1u, 5u}) {
        LOGGER_CONFIG config{};
        config.size = 19;
        config.version = 2;
        config.loggerIndex = index;
        model.Write(55, config);
        delivered.clear();
        EXPECT_EQ(Push(model.Event(4, 55)), 1);
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0].structId, index == 0 ? 55u : 56u) << index;
    }
}

} // namespace logger_opcode_test
