// One writer shared by the GUI thread and the script thread: each thread's reports come out
// whole and unmixed however the two interleave, and a page may change a display choice while a
// report reads it.

#include "tests/reports/SettingReportFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace report_threads_test {

std::string Read(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // The print time is the only text that may differ between two writes of one report.
    return std::regex_replace(text.str(), std::regex("Printed on [0-9: -]{17}"), "Printed on");
}

class ReportThreadsTest : public setting_report_fixture::SettingReportTest {
protected:
    void SetUp() override {
        SettingReportTest::SetUp();
        // Test 1 a DS1 signal measurement, test 2 a DS3 path.
        SetTestTypes(50, 2);
    }
    ReportRequest Request(ReportKind kind, DWORD test, const std::string& path) const {
        ReportRequest request;
        request.test = test;
        request.kind = kind;
        request.last = -1;
        request.path = path;
        return request;
    }
};

// The report with its print stamps blanked: two writes a second apart differ only there.
std::string WithoutPrintStamps(const std::string& text) {
    static const std::regex kStamp("Printed on \\d\\d-\\d\\d-\\d\\d at \\d\\d:\\d\\d:\\d\\d");
    return std::regex_replace(text, kStamp, "Printed on yy-mm-dd at hh:mm:ss");
}

TEST_F(ReportThreadsTest, TwoThreadsWriteTheirReportsWholeThroughOneWriter) {
    const std::string guiPath = m_home.Path() + "/gui.prn";
    const std::string scriptPath = m_home.Path() + "/script.prn";
    const ReportRequest gui = Request(ReportKind::Logger, 2, guiPath);
    const ReportRequest script = Request(ReportKind::Stat, 1, scriptPath);
    // Each report written alone first: what every later write must give again.
    ASSERT_TRUE(writer.SaveReport(gui));
    ASSERT_TRUE(writer.SaveReport(script));
    const std::string guiAlone = WithoutPrintStamps(Read(guiPath));
    const std::string scriptAlone = WithoutPrintStamps(Read(scriptPath));
    ASSERT_NE(guiAlone.find("Vurn Logger Report"), std::string::npos);
    ASSERT_NE(scriptAlone.find("Vurn DS1 Signal Test Report"), std::string::npos);

    constexpr int kRounds = 40;
    std::vector<std::string> guiTexts;
    std::vector<std::string> scriptTexts;
    bool guiOk = true;
    bool scriptOk = true;
    std::thread scriptThread([&] {
        for (int i = 0; i < kRounds; ++i) {
            scriptOk = writer.SaveReport(script) && scriptOk;
            scriptTexts.push_back(WithoutPrintStamps(Read(scriptPath)));
        }
    });
    for (int i = 0; i < kRounds; ++i) {
        // A page changes a display choice between two of its own reports.
        writer.m_bChannelNumbering = static_cast<BYTE>(i % 2);
        writer.m_nLatencyUnit = static_cast<BYTE>(i % 5);
        guiOk = writer.SaveReport(gui) && guiOk;
        guiTexts.push_back(WithoutPrintStamps(Read(guiPath)));
    }
    scriptThread.join();
    EXPECT_TRUE(guiOk);
    EXPECT_TRUE(scriptOk);
    for (int i = 0; i < kRounds; ++i) {
        EXPECT_EQ(guiTexts[static_cast<std::size_t>(i)], guiAlone) << i;
        EXPECT_EQ(scriptTexts[static_cast<std::size_t>(i)], scriptAlone) << i;
    }
}

} // namespace report_threads_test
