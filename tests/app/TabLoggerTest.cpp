// The logger page and its report dialog as real offscreen widgets on the offline data layer,
// printing on a recording print device: the enabling rule, the lists, automatic printing, file
// names, saving and printing from the report dialog, help and the layout.

#include "src/app/TabLogger.h"
#include "platform/base/SafeFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/UiServices.h"
#include "src/app/PrintReportControls.h"
#include "src/app/PrintReportDlg.h"
#include "src/app/ReportPrinting.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/RecordText.h"
#include "src/core/TimeStampValue.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/LoggerItem.h"
#include "src/data/UdsRequests.h"
#include "src/opcodes/records/DatacomRecords.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/LoggerToPrinter.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LoggerFeed.h"
#include "tests/support/RecordingPrintDevice.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/TempHome.h"

#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tab_logger_test {

using test_support::PrintedDocument;

// Stands in for the frame around the page and keeps what the page tells it, in call order, so a
// test can read the latest call with back() or check that nothing is left registered. The window
// pointers are kept for comparison and are not owned here. linkStatus goes the other way: a test
// sets it and the page reads it through LinkStatus.
class RecordingHost : public logger_page::PageHost {
public:
    void SetPagesEnabled(BOOL enable) override { pagesEnabled.push_back(enable); }
    // Adds a pair for every call and does not look for duplicates, so a window registered twice
    // needs two calls of UnregisterChildWindow before it is gone from the list.
    void RegisterChildWindow(int dialogId, CWnd* window) override {
        children.push_back({dialogId, window});
    }
    // Removes the first pair with this window and returns at once, because erase invalidates the
    // iterator the loop would go on with. A window that was not registered changes nothing and
    // gives false.
    bool UnregisterChildWindow(CWnd* window) override {
        for (auto it = children.begin(); it != children.end(); ++it) {
            if (it->second == window) {
                children.erase(it);
                return true;
            }
        }
        return false;
    }
    void ShowContextHelp(DWORD helpId) override { helpIds.push_back(helpId); }
    WORD LinkStatus() override { return linkStatus; }

    std::vector<BOOL> pagesEnabled;
    std::vector<std::pair<int, CWnd*>> children;
    std::vector<DWORD> helpIds;
    WORD linkStatus = 0;
};

// Returns the bytes as they stand: binary mode keeps the \r\n line ends the reports are compared
// with. A file that does not exist gives an empty string just as an empty file does, so a test
// that must tell the two apart asks std::filesystem::exists.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each test feeds records into the data member, makes the page with MakePage, and sends it the
// event that makes it look at the records again. The page is not made in SetUp, so that a test can
// choose the link status, the printer settings or the test records it starts from.
class TabLoggerTest : public sui::test::TempHomeTest {
protected:
    // The writer factory has to be in place before InitRecordDefaults, because the report writer
    // is made along with the record defaults. A factory set later does not reach this data object,
    // which is why the tests with their own writer build a second one.
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        data.InitRecordDefaults();
        // The report folder belongs to the process: each test starts it empty.
        folder = app::ReportFolder();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // The page goes first, since it works on the data and the host through pointers. Modal answers
    // a test queued but did not use are dropped at the end, or they would answer the first dialog
    // of the next test.
    void TearDown() override {
        page.reset();
        std::filesystem::remove_all(folder);
        data.DeleteLoggers();
        SetReportWriterFactory(nullptr);
        ui::test::ClearModalAnswers();
    }
    // May be called again within a test: the new page is built before the assignment destroys the
    // old one, so for a moment both exist on the same data and host. The events are pumped so that
    // the window is shown and laid out before a test clicks at screen positions.
    void MakePage() {
        page = std::make_unique<CTabLogger>(nullptr, host, &data);
        page->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }
    // Tells the page that a log changed: event 54 with the logger's index, 0 for Test 1 and 1 for
    // Test 2, in the first four bytes. The record carries no entries, so these have to be in the
    // data layer before the call.
    void LoggerEvent(DWORD logger) {
        std::array<BYTE, 8> record{};
        std::memcpy(record.data(), &logger, 4);
        page->OnTargetEvent(54, record.data());
    }
    // The logger configuration of a test as the target sends it.
    void SendLoggerConfig(DWORD logger, DWORD timerMs, DWORD active) {
        LOGGER_CONFIG config{};
        config.size = sizeof config;
        config.loggerIndex = logger;
        config.config8 = timerMs;
        config.config12 = active;
        config.version = 2;
        // The record goes into the data layer before the page hears of it, because the event that
        // follows carries a null record and the page can find the new values in the data layer
        // alone. Logger 0 uses id 55 and logger 1 id 56, for the record and for the event alike.
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 55 + logger, &config, sizeof config);
        page->OnTargetEvent(55 + logger, nullptr);
    }
    // Reads both records as they are, changes one byte in each and stores them again, so the other
    // fields keep their values. The page gets no event here; the caller sends one when all the
    // records of its case are in.
    void SendInterfaceAndLink(bool x, bool l) {
        INTERFACE_SETUP setup{};
        data.GetInterfaceSetup(setup);
        setup.size = sizeof setup;
        setup.version = 3;
        // The two flags are reached by byte offset, not by field name: byte 5 of the interface
        // setup is 2 or 0, and byte 82 of the link record is 1 or 0. A change in the layout of
        // either record has to be followed here.
        reinterpret_cast<BYTE*>(&setup)[5] = x ? 2 : 0;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 40, &setup, sizeof setup);
        LINK_PERFORM link{};
        data.GetLinkPerform(link);
        link.size = sizeof link;
        link.version = 1;
        reinterpret_cast<BYTE*>(&link)[82] = l ? 1 : 0;
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 41, &link, sizeof link);
    }
    bool Enabled(int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Presses Automatic Print of Test 1 with a click at its place.
    void PressAutomaticPrint() {
        // An ASSERT leaves this helper and not the test that called it: after a failed click the
        // test is marked failed but runs on with automatic printing off.
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_AUTOPRINT1));
        ASSERT_EQ(page->Button(CTabLogger::IDC_AUTOPRINT1).GetValue(), 1);
    }
    // The entries each printed piece holds (its entry lines, which begin with a time).
    std::vector<std::string> Footers() {
        std::vector<std::string> footers;
        for (const PrintedDocument& document : printer.recorder.Documents()) {
            for (const auto& drawn : document.pages) {
                footers.push_back(drawn.back().text);
            }
        }
        return footers;
    }
    int EntryLines(const std::vector<PrintedDocument>& print) {
        int lines = 0;
        for (const PrintedDocument& document : print) {
            for (const auto& drawn : document.pages) {
                for (const auto& text : drawn) {
                    // rfind with start position 2 can match at index 2 or before it, so comparing
                    // with 2 asks whether the text has its "0d:" right after two characters, as in
                    // "  0d:00:16:40". That counts relative times below one day; lines with
                    // absolute times, headers and footers are not counted.
                    if (text.text.rfind("0d:", 2) == 2) {
                        ++lines;
                    }
                }
            }
        }
        return lines;
    }

    // Members are destroyed in reverse order, so the page would go before the host, the data and
    // the recording printer it uses even if TearDown had not reset it. Keep the page below these
    // three.
    test_support::ScopedRecordingPrinter printer;
    CUpdateDataStruct data;
    RecordingHost host;
    std::unique_ptr<CTabLogger> page;
    // Ends with a path separator, as the tests append file names to it directly.
    std::string folder;
};

// Each row gives a test type with its running flag and the two state bits, and what is expected of
// the buttons. Activate and Automatic Print share one expectation; Print has its own. For type 50,
// Print is enabled while running with the link bit off and while stopped with it on, and disabled
// while running with it on.
TEST_F(TabLoggerTest, ButtonsFollowTheTestTypeAndTheEthernetState) {
    struct Case {
        DWORD type;
        BYTE running;
        bool x;
        bool l;
        bool logger;
        bool print;
    };
    const Case cases[] = {
        {0, 0, false, false, false, false},  {1, 1, true, true, true, true},
        {39, 0, false, false, true, true},   {40, 0, false, false, false, false},
        {50, 0, false, true, false, true},   {50, 1, false, true, false, false},
        {50, 1, false, false, false, true},  {56, 0, true, false, false, false},
        {61, 1, false, false, false, true},  {61, 0, true, false, false, false},
        {64, 0, true, true, false, true},    {64, 1, false, false, false, false},
        {66, 1, false, false, false, true},  {66, 1, true, false, false, false},
        {66, 1, false, true, false, false},  {66, 0, true, true, false, true},
        {67, 1, false, false, false, false}, {67, 0, true, true, false, true},
        {70, 1, true, true, true, true},     {226, 0, false, false, true, true},
        {227, 0, true, true, false, true},   {227, 1, false, false, false, false},
    };
    MakePage();
    // One page goes through all the rows, so this also checks that a button comes back after an
    // earlier row disabled it. Both state bits are sent for every row, or a row would inherit
    // those of the row before.
    for (const Case& c : cases) {
        SendInterfaceAndLink(c.x, c.l);
        test_support::SendTestCase(data, c.type, "One", c.running);
        // Event 38 makes the page work out the buttons again. It carries no record, so the test
        // case and both state records must already be in the data layer.
        page->OnTargetEvent(38, nullptr);
        const std::string what = std::to_string(c.type) + " R" + std::to_string(c.running) + " X" +
                                 std::to_string(c.x) + " L" + std::to_string(c.l);
        EXPECT_EQ(Enabled(CTabLogger::IDC_ACTIVATE1), c.logger) << what;
        EXPECT_EQ(Enabled(CTabLogger::IDC_AUTOPRINT1), c.logger) << what;
        EXPECT_EQ(Enabled(CTabLogger::IDC_PRINT1), c.print) << what;
    }
}

TEST_F(TabLoggerTest, UnitStatus5106HidesTheControlsOfTest2) {
    for (WORD status : {WORD{0}, WORD{5106}}) {
        // The status is set before the page is made, because no event follows that would make the
        // page ask for it again. Status 0 is the counterpart in which the same controls must show.
        host.linkStatus = status;
        MakePage();
        const bool shown = status != 5106;
        EXPECT_EQ(page->List(1).IsWindowVisible() != FALSE, shown);
        for (int id : {CTabLogger::IDC_NAME2, CTabLogger::IDC_ACTIVATE2, CTabLogger::IDC_AUTOPRINT2,
                       CTabLogger::IDC_PRINT2}) {
            EXPECT_EQ(page->GetDlgItem(id)->IsWindowVisible() != FALSE, shown) << id;
        }
        EXPECT_TRUE(page->List(0).IsWindowVisible());
        EXPECT_TRUE(page->GetDlgItem(CTabLogger::IDC_PRINT1)->IsWindowVisible());
    }
}

// The test names come in the unit's code page (Windows-1252); the heading shows them as typed.
TEST_F(TabLoggerTest, TheHeadingShowsTheTestNamesAsTyped) {
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows:
    // unsplit, the d of "d-DS3" would become part of the escape.
    test_support::SendTestCase(data, 1,
                               "S\xFC"
                               "d-DS3",
                               1, 1, "Krak\xF3w & \xC9", 1);
    MakePage();
    EXPECT_EQ(page->GetDlgItemText(CTabLogger::IDC_NAME1), "Süd-DS3");
    // The ampersand is doubled because a single one in a label marks a shortcut letter and would
    // not be drawn. The bytes \xF3 and \xC9 come out as ó and É in UTF-8.
    EXPECT_EQ(page->GetDlgItemText(CTabLogger::IDC_NAME2), "Kraków && É");
}

TEST_F(TabLoggerTest, ListsShowTheEntriesAndFollowTheLoggerCount) {
    test_support::SendTestCase(data, 1, "Span & Co", 1, 1, "Two", 1);
    data.SetLoggerTimeStampMode(1);
    MakePage();
    EXPECT_EQ(page->GetDlgItemText(CTabLogger::IDC_NAME1), "Span && Co");
    // The last two arguments are the first and the last entry number, both included, so 0 and 4
    // deliver five entries.
    test_support::DeliverLoggerEntries(data, 0, 0, 4);
    LoggerEvent(0);
    EXPECT_EQ(page->List(0).GetItemCount(), 5);
    EXPECT_EQ(page->LastEntryCount(0), 5);
    EXPECT_EQ(page->List(0).CellText(0, 1), "DS1");
    // The first entry is stamped 1000 seconds after the start: 16 minutes are 960 seconds and 40
    // remain, hence 0d:00:16:40. The two leading blanks are padding and part of the cell's text.
    EXPECT_EQ(page->List(0).CellText(0, 3), "  0d:00:16:40");
    // Test 2's list is untouched.
    EXPECT_EQ(page->List(1).GetItemCount(), 0);

    // A logger whose count is -1 (none) leaves its list; a count of 0 clears it.
    data.DeleteLoggers();
    LoggerEvent(0);
    // With the loggers deleted the count is -1, which says that nothing is known, not that the log
    // is empty: the five rows stay. A count of 0 below does mean an empty log and takes the rows
    // and the remembered count away.
    EXPECT_EQ(page->List(0).GetItemCount(), 5);
    test_support::SendTestCase(data, 1, "Span", 1);
    data.GetLogger(0)->Status(0);
    LoggerEvent(0);
    EXPECT_EQ(page->List(0).GetItemCount(), 0);
    EXPECT_EQ(page->LastEntryCount(0), 0);
}

TEST_F(TabLoggerTest, TheListsHaveThePageColoursGridLinesCentredColumnsAndWholeRows) {
    test_support::SendTestCase(data, 1, "Span A", 1);
    data.SetLoggerTimeStampMode(1);
    test_support::DeliverLoggerEntries(data, 0, 0, 2);
    MakePage();
    LoggerEvent(0);
    auto* view = qobject_cast<QTreeView*>(page->List(0).Widget());
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* model = view->model();
    // Seven columns, their widths the list's width times their shares, truncated.
    const std::pair<const char*, double> columns[] = {
        {"Events #", 0.10}, {"Analyzer", 0.16}, {"Type", 0.16}, {"Time", 0.19},
        {"Err-Secs", 0.12}, {"Count", 0.12},    {"Rate", 0.12}};
    ASSERT_EQ(model->columnCount(), 7);
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString().toStdString(), columns[c].first);
        // The cast drops the fraction, as the page does: a list 705 pixels wide gives the first
        // column 70 and not 70.5. The shares add up to 0.97, so the columns leave about three
        // hundredths of the width free.
        const int share = static_cast<int>(view->width() * columns[c].second);
        total += share;
        // Three rules apply: the time column may exceed its share, the Count column keeps its
        // share exactly, and the other five may give some of theirs away. The sum checked after
        // the loops makes sure that what one column gains is what the others lose.
        if (c == 3) {
            // The time column is wider where the widest time needs it.
            EXPECT_GE(view->columnWidth(c), share);
        } else if (c == 5) {
            EXPECT_EQ(view->columnWidth(c), share) << c;
        } else {
            EXPECT_LE(view->columnWidth(c), share) << c;
        }
    }
    int shown = 0;
    for (int c = 0; c < 7; ++c) {
        shown += view->columnWidth(c);
    }
    // What the time column takes more, other columns give: the list keeps its width.
    EXPECT_EQ(shown, total);
    // The viewport is grabbed, not the whole view, because visualRect gives cell positions in
    // viewport coordinates; the header would shift them. Image pixels and these coordinates agree
    // one to one at a device pixel ratio of 1.
    const QImage image = view->viewport()->grab().toImage();
    const QColor pageColour(190, 201, 218);
    // Below the rows and inside a cell: the page colour.
    EXPECT_EQ(image.pixelColor(view->viewport()->width() / 2, view->viewport()->height() - 4),
              pageColour);
    const QRect cell = view->visualRect(model->index(1, 1));
    // Two pixels in from the corner lie clear of the centred text and of the grid lines, which run
    // along the right and bottom edges.
    EXPECT_EQ(image.pixelColor(cell.left() + 2, cell.top() + 2), pageColour);
    // Grid lines on the cell's right and bottom edges.
    EXPECT_NE(image.pixelColor(cell.right(), cell.center().y()), pageColour);
    EXPECT_NE(image.pixelColor(cell.center().x(), cell.bottom()), pageColour);
    // The entry number in black, centred in its cell.
    const QRect number = view->visualRect(model->index(1, 0));
    int dark = 0;
    // The bounds start the wrong way round, left at the cell's right edge and right at its left
    // edge, so the first dark pixel sets both. A pixel counts as dark when all three channels are
    // below 60, which leaves out the page colour and the paler edges of smoothed digits.
    int left = number.right();
    int right = number.left();
    for (int x = number.left(); x < number.right(); ++x) {
        for (int y = number.top(); y < number.bottom(); ++y) {
            const QColor colour = image.pixelColor(x, y);
            if (colour.red() < 60 && colour.green() < 60 && colour.blue() < 60) {
                ++dark;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Needed before the centring check: with no dark pixel the bounds would still be the two cell
    // edges, whose middle is the middle of the cell, and an empty cell would pass as centred.
    ASSERT_GT(dark, 0);
    EXPECT_LE(std::abs((left + right) / 2 - number.center().x()), 2) << left << " " << right;
    ui::test::SaveShot(view, "logger-list-colours");
    // A click on one cell selects the whole row, one row at a time.
    const QRect type = view->visualRect(model->index(2, 2));
    ASSERT_TRUE(sui::test::ClickOnScreenAt(view->viewport(), type.center().x(), type.center().y()));
    // Seven indexes are one row times seven columns. The second check, on selected rows, makes
    // sure they are not seven cells spread over several rows.
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 7);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
}

// The time cell of a logger row in each format, at the widest times (and as a relative time of
// 999 days): measured in the list's font, the text fits its column.
TEST_F(TabLoggerTest, EveryTimeOfARowFitsItsColumn) {
    test_support::SendTestCase(data, 1, "Span A", 1);
    struct Case {
        const char* format;
        int form;      // the target clock's form (ISO 1, USA 2)
        BYTE relative; // the logger's time-stamp mode
        DWORD stamp;
        const char* shown;
    };
    // The second and third stamps are 43,200 seconds apart, twelve hours, so they show the same
    // clock figures with AM and PM. The relative stamp is 999 full days of 86,400 seconds plus
    // 86,399, the last second before day 1000.
    const Case cases[] = {
        {"ISO", 1, 0, 1861606738, "28-12-28 08:58:58"},
        {"USA", 2, 0, 1861606738, "12/28/28 08:58:58 AM"},
        {"USA", 2, 0, 1861649938, "12/28/28 08:58:58 PM"},
        {"USA", 2, 0, 1797586279, "12/18/26 09:31:19 AM"},
        {"relative", 1, 1, 999 * 86400 + 86399, "999d:23:59:59"},
    };
    MakePage();
    auto* view = qobject_cast<QTreeView*>(page->List(0).Widget());
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.shown);
        // Clock form, time-stamp mode and list are all set anew for each case: the one page serves
        // every case, and a row left from the case before would make the item count 2 and put the
        // old text in row 0.
        data.GetTargetClock()->SetDefaultForm(c.form);
        data.SetLoggerTimeStampMode(c.relative);
        page->ClearLoggerList(0);
        // One log record built by hand: a 22-byte head followed by a single 40-byte entry, 62
        // bytes in all. The first four bytes of the head hold the total size; the words at 4, 8
        // and 12 are zero.
        std::vector<BYTE> record(22 + 40, 0);
        const DWORD size = static_cast<DWORD>(record.size());
        const DWORD none = 0;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &none, 4);
        std::memcpy(record.data() + 8, &none, 4);
        std::memcpy(record.data() + 12, &none, 4);
        BYTE* entry = record.data() + 22;
        // Byte 2 of an entry is its layer and byte 3 its event, here layer 1 with event 0. The
        // time stamp is written twice, at 4 and at 8. The entry begins at offset 22, where a DWORD
        // would not be aligned, so the stamps are copied with memcpy.
        entry[2] = 1;
        std::memcpy(entry + 4, &c.stamp, 4);
        std::memcpy(entry + 8, &c.stamp, 4);
        // The count comes first, then the entry under id 218, then the page's event: the page
        // reads both when the event reaches it and must find one known entry at a count of 1.
        data.GetLogger(0)->Status(1);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 218, record.data(), size);
        LoggerEvent(0);
        ASSERT_EQ(page->List(0).GetItemCount(), 1);
        const std::string text = page->List(0).CellText(0, 3);
        EXPECT_EQ(text, c.shown);
        // Measures in the font the view really uses, so the check holds for whatever font the
        // machine running the test supplies, not for assumed glyph widths.
        const int advance =
            QFontMetrics(view->font()).horizontalAdvance(QString::fromStdString(text));
        // A cell keeps a few pixels about its text.
        EXPECT_LE(advance + 6, view->columnWidth(3)) << advance << " in " << view->columnWidth(3);
    }
}

// The time column's extra room is not taken from texts that need it: every event name still fits
// the type column, the widest entry number its column and the widest rates theirs, in the list's
// font with the few pixels a cell keeps about its text, and every heading its column.
TEST_F(TabLoggerTest, TheWiderTimeColumnLeavesTheOtherTextsTheirRoom) {
    test_support::SendTestCase(data, 1, "Span A", 1);
    MakePage();
    auto* view = qobject_cast<QTreeView*>(page->List(0).Widget());
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    std::vector<std::string> names;
    // Goes through eleven layers with twelve events each, 132 pairs, and asks LoggerItem for the
    // name of every pair. The names come from the code the list shares and not from a copy here,
    // so a name added within these ranges is measured too.
    for (BYTE layer = 0; layer <= 10; ++layer) {
        for (BYTE event = 0; event < 12; ++event) {
            BYTE entry[40] = {};
            entry[2] = layer;
            entry[3] = event;
            const std::string name = LoggerItem(entry, 1, false, false).EventName();
            // Names that begin with "Event " are left out, so the column is held to the width of
            // the other names.
            if (name.rfind("Event ", 0) != 0) {
                names.push_back(name);
            }
        }
    }
    // Makes sure the collection worked: if the filter had left no names, the loop below would have
    // nothing to measure for the type column and the test would pass without a check.
    ASSERT_NE(std::find(names.begin(), names.end(), "Time Correction"), names.end());
    const struct {
        int column;
        std::vector<std::string> texts;
    } cases[] = {
        {2, names}, {0, {"65535", "00000", "88888"}}, {6, {"9.9 E-12", "8.8 E-88", "Pending"}}};
    // The entry number is a WORD, so 65535 is its largest value. Strings of equal digits are added
    // because in a proportional font the largest number need not be the widest one.
    for (const auto& c : cases) {
        for (const std::string& text : c.texts) {
            const int advance = metrics.horizontalAdvance(QString::fromStdString(text));
            EXPECT_LE(advance + 6, view->columnWidth(c.column))
                << "\"" << text << "\" in column " << c.column;
        }
    }
    // Every heading, in bold, fits its column.
    QFont bold = view->font();
    // The headings are drawn in bold, which is usually wider than the font of the rows, so
    // measuring them in the view's own font could let a cut-off heading pass.
    bold.setBold(true);
    const QAbstractItemModel* model = view->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(heading) + 6, view->columnWidth(c))
            << heading.toStdString();
    }
}

TEST_F(TabLoggerTest, AConfigurationWithTimer0ClearsTheListAndTheAutomaticPrinting) {
    test_support::SendTestCase(data, 1, "Span", 1);
    data.SetLoggerTimeStampMode(1);
    MakePage();
    PressAutomaticPrint();
    test_support::DeliverLoggerEntries(data, 0, 0, 9);
    LoggerEvent(0);
    // lastExamined is an entry number, not a count: entries 0 to 9 were looked at, ten in all. Ten
    // lines are too few to close a piece, so there is pending state for the timer of 0 to clear.
    EXPECT_EQ(page->AutoPrint(0).lastExamined, 9);
    // 120,000 ms are two minutes. A configuration with a running timer must leave the list alone,
    // which gives the later clearing its meaning: it comes from the timer of 0 and not from the
    // mere arrival of a configuration.
    SendLoggerConfig(0, 120000, 1);
    EXPECT_EQ(page->TimerMinutes(0), 2);
    EXPECT_EQ(page->Button(CTabLogger::IDC_ACTIVATE1).GetValue(), 1);
    EXPECT_EQ(page->List(0).GetItemCount(), 10);
    SendLoggerConfig(0, 0, 0);
    EXPECT_EQ(page->List(0).GetItemCount(), 0);
    // -1 means that no entry has been examined. A 0 here would say that entry 0 was already dealt
    // with, and the next log would lose its first entry in print.
    EXPECT_EQ(page->AutoPrint(0).lastExamined, -1);
    EXPECT_EQ(page->AutoPrint(0).lines, 0);
    EXPECT_EQ(page->Button(CTabLogger::IDC_ACTIVATE1).GetValue(), 0);
}

TEST_F(TabLoggerTest, ActivateLoggerStoresTheActiveFlag) {
    test_support::SendTestCase(data, 1, "Span", 1);
    MakePage();
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_ACTIVATE1));
    LOGGER_CONFIG config{};
    // Reads the flag back from the data layer, not from the button, so the test shows that the
    // click was stored. The second click releases the button and must store 0.
    data.GetLoggerConfig(0, config, 0);
    EXPECT_EQ(config.config12, 1U);
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_ACTIVATE1));
    data.GetLoggerConfig(0, config, 0);
    EXPECT_EQ(config.config12, 0U);
}

TEST_F(TabLoggerTest, AutomaticPrintingPrintsPageSizedPieces) {
    // 300 dpi, 45-unit font: 51 lines for the printer, 50 for the page; B = 50 - 17 = 33.
    struct Case {
        const char* what;
        BYTE timeMode;
        DWORD entries;
        std::vector<int> pieceEntries;
    };
    const Case cases[] = {
        // One line per entry: a piece when the count reaches B - 1.
        {"relative times", 1, 70, {32, 32}},
        // Two lines per entry: the count reaches B on the 17th entry, never more.
        {"absolute times", 0, 40, {17, 17}},
    };
    for (const Case& c : cases) {
        printer.recorder.Clear();
        test_support::SendTestCase(data, 1, "Span", 1);
        data.SetLoggerTimeStampMode(c.timeMode);
        MakePage();
        PressAutomaticPrint();
        // The last entry number is one less than the count. With 70 entries two pieces of 32 are
        // printed and 6 entries stay pending; with 40 entries in absolute times two pieces of 17
        // are printed and again 6 stay pending.
        test_support::DeliverLoggerEntries(data, 0, 0, c.entries - 1);
        LoggerEvent(0);
        // A print per piece, each of its printed pages a document under the piece's number.
        const std::vector<std::vector<PrintedDocument>> prints = printer.recorder.Prints();
        ASSERT_EQ(prints.size(), c.pieceEntries.size()) << c.what;
        for (std::size_t i = 0; i < prints.size(); ++i) {
            std::string footer = "Page " + std::to_string(i + 1);
            // CenterLine changes the string in place and pads it for a line of 84 characters, as
            // the printing does, so the footer can be compared as a whole and a wrong indent is
            // noticed as well as a wrong number.
            CLoggerToPrinter::CenterLine(footer, 84);
            for (const PrintedDocument& document : prints[i]) {
                EXPECT_EQ(document.pages.at(0).back().text, footer) << c.what;
            }
        }
        // EntryLines recognises relative times alone, so the case with absolute times is checked
        // through the number of prints and the last printed entry.
        if (c.timeMode == 1) {
            EXPECT_EQ(EntryLines(prints[0]), c.pieceEntries[0]);
            EXPECT_EQ(EntryLines(prints[1]), c.pieceEntries[1]);
        }
        const int printed = c.pieceEntries[0] + c.pieceEntries[1];
        // The last printed entry is a number counted from 0: 64 printed entries give 63, and 34
        // give 33. The next piece has to start right after it, or an entry would be printed twice
        // or left out.
        EXPECT_EQ(page->AutoPrint(0).lastPrinted, printed - 1) << c.what;
        EXPECT_EQ(page->AutoPrint(0).pagesPrinted, 2) << c.what;
        EXPECT_LE(page->AutoPrint(0).lines, 33) << c.what;
        // Both cases use Test 1's log from entry 0, so the entries of the first case must go
        // before the second page is made.
        data.DeleteLoggers();
    }
}

TEST_F(TabLoggerTest, AStopEntryPrintsThePendingPieceAndStartsAgain) {
    test_support::SendTestCase(data, 1, "Span", 1);
    data.SetLoggerTimeStampMode(1);
    MakePage();
    PressAutomaticPrint();
    // The system event "Test Stop" alone: a piece of one entry.
    test_support::DeliverLoggerEntries(data, 0, 0, 0, 0, 1);
    LoggerEvent(0);
    // One entry is far below the size of a piece, so it is the stop that makes it print. The piece
    // still gets a number of its own, and the -1 and 0 below show that the next run starts again
    // at entry 0 and page 1.
    const std::vector<PrintedDocument> documents = printer.recorder.Documents();
    ASSERT_EQ(documents.size(), 1U);
    std::string footer = "Page 1";
    CLoggerToPrinter::CenterLine(footer, 84);
    EXPECT_EQ(documents[0].pages.at(0).back().text, footer);
    EXPECT_EQ(page->AutoPrint(0).lastPrinted, -1);
    EXPECT_EQ(page->AutoPrint(0).pagesPrinted, 0);
    EXPECT_EQ(page->LastEntryCount(0), 0);
}

TEST_F(TabLoggerTest, ReleasingAutomaticPrintOrAStoppingTestPrintsACompletedPiece) {
    for (const bool byStop : {false, true}) {
        printer.recorder.Clear();
        test_support::SendTestCase(data, 1, "Span", 1);
        data.SetLoggerTimeStampMode(1);
        MakePage();
        PressAutomaticPrint();
        // 32 entries known, the logger counting 31: entries 0 to 30 make 31 lines.
        test_support::DeliverLoggerEntries(data, 0, 0, 31);
        // Sets the count one below what has arrived, so entry 31 is known but not yet counted. The
        // page takes entries 0 to 30, which make 31 lines, one short of the 32 that close a piece;
        // nothing may print yet.
        data.GetLogger(0)->Status(31);
        LoggerEvent(0);
        EXPECT_TRUE(printer.recorder.Documents().empty());
        EXPECT_EQ(page->AutoPrint(0).lines, 31);
        if (byStop) {
            // Sending the same test with its running flag at 0, followed by event 38, is how the
            // page learns that the test stopped. Both ways of ending must lead to the same single
            // print.
            test_support::SendTestCase(data, 1, "Span", 0);
            page->OnTargetEvent(38, nullptr);
        } else {
            // Released: the entry at the logger's count completes the piece.
            ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_AUTOPRINT1));
            EXPECT_EQ(page->Button(CTabLogger::IDC_AUTOPRINT1).GetValue(), 0);
        }
        ASSERT_EQ(printer.recorder.Prints().size(), 1U) << byStop;
        // 32 lines, one more than were pending: entry 31, the one standing at the logger's count,
        // is taken in when the piece is closed.
        EXPECT_EQ(EntryLines(printer.recorder.Prints()[0]), 32);
        data.DeleteLoggers();
    }
    // Released with nothing known at the count: nothing prints.
    printer.recorder.Clear();
    test_support::SendTestCase(data, 1, "Span", 1);
    MakePage();
    PressAutomaticPrint();
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_AUTOPRINT1));
    EXPECT_TRUE(printer.recorder.Documents().empty());
}

TEST_F(TabLoggerTest, FileNamesProposeTheNextOrTheLastFile) {
    MakePage();
    struct Case {
        int existing; // files 0 .. existing - 1
        ReportKind kind;
        int destination;
        std::string proposed;
    };
    // Destination 0 is a new file and 1 is adding to the current one. With Logger0 to Logger3
    // present, adding proposes Logger3, the last, and a new file Logger4, the next. With no file
    // there, both propose Logger0. A kind outside 1 to 4 falls back to the SaveReport base name.
    const Case cases[] = {
        {0, ReportKind::Logger, 1, "Logger0"},
        {0, ReportKind::Logger, 0, "Logger0"},
        {4, ReportKind::Logger, 1, "Logger3"},
        {4, ReportKind::Logger, 0, "Logger4"},
        {2, ReportKind::Setting, 0, "Setting2"},
        {1, ReportKind::Stat, 1, "Stat0"},
        {0, ReportKind::SmartModeAlarmScan, 1, "SmartModeAlarmScan0"},
        {0, static_cast<ReportKind>(7), 0, "SaveReport0"},
    };
    const char* bases[] = {"SaveReport", "Logger", "Setting", "Stat", "SmartModeAlarmScan"};
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const int k = static_cast<int>(c.kind);
        for (int n = 0; n < c.existing; ++n) {
            // The unnamed stream creates an empty file and closes it at the end of the statement.
            // The index rule mirrors the expected fallback: a kind outside 1 to 4 uses entry 0 of
            // the base names.
            std::ofstream(folder + bases[k >= 1 && k <= 4 ? k : 0] + std::to_string(n) + ".prn");
        }
        page = std::make_unique<CTabLogger>(nullptr, host, &data);
        EXPECT_EQ(page->BuildReportFileName(c.kind, c.destination), c.proposed);
    }
}

TEST_F(TabLoggerTest, TheReportDialogSavesTheReportThroughTheFileDialog) {
    test_support::SendTestCase(data, 1, "Span", 1);
    data.SetLoggerTimeStampMode(1);
    test_support::DeliverLoggerEntries(data, 0, 0, 2);
    MakePage();
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_PRINT1));
    CPrintReportDlg* dialog = page->PrintDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsWindowVisible());
    // While the dialog is open the page is disabled and the host has been told to disable its
    // pages, so the operator cannot start a second report from there. The checks after Ok make
    // sure both are undone and the dialog is no longer registered.
    EXPECT_FALSE(page->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled.back(), FALSE);
    ASSERT_EQ(host.children.size(), 1U);
    EXPECT_EQ(host.children[0].first, 279);
    EXPECT_EQ(dialog->Test(), 1);
    // Type 1: Setting and Summary is preset; the operator picks the logger report.
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_LOGGER));
    EXPECT_EQ(dialog->ReportType(), 1);
    std::string proposed;
    // Queued before the click on Ok, because that click does not return until the file dialog has
    // ended. Without a waiting answer nobody would close the dialog.
    ui::test::OnNextModal([&](CDialog& modal) {
        proposed = modal.GetDlgItemText(CPopupFileDialog::IDC_NAME);
        ui::test::Click(modal, CPopupFileDialog::IDC_OK);
    });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_OK));
    ui::test::PumpEvents();
    EXPECT_EQ(proposed, "Logger0.prn");
    EXPECT_EQ(page->PrintDialog(), nullptr);
    EXPECT_TRUE(host.children.empty());
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(host.pagesEnabled.back(), TRUE);
    const std::string report = ReadFile(folder + "Logger0.prn");
    std::string title = "Vurn Logger Report";
    CLoggerToPrinter::CenterLine(title, 84);
    // rfind with position 0 can match at the very start alone, so this asks whether the report
    // begins with an empty line and the centred title.
    EXPECT_EQ(report.rfind("\r\n" + title + "\r\n", 0), 0U) << report;
    EXPECT_NE(report.find("Test Setup:            DS1 -> DS1/DS0 Analyzer\r\n"), std::string::npos);
    // The three entries, one line each.
    EXPECT_NE(report.find("0d:00:16:40"), std::string::npos);
    // Entries 0 to 2 carry 1000 to 1002 seconds, so the last one reads 16 minutes 42 seconds.
    EXPECT_NE(report.find("0d:00:16:42"), std::string::npos);
}

TEST_F(TabLoggerTest, AReportOfTwelveThousandEntriesCoversTheLastTenThousandEachOnce) {
    test_support::SendTestCase(data, 1, "Span", 1);
    data.SetLoggerTimeStampMode(1);
    // 12,000 entries in the unit's log, of which the newest 5,000 have arrived.
    test_support::DeliverLoggerEntries(data, 0, 7000, 11999);
    // The count follows the highest entry number, 11,999, plus one, although 5,000 entries are
    // held. The report starts from this count: the last 10,000 of 12,000 begin at entry 2,000.
    ASSERT_EQ(data.GetLoggerState(0), 12000);
    MakePage();
    ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_PRINT1));
    CPrintReportDlg* dialog = page->PrintDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_LOGGER));
    ui::test::OnNextModal(
        [&](CDialog& modal) { ui::test::Click(modal, CPopupFileDialog::IDC_OK); });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_OK));
    ui::test::PumpEvents();
    const std::string report = ReadFile(folder + "Logger0.prn");
    // Each arrived entry once, by its own time (1,000 s after the start plus its number); the
    // entries from 2,000 on that have not arrived are named on one line; none older.
    std::vector<std::string> times;
    for (std::size_t at = report.find("0d:"); at != std::string::npos;
         at = report.find("0d:", at + 1)) {
        // A relative time below ten days is eleven characters long, such as 0d:02:13:20, so the
        // cut leaves out the rest of the line.
        times.push_back(report.substr(at, 11));
    }
    ASSERT_EQ(times.size(), 5000U);
    // Order is checked at both ends before the sort below destroys it. Entry 7,000 is at 8,000
    // seconds, which is 2 h 13 min 20 s; entry 11,999 is at 12,999 seconds, 3 h 36 min 39 s.
    EXPECT_EQ(times.front(), "0d:02:13:20") << "entry 7,000";
    EXPECT_EQ(times.back(), "0d:03:36:39") << "entry 11,999";
    std::sort(times.begin(), times.end());
    // unique drops neighbours that are equal, which after sorting means any duplicates. An
    // unchanged end therefore says that no entry was written twice.
    EXPECT_EQ(std::unique(times.begin(), times.end()), times.end());
    EXPECT_NE(report.find("Events #2000 to #6999 not received from the unit yet"),
              std::string::npos);
}

// A writer whose file cannot be written.
class RefusingWriter : public IReportWriter {
public:
    bool SaveReport(ReportRequest) override { return false; }
    void SetSmartModeWording(WORD) override {}
    void SetSmartModePathNumbering(bool) override {}
};

TEST_F(TabLoggerTest, AReportThatCannotBeWrittenIsToldToTheOperator) {
    SetReportWriterFactory([](CUpdateDataStruct&) -> std::unique_ptr<IReportWriter> {
        return std::make_unique<RefusingWriter>();
    });
    // A data object of its own is needed: the fixture's got its writer in SetUp, before the
    // factory above was set, and would save without trouble.
    CUpdateDataStruct refusing;
    refusing.InitRecordDefaults();
    test_support::SendTestCase(refusing, 1, "Span", 1);
    CTabLogger logger(nullptr, host, &refusing);
    logger.ShowWindow(SW_SHOW);
    std::vector<std::string> messages;
    ui::test::OnNextModal(
        [&](CDialog& modal) { ui::test::Click(modal, CPopupFileDialog::IDC_OK); });
    // Answers are used in the order they are queued: the first one confirms the file chooser, this
    // one receives the error box that follows it.
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        modal.EndDialog(IDOK);
    });
    logger.DoReportAction(0, ReportKind::Logger, 1);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "\n\nError, cannot write the report file.");
}

// A report save to a new name that writes nothing (the writer refuses, or the test is neither 1
// nor 2) leaves no file under that name: the empty file the chooser made for it goes again.
TEST_F(TabLoggerTest, AReportSaveToANewNameThatWritesNothingLeavesNoFile) {
    SetReportWriterFactory([](CUpdateDataStruct&) -> std::unique_ptr<IReportWriter> {
        return std::make_unique<RefusingWriter>();
    });
    CUpdateDataStruct refusing;
    refusing.InitRecordDefaults();
    test_support::SendTestCase(refusing, 1, "Span", 1);
    for (const int test : {1, 3}) {
        SCOPED_TRACE(test);
        CTabLogger logger(nullptr, host, &refusing);
        logger.ShowWindow(SW_SHOW);
        std::string chosen;
        ui::test::OnNextModal([&](CDialog& modal) {
            chosen = modal.GetDlgItemText(CPopupFileDialog::IDC_NAME);
            EXPECT_TRUE(sui::test::ClickOnScreen(modal, CPopupFileDialog::IDC_OK));
        });
        // The writer's refusal brings an error box, which needs an answer. For test 3 no box is
        // expected, so none is queued.
        if (test == 1) {
            ui::test::OnNextModal([](CDialog& modal) { modal.EndDialog(IDOK); });
        }
        logger.DoReportAction(0, ReportKind::Logger, test);
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
        ASSERT_FALSE(chosen.empty());
        EXPECT_FALSE(std::filesystem::exists(folder + chosen));
        // An empty folder says more than the check on the chosen name: a temporary file under any
        // other name would be found too.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  0);
    }
}

// While the report is gathered its new name holds no file, and the wait cursor shows; the report
// then stands there whole, or, when the gather fails, nothing does.
class ObservingWriter : public IReportWriter {
public:
    bool SaveReport(ReportRequest request) override {
        const std::string path = request.path.c_str();
        seenPath = path;
        existedDuringGather = std::filesystem::exists(path);
        waitCursorDuringGather = ui::WaitCursorDepth() > 0;
        // When told to fail it stops before WriteFileSafely, so no file can come from here and
        // whatever the test finds on disk was made by the caller.
        return succeeds && platform::WriteFileSafely(path, "the whole report\r\n");
    }
    void SetSmartModeWording(WORD) override {}
    void SetSmartModePathNumbering(bool) override {}

    // Static because the test hands over a factory and has no hold on the writer that is made from
    // it. The two observations start with the values the test does not accept, so they cannot pass
    // in the first round unless SaveReport really ran.
    static inline std::string seenPath;
    static inline bool existedDuringGather = true;
    static inline bool waitCursorDuringGather = false;
    static inline bool succeeds = true;
};

TEST_F(TabLoggerTest, AReportToANewFileStandsUnderItsNameOnlyWhenWhole) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "gathered" : "failed");
        ObservingWriter::succeeds = succeeds;
        SetReportWriterFactory([](CUpdateDataStruct&) -> std::unique_ptr<IReportWriter> {
            return std::make_unique<ObservingWriter>();
        });
        CUpdateDataStruct observed;
        observed.InitRecordDefaults();
        test_support::SendTestCase(observed, 1, "Span", 1);
        CTabLogger logger(nullptr, host, &observed);
        logger.ShowWindow(SW_SHOW);
        // Cleared for each round, as the statics outlive the writer: the check that it is not
        // empty then proves that this round reached SaveReport.
        ObservingWriter::seenPath.clear();
        ui::test::OnNextModal([](CDialog& modal) {
            EXPECT_TRUE(sui::test::ClickOnScreen(modal, CPopupFileDialog::IDC_OK));
        });
        if (!succeeds) {
            ui::test::OnNextModal([](CDialog& modal) { modal.EndDialog(IDOK); });
        }
        logger.DoReportAction(0, ReportKind::Logger, 1);
        EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
        ASSERT_FALSE(ObservingWriter::seenPath.empty());
        EXPECT_FALSE(ObservingWriter::existedDuringGather);
        EXPECT_TRUE(ObservingWriter::waitCursorDuringGather);
        // The depth is a count, so it must come back to 0 after a failed save as well; a missed
        // decrement would leave the wait cursor showing.
        EXPECT_EQ(ui::WaitCursorDepth(), 0);
        EXPECT_EQ(std::filesystem::exists(ObservingWriter::seenPath), succeeds);
        if (succeeds) {
            std::ifstream in(ObservingWriter::seenPath, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), "the whole report\r\n");
            // The second round must start without the file, since it expects none to exist under
            // the name it is offered.
            std::filesystem::remove(ObservingWriter::seenPath);
        }
    }
}

// A connected unit that answers every request but the setting report's read of its signals,
// which gets no answer (the link lost mid-report).
BYTE AnswerAll(SessionHandle*, uds::Request id, uds::Call&) {
    // Status 1 stands for an answered request and 2 for this one failure; the 2 appears again in
    // the message the operator gets. The call's data is left untouched, so reads that succeed
    // bring no new values.
    return id == uds::Request::GetFromTargetSignalTypeInfoAPI ? 2 : 1;
}

// A setting report the unit did not answer every read of is not saved: no file comes under the
// chosen name and the operator is told why.
TEST_F(TabLoggerTest, ASettingReportWithAnUnansweredReadIsNotSavedAndSaysWhy) {
    test_support::SendTestCase(data, 1, "Span", 0);
    uds::RequestTable table{};
    // The same function is put in every slot of the table and decides by the request id it is
    // given, so a request added later is answered too.
    table.fill(&AnswerAll);
    uds_test::FakeLink link;
    data.SetRequestTable(&table);
    data.SetLink(&link);
    MakePage();
    std::string path;
    std::vector<std::string> messages;
    ui::test::OnNextModal([&](CDialog& modal) {
        path = folder + modal.GetDlgItemText(CPopupFileDialog::IDC_NAME);
        EXPECT_TRUE(sui::test::ClickOnScreen(modal, CPopupFileDialog::IDC_OK));
    });
    bool outlivedTheLink = false;
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        // The link found lost while the box is up closes the page's dialogs: not this box.
        page->CloseChildDialogs();
        // Closing the page's child dialogs must not end this box, or the operator would lose the
        // reason for the failure at the very moment the link goes. It is ended by hand on the next
        // line.
        outlivedTheLink = !modal.IsEnding();
        modal.EndDialog(IDOK);
    });
    page->DoReportAction(0, ReportKind::Setting, 1);
    page.reset();
    // The link and the table are locals of this test while the data object belongs to the fixture,
    // so both are detached before they go out of scope. The page is already gone by then and
    // cannot send a request in between.
    data.SetLink(nullptr);
    data.SetRequestTable(&uds::DefaultRequests());
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    EXPECT_TRUE(outlivedTheLink);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "\n\nThe report file " + path +
                               " could not be saved: the unit did not answer the signal types "
                               "read (status 2), so the report is incomplete.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A report added to the current file while writing stops part-way (a full disk or a quota): the
// file keeps its old bytes, no temporary file stays, and the operator is told why.
TEST_F(TabLoggerTest, AReportSaveThatFailsPartWayKeepsTheOldFileAndSaysWhy) {
    test_support::SendTestCase(data, 1, "Span", 1);
    data.SetLoggerTimeStampMode(1);
    test_support::DeliverLoggerEntries(data, 0, 0, 2);
    const std::string path = folder + "Logger0.prn";
    const std::string old = "An earlier report\r\n";
    // The stream is a temporary and closes at the end of the statement, so the old text is on disk
    // before the page looks for existing files.
    std::ofstream(path, std::ios::binary) << old;
    MakePage();
    std::vector<std::string> messages;
    ui::test::OnNextModal([&](CDialog& modal) {
        EXPECT_EQ(modal.GetDlgItemText(CPopupFileDialog::IDC_NAME), "Logger0.prn");
        EXPECT_TRUE(sui::test::ClickOnScreen(modal, CPopupFileDialog::IDC_OK));
    });
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        modal.EndDialog(IDOK);
    });
    {
        // The old text has 19 bytes, so the limit is 69: there is room for the old bytes and the
        // beginning of the report but not for all of it, which makes the write fail part-way and
        // not at once. The block ends the limit before the checks and before the second save.
        const sui::test::ScopedFileSizeLimit limit(old.size() + 50);
        page->DoReportAction(1, ReportKind::Logger, 1);
    }
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "\n\nThe report file " + path + " could not be saved: File too large.");
    EXPECT_EQ(ReadFile(path), old);
    // Exactly one entry in the folder, the old file: a temporary file left by the failed write
    // would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    // Without the limit the same request adds the report after the old bytes.
    ui::test::OnNextModal([&](CDialog& modal) {
        EXPECT_TRUE(sui::test::ClickOnScreen(modal, CPopupFileDialog::IDC_OK));
    });
    page->DoReportAction(1, ReportKind::Logger, 1);
    const std::string report = ReadFile(path);
    // The file begins with the old bytes, so the second save added to them. Finding the last
    // entry's time after that shows that the new report is there to its end.
    EXPECT_EQ(report.rfind(old, 0), 0U);
    EXPECT_NE(report.find("0d:00:16:42"), std::string::npos);
}

TEST_F(TabLoggerTest, ATestThatIsNeither1Nor2SavesNothing) {
    MakePage();
    ui::test::OnNextModal(
        [&](CDialog& modal) { ui::test::Click(modal, CPopupFileDialog::IDC_OK); });
    page->DoReportAction(0, ReportKind::Logger, 3);
    // The file dialog may have tried the name; no report went into it.
    EXPECT_EQ(ReadFile(folder + "Logger0.prn"), "");
}

TEST_F(TabLoggerTest, PrintingFromTheReportDialogPrintsOrTellsThePrinterIsOffline) {
    test_support::SendTestCase(data, 1, "Span", 1);
    MakePage();
    // Destination 2 is the printer. No modal answer is queued for it, as printing asks for no file
    // name.
    page->DoReportAction(2, ReportKind::Logger, 1);
    std::vector<PrintedDocument> documents = printer.recorder.Documents();
    ASSERT_EQ(documents.size(), 1U);
    EXPECT_TRUE(documents[0].ended);

    printer.recorder.settings.online = false;
    std::vector<std::string> messages;
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        modal.EndDialog(IDOK);
    });
    page->DoReportAction(2, ReportKind::Logger, 1);
    EXPECT_EQ(messages, std::vector<std::string>{"\n\n Error, Printer is offline."});
    // Still the one document from the first call: with the printer offline no new document may be
    // begun.
    EXPECT_EQ(printer.recorder.Documents().size(), 1U);
}

// The page is made at start-up: it looks for the printer on the first use of its measures only.
TEST_F(TabLoggerTest, ThePrinterIsLookedForOnTheFirstUseOfItsMeasures) {
    // A taller font than the usual: fewer lines than the page's own figure.
    printer.recorder.settings.fontHeight = 60;
    // The page counts one line less per page than the printing.
    const int expected = CLoggerToPrinter(&data).LinesPerPage() - 1;
    // 50 is the figure the page uses without asking a printer. If the taller font happened to give
    // 50 as well, the last checks could not tell a measured figure from the built-in one.
    ASSERT_NE(expected, 50);
    int printersMade = 0;
    // Set after the expected figure has been worked out, so the printer made for that is not
    // counted and the counter speaks for the page alone.
    SetReportPrintDeviceFactory([this, &printersMade] {
        ++printersMade;
        return std::make_unique<test_support::RecordingPrintDevice>(printer.recorder);
    });
    MakePage();
    EXPECT_EQ(printersMade, 0);
    EXPECT_TRUE(page->PrinterFound());
    EXPECT_EQ(printersMade, 1);
    EXPECT_EQ(page->LinesPerPage(), expected);
    // Reading a second measure makes no further printer: the first use found it and the page kept
    // its figures.
    EXPECT_EQ(printersMade, 1);
}

TEST_F(TabLoggerTest, WithoutAPrinterTheDialogOffersTwoDestinations) {
    test_support::SendTestCase(data, 1, "Span", 1);
    for (const bool found : {false, true}) {
        printer.recorder.settings.found = found;
        // A new page for each round, because a page looks for the printer on first use and keeps
        // the result; the first page would go on saying that there is none.
        MakePage();
        ASSERT_TRUE(sui::test::ClickOnScreen(*page, CTabLogger::IDC_PRINT1));
        ASSERT_NE(page->PrintDialog(), nullptr);
        auto& list = page->PrintDialog()->Control<CCustomComboBox>(print_report::IDC_DESTINATION);
        ASSERT_EQ(list.GetCount(), found ? 3 : 2);
        EXPECT_EQ(list.GetCurSel(), 0);
        // The order of the list is the numbering of the destinations: 0 is a new file, 1 adds to
        // the current file and 2 is the printer, the same numbers DoReportAction takes. That is
        // why Printer stands last, where leaving it out does not move the others.
        EXPECT_EQ(list.GetLBText(0), "New File");
        EXPECT_EQ(list.GetLBText(1), "Current File (Append)");
        if (found) {
            EXPECT_EQ(list.GetLBText(2), "Printer");
        }
        ASSERT_TRUE(sui::test::ClickOnScreen(*page->PrintDialog(), print_report::IDC_CANCEL));
        EXPECT_EQ(page->PrintDialog(), nullptr);
        EXPECT_TRUE(page->IsWindowEnabled());
    }
}

TEST_F(TabLoggerTest, TheReportTypeIsPresetByTheTestType) {
    struct Case {
        DWORD type;
        bool signal;
        bool setting;
        bool logger;
        int pressed;
        int reportType;
    };
    // The report types are 1 for the logger, 2 for the settings and 3 for a signal test. Types 50
    // and 56 offer the signal report alone, 61 and 65 the settings alone, and the others here
    // settings and logger with the settings preset.
    const Case cases[] = {
        {50, true, false, false, print_report::IDC_SIGNAL_TEST, 3},
        {56, true, false, false, print_report::IDC_SIGNAL_TEST, 3},
        {61, false, true, false, print_report::IDC_SETTING, 2},
        {65, false, true, false, print_report::IDC_SETTING, 2},
        {57, false, true, true, print_report::IDC_SETTING, 2},
        {60, false, true, true, print_report::IDC_SETTING, 2},
        {66, false, true, true, print_report::IDC_SETTING, 2},
        {1, false, true, true, print_report::IDC_SETTING, 2},
    };
    MakePage();
    for (const Case& c : cases) {
        test_support::SendTestCase(data, c.type, "One", 0);
        page->OpenPrintDialog(1);
        CPrintReportDlg* dialog = page->PrintDialog();
        const std::pair<int, bool> buttons[] = {{print_report::IDC_SIGNAL_TEST, c.signal},
                                                {print_report::IDC_SETTING, c.setting},
                                                {print_report::IDC_LOGGER, c.logger}};
        // Looks at all three buttons and not just the pressed one, so a second button left lit
        // from the preset would be found.
        for (const auto& [id, enabled] : buttons) {
            EXPECT_EQ(dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE, enabled)
                << c.type << " " << id;
            EXPECT_EQ(dialog->Control<CTvkBttn>(id).GetValue(), id == c.pressed ? 1 : 0)
                << c.type << " " << id;
        }
        EXPECT_EQ(dialog->ReportType(), c.reportType) << c.type;
        page->ClosePrintDialog(0);
    }
}

TEST_F(TabLoggerTest, TheLastButtonReadPressedDecidesTheReportType) {
    test_support::SendTestCase(data, 1, "One", 0);
    MakePage();
    page->OpenPrintDialog(1);
    CPrintReportDlg& dialog = *page->PrintDialog();
    // One button is lit at a time, and it is the report that prints.
    struct Step {
        int click;
        int lit;
        int reportType;
    };
    // The dialog opens with the settings report lit, so the very first click already has to move
    // the light. The steps go both ways and repeat a click on each button, since a plain toggle
    // would put the lit button out.
    const Step steps[] = {
        {print_report::IDC_LOGGER, print_report::IDC_LOGGER, 1},
        {print_report::IDC_SETTING, print_report::IDC_SETTING, 2},
        {print_report::IDC_LOGGER, print_report::IDC_LOGGER, 1},
        // A click on the lit button leaves it the choice.
        {print_report::IDC_LOGGER, print_report::IDC_LOGGER, 1},
        {print_report::IDC_SETTING, print_report::IDC_SETTING, 2},
        {print_report::IDC_SETTING, print_report::IDC_SETTING, 2},
    };
    int n = 0;
    for (const Step& step : steps) {
        ASSERT_TRUE(sui::test::ClickOnScreen(dialog, step.click)) << n;
        EXPECT_EQ(dialog.ReportType(), step.reportType) << n;
        for (int id : {print_report::IDC_SETTING, print_report::IDC_LOGGER}) {
            EXPECT_EQ(dialog.Control<CTvkBttn>(id).GetValue(), id == step.lit ? 1 : 0)
                << n << " " << id;
        }
        ++n;
    }
}

// A test with a signal report's type lights that one alone; no click lights a second.
TEST_F(TabLoggerTest, ASignalTestsDialogKeepsOneReportLit) {
    test_support::SendTestCase(data, 50, "One", 0);
    MakePage();
    page->OpenPrintDialog(1);
    CPrintReportDlg& dialog = *page->PrintDialog();
    // The signal report is already lit when the dialog opens, so this click must not switch it
    // off.
    ASSERT_TRUE(sui::test::ClickOnScreen(dialog, print_report::IDC_SIGNAL_TEST));
    EXPECT_EQ(dialog.ReportType(), 3);
    EXPECT_EQ(dialog.Control<CTvkBttn>(print_report::IDC_SIGNAL_TEST).GetValue(), 1);
    EXPECT_EQ(dialog.Control<CTvkBttn>(print_report::IDC_SETTING).GetValue(), 0);
    EXPECT_EQ(dialog.Control<CTvkBttn>(print_report::IDC_LOGGER).GetValue(), 0);
}

TEST_F(TabLoggerTest, OkWithoutAReportTypeShowsItsMessageAndStays) {
    MakePage();
    // Made directly and not through OpenPrintDialog, so no test has preset a report type and none
    // of the buttons is pressed. The page does not know this dialog, which is why its PrintDialog
    // stays null.
    CPrintReportDlg dialog(page.get(), &data);
    std::vector<std::string> messages;
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        modal.EndDialog(IDOK);
    });
    dialog.OnOkClick();
    EXPECT_EQ(messages,
              std::vector<std::string>{"\n\n You must select a report type before printing."});
    EXPECT_EQ(page->PrintDialog(), nullptr);
}

TEST_F(TabLoggerTest, TheUserFieldGoesToTheProfileAtMost69Bytes) {
    test_support::SendTestCase(data, 1, "One", 0);
    MakePage();
    page->OpenPrintDialog(1);
    CPrintReportDlg& dialog = *page->PrintDialog();
    ASSERT_TRUE(ui::test::TypeText(dialog, print_report::IDC_USER_FIELD, std::string(80, 'u')));
    EXPECT_EQ(dialog.GetDlgItemText(print_report::IDC_USER_FIELD).size(), 69U);
    // Cancelling the file chooser gives up the report but not the user field: it was stored before
    // the chooser came, so the profile read below holds it.
    ui::test::OnNextModal([&](CDialog& modal) { modal.EndDialog(IDCANCEL); });
    ASSERT_TRUE(sui::test::ClickOnScreen(dialog, print_report::IDC_OK));
    PROFILE_INFO profile{};
    data.GetProfileInfo(profile, 0);
    // The field takes 69 of the 80 characters typed, and the same 69 must reach the profile, ended
    // by a null so that they can be read as a C string.
    EXPECT_EQ(std::string(profile.profileText6), std::string(69, 'u'));
}

// The dialog ends and the user field reaches the profile under the wait cursor.
TEST_F(TabLoggerTest, OkStoresTheUserFieldUnderTheWaitCursor) {
    test_support::SendTestCase(data, 1, "One", 0);
    MakePage();
    page->OpenPrintDialog(1);
    CPrintReportDlg& dialog = *page->PrintDialog();
    struct Depths {
        static int Callback(void* self, DWORD structId, void*) {
            // Id 112 is the profile record. Its notice comes while the record is being stored, so
            // the depth noted here is the one in force during the write; afterwards the cursor is
            // back and could not be seen.
            if (structId == 112) {
                static_cast<Depths*>(self)->seen.push_back(ui::WaitCursorDepth());
            }
            return 1;
        }
        std::vector<int> seen;
    } depths;
    data.SetUpdateCallback(&Depths::Callback, &depths);
    ui::test::OnNextModal([&](CDialog& modal) { modal.EndDialog(IDCANCEL); });
    ASSERT_TRUE(sui::test::ClickOnScreen(dialog, print_report::IDC_OK));
    // The callback points at a local object, so it is taken off before that object goes out of
    // scope.
    data.SetUpdateCallback(nullptr, nullptr);
    ASSERT_FALSE(depths.seen.empty());
    EXPECT_GT(depths.seen.front(), 0);
    EXPECT_EQ(ui::WaitCursorDepth(), 0);
}

// The user field as typed: one the unit's code page cannot hold is refused with a message and
// nothing is stored or written; one it holds is stored in it, and the report file shows it as
// typed (UTF-8).
TEST_F(TabLoggerTest, TheUserFieldIsRefusedOrStoredAndTheReportShowsItAsTyped) {
    test_support::SendTestCase(data, 1, "Span", 1);
    MakePage();
    std::vector<std::string> boxes;
    // The refusal comes as a plain message box and not as one of the page's dialogs, so it is
    // answered here and not through OnNextModal.
    ui::SetMessageBoxAnswerer([&](const ui::MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return IDOK;
    });
    page->OpenPrintDialog(1);
    CPrintReportDlg* dialog = page->PrintDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_LOGGER));
    dialog->SetDlgItemText(print_report::IDC_USER_FIELD, "");
    ASSERT_TRUE(ui::test::TypeText(*dialog, print_report::IDC_USER_FIELD, "Prüfung Kraków 日本"));
    bool fileAsked = false;
    ui::test::OnNextModal([&](CDialog& modal) {
        fileAsked = true;
        modal.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_OK));
    // The answer queued for the file chooser should still be waiting. It is removed, or it would
    // cancel the chooser of the second attempt further down.
    ui::test::ClearModalAnswers();
    EXPECT_FALSE(fileAsked) << "no report is made";
    // ü and ó exist in Windows-1252, so the first character that cannot be stored is 日, and it
    // alone is named although 本 cannot be stored either.
    EXPECT_EQ(boxes, std::vector<std::string>{record_text::RefusalText("日")});
    ASSERT_EQ(page->PrintDialog(), dialog) << "the dialog stays for the text to be mended";
    PROFILE_INFO profile{};
    data.GetProfileInfo(profile, 0);
    EXPECT_EQ(std::string(profile.profileText6), "");
    EXPECT_FALSE(std::filesystem::exists(folder + "Logger0.prn"));

    boxes.clear();
    dialog->SetDlgItemText(print_report::IDC_USER_FIELD, "");
    ASSERT_TRUE(ui::test::TypeText(*dialog, print_report::IDC_USER_FIELD, "Prüfung Kraków"));
    ui::test::OnNextModal(
        [&](CDialog& modal) { ui::test::Click(modal, CPopupFileDialog::IDC_OK); });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_OK));
    ui::test::PumpEvents();
    EXPECT_TRUE(boxes.empty());
    data.GetProfileInfo(profile, 0);
    // The profile holds one byte for each letter, FC for ü and F3 for ó. The literal is split
    // because the f of "fung" would otherwise be read as part of the hex escape.
    EXPECT_EQ(std::string(profile.profileText6), "Pr\xFC"
                                                 "fung Krak\xF3w");
    const std::string report = ReadFile(folder + "Logger0.prn");
    // The report turns the stored bytes back into UTF-8, so the file shows the text as it was
    // typed and not as the unit keeps it.
    EXPECT_NE(report.find("User Field:            Prüfung Kraków\r\n"), std::string::npos)
        << report;
    // The answerer refers to a local vector, so it must not stay installed after the test.
    ui::SetMessageBoxAnswerer(nullptr);
}

TEST_F(TabLoggerTest, HelpIdsFollowTheControlUnderTheCursor) {
    MakePage();
    const std::pair<int, DWORD> controls[] = {
        {CTabLogger::IDC_ACTIVATE1, 0x46003},  {CTabLogger::IDC_ACTIVATE2, 0x46004},
        {CTabLogger::IDC_AUTOPRINT1, 0x46005}, {CTabLogger::IDC_AUTOPRINT2, 0x46006},
        {CTabLogger::IDC_PRINT1, 0x46009},     {CTabLogger::IDC_PRINT2, 0x4600A},
        {CTabLogger::IDC_NAME1, 0x46000},
    };
    // HelpIdAt takes a position on the screen. The heading has no help of its own and gives
    // 0x46000, the lowest id of the page, just as the dialog's title gives 0x47000 below.
    for (const auto& [id, help] : controls) {
        EXPECT_EQ(page->HelpIdAt(ui::test::CenterOf(*page, id)), help) << id;
    }
    for (int t = 0; t < 2; ++t) {
        const QWidget* list = page->List(t).Widget();
        // The lists are looked up by their widget and not by a control id, so the centre has to be
        // turned into screen coordinates here.
        const QPoint centre = list->mapToGlobal(QPoint(list->width() / 2, list->height() / 2));
        EXPECT_EQ(page->HelpIdAt(POINT{centre.x(), centre.y()}), t == 0 ? 0x46001U : 0x46002U);
    }
    page->OpenPrintDialog(1);
    CPrintReportDlg& dialog = *page->PrintDialog();
    const std::pair<int, DWORD> dialogControls[] = {
        {print_report::IDC_USER_FIELD, 0x47001}, {print_report::IDC_DESTINATION, 0x47002},
        {print_report::IDC_SETTING, 0x47004},    {print_report::IDC_LOGGER, 0x47005},
        {print_report::IDC_OK, 0x47006},         {print_report::IDC_CANCEL, 0x47007},
        {print_report::IDC_TITLE, 0x47000},
    };
    for (const auto& [id, help] : dialogControls) {
        EXPECT_EQ(dialog.FindHelpId(ui::test::CenterOf(dialog, id)), help) << id;
    }
}

TEST_F(TabLoggerTest, EnterAndEscapeCloseNothing) {
    MakePage();
    page->OpenPrintDialog(1);
    for (int key : {VK_RETURN, VK_ESCAPE}) {
        // Each key goes to the page and to the dialog on it, because a dialog box normally takes
        // Enter as Ok and Escape as Cancel. On this page either would make the logger vanish or
        // drop a report half filled in.
        ui::test::PressKey(*page, key);
        ui::test::PressKey(*page->PrintDialog(), key);
        EXPECT_TRUE(page->IsWindowVisible());
        ASSERT_NE(page->PrintDialog(), nullptr);
        EXPECT_TRUE(page->PrintDialog()->IsWindowVisible());
    }
}

TEST_F(TabLoggerTest, ThePageAndItsDialogAreLaidOutAndReachable) {
    test_support::SendTestCase(data, 1, "Span A", 1, 1, "Span B", 1);
    data.SetLoggerTimeStampMode(1);
    // Twelve entries for Test 1 and seven for Test 2, so the layout is judged with rows in both
    // lists. Each logger needs its own event below before its list shows them.
    test_support::DeliverLoggerEntries(data, 0, 0, 11);
    test_support::DeliverLoggerEntries(data, 1, 0, 6, 4);
    MakePage();
    LoggerEvent(0);
    LoggerEvent(1);
    test_support::ExpectTidyLayout(*page, "logger page");
    EXPECT_TRUE(sui::test::NothingCovers(*page));
    // The picture between the halves, wholly between the two lists.
    EXPECT_EQ(page->Control<CStatic>(CTabLogger::IDC_SEPARATOR).GetBitmapId(),
              CTabLogger::kSeparatorBitmap);
    const QRect separator = page->GetDlgItem(CTabLogger::IDC_SEPARATOR)->Widget()->geometry();
    // All three widgets are compared in the coordinates of the page. The comparisons are strict,
    // so the picture may not share even one row of pixels with either list.
    EXPECT_GT(separator.top(), page->List(0).Widget()->geometry().bottom());
    EXPECT_LT(separator.bottom(), page->List(1).Widget()->geometry().top());
    ui::test::SaveShot(page->Widget(), "logger-page");
    page->OpenPrintDialog(1);
    CPrintReportDlg& dialog = *page->PrintDialog();
    test_support::ExpectTidyLayout(dialog, "report dialog 279");
    EXPECT_TRUE(sui::test::NothingCovers(dialog));
    ui::test::SaveShot(dialog.Widget(), "report-dialog-279");
}

} // namespace tab_logger_test
