#pragma once
// The payload cipher the target speaks: TEA (32 cycles) in ECB over little-endian 8-byte blocks,
// zero padding to the next whole block (always at least one pad byte), and a 32-bit little-endian
// additive checksum of each block's first plaintext byte behind the blocks. The key is a secret:
// nothing here traces, logs or formats it.

#include "platform/base/Types.h"

#include <array>
#include <cstddef>

namespace cipher {

using Key = std::array<DWORD, 4>;

inline constexpr DWORD kDelta = 0x9E3779B9u;
inline constexpr std::size_t kBlockSize = 8;
inline constexpr std::size_t kChecksumSize = 4;

// A key written as 32 hexadecimal digits, most significant first, eight to a word: reads the
// first 32 characters and fails (leaving `key` alone) on a character that is not a digit, which
// also stops a shorter text.
bool ParseKeyText(const char* text, Key& key);

void TeaEncipher(DWORD& y, DWORD& z, const Key& key);
void TeaDecipher(DWORD& y, DWORD& z, const Key& key);

// Bytes of blocks for a payload of n bytes: n - (n mod 8) + 8.
constexpr std::size_t PaddedSize(std::size_t n) {
    return n - n % kBlockSize + kBlockSize;
}

// Zero-fills the pad bytes behind the n payload bytes; answers the padded size P. The buffer must
// hold P + 4 bytes.
std::size_t PadPayload(BYTE* payload, std::size_t n);

// Writes a block's two words little-endian at `offset` of the payload.
void StoreBlock(DWORD y, DWORD z, std::size_t offset, BYTE* payload);

// Enciphers P bytes of blocks in place and writes the checksum at offset P.
void EncipherBlocks(BYTE* payload, std::size_t paddedSize, const Key& key);

// Deciphers a received enciphered payload of m bytes (blocks and checksum) in place and answers
// whether the checksum matches. A length that cannot be blocks plus a checksum (below 4, or
// blocks not a whole number of 8 bytes) fails without touching the bytes.
bool DecipherPayload(BYTE* payload, std::size_t m, const Key& key);

} // namespace cipher
