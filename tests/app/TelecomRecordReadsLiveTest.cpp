// The records the telecom page decides its panels on, read against the target simulator over UDP
// on loopback: what the unit holds, not the host's defaults.

#include "src/app/TelecomRecordReads.h"

#include "sim/Ds1Model.h"
#include "tests/support/SimulatorLinkTest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace telecom_record_reads_live_test {

class TelecomRecordReadsLiveTest : public test_support::SimulatorLinkTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenLink(true)); }
    void TearDown() override { CloseLink(); }
};

TEST_F(TelecomRecordReadsLiveTest, ARecordNothingKeepsFreshAndAForcedReadGiveTheUnitsValues) {
    // The unit's DS1 generator frames ESF and its analyser measures timing slips; the host's
    // cache still holds its defaults.
    const DWORD slip = 0x80000000u;
    target.WithDs1([&](sim::Ds1Model& model) {
        model.state[1][5] = 2;
        std::memcpy(model.state[2].data() + 160, &slip, 4);
    });
    std::vector<BYTE> generator =
        app::ReadTelecomRecord(&uds, 1, false).value_or(std::vector<BYTE>());
    ASSERT_GT(generator.size(), 5u);
    EXPECT_EQ(generator[5], 2) << "the unit's framing, not the cached default";

    std::vector<BYTE> analyser =
        app::ReadTelecomRecord(&uds, 2, true).value_or(std::vector<BYTE>());
    ASSERT_GE(analyser.size(), 164u);
    DWORD word = 0;
    std::memcpy(&word, analyser.data() + 160, 4);
    EXPECT_EQ(word & slip, slip);

    // A forced read asks again after the unit changed.
    target.WithDs1([](sim::Ds1Model& model) { std::memset(model.state[2].data() + 160, 0, 4); });
    analyser = app::ReadTelecomRecord(&uds, 2, true).value_or(std::vector<BYTE>());
    std::memcpy(&word, analyser.data() + 160, 4);
    EXPECT_EQ(word & slip, 0u);

    // No data layer, or a record without such a getter (the test case): the caller's own copy.
    EXPECT_FALSE(app::ReadTelecomRecord(nullptr, 1, false).has_value());
    EXPECT_FALSE(app::ReadTelecomRecord(&uds, 38, false).has_value());
}

} // namespace telecom_record_reads_live_test
