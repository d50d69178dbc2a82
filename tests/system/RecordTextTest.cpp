// Texts in any language through the unit's single-byte records: what the options tab's user
// information sends is the unit's code page (Windows-1252), read back it shows as typed on the
// page, the status line and in the report file, which is UTF-8. A character the record cannot hold
// is refused where it is typed, with a message naming it, and nothing is sent.

#include "src/controls/RecordText.h"
#include "platform/base/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "src/app/TestStatusLine.h"
#include "src/opcodes/records/TargetInfoRecords.h"
#include "src/reports/SaveReportToFile.h"
#include "src/system/TabOptions.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/TempHome.h"
#include "tests/system/ToolsTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace record_text_test {

using T = CTabOptions;

// The test case as the unit sends it (struct id 38, 98 bytes) with Test 1's name in its bytes.
std::vector<BYTE> TestCaseNamed(const std::string& cp1252Name) {
    std::vector<BYTE> record(98, 0);
    const DWORD size = 98;
    const DWORD type = 1; // DS1
    std::memcpy(record.data(), &size, 4);
    std::memcpy(record.data() + 4, &type, 4);
    std::memcpy(record.data() + 56, cp1252Name.data(),
                std::min<std::size_t>(20, cp1252Name.size()));
    return record;
}

// The status lines over the data layer's cache, as the main window builds them.
class CacheTitles : public app::TitleSource {
public:
    explicit CacheTitles(CUpdateDataStruct& data) : m_data(data) {}
    std::vector<BYTE> CachedRecord(DWORD id) override {
        // Room for any record the titles read; the cache fills what it holds.
        std::vector<BYTE> record(1024, 0);
        m_data.ReadCache(static_cast<WORD>(id), 0, record.data(),
                         static_cast<DWORD>(record.size()));
        return record;
    }
    BYTE RoundTripDelayConfig(int, std::vector<BYTE>& record) override {
        record.assign(64, 0);
        return 0;
    }
    bool SdhNaming() override { return false; }
    BYTE ChannelNumbering() override { return 1; }
    int ResourceOwner(int) override { return -1; }

private:
    CUpdateDataStruct& m_data;
};

class RecordTextTest : public tools_test_support::ToolsPageTest {
protected:
    void SetUp() override {
        // The data layer takes its report writer as it starts.
        SetReportWriterFactory(&MakeSaveReportToFile);
        ToolsPageTest::SetUp();
        system_pages::RegisterToolsTab(
            T::IDD, [](CTabTools& tools, CUpdateDataStruct* data, CMacro*) {
                return std::make_unique<CTabOptions>(tools, tools.Host(), data);
            });
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return IDOK;
        });
        ASSERT_NE(GetSaveReportToFile(uds), nullptr);
    }
    void TearDown() override {
        // The reports made loggers; they go while the callback's sink is still there.
        uds.DeleteLoggers();
        SetReportWriterFactory(nullptr);
        ui::SetMessageBoxAnswerer(nullptr);
        ToolsPageTest::TearDown();
        system_pages::RegisterToolsTab(T::IDD, nullptr);
    }
    CTabOptions& Options() {
        if (page == nullptr) {
            MakePage();
            EXPECT_TRUE(test_support::ClickOnScreen(*page, CTabTools::IDC_CLICK_AREAS[1]));
            ui::test::PumpEvents();
        }
        return *page->OptionsTab();
    }
    PROFILE_INFO Profile() {
        PROFILE_INFO profile{};
        uds.GetProfileInfo(profile, 0);
        return profile;
    }
    // The logger report of Test 1 as the file holds it.
    std::string ReportFile() {
        const std::string path = home.Path() + "/report.prn";
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::Logger;
        request.first = 0;
        request.last = -1;
        request.path = path;
        EXPECT_EQ(uds.SaveReport(request), 1);
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    sui::test::TempHome home;
    std::vector<std::string> boxes;
};

struct Case {
    const char* what;
    const char* text;
    const char* refused; // the character named, or null when the text is stored
};

const Case kCases[] = {
    {"Latin-1", "Süd-DS3 Prüfung", nullptr},
    {"Central European the code page holds", "Kraków Šibenik", nullptr},
    {"Central European it does not hold", "Łódź Brno", "Ł"},
    {"CJK", "Büro Zürich 日本", "日"},
};

TEST_F(RecordTextTest, UserInformationIsStoredInTheUnitsCodePageOrRefusedAtEntry) {
    struct Field {
        const char* name;
        int control;
        std::size_t offset;      // in PROFILE_INFO
        const char* reportLabel; // the report line that shows it, or null
    };
    const Field fields[] = {
        {"Contact Name", T::IDC_CONTACT, 4, nullptr},
        {"User Field", T::IDC_USER_FIELD, 404, "User Field:"},
    };
    for (const Field& field : fields) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(field.name) + ", " + c.what);
            boxes.clear();
            CTabOptions& options = Options();
            const PROFILE_INFO before = Profile();
            for (const Field& other : fields) {
                options.SetDlgItemText(other.control, "");
            }
            ASSERT_TRUE(ui::test::TypeText(options, field.control, c.text));
            ASSERT_EQ(options.GetDlgItemText(field.control), c.text);
            ASSERT_TRUE(test_support::ClickOnScreen(options, T::IDC_INFO_UPDATE));
            const PROFILE_INFO after = Profile();
            const char* stored = reinterpret_cast<const char*>(&after) + field.offset;
            if (c.refused != nullptr) {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_EQ(boxes[0], record_text::RefusalText(c.refused));
                EXPECT_EQ(std::memcmp(&before, &after, sizeof after), 0) << "nothing is sent";
                EXPECT_EQ(options.GetDlgItemText(field.control), c.text) << "kept to be mended";
                continue;
            }
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(std::string(stored), platform::Utf8ToCp1252(c.text))
                << "the unit's record holds its code page";
            // The unit's copy read back: the page shows the text as typed.
            PROFILE_INFO echo = after;
            CUpdateDataStruct::UpdateCallback(nullptr, &uds, 112, &echo, sizeof echo);
            options.SetDlgItemText(field.control, "");
            page->OnTargetEvent(112, nullptr);
            page->OnTargetEvent(112, nullptr);
            EXPECT_EQ(options.GetDlgItemText(field.control), c.text);
            if (field.reportLabel != nullptr) {
                std::vector<BYTE> testCase = TestCaseNamed("Span A");
                CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, testCase.data(), 98);
                const std::string report = ReportFile();
                EXPECT_NE(
                    report.find(std::string(field.reportLabel) + std::string(12, ' ') + c.text),
                    std::string::npos)
                    << report;
            }
        }
    }
}

TEST_F(RecordTextTest, ATestNameShowsAsTypedOnTheStatusLineAndInTheReport) {
    for (const Case& c : kCases) {
        if (c.refused != nullptr) {
            continue; // the name's entry refuses it (the test-name dialog's own test)
        }
        SCOPED_TRACE(c.what);
        std::vector<BYTE> record = TestCaseNamed(platform::Utf8ToCp1252(c.text));
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, record.data(), 98);
        CacheTitles titles(uds);
        app::TestStatusLines lines(titles);
        const std::string status = lines.BuildTestStatusText(0)[0];
        EXPECT_EQ(status.rfind(std::string(c.text) + ":[", 0), 0u) << status;
        const std::string report = ReportFile();
        EXPECT_NE(report.find(c.text), std::string::npos) << report;
        EXPECT_EQ(report.find('\xFC'), std::string::npos) << "no byte of the record's code page";
    }
}

// A name shorter than eight characters is padded to eight on the status line, counted in
// characters as shown, whatever bytes they take.
TEST_F(RecordTextTest, AShortTestNameIsPaddedToEightCharactersOnTheStatusLine) {
    struct Short {
        const char* name;
        const char* shown;
    };
    for (const Short& c : {Short{"DS3", "DS3     :["}, Short{"Süd-DS3", "Süd-DS3 :["},
                           Short{"Šü", "Šü      :["}, Short{"Prüfung8", "Prüfung8:["}}) {
        std::vector<BYTE> record = TestCaseNamed(platform::Utf8ToCp1252(c.name));
        CUpdateDataStruct::UpdateCallback(nullptr, &uds, 38, record.data(), 98);
        CacheTitles titles(uds);
        app::TestStatusLines lines(titles);
        const std::string status = lines.BuildTestStatusText(0)[0];
        EXPECT_EQ(status.rfind(c.shown, 0), 0u) << status;
    }
}

} // namespace record_text_test
