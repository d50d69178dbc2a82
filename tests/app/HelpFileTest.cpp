// The help file of the module in use, by product code, remote use and the identification block.

#include "src/app/HelpFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace help_file_test {

using app::SignalFamily;

app::HelpFileSettings Settings() {
    app::HelpFileSettings settings;
    settings.telecomModels = {{101, "Alpha"}, {102, "Beta"}, {103, "Gamma"}, {104, "Delta"}};
    settings.ethernetModels = {{201, "Eth.chm"}, {202, "Eth2.chm"}};
    settings.ethernetFile = "Eth.chm";
    settings.secondEthernetFile = "Eth2.chm";
    settings.modelCodePrefixes = {
        {1, "Alpha"}, {3, "Alpha"}, {7, "Beta"}, {15, "Gamma"}, {12, "Twelve"}};
    return settings;
}

TEST(HelpFileChoice, ProductCodesRemoteUseAndTheBlockChooseTheFile) {
    struct Case {
        WORD product;
        bool remote;
        SignalFamily family;
        BYTE productLine; // block byte 4
        BYTE platform;    // block byte 5
        DWORD modelCode;  // block offset 8
        bool board7;
        const char* expected;
    };
    const Case cases[] = {
        // The served telecom models, in their variant by signal family.
        {102, false, SignalFamily::Sonet, 0, 0, 0, false, "BetaSonet.chm"},
        {102, true, SignalFamily::Sdh, 0, 0, 0, false, "BetaSdh.chm"},
        {104, false, SignalFamily::Both, 0, 0, 0, false, "DeltaSonetSdh.chm"},
        // The two Ethernet models.
        {201, false, SignalFamily::Both, 0, 0, 0, false, "Eth.chm"},
        {202, true, SignalFamily::Sonet, 0, 0, 0, false, "Eth2.chm"},
        // Any other code on a local unit: the generic file.
        {999, false, SignalFamily::Sonet, 0, 3, 0, false, "Sonet.chm"},
        {999, false, SignalFamily::Sdh, 0, 3, 0, false, "Sdh.chm"},
        {999, false, SignalFamily::Both, 0, 3, 0, false, "SonetSdh.chm"},
        // Remote: by platform kind, then product line and model code.
        {999, true, SignalFamily::Sdh, 0, 3, 0, false, "Eth2.chm"},
        {999, true, SignalFamily::Sdh, 0, 2, 12, false, "TwelveSonetSdh.chm"},
        {999, true, SignalFamily::Sdh, 0, 2, 7, false, "SonetSdh.chm"},
        {999, true, SignalFamily::Sdh, 1, 2, 3, false, "AlphaSdh.chm"},
        {999, true, SignalFamily::Sonet, 1, 2, 15, false, "GammaSonet.chm"},
        {999, true, SignalFamily::Sonet, 1, 2, 9, false, "Sonet.chm"},
        {999, true, SignalFamily::Sonet, 5, 2, 0, true, "Eth.chm"},
        {999, true, SignalFamily::Sonet, 5, 2, 0, false, "SonetSdh.chm"},
        {999, true, SignalFamily::Sdh, 0, 0, 0, false, "Sdh.chm"},
        {999, true, SignalFamily::Sonet, 0, 1, 0, false, "Sonet.chm"},
        {999, true, SignalFamily::Sonet, 0, 4, 0, false, "SonetSdh.chm"},
    };
    const app::HelpFileSettings settings = Settings();
    for (const Case& c : cases) {
        std::array<BYTE, 76> block{};
        block[4] = c.productLine;
        block[5] = c.platform;
        std::memcpy(block.data() + 8, &c.modelCode, 4);
        app::HelpFileInput input;
        input.productCode = c.product;
        input.remote = c.remote;
        input.family = c.family;
        input.moduleBlock = block.data();
        input.board7Present = c.board7;
        EXPECT_EQ(app::ChooseHelpFile(input, settings), c.expected)
            << c.product << " " << c.remote << " " << int(c.platform) << " " << c.modelCode;
    }
}

TEST(HelpFileChoice, WithoutModelSettingsOnlyTheGenericFilesRemain) {
    app::HelpFileSettings none;
    none.ethernetFile = "Ethernet.chm";
    none.secondEthernetFile = "Ethernet2.chm";
    std::array<BYTE, 76> block{};
    block[5] = 2;
    block[4] = 1;
    const DWORD code = 7;
    std::memcpy(block.data() + 8, &code, 4);
    app::HelpFileInput input;
    input.productCode = 102;
    input.family = SignalFamily::Sdh;
    input.moduleBlock = block.data();
    EXPECT_EQ(app::ChooseHelpFile(input, none), "Sdh.chm");
    input.remote = true;
    EXPECT_EQ(app::ChooseHelpFile(input, none), "Sdh.chm");
}

} // namespace help_file_test
