// The shell link stand-in: the state record, when it is sent, the window handle note and the
// data folder.

#include "src/app/ShellLink.h"
#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace shell_link_test {

// A shell that answers every search and records what it is sent.
class RecordingShellLink final : public app::ShellLink {
public:
    // The records go into the caller's vector, which must outlive this object: the link is handed
    // over as a unique_ptr, so the test reads the records from its own vector instead.
    explicit RecordingShellLink(std::vector<app::ShellRecord>& sent) : m_sent(sent) {}
    // A made-up non-zero handle; SendRecord expects the same value back, which shows that the
    // found window is the one addressed.
    std::uintptr_t FindShellWindow(int, std::uintptr_t) override { return 0x5E11; }
    void SendRecord(std::uintptr_t shell, std::uintptr_t, DWORD id,
                    const app::ShellRecord& record) override {
        EXPECT_EQ(shell, 0x5E11u);
        EXPECT_EQ(id, app::kShellRecordId);
        m_sent.push_back(record);
    }
    void MoveCompanion(std::uintptr_t, int, int) override {}

private:
    std::vector<app::ShellRecord>& m_sent;
};

class ShellLinkTest : public app_test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Must be set before Run. Each call makes a new link, but all of them append to the one
        // vector, so a test with two runs has to clear it in between.
        beforeRun = [this](CTravik200App& application) {
            application.SetShellLink(std::make_unique<RecordingShellLink>(sent));
        };
    }
    std::vector<app::ShellRecord> sent;
};

TEST_F(ShellLinkTest, ReadyIsReportedWithTheApplicationIdUnlessNoShellIsAsked) {
    Run("-DEMO", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    // Stops the test here on a wrong count, as the lines below index the first record.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data())), "Application Ready");
    // The id lies in bytes 52 to 55, lowest byte first: 9999 is 0x270F, so byte 52 holds 0x0F,
    // byte 53 holds 0x27 and the other two are zero.
    const DWORD id = sent[0][52] | sent[0][53] << 8 | sent[0][54] << 16 | sent[0][55] << 24;
    EXPECT_EQ(id, 9999u);
    sent.clear();
    Run("-DEMO /NOSHELL", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShellLinkTest, TheMainWindowNotesItsHandle) {
    Run("-DEMO", [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    ASSERT_EQ(
        registry.OpenKey(platform::kRegCurrentUser, app::kTasOptionsKey, platform::kRegRead, &key),
        0u);
    DWORD handle = 0;
    // A failed check here does not end the test, so the key is still closed below.
    EXPECT_EQ(registry.GetDword(key, "SUI_HANDLE", handle), 0u);
    EXPECT_NE(handle, 0u);
    registry.CloseKey(key);
}

TEST(ShellRecordTest, TheStateTextIsAlwaysTerminated) {
    struct RecordCase {
        std::size_t length;
        std::size_t kept;
    };
    // The text has bytes 0 to 49 and the last is kept for the terminating zero: 49 characters fit
    // whole, 50 and 60 are both cut to 49.
    for (const RecordCase c : {RecordCase{0, 0}, RecordCase{17, 17}, RecordCase{49, 49},
                               RecordCase{50, 49}, RecordCase{60, 49}}) {
        const app::ShellRecord record = app::BuildShellRecord(std::string(c.length, 'x'), 1234);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data())).size(), c.kept);
        EXPECT_EQ(record[49], 0);
        // 1234 is 0x04D2, so byte 52 holds 0xD2 and byte 53 holds 0x04.
        EXPECT_EQ(record[52], 1234 & 0xFF);
        EXPECT_EQ(record[53], 1234 >> 8);
    }
}

class DataFolderTest : public sui::test::TempHomeTest {};

// One layout: the data folder is the program's data folder, whose "Scripts" the script tab uses.
TEST_F(DataFolderTest, AnExistingDataFolderGetsItsMissingSubfolders) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(platform::FolderPath(platform::Folder::Data));
    // Two subfolders exist beforehand and PrintOut does not, so finding it afterwards shows that
    // the call made it.
    fs::create_directories(data / "Scripts");
    fs::create_directories(data / "Configuration");
    ASSERT_TRUE(app::SetUpDataFolder());
    EXPECT_TRUE(fs::is_directory(data / "PrintOut"));
    EXPECT_EQ(app::GetDataFolder().path, data.string());
    EXPECT_EQ(app::GetDataFolder().last, "data");
    EXPECT_EQ(app::LocalFolder("Telvano"), (data / "Telvano").string() + "/");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsToldOnceWithItsCause) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(platform::FolderPath(platform::Folder::Data));
    // A file where a subfolder should be.
    { std::ofstream(data / "Scripts") << "x"; }
    // Has to exist before the first call, so that the box is recorded.
    app_test::MessageBoxes boxes;
    EXPECT_FALSE(app::SetUpDataFolder());
    // The second call fails as well but adds no box, hence the count of one below.
    EXPECT_FALSE(app::SetUpDataFolder());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "The data folder " + data.string() +
                  " cannot be used: " + (data / "Scripts").string() +
                  " is a file, not a folder. Settings, scripts and printouts will "
                  "not be saved.");
}

} // namespace shell_link_test
