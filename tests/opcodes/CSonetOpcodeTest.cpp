// The SONET/SDH family through its flat request functions and the opcode manager, against the
// target's side of the family (the record model driven by the family's command table).

#include "src/opcodes/CSonetOpcode.h"

#include "sim/TransportFamilyModels.h"
#include "src/opcodes/MeasurementRequestApi.h"
#include "tests/opcodes/FamilyHarness.h"

#include <cstring>

namespace sonet_opcode_test {

using family_harness::Bytes;
using family_harness::Call;
using family_harness::RequestCase;

// There is only one family here, so its model is the target itself and no router is needed. The
// model belongs to the fixture, so faults and changed records do not carry over into another test.
class SonetFamilyTest : public family_harness::FamilyHarness {
protected:
    void SetUp() override {
        target = &model;
        Records(records::kSonetRecords);
        ASSERT_EQ(RegisterSonetOpcodeAPI(this, &FamilyHarness::OnEvent), 1);
    }
    // The parameter follows the 4-byte size and the command byte, in big-endian order. The call
    // needs at least one recorded request, and it gives the parameter of the latest.
    DWORD LastParameter() const { return sim::Be32At(requests.back().payload, 5); }
    sim::SonetModel model;
};

TEST_F(SonetFamilyTest, RegisteredUnderItsNumberAndName) {
    EXPECT_STREQ(m_manager.GetOpcodeName(14), "SonetOpcode");
    // A registration with null arguments is refused with 0, while the one in SetUp answers 1.
    EXPECT_EQ(RegisterSonetOpcodeAPI(nullptr, nullptr), 0);
}

// Command, payload length and head parameter of every request function, as the command list
// gives them (0: the parameter is left unfilled).
TEST_F(SonetFamilyTest, EveryRequestSendsItsCommandPayloadLengthAndParameter) {
    struct Case {
        RequestCase request;
        DWORD parameter;
    };
    // Commands 0 to 2 serve three connector records, told apart by the parameter 27, 207 or 194,
    // and commands 13, 14 and 41 serve two analyser records by 59 or 208. Payload lengths include
    // the 9-byte head: 45 is 9 + 36 and 352 is 9 + 343. Unlike the other reads, the two TCM reads
    // send a whole record, so 184 is 9 + 175 and 148 is 9 + 139.
    const Case cases[] = {
        {{"SendToTargetEC1ConnectorConfig", Call<&SendToTargetEC1ConnectorConfigAPI>, 1, 45}, 27},
        {{"SendToTargetSTM0ConnectorConfig", Call<&SendToTargetSTM0ConnectorConfigAPI>, 1, 45},
         207},
        {{"SendToTargetSTM1eConnectorConfig", Call<&SendToTargetSTM1eConnectorConfigAPI>, 1, 45},
         194},
        {{"GetFromTargetEC1ConnectorConfig", Call<&GetFromTargetEC1ConnectorConfigAPI>, 0, 9}, 27},
        {{"GetFromTargetSTM0ConnectorConfig", Call<&GetFromTargetSTM0ConnectorConfigAPI>, 0, 9},
         207},
        {{"GetFromTargetSTM1eConnectorConfig", Call<&GetFromTargetSTM1eConnectorConfigAPI>, 0, 9},
         194},
        {{"RestoreDefaultEC1ConnectorConfig", Call<&RestoreDefaultEC1ConnectorConfigAPI>, 2, 9},
         27},
        {{"RestoreDefaultSTM0ConnectorConfig", Call<&RestoreDefaultSTM0ConnectorConfigAPI>, 2, 9},
         207},
        {{"RestoreDefaultSTM1eConnectorConfig", Call<&RestoreDefaultSTM1eConnectorConfigAPI>, 2, 9},
         194},
        {{"GetFromTargetSonetTxOverheadConfig", Call<&GetFromTargetSonetTxOverheadConfigAPI>, 3, 9},
         0},
        {{"SendToTargetSonetTxOverheadConfig", Call<&SendToTargetSonetTxOverheadConfigAPI>, 4, 352},
         0},
        {{"RestoreDefaultSonetTxOverheadConfig", Call<&RestoreDefaultSonetTxOverheadConfigAPI>, 5,
          9},
         27},
        {{"GetFromTargetSonetRxOverheadConfig", Call<&GetFromTargetSonetRxOverheadConfigAPI>, 6, 9},
         0},
        {{"SendToTargetSonetRxOverheadConfig", Call<&SendToTargetSonetRxOverheadConfigAPI>, 7, 352},
         0},
        {{"RestoreDefaultSonetRxOverheadConfig", Call<&RestoreDefaultSonetRxOverheadConfigAPI>, 8,
          9},
         27},
        {{"GetFromTargetSonetAnalyserConfig", Call<&GetFromTargetSonetAnalyserConfigAPI>, 9, 9}, 0},
        {{"ResetSonetResults", Call<&ResetSonetResultsAPI>, 11, 9}, 27},
        {{"ResetSonetHistory", Call<&ResetSonetHistoryAPI>, 12, 9}, 27},
        {{"GetFromTargetSTS1SignalAnalyserConfig", Call<&GetFromTargetSTS1SignalAnalyserConfigAPI>,
          13, 9},
         59},
        {{"GetFromTargetSTM0SignalAnalyserConfig", Call<&GetFromTargetSTM0SignalAnalyserConfigAPI>,
          13, 9},
         208},
        {{"SendToTargetSTS1SignalAnalyserConfig", Call<&SendToTargetSTS1SignalAnalyserConfigAPI>,
          14, 48},
         59},
        {{"SendToTargetSTM0SignalAnalyserConfig", Call<&SendToTargetSTM0SignalAnalyserConfigAPI>,
          14, 48},
         208},
        {{"GetFromTargetSonetOverheadInject", Call<&GetFromTargetSonetOverheadInjectAPI>, 15, 9},
         0},
        {{"SendToTargetSonetOverheadInject", Call<&SendToTargetSonetOverheadInjectAPI>, 16, 178},
         0},
        {{"GetFromTargetPatternConfig", Call<&GetFromTargetPatternConfigAPI>, 17, 9}, 0},
        {{"SendToTargetPatternConfig", Call<&SendToTargetPatternConfigAPI>, 18, 74}, 0},
        {{"RestoreDefaultPatternConfig", Call<&RestoreDefaultPatternConfigAPI>, 19, 9}, 27},
        {{"GetFromTargetPatternAnalyser", Call<&GetFromTargetPatternAnalyserAPI>, 20, 9}, 0},
        {{"TargetSonetCmd22", Call<&TargetSonetCmd22API>, 22, 9}, 27},
        {{"TargetSonetCmd23", Call<&TargetSonetCmd23API>, 23, 9}, 27},
        {{"TargetSonetCmd24", Call<&TargetSonetCmd24API>, 24, 9}, 27},
        {{"TargetSonetCmd25", Call<&TargetSonetCmd25API>, 25, 9}, 27},
        {{"GetFromTargetOHEngineConfig", Call<&GetFromTargetOHEngineConfigAPI>, 26, 9}, 0},
        {{"SendToTargetOHEngineConfig", Call<&SendToTargetOHEngineConfigAPI>, 27, 260}, 0},
        {{"RemoveOHCapture", Call<&RemoveOHCaptureAPI>, 28, 9}, 27},
        {{"ClearOHCapture", Call<&ClearOHCaptureAPI>, 29, 9}, 27},
        {{"GetFromTargetOHEngineStats", Call<&GetFromTargetOHEngineStatsAPI>, 30, 9}, 0},
        {{"TargetSonetCmd32", Call<&TargetSonetCmd32API>, 32, 9}, 27},
        {{"TargetSonetCmd33", Call<&TargetSonetCmd33API>, 33, 9}, 27},
        {{"GetFromTargetAPSConfig", Call<&GetFromTargetAPSConfigAPI>, 34, 9}, 0},
        {{"SendToTargetAPSConfig", Call<&SendToTargetAPSConfigAPI>, 35, 29}, 0},
        {{"RestoreDefaultAPSConfig", Call<&RestoreDefaultAPSConfigAPI>, 36, 9}, 27},
        {{"GetFromTargetAPSStats", Call<&GetFromTargetAPSStatsAPI>, 37, 9}, 0},
        {{"TargetSonetCmd39", Call<&TargetSonetCmd39API>, 39, 9}, 27},
        {{"TargetSonetCmd40", Call<&TargetSonetCmd40API>, 40, 9}, 27},
        {{"ResetSonetSignalAnalyserResults", Call<&ResetSonetSignalAnalyserResultsAPI>, 41, 9}, 59},
        {{"ResetSonetSignalAnalyserResults2", Call<&ResetSonetSignalAnalyserResults2API>, 41, 9},
         208},
        {{"GetSonetSdhTCMStats", Call<&GetSonetSdhTCMStats>, 42, 184}, 0},
        {{"GetSonetSdhTCMInject", Call<&GetSonetSdhTCMInject>, 44, 148}, 0},
        {{"SendToTargetSonetSdhTCMInject", Call<&SendToTargetSonetSdhTCMInjectAPI>, 45, 148}, 0},
        {{"TargetSonetCmd46", Call<&TargetSonetCmd46API>, 46, 9}, 27},
        {{"TargetSonetCmd47", Call<&TargetSonetCmd47API>, 47, 9}, 27},
    };
    for (const Case& c : cases) {
        // Sent one at a time, so that LastParameter reads the request of this case and not that of
        // the last one in the list.
        ExpectRequests(std::span<const RequestCase>(&c.request, 1), CSonetOpcode::Commands());
        EXPECT_EQ(LastParameter(), c.parameter) << c.request.name;
    }
    // Every command the family issues is one of the table's, and 10, 21, 31, 38, 43 are events.
    for (const auto& entry : CSonetOpcode::Commands()) {
        // These five come from the target alone. Others, such as 1, 4 and 7, are both a request of
        // the host and an event, so they do belong in the table.
        for (BYTE event : {10, 21, 31, 38, 43}) {
            EXPECT_NE(entry.command, event);
        }
    }
}

// Event command -> struct id (from the table, the head's parameter or a selector byte of the
// record) and the status byte left after a callback that takes (1) or refuses (0) the record.
TEST_F(SonetFamilyTest, EveryEventReachesItsStructIdWithItsStatusByte) {
    // recordId says whose bytes are pushed, while parameter and selector say how the push is
    // labelled. The struct id expected at the callback comes from the label where a command serves
    // more than one record.
    struct Case {
        const char* what;
        BYTE event;
        WORD recordId; // the record the model pushes
        DWORD parameter;
        int selectorAt; // -1: none
        BYTE selector;
        int structId; // -1: reaches nothing
        BYTE statusTaken;
        BYTE statusRefused;
    };
    // Event 1 carries record 27 in each connector case, and its parameter turns it into 194 or
    // 207, while 59 belongs to the analyser and reaches nothing. The TCM events ignore the
    // parameter and look into the record: byte 6 of the results gives 213 for 0 and 215 for 1, and
    // byte 11 of the injection gives 214 or 216. Results and the receive overhead leave status 1
    // when taken, the other configurations leave 0.
    const Case cases[] = {
        {"EC-1 connector", 1, 27, 27, -1, 0, 27, 0, 0},
        {"STM-1e connector", 1, 27, 194, -1, 0, 194, 0, 0},
        {"STM-0e connector", 1, 27, 207, -1, 0, 207, 0, 0},
        {"connector under another record's id", 1, 27, 59, -1, 0, -1, 0, 0},
        {"transmit overhead", 4, 5, 5, -1, 0, 5, 0, 0},
        {"receive overhead", 7, 6, 6, -1, 0, 6, 1, 0},
        {"analysis results", 10, 10, 10, -1, 0, 10, 1, 0},
        {"STS-1 signal analyser", 14, 59, 59, -1, 0, 59, 0, 0},
        {"STM-0e signal analyser", 14, 59, 208, -1, 0, 208, 0, 0},
        {"overhead injection", 16, 9, 9, -1, 0, 9, 0, 0},
        {"pattern generator", 18, 11, 11, -1, 0, 11, 0, 0},
        {"pattern analyser", 21, 24, 24, -1, 0, 24, 1, 0},
        {"overhead engine", 27, 152, 152, -1, 0, 152, 0, 0},
        {"overhead engine results", 31, 153, 153, -1, 0, 153, 1, 0},
        {"APS configuration", 35, 154, 154, -1, 0, 154, 0, 0},
        {"APS results", 38, 140, 140, -1, 0, 140, 1, 0},
        {"TCM results, first", 43, 213, 0, 6, 0, 213, 1, 0},
        {"TCM results, second", 43, 213, 0, 6, 1, 215, 1, 0},
        {"TCM results, selector 5", 43, 213, 0, 6, 5, -1, 0, 0},
        {"TCM injection, first", 45, 214, 0, 11, 0, 214, 0, 0},
        {"TCM injection, second", 45, 214, 0, 11, 1, 216, 0, 0},
        {"TCM injection, selector 2", 45, 214, 0, 11, 2, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // Both answers of the callback are tried for each case. A refused record is still
        // delivered once, and only the status can differ.
        for (int answer : {1, 0}) {
            callbackAnswer = answer;
            delivered.clear();
            // The model keeps its records between cases, so the selector of the case before would
            // still be in place. The reset has to come before the new selector is written, or it
            // would wipe it out.
            model.ResetRecord(c.recordId);
            if (c.selectorAt >= 0) {
                model.Record(c.recordId)[c.selectorAt] = c.selector;
            }
            // Set last, so that the push built by Event below carries this parameter in its head.
            model.faults[c.recordId] = {.parameter = c.parameter};
            EXPECT_EQ(PushForStatus(model.Event(c.event, c.recordId)),
                      answer ? c.statusTaken : c.statusRefused)
                << c.what;
            // For an id or a selector that the family does not know, the status is 0 for both
            // answers, because the callback is never asked.
            if (c.structId < 0) {
                EXPECT_TRUE(delivered.empty()) << c.what;
                continue;
            }
            ASSERT_EQ(delivered.size(), 1u) << c.what;
            EXPECT_EQ(delivered[0].structId, DWORD(c.structId)) << c.what;
        }
    }
    delivered.clear();
    // Command 2 is the restore of a connector, which only the host sends. As an event it gets
    // status 3 and reaches no callback.
    EXPECT_EQ(PushForStatus(model.Event(2, 27)), 3) << "an event the family does not list";
    EXPECT_TRUE(delivered.empty());
}

// Only the receive read takes a 221-byte answer as the older record; the transmit read judges
// the same answer by its version word.
TEST_F(SonetFamilyTest, OlderOverheadIsTakenByTheReceiveReadOnly) {
    // Both overhead records get the same content and the same fault, so any difference between the
    // two reads comes from the reading side.
    for (WORD id : {5, 6}) {
        for (std::size_t i = 4; i < 343; ++i) {
            // The index wraps at 256, so byte 342 holds 86. Bytes 0 to 3 are the size word and are
            // left alone.
            model.Record(id)[i] = static_cast<BYTE>(i);
        }
        WORD version = 6;
        // The version word lies at bytes 221 and 222, just past the older record. It is written
        // after the pattern, which would otherwise leave a meaningless version there.
        std::memcpy(model.Record(id).data() + 221, &version, 2);
        // Only the size word says 221; the message still has its full length. The receive read
        // goes by that size and the transmit read does not.
        model.faults[id] = {.sizeWord = 221};
    }
    std::vector<BYTE> rx(343, 0xEE);
    EXPECT_EQ(GetFromTargetSonetRxOverheadConfigAPI(
                  &session, reinterpret_cast<SONET_OVERHEAD_STRUCT*>(rx.data()), 1),
              9);
    // Byte 220 is the last one of the older record. From 221 on the filler must remain, even
    // though the target did send those bytes.
    EXPECT_EQ(rx[220], 220);
    EXPECT_EQ(rx[221], 0xEE);
    EXPECT_EQ(rx[342], 0xEE);
    std::vector<BYTE> tx(343, 0xEE);
    EXPECT_EQ(GetFromTargetSonetTxOverheadConfigAPI(
                  &session, reinterpret_cast<SONET_OVERHEAD_STRUCT*>(tx.data()), 1),
              1);
    // The transmit read finds version 6, answers 1 and copies the record up to its last byte.
    EXPECT_EQ(tx[342], static_cast<BYTE>(342));

    // Exactly 221 bytes: the receive read fills 221 and answers 9.
    model.faults[6] = {.sizeWord = 221, .length = 221};
    std::vector<BYTE> shortRx(343, 0xEE);
    EXPECT_EQ(GetFromTargetSonetRxOverheadConfigAPI(
                  &session, reinterpret_cast<SONET_OVERHEAD_STRUCT*>(shortRx.data()), 1),
              9);
    EXPECT_EQ(shortRx[220], 220);
    EXPECT_EQ(shortRx[221], 0xEE);
}

TEST_F(SonetFamilyTest, InjectionAnswerWithSizeWordZeroIsTheOlder39ByteRecord) {
    // Byte 33 lies within the older 39 bytes and is read back below as manualErrorType.
    model.Record(9)[33] = 0x21;
    // The size word is 0, so the length of the message is all that tells the older record from a
    // current one.
    model.faults[9] = {.sizeWord = 0, .length = 39};
    SONET_OVERHEAD_INJECT_STRUCT read;
    std::memset(&read, 0xEE, sizeof read);
    EXPECT_EQ(GetFromTargetSonetOverheadInjectAPI(&session, &read, 1), 9);
    // The target sent 0, yet the caller finds 39, so the read writes the real size into the record
    // it hands over.
    EXPECT_EQ(read.size, 39u);
    EXPECT_EQ(read.manualErrorType, 0x21);
    EXPECT_EQ(read.version, 0xEEEE) << "nothing copied beyond the older 39 bytes";
}

TEST_F(SonetFamilyTest, AnalyserVersionRuleAndOlderSize) {
    struct Case {
        const char* what;
        sim::RecordFault fault;
        BYTE status;
        std::size_t copied;
    };
    // Version 6 is the current one, so 7 gives status 8 and 5 gives 9. The newer record is copied
    // in full, and the older one up to its stated 300 bytes. A record of 293 bytes is taken as
    // older by its size, without a version fault.
    const Case cases[] = {
        {"current", {}, 1, 426},
        {"newer", {.version = 7}, 8, 426},
        {"older version", {.sizeWord = 300, .version = 5}, 9, 300},
        {"older size", {.sizeWord = 293, .length = 293}, 9, 293},
    };
    for (const Case& c : cases) {
        // The assignment replaces the whole fault, so nothing of the case before is left; the
        // empty fault of the first case means an ordinary answer.
        model.faults[10] = c.fault;
        std::vector<BYTE> dest(426, 0xEE);
        EXPECT_EQ(GetFromTargetSonetAnalyserConfigAPI(
                      &session, reinterpret_cast<SONET_ANALYSER_CONFIG*>(dest.data()), 1),
                  c.status)
            << c.what;
        for (std::size_t i = c.copied; i < dest.size(); ++i) {
            ASSERT_EQ(dest[i], 0xEE) << c.what << " byte " << i;
        }
        // The loop above shows that nothing was written past the copied length. This shows that
        // the copy really reached its last byte, since a copy that stopped short would leave the
        // filler here.
        EXPECT_NE(dest[c.copied - 1], 0xEE) << c.what;
    }
}

TEST_F(SonetFamilyTest, GetWithoutWaitingLeavesTheRecordAndTheTargetPushesIt) {
    EC1_CONNECTOR_CONFIG untouched;
    // The whole record is filled with 0xAB, so the byte comparison after the call finds a write to
    // any field.
    std::memset(&untouched, 0xAB, sizeof untouched);
    EC1_CONNECTOR_CONFIG dest = untouched;
    // With 0 as the last argument the call answers 1 as soon as the request is sent and leaves the
    // destination alone. The record comes through the callback instead, under the id of the
    // requested connector, 194.
    EXPECT_EQ(GetFromTargetSTM1eConnectorConfigAPI(&session, &dest, 0), 1);
    EXPECT_EQ(Bytes(dest), Bytes(untouched));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 194u);
}

TEST_F(SonetFamilyTest, SetStampsSizeAndVersionAndConvertsDoubles) {
    EC1_SIGNAL_ANALYZER_CONFIG record{};
    // A wrong size is set on purpose. The body below must start with 39, so the set writes its own
    // value over the caller's.
    record.size = 1;
    record.level = -12.5;
    record.amplitudeOutOfRange = 1;
    EXPECT_EQ(SendToTargetSTM0SignalAnalyserConfigAPI(&session, &record), 1);
    const std::vector<BYTE> body = LastBody(9);
    ASSERT_EQ(body.size(), 39u);
    EXPECT_EQ(sim::Be32At(body, 0), 39u);
    EXPECT_EQ(body[37], 0);
    EXPECT_EQ(body[38], 1);
    // As a big-endian double, -12.5 is C0 29 followed by six zero bytes. In little-endian order
    // byte 4 would be 0.
    EXPECT_EQ(body[4], 0xC0) << "-12.5 big-endian";
    const EC1_SIGNAL_ANALYZER_CONFIG kept = model.Read<EC1_SIGNAL_ANALYZER_CONFIG>(208);
    // The double can be compared for equality because -12.5 has an exact binary form and the
    // conversion only reorders bytes.
    EXPECT_EQ(kept.level, -12.5);
    EXPECT_EQ(kept.amplitudeOutOfRange, 1);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].structId, 208u);
}

// The TCM reads send the caller's record, selector included, and the answer replaces it.
TEST_F(SonetFamilyTest, TcmReadsSendTheCallersRecordAndTakeTheConnectionsAnswer) {
    // The second connection's results are placed under 215 with a count of their own, so the
    // answer shows which record the target chose.
    SONET_SDH_TCM_STATS second{};
    second.size = 175;
    second.version = 1;
    second.connection = 1;
    second.error5Count = 0x01020304;
    model.Write(215, second);
    SONET_SDH_TCM_STATS record{};
    record.connection = 1;
    // A size of 3 could not be right for this record, which makes it easy to see that the read
    // sends the caller's bytes without stamping them, unlike the sets.
    record.size = 3;
    EXPECT_EQ(GetSonetSdhTCMStats(&session, &record, 1), 1);
    const std::vector<BYTE> body = LastBody(9);
    ASSERT_EQ(body.size(), 175u);
    // Byte 6 is the connection, the same byte that selects between 213 and 215 when the results
    // come as an event.
    EXPECT_EQ(body[6], 1);
    EXPECT_EQ(sim::Be32At(body, 0), 3u) << "the caller's own size word goes out";
    EXPECT_EQ(record.error5Count, 0x01020304u);
    // The answer overwrites the caller's whole record, so the size of 3 is gone as well.
    EXPECT_EQ(record.size, 175u);

    SONET_SDH_TCM_INJECT inject{};
    inject.connection = 1;
    inject.alarm = 3;
    // Connection 1 in the record, and not an argument of the call, makes this set land in 216.
    EXPECT_EQ(SendToTargetSonetSdhTCMInjectAPI(&session, &inject), 1);
    EXPECT_EQ(model.Read<SONET_SDH_TCM_INJECT>(216).alarm, 3);
    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(delivered.back().structId, 216u);
}

TEST_F(SonetFamilyTest, TargetStatusesAndNoAnswer) {
    // The target refuses with its own status 3, which the caller gets back unchanged, both from a
    // plain command and from a read.
    model.replyStatus = 3;
    EXPECT_EQ(TargetSonetCmd47API(&session), 3);
    APS_STATS untouched{};
    // One field is given a value that is not zero, so that a destination cleared on failure would
    // be noticed.
    untouched.results[2] = 7;
    APS_STATS dest = untouched;
    EXPECT_EQ(GetFromTargetAPSStatsAPI(&session, &dest, 1), 3);
    EXPECT_EQ(Bytes(dest), Bytes(untouched));
    model.replyStatus = 1;
    // Time is scaled for the rest of the test, because the two requests below have to wait for an
    // answer that does not come.
    platform::ScopedClock clock(std::make_shared<platform::ScaledClock>(2000.0));
    m_manager.SetSilent(1);
    // With no target behind the session nothing answers, and both calls return 2, whether they
    // expect a record or only a status. The earlier replyStatus is back at 1, so the 2 cannot come
    // from the model.
    target = nullptr;
    EXPECT_EQ(ResetSonetResultsAPI(&session), 2);
    EXPECT_EQ(GetFromTargetAPSStatsAPI(&session, &dest, 1), 2);
    m_manager.SetSilent(0);
}

} // namespace sonet_opcode_test
