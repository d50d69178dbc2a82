// The record catalogue and the accessor table: counts, the ids without storage, shared storage,
// host defaults against the record declarations, and the rows still waiting for a declaration.

#include "src/data/CUpdateDataStruct.h"
#include "tests/data/UdsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace uds_catalogue_test {

// Tells whether the catalogue gives an id a place to keep its record. It looks at the place alone;
// Handled below adds the other two columns.
bool HasStorage(WORD id) {
    return uds::ChannelOf(id).place != uds::Place::None;
}

// An id counts as handled if any one of three columns says so: it has a place, its update differs
// from Tail, or its storage kind differs from None. An id lands in the list below only when all
// three are at their idle value.
bool Handled(WORD id) {
    return HasStorage(id) || uds::ChannelOf(id).update != uds::Update::Tail ||
           uds::ChannelOf(id).storage != uds::Storage::None;
}

TEST(UdsCatalogueTest, IdsWithoutStorageOrHandlingAreTheFiftyFourListed) {
    const std::set<WORD> expected = {
        0,   7,   8,   17,  18,  22,  23,  42,  43,  45,  47,  49,  54,  63,  64,  66,  67,  79,
        80,  81,  87,  88,  111, 115, 117, 127, 133, 134, 135, 146, 149, 150, 155, 156, 158, 159,
        160, 161, 162, 163, 164, 169, 172, 188, 191, 192, 193, 195, 199, 200, 219, 220, 221, 222};
    // A set drops duplicates, so an id typed twice in the list above would make the size fall
    // short of 54.
    ASSERT_EQ(expected.size(), 54u);
    std::set<WORD> none;
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        if (!Handled(id)) {
            none.insert(id);
        }
    }
    // Comparing whole sets fails both ways: when a listed id gains handling and when an unlisted
    // id loses it.
    EXPECT_EQ(none, expected);
    EXPECT_EQ(uds::kChannelCount, 223);
}

TEST(UdsCatalogueTest, SharedIdsUseOneStoragePlace) {
    // Each pair holds two ids that must resolve to the same place and the same slot within it.
    for (auto [a, b] : {std::pair<WORD, WORD>{21, 62}, {37, 197}}) {
        EXPECT_EQ(uds::ChannelOf(a).place, uds::ChannelOf(b).place) << a;
        EXPECT_EQ(uds::ChannelOf(a).slot, uds::ChannelOf(b).slot) << a;
        EXPECT_EQ(uds::ChannelOf(a).storage, uds::Storage::Shared);
    }
    // Ids of one record type that are not shared have their own slot.
    EXPECT_NE(uds::ChannelOf(5).slot, uds::ChannelOf(6).slot);
    EXPECT_NE(uds::ChannelOf(102).slot, uds::ChannelOf(105).slot);
}

TEST(UdsCatalogueTest, AnUpdateOnEitherSharedIdChangesWhatBothRead) {
    for (auto [a, b] : {std::pair<WORD, WORD>{21, 62}, {37, 197}}) {
        // A size of 0 marks a record without a declaration; the pair is then skipped, so this test
        // covers more pairs as declarations are added.
        const DWORD size = uds_test::SlotSize(a);
        if (size == 0) {
            // The record's family has not declared it yet: nothing to store.
            continue;
        }
        CUpdateDataStruct uds;
        // A non-zero fill lets every byte of the record be compared, not just a few fields.
        std::vector<BYTE> record(size, 0x5A);
        // The first four bytes of a record are its size word, so the fill is replaced there with
        // the real size.
        std::memcpy(record.data(), &size, 4);
        // The record arrives under the first id and is read back under the second, which works
        // only if both use one storage slot.
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, a, record.data(), size);
        std::vector<BYTE> seen(size);
        ASSERT_EQ(uds.ReadCache(b, 0, seen.data(), size), size);
        EXPECT_EQ(seen, record);
    }
}

TEST(UdsCatalogueTest, AfterConstructionEveryChannelIsPushedAndInvalid) {
    CUpdateDataStruct uds;
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        EXPECT_EQ(uds.Channel(id).targetPushed, 1) << id;
        EXPECT_EQ(uds.Channel(id).valid, 0) << id;
        EXPECT_EQ(uds.Channel(id).clientCount, 0) << id;
    }
    EXPECT_EQ(uds.AllPushed(), 1);
    // The store as a whole reports valid although every channel's valid byte is still 0: the two
    // are separate states.
    EXPECT_EQ(uds.IsValid(), 1);
}

TEST(UdsCatalogueTest, AnIdAboveTheTableIsNeverSubscribedPolledOrCounted) {
    CUpdateDataStruct uds;
    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    uds.SetLink(&link);
    uds.SetRequestTable(requests.Table());
    int page = 0;
    // 223 equals kChannelCount, the first id past the table, whose last id is 222.
    EXPECT_FALSE(uds.Subscribe(uds.GetClientID(), 223, &page, &uds_test::Notifications::Callback,
                               1000, 1, 1, 0));
    uds.RequestRecord(223);
    // Covers both calls above: neither the refused subscription nor the direct request reached the
    // request table.
    EXPECT_TRUE(requests.Calls().empty());
    BYTE record[64] = {};
    // The callback still answers 1 for an unknown id, so its return value does not tell whether
    // the record was taken.
    EXPECT_EQ(CUpdateDataStruct::UpdateCallback(nullptr, &uds, 223, record, sizeof record), 1);
    DWORD updates = 0;
    for (WORD id = 0; id < uds::kChannelCount; ++id) {
        // Summing all counters shows that the record was not booked on some other channel either.
        updates += uds.Channel(id).updateCounter;
    }
    EXPECT_EQ(updates, 0u);
}

TEST(UdsCatalogueTest, InvalidateAllRecordsClearsOnlyTheValidBytes) {
    CUpdateDataStruct uds;
    DS1_GENERATOR_CONFIG record{};
    record.size = sizeof record;
    record.framing = 2;
    CUpdateDataStruct::UpdateCallback(nullptr, &uds, 1, &record);
    // Checks the starting point: without a valid channel, the zero after the invalidation would
    // prove nothing.
    ASSERT_EQ(uds.Channel(1).valid, 1);
    uds.InvalidateAllRecords();
    EXPECT_EQ(uds.Channel(1).valid, 0);
    DS1_GENERATOR_CONFIG cached{};
    // The getter still answers 1 and hands out the old data after the invalidation. A caller that
    // needs to know whether the record is current has to look at the valid byte.
    EXPECT_EQ(uds.GetDS1GeneratorConfig(cached), 1);
    EXPECT_EQ(cached.framing, 2);
    // The counter stays at the one update received; invalidating neither resets it nor counts as
    // an update.
    EXPECT_EQ(uds.Channel(1).updateCounter, 1u);
}

// A default lies inside one declared field, as wide as the field's element (texts fill their
// field).
void ExpectInsideAField(const records::RecordDesc& desc, WORD offset, BYTE width,
                        const std::string& what) {
    for (const records::FieldDesc& field : desc.fields) {
        const DWORD begin = field.offset;
        // The end is exclusive. A field at offset 10 with three elements of 4 bytes spans 10 to
        // 22: a 4-byte default at 18 fits, one at 20 would reach 24 and does not.
        const DWORD end = begin + static_cast<DWORD>(field.width) * field.count;
        if (offset >= begin && offset + width <= end) {
            const bool text = field.kind == records::FieldKind::Text;
            if (!text) {
                // The default must start on an element. In a field at 10 with 4-byte elements, 14
                // passes, while 16 leaves a remainder of 2 and fails.
                EXPECT_EQ((offset - begin) % field.width, 0u) << what;
                // A single byte is also accepted, but because of the check above only as the first
                // byte of an element.
                EXPECT_TRUE(width == field.width || field.width == 1) << what;
            }
            return;
        }
    }
    // Reached when no field contains the whole default, which includes one that straddles two
    // fields.
    ADD_FAILURE() << what << ": no field of " << desc.name << " holds offset " << offset;
}

TEST(UdsCatalogueTest, HostDefaultsFitTheRecordDeclarations) {
    std::size_t checked = 0;
    for (const uds::HostDefault& value : uds::InitDefaults()) {
        const uds::PlaceRow& place = uds::PlaceOf(value.place);
        if (place.SlotSize() != 0) {
            // Offset plus width is the first byte after the default, so it may equal the slot
            // size. Places of size 0 have nothing to compare with and are passed over.
            EXPECT_LE(value.offset + value.width, place.SlotSize()) << place.record;
        }
        if (place.desc != nullptr) {
            ExpectInsideAField(*place.desc, value.offset, value.width, place.record);
            ++checked;
        }
    }
    for (const uds::RestoreDefaultValue& value : uds::RestoreDefaults()) {
        const uds::AccessorRow& row = uds::RowOf(value.accessor);
        // A restore default names an accessor, not a place, so the place is found in steps: the
        // accessor's row, the row's first id, that id's channel.
        const uds::PlaceRow& place = uds::PlaceOf(uds::ChannelOf(row.id0).place);
        // The row and the place reached through its id must name the same record, or the offsets
        // would be checked against the wrong declaration.
        EXPECT_EQ(std::string_view(place.record), row.record) << row.name;
        if (place.desc != nullptr) {
            ExpectInsideAField(*place.desc, value.offset, value.width, row.name);
            ++checked;
        }
    }
    // The DS1 generator and analyser defaults are checked today.
    EXPECT_GE(checked, 5u);
}

TEST(UdsCatalogueTest, InitRecordDefaultsWritesTheTellingValues) {
    CUpdateDataStruct uds;
    uds.InitRecordDefaults();
    DS1_GENERATOR_CONFIG generator{};
    uds.GetDS1GeneratorConfig(generator);
    EXPECT_EQ(generator.errorRate0, 0x01000002u);
    EXPECT_EQ(generator.errorRate1, 0x01000002u);
    // The defaults leave the size word of this record at zero.
    EXPECT_EQ(generator.size, 0u);
    DS1_ANALYSER_CONFIG analyser{};
    uds.GetDS1AnalyserConfig(analyser);
    EXPECT_EQ(analyser.counters160[0], 0x800FFFFFu);
    ROUND_TRIP_DELAY_CONFIG config[2] = {};
    uds.ReadCache(202, 0, &config[0], sizeof config[0]);
    // The second argument of ReadCache selects the slot; the two slots of record 202 default to
    // connection ids 0 and 1.
    uds.ReadCache(202, 1, &config[1], sizeof config[1]);
    EXPECT_EQ(config[0].connectionId, 0u);
    EXPECT_EQ(config[1].connectionId, 1u);
    BYTE testCase[98] = {};
    uds.ReadCache(38, 0, testCase, sizeof testCase);
    // The two texts start 21 bytes apart, at 56 and 77. Comparing them as C strings also requires
    // a zero byte after each.
    EXPECT_STREQ(reinterpret_cast<const char*>(testCase + 56), "Test 1");
    EXPECT_STREQ(reinterpret_cast<const char*>(testCase + 77), "Test 2");
    // The allowed transmit offset range, lowest at 18 and highest at 26.
    BYTE freqStats[50] = {};
    uds.ReadCache(205, 0, freqStats, sizeof freqStats);
    double lowest = 0.0;
    double highest = 0.0;
    // Copied out rather than read through a pointer, since 18 and 26 are not multiples of 8 and a
    // double there may be misaligned.
    std::memcpy(&lowest, freqStats + 18, 8);
    std::memcpy(&highest, freqStats + 26, 8);
    EXPECT_EQ(lowest, -99.0);
    EXPECT_EQ(highest, 99.0);
    // The transmit overhead's capability and enable masks (297, 301) both offer bit 10; the
    // receive record keeps zero masks.
    for (const auto& [id, expected] : {std::pair<WORD, DWORD>{5, 1024}, {6, 0}}) {
        // The buffer is declared inside the loop, so the receive record starts from zeros and
        // cannot inherit the transmit masks.
        BYTE overhead[343] = {};
        uds.ReadCache(id, 0, overhead, sizeof overhead);
        DWORD capability = 0;
        DWORD enable = 0;
        std::memcpy(&capability, overhead + 297, 4);
        std::memcpy(&enable, overhead + 301, 4);
        // 1024 is 1 << 10, the mask with only bit 10 set.
        EXPECT_EQ(capability, expected) << "record " << id;
        EXPECT_EQ(enable, expected) << "record " << id;
    }
    // Smart Mode: nothing selected, no path found yet.
    BYTE selection[14] = {};
    uds.ReadCache(170, 0, selection, sizeof selection);
    // Here the first byte does hold the record's length, 14, unlike the DS1 generator, whose size
    // stays zero.
    EXPECT_EQ(selection[0], 14);
    // Bytes 6 to 13 must all be 0xFF, which is why the count has to reach 8.
    EXPECT_EQ(std::count(selection + 6, selection + 14, 0xFF), 8);
    BYTE high[115] = {};
    uds.ReadCache(167, 0, high, sizeof high);
    EXPECT_EQ(high[10], 255);
    EXPECT_EQ(high[24], ' ');
    EXPECT_EQ(high[87], ' ');
    EXPECT_EQ(high[89], 3);
    EXPECT_EQ(high[90], 255);
    BYTE status[16] = {};
    uds.ReadCache(165, 0, status, sizeof status);
    EXPECT_EQ(status[8], 255);
    EXPECT_EQ(status[12], 3);
}

// Offline, the environment alarm records read back carry the number of their place, so a page
// or a settings file can set them again (a number 0 is refused by the setters).
TEST(UdsCatalogueTest, EnvironmentAlarmSlotsHoldTheirNumbers) {
    CUpdateDataStruct uds;
    uds.InitRecordDefaults();
    // The id and record length to read for each kind; the 33-byte buffer below fits the longest of
    // them.
    const struct {
        WORD id;
        DWORD size;
    } records[] = {{141, 33}, {142, 10}, {151, 8}};
    for (const auto& record : records) {
        for (BYTE slot = 0; slot < 4; ++slot) {
            BYTE bytes[33] = {};
            ASSERT_EQ(uds.ReadCache(record.id, slot, bytes, record.size), record.size);
            // Slots count from 0 but the number in byte 6 counts from 1, so slot 3 must hold 4.
            EXPECT_EQ(bytes[6], slot + 1) << "struct " << record.id << " slot " << int{slot};
            EXPECT_EQ(bytes[0], 0) << "struct " << record.id; // the size word stays zero
        }
    }
    // Room for four relay records of 10 bytes; the contacts below need 4 times 33, or 132.
    BYTE relays[40] = {};
    // With 0 as the second argument, one call fills all four records, one after the other.
    ASSERT_EQ(uds.GetOutputRelay(reinterpret_cast<OUTPUT_RELAY*>(relays), 0), 1);
    BYTE contacts[132] = {};
    ASSERT_EQ(uds.GetDryContact(reinterpret_cast<DRY_CONTACT*>(contacts), 0), 1);
    for (int n = 0; n < 4; ++n) {
        // For n = 2 the relay number lies at 10 * 2 + 6 = 26 and the contact number at 33 * 2 + 6
        // = 72; both must be 3.
        EXPECT_EQ(relays[10 * n + 6], n + 1);
        EXPECT_EQ(contacts[33 * n + 6], n + 1);
    }
}

TEST(UdsAccessorTableTest, TheRowsCountAsTheTableSays) {
    ASSERT_EQ(uds::kAccessorCount, 320u);
    std::map<std::string, int> verbs;
    std::map<uds::Rule, int> rules;
    std::set<std::string> names;
    for (std::size_t i = 0; i < uds::kAccessorCount; ++i) {
        const uds::AccessorRow& row = uds::RowOf(static_cast<uds::Accessor>(i));
        names.insert(row.name);
        const std::string_view name = row.name;
        // No verb here is a prefix of another, so their order does not change the counts. A name
        // that starts with none of them is not counted at all.
        for (const char* verb : {"RestoreDefault", "Get", "Set", "Store", "Clear"}) {
            if (name.starts_with(verb)) {
                ++verbs[verb];
                break;
            }
        }
        ++rules[row.rule];
    }
    // As many distinct names as rows, so no accessor name occurs twice.
    EXPECT_EQ(names.size(), 320u);
    EXPECT_EQ(verbs["Get"], 160);
    EXPECT_EQ(verbs["Set"], 98);
    EXPECT_EQ(verbs["RestoreDefault"], 54);
    EXPECT_EQ(verbs["Store"], 6);
    // The five counts add up to 160 + 98 + 54 + 6 + 2 = 320, so every row starts with one of the
    // verbs. Adding an accessor means changing its verb count, its rule count and the total.
    EXPECT_EQ(verbs["Clear"], 2);
    using R = uds::Rule;
    // These counts also add up to 320. Since the whole maps are compared, a row with a rule not
    // listed here fails the test too.
    const std::map<R, int> expected = {{R::C, 110}, {R::S, 77}, {R::D, 34}, {R::E, 29}, {R::Dc, 19},
                                       {R::X, 17},  {R::K, 10}, {R::F, 9},  {R::V, 5},  {R::H, 4},
                                       {R::A, 4},   {R::O, 1},  {R::Da, 1}};
    EXPECT_EQ(rules, expected);
}

TEST(UdsAccessorTableTest, EveryRequestNamedIsInTheRequestTable) {
    for (std::size_t i = 0; i < uds::kAccessorCount; ++i) {
        const uds::AccessorRow& row = uds::RowOf(static_cast<uds::Accessor>(i));
        // Rows without a request have no name to look up; None itself is checked once after the
        // loop.
        if (row.request == uds::Request::None) {
            continue;
        }
        // The row's request is a member of the table by name (the table compiles only so).
        EXPECT_STRNE(uds::RequestName(row.request), "") << row.name;
        EXPECT_TRUE(uds::RequestBuilt(row.request)) << row.name;
    }
    EXPECT_FALSE(uds::RequestBuilt(uds::Request::None));
}

TEST(UdsAccessorTableTest, RowsWaitingForTheirRecordDeclaration) {
    std::vector<std::string> waiting;
    std::size_t live = 0;
    for (std::size_t i = 0; i < uds::kAccessorCount; ++i) {
        const uds::AccessorRow& row = uds::RowOf(static_cast<uds::Accessor>(i));
        // The ATM records are the ATM service's, not the cache's.
        if (std::string_view(row.hook) == "Atm") {
            ++live;
            continue;
        }
        // Stays null both when no place carries the row's record name and when the place found has
        // no declaration; either way the row is waiting.
        const records::RecordDesc* desc = nullptr;
        for (const uds::PlaceRow& place : uds::Places()) {
            if (std::string_view(place.record) == row.record) {
                desc = place.desc;
            }
        }
        if (desc == nullptr) {
            waiting.push_back(std::string(row.name) + " (" + row.record + ")");
        } else {
            ++live;
        }
    }
    // Live today: the DS1 rows (generator, analyser, connector, signal analyser, PRM and BOM).
    EXPECT_GE(live, 20u);
    // The waiting rows are printed, not asserted, so a missing declaration alone does not fail the
    // test; only the floor of 20 live rows does.
    std::cout << waiting.size() << " rows wait for their record's declaration:\n";
    for (const auto& row : waiting) {
        std::cout << "  " << row << "\n";
    }
}

} // namespace uds_catalogue_test
