// The main window's reads through the shipped data layer: a record kept per analyzer is read
// for the analyzer the caller names.

#include "src/app/MainWindowDataLayer.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/opcodes/records/RoundTripDelayRecords.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace main_window_data_layer_test {

class MainWindowDataLayerTest : public sui::test::TempHomeTest {};

TEST_F(MainWindowDataLayerTest, TheRoundTripDelayRecordIsReadForTheAnalyzerNamedAtByte18) {
    CUpdateDataStruct uds;
    uds.InitRecordDefaults();
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        ROUND_TRIP_DELAY_CONFIG config{};
        config.connectionId = analyzer;
        ASSERT_EQ(uds.GetRoundTripDelayConfig(config), 1);
        config.connectionId = analyzer;
        config.enabled = static_cast<BYTE>(analyzer);
        ASSERT_EQ(uds.SetRoundTripDelayConfig(config), 1);
    }
    BYTE liveUnit = 0;
    const auto data = app::MakeUdsDataLayer(uds, liveUnit);
    const DWORD size = data->RecordSize(202);
    ASSERT_GE(size, 30u);
    for (DWORD analyzer = 0; analyzer < 2; ++analyzer) {
        std::vector<BYTE> record(size, 0);
        std::memcpy(record.data() + 18, &analyzer, 4);
        EXPECT_EQ(data->ReadRecord(202, record.data(), size, false), 1);
        DWORD id = 99;
        std::memcpy(&id, record.data() + 18, 4);
        EXPECT_EQ(id, analyzer);
        EXPECT_EQ(record[22], analyzer);
    }
}

} // namespace main_window_data_layer_test
