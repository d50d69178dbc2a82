// The setting, signal test and Smart Mode headers against the offline data layer.

#include "src/data/CUpdateDataStruct.h"
#include "src/reports/SaveReportToFile.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace report_headers_test {

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

// With an odd number of spare columns the extra blank goes on the left: 31 characters in 84 leave
// 53, split into 27 before and 26 after. Text as wide as the field or wider comes back unchanged.
std::string Centred(const std::string& text, std::size_t width) {
    const std::size_t spare = text.size() < width ? width - text.size() : 0;
    return Blanks(spare - spare / 2) + text + Blanks(spare / 2);
}

class ReportHeadersFileTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        data.InitRecordDefaults();
        path = m_home.Path() + "/headers.prn";
        // The headers write to the path of the request in progress.
        ReportRequest request;
        request.kind = ReportKind::Setting;
        request.path = path;
        // The assertion is fatal, so if the report can't be saved the test body is skipped, while
        // TearDown still runs.
        ASSERT_TRUE(writer.SaveReport(request));
        // The headers are written alone below, into an empty file.
        std::ofstream(path, std::ios::binary | std::ios::trunc).flush();
    }
    void TearDown() override { data.DeleteLoggers(); }

    // Builds a 98-byte record by hand and passes it straight to the data layer's callback, so no
    // live source is needed. The size goes at offset 0, the type at 4, the time in milliseconds at
    // 8 and the name at 56. At most 20 name bytes are copied; the zero fill ends the name even
    // when it uses all 20.
    void SendTestCase(DWORD type, ULONGLONG timeMs, const char* name) {
        std::vector<BYTE> record(98, 0);
        const DWORD size = 98;
        std::memcpy(record.data(), &size, 4);
        std::memcpy(record.data() + 4, &type, 4);
        std::memcpy(record.data() + 8, &timeMs, 8);
        std::strncpy(reinterpret_cast<char*>(record.data() + 56), name, 20);
        CUpdateDataStruct::UpdateCallback(nullptr, &data, 38, record.data(), 98);
    }
    // Splits the file at each CR LF and drops the line ends. Text after the last CR LF is not
    // returned, so an unterminated last line would show up as a missing entry. Binary mode keeps
    // the CR characters visible on every platform.
    std::vector<std::string> Lines() const {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        std::vector<std::string> lines;
        const std::string all = text.str();
        std::size_t start = 0;
        for (std::size_t end = all.find("\r\n"); end != std::string::npos;
             end = all.find("\r\n", start)) {
            lines.push_back(all.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // Must stay declared before the writer, which holds its address: members are built in this
    // order and destroyed in reverse.
    CUpdateDataStruct data;
    SaveReportToFile writer{&data};
    std::string path;
};

// Checks only the shape, since the digits depend on the clock. Used with regex_match, it also
// rejects anything after the time.
const std::regex kPrintedOn("Printed on \\d\\d-\\d\\d-\\d\\d at \\d\\d:\\d\\d:\\d\\d");

TEST_F(ReportHeadersFileTest, TheSettingHeaderShowsTheTestTimerUnderItsLegend) {
    // One day, one hour, one minute, one second and 999 ms.
    SendTestCase(1, 90061999, "Span A");
    writer.WriteSettingHeader(1);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], Centred("Vurn Setting and Summary Report", 84));
    EXPECT_EQ(lines[2], Centred("Span A", 84));
    EXPECT_EQ(lines[3], "");
    // Labels are padded to 23 columns, here 11 + 12, so the values below line up.
    EXPECT_EQ(lines[4], "User Field:" + Blanks(12));
    EXPECT_EQ(lines[5], "Unit Location" + Blanks(10));
    EXPECT_EQ(lines[6], Blanks(50) + "yy-mm-dd");
    // The 999 ms are dropped, not rounded up. The date starts at column 23 + 11 + 5 + 11 = 50,
    // where the legend stands.
    const std::string timer = "Test Timer:" + Blanks(12) + "1d:01:01:01     ";
    EXPECT_EQ(lines[7].substr(0, timer.size()), timer);
    EXPECT_TRUE(std::regex_match(lines[7].substr(timer.size()), kPrintedOn)) << lines[7];
    // An 11-character timer puts the print date under the legend.
    EXPECT_EQ(lines[7].find("Printed on ") + 11, lines[6].find("yy-mm-dd"));
    EXPECT_EQ(lines[8].substr(0, 23), "Test Started at:" + Blanks(7));
    EXPECT_EQ(lines[9], "Test Setup:" + Blanks(12) + "DS1 -> DS1/DS0 Analyzer");
    EXPECT_EQ(lines[10], "History:" + Blanks(15) + "No Events ");
    EXPECT_EQ(lines[11], "-" + std::string(82, '=') + "-");
    EXPECT_EQ(lines[12], "");
}

TEST_F(ReportHeadersFileTest, TenDaysMoveThePrintDatePastItsLegend) {
    SendTestCase(1, 10ull * 86400 * 1000, "Span A");
    writer.WriteSettingHeader(1);
    const std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[7].substr(0, 35), "Test Timer:" + Blanks(12) + "10d:00:00:00");
    // Ten days make the timer 12 characters long, and the padding after it does not shrink, so the
    // date starts at column 51 while the legend stays at 50.
    EXPECT_EQ(lines[7].find("Printed on ") + 11, lines[6].find("yy-mm-dd") + 1);
}

TEST_F(ReportHeadersFileTest, TheSignalTestHeaderCentresInNinetyAndFollowsSdhNaming) {
    SendTestCase(50, 0, "Level");
    data.SetNamingMode(1);
    writer.WriteSignalTestHeader(0, 1);
    data.SetNamingMode(0);
    // The second header is added after the first: ten lines each give the 20 below, with the
    // second title at index 10. The naming mode is set before each call because the title is
    // written during it.
    writer.WriteSignalTestHeader(6, 1);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 20u);
    // No empty line before the title.
    EXPECT_EQ(lines[0], Centred("Vurn 1.5M Signal Test Report", 90));
    EXPECT_EQ(lines[1], Centred("Level", 90));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[5], Blanks(50) + "yy-mm-dd");
    // The rule stays 84 characters wide although the titles are centred in 90.
    EXPECT_EQ(lines[8], "-" + std::string(82, '=') + "-");
    EXPECT_EQ(lines[10], Centred("Vurn E4 Signal Test Report", 90));
}

TEST_F(ReportHeadersFileTest, TheSmartModeHeaderCentresItsPrintTime) {
    // No test case is sent first; this header is written from the defaults set in SetUp.
    writer.WriteSmartModeHeader();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], Centred("Vurn SmartMode/AlarmScan Report", 84));
    // "Printed on yy-mm-dd at hh:mm:ss" is 31 characters: 27 blanks before, 26 after.
    EXPECT_EQ(lines[2].size(), 84u);
    EXPECT_TRUE(
        std::regex_match(lines[2], std::regex(Blanks(27) + "Printed on .{8} at .{8}" + Blanks(26))))
        << lines[2];
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "-" + std::string(82, '=') + "-");
}

} // namespace report_headers_test
