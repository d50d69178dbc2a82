#include "sim/TestSignals.h"

namespace sim {

namespace test_signals {

bool In(DWORD type, DWORD first, DWORD last) {
    return type >= first && type <= last;
}

// The first code of the SDH block of nine that holds `type`, 0 when it is in none.
DWORD SdhBlockBase(DWORD type) {
    if (In(type, 74, 82)) {
        return 74;
    }
    if (In(type, 83, 154) || In(type, 173, 190)) {
        const DWORD origin = type >= 173 ? 173 : 83;
        return origin + (type - origin) / 9 * 9;
    }
    return 0;
}

} // namespace test_signals

unsigned AnalysersOfTestType(DWORD type) {
    using test_signals::In;
    namespace a = analysers;
    if (const DWORD base = test_signals::SdhBlockBase(type); base != 0) {
        // A multiplexed payload is received by the analysers of each of its levels.
        constexpr unsigned kPayload[9] = {a::kDs3,          a::kE3,          a::kDs3 | a::kDs1,
                                          a::kDs3 | a::kE1, a::kE3 | a::kE1, a::kDs1,
                                          a::kE1,           a::kDs1,         0};
        return a::kSonet | kPayload[type - base];
    }
    switch (type) {
    case 1:
        return a::kDs1;
    case 2:
        return a::kDs3;
    // The DS1 or E1 in the DS3 and the E1 in the E3 are received by their own analysers too.
    case 3:
        return a::kDs3 | a::kDs1;
    case 73:
        return a::kDs3 | a::kE1;
    case 70:
        return a::kE1;
    case 71:
        return a::kE3;
    case 72:
        return a::kE3 | a::kE1;
    // An E3 or E1 in the E4 is received by the E4 analyser (its results are the E4 record's).
    case 191:
    case 203:
    case 215:
        return a::kE4;
    case 4:
    case 7:
    case 12:
    case 16:
    case 20:
        return a::kSonet | a::kDs3;
    case 6:
    case 8:
    case 13:
    case 17:
    case 21:
        return a::kSonet | a::kDs1;
    default:
        break;
    }
    if (In(type, 28, 32)) {
        return a::kSonet | a::kE1;
    }
    if (type == 5 || type == 9 || type == 14 || type == 18 || type == 22) {
        return a::kSonet | a::kDs3 | a::kDs1;
    }
    if (In(type, 34, 39)) {
        return a::kSonet | a::kDs3 | a::kE1;
    }
    if (type == 192 || In(type, 198, 201) || type == 204 || In(type, 210, 213)) {
        return a::kSonet | a::kE4;
    }
    if (SonetLineRateOfTestType(type) > 0) {
        return a::kSonet;
    }
    return 0;
}

double SonetLineRateOfTestType(DWORD type) {
    using test_signals::In;
    constexpr double kSts1 = 51840000.0;
    constexpr double kOc3 = 155520000.0;
    constexpr double kOc12 = 622080000.0;
    constexpr double kOc48 = 2488320000.0;
    constexpr double kOc192 = 9953280000.0;
    if (In(type, 4, 6) || type == 11 || type == 28 || type == 34 || In(type, 74, 82)) {
        return kSts1;
    }
    if (In(type, 7, 10) || type == 29 || type == 35 || In(type, 83, 100) || In(type, 173, 190) ||
        type == 192 || type == 198 || type == 204 || type == 210 || type == 216 || type == 222) {
        return kOc3;
    }
    if (In(type, 12, 15) || type == 30 || type == 36 || In(type, 101, 118) || type == 199 ||
        type == 211 || type == 223) {
        return kOc12;
    }
    if (In(type, 16, 19) || type == 31 || type == 37 || In(type, 119, 136) || type == 200 ||
        type == 212 || type == 224) {
        return kOc48;
    }
    if (In(type, 20, 23) || type == 32 || type == 38 || In(type, 137, 154) || type == 201 ||
        type == 213 || type == 225) {
        return kOc192;
    }
    return 0.0;
}

bool IsSdhTestType(DWORD type) {
    return test_signals::SdhBlockBase(type) != 0 || type == 192 ||
           test_signals::In(type, 198, 201) || type == 204 || test_signals::In(type, 210, 213) ||
           type == 216 || test_signals::In(type, 222, 225);
}

bool IsE4InterfaceTestType(DWORD type) {
    return type == 191 || type == 203 || type == 215;
}

bool UsesE4TestType(DWORD type) {
    return IsE4InterfaceTestType(type) || (IsSdhTestType(type) && type >= 192);
}

} // namespace sim
