#include "src/core/Crc32.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SUI_CRC32_CLMUL 1
#endif

namespace crc32 {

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

#ifdef SUI_CRC32_CLMUL
// Folding with carry-less multiplication (Intel, "Fast CRC Computation for Generic Polynomials
// Using PCLMULQDQ Instruction", 2009), constants for the reflected polynomial. `count` is a
// multiple of 16 and at least 64; `crc` is the running (not complemented) value.
#define SUI_CLMUL_TARGET __attribute__((target("pclmul,sse4.1")))

SUI_CLMUL_TARGET inline __m128i Load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// x times the constant pair, folded onto the next 128 bits.
SUI_CLMUL_TARGET inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    const __m128i lo = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i hi = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

SUI_CLMUL_TARGET std::uint32_t UpdateClmul(std::uint32_t crc, const unsigned char* p,
                                           std::size_t count) {
    const __m128i k1k2 = _mm_set_epi64x(0x01C6E41596, 0x0154442BD4);
    const __m128i k3k4 = _mm_set_epi64x(0x00CCAA009E, 0x01751997D0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163CD6124);
    const __m128i poly = _mm_set_epi64x(0x01F7011641, 0x01DB710641);
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);

    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(p + 16);
    __m128i x3 = Load(p + 32);
    __m128i x4 = Load(p + 48);
    p += 64;
    count -= 64;
    while (count >= 64) {
        x1 = Fold(x1, k1k2, Load(p));
        x2 = Fold(x2, k1k2, Load(p + 16));
        x3 = Fold(x3, k1k2, Load(p + 32));
        x4 = Fold(x4, k1k2, Load(p + 48));
        p += 64;
        count -= 64;
    }
    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    while (count >= 16) {
        x1 = Fold(x1, k3k4, Load(p));
        p += 16;
        count -= 16;
    }

    // 128 to 64 bits, then 64 to 32 bits, then Barrett reduction.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x = _mm_xor_si128(_mm_srli_si128(x, 4),
                      _mm_clmulepi64_si128(_mm_and_si128(x, low32), k5, 0x00));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    x = _mm_xor_si128(x, t);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x, 1));
}

bool HasClmul() {
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return supported;
}
#endif

std::uint32_t UpdateFast(std::uint32_t crc, const unsigned char* p, std::size_t count) {
    if constexpr (std::endian::native != std::endian::little) {
        return UpdateBytewise(crc, p, count);
    }
#ifdef SUI_CRC32_CLMUL
    if (count >= 64 && HasClmul()) {
        const std::size_t n = count & ~std::size_t{15};
        crc = UpdateClmul(crc, p, n);
        p += n;
        count -= n;
    }
#endif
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

} // namespace crc32

std::uint32_t Crc32Init() {
    return 0xFFFFFFFFu;
}

std::uint32_t Crc32Update(std::uint32_t crc, const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    if (p == nullptr || count == 0) {
        return crc;
    }
    const CrcProgressHook hook = crc32::g_progressHook.load(std::memory_order_relaxed);
    if (hook != nullptr) {
        const std::size_t block = crc32::g_progressBlock.load(std::memory_order_relaxed);
        while (count >= block) {
            crc = crc32::UpdateFast(crc, p, block);
            p += block;
            count -= block;
            hook();
        }
    }
    return crc32::UpdateFast(crc, p, count);
}

std::uint32_t Crc32Final(std::uint32_t crc) {
    return ~crc;
}

bool SetCrcProgress(std::size_t blockSize, CrcProgressHook hook) {
    crc32::g_progressBlock.store(blockSize == 0 ? 1 : blockSize, std::memory_order_relaxed);
    crc32::g_progressHook.store(hook, std::memory_order_relaxed);
    return true;
}
