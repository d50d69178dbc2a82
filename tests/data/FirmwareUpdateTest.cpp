// The firmware update: which images by model and release, the refusals, and the order of the
// flash operations (against a recording flash; nothing is ever written to a device).

#include "platform/base/RegistryStore.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsFirmwareService.h"
#include "src/data/UdsInventoryService.h"
#include "tests/data/UdsTestSupport.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace firmware_update_test {

using uds::Request;

class RecordingFlash final : public uds::FirmwareFlash {
public:
    void RegisterFamilies() override { steps.push_back("register"); }
    BYTE SendAppInfoTable(BYTE entry) override {
        steps.push_back("table " + std::to_string(entry));
        return entry == 1 ? table1 : table4;
    }
    BYTE Copy(DWORD address, BYTE first, BYTE second) override {
        steps.push_back("copy " + std::to_string(address) + " " + std::to_string(first) + " " +
                        std::to_string(second));
        return copy;
    }
    BYTE Download(const std::string& path) override {
        steps.push_back("download " + std::filesystem::path(path).filename().string());
        return path.find("fpga") != std::string::npos ? fpgaDownload : appDownload;
    }
    BYTE ReadFlashInfo() override {
        steps.push_back("info");
        return 1;
    }
    BYTE CheckImage(const std::string& path, BYTE type, std::string& refusal) override {
        const std::string name = std::filesystem::path(path).filename().string();
        checks.push_back(name + " " + std::to_string(type));
        if (name == refuse) {
            refusal = "refused " + name;
            return 0;
        }
        return 1;
    }
    std::string refuse; // the image name the check refuses
    std::vector<std::string> checks;
    BYTE table1 = 0;
    BYTE table4 = 0;
    BYTE copy = 1;
    BYTE appDownload = 1;
    BYTE fpgaDownload = 1;
    std::vector<std::string> steps;
};

class RecordingMessages final : public uds::Messages {
public:
    int Show(const char* text, uds::MessageStyle) override {
        shown.emplace_back(text);
        return uds::kAnswerOk;
    }
    std::vector<std::string> shown;
};

struct Progress {
    std::vector<std::pair<std::string, std::string>> reports;
    static void Callback(void* self, BYTE, const char* title, const char* text) {
        static_cast<Progress*>(self)->reports.emplace_back(title, text);
    }
};

class FirmwareUpdateTest : public sui::test::TempHomeTest {
protected:
    void SetUp() override {
        uds.SetLink(&link);
        uds.SetRequestTable(requests.Table());
        uds.SetMessages(&messages);
        uds.SetFirmwareFlash(&flash);
        uds.SetVersionReader([this](std::string& identity, auto& versions) {
            identity = "unit";
            versions.clear();
            for (DWORD code : codes) {
                versions.push_back({"product", code});
            }
            return true;
        });
        folder = m_home.Path() + "/images/";
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }

    void Target(WORD assembly, BYTE lx, BYTE tx) {
        std::vector<BYTE> faskx(128, 0);
        std::memcpy(faskx.data() + 6, &assembly, 2);
        faskx[31] = lx;
        requests.Script(Request::GetFromTargetFaskXManufacturingInfoAPI, 1, faskx);
        std::vector<BYTE> zuvel(128, 0);
        zuvel[29] = tx;
        requests.Script(Request::GetFromTargetZuvelManufacturingInfoAPI, 1, zuvel);
    }

    void Image(const std::string& directory, const std::string& name) {
        std::ofstream(directory + name) << "ELF";
        std::filesystem::permissions(directory + name, std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_write);
    }

    WORD Update(const std::string& from, WORD kind) {
        return uds.UpdateTargetFirmware(from, kind, &Progress::Callback, &progress);
    }

    uds_test::FakeLink link;
    uds_test::RecordingRequests requests;
    RecordingMessages messages;
    RecordingFlash flash;
    Progress progress;
    std::vector<DWORD> codes{8};
    std::string folder;
    CUpdateDataStruct uds;
    const CUpdateDataStruct::FirmwareFiles files = CUpdateDataStruct::DefaultFirmwareFiles();
};

TEST_F(FirmwareUpdateTest, ReleaseWithoutAnFpgaImageIsRefused) {
    Target(4, 2, 1);
    Image(folder, files.application[1]);
    EXPECT_EQ(Update(folder, 2), 0);
    ASSERT_EQ(progress.reports.size(), 1u);
    EXPECT_EQ(progress.reports[0].first, "Open FPGA file");
    EXPECT_EQ(progress.reports[0].second, "Cannot open File:" + folder + "NO FILE");
    EXPECT_TRUE(flash.steps.empty());
}

TEST_F(FirmwareUpdateTest, AnUnknownAssemblyCodeReadsNothingElse) {
    Target(7, 1, 1);
    EXPECT_EQ(Update(folder, 2), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Firmware Update aborted:\nInvalid Final Assembly Code "
                                 "parameter.\nPlease make sure manufacturing information is set "
                                 "correctly.");
    EXPECT_EQ(requests.Count(Request::GetFromTargetZuvelManufacturingInfoAPI), 0u);
    EXPECT_EQ(requests.Calls().size(), 1u);
}

TEST_F(FirmwareUpdateTest, BadHardwareReleaseIsRefused) {
    Target(3, 1, 3);
    EXPECT_EQ(Update(folder, 1), 0);
    ASSERT_EQ(progress.reports.size(), 1u);
    EXPECT_EQ(progress.reports[0].first, "Firmware Update aborted");
}

TEST_F(FirmwareUpdateTest, FpgaOnlyUpdateStopsAtAFailedCopy) {
    Target(3, 1, 2);
    Image(folder, files.application[0]);
    Image(folder, files.fpgaByRelease[0][0][1]);
    flash.copy = 6;
    EXPECT_EQ(Update(folder, 1), 6);
    EXPECT_EQ(flash.steps, (std::vector<std::string>{"register", "copy 49283072 4 9"}));

    flash.steps.clear();
    flash.copy = 1;
    EXPECT_EQ(Update(folder, 1), 1);
    EXPECT_EQ(flash.steps,
              (std::vector<std::string>{"register", "copy 49283072 4 9", "info",
                                        "download " + files.fpgaByRelease[0][0][1], "info"}));
}

TEST_F(FirmwareUpdateTest, FullUpdateOrderAndAFailedApplicationIsTheResult) {
    Target(5, 2, 0);
    Image(folder, files.application[2]);
    Image(folder, files.fpgaCode5[1]);
    EXPECT_EQ(Update(folder, 2), 1);
    EXPECT_EQ(flash.steps,
              (std::vector<std::string>{"register", "table 1", "download " + files.application[2],
                                        "info", "copy 46399488 1 2", "info", "table 4",
                                        "download " + files.fpgaCode5[1], "info",
                                        "copy 49283072 4 9", "info"}));
    flash.steps.clear();
    flash.appDownload = 7;
    EXPECT_EQ(Update(folder, 2), 7);
    // The FPGA step still ran.
    EXPECT_EQ(flash.steps.back(), "info");
}

TEST_F(FirmwareUpdateTest, EveryImageIsCheckedAgainstItsStepBeforeAnythingIsWritten) {
    Target(5, 2, 0);
    Image(folder, files.application[2]);
    Image(folder, files.fpgaCode5[1]);
    // Either image refused: not a single flash request, the reason in the dialog and a box.
    for (const std::string& refused : {files.application[2], files.fpgaCode5[1]}) {
        SCOPED_TRACE(refused);
        flash.steps.clear();
        flash.checks.clear();
        progress.reports.clear();
        messages.shown.clear();
        flash.refuse = refused;
        EXPECT_EQ(Update(folder, 2), 0);
        EXPECT_EQ(flash.steps, (std::vector<std::string>{"register"}));
        ASSERT_EQ(progress.reports.size(), 1u);
        EXPECT_EQ(progress.reports[0].first, "Firmware Update aborted");
        EXPECT_EQ(progress.reports[0].second, "refused " + refused);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], "Firmware Update aborted:\nrefused " + refused);
    }
    EXPECT_EQ(flash.checks,
              (std::vector<std::string>{files.application[2] + " 1", files.fpgaCode5[1] + " 4"}))
        << "the application step takes type 1, the FPGA step type 4";
    flash.checks.clear();
    flash.refuse.clear();
    EXPECT_EQ(Update(folder, 1), 1);
    EXPECT_EQ(flash.checks, (std::vector<std::string>{files.fpgaCode5[1] + " 4"}));
}

TEST_F(FirmwareUpdateTest, AFailedBackupCopyIsNoSuccess) {
    Target(5, 2, 0);
    Image(folder, files.application[2]);
    Image(folder, files.fpgaCode5[1]);
    // Both images downloaded first (no valid table), then copied aside: each copy counts.
    flash.copy = 2;
    EXPECT_EQ(Update(folder, 2), 2);
    EXPECT_EQ(flash.steps,
              (std::vector<std::string>{"register", "table 1", "download " + files.application[2],
                                        "info", "copy 46399488 1 2", "info", "table 4",
                                        "download " + files.fpgaCode5[1], "info",
                                        "copy 49283072 4 9", "info"}));
}

TEST_F(FirmwareUpdateTest, AManufacturingRecordThatIsNotReadIsToldAsSuch) {
    const std::string unreadable =
        "Firmware Update aborted:\nThe manufacturing information could not be read from the unit.";
    Target(3, 1, 1);
    Image(folder, files.application[0]);
    Image(folder, files.fpgaByRelease[0][0][0]);
    for (const Request failing : {Request::GetFromTargetFaskXManufacturingInfoAPI,
                                  Request::GetFromTargetZuvelManufacturingInfoAPI}) {
        SCOPED_TRACE(static_cast<int>(failing));
        Target(3, 1, 1);
        requests.Script(failing, 2);
        messages.shown.clear();
        EXPECT_EQ(Update(folder, 1), 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], unreadable);
        EXPECT_TRUE(flash.steps.empty());
    }
    codes = {7};
    requests.Script(Request::GetFromTargetOdrenXManufacturingInfoAPI, 2);
    messages.shown.clear();
    EXPECT_EQ(Update(folder, 1), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], unreadable);
    EXPECT_TRUE(progress.reports.empty());
}

TEST_F(FirmwareUpdateTest, EthernetAndOlderModels) {
    codes = {7};
    std::vector<BYTE> odrenx(128, 0);
    odrenx[31] = 1;
    requests.Script(Request::GetFromTargetOdrenXManufacturingInfoAPI, 1, odrenx);
    Image(folder, files.ethernetApplication);
    Image(folder, files.fpgaEthernet[0]);
    EXPECT_EQ(Update(folder, 1), 1);

    codes = {};
    EXPECT_EQ(Update(folder, 2), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Cannot open Application File:\n" + folder + files.olderApplication);
}

TEST_F(FirmwareUpdateTest, EmptyFolderMeansTheDefaultFirmwareFolder) {
    const std::string defaults = CUpdateDataStruct::DefaultFirmwareFolder();
    ASSERT_FALSE(defaults.empty());
    std::filesystem::create_directories(defaults);
    std::filesystem::permissions(defaults, std::filesystem::perms::owner_all);
    Target(3, 1, 1);
    Image(defaults, files.application[0]);
    Image(defaults, files.fpgaByRelease[0][0][0]);
    EXPECT_EQ(Update("", 1), 1);
    EXPECT_EQ(flash.steps.at(3), "download " + files.fpgaByRelease[0][0][0]);
}

TEST_F(FirmwareUpdateTest, ImagesOthersCanChangeOrNamesThatAreNotPlainAreRefused) {
    Target(3, 1, 1);
    Image(folder, files.application[0]);
    Image(folder, files.fpgaByRelease[0][0][0]);
    std::filesystem::permissions(folder + files.fpgaByRelease[0][0][0],
                                 std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(Update(folder, 1), 0);
    ASSERT_EQ(progress.reports.size(), 1u);
    EXPECT_EQ(progress.reports[0].first, "Open FPGA file");

    CUpdateDataStruct::FirmwareFiles escaping = files;
    escaping.application[0] = "../images/" + files.application[0];
    uds.SetFirmwareFiles(escaping);
    EXPECT_EQ(Update(folder, 1), 0);
    EXPECT_EQ(progress.reports.back().first, "Open Application file");
    EXPECT_TRUE(flash.steps.empty());
}

TEST_F(FirmwareUpdateTest, VersionCodesAndInstalledProductPaths) {
    EXPECT_EQ(uds.HasVersionCode(8), 1);
    EXPECT_EQ(uds.HasVersionCode(7), 0);
    platform::RegistryStore& store = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    ASSERT_EQ(store.CreateKey(platform::kRegLocalMachine,
                              "SOFTWARE\\Vurn\\Platform\\1.0\\Installed Products\\Products\\Suite",
                              platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key),
              0u);
    store.SetString(key, "LocalPath", "/opt/suite");
    store.CloseKey(key);
    EXPECT_EQ(uds.GetInstalledProductPath("Suite", false), "/opt/suite/");
    EXPECT_EQ(uds.GetInstalledProductPath("Other", false), "");
    EXPECT_EQ(uds.GetInstalledProductPath("../Suite", false), "");
    EXPECT_NE(uds.GetInstalledProductPath("Suite", true).find("/products/Suite/"),
              std::string::npos);
}

} // namespace firmware_update_test
