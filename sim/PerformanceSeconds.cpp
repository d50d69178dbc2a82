/*
 * Turns a stream of analysed seconds into error performance figures, with a near-end and a far-end
 * tally for each standard. Second reduces alarms and error counts to errored and severe verdicts
 * and hands them to Tally::Count, which switches between available and unavailable time and feeds
 * Minute. A switch is known only at its tenth second, so totals already counted are then taken
 * back, or buffered ones added. Figures reads the tallies and writes one standard's results into a
 * byte record; Restart clears them.
 */
#include "sim/PerformanceSeconds.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sim {

namespace performance_seconds {

constexpr int kUnavailableRun = 10;
// A severely errored period: three to nine severely errored seconds in a row.
constexpr int kPeriodShortest = 3;
constexpr int kPeriodLongest = 9;
constexpr double kSevereBitRatio = 1e-3;
constexpr double kSevereBlockShare = 0.3;

// In-service standards have odd indices (G.826 ISM 1 ... M.2101 ISM 9); G.821 (index 0) counts
// bits, every other standard blocks.
bool InService(std::size_t standard) {
    return standard % 2 == 1;
}

// Writes as many bytes as T has, in host order, so changing a tally field's type changes the
// record layout. The copy also copes with unaligned offsets such as 41. The caller checks the
// size.
template <typename T> void Put(std::vector<BYTE>& record, std::size_t at, T value) {
    std::memcpy(record.data() + at, &value, sizeof value);
}

double Ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0.0;
}

// A row beyond the end of the second's alarms counts as no alarm, and an empty row list gives
// false.
bool AnyAlarm(const AnalyserSeconds::Second& second, const std::vector<std::size_t>& rows) {
    return std::any_of(rows.begin(), rows.end(), [&](std::size_t row) {
        return row < second.alarms.size() && second.alarms[row];
    });
}

double ErrorsOf(const AnalyserSeconds::Second& second, const std::vector<std::size_t>& rows) {
    double errors = 0;
    for (std::size_t row : rows) {
        if (row < second.errors.size()) {
            errors += second.errors[row];
        }
    }
    return errors;
}

} // namespace performance_seconds

PerformanceSeconds::PerformanceSeconds(PerformanceSources sources)
    : m_sources(std::move(sources)) {}

// Expects a severe second to be passed as errored too, because entering unavailable time takes ten
// off both es and ses.
void PerformanceSeconds::Tally::Count(bool errored, bool severe, double secondErrors,
                                      double secondBlocks) {
    using namespace performance_seconds;
    if (!unavailable) {
        ++available;
        errors += secondErrors;
        if (errored) {
            ++es;
        }
        if (severe) {
            ++ses;
            ++run;
            runErrors += secondErrors;
        } else {
            // Judged only when a severe run ends: four severe seconds and then a better one add
            // one period, while a run that reaches ten never gets here.
            if (run >= kPeriodShortest && run <= kPeriodLongest) {
                ++sep;
            }
            run = 0;
            runErrors = 0;
            bbe += secondErrors;
            blocks += secondBlocks;
            Minute(secondBlocks, secondErrors);
        }
        // From a fresh tally, nine severe seconds read as ses 9 and uas 0; the tenth makes that
        // ses 0 and uas 10. bbe, blocks and the minutes need no correction, since severe seconds
        // never entered them.
        if (run == kUnavailableRun) {
            // The ten seconds were the first of unavailable time.
            available -= kUnavailableRun;
            es -= kUnavailableRun;
            ses -= kUnavailableRun;
            errors -= runErrors;
            uas += kUnavailableRun;
            unavailable = true;
            run = 0;
            runErrors = 0;
        }
        return;
    }
    ++uas;
    // One severe second discards the candidate run, so nine good seconds before it stay
    // unavailable and their buffered errors are never counted.
    if (severe) {
        run = 0;
        runEs = 0;
        runErrors = runBbe = runBlocks = 0;
        runSeconds.clear();
        return;
    }
    ++run;
    runSeconds.emplace_back(secondBlocks, secondErrors);
    runEs += errored ? 1 : 0;
    runErrors += secondErrors;
    runBbe += secondErrors;
    runBlocks += secondBlocks;
    if (run == kUnavailableRun) {
        // The ten seconds were the first of available time again.
        uas -= kUnavailableRun;
        available += kUnavailableRun;
        es += runEs;
        errors += runErrors;
        bbe += runBbe;
        blocks += runBlocks;
        // Replayed one by one, because a degraded minute may fill up partway through these ten
        // seconds.
        for (const auto& [bits, secondErrors] : runSeconds) {
            Minute(bits, secondErrors);
        }
        runSeconds.clear();
        unavailable = false;
        run = 0;
        runEs = 0;
        runErrors = runBbe = runBlocks = 0;
    }
}

// A minute here is 60 available, non-severe seconds, not necessarily adjacent. At 2,048,000 bits a
// second the limit is 122.88 errors, so 123 make it degraded.
void PerformanceSeconds::Tally::Minute(double bits, double secondErrors) {
    constexpr int kMinute = 60;
    constexpr double kDegradedBitRatio = 1e-6;
    ++minuteSeconds;
    minuteBits += bits;
    minuteErrors += secondErrors;
    if (minuteSeconds == kMinute) {
        if (minuteErrors > kDegradedBitRatio * minuteBits) {
            ++degMin;
        }
        minuteSeconds = 0;
        minuteBits = minuteErrors = 0;
    }
}

void PerformanceSeconds::Second(const AnalyserSeconds::Second& second) {
    using namespace performance_seconds;
    const double blocksPerSecond = m_sources.blocksPerSecond;
    const bool lineDefect = AnyAlarm(second, m_sources.defects);
    const bool outOfServiceDefect = lineDefect || AnyAlarm(second, m_sources.outOfServiceDefects);
    const double bitErrors = ErrorsOf(second, m_sources.outOfServiceErrors);
    const double codeErrors = ErrorsOf(second, m_sources.inServiceErrors);
    const bool farDefect = AnyAlarm(second, m_sources.farDefects);
    const double farErrors = ErrorsOf(second, m_sources.farErrors);
    for (std::size_t s = 0; s < kStandards; ++s) {
        const bool inService = InService(s);
        const bool defect = inService ? lineDefect : outOfServiceDefect;
        const double errors = inService ? codeErrors : bitErrors;
        const auto count = [&](Tally& tally, bool hasDefect, double received) {
            if (s == 0) {
                // With 2,048,000 bits in the second, 2048 errors are severe.
                const bool severe = hasDefect || received >= kSevereBitRatio * second.bits;
                tally.Count(hasDefect || received > 0, severe, received, second.bits);
                return;
            }
            // Capped so that no more blocks are errored than the second holds. At 8000 blocks a
            // second, 2400 errored ones are severe.
            const double errored = std::min(received, blocksPerSecond);
            const bool severe = hasDefect || errored >= kSevereBlockShare * blocksPerSecond;
            tally.Count(hasDefect || errored > 0, severe, errored, blocksPerSecond);
        };
        count(m_near[s], defect, errors);
        count(m_far[s], farDefect, farErrors);
    }
}

// Drops unfinished runs, buffered seconds and the part-filled minute along with the totals.
void PerformanceSeconds::Restart() {
    m_near.fill(Tally{});
    m_far.fill(Tally{});
}

bool PerformanceSeconds::Figures(DWORD standardCode, std::vector<BYTE>& record) const {
    using performance_seconds::Put;
    using performance_seconds::Ratio;
    std::size_t s = 0;
    // The code is a single bit whose position is the tally index: 4 selects index 2. Zero or
    // several bits match nothing, and the record is left untouched.
    while (s < kStandards && standardCode != (DWORD{1} << s)) {
        ++s;
    }
    if (s == kStandards || record.size() < 169) {
        return false;
    }
    const Tally& n = m_near[s];
    const Tally& f = m_far[s];
    Put(record, 41, n.errors);
    Put(record, 49, n.es);
    Put(record, 53, n.ses);
    Put(record, 57, n.available - n.es);
    Put(record, 61, n.uas);
    Put(record, 65, f.es);
    Put(record, 69, f.ses);
    Put(record, 73, f.available - f.es);
    Put(record, 77, f.uas);
    Put(record, 81, Ratio(n.es, n.available));
    Put(record, 89, Ratio(n.ses, n.available));
    Put(record, 97, n.bbe);
    // Both terms leave out severe seconds, so the ratio covers the same seconds above and below.
    Put(record, 105, Ratio(n.bbe, n.blocks));
    Put(record, 113, f.bbe);
    Put(record, 121, Ratio(f.bbe, f.blocks));
    Put(record, 129, n.sep);
    Put(record, 133, Ratio(n.sep, n.available));
    Put(record, 141, Ratio(f.es, f.available));
    Put(record, 149, Ratio(f.ses, f.available));
    // Degraded minutes belong to bit counting alone.
    Put(record, 157, s == 0 ? n.degMin : DWORD{0});
    return true;
}

} // namespace sim
