#pragma once
// The text report writer: writes the test set's fixed-width reports (84 columns by convention,
// lines ending in CR LF) appended to the file the caller names, and keeps the display choices
// that pages write into it.

#include "platform/base/SafeFile.h"
#include "platform/base/Types.h"
#include "src/core/RkString.h"
#include "src/data/ReportWriterHook.h"
#include "src/data/SMLinkedList.h"

#include "src/reports/SettingReportSequence.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

class CUpdateDataStruct;
class TextTable;
struct PDH_MUX_CONFIG;
struct M13MUX_CONNECTOR_CONFIG;
namespace save_report_to_file_pdh {
struct Member;
}

// How the overhead tables lay out a test type's overhead for one timeslot. A type outside the
// layout groups leaves the record as it was: it starts zeroed.
struct OverheadLayout {
    BYTE sdh = 0;
    BYTE single = 0; // one STS-1 signal: always the first-timeslot layout
    DWORD timeslot = 0;
    DWORD rateClass = 0; // 0 up to 155 Mbit/s, 1 from 622 Mbit/s
};

// One signal that the target monitors for the test of a setting report, with its description
// and the performance standards it offers.
struct PmSignalEntry {
    ULONGLONG signalType = 0;
    std::array<BYTE, 27> description{};
    DWORD standards = 0;
};

// A display choice that a page writes while a report may read it on the script thread: read and
// written whole, without a data race.
template <typename T> class DisplayChoice {
public:
    explicit constexpr DisplayChoice(T value) : m_value(value) {}
    DisplayChoice(const DisplayChoice& other) : m_value(other.Get()) {}
    DisplayChoice& operator=(const DisplayChoice& other) {
        m_value.store(other.Get(), std::memory_order_relaxed);
        return *this;
    }
    DisplayChoice& operator=(T value) {
        m_value.store(value, std::memory_order_relaxed);
        return *this;
    }
    T Get() const { return m_value.load(std::memory_order_relaxed); }
    operator T() const { return Get(); }

private:
    std::atomic<T> m_value;
};

class SaveReportToFile final : public IReportWriter {
public:
    // One section of a report, held in memory until it is flushed or closed. Within a request a
    // flush adds it to the report's text, written to the file in one careful write at the
    // request's end; a section written alone is added to the report file at each flush, in a
    // careful write of its own.
    class SectionStream : public std::ostream {
    public:
        SectionStream() : std::ostream(&m_buffer) {}
        SectionStream(const SectionStream&) = delete;
        SectionStream& operator=(const SectionStream&) = delete;
        bool is_open() const { return m_buffer.open; }

    private:
        friend class SaveReportToFile;
        class Buffer : public std::streambuf {
        public:
            // Where a flush puts what the section holds: the report's text within a request,
            // else the file.
            SaveReportToFile* writer = nullptr;
            std::string held;
            bool open = false;

        protected:
            int_type overflow(int_type c) override;
            std::streamsize xsputn(const char* bytes, std::streamsize count) override;
            int sync() override;
        };
        Buffer m_buffer;
    };

    explicit SaveReportToFile(CUpdateDataStruct* data);
    ~SaveReportToFile() override;
    SaveReportToFile(const SaveReportToFile&) = delete;
    SaveReportToFile& operator=(const SaveReportToFile&) = delete;

    // Writes one report, emptying the file first unless the append byte is 1. False when the
    // file could not be emptied, opened or written, and for a logger, setting or signal test
    // request whose test is neither 1 nor 2 (nothing is written then). One request at a time:
    // a request from another thread waits for the one being written.
    bool SaveReport(ReportRequest request) override;
    void SetSmartModeWording(WORD wording) override { m_nSmartModeWording = wording; }
    void SetSmartModePathNumbering(bool sequential) override {
        m_nSmartModePathNumbering = sequential ? 1 : 0;
    }
    BYTE ChannelNumbering() const override { return m_bChannelNumbering; }
    void SetChannelNumbering(BYTE numbering) override { m_bChannelNumbering = numbering; }
    // The same without ever emptying the file (the print path removes its file itself). The
    // printing flag changes nothing in the text.
    bool WriteReport(ReportRequest request, BYTE printing);
    // Why the last request could not write its file ("No space left on device"); empty after a
    // request that wrote it or failed for another reason.
    std::string FailureReason() const override;
    // Reads the user profile (not forced) and takes its unit-location and user-field texts.
    void RefreshProfile();

    // --- Reports and their headers (test 1 or 2; only the low byte is read)
    // The events of the test's logger from the first index up to the last (exclusive).
    void WriteLoggerReport(DWORD test);
    // Title, test name, profile texts, start time, test setup and the event columns.
    void WriteLoggerHeader(DWORD test);
    // Title, test name, profile texts, test timer and print time, start time, test setup.
    void WriteSettingHeader(DWORD test);
    // The same for the signal test report of signal 0 to 6 (DS1, DS3, STS-1, E1, E3, STM-0,
    // E4), centred in 90 columns, without the test setup.
    void WriteSignalTestHeader(DWORD signal, DWORD test);
    // Title and print time of the Smart Mode/alarm scan report.
    void WriteSmartModeHeader();
    // The "Test Setup:" line of the test and, for the Ethernet test types 61 to 66, the
    // interface configuration of their ports, into the stream of the header that calls it.
    void WriteRudiVuvup(std::ostream& stream, DWORD test);
    // "History:" and whether the test's connector has recorded events, into the caller's stream.
    void WriteConnectorHistoryLine(DWORD test, std::ostream& stream);

    // --- The signal test report (test types 50 to 56; any other type writes nothing)
    void WriteSignalTestReport(DWORD test);
    // The level section of one signal: the transmitted pattern, the receiver's rule, the level
    // and amplitude and, for the DS1, DS3, STS-1 and STM-0 signals, their results.
    void WriteDS1SignalSection(DWORD test);
    void WriteDS3SignalSection(DWORD test);
    void WriteSTS1SignalSection(DWORD test);
    void WriteE1SignalSection(DWORD test);
    void WriteE3SignalSection(DWORD test);
    void WriteSTM0SignalSection(DWORD test);
    void WriteE4SignalSection(DWORD test);

    // --- The Smart Mode/alarm scan report
    void WriteSmartModeReport();
    // The blocks of one high-order and one low-order path, written into the report being
    // written; the path list calls them (context: the writer) while it walks the scan results.
    static void WriteHighOrderPathInfo(void* context, const BYTE* entry);
    static void WriteLowOrderPathInfo(void* context, const BYTE* entry);
    // "Yes" for 1, else "No", and a line end.
    static void WriteYesNo(std::ostream& stream, BYTE value);
    // The names of the flags equal to 1, joined by ", " ("None" without one), in the wording the
    // Smart Mode page chose, and a line end.
    void WriteAlarmList(std::ostream& stream, const BYTE* flags, std::size_t count,
                        const TextTable& sonetNames, const TextTable& sdhNames);
    // The path list the Smart Mode report walks (null without a data layer).
    SMLinkedList* PathList() const { return m_pathList.get(); }

    // --- The setting and summary report (test 1 or 2)
    void WriteSettingReport(BYTE test);
    // The first entry of the list whose signal type is exactly `signalType`, or null.
    static const PmSignalEntry* FindPmSignalEntry(const std::vector<PmSignalEntry>& list,
                                                  ULONGLONG signalType);
    // Called with every section the setting report writes, in order (a test's seam; empty: none).
    void SetSettingStepTrace(std::function<void(const SettingStep&)> trace) {
        m_settingTrace = std::move(trace);
    }
    // The environment alarm section: dry contacts, output relays and batteries.
    void WriteEnvironmentAlarmSection();

    // Connector sections (the test number is not used); rate codes 2 STS-1, 3 STM-0, 4 STM-1e
    // for the electrical section, 5 STM-1 to 8 STM-64 for the optical and AU sections.
    void WriteDS1ConnectorSection(DWORD test);
    void WriteDS3ConnectorSection(DWORD test);
    void WriteE1ConnectorSection(DWORD test);
    void WriteE3ConnectorSection(DWORD test);
    void WriteE4ConnectorSection(DWORD test);
    void WriteElectricalConnectorSection(DWORD test, DWORD rate);
    void WriteOC3Section(DWORD test);
    void WriteOC12Section(DWORD test);
    void WriteOC48Section(DWORD test);
    void WriteOC192Section(DWORD test);
    void WriteSTMConnectorSection(DWORD test, DWORD rate);
    // "TCM HOP" and "TCM LOP" of the test's type, through a stream of its own.
    void WriteTCMLines(DWORD test);
    // "Clock Mode" with the mode's text (mode 2 names the BITS reference).
    void WriteClockModeLine(std::ostream& stream, BYTE mode);

    // Multiplex sections.
    void WriteAU3MuxSection(DWORD test, DWORD rate);
    void WriteAU4MuxSection(DWORD test, DWORD rate);
    void WriteVTMuxSection(PDH_MUX_CONFIG record);
    void WriteM13MuxSection(M13MUX_CONNECTOR_CONFIG record, BYTE mode);
    void WriteE13MuxSection(DWORD test);
    void WriteE34MuxSection(DWORD test);
    // The loop-through state of `columns` x `rows` tributaries (numbering 1: down the columns).
    void WriteLoopThroughGrid(DWORD mask, DWORD columns, DWORD rows, BYTE numbering);

    // Round-trip delay (test index 0 or 1) and service disruption (test number).
    void WriteRoundTripDelaySection(BYTE testIndex);
    void WriteServiceDisruptionSection(DWORD test);

    // Tandem connection monitoring: level 0 the high-order path, 1 the low-order path.
    BYTE IsHopTcmEnabled(DWORD testType);
    static BYTE IsLopTcmEnabled(DWORD testType);
    void WriteTcmGeneratorSummary(DWORD level);
    void WriteTcmAnalyzerSummary(DWORD level);
    RkString FormatTcmApId(DWORD level);

    // PDH signal sections (test number): generator, analyzer, frequency, errors, alarms and, for
    // the signal's own interface, timing slips; the DS1 section ends with the FDL (ESF framing) and
    // DS0 (DS0 mode) sub-sections, the DS3 and DS3 (M13) sections with the FEAC sub-section
    // (C-bit parity).
    void WriteDS1Section(DWORD test);
    void WriteDS3Section(DWORD test);
    void WriteM13Section(DWORD test);
    void WriteE3Section(DWORD test);
    void WriteE4Section(DWORD test);
    // The E1 member of the family: its E0 sub-section follows the timing slips in E0 mode.
    void WriteE1Section(DWORD test);
    // The spare bits of every E-carrier level in use, sent and received (the test number is not
    // used); nothing when no level is in use.
    void WritePdhSpareBitsSection(DWORD test);
    // Sub-sections written through their caller's open stream.
    void WriteFdlSection(std::ostream& stream);
    void WriteDS0Section(std::ostream& stream);
    void WriteE0Section(std::ostream& stream);
    // FEAC of the test index (0 or 1).
    void WriteFeacSection(std::ostream& stream, DWORD testIndex);
    // The name of a FEAC alarm/status code (its low byte).
    RkString GetFeacAlarmName(DWORD code);
    // Characters 1 to `digits` of `text` become the bits of `value`, the most significant first
    // ("1" or "0"); character 0 and those after keep what they were.
    static RkString& FormatSignalingBits(DWORD value, RkString& text, int digits);

    // The SONET and SDH analyzer summaries (test number): nothing unless the test's interface is
    // of that hierarchy.
    void WriteSonetAnalyzerSummary(DWORD test);
    void WriteSdhAnalyzerSummary(DWORD test);
    // One line of two alarm columns, the right one from the half-line column.
    void WriteAlarmPairLine(std::ostream& stream, const RkString& left, std::int32_t leftValue,
                            const RkString& right, std::int32_t rightValue);
    // The alarms and error the generator injects (the flag byte is not used), with the TCM
    // generator summary when the high-order path monitors it.
    void WriteOhInjectBlock(std::ostream& stream, BYTE flag, DWORD test);
    // The overhead commands sent and received.
    void WriteOhCommandsTxBlock(std::ostream& stream, DWORD test);
    void WriteOhCommandsRxBlock(std::ostream& stream, DWORD test);
    // The pattern generator and analyzer block of the bulk analyzer types.
    void WriteSonetPatternBlock(std::ostream& stream);
    void WriteSdhPatternBlock(std::ostream& stream);
    // The overhead capture and generator blocks from the overhead engine's configuration and
    // statistics records.
    static void WriteOhCaptureBlock(std::ostream& stream, const BYTE* config,
                                    std::size_t configSize, const BYTE* stats,
                                    std::size_t statsSize);
    static void WriteOhGeneratorBlock(std::ostream& stream, const BYTE* config,
                                      std::size_t configSize, const BYTE* stats,
                                      std::size_t statsSize);
    // Overhead byte tables of the analyzer summaries (test index 0 or 1), written through the
    // summary's open stream: the transmitted bytes, then the received ones ("!!" where the
    // analyzer marks them invalid).
    void WriteTxOverheadTable(std::ostream& stream, DWORD test);
    void WriteRxOverheadTables(std::ostream& stream, DWORD test);
    void WriteRxSectionOverhead(std::ostream& stream, DWORD test);
    void WriteRxLineOverhead(std::ostream& stream, DWORD test);
    void WriteRxPathOverhead(std::ostream& stream, DWORD test);
    void WriteInvalidRxSectionOverhead(std::ostream& stream, DWORD test);
    void WriteInvalidRxLineOverhead(std::ostream& stream, DWORD test);
    void WriteInvalidRxPathOverhead(std::ostream& stream, DWORD test);
    // The layout of test `test`'s type for a timeslot (0 = the first).
    void GetOverheadLayout(OverheadLayout& layout, DWORD timeslot, DWORD test);
    // "%02Xh" of each byte, the separator between them; answers 1.
    static BYTE FormatHexBytes(RkString& out, std::int32_t count, const BYTE* bytes,
                               const char* separator);
    // The signal label (C2) texts in SONET and SDH wording.
    static RkString FormatSonetSignalLabel(BYTE c2);
    static RkString FormatSdhSignalLabel(BYTE c2);

    // Ethernet sections (test number) and the name of a link state.
    void WriteThroughputSection(DWORD test);
    void WriteBurstSection(DWORD test);
    void WriteFrameLossSection(DWORD test);
    void WriteLatencySection(DWORD test);
    void WriteBertSection(DWORD test);
    static const char* GetLinkStateName(DWORD state);

    // The performance results of one monitored signal (nothing for a null entry).
    void WriteEpmsResults(const PmSignalEntry* entry, DWORD test);

    // --- Line layout shared by every section
    // Blanks around the text up to `width`, the larger half before it; a text as wide or wider
    // is left as it is.
    static void CenterText(RkString& text, int width);
    // Blanks after the text up to `width`; nothing is ever cut.
    static void PadRight(RkString& text, int width);
    // "d.d En" or "d.d E-n": one decimal, an exponent without leading zeros or plus sign.
    static void FormatRate(double rate, RkString& out);
    // A 26-character label column and the count centred in 16; with `notApplicableColumns` 1
    // two more columns of "n/a".
    static void WriteCountLine(std::ostream& stream, const RkString& label, DWORD count,
                               BYTE notApplicableColumns);
    // The label column, the seconds and the count ("Overflow" when negative as 32-bit signed),
    // and the rate: none for -3.0, "n/a" for -1.0.
    static void WriteErrorCountLine(std::ostream& stream, const RkString& label, DWORD first,
                                    DWORD second, double rate);
    // Three blanks and the label padded to `width`, then the value.
    static void WriteLabelValue(std::ostream& stream, const RkString& label, const RkString& value,
                                int width);
    // The frequency line (rate -1: not available) and, when `offsetsShown`, the four offset
    // lines; then an empty line.
    static void WriteRateLine(std::ostream& stream, std::int64_t rate, BYTE fail, BYTE offsetsShown,
                              std::int64_t txBps, std::int64_t txPpm, std::int64_t currentBps,
                              std::int64_t currentPpm, std::int64_t minimumBps,
                              std::int64_t minimumPpm, std::int64_t maximumBps,
                              std::int64_t maximumPpm, BYTE powerAvailable, double powerDbm);
    // A counter in the first value column, or between two "n/a" columns.
    static void WriteCountOnlyLine(std::ostream& stream, const RkString& label, std::int32_t value,
                                   BYTE notApplicableColumns, BYTE width);
    // Grid cells: the text centred, the odd blank after it.
    static void CenterCellText(RkString& text, int width);
    static RkString CenterCellNumber(int number, int width);

    // One report line and its line end.
    static void WriteLine(std::ostream& stream, const RkString& line);
    // The label padded to 23 characters, then the value.
    static void WriteLabelledLine(std::ostream& stream, const RkString& label,
                                  const RkString& value);
    // "-===...===-", 84 characters.
    static void WriteSeparatorLine(std::ostream& stream);
    // A text centred in `width`, as a line.
    static void WriteCentredLine(std::ostream& stream, const RkString& text, int width);

    // Opens the report path for appending; a failure is remembered for the request's answer.
    bool OpenForAppend(SectionStream& stream);
    // Closes a section's stream; a failed write is remembered for the request's answer.
    void CloseSection(SectionStream& stream);

    CUpdateDataStruct* DataLayer() const { return m_pData; }
    const RkString& ReportPath() const { return m_strReportPath; }
    DWORD FirstIndex() const { return m_nFirstIndex; }
    DWORD LastIndex() const { return m_nLastIndex; }
    const RkString& UnitLocation() const { return m_strUnitLocation; }
    const RkString& UserField() const { return m_strUserField; }

    // Display choices that pages and dialogs write directly; the writer never changes them.
    DisplayChoice<BYTE> m_nHalfLineColumn{40};
    // 0 one sequence of channel numbers, 1 by group and member.
    DisplayChoice<BYTE> m_bChannelNumbering{0};
    DisplayChoice<BYTE> m_nThroughputUnit{2};
    DisplayChoice<BYTE> m_nThroughputLayer{0};
    DisplayChoice<BYTE> m_nBackToBackUnit{8};
    DisplayChoice<BYTE> m_nBackToBackLayer{0};
    DisplayChoice<BYTE> m_nLatencyUnit{2};
    DisplayChoice<BYTE> m_nLatencyLayer{0};
    DisplayChoice<BYTE> m_nFrameLossUnit{6};
    DisplayChoice<BYTE> m_nFrameLossLayer{0};
    // 2 gives the Smart Mode report SDH wording, any other value SONET wording.
    DisplayChoice<WORD> m_nSmartModeWording{0};
    // 1 numbers high-order paths in one sequence, any other value hierarchically.
    DisplayChoice<BYTE> m_nSmartModePathNumbering{0};

private:
    void RunSettingStep(const SettingStep& step, BYTE test, const std::vector<PmSignalEntry>& list,
                        const std::vector<BYTE>& muxRecord);
    void WriteConnectorFromTable(std::size_t row);
    void WriteOpticalSection(unsigned line, DWORD test);
    // The Ethernet interface configuration of test type 61 to 66.
    void WriteEthernetSetup(std::ostream& stream, DWORD type);
    // The level section of signal 0 to 6 (the order of the signal test header).
    void WriteSignalSection(std::size_t signal, DWORD test);
    // The Smart Mode blocks, into the report stream.
    void WriteHighOrderPath(const BYTE* entry);
    void WriteLowOrderPath(const BYTE* entry);
    void WriteAnalyzerSummary(bool sdh, DWORD test);
    void WritePatternBlock(std::ostream& stream, bool sdh);
    void WritePdhSignalSection(const save_report_to_file_pdh::Member& member, DWORD test);
    // The legend, timer and start lines that the setting and signal headers share.
    void WriteTimerLines(std::ostream& stream, DWORD test);
    void Dispatch(const ReportRequest& request);
    void StoreRange(const ReportRequest& request);

    RkString m_strUnitLocation;
    RkString m_strUserField;
    RkString m_strReportPath;
    DWORD m_nFirstIndex = 0;
    DWORD m_nLastIndex = 0;
    CUpdateDataStruct* m_pData;
    std::array<BYTE, 486> m_profile{};
    // Set by a section that could not open or write the file, cleared by each request.
    bool m_bWriteFailed = false;
    // A direct read of the unit that a report needs, checked: false when the unit did not answer
    // it (the link lost mid-report). Such a read leaves the report without what the unit holds,
    // so the request fails as a failed write does (nothing under the chosen name, nothing
    // appended) and FailureReason names the read (`what`). The unit's own refusal is an answer
    // (it ends the Smart Mode path lists); a report begun offline asked no unit and
    // counts every read as answered (the demonstration).
    bool ReadAnswered(BYTE status, const char* what);
    // Set by ReadAnswered, cleared by each request, with the reason given.
    bool m_bReadFailed = false;
    std::string m_readFailure;
    // Whether the request began with the unit connected.
    bool m_bStartedOnline = false;
    // The outcome of the last careful write of the report file.
    platform::FileWriteResult m_lastWrite;
    // While a request runs: its sections' text, and whether any section was written.
    bool m_bCollecting = false;
    bool m_bSectionWritten = false;
    std::string m_reportText;
    // One request: the sections collected, then the file written (replaced when `replace`,
    // else extended).
    bool Write(ReportRequest request, bool replace);
    // Writes `text` after what the report file holds (nothing kept unless `keepOld`).
    bool CommitReport(const std::string& text, bool keepOld);
    // Adds what a section holds to the report's text or, outside a request, to the file.
    bool FlushSection(std::string& held);
    // One request at a time per writer (the GUI and the script thread share it).
    mutable std::recursive_mutex m_requestLock;
    std::function<void(const SettingStep&)> m_settingTrace;
    std::unique_ptr<SMLinkedList> m_pathList;
    // The stream of the Smart Mode report while it is written, else null.
    std::ostream* m_pCurrentStream = nullptr;
};

// The writer of a data layer as the report services know it; null when it has none.
SaveReportToFile* GetSaveReportToFile(CUpdateDataStruct& data);
// The factory the program installs into the data layer at start-up.
std::unique_ptr<IReportWriter> MakeSaveReportToFile(CUpdateDataStruct& data);
