/*
 * Checks that a test setup written by PresetFile as a text of bracketed sections loads back byte
 * for byte, and that damaged, foreign or partly refused files apply what they can and name the
 * rest. Sections travel between file and data layer through the SectionDesc tables, while the test
 * case, relays and contacts go through PresetServices, replaced here by the recording
 * FakeServices. The helpers fill records from those same tables, so the round trip follows them.
 * The message box answerer and the write fault are process-wide and are cleared in TearDown.
 */
#include "src/settings/PresetFile.h"

#include "platform/ui/MessageBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace preset_file_test {

using namespace settings;

// Reads without translating line ends, so the CR LF pairs can be compared. A file that cannot be
// opened gives an empty string and no failure of its own; it shows up in the comparison the caller
// makes.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces a file that is already there, which lets the cases of one test reuse a path. The
// temporary stream is closed when the statement ends, so a following Load sees the whole text.
void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The test case and the environment alarms as the data layer will offer them: recorded.
class FakeServices final : public PresetServices {
public:
    // Recorded before the status is returned, so a test case that the fake refuses still counts as
    // sent. The same holds for relays and severities.
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record) override {
        testCases.push_back(record);
        return testCaseStatus;
    }
    // Copies four records lying back to back; the caller's buffer must have room for all of them.
    BYTE GetOutputRelays(BYTE* fourRelays) override {
        std::memcpy(fourRelays, relays, sizeof(relays));
        return 1;
    }
    BYTE GetDryContacts(BYTE* fourContacts) override {
        std::memcpy(fourContacts, contacts, sizeof(contacts));
        return 1;
    }
    BYTE SetOutputRelay(const BYTE* relay) override {
        // The pointer belongs to the caller, so the bytes are copied into a vector of their own
        // for checking after the load.
        sentRelays.emplace_back(relay, relay + kRelaySize);
        return relayStatus;
    }
    BYTE SetOutputRelaySeverity(BYTE number, BYTE severity) override {
        severities.emplace_back(number, severity);
        return severityStatus;
    }
    BYTE SetDryContact(const BYTE* contact) override {
        sentContacts.emplace_back(contact, contact + kContactSize);
        return 1;
    }

    bool UnitReachable() override { return reachable; }
    // A status of 1 means taken. The tests use 15 for the test case and 8 for relays and
    // severities as refusals, after which the load goes on, and a relay status of 2 for no answer,
    // which stops it.
    BYTE testCaseStatus = 1;
    BYTE relayStatus = 1;
    BYTE severityStatus = 1;
    bool reachable = true;
    // Zeroed by default, which leaves the number byte, byte 6 of a record, at 0. A load refuses a
    // contact numbered 0, so a test that saves from here and expects everything back has to number
    // the records 1 to 4 first.
    BYTE relays[4 * kRelaySize] = {};
    BYTE contacts[4 * kContactSize] = {};
    std::vector<TEST_CASE_CONFIG> testCases;
    std::vector<std::vector<BYTE>> sentRelays;
    std::vector<std::pair<BYTE, BYTE>> severities;
    std::vector<std::vector<BYTE>> sentContacts;
};

// The section points to an entry found by FindSection and is not owned. The selector goes to the
// entry's get and set functions and tells records apart that share a section, such as the mappings
// of the STM multiplexer.
struct Item {
    const SectionDesc* section;
    Selector selector;
};

// The record sections of a list, the PRM block opened into its three sections.
std::vector<Item> RecordSections(const std::vector<ListEntry>& list) {
    std::vector<Item> items;
    for (const ListEntry& entry : list) {
        // PRM is an entry of the lists but not a header in the file. It stands for three sections
        // in a fixed order, and all three take the selector of the entry.
        if (std::string(entry.section) == "PRM") {
            for (const char* h :
                 {"[DS1_PRM_CONFIG]", "[DS1_SEND_PRM_INFO]", "[DS1_BIT_ORIENTED_MESSAGE]"}) {
                items.push_back({FindSection(h), entry.selector});
            }
        } else if (const SectionDesc* s = FindSection(entry.section)) {
            // A name that FindSection does not know has no record behind it and is passed over, so
            // callers can rely on a non-null section here.
            items.push_back({s, entry.selector});
        }
    }
    return items;
}

// The buffer takes its size from the record description, which the get function needs: it receives
// a bare pointer and no length.
std::vector<BYTE> Get(CUpdateDataStruct& data, const Item& item) {
    std::vector<BYTE> record(item.section->record->size);
    item.section->get(data, record.data(), item.selector);
    return record;
}

// Fills every carried field with a distinct value that is not a host default.
void Fill(const SectionDesc& section, const Selector& selector, BYTE* r, unsigned& g) {
    // The counter g is not reset between sections, so neighbouring fields and neighbouring
    // sections get different values and a swapped pair of lines is noticed. Each form gets values
    // that strain its text form, within the range the field can hold.
    for (const Line& line : section.lines) {
        BYTE* p = r + line.offset;
        ++g;
        switch (line.form) {
        // Runs from 1 to 250 and then starts again, so it is not 0: g = 249 gives 250 and g = 250
        // gives 1.
        case Form::U8:
            *p = static_cast<BYTE>(1 + g % 250);
            break;
        // The field is a word in the record but only 8 bits of it count, so the value stays at 200
        // or below.
        case Form::U16As8: {
            const WORD v = static_cast<WORD>(1 + g % 200);
            std::memcpy(p, &v, 2);
            break;
        }
        case Form::U16: {
            const WORD v = static_cast<WORD>(1000 + g);
            std::memcpy(p, &v, 2);
            break;
        }
        // Negative, so that a reader or writer that loses the sign is caught.
        case Form::I32: {
            const std::int32_t v = -static_cast<std::int32_t>(1000 + g);
            std::memcpy(p, &v, 4);
            break;
        }
        // Above 2147483647, so the value is lost if it passes through a signed 32-bit number on
        // the way.
        case Form::U32: {
            const DWORD v = 4000000000u - g;
            std::memcpy(p, &v, 4);
            break;
        }
        // Eighths are exact in binary and need at most three decimals, so the text can give the
        // same double back: g = 2 writes 0.375.
        case Form::F64: {
            const double v = (g + 1) * 0.125;
            std::memcpy(p, &v, 8);
            break;
        }
        // Close to the largest 64-bit number. A detour through a double would round it, since a
        // double keeps 53 bits.
        case Form::U64Text: {
            const std::uint64_t v = UINT64_MAX - g;
            std::memcpy(p, &v, 8);
            break;
        }
        // The CR LF inside the text checks that line ends are written as marks and do not split
        // the line. The field is cleared first so that no byte of an earlier content follows the
        // new one.
        case Form::Trace: {
            const std::string t = "tr\r\n" + std::to_string(g);
            std::memset(p, 0, 64);
            std::memcpy(p, t.data(), t.size());
            break;
        }
        case Form::Name: {
            const std::string t = "name " + std::to_string(g);
            std::memset(p, 0, 21);
            std::memcpy(p, t.data(), t.size());
            break;
        }
        case Form::Gap:
            break;
        }
    }
    // A field whose values come from a list takes one of them.
    for (const Line& line : section.lines) {
        const BYTE width = WidthOf(line.form);
        // A field counts as bound to a list when both -1 and 1000000 are refused. A field that
        // takes either of them keeps the value from the first pass.
        const bool listed = !ValueAllowed(section.header, line.offset, -1) &&
                            !ValueAllowed(section.header, line.offset, 1000000);
        if (!listed || (width != 1 && width != 2 && width != 4)) {
            continue;
        }
        // Tries the 64 values from 0 to 63, beginning at g modulo 64, and takes the first the list
        // allows. With g = 70 and a list of 0 to 2 it starts at 6, runs to 63, wraps and stops at
        // 0. If none fits, the earlier value stays.
        for (unsigned k = 0; k < 64; ++k) {
            const std::int32_t v = static_cast<std::int32_t>((g + k) % 64);
            if (ValueAllowed(section.header, line.offset, v)) {
                std::memcpy(r + line.offset, &v, width); // little-endian: the low bytes first
                break;
            }
        }
    }
    // The bytes that choose a setter name the record the file was written from.
    if (section.reader == ReaderKind::StmMux) {
        // Set after both loops, which may have put a counter value here. A load picks the setter
        // from this byte, so a stray value would send the record to a different place than the one
        // it is read back from.
        r[8] = static_cast<BYTE>(selector.stmMapping);
    } else if (section.reader == ReaderKind::PdhMux) {
        r[5] = static_cast<BYTE>(selector.vcKind);
    }
}

// Gives the byte offsets that the file's lines account for: a line at offset 8 with a width of 4
// adds 8, 9, 10 and 11. The round trip expects the saved value at these offsets and treats the
// remaining bytes separately.
std::set<unsigned> Carried(const SectionDesc& section) {
    std::set<unsigned> bytes;
    for (const Line& line : section.lines) {
        for (unsigned b = 0; b < WidthOf(line.form); ++b) {
            bytes.insert(line.offset + b);
        }
    }
    return bytes;
}

// A type of 0 means that the slot has no test. The large numbers are chosen on purpose: 5000000000
// does not fit in 32 bits, and 4000000000 does not fit in a signed 32-bit number.
void SetTestCase(CUpdateDataStruct& data, DWORD test1, DWORD test2) {
    TEST_CASE_CONFIG tc{};
    tc.size = 98;
    tc.version = 2;
    tc.test1Type = test1;
    tc.test1TimeMs = 5000000000ull;
    tc.test1Running = 1;
    tc.test1Setting = 77;
    tc.test1Options = 3;
    tc.test2Type = test2;
    tc.test2TimeMs = 12;
    tc.test2Setting = 4000000000u;
    tc.test2Options = 9;
    // The names are part of the record but not of the file, so a later load has to leave them as
    // they stand in the data layer.
    std::strcpy(tc.test1Name, "first");
    std::strcpy(tc.test2Name, "second");
    // Goes in by the way a record from the unit arrives, so the cache is filled without a setter
    // and without sending.
    CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, &tc, sizeof(tc));
}

// Distinct values in every section the codes save, and in the relays and contacts.
void FillSource(CUpdateDataStruct& data, FakeServices& services, std::initializer_list<int> codes) {
    // One counter for all codes, so sections of the first and the second test do not share a run
    // of values.
    unsigned g = 0;
    for (int code : codes) {
        for (const Item& item : RecordSections(SavingList(code))) {
            // Starts from the record as the data layer holds it. Bytes that no line carries
            // therefore keep their defaults and are not filled with made-up content.
            std::vector<BYTE> r = Get(data, item);
            Fill(*item.section, item.selector, r.data(), g);
            if (item.section->set != nullptr) {
                item.section->set(data, r.data(), item.selector);
            } else {
                // Analyser records have no setter: the target pushes them.
                CUpdateDataStruct::UpdateCallback(nullptr, &data,
                                                  item.section->record->structIds[0], r.data(),
                                                  static_cast<DWORD>(r.size()));
            }
        }
    }
    for (int r = 0; r < 4; ++r) {
        BYTE* relay = services.relays + r * kRelaySize;
        for (std::size_t b = 0; b < kRelaySize; ++b) {
            // Makes the four relays differ in each byte: byte 8 of the second one is 10 * 1 + 8 +
            // 1 = 19. Bytes 6 and 9 are then set by hand, as byte 6 has to hold the relay's number
            // from 1 to 4.
            relay[b] = static_cast<BYTE>(10 * r + b + 1);
        }
        relay[6] = static_cast<BYTE>(r + 1);
        relay[9] = 0;
        BYTE* contact = services.contacts + r * kContactSize;
        for (std::size_t b = 0; b < kContactSize; ++b) {
            contact[b] = static_cast<BYTE>(40 * r + b + 1);
        }
        contact[6] = static_cast<BYTE>(r + 1);
        // The counter bytes are no text, so the 21 bytes of the name are cleared and get a short
        // word that ends in a zero byte.
        std::memset(contact + 7, 0, 21);
        std::memcpy(contact + 7, "Door", 4);
    }
}

// Collects the struct ids the data layer notifies, in their order.
struct SeenIds {
    // The user data is the address of the vector passed to SetUpdateCallback, so that vector must
    // stay alive for as long as the callback is set.
    static int Callback(void* userData, DWORD structId, void*) {
        static_cast<std::vector<DWORD>*>(userData)->push_back(structId);
        return 1;
    }
};

class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each message is kept and answered with OK at once. Without this a message box would wait
        // for a user and hold up the test.
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
    }
    void TearDown() override {
        // The answerer captures this fixture and must not outlive it. The write fault is cleared
        // here too, because a test that stops at an ASSERT would not reach its own reset.
        ui::SetMessageBoxAnswerer(nullptr);
        SetWriteFault(nullptr);
    }
    std::string PathOf(const char* name) const { return home.Path() + "/" + name; }

    sui::test::TempHome home;
    std::vector<ui::MessageBoxRequest> boxes;
};

// Every code with sections and one pair: what the target receives equals what was saved in
// every carried byte, keeps its own bytes elsewhere and carries the section's load code.
TEST_F(PresetFileTest, RoundTripOverEveryCodeWithSections) {
    // Codes up to 23 and the ten listed ones go into the first slot, 83 to 154 into the second.
    // The last pair fills both slots and so covers the joining of two loading lists.
    std::vector<std::pair<int, int>> pairs;
    for (int code = 1; code <= 23; ++code) {
        pairs.push_back({code, 0});
    }
    for (int code : {50, 51, 52, 53, 54, 70, 71, 72, 73, 1000}) {
        pairs.push_back({code, 0});
    }
    for (int code = 83; code <= 154; ++code) {
        pairs.push_back({0, code});
    }
    pairs.push_back({7, 92});
    const std::string path = PathOf("round.set");
    for (const auto& [test1, test2] : pairs) {
        SCOPED_TRACE(testing::Message() << "codes " << test1 << ", " << test2);
        // Two data layers are needed: one is filled and saved, the other stays at its defaults and
        // receives the load. With a single one, a load that did nothing would look like a perfect
        // round trip.
        CUpdateDataStruct from;
        CUpdateDataStruct into;
        from.InitRecordDefaults();
        into.InitRecordDefaults();
        FakeServices fromServices;
        FakeServices intoServices;
        FillSource(from, fromServices, {test1, test2});
        SetTestCase(from, static_cast<DWORD>(test1), static_cast<DWORD>(test2));
        PresetFile saver(&from, &fromServices);
        ASSERT_TRUE(saver.Save(path, 0));

        std::vector<Item> items;
        for (int code : {test1, test2}) {
            if (code != 0) {
                // The loading list is used here and the saving list in FillSource, as the two may
                // differ: code 1 saves the PRM block twice.
                for (const Item& item : RecordSections(LoadingList(code))) {
                    items.push_back(item);
                }
            }
        }
        std::vector<std::vector<BYTE>> before;
        for (const Item& item : items) {
            before.push_back(Get(into, item));
        }
        // The records reach the target in the order of the loading lists.
        std::vector<DWORD> expectedOrder;
        {
            CUpdateDataStruct scratch;
            scratch.InitRecordDefaults();
            // The expected order is not written down but produced: the same setters are called on
            // a spare data layer, and the struct ids it reports are kept. Sections that are not
            // applied or have no setter report nothing and are left out.
            scratch.SetUpdateCallback(&SeenIds::Callback, &expectedOrder);
            for (const Item& item : items) {
                if (item.section->reader != ReaderKind::NotApplied &&
                    item.section->set != nullptr) {
                    std::vector<BYTE> r = Get(scratch, item);
                    item.section->set(scratch, r.data(), item.selector);
                }
            }
        }
        std::vector<DWORD> order;
        into.SetUpdateCallback(&SeenIds::Callback, &order);
        PresetFile loader(&into, &intoServices);
        ASSERT_TRUE(loader.Load(path));
        // The callback is removed before the checks, because order is destroyed ahead of the data
        // layer that still holds its address.
        into.SetUpdateCallback(nullptr, nullptr);
        EXPECT_EQ(loader.NotApplied(), std::vector<std::string>{});
        EXPECT_EQ(order, expectedOrder);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SectionDesc& section = *items[i].section;
            SCOPED_TRACE(section.header);
            const std::vector<BYTE> saved = Get(from, items[i]);
            const std::vector<BYTE> loaded = Get(into, items[i]);
            // Such a section is in the file but the load passes over it, so the target's record
            // must be exactly what it was.
            if (section.reader == ReaderKind::NotApplied) {
                EXPECT_EQ(loaded, before[i]);
                continue;
            }
            // The saved record is not the one the target held: the load changed something.
            EXPECT_NE(saved, before[i]);
            const std::set<unsigned> carried = Carried(section);
            for (unsigned b = 0; b < loaded.size(); ++b) {
                // The bytes of the load code are skipped here, since they hold neither the saved
                // nor the earlier value; they are checked as one number below.
                const bool code = section.code.width != 0 && b >= section.code.offset &&
                                  b < section.code.offset + section.code.width;
                if (code) {
                    continue;
                }
                // A carried byte comes from the file. Another byte keeps what the target had,
                // except in the STM multiplexer record, where it is expected to be 0.
                const BYTE expected = carried.count(b) != 0                  ? saved[b]
                                      : section.reader == ReaderKind::StmMux ? 0
                                                                             : before[i][b];
                ASSERT_EQ(loaded[b], expected) << "byte " << b;
            }
            if (section.code.width != 0) {
                // Cleared first, because a code narrower than four bytes fills only the low bytes
                // of the number on a little-endian host.
                DWORD value = 0;
                std::memcpy(&value, loaded.data() + section.code.offset, section.code.width);
                EXPECT_EQ(value, section.code.value);
            }
        }
        // The environment alarms, once per test, from the first occurrence.
        const std::size_t tests = (test1 != 0) + (test2 != 0);
        ASSERT_EQ(intoServices.sentRelays.size(), 4 * tests);
        ASSERT_EQ(intoServices.sentContacts.size(), 4 * tests);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(intoServices.sentRelays[r],
                      std::vector<BYTE>(fromServices.relays + r * kRelaySize,
                                        fromServices.relays + (r + 1) * kRelaySize));
            // The severity is a byte of the relay record, byte 8, but it also travels in a call of
            // its own together with the relay's number.
            EXPECT_EQ(intoServices.severities[r],
                      std::make_pair(static_cast<BYTE>(r + 1), fromServices.relays[r * 10 + 8]));
            EXPECT_EQ(intoServices.sentContacts[r],
                      std::vector<BYTE>(fromServices.contacts + r * kContactSize,
                                        fromServices.contacts + (r + 1) * kContactSize));
        }
        // Both tests share one record, so even a pair sends the test case once.
        ASSERT_EQ(intoServices.testCases.size(), 1u);
        const TEST_CASE_CONFIG& tc = intoServices.testCases[0];
        EXPECT_EQ(tc.test1Type, static_cast<DWORD>(test1));
        EXPECT_EQ(tc.test2Type, static_cast<DWORD>(test2));
        EXPECT_EQ(tc.test1TimeMs, 5000000000ull);
        EXPECT_EQ(tc.test2Setting, 4000000000u);
        EXPECT_EQ(tc.test1Options, 3u);
        EXPECT_EQ(tc.test2Options, 9u);
        EXPECT_EQ(tc.version, 2);
    }
}

// A file cut inside a section, and the other kinds of damaged input: each sends what it still
// holds whole and lists the rest.
TEST_F(PresetFileTest, DamagedInputSendsOnlyWholeSections) {
    const std::string opening = "[FIRST CONNECTION]\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
                                "[SECOND CONNECTION]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n98\r\n2\r\n\r\n";
    const std::string connector = "[DS1_CONNECTOR_CONFIG]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n16\r\n2\r\n";
    // A number too long for its type wraps and is not held at a limit. As 100000000 is a multiple
    // of 256, the last eight digits of the 30-digit number settle its low byte: 34567890 leaves
    // 210, which is 0xD2. The line of 5000 characters is cut after 2047, so the first field sees
    // 2047 sevens and the rest moves into the lines that follow.
    const struct {
        const char* name;
        std::string file;
        // Names sections whose header is in the file but whose lines are not complete. A section
        // the file does not contain at all is not listed.
        std::vector<std::string> notApplied;
        int connectorLbo; // byte 4 of the DS1 connector sent, -1: not sent
    } cases[] = {
        {"cut inside a section",
         opening + "[DS1_CONNECTOR_CONFIG]\r\n1\r\n2\r\n3\r\n",
         {"[DS1_CONNECTOR_CONFIG]"},
         -1},
        {"headers only",
         opening + "[DS1_CONNECTOR_CONFIG]\r\n[DS1_GENERATOR_CONFIG]\r\n[ENV_ALARM_CONFIG]\r\n",
         {"[DS1_CONNECTOR_CONFIG]", "[DS1_GENERATOR_CONFIG]", "[ENV_ALARM_CONFIG]"},
         -1},
        {"a 30-digit number",
         opening + "[DS1_CONNECTOR_CONFIG]"
                   "\r\n123456789012345678901234567890\r\n2\r\n3\r\n4\r\n5\r\n16\r\n2\r\n",
         {},
         0xD2},
        {"a 5000-character line",
         opening + "[DS1_CONNECTOR_CONFIG]\r\n" + std::string(5000, '7') +
             "\r\n2\r\n3\r\n4\r\n5\r\n16\r\n2\r\n",
         {},
         static_cast<int>(ParseInteger(std::string(2047, '7')) & 0xFF)},
        {"a whole section", opening + connector, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("damaged.set");
        Spill(path, c.file);
        CUpdateDataStruct data;
        data.InitRecordDefaults();
        DS1_CONNECTOR_CONFIG cached{};
        // Snapshot of the defaults. A refused section must leave the record identical to it, with
        // no leading values taken over from the lines that were present.
        data.GetDS1ConnectorConfig(cached, 0);
        FakeServices services;
        boxes.clear();
        PresetFile preset(&data, &services);
        // A damaged section does not make the load fail: Load returns true and the damage is
        // reported through NotApplied.
        ASSERT_TRUE(preset.Load(path));
        EXPECT_EQ(preset.NotApplied(), c.notApplied);
        DS1_CONNECTOR_CONFIG now{};
        data.GetDS1ConnectorConfig(now, 0);
        if (c.connectorLbo < 0) {
            EXPECT_EQ(std::memcmp(&now, &cached, sizeof(now)), 0);
        } else {
            EXPECT_EQ(now.lineBuildOut, static_cast<BYTE>(c.connectorLbo));
            EXPECT_EQ(now.changedMask, 0x3Fu);
        }
    }
}

TEST_F(PresetFileTest, ALongLineWarnsThroughTheSeamAndShiftsLaterLines) {
    const std::string path = PathOf("long.set");
    Spill(path,
          "[FIRST CONNECTION]\r\n1\r\n0\r\n0\r\n0\r\n0\r\n[SECOND CONNECTION]\r\n0\r\n0\r\n0\r\n"
          "0\r\n0\r\n98\r\n2\r\n[DS1_CONNECTOR_CONFIG]\r\n" +
              std::string(5000, '1') + "\r\n2\r\n3\r\n4\r\n5\r\n16\r\n2\r\n");
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Load(path));
    // An ASSERT, because the next line reads the first box and there would be none if the warning
    // were missing.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].caption, "Warning !");
    // The split line gives two more lines: 1111.., 1111.., 111.., 2, 3, 4, 5.
    DS1_CONNECTOR_CONFIG now{};
    data.GetDS1ConnectorConfig(now, 0);
    // The 5000 characters are read as 2047, 2047 and 906. The section's seven lines are then those
    // three pieces followed by 2, 3, 4 and 5, and the last three of them are clock mode, size and
    // version.
    EXPECT_EQ(now.clockMode, 3);
    EXPECT_EQ(now.size, 4u);
    EXPECT_EQ(now.version, 5);
}

TEST_F(PresetFileTest, TracesWithLineEndsAndLongTextsComeBackWhole) {
    const SectionDesc& section = *FindSection("[SONET_OVERHEAD_STRUCT]");
    // The ones make the other fields non-zero, so the texts placed below are the special cases.
    // The writer and the reader are used directly here, without a PresetFile or a data layer.
    std::vector<BYTE> oh(section.record->size, 1);
    std::memset(oh.data() + 34, 0, 64);
    std::memcpy(oh.data() + 34, "J1 trace\r\n", 10);
    std::memset(oh.data() + 146, 'x', 64); // no zero byte: read at most 64
    oh[223] = 0;                           // empty: written "0"
    SettingsWriter out;
    WriteSection(section, oh.data(), out);
    const std::string text = out.Text();
    EXPECT_NE(text.find("\r\nJ1 trace<cr><lf>\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + std::string(64, 'x') + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0\r\n"), std::string::npos);

    const std::string path = PathOf("trace.set");
    Spill(path, text);
    SettingsLines lines;
    ASSERT_TRUE(lines.Read(path));
    // Filled with 0xEE so that a byte the reader leaves alone is told from one it sets to 0.
    std::vector<BYTE> back(section.record->size, 0xEE);
    // The 1 is the index of the first line behind the header. A result above 0 means that the
    // section was read whole.
    ASSERT_GT(ReadSectionLines(section, lines.Lines(), 1, back.data()), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(back.data() + 34), "J1 trace\r\n");
    // The field has 64 bytes and the reader keeps one for the closing zero, so 64 characters
    // written come back as 63.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.data() + 146)), std::string(63, 'x'));
    // An empty trace is written as 0, since an empty line would not be a value, and it is read
    // back as that character.
    EXPECT_STREQ(reinterpret_cast<const char*>(back.data() + 223), "0");
    // A short trace leaves nothing of a former longer one after it.
    EXPECT_EQ(back[223 + 2], 0);

    // A 100-character line with line-end marks: the marks become bytes first, then 63 are kept.
    std::vector<std::string> edited = lines.Lines();
    // The line is 8 + 92 = 100 characters long. Turned into bytes first, the marks shrink to 2,
    // leaving 94, of which 2 + 61 = 63 are kept. Cutting before the conversion would leave fewer y
    // characters.
    edited[31] = "<cr><lf>" + std::string(92, 'y');
    ASSERT_GT(ReadSectionLines(section, edited, 1, back.data()), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.data() + 34)),
              "\r\n" + std::string(61, 'y'));
}

TEST_F(PresetFileTest, OpeningSectionsAndTitlesAsWritten) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    SetTestCase(data, 24, 0);
    FakeServices services;
    PresetFile preset(&data, &services);
    TelecomTabDisplay layout{};
    std::strcpy(layout.titles[0], "Caf\xC3\xA9"); // UTF-8 é, written as Windows-1252 0xE9
    std::strcpy(layout.titles[2], "   ");
    for (int p = 0; p < 6; ++p) {
        // The two columns run in opposite directions, 0 to 5 and 70 down to 65, so exchanged rows
        // or columns would be seen in the text and after the load.
        layout.panelIds[p][0] = static_cast<DWORD>(p);
        layout.panelIds[p][1] = static_cast<DWORD>(70 - p);
    }
    preset.SetTelecomTabDisplay(layout);
    const std::string path = PathOf("open.set");
    ASSERT_TRUE(preset.Save(path, 1));
    const std::string text = Slurp(path);
    // Pins the exact bytes ahead of the first record section. An empty title is written as one
    // blank, a title of three blanks as it is, and 5000000000 in full.
    EXPECT_EQ(
        text.substr(0, text.find("[BITS_CONNECTOR_CONFIG]")),
        "[FIRST CONNECTION]\r\n24\r\n5000000000\r\n1\r\n77\r\n3\r\n"
        "[SECOND CONNECTION]\r\n0\r\n12\r\n0\r\n4000000000\r\n9\r\n98\r\n2\r\n\r\n"
        "[LANGUAGE]\r\n0\r\n \r\n"
        "[TELECOM_TAB_DISPLAY]\r\nCaf\xE9\r\n \r\n   \r\n \r\n \r\n \r\n\r\n"
        "[TELECOM_PAGE_DISPLAY]\r\n0\r\n70\r\n1\r\n69\r\n2\r\n68\r\n3\r\n67\r\n4\r\n66\r\n5\r\n"
        "65\r\n\r\n[SAVE ALL]\r\n1\r\n \r\n");
    // Code 24 has no sections of its own: only the two framing ones.
    const std::string rest = text.substr(text.find("[BITS_CONNECTOR_CONFIG]"));
    // The searched piece is five characters long, so the alarm section must begin right behind the
    // blank line that ends the first framing section.
    EXPECT_EQ(rest.find("[ENV_ALARM_CONFIG]"), rest.find("\r\n \r\n") + 5);

    CUpdateDataStruct other;
    other.InitRecordDefaults();
    FakeServices otherServices;
    PresetFile loader(&other, &otherServices);
    ASSERT_TRUE(loader.Load(path));
    TelecomTabDisplay got{};
    TEST_CASE_CONFIG tc{};
    loader.GetTelecomTabDisplay(got, tc);
    EXPECT_STREQ(got.titles[0], "Caf\xC3\xA9");
    // Titles made of blanks come back empty, both the one written for an empty title and the one
    // that held three.
    EXPECT_STREQ(got.titles[1], "");
    EXPECT_STREQ(got.titles[2], "");
    EXPECT_EQ(std::memcmp(got.panelIds, layout.panelIds, sizeof(got.panelIds)), 0);
    EXPECT_EQ(tc.test1Type, 24u);
    EXPECT_EQ(tc.test1TimeMs, 5000000000ull);
}

TEST_F(PresetFileTest, TitlesLoadTheirFirstNineteenBytesAndMissingSectionsKeepThePresets) {
    const std::string path = PathOf("titles.set");
    const std::string opening = "[FIRST CONNECTION]\r\n2\r\n0\r\n0\r\n0\r\n0\r\n[SECOND CONNECTION]"
                                "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n98\r\n2\r\n";
    Spill(path, opening + "[TELECOM_TAB_DISPLAY]\r\n" + std::string(40, 'T') +
                    "\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Load(path));
    TelecomTabDisplay got{};
    TEST_CASE_CONFIG tc{};
    preset.GetTelecomTabDisplay(got, tc);
    // A title has 20 bytes with its closing zero, so 19 of the 40 characters remain. The cut must
    // not move the titles behind it, which the check of the last one shows.
    EXPECT_EQ(std::string(got.titles[0]), std::string(19, 'T'));
    EXPECT_STREQ(got.titles[5], "f");
    EXPECT_EQ(got.panelIds[0][0], 0u);

    // An object that has loaded nothing hands out its presets, five blanks for a title. The reused
    // variables are overwritten, which the test type of 0 confirms.
    PresetFile fresh(&data, &services);
    fresh.GetTelecomTabDisplay(got, tc);
    EXPECT_STREQ(got.titles[3], "     ");
    EXPECT_EQ(tc.test1Type, 0u);
}

TEST_F(PresetFileTest, TestNamesKeepTheCachedBytesAndAFileWithoutTestsLoadsNothing) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    SetTestCase(data, 0, 0);
    FakeServices services;
    const std::string path = PathOf("names.set");
    // There is no first connection here, so Test 1 loads as type 0 and the second test alone makes
    // the file worth loading.
    Spill(path, "[SECOND CONNECTION]\r\n2\r\n0\r\n0\r\n0\r\n0\r\n98\r\n2\r\n");
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Load(path));
    ASSERT_EQ(services.testCases.size(), 1u);
    EXPECT_STREQ(services.testCases[0].test1Name, "first");
    EXPECT_STREQ(services.testCases[0].test2Name, "second");
    EXPECT_EQ(services.testCases[0].test2Type, 2u);
    EXPECT_EQ(services.testCases[0].test1Type, 0u);

    // With both tests at 0 the load returns false and sends nothing: the count of test cases stays
    // at 1. No message is shown, as the file itself could be read.
    Spill(path, "[FIRST CONNECTION]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n[DS1_CONNECTOR_CONFIG]\r\n");
    PresetFile none(&data, &services);
    EXPECT_FALSE(none.Load(path));
    EXPECT_EQ(services.testCases.size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PresetFileTest, RefusedTestCaseAndRelayNumbersAreListed) {
    const std::string path = PathOf("refused.set");
    std::string env = "[ENV_ALARM_CONFIG]\r\n";
    for (int r = 0; r < 4; ++r) {
        // The third line of a relay is its number. The second relay claims 7, which is outside 1
        // to 4, while its severity of 21 is in order.
        env += "10\r\n1\r\n" + std::to_string(r == 1 ? 7 : r + 1) + "\r\n0\r\n" +
               std::to_string(20 + r) + "\r\n";
    }
    for (int c = 0; c < 4; ++c) {
        // The third contact has the number 0 and is refused for it. The blank line is its name and
        // 500 is a number that needs two bytes.
        env +=
            "33\r\n1\r\n" + std::to_string(c == 2 ? 0 : c + 1) + "\r\n \r\n1\r\n2\r\n3\r\n500\r\n";
    }
    Spill(path, "[FIRST CONNECTION]\r\n24\r\n0\r\n0\r\n0\r\n0\r\n" + env);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    {
        // A test case the unit refuses (no power for it): the load goes on with the sections.
        FakeServices refusing;
        refusing.testCaseStatus = 15;
        PresetFile preset(&data, &refusing);
        ASSERT_TRUE(preset.Load(path));
        EXPECT_EQ(preset.NotApplied(),
                  (std::vector<std::string>{"TEST_CASE_CONFIG", "[ENV_ALARM_CONFIG] relay 2",
                                            "[ENV_ALARM_CONFIG] contact 3"}));
        EXPECT_FALSE(preset.UnitLost());
        // The relay with the bad number is held back, but the severities are counted by position
        // and so all four go out, even though the test case had been refused before.
        EXPECT_EQ(refusing.sentRelays.size(), 3u);
        EXPECT_EQ(refusing.severities.size(), 4u);
        EXPECT_EQ(refusing.sentContacts.size(), 3u);
    }
    FakeServices services;
    // As the options tab sees it.
    PresetFile real(&data, &services);
    // Used through the interface, so the load and the list are checked by the path a caller
    // without the concrete class takes.
    IPresetFile& preset = real;
    ASSERT_TRUE(preset.Load(path));
    EXPECT_EQ(preset.NotApplied(), (std::vector<std::string>{"[ENV_ALARM_CONFIG] relay 2",
                                                             "[ENV_ALARM_CONFIG] contact 3"}));
    // Relay 7 is not sent; every severity goes by position, the second one's too.
    EXPECT_EQ(services.sentRelays.size(), 3u);
    ASSERT_EQ(services.severities.size(), 4u);
    EXPECT_EQ(services.severities[0], std::make_pair(BYTE{1}, BYTE{20}));
    EXPECT_EQ(services.severities[1], std::make_pair(BYTE{2}, BYTE{21}));
    EXPECT_EQ(services.severities[2], std::make_pair(BYTE{3}, BYTE{22}));
    ASSERT_EQ(services.sentContacts.size(), 3u);
    EXPECT_EQ(services.sentContacts[0][7], 0); // a blank name loads as an empty text
    // Puts the 16-bit number together from its low byte first: 244 + 1 * 256 = 500.
    EXPECT_EQ(services.sentContacts[0][31] | (services.sentContacts[0][32] << 8), 500);
}

// A relay's severity goes by its position whether or not the unit took the relay, and its
// status counts as the relay's does.
TEST_F(PresetFileTest, ARelaySeverityIsSentForEveryPositionAndItsStatusCounts) {
    const std::string path = PathOf("severity.set");
    std::string env = "[ENV_ALARM_CONFIG]\r\n";
    for (int r = 0; r < 4; ++r) {
        env +=
            "10\r\n1\r\n" + std::to_string(r + 1) + "\r\n0\r\n" + std::to_string(20 + r) + "\r\n";
    }
    for (int c = 0; c < 4; ++c) {
        env += "33\r\n1\r\n" + std::to_string(c + 1) + "\r\n \r\n1\r\n2\r\n3\r\n500\r\n";
    }
    Spill(path, "[FIRST CONNECTION]\r\n24\r\n0\r\n0\r\n0\r\n0\r\n" + env);
    // The same four names are expected whether the relay or its severity is refused, so one bad
    // status of the two is enough to list a relay, and it is listed once.
    const std::vector<std::string> everyRelay = {
        "[ENV_ALARM_CONFIG] relay 1", "[ENV_ALARM_CONFIG] relay 2", "[ENV_ALARM_CONFIG] relay 3",
        "[ENV_ALARM_CONFIG] relay 4"};
    const struct {
        const char* name;
        BYTE relayStatus;
        BYTE severityStatus;
        // Stays at 4 even where every relay is refused: a refusal of the relay must not hold back
        // the severity that follows it.
        std::size_t severitiesSent;
        std::vector<std::string> notApplied;
    } cases[] = {
        {"relays and severities taken", 1, 1, 4, {}},
        {"every relay refused", 8, 1, 4, everyRelay},
        {"every severity refused", 1, 8, 4, everyRelay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CUpdateDataStruct data;
        data.InitRecordDefaults();
        FakeServices services;
        services.relayStatus = c.relayStatus;
        services.severityStatus = c.severityStatus;
        PresetFile preset(&data, &services);
        ASSERT_TRUE(preset.Load(path));
        EXPECT_EQ(preset.NotApplied(), c.notApplied);
        EXPECT_EQ(services.sentRelays.size(), 4u);
        EXPECT_EQ(services.severities.size(), c.severitiesSent);
        EXPECT_EQ(services.sentContacts.size(), 4u);
    }
}

// A value a field's list does not hold is left out and named; a value line starting with '['
// is the header of a section the program may not know, never a number.
TEST_F(PresetFileTest, ValuesOutsideTheirListAndUnknownHeadersAreNamedNotApplied) {
    const std::string opening = "[FIRST CONNECTION]\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
                                "[SECOND CONNECTION]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n98\r\n2\r\n\r\n";
    // DS1 generator lines: 2 framing (0 to 2), 3 test pattern, 14 user pattern word (0 to 9).
    const auto generator = [](const char* framing, const char* word) {
        std::string text = "[DS1_GENERATOR_CONFIG]\r\n";
        for (int line = 1; line <= 33; ++line) {
            text += line == 2 ? framing : line == 14 ? word : line == 3 ? "5" : "0";
            text += "\r\n";
        }
        return text + "94\r\n3\r\n";
    };
    const std::string connector = "[DS1_CONNECTOR_CONFIG]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n16\r\n2\r\n";
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> notApplied;
        // The marker is -2 because -1 is itself a value that one of the cases puts into the file.
        int framing;        // the framing sent; -2: the data layer's own
        int patternWord;    // the user pattern word sent; -2: the data layer's own
        bool connectorSent; // the connector section applied
    } cases[] = {
        {"values in their lists", opening + generator("2", "9") + connector, {}, 2, 9, true},
        {"a framing of 7",
         opening + generator("7", "3") + connector,
         {"[DS1_GENERATOR_CONFIG] line 2: 7"},
         -2,
         3,
         true},
        {"a negative word and a framing of 3",
         opening + generator("3", "-1") + connector,
         {"[DS1_GENERATOR_CONFIG] line 2: 3", "[DS1_GENERATOR_CONFIG] line 14: -1"},
         -2,
         -2,
         true},
        // An 8-bit field keeps the low 8 bits of its number: 258 stores as 2.
        {"a framing of 258",
         opening + generator("258", "10") + connector,
         {"[DS1_GENERATOR_CONFIG] line 14: 10"},
         2,
         -2,
         true},
        {"a short section before an unknown header",
         opening + "[DS1_CONNECTOR_CONFIG]\r\n1\r\n2\r\n[SOMETHING_NEW]\r\n4\r\n5\r\n16\r\n2\r\n" +
             generator("1", "0"),
         {"[DS1_CONNECTOR_CONFIG]"},
         1,
         0,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("values.set");
        Spill(path, c.file);
        CUpdateDataStruct data;
        data.InitRecordDefaults();
        // Taken before the load, since a field left out is expected to keep this value and not to
        // become 0.
        DS1_GENERATOR_CONFIG before{};
        data.GetDS1GeneratorConfig(before, 0);
        DS1_CONNECTOR_CONFIG connectorBefore{};
        data.GetDS1ConnectorConfig(connectorBefore, 0);
        FakeServices services;
        PresetFile preset(&data, &services);
        ASSERT_TRUE(preset.Load(path));
        EXPECT_EQ(preset.NotApplied(), c.notApplied);
        DS1_GENERATOR_CONFIG now{};
        data.GetDS1GeneratorConfig(now, 0);
        // -2: the field keeps what the data layer held; the rest of the section is applied.
        EXPECT_EQ(int{now.framing}, c.framing == -2 ? int{before.framing} : c.framing);
        // The refused field is compared with its former value. In the case with -1 this also shows
        // that the number did not get in as a large unsigned one.
        EXPECT_EQ(now.userPatternInUse, c.patternWord == -2 ? before.userPatternInUse
                                                            : static_cast<DWORD>(c.patternWord));
        EXPECT_EQ(int{now.testPattern}, 5);
        DS1_CONNECTOR_CONFIG connectorNow{};
        data.GetDS1ConnectorConfig(connectorNow, 0);
        if (c.connectorSent) {
            EXPECT_EQ(int{connectorNow.lineBuildOut}, 1);
        } else {
            // The section that stopped at the unknown header changed nothing, although its first
            // two lines were readable. The generator behind that header is still found and
            // applied.
            EXPECT_EQ(std::memcmp(&connectorNow, &connectorBefore, sizeof connectorNow), 0);
        }
    }
}

TEST_F(PresetFileTest, ALoadStopsWhenTheUnitIsLostAndListsWhatWasNotSent) {
    const std::string path = PathOf("lost.set");
    std::string env = "[ENV_ALARM_CONFIG]\r\n";
    for (int r = 0; r < 4; ++r) {
        env +=
            "10\r\n1\r\n" + std::to_string(r + 1) + "\r\n0\r\n" + std::to_string(20 + r) + "\r\n";
    }
    for (int c = 0; c < 4; ++c) {
        env += "33\r\n1\r\n" + std::to_string(c + 1) + "\r\n \r\n1\r\n2\r\n3\r\n500\r\n";
    }
    Spill(path, "[FIRST CONNECTION]\r\n24\r\n0\r\n0\r\n0\r\n0\r\n" + env);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    {
        // The link is down before the load: nothing is sent, not even the test case.
        FakeServices down;
        // Reachability is asked before the test case goes out. No section has been started, so the
        // alarms are listed once by their header and not relay by relay.
        down.reachable = false;
        PresetFile preset(&data, &down);
        ASSERT_TRUE(preset.Load(path));
        EXPECT_TRUE(preset.UnitLost());
        EXPECT_EQ(preset.NotApplied(),
                  (std::vector<std::string>{"TEST_CASE_CONFIG", "[ENV_ALARM_CONFIG]"}));
        EXPECT_TRUE(down.testCases.empty());
        EXPECT_TRUE(down.sentRelays.empty());
    }
    // The first relay goes unanswered: the rest of the section is not sent.
    FakeServices silent;
    // This time the loss comes in the middle of a section. What has not been sent is then listed
    // piece by piece, the unanswered relay included.
    silent.relayStatus = 2;
    PresetFile preset(&data, &silent);
    ASSERT_TRUE(preset.Load(path));
    EXPECT_TRUE(preset.UnitLost());
    std::vector<std::string> expected;
    for (int r = 1; r <= 4; ++r) {
        expected.push_back("[ENV_ALARM_CONFIG] relay " + std::to_string(r));
    }
    for (int c = 1; c <= 4; ++c) {
        expected.push_back("[ENV_ALARM_CONFIG] contact " + std::to_string(c));
    }
    EXPECT_EQ(preset.NotApplied(), expected);
    // One relay was tried. Neither its own severity nor anything behind it follows, since each
    // further call would go to a unit that no longer answers.
    EXPECT_EQ(silent.sentRelays.size(), 1u);
    EXPECT_TRUE(silent.severities.empty());
    EXPECT_TRUE(silent.sentContacts.empty());
}

// Damaged files: a section that runs into the next one is refused, not filled from it; the
// first of two copies counts; a file written under the other naming mode loads whole.
TEST_F(PresetFileTest, DamagedFilesAreRefusedSectionBySection) {
    const std::string opening = "[FIRST CONNECTION]\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
                                "[SECOND CONNECTION]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n98\r\n2\r\n\r\n";
    const auto connector = [](int lbo) {
        // Seven lines with a free first value, so that two copies of the section can be told apart
        // after the load.
        return "[DS1_CONNECTOR_CONFIG]\r\n" + std::to_string(lbo) +
               "\r\n2\r\n3\r\n4\r\n5\r\n16\r\n2\r\n";
    };
    std::string generator = "[DS1_GENERATOR_CONFIG]\r\n";
    for (int line = 1; line <= 33; ++line) {
        generator += (line == 2 ? "2" : "0") + std::string("\r\n");
    }
    generator += "94\r\n3\r\n";
    // A setup saved while the data layer used the SDH wording.
    std::string sdhFile;
    {
        CUpdateDataStruct sdh;
        // Set before the defaults are made, so that the whole setup is built and saved under this
        // wording.
        sdh.SetNamingMode(1);
        sdh.InitRecordDefaults();
        SetTestCase(sdh, 1, 0);
        DS1_CONNECTOR_CONFIG record{};
        sdh.GetDS1ConnectorConfig(record, 0);
        record.lineBuildOut = 6;
        ASSERT_EQ(sdh.SetDS1ConnectorConfig(record), 1);
        FakeServices services;
        for (int n = 0; n < 4; ++n) {
            // Relays and contacts get the numbers 1 to 4. With the zeroed records of the fake, the
            // load would refuse them and the list would not be empty.
            services.relays[n * kRelaySize + 6] = static_cast<BYTE>(n + 1);
            services.contacts[n * kContactSize + 6] = static_cast<BYTE>(n + 1);
        }
        PresetFile saver(&sdh, &services);
        ASSERT_TRUE(saver.Save(PathOf("sdh.set"), 0));
        sdhFile = Slurp(PathOf("sdh.set"));
        sdh.SetNamingMode(0);
    }
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> notApplied;
        int connectorLbo;     // -1: not sent
        int generatorFraming; // -1: not sent
    } cases[] = {
        {"a short section in the middle",
         opening + "[DS1_CONNECTOR_CONFIG]\r\n1\r\n2\r\n3\r\n" + generator,
         {"[DS1_CONNECTOR_CONFIG]"},
         -1,
         2},
        {"a section cut one line short before the next",
         opening + "[DS1_CONNECTOR_CONFIG]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n16\r\n" + generator,
         {"[DS1_CONNECTOR_CONFIG]"},
         -1,
         2},
        {"duplicate sections: the first counts", opening + connector(1) + connector(9), {}, 1, -1},
        {"a short copy after a whole one",
         opening + connector(1) + "[DS1_CONNECTOR_CONFIG]\r\n9\r\n" + generator,
         {},
         1,
         2},
        {"a file of the other naming mode", sdhFile, {}, 6, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("damaged.set");
        Spill(path, c.file);
        CUpdateDataStruct data;
        data.InitRecordDefaults();
        DS1_CONNECTOR_CONFIG connectorBefore{};
        data.GetDS1ConnectorConfig(connectorBefore, 0);
        DS1_GENERATOR_CONFIG generatorBefore{};
        data.GetDS1GeneratorConfig(generatorBefore, 0);
        FakeServices services;
        PresetFile preset(&data, &services);
        ASSERT_TRUE(preset.Load(path));
        EXPECT_EQ(preset.NotApplied(), c.notApplied);
        EXPECT_FALSE(preset.UnitLost());
        DS1_CONNECTOR_CONFIG connectorNow{};
        data.GetDS1ConnectorConfig(connectorNow, 0);
        if (c.connectorLbo < 0) {
            EXPECT_EQ(std::memcmp(&connectorNow, &connectorBefore, sizeof(connectorNow)), 0);
        } else {
            EXPECT_EQ(connectorNow.lineBuildOut, c.connectorLbo);
        }
        DS1_GENERATOR_CONFIG generatorNow{};
        data.GetDS1GeneratorConfig(generatorNow, 0);
        // A value of -1 expects the record unchanged and 0 or more expects that framing. The -2 of
        // the last case matches neither branch, so the generator is not checked for the file of
        // the other naming mode.
        if (c.generatorFraming == -1) {
            EXPECT_EQ(std::memcmp(&generatorNow, &generatorBefore, sizeof(generatorNow)), 0);
        } else if (c.generatorFraming >= 0) {
            EXPECT_EQ(generatorNow.framing, c.generatorFraming);
        }
    }
}

TEST_F(PresetFileTest, MessagesThroughTheAnswerer) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    PresetFile preset(&data, &services);
    const std::string missing = PathOf("missing.set");
    EXPECT_FALSE(preset.Load(missing));
    // An ASSERT, as the following lines read the first box. The message has to name the path, so
    // the user can see which file was meant.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open file: " + missing);
    EXPECT_EQ(boxes[0].style, 16u);
    EXPECT_TRUE(boxes[0].library);

    boxes.clear();
    // The power-up file is missing as well, but this path is an exception: the load returns false
    // and shows no message, because having no such file is an ordinary state.
    EXPECT_FALSE(preset.Load(PowerUpSettingsPath()));
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(PowerUpSettingsPath().find("/Configuration/sconfig.pwr"), std::string::npos);
}

TEST_F(PresetFileTest, AtomicSaves) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    const std::string path = PathOf("atomic.set");
    Spill(path, "old bytes\r\n");
    // Counts the entries of the folder. A save that fails must leave no half-written helper file
    // next to the settings file.
    const auto files = [&] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(home.Path())) {
            ++n;
        }
        return n;
    };
    const std::size_t before = files();
    // Both tests 0: nothing written, and the user is told why.
    PresetFile empty(&data, &services);
    // With both tests at 0 there is nothing to save. The file that already exists must survive, so
    // the refusal has to come before it is touched.
    EXPECT_FALSE(empty.Save(path, 0));
    EXPECT_EQ(Slurp(path), "old bytes\r\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "No test is set up: the settings file was not saved.");
    EXPECT_EQ(boxes[0].style, 16u);
    boxes.clear();

    SetTestCase(data, 1, 0);
    // The fault strikes at section index 4, when earlier sections have been produced already. The
    // old bytes must still be in place afterwards, so the new text may replace the file only once
    // it is complete.
    SetWriteFault([](std::size_t section) { return section == 4; });
    PresetFile failing(&data, &services);
    EXPECT_FALSE(failing.Save(path, 0));
    EXPECT_EQ(Slurp(path), "old bytes\r\n");
    EXPECT_EQ(files(), before);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot open file: " + path);
    EXPECT_EQ(boxes[0].style, 16u);

    SetWriteFault(nullptr);
    PresetFile working(&data, &services);
    EXPECT_TRUE(working.Save(path, 0));
    // rfind with position 0 can match at the start only, so this checks how the file begins
    // without searching the rest.
    EXPECT_EQ(Slurp(path).rfind("[FIRST CONNECTION]\r\n1\r\n", 0), 0u);
}

TEST_F(PresetFileTest, CodeOneWritesThePrmBlockTwiceAndLoadsItOnce) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    SetTestCase(data, 1, 0);
    FakeServices services;
    const std::string path = PathOf("prm.set");
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Save(path, 0));
    const std::string text = Slurp(path);
    const std::size_t first = text.find("[DS1_PRM_CONFIG]");
    const std::size_t second = text.find("[DS1_PRM_CONFIG]", first + 1);
    // Has to stop the test: with npos the search below would start at npos + 1, which is 0, and
    // find the first block again.
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, text.find("[DS1_CONNECTOR_CONFIG]"));
    EXPECT_GT(second, text.find("[DS0_TX_SIGNALING]"));
    EXPECT_EQ(text.find("[DS1_PRM_CONFIG]", second + 1), std::string::npos);
    // The three sections follow one another; one empty line after the third.
    const std::size_t bom = text.find("[DS1_BIT_ORIENTED_MESSAGE]\r\n", first);
    const std::size_t gap = text.find("\r\n\r\n", first);
    EXPECT_GT(gap, bom);
    // Counts the line ends from the header up to the empty line. The end of the last value belongs
    // to the empty line's pattern, so 3 stands for the header and three values.
    EXPECT_EQ(std::count(text.begin() + static_cast<long>(bom),
                         text.begin() + static_cast<long>(gap), '\n'),
              3);
}

TEST_F(PresetFileTest, SetterChosenByTheFilesKindAndModeBytes) {
    const std::string opening = "[FIRST CONNECTION]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n[SECOND CONNECTION]"
                                "\r\n97\r\n0\r\n0\r\n0\r\n0\r\n98\r\n2\r\n";
    std::string stm = "[STM_MUX_CONFIG]\r\n0\r\n1\r\n2\r\n3\r\n4\r\n";
    // The values 100 to 135 differ from one another and from the five lines before them, so the
    // section has a full set of lines with recognisable content.
    for (int i = 0; i < 36; ++i) {
        stm += std::to_string(i + 100) + "\r\n";
    }
    stm += "167\r\n5\r\n";
    // Code 97 is STM-1, AU-4, VC-12 to DS1; the file's kind byte says VC-11 and mode 0 AU-3.
    const std::string pdh = "[PDH_MUX_CONFIG]\r\n2\r\n6\r\n7\r\n8\r\n9\r\n10\r\n25\r\n3\r\n";
    const std::string path = PathOf("choose.set");
    Spill(path, opening + stm + pdh);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    // Snapshots of the records the test code alone would point to. They must stay as they are when
    // the bytes in the file choose the other setter.
    STM_MUX_CONFIG au4Before{};
    data.GetSTM1AU4MuxConfig(au4Before, 0);
    PDH_MUX_CONFIG vc12Before{};
    data.GetVC12MuxConfig(vc12Before, 0);
    FakeServices services;
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Load(path));
    STM_MUX_CONFIG au3{};
    data.GetSTM1AU3MuxConfig(au3, 0);
    EXPECT_EQ(au3.changeWord, 0xFFu);
    // Byte 9 holds the file's second value. It shows that the content arrived in this record,
    // beyond the change word that the load sets itself.
    EXPECT_EQ(reinterpret_cast<const BYTE*>(&au3)[9], 1);
    STM_MUX_CONFIG au4{};
    data.GetSTM1AU4MuxConfig(au4, 0);
    EXPECT_EQ(std::memcmp(&au4, &au4Before, sizeof(au4)), 0);
    PDH_MUX_CONFIG vc11{};
    data.GetVC11MuxConfig(vc11, 0);
    EXPECT_EQ(reinterpret_cast<const BYTE*>(&vc11)[4], 0x7F);
    // Byte 6 is the file's second value, right behind the kind byte at 5 that led to this record.
    EXPECT_EQ(reinterpret_cast<const BYTE*>(&vc11)[6], 6);
    PDH_MUX_CONFIG vc12{};
    data.GetVC12MuxConfig(vc12, 0);
    EXPECT_EQ(std::memcmp(&vc12, &vc12Before, sizeof(vc12)), 0);
}

// The file of the pair (7, 92) against host defaults, reviewed once and kept.
TEST_F(PresetFileTest, GoldenFileOfThePairSevenAndNinetyTwo) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    SetTestCase(data, 7, 92);
    FakeServices services;
    PresetFile preset(&data, &services);
    const std::string path = PathOf("golden.set");
    ASSERT_TRUE(preset.Save(path, 0));
    const std::string golden = Slurp(std::string(SUI_SETTINGS_FIXTURES) + "/pair_7_92.set");
    EXPECT_EQ(Slurp(path), golden) << "written: " << path;
    // The check above has already failed at this point and the copy does not change that. It keeps
    // the written file outside the test's own folder, so it can be compared with the fixture.
    if (Slurp(path) != golden) {
        std::filesystem::copy_file(path, "/tmp/pair_7_92.set",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// A file in the older units' bytes: CR LF, a Windows-1252 title, exponents of three digits, the
// DS3 connector's inner empty line, a 20-digit value, sections in another order, one twice.
TEST_F(PresetFileTest, HandMadeFileInTheOlderUnitsBytesLoadsAsWritten) {
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Load(std::string(SUI_SETTINGS_FIXTURES) + "/original_2_16.set"));
    EXPECT_EQ(preset.NotApplied(), std::vector<std::string>{});
    TelecomTabDisplay layout{};
    TEST_CASE_CONFIG tc{};
    preset.GetTelecomTabDisplay(layout, tc);
    EXPECT_STREQ(layout.titles[0], "Caf\xC3\xA9");
    // The last of the twelve panel ids. It is right only if none of the lines before it was lost
    // or counted twice.
    EXPECT_EQ(layout.panelIds[5][1], 11u);
    EXPECT_EQ(tc.test1Type, 2u);
    EXPECT_EQ(tc.test2Type, 16u);

    DS3_CONNECTOR_CONFIG connector{};
    data.GetDS3ConnectorConfig(connector, 0);
    const auto* c = reinterpret_cast<const BYTE*>(&connector);
    std::int32_t lbo = 0;
    // Copied out by memcpy and not read through a cast, as the fields in these records may lie at
    // offsets that do not suit their type. The number at byte 9 of the next record is one such
    // case.
    std::memcpy(&lbo, c + 4, 4);
    EXPECT_EQ(lbo, -5);
    EXPECT_EQ(c[12], 7);
    EXPECT_EQ(c[13], 8);

    std::vector<BYTE> mux(records::DescOf<OC48_MUX_CONFIG>().size);
    FindSection("[OC48_MUX_CONFIG]")->get(data, mux.data(), {});
    std::uint64_t wide = 0;
    std::memcpy(&wide, mux.data() + 9, 8);
    // The 20-digit value is the largest an unsigned 64-bit number can hold, so neither a signed
    // type nor a double could have carried it here.
    EXPECT_EQ(wide, UINT64_MAX);
    EXPECT_EQ(mux[6], 44); // 300 keeps its low 8 bits
    EXPECT_EQ(mux[7], 0);
    EXPECT_EQ(mux[4], 0x1F);

    // The first of the two generator sections counts.
    std::vector<BYTE> gen(records::DescOf<DS3_GENERATOR_CONFIG>().size);
    FindSection("[DS3_GENERATOR_CONFIG]")->get(data, gen.data(), {});
    std::int32_t pattern = 0;
    std::memcpy(&pattern, gen.data() + 8, 4);
    EXPECT_EQ(pattern, -1);
    DWORD user = 0;
    std::memcpy(&user, gen.data() + 12, 4);
    // The largest unsigned 32-bit number, next to a signed field that holds -1. Both have the same
    // bits, so the record alone would not show a mix-up, but the lines are read with different
    // forms.
    EXPECT_EQ(user, 4294967295u);
    WORD version = 0;
    std::memcpy(&version, gen.data() + 86, 2);
    EXPECT_EQ(version, 7);
}

// A file with E-carrier sections written line by line from their tables, every value distinct:
// each lands in its own byte (a swapped pair of lines would show), and each section written
// back reads as the file.
TEST_F(PresetFileTest, ECarrierSectionsPutEveryLineInItsOwnByte) {
    const std::string fixture = std::string(SUI_SETTINGS_FIXTURES) + "/e_carrier_sections.set";
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    PresetFile preset(&data, &services);
    // These loaders each read one section straight from the file. No test case is involved, so the
    // sections need not belong to a test code.
    preset.LoadE3GeneratorConfig(fixture);
    preset.LoadE0GeneratorConfig(fixture);
    preset.LoadE0TxSignaling(fixture);
    EXPECT_EQ(preset.NotApplied(), std::vector<std::string>{});
    const auto read = [&data](const char* name) {
        const SectionDesc* section = FindSection(name);
        std::vector<BYTE> record(section->record->size);
        section->get(data, record.data(), {});
        return record;
    };
    // Several of the words checked below start at offsets like 6 or 79, so the bytes are copied
    // instead of being read through a pointer.
    const auto u32 = [](const std::vector<BYTE>& r, std::size_t at) {
        DWORD v = 0;
        std::memcpy(&v, r.data() + at, 4);
        return v;
    };

    const std::vector<BYTE> e3 = read("[E3_GENERATOR_CONFIG]");
    EXPECT_EQ(e3[4], 1);
    EXPECT_EQ(e3[5], 2);
    for (std::size_t k = 0; k < 10; ++k) {
        // Ten words in a row from byte 6 on, the last at 6 + 4 * 9 = 42. Byte 46, the first of the
        // single bytes below, follows directly.
        EXPECT_EQ(u32(e3, 6 + 4 * k), 1000001u + k) << k;
    }
    const std::pair<std::size_t, int> bytes[] = {{46, 7}, {47, 1}, {48, 0}, {49, 3}, {54, 1},
                                                 {55, 4}, {76, 1}, {77, 6}, {78, 1}};
    for (const auto& [at, value] : bytes) {
        EXPECT_EQ(e3[at], value) << at;
    }
    EXPECT_EQ(static_cast<std::int32_t>(u32(e3, 50)), -5);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(u32(e3, 56 + 4 * k), 2001u + k) << k;
    }
    // Lines 28 and 29: bytes 85 and 86, after the version word.
    EXPECT_EQ(e3[85], 11);
    EXPECT_EQ(e3[86], 22);
    EXPECT_EQ(u32(e3, 79), 0xFFFFu); // the load code

    const std::vector<BYTE> e0 = read("[E0_GENERATOR_CONFIG]");
    EXPECT_EQ(e0[40], 1);
    EXPECT_EQ(e0[73], 42);
    EXPECT_EQ(e0[74], 3);
    // Line 4 is timeslot 0 of the first table, line 5 timeslot 0 of the second, and so on.
    for (std::size_t i = 0; i < 32; ++i) {
        // The file alternates between the two tables, but in the record they lie apart at bytes 8
        // and 41. Starting them at 100 and 200 makes a value in the wrong table stand out.
        EXPECT_EQ(e0[8 + i], 100 + i) << i;
        EXPECT_EQ(e0[41 + i], 200 + i) << i;
    }
    EXPECT_EQ(u32(e0, 4), 0x1Fu);

    const std::vector<BYTE> signalling = read("[E0_TX_SIGNALING]");
    for (std::size_t i = 0; i < 32; ++i) {
        // Again two tables of 32, here with 16 to 47 in the first and 128 to 159 in the second, so
        // their ranges do not overlap.
        EXPECT_EQ(signalling[4 + i], 16 + i) << i;
        EXPECT_EQ(signalling[36 + i], 128 + i) << i;
    }

    const std::string file = Slurp(fixture);
    const auto sectionOf = [&file](const std::string& name) {
        const std::size_t begin = file.find(name);
        // A section runs up to the next opening bracket, or to the end of the text if it is the
        // last one. This works because no value in the fixture contains a bracket.
        const std::size_t end = file.find('[', begin + 1);
        return file.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    };
    PresetFile writer(&data, &services);
    // Writes from the records the loads above have just filled, one section to a file, so each
    // result can be compared with its own piece of the fixture.
    writer.SaveE3GeneratorConfig(PathOf("e3.set"));
    writer.SaveE0GeneratorConfig(PathOf("e0.set"));
    writer.SaveE0TxSignaling(PathOf("e0sig.set"));
    EXPECT_EQ(Slurp(PathOf("e3.set")), sectionOf("[E3_GENERATOR_CONFIG]"));
    EXPECT_EQ(Slurp(PathOf("e0.set")), sectionOf("[E0_GENERATOR_CONFIG]"));
    EXPECT_EQ(Slurp(PathOf("e0sig.set")), sectionOf("[E0_TX_SIGNALING]"));
}

// Without "[SECOND CONNECTION]" the search for the connection sections runs to the end of the
// file: the titles keep their content, the panel ids load, Test 2's fields, size and version are 0.
TEST_F(PresetFileTest, AFileWithoutTheSecondConnectionLoadsTestOneAlone) {
    const std::string path = PathOf("first-only.set");
    std::string file = "[TELECOM_TAB_DISPLAY]\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n"
                       "[FIRST CONNECTION]\r\n24\r\n7\r\n1\r\n0\r\n0\r\n[LANGUAGE]\r\n1\r\n"
                       "[TELECOM_PAGE_DISPLAY]\r\n";
    for (int n = 0; n < 12; ++n) {
        // Numbers the ids 1 to 12 in file order, so the last entry of the table must be 12.
        file += std::to_string(n + 1) + "\r\n";
    }
    // A kind byte that is neither VC-12 nor VC-11 sends nothing.
    file += "[PDH_MUX_CONFIG]\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n25\r\n3\r\n";
    Spill(path, file);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    FakeServices services;
    PresetFile preset(&data, &services);
    ASSERT_TRUE(preset.Load(path));
    TelecomTabDisplay layout{};
    TEST_CASE_CONFIG tc{};
    preset.GetTelecomTabDisplay(layout, tc);
    // The five blanks are the preset title. The section with the letters a to f comes before the
    // first connection and is not used.
    EXPECT_STREQ(layout.titles[0], "     ");
    EXPECT_EQ(layout.panelIds[5][1], 12u);
    ASSERT_EQ(services.testCases.size(), 1u);
    EXPECT_EQ(services.testCases[0].test1Type, 24u);
    EXPECT_EQ(services.testCases[0].test1TimeMs, 7u);
    EXPECT_EQ(services.testCases[0].test2Type, 0u);
    EXPECT_EQ(services.testCases[0].size, 0u);
    EXPECT_EQ(services.testCases[0].version, 0);

    PresetFile pdh(&data, &services);
    // Called directly, since the sections of code 24 do not include this one and the full load has
    // not touched it. The kind value 3 selects no setter, so the section is named as not applied.
    pdh.LoadPdhMuxConfig(path, 1);
    EXPECT_EQ(pdh.NotApplied(), std::vector<std::string>{"[PDH_MUX_CONFIG]"});
}

// With the data layer's own services the test case goes through its setter.
TEST_F(PresetFileTest, TheDataLayersOwnServicesSendTheTestCase) {
    const std::string path = PathOf("own.set");
    Spill(path,
          "[FIRST CONNECTION]\r\n24\r\n0\r\n0\r\n0\r\n0\r\n[SECOND CONNECTION]\r\n2\r\n0\r\n0\r\n"
          "0\r\n0\r\n98\r\n2\r\n");
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    // No services are passed, so the object uses those of the data layer. The result is then read
    // from the data layer's own record and not from a fake.
    PresetFile preset(&data);
    ASSERT_TRUE(preset.Load(path));
    EXPECT_EQ(preset.NotApplied(), std::vector<std::string>{});
    TEST_CASE_CONFIG tc{};
    data.GetTestCaseConfig(tc, 0);
    EXPECT_EQ(tc.test1Type, 24u);
    EXPECT_EQ(tc.test2Type, 2u);
}

// The offline demonstration: what a save writes from the data layer's own records loads back
// whole, the environment alarms included, with nothing listed as not applied.
TEST_F(PresetFileTest, AnOfflineSaveLoadsBackWithNothingListed) {
    const std::string path = PathOf("demo.set");
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    SetTestCase(data, 1, 0);
    {
        // The saver is gone before the loader is made, so whatever the load knows must come from
        // the file.
        PresetFile saver(&data);
        ASSERT_TRUE(saver.Save(path, 0));
    }
    // Makes sure that the alarms were saved at all; otherwise an empty list after the load would
    // say nothing about them.
    ASSERT_NE(Slurp(path).find("[ENV_ALARM_CONFIG]"), std::string::npos);
    PresetFile loader(&data);
    ASSERT_TRUE(loader.Load(path));
    EXPECT_EQ(loader.NotApplied(), std::vector<std::string>{});
    EXPECT_FALSE(loader.UnitLost());
    EXPECT_TRUE(boxes.empty());
}

// A name or trace the operator typed may read as a section header: the file that holds it is
// whole and loads as written.
TEST_F(PresetFileTest, TextLinesThatReadAsAHeaderLoadAsTheirText) {
    const std::string path = PathOf("texts.set");
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    SetTestCase(data, 1, 0);
    // Each of these reads like a header the loader knows. They stand in the name line of a
    // contact, so the reader has to take the line by its place in the section and not by its first
    // character.
    const char* names[4] = {"[SAVE ALL]", "[LANGUAGE]", "[DS1_PRM_CONFIG]", "[ENV_ALARM_CONFIG]"};
    FakeServices from;
    for (int n = 0; n < 4; ++n) {
        from.relays[n * kRelaySize + 6] = static_cast<BYTE>(n + 1);
        BYTE* contact = from.contacts + n * kContactSize;
        contact[6] = static_cast<BYTE>(n + 1);
        // The closing zero is not copied. It is there already, because the fake's contacts start
        // out zeroed and the names are shorter than the field of 21 bytes.
        std::memcpy(contact + 7, names[n], std::strlen(names[n]));
    }
    {
        PresetFile saver(&data, &from);
        ASSERT_TRUE(saver.Save(path, 0));
    }
    FakeServices into;
    PresetFile loader(&data, &into);
    ASSERT_TRUE(loader.Load(path));
    EXPECT_EQ(loader.NotApplied(), std::vector<std::string>{});
    ASSERT_EQ(into.sentContacts.size(), 4u);
    for (int n = 0; n < 4; ++n) {
        EXPECT_STREQ(reinterpret_cast<const char*>(into.sentContacts[n].data() + 7), names[n]);
    }

    const SectionDesc* overhead = FindSection("[SONET_OVERHEAD_STRUCT]");
    ASSERT_NE(overhead, nullptr);
    std::vector<BYTE> record(overhead->record->size);
    // Copies the 22 characters without a zero byte; the vector was created zeroed, so the text
    // still ends. The trace field gets the same trial as the names, by way of the section reader
    // alone.
    std::memcpy(record.data() + 34, "[DS1_CONNECTOR_CONFIG]", 22);
    SettingsWriter out;
    WriteSection(*overhead, record.data(), out);
    Spill(PathOf("trace.set"), out.Text());
    SettingsLines lines;
    ASSERT_TRUE(lines.Read(PathOf("trace.set")));
    std::vector<BYTE> back(overhead->record->size);
    EXPECT_GT(ReadSectionLines(*overhead, lines.Lines(), 1, back.data()), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(back.data() + 34), "[DS1_CONNECTOR_CONFIG]");
}

// The connection the main window attaches: in the demonstration it names no unit.
class AttachedConnection final : public uds::Connection {
public:
    SessionHandle* Session() const override { return nullptr; }
    bool Online() const override { return false; }
    // Tells whether a unit is named, apart from Online, which stays false in both cases. The test
    // varies just this byte, so the difference in outcome must come from it.
    BYTE OnlineByte() const override { return named; }
    BYTE LinkByte() const override { return 0; }
    bool EncryptionOn() const override { return false; }
    void ApplySettings() override {}
    bool NeedsLinkLayer() const override { return false; }
    int Open(DWORD) override { return 0; }
    int Close(DWORD, bool) override { return 0; }
    int RequestPower() override { return 1; }
    void ClearSession() override {}
    void SetStatusCallback(StatusCallback, void*) override {}
    void ClearStatusCallback() override {}
    BYTE named = 0;
};

// As the program runs the demonstration, a connection naming no unit is attached: a load sets
// the data layer's records. With a unit named and its link down, nothing is sent.
TEST_F(PresetFileTest, TheDemonstrationsAttachedConnectionIsNoLostUnit) {
    const std::string path = PathOf("attached.set");
    Spill(path,
          "[FIRST CONNECTION]\r\n24\r\n0\r\n0\r\n0\r\n0\r\n[SECOND CONNECTION]\r\n0\r\n0\r\n0\r\n"
          "0\r\n0\r\n98\r\n2\r\n");
    // Both rounds have no link. Without a named unit there is nothing to lose and the test case is
    // stored; with one, the missing link counts as a lost unit and the record keeps type 0.
    for (const BYTE named : {BYTE{0}, BYTE{1}}) {
        SCOPED_TRACE(named == 0 ? "demonstration" : "unit named, link down");
        AttachedConnection connection;
        connection.named = named;
        CUpdateDataStruct data;
        // Attached before the defaults are set, so the data layer knows the connection from the
        // start of its work. The byte in the connection has to be set by then.
        data.SetReceiveBuffer(&connection);
        data.InitRecordDefaults();
        PresetFile preset(&data);
        ASSERT_TRUE(preset.Load(path));
        TEST_CASE_CONFIG tc{};
        data.GetTestCaseConfig(tc, 0);
        if (named == 0) {
            EXPECT_EQ(preset.NotApplied(), std::vector<std::string>{});
            EXPECT_FALSE(preset.UnitLost());
            EXPECT_EQ(tc.test1Type, 24u);
        } else {
            EXPECT_EQ(preset.NotApplied(), std::vector<std::string>{"TEST_CASE_CONFIG"});
            EXPECT_TRUE(preset.UnitLost());
            EXPECT_EQ(tc.test1Type, 0u);
        }
        // Detached while both objects are alive, so the data layer does not keep the address of a
        // local that ends with this round.
        data.DetachConnection();
    }
}

} // namespace preset_file_test
