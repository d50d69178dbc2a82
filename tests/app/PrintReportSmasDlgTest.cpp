// The Smart Mode report dialog on a small host page: the destinations, the proposed file name,
// saving through the file dialog, printing to a PDF at once, and its layout.

#include "src/app/PrintReportSmasDlg.h"
#include "platform/base/ReportPrintDevice.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestSeam.h"
#include "src/app/AppSettings.h"
#include "src/app/HalfPageBase.h"
#include "src/app/ReportPrinting.h"
#include "src/controls/CustomComboBox.h"
#include "src/controls/PopupFileDialog.h"
#include "src/controls/PopupMessageErrorDlg.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/DialogLayoutCheck.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/TempHome.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace print_report_smas_dlg_test {

constexpr ui::DialogTemplate kHostTemplate{9392, 200, 100, {}, ui::DlgKind::Caption, 0, "Host"};

// The page the dialog belongs to, as small as a page can be.
class HostPage : public CTravikPageBase {
public:
    explicit HostPage(CUpdateDataStruct* data) : CTravikPageBase(kHostTemplate, nullptr, data) {
        Create(nullptr);
    }
    void RefreshPage() override {}
    void OnTargetEvent(DWORD, void*) override {}
    void EnablePage(BOOL enable) override { EnableWindow(enable); }
};

using test_support::FilesIn;

class PrintReportSmasDlgTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        data.InitRecordDefaults();
        std::string error;
        ASSERT_TRUE(app::WriteAppSetting("PrintTarget", "PDF", error));
        pdfFolder = m_home.Path() + "/printed";
        ASSERT_TRUE(app::WriteAppSetting("PrintFolder", pdfFolder, error));
        app::InstallReportPrinting();
        // The report folder belongs to the process: each test starts it empty.
        std::filesystem::remove_all(app::ReportFolder());
        std::filesystem::create_directories(app::ReportFolder());
        page = std::make_unique<HostPage>(&data);
        page->ShowWindow(SW_SHOW);
        dialog = std::make_unique<CPrintReportSmasDlg>(
            page.get(), &data, [this](BOOL enable) { pagesEnabled.push_back(enable); });
    }
    void TearDown() override {
        dialog.reset();
        page.reset();
        std::filesystem::remove_all(app::ReportFolder());
        SetReportPrintDeviceFactory({});
        SetReportWriterFactory(nullptr);
        ui::test::ClearModalAnswers();
    }
    // What the Smart Mode page does on its Print button.
    void Open() {
        page->EnablePage(FALSE);
        dialog->EnableWindow(TRUE);
        pagesEnabled.push_back(FALSE);
        dialog->ShowWindow(SW_SHOW);
        ui::test::PumpEvents();
    }
    void Choose(int destination) {
        ASSERT_TRUE(
            ui::test::SelectByUser(*dialog, CPrintReportSmasDlg::IDC_DESTINATION, destination));
    }

    CUpdateDataStruct data;
    std::unique_ptr<HostPage> page;
    std::unique_ptr<CPrintReportSmasDlg> dialog;
    std::vector<BOOL> pagesEnabled;
    std::string pdfFolder;
};

// The page makes the dialog at start-up: the printer is looked for when the dialog first shows,
// not before, and not again on the next show.
TEST_F(PrintReportSmasDlgTest, ThePrinterIsLookedForWhenTheDialogFirstShows) {
    int printersMade = 0;
    SetReportPrintDeviceFactory([&printersMade] {
        ++printersMade;
        return std::unique_ptr<IReportPrintDevice>();
    });
    dialog = std::make_unique<CPrintReportSmasDlg>(page.get(), &data, [](BOOL) {});
    ui::test::PumpEvents();
    EXPECT_EQ(printersMade, 0);
    Open();
    EXPECT_EQ(printersMade, 1);
    // No printer: the two file destinations only.
    EXPECT_EQ(dialog->Control<CCustomComboBox>(CPrintReportSmasDlg::IDC_DESTINATION).GetCount(), 2);
    dialog->ShowWindow(SW_HIDE);
    Open();
    EXPECT_EQ(printersMade, 1);
}

// A writer whose file cannot be written.
class RefusingWriter : public IReportWriter {
public:
    bool SaveReport(ReportRequest) override { return false; }
    void SetSmartModeWording(WORD) override {}
    void SetSmartModePathNumbering(bool) override {}
};

// A scan report that cannot be saved to a new name leaves no file under it: the empty file the
// chooser made for it goes again, and the operator is told.
TEST_F(PrintReportSmasDlgTest, AScanReportThatCannotBeSavedLeavesNoFileUnderANewName) {
    SetReportWriterFactory([](CUpdateDataStruct&) -> std::unique_ptr<IReportWriter> {
        return std::make_unique<RefusingWriter>();
    });
    // The data layer makes its writer once: a new one takes the refusing writer.
    CUpdateDataStruct refusing;
    refusing.InitRecordDefaults();
    dialog = std::make_unique<CPrintReportSmasDlg>(
        page.get(), &refusing, [this](BOOL enable) { pagesEnabled.push_back(enable); });
    Open();
    Choose(0);
    std::string proposed;
    ui::test::OnNextModal([&](CDialog& modal) {
        proposed = modal.GetDlgItemText(CPopupFileDialog::IDC_NAME);
        ui::test::Click(modal, CPopupFileDialog::IDC_OK);
    });
    std::vector<std::string> messages;
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        modal.EndDialog(IDOK);
    });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CPrintReportSmasDlg::IDC_OK));
    ui::test::PumpEvents();
    EXPECT_EQ(ui::test::PendingModalAnswers(), 0);
    EXPECT_EQ(proposed, "SmartModeAlarmScan0.prn");
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "\n\nError, cannot write the report file.");
    EXPECT_TRUE(FilesIn(app::ReportFolder()).empty());
    dialog.reset();
}

TEST_F(PrintReportSmasDlgTest, TheScanReportIsAppendedToTheProposedFile) {
    Open();
    auto& list = dialog->Control<CCustomComboBox>(CPrintReportSmasDlg::IDC_DESTINATION);
    // The PDF folder makes a printer.
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetLBText(2), "Printer");
    EXPECT_FALSE(dialog->GetDlgItem(print_report::IDC_USER_FIELD)->IsWindowVisible());
    EXPECT_FALSE(dialog->GetDlgItem(print_report::IDC_LOGGER)->IsWindowVisible());
    Choose(1);
    std::string proposed;
    ui::test::OnNextModal([&](CDialog& modal) {
        proposed = modal.GetDlgItemText(CPopupFileDialog::IDC_NAME);
        ui::test::Click(modal, CPopupFileDialog::IDC_OK);
    });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CPrintReportSmasDlg::IDC_OK));
    ui::test::PumpEvents();
    // With no earlier file, the file to append to is number 0.
    EXPECT_EQ(proposed, "SmartModeAlarmScan0.prn");
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(pagesEnabled.back(), TRUE);
    std::ifstream file(app::ReportFolder() + "SmartModeAlarmScan0.prn", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Vurn SmartMode/AlarmScan Report"), std::string::npos);
    EXPECT_EQ(dialog->BuildScanReportFileName(0), "SmartModeAlarmScan1");
    EXPECT_EQ(dialog->BuildScanReportFileName(1), "SmartModeAlarmScan0");
}

// The print goes to the printer at once: no window of its own comes before it (one that did
// would be closed here, and nothing printed).
TEST_F(PrintReportSmasDlgTest, TheScanReportPrintsToAPdfAtOnce) {
    Open();
    Choose(2);
    int otherWindows = 0;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&otherWindows] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        CDialog* ours = ui::test::ActiveModal();
        if (modal != nullptr && (ours == nullptr || ours->Widget() != modal)) {
            ++otherWindows;
            modal->reject();
        }
    });
    guard.start(10);
    std::vector<std::string> messages;
    std::vector<int> pictures;
    ui::test::OnNextModal([&](CDialog& modal) {
        messages.push_back(modal.GetDlgItemText(CPopupMessageErrorDlg::IDC_MESSAGE));
        for (int id :
             {CPopupMessageErrorDlg::IDC_PICTURE_ERROR, CPopupMessageErrorDlg::IDC_PICTURE_QUESTION,
              CPopupMessageErrorDlg::IDC_PICTURE_WARNING,
              CPopupMessageErrorDlg::IDC_PICTURE_INFORMATION}) {
            if (modal.GetDlgItem(id)->Widget()->isVisibleTo(modal.Widget())) {
                pictures.push_back(id);
            }
        }
        modal.EndDialog(IDOK);
    });
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CPrintReportSmasDlg::IDC_OK));
    ui::test::PumpEvents();
    const std::vector<std::string> files = FilesIn(pdfFolder);
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(messages, std::vector<std::string>{"\n\n Report printed to " + files[0]});
    // A print that went well is told with the information icon, not a warning.
    EXPECT_EQ(pictures, std::vector<int>{CPopupMessageErrorDlg::IDC_PICTURE_INFORMATION});
    if (test_support::HasPopplerTools()) {
        // The scan report itself, numbered as one print.
        const std::string text = test_support::PdfText(files[0]);
        for (const char* line :
             {"Vurn SmartMode/AlarmScan Report", "---------- Status ----------", "Page 1/1"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    }

    EXPECT_EQ(otherWindows, 0);
}

TEST_F(PrintReportSmasDlgTest, TheDialogIsLaidOutAndCancelGivesThePageBack) {
    Open();
    test_support::ExpectTidyLayout(*dialog, "scan report dialog 416");
    EXPECT_TRUE(sui::test::NothingCovers(*dialog));
    ui::test::SaveShot(dialog->Widget(), "report-dialog-416");
    ASSERT_TRUE(sui::test::ClickOnScreen(*dialog, CPrintReportSmasDlg::IDC_CANCEL));
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_TRUE(page->IsWindowEnabled());
    EXPECT_EQ(pagesEnabled.back(), TRUE);
}

} // namespace print_report_smas_dlg_test
