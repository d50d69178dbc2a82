#include "src/setup/StagedBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace staged_blocks_test {

struct SizeCase {
    int type;
    int variant;
    std::size_t size;
};

TEST(StagedBlockTableTest, SizesOfTheBlocks) {
    const SizeCase cases[] = {
        {0, 0, 16},
        {0, 1, 16},
        {1, 0, 21},
        {1, 1, 15},
        {2, 2, 36},
        {2, 3, 36},
        {2, 4, 36},
        {2, 5, 39},
        {3, 0, 20},
        {3, 3, 20},
        {3, 5, 20},
        {3, 8, 20},
        {4, 0, 48},
        {4, 1, 48},
        {7, 0, 15},
        {7, 1, 19},
        {7, 2, 28},
        {7, 3, 166},
        {7, 4, 167},
        {7, 5, 167},
        {7, 11, 167},
        {8, 0, 36},
        {8, 1, 20},
        {8, 2, 36},
        {9, 0, 25},
        {9, 3, 25},
        {10, 0, 29},
        {10, 7, 29},
        {10, -1, 29},
        // Not blocks: types 5 and 6, and the variants the table does not list.
        {5, 0, 0},
        {6, 0, 0},
        {0, 2, 0},
        {1, 2, 0},
        {2, 0, 0},
        {2, 1, 0},
        {2, 6, 0},
        {3, 4, 0},
        {3, 9, 0},
        {4, 2, 0},
        {7, 12, 0},
        {8, 3, 0},
        {9, 4, 0},
        {11, 0, 0},
        {-1, 0, 0},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(StagedBlocks::BlockSize(c.type, c.variant), c.size)
            << "type " << c.type << " variant " << c.variant;
}

TEST(StagedBlockTableTest, RoundTripKeepsEveryByte) {
    StagedBlocks blocks;
    std::vector<std::uint8_t> record(167);
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<std::uint8_t>(i + 1);
    ASSERT_TRUE(blocks.SetWizardConfigBlock(7, record.data(), record.size(), 9));
    std::vector<std::uint8_t> out(167, 0);
    ASSERT_TRUE(blocks.GetWizardConfigBlock(7, out.data(), out.size(), 9));
    EXPECT_EQ(out, record);
    EXPECT_EQ(blocks.Byte(7, 9, 8), 9);
    EXPECT_EQ(blocks.Byte(7, 9, 167), 0); // past the block
    // The neighbouring blocks are untouched.
    EXPECT_EQ(blocks.Byte(7, 8, 8), 0);
    EXPECT_EQ(blocks.Byte(7, 10, 8), 0);
}

TEST(StagedBlockTableTest, NotABlockCopiesNothing) {
    StagedBlocks blocks;
    std::vector<std::uint8_t> buffer(64, 0xAB);
    for (int type : {5, 6}) {
        EXPECT_FALSE(blocks.GetWizardConfigBlock(type, buffer.data(), 20, 0));
        EXPECT_FALSE(blocks.SetWizardConfigBlock(type, buffer.data(), 20, 0));
    }
    EXPECT_FALSE(blocks.GetWizardConfigBlock(3, buffer.data(), 20, 4));
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(64, 0xAB));
    EXPECT_EQ(blocks.Data(6, 0), nullptr);
}

TEST(StagedBlockTableTest, SizeOtherThanTheBlocksCopiesNothing) {
    StagedBlocks blocks;
    std::vector<std::uint8_t> record(21, 7);
    EXPECT_FALSE(blocks.SetWizardConfigBlock(1, record.data(), 15, 0)); // DS3 block is 21
    EXPECT_EQ(blocks.Byte(1, 0, 0), 0);
    EXPECT_TRUE(blocks.SetWizardConfigBlock(1, record.data(), 21, 0));
    std::vector<std::uint8_t> out(21, 0xEE);
    EXPECT_FALSE(blocks.GetWizardConfigBlock(1, out.data(), 22, 0));
    EXPECT_EQ(out, std::vector<std::uint8_t>(21, 0xEE));
    EXPECT_FALSE(blocks.GetWizardConfigBlock(1, nullptr, 21, 0));
}

TEST(StagedBlockTableTest, EthernetWriteOfOnePortLeavesTheOther) {
    StagedBlocks blocks;
    std::vector<std::uint8_t> port0(48, 0);
    port0[4] = 1; // mode
    for (std::size_t i = 6; i < 26; ++i)
        port0[i] = 0x11;
    ASSERT_TRUE(blocks.SetWizardConfigBlock(4, port0.data(), port0.size(), 0));

    std::vector<std::uint8_t> port1(48, 0x22);
    port1[4] = 2;
    ASSERT_TRUE(blocks.SetWizardConfigBlock(4, port1.data(), port1.size(), 1));

    std::vector<std::uint8_t> out(48, 0);
    ASSERT_TRUE(blocks.GetWizardConfigBlock(4, out.data(), out.size(), 0));
    for (std::size_t i = 6; i < 26; ++i)
        EXPECT_EQ(out[i], 0x11) << "port 0 entry byte " << i;
    EXPECT_EQ(out[4], 2);  // the head follows the last write
    EXPECT_EQ(out[30], 0); // port 1's entry is not copied into a port 0 read

    std::vector<std::uint8_t> read1(48, 0);
    ASSERT_TRUE(blocks.GetWizardConfigBlock(4, read1.data(), read1.size(), 1));
    for (std::size_t i = 26; i < 46; ++i)
        EXPECT_EQ(read1[i], 0x22) << "port 1 entry byte " << i;
    EXPECT_EQ(read1[46], 0x22); // the u16 at 46 belongs to the head
}

} // namespace staged_blocks_test
