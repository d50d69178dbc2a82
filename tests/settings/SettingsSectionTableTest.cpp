/*
 * Checks the static section tables for consistency with themselves and with the field tables of
 * the records they point to. Sections() is walked line by line, and FieldAt turns the bytes a line
 * covers into the record field that owns them. ListedFields() and the table of line counts go the
 * other way, looking up their section by its bracketed header through FindSection. The tests share
 * no state, so they can run in any order.
 */
#include "src/settings/SettingsSections.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace settings_section_table_test {

using namespace settings;

// The field of the record's table that holds the bytes [offset, offset + width), or null.
const records::FieldDesc* FieldAt(const records::RecordDesc& record, WORD offset, BYTE width) {
    for (const records::FieldDesc& f : record.fields) {
        // The sum is done in unsigned so that it cannot wrap at the width of WORD. A field at
        // offset 4 with width 2 and count 3 ends at 10: two bytes at 8 fit, four bytes at 8 would
        // reach 12 and are refused.
        const unsigned end = f.offset + unsigned(f.width) * f.count;
        if (offset >= f.offset && offset + unsigned(width) <= end) {
            return &f;
        }
    }
    return nullptr;
}

// A field with a list of values is a number line of its section, and its range's ends are the
// first and last values taken.
TEST(SettingsSectionTable, EveryListedFieldIsANumberLineOfItsSection) {
    for (const FieldValues& field : ListedFields()) {
        SCOPED_TRACE(testing::Message() << field.header << " offset " << field.offset);
        const SectionDesc* section = FindSection(field.header);
        ASSERT_NE(section, nullptr);
        const Line* found = nullptr;
        for (const Line& line : section->lines) {
            // There is no break, so the last line with a value at this offset would win. The test
            // for bytes carried once keeps two such lines from sharing an offset.
            if (line.offset == field.offset && line.form != Form::Gap) {
                found = &line;
            }
        }
        // A fatal check, because the next one dereferences the pointer. It ends the whole test, so
        // later fields are not looked at.
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->form == Form::U8 || found->form == Form::U16As8 ||
                    found->form == Form::U16 || found->form == Form::I32);
        EXPECT_LE(field.low, field.high);
        EXPECT_TRUE(ValueAllowed(field.header, field.offset, field.low));
        EXPECT_TRUE(ValueAllowed(field.header, field.offset, field.high));
        // One step outside each end must be refused, which makes low and high the true limits and
        // not just two permitted values. Holes between them are not tested.
        EXPECT_FALSE(ValueAllowed(field.header, field.offset, field.high + 1));
        EXPECT_FALSE(ValueAllowed(field.header, field.offset, field.low - 1));
    }
}

// Every value line lies inside one field of its record, on an element boundary, with the
// element width its form reads and writes (texts over a run of bytes of their own length).
TEST(SettingsSectionTable, EveryLineMatchesItsRecordsFieldTable) {
    for (const SectionDesc& section : Sections()) {
        SCOPED_TRACE(section.header);
        ASSERT_NE(section.record, nullptr);
        for (const Line& line : section.lines) {
            if (line.form == Form::Gap) {
                continue;
            }
            const BYTE width = WidthOf(line.form);
            SCOPED_TRACE(testing::Message() << "offset " << line.offset);
            // A line may end exactly at the record's size, hence less-or-equal.
            ASSERT_LE(line.offset + unsigned(width), section.record->size);
            const records::FieldDesc* field = FieldAt(*section.record, line.offset, width);
            ASSERT_NE(field, nullptr) << "no single field holds the line";
            // A text's width is its whole length, so it is compared with a run of one-byte
            // elements. FieldAt has already shown that the run fits inside one field.
            const bool text = line.form == Form::Trace || line.form == Form::Name;
            if (text) {
                EXPECT_EQ(field->width, 1);
                continue;
            }
            // In a field at offset 10 with four-byte elements, a line at 14 gives 4 % 4 = 0 and
            // passes, while one at 12 gives 2 and fails.
            EXPECT_EQ((line.offset - field->offset) % field->width, 0) << field->name;
            EXPECT_EQ(field->width, width) << field->name;
        }
    }
}

TEST(SettingsSectionTable, LoadCodesStandInAFieldOfTheirWidth) {
    for (const SectionDesc& section : Sections()) {
        // A code width of 0 marks a section that has no load code to check.
        if (section.code.width == 0) {
            continue;
        }
        SCOPED_TRACE(section.header);
        const records::FieldDesc* field =
            FieldAt(*section.record, section.code.offset, section.code.width);
        ASSERT_NE(field, nullptr);
        // FieldAt accepts any offset inside a field, so the start is compared too. A code placed
        // on a later element of an array fails here.
        EXPECT_EQ(field->offset, section.code.offset) << field->name;
        EXPECT_EQ(field->width, section.code.width) << field->name;
    }
}

// No two lines of a section carry the same bytes, and the size and version words are carried.
TEST(SettingsSectionTable, SectionsCarryEachByteOnceWithSizeAndVersion) {
    for (const SectionDesc& section : Sections()) {
        SCOPED_TRACE(section.header);
        std::set<unsigned> bytes;
        bool size = false;
        bool version = false;
        for (const Line& line : section.lines) {
            for (unsigned b = 0; b < WidthOf(line.form); ++b) {
                // The insert reports false for a byte already taken. After a four-byte line at
                // offset 0 has claimed bytes 0 to 3, a two-byte line at 2 fails twice, once for
                // each shared byte.
                EXPECT_TRUE(bytes.insert(line.offset + b).second) << "byte " << line.offset + b;
            }
            // The flag stays true once set, so the size line may stand anywhere in the section.
            size = size || (line.offset == 0 && line.form == Form::U32);
            version =
                version || (line.offset == section.record->versionOffset && line.form == Form::U16);
        }
        EXPECT_TRUE(size);
        EXPECT_TRUE(version);
    }
}

TEST(SettingsSectionTable, ValueLineCountsAsTheFilesHoldThem) {
    // The counts are written out by hand, so adding or dropping a value line in one of these
    // sections must be matched here. A section that is not in the list is not counted.
    const struct {
        const char* header;
        std::size_t lines;
    } cases[] = {
        {"[DS1_CONNECTOR_CONFIG]", 7},
        {"[DS1_GENERATOR_CONFIG]", 35},
        {"[DS1_ANALYSER_CONFIG]", 37},
        {"[DS0_GENERATOR_CONFIG]", 53},
        {"[DS0_ANALYSER_CONFIG]", 29},
        {"[DS0_TX_SIGNALING]", 50},
        {"[DS3_CONNECTOR_CONFIG]", 6},
        {"[DS3_GENERATOR_CONFIG]", 34},
        {"[DS3_ANALYSER_CONFIG]", 46},
        {"[SONET_OVERHEAD_STRUCT]", 76},
        {"[SONET_OVERHEAD_INJECT_STRUCT]", 49},
        {"[SONET_OH_ENGINE_CONFIG_STRUCT]", 228},
        {"[SONET_PATTERN_GENERATOR_CONFIG]", 22},
        {"[E1_GENERATOR_CONFIG]", 39},
        {"[E1_ANALYSER_CONFIG]", 53},
        {"[E3_GENERATOR_CONFIG]", 31},
        {"[E3_ANALYSER_CONFIG]", 31},
        {"[E0_GENERATOR_CONFIG]", 69},
        {"[E0_ANALYSER_CONFIG]", 37},
        {"[E0_TX_SIGNALING]", 66},
        {"[DS3_M13_GENERATOR_CONFIG]", 16},
        {"[E3_E13_GENERATOR_CONFIG]", 15},
        {"[PDH_MUX_CONFIG]", 8},
        {"[STM_MUX_CONFIG]", 43},
        {"[BITS_CONNECTOR_CONFIG]", 8},
    };
    for (const auto& c : cases) {
        const SectionDesc* section = FindSection(c.header);
        ASSERT_NE(section, nullptr) << c.header;
        std::size_t n = 0;
        for (const Line& line : section->lines) {
            n += line.form == Form::Gap ? 0 : 1;
        }
        EXPECT_EQ(n, c.lines) << c.header;
    }
}

} // namespace settings_section_table_test
