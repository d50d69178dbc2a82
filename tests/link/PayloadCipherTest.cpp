#include "src/link/PayloadCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace payload_cipher_test {

using cipher::Key;

TEST(PayloadCipher, PublishedTeaVector) {
    // The all-zero key and block of the published TEA vectors.
    DWORD y = 0;
    DWORD z = 0;
    cipher::TeaEncipher(y, z, Key{0, 0, 0, 0});
    EXPECT_EQ(y, 0x41EA3A0Au);
    EXPECT_EQ(z, 0x94BAA940u);
    cipher::TeaDecipher(y, z, Key{0, 0, 0, 0});
    EXPECT_EQ(y, 0u);
    EXPECT_EQ(z, 0u);
}

TEST(PayloadCipher, BlockWordsAreLittleEndian) {
    // The zero vector enciphered through the block routine: its words land least significant
    // byte first, and the checksum of a zero first byte is 0.
    std::vector<BYTE> payload(8 + 4, 0xCC);
    std::memset(payload.data(), 0, 8);
    cipher::EncipherBlocks(payload.data(), 8, Key{0, 0, 0, 0});
    const std::vector<BYTE> expected = {0x0A, 0x3A, 0xEA, 0x41, 0x40, 0xA9, 0xBA, 0x94, 0, 0, 0, 0};
    EXPECT_EQ(payload, expected);
}

TEST(PayloadCipher, PaddedSizes) {
    struct Case {
        std::size_t n;
        std::size_t padded;
    };
    for (const Case& c : {Case{5, 8}, Case{8, 16}, Case{37, 40}, Case{0, 8}, Case{16, 24}}) {
        EXPECT_EQ(cipher::PaddedSize(c.n), c.padded) << c.n;
    }
}

TEST(PayloadCipher, ChecksumOfFirstPlaintextBytes) {
    const Key key{0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
    std::vector<BYTE> payload(64, 0xAA);
    payload[0] = 0x05;
    const std::size_t padded = cipher::PadPayload(payload.data(), 5);
    ASSERT_EQ(padded, 8u);
    EXPECT_EQ(payload[5], 0);
    EXPECT_EQ(payload[7], 0);
    cipher::EncipherBlocks(payload.data(), padded, key);
    EXPECT_EQ(payload[8], 0x05);
    EXPECT_EQ(payload[9], 0x00);
    EXPECT_EQ(payload[10], 0x00);
    EXPECT_EQ(payload[11], 0x00);
}

TEST(PayloadCipher, RoundTripAndMismatches) {
    const Key key{0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210};
    std::vector<BYTE> plain(37);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<BYTE>(0xF0 + i);
    }
    std::vector<BYTE> buffer(64, 0);
    std::memcpy(buffer.data(), plain.data(), plain.size());
    const std::size_t padded = cipher::PadPayload(buffer.data(), plain.size());
    cipher::EncipherBlocks(buffer.data(), padded, key);
    const std::vector<BYTE> wire(buffer.begin(), buffer.begin() + padded + 4);
    EXPECT_NE(0, std::memcmp(wire.data(), plain.data(), plain.size()));

    std::vector<BYTE> good = wire;
    ASSERT_TRUE(cipher::DecipherPayload(good.data(), good.size(), key));
    EXPECT_EQ(0, std::memcmp(good.data(), plain.data(), plain.size()));

    std::vector<BYTE> otherKey = wire;
    EXPECT_FALSE(cipher::DecipherPayload(otherKey.data(), otherKey.size(),
                                         Key{0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543211}));

    std::vector<BYTE> offByOne = wire;
    offByOne[padded] += 1;
    EXPECT_FALSE(cipher::DecipherPayload(offByOne.data(), offByOne.size(), key));
}

TEST(PayloadCipher, MalformedLengthsAreRefusedUntouched) {
    const Key key{1, 2, 3, 4};
    std::vector<BYTE> bytes(16, 0x77);
    for (std::size_t m : {0u, 3u, 5u, 11u, 13u}) {
        EXPECT_FALSE(cipher::DecipherPayload(bytes.data(), m, key)) << m;
        EXPECT_EQ(bytes, std::vector<BYTE>(16, 0x77)) << m;
    }
    // Only a checksum: compared with 0.
    std::vector<BYTE> empty(4, 0);
    EXPECT_TRUE(cipher::DecipherPayload(empty.data(), 4, key));
    empty[0] = 1;
    EXPECT_FALSE(cipher::DecipherPayload(empty.data(), 4, key));
}

} // namespace payload_cipher_test
