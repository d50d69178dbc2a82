// The test case family through its flat request functions and the opcode manager, against the
// target's side of the family.

#include "src/opcodes/CTestcaseOpcode.h"

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>

namespace testcase_opcode_test {

using family_harness::Bytes;
using family_harness::Call;
using family_harness::RequestCase;

class TestcaseFamilyTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kTestCaseRecords);
        ASSERT_EQ(RegisterTestcaseOpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }
    // A wire-order test case record of `size` bytes whose size word says `sizeWord`.
    static std::vector<BYTE> WireCase(std::size_t size, DWORD sizeWord, BYTE fill) {
        std::vector<BYTE> wire(size, fill);
        for (int i = 0; i < 4; ++i) {
            wire[i] = static_cast<BYTE>(sizeWord >> (24 - 8 * i));
        }
        return wire;
    }
    sim::TestcaseModel model;
};

TEST_F(TestcaseFamilyTest, RequestsAndTheirTable) {
    const RequestCase cases[] = {
        {"SendToTargetTestCaseConfig", Call<&SendToTargetTestCaseConfigAPI>, 0, 103},
        {"GetFromTargetTestCaseConfig", Call<&GetFromTargetTestCaseConfigAPI>, 1, 5},
    };
    ExpectRequests(cases, CTestcaseOpcode::Commands());
    EXPECT_STREQ(m_manager.GetOpcodeName(13), "TestcaseOpcode");
    EXPECT_EQ(CTestcaseOpcode::Commands()[0].extraTimeout, 20000u);
    EXPECT_EQ(CTestcaseOpcode::Commands()[1].extraTimeout, 0u);
}

// The target answers a set with the test case in force, which reaches the callback once, before
// the set returns; the caller's record is not written.
TEST_F(TestcaseFamilyTest, SuccessfulSetDeliversTheTargetsRecordOnceBeforeReturning) {
    TEST_CASE_CONFIG inForce{};
    inForce.size = 98;
    inForce.version = 2;
    inForce.test1Type = 77;
    std::memcpy(inForce.test2Name, "Line B", 7);
    std::vector<BYTE> wire = Bytes(inForce);
    records::SwapRecord(records::DescOf<TEST_CASE_CONFIG>(), wire.data(), wire.size(),
                        records::Direction::ToWire);
    model.caseInForce = wire;

    TEST_CASE_CONFIG mine{};
    mine.test1Type = 5;
    const std::vector<BYTE> before = Bytes(mine);
    EXPECT_EQ(SendToTargetTestCaseConfigAPI(&session, &mine), 1);
    EXPECT_EQ(Bytes(mine), before);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 38u);
    TEST_CASE_CONFIG got{};
    std::memcpy(&got, delivered[0].record.data(), sizeof got);
    EXPECT_EQ(got.test1Type, 77u);
    EXPECT_STREQ(got.test2Name, "Line B");
    const std::vector<BYTE> sent = LastBody();
    EXPECT_EQ(sim::Be32At(sent, 0), 98u);
    EXPECT_EQ(sim::Be32At(sent, 4), 5u);

    // A 38-byte answer reaches the callback as 98 bytes, 38 to 97 zero, even when more arrived.
    delivered.clear();
    model.caseInForce = WireCase(60, 38, 0x5A);
    EXPECT_EQ(SendToTargetTestCaseConfigAPI(&session, &mine), 1);
    ASSERT_EQ(delivered.size(), 1u);
    for (std::size_t i = 4; i < 98; ++i) {
        ASSERT_EQ(delivered[0].record[i], i < 38 ? 0x5A : 0) << i;
    }
}

TEST_F(TestcaseFamilyTest, RefusedSetReturnsTheTargetsStatusAndDeliversNothing) {
    model.replyStatus = 15;
    TEST_CASE_CONFIG mine{};
    EXPECT_EQ(SendToTargetTestCaseConfigAPI(&session, &mine), 15);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(TestcaseFamilyTest, UnsolicitedRecordsAndCommands) {
    struct Case {
        const char* what;
        BYTE command;
        std::vector<BYTE> record;
        bool reaches;
        BYTE status;
        std::size_t filledTo; // bytes 4 to this hold the fill, the rest up to 98 zero
    };
    const Case cases[] = {
        {"a 38-byte test case", 0, WireCase(38, 38, 0x33), true, 0, 38},
        {"38 by its size word, more bytes behind", 0, WireCase(98, 38, 0x33), true, 0, 38},
        {"a full test case", 0, WireCase(98, 98, 0x33), true, 0, 98},
        {"size word beyond the bytes received", 0, WireCase(50, 98, 0x33), false, 0, 0},
        {"command 1", 1, WireCase(98, 98, 0x33), false, 3, 0},
    };
    for (const Case& c : cases) {
        delivered.clear();
        std::vector<BYTE> payload = {0, 0, 0, 5, c.command};
        payload.insert(payload.end(), c.record.begin(), c.record.end());
        EXPECT_EQ(PushForStatus(sim::EventHeaderOf(13), payload), c.status) << c.what;
        ASSERT_EQ(delivered.size(), c.reaches ? 1u : 0u) << c.what;
        if (!c.reaches) {
            continue;
        }
        EXPECT_EQ(delivered[0].structId, 38u);
        for (std::size_t i = 4; i < 98; ++i) {
            ASSERT_EQ(delivered[0].record[i], i < c.filledTo ? 0x33 : 0) << c.what << " " << i;
        }
    }
}

TEST_F(TestcaseFamilyTest, GetAnsweredWithTheOlderRecordFillsExactly38Bytes) {
    model.Record(38)[20] = 0x44;
    model.faults[38] = {.sizeWord = 38, .length = 38};
    std::vector<BYTE> dest(98, 0xEE);
    EXPECT_EQ(GetFromTargetTestCaseConfigAPI(&session,
                                             reinterpret_cast<TEST_CASE_CONFIG*>(dest.data()), 1),
              9);
    EXPECT_EQ(dest[20], 0x44);
    EXPECT_EQ(dest[37], 0);
    for (std::size_t i = 38; i < 98; ++i) {
        ASSERT_EQ(dest[i], 0xEE) << i;
    }
}

} // namespace testcase_opcode_test
