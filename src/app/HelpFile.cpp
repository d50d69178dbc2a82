/*
 * Chooses the name of the help file from the product code, the module block and the signal family.
 * LoadHelpFileSettings reads the registry once into a plain structure, turning the "code=name"
 * lists into models and using fallbacks for values it cannot read. ChooseHelpFile then works on
 * that structure alone and takes the first rule that matches: telecom models, Ethernet models, and
 * finally the module block, which counts only in remote use.
 */
#include "src/app/HelpFile.h"

#include "platform/base/RegistryStore.h"
#include "src/app/AppSettings.h"

#include <cstring>
#include <sstream>

namespace help_file {

// The fallback serves for a missing key or a failed read; a value that is stored but empty is
// returned as it is.
std::string ReadText(platform::RegKey key, const char* name, const char* fallback) {
    std::string text;
    if (key == platform::kRegNoKey || platform::CurrentRegistry().GetString(key, name, text) != 0) {
        return fallback;
    }
    return text;
}

// "code=name;..." with decimal codes; malformed entries are skipped.
std::vector<app::HelpFileSettings::Model> ParseModels(const std::string& text) {
    std::vector<app::HelpFileSettings::Model> models;
    std::stringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ';')) {
        const auto eq = entry.find('=');
        // The code may have at most nine digits, so std::stoul cannot overflow and the result fits
        // a DWORD. For example, "12=Abc;x=1;=Q" yields one model, code 12 with the name "Abc".
        if (eq == std::string::npos || eq == 0 || eq > 9) {
            continue;
        }
        const std::string code = entry.substr(0, eq);
        if (code.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        models.push_back({static_cast<DWORD>(std::stoul(code)), entry.substr(eq + 1)});
    }
    return models;
}

// The first of several entries with the same code wins. The pointer leads into the vector passed
// in and is valid only while that vector is unchanged.
const app::HelpFileSettings::Model* Find(const std::vector<app::HelpFileSettings::Model>& models,
                                         DWORD code) {
    for (const auto& model : models) {
        if (model.code == code) {
            return &model;
        }
    }
    return nullptr;
}

std::string Generic(app::SignalFamily family) {
    switch (family) {
    case app::SignalFamily::Sonet:
        return "Sonet.chm";
    case app::SignalFamily::Sdh:
        return "Sdh.chm";
    case app::SignalFamily::Both:
        break;
    }
    return "SonetSdh.chm";
}

} // namespace help_file

namespace app {

HelpFileSettings LoadHelpFileSettings() {
    using help_file::ReadText;
    // The key starts as kRegNoKey, so if opening leaves it that way, each ReadText gives its
    // fallback and there is nothing to close.
    platform::RegKey key = platform::kRegNoKey;
    platform::CurrentRegistry().OpenKey(platform::kRegCurrentUser, kSettingsKey, platform::kRegRead,
                                        &key);
    HelpFileSettings settings;
    settings.telecomModels = help_file::ParseModels(ReadText(key, "TelecomHelpModels", ""));
    settings.ethernetModels = help_file::ParseModels(ReadText(key, "EthernetHelpModels", ""));
    settings.ethernetFile = ReadText(key, "EthernetHelpFile", "Ethernet.chm");
    settings.secondEthernetFile = ReadText(key, "SecondEthernetHelpFile", "Ethernet2.chm");
    settings.modelCodePrefixes = help_file::ParseModels(ReadText(key, "ModelCodeHelpPrefixes", ""));
    if (key != platform::kRegNoKey) {
        platform::CurrentRegistry().CloseKey(key);
    }
    return settings;
}

std::string ChooseHelpFile(const HelpFileInput& input, const HelpFileSettings& settings) {
    using help_file::Find;
    using help_file::Generic;
    // With the prefix "Abc" and the family Sdh this gives "AbcSdh.chm".
    if (const auto* model = Find(settings.telecomModels, input.productCode)) {
        return model->name + Generic(input.family);
    }
    // Only the first two Ethernet entries are looked at; later ones have no effect.
    for (std::size_t i = 0; i < settings.ethernetModels.size() && i < 2; ++i) {
        if (settings.ethernetModels[i].code == input.productCode) {
            return settings.ethernetModels[i].name;
        }
    }
    // The null test must precede the reads from the block below.
    if (!input.remote || input.moduleBlock == nullptr) {
        return Generic(input.family);
    }
    const BYTE platformKind = input.moduleBlock[5];
    const BYTE productLine = input.moduleBlock[4];
    DWORD modelCode = 0;
    // Copying bytes 8 to 11 avoids an unaligned read; they are taken in the machine's own byte
    // order.
    std::memcpy(&modelCode, input.moduleBlock + 8, 4);
    switch (platformKind) {
    case 0:
    case 1:
        return Generic(input.family);
    case 2:
        if (productLine == 0) {
            const auto* model = Find(settings.modelCodePrefixes, 12);
            return modelCode == 12 && model != nullptr ? model->name + "SonetSdh.chm"
                                                       : "SonetSdh.chm";
        }
        if (productLine == 1) {
            const auto* model = Find(settings.modelCodePrefixes, modelCode);
            return (model != nullptr ? model->name : std::string()) + Generic(input.family);
        }
        return input.board7Present ? settings.ethernetFile : "SonetSdh.chm";
    case 3:
        return settings.secondEthernetFile;
    default:
        return "SonetSdh.chm";
    }
}

} // namespace app
