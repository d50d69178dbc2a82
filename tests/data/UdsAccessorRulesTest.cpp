// The accessor rules against a recording stand-in for the request functions.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

namespace uds_accessor_rules_test {

using uds::Accessor;
using uds::Request;

class UdsAccessorRulesTest : public ::testing::Test {
protected:
    // The link and the request table go in before any accessor runs, so a call made online reaches
    // the recorder. The defaults are loaded last; several tests count on their non-zero values,
    // such as 0x01000002 in the DS1 error rates, to tell a default record from a zeroed one.
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetUpdateCallback(&uds_test::Notifications::Callback, &notifications);
        uds.InitRecordDefaults();
    }

    // Runs an accessor on a byte buffer of its record's slot size.
    BYTE Run(Accessor accessor, std::vector<BYTE>& buffer, DWORD index = 0, BYTE force = 0) {
        // Record and source point at the same bytes, so one helper serves getters, which write the
        // buffer, and setters, which read it. No length is passed along, so the buffer must be at
        // least as large as what the accessor copies.
        uds::Args args;
        args.record = buffer.data();
        args.source = buffer.data();
        args.index = index;
        args.force = force;
        return uds.RunAccessor(accessor, args);
    }

    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds_test::Notifications notifications;
    // Declared last and so destroyed first: it holds pointers to the link, the request table and
    // the notifications above, which must outlive it.
    CUpdateDataStruct uds;
};

TEST_F(UdsAccessorRulesTest, ChannelRuleAsksOnlyWhenTheCacheCannotBeTrusted) {
    // One row is a starting state, the force byte of the call and the number of requests the first
    // read should cause.
    struct Case {
        const char* name;
        bool polled; // the target names the record as one to poll
        bool valid;  // a record already arrived
        BYTE force;
        std::size_t requests;
    };
    const Case cases[] = {
        {"pushed and valid: from the cache", false, true, 0, 0},
        {"pushed and valid, forced", false, true, 1, 1},
        {"force other than 1 does not force", false, true, 2, 0},
        {"pushed but invalid", false, false, 0, 1},
        {"neither pushed nor polled: every call", true, true, 0, 1},
    };
    for (const Case& c : cases) {
        // A new object for each row keeps the valid and polled marks of one row out of the next.
        // The recorder is shared, so it is cleared instead.
        CUpdateDataStruct fresh;
        fresh.SetLink(&link);
        fresh.SetRequestTable(requests.Table());
        requests.Clear();
        if (c.polled) {
            fresh.SetTargetPolled(1);
        }
        if (c.valid) {
            DS1_GENERATOR_CONFIG pushed{};
            pushed.size = sizeof pushed;
            pushed.framing = 1;
            // The record arrives by the same static entry a push from the unit takes; the second
            // argument names the object that receives it. This is what makes the channel valid
            // without a request being counted.
            CUpdateDataStruct::UpdateCallback(nullptr, &fresh, 1, &pushed);
        }
        DS1_GENERATOR_CONFIG out{};
        EXPECT_EQ(fresh.GetDS1GeneratorConfig(out, c.force), 1) << c.name;
        EXPECT_EQ(requests.Count(Request::GetDS1GeneratorConfigAPI), c.requests) << c.name;
        // A polled record is asked for again although the first read has just been answered: one
        // request from the call above and one from this unforced call make 2. A pushed record
        // would have stayed at 1.
        if (c.polled) {
            EXPECT_EQ(fresh.GetDS1GeneratorConfig(out), 1);
            EXPECT_EQ(requests.Count(Request::GetDS1GeneratorConfigAPI), 2u) << c.name;
        }
    }
}

TEST_F(UdsAccessorRulesTest, AnAnsweredReadFillsTheCacheAndMarksItValid) {
    DS1_GENERATOR_CONFIG answer{};
    answer.size = sizeof answer;
    answer.testPattern = 9;
    std::vector<BYTE> bytes(sizeof answer);
    std::memcpy(bytes.data(), &answer, sizeof answer);
    // The scripted answer is status 1 plus the bytes of a whole record. The 9 in testPattern can
    // reach the caller only through that answer, as the fixture loaded nothing but defaults.
    requests.Script(Request::GetDS1GeneratorConfigAPI, 1, bytes);
    DS1_GENERATOR_CONFIG out{};
    EXPECT_EQ(uds.GetDS1GeneratorConfig(out), 1);
    EXPECT_EQ(out.testPattern, 9);
    EXPECT_EQ(uds.Channel(1).valid, 1);
    ASSERT_EQ(requests.Calls().size(), 1u);
    EXPECT_EQ(requests.Calls()[0].wait, 1);
}

TEST_F(UdsAccessorRulesTest, AFailedReadAnswersItsStatusAndHandsOutTheCache) {
    // Status 2 comes with two bytes of data, which must not be taken for a record: the channel
    // stays invalid.
    requests.Script(Request::GetDS1GeneratorConfigAPI, 2, {0xFF, 0xFF});
    DS1_GENERATOR_CONFIG out{};
    // The 7 shows whether the caller's record was written at all. It must come back as the cached
    // 0, and errorRate0 as the default 0x01000002, so a caller that ignores the status still holds
    // a whole record.
    out.framing = 7;
    EXPECT_EQ(uds.GetDS1GeneratorConfig(out), 2);
    EXPECT_EQ(uds.Channel(1).valid, 0);
    EXPECT_EQ(out.framing, 0);
    EXPECT_EQ(out.errorRate0, 0x01000002u);
}

TEST_F(UdsAccessorRulesTest, SetterNotifiesOnlyOffline) {
    DS1_GENERATOR_CONFIG record{};
    record.framing = 2;
    // With no link there is no push to tell the pages of a change, so the setter itself notifies
    // with the record id and a null record; pages have to read the new value through a getter.
    link.online = false;
    EXPECT_EQ(uds.SetDS1GeneratorConfig(record), 1);
    ASSERT_EQ(notifications.Count(), 1u);
    EXPECT_EQ(notifications.Seen()[0].userData, &notifications);
    EXPECT_EQ(notifications.Seen()[0].structId, 1u);
    EXPECT_EQ(notifications.Seen()[0].record, nullptr);
    EXPECT_TRUE(requests.Calls().empty());

    notifications.Clear();
    link.online = true;
    record.framing = 1;
    // Online, the status of the request, here 8, is handed back unchanged and no notification is
    // raised, even though the Set was refused.
    requests.Script(Request::SendToTargetDS1GeneratorConfigAPI, 8);
    EXPECT_EQ(uds.SetDS1GeneratorConfig(record), 8);
    EXPECT_EQ(notifications.Count(), 0u);
    ASSERT_EQ(requests.Count(Request::SendToTargetDS1GeneratorConfigAPI), 1u);
    // A refused record stays in the cache: pages read back what they wrote.
    DS1_GENERATOR_CONFIG cached{};
    uds.ReadCache(1, 0, &cached, sizeof cached);
    EXPECT_EQ(cached.framing, 1);
}

// The unit pushes each stored record back after answering its Set, and that echo can come after
// the page's next Set of the record: the earlier record must not return to the cache, or the next
// Set a page builds from the cache undoes the later change.
TEST_F(UdsAccessorRulesTest, TheEchoOfAnOvertakenSetLeavesTheLaterSetInTheCache) {
    struct Case {
        const char* name;
        bool secondFails;         // the unit refuses the later Set
        std::vector<BYTE> pushed; // framing of each record pushed after both Sets, in order
        BYTE cached;              // framing the cache holds then
    };
    // Set 1 carries framing 1, set 2 framing 2; framing 5 is a record of the unit's own.
    const Case cases[] = {
        {"the earlier echo alone", false, {1}, 2},
        {"both echoes, earlier first", false, {1, 2}, 2},
        {"only the later echo", false, {2}, 2},
        {"the earlier echo after the later one: the unit's own again", false, {2, 1}, 1},
        {"a record of the unit's own", false, {5}, 5},
        {"the unit's own, then the earlier echo", false, {5, 1}, 1},
        {"the later Set refused: the earlier echo is the unit's record", true, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one data layer, so the cache is put back to its defaults before each of
        // them.
        uds.InitRecordDefaults();
        requests.Script(Request::SendToTargetDS1GeneratorConfigAPI, 1);
        DS1_GENERATOR_CONFIG first{};
        first.size = sizeof first;
        first.framing = 1;
        DS1_GENERATOR_CONFIG second = first;
        second.framing = 2;
        ASSERT_EQ(uds.SetDS1GeneratorConfig(first), 1);
        if (c.secondFails) {
            // Armed between the two Sets, so that the first is still answered with 1 and only the
            // second gets 8.
            requests.FailNext(Request::SendToTargetDS1GeneratorConfigAPI, 1, 8);
        }
        ASSERT_EQ(uds.SetDS1GeneratorConfig(second), c.secondFails ? 8 : 1);
        for (BYTE framing : c.pushed) {
            // Each pushed record is a copy of the first Set with only the framing changed. Framing
            // 1 and 2 therefore match the records given to the two Sets byte for byte, while 5
            // matches neither.
            DS1_GENERATOR_CONFIG record = first;
            record.framing = framing;
            CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record, sizeof record);
        }
        DS1_GENERATOR_CONFIG cached{};
        uds.ReadCache(1, 0, &cached, sizeof cached);
        EXPECT_EQ(cached.framing, c.cached);
    }
}

// The page told about an overtaken echo gets the later Set's record as a record of its own: a
// Set that lands while the page still reads it (on the page's thread) must not change it under
// the page's hands, as the live cache would.
TEST_F(UdsAccessorRulesTest, ThePageToldOfAnOvertakenEchoReadsARecordNoLaterSetChanges) {
    // Plays a page whose notification handler is interrupted by another Set. The callback is
    // static because the data layer takes a plain function pointer; the page itself comes back
    // through userData.
    struct Page {
        CUpdateDataStruct* uds = nullptr;
        int told = 0;
        BYTE framingRead = 0;
        static int Callback(void* userData, DWORD structId, void* record) {
            auto* page = static_cast<Page*>(userData);
            // Only the first notice that carries a record for id 1 is acted on. The counter goes
            // up before the Set below, so a notice raised by that Set would return here and not
            // start yet another one.
            if (structId != 1 || record == nullptr || page->told++ != 0) {
                return 1;
            }
            DS1_GENERATOR_CONFIG third{};
            third.size = sizeof third;
            third.framing = 3;
            // The third Set is made before the record is read, which fixes the order that would
            // otherwise depend on thread timing. If the pointer led to the live cache, the next
            // line would read 3; a separate copy still reads 2.
            page->uds->SetDS1GeneratorConfig(third);
            page->framingRead = static_cast<const DS1_GENERATOR_CONFIG*>(record)->framing;
            return 1;
        }
    } page;
    page.uds = &uds;
    uds.SetUpdateCallback(&Page::Callback, &page);
    requests.Script(Request::SendToTargetDS1GeneratorConfigAPI, 1);
    DS1_GENERATOR_CONFIG first{};
    first.size = sizeof first;
    first.framing = 1;
    DS1_GENERATOR_CONFIG second = first;
    second.framing = 2;
    ASSERT_EQ(uds.SetDS1GeneratorConfig(first), 1);
    ASSERT_EQ(uds.SetDS1GeneratorConfig(second), 1);
    DS1_GENERATOR_CONFIG echo = first;
    // The echo carries framing 1, already overtaken by framing 2, so the page must be told of 2
    // and not of the bytes that were pushed.
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &echo, sizeof echo);
    ASSERT_EQ(page.told, 1);
    EXPECT_EQ(page.framingRead, 2);
}

// The unit pushes its record on the receive thread while a page sets the same record: the set
// goes out as the page gave it, never as the record that came in meanwhile.
TEST_F(UdsAccessorRulesTest, SetSendsTheGivenRecordWhilePushedOnesArrive) {
    E4_GENERATOR_CONFIG pushed{};
    pushed.size = sizeof pushed;
    pushed.testPattern = 1;
    std::atomic<bool> done{false};
    // Pushes testPattern 1 without pause while the main thread sets testPattern 6. If a Set stored
    // its record in the cache and then sent the cached bytes, a push landing between the two steps
    // would put a 1 on the wire.
    std::thread receiver([&] {
        while (!done.load()) {
            CUpdateDataStruct::UpdateCallback(nullptr, &uds, 184, &pushed);
        }
    });
    E4_GENERATOR_CONFIG record{};
    record.size = sizeof record;
    record.testPattern = 6;
    // The overlap between a push and a Set is short, so the Set is repeated many times to give it
    // a real chance to occur.
    constexpr int kSets = 20000;
    for (int i = 0; i < kSets; ++i) {
        uds.SetE4GeneratorConfig(record);
    }
    // The receiver has to be stopped and joined before its captured locals go out of scope;
    // destroying a thread that is still joinable ends the program.
    done = true;
    receiver.join();
    const auto calls = requests.Calls();
    int sent = 0;
    int stale = 0;
    for (const auto& call : calls) {
        if (call.id == Request::SendToTargetE4GeneratorConfigAPI) {
            ++sent;
            // Byte 5 of the sent record is testPattern. The whole && expression is the condition
            // of the ?:, so a call adds 1 only if it recorded more than five bytes and byte 5 is
            // not 6.
            stale += call.record.size() > 5 && call.record[5] != 6 ? 1 : 0;
        }
    }
    EXPECT_EQ(sent, kSets);
    EXPECT_EQ(stale, 0);
}

TEST_F(UdsAccessorRulesTest, OfflineRestoreDefaultWritesTheHostDefault) {
    link.online = false;
    // Size, version and framing are all given non-zero values first, so the zeros expected below
    // can only come from the restore.
    DS1_GENERATOR_CONFIG record{};
    record.size = 94;
    record.version = 3;
    record.framing = 2;
    uds.SetDS1GeneratorConfig(record);
    // Drops the notice raised by the offline Set, so that the single one counted later belongs to
    // the restore.
    notifications.Clear();
    EXPECT_EQ(uds.RestoreDefaultDS1GeneratorConfig(), 1);
    DS1_GENERATOR_CONFIG cached{};
    uds.GetDS1GeneratorConfig(cached);
    EXPECT_EQ(cached.size, 0u);
    EXPECT_EQ(cached.version, 0);
    EXPECT_EQ(cached.framing, 0);
    EXPECT_EQ(cached.errorRate0, 0x01000002u);
    EXPECT_EQ(cached.errorRate1, 0x01000002u);
    ASSERT_EQ(notifications.Count(), 1u);
    EXPECT_EQ(notifications.Seen()[0].structId, 1u);

    link.online = true;
    // Online, the restore goes out as one request to the unit.
    EXPECT_EQ(uds.RestoreDefaultDS1GeneratorConfig(), 1);
    EXPECT_EQ(requests.Count(Request::RestoreDefaultDS1GeneratorConfigAPI), 1u);
}

TEST_F(UdsAccessorRulesTest, AnalyserReadsEmptyWhileItsDetectionRuns) {
    struct Case {
        DWORD mode;
        bool cleared;
    };
    // Both rows push state 1; only the mode differs. Mode 0x4000 empties the counters, while 1024
    // (0x400) leaves the default 0x800FFFFF in place.
    for (const Case& c : {Case{0x4000, true}, Case{1024, false}}) {
        CUpdateDataStruct fresh;
        fresh.InitRecordDefaults();
        // The detection record is built by hand: size in bytes 0 to 3, mode in bytes 6 to 9, state
        // in byte 14. The words are copied with memcpy because offset 6 is not aligned for a
        // DWORD.
        BYTE detection[15] = {};
        const DWORD size = 15;
        std::memcpy(detection, &size, 4);
        std::memcpy(detection + 6, &c.mode, 4);
        detection[14] = 1;
        CUpdateDataStruct::UpdateCallback(nullptr, &fresh, 203, detection, sizeof detection);
        DS1_ANALYSER_CONFIG out{};
        out.size = 1;
        EXPECT_EQ(fresh.GetDS1AnalyserConfig(out), 1);
        EXPECT_EQ(out.counters160[0], c.cleared ? 0u : 0x800FFFFFu) << c.mode;
        // The emptied counters must be in the cache as well as in the caller's record, or a later
        // reader of the cache would see the old values.
        DS1_ANALYSER_CONFIG cached{};
        fresh.ReadCache(2, 0, &cached, sizeof cached);
        EXPECT_EQ(cached.counters160[0], c.cleared ? 0u : 0x800FFFFFu) << c.mode;
    }
}

// The detection state that counts is the one cached when the analyser read has ended.
TEST_F(UdsAccessorRulesTest, AnalyserIsClearedByTheDetectionStateAfterItsRead) {
    struct Case {
        BYTE before;
        BYTE during; // the state a result pushed while the read waits brings
        bool cleared;
    };
    // In {1, 2} detection was running when the read began but not when it ended, so the counters
    // stay. In {0, 1} it started during the read, so they are emptied. Testing the state before
    // the request would get both rows wrong.
    for (const Case& c : {Case{1, 2, false}, Case{0, 1, true}}) {
        CUpdateDataStruct fresh;
        fresh.SetLink(&link);
        fresh.SetRequestTable(requests.Table());
        fresh.InitRecordDefaults();
        const auto push = [&fresh](BYTE state) {
            BYTE detection[15] = {};
            const DWORD size = 15;
            const DWORD mode = 0x4000;
            std::memcpy(detection, &size, 4);
            std::memcpy(detection + 6, &mode, 4);
            detection[14] = state;
            CUpdateDataStruct::UpdateCallback(nullptr, &fresh, 203, detection, sizeof detection);
        };
        push(c.before);
        // The hook runs inside the recorded request, so the new state arrives after the accessor
        // has asked and before it has its answer.
        requests.OnCall([&](const uds_test::RecordedCall& call) {
            if (call.id == Request::GetDS1AnalyserConfigAPI) {
                push(c.during);
            }
        });
        DS1_ANALYSER_CONFIG out{};
        // Force 1 makes sure a request goes out; without one the hook would not run and the state
        // would not change.
        EXPECT_EQ(fresh.GetDS1AnalyserConfig(out, 1), 1);
        // The hook refers to locals of this loop pass, while the recorder lives as long as the
        // fixture, so it is removed before they are gone.
        requests.OnCall(nullptr);
        EXPECT_EQ(requests.Count(Request::GetDS1AnalyserConfigAPI), 1u);
        requests.Clear();
        EXPECT_EQ(out.counters160[0], c.cleared ? 0u : 0x800FFFFFu) << int{c.during};
    }
}

TEST_F(UdsAccessorRulesTest, IndexedAccessorsRefuseAnIndexPastTheirSlots) {
    // An index past the two slots answers 0 and sends, stores and notifies nothing.
    link.online = false;
    std::vector<BYTE> giga(76, 0xAB);
    // Index 3 is refused before anything is stored: the slot of record 129 still holds zeros, not
    // 0xAB. Index 1 is accepted and reported as record 130, as each port has a record id of its
    // own, counted up from 129.
    EXPECT_EQ(Run(Accessor::SetGigaBertGeneratorConfig, giga, 3), 0);
    EXPECT_EQ(notifications.Count(), 0u);
    std::vector<BYTE> cached(76);
    uds.ReadCache(129, 0, cached.data(), 76);
    EXPECT_EQ(cached, std::vector<BYTE>(76, 0));
    EXPECT_EQ(Run(Accessor::SetGigaBertGeneratorConfig, giga, 1), 1);
    ASSERT_EQ(notifications.Count(), 1u);
    EXPECT_EQ(notifications.Seen()[0].structId, 130u);

    std::vector<BYTE> ping(24, 1);
    EXPECT_EQ(Run(Accessor::SetPingConfig, ping, 10), 0);
    // Ten entries at most are handed out whatever count is asked for.
    std::vector<BYTE> stats(35 * 20, 0xEE);
    // For this getter the index is a count of entries. Each takes 35 bytes, so ten fill bytes 0 to
    // 349: byte 349 is overwritten with 0, and byte 350 keeps its 0xEE although 20 entries were
    // asked for.
    EXPECT_EQ(Run(Accessor::GetPingStat, stats, 20), 1);
    EXPECT_EQ(stats[35 * 10 - 1], 0);
    EXPECT_EQ(stats[35 * 10], 0xEE);
}

TEST_F(UdsAccessorRulesTest, GigaBertReadWithAFilledSlotAsksNothing) {
    std::vector<BYTE> record(76, 0);
    const DWORD size = 76;
    std::memcpy(record.data(), &size, 4);
    // Going offline for the Set fills the slot of port 0 without involving the unit. The read that
    // follows is online, so the absence of a request is due to the filled slot and not to the
    // link.
    link.online = false;
    Run(Accessor::SetGigaBertGeneratorConfig, record, 0);
    link.online = true;
    std::vector<BYTE> out(76);
    EXPECT_EQ(Run(Accessor::GetGigaBertGeneratorConfig, out, 0), 1);
    EXPECT_EQ(requests.Count(Request::GetFromTargetGigaBertGeneratorConfigAPI), 0u);
    // The second port's slot is empty: asked, with the port.
    EXPECT_EQ(Run(Accessor::GetGigaBertGeneratorConfig, out, 1), 1);
    ASSERT_EQ(requests.Count(Request::GetFromTargetGigaBertGeneratorConfigAPI), 1u);
    EXPECT_EQ(requests.Calls().back().index, 1u);
}

TEST_F(UdsAccessorRulesTest, RealTimeReadAsksForEveryPart) {
    std::vector<BYTE> out(15, 0);
    Run(Accessor::GetRealTime, out);
    ASSERT_EQ(requests.Count(Request::GetFromTargetRealTimeAPI), 1u);
    const std::vector<BYTE> seen = requests.Calls().back().record;
    // The caller passed only zeros, so the 7 in byte 13, its three lowest bits set, was put there
    // by the accessor before the request was sent.
    EXPECT_EQ(seen[13], 7);
    EXPECT_EQ(seen[14], 0);
}

TEST_F(UdsAccessorRulesTest, OfflineUserProfileHasSizeWord32) {
    link.online = false;
    std::vector<BYTE> out(32, 0);
    EXPECT_EQ(Run(Accessor::GetUserProfileInfo, out), 1);
    DWORD size = 0;
    std::memcpy(&size, out.data(), 4);
    EXPECT_EQ(size, 32u);
}

TEST_F(UdsAccessorRulesTest, SystemRequestsAnswerFourUntilTheirFamilyLands) {
    // With the real request functions, a family not built on this host answers 4.
    CUpdateDataStruct real;
    // This object gets a link but no request table, so the call goes to the built-in request
    // functions and not to the recorder. Their 4 must reach the caller, and the channel must not
    // be marked valid by it.
    real.SetLink(&link);
    std::vector<BYTE> out(15, 0);
    uds::Args args;
    args.record = out.data();
    EXPECT_EQ(real.RunAccessor(Accessor::GetRealTime, args), 4);
    EXPECT_EQ(real.Channel(176).valid, 0);
}

TEST_F(UdsAccessorRulesTest, OfflineEveryLiveGetterAnswersOneWithItsHostDefault) {
    link.online = false;
    std::size_t checked = 0;
    // Walks the whole accessor table, so a getter added later is covered without a change here.
    // Rows that are not getters, have no record id or have another shape are passed over.
    for (std::size_t i = 0; i < uds::kAccessorCount; ++i) {
        const auto accessor = static_cast<Accessor>(i);
        const uds::AccessorRow& row = uds::RowOf(accessor);
        if (!std::string_view(row.name).starts_with("Get") || row.id0 < 0 ||
            (row.shape != uds::Shape::GetF && row.shape != uds::Shape::Get)) {
            continue;
        }
        const auto id = static_cast<WORD>(row.id0);
        const DWORD size = uds_test::SlotSize(id);
        if (size == 0) {
            continue; // waiting for its record's declaration
        }
        std::vector<BYTE> expected(size);
        // The expected bytes are taken from the cache before the accessor runs. The output starts
        // as 0xCC, so a byte the accessor fails to write shows up as a difference.
        uds.ReadCache(id, 0, expected.data(), size);
        std::vector<BYTE> out(size, 0xCC);
        // Here bytes 6 and 7 are input. Left at 0xCC they would ask for port and entry 204 instead
        // of the first slot, which the expected bytes were read from.
        if (accessor == Accessor::GetTrafficProtocolIpConfig) {
            out[6] = 0; // the slot comes from the caller's port and entry bytes
            out[7] = 0;
        }
        BYTE status = Run(accessor, out);
        // This getter writes 32 into the size word of its answer, so the expected bytes get the
        // same word before they are compared.
        if (accessor == Accessor::GetUserProfileInfo) {
            const DWORD word = 32;
            std::memcpy(expected.data(), &word, 4);
        }
        // Only the first 18 bytes are compared for this record.
        if (accessor == Accessor::GetFreqOffsetResult) {
            out.resize(18);
            expected.resize(18);
        }
        EXPECT_EQ(status, 1) << row.name;
        EXPECT_EQ(out, expected) << row.name;
        ++checked;
    }
    // Guards against a loop that passes because its filters skipped nearly every row.
    EXPECT_GE(checked, 10u);
    EXPECT_TRUE(requests.Calls().empty());
}

} // namespace uds_accessor_rules_test

namespace uds_accessor_rules_test {

TEST_F(UdsAccessorRulesTest, FieldSetterTakesOnlyTheFieldsOfItsCode) {
    DS1_GENERATOR_CONFIG record{};
    record.framing = 2;     // code 0x2
    record.testPattern = 5; // code 0x4
    record.lineCoding = 1;  // code 0x1
    // The mask 0x2 | 0x4 selects framing and testPattern. The caller's lineCoding of 1 has code
    // 0x1, which is not in the mask, so both the cache and the sent record (framing in byte 5,
    // lineCoding in byte 4) keep 0 for it.
    EXPECT_EQ(uds.SetDS1GeneratorConfigField(0x2 | 0x4, record), 1);
    ASSERT_EQ(requests.Count(Request::SendToTargetDS1GeneratorConfigAPI), 1u);
    DS1_GENERATOR_CONFIG cached{};
    uds.ReadCache(1, 0, &cached, sizeof cached);
    EXPECT_EQ(cached.framing, 2);
    EXPECT_EQ(cached.testPattern, 5);
    EXPECT_EQ(cached.lineCoding, 0);
    const std::vector<BYTE> sent = requests.Calls().back().record;
    EXPECT_EQ(sent[5], 2);
    EXPECT_EQ(sent[4], 0);
    // A code that names no field changes nothing before the send.
    EXPECT_EQ(uds.SetDS1GeneratorConfigField(0x80000000, record), 1);
    uds.ReadCache(1, 0, &cached, sizeof cached);
    EXPECT_EQ(cached.lineCoding, 0);
}

} // namespace uds_accessor_rules_test

namespace uds_accessor_rules_test {

// The rows below run once their record is declared; until then there is no slot to test.
#define UDS_NEEDS_RECORD(id)                                                                       \
    if (uds_test::SlotSize(id) == 0) {                                                             \
        GTEST_SKIP() << "waiting for the declaration of "                                          \
                     << uds::PlaceOf(uds::ChannelOf(id).place).record;                             \
    }

TEST_F(UdsAccessorRulesTest, TcmAccessorsRefuseAThirdIndex) {
    UDS_NEEDS_RECORD(213);
    UDS_NEEDS_RECORD(214);
    for (Accessor accessor : {Accessor::GetSonetSdhTCMStats, Accessor::GetSonetSdhTCMInject}) {
        const WORD id = accessor == Accessor::GetSonetSdhTCMStats ? 213 : 214;
        // The 0x77 filling proves that a refused read still clears the caller's buffer, so old
        // bytes cannot pass for an answer. Index 2 is the first one past the two slots.
        std::vector<BYTE> out(uds_test::SlotSize(id), 0x77);
        EXPECT_EQ(Run(accessor, out, 2), 0);
        EXPECT_EQ(out, std::vector<BYTE>(out.size(), 0));
    }
    EXPECT_TRUE(requests.Calls().empty());
}

TEST_F(UdsAccessorRulesTest, AFailedTcmInjectSendPutsThePreviousRecordBack) {
    UDS_NEEDS_RECORD(214);
    const DWORD size = uds_test::SlotSize(214);
    // The first record is stored offline, which gives the cache a known earlier value without
    // needing an answer from the unit.
    link.online = false;
    std::vector<BYTE> first(size, 0x11);
    EXPECT_EQ(Run(Accessor::SetSonetSdhTCMInject, first, 0), 1);
    link.online = true;
    // Unlike the DS1 generator setter, which keeps a refused record, this one goes back to what
    // was cached before: after status 2 the slot holds 0x11 again and not 0x22.
    requests.Script(Request::SendToTargetSonetSdhTCMInjectAPI, 2);
    std::vector<BYTE> second(size, 0x22);
    EXPECT_EQ(Run(Accessor::SetSonetSdhTCMInject, second, 0), 2);
    std::vector<BYTE> cached(size);
    uds.ReadCache(214, 0, cached.data(), size);
    // The remainder keeps the position inside the slot if the record is shorter than 21 bytes; a
    // 16-byte record would be checked at byte 4.
    EXPECT_EQ(cached[20 % size], 0x11);
}

TEST_F(UdsAccessorRulesTest, LoggerOneReadsIntoItsOwnSlot) {
    UDS_NEEDS_RECORD(56);
    const DWORD size = uds_test::SlotSize(56);
    std::vector<BYTE> answer(size, 0x33);
    requests.Script(Request::GetFromTargetLoggerConfigAPI, 1, answer);
    std::vector<BYTE> out(size);
    // Index 1 selects record 56 and index 0 record 55. The answer must land in 56 alone, and the
    // request must carry the index so that the unit knows which logger is meant.
    EXPECT_EQ(Run(Accessor::GetLoggerConfig, out, 1), 1);
    EXPECT_EQ(requests.Calls().back().index, 1u);
    std::vector<BYTE> slot1(size);
    std::vector<BYTE> slot0(size);
    uds.ReadCache(56, 0, slot1.data(), size);
    uds.ReadCache(55, 0, slot0.data(), size);
    EXPECT_EQ(slot1, answer);
    EXPECT_NE(slot0, answer);
}

TEST_F(UdsAccessorRulesTest, HostOnlySettersNeverSend) {
    std::vector<BYTE> record(130, 1);
    // Both link states are tried, because an accessor that merely stayed silent offline would pass
    // with one of them.
    for (bool online : {true, false}) {
        link.online = online;
        EXPECT_EQ(Run(Accessor::SetATMConfig, record), 1);
    }
    EXPECT_TRUE(requests.Calls().empty());
}

#undef UDS_NEEDS_RECORD

TEST_F(UdsAccessorRulesTest, OfflinePmInformationAnswersFromTheTestsSlot) {
    link.online = false;
    std::vector<BYTE> type(18, 0);
    EXPECT_EQ(Run(Accessor::GetSignalTypeInfo, type), 1);
    std::vector<BYTE> describe(45, 0);
    const DWORD mask = 0x10;
    // The mask sits at byte 10 and the test number at byte 6. The number is left at 0 here, which
    // selects the first test. Success is 12 for the two calls that take a mask, and 1 for the
    // signal type.
    std::memcpy(describe.data() + 10, &mask, 4);
    EXPECT_EQ(Run(Accessor::GetSignalDescrInfo, describe), 12);
    std::vector<BYTE> standard(41, 0);
    std::memcpy(standard.data() + 10, &mask, 4);
    EXPECT_EQ(Run(Accessor::GetPMDataStandardInfo, standard), 12);
    // No mask, or a test past the second: 0.
    std::vector<BYTE> empty(45, 0);
    EXPECT_EQ(Run(Accessor::GetSignalDescrInfo, empty), 0);
    const DWORD third = 2;
    std::memcpy(type.data() + 6, &third, 4);
    EXPECT_EQ(Run(Accessor::GetSignalTypeInfo, type), 0);
}

} // namespace uds_accessor_rules_test

namespace uds_accessor_rules_test {

TEST_F(UdsAccessorRulesTest, OfflinePrmAccessorsImitateTheTarget) {
    link.online = false;
    DS1_SEND_PRM_INFO send{};
    // The 9 marks the send record, so the end of the offline part can show that restoring the
    // settings resets this record too.
    send.prm4[0] = 9;
    EXPECT_EQ(uds.SetSendPRMInfo(send), 1);
    PRM_INFO info{};
    uds.GetPRMInfo(info);
    // With no unit to answer, the PRM information is filled with a fixed pattern of four bytes,
    // repeated. It does not depend on what was sent: the 9 does not appear in it.
    const BYTE pattern[] = {170, 85, 255, 136, 170, 85, 255, 136};
    EXPECT_EQ(std::memcmp(info.bytes4, pattern, sizeof pattern), 0);
    std::vector<DWORD> notified;
    for (const auto& n : notifications.Seen()) {
        notified.push_back(n.structId);
    }
    // The order is checked as well as the ids: 100 comes before 103.
    EXPECT_EQ(notified, (std::vector<DWORD>{100, 103}));

    notifications.Clear();
    DS1_PRM_CONFIG config{};
    config.bytes6[0] = 7;
    uds.SetPRMSetting(config);
    // Removes the notices of the Set above, so that the list compared below holds only those of
    // the restore.
    notifications.Clear();
    EXPECT_EQ(uds.RestoreDefaultPRMSetting(), 1);
    uds.GetPRMSetting(config);
    EXPECT_EQ(config.bytes6[0], 1); // byte 6
    EXPECT_EQ(config.bytes6[4], 1); // byte 10
    EXPECT_EQ(config.field4, 0);
    notified.clear();
    for (const auto& n : notifications.Seen()) {
        notified.push_back(n.structId);
        EXPECT_EQ(n.record, nullptr);
    }
    // One restore changes three records and reports each of them, in this order and with a null
    // record, so a page has to read the new values back itself.
    EXPECT_EQ(notified, (std::vector<DWORD>{101, 102, 100}));
    uds.GetSendPRMInfo(send);
    EXPECT_EQ(send.prm4[0], 0);

    link.online = true;
    EXPECT_EQ(uds.RestoreDefaultPRMSetting(), 1);
    EXPECT_EQ(requests.Count(Request::RestoreDefaultPRMConfigAPI), 1u);
}

// The naming ids the data layer answers: SONET terms until told otherwise, SDH terms with the
// SDH wording, both terms only when set; an id it does not list answers 0.
TEST(UdsNamingTest, NamingIdsFollowTheWordingAndTheBothSetting) {
    CUpdateDataStruct data;
    // Reads the three ids afresh at each call, in the order SDH, SONET, both, so every expected
    // triple below can be read in that order.
    const auto ids = [&] {
        return std::array<BYTE, 3>{data.GetNamingMode(CUpdateDataStruct::kNamingSdh),
                                   data.GetNamingMode(CUpdateDataStruct::kNamingSonet),
                                   data.GetNamingMode(CUpdateDataStruct::kNamingBoth)};
    };
    EXPECT_EQ(ids(), (std::array<BYTE, 3>{0, 1, 0}));
    data.SetNamingMode(1);
    EXPECT_EQ(ids(), (std::array<BYTE, 3>{1, 0, 0}));
    EXPECT_EQ(data.GetNamingMode(), 1);
    data.SetNamingValue(CUpdateDataStruct::kNamingBoth, 1);
    EXPECT_EQ(ids(), (std::array<BYTE, 3>{1, 0, 1}));
    // The both setting is kept apart from the wording: going back to mode 0 swaps the first two
    // ids, and the third stays 1.
    data.SetNamingMode(0);
    EXPECT_EQ(ids(), (std::array<BYTE, 3>{0, 1, 1}));
    EXPECT_EQ(data.GetNamingMode(BYTE{3}), 0);
    EXPECT_EQ(data.GetNamingMode(BYTE{200}), 0);
}

} // namespace uds_accessor_rules_test
