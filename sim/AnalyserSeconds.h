#pragma once
// What a unit's analyser does each second of its running: an alarm present in that second adds
// one to its seconds, a second in which errors arrived adds one to the error's seconds (and lights
// its current LED for that second), the errors the generator sends at a rate are received, every
// error rate is the count over the bits received so far, and the received frequency is the line
// rate moved by the offset the generator sends (the unit's generator is cabled back to its
// analyser). Works on a host-order analyser record; the model that holds it says when.

#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace sim {

struct AnalyserLayout {
    struct Alarm {
        std::size_t currentAt; // current LED byte
        std::size_t secondsAt; // 32-bit seconds
    };
    struct Error {
        std::size_t currentAt;
        std::size_t historyAt;
        std::size_t countAt;   // 32-bit count
        std::size_t secondsAt; // 32-bit seconds
        int rateAt;            // double, -1 none
    };
    struct Frequency {
        std::size_t lostAt;  // 1: no received frequency (the line's LOS)
        std::size_t valueAt; // received frequency, bit/s
        bool wide;           // 64-bit frequency and offset extremes (else 32-bit)
        std::size_t maxBpsAt;
        std::size_t minBpsAt;
        std::size_t ppmAt; // double
        std::size_t bpsAt; // double
        std::size_t maxPpmAt;
        std::size_t minPpmAt;
        // The offset extremes are 32-bit even beside a 64-bit frequency.
        bool narrowExtremes = false;
    };
    double lineRate; // bit/s
    std::size_t recordSize;
    std::span<const Alarm> alarms;
    // In the order of the generator's error kinds (rates are given per error row).
    std::span<const Error> errors;
    Frequency frequency;
};

const AnalyserLayout& Ds1AnalyserLayout();
const AnalyserLayout& Ds3AnalyserLayout();
const AnalyserLayout& E1AnalyserLayout();
const AnalyserLayout& E3AnalyserLayout();
const AnalyserLayout& E123AnalyserLayout();
const AnalyserLayout& E4AnalyserLayout();
const AnalyserLayout& SonetAnalyserLayout();
const AnalyserLayout& M13AnalyserLayout();

// An error-rate word: leading digit in bits 31 to 24, tenths in bits 23 to 16 and the negative
// power of ten in the low bits (`exponentMask`).
double RateOfWord(DWORD word, DWORD exponentMask = 0xFFFF);

class AnalyserSeconds {
public:
    explicit AnalyserSeconds(const AnalyserLayout& layout);

    // Brings `record` up to the clock's time; true when at least one second passed (the record
    // changed). The first call only starts the count and sets the frequency.
    bool Advance(std::vector<BYTE>& record);
    // A results reset: counts, seconds, rates and the frequency extremes from zero, and the
    // seconds counted from now. A stopped analyser stays stopped (its test measures nothing
    // until it starts again).
    void Restart(std::vector<BYTE>& record);
    // A test's start: a results reset, and counting goes on again.
    void Start(std::vector<BYTE>& record);
    // A test's stop: `record` is brought up to the clock's time and then keeps its seconds,
    // counts and rates as they were at the stop until the next Restart (a stopped test measures
    // nothing, so its figures and rates must not go on growing with the clock).
    void Hold(std::vector<BYTE>& record);
    bool Held() const { return m_held; }

    // The clock the seconds are counted on (milliseconds; the simulator's clock unless set):
    // counting goes on from its present time.
    void SetClock(std::function<std::uint64_t()> nowMs);
    // The offset the generator sends, in ppm.
    std::function<double()> offsetPpm = [] { return 0.0; };
    // Errors per bit the generator sends of each error row (missing rows: none).
    std::function<std::vector<double>()> errorRates = [] { return std::vector<double>{}; };
    // The line rate received, bit/s, where it depends on the line the test uses (unset: the
    // layout's).
    std::function<double()> lineRate;
    // Told, for each second counted, the errors of an error row that arrived at the generator's
    // rate in that second (when there were any).
    std::function<void(std::size_t row, DWORD errors)> errorsAtRate;
    // What one counted second held: each alarm row's state, each error row's errors received in
    // it, and the bits received. Told for every second counted (the unit's performance
    // monitoring works from these), and told of every restart of the counts.
    struct Second {
        std::vector<bool> alarms;
        std::vector<DWORD> errors;
        double bits = 0;
    };
    std::function<void(const Second&)> secondCounted;
    std::function<void()> restarted;

private:
    void OneSecond(std::vector<BYTE>& record, const std::vector<double>& rates);
    void Frequency(std::vector<BYTE>& record, bool first);
    double LineRate() const;

    std::function<std::uint64_t()> m_nowMs;
    const AnalyserLayout& m_layout;
    std::optional<std::uint64_t> m_lastMs;
    double m_bits = 0;
    std::vector<DWORD> m_counts;     // each error's count at the last second's end
    std::vector<double> m_fractions; // errors of a rate not yet whole
    bool m_extremes = false;         // the frequency extremes hold a measurement
    bool m_held = false;             // stopped: nothing counted until a restart
};

} // namespace sim
