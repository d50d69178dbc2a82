#pragma once
// The record-reading rules of the telecom panel availability: the optical power panel from the
// module's interface words, overhead and pattern panels on the boards that limit them, the FEAC
// panel's framing source and the tandem-connection bytes of each multiplex record.

#include "platform/base/Types.h"
#include "src/app/TestTypeCode.h"

#include <cstddef>
#include <vector>

namespace telecom {

// Optical rate group of a type: 0 none, 1 OC-3/STM-1, 2 OC-12/STM-4, 3 OC-48/STM-16,
// 4 OC-192/STM-64.
int OpticalRateGroup(TestTypeCode type);
// Whether the optical power panel (45) is set for the type, from the 76-byte module
// identification block; false leaves the panel as it is.
bool OpticalPowerPanelSet(TestTypeCode type, const BYTE* moduleBlock, std::size_t size);

// The boards that limit the overhead and pattern panels.
struct BoardLimits {
    bool board8 = false; // the board of type 8 is present
    bool board1 = false; // the board of type 1 is present
    bool Limited() const { return board8 && !board1; }
};
// Bytes of the multiplex records the two rules read.
struct MuxKinds {
    BYTE oc48Kind = 0;     // OC-48 multiplex record, byte 5
    BYTE oc192Kind = 0;    // OC-192 multiplex record, byte 5
    BYTE stm16Au4Kind = 0; // STM-16 AU-4 record, byte 8
    BYTE stm64Au4Kind = 0; // STM-64 AU-4 record, byte 8
};
bool PohAllowed(TestTypeCode type, BoardLimits boards, const MuxKinds& kinds);
bool PatternAllowed(TestTypeCode type, BoardLimits boards, const MuxKinds& kinds);

// Which generator's framing decides the FEAC panel (38) of a type.
enum class FeacSource { None, Ds3Generator, M13Generator };
FeacSource FeacSourceOf(TestTypeCode type);
// The pattern panel (26) types and the types that leave the OH generator (47) untouched.
bool IsPatternPanelType(TestTypeCode type);
bool LeavesOhGenerator(TestTypeCode type);

// Where the tandem-connection rule looks: the struct id of the rate's multiplex record and the
// byte range [first, last]; id 0 when the type has none.
struct TandemSource {
    DWORD structId = 0;
    std::size_t first = 0;
    std::size_t last = 0;
};
TandemSource TandemSourceOf(TestTypeCode type);
// True when a byte of the range equals 1 (a record too short finds nothing past its end).
bool TandemFound(const TandemSource& source, const std::vector<BYTE>& record);

} // namespace telecom
