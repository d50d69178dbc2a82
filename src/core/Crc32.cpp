#include "src/core/Crc32.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>

namespace {

// The polynomial's terms; each sets bit 31 - exponent of the reflected polynomial.
constexpr int kTerms[] = {0, 1, 2, 4, 5, 7, 8, 10, 11, 12, 16, 22, 23, 26};

constexpr std::uint32_t Polynomial() {
    std::uint32_t poly = 0;
    for (int exponent : kTerms) {
        poly |= 1u << (31 - exponent);
    }
    return poly;
}

static_assert(Polynomial() == 0xEDB88320u);

using SliceTables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table 0 is the classic byte table; table k advances a byte by k further zero bytes, so eight
// bytes can be folded in with one lookup each (slicing by 8).
constexpr SliceTables MakeTables() {
    SliceTables tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1u) != 0 ? (c >> 1) ^ Polynomial() : c >> 1;
        }
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k) {
        for (std::size_t n = 0; n < 256; ++n) {
            const std::uint32_t prev = tables[k - 1][n];
            tables[k][n] = tables[0][prev & 0xFFu] ^ (prev >> 8);
        }
    }
    return tables;
}

// Constant-initialised: ready before any static initialiser runs and never written afterwards,
// so concurrent users need no lock.
constexpr SliceTables kTables = MakeTables();

std::atomic<CrcProgressHook> g_progressHook{nullptr};
std::atomic<std::size_t> g_progressBlock{1};

std::uint32_t UpdateBytewise(std::uint32_t crc, const unsigned char* p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        crc = kTables[0][(crc ^ p[i]) & 0xFFu] ^ (crc >> 8);
    }
    return crc;
}

std::uint32_t UpdateFast(std::uint32_t crc, const unsigned char* p, std::size_t count) {
    if constexpr (std::endian::native != std::endian::little) {
        return UpdateBytewise(crc, p, count);
    }
    while (count >= 8) {
        std::uint32_t lo;
        std::uint32_t hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
        lo ^= crc;
        crc = kTables[7][lo & 0xFFu] ^ kTables[6][(lo >> 8) & 0xFFu] ^
              kTables[5][(lo >> 16) & 0xFFu] ^ kTables[4][lo >> 24] ^ kTables[3][hi & 0xFFu] ^
              kTables[2][(hi >> 8) & 0xFFu] ^ kTables[1][(hi >> 16) & 0xFFu] ^ kTables[0][hi >> 24];
        p += 8;
        count -= 8;
    }
    return UpdateBytewise(crc, p, count);
}

} // namespace

std::uint32_t Crc32Init() {
    return 0xFFFFFFFFu;
}

std::uint32_t Crc32Update(std::uint32_t crc, const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    if (p == nullptr || count == 0) {
        return crc;
    }
    const CrcProgressHook hook = g_progressHook.load(std::memory_order_relaxed);
    if (hook != nullptr) {
        const std::size_t block = g_progressBlock.load(std::memory_order_relaxed);
        while (count >= block) {
            crc = UpdateFast(crc, p, block);
            p += block;
            count -= block;
            hook();
        }
    }
    return UpdateFast(crc, p, count);
}

std::uint32_t Crc32Final(std::uint32_t crc) {
    return ~crc;
}

bool SetCrcProgress(std::size_t blockSize, CrcProgressHook hook) {
    g_progressBlock.store(blockSize == 0 ? 1 : blockSize, std::memory_order_relaxed);
    g_progressHook.store(hook, std::memory_order_relaxed);
    return true;
}
