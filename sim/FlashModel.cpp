/*
 * Simulates the unit's flash memory in one byte vector and answers three opcodes about it: 2
 * programs, erases and copies, while 20 and 23 report on the applications stored there. Handle
 * picks the handler by opcode, and each handler that answers a long enough request echoes its
 * head, puts a result word in it and sends it through Reply. No table of applications is kept:
 * they are found by scanning the memory for sound headers, so a write or erase under opcode 2
 * changes what the other two find. The faults fields override results or suppress answers.
 */
#include "sim/FlashModel.h"

#include "platform/base/ByteOrder.h"
#include "sim/OpcodeHeaders.h"
#include "sim/OpcodeTarget.h"
#include "src/core/Crc32.h"

#include <algorithm>
#include <cstring>

namespace sim_flash_model {

constexpr DWORD kFlashOpcode = 2;
constexpr DWORD kAppInfoOpcode = 20;
constexpr DWORD kFlashInfoOpcode = 23;
constexpr DWORD kMagic1 = 0xF0A1F0A1u;
// Stored applications are looked for at every 256-byte boundary.
constexpr std::size_t kHeaderStep = 256;
constexpr DWORD kMagic2 = 0xF0A1F051u;

// Covers bytes 0 to 239 only. The flags byte at 248 can change without a new CRC, but a change to
// the type at 12 or the load offset at 16 needs one.
DWORD HeaderCrc(const BYTE* header) {
    return Crc32Final(Crc32Update(Crc32Init(), header, 240));
}

// Reads 256 bytes, so the caller must know that many are there. Erased flash, all 0xFF, fails on
// the first word.
bool SoundHeader(const BYTE* header) {
    return platform::LoadBe32(header) == kMagic1 && platform::LoadBe32(header + 4) == kMagic2 &&
           platform::LoadBe32(header + 8) == 240 &&
           platform::LoadBe32(header + 252) == HeaderCrc(header);
}

std::vector<BYTE> Words(std::initializer_list<DWORD> words) {
    std::vector<BYTE> out;
    for (DWORD w : words) {
        sim::AppendBe32(out, w);
    }
    return out;
}

} // namespace sim_flash_model

namespace sim {

// The memory starts erased. Erases, blank checks and copies work with realSectorSize, while
// sectorSize is what command 0 reports, so the two can be made to differ.
SimFlash::SimFlash(DWORD base_, DWORD sectorSize_, DWORD sectorCount)
    : base(base_), sectorSize(sectorSize_), realSectorSize(sectorSize_),
      memory(std::size_t{sectorSize_} * sectorCount, 0xFF) {}

// Compares the length with the room left instead of adding it to the address, so no sum can
// overflow. With 4 MiB at 0x01000000, address 0x013FFFFF passes with length 1 and fails with
// length 2.
bool SimFlash::InFlash(std::uint64_t address, std::uint64_t length) const {
    return address >= base && address - base <= memory.size() &&
           length <= memory.size() - (address - base);
}

void SimFlash::PlaceApplication(DWORD type, DWORD loadOffset, DWORD size, BYTE flags) {
    using namespace sim_flash_model;
    // The low 23 bits of the load offset give the place: 0x00810000 lands at base + 0x010000. It
    // must be a multiple of 256 for the scans to find the header.
    const DWORD at = base + (loadOffset & 0x7FFFFF);
    // The header area of 324 bytes is cleared even for a smaller size, so that much room is
    // required. Without it nothing is placed.
    if (!InFlash(at, std::max<DWORD>(size, 324))) {
        return;
    }
    BYTE* header = At(at);
    std::fill(header, header + size, BYTE{0x5A});
    std::fill(header, header + 324, BYTE{0});
    platform::StoreBe32(header, kMagic1);
    platform::StoreBe32(header + 4, kMagic2);
    platform::StoreBe32(header + 8, 240);
    platform::StoreBe32(header + 12, type);
    platform::StoreBe32(header + 16, loadOffset);
    platform::StoreBe32(header + 20, size);
    std::memcpy(header + 44, "placed", 6);
    header[248] = flags;
    // Stored last because it covers the words written above.
    platform::StoreBe32(header + 252, HeaderCrc(header));
}

// The first sound header, from the lowest address up, whose range holds the address wins. A size
// of 0 counts as one byte, so the header's own address still matches.
std::optional<DWORD> SimFlash::TypeAt(DWORD address) const {
    using namespace sim_flash_model;
    for (std::size_t at = 0; at + 256 <= memory.size(); at += kHeaderStep) {
        const BYTE* header = memory.data() + at;
        if (!SoundHeader(header)) {
            continue;
        }
        const std::uint64_t start = base + at;
        if (address >= start &&
            address < start + std::max<DWORD>(platform::LoadBe32(header + 20), 1)) {
            return platform::LoadBe32(header + 12);
        }
    }
    return std::nullopt;
}

const BYTE* SimFlash::FindApplication(DWORD type) const {
    using namespace sim_flash_model;
    // The bound is 324, not 256, because HandleAppInfo copies 324 bytes from the pointer returned.
    // Of two applications with the same type, the lower one is found.
    for (std::size_t at = 0; at + 324 <= memory.size(); at += kHeaderStep) {
        const BYTE* header = memory.data() + at;
        if (SoundHeader(header) && platform::LoadBe32(header + 12) == type) {
            return header;
        }
    }
    return nullptr;
}

// The header status is success unless a fault sets it. How the operation itself went is told by
// the result word in the payload.
ModelOut SimFlash::Reply(const OpcodeMessage& request, std::vector<BYTE> payload) const {
    return {ReplyHeaderTo(request.header, faults.statusByte.value_or(opstatus::kSuccess)),
            std::move(payload)};
}

std::vector<ModelOut> SimFlash::Handle(const OpcodeMessage& request) {
    switch (request.header.opc_n) {
    case sim_flash_model::kFlashOpcode:
        return HandleFlash(request);
    case sim_flash_model::kAppInfoOpcode:
        return HandleAppInfo(request);
    case sim_flash_model::kFlashInfoOpcode:
        return HandleFlashInfo(request);
    default:
        return {};
    }
}

std::vector<ModelOut> SimFlash::HandleFlash(const OpcodeMessage& request) {
    using namespace sim_flash_model;
    const std::vector<BYTE>& p = request.payload;
    if (p.size() < 36) {
        return {Reply(request, {})};
    }
    const DWORD command = platform::LoadBe32(&p[4]);
    const DWORD address = platform::LoadBe32(&p[8]);
    const DWORD length = platform::LoadBe32(&p[12]);
    std::vector<BYTE> answer(p.begin(), p.begin() + 36);
    DWORD result = 0;
    switch (command) {
    case 0: {
        result = faults.informationResult.value_or(0);
        platform::StoreBe32(&answer[20], faults.informationVersion.value_or(informationVersion));
        platform::StoreBe32(&answer[24], base);
        platform::StoreBe32(&answer[28], 0);
        platform::StoreBe32(&answer[32], sectorSize);
        break;
    }
    case 1: {
        programLengths.push_back(length);
        programAddresses.push_back(address);
        // Counts program requests from 1, this one included: a value of 3 fails the third request,
        // and 0 turns the fault off.
        if (faults.programFailAt != 0 && programLengths.size() == faults.programFailAt) {
            if (faults.programUnanswered) {
                return {};
            }
            result = 10;
            break;
        }
        if (p.size() < 36 + std::size_t{length} || !InFlash(address, length)) {
            result = 10;
            break;
        }
        BYTE* target = At(address);
        // An erased byte takes the new value as it is, but 0xF0 programmed with 0x3C becomes 0x30,
        // so new contents need an erase first.
        for (DWORD i = 0; i < length; ++i) {
            target[i] &= p[36 + i]; // programming only clears bits
        }
        result = 1;
        break;
    }
    case 2:
        std::fill(memory.begin(), memory.end(), BYTE{0xFF});
        result = 0;
        break;
    case 3: {
        erasedSectors.push_back(address);
        if (faults.sectorEraseFails || !InFlash(address, 1)) {
            result = 0;
            break;
        }
        // Any address inside a sector selects all of it: with 64 KiB sectors, base + 0x23456 gives
        // sector 2, bytes 0x20000 to 0x2FFFF.
        const DWORD sector = (address - base) / realSectorSize;
        std::fill_n(memory.begin() + std::size_t{sector} * realSectorSize, realSectorSize,
                    BYTE{0xFF});
        result = 3;
        break;
    }
    case 4: {
        blankChecks.push_back(address);
        bool blank = true;
        if (InFlash(address, 1)) {
            const DWORD sector = (address - base) / realSectorSize;
            const auto first = memory.begin() + std::size_t{sector} * realSectorSize;
            blank = std::all_of(first, first + realSectorSize, [](BYTE b) { return b == 0xFF; });
        }
        // The result is 0 for blank and 6 for not blank. An address outside the flash skips the
        // scan and counts as blank.
        result = blank ? 0 : 6;
        break;
    }
    case 5:
        return {};
    case 6: {
        if (p.size() < 48) {
            return {Reply(request, {})};
        }
        // Source and destination are sector numbers, not addresses. The copy replaces the
        // destination's bytes outright, so it needs no erase before it.
        const DWORD source = platform::LoadBe32(&p[36]);
        const DWORD destination = platform::LoadBe32(&p[40]);
        const DWORD type = platform::LoadBe32(&p[44]);
        copies.push_back({source, destination, type});
        if (faults.copyUnanswered) {
            return {};
        }
        const std::size_t sectors = memory.size() / realSectorSize;
        if (source < sectors && destination < sectors) {
            BYTE* to = memory.data() + std::size_t{destination} * realSectorSize;
            std::memcpy(to, memory.data() + std::size_t{source} * realSectorSize, realSectorSize);
            // A copied application takes the requested type and its new place, so the CRC must be
            // computed again or the scans would pass over it. Destination 5 with 64 KiB sectors
            // gives load offset 0x50000. A sector without a sound header stays a plain copy.
            if (SoundHeader(to)) {
                platform::StoreBe32(to + 12, type);
                platform::StoreBe32(to + 16, (destination * realSectorSize) & 0x7FFFFF);
                platform::StoreBe32(to + 252, HeaderCrc(to));
            }
        }
        result = 1;
        break;
    }
    default:
        break;
    }
    platform::StoreBe32(&answer[16], result);
    return {Reply(request, std::move(answer))};
}

std::vector<ModelOut> SimFlash::HandleAppInfo(const OpcodeMessage& request) {
    using namespace sim_flash_model;
    const std::vector<BYTE>& p = request.payload;
    if (p.size() < 16) {
        return {Reply(request, {})};
    }
    // 16 bytes of echoed head and 324 of stored header, which stay zero when no application is
    // found.
    std::vector<BYTE> answer(340, 0);
    std::copy(p.begin(), p.begin() + 16, answer.begin());
    const DWORD command = platform::LoadBe32(&p[4]);
    const DWORD type = platform::LoadBe32(&p[12]) & 0xFF;
    const BYTE* stored = FindApplication(type);
    DWORD result = 0;
    if (command == 0) {
        if (stored != nullptr) {
            result = 1;
            std::memcpy(&answer[16], stored, 324);
        }
    } else if (command == 1) {
        ++crcChecks;
        if (faults.crcUnanswered) {
            return {};
        }
        // No CRC is computed over the application's body: a stored application with a sound header
        // passes.
        result = faults.crcResult.value_or(stored != nullptr ? 1 : 0);
    }
    platform::StoreBe32(&answer[8], result);
    return {Reply(request, std::move(answer))};
}

std::vector<ModelOut> SimFlash::HandleFlashInfo(const OpcodeMessage& request) {
    using namespace sim_flash_model;
    const std::vector<BYTE>& p = request.payload;
    if (p.size() < 24) {
        return {Reply(request, {})};
    }
    std::vector<BYTE> answer(p.begin(), p.begin() + 24);
    const DWORD command = platform::LoadBe32(&p[4]);
    DWORD result = 1;
    if (command == 0) {
        ++refreshes;
    } else if (command == 1 && faults.typeQueryFails) {
        result = 0;
    } else if (command == 1) {
        const auto type = TypeAt(platform::LoadBe32(&p[12]));
        // An address in no application still gives result 1, with 0xFFFFFFFF in place of the type.
        platform::StoreBe32(&answer[16], type.value_or(0xFFFFFFFFu));
        platform::StoreBe32(&answer[20], 0);
    } else if (command == 2) {
        // The text record follows the head.
        platform::StoreBe32(&answer[0], 24);
        const char text[10] = {'S', 'I', 'M', '-', 'F', 'L', 'A', 'S', 'H', '1'};
        // The answer grows to 38 bytes: the head of 24, ten characters without a terminator, and
        // one word.
        answer.insert(answer.end(), text, text + 10);
        AppendBe32(answer, 0x00020003);
    } else {
        result = 0;
    }
    platform::StoreBe32(&answer[8], result);
    return {Reply(request, std::move(answer))};
}

void AddFlashModels(OpcodeTarget& target) {
    // 64 sectors of 64 KiB make 4 MiB from 0x01000000. The three models share this one object, so
    // they see the same memory and faults.
    auto flash = std::make_shared<SimFlash>(0x01000000u, 0x10000u, 64);
    target.AddModel(sim_flash_model::kFlashOpcode, std::make_unique<FlashFamilyModel>(flash));
    target.AddModel(sim_flash_model::kAppInfoOpcode, std::make_unique<FlashFamilyModel>(flash));
    target.AddModel(sim_flash_model::kFlashInfoOpcode, std::make_unique<FlashFamilyModel>(flash));
}

} // namespace sim
