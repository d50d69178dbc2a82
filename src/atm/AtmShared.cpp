/*
 * Stateless helpers for the ATM pages: choosing which of two tests a tab serves, classifying
 * interface codes, packing and unpacking cell headers and error rates, and turning values into
 * display text and back. An interface code leads to a kind, the kind and mapping lead to a maximum
 * cell rate, and FormatCellRate can use that maximum for a percentage. Tests are numbered 0 and 1;
 * the getters answer 0 for other numbers and the setter ignores them.
 */
#include "src/atm/AtmShared.h"

#include "src/opcodes/records/TestCaseRecords.h"
#include "src/text/PanelConfigTexts.h"

#include <cstdio>
#include <cstring>

namespace atm_shared {

constexpr DWORD kDs1[] = {1,   3,   5,   6,   8,   9,   13,  14,  17,  18,  21,
                          22,  76,  79,  85,  88,  90,  94,  97,  99,  103, 106,
                          108, 112, 115, 117, 121, 124, 126, 130, 133, 135};
constexpr DWORD kDs3[] = {2, 4, 7, 12, 16, 20, 74, 83, 92, 101, 110, 119, 128};
constexpr DWORD kE1[] = {70,  72,  73,  77,  78,  80,  86,  87,  89,  95,  96,  98,
                         104, 105, 107, 113, 114, 116, 122, 123, 125, 131, 132, 134};
constexpr DWORD kE3[] = {71, 75, 84, 93, 102, 111, 120, 129};
constexpr DWORD kPath[] = {10, 11, 15, 19, 23, 82, 91, 100, 109, 118, 127, 136};

struct Row {
    const DWORD* codes;
    std::size_t count;
};
// A row's position is the kind number that AtmInterfaceKind returns, and it also picks the row of
// kMaxCellRates, so both tables must keep the same order.
constexpr Row kKindRows[] = {
    {kDs1, std::size(kDs1)}, {kDs3, std::size(kDs3)},   {kE1, std::size(kE1)},
    {kE3, std::size(kE3)},   {kPath, std::size(kPath)},
};

// Indexed by kind, then mapping. A 0 marks a pair with no rate, for which FormatCellRate leaves
// the percentage blank.
constexpr DWORD kMaxCellRates[5][3] = {
    {3622, 3333, 0}, {104268, 96000, 0}, {4528, 4210, 0}, {79579, 72000, 80000}, {353207, 0, 0},
};

// Text beyond 63 characters is cut off, so longer formats need a larger buffer.
std::string Printf(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace atm_shared

namespace atm {

DWORD TestType(const TEST_CASE_CONFIG& testCase, int test) {
    return test == 0 ? testCase.test1Type : test == 1 ? testCase.test2Type : 0;
}

std::uint64_t TestElapsedMs(const TEST_CASE_CONFIG& testCase, int test) {
    return test == 0 ? testCase.test1TimeMs : test == 1 ? testCase.test2TimeMs : 0;
}

BYTE TestRunning(const TEST_CASE_CONFIG& testCase, int test) {
    return test == 0 ? testCase.test1Running : test == 1 ? testCase.test2Running : 0;
}

void SetTestRunning(TEST_CASE_CONFIG& testCase, int test, BYTE running) {
    if (test == 0) {
        testCase.test1Running = running;
    } else if (test == 1) {
        testCase.test2Running = running;
    }
}

// Test 0 is tried first and wins when both qualify. A test needs one of its two low option bits
// set and must not be ruled out by its ownership entry: 0 in entry 11 bars test 0, 1 in entry 12
// bars test 1.
int BindAtmTest(const TEST_CASE_CONFIG& testCase, const std::array<int, 15>& ownership) {
    if ((testCase.test1Options & 3u) != 0 && ownership[11] != 0) {
        return 0;
    }
    if ((testCase.test2Options & 3u) != 0 && ownership[12] != 1) {
        return 1;
    }
    return kNoTest;
}

// A code found in no row keeps the caller's current kind. For example, 74 is in the second row and
// gives 1.
int AtmInterfaceKind(DWORD typeCode, int current) {
    for (std::size_t kind = 0; kind < std::size(atm_shared::kKindRows); ++kind) {
        const atm_shared::Row& row = atm_shared::kKindRows[kind];
        for (std::size_t i = 0; i < row.count; ++i) {
            if (row.codes[i] == typeCode) {
                return static_cast<int>(kind);
            }
        }
    }
    return current;
}

DWORD AtmMaxCellRate(int kind, int mapping) {
    if (kind < 0 || kind > 4 || mapping < 0 || mapping > 2) {
        return 0;
    }
    return atm_shared::kMaxCellRates[kind][mapping];
}

bool IsNni(BYTE cellFormat) {
    return cellFormat != 0;
}

// Example: 0x51200345 gives clp 1, pti 2 and vci 52 in both formats. With cell format 0 the top
// nibble is gfc 5 and vpi is 0x12 (18); otherwise vpi takes all twelve bits, 0x512 (1298), and gfc
// is not set.
CellHeader UnpackCellHeader(DWORD header, BYTE cellFormat) {
    CellHeader fields;
    fields.clp = header & 1u;
    fields.pti = (header >> 1) & 7u;
    fields.vci = (header >> 4) & 0xFFFFu;
    if (IsNni(cellFormat)) {
        fields.vpi = (header >> 20) & 0xFFFu;
    } else {
        fields.vpi = (header >> 20) & 0xFFu;
        fields.gfc = (header >> 28) & 0xFu;
    }
    return fields;
}

// Each field is masked to its width so an oversized value cannot spill into its neighbour; with
// cell format 0, a vpi of 256 becomes 0.
DWORD PackCellHeader(const CellHeader& fields, BYTE cellFormat) {
    DWORD header = (fields.clp & 1u) | ((fields.pti & 7u) << 1) | ((fields.vci & 0xFFFFu) << 4);
    if (IsNni(cellFormat)) {
        header |= (fields.vpi & 0xFFFu) << 20;
    } else {
        header |= ((fields.vpi & 0xFFu) << 20) | ((fields.gfc & 0xFu) << 28);
    }
    return header;
}

std::string VpiVciText(DWORD header, BYTE cellFormat) {
    const CellHeader fields = UnpackCellHeader(header, cellFormat);
    return atm_shared::Printf("%u.%u", static_cast<unsigned>(fields.vpi),
                              static_cast<unsigned>(fields.vci));
}

std::string FormatCount(std::int32_t value) {
    if (value < 0 || value > 9999999) {
        return "Overflow";
    }
    return atm_shared::Printf("%d", static_cast<int>(value));
}

std::string FormatCount64(std::uint64_t value) {
    return atm_shared::Printf("%llu", static_cast<unsigned long long>(value));
}

// Part seconds are dropped: 90061999 ms is 90061 s and reads 1d:01:01:01.
std::string FormatTestTimer(std::uint64_t elapsedMs) {
    const std::uint64_t s = elapsedMs / 1000;
    return atm_shared::Printf("%dd:%02d:%02d:%02d", static_cast<int>(s / 86400),
                              static_cast<int>((s / 3600) % 24), static_cast<int>((s / 60) % 60),
                              static_cast<int>(s % 60));
}

std::string FormatCellRate(int unit, DWORD cellsPerSecond, DWORD maxRate, int mbpsDecimals) {
    switch (unit) {
    case 0:
        return atm_shared::Printf("%u", static_cast<unsigned>(cellsPerSecond));
    case 1:
        // Without a maximum (a kind or mapping the table does not hold) there is no share.
        if (maxRate == 0) {
            return "";
        }
        return atm_shared::Printf("%.2f", static_cast<double>(cellsPerSecond) /
                                              static_cast<double>(maxRate) * 100.0);
    case 2:
        // A cell is 53 bytes, or 424 bits, so 353207 cells/s with two decimals shows 149.76.
        return atm_shared::Printf("%.*f", mbpsDecimals,
                                  static_cast<double>(cellsPerSecond) * 424 * 0.000001);
    default:
        return "";
    }
}

std::string FormatErrorRate(double rate) {
    // Printing first lets the library round and carry: 0.000996 prints as 1.0E-03 and ends up as
    // "1.0 E-3". Text that does not scan, such as that of a NaN, gives an empty string.
    const std::string printed = atm_shared::Printf("%.1E", rate);
    int digit = 0;
    int tenths = 0;
    char sign = '+';
    int exponent = 0;
    if (std::sscanf(printed.c_str(), "%d.%dE%c%d", &digit, &tenths, &sign, &exponent) != 4) {
        return "";
    }
    if (exponent != 0) {
        return atm_shared::Printf("%1d.%1d E-%1d", digit, tenths, exponent);
    }
    return atm_shared::Printf("%1d.%1d E%1d", digit, tenths, 0);
}

// Digit 2, tenths 5 and exponent 6 pack to 0x02050006. The exponent is stored as a positive
// number, and ErrorRateText writes the minus sign itself.
DWORD PackErrorRate(const ErrorRateParts& parts) {
    return (static_cast<DWORD>(parts.digit & 0xFF) << 24) |
           (static_cast<DWORD>(parts.tenths & 0xFF) << 16) |
           static_cast<DWORD>(parts.exponent & 0xFFFF);
}

ErrorRateParts UnpackErrorRate(DWORD code) {
    ErrorRateParts parts;
    parts.digit = static_cast<int>((code >> 24) & 0xFF);
    parts.tenths = static_cast<int>((code >> 16) & 0xFF);
    parts.exponent = static_cast<int>(code & 0xFFFF);
    return parts;
}

std::string ErrorRateText(const ErrorRateParts& parts) {
    return atm_shared::Printf("%d.%dx10E-%d", parts.digit, parts.tenths, parts.exponent);
}

std::string PatternHexText(DWORD pattern) {
    return atm_shared::Printf("%08X", static_cast<unsigned>(pattern));
}

std::string PatternBinaryText(DWORD pattern) {
    std::string text = "00000000 00000000 00000000 00000000";
    std::size_t at = 0;
    for (int bit = 31; bit >= 0; --bit) {
        text[at++] = ((pattern >> bit) & 1u) != 0 ? '1' : '0';
        // Steps over the blank already in the template after each group of eight bits.
        if (bit == 24 || bit == 16 || bit == 8) {
            ++at;
        }
    }
    return text;
}

// Stops at the first character that is not a hex digit, so empty text gives 0. Beyond eight digits
// the earliest are shifted out: "123456789" gives 0x23456789.
DWORD ParsePatternHex(std::string_view text) {
    DWORD value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        if (digit < 0) {
            break;
        }
        value = (value << 4) | static_cast<DWORD>(digit);
    }
    return value;
}

// Blanks are skipped, so the grouped output of PatternBinaryText reads back to the same value.
DWORD ParsePatternBinary(std::string_view text) {
    DWORD value = 0;
    for (char c : text) {
        if (c == ' ') {
            continue;
        }
        if (c != '0' && c != '1') {
            break;
        }
        value = (value << 1) | static_cast<DWORD>(c - '0');
    }
    return value;
}

// Reads leading digits only: "12ab" gives 12, while a sign or blank in front gives 0.
DWORD ParseDecimal(std::string_view text) {
    DWORD value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<DWORD>(c - '0');
    }
    return value;
}

// The count is checked before the lookup, so a category beyond the table gives empty text.
std::string TrafficTypeText(BYTE category) {
    return category < TrafficTypeNameTable.ItemCount() ? TrafficTypeNameTable.Text(category) : "";
}

std::string AalTypeText(BYTE aalType) {
    return aalType < AalTypeNameTable.ItemCount() ? AalTypeNameTable.Text(aalType) : "";
}

} // namespace atm
