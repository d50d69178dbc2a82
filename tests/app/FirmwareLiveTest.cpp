// The firmware update dialog on the real data layer, connected to the simulator over UDP: a small
// FPGA image lands in the target's flash and the dialog answers 1; a flash that refuses to be
// programmed makes it answer 3.

#include "platform/ui/TestSeam.h"
#include "sim/FlashModel.h"
#include "sim/SystemModels.h"
#include "src/app/FirmwareUpdate.h"
#include "src/app/MainWindowDataLayer.h"
#include "src/data/UdsFirmwareFlash.h"
#include "src/data/UdsFirmwareService.h"
#include "src/data/UdsInventoryService.h"
#include "src/opcodes/CTargetInfoOpcode.h"
#include "tests/opcodes/firmware/FirmwareImages.h"
#include "tests/support/ScreenClick.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace firmware_live_test {

constexpr DWORD kFlashFamily = 2;
constexpr BYTE kFaskXKind = 42;
constexpr BYTE kZuvelKind = 10;

class FirmwareLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        ASSERT_NO_FATAL_FAILURE(OpenLink(true));
        // As the program holds it: the connection itself, which the flash operations reach.
        uds.SetReceiveBuffer(link.get());
        // A unit of assembly code 3, hardware releases LX 1 and TX 1, whose versions name code 8.
        target.WithModel<sim::TargetInfoModel>(
            CTargetInfoOpcode::kOpcode, [](sim::TargetInfoModel& model) {
                std::vector<BYTE>& faskx = model.kindRecords[kFaskXKind];
                faskx[6] = 3;
                faskx[7] = 0;
                faskx[31] = 1;
                model.kindRecords[kZuvelKind][29] = 1;
            });
        uds.SetVersionReader([](std::string& identity, auto& versions) {
            identity = "unit";
            versions.clear();
            versions.push_back({"product", 8});
            return true;
        });
        // The FPGA the unit runs now, which the update first copies aside.
        WithFlash([](sim::SimFlash& target) { target.PlaceApplication(4, 0x20000, 0x100); });
        uds.SetFirmwareFlash(&flash);
        data = app::MakeUdsDataLayer(uds, liveUnit);
        // The FPGA image of that release, with an application header of type 4.
        using namespace firmware_images;
        folder = m_home.Path() + "/images/";
        std::filesystem::create_directories(folder);
        const auto files = CUpdateDataStruct::DefaultFirmwareFiles();
        WriteFile(folder + files.fpgaByRelease[0][0][0],
                  MakeElf({{"appinfo", 12, 1, 0, MakeHeader(4, 0x100000, 600 + 256)},
                           {".text", 1, 6, 256, Pattern(600, 9)}}));
        WriteFile(folder + files.application[0], MakeElf({{".text", 1, 6, 0, Pattern(64, 1)}}));
    }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        uds.SetFirmwareFlash(nullptr);
        uds.DetachConnection();
        CloseLink();
    }
    template <typename F> void WithFlash(F change) {
        target.WithModel<sim::FlashFamilyModel>(
            kFlashFamily, [&](sim::FlashFamilyModel& model) { change(model.Flash()); });
    }
    // Runs the dialog for an FPGA-only update until its Close button shows, then closes it.
    int RunUpdate(std::string& title, std::string& detail) {
        CzvtFirmwareUpdate dialog(nullptr);
        dialog.m_nMinRange = 0;
        dialog.m_nMaxRange = 100;
        dialog.SetFirmwareFile(folder);
        dialog.SetDownloadType(1);
        dialog.SetUpdateDataStruct(data.get());
        ui::test::OnNextModal([&](CDialog&) {
            ASSERT_TRUE(ui::test::PumpUntil([&] {
                return dialog.GetDlgItem(CzvtFirmwareUpdate::IDC_CLOSE)->IsWindowVisible() != 0;
            }));
            title = dialog.GetWindowText();
            detail = dialog.GetDlgItemText(CzvtFirmwareUpdate::IDC_DETAIL);
            EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtFirmwareUpdate::IDC_CLOSE));
        });
        return static_cast<int>(dialog.DoModal());
    }

    uds::OpcodeFirmwareFlash flash{uds};
    BYTE liveUnit = 1;
    std::unique_ptr<app::MainWindowDataLayer> data;
    std::string folder;
};

TEST_F(FirmwareLiveTest, ASmallImageLandsInTheTargetsFlash) {
    std::string title;
    std::string detail;
    EXPECT_EQ(RunUpdate(title, detail), 1);
    EXPECT_EQ(title, "Firmware Upgrade Complete");
    EXPECT_EQ(detail, "Operation Successful! Press Close button.");
    std::optional<DWORD> stored;
    WithFlash([&](sim::SimFlash& target) { stored = target.TypeAt(target.base + 0x100000); });
    EXPECT_EQ(stored, 4u) << "the FPGA image's application is in the target's flash";
}

// "Close" shows before the success report: the detail it finds is the download's last one.
TEST_F(FirmwareLiveTest, CloseShowsBeforeTheSuccessReport) {
    CzvtFirmwareUpdate dialog(nullptr);
    dialog.m_nMinRange = 0;
    dialog.m_nMaxRange = 100;
    dialog.SetFirmwareFile(folder);
    dialog.SetDownloadType(1);
    dialog.SetUpdateDataStruct(data.get());
    struct ShowProbe : QObject {
        CzvtFirmwareUpdate* dialog = nullptr;
        std::vector<std::string> details;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show) {
                details.push_back(dialog->GetDlgItemText(CzvtFirmwareUpdate::IDC_DETAIL));
            }
            return QObject::eventFilter(watched, event);
        }
    } probe;
    probe.dialog = &dialog;
    std::string detail;
    ui::test::OnNextModal([&](CDialog&) {
        dialog.GetDlgItem(CzvtFirmwareUpdate::IDC_CLOSE)->Widget()->installEventFilter(&probe);
        ASSERT_TRUE(ui::test::PumpUntil([&] {
            return dialog.GetDlgItem(CzvtFirmwareUpdate::IDC_CLOSE)->IsWindowVisible() != 0;
        }));
        detail = dialog.GetDlgItemText(CzvtFirmwareUpdate::IDC_DETAIL);
        EXPECT_TRUE(test_support::ClickOnScreen(dialog, CzvtFirmwareUpdate::IDC_CLOSE));
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    ASSERT_EQ(probe.details.size(), 1u);
    EXPECT_NE(probe.details[0], "Operation Successful! Press Close button.");
    EXPECT_EQ(detail, "Operation Successful! Press Close button.");
}

TEST_F(FirmwareLiveTest, AFlashThatRefusesToBeProgrammedAnswersThree) {
    WithFlash([](sim::SimFlash& target) { target.faults.programFailAt = 1; });
    std::string title;
    std::string detail;
    EXPECT_EQ(RunUpdate(title, detail), 3);
    EXPECT_EQ(title.rfind("Firmware Download ", 0), 0u) << title;
    EXPECT_EQ(detail, "Unable to program Flash");
    std::optional<DWORD> stored;
    WithFlash([&](sim::SimFlash& target) { stored = target.TypeAt(target.base + 0x100000); });
    EXPECT_FALSE(stored.has_value());
}

// The data layer's message boxes, as the program's start-up installs a sink for them.
class RecordingMessages final : public uds::Messages {
public:
    int Show(const char* text, uds::MessageStyle) override {
        std::lock_guard<std::mutex> guard(lock);
        shown.emplace_back(text);
        return uds::kAnswerOk;
    }
    std::mutex lock;
    std::vector<std::string> shown;
};

// An image of another type than its step's, and an image whose range holds the unit's permanent
// storage, are refused before anything is copied, erased or written: the flash is
// byte-identical, and the refusal is in the dialog and in a message box.
TEST_F(FirmwareLiveTest, AnImageThatDoesNotBelongToItsStepIsRefusedAndTheFlashStaysAsItWas) {
    using namespace firmware_images;
    RecordingMessages messages;
    uds.SetMessages(&messages);
    const auto files = CUpdateDataStruct::DefaultFirmwareFiles();
    const std::string fpgaPath = folder + files.fpgaByRelease[0][0][0];
    const struct {
        const char* name;
        DWORD imageType;
        bool permanentStorage; // placed where the image would go
        std::string detail;
    } cases[] = {
        {"an application image in the FPGA step", 1, false,
         "The image " + fpgaPath +
             " is of application type App1 where FPGA1 is expected; nothing was written."},
        {"an FPGA image over permanent storage", 4, true,
         "Flash destination memory holds what the image does not own.\nApplication type is "
         ":Permanent storage-\n\nNothing was erased or written."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(fpgaPath,
                  MakeElf({{"appinfo", 12, 1, 0, MakeHeader(c.imageType, 0x100000, 600 + 256)},
                           {".text", 1, 6, 256, Pattern(600, 9)}}));
        std::vector<BYTE> before;
        WithFlash([&](sim::SimFlash& target) {
            if (c.permanentStorage) {
                target.PlaceApplication(5, 0x100000, 0x1000);
            }
            target.erasedSectors.clear();
            target.programLengths.clear();
            target.copies.clear();
            before = target.memory;
        });
        {
            std::lock_guard<std::mutex> guard(messages.lock);
            messages.shown.clear();
        }
        std::string title;
        std::string detail;
        EXPECT_NE(RunUpdate(title, detail), 1);
        EXPECT_EQ(title, "Firmware Update aborted");
        EXPECT_EQ(detail, c.detail);
        WithFlash([&](sim::SimFlash& target) {
            EXPECT_TRUE(target.memory == before) << "the flash is byte-identical";
            EXPECT_TRUE(target.erasedSectors.empty());
            EXPECT_TRUE(target.programLengths.empty());
            EXPECT_TRUE(target.copies.empty()) << "not even the backup copy ran";
        });
        std::lock_guard<std::mutex> guard(messages.lock);
        EXPECT_EQ(messages.shown,
                  std::vector<std::string>{"Firmware Update aborted:\n" + c.detail});
    }
    uds.SetMessages(nullptr);
}

} // namespace firmware_live_test
