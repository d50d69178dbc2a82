// The commands without a cached record: forwarding, the offline answers, and the imitations of
// detection, round-trip delay, frequency offset, SDT configuration and the lock.

#include "platform/base/NetInfo.h"
#include "platform/base/UdpSocket.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace uds_commands_test {

using uds::Request;

// Copies the four bytes instead of casting the pointer, since offsets used below, such as 6, 10
// and 14, are not multiples of four. The value comes out in the host's byte order, and the caller
// must keep at + 4 within the buffer.
DWORD WordAt(const BYTE* bytes, DWORD at) {
    DWORD value = 0;
    std::memcpy(&value, bytes + at, 4);
    return value;
}

class UdsCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        uds.InitRecordDefaults();
    }

    // Keeps arrival order and repeats, so comparing with a literal list checks the sequence and
    // the number of notifications as well as which records changed.
    std::vector<DWORD> NotifiedIds() const {
        std::vector<DWORD> ids;
        for (const auto& seen : notifications.Seen()) {
            ids.push_back(seen.structId);
        }
        return ids;
    }

    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    CUpdateDataStruct uds;
};

TEST_F(UdsCommandsTest, ForwardingCommandsFollowTheirRow) {
    // Walks the command enumeration up to Count, so a command added there is covered without
    // touching this test, provided that RowOf has a row for it.
    for (std::size_t i = 0; i < static_cast<std::size_t>(uds::Command::Count); ++i) {
        const auto command = static_cast<uds::Command>(i);
        const uds::CommandRow& row = uds::RowOf(command);
        requests.Clear();
        // The scripted 9 differs from the offline answer 1, so getting 9 back shows that the
        // request's own answer was passed through unchanged.
        requests.Script(row.request, 9);
        link.online = true;
        EXPECT_EQ(uds.RunCommand(command), 9) << row.name;
        auto calls = requests.Calls();
        // Must stop the test on failure, because the next lines index the first call.
        ASSERT_EQ(calls.size(), 1u) << row.name;
        EXPECT_EQ(calls[0].id, row.request) << row.name;
        EXPECT_EQ(calls[0].index, row.word) << row.name;

        // Offline: 1 and nothing sent, or the request's own answer (4 while its family is
        // missing) for those sent without testing the connection.
        requests.Clear();
        requests.Script(row.request, 4);
        link.online = false;
        // With 4 scripted, the two kinds of row give different results: an Own row returns 4 after
        // one call, another row returns 1 after none.
        const bool own = row.offline == uds::Offline::Own;
        EXPECT_EQ(uds.RunCommand(command), own ? 4 : 1) << row.name;
        EXPECT_EQ(requests.Calls().size(), own ? 1u : 0u) << row.name;
    }
    link.online = true;
    requests.Clear();
    // This command takes no argument from the caller. It goes out as the general detection
    // request, with 1024 as its index word.
    requests.Script(Request::StartAutoDetectionAPI, 1);
    EXPECT_EQ(uds.StartDS3AutoDetection(), 1);
    EXPECT_EQ(requests.Calls().at(0).index, 1024u);
}

TEST_F(UdsCommandsTest, TcmCommandSendsOnlyTheTwoKinds) {
    struct Case {
        BYTE kind;
        BYTE result;
        Request sent;
    };
    // Kinds 0 and 1 each map to a request of their own and answer 1. Kind 2 stands for a value
    // outside the pair: it answers 0 and sends nothing, which the table marks with Request::None.
    for (const Case& c : {Case{0, 1, Request::TargetSonetCmd46API},
                          Case{1, 1, Request::TargetSonetCmd47API}, Case{2, 0, Request::None}}) {
        requests.Clear();
        EXPECT_EQ(uds.SendTCMCommand(c.kind), c.result);
        const auto calls = requests.Calls();
        if (c.sent == Request::None) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].id, c.sent);
        }
    }
}

TEST_F(UdsCommandsTest, OfflineDetectionReportsWhatTheOwnGeneratorSends) {
    link.online = false;
    DS1_GENERATOR_CONFIG generator{};
    generator.size = sizeof generator;
    // The three settings have different values (3, 5 and 6), so a field copied to the wrong status
    // byte shows up in the checks below.
    generator.lineCoding = 3;
    generator.framing = 5;
    generator.testPattern = 6;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &generator);
    // The detection has to find the generator's test in use before it can report what that
    // generator sends, so the ownership is set before the start.
    uds.UpdateResourceOwnership(1, 1, 0);
    // Drops whatever the preparation notified, so that the list checked at the end belongs to the
    // four detection commands alone.
    notifications.Clear();

    EXPECT_EQ(uds.StartAutoDetection(0x4000, 0, 1), 1);
    BYTE status[21] = {};
    uds.ReadCache(198, 0, status, sizeof status);
    // Bytes 4, 6, 8 and 10 of record 198 are each expected to be 2, while 5, 7 and 9 carry the
    // values: framing 5, line coding 3 and test pattern 6, as cached from the generator above.
    EXPECT_EQ(status[4], 2);
    EXPECT_EQ(status[6], 2);
    EXPECT_EQ(status[10], 2);
    EXPECT_EQ(status[8], 2);
    EXPECT_EQ(status[5], 5);
    EXPECT_EQ(status[7], 3);
    EXPECT_EQ(status[9], 6);
    BYTE result[15] = {};
    uds.ReadCache(203, 0, result, sizeof result);
    EXPECT_EQ(result[14], 1);

    struct Step {
        // The three follow-up commands share one signature, so a pointer to member lets one loop
        // run them in order on the same object.
        BYTE (CUpdateDataStruct::*command)(DWORD, DWORD, BYTE);
        BYTE state;
    };
    // Byte 14 of record 203 follows the commands: 1 after the start, then 3 after synchronizing
    // and 2 after either stopping or cancelling.
    for (const Step& step : {Step{&CUpdateDataStruct::SynchronizeGenerator, 3},
                             Step{&CUpdateDataStruct::StopAutoDetection, 2},
                             Step{&CUpdateDataStruct::CancelAutoDetection, 2}}) {
        EXPECT_EQ((uds.*step.command)(0x4000, 0, 1), 1);
        uds.ReadCache(203, 0, result, sizeof result);
        EXPECT_EQ(result[14], step.state);
    }
    // One notification of 203 for the start and one for each of the three steps. The change to
    // record 198 is not announced, so a reader of that record learns of it through 203.
    EXPECT_EQ(NotifiedIds(), (std::vector<DWORD>{203, 203, 203, 203}));
    EXPECT_TRUE(requests.Calls().empty());
}

TEST_F(UdsCommandsTest, OfflineDetectionOfAnE3TestLeavesTheDs1Bytes) {
    // The test writes bytes 4 and 5 of the slot, so a slot shorter than six bytes would be
    // overrun. On such a host the test is skipped, not failed.
    if (uds_test::SlotSize(68) < 6) {
        GTEST_SKIP() << "E3_GENERATOR_CONFIG is not declared on this host yet";
    }
    link.online = false;
    std::vector<BYTE> generator(uds_test::SlotSize(68), 0);
    const DWORD size = static_cast<DWORD>(generator.size());
    // The record begins with its own size in four bytes. The two values that the detection is to
    // pick up follow directly, in bytes 4 and 5.
    std::memcpy(generator.data(), &size, 4);
    generator[4] = 7;
    generator[5] = 9;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 68, generator.data(), size);
    uds.UpdateResourceOwnership(54, 0, 0);
    EXPECT_EQ(uds.StartAutoDetection(256, 0, 0), 1);
    BYTE status[21] = {};
    uds.ReadCache(198, 0, status, sizeof status);
    // The 7 from byte 4 arrives in status byte 5 and the 9 from byte 5 in status byte 9. Bytes 7
    // and 8, which the DS1 detection fills with the line coding and a 2, stay 0.
    EXPECT_EQ(status[5], 7);
    EXPECT_EQ(status[9], 9);
    EXPECT_EQ(status[7], 0);
    EXPECT_EQ(status[8], 0);
}

TEST_F(UdsCommandsTest, OfflineRoundTripDelayPlaysTheAnalyzer) {
    link.online = false;
    ROUND_TRIP_DELAY_CONFIG config{};
    // The fields are reached by byte offset: the analyzer number is the word at 18, the enable
    // byte is 22 and the running byte is 23.
    auto* bytes = reinterpret_cast<BYTE*>(&config);
    const DWORD analyzer = 1;
    std::memcpy(bytes + 18, &analyzer, 4);
    bytes[22] = 1;
    bytes[23] = 1;
    EXPECT_EQ(uds.SetRoundTripDelayConfig(config), 1);
    // One set announces the configuration twice, with the analyzer's record 201 in between. The
    // order counts, since the vectors are compared element by element.
    EXPECT_EQ(NotifiedIds(), (std::vector<DWORD>{202, 201, 202}));

    std::array<BYTE, 39> analyzerRecord{};
    // The analyzer number at offset 14 is input: it tells the get which analyzer to read. The rest
    // of the buffer starts as zeros, so the values checked below must come from the call.
    std::memcpy(analyzerRecord.data() + 14, &analyzer, 4);
    EXPECT_EQ(
        uds.GetRoundTripDelayAnalyzer(reinterpret_cast<ROUND_TRIP_DELAY_ANALYZER&>(analyzerRecord)),
        1);
    EXPECT_EQ(analyzerRecord[38], 1);
    EXPECT_EQ(WordAt(analyzerRecord.data(), 6), 127u);
    EXPECT_EQ(WordAt(analyzerRecord.data(), 10), 127u);

    struct Case {
        BYTE enable;  // byte 22
        BYTE running; // byte 23
        DWORD state;
    };
    // The word at offset 6 depends on both bytes: 19 when not enabled, 21 when enabled and
    // running, 31 when enabled but not running. The words at 24 and 10 stay 3 and 31 in all three
    // cases.
    for (const Case& c : {Case{0, 1, 19}, Case{1, 1, 21}, Case{1, 0, 31}}) {
        bytes[22] = c.enable;
        bytes[23] = c.running;
        uds.SetRoundTripDelayConfig(config);
        ROUND_TRIP_DELAY_CONFIG out{};
        // The output starts zeroed and names only the analyzer, so the state words read from it
        // cannot be left over from the configuration that was set.
        std::memcpy(reinterpret_cast<BYTE*>(&out) + 18, &analyzer, 4);
        EXPECT_EQ(uds.GetRoundTripDelayConfig(out), 1);
        const auto* read = reinterpret_cast<const BYTE*>(&out);
        EXPECT_EQ(WordAt(read, 6), c.state);
        EXPECT_EQ(WordAt(read, 24), 3u);
        EXPECT_EQ(WordAt(read, 10), 31u);
    }
    // A third analyzer is refused, and a set for it does nothing.
    const DWORD third = 2;
    ROUND_TRIP_DELAY_CONFIG bad{};
    std::memcpy(reinterpret_cast<BYTE*>(&bad) + 18, &third, 4);
    EXPECT_EQ(uds.GetRoundTripDelayConfig(bad), 0);
    notifications.Clear();
    // The set answers 1 here as it does for a valid analyzer, so the empty notification list is
    // what shows that it had no effect.
    EXPECT_EQ(uds.SetRoundTripDelayConfig(bad), 1);
    EXPECT_TRUE(notifications.Seen().empty());
}

TEST_F(UdsCommandsTest, ConnectedRoundTripDelayReadsAnEmptySlotOnce) {
    ROUND_TRIP_DELAY_CONFIG answer{};
    // The size field agrees with the 30 bytes scripted as the target's answer.
    answer.size = 30;
    std::vector<BYTE> bytes(30);
    std::memcpy(bytes.data(), &answer, 30);
    requests.Script(Request::GetFromTargetRoundTripDelayConfigAPI, 1, bytes);
    ROUND_TRIP_DELAY_CONFIG out{};
    EXPECT_EQ(uds.GetRoundTripDelayConfig(out), 1);
    EXPECT_EQ(uds.GetRoundTripDelayConfig(out), 1);
    // The first get finds nothing in the slot and asks the target. The second is served from the
    // cache, so two successful reads cost one request.
    EXPECT_EQ(requests.Count(Request::GetFromTargetRoundTripDelayConfigAPI), 1u);
}

TEST_F(UdsCommandsTest, OfflineFreqOffsetModeChangesTheCacheSilently) {
    // The mode is read as a word at offset 14, which ends at byte 18, so a smaller slot could not
    // hold it.
    if (uds_test::SlotSize(204) < 18) {
        GTEST_SKIP() << "FREQ_OFFSET_RESULT is not declared on this host yet";
    }
    link.online = false;
    EXPECT_EQ(uds.SetFreqOffsetMode(1), 1);
    // The caller gets 1 but no notification, so code showing the mode has to read record 204
    // itself.
    EXPECT_TRUE(notifications.Seen().empty());
    BYTE result[18] = {};
    uds.ReadCache(204, 0, result, sizeof result);
    EXPECT_EQ(WordAt(result, 14), 1u);
}

TEST_F(UdsCommandsTest, OfflineSdtConfigurationNotifiesItsIndexChannel) {
    link.online = false;
    std::array<BYTE, 27> record{};
    // The same zeroed record goes into all three calls, so the index argument alone decides the
    // channel: 1 announces 211, while 0 and the out-of-range 7 both announce 209.
    const auto& sdt = reinterpret_cast<const SDT_CONFIG_STRUCT&>(record);
    uds.SetSDTConfig(1, sdt);
    uds.SetSDTConfig(0, sdt);
    uds.SetSDTConfig(7, sdt);
    EXPECT_EQ(NotifiedIds(), (std::vector<DWORD>{211, 209, 209}));
}

TEST_F(UdsCommandsTest, SystemManagerOptionIsKeptOnlyWhenAccepted) {
    requests.Script(Request::SetRemoteControlAPI, 1);
    EXPECT_EQ(uds.EnableSystemManagerOption(), 1);
    EXPECT_EQ(uds.SystemManagerOption(), 1);
    // A refusal is passed on as 9 and leaves the option at 1, because the local copy changes only
    // after the target has accepted.
    requests.Script(Request::SetRemoteControlAPI, 9);
    EXPECT_EQ(uds.DisableSystemManagerOption(), 9);
    EXPECT_EQ(uds.SystemManagerOption(), 1);
    // Without a connection there is nobody to refuse, so the call answers 1 and the option does
    // change to 0.
    link.online = false;
    EXPECT_EQ(uds.DisableSystemManagerOption(), 1);
    EXPECT_EQ(uds.SystemManagerOption(), 0);
}

TEST_F(UdsCommandsTest, LockTakesAndReleasesTheTestSet) {
    std::array<BYTE, 427> record{};
    // The user name sits at offset 366. The length of 6 takes the terminating zero along with the
    // five letters.
    std::memcpy(record.data() + 366, "alice", 6);
    auto& lock = reinterpret_cast<const LOCK_SOURCE_INFO&>(record);

    // Refused by the session layer: 14, the cache holds the record as passed.
    link.lockAnswer = 0;
    EXPECT_EQ(uds.SetLockSourceInfo(lock, "alice", "secret"), 14);
    EXPECT_EQ(uds.IsLockSourceValid(), 0);
    EXPECT_EQ(requests.Count(Request::SendToTargetLockSourceInfoAPI), 0u);
    EXPECT_EQ(uds.MatchLockSource("bob"), 0) << "an unlocked record matches anyone";

    link.lockAnswer = 1;
    EXPECT_EQ(uds.SetLockSourceInfo(lock, "alice", "secret"), 1);
    // Both attempts reached the session layer, the refused one as entry 0 and this one as entry 1.
    // The first half of an entry is true for taking the lock and false for releasing it.
    ASSERT_EQ(link.lockCommands.size(), 2u);
    EXPECT_TRUE(link.lockCommands[1].first);
    EXPECT_EQ(uds.IsLockSourceValid(), 1);
    // The answer is 0 when the user is not held out and 1 when somebody else has the lock.
    EXPECT_EQ(uds.MatchLockSource("alice"), 0);
    EXPECT_EQ(uds.MatchLockSource("bob"), 1);
    std::array<BYTE, 427> cached{};
    uds.ReadCache(157, 0, cached.data(), 427);
    std::string computer;
    uds.GetComputerName(computer);
    EXPECT_LE(computer.size(), 15u);
    // The accepted lock was completed with the host's own data: the computer name at offset 186
    // and, at 246, the text that GetUserName gives. Both were zero in the record passed in.
    EXPECT_STREQ(reinterpret_cast<const char*>(cached.data() + 186), computer.c_str());
    std::string user;
    uds.GetUserName(user);
    EXPECT_STREQ(reinterpret_cast<const char*>(cached.data() + 246), user.c_str());
    // The IP address field holds the host's LAN address, never a login name.
    platform::Ipv4Interface lan;
    platform::FirstLanInterface(lan);
    EXPECT_EQ(user, platform::FormatIpv4(lan.address));
    // Still one: the refused attempt sent no record to the target, and only the accepted one did.
    EXPECT_EQ(requests.Count(Request::SendToTargetLockSourceInfoAPI), 1u);

    // Called while the lock is held, this releases it: the newest session command is a release,
    // and the cached record no longer counts as a valid lock.
    EXPECT_EQ(uds.SetLockSourceInfoFromUser(lock, "alice", "secret"), 1);
    EXPECT_FALSE(link.lockCommands.back().first);
    EXPECT_EQ(uds.IsLockSourceValid(), 0);

    link.online = false;
    notifications.Clear();
    // Offline there is no session layer to check a login, so null names are accepted. The record
    // is marked valid and announced as 157.
    EXPECT_EQ(uds.SetLockSourceInfo(lock, nullptr, nullptr), 1);
    EXPECT_EQ(uds.IsLockSourceValid(), 1);
    EXPECT_EQ(NotifiedIds(), (std::vector<DWORD>{157}));
}

TEST_F(UdsCommandsTest, TheLockHolderIsMatchedInTheRecordsCodePage) {
    struct Case {
        const char* what;
        BYTE flag;
        const char* holder; // as the record holds it
        const char* user;   // UTF-8, as the connection gives it
        BYTE other;
    };
    // Holders are single-byte text, users UTF-8: the user's C3 A9 becomes E9 before comparing, so
    // it matches a holder stored with E9 but not one stored with C3 A9. The user is also cut to 24
    // characters, so the 26-letter alphabet matches its first 24 letters. Among the flags listed,
    // only 1 holds anyone out.
    const Case cases[] = {
        {"same ASCII name", 1, "alice", "alice", 0},
        {"another name", 1, "alice", "bob", 1},
        {"accented name", 1, "Jos\xE9", "Jos\xC3\xA9", 0},
        {"accented holder, plain user", 1, "Jos\xE9", "Jose", 1},
        {"UTF-8 bytes in the record are not the name", 1, "Jos\xC3\xA9", "Jos\xC3\xA9", 1},
        {"holder cut to 24 characters", 1, "abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwxyz",
         0},
        {"no user", 1, "alice", nullptr, 1},
        {"flag 2 holds nobody out", 2, "alice", "bob", 0},
        {"flag 255 holds nobody out", 255, "alice", "bob", 0},
        {"flag 0 is free", 0, "alice", "bob", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<BYTE, 427> record{};
        // The longest holder is 24 characters, so with its terminator it ends at byte 390, well
        // before the flag in byte 426.
        std::strcpy(reinterpret_cast<char*>(record.data() + 366), c.holder);
        record[426] = c.flag;
        // The record enters as an update, not through SetLockSourceInfo, which would fill in the
        // host's own data and involve the session layer.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 157, record.data(), record.size());
        EXPECT_EQ(uds.MatchLockSource(c.user), c.other);
    }
}

TEST_F(UdsCommandsTest, DeletingAPingEntryClearsItsAddressesFirst) {
    link.online = false;
    // The fill value 0xAA makes cleared bytes recognizable. Only the size in bytes 0 to 3 and the
    // slot number in byte 6 are then overwritten.
    std::vector<BYTE> entry(24, 0xAA);
    const DWORD size = 24;
    std::memcpy(entry.data(), &size, 4);
    entry[6] = 2; // the slot byte
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 126, entry.data(), 24);
    BYTE before[24] = {};
    uds.ReadCache(126, 2, before, sizeof before);
    // Proves that the entry reached slot 2. Without this check an empty slot would pass the
    // comparison with zero below.
    ASSERT_EQ(before[7], 0xAA);
    EXPECT_EQ(uds.DeletePingEntry(1, 2), 1);
    BYTE after[24] = {};
    uds.ReadCache(126, 2, after, sizeof after);
    for (int at = 7; at < 24; ++at) {
        EXPECT_EQ(after[at], 0) << at;
    }
    // The clearing starts after the slot byte, so the record still tells which entry it belongs
    // to.
    EXPECT_EQ(after[6], 2);
}

} // namespace uds_commands_test
