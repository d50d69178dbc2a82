#include "src/panels/sonet/TransportOverheadLayout.h"

#include "src/panel_base/TimeslotTable.h"

namespace panels::toh {

bool IsM1Timeslot(const LabelContext& context) {
    return static_cast<int>(context.timeslot) == M1TimeslotIndex(context.highRate);
}

const char* TimeslotLabel(Field field, const LabelContext& context) {
    const bool first = context.timeslot == 0;
    switch (field) {
    case A1:
    case A2:
    case H1:
    case H2:
    case H3:
        return nullptr;
    case B2:
        return "B2";
    case J0:
        if (first) {
            return "J0";
        }
        // SDH names Z0 only on the first timeslot of each AU-4's three.
        return !context.sdh || context.timeslot % 3 == 0 ? "Z0" : "--";
    case S1:
        return first ? "S1" : (context.sdh ? "--" : "Z1");
    case Z2:
        if (first) {
            if (context.singleTimeslot) {
                return context.sdh ? "M1" : "M0";
            }
            return context.sdh ? "--" : "Z2";
        }
        if (IsM1Timeslot(context)) {
            return "M1";
        }
        return context.sdh ? "--" : "Z2";
    default:
        // B1, E1, F1, D1 to D12, K1, K2, E2: named on timeslot 1 only.
        return first ? kFields[field].label : "--";
    }
}

std::string TimeslotText(int index) {
    return std::to_string(index + 1);
}

} // namespace panels::toh
