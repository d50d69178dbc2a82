// The multiplex settings sections (AU-3, AU-4, VT and VC, M13, E13 with its E3 analyzer summary,
// E34) and the loop-through grid.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SignalFunctionRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/E13MuxTexts.h"
#include "src/text/PanelTitleTexts.h"
#include "src/text/SettingReportTexts.h"

#include <ostream>
#include <string>

namespace save_report_to_file_mux {

// Labelled pads the label of a settings line to this width. WriteLoopThroughGrid centres cell
// numbers and states in kCellWidth characters, and its rule length of 11 per column is kCellWidth
// plus one bar, so that literal must change together with the constant.
constexpr int kSettingsWidth = 30;
constexpr int kCellWidth = 10;
// Width in bits of the DWORD that holds the loop-through states. Shifting a 32-bit value by 32 or
// more is undefined in C++, so the grid compares the bit number with this before it shifts.
constexpr DWORD kMaskBits = 32;

// Indexed by the kind byte of the VT record, so the order of the entries matters: kind 0 reads the
// VT1.5 names and kind 3 the VT2 names. WriteVTMuxSection checks the index against the size of
// this table before using it.
const TextTable* const kVtUnusedContents[] = {
    &g_strVT15UnusedContentNames, &g_strVC12UnusedContentNames, &g_strVC11UnusedContentNames,
    &g_strVT2UnusedContentNames};

void Labelled(std::ostream& stream, const std::string& label, const std::string& value) {
    SaveReportToFile::WriteLabelValue(stream, RkString(label), RkString(value), kSettingsWidth);
}

// Callers add 1 to a zero-based record byte before the call. The byte is promoted to int for that
// sum, so 255 prints as 256 and does not wrap to 0.
std::string Number(long long value) {
    return report_sections::Printf("%lld", value);
}

// The heading of a results table: 26 blanks and the centred column titles.
std::string ColumnHeading(std::initializer_list<const char*> titles) {
    std::string line(26, ' ');
    // Titles take 16 characters each behind the blanks, so with three titles the second is centred
    // in the field that starts at column 42 and the third in the one at column 58. The count lines
    // written below a heading have to keep to the same fields.
    for (const char* title : titles) {
        line += report_sections::Centred(title, 16);
    }
    return line;
}

} // namespace save_report_to_file_mux

// Prints the AU-3 position kept for one line rate. The null and rate checks come before the
// section file is opened, so a call that fails them adds nothing to the report, not even a
// heading.
void SaveReportToFile::WriteAU3MuxSection(DWORD, DWORD rate) {
    namespace mux = save_report_to_file_mux;
    if (m_pData == nullptr) {
        return;
    }
    if (rate < 5 || rate > 8) {
        TraceMsg("report: no AU-3 multiplex section for rate code %u", rate);
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    STM_MUX_CONFIG record{};
    report_sections::ReadAu3MuxConfig(*m_pData, rate - 5, record);
    const report_sections::RecordBytes bytes(record);
    file.Write("AU-3 MUX Configuration");
    mux::Labelled(file.Stream(), "AUG-1", mux::Number(bytes.Byte(9) + 1));
    mux::Labelled(file.Stream(), "AU-3", mux::Number(bytes.Byte(11) + 1));
    mux::Labelled(file.Stream(), "Unused VC-3 Content",
                  report_sections::ValueText(g_strUnusedVC3ContentNames, bytes.Byte(12)));
    file.Write("");
}

// Works like the AU-3 section with the same rate codes, but reads the AU-4 record and lets the
// mode byte decide how many position lines follow.
void SaveReportToFile::WriteAU4MuxSection(DWORD, DWORD rate) {
    namespace mux = save_report_to_file_mux;
    if (m_pData == nullptr) {
        return;
    }
    if (rate < 5 || rate > 8) {
        TraceMsg("report: no AU-4 multiplex section for rate code %u", rate);
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    STM_MUX_CONFIG record{};
    report_sections::ReadAu4MuxConfig(*m_pData, rate - 5, record);
    const report_sections::RecordBytes bytes(record);
    file.Write("AU-4 MUX Configuration");
    const BYTE mode = bytes.Byte(8);
    mux::Labelled(file.Stream(), "Mode", report_sections::ValueText(g_strAU4ModeNames, mode));
    mux::Labelled(file.Stream(), "Timeslot", mux::Number(bytes.Byte(9) + 1));
    // The TUG-3 line belongs to mode 1 alone. Other modes end after the timeslot, so byte 10 is
    // not reported for them.
    if (mode == 1) {
        mux::Labelled(file.Stream(), "TUG-3", mux::Number(bytes.Byte(10) + 1));
    }
    file.Write("");
}

// The caller hands over the record, so this section needs no data object. The kind byte picks the
// title, both label texts and the table of unused contents, which keeps the wording of one section
// consistent.
void SaveReportToFile::WriteVTMuxSection(PDH_MUX_CONFIG record) {
    namespace mux = save_report_to_file_mux;
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const report_sections::RecordBytes bytes(record);
    const BYTE kind = bytes.Byte(5);
    const BYTE group = bytes.Byte(19);
    const BYTE member = bytes.Byte(20);
    std::ostream& stream = file.Stream();
    file.Write(report_sections::ValueText(g_strVTMuxTitleNames, kind));
    // Seven groups make up one step of the member number, and both bytes count from zero. Group 2
    // with member 1 gives 1 * 7 + 2 + 1 = 10. The row-wise grid below arrives at the same number
    // for that position when byte 21 gives seven columns.
    mux::Labelled(stream, "Sequential", mux::Number(member * 7 + group + 1));
    mux::Labelled(stream, report_sections::ValueText(g_strVTGroupLabelNames, kind),
                  report_sections::ValueText(g_strGroupNumberNames, group));
    mux::Labelled(stream, report_sections::ValueText(g_strVTMemberLabelNames, kind),
                  report_sections::ValueText(g_strMemberNumberNames, member));
    // A kind of 4 or more has no table here, so the line is left out instead of reading past the
    // array.
    if (kind < std::size(mux::kVtUnusedContents)) {
        mux::Labelled(stream, "Unused Timeslot Content",
                      report_sections::ValueText(*mux::kVtUnusedContents[kind], bytes.Byte(12)));
    }
    file.Write("   Individual LoopThrough");
    // The grid opens a SectionFile of its own while this one is still open. Text waiting in this
    // stream has to go out first, or the grid could land in the report ahead of its own title.
    stream.flush();
    WriteLoopThroughGrid(bytes.Word32(13), bytes.Byte(21), bytes.Byte(22), 0);
    file.Write("");
}

// Takes the connector record from the caller and the naming from the data object. The mode selects
// the group and member labels.
void SaveReportToFile::WriteM13MuxSection(M13MUX_CONNECTOR_CONFIG record, BYTE mode) {
    namespace mux = save_report_to_file_mux;
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const report_sections::RecordBytes bytes(record);
    const BYTE group = bytes.Byte(23);
    const BYTE member = bytes.Byte(24);
    const BYTE perGroup = bytes.Byte(26);
    // Without a data object the section is still written, because the record came with the call;
    // the labels then fall back to the SONET set.
    const std::size_t sdh = m_pData != nullptr && m_pData->GetNamingMode() == 1 ? 1 : 0;
    std::ostream& stream = file.Stream();
    file.Write(g_strSettingReportLabels.Text(6));
    // The member runs fastest here, the reverse of the VT section. With 4 members per group, group
    // 2 and member 1 give 2 * 4 + 1 + 1 = 10.
    mux::Labelled(stream, "Sequential", mux::Number(group * perGroup + member + 1));
    // The label tables are read as three SONET entries followed by three SDH ones, so mode 1 uses
    // entry 1 or entry 4. This relies on mode staying within 0 to 2.
    mux::Labelled(stream, report_sections::ValueText(g_strM13GroupLabelNames, mode + 3 * sdh),
                  report_sections::ValueText(g_strGroupNumberNames, group));
    mux::Labelled(stream, report_sections::ValueText(g_strM13MemberLabelNames, mode + 3 * sdh),
                  report_sections::ValueText(g_strMemberNumberNames, member));
    mux::Labelled(stream, "Unused Timeslot Content",
                  report_sections::ValueText(g_strPdhMuxUnusedContentNames, bytes.Byte(11)));
    file.Write("   Individual LoopThrough");
    stream.flush();
    // Numbering 1 counts down the columns, so a column is a group and a row a member, and the cell
    // numbers agree with the Sequential line above. The members per group therefore serve as the
    // row count.
    WriteLoopThroughGrid(bytes.Word32(12), bytes.Byte(25), perGroup, 1);
    file.Write("");
}

// Has a single row of four tributaries, numbered 1 to 4 from bits 0 to 3 of the mask. The position
// is read as a 16-bit word, unlike the byte positions of the other sections.
void SaveReportToFile::WriteE34MuxSection(DWORD) {
    namespace mux = save_report_to_file_mux;
    if (m_pData == nullptr) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    E34_MUX_CONFIG record{};
    m_pData->GetE34MuxConfig(record, 0);
    const report_sections::RecordBytes bytes(record);
    std::ostream& stream = file.Stream();
    file.Write("");
    file.Write(g_strSettingReportLabels.Text(7));
    mux::Labelled(stream, g_strSettingReportLabels.Text(9), mux::Number(bytes.Word16(8) + 1));
    mux::Labelled(stream, "Unused Timeslot Content",
                  report_sections::ValueText(g_strPdhMuxUnusedContentNames, bytes.Byte(10)));
    file.Write("   Individual LoopThrough");
    stream.flush();
    WriteLoopThroughGrid(bytes.Word32(11), 4, 1, 0);
    file.Write("");
}

// Writes two parts: the E13 settings with their grid, then the E3 analyzer summary. The records
// are fetched before the section file is opened, and the structures start zeroed.
void SaveReportToFile::WriteE13MuxSection(DWORD test) {
    namespace mux = save_report_to_file_mux;
    using report_sections::RecordBytes;
    if (m_pData == nullptr) {
        return;
    }
    E123_ANALYSER_CONFIG analyser{};
    TEST_CASE_CONFIG testCase{};
    FREQ_OFFSET_RESULT offsetResult{};
    FREQ_OFFSET_STATS offsetStats{};
    FREQ_OFFSET_CONFIG offsetConfig{};
    E13MUX_CONNECTOR_CONFIG e13{};
    E3_E13_GENERATOR_CONFIG generator{};
    m_pData->GetE123AnalyserConfig(analyser, 0);
    m_pData->GetTestCaseConfig(testCase, 0);
    m_pData->GetFreqOffsetResult(offsetResult, 0);
    m_pData->GetFreqOffsetStats(offsetStats);
    m_pData->GetFreqOffsetConfig(offsetConfig, 0);
    m_pData->GetE123MuxConfig(e13, 0);
    m_pData->GetE123GeneratorConfig(generator, 0);
    // Only a low byte of 2 selects the second test case; other values read the first. The type
    // word then lies at offset 4 or at 4 + 17 = 21. The overhead blocks use a different
    // convention, where test is already 0 or 1.
    const DWORD index = (test & 0xFF) == 2 ? 1 : 0;
    const DWORD type = RecordBytes(testCase).Word32(4 + 17 * index);
    // The frequency offset result carries the index of the test case it belongs to. The flag tells
    // WriteRateLine whether that is the test case being reported.
    const bool own = index == RecordBytes(offsetResult).Word32(14);
    const bool sdh = m_pData->GetNamingMode() == 1;
    const RecordBytes a(analyser);
    const RecordBytes bytes(e13);

    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    std::ostream& stream = file.Stream();
    const BYTE channel = bytes.Byte(9);
    file.Write("");
    file.Write(g_strSettingReportLabels.Text(8));
    mux::Labelled(stream, "Sequential", mux::Number(channel + 1));
    // One channel number is split into a group and a member of four. Channel 6 prints as
    // Sequential 7, group 6 / 4 + 1 = 2 and member 6 % 4 + 1 = 3, which is row 2, column 3 of the
    // grid below.
    mux::Labelled(stream, g_strE13LevelNames.RowText(sdh ? 1 : 0, 0), mux::Number(channel / 4 + 1));
    mux::Labelled(stream, g_strE13LevelNames.RowText(sdh ? 1 : 0, 1), mux::Number(channel % 4 + 1));
    mux::Labelled(stream, "Unused Timeslot Content",
                  report_sections::ValueText(g_strPdhMuxUnusedContentNames, bytes.Byte(13)));
    file.Write("   Individual LoopThrough");
    stream.flush();
    // Four rows of four use bits 0 to 15 of the word; the upper half is not shown.
    WriteLoopThroughGrid(bytes.Word32(14), 4, 4, 0);

    file.Write(sdh ? g_strPanelTitlesSdh.Text(14) : g_strPanelTitles.Text(14));
    // Test type 72 alone gets the signal rate, CV, LOS and LOC lines. The FAS lines and the
    // framing alarms are written for every type.
    const bool e3Interface = type == 72;
    if (e3Interface) {
        file.Write("   Signal Rate:");
        const RecordBytes stats(offsetStats);
        const RecordBytes config(offsetConfig);
        // The measured rate is printed only when byte 4 of the analyzer record is zero. Otherwise
        // the same line is written with a rate of -1 and zeros, so the block keeps its place in
        // the report.
        if (a.Byte(4) == 0) {
            WriteRateLine(stream, a.Word32(128), a.Byte(132), own ? 1 : 0, stats.Int64(42),
                          report_sections::Truncated(config.Double(14)),
                          report_sections::Truncated(a.Double(191)),
                          report_sections::Truncated(a.Double(183)), a.Int32(138), a.Int32(203),
                          a.Int32(134), a.Int32(199), 0, 0.0);
        } else {
            WriteRateLine(stream, -1, 0, own ? 1 : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0);
        }
    }
    file.Write("   Error Summary:");
    file.Write(mux::ColumnHeading({"Seconds", "Count", "Rate"}));
    if (e3Interface) {
        WriteErrorCountLine(stream, "CV", a.Word32(48), a.Word32(28), a.Double(92));
    }
    WriteErrorCountLine(stream, sdh ? "FAS (34M)" : "FAS (E3)", a.Word32(80), a.Word32(32),
                        a.Double(100));
    WriteErrorCountLine(stream, sdh ? "FAS (8M)" : "FAS (E2)", a.Word32(84), a.Word32(36),
                        a.Double(108));
    file.Write("   Alarm Summary:");
    file.Write(mux::ColumnHeading({"Seconds"}));
    if (e3Interface) {
        WriteCountLine(stream, "LOS", a.Word32(44), 0);
        WriteCountLine(stream, "LOC", a.Word32(76), 0);
    }
    // Both lists must stay in step with each other and with the record, because the loop below
    // uses one index for the name and for the word. Index 0 reads offset 52 and index 5, the last
    // RAI, reads 72.
    const char* const sonetAlarms[] = {"LOF (E3)", "LOF (E2)", "AIS (E3)",
                                       "AIS (E2)", "RAI (E3)", "RAI (E2)"};
    const char* const sdhAlarms[] = {"LOF (34M)", "LOF (8M)",  "AIS (34M)",
                                     "AIS (8M)",  "RAI (34M)", "RAI (8M)"};
    for (std::size_t i = 0; i < std::size(sonetAlarms); ++i) {
        WriteCountLine(stream, sdh ? sdhAlarms[i] : sonetAlarms[i], a.Word32(52 + 4 * i), 0);
    }
    file.Write("");
}

// Draws one numbered box per tributary with ON or OFF style text from the mask below it. Callers
// must flush their own stream first, since this opens a second SectionFile. Zero rows leave just
// the top rule and a blank line.
void SaveReportToFile::WriteLoopThroughGrid(DWORD mask, DWORD columns, DWORD rows, BYTE numbering) {
    namespace mux = save_report_to_file_mux;
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    // A record byte gives at most 255 columns and rows.
    columns = std::min<DWORD>(columns, 255);
    rows = std::min<DWORD>(rows, 255);
    // A cell takes 10 characters and its closing bar, and the row has one opening bar, so four
    // columns need 11 * 4 + 1 = 45 dashes.
    const std::string rule(11 * columns + 1, '-');
    file.Write(rule);
    for (DWORD r = 0; r < rows; ++r) {
        std::string numbers = "|";
        std::string states = "|";
        for (DWORD c = 0; c < columns; ++c) {
            // Numbering 1 counts down the columns, other values count along the rows. In a grid of
            // 7 columns and 4 rows, the cell at c = 2, r = 1 is 4 * 2 + 1 + 1 = 10 in the first
            // case and 1 * 7 + 2 + 1 = 10 in the second; at c = 1, r = 0 they differ, with 5
            // against 2.
            const DWORD cell = numbering == 1 ? rows * c + r + 1 : r * columns + c + 1;
            // The mask follows the printed number, not the place on the page: tributary 1 is bit 0
            // under either numbering.
            const DWORD bit = cell - 1;
            numbers += CenterCellNumber(static_cast<int>(cell), mux::kCellWidth).c_str();
            numbers += "|";
            // The mask holds 32 tributaries; a cell beyond them has no state.
            RkString state(bit < mux::kMaskBits ? g_strGridStateNames.Text((mask >> bit) & 1)
                                                : "n/a");
            CenterCellText(state, mux::kCellWidth);
            states += state.c_str();
            states += "|";
        }
        file.Write(numbers);
        file.Write(states);
        file.Write(rule);
    }
    file.Write("");
}

// Switches rather than tables of member pointers: the undefined-behaviour checker misreads an
// index into such a table.
void report_sections::ReadAu3MuxConfig(CUpdateDataStruct& data, std::size_t line,
                                       STM_MUX_CONFIG& record) {
    switch (line) {
    case 0:
        data.GetSTM1AU3MuxConfig(record, 0);
        break;
    case 1:
        data.GetSTM4AU3MuxConfig(record, 0);
        break;
    case 2:
        data.GetSTM16AU3MuxConfig(record, 0);
        break;
    default:
        data.GetSTM64AU3MuxConfig(record, 0);
        break;
    }
}

// The AU-4 counterpart, with the same line order as the AU-3 reader. A rate added to one switch
// needs its place in the other and in the range checks of both sections.
void report_sections::ReadAu4MuxConfig(CUpdateDataStruct& data, std::size_t line,
                                       STM_MUX_CONFIG& record) {
    switch (line) {
    case 0:
        data.GetSTM1AU4MuxConfig(record, 0);
        break;
    case 1:
        data.GetSTM4AU4MuxConfig(record, 0);
        break;
    case 2:
        data.GetSTM16AU4MuxConfig(record, 0);
        break;
    default:
        data.GetSTM64AU4MuxConfig(record, 0);
        break;
    }
}
