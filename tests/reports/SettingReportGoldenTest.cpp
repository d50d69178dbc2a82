// Whole setting reports against the offline data layer with its host defaults and a few fixture
// records, compared with reviewed texts in tests/reports/golden (SUI_UPDATE_GOLDEN=1 rewrites
// them; review the difference before committing).

#include "tests/reports/SettingReportFixture.h"

#include <cstdlib>
#include <regex>

#ifndef SUI_REPORTS_GOLDEN_DIR
#error "SUI_REPORTS_GOLDEN_DIR names the folder of the reviewed reports"
#endif

namespace setting_report_golden_test {

using setting_report_fixture::PmAnswers;
using setting_report_fixture::SettingReportTest;

// One golden report: `type` becomes Test 1's type, `naming` goes to SetNamingMode and `language`
// to g_nLanguage, where 1 gives the French case.
struct Case {
    const char* file;
    DWORD type;
    int naming;
    int language;
};

class SettingReportGoldenTest : public SettingReportTest,
                                public ::testing::WithParamInterface<Case> {
public:
    void SetUp() override {
        SettingReportTest::SetUp();
        data.SetRequestTable(answers.Table());
        // Covers the eleven one-bit standards from 1 to 1024; a request for a standard without an
        // answer would fail.
        setting_report_fixture::AnswerEveryStandard(answers);
    }
    void TearDown() override {
        // `answers` belongs to this class and is destroyed before the base's `data`, so the data
        // layer must get the default table back while the old one still exists.
        data.SetRequestTable(&uds::DefaultRequests());
        SettingReportTest::TearDown();
    }
    std::string Report(const Case& c) {
        data.SetNamingMode(c.naming);
        g_nLanguage = c.language;
        setting_report_fixture::PlaceWholeReportRecords(data, c.type);
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::Setting;
        request.path = path;
        EXPECT_TRUE(writer.SaveReport(request));
        // The print time is the one part of a report that changes from run to run.
        static const std::regex printed("Printed on \\d\\d-\\d\\d-\\d\\d at \\d\\d:\\d\\d:\\d\\d");
        // The file is read only after SaveReport has returned, and the masked text is both what
        // gets compared and what gets stored as golden.
        return std::regex_replace(Text(), printed, "Printed on <date>");
    }
    PmAnswers answers;
};

std::string ReadFile(const std::string& name) {
    // Binary mode keeps the CR LF pairs. A file that can't be opened reads as an empty string, so
    // an absent golden shows up as a failed comparison.
    std::ifstream stream(name, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST_P(SettingReportGoldenTest, TheReportReadsAsReviewed) {
    const Case c = GetParam();
    const std::string text = Report(c);
    // Called for its own expectations on the line ends; the returned lines are dropped.
    Lines();
    const std::string file = std::string(SUI_REPORTS_GOLDEN_DIR) + "/" + c.file;
    const char* update = std::getenv("SUI_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        // The unnamed stream closes at the end of this statement, so the comparison below already
        // reads the new text.
        std::ofstream(file, std::ios::binary) << text;
    }
    EXPECT_EQ(text, ReadFile(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Types, SettingReportGoldenTest,
                         ::testing::Values(Case{"setting-type1.prn", 1, 0, 0},
                                           Case{"setting-type3.prn", 3, 0, 0},
                                           Case{"setting-type13.prn", 13, 0, 0},
                                           Case{"setting-type63.prn", 63, 0, 0},
                                           Case{"setting-type70-french.prn", 70, 0, 1},
                                           Case{"setting-type72.prn", 72, 0, 0},
                                           Case{"setting-type94-sdh.prn", 94, 1, 0},
                                           Case{"setting-type136-sdh.prn", 136, 1, 0},
                                           Case{"setting-type191.prn", 191, 0, 0},
                                           Case{"setting-type216-sdh.prn", 216, 1, 0}));

} // namespace setting_report_golden_test
