// The frequency and count-only lines, the report's number forms, the TCM predicates and
// summaries, and the EPMS results block answered by a request fake.

#include "src/data/UdsRequests.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/reports/SettingReportFixture.h"

#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace setting_lines_test {

using setting_report_fixture::Answer;
using setting_report_fixture::PmAnswers;
using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// Expected texts give their padding as a number, so a column can be checked by arithmetic: the
// seven-space indent and "Frequency" make 16 characters, and Blanks(14) brings the value to column
// 30.
std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// Value columns in the count, TCM and error lines are fields of 16 characters with the text
// centred in them. The fixture's Centred does the padding, so all such expectations share one
// rounding of odd remainders.
std::string Centred16(const std::string& text) {
    return SettingReportTest::Centred(text, 16);
}

// --- Number forms

TEST(ReportNumberFormsTest, FormsOfTheRunTimeLibraryKeptOnThisHost) {
    using namespace report_sections;
    // Each printed member is computed while the array is initialised, so the loop below just
    // compares strings. Exponent2 must give three exponent digits (1500 becomes "1.50E+003"),
    // where common C++ libraries print two. Low32 drops the upper half and reads the rest as
    // signed: 2^32 + 5 gives 5 and 0xFFFFFFFF gives -1. Truncated cuts toward zero, so -2.7
    // arrives there as -2.
    const struct {
        std::string printed;
        std::string expected;
    } cases[] = {
        {Exponent2(1500), "1.50E+003"},
        {Exponent2(0.0), "0.00E+000"},
        {Exponent2(-2.5e-7), "-2.50E-007"},
        {Exponent2(1e120), "1.00E+120"},
        {Decimal64(1544000), "1544000"},
        {Decimal64(-4294967301LL), "-4294967301"},
        {Low32((std::int64_t{1} << 32) + 5), "5"},
        {Low32(-2), "-2"},
        {Low32(0xFFFFFFFFLL), "-1"},
        {Low32(Truncated(-2.7)), "-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.printed, c.expected);
    }
}

// In C++ a cast from a double that is NaN or out of the integer's range is undefined, so the
// report relies on helpers with fixed results: NaN becomes 0, and a value too large or too small
// becomes the nearest limit of the target type.
TEST(ReportNumberFormsTest, DoubleToIntegerConversionsSaturate) {
    using namespace report_sections;
    EXPECT_EQ(SaturatingInt64(std::nan("")), 0);
    EXPECT_EQ(SaturatingInt64(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatingInt64(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SaturatingInt32(1e12), std::numeric_limits<std::int32_t>::max());
    // A value within range is cut toward zero, not rounded: -2.9 gives -2, where rounding would
    // give -3.
    EXPECT_EQ(SaturatingInt32(-2.9), -2);
    // Nearest takes the half away from the lower integer: 2.5 gives 3, where rounding to even
    // would give 2. It keeps the same NaN and infinity rules as the saturating conversions.
    EXPECT_EQ(Nearest(2.5), 3);
    EXPECT_EQ(Nearest(672000.672), 672001);
    EXPECT_EQ(Nearest(std::nan("")), 0);
    EXPECT_EQ(Nearest(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int64_t>::max());
}

TEST(ReportNumberFormsTest, ANegativeErrorCountPrintsOverflow) {
    std::ostringstream stream;
    // The count 0xFFFFFFFF is -1 when read as signed 32 bits and prints as the word "Overflow";
    // the 3 beside it still prints normally. The negative last argument, -3.0, adds no column: the
    // expected line ends after the "3". "CV" with its indent is 9 characters, and 17 blanks bring
    // the first value to column 26.
    SaveReportToFile::WriteErrorCountLine(stream, "CV", 0xFFFFFFFF, 3, -3.0);
    EXPECT_EQ(stream.str(),
              "       CV" + Blanks(17) + Centred16("Overflow") + Centred16("3") + "\r\n");
}

// --- Frequency and count-only lines

std::string RateLines(std::int64_t rate, BYTE fail, BYTE offsets, std::int64_t txPpm, BYTE power,
                      double dbm) {
    std::ostringstream stream;
    // The arguments that do not vary between cases are fixed here. The transmit offset is 2^32 + 5
    // on purpose: the cases expect "5 bps", which shows that the low 32 bits alone are printed.
    // The pairs after txPpm are the current (-10, 3), minimum (-20, -4) and maximum (30, 5)
    // receive offsets, each as bps then ppm.
    SaveReportToFile::WriteRateLine(stream, rate, fail, offsets, (std::int64_t{1} << 32) + 5, txPpm,
                                    -10, 3, -20, -4, 30, 5, power, dbm);
    return stream.str();
}

std::string Frequency(const std::string& value) {
    return "       Frequency" + Blanks(14) + value + "\r\n";
}

// Pads label and indent to column 30, the column where Frequency puts its value, so the two kinds
// of line stay aligned. The label may have at most 23 characters: beyond that, 30 - line.size()
// wraps round as an unsigned number and append throws.
std::string Offset(const std::string& label, const std::string& value) {
    std::string line = "       " + label;
    line.append(30 - line.size(), ' ');
    return line + value + "\r\n";
}

TEST(ReportRateLineTest, FrequencyLinesByRateVerdictPowerAndOffsets) {
    // The power flag outranks the fail flag: the 44736000 row has both set and shows dBm with no
    // verdict. Its -3.25 is exact in binary, so "-3.2" comes from rounding a tie to the even
    // digit. The offsets flag decides whether the four offset lines appear at all, and a rate of
    // -1 turns each of them into "n/a" although real offsets are passed. An empty line closes the
    // block in every row.
    const struct {
        const char* name;
        std::string printed;
        std::string expected;
    } cases[] = {
        {"a DS1 that passes, offsets of another test", RateLines(1544000, 0, 0, 0, 0, 0.0),
         Frequency("1544000 bps (PASS)") + "\r\n"},
        {"failed", RateLines(1544000, 1, 0, 0, 0, 0.0), Frequency("1544000 bps (FAIL)") + "\r\n"},
        {"power in place of the verdict", RateLines(44736000, 1, 0, 0, 1, -3.25),
         Frequency("44736000 bps (-3.2 dBm)") + "\r\n"},
        {"offsets shown", RateLines(2048000, 0, 1, -2, 0, 0.0),
         Frequency("2048000 bps (PASS)") + Offset("TX Offset", "5 bps, -2 ppm") +
             Offset("RX Offset Cur.", "-10 bps, 3 ppm") +
             Offset("RX Offset Min.", "-20 bps, -4 ppm") +
             Offset("RX Offset Max.", "30 bps, 5 ppm") + "\r\n"},
        {"no rate", RateLines(-1, 0, 1, 7, 0, 0.0),
         Frequency("n/a") + Offset("TX Offset", "n/a") + Offset("RX Offset Cur.", "n/a") +
             Offset("RX Offset Min.", "n/a") + Offset("RX Offset Max.", "n/a") + "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.printed, c.expected) << c.name;
    }
}

// A zero rate prints as the unit gives it, with the verdict of its fail flag (a FAIL is never
// hidden); with a power value the power stands in place of the verdict.
TEST(ReportRateLineTest, AZeroRatePrintsAsTheUnitGivesIt) {
    // Zero must not be treated like -1. The first row passes the same offsets as the rows above
    // and expects them as numbers, while the other two rows check that the fail flag and the power
    // flag work as they do for a non-zero rate.
    const struct {
        const char* name;
        std::string printed;
        std::string expected;
    } cases[] = {
        {"not failed, offsets shown", RateLines(0, 0, 1, 7, 0, 0.0),
         Frequency("0 bps (PASS)") + Offset("TX Offset", "5 bps, 7 ppm") +
             Offset("RX Offset Cur.", "-10 bps, 3 ppm") +
             Offset("RX Offset Min.", "-20 bps, -4 ppm") +
             Offset("RX Offset Max.", "30 bps, 5 ppm") + "\r\n"},
        {"failed", RateLines(0, 1, 0, 0, 0, 0.0), Frequency("0 bps (FAIL)") + "\r\n"},
        {"with power", RateLines(0, 0, 0, 0, 1, -3.0), Frequency("0 bps (-3.0 dBm)") + "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.printed, c.expected) << c.name;
    }
}

// The offsets are measured apart from the received rate (the transmitter's offset, the extremes
// the analyser kept while it had a signal): beside a zero rate they print as measured, an offset
// of 0 too; only a rate that is not available (-1) makes them "n/a".
TEST(ReportRateLineTest, AZeroRateKeepsTheMeasuredOffsets) {
    std::ostringstream stream;
    SaveReportToFile::WriteRateLine(stream, 0, 0, 1, 0, 0, 0, 0, -12, -2, 0, 0, 0, 0.0);
    EXPECT_EQ(stream.str(), Frequency("0 bps (PASS)") + Offset("TX Offset", "0 bps, 0 ppm") +
                                Offset("RX Offset Cur.", "0 bps, 0 ppm") +
                                Offset("RX Offset Min.", "-12 bps, -2 ppm") +
                                Offset("RX Offset Max.", "0 bps, 0 ppm") + "\r\n");
}

TEST(ReportRateLineTest, FrenchLabelsFollowTheLanguage) {
    // The language is a global read while the line is being written. The text is therefore
    // captured first and the global put back to 0 before the check, since a 1 left behind would
    // turn the labels of later tests French.
    g_nLanguage = 1;
    const std::string printed = RateLines(1544000, 0, 0, 0, 0, 0.0);
    g_nLanguage = 0;
    EXPECT_EQ(printed, "       Frequence" + Blanks(14) + "1544000 bps (PASS)\r\n\r\n");
}

TEST(ReportCountOnlyLineTest, TheValueColumnByNotApplicableColumnsAndWidth) {
    // In each row the value's field starts at column width. Width 49 is the label padded to 49.
    // Width 42 is the label padded to 26 plus one "n/a" field of 16, and width 16 is the label
    // padded to 16 with no field before the value. With columns set to 1, an "n/a" field also
    // follows the value; with 0, none does. Negative counts print with their sign.
    const struct {
        const char* label;
        std::int32_t value;
        BYTE columns;
        BYTE width;
        std::string expected;
    } cases[] = {
        {"Lost PRM", 5, 0, 49, "       Lost PRM" + Blanks(34) + Centred16("5")},
        {"Clock Slip", -3, 1, 42,
         "       Clock Slip" + Blanks(9) + Centred16("n/a") + Centred16("-3") + Centred16("n/a")},
        {"Slip", 7, 1, 16, "       Slip" + Blanks(5) + Centred16("7") + Centred16("n/a")},
    };
    for (const auto& c : cases) {
        std::ostringstream stream;
        SaveReportToFile::WriteCountOnlyLine(stream, c.label, c.value, c.columns, c.width);
        EXPECT_EQ(stream.str(), c.expected + "\r\n") << c.label;
    }
}

// --- TCM

class TcmTest : public SettingReportTest {
public:
    // Builds the injection record by byte offset and places it as structure 214. The rate is one
    // packed DWORD at 49 + 4 * 2 = 57: the top byte 1 and the next byte 5 are the digits of 1.5,
    // and the low 16 bits hold the exponent 6. It is written in every case, so a summary that
    // shows another rate does so because of the error type or the on flag, not because the record
    // lacks it.
    void Inject(BYTE alarm, BYTE alarmOn, BYTE errorType, BYTE errorOn) {
        auto r = Blank<SONET_SDH_TCM_INJECT>();
        Put<SONET_SDH_TCM_INJECT, BYTE>(r, 12, alarm);
        Put<SONET_SDH_TCM_INJECT, BYTE>(r, 13, alarmOn);
        Put<SONET_SDH_TCM_INJECT, BYTE>(r, 47, errorType);
        Put<SONET_SDH_TCM_INJECT, BYTE>(r, 48, errorOn);
        // TC-BIP at 1.5 x 10E-6.
        Put<SONET_SDH_TCM_INJECT, DWORD>(r, 49 + 4 * 2, (1u << 24) | (5u << 16) | 6u);
        Place(214, r);
    }
    // Overwrites raw bytes inside an otherwise blank overhead record and places it under the given
    // number; the generator test uses 5 and the received-APId tests use 6. There is no bounds
    // check, so offset plus the length of bytes must stay within the struct.
    void Overhead(DWORD structId, std::size_t offset, const std::vector<BYTE>& bytes) {
        auto r = Blank<SONET_OVERHEAD_STRUCT>();
        std::memcpy(reinterpret_cast<BYTE*>(&r) + offset, bytes.data(), bytes.size());
        Place(structId, r);
    }
};

// Both placed records have their switch byte set, at offset 18 in record 33 and at 166 in record
// 119. The types expected to give 0 thus prove that they are not tied to either record, rather
// than that a switch is off. The low-order predicate gives 0 for the whole list, even where the
// high-order one gives 1.
TEST_F(TcmTest, TheHighOrderPredicateReadsTheSwitchOfTheTypesMultiplexRecord) {
    auto oc12 = Blank<OC12_MUX_CONFIG>();
    Put<OC12_MUX_CONFIG, BYTE>(oc12, 18, 1);
    Place(33, oc12);
    auto stm64 = Blank<STM_MUX_CONFIG>();
    Put<STM_MUX_CONFIG, BYTE>(stm64, 166, 1);
    Place(119, stm64);
    const struct {
        DWORD type;
        BYTE expected;
    } cases[] = {{13, 1}, {206, 1}, {7, 0}, {201, 1}, {146, 1}, {137, 0}, {4, 0}, {1, 0}, {226, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(writer.IsHopTcmEnabled(c.type), c.expected) << c.type;
        EXPECT_EQ(SaveReportToFile::IsLopTcmEnabled(c.type), 0) << c.type;
    }
}

TEST_F(TcmTest, GeneratorSummaries) {
    const std::string errorNone = "     Error Type: None                       Error Rate: None";
    // The alarm number counts from 1 along the printed row, so 1 turns TC-RDI on and 3 turns
    // TC-IAIS on. With alarmOn at 0 the stored number 3 is ignored and all four read OFF; with
    // errorOn at 0 both type and rate read None. Error type 6 lies outside the name table and must
    // give the error text and a zero rate instead of reading past the table. An empty apId removes
    // the APId line.
    const struct {
        const char* name;
        BYTE alarm;
        BYTE alarmOn;
        BYTE errorType;
        BYTE errorOn;
        const char* apId;
        TextLines expected;
    } cases[] = {
        {"alarm 3 injected, TC-BIP errors, an APId",
         3,
         1,
         2,
         1,
         "TX-TRACE",
         {"TCM HOP Generator", "   Alarm Injection",
          "     TC-RDI:    OFF      ODI:    OFF  TC-IAIS:     ON   TC-LTC:    OFF", "",
          "   Error Injection", "     Error Type: TC-BIP                     Error Rate: 1.5x10E-6",
          "", "   APId:   TX-TRACE", ""}},
        {"alarm injection off; no APId",
         3,
         0,
         0,
         0,
         "",
         {"TCM HOP Generator", "   Alarm Injection",
          "     TC-RDI:    OFF      ODI:    OFF  TC-IAIS:    OFF   TC-LTC:    OFF", "",
          "   Error Injection", errorNone, "", ""}},
        {"an error type beyond its table",
         1,
         1,
         6,
         1,
         "",
         {"TCM HOP Generator", "   Alarm Injection",
          "     TC-RDI:     ON      ODI:    OFF  TC-IAIS:    OFF   TC-LTC:    OFF", "",
          "   Error Injection",
          "     Error Type: Error: Out of bound value                     Error Rate: 0.0x10E-0",
          "", ""}},
    };
    for (const auto& c : cases) {
        Clear();
        Inject(c.alarm, c.alarmOn, c.errorType, c.errorOn);
        // The terminating zero is added by hand because the range stops at strlen. It also keeps
        // the vector non-empty for the empty apId, so the copy in Overhead has a real source
        // address.
        std::vector<BYTE> text(c.apId, c.apId + std::strlen(c.apId));
        text.push_back(0);
        Overhead(5, 310, text);
        writer.WriteTcmGeneratorSummary(0);
        EXPECT_EQ(Lines(), c.expected) << c.name;
    }
    Clear();
    // Path index 2 has no generator summary: nothing is written, not even a heading, although the
    // records of the last case are still in place.
    writer.WriteTcmGeneratorSummary(2);
    EXPECT_EQ(Text(), "");
}

TEST_F(TcmTest, TheReceivedApIdShowsControlCharactersAndFullStops) {
    // The identifier is 16 bytes. The first prints as "<crc7>" whatever it holds (0x55 here, 'Z'
    // in the analyzer test), 13 and 10 print as "<cr>" and "<lf>", and zero bytes print as full
    // stops. That gives 1 + 3 + 2 + 10 = 16 positions. Index 1 reads bytes this test did not fill,
    // and index 2 gives "n/a".
    std::vector<BYTE> bytes = {0x55, 'A', 'B', 'C', 13, 10};
    bytes.resize(16, 0);
    Overhead(6, 310, bytes);
    EXPECT_EQ(std::string(writer.FormatTcmApId(0).c_str()), "<crc7>ABC<cr><lf>..........");
    EXPECT_EQ(std::string(writer.FormatTcmApId(1).c_str()), "<crc7>...............");
    EXPECT_EQ(std::string(writer.FormatTcmApId(2).c_str()), "n/a");
}

// The error entries written here fit a step of 20 bytes: TC-IEC has its seconds at 77, count at 81
// and rate at 85, TC-BIP begins at 97, and 161 = 81 + 4 * 20 is the count of the fifth entry,
// TC-VIOL. The 99 seconds stored for TC-BIP must therefore not show up in any line, and the
// all-ones count must read "Overflow" while its seconds stay 0.
TEST_F(TcmTest, TheAnalyzerSummaryOfTheHighOrderPath) {
    auto stats = Blank<SONET_SDH_TCM_STATS>();
    Put<SONET_SDH_TCM_STATS, DWORD>(stats, 17, 4);
    Put<SONET_SDH_TCM_STATS, DWORD>(stats, 41, 9);
    Put<SONET_SDH_TCM_STATS, DWORD>(stats, 77, 2);
    Put<SONET_SDH_TCM_STATS, DWORD>(stats, 81, 15);
    Put<SONET_SDH_TCM_STATS, double>(stats, 85, 2.5e-9);
    Put<SONET_SDH_TCM_STATS, DWORD>(stats, 97, 99); // TC-BIP, not in the HOP table
    Put<SONET_SDH_TCM_STATS, DWORD>(stats, 161, 0xFFFFFFFF);
    Place(213, stats);
    Overhead(6, 310, std::vector<BYTE>(16, 'Z'));
    writer.WriteTcmAnalyzerSummary(0);
    // Pads the indented label to column 26 and adds one 16-character field. Alarm lines end there
    // with their seconds; error lines append two more fields for count and rate.
    const auto count = [](const char* label, const std::string& value) {
        std::string line = "       " + std::string(label);
        line.append(26 - line.size(), ' ');
        return line + Centred16(value);
    };
    EXPECT_EQ(Lines(),
              (TextLines{"TCM HOP Analyzer", "   Error Summary",
                         Blanks(26) + Centred16("Seconds") + Centred16("Count") + Centred16("Rate"),
                         count("TC-IEC", "2") + Centred16("15") + Centred16("2.5 E-9"),
                         count("TC-REI", "0") + Centred16("0") + Centred16("0.0 E0"),
                         count("OEI", "0") + Centred16("0") + Centred16("0.0 E0"),
                         count("TC-VIOL", "0") + Centred16("Overflow") + Centred16("0.0 E0"), "",
                         "   Alarm Summary", Blanks(31) + "Seconds", count("TC-RDI", "4"),
                         count("ODI", "0"), count("TC-IAIS", "0"), count("TC-LTC", "9"), "",
                         "   APId:   <crc7>ZZZZZZZZZZZZZZZ", ""}));
    Clear();
    writer.WriteTcmAnalyzerSummary(1);
    EXPECT_EQ(Text(), "");
}

// --- EPMS

class EpmsTest : public SettingReportTest {
public:
    // The base class prepares the data first; then its request table is replaced, so that PM reads
    // made by the writer are answered from this fixture's answers instead of a unit.
    void SetUp() override {
        SettingReportTest::SetUp();
        data.SetRequestTable(answers.Table());
    }
    // The default table goes back before the base class tears down, so neither that teardown nor
    // later work on data reaches the answers of a test that is ending.
    void TearDown() override {
        data.SetRequestTable(&uds::DefaultRequests());
        SettingReportTest::TearDown();
    }
    // The signal type goes into the entry twice, as its own field and as the first 8 bytes of the
    // description, so the two agree whichever one is read. The standards value is a bit mask with
    // one bit per standard.
    static PmSignalEntry Entry(ULONGLONG type, DWORD standards) {
        PmSignalEntry entry;
        entry.signalType = type;
        std::memcpy(entry.description.data(), &type, sizeof type);
        entry.standards = standards;
        return entry;
    }
    // The kind sits at byte 16 and the five WORDs follow at 17, 19, 21, 23 and 25. Those offsets
    // are odd, which is why memcpy is used: storing through a WORD pointer would be misaligned. A
    // number of 0xFFFF marks a level that is left out of the printed channel.
    static void Channel(PmSignalEntry& entry, BYTE kind, std::array<WORD, 5> numbers) {
        entry.description[16] = kind;
        for (std::size_t i = 0; i < 5; ++i) {
            std::memcpy(entry.description.data() + 17 + 2 * i, &numbers[i], 2);
        }
    }
    // Holds the replies by standard bit and records in asked the order in which standards were
    // requested. GoogleTest builds a new fixture for each test, so the record does not carry over
    // between tests.
    PmAnswers answers;
};

const std::string kRule =
    "-==================================================================================-";

TEST_F(EpmsTest, AnEntryWithoutStandardsIsTheSeparatorAlone) {
    // With no standard bit set there is nothing to title or read, yet the separator that ends an
    // entry is still written. A null entry pointer writes nothing, even when the count claims one
    // entry.
    const PmSignalEntry entry = Entry(1, 0);
    writer.WriteEpmsResults(&entry, 1);
    EXPECT_EQ(Lines(), (TextLines{kRule, ""}));
    Clear();
    writer.WriteEpmsResults(nullptr, 1);
    EXPECT_EQ(Text(), "");
}

TEST_F(EpmsTest, OneStandardWithEveryKindOfCell) {
    data.UpdateResourceOwnership(1, 0, 0);
    // A cell prints its number when its bit is in both masks. EFS (0x8) is in both and shows 12.
    // Deg. Min. (0x2000) is in the first mask alone and shows "N/A" despite the stored 3; FE_EFS
    // (0x80) is in the second alone and shows "N/Support" despite the 5. A cell in neither mask
    // stays blank but keeps its width, so the cells after it do not shift.
    answers.Set(
        2, Answer()
               .At(16, std::int32_t{12}) // EFS: both masks
               .At(116, std::int32_t{3}) // Deg. Min.: first only
               .At(32, std::int32_t{5})  // FE_EFS: second only
               .At(0, 1500.0)            // EB: both
               .At(40, 0.25)             // ESR: both
               .At(88, std::int32_t{-7}) // SEP: both
               .Masks(0x8 | 0x2000 | 0x1 | 0x200 | 0x40000, 0x8 | 0x80 | 0x1 | 0x200 | 0x40000));
    const PmSignalEntry entry = Entry(1, 2);
    writer.WriteEpmsResults(&entry, 1);
    // A cell is a 10-character label and a 9-character value, followed by one space: 20 in all.
    // This is why the ESR line below begins with Blanks(20), the width of one empty cell.
    const std::string efs = "EFS       " + std::string("       12");
    EXPECT_EQ(
        Lines(),
        (TextLines{
            "", SettingReportTest::Centred("EPMS Results", 84),
            "From Interface: DS1" + Blanks(42 - 19) + "Analyzed Signal: DS1", "",
            SettingReportTest::Centred("G.826 ISM", 84),
            SettingReportTest::Centred("Near-End", 42) + SettingReportTest::Centred("Far-End", 42),
            efs + " " + "Deg. Min.       N/A" + Blanks(3) + "FE_EFS    N/Support",
            "EB        1.50E+003" + Blanks(23), Blanks(20) + "ESR       2.50E-001" + Blanks(23),
            Blanks(62), Blanks(62), "SEP              -7 ", "", kRule, ""}));
    EXPECT_EQ(answers.asked, (std::vector<DWORD>{2}));
}

TEST_F(EpmsTest, StandardsComeLowestBitFirst) {
    data.UpdateResourceOwnership(1, 0, 0);
    // Bit 0x4000 has no entry among the titles. Its block is still requested and written, under
    // the text "Error: Title out of bound", rather than being dropped.
    for (const DWORD standard : {DWORD{1}, DWORD{2}, DWORD{4}, DWORD{0x4000}}) {
        answers.Set(standard, Answer().At(0, 2.0).Masks(1, 1));
    }
    const PmSignalEntry entry = Entry(1, 0x6 | 0x1 | 0x4000);
    writer.WriteEpmsResults(&entry, 1);
    const TextLines lines = Lines();
    std::vector<std::string> titles;
    // Titles are gathered in the order of the output lines, so the comparison below checks the
    // sequence of the blocks as well as their presence. Reads go the other way, from the highest
    // bit to the lowest.
    for (const std::string& line : lines) {
        for (const char* title :
             {"G.821 OOSM", "G.826 ISM", "G.826 OOSM", "Error: Title out of bound"}) {
            if (line == SettingReportTest::Centred(title, 84)) {
                titles.push_back(title);
            }
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"G.821 OOSM", "G.826 ISM", "G.826 OOSM",
                                                "Error: Title out of bound"}));
    // Under G.821 the errored blocks read as errored counts.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "EC        2.00E+000" + Blanks(23)),
              lines.end());
    EXPECT_EQ(answers.asked, (std::vector<DWORD>{0x4000, 4, 2, 1}));
}

// A standard the unit does not answer would print as blank cells, as if it had counted nothing:
// the section is not written and the writer gives the unanswered read as the reason (a report
// request with it fails; SettingSequenceTest).
TEST_F(EpmsTest, AnUnansweredStandardWritesNoSectionAndNamesTheRead) {
    data.UpdateResourceOwnership(1, 0, 0);
    // Standards 0x4000, 4 and 1 get answers and 2 does not. Since reads run from the highest bit
    // down, two succeed before the gap, and 1 must not be requested even though its answer is
    // ready.
    answers.Set(0x4000, Answer().At(0, 2.0).Masks(1, 1));
    answers.Set(4, Answer().At(0, 2.0).Masks(1, 1));
    answers.Set(1, Answer().At(0, 2.0).Masks(1, 1));
    const PmSignalEntry entry = Entry(1, 0x6 | 0x1 | 0x4000);
    // A report begun with the unit connected (a refused request begins one and ends at once):
    // only then does an unanswered read mean a read lost.
    uds_test::FakeLink link;
    data.SetLink(&link);
    ReportRequest begun;
    begun.kind = ReportKind::Setting;
    begun.test = 3;
    begun.path = path;
    writer.SaveReport(begun);
    writer.WriteEpmsResults(&entry, 1);
    // The link is a local object, so data must let go of its address before the test returns.
    data.SetLink(nullptr);
    // Two standards had been read by then, yet no text appears: the writer must have every answer
    // in hand before it writes the first line of a section.
    EXPECT_EQ(Text(), "");
    EXPECT_NE(writer.FailureReason().find("did not answer the PM data read"), std::string::npos)
        << writer.FailureReason();
    // The reads stop at the unanswered one.
    EXPECT_EQ(answers.asked, (std::vector<DWORD>{0x4000, 4, 2}));
}

TEST_F(EpmsTest, TheTargetIsAskedHighestStandardFirstAndTheBlocksComeLowestFirst) {
    data.UpdateResourceOwnership(1, 0, 0);
    // The answers are empty, with no mask bits set. An answered standard still gets its titled
    // block, unlike one that is not answered at all.
    for (const DWORD standard : {DWORD{0x400}, DWORD{0x8}, DWORD{0x2}}) {
        answers.Set(standard, Answer());
    }
    const PmSignalEntry entry = Entry(1, 0x400 | 0x8 | 0x2);
    writer.WriteEpmsResults(&entry, 1);
    EXPECT_EQ(answers.asked, (std::vector<DWORD>{0x400, 0x8, 0x2}));
    std::vector<std::string> titles;
    for (const std::string& line : Lines()) {
        for (const char* title : {"G.826 ISM", "G.828 ISM", "M.2101 OOSM"}) {
            if (line == SettingReportTest::Centred(title, 84)) {
                titles.push_back(title);
            }
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"G.826 ISM", "G.828 ISM", "M.2101 OOSM"}));
}

TEST_F(EpmsTest, ChannelLinesAndNames) {
    answers.Set(1, Answer());
    // type and naming set up the test and its names, signal is the bit of the analysed signal, and
    // kind and numbers go through Channel. An empty channelLine means that a blank line is
    // expected in its place.
    struct Case {
        const char* name;
        DWORD type;
        int naming;
        ULONGLONG signal;
        BYTE kind;
        std::array<WORD, 5> numbers;
        std::string interfaceLine;
        std::string channelLine;
    };
    // The order of the rows matters, because each one starts from the state the row before it
    // left. In the 193 row, the numbers (2, 1, 1, 1, 1) fold into one running number in which a
    // step of the first level is worth 192: (2 - 1) * 192 + 1 = 193. The low-order row skips its
    // 0xFFFF and prints (1, 3). The last two rows give signals with no name, two bits at once and
    // bit 60, and expect the error text.
    const Case cases[] = {
        {"a high-order path with one number",
         13,
         0,
         ULONGLONG{1} << 20,
         2,
         {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 3},
         "From Interface: OC-12" + Blanks(21) + "Analyzed Signal: STS-1 Path",
         "STS-n Number: 3 or (3)"},
        {"the running number 193",
         13,
         0,
         ULONGLONG{1} << 20,
         2,
         {2, 1, 1, 1, 1},
         "From Interface: OC-12" + Blanks(21) + "Analyzed Signal: STS-1 Path",
         "STS-n Number: 193 or (2, 1, 1, 1, 1)"},
        {"a packet test, no channel",
         61,
         0,
         ULONGLONG{1} << 4,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: Packet" + Blanks(20) + "Analyzed Signal: E4",
         ""},
        {"SDH naming names the DS1 interface 1.5M",
         1,
         1,
         1,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: 1.5M" + Blanks(22) + "Analyzed Signal: DS1",
         ""},
        {"a low-order path on SDH",
         97,
         0,
         ULONGLONG{1} << 57,
         1,
         {1, 0xFFFF, 3, 0, 0},
         "From Interface: STM-1" + Blanks(21) + "Analyzed Signal: TU12 Path",
         "Low Order Number: (1, 3)"},
        {"PDH names of the SDH hierarchy",
         94,
         0,
         1,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: STM-1" + Blanks(21) + "Analyzed Signal: 1.5M",
         ""},
        // An M13 test after the SDH one: it sets no line standard, and a SONET unit names its
        // signals DS3 and DS1 (the SDH test's standard stays in the table).
        {"an M13 test's DS3 after an SDH test",
         3,
         0,
         4,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: DS3" + Blanks(23) + "Analyzed Signal: DS3",
         ""},
        {"an M13 test's DS1 after an SDH test",
         3,
         0,
         1,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: DS3" + Blanks(23) + "Analyzed Signal: DS1",
         ""},
        {"an E4 test takes the SDH hierarchy's names",
         191,
         0,
         16,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: E4" + Blanks(24) + "Analyzed Signal: 140M",
         ""},
        {"a signal type of two bits",
         1,
         0,
         3,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: DS1" + Blanks(23) + "Analyzed Signal: Error: Out of bound value",
         ""},
        {"a signal type above bit 59",
         1,
         0,
         ULONGLONG{1} << 60,
         0,
         {0, 0, 0, 0, 0},
         "From Interface: DS1" + Blanks(23) + "Analyzed Signal: Error: Out of bound value",
         ""},
    };
    // The previous row's type is handed to UpdateResourceOwnership with the new one, so the rows
    // run as a sequence of tests on one unit; 0 stands for no earlier test.
    DWORD previous = 0;
    for (const Case& c : cases) {
        Clear();
        data.SetNamingMode(c.naming);
        data.UpdateResourceOwnership(c.type, 0, previous);
        previous = c.type;
        // Standard 1 is the one answered at the top of this test, so each row gets a complete
        // section.
        PmSignalEntry entry = Entry(c.signal, 1);
        Channel(entry, c.kind, c.numbers);
        writer.WriteEpmsResults(&entry, 1);
        const TextLines lines = Lines();
        ASSERT_GE(lines.size(), 5u) << c.name;
        EXPECT_EQ(lines[2], c.interfaceLine) << c.name;
        if (c.channelLine.empty()) {
            EXPECT_EQ(lines[3], "") << c.name;
        } else {
            EXPECT_EQ(lines[3], c.channelLine) << c.name;
        }
    }
}

} // namespace setting_lines_test
