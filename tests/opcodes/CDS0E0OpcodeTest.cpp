// The DS0 and E0 twins through their flat request functions and the opcode manager, against the
// target's side of each family: one table of cases for both, n = 24 or 32 timeslots.

#include "src/opcodes/CDS0Opcode.h"
#include "src/opcodes/CE0Opcode.h"

#include "sim/ChannelFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"
#include "tests/opcodes/RecordLayout.h"

#include <cstring>

namespace ds0_e0_opcode_test {

using family_harness::Call;
using family_harness::RequestCase;
using record_layout::LayoutCase;
using record_layout::RecordLayout;

const LayoutCase kLayouts[] = {
    {&records::DescOf<DS0_GENERATOR_CONFIG>(), "u32 u32 24b b 24b b b u16"},
    {&records::DescOf<DS0_ANALYSER_CONFIG>(), "u32 u32 3b 24b u16"},
    {&records::DescOf<DS0_TX_SIGNALING>(), "u32 24b 24b u16"},
    {&records::DescOf<DS0_RX_DATA>(), "u32 24b u16"},
    {&records::DescOf<E0_GENERATOR_CONFIG>(), "u32 u32 32b b 32b b b u16"},
    {&records::DescOf<E0_ANALYSER_CONFIG>(), "u32 u32 3b 32b u16"},
    {&records::DescOf<E0_TX_SIGNALING>(), "u32 32b 32b u16"},
    {&records::DescOf<E0_RX_DATA>(), "u32 32b u16"},
};
INSTANTIATE_TEST_SUITE_P(Ds0E0, RecordLayout, testing::ValuesIn(kLayouts), record_layout::CaseName);

TEST(Ds0E0Records, EveryDeclaredRecordHasAWrittenLayout) {
    for (const records::RecordDesc* desc : records::kDs0Records) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
    for (const records::RecordDesc* desc : records::kE0Records) {
        bool found = false;
        for (const LayoutCase& c : kLayouts) {
            found = found || c.desc == desc;
        }
        EXPECT_TRUE(found) << desc->name;
    }
}

// What differs between the twins, quoted from their tables.
struct Twin {
    const char* name;
    DWORD opcode;
    WORD (*registration)(void*, OpcodeEventCallback);
    const sim::RecordFamilySpec& (*spec)();
    std::span<const CMeasurementOpcode::CommandEntry> (*commands)();
    std::span<const RequestCase> requests;
    WORD generator, analyser, txSignaling, rxSignaling, rxData;
    DWORD signalingSize;
};

const RequestCase kDs0Requests[] = {
    {"GetFromTargetDS0GeneratorConfig", Call<&GetFromTargetDS0GeneratorConfigAPI>, 0, 5},
    {"SendToTargetDS0GeneratorConfig", Call<&SendToTargetDS0GeneratorConfigAPI>, 1, 66},
    {"RestoreDefaultDS0GeneratorConfig", Call<&RestoreDefaultDS0GeneratorConfigAPI>, 2, 5},
    {"GetFromTargetDS0AnalyzerConfig", Call<&GetFromTargetDS0AnalyzerConfigAPI>, 3, 5},
    {"SendToTargetDS0AnalyzerConfig", Call<&SendToTargetDS0AnalyzerConfigAPI>, 4, 42},
    {"GetFromTargetDS0TxSignaling", Call<&GetFromTargetDS0TxSignalingAPI>, 7, 5},
    {"SendToTargetDS0TxSignaling", Call<&SendToTargetDS0TxSignalingAPI>, 8, 59},
    {"GetFromTargetDS0RxSignaling", Call<&GetFromTargetDS0RxSignalingAPI>, 9, 5},
    {"GetFromTargetDS0RxData", Call<&GetFromTargetDS0RxDataAPI>, 11, 5},
};
const RequestCase kE0Requests[] = {
    {"GetFromTargetE0GeneratorConfig", Call<&GetFromTargetE0GeneratorConfigAPI>, 0, 5},
    {"SendToTargetE0GeneratorConfig", Call<&SendToTargetE0GeneratorConfigAPI>, 1, 82},
    {"RestoreDefaultE0GeneratorConfig", Call<&RestoreDefaultE0GeneratorConfigAPI>, 2, 5},
    {"GetFromTargetE0AnalyzerConfig", Call<&GetFromTargetE0AnalyzerConfigAPI>, 3, 5},
    {"SendToTargetE0AnalyzerConfig", Call<&SendToTargetE0AnalyzerConfigAPI>, 4, 50},
    {"GetFromTargetE0TxSignaling", Call<&GetFromTargetE0TxSignalingAPI>, 7, 5},
    {"SendToTargetE0TxSignaling", Call<&SendToTargetE0TxSignalingAPI>, 8, 75},
    {"GetFromTargetE0RxSignaling", Call<&GetFromTargetE0RxSignalingAPI>, 9, 5},
    {"GetFromTargetE0RxData", Call<&GetFromTargetE0RxDataAPI>, 11, 5},
};

const Twin kTwins[] = {
    {"DS0", 25, RegisterDS0OpcodeAPI, sim::Ds0Spec, CDS0Opcode::Commands, kDs0Requests, 12, 13, 15,
     14, 16, 54},
    {"E0", 42, RegisterE0OpcodeAPI, sim::E0Spec, CE0Opcode::Commands, kE0Requests, 82, 83, 85, 84,
     86, 70},
};

class Ds0E0FamilyTest : public family_harness::FamilyHarness,
                        public testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        model = std::make_unique<sim::RecordFamilyModel>(GetParam().spec());
        target = model.get();
        Records(GetParam().spec().records);
        ASSERT_EQ(GetParam().registration(this, &FamilyHarness::OnEvent), 1);
    }
    std::unique_ptr<sim::RecordFamilyModel> model;
};

TEST_P(Ds0E0FamilyTest, EveryRequestSendsItsCommandAndPayloadLength) {
    ExpectRequests(GetParam().requests, GetParam().commands());
    EXPECT_EQ(GetParam().requests.size(), GetParam().commands().size());
    for (const opwire::Message& m : requests) {
        EXPECT_EQ(m.header.opc_n, GetParam().opcode);
    }
}

TEST_P(Ds0E0FamilyTest, EveryEventReachesItsStructIdWithItsStatusByte) {
    const Twin& t = GetParam();
    struct Case {
        BYTE event;
        WORD structId;
        BYTE statusTaken;
        BYTE statusRefused;
    };
    const Case cases[] = {
        {1, t.generator, 0, 0},    {4, t.analyser, 0, 0}, {8, t.txSignaling, 0, 0},
        {10, t.rxSignaling, 1, 0}, {12, t.rxData, 1, 0},
    };
    for (const Case& c : cases) {
        for (int answer : {1, 0}) {
            callbackAnswer = answer;
            delivered.clear();
            EXPECT_EQ(PushForStatus(model->Event(c.event, c.structId)),
                      answer ? c.statusTaken : c.statusRefused)
                << int(c.event);
            ASSERT_EQ(delivered.size(), 1u) << int(c.event);
            EXPECT_EQ(delivered[0].structId, c.structId) << int(c.event);
        }
    }
    delivered.clear();
    EXPECT_EQ(PushForStatus(model->Event(9, t.rxSignaling)), 3);
    EXPECT_TRUE(delivered.empty());
}

// The selector only picks the command; both answers are copied at the signalling size.
TEST_P(Ds0E0FamilyTest, SignalingSelectorPicksTheCommand) {
    const Twin& t = GetParam();
    model->Record(t.txSignaling)[4] = 0x71;
    model->Record(t.rxSignaling)[4] = 0x72;
    struct Case {
        BYTE selector;
        BYTE command;
        BYTE firstByte;
    };
    for (const Case& c : {Case{1, 7, 0x71}, Case{0, 9, 0x72}, Case{2, 9, 0x72}}) {
        std::vector<BYTE> dest(80, 0xEE);
        requests.clear();
        BYTE status = 0;
        if (t.opcode == 25) {
            auto* family = dynamic_cast<CDS0Opcode*>(m_manager.GetOpcode(25));
            status = family->GetFromTargetSignaling(
                &session, reinterpret_cast<DS0_TX_SIGNALING*>(dest.data()), c.selector, 1);
        } else {
            auto* family = dynamic_cast<CE0Opcode*>(m_manager.GetOpcode(42));
            status = family->GetFromTargetSignaling(
                &session, reinterpret_cast<E0_TX_SIGNALING*>(dest.data()), c.selector, 1);
        }
        EXPECT_EQ(status, 1);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].payload[4], c.command) << int(c.selector);
        EXPECT_EQ(dest[4], c.firstByte);
        EXPECT_NE(dest[t.signalingSize - 1], 0xEE);
        EXPECT_EQ(dest[t.signalingSize], 0xEE);
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, Ds0E0FamilyTest, testing::ValuesIn(kTwins),
                         [](const testing::TestParamInfo<Twin>& info) { return info.param.name; });

class Ds0RxDataTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &ds0;
        ASSERT_EQ(RegisterDS0OpcodeAPI(this, &FamilyHarness::OnEvent), 1);
        ASSERT_EQ(RegisterE0OpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }
    sim::RecordFamilyModel ds0{sim::Ds0Spec()};
};

// DS0 has an older 28-byte received-data record, E0 none: a 36-byte E0 answer is judged by its
// version word.
TEST_F(Ds0RxDataTest, OlderSizeOnlyForDs0) {
    ds0.faults[16] = {.sizeWord = 28, .length = 28};
    std::vector<BYTE> dest(30, 0xEE);
    EXPECT_EQ(GetFromTargetDS0RxDataAPI(&session, reinterpret_cast<DS0_RX_DATA*>(dest.data()), 1),
              9);
    EXPECT_EQ(dest[27], 0);
    EXPECT_EQ(dest[28], 0xEE);
    EXPECT_EQ(dest[29], 0xEE);

    sim::RecordFamilyModel e0{sim::E0Spec()};
    target = &e0;
    for (WORD version : {WORD{1}, WORD{0}, WORD{2}}) {
        e0.faults[86] = {.sizeWord = 36, .length = 38, .version = version};
        E0_RX_DATA read{};
        const BYTE expected = version == 1 ? 1 : version == 0 ? 9 : 8;
        EXPECT_EQ(GetFromTargetE0RxDataAPI(&session, &read, 1), expected) << version;
    }
}

} // namespace ds0_e0_opcode_test
