#include "src/settings/PresetFile.h"

#include "platform/ui/MessageBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace preset_file_test {

using namespace settings;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Spill(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The test case and the environment alarms as the data layer will offer them: recorded.
class FakeServices final : public PresetServices {
public:
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record) override {
        testCases.push_back(record);
        return testCaseStatus;
    }
    BYTE GetOutputRelays(BYTE* fourRelays) override {
        std::memcpy(fourRelays, relays, sizeof(relays));
        return 1;
    }
    BYTE GetDryContacts(BYTE* fourContacts) override {
        std::memcpy(fourContacts, contacts, sizeof(contacts));
        return 1;
    }
    BYTE SetOutputRelay(const BYTE* relay) override {
        sentRelays.emplace_back(relay, relay + kRelaySize);
        return 1;
    }
    BYTE SetOutputRelaySeverity(BYTE number, BYTE severity) override {
        severities.emplace_back(number, severity);
        return 1;
    }
    BYTE SetDryContact(const BYTE* contact) override {
        sentContacts.emplace_back(contact, contact + kContactSize);
        return 1;
    }

    BYTE testCaseStatus = 1;
    BYTE relays[4 * kRelaySize] = {};
    BYTE contacts[4 * kContactSize] = {};
    std::vector<TEST_CASE_CONFIG> testCases;
    std::vector<std::vector<BYTE>> sentRelays;
    std::vector<std::pair<BYTE, BYTE>> severities;
    std::vector<std::vector<BYTE>> sentContacts;
};

struct Item {
    const SectionDesc* section;
    Selector selector;
};

// The record sections of a list, the PRM block opened into its three sections.
std::vector<Item> RecordSections(const std::vector<ListEntry>& list) {
    std::vector<Item> items;
    for (const ListEntry& entry : list) {
        if (std::string(entry.section) == "PRM") {
            for (const char* h :
                 {"[DS1_PRM_CONFIG]", "[DS1_SEND_PRM_INFO]", "[DS1_BIT_ORIENTED_MESSAGE]"}) {
                items.push_back({FindSection(h), entry.selector});
            }
        } else if (const SectionDesc* s = FindSection(entry.section)) {
            items.push_back({s, entry.selector});
        }
    }
    return items;
}

std::vector<BYTE> Get(CUpdateDataStruct& data, const Item& item) {
    std::vector<BYTE> record(item.section->record->size);
    item.section->get(data, record.data(), item.selector);
    return record;
}

// Fills every carried field with a distinct value that is not a host default.
void Fill(const SectionDesc& section, const Selector& selector, BYTE* r, unsigned& g) {
    for (const Line& line : section.lines) {
        BYTE* p = r + line.offset;
        ++g;
        switch (line.form) {
        case Form::U8:
            *p = static_cast<BYTE>(1 + g % 250);
            break;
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
        case Form::I32: {
            const std::int32_t v = -static_cast<std::int32_t>(1000 + g);
            std::memcpy(p, &v, 4);
            break;
        }
        case Form::U32: {
            const DWORD v = 4000000000u - g;
            std::memcpy(p, &v, 4);
            break;
        }
        case Form::F64: {
            const double v = (g + 1) * 0.125;
            std::memcpy(p, &v, 8);
            break;
        }
        case Form::U64Text: {
            const std::uint64_t v = UINT64_MAX - g;
            std::memcpy(p, &v, 8);
            break;
        }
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
    // The bytes that choose a setter name the record the file was written from.
    if (section.reader == ReaderKind::StmMux) {
        r[8] = static_cast<BYTE>(selector.stmMapping);
    } else if (section.reader == ReaderKind::PdhMux) {
        r[5] = static_cast<BYTE>(selector.vcKind);
    }
}

std::set<unsigned> Carried(const SectionDesc& section) {
    std::set<unsigned> bytes;
    for (const Line& line : section.lines) {
        for (unsigned b = 0; b < WidthOf(line.form); ++b) {
            bytes.insert(line.offset + b);
        }
    }
    return bytes;
}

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
    std::strcpy(tc.test1Name, "first");
    std::strcpy(tc.test2Name, "second");
    CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, &tc, sizeof(tc));
}

// Distinct values in every section the codes save, and in the relays and contacts.
void FillSource(CUpdateDataStruct& data, FakeServices& services, std::initializer_list<int> codes) {
    unsigned g = 0;
    for (int code : codes) {
        for (const Item& item : RecordSections(SavingList(code))) {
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
            relay[b] = static_cast<BYTE>(10 * r + b + 1);
        }
        relay[6] = static_cast<BYTE>(r + 1);
        relay[9] = 0;
        BYTE* contact = services.contacts + r * kContactSize;
        for (std::size_t b = 0; b < kContactSize; ++b) {
            contact[b] = static_cast<BYTE>(40 * r + b + 1);
        }
        contact[6] = static_cast<BYTE>(r + 1);
        std::memset(contact + 7, 0, 21);
        std::memcpy(contact + 7, "Door", 4);
    }
}

class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& r) {
            boxes.push_back(r);
            return IDOK;
        });
    }
    void TearDown() override {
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
                for (const Item& item : RecordSections(LoadingList(code))) {
                    items.push_back(item);
                }
            }
        }
        std::vector<std::vector<BYTE>> before;
        for (const Item& item : items) {
            before.push_back(Get(into, item));
        }
        PresetFile loader(&into, &intoServices);
        ASSERT_TRUE(loader.Load(path));
        EXPECT_EQ(loader.NotApplied(), std::vector<std::string>{});
        for (std::size_t i = 0; i < items.size(); ++i) {
            const SectionDesc& section = *items[i].section;
            SCOPED_TRACE(section.header);
            const std::vector<BYTE> saved = Get(from, items[i]);
            const std::vector<BYTE> loaded = Get(into, items[i]);
            if (section.reader == ReaderKind::NotApplied) {
                EXPECT_EQ(loaded, before[i]);
                continue;
            }
            // The saved record is not the one the target held: the load changed something.
            EXPECT_NE(saved, before[i]);
            const std::set<unsigned> carried = Carried(section);
            for (unsigned b = 0; b < loaded.size(); ++b) {
                const bool code = section.code.width != 0 && b >= section.code.offset &&
                                  b < section.code.offset + section.code.width;
                if (code) {
                    continue;
                }
                const BYTE expected = carried.count(b) != 0                  ? saved[b]
                                      : section.reader == ReaderKind::StmMux ? 0
                                                                             : before[i][b];
                ASSERT_EQ(loaded[b], expected) << "byte " << b;
            }
            if (section.code.width != 0) {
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
            EXPECT_EQ(intoServices.severities[r],
                      std::make_pair(static_cast<BYTE>(r + 1), fromServices.relays[r * 10 + 8]));
            EXPECT_EQ(intoServices.sentContacts[r],
                      std::vector<BYTE>(fromServices.contacts + r * kContactSize,
                                        fromServices.contacts + (r + 1) * kContactSize));
        }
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

} // namespace preset_file_test
