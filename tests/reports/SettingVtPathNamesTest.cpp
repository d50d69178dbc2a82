// The setting report names the low-order path a test uses: the unit's multiplex record does not
// carry its kind, so each of the four tributary records prints its own title, labels and contents.

#include "tests/reports/SettingReportFixture.h"

#include <algorithm>

namespace setting_vt_path_names_test {

using setting_report_fixture::SettingReportTest;

class SettingVtPathNamesTest : public SettingReportTest {};

TEST_F(SettingVtPathNamesTest, EachTributaryRecordPrintsItsOwnNames) {
    struct Case {
        const char* name;
        DWORD type;
        DWORD structId;
        int naming;
        const char* title;
        std::string group;
        std::string member;
        std::string content;
    };
    const Case cases[] = {
        {"VC-12 E1 in STM-4 AU-4, SDH naming", 116, 92, 1, "VC-12 MUX Configuration",
         Setting("TUG-2 #", "5"), Setting("VC-12 #", "2"),
         Setting("Unused Timeslot Content", "VC-Unequipped")},
        {"VC-12 E1 in STM-4 AU-4", 116, 92, 0, "VC-12 MUX Configuration", Setting("TUG-2 #", "5"),
         Setting("VC-12 #", "2"), Setting("Unused Timeslot Content", "VC-Unequipped")},
        {"VC-11 in STM-1 AU-4", 99, 93, 1, "VC-11 MUX Configuration", Setting("TUG-2 #", "5"),
         Setting("VC-11 #", "2"), Setting("Unused Timeslot Content", "VC-Unequipped")},
        {"VT2 in OC-3", 29, 183, 0, "VT2 MUX Configuration", Setting("VT Group #", "5"),
         Setting("VT2 #", "2"), Setting("Unused Timeslot Content", "VT-Unequipped")},
        {"VT1.5 in OC-3", 8, 197, 0, "VT1.5 MUX Configuration", Setting("VT Group #", "5"),
         Setting("VT1.5 #", "2"), Setting("Unused Timeslot Content", "VT-Unequipped")},
    };
    for (const Case& c : cases) {
        data.SetNamingMode(c.naming);
        // TUG-2 or VT group 5, tributary 2, as the unit sends it: its byte 5 is 0.
        auto record = Blank<PDH_MUX_CONFIG>();
        Put<PDH_MUX_CONFIG, DWORD>(record, 8, 11);
        Put<PDH_MUX_CONFIG, BYTE>(record, 19, 4);
        Put<PDH_MUX_CONFIG, BYTE>(record, 20, 1);
        Place(c.structId, record);
        SetTestTypes(c.type, 0);
        Clear();
        ReportRequest request;
        request.test = 1;
        request.kind = ReportKind::Setting;
        request.path = path;
        ASSERT_TRUE(writer.SaveReport(request)) << c.name;
        const std::vector<std::string> lines = Lines();
        const auto title = std::find(lines.begin(), lines.end(), c.title);
        ASSERT_NE(title, lines.end()) << c.name;
        ASSERT_GE(lines.end() - title, 5) << c.name;
        EXPECT_EQ(title[1], Setting("Sequential", "12")) << c.name;
        EXPECT_EQ(title[2], c.group) << c.name;
        EXPECT_EQ(title[3], c.member) << c.name;
        EXPECT_EQ(title[4], c.content) << c.name;
        if (std::string(c.title) != "VT1.5 MUX Configuration") {
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "VT1.5 MUX Configuration"), 0)
                << c.name;
        }
    }
}

} // namespace setting_vt_path_names_test
