// Availability rules of the telecom panels that read records.

#include "src/app/TelecomAvailability.h"

#include "src/app/TestStatusLine.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace telecom_availability {

// Suits scattered type codes, while InRange covers runs of consecutive ones; the rules below join
// the two with "or".
bool In(TestTypeCode type, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

bool InRange(TestTypeCode type, int first, int last) {
    return type >= first && type <= last;
}

// Reads four bytes in host byte order through memcpy, so the offset need not be aligned. A null
// block or a word crossing the end gives 0, which OpticalPowerPanelSet sees as rate code 0 with
// all flags clear. With a size of 32, offset 28 is the last one that can be read.
DWORD Word(const BYTE* block, std::size_t size, std::size_t offset) {
    DWORD value = 0;
    if (block != nullptr && offset + 4 <= size) {
        std::memcpy(&value, block + offset, 4);
    }
    return value;
}

} // namespace telecom_availability

namespace telecom {

namespace ta = telecom_availability;

// The sets do not overlap, so the order of the tests is free. Each group holds one run of 18 codes
// (83 to 100 for group 1, 101 to 118 for group 2, and so on). Codes outside the sets, such as 4 or
// 173, give 0.
int OpticalRateGroup(TestTypeCode t) {
    if (ta::InRange(t, 7, 10) || ta::In(t, {29, 35, 193, 198, 205, 210, 217, 222}) ||
        ta::InRange(t, 83, 100)) {
        return 1;
    }
    if (ta::InRange(t, 12, 15) || ta::In(t, {30, 36, 194, 199, 206, 211, 218, 223}) ||
        ta::InRange(t, 101, 118)) {
        return 2;
    }
    if (ta::InRange(t, 16, 19) || ta::In(t, {31, 37, 195, 200, 207, 212, 219, 224}) ||
        ta::InRange(t, 119, 136)) {
        return 3;
    }
    if (ta::InRange(t, 20, 23) || ta::In(t, {32, 38, 196, 201, 208, 213, 220, 225}) ||
        ta::InRange(t, 137, 154)) {
        return 4;
    }
    return 0;
}

bool OpticalPowerPanelSet(TestTypeCode type, const BYTE* block, std::size_t size) {
    using telecom_availability::Word;
    const int group = OpticalRateGroup(type);
    // Group 0 has to leave here, because group - 1 indexes `codes` further down.
    if (group == 0) {
        return false;
    }
    constexpr DWORD kPowerMeter = 1u << 16;
    const DWORD first = Word(block, size, 28);
    // Bit 20 of the word at 28 selects between two forms of the block. Example for group 2:
    // 0x00110000 at 28 has bit 20 set but rate code 0, which is not in {1, 5, 6}; 0x20010000 at 32
    // has rate code 1 and bit 16 set, so the result is true.
    if ((first & (1u << 20)) != 0) {
        // List form: the first word whose rate code belongs to the group decides.
        static const std::initializer_list<DWORD> codes[4] = {
            {0, 5, 6}, {1, 5, 6}, {2, 6, 7}, {3, 7}};
        for (std::size_t offset = 28; offset <= 44; offset += 4) {
            const DWORD word = Word(block, size, offset);
            const DWORD rate = word >> 29;
            const auto& set = codes[group - 1];
            if (std::find(set.begin(), set.end(), rate) != set.end()) {
                // The first match ends the search even when its bit 16 is clear; later words of
                // the same rate are not consulted.
                return (word & kPowerMeter) != 0;
            }
        }
        return false;
    }
    DWORD deciding = 0;
    switch (group) {
    case 1:
        deciding = first;
        break;
    case 2:
        deciding = Word(block, size, 32);
        break;
    case 3: {
        const DWORD word = Word(block, size, 40);
        // The word at 40 counts only when its bit 0 is set, otherwise the word at 28 decides.
        // Group 4 does the same with 44 and 32.
        deciding = (word & 1u) != 0 ? word : first;
        break;
    }
    default: {
        const DWORD word = Word(block, size, 44);
        deciding = (word & 1u) != 0 ? word : Word(block, size, 32);
        break;
    }
    }
    return (deciding & kPowerMeter) != 0;
}

bool PohAllowed(TestTypeCode type, BoardLimits boards, const MuxKinds& kinds) {
    if (!boards.Limited()) {
        return true;
    }
    // These types pass without a look at the kinds; 23 and 154 depend on one record byte, and
    // other types are refused on limited boards.
    if (ta::In(type, {19, 127, 136})) {
        return true;
    }
    if (type == 23) {
        return kinds.oc192Kind == 3 || kinds.oc192Kind == 4;
    }
    if (type == 154) {
        return kinds.stm64Au4Kind == 4 || kinds.stm64Au4Kind == 5;
    }
    return false;
}

// Narrower than PohAllowed on limited boards: 19 and 136 need a matching kind as well, and 127 is
// refused. Type 19 with oc48Kind 0 passes there and fails here.
bool PatternAllowed(TestTypeCode type, BoardLimits boards, const MuxKinds& kinds) {
    if (!boards.Limited()) {
        return true;
    }
    switch (type) {
    case 19:
        return kinds.oc48Kind == 3;
    case 23:
        return kinds.oc192Kind == 3 || kinds.oc192Kind == 4;
    case 136:
        return kinds.stm16Au4Kind == 4;
    case 154:
        return kinds.stm64Au4Kind == 4 || kinds.stm64Au4Kind == 5;
    default:
        return false;
    }
}

FeacSource FeacSourceOf(TestTypeCode t) {
    // From 74 to 146 the codes repeat every nine: 74, 83, 92 and so on belong here, and the codes
    // two and three above each belong to the M13 list.
    if (ta::In(t, {2, 4, 7, 12, 16, 20, 74, 83, 92, 101, 110, 119, 128, 137, 146, 173, 182})) {
        return FeacSource::Ds3Generator;
    }
    if (ta::In(t, {3,   5,   9,   14,  18,  22,  73,  76,  77,  85,  86,  94,  95,  103, 104,
                   112, 113, 121, 122, 130, 131, 139, 140, 148, 149, 175, 176, 184, 185}) ||
        ta::InRange(t, 34, 39)) {
        return FeacSource::M13Generator;
    }
    return FeacSource::None;
}

bool IsPatternPanelType(TestTypeCode t) {
    return ta::In(t, {10, 11, 15, 19, 23, 82, 91, 100, 109, 118, 127, 136, 145, 154, 181, 190});
}

bool LeavesOhGenerator(TestTypeCode t) {
    return ta::InRange(t, 4, 11) || ta::In(t, {28, 29, 34, 35}) || ta::InRange(t, 74, 100) ||
           ta::InRange(t, 173, 190) || ta::In(t, {192, 193, 198, 204, 205, 210, 216, 217, 222});
}

TandemSource TandemSourceOf(TestTypeCode t) {
    namespace rec = app::title_record;
    if (ta::InRange(t, 7, 10) || ta::In(t, {29, 35, 193, 205, 217})) {
        return {rec::kOc3Mux, 12, 13};
    }
    if (ta::InRange(t, 12, 15) || ta::In(t, {30, 36, 194, 206, 218})) {
        return {rec::kOc12Mux, 15, 17};
    }
    if (ta::InRange(t, 16, 19) || ta::In(t, {31, 37, 195, 207, 219})) {
        return {rec::kOc48Mux, 23, 26};
    }
    if (ta::InRange(t, 20, 23) || ta::In(t, {32, 38, 196, 208, 220})) {
        return {rec::kOc192Mux, 160, 164};
    }
    if (ta::InRange(t, 83, 91) || ta::InRange(t, 173, 181)) {
        return {rec::kStm1Au3Mux, 160, 160};
    }
    if (ta::InRange(t, 101, 109)) {
        return {rec::kStm4Au3Mux, 160, 160};
    }
    if (ta::InRange(t, 119, 127)) {
        return {rec::kStm16Au3Mux, 160, 160};
    }
    if (ta::InRange(t, 137, 145)) {
        return {rec::kStm64Au3Mux, 160, 160};
    }
    // Types 198, 210 and 222 share rate group 1 with 193, yet read this record instead of the OC-3
    // one.
    if (ta::InRange(t, 92, 100) || ta::InRange(t, 182, 190) ||
        ta::In(t, {192, 198, 204, 210, 216, 222})) {
        return {rec::kStm1Au4Mux, 161, 165};
    }
    if (ta::InRange(t, 110, 118) || ta::In(t, {199, 211, 223})) {
        return {rec::kStm4Au4Mux, 161, 165};
    }
    if (ta::InRange(t, 128, 136) || ta::In(t, {200, 212, 224})) {
        return {rec::kStm16Au4Mux, 161, 165};
    }
    if (ta::InRange(t, 146, 154) || ta::In(t, {201, 213, 225})) {
        return {rec::kStm64Au4Mux, 161, 165};
    }
    return {};
}

bool TandemFound(const TandemSource& source, const std::vector<BYTE>& record) {
    // Needed because the default range is 0 to 0, which would otherwise test byte 0 of the record.
    if (source.structId == 0) {
        return false;
    }
    // The range includes `last`. With bytes 161 to 165 and a record of 162 bytes, only byte 161 is
    // tested.
    for (std::size_t i = source.first; i <= source.last && i < record.size(); ++i) {
        if (record[i] == 1) {
            return true;
        }
    }
    return false;
}

} // namespace telecom
