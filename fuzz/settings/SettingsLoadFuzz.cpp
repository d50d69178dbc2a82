// Bytes as a settings file through a load into an offline data layer (setters only fill its
// cache, nothing leaves the process), the environment alarms and the test case recorded, message
// boxes answered: no read or write past a record, a field or a line.

#include "fuzz/support/FuzzTempDir.h"
#include "platform/ui/MessageBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/settings/PresetFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace settings_load_fuzz {

class Services final : public settings::PresetServices {
public:
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record) override {
        volatile DWORD sink = record.test1Type ^ record.test2Type;
        (void)sink;
        return 1;
    }
    BYTE GetOutputRelays(BYTE* fourRelays) override {
        std::memset(fourRelays, 0, 4 * settings::kRelaySize);
        return 1;
    }
    BYTE GetDryContacts(BYTE* fourContacts) override {
        std::memset(fourContacts, 0, 4 * settings::kContactSize);
        return 1;
    }
    BYTE SetOutputRelay(const BYTE* relay) override { return relay[6] >= 1 && relay[6] <= 4; }
    BYTE SetOutputRelaySeverity(BYTE number, BYTE) override { return number >= 1 && number <= 4; }
    BYTE SetDryContact(const BYTE* contact) override {
        // The name field always ends inside its 21 bytes.
        if (std::memchr(contact + 7, 0, 21) == nullptr) {
            std::abort();
        }
        return contact[6] >= 1 && contact[6] <= 4;
    }
    bool UnitReachable() override { return true; }
};

struct Setup {
    Setup() {
        ui::SetMessageBoxAnswerer([](const ui::MessageBoxRequest&) { return IDOK; });
        uds.InitRecordDefaults();
        path = fuzz_temp_dir::TempDir::Of("sui-fuzz-settings-load").File("preset.set");
    }
    CUpdateDataStruct uds;
    Services services;
    std::string path;
};

} // namespace settings_load_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static settings_load_fuzz::Setup setup;
    const fuzz_temp_dir::Sweep sweep(fuzz_temp_dir::TempDir::Of("sui-fuzz-settings-load"));
    std::FILE* file = std::fopen(setup.path.c_str(), "wb");
    if (file == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    PresetFile preset(&setup.uds, &setup.services);
    preset.Load(setup.path);
    TelecomTabDisplay layout{};
    TEST_CASE_CONFIG testCase{};
    preset.GetTelecomTabDisplay(layout, testCase);
    for (const auto& title : layout.titles) {
        if (std::memchr(title, 0, sizeof(title)) == nullptr) {
            std::abort();
        }
    }
    return 0;
}
