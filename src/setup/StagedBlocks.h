#pragma once
// The wizard's staged configuration blocks: byte-exact copies of target records that the setup
// steps edit before anything reaches the target. A block is chosen by its type and variant.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using WizardConfigBlockType = int;

class StagedBlocks {
public:
    enum Type : WizardConfigBlockType {
        kDs1E1Connector = 0, // variant 0 DS1, 1 E1
        kDs3E3Connector = 1, // variant 0 DS3, 1 E3
        kElectrical = 2,     // variant 2 EC-1, 3 STM-0e, 4 STM-1e, 5 E4
        kOptical = 3,        // variant 0-3 OC-3..OC-192, 5-8 STM-1..STM-64
        kEthernet = 4,       // variant = port 0 or 1 (one 48-byte head, one entry per port)
        kSonetSdhMux = 7,    // 0-3 OC-n, 4-11 STM-n AU-3/AU-4 pairs
        kPdhMux = 8,         // 0 M13, 1 E13, 2 M13 carrying E1
        kTributaryMux = 9,   // 0 VT1.5, 1 VC-12, 2 VC-11, 3 VT2
        kE34Mux = 10,        // any variant
    };

    // The size of a block, 0 when (type, variant) is not a block.
    static std::size_t BlockSize(WizardConfigBlockType type, int variant);

    StagedBlocks();

    // Copies the block into `out` of `size` bytes. Not a block, or a size other than the block's:
    // copies nothing, answers false (traced).
    bool GetWizardConfigBlock(WizardConfigBlockType type, void* out, std::size_t size,
                              int variant) const;
    // Copies `in` of `size` bytes into the block; false (nothing stored, traced) as above. Type 4
    // copies the head (u32 at 0, bytes 4 and 5, u16 at 46) and only port entry `variant`.
    bool SetWizardConfigBlock(WizardConfigBlockType type, const void* in, std::size_t size,
                              int variant);

    // The block's bytes for reading one field (nullptr when not a block).
    const std::uint8_t* Data(WizardConfigBlockType type, int variant) const;
    // One byte of a block, 0 when the block or offset does not exist.
    std::uint8_t Byte(WizardConfigBlockType type, int variant, std::size_t offset) const;

    // The Ethernet block's port entry offsets in its 48-byte head.
    static constexpr std::size_t kEthernetHeadSize = 48;
    static constexpr std::size_t kPortEntryOffset[2] = {6, 26};
    static constexpr std::size_t kPortEntrySize = 20;

private:
    std::uint8_t* Slot(WizardConfigBlockType type, int variant);
    const std::uint8_t* Slot(WizardConfigBlockType type, int variant) const;

    std::vector<std::uint8_t> m_storage;
};
