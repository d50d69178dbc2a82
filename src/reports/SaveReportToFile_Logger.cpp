// The logger report and the report headers.

#include "platform/base/CodePage.h"
#include "platform/base/WallClock.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"
#include "src/data/LoggerItem.h"
#include "src/opcodes/records/MuxRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/ReportTestSetupTexts.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/ConfigDialogTexts.h"
#include "src/text/ReportLabelTexts.h"

#include <cstring>
#include <ctime>
#include <ostream>
#include <string>

namespace save_report_to_file_logger {

// The sum of the six caption widths in WriteLoggerHeader, 13 + 28 + 15 + 10 + 10 + 8. A change to
// one column has to be carried over here, or the centred lines no longer sit over the table.
constexpr int kReportWidth = 84;
// Width of the label column in the header lines. The blanks in front of "yy-mm-dd" in
// WriteTimerLines depend on it as well.
constexpr int kHeaderLabelWidth = 23;
constexpr int kAnalyzerWidth = 28;
// Time of day and five blanks, or the duration: the time column of the entry lines.
constexpr int kLongFormSecondLineWidth = 41;
constexpr std::size_t kTestNameSize = 21;
// Size in bytes of the buffer that GetLoggerEntry fills. Word reads four bytes at offsets 4 and 8
// of it, and LoggerItem is built from the same bytes.
constexpr std::size_t kEntrySize = 40;
constexpr BYTE kEntryHeld = 2;
constexpr BYTE kEntryComing = 1;
// This status alone does not say that an entry was lost. WriteLoggerReport reports it as missing
// when the index lies in the range the log held at the start, and otherwise skips it.
constexpr BYTE kEntryGone = 0;
constexpr BYTE kRelativeTimes = 1;

// The fields of one test in the test case.
struct TestFields {
    DWORD type = 0;
    ULONGLONG timeMs = 0;
    DWORD start = 0;
    std::string name;
};

// The low byte of test selects the half of the record: 2, or 0x0102, takes the test 2 fields, and
// any other value takes those of test 1.
TestFields FieldsOf(const TEST_CASE_CONFIG& config, DWORD test) {
    TestFields fields;
    const bool second = (test & 0xFF) == 2;
    const char* name = second ? config.test2Name : config.test1Name;
    fields.type = second ? config.test2Type : config.test1Type;
    fields.timeMs = second ? config.test2TimeMs : config.test1TimeMs;
    fields.start = second ? config.test2Start : config.test1Start;
    // The record's code page; the report is UTF-8.
    fields.name = platform::Cp1252ToUtf8(
        report_sections::Printable(std::string(name, strnlen(name, kTestNameSize))));
    return fields;
}

TestFields ReadTest(CUpdateDataStruct& data, DWORD test) {
    // Zeroed first, so if the call fills nothing in, the fields come out as type 0, no duration
    // and an empty name. The returned name is a copy and outlives this record.
    TEST_CASE_CONFIG config{};
    data.GetTestCaseConfig(config, 0);
    return FieldsOf(config, test);
}

RkString Title(std::size_t item) {
    return g_strReportTitles.Text(item);
}

RkString Centred(const char* text, int width) {
    RkString centred(text);
    SaveReportToFile::CenterText(centred, width);
    return centred;
}

// Copies the bytes instead of casting the pointer, because the entry buffer has no alignment
// guarantee for a DWORD. The offset plus four must stay within the entry.
DWORD Word(const BYTE* entry, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, entry + offset, sizeof value);
    return value;
}

// The line that stands for entries first to last, which the host does not hold yet.
RkString MissingText(DWORD first, DWORD last) {
    // Both ends are inclusive: 5 and 7 give "Events #5 to #7", while 5 and 5 give the singular
    // form. The numbers are the entry indexes themselves.
    RkString text;
    if (first == last) {
        text.Format("Event #%u not received from the unit yet", first);
    } else {
        text.Format("Events #%u to #%u not received from the unit yet", first, last);
    }
    return text;
}

std::tm LocalNow() {
    const auto now = static_cast<std::time_t>(platform::WallClockSeconds());
    std::tm local{};
    // localtime_r fills the caller's own struct, not the shared one of localtime. In the result
    // tm_year counts from 1900 and tm_mon from 0, hence the % 100 and + 1 where the date is
    // printed.
    localtime_r(&now, &local);
    return local;
}

} // namespace save_report_to_file_logger

void SaveReportToFile::WriteLabelledLine(std::ostream& stream, const RkString& label,
                                         const RkString& value) {
    // Pads a copy, so the caller's label stays unchanged, and a null label turns into blanks. The
    // value begins at column 23 as long as the label is no longer than that.
    RkString line(label.c_str() != nullptr ? label.c_str() : "");
    PadRight(line, save_report_to_file_logger::kHeaderLabelWidth);
    line += value;
    WriteLine(stream, line);
}

void SaveReportToFile::WriteSeparatorLine(std::ostream& stream) {
    WriteLine(stream, "-==================================================================="
                      "===============-");
}

void SaveReportToFile::WriteCentredLine(std::ostream& stream, const RkString& text, int width) {
    RkString line(text.c_str() != nullptr ? text.c_str() : "");
    CenterText(line, width);
    WriteLine(stream, line);
}

// Opens and closes a section of its own, so a caller must not expect its lines in a stream it
// holds itself. If the section cannot be opened, nothing is written.
void SaveReportToFile::WriteLoggerHeader(DWORD test) {
    using namespace save_report_to_file_logger;
    const TestFields fields = ReadTest(*m_pData, test);
    SectionStream stream;
    if (!OpenForAppend(stream)) {
        return;
    }
    WriteLine(stream, "");
    WriteCentredLine(stream, Title(7), kReportWidth);
    WriteCentredLine(stream, fields.name, kReportWidth);
    WriteLine(stream, "");
    WriteLabelledLine(stream, Title(10), m_strUserField);
    WriteLabelledLine(stream, Title(11), m_strUnitLocation);
    char started[64] = {};
    m_pData->GetTargetClock()->FormatText(fields.start, started);
    WriteLabelledLine(stream, Title(13), started);
    WriteRudiVuvup(stream, test);
    WriteConnectorHistoryLine(test, stream);
    WriteLine(stream, "");
    // Six captions, 84 columns, over the columns of the entry lines.
    RkString columns = m_pData->GetLoggerTimeStampMode() == kRelativeTimes
                           ? Centred(g_strEventReportColumns.Text(3), 13)
                           : RkString(" Time (Date) ");
    columns += Centred(g_strEventReportColumns.Text(1), kAnalyzerWidth);
    columns += Centred(g_strEventReportColumns.Text(2), 15);
    columns += Centred(g_strEventReportColumns.Text(4), 10);
    columns += Centred(g_strEventReportColumns.Text(5), 10);
    columns += Centred(g_strEventReportColumns.Text(6), 8);
    WriteLine(stream, columns);
    WriteSeparatorLine(stream);
    WriteLine(stream, "");
    CloseSection(stream);
}

// Writes into the section its caller has already opened; WriteSettingHeader and
// WriteSignalTestHeader share it. The print time is the host's local time, whereas the start time
// goes through the target clock.
void SaveReportToFile::WriteTimerLines(std::ostream& stream, DWORD test) {
    using namespace save_report_to_file_logger;
    const TestFields fields = ReadTest(*m_pData, test);
    const std::tm local = LocalNow();
    // "yy-mm-dd" stands over the print date when the timer text is 11 characters long.
    WriteLine(stream, std::string(50, ' ') + "yy-mm-dd");
    RkString label(Title(12));
    PadRight(label, kHeaderLabelWidth);
    // Whole seconds; the milliseconds are dropped. 93784000 ms is 93784 s, which prints as
    // 1d:02:03:04.
    const ULONGLONG seconds = fields.timeMs / 1000;
    RkString timer;
    // The print date starts at column 50: label 23, timer 11, five blanks and the 11 characters of
    // "Printed on ". That is the 50 blanks written above; from ten days on the timer is one
    // character longer and the date moves right by one.
    timer.Format("%s%dd:%02d:%02d:%02d     Printed on %02d-%02d-%02d at %02d:%02d:%02d",
                 label.c_str(), static_cast<int>(seconds / 86400),
                 static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
                 static_cast<int>(seconds % 60), local.tm_year % 100, local.tm_mon + 1,
                 local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    WriteLine(stream, timer);
    char started[64] = {};
    m_pData->GetTargetClock()->FormatText(fields.start, started);
    WriteLabelledLine(stream, Title(13), started);
}

void SaveReportToFile::WriteSettingHeader(DWORD test) {
    using namespace save_report_to_file_logger;
    const TestFields fields = ReadTest(*m_pData, test);
    SectionStream stream;
    if (!OpenForAppend(stream)) {
        return;
    }
    WriteLine(stream, "");
    WriteCentredLine(stream, Title(8), kReportWidth);
    WriteCentredLine(stream, fields.name, kReportWidth);
    WriteLine(stream, "");
    WriteLabelledLine(stream, Title(10), m_strUserField);
    WriteLabelledLine(stream, g_strInformationCaptions.Text(4), m_strUnitLocation);
    WriteTimerLines(stream, test);
    WriteRudiVuvup(stream, test);
    WriteConnectorHistoryLine(test, stream);
    WriteSeparatorLine(stream);
    WriteLine(stream, "");
    CloseSection(stream);
}

// signal is an index into the title table: 0 to 6 for the default names, 19 to 25 for the SDH
// names.
void SaveReportToFile::WriteSignalTestHeader(DWORD signal, DWORD test) {
    using namespace save_report_to_file_logger;
    constexpr int kSignalWidth = 90;
    constexpr DWORD kSignalCount = 7;
    constexpr DWORD kSdhTitles = 19;
    const TestFields fields = ReadTest(*m_pData, test);
    SectionStream stream;
    if (!OpenForAppend(stream)) {
        return;
    }
    // A signal without a title gets an empty one rather than another table item.
    RkString title;
    // The bound matters because the neighbouring items are other titles: 7 heads the logger report
    // and 26, which is 7 + 19, the smart mode report.
    if (signal < kSignalCount) {
        title = Title(m_pData->IsSdhNaming() ? signal + kSdhTitles : signal);
    }
    WriteCentredLine(stream, title, kSignalWidth);
    WriteCentredLine(stream, fields.name, kSignalWidth);
    WriteLine(stream, "");
    WriteLabelledLine(stream, Title(10), m_strUserField);
    WriteLabelledLine(stream, g_strInformationCaptions.Text(4), m_strUnitLocation);
    WriteTimerLines(stream, test);
    WriteSeparatorLine(stream);
    WriteLine(stream, "");
    CloseSection(stream);
}

// Reads no test data, so it has no test name, start time or labelled lines; the print time is
// centred under the title instead.
void SaveReportToFile::WriteSmartModeHeader() {
    using namespace save_report_to_file_logger;
    SectionStream stream;
    if (!OpenForAppend(stream)) {
        return;
    }
    const std::tm local = LocalNow();
    WriteLine(stream, "");
    WriteCentredLine(stream, Title(26), kReportWidth);
    RkString printed;
    printed.Format("Printed on %02d-%02d-%02d at %02d:%02d:%02d", local.tm_year % 100,
                   local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    WriteCentredLine(stream, printed, kReportWidth);
    WriteLine(stream, "");
    WriteSeparatorLine(stream);
    CloseSection(stream);
}

// Turns the test type into the "Test Setup:" line. The type picks the multiplexer record to read,
// the record's mode picks the suffix, and type, wording and suffix together give the text. The
// stream must already be open.
void SaveReportToFile::WriteRudiVuvup(std::ostream& stream, DWORD test) {
    using namespace save_report_to_file_logger;
    const TestFields fields = ReadTest(*m_pData, test);
    BYTE concatenation = 0;
    const report_test_setup::SuffixSource source = report_test_setup::SuffixSourceOf(fields.type);
    switch (source) {
    // Types without a suffix source read no record, and concatenation stays 0.
    case report_test_setup::SuffixSource::None:
        break;
    case report_test_setup::SuffixSource::Sts3: {
        OC3_MUX_CONFIG record{};
        m_pData->GetSTS3MuxConfig(record, 0);
        concatenation = record.mode;
        break;
    }
    case report_test_setup::SuffixSource::Sts12: {
        OC12_MUX_CONFIG record{};
        m_pData->GetSTS12MuxConfig(record, 0);
        concatenation = record.mode;
        break;
    }
    case report_test_setup::SuffixSource::Sts48: {
        OC48_MUX_CONFIG record{};
        m_pData->GetSTS48MuxConfig(record, 0);
        concatenation = record.mode;
        break;
    }
    case report_test_setup::SuffixSource::Sts192: {
        OC192_MUX_CONFIG record{};
        m_pData->GetSTS192MuxConfig(record, 0);
        concatenation = record.mode;
        break;
    }
    case report_test_setup::SuffixSource::Stm1:
    case report_test_setup::SuffixSource::Stm4:
    case report_test_setup::SuffixSource::Stm16:
    case report_test_setup::SuffixSource::Stm64: {
        // The four STM rates share one record type and differ in the getter alone, so the source
        // is tested again inside this case.
        STM_MUX_CONFIG record{};
        if (source == report_test_setup::SuffixSource::Stm1) {
            m_pData->GetSTM1AU4MuxConfig(record, 0);
        } else if (source == report_test_setup::SuffixSource::Stm4) {
            m_pData->GetSTM4AU4MuxConfig(record, 0);
        } else if (source == report_test_setup::SuffixSource::Stm16) {
            m_pData->GetSTM16AU4MuxConfig(record, 0);
        } else {
            m_pData->GetSTM64AU4MuxConfig(record, 0);
        }
        concatenation = record.mode;
        break;
    }
    }
    // Only a SONET unit writes SONET wording here; SONET/SDH units read SDH names.
    const bool sonetWording = m_pData->GetNamingMode() == 0;
    const std::optional<std::string> text = report_test_setup::Text(
        fields.type, sonetWording, report_test_setup::Suffix(source, concatenation));
    RkString label("Test Setup:");
    PadRight(label, kHeaderLabelWidth);
    RkString line;
    // An empty result means that the type has no text. The line then names the type number, so
    // that the setup does not vanish from the report.
    if (!text) {
        line.Format("%s unknown testcase #%d", label.c_str(), static_cast<int>(fields.type));
    } else if (report_test_setup::IsEthernet(fields.type)) {
        // An Ethernet text stands without the "Test Setup:" label and is followed by the lines of
        // WriteEthernetSetup.
        line = *text;
    } else {
        line = label;
        line += text->c_str();
    }
    WriteLine(stream, line);
    if (report_test_setup::IsEthernet(fields.type)) {
        WriteEthernetSetup(stream, fields.type);
    }
}

// Writes the header, then the entries from m_nFirstIndex up to but not including m_nLastIndex.
// Each index ends as a printed entry, as part of a "not received" line, or is skipped when its
// status is neither held nor missing.
void SaveReportToFile::WriteLoggerReport(DWORD test) {
    using namespace save_report_to_file_logger;
    SectionStream stream;
    if (!OpenForAppend(stream)) {
        return;
    }
    // The header goes through its own section, which is closed before this stream writes its first
    // line. Writing to this stream earlier could put entries ahead of the header.
    WriteLoggerHeader(test);
    const bool relative = m_pData->GetLoggerTimeStampMode() == kRelativeTimes;
    // Logs count from 0 and tests from 1: test 1 reads log 0 and test 2 log 1. The low byte must
    // not be 0, as the unsigned subtraction would wrap.
    const DWORD logger = (test & 0xFF) - 1;
    TimeStampValue* clock = m_pData->GetTargetClock();
    // Entries the host has not received yet (asking for them has the unit send them) are marked
    // by their numbers, a run of them on one line: the report never passes over them unsaid.
    DWORD missingFrom = 0;
    bool missing = false;
    // The entries the log held as the report began: one of them that the data layer has lost
    // meanwhile (a reconnection empties it) is marked as not received, never dropped unsaid.
    const int heldTotal = m_pData->GetLoggerState(logger);
    // A zero or negative state gives an end of 0, so no index can count as lost. The value is
    // taken once, before the loop, because the log can change while entries are being read.
    const DWORD heldEnd = heldTotal > 0 ? static_cast<DWORD>(heldTotal) : 0;
    const DWORD heldFirst = Logger::FirstKept(heldEnd);
    // Writes out the open run, if there is one, and closes it. end is exclusive: with 5 to 7
    // missing and 8 present, markMissing(8) prints #5 to #7. Without an open run it does nothing,
    // so it can be called for each entry.
    const auto markMissing = [&](DWORD end) {
        if (missing) {
            WriteCentredLine(stream, MissingText(missingFrom, end - 1), kReportWidth);
            missing = false;
        }
    };
    for (DWORD index = m_nFirstIndex; index < m_nLastIndex; ++index) {
        BYTE entry[kEntrySize] = {};
        const BYTE status = m_pData->GetLoggerEntry(logger, index, entry);
        const bool lost = status == kEntryGone && index >= heldFirst && index < heldEnd;
        if (status == kEntryComing || lost) {
            if (!missing) {
                missing = true;
                missingFrom = index;
            }
            continue;
        }
        // Must come before the status test: a skipped entry also ends the run, otherwise the next
        // line would count its number among those not received.
        markMissing(index);
        if (status != kEntryHeld) {
            continue;
        }
        const LoggerItem item(entry, 1, m_bChannelNumbering == 1, m_pData->IsSdhNaming());
        char text[64] = {};
        RkString timeText;
        RkString dateText;
        if (relative) {
            // Relative times read the word at offset 8, absolute ones the word at offset 4, and
            // each has its own clock call.
            clock->GetText(Word(entry, 8), text);
            timeText = text;
        } else {
            clock->FormatText(Word(entry, 4), text);
            const RkString stamp(text);
            // The time of day and five blanks, whatever the clock's form makes of the time.
            timeText = stamp.MidFrom(9);
            timeText += "     ";
            // Four characters, eight of date and the closing bracket make 13, the width of the
            // time column.
            dateText = "   (";
            dateText += stamp.Left(8);
            dateText += ")";
        }
        RkString columns(item.EventName());
        columns += item.Seconds().c_str();
        columns += item.Count().c_str();
        columns += item.ErrorRate().c_str();
        RkString analyzer(item.Address());
        // An address of up to 28 characters fits its column, so the entry takes one row, with the
        // date below it in absolute mode. A longer one pushes the event columns to a second row.
        if (analyzer.GetLength() <= kAnalyzerWidth) {
            CenterText(analyzer, kAnalyzerWidth);
            WriteLine(stream, timeText + analyzer + columns);
            if (!relative) {
                WriteLine(stream, dateText);
            }
        } else {
            WriteLine(stream, timeText + analyzer);
            RkString second = relative ? RkString(" ") : dateText;
            // 41 is the time column of 13 plus the address column of 28, so the event columns land
            // under their captions although the address is on the row above.
            PadRight(second, kLongFormSecondLineWidth);
            WriteLine(stream, second + columns);
        }
    }
    // A run that reaches the end of the range has no later entry to close it, so it is written
    // here.
    markMissing(m_nLastIndex);
    // Tests the requested range, not the rows written: a range whose entries are all missing does
    // not claim that there were no events. A duration of 300000 ms reads "0d 00:05:00".
    if (m_nFirstIndex >= m_nLastIndex) {
        const TestFields fields = ReadTest(*m_pData, test);
        const auto seconds = static_cast<unsigned long long>(fields.timeMs / 1000);
        RkString closing;
        closing.Format("No Events after   %dd %02d:%02d:%02d  of Test ",
                       static_cast<int>(seconds / 86400), static_cast<int>(seconds / 3600 % 24),
                       static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        WriteLine(stream, "");
        WriteLine(stream, "");
        WriteCentredLine(stream, closing, kReportWidth);
    }
    CloseSection(stream);
}
