// The international PDH families (E1, E3, E4, E1/E2/E3 multiplex) through their flat request
// functions and the opcode manager, against the target's side of each family.

#include "src/opcodes/CE123Opcode.h"
#include "src/opcodes/CE1Opcode.h"
#include "src/opcodes/CE3Opcode.h"
#include "src/opcodes/CE4Opcode.h"

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>
#include <map>
#include <memory>

namespace intl_pdh_opcodes_test {

using family_harness::Call;
using family_harness::RequestCase;

class IntlPdhFamiliesTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &router;
        Records(records::kIntlPdhRecords);
        router.models[32] = std::make_unique<sim::RecordFamilyModel>(sim::E1Spec());
        router.models[33] = std::make_unique<sim::RecordFamilyModel>(sim::E3Spec());
        router.models[63] = std::make_unique<sim::RecordFamilyModel>(sim::E4Spec());
        router.models[34] = std::make_unique<sim::RecordFamilyModel>(sim::E123Spec());
        for (auto registration : {RegisterE1OpcodeAPI, RegisterE3OpcodeAPI, RegisterE4OpcodeAPI,
                                  RegisterE123OpcodeAPI}) {
            ASSERT_EQ(registration(this, &FamilyHarness::OnEvent), 1);
        }
    }
    struct PdhRouter : sim::FamilyModel {
        std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
            return models.at(request.header.opc_n)->Handle(request);
        }
        std::map<DWORD, std::unique_ptr<sim::RecordFamilyModel>> models;
    };
    sim::RecordFamilyModel& Model(DWORD opcode) { return *router.models.at(opcode); }
    static std::span<const CMeasurementOpcode::CommandEntry> TableOf(DWORD opcode) {
        return opcode == 32   ? CE1Opcode::Commands()
               : opcode == 33 ? CE3Opcode::Commands()
               : opcode == 63 ? CE4Opcode::Commands()
                              : CE123Opcode::Commands();
    }
    PdhRouter router;
};

TEST_F(IntlPdhFamiliesTest, NamesRightsAndHeads) {
    struct Quoted {
        DWORD opcode;
        const char* name;
        int right;
        DWORD head;
    };
    for (const Quoted& q : {Quoted{32, "E1Opcode", 19, 5}, Quoted{33, "E3Opcode", 20, 5},
                            Quoted{63, "E4Opcode", 55, 9}, Quoted{34, "E123Opcode", 21, 5}}) {
        EXPECT_STREQ(m_manager.GetOpcodeName(q.opcode), q.name);
        const auto* family = dynamic_cast<CMeasurementOpcode*>(m_manager.GetOpcode(q.opcode));
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->Right(), q.right) << q.name;
        EXPECT_EQ(family->HeadSize(), q.head) << q.name;
    }
}

TEST_F(IntlPdhFamiliesTest, EveryRequestSendsItsCommandPayloadLengthAndParameter) {
    struct Case {
        RequestCase request;
        DWORD opcode;
        DWORD parameter; // E4 only; 0: not written
    };
    const Case cases[] = {
        {{"GetFromTargetE1ConnectorConfig", Call<&GetFromTargetE1ConnectorConfigAPI>, 0, 5}, 32, 0},
        {{"SendToTargetE1ConnectorConfig", Call<&SendToTargetE1ConnectorConfigAPI>, 1, 21}, 32, 0},
        {{"RestoreDefaultE1ConnectorConfig", Call<&RestoreDefaultE1ConnectorConfigAPI>, 2, 5},
         32,
         0},
        {{"GetFromTargetE1GeneratorConfig", Call<&GetFromTargetE1GeneratorConfigAPI>, 3, 5}, 32, 0},
        {{"SendToTargetE1GeneratorConfig", Call<&SendToTargetE1GeneratorConfigAPI>, 4, 100}, 32, 0},
        {{"RestoreDefaultE1GeneratorConfig", Call<&RestoreDefaultE1GeneratorConfigAPI>, 5, 5},
         32,
         0},
        {{"GetFromTargetE1AnalyserConfig", Call<&GetFromTargetE1AnalyserConfigAPI>, 6, 5}, 32, 0},
        {{"ResetE1Results", Call<&ResetE1ResultsAPI>, 8, 5}, 32, 0},
        {{"ResetE1History", Call<&ResetE1HistoryAPI>, 9, 5}, 32, 0},
        {{"GetFromTargetE1SignalAnalyserConfig", Call<&GetFromTargetE1SignalAnalyserConfigAPI>, 10,
          5},
         32,
         0},
        {{"SendToTargetE1SignalAnalyserConfig", Call<&SendToTargetE1SignalAnalyserConfigAPI>, 11,
          44},
         32,
         0},
        {{"RestoreDefaultE1SpareBits", Call<&RestoreDefaultE1SpareBitsAPI>, 12, 5}, 32, 0},
        {{"ResetE1SignalAnalyserResults", Call<&ResetE1SignalAnalyserResultsAPI>, 13, 5}, 32, 0},
        {{"SendToTargetE3ConnectorConfig", Call<&SendToTargetE3ConnectorConfigAPI>, 1, 20}, 33, 0},
        {{"SendToTargetE3GeneratorConfig", Call<&SendToTargetE3GeneratorConfigAPI>, 4, 92}, 33, 0},
        {{"SendToTargetE3SignalAnalyserConfig", Call<&SendToTargetE3SignalAnalyserConfigAPI>, 11,
          44},
         33,
         0},
        {{"GetFromTargetE3AnalyserConfig", Call<&GetFromTargetE3AnalyserConfigAPI>, 6, 5}, 33, 0},
        {{"RestoreDefaultE3SpareBits", Call<&RestoreDefaultE3SpareBitsAPI>, 12, 5}, 33, 0},
        {{"ResetE3SignalAnalyserResults", Call<&ResetE3SignalAnalyserResultsAPI>, 13, 5}, 33, 0},
        {{"SendToTargetE4ConnectorConfig", Call<&SendToTargetE4ConnectorConfigAPI>, 1, 48}, 63, 0},
        {{"GetFromTargetE4ConnectorConfig", Call<&GetFromTargetE4ConnectorConfigAPI>, 0, 9}, 63, 0},
        {{"RestoreDefaultE4ConnectorConfig", Call<&RestoreDefaultE4ConnectorConfigAPI>, 2, 9},
         63,
         0},
        {{"GetFromTargetE4GeneratorConfig", Call<&GetFromTargetE4GeneratorConfigAPI>, 3, 9},
         63,
         184},
        {{"SendToTargetE4GeneratorConfig", Call<&SendToTargetE4GeneratorConfigAPI>, 4, 124},
         63,
         184},
        {{"RestoreDefaultE4GeneratorConfig", Call<&RestoreDefaultE4GeneratorConfigAPI>, 5, 9},
         63,
         184},
        {{"GetFromTargetE4AnalyserConfig", Call<&GetFromTargetE4AnalyserConfigAPI>, 6, 9}, 63, 185},
        {{"ResetE4Results", Call<&ResetE4ResultsAPI>, 8, 9}, 63, 185},
        {{"ResetE4History", Call<&ResetE4HistoryAPI>, 9, 9}, 63, 0},
        {{"GetFromTargetE4SignalAnalyserConfig", Call<&GetFromTargetE4SignalAnalyserConfigAPI>, 10,
          9},
         63,
         0},
        {{"SendToTargetE4SignalAnalyserConfig", Call<&SendToTargetE4SignalAnalyserConfigAPI>, 11,
          56},
         63,
         0},
        {{"RestoreDefaultE4SpareBits", Call<&RestoreDefaultE4SpareBitsAPI>, 12, 9}, 63, 0},
        {{"ResetE4SignalAnalyserResults", Call<&ResetE4SignalAnalyserResultsAPI>, 13, 9}, 63, 0},
        {{"GetFromTargetE34MuxConfig", Call<&GetFromTargetE34MuxConfigAPI>, 14, 9}, 63, 0},
        {{"SendToTargetE34MuxConfig", Call<&SendToTargetE34MuxConfigAPI>, 15, 38}, 63, 0},
        {{"RestoreDefaultE34MuxConfig", Call<&RestoreDefaultE34MuxConfigAPI>, 16, 9}, 63, 0},
        {{"GetFromTargetE123MuxConfig", Call<&GetFromTargetE123MuxConfigAPI>, 0, 5}, 34, 0},
        {{"SendToTargetE123MuxConfig", Call<&SendToTargetE123MuxConfigAPI>, 1, 25}, 34, 0},
        {{"RestoreDefaultE123MuxConfig", Call<&RestoreDefaultE123MuxConfigAPI>, 2, 5}, 34, 0},
        {{"GetFromTargetE123GeneratorConfig", Call<&GetFromTargetE123GeneratorConfigAPI>, 3, 5},
         34,
         0},
        {{"SendToTargetE123GeneratorConfig", Call<&SendToTargetE123GeneratorConfigAPI>, 4, 46},
         34,
         0},
        {{"RestoreDefaultE123GeneratorConfig", Call<&RestoreDefaultE123GeneratorConfigAPI>, 5, 5},
         34,
         0},
        {{"GetFromTargetE123AnalyserConfig", Call<&GetFromTargetE123AnalyserConfigAPI>, 6, 5},
         34,
         0},
        {{"ResetE123Results", Call<&ResetE123ResultsAPI>, 8, 5}, 34, 0},
        {{"ResetE123History", Call<&ResetE123HistoryAPI>, 9, 5}, 34, 0},
        {{"RestoreDefaultE123SpareBits", Call<&RestoreDefaultE123SpareBitsAPI>, 10, 5}, 34, 0},
    };
    for (const Case& c : cases) {
        ExpectRequests(std::span<const RequestCase>(&c.request, 1), TableOf(c.opcode));
        EXPECT_EQ(requests.back().header.opc_n, c.opcode) << c.request.name;
        if (c.opcode == 63) {
            EXPECT_EQ(sim::Be32At(requests.back().payload, 5), c.parameter) << c.request.name;
        }
    }
}

TEST_F(IntlPdhFamiliesTest, EveryEventReachesItsStructIdWithItsStatusByte) {
    struct Case {
        DWORD opcode;
        BYTE event;
        WORD structId;
        BYTE statusTaken;
    };
    const Case cases[] = {
        {32, 1, 74, 0},   {32, 4, 72, 0},  {32, 7, 73, 1},  {32, 11, 75, 0},
        {33, 1, 70, 0},   {33, 4, 68, 0},  {33, 7, 69, 1},  {33, 11, 71, 0},
        {63, 1, 186, 0},  {63, 4, 184, 0}, {63, 7, 185, 1}, {63, 11, 187, 0},
        {63, 15, 190, 0}, {34, 1, 78, 0},  {34, 4, 76, 0},  {34, 7, 77, 1},
    };
    for (const Case& c : cases) {
        for (int answer : {1, 0}) {
            callbackAnswer = answer;
            delivered.clear();
            EXPECT_EQ(PushForStatus(Model(c.opcode).Event(c.event, c.structId)),
                      answer ? c.statusTaken : 0)
                << c.opcode << "/" << int(c.event);
            ASSERT_EQ(delivered.size(), 1u) << c.opcode << "/" << int(c.event);
            EXPECT_EQ(delivered[0].structId, c.structId);
        }
    }
    // The E4 family names its records by its table, whatever the head's parameter holds.
    delivered.clear();
    Model(63).faults[187] = {.parameter = 77};
    EXPECT_EQ(Push(Model(63).Event(11, 187)), 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 187u);
    // Event 11 is no event of the multiplex family.
    delivered.clear();
    EXPECT_EQ(PushForStatus(Model(34).Event(11, 77)), 3);
    EXPECT_TRUE(delivered.empty());
}

TEST_F(IntlPdhFamiliesTest, E34MuxRecordKeepsItsWordAtFourBothWays) {
    E34_MUX_CONFIG mux{};
    mux.changeWord = 0x00000004;
    mux.loopMask = 15;
    EXPECT_EQ(SendToTargetE34MuxConfigAPI(&session, &mux), 1);
    EXPECT_EQ(sim::Be32At(LastBody(9), 4), 4u);
    E34_MUX_CONFIG read{};
    EXPECT_EQ(GetFromTargetE34MuxConfigAPI(&session, &read, 1), 1);
    EXPECT_EQ(read.changeWord, 4u);
    EXPECT_EQ(read.loopMask, 15u);
}

TEST_F(IntlPdhFamiliesTest, AnalyserVersionRule) {
    struct Case {
        DWORD opcode;
        WORD structId;
        WORD olderVersion;
        std::size_t size;
    };
    for (const Case& c : {Case{32, 73, 7, 337}, Case{33, 69, 7, 254}, Case{63, 185, 5, 281},
                          Case{34, 77, 6, 207}}) {
        Model(c.opcode).faults[c.structId] = {.sizeWord = 100, .version = c.olderVersion};
        std::vector<BYTE> dest(c.size, 0xEE);
        BYTE status = 0;
        switch (c.opcode) {
        case 32:
            status = GetFromTargetE1AnalyserConfigAPI(
                &session, reinterpret_cast<E1_ANALYSER_CONFIG*>(dest.data()), 1);
            break;
        case 33:
            status = GetFromTargetE3AnalyserConfigAPI(
                &session, reinterpret_cast<E3_ANALYSER_CONFIG*>(dest.data()), 1);
            break;
        case 63:
            status = GetFromTargetE4AnalyserConfigAPI(
                &session, reinterpret_cast<E4_ANALYSER_CONFIG*>(dest.data()), 1);
            break;
        default:
            status = GetFromTargetE123AnalyserConfigAPI(
                &session, reinterpret_cast<E123_ANALYSER_CONFIG*>(dest.data()), 1);
        }
        EXPECT_EQ(status, 9) << c.opcode;
        EXPECT_EQ(dest[99], 0) << c.opcode;
        EXPECT_EQ(dest[100], 0xEE) << c.opcode;
    }
}

} // namespace intl_pdh_opcodes_test
