// The data layer's flash operations against the simulated target's flash over UDP on loopback:
// the firmware families reached through the opened connection, progress to the update's
// callback, and never a window.

#include "src/data/UdsFirmwareFlash.h"
#include "platform/base/Clock.h"
#include "sim/FlashModel.h"
#include "sim/OpcodeTarget.h"
#include "sim/TargetSimulator.h"
#include "sim/UnitTarget.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "tests/opcodes/firmware/FirmwareImages.h"
#include "tests/support/LoopbackConnection.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uds_firmware_flash_test {

// Holds copies of both texts, so a report stays readable after the callback's pointers are gone.
struct Report {
    int percentage;
    std::string title;
    std::string text;
};

// The context is the vector handed to SetProgress. Both texts become std::string, so neither
// pointer may be null.
void Record(void* context, BYTE percentage, const char* title, const char* text) {
    static_cast<std::vector<Report>*>(context)->push_back({percentage, title, text});
}

class UdsFirmwareFlashTest : public sui::test::TempHomeTest {
protected:
    // Time-outs of tens of seconds pass in about a second.
    UdsFirmwareFlashTest() : m_clock(std::make_shared<platform::ScaledClock>(25.0)) {}

    void SetUp() override {
        // Every family is registered before the receive thread runs.
        ASSERT_NE(CUDSDispatcher::GetInstance(), nullptr);
        flash.RegisterFamilies();
        // Port 0 lets the system choose a free port, so the connection can only be built
        // afterwards, from the port the simulator reports.
        ASSERT_EQ(simulator.Start(0), 0);
        connection = sui::test::LoopbackConnection(simulator.Port());
        link = std::make_unique<uds::ConnectionLink>(*connection);
        // From here the data layer uses the link through a raw pointer, and the link in turn
        // refers to the connection. Both must stay alive until DetachConnection.
        uds.SetReceiveBuffer(link.get());
        ASSERT_EQ(uds.OpenConnection(), 1);
        flash.SetProgress(&Record, &reports);
    }

    // Takes things down from the user to the used: the data layer lets go of the link before the
    // link is deleted, and the link goes before the connection it refers to.
    void TearDown() override {
        uds.CloseConnection();
        uds.DetachConnection();
        link.reset();
        connection.reset();
        EXPECT_EQ(CUDSDispatcher::DestroyInstance(), 1);
        ShutdownOpcodeManager();
    }

    // Gives the change the simulated flash inside WithModel. Results are copied out through
    // captured variables, not kept as references to the model.
    template <typename F> void WithFlash(F change) {
        target.WithModel<sim::FlashFamilyModel>(
            2, [&](sim::FlashFamilyModel& model) { change(model.Flash()); });
    }

    platform::ScopedClock m_clock;
    // The two targets are built on the simulator and the flash object on the data layer, so each
    // is declared after what it refers to.
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target{simulator};
    sim::UnitTarget unit{simulator};
    std::unique_ptr<RkConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    CUpdateDataStruct uds;
    uds::OpcodeFirmwareFlash flash{uds};
    std::vector<Report> reports;
};

TEST_F(UdsFirmwareFlashTest, DownloadsCopiesAndReadsTheFlashOfTheConnectedTarget) {
    using namespace firmware_images;
    const std::vector<BYTE> text = Pattern(600, 5);
    const std::string path = m_home.Path() + "/fpga.out";
    // The header's last figure is 856: the 256 given for .text plus its 600 bytes of pattern.
    WriteFile(path, MakeElf({{"appinfo", 12, 1, 0, MakeHeader(4, 0x100000, 600 + 256)},
                             {".text", 1, 6, 256, text}}));
    EXPECT_EQ(flash.Download(path), 1);
    // Stays empty if no application is found, so the comparison with 4 fails instead of reading a
    // default value.
    std::optional<DWORD> stored;
    WithFlash([&](sim::SimFlash& target) { stored = target.TypeAt(target.base + 0x100000); });
    EXPECT_EQ(stored, 4u) << "the image's application is in the target's flash";
    ASSERT_FALSE(reports.empty()) << "progress goes to the update's callback";
    EXPECT_EQ(reports.back().percentage, 100);

    EXPECT_EQ(flash.ReadFlashInfo(), 1);
    // Puts an application at 0x20000 directly into the simulated flash, so the copy has a source
    // that does not depend on the download above.
    WithFlash([](sim::SimFlash& target) { target.PlaceApplication(1, 0x20000, 0x100); });
    EXPECT_EQ(flash.Copy(0x200000, 1, 2), 1);
    std::vector<std::vector<DWORD>> copies;
    WithFlash([&](sim::SimFlash& target) { copies = target.copies; });
    ASSERT_EQ(copies.size(), 1u);
    // The third word recorded for a copy is its type, here the 2 passed as the last argument.
    EXPECT_EQ(copies[0][2], 2u) << "the copy type asked";
}

TEST_F(UdsFirmwareFlashTest, WithoutASessionNothingIsSent) {
    uds.CloseConnection();
    // Counted after closing, so messages that belong to the closing itself are not taken for flash
    // requests.
    const DWORD before = target.Requests();
    // Any answer but 1 will do, as the test fixes only that the call does not claim success.
    EXPECT_NE(flash.ReadFlashInfo(), 1);
    EXPECT_NE(flash.Copy(0x200000, 1, 2), 1);
    EXPECT_EQ(target.Requests(), before);
}

} // namespace uds_firmware_flash_test
