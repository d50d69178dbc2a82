// The auto-detection, round-trip delay, frequency offset and SDT families through their flat
// request functions and the opcode manager, against the target's side of each family.

#include "src/opcodes/CAutoDetectionOpcode.h"
#include "src/opcodes/CFreqOffsetOpcode.h"
#include "src/opcodes/CRoundTripDelayOpcode.h"
#include "src/opcodes/CSDTOpcode.h"

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>
#include <map>
#include <memory>

namespace signal_function_opcodes_test {

using family_harness::Call;
using family_harness::RequestCase;

// Descriptors of the nine record types that the four families exchange. SetUp hands the list to
// the harness before any family is registered.
const records::RecordDesc* const kRecords[] = {
    &records::DescOf<AUTOMATIC_DETECTION_STATUS>(), &records::DescOf<AUTOMATIC_DETECTION_RESULT>(),
    &records::DescOf<ROUND_TRIP_DELAY_CONFIG>(),    &records::DescOf<ROUND_TRIP_DELAY_ANALYZER>(),
    &records::DescOf<FREQ_OFFSET_RESULT>(),         &records::DescOf<FREQ_OFFSET_STATS>(),
    &records::DescOf<FREQ_OFFSET_CONFIG>(),         &records::DescOf<SDT_CONFIG_STRUCT>(),
    &records::DescOf<SDT_STATS_STRUCT>(),
};

class SignalFunctionFamiliesTest : public family_harness::FamilyHarness {
protected:
    // Four families share the one target pointer of the harness, so the router stands there and
    // finds the model by opcode number. A failed registration ends SetUp, and the test body is
    // then skipped.
    void SetUp() override {
        target = &router;
        Records(kRecords);
        router.models[65] = &autoDetection;
        router.models[67] = &roundTrip;
        router.models[68] = &freqOffset;
        router.models[70] = &sdt;
        for (auto registration : {RegisterAutoDetectionOpcodeAPI, RegisterRoundTripDelayOpcodeAPI,
                                  RegisterFreqOffsetOpcodeAPI, RegisterSDTOpcodeAPI}) {
            ASSERT_EQ(registration(this, &FamilyHarness::OnEvent), 1);
        }
    }
    // The map holds plain pointers to the models, which are members of the fixture, and owns
    // nothing. The models are declared before the router and so outlive it. An opcode without an
    // entry makes at() throw.
    struct SignalRouter : sim::FamilyModel {
        std::vector<sim::ModelOut> Handle(const sim::OpcodeMessage& request) override {
            return models.at(request.header.opc_n)->Handle(request);
        }
        std::map<DWORD, sim::RecordFamilyModel*> models;
    };
    sim::AutoDetectionModel autoDetection;
    sim::RoundTripDelayModel roundTrip;
    // Frequency offset needs no model class of its own: the general record model, driven by the
    // family's spec, answers for it.
    sim::RecordFamilyModel freqOffset{sim::FreqOffsetSpec()};
    sim::SdtModel sdt;
    SignalRouter router;
};

TEST_F(SignalFunctionFamiliesTest, NamesRightsAndHeads) {
    struct Quoted {
        DWORD opcode;
        const char* name;
        int right;
        DWORD head;
    };
    for (const Quoted& q :
         {Quoted{65, "AutoDetectionOpcode", 57, 10}, Quoted{67, "RoundTripDelayOpcode", 59, 5},
          Quoted{68, "FreqOffsetOpcode", 60, 5}, Quoted{70, "SDTOpcode", 62, 9}}) {
        EXPECT_STREQ(m_manager.GetOpcodeName(q.opcode), q.name);
        // The four families are different classes, so the cast goes to their common base, which is
        // enough to ask for the right and the head size.
        const auto* family = dynamic_cast<CMeasurementOpcode*>(m_manager.GetOpcode(q.opcode));
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->Right(), q.right) << q.name;
        EXPECT_EQ(family->HeadSize(), q.head) << q.name;
    }
}

TEST_F(SignalFunctionFamiliesTest, EveryRequestSendsItsCommandAndPayloadLength) {
    struct Case {
        RequestCase request;
        DWORD opcode;
    };
    // The reads differ in what they send. Frequency offset sends its 5-byte head alone, while
    // round-trip delay and SDT send a body as long as the record: 35 is 5 + 30, 44 is 5 + 39, 36
    // is 9 + 27 and 40 is 9 + 31. SetFreqOffsetMode adds one 4-byte value to its head, which gives
    // 9.
    const Case cases[] = {
        {{"StartAutoDetection", Call<&StartAutoDetectionAPI>, 0, 10}, 65},
        {{"StopAutoDetection", Call<&StopAutoDetectionAPI>, 1, 10}, 65},
        {{"CancelAutoDetection", Call<&CancelAutoDetectionAPI>, 2, 10}, 65},
        {{"SynchronizeGenerator", Call<&SynchronizeGeneratorAPI>, 3, 10}, 65},
        {{"GetFromTargetAutoDetectionStatus", Call<&GetFromTargetAutoDetectionStatusAPI>, 6, 10},
         65},
        {{"GetFromTargetAutoDetectionResult", Call<&GetFromTargetAutoDetectionResultAPI>, 7, 10},
         65},
        {{"SendToTargetRoundTripDelayConfig", Call<&SendToTargetRoundTripDelayConfigAPI>, 0, 35},
         67},
        {{"GetFromTargetRoundTripDelayConfig", Call<&GetFromTargetRoundTripDelayConfigAPI>, 2, 35},
         67},
        {{"GetFromTargetRoundTripDelayAnalyzer", Call<&GetFromTargetRoundTripDelayAnalyzerAPI>, 3,
          44},
         67},
        {{"GetFromTargetFreqOffsetResult", Call<&GetFromTargetFreqOffsetResultAPI>, 0, 5}, 68},
        {{"GetFromTargetFreqOffsetStats", Call<&GetFromTargetFreqOffsetStatsAPI>, 1, 5}, 68},
        {{"GetFromTargetFreqOffsetConfig", Call<&GetFromTargetFreqOffsetConfigAPI>, 2, 5}, 68},
        {{"SendToTargetFreqOffsetConfig", Call<&SendToTargetFreqOffsetConfigAPI>, 3, 28}, 68},
        {{"SetFreqOffsetMode", Call<&SetFreqOffsetModeAPI>, 4, 9}, 68},
        {{"ResetFreqOffset", Call<&ResetFreqOffsetAPI>, 5, 5}, 68},
        {{"SendToTargetSDTConfigStruct", Call<&SendToTargetSDTConfigStructAPI>, 0, 36}, 70},
        {{"GetFromTargetSDTConfigStruct", Call<&GetFromTargetSDTConfigStructAPI>, 2, 36}, 70},
        {{"GetFromTargetSDTStatsStruct", Call<&GetFromTargetSDTStatsStructAPI>, 3, 40}, 70},
    };
    for (const Case& c : cases) {
        // The last arm takes every opcode other than 65, 67 and 68, so a case for a further family
        // needs its own arm here, or it would be measured against the SDT table.
        std::span<const CMeasurementOpcode::CommandEntry> table =
            c.opcode == 65   ? CAutoDetectionOpcode::Commands()
            : c.opcode == 67 ? CRoundTripDelayOpcode::Commands()
            : c.opcode == 68 ? CFreqOffsetOpcode::Commands()
                             : CSDTOpcode::Commands();
        // One case at a time, so that requests.back() belongs to it when the opcode is compared.
        ExpectRequests(std::span<const RequestCase>(&c.request, 1), table);
        EXPECT_EQ(requests.back().header.opc_n, c.opcode) << c.request.name;
    }
}

TEST_F(SignalFunctionFamiliesTest, DetectionFromTheDs3PageAndItsReads) {
    // The ten bytes are the head size 10, command 0, the parameter 0x400 in big-endian order and
    // the last argument in byte 9. The third argument, 99, must not appear in them.
    EXPECT_EQ(StartAutoDetectionAPI(&session, 0x400, 99, 0), 1);
    const std::vector<BYTE>& start = requests.back().payload;
    EXPECT_EQ(start, (std::vector<BYTE>{0, 0, 0, 10, 0, 0, 0, 4, 0, 0}));
    ASSERT_EQ(delivered.size(), 1u) << "the target tells the detection started";
    EXPECT_EQ(delivered[0].structId, 203u);
    AUTOMATIC_DETECTION_RESULT result{};
    // The callback's bytes are copied into a real struct before its fields are read. The mode then
    // compares equal to 0x400 directly, so the record has been delivered in host byte order.
    std::memcpy(&result, delivered[0].record.data(), sizeof result);
    EXPECT_EQ(result.mode, 0x400u);
    EXPECT_EQ(result.result, 1);

    // Here the last argument is 1, which shows that byte 9 of the head follows it, and the
    // parameter is again the second argument.
    EXPECT_EQ(SynchronizeGeneratorAPI(&session, 0x4000, 0, 1), 1);
    EXPECT_EQ(requests.back().payload[9], 1);
    EXPECT_EQ(sim::Be32At(requests.back().payload, 5), 0x4000u);

    // The reads carry parameter 0 and leave byte 9 unfilled.
    AUTOMATIC_DETECTION_STATUS status{};
    EXPECT_EQ(GetFromTargetAutoDetectionStatusAPI(&session, &status, 1), 1);
    EXPECT_EQ(requests.back().payload, (std::vector<BYTE>{0, 0, 0, 10, 6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(status.size, 21u);
    EXPECT_EQ(status.version, 2);
}

// Auto-detection leaves the status byte as received unless it has a verdict to write.
TEST_F(SignalFunctionFamiliesTest, EveryEventReachesItsStructIdWithItsStatusByte) {
    // model points at a member of the fixture, so faults and events go straight to the family
    // under test. The two statuses are for a callback that accepts the record and one that refuses
    // it.
    struct Case {
        const char* what;
        sim::RecordFamilyModel* model;
        BYTE event;
        WORD recordId;
        DWORD parameter;
        int structId;
        BYTE statusTaken;
        BYTE statusRefused;
    };
    // The parameter matters only to SDT, where 1 selects the second record of a pair: 209 becomes
    // 211 and 210 becomes 212. A results event with parameter 7 falls back to 210. A refusal shows
    // in the status for auto-detection alone; round-trip delay and SDT leave 1 either way, and
    // frequency offset leaves 0.
    const Case cases[] = {
        {"detection status", &autoDetection, 4, 198, 0, 198, 1, 0},
        {"detection result", &autoDetection, 5, 203, 0, 203, 1, 0},
        {"round-trip configuration", &roundTrip, 0, 202, 0, 202, 1, 1},
        {"round-trip results", &roundTrip, 1, 201, 0, 201, 1, 1},
        {"frequency offset configuration", &freqOffset, 3, 206, 0, 206, 0, 0},
        {"SDT settings, first", &sdt, 0, 209, 0, 209, 1, 1},
        {"SDT settings, second", &sdt, 0, 209, 1, 211, 1, 1},
        {"SDT results, parameter 1", &sdt, 1, 210, 1, 212, 1, 1},
        {"SDT results, parameter 0", &sdt, 1, 210, 0, 210, 1, 1},
        {"SDT results, parameter 7", &sdt, 1, 210, 7, 210, 1, 1},
    };
    for (const Case& c : cases) {
        // Each case runs with both answers of the callback. The record must be delivered once in
        // either, since a refusal can change the status but not the delivery.
        for (int answer : {1, 0}) {
            callbackAnswer = answer;
            delivered.clear();
            c.model->faults[c.recordId] = {.parameter = c.parameter};
            EXPECT_EQ(PushForStatus(c.model->Event(c.event, c.recordId)),
                      answer ? c.statusTaken : c.statusRefused)
                << c.what;
            ASSERT_EQ(delivered.size(), 1u) << c.what;
            EXPECT_EQ(delivered[0].structId, DWORD(c.structId)) << c.what;
        }
    }
    // An unknown auto-detection command writes 3 over what the target sent.
    sim::ModelOut unknown = autoDetection.Event(9, 198);
    // 7 is none of the statuses expected above, so reading 3 afterwards proves that the byte was
    // written and not just passed on.
    unknown.header.status = 7;
    EXPECT_EQ(PushForStatus(unknown), 3);
}

TEST_F(SignalFunctionFamiliesTest, RoundTripReadsNameOnlyTheTestsConnection) {
    // The model keeps a record for each connection. The one for connection 1 gets test mode 1 as
    // its mark, so the read below can show which of them answered.
    ROUND_TRIP_DELAY_CONFIG second{};
    second.size = 30;
    second.version = 1;
    second.connectionId = 1;
    second.testMode = 1;
    roundTrip.Write(202, second, 1);
    ROUND_TRIP_DELAY_CONFIG record{};
    // Every byte of the caller's record is filled with 0x77 first. Had the request sent the
    // caller's record as it stands, these values would show up in the body.
    std::memset(&record, 0x77, sizeof record);
    record.connectionId = 1;
    EXPECT_EQ(GetFromTargetRoundTripDelayConfigAPI(&session, &record), 1);
    const std::vector<BYTE> body = LastBody();
    ASSERT_EQ(body.size(), 30u);
    for (std::size_t i = 0; i < body.size(); ++i) {
        // Byte 21 is the connection id. The size word, the version and the rest go out as zero,
        // though the caller's record held 0x77 there.
        ASSERT_EQ(body[i], i == 21 ? 1 : 0) << "only the connection id is filled, byte " << i;
    }
    EXPECT_EQ(record.testMode, 1);

    ROUND_TRIP_DELAY_ANALYZER results{};
    results.connectionId = 1;
    EXPECT_EQ(GetFromTargetRoundTripDelayAnalyzerAPI(&session, &results), 1);
    EXPECT_EQ(LastBody().size(), 39u);
    // The results record is 39 bytes long and has its connection id at byte 17, not at 21 as in
    // the configuration.
    EXPECT_EQ(LastBody()[17], 1);

    // The set takes the record by value, size and version written over it.
    ROUND_TRIP_DELAY_CONFIG set{};
    set.connectionId = 0;
    set.enabled = 1;
    EXPECT_EQ(SendToTargetRoundTripDelayConfigAPI(&session, set), 1);
    // The caller left size at 0, yet the body starts with 30. As the record is passed by value,
    // the caller's own copy stays as it was.
    EXPECT_EQ(sim::Be32At(LastBody(), 0), 30u);
    EXPECT_EQ(roundTrip.Read<ROUND_TRIP_DELAY_CONFIG>(202, 0).enabled, 1);
}

// The frequency-offset reads copy what the size word states, bounded by the record and the bytes
// received, and judge the version apart from the copy.
TEST_F(SignalFunctionFamiliesTest, FrequencyOffsetReadsCopyTheStatedSize) {
    struct Case {
        const char* what;
        sim::RecordFault fault;
        BYTE status;
        std::size_t copied;
    };
    // Version 2 is the current one. Version 3 gives status 8 and version 1 gives 9, and both still
    // copy all 18 bytes. A size word of 40 is cut to the record's 18, and a size word of 18 with
    // 14 bytes received copies 14, both with status 1.
    const Case cases[] = {
        {"version 3, size 18", {.version = 3}, 8, 18},
        {"a larger size word", {.sizeWord = 40, .version = 2}, 1, 18},
        {"a smaller size word", {.sizeWord = 10, .version = 2}, 1, 10},
        {"an older version", {.version = 1}, 9, 18},
        {"a size word beyond the bytes received", {.sizeWord = 18, .length = 14}, 1, 14},
    };
    // The pattern starts at byte 6, and the comparison below leaves out the same first bytes,
    // since the faults change the size and version words at the start of the record.
    for (std::size_t i = 6; i < 18; ++i) {
        freqOffset.Record(204)[i] = static_cast<BYTE>(i);
    }
    for (const Case& c : cases) {
        freqOffset.faults[204] = c.fault;
        std::vector<BYTE> dest(18, 0xEE);
        EXPECT_EQ(GetFromTargetFreqOffsetResultAPI(
                      &session, reinterpret_cast<FREQ_OFFSET_RESULT*>(dest.data())),
                  c.status)
            << c.what;
        // Bytes from the copied length on must still hold the filler, and bytes from 6 up to it
        // must hold their own index. With a size word of 10, bytes 6 to 9 are the pattern and 10
        // to 17 stay 0xEE.
        for (std::size_t i = 0; i < 18; ++i) {
            if (i >= c.copied) {
                ASSERT_EQ(dest[i], 0xEE) << c.what << " byte " << i;
            } else if (i >= 6) {
                ASSERT_EQ(dest[i], i) << c.what << " byte " << i;
            }
        }
    }
    EXPECT_EQ(SetFreqOffsetModeAPI(&session, 0x01020304), 1);
    // Four different bytes show the order on the wire: the mode goes out with its highest byte
    // first.
    EXPECT_EQ(LastBody(), (std::vector<BYTE>{1, 2, 3, 4}));
}

TEST_F(SignalFunctionFamiliesTest, SdtPairsByIndexAndItsReadBodies) {
    SDT_CONFIG_STRUCT config{};
    config.on = 1;
    config.criterion = 13;
    EXPECT_EQ(SendToTargetSDTConfigStructAPI(&session, 1, &config), 1);
    // Index 1 is struct id 211 and index 0 is 209. The second check makes sure that the set did
    // not touch the other record of the pair.
    EXPECT_EQ(sdt.Read<SDT_CONFIG_STRUCT>(211).criterion, 13u);
    EXPECT_EQ(sdt.Read<SDT_CONFIG_STRUCT>(209).criterion, 0u);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 211u);

    SDT_CONFIG_STRUCT read{};
    EXPECT_EQ(GetFromTargetSDTConfigStructAPI(&session, 1, &read, 1), 1);
    EXPECT_EQ(read.criterion, 13u);
    EXPECT_EQ(LastBody(9), std::vector<BYTE>(27, 0)) << "a body that carries no value";
    delivered.clear();
    // With no record to fill and no wait, the request is the 9-byte head alone, and the results
    // arrive through the callback. Index 7 is delivered as 210, as in the event table above.
    EXPECT_EQ(GetFromTargetSDTStatsStructAPI(&session, 7, nullptr, 0), 1);
    EXPECT_EQ(requests.back().payload.size(), 9u);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 210u);
}

// The two sends that push the family's records the way the target does: not waited, size and
// version stamped; without a session they go to the broadcast, which this host does not route.
TEST_F(SignalFunctionFamiliesTest, DetectionRecordsSentTheWayTheTargetPushesThem) {
    // These two sends are methods of the class and not flat request functions, so the test needs
    // the opcode object itself.
    auto* family = dynamic_cast<CAutoDetectionOpcode*>(m_manager.GetOpcode(65));
    ASSERT_NE(family, nullptr);
    AUTOMATIC_DETECTION_STATUS status{};
    status.state = 5;
    EXPECT_EQ(family->SendAutoDetectionStatus(&session, &status), 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header.hostWaiting, 0);
    // The 10-byte head and the 21-byte record make 31. Byte 4 holds event command 4, the record
    // starts at byte 10 with its stamped size, and the state follows the size word at byte 14.
    EXPECT_EQ(requests[0].payload.size(), 31u);
    EXPECT_EQ(requests[0].payload[4], 4);
    EXPECT_EQ(sim::Be32At(requests[0].payload, 10), 21u);
    EXPECT_EQ(requests[0].payload[14], 5);
    AUTOMATIC_DETECTION_RESULT result{};
    EXPECT_EQ(family->SendAutoDetectionResult(&session, &result), 1);
    EXPECT_EQ(requests.back().payload.size(), 25u);
    EXPECT_EQ(requests.back().payload[4], 5);
    // Without a session the send answers 0 and the target receives nothing, so the count stays at
    // the two requests sent before.
    EXPECT_EQ(family->SendAutoDetectionResult(nullptr, &result), 0);
    EXPECT_EQ(requests.size(), 2u);
}

} // namespace signal_function_opcodes_test
