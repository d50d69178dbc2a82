#include "src/core/Crc32.h"

#include "tests/core/GzipTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace crc32_test {

using namespace gztest;

std::uint32_t Crc(const void* bytes, std::size_t n) {
    return Crc32Final(Crc32Update(Crc32Init(), bytes, n));
}

TEST(Crc32, StandardCheckValues) {
    struct Case {
        std::string text;
        std::uint32_t crc;
    };
    const Case cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crc(c.text.data(), c.text.size()), c.crc) << c.text;
    }
    EXPECT_EQ(Crc32Init(), 0xFFFFFFFFu);
    EXPECT_EQ(Crc32Final(0xFFFFFFFFu), 0u);
}

TEST(Crc32, MatchesZlibForEveryLengthAndAlignment) {
    const Bytes data = MakeData(DataKind::Random, 70000, 77);
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (std::size_t len : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1000, 4096, 69000}) {
            const Bytes part(data.begin() + static_cast<std::ptrdiff_t>(offset),
                             data.begin() + static_cast<std::ptrdiff_t>(offset + len));
            EXPECT_EQ(Crc(data.data() + offset, len), ZlibCrc(part))
                << "offset " << offset << " length " << len;
        }
    }
}

TEST(Crc32, UpdatesInPiecesGiveTheSameValue) {
    const Bytes data = MakeData(DataKind::Text, 3000, 5);
    const std::uint32_t whole = Crc(data.data(), data.size());
    for (std::size_t split = 0; split <= data.size(); split += 37) {
        std::uint32_t crc = Crc32Init();
        crc = Crc32Update(crc, data.data(), split);
        crc = Crc32Update(crc, data.data() + split, data.size() - split);
        EXPECT_EQ(Crc32Final(crc), whole) << split;
    }
    EXPECT_EQ(Crc32Update(0x12345678u, nullptr, 0), 0x12345678u);
}

int g_hookCalls = 0;
void CountHook() {
    ++g_hookCalls;
}

TEST(Crc32, ProgressHookIsCalledPerWholeBlock) {
    const Bytes data = MakeData(DataKind::Random, 10000, 9);
    const std::uint32_t expected = ZlibCrc(data);
    struct Case {
        std::size_t block;
        std::size_t bytes;
        int calls;
    };
    const Case cases[] = {{4096, 10000, 2},
                          {4096, 4096, 1},
                          {4096, 4095, 0},
                          {1, 5, 5},
                          {0, 3, 3}, // block size 0 counts as 1
                          {20000, 10000, 0},
                          // Blocks shorter than the folding path's minimum: all table-driven.
                          {63, 10000, 158}};
    for (const Case& c : cases) {
        g_hookCalls = 0;
        EXPECT_TRUE(SetCrcProgress(c.block, CountHook));
        const std::uint32_t crc = Crc(data.data(), c.bytes);
        EXPECT_EQ(g_hookCalls, c.calls) << c.block << " " << c.bytes;
        if (c.bytes == data.size()) {
            EXPECT_EQ(crc, expected);
        }
    }
    // A null hook switches the progress off.
    g_hookCalls = 0;
    EXPECT_TRUE(SetCrcProgress(4096, nullptr));
    EXPECT_EQ(Crc(data.data(), data.size()), expected);
    EXPECT_EQ(g_hookCalls, 0);
    SetCrcProgress(1, nullptr);
}

} // namespace crc32_test
