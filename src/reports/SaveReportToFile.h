#pragma once
// The text report writer: writes the test set's fixed-width reports (84 columns by convention,
// lines ending in CR LF) appended to the file the caller names, and keeps the display choices
// that pages write into it.

#include "platform/base/Types.h"
#include "src/core/RkString.h"
#include "src/data/ReportWriterHook.h"

#include <array>
#include <iosfwd>
#include <memory>

class CUpdateDataStruct;

class SaveReportToFile final : public IReportWriter {
public:
    explicit SaveReportToFile(CUpdateDataStruct* data);
    ~SaveReportToFile() override;
    SaveReportToFile(const SaveReportToFile&) = delete;
    SaveReportToFile& operator=(const SaveReportToFile&) = delete;

    // Writes one report, emptying the file first unless the append byte is 1. False when the
    // file could not be emptied, opened or written.
    bool SaveReport(ReportRequest request) override;
    void SetSmartModeWording(WORD wording) override { m_nSmartModeWording = wording; }
    void SetSmartModePathNumbering(bool sequential) override {
        m_nSmartModePathNumbering = sequential ? 1 : 0;
    }
    // The same without ever emptying the file (the print path removes its file itself). The
    // printing flag changes nothing in the text.
    bool WriteReport(ReportRequest request, BYTE printing);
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
    // The "Test Setup:" line of the test, into the stream of the header that calls it.
    void WriteRudiVuvup(std::ostream& stream, DWORD test);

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
    bool OpenForAppend(std::ofstream& stream);
    // Closes a section's stream; a failed write is remembered for the request's answer.
    void CloseSection(std::ofstream& stream);

    CUpdateDataStruct* DataLayer() const { return m_pData; }
    const RkString& ReportPath() const { return m_strReportPath; }
    DWORD FirstIndex() const { return m_nFirstIndex; }
    DWORD LastIndex() const { return m_nLastIndex; }
    const RkString& UnitLocation() const { return m_strUnitLocation; }
    const RkString& UserField() const { return m_strUserField; }

    // Display choices that pages and dialogs write directly; the writer never changes them.
    BYTE m_nHalfLineColumn = 40;
    // 0 one sequence of channel numbers, 1 by group and member.
    BYTE m_bChannelNumbering = 0;
    BYTE m_nThroughputUnit = 2;
    BYTE m_nThroughputLayer = 0;
    BYTE m_nBackToBackUnit = 8;
    BYTE m_nBackToBackLayer = 0;
    BYTE m_nLatencyUnit = 2;
    BYTE m_nLatencyLayer = 0;
    BYTE m_nFrameLossUnit = 6;
    BYTE m_nFrameLossLayer = 0;
    // 2 gives the Smart Mode report SDH wording, any other value SONET wording.
    WORD m_nSmartModeWording = 0;
    // 1 numbers high-order paths in one sequence, any other value hierarchically.
    BYTE m_nSmartModePathNumbering = 0;

private:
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
};

// The writer of a data layer as the report services know it; null when it has none.
SaveReportToFile* GetSaveReportToFile(CUpdateDataStruct& data);
// The factory the program installs into the data layer at start-up.
std::unique_ptr<IReportWriter> MakeSaveReportToFile(CUpdateDataStruct& data);
