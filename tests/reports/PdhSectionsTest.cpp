// The PDH signal sections of the setting report (DS1, DS3, DS3 (M13), E3, E4, E1) and their
// sub-sections (FDL, DS0, E0, FEAC), each written from fixture records placed in the offline
// data layer through the update callback.

#include "src/opcodes/records/Ds0E0Records.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "tests/reports/SettingReportFixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pdh_sections_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// Struct ids of the records as the target sends them.
enum : DWORD {
    // Each id goes to Put together with a record built for it, and nothing checks that the pair
    // fits. The id alone tells the data layer which record the bytes are meant for, so a new test
    // must match the two by hand.
    kDs1Generator = 1,
    kDs1Analyser = 2,
    kDs3Generator = 3,
    kDs3Analyser = 4,
    kDs0Generator = 12,
    kDs0Analyser = 13,
    kDs0RxSignaling = 14,
    kDs0TxSignaling = 15,
    kDs0RxData = 16,
    kM13Generator = 19,
    kM13Analyser = 20,
    kFeacConfig = 62,
    kFeacResult = 65,
    kE3Generator = 68,
    kE3Analyser = 69,
    kE1Generator = 72,
    kE1Analyser = 73,
    kE0Generator = 82,
    kE0Analyser = 83,
    kE0RxSignaling = 84,
    kE0TxSignaling = 85,
    kE0RxData = 86,
    kSendPrm = 100,
    kPrmSetting = 101,
    kBomSent = 102,
    kPrmInfo = 103,
    kBomReceived = 105,
    kE4Generator = 184,
    kE4Analyser = 185,
    kFreqResult = 204,
    kFreqStats = 205,
    kFreqConfig = 206,
};

// Expected in place of a name when a stored index lies outside its table. The last test puts it
// after the usual label, so the label and its column must still be written in that case.
const std::string kOut = "Error: Out of bound value";

// Members are public because the lambdas in the last test reach them through a PdhSectionsTest
// reference. A TEST_F body is a derived class, and C++ would refuse it protected members reached
// through a base reference.
class PdhSectionsTest : public SettingReportTest {
public:
    // A record of `size` bytes with its size word, to be filled with At.
    struct Bytes {
        // Starts with every byte zero, so a test sets just the fields it cares about and the rest
        // read as 0. The size must be at least 4, since the size word is copied in without a
        // check.
        explicit Bytes(std::size_t size) : bytes(size, 0) {
            const DWORD word = static_cast<DWORD>(size);
            std::memcpy(bytes.data(), &word, 4);
        }
        // The type of the value decides how many bytes are written, which is why callers spell it
        // out: At<BYTE>(5, 1) touches byte 5, while a plain At(5, 1) would deduce int and
        // overwrite bytes 5 to 8. Offsets count from the start of the record, so the first byte
        // after the size word is 4.
        template <typename Value> Bytes& At(std::size_t offset, Value value) {
            // EXPECT_LE reports a bad offset but lets the test go on, so the condition below is
            // still needed to keep the copy inside the buffer.
            EXPECT_LE(offset + sizeof value, bytes.size());
            if (offset + sizeof value <= bytes.size()) {
                // A byte copy is used since many offsets are not aligned for their type, such as a
                // double at 273 or a DWORD at 195.
                std::memcpy(bytes.data() + offset, &value, sizeof value);
            }
            // Returning the record itself lets calls be chained and the finished chain be passed
            // straight to Put.
            return *this;
        }
        std::vector<BYTE> bytes;
    };
    // Takes the size from the record's declaration, while the fields are placed by number. A
    // member that moves inside the struct therefore shows up as wrong report text and not as a
    // compile error.
    template <typename Record> static Bytes Of() { return Bytes(sizeof(Record)); }
    void Put(DWORD structId, const Bytes& record) {
        // The callback takes a pointer to writable bytes, so it gets a copy and the caller's
        // record stays as built. The copy lives just until Put returns.
        std::vector<BYTE> copy = record.bytes;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, structId, copy.data(),
                                          static_cast<DWORD>(copy.size()));
    }
    // The frequency offset measurement belongs to test index `owner`.
    void OffsetOwner(DWORD owner) {
        // Owner 0 makes a section written for argument 1 show the TX and RX offset lines, and
        // owner 1 leaves them out. The owner thus counts from 0 where the section argument counts
        // from 1.
        Put(kFreqResult, Of<FREQ_OFFSET_RESULT>().At<DWORD>(14, owner));
    }

    // Builds a results line: seven blanks and the label filled up to column 26, then the value
    // centred in 16 columns. "LOF" takes 10 characters and gets 16 blanks; "  Last Pattern Slip"
    // takes exactly 26 and gets none.
    static std::string Count(const std::string& label, const std::string& value) {
        std::string line = "       " + label;
        // The subtraction is unsigned, so without this test a label longer than 19 characters
        // would ask for a huge number of blanks. Such a label is kept whole and pushes the value
        // to the right.
        if (line.size() < 26) {
            line.append(26 - line.size(), ' ');
        }
        return line + Centred(value, 16);
    }
    // Adds two more centred columns, giving 26 + 3 * 16 = 74 characters for a short label. The
    // order is seconds, count, rate; the rate is passed as finished text, such as "1.5 E-6" for
    // 1.5e-6 or "0.0 E0" for zero.
    static std::string Error(const std::string& label, const std::string& seconds,
                             const std::string& count, const std::string& rate) {
        return Count(label, seconds) + Centred(count, 16) + Centred(rate, 16);
    }
    // For slip rows that have a count but neither seconds nor a rate: the value goes into the
    // middle column with "n/a" on both sides.
    static std::string CountNa(const std::string& label, const std::string& value) {
        return Count(label, "n/a") + Centred(value, 16) + Centred("n/a", 16);
    }
    // The 26 blanks stand for the empty label column, so the three titles sit over the columns
    // that Error fills.
    static std::string Heading3() {
        return Blanks(26) + Centred("Seconds", 16) + Centred("Count", 16) + Centred("Rate", 16);
    }
    // This heading ends after one trailing blank, at 31 + 8 = 39 characters, and is not filled to
    // 42 like a centred column. It can't be swapped with the M13 alarm heading, which is written
    // as a full centred column.
    static std::string AlarmHeading() { return Blanks(31) + "Seconds "; }
    // Takes its text by value so it can be extended in place. Text that is already wide enough
    // comes back unchanged and is not cut.
    static std::string Padded(std::string text, std::size_t width) {
        if (text.size() < width) {
            text.append(width - text.size(), ' ');
        }
        return text;
    }
    // Whether a line starts with `prefix`; a prefix of seven blanks, a label and one blank stands
    // for the whole 26-character label column of a results line.
    static bool HasPrefix(const TextLines& lines, std::string prefix) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The size check comes before the index, and a blank at index 7 marks a deeper
        // indent, which is left as a plain prefix.
        if (prefix.rfind("       ", 0) == 0 && prefix.size() > 8 && prefix.back() == ' ' &&
            prefix[7] != ' ') {
            // Filling the label column keeps short labels apart from longer ones that begin the
            // same way. "       LOS " becomes "       LOS" followed by 16 blanks, so it does not
            // match the "LOS MFrame" or "LOS CRC MFrame" line.
            prefix.pop_back();
            prefix = Padded(prefix, 26);
        }
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    // Compares whole lines, trailing blanks included, unlike HasPrefix.
    static bool HasLine(const TextLines& lines, const std::string& wanted) {
        return std::find(lines.begin(), lines.end(), wanted) != lines.end();
    }
    // The lines before the first line equal to `title` (all lines when there is none).
    static TextLines Before(const TextLines& lines, const std::string& title) {
        const auto end = std::find(lines.begin(), lines.end(), title);
        return TextLines(lines.begin(), end);
    }
    // The result begins with the title line itself and is empty when the title is missing. Callers
    // therefore assert the size before they index into it.
    static TextLines From(const TextLines& lines, const std::string& title) {
        const auto start = std::find(lines.begin(), lines.end(), title);
        return TextLines(start, lines.end());
    }
};

// --- DS1

TEST_F(PdhSectionsTest, ADs1InsideADs3WithSfFramingWritesItsWholeText) {
    // Under test type 3 the DS1 has no interface of its own: line coding, signal rate, BPV, LOS,
    // LOC and the timing slips are all missing from the expected text below.
    SetTestTypes(3, 0);
    Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>()
                           .At<BYTE>(5, 1)
                           .At<BYTE>(6, 4)
                           .At<BYTE>(8, 1)
                           .At<BYTE>(53, 1)
                           .At<BYTE>(75, 0));
    // The numbers differ from one another so that a swapped field shows in the text. Seconds and
    // counts lie in separate blocks, here 20 bytes apart: BIT Errors uses 56 and 36, Framing Bit
    // 60 and 40, OOF 68 and 48. The order of the report is not that of the record, as LOF comes
    // from 88 and the RAI after it from 80.
    Put(kDs1Analyser, Of<DS1_ANALYSER_CONFIG>()
                          .At<DWORD>(56, 2)
                          .At<DWORD>(36, 5)
                          .At<double>(112, 1.5e-6)
                          .At<DWORD>(60, 1)
                          .At<DWORD>(40, 3)
                          .At<DWORD>(68, 4)
                          .At<DWORD>(48, 6)
                          .At<DWORD>(88, 7)
                          .At<DWORD>(80, 8)
                          .At<DWORD>(92, 9)
                          .At<DWORD>(96, 10));
    // The argument is the test's number counted from 1, so it refers to the type placed first by
    // SetTestTypes. The text goes to the report, which Lines then reads back.
    writer.WriteDS1Section(1);
    EXPECT_EQ(Lines(), (TextLines{"DS1 Generator",
                                  "   Framing                    SF",
                                  "   Test Pattern               1010",
                                  "   Invert TX                  Inverted",
                                  "",
                                  "DS1 Analyzer",
                                  "   Invert RX                  Normal",
                                  "   Receive Live               Enabled",
                                  "",
                                  "   Error Summary:",
                                  Heading3(),
                                  Error("BIT Errors", "2", "5", "1.5 E-6"),
                                  Error("Framing Bit", "1", "3", "0.0 E0"),
                                  Count("OOF", "4") + Centred("6", 16),
                                  "   Alarm Summary:",
                                  AlarmHeading(),
                                  Count("LOF", "7"),
                                  Count("RAI (Yellow)", "8"),
                                  Count("AIS", "9"),
                                  Count("Pattern Loss", "10"),
                                  "",
                                  ""}));
}

// Drives the DS1 section through three inputs: the test type, the framing byte and the DS0 mode
// byte. Type 1 brings the interface lines, framing above 0 the framing errors, framing 2 also
// CRC-6 and the FDL, and DS0 mode moves the pattern lines out of the DS1 part. Lines in neither
// list are not checked.
TEST_F(PdhSectionsTest, Ds1LinesFollowTheInterfaceFramingAndDs0Mode) {
    const struct Case {
        DWORD type;
        BYTE framing;
        BYTE ds0;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {1,
         0,
         0,
         {"   Line Coding", "   Signal Rate:", "       BPV ", "       LOS ", "       LOC ",
          "DS1 Timing Slips", "   Test Pattern", "       BIT Errors ", "       Pattern Loss "},
         {"       Framing Bit ", "       CRC-6 ", "       OOF ", "       LOF ",
          "       RAI (Yellow) ", "FDL Generator", "DS0 Generator"}},
        {1,
         1,
         0,
         {"       Framing Bit ", "       OOF ", "       LOF ", "       RAI (Yellow) "},
         {"       CRC-6 ", "FDL Generator"}},
        {1, 2, 0, {"       CRC-6 ", "FDL Generator", "FDL Analyzer"}, {"DS0 Generator"}},
        {94,
         2,
         0,
         {"       CRC-6 ", "FDL Generator"},
         {"   Line Coding", "   Signal Rate:", "       BPV ", "       LOS ", "       LOC ",
          "DS1 Timing Slips"}},
        {6,
         1,
         1,
         {"DS0 Generator"},
         {"   Test Pattern", "   Invert TX", "       BIT Errors ", "       Pattern Loss ",
          "FDL Generator"}},
    };
    for (const Case& c : cases) {
        // Cases share one report path, so the report is cleared first; otherwise a line from an
        // earlier case could satisfy a present entry or break an absent one.
        Clear();
        SetTestTypes(c.type, 0);
        // Byte 5 holds the framing and byte 7 the DS0 mode. The other bytes stay 0, so the cases
        // differ in these two and in the test type.
        Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, c.framing).At<BYTE>(7, c.ds0));
        // Offset 160 is the slip mask. With every bit set, a missing slip line can't be put down
        // to the mask.
        Put(kDs1Analyser, Of<DS1_ANALYSER_CONFIG>().At<DWORD>(160, 0xFFFFFFFF));
        writer.WriteDS1Section(1);
        // The DS0 sub-section has lines of its own with the same labels.
        const TextLines lines = Before(Lines(), "DS0 Generator");
        // Kept beside the shortened list because Before drops the "DS0 Generator" title, and that
        // title is itself one of the lines looked for.
        const TextLines all = Lines();
        for (const std::string& p : c.present) {
            // The DS0 title is searched in the full report and other labels in the part before it.
            // Otherwise the DS0 part's own "BIT Errors" line would hide the fact that the DS1 part
            // has none.
            EXPECT_TRUE(HasPrefix(p == "DS0 Generator" ? all : lines, p))
                << c.type << "/" << int(c.framing) << "/" << int(c.ds0) << ": " << p;
        }
        for (const std::string& a : c.absent) {
            EXPECT_FALSE(HasPrefix(a == "DS0 Generator" ? all : lines, a))
                << c.type << "/" << int(c.framing) << "/" << int(c.ds0) << ": " << a;
        }
    }
}

// Checks where the DS0 part goes. With framing 2 it comes after the FDL analyzer; with framing 1
// there is no FDL and it comes straight after the slip block.
TEST_F(PdhSectionsTest, ADs0PayloadFollowsTheFdlOrTheSlips) {
    SetTestTypes(1, 0);
    Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 2).At<BYTE>(7, 1));
    Put(kDs1Analyser, Of<DS1_ANALYSER_CONFIG>());
    writer.WriteDS1Section(1);
    TextLines lines = Lines();
    const auto fdl = std::find(lines.begin(), lines.end(), "FDL Analyzer");
    const auto ds0 = std::find(lines.begin(), lines.end(), "DS0 Generator");
    // Both positions must be found before they are compared, because a missing title gives the end
    // position, which would count as later than any line.
    ASSERT_NE(fdl, lines.end());
    ASSERT_NE(ds0, lines.end());
    EXPECT_LT(fdl, ds0);

    Clear();
    // The test type is not set again, so this half relies on type 1 still being in force after
    // Clear; the slip block is written for it.
    Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 1).At<BYTE>(7, 1));
    writer.WriteDS1Section(1);
    // Assigning new lines invalidates the positions found in the first half, so they must not be
    // used from here on.
    lines = Lines();
    const auto slips = std::find(lines.begin(), lines.end(), "DS1 Timing Slips");
    ASSERT_NE(slips, lines.end());
    // The slip block (title, heading, its blank line), the section's blank line, then DS0.
    const auto first = std::find(lines.begin(), lines.end(), "DS0 Generator");
    ASSERT_NE(first, lines.end());
    // The slip mask is 0, so the block has no rows. Counting from the title: heading at 1, the
    // block's blank line at 2, the section's blank line at 3, DS0 at 4.
    EXPECT_EQ(first - slips, 4);
    EXPECT_EQ(*(first - 1), "");
    EXPECT_EQ(*(first - 2), "");
}

// Combines the two conditions that shape the signal rate lines. Loss of signal turns the values
// into "n/a" but keeps the lines, while an offset measurement owned by another test removes the
// four offset lines altogether.
TEST_F(PdhSectionsTest, FrequencyLinesByLossOfSignalAndOffsetOwner) {
    // Signal rate labels fill 30 columns and their values are left-aligned, unlike the 26-column
    // label and centred value of the results lines.
    const std::string frequency = Padded("       Frequency", 30);
    const auto offsets = [](const std::string& tx, const std::string& current,
                            const std::string& minimum, const std::string& maximum) {
        return TextLines{Padded("       TX Offset", 30) + tx,
                         Padded("       RX Offset Cur.", 30) + current,
                         Padded("       RX Offset Min.", 30) + minimum,
                         Padded("       RX Offset Max.", 30) + maximum};
    };
    const struct Case {
        BYTE los;
        DWORD owner;
        TextLines expected;
    } cases[] = {
        {0, 0,
         [&] {
             // The closing blank line is part of the expected text in each case, so an offset line
             // too many or too few shifts it and fails the comparison.
             TextLines l{frequency + "1544000 bps (FAIL)"};
             for (const auto& o :
                  offsets("12 bps, -2 ppm", "3 bps, -1 ppm", "-4 bps, -6 ppm", "5 bps, 7 ppm")) {
                 l.push_back(o);
             }
             l.push_back("");
             return l;
         }()},
        {0, 1, {frequency + "1544000 bps (FAIL)", ""}},
        {1, 0,
         [&] {
             // The records hold the same numbers as in the case with a signal, so "n/a" here comes
             // from the loss-of-signal byte and not from empty fields.
             TextLines l{frequency + "n/a"};
             for (const auto& o : offsets("n/a", "n/a", "n/a", "n/a")) {
                 l.push_back(o);
             }
             l.push_back("");
             return l;
         }()},
        {1, 1, {frequency + "n/a", ""}},
    };
    for (const Case& c : cases) {
        Clear();
        SetTestTypes(1, 0);
        OffsetOwner(c.owner);
        // The TX line draws on two records: bps from the statistics (12) and ppm from the
        // configuration. The -2.7 is expected as "-2 ppm", which means the fraction is dropped
        // towards zero and not rounded to -3.
        Put(kFreqStats, Of<FREQ_OFFSET_STATS>().At<std::int64_t>(42, 12));
        Put(kFreqConfig, Of<FREQ_OFFSET_CONFIG>().At<double>(14, -2.7));
        Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 1));
        // Byte 4 is the loss-of-signal flag, and 1 at byte 148 gives "(FAIL)" where 0 gives
        // "(PASS)". The current offset is cut to whole numbers: 3.9 prints as 3 and -1.5 as -1.
        // Each maximum is stored just before its minimum, at 150 and 154 for bps and 281 and 285
        // for ppm, while the report prints the minimum first.
        Put(kDs1Analyser, Of<DS1_ANALYSER_CONFIG>()
                              .At<BYTE>(4, c.los)
                              .At<DWORD>(144, 1544000)
                              .At<BYTE>(148, 1)
                              .At<double>(273, 3.9)
                              .At<double>(265, -1.5)
                              .At<std::int32_t>(154, -4)
                              .At<std::int32_t>(150, 5)
                              .At<std::int32_t>(285, -6)
                              .At<std::int32_t>(281, 7));
        writer.WriteDS1Section(1);
        const TextLines lines = Lines();
        const auto at = std::find(lines.begin(), lines.end(), "   Signal Rate:");
        ASSERT_NE(at, lines.end());
        // Takes as many lines after the title as the case expects. What follows in the report
        // belongs to the error summary and is left to other tests.
        const TextLines got(at + 1,
                            std::min(lines.end(), at + 1 + static_cast<long>(c.expected.size())));
        EXPECT_EQ(got, c.expected) << int(c.los) << "/" << c.owner;
    }
}

// Checks that slip rows are switched on by bits of the mask at 160. Some rows need several bits
// together, while the title, the heading and the closing blank line are written even when no row
// is.
TEST_F(PdhSectionsTest, TheTimingSlipBlockFollowsItsMaskBits) {
    // The rows are filled with distinct values, so each printed number points to one offset. Frame
    // Slip, for example, takes its seconds from 207 (18), its count from 195 (17) and its rate
    // from 199 (1e-3).
    const auto analyser = [](DWORD mask) {
        return Of<DS1_ANALYSER_CONFIG>()
            .At<DWORD>(160, mask)
            .At<DWORD>(164, 11)
            .At<DWORD>(168, 12)
            .At<std::int16_t>(172, -3)
            .At<DWORD>(174, 14)
            .At<std::int16_t>(178, 15)
            .At<double>(180, 2.5e-5)
            .At<DWORD>(188, 16)
            .At<DWORD>(195, 17)
            .At<double>(199, 1e-3)
            .At<DWORD>(207, 18)
            .At<DWORD>(215, 19)
            .At<DWORD>(221, 20);
    };
    // The twelve bits that this test uses to get the full block. The second case sets four of them
    // and gets no row at all, which shows that the bits work in groups.
    const DWORD all = (1U << 0) | (1U << 1) | (1U << 2) | (1U << 3) | (1U << 4) | (1U << 5) |
                      (1U << 6) | (1U << 9) | (1U << 10) | (1U << 11) | (1U << 16) | (1U << 19);
    const struct Case {
        DWORD mask;
        TextLines expected;
    } cases[] = {
        {all,
         {"DS1 Timing Slips", Heading3(),
          Count("LOS", "20") + Centred("n/a", 16) + Centred("n/a", 16),
          Count("LOR", "19") + Centred("n/a", 16) + Centred("n/a", 16),
          Error("Frame Slip", "18", "17", "1.0 E-3"), Error("Pattern Slip", "16", "14", "2.5 E-5"),
          "       Bit Count Of", CountNa("  Last Pattern Slip", "15"),
          CountNa("Frame Slip +", "11"), CountNa("Frame Slip -", "12"), CountNa("Clock Slip", "-3"),
          ""}},
        // Bits 9 and 10 without 11: no Frame Slip line; 3 and 5 without 6: no Pattern Slip.
        {(1U << 9) | (1U << 10) | (1U << 3) | (1U << 5), {"DS1 Timing Slips", Heading3(), ""}},
    };
    for (const Case& c : cases) {
        Clear();
        SetTestTypes(1, 0);
        Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 1));
        Put(kDs1Analyser, analyser(c.mask));
        writer.WriteDS1Section(1);
        const TextLines lines = From(Lines(), "DS1 Timing Slips");
        // Stops the test if the block is too short, since the slice below would otherwise run past
        // the end of the lines.
        ASSERT_GE(lines.size(), c.expected.size());
        // Compares the start of the block up to its blank line, so an unexpected row would push
        // the blank line down and be noticed.
        EXPECT_EQ(TextLines(lines.begin(), lines.begin() + static_cast<long>(c.expected.size())),
                  c.expected)
            << c.mask;
    }
}

// --- DS3, DS3 (M13), E3, E4

TEST_F(PdhSectionsTest, ADs3InAnSts1WithCBitFramingWritesFebeWithNaAndTheFeac) {
    // Type 4 carries the DS3 inside another signal, so the signal rate, BPV, LOS, LOC and slip
    // block are absent from the expected text.
    SetTestTypes(4, 0);
    // Framing and pattern are DWORDs at 4 and 8 here, not single bytes as for DS1. Framing 2 is
    // C-Bit Parity, which also brings the C-Bit and FEBE lines and the FEAC part.
    Put(kDs3Generator, Of<DS3_GENERATOR_CONFIG>()
                           .At<DWORD>(4, 2)
                           .At<DWORD>(8, 1)
                           .At<BYTE>(56, 0)
                           .At<BYTE>(81, 0)
                           .At<BYTE>(88, 1));
    // Seconds and counts are again in separate blocks, but the distance is not constant: BIT
    // Errors uses 64 and 36, C-Bit 72 and 48. A new field's offset can't be worked out from its
    // neighbour's.
    Put(kDs3Analyser, Of<DS3_ANALYSER_CONFIG>()
                          .At<DWORD>(64, 1)
                          .At<DWORD>(36, 2)
                          .At<DWORD>(72, 3)
                          .At<DWORD>(48, 4)
                          .At<DWORD>(76, 5)
                          .At<DWORD>(52, 6)
                          .At<DWORD>(80, 7)
                          .At<DWORD>(56, 8)
                          .At<DWORD>(68, 9)
                          .At<DWORD>(40, 10)
                          .At<DWORD>(100, 11)
                          .At<DWORD>(88, 12)
                          .At<DWORD>(104, 13)
                          .At<DWORD>(112, 14)
                          .At<DWORD>(92, 15));
    // Alarm code 22 is 010110 in six bits, the digits printed after its name. Message 7 is an
    // activation, and address 27 goes with the DS3 line as a whole, so no channel line follows.
    Put(kFeacConfig, Of<DS3_FEAC_CONFIG>()
                         .At<BYTE>(5, 1)
                         .At<BYTE>(9, 22)
                         .At<BYTE>(10, 7)
                         .At<BYTE>(11, 27)
                         .At<BYTE>(12, 1));
    // Received alarm code 14 prints as 001110. Message 28 is the counterpart of 7 and reads as a
    // deactivation.
    Put(kFeacResult, Of<DS3_FEAC_RESULT>()
                         .At<BYTE>(4, 14)
                         .At<BYTE>(6, 1)
                         .At<BYTE>(11, 28)
                         .At<BYTE>(12, 27)
                         .At<BYTE>(14, 1));
    // The expected text fixes the rate column of FEBE as "n/a" for a DS3 section. The M13 section
    // leaves that column off instead, so the two are not interchangeable.
    writer.WriteDS3Section(1);
    EXPECT_EQ(Lines(), (TextLines{"DS3 Generator",
                                  "   Framing                    C-Bit Parity",
                                  "   Test Pattern               PRBS 2E20-1",
                                  "   Invert TX                  Normal",
                                  "",
                                  "DS3 Analyzer",
                                  "   Invert RX                  Inverted",
                                  "   Receive Live               Disabled",
                                  "   Error Summary:",
                                  Heading3(),
                                  Error("BIT Errors", "1", "2", "0.0 E0"),
                                  Error("C-Bit", "3", "4", "0.0 E0"),
                                  Error("P-Bit", "5", "6", "0.0 E0"),
                                  Error("F-Bit", "7", "8", "0.0 E0"),
                                  Error("FEBE", "9", "10", "n/a"),
                                  "   Alarm Summary:",
                                  AlarmHeading(),
                                  Count("LOF", "11"),
                                  Count("RAI", "12"),
                                  Count("AIS", "13"),
                                  Count("Pattern Loss", "14"),
                                  Count("DS3 Idle", "15"),
                                  "",
                                  "DS3 FEAC",
                                  "   Loopback:",
                                  "      Message           Activate DS3",
                                  "   Alarms Status:",
                                  "      Message           DS3 AIS Received (010110)",
                                  "      Mode              Continuous        On",
                                  "   Feac Analyzer:",
                                  "      Loopback Message  Deactivate DS3",
                                  "      Alarm Message     DS3 Loss of Signal (001110)",
                                  ""}));
}

// Varies interface, framing and receive live for DS3. Framing 1 gives P-Bit and F-Bit but neither
// C-Bit, FEBE nor FEAC; framing 0 gives no framing lines at all. Receive live takes away the BIT
// Errors and Pattern Loss lines.
TEST_F(PdhSectionsTest, Ds3FramingAndReceiveLiveChooseTheLines) {
    const struct Case {
        DWORD type;
        DWORD framing;
        BYTE live;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {2,
         1,
         0,
         {"       BPV ", "       P-Bit ", "       F-Bit ", "       LOS ", "DS3 Timing Slips",
          "       BIT Errors ", "       Pattern Loss ", "   Signal Rate:"},
         {"       C-Bit ", "       FEBE ", "DS3 FEAC"}},
        {2,
         0,
         1,
         {"       BPV ", "       LOC "},
         {"       P-Bit ", "       LOF ", "       AIS ", "       DS3 Idle ", "       BIT Errors ",
          "       Pattern Loss "}},
        {7, 2, 0, {"       FEBE ", "DS3 FEAC"}, {"       BPV ", "       LOS ", "DS3 Timing Slips"}},
    };
    for (const Case& c : cases) {
        Clear();
        SetTestTypes(c.type, 0);
        // The framing is a DWORD at 4 and receive live a byte at 81. Test types 2 and 7 then
        // decide whether the interface lines and the slip block appear.
        Put(kDs3Generator, Of<DS3_GENERATOR_CONFIG>().At<DWORD>(4, c.framing).At<BYTE>(81, c.live));
        // The slip mask of the DS3 analyser is at 180, not at 160 as for DS1. Setting all its bits
        // rules out the mask as the reason for a missing slip block.
        Put(kDs3Analyser, Of<DS3_ANALYSER_CONFIG>().At<DWORD>(180, 0xFFFFFFFF));
        writer.WriteDS3Section(1);
        const TextLines lines = Lines();
        for (const std::string& p : c.present) {
            EXPECT_TRUE(HasPrefix(lines, p)) << c.type << "/" << c.framing << ": " << p;
        }
        for (const std::string& a : c.absent) {
            EXPECT_FALSE(HasPrefix(lines, a)) << c.type << "/" << c.framing << ": " << a;
        }
    }
}

TEST_F(PdhSectionsTest, AnM13TestWithCBitFramingWritesFebeWithoutRateAndTheFeacChannels) {
    SetTestTypes(3, 0);
    // Owner 0 asks for the offset lines; the loss-of-signal byte set below turns them and the
    // frequency into "n/a".
    OffsetOwner(0);
    // Naming mode 1 writes 45M for DS3 and 1.5M for DS1 in titles, the idle alarm and loopback
    // messages. The FEAC alarm names keep their DS1 wording, as the expected "DS1 Equipment
    // Failure NSA" shows.
    data.SetNamingMode(1);
    // C-Bit Parity is 1 in this record, whereas the DS3 generator uses 2 for it.
    Put(kM13Generator, Of<DS3_M13_GENERATOR_CONFIG>().At<DWORD>(4, 1));
    // Byte 4 is the loss-of-signal flag. BPV takes 50 and 26, FEBE 54 and 30, and the idle alarm
    // 78; the remaining counters stay 0 but their lines are still written.
    Put(kM13Analyser, Of<M13_MUX_ANALYSER_CONFIG>()
                          .At<BYTE>(4, 1)
                          .At<DWORD>(50, 1)
                          .At<DWORD>(26, 2)
                          .At<DWORD>(54, 3)
                          .At<DWORD>(30, 4)
                          .At<DWORD>(78, 5));
    // Channel and burst length are stored one below what is printed: 4 at offset 7 gives channel
    // 5, and 9 at offset 13 gives a burst of 10. Byte 12 at 0 selects the burst mode.
    Put(kFeacConfig, Of<DS3_FEAC_CONFIG>()
                         .At<WORD>(7, 4)
                         .At<BYTE>(9, 3)
                         .At<BYTE>(10, 7)
                         .At<BYTE>(11, 40)
                         .At<BYTE>(12, 0)
                         .At<WORD>(13, 9));
    // Received address 19 stands for all channels and prints "All". Message 5 is neither the
    // activation 7 nor the deactivation 28, so it prints "Unknown".
    Put(kFeacResult, Of<DS3_FEAC_RESULT>().At<BYTE>(12, 19).At<BYTE>(13, 1).At<BYTE>(11, 5));
    // The layout differs from the DS3 section in ways the text below fixes: "Alarm Summary:" has
    // no indent, its heading is a full centred column, and no blank line comes before the FEAC
    // title.
    writer.WriteM13Section(1);
    EXPECT_EQ(Lines(), (TextLines{"45M (M13) Generator",
                                  Setting("Framing", "C-Bit Parity"),
                                  "",
                                  "45M (M13) Analyzer",
                                  "   Signal Rate:",
                                  Padded("       Frequency", 30) + "n/a",
                                  Padded("       TX Offset", 30) + "n/a",
                                  Padded("       RX Offset Cur.", 30) + "n/a",
                                  Padded("       RX Offset Min.", 30) + "n/a",
                                  Padded("       RX Offset Max.", 30) + "n/a",
                                  "",
                                  "   Error Summary:",
                                  Heading3(),
                                  Error("BPV", "1", "2", "0.0 E0"),
                                  Error("C-Bit", "0", "0", "0.0 E0"),
                                  Error("P-Bit", "0", "0", "0.0 E0"),
                                  Error("F-Bit", "0", "0", "0.0 E0"),
                                  Count("FEBE", "3") + Centred("4", 16),
                                  "Alarm Summary:",
                                  Blanks(26) + Centred("Seconds", 16),
                                  Count("LOS", "0"),
                                  Count("LOC", "0"),
                                  Count("LOF", "0"),
                                  Count("RAI", "0"),
                                  Count("AIS", "0"),
                                  Count("45M Idle", "5"),
                                  "45M FEAC",
                                  "   Loopback:",
                                  "      Message           Activate 1.5M",
                                  "      Channel           5",
                                  "   Alarms Status:",
                                  "      Message           DS1 Equipment Failure NSA (000011)",
                                  "      Mode              Burst        10",
                                  "   Feac Analyzer:",
                                  "      Loopback Message  Unknown",
                                  "         Channel        All",
                                  "      Alarm Message     NONE",
                                  ""}));
}

TEST_F(PdhSectionsTest, AnE3OnItsInterfaceWritesCvLosLocAndTheSlips) {
    SetTestTypes(71, 0);
    // Owner 1 means the offset measurement is not this test's, so the frequency line is followed
    // directly by the blank line.
    OffsetOwner(1);
    // Framing and pattern are single bytes here. Receive live is on, yet the BIT Errors and
    // Pattern Loss lines stay, unlike in the DS3 section.
    Put(kE3Generator, Of<E3_GENERATOR_CONFIG>().At<BYTE>(4, 1).At<BYTE>(5, 12).At<BYTE>(78, 1));
    // The error counts lie 16 bytes before their seconds: 28 and 44 for BIT Errors, 24 and 40 for
    // CV, 32 and 48 for FAS. The mask at 133 has bit 2 alone, so the slip block has just the Clock
    // Slip row, with the 7 from offset 145.
    Put(kE3Analyser, Of<E3_ANALYSER_CONFIG>()
                         .At<DWORD>(116, 34368000)
                         .At<DWORD>(44, 1)
                         .At<DWORD>(28, 2)
                         .At<DWORD>(40, 3)
                         .At<DWORD>(24, 4)
                         .At<DWORD>(48, 5)
                         .At<DWORD>(32, 6)
                         .At<DWORD>(56, 7)
                         .At<DWORD>(76, 8)
                         .At<DWORD>(60, 9)
                         .At<DWORD>(68, 10)
                         .At<DWORD>(64, 11)
                         .At<DWORD>(72, 12)
                         .At<DWORD>(133, 1U << 2)
                         .At<std::int16_t>(145, 7));
    writer.WriteE3Section(1);
    EXPECT_EQ(Lines(), (TextLines{"E3 Generator",
                                  "   Framing                    Framed",
                                  "   Test Pattern               [variable]",
                                  "   Invert TX                  Normal",
                                  "",
                                  "E3 Analyzer",
                                  "   Invert RX                  Normal",
                                  "   Receive Live               Enabled",
                                  "   Signal Rate:",
                                  Padded("       Frequency", 30) + "34368000 bps (PASS)",
                                  "",
                                  "   Error Summary:",
                                  Heading3(),
                                  Error("BIT Errors", "1", "2", "0.0 E0"),
                                  Error("CV", "3", "4", "0.0 E0"),
                                  Error("FAS", "5", "6", "0.0 E0"),
                                  "   Alarm Summary:",
                                  AlarmHeading(),
                                  Count("LOS", "7"),
                                  Count("LOC", "8"),
                                  Count("LOF", "9"),
                                  Count("RAI", "10"),
                                  Count("AIS", "11"),
                                  Count("Pattern Loss", "12"),
                                  "",
                                  "E3 Timing Slips",
                                  Heading3(),
                                  CountNa("Clock Slip", "7"),
                                  ""}));
}

// Checks that an E4 result line is left out, not printed as zero, when either of its two flag
// bytes is 0. That is why the text below has no CV line and no LOF line although their neighbours
// are there.
TEST_F(PdhSectionsTest, E4LinesNeedBothFlagsAndThePatternLinesBothMaskBits) {
    // No E4 test in the test case: the data layer keeps the records as placed (an E4 test would
    // have its defaults derived into them).
    SetTestTypes(0, 0);
    Put(kE4Generator, Of<E4_GENERATOR_CONFIG>()
                          .At<BYTE>(4, 1)
                          .At<BYTE>(5, 14)
                          .At<BYTE>(47, 1)
                          .At<BYTE>(86, 1)
                          .At<DWORD>(87, (1U << 1) | (1U << 4))
                          .At<DWORD>(91, 1U << 1));
    // BIT with both flags, CV with its second flag 0, FAS with both; LOS and AIS with both flags,
    // LOF with its first flag 0.
    Put(kE4Analyser, Of<E4_ANALYSER_CONFIG>()
                         .At<std::int64_t>(192, -1)
                         .At<DWORD>(70, 1)
                         .At<DWORD>(74, 2)
                         .At<BYTE>(86, 1)
                         .At<BYTE>(87, 1)
                         .At<DWORD>(90, 3)
                         .At<BYTE>(106, 1)
                         .At<BYTE>(107, 0)
                         .At<DWORD>(110, 5)
                         .At<BYTE>(126, 2)
                         .At<BYTE>(127, 3)
                         .At<DWORD>(6, 7)
                         .At<BYTE>(10, 1)
                         .At<BYTE>(11, 1)
                         .At<BYTE>(26, 0)
                         .At<BYTE>(27, 1)
                         .At<DWORD>(38, 9)
                         .At<BYTE>(42, 1)
                         .At<BYTE>(43, 1));
    // Error entries start 20 bytes apart (70, 90, 110) with their flags at +16 and +17; alarm
    // entries start 16 bytes apart (6, 22, 38) with flags at +4 and +5. The FAS flags are 2 and 3,
    // so a flag counts as set when it is not zero, not just when it is 1.
    writer.WriteE4Section(1);
    EXPECT_EQ(Lines(),
              (TextLines{"E4 Generator", Setting("Framing", "Framed"),
                         Setting("Test Pattern", "[variable]"), "", "E4 Analyzer",
                         Setting("Invert RX", "Inverted"), Setting("Receive Live", "Disabled"),
                         "   Error Summary:", Heading3(), Error("BIT Errors", "1", "2", "0.0 E0"),
                         Error("FAS", "5", "0", "0.0 E0"), "   Alarm Summary:", AlarmHeading(),
                         Count("LOS", "7"), Count("AIS", "9"), ""}));
}

// --- FEAC

TEST_F(PdhSectionsTest, FeacAlarmNamesByCodeAndDs3AnalysisTest) {
    // Each code has two expected names, one for the usual case and one for when a DS3 analysis
    // test is present. They differ for 3, 5, 21 and 30, whose names refer to DS1 and then become
    // "User Defined". Codes 45, 7 and 64 are expected to give the text of code 25, so the printed
    // digits are not always the code's own.
    const struct Case {
        DWORD code;
        const char* plain;
        const char* ds3Only;
    } cases[] = {
        {0, "DS3 Out-of-Frame (000000)", "DS3 Out-of-Frame (000000)"},
        {3, "DS1 Equipment Failure NSA (000011)", "User Defined (000011)"},
        {5, "DS1 Equipment Failure SA (000101)", "User Defined (000101)"},
        {21, "Multiple DS1 LOS (010101)", "User Defined (010101)"},
        {30, "Single DS1 LOS (011110)", "User Defined (011110)"},
        {1, "User Defined (000001)", "User Defined (000001)"},
        {63, "User Defined (111111)", "User Defined (111111)"},
        {29, "Common Equipment Failure NSA (011101)", "Common Equipment Failure NSA (011101)"},
        {25, "DS3 Equipment Failure SA (011001)", "DS3 Equipment Failure SA (011001)"},
        {45, "DS3 Equipment Failure SA (011001)", "DS3 Equipment Failure SA (011001)"},
        {7, "DS3 Equipment Failure SA (011001)", "DS3 Equipment Failure SA (011001)"},
        {64, "DS3 Equipment Failure SA (011001)", "DS3 Equipment Failure SA (011001)"},
        // Only the low byte counts.
        {0x100 + 9, "DS3 NUI Loop Up (001001)", "DS3 NUI Loop Up (001001)"},
    };
    for (const bool ds3Analysis : {false, true}) {
        // Each pass begins from the default records, so the ownership set in the second pass has
        // no earlier state to build on.
        data.InitRecordDefaults();
        if (ds3Analysis) {
            // This call is the sole difference between the two passes, and it is what selects the
            // second column of names.
            data.UpdateResourceOwnership(2, 1, 0);
        }
        for (const Case& c : cases) {
            // Kept in a local so that the pointer from c_str stays valid for the comparison, which
            // EXPECT_STREQ makes on the characters and not on the pointers.
            const RkString name = writer.GetFeacAlarmName(c.code);
            EXPECT_STREQ(name.c_str(), ds3Analysis ? c.ds3Only : c.plain) << c.code;
        }
    }
}

TEST_F(PdhSectionsTest, FeacLoopbackAndChannelLines) {
    // Covers the sent and the received loopback together. Received addresses 33 to 60 are channels
    // 1 to 28: 33 - 32 = 1 and 60 - 32 = 28, while 61 lies past the end and prints "n/a". Types 3
    // and 94 have channel lines, type 2 has none, and a received flag of 0 prints "NONE" whatever
    // the address and message hold.
    const struct Case {
        DWORD type;
        int naming;
        BYTE address;
        BYTE message;
        BYTE received;
        BYTE receivedAddress;
        BYTE receivedMessage;
        TextLines expected; // lines 3 and 4, then the analyzer's lines
    } cases[] = {
        {3,
         0,
         5,
         7,
         1,
         33,
         7,
         {"      Message           Activate DS1", "      Channel           1",
          "      Loopback Message  Activate DS1", "         Channel        1"}},
        {3,
         1,
         5,
         28,
         1,
         60,
         28,
         {"      Message           Deactivate 1.5M", "      Channel           1",
          "      Loopback Message  Deactivate 1.5M", "         Channel        28"}},
        {94,
         0,
         27,
         3,
         1,
         61,
         7,
         {"      Message           Unknown", "      Channel           1",
          "      Loopback Message  Activate DS1", "         Channel        n/a"}},
        {2,
         0,
         27,
         28,
         0,
         19,
         7,
         {"      Message           Deactivate DS3", "      Loopback Message  NONE"}},
        {2,
         1,
         27,
         7,
         1,
         27,
         9,
         {"      Message           Activate 45M", "      Loopback Message  Unknown"}},
    };
    for (const Case& c : cases) {
        Clear();
        // The type goes into the second place here, although the call below passes 1 as the
        // section tests do with the first place. WriteFeacSection thus counts tests from 0, and
        // the section methods from 1.
        SetTestTypes(0, c.type);
        data.SetNamingMode(c.naming);
        // The channel at offset 7 is left at 0, which is why each case with a channel line expects
        // channel 1.
        Put(kFeacConfig,
            Of<DS3_FEAC_CONFIG>().At<BYTE>(10, c.message).At<BYTE>(11, c.address).At<BYTE>(12, 1));
        Put(kFeacResult, Of<DS3_FEAC_RESULT>()
                             .At<BYTE>(12, c.receivedAddress)
                             .At<BYTE>(11, c.receivedMessage)
                             .At<BYTE>(13, c.received));
        {
            // The inner block closes the stream before Lines reads the file, so that no text is
            // still waiting in its buffer. Binary mode keeps line ends as written.
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            writer.WriteFeacSection(stream, 1);
        }
        // Line 3 (the generator's loopback message), then the channel and analyzer lines.
        const TextLines lines = Lines();
        // The third line is read by index next, so a shorter report has to stop the test here.
        ASSERT_GE(lines.size(), 3U);
        TextLines got{lines[2]};
        for (const std::string& line : lines) {
            // The indent tells the lines apart: six blanks for the generator's channel and the
            // analyzer's loopback message, nine for the analyzer's channel. The "   Loopback:"
            // heading has three blanks and is not picked up.
            if (line.rfind("      Channel", 0) == 0 || line.rfind("      Loopback", 0) == 0 ||
                line.rfind("         Channel", 0) == 0) {
                got.push_back(line);
            }
        }
        EXPECT_EQ(got, c.expected) << c.type << "/" << int(c.address);
    }
}

// --- FDL

TEST_F(PdhSectionsTest, TheFdlSectionWithAutomaticPrmOff) {
    // Automatic PRM and compliance are both 0, the one combination that writes the continuous and
    // the frequency line as well. Index 7 at byte 8 gives "25 PRM/s" and is the last valid one, as
    // 8 is tested as out of bounds below.
    Put(kPrmSetting,
        Of<DS1_PRM_CONFIG>().At<BYTE>(6, 0).At<BYTE>(8, 7).At<BYTE>(9, 1).At<BYTE>(10, 0));
    Put(kSendPrm, Of<DS1_SEND_PRM_INFO>().At<BYTE>(6, 1));
    Bytes info = Of<PRM_INFO>();
    // Fills eleven counters from offset 12 in steps of four, so the last, i = 10, puts 11 at
    // offset 52. The values 1 to 11 then have to appear in the order G1 to G6, SE, FE, LV, SL, LB.
    for (DWORD i = 0; i < 11; ++i) {
        info.At<DWORD>(12 + 4 * i, i + 1);
    }
    // The lost PRM count is stored after the event counters but printed before them. Byte 69 at 0
    // gives "CI to Network", the opposite direction to the generator's 1.
    info.At<BYTE>(69, 0).At<DWORD>(70, 42);
    Put(kPrmInfo, info);
    Put(kBomSent, Of<DS1_BIT_ORIENTED_MESSAGE>().At<BYTE>(4, 2));
    Put(kBomReceived, Of<DS1_BIT_ORIENTED_MESSAGE>().At<BYTE>(4, 0));
    {
        std::ofstream stream(path, std::ios::binary | std::ios::app);
        writer.WriteFdlSection(stream);
    }
    // The event table has a label column of 49 characters, not 26, because of its long labels; so
    // Count can't be used for it.
    const auto event = [](const std::string& label, int value) {
        return Padded("       " + label, 49) + Centred(std::to_string(value), 16);
    };
    // The value of the Circuit line starts five columns before those of the lines below it: 7 + 37
    // = 44 characters after the indent, against 13 + 36 = 49 for Automatic PRM. The difference is
    // part of the expected text.
    EXPECT_EQ(Lines(), (TextLines{"FDL Generator",
                                  "   PRM Setting:",
                                  "       Circuit" + Blanks(37) + "Network to CI",
                                  "       Automatic PRM" + Blanks(36) + "OFF",
                                  "       ANSI T1.403 Compliant" + Blanks(28) + "OFF",
                                  "       Continuous PRM" + Blanks(35) + "ON",
                                  "       Frequency" + Blanks(40) + "25 PRM/s",
                                  "   Bit-Oriented ESF Message:",
                                  "       " + Padded("Stratum 1 Traceable", 46),
                                  "FDL Analyzer",
                                  "   PRM Status",
                                  Padded("       Circuit", 49) + Centred("CI to Network", 16),
                                  Blanks(49) + Centred("Count", 16),
                                  event("Lost PRM", 42),
                                  event("G1: CRC Error Event = 1", 1),
                                  event("G2: 1 < CRC Error Event <= 5", 2),
                                  event("G3: 5 < CRC Error Event <= 10", 3),
                                  event("G4: 10 < CRC Error Event <= 100", 4),
                                  event("G5: 100 < CRC Error Event <= 319", 5),
                                  event("G6: CRC Error Event >= 320", 6),
                                  event("SE: Severely-Errored Framing Event >= 1", 7),
                                  event("FE: Frame Sync. Bit Error Event >= 1", 8),
                                  event("LV: Line Code Violation Event >= 1", 9),
                                  event("SL: Controlled Slip Event >= 1", 10),
                                  event("LB: Payload Loopback Activated", 11),
                                  "   Bit-Oriented ESF Message:",
                                  "       RAI" + Blanks(43),
                                  ""}));
}

// Goes through the four combinations of the two switches. The continuous line needs automatic PRM
// off; the frequency line needs compliance off as well.
TEST_F(PdhSectionsTest, FdlPrmLinesFollowAutomaticAndCompliance) {
    const struct Case {
        BYTE automatic;
        BYTE compliant;
        bool continuous;
        bool frequency;
    } cases[] = {
        {1, 0, false, false}, {1, 1, false, false}, {0, 1, true, false}, {0, 0, true, true}};
    for (const Case& c : cases) {
        Clear();
        Put(kPrmSetting, Of<DS1_PRM_CONFIG>().At<BYTE>(6, c.automatic).At<BYTE>(10, c.compliant));
        {
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            writer.WriteFdlSection(stream);
        }
        const TextLines lines = Lines();
        // These prefixes have no trailing blank, so HasPrefix takes them as they are. Filled up to
        // the 26-column label they would still match here, but the lines belong to the wider FDL
        // layout.
        EXPECT_EQ(HasPrefix(lines, "       Continuous PRM"), c.continuous) << int(c.automatic);
        EXPECT_EQ(HasPrefix(lines, "       Frequency"), c.frequency) << int(c.automatic);
    }
}

// --- DS0 and E0

TEST_F(PdhSectionsTest, Ds0TablesWithSfSignallingDisabledTimeslotsAndReceivedBytes) {
    // Framing 1 is SF, and it makes both signalling tables below print two digits per timeslot
    // instead of four.
    Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 1).At<BYTE>(6, 2));
    Bytes generator = Of<DS0_GENERATOR_CONFIG>();
    // Gives the timeslots the content codes 0 to 4 in turn. Slot 0 is Pattern, 1 Idle, 2 Tone; the
    // last row has slots 21, 22 and 23, whose codes 1, 2 and 3 print as Idle, Tone and Loop.
    for (BYTE slot = 0; slot < 24; ++slot) {
        generator.At<BYTE>(8 + slot, static_cast<BYTE>(slot % 5));
    }
    // The 24 content bytes fill 8 to 31, so the rate comes right after them at 32, where 1 means
    // 56K. Byte 58 is the tone's index.
    generator.At<BYTE>(32, 1).At<BYTE>(57, 0).At<BYTE>(58, 3);
    Put(kDs0Generator, generator);
    Bytes analyser = Of<DS0_ANALYSER_CONFIG>();
    // The on/off bytes start at 11, and slot 23 is printed as timeslot 24, the last one in the
    // table.
    analyser.At<BYTE>(11 + 23, 1);
    Put(kDs0Analyser, analyser);
    Bytes received = Of<DS0_RX_DATA>();
    received.At<BYTE>(4 + 21, 0x7F).At<BYTE>(4 + 23, 0xA5);
    Put(kDs0RxData, received);
    Bytes transmit = Of<DS0_TX_SIGNALING>();
    // The record holds 24 signalling values from offset 4 and then 24 enable bytes from 28. A
    // zero-filled record would print "Dis." throughout, so the slots are enabled first.
    for (BYTE slot = 0; slot < 24; ++slot) {
        transmit.At<BYTE>(28 + slot, 1);
    }
    // Slot 3 is disabled and prints "Dis." as timeslot 4. Slot 6 holds 0x0A, or 1010, of which SF
    // prints the low two bits, "10".
    transmit.At<BYTE>(28 + 3, 0).At<BYTE>(4 + 6, 0x0A);
    Put(kDs0TxSignaling, transmit);
    // The received values start at offset 4 as well. Their enable bytes stay 0 here and yet the
    // table prints digits, since it has no disabled state; 0xF5 ends in 01, which is what timeslot
    // 24 shows.
    Put(kDs0RxSignaling, Of<DS0_TX_SIGNALING>().At<BYTE>(4 + 23, 0xF5));
    {
        std::ofstream stream(path, std::ios::binary | std::ios::app);
        writer.WriteDS0Section(stream);
    }
    const TextLines lines = Lines();
    // The checks below use fixed line numbers up to 62, so the length is asserted first. A table
    // has three timeslots on a line and thus takes 8 lines: 7 to 14, 24 to 31, 34 to 41, 44 to 51
    // and 54 to 61.
    ASSERT_EQ(lines.size(), 63U);
    EXPECT_EQ(
        TextLines(lines.begin(), lines.begin() + 8),
        (TextLines{"DS0 Generator", "   Test Pattern               PRBS 2E15-1",
                   "   Invert TX                  Normal", "   Idle                       00",
                   "   Tone                       1013.8 Hz", "   DS0 Mode                   56K",
                   "   Payload Content:",
                   "      Timeslot #1  Pattern   Timeslot #2     Idle   Timeslot #3     Tone"}));
    EXPECT_EQ(lines[14],
              "      Timeslot #22    Idle   Timeslot #23    Tone   Timeslot #24    Loop");
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(
        TextLines(lines.begin() + 16, lines.begin() + 25),
        (TextLines{"DS0 Analyzer", "   Selected DS0", "       Invert RX                 Normal",
                   "       Receive Live              Disabled", Heading3(),
                   Error("BIT Errors", "0", "0", "0.0 E0"), Count("Pattern Loss", "0"),
                   "   Pattern Analyzer",
                   "      Timeslot #1  Off       Timeslot #2  Off       Timeslot #3  Off"}));
    EXPECT_EQ(lines[31], "      Timeslot #22 Off       Timeslot #23 Off       Timeslot #24  On");
    EXPECT_EQ(lines[33], "DS0 Receive Data");
    EXPECT_EQ(lines[34], "      Timeslot #1   00       Timeslot #2   00       Timeslot #3   00");
    EXPECT_EQ(lines[41], "      Timeslot #22  7F       Timeslot #23  00       Timeslot #24  A5");
    EXPECT_EQ(lines[43], "DS0 Transmit Signaling");
    EXPECT_EQ(lines[45], "      Timeslot #4   Dis.     Timeslot #5   00       Timeslot #6   00  ");
    // Timeslot 7 opens the third line of its table, which is 44 + 6 / 3 = 46.
    EXPECT_EQ(lines[46], "      Timeslot #7   10       Timeslot #8   00       Timeslot #9   00  ");
    EXPECT_EQ(lines[53], "DS0 Receive Signaling");
    EXPECT_EQ(lines[61], "      Timeslot #22  00       Timeslot #23  00       Timeslot #24  01  ");
    EXPECT_EQ(lines[62], "");
}

TEST_F(PdhSectionsTest, Ds0SignallingHasFourDigitsOutsideSf) {
    // Framings 0 and 2 stand on both sides of SF, so the test shows that two digits belong to the
    // value 1 and not to a range.
    for (const BYTE framing : {BYTE{0}, BYTE{2}}) {
        Clear();
        Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, framing));
        // Timeslot 1 is enabled and its 0x05 prints in full as 0101. The others keep an enable
        // byte of 0 and print "Dis.".
        Put(kDs0TxSignaling, Of<DS0_TX_SIGNALING>().At<BYTE>(4, 0x05).At<BYTE>(28, 1));
        {
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            writer.WriteDS0Section(stream);
        }
        const TextLines lines = Lines();
        ASSERT_EQ(lines.size(), 63U);
        EXPECT_EQ(lines[44],
                  "      Timeslot #1   0101     Timeslot #2   Dis.     Timeslot #3   Dis.")
            << int(framing);
    }
}

TEST_F(PdhSectionsTest, FormatSignalingBitsWritesOnlyItsDigits) {
    // Digits go in from the second character, highest bit first, and replace what is there. With
    // "ab" and four digits of 0001, only the first 0 has a place, giving "a0"; with zero digits
    // the text stays as it was.
    const struct Case {
        DWORD value;
        const char* start;
        int digits;
        const char* expected;
    } cases[] = {
        {0x0A, "     ", 4, " 1010"}, {0x02, "     ", 2, " 10  "}, {0x05, "xxxxx", 4, "x0101"},
        {0x01, "ab", 4, "a0"},       {0xFF, "     ", 0, "     "},
    };
    for (const Case& c : cases) {
        RkString text(c.start);
        // Called without an object, and it changes the text handed to it, so a fresh one is made
        // for each case.
        SaveReportToFile::FormatSignalingBits(c.value, text, c.digits);
        // A position at or past the end is not written (the text keeps its length).
        EXPECT_STREQ(text.c_str(), c.expected) << c.value;
    }
}

TEST_F(PdhSectionsTest, AnE1InPcm30WithE0ModeWritesTheE0TablesWithTimeslot16NotApplicable) {
    SetTestTypes(70, 0);
    OffsetOwner(1);
    // Byte 5 at 1 is PCM30, byte 7 switches on the E0 mode and byte 4 at 1 is HDB3. E0 mode also
    // takes the pattern, BIT Errors and Pattern Loss lines out of the E1 part, as the text below
    // shows.
    Put(kE1Generator, Of<E1_GENERATOR_CONFIG>().At<BYTE>(5, 1).At<BYTE>(7, 1).At<BYTE>(4, 1));
    Put(kE1Analyser, Of<E1_ANALYSER_CONFIG>().At<DWORD>(180, 2048000).At<DWORD>(68, 4));
    Bytes transmit = Of<E0_TX_SIGNALING>();
    // E0 slots are indexed by the timeslot's own number, so index 4 is timeslot 4; in the DS0
    // records index 3 is timeslot 4. Values start at 4 and the enable bytes 32 later, at 36.
    transmit.At<BYTE>(36 + 4, 1).At<BYTE>(4 + 4, 0x05);
    Put(kE0TxSignaling, transmit);
    // Timeslot 16 gets a value on purpose: its received byte is still printed as 3C, while the
    // content, analyzer and signalling tables show "N/A" for it in PCM30.
    Put(kE0RxData, Of<E0_RX_DATA>().At<BYTE>(4 + 16, 0x3C).At<BYTE>(4 + 31, 0x99));
    writer.WriteE1Section(1);
    const TextLines lines = Lines();
    EXPECT_EQ(Before(lines, "   Error Summary:"),
              (TextLines{"E1 Generator", "   Framing                    PCM30",
                         "   Line Coding                HDB3", "E1 Analyzer",
                         "   Receive Live               Disabled", "   Signal Rate:",
                         Padded("       Frequency", 30) + "2048000 bps (PASS)", ""}));
    EXPECT_EQ(Before(From(lines, "   Error Summary:"), "E1 Timing Slips"),
              (TextLines{"   Error Summary:", Heading3(), Error("CV", "0", "0", "0.0 E0"),
                         Error("FAS", "0", "0", "0.0 E0"), "   Alarm Summary:", AlarmHeading(),
                         Count("LOS", "0"), Count("LOS MFrame", "4"), Count("LOC", "0"),
                         Count("LOF", "0"), Count("AIS", "0"), Count("TS16 AIS", "0"),
                         Count("RAI", "0"), Count("RAI MFrame", "0"), ""}));
    const TextLines e0 = From(lines, "E0 Generator");
    // The E0 part has no blank lines between its tables. Each table lists timeslots 1 to 31 in 11
    // lines, ten of three and one of a single timeslot, as in 7 to 17, 26 to 36 and 38 to 48.
    ASSERT_EQ(e0.size(), 74U);
    EXPECT_EQ(e0[5], "   E0 Mode                    64K");
    EXPECT_EQ(e0[12], "      Timeslot #16     N/A   Timeslot #17 Pattern   Timeslot #18 Pattern");
    EXPECT_EQ(e0[17], "      Timeslot #31 Pattern");
    EXPECT_EQ(e0[18], "E0 Analyzer");
    EXPECT_EQ(e0[19], "   Selected E0");
    EXPECT_EQ(e0[31], "      Timeslot #16 N/A       Timeslot #17 Off       Timeslot #18 Off");
    EXPECT_EQ(e0[36], "      Timeslot #31 Off");
    EXPECT_EQ(e0[37], "E0 Receive Data");
    EXPECT_EQ(e0[43], "      Timeslot #16 3C       Timeslot #17 00       Timeslot #18 00");
    EXPECT_EQ(e0[48], "      Timeslot #31 99");
    EXPECT_EQ(e0[49], "E0 Transmit Signaling");
    EXPECT_EQ(e0[51], "      Timeslot #4     0101     Timeslot #5    Dis.     Timeslot #6    Dis.");
    EXPECT_EQ(e0[55], "      Timeslot #16    N/A     Timeslot #17   Dis.     Timeslot #18   Dis.");
    EXPECT_EQ(e0[61], "E0 Receive Signaling");
    // The receive table places its values one column further right than the transmit table above,
    // so the two can't share one expected line.
    EXPECT_EQ(e0[67],
              "      Timeslot #16     N/A     Timeslot #17    0000     Timeslot #18    0000");
    EXPECT_EQ(e0[72], "      Timeslot #31    0000");
    EXPECT_EQ(e0[73], "");
}

// Framing 0 has none of the frame lines; 2 adds FAS, LOF and RAI; 3 has both the multiframe and
// the CRC-4 lines; 4 has CRC-4 without TS16 AIS. Type 98 has no interface lines, unlike type 70.
TEST_F(PdhSectionsTest, E1FramingsChooseTheCasAndCrc4Lines) {
    const struct Case {
        DWORD type;
        BYTE framing;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {70,
         0,
         {"       BIT Errors ", "       CV ", "       LOS ", "       LOC ", "E1 Timing Slips"},
         {"       FAS ", "       LOF ", "       RAI ", "       CRC-4 ", "       E-bit ",
          "       LOS MFrame ", "       TS16 AIS ", "       RAI MFrame ",
          "       LOS CRC MFrame "}},
        {70,
         3,
         {"       CRC-4 ", "       E-bit ", "       LOS MFrame ", "       LOS CRC MFrame ",
          "       TS16 AIS ", "       RAI MFrame "},
         {}},
        {70,
         2,
         {"       FAS ", "       LOF ", "       RAI "},
         {"       CRC-4 ", "       LOS MFrame ", "       TS16 AIS ", "       RAI MFrame "}},
        {98,
         4,
         {"       CRC-4 ", "       LOS CRC MFrame "},
         {"       CV ", "       LOS ", "       LOC ", "   Line Coding",
          "   Signal Rate:", "E1 Timing Slips", "       TS16 AIS "}},
    };
    for (const Case& c : cases) {
        Clear();
        SetTestTypes(c.type, 0);
        Put(kE1Generator, Of<E1_GENERATOR_CONFIG>().At<BYTE>(5, c.framing));
        writer.WriteE1Section(1);
        const TextLines lines = Lines();
        for (const std::string& p : c.present) {
            EXPECT_TRUE(HasPrefix(lines, p)) << c.type << "/" << int(c.framing) << ": " << p;
        }
        for (const std::string& a : c.absent) {
            // This relies on HasPrefix comparing the full label column: in the type 98 case "LOS"
            // must be absent while "LOS CRC MFrame" is present, and a plain prefix would mix them
            // up.
            EXPECT_FALSE(HasPrefix(lines, a)) << c.type << "/" << int(c.framing) << ": " << a;
        }
    }
}

// --- Values outside their tables

TEST_F(PdhSectionsTest, ValuesOutsideTheirTablesPrintTheOutOfBoundText) {
    // Each case places its records and writes its section through lambdas that take the fixture as
    // an argument, so the table needs no captures and one loop can serve several kinds of section.
    const struct Case {
        const char* name;
        std::function<void(PdhSectionsTest&)> place;
        std::function<void(PdhSectionsTest&)> write;
        std::string expectedLine;
    } cases[] = {
        {"DS1 framing 3",
         [](PdhSectionsTest& t) {
             // The other tests use framings 0 to 2, so 3 is the first value past them.
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 3));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "   Framing                    " + kOut},
        {"DS1 pattern 20",
         [](PdhSectionsTest& t) {
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(6, 20));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "   Test Pattern               " + kOut},
        {"DS3 pattern 0xFFFFFFFF",
         [](PdhSectionsTest& t) {
             // Read as a signed number this would be -1 and pass a check against the upper limit
             // alone, so the case covers that end as well.
             t.Put(kDs3Generator, Of<DS3_GENERATOR_CONFIG>().At<DWORD>(8, 0xFFFFFFFF));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS3Section(1); },
         "   Test Pattern               " + kOut},
        {"M13 framing 2",
         [](PdhSectionsTest& t) {
             // The value 2 is valid for the DS3 generator's framing but not for this one, so the
             // two need separate tables.
             t.Put(kM13Generator, Of<DS3_M13_GENERATOR_CONFIG>().At<DWORD>(4, 2));
         },
         [](PdhSectionsTest& t) { t.writer.WriteM13Section(1); }, Setting("Framing", kOut)},
        {"BOM 63",
         [](PdhSectionsTest& t) {
             // Framing 2 is needed for the section to write its FDL part at all. Without it the
             // message would not be printed and the expected line could not appear.
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 2));
             t.Put(kBomSent, Of<DS1_BIT_ORIENTED_MESSAGE>().At<BYTE>(4, 63));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); }, "       " + kOut},
        {"circuit 2",
         [](PdhSectionsTest& t) {
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 2));
             t.Put(kPrmSetting, Of<DS1_PRM_CONFIG>().At<BYTE>(9, 2));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "       Circuit" + Blanks(37) + kOut},
        {"PRM frequency 8",
         [](PdhSectionsTest& t) {
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(5, 2));
             // The record's zero bytes leave automatic PRM and compliance off, which is what lets
             // the frequency line be written.
             t.Put(kPrmSetting, Of<DS1_PRM_CONFIG>().At<BYTE>(8, 8));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "       Frequency" + Blanks(40) + kOut},
        {"DS0 tone 6",
         [](PdhSectionsTest& t) {
             // The DS0 mode byte makes the DS1 section write its DS0 part, where the tone line is.
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(7, 1));
             t.Put(kDs0Generator, Of<DS0_GENERATOR_CONFIG>().At<BYTE>(58, 6));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "   Tone                       " + kOut},
        {"DS0 rate 2",
         [](PdhSectionsTest& t) {
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(7, 1));
             t.Put(kDs0Generator, Of<DS0_GENERATOR_CONFIG>().At<BYTE>(32, 2));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "   DS0 Mode                   " + kOut},
        {"DS0 content 5",
         [](PdhSectionsTest& t) {
             t.Put(kDs1Generator, Of<DS1_GENERATOR_CONFIG>().At<BYTE>(7, 1));
             // Only the first slot is bad. The long text is neither cut nor centred, so the other
             // two timeslots on the line move to the right but keep their own contents.
             t.Put(kDs0Generator, Of<DS0_GENERATOR_CONFIG>().At<BYTE>(8, 5));
         },
         [](PdhSectionsTest& t) { t.writer.WriteDS1Section(1); },
         "      Timeslot #1  " + kOut + "   Timeslot #2  Pattern   Timeslot #3  Pattern"},
        {"E0 state 2",
         [](PdhSectionsTest& t) {
             // The E0 mode byte is needed here for the same reason as the DS0 one above. Offset 11
             // + 31 is timeslot 31, which has the last table line to itself.
             t.Put(kE1Generator, Of<E1_GENERATOR_CONFIG>().At<BYTE>(7, 1));
             t.Put(kE0Analyser, Of<E0_ANALYSER_CONFIG>().At<BYTE>(11 + 31, 2));
         },
         [](PdhSectionsTest& t) { t.writer.WriteE1Section(1); }, "      Timeslot #31 " + kOut},
        {"FEAC channel 29 and burst 50",
         [](PdhSectionsTest& t) {
             // Replaces the type 1 set by the loop, as the M13 section writes the FEAC channel
             // line for type 3.
             t.SetTestTypes(3, 0);
             t.Put(kM13Generator, Of<DS3_M13_GENERATOR_CONFIG>().At<DWORD>(4, 1));
             // A stored 27 would be channel 28, the last one, so 29 is past the end. This case
             // checks the channel line; the burst line has a case of its own next.
             t.Put(kFeacConfig, Of<DS3_FEAC_CONFIG>().At<WORD>(7, 29).At<WORD>(13, 50));
         },
         [](PdhSectionsTest& t) { t.writer.WriteM13Section(1); },
         "      Channel           " + kOut},
        {"FEAC burst 50",
         [](PdhSectionsTest& t) {
             t.SetTestTypes(3, 0);
             t.Put(kM13Generator, Of<DS3_M13_GENERATOR_CONFIG>().At<DWORD>(4, 1));
             // The channel stays at 0 and is valid, so this shows that the burst text does not
             // depend on a bad channel.
             t.Put(kFeacConfig, Of<DS3_FEAC_CONFIG>().At<WORD>(13, 50));
         },
         [](PdhSectionsTest& t) { t.writer.WriteM13Section(1); },
         "      Mode              Burst        " + kOut},
    };
    for (const Case& c : cases) {
        Clear();
        // Puts the records back to their defaults, so that a bad value from one case does not
        // carry over into the next.
        data.InitRecordDefaults();
        // Set before the case places its records, so that a case which needs another type can
        // override it.
        SetTestTypes(1, 0);
        c.place(*this);
        c.write(*this);
        // Looks for one complete line and leaves the rest of the section unchecked; the name in
        // the message tells which case failed.
        EXPECT_TRUE(HasLine(Lines(), c.expectedLine)) << c.name;
    }
}

} // namespace pdh_sections_test
