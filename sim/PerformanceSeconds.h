#pragma once
// What a unit's performance monitoring makes of one analyser's seconds, under each of its
// standards: errored, severely errored, error-free and unavailable seconds with their ratios, the
// error count or errored blocks, the background block errors, the degraded minutes of bit
// counting, and the same for the far end.
// A second is errored with a defect or an error in it; severely errored with a defect, or (bit
// counting, G.821) a bit error ratio of 1E-3 or more, or (block counting) 30 % of its blocks
// errored. Ten severely errored seconds in a row begin unavailable time, and ten seconds in a
// row that are not end it; both ten count on the new side. Works in host order on PM_DATA.

#include "platform/base/Types.h"
#include "sim/AnalyserSeconds.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace sim {

// Which of an analyser's rows the figures are made from (indices into its layout's rows).
struct PerformanceSources {
    std::vector<std::size_t> defects;             // alarms that make a second severely errored
    std::vector<std::size_t> outOfServiceDefects; // more such alarms while out of service
    std::vector<std::size_t> outOfServiceErrors;  // the error rows counted out of service
    std::vector<std::size_t> inServiceErrors;     // the error rows counted in service
    std::vector<std::size_t> farDefects;          // far-end alarms
    std::vector<std::size_t> farErrors;           // far-end error rows
    double blocksPerSecond = 1000;
};

class PerformanceSeconds {
public:
    static constexpr std::size_t kStandards = 11;

    explicit PerformanceSeconds(PerformanceSources sources);

    void Second(const AnalyserSeconds::Second& second);
    void Restart();
    // Writes the figures of the standard (its code: 1 << index) into a host-order PM_DATA
    // record; false for a code that names no standard.
    bool Figures(DWORD standardCode, std::vector<BYTE>& record) const;

    // One direction's count under one standard.
    struct Tally {
        bool unavailable = false;
        DWORD available = 0;
        DWORD es = 0;
        DWORD ses = 0;
        DWORD uas = 0;
        DWORD sep = 0;
        double errors = 0; // error count (G.821) or errored blocks, in available time
        double bbe = 0;    // errored blocks outside severely errored seconds
        double blocks = 0; // blocks outside severely errored seconds
        // The run that may change the state: severely errored seconds while available, other
        // seconds while unavailable, with what they would add.
        int run = 0;
        DWORD runEs = 0;
        double runErrors = 0;
        double runBbe = 0;
        double runBlocks = 0;
        // Degraded minutes (bit counting): the available seconds that are not severely errored,
        // taken sixty at a time; a minute whose bit error ratio is above 1E-6 is degraded. The
        // seconds of the run while unavailable wait here until they count.
        DWORD degMin = 0;
        int minuteSeconds = 0;
        double minuteBits = 0;
        double minuteErrors = 0;
        std::vector<std::pair<double, double>> runSeconds; // (bits, errors)

        void Count(bool errored, bool severe, double errors, double blocks);
        void Minute(double bits, double errors);
    };

private:
    PerformanceSources m_sources;
    std::array<Tally, kStandards> m_near{};
    std::array<Tally, kStandards> m_far{};
};

} // namespace sim
