// Loads and stores in both byte orders: the bytes in memory whatever the host's order, at any
// address (unaligned included), and a store read back by the load of the same order.

#include "platform/base/ByteOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace byte_order_test {

using Bytes = std::array<std::uint8_t, 9>;

TEST(ByteOrderTest, NumbersLieInMemoryInTheirOrderAtAnyAddress) {
    // The eight numbers differ, so a swapped pair or a wrong width shows in the result. The 0xEE
    // in front is a guard: a load that began one byte early would bring it in.
    const Bytes memory = {0xEE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    const std::uint8_t* at = memory.data() + 1; // unaligned on purpose
    EXPECT_EQ(platform::LoadBe16(at), 0x0102u);
    EXPECT_EQ(platform::LoadLe16(at), 0x0201u);
    EXPECT_EQ(platform::LoadBe32(at), 0x01020304u);
    EXPECT_EQ(platform::LoadLe32(at), 0x04030201u);
    EXPECT_EQ(platform::LoadBe64(at), 0x0102030405060708ull);
    EXPECT_EQ(platform::LoadLe64(at), 0x0807060504030201ull);

    // The lambdas capture nothing, so they convert to the plain function pointer. The expected
    // array covers all nine bytes: its zeros check that a store leaves the byte before its address
    // and those past its width alone.
    struct Case {
        const char* what;
        void (*store)(Bytes&);
        Bytes expected;
    };
    const Case cases[] = {
        {"big 16",
         [](Bytes& b) { platform::StoreBe16(b.data() + 1, 0xA1B2); },
         {0, 0xA1, 0xB2, 0, 0, 0, 0, 0, 0}},
        {"little 16",
         [](Bytes& b) { platform::StoreLe16(b.data() + 1, 0xA1B2); },
         {0, 0xB2, 0xA1, 0, 0, 0, 0, 0, 0}},
        {"big 32",
         [](Bytes& b) { platform::StoreBe32(b.data() + 1, 0xA1B2C3D4); },
         {0, 0xA1, 0xB2, 0xC3, 0xD4, 0, 0, 0, 0}},
        {"little 32",
         [](Bytes& b) { platform::StoreLe32(b.data() + 1, 0xA1B2C3D4); },
         {0, 0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0, 0}},
        {"big 64",
         [](Bytes& b) { platform::StoreBe64(b.data() + 1, 0xA1B2C3D4E5F60718ull); },
         {0, 0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x07, 0x18}},
        {"little 64",
         [](Bytes& b) { platform::StoreLe64(b.data() + 1, 0xA1B2C3D4E5F60718ull); },
         {0, 0x18, 0x07, 0xF6, 0xE5, 0xD4, 0xC3, 0xB2, 0xA1}},
    };
    for (const Case& c : cases) {
        // Zeroed again for each case, or the bytes of a wider store would remain and fail the next
        // comparison.
        Bytes bytes{};
        c.store(bytes);
        EXPECT_EQ(bytes, c.expected) << c.what;
    }
}

// A round trip alone would pass if a store and its load were both reversed; the fixed layouts in
// the test above rule that out.
TEST(ByteOrderTest, AStoreReadsBackWithTheLoadOfItsOrder) {
    // The narrower pairs take the low bits: 0x0123456789ABCDEF is tried as 0xCDEF and 0x89ABCDEF.
    // 0x80 catches a load that widens a byte with its sign, which would give 0xFF80 in 16 bits.
    for (const std::uint64_t value : {0ull, 1ull, 0x80ull, 0xFFFFFFFFFFFFFFFFull,
                                      0x0123456789ABCDEFull, 0x8000000000000001ull}) {
        // The buffer can be shared because each store overwrites every byte that the load after it
        // reads.
        std::array<std::uint8_t, 8> b{};
        platform::StoreBe16(b.data(), static_cast<std::uint16_t>(value));
        EXPECT_EQ(platform::LoadBe16(b.data()), static_cast<std::uint16_t>(value));
        platform::StoreLe16(b.data(), static_cast<std::uint16_t>(value));
        EXPECT_EQ(platform::LoadLe16(b.data()), static_cast<std::uint16_t>(value));
        platform::StoreBe32(b.data(), static_cast<std::uint32_t>(value));
        EXPECT_EQ(platform::LoadBe32(b.data()), static_cast<std::uint32_t>(value));
        platform::StoreLe32(b.data(), static_cast<std::uint32_t>(value));
        EXPECT_EQ(platform::LoadLe32(b.data()), static_cast<std::uint32_t>(value));
        platform::StoreBe64(b.data(), value);
        EXPECT_EQ(platform::LoadBe64(b.data()), value);
        platform::StoreLe64(b.data(), value);
        EXPECT_EQ(platform::LoadLe64(b.data()), value);
    }
}

} // namespace byte_order_test
