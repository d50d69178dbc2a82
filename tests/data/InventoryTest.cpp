// The inventory's texts from a scripted source of target records.

#include "src/data/Inventory.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsInventoryService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace inventory_test {

class ScriptedSource final : public uds::InventorySource {
public:
    bool ReadVersions(uds::VersionQuadruples& out) override {
        out = versions;
        return versionsRead;
    }
    bool ReadBoards(std::vector<uds::BoardRecord>& out) override {
        ++boardReads;
        out = boards;
        return true;
    }
    bool ReadFpgas(std::vector<uds::FpgaRecord>& out) override {
        out = fpgas;
        return true;
    }
    bool ReadManufacturing(DWORD kind, std::string& text, WORD& type) override {
        manufacturingKinds.push_back(kind);
        text = "SN123456789";
        type = moduleType;
        return true;
    }
    uds::VersionQuadruples versions{};
    bool versionsRead = true;
    std::vector<uds::BoardRecord> boards;
    std::vector<uds::FpgaRecord> fpgas;
    WORD moduleType = 3;
    int boardReads = 0;
    std::vector<DWORD> manufacturingKinds;
};

uds::BoardRecord Board(int kind, const char* serial) {
    uds::BoardRecord board;
    board.name = uds::BoardKinds()[kind].name;
    board.version = {1, 2, 3, 4, 'b'};
    board.serial = serial;
    return board;
}

TEST(InventoryTest, TablesHaveTheirCountsAndUniqueNames) {
    std::set<std::string> boards;
    for (const auto& kind : uds::BoardKinds()) {
        boards.insert(kind.name);
    }
    EXPECT_EQ(boards.size(), 10u);
    std::set<std::string> fpgas;
    for (const auto& kind : uds::FpgaKinds()) {
        fpgas.insert(kind.name);
    }
    EXPECT_EQ(fpgas.size(), 14u);
    EXPECT_EQ(uds::ModuleNames().size(), 7u);
}

TEST(InventoryTest, FpgaVersionTexts) {
    struct Case {
        WORD version;
        const char* text;
    };
    for (const Case& c : {Case{0, "1.0.0"}, Case{300, "4.0.0"}, Case{123, "2.2.3"},
                          Case{255, "n/a"}, Case{0xFFFF, "n/a"}}) {
        EXPECT_EQ(uds::FpgaVersionText(c.version), c.text) << c.version;
    }
}

TEST(InventoryTest, VersionTextsAndPackages) {
    ScriptedSource source;
    source.versions[0] = {5, 1, 2, 9};
    source.versions[1] = {0, 0, 0, 0};
    source.versions[2] = {1, 0, 3, 7}; // PKG1
    source.versions[4] = {0, 0, 0, 4}; // PKG3: empty (first three parts 0)
    source.versions[5] = {2, 2, 2, 2}; // PKG4
    Inventory inventory(source);
    char shortText[24];
    char longText[24];
    ASSERT_EQ(inventory.GetFirstVersionTexts(shortText, longText), 1);
    EXPECT_STREQ(shortText, "5.1.2");
    EXPECT_STREQ(longText, "5.1.2.9");
    ASSERT_EQ(inventory.GetSecondVersionTexts(shortText, longText), 1);
    EXPECT_STREQ(shortText, "n/a");
    EXPECT_STREQ(longText, "n/a");

    ASSERT_EQ(inventory.GetPackageCount(), 2u);
    DWORD index = 0;
    uds::PackageEntry entry;
    ASSERT_EQ(inventory.GetNextPackage(index, entry), 1);
    EXPECT_STREQ(entry.name, "PKG1");
    EXPECT_STREQ(entry.shortVersion, "1.0.3");
    EXPECT_STREQ(entry.longVersion, "1.0.3.7");
    ASSERT_EQ(inventory.GetNextPackage(index, entry), 1);
    EXPECT_STREQ(entry.name, "PKG4");
    EXPECT_EQ(inventory.GetNextPackage(index, entry), 0);

    // PKG1 to PKG3 empty: no package table, whatever PKG4 holds.
    ScriptedSource bare;
    bare.versions[5] = {1, 1, 1, 1};
    Inventory none(bare);
    EXPECT_EQ(none.GetPackageCount(), 0u);
    DWORD first = 0;
    EXPECT_EQ(none.GetNextPackage(first, entry), 0);
}

TEST(InventoryTest, AnUnknownBoardLeavesTheTableIncomplete) {
    ScriptedSource source;
    source.boards = {Board(0, "A0000001"), {"NO_SUCH_BOARD", {}, "X"}, Board(3, "A0000003")};
    source.fpgas = {{uds::BoardKinds()[3].name, uds::FpgaKinds()[2].name, 0},
                    {uds::BoardKinds()[3].name, uds::FpgaKinds()[5].name, 300},
                    {uds::BoardKinds()[3].name, "NO_SUCH_FPGA", 1}};
    Inventory inventory(source);
    EXPECT_EQ(inventory.GetBoardCount(0), 2u);
    DWORD index = 0;
    uds::BoardEntry board;
    ASSERT_EQ(inventory.GetNextBoard(index, board), 1);
    EXPECT_EQ(board.kind, 0u);
    EXPECT_STREQ(board.version, "1.2.3.4b");
    EXPECT_STREQ(board.serial, "A0000001");
    // A board whose letter byte is 0: the text ends after the fourth number.
    ScriptedSource plain;
    plain.boards = {Board(0, "A0000009")};
    plain.boards[0].version = {1, 2, 3, 4, 0};
    Inventory plainInventory(plain);
    ASSERT_EQ(plainInventory.GetBoardCount(0), 1u);
    DWORD first = 0;
    uds::BoardEntry plainBoard;
    ASSERT_EQ(plainInventory.GetNextBoard(first, plainBoard), 1);
    EXPECT_STREQ(plainBoard.version, "1.2.3.4");
    EXPECT_EQ(board.fpgaCount, 0u);
    ASSERT_EQ(inventory.GetNextBoard(index, board), 1);
    EXPECT_EQ(board.kind, 3u);
    EXPECT_EQ(board.fpgaCount, 2u);
    EXPECT_EQ(inventory.GetNextBoard(index, board), 0);

    DWORD fpgaIndex = 0;
    uds::FpgaEntry fpga;
    ASSERT_EQ(inventory.GetNextFpga(fpgaIndex, 3, fpga), 1);
    EXPECT_STREQ(fpga.version, "1.0.0");
    ASSERT_EQ(inventory.GetNextFpga(fpgaIndex, 3, fpga), 1);
    EXPECT_STREQ(fpga.version, "4.0.0");
    EXPECT_EQ(inventory.GetNextFpga(fpgaIndex, 3, fpga), 0);
    DWORD outOfRange = 0;
    EXPECT_EQ(inventory.GetNextFpga(outOfRange, 10, fpga), 0);
    // The incomplete table is read again on the next use.
    const int reads = source.boardReads;
    inventory.GetBoardCount(0);
    EXPECT_GT(source.boardReads, reads);
}

TEST(InventoryTest, MainBoardGivesTheManufacturingTextAndModuleType) {
    ScriptedSource source;
    source.boards = {Board(3, "B1"), Board(8, "B2"), Board(7, "B3")};
    Inventory inventory(source);
    char text[16];
    ASSERT_EQ(inventory.GetManufacturingText(text, 0), 1);
    EXPECT_STREQ(text, "SN123456");
    // Kind 7 comes before kind 8.
    EXPECT_EQ(source.manufacturingKinds, (std::vector<DWORD>{7}));
    DWORD type = 0;
    ASSERT_EQ(inventory.GetBoardType(type), 1);
    EXPECT_EQ(type, 3u);
    std::string name;
    ASSERT_EQ(inventory.GetBoardTypeName(name), 1);
    EXPECT_EQ(name, uds::ModuleNames()[3]);

    ScriptedSource odd;
    odd.boards = {Board(0, "C1")};
    odd.moduleType = 7;
    Inventory unnamed(odd);
    EXPECT_EQ(unnamed.GetBoardTypeName(name), 0);
}

TEST(InventoryTest, DataLayerMakesOneOnlyWithASource) {
    CUpdateDataStruct uds;
    uds.CreateInventory();
    EXPECT_EQ(uds.GetInventory(), nullptr);
    ScriptedSource source;
    uds.SetInventorySource(&source);
    uds.CreateInventory();
    ASSERT_NE(uds.GetInventory(), nullptr);
    uds.DeleteInventory();
    EXPECT_EQ(uds.GetInventory(), nullptr);
}

TEST(InventoryTest, TheSameTargetCheckComparesTheTablesTheOpeningBuilt) {
    CUpdateDataStruct uds;
    ScriptedSource source;
    source.boards = {Board(0, "A1"), Board(2, "B2"), Board(2, "B1")};
    uds.SetInventorySource(&source);
    uds.CreateInventory();
    uds.StoreInstalledVersions();
    const int reads = source.boardReads;
    EXPECT_EQ(uds.IsSameTarget(), 1);
    EXPECT_EQ(source.boardReads, reads) << "the check asks the target nothing";
    EXPECT_EQ(uds.HasVersionCode(2), 1) << "the board kind is the version code";
    EXPECT_EQ(uds.HasVersionCode(8), 0);

    // A new inventory (a new opening) that sees another serial number is another target.
    source.boards[1].serial = "B3";
    uds.CreateInventory();
    EXPECT_EQ(uds.IsSameTarget(), 0);
    uds.StoreInstalledVersions();
    EXPECT_EQ(uds.IsSameTarget(), 1);
    source.moduleType = 4;
    uds.CreateInventory();
    EXPECT_EQ(uds.IsSameTarget(), 0) << "another module type";
    uds.DeleteInventory();
    uds.SetInventorySource(nullptr);
}

} // namespace inventory_test
