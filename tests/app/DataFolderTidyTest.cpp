#include "src/app/DataFolderTidy.h"

#include "platform/base/SafeFile.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <utime.h>
#include <vector>

namespace data_folder_tidy_test {

class DataFolderTidy : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        sui::test::TempHomeTest::SetUp();
        data = m_home.Path() + "/data";
        scripts = data + "/Scripts";
        settings = data + "/Configuration";
        std::filesystem::create_directories(scripts);
        std::filesystem::create_directories(settings);
    }
    // A file with `bytes`, last changed `age` seconds before `now`.
    void Make(const std::string& path, const std::string& bytes, int age = 60) {
        std::ofstream(path, std::ios::binary) << bytes;
        const utimbuf times{now - age, now - age};
        ::utime(path.c_str(), &times);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> Names(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_directory()) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::time_t now = std::time(nullptr);
    std::string data;
    std::string scripts;
    std::string settings;
};

// A crash while recording left the lines only in the careful writer's hidden file and an empty
// or no script: the lines are kept under a name Load takes, said once; every other leftover of
// an earlier run goes, a script that holds lines stays as it is, and a leftover younger than this
// run's lock (a write going on now) and a settings file's (the settings tab's to judge) stay.
TEST_F(DataFolderTidy, ARecordingACrashLeftIsKeptUnderALoadableNameAndTheRestGoes) {
    const std::string lines = "page.text=1\r\npage.enable=on\r\n";
    Make(scripts + "/Kill.scp", "");                 // the chooser's empty file
    Make(scripts + "/.Kill.scp.tmp-a1B2c3", lines);  // the recording
    Make(scripts + "/.Gone.scp.tmp-Zz9yX8", lines);  // a recording with no script at all
    Make(scripts + "/Gone.recovered.scp", "older");  // a name already taken
    Make(scripts + "/Whole.scp", "page.text=2\r\n"); // a script that was written
    Make(scripts + "/.Whole.scp.tmp-q1w2e3", lines); // a later save cut short
    Make(scripts + "/.Empty.scp.tmp-r4t5y6", "");    // nothing recorded yet
    Make(data + "/PrintOut.prn", "report");
    Make(data + "/.PrintOut.prn.tmp-u7i8o9", "half a report");
    Make(settings + "/.User_0.set.tmp-p0o9i8", "[TIME_STAMP]\r\n");
    Make(scripts + "/.Now.scp.tmp-m1n2b3", lines, -5); // younger than the lock
    Make(scripts + "/.notmine.scp", lines);            // no leftover's name

    const std::string told = app::TidyWriteLeftovers({m_home.Path() + "/config", data}, now);

    EXPECT_EQ(told, "Scripts that were being recorded or saved when the program last ended have "
                    "been kept as " +
                        scripts + "/Gone.recovered-2.scp and " + scripts +
                        "/Kill.recovered.scp; Load on the Script tab opens them.");
    EXPECT_EQ(Names(scripts),
              (std::vector<std::string>{".Now.scp.tmp-m1n2b3", ".notmine.scp",
                                        "Gone.recovered-2.scp", "Gone.recovered.scp",
                                        "Kill.recovered.scp", "Kill.scp", "Whole.scp"}));
    EXPECT_EQ(Read(scripts + "/Kill.recovered.scp"), lines);
    EXPECT_EQ(Read(scripts + "/Gone.recovered-2.scp"), lines);
    EXPECT_EQ(Read(scripts + "/Gone.recovered.scp"), "older");
    EXPECT_EQ(Read(scripts + "/Whole.scp"), "page.text=2\r\n");
    EXPECT_EQ(Names(data), std::vector<std::string>{"PrintOut.prn"});
    EXPECT_EQ(Names(settings), std::vector<std::string>{".User_0.set.tmp-p0o9i8"});
    // Nothing more to do the next time: nothing is said again.
    EXPECT_EQ(app::TidyWriteLeftovers({data}, now), "");
}

} // namespace data_folder_tidy_test
