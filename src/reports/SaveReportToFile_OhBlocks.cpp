// The OH inject alarms and errors block and the OH commands TX and RX blocks of the analyzer
// summaries.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/ApsTexts.h"
#include "src/text/OverheadCommandTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SettingReportTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace save_report_to_file_oh_blocks {

using report_sections::Printf;
using report_sections::RecordBytes;
using report_sections::ValueText;

// Both ends belong to the range, so a single type is written with the same number twice, as in
// {13, 13}.
struct Range {
    DWORD first;
    DWORD last;
};

// True when the type lies in at least one of the ranges. The order of the ranges does not matter,
// and an empty list gives false.
bool In(DWORD type, std::initializer_list<Range> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [type](const Range& r) { return type >= r.first && type <= r.last; });
}

// The alarm fields a test type leaves out of the inject block.
struct ShowFlags {
    // These flags reach further than their names: ais covers AIS-P and AIS-V, lop covers LOP-P and
    // LOP-V, lom also covers RFI-V, and erdi covers the three ERDI fields. LOF, SEF, AIS-L, RDI-L,
    // RDI-P and RDI-V have no flag and are shown for every type.
    bool los = true;
    bool ais = true;
    bool lop = true;
    bool lom = true;
    bool erdi = true;
};

// Starts with everything shown and lets the first matching list switch fields off. A new test type
// should go into exactly one list, because later branches are not looked at after a match.
ShowFlags ShowFlagsOf(DWORD type) {
    ShowFlags f;
    // These types keep all the fields. They have to leave here, since they appear in none of the
    // lists below and the last branch would take LOP away from them.
    if (In(type, {{13, 13},
                  {17, 17},
                  {21, 21},
                  {30, 32},
                  {106, 108},
                  {115, 117},
                  {124, 126},
                  {133, 135},
                  {142, 144},
                  {151, 153}})) {
        return f;
    }
    if (In(type,
           {{7, 10},    {12, 12},   {14, 16},   {18, 20},   {22, 23},   {29, 29},   {35, 38},
            {79, 79},   {83, 94},   {96, 96},   {100, 105}, {109, 114}, {118, 123}, {127, 132},
            {136, 141}, {145, 150}, {154, 154}, {198, 201}, {210, 213}, {222, 225}})) {
        // The common case for the listed types: LOP stays while LOM, and with it RFI-V, goes. Type
        // 36 lies in 35 to 38 and ends here.
        f.lom = false;
    } else if (In(type, {{4, 5}, {11, 11}, {34, 34}, {74, 78}, {82, 82}})) {
        f.lop = f.lom = false;
    } else if (type == 95) {
        f.lom = f.erdi = false;
    } else if (type == 97) {
        f.ais = f.lop = f.lom = f.erdi = false;
    } else if (type == 98 || type == 99) {
        f.lop = f.lom = f.erdi = false;
    } else if (In(type, {{173, 184}, {186, 186}, {190, 190}, {192, 192}, {204, 204}, {216, 216}})) {
        f.los = f.lom = false;
    } else if (type == 185) {
        f.los = f.lom = f.erdi = false;
    } else if (type == 187) {
        // Type 187 loses all five groups, so its path and VT layers are left with their RDI field
        // alone.
        f.los = f.ais = f.lop = f.lom = f.erdi = false;
    } else if (type == 188 || type == 189) {
        f.los = f.lop = f.lom = f.erdi = false;
    } else {
        // The fallback for types in no list hides LOP only. Type 0, which Read returns when the
        // test number is above 1, also ends here.
        f.lop = false;
    }
    return f;
}

// One alarm field: its SONET and SDH formats, its record byte and whether it is shown.
struct Field {
    const char* sonet;
    const char* sdh;
    std::size_t at;
    bool shown;
};

// Joins the visible fields of a layer into one line. A non-zero byte counts as ON, and the %3s in
// the formats pads it to the width of OFF so that the columns stay aligned.
void AlarmLine(std::ostream& stream, const RecordBytes& inject, bool sdh,
               std::initializer_list<Field> fields) {
    std::string line;
    for (const Field& field : fields) {
        if (field.shown) {
            line +=
                Printf(sdh ? field.sdh : field.sonet, inject.Byte(field.at) != 0 ? "ON" : "OFF");
        }
    }
    // When the flags hide the whole set, as happens with the three ERDI fields, no line is written
    // and the report gets no blank gap.
    if (!line.empty()) {
        report_sections::Line(stream, line);
    }
}

// The error type lines by type, SONET and SDH wording (the rate text in place of "%s").
constexpr const char* kErrorLines[8][2] = {
    {"     Error Type: Section B1 (Bip)           Error Rate: %3s",
     "     Error Type: RS B1 (Bip)                Error Rate: %3s"},
    {"     Error Type: BPV                        Error Rate: %3s",
     "     Error Type: RS CV                      Error Rate: %3s"},
    {"     Error Type: Line B2 (Bip)              Error Rate: %3s",
     "     Error Type: MS B2 (Bip)                Error Rate: %3s"},
    {"     Error Type: Line REI-L                 Error Rate: %3s",
     "     Error Type: MS REI                     Error Rate: %3s"},
    {"     Error Type: Path B3 (Bip)              Error Rate: %3s",
     "     Error Type: HP B3 (Bip)                Error Rate: %3s"},
    {"     Error Type: Path REI-P                 Error Rate: %3s",
     "     Error Type: HP REI                     Error Rate: %3s"},
    {"     Error Type: VT1.5 BIP-2                Error Rate: %3s",
     "     Error Type: LP BIP-2                   Error Rate: %3s"},
    {"     Error Type: VT1.5 REI-V                Error Rate: %3s",
     "     Error Type: LP REI                     Error Rate: %3s"},
};

// The SONET names share a table with other captions and start at entry 8, so layer 3 reads entry
// 11. The SDH names have a table of their own that starts at 0.
std::string LayerName(bool sdh, std::size_t layer) {
    return sdh ? ValueText(g_strSdhLayerNames, layer)
               : ValueText(g_strAnalyzerPanelCaptions, 8 + layer);
}

// What the three blocks need to know about a test. sdhLine chooses the wording of the fields and
// the title of the RX block, while the titles of the inject and TX blocks follow the naming mode
// of the data object, so the two can differ.
struct Common {
    DWORD type = 0;
    bool sdhLine = false;
    int payload = -1;
};

// Collects the test type and the line settings in one place so that the blocks agree on them. The
// data object must exist; the callers check that before they call.
Common Read(CUpdateDataStruct& data, DWORD test) {
    Common c;
    TEST_CASE_CONFIG testCase{};
    data.GetTestCaseConfig(testCase, 0);
    // Test cases lie 17 bytes apart, so test 0 reads offset 4 and test 1 offset 21. A higher
    // number would read beyond the second case and gets type 0 instead.
    c.type = test <= 1 ? RecordBytes(testCase).Word32(4 + 17 * test) : 0;
    uds::ResourceOwnership owners{};
    data.GetResourceOwnership(owners);
    c.sdhLine = owners[9] == 2;
    c.payload = owners[10];
    return c;
}

// Only the low four bits of the byte carry the status, so 0xF4 looks up entry 4. The mask also
// limits the index to 0 to 15.
std::string SyncStatus(bool sdh, BYTE s1) {
    return ValueText(sdh ? g_strSdhSyncStatusNames : g_strS1MessagesSonet, s1 & 0x0FU);
}

// Building a std::string from a null pointer is undefined, so a label without text becomes an
// empty string here.
std::string SignalLabel(bool sdh, BYTE c2) {
    const RkString text = sdh ? SaveReportToFile::FormatSdhSignalLabel(c2)
                              : SaveReportToFile::FormatSonetSignalLabel(c2);
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

std::string Caption(std::size_t item) {
    return ValueText(g_strSonetCommandCaptions, item);
}

} // namespace save_report_to_file_oh_blocks

// Writes the alarms layer by layer, then the error type, then the tandem connection summaries when
// the type has them. The test type decides which fields appear and the line setting decides their
// wording; the values come from one inject record.
void SaveReportToFile::WriteOhInjectBlock(std::ostream& stream, BYTE, DWORD test) {
    namespace b = save_report_to_file_oh_blocks;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    SONET_OVERHEAD_INJECT_STRUCT record{};
    m_pData->GetSonetOverheadInject(record, 0);
    const report_sections::RecordBytes inject(record);
    const b::Common c = b::Read(*m_pData, test);
    const b::ShowFlags f = b::ShowFlagsOf(c.type);
    const bool sdh = c.sdhLine;

    Line(stream, report_sections::ValueText(
                     m_pData->GetNamingMode() == 1 ? g_strPanelTitlesSdh : g_strPanelTitles, 5));
    Line(stream, "   " + b::LayerName(sdh, 0));
    b::AlarmLine(stream, inject, sdh,
                 {{"    LOS:      %3s", "    LOS:      %3s", 9, f.los},
                  {"    LOF:      %3s", "    LOF:      %3s", 10, true},
                  {"    SEF:      %3s", "    OOF:      %3s", 8, true}});
    Line(stream, "   " + b::LayerName(sdh, 1));
    b::AlarmLine(stream, inject, sdh,
                 {{"    AIS-L:   %3s", "    MS-AIS:   %3s", 12, true},
                  {"    RDI-L:   %3s", "    MS-RDI:   %3s", 13, true}});
    Line(stream, "   " + b::LayerName(sdh, 2));
    b::AlarmLine(stream, inject, sdh,
                 {{"    AIS-P:   %3s", "    AU-AIS:   %3s", 15, f.ais},
                  {"    LOP-P:   %3s", "    AU-LOP:   %3s", 11, f.lop},
                  {"      LOM:   %3s", "    H4-LOM:   %3s", 20, f.lom},
                  {"    RDI-P:   %3s", "    HP-RDI:   %3s", 16, true}});
    b::AlarmLine(stream, inject, sdh,
                 {{"    ERDI-PSD: %3s", "    ERDI-PSD: %3s", 17, f.erdi},
                  {"    ERDI-PCD: %3s", "    ERDI-PCD: %3s", 18, f.erdi},
                  {"    ERDI-PPD: %3s", "    ERDI-PPD: %3s", 19, f.erdi}});
    Line(stream, "   " + b::LayerName(sdh, 3));
    b::AlarmLine(stream, inject, sdh,
                 {{"    AIS-V:   %3s", "    TU-AIS:   %3s", 24, f.ais},
                  {"    LOP-V:   %3s", "    TU-LOP:   %3s", 23, f.lop},
                  {"    RFI-V:   %3s", "    TU-RFI:   %3s", 29, f.lom},
                  {"    RDI-V:   %3s", "    TU-RDI:   %3s", 25, true}});

    Line(stream, "   " + report_sections::ValueText(g_strInjectCaptions, 8));
    // Byte 35 is an index into the error lines and byte 36 tells whether an error is set at all.
    // Byte 36 is tested first, so an index left in the record has no effect while it is not 1.
    const BYTE errorType = inject.Byte(35);
    if (inject.Byte(36) != 1) {
        Line(stream, "     Error Type: None                       Error Rate: None");
    } else if (errorType >= std::size(b::kErrorLines)) {
        // No line of its own, and its rate word would lie past the record's eight words.
        Line(stream, std::string("     Error Type: ") + report_sections::kOutOfBoundValue);
    } else {
        // Each error type has a rate word of its own, four bytes apart from offset 41. Type 2
        // reads offset 49 and type 7, the last one, offset 69.
        const DWORD word = inject.Word32(41 + 4U * errorType);
        // Bit 15 marks a continuous error and overrides the rest. Otherwise the top byte is the
        // whole digit, the next byte the tenth and the low 15 bits the exponent: 0x01050003 prints
        // as 1.5x10E-3.
        const std::string rate =
            (word & 0x8000U) != 0
                ? std::string("Continuous")
                : report_sections::Printf("%d.%dx10E-%d", static_cast<int>(word >> 24),
                                          static_cast<int>((word >> 16) & 0xFFU),
                                          static_cast<int>(word & 0x7FFFU));
        Line(stream, report_sections::Printf(b::kErrorLines[errorType][sdh ? 1 : 0], rate.c_str()));
    }
    Line(stream, "");
    if (IsHopTcmEnabled(c.type) == 1) {
        // WriteTcmGeneratorSummary is not given this stream, so the lines buffered here must go
        // out first to stay ahead of the summary. The same holds for the call below; the argument
        // is 0 for the HOP summary and 1 for the LOP one.
        stream.flush();
        WriteTcmGeneratorSummary(0);
    }
    if (IsLopTcmEnabled(c.type) == 1) {
        stream.flush();
        WriteTcmGeneratorSummary(1);
    }
    Line(stream, "");
}

// Reports the values being sent: synchronisation status, signal label and a two-bit code. Its
// layout differs from the RX block, which adds the pointer values.
void SaveReportToFile::WriteOhCommandsTxBlock(std::ostream& stream, DWORD test) {
    namespace b = save_report_to_file_oh_blocks;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    SONET_OVERHEAD_STRUCT record{};
    m_pData->GetSonetTxOverheadConfig(record, 0);
    const report_sections::RecordBytes oh(record);
    const b::Common c = b::Read(*m_pData, test);
    Line(stream, report_sections::ValueText(
                     m_pData->GetNamingMode() == 1 ? g_strPanelTitlesSdh : g_strPanelTitles, 23));
    Line(stream, "   " + b::Caption(9));
    Line(stream, "     " + b::SyncStatus(c.sdhLine, oh.Byte(33)));
    // For these types the caption and the label are both left out. The RX block treats this
    // differently: it keeps the caption and prints n/a, and does so for type 8 only.
    if (!(c.type == 8 || c.type == 29 || (c.type >= 88 && c.type <= 90))) {
        Line(stream, "   " + b::Caption(26));
        Line(stream, "     " + b::SignalLabel(c.sdhLine, oh.Byte(99)));
    }
    Line(stream, "   " + b::Caption(29));
    const BYTE code = oh.Byte(296);
    // The code is shown as two binary digits, made from decimal numbers that look like them. Code
    // 1 prints 01, code 2 prints 10, code 3 prints 11, and other values print 00.
    const int bits = code == 1 ? 1 : code == 2 ? 10 : code == 3 ? 11 : 0;
    Line(stream, report_sections::Printf("     %02d", bits));
    Line(stream, "");
}

// Reports the received values from the RX record, which has the same layout as the TX one, so the
// status and label come from the same offsets 33 and 99.
void SaveReportToFile::WriteOhCommandsRxBlock(std::ostream& stream, DWORD test) {
    namespace b = save_report_to_file_oh_blocks;
    using report_sections::Line;
    using report_sections::Printf;
    if (m_pData == nullptr) {
        return;
    }
    SONET_OVERHEAD_STRUCT record{};
    m_pData->GetSonetRxOverheadConfig(record, 0);
    const report_sections::RecordBytes oh(record);
    const b::Common c = b::Read(*m_pData, test);
    Line(stream,
         report_sections::ValueText(c.sdhLine ? g_strPanelTitlesSdh : g_strPanelTitles, 24));
    Line(stream, "   " + b::Caption(9));
    Line(stream, "     " + b::SyncStatus(c.sdhLine, oh.Byte(33)));
    Line(stream, "   " + b::Caption(26));
    Line(stream,
         c.type == 8 ? std::string("     n/a") : "     " + b::SignalLabel(c.sdhLine, oh.Byte(99)));
    Line(stream, "   " + b::Caption(12));
    Line(stream,
         "     " + (c.sdhLine ? report_sections::ValueText(g_strPointerTypes, 0) : b::Caption(13)));
    // The pointer value has ten bits: the low two of byte 13 and the whole of byte 14. With 0x6A
    // and 0x0A this gives 2 * 256 + 10 = 522. The mask drops the upper bits of byte 13, which are
    // not part of the value, and keeps the result within 0 to 1023.
    const int pointer = (oh.Byte(13) & 3) * 256 + oh.Byte(14);
    Line(stream, Printf("       %s:  %d", b::Caption(27).c_str(), oh.Int32(109)));
    Line(stream, Printf("       %s:  %d", b::Caption(28).c_str(), oh.Int32(113)));
    Line(stream, Printf("       %s:  %d", b::Caption(16).c_str(), pointer));
    // A second pointer group exists only on a SONET line with payload 4 or 9. Its last value is
    // read as a ready 32-bit number at offset 137, not put together from two bytes like the one
    // above.
    if (!c.sdhLine && (c.payload == 4 || c.payload == 9)) {
        Line(stream, "     " + b::Caption(19));
        Line(stream, Printf("       %s:  %d", b::Caption(27).c_str(), oh.Int32(129)));
        Line(stream, Printf("       %s:  %d", b::Caption(28).c_str(), oh.Int32(133)));
        Line(stream, Printf("       %s:  %d", b::Caption(22).c_str(), oh.Int32(137)));
    }
    Line(stream, "");
}
