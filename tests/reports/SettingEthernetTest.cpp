// The Ethernet result sections of the setting report from fixture records.

#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "tests/reports/SettingReportFixture.h"

#include <algorithm>

namespace setting_ethernet_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// Fills with blanks on the right and never cuts, so a text wider than its column pushes the rest
// of the line on.
std::string Pad(const std::string& text, std::size_t width) {
    return text.size() < width ? text + Blanks(width - text.size()) : text;
}

// Closes each section that expects it, and must match the written line character for character.
const std::string kRule =
    "-==================================================================================-";

// Builds the records by byte offset and checks the lines the sections write. The offsets are part
// of the record layouts, so a change to a layout has to be made here too.
class EthernetSectionsTest : public SettingReportTest {
public:
    // Mode 0 gives result tables for two directions, mode 1 a single one. A first VLAN value of 1
    // makes the frame a tagged one, which changes the rates above layer 2.
    void Setup(BYTE mode, BYTE vlan1, BYTE vlan2) {
        auto r = Blank<INTERFACE_SETUP>();
        Put<INTERFACE_SETUP, BYTE>(r, 4, mode);
        Put<INTERFACE_SETUP, BYTE>(r, 50, vlan1);
        Put<INTERFACE_SETUP, BYTE>(r, 54, vlan2);
        Place(40, r);
    }
    // Values of LINK_PERFORM at their offsets (32-bit unless a byte is asked for).
    void Perform(std::initializer_list<std::pair<std::size_t, DWORD>> words,
                 std::initializer_list<std::pair<std::size_t, BYTE>> bytes = {}) {
        // The record starts blank on every call, so a test must pass every value it needs at once.
        // Values from an earlier call are not merged in.
        auto r = Blank<LINK_PERFORM>();
        for (const auto& [offset, value] : words) {
            Put<LINK_PERFORM, DWORD>(r, offset, value);
        }
        for (const auto& [offset, value] : bytes) {
            Put<LINK_PERFORM, BYTE>(r, offset, value);
        }
        Place(41, r);
    }
    // The key holds the kind above the low four bits and the entry in them, so the entry must stay
    // below 16. Kind 3 with entry 1 is stored under 0x31. The tests use kind 1 for throughput, 2
    // for burst and 3 for frame loss.
    void Message(DWORD kind, DWORD p, DWORD state) {
        auto r = Blank<LINK_MSG>();
        Put<LINK_MSG, DWORD>(r, 5, state);
        data.StoreLinkMsg(r, (kind << 4) | p);
    }
    // The first direction starts at offset 28 with its valid byte, the second at 37. A direction
    // that is not valid prints "--" whatever its rate and frame count are.
    void Throughput(DWORD p, DWORD size, DWORD lineRate, BYTE port, BYTE valid1, DWORD rate1,
                    DWORD frames1, BYTE valid2, DWORD rate2, DWORD frames2) {
        auto r = Blank<THRU_LINK_RESULT>();
        Put<THRU_LINK_RESULT, DWORD>(r, 5, size);
        Put<THRU_LINK_RESULT, DWORD>(r, 19, lineRate);
        Put<THRU_LINK_RESULT, BYTE>(r, 23, port);
        Put<THRU_LINK_RESULT, BYTE>(r, 28, valid1);
        Put<THRU_LINK_RESULT, DWORD>(r, 29, rate1);
        Put<THRU_LINK_RESULT, DWORD>(r, 33, frames1);
        Put<THRU_LINK_RESULT, BYTE>(r, 37, valid2);
        Put<THRU_LINK_RESULT, DWORD>(r, 38, rate2);
        Put<THRU_LINK_RESULT, DWORD>(r, 42, frames2);
        data.StoreThruLinkResult(r, p);
    }
    // The result rows of a section: the lines after the heading up to the first empty line.
    TextLines Rows(const std::string& heading) {
        const TextLines lines = Lines();
        auto at = std::find(lines.begin(), lines.end(), heading);
        // This check cannot be a fatal one, because those may only be used in functions that
        // return nothing. The early return below keeps the iterator from moving past the end.
        EXPECT_NE(at, lines.end()) << heading;
        if (at == lines.end()) {
            return {};
        }
        ++at;
        TextLines rows;
        // A row without a status still ends in a blank, so only a truly empty line ends the rows.
        while (at != lines.end() && !at->empty()) {
            rows.push_back(*at++);
        }
        return rows;
    }
    // The columns are 19, 18 and, for two directions, another 18 wide. The rows use the same
    // widths.
    static std::string Heading(bool dual) {
        return Pad("   Packet Size", 19) +
               (dual ? Pad("Master-to-Slave", 18) + Pad("Slave-to-Master", 18)
                     : Pad("Results", 18)) +
               "Status";
    }
    // An empty second text means that the column does not exist. A direction without a result is
    // passed as "--" and keeps its column.
    static std::string Row(DWORD size, const std::string& first, const std::string& second,
                           const std::string& state) {
        return Pad("   " + std::to_string(size), 19) + Pad(first, 18) +
               (second.empty() ? "" : Pad(second, 18)) + state;
    }
};

// Checks the complete section, line by line. The second direction is not valid and shows "--" next
// to the first one's value.
TEST_F(EthernetSectionsTest, TheThroughputSection) {
    Setup(0, 0, 0);
    // The 10 at offset 95 appears in the accuracy line and the 5 at 103 in the validation line. An
    // error count of 0 is worded as "None - must be error-free" and not as a number.
    Perform({{87, 1}, {91, 2}, {83, 2}, {95, 10}, {99, 0}, {103, 5}, {26, 1}});
    // A 64-byte frame takes 84 bytes on the line, with 20 for the preamble and the gap between
    // frames. Of 1000000 bps, 64 / 84 is 761904.76, printed as 761905.
    Throughput(0, 64, 1000, 0, 1, 1000000, 1, 0, 0, 0);
    Message(1, 0, 10);
    writer.m_nThroughputUnit = 0;
    writer.m_nThroughputLayer = 1;
    writer.WriteThroughputSection(1);
    EXPECT_EQ(
        Lines(),
        (TextLines{"Throughput Measurement", "", "Throughput Configuration", "",
                   Pad("   Test Time:", 30) + "2 Minutes", Pad("   Accuracy:", 30) + "10 Mbps",
                   Pad("   Nb of acceptables errors:", 30) + "None - must be error-free",
                   Pad("   Final Result Validation:", 30) + "Verify result 5 times", "",
                   "Throughput Result", "", Heading(true),
                   Row(64, "761905", "--", "Test completed"), "", Pad("   Unit:", 19) + "bps",
                   Pad("   Layer:", 19) + "Layer 2 & 3", "", kRule, ""}));
}

// Each layer keeps only its own share of the 84 bytes a 64-byte frame takes on the line. Layer 2
// here leaves 46 of them, without the 18 bytes of Ethernet header and check sequence, and 42 if a
// 4-byte tag goes as well. In Mbps the 0.76 of the fourth case rounds to 1, and 500000000 bps is
// 50 % of a 1000 Mbps line.
TEST_F(EthernetSectionsTest, ThroughputValuesByLayerUnitAndTag) {
    struct Case {
        const char* name;
        BYTE vlan;
        BYTE unit;
        BYTE layer;
        DWORD rate;
        DWORD lineRate;
        const char* expected;
        const char* layerText;
    };
    const Case cases[] = {
        {"layer 1: the nearest integer to R x 64 / 84", 0, 0, 1, 1000000, 1000, "761905",
         "Layer 2 & 3"},
        {"layer 2 without a tag: R x 46 / 84", 0, 0, 2, 1000000, 1000, "547619", "Layer 3"},
        {"layer 2 with a tag: R x 42 / 84", 1, 0, 2, 1000000, 1000, "500000", "Layer 3"},
        {"Mbps at layer 1", 0, 2, 1, 1000000, 1000, "1", "Layer 2 & 3"},
        {"% utilisation", 0, 6, 0, 500000000, 1000, "50", "Layer 1, 2 & 3"},
        {"% utilisation of a line rate 0", 0, 6, 0, 500000000, 0, "n/a", "Layer 1, 2 & 3"},
        {"frames per second", 0, 7, 0, 1000000, 1000, "1488", "Layer 1, 2 & 3"},
        // An unknown layer code: its rate is the line's, its line names layer 3.
        {"a layer the sections do not know reads as layer 0", 0, 0, 9, 1000000, 1000, "1000000",
         "Layer 3"},
    };
    Perform({{26, 0}});
    for (const Case& c : cases) {
        // Rows takes the first heading it finds, so lines left from the case before would be
        // checked instead of the new ones.
        Clear();
        Setup(1, c.vlan, 0);
        Throughput(0, 64, c.lineRate, 0, 1, c.rate, 1488, 0, 0, 0);
        writer.m_nThroughputUnit = c.unit;
        writer.m_nThroughputLayer = c.layer;
        writer.WriteThroughputSection(1);
        // No message has been stored for the entry, so its status is a single blank.
        EXPECT_EQ(Rows(Heading(false)), (TextLines{Row(64, c.expected, "", " ")})) << c.name;
        const TextLines lines = Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), Pad("   Layer:", 19) + c.layerText),
                  lines.end())
            << c.name;
    }
}

// Entries 0 to 2 and 4 are filled and 3 is left empty, so the size 1518 in entry 4 is never
// reached. With 0 at offset 26 the table ends after its first row, although two more entries are
// filled.
TEST_F(EthernetSectionsTest, ThroughputRowsEndAtTheFirstEmptyEntryOrAfterOneForASingleSize) {
    Setup(1, 0, 0);
    for (DWORD p = 0; p < 3; ++p) {
        // The shift gives the sizes 64, 128 and 256.
        Throughput(p, 64 << p, 1000, 0, 1, 0, 0, 0, 0, 0);
    }
    Throughput(4, 1518, 1000, 0, 1, 0, 0, 0, 0, 0);
    writer.m_nThroughputUnit = 0;
    Perform({{26, 2}});
    writer.WriteThroughputSection(1);
    EXPECT_EQ(Rows(Heading(false)),
              (TextLines{Row(64, "0", "", " "), Row(128, "0", "", " "), Row(256, "0", "", " ")}));
    Clear();
    Perform({{26, 0}});
    writer.WriteThroughputSection(1);
    EXPECT_EQ(Rows(Heading(false)), (TextLines{Row(64, "0", "", " ")}));
}

// 1000.001 frames a second of 84 bytes, or 672 bits, are 672000.672 bps. The first direction
// rounds this to 672001 and the second cuts it to 672000. Both hold the same values, so the
// difference comes from the printing alone.
TEST_F(EthernetSectionsTest, BurstDirectionTwoCutsWhereDirectionOneRounds) {
    Setup(0, 0, 0);
    // The four values show up in the configuration lines checked below: 100 packets of accuracy, 2
    // seconds, 10 errors and 25 trials.
    Perform({{26, 0}, {147, 100}, {151, 2}, {159, 10}, {155, 25}});
    auto r = Blank<BURST_LINK_RESULT>();
    Put<BURST_LINK_RESULT, DWORD>(r, 5, 64);
    Put<BURST_LINK_RESULT, DWORD>(r, 19, 1000);
    Put<BURST_LINK_RESULT, BYTE>(r, 28, 1);
    Put<BURST_LINK_RESULT, double>(r, 37, 1000.001);
    Put<BURST_LINK_RESULT, double>(r, 45, 10.0);
    // The second direction repeats the layout of the first 25 bytes further on: 28, 37 and 45
    // become 53, 62 and 70.
    Put<BURST_LINK_RESULT, BYTE>(r, 53, 1);
    Put<BURST_LINK_RESULT, double>(r, 62, 1000.001);
    Put<BURST_LINK_RESULT, double>(r, 70, 10.0);
    data.StoreBurstLinkResult(r, 0);
    Message(2, 0, 13);
    // Bytes per burst come from the burst length: 10 frames of 84 bytes are 840. The packet rate
    // is the stored 1000.001 without its fraction.
    const struct {
        BYTE unit;
        const char* first;
        const char* second;
        const char* unitText;
    } cases[] = {{0, "672001", "672000", "bps"},
                 {8, "840", "840", "Bytes/Burst"},
                 {7, "1000", "1000", "PPS"}};
    for (const auto& c : cases) {
        Clear();
        writer.m_nBackToBackUnit = c.unit;
        writer.m_nBackToBackLayer = 0;
        writer.WriteBurstSection(1);
        const TextLines lines = Lines();
        EXPECT_EQ(Rows(Heading(true)), (TextLines{Row(64, c.first, c.second, "Failed: Aborting")}));
        EXPECT_NE(std::find(lines.begin(), lines.end(), Pad("   Unit:", 19) + c.unitText),
                  lines.end());
        EXPECT_EQ(lines[4], Pad("   Accuracy:", 30) + "100 Nb of Packets");
        EXPECT_EQ(lines[5], Pad("   Max time worth of packets:", 30) + "2 seconds");
        EXPECT_EQ(lines[6], Pad("   Nb of acceptables errors:", 30) + "Accept 10 errors");
        EXPECT_EQ(lines[7],
                  Pad("   Nb of trials to average:", 30) + "Average result over 25 trials");
    }
    // A back-to-back layer code the rates do not know counts as layer 0, while its line names
    // layer 3.
    Clear();
    // The unit goes back to bps, because the loop above left it at packets per second.
    writer.m_nBackToBackUnit = 0;
    writer.m_nBackToBackLayer = 9;
    writer.WriteBurstSection(1);
    const TextLines lines = Lines();
    EXPECT_EQ(Rows(Heading(true)), (TextLines{Row(64, "672001", "672000", "Failed: Aborting")}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), Pad("   Layer:", 19) + "Layer 3"), lines.end());
}

// Adds entries that hold a loss value for up to 100 load steps in each of two directions.
class FrameLossTest : public EthernetSectionsTest {
public:
    void Entry(DWORD p, DWORD size, BYTE valid1, BYTE valid2) {
        auto r = Blank<FRAME_LOSS_LINK_RESULT>();
        Put<FRAME_LOSS_LINK_RESULT, DWORD>(r, 5, size);
        Put<FRAME_LOSS_LINK_RESULT, BYTE>(r, 28, valid1);
        Put<FRAME_LOSS_LINK_RESULT, BYTE>(r, 131, valid2);
        // The first direction's values rise from 0 and the second's fall from 100, so a mix-up of
        // the two shows at once. The first 100 bytes run from offset 31 to 130 and end right
        // before the second valid byte at 131.
        for (BYTE step = 0; step < 100; ++step) {
            Put<FRAME_LOSS_LINK_RESULT, BYTE>(r, 31 + step, step);
            Put<FRAME_LOSS_LINK_RESULT, BYTE>(r, 134 + step, static_cast<BYTE>(100 - step));
        }
        data.StoreFrameLossLinkResult(r, p);
    }
};

// The two directions are written as two tables, one after the other. Entry 1 is valid only in the
// second, so it prints "--" in the first and numbers in the other. Counts of 1 have to use the
// singular, "1 error" and "1 time".
TEST_F(FrameLossTest, TenLoadStepsInTwoDirections) {
    Setup(0, 0, 0);
    Perform({{166, 30}, {170, 1}, {26, 1}}, {{164, 10}, {165, 2}, {174, 1}});
    Entry(0, 64, 1, 1);
    Entry(1, 1518, 0, 1);
    Message(3, 0, 15);
    Message(3, 1, 23);
    writer.WriteFrameLossSection(1);
    TextLines expected = {"Frame Loss Measurement",
                          "",
                          "Frame Loss Configuration",
                          "",
                          Pad("   Test Time:", 30) + "30 Seconds",
                          Pad("   Test granularity:", 30) + "Measure every 10%",
                          Pad("   Nb of acceptables errors:", 30) + "Accept 1 error",
                          Pad("   Final Result Validation:", 30) + "Verify result 1 time",
                          "",
                          "Frame Loss Result (Master-to-Slave Direction)",
                          "",
                          Pad("   Packet Size", 19) + Pad("64", 6) + Pad("1518", 6),
                          ""};
    // A granularity of 10 gives the loads 100, 90 and so on down to 10. Row r reads the value of
    // step r, not of step 10 * r, so the results are 0 to 9. Only the first row carries the word
    // "Results".
    for (int r = 0; r < 10; ++r) {
        expected.push_back(
            Pad(Pad(r == 0 ? "Results" : " ", 10) + std::to_string(100 - 10 * r), 19) +
            Pad(std::to_string(r), 6) + Pad("--", 6));
    }
    for (const std::string& line :
         {std::string(""), Pad("   Unit:", 19) + "Percent", std::string(""),
          std::string("Frame Loss Result (Slave-to-Master Direction)"), std::string(""),
          Pad("   Packet Size", 19) + Pad("64", 6) + Pad("1518", 6), std::string("")}) {
        expected.push_back(line);
    }
    // The second direction holds 100 minus the step, so its rows run from 100 down to 91.
    for (int r = 0; r < 10; ++r) {
        expected.push_back(
            Pad(Pad(r == 0 ? "Results" : " ", 10) + std::to_string(100 - 10 * r), 19) +
            Pad(std::to_string(100 - r), 6) + Pad(std::to_string(100 - r), 6));
    }
    // The unit reads "%" under this table and "Percent" under the first. The status of both
    // entries comes once, after the two tables, with the size padded to 13.
    for (const std::string& line :
         {std::string(""), Pad("   Unit:", 19) + "%", std::string(""), std::string("  Status"),
          std::string("Packet Size"), std::string(""), Pad("   64", 13) + "Test completed",
          Pad("   1518", 13) + "Test Not Measurable", std::string(""), kRule, std::string("")}) {
        expected.push_back(line);
    }
    EXPECT_EQ(Lines(), expected);
}

// A granularity of 0 has no load steps, so the table keeps its heading and has no rows. Mode 1
// writes one table whose heading names no direction.
TEST_F(FrameLossTest, OneDirectionAndAGranularityOfZero) {
    Setup(1, 0, 0);
    Perform({{26, 0}}, {{164, 0}, {165, 7}});
    Entry(0, 64, 1, 1);
    writer.WriteFrameLossSection(1);
    const TextLines lines = Lines();
    EXPECT_EQ(lines[4], Pad("   Test Time:", 30) + "Error:Out of Bound value");
    EXPECT_EQ(lines[5], Pad("   Test granularity:", 30) + "Error:Out of Bound value");
    EXPECT_EQ(lines[9], "Frame Loss Result");
    // No load rows: the heading, its empty line, the table's empty line, then the unit.
    EXPECT_EQ(TextLines(lines.begin() + 11, lines.begin() + 20),
              (TextLines{Pad("   Packet Size", 19) + Pad("64", 6), "", "",
                         Pad("   Unit:", 19) + "Percent", "", "", "  Status", "Packet Size", ""}));
}

// Adds latency entries and the section's own column widths. Its Row replaces the one of the base
// class within these tests.
class LatencyTest : public EthernetSectionsTest {
public:
    // The average is stored first, then the minimum and the maximum. Half and twice the count keep
    // the three apart: 250 gives 250, 125 and 500, printed as 10.0, 5.0 and 20.0 microseconds, so
    // one count is 0.04 microseconds.
    void Entry(DWORD p, DWORD size, DWORD lineRate, BYTE valid, DWORD count) {
        auto r = Blank<LATENCY_LINK_RESULT>();
        Put<LATENCY_LINK_RESULT, DWORD>(r, 5, size);
        Put<LATENCY_LINK_RESULT, DWORD>(r, 19, lineRate);
        Put<LATENCY_LINK_RESULT, BYTE>(r, 28, valid);
        Put<LATENCY_LINK_RESULT, DWORD>(r, 29, count);
        Put<LATENCY_LINK_RESULT, DWORD>(r, 33, count / 2);
        Put<LATENCY_LINK_RESULT, DWORD>(r, 37, count * 2);
        Put<LATENCY_LINK_RESULT, DWORD>(r, 45, 95);
        data.StoreLatencyLinkResult(r, p);
    }
    static std::string Row(DWORD size, const std::string& util, const std::string& minimum,
                           const std::string& average, const std::string& maximum) {
        return Pad("   " + std::to_string(size), 18) + Pad(util, 8) + Pad(minimum, 12) +
               Pad(average, 12) + Pad(maximum, 12) + " ";
    }
    // The first columns are 16 and 9 wide here but 18 and 8 in a row, and the maximum takes 13
    // against 12. The status starts at column 62 in both.
    static std::string LatencyHeading() {
        return Pad("   Packet Size", 16) + Pad("% Util.", 9) + Pad("Minimum", 12) +
               Pad("Average", 12) + Pad("Maximum", 13) + Pad("Status", 12);
    }
};

TEST_F(LatencyTest, RowsByModeUnitAndLineRate) {
    Setup(1, 0, 0);
    struct Case {
        const char* name;
        DWORD trials;
        BYTE unit;
        BYTE mode;
        DWORD lineRate;
        BYTE valid;
        std::string trialsText;
        std::string row;
        const char* unitText;
        const char* modeText;
    };
    const Case cases[] = {
        {"Cut Through in microseconds", 20, 2, 0, 1000, 1, "Average result over 20 trials (RFC)",
         Row(64, "95", "5.0", "10.0", "20.0"), "MicroSeconds", "Cut Through"},
        {"Store & Forward adds the frame's time on the line", 25, 2, 1, 1000, 1,
         "Error:Out of Bound value", Row(64, "95", "5.5", "10.5", "20.5"), "MicroSeconds",
         "Store & Forward"},
        {"Store & Forward on a line rate of 0", 1, 1, 1, 0, 1, "Average result over 1 trial",
         Row(64, "95", "n/a", "n/a", "n/a"), "ms", "Store & Forward"},
        {"results not valid, seconds", 5, 0, 0, 1000, 0, "Average result over 5 trials",
         Row(64, "--", "--", "--", "--"), "s", "Cut Through"},
    };
    // An entry of size 0 comes first. It is passed over and does not use up the single row that
    // the 0 at offset 26 allows.
    Entry(0, 0, 0, 0, 0);
    for (const Case& c : cases) {
        Clear();
        Perform({{26, 0}, {135, 120}, {139, c.trials}});
        Entry(1, 64, c.lineRate, c.valid, 250);
        writer.m_nLatencyUnit = c.unit;
        writer.m_nLatencyLayer = c.mode;
        writer.WriteLatencySection(1);
        const TextLines lines = Lines();
        // The count has to hold before the lines are read by index, so a shorter section ends the
        // test here.
        ASSERT_EQ(lines.size(), 18u) << c.name;
        EXPECT_EQ(lines[0], "Latency Measurement") << c.name;
        EXPECT_EQ(lines[4], Pad("   Test Time:", 30) + "120 second burst (RFC)   ") << c.name;
        EXPECT_EQ(lines[5], Pad("   Nb of trials to average:", 30) + c.trialsText) << c.name;
        EXPECT_EQ(lines[7], "Latency Result") << c.name;
        EXPECT_EQ(lines[9], LatencyHeading()) << c.name;
        // The first entry holds no result: the single row is the second entry's.
        EXPECT_EQ(lines[11], c.row) << c.name;
        EXPECT_EQ(lines[13], Pad("   Unit:", 19) + c.unitText) << c.name;
        EXPECT_EQ(lines[14], Pad("   Mode:", 19) + c.modeText) << c.name;
    }
}

// Both ports get records with different values, and the test type decides which are printed: type
// 64 shows the LOS seconds 10 of port 0, type 66 the 11 of port 1.
TEST_F(EthernetSectionsTest, TheBertSectionReadsThePortOfTheTestType) {
    for (BYTE port = 0; port < 2; ++port) {
        auto generator = Blank<GIGA_BERT_GENERATOR_CONFIG>();
        Put<GIGA_BERT_GENERATOR_CONFIG, BYTE>(generator, 10, port == 0 ? 1 : 4);
        // Pattern 7 has no text, so port 1 shows the out of bound text in that line.
        Put<GIGA_BERT_GENERATOR_CONFIG, BYTE>(generator, 11, port == 0 ? 0 : 7);
        Put<GIGA_BERT_GENERATOR_CONFIG, BYTE>(generator, 56, port);
        PlaceForTest(uds::Place::GigaBertGenerator, port, generator);
        auto analyzer = Blank<GIGA_BERT_ANALYZER>();
        Put<GIGA_BERT_ANALYZER, DWORD>(analyzer, 8, 10u + port);
        Put<GIGA_BERT_ANALYZER, DWORD>(analyzer, 26, 3);
        Put<GIGA_BERT_ANALYZER, DWORD>(analyzer, 30, 1500);
        // This section prints rates with two decimals and a signed exponent of three digits,
        // 1.50E-009, not in the short form of the results-table lines.
        Put<GIGA_BERT_ANALYZER, double>(analyzer, 34, 1.5e-9);
        Put<GIGA_BERT_ANALYZER, BYTE>(analyzer, 80, 1);
        Put<GIGA_BERT_ANALYZER, BYTE>(analyzer, 81, 1);
        Put<GIGA_BERT_ANALYZER, BYTE>(analyzer, 82, 0);
        // The value lies 1000 above 2 to the power of 32 and is printed as 1000, so only its low
        // 32 bits reach the line.
        Put<GIGA_BERT_ANALYZER, std::int64_t>(analyzer, 83, (std::int64_t{1} << 32) + 1000);
        // The smallest offset is negative and has to keep its sign in the printed line.
        Put<GIGA_BERT_ANALYZER, std::int64_t>(analyzer, 91, -25);
        Put<GIGA_BERT_ANALYZER, std::int64_t>(analyzer, 99, 40);
        PlaceForTest(uds::Place::GigaBertAnalyzer, port, analyzer);
    }
    const struct {
        DWORD type;
        const char* framing;
        const char* pattern;
        const char* invertTx;
        const char* los;
    } cases[] = {{64, "Unframed + Keep Alive", "PRBS 2E31-1", "Normal", "10"},
                 {66, "Framed Layer 3", "Error:Out of Bound value", "Inverted", "11"}};
    for (const auto& c : cases) {
        Clear();
        // The type is given to the second test, and the section is then asked for test 2.
        SetTestTypes(0, c.type);
        writer.WriteBertSection(2);
        EXPECT_EQ(
            Lines(),
            (TextLines{
                "BERT Measurement",
                "",
                "BERT Configuration",
                "",
                Pad("   Framing:", 19) + c.framing,
                Pad("   Test Pattern:", 19) + c.pattern,
                Pad("   Invert TX:", 19) + c.invertTx,
                Pad("   Invert RX:", 19) + "Inverted",
                "",
                "BERT Analysis",
                "",
                Pad("   Alarms", 19) + "Seconds",
                "",
                Pad("   LOS:", 19) + c.los,
                Pad("   LINK:", 19) + "0",
                Pad("   Pattern Loss:", 19) + "0",
                "",
                Pad("   Errors", 19) + Pad("Seconds", 15) + Pad("Counts", 15) + Pad("Rate", 15),
                "",
                Pad("   Bit Error", 19) + Pad("3", 15) + Pad("1500", 15) + Pad("1.50E-009", 15),
                Pad("   Symbol Error", 19) + Pad("0", 15) + Pad("0", 15) + Pad("0.00E+000", 15),
                Pad("   Idle Error", 19) + Pad("0", 15) + Pad("0", 15) + Pad("0.00E+000", 15),
                "",
                Pad("   Frequency:", 19) + Pad("1000", 10) + " bps Current: ON    History: OFF",
                "",
                Pad("   Offset:", 19) + Pad("Min", 15) + "Max",
                Pad(" ", 19) + Pad("-25", 10) + Pad(" bps 40", 15) + " bps",
                kRule,
                ""}))
            << c.type;
    }
}

// States 10 and 15 share one text. A state without a name answers a single blank, not null or an
// empty text, and so does 0xFFFFFFFF, far beyond the named ones.
TEST(LinkStateNamesTest, NamesByStateWord) {
    const struct {
        DWORD state;
        const char* name;
    } cases[] = {{1, "Verifying Port settings"},
                 {10, "Test completed"},
                 {15, "Test completed"},
                 {23, "Test Not Measurable"},
                 {0, " "},
                 {4, " "},
                 {11, " "},
                 {24, " "},
                 {0xFFFFFFFF, " "}};
    for (const auto& c : cases) {
        EXPECT_STREQ(SaveReportToFile::GetLinkStateName(c.state), c.name) << c.state;
    }
}

} // namespace setting_ethernet_test
