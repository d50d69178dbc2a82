#include "sim/AnalyserSeconds.h"

#include "platform/base/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace sim {

namespace analyser_seconds {

using Alarm = AnalyserLayout::Alarm;
using Error = AnalyserLayout::Error;

// DS1_ANALYSER_CONFIG: LOS, LOC, LOF, RAI, AIS, pattern loss; the errors in the order of the
// generator's rate kinds (Bit Error, BPV, Framing Bit, CRC-6), then OOF.
constexpr Alarm kDs1Alarms[] = {{4, 84}, {17, 100}, {5, 88}, {9, 80}, {12, 92}, {6, 96}};
constexpr Error kDs1Errors[] = {{11, 25, 36, 56, 112},
                                {13, 27, 32, 52, 104},
                                {14, 28, 40, 60, 128},
                                {15, 29, 44, 64, 120},
                                {16, 30, 48, 68, -1}};
constexpr AnalyserLayout kDs1{
    1544000.0, 289, kDs1Alarms, kDs1Errors, {4, 144, false, 150, 154, 265, 273, 281, 285}};

// DS3_ANALYSER_CONFIG: its history LEDs lie 14 bytes after the current ones.
constexpr Alarm kDs3Alarms[] = {{4, 96},   {17, 116}, {5, 100}, {7, 88},
                                {10, 104}, {6, 112},  {9, 92}};
constexpr Error kDs3Errors[] = {{12, 26, 36, 64, 128}, {13, 27, 32, 60, 120}, {14, 28, 48, 72, 136},
                                {15, 29, 52, 76, 144}, {16, 30, 56, 80, 152}, {11, 25, 40, 68, -1}};
constexpr AnalyserLayout kDs3{
    44736000.0, 319, kDs3Alarms, kDs3Errors, {4, 164, false, 170, 174, 289, 297, 305, 309}};

// E1_ANALYSER_CONFIG: indicator f has its current LED at 4 + f, its history LED at 20 + f and its
// seconds at 60 + 4f; the errors (f = 10 to 15) their counts from 36 and rates from 124.
constexpr Alarm kE1Alarms[] = {{4, 60}, {5, 64},  {6, 68},  {7, 72},  {8, 76},
                               {9, 80}, {10, 84}, {11, 88}, {12, 92}, {13, 96}};
constexpr Error kE1Errors[] = {{14, 30, 36, 100, 124}, {15, 31, 40, 104, 132},
                               {16, 32, 44, 108, 140}, {17, 33, 48, 112, 148},
                               {18, 34, 52, 116, 156}, {19, 35, 56, 120, 164}};
constexpr AnalyserLayout kE1{
    2048000.0, 337, kE1Alarms, kE1Errors, {4, 180, false, 186, 190, 313, 321, 329, 333}};

// E3_ANALYSER_CONFIG: a row's history LED lies 10 bytes after its current LED; the errors in the
// order of the generator's rate kinds (Bit Error, CV, FAS), then OOF.
constexpr Alarm kE3Alarms[] = {{4, 56}, {11, 76}, {5, 60}, {8, 68}, {7, 64}, {6, 72}};
constexpr Error kE3Errors[] = {
    {9, 19, 28, 44, 88}, {10, 20, 24, 40, 80}, {12, 22, 32, 48, 96}, {13, 23, 36, 52, 104}};
constexpr AnalyserLayout kE3{
    34368000.0, 254, kE3Alarms, kE3Errors, {4, 116, false, 122, 126, 230, 238, 246, 250}};

// E123_ANALYSER_CONFIG (the E3 layer of an E1-in-E3 test): its received frequency; its alarm and
// error rows are not counted here.
constexpr AnalyserLayout kE123{
    34368000.0, 207, {}, {}, {4, 128, false, 134, 138, 183, 191, 199, 203}};

// E4_ANALYSER_CONFIG: alarm row i at 4 + 8i (current, history, 32-bit seconds), error row j at
// 68 + 20j (current, history, seconds, count, rate); LOS, LOC, LOF, RAI, AIS, pattern loss; Bit
// Error, CV, FAS, OOF. A 64-bit frequency with 32-bit offset extremes.
constexpr Alarm kE4Alarms[] = {{4, 6}, {12, 14}, {20, 22}, {28, 30}, {36, 38}, {44, 46}};
constexpr Error kE4Errors[] = {{68, 69, 74, 70, 78},
                               {88, 89, 94, 90, 98},
                               {108, 109, 114, 110, 118},
                               {128, 129, 134, 130, 138}};
constexpr AnalyserLayout kE4{
    139264000.0, 281, kE4Alarms, kE4Errors, {4, 192, true, 202, 206, 257, 265, 273, 277, true}};

// SONET_ANALYSER_CONFIG (an OC-3 line): the errors in the order of the injection's error codes
// (B1, BPV, B2, REI-L, B3, REI-P, BIP-2, REI-V).
constexpr Alarm kSonetAlarms[] = {
    {4, 14},    {5, 18},    {6, 22},                                        // SEF, LOS, LOF
    {42, 60},   {43, 64},   {44, 68},   {50, 92},                           // line
    {104, 120}, {105, 124}, {106, 128}, {107, 132}, {108, 136}, {111, 148}, // path
    {160, 179}, {161, 183}, {162, 187}, {163, 191},                         // VT
};
constexpr Error kSonetErrors[] = {{7, 12, 34, 26, 307},      {8, 13, 38, 30, -1},
                                  {48, 57, 100, 84, 315},    {47, 56, 96, 80, -1},
                                  {110, 118, 156, 144, 323}, {109, 117, 152, 140, -1},
                                  {167, 178, 227, 207, -1},  {164, 175, 223, 195, -1}};
constexpr AnalyserLayout kSonet{
    155520000.0, 426, kSonetAlarms, kSonetErrors, {5, 267, true, 277, 285, 382, 390, 398, 406}};

// M13_MUX_ANALYSER_CONFIG (the DS3 layer of an M13 test): LOS, LOC, LOF, RAI, AIS, DS3 Idle; the
// errors in the order of the generator's rate kinds (BPV, C-Bit, P-Bit, F-Bit), then FEBE.
constexpr Alarm kM13Alarms[] = {{4, 82}, {14, 94}, {5, 86}, {6, 74}, {8, 90}, {7, 78}};
constexpr Error kM13Errors[] = {{10, 21, 26, 50, 98},
                                {11, 22, 38, 58, 106},
                                {12, 23, 42, 62, 114},
                                {13, 24, 46, 66, 122},
                                {9, 20, 30, 54, -1}};
constexpr AnalyserLayout kM13{
    44736000.0, 217, kM13Alarms, kM13Errors, {4, 130, false, 136, 140, 187, 195, 203, 207}};

template <typename T> T At(const std::vector<BYTE>& record, std::size_t at) {
    T value{};
    std::memcpy(&value, record.data() + at, sizeof(T));
    return value;
}

template <typename T> void Put(std::vector<BYTE>& record, std::size_t at, T value) {
    std::memcpy(record.data() + at, &value, sizeof(T));
}

// A signed extreme, 32 or 64 bits wide.
std::int64_t Extreme(const std::vector<BYTE>& record, std::size_t at, bool wide) {
    return wide ? At<std::int64_t>(record, at) : At<std::int32_t>(record, at);
}

void PutExtreme(std::vector<BYTE>& record, std::size_t at, bool wide, std::int64_t value) {
    if (wide) {
        Put<std::int64_t>(record, at, value);
    } else {
        Put<std::int32_t>(record, at, static_cast<std::int32_t>(value));
    }
}

// A clock that jumps far ahead is taken a day at a time.
constexpr std::uint64_t kMostSecondsAtOnce = 86400;

} // namespace analyser_seconds

const AnalyserLayout& Ds1AnalyserLayout() {
    return analyser_seconds::kDs1;
}
const AnalyserLayout& Ds3AnalyserLayout() {
    return analyser_seconds::kDs3;
}
const AnalyserLayout& E1AnalyserLayout() {
    return analyser_seconds::kE1;
}
const AnalyserLayout& E3AnalyserLayout() {
    return analyser_seconds::kE3;
}
const AnalyserLayout& E123AnalyserLayout() {
    return analyser_seconds::kE123;
}
const AnalyserLayout& E4AnalyserLayout() {
    return analyser_seconds::kE4;
}
const AnalyserLayout& M13AnalyserLayout() {
    return analyser_seconds::kM13;
}
const AnalyserLayout& SonetAnalyserLayout() {
    return analyser_seconds::kSonet;
}

double RateOfWord(DWORD word, DWORD exponentMask) {
    const double digit = static_cast<double>(word >> 24);
    const double tenths = static_cast<double>((word >> 16) & 0xFF);
    const int exponent = static_cast<int>(word & exponentMask);
    return (digit + tenths / 10.0) * std::pow(10.0, -exponent);
}

AnalyserSeconds::AnalyserSeconds(const AnalyserLayout& layout)
    : m_nowMs([] { return platform::CurrentClock().NowMs(); }), m_layout(layout),
      m_counts(layout.errors.size(), 0), m_fractions(layout.errors.size(), 0.0) {}

bool AnalyserSeconds::Advance(std::vector<BYTE>& record) {
    if (record.size() < m_layout.recordSize || m_held) {
        return false; // an older layout: nothing of ours to count in; or stopped
    }
    const std::uint64_t now = m_nowMs();
    if (m_lastMs && now < *m_lastMs) {
        m_lastMs = now; // a clock set back: count on from its new time
    }
    if (!m_lastMs) {
        m_lastMs = now;
        for (std::size_t i = 0; i < m_layout.errors.size(); ++i) {
            m_counts[i] = analyser_seconds::At<DWORD>(record, m_layout.errors[i].countAt);
        }
        Frequency(record, true);
        return true;
    }
    if (now < *m_lastMs + 1000) {
        return false;
    }
    const std::uint64_t seconds = (now - *m_lastMs) / 1000;
    *m_lastMs += seconds * 1000;
    const std::vector<double> rates = errorRates();
    const std::uint64_t counted = std::min(seconds, analyser_seconds::kMostSecondsAtOnce);
    for (std::uint64_t s = 0; s < counted; ++s) {
        OneSecond(record, rates);
    }
    Frequency(record, false);
    return true;
}

void AnalyserSeconds::OneSecond(std::vector<BYTE>& record, const std::vector<double>& rates) {
    using analyser_seconds::At;
    using analyser_seconds::Put;
    Second second;
    for (const AnalyserLayout::Alarm& alarm : m_layout.alarms) {
        second.alarms.push_back(record[alarm.currentAt] != 0);
        if (record[alarm.currentAt] != 0) {
            Put<DWORD>(record, alarm.secondsAt, At<DWORD>(record, alarm.secondsAt) + 1);
        }
    }
    const double lineRate = LineRate();
    second.bits = lineRate;
    m_bits += lineRate;
    for (std::size_t i = 0; i < m_layout.errors.size(); ++i) {
        const AnalyserLayout::Error& error = m_layout.errors[i];
        DWORD count = At<DWORD>(record, error.countAt);
        bool sent = false;
        if (i < rates.size() && rates[i] > 0) {
            m_fractions[i] += rates[i] * lineRate;
            const double whole = std::floor(m_fractions[i]);
            m_fractions[i] -= whole;
            sent = whole > 0;
            // A 32-bit count stops at its largest value instead of starting again from zero.
            const DWORD room = std::numeric_limits<DWORD>::max() - count;
            const DWORD added =
                whole >= static_cast<double>(room) ? room : static_cast<DWORD>(whole);
            count += added;
            Put<DWORD>(record, error.countAt, count);
            if (added > 0 && errorsAtRate) {
                errorsAtRate(i, added);
            }
        }
        const bool errored = sent || count != m_counts[i];
        second.errors.push_back(count > m_counts[i] ? count - m_counts[i] : 0);
        m_counts[i] = count;
        record[error.currentAt] = errored ? 1 : 0;
        if (errored) {
            record[error.historyAt] = 1;
            Put<DWORD>(record, error.secondsAt, At<DWORD>(record, error.secondsAt) + 1);
        }
        if (error.rateAt >= 0) {
            Put<double>(record, static_cast<std::size_t>(error.rateAt),
                        static_cast<double>(count) / m_bits);
        }
    }
    if (secondCounted) {
        secondCounted(second);
    }
}

void AnalyserSeconds::Frequency(std::vector<BYTE>& record, bool first) {
    using analyser_seconds::Extreme;
    using analyser_seconds::Put;
    using analyser_seconds::PutExtreme;
    const AnalyserLayout::Frequency& f = m_layout.frequency;
    if (record[f.lostAt] != 0) {
        return; // no signal: no frequency measured
    }
    const double ppm = offsetPpm();
    const double lineRate = LineRate();
    const auto bps = static_cast<std::int64_t>(std::llround(lineRate * ppm / 1e6));
    const auto received = static_cast<std::int64_t>(lineRate) + bps;
    if (f.wide) {
        Put<std::int64_t>(record, f.valueAt, received);
    } else {
        Put<DWORD>(record, f.valueAt, static_cast<DWORD>(received));
    }
    Put<double>(record, f.ppmAt, ppm);
    Put<double>(record, f.bpsAt, static_cast<double>(bps));
    const auto wholePpm = static_cast<std::int64_t>(std::llround(ppm));
    const bool wide = f.wide && !f.narrowExtremes;
    if (first || !m_extremes) {
        m_extremes = true;
        PutExtreme(record, f.maxBpsAt, wide, bps);
        PutExtreme(record, f.minBpsAt, wide, bps);
        PutExtreme(record, f.maxPpmAt, wide, wholePpm);
        PutExtreme(record, f.minPpmAt, wide, wholePpm);
        return;
    }
    PutExtreme(record, f.maxBpsAt, wide, std::max(Extreme(record, f.maxBpsAt, wide), bps));
    PutExtreme(record, f.minBpsAt, wide, std::min(Extreme(record, f.minBpsAt, wide), bps));
    PutExtreme(record, f.maxPpmAt, wide, std::max(Extreme(record, f.maxPpmAt, wide), wholePpm));
    PutExtreme(record, f.minPpmAt, wide, std::min(Extreme(record, f.minPpmAt, wide), wholePpm));
}

double AnalyserSeconds::LineRate() const {
    return lineRate ? lineRate() : m_layout.lineRate;
}

void AnalyserSeconds::SetClock(std::function<std::uint64_t()> nowMs) {
    m_nowMs = std::move(nowMs);
    if (m_lastMs) {
        m_lastMs = m_nowMs();
    }
}

void AnalyserSeconds::Hold(std::vector<BYTE>& record) {
    Advance(record);
    m_held = true;
}

void AnalyserSeconds::Start(std::vector<BYTE>& record) {
    m_held = false;
    Restart(record);
}

void AnalyserSeconds::Restart(std::vector<BYTE>& record) {
    using analyser_seconds::Put;
    m_bits = 0;
    m_extremes = false;
    std::fill(m_fractions.begin(), m_fractions.end(), 0.0);
    std::fill(m_counts.begin(), m_counts.end(), 0);
    if (restarted) {
        restarted();
    }
    if (record.size() < m_layout.recordSize) {
        return;
    }
    for (const AnalyserLayout::Alarm& alarm : m_layout.alarms) {
        Put<DWORD>(record, alarm.secondsAt, 0);
    }
    for (const AnalyserLayout::Error& error : m_layout.errors) {
        Put<DWORD>(record, error.countAt, 0);
        Put<DWORD>(record, error.secondsAt, 0);
        if (error.rateAt >= 0) {
            Put<double>(record, static_cast<std::size_t>(error.rateAt), 0.0);
        }
    }
    if (m_lastMs) {
        // The seconds count from now: those before the restart (not yet counted) are not the
        // new count's.
        m_lastMs = m_nowMs();
        Frequency(record, true);
    }
}

} // namespace sim
