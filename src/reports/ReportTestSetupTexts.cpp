/*
 * Turns a test type code into the path text of a report header. Text answers the STM-0 codes from
 * their own pair of tables; other codes go through SonetText, then through SdhWording when SDH
 * names are wanted, and last get the suffix in place of "%s". A caller obtains that suffix
 * beforehand, passing the type to SuffixSourceOf and the result with a record byte to Suffix. The
 * tables are constant and the functions keep no state between calls.
 */
#include "src/reports/ReportTestSetupTexts.h"

#include <array>
#include <string_view>

namespace report_test_setup {

struct Entry {
    DWORD type;
    const char* text;
};

// A code whose text holds "%s" also needs a case in SuffixSourceOf; otherwise its suffix comes out
// empty.
constexpr Entry kPlainTexts[] = {
    {1, "DS1 -> DS1/DS0 Analyzer"},
    {2, "DS3 -> DS3 Analyzer"},
    {3, "DS3 -> DS3-M13 -> DS1/DS0 Analyzer"},
    {73, "DS3 -> DS3-M13 -> E1/E0 Analyzer"},
    {70, "E1 -> E1/E0 Analyzer"},
    {71, "E3 -> E3 Analyzer"},
    {72, "E3 -> E3-E13 -> E1/E0 Analyzer"},
    {191, "E4 -> E4 Analyzer"},
    {203, "E4 -> E34 -> E3 Analyzer"},
    {215, "E4 -> E34 -> E13 -> E1 Analyzer"},
    {11, "STS-1 -> SONET Analyzer"},
    {10, "OC3 -> STS-%s -> SONET Analyzer"},
    {15, "OC12 -> STS-%s -> SONET Analyzer"},
    {19, "OC48 -> STS-%s -> SONET Analyzer"},
    {23, "OC192 -> STS-%s -> SONET Analyzer"},
    {50, "DS1 Signal Measurement"},
    {51, "DS3 Signal Measurement"},
    {52, "STS-1 Signal Measurement"},
    {53, "E1 Signal Measurement"},
    {54, "E3 Signal Measurement"},
    {55, "STM-0 Signal Measurement"},
    {56, "E4 Signal Measurement"},
    {61, "Ethernet Analyzer: Packet Analyzer"},
    {62, "Ethernet Analyzer: Packet Analyzer"},
    {63, "Ethernet Analyzer: Packet Analyzer"},
    {64, "Ethernet Analyzer: BERT Analyzer"},
    {65, "Ethernet Analyzer: BERT Analyzer"},
    {66, "Ethernet Analyzer: BERT Analyzer"},
};

// SONET interfaces: one row per path, one code per interface (STS-1 electrical, OC3, OC12, OC48,
// OC192).
struct SonetRow {
    const char* path;
    std::array<DWORD, 5> codes;
};
// The column of a code selects its prefix, so codes must follow the order of kSonetPrefixes: 9 is
// in column 1 of the second row and reads "OC3 -> STS-1 -> DS3-M13 -> DS1/DS0 Analyzer".
constexpr SonetRow kSonetRows[] = {
    {"DS3 Analyzer", {4, 7, 12, 16, 20}},
    {"DS3-M13 -> DS1/DS0 Analyzer", {5, 9, 14, 18, 22}},
    {"VT1.5 -> DS1/DS0 Analyzer", {6, 8, 13, 17, 21}},
    {"VT2 -> E1/E0 Analyzer", {28, 29, 30, 31, 32}},
    {"DS3-M13 -> E1/E0 Analyzer", {34, 35, 36, 37, 38}},
};
// Index 0 only keeps the columns aligned: SonetText chooses the prefix of column 0 itself.
constexpr const char* kSonetPrefixes[] = {"", "OC3 -> STS-1 -> ", "OC12 -> STS-1 -> ",
                                          "OC48 -> STS-1 -> ", "OC192 -> STS-1 -> "};

// SDH interfaces: one row per path, one code per interface (STM-1, STM-4, STM-16, STM-64,
// STM-1e).
struct SdhRow {
    // Starts with "-> " and no blank before it; SonetText adds that blank after the interface
    // name, completing the " -> " that SdhWording splits on.
    const char* path;
    std::array<DWORD, 5> codes;
};
// Codes follow the column order of kSdhInterfaces and cannot be computed from the first one: the
// STM-1e code is the highest of its row in the first row (173) but the lowest in the E4 Analyzer
// row (192).
constexpr SdhRow kSdhRows[] = {
    {"-> AU-3 -> VC3 -> DS3 Analyzer", {83, 101, 119, 137, 173}},
    {"-> AU-3 -> VC3 -> E3 Analyzer", {84, 102, 120, 138, 174}},
    {"-> AU-3 -> VC3 -> DS3-M13 -> DS1/DS0 Analyzer", {85, 103, 121, 139, 175}},
    {"-> AU-3 -> VC3 -> DS3-M13 -> E1/E0 Analyzer", {86, 104, 122, 140, 176}},
    {"-> AU-3 -> VC3 -> E3-E13 -> E1/E0 Analyzer", {87, 105, 123, 141, 177}},
    {"-> AU-3 -> TUG-2 -> VC12 -> DS1/DS0 Analyzer", {88, 106, 124, 142, 178}},
    {"-> AU-3 -> TUG-2 -> VC12 -> E1/E0 Analyzer", {89, 107, 125, 143, 179}},
    {"-> AU-3 -> TUG-2 -> VC11 -> DS1/DS0 Analyzer", {90, 108, 126, 144, 180}},
    {"-> AU-3 -> SDH Analyzer", {91, 109, 127, 145, 181}},
    {"-> AU-4 -> TUG-3 -> VC3 -> DS3 Analyzer", {92, 110, 128, 146, 182}},
    {"-> AU-4 -> TUG-3 -> VC3 -> E3 Analyzer", {93, 111, 129, 147, 183}},
    {"-> AU-4 -> TUG-3 -> VC3 -> DS3-M13 -> DS1/DS0 Analyzer", {94, 112, 130, 148, 184}},
    {"-> AU-4 -> TUG-3 -> VC3 -> DS3-M13 -> E1/E0 Analyzer", {95, 113, 131, 149, 185}},
    {"-> AU-4 -> TUG-3 -> VC3 -> E3-E13 -> E1/E0 Analyzer", {96, 114, 132, 150, 186}},
    {"-> AU-4 -> TUG-3 -> TUG-2 -> VC12 -> DS1/DS0 Analyzer", {97, 115, 133, 151, 187}},
    {"-> AU-4 -> TUG-3 -> TUG-2 -> VC12 -> E1/E0 Analyzer", {98, 116, 134, 152, 188}},
    {"-> AU-4 -> TUG-3 -> TUG-2 -> VC11 -> DS1/DS0 Analyzer", {99, 117, 135, 153, 189}},
    {"-> AU-4%s -> SDH Analyzer", {100, 118, 136, 154, 190}},
    {"-> AU-4 -> E4 Analyzer", {198, 199, 200, 201, 192}},
    {"-> AU-4 -> E34 -> E3 Analyzer", {210, 211, 212, 213, 204}},
    {"-> AU-4 -> E34 -> E13 -> E1 Analyzer", {222, 223, 224, 225, 216}},
};
constexpr const char* kSdhInterfaces[] = {"STM-1", "STM-4", "STM-16", "STM-64", "STM-1e"};

// The electrical STM-0 codes 74 to 82, which read differently in the two wordings.
constexpr const char* kStm0Sonet[] = {
    "STM-0e -> DS3 Analyzer",
    "STM-0e -> E3 Analyzer",
    "STM-0e -> DS3-M13 -> DS1/DS0 Analyzer",
    "STM-0e -> DS3-M13 -> E1/E0 Analyzer",
    "STM-0e -> E3-E13 -> E1/E0 Analyzer",
    "STM-0e -> VC12 -> DS1/DS0 Analyzer",
    "STM-0e -> VC12 -> E1/E0 Analyzer",
    "STM-0e -> VC11 -> DS1/DS0 Analyzer",
    "STM-0e -> SDH Analyzer",
};
// Parallel to kStm0Sonet: Text checks the offset against the length of kStm0Sonet alone and uses
// it for both, so the two need the same count and order. These entries bypass SdhWording.
constexpr const char* kStm0Sdh[] = {
    "STM-0 -> AU-3 -> VC3 -> 45M Analyzer",
    "STM-0 -> AU-3 -> VC3 -> 34M Analyzer",
    "STM-0 -> AU-3 -> VC3 -> 45M-M13 -> 1.5M/64k Analyzer",
    "STM-0 -> AU-3 -> VC3 -> 45M-M13 -> 2M/64k Analyzer",
    "STM-0 -> AU-3 -> VC3 -> 34M-E13 -> 2M/64k Analyzer",
    "STM-0 -> AU-3 -> TUG-2 -> VC12 -> 1.5M/64k Analyzer",
    "STM-0 -> AU-3 -> TUG-2 -> VC12 -> 2M/64k Analyzer",
    "STM-0 -> AU-3 -> TUG-2 -> VC11 -> 1.5M/64k Analyzer",
    "STM-0 -> AU-3 -> SDH Analyzer",
};
constexpr DWORD kFirstStm0 = 74;

// The path elements that SDH wording names differently; an element is matched up to its first
// blank ("DS1/DS0 Analyzer", "DS1 Signal Measurement").
struct Rename {
    std::string_view sonet;
    const char* sdh;
};
// Compared with the whole head of an element, so DS3 does not catch DS3-M13 and row order does not
// matter. Names without a row, such as E34 or VC12, stay as they are.
constexpr Rename kSdhNames[] = {
    {"DS1", "1.5M"},     {"DS3", "45M"},         {"E1", "2M"},
    {"E3", "34M"},       {"E4", "140M"},         {"DS1/DS0", "1.5M/64k"},
    {"E1/E0", "2M/64k"}, {"DS3-M13", "45M-M13"}, {"E3-E13", "34M-E13"},
};

std::string SdhElement(std::string_view element) {
    // "DS1/DS0 Analyzer" has the head "DS1/DS0" and becomes "1.5M/64k Analyzer", the tail keeping
    // its blank. Without a blank the head is the entire element.
    const std::size_t blank = element.find(' ');
    const std::string_view head = element.substr(0, blank);
    for (const Rename& rename : kSdhNames) {
        if (head == rename.sonet) {
            return std::string(rename.sdh) +
                   std::string(blank == std::string_view::npos ? "" : element.substr(blank));
        }
    }
    return std::string(element);
}

// Splits at the arrows, renames piece by piece and puts the arrows back: "DS3 -> DS3-M13 ->
// DS1/DS0 Analyzer" becomes "45M -> 45M-M13 -> 1.5M/64k Analyzer". The piece after the last arrow
// ends the loop.
std::string SdhWording(const std::string& text) {
    static constexpr std::string_view kArrow = " -> ";
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t arrow = text.find(kArrow, start);
        const std::string_view rest(text);
        result += SdhElement(
            rest.substr(start, arrow == std::string::npos ? std::string::npos : arrow - start));
        if (arrow == std::string::npos) {
            return result;
        }
        result += kArrow;
        start = arrow + kArrow.size();
    }
}

// The first match wins, so a code belongs in one table only. Codes 74 to 82 are in none of these,
// which is why Text handles them first.
std::optional<std::string> SonetText(DWORD type) {
    for (const Entry& entry : kPlainTexts) {
        if (entry.type == type) {
            return std::string(entry.text);
        }
    }
    for (const SonetRow& row : kSonetRows) {
        for (std::size_t column = 0; column < row.codes.size(); ++column) {
            // Column 0 holds 4, 5, 6, 28 and 34: the first three get "STS1 -> ", the last two
            // "STS-1 -> ".
            if (row.codes[column] == type) {
                // The STS-1 electrical interface writes its prefix in two ways.
                const char* prefix = column != 0 ? kSonetPrefixes[column]
                                     : type <= 6 ? "STS1 -> "
                                                 : "STS-1 -> ";
                return std::string(prefix) + row.path;
            }
        }
    }
    for (const SdhRow& row : kSdhRows) {
        for (std::size_t column = 0; column < row.codes.size(); ++column) {
            if (row.codes[column] == type) {
                return std::string(kSdhInterfaces[column]) + " " + row.path;
            }
        }
    }
    return std::nullopt;
}

SuffixSource SuffixSourceOf(DWORD type) {
    switch (type) {
    case 10:
        return SuffixSource::Sts3;
    case 15:
        return SuffixSource::Sts12;
    case 19:
        return SuffixSource::Sts48;
    case 23:
        return SuffixSource::Sts192;
    // 100 and 190 are the STM-1 and STM-1e columns of one row, so they share a source.
    case 100:
    case 190:
        return SuffixSource::Stm1;
    case 118:
        return SuffixSource::Stm4;
    case 136:
        return SuffixSource::Stm16;
    case 154:
        return SuffixSource::Stm64;
    default:
        return SuffixSource::None;
    }
}

std::string Suffix(SuffixSource source, BYTE value) {
    static constexpr const char* kSts[] = {"1", "3c", "12c", "48c", "192c"};
    // Shared by the four STM sources: 1 turns "AU-4" into "AU-4 -> TUG-3", 3 into "AU-4-4c", and 6
    // or more adds nothing.
    static constexpr const char* kAu4[] = {"", " -> TUG-3", "", "-4c", "-16c", "-64c"};
    // Each STS interface knows the concatenations up to its own rate.
    std::size_t stsLimit = 0;
    switch (source) {
    case SuffixSource::None:
        return std::string();
    case SuffixSource::Sts3:
        stsLimit = 2;
        break;
    case SuffixSource::Sts12:
        stsLimit = 3;
        break;
    case SuffixSource::Sts48:
        stsLimit = 4;
        break;
    case SuffixSource::Sts192:
        stsLimit = 5;
        break;
    case SuffixSource::Stm1:
    case SuffixSource::Stm4:
    case SuffixSource::Stm16:
    case SuffixSource::Stm64:
        return value < std::size(kAu4) ? kAu4[value] : "";
    }
    // stsLimit never exceeds the length of kSts, so this test also bounds the index. For Sts12,
    // value 2 gives "12c" and 3 an empty string.
    return value < stsLimit ? kSts[value] : "";
}

std::optional<std::string> Text(DWORD type, bool sonetWording, const std::string& suffix) {
    if (type >= kFirstStm0 && type < kFirstStm0 + std::size(kStm0Sonet)) {
        return std::string(sonetWording ? kStm0Sonet[type - kFirstStm0]
                                        : kStm0Sdh[type - kFirstStm0]);
    }
    std::optional<std::string> text = SonetText(type);
    if (!text) {
        return std::nullopt;
    }
    if (!sonetWording) {
        text = SdhWording(*text);
    }
    // Done after the renaming, so the suffix goes in exactly as given, and by plain replacement,
    // so a percent sign in it has no effect. Type 10 with "3c" gives "OC3 -> STS-3c -> SONET
    // Analyzer".
    if (const std::size_t at = text->find("%s"); at != std::string::npos) {
        text->replace(at, 2, suffix);
    }
    return text;
}

// The range must match the Ethernet rows of kPlainTexts; Text still returns a text for these
// codes.
bool IsEthernet(DWORD type) {
    return type >= 61 && type <= 66;
}

} // namespace report_test_setup
