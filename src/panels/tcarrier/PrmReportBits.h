#pragma once
// The status bits of one second of an ESF performance report, as the three data link pages use
// them: the transmit page's button, the caption, where the bit lies in the report's two octets
// (first octet G3 LV G4 U1 U2 G5 SL G6, second FE SE LB G1 R G2 Nm Nl, bit 7 first), and the
// receive page's label, count field and count offset in PRM_INFO (-1: the bit is not counted).

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <span>

namespace prm_report {

struct Bit {
    const char* name;
    int button;  // transmit page
    int caption; // item of g_strPrmBitCaptions
    int octet;   // 0 first, 1 second
    int bit;     // 7 to 0
    int label;   // receive page, -1 none
    int count;   // receive page, -1 none
    int offset;  // the count's offset in PRM_INFO, -1 none
};

inline constexpr Bit kBits[] = {
    {"G1", 3170, 0, 1, 4, 3205, 3200, 12},  {"G2", 3171, 1, 1, 2, 3206, 3201, 16},
    {"G3", 3172, 2, 0, 7, 3207, 3202, 20},  {"G4", 3173, 3, 0, 5, 3208, 3203, 24},
    {"G5", 3174, 4, 0, 2, 3209, 3204, 28},  {"G6", 3175, 5, 0, 0, 3210, 1240, 32},
    {"SE", 3182, 6, 1, 6, 3219, 1239, 36},  {"FE", 3181, 7, 1, 7, 3218, 1247, 40},
    {"LV", 3177, 8, 0, 6, 3217, 1242, 44},  {"SL", 3180, 9, 0, 1, 3220, 1245, 48},
    {"LB", 3183, 10, 1, 5, 3221, 1248, 52}, {"U1", 3178, 11, 0, 4, -1, -1, -1},
    {"U2", 3179, 12, 0, 3, -1, -1, -1},     {"R", 3184, 13, 1, 3, -1, -1, -1},
};
// Indexes into kBits.
inline constexpr int kG1 = 0;
inline constexpr int kG6 = 5;
inline constexpr int kSe = 6;
inline constexpr int kFe = 7;
inline constexpr int kU1 = 11;
inline constexpr int kU2 = 12;
inline constexpr int kR = 13;

// The two octets of the latched bits (`latched[i]` for kBits[i]); the modulo counter bits stay 0.
inline std::array<BYTE, 2> Compose(std::span<const bool> latched) {
    std::array<BYTE, 2> octets{};
    for (std::size_t i = 0; i < latched.size() && i < std::size(kBits); ++i) {
        if (latched[i]) {
            octets[static_cast<std::size_t>(kBits[i].octet)] |=
                static_cast<BYTE>(1u << kBits[i].bit);
        }
    }
    return octets;
}

// Whether bit `i` is set in the octets.
inline bool IsSet(const std::array<BYTE, 2>& octets, std::size_t i) {
    return (octets[static_cast<std::size_t>(kBits[i].octet)] >> kBits[i].bit & 1u) != 0;
}

} // namespace prm_report
