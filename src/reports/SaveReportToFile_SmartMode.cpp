// The Smart Mode/alarm scan report: the scan's status, the interface port, and the tree of
// high-order paths with the low-order paths of each structured one.

#include "src/data/CUpdateDataStruct.h"
#include "src/data/SmartMode.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/SmartModeTexts.h"

#include <ostream>
#include <string>

namespace save_report_to_file_smart_mode {

// The value of m_nSmartModeWording that selects the SDH names; any other value selects the SONET
// ones.
constexpr WORD kSdhWording = 2;
// A port index with this value makes the report skip the port block and the whole path list.
constexpr BYTE kNoPort = 255;
// States 0 to 5 are looked up in the status texts. From 6 on the report prints "N/A" and does no
// lookup.
constexpr BYTE kFirstUnnamedState = 6;
constexpr BYTE kTu3 = 4;

// The items of the path-list column heads that the report reads.
enum Column : std::size_t {
    // The values are item numbers in both column-head tables, so the SONET and the SDH table must
    // keep the same item order.
    kHighOrderNumber = 0,
    kLowOrderNumber = 1,
    kPortTrace = 2,
    kHighOrderTrace = 3,
    kSyncMessage = 5,
    kHighOrderLabel = 6,
    kLowOrderLabel = 7,
};

// Scan status record: state, result, port being scanned, progress.
constexpr std::size_t kState = 6;
constexpr std::size_t kResult = 7;
constexpr std::size_t kScannedPort = 8;
constexpr std::size_t kProgress = 9;

// Interface port record.
constexpr std::size_t kPortIndex = 6;
constexpr std::size_t kSignalType = 7;
constexpr std::size_t kFrequency = 8;
// The trace text starts here and ends before the two bytes at 81 and 82, which are passed with it
// to the trace formatter.
constexpr std::size_t kPortTraceBytes = 17;
constexpr std::size_t kPortTraceByte = 81;
constexpr std::size_t kPortTraceFormat = 82;
// Eight current flags fill bytes 83 to 90 and eight history flags follow from 91, one byte per
// alarm. kPortAlarmCount must fit this spacing, or the current list would run into the history.
constexpr std::size_t kPortAlarms = 83;
constexpr std::size_t kPortHistory = 91;
constexpr std::size_t kPortAlarmCount = 8;

// High-order path record.
constexpr std::size_t kHopPosition = 6;
constexpr std::size_t kHopType = 10;
constexpr std::size_t kHopStructured = 23;
constexpr std::size_t kHopTraceBytes = 24;
constexpr std::size_t kHopTraceByte = 88;
constexpr std::size_t kHopTraceFormat = 89;
// Six current flags at 91 to 96, six history flags at 97 to 102, then the pointer byte at 103. The
// low-order record has the same grouping, starting at 82.
constexpr std::size_t kHopAlarms = 91;
constexpr std::size_t kHopHistory = 97;
constexpr std::size_t kHopPointer = 103;
constexpr std::size_t kHopLopsScanned = 104;
// A bit field: bit 0 for current alarms in the children, bit 1 for history alarms, bit 2 for
// pointer adjustments.
constexpr std::size_t kHopChildren = 105;
constexpr std::size_t kPathAlarmCount = 6;

// Low-order path record.
constexpr std::size_t kLopType = 14;
constexpr std::size_t kLopAlarms = 82;
constexpr std::size_t kLopHistory = 88;
constexpr std::size_t kLopPointer = 94;

void Write(std::ostream& stream, const std::string& line) {
    report_sections::Line(stream, line);
}

// The path-list column heads in the wording the Smart Mode page chose.
const TextTable& Columns(WORD wording) {
    return NamingTwin(g_strPathListColumns, g_strPathListColumnsSdh, wording == kSdhWording);
}

// The current and history alarm lines of a record's two flag groups.
void AlarmLines(SaveReportToFile& writer, std::ostream& stream, const char* indent,
                const BYTE* current, const BYTE* history, std::size_t count,
                const TextTable& sonetNames, const TextTable& sdhNames) {
    // The caption goes out without a line end because WriteAlarmList completes the line, with
    // "None" if no flag is set.
    stream << indent << "Current alarms: ";
    writer.WriteAlarmList(stream, current, count, sonetNames, sdhNames);
    stream << indent << "History alarms: ";
    writer.WriteAlarmList(stream, history, count, sonetNames, sdhNames);
}

} // namespace save_report_to_file_smart_mode

// Only the value 1 counts as yes; 2 or 255 would print "No". Callers that test a bit therefore
// shift it down to 0 or 1 first.
void SaveReportToFile::WriteYesNo(std::ostream& stream, BYTE value) {
    report_sections::Line(stream, value == 1 ? "Yes" : "No");
}

// The position of a flag is also the item number of its name, so the flag order in the record and
// the name order in both tables must agree. Flags 1, 0, 1 give the names of items 0 and 2, joined
// by a comma. As in WriteYesNo, a flag counts only when it is exactly 1.
void SaveReportToFile::WriteAlarmList(std::ostream& stream, const BYTE* flags, std::size_t count,
                                      const TextTable& sonetNames, const TextTable& sdhNames) {
    const bool sdh = m_nSmartModeWording == save_report_to_file_smart_mode::kSdhWording;
    std::string names;
    for (std::size_t i = 0; i < count; ++i) {
        if (flags[i] != 1) {
            continue;
        }
        if (!names.empty()) {
            names += ", ";
        }
        names += report_sections::ValueText(sonetNames, sdhNames, sdh, i);
    }
    report_sections::Line(stream, names.empty() ? "None" : names);
}

// Writes the status, then the port, then the path list, into one stream that stays open
// throughout. The path writers get no stream argument and find it through m_pCurrentStream, so
// that member is valid only during this call.
void SaveReportToFile::WriteSmartModeReport() {
    namespace sm = save_report_to_file_smart_mode;
    if (m_pData == nullptr) {
        return;
    }
    SectionStream stream;
    if (!OpenForAppend(stream)) {
        return;
    }
    // The stream is a local object, so each return after this point must reset the pointer first;
    // otherwise a later path entry would be written through a dangling pointer.
    m_pCurrentStream = &stream;
    WriteSmartModeHeader();
    const TextTable& columns = sm::Columns(m_nSmartModeWording);

    SCAN_STATUS_INFO status{};
    // Without an answer the report ends after its header: the section is closed, but no status
    // block and no closing separator are written.
    if (!ReadAnswered(m_pData->GetScanStatusInfo(status, 1), "scan status")) {
        m_pCurrentStream = nullptr;
        CloseSection(stream);
        return;
    }
    const report_sections::RecordBytes statusBytes(status);
    sm::Write(stream, "");
    sm::Write(stream, "---------- Status ----------");
    const BYTE state = statusBytes.Byte(sm::kState);
    std::string line = "N/A";
    // The range check comes before the lookup. Three states carry a detail from another byte of
    // the record: 1 adds the result, 2 the port being scanned and 3 the progress, so state 3 with
    // progress 40 ends in " (40%)".
    if (state < sm::kFirstUnnamedState) {
        line = report_sections::ValueText(g_strScanStatus, state);
        if (state == 1) {
            line +=
                ", " + report_sections::ValueText(g_strScanResults, statusBytes.Byte(sm::kResult));
        } else if (state == 2) {
            line += " " + SMLinkedList::FormatPortName(statusBytes.Byte(sm::kScannedPort));
        } else if (state == 3) {
            line += report_sections::Printf(" (%d%%)", statusBytes.Byte(sm::kProgress));
        }
    }
    sm::Write(stream, line);
    // The rule is as long as the heading it closes, 28 characters. The rules of 41 and 42 dashes
    // further on match their headings in the same way.
    sm::Write(stream, std::string(28, '-'));

    INTERFACE_PORT_INFO port{};
    // The status block is already in the stream at this point, so a missing answer here still
    // leaves a report with the scan status.
    if (!ReadAnswered(m_pData->GetInterfacePortInfo(port, 1), "interface port")) {
        m_pCurrentStream = nullptr;
        CloseSection(stream);
        return;
    }
    const report_sections::RecordBytes portBytes(port);
    const BYTE portIndex = portBytes.Byte(sm::kPortIndex);
    if (portIndex != sm::kNoPort) {
        // The trace, sync and alarm helpers take plain byte pointers, so the record is also viewed
        // raw. The offsets are the same ones that portBytes uses, counted from the start of the
        // record.
        const auto* raw = reinterpret_cast<const BYTE*>(&port);
        sm::Write(stream, "");
        sm::Write(stream, "---------- Interface Port Info ----------");
        sm::Write(stream, "Interface Port: " + SMLinkedList::FormatPortName(portIndex));
        sm::Write(stream,
                  "Signal type: " + report_sections::ValueText(g_strScanInterfaceNames,
                                                               portBytes.Byte(sm::kSignalType)));
        // The 64-bit count is converted so that "%.0f" can print it without a length modifier. A
        // double holds whole numbers exactly up to 2 to the power of 53.
        sm::Write(stream,
                  report_sections::Printf("Freq: %.0f bps",
                                          static_cast<double>(portBytes.Int64(sm::kFrequency))));
        sm::Write(stream, std::string(columns.Text(sm::kSyncMessage)) + ": " +
                              SMLinkedList::FormatSSM(raw));
        sm::Write(stream, std::string(columns.Text(sm::kPortTrace)) + ": ");
        // The brackets show where the trace begins and ends, which matters when it is empty or has
        // spaces at its edges.
        sm::Write(stream, "[" +
                              SMLinkedList::FormatTraceText(portBytes.Byte(sm::kPortTraceFormat),
                                                            raw + sm::kPortTraceBytes,
                                                            portBytes.Byte(sm::kPortTraceByte)) +
                              "]");
        sm::AlarmLines(*this, stream, "", raw + sm::kPortAlarms, raw + sm::kPortHistory,
                       sm::kPortAlarmCount, g_strSectionAlarmNames, g_strSectionAlarmNamesSdh);
        sm::Write(stream, std::string(41, '-'));
        sm::Write(stream, "");
        sm::Write(stream, "********** High-Order Path list - begin **********");
        // The list ends where the unit refuses the next path; a path it did not answer would
        // end it as early, and the report would pass for the whole scan.
        if (m_pathList) {
            // m_pCurrentStream still points to the open stream during the load; WriteHighOrderPath
            // writes nothing without it. The begin and end lines stand outside the null check, so
            // they appear even when there is no path list.
            m_pathList->LoadHopList(false);
            ReadAnswered(m_pathList->EndStatus(), "high-order path");
        }
        sm::Write(stream, "");
        sm::Write(stream, "********** High-Order Path list - end **********");
    }
    sm::Write(stream, "");
    WriteSeparatorLine(stream);
    m_pCurrentStream = nullptr;
    CloseSection(stream);
}

// An adapter with a plain context pointer in front of the member function. The context is cast
// without a check, so it must be the SaveReportToFile that is writing; a null context or entry is
// ignored.
void SaveReportToFile::WriteHighOrderPathInfo(void* context, const BYTE* entry) {
    if (context != nullptr && entry != nullptr) {
        static_cast<SaveReportToFile*>(context)->WriteHighOrderPath(entry);
    }
}

void SaveReportToFile::WriteLowOrderPathInfo(void* context, const BYTE* entry) {
    if (context != nullptr && entry != nullptr) {
        static_cast<SaveReportToFile*>(context)->WriteLowOrderPath(entry);
    }
}

// Writes one high-order path and, if it is structured, nests its low-order list before returning,
// so children appear directly under their parent. The entry must hold uds::kHighOrderPathSize
// bytes.
void SaveReportToFile::WriteHighOrderPath(const BYTE* entry) {
    namespace sm = save_report_to_file_smart_mode;
    if (m_pCurrentStream == nullptr) {
        return;
    }
    std::ostream& stream = *m_pCurrentStream;
    const TextTable& columns = sm::Columns(m_nSmartModeWording);
    const report_sections::RecordBytes hop(entry, uds::kHighOrderPathSize);
    sm::Write(stream, "");
    sm::Write(stream, "---------- High-Order Path Info ----------");
    sm::Write(stream, "Type: " + report_sections::ValueText(g_strHighOrderPathTypes,
                                                            hop.Byte(sm::kHopType)));
    sm::Write(stream, std::string(columns.Text(sm::kHighOrderNumber)) + ": " +
                          SMLinkedList::FormatPathName(entry, m_nSmartModePathNumbering == 1));
    sm::Write(stream, std::string(columns.Text(sm::kHighOrderTrace)) + ": ");
    sm::Write(stream, "[" +
                          SMLinkedList::FormatTraceText(hop.Byte(sm::kHopTraceFormat),
                                                        entry + sm::kHopTraceBytes,
                                                        hop.Byte(sm::kHopTraceByte)) +
                          "]");
    stream << "Structured payload: ";
    WriteYesNo(stream, hop.Byte(sm::kHopStructured));
    // The label's naming follows the data object's IsSdhNaming, while the column heads and alarm
    // names on the lines around it follow m_nSmartModeWording.
    sm::Write(stream, std::string(columns.Text(sm::kHighOrderLabel)) + ": " +
                          SMLinkedList::FormatHOPSignalLabel(entry, m_pData->IsSdhNaming()));
    sm::AlarmLines(*this, stream, "", entry + sm::kHopAlarms, entry + sm::kHopHistory,
                   sm::kPathAlarmCount, g_strPathAlarmNames, g_strPathAlarmNamesSdh);
    const BYTE children = hop.Byte(sm::kHopChildren);
    stream << "Pointer adjust present: ";
    WriteYesNo(stream, hop.Byte(sm::kHopPointer));
    stream << "Child current alarms present: ";
    // The mask yields the 0 or 1 that WriteYesNo expects. A value of 5, binary 101, prints Yes for
    // current alarms, No for history alarms and Yes for pointer adjustments.
    WriteYesNo(stream, children & 1);
    stream << "Child history alarms present: ";
    WriteYesNo(stream, (children >> 1) & 1);
    stream << "Child pointer adjust present: ";
    WriteYesNo(stream, (children >> 2) & 1);
    sm::Write(stream, std::string(42, '-'));
    // Tested against exactly 1, the same rule as the "Structured payload" line, so the low-order
    // list appears just when that line says "Yes".
    if (hop.Byte(sm::kHopStructured) != 1) {
        return;
    }
    sm::Write(stream, "");
    sm::Write(stream, "  ********** Low-Order Path list - begin **********");
    // An unscanned path gets a note instead of a load, so that the reader can tell it from a path
    // whose list is empty.
    if (hop.Byte(sm::kHopLopsScanned) != 0) {
        if (m_pathList) {
            // The parent's position word selects whose children are loaded. The end status is
            // checked at once, because the high-order check in WriteSmartModeReport covers the
            // outer list.
            m_pathList->LoadLopList(hop.Word16(sm::kHopPosition));
            ReadAnswered(m_pathList->EndStatus(), "low-order path");
        }
    } else {
        sm::Write(stream, "");
        sm::Write(stream, "  Not scanned.");
    }
    sm::Write(stream, "");
    sm::Write(stream, "  ********** Low-Order Path list - end **********");
}

// The inner counterpart of WriteHighOrderPath, using the same stream member. It starts its lines
// with two spaces, and passes the same indent to AlarmLines, to set the entry apart from its
// parent.
void SaveReportToFile::WriteLowOrderPath(const BYTE* entry) {
    namespace sm = save_report_to_file_smart_mode;
    if (m_pCurrentStream == nullptr) {
        return;
    }
    std::ostream& stream = *m_pCurrentStream;
    const bool sdh = m_nSmartModeWording == sm::kSdhWording;
    const TextTable& columns = sm::Columns(m_nSmartModeWording);
    const report_sections::RecordBytes lop(entry, uds::kLowOrderPathSize);
    const BYTE type = lop.Byte(sm::kLopType);
    sm::Write(stream, "");
    sm::Write(stream, "  ---------- Low-Order Path Info ----------");
    sm::Write(stream, "  Type: " + report_sections::ValueText(g_strLowOrderPathTypes, type));
    sm::Write(stream, "  " + std::string(columns.Text(sm::kLowOrderNumber)) + ": " +
                          SMLinkedList::FormatLOPNumber(entry));
    // In SDH wording a path of type 4 takes its label caption from a separate table; other types,
    // and type 4 in SONET wording, use the common column head.
    const char* label =
        sdh && type == sm::kTu3 ? g_strTu3PathColumnsSdh.Text(1) : columns.Text(sm::kLowOrderLabel);
    sm::Write(stream, "  " + std::string(label) + ": " + SMLinkedList::FormatLOPSignalLabel(entry));
    sm::AlarmLines(*this, stream, "  ", entry + sm::kLopAlarms, entry + sm::kLopHistory,
                   sm::kPathAlarmCount, g_strVtAlarmNames, g_strVtAlarmNamesSdh);
    stream << "  Pointer adjust present: ";
    WriteYesNo(stream, lop.Byte(sm::kLopPointer));
    sm::Write(stream, "  " + std::string(41, '-'));
}
