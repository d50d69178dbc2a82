#pragma once
// How many timeslots (STS-1 / AU-3) the signal of a test type carries, and where the overhead
// panels read the timeslot currently in use.

#include <cstdint>
#include <optional>

namespace panels {

enum class TimeslotSource : std::uint8_t {
    Fixed,          // timeslot 0 (one timeslot)
    Sts3Mux,        // OC3_MUX_CONFIG, byte at offset 6
    Sts12Mux,       // OC12_MUX_CONFIG, 16 bits at offset 6
    Sts48Mux,       // OC48_MUX_CONFIG, 16 bits at offset 6
    Sts192Mux,      // OC192_MUX_CONFIG, 16 bits at offset 6
    OverheadRecord, // the overhead record's own timeslot
};

struct TimeslotLayout {
    int count;
    TimeslotSource source;
    bool singleTimeslot;
    bool highRate;
};

// The layout of a test type code; empty for codes that leave the panel's layout unchanged.
std::optional<TimeslotLayout> TimeslotLayoutOf(int testTypeCode);

// The index of the timeslot that carries M1 (index 2, or 6 at the high rates).
int M1TimeslotIndex(bool highRate);

} // namespace panels
