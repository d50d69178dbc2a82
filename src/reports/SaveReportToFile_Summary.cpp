// The SONET and SDH analyzer summaries of the setting report: rate, errors and alarms, the
// overhead byte tables, the overhead capture and generator blocks and the TCM analyzer summary.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/OverheadEngineTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/ReportLabelTexts.h"
#include "src/text/SonetSdhAlarmTexts.h"

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace save_report_to_file_summary {

using report_sections::Printf;
using report_sections::RecordBytes;
using report_sections::ValueText;

// A label: an item of a text table.
struct Label {
    const TextTable* table;
    std::size_t item;
    // Looked up on each call, so the constant Kind tables hold only a pointer and an item number
    // and build no strings at start-up.
    std::string Text() const { return ValueText(*table, item); }
};

// What differs between the SONET and the SDH summary.
struct Kind {
    // The interface codes this summary accepts. The two kinds have no code in common, so for a
    // given interface at most one summary writes anything. The list does not own its numbers; they
    // live as long as the namespace-scope constant that is initialised with them.
    std::initializer_list<int> interfaces;
    Label headings[4];           // section, line, path, low-order layers
    const char* indents[4];      // of the error table's headings
    // WriteAnalyzerSummary addresses these by position and ties each position to fixed record
    // offsets, so both kinds must keep this order.
    Label errors[8];             // B1, BPV/CV, B2, REI-L, B3, REI-P, BIP-2, REI-V
    // Each row is one printed line: the first label goes in the left half, the second in the
    // right. The rows run parallel to pairFields in WriteAnalyzerSummary.
    Label pairs[3][2];           // LOS/AIS-L, LOF/RDI-L, SEF/LOC-L
    const char* alarmIndents[4]; // of the alarm table's layer headings
    Label path[3];               // AIS-P, LOP-P, RDI-P (and LOM / H4-LOM)
    // Kept apart from the path labels because its line changes: it may share a line with a
    // low-order alarm, stand alone, or be left out.
    Label lom;
    Label lowOrder[4]; // AIS-V, LOP-V, RFI-V, RDI-V
    Label erdi[3];
};

constexpr const TextTable* kSonet = &g_strSonetReportLabels;
constexpr const TextTable* kLayers = &g_strAnalyzerPanelCaptions;

const Kind kSonetKind{
    {5, 6, 7, 8, 9, 10},
    {{kLayers, 8}, {kLayers, 9}, {kLayers, 10}, {kLayers, 11}},
    {"     ", "    ", "     ", "    "},
    {{kSonet, 21},
     {kSonet, 22},
     {kSonet, 23},
     {kSonet, 24},
     {kSonet, 25},
     {kSonet, 26},
     {kSonet, 27},
     {kSonet, 28}},
    {{{kSonet, 1}, {kSonet, 4}}, {{kSonet, 2}, {kSonet, 5}}, {{kSonet, 3}, {kSonet, 6}}},
    {"    ", "    ", "    ", "    "},
    {{kSonet, 7}, {kSonet, 8}, {kSonet, 10}},
    {kSonet, 9},
    {{kSonet, 14}, {kSonet, 15}, {kSonet, 16}, {kSonet, 17}},
    {{kSonet, 11}, {kSonet, 12}, {kSonet, 13}},
};

const Kind kSdhKind{
    {11, 12, 13, 14, 15, 16, 20},
    {{&g_strSdhLayerNames, 0},
     {&g_strSdhLayerNames, 1},
     {&g_strSdhLayerNames, 2},
     {&g_strSdhLayerNames, 3}},
    {"     ", "     ", "     ", "     "},
    {{&g_strSdhRsErrorAlarmNames, 3},
     {&g_strSdhRsErrorAlarmNames, 4},
     {&g_strSdhMsErrorAlarmNames, 0},
     {&g_strSdhMsErrorAlarmNames, 1},
     {&g_strSdhHpErrorAlarmNames, 0},
     {&g_strSdhHpErrorAlarmNames, 1},
     {&g_strSdhLpErrorAlarmNames, 0},
     {&g_strSdhLpErrorAlarmNames, 1}},
    {{{&g_strSdhRsErrorAlarmNames, 0}, {&g_strSdhMsErrorAlarmNames, 2}},
     {{&g_strSdhRsErrorAlarmNames, 1}, {&g_strSdhMsErrorAlarmNames, 3}},
     {{&g_strSdhRsErrorAlarmNames, 2}, {&g_strSdhMsErrorAlarmNames, 4}}},
    {"     ", "    ", "     ", "     "},
    {{&g_strSdhHpErrorAlarmNames, 2},
     {&g_strSdhHpErrorAlarmNames, 3},
     {&g_strSdhHpErrorAlarmNames, 5}},
    {&g_strSdhHpErrorAlarmNames, 4},
    {{&g_strSdhLpErrorAlarmNames, 2},
     {&g_strSdhLpErrorAlarmNames, 3},
     {&g_strSdhLpErrorAlarmNames, 4},
     {&g_strSdhLpErrorAlarmNames, 5}},
    {{&g_strSdhHpErrorAlarmNames, 6},
     {&g_strSdhHpErrorAlarmNames, 7},
     {&g_strSdhHpErrorAlarmNames, 8}},
};

bool OneOf(DWORD type, std::initializer_list<DWORD> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Both ends of a range belong to it, so {198, 198} matches the single type 198.
bool InRanges(DWORD type, std::initializer_list<std::pair<DWORD, DWORD>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [type](const auto& r) { return type >= r.first && type <= r.second; });
}

// --- Overhead capture and generator

// The bytes an overhead byte ID covers (IDs 0 to 27).
constexpr BYTE kByteIdCounts[28] = {2, 1, 1, 1, 1, 3, 3, 1, 2, 9, 1, 1, 1, 1,
                                    1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 1, 1, 1, 1};
// Captured entries and sequence entries the records hold.
constexpr BYTE kEntries = 16;

// The byte count of an ID; an ID outside the table covers no bytes (its name reads as out of
// bound).
std::int32_t ByteCount(BYTE id) {
    // The result is a signed 32-bit count because HexBytes and FormatHexBytes work with that type;
    // the bound is taken from the table itself.
    return id < std::size(kByteIdCounts) ? kByteIdCounts[id] : 0;
}

std::string HexBytes(const RecordBytes& record, std::size_t at, std::int32_t count) {
    BYTE bytes[16] = {};
    // The copy stops at the 16 bytes of the local array. The counts passed in come from ByteCount,
    // whose largest value is 9, so the count handed to FormatHexBytes below stays within the
    // array.
    for (std::int32_t k = 0; k < count && k < 16; ++k) {
        bytes[k] = record.Byte(at + static_cast<std::size_t>(k));
    }
    RkString text;
    SaveReportToFile::FormatHexBytes(text, count, bytes, " - ");
    // RkString can return a null pointer, from which a std::string must not be built, so that case
    // becomes an empty text.
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

std::string Caption(std::size_t item) {
    return ValueText(g_strOhEngineReportCaptions, item);
}

std::string TriggerStatus(BYTE running, BYTE rule, BYTE state) {
    // An engine that is not running, or whose rule is 1, has no trigger to report, and its state
    // byte is ignored.
    if (running != 1 || rule == 1) {
        return ValueText(g_strOhTriggerStatus, 0);
    }
    return ValueText(g_strOhTriggerStatus, state == 2 ? 1 : 2);
}

// The settings lines of one engine block from its five config fields at `at` (running, byte ID,
// ten values, ten masks, rule).
void WriteEngineSettings(std::ostream& stream, const RecordBytes& config, std::size_t at,
                         BYTE triggerState) {
    using report_sections::Line;
    // The fields lie at fixed distances from the block's start. For the capture block at 10 the ID
    // is at 11, the values at 12, the masks at 22 and the rule at 32; for the generator block at
    // 33 they are at 34, 35, 45 and 55.
    const BYTE id = config.Byte(at + 1);
    const std::int32_t count = ByteCount(id);
    const BYTE rule = config.Byte(at + 22);
    Line(stream, "   " + Caption(5) + ": " + ValueText(g_strOhByteNames, id));
    Line(stream,
         "   " + Caption(2) + ": " + ValueText(g_strOhTriggerRules, OhTriggerRuleItem(rule)));
    // Ten bytes are reserved for values and ten for masks, but only as many are printed as the
    // byte ID covers. An ID outside the table prints none.
    Line(stream, "   " + Caption(3) + ": " + HexBytes(config, at + 2, count));
    Line(stream, "   " + Caption(4) + ": " + HexBytes(config, at + 12, count));
    Line(stream, "   " + Caption(6) + ": " + TriggerStatus(config.Byte(at), rule, triggerState));
    Line(stream, "");
}

std::string Cell(const std::string& text) {
    return report_sections::Centred(text, 20);
}

} // namespace save_report_to_file_summary

// Writes the settings, then a table of captured values with their lengths. The settings come from
// the config record and the captured entries from the statistics record, so both are needed.
void SaveReportToFile::WriteOhCaptureBlock(std::ostream& stream, const BYTE* config,
                                           std::size_t configSize, const BYTE* stats,
                                           std::size_t statsSize) {
    namespace s = save_report_to_file_summary;
    using report_sections::Line;
    const report_sections::RecordBytes engine(config, configSize);
    const report_sections::RecordBytes captured(stats, statsSize);
    Line(stream, "");
    Line(stream, "");
    Line(stream, s::Caption(0));
    // The trigger state is at byte 205 of the statistics for the capture engine and at 206 for the
    // generator engine.
    s::WriteEngineSettings(stream, engine, 10, captured.Byte(205));
    // The limit keeps the loop inside the record's arrays: entry 15 has its values at 163 to 172
    // and its frame count at 203, right before the trigger state at 205. Without entries the block
    // ends after the settings, with no table head.
    const BYTE entries = std::min(captured.Byte(11), s::kEntries);
    if (entries == 0) {
        return;
    }
    Line(stream, s::Cell(report_sections::ValueText(g_strOhByteNames, engine.Byte(11))) +
                     s::Cell(report_sections::ValueText(g_strOhCaptureColumns, 1)) +
                     s::Cell(report_sections::ValueText(g_strOhCaptureColumns, 2)) +
                     s::Cell(report_sections::ValueText(g_strOhCaptureColumns, 3)));
    // The number of bytes per entry follows the ID stored with the captured data, while the column
    // head above names the ID in the config.
    const std::int32_t count = s::ByteCount(captured.Byte(10));
    double cumulative = 0.0;
    for (BYTE k = 0; k < entries; ++k) {
        const WORD frames = captured.Word16(173 + 2U * k);
        // A SONET or SDH frame lasts 125 microseconds, so the result is in milliseconds: 8 frames
        // give 1.0. The running total adds unrounded values, so three entries of one frame print
        // 0.1 each but end at 0.4.
        const double duration = frames * 0.125;
        cumulative += duration;
        Line(stream, s::Cell(s::HexBytes(captured, 13 + 10U * k, count)) +
                         s::Cell(report_sections::Printf("%d", frames)) +
                         s::Cell(report_sections::Printf("%.1f", duration)) +
                         s::Cell(report_sections::Printf("%.1f", cumulative)));
    }
}

// Follows the capture block's pattern, but the sequence to send is part of the config record; the
// statistics supply only the trigger state.
void SaveReportToFile::WriteOhGeneratorBlock(std::ostream& stream, const BYTE* config,
                                             std::size_t configSize, const BYTE* stats,
                                             std::size_t statsSize) {
    namespace s = save_report_to_file_summary;
    using report_sections::Line;
    const report_sections::RecordBytes engine(config, configSize);
    const report_sections::RecordBytes engineStats(stats, statsSize);
    Line(stream, "");
    Line(stream, "");
    Line(stream, s::Caption(1));
    s::WriteEngineSettings(stream, engine, 33, engineStats.Byte(206));
    // Limited like the captured entries: item 15 has its values at 209 to 218, and the frame
    // counts start at 219.
    const BYTE length = std::min(engine.Byte(57), s::kEntries);
    if (length == 0) {
        return;
    }
    const BYTE id = engine.Byte(34);
    const std::int32_t count = s::ByteCount(id);
    Line(stream, s::Cell(report_sections::ValueText(g_strOhByteNames, id)) +
                     s::Cell(report_sections::ValueText(g_strOhCaptureColumns, 1)));
    for (BYTE k = 0; k < length; ++k) {
        Line(stream, s::Cell(s::HexBytes(engine, 59 + 10U * k, count)) +
                         s::Cell(report_sections::Printf("%d", engine.Word16(219 + 2U * k))));
    }
}

// Two label and value pairs on one line. Each half is a label field of 26 and a value centred in
// 16, and the right half starts at m_nHalfLineColumn so that it lines up with the layer headings
// above it.
void SaveReportToFile::WriteAlarmPairLine(std::ostream& stream, const RkString& left,
                                          std::int32_t leftValue, const RkString& right,
                                          std::int32_t rightValue) {
    const auto text = [](const RkString& label) {
        return label.c_str() != nullptr ? std::string(label.c_str()) : std::string();
    };
    std::string line = report_sections::Padded("       " + text(left), 26) +
                       report_sections::Centred(report_sections::Printf("%d", leftValue), 16);
    line = report_sections::Padded(line, m_nHalfLineColumn);
    line += report_sections::Padded("    " + text(right), 26) +
            report_sections::Centred(report_sections::Printf("%d", rightValue), 16);
    report_sections::Line(stream, line);
}

// One routine writes both summaries: the texts come from Kind, while the record offsets are
// common. The remaining differences are decided by the sdh flag and the test type.
void SaveReportToFile::WriteAnalyzerSummary(bool sdh, DWORD test) {
    namespace s = save_report_to_file_summary;
    using report_sections::Line;
    if (m_pData == nullptr) {
        return;
    }
    // The test number must be exactly 1 or 2, because the index made from it selects a resource
    // owner and a position in the test case record.
    if (test != 1 && test != 2) {
        TraceMsg("report: no analyzer summary for test %u", test);
        return;
    }
    const s::Kind& kind = sdh ? s::kSdhKind : s::kSonetKind;
    const DWORD index = test - 1U;
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    CUpdateDataStruct& data = *m_pData;
    // The records are zeroed first and the getters' return values are not used, so a field that a
    // getter does not fill prints as zero.
    SONET_ANALYSER_CONFIG analyserRecord{};
    TEST_CASE_CONFIG testCase{};
    FREQ_OFFSET_RESULT result{};
    FREQ_OFFSET_STATS stats{};
    FREQ_OFFSET_CONFIG offsetConfig{};
    SONET_OH_ENGINE_CONFIG_STRUCT engineConfig{};
    OH_ENGINE_STATS engineStats{};
    data.GetSonetAnalyserConfig(analyserRecord, 0);
    data.GetTestCaseConfig(testCase, 0);
    data.GetFreqOffsetResult(result, 0);
    data.GetFreqOffsetStats(stats);
    data.GetFreqOffsetConfig(offsetConfig, 0);
    data.GetOHEngineConfig(engineConfig, 0);
    data.GetOHEngineStats(engineStats, 0);
    uds::ResourceOwnership owners{};
    data.GetResourceOwnership(owners);
    // The owner entry at 13 or 14 gives the interface code of test 1 or 2. A code that this kind
    // does not list ends the call before the title is written.
    const int interfaceCode = owners[13 + index];
    if (std::find(kind.interfaces.begin(), kind.interfaces.end(), interfaceCode) ==
        kind.interfaces.end()) {
        return;
    }
    const report_sections::RecordBytes a(analyserRecord);
    // The per-test fields repeat every 17 bytes, so the type is at 4 for test 1 and at 21 for test
    // 2.
    const DWORD type = report_sections::RecordBytes(testCase).Word32(4 + 17 * index);
    const bool bpv = s::OneOf(type, {4, 5, 6, 11, 28, 34});
    const bool vc12 = sdh && owners[10] == 5;
    // SDH decides on the low-order layer from resource entry 10, SONET from the test type. The
    // flag controls the error rows, the alarm layout and the argument to the inject block.
    const bool lowOrder = sdh ? (owners[10] == 5 || owners[10] == 6)
                              : s::OneOf(type, {6, 8, 13, 17, 21, 28, 29, 30, 31, 32});
    // The offset result belongs to one test at a time; it counts here only when its index is this
    // test's.
    const BYTE offsets = report_sections::RecordBytes(result).Word32(14) == index ? 1 : 0;
    std::ostream& stream = file.Stream();

    // Title and rate.
    file.Write(sdh ? report_sections::ValueText(g_strSdhAnalyzerTitles, 0)
                   : report_sections::ValueText(
                         data.GetNamingMode() == 1 ? g_strPanelTitlesSdh : g_strPanelTitles, 6));
    const auto pdh = [](std::size_t item) {
        return report_sections::ValueText(g_strPdhReportLabels, item);
    };
    file.Write("   " + pdh(0) + ":");
    std::int64_t rate = a.Int64(267);
    BYTE fail = a.Byte(275);
    std::int64_t values[8] = {};
    // A nonzero byte 5 replaces the rate with -1, clears the fail flag and leaves all eight values
    // at zero, so older figures in the record are not printed.
    if (a.Byte(5) != 0) {
        rate = -1;
        fail = 0;
    } else {
        values[0] = report_sections::RecordBytes(stats).Int64(42);
        values[1] =
            report_sections::Truncated(report_sections::RecordBytes(offsetConfig).Double(14));
        values[2] = report_sections::Truncated(a.Double(390));
        values[3] = report_sections::Truncated(a.Double(382));
        values[4] = a.Int64(285);
        values[5] = a.Int64(406);
        values[6] = a.Int64(277);
        values[7] = a.Int64(398);
    }
    // The values are passed by position, so the filling order above must match the parameter order
    // of WriteRateLine.
    WriteRateLine(stream, rate, fail, offsets, values[0], values[1], values[2], values[3],
                  values[4], values[5], values[6], values[7], 0, 0.0);

    // Errors.
    file.Write("   " + pdh(19));
    file.Write(std::string(26, ' ') + report_sections::Centred(pdh(21), 16) +
               report_sections::Centred(pdh(22), 16) + report_sections::Centred(pdh(23), 16));
    // Takes a position in Kind's error labels, the offsets of two counters and a rate. Rows for
    // which no rate is read from the record pass -3.0 in its place.
    const auto error = [&](std::size_t label, std::size_t first, std::size_t second, double r) {
        WriteErrorCountLine(stream, RkString(kind.errors[label].Text()), a.Word32(first),
                            a.Word32(second), r);
    };
    file.Write(kind.indents[0] + kind.headings[0].Text());
    error(0, 26, 34, a.Double(307));
    // This row depends on the test type, so the section layer has one or two error rows.
    if (bpv) {
        error(1, 30, 38, -3.0);
    }
    file.Write(kind.indents[1] + kind.headings[1].Text());
    error(2, 84, 100, a.Double(315));
    error(3, 80, 96, -3.0);
    file.Write(kind.indents[2] + kind.headings[2].Text());
    error(4, 144, 156, a.Double(323));
    error(5, 140, 152, -3.0);
    if (lowOrder) {
        file.Write(kind.indents[3] + kind.headings[3].Text());
        error(6, 207, 227, -3.0);
        error(7, 195, 223, -3.0);
    }

    // Alarms.
    const std::size_t half = m_nHalfLineColumn;
    file.Write("   " + pdh(20));
    // The same heading is written for each half: 24 spaces, then the caption centred in 14. The
    // left copy is padded to the half-line column, where the right one starts.
    const std::string seconds = std::string(24, ' ') + report_sections::Centred(pdh(21), 14);
    file.Write(report_sections::Padded(seconds, half) + seconds);
    file.Write(report_sections::Padded(kind.alarmIndents[0] + kind.headings[0].Text(), half) +
               kind.alarmIndents[1] + kind.headings[1].Text());
    // Record offsets in the same arrangement as Kind::pairs: for row 0 the left value is at 18 and
    // the right one at 64.
    const DWORD pairFields[3][2] = {{18, 64}, {22, 68}, {14, 92}};
    for (std::size_t p = 0; p < 3; ++p) {
        WriteAlarmPairLine(stream, RkString(kind.pairs[p][0].Text()), a.Int32(pairFields[p][0]),
                           RkString(kind.pairs[p][1].Text()), a.Int32(pairFields[p][1]));
    }
    const auto pair = [&](const s::Label& left, std::size_t lv, const s::Label& right,
                          std::size_t rv) {
        WriteAlarmPairLine(stream, RkString(left.Text()), a.Int32(lv), RkString(right.Text()),
                           a.Int32(rv));
    };
    const auto count = [&](const s::Label& label, std::size_t at) {
        WriteCountLine(stream, RkString(label.Text()), a.Word32(at), 0);
    };
    // With a low-order layer the path alarms move to the left half and the low-order alarms fill
    // the right half; without one the path alarms stand alone, one per line.
    if (lowOrder) {
        file.Write(report_sections::Padded(kind.alarmIndents[2] + kind.headings[2].Text(), half) +
                   kind.alarmIndents[3] + kind.headings[3].Text());
        pair(kind.path[0], 120, kind.lowOrder[0], 183);
        pair(kind.path[1], 60, kind.lowOrder[1], 179);
        // When resource entry 10 is 5 in SDH, this alarm stands alone and the third low-order
        // alarm is left out. Otherwise the two share a line.
        if (vc12) {
            count(kind.lom, 148);
        } else {
            pair(kind.lom, 148, kind.lowOrder[2], 191);
        }
        pair(kind.path[2], 124, kind.lowOrder[3], 187);
        count(kind.erdi[0], 128);
        count(kind.erdi[1], 132);
    } else {
        file.Write(kind.alarmIndents[2] + kind.headings[2].Text());
        count(kind.path[0], 120);
        count(kind.path[1], 60);
        count(kind.path[2], 124);
        count(kind.erdi[0], 128);
        count(kind.erdi[1], 132);
    }
    // The third label of this group closes both layouts, so it is written once after the branches.
    count(kind.erdi[2], 136);
    file.Write("");

    // The overhead.
    WriteTxOverheadTable(stream, index);
    WriteRxOverheadTables(stream, index);
    WriteOhInjectBlock(stream, lowOrder ? 1 : 0, index);
    WriteOhCommandsTxBlock(stream, index);
    WriteOhCommandsRxBlock(stream, index);
    // The type lists are separate because the two kinds number their tests differently; the SDH
    // types are nine apart, from 82 to 190.
    if (sdh ? s::OneOf(type, {82, 91, 100, 109, 118, 127, 136, 145, 154, 163, 172, 181, 190})
            : s::OneOf(type, {10, 11, 15, 19, 23})) {
        WritePatternBlock(stream, sdh);
    }
    const auto* config = reinterpret_cast<const BYTE*>(&engineConfig);
    const auto* engine = reinterpret_cast<const BYTE*>(&engineStats);
    WriteOhCaptureBlock(stream, config, sizeof engineConfig, engine, sizeof engineStats);
    // The ranges suppress the generator block for SONET only. An SDH summary has it for every
    // type, even one whose number falls inside a range.
    const bool noGenerator = !sdh && s::InRanges(type, {{4, 11},
                                                        {28, 29},
                                                        {34, 35},
                                                        {83, 100},
                                                        {173, 190},
                                                        {192, 193},
                                                        {198, 198},
                                                        {204, 205},
                                                        {210, 210},
                                                        {216, 217},
                                                        {222, 222}});
    if (!noGenerator) {
        WriteOhGeneratorBlock(stream, config, sizeof engineConfig, engine, sizeof engineStats);
    }
    file.Write("");

    // The TCM summaries open the file themselves: this section's lines go first.
    stream.flush();
    // The two checks are independent, so a type can get both TCM summaries, one or none. Argument
    // 0 asks for the high-order one and 1 for the low-order one.
    if (IsHopTcmEnabled(type) == 1) {
        WriteTcmAnalyzerSummary(0);
    }
    if (IsLopTcmEnabled(type) == 1) {
        WriteTcmAnalyzerSummary(1);
    }
    // Only the SDH summary ends with its own separator line, placed after the TCM summaries.
    if (sdh) {
        WriteSeparatorLine(stream);
        file.Write("");
    }
}

// The flag picks the label set and the accepted interface codes; a call for a test whose interface
// belongs to the other kind writes nothing.
void SaveReportToFile::WriteSonetAnalyzerSummary(DWORD test) {
    WriteAnalyzerSummary(false, test);
}

void SaveReportToFile::WriteSdhAnalyzerSummary(DWORD test) {
    WriteAnalyzerSummary(true, test);
}
