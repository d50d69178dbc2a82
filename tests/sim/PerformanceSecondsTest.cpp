// The simulated unit's performance monitoring: errored, severely errored, error-free and
// unavailable seconds, the error count and block figures, in and out of service, near and far
// end, made from the seconds its analyser counts.

#include "sim/PerformanceSeconds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace performance_seconds_test {

template <typename T> T At(const std::vector<BYTE>& record, std::size_t at) {
    T value{};
    std::memcpy(&value, record.data() + at, sizeof(T));
    return value;
}

constexpr DWORD kG821 = 0x1;    // bits, out of service
constexpr DWORD kG826Ism = 0x2; // blocks, in service
constexpr DWORD kM2100Ism = 0x80;

// Alarms: 0 LOS, 1 pattern loss, 2 RAI; errors: 0 bit errors, 1 CRC, 2 FEBE. 100 blocks a second
// of a 1,000,000 bit/s line.
sim::PerformanceSources Sources() {
    return {{0}, {1}, {0}, {1}, {2}, {2}, 100.0};
}

sim::AnalyserSeconds::Second Clean() {
    return {{false, false, false}, {0, 0, 0}, 1e6};
}

struct Feed {
    sim::AnalyserSeconds::Second second;
    int times;
};

std::vector<BYTE> Figures(const sim::PerformanceSeconds& pm, DWORD standard) {
    std::vector<BYTE> record(169, 0);
    EXPECT_TRUE(pm.Figures(standard, record));
    return record;
}

TEST(PerformanceSecondsTest, SecondsAndRatiosUnderEachStandard) {
    sim::AnalyserSeconds::Second bitErrors = Clean();
    bitErrors.errors[0] = 5;
    sim::AnalyserSeconds::Second crc = Clean();
    crc.errors[1] = 40; // 40 % of the blocks: severely errored by blocks
    sim::AnalyserSeconds::Second patternLoss = Clean();
    patternLoss.alarms[1] = true;
    sim::PerformanceSeconds pm(Sources());
    for (const Feed& feed : {Feed{Clean(), 10}, Feed{bitErrors, 3}, Feed{crc, 2},
                             Feed{patternLoss, 1}, Feed{Clean(), 4}}) {
        for (int i = 0; i < feed.times; ++i) {
            pm.Second(feed.second);
        }
    }
    struct Case {
        DWORD standard;
        DWORD es, ses, efs;
        double count;
    };
    // Out of service the bit errors and the pattern loss count; in service the CRC blocks.
    for (const Case& c : {Case{kG821, 4, 1, 16, 15.0}, Case{kG826Ism, 2, 2, 18, 80.0},
                          Case{kM2100Ism, 2, 2, 18, 80.0}}) {
        SCOPED_TRACE(c.standard);
        const std::vector<BYTE> r = Figures(pm, c.standard);
        EXPECT_DOUBLE_EQ(At<double>(r, 41), c.count);
        EXPECT_EQ(At<DWORD>(r, 49), c.es);
        EXPECT_EQ(At<DWORD>(r, 53), c.ses);
        EXPECT_EQ(At<DWORD>(r, 57), c.efs);
        EXPECT_EQ(At<DWORD>(r, 61), 0u);
        EXPECT_DOUBLE_EQ(At<double>(r, 81), c.es / 20.0);
        EXPECT_DOUBLE_EQ(At<double>(r, 89), c.ses / 20.0);
    }
    // In service: no background blocks outside the severe seconds, of 18 x 100.
    const std::vector<BYTE> ism = Figures(pm, kG826Ism);
    EXPECT_DOUBLE_EQ(At<double>(ism, 97), 0.0);
    EXPECT_DOUBLE_EQ(At<double>(ism, 105), 0.0);
    const std::vector<BYTE> g821 = Figures(pm, kG821);
    EXPECT_DOUBLE_EQ(At<double>(g821, 97), 15.0);
}

TEST(PerformanceSecondsTest, TenSevereSecondsBeginUnavailableTimeAndTenOthersEndIt) {
    sim::AnalyserSeconds::Second los = Clean();
    los.alarms[0] = true;
    sim::AnalyserSeconds::Second bitErrors = Clean();
    bitErrors.errors[0] = 1;
    sim::PerformanceSeconds pm(Sources());
    // 5 clean, 9 LOS (still available), 1 clean, 12 LOS (unavailable from their first), then 9
    // seconds with an error (still unavailable), then 1 more: the ten are available again.
    for (const Feed& feed : {Feed{Clean(), 5}, Feed{los, 9}, Feed{Clean(), 1}, Feed{los, 12}}) {
        for (int i = 0; i < feed.times; ++i) {
            pm.Second(feed.second);
        }
    }
    std::vector<BYTE> r = Figures(pm, kG826Ism);
    EXPECT_EQ(At<DWORD>(r, 49), 9u);  // ES
    EXPECT_EQ(At<DWORD>(r, 53), 9u);  // SES
    EXPECT_EQ(At<DWORD>(r, 57), 6u);  // EFS
    EXPECT_EQ(At<DWORD>(r, 61), 12u); // UAS
    for (int i = 0; i < 9; ++i) {
        pm.Second(bitErrors);
    }
    r = Figures(pm, kG821);
    EXPECT_EQ(At<DWORD>(r, 61), 21u);
    EXPECT_EQ(At<DWORD>(r, 49), 9u);
    pm.Second(bitErrors);
    r = Figures(pm, kG821);
    EXPECT_EQ(At<DWORD>(r, 61), 12u);
    EXPECT_EQ(At<DWORD>(r, 49), 19u);
    EXPECT_DOUBLE_EQ(At<double>(r, 41), 10.0);
    // Nine severe seconds in a row made one severely errored period.
    EXPECT_EQ(At<DWORD>(r, 129), 1u);
}

TEST(PerformanceSecondsTest, ADegradedMinuteHasABitErrorRatioAbove1E6) {
    sim::AnalyserSeconds::Second twoErrors = Clean();
    twoErrors.errors[0] = 2; // 2E-6 a second
    sim::AnalyserSeconds::Second oneError = Clean();
    oneError.errors[0] = 1; // 1E-6: not above
    sim::AnalyserSeconds::Second severe = Clean();
    severe.errors[0] = 5000;
    sim::PerformanceSeconds pm(Sources());
    // A minute at 2E-6 with a severely errored second among its seconds (it is not one of the
    // sixty), a minute at 1E-6, then 59 seconds at 2E-6: a minute not yet complete.
    for (const Feed& feed : {Feed{twoErrors, 30}, Feed{severe, 1}, Feed{twoErrors, 30},
                             Feed{oneError, 60}, Feed{twoErrors, 59}}) {
        for (int i = 0; i < feed.times; ++i) {
            pm.Second(feed.second);
        }
    }
    EXPECT_EQ(At<DWORD>(Figures(pm, kG821), 157), 1u);
    EXPECT_EQ(At<DWORD>(Figures(pm, kG826Ism), 157), 0u) << "blocks have no degraded minutes";
    pm.Second(twoErrors);
    EXPECT_EQ(At<DWORD>(Figures(pm, kG821), 157), 2u);

    // Unavailable time has no minutes; the ten seconds that end it are the first of one.
    sim::AnalyserSeconds::Second los = Clean();
    los.alarms[0] = true;
    sim::PerformanceSeconds again(Sources());
    for (const Feed& feed : {Feed{los, 10}, Feed{twoErrors, 59}}) {
        for (int i = 0; i < feed.times; ++i) {
            again.Second(feed.second);
        }
    }
    EXPECT_EQ(At<DWORD>(Figures(again, kG821), 157), 0u);
    again.Second(twoErrors);
    EXPECT_EQ(At<DWORD>(Figures(again, kG821), 157), 1u);
}

TEST(PerformanceSecondsTest, FarEndCountsRaiAndFebeAndARestartClearsAll) {
    sim::AnalyserSeconds::Second rai = Clean();
    rai.alarms[2] = true;
    sim::AnalyserSeconds::Second febe = Clean();
    febe.errors[2] = 3;
    sim::PerformanceSeconds pm(Sources());
    pm.Second(rai);
    pm.Second(febe);
    pm.Second(Clean());
    std::vector<BYTE> r = Figures(pm, kG826Ism);
    EXPECT_EQ(At<DWORD>(r, 49), 0u);
    EXPECT_EQ(At<DWORD>(r, 65), 2u); // FE_ES
    EXPECT_EQ(At<DWORD>(r, 69), 1u); // FE_SES
    EXPECT_EQ(At<DWORD>(r, 73), 1u); // FE_EFS
    EXPECT_DOUBLE_EQ(At<double>(r, 113), 3.0);
    EXPECT_DOUBLE_EQ(At<double>(r, 121), 3.0 / 200.0);
    EXPECT_DOUBLE_EQ(At<double>(r, 141), 2.0 / 3.0);
    pm.Restart();
    r = Figures(pm, kG826Ism);
    EXPECT_EQ(At<DWORD>(r, 65), 0u);
    EXPECT_EQ(At<DWORD>(r, 57), 0u);
    std::vector<BYTE> record(169, 0);
    EXPECT_FALSE(pm.Figures(0x3, record)) << "a code names one standard";
}

} // namespace performance_seconds_test
