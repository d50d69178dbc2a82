#pragma once
// The target's flash behind the Flash (2), AppInfo (20) and FlashInfo (23) families: a byte array
// at a base address, erased to 0xFF by sector, programmed by clearing bits as NOR flash does, with
// the stored applications found from their headers (magic words and header CRC) at 256-byte
// boundaries.
// Faults can be injected per command for the firmware tests.

#include "sim/FamilyModel.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace sim {

class OpcodeTarget;

struct FlashFaults {
    std::optional<DWORD> informationResult;  // e.g. 12
    std::optional<DWORD> informationVersion; // e.g. 17
    std::optional<BYTE> statusByte;          // every answer carries this status byte
    DWORD programFailAt = 0;                 // 1-based program request that fails; 0 none
    bool programUnanswered = false;          // it fails unanswered, else with result 10
    bool sectorEraseFails = false;
    bool copyUnanswered = false;
    std::optional<DWORD> crcResult; // e.g. 0 or 3
    bool crcUnanswered = false;
    bool typeQueryFails = false; // the application type at an address answers result 0
};

class SimFlash {
public:
    SimFlash(DWORD base, DWORD sectorSize, DWORD sectorCount);

    DWORD base = 0;
    DWORD sectorSize = 0;     // as reported; 0 reports a broken geometry
    DWORD realSectorSize = 0; // the layout of the array
    DWORD informationVersion = 16;
    std::vector<BYTE> memory;
    FlashFaults faults;

    // What the host asked, for the tests.
    std::vector<DWORD> programLengths;
    std::vector<DWORD> programAddresses;
    std::vector<DWORD> blankChecks;
    std::vector<DWORD> erasedSectors;       // addresses given to sector erases
    std::vector<std::vector<DWORD>> copies; // source, destination, type
    DWORD crcChecks = 0;
    DWORD refreshes = 0;

    // Writes a sound application of `type` (header at base + loadOffset, `size` bytes of data
    // behind it, never blank).
    void PlaceApplication(DWORD type, DWORD loadOffset, DWORD size, BYTE flags = 0);
    // The application type whose range holds `address`, or none.
    std::optional<DWORD> TypeAt(DWORD address) const;
    // The stored header of the first application of `type`, or null.
    const BYTE* FindApplication(DWORD type) const;
    bool InFlash(std::uint64_t address, std::uint64_t length) const;
    BYTE* At(DWORD address) { return memory.data() + (address - base); }

    std::vector<ModelOut> Handle(const OpcodeMessage& request);

private:
    std::vector<ModelOut> HandleFlash(const OpcodeMessage& request);
    std::vector<ModelOut> HandleAppInfo(const OpcodeMessage& request);
    std::vector<ModelOut> HandleFlashInfo(const OpcodeMessage& request);
    ModelOut Reply(const OpcodeMessage& request, std::vector<BYTE> payload) const;
};

// The family model of one of the three opcodes; all three share one SimFlash.
class FlashFamilyModel final : public FamilyModel {
public:
    explicit FlashFamilyModel(std::shared_ptr<SimFlash> flash) : m_flash(std::move(flash)) {}
    std::vector<ModelOut> Handle(const OpcodeMessage& request) override {
        return m_flash->Handle(request);
    }
    SimFlash& Flash() { return *m_flash; }

private:
    std::shared_ptr<SimFlash> m_flash;
};

// Adds the three flash families to the target, with a 4 MiB flash at 0x01000000 in 64 KiB
// sectors.
void AddFlashModels(OpcodeTarget& target);

} // namespace sim
