// The multiplex families (the six configuration-only ones and M13) through their flat request
// functions and the opcode manager, against the target's side of each family.

#include "src/opcodes/CMuxOpcodes.h"
#include "src/opcodes/CM13MuxOpcode.h"

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>
#include <map>
#include <memory>

namespace mux_opcodes_test {

using family_harness::Call;
using family_harness::RequestCase;

// Every multiplex family registered, each answered by its own model.
class MuxFamiliesTest : public family_harness::FamilyHarness {
protected:
    // The harness has one target pointer, so the router stands there and passes each request to
    // the model of its opcode. The ASSERT in the last loop ends SetUp at the first failed
    // registration, and googletest then skips the test body.
    void SetUp() override {
        target = &router;
        Records(records::kMuxRecords);
        for (const CConfigMuxOpcode::Row& row : CConfigMuxOpcode::Rows()) {
            router.models[row.opcode] =
                std::make_unique<sim::RecordFamilyModel>(sim::ConfigMuxSpec(row.opcode));
        }
        // M13 is not one of the rows of CConfigMuxOpcode, so the loop above does not reach it and
        // its model is added by hand.
        router.models[10] = std::make_unique<sim::RecordFamilyModel>(sim::M13MuxSpec());
        const auto registrations = {RegisterSTS3MuxOpcodeAPI,  RegisterSTS12MuxOpcodeAPI,
                                    RegisterSTS48MuxOpcodeAPI, RegisterSTS192MuxOpcodeAPI,
                                    RegisterSDHMuxOpcodeAPI,   RegisterPDHMuxOpcodeAPI,
                                    RegisterM13MuxOpcodeAPI};
        // The list works with auto because the seven registration functions share one signature.
        // Each must answer 1, or the tests would look up opcodes that the manager does not have.
        for (auto registration : registrations) {
            ASSERT_EQ(registration(this, &FamilyHarness::OnEvent), 1);
        }
    }
    // Dispatches on the opcode number in the request header and owns the models. A request for an
    // opcode without an entry makes at() throw, so a family registered in SetUp needs its model
    // there as well.
    struct Router : sim::FamilyModel {
        std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
            return models.at(request.header.opc_n)->Handle(request);
        }
        std::map<DWORD, std::unique_ptr<sim::RecordFamilyModel>> models;
    };
    // Gives the tests the target's side of one family. They change its records and faults through
    // this reference, and the changes last until the end of the test, because googletest builds a
    // new fixture for each one.
    sim::RecordFamilyModel& Model(DWORD opcode) { return *router.models.at(opcode); }
    Router router;
};

TEST_F(MuxFamiliesTest, RowsGiveEachFamilyItsNumberNameRightAndHead) {
    struct Quoted {
        DWORD opcode;
        const char* name;
        int right;
        DWORD head;
        DWORD setPayload;
    };
    // setPayload counts the head too: STS3MuxOpcode sends 20 bytes, 5 of head and 15 of record,
    // and SDHMuxOpcode sends 176, 9 of head and 167 of record.
    const Quoted quoted[] = {
        {9, "STS3MuxOpcode", 17, 5, 20},   {30, "STS12MuxOpcode", 16, 5, 24},
        {38, "STS48MuxOpcode", 29, 5, 33}, {43, "STS192MuxOpcode", 30, 5, 171},
        {36, "SDHMuxOpcode", 26, 9, 176},  {35, "PDHMuxOpcode", 27, 9, 34},
    };
    // A family added to Rows() without a line in the list above fails here instead of going
    // unchecked.
    ASSERT_EQ(CConfigMuxOpcode::Rows().size(), std::size(quoted));
    for (const Quoted& q : quoted) {
        EXPECT_STREQ(m_manager.GetOpcodeName(q.opcode), q.name);
        // The cast gives null both when nothing is registered under the number and when the opcode
        // is of another class, so it is asserted before the pointer is used.
        const auto* family = dynamic_cast<CConfigMuxOpcode*>(m_manager.GetOpcode(q.opcode));
        ASSERT_NE(family, nullptr) << q.name;
        EXPECT_EQ(family->Right(), q.right) << q.name;
        EXPECT_EQ(family->HeadSize(), q.head) << q.name;
        // Entry 1 of the table is the set, the one command of these families that carries a
        // record. The get and the restore send the head alone.
        EXPECT_EQ(family->CommandTable()[1].payloadLength, q.setPayload) << q.name;
    }
    EXPECT_STREQ(m_manager.GetOpcodeName(10), "M13MuxOpcode");
}

TEST_F(MuxFamiliesTest, EveryRequestSendsItsCommandPayloadLengthAndParameter) {
    struct Case {
        RequestCase request;
        DWORD opcode;
        DWORD parameter; // 9-byte head only
    };
    // Each line gives the name, the call, the command and the payload length, then the opcode and
    // the head parameter. SDH and PDH use one opcode for many records, so the parameter tells them
    // apart: 95 is STM-1 AU-3 and 94 is STM-1 AU-4. For the four STS families the 0 is a filler
    // that is not compared.
    const Case cases[] = {
        {{"GetFromTargetSTS3MuxConfig", Call<&GetFromTargetSTS3MuxConfigAPI>, 0, 5}, 9, 0},
        {{"SendToTargetSTS3MuxConfig", Call<&SendToTargetSTS3MuxConfigAPI>, 1, 20}, 9, 0},
        {{"RestoreDefaultSTS3MuxConfig", Call<&RestoreDefaultSTS3MuxConfigAPI>, 2, 5}, 9, 0},
        {{"GetFromTargetSTS12MuxConfig", Call<&GetFromTargetSTS12MuxConfigAPI>, 0, 5}, 30, 0},
        {{"SendToTargetSTS12MuxConfig", Call<&SendToTargetSTS12MuxConfigAPI>, 1, 24}, 30, 0},
        {{"RestoreDefaultSTS12MuxConfig", Call<&RestoreDefaultSTS12MuxConfigAPI>, 2, 5}, 30, 0},
        {{"GetFromTargetSTS48MuxConfig", Call<&GetFromTargetSTS48MuxConfigAPI>, 0, 5}, 38, 0},
        {{"SendToTargetSTS48MuxConfig", Call<&SendToTargetSTS48MuxConfigAPI>, 1, 33}, 38, 0},
        {{"RestoreDefaultSTS48MuxConfig", Call<&RestoreDefaultSTS48MuxConfigAPI>, 2, 5}, 38, 0},
        {{"GetFromTargetSTS192MuxConfig", Call<&GetFromTargetSTS192MuxConfigAPI>, 0, 5}, 43, 0},
        {{"SendToTargetSTS192MuxConfig", Call<&SendToTargetSTS192MuxConfigAPI>, 1, 171}, 43, 0},
        {{"RestoreDefaultSTS192MuxConfig", Call<&RestoreDefaultSTS192MuxConfigAPI>, 2, 5}, 43, 0},
        {{"GetFromTargetSTM1AU3MuxConfig", Call<&GetFromTargetSTM1AU3MuxConfigAPI>, 0, 9}, 36, 95},
        {{"SendToTargetSTM1AU4MuxConfig", Call<&SendToTargetSTM1AU4MuxConfigAPI>, 1, 176}, 36, 94},
        {{"GetFromTargetSTM4AU4MuxConfig", Call<&GetFromTargetSTM4AU4MuxConfigAPI>, 0, 9}, 36, 96},
        {{"RestoreDefaultSTM4AU3MuxConfig", Call<&RestoreDefaultSTM4AU3MuxConfigAPI>, 2, 9},
         36,
         97},
        {{"SendToTargetSTM16AU4MuxConfig", Call<&SendToTargetSTM16AU4MuxConfigAPI>, 1, 176},
         36,
         98},
        {{"GetFromTargetSTM16AU3MuxConfig", Call<&GetFromTargetSTM16AU3MuxConfigAPI>, 0, 9},
         36,
         99},
        {{"RestoreDefaultSTM64AU4MuxConfig", Call<&RestoreDefaultSTM64AU4MuxConfigAPI>, 2, 9},
         36,
         119},
        {{"SendToTargetSTM64AU3MuxConfig", Call<&SendToTargetSTM64AU3MuxConfigAPI>, 1, 176},
         36,
         120},
        {{"RestoreDefaultVT15MuxConfig", Call<&RestoreDefaultVT15MuxConfigAPI>, 2, 9}, 35, 197},
        {{"SendToTargetVT2MuxConfig", Call<&SendToTargetVT2MuxConfigAPI>, 1, 34}, 35, 183},
        {{"GetFromTargetVC11MuxConfig", Call<&GetFromTargetVC11MuxConfigAPI>, 0, 9}, 35, 93},
        {{"GetFromTargetVC12MuxConfig", Call<&GetFromTargetVC12MuxConfigAPI>, 0, 9}, 35, 92},
        {{"GetFromTargetM13MuxConfig", Call<&GetFromTargetM13MuxConfigAPI>, 0, 9}, 10, 36},
        {{"SendToTargetM13E1MuxConfig", Call<&SendToTargetM13E1MuxConfigAPI>, 1, 45}, 10, 189},
        {{"RestoreDefaultM13E1MuxConfig", Call<&RestoreDefaultM13E1MuxConfigAPI>, 2, 9}, 10, 189},
        {{"GetFromTargetM13GeneratorConfig", Call<&GetFromTargetM13GeneratorConfigAPI>, 3, 9},
         10,
         0},
        {{"SendToTargetM13GeneratorConfig", Call<&SendToTargetM13GeneratorConfigAPI>, 4, 60},
         10,
         0},
        {{"RestoreDefaultM13GeneratorConfig", Call<&RestoreDefaultM13GeneratorConfigAPI>, 5, 9},
         10,
         0},
        {{"GetFromTargetM13MuxAnalyserConfig", Call<&GetFromTargetM13MuxAnalyserConfigAPI>, 6, 9},
         10,
         0},
        {{"ResetM13MuxResults", Call<&ResetM13MuxResultsAPI>, 8, 9}, 10, 0},
        {{"ResetM13MuxHistory", Call<&ResetM13MuxHistoryAPI>, 9, 9}, 10, 0},
    };
    // The cases go through one at a time, so that requests.back() is the request of the case at
    // hand when its opcode and parameter are checked.
    for (const Case& c : cases) {
        const auto* family = dynamic_cast<CMeasurementOpcode*>(m_manager.GetOpcode(c.opcode));
        ASSERT_NE(family, nullptr);
        // M13 takes its table from a static function of its own class. The other arm dereferences
        // the cast, which relies on the opcode being one of the six in CConfigMuxOpcode::Rows().
        std::span<const CMeasurementOpcode::CommandEntry> table =
            c.opcode == 10 ? CM13MuxOpcode::Commands()
                           : dynamic_cast<const CConfigMuxOpcode*>(family)->CommandTable();
        ExpectRequests(std::span<const RequestCase>(&c.request, 1), table);
        EXPECT_EQ(requests.back().header.opc_n, c.opcode) << c.request.name;
        // A 9-byte head is a 4-byte size, the command at byte 4 and a big-endian parameter at
        // bytes 5 to 8. With a 5-byte head, offset 5 would already be the record, or past the end
        // of a get or a restore.
        if (family->HeadSize() == 9) {
            EXPECT_EQ(sim::Be32At(requests.back().payload, 5), c.parameter) << c.request.name;
        }
    }
}

TEST_F(MuxFamiliesTest, EveryEventReachesItsStructId) {
    // recordId picks the record that the model pushes, and parameter is what the head of that push
    // says. The two differ on purpose in many cases, to show which of them decides the struct id.
    struct Case {
        const char* what;
        DWORD opcode;
        BYTE event;
        WORD recordId;
        DWORD parameter;
        int structId; // -1: reaches nothing
        BYTE statusTaken;
    };
    // For SDH, low order and the M13 multiplex the parameter decides: record 94 pushed with 97
    // arrives as 97, and with 32 it reaches nothing. The M13 generator and analyser go by the
    // event alone, so event 7 with parameter 77 still arrives as 20.
    const Case cases[] = {
        {"OC-3", 9, 1, 32, 32, 32, 0},
        {"OC-12", 30, 1, 33, 33, 33, 0},
        {"OC-48", 38, 1, 34, 34, 34, 0},
        {"OC-192", 43, 1, 35, 35, 35, 0},
        {"SDH by its parameter 97", 36, 1, 94, 97, 97, 0},
        {"SDH under an id of another record", 36, 1, 94, 32, -1, 0},
        {"low order VT1.5", 35, 1, 197, 197, 197, 0},
        {"low order VC-12", 35, 1, 197, 92, 92, 0},
        {"low order under an SDH id", 35, 1, 197, 94, -1, 0},
        {"M13 E1 in DS3", 10, 1, 36, 189, 189, 0},
        {"M13 under another id", 10, 1, 36, 19, -1, 0},
        {"M13 generator, parameter unfilled", 10, 4, 19, 0, 19, 0},
        {"M13 analyser, whatever the parameter", 10, 7, 20, 77, 20, 1},
    };
    for (const Case& c : cases) {
        delivered.clear();
        // The fault replaces the parameter in the head of the model's next messages for this
        // record, so it has to be set before Event builds the push.
        Model(c.opcode).faults[c.recordId] = {.parameter = c.parameter};
        EXPECT_EQ(PushForStatus(Model(c.opcode).Event(c.event, c.recordId)), c.statusTaken)
            << c.what;
        // An event that reaches nothing leaves status 0, the same as an accepted configuration
        // record. Only the empty delivery list tells the two apart.
        if (c.structId < 0) {
            EXPECT_TRUE(delivered.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(delivered.size(), 1u) << c.what;
        EXPECT_EQ(delivered[0].structId, DWORD(c.structId)) << c.what;
    }
    delivered.clear();
    // Command 5 is the restore of the M13 generator, a request of the host. When it comes from the
    // target it is answered with status 3 and no callback.
    EXPECT_EQ(PushForStatus(Model(10).Event(5, 19)), 3) << "not an event of the M13 family";
    EXPECT_TRUE(delivered.empty());
}

TEST_F(MuxFamiliesTest, M13AnalyserOlderAnswerFillsItsFirst144Bytes) {
    // Bytes 0 to 3 hold the size word and are left alone. From there each byte holds its own
    // index, so a shifted copy would show.
    for (std::size_t i = 4; i < 217; ++i) {
        Model(10).Record(20)[i] = static_cast<BYTE>(i);
    }
    // Both the stated size and the bytes really sent are cut to 144, out of a current record of
    // 217.
    Model(10).faults[20] = {.sizeWord = 144, .length = 144};
    // The filler 0xEE is 238, above the highest index of 216, so a byte that was copied cannot be
    // taken for one left untouched.
    std::vector<BYTE> dest(217, 0xEE);
    // The last argument asks the call to wait for the answer and fill the buffer. Status 9 reports
    // an older record, whose 144 bytes are still copied.
    EXPECT_EQ(GetFromTargetM13MuxAnalyserConfigAPI(
                  &session, reinterpret_cast<M13_MUX_ANALYSER_CONFIG*>(dest.data()), 1),
              9);
    EXPECT_EQ(dest[143], 143);
    for (std::size_t i = 144; i < 217; ++i) {
        ASSERT_EQ(dest[i], 0xEE) << i;
    }
}

TEST_F(MuxFamiliesTest, SetsKeepTheirRecordPerStructIdAndRestoreResetsIt) {
    STM_MUX_CONFIG stm{};
    // Mode 3 differs both from the 0 of an untouched record and from the 1 that a restore writes,
    // so each step below can be told from the others. The mask has its highest and lowest bits
    // set, which shows a value that was cut short or left in the wrong byte order.
    stm.mode = 3;
    stm.loopMasks[35] = 0x80000001;
    EXPECT_EQ(SendToTargetSTM16AU4MuxConfigAPI(&session, &stm), 1);
    EXPECT_EQ(Model(36).Read<STM_MUX_CONFIG>(98).loopMasks[35], 0x80000001u);
    EXPECT_EQ(Model(36).Read<STM_MUX_CONFIG>(99).mode, 0) << "another rate keeps its own";
    // The model answers the set with an event that carries the record back, and this arrives under
    // the id that was set.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 98u);
    STM_MUX_CONFIG read{};
    EXPECT_EQ(GetFromTargetSTM16AU4MuxConfigAPI(&session, &read, 1), 1);
    EXPECT_EQ(read.mode, 3);
    EXPECT_EQ(RestoreDefaultSTM16AU4MuxConfigAPI(&session), 1);
    // The restore writes the defaults of this struct id and not plain zeros: mode becomes 1, while
    // the loop mask set above goes back to 0.
    EXPECT_EQ(Model(36).Read<STM_MUX_CONFIG>(98).mode, 1) << "an AU-4 record restores to AU-4";
    EXPECT_EQ(Model(36).Read<STM_MUX_CONFIG>(98).loopMasks[35], 0u);

    // The 48-bit loop-through mask of OC-48 travels as one 64-bit value.
    OC48_MUX_CONFIG oc48{};
    oc48.loopSts1 = 0x0000123456789ABCull;
    EXPECT_EQ(SendToTargetSTS48MuxConfigAPI(&session, &oc48), 1);
    // Taking off the 5-byte head leaves the record, where the mask fills bytes 9 to 16 in
    // big-endian order: 00 00 12 34 56 78 9A BC. Byte 11 is thus the first that is not zero, and
    // two swapped 32-bit halves would put 0x56 at byte 9.
    const std::vector<BYTE> body = LastBody(5);
    EXPECT_EQ(body[9], 0x00);
    EXPECT_EQ(body[11], 0x12);
    EXPECT_EQ(body[16], 0xBC);
}

// The unit's M13 records carry the multiplex's shape, 7 DS2 groups of 4 DS1s or 3 E1s (bytes 25
// and 26), from the start and after a restore: the host numbers the tributary with them.
TEST_F(MuxFamiliesTest, M13RecordsHoldTheirGroupsAndTributariesPerGroup) {
    struct Case {
        WORD structId;
        BYTE perGroup;
        BYTE (*get)(SessionHandle*, M13MUX_CONNECTOR_CONFIG*, BYTE);
        BYTE (*restore)(SessionHandle*);
    };
    // With 7 groups, 4 per group make 28 DS1s and 3 per group make 21 E1s. The two records share
    // one struct type and differ in their id and in byte 26.
    for (const Case& c :
         {Case{36, 4, &GetFromTargetM13MuxConfigAPI, &RestoreDefaultM13MuxConfigAPI},
          Case{189, 3, &GetFromTargetM13E1MuxConfigAPI, &RestoreDefaultM13E1MuxConfigAPI}}) {
        M13MUX_CONNECTOR_CONFIG read{};
        ASSERT_EQ(c.get(&session, &read, 1), 1) << c.structId;
        const auto* bytes = reinterpret_cast<const BYTE*>(&read);
        EXPECT_EQ(bytes[25], 7) << c.structId;
        EXPECT_EQ(bytes[26], c.perGroup) << c.structId;
        // The byte is cleared on the target first. Without this the check after the restore would
        // pass even if the restore did nothing.
        Model(10).Record(c.structId)[26] = 0;
        ASSERT_EQ(c.restore(&session), 1) << c.structId;
        EXPECT_EQ(Model(10).Record(c.structId)[26], c.perGroup) << c.structId;
    }
}

} // namespace mux_opcodes_test
