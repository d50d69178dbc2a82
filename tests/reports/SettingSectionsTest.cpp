// The settings sections of the setting report, each written alone from fixture records: the
// connector, optical and multiplex sections, the loop-through grid, round-trip delay and service
// disruption, and the line writers they share.

#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "tests/reports/SettingReportFixture.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace setting_sections_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// Serves the free helpers below; inside the fixtures and their tests the static member with the
// same name is found first.
std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// A grid cell: d / 2 blanks before, the rest after, in 10.
std::string Cell(const std::string& text) {
    // `text` may have at most 10 characters, because the subtraction is unsigned. For "Off" d is
    // 7, which gives 3 blanks before and 4 after.
    const std::size_t d = 10 - text.size();
    return Blanks(d / 2) + text + Blanks(d - d / 2);
}

// The lines of a grid from its numbers and states, row by row.
TextLines Grid(const std::vector<std::vector<int>>& numbers,
               const std::vector<std::vector<std::string>>& states) {
    // The first row sets the width for all rows, and `states` must have the same shape as
    // `numbers`.
    const std::size_t columns = numbers.empty() ? 0 : numbers[0].size();
    // Each cell takes 10 characters and one bar, plus the bar that opens the line: 7 columns give
    // a rule of 78 dashes.
    const std::string rule(11 * columns + 1, '-');
    TextLines lines = {rule};
    for (std::size_t r = 0; r < numbers.size(); ++r) {
        std::string numberLine = "|";
        std::string stateLine = "|";
        for (std::size_t c = 0; c < columns; ++c) {
            numberLine += Cell(std::to_string(numbers[r][c])) + "|";
            stateLine += Cell(states[r][c]) + "|";
        }
        lines.push_back(numberLine);
        lines.push_back(stateLine);
        lines.push_back(rule);
    }
    // The empty line belongs to the grid, so expected texts that go on after a grid don't add
    // their own.
    lines.push_back("");
    return lines;
}

// Puts the fixed lines of a section and its grids into one list, in the order given, so that a
// whole section can be compared at once.
TextLines Join(std::initializer_list<TextLines> parts) {
    TextLines all;
    for (const TextLines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Base of the optical, E13 and delay fixtures below; it gives the tests of this file a suite name
// of their own.
class SettingSectionsTest : public SettingReportTest {};

// --- Connector sections

TEST_F(SettingSectionsTest, TheDs1ConnectorExample) {
    // The offsets are byte positions in the packed record: 6 is the termination, 5 the
    // loop-through, 4 the build-out and 8 the clock mode. The loop-through byte is inverted: 1
    // prints "Off" and 0 prints "On". Build-out 5 picks item 5 of its table.
    auto record = Blank<DS1_CONNECTOR_CONFIG>();
    Put<DS1_CONNECTOR_CONFIG, BYTE>(record, 6, 0);
    Put<DS1_CONNECTOR_CONFIG, BYTE>(record, 5, 1);
    Put<DS1_CONNECTOR_CONFIG, BYTE>(record, 4, 5);
    Put<DS1_CONNECTOR_CONFIG, BYTE>(record, 8, 0);
    Place(25, record);
    writer.WriteDS1ConnectorSection(1);
    EXPECT_EQ(Lines(), (TextLines{"DS1 Connector", "   Rx Termination" + Blanks(13) + "Bridge",
                                  "   Physical LoopThrough" + Blanks(7) + "Off",
                                  "   LBO" + Blanks(24) + "Standard,TX:0,0dBdsx",
                                  "   Clock Mode" + Blanks(17) + "Internal", ""}));
}

TEST_F(SettingSectionsTest, ConnectorSectionsByInterfaceNamingAndClockMode) {
    struct Case {
        const char* name;
        int naming;
        std::function<void(SettingSectionsTest&)> place;
        std::function<void(SaveReportToFile&)> write;
        TextLines expected;
    };
    // Placed once for all cases. The reference byte matters only to a clock mode of 2, where 1
    // selects "E1"; the E4 case with an external clock depends on it.
    auto bits = Blank<BITS_CONNECTOR_CONFIG>();
    Put<BITS_CONNECTOR_CONFIG, BYTE>(bits, 13, 1);
    Place(52, bits);
    // A lambda that places nothing leaves the section to the records `data` already holds. Offsets
    // differ by interface: the E4 record has its loop-through at 27 and its clock mode at 37,
    // while the STS-1 record has its clock mode at 7. The second argument of the electrical writer
    // is a rate code: 2 writes STS-1, 4 writes STM-1e and 5 writes nothing at all.
    const Case cases[] = {
        {"DS1 in SDH naming, clock 3",
         1,
         [](SettingSectionsTest& t) {
             auto r = Blank<DS1_CONNECTOR_CONFIG>();
             Put<DS1_CONNECTOR_CONFIG, BYTE>(r, 6, 2);
             Put<DS1_CONNECTOR_CONFIG, BYTE>(r, 4, 8);
             Put<DS1_CONNECTOR_CONFIG, BYTE>(r, 8, 3);
             t.Place(25, r);
         },
         [](SaveReportToFile& w) { w.WriteDS1ConnectorSection(1); },
         {"1.5M Connector", Setting("Rx Termination", "DSX-MON"),
          Setting("Physical LoopThrough", "On"), Setting("LBO", "6000ft, TX: -22,5 dBdsx"),
          Setting("Clock Mode", "Unknown clock mode"), ""}},
        {"E4 with an external clock",
         0,
         [](SettingSectionsTest& t) {
             auto r = Blank<E4_CONNECTOR_CONFIG>();
             Put<E4_CONNECTOR_CONFIG, BYTE>(r, 27, 1);
             Put<E4_CONNECTOR_CONFIG, BYTE>(r, 37, 2);
             t.Place(186, r);
         },
         [](SaveReportToFile& w) { w.WriteE4ConnectorSection(1); },
         {"E4 Connector", Setting("Physical LoopThrough", "Off"),
          Setting("Clock Mode", "Ext. Clock E1"), ""}},
        {"E4 in SDH naming",
         1,
         [](SettingSectionsTest& t) { t.Place(186, Blank<E4_CONNECTOR_CONFIG>()); },
         [](SaveReportToFile& w) { w.WriteE4ConnectorSection(1); },
         {"140M Connector", Setting("Physical LoopThrough", "On"),
          Setting("Clock Mode", "Internal"), ""}},
        {"STS-1 keeps its title in SDH naming",
         1,
         [](SettingSectionsTest& t) {
             auto r = Blank<EC1_CONNECTOR_CONFIG>();
             Put<EC1_CONNECTOR_CONFIG, BYTE>(r, 6, 1);
             Put<EC1_CONNECTOR_CONFIG, BYTE>(r, 4, 2);
             Put<EC1_CONNECTOR_CONFIG, BYTE>(r, 7, 1);
             t.Place(27, r);
         },
         [](SaveReportToFile& w) { w.WriteElectricalConnectorSection(1, 2); },
         {"STS-1 Connector", Setting("Rx Termination", "MON"),
          Setting("Physical LoopThrough", "On"), Setting("LBO", "LOW"),
          Setting("Clock Mode", "Loop Timed"), ""}},
        {"STM-1e has two lines",
         0,
         [](SettingSectionsTest&) {},
         [](SaveReportToFile& w) { w.WriteElectricalConnectorSection(1, 4); },
         {"STM-1e Connector", Setting("Physical LoopThrough", "On"),
          Setting("Clock Mode", "Internal"), ""}},
        {"an E1 termination beyond its table",
         0,
         [](SettingSectionsTest& t) {
             // The termination value 3 must print the error text in place of a name, and the lines
             // after it must still follow.
             auto r = Blank<E1_CONNECTOR_CONFIG>();
             Put<E1_CONNECTOR_CONFIG, BYTE>(r, 6, 3);
             Put<E1_CONNECTOR_CONFIG, BYTE>(r, 4, 1);
             t.Place(74, r);
         },
         [](SaveReportToFile& w) { w.WriteE1ConnectorSection(1); },
         {"E1 Connector", Setting("Rx Termination", "Error: Out of bound value"),
          Setting("Physical LoopThrough", "On"), Setting("LBO", "HIGH"),
          Setting("Clock Mode", "Internal"), ""}},
        {"an electrical rate code the report never uses",
         0,
         [](SettingSectionsTest&) {},
         [](SaveReportToFile& w) { w.WriteElectricalConnectorSection(1, 5); },
         {}},
    };
    for (const Case& c : cases) {
        // Empties the file so that Lines sees this case alone. `data` is not reset: records from
        // earlier cases stay, which is why the naming mode is set for each case.
        Clear();
        data.SetNamingMode(c.naming);
        c.place(*this);
        c.write(writer);
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
}

TEST_F(SettingSectionsTest, AClockModeOfTwoWithABitsReferenceBeyondItsTable) {
    auto bits = Blank<BITS_CONNECTOR_CONFIG>();
    // The reference 3 is the first index past a table of three. The error text then takes the
    // place of the reference name, after the "Ext. Clock " that mode 2 puts in front.
    Put<BITS_CONNECTOR_CONFIG, BYTE>(bits, 13, 3);
    Place(52, bits);
    std::ostringstream stream;
    // The line writer takes any stream, so this test needs no report file.
    writer.WriteClockModeLine(stream, 2);
    EXPECT_EQ(stream.str(), Setting("Clock Mode", "Ext. Clock Error: Out of bound value") + "\r\n");
}

TEST_F(SettingSectionsTest, TheLabelledLineOfTheSettingsSections) {
    // The three blanks count towards the width of 30, so a label of 27 characters fills it
    // exactly. One of 28 is neither cut nor followed by a blank: the value starts right after it.
    // The expected lines are spelled out here because the fixture's Setting helper pads by the
    // same rule.
    const struct {
        const char* label;
        std::string expected;
    } cases[] = {
        {"LBO", "   LBO" + Blanks(24) + "x"},
        {"123456789012345678901234567", "   123456789012345678901234567x"},
        {"1234567890123456789012345678", "   1234567890123456789012345678x"},
        {"", Blanks(30) + "x"},
    };
    for (const auto& c : cases) {
        std::ostringstream stream;
        SaveReportToFile::WriteLabelValue(stream, c.label, "x", 30);
        EXPECT_EQ(stream.str(), c.expected + "\r\n") << c.label;
    }
}

// --- Optical sections

class OpticalSectionsTest : public SettingSectionsTest {
public:
    // `lasers` is a bit mask of the lasers fitted: 1 for 1310 nm, 2 for 1550 nm, 3 for both and 0
    // for none. A laser outside the mask gets no line, whatever its state byte says. In the state
    // bytes 1 means "ON", whereas a `loop` of 1 means "Off".
    void Connector(DWORD structId, BYTE loop, BYTE clock, BYTE lasers, BYTE laser1310,
                   BYTE laser1550) {
        auto r = Blank<OC_CONNECTOR_CONFIG>();
        Put<OC_CONNECTOR_CONFIG, BYTE>(r, 6, loop);
        Put<OC_CONNECTOR_CONFIG, BYTE>(r, 7, clock);
        Put<OC_CONNECTOR_CONFIG, BYTE>(r, 19, lasers);
        Put<OC_CONNECTOR_CONFIG, BYTE>(r, 5, laser1310);
        Put<OC_CONNECTOR_CONFIG, BYTE>(r, 10, laser1550);
        Place(structId, r);
    }
    // `timeslot` counts from 0 and prints one higher. A set bit in `sts1Mask` turns the
    // loop-through of that STS-1 off, so 0 shows "On" in all twelve cells.
    void Oc12Mux(BYTE mode, WORD timeslot, BYTE content, WORD sts1Mask, BYTE tcm) {
        auto r = Blank<OC12_MUX_CONFIG>();
        Put<OC12_MUX_CONFIG, BYTE>(r, 5, mode);
        Put<OC12_MUX_CONFIG, WORD>(r, 6, timeslot);
        Put<OC12_MUX_CONFIG, BYTE>(r, 8, content);
        Put<OC12_MUX_CONFIG, WORD>(r, 9, sts1Mask);
        Put<OC12_MUX_CONFIG, BYTE>(r, 18, tcm);
        Place(33, r);
    }
};

TEST_F(OpticalSectionsTest, TheOc12Example) {
    // Type 13 for Test 1 goes with the multiplex record's TCM byte, which is 0 here; a later case
    // sets that byte under the same type and gets "TCM HOP" as "ON".
    SetTestTypes(13, 0);
    Connector(29, 1, 0, 1, 1, 0);
    // Mode 0 is STS-1, timeslot 4 prints as "5" and content 2 as "AIS".
    Oc12Mux(0, 4, 2, 0, 0);
    writer.WriteOC12Section(1);
    const TextLines expected = Join({
        {"OC-12 Connector", Setting("Physical LoopThrough", "Off"),
         Setting("Clock Mode", "Internal"), Setting("1310 nm Laser Control", "ON"),
         "STS-12 MUX Configuration", Setting("Mode", "STS-1"),
         Setting("Selected STS Timeslot", "5"), Setting("Unused STS Content", "AIS"),
         "   Individual LoopThrough"},
        Grid({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}},
             {{"On", "On", "On", "On"}, {"On", "On", "On", "On"}, {"On", "On", "On", "On"}}),
        {Setting("TCM HOP", "OFF"), Setting("TCM LOP", "OFF"), "", ""},
    });
    EXPECT_EQ(Lines(), expected);
}

TEST_F(OpticalSectionsTest, LinesThatDependOnTheModeTheLasersAndTheRate) {
    struct Case {
        const char* name;
        std::function<void(OpticalSectionsTest&)> place;
        std::function<void(SaveReportToFile&)> write;
        TextLines expected;
    };
    // The mode decides which lines exist. On OC-12, mode 0 has the unused content and a grid of
    // twelve, mode 2 has a single cell from the byte at 12 and no content line, and mode 3 has the
    // content line but no grid. The timeslot is one byte in the OC-3 record and a word in the
    // OC-12 and OC-192 records, so it must be placed with the matching type.
    const Case cases[] = {
        {"OC-3 in STS-3c: no unused content; both lasers",
         [](OpticalSectionsTest& t) {
             t.Connector(28, 0, 1, 3, 0, 1);
             auto r = Blank<OC3_MUX_CONFIG>();
             Put<OC3_MUX_CONFIG, BYTE>(r, 5, 1);
             Put<OC3_MUX_CONFIG, BYTE>(r, 6, 2);
             t.Place(32, r);
         },
         [](SaveReportToFile& w) { w.WriteOC3Section(1); },
         {"OC-3 Connector", Setting("Physical LoopThrough", "On"),
          Setting("Clock Mode", "Loop Timed"), Setting("1310 nm Laser Control", "OFF"),
          Setting("1550 nm Laser Control", "ON"), "STS-3 MUX Configuration",
          Setting("Mode", "STS-3c"), Setting("Selected STS Timeslot", "3"),
          Setting("TCM HOP", "OFF"), Setting("TCM LOP", "OFF"), "", ""}},
        {"OC-192 in STS-192c: no loop-through and no unused content; no lasers",
         [](OpticalSectionsTest& t) {
             // Both state bytes are 1 but the laser mask is 0, so no laser line may appear. The
             // loop-through byte is set too, yet the OC-192 section has no line for it.
             t.Connector(31, 1, 0, 0, 1, 1);
             auto r = Blank<OC192_MUX_CONFIG>();
             Put<OC192_MUX_CONFIG, BYTE>(r, 5, 4);
             Put<OC192_MUX_CONFIG, WORD>(r, 6, 191);
             t.Place(35, r);
         },
         [](SaveReportToFile& w) { w.WriteOC192Section(1); },
         {"OC-192 Connector", Setting("Clock Mode", "Internal"), "STS-192 MUX Configuration",
          Setting("Mode", "STS-192c"), Setting("Selected STS Timeslot", "192"),
          Setting("TCM HOP", "OFF"), Setting("TCM LOP", "OFF"), "", ""}},
        {"OC-12 in STS-48c: no grid; a content beyond its table",
         [](OpticalSectionsTest& t) {
             t.Connector(29, 1, 0, 0, 0, 0);
             t.Oc12Mux(3, 0, 9, 0, 0);
         },
         [](SaveReportToFile& w) { w.WriteOC12Section(1); },
         {"OC-12 Connector", Setting("Physical LoopThrough", "Off"),
          Setting("Clock Mode", "Internal"), "STS-12 MUX Configuration", Setting("Mode", "STS-48c"),
          Setting("Selected STS Timeslot", "1"),
          Setting("Unused STS Content", "Error: Out of bound value"), Setting("TCM HOP", "OFF"),
          Setting("TCM LOP", "OFF"), "", ""}},
        {"OC-12 in STS-12c: one cell; TCM HOP on for type 13, LOP off",
         [](OpticalSectionsTest& t) {
             // The type is set along with the TCM byte at 18. Only the HOP line turns on; the LOP
             // line stays "OFF".
             t.SetTestTypes(13, 0);
             t.Connector(29, 1, 0, 0, 0, 0);
             auto r = Blank<OC12_MUX_CONFIG>();
             Put<OC12_MUX_CONFIG, BYTE>(r, 5, 2);
             Put<OC12_MUX_CONFIG, BYTE>(r, 12, 1);
             Put<OC12_MUX_CONFIG, BYTE>(r, 18, 1);
             t.Place(33, r);
         },
         [](SaveReportToFile& w) { w.WriteOC12Section(1); },
         Join({{"OC-12 Connector", Setting("Physical LoopThrough", "Off"),
                Setting("Clock Mode", "Internal"), "STS-12 MUX Configuration",
                Setting("Mode", "STS-12c"), Setting("Selected STS Timeslot", "1"),
                "   Individual LoopThrough"},
               Grid({{1}}, {{"Off"}}),
               {Setting("TCM HOP", "ON"), Setting("TCM LOP", "OFF"), "", ""}})},
        {"STM-16 connector of test 2",
         [](OpticalSectionsTest& t) {
             // The types are given for both tests, and 128 goes to Test 2 because the section is
             // written for test 2. The STM record has its TCM byte at 166, far from its place in
             // the OC-12 record. No reference is placed in this test, so clock mode 2 prints the
             // "T1" of the held record.
             t.SetTestTypes(0, 128);
             t.Connector(91, 1, 2, 2, 0, 0);
             auto r = Blank<STM_MUX_CONFIG>();
             Put<STM_MUX_CONFIG, BYTE>(r, 166, 1);
             t.Place(98, r);
         },
         [](SaveReportToFile& w) { w.WriteSTMConnectorSection(2, 7); },
         {"STM-16 Connector", Setting("Physical LoopThrough", "Off"),
          Setting("Clock Mode", "Ext. Clock T1"), Setting("1550 nm Laser Control", "OFF"),
          Setting("TCM HOP", "ON"), Setting("TCM LOP", "OFF"), "", ""}},
        {"an STM rate code the report never uses",
         [](OpticalSectionsTest&) {},
         [](SaveReportToFile& w) { w.WriteSTMConnectorSection(1, 4); },
         {}},
    };
    for (const Case& c : cases) {
        Clear();
        // Test types and records placed here stay in `data` for the cases that follow, so a new
        // case should set whatever its expected lines depend on.
        c.place(*this);
        c.write(writer);
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
}

// --- Multiplex sections and the grid

TEST_F(SettingSectionsTest, LoopThroughGrids) {
    // Bit n of the mask belongs to the cell numbered n + 1, and a set bit reads "Off". With
    // `numbering` 0 the numbers run along the rows; with 1 they run down the columns, so the
    // position of a bit depends on both.
    struct Case {
        const char* name;
        DWORD mask;
        DWORD columns;
        DWORD rows;
        BYTE numbering;
        TextLines expected;
    };
    // Mask 0x10 is bit 4, hence cell 5. Numbered down four rows, cell 5 is the top of the second
    // column. Mask 0x800 is bit 11, hence cell 12, the last of a grid of 4 by 3. Without rows Grid
    // can't tell the width, so that case writes its rule by hand: 5 × 11 + 1 = 56 dashes.
    const Case cases[] = {
        {"the VC-12 example: 7 groups of 3, bit 0 set", 1, 7, 3, 0,
         Grid({{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20, 21}},
              {{"Off", "On", "On", "On", "On", "On", "On"},
               {"On", "On", "On", "On", "On", "On", "On"},
               {"On", "On", "On", "On", "On", "On", "On"}})},
        {"an M13 grid numbered down the columns", 0x10, 7, 4, 1,
         Grid({{1, 5, 9, 13, 17, 21, 25},
               {2, 6, 10, 14, 18, 22, 26},
               {3, 7, 11, 15, 19, 23, 27},
               {4, 8, 12, 16, 20, 24, 28}},
              {{"On", "Off", "On", "On", "On", "On", "On"},
               {"On", "On", "On", "On", "On", "On", "On"},
               {"On", "On", "On", "On", "On", "On", "On"},
               {"On", "On", "On", "On", "On", "On", "On"}})},
        {"the OC-12 STS-1 grid numbered by rows", 0x800, 4, 3, 0,
         Grid({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}},
              {{"On", "On", "On", "On"}, {"On", "On", "On", "On"}, {"On", "On", "On", "Off"}})},
        {"no rows: the rule and an empty line", 0, 5, 0, 0, {std::string(56, '-'), ""}},
    };
    for (const Case& c : cases) {
        Clear();
        writer.WriteLoopThroughGrid(c.mask, c.columns, c.rows, c.numbering);
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
}

TEST_F(SettingSectionsTest, AGridOfMoreThanThirtyTwoCellsShowsNoStateBeyondTheMask) {
    // All 32 bits are set, so each cell that has a bit reads "Off". Cells 33 to 64 have none and
    // must show "n/a" instead of reusing a bit of the first 32.
    writer.WriteLoopThroughGrid(0xFFFFFFFF, 8, 8, 0);
    const TextLines lines = Lines();
    // One opening rule, three lines for each of the eight rows and the closing empty line make 26.
    // The test stops here if the count is off, because the indexes below rely on it.
    ASSERT_EQ(lines.size(), 1u + 8 * 3 + 1);
    // Rows 1 to 4 hold the cells 1 to 32, rows 5 to 8 the cells 33 to 64.
    const auto row = [](const std::string& state) {
        std::string line = "|";
        for (int i = 0; i < 8; ++i) {
            line += Cell(state) + "|";
        }
        return line;
    };
    EXPECT_EQ(lines[2], row("Off"));
    EXPECT_EQ(lines[11], row("Off"));
    EXPECT_EQ(lines[14], row("n/a"));
    EXPECT_EQ(lines[23], row("n/a"));
}

TEST_F(SettingSectionsTest, GridCellsPutTheOddBlankAfterTheText) {
    // The number form returns a new string, while the text form changes the string it is given.
    // "1" leaves 9 blanks, split 4 and 5; "On" leaves 8, split evenly; "Off" leaves 7, split 3 and
    // 4.
    EXPECT_EQ(std::string(SaveReportToFile::CenterCellNumber(1, 10).c_str()), "    1     ");
    RkString on("On");
    SaveReportToFile::CenterCellText(on, 10);
    EXPECT_EQ(std::string(on.c_str()), "    On    ");
    RkString off("Off");
    SaveReportToFile::CenterCellText(off, 10);
    EXPECT_EQ(std::string(off.c_str()), "   Off    ");
    // Eleven characters in a cell of 10: the text comes back whole, neither cut nor padded.
    RkString wide("ABCDEFGHIJK");
    SaveReportToFile::CenterCellText(wide, 10);
    EXPECT_EQ(std::string(wide.c_str()), "ABCDEFGHIJK");
}

TEST_F(SettingSectionsTest, AuMultiplexSections) {
    // `b8` to `b12` are the record bytes at 8 to 12, and `au4` picks the writer. The AU-4 section
    // takes its mode from 8, its timeslot from 9 and its TUG-3 from 10. The AU-3 section takes its
    // AUG-1 from 9, its AU-3 from 11 and its unused content from 12. The positions count from 0
    // and print one higher.
    struct Case {
        const char* name;
        DWORD structId;
        BYTE b8, b9, b10, b11, b12;
        bool au4;
        DWORD rate;
        TextLines expected;
    };
    // `structId` and `rate` must match, or the section reads a record other than the one placed.
    // Rate code 6 goes with 97 for AU-3 but with 96 for AU-4; codes 5, 7 and 8 go with 94, 98 and
    // 119. The TUG-3 line exists only in mode 1: the mode 2 case also has 2 in `b10`, and nothing
    // of it is printed. Mode 6 is the first past a table of six.
    const Case cases[] = {
        {"AU-3 of STM-4",
         97,
         0,
         2,
         0,
         1,
         3,
         false,
         6,
         {"AU-3 MUX Configuration", Setting("AUG-1", "3"), Setting("AU-3", "2"),
          Setting("Unused VC-3 Content", "Duplicate of Used VC-3"), ""}},
        {"AU-4 mode 1 has its TUG-3",
         94,
         1,
         0,
         2,
         0,
         0,
         true,
         5,
         {"AU-4 MUX Configuration", Setting("Mode", "AU-4"), Setting("Timeslot", "1"),
          Setting("TUG-3", "3"), ""}},
        {"AU-4 mode 2 has none",
         119,
         2,
         63,
         2,
         0,
         0,
         true,
         8,
         {"AU-4 MUX Configuration", Setting("Mode", "AU-4 (C-4)"), Setting("Timeslot", "64"), ""}},
        {"AU-4 mode 5",
         98,
         5,
         0,
         0,
         0,
         0,
         true,
         7,
         {"AU-4 MUX Configuration", Setting("Mode", "AU-4-64c"), Setting("Timeslot", "1"), ""}},
        {"AU-4 mode beyond its table",
         96,
         6,
         0,
         0,
         0,
         0,
         true,
         6,
         {"AU-4 MUX Configuration", Setting("Mode", "Error: Out of bound value"),
          Setting("Timeslot", "1"), ""}},
        {"a rate code the report never uses", 94, 1, 0, 0, 0, 0, true, 4, {}},
    };
    for (const Case& c : cases) {
        Clear();
        auto r = Blank<STM_MUX_CONFIG>();
        Put<STM_MUX_CONFIG, BYTE>(r, 8, c.b8);
        Put<STM_MUX_CONFIG, BYTE>(r, 9, c.b9);
        Put<STM_MUX_CONFIG, BYTE>(r, 10, c.b10);
        Put<STM_MUX_CONFIG, BYTE>(r, 11, c.b11);
        Put<STM_MUX_CONFIG, BYTE>(r, 12, c.b12);
        Place(c.structId, r);
        if (c.au4) {
            writer.WriteAU4MuxSection(1, c.rate);
        } else {
            writer.WriteAU3MuxSection(1, c.rate);
        }
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
}

// Builds the record by byte position without a size word, since it goes straight to the section
// writer and not through the data layer. `group` and `member` count from 0. The mask is copied
// with memcpy because it starts at the odd offset 13.
PDH_MUX_CONFIG VtRecord(BYTE kind, BYTE group, BYTE member, BYTE content, DWORD mask, BYTE columns,
                        BYTE rows) {
    PDH_MUX_CONFIG r{};
    auto* b = reinterpret_cast<BYTE*>(&r);
    b[5] = kind;
    b[12] = content;
    std::memcpy(b + 13, &mask, 4);
    b[19] = group;
    b[20] = member;
    b[21] = columns;
    b[22] = rows;
    return r;
}

TEST_F(SettingSectionsTest, VtMultiplexSectionsByKind) {
    struct Case {
        const char* name;
        PDH_MUX_CONFIG record;
        TextLines expected;
    };
    // Both sequential numbers fit member × 7 + group + 1: 0 × 7 + 1 + 1 = 2 for the VC-12 and 3 ×
    // 7 + 6 + 1 = 28 for the VT1.5. They don't follow the shape bytes, which only size the grid
    // and are kept small here. Kind 4 lies past the four titles: the title and both labels become
    // the error text and the content line is left out.
    const Case cases[] = {
        {"VC-12, group 2 member 1", VtRecord(1, 1, 0, 1, 0, 2, 1),
         Join({{"VC-12 MUX Configuration", Setting("Sequential", "2"), Setting("TUG-2 #", "2"),
                Setting("VC-12 #", "1"), Setting("Unused Timeslot Content", "Random Noise"),
                "   Individual LoopThrough"},
               Grid({{1, 2}}, {{"On", "On"}}),
               {""}})},
        {"VT1.5, group 7 member 4", VtRecord(0, 6, 3, 3, 0, 1, 1),
         Join({{"VT1.5 MUX Configuration", Setting("Sequential", "28"), Setting("VT Group #", "7"),
                Setting("VT1.5 #", "4"),
                Setting("Unused Timeslot Content", "Duplicate of Used VT1.5"),
                "   Individual LoopThrough"},
               Grid({{1}}, {{"On"}}),
               {""}})},
        {"a kind beyond the table: no title, labels or content", VtRecord(4, 0, 0, 0, 0, 1, 1),
         Join({{"Error: Out of bound value", Setting("Sequential", "1"),
                Setting("Error: Out of bound value", "1"),
                Setting("Error: Out of bound value", "1"), "   Individual LoopThrough"},
               Grid({{1}}, {{"On"}}),
               {""}})},
    };
    for (const Case& c : cases) {
        Clear();
        writer.WriteVTMuxSection(c.record);
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
}

// Like VtRecord, a record for the section writer alone. The 1 at offset 11 is the unused content
// "All Zeros Unframed", and the mask stays 0, so all cells read "On".
M13MUX_CONNECTOR_CONFIG M13Record(BYTE group, BYTE member, BYTE columns, BYTE rows) {
    M13MUX_CONNECTOR_CONFIG r{};
    auto* b = reinterpret_cast<BYTE*>(&r);
    b[11] = 1;
    b[23] = group;
    b[24] = member;
    b[25] = columns;
    b[26] = rows;
    return r;
}

TEST_F(SettingSectionsTest, M13MultiplexLabelsByModeAndNaming) {
    struct Case {
        BYTE mode;
        int naming;
        const char* group;
        const char* member;
    };
    // Only mode 0 in naming 0 has a "DS2 #" group. The naming changes both labels in mode 0, but
    // only the member label in mode 2.
    const Case cases[] = {{0, 0, "DS2 #", "DS1 #"},
                          {0, 1, "6.3M #", "1.5M #"},
                          {2, 0, "6.3M #", "E1 #"},
                          {2, 1, "6.3M #", "2M #"}};
    for (const Case& c : cases) {
        Clear();
        data.SetNamingMode(c.naming);
        // Group 2 and member 1 with four rows give 2 × 4 + 1 + 1 = 10. Here the row count of the
        // record is part of the sequential number, and with one column the grid shows the numbers
        // 1 to 4.
        writer.WriteM13MuxSection(M13Record(2, 1, 1, 4), c.mode);
        const TextLines expected =
            Join({{"M13 MUX Configuration", Setting("Sequential", "10"), Setting(c.group, "3"),
                   Setting(c.member, "2"), Setting("Unused Timeslot Content", "All Zeros Unframed"),
                   "   Individual LoopThrough"},
                  Grid({{1}, {2}, {3}, {4}}, {{"On"}, {"On"}, {"On"}, {"On"}}),
                  {""}});
        EXPECT_EQ(Lines(), expected) << "mode " << int(c.mode) << " naming " << c.naming;
    }
}

// The record as the data layer holds it before any unit answer: its shape bytes give the
// sequential number and the grid, so DS2 #3 DS1 #2 is timeslot 10 of 28 (E1: 8 of 21).
TEST_F(SettingSectionsTest, TheM13SectionNumbersTheHeldRecord) {
    struct Case {
        BYTE mode;
        const char* sequential;
        const char* member;
        std::vector<std::vector<int>> cells;
    };
    const Case cases[] = {
        {0,
         "10",
         "DS1 #",
         {{1, 5, 9, 13, 17, 21, 25},
          {2, 6, 10, 14, 18, 22, 26},
          {3, 7, 11, 15, 19, 23, 27},
          {4, 8, 12, 16, 20, 24, 28}}},
        {2,
         "8",
         "E1 #",
         {{1, 4, 7, 10, 13, 16, 19}, {2, 5, 8, 11, 14, 17, 20}, {3, 6, 9, 12, 15, 18, 21}}},
    };
    for (const Case& c : cases) {
        Clear();
        M13MUX_CONNECTOR_CONFIG record{};
        // The two modes have separate held records with different shapes: 7 by 4 for mode 0 and 7
        // by 3 for mode 2. Only group and member are overwritten, so everything else printed comes
        // from the held record.
        if (c.mode == 0) {
            data.GetM13MuxConfig(record, 0);
        } else {
            data.GetM13E1MuxConfig(record, 0);
        }
        auto* b = reinterpret_cast<BYTE*>(&record);
        b[23] = 2;
        b[24] = 1;
        // The same group 2 and member 1 give 2 × 4 + 1 + 1 = 10 with four rows, but 2 × 3 + 1 + 1
        // = 8 with three.
        writer.WriteM13MuxSection(record, c.mode);
        const std::vector<std::vector<std::string>> on(c.cells.size(),
                                                       std::vector<std::string>(7, "On"));
        const TextLines expected =
            Join({{"M13 MUX Configuration", Setting("Sequential", c.sequential),
                   Setting(c.mode == 0 ? "DS2 #" : "6.3M #", "3"), Setting(c.member, "2"),
                   Setting("Unused Timeslot Content", "All Ones Unframed (AIS)"),
                   "   Individual LoopThrough"},
                  Grid(c.cells, on),
                  {""}});
        EXPECT_EQ(Lines(), expected) << "mode " << int(c.mode);
    }
}

TEST_F(SettingSectionsTest, TheE34SectionBeginsWithAnEmptyLine) {
    auto r = Blank<E34_MUX_CONFIG>();
    // Timeslot 3 prints as "4", and mask 0x2 is bit 1, which turns off the second of the four
    // cells. The timeslot is a word at 8, so the content follows at 10 and the mask at 11.
    Put<E34_MUX_CONFIG, WORD>(r, 8, 3);
    Put<E34_MUX_CONFIG, BYTE>(r, 10, 2);
    Put<E34_MUX_CONFIG, DWORD>(r, 11, 0x2);
    Place(190, r);
    writer.WriteE34MuxSection(1);
    EXPECT_EQ(Lines(), Join({{"", "E34 MUX Configuration", Setting("Used Timeslot", "4"),
                              Setting("Unused Timeslot Content", "Duplicate of Used Timeslot"),
                              "   Individual LoopThrough"},
                             Grid({{1, 2, 3, 4}}, {{"On", "Off", "On", "On"}}),
                             {""}}));
}

// Places the multiplexer and analyser records that the E13 section reads together, and builds its
// result lines: a label column of 26 characters, then value columns of 16.
class E13SectionTest : public SettingSectionsTest {
public:
    // `channel` counts from 0. `notAvailable` marks the analyser's rate as missing without
    // clearing the frequency at 128. The counts are nonzero and differ from each other, so a value
    // read from the wrong offset shows up in the expected lines.
    void PlaceE13(BYTE channel, BYTE notAvailable) {
        auto mux = Blank<E13MUX_CONNECTOR_CONFIG>();
        Put<E13MUX_CONNECTOR_CONFIG, BYTE>(mux, 9, channel);
        Place(78, mux);
        auto a = Blank<E123_ANALYSER_CONFIG>();
        Put<E123_ANALYSER_CONFIG, BYTE>(a, 4, notAvailable);
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 28, 7); // CV count
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 48, 2); // CV seconds
        Put<E123_ANALYSER_CONFIG, double>(a, 92, 1.5e-6);
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 44, 11); // LOS
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 76, 12); // LOC
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 52, 1);  // LOF E3
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 72, 6);  // RAI E2
        Put<E123_ANALYSER_CONFIG, DWORD>(a, 128, 34368000);
        Place(77, a);
    }
    static std::string Heading(std::initializer_list<const char*> titles) {
        std::string line(26, ' ');
        for (const char* title : titles) {
            // Centred puts the odd blank before the text, the opposite of the grid cells: "Count"
            // leaves 11 blanks in 16, 6 before and 5 after.
            line += Centred(title, 16);
        }
        return line;
    }
    static std::string Count(const std::string& label, const std::string& value) {
        std::string line = "       " + label;
        // A label may have at most 19 characters after its seven blanks; the subtraction is
        // unsigned. The first value falls under the "Seconds" heading.
        line.append(26 - line.size(), ' ');
        return line + Centred(value, 16);
    }
};

TEST_F(E13SectionTest, OnTheE3InterfaceTheSectionHasTheRateCvLosAndLoc) {
    SetTestTypes(72, 0);
    // Channel 6 is sequential 7. With four E1 to each E2 it is in group 6 / 4 + 1 = 2, as member 6
    // % 4 + 1 = 3.
    PlaceE13(6, 0);
    writer.WriteE13MuxSection(1);
    const TextLines lines = Lines();
    const TextLines settings =
        Join({{"", "E13 MUX Configuration", Setting("Sequential", "7"), Setting("E2", "2"),
               Setting("E1", "3"), Setting("Unused Timeslot Content", "All Ones Unframed (AIS)"),
               "   Individual LoopThrough"},
              Grid({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}},
                   {{"On", "On", "On", "On"},
                    {"On", "On", "On", "On"},
                    {"On", "On", "On", "On"},
                    {"On", "On", "On", "On"}})});
    // The values come from PlaceE13. The CV line has the seconds first, 2, then the count, 7,
    // though the record holds the count at the lower offset. The rate 1.5e-6 prints as "1.5 E-6"
    // and a zero rate as "0.0 E0". Lines with zero counts are still written.
    const TextLines analyzer = {
        "E3 (E13) Analyzer",
        "   Signal Rate:",
        "       Frequency" + Blanks(14) + "34368000 bps (PASS)",
        "       TX Offset" + Blanks(14) + "0 bps, 0 ppm",
        "       RX Offset Cur." + Blanks(9) + "0 bps, 0 ppm",
        "       RX Offset Min." + Blanks(9) + "0 bps, 0 ppm",
        "       RX Offset Max." + Blanks(9) + "0 bps, 0 ppm",
        "",
        "   Error Summary:",
        Heading({"Seconds", "Count", "Rate"}),
        Count("CV", "2") + Centred("7", 16) + Centred("1.5 E-6", 16),
        Count("FAS (E3)", "0") + Centred("0", 16) + Centred("0.0 E0", 16),
        Count("FAS (E2)", "0") + Centred("0", 16) + Centred("0.0 E0", 16),
        "   Alarm Summary:",
        Heading({"Seconds"}),
        Count("LOS", "11"),
        Count("LOC", "12"),
        Count("LOF (E3)", "1"),
        Count("LOF (E2)", "0"),
        Count("AIS (E3)", "0"),
        Count("AIS (E2)", "0"),
        Count("RAI (E3)", "0"),
        Count("RAI (E2)", "6"),
        "",
    };
    EXPECT_EQ(lines, Join({settings, analyzer}));
}

TEST_F(E13SectionTest, InsideE4OrSdhTheSectionHasNoRateCvLosOrLoc) {
    const struct {
        DWORD type;
        int naming;
        BYTE notAvailable;
    } cases[] = {{78, 0, 0}, {87, 1, 0}, {215, 0, 1}};
    // PlaceE13 fills the CV and LOS counts for these types as well, so lines missing from the
    // section are missing because of the test type and not because of a zero. The last case also
    // marks the rate as unavailable, and still no rate block may appear, not even with "n/a".
    for (const auto& c : cases) {
        Clear();
        data.SetNamingMode(c.naming);
        SetTestTypes(c.type, 0);
        PlaceE13(13, c.notAvailable);
        writer.WriteE13MuxSection(1);
        const TextLines lines = Lines();
        // Joins the section into one string, so that a single search proves a word absent from all
        // its lines.
        const std::string text = [&] {
            std::string all;
            for (const std::string& line : lines) {
                all += line + "\n";
            }
            return all;
        }();
        EXPECT_EQ(text.find("Signal Rate"), std::string::npos) << c.type;
        EXPECT_EQ(text.find("CV"), std::string::npos) << c.type;
        EXPECT_EQ(text.find("LOS"), std::string::npos) << c.type;
        const bool sdh = c.naming == 1;
        EXPECT_NE(text.find(sdh ? "34M (E13) Analyzer" : "E3 (E13) Analyzer"), std::string::npos);
        // Channel 13 is in group 13 / 4 + 1 = 4, as member 13 % 4 + 1 = 2. The naming changes the
        // labels but not the numbers.
        EXPECT_NE(text.find(Setting(sdh ? "8M" : "E2", "4")), std::string::npos);
        EXPECT_NE(text.find(Setting(sdh ? "2M" : "E1", "2")), std::string::npos);
        EXPECT_NE(text.find(sdh ? "LOF (34M)" : "LOF (E3)"), std::string::npos);
    }
}

TEST_F(E13SectionTest, AnAnalyzerWithoutItsRateWritesTheRateUnavailable) {
    SetTestTypes(72, 0);
    // The record still holds a frequency of 34368000; the flag alone must turn the line into
    // "n/a".
    PlaceE13(0, 1);
    writer.WriteE13MuxSection(1);
    const TextLines lines = Lines();
    const auto at = std::find(lines.begin(), lines.end(), "   Signal Rate:");
    // Stops the test before the line after the heading is read through an iterator that may be the
    // end.
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "       Frequency" + Blanks(14) + "n/a");
}

// --- Round-trip delay and service disruption

class DelaySectionsTest : public SettingSectionsTest {
public:
    // `test` is the slot, counted from 0, and is also written into both records. The four times
    // are in microseconds and print as milliseconds with three decimals: 2500 becomes "2.500" and
    // 1 becomes "0.001". Each of them has a different number of digits, which exercises the
    // padding with zeros.
    void PlaceDelay(BYTE test, DWORD inUse, BYTE enable, BYTE state, BYTE mode, BYTE status) {
        auto config = Blank<ROUND_TRIP_DELAY_CONFIG>();
        Put<ROUND_TRIP_DELAY_CONFIG, DWORD>(config, 6, inUse);
        Put<ROUND_TRIP_DELAY_CONFIG, DWORD>(config, 18, test);
        Put<ROUND_TRIP_DELAY_CONFIG, BYTE>(config, 22, enable);
        Put<ROUND_TRIP_DELAY_CONFIG, BYTE>(config, 23, state);
        Put<ROUND_TRIP_DELAY_CONFIG, BYTE>(config, 28, mode);
        PlaceForTest(uds::Place::RoundTripDelayConfig, test, config);
        auto analyzer = Blank<ROUND_TRIP_DELAY_ANALYZER>();
        Put<ROUND_TRIP_DELAY_ANALYZER, DWORD>(analyzer, 14, test);
        Put<ROUND_TRIP_DELAY_ANALYZER, DWORD>(analyzer, 18, 2500);
        Put<ROUND_TRIP_DELAY_ANALYZER, DWORD>(analyzer, 22, 1);
        Put<ROUND_TRIP_DELAY_ANALYZER, DWORD>(analyzer, 26, 1234567);
        Put<ROUND_TRIP_DELAY_ANALYZER, DWORD>(analyzer, 30, 999);
        Put<ROUND_TRIP_DELAY_ANALYZER, DWORD>(analyzer, 34, 42);
        Put<ROUND_TRIP_DELAY_ANALYZER, BYTE>(analyzer, 38, status);
        PlaceForTest(uds::Place::RoundTripDelayAnalyzer, test, analyzer);
    }
    // `test` counts from 0 here, while WriteServiceDisruptionSection counts from 1: slot 0 is
    // written as test 1. `inUse` is in the settings record and `valid` in the results record, so
    // the two can be set against each other.
    void PlaceSdt(BYTE test, DWORD criterion, BYTE valid, DWORD last, DWORD shortest, DWORD longest,
                  DWORD count, DWORD inUse) {
        auto config = Blank<SDT_CONFIG_STRUCT>();
        Put<SDT_CONFIG_STRUCT, DWORD>(config, 11, criterion);
        Put<SDT_CONFIG_STRUCT, DWORD>(config, 15, inUse);
        PlaceForTest(uds::Place::SdtConfig, test, config);
        auto stats = Blank<SDT_STATS_STRUCT>();
        Put<SDT_STATS_STRUCT, DWORD>(stats, 6, last);
        Put<SDT_STATS_STRUCT, DWORD>(stats, 10, shortest);
        Put<SDT_STATS_STRUCT, DWORD>(stats, 14, longest);
        Put<SDT_STATS_STRUCT, DWORD>(stats, 18, count);
        Put<SDT_STATS_STRUCT, BYTE>(stats, 22, valid);
        PlaceForTest(uds::Place::SdtStats, test, stats);
    }
};

TEST_F(DelaySectionsTest, RoundTripDelayTitlesByTheResourceTheTestHolds) {
    struct Case {
        DWORD firstType;
        DWORD secondType;
        BYTE index;
        int naming;
        const char* title;
    };
    // `index` is the slot whose section is written, and the type that counts is the one of the
    // same test: 70 is given to the second test and read through index 1. Type 2 leads to neither
    // title and gives "n/a", but the rest of the section is still written.
    const Case cases[] = {{1, 0, 0, 0, "DS1 Round Trip Delay"},
                          {1, 0, 0, 1, "1.5M Round Trip Delay"},
                          {0, 70, 1, 0, "E1 Round Trip Delay"},
                          {0, 70, 1, 1, "2M Round Trip Delay"},
                          {2, 0, 0, 0, "n/a"}};
    for (const Case& c : cases) {
        Clear();
        data.SetNamingMode(c.naming);
        // Ownership stays in `data` from case to case. The first two calls take back types 1 and
        // 70, and the next two give this case's types; without the first pair, the type 2 case
        // could still be titled by what an earlier case left.
        data.UpdateResourceOwnership(0, 0, 1);
        data.UpdateResourceOwnership(0, 1, 70);
        data.UpdateResourceOwnership(c.firstType, 0, 0);
        data.UpdateResourceOwnership(c.secondType, 1, 0);
        PlaceDelay(c.index, 1, 1, 0, 1, 3);
        writer.WriteRoundTripDelaySection(c.index);
        const TextLines expected = {c.title,
                                    Setting("Enable", "On"),
                                    Setting("Test", "Stop"),
                                    Setting("Test Mode", "Continuous"),
                                    Setting("Test Status/Result", "Successful"),
                                    Setting("Last", "2.500  msecs"),
                                    Setting("Min.", "0.001  msecs"),
                                    Setting("Max.", "1234.567  msecs"),
                                    Setting("Avg.", "0.999  msecs"),
                                    Setting("Measurement Count", "42"),
                                    ""};
        EXPECT_EQ(Lines(), expected) << c.title;
    }
}

TEST_F(DelaySectionsTest, RoundTripDelayBytesBeyondTheirTables) {
    // Each of the four bytes lies past its table; status 4, for example, is the first index after
    // four texts.
    PlaceDelay(0, 1, 2, 2, 2, 4);
    writer.WriteRoundTripDelaySection(0);
    const TextLines lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(lines[i].substr(30), "Error: Out of bound value") << lines[i];
    }
}

TEST_F(DelaySectionsTest, ServiceDisruptionResults) {
    const std::string title = Blanks(26) + "Service Disruption Time Results" + Blanks(26);
    const std::string rule(
        "-==================================================================================-");
    struct Case {
        const char* name;
        int naming;
        DWORD criterion;
        BYTE valid;
        DWORD last;
        DWORD shortest;
        DWORD longest;
        TextLines expected;
    };
    // Times are in microseconds. 8191875 prints with ">" as a value at the limit of the range,
    // while 8191874, one less, prints plainly; a blank keeps the place of the sign so the digits
    // line up. Results that are not valid print "n/a" four times, followed by an empty line before
    // the rule that valid results don't have. Criterion texts keep the trailing blanks of their
    // table, and 19 is the first index past it.
    const Case cases[] = {
        {"valid results",
         0,
         1,
         1,
         1500,
         8191875,
         8191874,
         {title, "Criteria: DS1 AIS            ", "",
          "Results:", "    Last Time     :     1.500 ms", "    Shortest Time : >8191.875 ms",
          "    Longest Time  :  8191.874 ms", "    Count         : 3", rule, ""}},
        {"results not valid, SDH wording",
         1,
         2,
         0,
         0,
         0,
         0,
         {title, "Criteria: 1.5M Pattern Loss  ", "", "Results:", "    Last Time     : n/a",
          "    Shortest Time : n/a", "    Longest Time  : n/a", "    Count         : n/a", "", rule,
          ""}},
        {"a criterion beyond its table",
         0,
         19,
         0,
         0,
         0,
         0,
         {title, "Criteria: Error: Out of bound value", "", "Results:", "    Last Time     : n/a",
          "    Shortest Time : n/a", "    Longest Time  : n/a", "    Count         : n/a", "", rule,
          ""}},
    };
    for (const Case& c : cases) {
        Clear();
        data.SetNamingMode(c.naming);
        // The count is 3 in every case, so "n/a" for the count comes from the `valid` byte and not
        // from a missing number.
        PlaceSdt(0, c.criterion, c.valid, c.last, c.shortest, c.longest, 3, 1);
        writer.WriteServiceDisruptionSection(1);
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
}

TEST_F(DelaySectionsTest, AServiceDisruptionNotInUseWritesNothing) {
    // The results are valid and nonzero, so only the `inUse` of 0 can keep the section out. Slot 1
    // is written as test 2.
    PlaceSdt(1, 1, 1, 1500, 1500, 1500, 1, 0);
    writer.WriteServiceDisruptionSection(2);
    // Compares the raw text, so not even a title or an empty line may have been written.
    EXPECT_EQ(Text(), "");
}

} // namespace setting_sections_test
