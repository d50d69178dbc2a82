// The logger page: its lists, logger switches, automatic printing and report actions.

#include "src/app/TabLogger.h"

#include "platform/base/CodePage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/MainWindow.h"
#include "src/app/PageClasses.h"
#include "src/app/PrintReportDlg.h"
#include "src/app/ReportPrinting.h"
#include "src/app/Travik200App.h"
#include "src/controls/PageStyle.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/TimeTextFit.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Logger.h"
#include "src/data/LoggerItem.h"
#include "src/link/RkConnection.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/SystemRecords.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/reports/LoggerToPrinter.h"
#include "src/reports/SaveReportToFile.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <vector>

namespace tab_logger {

using ui::ControlTemplate;
using ui::Ctl;
namespace st = ui::style;

constexpr ControlTemplate kControls[] = {
    {CTabLogger::IDC_NAME1, Ctl::TvkLabel, "Test #1", 0, false, {420, 7, 98, 25}},
    {CTabLogger::IDC_TIMER_LABEL1, Ctl::Static, "Timer", 0, true, {436, 28, 24, 10}},
    {CTabLogger::IDC_TIMER1, Ctl::Edit, "", st::kEditNumber, true, {449, 41, 30, 12}},
    {CTabLogger::IDC_ACTIVATE1,
     Ctl::TvkButton,
     "Activate Logger",
     st::kTvkToggle,
     false,
     {423, 83, 86, 13}},
    {CTabLogger::IDC_AUTOPRINT1,
     Ctl::TvkButton,
     "Automatic Print",
     st::kTvkToggle,
     false,
     {423, 106, 86, 15}},
    {CTabLogger::IDC_PRINT1, Ctl::TvkButton, "Print Report", 0, false, {438, 126, 58, 31}},
    {CTabLogger::IDC_SEPARATOR,
     Ctl::Picture,
     "",
     0,
     false,
     {1, 162, 517, 7},
     CTabLogger::kSeparatorBitmap},
    {CTabLogger::IDC_NAME2, Ctl::TvkLabel, "Test #2", 0, false, {420, 174, 98, 25}},
    {CTabLogger::IDC_TIMER_LABEL2, Ctl::Static, "Timer", 0, true, {436, 199, 24, 10}},
    {CTabLogger::IDC_TIMER2, Ctl::Edit, "", st::kEditNumber, true, {449, 215, 30, 12}},
    {CTabLogger::IDC_ACTIVATE2,
     Ctl::TvkButton,
     "Activate Logger",
     st::kTvkToggle,
     false,
     {424, 248, 85, 15}},
    {CTabLogger::IDC_AUTOPRINT2,
     Ctl::TvkButton,
     "Automatic Print",
     st::kTvkToggle,
     false,
     {423, 271, 86, 15}},
    {CTabLogger::IDC_PRINT2, Ctl::TvkButton, "Print Report", 0, false, {438, 291, 58, 31}},
};
constexpr ui::DialogTemplate kTemplate{CTabLogger::IDD,    521, 327, kControls,
                                       ui::DlgKind::Child, 0,   ""};

// The lists' places (dialog units).
constexpr ui::DlgRect kListRects[2] = {{1, 7, 406, 152}, {1, 172, 406, 152}};
constexpr int kListIds[2] = {CTabLogger::IDC_LIST1, CTabLogger::IDC_LIST2};

// One list column: its heading and the fraction of the list's width it starts with. The shares add
// up to 0.97, which leaves about 3 percent of the width free.
struct Column {
    const char* heading;
    double share;
};
constexpr Column kColumns[] = {{"Events #", 0.10}, {"Analyzer", 0.16}, {"Type", 0.16},
                               {"Time", 0.19},     {"Err-Secs", 0.12}, {"Count", 0.12},
                               {"Rate", 0.12}};

// These indexes must follow the order of kColumns, which is also the order in which ReadEntry
// fills an entry's texts.
constexpr std::size_t kNumberColumn = 0;
constexpr std::size_t kTimeColumn = 3;
constexpr std::size_t kSecondsColumn = 4;
constexpr std::size_t kRateColumn = 6;
// Pixels a cell keeps around its text.
constexpr int kCellMargin = 12;

// The columns' widths by their shares of the list, the time column wide enough for the widest
// time of either format and of the relative times. What it needs more comes first from the
// columns whose texts are short (the entry number, a 16-bit number; the errored seconds of up to
// 999 days; the rate), each down to its widest text or its heading; only what they cannot give
// comes from the analyzer and type columns, whose event names and addresses need their room.
std::array<int, std::size(kColumns)> ColumnWidths(const CCustomListCtrl& list, int width) {
    // Shares are cut to whole pixels. Without a widget there is no font to measure with, so the
    // plain shares are returned.
    std::array<int, std::size(kColumns)> widths{};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = static_cast<int>(width * kColumns[c].share);
    }
    if (list.Widget() == nullptr) {
        return widths;
    }
    std::vector<std::string> times = time_text_fit::ClockTexts();
    for (std::string& text : time_text_fit::DurationTexts()) {
        times.push_back(std::move(text));
    }
    const QFont& font = list.Widget()->font();
    const int need = time_text_fit::WidestAdvance(font, times) + kCellMargin;
    // The pixels the time column lacks. From here on, what one column gains is taken from others,
    // so the sum of the widths stays the same.
    int extra = need - widths[kTimeColumn];
    if (extra <= 0) {
        return widths;
    }
    widths[kTimeColumn] = need;
    const struct {
        std::size_t column;
        std::vector<std::string> widest;
    } donors[] = {{kNumberColumn, {"65535"}},
                  {kSecondsColumn, {"99999999", "Pending"}},
                  {kRateColumn, {"9.9 E-999", "Pending"}}};
    // The headings may show in bold.
    QFont headingFont = font;
    headingFont.setBold(true);
    for (const auto& donor : donors) {
        const int text =
            std::max(time_text_fit::WidestAdvance(font, donor.widest),
                     time_text_fit::WidestAdvance(headingFont, {kColumns[donor.column].heading}));
        // A column already narrower than its text has a negative spare, which the clamp turns into
        // 0, so it gives nothing. The upper bound stops the donors once the need is met: with
        // extra 10 and spares of 6, 8 and 5 they give 6, 4 and 0.
        const int spare = widths[donor.column] - (text + kCellMargin);
        const int give = std::clamp(spare, 0, extra);
        widths[donor.column] -= give;
        extra -= give;
    }
    // Both halves together make exactly the rest, also for odd values: 7 takes 3 from the analyzer
    // column and 4 from the type column.
    widths[1] -= extra / 2;
    widths[2] -= extra - extra / 2;
    return widths;
}

// Per test: name, Activate Logger, Automatic Print, Print Report, list, timer label and edit.
struct TestControls {
    int name;
    int activate;
    int autoPrint;
    int print;
    int timerLabel;
    int timer;
};
// Index 0 is Test #1. The page's handlers, lists and logger calls use this 0-based index, while
// the report dialog, PrintReport and ReportRequest use test numbers 1 and 2; the conversions by
// one sit at those calls.
constexpr TestControls kTests[2] = {
    {CTabLogger::IDC_NAME1, CTabLogger::IDC_ACTIVATE1, CTabLogger::IDC_AUTOPRINT1,
     CTabLogger::IDC_PRINT1, CTabLogger::IDC_TIMER_LABEL1, CTabLogger::IDC_TIMER1},
    {CTabLogger::IDC_NAME2, CTabLogger::IDC_ACTIVATE2, CTabLogger::IDC_AUTOPRINT2,
     CTabLogger::IDC_PRINT2, CTabLogger::IDC_TIMER_LABEL2, CTabLogger::IDC_TIMER2},
};

constexpr ui::HelpRow kHelp[] = {
    {CTabLogger::IDC_ACTIVATE1, 0x46003},  {CTabLogger::IDC_ACTIVATE2, 0x46004},
    {CTabLogger::IDC_AUTOPRINT1, 0x46005}, {CTabLogger::IDC_AUTOPRINT2, 0x46006},
    {CTabLogger::IDC_PRINT1, 0x46009},     {CTabLogger::IDC_PRINT2, 0x4600A},
};
constexpr DWORD kListHelp[2] = {0x46001, 0x46002};
constexpr DWORD kPageHelp = 0x46000;

// The blanks on both sides are part of the prefix that ReadEntry compares with.
constexpr const char* kStopEntry = " Stop Testcase ";
// The system event layer and its event that stops the test case.
constexpr BYTE kSystemLayer = 0;
constexpr BYTE kTestStopEvent = 1;
constexpr std::size_t kNameSize = 21;
constexpr int kAnalyzerOneLine = 28;
// Just this time stamp mode shows relative times; ReadEntry formats the absolute time for every
// other value.
constexpr BYTE kRelativeTimes = 1;
// The GetLoggerEntry status that comes with a filled entry. With other values the entry's texts
// are not made.
constexpr int kEntryPresent = 2;
constexpr std::size_t kEntrySize = 40;
constexpr const char* kNoDataLayerMessage =
    "\n\nAutomatic Logger Printing: \nError, Enable to generate printing.";
constexpr const char* kAutoPrintFailedMessage =
    "\n\nAutomatic Logger Printing: \nError, the page could not be printed.";

// The base of the proposed file name, to which the number is added. A value outside the
// enumeration falls through to "SaveReport", matching counter 0 in BuildReportFileName.
const char* BaseName(ReportKind kind) {
    switch (kind) {
    case ReportKind::Logger:
        return "Logger";
    case ReportKind::Setting:
        return "Setting";
    case ReportKind::Stat:
        return "Stat";
    case ReportKind::SmartModeAlarmScan:
        return "SmartModeAlarmScan";
    }
    return "SaveReport";
}

// Copies the four bytes, since a DWORD inside a byte buffer may not be aligned. The value is taken
// in the host's byte order.
DWORD Word(const BYTE* bytes, std::size_t offset) {
    DWORD value = 0;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// The test's name with every "&" doubled, so that a label shows it.
// The test's name (the record's code page) as the label shows it.
std::string LabelText(const char* name) {
    // The name is converted to UTF-8 before the doubling, so "A&B" becomes "A&&B" while the other
    // characters pass unchanged.
    std::string text;
    for (const char ch : platform::Cp1252FieldToUtf8(name, kNameSize)) {
        text += ch;
        if (ch == '&') {
            text += '&';
        }
    }
    return text;
}

// The first entry a report of a log of `total` entries covers: the host holds the last 10,000
// (an older number's place holds a newer entry).
int FirstReported(int total) {
    // The logger state can be -1 or 0. Both give 0 here, because a negative count cast to DWORD
    // would become a huge entry number.
    return total > 0 ? static_cast<int>(Logger::FirstKept(static_cast<DWORD>(total))) : 0;
}

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match at the start alone, so the rest of the text is
    // not scanned.
    return text.rfind(prefix, 0) == 0;
}

// The band between the halves of Test 1 and Test 2.
QPixmap Separator(int) {
    return page_style::SeparatorBand(776, 10);
}

void RegisterSeparator() {
    // Several pages may be constructed in one process; the bitmap is registered by the first.
    static std::once_flag once;
    std::call_once(once, [] { ui::RegisterBitmap(CTabLogger::kSeparatorBitmap, &Separator); });
}

} // namespace tab_logger

namespace logger_page {

// The test types whose log the page can list. Type 39 has one, types 40 to 69 do not, and neither
// do 0 or anything above 226. UpdateControls uses this to link a list to its log and to enable the
// logger buttons.
bool HasLogger(DWORD type) {
    return (type >= 1 && type <= 39) || (type >= 70 && type <= 226);
}

// A type with a logger can be reported at any time. The others depend on the run state and two
// flags: type 52 is refused while running if l is set, type 64 is refused whenever it runs, and
// type 66 is allowed while running if both x and l are clear. Types in none of the ranges, such as
// 57, have no report.
bool PrintReportEnabled(DWORD type, bool running, bool x, bool l) {
    if (HasLogger(type)) {
        return true;
    }
    if ((type >= 50 && type <= 56) || (type >= 61 && type <= 63)) {
        return !x && (!running || !l);
    }
    if (type == 64 || type == 65 || (type >= 67 && type <= 69) || type > 226) {
        return !running;
    }
    if (type == 66) {
        return !running || (!x && !l);
    }
    return false;
}

// The list's way in: the same reading as ReadEntry, with the stop mark dropped because just
// automatic printing needs it.
int DataLoggerSource::GetLoggerEntry(int logger, int entry, LoggerEntry& out) {
    bool stop = false;
    return ReadEntry(logger, entry, out, stop);
}

// Fills out with the texts of one log entry and tells whether the entry stops the test case.
// Returns 0 for a missing data layer or a negative index, otherwise the data layer's status. Both
// out and stop are left as they were unless that status is kEntryPresent, so callers must test it
// first.
int DataLoggerSource::ReadEntry(int logger, int entry, LoggerEntry& out, bool& stop) {
    using namespace tab_logger;
    if (m_data == nullptr || logger < 0 || entry < 0) {
        return 0;
    }
    BYTE bytes[kEntrySize] = {};
    const BYTE status =
        m_data->GetLoggerEntry(static_cast<DWORD>(logger), static_cast<DWORD>(entry), bytes);
    if (status != kEntryPresent) {
        return status;
    }
    const SaveReportToFile* writer = GetSaveReportToFile(*m_data);
    const LoggerItem item(bytes, 1, writer != nullptr && writer->m_bChannelNumbering == 1,
                          m_data->IsSdhNaming());
    // The entry carries both times: the DWORD at byte 8 is used in relative mode and the one at
    // byte 4 in absolute mode. Absolute times depend on the clock record, which OnShowWindow reads
    // beforehand.
    char time[64] = {};
    TimeStampValue* clock = m_data->GetTargetClock();
    if (m_data->GetLoggerTimeStampMode() == kRelativeTimes) {
        clock->GetText(Word(bytes, 8), time);
    } else {
        clock->FormatText(Word(bytes, 4), time);
    }
    out.columns = {item.Number(),  item.Address(), item.EventName(), time,
                   item.Seconds(), item.Count(),   item.ErrorRate()};
    // A stop is recognised by its text in the analyzer or type column, or by the layer and event
    // bytes of the raw entry. Any one of the three is enough.
    stop = StartsWith(out.columns[1], kStopEntry) || StartsWith(out.columns[2], kStopEntry) ||
           (bytes[2] == kSystemLayer && bytes[3] == kTestStopEvent);
    return status;
}

std::string DataLoggerSource::FormatTime(const LoggerEntry& entry) {
    // An entry that was not filled has too few columns and gives an empty text.
    return entry.columns.size() > 3 ? entry.columns[3] : std::string();
}

} // namespace logger_page

// The page keeps a reference to host, which must outlive it: even the destructor calls the host
// when a report dialog is open.
CTabLogger::CTabLogger(CTravik200Dlg* mainWindow, logger_page::PageHost& host,
                       CUpdateDataStruct* data)
    : CTravikPageBase(tab_logger::kTemplate, mainWindow, data), m_host(host), m_source(data),
      m_strReportFolder(app::ReportFolder()) {
    using namespace tab_logger;
    for (int t = 0; t < 2; ++t) {
        MapClick(kTests[t].activate, [this, t] { OnActivateLoggerClick(t); });
        MapClick(kTests[t].autoPrint, [this, t] { OnAutomaticPrintClick(t); });
        MapClick(kTests[t].print, [this, t] { OnPrintReportClick(t); });
    }
    // Registered before Create, because the template's separator picture names this bitmap.
    RegisterSeparator();
    Create(mainWindow);
    MoveWindow(9, 29, 782, 533);
}

// Flag 1 leaves the host's child window registration alone, but an open report dialog still makes
// the host enable its pages again. The file chooser, if it is running, is ended from here as well.
CTabLogger::~CTabLogger() {
    for (CCustomListCtrl& list : m_lists) {
        list.DeleteAllItems();
    }
    // As CloseChildDialogs, without unregistering the report dialog.
    ClosePrintDialog(1);
    if (m_pFileDlg != nullptr) {
        m_pFileDlg->CloseChildDialog();
        m_pFileDlg->EndDialog(IDCANCEL);
        m_pFileDlg = nullptr;
    }
    m_message.CloseChildDialog();
}

CTvkBttn& CTabLogger::Button(int id) {
    return Control<CTvkBttn>(id);
}

BOOL CTabLogger::OnInitDialog() {
    using namespace tab_logger;
    CDialog::OnInitDialog();
    m_bPrinterFound = false;
    m_bPrinterMeasured = false;
    m_bVisible = false;
    SetWindowContextHelpId(IDD);
    SetHelpTable(kHelp, kPageHelp);
    m_fileCounters.fill(0);
    for (int t = 0; t < 2; ++t) {
        ResetAutoPrint(t);
        CCustomListCtrl& list = m_lists[t];
        const ui::DlgRect& r = kListRects[t];
        const RECT rect{ui::DluToPixelsX(r.x), ui::DluToPixelsY(r.y), ui::DluToPixelsX(r.x + r.cx),
                        ui::DluToPixelsY(r.y + r.cy)};
        list.Create(rect, this, static_cast<UINT>(kListIds[t]));
        // No log is linked yet. UpdateControls, further down, sets the index once the test type is
        // known.
        list.SetLoggerIndex(-1);
        list.SetBkColor(ui::kPageColor);
        list.SetTextBkColor(ui::kPageColor);
        list.SetTextColor(ui::kBlack);
        list.SetExtendedStyle(CCustomListCtrl::kFullRowSelect | CCustomListCtrl::kGridLines);
        const int width = rect.right - rect.left;
        // The list must have been created by now, since the widths are measured with its widget's
        // font.
        const std::array<int, std::size(kColumns)> widths = ColumnWidths(list, width);
        for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
            list.InsertColumn(c, kColumns[c].heading, widths[static_cast<std::size_t>(c)],
                              CCustomListCtrl::kColumnCentre);
        }
        list.SetDataSource(&m_source);
    }
    ReadLoggerConfig(0);
    ReadLoggerConfig(1);
    UpdateControls();
    // With this link status the page serves one test, so the second list and its controls are
    // hidden. GetDlgItem may return null, which is skipped.
    if (m_host.LinkStatus() == kHideTest2Status) {
        m_lists[1].ShowWindow(SW_HIDE);
        for (int id : {kTests[1].timer, kTests[1].activate, kTests[1].autoPrint, kTests[1].print,
                       kTests[1].name}) {
            if (CWnd* control = GetDlgItem(id)) {
                control->ShowWindow(SW_HIDE);
            }
        }
    }
    return TRUE;
}

void CTabLogger::MeasurePrinterOnce() {
    if (!m_bPrinterMeasured) {
        SetupPrinter();
    }
}

// Asks the print system afresh at each call and returns its set-up status, where DoReportAction
// takes 1 as ready. The line count is replaced just when a printer is found; otherwise the former
// value stays. Setting the measured flag first means that a host without a printer is not asked
// again by MeasurePrinterOnce.
BYTE CTabLogger::SetupPrinter() {
    m_bPrinterMeasured = true;
    CLoggerToPrinter printer(m_pUDS);
    m_bPrinterFound = printer.PrinterFound();
    if (m_bPrinterFound) {
        // The page counts one line less per page than the printing itself.
        m_nLinesPerPage = printer.LinesPerPage() - 1;
    }
    return printer.SetupPrinter();
}

// Drops the piece being collected along with its page count and marks, so automatic printing
// begins anew for the test.
void CTabLogger::ResetAutoPrint(int test) {
    m_autoPrint[test] = {};
    m_lastCount[test] = 0;
}

void CTabLogger::OnShowWindow(BOOL show) {
    m_bVisible = show != FALSE;
    if (!show) {
        return;
    }
    SetFocus();
    // Absolute times are formatted from the clock record as last read; it is read here, when the
    // page refreshes, since a cell's text is made inside paints and waits.
    if (m_pUDS != nullptr && m_pUDS->GetLoggerTimeStampMode() != tab_logger::kRelativeTimes) {
        REAL_TIME clock{};
        m_pUDS->GetRealTime(clock, 0);
    }
    // The lists come after the clock record, because their rows are formatted from it.
    RefreshLoggerList(0);
    RefreshLoggerList(1);
    ShowTestNames();
    UpdateControls();
}

void CTabLogger::ShowTestNames() {
    if (m_pUDS == nullptr) {
        return;
    }
    TEST_CASE_CONFIG config{};
    m_pUDS->GetTestCaseConfig(config, 0);
    Control<CTvkStatic>(IDC_NAME1).SetCaption(tab_logger::LabelText(config.test1Name));
    Control<CTvkStatic>(IDC_NAME2).SetCaption(tab_logger::LabelText(config.test2Name));
}

// A hidden page is skipped, as OnShowWindow does the same reading when it is shown.
void CTabLogger::RefreshPage() {
    if (!m_bVisible) {
        return;
    }
    OnShowWindow(TRUE);
    ReadLoggerConfig(0);
    ReadLoggerConfig(1);
}

// An open report dialog is switched together with the page, so the two do not get out of step.
void CTabLogger::EnablePage(BOOL enable) {
    EnableWindow(enable);
    if (m_printDlg) {
        m_printDlg->EnableWindow(enable);
    }
}

// Ends what the page has open and unregisters the report dialog from the host. It can run while
// SaveReportAs is still inside the chooser's DoModal, which is why that pointer is kept in a
// member.
void CTabLogger::CloseChildDialogs() {
    ClosePrintDialog(0);
    if (m_pFileDlg != nullptr) {
        m_pFileDlg->CloseChildDialog();
        m_pFileDlg->EndDialog(IDCANCEL);
        m_pFileDlg = nullptr;
    }
    // A report that was not written says so even when the link is lost as it is told (the lost
    // link is often why): closing that box with the page's dialogs would tell the failure to
    // nobody, as if the report had been saved.
    if (!m_reportFailureShown) {
        m_message.CloseChildDialog();
    }
}

// Brings the page up to date with records from the unit. Items 38 and 40 refresh the controls, 54
// concerns a log and names it in its record's first DWORD, and 55 and 56 are the logger settings
// of index 0 and 1. Other items are ignored.
void CTabLogger::OnTargetEvent(DWORD itemId, void* record) {
    switch (itemId) {
    case 38:
    case 40:
        UpdateControls();
        break;
    case 54: {
        if (record == nullptr || m_pUDS == nullptr) {
            break;
        }
        const DWORD logger = tab_logger::Word(static_cast<const BYTE*>(record), 0);
        // The value indexes two-element arrays further on, so anything but 0 and 1 is dropped.
        if (logger > 1) {
            break;
        }
        // An empty log clears the list and the automatic printing marks. Any other state,
        // including -1, goes to RefreshLoggerList, which ignores -1.
        if (m_pUDS->GetLoggerState(logger) == 0) {
            ClearLoggerList(static_cast<int>(logger));
        } else {
            RefreshLoggerList(static_cast<int>(logger));
        }
        break;
    }
    case 55:
    case 56:
        ReadLoggerConfig(static_cast<int>(itemId - 55));
        break;
    default:
        break;
    }
}

void CTabLogger::ReadLoggerConfig(int test) {
    if (m_pUDS == nullptr) {
        return;
    }
    LOGGER_CONFIG config{};
    m_pUDS->GetLoggerConfig(static_cast<DWORD>(test), config, 0);
    std::memcpy(m_loggerConfig.data(), &config, sizeof config);
    // A timer of 0 empties the list and starts automatic printing over, in addition to showing 0
    // in the field.
    if (config.config8 == 0) {
        ClearLoggerList(test);
    }
    Button(tab_logger::kTests[test].activate).SetValue(config.config12 != 0 ? 1 : 0);
    // Whole minutes, rounded down: 150000 gives 2.
    m_timerMinutes[test] = static_cast<int>(config.config8 / 60000);
    SetDlgItemText(tab_logger::kTests[test].timer, std::to_string(m_timerMinutes[test]));
}

// Shows a log up to its newest entry and offers the new entries to automatic printing. A state of
// -1 changes nothing. UpdateControls must have linked the list to the log before, or the list is
// cleared instead.
void CTabLogger::RefreshLoggerList(int test) {
    if (m_pUDS == nullptr) {
        return;
    }
    const int count = m_pUDS->GetLoggerState(static_cast<DWORD>(test));
    if (count == -1) {
        return;
    }
    // A list that shows no log (a test the page keeps no log of, such as an Ethernet test) would
    // only get rows without texts: it stays empty.
    if (m_lists[test].LoggerIndex() != test) {
        ClearLoggerList(test);
        return;
    }
    m_lastCount[test] = count;
    // The state is a count and entries are numbered from 0, so 5 entries end at number 4.
    m_lists[test].ShowUpToEntry(count - 1);
    // The range starts at the last printed entry and so covers some that were already examined.
    // AutoPrintEntry skips those by its own marks, which keeps their lines from being counted
    // twice.
    for (int i = m_autoPrint[test].lastPrinted; i <= count - 1; ++i) {
        AutoPrintEntry(i, test);
    }
}

void CTabLogger::ClearLoggerList(int test) {
    m_lists[test].DeleteAllItems();
    ResetAutoPrint(test);
}

// Collects log entries until they fill a page or the test stops, then prints them as one piece. It
// must see the entries in rising order, since lastExamined rejects anything at or below it. While
// the toggle is off nothing is counted and the marks do not move.
void CTabLogger::AutoPrintEntry(int entry, int test) {
    using namespace tab_logger;
    logger_page::AutoPrintState& state = m_autoPrint[test];
    if (Button(kTests[test].autoPrint).GetValue() == 0) {
        return;
    }
    if (state.lastPrinted >= entry || state.lastExamined >= entry) {
        return;
    }
    if (m_pUDS == nullptr) {
        ShowMessage(kNoDataLayerMessage, 0x10);
        return;
    }
    LoggerEntry item;
    bool stop = false;
    // The marks stay where they are for an entry that cannot be read, so a later refresh offers it
    // again.
    if (m_source.ReadEntry(test, entry, item, stop) != kEntryPresent) {
        return;
    }
    int lines = state.lines + 1;
    const int body = LinesPerPage() - kHeaderLines;
    // An entry adds one or two lines, so two values are tested. With a body of 50, a piece left
    // open has at most 49 lines: 48 is not yet full and a second line makes 49. The next entry
    // then reaches exactly 50, and the count cannot step over the limit.
    if (lines == body - 1 || lines == body || stop) {
        CLoggerToPrinter printer(m_pUDS);
        const PrintResult result =
            printer.PrintReport(static_cast<DWORD>(test + 1), ReportKind::Logger,
                                state.lastPrinted + 1, entry + 1, state.pagesPrinted + 1);
        // The marks move on whatever the result was. A piece that failed is reported in a box and
        // not printed again, and the next one starts after it.
        state.lastPrinted = entry;
        state.lines = 0;
        ++state.pagesPrinted;
        state.lastExamined = entry;
        if (result != PrintResult::Printed) {
            ShowMessage(kAutoPrintFailedMessage, 0x10);
        }
    } else {
        // The report writes an entry on two lines unless its analyzer text fits the column and
        // the times are relative.
        const bool oneLine = static_cast<int>(item.columns[1].size()) <= kAnalyzerOneLine &&
                             m_pUDS->GetLoggerTimeStampMode() == kRelativeTimes;
        // The second line is added after the page test, so it counts towards the next entry's
        // test.
        if (!oneLine) {
            ++lines;
        }
        state.lines = static_cast<BYTE>(lines);
        state.lastExamined = entry;
    }
    // The stop entry ends the log's piece, so the marks, lines and page number start again.
    if (stop) {
        ResetAutoPrint(test);
    }
}

// Compares the test case record with the one from the previous call, then sets each test's list
// link and buttons from its type and run state. It is called on creation, on showing and on events
// 38 and 40. Without a data layer the controls stay as they are.
void CTabLogger::UpdateControls() {
    using namespace tab_logger;
    if (m_pUDS == nullptr) {
        return;
    }
    TEST_CASE_CONFIG config{};
    m_pUDS->GetTestCaseConfig(config, 0);
    TEST_CASE_CONFIG previous{};
    static_assert(sizeof previous == std::tuple_size_v<decltype(m_previousTestCase)>);
    std::memcpy(&previous, m_previousTestCase.data(), sizeof previous);
    const BYTE wasRunning[2] = {previous.test1Running, previous.test2Running};
    const BYTE running[2] = {config.test1Running, config.test2Running};
    for (int t = 0; t < 2; ++t) {
        // Acts on the change from running to stopped alone, so repeated calls for a stopped test
        // do nothing here.
        if (wasRunning[t] == 1 && running[t] == 0 && Button(kTests[t].autoPrint).GetValue() != 0) {
            AutoPrintEntry(m_pUDS->GetLoggerState(static_cast<DWORD>(t)), t);
        }
    }
    // Stored after the comparison above; storing it earlier would hide the change.
    std::memcpy(m_previousTestCase.data(), &config, sizeof config);
    const DWORD types[2] = {config.test1Type, config.test2Type};
    INTERFACE_SETUP interfaceSetup{};
    m_pUDS->GetInterfaceSetup(interfaceSetup);
    LINK_PERFORM linkPerform{};
    m_pUDS->GetLinkPerform(linkPerform);
    // The two flags are single bytes of the raw records, passed on to PrintReportEnabled. They
    // hold for both tests.
    const bool x = reinterpret_cast<const BYTE*>(&interfaceSetup)[5] == 2;
    const bool l = reinterpret_cast<const BYTE*>(&linkPerform)[82] != 0;
    for (int t = 0; t < 2; ++t) {
        const bool logger = logger_page::HasLogger(types[t]);
        const bool wasShown = m_lists[t].LoggerIndex() == t;
        // wasShown must be taken before this line, and the new index set before RefreshLoggerList,
        // which would clear a list whose index is not its test.
        m_lists[t].SetLoggerIndex(logger ? t : -1);
        if (wasShown && !logger) {
            // The rows of the log the list showed would lose their texts.
            m_lists[t].DeleteAllItems();
        } else if (!wasShown && logger && m_pUDS->GetLoggerState(static_cast<DWORD>(t)) > 0) {
            RefreshLoggerList(t);
        }
        GetDlgItem(kTests[t].activate)->EnableWindow(logger);
        GetDlgItem(kTests[t].autoPrint)->EnableWindow(logger);
        GetDlgItem(kTests[t].print)
            ->EnableWindow(logger_page::PrintReportEnabled(types[t], running[t] != 0, x, l));
    }
}

void CTabLogger::OnActivateLoggerClick(int test) {
    if (m_pUDS == nullptr) {
        return;
    }
    const long pressed = Button(tab_logger::kTests[test].activate).GetValue();
    LOGGER_CONFIG config{};
    // The record is read first and just the switch is changed, so that writing it back keeps the
    // other settings, such as the timer.
    m_pUDS->GetLoggerConfig(static_cast<DWORD>(test), config, 0);
    config.config12 = pressed != 0 ? 1 : 0;
    std::memcpy(m_loggerConfig.data(), &config, sizeof config);
    m_pUDS->SetLoggerConfig(static_cast<DWORD>(test), config);
}

void CTabLogger::OnAutomaticPrintClick(int test) {
    CTvkBttn& button = Button(tab_logger::kTests[test].autoPrint);
    if (button.GetValue() != 0 || m_pUDS == nullptr) {
        return;
    }
    // Released: the piece under way is printed when its entry completes or ends it.
    button.SetValue(1);
    // AutoPrintEntry returns at once when the toggle reads 0, so the released button is held down
    // for this call and let go afterwards.
    AutoPrintEntry(m_pUDS->GetLoggerState(static_cast<DWORD>(test)), test);
    button.SetValue(0);
}

void CTabLogger::OnPrintReportClick(int test) {
    OpenPrintDialog(test + 1);
}

// Takes the test number 1 or 2. The page and the page switching are locked until ClosePrintDialog
// releases them. The dialog closed last is freed here, when its own handler is no longer running.
void CTabLogger::OpenPrintDialog(int test) {
    EnableWindow(FALSE);
    m_host.SetPagesEnabled(FALSE);
    m_closedDlg.reset();
    m_printDlg = std::make_unique<CPrintReportDlg>(this, m_pUDS);
    m_host.RegisterChildWindow(CPrintReportDlg::IDD, m_printDlg.get());
    // Set before the dialog is shown, so that it has its test number when it appears.
    m_printDlg->SetTest(test);
    m_printDlg->ShowWindow(SW_SHOW);
}

// Does nothing when no dialog is open, so it may be called repeatedly. The page is enabled before
// the dialog's window goes. Moving the pointer leaves m_printDlg null, which marks the dialog as
// closed while the object lives on in m_closedDlg.
void CTabLogger::ClosePrintDialog(int flag) {
    if (!m_printDlg) {
        return;
    }
    m_printDlg->EndChildMessageBox();
    if (flag == 0) {
        m_host.UnregisterChildWindow(m_printDlg.get());
    }
    EnableWindow(TRUE);
    m_host.SetPagesEnabled(TRUE);
    m_printDlg->DestroyWindow();
    // The dialog may be closing itself from its own handler: it goes once that has returned.
    m_closedDlg = std::move(m_printDlg);
}

// Destinations 0 and 1 save to a file and 2 prints; other values do nothing. The test number is
// 1-based, hence the subtraction where the log's state is read.
void CTabLogger::DoReportAction(int destination, ReportKind kind, int test) {
    if (destination == 0 || destination == 1) {
        SaveReportAs(destination, test, kind);
        return;
    }
    if (destination != 2 || m_pUDS == nullptr) {
        return;
    }
    // The printer is asked again here instead of relying on the earlier measurement, since it may
    // have changed since then.
    if (SetupPrinter() != 1) {
        ShowMessage(app::kPrinterOfflineMessage, 0x10);
        return;
    }
    CLoggerToPrinter printer(m_pUDS);
    const int total = m_pUDS->GetLoggerState(static_cast<DWORD>(test - 1));
    const PrintResult result = printer.PrintReport(static_cast<DWORD>(test), kind,
                                                   tab_logger::FirstReported(total), total, 0);
    UINT style = 0;
    const std::string message = app::PrintResultMessage(result, printer.OutputPaths(), style);
    if (!message.empty()) {
        ShowMessage(message, style);
    }
}

std::string CTabLogger::BuildReportFileName(ReportKind kind, int destination) {
    const int k = static_cast<int>(kind);
    // Each known report kind has a counter of its own at 1 to 4, so the number reached for one
    // kind does not affect another. Any other value shares slot 0.
    int& counter = m_fileCounters[k >= 1 && k <= 4 ? static_cast<std::size_t>(k) : 0];
    return app::ProposeReportFileName(m_strReportFolder, tab_logger::BaseName(kind), counter,
                                      destination);
}

void CTabLogger::SaveReportAs(int destination, int test, ReportKind kind) {
    std::string name;
    {
        // The proposal looks through the report folder for the next free number.
        ui::CWaitCursor wait;
        name = BuildReportFileName(kind, destination);
    }
    CPopupFileDialog dialog(this, "Save", CPopupFileDialog::kSaveMode, m_strReportFolder, name,
                            app::kReportFileFilter,
                            destination == 1 ? CPopupFileDialog::kReplaceWithoutAsking : 0);
    // Lets CloseChildDialogs or the destructor end the chooser while DoModal runs. The object is
    // local, so the pointer is cleared right after the call.
    m_pFileDlg = &dialog;
    const INT_PTR answer = dialog.DoModal();
    m_pFileDlg = nullptr;
    if (answer != IDOK) {
        return;
    }
    const std::string path = dialog.GetPathName();
    if ((test != 1 && test != 2) || m_pUDS == nullptr) {
        // Nothing is written: the empty file the chooser made for a new name goes again.
        CPopupFileDialog::RemoveMadeFile(dialog.MadeFile(), path);
        return;
    }
    ReportRequest request;
    request.test = static_cast<DWORD>(test);
    request.append = destination == 1 ? 1 : 0;
    request.kind = kind;
    // The end of the range is read after the chooser closes, so entries logged while it was open
    // are included. The start is derived from that same count.
    request.last = m_pUDS->GetLoggerState(static_cast<DWORD>(test - 1));
    request.first = tab_logger::FirstReported(request.last);
    request.path = path.c_str();
    // The name holds no empty file while the report is gathered (it can take many seconds on a
    // slow link): the whole report comes under it at once, or nothing does.
    CPopupFileDialog::RemoveMadeFile(dialog.MadeFile(), path);
    BYTE saved = 0;
    {
        ui::CWaitCursor wait;
        saved = m_pUDS->SaveReport(request);
    }
    if (saved != 1) {
        // The flag covers the time the box is open, during which CloseChildDialogs leaves it
        // alone. Other messages of the page do not set it and can be closed from there.
        m_reportFailureShown = true;
        ShowMessage(app::ReportNotWrittenMessage(m_pUDS, path), 0x10);
        m_reportFailureShown = false;
    }
}

INT_PTR CTabLogger::ShowMessage(const std::string& text, UINT style) {
    return m_message.ShowMessage(this, text, style);
}

// The lists are tested first, by their rectangles in screen coordinates, because kHelp has no rows
// for them. A hidden list is passed over, and any other place is left to the help table.
DWORD CTabLogger::HelpIdAt(POINT cursor) const {
    for (int t = 0; t < 2; ++t) {
        const QWidget* list = m_lists[t].Widget();
        if (list != nullptr && list->isVisible() &&
            QRect(list->mapToGlobal(QPoint(0, 0)), list->size())
                .contains(QPoint(cursor.x, cursor.y))) {
            return tab_logger::kListHelp[t];
        }
    }
    return FindHelpId(cursor);
}

void CTabLogger::OnHelp(POINT cursor) {
    m_host.ShowContextHelp(HelpIdAt(cursor));
}

namespace tab_logger {

// The page's host in the program: the main window and the application.
class MainWindowHost : public logger_page::PageHost {
public:
    explicit MainWindowHost(CTravik200Dlg& window) : m_window(window) {}
    void SetPagesEnabled(BOOL enable) override { m_window.SetPagesEnabled(enable); }
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        m_window.RegisterChildWindow(dialogId, window);
    }
    bool UnregisterChildWindow(CWnd* window) override {
        return m_window.UnregisterChildWindow(window);
    }
    void ShowContextHelp(DWORD helpId) override { CTravik200App::ShowContextHelp(helpId); }
    WORD LinkStatus() override {
        // Without an application or a connection the status is 0, so the page can be built before
        // any link exists.
        CTravik200App* app = AfxGetTravikApp();
        return app != nullptr && app->Connection() != nullptr ? app->Connection()->GetLinkStatus()
                                                              : 0;
    }

private:
    CTravik200Dlg& m_window;
};

// Holds the host as a base class, since bases are constructed before members. A plain member of
// the page class would not exist yet when CTabLogger takes the reference.
struct HostHolder {
    explicit HostHolder(CTravik200Dlg& window) : host(window) {}
    MainWindowHost host;
};

// HostHolder must stay the first base. It is then built before CTabLogger and destroyed after it,
// so the host is still there when the page's destructor calls it.
class CMainWindowTabLogger : private HostHolder, public CTabLogger {
public:
    CMainWindowTabLogger(CTravik200Dlg& window, CUpdateDataStruct* data)
        : HostHolder(window), CTabLogger(&window, host, data) {}
};

} // namespace tab_logger

// Links the dialog id with a function that makes the page. It has to run before a page of this id
// is asked for; the window passed in must outlive the page.
void RegisterLoggerPage() {
    app::RegisterPageClass(CTabLogger::IDD, [](CTravik200Dlg& window, CUpdateDataStruct* data) {
        return std::make_unique<tab_logger::CMainWindowTabLogger>(window, data);
    });
}
