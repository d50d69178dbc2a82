/*
 * Reads key text into four words and enciphers or deciphers payloads in place. To send, PadPayload
 * runs first and the size it answers goes to EncipherBlocks, which also writes the checksum;
 * DecipherPayload undoes both steps in one pass but leaves the pad bytes in the buffer.
 */
#include "src/link/PayloadCipher.h"

#include "platform/base/ByteOrder.h"
#include <cstring>

namespace cipher {

bool ParseKeyText(const char* text, Key& key) {
    if (text == nullptr) {
        return false;
    }
    // Digits gather here, so a bad character late in the text cannot leave `key` half changed.
    Key words{};
    for (int i = 0; i < 32; ++i) {
        const char c = text[i];
        DWORD digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<DWORD>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<DWORD>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<DWORD>(c - 'A' + 10);
        } else {
            return false;
        }
        // Earlier digits move up four bits each time: the eight characters 0000001F give the word
        // 0x1F.
        words[i / 8] = (words[i / 8] << 4) | digit;
    }
    key = words;
    return true;
}

namespace payload_cipher {

constexpr int kCycles = 32;

} // namespace payload_cipher

void TeaEncipher(DWORD& y, DWORD& z, const Key& key) {
    DWORD sum = 0;
    for (int i = 0; i < payload_cipher::kCycles; ++i) {
        sum += kDelta;
        y += ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        z += ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
    }
}

void TeaDecipher(DWORD& y, DWORD& z, const Key& key) {
    // Starts at the sum enciphering ended with, 0xC6EF3720 modulo 2^32, and undoes z before y.
    DWORD sum = kDelta * static_cast<DWORD>(payload_cipher::kCycles);
    for (int i = 0; i < payload_cipher::kCycles; ++i) {
        z -= ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        y -= ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        sum -= kDelta;
    }
}

std::size_t PadPayload(BYTE* payload, std::size_t n) {
    const std::size_t padded = PaddedSize(n);
    // 13 bytes grow to 16 with 3 zeros; 16 grow to 24 with 8.
    std::memset(payload + n, 0, padded - n);
    return padded;
}

void StoreBlock(DWORD y, DWORD z, std::size_t offset, BYTE* payload) {
    platform::StoreLe32(payload + offset, y);
    platform::StoreLe32(payload + offset + 4, z);
}

void EncipherBlocks(BYTE* payload, std::size_t paddedSize, const Key& key) {
    DWORD checksum = 0;
    for (std::size_t offset = 0; offset + kBlockSize <= paddedSize; offset += kBlockSize) {
        BYTE* block = payload + offset;
        // Must come before StoreBlock overwrites the plaintext; DecipherPayload adds after its
        // StoreBlock for the same reason.
        checksum += block[0];
        DWORD y = platform::LoadLe32(block);
        DWORD z = platform::LoadLe32(block + 4);
        TeaEncipher(y, z, key);
        StoreBlock(y, z, offset, payload);
    }
    platform::StoreLe32(payload + paddedSize, checksum);
}

bool DecipherPayload(BYTE* payload, std::size_t m, const Key& key) {
    // 20 bytes are two blocks and a checksum, 18 fail, and 4 mean no blocks, which match only a
    // checksum of 0.
    if (payload == nullptr || m < kChecksumSize || (m - kChecksumSize) % kBlockSize != 0) {
        return false;
    }
    const std::size_t blocks = m - kChecksumSize;
    DWORD checksum = 0;
    for (std::size_t offset = 0; offset < blocks; offset += kBlockSize) {
        BYTE* block = payload + offset;
        DWORD y = platform::LoadLe32(block);
        DWORD z = platform::LoadLe32(block + 4);
        TeaDecipher(y, z, key);
        StoreBlock(y, z, offset, payload);
        checksum += block[0];
    }
    return platform::LoadLe32(payload + blocks) == checksum;
}

} // namespace cipher
