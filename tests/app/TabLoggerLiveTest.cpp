// The logger page and its report dialog against the target simulator over UDP: Activate Logger
// reaches the unit's logger configuration, the events the unit logs make the list's rows with
// their texts, automatic printing writes one PDF per piece, the user field reaches the unit's
// profile, and the text keyboard comes with the user field on a live unit.

#include "platform/base/InteractiveThread.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "platform/ui/WaitPump.h"
#include "sim/LoggerModel.h"
#include "sim/OpcodeHeaders.h"
#include "sim/SystemModels.h"
#include "src/app/AppSettings.h"
#include "src/app/PrintReportControls.h"
#include "src/app/PrintReportDlg.h"
#include "src/app/ReportPrinting.h"
#include "src/app/TabLogger.h"
#include "src/controls/PopupFileDialog.h"
#include "src/data/ReportWriterHook.h"
#include "src/opcodes/CRTSOpcode.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "src/opcodes/records/LoggerRecords.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/Eventually.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/RecordingPrintDevice.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/SimulatorLinkTest.h"

#include <QApplication>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tab_logger_live_test {

constexpr DWORD kLoggerFamily = 21;

class QuietHost : public logger_page::PageHost {
public:
    void SetPagesEnabled(BOOL) override {}
    void RegisterChildWindow(int, CWnd*) override {}
    bool UnregisterChildWindow(CWnd*) override { return true; }
    void ShowContextHelp(DWORD) override {}
    WORD LinkStatus() override { return 0; }
};

class TabLoggerLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // As an opening does: the host defaults, and the report writer made with them.
        uds.InitRecordDefaults();
    }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        SetReportPrintDeviceFactory({});
        CloseLink();
        SetReportWriterFactory(nullptr);
    }
    // The unit logs `entries` in Test 1's log and says so; passes once the data layer holds
    // them all.
    ::testing::AssertionResult UnitLogs(const std::vector<LOGGER_ENTRY>& entries) {
        const DWORD last = static_cast<DWORD>(entries.size()) - 1;
        if (!target.SendFrom<sim::LoggerModel>(kLoggerFamily, [&](sim::LoggerModel& model) {
                model.log[0] = entries;
                return std::vector<sim::ModelOut>{
                    {sim::EventHeaderOf(kLoggerFamily), model.StatusPayload(5, 0, 0, last, true)}};
            })) {
            return ::testing::AssertionFailure() << "the unit did not send its log";
        }
        std::string held;
        const bool all = sui::test::Eventually([&] {
            held = "count " + std::to_string(uds.GetLoggerState(0)) + ", entries";
            bool complete = uds.GetLoggerState(0) == static_cast<int>(entries.size());
            for (DWORD i = 0; i <= last; ++i) {
                BYTE bytes[40] = {};
                const BYTE status = uds.GetLoggerEntry(0, i, bytes);
                held += " " + std::to_string(status);
                complete = complete && status == 2;
            }
            return complete;
        });
        return all ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << held;
    }
    // Tells the page that Test 1's log changed, as the main window forwards it.
    static void LogChanged(CTabLogger& page) {
        std::array<BYTE, 4> logger{};
        page.OnTargetEvent(54, logger.data());
    }
    PROFILE_INFO UnitProfile() {
        PROFILE_INFO profile{};
        target.WithModel<sim::TargetInfoModel>(
            CTargetInfoOpcode::kOpcode,
            [&](sim::TargetInfoModel& model) { profile = model.profile; });
        return profile;
    }

    DWORD UnitActiveFlag() {
        DWORD active = 0;
        target.WithModel<sim::LoggerModel>(kLoggerFamily, [&](sim::LoggerModel& model) {
            active = model.Read<LOGGER_CONFIG>(55).config12;
        });
        return active;
    }

    QuietHost host;
};

// An entry of the log; by default one line in the report with relative times.
LOGGER_ENTRY Entry(WORD number, BYTE layer, BYTE event, DWORD time, DWORD count = 1,
                   DWORD seconds = 1, double rate = 1e-6) {
    LOGGER_ENTRY entry{};
    entry.field0 = number;
    entry.eventType = layer;
    entry.field3 = event;
    entry.fields4[0] = time;
    entry.fields4[1] = time;
    entry.fields4[2] = count;
    entry.fields4[3] = seconds;
    entry.value = rate;
    return entry;
}

QTreeView* ListView(CCustomListCtrl& list) {
    return qobject_cast<QTreeView*>(list.Widget());
}

// The relative time the report and the list show for a number of seconds, without its padding.
std::string RelativeTime(DWORD seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%ud:%02u:%02u:%02u", seconds / 86400, seconds / 3600 % 24,
                  seconds / 60 % 60, seconds % 60);
    return text;
}

TEST_F(TabLoggerLiveTest, ActivateLoggerReachesTheUnitAndItsEventsShow) {
    test_support::ScopedRecordingPrinter printer;
    ASSERT_TRUE(StartTest(1));
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(sui::test::ClickOnScreen(page, CTabLogger::IDC_ACTIVATE1));
    EXPECT_EQ(page.Button(CTabLogger::IDC_ACTIVATE1).GetValue(), 1);
    EXPECT_TRUE(sui::test::Eventually([&] { return UnitActiveFlag() == 1; }));

    // The unit logs three events and says so.
    ASSERT_TRUE(target.SendFrom<sim::LoggerModel>(kLoggerFamily, [](sim::LoggerModel& model) {
        model.log[0].resize(3);
        for (std::size_t i = 0; i < 3; ++i) {
            LOGGER_ENTRY& entry = model.log[0][i];
            entry.field0 = static_cast<WORD>(i);
            entry.eventType = 1;
            entry.fields4[0] = 1000 + static_cast<DWORD>(i);
            entry.fields4[1] = 1000 + static_cast<DWORD>(i);
        }
        return std::vector<sim::ModelOut>{
            {sim::EventHeaderOf(kLoggerFamily), model.StatusPayload(5, 0, 0, 2, true)}};
    }));
    ASSERT_TRUE(sui::test::Eventually([&] { return uds.GetLoggerState(0) == 3; }));
    const std::array<BYTE, 4> logger{};
    page.OnTargetEvent(54, const_cast<BYTE*>(logger.data()));
    EXPECT_EQ(page.List(0).GetItemCount(), 3);
    EXPECT_EQ(page.LastEntryCount(0), 3);
    ui::test::SaveShot(page.Widget(), "logger-page-live");
}

TEST_F(TabLoggerLiveTest, TheListShowsTheTextsOfTheEntriesTheUnitLogs) {
    test_support::ScopedRecordingPrinter printer;
    ASSERT_TRUE(StartTest(1));
    uds.SetLoggerTimeStampMode(1);
    constexpr DWORD kNotApplicable = static_cast<DWORD>(-2);
    constexpr DWORD kPending = static_cast<DWORD>(-1);
    std::vector<LOGGER_ENTRY> entries = {
        // The test's start: no channel, nothing to count.
        Entry(0, 0, 0, 1000, kNotApplicable, kNotApplicable, -2.0),
        // LOS of the DS1 in VT group 3, member 2 of AU-3 #2.
        Entry(1, 1, 0, 90061, 16909060, 7, 2.5e-7),
        // An Ethernet event whose counts the unit is still making.
        Entry(2, 10, 2, 61, kPending, kPending, -1.0),
        // A bit error of a framed DS1, with its frame bits.
        Entry(3, 1, 4, 86399, 0, 0, 12.0),
    };
    entries[1].field28 = (2U << 12) | (3U << 3) | 2U;
    entries[1].bytes32[0] = 3;
    entries[1].bytes32[2] = 1;
    entries[1].bytes32[3] = 1;
    entries[3].field36 = 0x12A5F00F;
    ASSERT_TRUE(UnitLogs(entries));

    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    LogChanged(page);
    using Row = std::array<const char*, 7>;
    const Row expected[] = {
        {"0", "Event", "Test Start", "  0d:00:16:40", "    N/A   ", "    N/A   ", "   N/A  "},
        {"1", "  VT1.5 #10 DS1", "LOS", "  1d:01:01:01", "     7    ", " 16909060 ", " 2.5 E-7"},
        {"2", "Ethernet", "FCS Error", "  0d:00:01:01", "  Pending ", "  Pending ", " Pending"},
        {"3", "DS1 FT1: 10100101 11110000 00001111 ", "Bit Error", "  0d:23:59:59", "     0    ",
         "     0    ", " 1.2 E1 "},
    };
    CCustomListCtrl& list = page.List(0);
    ASSERT_EQ(list.GetItemCount(), 4);
    const QAbstractItemModel* model = ListView(list)->model();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(list.CellText(row, column), expected[row][column]) << row << "," << column;
            // What the list widget itself shows.
            EXPECT_EQ(model->index(row, column).data().toString().toStdString(),
                      expected[row][column])
                << row << "," << column;
        }
    }
    ui::test::SaveShot(page.Widget(), "logger-page-live-texts");
}

// The list's absolute times are formatted from the clock record as last read: the page's refresh
// reads the record, and a repaint asks the unit nothing, also when that record is not trusted.
TEST_F(TabLoggerLiveTest, ARepaintOfTheListInAbsoluteTimesNeverAsksTheUnitForItsClock) {
    ASSERT_TRUE(StartTest(1));
    uds.SetLoggerTimeStampMode(0);
    ASSERT_TRUE(UnitLogs({Entry(0, 0, 0, 1700000000), Entry(1, 1, 0, 1700000061)}));
    auto clockReads = [&] {
        std::size_t reads = 0;
        target.WithModel<sim::RtsModel>(CRTSOpcode::kOpcode, [&](sim::RtsModel& model) {
            reads = model.fieldWordsSeen.size();
        });
        return reads;
    };
    uds.InvalidateAllRecords();
    const std::size_t before = clockReads();
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    LogChanged(page);
    EXPECT_GT(clockReads(), before) << "the page's refresh reads the clock record";

    uds.InvalidateAllRecords();
    const std::size_t refreshed = clockReads();
    CCustomListCtrl& list = page.List(0);
    ASSERT_EQ(list.GetItemCount(), 2);
    for (int i = 0; i < 3; ++i) {
        ListView(list)->viewport()->repaint();
        page.Widget()->grab();
    }
    for (int row = 0; row < 2; ++row) {
        EXPECT_NE(list.CellText(row, 3), "") << row;
    }
    EXPECT_EQ(clockReads(), refreshed) << "no request from a paint or a cell's text";
}

// A logger report formats its times from the clock record it reads once at its start: one read
// of the unit's clock for the whole report, not one per entry or per time it writes.
TEST_F(TabLoggerLiveTest, ALoggerReportReadsTheUnitsClockOnce) {
    ASSERT_TRUE(StartTest(1));
    uds.SetLoggerTimeStampMode(0);
    ASSERT_TRUE(UnitLogs(
        {Entry(0, 0, 0, 1700000000), Entry(1, 1, 0, 1700000061), Entry(2, 1, 0, 1700000122)}));
    auto clockReads = [&] {
        std::size_t reads = 0;
        target.WithModel<sim::RtsModel>(CRTSOpcode::kOpcode, [&](sim::RtsModel& model) {
            reads = model.fieldWordsSeen.size();
        });
        return reads;
    };
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    LogChanged(page);
    ASSERT_EQ(page.List(0).GetItemCount(), 3);

    uds.InvalidateAllRecords();
    const std::size_t before = clockReads();
    const std::string report = m_home.Path() + "/logger-report.prn";
    ReportRequest request;
    request.test = 1;
    request.kind = ReportKind::Logger;
    request.path = report.c_str();
    ASSERT_EQ(uds.SaveReport(request), 1);
    EXPECT_EQ(clockReads(), before + 1);
}

TEST_F(TabLoggerLiveTest, AutomaticPrintingWritesOnePdfPerPiece) {
    std::string error;
    ASSERT_TRUE(app::WriteAppSetting("PrintTarget", "PDF", error)) << error;
    const std::string folder = m_home.Path() + "/printed";
    ASSERT_TRUE(app::WriteAppSetting("PrintFolder", folder, error)) << error;
    app::InstallReportPrinting();
    ASSERT_TRUE(StartTest(1));
    uds.SetLoggerTimeStampMode(1);
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(page.PrinterFound());
    // The body of a piece: the page's lines less the report header.
    const int body = page.LinesPerPage() - CTabLogger::kHeaderLines;
    ASSERT_GT(body, 3);
    ASSERT_TRUE(sui::test::ClickOnScreen(page, CTabLogger::IDC_AUTOPRINT1));
    ASSERT_EQ(page.Button(CTabLogger::IDC_AUTOPRINT1).GetValue(), 1);

    // body + 1 entries of one line each, then the test's stop: the first piece closes when its
    // count reaches body - 1, the stop closes the second at once.
    const int total = body + 2;
    std::vector<LOGGER_ENTRY> entries;
    for (int i = 0; i < total - 1; ++i) {
        entries.push_back(Entry(static_cast<WORD>(i), 1, 0, 1000 + static_cast<DWORD>(i)));
    }
    entries.push_back(
        Entry(static_cast<WORD>(total - 1), 0, 1, 1000 + static_cast<DWORD>(total - 1)));
    ASSERT_TRUE(UnitLogs(entries));
    // A piece that does not print says so in a message box.
    std::vector<std::string> messages;
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        modal.EndDialog(IDOK);
    });
    LogChanged(page);
    EXPECT_TRUE(messages.empty()) << messages.front();

    const std::vector<std::string> files = test_support::FilesIn(folder);
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(page.AutoPrint(0).lastPrinted, -1);
    EXPECT_EQ(page.AutoPrint(0).pagesPrinted, 0);
    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    // The pieces by their footers: "Page 1" and "Page 2", one page each.
    std::array<std::string, 2> pieces;
    for (const std::string& file : files) {
        const std::string text = test_support::PdfText(file);
        const bool second = text.find("Page 2") != std::string::npos;
        EXPECT_NE(text.find(second ? "Page 2" : "Page 1"), std::string::npos) << text;
        EXPECT_EQ(text.find("Page 1/"), std::string::npos) << text;
        EXPECT_TRUE(pieces[second ? 1 : 0].empty()) << file;
        pieces[second ? 1 : 0] = text;
        EXPECT_NE(test_support::CommandOutput("pdfinfo '" + file + "'").find("Pages:           1"),
                  std::string::npos)
            << file;
    }
    for (const std::string& piece : pieces) {
        EXPECT_NE(piece.find("Vurn Logger Report"), std::string::npos) << piece;
    }
    // Entries 0 to body - 2 in the first piece, the rest in the second.
    for (int i = 0; i < total - 1; ++i) {
        const std::string time = RelativeTime(1000 + static_cast<DWORD>(i));
        const bool inFirst = i <= body - 2;
        EXPECT_EQ(pieces[0].find(time) != std::string::npos, inFirst) << i << " " << time;
        EXPECT_EQ(pieces[1].find(time) != std::string::npos, !inFirst) << i << " " << time;
    }
}

TEST_F(TabLoggerLiveTest, TheUserFieldIsReadFromTheUnitsProfileAndWrittenBack) {
    test_support::ScopedRecordingPrinter printer;
    target.WithModel<sim::TargetInfoModel>(CTargetInfoOpcode::kOpcode,
                                           [](sim::TargetInfoModel& model) {
                                               std::strcpy(model.profile.profileText5, "Rack 7");
                                               std::strcpy(model.profile.profileText6, "Old");
                                           });
    ASSERT_TRUE(StartTest(1));
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    ASSERT_TRUE(sui::test::ClickOnScreen(page, CTabLogger::IDC_PRINT1));
    CPrintReportDlg* dialog = page.PrintDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDlgItemText(print_report::IDC_USER_FIELD), "Old");
    for (int i = 0; i < 3; ++i) {
        ui::test::PressKey(*dialog, VK_BACK, print_report::IDC_USER_FIELD);
    }
    ASSERT_EQ(dialog->GetDlgItemText(print_report::IDC_USER_FIELD), "");
    ASSERT_TRUE(ui::test::TypeText(*dialog, print_report::IDC_USER_FIELD, "Zone S\u00fcd"));
    // New File: the file dialog comes, and is cancelled.
    ui::test::OnNextModal([](CDialog& modal) { modal.EndDialog(IDCANCEL); });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_OK));
    EXPECT_EQ(page.PrintDialog(), nullptr);
    // In the unit's code page at byte 404, the rest of the profile as the unit had it.
    EXPECT_TRUE(sui::test::Eventually([&] {
        return std::string(UnitProfile().profileText6) == "Zone S\xFC"
                                                          "d";
    })) << UnitProfile().profileText6;
    EXPECT_STREQ(UnitProfile().profileText5, "Rack 7");
}

TEST_F(TabLoggerLiveTest, TheTextKeyboardComesWithTheUserFieldOnALiveUnitOnly) {
    test_support::ScopedRecordingPrinter printer;
    ui::SetKeyboardBackend(nullptr);
    ui::SetLocalKeyboardInUse(true);
    ASSERT_TRUE(StartTest(1));
    CTabLogger page(nullptr, host, &uds);
    page.ShowWindow(SW_SHOW);
    ui::test::PumpEvents();
    for (const bool live : {true, false}) {
        // The opening of a named unit marks it live; a demo has no unit.
        app.SetLiveUnit(live ? 1 : 0);
        ASSERT_TRUE(sui::test::ClickOnScreen(page, CTabLogger::IDC_PRINT1));
        CPrintReportDlg* dialog = page.PrintDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_USER_FIELD));
        ui::test::PumpEvents();
        QWidget* pad = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && KB_IsKeyboard(top) && top->width() == ui::KeyboardWidth(4)) {
                pad = top;
            }
        }
        if (live) {
            ASSERT_NE(pad, nullptr);
            EXPECT_EQ(KB_GetDisplayedKeyboard() & 4, 4);
            RECT frame{};
            dialog->GetWindowRect(&frame);
            EXPECT_EQ(pad->pos(), QPoint(frame.left + 16, frame.top + 251));
            ui::test::SaveShot(pad, "report-dialog-279-keyboard");
        } else {
            EXPECT_EQ(pad, nullptr);
            EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
        }
        ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_CANCEL));
        EXPECT_EQ(page.PrintDialog(), nullptr);
        EXPECT_EQ(KB_GetDisplayedKeyboard(), 0);
    }
    app.SetLiveUnit(0);
}

} // namespace tab_logger_live_test

namespace tab_logger_live_test {

platform::WaitPumpHook g_programHook = nullptr;
std::function<void()> g_onPump;

void PumpingHook(platform::WaitPumpStep step) {
    g_programHook(step);
    if (step == platform::WaitPumpStep::Pump && g_onPump) {
        g_onPump();
    }
}

// Print Report's Ok writes the user field to the unit before the file chooser comes; its frame is
// lost once and resent. A click the operator makes meanwhile lands on the page (the chooser is
// not there yet): it is not taken for the chooser's Ok, the chooser waits for its own, and once
// that is clicked the report is written and nothing stays held.
TEST_F(TabLoggerLiveTest, AClickMadeWhileOkWritesTheUserFieldIsNotTakenForTheChoosersOk) {
    test_support::ScopedRecordingPrinter printer;
    ui::InstallWaitPump();
    g_programHook = platform::GetWaitPumpHook();
    ASSERT_NE(g_programHook, nullptr);
    platform::SetWaitPumpHook(&PumpingHook);
    platform::MarkInteractiveThread();
    ASSERT_TRUE(StartTest(1));
    {
        CTabLogger page(nullptr, host, &uds);
        page.ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
        std::filesystem::create_directories(page.ReportFolder());
        ASSERT_TRUE(sui::test::ClickOnScreen(page, CTabLogger::IDC_PRINT1));
        CPrintReportDlg* dialog = page.PrintDialog();
        ASSERT_NE(dialog, nullptr);
        QWidget* pageWidget = page.Widget();
        int pumps = 0;
        bool clickedInWait = false;
        g_onPump = [&] {
            if (++pumps == 2) {
                clickedInWait = true;
                QTest::mouseClick(pageWidget->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  pageWidget->rect().center());
            }
        };
        bool chooserWaited = false;
        std::string chosen;
        ui::test::OnNextModal([&](CDialog& chooser) {
            g_onPump = nullptr;
            ui::test::PumpEvents(50);
            chooserWaited = ui::test::ActiveModal() == &chooser;
            chosen = chooser.GetDlgItemText(CPopupFileDialog::IDC_NAME);
            ASSERT_TRUE(sui::test::ClickOnScreen(chooser, CPopupFileDialog::IDC_OK));
        });
        simulator.DropIncoming(sim::FrameKind::Data, 1);
        ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, print_report::IDC_OK));
        g_onPump = nullptr;
        EXPECT_TRUE(clickedInWait) << "the user field's write waited on its resent frame";
        EXPECT_TRUE(chooserWaited) << "the click made during the write ended the chooser";
        EXPECT_EQ(ui::test::ActiveModal(), nullptr);
        EXPECT_EQ(page.PrintDialog(), nullptr);
        ASSERT_FALSE(chosen.empty());
        EXPECT_TRUE(sui::test::Eventually([&] {
            return std::filesystem::file_size(page.ReportFolder() + chosen) > 0;
        })) << "the report was written";
        EXPECT_TRUE(ui::test::PumpUntil([] { return ui::HeldEventCount() == 0; }, 5000));
    }
    platform::ClearInteractiveThread();
    platform::SetWaitPumpHook(g_programHook);
}

} // namespace tab_logger_live_test
