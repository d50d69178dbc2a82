// The signal test report of the signal measurement test types: the signal test header and one
// level section, written by one routine from the signal's row of a table.

#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/DeviceRecords.h"
#include "src/opcodes/records/Ds1Records.h"
#include "src/opcodes/records/Ds3Records.h"
#include "src/opcodes/records/IntlPdhRecords.h"
#include "src/opcodes/records/SonetRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/ReportSectionSupport.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/BitsTexts.h"
#include "src/text/ReportLabelTexts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace save_report_to_file_signal {

using report_sections::Padded;
using report_sections::Printf;

// The test type that maps to the first row of kSignals. The row index is the type minus this
// value, so type 52 selects row 2, the STS-1 row.
constexpr DWORD kFirstSignalType = 50;
constexpr std::size_t kColumn = 16;
// The part of the record that the seven signal analyzer records share, and more.
constexpr std::size_t kRecordBytes = 48;
using RecordBuffer = std::array<BYTE, kRecordBytes>;
using Reader = void (*)(CUpdateDataStruct& data, RecordBuffer& out);

// The shared fields of the signal analyzer records.
constexpr std::size_t kLevel = 4;
constexpr std::size_t kAmplitude = 20;
// The level and the amplitude are eight-byte doubles, so the amplitude at 20 ends at byte 27 and
// the one-byte flags start here. Each flag counts as set when it is not zero.
constexpr std::size_t kMonitorMode = 28;
constexpr std::size_t kNoMeasurement = 29;
constexpr std::size_t kLevelFailed = 30;
constexpr std::size_t kAmplitudeFailed = 31;
constexpr std::size_t kLevelOverRange = 35;
constexpr std::size_t kAmplitudeOverRange = 36;
// The transmit pattern of the signal digitizer.
constexpr std::size_t kDigitizerPattern = 16;

// The getter is a template argument rather than a call argument, so each instantiation is a plain
// function of type Reader and can sit in the constant table.
template <typename Record, BYTE (CUpdateDataStruct::*Get)(Record&, BYTE)>
void Read(CUpdateDataStruct& data, RecordBuffer& out) {
    // The record starts as zeros because the getter's return value is dropped: a field that the
    // getter leaves alone then reads as zero instead of an indeterminate value.
    Record record{};
    (data.*Get)(record, 0);
    // A record type larger than the buffer stops the build here instead of overrunning it in the
    // copy below. A shorter one leaves the buffer's tail as the caller set it, which is zero in
    // WriteSignalSection.
    static_assert(sizeof record <= kRecordBytes);
    std::memcpy(out.data(), &record, sizeof record);
}

// How a section lays out its level and amplitude.
enum class Layout {
    // DS1: the level in dBm and in dBdsx, each line with its result.
    DualLevel,
    // DS3, STS-1, STM-0: the rule line, then level and amplitude, each with its result.
    WithResults,
    // E1, E3, E4: level and amplitude on one line, no results.
    OneLine,
};

struct Signal {
    Reader read;
    const TextTable* patterns;
    Layout layout;
    // The monitor mode's texts, set and not set (no rule line in the one-line sections).
    const char* monitorOn;
    const char* monitorOff;
};

// The row order is a contract with two users: WriteSignalTestReport computes the index from the
// test type, and the seven Write...SignalSection wrappers at the end pass it as a literal. Moving
// a row means changing both. STS-1 and STM-0 share a record type but differ in getter and monitor
// texts.
constexpr Signal kSignals[] = {
    {&Read<DS1_SIGNAL_ANALYZER_CONFIG, &CUpdateDataStruct::GetDS1SignalAnalyserConfig>,
     &g_strPowerScreenPatterns, Layout::DualLevel, "DSX1-MON", "DSX1"},
    {&Read<DS3_SIGNAL_ANALYZER_CONFIG, &CUpdateDataStruct::GetDS3SignalAnalyserConfig>,
     &g_strDs3PowerScreenPatterns, Layout::WithResults, "DSX3-MON", "DSX3"},
    {&Read<EC1_SIGNAL_ANALYZER_CONFIG, &CUpdateDataStruct::GetSTS1SignalAnalyserConfig>,
     &g_strPowerScreenPatterns, Layout::WithResults, "STSX1-MON", "STSX1"},
    {&Read<E1_SIGNAL_ANALYZER_CONFIG, &CUpdateDataStruct::GetE1SignalAnalyserConfig>,
     &g_strPowerScreenPatterns, Layout::OneLine, nullptr, nullptr},
    {&Read<E3_SIGNAL_ANALYZER_CONFIG, &CUpdateDataStruct::GetE3SignalAnalyserConfig>,
     &g_strPowerScreenPatterns, Layout::OneLine, nullptr, nullptr},
    {&Read<EC1_SIGNAL_ANALYZER_CONFIG, &CUpdateDataStruct::GetSTM0SignalAnalyserConfig>,
     &g_strPowerScreenPatterns, Layout::WithResults, "MONITOR", "NORMAL"},
    {&Read<E4_SIGNAL_ANALYSER_CONFIG, &CUpdateDataStruct::GetE4SignalAnalyserConfig>,
     &g_strPowerScreenPatterns, Layout::OneLine, nullptr, nullptr},
};

// The five texts of a section.
struct Texts {
    std::string level;
    // Holds a measured value in the dual-level layout alone. In the others it stays empty, or
    // carries the over-range or no-measurement text, and is not written.
    std::string dbm;
    std::string amplitude;
    std::string levelResult;
    std::string amplitudeResult;
};

// Turns the record's numbers and flags into ready texts, so the layouts only place them. The flags
// have a precedence: no measurement blanks all five texts, and over-range then replaces a number.
Texts TextsOf(const report_sections::RecordBytes& record, bool dualLevel, bool running) {
    constexpr const char* kNone = "n/a";
    constexpr const char* kOverRange = "o/r";
    if (record.Byte(kNoMeasurement) != 0) {
        return {kNone, kNone, kNone, kNone, kNone};
    }
    Texts texts;
    const double level = record.Double(kLevel);
    if (record.Byte(kLevelOverRange) != 0) {
        texts.level = kOverRange;
        texts.dbm = kOverRange;
    } else if (dualLevel) {
        texts.level = Printf("%.1f dBdsx", level);
        // The record holds one level; for DS1 it is taken as dBdsx and the dBm figure is derived
        // from it. A level of -10.0 dBdsx gives 6.5 dBm.
        texts.dbm = Printf("%.1f dBm", level + 16.5);
    } else {
        texts.level = Printf("%.1f dBm", level);
    }
    // The amplitude has its own over-range flag, so it can show a voltage while the level shows
    // "o/r", and the reverse.
    texts.amplitude = record.Byte(kAmplitudeOverRange) != 0
                          ? std::string(kOverRange)
                          : Printf("%.3f Vpp", record.Double(kAmplitude));
    // A verdict is given only while the test runs; otherwise the result is "n/a" whatever the
    // failed flag holds. Over-range does not alter the verdict, which still follows the failed
    // flag.
    const auto result = [running](BYTE failed) {
        return !running ? std::string(kNone) : failed != 0 ? "FAIL" : "PASS";
    };
    texts.levelResult = result(record.Byte(kLevelFailed));
    texts.amplitudeResult = result(record.Byte(kAmplitudeFailed));
    return texts;
}

std::string Label(std::size_t item) {
    return Padded(g_strSignalLevelReportLabels.Text(item), kColumn);
}

} // namespace save_report_to_file_signal

void SaveReportToFile::WriteSignalTestReport(DWORD test) {
    namespace sig = save_report_to_file_signal;
    if (m_pData == nullptr) {
        return;
    }
    TEST_CASE_CONFIG config{};
    m_pData->GetTestCaseConfig(config, 0);
    // Only the low byte of the argument picks the test: 2 means test 2 and anything else means
    // test 1. WriteSignalSection uses the same rule for the running flag, so the two must change
    // together.
    const DWORD type = (test & 0xFF) == 2 ? config.test2Type : config.test1Type;
    // Types 50 to 56 pass. Type 57 gives index 7, which equals the row count, so nothing is
    // written, not even the header.
    if (type < sig::kFirstSignalType || type - sig::kFirstSignalType >= std::size(sig::kSignals)) {
        return;
    }
    WriteSignalTestHeader(type - sig::kFirstSignalType, test);
    WriteSignalSection(type - sig::kFirstSignalType, test);
}

// The wrappers reach this without going through WriteSignalTestReport, so the data pointer and the
// index are checked again here.
void SaveReportToFile::WriteSignalSection(std::size_t index, DWORD test) {
    namespace sig = save_report_to_file_signal;
    using report_sections::Padded;
    if (m_pData == nullptr || index >= std::size(sig::kSignals)) {
        return;
    }
    const sig::Signal& row = sig::kSignals[index];
    sig::RecordBuffer analyzer{};
    // From here on the section works on raw offsets in the buffer, which is what lets one routine
    // serve several record types.
    row.read(*m_pData, analyzer);
    TEST_CASE_CONFIG config{};
    m_pData->GetTestCaseConfig(config, 0);
    const bool running = ((test & 0xFF) == 2 ? config.test2Running : config.test1Running) != 0;
    SIGNAL_DIGITIZER_CONFIG digitizer{};
    m_pData->GetDigitizerConfig(digitizer, 0);
    const report_sections::RecordBytes record(analyzer.data(), analyzer.size());
    const bool dualLevel = row.layout == sig::Layout::DualLevel;
    const sig::Texts texts = sig::TextsOf(record, dualLevel, running);
    const bool monitor = record.Byte(sig::kMonitorMode) != 0;

    report_sections::SectionFile file(*this);
    if (!file.IsOpen()) {
        return;
    }
    constexpr std::size_t kColumn = sig::kColumn;
    file.Write("");
    // The pattern number comes from the digitizer record, not from the analyzer record, and is
    // looked up in the row's own table because DS3 uses a different list of patterns.
    file.Write(Padded(std::string(g_strReportTitles.Text(18)) + ":", kColumn) +
               Padded(report_sections::ValueText(
                          *row.patterns,
                          report_sections::RecordBytes(digitizer).Byte(sig::kDigitizerPattern)),
                      kColumn));
    const std::string result = sig::Label(3);
    switch (row.layout) {
    case sig::Layout::DualLevel:
        file.Write(Padded("Mode:", kColumn) +
                   Padded(monitor ? row.monitorOn : row.monitorOff, kColumn));
        // The label and two values fill three columns of 16, so the result label starts at 48. The
        // amplitude line below has one value fewer and is padded to the same 48 to keep the
        // results aligned.
        file.Write(
            Padded(sig::Label(1) + Padded(texts.dbm, kColumn) + Padded(texts.level, kColumn), 48) +
            result + Padded(texts.levelResult, kColumn));
        file.Write(Padded(sig::Label(2) + Padded(texts.amplitude, kColumn), 48) + result +
                   Padded(texts.amplitudeResult, kColumn));
        break;
    case sig::Layout::WithResults:
        file.Write(sig::Label(0) + Padded(monitor ? row.monitorOn : row.monitorOff, kColumn));
        // With a single value the first half is 32 wide, and padding it to 40 leaves a gap before
        // the result.
        file.Write(Padded(sig::Label(1) + Padded(texts.level, kColumn), 40) + result +
                   Padded(texts.levelResult, kColumn));
        file.Write(Padded(sig::Label(2) + Padded(texts.amplitude, kColumn), 40) + result +
                   Padded(texts.amplitudeResult, kColumn));
        break;
    case sig::Layout::OneLine:
        // The amplitude label takes the place at column 40 that the result has in the other
        // layouts; the results in texts go unused here.
        file.Write(Padded(sig::Label(1) + Padded(texts.level, kColumn), 40) + sig::Label(2) +
                   Padded(texts.amplitude, kColumn));
        break;
    }
    file.Write("");
}

// The literal is this signal's row in kSignals, as in the wrappers below.
void SaveReportToFile::WriteDS1SignalSection(DWORD test) {
    WriteSignalSection(0, test);
}

void SaveReportToFile::WriteDS3SignalSection(DWORD test) {
    WriteSignalSection(1, test);
}

void SaveReportToFile::WriteSTS1SignalSection(DWORD test) {
    WriteSignalSection(2, test);
}

void SaveReportToFile::WriteE1SignalSection(DWORD test) {
    WriteSignalSection(3, test);
}

void SaveReportToFile::WriteE3SignalSection(DWORD test) {
    WriteSignalSection(4, test);
}

void SaveReportToFile::WriteSTM0SignalSection(DWORD test) {
    WriteSignalSection(5, test);
}

void SaveReportToFile::WriteE4SignalSection(DWORD test) {
    WriteSignalSection(6, test);
}
