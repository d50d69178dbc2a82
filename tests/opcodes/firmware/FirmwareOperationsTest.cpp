// Download, copy and erase of firmware against the simulated flash over UDP, on the callback
// path and on the dialog path through a recording dialog.

#include "src/link/COpcodeManager.h"
#include "src/opcodes/CFlashOpcode.h"
#include "src/opcodes/SystemRequestApi_Firmware.h"
#include "src/opcodes/firmware/AppImageHeader.h"
#include "src/opcodes/firmware/ElfImageReader.h"
#include "tests/opcodes/firmware/FirmwareImages.h"
#include "tests/opcodes/firmware/FlashLinkFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace firmware_operations_test {

using firmware_images::GetBig32;
using firmware_images::MakeElf;
using firmware_images::MakeHeader;
using firmware_images::Pattern;
using firmware_images::Section;

constexpr DWORD kBase = 0x01000000;
constexpr DWORD kSector = 0x10000;

struct Report {
    int percentage;
    std::string title;
    std::string text;
};

struct Recorder {
    std::mutex lock;
    std::vector<Report> reports;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answer = true;

    std::vector<std::string> Texts() {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<std::string> texts;
        for (const Report& r : reports) {
            texts.push_back(r.text);
        }
        return texts;
    }
    Report Last() {
        std::lock_guard<std::mutex> guard(lock);
        return reports.empty() ? Report{-1, "", ""} : reports.back();
    }
};

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class FirmwareOperationsTest : public flash_link_fixture::FlashLinkTest {
protected:
    explicit FirmwareOperationsTest(double factor = kFastFactor) : FlashLinkTest(factor) {}
    void SetUp() override {
        FlashLinkTest::SetUp();
        progress.callback = [this](int percentage, const std::string& title,
                                   const std::string& text) {
            std::lock_guard<std::mutex> guard(recorder.lock);
            recorder.reports.push_back({percentage, title, text});
        };
        FirmwareUi ui;
        ui.showMessage = [this](const std::string& text, const std::string&) {
            std::lock_guard<std::mutex> guard(recorder.lock);
            recorder.messages.push_back(text);
        };
        ui.askOkCancel = [this](const std::string& text, const std::string& title) {
            std::lock_guard<std::mutex> guard(recorder.lock);
            recorder.questions.push_back(title + ":" + text);
            return recorder.answer;
        };
        SetFirmwareUi(ui);
    }

    void TearDown() override {
        SetFirmwareUi({});
        FlashLinkTest::TearDown();
    }

    std::string WriteImage(const std::vector<BYTE>& bytes, const std::string& name = "app.out") {
        const std::string path = m_home.Path() + "/" + name;
        firmware_images::WriteFile(path, bytes);
        return path;
    }

    // An image of `type` at load offset `loadOffset`: "appinfo" at `at`, ".text" behind it.
    std::string Image(DWORD type, DWORD loadOffset, DWORD at, DWORD textSize) {
        text = Pattern(textSize, 3);
        header = MakeHeader(type, loadOffset, textSize + 256);
        return WriteImage(
            MakeElf({{"appinfo", 12, 1, at, header}, {".text", 1, 6, at + 256, text}}));
    }

    BYTE Download(const std::string& path, const BYTE* type = nullptr,
                  const DWORD* loadOffset = nullptr) {
        return FirmwareDownloadAPI(Session(), nullptr, path.c_str(), 0, type, loadOffset,
                                   &progress);
    }

    CFlashOpcode& Flash() {
        return *dynamic_cast<CFlashOpcode*>(COpcodeManager::Instance().GetOpcode(2));
    }

    Recorder recorder;
    FirmwareProgress progress;
    std::vector<BYTE> text;
    std::vector<BYTE> header;
};

TEST_F(FirmwareOperationsTest, DownloadWritesChunksReportsAndLeavesTheImageInFlash) {
    const std::string path = Image(1, 0x100000, 0, 2500);
    ASSERT_EQ(Download(path), 1);
    std::vector<DWORD> lengths;
    std::vector<DWORD> addresses;
    DWORD checks = 0;
    std::vector<BYTE> stored;
    WithFlash([&](sim::SimFlash& flash) {
        lengths = flash.programLengths;
        addresses = flash.programAddresses;
        checks = flash.crcChecks;
        const BYTE* at = flash.At(kBase + 0x100000);
        stored.assign(at, at + 256 + 2500);
    });
    EXPECT_EQ(lengths, (std::vector<DWORD>{256, 1200, 1200, 100}));
    EXPECT_EQ(addresses[1], kBase + 0x100000 + 256);
    EXPECT_EQ(checks, 1u);
    std::vector<BYTE> expected = header;
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(stored, expected);

    const auto texts = recorder.Texts();
    for (const char* line : {"Writing section 1 of 2 : appinfo (256/256 bytes)",
                             "Writing section 2 of 2 : .text (1200/2500 bytes)",
                             "Writing section 2 of 2 : .text (2400/2500 bytes)",
                             "Writing section 2 of 2 : .text (2500/2500 bytes)"}) {
        EXPECT_TRUE(Contains(texts, line)) << line;
    }
    const Report last = recorder.Last();
    EXPECT_EQ(last.text, "Operation successful");
    EXPECT_EQ(last.title, "Firmware Download " + path);
    EXPECT_EQ(last.percentage, 100);
}

TEST_F(FirmwareOperationsTest, EraseWalkVisitsExactlyTheSectorsOfTheRangeAndErasesTheUsedOnes) {
    // From the middle of sector 0x110 to the first byte of sector 0x112.
    const std::string path = Image(1, 0x100000, 0x8000, 0x20001 - 0x8000 - 256);
    WithFlash([](sim::SimFlash& flash) {
        flash.At(0x01118000)[7] = 0;
        flash.At(0x01120000)[0] = 0;
        flash.At(0x01130000)[0] = 0; // beyond the range: untouched
    });
    ASSERT_EQ(Download(path), 1);
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_EQ(flash.blankChecks, (std::vector<DWORD>{0x01108000, 0x01118000, 0x01120000}));
        EXPECT_EQ(flash.erasedSectors, (std::vector<DWORD>{0x01118000, 0x01120000}));
        EXPECT_EQ(flash.At(0x01130000)[0], 0);
    });
    const auto texts = recorder.Texts();
    EXPECT_TRUE(Contains(texts, "Erasing Flash sector 16"));
    EXPECT_TRUE(Contains(texts, "Erasing Flash sector 18"));
}

TEST(FirmwareSectorWalkTest, AddressesPerSector) {
    struct Case {
        const char* what;
        std::uint64_t lowest, end, offset;
        DWORD sector;
        std::vector<std::uint64_t> walk;
    };
    const Case cases[] = {
        {"aligned, one sector", 0, 0x100, 0x1000000, 0x10000, {0x1000000}},
        {"unaligned start reaching a further sector",
         0x8000,
         0x20001,
         0x1100000,
         0x10000,
         {0x1108000, 0x1118000, 0x1120000}},
        {"exactly two sectors", 0, 0x20000, 0, 0x10000, {0, 0x10000}},
        {"empty range", 0x100, 0x100, 0, 0x10000, {}},
        {"no sector size", 0, 0x100, 0, 0, {}},
        {"above 4 GiB without wrapping",
         0xFFFF0000,
         0x100010000,
         0x10000,
         0x10000,
         {0x100000000, 0x100010000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFlashOpcode::SectorWalk(c.lowest, c.end, c.offset, c.sector), c.walk) << c.what;
    }
}

// Every failure here is an answer of the unit, none a time-out: on the patient clock an answer
// always comes in time.
class FirmwareAnsweredFailuresTest : public FirmwareOperationsTest {
protected:
    FirmwareAnsweredFailuresTest() : FirmwareOperationsTest(kPatientFactor) {}
};

TEST_F(FirmwareAnsweredFailuresTest, FailuresEndWithTheirStatusAndText) {
    const std::string good = Image(1, 0x100000, 0, 2500);
    auto noMagic = MakeElf({{".text", 1, 6, 0, Pattern(10, 1)}});
    noMagic[1] = 'X';
    const std::string notElf = WriteImage(noMagic, "bad.out");
    const std::string noAppInfo =
        WriteImage(MakeElf({{".text", 1, 6, 0, Pattern(10, 1)}}), "n.out");
    auto broken = MakeHeader(1, 0x100000, 300);
    broken[20] ^= 1;
    const std::string badHeader = WriteImage(
        MakeElf({{"appinfo", 12, 1, 0, broken}, {".text", 1, 6, 256, Pattern(44, 1)}}), "h.out");
    const std::string shortHeader = WriteImage(
        MakeElf({{"appinfo", 12, 1, 0, Pattern(100, 1)}, {".text", 1, 6, 256, Pattern(4, 1)}}),
        "s.out");

    struct Case {
        const char* what;
        std::string path;
        std::function<void(sim::SimFlash&)> fault;
        BYTE status;
        std::string text;
        bool erases;
    };
    const std::vector<Case> cases = {
        {"not an ELF file",
         notElf,
         {},
         0,
         "Unable to Open file " + notElf + " or not an ELF file",
         false},
        {"no appinfo section",
         noAppInfo,
         {},
         0,
         "Unable to Get Application Information Table",
         false},
        {"header with a wrong CRC",
         badHeader,
         {},
         0,
         "Invalid Application Information Table",
         false},
        {"header section too short",
         shortHeader,
         {},
         0,
         "Invalid Application Information Table",
         false},
        {"flash information version 17", good,
         [](sim::SimFlash& f) { f.faults.informationVersion = 17; }, 7,
         "Unable to Get Flash Information ... Software incompatibility", false},
        {"no privilege", good, [](sim::SimFlash& f) { f.faults.statusByte = 6; }, 6,
         "Unable to Get Flash Information ... Not enough privilige", false},
        {"program refused at chunk 2", good, [](sim::SimFlash& f) { f.faults.programFailAt = 2; },
         0, "Unable to program Flash", true},
        {"CRC check failing", good, [](sim::SimFlash& f) { f.faults.crcResult = 0; }, 0,
         "Invalid CRC", true},
        {"CRC check failing with 3", good, [](sim::SimFlash& f) { f.faults.crcResult = 3; }, 0,
         "Invalid CRC", true},
        {"sector erase failing", good,
         [](sim::SimFlash& f) {
             f.At(0x01100000)[0] = 0;
             f.faults.sectorEraseFails = true;
         },
         0, "Unable to erase Flash", true},
    };
    for (const Case& c : cases) {
        WithFlash([&](sim::SimFlash& flash) {
            flash = sim::SimFlash(kBase, kSector, 64);
            if (c.fault) {
                c.fault(flash);
            }
        });
        recorder.reports.clear();
        EXPECT_EQ(Download(c.path), c.status) << c.what;
        EXPECT_EQ(recorder.Last().text, c.text) << c.what;
        WithFlash([&](sim::SimFlash& flash) {
            EXPECT_EQ(!flash.blankChecks.empty(), c.erases) << c.what;
            if (!c.erases) {
                EXPECT_TRUE(flash.erasedSectors.empty()) << c.what;
                EXPECT_TRUE(flash.programLengths.empty()) << c.what;
            }
        });
    }
}

// An unanswered request leaves the link to the watchdog, so each of these ends its own test.
TEST_F(FirmwareOperationsTest, UnansweredProgramEndsWithCommunicationTimeout) {
    const std::string path = Image(1, 0x100000, 0, 2500);
    WithFlash([](sim::SimFlash& flash) {
        flash.faults.programFailAt = 3;
        flash.faults.programUnanswered = true;
    });
    EXPECT_EQ(Download(path), 2);
    EXPECT_EQ(recorder.Last().text, "Unable to program Flash ... Communication Timeout");
    EXPECT_EQ(recorder.Last().percentage, 75);
}

TEST_F(FirmwareOperationsTest, UnansweredCrcCheckIsNoSuccess) {
    const std::string path = Image(1, 0x100000, 0, 2500);
    WithFlash([](sim::SimFlash& flash) { flash.faults.crcUnanswered = true; });
    EXPECT_EQ(Download(path), 2);
    EXPECT_EQ(recorder.Last().text, "Invalid CRC ... Communication Timeout");
}

TEST_F(FirmwareOperationsTest, UnansweredCopyNamesBothSectors) {
    WithFlash([](sim::SimFlash& flash) {
        flash.PlaceApplication(1, 0x20000, 0x100);
        flash.faults.copyUnanswered = true;
    });
    EXPECT_EQ(FirmwareCopyAPI(Session(), nullptr, 0, 0x200000, 1, 2, &progress), 2);
    EXPECT_EQ(recorder.Last().text, "Unable to Copy Flash sector 2->32 ... Communication Timeout");
}

TEST_F(FirmwareOperationsTest, NoPathAndNoChoiceEndsBeforeAnyRequest) {
    const DWORD before = target.Requests();
    EXPECT_EQ(Download(""), 0);
    EXPECT_EQ(recorder.Last().text, "User Cancelled");
    EXPECT_EQ(recorder.Last().percentage, 0);
    EXPECT_EQ(target.Requests(), before);

    const std::string path = Image(1, 0x100000, 0, 100);
    EXPECT_EQ(FirmwareDownloadAPI(nullptr, nullptr, path.c_str(), 0, nullptr, nullptr, &progress),
              0);
    EXPECT_EQ(recorder.Last().text, "Operation failled: Not connected");
}

TEST_F(FirmwareOperationsTest, ChooserStartsInTheRootFolderWithoutQuotesAndGivesThePath) {
    const std::string path = Image(1, 0x100000, 0, 100);
    std::filesystem::create_directory(m_home.Path() + "/images");
    std::vector<std::string> folders;
    FirmwareUi ui = GetFirmwareUi();
    ui.chooseFile = [&](const std::string& folder, const std::string& extension,
                        const std::string& filter) {
        folders.push_back(folder);
        EXPECT_EQ(extension, "out");
        EXPECT_EQ(filter, "OUT (*.out)|*.out|All Files (*.*)|*.*||");
        return path;
    };
    SetFirmwareUi(ui);
    const char* previous = std::getenv("RUDIVUV_ROOT");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("RUDIVUV_ROOT", ("\"" + m_home.Path() + "/images\"").c_str(), 1);
    EXPECT_EQ(Download(""), 1);
    setenv("RUDIVUV_ROOT", (m_home.Path() + "/missing").c_str(), 1);
    EXPECT_EQ(CFlashOpcode::ChooseFirmwareFile(), path);
    if (previous != nullptr) {
        setenv("RUDIVUV_ROOT", saved.c_str(), 1);
    } else {
        unsetenv("RUDIVUV_ROOT");
    }
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], m_home.Path() + "/images");
    EXPECT_EQ(folders[1], m_home.Path() + "/data/firmware") << "an absent folder is not used";
}

TEST_F(FirmwareOperationsTest, TypeAndLoadOffsetOverridesRetargetTheImage) {
    const std::string path = Image(1, 0x100000, 0, 600);
    const BYTE type = 3;
    const DWORD offset = 0x200000;
    ASSERT_EQ(Download(path, &type, &offset), 1);
    WithFlash([&](sim::SimFlash& flash) {
        const BYTE* stored = flash.At(kBase + 0x200000);
        EXPECT_EQ(GetBig32(stored + 12), 3u);
        EXPECT_EQ(GetBig32(stored + 16), 0x200000u);
        std::vector<BYTE> copy(stored, stored + 256);
        EXPECT_TRUE(AppImageHeader(copy.data(), 0).Validate());
        EXPECT_EQ(flash.TypeAt(kBase + 0x200100), 3u);
    });
}

TEST_F(FirmwareOperationsTest, DestinationCheckNamesEveryTypeAndErasesOnlyApplications) {
    // Types 1, 5 and 6 in the range of an image at 0x100000 spanning four sectors.
    const std::string path = Image(2, 0x100000, 0, 4 * kSector - 256);
    WithFlash([](sim::SimFlash& flash) {
        flash.PlaceApplication(1, 0x100000, 0x1000);
        flash.PlaceApplication(5, 0x110000, 0x1000);
        flash.PlaceApplication(6, 0x120000, 0x1000);
        flash.PlaceApplication(1, 0x130000, 0x1000);
    });
    ElfImageReader image(path, 1);
    ASSERT_EQ(image.Load(0), 0);
    recorder.answer = false;
    EXPECT_FALSE(Flash().CheckFlashDestination(Session(), image, 1));
    ASSERT_EQ(recorder.questions.size(), 1u);
    EXPECT_EQ(
        recorder.questions[0],
        "Warning:Flash destination memory is not blank.\nApplication type are "
        ":App1-Permanent storage-Logger-App1-\n\nDo you want to overwrite the memory space ?");
    WithFlash([](sim::SimFlash& flash) { EXPECT_TRUE(flash.erasedSectors.empty()); });

    // Without the user, permanent storage and the logger in the range refuse the download.
    std::string refusal;
    EXPECT_FALSE(Flash().CheckFlashDestination(Session(), image, 0, &refusal));
    EXPECT_EQ(refusal, "Flash destination memory holds what the image does not own.\nApplication "
                       "type are :App1-Permanent storage-Logger-App1-\n\nNothing was erased or "
                       "written.");
    WithFlash([](sim::SimFlash& flash) { EXPECT_TRUE(flash.erasedSectors.empty()); });

    // The user's OK erases the applications only.
    recorder.answer = true;
    EXPECT_TRUE(Flash().CheckFlashDestination(Session(), image, 1));
    WithFlash([](sim::SimFlash& flash) {
        // Each entry of type 1 erases the first such application the target still holds;
        // permanent storage and logger stay.
        EXPECT_EQ(flash.erasedSectors, (std::vector<DWORD>{0x01100000, 0x01130000}));
        EXPECT_EQ(flash.TypeAt(0x01110000), 5u);
        EXPECT_EQ(flash.TypeAt(0x01120000), 6u);
    });
}

TEST_F(FirmwareOperationsTest, DestinationCheckKeepsMoreThanTenChanges) {
    const std::string path = Image(1, 0x100000, 0, 12 * kSector - 256);
    WithFlash([](sim::SimFlash& flash) {
        for (DWORD i = 0; i < 12; ++i) {
            flash.PlaceApplication(i % 2 == 0 ? 2 : 3, 0x100000 + i * kSector, 0x100);
        }
    });
    ElfImageReader image(path, 1);
    ASSERT_EQ(image.Load(0), 0);
    recorder.answer = false;
    EXPECT_FALSE(Flash().CheckFlashDestination(Session(), image, 1));
    ASSERT_EQ(recorder.questions.size(), 1u);
    std::string names;
    for (int i = 0; i < 12; ++i) {
        names += i % 2 == 0 ? "App2-" : "App3-";
    }
    EXPECT_NE(recorder.questions[0].find(":" + names + "\n"), std::string::npos);
}

TEST_F(FirmwareOperationsTest, BootCodeIsNeverErasedForAnotherApplicationWithoutTheUser) {
    const std::string app = Image(1, 0x100000, 0, 1000);
    WithFlash([](sim::SimFlash& flash) { flash.PlaceApplication(0, 0x100000, 0x2000); });
    EXPECT_EQ(Download(app), 0);
    EXPECT_EQ(recorder.Last().text, "Flash destination memory holds what the image does not "
                                    "own.\nApplication type is :Boot-\n\nNothing was erased or "
                                    "written.");
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_TRUE(flash.erasedSectors.empty());
        EXPECT_EQ(flash.TypeAt(0x01100000), 0u);
    });
    // A boot image may replace the boot code.
    const std::string boot = Image(0, 0x100000, 0, 1000);
    EXPECT_EQ(Download(boot), 1);
}

TEST_F(FirmwareOperationsTest, WithoutTheUserNothingTheImageDoesNotOwnIsErasedOrWritten) {
    struct Case {
        DWORD imageType;
        DWORD storedType;
        const char* name;
    };
    const Case cases[] = {
        {1, 0, "Boot-"},
        {1, 5, "Permanent storage-"},
        {4, 6, "Logger-"},
        {1, 12, "UNKNOWN-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> before;
        WithFlash([&](sim::SimFlash& flash) {
            std::fill(flash.memory.begin(), flash.memory.end(), BYTE{0xFF});
            flash.erasedSectors.clear();
            flash.programLengths.clear();
            // The stored area lies in the image's third sector, after an application.
            flash.PlaceApplication(2, 0x100000, 0x1000);
            flash.PlaceApplication(c.storedType, 0x120000, 0x1000);
            before = flash.memory;
        });
        const std::string path = Image(c.imageType, 0x100000, 0, 3 * kSector - 256);
        EXPECT_EQ(Download(path), 0);
        EXPECT_EQ(recorder.Last().text,
                  std::string("Flash destination memory holds what the image does not own.\n"
                              "Application type are :App2-") +
                      c.name + "\n\nNothing was erased or written.");
        WithFlash([&](sim::SimFlash& flash) {
            EXPECT_TRUE(flash.erasedSectors.empty());
            EXPECT_TRUE(flash.programLengths.empty());
            EXPECT_TRUE(flash.memory == before) << "the flash is byte-identical";
        });
    }
}

TEST_F(FirmwareOperationsTest, AnUpdateStepTakesOnlyAnImageOfItsTypeOverMemoryItMayReplace) {
    WithFlash([](sim::SimFlash& flash) {
        flash.PlaceApplication(4, 0x100000, 0x1000);
        flash.PlaceApplication(5, 0x300000, 0x1000);
    });
    const DWORD before = target.Requests();
    std::string refusal;
    const std::string fpga = Image(4, 0x100000, 0, 1000);
    EXPECT_EQ(CheckFirmwareImageAPI(Session(), fpga.c_str(), 4, refusal), 1) << refusal;
    EXPECT_EQ(CheckFirmwareImageAPI(Session(), fpga.c_str(), 1, refusal), 0);
    EXPECT_EQ(refusal, "The image " + fpga +
                           " is of application type FPGA1 where App1 is expected; nothing was "
                           "written.");
    const std::string overStorage = Image(4, 0x2F0000, 0, 2 * kSector);
    EXPECT_EQ(CheckFirmwareImageAPI(Session(), overStorage.c_str(), 4, refusal), 0);
    EXPECT_EQ(refusal, "Flash destination memory holds what the image does not own.\n"
                       "Application type is :Permanent storage-\n\nNothing was erased or "
                       "written.");
    const std::string noHeader = WriteImage(MakeElf({{".text", 1, 6, 0, Pattern(64, 1)}}));
    EXPECT_EQ(CheckFirmwareImageAPI(Session(), noHeader.c_str(), 1, refusal), 0);
    EXPECT_EQ(refusal, "Unable to Get Application Information Table");
    EXPECT_GT(target.Requests(), before);
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_TRUE(flash.erasedSectors.empty());
        EXPECT_TRUE(flash.programLengths.empty());
        EXPECT_TRUE(flash.copies.empty());
    });
}

// An update step replaces its own image only: the copy it made moments before (App2, FPGA4) and
// the other step's image stay, whether the step's check or the download without the user meets
// them.
TEST_F(FirmwareOperationsTest, AnUpdateStepRefusesAnotherStepsAreaOrTheCopyItMade) {
    struct Case {
        BYTE stepType;
        DWORD storedType;
        const char* name;
    };
    const Case cases[] = {
        {1, 2, "App2-"},
        {1, 4, "FPGA1-"},
        {4, 1, "App1-"},
        {4, 9, "FPGA4-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> before;
        WithFlash([&](sim::SimFlash& flash) {
            std::fill(flash.memory.begin(), flash.memory.end(), BYTE{0xFF});
            flash.erasedSectors.clear();
            flash.programLengths.clear();
            flash.copies.clear();
            // The step's own image first, the other area in the image's third sector.
            flash.PlaceApplication(c.stepType, 0x100000, 0x1000);
            flash.PlaceApplication(c.storedType, 0x120000, 0x1000);
            before = flash.memory;
        });
        const std::string path = Image(c.stepType, 0x100000, 0, 3 * kSector - 256);
        const std::string expected = std::string("Flash destination memory holds what the image "
                                                 "does not own.\nApplication type are :") +
                                     CFlashOpcode::DestinationName(c.stepType) + c.name +
                                     "\n\nNothing was erased or written.";
        std::string refusal;
        EXPECT_EQ(CheckFirmwareImageAPI(Session(), path.c_str(), c.stepType, refusal), 0);
        EXPECT_EQ(refusal, expected);
        EXPECT_EQ(Download(path), 0);
        EXPECT_EQ(recorder.Last().text, expected);
        WithFlash([&](sim::SimFlash& flash) {
            EXPECT_TRUE(flash.erasedSectors.empty());
            EXPECT_TRUE(flash.programLengths.empty());
            EXPECT_TRUE(flash.memory == before) << "the flash is byte-identical";
        });
    }
}

// A sector whose owner the unit does not tell may be permanent storage: the step refuses it.
TEST_F(FirmwareOperationsTest, AnUpdateStepRefusesADestinationWhoseOwnerCannotBeRead) {
    WithFlash([](sim::SimFlash& flash) {
        flash.PlaceApplication(5, 0x100000, 0x1000);
        flash.faults.typeQueryFails = true;
    });
    std::string refusal;
    const std::string fpga = Image(4, 0x100000, 0, 1000);
    EXPECT_EQ(CheckFirmwareImageAPI(Session(), fpga.c_str(), 4, refusal), 0);
    EXPECT_EQ(refusal, "The application type of the flash destination could not be read.\n\n"
                       "Nothing was erased or written.");
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_TRUE(flash.erasedSectors.empty());
        EXPECT_TRUE(flash.programLengths.empty());
        flash.faults.typeQueryFails = false;
    });
    // Read, the same destination names what it holds.
    EXPECT_EQ(CheckFirmwareImageAPI(Session(), fpga.c_str(), 4, refusal), 0);
    EXPECT_EQ(refusal, "Flash destination memory holds what the image does not own.\n"
                       "Application type is :Permanent storage-\n\nNothing was erased or "
                       "written.");
}

// The download without the user meets the destination after the step's copy was made: a sector
// whose owner cannot be read then may be that copy, and is not erased either.
TEST_F(FirmwareOperationsTest, ADownloadWithoutTheUserRefusesADestinationWhoseOwnerCannotBeRead) {
    std::vector<BYTE> before;
    WithFlash([&](sim::SimFlash& flash) {
        flash.PlaceApplication(2, 0x100000, 0x1000);
        flash.faults.typeQueryFails = true;
        before = flash.memory;
    });
    const std::string path = Image(1, 0x100000, 0, 1000);
    const std::string expected = "The application type of the flash destination could not be "
                                 "read.\n\nNothing was erased or written.";
    EXPECT_EQ(Download(path), 0);
    EXPECT_EQ(recorder.Last().text, expected);
    WithFlash([&](sim::SimFlash& flash) {
        EXPECT_TRUE(flash.erasedSectors.empty());
        EXPECT_TRUE(flash.programLengths.empty());
        EXPECT_TRUE(flash.memory == before) << "the flash is byte-identical";
        flash.faults.typeQueryFails = false;
    });
}

TEST_F(FirmwareOperationsTest, EraseApplicationErasesItsSectorsOrSaysWhyNot) {
    WithFlash([](sim::SimFlash& flash) { flash.PlaceApplication(3, 0x300000, 0x18000); });
    EXPECT_EQ(EraseApplicationAPI(Session(), 0, 4, 0), 0);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0], "Application code not found in Flash");

    EXPECT_EQ(EraseApplicationAPI(Session(), 0, 3, 0), 1);
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_EQ(flash.erasedSectors, (std::vector<DWORD>{0x01300000, 0x01310000}));
        EXPECT_EQ(flash.refreshes, 1u);
        EXPECT_FALSE(flash.TypeAt(0x01300000).has_value());
    });

    WithFlash([](sim::SimFlash& flash) {
        flash.PlaceApplication(3, 0x300000, 0x100);
        flash.faults.sectorEraseFails = true;
    });
    EXPECT_EQ(EraseApplicationAPI(Session(), 0, 3, 0), 0);
    EXPECT_EQ(recorder.messages.back(), "Erase application operation failed");
}

TEST_F(FirmwareOperationsTest, CopyMovesEverySectorUnderTheNewType) {
    WithFlash([](sim::SimFlash& flash) { flash.PlaceApplication(1, 0x20000, 0x18000); });
    // Without flag bit 0 the destination offset keeps its low 23 bits only.
    EXPECT_EQ(FirmwareCopyAPI(Session(), nullptr, 0, 0x1200000, 1, 2, &progress), 1);
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_EQ(flash.copies, (std::vector<std::vector<DWORD>>{{2, 32, 2}, {3, 33, 2}}));
        EXPECT_EQ(flash.blankChecks, (std::vector<DWORD>{0x01200000, 0x01210000}));
        EXPECT_EQ(flash.TypeAt(0x01200000), 2u);
    });
    const auto texts = recorder.Texts();
    EXPECT_TRUE(Contains(texts, "Copying sector 2 to sector 32 (1 of 2 sectors)"));
    EXPECT_TRUE(Contains(texts, "Copying sector 3 to sector 33 (2 of 2 sectors)"));
    EXPECT_EQ(recorder.Last().text, "Operation successful");
    EXPECT_EQ(recorder.Last().title, "Firmware Copy  ");
    EXPECT_EQ(recorder.Last().percentage, 100);
}

TEST_F(FirmwareOperationsTest, CopyCallsBackAfterEachSectorWithItsPercentage) {
    WithFlash([](sim::SimFlash& flash) { flash.PlaceApplication(1, 0x20000, 0x18000); });
    EXPECT_EQ(FirmwareCopyAPI(Session(), nullptr, 0, 0x200000, 1, 2, &progress), 1);
    std::vector<std::pair<int, std::string>> calls;
    {
        std::lock_guard<std::mutex> guard(recorder.lock);
        for (const Report& r : recorder.reports) {
            calls.emplace_back(r.percentage, r.text);
        }
    }
    const std::string first = "Copying sector 2 to sector 32 (1 of 2 sectors)";
    const std::string second = "Copying sector 3 to sector 33 (2 of 2 sectors)";
    EXPECT_EQ(
        calls,
        (std::vector<std::pair<int, std::string>>{
            {0, first}, {50, first}, {50, second}, {100, second}, {100, "Operation successful"}}));
}

TEST_F(FirmwareOperationsTest, CopyFailuresNameTheirStep) {
    struct Case {
        const char* what;
        std::function<void(sim::SimFlash&)> setup;
        BYTE status;
        const char* text;
    };
    const Case cases[] = {
        {"no privilege", [](sim::SimFlash& f) { f.faults.statusByte = 6; }, 6,
         "Unable to Get Flash information ... Not enough privilige"},
        {"sector size 0", [](sim::SimFlash& f) { f.sectorSize = 0; }, 0,
         "Unable to Get Flash information ... Error on remote"},
        {"erase of a used destination failing",
         [](sim::SimFlash& f) {
             f.PlaceApplication(1, 0x20000, 0x100);
             f.At(0x01200000)[0] = 0;
             f.faults.sectorEraseFails = true;
         },
         0, "Unable to Erase Flash sector ... Error on remote"},
    };
    for (const Case& c : cases) {
        WithFlash([&](sim::SimFlash& flash) {
            flash = sim::SimFlash(kBase, kSector, 64);
            c.setup(flash);
        });
        EXPECT_EQ(FirmwareCopyAPI(Session(), nullptr, 0, 0x200000, 1, 2, &progress), c.status)
            << c.what;
        EXPECT_EQ(recorder.Last().text, c.text) << c.what;
    }
}

TEST_F(FirmwareOperationsTest, ACopyWithNoSourceApplicationCopiesNothingAndSucceeds) {
    WithFlash([&](sim::SimFlash& flash) { flash = sim::SimFlash(kBase, kSector, 64); });
    std::vector<BYTE> before;
    WithFlash([&](sim::SimFlash& flash) { before = flash.memory; });
    EXPECT_EQ(FirmwareCopyAPI(Session(), nullptr, 0, 0x200000, 1, 2, &progress), 1);
    EXPECT_EQ(recorder.Last().text, "Operation successful");
    WithFlash(
        [&](sim::SimFlash& flash) { EXPECT_TRUE(flash.memory == before) << "nothing written"; });
}

// The opcode manager's view of a connection, for the chunk size rule.
class AddressView final : public OpcodeConnectionView {
public:
    explicit AddressView(std::string address) : m_address(std::move(address)) {}
    bool IsConnected() const override { return true; }
    std::string IpAddressText() const override { return m_address; }

private:
    std::string m_address;
};

TEST(FirmwareChunkSizeTest, ByTheTargetAddress) {
    SessionHandle session;
    COpcodeManager& manager = COpcodeManager::Instance();
    OpcodeConnectionView* previous = manager.GetConnection();
    manager.SetConnection(nullptr);
    EXPECT_EQ(CFlashOpcode::GetFlashChunkSize(&session), 1900u) << "no transport";
    const struct {
        const char* address;
        DWORD chunk;
    } cases[] = {{"198.18.1.7", 400},  {"198.18.1.255", 400}, {"198.18.2.7", 1200},
                 {"198.19.1.7", 1200}, {"199.18.1.7", 1200},  {"127.0.0.1", 1200}};
    for (const auto& c : cases) {
        AddressView view(c.address);
        manager.SetConnection(&view);
        EXPECT_EQ(CFlashOpcode::GetFlashChunkSize(&session), c.chunk) << c.address;
    }
    manager.SetConnection(previous);
}

// A progress dialog that records what the operation does with it.
class RecordingDialog final : public FirmwareDialog {
public:
    struct State {
        std::vector<std::string> calls;
        std::vector<std::string> texts;
        int range = 0;
        int position = 0;
        std::size_t cancelAfterWrites = 0; // Cancel is pressed with this "Writing" line
        bool ok = false;
        bool destroyed = false;
    };
    explicit RecordingDialog(State& state) : m_state(state) {}
    bool Create(const std::string& title) override {
        m_state.calls.push_back("Create " + title);
        return true;
    }
    void SetRange(int upper) override { m_state.range = upper; }
    void SetPosition(int position) override { m_state.position = position; }
    void SetStatusText(const std::string& text) override { m_state.texts.push_back(text); }
    void OkDisable() override { m_state.calls.push_back("OkDisable"); }
    void OkEnableAndFocus() override { m_state.calls.push_back("OkEnable"); }
    void OkShow() override { m_state.calls.push_back("OkShow"); }
    void OkHide() override { m_state.calls.push_back("OkHide"); }
    void CancelDisable() override { m_state.calls.push_back("CancelDisable"); }
    void CancelShow() override { m_state.calls.push_back("CancelShow"); }
    void CancelHide() override { m_state.calls.push_back("CancelHide"); }
    void CancelEnableAndFocus() override { m_state.calls.push_back("CancelEnable"); }
    bool CancelPressed() const override {
        const auto writes =
            std::count_if(m_state.texts.begin(), m_state.texts.end(),
                          [](const std::string& text) { return text.rfind("Writing", 0) == 0; });
        return m_state.cancelAfterWrites != 0 &&
               static_cast<std::size_t>(writes) >= m_state.cancelAfterWrites;
    }
    bool OkPressed() const override { return m_state.ok; }
    void PumpMessages() override {}
    void WaitForOk() override {
        m_state.calls.push_back("WaitForOk");
        m_state.ok = true;
    }
    void Destroy() override { m_state.destroyed = true; }

private:
    State& m_state;
};

TEST_F(FirmwareOperationsTest, DialogPathShowsProgressAndStopsAfterTheChunkWhenCancelled) {
    RecordingDialog::State state;
    FirmwareUi ui = GetFirmwareUi();
    ui.createDialog = [&](void*) { return std::make_unique<RecordingDialog>(state); };
    SetFirmwareUi(ui);
    const std::string path = Image(1, 0x100000, 0, 2500);

    EXPECT_EQ(FirmwareDownloadAPI(Session(), nullptr, path.c_str(), 1, nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(state.calls.front(), "Create Firmware Download " + path);
    EXPECT_EQ(state.range, 4);
    EXPECT_EQ(state.position, 4);
    EXPECT_TRUE(Contains(state.texts, "Writing section 2 of 2 : .text (2400/2500 bytes)"));
    EXPECT_EQ(state.texts.back(), "Operation successful");
    EXPECT_TRUE(Contains(state.calls, "CancelEnable"));
    EXPECT_EQ(state.calls.back(), "WaitForOk");
    EXPECT_TRUE(state.destroyed);

    state = {};
    state.cancelAfterWrites = 2;
    EXPECT_EQ(FirmwareDownloadAPI(Session(), nullptr, path.c_str(), 1, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(state.texts.back(), "User Cancelled");
    WithFlash([](sim::SimFlash& flash) {
        EXPECT_EQ(flash.programLengths.size(), 4u + 2u) << "the chunk in progress, no more";
    });

    // Not interactive: Cancel and OK hidden, no wait for OK.
    state = {};
    EXPECT_EQ(FirmwareDownloadAPI(Session(), nullptr, path.c_str(), 0, nullptr, nullptr, nullptr),
              1);
    EXPECT_TRUE(Contains(state.calls, "CancelHide"));
    EXPECT_TRUE(Contains(state.calls, "OkHide"));
    EXPECT_FALSE(Contains(state.calls, "WaitForOk"));
    EXPECT_TRUE(state.destroyed);
}

} // namespace firmware_operations_test
