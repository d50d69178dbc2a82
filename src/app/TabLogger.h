#pragma once
// The logger page (266): the event logs of Test 1 and Test 2 in two lists, each test's logger
// switched on and off, its log printed page by page while the test runs, and the report dialog
// that saves a report to a file or prints it.

#include "src/app/HalfPageBase.h"
#include "src/controls/CustomLists.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/data/ReportWriterHook.h"

#include <array>
#include <memory>
#include <string>

class CPopupFileDialog;
class CPrintReportDlg;
class CTvkBttn;

namespace logger_page {

// What the page asks of the main window.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual void SetPagesEnabled(BOOL enable) = 0;
    virtual void RegisterChildWindow(int dialogId, CWnd* window) = 0;
    virtual bool UnregisterChildWindow(CWnd* window) = 0;
    virtual void ShowContextHelp(DWORD helpId) = 0;
    // The unit status of the connection (RkConnection::GetLinkStatus), 0 without one.
    virtual WORD LinkStatus() = 0;
};

// The event logs as the lists show them, read from the data layer.
class DataLoggerSource : public LoggerSource {
public:
    explicit DataLoggerSource(CUpdateDataStruct* data) : m_data(data) {}
    int GetLoggerEntry(int logger, int entry, LoggerEntry& out) override;
    std::string FormatTime(const LoggerEntry& entry) override;
    // The same, and whether the entry ends the test case: its type or analyzer text begins with
    // " Stop Testcase ", or it is the system event that stops the test.
    int ReadEntry(int logger, int entry, LoggerEntry& out, bool& stop);

private:
    CUpdateDataStruct* m_data;
};

// Where a test's automatic printing stands.
struct AutoPrintState {
    int lastPrinted = -1;
    int lastExamined = -1;
    BYTE lines = 0;
    int pagesPrinted = 0;
};

// A test with an event logger (types 1 to 39 and 70 to 226).
bool HasLogger(DWORD type);
// Whether a test's Print Report button is enabled: its type, its running flag, byte 5 of the
// interface setup equal to 2 (`x`) and byte 82 of the link performance not 0 (`l`).
bool PrintReportEnabled(DWORD type, bool running, bool x, bool l);

} // namespace logger_page

class CTabLogger : public CTravikPageBase {
public:
    static constexpr int IDD = 266;
    static constexpr int IDC_LIST1 = 1988;
    static constexpr int IDC_LIST2 = 1989;
    static constexpr int IDC_NAME1 = 1996;
    static constexpr int IDC_NAME2 = 1997;
    static constexpr int IDC_ACTIVATE1 = 1990;
    static constexpr int IDC_ACTIVATE2 = 1995;
    static constexpr int IDC_AUTOPRINT1 = 2000;
    static constexpr int IDC_AUTOPRINT2 = 2002;
    static constexpr int IDC_PRINT1 = 2001;
    static constexpr int IDC_PRINT2 = 2004;
    static constexpr int IDC_TIMER_LABEL1 = 1991;
    static constexpr int IDC_TIMER1 = 1994;
    static constexpr int IDC_TIMER_LABEL2 = 1993;
    static constexpr int IDC_TIMER2 = 1992;
    static constexpr int IDC_SEPARATOR = 2301;
    static constexpr int kSeparatorBitmap = 212;
    static constexpr WORD kHideTest2Status = 5106;
    // The report header of a logger report takes this many of a page's lines.
    static constexpr int kHeaderLines = 17;

    CTabLogger(CTravik200Dlg* mainWindow, logger_page::PageHost& host, CUpdateDataStruct* data);
    ~CTabLogger() override;

    // --- CTravikPageBase ------------------------------------------------------------------------
    void EnablePage(BOOL enable) override;
    void CloseChildDialogs() override;
    void RefreshPage() override;
    // Items 38, 40, 54 (the record's first word names the logger), 55 and 56.
    void OnTargetEvent(DWORD itemId, void* record) override;

    // Saves or prints one report of test 1 or 2 (destination 0 new file, 1 append, 2 printer).
    void DoReportAction(int destination, ReportKind kind, int test);
    // Closes and deletes the report dialog; flag 0 also unregisters it from the main window.
    void ClosePrintDialog(int flag);
    // Finds the default printer and takes its page measures; 1 when it is online.
    BYTE SetupPrinter();
    void UpdateControls();
    void ReadLoggerConfig(int test);
    void RefreshLoggerList(int test);
    void ClearLoggerList(int test);
    void AutoPrintEntry(int entry, int test);
    void OpenPrintDialog(int test);
    void SaveReportAs(int destination, int test, ReportKind kind);
    std::string BuildReportFileName(ReportKind kind, int destination);

    logger_page::PageHost& Host() { return m_host; }
    // The printer is looked for on the first use of its measures, not when the page is made:
    // the print system is loaded and asked only once something may be printed.
    bool PrinterFound() {
        MeasurePrinterOnce();
        return m_bPrinterFound;
    }
    int LinesPerPage() {
        MeasurePrinterOnce();
        return m_nLinesPerPage;
    }
    const std::string& ReportFolder() const { return m_strReportFolder; }
    const logger_page::AutoPrintState& AutoPrint(int test) const { return m_autoPrint[test]; }
    int LastEntryCount(int test) const { return m_lastCount[test]; }
    int TimerMinutes(int test) const { return m_timerMinutes[test]; }
    CCustomListCtrl& List(int test) { return m_lists[test]; }
    CPrintReportDlg* PrintDialog() const { return m_printDlg.get(); }
    CTvkBttn& Button(int id);
    bool IsShown() const { return m_bVisible; }
    DWORD HelpIdAt(POINT cursor) const;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show) override;
    void OnHelp(POINT cursor) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnActivateLoggerClick(int test);
    void OnAutomaticPrintClick(int test);
    void OnPrintReportClick(int test);
    void ShowTestNames();
    INT_PTR ShowMessage(const std::string& text, UINT style);
    void ResetAutoPrint(int test);
    void MeasurePrinterOnce();

    logger_page::PageHost& m_host;
    logger_page::DataLoggerSource m_source;
    std::array<CCustomListCtrl, 2> m_lists;
    std::array<logger_page::AutoPrintState, 2> m_autoPrint{};
    std::array<int, 2> m_lastCount{};
    std::array<int, 2> m_timerMinutes{};
    std::array<BYTE, 19> m_loggerConfig{};
    std::array<BYTE, 98> m_previousTestCase{};
    std::string m_strReportFolder;
    std::array<int, 5> m_fileCounters{};
    bool m_bPrinterFound = false;
    bool m_bPrinterMeasured = false;
    // The page's own figure (one line less than the printer's); kept when no printer answers.
    int m_nLinesPerPage = 50;
    bool m_bVisible = false;
    std::unique_ptr<CPrintReportDlg> m_printDlg;
    // A report dialog closed from its own handler, deleted once that handler has returned.
    std::unique_ptr<CPrintReportDlg> m_closedDlg;
    CPopupFileDialog* m_pFileDlg = nullptr;
    PopupMessageOwner m_message;
    // While the box saying a report was not written is open: the page's dialogs close without it.
    bool m_reportFailureShown = false;
};

// Installs the logger page's class into the main window's page set.
void RegisterLoggerPage();
