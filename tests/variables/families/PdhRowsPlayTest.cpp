// Every row of the T-carrier, FEAC, DS0 and power tables played once through the routine its
// registration binds, with a value its case accepts: the record the row edits goes out differing
// from the one read only in what the row names, any other record goes as read, a refused row
// sends nothing, a command row sends no record.

#include "platform/base/Clock.h"
#include "src/variables/families/FamilyTables.h"
#include "tests/variables/families/PdhFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pdh_rows_play_test {

using family_rows::HandlerTable;
using family_rows::Row;
using family_rows::Shape;

class PdhRowsPlayTest : public pdh_fixture::PdhFixture {
protected:
    static std::string AcceptedValue(const Row& row, const CVariableEntry& entry) {
        switch (row.shape) {
        case Shape::PatternWordAny:
        case Shape::BinaryNibble:
            return "101";
        case Shape::UserPatternChoice:
            return "3";
        case Shape::DecimalUpTo:
            return "7";
        case Shape::TypedRate:
            return "1,5x10e-6";
        case Shape::HexByte:
            return "5a";
        default:
            break;
        }
        const auto* list = entry.GetValueList();
        return list->GetCount() > 0 ? list->Pairs()[0].GetText() : "on";
    }
};

TEST_F(PdhRowsPlayTest, EveryRowChangesOnlyWhatItNames) {
    // The automatic detection's ten seconds pass at once.
    platform::ScopedClock fast(std::make_shared<platform::ScaledClock>(1e7));
    const auto dictionary = fixture_registrations::FamilyDictionary();
    for (const auto family : {PdhGeneratorTables, Ds0Tables, PdhErrorTables, PowerTables}) {
        for (const HandlerTable& table : family()) {
            for (const Row& row : table.rows) {
                const CVariableEntry* entry = dictionary->GetEntry(row.slot);
                ASSERT_NE(entry, nullptr) << table.name << " " << row.slot;
                ASSERT_EQ(entry->GetSlot(), row.slot) << table.name;
                ASSERT_FALSE(entry->GetName().empty()) << table.name << " " << row.slot;
                // The registration binds the slot to the table's routine (under any of its
                // names).
                VariableHandler routine = nullptr;
                for (const HandlerBinding& binding : FamilyHandlerBindings()) {
                    routine = binding.id == table.id ? binding.handler : routine;
                }
                EXPECT_EQ(dictionary->GetHandler(row.slot), routine)
                    << table.name << " " << row.slot;
                std::string name = entry->GetName();
                name.replace(0, 11, "connection1");
                const std::string line = name + "=" + AcceptedValue(row, *entry);
                // A type with a rate word and no error-generation field.
                const auto before = FillCache(table, [&row](std::vector<BYTE>& record) {
                    if (row.shape == Shape::TypedRate || row.shape == Shape::RateSwitch) {
                        record[row.aux] = 2;
                    }
                });
                // The family's other records, as cached before the line.
                std::map<WORD, std::vector<BYTE>> others;
                for (const HandlerTable& other : family()) {
                    const auto id = static_cast<WORD>(uds::RowOf(other.set).id0);
                    if (other.set != table.set) {
                        others[id] = Cached(id, other.recordSize);
                    }
                }
                if (row.shape == Shape::Refuse) {
                    // Its name finds a lower slot: called with its own entry.
                    EXPECT_EQ(Call(row.slot, line), 0) << line;
                    EXPECT_TRUE(written.empty()) << line;
                    continue;
                }
                const auto writes = PlayOne(line);
                if (row.shape == Shape::ChannelByte && row.aux >= row.width && row.arg == 0) {
                    EXPECT_TRUE(writes.empty()) << line << ": no macro variable names a channel";
                    continue;
                }
                if (row.shape == Shape::Restore || row.shape == Shape::RestoreEcho) {
                    ASSERT_EQ(writes.size(), 1u) << line;
                    EXPECT_EQ(writes[0].member,
                              uds::RowOf(static_cast<uds::Accessor>(row.arg)).name);
                    continue;
                }
                if (row.shape == Shape::Command || row.shape == Shape::CommandEcho ||
                    row.shape == Shape::CommandWaitEcho) {
                    ASSERT_EQ(writes.size(), 1u) << line;
                    EXPECT_EQ(writes[0].member,
                              uds::RowOf(static_cast<uds::Command>(row.arg)).name);
                    continue;
                }
                std::vector<bool> allowed(table.recordSize, false);
                for (const auto& [from, width] : family_rows::Touches(table, row)) {
                    for (std::size_t i = from; i < from + width && i < allowed.size(); ++i) {
                        allowed[i] = true;
                    }
                }
                int own = 0;
                ASSERT_FALSE(writes.empty()) << line << ::testing::PrintToString(Shown());
                for (const auto& write : writes) {
                    if (write.member == uds::RowOf(table.set).name) {
                        ++own;
                        ASSERT_EQ(write.bytes.size(), before.size()) << line;
                        for (std::size_t i = 4; i < before.size(); ++i) {
                            if (!allowed[i]) {
                                EXPECT_EQ(write.bytes[i], before[i]) << line << " byte " << i;
                            }
                        }
                    } else {
                        const auto& read = others[write.structId];
                        ASSERT_EQ(write.bytes.size(), read.size()) << line << " " << write.member;
                        EXPECT_TRUE(std::equal(write.bytes.begin() + 4, write.bytes.end(),
                                               read.begin() + 4))
                            << line << ": " << write.member << " goes as read";
                    }
                }
                EXPECT_EQ(own, 1) << line;
            }
        }
    }
}

} // namespace pdh_rows_play_test
