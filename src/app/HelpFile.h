#pragma once
// The help file of the module in use: chosen by the platform's product code, the module
// identification block and the signal family. The model names and product codes are settings.

#include "platform/base/Types.h"

#include <string>
#include <vector>

namespace app {

enum class SignalFamily { Sonet, Sdh, Both };

struct HelpFileSettings {
    struct Model {
        DWORD code = 0;
        std::string name; // file prefix (telecom models) or file name (Ethernet models)
    };
    // The telecom models served, by product code: the help file is the prefix followed by
    // "Sonet.chm", "Sdh.chm" or "SonetSdh.chm".
    std::vector<Model> telecomModels;
    // The Ethernet model and the second family's Ethernet model, by product code.
    std::vector<Model> ethernetModels;
    std::string ethernetFile;
    std::string secondEthernetFile;
    // Remote use: the telecom model's prefix by the block's model code.
    std::vector<Model> modelCodePrefixes;
};

// Registry values "TelecomHelpModels", "EthernetHelpModels" ("code=name;..."),
// "EthernetHelpFile", "SecondEthernetHelpFile" and "ModelCodeHelpPrefixes".
HelpFileSettings LoadHelpFileSettings();

struct HelpFileInput {
    WORD productCode = 0;
    bool remote = false;
    SignalFamily family = SignalFamily::Both;
    const BYTE* moduleBlock = nullptr; // 76 bytes
    bool board7Present = false;
};

std::string ChooseHelpFile(const HelpFileInput& input, const HelpFileSettings& settings);

} // namespace app
