#pragma once
// What every ATM page shares: which test the pages serve (the binding rule), the interface kind
// of that test and the link's maximum cell rate, the cell header's fields, the VPI.VCI text, the
// count, timer, rate and error-rate formats and the binary/hexadecimal user-pattern pair. No
// page state and no Qt here.

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct TEST_CASE_CONFIG;

namespace atm {

inline constexpr int kStreamCount = 32;
inline constexpr int kNoTest = -1;
inline constexpr int kNoKind = -1;

// Which test of the test case the ATM pages serve: a test whose options word has bit 0 or 1 set,
// unless it holds its Ethernet resource (ownership entry 11 for Test 1, 12 for Test 2, of the
// data layer's 15-entry table). Test 1 wins when both qualify; kNoTest when neither does.
int BindAtmTest(const TEST_CASE_CONFIG& testCase, const std::array<int, 15>& ownership);

// The bound test's type code, elapsed milliseconds and running flag (test 0 or 1).
DWORD TestType(const TEST_CASE_CONFIG& testCase, int test);
std::uint64_t TestElapsedMs(const TEST_CASE_CONFIG& testCase, int test);
BYTE TestRunning(const TEST_CASE_CONFIG& testCase, int test);
void SetTestRunning(TEST_CASE_CONFIG& testCase, int test, BYTE running);

// The interface kind (0 DS1, 1 DS3, 2 E1, 3 E3, 4 SONET/SDH path) of a test type code; a code
// in no row answers `current`.
int AtmInterfaceKind(DWORD typeCode, int current);

// The maximum cell rate (cells/s) of an interface kind and cell mapping; 0 outside the table
// (kind -1, a mapping above 2) and where the table holds 0.
DWORD AtmMaxCellRate(int kind, int mapping);

// Cell header: CLP bit 0, PTI bits 1-3, VCI bits 4-19, VPI bits 20-27 and GFC 28-31 (UNI, cell
// format 0) or VPI bits 20-31 (NNI, any other format).
struct CellHeader {
    DWORD gfc = 0;
    DWORD vpi = 0;
    DWORD vci = 0;
    DWORD pti = 0;
    DWORD clp = 0;
};
bool IsNni(BYTE cellFormat);
CellHeader UnpackCellHeader(DWORD header, BYTE cellFormat);
// Each field cut to its width (VPI 8 bits UNI, 12 NNI; VCI 16; PTI 3; CLP 1; GFC 4, UNI only).
DWORD PackCellHeader(const CellHeader& fields, BYTE cellFormat);
// "VPI.VCI" of a header.
std::string VpiVciText(DWORD header, BYTE cellFormat);

// A count shown "%d" from 0 to 9,999,999, else "Overflow"; a 64-bit count in full.
std::string FormatCount(std::int32_t value);
std::string FormatCount64(std::uint64_t value);
// "%dd:%02d:%02d:%02d" of the elapsed days, hours, minutes and seconds.
std::string FormatTestTimer(std::uint64_t elapsedMs);

// A cell rate in a unit: 0 "%u" cells/s; 1 percent of `maxRate` ("%.2f"; empty when the maximum
// is 0); 2 Mbps (cells × 424 bits, `mbpsDecimals` places); any other unit empty.
std::string FormatCellRate(int unit, DWORD cellsPerSecond, DWORD maxRate, int mbpsDecimals);

// An error rate as the alarm analysis shows it: "%1d.%1d E-%1d", or "%1d.%1d E0" when the
// exponent is 0.
std::string FormatErrorRate(double rate);
// The error-rate code: leading digit bits 24-31, tenths bits 16-23, exponent bits 0-15.
struct ErrorRateParts {
    int digit = 1;
    int tenths = 0;
    int exponent = 6;
};
DWORD PackErrorRate(const ErrorRateParts& parts);
ErrorRateParts UnpackErrorRate(DWORD code);
// "%d.%dx10E-%d".
std::string ErrorRateText(const ErrorRateParts& parts);

// A 32-bit user pattern as "%08X" and as 32 binary digits in four groups of eight, most
// significant first; and back: leading hexadecimal digits; binary digits with the blanks taken
// out (leading binary digits; none gives 0).
std::string PatternHexText(DWORD pattern);
std::string PatternBinaryText(DWORD pattern);
DWORD ParsePatternHex(std::string_view text);
DWORD ParsePatternBinary(std::string_view text);
// Leading decimal digits (none: 0), as strtoul reads them.
DWORD ParseDecimal(std::string_view text);

// The service category (0 CBR to 3 ABR) and AAL type (0 AAL-0, 1 AAL-1, 2 AAL-5) names in the
// current language; a value beyond the tables gives an empty text.
std::string TrafficTypeText(BYTE category);
std::string AalTypeText(BYTE aalType);

} // namespace atm
