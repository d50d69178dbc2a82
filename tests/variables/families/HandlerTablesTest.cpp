// The family handlers' rows: the reviewed dump, every row within its record, and every row
// played once with a value its case accepts, the record sent differing from the one read only
// in the fields the row names.

#include "src/data/CUpdateDataStruct.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"
#include "tests/variables/families/FamilyFixture.h"
#include "tests/variables/families/FixtureRegistrations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace handler_tables_test {

using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;

TEST(HandlerTablesTest, DumpMatchesTheReviewedGolden) {
    std::ostringstream dump;
    DumpHandlerTables(dump);
    std::ifstream golden(SUI_HANDLER_TABLES_GOLDEN);
    std::istringstream made(dump.str());
    std::string want;
    std::string got;
    int line = 0;
    while (true) {
        const bool more = static_cast<bool>(std::getline(golden, want));
        const bool moreMade = static_cast<bool>(std::getline(made, got));
        ++line;
        if (!more && !moreMade) {
            break;
        }
        ASSERT_EQ(more ? want : "(end)", moreMade ? got : "(end)")
            << "line " << line
            << ": regenerate with sui-macroplay --dump-handlers and review the difference";
    }
}

TEST(HandlerTablesTest, EveryHandlerIsBoundOnceAndServesASlotOnce) {
    std::set<HandlerId> ids;
    for (const HandlerBinding& binding : FamilyHandlerBindings()) {
        EXPECT_TRUE(ids.insert(binding.id).second) << binding.name;
    }
    for (const HandlerTable* table : family_rows::AllTables()) {
        EXPECT_EQ(ids.count(table->id), 1u) << table->name;
        std::set<std::int32_t> slots;
        for (const Row& row : table->rows) {
            EXPECT_TRUE(slots.insert(row.slot).second) << table->name << " " << row.slot;
        }
    }
}

// What a row may change, as the row declares it.
std::vector<bool> Allowed(const HandlerTable& table, const Row& row) {
    std::vector<bool> allowed(table.recordSize, false);
    for (const auto& [from, width] : family_rows::Touches(table, row)) {
        for (std::size_t i = from; i < from + width && i < allowed.size(); ++i) {
            allowed[i] = true;
        }
    }
    return allowed;
}

TEST(HandlerTablesTest, EveryRowStaysInsideItsRecord) {
    for (const HandlerTable* table : family_rows::AllTables()) {
        for (const Row& row : table->rows) {
            std::vector<std::uint8_t> record(table->recordSize, 0xA5);
            const auto applied =
                family_rows::ApplyRow(*table, row, record.data(), record.size(), "1", 1, 16);
            // An index byte of 0xA5 selects no rate word; a channel table has no 25th channel (a
            // row applied without a channel writes none).
            const bool refused =
                row.shape == Shape::Restore || row.shape == Shape::Command ||
                row.shape == Shape::IndexedRate || row.shape == Shape::Refuse ||
                row.shape == Shape::TypedRate || row.shape == Shape::RestoreEcho ||
                row.shape == Shape::CommandEcho || row.shape == Shape::CommandWaitEcho ||
                (row.shape == Shape::ChannelByte && row.aux >= row.width && row.arg == 0);
            EXPECT_EQ(applied == family_rows::Applied::Written, !refused)
                << table->name << " " << row.slot;
            const auto allowed = Allowed(*table, row);
            for (std::size_t i = 0; i < record.size(); ++i) {
                if (!allowed[i]) {
                    EXPECT_EQ(record[i], 0xA5) << table->name << " " << row.slot << " byte " << i;
                }
            }
        }
    }
}

class HandlerRowsPlayTest : public family_fixture::FamilyFixture {
protected:
    // A value the row's case accepts: the first of the entry's list, or a free value.
    static std::string AcceptedValue(const Row& row, const CVariableEntry& entry) {
        switch (row.shape) {
        case Shape::OverheadByte:
            return "5a";
        case Shape::J0Trace:
        case Shape::J1Trace:
            return "abc";
        case Shape::ErrorRate:
        case Shape::IndexedRate:
            return "1,5x10e-6";
        case Shape::UserPatternWord:
            return "101";
        default:
            break;
        }
        const auto* list = entry.GetValueList();
        if (row.shape == Shape::ListLessOne) {
            return list->GetCount() > 0 ? list->Pairs()[0].GetText() : "1";
        }
        return list->GetCount() > 0 ? list->Pairs()[0].GetText() : "on";
    }
};

// The T-carrier, DS0 and power tables run in a frame of their own, some over two records: their
// rows are played by PdhRowsPlayTest.
bool HasOwnFrame(const HandlerTable* table) {
    for (const auto family : {PdhGeneratorTables, Ds0Tables, PdhErrorTables, PowerTables}) {
        for (const HandlerTable& own : family()) {
            if (&own == table) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(HandlerRowsPlayTest, EveryRowChangesOnlyWhatItNames) {
    const auto dictionary = fixture_registrations::FamilyDictionary();
    for (const HandlerTable* table : family_rows::AllTables()) {
        if (HasOwnFrame(table)) {
            continue;
        }
        for (const Row& row : table->rows) {
            // Some levels put variable i one position above the slot its entry carries.
            int position = row.slot;
            const CVariableEntry* entry = dictionary->GetEntry(position);
            if (entry == nullptr || entry->GetSlot() != row.slot || entry->GetName().empty()) {
                entry = dictionary->GetEntry(++position);
            }
            ASSERT_NE(entry, nullptr) << table->name << " " << row.slot;
            ASSERT_EQ(entry->GetSlot(), row.slot) << table->name << ": no entry carries the slot";
            if (dictionary->GetHandlerId(position) != table->id) {
                // The registration gives the slot another routine (the STM-4 EnableTCM goes to
                // the AU-3 multiplex handler, which refuses it): a line never reaches this row.
                continue;
            }
            if (dictionary->FindSlot(entry->GetName()) < position) {
                // A lower slot carries the same name: the lookup never reaches this row.
                continue;
            }
            std::string name = entry->GetName();
            const std::size_t test = name.find("zuduvevarov");
            if (test != std::string::npos) {
                name.replace(test, 11, "connection1");
            }
            const std::string line = name + "=" + AcceptedValue(row, *entry);
            const auto before = FillCache(*table, [&row](std::vector<BYTE>& record) {
                if (row.shape == Shape::IndexedRate) {
                    record[row.aux] = 4;
                }
            });
            auto writes = PlayOne(line);
            const bool needsValue = family_rows::LooksUpValue(*table, row) ||
                                    (family_rows::TakesMacroVariable(row.shape) &&
                                     family_rows::NeedsListCode(row.shape));
            if ((needsValue && entry->GetValueList()->IsEmpty()) || row.shape == Shape::Refuse) {
                EXPECT_TRUE(writes.empty()) << line << ": a row without values takes none";
                continue;
            }
            if (row.shape == Shape::CommandThenSend) {
                ASSERT_EQ(writes.size(), 2u) << line;
                EXPECT_EQ(writes[0].member, uds::RowOf(static_cast<uds::Command>(row.arg)).name);
                writes.erase(writes.begin());
            }
            ASSERT_EQ(writes.size(), 1u) << line << ::testing::PrintToString(Shown());
            if (row.shape == Shape::Restore) {
                EXPECT_EQ(writes[0].member, uds::RowOf(static_cast<uds::Accessor>(row.arg)).name);
                continue;
            }
            if (row.shape == Shape::Command) {
                EXPECT_EQ(writes[0].member, uds::RowOf(static_cast<uds::Command>(row.arg)).name);
                continue;
            }
            EXPECT_EQ(writes[0].member, uds::RowOf(table->set).name) << line;
            const auto allowed = Allowed(*table, row);
            ASSERT_EQ(writes[0].bytes.size(), before.size()) << line;
            for (std::size_t i = 4; i < before.size(); ++i) {
                if (!allowed[i]) {
                    EXPECT_EQ(writes[0].bytes[i], before[i]) << line << " byte " << i;
                }
            }
        }
    }
}

} // namespace handler_tables_test
