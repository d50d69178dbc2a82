// The simulated analysers count as a unit's do, on the simulator's clock: alarm seconds while an
// alarm is present, errored seconds and the error rate from the count and the bits received, and
// a received frequency at the line rate moved by the generator's offset; for the DS1, DS3, E1 and
// SONET records, and through the models the simulator registers.

#include "sim/AnalyserSeconds.h"
#include "sim/FamilyModels.h"
#include "sim/OpcodeTarget.h"
#include "sim/RecordFamilyModel.h"
#include "sim/TargetSimulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace analyser_seconds_test {

template <typename T> T At(const std::vector<BYTE>& record, std::size_t at) {
    T value{};
    std::memcpy(&value, record.data() + at, sizeof(T));
    return value;
}

struct Case {
    const char* name;
    const sim::AnalyserLayout& layout;
    std::size_t aisCurrent; // an alarm's current LED and its seconds
    std::size_t aisSeconds;
    std::int64_t lineRate;
};

TEST(AnalyserSecondsTest, EveryRecordCountsItsSecondsRateAndFrequency) {
    const Case cases[] = {
        {"DS1", sim::Ds1AnalyserLayout(), 12, 92, 1544000},
        {"DS3", sim::Ds3AnalyserLayout(), 10, 104, 44736000},
        {"E1", sim::E1AnalyserLayout(), 9, 80, 2048000},
        {"SONET AIS-L", sim::SonetAnalyserLayout(), 43, 64, 155520000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint64_t now = 5000;
        sim::AnalyserSeconds seconds(c.layout);
        seconds.SetClock([&] { return now; });
        seconds.offsetPpm = [] { return -20.0; };
        seconds.errorRates = [] { return std::vector<double>{1e-4}; };
        std::vector<BYTE> record(c.layout.recordSize, 0);
        ASSERT_TRUE(seconds.Advance(record)); // starts the count
        record[c.aisCurrent] = 1;
        now += 3000;
        ASSERT_TRUE(seconds.Advance(record));
        record[c.aisCurrent] = 0;
        now += 500;
        EXPECT_FALSE(seconds.Advance(record)); // no whole second yet
        now += 6500;
        ASSERT_TRUE(seconds.Advance(record));
        EXPECT_EQ(At<DWORD>(record, c.aisSeconds), 3u);

        // The first error row gets the generator's rate: 10 seconds of errors at 1.0E-4.
        const sim::AnalyserLayout::Error& first = c.layout.errors.front();
        const double perSecond = static_cast<double>(c.lineRate) * 1e-4;
        EXPECT_EQ(At<DWORD>(record, first.countAt), static_cast<DWORD>(perSecond * 10));
        EXPECT_EQ(At<DWORD>(record, first.secondsAt), 10u);
        EXPECT_EQ(record[first.currentAt], 1);
        EXPECT_EQ(record[first.historyAt], 1);
        if (first.rateAt >= 0) {
            EXPECT_NEAR(At<double>(record, static_cast<std::size_t>(first.rateAt)), 1e-4, 1e-9);
        }
        // The other errors: none, so no seconds and their current LEDs dark.
        const sim::AnalyserLayout::Error& second = c.layout.errors[1];
        EXPECT_EQ(At<DWORD>(record, second.secondsAt), 0u);
        EXPECT_EQ(record[second.currentAt], 0);

        const sim::AnalyserLayout::Frequency& f = c.layout.frequency;
        const std::int64_t offset = c.lineRate * -20 / 1000000;
        const std::int64_t frequency =
            f.wide ? At<std::int64_t>(record, f.valueAt) : At<DWORD>(record, f.valueAt);
        EXPECT_NEAR(static_cast<double>(frequency), static_cast<double>(c.lineRate + offset), 1);
        EXPECT_DOUBLE_EQ(At<double>(record, f.ppmAt), -20.0);

        // A results reset starts every count again.
        seconds.Restart(record);
        EXPECT_EQ(At<DWORD>(record, c.aisSeconds), 0u);
        EXPECT_EQ(At<DWORD>(record, first.countAt), 0u);
    }
}

// A restart 41.5 s after the last second counted (the test starts; nothing read the analyser
// meanwhile): an alarm on all along has the 2 s since the restart, not the 43 s since the last
// count, and the rate is over the bits of those 2 s.
TEST(AnalyserSecondsTest, ARestartCountsNoSecondFromBeforeIt) {
    std::uint64_t now = 0;
    sim::AnalyserSeconds seconds(sim::Ds1AnalyserLayout());
    seconds.SetClock([&] { return now; });
    std::vector<BYTE> record(289, 0);
    record[12] = 1; // AIS on (its seconds at 92)
    seconds.Advance(record);
    now += 41500;
    seconds.Restart(record);
    const DWORD burst = 3; // BPV count at 32
    std::memcpy(record.data() + 32, &burst, 4);
    now += 2000;
    seconds.Advance(record);
    EXPECT_EQ(At<DWORD>(record, 92), 2u);
    EXPECT_DOUBLE_EQ(At<double>(record, 104), 3.0 / (2 * 1544000.0));
}

TEST(AnalyserSecondsTest, ErrorBurstsMakeErroredSecondsAndTheRateIsCountOverBits) {
    std::uint64_t now = 0;
    sim::AnalyserSeconds seconds(sim::Ds1AnalyserLayout());
    seconds.SetClock([&] { return now; });
    std::vector<BYTE> record(289, 0);
    seconds.Advance(record);
    const DWORD burst = 1544; // BPV count at 32
    std::memcpy(record.data() + 32, &burst, 4);
    now += 2000;
    seconds.Advance(record);
    EXPECT_EQ(At<DWORD>(record, 52), 1u); // one errored second of two
    EXPECT_DOUBLE_EQ(At<double>(record, 104), 1544.0 / (2 * 1544000.0));
}

// Errors at 1x10E-3 on an OC-3 line for a day pass the 32-bit count's range: the count stays at
// its largest value (it does not start again from zero), and every second stays errored.
TEST(AnalyserSecondsTest, ACountThatPassesItsRangeStaysAtItsLargestValue) {
    std::uint64_t now = 0;
    const sim::AnalyserLayout& layout = sim::SonetAnalyserLayout();
    sim::AnalyserSeconds seconds(layout);
    seconds.SetClock([&] { return now; });
    seconds.errorRates = [] { return std::vector<double>{1e-3}; };
    std::vector<BYTE> record(layout.recordSize, 0);
    seconds.Advance(record);
    const sim::AnalyserLayout::Error& b1 = layout.errors.front();
    now += 86400 * 1000ULL;
    seconds.Advance(record);
    EXPECT_EQ(At<DWORD>(record, b1.countAt), 0xFFFFFFFFu);
    EXPECT_EQ(At<DWORD>(record, b1.secondsAt), 86400u);
    now += 1000;
    seconds.Advance(record);
    EXPECT_EQ(At<DWORD>(record, b1.countAt), 0xFFFFFFFFu);
    EXPECT_EQ(At<DWORD>(record, b1.secondsAt), 86401u);
    EXPECT_EQ(record[b1.currentAt], 1);
}

TEST(AnalyserSecondsTest, RateWordsReadAsTheGeneratorWritesThem) {
    EXPECT_DOUBLE_EQ(sim::RateOfWord(0x01000003), 1e-3);
    EXPECT_DOUBLE_EQ(sim::RateOfWord(0x02050006), 2.5e-6);
    // The SONET injection's word carries a flag in bit 15.
    EXPECT_DOUBLE_EQ(sim::RateOfWord(0x01008004, 0x7FFF), 1e-4);
}

// The registered DS3 model counts on its own: a Get answers the seconds counted so far.
TEST(AnalyserSecondsTest, TheRegisteredDs3ModelCountsAisSeconds) {
    sim::TargetSimulator simulator;
    sim::OpcodeTarget target(simulator);
    std::uint64_t now = 0;
    target.WithModel<sim::RecordFamilyModel>(4, [&](sim::RecordFamilyModel& model) {
        ASSERT_NE(model.Analyser(), nullptr);
        model.Analyser()->SetClock([&] { return now; });
        model.Periodic();
        model.Record(4)[10] = 1; // AIS present
    });
    now = 7000;
    std::vector<BYTE> record;
    target.WithModel<sim::RecordFamilyModel>(4, [&](sim::RecordFamilyModel& model) {
        model.Periodic();
        record = model.Record(4);
    });
    EXPECT_EQ(At<DWORD>(record, 104), 7u);
    EXPECT_EQ(At<DWORD>(record, 164), 44736000u);
}

} // namespace analyser_seconds_test
