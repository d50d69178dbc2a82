// The program's report printer: one PDF file per printed page in the print folder, read back with
// poppler's tools; the settings that choose the target.

#include "src/app/ReportPrinting.h"
#include "platform/ui/ReportPrinter.h"
#include "platform/ui/TestSeam.h"
#include "src/app/AppSettings.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/LoggerToPrinter.h"
#include "src/reports/SaveReportToFile.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"
#include "tests/reports/SettingReportFixture.h"
#include "tests/support/LoggerFeed.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace report_printing_test {

using test_support::CommandOutput;
using test_support::FilesIn;

// The text with every run of blanks made one blank and the ends trimmed: pdftotext places words
// by their position, not by the blanks between them.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(blank ? ' ' : c);
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int CountLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    int lines = 0;
    while (std::getline(file, line)) {
        ++lines;
    }
    return lines;
}

// pdfinfo's page size of the locale's paper: Letter (612 x 792 points) where the locale measures
// in inches the US way, else A4 (595.28 x 841.89 points).
std::string LocalePaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem
               ? R"(Page size:\s+612 x 792\b)"
               : R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))";
}

// The largest right and bottom edge of the words pdftotext finds on page 1, and the page's size,
// all in points.
struct WordExtent {
    double pageWidth = 0;
    double pageHeight = 0;
    double right = 0;
    double bottom = 0;
    int words = 0;
};

WordExtent WordsOf(const std::string& path) {
    const std::string html = CommandOutput("pdftotext -bbox -f 1 -l 1 '" + path + "' -");
    WordExtent extent;
    std::smatch match;
    if (std::regex_search(html, match,
                          std::regex(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re"))) {
        extent.pageWidth = std::stod(match[1]);
        extent.pageHeight = std::stod(match[2]);
    }
    const std::regex word(
        R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="([0-9.]+)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        extent.right = std::max(extent.right, std::stod((*it)[1]));
        extent.bottom = std::max(extent.bottom, std::stod((*it)[2]));
        ++extent.words;
    }
    return extent;
}

class ReportPrintingTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        SetReportWriterFactory(&MakeSaveReportToFile);
        data.InitRecordDefaults();
        std::string error;
        ASSERT_TRUE(app::WriteAppSetting("PrintTarget", "PDF", error)) << error;
        folder = m_home.Path() + "/printed";
        ASSERT_TRUE(app::WriteAppSetting("PrintFolder", folder, error)) << error;
        app::InstallReportPrinting();
    }
    void TearDown() override {
        SetReportPrintDeviceFactory({});
        data.DeleteLoggers();
        SetReportWriterFactory(nullptr);
        ui::test::ClearModalAnswers();
    }
    // The last entry (exclusive) that makes the logger report of Test 1 exactly `lines` lines.
    int EntriesForLines(int lines) {
        const std::string path = m_home.Path() + "/count.prn";
        for (int last = 1; last < 200; ++last) {
            ReportRequest request;
            request.kind = ReportKind::Logger;
            request.first = 0;
            request.last = last;
            request.path = path.c_str();
            EXPECT_EQ(data.SaveReport(request), 1);
            if (CountLines(path) == lines) {
                return last;
            }
        }
        return -1;
    }

    // Page 1 of the (quoted) PDF as "<name>.png" in SUI_SHOTS, else in the test's home.
    bool SavePageOne(const std::string& quoted, const std::string& name, int dpi) {
        std::string shots = ui::test::ShotsDir();
        if (shots.empty()) {
            shots = m_home.Path();
        }
        const std::string prefix = shots + "/" + name;
        CommandOutput("pdftoppm -png -r " + std::to_string(dpi) + " -f 1 -l 1 -singlefile " +
                      quoted + " '" + prefix + "'");
        return std::filesystem::exists(prefix + ".png");
    }

    CUpdateDataStruct data;
    std::string folder;
};

// Each printed page is a print document of its own: a PDF file per page.
TEST_F(ReportPrintingTest, ALoggerReportOf120LinesPrintsAsThreePdfsOfOnePageEach) {
    test_support::SendTestCase(data, 1, "Span A", 1);
    test_support::DeliverLoggerEntries(data, 0, 0, 149);
    // One line per entry.
    data.SetLoggerTimeStampMode(1);
    const int last = EntriesForLines(120);
    ASSERT_GT(last, 0);
    CLoggerToPrinter print(&data);
    ASSERT_EQ(print.SetupPrinter(), 1);
    ASSERT_EQ(print.PrintReport(1, ReportKind::Logger, 0, last, 0), PrintResult::Printed);
    const std::vector<std::string> files = test_support::PdfFilesInPrintOrder(folder);
    ASSERT_EQ(files.size(), 3U);
    EXPECT_EQ(files[2], print.OutputPath());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(std::regex_match(std::filesystem::path(files[i]).filename().string(),
                                     std::regex(R"(Report-\d{8}-\d{6}-\d\.pdf)")))
            << files[i];
        struct stat info {};
        ASSERT_EQ(stat(files[i].c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600U);
    }

    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const std::string quoted = "'" + files[i] + "'";
        const std::string info_text = CommandOutput("pdfinfo " + quoted);
        EXPECT_TRUE(std::regex_search(info_text, std::regex(R"(Pages:\s+1\b)"))) << info_text;
        EXPECT_NE(info_text.find("Vurn Logger Report"), std::string::npos) << info_text;
        EXPECT_TRUE(std::regex_search(info_text, std::regex(LocalePaper()))) << info_text;
        const std::string text = test_support::PdfText(files[i]);
        const std::string footer = "Page " + std::to_string(i + 1) + "/3";
        EXPECT_NE(text.find(footer), std::string::npos) << footer << "\n" << text;
    }
    const std::string first = test_support::PdfText(files[0]);
    for (const char* expected : {"Vurn Logger Report", "Span A", "Test Setup:"}) {
        EXPECT_NE(first.find(expected), std::string::npos) << expected << "\n" << first;
    }
    EXPECT_TRUE(SavePageOne("'" + files[0] + "'", "report-pdf-page", 60));
}

// A PDF is printed on the locale's paper with the same lines and pages: a page full of lines as
// long as a printed line can be fits A4's narrower width and taller height as it fits Letter.
TEST_F(ReportPrintingTest, APdfTakesTheLocalesPaperAndAFullPageFitsIt) {
    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    struct Case {
        const char* locale;
        double width;
        double height;
    };
    const Case cases[] = {{"fr_FR", 595.28, 841.89},
                          {"de_DE", 595.28, 841.89},
                          {"en_GB", 595.28, 841.89},
                          {"en_US", 612, 792}};
    const QLocale before;
    int bodyLines = 0;
    int lineHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(c.locale));
        std::filesystem::remove_all(folder);
        CLoggerToPrinter print(&data);
        ASSERT_EQ(print.SetupPrinter(), 1);
        // The lines and their height do not depend on the paper.
        if (bodyLines == 0) {
            bodyLines = print.BodyLinesPerPage();
            lineHeight = print.LineHeight();
        }
        EXPECT_EQ(print.BodyLinesPerPage(), bodyLines);
        EXPECT_EQ(print.LineHeight(), lineHeight);
        // One full page of full lines, each a single word that ends in the line's last column.
        const std::string path = m_home.Path() + "/full.txt";
        {
            std::ofstream out(path, std::ios::binary);
            for (int line = 0; line < print.BodyLinesPerPage(); ++line) {
                std::string text(CLoggerToPrinter::kLineChunk - 1, 'W');
                text += static_cast<char>('0' + line % 10);
                out << text << "\r\n";
            }
        }
        // The last line end adds an empty line: a second page of it alone, which is not looked at.
        ASSERT_EQ(print.PrintTextFile(path, 0), PrintResult::Printed);
        const std::vector<std::string> files = test_support::PdfFilesInPrintOrder(folder);
        ASSERT_FALSE(files.empty());
        const std::string info = CommandOutput("pdfinfo '" + files[0] + "'");
        EXPECT_TRUE(std::regex_search(info, std::regex(LocalePaper()))) << info;
        const WordExtent extent = WordsOf(files[0]);
        EXPECT_NEAR(extent.pageWidth, c.width, 0.5);
        EXPECT_NEAR(extent.pageHeight, c.height, 0.5);
        // Every line and the footer ("Page", "1/2") are on the page, inside it.
        EXPECT_EQ(extent.words, print.BodyLinesPerPage() + 2);
        EXPECT_LT(extent.right, extent.pageWidth);
        EXPECT_LT(extent.bottom, extent.pageHeight);
        // "Courier New" is drawn in the face the window's substitution table gives it.
        if (QFontDatabase::families().contains("Liberation Mono")) {
            const std::string fonts = CommandOutput("pdffonts '" + files[0] + "'");
            EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;
        }
        std::printf("[ %s ] page %.0f x %.0f pt, text to x %.1f, y %.1f, %d body lines\n", c.locale,
                    extent.pageWidth, extent.pageHeight, extent.right, extent.bottom,
                    print.BodyLinesPerPage());
    }
    QLocale::setDefault(before);
}

// The report dialogs tell where the print went: with a PDF file a page, the operator is told how
// many files the report took and which are its first and its last, not only its last page's.
TEST_F(ReportPrintingTest, TheMessageAfterAPrintNamesTheFilesOfEveryPage) {
    test_support::SendTestCase(data, 1, "Span A", 1);
    test_support::DeliverLoggerEntries(data, 0, 0, 149);
    data.SetLoggerTimeStampMode(1);
    const int last = EntriesForLines(120);
    ASSERT_GT(last, 0);
    {
        CLoggerToPrinter print(&data);
        ASSERT_EQ(print.PrintReport(1, ReportKind::Logger, 0, last, 0), PrintResult::Printed);
        const std::vector<std::string> files = test_support::PdfFilesInPrintOrder(folder);
        ASSERT_EQ(files.size(), 3U);
        EXPECT_EQ(print.OutputPaths(), files);
        UINT style = 0;
        EXPECT_EQ(app::PrintResultMessage(PrintResult::Printed, print.OutputPaths(), style),
                  "\n\n Report printed to 3 files:\n " + files[0] + "\n to " + files[2]);
        EXPECT_EQ(style, 0x40U);
    }
    // A report of one page names its one file.
    std::filesystem::remove_all(folder);
    CLoggerToPrinter print(&data);
    ASSERT_EQ(print.PrintReport(1, ReportKind::Logger, 0, 0, 0), PrintResult::Printed);
    const std::vector<std::string> files = FilesIn(folder);
    ASSERT_EQ(files.size(), 1U);
    UINT style = 0;
    EXPECT_EQ(app::PrintResultMessage(PrintResult::Printed, print.OutputPaths(), style),
              "\n\n Report printed to " + files[0]);
}

TEST_F(ReportPrintingTest, EveryPrintMakesANewFileNeverReplacingOne) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        CLoggerToPrinter print(&data);
        ASSERT_EQ(print.PrintReport(1, ReportKind::Logger, 0, 0, 0), PrintResult::Printed);
        paths.push_back(print.OutputPath());
    }
    EXPECT_EQ(FilesIn(folder).size(), 3U);
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[1], paths[2]);
}

TEST_F(ReportPrintingTest, TheSettingsChooseWhereReportsArePrinted) {
    std::string error;
    struct Case {
        const char* target;
        std::string printFolder;
        ui::PrintTarget expected;
        std::string expectedFolder;
    };
    const std::string file = m_home.Path() + "/plain";
    std::ofstream(file) << "x";
    const Case cases[] = {
        {"PDF", folder, ui::PrintTarget::Pdf, folder},
        {"pdf", "", ui::PrintTarget::Pdf, app::ReportFolder() + "Printed"},
        {"Queue", folder, ui::PrintTarget::Queue, folder},
        {"", folder, ui::PrintTarget::Automatic, folder},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(app::WriteAppSetting("PrintTarget", c.target, error));
        ASSERT_TRUE(app::WriteAppSetting("PrintFolder", c.printFolder, error));
        const ui::ReportPrinterSettings settings = app::ReportPrinterSettingsNow();
        EXPECT_EQ(settings.target, c.expected) << c.target;
        EXPECT_EQ(settings.pdfFolder, c.expectedFolder) << c.target;
    }
    // A folder that cannot be made (a file stands in its way) is a printer offline.
    ui::ReportPrinterSettings blocked{ui::PrintTarget::Pdf, file + "/printed"};
    const std::unique_ptr<IReportPrintDevice> device = ui::MakeReportPrinter(blocked);
    EXPECT_TRUE(device->IsFound());
    EXPECT_FALSE(device->IsOnline());
    ui::ReportPrinterSettings none{ui::PrintTarget::Pdf, ""};
    EXPECT_FALSE(ui::MakeReportPrinter(none)->IsFound());
    // The PDF page: 300 dpi over the locale's paper, no margins: 8.5 inches of Letter, the 595
    // points of A4.
    EXPECT_EQ(device->LogPixelsY(), 300);
    const QLocale before;
    for (const auto& [locale, width] : {std::pair{"en_US", 2550}, std::pair{"fr_FR", 2479}}) {
        QLocale::setDefault(QLocale(locale));
        EXPECT_EQ(ui::MakeReportPrinter(blocked)->HorzRes(), width) << locale;
    }
    QLocale::setDefault(before);
}

TEST_F(ReportPrintingTest, AScriptPrintWritesAPdf) {
    UpdateDataScriptLayer layer(&data);
    ASSERT_TRUE(layer.HasPrinter());
    EXPECT_TRUE(layer.PrintReport(1, 1, 0, 0));
    EXPECT_EQ(FilesIn(folder).size(), 1U);
}

// The setting report of a type-94 test (SDH naming) over the whole-report fixture of the report
// tests, printed to PDF: one page (and file) per body of lines with "Page n/total" under it,
// each page holding its share of the report's lines in order.
TEST_F(ReportPrintingTest, ASettingReportPrintsItsLinesOnThePagesItsLineCountGives) {
    setting_report_fixture::PmAnswers answers;
    setting_report_fixture::AnswerEveryStandard(answers);
    data.SetRequestTable(answers.Table());
    data.SetNamingMode(1);
    setting_report_fixture::PlaceWholeReportRecords(data, 94);
    // The report as a file, for its lines.
    const std::string path = m_home.Path() + "/setting.prn";
    ReportRequest request;
    request.test = 1;
    request.kind = ReportKind::Setting;
    request.path = path.c_str();
    ASSERT_EQ(data.SaveReport(request), 1);
    const std::string report = ReadAll(path);
    ASSERT_NE(report.find("Setting and Summary Report"), std::string::npos);
    ASSERT_NE(report.find("STM-1 -> AU-4 -> TUG-3 -> VC3 -> 45M-M13 -> 1.5M/64k Analyzer"),
              std::string::npos);

    CLoggerToPrinter print(&data);
    const PrintResult result = print.PrintReport(1, ReportKind::Setting, 0, 0, 0);
    data.SetRequestTable(&uds::DefaultRequests());
    data.SetNamingMode(0);
    ASSERT_EQ(result, PrintResult::Printed);
    // The printed lines: a report line wider than a printed line goes on as the next one after
    // its first 85 characters; the text after the last line end is one more (empty) line.
    const std::vector<std::string> lines = CLoggerToPrinter::PrintLines(report);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), CLoggerToPrinter::kLineChunk) << line;
    }
    const int body = print.BodyLinesPerPage();
    ASSERT_GT(body, 0);
    const int count = static_cast<int>(lines.size());
    const int pages = (count + body - 1) / body;
    EXPECT_GE(pages, 2);

    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    // A PDF file of one page for each printed page.
    const std::vector<std::string> files = test_support::PdfFilesInPrintOrder(folder);
    ASSERT_EQ(static_cast<int>(files.size()), pages)
        << "lines " << count << ", " << body << " a page";
    EXPECT_EQ(files.back(), print.OutputPath());
    for (int page = 1; page <= pages; ++page) {
        const std::string quoted = "'" + files[static_cast<std::size_t>(page - 1)] + "'";
        const std::string info = CommandOutput("pdfinfo " + quoted);
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages:\\s+1\\b"))) << info;
        std::istringstream text(CommandOutput("pdftotext -layout " + quoted + " -"));
        std::vector<std::string> printed;
        for (std::string line; std::getline(text, line);) {
            line = Squeezed(line);
            if (!line.empty() && line != "\f") {
                printed.push_back(line);
            }
        }
        // The page's lines in order, then its footer.
        std::vector<std::string> expected;
        for (int i = (page - 1) * body; i < std::min(count, page * body); ++i) {
            const std::string line = Squeezed(lines[static_cast<std::size_t>(i)]);
            if (!line.empty()) {
                expected.push_back(line);
            }
        }
        expected.push_back("Page " + std::to_string(page) + "/" + std::to_string(pages));
        // The print stamp holds the time of the print, not of the file.
        for (std::vector<std::string>* side : {&printed, &expected}) {
            for (std::string& line : *side) {
                line = std::regex_replace(line, std::regex("Printed on [0-9:-]+ at [0-9:]+"),
                                          "Printed on <date>");
            }
        }
        EXPECT_EQ(printed, expected) << "page " << page;
    }
    EXPECT_TRUE(SavePageOne("'" + files[0] + "'", "setting-report-type94-page", 100));
}

// The setting and summary report of a test without a DS1 or E1 (a DS3 test), printed with a user
// field of 79 characters: the round-trip delay block opens with its title line "n/a" (no rate to
// name), and the user field longer than the page's line continues after its 85th character.
TEST_F(ReportPrintingTest, TheSettingReportKeepsTheDelayTitleAndTheWholeUserField) {
    test_support::SendTestCase(data, 2, "Span B", 1);
    PROFILE_INFO profile{};
    data.GetProfileInfo(profile, 0);
    const std::string userField =
        "Span B acceptance after the repair: check that going back to DS3 works at once.";
    ASSERT_EQ(userField.size(), 79U);
    std::strncpy(profile.profileText6, userField.c_str(), sizeof profile.profileText6 - 1);
    data.SetProfileInfo(profile);
    CLoggerToPrinter print(&data);
    ASSERT_EQ(print.PrintReport(1, ReportKind::Setting, 0, 0, 0), PrintResult::Printed);
    if (!test_support::HasPopplerTools()) {
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed";
    }
    // The pages of the print, one PDF file each, read in the order they were printed.
    const std::vector<std::string> files = test_support::PdfFilesInPrintOrder(folder);
    ASSERT_FALSE(files.empty());
    const std::string text = test_support::PrintedText(folder);
    std::vector<std::string> lines;
    std::istringstream read(text);
    for (std::string line; std::getline(read, line);) {
        // A page's first line follows the form feed that ends the page before it.
        line.erase(std::remove(line.begin(), line.end(), '\f'), line.end());
        lines.push_back(Squeezed(line));
    }
    // The block's title line, once, right before its lines.
    const auto heading = std::find(lines.begin(), lines.end(), "n/a");
    ASSERT_NE(heading, lines.end()) << text;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "n/a"), 1) << text;
    // Its first line follows, on the next page when the page ends after the title (where the page
    // ends depends on the host's font metrics).
    const auto next = std::find_if(heading + 1, lines.end(), [](const std::string& line) {
        return !line.empty() && line.rfind("Page ", 0) != 0;
    });
    ASSERT_NE(next, lines.end()) << text;
    EXPECT_EQ(*next, "Enable Off") << text;
    // The user field: its first line and its continuation, cut after the 85th character.
    const auto field = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("User Field:", 0) == 0;
    });
    ASSERT_NE(field, lines.end()) << text;
    ASSERT_LT(field + 1, lines.end());
    const std::string joined = field->substr(std::string("User Field: ").size()) + *(field + 1);
    EXPECT_EQ(joined, userField) << text;
    EXPECT_EQ(*(field + 1), "S3 works at once.") << text;
    EXPECT_TRUE(SavePageOne("'" + files[0] + "'", "setting-report-user-field", 60));
}

} // namespace report_printing_test
