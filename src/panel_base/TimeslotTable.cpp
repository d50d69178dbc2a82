#include "src/panel_base/TimeslotTable.h"

#include <array>

namespace timeslot_table {

struct CodeRange {
    int first;
    int last;
    panels::TimeslotLayout layout;
};

using panels::TimeslotSource;

constexpr panels::TimeslotLayout kOne{1, TimeslotSource::Fixed, true, false};
constexpr panels::TimeslotLayout kMux3{3, TimeslotSource::Sts3Mux, false, false};
constexpr panels::TimeslotLayout kMux12{12, TimeslotSource::Sts12Mux, false, true};
constexpr panels::TimeslotLayout kMux48{48, TimeslotSource::Sts48Mux, false, true};
constexpr panels::TimeslotLayout kMux192{192, TimeslotSource::Sts192Mux, false, true};
constexpr panels::TimeslotLayout kRec3{3, TimeslotSource::OverheadRecord, false, false};
constexpr panels::TimeslotLayout kRec12{12, TimeslotSource::OverheadRecord, false, true};
constexpr panels::TimeslotLayout kRec48{48, TimeslotSource::OverheadRecord, false, true};
constexpr panels::TimeslotLayout kRec192{192, TimeslotSource::OverheadRecord, false, true};
constexpr panels::TimeslotLayout kRec768{768, TimeslotSource::OverheadRecord, false, true};

// Inclusive code ranges; a single code is a range of one.
constexpr std::array kRanges{
    CodeRange{4, 6, kOne},        CodeRange{11, 11, kOne},      CodeRange{28, 28, kOne},
    CodeRange{34, 34, kOne},      CodeRange{74, 82, kOne},      CodeRange{7, 10, kMux3},
    CodeRange{29, 29, kMux3},     CodeRange{35, 35, kMux3},     CodeRange{12, 15, kMux12},
    CodeRange{30, 30, kMux12},    CodeRange{36, 36, kMux12},    CodeRange{16, 19, kMux48},
    CodeRange{31, 31, kMux48},    CodeRange{37, 37, kMux48},    CodeRange{20, 23, kMux192},
    CodeRange{32, 32, kMux192},   CodeRange{38, 38, kMux192},   CodeRange{83, 100, kRec3},
    CodeRange{173, 190, kRec3},   CodeRange{192, 192, kRec3},   CodeRange{198, 198, kRec3},
    CodeRange{204, 204, kRec3},   CodeRange{210, 210, kRec3},   CodeRange{216, 216, kRec3},
    CodeRange{222, 222, kRec3},   CodeRange{101, 118, kRec12},  CodeRange{199, 199, kRec12},
    CodeRange{211, 211, kRec12},  CodeRange{223, 223, kRec12},  CodeRange{119, 136, kRec48},
    CodeRange{200, 200, kRec48},  CodeRange{212, 212, kRec48},  CodeRange{224, 224, kRec48},
    CodeRange{137, 154, kRec192}, CodeRange{201, 201, kRec192}, CodeRange{213, 213, kRec192},
    CodeRange{225, 225, kRec192}, CodeRange{155, 172, kRec768}, CodeRange{202, 202, kRec768},
    CodeRange{214, 214, kRec768}, CodeRange{226, 226, kRec768},
};

} // namespace timeslot_table

namespace panels {

std::optional<TimeslotLayout> TimeslotLayoutOf(int testTypeCode) {
    for (const auto& range : timeslot_table::kRanges) {
        if (testTypeCode >= range.first && testTypeCode <= range.last) {
            return range.layout;
        }
    }
    return std::nullopt;
}

int M1TimeslotIndex(bool highRate) {
    return highRate ? 6 : 2;
}

} // namespace panels
