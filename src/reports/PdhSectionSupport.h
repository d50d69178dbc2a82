#pragma once
// What the PDH signal sections of the setting report share: the panel titles of the naming mode,
// the results heading, the frequency lines of an analyzer record and the timing-slip block.

#include "platform/base/Types.h"

#include <cstddef>
#include <iosfwd>
#include <string>

class CUpdateDataStruct;
class TextTable;

namespace report_sections {
class RecordBytes;
}

namespace pdh_sections {

// The offsets of the timing-slip fields of an analyzer record.
struct SlipFields {
    WORD mask;
    WORD plus;
    WORD minus;
    WORD clock;
    WORD patternCount;
    WORD bitCount;
    WORD patternRate;
    WORD patternSeconds;
    WORD frameCount;
    WORD frameRate;
    WORD frameSeconds;
    WORD lor;
    WORD los;
};

// The offsets of the frequency fields of an analyzer record (its loss-of-signal byte is byte 4).
struct RateFields {
    WORD rate;
    bool rate64; // a 64-bit signed rate, else 32-bit unsigned
    WORD fail;
    WORD maximumBps;
    WORD minimumBps;
    WORD currentPpm;
    WORD currentBps;
    WORD maximumPpm;
    WORD minimumPpm;
};

// The panel titles in the data layer's naming mode.
const TextTable& Titles(const CUpdateDataStruct& data);
// 26 blanks, then items `seconds`, `seconds` + 1 and `seconds` + 2 of `labels` centred in 16.
std::string ResultsHeading(const TextTable& labels, std::size_t seconds);
// The frequency line and, for the test that owns the offset measurement, the offset lines.
void WriteFrequencyLines(std::ostream& stream, CUpdateDataStruct& data, DWORD testIndex,
                         const report_sections::RecordBytes& analyser, const RateFields& fields);
// The timing-slip block under its title; `indentLastSlip` puts two blanks before the second line
// of the last-pattern-slip label (the DS1 form).
void WriteSlipBlock(std::ostream& stream, const std::string& title, const SlipFields& fields,
                    const report_sections::RecordBytes& analyser, bool indentLastSlip);

} // namespace pdh_sections
