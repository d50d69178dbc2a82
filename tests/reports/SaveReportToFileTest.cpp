// The writer's two entry points against the offline data layer with its host defaults.

#include "src/reports/SaveReportToFile.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace save_report_to_file_test {

// The writer is made by the data layer through the registered factory. The fixture only borrows
// the pointer and does not delete it.
class SaveReportToFileEntryTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        // The factory has to be in place before the writer is first asked for, since the data
        // layer has no writer without one.
        SetReportWriterFactory(&MakeSaveReportToFile);
        data.InitRecordDefaults();
        writer = GetSaveReportToFile(data);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null writer.
        ASSERT_NE(writer, nullptr);
        path = m_home.Path() + "/report.prn";
    }
    // The factory is set outside the fixture's own objects and would otherwise stay registered for
    // the tests that follow.
    void TearDown() override { SetReportWriterFactory(nullptr); }

    // Replaces whatever the file held. The stream is a temporary that closes at the end of the
    // statement, so the bytes are in the file before the writer opens it. Binary mode keeps the
    // line ends as written.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Returns the whole file unchanged, line ends included. A file that cannot be opened also
    // reads as "".
    std::string Read() const {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    // The kind is taken as a number so that a test can ask for one such as 5, for which the writer
    // adds nothing. The range starts out as 0 to 0.
    ReportRequest Request(BYTE append, std::int32_t kind) const {
        ReportRequest request;
        request.test = 1;
        request.append = append;
        request.kind = static_cast<ReportKind>(kind);
        request.first = 0;
        request.last = 0;
        request.path = path;
        return request;
    }

    CUpdateDataStruct data;
    SaveReportToFile* writer = nullptr;
    std::string path;
};

// Loading the defaults again must not replace the writer, because others keep the pointer and the
// display choices live in it.
TEST_F(SaveReportToFileEntryTest, TheDataLayerMakesOneWriterAndKeepsItAcrossOpenings) {
    IReportWriter* first = data.GetReportWriter();
    data.InitRecordDefaults();
    EXPECT_EQ(data.GetReportWriter(), first);
    EXPECT_EQ(writer->DataLayer(), &data);
    // The display choices start as the pages expect them.
    EXPECT_EQ(writer->m_nHalfLineColumn, 40);
    EXPECT_EQ(writer->m_bChannelNumbering, 0);
    EXPECT_EQ(writer->m_nThroughputUnit, 2);
    EXPECT_EQ(writer->m_nBackToBackUnit, 8);
    EXPECT_EQ(writer->m_nLatencyUnit, 2);
    EXPECT_EQ(writer->m_nFrameLossUnit, 6);
    EXPECT_EQ(writer->m_nSmartModeWording, 0);
    EXPECT_EQ(writer->m_nSmartModePathNumbering, 0);
}

// The data layer answers 1 or 0 where the writer answers true or false. A kind that writes nothing
// still counts as a success, and the file has been emptied by then.
TEST_F(SaveReportToFileEntryTest, AnUnknownKindWithoutAppendLeavesAnEmptyFile) {
    Write("earlier report\r\n");
    EXPECT_EQ(data.SaveReport(Request(0, 5)), 1);
    EXPECT_EQ(Read(), "");
}

TEST_F(SaveReportToFileEntryTest, AppendKeepsTheFileAndOnlyAppendOneDoes) {
    Write("earlier report\r\n");
    EXPECT_TRUE(writer->SaveReport(Request(1, 5)));
    EXPECT_EQ(Read(), "earlier report\r\n");
    // Any value other than 1 empties the file.
    EXPECT_TRUE(writer->SaveReport(Request(2, 5)));
    EXPECT_EQ(Read(), "");
}

// An appended report is added to the very file the operator keeps (a second name for it sees the
// report too) after its old bytes, which are not rewritten; a report that does not fit is cut off
// again and the file keeps exactly what it held.
TEST_F(SaveReportToFileEntryTest, AnAppendedReportGoesAfterTheOldBytesOfTheSameFile) {
    Write("earlier report\r\n");
    const std::string second = m_home.Path() + "/same.prn";
    // The hard link gives the same file a second name. Had the writer put a new file in place of
    // the old one, this name would still show the old bytes.
    ASSERT_EQ(::link(path.c_str(), second.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(writer->SaveReport(Request(1, 1)));
    const std::string appended = Read();
    // The report begins with an empty line, which is the second line end here.
    EXPECT_EQ(appended.rfind("earlier report\r\n\r\n", 0), 0u);
    // The 2 is that empty line alone, so a larger size shows that report text follows it.
    EXPECT_GT(appended.size(), std::string("earlier report\r\n").size() + 2);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The same inode number means that the path still names the same file.
    EXPECT_EQ(after.st_ino, before.st_ino);
    std::ifstream other(second, std::ios::binary);
    std::ostringstream otherText;
    otherText << other.rdbuf();
    EXPECT_EQ(otherText.str(), appended);

    {
        // The limit leaves room for 10 more bytes, so the report starts to go out and fails part
        // way, which is when bytes have to be taken back. It ends with the block.
        sui::test::ScopedFileSizeLimit limit(appended.size() + 10);
        EXPECT_FALSE(writer->SaveReport(Request(1, 1)));
    }
    EXPECT_EQ(Read(), appended);
    // This is the system's own text for a write past the file size limit.
    EXPECT_EQ(writer->FailureReason(), "File too large");
}

// Only SaveReport acts on the append choice. WriteReport adds to the file even though both
// requests carry append 0, and whether its second argument is 1 or 0.
TEST_F(SaveReportToFileEntryTest, WriteReportNeverEmptiesTheFile) {
    Write("earlier report\r\n");
    EXPECT_TRUE(writer->WriteReport(Request(0, 5), 1));
    EXPECT_EQ(Read(), "earlier report\r\n");
    EXPECT_TRUE(writer->WriteReport(Request(0, 1), 0));
    EXPECT_EQ(Read().rfind("earlier report\r\n\r\n", 0), 0u);
    EXPECT_EQ(std::string(writer->ReportPath().c_str()), path);
}

// The low byte of the test number decides, and it must be 1 or 2: 0x100 has 0 there and is
// refused, 0x102 has 2 and 0x201 has 1, and both are written. Kind 4 is not tied to a test, so 0
// and 3 pass.
TEST_F(SaveReportToFileEntryTest, APerTestReportForANonexistentTestIsRefused) {
    struct Case {
        std::int32_t kind;
        DWORD test;
        bool written;
    };
    const Case cases[] = {
        {1, 0, false},   {1, 3, false},     {2, 3, false},    {3, 3, false},
        {3, 255, false}, {1, 0x100, false}, {2, 0x102, true}, {1, 0x201, true},
        {4, 3, true},    {4, 0, true},      {1, 2, true},
    };
    for (const Case& c : cases) {
        // Both entry points have to refuse the same requests, so each case runs through both,
        // starting from the same file.
        for (bool save : {true, false}) {
            Write("earlier report\r\n");
            ReportRequest request = Request(0, c.kind);
            request.test = c.test;
            const bool answer =
                save ? writer->SaveReport(request) : writer->WriteReport(request, 0);
            EXPECT_EQ(answer, c.written) << c.kind << " " << c.test;
            const std::string text = Read();
            if (c.written) {
                // Emptied by SaveReport, then the report; added to by WriteReport.
                EXPECT_EQ(text.rfind("earlier report\r\n", 0) == 0, !save) << c.kind;
                // The earlier text is 16 bytes long, 14 characters and the line end. A longer file
                // means that WriteReport added something.
                EXPECT_GT(text.size(), save ? 0u : 16u) << c.kind << " " << c.test;
            } else {
                // Not even emptied.
                EXPECT_EQ(text, "earlier report\r\n") << c.kind << " " << c.test;
            }
        }
    }
}

// The last index takes the value of the first, so 7 and -1 become 7 to 7. Any other last index,
// such as 12, is kept.
TEST_F(SaveReportToFileEntryTest, ALastOfMinusOneMakesTheRangeEmpty) {
    ReportRequest request = Request(0, 1);
    request.first = 7;
    request.last = -1;
    writer->SaveReport(request);
    EXPECT_EQ(writer->FirstIndex(), 7u);
    EXPECT_EQ(writer->LastIndex(), 7u);
    request.last = 12;
    writer->WriteReport(request, 0);
    EXPECT_EQ(writer->FirstIndex(), 7u);
    EXPECT_EQ(writer->LastIndex(), 12u);
}

TEST_F(SaveReportToFileEntryTest, EachRequestRereadsTheUserProfile) {
    PROFILE_INFO profile{};
    data.GetProfileInfo(profile, 0);
    std::strcpy(profile.profileText4, "Shelf 3, bay 12");
    // Fills the field to its last byte and leaves no terminating zero, so reading it as an
    // ordinary C string would run into whatever follows it.
    std::memset(profile.profileText6, 'u', sizeof profile.profileText6);
    data.SetProfileInfo(profile);
    // Kind 5 writes no report, yet the profile is read, so the reading does not depend on the
    // kind.
    EXPECT_TRUE(writer->SaveReport(Request(0, 5)));
    EXPECT_EQ(std::string(writer->UnitLocation().c_str()), "Shelf 3, bay 12");
    // A field filled to its end is taken to its width, never beyond.
    EXPECT_EQ(std::string(writer->UserField().c_str()),
              std::string(sizeof profile.profileText6, 'u'));
}

// The folder does not exist, so the file cannot be created either. The writer answers false, the
// data layer 0.
TEST_F(SaveReportToFileEntryTest, AFileThatCannotBeOpenedIsAFailure) {
    ReportRequest request = Request(0, 1);
    request.path = m_home.Path() + "/no such folder/report.prn";
    EXPECT_FALSE(writer->SaveReport(request));
    EXPECT_EQ(data.SaveReport(request), 0);
    // A failure does not stick to the next request.
    EXPECT_EQ(data.SaveReport(Request(0, 1)), 1);
}

TEST_F(SaveReportToFileEntryTest, ASectionThatCannotOpenTheFileIsAFailure) {
    ReportRequest request = Request(1, 1);
    request.path = m_home.Path() + "/no such folder/report.prn";
    // This call only serves to give the writer the path, which the section opening below then
    // uses. Its answer does not matter here.
    writer->WriteReport(request, 0);
    SaveReportToFile::SectionStream stream;
    EXPECT_FALSE(writer->OpenForAppend(stream));
    // Closing is also allowed after an opening that failed, and the same stream is used again
    // further down.
    writer->CloseSection(stream);

    // A signal test request of a test that measures no signal takes the path and writes nothing.
    writer->WriteReport(Request(1, 3), 0);
    ASSERT_TRUE(writer->OpenForAppend(stream));
    SaveReportToFile::WriteLine(stream, "line");
    writer->CloseSection(stream);
    EXPECT_EQ(Read(), "line\r\n");
}

// There is no fixture here to register a factory, and the test clears it itself so that it does
// not depend on what ran before.
TEST(SaveReportToFileFactoryTest, WithoutAFactoryTheDataLayerHasNoWriter) {
    SetReportWriterFactory(nullptr);
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    EXPECT_EQ(data.GetReportWriter(), nullptr);
    ReportRequest request;
    request.path = "unused.prn";
    // Without a writer the request answers 0, the same as a report that failed.
    EXPECT_EQ(data.SaveReport(request), 0);
}

} // namespace save_report_to_file_test
