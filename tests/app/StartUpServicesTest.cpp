// What the program's start-up sets up beside its window: the script dictionary and its message
// sink, the settings registry's problems, tracing and the naming mode.

#include "platform/base/Paths.h"
#include "platform/base/RegistryStore.h"
#include "src/app/ShellLink.h"
#include "src/core/Trace.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/MacroApi.h"
#include "src/variables/core/DictionaryDump.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"
#include "tests/app/MainWindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace start_up_services_test {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class StartUpServicesTest : public app_test::MainWindowFixture {};

TEST_F(StartUpServicesTest, TheScriptDictionaryIsTheHeadlessPlayersAndMessagesReachTheGui) {
    const std::string dumpFile = m_home.Path() + "/macroplay-dictionary.txt";
    const std::string script = m_home.Path() + "/empty.scp";
    WriteAll(script, "; nothing to play\n");
    const std::string command = std::string(SUI_MACROPLAY_EXE) + " --data-root '" + m_home.Path() +
                                "' --dump-dictionary '" + dumpFile + "' '" + script +
                                "' > /dev/null";
    std::system(command.c_str());
    const std::string expected = ReadAll(dumpFile);
    ASSERT_FALSE(expected.empty());

    std::string dump;
    std::vector<std::string> shown;
    Run("", [&](CTravik200Dlg& window) {
        ASSERT_NE(app->Macro(), nullptr);
        std::ostringstream out;
        DumpDictionary(*app->Macro()->Dictionary(), out);
        dump = out.str();
        CUpdateDataStruct data;
        UpdateDataScriptLayer layer(&data);
        EXPECT_EQ(
            PlayMacroLineAPI(app->Macro(), "advancedfeature.msgbox.message=Hello~there", &layer),
            1);
        shown = boxes.Texts();
        Finish(window, IDOK);
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dump == expected) << "the program's dictionary differs from sui-macroplay's ("
                                  << dump.size() << " against " << expected.size() << " bytes)";
    EXPECT_EQ(shown, (std::vector<std::string>{"Hello\nthere"}));
}

// The program reads the registry of $SUI_HOME itself, as it starts.
class SettingsProblemTest : public StartUpServicesTest {
protected:
    std::vector<std::string> RunAndCollectBoxes() {
        platform::ScopedRegistry fromHome(nullptr);
        const std::size_t before = boxes.seen.size();
        std::vector<std::string> texts;
        Run("", [&](CTravik200Dlg& window) {
            ui::test::PumpEvents();
            texts = boxes.Texts();
            Finish(window, IDOK);
        });
        EXPECT_TRUE(ran);
        return {texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()};
    }
};

TEST_F(SettingsProblemTest, ADamagedRegistryIsToldOnceAndKeptUnderItsOwnName) {
    const std::string file = m_home.RegistryFile();
    WriteAll(file, "first damage");
    EXPECT_EQ(
        RunAndCollectBoxes(),
        (std::vector<std::string>{"The settings registry " + file + " is damaged; it was kept as " +
                                  file + ".damaged. The settings start from their defaults."}));
    // A second damaged registry keeps its own copy; the first stays as it was.
    WriteAll(file, "second damage");
    EXPECT_EQ(
        RunAndCollectBoxes(),
        (std::vector<std::string>{"The settings registry " + file + " is damaged; it was kept as " +
                                  file + ".damaged.2. The settings start from their defaults."}));
    EXPECT_EQ(ReadAll(file + ".damaged"), "first damage");
    EXPECT_EQ(ReadAll(file + ".damaged.2"), "second damage");
    // The start-up wrote a good registry: nothing to tell the next time.
    EXPECT_EQ(RunAndCollectBoxes(), std::vector<std::string>{});
}

TEST_F(SettingsProblemTest, AnUnusableSettingsFolderIsToldOnceWithItsCause) {
    // A file where the configuration folder should be: the registry can be neither read nor
    // written, whoever runs the test. The start-up says so once, naming the folder and the cause;
    // the registry's failures that follow are not told again.
    const std::string folder = std::filesystem::path(m_home.RegistryFile()).parent_path();
    std::filesystem::remove_all(folder);
    WriteAll(folder, "not a folder");
    EXPECT_EQ(RunAndCollectBoxes(),
              std::vector<std::string>{"The folder " + folder + " cannot be used: " + folder +
                                       " is a file, not a folder. Settings, scripts and printouts "
                                       "are not saved in this run."});
    EXPECT_EQ(ReadAll(folder), "not a folder");
    app::SetFolderProblemTold(false);
}

TEST_F(StartUpServicesTest, TracingFromTheEnvironmentWritesTheLogWithoutThePassword) {
    ::setenv("SUI_TRACE", "1", 1);
    Run(R"(-IP 127.0.0.1 -UDPPORT 9 -USER "op" -PWD "Pw-s3cret-77")",
        [&](CTravik200Dlg& window) { Finish(window, IDOK); });
    ::unsetenv("SUI_TRACE");
    SetTraceSink(nullptr);
    EXPECT_TRUE(ran);
    const std::string log = ReadAll(platform::FolderPath(platform::Folder::Log) + "/sui-trace.log");
    EXPECT_NE(log.find("SUI "), std::string::npos) << log;
    EXPECT_NE(log.find(" starting"), std::string::npos) << log;
    EXPECT_EQ(log.find("Pw-s3cret-77"), std::string::npos);
}

} // namespace start_up_services_test
