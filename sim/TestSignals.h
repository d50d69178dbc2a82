#pragma once
// What a test of the test case uses of the unit, by its test type: the analysers that receive
// its signal and the line rate of its SONET/SDH line.

#include "platform/base/Types.h"

namespace sim {

namespace analysers {
inline constexpr unsigned kDs1 = 1;
inline constexpr unsigned kDs3 = 2;
inline constexpr unsigned kE1 = 4;
inline constexpr unsigned kE3 = 8;
inline constexpr unsigned kE4 = 16;
inline constexpr unsigned kSonet = 32;
} // namespace analysers

// The analysers (analysers::) a test of `type` runs; 0 for none of them.
unsigned AnalysersOfTestType(DWORD type);
// The line rate of the SONET/SDH line a test of `type` runs on, bit/s; 0 when it has none.
double SonetLineRateOfTestType(DWORD type);
// A test on an SDH line (its overhead and paths named as SDH's).
bool IsSdhTestType(DWORD type);
// A test of the E4 interface itself (the E4 path, or E3 or E1 through the E3-in-E4 multiplex).
bool IsE4InterfaceTestType(DWORD type);
// A test whose path carries an E4, on the E4 interface or in a VC-4.
bool UsesE4TestType(DWORD type);

} // namespace sim
