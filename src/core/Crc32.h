#pragma once
// CRC-32 of the gzip and Ethernet standards: reflected polynomial 0xEDB88320, initial value
// 0xFFFFFFFF, final complement.
//
//     std::uint32_t crc = Crc32Init();
//     crc = Crc32Update(crc, bytes, n);   // as often as needed
//     std::uint32_t value = Crc32Final(crc);

#include <cstddef>
#include <cstdint>

// Called after each block of bytes that Crc32Update has processed (see SetCrcProgress).
using CrcProgressHook = void (*)();

// Answers the initial CRC value, 0xFFFFFFFF.
std::uint32_t Crc32Init();

// The CRC after `count` more bytes. With a progress hook set, the bytes are processed in whole
// blocks of the configured size with a call of the hook after each block; the rest follows
// without a call.
std::uint32_t Crc32Update(std::uint32_t crc, const void* bytes, std::size_t count);

// The complement of the running value: the CRC-32 itself.
std::uint32_t Crc32Final(std::uint32_t crc);

// Process-wide progress settings of Crc32Update: a block size (0 counts as 1) and a hook (null
// switches the progress off). Answers true.
bool SetCrcProgress(std::size_t blockSize, CrcProgressHook hook);
