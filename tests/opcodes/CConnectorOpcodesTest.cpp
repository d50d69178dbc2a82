// The connector families (optical SONET and SDH, BITS, connector activity) through their flat
// request functions and the opcode manager, against the target's side of each family.

#include "src/opcodes/CBitsOpcode.h"
#include "src/opcodes/CConnectorOpcode.h"
#include "src/opcodes/COCConnectorOpcode.h"
#include "src/opcodes/CSTMConnectorOpcode.h"

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>
#include <map>
#include <memory>

namespace connector_opcodes_test {

using family_harness::Call;
using family_harness::RequestCase;

class ConnectorFamiliesTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &router;
        Records(records::kConnectorRecords);
        router.models[66] = std::make_unique<sim::RecordFamilyModel>(sim::OcConnectorSpec());
        router.models[37] = std::make_unique<sim::RecordFamilyModel>(sim::StmConnectorSpec());
        router.models[15] = std::make_unique<sim::RecordFamilyModel>(sim::BitsSpec());
        router.models[18] = std::make_unique<sim::RecordFamilyModel>(sim::ConnectorActivitySpec());
        for (auto registration : {RegisterOCConnectorOpcodeAPI, RegisterSTMConnectorOpcodeAPI,
                                  RegisterBitsOpcodeAPI, RegisterConnectorOpcodeAPI}) {
            ASSERT_EQ(registration(this, &FamilyHarness::OnEvent), 1);
        }
    }
    struct ConnectorRouter : sim::FamilyModel {
        std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
            return models.at(request.header.opc_n)->Handle(request);
        }
        std::map<DWORD, std::unique_ptr<sim::RecordFamilyModel>> models;
    };
    sim::RecordFamilyModel& Model(DWORD opcode) { return *router.models.at(opcode); }
    ConnectorRouter router;
};

TEST_F(ConnectorFamiliesTest, NamesAndRights) {
    struct Quoted {
        DWORD opcode;
        const char* name;
        int right;
    };
    for (const Quoted& q :
         {Quoted{66, "OCConnectorOpcode", 58}, Quoted{37, "STMConnectorOpcode", 28},
          Quoted{15, "BitsOpcode", 4}, Quoted{18, "ConnectorOpcode", 2}}) {
        EXPECT_STREQ(m_manager.GetOpcodeName(q.opcode), q.name);
        const auto* family = dynamic_cast<CMeasurementOpcode*>(m_manager.GetOpcode(q.opcode));
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->Right(), q.right) << q.name;
    }
}

TEST_F(ConnectorFamiliesTest, EveryRequestSendsItsCommandPayloadLengthAndParameter) {
    struct Case {
        RequestCase request;
        DWORD opcode;
        DWORD parameter;
    };
    const Case cases[] = {
        {{"GetFromTargetOC3ConnectorConfig", Call<&GetFromTargetOC3ConnectorConfigAPI>, 0, 9},
         66,
         28},
        {{"SendToTargetOC12ConnectorConfig", Call<&SendToTargetOC12ConnectorConfigAPI>, 1, 29},
         66,
         29},
        {{"RestoreDefaultOC48ConnectorConfig", Call<&RestoreDefaultOC48ConnectorConfigAPI>, 2, 9},
         66,
         30},
        {{"GetFromTargetOC192ConnectorConfig", Call<&GetFromTargetOC192ConnectorConfigAPI>, 0, 9},
         66,
         31},
        {{"SendToTargetSTM1ConnectorConfig", Call<&SendToTargetSTM1ConnectorConfigAPI>, 1, 29},
         37,
         89},
        {{"GetFromTargetSTM4ConnectorConfig", Call<&GetFromTargetSTM4ConnectorConfigAPI>, 0, 9},
         37,
         90},
        {{"RestoreDefaultSTM16ConnectorConfig", Call<&RestoreDefaultSTM16ConnectorConfigAPI>, 2, 9},
         37,
         91},
        {{"SendToTargetSTM64ConnectorConfig", Call<&SendToTargetSTM64ConnectorConfigAPI>, 1, 29},
         37,
         118},
        {{"GetFromTargetBitsConnectorConfig", Call<&GetFromTargetBitsConnectorConfigAPI>, 0, 5},
         15,
         0},
        {{"RestoreDefaultBitsConnectorConfig", Call<&RestoreDefaultBitsConnectorConfigAPI>, 1, 5},
         15,
         0},
        {{"SendToTargetBitsConnectorConfig", Call<&SendToTargetBitsConnectorConfigAPI>, 2, 30},
         15,
         0},
        {{"GetFromTargetConnectorActivity", Call<&GetFromTargetConnectorActivityAPI>, 0, 5}, 18, 0},
    };
    for (const Case& c : cases) {
        std::span<const CMeasurementOpcode::CommandEntry> table =
            c.opcode == 66   ? COCConnectorOpcode::Commands()
            : c.opcode == 37 ? CSTMConnectorOpcode::Commands()
            : c.opcode == 15 ? CBitsOpcode::Commands()
                             : CConnectorOpcode::Commands();
        ExpectRequests(std::span<const RequestCase>(&c.request, 1), table);
        EXPECT_EQ(requests.back().header.opc_n, c.opcode) << c.request.name;
        if (c.opcode == 66 || c.opcode == 37) {
            EXPECT_EQ(sim::Be32At(requests.back().payload, 5), c.parameter) << c.request.name;
        }
    }
}

// The optical families clear the status byte and name the record by the head's parameter; BITS
// and the connector activity leave the status byte as the target sent it.
TEST_F(ConnectorFamiliesTest, EveryEventReachesItsStructIdWithItsStatusByte) {
    struct Case {
        const char* what;
        DWORD opcode;
        BYTE event;
        WORD recordId;
        DWORD parameter;
        BYTE statusSent;
        int structId; // -1: reaches nothing
        BYTE statusLeft;
    };
    const Case cases[] = {
        {"OC-48 connector", 66, 1, 28, 30, 7, 30, 0},
        {"OC connector under an STM id", 66, 1, 28, 89, 7, -1, 0},
        {"STM-64 connector", 37, 1, 89, 118, 7, 118, 0},
        {"BITS", 15, 2, 52, 0, 7, 52, 7},
        {"BITS command 1", 15, 1, 52, 0, 7, -1, 3},
        {"connector activity", 18, 1, 39, 0, 5, 39, 5},
    };
    for (const Case& c : cases) {
        delivered.clear();
        Model(c.opcode).faults[c.recordId] = {.parameter = c.parameter};
        sim::ModelOut message = Model(c.opcode).Event(c.event, c.recordId);
        message.header.status = c.statusSent;
        EXPECT_EQ(PushForStatus(message), c.statusLeft) << c.what;
        if (c.structId < 0) {
            EXPECT_TRUE(delivered.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(delivered.size(), 1u) << c.what;
        EXPECT_EQ(delivered[0].structId, DWORD(c.structId)) << c.what;
    }
}

TEST_F(ConnectorFamiliesTest, OlderAnswers) {
    // BITS: size word 0 is the older 14-byte record; the copy then reads 14.
    Model(15).Record(52)[8] = 6;
    Model(15).faults[52] = {.sizeWord = 0, .length = 14};
    BITS_CONNECTOR_CONFIG bits;
    std::memset(&bits, 0xEE, sizeof bits);
    EXPECT_EQ(GetFromTargetBitsConnectorConfigAPI(&session, &bits, 1), 9);
    EXPECT_EQ(bits.size, 14u);
    EXPECT_EQ(bits.clockDropReference, 6);
    EXPECT_EQ(bits.version, 0xEEEE);

    // Connector activity: an 18-byte record is the older one.
    Model(18).faults[39] = {.sizeWord = 18, .length = 18};
    std::vector<BYTE> activity(32, 0xEE);
    EXPECT_EQ(GetFromTargetConnectorActivityAPI(
                  &session, reinterpret_cast<CONNECTOR_ACTIVITY*>(activity.data()), 1),
              9);
    EXPECT_EQ(activity[17], 0);
    EXPECT_EQ(activity[18], 0xEE);
}

TEST_F(ConnectorFamiliesTest, OpticalSetKeepsOneRecordPerRateAndStampsItsVersion) {
    STM_CONNECTOR_CONFIG stm{};
    stm.laser1550 = 1;
    stm.changeCode = 8;
    EXPECT_EQ(SendToTargetSTM16ConnectorConfigAPI(&session, &stm), 1);
    const std::vector<BYTE> body = LastBody(9);
    EXPECT_EQ(body[8], 0);
    EXPECT_EQ(body[9], 2) << "STM connectors are at version 2";
    OC_CONNECTOR_CONFIG oc{};
    EXPECT_EQ(SendToTargetOC3ConnectorConfigAPI(&session, &oc), 1);
    EXPECT_EQ(LastBody(9)[9], 1) << "OC connectors are at version 1";
    EXPECT_EQ(Model(37).Read<STM_CONNECTOR_CONFIG>(91).laser1550, 1);
    EXPECT_EQ(Model(37).Read<STM_CONNECTOR_CONFIG>(90).laser1550, 0);
}

} // namespace connector_opcodes_test
