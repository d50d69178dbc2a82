// The SONET/SDH overhead byte tables of the analyzer summaries, the overhead layout by test type,
// the hex-bytes form and the signal label texts, from fixture records placed in the offline data
// layer through the update callback.

#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "tests/reports/SettingReportFixture.h"

#include <fstream>

namespace overhead_tables_test {

using setting_report_fixture::SettingReportTest;
using TextLines = std::vector<std::string>;

// Record ids: they tell the update callback which record of the data layer the placed bytes belong
// to.
enum : DWORD { kTxOverhead = 5, kRxOverhead = 6, kStm1Au4 = 94 };

// One cell as the tables print it: the label right-aligned in 3, a blank, the value in 2.
std::string Cell(const std::string& label, const std::string& value) {
    // The sizes are unsigned, so they are compared before subtracting; a longer text is not cut.
    // Cell("J0", "12") gives " J0 12", and a value such as "n/a" makes the cell one character
    // wider.
    std::string cell = std::string(label.size() < 3 ? 3 - label.size() : 0, ' ') + label + " ";
    return cell + std::string(value.size() < 2 ? 2 - value.size() : 0, ' ') + value;
}
// Four blanks lead the row and seven stand between cells. Nothing is realigned after a wide value:
// an "n/a" moves the cells to its right by one column.
std::string Row(const std::string& a, const std::string& av, const std::string& b,
                const std::string& bv, const std::string& c, const std::string& cv) {
    return "    " + Cell(a, av) + "       " + Cell(b, bv) + "       " + Cell(c, cv);
}
// The fourth cell follows after four blanks, not the seven used between the first three.
std::string Row4(const std::string& a, const std::string& av, const std::string& b,
                 const std::string& bv, const std::string& c, const std::string& cv,
                 const std::string& d, const std::string& dv) {
    return Row(a, av, b, bv, c, cv) + "    " + Cell(d, dv);
}

// The tables are written by calling the writer directly, without a whole report around them. A
// test sets the types, places a record with Put or Au4 and reads the lines back through Tx or Rx,
// whose argument is the index of the test.
class OverheadTablesTest : public SettingReportTest {
public:
    struct Overhead {
        Overhead() {
            // The record starts with its own size in the first four bytes; the rest is zero until
            // a test places a value.
            const DWORD size = sizeof(SONET_OVERHEAD_STRUCT);
            std::memcpy(bytes.data(), &size, 4);
        }
        // The type decides how many bytes are written, so callers name it: At(219, 5) without
        // <WORD> would write a four-byte int over the fields behind it. The copy also allows odd
        // offsets such as 219. The offset is not checked and must leave room for the value.
        template <typename Value> Overhead& At(std::size_t offset, Value value) {
            std::memcpy(bytes.data() + offset, &value, sizeof value);
            return *this;
        }
        // Copies the characters without a closing zero; what follows them is whatever the record
        // held, zero in a new one.
        Overhead& Text(std::size_t offset, const std::string& text) {
            std::memcpy(bytes.data() + offset, text.data(), text.size());
            return *this;
        }
        std::array<BYTE, sizeof(SONET_OVERHEAD_STRUCT)> bytes{};
    };
    // Hides the Put template of the base fixture, which is why Au4 has to name that one with its
    // class.
    void Put(DWORD id, Overhead record) {
        CUpdateDataStruct::UpdateCallback(nullptr, &data, id, record.bytes.data(),
                                          static_cast<DWORD>(record.bytes.size()));
    }
    // The grid bytes 4 to 30 as 0x10 + their position, S1 of the first timeslot 0x33.
    static Overhead Grid() {
        Overhead o;
        // Each value tells where it came from: 0x1D under K1 is position 13 of the grid, byte 17
        // of the record.
        for (BYTE k = 0; k < 27; ++k) {
            o.At<BYTE>(4 + k, static_cast<BYTE>(0x10 + k));
        }
        // S1 of the first timeslot has a byte of its own outside the grid. A table that prints 33
        // took it from there, and one that prints 28 took the grid byte.
        return o.At<BYTE>(33, 0x33);
    }
    void Au4(BYTE mode, BYTE tcm) {
        // Starts from a blank record, so the mode at byte 8 and the TCM setting at byte 166 are
        // the two values a case controls.
        auto record = Blank<STM_MUX_CONFIG>();
        SettingReportTest::Put<STM_MUX_CONFIG, BYTE>(record, 8, mode);
        SettingReportTest::Put<STM_MUX_CONFIG, BYTE>(record, 166, tcm);
        Place(kStm1Au4, record);
    }
    TextLines Tx(DWORD test) {
        // The writer appends, so the file is emptied first and the lines returned are those of
        // this one table.
        Clear();
        {
            // The stream lives in a block of its own so that it is closed, and its text written
            // out, before Lines reads the file.
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            writer.WriteTxOverheadTable(stream, test);
        }
        return Lines();
    }
    TextLines Rx(DWORD test) {
        Clear();
        {
            // The same order as in Tx: empty the file, write, close, then read.
            std::ofstream stream(path, std::ios::binary | std::ios::app);
            writer.WriteRxOverheadTables(stream, test);
        }
        return Lines();
    }
};

TEST_F(OverheadTablesTest, AnSts1TransmitTableAlwaysHasTheFirstTimeslotLayout) {
    SetTestTypes(4, 0);
    // The stored timeslot 5 counts from zero and prints as #6, yet the labels stay those of the
    // first timeslot, with J0, S1 and M0. Byte 217 is the form of the J0 trace and byte 218 that
    // of the J1 trace.
    Put(kTxOverhead, Grid()
                         .At<WORD>(219, 5)
                         .At<BYTE>(217, 2)
                         .Text(146, "HELLO\r")
                         .At<BYTE>(218, 1)
                         .Text(34, "ABCDEFGHIJKLMNOPQ")
                         .At<BYTE>(210, 0x4A)
                         .At<BYTE>(99, 0x02)
                         .At<BYTE>(100, 0x0A)
                         .At<BYTE>(101, 0x0B)
                         .At<BYTE>(102, 0x0C)
                         .At<BYTE>(103, 0x21)
                         .At<BYTE>(104, 0x22)
                         .At<BYTE>(105, 0x23));
    // The J0 trace has 64 places: five letters, the carriage return as <cr>, and 58 dots for the
    // zero bytes. The J1 trace has 16, so the "Q" placed as the 17th character is not printed. B1,
    // B2 and H1 to H3 print "--" and B3 prints "n/a" although the grid holds bytes for all but B3.
    EXPECT_EQ(Tx(0), (TextLines{"TOH TX Timeslot #6",
                                "   Section",
                                Row("A1", "10", "A2", "11", "J0", "12"),
                                Row("B1", "--", "E1", "14", "F1", "15"),
                                Row("D1", "16", "D2", "17", "D3", "18"),
                                "     J0 Trace:HELLO<cr>" + std::string(58, '.'),
                                "   Line",
                                Row("H1", "--", "H2", "--", "H3", "--"),
                                Row("B2", "--", "K1", "1D", "K2", "1E"),
                                Row("D4", "1F", "D5", "20", "D6", "21"),
                                Row("D7", "22", "D8", "23", "D9", "24"),
                                Row("D10", "25", "D11", "26", "D12", "27"),
                                Row("S1", "33", "M0", "29", "E2", "2A"),
                                "",
                                "POH TX",
                                "   Path",
                                Row("J1", "4A", "B3", "n/a", "C2", "02"),
                                Row("G1", "0A", "F2", "0B", "H4", "0C"),
                                Row("Z3", "21", "Z4", "22", "Z5", "23"),
                                "     J1 Trace:ABCDEFGHIJKLMNOP",
                                ""}));
}

TEST_F(OverheadTablesTest, TheLayoutOfATestTypeForATimeslot) {
    const struct Case {
        DWORD type;
        DWORD timeslot;
        OverheadLayout expected;
    } cases[] = {
        {4, 5, {0, 1, 0, 0}},
        {34, 3, {0, 1, 0, 0}},
        {7, 2, {0, 0, 2, 0}},
        {12, 6, {0, 0, 6, 1}},
        {220, 9, {0, 0, 9, 1}},
        {88, 1, {1, 0, 1, 0}},
        {216, 2, {1, 0, 2, 0}},
        {101, 1, {1, 0, 1, 1}},
        {225, 4, {1, 0, 4, 1}},
        // Outside the groups (an STM-0 type, a PDH type): the record as the caller left it.
        {78, 3, {0, 0, 0, 0}},
        {1, 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The type is given to the second test and the layout is asked for index 1, so reading the
        // first test's type, 0 here, would fail the cases.
        SetTestTypes(0, c.type);
        // A new record for each case; a type outside the groups leaves it untouched, and values of
        // the case before must not show through.
        OverheadLayout layout;
        writer.GetOverheadLayout(layout, c.timeslot, 1);
        EXPECT_EQ(layout.sdh, c.expected.sdh) << c.type;
        EXPECT_EQ(layout.single, c.expected.single) << c.type;
        EXPECT_EQ(layout.timeslot, c.expected.timeslot) << c.type;
        EXPECT_EQ(layout.rateClass, c.expected.rateClass) << c.type;
    }
}

TEST_F(OverheadTablesTest, LabelsOfOtherTimeslotsByInterfaceAndRate) {
    const struct Case {
        DWORD type;
        WORD timeslot;
        std::string sectionRow1;
        std::string lineRow6;
    } cases[] = {
        {7, 2, Row("A1", "--", "A2", "--", "Z0", "12"), Row("Z1", "28", "M1", "29", "--", "2A")},
        {12, 6, Row("A1", "10", "A2", "11", "Z0", "12"), Row("Z1", "28", "M1", "29", "--", "2A")},
        {12, 2, Row("A1", "10", "A2", "11", "Z0", "12"), Row("Z1", "28", "Z2", "29", "--", "2A")},
        {88, 1, Row("A1", "--", "A2", "--", "--", "12"), Row("--", "28", "--", "29", "--", "2A")},
        {101, 1, Row("A1", "10", "A2", "11", "Z0", "12"), Row("--", "28", "--", "29", "--", "2A")},
    };
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        // Byte 217 asks for the same J0 trace form as in the first timeslot, so the missing trace
        // line comes from the timeslot and not from the setting.
        Put(kTxOverhead, Grid().At<WORD>(219, c.timeslot).At<BYTE>(217, 2));
        const TextLines lines = Tx(0);
        ASSERT_GE(lines.size(), 13U);
        EXPECT_EQ(lines[2], c.sectionRow1) << c.type;
        // A cell without a label still prints its byte: 14 and 15 stand under "--".
        EXPECT_EQ(lines[3], Row("--", "--", "--", "14", "--", "15")) << c.type;
        // No J0 trace outside the first timeslot.
        EXPECT_EQ(lines[5], "   " + std::string(c.type >= 83 ? "Multiplex Section" : "Line"))
            << c.type;
        EXPECT_EQ(lines[7], Row("B2", "--", "--", "1D", "--", "1E")) << c.type;
        // The first value is the grid byte 28, not the 33 that Grid places for S1 of the first
        // timeslot.
        EXPECT_EQ(lines[11], c.lineRow6) << c.type;
    }
}

TEST_F(OverheadTablesTest, InvalidReceivedOverheadPrintsMarksAndInvalidTraces) {
    SetTestTypes(13, 0);
    // The received record keeps its timeslot at byte 211, where the transmitted one uses 219. The
    // grid is filled, so a mark in place of 10 under A1 shows that the status words win over the
    // stored bytes.
    Put(kRxOverhead, Grid().At<WORD>(211, 3).At<DWORD>(297, 0x0C).At<DWORD>(301, 0));
    // Two characters, as wide as a hex value, so the columns of the table keep their places.
    const std::string x = "!!";
    EXPECT_EQ(Rx(0), (TextLines{"TOH RX Timeslot #4",
                                "   Section",
                                Row("A1", x, "A2", x, "J0", x),
                                Row("B1", x, "E1", x, "F1", x),
                                Row("D1", x, "D2", x, "D3", x),
                                "     J0 Trace: Invalid due to error(s)",
                                "   Line",
                                Row("H1", x, "H2", x, "H3", x),
                                Row("B2", x, "--", x, "--", x),
                                Row("--", x, "--", x, "--", x),
                                Row("--", x, "--", x, "--", x),
                                Row("--", x, "--", x, "--", x),
                                Row("Z1", x, "Z2", x, "--", x),
                                "",
                                "POH RX",
                                "   Path",
                                Row("J1", x, "B3", x, "C2", x),
                                Row("G1", x, "F2", x, "H4", x),
                                Row("Z3", x, "Z4", x, "Z5", x),
                                "     J1 Trace: Invalid due to error(s)",
                                "   VT",
                                Row4("J2", x, "V5", x, "Z6", x, "Z7", x),
                                ""}));
}

TEST_F(OverheadTablesTest, ValidReceivedOverheadShowsItsBytesAndTraces) {
    SetTestTypes(11, 0);
    std::string j1 = "0123456789ABCDE\n";
    // Both status words have bits 2 and 8 set, which gives plain values and both trace lines.
    // Received tables also show B1, B2, B3 and H1 to H3, which the transmit table replaces by "--"
    // or "n/a".
    Put(kRxOverhead, Grid()
                         .At<DWORD>(297, 0x104)
                         .At<DWORD>(301, 0x104)
                         .At<BYTE>(217, 1)
                         .Text(146, "xJ0-TRACE-16BYTE")
                         .At<BYTE>(218, 1)
                         .Text(34, j1)
                         .At<BYTE>(210, 0x4A)
                         .At<BYTE>(98, 0x09));
    const TextLines lines = Rx(0);
    // The highest index read below is 19, the J1 trace.
    ASSERT_GE(lines.size(), 20U);
    EXPECT_EQ(lines[0], "TOH RX Timeslot #1");
    EXPECT_EQ(lines[2], Row("A1", "10", "A2", "11", "J0", "12"));
    EXPECT_EQ(lines[3], Row("B1", "13", "E1", "14", "F1", "15"));
    // In the received 16-byte form the first byte is shown as <crc7> whatever it holds: the "x"
    // here and the "0" of the J1 text are not printed.
    EXPECT_EQ(lines[5], "     J0 Trace:<crc7>J0-TRACE-16BYTE");
    EXPECT_EQ(lines[7], Row("H1", "19", "H2", "1A", "H3", "1B"));
    EXPECT_EQ(lines[8], Row("B2", "1C", "K1", "1D", "K2", "1E"));
    EXPECT_EQ(lines[16], Row("J1", "4A", "B3", "09", "C2", "00"));
    EXPECT_EQ(lines[19], "     J1 Trace:<crc7>123456789ABCDE<lf>");
    // Bit 8 in only one word: no J0 trace line.
    Put(kRxOverhead, Grid().At<DWORD>(297, 0x100).At<BYTE>(217, 1));
    // With the J0 trace line gone, the next heading moves up to index 5.
    EXPECT_EQ(Rx(0)[5], "   Line");
}

TEST_F(OverheadTablesTest, PathRowsByGroupTcmAndAu4Mode) {
    const struct Case {
        DWORD type;
        BYTE au4Mode;
        BYTE tcm;
        TextLines path; // the three path rows, the trace and any low-order rows
    } cases[] = {
        {98,
         0,
         1,
         {Row("J1", "n/a", "B3", "n/a", "C2", "02"), Row("G1", "n/a", "F2", "0B", "H4", "n/a"),
          Row("F3", "21", "K3", "n/a", "N1", "n/a"), "     J1 Trace:n/a", "   Low Order Path",
          Row4("J2", "31", "V5", "32", "N2", "33", "K4", "34")}},
        {100,
         1,
         0,
         {Row("J1", "n/a", "B3", "n/a", "C2", "02"), Row("G1", "0A", "F2", "0B", "H4", "n/a"),
          Row("F3", "21", "K3", "22", "N1", "23"), "     J1 Trace:n/a", "   Low Order Path",
          Row("J1", "31", "B3", "n/a", "C2", "33"), Row("G1", "34", "F2", "35", "H4", "36"),
          Row("F3", "37", "K3", "38", "N1", "39")}},
        {100,
         2,
         0,
         {Row("J1", "n/a", "B3", "n/a", "C2", "02"), Row("G1", "0A", "F2", "0B", "H4", "0C"),
          Row("F3", "21", "K3", "22", "N1", "23"), "     J1 Trace:n/a"}},
        {89,
         0,
         0,
         {Row("J1", "n/a", "B3", "n/a", "C2", "n/a"), Row("G1", "n/a", "F2", "0B", "H4", "n/a"),
          Row("F3", "n/a", "K3", "n/a", "N1", "n/a"), "     J1 Trace:n/a", "   Low Order Path",
          Row4("J2", "31", "V5", "32", "N2", "33", "K4", "34")}},
        {8,
         0,
         0,
         {Row("J1", "4A", "B3", "n/a", "C2", "n/a"), Row("G1", "0A", "F2", "0B", "H4", "n/a"),
          Row("Z3", "n/a", "Z4", "n/a", "Z5", "n/a"), "     J1 Trace:n/a", "   VT",
          Row4("J2", "n/a", "V5", "n/a", "Z6", "n/a", "Z7", "n/a")}},
    };
    for (const Case& c : cases) {
        SetTestTypes(c.type, 0);
        // Placed for every case, also for types such as 8, because the data layer is kept through
        // the loop and would still hold the mode of the case before.
        Au4(c.au4Mode, c.tcm);
        Overhead o = Grid();
        o.At<BYTE>(210, 0x4A).At<BYTE>(99, 0x02).At<BYTE>(100, 0x0A).At<BYTE>(101, 0x0B);
        o.At<BYTE>(102, 0x0C).At<BYTE>(103, 0x21).At<BYTE>(104, 0x22).At<BYTE>(105, 0x23);
        // The nine low-order bytes 287 to 295 become 0x31 to 0x39. The second, 0x32, is V5 in the
        // four-cell row, but in the nine-byte form it belongs to B3 and prints "n/a".
        for (BYTE k = 0; k < 9; ++k) {
            o.At<BYTE>(287 + k, static_cast<BYTE>(0x31 + k));
        }
        Put(kTxOverhead, o);
        const TextLines lines = Tx(0);
        const auto start = std::find(lines.begin(), lines.end(), "POH TX");
        ASSERT_NE(start, lines.end()) << c.type;
        ASSERT_GE(lines.end() - start, 2);
        // Skips "POH TX" and the "Path" heading under it, and leaves out the closing empty line,
        // which is checked separately below.
        TextLines got(start + 2, lines.end() - 1);
        EXPECT_EQ(got, c.path) << c.type << "/" << int(c.au4Mode);
        EXPECT_EQ(lines.back(), "");
    }
}

TEST_F(OverheadTablesTest, HexBytesAndSignalLabels) {
    const BYTE bytes[] = {0xF6, 0x28};
    RkString text("old");
    // The old text is replaced, not added to, and the separator stands between bytes but not after
    // the last.
    EXPECT_EQ(SaveReportToFile::FormatHexBytes(text, 2, bytes, " - "), 1);
    EXPECT_STREQ(text.c_str(), "F6h - 28h");
    // The count decides how many bytes are read, so the second byte and the separator are left
    // out.
    SaveReportToFile::FormatHexBytes(text, 1, bytes, " - ");
    EXPECT_STREQ(text.c_str(), "F6h");
    SaveReportToFile::FormatHexBytes(text, 0, bytes, " - ");
    // An empty text may answer a null pointer from c_str(), and a std::string must not be built
    // from null, so both forms are taken as empty.
    EXPECT_EQ(std::string(text.c_str() != nullptr ? text.c_str() : ""), "");

    const struct Case {
        BYTE c2;
        const char* sonet;
        // The same code can have a text in one standard and "Not Defined" in the other. From 0xE1
        // to 0xFC the SONET number is the code less 0xE0: 0xE5 gives 5 and 0xFB gives 27. Texts
        // are compared character by character, closing blanks included.
        const char* sdh;
    } cases[] = {
        {0x00, "Unequipped", "Unequipped"},
        {0x01, "Equipped - Nonspecific Payload", "Equipped - Non-specific "},
        {0x16, "HDLC-Over-SONET Mapping", "Mapping of HDLC/PPP Framed Signal (RFC 2615)"},
        {0xCF, "Not Defined", "Mapping of HDLC/PPP Framed Signal (RFC 1619)"},
        {0xE1, "STS-1 w/1 VTx PD", "Not Defined"},
        {0xE5, "STS-1 w/5 VTx PDs", "Not Defined"},
        {0xFB, "STS-1 w/27 VTx PDs", "Not Defined"},
        {0xFC, "STS-1 w/28 VTx PDs or Async or STS-Nc", "Not Defined"},
        {0xFE, "O.181 Test Signal (TSS1 to TSS3) Mapping",
         "0.181 Test Signal (TSS1 to TSS3) Mapping"},
        {0xFF, "Not Defined", "VC-AIS"},
    };
    for (const Case& c : cases) {
        // The code is cast to int so that a failure prints a number and not a raw character.
        EXPECT_STREQ(SaveReportToFile::FormatSonetSignalLabel(c.c2).c_str(), c.sonet) << int(c.c2);
        EXPECT_STREQ(SaveReportToFile::FormatSdhSignalLabel(c.c2).c_str(), c.sdh) << int(c.c2);
    }
}

} // namespace overhead_tables_test
