// Report printing on a recording print device: the page measures, the counting of lines and
// pages, the footers, the temporary file and prints from two threads at once.

#include "src/reports/LoggerToPrinter.h"
#include "platform/base/Paths.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsRequests.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/RecordingPrintDevice.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace logger_to_printer_test {

using test_support::DrawnText;
using test_support::PrintedDocument;

// The count must not be negative: the cast to an unsigned size would turn -1 into a huge length
// and the string constructor would throw.
std::string Blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The printed lines of one report line ended by CR LF, without the empty read after it.
std::vector<std::string> PrintedPieces(const std::string& line) {
    // A line end is added because PrintLines gives one more, empty entry after it. That entry is
    // checked and dropped here, so callers compare just the pieces of their own line.
    std::vector<std::string> lines = CLoggerToPrinter::PrintLines(line + "\r\n");
    EXPECT_FALSE(lines.empty());
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so back() and pop_back() need this guard against an empty vector.
    if (!lines.empty()) {
        EXPECT_EQ(lines.back(), "");
        lines.pop_back();
    }
    return lines;
}

class LoggerToPrinterTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        // The factory is set through a free function and not held by the fixture, so TearDown has
        // to take it back or it would stay set for later tests.
        SetReportWriterFactory(&MakeSaveReportToFile);
        data.InitRecordDefaults();
    }
    void TearDown() override {
        data.DeleteLoggers();
        SetReportWriterFactory(nullptr);
    }
    // A text file of `lines` lines of "line n", each ending in CR LF unless `lastEnds` is false.
    std::string TextFile(int lines, bool lastEnds = true) {
        std::string content;
        for (int i = 0; i < lines; ++i) {
            content += "line " + std::to_string(i);
            if (i + 1 < lines || lastEnds) {
                content += "\r\n";
            }
        }
        return Write(content);
    }
    std::string Write(const std::string& content) {
        // The name is fixed, so a second Write replaces the first text; a test must print a file
        // before it writes the next one.
        const std::string path = m_home.Path() + "/print.txt";
        // Binary mode keeps CR LF as given on every platform. The unnamed stream is closed at the
        // end of this statement, so the text is on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // The drawn texts of a page without its footer (the last text drawn).
    static std::vector<std::string> Body(const std::vector<DrawnText>& page) {
        std::vector<std::string> body;
        // Written as i + 1 < size because size - 1 would wrap to a huge value for a page without
        // texts.
        for (std::size_t i = 0; i + 1 < page.size(); ++i) {
            body.push_back(page[i].text);
        }
        return body;
    }
    static std::string Footer(const std::vector<DrawnText>& page) {
        return page.empty() ? std::string() : page.back().text;
    }
    std::vector<std::string> TempFolderFiles() const {
        std::vector<std::string> names;
        const std::string folder = platform::FolderPath(platform::Folder::Temp);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Constructed before SetUp runs and before a test makes its CLoggerToPrinter, which looks for
    // the printer and measures the page in its constructor.
    test_support::ScopedRecordingPrinter printer;
    CUpdateDataStruct data;
};

TEST_F(LoggerToPrinterTest, ThePageIsMeasuredFromTheDeviceMetrics) {
    CLoggerToPrinter print(&data);
    // Asked before SetupPrinter is called, so finding the printer and measuring the page must
    // already be done by the constructor.
    EXPECT_TRUE(print.PrinterFound());
    // 300 x 11 / 73 device units for the font.
    EXPECT_EQ(printer.recorder.FontHeightAsked(), 45);
    EXPECT_EQ(print.LineHeight(), 60);
    EXPECT_EQ(print.LinesPerPage(), 51);
    // The body is four lines shorter than the page, 51 - 4 = 47. Body rows begin at the third line
    // position, and the footer stands below the last of them.
    EXPECT_EQ(print.BodyLinesPerPage(), 47);
    // (2550 - 2268) / 4 = 70.5, cut to 70.
    EXPECT_EQ(print.LeftMargin(), 70);
    EXPECT_EQ(print.PrintableWidth(), 2550);
    EXPECT_EQ(print.SetupPrinter(), 1);
}

TEST_F(LoggerToPrinterTest, APrinterOfflineOrMissingIsToldApart) {
    struct Case {
        bool installed;
        bool found;
        bool online;
        BYTE setup;
        bool measured;
    };
    // An offline printer is still found and measured, though SetupPrinter answers 0 for it. A
    // missing printer and a missing device factory both leave the page unmeasured.
    const Case cases[] = {
        {true, true, true, 1, true},
        {true, true, false, 0, true},
        {true, false, false, 0, false},
        {false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        // The settings must be in place before the constructor below, which is where the device is
        // asked.
        printer.recorder.settings.found = c.found;
        printer.recorder.settings.online = c.online;
        // The factory is not put back inside the loop, so the case without it has to stay last; a
        // case after it would run without a device too.
        if (!c.installed) {
            SetReportPrintDeviceFactory({});
        }
        CLoggerToPrinter print(&data);
        EXPECT_EQ(print.SetupPrinter(), c.setup) << c.found << c.online;
        EXPECT_EQ(print.PrinterFound(), c.measured);
        if (!c.measured) {
            // With an unmeasured page the print is refused with NoPrinter although the file exists
            // and can be read. The recorder then shows that no document was even begun.
            EXPECT_EQ(print.PrintTextFile(TextFile(3), 0), PrintResult::NoPrinter);
        }
    }
    EXPECT_TRUE(printer.recorder.Documents().empty());
}

TEST_F(LoggerToPrinterTest, CenterLineGivesTheLargerHalfOfTheBlanksBefore) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // "Page 1/10" has 9 characters, so 84 - 9 = 75 blanks are split into 38 before and 37 after.
    // An empty text becomes 84 blanks, and a text as wide as the line or wider stays as it is,
    // without being cut.
    const Case cases[] = {
        {"Page 1/2", Blanks(38) + "Page 1/2" + Blanks(38)},
        {"Page 1/10", Blanks(38) + "Page 1/10" + Blanks(37)},
        {"", Blanks(42) + Blanks(42)},
        {std::string(84, 'x'), std::string(84, 'x')},
        {std::string(90, 'y'), std::string(90, 'y')},
    };
    for (const Case& c : cases) {
        // CenterLine changes its argument in place, so it works on a copy and the case keeps its
        // own text for the message.
        std::string text = c.text;
        CLoggerToPrinter::CenterLine(text, 84);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST_F(LoggerToPrinterTest, LinesAndPagesAreCountedAsTheReadsGo) {
    struct Case {
        const char* what;
        int lines;
        bool lastEnds;
        int page;
        std::vector<int> bodySizes;
        std::vector<std::string> footers;
    };
    // The reads are the lines plus one when the file ends in a line end, and 47 of them fill a
    // page. So 60 lines give 61 reads, 47 + 14, and 469 lines give 470, exactly ten pages.
    const Case cases[] = {
        // The empty read after the last line end is a line of its own.
        {"47 lines and a line end", 47, true, 0, {47, 1}, {"Page 1/2", "Page 2/2"}},
        {"47 lines without the line end", 47, false, 0, {47}, {"Page 1/1"}},
        // 94 reads: an exact multiple adds no page; the last page shows its own number twice.
        {"93 lines and a line end", 93, true, 0, {47, 47}, {"Page 1/2", "Page 2/2"}},
        {"a short report", 5, true, 0, {6}, {"Page 1/1"}},
        // Automatic printing gives the page number: every page shows it alone.
        {"the page number given", 60, true, 3, {47, 14}, {"Page 3", "Page 3"}},
        {"ten pages", 469, true, 0, std::vector<int>(10, 47), {}},
    };
    for (const Case& c : cases) {
        // Documents of the case before would otherwise be counted too. The checks after the loop
        // read what the last case printed, so the ten-page case must stay last.
        printer.recorder.Clear();
        CLoggerToPrinter print(&data);
        // Page 0 asks for the counted form "Page n/m"; another number is printed alone on each
        // page of the file.
        ASSERT_EQ(print.PrintTextFile(TextFile(c.lines, c.lastEnds), c.page), PrintResult::Printed);
        const std::vector<PrintedDocument> documents = printer.recorder.Documents();
        // Each printed page is a document of its own.
        ASSERT_EQ(documents.size(), c.bodySizes.size()) << c.what;
        // Runs on over the pages and is not reset, so a line lost or printed twice at a page break
        // shows up as a wrong number.
        int line = 0;
        for (std::size_t p = 0; p < c.bodySizes.size(); ++p) {
            EXPECT_EQ(documents[p].title, "Vurn Logger Report");
            EXPECT_TRUE(documents[p].ended);
            ASSERT_EQ(documents[p].pages.size(), 1U) << c.what << " page " << p;
            const std::vector<std::string> body = Body(documents[p].pages[0]);
            ASSERT_EQ(static_cast<int>(body.size()), c.bodySizes[p]) << c.what << " page " << p;
            for (const std::string& text : body) {
                // Past the last written line the expected text is empty: this is the read after
                // the closing line end.
                EXPECT_EQ(text, line < c.lines ? "line " + std::to_string(line) : "") << c.what;
                ++line;
            }
            if (!c.footers.empty()) {
                std::string footer = c.footers[p];
                CLoggerToPrinter::CenterLine(footer, 84);
                EXPECT_EQ(Footer(documents[p].pages[0]), footer) << c.what << " page " << p;
            }
        }
    }
    // The ten-page print: "Page 1/10" with 38 blanks before and 37 after, then "Page 10/10".
    const std::vector<PrintedDocument> documents = printer.recorder.Documents();
    ASSERT_EQ(documents.size(), 10U);
    EXPECT_EQ(Footer(documents[0].pages.at(0)), Blanks(38) + "Page 1/10" + Blanks(37));
    // "Page 10/10" has 10 characters, which leaves 74 blanks, 37 on each side.
    EXPECT_EQ(Footer(documents[9].pages.at(0)), Blanks(37) + "Page 10/10" + Blanks(37));
}

TEST_F(LoggerToPrinterTest, TextsAreDrawnAtTheMarginLineByLineAndTheFooterBelowTheBody) {
    CLoggerToPrinter print(&data);
    ASSERT_EQ(print.PrintTextFile(TextFile(2), 0), PrintResult::Printed);
    const std::vector<PrintedDocument> documents = printer.recorder.Documents();
    ASSERT_EQ(documents.size(), 1U);
    const std::vector<DrawnText>& page = documents[0].pages.at(0);
    // Two lines, the empty read after them and the footer. The expected table has exactly four
    // rows, so the size is asserted before the loop indexes it.
    ASSERT_EQ(page.size(), 4U);
    // Body row i is drawn at (2 + i) x 60, so the first is at 120. The footer position counts a
    // full body of 47 rows, so it stays at 3060 however few lines the page holds.
    const int expected[][2] = {{70, 120}, {70, 180}, {70, 240}, {70, (47 + 4) * 60}};
    for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(page[i].x, expected[i][0]) << i;
        EXPECT_EQ(page[i].y, expected[i][1]) << i;
    }
    // The footer is drawn at the same left margin as the body and is centred by the blanks inside
    // its text.
    EXPECT_EQ(Footer(page), Blanks(38) + "Page 1/1" + Blanks(38));
}

TEST_F(LoggerToPrinterTest, ALongLineContinuesOnTheNextLine) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    // A line is cut after 85 characters, one more than the 84 used for centring. A length of
    // exactly 170 gives two full pieces and no empty third, while an empty line still gives one
    // empty piece.
    const Case cases[] = {{84, {84}},      {85, {85}},         {86, {85, 1}},
                          {170, {85, 85}}, {171, {85, 85, 1}}, {0, {0}}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines =
            CLoggerToPrinter::PrintLines(std::string(c.length, 'a') + "\r\n");
        ASSERT_EQ(lines.size(), c.pieces.size() + 1) << c.length;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(lines[i].size(), c.pieces[i]) << c.length;
        }
        EXPECT_EQ(lines.back(), "");
    }
    printer.recorder.Clear();
    CLoggerToPrinter print(&data);
    // This text has no line end, so the body holds just the two pieces and no empty line after
    // them.
    ASSERT_EQ(print.PrintTextFile(Write(std::string(86, 'b')), 0), PrintResult::Printed);
    const std::vector<std::string> body = Body(printer.recorder.Documents().at(0).pages.at(0));
    EXPECT_EQ(body, (std::vector<std::string>{std::string(85, 'b'), "b"}));
}

// A longer line continues as the next line after its first 85 characters, blanks or not.
TEST_F(LoggerToPrinterTest, ALongLineContinuesAfterEightyFiveCharacters) {
    // "User Field:" has 11 characters, so the label is padded to 23 columns and 85 - 23 = 62
    // characters of the value fit on the first line, up to the "D" of "DS3".
    const std::string pad = std::string(23 - 11, ' ');
    struct Case {
        std::string line;
        std::vector<std::string> printed;
    };
    const std::string label = "User Field:" + pad;
    const std::string value =
        "Span B acceptance after the repair: check that going back to DS3 works at once";
    // Blanks at a cut are kept and not trimmed: after 84 characters the first of two blanks ends
    // the line and the second begins the next one.
    const Case cases[] = {
        {label + value,
         {label + "Span B acceptance after the repair: check that going back to D",
          "S3 works at once"}},
        // The 86th character is a blank: it begins the next line.
        {std::string(85, 'x') + " yy", {std::string(85, 'x'), " yy"}},
        {"   " + std::string(90, 'z'), {"   " + std::string(82, 'z'), std::string(8, 'z')}},
        {std::string(84, 'w') + "  " + std::string(10, 'v'),
         {std::string(84, 'w') + " ", " " + std::string(10, 'v')}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = PrintedPieces(c.line);
        EXPECT_EQ(lines, c.printed) << c.line;
        for (const std::string& line : lines) {
            // Bytes can be compared with the chunk here because these texts are plain ASCII, one
            // byte for each character.
            EXPECT_LE(line.size(), CLoggerToPrinter::kLineChunk);
        }
    }
}

// A character of several bytes (UTF-8, as the profile texts are typed) takes one column: a line of
// 85 such characters prints whole, and a longer line without a blank is cut between characters,
// never inside one.
TEST_F(LoggerToPrinterTest, ALongLineIsCutBetweenCharactersNotBytes) {
    // Written as byte escapes so that the test does not depend on the encoding the compiler
    // assumes for the source.
    const std::string e = "\xC3\xA9";        // é, two bytes
    const std::string euro = "\xE2\x82\xAC"; // €, three bytes
    const auto times = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += text;
        }
        return out;
    };
    struct Case {
        std::string line;
        std::vector<std::string> printed;
    };
    // 85 two-byte characters are 170 bytes and still one line; a cut after 85 bytes would fall
    // inside the 43rd of them. In the last case 12 + 70 + 1 + 2 = 85 characters fill the first
    // line.
    const Case cases[] = {
        {times(e, 85), {times(e, 85)}},
        {std::string(84, 'a') + e + "bbb", {std::string(84, 'a') + e, "bbb"}},
        {times(euro, 90), {times(euro, 85), times(euro, 5)}},
        // The blank is the 86th character: it begins the next line.
        {times(e, 85) + " " + e, {times(e, 85), " " + e}},
        {"User Field: " + times(e, 70) + " " + times(e, 10),
         {"User Field: " + times(e, 70) + " " + times(e, 2), times(e, 8)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintedPieces(c.line), c.printed) << c.line;
    }
}

TEST_F(LoggerToPrinterTest, AFileThatCannotBeOpenedPrintsNothing) {
    CLoggerToPrinter print(&data);
    // The printer is present, so the answer is WriteFailed and not NoPrinter, the same answer as
    // for a report that could not be written.
    EXPECT_EQ(print.PrintTextFile(m_home.Path() + "/none.txt", 0), PrintResult::WriteFailed);
    EXPECT_TRUE(printer.recorder.Documents().empty());
}

TEST_F(LoggerToPrinterTest, TheDeviceStatusOfTheDocumentIsAnswered) {
    const std::pair<PrintStatus, PrintResult> cases[] = {
        {PrintStatus::Printed, PrintResult::Printed},
        {PrintStatus::Failed, PrintResult::Failed},
    };
    for (const auto& [status, result] : cases) {
        // The device reports this status when the document ends, so it must be set before the
        // print starts.
        printer.recorder.settings.endStatus = status;
        CLoggerToPrinter print(&data);
        EXPECT_EQ(print.PrintTextFile(TextFile(1), 0), result);
    }
}

TEST_F(LoggerToPrinterTest, AReportIsPrintedFromATemporaryFileThatIsRemovedAfter) {
    CLoggerToPrinter print(&data);
    ASSERT_EQ(print.PrintReport(1, ReportKind::Logger, 0, 0, 0), PrintResult::Printed);
    // The path can still be asked after the print, when the file itself is already gone.
    const std::string temp = print.TemporaryFile();
    EXPECT_EQ(std::filesystem::path(temp).parent_path().string(),
              platform::FolderPath(platform::Folder::Temp));
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_TRUE(TempFolderFiles().empty());
    const std::vector<PrintedDocument> documents = printer.recorder.Documents();
    ASSERT_EQ(documents.size(), 1U);
    const std::vector<std::string> body = Body(documents[0].pages.at(0));
    // Guards the two indexed reads below: a report begins with an empty line, followed by its
    // centred title.
    ASSERT_GE(body.size(), 3U);
    EXPECT_EQ(body[0], "");
    std::string title = "Vurn Logger Report";
    CLoggerToPrinter::CenterLine(title, 84);
    EXPECT_EQ(body[1], title);
}

// A unit that does not answer the scan status (the link lost mid-report).
BYTE NoAnswer(SessionHandle*, uds::Request, uds::Call&) {
    return 2;
}

// A report the unit did not answer every read of is not printed: nothing reaches the printer,
// the print answers that the report could not be written, and its temporary file goes.
TEST_F(LoggerToPrinterTest, AReportWithAnUnansweredReadIsNotPrinted) {
    // A copy of the default table, so that replacing one entry leaves the shared defaults
    // unchanged and the other requests answer as usual.
    uds::RequestTable table = uds::DefaultRequests();
    table[static_cast<std::size_t>(uds::Request::GetFromTargetScanStatusInfoAPI)] = &NoAnswer;
    uds_test::FakeLink link;
    data.SetRequestTable(&table);
    data.SetLink(&link);
    CLoggerToPrinter print(&data);
    EXPECT_EQ(print.PrintReport(1, ReportKind::SmartModeAlarmScan, 0, 0, 0),
              PrintResult::WriteFailed);
    // The table and the link are locals of this test, while data lives on into TearDown, so both
    // pointers are taken back first. The check above is an EXPECT so that a failure still reaches
    // these lines.
    data.SetLink(nullptr);
    data.SetRequestTable(&uds::DefaultRequests());
    EXPECT_TRUE(printer.recorder.Documents().empty());
    EXPECT_TRUE(TempFolderFiles().empty());
}

TEST_F(LoggerToPrinterTest, TwoPrintsAtOnceEachHaveTheirOwnFile) {
    constexpr int kRounds = 20;
    // Each thread appends to its own vector, so the lists need no lock; they are compared after
    // the join. The data and the recorder are shared by both threads.
    std::vector<std::string> files[2];
    auto printMany = [this, &files](int which) {
        for (int i = 0; i < kRounds; ++i) {
            CLoggerToPrinter print(&data);
            EXPECT_EQ(print.PrintReport(1, ReportKind::Logger, 0, 0, 0), PrintResult::Printed);
            files[which].push_back(print.TemporaryFile());
        }
    };
    std::thread script(printMany, 0);
    printMany(1);
    // Must come before the documents and both file lists are read, as the other thread may still
    // be adding to them.
    script.join();
    const std::vector<PrintedDocument> documents = printer.recorder.Documents();
    // A report of this kind fits on one page and each page is a document, so two threads of 20
    // rounds give 40 documents.
    ASSERT_EQ(documents.size(), 2U * kRounds);
    // Each print holds one whole report: the same lines as a print alone.
    for (const PrintedDocument& document : documents) {
        EXPECT_EQ(document.pages.size(), documents[0].pages.size());
        EXPECT_EQ(Body(document.pages.at(0)), Body(documents[0].pages.at(0)));
    }
    for (const std::string& file : files[0]) {
        // Names are compared between the two threads over all rounds. One thread prints one report
        // after another, so a repeat within its own list is not checked.
        EXPECT_EQ(std::count(files[1].begin(), files[1].end(), file), 0) << file;
    }
    EXPECT_TRUE(TempFolderFiles().empty());
}

TEST_F(LoggerToPrinterTest, ProfileTextsAreReadAtConstruction) {
    PROFILE_INFO profile{};
    // The stored profile is read first and two texts are changed in it, so the other fields go
    // back unchanged.
    data.GetProfileInfo(profile, 0);
    std::strcpy(profile.profileText4, "Bay 4");
    std::strcpy(profile.profileText6, "Span east");
    data.SetProfileInfo(profile);
    // Made after SetProfileInfo, because the texts are taken in the constructor.
    CLoggerToPrinter print(&data);
    EXPECT_EQ(std::string(print.UnitLocation().c_str()), "Bay 4");
    EXPECT_EQ(std::string(print.UserField().c_str()), "Span east");
}

} // namespace logger_to_printer_test
