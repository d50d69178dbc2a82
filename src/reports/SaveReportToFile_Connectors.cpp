// The connector sections of the electrical interfaces, the optical interface sections with their
// STS multiplex settings, and the TCM lines that close the optical sections.

#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/ConnectorRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/ReportLabelTexts.h"
#include "src/text/SettingReportTexts.h"

#include <ostream>
#include <string>
#include <vector>

namespace save_report_to_file_connectors {

using Reader = std::vector<BYTE> (*)(CUpdateDataStruct& data);

// Reads a record through a data-layer getter, not forced, into a buffer of the record's size.
template <typename Record, BYTE (CUpdateDataStruct::*Get)(Record&, BYTE)>
std::vector<BYTE> Read(CUpdateDataStruct& data) {
    // Value-initialised, so a field the getter leaves alone reads as zero in the report. The
    // getter's own return value is dropped, which means a failed read can't be told apart from a
    // record of zeros here.
    Record record{};
    (data.*Get)(record, 0);
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    // The raw image of the whole struct is copied out, padding included, so the offsets in the
    // tables below are byte positions in the struct as compiled. A layout change in a record
    // header has to be matched by hand in these tables.
    return std::vector<BYTE>(bytes, bytes + sizeof record);
}

// Items of the connector label table.
constexpr std::size_t kRxTermination = 0;
constexpr std::size_t kClockMode = 1;
constexpr std::size_t kLoopThrough = 2;
constexpr std::size_t kBuildOut = 3;

// One label and value line of a connector section. A default-constructed entry has null values and
// marks an unused slot, as in the E4 and STM-1e rows, which print loop-through only.
struct ConnectorLine {
    std::size_t label = 0;
    // Byte position in the record of the code that is looked up in values.
    std::size_t offset = 0;
    const TextTable* values = nullptr;
};

struct ConnectorRow {
    Reader read;
    // Title item used when the naming mode is 1; any other mode uses title. Rows that carry the
    // same number twice, such as 11 and 11, are headed alike in both modes.
    std::size_t sdhTitle;
    std::size_t title;
    ConnectorLine lines[3];
    // Kept apart from lines because the clock mode isn't a plain table lookup: WriteClockModeLine
    // may need a second record to build its text.
    std::size_t clockOffset;
};

// DS1, DS3, E1, E3, E4, then the electrical SONET/SDH connectors of STS-1, STM-0 and STM-1e.
const ConnectorRow kConnectors[] = {
    {Read<DS1_CONNECTOR_CONFIG, &CUpdateDataStruct::GetDS1ConnectorConfig>,
     24,
     9,
     {{kRxTermination, 6, &g_strDS1TerminationNames},
      {kLoopThrough, 5, &g_strLoopThroughNames},
      {kBuildOut, 4, &g_strDS1BuildOutNames}},
     8},
    {Read<DS3_CONNECTOR_CONFIG, &CUpdateDataStruct::GetDS3ConnectorConfig>,
     25,
     10,
     {{kRxTermination, 12, &g_strDS3TerminationNames},
      {kLoopThrough, 8, &g_strLoopThroughNames},
      {kBuildOut, 4, &g_strDS3BuildOutNames}},
     13},
    {Read<E1_CONNECTOR_CONFIG, &CUpdateDataStruct::GetE1ConnectorConfig>,
     26,
     18,
     {{kRxTermination, 6, &g_strE1TerminationNames},
      {kLoopThrough, 5, &g_strLoopThroughNames},
      {kBuildOut, 4, &g_strE1BuildOutNames}},
     8},
    {Read<E3_CONNECTOR_CONFIG, &CUpdateDataStruct::GetE3ConnectorConfig>,
     27,
     19,
     {{kRxTermination, 6, &g_strE3TerminationNames},
      {kLoopThrough, 5, &g_strLoopThroughNames},
      {kBuildOut, 4, &g_strE3BuildOutNames}},
     7},
    {Read<E4_CONNECTOR_CONFIG, &CUpdateDataStruct::GetE4ConnectorConfig>,
     30,
     29,
     {{kLoopThrough, 27, &g_strLoopThroughNames}, {}, {}},
     37},
    {Read<EC1_CONNECTOR_CONFIG, &CUpdateDataStruct::GetEC1ConnectorConfig>,
     11,
     11,
     {{kRxTermination, 6, &g_strElectricalTerminationNames},
      {kLoopThrough, 5, &g_strLoopThroughNames},
      {kBuildOut, 4, &g_strDS3BuildOutNames}},
     7},
    {Read<EC1_CONNECTOR_CONFIG, &CUpdateDataStruct::GetSTM0ConnectorConfig>,
     31,
     31,
     {{kRxTermination, 6, &g_strElectricalTerminationNames},
      {kLoopThrough, 5, &g_strLoopThroughNames},
      {kBuildOut, 4, &g_strDS3BuildOutNames}},
     7},
    {Read<EC1_CONNECTOR_CONFIG, &CUpdateDataStruct::GetSTM1eConnectorConfig>,
     28,
     28,
     {{kLoopThrough, 5, &g_strLoopThroughNames}, {}, {}},
     7},
};
// Index of the first of three consecutive rows picked by rate code: 2 gives row 5, 3 gives row 6
// and 4 gives row 7. Adding or moving a row ahead of it means changing this value as well as the
// row numbers passed by the DS1 to E4 writers.
constexpr std::size_t kSts1Row = 5;

// The optical interfaces: OC-3, OC-12, OC-48, OC-192 (line index 1 to 4).
struct OpticalRow {
    Reader connector;
    Reader mux;
    std::size_t title;
    std::size_t muxTitle;
    const TextTable* modes;
    const TextTable* timeslots;
    // OC-3 keeps an 8-bit timeslot and its content at byte 7; the others a 16-bit timeslot.
    bool wideTimeslot;
    // The mode code at which the unused-content line is left out. It runs from 1 for OC-3 to 4 for
    // OC-192.
    BYTE fullMode;
};

// Order matters, since WriteOpticalSection picks the row with line - 1.
const OpticalRow kOptical[] = {
    {Read<OC_CONNECTOR_CONFIG, &CUpdateDataStruct::GetOC3ConnectorConfig>,
     Read<OC3_MUX_CONFIG, &CUpdateDataStruct::GetSTS3MuxConfig>, 14, 2, &g_strOC3ModeNames,
     &g_strOC3TimeslotNames, false, 1},
    {Read<OC_CONNECTOR_CONFIG, &CUpdateDataStruct::GetOC12ConnectorConfig>,
     Read<OC12_MUX_CONFIG, &CUpdateDataStruct::GetSTS12MuxConfig>, 15, 3, &g_strSTSModeNames,
     &g_strSTSTimeslotNames, true, 2},
    {Read<OC_CONNECTOR_CONFIG, &CUpdateDataStruct::GetOC48ConnectorConfig>,
     Read<OC48_MUX_CONFIG, &CUpdateDataStruct::GetSTS48MuxConfig>, 16, 4, &g_strSTSModeNames,
     &g_strSTSTimeslotNames, true, 3},
    {Read<OC_CONNECTOR_CONFIG, &CUpdateDataStruct::GetOC192ConnectorConfig>,
     Read<OC192_MUX_CONFIG, &CUpdateDataStruct::GetSTS192MuxConfig>, 17, 5, &g_strSTSModeNames,
     &g_strSTSTimeslotNames, true, 4},
};

// STM-1, STM-4, STM-16, STM-64 by rate code 5 to 8.
struct StmRow {
    Reader connector;
    std::size_t title;
};
// Indexed by rate - 5, so rate code 7 takes the third entry, with title 22.
const StmRow kStm[] = {
    {Read<STM_CONNECTOR_CONFIG, &CUpdateDataStruct::GetSTM1ConnectorConfig>, 20},
    {Read<STM_CONNECTOR_CONFIG, &CUpdateDataStruct::GetSTM4ConnectorConfig>, 21},
    {Read<STM_CONNECTOR_CONFIG, &CUpdateDataStruct::GetSTM16ConnectorConfig>, 22},
    {Read<STM_CONNECTOR_CONFIG, &CUpdateDataStruct::GetSTM64ConnectorConfig>, 23},
};

RkString Label(std::size_t item) {
    return g_strConnectorReportLabels.Text(item);
}

void WriteValue(std::ostream& stream, std::size_t label, const std::string& value) {
    SaveReportToFile::WriteLabelValue(stream, Label(label), RkString(value), 30);
}

void WriteOnOff(std::ostream& stream, const RkString& label, bool on) {
    SaveReportToFile::WriteLabelValue(stream, label, on ? "ON" : "OFF", 30);
}

} // namespace save_report_to_file_connectors

// Modes 0 and 1 print their table name directly. Mode 2 appends the reference name taken from the
// BITS connector record, and any other code gives a fixed text, so one line is written in every
// case.
void SaveReportToFile::WriteClockModeLine(std::ostream& stream, BYTE mode) {
    namespace con = save_report_to_file_connectors;
    std::string text;
    switch (mode) {
    case 0:
    case 1:
        text = g_strClockModeNames.Text(mode);
        break;
    case 2: {
        // Zeroed first because the read is skipped without a data object; the reference is then 0
        // and the line is still written.
        BITS_CONNECTOR_CONFIG bits{};
        if (m_pData != nullptr) {
            m_pData->GetBitsConnectorConfig(bits, 0);
        }
        const BYTE reference = report_sections::RecordBytes(bits).Byte(13);
        text = std::string(g_strClockModeNames.Text(2)) + " " +
               report_sections::ValueText(g_strBitsReferenceNames, reference);
        break;
    }
    default:
        text = "Unknown clock mode";
        break;
    }
    con::WriteValue(stream, con::kClockMode, text);
}

// Writes one electrical connector section: title, the used lines of the row, then the clock mode.
// A missing data object or a row past the table returns before the file is opened, so nothing is
// written.
void SaveReportToFile::WriteConnectorFromTable(std::size_t row) {
    namespace con = save_report_to_file_connectors;
    if (m_pData == nullptr || row >= std::size(con::kConnectors)) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const con::ConnectorRow& connector = con::kConnectors[row];
    const std::vector<BYTE> record = connector.read(*m_pData);
    const report_sections::RecordBytes bytes(record.data(), record.size());
    const bool sdh = m_pData->GetNamingMode() == 1;
    file.Write(g_strConnectorReportLabels.Text(sdh ? connector.sdhTitle : connector.title));
    for (const con::ConnectorLine& line : connector.lines) {
        // Must come before the lookup, which dereferences values.
        if (line.values == nullptr) {
            continue;
        }
        con::WriteValue(file.Stream(), line.label,
                        report_sections::ValueText(*line.values, bytes.Byte(line.offset)));
    }
    WriteClockModeLine(file.Stream(), bytes.Byte(connector.clockOffset));
    file.Write("");
}

// The number passed is the position in kConnectors, as in the four writers that follow; their
// argument is ignored.
void SaveReportToFile::WriteDS1ConnectorSection(DWORD) {
    WriteConnectorFromTable(0);
}

void SaveReportToFile::WriteDS3ConnectorSection(DWORD) {
    WriteConnectorFromTable(1);
}

void SaveReportToFile::WriteE1ConnectorSection(DWORD) {
    WriteConnectorFromTable(2);
}

void SaveReportToFile::WriteE3ConnectorSection(DWORD) {
    WriteConnectorFromTable(3);
}

void SaveReportToFile::WriteE4ConnectorSection(DWORD) {
    WriteConnectorFromTable(4);
}

void SaveReportToFile::WriteElectricalConnectorSection(DWORD, DWORD rate) {
    // Checked before the subtraction below, because rate is unsigned and a value under 2 would
    // wrap to a huge number.
    if (rate < 2 || rate > 4) {
        TraceMsg("report: no electrical connector section for rate code %u", rate);
        return;
    }
    WriteConnectorFromTable(save_report_to_file_connectors::kSts1Row + (rate - 2));
}

namespace save_report_to_file_connectors {

// The connector block the five optical sections share.
void WriteOpticalConnector(SaveReportToFile& writer, std::ostream& stream, std::size_t title,
                           const report_sections::RecordBytes& bytes, bool loopThrough) {
    report_sections::Line(stream, g_strConnectorReportLabels.Text(title));
    if (loopThrough) {
        WriteValue(stream, kLoopThrough,
                   report_sections::ValueText(g_strLoopThroughNames, bytes.Byte(6)));
    }
    writer.WriteClockModeLine(stream, bytes.Byte(7));
    // Bits of byte 19 decide which laser lines appear at all, while bytes 5 and 10 decide ON or
    // OFF. With the value 1 only the first line is printed, with 3 both, and with 0 neither.
    const BYTE lasers = bytes.Byte(19);
    if ((lasers & 1) != 0) {
        WriteOnOff(stream, g_strSettingReportLabels.Text(0), bytes.Byte(5) != 0);
    }
    if ((lasers & 2) != 0) {
        WriteOnOff(stream, g_strSettingReportLabels.Text(1), bytes.Byte(10) != 0);
    }
}

} // namespace save_report_to_file_connectors

// Writes the section of one OC interface: connector block, multiplex settings, the loop-through
// grid for OC-12, then the TCM lines. The test number matters only to the TCM lines.
void SaveReportToFile::WriteOpticalSection(unsigned line, DWORD test) {
    namespace con = save_report_to_file_connectors;
    // The line index is 1-based, so 0 has to be refused before line - 1 is used as a subscript.
    if (m_pData == nullptr || line < 1 || line > std::size(con::kOptical)) {
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const con::OpticalRow& row = con::kOptical[line - 1];
    const std::vector<BYTE> connector = row.connector(*m_pData);
    const std::vector<BYTE> mux = row.mux(*m_pData);
    const report_sections::RecordBytes muxBytes(mux.data(), mux.size());
    std::ostream& stream = file.Stream();
    // The last argument drops the loop-through line for OC-192, line index 4.
    con::WriteOpticalConnector(*this, stream, row.title,
                               report_sections::RecordBytes(connector.data(), connector.size()),
                               line != 4);
    file.Write(g_strSettingReportLabels.Text(row.muxTitle));
    const BYTE mode = muxBytes.Byte(5);
    WriteLabelValue(stream, "Mode", report_sections::ValueText(*row.modes, mode).c_str(), 30);
    // A 16-bit timeslot fills bytes 6 and 7, which moves the content code to byte 8; with the
    // 8-bit form it sits at byte 7.
    const std::size_t timeslot = row.wideTimeslot ? muxBytes.Word16(6) : muxBytes.Byte(6);
    WriteLabelValue(stream, "Selected STS Timeslot",
                    report_sections::ValueText(*row.timeslots, timeslot).c_str(), 30);
    if (mode != row.fullMode) {
        const BYTE content = muxBytes.Byte(row.wideTimeslot ? 8 : 7);
        WriteLabelValue(stream, "Unused STS Content",
                        report_sections::ValueText(g_strUnusedSTSContentNames, content).c_str(),
                        30);
    }
    // Only OC-12 prints individual loop-through states, and only for modes 0 to 2; mode 2 is also
    // its fullMode, so that grid appears without the unused-content line.
    if (line == 2 && mode <= 2) {
        file.Write("   Individual LoopThrough");
        // WriteLoopThroughGrid isn't handed this stream, so the heading is pushed out before the
        // call instead of waiting in the buffer.
        file.Stream().flush();
        // Each mode has its own field in the record: the 16-bit word at byte 9 for mode 0, byte 11
        // for mode 1 and byte 12 for mode 2. The dimensions passed shrink with it, from 4 and 3 to
        // 4 and 1, then 1 and 1.
        if (mode == 0) {
            WriteLoopThroughGrid(muxBytes.Word16(9), 4, 3, 0);
        } else if (mode == 1) {
            WriteLoopThroughGrid(muxBytes.Byte(11), 4, 1, 0);
        } else {
            WriteLoopThroughGrid(muxBytes.Byte(12), 1, 1, 0);
        }
    }
    // WriteTCMLines opens a section file of its own while this one is still open. Text left in
    // this buffer could otherwise land after the TCM lines.
    file.Stream().flush();
    WriteTCMLines(test);
    file.Write("");
}

void SaveReportToFile::WriteOC3Section(DWORD test) {
    WriteOpticalSection(1, test);
}

void SaveReportToFile::WriteOC12Section(DWORD test) {
    WriteOpticalSection(2, test);
}

void SaveReportToFile::WriteOC48Section(DWORD test) {
    WriteOpticalSection(3, test);
}

void SaveReportToFile::WriteOC192Section(DWORD test) {
    WriteOpticalSection(4, test);
}

// The SDH counterpart of WriteOpticalSection, with the same connector block and TCM lines but no
// multiplex settings. An unknown rate is traced and leaves the report untouched.
void SaveReportToFile::WriteSTMConnectorSection(DWORD test, DWORD rate) {
    namespace con = save_report_to_file_connectors;
    if (m_pData == nullptr) {
        return;
    }
    if (rate < 5 || rate > 8) {
        TraceMsg("report: no STM connector section for rate code %u", rate);
        return;
    }
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    const con::StmRow& row = con::kStm[rate - 5];
    const std::vector<BYTE> connector = row.connector(*m_pData);
    con::WriteOpticalConnector(*this, file.Stream(), row.title,
                               report_sections::RecordBytes(connector.data(), connector.size()),
                               true);
    // Flushed for the same reason as in WriteOpticalSection: the TCM lines go through a separate
    // section file.
    file.Stream().flush();
    WriteTCMLines(test);
    file.Write("");
}

// Called by the optical and STM writers with their own file still open, so they must flush before
// the call.
void SaveReportToFile::WriteTCMLines(DWORD test) {
    if (m_pData == nullptr) {
        return;
    }
    TEST_CASE_CONFIG config{};
    m_pData->GetTestCaseConfig(config, 0);
    m_pData->GetTestCaseConfig(config, 0);
    // The type words of the two tests lie 17 bytes apart, starting at byte 4. Only the low byte of
    // test counts: 2 or 0x102 reads at 4 + 17 = 21, and any other low byte falls back to the first
    // test at 4.
    const DWORD type = report_sections::RecordBytes(config).Word32(
        4 + 17 * static_cast<std::size_t>((test & 0xFF) == 2 ? 1 : 0));
    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    // Both states are derived from the same type word, and only a result of exactly 1 prints ON.
    WriteLabelValue(file.Stream(), "TCM HOP", IsHopTcmEnabled(type) == 1 ? "ON" : "OFF", 30);
    WriteLabelValue(file.Stream(), "TCM LOP", IsLopTcmEnabled(type) == 1 ? "ON" : "OFF", 30);
    file.Write("");
}
