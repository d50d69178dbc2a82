/*
 * Keeps a set of fixed-size byte records packed end to end in one zero-filled vector. A table of
 * types, variant ranges and sizes fixes the layout: Locate walks it to turn a type and variant
 * into a size and an offset, and the same walk run to its end gives the vector's length. The
 * copying calls check the caller's size against the table before they touch the slot. The Ethernet
 * record is special, as its two ports share one slot and are copied in part.
 */
#include "src/setup/StagedBlocks.h"

#include "src/core/Trace.h"

#include <cstring>

namespace staged_blocks {

// One run of equally sized variants, both ends included. Row order fixes the offsets, and the
// ranges of one type must not overlap, since the first match wins.
struct BlockSpec {
    WizardConfigBlockType type;
    int firstVariant;
    int lastVariant;
    std::size_t size;
};

// Every block; a (type, variant) not listed is not a block. The E34 block answers any variant.
constexpr BlockSpec kBlocks[] = {
    {StagedBlocks::kDs1E1Connector, 0, 1, 16},
    {StagedBlocks::kDs3E3Connector, 0, 0, 21},
    {StagedBlocks::kDs3E3Connector, 1, 1, 15},
    {StagedBlocks::kElectrical, 2, 4, 36},
    {StagedBlocks::kElectrical, 5, 5, 39},
    {StagedBlocks::kOptical, 0, 3, 20},
    {StagedBlocks::kOptical, 5, 8, 20},
    {StagedBlocks::kEthernet, 0, 1, StagedBlocks::kEthernetHeadSize},
    {StagedBlocks::kSonetSdhMux, 0, 0, 15},
    {StagedBlocks::kSonetSdhMux, 1, 1, 19},
    {StagedBlocks::kSonetSdhMux, 2, 2, 28},
    {StagedBlocks::kSonetSdhMux, 3, 3, 166},
    {StagedBlocks::kSonetSdhMux, 4, 11, 167},
    {StagedBlocks::kPdhMux, 0, 0, 36},
    {StagedBlocks::kPdhMux, 1, 1, 20},
    {StagedBlocks::kPdhMux, 2, 2, 36},
    {StagedBlocks::kTributaryMux, 0, 3, 25},
    {StagedBlocks::kE34Mux, 0, 0, 29},
};

struct Located {
    std::size_t size = 0;
    std::size_t offset = 0;
};

// The block's size and its place in the storage (both Ethernet variants share one head).
Located Locate(WizardConfigBlockType type, int variant) {
    if (type == StagedBlocks::kE34Mux)
        variant = 0;
    std::size_t offset = 0;
    for (const BlockSpec& spec : kBlocks) {
        // Ethernet accepts two variants but is stored once, so it counts as one slot here and
        // takes index 0 below.
        const int variants =
            spec.type == StagedBlocks::kEthernet ? 1 : spec.lastVariant - spec.firstVariant + 1;
        if (spec.type == type && variant >= spec.firstVariant && variant <= spec.lastVariant) {
            const int index =
                spec.type == StagedBlocks::kEthernet ? 0 : variant - spec.firstVariant;
            // Electrical variant 3 follows 32 bytes of DS1/E1 and 36 of DS3/E3 blocks and one
            // block of its own run: 68 + 1 * 36 = 104.
            return {spec.size, offset + static_cast<std::size_t>(index) * spec.size};
        }
        offset += static_cast<std::size_t>(variants) * spec.size;
    }
    // Size 0 marks the miss; by now the offset has summed every row, 2208 bytes in all.
    return {0, offset};
}

std::size_t StorageSize() {
    // Type -1 matches no row, so the walk runs to the end.
    return Locate(-1, 0).offset;
}

// The head fields of the Ethernet block: u32 size, the mode bytes 4 and 5, the u16 at 46.
void CopyEthernetHead(std::uint8_t* to, const std::uint8_t* from, int port) {
    std::memcpy(to, from, 6);
    std::memcpy(to + 46, from + 46, 2);
    // The port indexes a two-entry array, so callers check BlockSize first. The other port's entry
    // in the destination is left as it was: for port 1, bytes 6 to 25 are not written.
    const std::size_t entry = StagedBlocks::kPortEntryOffset[port];
    std::memcpy(to + entry, from + entry, StagedBlocks::kPortEntrySize);
}

} // namespace staged_blocks

std::size_t StagedBlocks::BlockSize(WizardConfigBlockType type, int variant) {
    return staged_blocks::Locate(type, variant).size;
}

StagedBlocks::StagedBlocks() : m_storage(staged_blocks::StorageSize(), 0) {}

std::uint8_t* StagedBlocks::Slot(WizardConfigBlockType type, int variant) {
    const staged_blocks::Located at = staged_blocks::Locate(type, variant);
    // The size tells a miss, not the offset, because a miss carries an offset too.
    return at.size == 0 ? nullptr : m_storage.data() + at.offset;
}

const std::uint8_t* StagedBlocks::Slot(WizardConfigBlockType type, int variant) const {
    const staged_blocks::Located at = staged_blocks::Locate(type, variant);
    return at.size == 0 ? nullptr : m_storage.data() + at.offset;
}

bool StagedBlocks::GetWizardConfigBlock(WizardConfigBlockType type, void* out, std::size_t size,
                                        int variant) const {
    const std::size_t blockSize = BlockSize(type, variant);
    // The size must match exactly, so a caller whose record differs from the table gets nothing
    // rather than part of a block.
    if (blockSize == 0 || out == nullptr || size != blockSize) {
        TraceMsg("Connection page: staged block %d/%d not read (%zu bytes for %zu)\n", type,
                 variant, size, blockSize);
        return false;
    }
    const std::uint8_t* block = Slot(type, variant);
    if (type == kEthernet)
        staged_blocks::CopyEthernetHead(static_cast<std::uint8_t*>(out), block, variant);
    else
        std::memcpy(out, block, blockSize);
    return true;
}

bool StagedBlocks::SetWizardConfigBlock(WizardConfigBlockType type, const void* in,
                                        std::size_t size, int variant) {
    const std::size_t blockSize = BlockSize(type, variant);
    if (blockSize == 0 || in == nullptr || size != blockSize) {
        TraceMsg("Connection page: staged block %d/%d not stored (%zu bytes for %zu)\n", type,
                 variant, size, blockSize);
        return false;
    }
    std::uint8_t* block = Slot(type, variant);
    if (type == kEthernet)
        staged_blocks::CopyEthernetHead(block, static_cast<const std::uint8_t*>(in), variant);
    else
        std::memcpy(block, in, blockSize);
    return true;
}

const std::uint8_t* StagedBlocks::Data(WizardConfigBlockType type, int variant) const {
    return Slot(type, variant);
}

std::uint8_t StagedBlocks::Byte(WizardConfigBlockType type, int variant, std::size_t offset) const {
    const std::uint8_t* block = Slot(type, variant);
    // Checking against this block's own size keeps a read from running on into the next block of
    // the vector.
    return block != nullptr && offset < BlockSize(type, variant) ? block[offset] : 0;
}
