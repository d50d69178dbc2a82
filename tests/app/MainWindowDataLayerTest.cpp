// The main window's reads through the shipped data layer: a record kept per analyzer is read
// for the analyzer the caller names.

#include "src/app/MainWindowDataLayer.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/Inventory.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace main_window_data_layer_test {

// Runs the data layer made by MakeUdsDataLayer over a real CUpdateDataStruct. One test feeds the
// inventory from a scripted source and checks the module kind and the number of manufacturing
// reads. The other stores a round-trip delay record per analyzer, then reads each back through the
// layer by the id placed in the caller's buffer.
class MainWindowDataLayerTest : public sui::test::TempHomeTest {};

// A unit with a main board whose manufacturing read goes unanswered the first `lost` times.
class LossyInventory final : public uds::InventorySource {
public:
    bool ReadVersions(uds::VersionQuadruples& out) override {
        out = {};
        return true;
    }
    bool ReadBoards(std::vector<uds::BoardRecord>& out) override {
        uds::BoardRecord main;
        main.name = uds::BoardKinds()[0].name;
        main.serial = "A1";
        out = {main};
        return true;
    }
    bool ReadFpgas(std::vector<uds::FpgaRecord>& out) override {
        out.clear();
        return true;
    }
    bool ReadManufacturing(DWORD, std::string& text, WORD& type) override {
        ++reads;
        // The count rises before the test, so with lost = 1 the first call fails and a second
        // would answer with type 3.
        if (reads <= lost) {
            return false;
        }
        text = "SN000001";
        type = 3;
        return true;
    }
    int lost = 0;
    int reads = 0;
};

TEST_F(MainWindowDataLayerTest, TheModuleKindIsReadOnceAndAnUnansweredReadLeavesItEmpty) {
    struct Case {
        int lost;
        std::optional<DWORD> kind;
        int reads;
    };
    // The count spans CreateInventory and ModuleKind together. With lost = 1 a retry would
    // succeed, so an empty kind after one read shows that none is made.
    for (const Case& c : {Case{0, 3u, 1}, Case{1, std::nullopt, 1}, Case{2, std::nullopt, 1}}) {
        CUpdateDataStruct uds;
        LossyInventory source;
        source.lost = c.lost;
        uds.SetInventorySource(&source);
        uds.CreateInventory();
        BYTE liveUnit = 1;
        const auto data = app::MakeUdsDataLayer(uds, liveUnit);
        EXPECT_EQ(data->ModuleKind(), c.kind) << c.lost;
        EXPECT_EQ(source.reads, c.reads) << c.lost;
        // The source is declared after uds and so destroyed first; detaching it keeps uds from
        // holding a dangling pointer.
        uds.SetInventorySource(nullptr);
        uds.DeleteInventory();
    }
}

TEST_F(MainWindowDataLayerTest, TheRoundTripDelayRecordIsReadForTheAnalyzerNamedAtByte18) {
    CUpdateDataStruct uds;
    uds.InitRecordDefaults();
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        ROUND_TRIP_DELAY_CONFIG config{};
        config.connectionId = analyzer;
        ASSERT_EQ(uds.GetRoundTripDelayConfig(config), 1);
        // The read fills config by reference, so the id is set again to direct the write to this
        // analyzer.
        config.connectionId = analyzer;
        // Analyzer 0 stores 0 and analyzer 1 stores 1, so a read of the wrong record shows at byte
        // 22.
        config.enabled = static_cast<BYTE>(analyzer);
        ASSERT_EQ(uds.SetRoundTripDelayConfig(config), 1);
    }
    BYTE liveUnit = 0;
    const auto data = app::MakeUdsDataLayer(uds, liveUnit);
    const DWORD size = data->RecordSize(202);
    ASSERT_GE(size, 30u);
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        std::vector<BYTE> record(size, 0);
        // The id goes in before the read and takes bytes 18 to 21, just ahead of the enabled byte.
        std::memcpy(record.data() + 18, &analyzer, 4);
        EXPECT_EQ(data->ReadRecord(202, record.data(), size, false), 1);
        DWORD id = 99;
        std::memcpy(&id, record.data() + 18, 4);
        EXPECT_EQ(id, analyzer);
        EXPECT_EQ(record[22], analyzer);
    }
}

} // namespace main_window_data_layer_test
