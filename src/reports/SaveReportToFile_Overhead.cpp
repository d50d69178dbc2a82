// The SONET/SDH overhead byte tables of the analyzer summaries (transmitted and received section,
// line, path and low-order bytes, with the J0 and J1 traces), the overhead layout of a test type,
// the hex-bytes form and the signal label (C2) texts.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/OverheadCommandTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SonetPatternTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace save_report_to_file_overhead {

using report_sections::Printf;
using report_sections::RecordBytes;
using report_sections::ValueText;

// A range of test types, both ends included.
struct TypeRange {
    DWORD first;
    DWORD last;
};

// Linear search with inclusive ends, so {28, 28} matches only type 28 and {28, 33} matches six
// types. The ranges need not be sorted, and an empty list matches nothing.
bool In(DWORD type, std::initializer_list<TypeRange> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [type](const TypeRange& r) { return type >= r.first && type <= r.last; });
}

// The layout groups by test type.
struct LayoutGroup {
    // An initializer_list only refers to its elements. That works here because the table and the
    // lists inside it have static lifetime; a group filled from a list in a shorter scope would be
    // left pointing at dead storage.
    std::initializer_list<TypeRange> types;
    // 1 selects the SDH labels of the section and line rows. It is separate from Context::sdhLine,
    // which selects the headings and path labels.
    BYTE sdh;
    // 1 makes GetOverheadLayout report timeslot 0 whatever the record holds, so the rows keep the
    // labels of the first timeslot.
    BYTE single;
    // Places the M1 byte in LineRows at timeslot 4 * rateClass + 2, that is 2 for class 0 and 6
    // for class 1.
    DWORD rateClass;
};

// No test type appears in two groups, so the order of the rows does not matter; keep it so when
// adding types, because the search stops at the first match. The columns after the ranges are sdh,
// single and rateClass.
const LayoutGroup kLayoutGroups[] = {
    {{{4, 6}, {11, 11}, {28, 28}, {34, 34}}, 0, 1, 0},
    {{{7, 10}, {29, 29}, {35, 35}, {193, 193}, {205, 205}, {217, 217}}, 0, 0, 0},
    {{{12, 15}, {30, 30}, {36, 36}, {194, 194}, {206, 206}, {218, 218}}, 0, 0, 1},
    {{{16, 19}, {31, 31}, {37, 37}, {195, 195}, {207, 207}, {219, 219}}, 0, 0, 1},
    {{{20, 23}, {32, 32}, {38, 38}, {196, 196}, {208, 208}, {220, 220}}, 0, 0, 1},
    {{{83, 100},
      {173, 190},
      {192, 192},
      {198, 198},
      {204, 204},
      {210, 210},
      {216, 216},
      {222, 222}},
     1,
     0,
     0},
    {{{101, 118}, {199, 199}, {211, 211}, {223, 223}}, 1, 0, 1},
    {{{119, 136}, {200, 200}, {212, 212}, {224, 224}}, 1, 0, 1},
    {{{137, 154}, {201, 201}, {213, 213}, {225, 225}}, 1, 0, 1},
};

// The VC-4 types by the AU-4 record that holds their mode byte (STM-1, STM-4, STM-16, STM-64).
const std::initializer_list<TypeRange> kVc4Types[] = {
    {{100, 100},
     {190, 190},
     {192, 192},
     {198, 198},
     {204, 204},
     {210, 210},
     {216, 216},
     {222, 222}},
    {{118, 118}, {199, 199}, {211, 211}, {223, 223}},
    {{136, 136}, {200, 200}, {212, 212}, {224, 224}},
    {{154, 154}, {201, 201}, {213, 213}, {225, 225}},
};

// Path row groups of the transmit table.
enum class PathGroup : BYTE { A, B, C, D, E, Other };

// Decides which path bytes WriteTxOverheadTable prints as values and which as "n/a". The lists do
// not overlap, so the order of the tests has no effect. A type in none of them, such as 97, falls
// to Other, which hides the fewest bytes.
PathGroup PathGroupOf(DWORD type) {
    if (In(type, {{6, 6},
                  {13, 13},
                  {17, 17},
                  {21, 21},
                  {28, 28},
                  {30, 33},
                  {92, 96},
                  {107, 108},
                  {110, 114},
                  {116, 117},
                  {125, 126},
                  {128, 132},
                  {134, 135},
                  {143, 144},
                  {146, 150},
                  {152, 153},
                  {182, 186}})) {
        return PathGroup::A;
    }
    if (type == 8 || type == 29) {
        return PathGroup::B;
    }
    if (In(type, {{89, 90}, {179, 180}})) {
        return PathGroup::C;
    }
    if (In(type, {{98, 99}, {188, 189}})) {
        return PathGroup::D;
    }
    // Which of the four rows matches is of no interest here; Au4Mode repeats the search when the
    // row number is needed.
    for (const auto& ranges : kVc4Types) {
        if (In(type, ranges)) {
            return PathGroup::E;
        }
    }
    return PathGroup::Other;
}

// Low-order blocks.
enum class LowOrder : BYTE { None, Vt, Tu, Vc3 };

// Type 8 and type 29 are here and also form path group B, so they get the low-order block as well
// as the reduced path rows.
bool IsVtType(DWORD type) {
    return In(type, {{6, 6}, {8, 8}, {13, 13}, {17, 17}, {21, 21}, {28, 33}});
}

bool IsTuType(DWORD type) {
    return In(type, {{88, 90},
                     {97, 99},
                     {106, 108},
                     {115, 117},
                     {124, 126},
                     {133, 135},
                     {142, 144},
                     {151, 153},
                     {178, 180},
                     {187, 189}});
}

// These types all belong to path group A, so the transmit table prints their last row-2 path byte
// as "n/a". The VC-4 types reach the same low-order block only through their mode byte.
bool IsVc3Type(DWORD type) {
    return In(type, {{92, 96}, {110, 114}, {128, 132}, {146, 150}, {182, 186}});
}

// The mode byte of the AU-4 record of a VC-4 type (0 for another type).
BYTE Au4Mode(CUpdateDataStruct& data, DWORD type) {
    // The row number k is also the record number handed to ReadAu4MuxConfig, so the rows of
    // kVc4Types must stay in the order of those records. For example type 136 is found in row 2
    // and reads record 2.
    for (std::size_t k = 0; k < std::size(kVc4Types); ++k) {
        if (In(type, kVc4Types[k])) {
            STM_MUX_CONFIG record{};
            report_sections::ReadAu4MuxConfig(data, k, record);
            return RecordBytes(record).Byte(8);
        }
    }
    return 0;
}

// Picks the low-order block for a test type. The VT and TU lists are tested first and do not
// overlap the VC-3 list.
LowOrder LowOrderOf(CUpdateDataStruct& data, DWORD type) {
    if (IsVtType(type)) {
        return LowOrder::Vt;
    }
    if (IsTuType(type)) {
        return LowOrder::Tu;
    }
    // The short-circuit keeps the AU-4 record from being read for types outside group E. Mode 1 is
    // the one value that gives a VC-4 type a VC-3 block.
    if (IsVc3Type(type) || (PathGroupOf(type) == PathGroup::E && Au4Mode(data, type) == 1)) {
        return LowOrder::Vc3;
    }
    return LowOrder::None;
}

// One cell: its label and its value text (two hexadecimal digits, or a text right-aligned in 2).
struct Cell {
    // Padded on the left to three characters, so "J0" and "--" line up with three-letter labels.
    std::string label;
    std::string value;
};

// Zero-padded upper case: 10 gives "0A", so a byte takes two columns.
std::string Hex(BYTE value) {
    return Printf("%02X", value);
}

// Shown where the byte does not apply to the test type or mode. It is three characters wide, one
// more than the value column, so it pushes the rest of its row one place right.
const std::string kNa = "n/a";
// Stands both for a value that is not shown and for a label that has no meaning in the current
// timeslot.
const std::string kDash = "--";
// Replaces each value when the receive side is marked invalid, so stale bytes do not reach the
// report.
const std::string kInvalid = "!!";

// Joins cells into one table line. A normal cell is 6 characters (3 + space + 2), so three cells
// give 4 + 6 + 7 + 6 + 7 + 6 = 36 characters. Wider values are not cut; they shift what follows.
std::string Row(std::initializer_list<Cell> cells) {
    std::string line = "    ";
    std::size_t n = 0;
    for (const Cell& cell : cells) {
        // Only the fourth cell gets the short gap; it occurs in the VT and TU rows, which have
        // four bytes. The callers pass three or four cells.
        if (n == 3) {
            line += "    ";
        } else if (n > 0) {
            line += "       ";
        }
        line += Printf("%3s %2s", cell.label.c_str(), cell.value.c_str());
        ++n;
    }
    return line;
}

// A trace text: mode 0 "n/a"; mode 1 the 16-byte form (with "<crc7>" in place of its first
// character unless `plain16`); else all 64 characters.
std::string TraceText(const RecordBytes& oh, std::size_t at, BYTE mode, bool plain16) {
    // The mode is tested before any byte is read, so a trace that is switched off yields "n/a"
    // whatever its buffer holds.
    if (mode == 0) {
        return kNa;
    }
    std::string text;
    std::size_t first = 0;
    std::size_t count = 64;
    if (mode == 1) {
        count = 16;
        // With the marker, byte 0 is skipped and 15 characters follow, so 'A' and 'B' in bytes 1
        // and 2 give "<crc7>AB...". With plain16 set, byte 0 goes through the loop like the others
        // and normally comes out as '.' when its top bit is set.
        if (!plain16) {
            text = "<crc7>";
            first = 1;
        }
    }
    // k counts from the start of the trace, so starting at 1 skips the first byte without shifting
    // the others. The longest read is 64 bytes: 146 to 209 for J0 and 34 to 97 for J1.
    for (std::size_t k = first; k < count; ++k) {
        const BYTE ch = oh.Byte(at + k);
        // Line ends are spelled out so that the trace stays on one report line.
        if (ch == '\r') {
            text += "<cr>";
        } else if (ch == '\n') {
            // Printable ASCII only, 0x20 to 0x7E. 0x7F and everything above become '.', so the
            // report does not depend on a code page.
            text += "<lf>";
        } else if (ch >= 0x20 && ch < 0x7F) {
            text += static_cast<char>(ch);
        } else {
            text += '.';
        }
    }
    return text;
}

// What every table reads.
struct Context {
    // Holds the bytes that oh is built from by pointer and size, so it is filled first and must
    // not be resized while oh is in use.
    std::vector<BYTE> store;
    RecordBytes oh{nullptr, 0};
    DWORD type = 0;
    // Selects SDH headings, timeslot titles and path labels. It comes from the resource ownership
    // record, not from the test type.
    bool sdhLine = false;
    // When set, the transmit side shows dashes for the first two section bytes.
    bool interface155 = false;
    OverheadLayout layout;
    // Counted from 0 as the record holds it; the title adds 1. layout.timeslot can differ from it,
    // because a single layout is forced to 0.
    DWORD timeslot = 0;
};

// Layers are 0 section, 1 line, 2 path and 3 low-order path. The SDH table starts at item 0 while
// the SONET captions start at item 8, so layer 2 reads SONET item 10.
std::string Heading(bool sdh, std::size_t layer) {
    return "   " + (sdh ? ValueText(g_strSdhLayerNames, layer)
                        : ValueText(g_strAnalyzerPanelCaptions, 8 + layer));
}

std::string Section(std::size_t item) {
    return ValueText(g_strSectionOverheadBytes, item);
}
std::string LineByte(std::size_t item) {
    return ValueText(g_strLineOverheadBytes, item);
}
std::string Path(std::size_t item) {
    return ValueText(g_strPathOverheadBytes, item);
}

// The section rows: transmit, receive (valid) or invalid.
enum class Side : BYTE { Transmit, Receive, Invalid };

// Writes three rows from record bytes 4 to 12. Only the labels and the hidden cells depend on the
// side and the timeslot; the byte positions stay the same.
void SectionRows(std::ostream& stream, const Context& c, Side side) {
    using report_sections::Line;
    const RecordBytes& oh = c.oh;
    const auto v = [&](std::size_t at) {
        return side == Side::Invalid ? kInvalid : Hex(oh.Byte(at));
    };
    // An invalid block is written with the labels of the first timeslot whatever the real one is,
    // since its values are all "!!" anyway.
    const bool first = c.layout.timeslot == 0 || side == Side::Invalid;
    const bool dashA = side == Side::Transmit && c.interface155;
    const Cell a1{Section(0), dashA ? kDash : v(4)};
    const Cell a2{Section(1), dashA ? kDash : v(5)};
    if (first) {
        Line(stream, Row({a1, a2, {Section(2), v(6)}}));
        // Byte 7 is dashed on the transmit side in this layout and in the one for later timeslots;
        // the receive side prints its value.
        Line(stream, Row({{Section(3), side == Side::Transmit ? kDash : v(7)},
                          {Section(4), v(8)},
                          {Section(5), v(9)}}));
        Line(stream, Row({{Section(6), v(10)}, {Section(7), v(11)}, {Section(8), v(12)}}));
        return;
    }
    // In later timeslots the third byte is labelled "Z0", except for types 83 to 100 with an SDH
    // layout: type 90 gives "--" and type 110 gives "Z0".
    const bool sdhSts = c.layout.sdh != 0 && c.type >= 83 && c.type <= 100;
    Line(stream, Row({a1, a2, {sdhSts ? kDash : "Z0", v(6)}}));
    // Beyond the first timeslot these positions have no name, so the labels are dashes, but the
    // byte values are still printed.
    Line(stream,
         Row({{kDash, side == Side::Transmit ? kDash : v(7)}, {kDash, v(8)}, {kDash, v(9)}}));
    Line(stream, Row({{kDash, v(10)}, {kDash, v(11)}, {kDash, v(12)}}));
}

// Writes the line bytes 13 to 30 and byte 33 in six rows. Unlike SectionRows, the labels of an
// invalid block still follow the timeslot.
void LineRows(std::ostream& stream, const Context& c, Side side) {
    using report_sections::Line;
    const RecordBytes& oh = c.oh;
    const auto v = [&](std::size_t at) {
        return side == Side::Invalid ? kInvalid : Hex(oh.Byte(at));
    };
    // Used for bytes 13 to 16, which the transmit table shows as dashes. The remaining line bytes
    // are shown on both sides.
    const auto hidden = [&](std::size_t at) { return side == Side::Transmit ? kDash : v(at); };
    const bool first = c.layout.timeslot == 0;
    const bool sdh = c.layout.sdh != 0;
    // Items 0 to 3 keep their labels in every timeslot, while the items after them are labelled
    // only in the first.
    Line(stream,
         Row({{LineByte(0), hidden(13)}, {LineByte(1), hidden(14)}, {LineByte(2), hidden(15)}}));
    Line(stream, Row({{LineByte(3), hidden(16)},
                      {first ? LineByte(4) : kDash, v(17)},
                      {first ? LineByte(5) : kDash, v(18)}}));
    // Items and bytes advance together by three: row 1 starts at item 9 and byte 22, and row 2
    // ends at item 14 and byte 27.
    for (std::size_t row = 0; row < 3; ++row) {
        const std::size_t item = 6 + 3 * row;
        const std::size_t at = 19 + 3 * row;
        Line(stream, Row({{first ? LineByte(item) : kDash, v(at)},
                          {first ? LineByte(item + 1) : kDash, v(at + 1)},
                          {first ? LineByte(item + 2) : kDash, v(at + 2)}}));
    }
    if (first) {
        // The byte is 29 in all three cases; only its label changes with the layout.
        const std::string middle = sdh ? kDash : (c.layout.single != 0 ? "M0" : "Z2");
        // The first timeslot takes its first cell from byte 33, while later timeslots take it from
        // byte 28 under another label.
        Line(stream, Row({{"S1", v(33)}, {middle, v(29)}, {"E2", v(30)}}));
    } else {
        // Class 0 puts M1 at timeslot 2 and class 1 at timeslot 6, printed in the title as #3 and
        // #7. The test comes before the SDH dash, so M1 is labelled in both layouts.
        const bool m1 = c.layout.timeslot == 4 * c.layout.rateClass + 2;
        Line(stream, Row({{sdh ? kDash : "Z1", v(28)},
                          {m1 ? "M1" : (sdh ? kDash : "Z2"), v(29)},
                          {kDash, v(30)}}));
    }
}

// The row-3 labels of the high-order path.
std::string Row3Label(bool sdhLine, std::size_t k) {
    // k must be 0, 1 or 2. The SONET labels for the same three bytes are items 6 to 8 of the path
    // table.
    static const char* const kSdh[] = {"F3", "K3", "N1"};
    return sdhLine ? kSdh[k] : Path(6 + k);
}

// Writes the low-order heading and its rows, or nothing at all for None. The tcm argument matters
// only for a VC-3 block on the transmit side.
void LowOrderBlock(std::ostream& stream, const Context& c, LowOrder kind, Side side, bool tcm) {
    using report_sections::Line;
    if (kind == LowOrder::None) {
        return;
    }
    const RecordBytes& oh = c.oh;
    const auto v = [&](std::size_t k) {
        // The block starts at byte 287; the highest index used is 8, byte 295, just before the
        // status words at 297 and 301.
        return side == Side::Invalid ? kInvalid : Hex(oh.Byte(287 + k));
    };
    Line(stream, Heading(c.sdhLine, 3));
    switch (kind) {
    case LowOrder::Vt: {
        // All four VT bytes are "n/a" on the transmit side, whereas the TU rows below print the
        // transmit bytes.
        const auto w = [&](std::size_t k) { return side == Side::Transmit ? kNa : v(k); };
        Line(stream, Row({{"J2", w(0)}, {"V5", w(1)}, {"Z6", w(2)}, {"Z7", w(3)}}));
        break;
    }
    case LowOrder::Tu:
        Line(stream, Row({{"J2", v(0)}, {"V5", v(1)}, {"N2", v(2)}, {"K4", v(3)}}));
        break;
    case LowOrder::Vc3:
        // The second byte of a VC-3 block is not read on either side; it shows "n/a", or "!!" when
        // the block is invalid.
        Line(stream, Row({{Path(0), v(0)},
                          {Path(1), side == Side::Invalid ? kInvalid : kNa},
                          {Path(2), v(2)}}));
        Line(stream, Row({{Path(3), v(3)}, {Path(4), v(4)}, {Path(5), v(5)}}));
        Line(stream, Row({{Row3Label(c.sdhLine, 0), v(6)},
                          {Row3Label(c.sdhLine, 1), v(7)},
                          {Row3Label(c.sdhLine, 2), tcm && side == Side::Transmit ? kNa : v(8)}}));
        break;
    case LowOrder::None:
        break;
    }
}

} // namespace save_report_to_file_overhead

// --- Layout, hex bytes and signal labels

void SaveReportToFile::GetOverheadLayout(OverheadLayout& layout, DWORD timeslot, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    // Cleared before the early return, so a caller gets a defined value even without data. When no
    // group matches, this is the only member written.
    layout.single = 0;
    if (m_pData == nullptr) {
        return;
    }
    TEST_CASE_CONFIG testCase{};
    m_pData->GetTestCaseConfig(testCase, 0);
    // The test number counts from 0 here: test 0 reads the type at byte 4 and test 1 at byte 21.
    // Another number gives type 0, which is in no group.
    const DWORD type = test <= 1 ? report_sections::RecordBytes(testCase).Word32(4 + 17 * test) : 0;
    for (std::size_t g = 0; g < std::size(oh::kLayoutGroups); ++g) {
        const oh::LayoutGroup& group = oh::kLayoutGroups[g];
        if (oh::In(type, group.types)) {
            layout.sdh = group.sdh;
            layout.single = group.single;
            // Single layouts ignore the timeslot passed in, so the row writers use their
            // first-timeslot form.
            layout.timeslot = group.single != 0 ? 0 : timeslot;
            layout.rateClass = group.rateClass;
            return;
        }
    }
}

// Bytes 0x0A and 0xFF with separator ", " give "0Ah, FFh". A null array or a count of 0 or less
// gives an empty text, and the result is 1 in those cases too.
BYTE SaveReportToFile::FormatHexBytes(RkString& out, std::int32_t count, const BYTE* bytes,
                                      const char* separator) {
    std::string text;
    for (std::int32_t k = 0; k < count && bytes != nullptr; ++k) {
        text += report_sections::Printf("%02Xh", bytes[k]);
        // The separator goes between items only, not after the last one; a null separator joins
        // the items directly.
        if (k + 1 < count && separator != nullptr) {
            text += separator;
        }
    }
    out = RkString(text);
    return 1;
}

// The label byte is first mapped to an item of the text table. SONET and SDH each have their own
// mapping and table, so the two must not be mixed.
RkString SaveReportToFile::FormatSonetSignalLabel(BYTE c2) {
    return RkString(report_sections::ValueText(g_strC2LabelsSonet, C2LabelItemSonet(c2)));
}

RkString SaveReportToFile::FormatSdhSignalLabel(BYTE c2) {
    return RkString(report_sections::ValueText(g_strC2LabelsSdh, C2LabelItemSdh(c2)));
}

// --- The tables

namespace save_report_to_file_overhead {

// Reads the overhead copy (transmit or receive), the test's type and interface and the layout of
// the copy's timeslot (transmit 219, receive 211).
void Load(SaveReportToFile& writer, CUpdateDataStruct& data, DWORD test, bool transmit,
          Context& c) {
    SONET_OVERHEAD_STRUCT record{};
    if (transmit) {
        data.GetSonetTxOverheadConfig(record, 0);
    } else {
        data.GetSonetRxOverheadConfig(record, 0);
    }
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    // The record is a local, so its bytes are copied into the context before oh is built on them;
    // the order of these two lines matters.
    c.store.assign(bytes, bytes + sizeof record);
    c.oh = RecordBytes(c.store.data(), c.store.size());
    TEST_CASE_CONFIG testCase{};
    data.GetTestCaseConfig(testCase, 0);
    c.type = test <= 1 ? RecordBytes(testCase).Word32(4 + 17 * test) : 0;
    uds::ResourceOwnership owners{};
    data.GetResourceOwnership(owners);
    c.sdhLine = owners[9] == 2;
    // Entry 13 belongs to test 0 and entry 14 to test 1. For another test -1 matches none of the
    // codes below.
    const int interfaceCode = test <= 1 ? owners[13 + test] : -1;
    c.interface155 = interfaceCode == 6 || interfaceCode == 12 || interfaceCode == 20;
    // The transmit and receive timeslots lie in different words of the same record type, so the
    // choice must agree with the getter used above.
    c.timeslot = c.oh.Word16(transmit ? 219 : 211);
    // Must come after the timeslot is read, because the layout takes its timeslot from this
    // argument.
    writer.GetOverheadLayout(c.layout, c.timeslot, test);
}

std::string TimeslotTitle(const Context& c, bool transmit) {
    // Titles follow the SDH line flag; item 1 is the transmit title and item 2 the receive title
    // in both tables.
    const TextTable& titles = c.sdhLine ? g_strPanelTitlesSdh : g_strPanelTitles;
    return Printf("%s Timeslot #%u", ValueText(titles, transmit ? 1 : 2).c_str(),
                  static_cast<unsigned>(c.timeslot + 1));
}

// A block is invalid when its bit is set in the word at 297 and clear in the word at 301. With bit
// 2, the words 0x04 and 0x00 mean invalid, while 0x04 and 0x04, or a clear bit in the first word,
// do not.
bool Invalid(const RecordBytes& oh, unsigned bit) {
    return ((oh.Word32(297) >> bit) & 1U) != 0 && ((oh.Word32(301) >> bit) & 1U) == 0;
}

// The received line overhead block, read or shown invalid.
void ReceivedLineBlock(SaveReportToFile& writer, CUpdateDataStruct* data, std::ostream& stream,
                       DWORD test, Side side) {
    // Both the valid and the invalid form come here, so they share heading, layout and closing
    // blank line and differ only in the cell values.
    if (data == nullptr) {
        return;
    }
    Context c;
    Load(writer, *data, test, false, c);
    report_sections::Line(stream, Heading(c.sdhLine, 1));
    LineRows(stream, c, side);
    report_sections::Line(stream, "");
}

} // namespace save_report_to_file_overhead

// Writes the transmitted section, line, path and low-order bytes from one loaded context. The path
// group decides which path bytes are replaced by "n/a"; the row shapes stay the same for all
// groups.
void SaveReportToFile::WriteTxOverheadTable(std::ostream& stream, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    oh::Context c;
    oh::Load(*this, *m_pData, test, true, c);
    Line(stream, oh::TimeslotTitle(c, true));
    Line(stream, oh::Heading(c.sdhLine, 0));
    oh::SectionRows(stream, c, oh::Side::Transmit);
    // The trace is written only for the first timeslot, and mode 0 drops the line instead of
    // printing "n/a" as the J1 line does.
    if (c.layout.timeslot == 0 && c.oh.Byte(217) != 0) {
        Line(stream, "     J0 Trace:" + oh::TraceText(c.oh, 146, c.oh.Byte(217), false));
    }
    Line(stream, oh::Heading(c.sdhLine, 1));
    oh::LineRows(stream, c, oh::Side::Transmit);
    Line(stream, "");

    Line(stream, report_sections::ValueText(g_strPanelTitles, 3));
    Line(stream, oh::Heading(c.sdhLine, 2));
    // Either form of tandem connection monitoring hides the third byte of path row 3, and of the
    // VC-3 block as well.
    const bool tcm = IsHopTcmEnabled(c.type) == 1 || IsLopTcmEnabled(c.type) == 1;
    const auto b = [&](std::size_t at) { return oh::Hex(c.oh.Byte(at)); };
    // An SDH line shows "n/a" for the transmitted J1 byte, while the received table prints it.
    const std::string j1 = c.sdhLine ? oh::kNa : b(210);
    const std::string row3Third = tcm ? oh::kNa : b(105);
    const auto row3 = [&](const std::string& first, const std::string& second,
                          const std::string& third) {
        return oh::Row({{oh::Row3Label(c.sdhLine, 0), first},
                        {oh::Row3Label(c.sdhLine, 1), second},
                        {oh::Row3Label(c.sdhLine, 2), third}});
    };
    // Only the cell that varies between the groups is a parameter; J1 and the "n/a" second byte
    // are common to all of them.
    const auto row1 = [&](const std::string& c2) {
        return oh::Row({{oh::Path(0), j1}, {oh::Path(1), oh::kNa}, {oh::Path(2), c2}});
    };
    // Byte 101 is printed for every group, so it is not a parameter.
    const auto row2 = [&](const std::string& g1, const std::string& h4) {
        return oh::Row({{oh::Path(3), g1}, {oh::Path(4), b(101)}, {oh::Path(5), h4}});
    };
    // Other prints every byte the rows allow. A hides the last byte of row 2, B and C hide nearly
    // everything, D keeps the third byte of row 1 and two bytes of row 3, and E depends on the
    // AU-4 mode.
    switch (oh::PathGroupOf(c.type)) {
    case oh::PathGroup::A:
        Line(stream, row1(b(99)));
        Line(stream, row2(b(100), oh::kNa));
        Line(stream, row3(b(103), b(104), row3Third));
        break;
    case oh::PathGroup::B:
        Line(stream, row1(oh::kNa));
        Line(stream, row2(b(100), oh::kNa));
        Line(stream, row3(oh::kNa, oh::kNa, oh::kNa));
        break;
    case oh::PathGroup::C:
        Line(stream, row1(oh::kNa));
        Line(stream, row2(oh::kNa, oh::kNa));
        Line(stream, row3(oh::kNa, oh::kNa, oh::kNa));
        break;
    case oh::PathGroup::D:
        Line(stream, row1(b(99)));
        Line(stream, row2(oh::kNa, oh::kNa));
        Line(stream, row3(b(103), oh::kNa, row3Third));
        break;
    case oh::PathGroup::E:
        Line(stream, row1(b(99)));
        // Mode 1 is also the value that makes LowOrderOf add a VC-3 block, so the two outputs
        // change together.
        Line(stream, row2(b(100), oh::Au4Mode(*m_pData, c.type) == 1 ? oh::kNa : b(102)));
        Line(stream, row3(b(103), b(104), row3Third));
        break;
    case oh::PathGroup::Other:
        Line(stream, row1(b(99)));
        Line(stream, row2(b(100), b(102)));
        Line(stream, row3(b(103), b(104), row3Third));
        break;
    }
    // Written for every group; mode 0 gives "n/a". All 16 characters of the short form are shown
    // here, without the "<crc7>" marker used for the received trace.
    Line(stream, "     J1 Trace:" + oh::TraceText(c.oh, 34, c.oh.Byte(218), true));
    oh::LowOrderBlock(stream, c, oh::LowOrderOf(*m_pData, c.type), oh::Side::Transmit, tcm);
    Line(stream, "");
}

// Chooses between the valid and invalid writers. The record is read here only for its status bits;
// each writer called loads its own copy.
void SaveReportToFile::WriteRxOverheadTables(std::ostream& stream, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    if (m_pData == nullptr) {
        return;
    }
    SONET_OVERHEAD_STRUCT record{};
    m_pData->GetSonetRxOverheadConfig(record, 0);
    const report_sections::RecordBytes bytes(record);
    // One bit covers section and line, so these two switch together. The path block has its own
    // bit and can be valid while the others are not.
    if (oh::Invalid(bytes, 2)) {
        WriteInvalidRxSectionOverhead(stream, test);
        WriteInvalidRxLineOverhead(stream, test);
    } else {
        WriteRxSectionOverhead(stream, test);
        WriteRxLineOverhead(stream, test);
    }
    if (oh::Invalid(bytes, 3)) {
        WriteInvalidRxPathOverhead(stream, test);
    } else {
        WriteRxPathOverhead(stream, test);
    }
}

void SaveReportToFile::WriteRxSectionOverhead(std::ostream& stream, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    oh::Context c;
    oh::Load(*this, *m_pData, test, false, c);
    Line(stream, oh::TimeslotTitle(c, false));
    Line(stream, oh::Heading(c.sdhLine, 0));
    oh::SectionRows(stream, c, oh::Side::Receive);
    // The received trace needs its bit 8 set in both status words. This is stricter than the
    // negation of Invalid, which also accepts a clear bit in the first word.
    const bool shown = ((c.oh.Word32(297) >> 8) & 1U) != 0 && ((c.oh.Word32(301) >> 8) & 1U) != 0;
    if (c.layout.timeslot == 0 && shown) {
        Line(stream, "     J0 Trace:" + oh::TraceText(c.oh, 146, c.oh.Byte(217), false));
    }
}

void SaveReportToFile::WriteRxLineOverhead(std::ostream& stream, DWORD test) {
    save_report_to_file_overhead::ReceivedLineBlock(*this, m_pData, stream, test,
                                                    save_report_to_file_overhead::Side::Receive);
}

void SaveReportToFile::WriteRxPathOverhead(std::ostream& stream, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    oh::Context c;
    oh::Load(*this, *m_pData, test, false, c);
    const auto b = [&](std::size_t at) { return oh::Hex(c.oh.Byte(at)); };
    // For these types the second path byte is replaced by "n/a"; the other received path bytes are
    // printed whatever the path group is.
    const bool noB3 = oh::In(c.type, {{97, 99}, {187, 189}});
    // Types 98 and 99 only; types 188 and 189, which share their transmit path group, still show
    // this byte.
    const bool noK3 = c.type == 98 || c.type == 99;
    Line(stream, report_sections::ValueText(g_strPanelTitles, 4));
    Line(stream, oh::Heading(c.sdhLine, 2));
    Line(stream,
         oh::Row(
             {{oh::Path(0), b(210)}, {oh::Path(1), noB3 ? oh::kNa : b(98)}, {oh::Path(2), b(99)}}));
    Line(stream, oh::Row({{oh::Path(3), b(100)}, {oh::Path(4), b(101)}, {oh::Path(5), b(102)}}));
    Line(stream, oh::Row({{oh::Row3Label(c.sdhLine, 0), b(103)},
                          {oh::Row3Label(c.sdhLine, 1), noK3 ? oh::kNa : b(104)},
                          {oh::Row3Label(c.sdhLine, 2), b(105)}}));
    Line(stream, "     J1 Trace:" + oh::TraceText(c.oh, 34, c.oh.Byte(218), false));
    // tcm is passed as false because it only affects the transmit side.
    oh::LowOrderBlock(stream, c, oh::LowOrderOf(*m_pData, c.type), oh::Side::Receive, false);
    Line(stream, "");
}

void SaveReportToFile::WriteInvalidRxSectionOverhead(std::ostream& stream, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    oh::Context c;
    // The context is still needed: the title takes its timeslot from it and the heading its SDH
    // flag, although no overhead byte is printed.
    oh::Load(*this, *m_pData, test, false, c);
    Line(stream, oh::TimeslotTitle(c, false));
    Line(stream, oh::Heading(c.sdhLine, 0));
    oh::SectionRows(stream, c, oh::Side::Invalid);
    // Written for every timeslot, unlike the valid form, which shows the trace only in the first.
    Line(stream, "     J0 Trace: Invalid due to error(s)");
}

void SaveReportToFile::WriteInvalidRxLineOverhead(std::ostream& stream, DWORD test) {
    save_report_to_file_overhead::ReceivedLineBlock(*this, m_pData, stream, test,
                                                    save_report_to_file_overhead::Side::Invalid);
}

// Keeps the shape of the valid path table, with "!!" in every cell and a fixed text for the trace,
// so the report has the same lines either way.
void SaveReportToFile::WriteInvalidRxPathOverhead(std::ostream& stream, DWORD test) {
    namespace oh = save_report_to_file_overhead;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    oh::Context c;
    oh::Load(*this, *m_pData, test, false, c);
    const std::string& x = oh::kInvalid;
    Line(stream, report_sections::ValueText(g_strPanelTitles, 4));
    Line(stream, oh::Heading(c.sdhLine, 2));
    Line(stream, oh::Row({{oh::Path(0), x}, {oh::Path(1), x}, {oh::Path(2), x}}));
    Line(stream, oh::Row({{oh::Path(3), x}, {oh::Path(4), x}, {oh::Path(5), x}}));
    Line(stream, oh::Row({{oh::Row3Label(c.sdhLine, 0), x},
                          {oh::Row3Label(c.sdhLine, 1), x},
                          {oh::Row3Label(c.sdhLine, 2), x}}));
    Line(stream, "     J1 Trace: Invalid due to error(s)");
    // The kind of block still depends on the test type, so an invalid path gets the same low-order
    // rows as a valid one.
    oh::LowOrderBlock(stream, c, oh::LowOrderOf(*m_pData, c.type), oh::Side::Invalid, false);
    Line(stream, "");
}
